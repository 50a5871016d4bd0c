#include "qzrpc/types/BalanceStateResult.h"

namespace PlatformCore {

void AdditionalStateData::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const { Serialize(writer, false); }

void AdditionalStateData::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.WriteEnum(abortCode);
  writer.WriteEnum(errorState);
  writer.Write(requestWeight);
  writer.Write(internalWeight);
  writer.Write(verificationFactor);
}

void AdditionalStateData::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void AdditionalStateData::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.ReadEnum(abortCode);
  reader.ReadEnum(errorState);
  reader.Read(requestWeight);
  reader.Read(internalWeight);
  reader.Read(verificationFactor);
}

void BalanceStateResult::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const { Serialize(writer, false); }

void BalanceStateResult::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(state);
  writer.Write(additional);
}

void BalanceStateResult::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void BalanceStateResult::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(state);
  reader.Read(additional);
}

}  // namespace PlatformCore
