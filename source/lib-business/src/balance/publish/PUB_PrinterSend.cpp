#include "balance/publish/PUB_PrinterSend.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace BalanceBusiness {
namespace {

// The characters the RX-10 cannot print; sorted for the search.
constexpr std::array<char32_t, 50> kType1Stars = [] {
  std::array<char32_t, 50> set{0x0104, 0x1E9E, 0x010E, 0x0179, 0x017D, 0x0106, 0x0147, 0x0164, 0x016E, 0x0170,
                               0x00B9, 0x00B2, 0x00B3, 0x2074, 0x2075, 0x2076, 0x2077, 0x2078, 0x2079, 0x2070,
                               0x2081, 0x2082, 0x2083, 0x2084, 0x2085, 0x2086, 0x2087, 0x2088, 0x2089, 0x2080,
                               0x207B, 0x207A, 0x208B, 0x208A, 0x207C, 0x208C, 0x207D, 0x207E, 0x208D, 0x208E,
                               0x2071, 0x207F, 0x2122, 0x2030, 0x221E, 0x00B1, 0x2090, 0x2091, 0x2092, 0x2093};
  std::sort(set.begin(), set.end());
  return set;
}();

constexpr char32_t kInvalid = 0xFFFFFFFF;

// One code point from text at i (advanced); kInvalid for a byte that starts no valid
// sequence (overlong forms, surrogates and values above U+10FFFF included), which
// then stands alone.
char32_t Next(const std::string& text, size_t& i) {
  const auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
  const uint8_t lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return kInvalid;
  }
  if (i + length > text.size()) {
    ++i;
    return kInvalid;
  }
  for (size_t k = 1; k < length; ++k) {
    const uint8_t next = byte(i + k);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return kInvalid;
    }
    value = (value << 6) | (next & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++i;
    return kInvalid;
  }
  i += length;
  return value;
}

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t ForType3(char32_t c) {
  switch (c) {
    case 0x20AC:
      return 0x209C;
    case 0x2091:
      return 0x2090;
    case 0x2092:
      return 0x2091;
    case 0x2093:
      return 0x2092;
    default:
      return c;
  }
}

}  // namespace

PUB_PrinterSend_C* PUB_PrinterSend_C::Instance() {
  static PUB_PrinterSend_C instance;
  return &instance;
}

void PUB_PrinterSend_C::specialCharacterConv(PlatformCore::DEV_PrinterType_E type, const std::string& line,
                                             std::string& result) {
  std::string out;
  out.reserve(line.size());
  const bool latin1Only = type == PlatformCore::DEV_PRINTER_TYPE_RX10;
  for (size_t i = 0; i < line.size();) {
    const size_t start = i;
    const char32_t c = Next(line, i);
    // An ESC in an identification text would be a printer command.
    if (c < 0x20 || c == 0x7F) continue;
    if (latin1Only) {
      if (c == kInvalid || c > 0xFF || std::binary_search(kType1Stars.begin(), kType1Stars.end(), c)) {
        out += '*';
      } else {
        Append(out, c);
      }
      continue;
    }
    if (c == kInvalid) {
      out.append(line, start, i - start);  // other models get the bytes as they came
    } else if (type == PlatformCore::DEV_PRINTER_TYPE_RX30) {
      Append(out, ForType3(c));
    } else {
      out.append(line, start, i - start);
    }
  }
  result = std::move(out);
}

}  // namespace BalanceBusiness
