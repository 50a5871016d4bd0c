#include "balance/qz-rpc-server/bindings/BalanceUsageInformation.h"

namespace PlatformCore {

using ovet::lib::qzrpc::ProcArgsDeserializer;
using ovet::lib::qzrpc::ProcArgsSerializer;

void BalanceUsageInformation::Serialize(ProcArgsSerializer& writer) const { Serialize(writer, false); }

void BalanceUsageInformation::Serialize(ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(totalOperatingHours);
  writer.Write(totalLoadWeighed);
  writer.Write(weighingTotalNumber);
  writer.Write(buildinWeightMovementsTotalNumber);
  writer.Write(backlightOperatingTotalTime);
}

void BalanceUsageInformation::Deserialize(ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void BalanceUsageInformation::Deserialize(ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(totalOperatingHours);
  reader.Read(totalLoadWeighed);
  reader.Read(weighingTotalNumber);
  reader.Read(buildinWeightMovementsTotalNumber);
  reader.Read(backlightOperatingTotalTime);
}

}  // namespace PlatformCore
