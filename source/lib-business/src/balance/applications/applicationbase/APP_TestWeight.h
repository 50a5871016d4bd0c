#pragma once
// One entry of the test-weight list (user data 60031) read by its stored byte
// positions. Entries come from storage or an import: every text is read bounded.

#include <cstdint>
#include <cstring>
#include <string>

#include "balance/system/core/SYS_ClockTypes.h"
#include "balance/system/core/SYS_UserDataTypes.h"

namespace BalanceBusiness {

class APP_TestWeightView {
 public:
  static constexpr uint16_t kItem = 60031;
  static constexpr uint8_t kCount = 10;
  static constexpr uint8_t kNone = 10;

  explicit APP_TestWeightView(const BALArrayTypes& entry) { std::memcpy(m_bytes, entry.bytes, sizeof m_bytes); }
  // An entry of the stored size at bytes.
  explicit APP_TestWeightView(const void* bytes) { std::memcpy(m_bytes, bytes, sizeof m_bytes); }

  uint8_t Index() const { return m_bytes[0]; }
  bool InUse() const { return m_bytes[1] != 0; }
  bool IsSingle() const { return m_bytes[2] != 0; }
  std::string Name() const { return IsSingle() ? Text(4, 89) : Text(324, 89); }
  std::string SecondText() const { return Text(93, 89); }
  std::string Nominal() const { return IsSingle() ? Text(271, 17) : Text(413, 19); }
  uint32_t NominalUnit() const { return Word(IsSingle() ? 288 : 432); }
  // The certified weight; empty when only the nominal value is known.
  std::string Actual() const { return IsSingle() ? Text(296, 16) : Text(436, 16); }
  uint32_t ActualUnit() const { return Word(IsSingle() ? 312 : 432); }
  uint32_t WeightClass() const { return Word(IsSingle() ? 292 : 452); }
  Utilities::SYS_Date_ST CalibrationDate() const {
    Utilities::SYS_Date_ST date{};
    std::memcpy(&date, m_bytes + 316, sizeof date);
    return date;
  }
  bool CalibrationCheckOn() const { return m_bytes[320] != 0; }
  uint16_t MemberMask() const {
    uint16_t mask = 0;
    std::memcpy(&mask, m_bytes + 456, sizeof mask);
    return mask;
  }

 private:
  std::string Text(size_t offset, size_t width) const {
    const char* start = reinterpret_cast<const char*>(m_bytes + offset);
    return std::string(start, strnlen(start, width));
  }
  uint32_t Word(size_t offset) const {
    uint32_t value = 0;
    std::memcpy(&value, m_bytes + offset, sizeof value);
    return value;
  }
  uint8_t m_bytes[BALArrayTypes::kSize]{};
};

}  // namespace BalanceBusiness
