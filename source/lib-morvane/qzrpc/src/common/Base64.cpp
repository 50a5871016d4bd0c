#include "qzrpc/common/Base64.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "system/SYS_Debug.h"

namespace ovet::lib::common {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  for (auto& v : table) v = kInvalid;
  for (unsigned i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  table['-'] = 62;
  table['_'] = 63;
  return table;
}
constexpr std::array<std::uint8_t, 256> kDecodeTable = MakeDecodeTable();

unsigned ValueOf(char c) {
  const std::uint8_t v = kDecodeTable[static_cast<unsigned char>(c)];
  if (v == kInvalid) throw std::runtime_error("Input is not valid base64-encoded data.");
  return v;
}

// "=" pads standard text, "." the URL-safe form.
bool IsPad(char c) { return c == '=' || c == '.'; }

// Each group of four characters is decoded on its own, so unpadded text is accepted.
std::string DecodeText(const std::string& text) {
  std::string out;
  out.reserve(text.size() / 4 * 3 + 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const unsigned c0 = ValueOf(text[i]);
    const unsigned c1 = ValueOf(i + 1 < text.size() ? text[i + 1] : '\0');
    out += static_cast<char>((c0 << 2) | (c1 >> 4));
    const bool third = i + 2 < text.size() && !IsPad(text[i + 2]);
    const bool fourth = i + 3 < text.size() && !IsPad(text[i + 3]);
    // A fourth character after a padded third still needs the third's bits: "QQ=Q" is rejected.
    const unsigned c2 = third || fourth ? ValueOf(text[i + 2]) : 0;
    if (third) out += static_cast<char>(((c1 & 0x0F) << 4) | (c2 >> 2));
    if (fourth) out += static_cast<char>(((c2 & 0x03) << 6) | ValueOf(text[i + 3]));
  }
  return out;
}

}  // namespace

std::string Base64::Encode(const std::string& data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < data.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(data[i]) << 16) | (static_cast<unsigned char>(data[i + 1]) << 8) |
                       static_cast<unsigned char>(data[i + 2]);
    out += kAlphabet[(v >> 18) & 0x3F];
    out += kAlphabet[(v >> 12) & 0x3F];
    out += kAlphabet[(v >> 6) & 0x3F];
    out += kAlphabet[v & 0x3F];
  }
  const std::size_t rest = data.size() - i;
  if (rest == 1) {
    const unsigned v = static_cast<unsigned char>(data[i]) << 16;
    out += kAlphabet[(v >> 18) & 0x3F];
    out += kAlphabet[(v >> 12) & 0x3F];
    out += "==";
  } else if (rest == 2) {
    const unsigned v = (static_cast<unsigned char>(data[i]) << 16) | (static_cast<unsigned char>(data[i + 1]) << 8);
    out += kAlphabet[(v >> 18) & 0x3F];
    out += kAlphabet[(v >> 12) & 0x3F];
    out += kAlphabet[(v >> 6) & 0x3F];
    out += '=';
  }
  return out;
}

bool Base64::Decode(const std::string& text, std::string& data) {
  try {
    data = DecodeText(text);
    return true;
  } catch (const std::exception&) {
    // Two log lines: the stream logger writes every piece on a line of its own.
    *Utilities::Logger<Utilities::SYS_DEBUG_WARN>::instance() << "No valid base64 encoded string: " << text;
    return false;
  }
}

}  // namespace ovet::lib::common
