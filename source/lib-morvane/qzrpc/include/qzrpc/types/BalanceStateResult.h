#pragma once
// A balance state word of the module with its additional data. Enumeration
// fields are held as their 16-bit wire value.

#include <cstdint>

#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"

namespace PlatformCore {

class AdditionalStateData {
 public:
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const AdditionalStateData&) const = default;

  std::uint16_t abortCode{};
  std::uint16_t errorState{};
  double requestWeight{};
  double internalWeight{};
  double verificationFactor{};
};

class BalanceStateResult {
 public:
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const BalanceStateResult&) const = default;

  std::uint16_t state{};
  AdditionalStateData additional{};
};

}  // namespace PlatformCore
