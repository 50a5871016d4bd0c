#include <cstring>

#include "common/UTL_Text.h"
#include "common/UTL_UnicodeTables.h"

namespace {

constexpr uint16_t kReplacement = '?';

uint8_t byteAt(const char* text, uint32_t i) { return static_cast<uint8_t>(text[i]); }

uint32_t sequenceLength(uint8_t first) {
  if (first < 0x80) return 1;
  if (first < 0xC0) return 0;
  if (first < 0xE0) return 2;
  if (first < 0xF0) return 3;
  if (first < 0xF8) return 4;
  if (first < 0xFC) return 5;
  if (first < 0xFE) return 6;
  return 0;
}

bool isContinuation(uint8_t byte) { return byte >= 0x80 && byte <= 0xBF; }

// Length of the sequence at text when its first byte is valid and the text does not
// end inside it; 0 otherwise. Never looks past a NUL.
uint32_t wholeSequence(const char* text) {
  const uint32_t length = sequenceLength(byteAt(text, 0));
  for (uint32_t i = 1; i < length; ++i) {
    if (text[i] == '\0') return 0;
  }
  return length;
}

// As wholeSequence, but the following bytes must also be continuation bytes.
uint32_t validSequence(const char* text) {
  const uint32_t length = sequenceLength(byteAt(text, 0));
  for (uint32_t i = 1; i < length; ++i) {
    if (!isContinuation(byteAt(text, i))) return 0;
  }
  return length;
}

uint32_t utf8Length(uint16_t character) { return character < 0x80 ? 1 : character < 0x800 ? 2 : 3; }

void writeUtf8(char* output, uint16_t character) {
  if (character < 0x80) {
    output[0] = static_cast<char>(character);
  } else if (character < 0x800) {
    output[0] = static_cast<char>(0xC0 | (character >> 6));
    output[1] = static_cast<char>(0x80 | (character & 0x3F));
  } else {
    output[0] = static_cast<char>(0xE0 | (character >> 12));
    output[1] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    output[2] = static_cast<char>(0x80 | (character & 0x3F));
  }
}

// Decodes a valid sequence of length 1 to 3.
uint16_t decodeUtf8(const char* text, uint32_t length) {
  const uint8_t b0 = byteAt(text, 0);
  if (length == 1) return b0;
  if (length == 2) return static_cast<uint16_t>(((b0 & 0x1F) << 6) | (byteAt(text, 1) & 0x3F));
  return static_cast<uint16_t>(((b0 & 0x0F) << 12) | ((byteAt(text, 1) & 0x3F) << 6) | (byteAt(text, 2) & 0x3F));
}

uint32_t boundedLength(const char* text, uint32_t limit) {
  uint32_t n = 0;
  while (n < limit && text[n] != '\0') ++n;
  return n;
}

uint32_t boundedLength(const uint16_t* text, uint32_t limit) {
  uint32_t n = 0;
  while (n < limit && text[n] != 0) ++n;
  return n;
}

// Appends whole UTF-8 characters of source at destination[length] within limit bytes;
// returns the new length.
uint32_t appendUtf8(char* destination, uint32_t length, const char* source, uint32_t limit) {
  for (const char* p = source; *p != '\0';) {
    const uint32_t n = wholeSequence(p);
    if (n == 0 || length + n > limit) break;
    std::memcpy(destination + length, p, n);
    length += n;
    p += n;
  }
  destination[length] = '\0';
  return length;
}

uint32_t appendUcs2(uint16_t* destination, uint32_t length, const uint16_t* source, uint32_t limit) {
  for (const uint16_t* p = source; *p != 0 && length < limit; ++p) destination[length++] = *p;
  destination[length] = 0;
  return length;
}

// One UTF-8 source character for the string converters.
enum class Step { Character, Replaced, Malformed };

Step nextUtf8(const char*& p, uint16_t& character) {
  const uint32_t n = validSequence(p);
  if (n == 0) {
    character = kReplacement;
    return Step::Malformed;
  }
  if (n > 3) {  // valid, but outside the basic multilingual plane
    p += n;
    character = kReplacement;
    return Step::Replaced;
  }
  character = decodeUtf8(p, n);
  p += n;
  return Step::Character;
}

}  // namespace

extern "C" {

void UTL_NAME(UNICODE_Initialize)(void) {}

uint32_t UTL_NAME(UNICODE_UTF8charlenBytes)(const char* text) {
  return text == nullptr ? 0 : sequenceLength(byteAt(text, 0));
}

uint32_t UTL_NAME(UNICODE_UTF8strlenBytes)(const char* text) {
  return text == nullptr ? 0 : static_cast<uint32_t>(std::strlen(text));
}

uint32_t UTL_NAME(UNICODE_UTF8strlenChars)(const char* text) {
  if (text == nullptr) return 0;
  uint32_t count = 0;
  for (const char* p = text; *p != '\0'; ++count) {
    const uint32_t n = wholeSequence(p);
    if (n == 0) return 0;
    p += n;
  }
  return count;
}

uint32_t UTL_NAME(UNICODE_UCS2strlenBytes)(const uint16_t* text) { return 2 * UTL_NAME(UNICODE_UCS2strlenChars)(text); }

uint32_t UTL_NAME(UNICODE_UCS2strlenChars)(const uint16_t* text) {
  if (text == nullptr) return 0;
  uint32_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

bool UTL_NAME(UNICODE_UTF8charIsValid)(const char* text) { return text != nullptr && validSequence(text) != 0; }

bool UTL_NAME(UNICODE_UTF8stringIsValid)(const char* text) {
  if (text == nullptr) return false;
  for (const char* p = text; *p != '\0';) {
    const uint32_t n = validSequence(p);
    if (n == 0) return false;
    p += n;
  }
  return true;
}

char* UTL_NAME(UNICODE_UTF8strncatmax)(char* destination, const char* source, uint32_t capacity) {
  if (destination == nullptr || capacity == 0) return destination;
  const uint32_t length = boundedLength(destination, capacity - 1);
  destination[length] = '\0';
  if (source != nullptr) appendUtf8(destination, length, source, capacity - 1);
  return destination;
}

uint32_t UTL_NAME(UNICODE_UTF8strncpymax)(char* destination, const char* source, uint32_t capacity) {
  if (destination == nullptr || capacity == 0) return 0;
  destination[0] = '\0';
  return source == nullptr ? 0 : appendUtf8(destination, 0, source, capacity - 1);
}

uint16_t* UTL_NAME(UNICODE_UCS2strncatmax)(uint16_t* destination, const uint16_t* source, uint32_t capacity) {
  if (destination == nullptr || capacity == 0) return destination;
  const uint32_t length = boundedLength(destination, capacity - 1);
  destination[length] = 0;
  if (source != nullptr) appendUcs2(destination, length, source, capacity - 1);
  return destination;
}

uint32_t UTL_NAME(UNICODE_UCS2strncpymax)(uint16_t* destination, const uint16_t* source, uint32_t capacity) {
  if (destination == nullptr || capacity == 0) return 0;
  destination[0] = 0;
  return source == nullptr ? 0 : appendUcs2(destination, 0, source, capacity - 1);
}

int32_t UTL_NAME(UNICODE_ConvertUCS2CharacterToEightbitCharacter)(char* output, uint16_t character,
                                                                  const uint16_t* table) {
  if (character < 0x80) {
    *output = static_cast<char>(character);
    return 1;
  }
  if (table != nullptr) {
    for (uint32_t i = 0; i < 128; ++i) {
      if (table[i] == character) {
        *output = static_cast<char>(0x80 + i);
        return 1;
      }
    }
  }
  for (const auto& pair : UTL_DETAIL_NS::kTransliteration) {
    if (pair.ucs2 == character) {
      *output = static_cast<char>(pair.code);
      return 1;
    }
  }
  *output = static_cast<char>(kReplacement);
  return 0;
}

int32_t UTL_NAME(UNICODE_ConvertEightbitCharacterToUCS2Character)(uint16_t* output, char character,
                                                                  const uint16_t* table) {
  const auto code = static_cast<uint8_t>(character);
  if (code < 0x80) {
    *output = code;
    return 1;
  }
  if (table == nullptr) {
    *output = kReplacement;
    return 0;
  }
  *output = table[code - 0x80];
  return 1;
}

uint32_t UTL_NAME(UNICODE_ConvertUCS2CharacterToUTF8Character)(char* output, uint16_t character, uint32_t capacity) {
  const uint32_t n = utf8Length(character);
  if (output == nullptr || n > capacity) return 0;
  writeUtf8(output, character);
  return n;
}

int32_t UTL_NAME(UNICODE_ConvertUTF8CharacterToUCS2Character)(uint16_t* output, const char* text) {
  const uint32_t n = text == nullptr ? 0 : validSequence(text);
  if (n == 0 || n > 3) {
    *output = kReplacement;
    return 0;
  }
  *output = decodeUtf8(text, n);
  return 1;
}

int32_t UTL_NAME(UNICODE_ConvertUTF8CharacterToEightbitCharacter)(char* output, const char* text,
                                                                  const uint16_t* table) {
  uint16_t character = 0;
  const int32_t decoded = UTL_NAME(UNICODE_ConvertUTF8CharacterToUCS2Character)(&character, text);
  const int32_t converted = UTL_NAME(UNICODE_ConvertUCS2CharacterToEightbitCharacter)(output, character, table);
  return decoded && converted ? 1 : 0;
}

uint32_t UTL_NAME(UNICODE_ConvertEightbitCharacterToUTF8Character)(char* output, char character, uint32_t capacity,
                                                                   const uint16_t* table) {
  uint16_t ucs2 = 0;
  (void)UTL_NAME(UNICODE_ConvertEightbitCharacterToUCS2Character)(&ucs2, character, table);  // '?' stands in
  return UTL_NAME(UNICODE_ConvertUCS2CharacterToUTF8Character)(output, ucs2, capacity);
}

int32_t UTL_NAME(UNICODE_ConvertUCS2StringToEightbitString)(char* destination, const uint16_t* source,
                                                            uint32_t capacity, const uint16_t* table) {
  if (destination == nullptr || capacity == 0) return 0;
  int32_t exact = 1;
  uint32_t out = 0;
  for (const uint16_t* p = source; p != nullptr && *p != 0; ++p) {
    if (out + 1 > capacity - 1) {
      exact = 0;
      break;
    }
    if (UTL_NAME(UNICODE_ConvertUCS2CharacterToEightbitCharacter)(destination + out, *p, table) == 0) exact = 0;
    ++out;
  }
  destination[out] = '\0';
  return exact;
}

int32_t UTL_NAME(UNICODE_ConvertEightbitStringToUCS2String)(uint16_t* destination, const char* source,
                                                            uint32_t capacity, const uint16_t* table) {
  if (destination == nullptr || capacity == 0) return 0;
  int32_t exact = 1;
  uint32_t out = 0;
  for (const char* p = source; p != nullptr && *p != '\0'; ++p) {
    if (out + 1 > capacity - 1) {
      exact = 0;
      break;
    }
    if (UTL_NAME(UNICODE_ConvertEightbitCharacterToUCS2Character)(destination + out, *p, table) == 0) exact = 0;
    ++out;
  }
  destination[out] = 0;
  return exact;
}

int32_t UTL_NAME(UNICODE_ConvertUCS2StringToUTF8String)(char* destination, const uint16_t* source, uint32_t capacity) {
  if (destination == nullptr || capacity == 0) return 0;
  int32_t exact = 1;
  uint32_t out = 0;
  for (const uint16_t* p = source; p != nullptr && *p != 0; ++p) {
    const uint32_t n = utf8Length(*p);
    if (out + n > capacity - 1) {
      exact = 0;
      break;
    }
    writeUtf8(destination + out, *p);
    out += n;
  }
  destination[out] = '\0';
  return exact;
}

int32_t UTL_NAME(UNICODE_ConvertUTF8StringToUCS2String)(uint16_t* destination, const char* source, uint32_t capacity) {
  if (destination == nullptr || capacity == 0) return 0;
  int32_t exact = 1;
  uint32_t out = 0;
  for (const char* p = source; p != nullptr && *p != '\0';) {
    uint16_t character = 0;
    const Step step = nextUtf8(p, character);
    if (out + 1 > capacity - 1) {
      exact = 0;
      break;
    }
    destination[out++] = character;
    if (step != Step::Character) exact = 0;
    if (step == Step::Malformed) break;
  }
  destination[out] = 0;
  return exact;
}

int32_t UTL_NAME(UNICODE_ConvertUTF8StringToEightbitString)(char* destination, const char* source, uint32_t capacity,
                                                            const uint16_t* table) {
  if (destination == nullptr || capacity == 0) return 0;
  int32_t exact = 1;
  uint32_t out = 0;
  for (const char* p = source; p != nullptr && *p != '\0';) {
    uint16_t character = 0;
    const Step step = nextUtf8(p, character);
    if (out + 1 > capacity - 1) {
      exact = 0;
      break;
    }
    if (UTL_NAME(UNICODE_ConvertUCS2CharacterToEightbitCharacter)(destination + out, character, table) == 0) exact = 0;
    ++out;
    if (step != Step::Character) exact = 0;
    if (step == Step::Malformed) break;
  }
  destination[out] = '\0';
  return exact;
}

int32_t UTL_NAME(UNICODE_ConvertEightbitStringToUTF8String)(char* destination, const char* source, uint32_t capacity,
                                                            const uint16_t* table) {
  if (destination == nullptr || capacity == 0) return 0;
  destination[0] = '\0';
  if (source == nullptr || *source == '\0') return 0;
  int32_t exact = 1;
  uint32_t out = 0;
  for (const char* p = source; *p != '\0'; ++p) {
    uint16_t character = 0;
    if (UTL_NAME(UNICODE_ConvertEightbitCharacterToUCS2Character)(&character, *p, table) == 0) exact = 0;
    const uint32_t n = utf8Length(character);
    if (out + n > capacity - 1) {
      exact = 0;
      break;
    }
    writeUtf8(destination + out, character);
    out += n;
  }
  destination[out] = '\0';
  return exact;
}

}  // extern "C"
