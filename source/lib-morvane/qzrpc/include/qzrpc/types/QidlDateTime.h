#pragma once
// Date and time as the PC software sets them.

#include <cstdint>

#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"

namespace PlatformCore {

class QidlDate {
 public:
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const QidlDate&) const = default;

  std::uint8_t day{};
  std::uint8_t month{};
  std::uint16_t year{};
};

class QidlTime {
 public:
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const QidlTime&) const = default;

  std::uint8_t hour{};
  std::uint8_t minute{};
  std::uint8_t second{};
  std::uint8_t extra{};
};

class QidlDateTime {
 public:
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const QidlDateTime&) const = default;

  QidlDate date{};
  QidlTime time{};
};

}  // namespace PlatformCore
