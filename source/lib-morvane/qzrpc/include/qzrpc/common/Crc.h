#pragma once
// Selects the checksum of the RPC library over a byte vector.

#include <cstdint>
#include <span>

#include "qzrpc/common/ByteUtil.h"

namespace ovet::lib::common {

class Crc {
 public:
  // Values 0 and 2 behave exactly like kCrc16Ccitt.
  enum TypeEnum : unsigned { kCrc16Ccitt = 1, kCrc32 = 3 };

  // CRC-16/CCITT-FALSE for types 0 to 2; the low half of the CRC-32 of the
  // platform's configuration (complemented CRC-32) for type 3; 0 with a warning
  // for any other type.
  [[nodiscard]] static std::uint16_t Calculate(TypeEnum type, const ByteUtil::Bytes& data);
  // The same over part of a vector, without copying it.
  [[nodiscard]] static std::uint16_t Calculate(TypeEnum type, std::span<const std::byte> data);
};

}  // namespace ovet::lib::common
