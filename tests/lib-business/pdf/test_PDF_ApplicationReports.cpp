// The piece counting, dynamic weighing, formulation and totaling reports: their settings
// rows, the weight texts they make their own, the formulation entries and the totaling
// summary, both from the list the result carries (the copy taken when it was
// published) or, without one, from the stored series.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "balance/applications/piececounting/APP_PieceReference.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BasicWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_Counting_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_DynamicWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_Formulation_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_Totaling_Builder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace PdfTest {
namespace {

using namespace BalanceBusiness;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class AppReports : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    if (HasFatalFailure()) return;
    settings = DefaultSettings();
  }
  // The report of the builder kind for a published record (none: nothing handed over);
  // the log lines it wrote.
  template <typename Builder, typename Record>
  std::string Build(APP_ApplicationType_E type, const Record* record) {
    StoreSettings(type, settings);
    m_blocks.Clear();
    m_calls.clear();
    return BusinessTest::Captured([&] {
      Recorded<Builder> builder(m_blocks, &m_calls);
      if (record != nullptr) {
        if constexpr (std::is_same_v<Record, PUB_SingleSample_ST>)
          builder.SetSingleSampleSeriesOff(*record);
        else
          builder.setResultsSamplesSeriesOn(*record);
      }
      PUB_PdfFormatApplication_C::m_pAppBuilder = &builder;
      saved = builder.GeneratePdfFile(ReportPath("report.pdf"));
      PUB_PdfFormatApplication_C::m_pAppBuilder = nullptr;
    });
  }
  std::vector<std::string> ItemHeads(const std::string& prefix) const {
    std::vector<std::string> items;
    for (const auto& head : m_blocks.Heads())
      if (head.rfind(prefix, 0) == 0) items.push_back(head);
    return items;
  }
  // The heads without their positions.
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const auto& head : m_blocks.Heads()) kinds.push_back(head.substr(0, head.find(" @")));
    return kinds;
  }

  Settings settings;
  bool saved{false};
};

// ---- Piece counting ----

// Unit 26, the first custom unit, as the module reports it.
std::string Unit26() {
  Utilities::WP_DATA_tM22 unit{};
  unit.kind = 1;
  unit.factor = 1;
  unit.readability = 1;
  std::memcpy(unit.text, "PCS", 4);
  EXPECT_TRUE(PlatformCore::WP_WeighingUnit_I::SetCustomUnitSpecs(26, &unit));
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(26);
  return text != nullptr ? text : "";
}

void Reference(uint8_t* bytes, uint16_t pieces, const std::string& pieceWeight, uint32_t unit) {
  APP_CountingReferenceInfo_ST reference{};
  reference.pieces = pieces;
  std::memcpy(reference.pieceWeight, pieceWeight.data(), std::min(pieceWeight.size(), sizeof reference.pieceWeight));
  reference.unit = unit;
  std::memcpy(bytes + offsetof(APP_PieceCountingData_ST, reference), &reference, sizeof reference);
}

TEST_F(AppReports, CountingSettingsRowsFollowTheTargetAndTolerances) {
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  const std::string pcs = Unit26();
  struct Case {
    const char* name;
    APP_TargetTolerancesData_ST target;
    std::vector<std::string> rows;  // after the two reference rows
  };
  APP_TargetTolerancesData_ST off{};
  off.toleranceSymmetric = true;  // tolerances set up, but no target
  off.tolerance = 5;
  off.toleranceUpperOn = off.toleranceLowOn = true;
  APP_TargetTolerancesData_ST symmetric{};
  symmetric.targetWeightOn = true;
  symmetric.targetWeight = 100;
  symmetric.toleranceSymmetric = true;
  symmetric.tolerance = 2.5;
  symmetric.toleranceInPercent = true;
  APP_TargetTolerancesData_ST lowerOff{};
  lowerOff.targetWeightOn = true;
  lowerOff.targetWeight = 50;
  lowerOff.toleranceUpperOn = true;
  lowerOff.toleranceUpper = 3;
  lowerOff.toleranceUpperInPercent = true;
  lowerOff.toleranceLowOn = false;
  lowerOff.toleranceLow = 4;
  APP_TargetTolerancesData_ST byCount = symmetric;
  byCount.tolerance = 2;
  byCount.toleranceInPercent = false;
  const Case cases[] = {
      {"target off", off, {"Target weight: Inactive"}},
      {"100 pieces, 2.5 % either side", symmetric, {"Target weight: 100 " + pcs, "+/-Tolerances: 2.5 %"}},
      {"upper 3 %, lower off", lowerOff, {"Target weight: 50 " + pcs, "+Tolerances: 3.0 %", "-Tolerances: Inactive"}},
      {"2 pieces either side", byCount, {"Target weight: 100 " + pcs, "+/-Tolerances: 2 " + pcs}},
  };
  PUB_SingleSample_ST sample = Published(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.target = c.target;
    // The general rows of the other applications never appear: the statistics and a
    // second unit are on.
    settings.general.statisticsOn = 1;
    settings.general.secondaryUnitOn = 1;
    settings.extra = [](uint8_t* b) { Reference(b, 10, "0.512", 0); };
    (void)Build<PDF_Counting_Builder_C>(APP_TYPE_PIECE_COUNTING, &sample);
    std::vector<std::string> rows{"Reference pieces: 10", "Reference average weight: 0.512 g"};
    rows.insert(rows.end(), c.rows.begin(), c.rows.end());
    EXPECT_THAT(m_blocks.Block("settings"), ElementsAreArray(rows));
  }
  EXPECT_EQ(pcs, "PCS");
}

// A settings file may hold any byte in a switch: any but 0 is on, and it is never read
// as a bool of another value (the sanitizers stop at such a read).
TEST_F(AppReports, ASwitchByteOtherThanOneCountsAsOn) {
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  const std::string pcs = Unit26();
  settings.extra = [](uint8_t* b) {
    constexpr size_t target = offsetof(APP_PieceCountingData_ST, targetTolerance);
    b[target + offsetof(APP_TargetTolerancesData_ST, targetWeightOn)] = 138;
    const double weight = 40;
    std::memcpy(b + target + offsetof(APP_TargetTolerancesData_ST, targetWeight), &weight, sizeof weight);
    b[target + offsetof(APP_TargetTolerancesData_ST, toleranceSymmetric)] = 0xFF;
    b[target + offsetof(APP_TargetTolerancesData_ST, toleranceInPercent)] = 2;
    Reference(b, 5, "1.5", 0);
  };
  PUB_SingleSample_ST sample = Published(20);
  (void)Build<PDF_Counting_Builder_C>(APP_TYPE_PIECE_COUNTING, &sample);
  EXPECT_THAT(m_blocks.Block("settings"), ElementsAre("Reference pieces: 5", "Reference average weight: 1.5 g",
                                                      "Target weight: 40 " + pcs, "+/-Tolerances: 0.0 %"));
}

TEST_F(AppReports, CountingTareStandsInTheInfoUnitAndItsGrossIsNetPlusTareInGrams) {
  SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::SetActivateUnit(3, PlatformCore::WP_WeighingUnit_I::ParseUnit("mg")), 0);
  PUB_SingleSample_ST sample = Published(10);
  sample.weight = Weight(10, 2.5, 1);
  (void)Build<PDF_Counting_Builder_C>(APP_TYPE_PIECE_COUNTING, &sample);
  const auto result = m_blocks.Block("result");
  ASSERT_THAT(result, Contains(HasSubstr("detail Tare weight: ")));
  EXPECT_THAT(result, Contains(HasSubstr(" mg")));
  EXPECT_THAT(result, Contains("detail Gross weight: 12.50 g"));
  // Basic weighing keeps its tare in the main unit.
  (void)Build<PDF_BasicWeighing_Builder_C>(APP_TYPE_WEIGHING, &sample);
  EXPECT_THAT(m_blocks.Block("result"), Contains("detail Tare weight: 2.50 g"));
}

// ---- Dynamic weighing ----

void Dynamic(uint8_t* bytes, uint16_t seconds, int32_t startMode) {
  std::memcpy(bytes + offsetof(APP_DynamicWeighingData_ST, measureDuration), &seconds, sizeof seconds);
  std::memcpy(bytes + offsetof(APP_DynamicWeighingData_ST, startMode), &startMode, sizeof startMode);
}

TEST_F(AppReports, DynamicSettingsAreAlwaysThreeRowsAndOnlyStartModeOneIsAutomatic) {
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  PUB_SingleSample_ST sample = Published(20);
  settings.target.targetWeightOn = true;  // never read: dynamic weighing has no target
  settings.general.statisticsOn = 1;
  for (const auto& [mode, text] : {std::pair{0, "Manual"}, {1, "Automatic"}, {2, "Manual"}}) {
    SCOPED_TRACE(mode);
    settings.extra = [m = mode](uint8_t* b) { Dynamic(b, 12, m); };
    (void)Build<PDF_DynamicWeighing_Builder_C>(APP_TYPE_DYNAMIC_WEIGHING, &sample);
    EXPECT_THAT(m_blocks.Block("settings"),
                ElementsAre("Measurement duration: 12 s", std::string("Start mode: ") + text, "Unit: g"));
  }
}

TEST_F(AppReports, DynamicValuesStartWithTheAverageMarkStableOrNot) {
  SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_INFO_WEIGHT_ON});
  settings.general.secondaryUnitOn = 1;
  PUB_SingleSample_ST sample = Published(10);
  std::vector<std::string> texts;
  for (const bool stable : {true, false}) {
    sample.weight = Weight(10, 2.5, 1, stable);
    (void)Build<PDF_DynamicWeighing_Builder_C>(APP_TYPE_DYNAMIC_WEIGHING, &sample);
    const auto result = m_blocks.Block("result");
    EXPECT_THAT(result, Contains("line Net weight |  | * 10.00 g")) << stable;
    EXPECT_THAT(result, Contains("detail Tare weight: 2.50 g")) << stable;
    EXPECT_THAT(result, Contains("detail Gross weight: * 12.50 g")) << stable;
    EXPECT_THAT(result, Contains("detail Info weight: * 10.00 g")) << stable;
  }

  // Approved with brackets, digit count 0: the mark stays, no brackets.
  SetLftMode(2);
  SetApprovalBrackets(true);
  (void)Build<PDF_DynamicWeighing_Builder_C>(APP_TYPE_DYNAMIC_WEIGHING, &sample);
  EXPECT_THAT(m_blocks.Block("result"), Contains("line Net weight |  | * 10.00 g"));
  // One digit: the brackets after the mark.
  SetLftMode(5);
  (void)Build<PDF_DynamicWeighing_Builder_C>(APP_TYPE_DYNAMIC_WEIGHING, &sample);
  EXPECT_THAT(m_blocks.Block("result"), Contains("line Net weight |  | * 10.0(0) g"));
}

TEST_F(AppReports, DynamicGrossOnlyWithATareAndInfoOnlyWithTheApplicationsSwitch) {
  SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_INFO_WEIGHT_ON});
  settings.general.secondaryUnitOn = 0;
  PUB_SingleSample_ST sample = Published(10);
  (void)Build<PDF_DynamicWeighing_Builder_C>(APP_TYPE_DYNAMIC_WEIGHING, &sample);
  EXPECT_THAT(m_blocks.Block("result"), ElementsAre("line Gross weight |  | * 10.00 g"));
}

// ---- Formulation ----

ADP_FormulationSamples_ST Entry(int32_t kind, uint16_t number, double net, double tare = 0) {
  ADP_FormulationSamples_ST e;
  std::memset(static_cast<void*>(&e), 0, sizeof e);
  e.weight = ReportData::Weight(net, tare, tare != 0 ? 1 : 0);
  e.kind = kind;
  e.number = number;
  e.net = net;
  e.tare = tare;
  e.gross = net + tare;
  e.netValid = 1;
  e.tareValid = tare != 0 ? 1 : 0;
  e.grossValid = 1;
  auto text = [](double grams) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f g", grams);
    return std::string(buffer);
  };
  std::strcpy(e.tareText, text(tare).c_str());
  std::strcpy(e.grossText, text(net + tare).c_str());
  e.levelState = 2;
  return e;
}

class FormulationReport : public AppReports {
 protected:
  void SetUp() override {
    AppReports::SetUp();
    std::memset(static_cast<void*>(&result), 0, sizeof result);
  }
  void List(std::vector<ADP_FormulationSamples_ST> list) {
    entries = std::move(list);
    result.componentCount = static_cast<uint16_t>(entries.size());
    result.components = entries.empty() ? nullptr : entries.data();
    SetSeriesId(result.series.entries[0], "Recipe", "R-9");
    std::strcpy(result.netTotal, "20.00");
    std::strcpy(result.tareTotal, "12.50");
    std::strcpy(result.grossTotal, "32.50");
  }
  std::string BuildIt() { return Build<PDF_Formulation_Builder_C>(APP_TYPE_FORMULATION, &result); }

  PUB_FormulationResultData_ST result{};
  std::vector<ADP_FormulationSamples_ST> entries;
};

TEST_F(FormulationReport, TheSummaryRowsFollowTheTareTotalAndTheTareGrossSwitch) {
  List({Entry(0, 1, 8), Entry(0, 2, 12)});
  struct Case {
    double tareTotal;
    bool tareGross;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {0, true, {"Count: 2", "Gross total: 20.00 g"}},
      {12.5, true, {"Count: 2", "Net total: 20.00 g", "Tare total: 12.50 g", "Gross total: 32.50 g"}},
      {12.5, false, {"Count: 2", "Net total: 20.00 g"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tareTotal) + (c.tareGross ? " tare/gross on" : " off"));
    SetReport(c.tareGross ? std::vector<size_t>{PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_APP_SETTINGS_ON,
                                                PUB_REPORT_BALANCE_TYPE_ON}
                          : std::vector<size_t>{PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_BALANCE_TYPE_ON});
    result.totalTare = c.tareTotal;
    (void)BuildIt();
    EXPECT_THAT(m_blocks.Block("summary"), ElementsAreArray(c.rows));
  }
  // The application writes its totals with the unit: it stands once.
  SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_BALANCE_TYPE_ON});
  std::strcpy(result.netTotal, "20.00 g");
  std::strcpy(result.tareTotal, "12.50 g");
  (void)BuildIt();
  EXPECT_THAT(m_blocks.Block("summary"),
              ElementsAre("Count: 2", "Net total: 20.00 g", "Tare total: 12.50 g", "Gross total: 32.50 g"));
  // Always a series: balance, identifications, summary, entries; no settings or
  // statistics even with the switches on.
  settings.general.statisticsOn = 1;
  (void)BuildIt();
  EXPECT_TRUE(saved);
  EXPECT_THAT(Kinds(), ElementsAre("header", "balance", "series", "summary", "formulation item 1",
                                   "formulation item 2 last", "save ok"));
}

TEST_F(FormulationReport, ATareStepShowsOnlyItsTareAndTheTitleStandsOnce) {
  SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_LEVEL_STATE_ON, PUB_REPORT_INFO_WEIGHT_ON});
  settings.general.secondaryUnitOn = 1;  // formulation details never hold an info weight
  auto tare = Entry(3, 1, 0, 5);
  tare.tare = 5;
  auto first = Entry(0, 1, 8, 5);
  SetId(first.ids.entries[3], "", "C-1");
  auto second = Entry(1, 2, 12);
  List({tare, first, second});
  (void)BuildIt();
  EXPECT_THAT(ItemHeads("formulation"),
              ElementsAre(HasSubstr("formulation item 1 @"),  // title: see below
                          HasSubstr("formulation item 1 @"), HasSubstr("formulation item 2 last @")));
  EXPECT_THAT(ItemHeads("formulation")[0], HasSubstr("Results - Samples"));
  EXPECT_THAT(ItemHeads("formulation")[1], Not(HasSubstr("Results - Samples")));
  EXPECT_THAT(ItemHeads("formulation")[2], Not(HasSubstr("Results - Samples")));
  const auto lines = m_blocks.Lines();
  auto block = [&](size_t n) {
    std::vector<std::string> out;
    size_t seen = 0;
    for (const auto& line : lines) {
      const bool head = line.rfind("  ", 0) != 0;
      if (head) seen += line.rfind("formulation item", 0) == 0 ? 1 : 0;
      if (head && seen == n + 1 && line.rfind("formulation item", 0) == 0) continue;
      if (head && seen == n + 2) break;
      if (!head && seen == n + 1) out.push_back(line.substr(2));
    }
    return out;
  };
  EXPECT_THAT(block(0), ElementsAre("line Tare weight |  | 5.00 g"));
  EXPECT_THAT(block(1), ElementsAre("id Sample ID: C-1", "line Net weight |  | 8.00 g", "quality Level state: OK",
                                    "detail Tare weight: 5.00 g", "detail Gross weight: 13.00 g"));
  EXPECT_THAT(block(2), ElementsAre("line Gross weight |  | 12.00 g", "quality Level state: OK"));
}

TEST_F(FormulationReport, TheMainLineIsNamedByTheKindAndAFillUpWithoutNetShowsItsGross) {
  struct Case {
    int32_t kind;
    bool netPresent;
    const char* line;
  };
  const Case cases[] = {
      {0, true, "line Net weight |  | 8.00 g"},
      {1, true, "line Gross weight |  | 11.00 g"},
      {2, true, "line Fill up weight |  | 8.00 g"},
      {2, false, "line Fill up weight |  | 11.00 g"},
      {7, true, "line  |  | 0.00 g"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto e = Entry(c.kind, 1, 8, 3);
    e.netValid = c.netPresent ? 1 : 0;
    e.weight = Weight(0);  // the stored values count, not the balance's weight
    List({e});
    (void)BuildIt();
    EXPECT_THAT(ItemHeads("formulation"), ElementsAre(HasSubstr("formulation item 1 last")));
    EXPECT_THAT(m_blocks.Lines(), Contains(std::string("  ") + c.line));
  }
}

TEST_F(FormulationReport, ApprovalBracketsSplitTheApplicationsTexts) {
  SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  SetApprovalBrackets(true);
  auto e = Entry(0, 1, 8, 5);
  std::strcpy(e.tareText, "D 5.00 g");  // three pieces: the mark, the number, the unit
  std::strcpy(e.grossText, "13.00 g");
  List({e});
  SetLftMode(5);
  (void)BuildIt();
  EXPECT_THAT(m_blocks.Lines(), Contains("  detail Tare weight: 5.0(0) g"));
  EXPECT_THAT(m_blocks.Lines(), Contains("  detail Gross weight: 13.0(0) g"));

  // Digit count 0 and a gross text of four pieces: no gross row, the tare text as it is.
  std::strcpy(entries[0].grossText, "D * 13.00 g");
  SetLftMode(2);
  const std::string log = BuildIt();
  EXPECT_THAT(m_blocks.Lines(), Contains("  detail Tare weight: D 5.00 g"));
  EXPECT_THAT(m_blocks.Lines(), Not(Contains(HasSubstr("Gross weight:"))));
  EXPECT_THAT(log, HasSubstr("WARN"));
  EXPECT_THAT(log, HasSubstr("listString.size() is invaild: 4"));
}

TEST_F(FormulationReport, APublishedSampleGivesTheBalanceBlockAndAFailLine) {
  SetReport({PUB_REPORT_BALANCE_TYPE_ON, PUB_REPORT_APP_SETTINGS_ON});
  PUB_SingleSample_ST sample = Published(5);
  const std::string log = Build<PDF_Formulation_Builder_C>(APP_TYPE_FORMULATION, &sample);
  EXPECT_TRUE(saved);
  EXPECT_THAT(Kinds(), ElementsAre("header", "balance", "save ok"));
  EXPECT_THAT(log, HasSubstr("FAIL"));
  EXPECT_THAT(log, HasSubstr("m_pResultsSamples == nullptr, function: AddPdfContent"));
}

// A record without its list: the stored entries, whose texts the store does not keep,
// are drawn up to the first component.
TEST_F(FormulationReport, WithoutAListTheStoredTareStepsUpToTheFirstComponentAreDrawn) {
  SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  const std::vector<ADP_FormulationSamples_ST> stored{Entry(3, 1, 0, 5), Entry(3, 2, 0, 2), Entry(0, 1, 8, 7)};
  for (uint16_t i = 0; i < stored.size(); ++i) {
    std::vector<uint8_t> bytes(PUB_CsvFormatApplication_C::kStoredFormulationSize);
    PUB_CsvFormatApplication_C::EncodeStoredFormulationSample(stored[i], bytes.data());
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51504, bytes.data(), i, 1,
                                                                static_cast<uint16_t>(bytes.size()), false),
              1);
  }
  StoreSeriesRecord(APP_TYPE_FORMULATION, true, 3);
  List({});
  result.components = nullptr;
  result.componentCount = 3;
  const std::string log = BuildIt();
  EXPECT_THAT(ItemHeads("formulation"),
              ElementsAre(HasSubstr("formulation item 1 @"), HasSubstr("formulation item 2 last @")));
  EXPECT_THAT(m_blocks.Lines(), Contains("  line Tare weight |  | 2.00 g"));
  EXPECT_THAT(log, HasSubstr("nullptr == m_result.formulationResult.resultList, function: AddBlockResultsSamples"));
  EXPECT_THAT(Kinds(), Contains("summary"));
}

// ---- Totaling ----

class TotalingReport : public AppReports {
 protected:
  void SetUp() override {
    AppReports::SetUp();
    std::memset(static_cast<void*>(&result), 0, sizeof result);
    SetSeriesId(result.series.entries[0], "Order", "O-3");
    std::strcpy(result.totalText, "6.00 g");
  }
  void List(std::vector<ADP_ApplicationSamples_ST> list, bool listed = true) {
    samples = std::move(list);
    result.sampleCount = static_cast<uint16_t>(samples.size());
    result.samples = listed && !samples.empty() ? samples.data() : nullptr;
  }
  std::string BuildIt() { return Build<PDF_Totaling_Builder_C>(APP_TYPE_TOTALING, &result); }

  PUB_TotalingResultData_ST result{};
  std::vector<ADP_ApplicationSamples_ST> samples;
};

TEST_F(TotalingReport, TheTotalIsNetOnceOneSampleWasTared) {
  struct Case {
    const char* name;
    uint32_t tareKind;
    const char* label;
  };
  SetReport({PUB_REPORT_BALANCE_TYPE_ON});
  const Case cases[] = {
      {"nothing tared", 0, "Gross total"}, {"a tare on the pan", 1, "Net total"}, {"a preset tare", 2, "Net total"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ADP_ApplicationSamples_ST> three{Sample(1), Sample(2), Sample(3)};
    three[1].weight = Weight(2, 0.5, c.tareKind);
    List(three);
    (void)BuildIt();
    EXPECT_THAT(m_blocks.Block("summary"), ElementsAre("Count: 3", std::string(c.label) + ": 6.00 g"));
  }
  EXPECT_THAT(Kinds(),
              ElementsAre("header", "balance", "series", "summary", "item 1", "item 2", "item 3 last", "save ok"));
}

TEST_F(TotalingReport, AnExcludedSampleShowsNoExcludedLine) {
  settings.general.statisticsOn = 1;
  List({Sample(1, 1), Sample(2)});
  (void)BuildIt();
  ASSERT_THAT(ItemHeads("item "), ElementsAre(HasSubstr("item 1 @"), HasSubstr("item 2 last @")));
  for (const auto& line : m_blocks.Lines()) EXPECT_THAT(line, Not(HasSubstr("excluded"))) << line;
}

// The series finished meanwhile: the listed samples still make the report.
TEST_F(TotalingReport, AReportBuiltAfterTheSeriesFinishedStillListsItsSamples) {
  List({Sample(1), Sample(2)});
  StoreSeriesRecord(APP_TYPE_TOTALING, false, 0);
  (void)BuildIt();
  EXPECT_THAT(m_blocks.Block("summary"), ElementsAre("Count: 2", "Gross total: 6.00 g"));
  EXPECT_THAT(ItemHeads("item "), ElementsAre(HasSubstr("item 1 @"), HasSubstr("item 2 last @")));
}

TEST_F(TotalingReport, WithoutAListTheStoredSeriesOnlyWhileItIsOpen) {
  const std::vector<ADP_ApplicationSamples_ST> stored{Sample(1), Sample(2)};
  for (uint16_t i = 0; i < stored.size(); ++i) StoreSample(APP_TYPE_TOTALING, i, stored[i]);
  SetReport({PUB_REPORT_BALANCE_TYPE_ON});
  List(stored, false);
  StoreSeriesRecord(APP_TYPE_TOTALING, true, 2);
  (void)BuildIt();
  EXPECT_THAT(m_blocks.Block("summary"), ElementsAre("Count: 2", "Gross total: 6.00 g"));
  EXPECT_THAT(ItemHeads("item "), ElementsAre(HasSubstr("item 1 @"), HasSubstr("item 2 last @")));

  // Closed: neither summary nor samples; the samples block only lowers the position.
  StoreSeriesRecord(APP_TYPE_TOTALING, false, 2);
  (void)BuildIt();
  EXPECT_THAT(Kinds(), ElementsAre("header", "balance", "series", "save ok"));
  Recorded<PDF_Totaling_Builder_C> builder(m_blocks);
  builder.setResultsSamplesSeriesOn(result);
  EXPECT_EQ(builder.AddBlockResultsSummary(150), 150);
  EXPECT_EQ(builder.AddBlockResultsSamples(150), 138);
}

}  // namespace
}  // namespace PdfTest
