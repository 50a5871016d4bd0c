#include "balance/qz-rpc-server/bindings/BalanceLastAdjustmentInformation.h"

namespace PlatformCore {

using ovet::lib::qzrpc::ProcArgsDeserializer;
using ovet::lib::qzrpc::ProcArgsSerializer;

void BalanceLastAdjustmentInformation::Serialize(ProcArgsSerializer& writer) const { Serialize(writer, false); }

void BalanceLastAdjustmentInformation::Serialize(ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.WriteEnum(levelStatus);
  writer.Write(lastAdjustmentDateTime);
  writer.WriteEnum(lastAdjustmentStatus);
  writer.Write(lastServiceDateTime);
  writer.Write(nextServiceDateTime);
  writer.WriteEnum(automaticAdjustmentStatus);
}

void BalanceLastAdjustmentInformation::Deserialize(ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void BalanceLastAdjustmentInformation::Deserialize(ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.ReadEnum(levelStatus);
  reader.Read(lastAdjustmentDateTime);
  reader.ReadEnum(lastAdjustmentStatus);
  reader.Read(lastServiceDateTime);
  reader.Read(nextServiceDateTime);
  reader.ReadEnum(automaticAdjustmentStatus);
}

}  // namespace PlatformCore
