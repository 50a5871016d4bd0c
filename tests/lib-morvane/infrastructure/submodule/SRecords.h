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

// A small firmware file: header, two data records, termination.
inline std::vector<std::string> SampleFirmware() {
  return {
      Record(0, 0, {'w', 'm'}),
      Record(1, 0x2000, {0x7C, 0x08, 0x02, 0xA6, 0x90, 0x01, 0x00, 0x04}),
      Record(1, 0x2008, {0x94, 0x21, 0xFF, 0xF0, 0x7C, 0x6C, 0x1B, 0x78}),
      Record(9, 0x2000),
  };
}

inline std::string Join(const std::vector<std::string>& lines, const std::string& eol = "\n") {
  std::string out;
  for (const auto& line : lines) out += line + eol;
  return out;
}

}  // namespace submodule_test
