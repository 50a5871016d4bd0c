// The back-weighing sample printout and the differential-weighing result printout,
// against their golden files, through the printer table and in the TXT export file.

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

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using App = PUB_PrinterFormatApplication_C;
using Weight = Utilities::WP_WEIGHT_tWeight;

// Builds weighing records with fixed weights and ready-made texts, prints them and compares the
// lines with golden files or short expected lists. A test first sets the switches through Report,
// because they live in shared stored settings and not in the record, then builds a record and
// passes it to the builder, the printer table or the TXT export. Result records only point to
// their sample list; without a list the printout takes the samples from the stored series, which
// the tests write and flush beforehand. The formatter also keeps state between printouts, so some
// tests print several times in a fixed order.
constexpr uint16_t kBackSettings = 61111;
constexpr uint16_t kDiffSettings = 61112;
// Byte offsets of the unit mask inside the two settings records. Each bit selects a difference
// line: for differential weighing 0x01 would give only "Diff.", while 0x03 gives "Diff." and
// "Diff.%".
constexpr size_t kBackUnits = 153;
constexpr size_t kDiffUnits = 162;

using GoldenText::Golden;
using GoldenText::Read;
using GoldenText::Text;

// Net and gross are equal and the tare stays zero; the tared samples set tareWeight themselves
// afterwards.
Weight Grams(double grams) {
  Weight w{};
  w.netWeight = grams;
  w.grossWeight = grams;
  w.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  w.stable = 1;
  Utilities::WP_WEIGHT_Seal(w);
  return w;
}

// A step that has been weighed. The counterpart is a value-initialised step, whose done is 0: it
// prints "---" in place of its weight.
ADP_BackWeighingStep_ST Step(double grams) {
  ADP_BackWeighingStep_ST step{};
  step.done = 1;
  step.weight = Grams(grams);
  step.clock = ClockOf(2026, 1, 2, 3, 4);
  step.levelState = 2;
  return step;
}

// The size is deduced from the array, so a plain char pointer does not compile here. At most N - 1
// characters are copied and the rest up to there is filled with zeros; the last byte is left alone
// and ends the text because the records start out zeroed.
template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::strncpy(field, text, N - 1);
}

class BackWeighingPrintouts : public PrintoutFixture {
 protected:
  void SetUp() override {
    PrintoutFixture::SetUp();
    TestSupport::Balance balance;
    // Fits the three decimals of the expected lines, such as "T                0.500 g" for a tare
    // of 0.5.
    balance.definitionDP = 3;
    TestSupport::LoadBalance(balance);
  }
  // The report switches, the statistics switch and the difference units of the running
  // application.
  void Report(int application, uint16_t settings, size_t unitsAt, uint8_t units, bool statistics,
              const std::vector<size_t>& switches) {
    // Starts from all switches off, so each call replaces the whole set and a test can call Report
    // again without inheriting switches from its previous call.
    APP_ReportsContextualData_ST report{};
    for (const size_t at : switches) report.bytes[at] = 1;
    UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
    // Only the statistics byte and the unit mask are written. Other bytes of the settings, such as
    // the series switch at 143, keep what an earlier Edit put there.
    Edit(settings, [&](uint8_t* b) {
      b[144] = statistics ? 1 : 0;
      b[unitsAt] = units;
    });
    m_standIns.runningType.store(application);
  }
  // Reads the whole record, lets the callback change single bytes and writes it back. A failed
  // assertion leaves only this helper; the calling test is marked as failed but runs on.
  static void Edit(uint16_t id, const std::function<void(uint8_t*)>& edit) {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
    edit(value->bytes);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1);
  }

  // Initial 10 g, final 9.5 g, every difference computed.
  static std::unique_ptr<PUB_FormatUnion> BackSample() {
    auto record = std::make_unique<PUB_FormatUnion>();
    PUB_BackWeighingResultData_ST& r = record->backWeighingResult;
    // Slot 3 is the only one filled, so the printout shows a single identification line, "ID1"
    // with "S-7".
    PUB_Identification_ST& id = r.identifications.entries[3];
    std::strcpy(id.description, "ID1");
    std::strcpy(id.value, "S-7");
    id.enabled = 1;
    id.type = 1;
    PUB_PutRecordPart(r.initialStep, Step(10.0));
    PUB_PutRecordPart(r.finalStep, Step(9.5));
    r.differencePresent = 1;
    // The texts are not calculated here but agree with the two weights: 9.5 - 10 = -0.5 g, which
    // is -5 % of 10; 9.5 / 10 = 95 %; 0.5 / 9.5 = 5.26 %; 10 / 9.5 = 105.26 %. Changing a weight
    // means changing these and the golden file too.
    Put(r.difference, "-0.500 g");
    Put(r.differencePercent, "-5.00 %");
    Put(r.absolutePercent, "95.00 %");
    Put(r.atroAM, "5.26 %");
    Put(r.atroAD, "105.26 %");
    std::strcpy(r.series.entries[0].description, "Lot");
    std::strcpy(r.series.entries[0].value, "L-1");
    r.series.entries[0].present = 1;
    return record;
  }
  // A tared container, neither step weighed, nothing computed.
  static std::unique_ptr<PUB_FormatUnion> TaredNothingWeighed() {
    auto record = BackSample();
    PUB_BackWeighingResultData_ST& r = record->backWeighingResult;
    // Value-initialised steps have done at 0, which takes back the two weighings that BackSample
    // put in.
    PUB_PutRecordPart(r.initialStep, ADP_BackWeighingStep_ST{});
    PUB_PutRecordPart(r.finalStep, ADP_BackWeighingStep_ST{});
    r.stepFlag = 1;
    r.block = Grams(0.0);
    r.block.tareWeight = 0.5;
    r.block.tareMode = 1;
    r.differencePresent = 0;
    std::memset(r.differencePercent, 0, sizeof r.differencePercent);
    std::memset(r.atroAD, 0, sizeof r.atroAD);
    // A text without its flag is not a computed difference.
    Put(r.difference, "-0.500 g");
    return record;
  }

  static APP_AppIdentificationsData_ST Ids(const char* value) {
    APP_AppIdentificationsData_ST ids{};
    std::strcpy(ids.entries[3].label, "ID1");
    std::strcpy(ids.entries[3].value, value);
    ids.entries[3].active = 1;
    ids.entries[3].type = 1;
    return ids;
  }
  // The third text is a marker: the differential tests select only the first two units with 0x03,
  // so "not selected" turning up in a printout means that the unit mask was ignored.
  static ADP_DifferentialFinal_ST Final(double grams, const char* difference, const char* percent) {
    ADP_DifferentialFinal_ST f{};
    f.step = Step(grams);
    Put(f.difference, difference);
    Put(f.differencePercent, percent);
    Put(f.absolutePercent, "not selected");
    return f;
  }
  // Samples 1, 2 and 3: one final weighing, three (the last not made yet), none.
  static std::vector<ADP_DifferentialWeighingSample_ST> DiffSamples() {
    std::vector<ADP_DifferentialWeighingSample_ST> samples(3);
    samples[0].number = 1;
    samples[0].finalCount = 1;
    samples[0].ids = Ids("S-1");
    samples[0].initial = Step(10.0);
    samples[0].finals[0] = Final(9.5, "-0.500 g", "-5.00 %");
    samples[1].number = 2;
    // Three finals are counted but only two are filled. The third stays value-initialised and must
    // appear as "Final 3" with "---", which tells a weighing still to be made from one that does
    // not exist.
    samples[1].finalCount = 3;
    samples[1].ids = Ids("S-2");
    samples[1].initial = Step(20.0);
    samples[1].finals[0] = Final(19.0, "-1.000 g", "-5.00 %");
    samples[1].finals[1] = Final(18.0, "-2.000 g", "-10.00 %");
    samples[2].number = 3;
    samples[2].finalCount = 0;
    samples[2].ids = Ids("S-3");
    samples[2].initial = Step(5.0);
    return samples;
  }
  static std::unique_ptr<PUB_FormatUnion> DiffResult(const std::vector<ADP_DifferentialWeighingSample_ST>* list,
                                                     uint16_t count) {
    auto record = std::make_unique<PUB_FormatUnion>();
    PUB_ApplicationResultData_ST& r = record->applicationResult;
    // The record holds a bare pointer into the caller's vector, so that vector has to outlive
    // every printout of the record. A null or empty list gives a null pointer, which makes the
    // printout turn to the stored series.
    r.samples = list != nullptr && !list->empty() ? list->data() : nullptr;
    r.resultNumber = count;
    // The statistics have their own count, apart from the number of listed samples. The texts
    // below fit the two values -0.5 and -1.0: sum -1.5, average -0.75, range 0.5, deviation 0.354,
    // and 0.35355 / 0.75 = 47.14 %.
    r.sampleCount = 2;
    PUB_StatisticsTexts_ST& s = r.statistics;
    Put(s.sum, "-1.500 g");
    Put(s.average, "-0.750 g");
    Put(s.minimum, "-1.000 g");
    Put(s.maximum, "-0.500 g");
    Put(s.range, "0.500 g");
    Put(s.deviation, "0.354 g");
    Put(s.relativeDeviation, "47.14 %");
    std::strcpy(r.series.entries[0].description, "Lot");
    std::strcpy(r.series.entries[0].value, "L-1");
    r.series.entries[0].present = 1;
    return record;
  }
  // Sample 1 excluded, both steps weighed; sample 2 on a tared container, its final step
  // not weighed and nothing computed.
  static std::vector<ADP_BackWeighingSamples_ST> BackSeries() {
    std::vector<ADP_BackWeighingSamples_ST> samples(2);
    samples[0].ids = Ids("S-1");
    samples[0].excluded = 1;
    samples[0].initialWeight = Step(10.0);
    samples[0].finalWeight = Step(9.5);
    samples[0].differenceValid = 1;
    Put(samples[0].differenceValueText, "-0.500 g");
    // Flag and text belong together: 1 marks the text as computed. The second sample carries the
    // opposite case, a text with flag 0.
    samples[0].percent = {1, "-5.00 %"};
    samples[0].absolutePercent = {1, "95.00 %"};
    samples[0].atroDry = {1, "105.26 %"};
    samples[1].ids = Ids("S-2");
    samples[1].initialWeight = Step(20.0);
    samples[1].tareValid = 1;
    // Net and gross are 0 and only the tare is set, so a printed "T" line can get its 0.500 g from
    // nowhere but this block.
    samples[1].tareWeight = Grams(0.0);
    samples[1].tareWeight.tareWeight = 0.5;
    // Texts without their flags are not computed values.
    Put(samples[1].differenceValueText, "-1.000 g");
    samples[1].atroDry = {0, "95.00 %"};
    return samples;
  }
  static std::unique_ptr<PUB_FormatUnion> BackResult(const std::vector<ADP_BackWeighingSamples_ST>* list) {
    // Reuses the differential record for its series identification "Lot" and then overwrites the
    // list, the counts and the statistics.
    auto record = DiffResult(nullptr, 0);
    PUB_ApplicationResultData_ST& r = record->applicationResult;
    r.samples = list != nullptr && !list->empty() ? list->data() : nullptr;
    // Without a list the number is 0, so the printout has to take the number of samples from the
    // stored series.
    r.resultNumber = list != nullptr ? static_cast<uint16_t>(list->size()) : 0;
    r.sampleCount = 1;
    PUB_StatisticsTexts_ST& s = r.statistics;
    // The loop variable is a char pointer without an array size, so Put cannot be used. A count of
    // one makes sum, average, minimum and maximum the same value, with range and deviation 0.
    for (char* text : {s.sum, s.average, s.minimum, s.maximum}) std::strcpy(text, "-0.500 g");
    Put(s.range, "0.000 g");
    Put(s.deviation, "0.000 g");
    Put(s.relativeDeviation, "0.00 %");
    return record;
  }
  static void StoreBackSeries(bool open, const std::vector<ADP_BackWeighingSamples_ST>& samples) {
    Edit(51406, [&](uint8_t* b) {
      // Header of the stored series: byte 0 tells whether it is open, and the 16-bit count starts
      // at byte 2. Closing it through this helper changes the flag alone; count and samples are
      // written just the same.
      b[0] = open ? 1 : 0;
      const auto count = static_cast<uint16_t>(samples.size());
      std::memcpy(b + 2, &count, sizeof count);
    });
    for (uint16_t i = 0; i < samples.size(); ++i)
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51506, &samples[i], i, 1, sizeof samples[i], false),
                1);
    // The writes are flushed before a printout reads the series back.
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  }
  void DiffReport(bool statistics = true, bool details = true) {
    std::vector<size_t> on;
    if (details) on.push_back(PUB_REPORT_MEASUREMENT_DETAILS_ON);
    // The mask 0x03 matches the two texts that Final fills in for each final weighing.
    Report(9, kDiffSettings, kDiffUnits, 0x03, statistics, on);
  }
  static Lines Printout(uint32_t type, const PUB_FormatUnion& record) {
    Lines lines;
    // Takes the route through the printer table: the type number picks the builder and the record
    // goes in as raw bytes. The tests use 29 for the back-weighing sample, 40 for its result and
    // 44 for the differential result.
    PUB_PrinterPrintout(type, record.bytes, sizeof record.bytes, lines);
    return lines;
  }
};

// The sample as published, the tared container with neither step weighed under "Tare /
// gross" on and off; the printer table and the TXT file give the same bytes.
TEST_F(BackWeighingPrintouts, BackWeighingSampleGoldenFiles) {
  struct Case {
    const char* golden;
    // A function instead of a finished record, so each case builds its own.
    std::unique_ptr<PUB_FormatUnion> (*record)();
    uint8_t units;
    std::vector<size_t> switches;
  };
  const std::vector<size_t> details{PUB_REPORT_MEASUREMENT_DETAILS_ON, PUB_REPORT_RESULT_STATE_ON};
  std::vector<size_t> tareGross = details;
  tareGross.push_back(PUB_REPORT_TARE_GROSS_WEIGHT_ON);
  const Case cases[] = {
      {"back_weighing_sample.txt", BackSample, 0x1F, details},
      {"back_weighing_tared_tare_gross_on.txt", TaredNothingWeighed, 18, tareGross},
      {"back_weighing_tared_tare_gross_off.txt", TaredNothingWeighed, 18, details},
  };
  int n = 0;
  for (const Case& c : cases) {
    Report(26, kBackSettings, kBackUnits, c.units, false, c.switches);
    const auto record = c.record();
    const std::string golden = Golden(c.golden);
    // Read gives an empty string for a file it cannot open. Without this check a golden file that
    // was not found would match an empty printout.
    ASSERT_FALSE(golden.empty()) << c.golden;
    Lines lines;
    App::PrintingBackWeighingWeight(record->backWeighingResult, lines);
    EXPECT_EQ(Text(lines), golden) << c.golden;
    EXPECT_EQ(Text(Printout(29, *record)), golden) << c.golden;
    // The export appends to an existing file, so every case needs a name of its own; otherwise the
    // second file would begin with the first case's text.
    const std::string path = m_root->folder() + "/back" + std::to_string(n++) + ".txt";
    EXPECT_EQ(PUB_TxtFormatApplication_C::PublishBackWeighingWeight(record->backWeighingResult, path), 1);
    EXPECT_EQ(Read(path), golden) << c.golden;
  }
}

// "Meas. details" off leaves only the difference block; an intermediate result with the
// series on adds the header line and the series identifications, which a result does not.
TEST_F(BackWeighingPrintouts, BackWeighingSampleDetailsOffAndIntermediate) {
  const auto record = BackSample();
  Report(26, kBackSettings, kBackUnits, 0x01, false, {});
  Lines plain;
  App::PrintingBackWeighingWeight(record->backWeighingResult, plain);
  const std::string label = "ID1                  S-7";
  // Every expected line is 24 characters wide: a title is filled up with blanks, and a value is
  // pushed to the right edge. The trailing blanks are part of the comparison.
  EXPECT_EQ(plain, (Lines{label, "Difference              ", "Diff.           -0.500 g"}));

  Report(26, kBackSettings, kBackUnits, 0x01, false, {PUB_REPORT_HEADER_TITLE_ON});
  // Byte 143 switches the series on. Report does not touch it, so it stays set until the Edit
  // further down clears it.
  Edit(kBackSettings, [](uint8_t* b) { b[143] = 1; });
  record->backWeighingResult.intermediate = 1;
  Lines intermediate;
  App::PrintingBackWeighingWeight(record->backWeighingResult, intermediate);
  EXPECT_TRUE(Formatter::State().m_isIntermediateResult);
  const Lines tail{"Lot                  L-1", label, "Difference              ", "Diff.           -0.500 g"};
  // Guards the iterator arithmetic below: with fewer than four lines, stepping back from the end
  // would leave the vector. Only the end is compared, because the header title puts further lines
  // in front.
  ASSERT_GE(intermediate.size(), tail.size());
  EXPECT_EQ(Lines(intermediate.end() - static_cast<long>(tail.size()), intermediate.end()), tail);
  EXPECT_NE(std::find(intermediate.begin(), intermediate.end(), "Intermediate result     "), intermediate.end());

  Edit(kBackSettings, [](uint8_t* b) { b[143] = 0; });
  Lines seriesOff;
  App::PrintingBackWeighingWeight(record->backWeighingResult, seriesOff);
  // The record is still intermediate here, so the "Lot" line disappears through the series switch
  // alone.
  EXPECT_EQ(std::find(seriesOff.begin(), seriesOff.end(), tail[0]), seriesOff.end());
  record->backWeighingResult.intermediate = 0;
  Lines result;
  App::PrintingBackWeighingWeight(record->backWeighingResult, result);
  // The flag is formatter state that outlives a printout. Printing a final record after an
  // intermediate one must clear it, or the header line would carry over.
  EXPECT_FALSE(Formatter::State().m_isIntermediateResult);
  EXPECT_EQ(std::find(result.begin(), result.end(), "Intermediate result     "), result.end());
}

// Samples 1, 2, 3 with one, three and no final weighings: the golden file through the
// builder, the printer table and the TXT file.
TEST_F(BackWeighingPrintouts, DifferentialResultGoldenFile) {
  DiffReport();
  const auto samples = DiffSamples();
  const auto record = DiffResult(&samples, 3);
  const std::string golden = Golden("differential_result.txt");
  ASSERT_FALSE(golden.empty());
  Lines lines;
  App::PrintingDifferentialWeighingResult(record->applicationResult, lines);
  EXPECT_EQ(Text(lines), golden);
  EXPECT_EQ(Text(Printout(44, *record)), golden);
  const std::string path = m_root->folder() + "/diff.txt";
  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishDiffWeighResult(record->applicationResult, path), 1);
  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishDiffWeighResult(record->applicationResult, path), 1);
  // Two successful publications to one path leave the text twice, which shows that the second was
  // appended and did not replace the first.
  EXPECT_EQ(Read(path), golden + golden);
  // The folder "no" does not exist, so the file cannot be opened and the export returns 0.
  EXPECT_EQ(
      PUB_TxtFormatApplication_C::PublishDiffWeighResult(record->applicationResult, m_root->folder() + "/no/diff.txt"),
      0);
}

// The final-weighing count is a byte, the sample holds three: a count above three
// prints the three, never what lies past the sample.
TEST_F(BackWeighingPrintouts, DifferentialSampleNeverPrintsMoreThanThreeFinals) {
  DiffReport(false);
  // Sample 2 is the one with all three finals counted, so the list with 200 must give exactly the
  // same lines as the list with 3.
  std::vector<ADP_DifferentialWeighingSample_ST> three(1, DiffSamples()[1]);
  std::vector<ADP_DifferentialWeighingSample_ST> many = three;
  many[0].finalCount = 200;
  Lines expected, lines;
  App::PrintingDifferentialWeighingResult(DiffResult(&three, 1)->applicationResult, expected);
  App::PrintingDifferentialWeighingResult(DiffResult(&many, 1)->applicationResult, lines);
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Final 3              ---"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Final 4              ---"), 0);
}

// One sample: no "Sample" line; details off: identifications and differences only;
// statistics off: no statistics; an empty series: series identifications and the
// statistics only. The stored series gives the lines of the list.
TEST_F(BackWeighingPrintouts, DifferentialResultVariants) {
  const auto samples = DiffSamples();
  DiffReport(false, false);
  // The printer is given a list of exactly one, as the "Sample" line depends on the number of
  // samples and not on the sample's own number.
  std::vector<ADP_DifferentialWeighingSample_ST> one(1, samples[0]);
  Lines single;
  App::PrintingDifferentialWeighingResult(DiffResult(&one, 1)->applicationResult, single);
  EXPECT_EQ(single, (Lines{"Lot                  L-1", "ID1                  S-1", "Difference              ",
                           "Diff.           -0.500 g", "Diff.%           -5.00 %"}));

  DiffReport(true, true);
  Lines empty;
  App::PrintingDifferentialWeighingResult(DiffResult(nullptr, 0)->applicationResult, empty);
  ASSERT_FALSE(empty.empty());
  EXPECT_EQ(empty.front(), "Lot                  L-1");
  EXPECT_EQ(empty.back(), "RSD              47.14 %");
  // The 2 comes from the record's sampleCount although no sample is listed, so the statistics do
  // not count the list again.
  EXPECT_EQ(std::count(empty.begin(), empty.end(), "Count                  2"), 1);

  // The application's stored series, read when the record carries no list.
  Edit(51408, [](uint8_t* b) {
    b[0] = 1;
    const uint16_t count = 3;
    std::memcpy(b + 2, &count, sizeof count);
  });
  // A stored element is the sample record, byte for byte.
  std::vector<uint8_t> element(SYS_MemStorageMngr_C::GetNVUserDataSize(51508));
  // Equal sizes make the copy below fill the element exactly, leaving none of the 0xA5 filler
  // behind. A change to the sample's layout that alters its size fails here and not as garbled
  // lines.
  ASSERT_EQ(element.size(), sizeof(ADP_DifferentialWeighingSample_ST));
  for (uint16_t i = 0; i < samples.size(); ++i) {
    std::fill(element.begin(), element.end(), uint8_t{0xA5});
    std::memcpy(element.data(), &samples[i], sizeof samples[i]);
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51508, element.data(), i, 1,
                                                                static_cast<uint16_t>(element.size()), false),
              1);
  }
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  Lines stored;
  // The null list with a number of 3 sends the printout to the series just written.
  // DiffReport(true, true) is still in force, the same switches the golden file was compared
  // under.
  App::PrintingDifferentialWeighingResult(DiffResult(nullptr, 3)->applicationResult, stored);
  EXPECT_EQ(Text(stored), Golden("differential_result.txt"));
}

// The stored series and the published list give the golden file, through the builder,
// the printer table and the TXT file; a closed stored series prints no sample, a list
// published before it was closed still prints them all.
TEST_F(BackWeighingPrintouts, BackWeighingResultGoldenFile) {
  Report(26, kBackSettings, kBackUnits, 18, true, {PUB_REPORT_MEASUREMENT_DETAILS_ON});
  const auto samples = BackSeries();
  StoreBackSeries(true, samples);
  const std::string golden = Golden("back_weighing_result.txt");
  ASSERT_FALSE(golden.empty());
  Lines stored, listed;
  // The first record has no list and is printed from storage, the second from the vector; both
  // must give the same bytes.
  App::PrintingBackWeighingResult(BackResult(nullptr)->applicationResult, stored);
  App::PrintingBackWeighingResult(BackResult(&samples)->applicationResult, listed);
  EXPECT_EQ(Text(stored), golden);
  EXPECT_EQ(Text(listed), golden);
  EXPECT_EQ(Text(Printout(40, *BackResult(&samples))), golden);
  const std::string path = m_root->folder() + "/backresult.txt";
  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishBackWeighingResult(BackResult(nullptr)->applicationResult, path), 1);
  EXPECT_EQ(Read(path), golden);

  StoreBackSeries(false, samples);
  Lines closed;
  App::PrintingBackWeighingResult(BackResult(nullptr)->applicationResult, closed);
  // Closing the series suppresses the entire printout, including the "Lot" line and the
  // statistics, even though the samples are still stored and the record still carries its texts.
  EXPECT_TRUE(closed.empty()) << Text(closed);
  Lines stillListed;
  App::PrintingBackWeighingResult(BackResult(&samples)->applicationResult, stillListed);
  EXPECT_EQ(Text(stillListed), golden);

  // An intermediate sample before does not put its header line on the result.
  Report(26, kBackSettings, kBackUnits, 18, false, {PUB_REPORT_HEADER_TITLE_ON});
  auto intermediate = BackSample();
  intermediate->backWeighingResult.intermediate = 1;
  Lines sample, result;
  App::PrintingBackWeighingWeight(intermediate->backWeighingResult, sample);
  // The order matters: the intermediate sample is printed first so that its flag is set in the
  // formatter when the result starts.
  App::PrintingBackWeighingResult(BackResult(&samples)->applicationResult, result);
  EXPECT_EQ(std::count(sample.begin(), sample.end(), "Intermediate result     "), 1);
  EXPECT_EQ(std::count(result.begin(), result.end(), "Intermediate result     "), 0);
}

// Statistics off: no exclusion line and no statistics; details off: identifications and
// differences only; tare / gross on: the tare lines under the final step not weighed.
TEST_F(BackWeighingPrintouts, BackWeighingResultSwitches) {
  const auto samples = BackSeries();
  Report(26, kBackSettings, kBackUnits, 0x01, false, {});
  Lines plain;
  App::PrintingBackWeighingResult(BackResult(&samples)->applicationResult, plain);
  // Sample 1 is excluded, yet it prints like any other while statistics are off. Sample 2 shows
  // "---" although its text field holds "-1.000 g", because differenceValid is 0.
  EXPECT_EQ(plain, (Lines{"Lot                  L-1", "ID1                  S-1", "Difference              ",
                          "Diff.           -0.500 g", "ID1                  S-2", "Difference              ",
                          "Diff.                ---"}));

  Report(26, kBackSettings, kBackUnits, 0x01, false,
         {PUB_REPORT_MEASUREMENT_DETAILS_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  Lines tared;
  App::PrintingBackWeighingResult(BackResult(&samples)->applicationResult, tared);
  // The last sample's final step was never weighed, so net and gross are "---". The tare comes
  // from the sample's own tare block and is printed all the same.
  const Lines tail{"Final                   ", "N                    ---", "T                0.500 g",
                   "G                    ---", "Difference              ", "Diff.                ---"};
  ASSERT_GE(tared.size(), tail.size());
  EXPECT_EQ(Lines(tared.end() - static_cast<long>(tail.size()), tared.end()), tail);
}

// The two difference applications' result printouts on their records as the applications
// publish them (differences and statistics as value, blank and unit), every switch of
// their reports on: every value with its unit once.
TEST_F(BackWeighingPrintouts, TheResultPrintoutsWriteEveryValueWithItsUnitOnce) {
  // Both lists are named variables because the records in the table below keep pointers into them
  // until the last row is printed.
  const auto back = BackSeries();
  const auto diff = DiffSamples();
  const std::vector<size_t> report{PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_MEASUREMENT_DETAILS_ON,
                                   PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_RESULT_DATE_TIME_ON,
                                   PUB_REPORT_APP_SETTINGS_ON};
  const struct Row {
    const char* name;
    int application;
    uint16_t settings;
    size_t unitsAt;
    uint8_t units;
    uint32_t type;
    std::unique_ptr<PUB_FormatUnion> record;
    std::string shows;
  } rows[] = {
      {"back weighing", 26, kBackSettings, kBackUnits, 0x1F, 40, BackResult(&back), "Diff.           -0.500 g"},
      {"differential weighing", 9, kDiffSettings, kDiffUnits, 0x03, 44, DiffResult(&diff, 3),
       "Diff.           -2.000 g"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set again for every row, since the running application and the switches are shared and the
    // previous row's values would otherwise still apply.
    Report(row.application, row.settings, row.unitsAt, row.units, true, report);
    const Lines lines = Printout(row.type, *row.record);
    EXPECT_TRUE(PrintoutUnits::EachValueWithItsUnitOnce(lines)) << Text(lines);
    // Makes sure that the difference really was printed, in addition to the check on units. The
    // -2.000 g is the second final of sample 2: 18 - 20.
    EXPECT_NE(std::find(lines.begin(), lines.end(), row.shows), lines.end()) << Text(lines);
  }
}

}  // namespace
}  // namespace BusinessTest
