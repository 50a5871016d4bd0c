#pragma once
// Signal plant values of the module.

#include <cstdint>

#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"

namespace PlatformCore {

class SignalPlantData {
 public:
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const SignalPlantData&) const = default;

  double plantValue1{};
  double plantValue2{};
  double plantValue3{};
};

}  // namespace PlatformCore
