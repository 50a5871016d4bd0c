#include "balance/qz-rpc-server/bindings/BalanceInformation.h"

namespace PlatformCore {

using ovet::lib::qzrpc::ProcArgsDeserializer;
using ovet::lib::qzrpc::ProcArgsSerializer;

void BalanceInformation::Serialize(ProcArgsSerializer& writer) const { Serialize(writer, false); }

void BalanceInformation::Serialize(ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(serialNumber);
  writer.Write(balanceType);
  writer.Write(softwareVersion);
  writer.Write(balanceId);
  writer.Write(resolution);
  writer.Write(maxLoad);
  writer.Write(typeDataNumber);
  writer.Write(cellId);
  writer.Write(protocolInfo);
}

void BalanceInformation::Deserialize(ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void BalanceInformation::Deserialize(ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(serialNumber);
  reader.Read(balanceType);
  reader.Read(softwareVersion);
  reader.Read(balanceId);
  reader.Read(resolution);
  reader.Read(maxLoad);
  reader.Read(typeDataNumber);
  reader.Read(cellId);
  reader.Read(protocolInfo);
}

}  // namespace PlatformCore
