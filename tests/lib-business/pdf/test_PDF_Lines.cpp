// The report lines as golden layout logs (the document's drawing calls in millimetres):
// the page-break rule of the groups, the result, tolerance and excluded lines, the
// label/value, detail and quality lines, the quality-and-details columns, the sample
// identifications and the difference lines, with the heights the groups measure.

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "PdfFixture.h"

namespace PdfTest {
namespace {
using namespace BalanceBusiness;
using Lines = std::vector<std::string>;

// The fields are, in order, the name, the time and the value. NetLine takes its expected texts
// from this record, so a change here moves expectation and input together.
const WeightInfo_ST kNet{"Net", "2024-05-17 09:41:07", "100.02 g"};

// Joins parts in order, so an expected log can be written as page break, title, item number and
// line. A part holding a single string still needs its own braces to be a Lines.
Lines Concat(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The expected log of a result line. The bold flag reaches the name and the value while the time
// stays regular. The time column follows the indent (22 + 52 = 74, 30 + 52 = 82), but the value
// keeps its right edge at 176 whatever x is.
Lines NetLine(float x, float y, bool bold) {
  return {LayoutText(bold, 9, "black", x, y, kNet.name), LayoutText(false, 9, "black", x + 52, y, kNet.dateTime),
          LayoutRightText(bold, 9, "black", 176, y, kNet.value)};
}

// GoogleTest builds a new fixture for each test, so every test starts with its own document and an
// empty log. Within a test the log grows until take() empties it.
class PdfLines : public PdfFixture {
 protected:
  // The base set-up has to run before newDocument(). The log is cleared last, so that nothing
  // recorded while the header and footer are set up shows in the first take().
  void SetUp() override {
    PdfFixture::SetUp();
    m_doc = newDocument();
    m_doc->initHeaderAndFooter({});
    m_log.clear();
  }
  // Returns the calls logged since the last take() or clear, then empties the log. A test that
  // skips it after a drawing call finds those entries in its next comparison.
  Lines take() {
    Lines lines = Layout(m_log, *m_doc);
    m_log.clear();
    return lines;
  }
  // The number of pieces a text takes at a width in millimetres. Tests assert it before they index
  // into the pieces: should the text wrap differently, the ASSERT ends the test before an index
  // runs past the end.
  size_t words(const std::string& text, float width) { return m_doc->wrapWords(text, width).size(); }
  size_t characters(const std::string& text, float width) { return m_doc->wrapCharacters(text, width).size(); }

  std::unique_ptr<TestDocument> m_doc;
};

TEST_F(PdfLines, AResultLineFitsDownToTheFooterLimitAndElseOpensAPageWithTheTitle) {
  struct Row {
    const char* name;
    bool on;
    float y;
    float baseline;
    Lines layout;
  };
  // 28.5, 7 and 21.5 are exact in binary floating point, so the first row tests the limit itself
  // and not a rounded neighbour. 28.4 leaves 21.4, which is under the limit. The item number 12
  // appears in the log just when the page changes, since the head that showed it is then on the
  // page before.
  const std::vector<Row> rows = {
      {"fits: 28.5 - 7 is not below 21.5", false, 28.5f, 24.0f, NetLine(22, 24, true)},
      {"a new page below", false, 28.4f, 237.0f,
       Concat({{"page"}, LayoutTitle("Result", 241.5f), NetLine(22, 237, true)})},
      {"an item fits: its number is the head's", true, 28.5f, 24.0f, NetLine(30, 24, true)},
      {"an item on a new page shows its number", true, 28.4f, 237.0f,
       Concat({{"page"},
               LayoutTitle("Result", 241.5f),
               {LayoutText(true, 9, "black", 22, 237, "12")},
               NetLine(30, 237, true)})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The caller passes y on each call and gets the last baseline back, so the rows stay
    // independent although they share one document and some of them open a page.
    const float baseline = row.on ? m_doc->addMainResultLineSeriesON("Result", 12, kNet, row.y)
                                  : m_doc->addMainResultLineSeriesOFF("Result", kNet, row.y);
    EXPECT_FLOAT_EQ(baseline, row.baseline);
    EXPECT_EQ(take(), row.layout);
  }
}

TEST_F(PdfLines, AdditionLinesAreRegularAndEmptyTextsAreLeftOut) {
  EXPECT_FLOAT_EQ(m_doc->addMainResultLineAdditionSeriesOFF("Result", kNet, 200), 195.5f);
  EXPECT_EQ(take(), NetLine(22, 195.5f, false));
  // The number 3 is passed but not expected in the log, because 200 leaves ample room and no page
  // opens.
  EXPECT_FLOAT_EQ(m_doc->addMainResultLineAdditionSeriesON("Result", 3, kNet, 200), 195.5f);
  EXPECT_EQ(take(), NetLine(30, 195.5f, false));

  const WeightInfo_ST noTime{"Net", "", "100.02 g"};
  EXPECT_FLOAT_EQ(m_doc->addMainResultLineSeriesOFF("Result", noTime, 100), 95.5f);
  // The inner parentheses are needed: the preprocessor does not treat braces as grouping, so the
  // commas inside Lines{...} would otherwise split the macro's arguments.
  EXPECT_EQ(take(), (Lines{LayoutText(true, 9, "black", 22, 95.5f, "Net"),
                           LayoutRightText(true, 9, "black", 176, 95.5f, "100.02 g")}));
  // Nothing to draw still takes the line's step.
  EXPECT_FLOAT_EQ(m_doc->addMainResultLineSeriesOFF("Result", {}, 100), 95.5f);
  EXPECT_TRUE(take().empty());
}

// Record texts may hold any bytes: a NUL or a broken sequence becomes "?" and the text
// is drawn, and right-aligned, whole.
TEST_F(PdfLines, ARecordTextWithANulOrABrokenByteIsDrawnWhole) {
  // The explicit length of 8 keeps the bytes after the NUL; built from the literal alone, the
  // string would end at "S-1".
  const std::string nul("S-1\0tail", 8);
  // 0xFF cannot occur in valid UTF-8, so it stands for a broken sequence. The length 6 again
  // counts the embedded NUL.
  const WeightInfo_ST line{nul, "bad \xFF", std::string("100\0 g", 6)};
  (void)m_doc->addMainResultLineSeriesOFF("Result", line, 100);
  EXPECT_EQ(take(), (Lines{LayoutText(true, 9, "black", 22, 95.5f, "S-1?tail"),
                           LayoutText(false, 9, "black", 74, 95.5f, "bad ?"),
                           LayoutRightText(true, 9, "black", 176, 95.5f, "100? g")}));
  (void)m_doc->addSeriesIdentificationsBlock({"Series identifications", {{nul, nul}}}, 100);
  // The first two entries belong to the block's title, so the identification starts at index 2.
  // The ASSERT guards the indexing below.
  const Lines ids = take();
  ASSERT_GE(ids.size(), 4u);
  EXPECT_EQ(ids[2], LayoutText(false, 9, "black", 22, 95.5f, "S-1?tail"));
  EXPECT_EQ(ids[3], LayoutText(false, 9, "black", 74, 95.5f, "S-1?tail", true));
}

// The second field picks the colour: 0 gives black, 1 red, 2 green, and a value outside these,
// such as 9, falls back to black. The third field alone decides on bold.
TEST_F(PdfLines, ToleranceAndExcludedLines) {
  struct Row {
    CheckWeighingToleranceInfo_ST line;
    bool on;
    std::string layout;
  };
  const std::vector<Row> rows = {
      {{"In tolerance (- 1.2 g)", 0, true}, false, LayoutText(true, 9, "black", 22, 95.5f, "In tolerance (- 1.2 g)")},
      {{"Above tolerance", 1, true}, true, LayoutText(true, 9, "red", 30, 95.5f, "Above tolerance")},
      {{"Below", 2, false}, false, LayoutText(false, 9, "green", 22, 95.5f, "Below")},
      {{"From a record", 9, false}, false, LayoutText(false, 9, "black", 22, 95.5f, "From a record")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.layout);
    const float y = row.on ? m_doc->addCheckWeighingToleranceInfoLineSeriesON("Result", 2, row.line, 100)
                           : m_doc->addCheckWeighingToleranceInfoLineSeriesOFF("Result", row.line, 100);
    EXPECT_FLOAT_EQ(y, 95.5f);
    EXPECT_EQ(take(), Lines{row.layout});
  }
  // One line needs 7 and 26 - 7 = 19 is under 21.5, so the page changes and the item number 4 is
  // shown again beside the indented text.
  EXPECT_FLOAT_EQ(m_doc->addExcludedFromStatisticsLineSeriesON("Results - Samples", 4, "Excluded from statistics", 26),
                  237.0f);
  EXPECT_EQ(take(), Concat({{"page"},
                            LayoutTitle("Results - Samples", 241.5f),
                            {LayoutText(true, 9, "black", 22, 237, "4")},
                            {LayoutText(true, 9, "grey", 30, 237, "Excluded from statistics")}}));
}

TEST_F(PdfLines, LabelValueAndDetailLinesAreOneTextObjectEach) {
  // The four entries cover each combination of filled and empty label and value.
  const std::list<LabelValueLine_ST> lines = {{"Capacity", "220 g"}, {"", ""}, {"Readability", ""}, {"", "0.1 mg"}};
  // Here y is itself the first baseline, with no 4.5 gap. The blank pair draws nothing but still
  // takes its row, so "Readability" stands at 195.5 - 2 * 3.75 = 188. The result is the baseline
  // of the fourth row, 184.25.
  EXPECT_FLOAT_EQ(m_doc->addLabelValueLines(lines, 195.5f), 184.25f);
  EXPECT_EQ(take(), (Lines{LayoutText(false, 9, "black", 22, 195.5f, "Capacity"),
                           LayoutText(false, 9, "black", 74, 195.5f, "220 g", true),
                           LayoutText(false, 9, "black", 22, 188.0f, "Readability", true),
                           LayoutText(false, 9, "black", 74, 184.25f, "0.1 mg", true)}));
  // The result is y - 3.75 * (n - 1), so an empty list gives a baseline one step above y. A caller
  // that steps down 3.75 from the result lands on y again.
  EXPECT_FLOAT_EQ(m_doc->addLabelValueLines({}, 100), 103.75f);
  EXPECT_TRUE(take().empty());

  const std::list<LabelValueLine_ST> details = {{"Tare", "10.00 g"}, {"Gross", "110.02 g"}};
  // Labels start at 116 and values end at 176. The trailing true marks a text that continues the
  // text object begun before it; only the first label opens one.
  EXPECT_FLOAT_EQ(m_doc->addResultDetailsInfoLinesSeriesOFF(details, 100), 96.25f);
  EXPECT_EQ(take(), (Lines{LayoutText(false, 9, "black", 116, 100, "Tare"),
                           LayoutRightText(false, 9, "black", 176, 100, "10.00 g", true),
                           LayoutText(false, 9, "black", 116, 96.25f, "Gross", true),
                           LayoutRightText(false, 9, "black", 176, 96.25f, "110.02 g", true)}));
  // The indented form moves the detail labels by 6, to 122, not by the 8 used for the left column.
  EXPECT_FLOAT_EQ(m_doc->addResultDetailsInfoLinesSeriesON(details, 100), 96.25f);
  EXPECT_EQ(take().front(), LayoutText(false, 9, "black", 122, 100, "Tare"));
}

TEST_F(PdfLines, AQualityValueInThreePiecesPutsTheNextLineElevenAndAQuarterLower) {
  const std::string value = "Balance not levelled: level it before the next weighing";
  // The wrap width is 34 because the value column starts at 74 and must end at 108, 4 short of the
  // rule at 112.
  ASSERT_EQ(words(value, 34), 3u);
  const auto pieces = m_doc->wrapWords(value, 34);
  const std::list<LabelValueRichLine_ST> lines = {{"Levelling", value, 1}, {"Min. weight", "OK", 0}};
  // The three pieces take the baselines 100, 96.25 and 92.5, so the next label comes at 100 - 3 *
  // 3.75 = 88.75. Were the step counted per entry and not per piece, "Min. weight" would be drawn
  // beside the second piece.
  EXPECT_FLOAT_EQ(m_doc->addQualityInfoLinesSeriesOFF(lines, true, 100), 88.75f);
  EXPECT_EQ(take(),
            (Lines{LayoutText(false, 9, "black", 22, 100, "Levelling"), LayoutText(false, 9, "red", 74, 100, pieces[0]),
                   LayoutText(false, 9, "red", 74, 96.25f, pieces[1], true),
                   LayoutText(false, 9, "red", 74, 92.5f, pieces[2], true),
                   LayoutText(false, 9, "black", 22, 88.75f, "Min. weight"),
                   LayoutText(false, 9, "black", 74, 88.75f, "OK")}));
  // Unwrapped, indented: one text per value.
  EXPECT_FLOAT_EQ(m_doc->addQualityInfoLinesSeriesON(lines, false, 100), 96.25f);
  EXPECT_EQ(take(),
            (Lines{LayoutText(false, 9, "black", 30, 100, "Levelling"), LayoutText(false, 9, "red", 82, 100, value),
                   LayoutText(false, 9, "black", 30, 96.25f, "Min. weight"),
                   LayoutText(false, 9, "black", 82, 96.25f, "OK")}));
}

TEST_F(PdfLines, TheGreyVerticalRuleReachesTheLowerColumn) {
  const std::list<LabelValueRichLine_ST> quality = {{"Levelling", "OK", 0}};
  const std::list<LabelValueLine_ST> details = {{"Tare", "10.00 g"}, {"Gross", "110.02 g"}, {"Unit", "g"}};
  // Both columns start at 95.5. The quality column ends there, while the three details reach 88,
  // and the lower end is returned so that what follows clears both. The rule runs from 2 above the
  // first baseline (97.5) down to that same 88.
  EXPECT_FLOAT_EQ(m_doc->addSampleQualityAndResultDetailsInfoLinesSeriesOFF("Result", quality, details, 100), 88.0f);
  EXPECT_EQ(take(),
            (Lines{LayoutText(false, 9, "black", 22, 95.5f, "Levelling"),
                   LayoutText(false, 9, "black", 74, 95.5f, "OK"), LayoutText(false, 9, "black", 116, 95.5f, "Tare"),
                   LayoutRightText(false, 9, "black", 176, 95.5f, "10.00 g", true),
                   LayoutText(false, 9, "black", 116, 91.75f, "Gross", true),
                   LayoutRightText(false, 9, "black", 176, 91.75f, "110.02 g", true),
                   LayoutText(false, 9, "black", 116, 88.0f, "Unit", true),
                   LayoutRightText(false, 9, "black", 176, 88.0f, "g", true),
                   LayoutRule("grey", 0.1f, 112, 97.5f, 112, 88.0f)}));

  // The quality column longer (a wrapped value), indented, on a new page.
  const std::string value = "Balance not levelled: level it before the next weighing";
  // Indented, the value starts at 82 and the rule stands at 118, which leaves a width of 32 and
  // not 34.
  ASSERT_EQ(words(value, 32), 3u);
  const std::list<LabelValueRichLine_ST> wrapped = {{"Levelling", value, 1}};
  const std::list<LabelValueLine_ST> one = {{"Tare", "10.00 g"}};
  // Three wrapped pieces against one detail: the taller column counts, 3.25 + 3 * 3.75 = 14.5.
  EXPECT_FLOAT_EQ(m_doc->calculateQualityAndResultDetailsInfoSectionHeightSeriesON(wrapped, one), 14.5f);
  // 35.9 - 14.5 = 21.4 is under the limit, so the group moves as a whole. On the new page it runs
  // from 237 to 237 - 2 * 3.75 = 229.5.
  EXPECT_FLOAT_EQ(m_doc->addSampleQualityAndResultDetailsInfoLinesSeriesON("Result", 7, wrapped, one, 35.9f), 229.5f);
  // Index 0 is the page break, 1 and 2 are the title, and 3 is the repeated item number.
  const Lines layout = take();
  ASSERT_GE(layout.size(), 4u);
  EXPECT_EQ(layout[0], "page");
  EXPECT_EQ(layout[3], LayoutText(true, 9, "black", 22, 237, "7"));
  EXPECT_EQ(layout.back(), LayoutRule("grey", 0.1f, 118, 239, 118, 229.5f));
  // Only one column: no rule; the quality values are not wrapped.
  EXPECT_FLOAT_EQ(m_doc->addSampleQualityAndResultDetailsInfoLinesSeriesOFF("Result", wrapped, {}, 100), 95.5f);
  EXPECT_EQ(take(), (Lines{LayoutText(false, 9, "black", 22, 95.5f, "Levelling"),
                           LayoutText(false, 9, "red", 74, 95.5f, value)}));
}

TEST_F(PdfLines, QualityAndDetailsHeights) {
  const std::string value = "Balance not levelled: level it before the next weighing";
  ASSERT_EQ(words(value, 34), 3u);
  const std::list<LabelValueRichLine_ST> quality = {{"Levelling", value, 1}, {"Min. weight", "OK", 0}};
  const std::list<LabelValueLine_ST> details = {{"Tare", "1 g"}, {"Gross", "2 g"}};
  // Six one-row details outnumber the four quality pieces, so this list makes the details the
  // taller column.
  const std::list<LabelValueLine_ST> many(6, LabelValueLine_ST{"x", "y"});
  struct Row {
    const char* name;
    std::list<LabelValueRichLine_ST> quality;
    std::list<LabelValueLine_ST> details;
    float height;
  };
  // The height must follow what is drawn. Values wrap only when both columns are present, so the
  // same quality list counts two rows alone (10.75) and four beside details (18.25). With both
  // lists empty the height is 0, without even the 3.25 of an empty group.
  const std::vector<Row> rows = {
      {"both empty", {}, {}, 0.0f},
      {"details only", {}, details, 10.75f},
      {"quality only: no wrapping counted", quality, {}, 10.75f},
      {"both: four wrapped pieces", quality, details, 18.25f},
      {"both: more details", quality, many, 25.75f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FLOAT_EQ(m_doc->calculateQualityAndResultDetailsInfoSectionHeightSeriesOFF(row.quality, row.details),
                    row.height);
  }
}

TEST_F(PdfLines, ATwoPieceLabelBesideAThreePieceValuePutsTheNextLineElevenAndAQuarterLower) {
  const std::string label = "Identification of the sample container";
  // A run of 110 equal letters has no space to break at, which is why identifications are wrapped
  // by characters and not by words.
  const std::string value = std::string("LOT-2024-05-17-") + std::string(110, 'A');
  // The widths follow from the columns: a label from 22 may reach 70, 4 short of the value column
  // at 74, and a value from 74 may reach the right edge at 176, which is 102.
  ASSERT_EQ(characters(label, 48), 2u);
  ASSERT_EQ(characters(value, 102), 3u);
  const auto labels = m_doc->wrapCharacters(label, 48);
  const auto values = m_doc->wrapCharacters(value, 102);
  const std::list<LabelValueLine_ST> lines = {{label, value}, {"Batch", "B-17"}};
  // Each entry takes as many rows as the longer of its label and value: 3 + 1 = 4 rows, 3.25 + 4 *
  // 3.75 = 18.25.
  EXPECT_FLOAT_EQ(m_doc->calculateSampleIDSectionHeightSeriesOFF(lines), 18.25f);
  // Label and value pieces start on the same baseline and run down side by side. "Batch" starts
  // below the longer of them, at 195.5 - 3 * 3.75 = 184.25.
  EXPECT_FLOAT_EQ(m_doc->addSampleIDLinesSeriesOFF("Result", lines, 200), 184.25f);
  EXPECT_EQ(take(), (Lines{LayoutText(false, 9, "black", 22, 195.5f, labels[0]),
                           LayoutText(false, 9, "black", 22, 191.75f, labels[1], true),
                           LayoutText(false, 9, "black", 74, 195.5f, values[0], true),
                           LayoutText(false, 9, "black", 74, 191.75f, values[1], true),
                           LayoutText(false, 9, "black", 74, 188.0f, values[2], true),
                           LayoutText(false, 9, "black", 22, 184.25f, "Batch", true),
                           LayoutText(false, 9, "black", 74, 184.25f, "B-17", true)}));
  // No entries leave the bare 3.25, whereas a blank pair counts as a full row and gives 7.
  EXPECT_FLOAT_EQ(m_doc->calculateSampleIDSectionHeightSeriesOFF({}), 3.25f);
  EXPECT_FLOAT_EQ(m_doc->calculateSampleIDSectionHeightSeriesON({{"", ""}}), 7.0f);
}

// The height counts the rows drawn: a label of two pieces over a one-piece value, then
// a one-piece label over a three-piece value take five rows (the larger of the three
// labels and the four values would be four, and the group would reach the footer).
TEST_F(PdfLines, TheIdentificationHeightCountsEveryRowDrawn) {
  const std::string label = "Identification of the sample container";
  const std::string value = std::string(120, 'B');
  ASSERT_EQ(characters(label, 48), 2u);
  // The indented value starts at 82, so 94 remain up to the right edge at 176.
  ASSERT_EQ(characters(value, 94), 3u);
  const std::list<LabelValueLine_ST> lines = {{label, "B-17"}, {"Batch", value}};
  // Two rows for the first entry and three for the second: 3.25 + 5 * 3.75 = 22.
  EXPECT_FLOAT_EQ(m_doc->calculateSampleIDSectionHeightSeriesON(lines), 22.0f);
  // 43.5 - 22 = 21.5 just meets the limit, so the group stays. Its fifth row lies at 43.5 - 4.5 -
  // 4 * 3.75 = 24, the same lowest baseline a single line has at 28.5.
  EXPECT_FLOAT_EQ(m_doc->addSampleIDLinesSeriesON("Results - Samples", 2, lines, 43.5f), 24.0f);
  Lines layout = take();
  EXPECT_EQ(layout.back(), LayoutText(false, 9, "black", 82, 24.0f, m_doc->wrapCharacters(value, 94)[2], true));
  EXPECT_EQ(std::count(layout.begin(), layout.end(), "page"), 0);
  // 42 tells the two ways of counting apart. Five rows leave 20 and open a page; four would
  // measure 18.25, leave 23.75 and wrongly stay. On the new page the last row is at 237 - 15 =
  // 222.
  EXPECT_FLOAT_EQ(m_doc->addSampleIDLinesSeriesON("Results - Samples", 2, lines, 42.0f), 222.0f);
  layout = take();
  ASSERT_FALSE(layout.empty());
  EXPECT_EQ(layout.front(), "page");
}

TEST_F(PdfLines, OfBackWeighingDifferenceLinesOnlyTheFirstIsBold) {
  const std::list<LabelValueLine_ST> lines = {
      {"Difference weight", "-0.1234 g"}, {"Difference %", "-1.23 %"}, {"Abs. difference %", "1.23 %"}};
  // The second label opens a new text object, where bold changes to regular; the third continues
  // it, as its expected true shows.
  EXPECT_FLOAT_EQ(m_doc->addBackWeighingDifferenceLinesSeriesOFF("Result", lines, 200), 188.0f);
  EXPECT_EQ(take(), (Lines{LayoutText(true, 9, "black", 22, 195.5f, "Difference weight"),
                           LayoutRightText(true, 9, "black", 176, 195.5f, "-0.1234 g", true),
                           LayoutText(false, 9, "black", 22, 191.75f, "Difference %"),
                           LayoutRightText(false, 9, "black", 176, 191.75f, "-1.23 %", true),
                           LayoutText(false, 9, "black", 22, 188.0f, "Abs. difference %", true),
                           LayoutRightText(false, 9, "black", 176, 188.0f, "1.23 %", true)}));
  // A list of one line is all bold. The indent moves the label to 30, but the value keeps its
  // right edge at 176.
  EXPECT_FLOAT_EQ(m_doc->addBackWeighingDifferenceLinesSeriesON("Result", 1, {lines.front()}, 200), 195.5f);
  EXPECT_EQ(take(), (Lines{LayoutText(true, 9, "black", 30, 195.5f, "Difference weight"),
                           LayoutRightText(true, 9, "black", 176, 195.5f, "-0.1234 g", true)}));
  // Three lines need 14.5: at 36 they fit, at 35.9 they open a page.
  EXPECT_FLOAT_EQ(m_doc->addBackWeighingDifferenceLinesSeriesOFF("Result", lines, 36), 24.0f);
  // 35.9 - 14.5 = 21.4 is too low, so the three lines run from 237 to 229.5 on the new page.
  EXPECT_FLOAT_EQ(m_doc->addBackWeighingDifferenceLinesSeriesOFF("Result", lines, 35.9f), 229.5f);
  // An empty list is measured as one line and draws nothing.
  m_log.clear();
  // The list type is spelled out because a bare {} would not tell the two overloads apart. Unlike
  // an empty identification list, which measures 3.25, an empty difference list counts as one row.
  EXPECT_FLOAT_EQ(m_doc->calculateDifferenceSectionHeight(std::list<LabelValueLine_ST>{}), 7.0f);
  EXPECT_FLOAT_EQ(m_doc->calculateDifferenceSectionHeight(std::list<LabelThreeValueLine_ST>{}), 7.0f);
  EXPECT_FLOAT_EQ(m_doc->addBackWeighingDifferenceLinesSeriesOFF("Result", {}, 28.5f), 24.0f);
  EXPECT_TRUE(take().empty());
  // The page check comes before any drawing and uses the measured 7, so even an empty list can
  // open a page and leave its title there.
  EXPECT_FLOAT_EQ(m_doc->addBackWeighingDifferenceLinesSeriesOFF("Result", {}, 28.4f), 237.0f);
  EXPECT_EQ(take(), Concat({{"page"}, LayoutTitle("Result", 241.5f)}));
}

// The values present in the first line fix the number of columns for the whole group. Columns are
// 32.5 apart and packed against the right edge at 176: one uses 176, two use 143.5 and 176, three
// use 111, 143.5 and 176.
TEST_F(PdfLines, TheFirstDifferentialLineChoosesTheColumns) {
  struct Row {
    const char* name;
    std::list<LabelThreeValueLine_ST> lines;
    Lines layout;
  };
  // The second line of each row disagrees with the first on purpose. Extra values such as "3 %" or
  // "2 %" are dropped, and a missing one leaves its column blank without moving the others.
  const std::vector<Row> rows = {
      {"two columns; a later third value is not drawn",
       {{"Difference 1 | 2", "0.1 g", "0.2 g", ""}, {"Difference %", "1 %", "2 %", "3 %"}},
       {LayoutText(true, 9, "black", 30, 195.5f, "Difference 1 | 2"),
        LayoutRightText(true, 9, "black", 143.5f, 195.5f, "0.1 g", true),
        LayoutRightText(true, 9, "black", 176, 195.5f, "0.2 g", true),
        LayoutText(false, 9, "black", 30, 191.75f, "Difference %"),
        LayoutRightText(false, 9, "black", 143.5f, 191.75f, "1 %", true),
        LayoutRightText(false, 9, "black", 176, 191.75f, "2 %", true)}},
      {"one column",
       {{"Difference", "0.1 g", "", ""}, {"Difference %", "1 %", "2 %", ""}},
       {LayoutText(true, 9, "black", 30, 195.5f, "Difference"),
        LayoutRightText(true, 9, "black", 176, 195.5f, "0.1 g", true),
        LayoutText(false, 9, "black", 30, 191.75f, "Difference %"),
        LayoutRightText(false, 9, "black", 176, 191.75f, "1 %", true)}},
      {"three columns, an empty value left out",
       {{"Difference 1 | 2 | 3", "0.1 g", "0.2 g", "0.3 g"}, {"Difference %", "", "2 %", "3 %"}},
       {LayoutText(true, 9, "black", 30, 195.5f, "Difference 1 | 2 | 3"),
        LayoutRightText(true, 9, "black", 111, 195.5f, "0.1 g", true),
        LayoutRightText(true, 9, "black", 143.5f, 195.5f, "0.2 g", true),
        LayoutRightText(true, 9, "black", 176, 195.5f, "0.3 g", true),
        LayoutText(false, 9, "black", 30, 191.75f, "Difference %"),
        LayoutRightText(false, 9, "black", 143.5f, 191.75f, "2 %", true),
        LayoutRightText(false, 9, "black", 176, 191.75f, "3 %", true)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row has two lines, so the expected result is the same whatever the columns: 200 - 4.5 -
    // 3.75 = 191.75.
    EXPECT_FLOAT_EQ(m_doc->addDifferentialWeighingDifferenceLinesSeriesON("Results - Samples", 1, row.lines, 200),
                    191.75f);
    EXPECT_EQ(take(), row.layout);
  }
  // Without a first value nothing is drawn; the group keeps its first baseline.
  EXPECT_FLOAT_EQ(m_doc->addDifferentialWeighingDifferenceLinesSeriesON(
                      "Results - Samples", 1, {{"Difference", "", "0.2 g", ""}, {"Difference %", "1 %", "", ""}}, 200),
                  195.5f);
  EXPECT_TRUE(take().empty());
}

}  // namespace
}  // namespace PdfTest
