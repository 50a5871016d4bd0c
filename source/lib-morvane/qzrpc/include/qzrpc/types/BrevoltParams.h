#pragma once
// Three pairs of range limit and minimum weight.

#include <cstdint>

#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"

namespace PlatformCore {

class BrevoltParams {
 public:
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const BrevoltParams&) const = default;

  double rangeLimit1{};
  double minimumWeight1{};
  double rangeLimit2{};
  double minimumWeight2{};
  double rangeLimit3{};
  double minimumWeight3{};
};

}  // namespace PlatformCore
