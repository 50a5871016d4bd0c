#pragma once
// Date and time stamps of the weighing module.

#include <cstdint>

#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"

namespace PlatformCore {

class SensorTimestamp {
 public:
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const SensorTimestamp&) const = default;

  std::uint16_t year{};
  std::uint8_t month{};
  std::uint8_t day{};
  std::uint8_t hour{};
  std::uint8_t minute{};
  std::uint8_t second{};
  std::uint8_t hundredths{};
};

class SensorDate {
 public:
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const SensorDate&) const = default;

  std::uint16_t year{};
  std::uint8_t month{};
  std::uint8_t day{};
};

}  // namespace PlatformCore
