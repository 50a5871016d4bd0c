#pragma once
// Byte-order and bit-field helpers on byte vectors. Multi-byte numbers inside
// Bytes are little-endian throughout the RPC library; so is the host.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ovet::lib::common {

class ByteUtil {
 public:
  using Bytes = std::vector<std::byte>;

  // How a packet field occupies its bytes.
  enum BitTypeEnum : unsigned {
    kNone = 0,
    kHighNibble = 1,
    kLowNibble = 2,
    kByte = 3,
    kWord = 4,
    kDoubleWord = 5,
    kBytes = 6,  // length set per packet
  };
  // The value of each is the length itself.
  enum BitLenEnum : unsigned { kBitLen0 = 0, kBitLen4 = 4, kBitLen8 = 8, kBitLen16 = 16, kBitLen32 = 32 };
  enum ByteLenEnum : unsigned { kByteLen0 = 0, kByteLen1 = 1, kByteLen2 = 2, kByteLen4 = 4 };

  static void ToHostEndian(std::uint16_t&) {}
  static void ToHostEndian(std::uint32_t&) {}
  static void ToLittleEndian(std::uint16_t&) {}
  static void ToLittleEndian(std::uint32_t&) {}
  static void ToBigEndian(std::uint16_t& v) { SwapBytes(v); }
  static void ToBigEndian(std::uint32_t& v) { ReverseBytes(v); }
  static void SwapBytes(std::uint16_t& v);
  static void ReverseBytes(std::uint32_t& v);

  static void SwapNibbles(std::byte& b);
  [[nodiscard]] static std::byte GetHighNibble(std::byte b) { return b & std::byte{0xF0}; }
  [[nodiscard]] static std::byte GetLowNibble(std::byte b) { return b & std::byte{0x0F}; }
  // The high nibble shifted down when it is not zero, otherwise the low nibble.
  [[nodiscard]] static std::byte GetNibble(std::byte b);
  static void SetHighNibble(std::byte v, std::byte& b);
  static void SetLowNibble(std::byte v, std::byte& b);

  [[nodiscard]] static std::uint8_t GetHighByte(std::uint16_t v) { return static_cast<std::uint8_t>(v >> 8); }
  [[nodiscard]] static std::uint8_t GetLowByte(std::uint16_t v) { return static_cast<std::uint8_t>(v & 0xFF); }
  static void SetHighByte(std::uint8_t b, std::uint16_t& v);
  static void SetLowByte(std::uint8_t b, std::uint16_t& v);
  [[nodiscard]] static std::uint16_t GetHighWord(std::uint32_t v) { return static_cast<std::uint16_t>(v >> 16); }
  [[nodiscard]] static std::uint16_t GetLowWord(std::uint32_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
  static void SetHighWord(std::uint16_t w, std::uint32_t& v);
  static void SetLowWord(std::uint16_t w, std::uint32_t& v);

  // Least significant byte first.
  [[nodiscard]] static Bytes GetBytes(std::uint16_t v);
  [[nodiscard]] static Bytes GetBytes(std::uint32_t v);
  // Only an input of exactly the value's size is taken; otherwise v is left as it was.
  static void SetBytes(const Bytes& bytes, std::uint16_t& v);
  static void SetBytes(const Bytes& bytes, std::uint32_t& v);

  [[nodiscard]] static unsigned GetBitLen(BitTypeEnum type);
  [[nodiscard]] static unsigned GetByteLen(BitTypeEnum type) { return GetBitLen(type) / 8; }
  [[nodiscard]] static unsigned GetByteLen(unsigned bits) { return bits / 8; }
  [[nodiscard]] static unsigned GetBitLen(BitLenEnum len) { return len; }
  [[nodiscard]] static unsigned GetByteLen(BitLenEnum len) { return static_cast<unsigned>(len) / 8; }
  [[nodiscard]] static unsigned GetByteLen(ByteLenEnum len) { return len; }
  [[nodiscard]] static bool IsNibble(unsigned n) { return n == 4; }
  [[nodiscard]] static bool IsByte(unsigned n) { return n == 8; }
  [[nodiscard]] static bool IsWord(unsigned n) { return n == 16; }
  [[nodiscard]] static bool IsDoubleWord(unsigned n) { return n == 32; }

  [[nodiscard]] static Bytes ToBytes(const std::string& text);
  // Every byte becomes one character, zero bytes included.
  [[nodiscard]] static std::string ToString(const Bytes& bytes);
  [[nodiscard]] static std::string ToString(const unsigned char* data, unsigned len);
  // "0x01 0xab" for [0x01, 0xAB]; empty for no bytes.
  [[nodiscard]] static std::string ToHexString(const Bytes& bytes);
};

}  // namespace ovet::lib::common
