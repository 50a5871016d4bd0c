#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ExactBuffer.h"
#include "common/UTL_Text.h"

using TestSupport::ExactBuffer;
using TestSupport::exactText;

namespace {

std::u16string ucs2(const uint16_t* text) { return std::u16string(reinterpret_cast<const char16_t*>(text)); }

TEST(UtlUnicodeUtf8, SequenceLengthFollowsTheFirstByte) {
  const std::pair<unsigned, uint32_t> rows[] = {
      {0x00, 1}, {0x41, 1}, {0x7F, 1}, {0x80, 0}, {0xBF, 0}, {0xC0, 2}, {0xDF, 2}, {0xE0, 3}, {0xEF, 3},
      {0xF0, 4}, {0xF7, 4}, {0xF8, 5}, {0xFB, 5}, {0xFC, 6}, {0xFD, 6}, {0xFE, 0}, {0xFF, 0},
  };
  for (const auto& [first, length] : rows) {
    const char text[2] = {static_cast<char>(first), 0};
    EXPECT_EQ(UTL_UNICODE_UTF8charlenBytes(text), length) << first;
  }
}

TEST(UtlUnicodeUtf8, MeasuresAndValidatesTexts) {
  struct Row {
    const char* text;
    uint32_t bytes;
    uint32_t chars;
    bool valid;
  };
  const Row rows[] = {
      {"", 0, 0, true},
      {"a\xC3\xA9\xE2\x82\xAC", 6, 3, true},  // a, e acute, euro sign
      {"\xF0\x9F\x98\x80", 4, 1, true},
      {"a\x80", 2, 0, false},      // a lone continuation byte cannot start a character
      {"\xC3\x41", 2, 1, false},   // counted by first bytes, but not valid
      {"a\xE2\x82", 3, 0, false},  // ends inside a sequence: nothing is read past the NUL
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const auto text = exactText(row.text);
    EXPECT_EQ(UTL_UNICODE_UTF8strlenBytes(text.get()), row.bytes);
    EXPECT_EQ(UTL_UNICODE_UTF8strlenChars(text.get()), row.chars);
    EXPECT_EQ(UTL_UNICODE_UTF8stringIsValid(text.get()), row.valid);
  }
  EXPECT_TRUE(UTL_UNICODE_UTF8charIsValid("\xC3\xA9"));
  EXPECT_FALSE(UTL_UNICODE_UTF8charIsValid("\xC3"));
}

TEST(UtlUnicodeUtf8, CopiesAndAppendsWholeCharactersOnly) {
  ExactBuffer<> three(3);
  EXPECT_EQ(UTL_UNICODE_UTF8strncpymax(three.get(), "a\xC3\xA9", 3), 1u);
  EXPECT_EQ(three.text(), "a");
  ExactBuffer<> four(4);
  EXPECT_EQ(UTL_UNICODE_UTF8strncpymax(four.get(), "a\xC3\xA9", 4), 3u);
  EXPECT_EQ(four.text(), "a\xC3\xA9");
  EXPECT_EQ(UTL_UNICODE_UTF8strncpymax(four.get(), "b\x80z", 4), 1u);  // stops at an invalid first byte
  EXPECT_EQ(four.text(), "b");
  ExactBuffer<> six(6);
  std::strcpy(six.get(), "xy");
  UTL_UNICODE_UTF8strncatmax(six.get(), "\xE2\x82\xAC\xE2\x82\xAC", 6);
  EXPECT_EQ(six.text(), "xy\xE2\x82\xAC");
}

TEST(UtlUnicodeUcs2, MeasuresCopiesAndAppends) {
  const uint16_t text[] = {'a', 0x20AC, 'b', 0};
  EXPECT_EQ(UTL_UNICODE_UCS2strlenChars(text), 3u);
  EXPECT_EQ(UTL_UNICODE_UCS2strlenBytes(text), 6u);
  ExactBuffer<uint16_t> three(3, 0xEEEE);
  EXPECT_EQ(UTL_UNICODE_UCS2strncpymax(three.get(), text, 3), 2u);
  EXPECT_EQ(ucs2(three.get()), u"a\u20AC");
  ExactBuffer<uint16_t> five(5, 0xEEEE);
  const uint16_t start[] = {'x', 0};
  UTL_UNICODE_UCS2strncpymax(five.get(), start, 5);
  UTL_UNICODE_UCS2strncatmax(five.get(), text, 5);
  EXPECT_EQ(ucs2(five.get()), u"xa\u20ACb");
}

TEST(UtlUnicodeCharacter, ConvertsUcs2ToEightBitThroughTableOrTransliteration) {
  struct Row {
    uint16_t character;
    const uint16_t* table;
    uint8_t code;
    int32_t result;
  };
  const Row rows[] = {
      {'A', UTL_UNICODE_DefaultConversionTable_ISO8859_1, 'A', 1},
      {0x00E9, UTL_UNICODE_DefaultConversionTable_ISO8859_1, 0xE9, 1},
      {0x0142, UTL_UNICODE_DefaultConversionTable_ISO8859_1, 'l', 1},   // transliterated
      {0x0142, UTL_UNICODE_DefaultConversionTable_ISO8859_2, 0xB3, 1},  // the table comes first
      {0x0150, UTL_UNICODE_DefaultConversionTable_ISO8859_1, 0xD5, 1},  // same code whatever the table
      {0x0150, UTL_UNICODE_DefaultConversionTable_CP1251, 0xD5, 1},
      {0x20AC, UTL_UNICODE_DefaultConversionTable_ISO8859_15, 0xA4, 1},
      {0x4E2D, UTL_UNICODE_DefaultConversionTable_ISO8859_1, '?', 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.character);
    char out = 0;
    EXPECT_EQ(UTL_UNICODE_ConvertUCS2CharacterToEightbitCharacter(&out, row.character, row.table), row.result);
    EXPECT_EQ(static_cast<uint8_t>(out), row.code);
  }
}

TEST(UtlUnicodeCharacter, ConvertsBetweenUcs2AndUtf8) {
  char out[3] = {};
  EXPECT_EQ(UTL_UNICODE_ConvertEightbitCharacterToUTF8Character(out, '\xA4', 3,
                                                                UTL_UNICODE_DefaultConversionTable_ISO8859_15),
            3u);
  EXPECT_EQ(std::string(out, 3), "\xE2\x82\xAC");
  EXPECT_EQ(UTL_UNICODE_ConvertUCS2CharacterToUTF8Character(out, 0x20AC, 2), 0u);  // does not fit
  EXPECT_EQ(UTL_UNICODE_ConvertUCS2CharacterToUTF8Character(out, 0x00E9, 2), 2u);
  EXPECT_EQ(std::string(out, 2), "\xC3\xA9");

  uint16_t character = 0;
  EXPECT_EQ(UTL_UNICODE_ConvertUTF8CharacterToUCS2Character(&character, "\xE2\x82\xAC"), 1);
  EXPECT_EQ(character, 0x20AC);
  EXPECT_EQ(UTL_UNICODE_ConvertUTF8CharacterToUCS2Character(&character, "\xE2\x82"), 0);
  EXPECT_EQ(character, '?');
  EXPECT_EQ(UTL_UNICODE_ConvertUTF8CharacterToUCS2Character(&character, "\xF0\x9F\x98\x80"), 0);
  char code = 0;
  EXPECT_EQ(UTL_UNICODE_ConvertUTF8CharacterToEightbitCharacter(&code, "\xC5\x82",
                                                                UTL_UNICODE_DefaultConversionTable_ISO8859_1),
            1);
  EXPECT_EQ(code, 'l');
}

TEST(UtlUnicodeString, Utf8ToUcs2StopsAtAMalformedSequence) {
  ExactBuffer<uint16_t> out(8, 0xEEEE);
  EXPECT_EQ(UTL_UNICODE_ConvertUTF8StringToUCS2String(out.get(), "\x41\x80", 8), 0);
  EXPECT_EQ(ucs2(out.get()), u"A?");
  EXPECT_EQ(UTL_UNICODE_ConvertUTF8StringToUCS2String(out.get(), "a\xF0\x9F\x98\x80z", 8), 0);
  EXPECT_EQ(ucs2(out.get()), u"a?z");  // outside the plane: replaced, then on
  EXPECT_EQ(UTL_UNICODE_ConvertUTF8StringToUCS2String(out.get(), "a\xC3\xA9", 8), 1);
  EXPECT_EQ(ucs2(out.get()), u"a\u00E9");
}

TEST(UtlUnicodeString, ConversionsEndWithANulAndReportCutsAndReplacements) {
  const uint16_t* latin9 = UTL_UNICODE_DefaultConversionTable_ISO8859_15;
  {
    ExactBuffer<> out(4);  // "a" + euro in UTF-8 needs 5 bytes
    EXPECT_EQ(UTL_UNICODE_ConvertEightbitStringToUTF8String(out.get(), "a\xA4", 4, latin9), 0);
    EXPECT_EQ(out.text(), "a");
    ExactBuffer<> fits(5);
    EXPECT_EQ(UTL_UNICODE_ConvertEightbitStringToUTF8String(fits.get(), "a\xA4", 5, latin9), 1);
    EXPECT_EQ(fits.text(), "a\xE2\x82\xAC");
  }
  {
    ExactBuffer<> out(3);
    EXPECT_EQ(UTL_UNICODE_ConvertUTF8StringToEightbitString(out.get(), "\xE2\x82\xAC\xE4\xB8\xAD", 3, latin9), 0);
    EXPECT_EQ(out.text(), "\xA4?");
    EXPECT_EQ(UTL_UNICODE_ConvertUTF8StringToEightbitString(out.get(), "abc", 3, latin9), 0);  // cut
    EXPECT_EQ(out.text(), "ab");
  }
  {
    const uint16_t source[] = {'x', 0x20AC, 0x4E2D, 0};
    ExactBuffer<> eight(4);
    EXPECT_EQ(UTL_UNICODE_ConvertUCS2StringToEightbitString(eight.get(), source, 4, latin9), 0);
    EXPECT_EQ(eight.text(), "x\xA4?");
    ExactBuffer<> utf8(6);  // x + euro + one byte short of the last character
    EXPECT_EQ(UTL_UNICODE_ConvertUCS2StringToUTF8String(utf8.get(), source, 6), 0);
    EXPECT_EQ(utf8.text(), "x\xE2\x82\xAC");
    ExactBuffer<uint16_t> wide(3, 0xEEEE);
    EXPECT_EQ(UTL_UNICODE_ConvertEightbitStringToUCS2String(wide.get(), "\xA4\xBC", 3, latin9), 1);
    EXPECT_EQ(ucs2(wide.get()), u"\u20AC\u0152");
  }
  // Empty sources: the empty text and 1, but 0 for the 8-bit to UTF-8 direction.
  char out[4];
  uint16_t wide[4];
  const uint16_t empty[] = {0};
  EXPECT_EQ(UTL_UNICODE_ConvertUTF8StringToEightbitString(out, "", 4, latin9), 1);
  EXPECT_EQ(UTL_UNICODE_ConvertUCS2StringToUTF8String(out, empty, 4), 1);
  EXPECT_EQ(UTL_UNICODE_ConvertUTF8StringToUCS2String(wide, "", 4), 1);
  EXPECT_EQ(UTL_UNICODE_ConvertEightbitStringToUTF8String(out, "", 4, latin9), 0);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(UTL_UNICODE_ConvertUTF8StringToUCS2String(wide, "a", 0), 0);
}

TEST(UtlUnicodeTables, HoldTheCodePagesCharacters) {
  struct Row {
    const char* name;
    const uint16_t* table;
    uint8_t code;
    uint16_t character;
  };
  const Row rows[] = {
      {"ISO8859_1", UTL_UNICODE_DefaultConversionTable_ISO8859_1, 0xFF, 0x00FF},
      {"ISO8859_2", UTL_UNICODE_DefaultConversionTable_ISO8859_2, 0xA1, 0x0104},
      {"ISO8859_5", UTL_UNICODE_DefaultConversionTable_ISO8859_5, 0xC0, 0x0420},
      {"ISO8859_15", UTL_UNICODE_DefaultConversionTable_ISO8859_15, 0xBC, 0x0152},
      {"CP1251", UTL_UNICODE_DefaultConversionTable_CP1251, 0xC0, 0x0410},
      {"CP1251", UTL_UNICODE_DefaultConversionTable_CP1251, 0x98, 0x0098},
      {"CP1252", UTL_UNICODE_DefaultConversionTable_CP1252, 0x80, 0x20AC},
      {"CP1252", UTL_UNICODE_DefaultConversionTable_CP1252, 0x8D, 0x008D},
      {"CP0437", UTL_UNICODE_DefaultConversionTable_CP0437, 0xDB, 0x2588},
      {"CP0852", UTL_UNICODE_DefaultConversionTable_CP0852, 0x85, 0x016F},
      {"CP0860", UTL_UNICODE_DefaultConversionTable_CP0860, 0x84, 0x00E3},
      {"QZ_Latin_1", UTL_UNICODE_DefaultConversionTable_QZ_Latin_1, 0x80, 0x20AC},
      {"QZ_Latin_1", UTL_UNICODE_DefaultConversionTable_QZ_Latin_1, 0xB4, 0x017D},
      {"QZ_Latin_1", UTL_UNICODE_DefaultConversionTable_QZ_Latin_1, 0x9F, 0x0178},
      {"QZ_Latin_1", UTL_UNICODE_DefaultConversionTable_QZ_Latin_1, 0xE9, 0x00E9},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.table[row.code - 0x80], row.character) << int(row.code);
  }
}

TEST(UtlUnicodeTables, EveryCodeRoundTripsThroughUcs2) {
  const uint16_t* tables[] = {
      UTL_UNICODE_DefaultConversionTable_ISO8859_1, UTL_UNICODE_DefaultConversionTable_ISO8859_2,
      UTL_UNICODE_DefaultConversionTable_ISO8859_5, UTL_UNICODE_DefaultConversionTable_ISO8859_15,
      UTL_UNICODE_DefaultConversionTable_CP1251,    UTL_UNICODE_DefaultConversionTable_CP1252,
      UTL_UNICODE_DefaultConversionTable_CP0437,    UTL_UNICODE_DefaultConversionTable_CP0852,
      UTL_UNICODE_DefaultConversionTable_CP0860,
  };
  for (const uint16_t* table : tables) {
    for (unsigned code = 0x80; code <= 0xFF; ++code) {
      uint16_t character = 0;
      ASSERT_EQ(UTL_UNICODE_ConvertEightbitCharacterToUCS2Character(&character, static_cast<char>(code), table), 1);
      char back = 0;
      EXPECT_EQ(UTL_UNICODE_ConvertUCS2CharacterToEightbitCharacter(&back, character, table), 1);
      EXPECT_EQ(static_cast<uint8_t>(back), code);
    }
  }
}

}  // namespace
