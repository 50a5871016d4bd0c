#pragma once
// Builds S-records with a correct count and checksum, for test files.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace submodule_test {

inline std::string Record(int type, uint32_t address, const std::vector<uint8_t>& data = {}) {
  static const int kWidth[10] = {2, 2, 3, 4, 2, 2, 3, 4, 3, 2};
  std::vector<uint8_t> body;
  for (int i = kWidth[type] - 1; i >= 0; --i) body.push_back(static_cast<uint8_t>(address >> (8 * i)));
  body.insert(body.end(), data.begin(), data.end());
  const unsigned count = static_cast<unsigned>(body.size() + 1);
  unsigned sum = count;
  char text[8];
  std::snprintf(text, sizeof text, "S%d%02X", type, count);
  std::string out = text;
  for (uint8_t b : body) {
    sum += b;
    std::snprintf(text, sizeof text, "%02X", b);
    out += text;
  }
  std::snprintf(text, sizeof text, "%02X", ~sum & 0xFFu);
  return out + text;
}

inline std::string Join(const std::vector<std::string>& lines, const std::string& eol = "\n") {
  std::string out;
  for (const auto& line : lines) out += line + eol;
  return out;
}

}  // namespace submodule_test
