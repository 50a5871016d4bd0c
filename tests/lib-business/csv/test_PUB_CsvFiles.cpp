// Whole basic weighing CSV files against golden byte files written by hand: two
// samples into a new file, a three-sample result into a file the export path made,
// a result without a series, every report item on and all off; the stored series
// standing in for a result published without its copy.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CsvFixture.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_Utilities.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;

// Writes whole files through CsvApp and compares them byte for byte with golden files. A test
// fills the stores through the fixture, chooses the report items, publishes, and reads the file
// back. ThreeSamples serves both as a list passed with the result and as the series put into the
// store, so one golden file covers both sources. Settings are edited first and then stored with
// StoreSettings, and ResultSetting has to follow CommonSetting because it replaces the profile and
// the target set there.
class CsvFiles : public CsvFixture {
 protected:
  // Profile 0 "Standard", target 100 g with 2.5 % either side, a balance type, one
  // passed adjustment and one passed sensitivity test.
  void CommonSetting() {
    SetProfile(0, "Standard");
    APP_TargetTolerancesData_ST target{};
    target.targetWeightOn = true;
    // With the symmetric percentage the limits are 97.5 g and 102.5 g. The separate upper and
    // lower switches stay zero, as the one tolerance fills both sides.
    target.targetWeight = 100;
    target.toleranceSymmetric = true;
    target.tolerance = 2.5;
    target.toleranceInPercent = true;
    Put(kTarget, target);
    StoreSettings();
    char type[19] = "MS205DU/01";
    // ASSERT_EQ returns from this helper only, so after a failure the calling test still runs on.
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(301, type, 0, "s18"), 0);
    StoreAdjustment(0, ClockOf(2026, 12, 1, 8, 30));
    StoreRoutineTest(0, 0, ClockOf(2026, 12, 10, 9, 15));
  }
  // Entry 0 fills the first description columns and entry 3 the sample ID columns; entries 1 and 2
  // stay inactive and print N/A. The net weight of 100.004 g shows as 100.00. In the quality
  // columns result 0, level 2 and tolerance 3 all read OK.
  static PUB_SingleSample_ST FirstSample() {
    PUB_SingleSample_ST sample{};
    sample.weight = Weight(100.004, 0, 0);
    SetId(sample.identifications.entries[0], "Batch", "B-17", true, 1);
    SetId(sample.identifications.entries[3], "Sample", "S1", true, 1);
    sample.resultState = 0;
    sample.levelState = 2;
    sample.minimumWeightState = 0;
    sample.toleranceState = 3;
    sample.timeStamp = ClockOf(2026, 12, 17, 11, 59);
    sample.timeStamp.time.second = 30;
    return sample;
  }
  static std::vector<ADP_ApplicationSamples_ST> ThreeSamples() {
    std::vector<ADP_ApplicationSamples_ST> samples(3);
    const double nets[] = {10.5, 10.25, 10.75};
    const int32_t results[] = {0, 0, 2};
    // In the Brevolt column 1, 2 and 0 read OK, NOK and N/A, so the three rows cover its three
    // words.
    const int32_t brevolts[] = {1, 2, 0};
    for (size_t i = 0; i < 3; ++i) {
      ADP_ApplicationSamples_ST& s = samples[i];
      // Sets the whole object to zero bytes, whatever default member values the type may have. The
      // cast to void* keeps the compiler from warning about clearing a class type this way.
      std::memset(static_cast<void*>(&s), 0, sizeof s);
      // The third sample alone has a tare, 5 g of type 2, a preset one, so its Pretared cell reads
      // TRUE and the other two read FALSE.
      s.weight = i == 2 ? Weight(nets[i], 5, 2) : Weight(nets[i], 0, 0);
      // The value "own" differs from the one Series() gives for the same entry, so the golden file
      // shows which of the two was printed.
      SetId(s.ids.entries[0], "Lot", "own", true, 0);
      SetId(s.ids.entries[1], "Vial", "V" + std::to_string(i + 1), true, 1);
      s.resultState = results[i];
      s.brevoltState = brevolts[i];
      s.levelState = 2;
      s.clock = ClockOf(2026, 12, 17, 10, 0);
      s.clock.time.second = static_cast<uint8_t>(i + 1);
    }
    return samples;
  }
  void ResultSetting() {
    // Type 3 is the semicolon.
    SetDelimiter(3);
    SetReport({PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_WEIGHING_PROFILE_ON, PUB_REPORT_APP_SETTINGS_ON,
               PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_BREVOLT_STATE_ON, PUB_REPORT_INFO_WEIGHT_ON},
              "Lab \xC2\xB5-7");
    Put<int32_t>(0, -1);                          // no weighing profile
    Put(kTarget, APP_TargetTolerancesData_ST{});  // target off
    // The info weight needs this setting as well as its report item; with the item alone the cells
    // read N/A. In mg the first sample's 10.5 g becomes 10500.
    m_settings[kInfoUnitOn] = 1;
    StoreSettings();
    ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::SetActivateUnit(3, 3), 0);  // mg
  }
  static PUB_SeriesIdentifications_ST Series() {
    PUB_SeriesIdentifications_ST series{};
    series.entries[0].present = 1;
    // The literal is split before the C because C is a hex digit and would otherwise be read as
    // part of the \xB0 escape.
    std::strcpy(series.entries[0].value,
                "L-5 25 \xC2\xB0"
                "C");
    return series;
  }
  // The series as the application stores it: the entries, then the state that counts them.
  static void StoreSeries(const std::vector<ADP_ApplicationSamples_ST>& samples, uint8_t flag) {
    // One buffer serves all samples, as each is encoded and written before the next. An empty list
    // writes no entry: earlier entries stay in the store and only the state below changes, so the
    // count decides what belongs to the series.
    auto entry = std::make_unique<uint8_t[]>(CsvApp::kStoredSampleSize);
    for (size_t i = 0; i < samples.size(); ++i) {
      CsvApp::EncodeStoredSample(samples[i], entry.get());
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51500, entry.get(), static_cast<uint16_t>(i), 1,
                                                                  CsvApp::kStoredSampleSize, false),
                1);
    }
    uint8_t state[3940] = {};
    state[0] = flag;
    const auto count = static_cast<uint16_t>(samples.size());
    // The count sits in bytes 2 and 3 in the machine's byte order. Three samples with flag 1 start
    // the state with 1, 0, 3, 0 on a little-endian machine.
    std::memcpy(state + 2, &count, 2);
    CacheItem(51400, state, sizeof state);
  }
};

TEST_F(CsvFiles, TwoSamplesIntoANewFile) {
  CommonSetting();
  SetReport({PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_HEADER_DATE_TIME_ON, PUB_REPORT_BALANCE_TYPE_ON,
             PUB_REPORT_WEIGHING_PROFILE_ON, PUB_REPORT_ADJUST_DATE_TIME_ON, PUB_REPORT_ROUTINE_TEST_INFO_ON,
             PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_TOLERANCE_STATE_ON,
             PUB_REPORT_LEVEL_STATE_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_RESULT_DATE_TIME_ON});
  const std::string path = Path("two.csv");
  ASSERT_NE(CsvApp::PublishBasicWeighingWeight(FirstSample(), path), 0);
  PUB_SingleSample_ST second = FirstSample();
  // A pan tare of 20 g and an unstable weight: net 99.50, tare 20.00, gross 119.50, Stable FALSE,
  // Pretared FALSE.
  second.weight = Weight(99.5, 20, 1, false);
  // Overwrites the two characters of "S1"; the terminator behind them stays.
  std::memcpy(second.identifications.entries[3].value, "S2", 2);
  second.resultState = 1;
  second.levelState = 0;
  second.minimumWeightState = 0;
  // 99.5 g lies within the limits of 97.5 and 102.5 g, yet state 5 prints Outside: the column
  // shows the state carried by the sample and does not work it out from the target.
  second.toleranceState = 5;
  second.timeStamp = ClockOf(2026, 12, 17, 12, 0);
  second.timeStamp.time.second = 5;
  ASSERT_NE(CsvApp::PublishBasicWeighingWeight(second, path), 0);
  EXPECT_EQ(ReadFile(path), Golden("basic_two_samples.csv"));
}

TEST_F(CsvFiles, ThreeSampleResultIntoAnExportFile) {
  CommonSetting();
  ResultSetting();
  char serial[13] = "C987654321";
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), 0);
  const std::string path = UTL_Utilities_C::Instance()->createExportFilepath(Path("Results"));
  ASSERT_FALSE(path.empty());
  // A new export file holds just the UTF-16 little-endian byte-order mark. Being shorter than four
  // bytes it counts as having no title, so the title row goes in directly after the mark.
  ASSERT_EQ(ReadFile(path), "\xFF\xFE");
  const std::vector<ADP_ApplicationSamples_ST> samples = ThreeSamples();
  PUB_ApplicationResultData_ST result{};
  // The result only points at the samples, so the vector has to live until the publication
  // returns.
  result.samples = samples.data();
  result.resultNumber = 3;
  result.sampleCount = 3;
  result.series = Series();
  ASSERT_NE(CsvApp::PublishBasicWeighResult(result, path), 0);
  EXPECT_EQ(ReadFile(path), Golden("basic_result_three.csv"));
}

TEST_F(CsvFiles, TheStoredSeriesGivesTheSameFile) {
  CommonSetting();
  ResultSetting();
  const std::vector<ADP_ApplicationSamples_ST> samples = ThreeSamples();
  StoreSeries(samples, 1);
  PUB_ApplicationResultData_ST result{};  // published without its copy
  result.series = Series();
  const std::string path = Path("stored.csv");
  // Makes the same start as an export file, so the same golden file fits. The temporary stream
  // closes at the end of the statement, which puts the mark on disk before the writer opens the
  // path.
  std::ofstream(path, std::ios::binary) << "\xFF\xFE";
  ASSERT_NE(CsvApp::PublishBasicWeighResult(result, path), 0);
  EXPECT_EQ(ReadFile(path), Golden("basic_result_three.csv"));
  // A list published before the stored series changed still gives every sample.
  StoreSeries({}, 0);
  result.samples = samples.data();
  result.resultNumber = 3;
  result.sampleCount = 3;
  const std::string listed = Path("listed.csv");
  std::ofstream(listed, std::ios::binary) << "\xFF\xFE";
  ASSERT_NE(CsvApp::PublishBasicWeighResult(result, listed), 0);
  EXPECT_EQ(ReadFile(listed), Golden("basic_result_three.csv"));
}

TEST_F(CsvFiles, ARefusedStoredSampleEndsTheRows) {
  CommonSetting();
  ResultSetting();
  StoreSeries(ThreeSamples(), 1);
  enterPowerSave(true);  // the store refuses every read
  PUB_ApplicationResultData_ST result{};
  result.series = Series();
  const std::string path = Path("refused.csv");
  // The publication still returns non-zero: the title row was written, and the unreadable sample
  // ends the rows without making the file fail.
  const std::string log = Captured([&] { EXPECT_NE(CsvApp::PublishBasicWeighResult(result, path), 0); });
  enterPowerSave(false);
  EXPECT_NE(log.find("stored sample 0 of the series not readable"), std::string::npos) << log;
  // No sample row, never a repeated or empty one: the title row alone.
  const std::string golden = Golden("basic_result_three.csv");
  // The length is given because a plain literal would end at its zero byte.
  const size_t titleEnd = golden.find(std::string("\r\0", 2));
  ASSERT_NE(titleEnd, std::string::npos);
  // This file was not made by the export path and has no mark, so the golden's first two bytes are
  // skipped. Taking titleEnd bytes from offset 2 ends just behind the two-byte CR: with the CR at
  // 100 the bytes 2 to 101 are taken.
  EXPECT_EQ(ReadFile(path), golden.substr(2, titleEnd));
}

TEST_F(CsvFiles, AResultWithoutASeries) {
  SetDelimiter(2);
  SetReport({});
  StoreSettings();
  for (const uint8_t flag : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(flag);
    // Two ways to have no series: three stored samples whose flag is 0, and a flag of 1 with a
    // count of 0. Both must give the title row alone.
    StoreSeries(flag == 0 ? ThreeSamples() : std::vector<ADP_ApplicationSamples_ST>{}, flag);
    const std::string path = Path("empty" + std::to_string(flag) + ".csv");
    PUB_ApplicationResultData_ST result{};
    ASSERT_NE(CsvApp::PublishBasicWeighResult(result, path), 0);
    EXPECT_EQ(ReadFile(path), Golden("basic_result_empty.csv"));
    // A file that has its title gets nothing more, and the result is still non-zero.
    ASSERT_NE(CsvApp::PublishBasicWeighResult(result, path), 0);
    EXPECT_EQ(ReadFile(path), Golden("basic_result_empty.csv"));
  }
}

TEST_F(CsvFiles, EveryReportItemOnAndAllOff) {
  CommonSetting();
  char serial[13] = "C987654321";
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), 0);
  // The second argument switches user management on, without which the user column is left out
  // even when its item is on.
  SetLanguage(0, true);
  SYS_CurrentUser_C::SetCurrentUserName("Anna");
  PUB_SingleSample_ST sample = FirstSample();
  sample.minimumWeightState = 1;
  SetReport(AllCsvItems());
  ASSERT_NE(CsvApp::PublishBasicWeighingWeight(sample, Path("on.csv")), 0);
  EXPECT_EQ(ReadFile(Path("on.csv")), Golden("basic_all_on.csv"));
  SetReport({});
  // No explicit refresh is needed after SetReport, because publishing a single sample refreshes
  // the copies itself. The separate file name gives this layout a title row of its own.
  ASSERT_NE(CsvApp::PublishBasicWeighingWeight(sample, Path("off.csv")), 0);
  EXPECT_EQ(ReadFile(Path("off.csv")), Golden("basic_all_off.csv"));
}

TEST_F(CsvFiles, AtMost999Rows) {
  SetReport({});
  StoreSettings();
  std::vector<ADP_ApplicationSamples_ST> samples(1000);
  for (ADP_ApplicationSamples_ST& s : samples) std::memset(static_cast<void*>(&s), 0, sizeof s);
  PUB_ApplicationResultData_ST result{};
  result.samples = samples.data();
  result.resultNumber = 1000;
  result.sampleCount = 1000;
  const std::string path = Path("many.csv");
  ASSERT_NE(CsvApp::PublishBasicWeighResult(result, path), 0);
  const std::string bytes = ReadFile(path);
  size_t rows = 0;
  // Steps by two because each character takes two bytes, so a 0x0D in the upper half of a
  // character is not taken for a row end. The bound i + 1 keeps the second access inside the
  // string.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) rows += bytes[i] == '\r' && bytes[i + 1] == '\0' ? 1 : 0;
  // One title row and 999 value rows: the last of the 1000 samples is left out.
  EXPECT_EQ(rows, 1u + 999u);
}

}  // namespace
}  // namespace BusinessTest
