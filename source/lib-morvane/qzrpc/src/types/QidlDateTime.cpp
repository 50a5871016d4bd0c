#include "qzrpc/types/QidlDateTime.h"

namespace PlatformCore {

void QidlDate::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const { Serialize(writer, false); }

void QidlDate::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(day);
  writer.Write(month);
  writer.Write(year);
}

void QidlDate::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void QidlDate::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(day);
  reader.Read(month);
  reader.Read(year);
}

void QidlTime::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const { Serialize(writer, false); }

void QidlTime::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(hour);
  writer.Write(minute);
  writer.Write(second);
  writer.Write(extra);
}

void QidlTime::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void QidlTime::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(hour);
  reader.Read(minute);
  reader.Read(second);
  reader.Read(extra);
}

void QidlDateTime::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const { Serialize(writer, false); }

void QidlDateTime::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(date);
  writer.Write(time);
}

void QidlDateTime::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void QidlDateTime::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(date);
  reader.Read(time);
}

}  // namespace PlatformCore
