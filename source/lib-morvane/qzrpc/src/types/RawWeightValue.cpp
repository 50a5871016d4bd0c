#include "qzrpc/types/RawWeightValue.h"

namespace PlatformCore {

void WeightValueItem::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const { Serialize(writer, false); }

void WeightValueItem::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(value);
  writer.Write(range);
  writer.Write(rangeAlt);
}

void WeightValueItem::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void WeightValueItem::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(value);
  reader.Read(range);
  reader.Read(rangeAlt);
}

void WeightTareItem::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const { Serialize(writer, false); }

void WeightTareItem::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(value);
  writer.Write(range);
  writer.Write(rangeAlt);
  writer.WriteEnum(tareMode);
}

void WeightTareItem::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void WeightTareItem::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(value);
  reader.Read(range);
  reader.Read(rangeAlt);
  reader.ReadEnum(tareMode);
}

void WeightStability::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const { Serialize(writer, false); }

void WeightStability::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(stabilityValue);
  writer.Write(stable);
}

void WeightStability::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void WeightStability::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(stabilityValue);
  reader.Read(stable);
}

void RawWeightValue::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const { Serialize(writer, false); }

void RawWeightValue::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(weightValue1);
  writer.Write(weightValue2);
  writer.Write(weightValue3);
  writer.Write(gross);
  writer.Write(net);
  writer.Write(tare);
  writer.Write(stability);
  writer.WriteEnum(status);
  writer.WriteEnum(statusAlt);
  writer.Write(extraWord);
  writer.Write(extraFlag);
}

void RawWeightValue::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void RawWeightValue::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(weightValue1);
  reader.Read(weightValue2);
  reader.Read(weightValue3);
  reader.Read(gross);
  reader.Read(net);
  reader.Read(tare);
  reader.Read(stability);
  reader.ReadEnum(status);
  reader.ReadEnum(statusAlt);
  reader.Read(extraWord);
  reader.Read(extraFlag);
}

}  // namespace PlatformCore
