#include "qzrpc/discovery/DiscoveryResponse.h"

namespace ovet::lib::qzrpc::discovery {

void DiscoveryResponse::Serialize(ProcArgsSerializer& writer) const { Serialize(writer, false); }

void DiscoveryResponse::Serialize(ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(name);
  writer.WriteEnum(kind);
}

void DiscoveryResponse::Deserialize(ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void DiscoveryResponse::Deserialize(ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(name);
  reader.ReadEnum(kind);
}

void TcpIpDiscoveryResponse::Serialize(ProcArgsSerializer& writer) const { Serialize(writer, false); }

void TcpIpDiscoveryResponse::Serialize(ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(1);
  DiscoveryResponse::Serialize(writer, true);
  writer.Write(port);
}

void TcpIpDiscoveryResponse::Deserialize(ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void TcpIpDiscoveryResponse::Deserialize(ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  DiscoveryResponse::Deserialize(reader, true);
  reader.Read(port);
}

}  // namespace ovet::lib::qzrpc::discovery
