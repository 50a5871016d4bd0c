#pragma once
// The weight structure of the module's older weight callback. Enumeration
// fields are held as their 16-bit wire value.

#include <cstdint>

#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"

namespace PlatformCore {

class WeightValueItem {
 public:
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const WeightValueItem&) const = default;

  double value{};
  std::uint16_t range{};
  std::uint16_t rangeAlt{};
};

class WeightTareItem {
 public:
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const WeightTareItem&) const = default;

  double value{};
  std::uint16_t range{};
  std::uint16_t rangeAlt{};
  std::uint16_t tareMode{};
};

class WeightStability {
 public:
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const WeightStability&) const = default;

  double stabilityValue{};
  std::uint32_t stable{};
};

class RawWeightValue {
 public:
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const RawWeightValue&) const = default;

  double weightValue1{};
  double weightValue2{};
  double weightValue3{};
  WeightValueItem gross{};
  WeightValueItem net{};
  WeightTareItem tare{};
  WeightStability stability{};
  std::uint16_t status{};
  std::uint16_t statusAlt{};
  std::uint16_t extraWord{};
  bool extraFlag{};
};

}  // namespace PlatformCore
