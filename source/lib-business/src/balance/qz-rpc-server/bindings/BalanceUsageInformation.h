/*
 * Holds five counters that start at 0 and travels over the PC connection as one record. A counter
 * that the serving side could not obtain stays 0, so the reader cannot tell it from a true zero.
 */
#pragma once
// The usage counters of the balance as the PC software reads them.

#include <cstdint>

#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"

namespace PlatformCore {

class BalanceUsageInformation final {
 public:
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const BalanceUsageInformation&) const = default;

  std::uint32_t totalOperatingHours{};
  double totalLoadWeighed{};
  std::uint32_t weighingTotalNumber{};
  std::uint32_t buildinWeightMovementsTotalNumber{};
  std::uint32_t backlightOperatingTotalTime{};
};

}  // namespace PlatformCore
