// Arbitrary bytes, indents, margins, printer types and languages through the label and
// value lines and the wrapped text: every line is valid UTF-8 and the lines hold the
// input's characters in order ("?" for a bad one) besides the padding.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "balance/publish/PUB_PrinterSend.h"
#include "balance/publish/formatter/printer/PUB_PrintTextMeasure.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/utils/UTL_DataOwner.h"

using namespace BalanceBusiness;

namespace {

// Fixed glyph widths, so that the pixel layout needs no font.
class FixedMeasure : public PUB_PrintTextMeasure_I {
 public:
  int PixelWidth(const std::string& text) override { return static_cast<int>(text.size()) * 6; }
};

FixedMeasure g_measure;

// The code points of a text that are well-formed BMP characters, up to a NUL; every
// other byte or sequence stands for "?" in the printed lines and is left out here.
std::u32string Valid(const std::string& text) {
  std::u32string out;
  const auto* b = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = ::strnlen(text.data(), text.size());
  for (size_t i = 0; i < n;) {
    const unsigned c = b[i];
    auto cont = [&](size_t k) { return i + k < n && (b[i + k] & 0xC0) == 0x80; };
    if (c < 0x80) {
      out.push_back(c);
      i += 1;
    } else if (c >= 0xC2 && c <= 0xDF && cont(1)) {
      out.push_back(((c & 0x1F) << 6) | (b[i + 1] & 0x3F));
      i += 2;
    } else if (c >= 0xE0 && c <= 0xEF && cont(1) && cont(2)) {
      const char32_t code = ((c & 0x0F) << 12) | ((b[i + 1] & 0x3F) << 6) | (b[i + 2] & 0x3F);
      if (code >= 0x800 && (code < 0xD800 || code > 0xDFFF)) {
        out.push_back(code);
        i += 3;
      } else {
        i += 1;
      }
    } else {
      i += 1;
    }
  }
  return out;
}

// Valid UTF-8 check of a printed line, with its characters (padding and "?" dropped).
bool Printed(const std::string& line, std::u32string& chars) {
  const std::u32string valid = Valid(line);
  // A line of valid UTF-8 decodes to as many characters as it has lead bytes.
  size_t leads = 0;
  for (const char c : line) leads += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  if (valid.size() != leads || line.find('\0') != std::string::npos) return false;
  for (const char32_t c : valid)
    if (c != U' ' && c != U'\u3000' && c != U'?') chars.push_back(c);
  return true;
}

std::u32string Content(const std::string& text) {
  std::u32string out;
  for (const char32_t c : Valid(text))
    if (c != U' ' && c != U'\u3000' && c != U'?') out.push_back(c);
  return out;
}

void CacheLanguage(int32_t language) {
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  UTL_DataOwner_C::Instance()->CacheUserData(60027, value.get(), 14);
  std::memcpy(value->bytes + 12, &language, sizeof language);
  UTL_DataOwner_C::Instance()->CacheUserData(60023, value.get(), 208);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  PUB_PrinterFormatter_C::SetTextMeasure(&g_measure);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  if (size < 5) return 0;
  PUB_PrinterSend_C::Instance()->SetPrinterType(static_cast<PlatformCore::DEV_PrinterType_E>(input[0] % 5));
  CacheLanguage((input[1] & 1) != 0 ? 16 : 0);
  const unsigned short indent = input[2] % 28;
  const unsigned short margin = input[3] % 28;
  const std::string text(reinterpret_cast<const char*>(input + 5), size - 5);
  const size_t split = text.empty() ? 0 : input[4] % (text.size() + 1);
  const std::string left = text.substr(0, split);
  const std::string right = text.substr(split);

  std::vector<std::string> lines{"kept"};
  PUB_PrinterFormatter_C::FormatAlignedText(lines, left, right, indent, margin);
  if (lines.empty() || lines.front() != "kept") __builtin_trap();
  std::u32string chars;
  for (size_t i = 1; i < lines.size(); ++i)
    if (!Printed(lines[i], chars)) __builtin_trap();
  if (indent <= 24 && margin <= 24) {
    if (chars != Content(left) + Content(right)) __builtin_trap();
  } else if (lines.size() != 1) {
    __builtin_trap();
  }

  lines.clear();
  chars.clear();
  PUB_PrinterFormatter_C::UTF8FormatFreeText(lines, text);
  for (const std::string& line : lines)
    if (line.empty() || !Printed(line, chars)) __builtin_trap();
  if (chars != Content(text)) __builtin_trap();
  return 0;
}
