#include "qzrpc/types/BrevoltParams.h"

namespace PlatformCore {

void BrevoltParams::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const { Serialize(writer, false); }

void BrevoltParams::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(rangeLimit1);
  writer.Write(minimumWeight1);
  writer.Write(rangeLimit2);
  writer.Write(minimumWeight2);
  writer.Write(rangeLimit3);
  writer.Write(minimumWeight3);
}

void BrevoltParams::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void BrevoltParams::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(rangeLimit1);
  reader.Read(minimumWeight1);
  reader.Read(rangeLimit2);
  reader.Read(minimumWeight2);
  reader.Read(rangeLimit3);
  reader.Read(minimumWeight3);
}

}  // namespace PlatformCore
