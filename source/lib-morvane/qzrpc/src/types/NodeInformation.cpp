#include "qzrpc/types/NodeInformation.h"

namespace PlatformCore {

void NodeInformation::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const { Serialize(writer, false); }

void NodeInformation::Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(infoByte);
  writer.Write(flag1);
  writer.Write(flag2);
  writer.Write(flag3);
  writer.Write(flag4);
  writer.Write(flag5);
  writer.Write(flag6);
  writer.Write(flag7);
  writer.Write(flag8);
  writer.Write(text1);
  writer.Write(text2);
  writer.Write(text3);
  writer.Write(text4);
  writer.Write(infoNumber);
  writer.Write(text5);
  writer.Write(infoBytes);
}

void NodeInformation::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void NodeInformation::Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(infoByte);
  reader.Read(flag1);
  reader.Read(flag2);
  reader.Read(flag3);
  reader.Read(flag4);
  reader.Read(flag5);
  reader.Read(flag6);
  reader.Read(flag7);
  reader.Read(flag8);
  reader.Read(text1);
  reader.Read(text2);
  reader.Read(text3);
  reader.Read(text4);
  reader.Read(infoNumber);
  reader.Read(text5);
  reader.Read(infoBytes);
}

}  // namespace PlatformCore
