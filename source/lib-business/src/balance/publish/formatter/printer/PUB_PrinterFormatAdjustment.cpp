// The adjustment and routine-test result printouts and their blocks. The blocks have a
// result form and a history form; the history printouts call the same code with the flag.

#include <QString>
#include <cstring>
#include <memory>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatApplication.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {

using Lines = PUB_PrinterFormatter_C::Lines;
using F = PUB_PrinterFormatter_C;

// Two translation contexts are in use. Tr() looks texts up under this one, while the code that
// builds whole printouts passes kAppContext for its own titles, so a text moved between the two
// needs its translation under the other context as well.
constexpr const char* kContext = "PUB_PrinterFormatter_C";
constexpr const char* kAppContext = "PUB_PrinterFormatApplication_C";
// Stands in for a value that could not be obtained, so the line keeps its label. The as-found and
// as-left verdicts use kNotApplicable instead.
constexpr const char* kMissing = "---";
constexpr const char* kNotApplicable = "N/A";
constexpr uint32_t kPercentUnit = 27;
constexpr uint16_t kGeneralSettings = 60027;
constexpr uint16_t kInternalAdjustmentSettings = 61116;
constexpr uint16_t kInternalAdjustmentReport = 61611;
// Bounds both the index check in ReadTestWeight and the walk over memberMask, so the two stay in
// step when the list size changes.
constexpr uint16_t kTestWeightEntries = 10;
constexpr int32_t kPointCanceled = 3;
constexpr uint8_t kEccentricityPositions = 5;

std::string Tr(const char* source) { return F::Translate(kContext, source); }

// N is deduced from the array, so the field's full size always goes along with it. A plain pointer
// does not compile here, which keeps a wrong length from slipping in.
template <size_t N>
std::string Text(const char (&field)[N]) {
  return F::FieldText(field, N);
}

void Line(Lines& lines, const std::string& label, const std::string& value) {
  F::FormatAlignedText(lines, label, value, 0, 0);
}

// Returns an empty string when the unit has no platform counterpart or the platform has no text
// for it. The null test must come before the std::string is built, because constructing one from a
// null pointer is undefined.
std::string UnitText(uint32_t unit) {
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return std::string();
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(platform);
  return text != nullptr ? std::string(text) : std::string();
}

// The leading blank is part of the suffix, so callers append it directly to the number. With unit
// 27 a limit text of 0.10 becomes "+/-0.10 %"; other units go through UnitText.
std::string LimitSuffix(uint32_t unit) { return unit == kPercentUnit ? std::string(" %") : " " + UnitText(unit); }

// Fixed notation with one decimal: 21 prints as 21.0 and 23.46 as 23.5, followed by the degree
// token. QString::number uses a decimal point whatever the locale.
std::string Temperature(double celsius) {
  return QString::number(celsius, 'f', 1).toStdString() + " " + F::GetDegreeToken();
}

std::string LevelText(uint8_t levelOk) { return levelOk != 0 ? Tr("OK") : Tr("Out of level"); }

// The switch comes from the report configuration, not from the record, so a result is printed by
// the setting in force at print time. The history form of the detail blocks does not ask it.
bool LevelStateOn() { return F::ReportFlag(PUB_REPORT_LEVEL_STATE_ON); }

// Lines 2 to 7 of a single weight (1 is its name).
void SingleWeightDetails(const CFG_Test_Weight_ST& weight, Lines& lines) {
  // An empty first character means the field was not filled in, and the line is left out instead
  // of printing a bare label. The set number below follows the same rule.
  if (weight.weightId[0] != 0) Line(lines, Tr("ID"), Text(weight.weightId));
  Line(lines, Tr("Weight class"), F::AdapterTestWeightWeightClass(weight.weightClass));
  Line(lines, Tr("Nominal"), Text(weight.nominal) + " " + UnitText(weight.nominalUnit));
  // A weight known by its nominal value alone has neither: no unit alone, no day 0.
  if (CFG_TestWeightHasActual(weight))
    Line(lines, Tr("Actual"), Text(weight.actual) + " " + UnitText(weight.actualUnit));
  if (weight.setNumber[0] != 0) Line(lines, Tr("Set no."), Text(weight.setNumber));
  if (CFG_TestWeightHasNextCalibration(weight)) {
    std::string date;
    PUB_DateTimeFormat_C::FormatDateToString(date, weight.calibrationDate);
    Line(lines, Tr("Next Calibr."), date);
  }
}

// The test-weight block; member(i, entry) delivers entry i of the list or false.
template <typename Member>
void TestWeightBlock(const CFG_Test_Weight_ST& weight, Lines& lines, Member member) {
  // An unused weight prints nothing at all. The other two cases are a single weight, with its name
  // and details, and a combination, with its totals followed by the details of its members.
  if (weight.isUsed == 0) return;
  if (weight.isSingle != 0) {
    Line(lines, Tr("Test weight"), Text(weight.weightName));
    SingleWeightDetails(weight, lines);
    return;
  }
  // The totals come from the combination's own fields and are not added up from the members, so
  // they print even when a member cannot be delivered.
  Line(lines, Tr("Type"), Tr("Combined weight"));
  Line(lines, Tr("Weight class"), F::AdapterTestWeightWeightClass(weight.combinedWeightClass));
  Line(lines, Tr("Nominal"), Text(weight.combinedNominal) + " " + UnitText(weight.combinedNominalUnit));
  if (CFG_TestWeightHasCombinedActual(weight)) Line(lines, Tr("Actual"), Text(weight.combinedActual) + " g");
  // The list has ten entries, so bits 0 to 9 name members; higher bits name none.
  for (uint16_t i = 0; i < kTestWeightEntries; ++i) {
    // A mask of 0x05 has bits 0 and 2 set, so entries 0 and 2 are printed, in list order.
    if ((weight.memberMask & (1U << i)) == 0) continue;
    // A new zero-initialized entry for each member, so nothing from the previous member can show
    // up in the next. If member() returns false, that weight is skipped and the loop goes on.
    auto entry = std::make_unique<CFG_Test_Weight_ST>();
    if (member(i, *entry)) SingleWeightDetails(*entry, lines);
  }
}

// A weight line in the test's nominal unit.
void WeightLine(Lines& lines, const std::string& label, const Utilities::WP_WEIGHT_tWeight& weight, uint32_t unit,
                Utilities::WP_WEIGHT_tValSelection value) {
  // The last argument selects which value of the weight is printed: callers pass 1 for the
  // measured weight and 0 for the tare.
  F::FormatWeightWithUnit(lines, weight, label, unit, 0, true, 0, value);
}

// "Zero" is the point's own record with the zero reading in place of its tare.
void ZeroLine(Lines& lines, const ADP_TestPoint_Result_ST& point, uint32_t unit) {
  // Works on a copy, so the record keeps its real tare. With the zero reading in the tare field,
  // selection 0 prints it through the same path as a tare line.
  Utilities::WP_WEIGHT_tWeight zero = point.weight;
  zero.tareWeight = point.zeroValue;
  WeightLine(lines, Tr("Zero"), zero, unit, 0);
}

void TareOrZeroLine(Lines& lines, const ADP_TestPoint_Result_ST& point, uint32_t unit) {
  if (point.tareUsed != 0)
    WeightLine(lines, Tr("Tare"), point.weight, unit, 0);
  else
    ZeroLine(lines, point, unit);
}

// Weight block first, then limits. If the weight entry cannot be read, neither is printed; if it
// is read but marked unused, the weight block stays empty and the limits still appear.
void TestWeightAndLimits(const CFG_TestPoint_Param_ST& param, Lines& lines) {
  auto weight = std::make_unique<CFG_Test_Weight_ST>();
  if (!F::ReadTestWeight(param.testWeightIndex, *weight)) return;
  F::FormatTestWeights(*weight, lines);
  F::FormatRoutineTestWarnControlLimit(param, lines);
}

// Caps the stored count at the number of entries the caller can show: a count of 12 with room for
// 5 gives 5, and a count of 3 stays 3. An empty test gives 0 and the result loops print nothing.
uint8_t BoundedCount(const PUB_RoutineTestResultData_ST& record, uint8_t room) {
  return record.weighings.count < room ? record.weighings.count : room;
}

}  // namespace

bool PUB_PrinterFormatter_C::UserManagementActive() {
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  // The byte is looked at only after a successful read; a failed one counts as user management
  // being off.
  return UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kGeneralSettings, *value, len) && value->bytes[13] != 0;
}

// On failure it returns false and leaves the caller's weight untouched, so callers must test the
// result before using it.
bool PUB_PrinterFormatter_C::ReadTestWeight(uint8_t index, CFG_Test_Weight_ST& weight) {
  // The store does not compare the index with the list, so the printout does.
  if (index >= kTestWeightEntries) return false;
  auto entries = std::make_unique<BALArrayTypes>();
  uint32_t len = 0;
  // One entry is requested starting at the index, and the call has to report exactly one
  // delivered; any other count is treated as a failed read.
  if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(UTL_DataOwner_C::kTestWeights, entries.get(), len, index, 1) !=
      1)
    return false;
  // The copy below takes sizeof weight bytes out of the buffer, so the buffer type must never be
  // the smaller of the two. This stops the build if the weight structure outgrows it.
  static_assert(sizeof(BALArrayTypes) >= sizeof(CFG_Test_Weight_ST));
  std::memcpy(static_cast<void*>(&weight), entries.get(), sizeof weight);
  return true;
}

// ---- Adjustment ----

void PUB_PrinterFormatter_C::FormatAdjustmentSummary(const PUB_AdjustmentResultData_ST& record, Lines& lines) {
  // Kind 1 is internal and 2 external; every other value prints as service. The chosen text is the
  // untranslated source, and Tr() translates it on the next line.
  const char* type = record.kind == 1 ? "Internal" : record.kind == 2 ? "External" : "Service";
  Line(lines, Tr("Type"), Tr(type));
  Line(lines, Tr("Status"), AdapteAdjustmentStatus(record.state));
  Line(lines, Tr("Balance adjusted"), record.adjusted != 0 ? Tr("Yes") : Tr("No"));
}

// The history flag changes two things: the level line is printed whatever the report setting says,
// and the user line stays with "---" when user management is off instead of being dropped.
void PUB_PrinterFormatter_C::FormatAdjustmentDetails(const PUB_AdjustmentResultData_ST& record, Lines& lines,
                                                     bool history) {
  // States 1, 2 and 4 are the canceled ones and add a reason line; the others print none.
  // AdapteAdjustmentResult below groups the same three states under "Canceled".
  switch (record.state) {
    case 1:
      Line(lines, Tr("Reason for cancelation"), Tr("Canceled"));
      break;
    case 2:
      Line(lines, Tr("Reason for cancelation"), Tr("Canceled (not empty)"));
      break;
    case 4:
      Line(lines, Tr("Reason for cancelation"), Tr("Canceled (unstable)"));
      break;
    default:
      break;
  }
  if (record.kind == 1) {
    // Only an internal adjustment has a trigger line. Triggers 4 to 7 have their own text, and any
    // other value reads "Manual".
    const char* trigger = "Manual";
    switch (record.trigger) {
      case 4:
        trigger = "Temp.";
        break;
      case 5:
        trigger = "Time";
        break;
      case 6:
        trigger = "Startup";
        break;
      case 7:
        trigger = "Leveling";
        break;
      default:
        break;
    }
    Line(lines, Tr("Trigger"), Tr(trigger));
  }
  Line(lines, Tr("Cell temp."), Temperature(record.cellTemperature));
  if (history || LevelStateOn()) Line(lines, Tr("Level State"), LevelText(record.level));
  Line(lines, Tr("At"), AdapterDetailClock(record.time, " - "));
  if (UserManagementActive())
    Line(lines, Tr("User ID"), Text(record.user));
  else if (history)
    Line(lines, Tr("User ID"), kMissing);
}

void PUB_PrinterFormatter_C::FormatAdjustmentWarnControlLimit(const PUB_AdjustmentResultData_ST& record, Lines& lines) {
  // FormatTriggerAdjustmentResult calls this block without looking at the kind, so the check has
  // to be made here. The as-found and as-left block repeats it for the same reason.
  if (record.kind != 1) return;
  if (record.warningLimitPresent != 0) Line(lines, Tr("Warning"), "+/-" + Text(record.warningLimit) + " %");
  if (record.controlLimitPresent != 0) Line(lines, Tr("Control"), "+/-" + Text(record.controlLimit) + " %");
}

void PUB_PrinterFormatter_C::FormatAdjustmentCorrection(const PUB_AdjustmentResultData_ST& record, Lines& lines) {
  // Printed for all kinds of adjustment. An empty text becomes "---", so the line itself never
  // disappears.
  Line(lines, Tr("Correction"), record.correction[0] != 0 ? Text(record.correction) : std::string(kMissing));
}

void PUB_PrinterFormatter_C::FormatAdjustmentAsFoundLeft(const PUB_AdjustmentResultData_ST& record, Lines& lines) {
  if (record.kind != 1) return;
  // Two flags work together: On decides whether the line exists, Present whether it has a value.
  // Switched on without a value, the deviation prints "---" and the verdict further down "N/A";
  // switched off, both lines are left out.
  if (record.asFoundOn != 0)
    Line(lines, Tr("Dev. as found"), record.asFoundPresent != 0 ? Text(record.asFound) : std::string(kMissing));
  if (record.asLeftOn != 0)
    Line(lines, Tr("Dev. as left"), record.asLeftPresent != 0 ? Text(record.asLeft) : std::string(kMissing));
  // The verdicts follow in a second pass, so the order is both deviations first, then both tests.
  if (record.asFoundOn != 0)
    Line(lines, Tr("Test as found"),
         record.asFoundPresent != 0 ? AdapteAsFoundLeftResult(record.asFoundResult) : std::string(kNotApplicable));
  if (record.asLeftOn != 0)
    Line(lines, Tr("Test as left"),
         record.asLeftPresent != 0 ? AdapteAsFoundLeftResult(record.asLeftResult) : std::string(kNotApplicable));
}

void PUB_PrinterFormatter_C::FormatTestWeights(CFG_Test_Weight_ST weight, Lines& lines) {
  // Members are read from the store at print time, so a combination shows the weights as they are
  // defined now. The history form takes them from the list it is given.
  TestWeightBlock(weight, lines,
                  [](uint16_t i, CFG_Test_Weight_ST& entry) { return ReadTestWeight(static_cast<uint8_t>(i), entry); });
}

void PUB_PrinterFormatter_C::FormatHistoryTestWeights(CFG_Test_Weight_ST weight, const CFG_Test_Weight_ST* list,
                                                      Lines& lines) {
  // The list is indexed by mask bit, so a non-null list must reach the highest member set, up to
  // entry 9. With a null list the combination prints its totals without member details.
  TestWeightBlock(weight, lines, [list](uint16_t i, CFG_Test_Weight_ST& entry) {
    if (list == nullptr) return false;
    entry = list[i];
    return true;
  });
}

// ---- Routine test ----

void PUB_PrinterFormatter_C::FormatRoutineTestSummary(const PUB_RoutineTestResultData_ST& record, Lines& lines) {
  std::string result;
  // Results 2 and 3 both print as passed. A value outside 1 to 4 leaves the text empty, and the
  // line is still printed with its label.
  switch (record.result) {
    case 1:
      result = Tr("Failed");
      break;
    case 2:
    case 3:
      result = Tr("Passed");
      break;
    case 4:
      result = Tr("Canceled");
      break;
    default:
      break;
  }
  Line(lines, Tr("Test result"), result);
  // Kinds 2 and 3 are the ones printed as repeatability tests. Results 1 to 3 have a deviation to
  // show; a canceled test, result 4, does not get the line.
  if ((record.kind == 2 || record.kind == 3) && record.result >= 1 && record.result <= 3)
    Line(lines, Tr("Std. Dev."), Text(record.standardDeviation));
}

void PUB_PrinterFormatter_C::FormatRoutineTestDetails(const PUB_RoutineTestResultData_ST& record, Lines& lines,
                                                      bool history) {
  // A history printout has the level line regardless of the current setting; a direct one follows
  // it.
  if (history || LevelStateOn()) Line(lines, Tr("Level at Start"), LevelText(record.level));
  Line(lines, Tr("Temperature"), Temperature(record.temperature));
  Line(lines, Tr("From"), AdapterDetailClock(record.from, " - "));
  Line(lines, Tr("To"), AdapterDetailClock(record.to, " - "));
}

void PUB_PrinterFormatter_C::FormatRoutineTestWarnControlLimit(CFG_TestPoint_Param_ST param, Lines& lines) {
  const std::string suffix = LimitSuffix(param.limitUnit);
  // The warning limit is optional, the control limit is printed every time. Both share the one
  // unit of the test point.
  if (param.warningLimitOn != 0) Line(lines, Tr("Warning"), "+/-" + Text(param.warningLimit) + suffix);
  Line(lines, Tr("Control"), "+/-" + Text(param.controlLimit) + suffix);
}

void PUB_PrinterFormatter_C::FormatSensitivityResult(const ADP_TestPoint_Result_ST& point, Lines& lines) {
  const uint32_t unit = point.param.nominalUnit;
  // A canceled point keeps the labels and order of a measured one, with "---" for each value. The
  // last label still follows tareUsed, so the reader sees whether a tare or a zero was due.
  if (point.pointState == kPointCanceled) {
    Line(lines, Tr("Weight"), kMissing);
    Line(lines, Tr("Dev."), kMissing);
    Line(lines, Tr("State"), kMissing);
    if (LevelStateOn()) Line(lines, Tr("Level State"), kMissing);
    Line(lines, point.tareUsed != 0 ? Tr("Tare") : Tr("Zero"), kMissing);
    return;
  }
  WeightLine(lines, Tr("Weight"), point.weight, unit, 1);
  Line(lines, Tr("Dev."), Text(point.deviation));
  Line(lines, Tr("State"), AdapterRoutineTestResult(point.pointState));
  if (LevelStateOn()) Line(lines, Tr("Level State"), LevelText(point.levelStateOk));
  TareOrZeroLine(lines, point, unit);
}

void PUB_PrinterFormatter_C::FormatRepeatabilityResult(const PUB_RoutineTestResultData_ST& record, Lines& lines) {
  // One unit from the test's parameters serves all weighings, so the column stays comparable from
  // line to line.
  const uint32_t unit = PUB_TestParameters(record).nominalUnit;
  const uint8_t count = BoundedCount(record, kPubTestEntries);
  // n is the number printed, n - 1 the index: "Weight 1" is entry 0.
  for (uint8_t n = 1; n <= count; ++n) {
    const ADP_TestPoint_Result_ST m = PUB_TestEntry(record, static_cast<uint8_t>(n - 1));
    const std::string label = Tr("Weight") + " " + std::to_string(n);
    // Cancelation is judged for each weighing separately; the loop goes on, so the remaining
    // weighings still print their own lines.
    if (m.pointState == kPointCanceled) {
      Line(lines, label, kMissing);
      if (LevelStateOn()) Line(lines, Tr("Level State"), kMissing);
      Line(lines, m.tareUsed != 0 ? Tr("Tare") : Tr("Zero"), kMissing);
      continue;
    }
    WeightLine(lines, label, m.weight, unit, 1);
    if (LevelStateOn()) Line(lines, Tr("Level State"), LevelText(m.levelStateOk));
    TareOrZeroLine(lines, m, unit);
  }
}

void PUB_PrinterFormatter_C::FormatEccentricityResult(const PUB_RoutineTestResultData_ST& record, Lines& lines) {
  const uint32_t unit = PUB_TestParameters(record).nominalUnit;
  const uint8_t count = BoundedCount(record, kEccentricityPositions);
  // Position 1 is the reference and prints its weight, its deviation and the zero. The later
  // positions print their deviation under "Ctr. dev." and have no weight line.
  for (uint8_t n = 1; n <= count; ++n) {
    const ADP_TestPoint_Result_ST m = PUB_TestEntry(record, static_cast<uint8_t>(n - 1));
    const bool canceled = m.pointState == kPointCanceled;
    // An empty value turns the line into a heading, for example "POSITION 2 RESULT".
    Line(lines, Tr("POSITION") + " " + std::to_string(n) + " " + Tr("RESULT"), "");
    if (n == 1) {
      if (canceled)
        Line(lines, Tr("Weight"), kMissing);
      else
        WeightLine(lines, Tr("Weight"), m.weight, unit, 1);
      Line(lines, Tr("Dev."), canceled ? std::string(kMissing) : Text(m.deviation));
    } else {
      Line(lines, Tr("Ctr. dev."), canceled ? std::string(kMissing) : Text(m.deviation));
    }
    Line(lines, Tr("State"), canceled ? std::string(kMissing) : AdapterRoutineTestResult(m.pointState));
    if (LevelStateOn()) Line(lines, Tr("Level State"), canceled ? std::string(kMissing) : LevelText(m.levelStateOk));
    // The zero belongs to the first position only; the others are finished here.
    if (n != 1) continue;
    // Built on the position's own record, not on the live weight: the same line before
    // the first weight and in a history printed later.
    if (canceled)
      Line(lines, Tr("Zero"), kMissing);
    else
      ZeroLine(lines, m, unit);
  }
}

// ---- Whole printouts ----

void PUB_PrinterFormatApplication_C::FormatAdjustmentResult(const PUB_AdjustmentResultData_ST& record, Lines& lines) {
  // Refresh the configuration before any block runs, because the blocks ask for report flags such
  // as the level state while they format.
  F::UpdateReportConfigurationData();
  F::FormatHeader(lines, record.kind == 1 ? 41 : 40);
  F::FormatAdjustmentSummary(record, lines);
  F::FormatAdjustmentDetails(record, lines, false);
  // Internal adjustments show limits, correction and the as-found and as-left results. The others
  // were made with test weights, so those are listed ahead of the correction.
  if (record.kind == 1) {
    F::FormatAdjustmentWarnControlLimit(record, lines);
    F::FormatAdjustmentCorrection(record, lines);
    F::FormatAdjustmentAsFoundLeft(record, lines);
  } else {
    F::FormatTestWeights(PUB_RecordPart<CFG_Test_Weight_ST>(record.testWeights), lines);
    F::FormatAdjustmentCorrection(record, lines);
  }
  F::FormatFooter(lines);
}

void PUB_PrinterFormatApplication_C::FormatTriggerAdjustmentResult(const PUB_AdjustmentResultData_ST& record,
                                                                   Lines& lines) {
  // This printout fills the shared formatter state itself instead of calling
  // UpdateReportConfigurationData. The state outlives the call, so the next printout has to load
  // its own settings before it formats.
  PUB_PrinterFormatState_ST& state = F::State();
  UTL_DataOwner_C* owner = UTL_DataOwner_C::Instance();
  uint32_t len = 0;
  (void)owner->GetUserData(kInternalAdjustmentSettings, state.m_appSettingData, len);
  // This points into the state's own buffer and makes no copy, so it remains usable after this
  // function returns and changes whenever that buffer is reloaded.
  state.m_generalSetting = state.m_appSettingData.bytes;
  // An item the store cannot read prints on its default, never on the last printout's.
  auto report = std::make_unique<BALTypes>();
  if (!owner->GetUserDataOrDefault(kInternalAdjustmentReport, *report, len))
    (void)SYS_MemStorageMngr_C::GetDefaultNVUserData(kInternalAdjustmentReport, report.get());
  // The whole report buffer is overwritten before the first block is formatted.
  std::memcpy(state.m_reportData.bytes, report->bytes, sizeof state.m_reportData.bytes);
  F::FormatHeader(lines, 33);
  F::FormatAdjustmentSummary(record, lines);
  F::FormatAdjustmentDetails(record, lines, false);
  F::FormatAdjustmentWarnControlLimit(record, lines);
  F::FormatAdjustmentCorrection(record, lines);
  F::FormatAdjustmentAsFoundLeft(record, lines);
  F::FormatFooter(lines);
}

void PUB_PrinterFormatApplication_C::FormatRoutineTestResult(const PUB_RoutineTestResultData_ST& record, Lines& lines) {
  // A record of kind 0 yields no lines at all, not even header and footer.
  if (record.kind == 0) return;
  F::UpdateReportConfigurationData();
  const uint32_t type = record.kind == 1 ? 31 : (record.kind == 2 || record.kind == 3) ? 30 : 29;
  F::FormatHeader(lines, type);
  F::FormatRoutineTestSummary(record, lines);
  // A canceled test consists of header, summary and footer. Details, user and measured points are
  // skipped.
  if (record.result != 4) {
    F::FormatRoutineTestDetails(record, lines, false);
    // The user line is added here and not in FormatRoutineTestDetails, so another caller of that
    // block has to add it itself.
    if (F::UserManagementActive())
      F::FormatAlignedText(lines, F::Translate(kAppContext, "User ID"), Text(record.user), 0, 0);
    const ADP_TestPoint_Result_ST first = PUB_SensitivityPoint(record, false);
    const ADP_TestPoint_Result_ST second = PUB_SensitivityPoint(record, true);
    // Titles are translated in the application context and passed with an empty value, so they
    // stand as headings.
    const auto title = [&lines](const char* text) {
      F::FormatAlignedText(lines, F::Translate(kAppContext, text), "", 0, 0);
    };
    // Kinds 4 and 5 print one sensitivity point, 6 and 7 print two, each with its own weight and
    // limits ahead of its result. Kinds 1 to 3 have one parameter set for the whole test, so
    // weight and limits come once.
    switch (record.kind) {
      case 4:
      case 5:
        title("SENSITIVITY TEST - 1 TP");
        TestWeightAndLimits(first.param, lines);
        F::FormatSensitivityResult(first, lines);
        break;
      case 6:
      case 7:
        title("SENSITIVITY TEST - 1 TP");
        TestWeightAndLimits(first.param, lines);
        F::FormatSensitivityResult(first, lines);
        title("SENSITIVITY TEST - 2 TP");
        TestWeightAndLimits(second.param, lines);
        F::FormatSensitivityResult(second, lines);
        break;
      case 2:
      case 3:
        TestWeightAndLimits(PUB_TestParameters(record), lines);
        F::FormatRepeatabilityResult(record, lines);
        break;
      case 1:
        TestWeightAndLimits(PUB_TestParameters(record), lines);
        F::FormatEccentricityResult(record, lines);
        break;
      // Any other kind ends after the details and goes straight to the footer.
      default:
        break;
    }
  }
  F::FormatFooter(lines);
}

std::string PUB_PrinterFormatApplication_C::AdapteAdjustmentResult(int32_t state) {
  // States 0, 3 and 5 have their own text; all others, unknown values included, read "Canceled".
  const char* text = state == 0 ? "Passed" : state == 3 ? "Limit violation" : state == 5 ? "Failed" : "Canceled";
  return F::Translate(kAppContext, text);
}

}  // namespace BalanceBusiness
