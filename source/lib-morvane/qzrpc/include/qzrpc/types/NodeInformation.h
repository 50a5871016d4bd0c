#pragma once
// What a node tells about itself on request.

#include <array>
#include <cstdint>
#include <string>

#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"

namespace PlatformCore {

class NodeInformation {
 public:
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const NodeInformation&) const = default;

  std::uint8_t infoByte{};
  bool flag1{};
  bool flag2{};
  bool flag3{};
  bool flag4{};
  bool flag5{};
  bool flag6{};
  bool flag7{};
  bool flag8{};
  std::string text1{};
  std::string text2{};
  std::string text3{};
  std::string text4{};
  std::uint32_t infoNumber{};
  std::string text5{};
  std::array<std::uint8_t, 16> infoBytes{};
};

}  // namespace PlatformCore
