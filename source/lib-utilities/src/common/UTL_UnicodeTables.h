#pragma once
// Transliteration pairs shared by the converters; the code pages themselves are
// declared in UTL_Text.h.

#include <cstddef>
#include <cstdint>

#include "common/UTL_Text.h"

namespace UTL_DETAIL_NS {

struct TransliterationPair {
  uint16_t ucs2;
  uint8_t code;
};

inline constexpr size_t kTransliterationCount = 38;
extern const TransliterationPair kTransliteration[kTransliterationCount];

}  // namespace UTL_DETAIL_NS
