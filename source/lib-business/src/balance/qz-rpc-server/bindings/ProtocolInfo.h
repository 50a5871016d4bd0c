#pragma once
// The records that cross the PC connection write themselves as the two header bytes
// 00 00 followed by their fields, each with its tag; the two-argument forms with base
// true leave the header out (a record's base part). Reading trusts the agreed layout:
// tags and header are skipped unseen, and missing bytes throw the reader's
// OutOfBoundsException, with the fields read so far kept.

#include <cstdint>

#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"

namespace PlatformCore {

// The protocol identification the balance sends: 257, 6.
class ProtocolInfo final {
 public:
  static constexpr std::uint16_t kVersion = 257;
  static constexpr std::uint16_t kRevision = 6;

  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const ProtocolInfo&) const = default;

  std::uint16_t version{};
  std::uint16_t revision{};
};

}  // namespace PlatformCore
