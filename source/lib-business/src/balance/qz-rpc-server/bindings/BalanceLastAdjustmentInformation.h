#pragma once
// The levelling, adjustment and service state as the PC software reads it. The three
// status fields travel as 16-bit enumerations (tag 6).

#include <cstdint>

#include "qzrpc/types/QidlDateTime.h"

namespace PlatformCore {

class BalanceLastAdjustmentInformation final {
 public:
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const BalanceLastAdjustmentInformation&) const = default;

  std::uint16_t levelStatus{};  // 0 level, 1 not level (or no state)
  QidlDateTime lastAdjustmentDateTime;
  std::uint16_t lastAdjustmentStatus{};  // 0 none recorded, 1 failed, 2 passed
  QidlDateTime lastServiceDateTime;
  QidlDateTime nextServiceDateTime;
  // 0 a triggered internal adjustment runs, 1 the automatic one is on and idle, 2 off.
  std::uint16_t automaticAdjustmentStatus{};
};

}  // namespace PlatformCore
