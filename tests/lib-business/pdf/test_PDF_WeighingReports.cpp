// The basic and check weighing reports: their block order, the samples of a series
// (basic weighing's always from the stored series, check weighing's from the list the
// result carries or else the stored series), the excluded line, the check threshold and
// the tolerance line, and the reports that lack their record.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BasicWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_CheckWeighing_Builder.h"

namespace PdfTest {
namespace {

using namespace BalanceBusiness;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A test changes settings and result, then calls Build, which stores the settings, runs one
// builder and leaves its blocks, drawing calls and layout for the checks. The builder is driven
// directly, without the entry's publish operations.
class WeighingReports : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    if (HasFatalFailure()) return;
    settings = DefaultSettings();
    // Leaves the sample pointer null, the counts 0 and the texts empty, so a test sets just what
    // it needs.
    std::memset(static_cast<void*>(&result), 0, sizeof result);
  }
  // The report of the builder kind for a published single sample or series result;
  // the log lines it wrote.
  template <typename Builder, typename Record>
  std::string Build(APP_ApplicationType_E type, const Record& record, bool* saved = nullptr) {
    // The settings reach the builder through the store. Since this happens on every build, a test
    // changes the settings member between builds; values it stored itself for the same type would
    // be overwritten here.
    StoreSettings(type, settings);
    // Without clearing, blocks of an earlier build in the same test would mix with the new ones.
    m_blocks.Clear();
    m_calls.clear();
    return BusinessTest::Captured([&] {
      Recorded<Builder> builder(m_blocks, &m_calls);
      // The record's type picks the setter, not the series switch in the settings. That lets a
      // test hand over a record that doesn't match the switch. With if constexpr the branch not
      // taken isn't compiled for the other record type.
      if constexpr (std::is_same_v<Record, PUB_SingleSample_ST>)
        builder.SetSingleSampleSeriesOff(record);
      else
        builder.setResultsSamplesSeriesOn(record);
      // Does by hand what the publish operations do around a build: the static pointer names the
      // builder while it runs and is cleared before the local builder goes out of scope.
      PUB_PdfFormatApplication_C::m_pAppBuilder = &builder;
      const bool ok = builder.GeneratePdfFile(ReportPath("report.pdf"));
      PUB_PdfFormatApplication_C::m_pAppBuilder = nullptr;
      if (saved != nullptr) *saved = ok;
      // Must happen in here, while the builder and its document still exist.
      layout = Layout(m_calls, builder.document());
    });
  }
  // Series on with its statistics, the series' samples listed in the result.
  void SeriesWith(const std::vector<ADP_ApplicationSamples_ST>& samples, bool listed) {
    // Both switches are turned on here, so a test that wants the statistics off has to clear them
    // after this call.
    settings.general.measurementSeriesOn = 1;
    settings.general.statisticsOn = 1;
    // The fixture keeps its own copy because result.samples points into it. The pointer holds
    // until the next call assigns the list again.
    list = samples;
    result.resultNumber = static_cast<uint16_t>(samples.size());
    result.sampleCount = static_cast<uint16_t>(samples.size());
    // Null when the samples aren't to be listed, and also when there are none. The counts above
    // are set either way, so an unlisted series of three still says 3.
    result.samples = listed && !list.empty() ? list.data() : nullptr;
    // A fixed text, not computed from the samples: the three samples 1.25, 2.5 and 3.75 average
    // 2.5, yet the record says 2.00 g.
    std::strcpy(result.statistics.average, "2.00 g");
    SetSeriesId(result.series.entries[0], "Lot", "L-4");
  }
  // The numbers and last marks of the sample items, in order.
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    // A head reads like "item 1 @219.50", with the height after the @. Cutting at " @" leaves
    // "item 1", or "item 3 last" for the item that closes the section. A head without the mark is
    // kept whole.
    for (const auto& head : m_blocks.Heads())
      if (head.rfind("item ", 0) == 0) items.push_back(head.substr(0, head.find(" @")));
    return items;
  }

  Settings settings;
  PUB_ApplicationResultData_ST result{};
  // Owns the samples that result.samples points to.
  std::vector<ADP_ApplicationSamples_ST> list;
  std::vector<std::string> layout;
};

// Just the second sample gets an ID, so its item has an ID line and shows that an ID stays with
// its own sample.
std::vector<ADP_ApplicationSamples_ST> ThreeSamples() {
  std::vector<ADP_ApplicationSamples_ST> samples{ReportData::Sample(1.25), ReportData::Sample(2.5),
                                                 ReportData::Sample(3.75)};
  ReportData::SetId(samples[1].ids.entries[3], "", "second");
  return samples;
}

// Stores the samples as the application's open series.
void StoreOpenSeries(APP_ApplicationType_E type, const std::vector<ADP_ApplicationSamples_ST>& samples) {
  // Samples are stored from index 0, while the report numbers its items from 1.
  for (uint16_t i = 0; i < samples.size(); ++i) ReportData::StoreSample(type, i, samples[i]);
  // The series record carries the running flag and the count. The reports go by it, so samples
  // stored without it would not make an open series.
  ReportData::StoreSeriesRecord(type, true, static_cast<uint16_t>(samples.size()));
}

TEST_F(WeighingReports, ASeriesListsItsThreeSamplesAndOnlyTheThirdClosesTheSection) {
  StoreOpenSeries(APP_TYPE_WEIGHING, ThreeSamples());
  // The same three samples are both stored and listed, so this test doesn't depend on which source
  // the builder uses; the next one separates them.
  SeriesWith(ThreeSamples(), true);
  bool saved = false;
  (void)Build<PDF_BasicWeighing_Builder_C>(APP_TYPE_WEIGHING, result, &saved);
  ASSERT_TRUE(saved);
  EXPECT_THAT(Items(), ElementsAre("item 1", "item 2", "item 3 last"));
  const auto heads = m_blocks.Heads();
  // Header, series, statistics and three items make six. The assertion stops the test before the
  // indexed checks could run past the end.
  ASSERT_GE(heads.size(), 6u);
  EXPECT_EQ(heads[1], "series @219.50 Series identifications");
  EXPECT_THAT(heads[2], HasSubstr("statistics @"));
  EXPECT_THAT(heads[3], HasSubstr("item 1 @"));
  EXPECT_THAT(m_blocks.Block("series"), ElementsAre("Lot: L-4"));
  EXPECT_THAT(m_blocks.Block("item 2"), ElementsAre("id Sample ID: second", "line Gross weight |  | 2.50 g"));
  EXPECT_THAT(m_blocks.Block("header"), Contains("line2: Weighing measurement series"));
  // The section title stands above the first item only.
  int titles = 0;
  // Counts over the whole layout, because a title repeated above a later item would not show in
  // the block heads.
  for (const auto& line : layout) titles += line.find("\"Results - Samples\"") != std::string::npos ? 1 : 0;
  EXPECT_EQ(titles, 1);
}

// Basic weighing lists the stored series, whatever the published record carries: 30
// stored samples print 30 items beside a record of one; a series stored empty or closed
// prints no sample, its statistics and identifications still come from the record.
TEST_F(WeighingReports, BasicWeighingListsTheStoredSeriesNotThePublishedSamples) {
  std::vector<ADP_ApplicationSamples_ST> stored;
  // Weights run from 1.00 g to 30.00 g, so item 30 must show 30.00 g. The 99 g of the published
  // record would give itself away.
  for (int i = 0; i < 30; ++i) stored.push_back(Sample(1.0 + i));
  StoreOpenSeries(APP_TYPE_WEIGHING, stored);
  // Sets both counts of the result to 1, so neither the list nor its count can explain 30 items.
  SeriesWith({Sample(99.0)}, true);
  (void)Build<PDF_BasicWeighing_Builder_C>(APP_TYPE_WEIGHING, result);
  const auto items = Items();
  ASSERT_EQ(items.size(), 30u);
  EXPECT_EQ(items.front(), "item 1");
  EXPECT_EQ(items.back(), "item 30 last");
  EXPECT_THAT(m_blocks.Block("item 30"), ElementsAre("line Gross weight |  | 30.00 g"));

  struct Row {
    const char* what;
    bool open;
    uint16_t count;
  };
  // The 30 samples are still in the store for both rows, and just the series record changes. In
  // the first row the count of 0 hides them, in the second the cleared running flag does, although
  // the count says 30.
  for (const Row& row : {Row{"stored empty", true, 0}, Row{"closed", false, 30}}) {
    SCOPED_TRACE(row.what);
    ReportData::StoreSeriesRecord(APP_TYPE_WEIGHING, row.open, row.count);
    (void)Build<PDF_BasicWeighing_Builder_C>(APP_TYPE_WEIGHING, result);
    EXPECT_THAT(Items(), IsEmpty());
    EXPECT_THAT(m_blocks.Heads(), Contains(HasSubstr("statistics @")));
    EXPECT_THAT(m_blocks.Block("series"), ElementsAre("Lot: L-4"));
  }
}

// A series holds 999 samples at most: a longer list stops there, its 999th item closing
// the section.
TEST_F(WeighingReports, AListLongerThan999StopsAtThe999th) {
  // Check weighing is used because it takes the list from the result; basic weighing would look in
  // the store, where this test has put nothing.
  SeriesWith(std::vector<ADP_ApplicationSamples_ST>(1000, Sample(1.0)), true);
  (void)Build<PDF_CheckWeighing_Builder_C>(APP_TYPE_CHECK_WEIGHING, result);
  const auto items = Items();
  ASSERT_EQ(items.size(), 999u);
  EXPECT_EQ(items.back(), "item 999 last");
  // The item before the last has no mark, so "last" moved to the 999th and wasn't set on its
  // neighbour as well.
  EXPECT_EQ(items[997], "item 998");
}

TEST_F(WeighingReports, AResultWithoutAListTakesTheStoredSeriesWhileItIsOpen) {
  const auto samples = ThreeSamples();
  StoreOpenSeries(APP_TYPE_CHECK_WEIGHING, samples);
  // The result says 3 samples but carries no list, which sends the check weighing builder to the
  // store.
  SeriesWith(samples, false);
  (void)Build<PDF_CheckWeighing_Builder_C>(APP_TYPE_CHECK_WEIGHING, result);
  EXPECT_THAT(Items(), ElementsAre("item 1", "item 2", "item 3 last"));

  // Running flag 0: the series is over, nothing stored is listed.
  ReportData::StoreSeriesRecord(APP_TYPE_CHECK_WEIGHING, false, 3);
  (void)Build<PDF_CheckWeighing_Builder_C>(APP_TYPE_CHECK_WEIGHING, result);
  EXPECT_THAT(Items(), IsEmpty());
  EXPECT_THAT(m_blocks.Heads(), Contains(HasSubstr("statistics @")));
}

TEST_F(WeighingReports, TheExcludedLineOnlyWithTheStatisticsOn) {
  // The second argument marks a sample as excluded: the first one is, the second isn't.
  std::vector<ADP_ApplicationSamples_ST> samples{Sample(1.0, 1), Sample(2.0, 0)};
  StoreOpenSeries(APP_TYPE_WEIGHING, samples);
  SeriesWith(samples, true);
  // Has to follow SeriesWith, which switches the statistics on.
  settings.general.statisticsOn = 0;
  (void)Build<PDF_BasicWeighing_Builder_C>(APP_TYPE_WEIGHING, result);
  EXPECT_THAT(m_blocks.Block("item 1"), ElementsAre("line Gross weight |  | 1.00 g"));
  settings.general.statisticsOn = 1;
  (void)Build<PDF_BasicWeighing_Builder_C>(APP_TYPE_WEIGHING, result);
  EXPECT_THAT(m_blocks.Block("item 1"),
              ElementsAre("excluded Excluded from statistics", "line Gross weight |  | 1.00 g"));
  // With the statistics on, a sample that isn't excluded still gets no such line.
  EXPECT_THAT(m_blocks.Block("item 2"), ElementsAre("line Gross weight |  | 2.00 g"));
  EXPECT_THAT(layout, Contains(HasSubstr("text bold 9 grey 30.00")));
}

TEST_F(WeighingReports, WithEveryBalanceSwitchOffTheSettingsOpenThePage) {
  // Application settings is the one switch given, so no balance block comes between the header and
  // the settings.
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  (void)Build<PDF_BasicWeighing_Builder_C>(APP_TYPE_WEIGHING, Published(5));
  const auto heads = m_blocks.Heads();
  // Header, settings, result and save.
  ASSERT_EQ(heads.size(), 4u);
  EXPECT_EQ(heads[1], "settings @219.50 Application settings");
  EXPECT_THAT(heads[2], HasSubstr("result @"));
  // The settings block stands at 219.50, so the result must start elsewhere. The same height would
  // mean that the settings had taken no room on the page.
  EXPECT_NE(heads[2], "result @219.50 Result");
  // The check weighing settings block is the same, with its threshold.
  settings.thresholdOn = true;
  settings.threshold = 10;
  (void)Build<PDF_CheckWeighing_Builder_C>(APP_TYPE_CHECK_WEIGHING, Published(5));
  EXPECT_THAT(m_blocks.Heads(), Contains("settings @219.50 Application settings"));
  EXPECT_THAT(m_blocks.Block("settings"), ElementsAre("Target weight: Inactive", "Check threshold: 10 %"));
}

// A Chinese sample ID prints in the East Asian face: the report reads back with it.
TEST_F(WeighingReports, AChineseSampleIdReadsBackFromTheReport) {
  auto sample = Published(12.0);
  ReportData::SetId(sample.identifications.entries[3], "Sample ID", "样品-甲12");
  bool saved = false;
  (void)Build<PDF_BasicWeighing_Builder_C>(APP_TYPE_WEIGHING, sample, &saved);
  ASSERT_TRUE(saved);
  // Reads the text from the saved file and not from the recorded blocks, so it also covers the
  // font and the encoding in the PDF.
  const auto pages = PdfPageTexts(ReportPath("report.pdf"));
  ASSERT_FALSE(pages.empty());
  EXPECT_THAT(pages[0], HasSubstr("样品-甲12"));
}

TEST_F(WeighingReports, TheCheckThresholdAsAPercentageOrInactive) {
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  struct Row {
    bool on;
    int32_t threshold;
    const char* text;
  };
  // The last row keeps a threshold of 10 with the switch off: the switch decides, not the value.
  // The -5 shows that a negative threshold keeps its sign.
  for (const Row& row : {Row{true, 10, "10 %"}, Row{true, -5, "-5 %"}, Row{false, 10, "Inactive"}}) {
    settings.thresholdOn = row.on;
    settings.threshold = row.threshold;
    (void)Build<PDF_CheckWeighing_Builder_C>(APP_TYPE_CHECK_WEIGHING, Published(5));
    EXPECT_THAT(m_blocks.Block("settings"), Contains(std::string("Check threshold: ") + row.text)) << row.threshold;
  }
}

TEST_F(WeighingReports, AReportWithoutTheRecordItsSeriesSwitchAsksForKeepsItsSettings) {
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  // The switch asks for a series while Build hands over a single sample, so the builder has no
  // result record. The header and settings are still printed and the file is saved; the missing
  // part shows in the log.
  settings.general.measurementSeriesOn = 1;
  std::string log = Build<PDF_BasicWeighing_Builder_C>(APP_TYPE_WEIGHING, Published(5));
  EXPECT_THAT(m_blocks.Heads(), ElementsAre("header", "settings @219.50 Application settings", "save ok"));
  EXPECT_THAT(log, HasSubstr("FAIL"));
  EXPECT_THAT(log, HasSubstr("m_pResultsSamples == nullptr, function: AddPdfContent"));
  log = Build<PDF_CheckWeighing_Builder_C>(APP_TYPE_CHECK_WEIGHING, Published(5));
  EXPECT_THAT(m_blocks.Heads(), ElementsAre("header", "settings @219.50 Application settings", "save ok"));
  EXPECT_THAT(log, HasSubstr("m_pResultsSamples == nullptr, function: AddPdfContent"));

  // The reverse mismatch: the switch asks for a single sample, and the record given is a series
  // result.
  settings.general.measurementSeriesOn = 0;
  log = Build<PDF_BasicWeighing_Builder_C>(APP_TYPE_WEIGHING, result);
  EXPECT_THAT(m_blocks.Heads(), ElementsAre("header", "settings @219.50 Application settings", "save ok"));
  EXPECT_THAT(log, HasSubstr("m_pSingleSample == nullptr, function: AddPdfContent"));
}

TEST_F(WeighingReports, TheToleranceLineByTheToleranceState) {
  struct Row {
    uint32_t state;
    const char* deviation;
    const char* text;
    bool bold;
    int32_t colour;
  };
  // In state 3 the sign is set apart from the number, so "-1.2" with unit g becomes "- 1.2 g", and
  // "5" without a sign stays "5 g". States 4 and 5 are bold in colour 1. The values 0 and 6, on
  // either side of the handled states, give an empty text, neither bold nor coloured.
  const Row rows[] = {
      {1, "", "In tolerance (On target)", true, 0},
      {2, "", "Undefined tolerance", false, 0},
      {3, "-1.2", "In tolerance (- 1.2 g)", true, 0},
      {3, "+0.25", "In tolerance (+ 0.25 g)", true, 0},
      {3, "5", "In tolerance (5 g)", true, 0},
      {4, "", "Above tolerance", true, 1},
      {5, "", "Below tolerance", true, 1},
      {0, "", "", false, 0},
      {6, "", "", false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.state) + " " + row.deviation);
    // A new object for each row, so an empty result can't be hidden by the text of the row before.
    CheckWeighingToleranceInfo_ST tolerance;
    PDF_CheckWeighing_Builder_C::AddSectionToleranceInfo(tolerance, static_cast<APP_ToleranceResultState_E>(row.state),
                                                         row.deviation, "g");
    EXPECT_EQ(tolerance.text, row.text);
    EXPECT_EQ(tolerance.isBold, row.bold);
    EXPECT_EQ(tolerance.fontColorIndex, row.colour);
  }
}

TEST_F(WeighingReports, ACheckWeighingSampleEndsWithItsToleranceLine) {
  auto sample = Published(12.0);
  sample.toleranceState = 3;
  std::strcpy(sample.deviation, "-1.2");
  std::strcpy(sample.deviationUnit, "g");
  (void)Build<PDF_CheckWeighing_Builder_C>(APP_TYPE_CHECK_WEIGHING, sample);
  EXPECT_THAT(m_blocks.Block("result"),
              ElementsAre("line Gross weight |  | 12.00 g", "tolerance In tolerance (- 1.2 g) [bold]"));
  EXPECT_THAT(m_blocks.Block("header"), Contains("line2: Check weighing measurement"));
  EXPECT_THAT(layout, Contains(HasSubstr("text bold 9 black 22.00")));
  EXPECT_THAT(layout, Contains(HasSubstr("\"In tolerance (- 1.2 g)\"")));

  sample.toleranceState = 4;
  (void)Build<PDF_CheckWeighing_Builder_C>(APP_TYPE_CHECK_WEIGHING, sample);
  EXPECT_THAT(m_blocks.Block("result"), Contains("tolerance Above tolerance [bold] [1]"));
  bool red = false;
  // Both parts must be in the same layout line. Two separate Contains checks could be met by a red
  // text and a black "Above tolerance" on different lines.
  for (const auto& line : layout)
    red = red || (line.find("text bold 9 red 22.00") == 0 && line.find("\"Above tolerance\"") != std::string::npos);
  EXPECT_TRUE(red);

  sample.toleranceState = 0;
  (void)Build<PDF_CheckWeighing_Builder_C>(APP_TYPE_CHECK_WEIGHING, sample);
  // State 0 still adds the tolerance line, just without a text, so the block keeps its shape.
  EXPECT_THAT(m_blocks.Block("result"), Contains("tolerance "));
}

TEST_F(WeighingReports, ACheckWeighingSeriesHasAToleranceLinePerSample) {
  auto samples = ThreeSamples();
  samples[0].toleranceState = 3;
  // A sample of a series takes its deviation from differenceToTarget and differenceUnit, where the
  // single sample has deviation and deviationUnit. The printed form is the same: "+0.05" becomes
  // "+ 0.05 g".
  std::strcpy(samples[0].differenceToTarget, "+0.05");
  std::strcpy(samples[0].differenceUnit, "g");
  samples[2].toleranceState = 5;
  // Stored after the changes above, because the report reads these samples from the store:
  // SeriesWith below leaves the result without a list.
  for (uint16_t i = 0; i < samples.size(); ++i) StoreSample(APP_TYPE_CHECK_WEIGHING, i, samples[i]);
  StoreSeriesRecord(APP_TYPE_CHECK_WEIGHING, true, 3);
  SeriesWith(samples, false);
  (void)Build<PDF_CheckWeighing_Builder_C>(APP_TYPE_CHECK_WEIGHING, result);
  EXPECT_THAT(Items(), ElementsAre("item 1", "item 2", "item 3 last"));
  EXPECT_THAT(m_blocks.Block("item 1"), Contains("tolerance In tolerance (+ 0.05 g) [bold]"));
  EXPECT_THAT(m_blocks.Block("item 3"), Contains("tolerance Below tolerance [bold] [1]"));
  EXPECT_THAT(m_blocks.Block("header"), Contains("line2: Check weighing measurement series"));
}

// In the power-save state the store reads nothing into the buffers it is given: no
// stored sample and no profile of an earlier read shows up.
TEST_F(WeighingReports, WhatTheStoreRefusesInPowerSaveIsLeftOut) {
  SetReport({PUB_REPORT_WEIGHING_PROFILE_ON});
  StoreProfile(0, "Default");
  const auto samples = ThreeSamples();
  for (uint16_t i = 0; i < samples.size(); ++i) StoreSample(APP_TYPE_WEIGHING, i, samples[i]);
  StoreSeriesRecord(APP_TYPE_WEIGHING, true, 3);
  (void)Build<PDF_BasicWeighing_Builder_C>(APP_TYPE_WEIGHING, Published(5));
  // This first build shows that the profile can be read in the normal state. Without it, the "---"
  // below could just as well come from a profile that was never stored.
  EXPECT_THAT(m_blocks.Block("balance"), ElementsAre("quality Weighing profile name: Default"));

  enterPowerSave(true);
  (void)Build<PDF_BasicWeighing_Builder_C>(APP_TYPE_WEIGHING, Published(5));
  // Had the builder kept the name from the earlier read, "Default" would be printed here.
  EXPECT_THAT(m_blocks.Block("balance"), ElementsAre("quality Weighing profile name: ---"));
  SeriesWith(samples, false);
  const std::string log = Build<PDF_BasicWeighing_Builder_C>(APP_TYPE_WEIGHING, result);
  // Switched back before the checks, so the test and the fixture's teardown go on in the normal
  // state.
  enterPowerSave(false);
  EXPECT_THAT(Items(), IsEmpty());
  // The number is the store index, which starts at 0, so this is the first of the three samples.
  EXPECT_THAT(log, HasSubstr("stored sample 0 of the series not readable"));
}

// The stored series of another application is never the check weighing's.
TEST_F(WeighingReports, EachReportReadsItsOwnApplicationsSettingsAndSeries) {
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  // Basic weighing gets a target of 100 that check weighing doesn't have. Build stores the
  // fixture's default settings under check weighing alone, so this target would show up if the
  // wrong settings were read.
  Settings basic = DefaultSettings();
  basic.target.targetWeightOn = true;
  basic.target.targetWeight = 100;
  StoreSettings(APP_TYPE_WEIGHING, basic);
  const auto samples = ThreeSamples();
  for (uint16_t i = 0; i < samples.size(); ++i) StoreSample(APP_TYPE_WEIGHING, i, samples[i]);
  StoreSeriesRecord(APP_TYPE_WEIGHING, true, 3);
  // Check weighing's own series is open but empty, while basic weighing's holds three samples. An
  // item in the report could therefore only come from the wrong series.
  StoreSeriesRecord(APP_TYPE_CHECK_WEIGHING, true, 0);
  // With no samples the result's list pointer is null and its counts are 0, so the store is the
  // one place samples could come from.
  SeriesWith({}, false);
  (void)Build<PDF_CheckWeighing_Builder_C>(APP_TYPE_CHECK_WEIGHING, result);
  EXPECT_THAT(m_blocks.Block("settings"), ElementsAre("Target weight: Inactive", "Check threshold: Inactive"));
  EXPECT_THAT(Items(), IsEmpty());
}

}  // namespace
}  // namespace PdfTest
