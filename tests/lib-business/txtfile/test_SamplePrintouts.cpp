// The sample printouts of basic weighing, piece counting, check weighing and dynamic
// weighing, and the same lines in the TXT export file.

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
#include "balance/applications/APP_SettingsDefaults.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatApplication.h"
#include "balance/publish/formatter/txt/PUB_TxtFormatApplication.h"
#include "balance/system/core/SYS_UserDataDefaults.h"
#include "balance/utils/UTL_DataOwner.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using App = PUB_PrinterFormatApplication_C;

std::string Spaces(size_t n) { return std::string(n, ' '); }
std::string Pair(const std::string& label, const std::string& value) {
  return label + Spaces(24 - label.size() - value.size()) + value;
}
std::string Right(const std::string& value) { return Spaces(24 - value.size()) + value; }

class SamplePrintouts : public PrintoutFixture {
 protected:
  void SetUp() override {
    PrintoutFixture::SetUp();
    TestSupport::Balance balance;
    balance.definitionDP = 3;
    TestSupport::LoadBalance(balance);
  }
  // The report switches of the running application, as a printout reloads them.
  void Report(int application, const std::vector<size_t>& switches) {
    APP_ReportsContextualData_ST report{};
    for (const size_t at : switches) report.bytes[at] = 1;
    UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
    m_standIns.runningType.store(application);
  }
  static PUB_SingleSample_ST Sample() {
    auto record = std::make_unique<PUB_FormatUnion>();
    PUB_SingleSample_ST& s = record->singleSample;
    s.weight.netWeight = 2.5;
    s.weight.grossWeight = 2.5;
    s.weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
    s.weight.stable = 1;
    Utilities::WP_WEIGHT_Seal(s.weight);
    PUB_Identification_ST& id = s.identifications.entries[3];
    std::strcpy(id.description, "ID1");
    std::strcpy(id.value, "S-7");
    id.enabled = 1;
    id.type = 1;
    s.timeStamp = ClockOf(2026, 1, 2, 3, 4);
    s.resultState = 1;
    s.levelState = 2;
    s.toleranceState = 4;
    std::strcpy(s.deviation, "+0.05");
    std::strcpy(s.deviationUnit, "g");
    return record->singleSample;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

// Identification, quality, time stamp and weight in the order of the family; the check
// weighing sample adds the range line after the weight, the dynamic sample puts its
// time stamp above the dynamic weight lines.
TEST_F(SamplePrintouts, BlocksInTheirOrder) {
  const std::vector<size_t> on{PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_RESULT_DATE_TIME_ON};
  const PUB_SingleSample_ST sample = Sample();
  Lines basic;
  Report(0, on);
  App::PrintingBasicWeighingWeight(sample, basic);
  EXPECT_EQ(basic,
            (Lines{Pair("ID1", "S-7"), Pair("Result State", "NOK"), Right("2026-01-02 - 03:04:00"), Right("2.500 g")}));

  Lines check;
  Report(11, on);
  App::PrintingCheckWeighingWeight(sample, check);
  ASSERT_GT(check.size(), basic.size());
  EXPECT_EQ(Lines(check.begin(), check.begin() + static_cast<long>(basic.size())), basic);

  Lines dynamic;
  Report(4, on);
  App::PrintingDynamicWeight(sample, dynamic);
  ASSERT_GE(dynamic.size(), 3U);
  EXPECT_EQ(dynamic[2], Right("2026-01-02 - 03:04:00"));

  // Without the date/time switch neither sample prints a time stamp.
  Report(4, {});
  Lines plain;
  App::PrintingDynamicWeight(sample, plain);
  for (const std::string& line : plain) EXPECT_EQ(line.find("2026-01-02"), std::string::npos) << line;
}

// A piece-counting sample prints a basic weighing sample's lines; only the unit selection
// handed to the weight block differs, which reaches the tare line.
TEST_F(SamplePrintouts, PieceCountingDiffersOnlyInTheUnitSelection) {
  ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::SetActivateUnit(3, 3), 0);  // mg
  PUB_SingleSample_ST sample = Sample();
  sample.weight.tareWeight = 1;
  sample.weight.grossWeight = 3.5;
  sample.weight.tareMode = 1;
  Utilities::WP_WEIGHT_Seal(sample.weight);
  const std::vector<size_t> on{PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON};
  Lines basic;
  Report(0, on);
  App::PrintingBasicWeighingWeight(sample, basic);
  Lines pieces;
  Report(1, on);
  App::PrintingPieceCountingWeight(sample, pieces);
  ASSERT_EQ(pieces.size(), basic.size());
  size_t differing = 0;
  for (size_t i = 0; i < basic.size(); ++i) {
    if (pieces[i] == basic[i]) continue;
    ++differing;
    EXPECT_EQ(basic[i], Pair("T", "1.000 g"));
    EXPECT_EQ(pieces[i], Pair("T", "1000 mg"));
  }
  EXPECT_EQ(differing, 1U);
  ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::SetActivateUnit(3, 0), 0);
}

// The result state line follows the "Result" switch; the step titles stand alone; the
// printer passes its proxy type and the file writer the file's, which the density
// blocks of the same printout see.
TEST_F(SamplePrintouts, DensitySample) {
  auto record = std::make_unique<PUB_FormatUnion>();
  PUB_DensityResultData_ST& d = record->densityResult;
  std::strcpy(d.density, "2.70000 g/cm3");
  ADP_DensityStep_ST air{};
  air.weight = Sample().weight;
  PUB_PutRecordPart(d.inAir, air);
  PUB_PutRecordPart(d.inLiquid, air);
  const auto has = [](const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  Report(7, {PUB_REPORT_RESULT_STATE_ON});
  Lines ok;
  App::PrintingDensityWeight(d, ok, PUB_PROXY_PRINTER);
  EXPECT_TRUE(has(ok, Pair("Result State", "OK")));
  EXPECT_TRUE(has(ok, Pair("WEIGHT IN AIR", "")));
  EXPECT_TRUE(has(ok, Pair("WEIGHT IN LIQUID", "")));
  EXPECT_EQ(Formatter::State().m_proxyType, 0U);
  d.resultState = 3;
  Lines nok;
  App::PrintingDensityWeight(d, nok, PUB_PROXY_PRINTER);
  EXPECT_TRUE(has(nok, Pair("Result State", "NOK")));
  Report(7, {});
  Lines off;
  App::PrintingDensityWeight(d, off, PUB_PROXY_PRINTER);
  for (const std::string& line : off) EXPECT_EQ(line.find("Result State"), std::string::npos);

  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishDensityWeight(d, m_root->folder() + "/density.txt"), 1);
  EXPECT_EQ(Formatter::State().m_proxyType, 1U);
}

// A new balance prints the liquid of its density settings with the application
// settings on: distilled water at 20.0 degrees and the table's 0.99820 g/cm3.
TEST_F(SamplePrintouts, ANewBalancesDensitySamplePrintsWaterAtTwentyDegrees) {
  APP_SettingsDefaults::Install();
  auto record = std::make_unique<PUB_FormatUnion>();
  PUB_DensityResultData_ST& d = record->densityResult;
  std::strcpy(d.density, "7.98 g/cm3");
  Report(7, {PUB_REPORT_APP_SETTINGS_ON});
  Lines lines;
  App::PrintingDensityWeight(d, lines, PUB_PROXY_PRINTER);
  for (uint16_t id = 61100; id <= 61117; ++id) SYS_UserDataDefaults::SetSettingsDefault(id, nullptr);
  const auto at = std::find(lines.begin(), lines.end(), Pair("Liquid:", ""));
  ASSERT_NE(at, lines.end());
  ASSERT_GE(lines.end() - at, 4);
  // The water's name and density do not fit one line: the density goes under it.
  EXPECT_EQ(Lines(at, at + 4), (Lines{Pair("Liquid:", ""), "Distilled water", Right("0.99820 g/cm3"),
                                      Pair("Temperature",
                                           "20.0 \x1D"
                                           "C")}));
}

TEST_F(SamplePrintouts, BackWeighingStepTitleAndTareLines) {
  struct Case {
    bool done, tare, tareGross;
    std::string right;
  };
  const Case cases[] = {{true, false, false, ""},    {true, true, true, ""},      {false, true, true, ""},
                        {false, true, false, "---"}, {false, false, true, "---"}, {false, false, false, "---"}};
  for (const Case& c : cases) {
    Report(26, c.tareGross ? std::vector<size_t>{PUB_REPORT_TARE_GROSS_WEIGHT_ON} : std::vector<size_t>{});
    Formatter::UpdateReportConfigurationData();
    Lines lines;
    App::FormatInitialFinalTitle("Initial", c.done, c.tare, lines);
    EXPECT_EQ(lines, Lines{Pair("Initial", c.right)}) << c.done << c.tare << c.tareGross;
  }

  Utilities::WP_WEIGHT_tWeight tare = Sample().weight;
  tare.tareWeight = 0.5;
  Report(26, {});
  Formatter::UpdateReportConfigurationData();
  Lines none;
  App::FormatBackWeighingTare(tare, none);
  EXPECT_TRUE(none.empty());
  Report(26, {PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  Formatter::UpdateReportConfigurationData();
  // Preset tare "PT"; a tare and any other kind "T", never "N".
  for (const auto& [kind, label] : {std::pair<uint32_t, std::string>{2, "PT"}, {1, "T"}, {0, "T"}, {5, "T"}}) {
    tare.tareMode = kind;
    Lines lines;
    App::FormatBackWeighingTare(tare, lines);
    ASSERT_EQ(lines.size(), 3U) << kind;
    EXPECT_EQ(lines[0], Pair("N", "---"));
    EXPECT_EQ(lines[1].substr(0, label.size() + 1), label + " ") << kind << " " << lines[1];
    EXPECT_EQ(lines[2], Pair("G", "---"));
  }
}

TEST_F(SamplePrintouts, TheTxtFileHoldsThePrintoutLines) {
  Report(0, {PUB_REPORT_RESULT_STATE_ON});
  const PUB_SingleSample_ST sample = Sample();
  Lines lines;
  App::PrintingBasicWeighingWeight(sample, lines);
  std::string expected;
  for (const std::string& line : lines) expected += line + "\n";
  const std::string path = m_root->folder() + "/sample.txt";
  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishBasicWeighingWeight(sample, path), 1);
  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishBasicWeighingWeight(sample, path), 1);
  EXPECT_EQ(Read(path), expected + expected);
  EXPECT_EQ(PUB_TxtFormatApplication_C::PublishCheckWeighingWeight(sample, m_root->folder() + "/no/such.txt"), 0);
}

}  // namespace
}  // namespace BusinessTest
