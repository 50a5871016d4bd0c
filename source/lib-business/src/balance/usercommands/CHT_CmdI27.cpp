#include "balance/usercommands/CHT_CmdI27.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/usercommands/CHT_I27ValueTexts.h"
#include "balance/utils/UTL_ActivityLogBlocks.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_ResolutionText.h"
#include "command/CMD_CommandEntry.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;
namespace Texts = CHT_I27ValueTexts;

constexpr const char* kSrc = "source/lib-business/src/balance/usercommands/CHT_CmdI27";
constexpr const char* kDatePattern = "%D %B %Y";
constexpr const char* kTimePattern = "%H %M";

// Rights of a group record in the order of the report.
constexpr const char* kRights[22] = {"Run applications",
                                     "Run adjustments",
                                     "Run tests",
                                     "Configure applications",
                                     "Show history",
                                     "Cancel results",
                                     "Quality management",
                                     "User management",
                                     "General",
                                     "Back weighing",
                                     "Check weighing",
                                     "Counting",
                                     "Density",
                                     "Differential weighing",
                                     "Dynamic weighing",
                                     "Factor weighing",
                                     "Formulation",
                                     "Interval weighing",
                                     "Percent weighing",
                                     "Pipette check",
                                     "Totaling",
                                     "Weighing"};

// A text field of a block up to its first NUL, never past the field.
template <size_t N>
std::string Field(const char (&text)[N]) {
  return std::string(text, strnlen(text, N));
}

std::string OrDashes(std::string text) { return text.empty() ? std::string("---") : text; }

const char* ActiveText(bool on) { return on ? "Active" : "Inactive"; }

const char* LanguageName(uint32_t language) {
  switch (language) {
    case 0:
      return "English";
    case 1:
      return "Deutsch";
    case 2:
      return "Fran\xC3\xA7"
             "ais";
    case 3:
      return "Espa\xC3\xB1ol";
    case 4:
      return "Italiano";
    case 5:
      return "P\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB9";
    case 8:
      return "Polski";
    case 10:
      return "\xC4\x8C"
             "esky";
    case 11:
      return "Magyar";
    case 14:
      return "Nederlands";
    case 16:
      return "\xE4\xB8\xAD\xE6\x96\x87";
    case 17:
      return "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";
    case 18:
      return "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4";
    case 19:
      return "Portugu\xC3\xAAs";
    case 21:
      return "T\xC3\xBCrk\xC3\xA7"
             "e";
    default:
      return "";
  }
}

std::string DateText(const Utilities::SYS_Date_ST& date) {
  std::string text;
  PUB_DateTimeFormat_C::FormatDateString(text, &date, kDatePattern);
  return text;
}

std::string TimeText(const Utilities::SYS_Time_ST& time) {
  std::string text;
  PUB_DateTimeFormat_C::FormatTimeString(text, &time, kTimePattern);
  return text;
}

// A unit's text; the log carries at most 32 units.
std::string UnitText(uint32_t unit, const char* function) {
  if (unit > 31) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "unit is invalid, fun: %s, unit: %d",
                                 function, static_cast<int>(unit));
    return std::string();
  }
  return PlatformCore::WP_WeighingUnit_I::GetUnitText(static_cast<Utilities::WP_UNIT_tUnit>(unit));
}

std::string WeightText(const std::string& value, uint32_t unit, const char* function) {
  return value + ' ' + UnitText(unit, function);
}

std::string OptionalDate(bool set, const Utilities::SYS_Date_ST& date) { return set ? DateText(date) : "---"; }

// Dates of the stored settings are unset while their year is 0.
std::string DateOrDashes(Utilities::SYS_Date_ST date) { return date.year != 0 ? DateText(date) : "---"; }

bool SameDate(Utilities::SYS_Date_ST a, Utilities::SYS_Date_ST b) {
  return a.day == b.day && a.month == b.month && a.year == b.year;
}

// A time of day as the report shows it: hours and minutes only.
bool SameTimeOfDay(Utilities::SYS_Time_ST a, Utilities::SYS_Time_ST b) {
  return a.hour == b.hour && a.minute == b.minute;
}

template <size_t N>
bool SameText(const char (&a)[N], const char (&b)[N]) {
  return Field(a) == Field(b);
}

constexpr uint32_t kPercentUnit = 27;

// A limit text; an empty limit is not set.
template <size_t N>
std::string LimitText(const char (&value)[N], uint32_t unit, const char* function) {
  const std::string text = Field(value);
  return text.empty() ? std::string("---") : Texts::Limit(text, unit == kPercentUnit, unit, function);
}

std::string Readability(uint16_t digits) {
  char resolution[32] = {};
  (void)BalanceInterface::IMP_BuildResolutionString(digits, 0, resolution, sizeof resolution);
  char text[64];
  std::snprintf(text, sizeof text, "%dd - %s g", static_cast<int>(digits), resolution);
  return text;
}

std::string StoredWeightName(unsigned n) {
  auto entry = std::make_unique<BALArrayTypes>();
  uint32_t length = 0;
  if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(UTL_DataOwner_C::kTestWeights, entry.get(), length,
                                                       static_cast<uint16_t>(n), 1) != 1)
    return std::string();
  CFG_Test_Weight_ST weight{};
  std::memcpy(&weight, entry->bytes, sizeof weight);
  return Field(weight.isSingle != 0 ? weight.weightName : weight.combinedName);
}

// The row under construction of one entry.
class Builder {
 public:
  Builder(const CFG_Activitylog_ST& entry, std::vector<I27_CMD_Parameters>& rows,
          const CHT_CmdI27_C::WeightName& weightName)
      : m_entry(entry), m_rows(rows), m_weightName(weightName) {
    m_date = DateText(entry.clock.date);
    m_time = TimeText(entry.clock.time);
    m_user = OrDashes(Field(entry.userName));
  }

  void Build() {
    switch (m_entry.type) {
      case 0:
        WeighingProfile();
        break;
      case 1:
        TestWeight();
        break;
      case 4:
        DateAndTime();
        break;
      case 9:
        Password();
        break;
      case 12:
        UserManagement();
        break;
      case 13:
        UserSettings();
        break;
      case 14:
        RoleSettings();
        break;
      case 16:
        InternalAdjustment();
        break;
      case 17:
        ExternalAdjustment();
        break;
      case 18:
        Sensitivity();
        break;
      case 19:
        Repeatability();
        break;
      case 20:
        Eccentricity();
        break;
      case 21:
        BalanceBlocked();
        break;
      case 24:
        Subject("Status of balance");
        Add("Balance power-on", "---", "---");
        break;
      default:
        break;  // no rows
    }
  }

 private:
  void Subject(const std::string& text) { m_subject = '"' + text + '"'; }
  void Add(std::string parameter, std::string oldValue, std::string newValue) {
    m_rows.push_back(
        {m_date, m_time, m_user, m_subject, std::move(parameter), std::move(oldValue), std::move(newValue)});
  }
  void Compare(const char* parameter, const std::string& oldValue, const std::string& newValue) {
    if (oldValue != newValue) Add(parameter, oldValue, newValue);
  }
  std::string Number() const { return std::to_string(static_cast<unsigned>(m_entry.key) + 1u); }
  void Flag(const std::string& parameter, uint8_t before, uint8_t after) {
    if ((before != 0) != (after != 0)) Add(parameter, ActiveText(before != 0), ActiveText(after != 0));
  }
  template <size_t N>
  void Text(const char* parameter, const char (&before)[N], const char (&after)[N]) {
    if (!SameText(before, after)) Add(parameter, OrDashes(Field(before)), OrDashes(Field(after)));
  }

  void TestWeight() {
    const auto before = UTL_ActivityBlock<CFG_Test_Weight_ST>(m_entry.oldValue);
    const auto after = UTL_ActivityBlock<CFG_Test_Weight_ST>(m_entry.newValue);
    Subject("Test weight " + Number());
    const auto nameOf = [](const CFG_Test_Weight_ST& w) {
      return Field(w.isSingle != 0 ? w.weightName : w.combinedName);
    };
    switch (m_entry.action) {
      case 2:
        Add("Number of test weight", nameOf(after) + " off", nameOf(after) + " on");
        return;
      case 4:
        Add("Number of test weight", nameOf(before) + " on", nameOf(before) + " off");
        return;
      case 3:
        break;
      default:
        return;
    }
    Compare("Test weight name", nameOf(before), nameOf(after));
    if (after.isSingle != 0) {
      Compare("Test weight ID", OrDashes(Field(before.weightId)), OrDashes(Field(after.weightId)));
      Compare("Weight set ID", OrDashes(Field(before.setNumber)), OrDashes(Field(after.setNumber)));
      Compare("Nominal weight", WeightText(Field(before.nominal), before.nominalUnit, __func__),
              WeightText(Field(after.nominal), after.nominalUnit, __func__));
      Compare("Actual weight", WeightText(Field(before.actual), before.actualUnit, __func__),
              WeightText(Field(after.actual), after.actualUnit, __func__));
      Compare("Weight class", WeightClass(static_cast<uint32_t>(before.weightClass)),
              WeightClass(static_cast<uint32_t>(after.weightClass)));
      Compare("Next calibration date state", ActiveText(before.calibrationDateOn != 0),
              ActiveText(after.calibrationDateOn != 0));
      Compare("Next calibration date", OptionalDate(before.calibrationDateOn != 0, before.calibrationDate),
              OptionalDate(after.calibrationDateOn != 0, after.calibrationDate));
      return;
    }
    Compare("Nominal weight", WeightText(Field(before.combinedNominal), before.combinedNominalUnit, __func__),
            WeightText(Field(after.combinedNominal), after.combinedNominalUnit, __func__));
    Compare("Minimum weight class", WeightClass(static_cast<uint32_t>(before.combinedWeightClass)),
            WeightClass(static_cast<uint32_t>(after.combinedWeightClass)));
    if (before.memberMask != after.memberMask)
      Add("Test weights", Members(before.memberMask), Members(after.memberMask));
  }
  static std::string WeightClass(uint32_t weightClass) {
    return weightClass > 17 ? std::string()
                            : PUB_PrinterFormatter_C::AdapterTestWeightWeightClass(static_cast<int32_t>(weightClass));
  }
  std::string Members(uint16_t mask) const {
    std::string text;
    for (unsigned i = 0; i < UTL_DataOwner_C::kTestWeightSlots; ++i) {
      if ((mask & (1u << i)) == 0) continue;
      if (!text.empty()) text += ", ";
      text += m_weightName ? m_weightName(i) : StoredWeightName(i);
    }
    return text;
  }

  void DateAndTime() {
    const auto before = UTL_ActivityBlock<CFG_ActivityClockBlock_ST>(m_entry.oldValue);
    const auto after = UTL_ActivityBlock<CFG_ActivityClockBlock_ST>(m_entry.newValue);
    Subject("Date and time");
    Add("Date/time", TimeText(before.clock.time) + ' ' + DateText(before.clock.date),
        TimeText(after.clock.time) + ' ' + DateText(after.clock.date));
  }

  void Password() {
    const auto before = UTL_ActivityBlock<CFG_ActivityUserBlock_ST>(m_entry.oldValue);
    const auto after = UTL_ActivityBlock<CFG_ActivityUserBlock_ST>(m_entry.newValue);
    Subject("User " + Number());
    Add("Passw. Change Date", before.passwordChange != 0 ? "on" : "off", after.passwordChange != 0 ? "on" : "off");
  }

  void UserManagement() {
    const auto before = UTL_ActivityBlock<CFG_ActivityUserManagementBlock_ST>(m_entry.oldValue);
    const auto after = UTL_ActivityBlock<CFG_ActivityUserManagementBlock_ST>(m_entry.newValue);
    Subject("User management");
    Add("Status of user management", before.enabled != 0 ? "activated" : "deactivated",
        after.enabled != 0 ? "activated" : "deactivated");
  }

  void UserSettings() {
    const auto before = UTL_ActivityBlock<CFG_ActivityUserBlock_ST>(m_entry.oldValue);
    const auto after = UTL_ActivityBlock<CFG_ActivityUserBlock_ST>(m_entry.newValue);
    Subject("User " + Number());
    switch (m_entry.action) {
      case 2:
        Add("Number of users", Field(after.name) + " off", Field(after.name) + " on");
        break;
      case 4:
        Add("Number of users", Field(before.name) + " on", Field(before.name) + " off");
        break;
      case 3:
        Compare("Active", before.active != 0 ? "ON" : "OFF", after.active != 0 ? "ON" : "OFF");
        Compare("Assigned group", Field(before.groupName), Field(after.groupName));
        Compare("User language", LanguageName(before.language), LanguageName(after.language));
        Compare("First name", OrDashes(Field(before.firstName)), OrDashes(Field(after.firstName)));
        Compare("Last name", OrDashes(Field(before.lastName)), OrDashes(Field(after.lastName)));
        break;
      default:
        break;
    }
  }

  void RoleSettings() {
    const auto before = UTL_ActivityBlock<CFG_UserGroup_ST>(m_entry.oldValue);
    const auto after = UTL_ActivityBlock<CFG_UserGroup_ST>(m_entry.newValue);
    Subject("Group " + Number());
    Compare("Group name", Field(before.name), Field(after.name));
    for (size_t i = 0; i < std::size(kRights); ++i)
      Compare(kRights[i], ActiveText(before.rights[i] != 0), ActiveText(after.rights[i] != 0));
  }

  void WeighingProfile() {
    const auto before = UTL_ActivityBlock<CFG_ActivityProfileBlock_ST>(m_entry.oldValue);
    const auto after = UTL_ActivityBlock<CFG_ActivityProfileBlock_ST>(m_entry.newValue);
    Subject("Weighing profile " + Number());
    Flag("Weighing profile " + Number() + " state", before.inUse, after.inUse);
    Text("Profile name", before.name, after.name);
    Flag("Smallest net weight state", before.smallestNetWeightOn, after.smallestNetWeightOn);
    if (!SameText(before.smallestNetWeight, after.smallestNetWeight) ||
        before.smallestNetWeightUnit != after.smallestNetWeightUnit) {
      const auto weight = [](const CFG_ActivityProfileBlock_ST& p) {
        const std::string text = Field(p.smallestNetWeight);
        return text.empty() ? std::string("---") : WeightText(text, p.smallestNetWeightUnit, "WeighingProfile");
      };
      Add("Smallest net weight", weight(before), weight(after));
    }
    if (before.weighingMode != after.weighingMode)
      Add("Weighing mode", Texts::WeighingMode(before.weighingMode), Texts::WeighingMode(after.weighingMode));
    if (before.environment != after.environment)
      Add("Environment", Texts::Environment(before.environment), Texts::Environment(after.environment));
    Flag("Zero drift compensation", before.zeroDrift, after.zeroDrift);
    if (before.valueRelease != after.valueRelease)
      Add("Value release", Texts::ValueRelease(before.valueRelease), Texts::ValueRelease(after.valueRelease));
    if (before.readability != after.readability)
      Add("Display readability", Readability(before.readability), Readability(after.readability));
    Flag("Indicator state", before.indicatorOn, after.indicatorOn);
    Text("Indicator text", before.indicatorText, after.indicatorText);
    if (before.indicatorColor != after.indicatorColor)
      Add("Indicator color", Texts::IndicatorColor(static_cast<uint32_t>(before.indicatorColor)),
          Texts::IndicatorColor(static_cast<uint32_t>(after.indicatorColor)));
    Flag("Calibration certificate state", before.certificateOn, after.certificateOn);
    Text("Calibration certificate ID", before.certificateId, after.certificateId);
    if (!SameDate(before.calibrationDate, after.calibrationDate))
      Add("Calibration date", DateOrDashes(before.calibrationDate), DateOrDashes(after.calibrationDate));
    if (!SameDate(before.nextCalibrationDate, after.nextCalibrationDate))
      Add("Next calibration date", DateOrDashes(before.nextCalibrationDate), DateOrDashes(after.nextCalibrationDate));
  }

  // The chosen weighing profile of an adjustment or a routine test, by its names.
  void ProfileChoice(const CFG_ActivitySettingsHead_ST& before, const CFG_ActivitySettingsHead_ST& after) {
    if (before.profile != after.profile)
      Add("Weighing profile", OrDashes(Field(before.profileName)), OrDashes(Field(after.profileName)));
  }

  void InternalAdjustment() {
    const auto before = UTL_ActivityBlock<CFG_ActivityInternalAdjustmentBlock_ST>(m_entry.oldValue);
    const auto after = UTL_ActivityBlock<CFG_ActivityInternalAdjustmentBlock_ST>(m_entry.newValue);
    Subject("Internal adjustment");
    ProfileChoice(before.head, after.head);
    Flag("'As found' test", before.asFound, after.asFound);
    Flag("'As left' test", before.asLeft, after.asLeft);
    Flag("Control limit state", before.controlLimitOn, after.controlLimitOn);
    if (!SameText(before.controlLimit, after.controlLimit))
      Add("Control limit", LimitText(before.controlLimit, kPercentUnit, __func__),
          LimitText(after.controlLimit, kPercentUnit, __func__));
    Flag("Warning limit state", before.warningLimitOn, after.warningLimitOn);
    if (!SameText(before.warningLimit, after.warningLimit))
      Add("Warning limit", LimitText(before.warningLimit, kPercentUnit, __func__),
          LimitText(after.warningLimit, kPercentUnit, __func__));
    Flag("Error management", before.errorManagement, after.errorManagement);
    const CFG_Automatic_Adjustment_Setting_ST& was = before.planning;
    const CFG_Automatic_Adjustment_Setting_ST& now = after.planning;
    Flag("Planning", was.planned, now.planned);
    Flag("Start after temperature change", was.onTemperature, now.onTemperature);
    Flag("Start after leveling", was.onLevelling, now.onLevelling);
    Flag("Start after power-on", was.onPowerOn, now.onPowerOn);
    Flag("Planning schedule", was.scheduled, now.scheduled);
    for (size_t k = 0; k < std::size(was.starts); ++k) {
      const std::string start = "Start time " + std::to_string(k + 1);
      Flag(start + " state", was.starts[k].on, now.starts[k].on);
      if (!SameTimeOfDay(was.starts[k].time, now.starts[k].time))
        Add(start, TimeText(was.starts[k].time), TimeText(now.starts[k].time));
    }
    if (was.weekdays != now.weekdays)
      Add("Preferred days", Texts::PreferredDays(was.weekdays), Texts::PreferredDays(now.weekdays));
  }

  void ExternalAdjustment() {
    const auto before = UTL_ActivityBlock<CFG_ActivityExternalAdjustmentBlock_ST>(m_entry.oldValue);
    const auto after = UTL_ActivityBlock<CFG_ActivityExternalAdjustmentBlock_ST>(m_entry.newValue);
    Subject("External adjustment");
    ProfileChoice(before.head, after.head);
  }

  // The five rows of a test point; prefix names the point where a test has two.
  void TestPoint(const std::string& prefix, CFG_TestPoint_Param_ST before, CFG_TestPoint_Param_ST after,
                 const char* function) {
    if (!SameText(before.nominal, after.nominal) || before.nominalUnit != after.nominalUnit) {
      const auto weight = [function](const CFG_TestPoint_Param_ST& p) {
        const std::string text = Field(p.nominal);
        return text.empty() ? std::string("---") : WeightText(text, p.nominalUnit, function);
      };
      Add(prefix + "Nominal weight", weight(before), weight(after));
    }
    if (before.weightClass != after.weightClass)
      Add(prefix + "Weight class", WeightClass(static_cast<uint32_t>(before.weightClass)),
          WeightClass(static_cast<uint32_t>(after.weightClass)));
    // A limit's unit counts only while the limit is set on either side.
    const auto limitChanged = [&](const auto& was, const auto& now) {
      if (!SameText(was, now)) return true;
      return before.limitUnit != after.limitUnit && !Field(was).empty();
    };
    if (limitChanged(before.controlLimit, after.controlLimit))
      Add(prefix + "Control limit", LimitText(before.controlLimit, before.limitUnit, function),
          LimitText(after.controlLimit, after.limitUnit, function));
    Flag(prefix + "Warning limit state", before.warningLimitOn, after.warningLimitOn);
    if (limitChanged(before.warningLimit, after.warningLimit))
      Add(prefix + "Warning limit", LimitText(before.warningLimit, before.limitUnit, function),
          LimitText(after.warningLimit, after.limitUnit, function));
  }

  // The rows from "Error management state" to "Occurrence of day" of a routine test.
  void TestHandling(uint8_t errorOnBefore, uint8_t errorOnAfter, uint8_t errorBefore, uint8_t errorAfter,
                    CFG_Schedule_Frequence_Setting_ST before, CFG_Schedule_Frequence_Setting_ST after) {
    Flag("Error management state", errorOnBefore, errorOnAfter);
    if (errorBefore != errorAfter) Add("Error management", std::to_string(errorBefore), std::to_string(errorAfter));
    Flag("Planning state", before.planned, after.planned);
    if (before.frequency != after.frequency)
      Add("Planning type", Texts::Frequency(before.frequency), Texts::Frequency(after.frequency));
    if (!SameTimeOfDay(before.startTime, after.startTime))
      Add("Start time", TimeText(before.startTime), TimeText(after.startTime));
    if (before.reminderHours != after.reminderHours)
      Add("Notification", Texts::Notification(before.reminderHours), Texts::Notification(after.reminderHours));
    if (before.preferredDay != after.preferredDay)
      Add("Preferred day", Texts::PreferredDay(static_cast<uint32_t>(before.preferredDay)),
          Texts::PreferredDay(static_cast<uint32_t>(after.preferredDay)));
    if (before.occurrence != after.occurrence)
      Add("Occurrence of day", Texts::Occurrence(static_cast<uint32_t>(before.occurrence)),
          Texts::Occurrence(static_cast<uint32_t>(after.occurrence)));
  }

  void Sensitivity() {
    const auto before = UTL_ActivityBlock<CFG_ActivitySensitivityBlock_ST>(m_entry.oldValue);
    const auto after = UTL_ActivityBlock<CFG_ActivitySensitivityBlock_ST>(m_entry.newValue);
    Subject("Sensitivity test");
    ProfileChoice(before.head, after.head);
    Flag("Tare container", before.tareContainer, after.tareContainer);
    TestPoint("Test point 1 - ", before.point1, after.point1, __func__);
    Flag("Test point 2 state", before.point2On, after.point2On);
    TestPoint("Test point 2 - ", before.point2, after.point2, __func__);
    TestHandling(before.errorManagementOn, after.errorManagementOn, before.errorManagement, after.errorManagement,
                 before.schedule, after.schedule);
  }

  void Repeatability() {
    const auto before = UTL_ActivityBlock<CFG_ActivityRepeatabilityBlock_ST>(m_entry.oldValue);
    const auto after = UTL_ActivityBlock<CFG_ActivityRepeatabilityBlock_ST>(m_entry.newValue);
    Subject("Repeatablity test");  // service tools match this spelling
    ProfileChoice(before.head, after.head);
    if (before.repetitions != after.repetitions)
      Add("Number of repetitions", std::to_string(before.repetitions), std::to_string(after.repetitions));
    Flag("Tare container", before.tareContainer, after.tareContainer);
    TestPoint("", before.point, after.point, __func__);
    TestHandling(before.errorManagementOn, after.errorManagementOn, before.errorManagement, after.errorManagement,
                 before.schedule, after.schedule);
  }

  void Eccentricity() {
    const auto before = UTL_ActivityBlock<CFG_ActivityEccentricityBlock_ST>(m_entry.oldValue);
    const auto after = UTL_ActivityBlock<CFG_ActivityEccentricityBlock_ST>(m_entry.newValue);
    Subject("Eccentricity test");
    ProfileChoice(before.head, after.head);
    TestPoint("", before.point, after.point, __func__);
    TestHandling(before.errorManagementOn, after.errorManagementOn, before.errorManagement, after.errorManagement,
                 before.schedule, after.schedule);
  }

  void BalanceBlocked() {
    Subject("Status of balance");
    const char* parameter = "";
    switch (m_entry.action) {
      case 10:
        parameter = "Balance unblocked";
        break;
      case 6:
        parameter = "Balance blocked by routine test";
        break;
      case 7:
        parameter = "Balance blocked by adjustment";
        break;
      case 8:
        parameter = "Balance blocked by user";
        break;
      default:
        break;
    }
    Add(parameter, "---", "---");
  }

  const CFG_Activitylog_ST& m_entry;
  std::vector<I27_CMD_Parameters>& m_rows;
  const CHT_CmdI27_C::WeightName& m_weightName;
  std::string m_date;
  std::string m_time;
  std::string m_user;
  std::string m_subject;
};

// Cuts a text to at most size bytes without splitting a UTF-8 sequence.
void CutTo(std::string& text, size_t size) {
  if (text.size() <= size) return;
  while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0u) == 0x80u) --size;
  text.resize(size);
}

}  // namespace

std::vector<I27_CMD_Parameters> CHT_CmdI27_C::BuildRows(const std::vector<CFG_HistoryUnions_U>& entries,
                                                        const WeightName& weightName) {
  std::vector<I27_CMD_Parameters> rows;
  for (const CFG_HistoryUnions_U& entry : entries) Builder(entry.activity, rows, weightName).Build();
  return rows;
}

std::string CHT_CmdI27_C::RowLine(const I27_CMD_Parameters& row, char status, size_t number) {
  std::string head = "I27 ";
  head += status;
  head += ' ';
  head += std::to_string(number);
  head += ' ';
  head += row.date;
  head += ' ';
  head += row.time;
  head += " \"";
  std::string user = row.user;
  std::string subject = row.subject;
  std::string parameter = row.parameter;
  std::string oldValue = row.oldValue;
  std::string newValue = row.newValue;
  // Blanks and quotes around user, parameter, old and new, and the blank before the subject.
  constexpr size_t kFrame = 2 + 1 + 3 + 3 + 3;
  auto length = [&] {
    return head.size() + user.size() + subject.size() + parameter.size() + oldValue.size() + newValue.size() + kFrame -
           1;
  };
  // New and old first, the longer of the two each time, then the parameter.
  while (length() > kLineLimit && (!oldValue.empty() || !newValue.empty())) {
    std::string& longer = newValue.size() >= oldValue.size() ? newValue : oldValue;
    const size_t over = length() - kLineLimit;
    CutTo(longer, longer.size() > over ? longer.size() - over : 0);
  }
  if (length() > kLineLimit) {
    const size_t over = length() - kLineLimit;
    CutTo(parameter, parameter.size() > over ? parameter.size() - over : 0);
  }
  if (length() > kLineLimit) {
    const size_t over = length() - kLineLimit;
    CutTo(user, user.size() > over ? user.size() - over : 0);
  }
  if (length() > kLineLimit) {
    const size_t over = length() - kLineLimit;
    CutTo(subject, subject.size() > over + 2 ? subject.size() - over - 1 : 1);
    subject += '"';
  }
  std::string line;
  line.reserve(length());
  line += head;
  line += user;
  line += "\" ";
  line += subject;
  line += " \"";
  line += parameter;
  line += "\" \"";
  line += oldValue;
  line += "\" \"";
  line += newValue;
  line += '"';
  return line;
}

int CHT_CmdI27_C::Send(long wanted) {
  std::vector<CFG_HistoryUnions_U> entries;
  if (UTL_HistoryMngr_C::Instance()->LoadAllHistoryList(entries, CFG_HISTORY_ACTIVITY) != 1 || entries.empty())
    return CMD_REPLY_A;
  const std::vector<I27_CMD_Parameters> rows = BuildRows(entries);
  entries.clear();
  if (wanted > 0) {
    if (static_cast<size_t>(wanted) > rows.size()) return CMD_REPLY_A;
    ReplyCommandStringEOL(RowLine(rows[static_cast<size_t>(wanted) - 1], 'A', static_cast<size_t>(wanted)).c_str());
    return CMD_REPLY_NONE;
  }
  if (rows.empty()) return CMD_REPLY_A;
  for (size_t i = 0; i < rows.size(); ++i)
    ReplyCommandStringEOL(RowLine(rows[i], i + 1 == rows.size() ? 'A' : 'B', i + 1).c_str());
  return CMD_REPLY_NONE;
}

int CHT_CmdI27_C::QueryData() { return Send(-1); }

int CHT_CmdI27_C::WriteData() {
  // A number from 1 to 65535, read as a floating-point value and truncated.
  char* end = nullptr;
  const double value = std::strtod(m_parameters, &end);
  if (end == m_parameters || !std::isfinite(value)) return CMD_REPLY_L;
  while (*end == ' ') ++end;
  if (*end != '\0') return CMD_REPLY_L;
  if (value < 1.0 || value > 65535.0) return CMD_REPLY_L;
  return Send(static_cast<long>(value));
}

}  // namespace BalanceBusiness
