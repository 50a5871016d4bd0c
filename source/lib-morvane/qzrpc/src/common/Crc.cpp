#include "qzrpc/common/Crc.h"

#include <array>
#include <exception>

#include "system/SYS_Debug.h"

namespace ovet::lib::common {
namespace {

// CRC-16/CCITT-FALSE: polynomial 0x1021, initial 0xFFFF, no reflection, no final XOR.
constexpr std::array<std::uint16_t, 256> MakeCrc16Table() {
  std::array<std::uint16_t, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    unsigned crc = i << 8;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
    table[i] = static_cast<std::uint16_t>(crc);
  }
  return table;
}
constexpr std::array<std::uint16_t, 256> kCrc16Table = MakeCrc16Table();

std::uint16_t Crc16Ccitt(std::span<const std::byte> data) {
  std::uint16_t crc = 0xFFFF;
  for (const std::byte b : data) {
    crc = static_cast<std::uint16_t>((crc << 8) ^ kCrc16Table[((crc >> 8) ^ std::to_integer<unsigned>(b)) & 0xFF]);
  }
  return crc;
}

// The platform's 32-bit configuration: reflected CRC-32 (polynomial 0x04C11DB7),
// initial 0xFFFFFFFF, final XOR 0, so the result is the complement of the common CRC-32.
std::uint32_t Crc32JamCrc(std::span<const std::byte> data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::byte b : data) {
    crc ^= std::to_integer<std::uint32_t>(b);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
  }
  return crc;
}

}  // namespace

std::uint16_t Crc::Calculate(TypeEnum type, const ByteUtil::Bytes& data) {
  return Calculate(type, std::span<const std::byte>(data));
}

std::uint16_t Crc::Calculate(TypeEnum type, std::span<const std::byte> data) {
  try {
    switch (static_cast<unsigned>(type)) {
      case 0:
      case kCrc16Ccitt:
      case 2:
        return Crc16Ccitt(data);
      case kCrc32:
        return static_cast<std::uint16_t>(Crc32JamCrc(data) & 0xFFFFu);
      default:
        *Utilities::Logger<Utilities::SYS_DEBUG_WARN>::instance()
            << "Unknown CRC type: " << static_cast<unsigned>(type);
        return 0;
    }
  } catch (const std::exception& e) {
    *Utilities::Logger<Utilities::SYS_DEBUG_WARN>::instance() << "Exception occured in CRC calculation: " << e.what();
    return 0;
  }
}

}  // namespace ovet::lib::common
