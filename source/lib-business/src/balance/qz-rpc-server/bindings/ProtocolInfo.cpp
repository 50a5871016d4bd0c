/*
 * Sends and reads version before revision, and a change of that order must be made in both
 * directions at once. With the constants of the class the values go out as 257 and then 6.
 */
#include "balance/qz-rpc-server/bindings/ProtocolInfo.h"

namespace PlatformCore {

using ovet::lib::qzrpc::ProcArgsDeserializer;
using ovet::lib::qzrpc::ProcArgsSerializer;

void ProtocolInfo::Serialize(ProcArgsSerializer& writer) const { Serialize(writer, false); }

void ProtocolInfo::Serialize(ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(version);
  writer.Write(revision);
}

void ProtocolInfo::Deserialize(ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void ProtocolInfo::Deserialize(ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(version);
  reader.Read(revision);
}

}  // namespace PlatformCore
