#include "qzrpc/types/SignalPlantData.h"

namespace PlatformCore {

void SignalPlantData::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const { Serialize(writer, false); }

void SignalPlantData::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(plantValue1);
  writer.Write(plantValue2);
  writer.Write(plantValue3);
}

void SignalPlantData::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void SignalPlantData::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(plantValue1);
  reader.Read(plantValue2);
  reader.Read(plantValue3);
}

}  // namespace PlatformCore
