// The drawing primitives as call logs: millimetres from the origin in points, every
// operation in its own graphics-state bracket, the ring chart's angles, truncation and
// alignment on libharu's measured widths; the colours, the text area and the UTF-8
// helpers the texts pass through.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PdfFixture.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Utf8.h"

namespace PdfTest {
namespace {
using namespace BalanceBusiness;

// Runs the drawing helpers on a fresh document and compares what reached the call log with the
// expected libharu operations, down to colours, line widths and coordinates. The fixture builds
// the document and empties the log, a test draws through utils(), and the log is read back as text
// lines or as single calls with their arguments. Tests that draw several things in a loop clear
// the log in between, because it would keep growing otherwise. The tests that don't use the
// fixture need no document: they check colours, text areas and the UTF-8 functions on plain
// values.
constexpr const char* kBold = "NotoSans-Bold,Bold";
// Both names are compared letter for letter with what SetFontAndSize logs, so the part after the
// comma in the bold name belongs to the expected text.
constexpr const char* kRegular = "NotoSans-Regular";

class FmtPdfUtils : public PdfFixture {
 protected:
  void SetUp() override {
    // The base comes first: newDocument() and the log belong to what it prepares.
    PdfFixture::SetUp();
    m_document = newDocument();
    m_document->initHeaderAndFooter({});
    ASSERT_FALSE(m_document->hasFailed());
    // Drops whatever the setup logged, so that a test can compare the whole log with its own
    // calls.
    m_log.clear();
  }
  FMT_PDFUtils_C& utils() { return m_document->utils(); }
  // Reduces the log to "start end" pairs in degrees. The arguments of an Arc are centre x, centre
  // y, radius, start angle and end angle, hence the indices 3 and 4.
  std::vector<std::string> arcs() const {
    std::vector<std::string> found;
    for (const auto& call : m_log.calls())
      if (call.operation == "Arc") found.push_back(Num(call.args[3]) + " " + Num(call.args[4]));
    return found;
  }
  // Made anew for each test. As a member of the derived class it is destroyed before anything
  // PdfFixture holds.
  std::unique_ptr<TestDocument> m_document;
};

TEST_F(FmtPdfUtils, ThePointZeroLandsOnTheOriginInPoints) {
  utils().drawText(FMT_PDFTextArea_C({0.0f, 0.0f}, "x"), m_document->regular(), 8.0f, PDFColor_Black);
  const auto texts = m_log.texts(1);
  ASSERT_EQ(texts.size(), 1u);
  ASSERT_EQ(texts[0].args.size(), 2u);
  // The origin lies 20 mm from the left and 21.5 mm from the bottom. The digits pin the conversion
  // factor itself: 20 * 72 / 25.4 is 56.692913, which is farther off than the four units in the
  // last place that EXPECT_FLOAT_EQ allows, so a "more exact" factor would fail here.
  EXPECT_FLOAT_EQ(texts[0].args[0], 56.692955f);
  EXPECT_FLOAT_EQ(texts[0].args[1], 60.944923f);
}

TEST_F(FmtPdfUtils, EachOperationMakesItsCallsInsideOneGraphicsStateBracket) {
  struct Row {
    const char* name;
    // Takes the document as well because the text rows need its fonts; the other rows ignore it.
    std::function<void(FMT_PDFUtils_C&, TestDocument&)> draw;
    std::vector<std::string> calls;
  };
  // Positions are shifted by the origin before scaling, sizes are only scaled. The rectangle shows
  // both: its corner 0, 0 becomes 56.693 60.945, while its width of 12 mm becomes 34.016 points
  // and its height of 254 mm exactly 720.
  const std::vector<Row> rows = {
      {"rectangle",
       [](FMT_PDFUtils_C& u, TestDocument&) { u.drawSolidRect(0, 0, 12, 254, PDFColor_Blue); },
       {"GSave", "SetRGBFill 0.000 0.267 0.580", "Rectangle 56.693 60.945 34.016 720.000", "Fill", "GRestore"}},
      {"line",
       [](FMT_PDFUtils_C& u, TestDocument&) {
         // x is 22 + 20 = 42 mm, or 119.055 points, and y is 11 + 21.5 = 32.5 mm, or 92.126. The
         // line width is given in millimetres too: 0.3 becomes 0.850.
         u.drawLine({22, 11}, {176, 11}, PDFColor_Black, 0.3f);
       },
       {"GSave", "SetRGBStroke 0.000 0.000 0.000", "SetLineWidth 0.850", "MoveTo 119.055 92.126",
        "LineTo 555.591 92.126", "Stroke", "GRestore"}},
      {"polyline of no point strokes nothing",
       [](FMT_PDFUtils_C& u, TestDocument&) { u.drawContinuedLines({}, PDFColor_Grey, 0.1f); },
       {"GSave", "SetRGBStroke 0.451 0.451 0.451", "SetLineWidth 0.283", "GRestore"}},
      {"polyline of one point",
       [](FMT_PDFUtils_C& u, TestDocument&) {
         // One point gives a MoveTo and a Stroke without a LineTo. With no point at all, as in the
         // row above, even the Stroke is left out, but the bracket with colour and width is still
         // written.
         u.drawContinuedLines({{1, 2}}, PDFColor_Black, 0.1f);
       },
       {"GSave", "SetRGBStroke 0.000 0.000 0.000", "SetLineWidth 0.283", "MoveTo 59.528 66.614", "Stroke", "GRestore"}},
      {"open polyline",
       [](FMT_PDFUtils_C& u, TestDocument&) {
         // The path stays open: after the third point comes the Stroke, with no LineTo back to the
         // start.
         u.drawContinuedLines({{0, 0}, {10, 0}, {10, 5}}, PDFColor_Black, 0.5f);
       },
       {"GSave", "SetRGBStroke 0.000 0.000 0.000", "SetLineWidth 1.417", "MoveTo 56.693 60.945", "LineTo 85.039 60.945",
        "LineTo 85.039 75.118", "Stroke", "GRestore"}},
      {"polygon of two points draws nothing",
       [](FMT_PDFUtils_C& u, TestDocument&) {
         // Fewer than three points enclose no area. Unlike the empty polyline, this leaves the log
         // completely empty, without even the GSave and GRestore pair.
         u.drawSolidPolygon({{0, 0}, {1, 2}}, PDFColor_Red);
       },
       {}},
      {"polygon",
       [](FMT_PDFUtils_C& u, TestDocument&) {
         // Three points are the smallest polygon drawn. No line leads back to the first point,
         // because filling a path in PDF closes it implicitly.
         u.drawSolidPolygon({{0, 0}, {10, 0}, {10, 5}}, PDFColor_Red);
       },
       {"GSave", "SetRGBFill 0.902 0.133 0.227", "MoveTo 56.693 60.945", "LineTo 85.039 60.945", "LineTo 85.039 75.118",
        "Fill", "GRestore"}},
      {"sector: a stroke as wide as the ring, on its middle circle",
       [](FMT_PDFUtils_C& u, TestDocument&) {
         // The ring runs from radius 6 to 10 mm. The stroke is therefore 10 - 6 = 4 mm wide,
         // 11.339 points, and its arc has the radius (10 + 6) / 2 = 8 mm, 22.677 points. The two
         // angles are passed on unchanged.
         u.drawSolidSector({50, 50}, 10, 6, 30, 120, PDFColor_Green);
       },
       {"GSave", "SetRGBStroke 0.149 0.600 0.059", "SetLineWidth 11.339", "Arc 198.425 202.677 22.677 30.000 120.000",
        "Stroke", "GRestore"}},
      {"text",
       [](FMT_PDFUtils_C& u, TestDocument& d) {
         // The font size is already in points and isn't converted, while the position is: 13 +
         // 21.5 = 34.5 mm gives 97.795.
         u.drawText(FMT_PDFTextArea_C({22, 13}, "Signature"), d.bold(), 10, PDFColor_Black);
       },
       {"GSave", "SetRGBFill 0.000 0.000 0.000", std::string("SetFontAndSize ") + kBold + " 10.000", "BeginText",
        "TextOut 119.055 97.795 \"Signature\"", "EndText", "GRestore"}},
      {"texts in one text object",
       [](FMT_PDFUtils_C& u, TestDocument& d) {
         // Colour and font are set once for both texts. Each TextOut carries its own page
         // position, so the second text doesn't depend on where the first one ended.
         u.drawTexts({FMT_PDFTextArea_C({22, 13}, "a"), FMT_PDFTextArea_C({1, 2}, "b")}, d.regular(), 9, PDFColor_Grey);
       },
       {"GSave", "SetRGBFill 0.451 0.451 0.451", std::string("SetFontAndSize ") + kRegular + " 9.000", "BeginText",
        "TextOut 119.055 97.795 \"a\"", "TextOut 59.528 66.614 \"b\"", "EndText", "GRestore"}},
      {"vertical text: turned a quarter counter-clockwise",
       [](FMT_PDFUtils_C& u, TestDocument& d) {
         // The position travels in the last two numbers of the matrix, 27.5 mm and 121.5 mm in
         // points, which is why ShowText follows here and not TextOut.
         u.drawVerticalText(FMT_PDFTextArea_C({7.5f, 100}, "ABC"), d.bold(), 12, PDFColor_White);
       },
       {"GSave", "SetRGBFill 1.000 1.000 1.000", std::string("SetFontAndSize ") + kBold + " 12.000", "BeginText",
        "SetTextMatrix 0.000 1.000 -1.000 0.000 77.953 344.410", "ShowText \"ABC\"", "EndText", "GRestore"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The comparison below covers the whole log, so calls left from the row before would make it
    // fail.
    m_log.clear();
    row.draw(utils(), *m_document);
    EXPECT_EQ(m_log.lines(), row.calls);
  }
  EXPECT_FALSE(m_document->hasFailed());
}

TEST_F(FmtPdfUtils, TheVerticalTextMatrixIsTheQuarterTurnOfTheLayout) {
  utils().drawVerticalText(FMT_PDFTextArea_C({0, 0}, "A"), m_document->bold(), 12, PDFColor_White);
  for (const auto& call : m_log.calls()) {
    if (call.operation != "SetTextMatrix") continue;
    ASSERT_EQ(call.args.size(), 6u);
    // The first and fourth numbers are the cosine of the angle, which falls about 3.14e-07 radians
    // short of an exact quarter turn. The table above prints them as 0.000 and can't tell them
    // from zero; this comparison can, so a change of the angle constant shows up here.
    EXPECT_FLOAT_EQ(call.args[0], 3.1391647e-07f);
    EXPECT_FLOAT_EQ(call.args[3], 3.1391647e-07f);
    return;
  }
  // Reached when the loop found no matrix, so the test can't pass without having compared
  // anything.
  FAIL() << "no text matrix";
}

TEST_F(FmtPdfUtils, RingSlicesSweepTheirShareAndStopAtTheFullTurn) {
  struct Row {
    const char* name;
    std::vector<double> percentages;
    std::vector<std::string> arcs;  // start and end angle of each slice
  };
  // A slice sweeps 3.6 degrees per percent and begins at the running sum of those before it. 60 %
  // is 216 degrees; a second 60 % would end at 432 and is stopped at 360, which leaves 360 - 216 =
  // 144. A single slice of 100 % is held at 359.999 instead.
  const std::vector<Row> rows = {
      {"a whole ring stops just short of a closed circle", {100}, {"0.000 359.999"}},
      {"the second of 60 % and 60 % ends at 360, a sweep of 144", {60, 60}, {"0.000 216.000", "216.000 360.000"}},
      {"a slice after the full turn has no width",
       {60, 60, 10},
       {"0.000 216.000", "216.000 360.000", "360.000 360.000"}},
      {"quarters", {25, 25, 50}, {"0.000 90.000", "90.000 180.000", "180.000 360.000"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m_log.clear();
    // One colour per slice, since a ring with too few colours isn't drawn at all.
    const std::vector<PDFColor_C> colours(row.percentages.size(), PDFColor_Green);
    utils().drawSolidRing(row.percentages, colours, {100, 100}, 20, 10, PDFColor_White);
    EXPECT_EQ(arcs(), row.arcs);
    const auto lines = m_log.lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "GSave");
    // The hole in the centre colour, last.
    EXPECT_EQ(lines[lines.size() - 4], "SetRGBFill 1.000 1.000 1.000");
    // The hole has the inner radius of 10 mm, 28.346 points, around the centre at 120 mm and 121.5
    // mm. It has to come after the slices: they are filled right up to the centre, and the circle
    // covers their inner part.
    EXPECT_EQ(lines[lines.size() - 3], "Circle 340.158 344.410 28.346");
    EXPECT_EQ(lines.back(), "GRestore");
  }
  // No libharu error: a full turn would have been one.
  EXPECT_FALSE(m_document->hasFailed());
}

TEST_F(FmtPdfUtils, EachRingSliceStartsAtTheEdgeWhereThePreviousEnded) {
  utils().drawSolidRing({30, 70}, {PDFColor_Red, PDFColor_Green}, {100, 100}, 20, 10, PDFColor_White);
  const auto lines = m_log.lines();
  // A slice is a closed wedge: from the centre out to the edge, along the arc and back to the
  // centre. The edge is reached at the top because angle 0 points up: 344.410 + 56.693 = 401.103.
  const std::vector<std::string> first = {"GSave",
                                          "SetRGBFill 0.902 0.133 0.227",
                                          "MoveTo 340.158 344.410",
                                          "LineTo 340.158 401.103",  // the top of the circle
                                          "Arc 340.158 344.410 56.693 0.000 108.000",
                                          "LineTo 340.158 344.410",
                                          "Fill",
                                          "SetRGBFill 0.149 0.600 0.059",
                                          "MoveTo 340.158 344.410"};
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9), first);
  // The second slice's first line goes to where the 108 degree arc ended, clockwise
  // from the top: right of and below the centre.
  const auto& edge = m_log.calls()[9];
  ASSERT_EQ(edge.operation, "LineTo");
  // Sine goes with x and cosine with y because the angle counts from the top. For 108 degrees that
  // is about 340.158 + 53.918 = 394.076 and 344.410 - 17.519 = 326.891.
  const double radians = 108.0 * 3.14159265358979 / 180.0;
  EXPECT_NEAR(edge.args[0], 340.158 + 56.693 * std::sin(radians), 0.01);
  EXPECT_NEAR(edge.args[1], 344.410 + 56.693 * std::cos(radians), 0.01);
  EXPECT_EQ(lines[10], "Arc 340.158 344.410 56.693 108.000 360.000");
}

TEST_F(FmtPdfUtils, ARingWithFewerColoursThanSlicesDrawsNothingNotEvenTheHole) {
  utils().drawSolidRing({20, 30, 50}, {PDFColor_Red, PDFColor_Green}, {100, 100}, 20, 10, PDFColor_White);
  // An empty log also rules out a lone GSave: the number of colours is checked before the first
  // call.
  EXPECT_TRUE(m_log.calls().empty());
}

TEST_F(FmtPdfUtils, TruncationCutsWholeCharactersAndEndsInAnEllipsisWithinTheMaximum) {
  struct Row {
    const char* name;
    std::string text;
    float maximum;
    bool shortened;
    std::string result;  // empty: only the properties are checked
  };
  // Maxima are in millimetres. In the last row the three dots alone are wider than 1 mm; the
  // result is then the bare ellipsis, although it exceeds the maximum.
  const std::vector<Row> rows = {
      {"fits", "Weighing", 100, false, "Weighing"},
      {"an empty text fits", "", 10, false, ""},
      {"too long", "Reference average weight of the sample", 20, true, ""},
      {"two-byte characters", "Größenänderungsmaßstäbe für Übergänge", 15, true, ""},
      {"East Asian characters", "重量測定結果重量測定結果重量測定結果", 10, true, ""},
      {"below the ellipsis itself", "Reference average weight", 1, true, "..."},
  };
  HPDF_Font font = m_document->regular();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string text = row.text;
    EXPECT_EQ(utils().truncateText(text, row.maximum, font, 9), row.shortened);
    // Compares exactly when a result is given or the text was to stay as it is. The second half is
    // needed for the empty text, whose expected result is "" and would otherwise be taken for
    // "only the properties".
    if (!row.result.empty() || !row.shortened) {
      EXPECT_EQ(text, row.result);
    }
    if (!row.shortened) continue;
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text.substr(text.size() - 3), "...");
    const std::string kept = text.substr(0, text.size() - 3);
    EXPECT_EQ(row.text.compare(0, kept.size(), kept), 0) << "a start of the text";
    EXPECT_EQ(PDF_ValidUtf8(kept), kept) << "no character split";
    // Skipped for the bare ellipsis, which doesn't keep within its maximum.
    if (row.result.empty()) {
      EXPECT_LE(utils().getTextWidth(text.c_str(), font, 9), row.maximum);
      // One character more would not have fitted.
      const std::string longer = row.text.substr(0, kept.size() + PDF_Utf8CharLength(row.text, kept.size()));
      EXPECT_GT(utils().getTextWidth((longer + "...").c_str(), font, 9), row.maximum);
    }
  }
}

TEST_F(FmtPdfUtils, TruncationTurnsABadByteIntoAQuestionMark) {
  std::string text = "Sample \xFF identification of a batch";
  // The text is both repaired and cut, so the bad byte has become "?" in the caller's string and
  // not just in the measurement.
  EXPECT_TRUE(utils().truncateText(text, 30, m_document->regular(), 9));
  // rfind with position 0 looks at the start only, which makes this a "begins with" test.
  EXPECT_EQ(text.rfind("Sample ? ident", 0), 0u) << text;
  EXPECT_EQ(text.find('\xFF'), std::string::npos);
}

TEST_F(FmtPdfUtils, AlignmentOfAnEmptyTextReturnsItsEdgeAndOfATextItsMeasuredStart) {
  HPDF_Font bold = m_document->bold();
  // An empty text has width 0, so centre and right edge come back unchanged.
  EXPECT_FLOAT_EQ(utils().calculateTextCenterAlignmentStartPosition("", bold, 10, 88), 88.0f);
  EXPECT_FLOAT_EQ(utils().calculateTextRightAlignmentStartPosition("", bold, 10, 176), 176.0f);
  EXPECT_FLOAT_EQ(utils().getTextWidth("", bold, 10), 0.0f);
  const float width = utils().getTextWidth("Signature", bold, 10);
  // The limits are millimetres. They also catch a width left in points, since anything over 10 mm
  // would be more than 28 points.
  EXPECT_GT(width, 10.0f);
  EXPECT_LT(width, 25.0f);
  EXPECT_FLOAT_EQ(utils().calculateTextRightAlignmentStartPosition("Signature", bold, 10, 176), 176.0f - width);
  EXPECT_FLOAT_EQ(utils().calculateTextCenterAlignmentStartPosition("Signature", bold, 10, 88), 88.0f - 0.5f * width);
  EXPECT_FLOAT_EQ(utils().getTextWidth("Signature", bold, 20), 2 * width) << "width scales with the size";
  // A text is measured as it is drawn: a broken byte as its "?".
  EXPECT_FLOAT_EQ(utils().getTextWidth("Sig\xFFnature", bold, 10), utils().getTextWidth("Sig?nature", bold, 10));
  EXPECT_TRUE(m_log.calls().empty()) << "measuring draws nothing";
}

TEST(PdfColor, ComponentsAreTheBytesOver255AndThePaletteIsConstant) {
  constexpr PDFColor_C blue(0, 68, 148);
  // Checked by the compiler, which requires constructor, comparison and palette entry to be usable
  // in constant expressions.
  static_assert(blue == PDFColor_Blue);
  EXPECT_FLOAT_EQ(blue.getG(), static_cast<float>(68 / 255.0));
  EXPECT_EQ(PDFColor_C(), PDFColor_Black);
  struct Row {
    PDFColor_C colour;
    int r, g, b;
  };
  const Row rows[] = {{PDFColor_Blue, 0, 68, 148},    {PDFColor_White, 255, 255, 255}, {PDFColor_Black, 0, 0, 0},
                      {PDFColor_Grey, 115, 115, 115}, {PDFColor_Green, 38, 153, 15},   {PDFColor_Red, 230, 34, 58},
                      {PDFColor_Yellow, 255, 207, 51}};
  for (const Row& row : rows) {
    EXPECT_FLOAT_EQ(row.colour.getR(), row.r / 255.0f);
    EXPECT_FLOAT_EQ(row.colour.getG(), row.g / 255.0f);
    EXPECT_FLOAT_EQ(row.colour.getB(), row.b / 255.0f);
  }
}

TEST(PdfColor, TheFontTablesAndAColourIndexOutsideTheTableGivesBlack) {
  EXPECT_EQ(PDF_Element_I::FontColor[0], PDFColor_Black);
  EXPECT_EQ(PDF_Element_I::FontColor[1], PDFColor_Red);
  EXPECT_EQ(PDF_Element_I::FontColor[2], PDFColor_Green);
  EXPECT_EQ(PDF_Element_I::FontColor[3], PDFColor_Blue);
  EXPECT_EQ(PDF_Element_I::FontColor[4], PDFColor_Yellow);
  const float sizes[] = {8, 9, 10, 12, 22};
  const float heights[] = {3.75f, 3.75f, 4.0f, 4.25f, 4.5f};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(PDF_Element_I::FontSize[i], sizes[i]);
    EXPECT_EQ(PDF_Element_I::FontLineHeight[i], heights[i]);
    EXPECT_EQ(PDF_Element_I::fontColor(i), PDF_Element_I::FontColor[i]);
  }
  // The indices just outside the table of five, -1 and 5, and the extremes of the type.
  for (int32_t index : {-1, 5, 7, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(PDF_Element_I::fontColor(index), PDFColor_Black);
  }
}

TEST(PdfTextArea, ANullTextIsRefusedAsAStringRefusesIt) {
  EXPECT_EQ(FMT_PDFTextArea_C().getText(), "");
  EXPECT_EQ(FMT_PDFTextArea_C().getPosition().x, 0.0f);
  try {
    FMT_PDFTextArea_C area({1, 2}, nullptr);
    FAIL() << "accepted";
  } catch (const std::logic_error& error) {
    // The wording is the one libstdc++ uses for its own strings, compared in full.
    EXPECT_STREQ(error.what(), "basic_string: construction from null is not valid");
  }
  FMT_PDFTextArea_C area({1, 2}, "a");
  EXPECT_THROW(area.setText(static_cast<const char*>(nullptr)), std::logic_error);
  // The refused call has left the old text in place.
  EXPECT_EQ(area.getText(), "a");
  area.setText(std::string("b"));
  area.setPosition({3, 4});
  EXPECT_EQ(area.getText(), "b");
  EXPECT_EQ(area.getPosition().y, 4.0f);
}

TEST(PdfUtf8, EveryByteThatStartsNoWholeCharacterBecomesAQuestionMark) {
  struct Row {
    std::string in;
    std::string out;
  };
  // One "?" stands for one bad byte, so the length in bytes never changes in these rows. Some
  // literals are written in two parts because a hex escape takes in all hex digits that follow:
  // "\xFFb" would be read as a single number.
  const Row rows[] = {
      {"Net weight", "Net weight"},
      {"\xC3\xA4 \xE4\xB8\xAD \xF0\x9F\x98\x80", "\xC3\xA4 \xE4\xB8\xAD \xF0\x9F\x98\x80"},
      {"a\xFF"
       "b",
       "a?b"},
      {"\xC3", "?"},                    // cut at the end
      {"\xE2\x82", "??"},               // a cut sequence: the lead and its stray continuation
      {"\xC0\xAF", "??"},               // overlong
      {"\xED\xA0\x80", "???"},          // a surrogate
      {"\xF4\x90\x80\x80", "????"},     // beyond U+10FFFF
      {std::string("a\0b", 3), "a?b"},  // NUL would end the text for libharu
      {"\x80"
       "abc",
       "?abc"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(PDF_ValidUtf8(row.in), row.out);
    // A text counts as valid exactly when the repair changes nothing, so an embedded NUL makes it
    // invalid too.
    EXPECT_EQ(PDF_IsValidUtf8(row.in), row.in == row.out);
  }
}

TEST(PdfUtf8, CutsFallBetweenWholeCharacters) {
  // Six bytes in all: the characters start at 0, 1 and 3 and are one, two and three bytes long.
  const std::string text = "a\xC3\xA4\xE4\xB8\xAD";  // a, ä, 中
  EXPECT_EQ(PDF_Utf8Cut(text, 0), "");
  EXPECT_EQ(PDF_Utf8Cut(text, 1), "a");
  // Byte 2 lies inside the second character, so the cut moves back to 1. In the same way a limit
  // of 5 falls back to 3, and a limit beyond the end returns everything.
  EXPECT_EQ(PDF_Utf8Cut(text, 2), "a");
  EXPECT_EQ(PDF_Utf8Cut(text, 3), "a\xC3\xA4");
  EXPECT_EQ(PDF_Utf8Cut(text, 5), "a\xC3\xA4");
  EXPECT_EQ(PDF_Utf8Cut(text, 6), text);
  EXPECT_EQ(PDF_Utf8Cut(text, 99), text);
  EXPECT_EQ(PDF_Utf8CharLength(text, 0), 1u);
  EXPECT_EQ(PDF_Utf8CharLength(text, 1), 2u);
  EXPECT_EQ(PDF_Utf8CharLength(text, 3), 3u);
  // At the end of the text there is no character left, and the length is 0. A loop that steps by
  // this length has to check for the end itself.
  EXPECT_EQ(PDF_Utf8CharLength(text, 6), 0u);
  EXPECT_EQ(PDF_Utf8LastCharStart(text), 3u);
  EXPECT_EQ(PDF_Utf8LastCharStart("ab"), 1u);
  EXPECT_EQ(PDF_Utf8LastCharStart(""), 0u);
}

}  // namespace
}  // namespace PdfTest
