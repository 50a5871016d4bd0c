// The character conversion of the printer sender, byte by byte for each printer model.

#include <gtest/gtest.h>

#include <string>

#include "balance/publish/PUB_PrinterSend.h"

namespace {
using BalanceBusiness::PUB_PrinterSend_C;
using PlatformCore::DEV_PrinterType_E;

struct Case {
  uint32_t type;
  std::string line;
  std::string expected;
};

class PrinterConversion : public testing::TestWithParam<Case> {};

TEST_P(PrinterConversion, GivesTheBytesTheModelPrints) {
  const Case& c = GetParam();
  std::string out = "stale";
  PUB_PrinterSend_C::specialCharacterConv(static_cast<DEV_PrinterType_E>(c.type), c.line, out);
  EXPECT_EQ(out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Models, PrinterConversion,
    testing::Values(
        // RX-10: its special characters, all beyond Latin-1 and broken UTF-8 become "*".
        Case{1, "Tol \u00B10.5 g", "Tol *0.5 g"}, Case{1, "m\u00B2", "m*"}, Case{1, "H\u2082O", "H*O"},
        Case{1, "\u2030 \u2122 \u0104 \u0142", "* * * *"}, Case{1, "caf\u00E9", "caf\u00E9"},
        Case{1, "\u2074\u2079\u2080\u2089\u2090\u2093", "******"}, Case{1, "\u221E \u1E9E \u00B9\u00B3", "* * **"},
        Case{1, "\u041F\u0440\u0438 \u2264 \u65E5", "*** * *"},
        Case{1,
             "a\xFF"
             "b\xC3",
             "a*b*"},
        Case{1, "\xE2\x82", "**"}, Case{1, "\xC0\xAF\xED\xA0\x80", "*****"}, Case{1, "\u00FF\u00A0", "\u00FF\u00A0"},
        Case{1, "", ""},
        // RX-20: as it came.
        Case{2, "Tol \u00B10.5 g \u20AC \u2091", "Tol \u00B10.5 g \u20AC \u2091"},
        Case{2,
             "a\xFF"
             "b",
             "a\xFF"
             "b"},
        // RX-30/31: its own codes for the euro sign and three subscripts.
        Case{3, "\u20AC 12", "\xE2\x82\x9C 12"}, Case{3, "\u2091\u2092\u2093", "\u2090\u2091\u2092"},
        Case{3, "\u2090 \u00B1 \u2122", "\u2090 \u00B1 \u2122"},
        // No model known: as it came.
        Case{0, "\u20AC \u00B1", "\u20AC \u00B1"},
        // Control characters never reach a printer as text (an ESC would be a command).
        Case{1, "ID\x1Bg00\r\n\x7F", "IDg00"},
        Case{2,
             "a\x1B"
             "b\tc",
             "abc"},
        Case{3, "\x1B\x40x", "@x"}, Case{0, std::string("a\0b", 3), "ab"}));

TEST(PrinterConversionOutput, TypeOneGivesOnlyLatinOneCharacters) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  all += "\u0100\u20AC\U0001F600";
  std::string out;
  PUB_PrinterSend_C::specialCharacterConv(PlatformCore::DEV_PRINTER_TYPE_RX10, all, out);
  // Every byte is ASCII or the lead C2/C3 of a two-byte Latin-1 character.
  for (size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<uint8_t>(out[i]);
    if (b < 0x80) {
      EXPECT_GE(b, 0x20);
      EXPECT_NE(b, 0x7F);
      continue;
    }
    ASSERT_TRUE(b == 0xC2 || b == 0xC3) << i;
    ASSERT_LT(i + 1, out.size());
    EXPECT_EQ(static_cast<uint8_t>(out[i + 1]) & 0xC0, 0x80);
    ++i;
  }
}

}  // namespace
