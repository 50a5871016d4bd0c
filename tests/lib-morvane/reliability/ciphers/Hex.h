#pragma once
// Hexadecimal test vectors to bytes and back.

#include <cstdint>
#include <string>
#include <vector>

namespace TestHex {

inline std::vector<uint8_t> bytes(const std::string& hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  return out;
}

inline std::string text(const uint8_t* data, size_t length) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < length; ++i) {
    out += kDigits[data[i] >> 4];
    out += kDigits[data[i] & 15];
  }
  return out;
}

inline std::string text(const std::vector<uint8_t>& data) { return text(data.data(), data.size()); }

}  // namespace TestHex
