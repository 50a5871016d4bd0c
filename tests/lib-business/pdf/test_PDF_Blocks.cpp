// The report blocks as golden layout logs: the simple blocks (in place, or on a new
// page when they do not fit), the single results with their heads, the items of a
// series with their numbers, titles and closing rules, and the forms of check weighing,
// density, back weighing, formulation and differential weighing. One report with long
// series identifications is read back with pdftotext, and one with every block is kept
// with its pages as PNG for a reviewer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "PdfFixture.h"

namespace PdfTest {
namespace {
using namespace BalanceBusiness;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

const WeightInfo_ST kNet{"Net", "2024-05-17 09:41:07", "100.02 g"};

Lines Concat(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

Lines NetLine(float x, float y, bool bold) {
  return {LayoutText(bold, 9, "black", x, y, kNet.name), LayoutText(false, 9, "black", x + 52, y, kNet.dateTime),
          LayoutRightText(bold, 9, "black", 176, y, kNet.value)};
}

std::string Black(float y) { return LayoutRule("black", 0.1f, 22, y, 176, y); }
std::string BlackOn(float y) { return LayoutRule("black", 0.1f, 30, y, 176, y); }
std::string Grey(float y) { return LayoutRule("grey", 0.1f, 22, y, 176, y); }
std::string GreyOn(float y) { return LayoutRule("grey", 0.1f, 30, y, 176, y); }
std::string Heavy(float y) { return LayoutRule("black", 0.3f, 22, y, 176, y); }
std::string Number(uint32_t item, float y) { return LayoutText(true, 9, "black", 22, y, std::to_string(item)); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

GeneralBlockInfo_ST Statistics() {
  return {"Results - Statistics",
          {{"Count", "3"},
           {"Sum", "300.06 g"},
           {"Minimum", "99.98 g"},
           {"Maximum", "100.06 g"},
           {"Range", "0.08 g"},
           {"Average x", "100.02 g"},
           {"Standard deviation", "0.04 g"},
           {"Relative standard deviation", "0.04 %"}}};
}

BalanceInfo_ST Balance() {
  return {"Balance",
          {{"Balance type", "QB-224.1"},
           {"Balance ID", "Lab 3 / bench 2"},
           {"Balance serial number", "0123456789"},
           {"Software version", "4.12.0"}},
          {{"Weighing profile", "Standard"},
           {"Last adjustment", "2024-05-17 08:00 (internal)"},
           {"Last routine test", "---"}}};
}

class PdfBlocks : public PdfFixture {
 protected:
  void SetUp() override {
    PdfFixture::SetUp();
    m_doc = newDocument();
    m_doc->initHeaderAndFooter({});
    m_log.clear();
  }
  Lines take() {
    Lines lines = Layout(m_log, *m_doc);
    m_log.clear();
    return lines;
  }

  std::unique_ptr<TestDocument> m_doc;
};

TEST_F(PdfBlocks, ASettingsBlockAt200WithThreeLines) {
  const GeneralBlockInfo_ST settings{"Application settings",
                                     {{"Minimum weight", "Off"}, {"Target", "100.00 g"}, {"Tolerance", "2.5 %"}}};
  EXPECT_FLOAT_EQ(m_doc->addAppSettingsBlock(settings, 200), 185.5f);
  EXPECT_EQ(take(), Concat({LayoutTitle("Application settings", 200),
                            {LayoutText(false, 9, "black", 22, 195.5f, "Minimum weight"),
                             LayoutText(false, 9, "black", 74, 195.5f, "Off", true),
                             LayoutText(false, 9, "black", 22, 191.75f, "Target", true),
                             LayoutText(false, 9, "black", 74, 191.75f, "100.00 g", true),
                             LayoutText(false, 9, "black", 22, 188.0f, "Tolerance", true),
                             LayoutText(false, 9, "black", 74, 188.0f, "2.5 %", true), Black(185.5f)}}));
  EXPECT_FLOAT_EQ(m_doc->addAppSettingsBlock({"Application settings", {}}, 120), 120.0f);
  EXPECT_TRUE(take().empty());
}

TEST_F(PdfBlocks, TheBalanceBlockDrawsEachListWithItsRuleAndNothingForNone) {
  EXPECT_FLOAT_EQ(m_doc->addBalanceInfoBlock({"Balance", {}, {}}, 150), 150.0f);
  EXPECT_TRUE(take().empty());

  BalanceInfo_ST quality = Balance();
  quality.identificationLines.clear();
  EXPECT_FLOAT_EQ(m_doc->addBalanceInfoBlock(quality, 200), 185.5f);
  EXPECT_EQ(take(), Concat({LayoutTitle("Balance", 200),
                            {LayoutText(false, 9, "black", 22, 195.5f, "Weighing profile"),
                             LayoutText(false, 9, "black", 74, 195.5f, "Standard", true),
                             LayoutText(false, 9, "black", 22, 191.75f, "Last adjustment", true),
                             LayoutText(false, 9, "black", 74, 191.75f, "2024-05-17 08:00 (internal)", true),
                             LayoutText(false, 9, "black", 22, 188.0f, "Last routine test", true),
                             LayoutText(false, 9, "black", 74, 188.0f, "---", true), Black(185.5f)}}));

  EXPECT_FLOAT_EQ(m_doc->addBalanceInfoBlock(Balance(), 219.5f), 186.75f);
  const Lines both = take();
  EXPECT_EQ(std::count(both.begin(), both.end(), Black(201.25f)), 1);
  EXPECT_EQ(both.back(), Black(186.75f));
  EXPECT_TRUE(std::find(both.begin(), both.end(), LayoutText(false, 9, "black", 22, 196.75f, "Weighing profile")) !=
              both.end());
}

TEST_F(PdfBlocks, StatisticsAndSummaryValuesEndAtTheRightEdge) {
  const GeneralBlockInfo_ST summary{"Results - Summary", {{"Net total", "300.06 g"}, {"", ""}, {"Count", ""}}};
  const Lines expected = Concat({LayoutTitle("Results - Summary", 100),
                                 {LayoutText(false, 9, "black", 22, 95.5f, "Net total"),
                                  LayoutRightText(false, 9, "black", 176, 95.5f, "300.06 g", true),
                                  LayoutText(false, 9, "black", 22, 88.0f, "Count", true), Black(85.5f)}});
  EXPECT_FLOAT_EQ(m_doc->addResultsSummaryBlock(summary, 100), 85.5f);
  EXPECT_EQ(take(), expected);
  EXPECT_FLOAT_EQ(m_doc->addResultsStatisticsBlock(summary, 100), 85.5f);
  EXPECT_EQ(take(), expected);
  EXPECT_FLOAT_EQ(m_doc->addResultsStatisticsBlock({"Results - Statistics", {}}, 100), 100.0f);
  EXPECT_TRUE(take().empty());
}

TEST_F(PdfBlocks, SeriesIdentificationsWrapLabelsAndValuesBetweenCharacters) {
  const std::string value = std::string("LOT-2024-05-17-") + std::string(110, 'A');
  const auto pieces = m_doc->wrapCharacters(value, 102);
  ASSERT_EQ(pieces.size(), 3u);
  const GeneralBlockInfo_ST ids{"Series identifications", {{"Lot", value}, {"Operator", "M. Keller"}}};
  EXPECT_FLOAT_EQ(m_doc->addSeriesIdentificationsBlock(ids, 150), 131.75f);
  EXPECT_EQ(take(), Concat({LayoutTitle("Series identifications", 150),
                            {LayoutText(false, 9, "black", 22, 145.5f, "Lot"),
                             LayoutText(false, 9, "black", 74, 145.5f, pieces[0], true),
                             LayoutText(false, 9, "black", 74, 141.75f, pieces[1], true),
                             LayoutText(false, 9, "black", 74, 138.0f, pieces[2], true),
                             LayoutText(false, 9, "black", 22, 134.25f, "Operator", true),
                             LayoutText(false, 9, "black", 74, 134.25f, "M. Keller", true), Black(131.75f)}}));
}

// A simple block that does not fit above 21.5 goes whole to a new page, its title
// first; one that just fits stays.
TEST_F(PdfBlocks, ASimpleBlockThatDoesNotFitStartsANewPageWithItsTitle) {
  const GeneralBlockInfo_ST statistics = Statistics();  // eight lines: 33.25
  EXPECT_FLOAT_EQ(m_doc->addResultsStatisticsBlock(statistics, 54.75f), 21.5f);
  Lines layout = take();
  EXPECT_EQ(std::count(layout.begin(), layout.end(), "page"), 0);
  EXPECT_EQ(layout.front(), LayoutTitle("Results - Statistics", 54.75f).front());

  EXPECT_FLOAT_EQ(m_doc->addResultsStatisticsBlock(statistics, 54.7f), 208.25f);
  layout = take();
  ASSERT_GE(layout.size(), 4u);
  EXPECT_EQ(Lines(layout.begin(), layout.begin() + 4), Concat({{"page"},
                                                               LayoutTitle("Results - Statistics", 241.5f),
                                                               {LayoutText(false, 9, "black", 22, 237, "Count")}}));

  const struct {
    const char* name;
    std::function<float(TestDocument&, float)> add;
    float fits;  // the lowest y it still fits at
  } rows[] = {
      {"balance", [](TestDocument& d, float y) { return d.addBalanceInfoBlock(Balance(), y); }, 21.5f + 32.75f},
      {"settings",
       [](TestDocument& d, float y) {
         return d.addAppSettingsBlock({"Settings", {{"a", "b"}}}, y);
       },
       21.5f + 7.0f},
      {"summary", [](TestDocument& d, float y) { return d.addResultsSummaryBlock(Statistics(), y); }, 21.5f + 33.25f},
      {"series identifications",
       [](TestDocument& d, float y) {
         return d.addSeriesIdentificationsBlock({"Ids", {{"a", "b"}, {"c", "d"}}}, y);
       },
       21.5f + 10.75f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FLOAT_EQ(row.add(*m_doc, row.fits), 21.5f);
    layout = take();
    EXPECT_EQ(std::count(layout.begin(), layout.end(), "page"), 0);
    (void)row.add(*m_doc, row.fits - 0.1f);
    layout = take();
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(layout.front(), "page");
    EXPECT_TRUE(Contains(layout[1], "text bold 12 black 22.00 244.25 ")) << layout[1];
  }
}

TEST_F(PdfBlocks, AResultBlockAt26WithoutIdentificationsOpensAPageForItsFirstLine) {
  const ApplicationResultInfo_ST result{"Result", 0, false, "", {}, kNet, {}, {}};
  EXPECT_FLOAT_EQ(m_doc->addResultBlock(result, 26), 234.5f);
  EXPECT_EQ(take(), Concat({{"page"}, LayoutTitle("Result", 241.5f), NetLine(22, 237, true), {Black(234.5f)}}));
}

TEST_F(PdfBlocks, AResultBlockWithIdentificationsQualityAndDetails) {
  ApplicationResultInfo_ST result{
      "Result", 0, false, "", {{"Sample ID", "S-1"}}, kNet, {{"Levelling", "OK", 0}}, {{"Tare", "10.00 g"}}};
  EXPECT_FLOAT_EQ(m_doc->addResultBlock(result, 200), 179.0f);
  const Lines head =
      Concat({LayoutTitle("Result", 200),
              {LayoutText(false, 9, "black", 22, 195.5f, "Sample ID"),
               LayoutText(false, 9, "black", 74, 195.5f, "S-1", true), Black(193.0f)},
              NetLine(22, 188.5f, true),
              {Grey(186.0f), LayoutText(false, 9, "black", 22, 181.5f, "Levelling"),
               LayoutText(false, 9, "black", 74, 181.5f, "OK"), LayoutText(false, 9, "black", 116, 181.5f, "Tare"),
               LayoutRightText(false, 9, "black", 176, 181.5f, "10.00 g", true),
               LayoutRule("grey", 0.1f, 112, 183.5f, 112, 181.5f), Black(179.0f)}});
  EXPECT_EQ(take(), head);

  // Check weighing adds its tolerance line between two black rules.
  CheckWeighingResultInfo_ST check;
  static_cast<ApplicationResultInfo_ST&>(check) = result;
  check.tolerance = {"In tolerance (- 1.2 g)", 0, true};
  EXPECT_FLOAT_EQ(m_doc->addResultBlock(check, 200), 172.0f);
  EXPECT_EQ(take(),
            Concat({head, {LayoutText(true, 9, "black", 22, 174.5f, "In tolerance (- 1.2 g)"), Black(172.0f)}}));

  // The identifications measure the head: ten rows do not fit at 50, so the title goes
  // with them to the new page.
  result.sampleIds.assign(10, {"Sample ID", "S-1"});
  ASSERT_FLOAT_EQ(m_doc->calculateSampleIDSectionHeightSeriesOFF(result.sampleIds), 40.75f);
  (void)m_doc->addResultBlock(result, 50);
  const Lines moved = take();
  ASSERT_GE(moved.size(), 3u);
  EXPECT_EQ(Lines(moved.begin(), moved.begin() + 3), Concat({{"page"}, LayoutTitle("Result", 241.5f)}));
  EXPECT_EQ(std::count(moved.begin(), moved.end(), LayoutTitle("Result", 241.5f)[0]), 1);
}

TEST_F(PdfBlocks, ItemsOfASeriesCarryTheirNumbersTitlesAndClosingRules) {
  ApplicationResultInfo_ST item{"Results - Samples", 1, false, "", {}, kNet, {}, {}};
  EXPECT_FLOAT_EQ(m_doc->addResultsSamplesBlock(item, 150), 143.0f);
  EXPECT_EQ(
      take(),
      Concat({LayoutTitle("Results - Samples", 150), {Number(1, 145.5f)}, NetLine(30, 145.5f, true), {Heavy(143.0f)}}));
  item.itemNumber = 2;
  EXPECT_FLOAT_EQ(m_doc->addResultsSamplesBlock(item, 143), 136.0f);
  EXPECT_EQ(take(), Concat({{Number(2, 138.5f)}, NetLine(30, 138.5f, true), {Heavy(136.0f)}}));
  item.itemNumber = 3;
  item.isLastItem = true;
  EXPECT_FLOAT_EQ(m_doc->addResultsSamplesBlock(item, 25), 234.5f);
  EXPECT_EQ(take(), Concat({{"page"},
                            LayoutTitle("Results - Samples", 241.5f),
                            {Number(3, 237)},
                            NetLine(30, 237, true),
                            {Black(234.5f)}}));
}

TEST_F(PdfBlocks, AnExcludedItemStartsWithItsGreyLineAndItsIdentifications) {
  const ApplicationResultInfo_ST item{"Results - Samples",    2,    false, "Excluded from statistics",
                                      {{"Sample ID", "S-2"}}, kNet, {},    {}};
  EXPECT_FLOAT_EQ(m_doc->addResultsSamplesBlock(item, 100), 79.0f);
  EXPECT_EQ(take(), Concat({{Number(2, 95.5f), LayoutText(true, 9, "grey", 30, 95.5f, "Excluded from statistics"),
                             BlackOn(93.0f), LayoutText(false, 9, "black", 30, 88.5f, "Sample ID"),
                             LayoutText(false, 9, "black", 82, 88.5f, "S-2", true), BlackOn(86.0f)},
                            NetLine(30, 81.5f, true),
                            {Heavy(79.0f)}}));
  // The excluded line is the first group: at 28.4 the number goes to the new page.
  (void)m_doc->addResultsSamplesBlock(item, 28.4f);
  const Lines moved = take();
  ASSERT_GE(moved.size(), 5u);
  EXPECT_EQ(Lines(moved.begin(), moved.begin() + 5),
            Concat({{"page"},
                    LayoutTitle("Results - Samples", 241.5f),
                    {Number(2, 237), LayoutText(true, 9, "grey", 30, 237, "Excluded from statistics")}}));
}

TEST_F(PdfBlocks, CheckWeighingAndFormulationItems) {
  CheckWeighingResultInfo_ST check;
  check.title = "Results - Samples";
  check.itemNumber = 1;
  check.isLastItem = true;
  check.result = kNet;
  check.tolerance = {"Above tolerance (+ 3.1 g)", 1, true};
  EXPECT_FLOAT_EQ(m_doc->addResultsSamplesBlock(check, 200), 186.0f);
  EXPECT_EQ(
      take(),
      Concat({LayoutTitle("Results - Samples", 200),
              {Number(1, 195.5f)},
              NetLine(30, 195.5f, true),
              {BlackOn(193.0f), LayoutText(true, 9, "red", 30, 188.5f, "Above tolerance (+ 3.1 g)"), Black(186.0f)}}));

  // A formulation component shows the title when asked, whatever its number.
  FormulationResultInfo_ST component{"Results - Components", 1, false, false, {}, kNet, {}, {}};
  EXPECT_FLOAT_EQ(m_doc->addResultsSamplesBlock(component, 200), 193.0f);
  EXPECT_EQ(take(), Concat({{Number(1, 195.5f)}, NetLine(30, 195.5f, true), {Heavy(193.0f)}}));
  component.itemNumber = 2;
  component.showTitle = true;
  (void)m_doc->addResultsSamplesBlock(component, 200);
  EXPECT_EQ(take().front(), LayoutTitle("Results - Components", 200).front());
}

TEST_F(PdfBlocks, ADensityBlockAlwaysTakesItsThreeSteps) {
  const DensityResultInfo_ST empty{"Result", 0, false, "", {}, {}, {}, {}, {}, {}, {}, {}, {}};
  EXPECT_FLOAT_EQ(m_doc->addResultBlock(empty, 200), 179.0f);
  EXPECT_EQ(take(), Concat({LayoutTitle("Result", 200), {Grey(193.0f), Grey(186.0f), Black(179.0f)}}));

  DensityResultInfo_ST item{"Results - Samples",
                            2,
                            true,
                            "",
                            {},
                            {"Weight in air", "", "10.0000 g"},
                            {{"Levelling", "OK", 0}},
                            {"Weight in liquid", "", "8.7000 g"},
                            {},
                            {},
                            {"Density", "", "1.25000 g/cm3"},
                            {},
                            {{"Volume", "8.0 cm3"}}};
  EXPECT_FLOAT_EQ(m_doc->addResultsSamplesBlock(item, 200), 165.0f);
  EXPECT_EQ(take(), (Lines{Number(2, 195.5f), LayoutText(true, 9, "black", 30, 195.5f, "Weight in air"),
                           LayoutRightText(true, 9, "black", 176, 195.5f, "10.0000 g"), GreyOn(193.0f),
                           LayoutText(false, 9, "black", 30, 188.5f, "Levelling"),
                           LayoutText(false, 9, "black", 82, 188.5f, "OK"), BlackOn(186.0f),
                           LayoutText(false, 9, "black", 30, 181.5f, "Weight in liquid"),
                           LayoutRightText(false, 9, "black", 176, 181.5f, "8.7000 g"), GreyOn(179.0f),
                           LayoutText(false, 9, "black", 30, 174.5f, "Density"),
                           LayoutRightText(false, 9, "black", 176, 174.5f, "1.25000 g/cm3"), GreyOn(172.0f),
                           LayoutText(false, 9, "black", 122, 167.5f, "Volume"),
                           LayoutRightText(false, 9, "black", 176, 167.5f, "8.0 cm3", true),
                           LayoutRule("grey", 0.1f, 118, 169.5f, 118, 167.5f), Black(165.0f)}));
}

TEST_F(PdfBlocks, BackWeighingBlocks) {
  BackWeighingResultInfo_ST result;
  result.title = "Result";
  result.differenceLines = {{"Difference weight", "-0.1234 g"}, {"Difference %", "-1.23 %"}};
  result.initialWeight = {"Initial weight", "2024-05-17 09:00:00", "10.0000 g"};
  result.finalWeight = {"Final weight", "2024-05-17 09:41:07", "9.8766 g"};
  result.qualityInfo2 = {{"Levelling", "OK", 0}};
  EXPECT_FLOAT_EQ(m_doc->addResultBlock(result, 200), 168.25f);
  EXPECT_EQ(take(), Concat({LayoutTitle("Result", 200),
                            {LayoutText(true, 9, "black", 22, 195.5f, "Difference weight"),
                             LayoutRightText(true, 9, "black", 176, 195.5f, "-0.1234 g", true),
                             LayoutText(false, 9, "black", 22, 191.75f, "Difference %"),
                             LayoutRightText(false, 9, "black", 176, 191.75f, "-1.23 %", true), Black(189.25f),
                             LayoutText(false, 9, "black", 22, 184.75f, "Initial weight"),
                             LayoutText(false, 9, "black", 74, 184.75f, "2024-05-17 09:00:00"),
                             LayoutRightText(false, 9, "black", 176, 184.75f, "10.0000 g"), Black(182.25f),
                             LayoutText(false, 9, "black", 22, 177.75f, "Final weight"),
                             LayoutText(false, 9, "black", 74, 177.75f, "2024-05-17 09:41:07"),
                             LayoutRightText(false, 9, "black", 176, 177.75f, "9.8766 g"), Grey(175.25f),
                             LayoutText(false, 9, "black", 22, 170.75f, "Levelling"),
                             LayoutText(false, 9, "black", 74, 170.75f, "OK"), Black(168.25f)}}));

  // Without difference lines and identifications the head measures a one-line group.
  result.differenceLines.clear();
  result.finalWeight = {};
  result.qualityInfo2.clear();
  EXPECT_FLOAT_EQ(m_doc->addResultBlock(result, 28.5f), 21.5f);
  EXPECT_EQ(take().front(), LayoutTitle("Result", 28.5f).front());
  EXPECT_FLOAT_EQ(m_doc->addResultBlock(result, 28.4f), 234.5f);
  EXPECT_EQ(take(), (Lines{Black(28.4f), "page", LayoutTitle("Result", 241.5f)[0], LayoutTitle("Result", 241.5f)[1],
                           LayoutText(false, 9, "black", 22, 237, "Initial weight"),
                           LayoutText(false, 9, "black", 74, 237, "2024-05-17 09:00:00"),
                           LayoutRightText(false, 9, "black", 176, 237, "10.0000 g"), Black(234.5f)}));

  BackWeighingResultInfo_ST item;
  item.title = "Results - Samples";
  item.itemNumber = 4;
  item.differenceLines = {{"Difference weight", "-0.1234 g"}};
  item.initialWeight = {"Initial weight", "", "10.0000 g"};
  EXPECT_FLOAT_EQ(m_doc->addResultsSamplesBlock(item, 100), 86.0f);
  EXPECT_EQ(take(), (Lines{Number(4, 95.5f), LayoutText(true, 9, "black", 30, 95.5f, "Difference weight"),
                           LayoutRightText(true, 9, "black", 176, 95.5f, "-0.1234 g", true), BlackOn(93.0f),
                           LayoutText(false, 9, "black", 30, 88.5f, "Initial weight"),
                           LayoutRightText(false, 9, "black", 176, 88.5f, "10.0000 g"), Heavy(86.0f)}));
}

TEST_F(PdfBlocks, ADifferentialItemWithoutItsSecondWeightStillShowsItsQuality) {
  DifferentialWeighingResultInfo_ST item;
  item.title = "Results - Samples";
  item.itemNumber = 1;
  item.isLastItem = true;
  item.differenceLines = {{"Difference weight", "0.5000 g", "", ""}};
  item.weight1 = {"Initial weight", "", "10.0000 g"};
  item.qualityInfo2 = {{"Levelling", "Not levelled", 1}};
  EXPECT_FLOAT_EQ(m_doc->addResultsSamplesBlock(item, 200), 179.0f);
  EXPECT_EQ(take(), Concat({LayoutTitle("Results - Samples", 200),
                            {Number(1, 195.5f), LayoutText(true, 9, "black", 30, 195.5f, "Difference weight"),
                             LayoutRightText(true, 9, "black", 176, 195.5f, "0.5000 g", true), BlackOn(193.0f),
                             LayoutText(false, 9, "black", 30, 188.5f, "Initial weight"),
                             LayoutRightText(false, 9, "black", 176, 188.5f, "10.0000 g"), GreyOn(186.0f),
                             LayoutText(false, 9, "black", 30, 181.5f, "Levelling"),
                             LayoutText(false, 9, "red", 82, 181.5f, "Not levelled"), Black(179.0f)}}));
  // Neither difference lines nor identifications: the head counts a one-line group.
  item.differenceLines.clear();
  item.itemNumber = 2;
  (void)m_doc->addResultsSamplesBlock(item, 28.5f);
  EXPECT_EQ(take().front(), Number(2, 24.0f));
  (void)m_doc->addResultsSamplesBlock(item, 28.4f);
  const Lines moved = take();
  EXPECT_EQ(std::count(moved.begin(), moved.end(), Number(2, 237)), 1);
  EXPECT_EQ(std::count(moved.begin(), moved.end(), Number(2, 23.9f)), 0);
}

// Three series identifications of 800 characters after the balance block leave no room
// for the statistics: they go whole to a new page, and nothing runs into the footer.
TEST_F(PdfBlocks, LongSeriesIdentificationsAndTheStatisticsStayAboveTheFooter) {
  auto doc = newDocument();
  Pdf_Header_Footer_Info_ST info = fullInfo();
  doc->initHeaderAndFooter(info);
  m_log.clear();
  GeneralBlockInfo_ST ids{"Series identifications", {}};
  for (int i = 1; i <= 3; ++i) {
    std::string value;
    while (value.size() < 800) value += "LOT" + std::to_string(i) + "-2024-05-17-" + std::to_string(value.size()) + " ";
    value.resize(800);
    ids.lstLinesInfo.push_back({"Identification " + std::to_string(i), value});
  }
  float y = doc->addBalanceInfoBlock(Balance(), 219.5f);
  y = doc->addSeriesIdentificationsBlock(ids, y - 12);
  ASSERT_LT(y - 24 - 33.25f, 21.5f) << "the statistics fit below the identifications";
  const int pages = doc->pageCount();
  y = doc->addResultsStatisticsBlock(Statistics(), y - 24);
  EXPECT_FLOAT_EQ(y, 241.5f - 33.25f);
  EXPECT_EQ(doc->pageCount(), pages + 1);
  for (const FMT_PDFDrawCall_ST& call : m_log.calls()) {
    if (call.operation != "TextOut" && call.operation != "MoveTo" && call.operation != "LineTo") continue;
    const float local = call.args[1] / 2.8346477f - 21.5f;
    if (Contains(call.text, "Document created") || call.text == info.footerRightText || call.text == "Signature" ||
        (call.operation != "TextOut" && std::fabs(local - 11.0f) < 0.01f))
      continue;  // the footer
    EXPECT_GE(local, 21.5f - 0.001f) << Format(call);
  }
  const std::string path = reportPath("long-ids.pdf");
  ASSERT_TRUE(doc->SaveToFile(path));
  std::string text;
  for (const std::string& page : PdfPageTexts(path)) text += page;
  for (const LabelValueLine_ST& line : Statistics().lstLinesInfo) {
    EXPECT_TRUE(Contains(text, line.label)) << line.label;
    EXPECT_TRUE(Contains(text, line.value)) << line.value;
  }
  EXPECT_TRUE(Contains(text, "Results - Statistics"));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Contains(text, "Identification " + std::to_string(i)));
}

// A report with every block, kept with its pages as PNG for a reviewer.
TEST_F(PdfBlocks, DemoReportWithEveryBlockIsKeptWithItsPagesAsPictures) {
  auto doc = newDocument();
  Pdf_Header_Footer_Info_ST info = fullInfo();
  info.title = "Weighing measurement series";
  info.appBarText = "Weighing measurement series - 2024-05-17 09:41";
  doc->initHeaderAndFooter(info);
  float y = doc->addBalanceInfoBlock(Balance(), 219.5f);
  y = doc->addAppSettingsBlock(
      {"Application settings", {{"Minimum weight", "Off"}, {"Target", "100.00 g"}, {"Tolerance", "2.5 %"}}}, y - 12);
  y = doc->addSeriesIdentificationsBlock(
      {"Series identifications",
       {{"Lot", "LOT-2024-05-17-0001-ABCDEFGHIJKLMNOPQRSTUVWXYZ-0123456789-ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"Operator", "Maria Keller"}}},
      y - 12);
  for (uint32_t n = 1; n <= 9; ++n) {
    CheckWeighingResultInfo_ST item;
    item.title = "Results - Samples";
    item.itemNumber = n;
    item.isLastItem = n == 9;
    if (n == 4) item.excludedText = "Excluded from statistics";
    item.sampleIds = {{"Sample ID", "S-" + std::to_string(n)}};
    item.result = {"Net", "2024-05-17 09:41:0" + std::to_string(n), "100.0" + std::to_string(n) + " g"};
    item.qualityInfo = {
        {"Levelling", n == 6 ? "Not levelled: level the balance before weighing" : "OK", n == 6 ? 1 : 0},
        {"Min. weight", "OK", 0}};
    item.resultDetails = {{"Tare", "10.00 g"}, {"Gross", "110.0" + std::to_string(n) + " g"}};
    item.tolerance = {n == 6 ? "Above tolerance (+ 3.1 g)" : "In tolerance (- 0.2 g)", n == 6 ? 1 : 0, true};
    y = doc->addResultsSamplesBlock(item, y - (n == 1 ? 12 : 0));
  }
  y = doc->addResultsStatisticsBlock(Statistics(), y - 24);
  DifferentialWeighingResultInfo_ST differential;
  differential.title = "Results - Differential";
  differential.itemNumber = 1;
  differential.isLastItem = true;
  differential.differenceLines = {{"Difference weight 1 | 2", "0.5000 g", "0.4990 g", ""},
                                  {"Difference % 1 | 2", "5.00 %", "4.99 %", ""}};
  differential.weight1 = {"Initial weight", "2024-05-17 09:00:00", "10.0000 g"};
  differential.weight2 = {"Final weight 1", "2024-05-17 10:00:00", "10.5000 g"};
  differential.qualityInfo2 = {{"Levelling", "OK", 0}};
  differential.resultDetails2 = {{"Tare", "1.0000 g"}};
  differential.weight3 = {"Final weight 2", "2024-05-17 11:00:00", "10.4990 g"};
  (void)doc->addResultsSamplesBlock(differential, y - 12);

  const std::string folder = std::string(BELSORA_BINARY_DIR) + "/test-artefacts/pdf";
  fs::create_directories(folder);
  const std::string path = folder + "/blocks-report.pdf";
  ASSERT_TRUE(doc->SaveToFile(path));
  for (int page = 1; page <= 9; ++page) fs::remove(folder + "/blocks-report-" + std::to_string(page) + ".png");
  int status = -1;
  (void)RunProgram({"pdftoppm", "-png", "-r", "72", path, folder + "/blocks-report"}, &status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(fs::exists(folder + "/blocks-report-1.png"));
  const auto pages = PdfPageTexts(path);
  ASSERT_GE(pages.size(), 2u);
  std::string text;
  for (const std::string& page : pages) text += page;
  for (const char* part : {"Balance", "Application settings", "Series identifications", "Results - Samples",
                           "Excluded from statistics", "Results - Statistics", "Difference weight 1 | 2"})
    EXPECT_TRUE(Contains(text, part)) << part;
}

}  // namespace
}  // namespace PdfTest
