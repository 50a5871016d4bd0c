// The result printouts of the series applications: the samples from the published list
// or, without one, from the stored series; the blocks each application adds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "WeighingFixture.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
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

std::string Spaces(size_t n) { return std::string(n, ' '); }
std::string Pair(const std::string& label, const std::string& value) {
  return label + Spaces(24 - label.size() - value.size()) + value;
}
std::string Right(const std::string& value) { return Spaces(24 - value.size()) + value; }
size_t Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

class ResultPrintouts : public PrintoutFixture {
 protected:
  void SetUp() override {
    PrintoutFixture::SetUp();
    TestSupport::Balance balance;
    balance.definitionDP = 3;
    TestSupport::LoadBalance(balance);
  }
  // The report switches and the statistics switch of the running application.
  void Report(int application, uint16_t settings, bool statistics, const std::vector<size_t>& switches) {
    APP_ReportsContextualData_ST report{};
    for (const size_t at : switches) report.bytes[at] = 1;
    UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
    Edit(settings, [&](uint8_t* b) { b[144] = statistics ? 1 : 0; });
    m_standIns.runningType.store(application);
  }
  static void Edit(uint16_t id, const std::function<void(uint8_t*)>& edit) {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
    edit(value->bytes);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1);
  }
  static ADP_ApplicationSamples_ST Sample(double grams, uint8_t tareMode = 0, uint8_t excluded = 0) {
    ADP_ApplicationSamples_ST s{};
    s.weight.netWeight = grams;
    s.weight.grossWeight = grams;
    s.weight.tareMode = tareMode;
    s.weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
    s.weight.stable = 1;
    Utilities::WP_WEIGHT_Seal(s.weight);
    s.clock = ClockOf(2026, 1, 2, 3, 4);
    s.excluded = excluded;
    s.levelState = 2;
    return s;
  }
  // The application's stored series: its state record and one entry per sample.
  static void Store(uint16_t state, uint16_t entries, bool open, const std::vector<ADP_ApplicationSamples_ST>& samples,
                    uint16_t count) {
    Edit(state, [&](uint8_t* b) {
      b[0] = open ? 1 : 0;
      std::memcpy(b + 2, &count, sizeof count);
    });
    for (uint16_t i = 0; i < samples.size(); ++i)
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(entries, &samples[i], i, 1, sizeof samples[i], false),
                1);
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  }
  static std::unique_ptr<PUB_FormatUnion> Result(const std::vector<ADP_ApplicationSamples_ST>* list,
                                                 uint16_t statisticsCount) {
    auto record = std::make_unique<PUB_FormatUnion>();
    auto& r = record->applicationResult;
    r.samples = list != nullptr && !list->empty() ? list->data() : nullptr;
    r.resultNumber = list != nullptr ? static_cast<uint16_t>(list->size()) : 0;
    r.sampleCount = statisticsCount;
    std::strcpy(r.statistics.average, "2.000 g");
    return record;
  }
};

// The published list and the stored series of the same samples print the same lines;
// a list published before the application closed its stored series still prints them all.
TEST_F(ResultPrintouts, ListAndStoredSeriesGiveTheSameLines) {
  Report(0, 61102, false, {PUB_REPORT_RESULT_DATE_TIME_ON});
  const std::vector<ADP_ApplicationSamples_ST> samples{Sample(1.5), Sample(2.5)};
  Store(51400, 51500, true, samples, 2);
  Lines stored, listed;
  App::PrintingBasicWeighResult(Result(nullptr, 0)->applicationResult, stored);
  App::PrintingBasicWeighResult(Result(&samples, 0)->applicationResult, listed);
  EXPECT_EQ(stored, listed);
  EXPECT_EQ(Count(listed, Right("1.500 g")), 1U);
  EXPECT_EQ(Count(listed, Right("2.500 g")), 1U);
  EXPECT_EQ(Count(listed, Right("2026-01-02 - 03:04:00")), 2U);

  Store(51400, 51500, false, samples, 2);
  Lines closed;
  App::PrintingBasicWeighResult(Result(nullptr, 0)->applicationResult, closed);
  EXPECT_EQ(Count(closed, Right("1.500 g")), 0U) << "a closed stored series prints no sample";
  Lines stillListed;
  App::PrintingBasicWeighResult(Result(&samples, 0)->applicationResult, stillListed);
  EXPECT_EQ(stillListed, listed);
}

// The store holds fewer entries than the state record counts: the printout stops at the
// refused read instead of printing the previous sample again.
TEST_F(ResultPrintouts, ARefusedStoredReadEndsTheSamplesWithoutRepeatingOne) {
  Report(0, 61102, false, {});
  Store(51400, 51500, true, {Sample(1.5), Sample(2.5)}, 5);
  testing::internal::CaptureStdout();
  Lines lines;
  App::PrintingBasicWeighResult(Result(nullptr, 0)->applicationResult, lines);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Count(lines, Right("2.500 g")), 1U);
  EXPECT_EQ(Count(lines, Right("1.500 g")), 1U);
  EXPECT_NE(log.find("stored sample 3 of 5 not readable"), std::string::npos) << log;
}

// Statistics off: no excluded lines and no statistics block, even for excluded samples;
// on with counter 0: no block either; on with samples counted: the block after them.
TEST_F(ResultPrintouts, StatisticsSwitchAndCounter) {
  const std::vector<ADP_ApplicationSamples_ST> samples{Sample(1.5, 0, 1), Sample(2.5)};
  const std::string excluded = Pair("Excluded from statistics", "");
  struct Case {
    bool statistics;
    uint16_t counter;
    size_t excludedLines;
    bool block;
  };
  for (const Case c : {Case{false, 2, 0, false}, Case{true, 0, 1, false}, Case{true, 2, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.statistics) + "/" + std::to_string(c.counter));
    Report(0, 61102, c.statistics, {});
    Lines lines;
    App::PrintingBasicWeighResult(Result(&samples, c.counter)->applicationResult, lines);
    EXPECT_EQ(Count(lines, excluded), c.excludedLines);
    const bool block = std::any_of(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.find("2.000 g") != std::string::npos; });
    EXPECT_EQ(block, c.block);
  }
}

// Check weighing adds its range and threshold lines after each sample's weight; piece
// counting adds neither.
TEST_F(ResultPrintouts, CheckWeighingAddsRangeAndThresholdLinesPieceCountingNone) {
  std::vector<ADP_ApplicationSamples_ST> samples{Sample(1.5), Sample(2.5)};
  for (auto& s : samples) {
    s.toleranceState = 3;
    std::strcpy(s.differenceToTarget, "+0.05");
    std::strcpy(s.differenceUnit, "g");
  }
  const auto threshold = [](const Lines& lines) {
    std::vector<size_t> at;
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind("Threshold", 0) == 0) at.push_back(i);
    return at;
  };
  Report(11, 61100, false, {PUB_REPORT_APP_SETTINGS_ON});
  Lines check;
  App::PrintingCheckWeighingResult(Result(&samples, 0)->applicationResult, check);
  const auto weight = std::find(check.begin(), check.end(), Right("1.500 g"));
  ASSERT_NE(weight, check.end());
  std::vector<size_t> lines;  // after the first sample's weight; the header has its own
  for (const size_t at : threshold(check))
    if (at > static_cast<size_t>(weight - check.begin())) lines.push_back(at);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_LT(lines[0], static_cast<size_t>(std::find(check.begin(), check.end(), Right("2.500 g")) - check.begin()));
  // The range line of each sample comes after its weight and before its threshold line.
  const auto range = std::find(weight, check.end(), Pair("in tolerance", ""));
  ASSERT_NE(range, check.end());
  EXPECT_LT(static_cast<size_t>(range - check.begin()), lines[0]);
  EXPECT_EQ(Count(check, Pair("in tolerance", "")), 2U);
  Report(1, 61104, false, {PUB_REPORT_APP_SETTINGS_ON});
  Lines pieces;
  App::PrintingPieceCountingResult(Result(&samples, 0)->applicationResult, pieces);
  const auto first = std::find(pieces.begin(), pieces.end(), Right("1.500 PCS"));
  for (const size_t at : threshold(pieces)) EXPECT_LT(at, static_cast<size_t>(first - pieces.begin()));
  EXPECT_EQ(Count(pieces, Pair("in tolerance", "")), 0U);
  EXPECT_FALSE(pieces.empty());
}

// Totaling: the count of the record, and "N Total" once a sample was weighed with a tare.
TEST_F(ResultPrintouts, TotalingCountAndTotalLabel) {
  Report(19, 61103, false, {});
  for (const uint8_t tare : {0, 1, 2}) {
    SCOPED_TRACE(static_cast<int>(tare));
    const std::vector<ADP_ApplicationSamples_ST> samples{Sample(1.5), Sample(2.5, tare)};
    auto record = std::make_unique<PUB_FormatUnion>();
    auto& t = record->totalingResult;
    t.samples = samples.data();
    t.sampleCount = 2;
    std::strcpy(t.totalText, "4.000 g");
    Lines lines;
    App::PrintingTotalingResult(t, lines);
    EXPECT_EQ(Count(lines, Pair("Count", "2")), 1U);
    EXPECT_EQ(Count(lines, Pair(tare == 0 ? "Total" : "N Total", "4.000 g")), 1U);
    EXPECT_EQ(Count(lines, Pair("Excluded from statistics", "")), 0U);
  }
  // The count line shows the record's count, not the number of entries printed.
  Store(51407, 51507, true, {Sample(1.5), Sample(2.5)}, 2);
  auto record = std::make_unique<PUB_FormatUnion>();
  auto& t = record->totalingResult;
  t.sampleCount = 5;
  std::strcpy(t.totalText, "4.000 g");
  Lines lines;
  App::PrintingTotalingResult(t, lines);
  EXPECT_EQ(Count(lines, Pair("Count", "5")), 1U);
  const auto weighed = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("1.500 g") != std::string::npos || line.find("2.500 g") != std::string::npos;
  });
  EXPECT_EQ(weighed, 2) << "the two stored entries";
}

// Formulation: a tare entry prints its component block only; the totals print even for an
// empty series.
TEST_F(ResultPrintouts, FormulationTareEntryAndTotalsOfAnEmptySeries) {
  Report(3, 61108, false, {PUB_REPORT_RESULT_STATE_ON});
  auto record = std::make_unique<PUB_FormatUnion>();
  auto& f = record->formulationResult;
  std::strcpy(f.netTotal, "4.000 g");
  Lines empty;
  App::PrintingFormulationResult(f, empty);
  Store(51404, 51504, false, {}, 0);
  Lines emptyStored;
  App::PrintingFormulationResult(f, emptyStored);
  EXPECT_EQ(empty, emptyStored);
  EXPECT_FALSE(empty.empty()) << "no totals block";

  std::vector<ADP_FormulationSamples_ST> components(2);
  components[0].kind = 3;
  components[0].number = 1;
  components[1].kind = 0;
  components[1].number = 2;
  components[1].resultState = 1;
  f.components = components.data();
  f.componentCount = 2;
  Lines lines;
  App::PrintingFormulationResult(f, lines);
  EXPECT_EQ(Count(lines, Pair("Result State", "NOK")), 1U);
  EXPECT_EQ(Count(lines, Pair("Result State", "OK")), 0U) << "the tare entry printed a quality line";
}

// A formulation published without its list prints the stored components, which the
// formulation keeps in a layout of its own, as the list would.
TEST_F(ResultPrintouts, FormulationStoredComponentsPrintAsTheirList) {
  Report(3, 61108, false, {PUB_REPORT_RESULT_STATE_ON});
  std::vector<ADP_FormulationSamples_ST> components(2);
  for (auto& c : components) std::memset(static_cast<void*>(&c), 0, sizeof c);
  components[0].kind = 3;
  components[0].number = 1;
  components[0].tareValid = 1;
  components[0].tare = 0.5;
  components[1].kind = 0;
  components[1].number = 1;
  components[1].netValid = 1;
  components[1].net = 4;
  components[1].resultState = 1;
  std::strcpy(components[1].ids.entries[3].value, "C1");
  components[1].ids.entries[3].active = 1;
  auto record = std::make_unique<PUB_FormatUnion>();
  auto& f = record->formulationResult;
  std::strcpy(f.netTotal, "4.000 g");
  f.components = components.data();
  f.componentCount = 2;
  Lines listed;
  App::PrintingFormulationResult(f, listed);
  auto entry = std::make_unique<uint8_t[]>(BalanceBusiness::PUB_CsvFormatApplication_C::kStoredFormulationSize);
  for (uint16_t i = 0; i < components.size(); ++i) {
    BalanceBusiness::PUB_CsvFormatApplication_C::EncodeStoredFormulationSample(components[i], entry.get());
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(
                  51504, entry.get(), i, 1, BalanceBusiness::PUB_CsvFormatApplication_C::kStoredFormulationSize, false),
              1);
  }
  Store(51404, 51504, true, {}, 2);
  f.components = nullptr;  // the record keeps its count, only the list is absent
  Lines stored;
  App::PrintingFormulationResult(f, stored);
  EXPECT_EQ(stored, listed);
  EXPECT_EQ(Count(listed, Pair("Result State", "NOK")), 1U);
}

// Density: "Result State" per entry, and the statistics block whatever the counter.
TEST_F(ResultPrintouts, DensityResultStateAndStatisticsWhateverTheCounter) {
  Report(7, 61109, true, {PUB_REPORT_RESULT_STATE_ON});
  std::vector<ADP_DensitySamples_ST> samples(2);
  samples[1].resultState = 2;
  auto record = std::make_unique<PUB_FormatUnion>();
  auto& r = record->applicationResult;
  r.samples = samples.data();
  r.resultNumber = 2;
  std::strcpy(r.statistics.average, "2.70000 g/cm3");
  Lines lines;
  App::PrintingDensityResult(r, lines, PUB_PROXY_TXT_FILE);
  EXPECT_EQ(Formatter::State().m_proxyType, 1U);
  EXPECT_EQ(Count(lines, Pair("Result State", "OK")), 1U);
  EXPECT_EQ(Count(lines, Pair("Result State", "NOK")), 1U);
  EXPECT_EQ(Count(lines, Pair("WEIGHT IN AIR", "")), 2U);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("2.70000 g/cm3") != std::string::npos;
  })) << "no statistics block with counter 0";
}

// The printer channel's table routes the sample and result types to their builders.
TEST_F(ResultPrintouts, ThePrinterTableRoutesSamplesAndResults) {
  Report(0, 61102, false, {});
  const std::vector<ADP_ApplicationSamples_ST> samples{Sample(1.5)};
  const auto record = Result(&samples, 0);
  Lines direct, routed;
  App::PrintingBasicWeighResult(record->applicationResult, direct);
  PUB_PrinterPrintout(36, reinterpret_cast<const uint8_t*>(record.get()), sizeof *record, routed);
  EXPECT_EQ(routed, direct);
  EXPECT_EQ(Count(routed, Right("1.500 g")), 1U);

  auto sample = std::make_unique<PUB_FormatUnion>();
  sample->singleSample.weight = samples[0].weight;
  Lines sampleDirect, sampleRouted;
  App::PrintingBasicWeighingWeight(sample->singleSample, sampleDirect);
  PUB_PrinterPrintout(22, reinterpret_cast<const uint8_t*>(sample.get()), sizeof *sample, sampleRouted);
  EXPECT_EQ(sampleRouted, sampleDirect);
  EXPECT_FALSE(sampleRouted.empty());
}

// The TXT file of a result holds the printout's lines, each ended by one line feed.
TEST_F(ResultPrintouts, TheTxtFileOfAResultHoldsItsLines) {
  Report(0, 61102, false, {PUB_REPORT_HEADER_TITLE_ON});
  const std::vector<ADP_ApplicationSamples_ST> samples{Sample(1.5), Sample(2.5)};
  const auto record = Result(&samples, 0);
  Lines lines;
  App::PrintingBasicWeighResult(record->applicationResult, lines);
  std::string expected;
  for (const auto& line : lines) expected += line + "\n";
  const std::string path = m_root->folder() + "/result.txt";
  ASSERT_EQ(PUB_TxtFormatApplication_C::PublishBasicWeighResult(record->applicationResult, path), 1);
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), expected);
  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishTotalingResult(record->totalingResult, m_root->folder() + "/no/t.txt"),
            0);
}

}  // namespace
}  // namespace BusinessTest
