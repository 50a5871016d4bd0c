// The line layout: label and value lines by characters, by dots and by pixels, free
// text, and the fixed lines, byte for byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace BusinessTest {
namespace {

using BalanceBusiness::GetPrintFontInfo;
using BalanceBusiness::PUB_PrinterFormatter_C;
using Lines = std::vector<std::string>;

// This is three UTF-8 bytes but one printed character, 24 or 36 dots wide depending on the printer
// type, against 18 for a narrow one. Byte length, character count and dot width therefore all
// differ, and expectations built with it must be worked out in dots.
const std::string kWide = "\xE4\xB8\xAD";       // U+4E2D, one wide character
const std::string kIdeoSpace = "\xE3\x80\x80";  // U+3000
std::string Spaces(size_t n) { return std::string(n, ' '); }

class PrinterLayout : public PrintoutFixture {};

// One layout case. The printer type and language are set before the call; expected holds just the
// lines the call should append, not what the vector held already.
struct AlignedRow {
  const char* name;
  uint32_t printer;
  int32_t language;
  std::string left;
  std::string right;
  unsigned short indent;
  unsigned short margin;
  Lines expected;
};

// In the character layout a pair shares a line only if at least one space is left between the
// parts: 11 + 12 = 23 characters join, 12 + 12 = 24 split and the value moves to the right edge of
// a second line. Indent and margin count towards the 24, as in 2 + 4 + 15 + 2 + 1. A right part
// too long for one line is wrapped from the left edge, without padding.
TEST_F(PrinterLayout, AlignedTextLaysOutLinesByteForByte) {
  const std::string twelveA(12, 'A');
  const std::string twelveB(12, 'B');
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
  // Gaps are worked out in dots from a 432-dot line. Two wide characters and six narrow ones on
  // printer type 2 take 72 + 108 dots, and the remaining 252 make 14 spaces. A gap of 168 dots
  // could also be 8 narrow and 1 ideographic space, so that row pins the choice of wide spaces
  // alone. Literals such as "A\xFF" "B" are split because a hex escape would otherwise swallow the
  // following B as another digit.
  const std::vector<AlignedRow> rows = {
      {"label and value", 0, 0, "Type", "ABC", 0, 0, {"Type" + Spaces(17) + "ABC"}},
      {"same on every printer", 2, 0, "Type", "ABC", 0, 0, {"Type" + Spaces(17) + "ABC"}},
      {"twelve and twelve", 0, 0, twelveA, twelveB, 0, 0, {twelveA, Spaces(12) + twelveB}},
      {"thirty on the left", 0, 0, thirty, "", 0, 0, {thirty.substr(0, 24), thirty.substr(24)}},
      {"heading padded", 0, 0, "Weighing profile", "", 0, 0, {"Weighing profile" + Spaces(8)}},
      {"value alone right-aligned", 0, 0, "", "12:00", 0, 0, {Spaces(19) + "12:00"}},
      {"indent and margin", 0, 0, "Name", "SE", 2, 1, {"  Name" + Spaces(15) + "SE "}},
      {"indent 24 fills the line", 0, 0, "", "", 24, 0, {Spaces(24)}},
      {"23 characters in all",
       0,
       0,
       std::string(11, 'L'),
       std::string(12, 'R'),
       0,
       0,
       {std::string(11, 'L') + " " + std::string(12, 'R')}},
      {"24 characters in all",
       0,
       0,
       std::string(12, 'L'),
       std::string(12, 'R'),
       0,
       0,
       {std::string(12, 'L'), Spaces(12) + std::string(12, 'R')}},
      {"right part over 24", 0, 0, "X", std::string(26, 'R'), 0, 0, {"X", std::string(24, 'R'), "RR"}},
      {"wide printer, Chinese", 2, 16, kWide + kWide, "ABCDEF", 0, 0, {kWide + kWide + Spaces(14) + "ABCDEF"}},
      // 2 wide (48 dots) and 19 narrow (342): a gap of 42 dots is two spaces, 6 dots short.
      {"42-dot gap",
       0,
       0,
       kWide + kWide,
       std::string(19, 'n'),
       0,
       0,
       {kWide + kWide + Spaces(2) + std::string(19, 'n')}},
      // 1 wide (36 dots) and 21 narrow (378) on RX-20: 18 dots, one space.
      {"wide 36 dots", 2, 0, kWide, std::string(21, 'n'), 0, 0, {kWide + " " + std::string(21, 'n')}},
      // 2 wide (48) and 18 narrow (324): a gap of 60 dots = 1 ideographic and 2 narrow.
      {"ideographic filler",
       0,
       0,
       kWide + kWide,
       std::string(18, 'n'),
       0,
       0,
       {kWide + kWide + Spaces(2) + kIdeoSpace + std::string(18, 'n')}},
      // 2 wide (48) and 12 narrow (216): a gap of 168 dots, 7 wide widths.
      {"gap of wide spaces",
       0,
       0,
       kWide + kWide,
       std::string(12, 'n'),
       0,
       0,
       {kWide + kWide + Repeat(kIdeoSpace, 7) + std::string(12, 'n')}},
      // 20 wide characters (480 dots) pass the character test: wrapped by dots, no blank line.
      {"wider than the paper", 0, 0, Repeat(kWide, 20), "", 0, 0, {Repeat(kWide, 18), Repeat(kWide, 2)}},
      {"wider than the paper, right", 0, 0, "A", Repeat(kWide, 20), 0, 0, {"A", Repeat(kWide, 18), Repeat(kWide, 2)}},
      {"pair wider than the paper",
       0,
       0,
       Repeat(kWide, 10),
       Repeat(kWide, 10),
       0,
       0,
       {Repeat(kWide, 10), Repeat(kIdeoSpace, 8) + Repeat(kWide, 10)}},
      {"bad bytes print as ?",
       0,
       0,
       "A\xFF"
       "B",
       "\xC3",
       0,
       0,
       {"A?B" + Spaces(20) + "?"}},
      {"beyond U+FFFF prints as ?", 0, 0, "x\xF0\x9F\x98\x80y", "", 0, 0, {"x?y" + Spaces(21)}},
  };
  for (const AlignedRow& row : rows) {
    SCOPED_TRACE(row.name);
    SetPrinter(row.printer);
    SetLanguage(row.language);
    // The line already present shows that the formatter appends: a call that cleared or rewrote
    // the caller's vector would fail every row.
    Lines lines{"before"};
    PUB_PrinterFormatter_C::FormatAlignedText(lines, row.left, row.right, row.indent, row.margin);
    Lines expected{"before"};
    expected.insert(expected.end(), row.expected.begin(), row.expected.end());
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(PrinterLayout, OutOfRangeIndentOrMarginAndEmptyPartsAppendNothing) {
  struct Row {
    unsigned short indent;
    unsigned short margin;
    const char* left;
    const char* warning;
  };
  // 25 is the first value refused, since an indent of 24 still yields a full line of spaces in the
  // test above. An empty pair is refused only without an indent to print.
  const Row rows[] = {
      {25, 0, "Type", "left adjusted size is out of range."},
      {0, 25, "Type", "right adjusted size is out of range."},
      {0, 0, "", "should not publish empty line using function FormatAlignedText."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.warning);
    Lines lines;
    const std::string log =
        Captured([&] { PUB_PrinterFormatter_C::FormatAlignedText(lines, row.left, "", row.indent, row.margin); });
    EXPECT_TRUE(lines.empty());
    size_t count = 0;
    // The search resumes one character after each hit, so every occurrence is counted. Exactly one
    // is required, which catches a warning logged twice as well as one that is missing.
    for (size_t at = log.find(row.warning); at != std::string::npos; at = log.find(row.warning, at + 1)) ++count;
    EXPECT_EQ(count, 1u) << log;
  }
  // The same warning for an empty pair in the pixel layout.
  SetPrinter(1);
  // Language 17 together with printer type 1 selects the pixel layout, so the empty pair is tried
  // on that path too.
  SetLanguage(17);
  Lines lines;
  const std::string log = Captured([&] { PUB_PrinterFormatter_C::FormatAlignedText(lines, "", "", 0, 0); });
  EXPECT_TRUE(lines.empty());
  EXPECT_NE(log.find("should not publish empty line using function FormatAlignedText."), std::string::npos);
}

TEST_F(PrinterLayout, FixedLinesAndHelpers) {
  EXPECT_EQ(PUB_PrinterFormatter_C::FormatEmptyLine(), Spaces(24));
  EXPECT_EQ(PUB_PrinterFormatter_C::FormatDashLine(), std::string(24, '-'));
  EXPECT_EQ(PUB_PrinterFormatter_C::UTF8FormatALineWithGivenCharacter('='), std::string(24, '='));
  // The literal is in two pieces because C is a hex digit and would otherwise be read as part of
  // the escape. The token is two bytes, 0x1D and then the letter C.
  EXPECT_EQ(PUB_PrinterFormatter_C::GetDegreeToken(), std::string("\x1D"
                                                                  "C"));
  // The result is the width less both lengths, 24 - 4 - 3 = 17, and it is empty once the two
  // lengths fill the width.
  EXPECT_EQ(PUB_PrinterFormatter_C::addSpace(24, 4, 3), Spaces(17));
  EXPECT_EQ(PUB_PrinterFormatter_C::addSpace(24, 20, 4), "");
  // Added in 32 bits, 0xFFFFFFFF + 2 would wrap to 1 and give 23 spaces instead of none.
  EXPECT_EQ(PUB_PrinterFormatter_C::addSpace(24, 0xFFFFFFFFu, 2), "");  // no wrap-around
  SetPrinter(1);
  EXPECT_EQ(PUB_PrinterFormatter_C::FormatEmptyLine(), Spaces(24));
}

TEST_F(PrinterLayout, FontGeometryFollowsThePrinterType) {
  // Indexed by printer type. Line and narrow widths are the same for all five, so 24 narrow
  // characters fit everywhere, while a line takes 18 wide characters at 24 dots but only 12 at 36.
  const int32_t wide[] = {24, 36, 36, 24, 24};
  for (uint32_t type = 0; type < 5; ++type) {
    SetPrinter(type);
    const auto font = GetPrintFontInfo();
    EXPECT_EQ(font.lineDots, 432);
    EXPECT_EQ(font.charDots, 18);
    EXPECT_EQ(font.wideCharDots, wide[type]) << type;
  }
}

TEST_F(PrinterLayout, WideCharactersAndDotWidths) {
  // The pairs 0x2E7F/0x2E80 and 0xFE4F/0xFE50 pin both edges of the wide range. Above it the
  // full-width brackets, comma and colon count as wide, but the full-width hyphen (0xFF0D) and
  // letter A (0xFF21) do not.
  const std::pair<uint16_t, bool> rows[] = {
      {u'A', false},  {0x00B5, false}, {0x00B0, false}, {0x00B1, false}, {0x2E7F, false},
      {0x2E80, true}, {0x4E2D, true},  {0xFE4F, true},  {0xFE50, false}, {0xFF08, true},
      {0xFF09, true}, {0xFF0C, true},  {0xFF1A, true},  {0xFF0D, false}, {0xFF21, false},
  };
  for (const auto& [c, wide] : rows) EXPECT_EQ(PUB_PrinterFormatter_C::isAsianChar(c), wide) << std::hex << c;

  EXPECT_EQ(PUB_PrinterFormatter_C::CalcDotsWidth(nullptr), 0);
  // Thirty narrow characters would come to 540 dots, but the measured width stops at 432, one full
  // line. A caller cannot use this result to learn how far a text overruns.
  std::u16string text(30, u'a');
  EXPECT_EQ(PUB_PrinterFormatter_C::CalcDotsWidth(reinterpret_cast<const uint16_t*>(text.c_str())), 24 * 18);
  const std::u16string mixed = u"\u4E2Da";
  EXPECT_EQ(PUB_PrinterFormatter_C::CalcDotsWidth(reinterpret_cast<const uint16_t*>(mixed.c_str())), 24 + 18);

  // The steps build on one another: the copy gives "ab", one character appended gives "aba", and
  // three dashes give "aba---". The calls with a count of 0 must leave the buffer unchanged. The
  // 16 units leave room for the six characters and the terminator.
  uint16_t buffer[16] = {};
  const uint16_t ab[] = {u'a', u'b', 0};
  PUB_PrinterFormatter_C::UTL_UCS2strcpy(buffer, ab);
  PUB_PrinterFormatter_C::UTL_UCS2strcat(buffer, ab, 1);
  PUB_PrinterFormatter_C::UTL_UCS2strcat(buffer, ab, 0);
  PUB_PrinterFormatter_C::UTL_UCS2AppendChar(buffer, u'-', 3);
  PUB_PrinterFormatter_C::UTL_UCS2AppendChar(buffer, u'+', 0);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(buffer)), u"aba---");
}

TEST_F(PrinterLayout, FreeTextWrapsByDots) {
  struct Row {
    const char* name;
    uint32_t printer;
    std::string text;
    Lines expected;
  };
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
  const std::string eightHundred = Repeat(alphabet, 30) + alphabet.substr(0, 20);
  Lines eightHundredLines;
  // 800 characters make 33 full lines of 24 and a last one of 8, which stays unpadded like all
  // free text.
  for (size_t at = 0; at < eightHundred.size(); at += 24) eightHundredLines.push_back(eightHundred.substr(at, 24));
  // Free text may overrun 432 dots by part of its last character, yet 24 wide-dot widths are not
  // assumed: at 36 dots, 12 wide characters fill a line exactly and the 13th wraps. A cut-off
  // three-byte sequence and a stray continuation byte each print as one question mark. The NUL row
  // passes its length of 5 explicitly, since the string constructor would otherwise stop at the
  // NUL itself.
  const std::vector<Row> rows = {
      {"empty", 0, "", {}},
      {"short", 0, "abc", {"abc"}},
      {"exactly 24", 0, alphabet.substr(0, 24), {alphabet.substr(0, 24)}},
      {"26", 0, alphabet, {alphabet.substr(0, 24), "yz"}},
      // 23 narrow (414 dots) and a wide one stay on one line (438 or 450 dots).
      {"23 narrow and one wide", 0, std::string(23, 'n') + kWide, {std::string(23, 'n') + kWide}},
      {"23 narrow and one wide on RX-20", 2, std::string(23, 'n') + kWide + "z", {std::string(23, 'n') + kWide, "z"}},
      {"wide on RX-10", 1, Repeat(kWide, 13), {Repeat(kWide, 12), kWide}},
      {"800 characters wrap whole", 0, eightHundred, eightHundredLines},
      {"broken UTF-8 keeps the rest",
       0,
       "ab\xE4\xB8"
       "cd\x80"
       "e",
       {"ab?cd?e"}},
      {"text ends at NUL", 0, std::string("ab\0cd", 5), {"ab"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetPrinter(row.printer);
    Lines lines;
    PUB_PrinterFormatter_C::UTF8FormatFreeText(lines, row.text);
    EXPECT_EQ(lines, row.expected);
    // FormatFreeText must give the same lines as UTF8FormatFreeText for every row, so a change to
    // one has to hold for the other.
    Lines viaFormat;
    PUB_PrinterFormatter_C::FormatFreeText(viaFormat, row.text);
    EXPECT_EQ(viaFormat, row.expected);
  }
}

TEST_F(PrinterLayout, PixelLayoutOnRx10InEastAsianLanguages) {
  SetPrinter(1);
  SetLanguage(16);
  struct Row {
    const char* name;
    std::string left;
    std::string right;
    Lines expected;
  };
  // The rows count 6 pixels for a letter, 5 for "!", 12 for the wide character and 3 for a space,
  // on a line of 144. Text of up to 143 pixels stays on one line, and the rest is filled with
  // whole spaces, any remainder being dropped. Unlike the character layout, a pair may join with
  // no space at all between its parts.
  const std::vector<Row> rows = {
      // 18 pixels: (144 - 18) / 3 = 42 spaces.
      {"left alone", "ABC", "", {"ABC" + Spaces(42)}},
      {"right alone", "", "ABC", {Spaces(42) + "ABC"}},
      // 143 pixels: 1 pixel left, no space.
      {"left of 143 pixels", std::string(23, 'a') + "!", "", {std::string(23, 'a') + "!"}},
      // 137 pixels: 7 left, two spaces.
      {"left of 137 pixels", std::string(22, 'a') + "!", "", {std::string(22, 'a') + "!  "}},
      // 24 pixels joined: 40 spaces between.
      {"pair", "AB", kWide, {"AB" + Spaces(40) + kWide}},
      // 25 narrow: 150 pixels, wrapped as free text by dots.
      {"left over the line", std::string(25, 'a'), "", {std::string(24, 'a'), "a"}},
      // 72 + 72 = 144 pixels: over 143, left and right on lines of their own.
      {"pair of 144 pixels",
       std::string(12, 'L'),
       std::string(12, 'R'),
       {std::string(12, 'L'), Spaces(24) + std::string(12, 'R')}},
      // 72 + 71 = 143: joined, one pixel left.
      {"pair of 143 pixels",
       std::string(12, 'L'),
       std::string(11, 'R') + "!",
       {std::string(12, 'L') + std::string(11, 'R') + "!"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Lines lines;
    PUB_PrinterFormatter_C::FormatAlignedText(lines, row.left, row.right, 0, 0);
    EXPECT_EQ(lines, row.expected);
  }
  // Only Chinese, Japanese (Nihongo) and Korean use the pixel layout on the RX-10.
  const std::pair<int32_t, bool> languages[] = {{16, true}, {17, true}, {18, true}, {6, false}, {0, false}};
  // The padding reveals which layout ran: "ABC" leaves 126 pixels, or 42 spaces, in the pixel
  // layout, but 21 characters in the other.
  for (const auto& [language, pixels] : languages) {
    SetLanguage(language);
    Lines lines;
    PUB_PrinterFormatter_C::FormatAlignedText(lines, "ABC", "", 0, 0);
    EXPECT_EQ(lines, Lines{pixels ? "ABC" + Spaces(42) : "ABC" + Spaces(21)}) << language;
  }
}

TEST_F(PrinterLayout, LanguageComesFromTheUserWhenUserManagementIsOn) {
  // The arguments are the device language, whether user management is on, and the user's language.
  // The first two calls set the two languages against each other, so reading the wrong one flips
  // the result.
  SetLanguage(0, true, 17);
  EXPECT_TRUE(PUB_PrinterFormatter_C::isCJKLanguage());
  SetLanguage(16, true, 0);
  EXPECT_FALSE(PUB_PrinterFormatter_C::isCJKLanguage());
  SetLanguage(18);
  EXPECT_TRUE(PUB_PrinterFormatter_C::isCJKLanguage());
  // In service mode the answer is false although language 18 is still set, so the mode takes
  // precedence over the language.
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_SERVICE);
  EXPECT_FALSE(PUB_PrinterFormatter_C::isCJKLanguage());
  // The state manager is a shared instance, so the mode is put back for whatever runs next. The
  // expectation above is non-fatal, so this line is reached even when it fails.
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
}

TEST_F(PrinterLayout, RealFontMeasuresALongerTextWider) {
  BalanceBusiness::PUB_QtTextMeasure_C font;
  // Only relations between widths are checked, not pixel counts, so the test does not depend on
  // the exact metrics of the font.
  const int shortWidth = font.PixelWidth("ABC");
  const int longWidth = font.PixelWidth("ABCDEFGHIJ");
  EXPECT_GT(shortWidth, 0);
  EXPECT_GT(longWidth, shortWidth);
  // With no measure set, the formatter must fall back to the real font: its result has to equal
  // the width measured directly above.
  PUB_PrinterFormatter_C::SetTextMeasure(nullptr);
  const std::string log =
      Captured([&] { EXPECT_EQ(PUB_PrinterFormatter_C::GetStringLengthByPixel("ABC"), shortWidth); });
  EXPECT_NE(log.find("send to print rec["), std::string::npos);
}

}  // namespace
}  // namespace BusinessTest
