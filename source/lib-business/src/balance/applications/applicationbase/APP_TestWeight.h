#pragma once
// One entry of the test-weight list (user data 60031) read through its stored record.
// Entries come from storage or an import: every text is read bounded.

#include <cstdint>
#include <cstring>
#include <string>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/system/core/SYS_UserDataTypes.h"

namespace BalanceBusiness {

class APP_TestWeightView {
 public:
  static constexpr uint16_t kItem = 60031;
  static constexpr uint8_t kCount = 10;
  static constexpr uint8_t kNone = 10;

  explicit APP_TestWeightView(const BALArrayTypes& entry) : APP_TestWeightView(static_cast<const void*>(entry.bytes)) {}
  // An entry of the stored size at bytes.
  explicit APP_TestWeightView(const void* bytes) { std::memcpy(static_cast<void*>(&m_entry), bytes, sizeof m_entry); }

  uint8_t Index() const { return m_entry.index; }
  bool InUse() const { return m_entry.isUsed != 0; }
  bool IsSingle() const { return m_entry.isSingle != 0; }
  std::string Name() const { return IsSingle() ? Text(m_entry.weightName) : Text(m_entry.combinedName); }
  std::string SecondText() const { return Text(m_entry.weightId); }
  std::string Nominal() const { return IsSingle() ? Text(m_entry.nominal) : Text(m_entry.combinedNominal); }
  uint32_t NominalUnit() const { return IsSingle() ? m_entry.nominalUnit : m_entry.combinedNominalUnit; }
  // The certified weight; empty when only the nominal value is known.
  std::string Actual() const { return IsSingle() ? Text(m_entry.actual) : Text(m_entry.combinedActual); }
  uint32_t ActualUnit() const { return IsSingle() ? m_entry.actualUnit : m_entry.combinedNominalUnit; }
  uint32_t WeightClass() const {
    return static_cast<uint32_t>(IsSingle() ? m_entry.weightClass : m_entry.combinedWeightClass);
  }
  Utilities::SYS_Date_ST CalibrationDate() const { return m_entry.calibrationDate; }
  bool CalibrationCheckOn() const { return m_entry.calibrationDateOn != 0; }
  uint16_t MemberMask() const { return m_entry.memberMask; }

 private:
  template <size_t N>
  static std::string Text(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
  }

  CFG_Test_Weight_ST m_entry{};
};
static_assert(sizeof(CFG_Test_Weight_ST) == BALArrayTypes::kSize);

}  // namespace BalanceBusiness
