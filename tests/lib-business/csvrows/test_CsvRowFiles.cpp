// Whole CSV files of piece counting, check weighing, dynamic weighing and totaling
// against golden byte files written by hand: a new file gets one title row, a second
// publication of a result only its value rows, an empty result the title row of its
// value rows; the stored series of each application stands in for a result published
// without its samples; the totaling count and total are recounted from the samples.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CsvRowsFixture.h"
#include "WeighingFixture.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;

// Puts an application's settings and report flags in place, builds samples by hand, publishes them
// through a CsvApp function and compares the bytes written with a golden file. The setting methods
// fill the shared m_settings buffer and end in Run, so they come before a publication. The sample
// methods build the rows; Result and TotalingResult only point at them, so the vector has to
// outlive the publishing call. CsvRowSeries reuses the same settings, samples and golden files,
// but puts the samples into storage and publishes a result that carries none.
class CsvRowFiles : public CsvRowsFixture {
 protected:
  // The base SetUp goes first; it defines the custom unit that PieceSetting later selects.
  void SetUp() override {
    CsvRowsFixture::SetUp();
    ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::SetActivateUnit(3, 0), 0);  // the info unit g
  }
  // Declaring SetId here hides the base class's functions of that name, so the call has to be
  // qualified with CsvFixture. Both overloads fix the fourth argument to true and leave the rest
  // to the caller.
  static void SetId(APP_AppIdentification_ST& id, const char* label, const std::string& value, uint8_t type) {
    CsvFixture::SetId(id, label, value, true, type);
  }
  static void SetId(PUB_Identification_ST& id, const char* label, const std::string& value, uint8_t type) {
    CsvFixture::SetId(id, label, value, true, type);
  }

  // Piece counting: 0.25 g a piece, ten reference pieces, target 250.7 with 2.9 pieces.
  void PieceSetting() {
    SetReport({PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_RESULT_STATE_ON,
               PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_RESULT_DATE_TIME_ON});
    // The factor of this unit is 1 / 0.25 = 4, so a net weight of 62.5 g stands for 62.5 * 4 = 250
    // pieces.
    Put<uint32_t>(kUnit, kPieces);
    APP_TargetTolerancesData_ST target{};
    target.targetWeightOn = true;
    target.targetWeight = 250.7;
    target.toleranceSymmetric = true;
    // In pieces, not grams: with the symmetric tolerance the limits are 250.7 - 2.9 = 247.8 and
    // 250.7 + 2.9 = 253.6, so neither the target nor a limit is a whole number.
    target.tolerance = 2.9;
    Put(kTarget, target);
    Put<uint16_t>(kReferencePieces, 10);
    std::memcpy(m_settings + kPieceWeight, "0.25", 4);
    Put<uint32_t>(kPieceWeightUnit, 0);
    // Last, because Run hands the whole of m_settings to the settings item. A field changed
    // afterwards needs another Run, as in ReferencePieceCounts.
    Run(1, 61104);
  }
  // Taken with other references than the settings now hold.
  static std::vector<ADP_ApplicationSamples_ST> PieceSamples() {
    std::vector<ADP_ApplicationSamples_ST> samples(3, ZeroSample());
    // At four pieces per gram these are 80, 41.2 and 12 pieces; the middle one is not a whole
    // count.
    const double nets[] = {20, 10.3, 3};
    // None of these equals the 10 in the settings, so a reference count in a row shows whether it
    // came from the sample or from the settings.
    const uint16_t refs[] = {20, 20, 5};
    const char* weights[] = {"0.250", "0.250", "0.2500"};
    for (size_t i = 0; i < 3; ++i) {
      ADP_ApplicationSamples_ST& s = samples[i];
      s.weight = i == 2 ? Weight(nets[i], 2, 2) : Weight(nets[i], 0, 0);
      SetId(s.ids.entries[0], "Lot", "own", 0);
      SetId(s.ids.entries[1], "Vial", "V" + std::to_string(i + 1), 1);
      s.resultState = i == 2 ? 2 : 0;
      s.referencePieces = refs[i];
      std::strcpy(s.averagePieceWeight, weights[i]);
      s.clock = ClockOf(2026, 12, 17, 10, 0);
      // Seconds 1, 2 and 3 keep the rows apart by time as well as by their "Vial" value.
      s.clock.time.second = static_cast<uint8_t>(i + 1);
    }
    return samples;
  }
  // Fills entry 0, the slot in which PieceSamples puts "own" for each sample. The values differ,
  // so the golden file pins down which of them a row shows.
  static PUB_SeriesIdentifications_ST PieceSeries() {
    PUB_SeriesIdentifications_ST series{};
    series.entries[0].present = 1;
    std::strcpy(series.entries[0].value, "L-9");
    return series;
  }

  // Check weighing: target 100 g with 2.5 % either side, threshold 10 %.
  void CheckSetting() {
    // Overrides the delimiter chosen before, so a caller that wants another one must set it after
    // this method.
    SetDelimiter(3);
    SetReport({PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_BREVOLT_STATE_ON, PUB_REPORT_LEVEL_STATE_ON});
    Put<uint32_t>(kUnit, 0);
    APP_TargetTolerancesData_ST target{};
    target.targetWeightOn = true;
    target.targetWeight = 100;
    target.toleranceSymmetric = true;
    target.tolerance = 2.5;
    // With a target of 100 g, 2.5 percent is 2.5 g, which puts the limits at 97.5 g and 102.5 g.
    target.toleranceInPercent = true;
    Put(kTarget, target);
    m_settings[kThresholdOn] = 1;
    // Offset 228 is also kReferencePieces: the two applications lay out their records differently.
    // In a test that runs several applications on one m_settings buffer, each setting method has
    // to write its own value here again.
    Put<int32_t>(kThreshold, 10);
    Run(11, 61100);
  }
  static std::vector<ADP_ApplicationSamples_ST> CheckSamples() {
    std::vector<ADP_ApplicationSamples_ST> samples(3, ZeroSample());
    // One sample for each side of the limits 97.5 and 102.5: 100.5 lies inside, 103.1 above and
    // 97.1 below. The states and deviation texts that follow are set by hand to match, for example
    // 97.1 - 100 = -2.90; nothing here computes them.
    const double nets[] = {100.5, 103.1, 97.1};
    const int32_t tolerances[] = {1, 4, 5};
    const int32_t brevolts[] = {1, 2, 0};
    const int32_t levels[] = {2, 0, 2};
    const char* deviations[] = {"+0.50", "+3.10", "-2.90"};
    for (size_t i = 0; i < 3; ++i) {
      ADP_ApplicationSamples_ST& s = samples[i];
      s.weight = Weight(nets[i], 0, 0, i != 2);
      SetId(s.ids.entries[3], "Sample", "C" + std::to_string(i + 1), 1);
      s.toleranceState = tolerances[i];
      s.brevoltState = brevolts[i];
      s.levelState = levels[i];
      std::strcpy(s.differenceToTarget, deviations[i]);
      std::strcpy(s.differenceUnit, "g");
    }
    return samples;
  }

  // The measuring time is a parameter so that tests can use an ordinary value as well as both ends
  // of the 16-bit range, 0 and 65535. No delimiter is set here, so the one in force stays.
  void DynamicSetting(uint16_t seconds) {
    SetReport({PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON});
    Put<uint32_t>(kUnit, 0);
    Put<uint16_t>(kMeasuringTime, seconds);
    Run(4, 61107);
  }
  // Only the weight and the "Sample" identification are filled in; the other fields keep the zeros
  // from ZeroSample.
  static std::vector<ADP_ApplicationSamples_ST> DynamicSamples() {
    std::vector<ADP_ApplicationSamples_ST> samples(2, ZeroSample());
    samples[0].weight = Weight(20.5, 1.5, 1);
    samples[1].weight = Weight(19.75, 0, 0);
    for (size_t i = 0; i < 2; ++i) SetId(samples[i].ids.entries[3], "Sample", "D" + std::to_string(i + 1), 1);
    return samples;
  }

  // Totaling in g with preset tare on.
  void TotalingSetting() {
    SetDelimiter(2);
    SetReport({PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_RESULT_DATE_TIME_ON});
    Put<uint32_t>(kUnit, 0);
    // Only the first byte is 1, the other 39 are zero. The record has an item of its own, apart
    // from the settings that Run stores.
    uint8_t preset[40] = {1};
    CacheItem(61206, preset, sizeof preset);
    Run(19, 61103);
  }
  static std::vector<ADP_ApplicationSamples_ST> TotalingSamples() {
    std::vector<ADP_ApplicationSamples_ST> samples(3, ZeroSample());
    const uint32_t tareKinds[] = {0, 1, 2};
    for (size_t i = 0; i < 3; ++i) {
      ADP_ApplicationSamples_ST& s = samples[i];
      // Nets of 10, 20 and 30 give running totals of 10, 30 and 60, all different, so a total that
      // skips or repeats a row shows up.
      const double net = 10.0 * static_cast<double>(i + 1);
      s.weight = Weight(net, tareKinds[i] == 0 ? 0 : 5, tareKinds[i]);
      s.netFlag = tareKinds[i] != 0 ? 1 : 0;
      s.netValue = net;
      SetId(s.ids.entries[3], "Sample", "T" + std::to_string(i + 1), 1);
      s.clock = ClockOf(2026, 12, 17, 10, 0);
      s.clock.time.second = static_cast<uint8_t>(i + 1);
    }
    return samples;
  }
  static PUB_TotalingResultData_ST TotalingResult(const std::vector<ADP_ApplicationSamples_ST>& samples) {
    PUB_TotalingResultData_ST result{};
    // An empty vector becomes a null pointer with a count of 0, which is how these tests express a
    // result published without its samples. Otherwise the pointer refers to the caller's vector.
    result.samples = samples.empty() ? nullptr : samples.data();
    result.sampleCount = static_cast<uint16_t>(samples.size());
    result.total = 999;  // not what the file shows: recounted from the samples
    return result;
  }
  // The samples are borrowed from the caller while the series identifications are copied into the
  // result. Both count fields get the same number.
  static PUB_ApplicationResultData_ST Result(const std::vector<ADP_ApplicationSamples_ST>& samples,
                                             const PUB_SeriesIdentifications_ST& series = {}) {
    PUB_ApplicationResultData_ST result{};
    result.samples = samples.empty() ? nullptr : samples.data();
    result.resultNumber = static_cast<uint16_t>(samples.size());
    result.sampleCount = result.resultNumber;
    result.series = series;
    return result;
  }
  // The golden file without its title row.
  static std::string ValueRows(const std::string& golden) {
    // A row ends in a carriage return stored as two bytes, low byte first. The length 2 is needed
    // because a string built from the literal alone would stop at the null byte and match one byte
    // only.
    const size_t end = golden.find(std::string("\r\0", 2));
    return end == std::string::npos ? std::string() : golden.substr(end + 2);
  }
  // The counterpart of ValueRows: the two parts joined give the golden file back. A byte-order
  // mark, if there is one, stays with this part. Without a row end both return an empty string.
  static std::string TitleRow(const std::string& golden) {
    const size_t end = golden.find(std::string("\r\0", 2));
    return end == std::string::npos ? std::string() : golden.substr(0, end + 2);
  }
  // A result into a new file, then once more: the title row once, the value rows twice.
  void ResultTwice(const std::function<int(const std::string&)>& publish, const std::string& golden) {
    // The output takes the golden file's name, so two calls with the same name in one test would
    // write to the same path. A failed ASSERT below leaves only this helper; the calling test goes
    // on.
    const std::string path = Path(golden);
    ASSERT_NE(publish(path), 0);
    const std::string expected = Golden(golden);
    EXPECT_EQ(ReadFile(path), expected) << golden;
    ASSERT_NE(publish(path), 0);
    // Comparing the whole file again proves that the second publication appends and leaves the
    // earlier bytes as they were.
    EXPECT_EQ(ReadFile(path), expected + ValueRows(expected)) << golden;
  }
};

TEST_F(CsvRowFiles, PieceCountingSamples) {
  PieceSetting();
  const std::string path = Path("pieces.csv");
  PUB_SingleSample_ST first{};
  first.weight = Weight(62.5, 0, 0);
  first.resultState = 0;
  first.levelState = 2;
  first.minimumWeightState = 0;
  first.toleranceState = 3;
  first.timeStamp = ClockOf(2026, 12, 17, 11, 59);
  first.timeStamp.time.second = 30;
  ASSERT_NE(CsvApp::PublishPieceCountingSample(first, path), 0);
  PUB_SingleSample_ST second{};
  // This sample weighs 25 * 4 = 100 pieces, far below the lower limit of 247.8, whereas the first
  // one, at 250, lies within the limits.
  second.weight = Weight(25, 10, 2, false);
  SetId(second.identifications.entries[3], "Sample", "P2", 1);
  second.resultState = 1;
  second.levelState = 0;
  second.minimumWeightState = 0;
  second.toleranceState = 5;
  second.timeStamp = ClockOf(2026, 12, 17, 12, 0);
  second.timeStamp.time.second = 5;
  ASSERT_NE(CsvApp::PublishPieceCountingSample(second, path), 0);
  // Compared once, after both publications, so the golden file holds one title row followed by two
  // value rows.
  EXPECT_EQ(ReadFile(path), Golden("piece_sample.csv"));
}

TEST_F(CsvRowFiles, PieceCountingResult) {
  PieceSetting();
  const std::vector<ADP_ApplicationSamples_ST> samples = PieceSamples();
  ResultTwice(
      [&](const std::string& p) { return CsvApp::PublishPieceCountingResult(Result(samples, PieceSeries()), p); },
      "piece_result.csv");
}

TEST_F(CsvRowFiles, ReferencePieceCounts) {
  PieceSetting();
  // 65535 is the largest 16-bit count; read as a signed number it would come out as -1.
  for (const uint16_t pieces : {uint16_t{10}, uint16_t{65535}}) {
    Put<uint16_t>(kReferencePieces, pieces);
    Run(1, 61104);
    // Each count gets a new file, so row 0 is the title row and row 1 the value row just
    // published.
    const std::string path = Path("reference" + std::to_string(pieces) + ".csv");
    ASSERT_NE(CsvApp::PublishPieceCountingSample(PUB_SingleSample_ST{}, path), 0);
    EXPECT_EQ(Under(FileRows(path), 1, "Reference PCS"), std::to_string(pieces));
  }
  // Application settings off: no reference and no target column.
  SetReport({PUB_REPORT_HEADER_TITLE_ON});
  const std::string path = Path("no-settings.csv");
  ASSERT_NE(CsvApp::PublishPieceCountingSample(PUB_SingleSample_ST{}, path), 0);
  const Cells titles = FileRows(path).at(0);
  for (const char* title : {"Average piece weight value", "Average piece weight unit", "Reference PCS", "Target PCS",
                            "Lower tolerance PCS", "Upper tolerance PCS"})
    EXPECT_EQ(std::count(titles.begin(), titles.end(), title), 0) << title;
}

TEST_F(CsvRowFiles, CheckWeighingSample) {
  CheckSetting();
  PUB_SingleSample_ST sample{};
  sample.weight = Weight(100.012, 0, 0);
  SetId(sample.identifications.entries[3], "Sample", "C0", 1);
  sample.resultState = 0;
  sample.levelState = 2;
  sample.minimumWeightState = 1;
  sample.toleranceState = 1;
  std::strcpy(sample.deviation, "+0.012");
  std::strcpy(sample.deviationUnit, "g");
  const std::string path = Path("check.csv");
  // Captured collects the log while the publication runs. The ASSERT inside the lambda leaves only
  // the lambda, so the checks below still run after a failure.
  const std::string log = Captured([&] { ASSERT_NE(CsvApp::PublishCheckWeighingSample(sample, path), 0); });
  EXPECT_NE(log.find("Publish CheckWeighing Sample !"), std::string::npos) << log;
  EXPECT_EQ(ReadFile(path), Golden("check_sample.csv"));
}

TEST_F(CsvRowFiles, CheckWeighingResult) {
  CheckSetting();
  const std::vector<ADP_ApplicationSamples_ST> samples = CheckSamples();
  ResultTwice([&](const std::string& p) { return CsvApp::PublishCheckWeighingResult(Result(samples), p); },
              "check_result.csv");
}

TEST_F(CsvRowFiles, DynamicWeighingSampleAndResult) {
  DynamicSetting(5);
  PUB_SingleSample_ST sample{};
  sample.weight = Weight(20.5, 1.5, 1);
  const std::string path = Path("dynamic.csv");
  ASSERT_NE(CsvApp::PublishDynamicWeight(sample, path), 0);
  EXPECT_EQ(ReadFile(path), Golden("dynamic_sample.csv"));
  // The result's golden file belongs to the longest measuring time, so CsvRowSeries has to use
  // 65535 as well when it compares with dynamic_result.csv.
  DynamicSetting(65535);
  const std::vector<ADP_ApplicationSamples_ST> samples = DynamicSamples();
  ResultTwice([&](const std::string& p) { return CsvApp::PublishDynamicResult(Result(samples), p); },
              "dynamic_result.csv");
  // A measuring time of zero is still written as a value, "0 s", and not left blank.
  DynamicSetting(0);
  const std::string zero = Path("zero.csv");
  ASSERT_NE(CsvApp::PublishDynamicWeight(sample, zero), 0);
  EXPECT_EQ(Under(FileRows(zero), 1, "Measuring time"), "0 s");
}

TEST_F(CsvRowFiles, TotalingResult) {
  TotalingSetting();
  const std::vector<ADP_ApplicationSamples_ST> samples = TotalingSamples();
  // The total restarts with every publication: the second one repeats the same rows.
  ResultTwice([&](const std::string& p) { return CsvApp::PublishTotalingResult(TotalingResult(samples), p); },
              "totaling_result.csv");
}

TEST_F(CsvRowFiles, TotalsAtTheResolutionOfEachRowsRange) {
  // Range 0 steps 0.1 g, range 1 0.05 g, range 2 0.01 g.
  TestSupport::Balance balance;
  balance.definitionDP = 2;
  // Steps count in units of the last decimal place: with two decimals, 10 means 10 * 0.01 = 0.1 g,
  // 5 means 0.05 g and 1 means 0.01 g.
  balance.definitionStep = 10;
  balance.range1Step = 5;
  balance.range2Step = 1;
  balance.limit1 = 50;
  balance.limit2 = 20;
  TestSupport::LoadBalance(balance);
  TotalingSetting();
  // After TotalingSetting, because that method switches report parts on. The row of column titles
  // does not depend on them: the four rows expected below are one title row and three value rows.
  SetReport({});
  std::vector<ADP_ApplicationSamples_ST> samples = TotalingSamples();
  // Replaces the range each sample was built with, so that every row is shown at a different step.
  for (uint16_t i = 0; i < 3; ++i) samples[i].weight.grossRange = i;
  const std::string path = Path("ranges.csv");
  ASSERT_NE(CsvApp::PublishTotalingResult(TotalingResult(samples), path), 0);
  const std::vector<Cells> rows = FileRows(path, ",");
  // An ASSERT, since the loop below reads rows 1 to 3.
  ASSERT_EQ(rows.size(), 4u);
  // The digit below a range's step stays blank, as on the display.
  const char* weights[] = {"10.0 ", "20.00", "30.00"};
  // Running sums 10, 10 + 20 = 30 and 30 + 30 = 60, each shown at the step of its own row. Only
  // the first is in range 0, where the hundredths digit is blank.
  const char* totals[] = {"10.0 ", "30.00", "60.00"};
  for (size_t r = 1; r <= 3; ++r) {
    EXPECT_EQ(Under(rows, r, "Sample number"), std::to_string(r));
    EXPECT_EQ(Under(rows, r, "Count"), std::to_string(r));
    EXPECT_EQ(Under(rows, r, "Sample weight value"), weights[r - 1]);
    EXPECT_EQ(Under(rows, r, "Total value"), totals[r - 1]);
  }
}

// Each result writer with its application's state item and sample array.
struct Writer {
  const char* name;
  // Selects the case in the switches of CsvRowSeries; the numbers are those the setting methods
  // pass to Run.
  uint32_t application;
  uint16_t settings;
  // The item into which StoreSeries writes the series flag and the number of samples; the samples
  // themselves go to the array below.
  uint16_t state;
  uint16_t array;
  const char* golden;
};
// A new entry needs its own case in Setting, Samples and Publish, or it falls through to totaling.
// It also needs a second golden file whose name ends in "_empty.csv".
const Writer kWriters[] = {
    {"piece counting", 1, 61104, 51402, 51502, "piece_result.csv"},
    {"check weighing", 11, 61100, 51401, 51501, "check_result.csv"},
    {"dynamic weighing", 4, 61107, 51405, 51505, "dynamic_result.csv"},
    {"totaling", 19, 61103, 51407, 51507, "totaling_result.csv"},
};

class CsvRowSeries : public CsvRowFiles {
 protected:
  // Resets the delimiter first, because check weighing leaves 3 behind and dynamic weighing, next
  // in kWriters, sets none. Check weighing and totaling then replace the 1 with their own.
  void Setting(const Writer& w) {
    SetDelimiter(1);
    switch (w.application) {
      case 1:
        PieceSetting();
        break;
      case 11:
        CheckSetting();
        break;
      case 4:
        DynamicSetting(65535);
        break;
      default:
        TotalingSetting();
        break;
    }
  }
  // The same samples as in the tests that publish them directly, which is why the same golden
  // files apply.
  static std::vector<ADP_ApplicationSamples_ST> Samples(const Writer& w) {
    switch (w.application) {
      case 1:
        return PieceSamples();
      case 11:
        return CheckSamples();
      case 4:
        return DynamicSamples();
      default:
        return TotalingSamples();
    }
  }
  // The result as published without its samples.
  static int Publish(const Writer& w, const std::string& path) {
    switch (w.application) {
      case 1:
        // The series identifications still travel with the result; only the samples are left out.
        // Without PieceSeries the input would differ from that of the direct test for
        // piece_result.csv.
        return CsvApp::PublishPieceCountingResult(Result({}, PieceSeries()), path);
      case 11:
        return CsvApp::PublishCheckWeighingResult(Result({}), path);
      case 4:
        return CsvApp::PublishDynamicResult(Result({}), path);
      default:
        return CsvApp::PublishTotalingResult(TotalingResult({}), path);
    }
  }
};

TEST_F(CsvRowSeries, TheStoredSeriesStandsIn) {
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    Setting(w);
    StoreSeries(w.state, w.array, Samples(w), 1);
    const std::string path = Path(std::string("stored-") + w.golden);
    ASSERT_NE(Publish(w, path), 0);
    EXPECT_EQ(ReadFile(path), Golden(w.golden));
    // Resets the flag and the count so that this series is not taken up by a later publication.
    // With no samples given, StoreSeries leaves the array entries untouched.
    StoreSeries(w.state, w.array, {}, 0);
  }
}

TEST_F(CsvRowSeries, AnEmptySeriesWritesTheTitleOfItsValueRows) {
  for (const Writer& w : kWriters) {
    // Two ways to be empty: with flag 0 the samples and their count are stored but the flag is
    // clear; with flag 1 the flag is set but the count is 0.
    for (const uint8_t flag : {uint8_t{0}, uint8_t{1}}) {
      SCOPED_TRACE(std::string(w.name) + (flag == 0 ? ", series flag clear" : ", no stored sample"));
      Setting(w);
      StoreSeries(w.state, w.array, flag == 0 ? Samples(w) : std::vector<ADP_ApplicationSamples_ST>{}, flag);
      const std::string name = std::string(w.golden);
      // Drops the four characters of ".csv", so "piece_result.csv" becomes
      // "piece_result_empty.csv".
      const std::string empty = name.substr(0, name.size() - 4) + "_empty.csv";
      // The flag in front of the name gives each pass a new file; in a shared one the second pass
      // would find the title row already there.
      const std::string path = Path(std::to_string(flag) + empty);
      ASSERT_NE(Publish(w, path), 0);
      EXPECT_EQ(ReadFile(path), Golden(empty));
      // Checks the golden files against each other: the empty one must equal the title row of the
      // full one, so a change to the columns has to be made in both.
      EXPECT_EQ(Golden(empty), TitleRow(Golden(w.golden)));
      // A file that has its title row gets nothing more.
      ASSERT_NE(Publish(w, path), 0);
      EXPECT_EQ(ReadFile(path), Golden(empty));
      StoreSeries(w.state, w.array, {}, 0);
    }
  }
}

TEST_F(CsvRowSeries, AFileThatCannotBeOpened) {
  // The directory "none" is not created, so opening a file inside it fails. The lambdas below hold
  // this string by reference.
  const std::string missing = Path("none/rows.csv");
  const std::vector<std::pair<const char*, std::function<int()>>> writers = {
      {"piece sample", [&] { return CsvApp::PublishPieceCountingSample(PUB_SingleSample_ST{}, missing); }},
      {"piece result", [&] { return CsvApp::PublishPieceCountingResult(Result({}), missing); }},
      {"check sample", [&] { return CsvApp::PublishCheckWeighingSample(PUB_SingleSample_ST{}, missing); }},
      {"check result", [&] { return CsvApp::PublishCheckWeighingResult(Result({}), missing); }},
      {"dynamic sample", [&] { return CsvApp::PublishDynamicWeight(PUB_SingleSample_ST{}, missing); }},
      {"dynamic result", [&] { return CsvApp::PublishDynamicResult(Result({}), missing); }},
      {"totaling result", [&] { return CsvApp::PublishTotalingResult(TotalingResult({}), missing); }},
  };
  // Piece counting stays the running application for all seven calls, including those of the other
  // applications.
  Run(1, 61104);
  for (const auto& [name, publish] : writers) {
    // The init-captures give the lambda names of its own for the structured bindings, which C++17
    // does not allow to be captured directly.
    const std::string log = Captured([&publish = publish, &name = name] { EXPECT_EQ(publish(), 0) << name; });
    EXPECT_NE(log.find("!csv_file.is_open(), file_name: " + missing), std::string::npos) << name << log;
  }
  // A failed publication must not have created the directory either.
  EXPECT_NE(::access(Path("none").c_str(), F_OK), 0);
}

}  // namespace
}  // namespace BusinessTest
