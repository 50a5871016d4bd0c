#include "qzrpc/types/SensorTimestamp.h"

namespace PlatformCore {

void SensorTimestamp::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const { Serialize(writer, false); }

void SensorTimestamp::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(year);
  writer.Write(month);
  writer.Write(day);
  writer.Write(hour);
  writer.Write(minute);
  writer.Write(second);
  writer.Write(hundredths);
}

void SensorTimestamp::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void SensorTimestamp::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(year);
  reader.Read(month);
  reader.Read(day);
  reader.Read(hour);
  reader.Read(minute);
  reader.Read(second);
  reader.Read(hundredths);
}

void SensorDate::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const { Serialize(writer, false); }

void SensorDate::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(year);
  writer.Write(month);
  writer.Write(day);
}

void SensorDate::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void SensorDate::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(year);
  reader.Read(month);
  reader.Read(day);
}

}  // namespace PlatformCore
