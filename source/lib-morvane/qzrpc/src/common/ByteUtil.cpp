#include "qzrpc/common/ByteUtil.h"

namespace ovet::lib::common {

void ByteUtil::SwapBytes(std::uint16_t& v) { v = static_cast<std::uint16_t>((v >> 8) | (v << 8)); }

void ByteUtil::ReverseBytes(std::uint32_t& v) {
  v = (v >> 24) | ((v >> 8) & 0x0000FF00u) | ((v << 8) & 0x00FF0000u) | (v << 24);
}

void ByteUtil::SwapNibbles(std::byte& b) { b = (b >> 4) | (b << 4); }

std::byte ByteUtil::GetNibble(std::byte b) {
  const std::byte high = GetHighNibble(b);
  return high != std::byte{0} ? high >> 4 : b;
}

void ByteUtil::SetHighNibble(std::byte v, std::byte& b) { b = (v & std::byte{0xF0}) | (b & std::byte{0x0F}); }

void ByteUtil::SetLowNibble(std::byte v, std::byte& b) { b = (b & std::byte{0xF0}) | (v & std::byte{0x0F}); }

void ByteUtil::SetHighByte(std::uint8_t b, std::uint16_t& v) {
  v = static_cast<std::uint16_t>((v & 0x00FF) | (static_cast<unsigned>(b) << 8));
}

void ByteUtil::SetLowByte(std::uint8_t b, std::uint16_t& v) { v = static_cast<std::uint16_t>((v & 0xFF00) | b); }

void ByteUtil::SetHighWord(std::uint16_t w, std::uint32_t& v) {
  v = (v & 0x0000FFFFu) | (static_cast<std::uint32_t>(w) << 16);
}

void ByteUtil::SetLowWord(std::uint16_t w, std::uint32_t& v) { v = (v & 0xFFFF0000u) | w; }

ByteUtil::Bytes ByteUtil::GetBytes(std::uint16_t v) { return {std::byte{GetLowByte(v)}, std::byte{GetHighByte(v)}}; }

ByteUtil::Bytes ByteUtil::GetBytes(std::uint32_t v) {
  Bytes bytes = GetBytes(GetLowWord(v));
  const Bytes high = GetBytes(GetHighWord(v));
  bytes.insert(bytes.end(), high.begin(), high.end());
  return bytes;
}

void ByteUtil::SetBytes(const Bytes& bytes, std::uint16_t& v) {
  if (bytes.size() != 2) return;
  v = static_cast<std::uint16_t>(std::to_integer<unsigned>(bytes[0]) | (std::to_integer<unsigned>(bytes[1]) << 8));
}

void ByteUtil::SetBytes(const Bytes& bytes, std::uint32_t& v) {
  if (bytes.size() != 4) return;
  v = std::to_integer<std::uint32_t>(bytes[0]) | (std::to_integer<std::uint32_t>(bytes[1]) << 8) |
      (std::to_integer<std::uint32_t>(bytes[2]) << 16) | (std::to_integer<std::uint32_t>(bytes[3]) << 24);
}

unsigned ByteUtil::GetBitLen(BitTypeEnum type) {
  switch (type) {
    case kHighNibble:
    case kLowNibble:
      return 4;
    case kByte:
      return 8;
    case kWord:
      return 16;
    case kDoubleWord:
      return 32;
    default:
      return 0;
  }
}

ByteUtil::Bytes ByteUtil::ToBytes(const std::string& text) {
  Bytes bytes(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = static_cast<std::byte>(text[i]);
  return bytes;
}

std::string ByteUtil::ToString(const Bytes& bytes) {
  std::string text(bytes.size(), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) text[i] = static_cast<char>(bytes[i]);
  return text;
}

std::string ByteUtil::ToString(const unsigned char* data, unsigned len) {
  if (data == nullptr || len == 0) return {};
  return std::string(reinterpret_cast<const char*>(data), len);
}

std::string ByteUtil::ToHexString(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 5);
  for (const std::byte b : bytes) {
    if (!text.empty()) text += ' ';
    const unsigned v = std::to_integer<unsigned>(b);
    text += "0x";
    text += kDigits[v >> 4];
    text += kDigits[v & 0x0F];
  }
  return text;
}

}  // namespace ovet::lib::common
