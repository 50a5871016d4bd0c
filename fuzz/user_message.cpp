// The user message of a host command: whatever bytes arrive, the kept text is valid
// UTF-8 of at most 40 characters, and a valid text of up to 40 characters is kept whole.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "QuietLog.h"
#include "models/GUI_UserMessageText.h"

namespace {

// Characters of a valid UTF-8 text; -1 when it is not valid.
long Characters(const std::string& text) {
  long count = 0;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80             ? 1
                    : (lead & 0xE0) == 0xC0 ? 2
                    : (lead & 0xF0) == 0xE0 ? 3
                    : (lead & 0xF8) == 0xF0 ? 4
                                            : 0;
    if (length == 0 || i + length > text.size()) return -1;
    uint32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return -1;
      value = (value << 6) | (next & 0x3F);
    }
    static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kMinimum[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return -1;
    i += length;
    ++count;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);  // a zero byte ends the C text
  const std::string kept = HMI::GUI_KeepUserMessage(input.c_str());
  const long characters = Characters(kept);
  if (characters < 0 || characters > 40) std::abort();
  const std::string text = input.substr(0, input.find('\0'));
  const long given = Characters(text);
  if (given >= 0 && given <= 40 && kept != text) std::abort();
  if (HMI::GUI_KeepUserMessage(kept.c_str()) != kept) std::abort();
  return 0;
}
