// The adjustment and routine-test result printouts on a balance of 0.001 g
// readability, against texts written by hand, and the rows of their blocks.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "PrintoutUnits.h"
#include "WeighingFixture.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatApplication.h"
#include "balance/publish/printer/PUB_PrinterPrintouts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using Weight = Utilities::WP_WEIGHT_tWeight;
using App = PUB_PrinterFormatApplication_C;

std::string Spaces(size_t n) { return std::string(n, ' '); }
std::string Pair(const std::string& label, const std::string& value) {
  return label + Spaces(24 - label.size() - value.size()) + value;
}
const std::string kDegree =
    "\x1D"
    "C";

template <size_t N>
void Copy(char (&field)[N], const char* text) {
  std::strncpy(field, text, N - 1);
}

Weight Sample(double net, double tare = 0) {
  Weight weight{};
  weight.netWeight = net;
  weight.tareWeight = tare;
  weight.grossWeight = net + tare;
  weight.tareMode = tare != 0 ? 1 : 0;
  weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  Utilities::WP_WEIGHT_Seal(weight);
  return weight;
}

Utilities::SYS_Clock_ST Clock(uint8_t hour, uint8_t minute) {
  Utilities::SYS_Clock_ST clock{};
  clock.date.year = 2026;
  clock.date.month = 5;
  clock.date.day = 6;
  clock.time.hour = hour;
  clock.time.minute = minute;
  return clock;
}

std::unique_ptr<CFG_Test_Weight_ST> SingleWeight(const char* name, const char* id, int32_t weightClass,
                                                 const char* nominal, uint32_t unit) {
  auto weight = std::make_unique<CFG_Test_Weight_ST>();
  std::memset(static_cast<void*>(weight.get()), 0, sizeof *weight);
  weight->isUsed = 1;
  weight->isSingle = 1;
  Copy(weight->weightName, name);
  Copy(weight->weightId, id);
  weight->weightClass = weightClass;
  Copy(weight->nominal, nominal);
  weight->nominalUnit = unit;
  return weight;
}

class PrinterAdjustment : public PrintoutFixture {
 protected:
  void SetUp() override {
    PrintoutFixture::SetUp();
    TestSupport::Balance balance;
    balance.definitionDP = 3;
    TestSupport::LoadBalance(balance);
    SetUserManagement(false);
    SetReport({PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_LEVEL_STATE_ON});
    m_standIns.runningType.store(41);
    // The test-weight list: entry 0 a single weight with every line, entry 1 and 9 members.
    auto tw200 = SingleWeight("TW200", "A-17", 3, "200.0000", 0);
    Copy(tw200->actual, "200.0002");
    tw200->calibrationDateOn = 1;
    tw200->calibrationDate.year = 2027;
    tw200->calibrationDate.month = 1;
    tw200->calibrationDate.day = 31;
    PutTestWeight(0, *tw200);
    auto tw100 = SingleWeight("TW100", "B-2", 1, "100", 0);
    Copy(tw100->setNumber, "S5");
    PutTestWeight(1, *tw100);
    auto tw50 = SingleWeight("TW50", "", 2, "50", 3);
    Copy(tw50->actual, "50.01");
    tw50->actualUnit = 3;
    PutTestWeight(9, *tw50);
  }

  static void CacheItem(uint16_t id, const void* bytes, size_t size) {
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    std::memcpy(value->bytes, bytes, size);
    UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(size));
  }
  // Approval selection 2 is mode 5: one non-verified digit; 0 is not approved.
  static void SetApproval(uint16_t selection) {
    const uint8_t derived = 1;
    TestSupport::PutSimple(335, 0, &selection, 2);
    TestSupport::PutSimple(610, 0, &derived, 1);
    PlatformCore::WP_BalanceMngr_C::Destroy();  // the mode is only ever raised by a selection
    PlatformCore::WP_BalanceMngr_C::Instance()->Init();
  }
  static void SetBrackets(bool on) {
    uint8_t publishing[32] = {};
    publishing[16] = on ? 1 : 0;
    CacheItem(60240, publishing, sizeof publishing);
  }
  static void SetUserManagement(bool on) {
    uint8_t general[14] = {};
    general[13] = on ? 1 : 0;
    CacheItem(60027, general, sizeof general);
  }
  static APP_ReportsContextualData_ST Report(const std::vector<size_t>& switches) {
    APP_ReportsContextualData_ST report{};
    for (const size_t at : switches) report.bytes[at] = 1;
    return report;
  }
  static void SetReport(const std::vector<size_t>& switches) {
    UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, Report(switches));
  }
  static void PutTestWeight(uint16_t index, const CFG_Test_Weight_ST& weight) {
    UTL_DataOwner_C::Instance()->CacheUserArrayData(UTL_DataOwner_C::kTestWeights, &weight, sizeof weight, index, 1);
  }
  static std::unique_ptr<PUB_AdjustmentResultData_ST> Adjustment(uint32_t type, int32_t state) {
    auto record = std::make_unique<PUB_AdjustmentResultData_ST>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
    record->kind = type;
    record->state = state;
    record->time = Clock(10, 15);
    return record;
  }
  static std::unique_ptr<PUB_RoutineTestResultData_ST> RoutineTest(uint32_t type, uint32_t result) {
    auto record = std::make_unique<PUB_RoutineTestResultData_ST>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
    record->kind = type;
    record->result = result;
    record->temperature = 21.46;
    record->level = 1;
    record->from = Clock(10, 0);
    record->to = Clock(10, 15);
    return record;
  }
  static ADP_TestPoint_Result_ST Point(const Weight& weight, int32_t state, const char* deviation) {
    ADP_TestPoint_Result_ST point{};
    point.weight = weight;
    point.pointState = state;
    Copy(point.deviation, deviation);
    point.levelStateOk = 1;
    return point;
  }
  static CFG_TestPoint_Param_ST Param(uint8_t index, bool warningOn, const char* warning, const char* control,
                                      uint32_t limitUnit) {
    CFG_TestPoint_Param_ST param{};
    param.nominalUnit = 0;
    param.testWeightIndex = index;
    param.warningLimitOn = warningOn ? 1 : 0;
    Copy(param.warningLimit, warning);
    Copy(param.controlLimit, control);
    param.limitUnit = limitUnit;
    return param;
  }
  // The printouts of a golden file, separated by "====" lines.
  static void ExpectGolden(const std::string& name, const std::vector<Lines>& printouts) {
    std::ifstream file(std::string(PRINTOUT_GOLDEN_DIR) + "/" + name, std::ios::binary);
    ASSERT_TRUE(file.good()) << name;
    std::ostringstream golden;
    golden << file.rdbuf();
    std::ostringstream built;
    for (size_t i = 0; i < printouts.size(); ++i) {
      if (i != 0) built << "====\n";
      for (const std::string& line : printouts[i]) built << line << '\n';
    }
    EXPECT_EQ(built.str(), golden.str()) << name;
  }
  static std::vector<Lines> InternalAdjustmentPrintouts();
  static std::vector<Lines> RoutineTestPrintouts();
  template <typename Record>
  static Lines Build(void (*builder)(const Record&, Lines&), const Record& record) {
    Lines lines;
    builder(record, lines);
    return lines;
  }
};

// ---- Adjustment ----

// A cancelled internal adjustment with limits, and one with a limit violation and its
// as-found and as-left lines.
std::vector<PrintoutFixture::Lines> PrinterAdjustment::InternalAdjustmentPrintouts() {
  auto canceled = Adjustment(1, 2);
  canceled->level = 1;
  canceled->cellTemperature = 21.46;
  canceled->warningLimitPresent = 1;
  Copy(canceled->warningLimit, "0.05");
  canceled->controlLimitPresent = 1;
  Copy(canceled->controlLimit, "0.10");
  canceled->asFoundOn = 1;  // on, not done

  auto violation = Adjustment(1, 3);
  violation->adjusted = 1;
  violation->trigger = 4;
  violation->cellTemperature = 20.04;
  violation->controlLimitPresent = 1;
  Copy(violation->controlLimit, "0.10");
  Copy(violation->correction, "12 ppm");
  violation->asFoundOn = violation->asFoundPresent = 1;
  violation->asLeftOn = violation->asLeftPresent = 1;
  Copy(violation->asFound, "0.002 %");
  Copy(violation->asLeft, "0.001 %");
  violation->asFoundResult = 0;
  violation->asLeftResult = 3;
  return {Build(App::FormatAdjustmentResult, *canceled), Build(App::FormatAdjustmentResult, *violation)};
}

TEST_F(PrinterAdjustment, GoldenInternalAdjustments) {
  for (const bool catalogue : {false, true}) {
    UseCatalogue(catalogue);
    ExpectGolden("adjustment_internal.txt", InternalAdjustmentPrintouts());
  }
}

TEST_F(PrinterAdjustment, GoldenExternalAndServiceAdjustments) {
  m_standIns.runningType.store(40);
  auto single = Adjustment(2, 0);
  single->adjusted = 1;
  single->level = 1;
  single->cellTemperature = 22.0;
  Copy(single->correction, "0.9998");
  // Limits and as-found lines belong to the internal adjustment only.
  single->warningLimitPresent = single->controlLimitPresent = single->asFoundOn = single->asLeftOn = 1;
  single->trigger = 4;
  CFG_Test_Weight_ST singleWeight = *SingleWeight("TW200", "A-17", 3, "200.0000", 0);
  Copy(singleWeight.actual, "200.0002");
  singleWeight.calibrationDateOn = 1;
  singleWeight.calibrationDate = {31, 1, 2027};
  PUB_PutRecordPart(single->testWeights, singleWeight);

  auto combined = Adjustment(2, 0);
  *combined = *single;
  CFG_Test_Weight_ST combinedWeight;
  std::memset(static_cast<void*>(&combinedWeight), 0, sizeof combinedWeight);
  combinedWeight.isUsed = 1;
  Copy(combinedWeight.combinedNominal, "150");
  Copy(combinedWeight.combinedActual, "150.004");
  combinedWeight.combinedWeightClass = 0;
  // Entries 1 and 9; bit 12 names no entry of the list.
  combinedWeight.memberMask = (1U << 1) | (1U << 9) | (1U << 12);
  PUB_PutRecordPart(combined->testWeights, combinedWeight);

  auto service = Adjustment(3, 0);
  service->adjusted = 1;
  service->level = 1;
  service->cellTemperature = 22.0;

  ExpectGolden("adjustment_external.txt",
               {Build(App::FormatAdjustmentResult, *single), Build(App::FormatAdjustmentResult, *combined),
                Build(App::FormatAdjustmentResult, *service)});
}

TEST_F(PrinterAdjustment, GoldenAutomaticAdjustmentOnItsOwnSettings) {
  SetUserManagement(true);
  // The running application's report is ignored: the internal adjustment's own applies.
  SetReport({PUB_REPORT_LEVEL_STATE_ON, PUB_REPORT_FOOTER_SIGNATURE_ON});
  const APP_ReportsContextualData_ST own = Report({PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_HEADER_USER_ON});
  CacheItem(61611, own.bytes, sizeof own.bytes);
  uint8_t settings[212] = {};
  std::memcpy(settings + 4, "Internal", 8);
  CacheItem(61116, settings, sizeof settings);

  auto record = Adjustment(1, 0);
  record->adjusted = 1;
  record->trigger = 5;
  record->cellTemperature = 21.46;
  record->controlLimitPresent = 1;
  Copy(record->controlLimit, "0.10");
  Copy(record->user, "anna");
  ExpectGolden("adjustment_trigger.txt", {Build(App::FormatTriggerAdjustmentResult, *record)});
  EXPECT_EQ(std::memcmp(Formatter::State().m_appSettingData.bytes, settings, sizeof settings), 0);
  EXPECT_EQ(Formatter::State().m_generalSetting, Formatter::State().m_appSettingData.bytes);
}

// A report of the internal adjustment that cannot be read prints on the store's default,
// not on the switches the previous printout left behind.
TEST_F(PrinterAdjustment, UnreadableOwnReportGivesTheDefault) {
  SetReport({PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_FOOTER_SIGNATURE_ON});
  auto record = Adjustment(1, 0);
  Lines lines;
  App::FormatAdjustmentResult(*record, lines);
  ASSERT_EQ(lines.front(), "INT. ADJUSTMENT RESULT");
  enterPowerSave(true);  // the store refuses reads of items it has not cached
  lines.clear();
  App::FormatTriggerAdjustmentResult(*record, lines);
  enterPowerSave(false);
  EXPECT_EQ(lines.front(), Pair("Type", "Internal"));
  EXPECT_EQ(lines.back(), Pair("Correction", "---"));
}

TEST_F(PrinterAdjustment, DetailRows) {
  SetReport({});
  Formatter::UpdateReportConfigurationData();
  auto record = Adjustment(1, 1);
  record->cellTemperature = 21.46;
  Copy(record->user, "anna");
  Lines lines;
  Formatter::FormatAdjustmentDetails(*record, lines, false);
  // Level and user management off: reason, trigger, cell temperature and time at most.
  EXPECT_EQ(lines, (Lines{"Reason for cancelation", Pair("", "Canceled"), Pair("Trigger", "Manual"),
                          Pair("Cell temp.", "21.5 " + kDegree), Pair("At", "2026-05-06 - 10:15:00")}));
  lines.clear();
  Formatter::FormatAdjustmentDetails(*record, lines, true);
  EXPECT_EQ(lines, (Lines{"Reason for cancelation", Pair("", "Canceled"), Pair("Trigger", "Manual"),
                          Pair("Cell temp.", "21.5 " + kDegree), Pair("Level State", "Out of level"),
                          Pair("At", "2026-05-06 - 10:15:00"), Pair("User ID", "---")}));
  SetUserManagement(true);
  lines.clear();
  Formatter::FormatAdjustmentDetails(*record, lines, false);
  EXPECT_EQ(lines.back(), Pair("User ID", "anna"));

  const struct {
    uint32_t trigger;
    const char* text;
  } triggers[] = {{0, "Manual"}, {1, "Manual"},  {2, "Manual"},   {3, "Manual"}, {4, "Temp."},
                  {5, "Time"},   {6, "Startup"}, {7, "Leveling"}, {8, "Manual"}};
  record->state = 0;
  for (const auto& row : triggers) {
    record->trigger = row.trigger;
    lines.clear();
    Formatter::FormatAdjustmentDetails(*record, lines, false);
    EXPECT_EQ(lines.front(), Pair("Trigger", row.text)) << row.trigger;
  }
  record->state = 4;
  lines.clear();
  Formatter::FormatAdjustmentDetails(*record, lines, false);
  EXPECT_EQ(lines[1], Pair("", "Canceled (unstable)"));

  EXPECT_EQ(App::AdapteAdjustmentResult(0), "Passed");
  EXPECT_EQ(App::AdapteAdjustmentResult(3), "Limit violation");
  EXPECT_EQ(App::AdapteAdjustmentResult(5), "Failed");
  EXPECT_EQ(App::AdapteAdjustmentResult(2), "Canceled");
}

TEST_F(PrinterAdjustment, TestWeightMembers) {
  auto combined = std::make_unique<CFG_Test_Weight_ST>();
  std::memset(static_cast<void*>(combined.get()), 0, sizeof *combined);
  combined->isUsed = 1;
  Copy(combined->combinedNominal, "150");
  const Lines head{Pair("Type", "Combined weight"), Pair("Weight class", "Own"), Pair("Nominal", "150 g")};
  Lines lines;
  Formatter::FormatTestWeights(*combined, lines);
  EXPECT_EQ(lines, head);  // mask 0: no member

  // Bit 9 names entry 9; bits 10 to 15 change nothing.
  const Lines entry9{Pair("Weight class", "E2"), Pair("Nominal", "50 mg"), Pair("Actual", "50.01 mg")};
  for (const uint16_t high : {0x0000, 0xFC00}) {
    combined->memberMask = static_cast<uint16_t>((1U << 9) | high);
    lines.clear();
    Formatter::FormatTestWeights(*combined, lines);
    Lines expected = head;
    expected.insert(expected.end(), entry9.begin(), entry9.end());
    EXPECT_EQ(lines, expected) << high;
  }

  // The history form takes members from the list it is given.
  auto list = std::make_unique<CFG_Test_Weight_ST[]>(10);
  std::memset(static_cast<void*>(list.get()), 0, 10 * sizeof(CFG_Test_Weight_ST));
  std::memcpy(static_cast<void*>(&list[9]), SingleWeight("old", "H-9", 4, "20", 0).get(), sizeof list[9]);
  lines.clear();
  Formatter::FormatHistoryTestWeights(*combined, list.get(), lines);
  Lines expected = head;
  expected.insert(expected.end(), {Pair("ID", "H-9"), Pair("Weight class", "F2"), Pair("Nominal", "20 g")});
  EXPECT_EQ(lines, expected);

  // An empty entry prints nothing.
  combined->isUsed = 0;
  lines.clear();
  Formatter::FormatTestWeights(*combined, lines);
  EXPECT_TRUE(lines.empty());
}

// The test-weight list as the balance leaves the factory, taken through the store: entry
// 0 ("Weight 1") is in use, entry 3 is not but keeps its index in its first byte. The
// test-weight block of both printouts follows the in-use flag.
TEST_F(PrinterAdjustment, TheTestWeightBlockFollowsTheStoredInUseFlag) {
  auto* store = UTL_DataOwner_C::Instance();
  for (const uint16_t index : {uint16_t{0}, uint16_t{3}}) {
    auto entry = std::make_unique<BALArrayTypes>();
    ASSERT_NE(SYS_MemStorageMngr_C::GetDefaultNVUserDataArray(UTL_DataOwner_C::kTestWeights, entry->bytes, index, 1),
              0);
    ASSERT_EQ(store->UpdateArrayUserData(UTL_DataOwner_C::kTestWeights, index, entry.get()), 1) << index;
  }
  const auto stored = [&](uint16_t index) {
    auto entry = std::make_unique<BALArrayTypes>();
    uint32_t length = 0;
    EXPECT_EQ(store->GetUserDataByOffset(UTL_DataOwner_C::kTestWeights, entry.get(), length, index, 1), 1) << index;
    return entry;
  };
  const auto count = [](const Lines& lines, const std::string& label) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(label, 0) == 0; });
  };

  // A sensitivity test on entry 0 at its first point and on entry 3 at its second.
  m_standIns.runningType.store(29);
  auto test = RoutineTest(6, 2);
  ADP_TestPoint_Result_ST point1 = Point(Sample(200.0), 0, "0 g");
  point1.param = Param(0, false, "0.1", "0.2", 27);
  ADP_TestPoint_Result_ST point2 = Point(Sample(100.0), 0, "0 g");
  point2.param = Param(3, false, "0.1", "0.3", 27);
  PUB_PutRecordPart(test->sensitivity.point1, point1);
  PUB_PutRecordPart(test->sensitivity.point2, point2);
  const Lines routine = Build(App::FormatRoutineTestResult, *test);
  const auto first = std::find(routine.begin(), routine.end(), "SENSITIVITY TEST - 1 TP ");
  const auto second = std::find(routine.begin(), routine.end(), "SENSITIVITY TEST - 2 TP ");
  ASSERT_NE(first, routine.end());
  ASSERT_NE(second, routine.end());
  EXPECT_EQ(*(first + 1), Pair("Test weight", "Weight 1"));
  EXPECT_EQ(*(first + 2), Pair("Weight class", "Own"));
  EXPECT_EQ(count(routine, "Test weight"), 1) << "entry 3 is not in use";
  EXPECT_EQ(*(second + 1), Pair("Control", "+/-0.3 %")) << "its limits without a test weight";

  // An external adjustment with the stored entry as its test weight.
  m_standIns.runningType.store(40);
  for (const uint16_t index : {uint16_t{0}, uint16_t{3}}) {
    auto adjustment = Adjustment(2, 0);
    std::memcpy(adjustment->testWeights, stored(index)->bytes, sizeof adjustment->testWeights);
    const Lines lines = Build(App::FormatAdjustmentResult, *adjustment);
    EXPECT_EQ(count(lines, "Test weight"), index == 0 ? 1 : 0) << index;
    EXPECT_EQ(count(lines, "Nominal"), index == 0 ? 1 : 0) << index;
  }
}

// The printer's table hands the queued record's bytes to the builders: what a producer
// wrote into the record it carries must reach the lines, also the fields that follow
// the adjustment's further state and the routine test's entries.
TEST_F(PrinterAdjustment, TheQueuedRecordPrintsWhatTheProducerWrote) {
  SetReport({});
  PUB_FormatUnion adjustment;
  PUB_AdjustmentResultData_ST& a = adjustment.adjustmentResult;
  a.kind = 1;
  a.time = Clock(10, 15);
  a.furtherFlag = 1;
  a.furtherState = 5;
  a.asFoundOn = a.asFoundPresent = 1;
  Copy(a.asFound, "0.002 %");
  a.asFoundResult = 3;
  a.asLeftOn = a.asLeftPresent = 1;
  Copy(a.asLeft, "0.001 %");
  a.asLeftResult = 0;
  Lines lines;
  PUB_PrinterPrintout(34, adjustment.bytes, sizeof adjustment.bytes, lines);
  for (const std::string& line : {Pair("Dev. as found", "0.002 %"), Pair("Dev. as left", "0.001 %"),
                                  Pair("Test as found", "Warning"), Pair("Test as left", "Passed")})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;

  PUB_FormatUnion test;
  PUB_RoutineTestResultData_ST& t = test.routineTestResult;
  t.kind = 2;
  t.result = 2;
  t.from = Clock(10, 0);
  t.to = Clock(10, 15);
  PUB_PutRecordPart(t.weighings.parameters, Param(0, false, "0.4", "0.5", 27));
  t.weighings.count = 2;
  PUB_PutRecordPart(t.weighings.entries[0], Point(Sample(200.0), 0, ""));
  PUB_PutRecordPart(t.weighings.entries[1], Point(Sample(100.0), 3, ""));
  lines.clear();
  PUB_PrinterPrintout(33, test.bytes, sizeof test.bytes, lines);
  EXPECT_NE(std::find(lines.begin(), lines.end(), Pair("Weight 1", "200.000 g")), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), Pair("Weight 2", "---")), lines.end());
}

// ---- Routine tests ----

// The three routine tests, one of them failed, and a cancelled sensitivity test.
std::vector<PrintoutFixture::Lines> PrinterAdjustment::RoutineTestPrintouts() {
  auto sensitivity = RoutineTest(6, 2);
  ADP_TestPoint_Result_ST point1 = Point(Sample(200.0003), 0, "0.0003 g");
  point1.param = Param(0, true, "0.1", "0.2", 27);
  point1.zeroValue = 0.0001;
  ADP_TestPoint_Result_ST point2 = Point(Sample(100.0010, 1.5), 1, "0.0010 g");
  point2.param = Param(1, false, "1", "5", 3);
  point2.tareUsed = 1;
  PUB_PutRecordPart(sensitivity->sensitivity.point1, point1);
  PUB_PutRecordPart(sensitivity->sensitivity.point2, point2);
  Copy(sensitivity->standardDeviation, "never printed");

  auto repeatability = RoutineTest(2, 2);
  Copy(repeatability->standardDeviation, "0.0002 g");
  PUB_PutRecordPart(repeatability->weighings.parameters, Param(0, false, "0.4", "0.5", 27));
  repeatability->weighings.count = 3;
  ADP_TestPoint_Result_ST weighings[3] = {Point(Sample(200.0001, 2.0), 0, ""), Point(Sample(200.0004), 0, ""),
                                          Point(Sample(200.0), 3, "")};
  weighings[0].tareUsed = 1;
  weighings[1].zeroValue = 0.0002;
  weighings[1].levelStateOk = 0;
  for (int i = 0; i < 3; ++i) PUB_PutRecordPart(repeatability->weighings.entries[i], weighings[i]);

  auto eccentricity = RoutineTest(1, 1);
  PUB_PutRecordPart(eccentricity->weighings.parameters, Param(0, true, "0.2", "0.3", 3));
  eccentricity->weighings.count = 3;
  ADP_TestPoint_Result_ST positions[3] = {Point(Sample(200.0002), 0, "0.0002 g"),
                                          Point(Sample(200.0031), 2, "0.0031 g"), Point(Sample(200.0), 3, "0.1 g")};
  positions[0].zeroValue = 0.012;
  for (int i = 0; i < 3; ++i) PUB_PutRecordPart(eccentricity->weighings.entries[i], positions[i]);

  auto canceled = RoutineTest(4, 4);
  PUB_PutRecordPart(canceled->sensitivity.point1, point1);

  return {Build(App::FormatRoutineTestResult, *sensitivity), Build(App::FormatRoutineTestResult, *repeatability),
          Build(App::FormatRoutineTestResult, *eccentricity), Build(App::FormatRoutineTestResult, *canceled)};
}

TEST_F(PrinterAdjustment, GoldenRoutineTests) {
  m_standIns.runningType.store(29);
  for (const bool catalogue : {false, true}) {
    UseCatalogue(catalogue);
    ExpectGolden("routine_tests.txt", RoutineTestPrintouts());
  }
}

// The adjustment and routine-test result printouts on records as their procedures write
// them (the correction as value, blank and unit): every value with its unit once. A test
// weight known by its nominal value alone (a catalogue weight of a new balance) prints no
// "Actual" and no "Next Calibr." line, nor does a date switched on without a day; given
// both, both print.
TEST_F(PrinterAdjustment, TheResultPrintoutsWriteEveryValueWithItsUnitOnceAndOnlyValuesTheWeightHas) {
  const auto external = [](const CFG_Test_Weight_ST& weight) {
    auto record = Adjustment(2, 0);
    record->adjusted = 1;
    record->level = 1;
    record->cellTemperature = 22.0;
    Copy(record->correction, "0.0012 %");
    PUB_PutRecordPart(record->testWeights, weight);
    return Build(App::FormatAdjustmentResult, *record);
  };
  const auto routine = [](uint16_t weightIndex) {
    auto record = RoutineTest(4, 2);  // one test point
    ADP_TestPoint_Result_ST point = Point(Sample(50.0003), 0, "0.0003 g");
    point.param = Param(static_cast<uint8_t>(weightIndex), true, "0.1", "0.2", 27);
    PUB_PutRecordPart(record->sensitivity.point1, point);
    return Build(App::FormatRoutineTestResult, *record);
  };
  CFG_Test_Weight_ST full = *SingleWeight("TW200", "A-17", 3, "200.0000", 0);
  Copy(full.actual, "200.0002");
  full.calibrationDateOn = 1;
  full.calibrationDate = {31, 1, 2027};
  const CFG_Test_Weight_ST nominalOnly = *SingleWeight("Weight 2", "", 3, "50", 0);
  CFG_Test_Weight_ST dayZero = nominalOnly;
  dayZero.calibrationDateOn = 1;  // on, but no date given
  PutTestWeight(4, nominalOnly);
  PutTestWeight(5, dayZero);
  const struct Row {
    const char* name;
    std::function<Lines()> build;
    bool actual;
    bool calibration;
  } rows[] = {
      {"internal adjustments", [] { return InternalAdjustmentPrintouts().back(); }, false, false},
      {"external, a weight with every value", [&] { return external(full); }, true, true},
      {"external, the nominal value alone", [&] { return external(nominalOnly); }, false, false},
      {"external, a date switched on without a day", [&] { return external(dayZero); }, false, false},
      {"sensitivity test, a weight with every value", [&] { return RoutineTestPrintouts().front(); }, true, true},
      {"repeatability and eccentricity tests", [] { return RoutineTestPrintouts()[1]; }, true, true},
      {"sensitivity test, the nominal value alone", [&] { return routine(4); }, false, false},
      {"sensitivity test, a date switched on without a day", [&] { return routine(5); }, false, false},
  };
  m_standIns.runningType.store(40);
  const auto starting = [](const Lines& lines, const std::string& label) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(label, 0) == 0; });
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Lines lines = row.build();
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    EXPECT_TRUE(PrintoutUnits::EachValueWithItsUnitOnce(lines)) << text;
    EXPECT_EQ(starting(lines, "Actual ") > 0, row.actual) << text;
    EXPECT_EQ(starting(lines, "Next Calibr.") > 0, row.calibration) << text;
  }
  const Lines given = external(full);
  for (const std::string& line : {Pair("Actual", "200.0002 g"), Pair("Next Calibr.", "2027-01-31")})
    EXPECT_NE(std::find(given.begin(), given.end(), line), given.end()) << line;
}

// Every line a test weight prints is the value of the weight it came from: its name, ID,
// class, nominal and actual value each in its own unit, set number and next calibration,
// on the routine tests' printouts (each test point its own weight) and the external
// adjustment's. Two weights whose every value differs, the actual one from the nominal.
TEST_F(PrinterAdjustment, EachTestWeightLineIsAValueOfTheWeightItCameFrom) {
  const std::vector<PrintedTestWeight> weights = TestWeightsOfEveryValue();
  const PrintedTestWeight& first = weights[0];
  const PrintedTestWeight& second = weights[1];
  PutTestWeight(6, first.weight);
  PutTestWeight(7, second.weight);
  auto sensitivity = RoutineTest(6, 2);
  ADP_TestPoint_Result_ST point1 = Point(Sample(200.0003), 0, "0.0003 g");
  point1.param = Param(6, false, "0.1", "0.2", 27);
  ADP_TestPoint_Result_ST point2 = Point(Sample(100.0010), 0, "0.0010 g");
  point2.param = Param(7, false, "1", "5", 3);
  PUB_PutRecordPart(sensitivity->sensitivity.point1, point1);
  PUB_PutRecordPart(sensitivity->sensitivity.point2, point2);
  auto repeatability = RoutineTest(2, 2);
  PUB_PutRecordPart(repeatability->weighings.parameters, Param(7, false, "0.4", "0.5", 27));
  repeatability->weighings.count = 1;
  PUB_PutRecordPart(repeatability->weighings.entries[0], Point(Sample(100.0001), 0, ""));
  auto eccentricity = RoutineTest(1, 1);
  PUB_PutRecordPart(eccentricity->weighings.parameters, Param(6, true, "0.2", "0.3", 3));
  eccentricity->weighings.count = 1;
  PUB_PutRecordPart(eccentricity->weighings.entries[0], Point(Sample(200.0002), 0, "0.0002 g"));
  auto external = Adjustment(2, 0);
  external->adjusted = 1;
  Copy(external->correction, "0.0012 %");
  PUB_PutRecordPart(external->testWeights, second.weight);
  m_standIns.runningType.store(29);
  EXPECT_TRUE(PrintsTheBlocksOf(Build(App::FormatRoutineTestResult, *sensitivity), {&first, &second}))
      << "sensitivity test of two test points";
  EXPECT_TRUE(PrintsTheBlocksOf(Build(App::FormatRoutineTestResult, *repeatability), {&second}))
      << "repeatability test";
  EXPECT_TRUE(PrintsTheBlocksOf(Build(App::FormatRoutineTestResult, *eccentricity), {&first})) << "eccentricity test";
  EXPECT_TRUE(PrintsTheBlocksOf(Build(App::FormatAdjustmentResult, *external), {&second})) << "external adjustment";
}

// In every language the printouts stay in the printer's line: 432 dots, a character 18 and
// a full-width one 24 (36 on the RX10), or, for East Asian text on the RX10, 144 pixels.
TEST_F(PrinterAdjustment, EveryLanguagesPrintoutsStayInTheLine) {
  m_standIns.runningType.store(29);
  const struct {
    int32_t language;
    const char* code;
  } languages[] = {{0, "en"},  {1, "de"},  {2, "fr"},  {3, "es"},  {4, "it"},  {5, "ru"},  {8, "pl"}, {10, "cs"},
                   {11, "hu"}, {14, "nl"}, {16, "zh"}, {17, "ja"}, {18, "ko"}, {19, "pt"}, {21, "tr"}};
  for (const auto& row : languages) {
    SCOPED_TRACE(row.code);
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(
        (QString::fromUtf8(BUSINESS_QM_DIR) + QStringLiteral("/belsora_%1.qm")).arg(QLatin1String(row.code))));
    ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
    SetLanguage(row.language);
    // Printer type 1, the RX10, prints East Asian text as pixels; 0 the others.
    for (const uint32_t printer : {1U, 0U}) {
      SetPrinter(printer);
      const int32_t wide = printer == 1 ? 36 : 24;
      // East Asian text on the RX10 is laid out by the glyphs' pixel widths, 144 to a line.
      const bool pixels = printer == 1 && (row.language == 16 || row.language == 17 || row.language == 18);
      std::vector<Lines> printouts = InternalAdjustmentPrintouts();
      for (Lines& lines : RoutineTestPrintouts()) printouts.push_back(std::move(lines));
      for (const Lines& lines : printouts) {
        for (const std::string& line : lines) {
          if (pixels) {
            // The padding between label and value is raster spaces of 3 pixels (the longest run
            // of blanks); the glyphs are as wide as the text measure says.
            size_t run = 0, longest = 0;
            for (const char c : line) longest = std::max(longest, run = c == ' ' ? run + 1 : 0);
            const int32_t width = Formatter::GetStringLengthByPixel(line) - static_cast<int32_t>(longest) * 3;
            EXPECT_LE(width, 144) << "printer " << printer << ": \"" << line << "\"";
            continue;
          }
          int32_t dots = 0;
          for (const char16_t c : Utf16(line)) dots += Formatter::isAsianChar(c) ? wide : 18;
          EXPECT_LE(dots, 432) << "printer " << printer << ": \"" << line << "\"";
        }
      }
    }
    QCoreApplication::removeTranslator(&catalogue);
  }
}

TEST_F(PrinterAdjustment, RoutineTestRows) {
  m_standIns.runningType.store(29);
  SetReport({});
  auto record = RoutineTest(0, 2);
  EXPECT_TRUE(Build(App::FormatRoutineTestResult, *record).empty());

  // Type 8: header, summary, details, user line, footer; no test block.
  SetReport({PUB_REPORT_HEADER_TITLE_ON});
  SetUserManagement(true);
  record->kind = 8;
  record->result = 0;
  Copy(record->user, "anna");
  ADP_TestPoint_Result_ST unknown{};
  unknown.param = Param(0, true, "1", "2", 27);
  PUB_PutRecordPart(record->sensitivity.point1, unknown);
  EXPECT_EQ(Build(App::FormatRoutineTestResult, *record),
            (Lines{"SENSITIVITY TEST RESULT", Pair("Test result", ""), Pair("Temperature", "21.5 " + kDegree), "From",
                   Pair("", "2026-05-06 - 10:00:00"), Pair("To", "2026-05-06 - 10:15:00"), Pair("User ID", "anna")}));

  // Level off: the history form of the details still has "Level at Start".
  Formatter::UpdateReportConfigurationData();
  record->level = 0;
  Lines details;
  Formatter::FormatRoutineTestDetails(*record, details, false);
  EXPECT_EQ(details.front(), Pair("Temperature", "21.5 " + kDegree));
  details.clear();
  Formatter::FormatRoutineTestDetails(*record, details, true);
  ASSERT_EQ(details.size(), 6U);  // the level line does not fit and breaks in two
  EXPECT_EQ(details[0], "Level at Start");
  EXPECT_EQ(details[1], Pair("", "Out of level"));

  // Limits: the warning line only when switched on; percent and other units.
  Lines lines;
  Formatter::FormatRoutineTestWarnControlLimit(Param(0, false, "1", "2", 27), lines);
  EXPECT_EQ(lines, Lines{Pair("Control", "+/-2 %")});
  lines.clear();
  Formatter::FormatRoutineTestWarnControlLimit(Param(0, true, "1", "2", 3), lines);
  EXPECT_EQ(lines, (Lines{Pair("Warning", "+/-1 mg"), Pair("Control", "+/-2 mg")}));

  // No measurements, and counts beyond the record's room.
  record->kind = 2;
  record->weighings.count = 0;
  lines.clear();
  Formatter::FormatRepeatabilityResult(*record, lines);
  Formatter::FormatEccentricityResult(*record, lines);
  EXPECT_TRUE(lines.empty());
  record->weighings.count = 255;
  lines.clear();
  Formatter::FormatRepeatabilityResult(*record, lines);
  EXPECT_EQ(lines.size(), 40U);  // 20 measurements: weight and zero
  EXPECT_EQ(lines[38].rfind("Weight 20", 0), 0U);
  lines.clear();
  Formatter::FormatEccentricityResult(*record, lines);
  EXPECT_EQ(lines.back(), Pair("State", "OK"));
  EXPECT_EQ(lines[lines.size() - 3], "POSITION 5 RESULT" + Spaces(7));

  // A test-weight index past the list prints neither the test weight nor the limits.
  Formatter::UpdateReportConfigurationData();
  record->kind = 4;
  record->result = 2;
  ADP_TestPoint_Result_ST past = Point(Sample(200.0), 0, "0 g");
  past.param = Param(10, true, "1", "2", 27);
  PUB_PutRecordPart(record->sensitivity.point1, past);
  lines = Build(App::FormatRoutineTestResult, *record);
  const auto title = std::find(lines.begin(), lines.end(), "SENSITIVITY TEST - 1 TP ");
  ASSERT_NE(title, lines.end());
  EXPECT_EQ(*(title + 1), Pair("Weight", "200.000 g"));

  // A canceled point, with and without the level line.
  ADP_TestPoint_Result_ST point = Point(Sample(1), 3, "x");
  lines.clear();
  Formatter::FormatSensitivityResult(point, lines);
  EXPECT_EQ(lines, (Lines{Pair("Weight", "---"), Pair("Dev.", "---"), Pair("State", "---"), Pair("Zero", "---")}));
  SetReport({PUB_REPORT_LEVEL_STATE_ON});
  Formatter::UpdateReportConfigurationData();
  point.tareUsed = 1;
  lines.clear();
  Formatter::FormatSensitivityResult(point, lines);
  EXPECT_EQ(lines, (Lines{Pair("Weight", "---"), Pair("Dev.", "---"), Pair("State", "---"), Pair("Level State", "---"),
                          Pair("Tare", "---")}));
}

// The "Zero" line of position 1 is built on the position's own record: the same before
// the first weight and after a live weight with another tare has come.
TEST_F(PrinterAdjustment, EccentricityZeroLineIsTheStoredOne) {
  SetReport({});
  Formatter::UpdateReportConfigurationData();
  // Approved with brackets: a preset tare of the live weight would drop them.
  SetApproval(2);
  SetBrackets(true);
  auto record = RoutineTest(1, 2);
  record->weighings.count = 1;
  ADP_TestPoint_Result_ST first = Point(Sample(200.0002, 0), 0, "0.0002 g");
  first.zeroValue = 0.012;
  PUB_PutRecordPart(record->weighings.entries[0], first);
  Lines before;
  Formatter::FormatEccentricityResult(*record, before);
  EXPECT_EQ(before.back(), Pair("Zero", "0.01(2) g"));

  // A live weight that is unstable, in another range, with a preset tare.
  Weight live{};
  live.netWeight = 5.0;
  live.tareWeight = 7.5;
  live.grossWeight = 12.5;
  live.tareMode = 2;
  live.tareRange = 1;
  SYS_WeightMngr_C::Instance()->Init();
  SYS_WeightMngr_C::Instance()->On_AnyWeightUpdate(live);
  ASSERT_EQ(SYS_WeightMngr_C::Instance()->GetLastWeight().tareWeight, 7.5);
  Lines after;
  Formatter::FormatEccentricityResult(*record, after);
  SYS_WeightMngr_C::Instance()->Release();
  SetApproval(0);
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace BusinessTest
