// The sample and result printouts of weighing, piece counting, check weighing, dynamic
// weighing, density, formulation and totaling against their golden files, through the
// builder, the printer table and the TXT file; header and footer items on in most.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "GoldenText.h"
#include "PrintoutFixture.h"
#include "PrintoutUnits.h"
#include "WeighingFixture.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatApplication.h"
#include "balance/publish/formatter/txt/PUB_TxtFormatApplication.h"
#include "balance/publish/printer/PUB_PrinterPrintouts.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using App = PUB_PrinterFormatApplication_C;
using Txt = PUB_TxtFormatApplication_C;
using Weight = Utilities::WP_WEIGHT_tWeight;

using GoldenText::Golden;
using GoldenText::Read;
using GoldenText::Text;

// Builds a sealed weight whose gross is worked out from the other two, so Grams(2.5, 1.0, 1) holds
// net 2.5, tare 1.0 and gross 3.5. Status 5 and the stable flag are fixed here; the tare kind goes
// straight into tareMode.
Weight Grams(double net, double tare = 0, uint32_t tareKind = 0) {
  Weight w{};
  w.netWeight = net;
  w.tareWeight = tare;
  w.grossWeight = net + tare;
  w.tareMode = tareKind;
  w.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  w.stable = 1;
  // The seal comes last, once each value is in place. A field set after this line would not have
  // been there when the weight was sealed.
  Utilities::WP_WEIGHT_Seal(w);
  return w;
}

// Copies at most N - 1 characters and cuts longer text without notice: a char[4] takes three.
// Shorter text has the rest filled with zeros, but the last byte is never written, so the array
// must come zeroed to stay terminated. N is deduced from the array, so a plain pointer does not
// compile.
template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::strncpy(field, text, N - 1);
}

// Works for the sample records whose entries have label, value, active and type. The entries of a
// published single sample use description and enabled instead, which is why Single() fills them by
// hand.
template <typename Entry>
void SampleId(Entry& entry, const char* label, const char* value, uint8_t type = 1) {
  Put(entry.label, label);
  Put(entry.value, value);
  entry.active = 1;
  entry.type = type;
}

// Byte offsets of the application settings records.
constexpr size_t kUnit = 96;
// A whole APP_TargetTolerancesData_ST is copied to this offset, in item 61100 for check weighing
// and in item 61104 for piece counting.
constexpr size_t kTarget = 152;
constexpr size_t kThresholdOn = 224;
constexpr size_t kThreshold = 228;
// The same number as kThreshold, but in another record: the reference is in item 61104, the
// threshold in item 61100. An offset has a meaning only together with its item.
constexpr size_t kReference = 228;
constexpr size_t kLiquid = 160;
constexpr size_t kLiquidName = 164;
constexpr size_t kLiquidTemperature = 272;
constexpr size_t kLiquidDensity = 280;
// Equal to kTarget, yet used on item 61107, where a 16-bit value is written here and a 32-bit one
// at kStartMode.
constexpr size_t kMeasuringTime = 152;
constexpr size_t kStartMode = 156;
// One byte, at the same place in each series application's settings item, so the last test can
// switch statistics on through its table of rows.
constexpr size_t kStatistics = 144;

class PrintoutGoldens : public PrintoutFixture {
 protected:
  // The base is set up before these steps and torn down after TearDown's own, so the balance data
  // and the unit are changed only while the base environment is up.
  void SetUp() override {
    PrintoutFixture::SetUp();
    TestSupport::Balance balance;
    balance.definitionDP = 3;
    TestSupport::LoadBalance(balance);
    TestSupport::PutElement(41022, 0, 32, "PCS", 4);                       // the text of the pieces unit
    ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::SetActivateUnit(3, 3), 0);  // information unit mg
  }
  // The information unit was set through a static call and does not go away with the test object,
  // so slot 3 is put back to 0 before the base is torn down.
  void TearDown() override {
    (void)PlatformCore::WP_WeighingUnit_I::SetActivateUnit(3, 0);
    PrintoutFixture::TearDown();
  }
  // The report switches, the footer's blank lines and the running application.
  void Report(int application, const std::vector<size_t>& switches, uint16_t emptyLines = 0) {
    // Starts from a zeroed record, so a switch that is not listed is off, whatever an earlier call
    // had set. The values in the list are byte offsets into the record, not flags to be combined.
    APP_ReportsContextualData_ST report{};
    for (const size_t at : switches) report.bytes[at] = 1;
    // The number of blank lines is a 16-bit value kept apart from its switch, so tests that want
    // blank lines pass both the number and PUB_REPORT_FOOTER_EMPTY_LINE_ON. The copy by bytes
    // needs no alignment at that offset.
    std::memcpy(report.bytes + PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER, &emptyLines, sizeof emptyLines);
    UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
    m_standIns.runningType.store(application);
  }
  // Reads the whole item, lets the caller change bytes in it and writes it all back, so settings
  // made by earlier calls on the same item survive. A failed write ends this helper and marks the
  // test as failed.
  static void Edit(uint16_t id, const std::function<void(uint8_t*)>& edit) {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
    edit(value->bytes);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1);
  }
  // The type of the value decides how many bytes are overwritten, which is why callers spell out
  // uint8_t{1} or uint16_t{5}. A bare 1 is an int and would also clear the three bytes after a
  // one-byte switch.
  template <typename T>
  static void Set(uint16_t id, size_t at, const T& value) {
    Edit(id, [&](uint8_t* b) { std::memcpy(b + at, &value, sizeof value); });
  }
  // Check weighing: target 2.5 g, upper tolerance 0.1 g, no lower one, threshold 10 %.
  static void CheckWeighingSettings() {
    // Zeroed first, so the lower tolerance stays off without a line of its own. The accepted range
    // then ends at 2.5 + 0.1 = 2.6 g, and the check weighing tests choose their weights around
    // that.
    APP_TargetTolerancesData_ST target{};
    target.targetWeightOn = true;
    target.targetWeight = 2.5;
    target.toleranceUpperOn = true;
    target.toleranceUpper = 0.1;
    Set(61100, kUnit, uint32_t{0});
    Set(61100, kTarget, target);
    // The switch is one byte at 224 and the value four bytes from 228, so the two writes do not
    // touch each other.
    Set(61100, kThresholdOn, uint8_t{1});
    Set(61100, kThreshold, int32_t{10});
  }
  // An auxiliary liquid, so that no table value enters the header.
  static void DensitySettings() {
    // The value 2 selects the auxiliary liquid, whose name, temperature and density are then given
    // by the next three writes.
    Set(61109, kLiquid, int32_t{2});
    Edit(61109, [](uint8_t* b) { std::strcpy(reinterpret_cast<char*>(b + kLiquidName), "Ethanol"); });
    // The literals are doubles, so this write covers bytes 272 to 279 and the next one 280 to 287.
    // A float literal would fill only half of the field.
    Set(61109, kLiquidTemperature, 21.5);
    Set(61109, kLiquidDensity, 0.789);
  }
  // Takes the way by type number: the record goes in as plain bytes with the size of the whole
  // union, whichever member is filled, and the number alone tells how to read it.
  static Lines Printout(uint32_t type, const PUB_FormatUnion& record) {
    Lines lines;
    PUB_PrinterPrintout(type, record.bytes, sizeof record.bytes, lines);
    return lines;
  }
  std::string File(const std::string& name) const { return m_root->folder() + "/" + name; }

  // The common starting record of the sample tests: net 2.5 g, tare 1.0 g, three identifications
  // and a fixed time. A test changes what it needs to differ, often by disabling entry 1 so that
  // ID1 alone is left to print.
  static std::unique_ptr<PUB_FormatUnion> Single() {
    auto record = std::make_unique<PUB_FormatUnion>();
    PUB_SingleSample_ST& s = record->singleSample;
    s.weight = Grams(2.5, 1.0, 1);
    // ID 1 sits at index 3, ID 2 at index 0 and ID 3 at index 1, so the index does not follow the
    // number in the label.
    PUB_Identification_ST& id1 = s.identifications.entries[3];
    std::strcpy(id1.description, "ID1");
    std::strcpy(id1.value, "S-7");
    id1.enabled = 1;
    id1.type = 1;
    // ID 2 belongs to the series: a sample printout leaves it out.
    std::strcpy(s.identifications.entries[0].description, "ID2");
    std::strcpy(s.identifications.entries[0].value, "R-9");
    // Enabled, but its type stays 0 where the other two have 1. It is therefore left out because
    // of its type and not because it is switched off.
    s.identifications.entries[0].enabled = 1;
    std::strcpy(s.identifications.entries[1].description, "ID3");
    std::strcpy(s.identifications.entries[1].value, "B-2");
    s.identifications.entries[1].enabled = 1;
    s.identifications.entries[1].type = 1;
    // A fixed time, so that the time stamp lines can be compared with a golden file.
    s.timeStamp = ClockOf(2026, 1, 2, 3, 4);
    s.resultState = 1;
    s.levelState = 2;
    s.minimumWeightState = 2;
    s.toleranceState = 4;
    return record;
  }
  // One weighing of a density determination, without tare. The caller gives the minute, so the
  // steps in air and in liquid carry different time stamps, 3:04 and 3:05.
  static ADP_DensityStep_ST Step(double grams, int32_t level, int32_t brevolt, uint8_t minute) {
    ADP_DensityStep_ST step{};
    step.weight = Grams(grams);
    step.levelState = level;
    step.brevoltState = brevolt;
    step.clock = ClockOf(2026, 1, 2, 3, minute);
    return step;
  }
  // Makes one sample of a stored or listed series with its ID in entry 3. What is not set here,
  // such as the result and tolerance states, is zero, and tests change it on the finished element.
  static ADP_ApplicationSamples_ST Entry(const char* id, Weight weight, uint8_t excluded = 0) {
    ADP_ApplicationSamples_ST s{};
    s.weight = weight;
    SampleId(s.ids.entries[3], "ID1", id);
    s.excluded = excluded;
    s.clock = ClockOf(2026, 1, 2, 3, 4);
    s.levelState = 2;
    return s;
  }
  // Formulation components of net kind, weighed level at one time; their values are the caller's.
  static std::vector<ADP_FormulationSamples_ST> Components(size_t count) {
    std::vector<ADP_FormulationSamples_ST> components(count);
    for (auto& c : components) {
      // The clearing has to come before the assignments below. It leaves kind at 0, the net kind,
      // and the number and values at zero for the caller to fill.
      std::memset(static_cast<void*>(&c), 0, sizeof c);
      // Zero grams, but with a seal, status 5 and the stable flag, which the cleared bytes alone
      // would not give.
      c.weight = Grams(0);
      c.clock = ClockOf(2026, 1, 2, 3, 4);
      c.levelState = 2;
    }
    return components;
  }
  // Keeps the pointer and copies nothing, so the caller's list must outlive the record. The number
  // of entries and the sample counter are separate: some tests pass two entries with a counter of
  // 0 or 1, and a null list with 0 entries stands for the stored series.
  static std::unique_ptr<PUB_FormatUnion> Result(const void* list, uint16_t entries, uint16_t counter) {
    auto record = std::make_unique<PUB_FormatUnion>();
    PUB_ApplicationResultData_ST& r = record->applicationResult;
    r.samples = list;
    r.resultNumber = entries;
    r.sampleCount = counter;
    return record;
  }
  // The texts go in ready made, value, blank and unit. Nothing is calculated from the samples, so
  // a test must pass figures that suit its own list.
  static void Statistics(PUB_StatisticsTexts_ST& s, const char* sum, const char* average, const char* minimum,
                         const char* maximum, const char* range, const char* deviation, const char* relative) {
    Put(s.sum, sum);
    Put(s.average, average);
    Put(s.minimum, minimum);
    Put(s.maximum, maximum);
    Put(s.range, range);
    Put(s.deviation, deviation);
    Put(s.relativeDeviation, relative);
  }
  // Puts a series into storage the way a printout without a list reads it: first the state item
  // with its count, then the entries one by one under their index, then a flush that has to
  // succeed before the caller prints.
  template <typename Entry>
  static void Store(uint16_t state, uint16_t array, const std::vector<Entry>& entries) {
    Edit(state, [&](uint8_t* b) {
      b[0] = 1;
      // The count takes two bytes, at offsets 2 and 3, so it is narrowed before the copy. Copying
      // a size_t would run on into the bytes behind it.
      const auto count = static_cast<uint16_t>(entries.size());
      std::memcpy(b + 2, &count, sizeof count);
    });
    for (uint16_t i = 0; i < entries.size(); ++i)
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(array, &entries[i], i, 1, sizeof entries[i], false),
                1);
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  }
  // One printout through the builder, the printer table and its TXT writer.
  void ExpectGolden(const std::string& golden, const std::function<void(Lines&)>& build, uint32_t type,
                    const PUB_FormatUnion& record, const std::function<int(const std::string&)>& write) {
    SCOPED_TRACE(golden);
    // An empty golden text ends the check, because an empty printout would otherwise compare equal
    // to it and pass.
    const std::string expected = Golden(golden);
    ASSERT_FALSE(expected.empty());
    Lines lines;
    build(lines);
    // The same record goes first straight to its builder and then by type number. If the number
    // led to another builder, the first comparison would hold and the second fail.
    EXPECT_EQ(Text(lines), expected);
    EXPECT_EQ(Text(Printout(type, record)), expected);
    // An empty function skips the TXT file. The density tests need that because their file has a
    // golden text of its own, and the stored series because its file text was compared in the pass
    // before.
    if (!write) return;
    const std::string path = File(golden);
    ASSERT_EQ(write(path), 1);
    EXPECT_EQ(Read(path), expected);
  }
};

// Every header and footer item of the frame, the sample identifications (a series one
// left out), the four quality lines and the time stamp above net, tare and gross.
TEST_F(PrintoutGoldens, BasicWeighingSample) {
  // The one blank line of the footer is given as the number 1 after the list, next to its switch
  // inside the list.
  Report(0,
         {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_HEADER_DATE_TIME_ON, PUB_REPORT_RESULT_STATE_ON,
          PUB_REPORT_BREVOLT_STATE_ON, PUB_REPORT_TOLERANCE_STATE_ON, PUB_REPORT_LEVEL_STATE_ON,
          PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_RESULT_DATE_TIME_ON, PUB_REPORT_FOOTER_DATE_TIME_ON,
          PUB_REPORT_FOOTER_SIGNATURE_ON, PUB_REPORT_FOOTER_EMPTY_LINE_ON},
         1);
  const auto record = Single();
  // The lambdas hold the record by reference, which is enough because ExpectGolden calls them
  // before it returns.
  ExpectGolden(
      "basic_weighing_sample.txt", [&](Lines& l) { App::PrintingBasicWeighingWeight(record->singleSample, l); }, 22,
      *record, [&](const std::string& p) { return Txt::PublishBasicWeighingWeight(record->singleSample, p); });
}

// The reference and the piece target in the header; the tare in the information unit.
TEST_F(PrintoutGoldens, PieceCountingSample) {
  // The tare is the 1.0 g of Single(). SetUp made mg the information unit, in which that is 1000
  // mg.
  Report(1, {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_RESULT_STATE_ON,
             PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  APP_TargetTolerancesData_ST target{};
  // With the percent flag the tolerance of 5 means 5 % of the target of 10 and not five pieces.
  // The symmetric flag lets one value serve both sides.
  target.targetWeightOn = true;
  target.targetWeight = 10;
  target.toleranceSymmetric = true;
  target.tolerance = 5;
  target.toleranceInPercent = true;
  Set(61104, kTarget, target);
  // The reference block starts at 228: two bytes there, four bytes from 232, a text from 237 and
  // four bytes from 256. Each write has the width of its field, so the order of the lines does not
  // matter.
  Set(61104, kReference, uint16_t{10});
  Set(61104, kReference + 4, int32_t{1});
  Edit(61104, [](uint8_t* b) { std::strcpy(reinterpret_cast<char*>(b + kReference + 9), "0.250"); });
  Set(61104, kReference + 28, uint32_t{0});
  auto record = Single();
  record->singleSample.identifications.entries[1].enabled = 0;
  ExpectGolden(
      "piece_counting_sample.txt", [&](Lines& l) { App::PrintingPieceCountingWeight(record->singleSample, l); }, 23,
      *record, [&](const std::string& p) { return Txt::PublishPieceCountingWeight(record->singleSample, p); });
}

// Target, tolerances and threshold in the header; the range line and the difference
// to target after the weight.
TEST_F(PrintoutGoldens, CheckWeighingSample) {
  Report(11, {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_RESULT_STATE_ON,
              PUB_REPORT_TOLERANCE_STATE_ON, PUB_REPORT_FOOTER_SIGNATURE_ON});
  CheckWeighingSettings();
  auto record = Single();
  PUB_SingleSample_ST& s = record->singleSample;
  s.identifications.entries[1].enabled = 0;
  // Within tolerance: 2.55 g lies between the target of 2.5 g and the limit of 2.6 g. The record
  // also carries the outcome, state 3 and the difference 2.55 - 2.5 = +0.05.
  s.weight = Grams(2.55);
  s.resultState = 0;
  s.toleranceState = 3;
  // Here value and unit are two fields, unlike the statistics texts, which hold both in one.
  Put(s.deviation, "+0.05");
  Put(s.deviationUnit, "g");
  ExpectGolden(
      "check_weighing_sample.txt", [&](Lines& l) { App::PrintingCheckWeighingWeight(s, l); }, 24, *record,
      [&](const std::string& p) { return Txt::PublishCheckWeighingWeight(s, p); });
}

// The printer gets the degree token, the TXT file "°C"; the result block, then the two
// steps with their time stamps and quality lines.
TEST_F(PrintoutGoldens, DensitySampleWithTheTokenAndWithDegrees) {
  Report(7,
         {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_LEVEL_STATE_ON,
          PUB_REPORT_BREVOLT_STATE_ON, PUB_REPORT_MEASUREMENT_DETAILS_ON, PUB_REPORT_RESULT_DATE_TIME_ON});
  DensitySettings();
  auto record = std::make_unique<PUB_FormatUnion>();
  PUB_DensityResultData_ST& d = record->densityResult;
  std::strcpy(d.identifications.entries[3].description, "ID1");
  std::strcpy(d.identifications.entries[3].value, "D-1");
  d.identifications.entries[3].enabled = 1;
  d.identifications.entries[3].type = 1;
  // Finished texts, which the printout is to show as they stand. They are not worked out from the
  // two steps or from the liquid's density.
  Put(d.density, "2.70000 g/cm3");
  Put(d.volume, "1.000 cm3");
  // The steps differ in weight, level state, second state and minute, so a printout that exchanged
  // air and liquid would not match.
  PUB_PutRecordPart(d.inAir, Step(2.7, 2, 0, 4));
  PUB_PutRecordPart(d.inLiquid, Step(1.7, 1, 1, 5));
  ExpectGolden("density_sample_printer.txt", [&](Lines& l) { App::PrintingDensityWeight(d, l, PUB_PROXY_PRINTER); }, 25,
               *record, {});
  const std::string golden = Golden("density_sample_file.txt");
  // Checks that the golden file itself holds the degree sign as the UTF-8 bytes C2 B0. The literal
  // is split because a hex escape takes in every hex digit that follows, and the C would become
  // part of it.
  ASSERT_NE(golden.find("21.5 \xC2\xB0"
                        "C"),
            std::string::npos);
  ASSERT_EQ(Txt::PublishDensityWeight(d, File("density.txt")), 1);
  EXPECT_EQ(Read(File("density.txt")), golden);
}

// The settings of dynamic weighing in the header; "*" marks the dynamic net and gross,
// the preset tare its own line; two blank lines close.
TEST_F(PrintoutGoldens, DynamicSample) {
  Report(4,
         {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_RESULT_DATE_TIME_ON,
          PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_FOOTER_EMPTY_LINE_ON},
         2);
  Set(61107, kMeasuringTime, uint16_t{5});
  Set(61107, kStartMode, int32_t{1});
  auto record = Single();
  record->singleSample.identifications.entries[1].enabled = 0;
  // Tare kind 2 is the preset tare, where Single() has kind 1. The gross becomes 2.5 + 0.5 = 3.0
  // g.
  record->singleSample.weight = Grams(2.5, 0.5, 2);
  ExpectGolden(
      "dynamic_sample.txt", [&](Lines& l) { App::PrintingDynamicWeight(record->singleSample, l); }, 27, *record,
      [&](const std::string& p) { return Txt::PublishDynamicWeight(record->singleSample, p); });
}

// Series identification, an excluded sample, quality and time stamp per sample, then
// the statistics: the same file from the published list and from the stored series.
TEST_F(PrintoutGoldens, BasicWeighingResultFromTheListAndTheStore) {
  Report(0, {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_LEVEL_STATE_ON,
             PUB_REPORT_RESULT_DATE_TIME_ON, PUB_REPORT_FOOTER_SIGNATURE_ON});
  Set(61102, kStatistics, uint8_t{1});
  // S-1 is excluded, so the statistics stand for S-2 alone: sum, average, minimum and maximum are
  // 2.500 g, range and deviation are zero, and the counter is 1 although the list has two entries.
  std::vector<ADP_ApplicationSamples_ST> samples{Entry("S-1", Grams(1.5), 1), Entry("S-2", Grams(2.5, 0.5, 1))};
  samples[1].resultState = 1;
  samples[1].levelState = 0;
  // Builds both records with the same statistics and series identification, so the source of the
  // samples is the one thing that differs between the two passes.
  const auto frame = [](const void* list, uint16_t entries) {
    auto record = Result(list, entries, 1);
    PUB_ApplicationResultData_ST& r = record->applicationResult;
    Statistics(r.statistics, "2.500 g", "2.500 g", "2.500 g", "2.500 g", "0.000 g", "0.000 g", "0.00 %");
    std::strcpy(r.series.entries[0].description, "Lot");
    std::strcpy(r.series.entries[0].value, "L-1");
    r.series.entries[0].present = 1;
    return record;
  };
  const auto listed = frame(samples.data(), 2);
  ExpectGolden(
      "basic_weighing_result.txt", [&](Lines& l) { App::PrintingBasicWeighResult(listed->applicationResult, l); }, 36,
      *listed, [&](const std::string& p) { return Txt::PublishBasicWeighResult(listed->applicationResult, p); });
  // The second record has no list, so its samples have to come from what is stored here. Both
  // passes use one golden text, so any difference between the two sources would show.
  Store(51400, 51500, samples);
  const auto stored = frame(nullptr, 0);
  ExpectGolden("basic_weighing_result.txt",
               [&](Lines& l) { App::PrintingBasicWeighResult(stored->applicationResult, l); }, 36, *stored, {});
}

// No statistics with the switch off; the tare of each sample in the information unit.
TEST_F(PrintoutGoldens, PieceCountingResult) {
  Report(1, {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_FOOTER_EMPTY_LINE_ON}, 1);
  // Written as 0 and not left to whatever the item holds. The record below has statistics texts
  // and a counter of 2, so a missing block can be due to this switch alone.
  Set(61104, kStatistics, uint8_t{0});
  const std::vector<ADP_ApplicationSamples_ST> samples{Entry("S-1", Grams(1.5), 1), Entry("S-2", Grams(2.5, 1.0, 1))};
  const auto record = Result(samples.data(), 2, 2);
  // The figures follow from 1.5 and 2.5: sum 4.0, average 2.0, range 1.0, deviation 1.0 / √2 =
  // 0.707, and 0.707 / 2.0 = 35.36 %.
  Statistics(record->applicationResult.statistics, "4.000 g", "2.000 g", "1.500 g", "2.500 g", "1.000 g", "0.707 g",
             "35.36 %");
  ExpectGolden(
      "piece_counting_result.txt", [&](Lines& l) { App::PrintingPieceCountingResult(record->applicationResult, l); },
      37, *record, [&](const std::string& p) { return Txt::PublishPieceCountingResult(record->applicationResult, p); });
}

// Per sample the range line (with the difference when in tolerance) and the threshold
// line after the weight; the statistics close.
TEST_F(PrintoutGoldens, CheckWeighingResult) {
  Report(11, {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_TOLERANCE_STATE_ON});
  CheckWeighingSettings();
  Set(61100, kStatistics, uint8_t{1});
  // The limit is 2.6 g, so 2.55 is in tolerance and gets state 3 with its difference, while 2.7 is
  // above and gets state 4 without one.
  std::vector<ADP_ApplicationSamples_ST> samples{Entry("S-1", Grams(2.55)), Entry("S-2", Grams(2.7))};
  samples[0].toleranceState = 3;
  Put(samples[0].differenceToTarget, "+0.05");
  Put(samples[0].differenceUnit, "g");
  samples[1].toleranceState = 4;
  const auto record = Result(samples.data(), 2, 2);
  Statistics(record->applicationResult.statistics, "5.250 g", "2.625 g", "2.550 g", "2.700 g", "0.150 g", "0.106 g",
             "4.04 %");
  ExpectGolden(
      "check_weighing_result.txt", [&](Lines& l) { App::PrintingCheckWeighingResult(record->applicationResult, l); },
      38, *record, [&](const std::string& p) { return Txt::PublishCheckWeighingResult(record->applicationResult, p); });
}

// Statistics on with counter 0: no statistics block; the time stamp above each dynamic
// weight.
TEST_F(PrintoutGoldens, DynamicResult) {
  Report(4, {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_RESULT_DATE_TIME_ON});
  Set(61107, kStatistics, uint8_t{1});
  const std::vector<ADP_ApplicationSamples_ST> samples{Entry("S-1", Grams(2.5)), Entry("S-2", Grams(2.5, 0.5, 1), 1)};
  // The counter of 0 is what suppresses the statistics: the switch is on, and the texts are filled
  // in below so that the block would show if it were printed.
  const auto record = Result(samples.data(), 2, 0);
  Statistics(record->applicationResult.statistics, "5.000 g", "2.500 g", "2.500 g", "2.500 g", "0.000 g", "0.000 g",
             "0.00 %");
  ExpectGolden(
      "dynamic_result.txt", [&](Lines& l) { App::PrintingDynamicResult(record->applicationResult, l); }, 39, *record,
      [&](const std::string& p) { return Txt::PublishDynamicResult(record->applicationResult, p); });
}

// The density statistics whatever the counter; a label too long to share its line with
// the weight; the token on the printer, "°C" in the file.
TEST_F(PrintoutGoldens, DensityResultWithTheTokenAndWithDegrees) {
  Report(7,
         {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_LEVEL_STATE_ON,
          PUB_REPORT_BREVOLT_STATE_ON, PUB_REPORT_MEASUREMENT_DETAILS_ON, PUB_REPORT_RESULT_DATE_TIME_ON});
  DensitySettings();
  Set(61109, kStatistics, uint8_t{1});
  std::vector<ADP_DensitySamples_ST> samples(1);
  ADP_DensitySamples_ST& s = samples[0];
  SampleId(s.ids.entries[3], "ID1", "D-1");
  s.clock = ClockOf(2026, 1, 2, 3, 4);
  s.inAir = Step(2.7, 2, 0, 4);
  s.inLiquid = Step(1.7, 1, 1, 5);
  Put(s.density, "2.70000 g/cm3");
  Put(s.volume, "1.000 cm3");
  // The counter is 0 as in DynamicResult, but here the statistics are expected all the same.
  const auto record = Result(samples.data(), 1, 0);
  // The sum is an empty text. With a single sample, average, minimum and maximum are equal and the
  // spread is zero.
  Statistics(record->applicationResult.statistics, "", "2.70000 g/cm3", "2.70000 g/cm3", "2.70000 g/cm3",
             "0.00000 g/cm3", "0.00000 g/cm3", "0.00 %");
  ExpectGolden("density_result_printer.txt",
               [&](Lines& l) { App::PrintingDensityResult(record->applicationResult, l, PUB_PROXY_PRINTER); }, 41,
               *record, {});
  ASSERT_EQ(Txt::PublishDensityResult(record->applicationResult, File("density.txt")), 1);
  EXPECT_EQ(Read(File("density.txt")), Golden("density_result_file.txt"));
}

// A tare entry prints its component line only; net and gross entries their
// identification and quality; the totals with tare and gross.
TEST_F(PrintoutGoldens, FormulationResult) {
  Report(3, {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_LEVEL_STATE_ON,
             PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_RESULT_DATE_TIME_ON});
  Set(61108, kUnit, uint32_t{0});
  std::vector<ADP_FormulationSamples_ST> components = Components(3);
  // The kind tells which value belongs to an entry: 3 goes with tare, 0 with net and 1 with gross.
  // Each component therefore fills just that one field.
  components[0].kind = 3;
  components[0].number = 1;
  components[0].tare = 0.5;
  components[0].resultState = 1;  // a tare entry has no quality lines to show it
  components[1].kind = 0;
  components[1].number = 2;
  components[1].net = 4.0;
  SampleId(components[1].ids.entries[3], "ID1", "C-2");
  components[2].kind = 1;
  // Two digits, where the other components have one, so the golden text also covers a wider
  // component number.
  components[2].number = 12;
  components[2].gross = 4.5;
  components[2].resultState = 1;
  components[2].levelState = 0;
  SampleId(components[2].ids.entries[3], "ID1", "C-3");
  auto record = std::make_unique<PUB_FormatUnion>();
  PUB_FormulationResultData_ST& f = record->formulationResult;
  // The record points into the vector, which must stay alive and must not grow until the last
  // printout is done.
  f.components = components.data();
  f.componentCount = 3;
  f.totalTare = 0.5;
  // As the application writes them: the value, a blank and the unit.
  Put(f.netTotal, "8.500 g");
  // The totals fit the components: net 4.0 + 4.5 = 8.5, and with the tare of 0.5 a gross of 9.0.
  Put(f.tareTotal, "0.500 g");
  Put(f.grossTotal, "9.000 g");
  ExpectGolden(
      "formulation_result.txt", [&](Lines& l) { App::PrintingFormulationResult(f, l); }, 42, *record,
      [&](const std::string& p) { return Txt::PublishFormulationResult(f, p); });
}

// From the stored series: sample numbers with their marks, the preset tare's lines,
// the record's count (five) whatever the entries (two), "N Total" for the preset tare.
TEST_F(PrintoutGoldens, TotalingResultFromTheStore) {
  Report(19, {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_FOOTER_SIGNATURE_ON});
  // Stored before printing, because the totaling record is given no list. Tare kind 2 on S-2 makes
  // it a preset tare.
  Store(51407, 51507,
        std::vector<ADP_ApplicationSamples_ST>{Entry("S-1", Grams(1.5)), Entry("S-2", Grams(2.5, 0.5, 2))});
  auto record = std::make_unique<PUB_FormatUnion>();
  PUB_TotalingResultData_ST& t = record->totalingResult;
  t.sampleCount = 5;
  Put(t.totalText, "4.000 g");
  ExpectGolden(
      "totaling_result.txt", [&](Lines& l) { App::PrintingTotalingResult(t, l); }, 43, *record,
      [&](const std::string& p) { return Txt::PublishTotalingResult(t, p); });
}

// The result printout of each series application on its record as the application
// publishes it (statistics and totals as value, blank and unit; formulation's totals
// too): every value with its unit once, never "45.00 g g". Tare and gross on, so that
// every total shows.
TEST_F(PrintoutGoldens, EachResultPrintoutWritesEveryValueWithItsUnitOnce) {
  const std::vector<size_t> report{PUB_REPORT_HEADER_TITLE_ON,      PUB_REPORT_APP_SETTINGS_ON,
                                   PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_MEASUREMENT_DETAILS_ON,
                                   PUB_REPORT_RESULT_DATE_TIME_ON,  PUB_REPORT_RESULT_STATE_ON,
                                   PUB_REPORT_TOLERANCE_STATE_ON,   PUB_REPORT_FOOTER_SIGNATURE_ON};
  // Builds a full line of 24 characters with the label on the left and the value on the right:
  // "Sum" and "45.50 g" take 3 + 7, so 14 blanks go between. Label and value together must not
  // exceed 24, as the unsigned subtraction would wrap round.
  const auto Pair = [](const std::string& label, const std::string& value) {
    return label + std::string(24 - label.size() - value.size(), ' ') + value;
  };
  // The source of the statistics texts below: 22.5 + 23.0 = 45.5, average 22.75, range 0.5,
  // deviation 0.35, which is 1.55 % of the average.
  const std::vector<ADP_ApplicationSamples_ST> samples{Entry("S-1", Grams(22.5)), Entry("S-2", Grams(23.0, 0.5, 1))};
  std::vector<ADP_DensitySamples_ST> density(1);
  SampleId(density[0].ids.entries[3], "ID1", "D-1");
  density[0].inAir = Step(2.7, 2, 0, 4);
  density[0].inLiquid = Step(1.7, 2, 1, 5);
  Put(density[0].density, "2.70 g/cm3");
  Put(density[0].volume, "1.00000 cm3");
  std::vector<ADP_FormulationSamples_ST> components = Components(2);
  components[0].number = 1;
  components[0].net = 20.0;
  components[1].number = 2;
  components[1].net = 25.0;
  const auto series = [&](const void* list, uint16_t entries, const char* unit) {
    auto record = Result(list, entries, entries);
    const std::string u = std::string(" ") + unit;
    // The joined strings are temporaries that live to the end of this statement, which is enough
    // because Statistics copies them into the record.
    Statistics(record->applicationResult.statistics, ("45.50" + u).c_str(), ("22.75" + u).c_str(),
               ("22.50" + u).c_str(), ("23.00" + u).c_str(), ("0.50" + u).c_str(), ("0.35" + u).c_str(), "1.55 %");
    return record;
  };
  // The net total is 20 + 25 = 45 g in both cases. Without tare the gross is the same and the row
  // looks for "Total"; with 0.5 g it is 45.50 g and the row looks for "G Total".
  const auto formulation = [&](double tare) {
    auto record = std::make_unique<PUB_FormatUnion>();
    PUB_FormulationResultData_ST& f = record->formulationResult;
    f.components = components.data();
    f.componentCount = 2;
    f.totalTare = tare;
    Put(f.netTotal, "45.00 g");
    Put(f.tareTotal, tare == 0 ? "0.00 g" : "0.50 g");
    Put(f.grossTotal, tare == 0 ? "45.00 g" : "45.50 g");
    return record;
  };
  // The record is a function, so each one is built when its row is reached, after the report and
  // the settings have been written.
  const struct Row {
    const char* name;
    int application;
    uint16_t settings;
    uint32_t type;
    std::function<std::unique_ptr<PUB_FormatUnion>()> record;
    std::string shows;  // a line the printout must hold
  } rows[] = {
      {"basic weighing", 0, 61102, 36, [&] { return series(samples.data(), 2, "g"); }, Pair("Sum", "45.50 g")},
      {"piece counting", 1, 61104, 37, [&] { return series(samples.data(), 2, "g"); }, Pair("Average", "22.75 g")},
      {"check weighing", 11, 61100, 38, [&] { return series(samples.data(), 2, "g"); }, Pair("Range", "0.50 g")},
      {"dynamic weighing", 4, 61107, 39, [&] { return series(samples.data(), 2, "g"); }, Pair("SD", "0.35 g")},
      {"density", 7, 61109, 41,
       [&] {
         auto record = series(density.data(), 1, "g/cm3");
         return record;
       },
       Pair("Density:", "2.70 g/cm3")},
      {"formulation", 3, 61108, 42, [&] { return formulation(0); }, Pair("Total", "45.00 g")},
      {"formulation with a tare", 3, 61108, 42, [&] { return formulation(0.5); }, Pair("G Total", "45.50 g")},
      {"totaling", 19, 0, 43,
       [&] {
         auto record = std::make_unique<PUB_FormatUnion>();
         record->totalingResult.sampleCount = 2;
         Put(record->totalingResult.totalText, "55.50 g");
         return record;
       },
       Pair("N Total", "55.50 g")},
  };
  // Needed by the totaling row alone, whose record has no list; the other rows pass their samples
  // or components with the record.
  Store(51407, 51507, samples);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Report(row.application, report);
    // The totaling row has 0 here, as there is no settings item in which to switch statistics on.
    if (row.settings != 0) Set(row.settings, kStatistics, uint8_t{1});
    if (row.application == 11) CheckWeighingSettings();
    if (row.application == 7) DensitySettings();
    const auto record = row.record();
    const Lines lines = Printout(row.type, *record);
    EXPECT_TRUE(PrintoutUnits::EachValueWithItsUnitOnce(lines)) << Text(lines);
    // Looks for a complete line, so wrong spacing or a unit written twice fails here as well.
    EXPECT_NE(std::find(lines.begin(), lines.end(), row.shows), lines.end()) << Text(lines);
  }
}

}  // namespace
}  // namespace BusinessTest
