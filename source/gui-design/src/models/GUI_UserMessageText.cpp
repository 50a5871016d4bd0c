#include "models/GUI_UserMessageText.h"

#include <cstdint>

namespace HMI {

namespace {

// Length of the valid UTF-8 sequence at text, 0 when it is not one.
size_t ValidSequence(const unsigned char* text) {
  const unsigned char lead = text[0];
  size_t length = 0;
  uint32_t minimum = 0;
  uint32_t value = 0;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80, value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, value = lead & 0x07;
  } else {
    return 0;
  }
  for (size_t i = 1; i < length; ++i) {
    if ((text[i] & 0xC0) != 0x80) return 0;  // also stops at the terminating zero
    value = (value << 6) | (text[i] & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string GUI_KeepUserMessage(const char* text, size_t maxCharacters) {
  std::string kept;
  if (text == nullptr) return kept;
  const auto* at = reinterpret_cast<const unsigned char*>(text);
  for (size_t characters = 0; *at != 0 && characters < maxCharacters; ++characters) {
    const size_t length = ValidSequence(at);
    if (length == 0) {
      kept += "\xEF\xBF\xBD";
      ++at;
    } else {
      kept.append(reinterpret_cast<const char*>(at), length);
      at += length;
    }
  }
  return kept;
}

}  // namespace HMI
