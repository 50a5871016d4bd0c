// The density, back weighing and differential weighing reports: their settings rows,
// the steps of a sample with the lines of a step not weighed yet, the differences, the
// intermediate result, the series from the published list or the stored series, and
// the differential columns per sample.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "balance/applications/backweighing/APP_BackWeighingResults.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BackWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_Density_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_DifferentialWeighing_Builder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"

namespace PdfTest {
namespace {

using namespace BalanceBusiness;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// N is deduced from the array, so the helper fits each text field whatever its size. Zeroing first
// and copying at most N - 1 bytes keeps a terminator in place; a longer text is cut to N - 1
// bytes, and nothing of a previous, longer text survives behind a shorter one.
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Common ground for the tests of all three builders. A test changes settings and the report
// switches, calls Build, then reads the recorded blocks; since Build stores the settings anew on
// each call, one test can build several reports with different settings.
class StepReports : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // here before going on with a half prepared fixture.
    if (HasFatalFailure()) return;
    settings = DefaultSettings();
    // The flag is static and outlives the fixture; a value left at true would send the next test
    // down the intermediate branch.
    PUB_PdfFormatApplication_C::SetIsInterMediate(false);
  }
  void TearDown() override {
    // Cleared here as well, because a test that sets it may end early on a failed ASSERT.
    PUB_PdfFormatApplication_C::SetIsInterMediate(false);
    ReportFixture::TearDown();
  }
  // The report of the builder for a record (null: none handed over); its log lines.
  template <typename Builder, typename Record>
  std::string Build(APP_ApplicationType_E type, const Record* record) {
    // The settings are stored before the builder is constructed, so both its constructor and the
    // generation find them in place. A change to settings after Build has no effect until the next
    // Build.
    StoreSettings(type, settings);
    // The recorder is shared by all builds of a test; without clearing, the blocks of the previous
    // report would be found too.
    m_blocks.Clear();
    return BusinessTest::Captured([&] {
      // The builder lives only inside this lambda, so what it logs from construction to
      // destruction falls within the capture.
      Recorded<Builder> builder(m_blocks);
      // With a null record neither setter is called, which is how a test gets a builder that was
      // never given any data.
      if (record != nullptr) {
        // The record type picks the setter: the application result goes in as a series, any other
        // type as a single sample. It has to be constexpr, because with a plain if both calls
        // would have to compile for each record type.
        if constexpr (std::is_same_v<Record, PUB_ApplicationResultData_ST>)
          builder.setResultsSamplesSeriesOn(*record);
        else
          builder.SetSingleSampleSeriesOff(*record);
      }
      // The static pointer refers to a local object, so it is set just for the generation and
      // reset to null before the builder goes out of scope.
      PUB_PdfFormatApplication_C::m_pAppBuilder = &builder;
      saved = builder.GeneratePdfFile(ReportPath("report.pdf"));
      PUB_PdfFormatApplication_C::m_pAppBuilder = nullptr;
    });
  }
  // Cuts each head before " @", dropping the position and title: "density result @219.50 Result"
  // becomes "density result". The order of drawing is kept, so ElementsAre on the result also
  // checks the sequence. A head without " @" is returned whole, since substr accepts npos as
  // length.
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const auto& head : m_blocks.Heads()) kinds.push_back(head.substr(0, head.find(" @")));
    return kinds;
  }
  // Returns the full heads, position included, for checks on numbering and on the "last" mark.
  // rfind with position 0 can match only at the start, so it works as a starts-with test.
  std::vector<std::string> Heads(const std::string& prefix) const {
    std::vector<std::string> heads;
    for (const auto& head : m_blocks.Heads())
      if (head.rfind(prefix, 0) == 0) heads.push_back(head);
    return heads;
  }
  // The lines of the n-th block (from 0) whose head starts with prefix.
  std::vector<std::string> BlockAt(const std::string& prefix, size_t n) const {
    std::vector<std::string> out;
    size_t seen = 0;
    bool in = false;
    for (const auto& line : m_blocks.Lines()) {
      // A line without the two leading spaces is a head and decides anew whether the following
      // lines are wanted. seen++ runs only if the prefix matched, so other blocks do not count:
      // for n = 1 the first matching head compares 0 with 1 and stays out, the second compares 1
      // with 1 and opens the block, and the next head closes it.
      if (line.rfind("  ", 0) != 0) {
        in = line.rfind(prefix, 0) == 0 && seen++ == n;
        continue;
      }
      // Drops the two spaces of indentation, so that expectations can be written without them.
      if (in) out.push_back(line.substr(2));
    }
    return out;
  }

  Settings settings;
  // Return value of the last GeneratePdfFile, kept apart because Build itself returns the log.
  bool saved{false};
};

// Builds one weighing of a density determination. The whole record is zeroed first, so every
// member not set below is 0. The tared flag passed to Weight follows from the tare: 0 means not
// tared, anything else gives the "(Net)" label and the tare and gross rows.
ADP_DensityStep_ST DensityStep(double net, double tare = 0) {
  ADP_DensityStep_ST step;
  std::memset(static_cast<void*>(&step), 0, sizeof step);
  step.weight = ReportData::Weight(net, tare, tare != 0 ? 1 : 0);
  step.levelState = 2;
  step.brevoltState = 1;
  return step;
}

// Like DensityStep, but for a step that may still be open. With done false the weight stays zeroed
// while the level state is set all the same, so a report showing "---" for the level state must
// have looked at done and not at the state.
ADP_BackWeighingStep_ST Step(double net, bool done = true, double tare = 0) {
  ADP_BackWeighingStep_ST step;
  std::memset(static_cast<void*>(&step), 0, sizeof step);
  step.done = done ? 1 : 0;
  if (done) step.weight = ReportData::Weight(net, tare, tare != 0 ? 1 : 0);
  step.levelState = 2;
  step.brevoltState = 1;
  return step;
}

// ---- Density ----

void DensitySettings(uint8_t* b, int32_t type, double t1, double t2, double d2, const std::string& name = "") {
  // Works on a copy of the raw settings, because b is a plain byte pointer with no promise of the
  // alignment the struct needs. t1 goes with the distilled water cases, while t2, d2 and the name
  // are what a custom liquid shows.
  APP_DensityData_ST d;
  std::memcpy(static_cast<void*>(&d), b, sizeof d);
  d.auxiliaryLiquidType = type;
  Put(d.auxiliaryLiquidName, name);
  d.temperature = t1;
  d.auxiliaryLiquidDensity = 9;  // never read: water's density comes from its temperature
  d.customTemperature = t2;
  d.customAuxiliaryLiquidDensity = d2;
  // Writes back only the part behind the general settings, so the common header in b is left as
  // the caller filled it.
  std::memcpy(b + sizeof(APP_GeneralSetting_ST), reinterpret_cast<const uint8_t*>(&d) + sizeof(APP_GeneralSetting_ST),
              sizeof d - sizeof(APP_GeneralSetting_ST));
}

// A single determination with fixed result texts. They are not computed from the arguments, so
// "2.50000 g/cm3" and "4.000 cm3" appear whatever weights are passed; the tests check that the
// texts are carried through, not the calculation.
PUB_DensityResultData_ST Determination(double inAir, double inLiquid, double liquidTare = 0) {
  PUB_DensityResultData_ST d;
  std::memset(static_cast<void*>(&d), 0, sizeof d);
  PUB_PutRecordPart(d.inAir, DensityStep(inAir));
  PUB_PutRecordPart(d.inLiquid, DensityStep(inLiquid, liquidTare));
  Put(d.density, "2.50000 g/cm3");
  Put(d.volume, "4.000 cm3");
  return d;
}

TEST_F(StepReports, DensitySettingsTellTheLiquidItsTemperatureAndDensity) {
  // Only the application settings are switched on, so the other switches add nothing to the
  // report.
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  struct Case {
    int32_t type;
    double t1, t2, d2;
    std::vector<std::string> rows;
  };
  // Type 1 shows t1 and a density found from it: 20.0 gives 0.99820 and 25.0 gives 0.99704. At
  // 35.0 the shown temperature stays 35.0 but the density falls back to the 20.0 value. Type 2 is
  // given t1 = 25.0 as well, yet shows 21.5 and 0.78900 from t2 and d2.
  const Case cases[] = {
      {1,
       20.0,
       0,
       0,
       {"Auxiliary liquid: Distilled water", "Temperature: 20.0 °C", "Auxiliary liquid density: 0.99820 g/cm3"}},
      {1,
       25.0,
       0,
       0,
       {"Auxiliary liquid: Distilled water", "Temperature: 25.0 °C", "Auxiliary liquid density: 0.99704 g/cm3"}},
      // Outside the water table.
      {1,
       35.0,
       0,
       0,
       {"Auxiliary liquid: Distilled water", "Temperature: 35.0 °C", "Auxiliary liquid density: 0.99820 g/cm3"}},
      {2,
       25.0,
       21.5,
       0.789,
       {"Auxiliary liquid: Ethanol", "Temperature: 21.5 °C", "Auxiliary liquid density: 0.78900 g/cm3"}},
  };
  const PUB_DensityResultData_ST d = Determination(10, 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.t1));
    // "Ethanol" is passed in the water cases too, so those also prove that the stored name is
    // ignored for type 1. Capturing c by reference is enough because the build happens in the same
    // iteration.
    settings.extra = [&c](uint8_t* b) { DensitySettings(b, c.type, c.t1, c.t2, c.d2, "Ethanol"); };
    (void)Build<PDF_Density_Builder_C>(APP_TYPE_DENSITY, &d);
    EXPECT_THAT(m_blocks.Block("settings"), ElementsAreArray(c.rows));
  }
}

TEST_F(StepReports, ADensityDeterminationHasItsDensityAndTwoWeightsWithNetWhereTared) {
  SetReport({PUB_REPORT_MEASUREMENT_DETAILS_ON, PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_LEVEL_STATE_ON,
             PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_INFO_WEIGHT_ON});
  settings.general.secondaryUnitOn = 1;  // a density line has no info weight
  // Only the weighing in liquid has a tare. It therefore gets "(Net)", 5.00 g tare and 6.00 + 5.00
  // = 11.00 g gross, while the weighing in air, under the same switches, gets neither the label
  // nor the two rows.
  const PUB_DensityResultData_ST d = Determination(10, 6, 5);
  const std::string log = Build<PDF_Density_Builder_C>(APP_TYPE_DENSITY, &d);
  EXPECT_TRUE(saved);
  // A single determination is one block: density, volume and both weights stand together and not
  // as separate items.
  EXPECT_THAT(Kinds(), ElementsAre("header", "density result", "save ok"));
  EXPECT_THAT(m_blocks.Heads()[1], HasSubstr("@219.50 Result"));  // the first block placed
  // The order is part of the check: density first with result state and volume, then each weight
  // followed by its own quality and detail lines.
  EXPECT_THAT(m_blocks.Block("density result"),
              ElementsAre("line Density |  | 2.50000 g/cm3", "quality Result state: OK",
                          "quality Sample volume: 4.000 cm3", "line Weight in air |  | 10.00 g",
                          "quality Level state: OK", "line Weight in liquid (Net) |  | 6.00 g",
                          "quality Level state: OK", "detail Tare weight: 5.00 g", "detail Gross weight: 11.00 g"));
  EXPECT_THAT(log, Not(HasSubstr("unknow m_iType")));

  // Without the measurement details no volume; without the result state an empty list.
  SetReport({});
  (void)Build<PDF_Density_Builder_C>(APP_TYPE_DENSITY, &d);
  EXPECT_THAT(m_blocks.Block("density result"),
              ElementsAre("line Density |  | 2.50000 g/cm3", "line Weight in air |  | 10.00 g",
                          "line Weight in liquid (Net) |  | 6.00 g"));
}

// Adds a series with statistics to the common fixture. result starts zeroed, thus without a list
// and with a count of 0; a test then fills in a list, statistics or stored samples as it needs.
class DensitySeries : public StepReports {
 protected:
  void SetUp() override {
    StepReports::SetUp();
    settings.general.measurementSeriesOn = 1;
    settings.general.statisticsOn = 1;
    std::memset(static_cast<void*>(&result), 0, sizeof result);
  }
  // The weight in liquid is half the one in air, which fits the fixed text of 2.00000 g/cm3 for
  // each inAir. Tests tell the samples apart by the weight in air.
  static ADP_DensitySamples_ST Stored(double inAir, uint8_t excluded = 0) {
    ADP_DensitySamples_ST s;
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    s.inAir = DensityStep(inAir);
    s.inLiquid = DensityStep(inAir / 2);
    s.excluded = excluded;
    Put(s.density, "2.00000 g/cm3");
    return s;
  }
  // Writes the samples to the storage at index 0, 1, 2 and so on. It must return void because
  // ASSERT_EQ is used in it; a failed write ends just this helper, not the calling test.
  void Store(const std::vector<ADP_DensitySamples_ST>& samples) {
    for (uint16_t i = 0; i < samples.size(); ++i) {
      // Density samples are stored in an encoded form with a size of its own, not as the bytes of
      // the struct, so the buffer takes its size from the formatter's constant.
      std::vector<uint8_t> bytes(PUB_CsvFormatApplication_C::kStoredDensitySize);
      PUB_CsvFormatApplication_C::EncodeStoredDensitySample(samples[i], bytes.data());
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51503, bytes.data(), i, 1,
                                                                  static_cast<uint16_t>(bytes.size()), false),
                1);
    }
  }
  PUB_ApplicationResultData_ST result{};
};

TEST_F(DensitySeries, StoredDeterminationsAreItemsAndOnlyTheLastClosesTheSection) {
  Store({Stored(10, 1), Stored(12), Stored(14)});
  // The samples alone are not enough: this record holds the open flag and the count that tell the
  // builder how many entries to draw.
  StoreSeriesRecord(APP_TYPE_DENSITY, true, 3);
  (void)Build<PDF_Density_Builder_C>(APP_TYPE_DENSITY, &result);
  // The numbers come from the place in the series, and with a count of 3 only the third item
  // carries "last".
  EXPECT_THAT(Heads("density item"), ElementsAre(HasSubstr("density item 1 @"), HasSubstr("density item 2 @"),
                                                 HasSubstr("density item 3 last @")));
  // The first sample was stored with excluded = 1. It is still drawn and numbered, with an extra
  // line.
  EXPECT_THAT(BlockAt("density item", 0), Contains("excluded Excluded from statistics"));
  EXPECT_THAT(BlockAt("density item", 1), Contains("line Weight in air |  | 12.00 g"));

  // Statistics off: no item has the excluded line.
  settings.general.statisticsOn = 0;
  (void)Build<PDF_Density_Builder_C>(APP_TYPE_DENSITY, &result);
  for (const auto& line : m_blocks.Lines()) EXPECT_THAT(line, Not(HasSubstr("excluded"))) << line;

  // A count with the open flag clear: nothing, and still 12 below (219.5 from nothing).
  StoreSeriesRecord(APP_TYPE_DENSITY, false, 5);
  // Build is not used from here on, because the test calls AddBlockResultsSamples itself with
  // chosen positions; the settings therefore have to be stored by hand, and before the builder is
  // constructed.
  StoreSettings(APP_TYPE_DENSITY, settings);
  Recorded<PDF_Density_Builder_C> builder(m_blocks);
  builder.setResultsSamplesSeriesOn(result);
  // A full generation runs first, so that the direct calls below work on a builder that has its
  // settings and document.
  ASSERT_TRUE(builder.GeneratePdfFile(ReportPath("closed.pdf")));
  // Drops what the generation drew, so that the final check sees just the two direct calls.
  m_blocks.Clear();
  // Positions count down the page: 150 - 12 = 138 although nothing was drawn. A start at 0 means
  // no block has been placed yet and gives the top position 219.5 instead of -12.
  EXPECT_EQ(builder.AddBlockResultsSamples(150), 138);
  EXPECT_EQ(builder.AddBlockResultsSamples(0), 219.5f);
  EXPECT_THAT(m_blocks.Lines(), IsEmpty());
}

TEST_F(DensitySeries, TheListedDeterminationsComeBeforeTheStoredOnes) {
  // The stored sample weighs 1 g and the listed ones 21 g and 22 g, so the weight shown tells the
  // source. Listed samples replace stored ones: two items come out, not three.
  Store({Stored(1)});
  StoreSeriesRecord(APP_TYPE_DENSITY, true, 1);
  std::vector<ADP_DensitySamples_ST> listed{Stored(21), Stored(22)};
  result.resultNumber = 2;
  // The record holds only a pointer into listed, so the vector must stay alive and must not grow
  // until Build has returned.
  result.samples = listed.data();
  (void)Build<PDF_Density_Builder_C>(APP_TYPE_DENSITY, &result);
  EXPECT_THAT(Heads("density item"), ElementsAre(HasSubstr("item 1 @"), HasSubstr("item 2 last @")));
  EXPECT_THAT(BlockAt("density item", 0), Contains("line Weight in air |  | 21.00 g"));
}

TEST_F(DensitySeries, StatisticsHaveSevenRowsWithoutSumAndACounterOutOfRangeNone) {
  Put(result.statistics.average, "2.1 g/cm3");
  Put(result.statistics.sum, "6.3 g/cm3");
  // 0 and 1000 lie just outside the accepted counts and 999 is the highest accepted one. For the
  // first two the block is left out and a warning names the value; the rest of the report is still
  // made.
  for (const uint16_t count : {0, 1000, 999}) {
    SCOPED_TRACE(count);
    result.sampleCount = count;
    const std::string log = Build<PDF_Density_Builder_C>(APP_TYPE_DENSITY, &result);
    if (count == 999) {
      const auto rows = m_blocks.Block("statistics");
      // Seven rows against eight for back weighing: a sum is filled in above, but a density report
      // has no row for it.
      ASSERT_EQ(rows.size(), 7u);
      EXPECT_EQ(rows[0], "Count: 999");
      EXPECT_EQ(rows[4], "Average x: 2.1 g/cm3");
      EXPECT_THAT(rows, Not(Contains(HasSubstr("Sum"))));
    } else {
      EXPECT_THAT(Kinds(), Not(Contains("statistics")));
      EXPECT_THAT(log, HasSubstr("WARN"));
      EXPECT_THAT(log, HasSubstr("statisticsValue.sampleCounter, fun: AddBlockResultsStatistics, sampleCounter: " +
                                 std::to_string(count)));
    }
  }
}

TEST_F(DensitySeries, AMissingRecordLeavesTheBalanceAndSettingsWithItsLogLine) {
  SetReport({PUB_REPORT_BALANCE_TYPE_ON, PUB_REPORT_APP_SETTINGS_ON});
  // The series is on from SetUp, but a single determination is handed over. The switch decides
  // which record is looked for, so the series record is missing here.
  const PUB_DensityResultData_ST d = Determination(10, 6);
  std::string log = Build<PDF_Density_Builder_C>(APP_TYPE_DENSITY, &d);
  // A missing record does not make the generation fail: the file is saved with the blocks that
  // need no record.
  EXPECT_TRUE(saved);
  EXPECT_THAT(Kinds(), ElementsAre("header", "balance", "settings", "save ok"));
  EXPECT_THAT(log, HasSubstr("FAIL"));
  EXPECT_THAT(log, HasSubstr("m_pResultsSamples == nullptr, function: AddPdfContent"));

  // The reverse case: with the series off, the single sample is looked for while only a series
  // record was given. The other message shows which of the two was missing.
  settings.general.measurementSeriesOn = 0;
  log = Build<PDF_Density_Builder_C>(APP_TYPE_DENSITY, &result);
  EXPECT_THAT(Kinds(), ElementsAre("header", "balance", "settings", "save ok"));
  EXPECT_THAT(log, HasSubstr("m_pSingleSample == nullptr, function: AddPdfContent"));
}

// ---- Back weighing ----

void BackSettings(uint8_t* b, uint8_t units, int32_t differenceValue) {
  // Writes straight into the raw settings at the members' offsets. The one-byte unit mask can be
  // assigned, while the four-byte difference value is copied with memcpy since b + offset is only
  // a byte address.
  b[offsetof(APP_BackWeighingData_ST, differenceUnit)] = units;
  std::memcpy(b + offsetof(APP_BackWeighingData_ST, differenceValue), &differenceValue, sizeof differenceValue);
}

// A sample with a valid difference weight and percentage and an invalid absolute percentage. The
// texts are fixed: they fit 10 g and 8 g and do not change for other arguments.
ADP_BackWeighingSamples_ST BackSample(double initial, double final) {
  ADP_BackWeighingSamples_ST s;
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  s.initialWeight = Step(initial);
  s.finalWeight = Step(final);
  s.differenceValid = 1;
  Put(s.differenceValueText, "-2.00 g");
  s.percent = {1, ""};
  Put(s.percent.text, "-20.0 %");
  s.absolutePercent = {0, ""};
  // An invalid value that still has a text: if "stale" ever shows up in a report, the valid flag
  // was not looked at.
  Put(s.absolutePercent.text, "stale");
  return s;
}

TEST_F(StepReports, BackWeighingDifferenceValueOneIsUnsignedAnyOtherSigned) {
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  PUB_FormatUnion record;
  // 2 is tried as well, to show that the test is for exactly 1 and not for any value other than 0.
  // DiffSettings shows the opposite meaning for differential weighing, so the two must not be
  // mixed up.
  for (const int32_t value : {0, 1, 2}) {
    SCOPED_TRACE(value);
    settings.extra = [value](uint8_t* b) { BackSettings(b, 0, value); };
    (void)Build<PDF_BackWeighing_Builder_C>(APP_TYPE_BACK_WEIGHING, &record.backWeighingResult);
    EXPECT_THAT(m_blocks.Block("settings"),
                ElementsAre(std::string("Difference value: ") + (value == 1 ? "Unsigned" : "Signed")));
  }
}

TEST_F(StepReports, BackWeighingSingleShowsEverySelectedDifferenceTheSeriesOnlyValidOnes) {
  settings.extra = [](uint8_t* b) {
    // Both percentages are selected, so a missing row can come only from the valid flag and not
    // from the unit mask.
    BackSettings(b, APP_BACKWEIGHING_UNIT_PERCENT | APP_BACKWEIGHING_UNIT_ABSOLUTE_PERCENT, 0);
  };
  ADP_BackWeighingSamples_ST sample = BackSample(10, 8);
  auto single = PUB_BackWeighingRecordOf(sample);
  // Both flags are set by hand here, so that the result does not hang on how the conversion fills
  // them.
  single->differencePercentValid = 1;
  single->absolutePercentValid = 0;
  (void)Build<PDF_BackWeighing_Builder_C>(APP_TYPE_BACK_WEIGHING, single.get());
  EXPECT_THAT(Kinds(), ElementsAre("header", "back weighing result", "save ok"));
  // The single form keeps the selected but invalid absolute percentage as "---"; the series items
  // below, made from the same sample, have no such row.
  EXPECT_THAT(m_blocks.Block("back weighing result"),
              ElementsAre("difference Difference weight: -2.00 g", "difference Percentage: -20.0 %",
                          "difference Absolute percentage: ---"));

  settings.general.measurementSeriesOn = 1;
  std::vector<ADP_BackWeighingSamples_ST> listed{sample, sample};
  listed[1].differenceValid = 0;  // an invalid difference weight stays, with "---"
  PUB_ApplicationResultData_ST result{};
  result.resultNumber = 2;
  result.samples = listed.data();
  (void)Build<PDF_BackWeighing_Builder_C>(APP_TYPE_BACK_WEIGHING, &result);
  EXPECT_THAT(BlockAt("back weighing item", 0),
              ElementsAre("difference Difference weight: -2.00 g", "difference Percentage: -20.0 %"));
  EXPECT_THAT(BlockAt("back weighing item", 1),
              ElementsAre("difference Difference weight: ---", "difference Percentage: -20.0 %"));

  // The single form with an invalid difference weight.
  single->differencePresent = 0;
  // Back to the single form; with the series still on, the builder would look for a series record.
  settings.general.measurementSeriesOn = 0;
  (void)Build<PDF_BackWeighing_Builder_C>(APP_TYPE_BACK_WEIGHING, single.get());
  EXPECT_THAT(m_blocks.Block("back weighing result"), Contains("difference Difference weight: ---"));
}

TEST_F(StepReports, AnIntermediateResultInARunningSeriesIsOneBlock) {
  SetReport({PUB_REPORT_MEASUREMENT_DETAILS_ON});
  settings.general.measurementSeriesOn = 1;
  settings.general.statisticsOn = 1;
  ADP_BackWeighingSamples_ST sample = BackSample(10, 0);
  // The final weighing is still open, as is typical for an intermediate result. The difference of
  // -2.00 g below is the fixed text of BackSample, not the result of 10 and 0.
  sample.finalWeight = Step(0, false);
  auto single = PUB_BackWeighingRecordOf(sample);
  // Series and statistics are on, yet only a single record is given. The intermediate flag has to
  // win over the series switch, and neither a series nor a statistics block may appear.
  PUB_PdfFormatApplication_C::SetIsInterMediate(true);
  const std::string log = Build<PDF_BackWeighing_Builder_C>(APP_TYPE_BACK_WEIGHING, single.get());
  EXPECT_THAT(Kinds(), ElementsAre("header", "back weighing result", "save ok"));
  EXPECT_THAT(m_blocks.Heads()[1], HasSubstr("Intermediate result"));
  EXPECT_THAT(m_blocks.Block("back weighing result"),
              ElementsAre("difference Difference weight: -2.00 g", "line Initial weight |  | 10.00 g",
                          "line Final weight | --- | ---"));
  EXPECT_THAT(log, Not(HasSubstr("m_pResultsSamples == nullptr")));

  // Not intermediate: the series branch, which has no record here.
  PUB_PdfFormatApplication_C::SetIsInterMediate(false);
  // Same settings and same record as before, only the flag differs, so the failure shows that it
  // alone chose the single branch.
  EXPECT_THAT(Build<PDF_BackWeighing_Builder_C>(APP_TYPE_BACK_WEIGHING, single.get()),
              HasSubstr("m_pResultsSamples == nullptr, function: AddPdfContent"));
  EXPECT_THAT(Kinds(), ElementsAre("header", "save ok"));
}

TEST_F(StepReports, AStepNotWeighedTakesTheContainersTareAndShowsDashes) {
  SetReport({PUB_REPORT_MEASUREMENT_DETAILS_ON, PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_LEVEL_STATE_ON,
             PUB_REPORT_BREVOLT_STATE_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  ADP_BackWeighingSamples_ST sample = BackSample(10, 0);
  // This step has its own tare of 3 g, hence a gross weight of 10.00 + 3.00 = 13.00 g. The final
  // step below has no weight and must get its 3.00 g from the container.
  sample.initialWeight = Step(10, true, 3);
  sample.finalWeight = Step(0, false);
  sample.tareValid = 1;
  sample.tareWeight = Weight(0, 3, 1);
  auto single = PUB_BackWeighingRecordOf(sample);
  (void)Build<PDF_BackWeighing_Builder_C>(APP_TYPE_BACK_WEIGHING, single.get());
  const auto lines = m_blocks.Block("back weighing result");
  // The tare is known before the weighing and is shown, while net and gross depend on the weighing
  // and are dashes. "(Net)" follows from the container's tare even without a weight.
  const std::vector<std::string> final{"line Final weight (Net) | --- | ---",
                                       "quality Result state: ---",
                                       "quality Smallest net weight state: ---",
                                       "quality Level state: ---",
                                       "detail Tare weight: 3.00 g",
                                       "detail Gross weight: ---"};
  // Guards the next line: with fewer lines than expected, lines.end() - final.size() would point
  // before the beginning.
  ASSERT_GE(lines.size(), final.size());
  EXPECT_THAT(std::vector<std::string>(lines.end() - final.size(), lines.end()), ElementsAreArray(final));
  EXPECT_THAT(lines, Contains("line Initial weight (Net) |  | 10.00 g"));
  EXPECT_THAT(lines, Contains("detail Gross weight: 13.00 g"));

  // No container: the step's own empty record, no tare and no gross row.
  single->stepFlag = 0;
  (void)Build<PDF_BackWeighing_Builder_C>(APP_TYPE_BACK_WEIGHING, single.get());
  const auto plain = m_blocks.Block("back weighing result");
  // The last four lines end with the level state, which shows that no tare or gross row follows
  // although their switch is still on.
  EXPECT_THAT(std::vector<std::string>(plain.end() - 4, plain.end()),
              ElementsAre("line Final weight | --- | ---", "quality Result state: ---",
                          "quality Smallest net weight state: ---", "quality Level state: ---"));

  // Without the measurement details, only the differences.
  SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  (void)Build<PDF_BackWeighing_Builder_C>(APP_TYPE_BACK_WEIGHING, single.get());
  // The tare switch alone adds nothing, because its rows belong to the weight lines, and those
  // need the measurement details.
  EXPECT_THAT(m_blocks.Block("back weighing result"), ElementsAre("difference Difference weight: -2.00 g"));
}

TEST_F(StepReports, BackWeighingSeriesFromTheStoreWithStatisticsAndSum) {
  settings.general.measurementSeriesOn = 1;
  settings.general.statisticsOn = 1;
  for (uint16_t i = 0; i < 2; ++i) {
    const ADP_BackWeighingSamples_ST s = BackSample(10 + i, 8);
    // Back weighing samples are stored as the bytes of the struct, unlike the encoded density
    // ones. The buffer takes the larger of struct and storage entry: a smaller one would let the
    // copy run past its end or give the storage too few bytes. Any remainder is zero.
    std::vector<uint8_t> entry(std::max<size_t>(sizeof s, SYS_MemStorageMngr_C::GetNVUserDataSize(51506)));
    std::memcpy(entry.data(), &s, sizeof s);
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51506, entry.data(), i, 1,
                                                                static_cast<uint16_t>(entry.size()), false),
              1);
  }
  StoreSeriesRecord(APP_TYPE_BACK_WEIGHING, true, 2);
  // Left without a list, so the items have to come from the storage, while count, sum and series
  // identification are taken from this record.
  PUB_ApplicationResultData_ST result{};
  result.sampleCount = 2;
  Put(result.statistics.sum, "-4.00 g");
  SetSeriesId(result.series.entries[0], "Batch", "B-1");
  (void)Build<PDF_BackWeighing_Builder_C>(APP_TYPE_BACK_WEIGHING, &result);
  // Series identification and statistics come before the items, not after them.
  EXPECT_THAT(Kinds(), ElementsAre("header", "series", "statistics", "back weighing item 1",
                                   "back weighing item 2 last", "save ok"));
  const auto rows = m_blocks.Block("statistics");
  // Eight rows, with the sum in second place right after the count.
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[1], "Sum: -4.00 g");
}

// ---- Differential weighing ----

ADP_DifferentialWeighingSample_ST DiffSample(uint16_t number, uint8_t finals) {
  // All three finals are filled whatever finalCount says, so a report that reads beyond the count
  // shows values that should not be there. The weights fit the texts: 10 against 9, 8 and 7 gives
  // -1.00, -2.00 and -3.00 g, or -10.0, -20.0 and -30.0 %.
  ADP_DifferentialWeighingSample_ST s;
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  s.number = number;
  s.finalCount = finals;
  s.initial = Step(10);
  for (int i = 0; i < 3; ++i) {
    ADP_DifferentialFinal_ST& f = s.finals[i];
    f.step = Step(9 - i);
    f.differenceComputed = 1;
    Put(f.difference, "-" + std::to_string(i + 1) + ".00 g");
    f.differencePercentPresent = 1;
    Put(f.differencePercent, "-" + std::to_string(i + 1) + "0.0 %");
    f.absolutePercentPresent = 1;
    // Letter and number name the kind of value and the final, so a mixed-up row or column is seen
    // at once in the report.
    Put(f.absolutePercent, "A" + std::to_string(i + 1));
    f.atroMoisturePresent = 1;
    Put(f.atroMoisture, "M" + std::to_string(i + 1));
    f.atroDryPresent = 1;
    Put(f.atroDry, "D" + std::to_string(i + 1));
  }
  return s;
}

void DiffSettings(uint8_t* b, uint8_t samples, uint8_t backWeighings, int32_t sequence, uint8_t spill, uint8_t units,
                  uint8_t differenceValue) {
  // Only the sequence takes four bytes and needs memcpy; the other members are single bytes. Here
  // differenceValue 1 gives "Signed" and 0 gives "Unsigned".
  b[offsetof(APP_DifferentialWeighingData_ST, sampleNumber)] = samples;
  b[offsetof(APP_DifferentialWeighingData_ST, backWeighingNumber)] = backWeighings;
  std::memcpy(b + offsetof(APP_DifferentialWeighingData_ST, weighSequence), &sequence, sizeof sequence);
  b[offsetof(APP_DifferentialWeighingData_ST, spillCorrection)] = spill;
  b[offsetof(APP_DifferentialWeighingData_ST, differenceUnit)] = units;
  b[offsetof(APP_DifferentialWeighingData_ST, differenceValue)] = differenceValue;
}

class DiffReport : public StepReports {
 protected:
  void SetUp() override {
    StepReports::SetUp();
    settings.general.measurementSeriesOn = 1;
  }
  std::string BuildList(std::vector<ADP_DifferentialWeighingSample_ST> list) {
    // The list is moved into a member because result only points to it; it has to live through
    // Build. An empty list becomes a null pointer with count 0.
    samples = std::move(list);
    result.resultNumber = static_cast<uint16_t>(samples.size());
    result.samples = samples.empty() ? nullptr : samples.data();
    return Build<PDF_DifferentialWeighing_Builder_C>(APP_TYPE_DIFFERENTIAL_WEIGHING, &result);
  }
  PUB_ApplicationResultData_ST result{};
  std::vector<ADP_DifferentialWeighingSample_ST> samples;
};

TEST_F(DiffReport, SettingsRowsCountTheSamplesWithAddedBackWeighingsFromTheList) {
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  // Two back weighings are set, and sample 2 has three finals: that is the "(1 added)". In the
  // second part each sample has exactly the three that are set, and the addition disappears.
  settings.extra = [](uint8_t* b) { DiffSettings(b, 3, 2, 0, 1, 0, 1); };
  (void)BuildList({DiffSample(1, 2), DiffSample(2, 3), DiffSample(3, 2)});
  EXPECT_THAT(m_blocks.Block("settings"),
              ElementsAre("Samples: 3", "Back-weighings: 2 (1 added)", "Weighing sequence: Initial weight first",
                          "Spill correction: Active", "Difference value: Signed"));
  settings.extra = [](uint8_t* b) { DiffSettings(b, 3, 3, 1, 0, 0, 0); };
  (void)BuildList({DiffSample(1, 3), DiffSample(2, 3), DiffSample(3, 3)});
  EXPECT_THAT(m_blocks.Block("settings"),
              ElementsAre("Samples: 3", "Back-weighings: 3", "Weighing sequence: Sample by sample",
                          "Spill correction: Inactive", "Difference value: Unsigned"));
}

TEST_F(DiffReport, ColumnsAndLabelsFollowEachSamplesFinalWeights) {
  struct Case {
    uint8_t k;
    uint8_t units;
    bool secondPercentValid;
    std::vector<std::string> lines;
  };
  // A difference row has three columns whatever the number of finals; the unused ones stay empty,
  // while a value that exists but is not valid is "---". The label lists the finals only from two
  // upwards, and only in the difference weight row.
  const Case cases[] = {
      {1, 0, true, {"difference Difference weight: -1.00 g |  | "}},
      {2,
       APP_BACKWEIGHING_UNIT_PERCENT,
       false,
       {"difference Difference weight 1 | 2: -1.00 g | -2.00 g | ", "difference Percentage: -10.0 % | --- | "}},
      {3,
       APP_BACKWEIGHING_UNIT_ABSOLUTE_PERCENT | APP_BACKWEIGHING_UNIT_ATRO_DRY,
       true,
       {"difference Difference weight 1 | 2 | 3: -1.00 g | -2.00 g | -3.00 g",
        "difference Absolute percentage: A1 | A2 | A3", "difference ATRO dry content: D1 | D2 | D3"}},
      {3,
       APP_BACKWEIGHING_UNIT_ATRO_MOISTURE,
       true,
       {"difference Difference weight 1 | 2 | 3: -1.00 g | -2.00 g | -3.00 g",
        "difference ATRO moisture content: M1 | M2 | M3"}},
      // A selected row whose values are not valid is still drawn.
      {2,
       APP_BACKWEIGHING_UNIT_ATRO_DRY,
       true,
       {"difference Difference weight 1 | 2: -1.00 g | -2.00 g | ", "difference ATRO dry content: --- | --- | "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.k) + " finals, units " + std::to_string(c.units));
    settings.extra = [&c](uint8_t* b) { DiffSettings(b, 1, c.k, 0, 0, c.units, 0); };
    auto s = DiffSample(1, c.k);
    // Makes the percentage invalid for the second final alone, so in the case with two finals the
    // row must mix a value and dashes.
    s.finals[1].differencePercentPresent = c.secondPercentValid ? 1 : 0;
    // Compares the whole mask, not one bit: the case that selects dry content together with
    // absolute percentage keeps its values, and only the case with dry content alone loses them.
    if (c.units == APP_BACKWEIGHING_UNIT_ATRO_DRY) s.finals[0].atroDryPresent = s.finals[1].atroDryPresent = 0;
    (void)BuildList({s});
    EXPECT_THAT(Heads("differential item"), ElementsAre(HasSubstr("differential item 1 last @")));
    EXPECT_THAT(m_blocks.Block("differential item"), ElementsAreArray(c.lines));
  }
}

TEST_F(DiffReport, WeightLinesAreNamedByTheirPlaceAmongTheFinals) {
  SetReport({PUB_REPORT_MEASUREMENT_DETAILS_ON});
  struct Case {
    uint8_t k;
    std::vector<std::string> names;
  };
  // A single final has no number; from two on they are counted from 1. With none, only the initial
  // weight is left.
  const Case cases[] = {
      {0, {"Initial weight"}},
      {1, {"Initial weight", "Final weight"}},
      {2, {"Initial weight", "Final weight 1", "Final weight 2"}},
      {3, {"Initial weight", "Final weight 1", "Final weight 2", "Final weight 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.k));
    (void)BuildList({DiffSample(1, c.k)});
    std::vector<std::string> names;
    for (const auto& line : m_blocks.Block("differential item"))
      if (line.rfind("line ", 0) == 0) names.push_back(line.substr(5, line.find(" |") - 5));
    EXPECT_THAT(names, ElementsAreArray(c.names));
  }
  // A final not weighed yet with the container's tare.
  auto s = DiffSample(1, 2);
  s.finals[1].step = Step(0, false);
  // The open step has no tare of its own; flag and weight of the container supply it, and "(Net)"
  // and 2.00 g appear as in back weighing.
  s.containerTare = 1;
  s.containerTareWeight = Weight(0, 2, 1);
  SetReport({PUB_REPORT_MEASUREMENT_DETAILS_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  (void)BuildList({s});
  const auto lines = m_blocks.Block("differential item");
  EXPECT_THAT(
      std::vector<std::string>(lines.end() - 3, lines.end()),
      ElementsAre("line Final weight 2 (Net) | --- | ---", "detail Tare weight: 2.00 g", "detail Gross weight: ---"));
}

TEST_F(DiffReport, ItemsCarryTheSamplesOwnNumbersAndOnlyTheListSizeCloses) {
  (void)BuildList({DiffSample(1, 1), DiffSample(2, 1), DiffSample(3, 1)});
  EXPECT_THAT(Heads("differential item"),
              ElementsAre(HasSubstr("item 1 @"), HasSubstr("item 2 @"), HasSubstr("item 3 last @")));
  (void)BuildList({DiffSample(2, 1), DiffSample(5, 1), DiffSample(4, 1)});
  // "last" goes to the sample whose number equals the size of the list, here 3. None of 2, 5 and 4
  // does, so no item is closed, not even the one at the end. The items keep the order of the list
  // and are not sorted by number.
  EXPECT_THAT(Heads("differential item"),
              ElementsAre(HasSubstr("item 2 @"), HasSubstr("item 5 @"), HasSubstr("item 4 @")));
}

// The count is a byte of the record: a value above three reads only the three entries
// (AddressSanitizer stops a read past the one listed sample).
TEST_F(DiffReport, AFinalCountAboveThreeGivesThreeColumns) {
  SetReport({PUB_REPORT_MEASUREMENT_DETAILS_ON, PUB_REPORT_APP_SETTINGS_ON});
  settings.extra = [](uint8_t* b) { DiffSettings(b, 1, 2, 0, 0, APP_BACKWEIGHING_UNIT_PERCENT, 0); };
  (void)BuildList({DiffSample(1, 7)});
  const auto lines = m_blocks.Block("differential item");
  EXPECT_THAT(lines, Contains("difference Difference weight 1 | 2 | 3: -1.00 g | -2.00 g | -3.00 g"));
  EXPECT_THAT(lines, Contains("difference Percentage: -10.0 % | -20.0 % | -30.0 %"));
  EXPECT_THAT(lines, Contains(HasSubstr("line Final weight 3 |")));
  // The limited count is used here too: three finals against the two set.
  EXPECT_THAT(m_blocks.Block("settings"), Contains("Back-weighings: 2 (1 added)"));
}

TEST_F(DiffReport, WithTheSeriesSwitchOffTheSamplesAreStillDrawn) {
  // For density and back weighing this switch leads to the single sample; differential weighing
  // draws its list either way. Only the series and statistics blocks depend on it, and each logs
  // why it was left out.
  settings.general.measurementSeriesOn = 0;
  settings.general.statisticsOn = 1;
  // Count and identification are valid, so the switch is the only reason for the two missing
  // blocks. Both stay in result for the second build, where they appear.
  result.sampleCount = 2;
  SetSeriesId(result.series.entries[0], "Batch", "B-1");
  const std::string log = BuildList({DiffSample(1, 1), DiffSample(2, 1)});
  EXPECT_THAT(Kinds(), ElementsAre("header", "differential item 1", "differential item 2 last", "save ok"));
  EXPECT_THAT(log, HasSubstr("m_bSeriesOn == false, function: AddBlockSeriesIdentifications"));
  EXPECT_THAT(log, HasSubstr("m_bSeriesOn == false, fun: AddBlockResultsStatistics"));

  settings.general.measurementSeriesOn = 1;
  (void)BuildList({DiffSample(1, 1), DiffSample(2, 1)});
  EXPECT_THAT(Kinds(), ElementsAre("header", "series", "statistics", "differential item 1", "differential item 2 last",
                                   "save ok"));
  // Unlike the density report, the statistics have a sum here.
  EXPECT_THAT(m_blocks.Block("statistics"), Contains(HasSubstr("Sum")));

  // No record: the FAIL line.
  EXPECT_THAT(Build<PDF_DifferentialWeighing_Builder_C>(APP_TYPE_DIFFERENTIAL_WEIGHING,
                                                        static_cast<const PUB_ApplicationResultData_ST*>(nullptr)),
              HasSubstr("m_pResultsSamples == nullptr, function: AddPdfContent"));
}

}  // namespace
}  // namespace PdfTest
