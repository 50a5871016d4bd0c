// The activity log printout: one entry per stored activity record with the changes it
// holds. The old and new value areas are outside input: every field is read by its
// stored position inside the area and every text up to its terminator or its field.

#include <QString>
#include <cstddef>
#include <cstring>
#include <string>

#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"
#include "balance/utils/UTL_ActivityLogBlocks.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {

using Lines = PUB_PrinterFormatHistory_C::Lines;
using F = PUB_PrinterFormatter_C;
using H = PUB_PrinterFormatHistory_C;

// Passed with each source text to the translation, so this string and the wording of a label
// together select the translated text. Change either only along with the translations.
constexpr const char* kContext = "PUB_PrinterFormatHistory_C";
constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/printer/PUB_PrinterFormatActivity";
constexpr const char* kMissing = "---";
// Area's constructor takes an array of exactly this size, so the code compiles only while oldValue
// and newValue are equally long.
constexpr size_t kArea = sizeof(CFG_Activitylog_ST::oldValue);
// The unit number that LimitText prints as a percent sign instead of asking UnitText for its text.
constexpr uint32_t kPercent = 27;

std::string Tr(const char* source) { return F::Translate(kContext, source); }

void Line(Lines& lines, const std::string& label, const std::string& value) {
  F::FormatAlignedText(lines, label, value, 0, 0);
}

// Prints three rows: the heading without a value, then the old and the new value. It compares
// nothing; the caller decides whether there is a change to show.
void Block(Lines& lines, const std::string& heading, const std::string& before, const std::string& after) {
  F::FormatAlignedText(lines, heading, "", 0, 0);
  Line(lines, "- " + Tr("Old"), before);
  Line(lines, "- " + Tr("New"), after);
}

// One side of a change: a view onto a value area.
class Area {
 public:
  // Keeps a pointer and copies nothing, so the record must outlive the view.
  explicit Area(const uint8_t (&bytes)[kArea]) : m_bytes(bytes) {}

  // None of the readers checks its position against the area. Callers must keep the position plus
  // the size read within kArea, which is why positions come from offsetof or from fixed constants.
  uint8_t U8(size_t at) const { return m_bytes[at]; }
  uint16_t U16(size_t at) const { return Get<uint16_t>(at); }
  uint32_t U32(size_t at) const { return Get<uint32_t>(at); }
  int32_t I32(size_t at) const { return Get<int32_t>(at); }
  template <typename T>
  T Get(size_t at) const {
    // The bytes are copied over the object as they are, which the language allows only for
    // trivially copyable types.
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    // Stored positions need not be aligned for T, so the value is copied out instead of being read
    // through a cast pointer.
    std::memcpy(static_cast<void*>(&value), m_bytes + at, sizeof value);
    return value;
  }
  // The stored bytes up to the terminator, for comparing.
  std::string Raw(size_t at, size_t size) const {
    const char* text = reinterpret_cast<const char*>(m_bytes + at);
    // A field filled to its last byte has no terminator; strnlen then stops at the field's size
    // instead of running into the next field.
    return std::string(text, ::strnlen(text, size));
  }
  // The text as printed (valid UTF-8).
  std::string Text(size_t at, size_t size) const { return F::FieldText(m_bytes + at, size); }
  // The first byte alone decides: a text that starts with the terminator prints as "---", even if
  // old bytes follow it.
  std::string TextOrMissing(size_t at, size_t size) const {
    return m_bytes[at] == 0 ? std::string(kMissing) : Text(at, size);
  }
  const uint8_t* Bytes(size_t at) const { return m_bytes + at; }

 private:
  const uint8_t* m_bytes;
};

// Compares one field of the old and the new area and prints its block when it differs.
class Changes {
 public:
  // Holds views into the record and a reference to the lines, so both must outlive this object.
  // The formatters below take the record by value as a parameter, which lives for the whole call.
  Changes(const CFG_Activitylog_ST& record, Lines& lines)
      : m_old(record.oldValue), m_new(record.newValue), m_lines(lines) {}

  const Area& Old() const { return m_old; }
  const Area& New() const { return m_new; }

  template <typename Show>
  void Flag8(const std::string& heading, size_t at, Show show) {
    // The comparison is on the stored byte; show turns a byte into its text and is called only
    // when the two sides differ.
    if (m_old.U8(at) != m_new.U8(at)) Block(m_lines, heading, show(m_old.U8(at)), show(m_new.U8(at)));
  }
  void Flag(const std::string& heading, size_t at) {
    Flag8(heading, at, [](uint8_t flag) { return H::AdapterActiveInactive(flag != 0); });
  }
  // With missing set, an empty side prints as "---"; otherwise it prints as an empty text.
  void Text(const std::string& heading, size_t at, size_t size, bool missing) {
    // Compares the stored bytes up to the terminator, so leftovers behind it do not count as a
    // change. The cleaned text is not used here, because two different invalid texts could look
    // alike once cleaned.
    if (m_old.Raw(at, size) == m_new.Raw(at, size)) return;
    Block(m_lines, heading, missing ? m_old.TextOrMissing(at, size) : m_old.Text(at, size),
          missing ? m_new.TextOrMissing(at, size) : m_new.Text(at, size));
  }
  // Compares the full size, including bytes behind a terminator, so it suits dates and times;
  // texts go through Text.
  bool BytesDiffer(size_t at, size_t size) const { return std::memcmp(m_old.Bytes(at), m_new.Bytes(at), size) != 0; }
  void Print(const std::string& heading, const std::string& before, const std::string& after) {
    Block(m_lines, heading, before, after);
  }

 private:
  Area m_old;
  Area m_new;
  Lines& m_lines;
};

// An unknown unit may have no text. The null check turns that into an empty string, so callers can
// append the result without a test of their own.
std::string UnitText(uint32_t unit) {
  const char* text =
      PlatformCore::WP_WeighingUnit_I::GetUnitText(static_cast<PlatformCore::WP_WeighingUnit_I::tUnit>(unit));
  return text != nullptr ? F::FieldText(text, std::strlen(text)) : std::string();
}

std::string DateOrMissing(const Utilities::SYS_Date_ST& date) {
  // Year 0 stands for a date that was not set; month and day are not looked at.
  if (date.year == 0) return kMissing;
  std::string text;
  PUB_DateTimeFormat_C::FormatDateToString(text, date);
  return text;
}

std::string TimeText(const Utilities::SYS_Time_ST& time) {
  std::string text;
  // The false leaves seconds to the format's default, so start times print as hours and minutes in
  // the common formats.
  PUB_DateTimeFormat_C::FormatTimeToString(text, time, false);
  return text;
}

// Weighing-profile positions, from the layout the log's writer shares.
using Profile = CFG_ActivityProfileBlock_ST;
constexpr size_t kProfileState = offsetof(Profile, inUse), kMinWeightState = offsetof(Profile, smallestNetWeightOn),
                 kMinWeight = offsetof(Profile, smallestNetWeight), kMinWeightSize = sizeof(Profile::smallestNetWeight),
                 kMinWeightUnit = offsetof(Profile, smallestNetWeightUnit), kProfileName = offsetof(Profile, name),
                 kProfileNameSize = sizeof(Profile::name), kMode = offsetof(Profile, weighingMode),
                 kEnvironment = offsetof(Profile, environment), kZeroDrift = offsetof(Profile, zeroDrift),
                 kRelease = offsetof(Profile, valueRelease), kReadability = offsetof(Profile, readability),
                 kCertificateId = offsetof(Profile, certificateId), kCertificateIdSize = sizeof(Profile::certificateId),
                 kCalibrationDate = offsetof(Profile, calibrationDate),
                 kNextCalibrationDate = offsetof(Profile, nextCalibrationDate),
                 kColor = offsetof(Profile, indicatorColor), kIndicatorText = offsetof(Profile, indicatorText),
                 kIndicatorTextSize = sizeof(Profile::indicatorText), kIndicatorState = offsetof(Profile, indicatorOn),
                 kCertificateState = offsetof(Profile, certificateOn);

// User and group positions.
constexpr size_t kUserActive = 0, kUserName = 2, kFirstName = 91, kLastName = 180, kNameSize = 89, kGroupIndex = 332,
                 kGroupName = 336, kLanguage = 428;

// Settings records: the profile identifier and its name lead each of them.
constexpr size_t kSettingProfile = offsetof(CFG_ActivitySettingsHead_ST, profile),
                 kSettingProfileName = offsetof(CFG_ActivitySettingsHead_ST, profileName);
// WeighingProfileRow reads the profile name with kNameSize, the size of the user and group names.
// If the field changes its size, this stops the build before a name is cut or read too far.
static_assert(sizeof(CFG_ActivitySettingsHead_ST::profileName) == kNameSize);

// Value and unit form one text. An empty value gives "---" alone, without the unit that may still
// be stored beside it.
std::string SmallestNetWeight(const Area& area) {
  if (area.U8(kMinWeight) == 0) return kMissing;
  return area.Text(kMinWeight, kMinWeightSize) + " " + UnitText(area.U32(kMinWeightUnit));
}

// A limit of a test point: "+/-" with its text and unit.
std::string LimitText(const char* limit, size_t size, uint32_t unit) {
  // An empty limit prints no sign and no unit. A limit "0.5" with unit 27 gives "+/-0.5 %"; with
  // another unit, that unit's text follows after a space.
  if (limit[0] == 0) return kMissing;
  return "+/-" + F::FieldText(limit, size) + (unit == kPercent ? std::string(" %") : " " + UnitText(unit));
}

// The counterpart of Area::Raw for fields of a copied structure. The size comes from the array
// type, so it cannot drift from the field.
template <size_t N>
std::string Raw(const char (&field)[N]) {
  return std::string(field, ::strnlen(field, N));
}

// The labels of the five rows of one test point.
using PointLabels = const char* const[5];
// TestPointRows picks the labels by index: 0 nominal weight, 1 weight class, 2 control limit, 3
// warning limit state, 4 warning limit. The three tables must keep this order, and each entry is
// translated as a whole.
constexpr PointLabels kOnlyPointLabels = {"Nominal weight", "Weight class", "Control limit", "Warning limit state",
                                          "Warning limit"};
constexpr PointLabels kPoint1Labels = {"Test point 1 - Nominal weight", "Test point 1 - Weight class",
                                       "Test point 1 - Control limit", "Test point 1 - Warning limit state",
                                       "Test point 1 - Warning limit"};
constexpr PointLabels kPoint2Labels = {"Test point 2 - Nominal weight", "Test point 2 - Weight class",
                                       "Test point 2 - Control limit", "Test point 2 - Warning limit state",
                                       "Test point 2 - Warning limit"};

// Copies the test point found at the same position in both areas and compares it field by field,
// so one changed field prints one block and an unchanged test point prints nothing.
void TestPointRows(Changes& changes, size_t at, const PointLabels& labels) {
  const auto before = changes.Old().Get<CFG_TestPoint_Param_ST>(at);
  const auto after = changes.New().Get<CFG_TestPoint_Param_ST>(at);
  // A new unit with the same number is a change too: "100" in one unit and "100" in another are
  // different weights.
  if (Raw(before.nominal) != Raw(after.nominal) || before.nominalUnit != after.nominalUnit)
    changes.Print(Tr(labels[0]),
                  F::FieldText(before.nominal, sizeof before.nominal) + " " + UnitText(before.nominalUnit),
                  F::FieldText(after.nominal, sizeof after.nominal) + " " + UnitText(after.nominalUnit));
  if (before.weightClass != after.weightClass)
    changes.Print(Tr(labels[1]), F::AdapterTestWeightWeightClass(before.weightClass),
                  F::AdapterTestWeightWeightClass(after.weightClass));
  // Control and warning limit share limitUnit, so a change of that unit alone can print a block
  // for each of them.
  if (Raw(before.controlLimit) != Raw(after.controlLimit) || before.limitUnit != after.limitUnit)
    changes.Print(Tr(labels[2]), LimitText(before.controlLimit, sizeof before.controlLimit, before.limitUnit),
                  LimitText(after.controlLimit, sizeof after.controlLimit, after.limitUnit));
  if (before.warningLimitOn != after.warningLimitOn)
    changes.Print(Tr(labels[3]), H::AdapterActiveInactive(before.warningLimitOn != 0),
                  H::AdapterActiveInactive(after.warningLimitOn != 0));
  // An unset limit prints as "---" without a unit. If the shared unit changes while both warning
  // limits are empty, this condition prevents a block with "---" on both sides. If only one is
  // empty, the texts already differ and the block is printed.
  const bool bothSet = before.warningLimit[0] != 0 && after.warningLimit[0] != 0;
  if (Raw(before.warningLimit) != Raw(after.warningLimit) || (bothSet && before.limitUnit != after.limitUnit))
    changes.Print(Tr(labels[4]), LimitText(before.warningLimit, sizeof before.warningLimit, before.limitUnit),
                  LimitText(after.warningLimit, sizeof after.warningLimit, after.limitUnit));
}

// The rows from "Error management state" to "Occurrence of day".
void ScheduleRows(Changes& changes, size_t failure, size_t schedule) {
  changes.Flag(Tr("Error management state"), failure);
  // The count is read from the byte right after the state flag. The routine-test formatters that
  // pass failure assert this neighbourhood at compile time.
  changes.Flag8(Tr("Error management"), failure + 1, [](uint8_t count) { return std::to_string(count); });
  const auto before = changes.Old().Get<CFG_Schedule_Frequence_Setting_ST>(schedule);
  const auto after = changes.New().Get<CFG_Schedule_Frequence_Setting_ST>(schedule);
  if (before.planned != after.planned)
    changes.Print(Tr("Planning state"), H::AdapterActiveInactive(before.planned != 0),
                  H::AdapterActiveInactive(after.planned != 0));
  if (before.frequency != after.frequency)
    changes.Print(Tr("Planning type"), F::getFrequencyTypeString(static_cast<int32_t>(before.frequency)),
                  F::getFrequencyTypeString(static_cast<int32_t>(after.frequency)));
  // Compares the stored bytes of the whole time value, not the printed text.
  if (std::memcmp(&before.startTime, &after.startTime, sizeof before.startTime) != 0)
    changes.Print(Tr("Start time"), TimeText(before.startTime), TimeText(after.startTime));
  if (before.reminderHours != after.reminderHours)
    changes.Print(Tr("Notification"), std::to_string(before.reminderHours) + " " + Tr("hours before test"),
                  std::to_string(after.reminderHours) + " " + Tr("hours before test"));
  // The preferred day is derived from the whole schedule setting, so the finished texts are
  // compared. A change in the setting that leads to the same text prints nothing here.
  const QString dayBefore = H::getPreferredDayString(before);
  const QString dayAfter = H::getPreferredDayString(after);
  if (dayBefore != dayAfter) changes.Print(Tr("Preferred day"), dayBefore.toStdString(), dayAfter.toStdString());
  if (before.occurrence != after.occurrence)
    changes.Print(Tr("Occurrence of day"), F::getDayOccurString(before.occurrence),
                  F::getDayOccurString(after.occurrence));
}

// The stored identifier decides, not the name: a profile renamed under the same identifier prints
// no row. The names shown are the ones kept in the record, so no lookup of the current profiles is
// needed.
void WeighingProfileRow(Changes& changes) {
  if (changes.Old().U32(kSettingProfile) != changes.New().U32(kSettingProfile))
    changes.Print(Tr("Weighing profile"), changes.Old().Text(kSettingProfileName, kNameSize),
                  changes.New().Text(kSettingProfileName, kNameSize));
}

// The test name is a source text and is translated here; AdjustmentHead takes a key that is ready
// to print, since one caller passes "---".
void RoutineTestHead(Lines& lines, const char* test) {
  Line(lines, Tr("Name"), Tr("Routine test"));
  Line(lines, Tr("Key"), Tr(test));
}

void AdjustmentHead(Lines& lines, const std::string& key) {
  Line(lines, Tr("Name"), Tr("Adjustment"));
  Line(lines, Tr("Key"), key);
}

// A single weight and a combined one keep their names in different fields; isSingle tells which of
// them to read.
std::string TestWeightName(const CFG_Test_Weight_ST& weight) {
  return weight.isSingle != 0 ? F::FieldText(weight.weightName, sizeof weight.weightName)
                              : F::FieldText(weight.combinedName, sizeof weight.combinedName);
}

std::string MemberNames(const CFG_Test_Weight_ST& weight) {
  std::string names;
  // The loop variable must stay a reference: a copy would decay to a pointer, and sizeof slot
  // would then give the pointer's size instead of the slot's.
  for (const auto& slot : weight.memberNames) {
    // The first byte of a slot is not part of the name, so the text starts one byte later and is
    // one byte shorter than the slot.
    const std::string name = F::FieldText(slot + 1, sizeof slot - 1);
    if (name.empty()) continue;
    // The separator goes in front of a name once the list has one, so empty slots leave no stray
    // commas: "A", empty, "C" gives "A, C".
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

}  // namespace

// ---- Frame and simple entries ----

void PUB_PrinterFormatHistory_C::FormatActivityHistory(PUB_HistoryFilterData_ST filter, Lines& lines) {
  // The header is printed before the records are fetched, so a filter that matches nothing still
  // yields a printout with its header.
  FormatHistoryHeader(PUB_TYPE_ACTIVITY_LOG, filter, lines);
  Records records;
  if (getHistoryList(CFG_HISTORY_ACTIVITY, filter, records) == 0) return;
  for (const CFG_HistoryUnions_U& stored : records) {
    // The union is read as an activity record, which fits because the list was requested as
    // CFG_HISTORY_ACTIVITY. The two must be changed together.
    const CFG_Activitylog_ST& record = stored.activity;
    FormatActivityTitle(static_cast<CFG_ActivityLogType_E>(record.type),
                        static_cast<CFG_LogActionType_E>(record.action), lines);
    F::FormatTimeAndDateStamp(lines, record.clock);
    const std::string user = F::FieldText(record.userName, 88);
    Line(lines, Tr("User name"), user.empty() ? std::string(kMissing) : user);
    // Title, time stamp and user name are already printed at this point, the same for all types.
    // The type selects only the part that follows, and each formatter gets its own copy of the
    // record.
    switch (record.type) {
      case 0:
        FormatWeighingProfileActivity(record, lines);
        break;
      case 1:
        FormatTestWeightActivity(record, lines);
        break;
      case 4:
        FormatDateTimeActivity(record, lines);
        break;
      // These four types share one formatter, which prints two placeholder rows and reads nothing
      // from the record.
      case 6:
      case 12:
      case 21:
      case 24:
        FormatUserManagementActivity(record, lines);
        break;
      case 9:
        FormatMasterPasswordActivity(record, lines);
        break;
      case 13:
        FormatUserSettingActivity(record, lines);
        break;
      case 14:
        FormatRoleSettingActivity(record, lines);
        break;
      case 16:
        FormatInternalAdjustmentActivity(record, lines);
        break;
      case 17:
        FormatExternalAdjustmentActivity(record, lines);
        break;
      case 18:
        FormatSensitivityActivity(record, lines);
        break;
      case 19:
        FormatRepeatabilityActivity(record, lines);
        break;
      case 20:
        FormatEccentricityActivity(record, lines);
        break;
      case 23:
        FormatAdjustmentStrategyActivity(record, lines);
        break;
      // The three types share one formatter, which prints the date and the time format together
      // whichever of them was changed.
      case 25:
      case 26:
      case 27:
        FormatDateTimeFormatActivity(record, lines);
        break;
      // A type without a case keeps its title, time and user name, and the loop goes on with the
      // next record.
      default:
        break;
    }
  }
}

void PUB_PrinterFormatHistory_C::FormatMasterPasswordActivity(CFG_Activitylog_ST record, Lines& lines) {
  // Only the user's name: the password fields of the record stay unread.
  Line(lines, Tr("Name"), Tr("User"));
  Line(lines, Tr("Key"), Area(record.oldValue).Text(kUserName, kNameSize));
}

// The record has no parameter name because nothing of it is printed: name and key are both "---".
// The reset, blocked and power-on formatters forward here, so a change to these two rows reaches
// them too.
void PUB_PrinterFormatHistory_C::FormatUserManagementActivity(CFG_Activitylog_ST, Lines& lines) {
  Line(lines, Tr("Name"), kMissing);
  Line(lines, Tr("Key"), kMissing);
}

void PUB_PrinterFormatHistory_C::FormatResetActivity(CFG_Activitylog_ST record, Lines& lines) {
  FormatUserManagementActivity(record, lines);
}

void PUB_PrinterFormatHistory_C::FormatBalanceBlockedActivity(CFG_Activitylog_ST record, Lines& lines) {
  FormatUserManagementActivity(record, lines);
}

void PUB_PrinterFormatHistory_C::FormatPowerOnActivity(CFG_Activitylog_ST record, Lines& lines) {
  FormatUserManagementActivity(record, lines);
}

// ---- Groups and users ----

void PUB_PrinterFormatHistory_C::FormatRoleSettingActivity(CFG_Activitylog_ST record, Lines& lines) {
  // Print order and the stored byte of each right. Byte 111 holds the group's valid
  // flag, so interval weighing has no stored right to print.
  struct Right {
    // Kept as source text and translated in the loop below, so the static table does not hold on
    // to the language of the first printout.
    const char* heading;
    // The position of the right's byte, the same in the old and the new area. The group name fills
    // bytes 0 to 88, so the first right follows at 89.
    size_t at;
  };
  static const Right kRights[] = {
      {"Run applications", 89},
      {"Run adjustments", 90},
      {"Run tests", 91},
      {"Configure applications", 93},
      {"Show history", 97},
      {"Cancel results", 98},
      {"Quality management", 94},
      {"User management", 96},
      {"General", 95},
      {"Back weighing", 99},
      {"Check weighing", 100},
      {"Counting", 106},
      {"Density", 110},
      {"Differential weighing", 109},
      {"Dynamic weighing", 101},
      {"Factor weighing", 102},
      {"Formulation", 103},
      {"Percent weighing", 104},
      {"Pipette check", 107},
      {"Totaling", 105},
      {"Weighing", 108},
  };
  Changes changes(record, lines);
  Line(lines, Tr("Name"), Tr("Group"));
  // The entry is listed under the old name. A renamed group therefore appears under the name it
  // had before, and the next row shows the change.
  Line(lines, Tr("Key"), changes.Old().Text(0, kNameSize));
  changes.Text(Tr("Group name"), 0, kNameSize, false);
  // A right that is the same on both sides prints nothing, so the entry lists just the rights that
  // were switched.
  for (const Right& right : kRights)
    changes.Flag8(Tr(right.heading), right.at, [](uint8_t flag) { return AdapterActiveInactive(flag != 0); });
}

void PUB_PrinterFormatHistory_C::FormatUserSettingActivity(CFG_Activitylog_ST record, Lines& lines) {
  Changes changes(record, lines);
  Line(lines, Tr("Name"), Tr("User"));
  // Action 2 takes the name from the new area and action 4 from the old one; both end there,
  // without comparing the sides. Action 3 prints the old name and goes on to the changes. Other
  // actions print no key but are still compared.
  switch (record.action) {
    case 2:
      Line(lines, Tr("Key"), changes.New().Text(kUserName, kNameSize));
      return;
    case 4:
      Line(lines, Tr("Key"), changes.Old().Text(kUserName, kNameSize));
      return;
    case 3:
      Line(lines, Tr("Key"), changes.Old().Text(kUserName, kNameSize));
      break;
    default:
      break;
  }
  changes.Flag8(Tr("Active"), kUserActive,
                [](uint8_t flag) { return flag != 0 ? std::string(Tr("ON")) : std::string(Tr("OFF")); });
  // The group's index decides and the stored names are printed, so a group that was merely renamed
  // is not reported as a new assignment.
  if (changes.Old().U32(kGroupIndex) != changes.New().U32(kGroupIndex))
    changes.Print(Tr("Assigned group"), changes.Old().Text(kGroupName, kNameSize),
                  changes.New().Text(kGroupName, kNameSize));
  // Read as a signed 32-bit number before it is cast to the language type.
  if (changes.Old().I32(kLanguage) != changes.New().I32(kLanguage))
    changes.Print(Tr("User language"),
                  adapterLanguageName(static_cast<SYS_MUTIL_LANGUAGE_TYPE_E>(changes.Old().I32(kLanguage))),
                  adapterLanguageName(static_cast<SYS_MUTIL_LANGUAGE_TYPE_E>(changes.New().I32(kLanguage))));
  // The name fields lie back to back, 89 bytes each: user name at 2, first name at 91, last name
  // at 180. A name that was added or removed shows "---" on its empty side.
  changes.Text(Tr("First name"), kFirstName, kNameSize, true);
  changes.Text(Tr("Last name"), kLastName, kNameSize, true);
}

// ---- Date, time and weighing profiles ----

void PUB_PrinterFormatHistory_C::FormatDateTimeActivity(CFG_Activitylog_ST record, Lines& lines) {
  Line(lines, Tr("Name"), Tr("Date/Time"));
  Line(lines, Tr("Key"), kMissing);
  // Nothing is compared: both clock values, stored at the start of their areas, are printed even
  // if they are equal.
  Block(lines, Tr("Date/Time"), F::AdapterClockStr(Area(record.oldValue).Get<Utilities::SYS_Clock_ST>(0)),
        F::AdapterClockStr(Area(record.newValue).Get<Utilities::SYS_Clock_ST>(0)));
}

void PUB_PrinterFormatHistory_C::FormatDateTimeFormatActivity(CFG_Activitylog_ST record, Lines& lines) {
  const Area before(record.oldValue);
  const Area after(record.newValue);
  Line(lines, Tr("Name"), "Date/Time format");
  Line(lines, Tr("Key"), kMissing);
  // Two 16-bit numbers, at bytes 0 and 2, go into one text for each side. The block is printed
  // without a comparison.
  Block(lines, Tr("Date/Time format"), adapterDateTimeFormatString(before.U16(0), before.U16(2)),
        adapterDateTimeFormatString(after.U16(0), after.U16(2)));
}

void PUB_PrinterFormatHistory_C::FormatWeighingProfileActivity(CFG_Activitylog_ST record, Lines& lines) {
  Changes changes(record, lines);
  const Area& before = changes.Old();
  const Area& after = changes.New();
  // The stored key counts from 0 and the printed number from 1: key 0 prints as profile 1.
  const std::string profile = Tr("Weighing profile") + " " + std::to_string(record.key + 1U);
  Line(lines, Tr("Name"), Tr("Weighing profile"));
  Line(lines, Tr("Key"), profile);
  // The heading carries the profile's number, while the rows below rely on the key row to tell
  // which profile is meant.
  changes.Flag(profile + " " + Tr("state"), kProfileState);
  changes.Text(Tr("Profile name"), kProfileName, kProfileNameSize, false);
  changes.Flag(Tr("Smallest net weight state"), kMinWeightState);
  // Value and unit are printed as one text, so a change in either prints the block.
  if (before.Raw(kMinWeight, kMinWeightSize) != after.Raw(kMinWeight, kMinWeightSize) ||
      before.U32(kMinWeightUnit) != after.U32(kMinWeightUnit))
    changes.Print(Tr("Smallest net weight"), SmallestNetWeight(before), SmallestNetWeight(after));
  changes.Flag8(Tr("Weighing mode"), kMode, [](uint8_t mode) { return adapteWeighingModeString(mode); });
  changes.Flag8(Tr("Environment"), kEnvironment, [](uint8_t value) { return adapterEnviromentString(value); });
  changes.Flag(Tr("Zero drift compensation"), kZeroDrift);
  changes.Flag8(Tr("Value release"), kRelease, [](uint8_t value) { return adapterValueReleaseString(value); });
  // Readability is a 16-bit field. Flag8 would compare its first byte only and could miss a change
  // in the other.
  if (before.U16(kReadability) != after.U16(kReadability))
    changes.Print(Tr("Display readability"), adapterReadabilityString(before.U16(kReadability)),
                  adapterReadabilityString(after.U16(kReadability)));
  changes.Flag(Tr("Indicator state"), kIndicatorState);
  changes.Text(Tr("Indicator text"), kIndicatorText, kIndicatorTextSize, true);
  // A 32-bit field as well, read as signed so that adapterTagColorString can refuse negative
  // numbers.
  if (before.I32(kColor) != after.I32(kColor))
    changes.Print(Tr("Indicator color"),
                  adapterTagColorString(static_cast<BAL_Tolerance_Profile_Color_E>(before.I32(kColor))),
                  adapterTagColorString(static_cast<BAL_Tolerance_Profile_Color_E>(after.I32(kColor))));
  changes.Flag(Tr("Calibration certificate state"), kCertificateState);
  changes.Text(Tr("Calibration certificate ID"), kCertificateId, kCertificateIdSize, true);
  // Both dates follow the same steps, so the loop runs over pairs of a heading and a position.
  // Further dates of the same type can be added as pairs.
  for (const auto& [heading, at] :
       {std::pair{"Calibration date", kCalibrationDate}, std::pair{"Next Calibration date", kNextCalibrationDate}}) {
    if (!changes.BytesDiffer(at, sizeof(Utilities::SYS_Date_ST))) continue;
    // An unset date prints as "---", so setting a date for the first time shows "---" as the old
    // value.
    changes.Print(Tr(heading), DateOrMissing(before.Get<Utilities::SYS_Date_ST>(at)),
                  DateOrMissing(after.Get<Utilities::SYS_Date_ST>(at)));
  }
}

std::string PUB_PrinterFormatHistory_C::adapteWeighingModeString(unsigned char mode) {
  static const char* const kModes[] = {"Universal", "Dosing", "Sensor mode"};
  // The mode is unsigned, so the upper bound is the only check needed: 2 gives "Sensor mode",
  // while 3 is logged and gives an empty text.
  if (mode < std::size(kModes)) return Tr(kModes[mode]);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "###unknow M01 name error !!! ");
  return std::string();
}

std::string PUB_PrinterFormatHistory_C::adapterTagColorString(BAL_Tolerance_Profile_Color_E color) {
  static const char* const kColors[] = {"White", "Yellow", "Red", "Green", "Blue", "Black"};
  // Taken as signed, so a negative stored number is refused before the comparison with the table's
  // size, where the conversion would turn it into a large one.
  const auto index = static_cast<int32_t>(color);
  if (index >= 0 && static_cast<size_t>(index) < std::size(kColors)) return Tr(kColors[index]);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "###unknow tag color error !!! ");
  return std::string();
}

std::string PUB_PrinterFormatHistory_C::adapterValueReleaseString(unsigned char release) {
  static const char* const kReleases[] = {"Very fast", "Fast", "Fast and reliable", "Reliable", "Very reliable"};
  // A number outside the table gives an empty text, here without a log message.
  return release < std::size(kReleases) ? Tr(kReleases[release]) : std::string();
}

// ---- Adjustment configuration ----

void PUB_PrinterFormatHistory_C::FormatTestWeightActivity(CFG_Activitylog_ST record, Lines& lines) {
  // The test weight fills the whole value area. The assertion stops the build if the structure
  // grows, since Get would then read past the area.
  static_assert(sizeof(CFG_Test_Weight_ST) == kArea);
  const auto before = Area(record.oldValue).Get<CFG_Test_Weight_ST>(0);
  const auto after = Area(record.newValue).Get<CFG_Test_Weight_ST>(0);
  Line(lines, Tr("Name"), Tr("Test weight"));
  // A weight with action 2 is named from the new side and one with action 4 from the old side,
  // each without a comparison. Action 3 prints the old name and continues, so a renamed weight is
  // listed under its former name.
  switch (record.action) {
    case 2:
      Line(lines, Tr("Key"), TestWeightName(after));
      return;
    case 4:
      Line(lines, Tr("Key"), TestWeightName(before));
      return;
    case 3:
      Line(lines, Tr("Key"), TestWeightName(before));
      break;
    default:
      break;
  }
  auto print = [&lines](const char* heading, const std::string& old, const std::string& now) {
    Block(lines, Tr(heading), old, now);
  };
  // The size is a parameter because the array arrives as a plain pointer, from which sizeof could
  // not tell the field's length.
  auto orMissing = [](const char* field, size_t size) {
    return field[0] == 0 ? std::string(kMissing) : F::FieldText(field, size);
  };
  // The old side decides which set of fields is compared: the ones of a single weight here, the
  // ones of a combined weight after this block.
  if (before.isSingle != 0) {
    if (Raw(before.weightName) != Raw(after.weightName))
      print("Test weight name", F::FieldText(before.weightName, sizeof before.weightName),
            F::FieldText(after.weightName, sizeof after.weightName));
    if (Raw(before.weightId) != Raw(after.weightId))
      print("Test weight ID", orMissing(before.weightId, sizeof before.weightId),
            orMissing(after.weightId, sizeof after.weightId));
    if (Raw(before.setNumber) != Raw(after.setNumber))
      print("Weight set ID", orMissing(before.setNumber, sizeof before.setNumber),
            orMissing(after.setNumber, sizeof after.setNumber));
    if (Raw(before.nominal) != Raw(after.nominal) || before.nominalUnit != after.nominalUnit)
      print("Nominal weight", F::FieldText(before.nominal, sizeof before.nominal) + " " + UnitText(before.nominalUnit),
            F::FieldText(after.nominal, sizeof after.nominal) + " " + UnitText(after.nominalUnit));
    // The actual weight may be empty, in which case "---" stands alone without a unit. The nominal
    // weight above has no such case.
    auto actual = [](const CFG_Test_Weight_ST& weight) {
      return weight.actual[0] == 0
                 ? std::string(kMissing)
                 : F::FieldText(weight.actual, sizeof weight.actual) + " " + UnitText(weight.actualUnit);
    };
    if (Raw(before.actual) != Raw(after.actual) || before.actualUnit != after.actualUnit)
      print("Actual weight", actual(before), actual(after));
    if (before.weightClass != after.weightClass)
      print("Weight class", F::AdapterTestWeightWeightClass(before.weightClass),
            F::AdapterTestWeightWeightClass(after.weightClass));
    if (before.calibrationDateOn != after.calibrationDateOn)
      print("Next calibration date state", AdapterActiveInactive(before.calibrationDateOn != 0),
            AdapterActiveInactive(after.calibrationDateOn != 0));
    // State and date are compared independently, so a changed date is printed even while its state
    // is inactive on both sides.
    if (std::memcmp(&before.calibrationDate, &after.calibrationDate, sizeof before.calibrationDate) != 0)
      print("Next calibration date", DateOrMissing(before.calibrationDate), DateOrMissing(after.calibrationDate));
    // Without this return, the combined fields of a single weight would be compared as well and
    // could print a second set of blocks.
    return;
  }
  if (Raw(before.combinedName) != Raw(after.combinedName))
    print("Test weight name", F::FieldText(before.combinedName, sizeof before.combinedName),
          F::FieldText(after.combinedName, sizeof after.combinedName));
  if (Raw(before.combinedNominal) != Raw(after.combinedNominal) ||
      before.combinedNominalUnit != after.combinedNominalUnit)
    print(
        "Nominal weight",
        F::FieldText(before.combinedNominal, sizeof before.combinedNominal) + " " +
            UnitText(before.combinedNominalUnit),
        F::FieldText(after.combinedNominal, sizeof after.combinedNominal) + " " + UnitText(after.combinedNominalUnit));
  if (before.combinedWeightClass != after.combinedWeightClass)
    print("Minimum weight class", F::AdapterTestWeightWeightClass(before.combinedWeightClass),
          F::AdapterTestWeightWeightClass(after.combinedWeightClass));
  // The mask decides whether the selection of members has changed; the names are only what is
  // printed. A member renamed under the same mask prints nothing here.
  if (before.memberMask != after.memberMask) print("Test weights", MemberNames(before), MemberNames(after));
}

void PUB_PrinterFormatHistory_C::FormatInternalAdjustmentActivity(CFG_Activitylog_ST record, Lines& lines) {
  using Settings = CFG_ActivityInternalAdjustmentBlock_ST;
  using Planning = CFG_Automatic_Adjustment_Setting_ST;
  // The planning structure is nested in the settings, so each position inside it is this offset
  // plus its offset within the planning.
  constexpr size_t kPlan = offsetof(Settings, planning);
  constexpr size_t kAsFound = offsetof(Settings, asFound), kAsLeft = offsetof(Settings, asLeft),
                   kControlState = offsetof(Settings, controlLimitOn),
                   kWarningState = offsetof(Settings, warningLimitOn), kWarning = offsetof(Settings, warningLimit),
                   kControl = offsetof(Settings, controlLimit), kLimitSize = sizeof(Settings::controlLimit),
                   kErrorManagement = offsetof(Settings, errorManagement),
                   kPlanning = kPlan + offsetof(Planning, planned),
                   kTemperature = kPlan + offsetof(Planning, onTemperature),
                   kLeveling = kPlan + offsetof(Planning, onLevelling),
                   kPowerOn = kPlan + offsetof(Planning, onPowerOn), kSchedule = kPlan + offsetof(Planning, scheduled),
                   kStartTimes = kPlan + offsetof(Planning, starts), kStartTimeSize = sizeof(Planning::StartTime),
                   kWeekdays = kPlan + offsetof(Planning, weekdays);
  // Both limits are read with kLimitSize, and the loop over the start times expects the time one
  // byte after its state flag. The assertion ties both assumptions to the structures.
  static_assert(sizeof(Settings::warningLimit) == kLimitSize && offsetof(Planning::StartTime, time) == 1);
  Changes changes(record, lines);
  AdjustmentHead(lines, Tr("Internal adjustment"));
  WeighingProfileRow(changes);
  changes.Flag(Tr("'As found' test"), kAsFound);
  changes.Flag(Tr("'As left' test"), kAsLeft);
  auto limit = [](const Area& area, size_t at) {
    // The percent sign is fixed here, unlike in LimitText, which chooses it by the stored unit:
    // "0.5" gives "+/-0.5 %".
    return area.U8(at) == 0 ? std::string(kMissing) : "+/-" + area.Text(at, kLimitSize) + " %";
  };
  changes.Flag(Tr("Control limit state"), kControlState);
  if (changes.Old().Raw(kControl, kLimitSize) != changes.New().Raw(kControl, kLimitSize))
    changes.Print(Tr("Control limit"), limit(changes.Old(), kControl), limit(changes.New(), kControl));
  changes.Flag(Tr("Warning limit state"), kWarningState);
  if (changes.Old().Raw(kWarning, kLimitSize) != changes.New().Raw(kWarning, kLimitSize))
    changes.Print(Tr("Warning limit"), limit(changes.Old(), kWarning), limit(changes.New(), kWarning));
  changes.Flag(Tr("Error management"), kErrorManagement);
  changes.Flag(Tr("Planning"), kPlanning);
  changes.Flag(Tr("Start after temperature change"), kTemperature);
  changes.Flag(Tr("Start after leveling"), kLeveling);
  changes.Flag(Tr("Start after power-on"), kPowerOn);
  changes.Flag(Tr("Planning schedule"), kSchedule);
  for (size_t n = 1; n <= 3; ++n) {
    // Headings count from 1 and stored entries from 0: start time 2 lies one entry size after
    // kStartTimes.
    const size_t at = kStartTimes + (n - 1) * kStartTimeSize;
    const std::string heading = Tr("Start time") + " " + std::to_string(n);
    // The entry's first byte is its state flag and the time follows at + 1. They are compared
    // separately, so switching a start time on prints no block for an unchanged time.
    changes.Flag(heading + " " + Tr("state"), at);
    if (changes.BytesDiffer(at + 1, sizeof(Utilities::SYS_Time_ST)))
      changes.Print(heading, TimeText(changes.Old().Get<Utilities::SYS_Time_ST>(at + 1)),
                    TimeText(changes.New().Get<Utilities::SYS_Time_ST>(at + 1)));
  }
  changes.Flag8(Tr("Preferred days"), kWeekdays, [](uint8_t days) {
    // No selected day prints as "---" instead of an empty list.
    return days == 0 ? std::string(kMissing) : adapterTestScheduleWeekdaysList(days).toStdString();
  });
}

void PUB_PrinterFormatHistory_C::FormatExternalAdjustmentActivity(CFG_Activitylog_ST record, Lines& lines) {
  Changes changes(record, lines);
  AdjustmentHead(lines, Tr("External adjustment"));
  // The profile is the one setting compared for an external adjustment; with the same profile on
  // both sides, the entry ends after its name and key.
  WeighingProfileRow(changes);
}

void PUB_PrinterFormatHistory_C::FormatAdjustmentStrategyActivity(CFG_Activitylog_ST record, Lines& lines) {
  Changes changes(record, lines);
  AdjustmentHead(lines, kMissing);
  // The strategy is the first byte of the area. No weighing profile row is printed for it, and the
  // key is "---".
  changes.Flag8(Tr("Adjustment strategy"), 0, [](uint8_t strategy) {
    return adapterAdjustmentStrategyStr(static_cast<APP_AdjustmentConfig_E>(strategy));
  });
}

std::string PUB_PrinterFormatHistory_C::adapterAdjustmentStrategyStr(APP_AdjustmentConfig_E strategy) {
  static const char* const kTexts[] = {"No adjustment", "Internal adjustment", "External adjustment"};
  // A negative number would turn into a very large one in this conversion, so the single upper
  // check refuses it too. The result is then an empty text.
  const auto index = static_cast<size_t>(strategy);
  return index < std::size(kTexts) ? Tr(kTexts[index]) : std::string();
}

// ---- Routine-test configuration ----

void PUB_PrinterFormatHistory_C::FormatSensitivityActivity(CFG_Activitylog_ST record, Lines& lines) {
  using Settings = CFG_ActivitySensitivityBlock_ST;
  constexpr size_t kPoint1 = offsetof(Settings, point1), kPoint2State = offsetof(Settings, point2On),
                   kPoint2 = offsetof(Settings, point2), kFailure = offsetof(Settings, errorManagementOn),
                   kTare = offsetof(Settings, tareContainer), kSchedule = offsetof(Settings, schedule);
  // ScheduleRows gets only the position of the state flag and reads the count from the next byte.
  static_assert(offsetof(Settings, errorManagement) == kFailure + 1);
  Changes changes(record, lines);
  RoutineTestHead(lines, "Sensitivity test");
  WeighingProfileRow(changes);
  changes.Flag(Tr("Tare container"), kTare);
  TestPointRows(changes, kPoint1, kPoint1Labels);
  // Test point 2 has a state of its own, printed between the two points. Its rows are compared
  // whatever that state is, so changes to a switched-off point are still listed.
  changes.Flag(Tr("Test point 2 state"), kPoint2State);
  TestPointRows(changes, kPoint2, kPoint2Labels);
  ScheduleRows(changes, kFailure, kSchedule);
}

void PUB_PrinterFormatHistory_C::FormatRepeatabilityActivity(CFG_Activitylog_ST record, Lines& lines) {
  using Settings = CFG_ActivityRepeatabilityBlock_ST;
  constexpr size_t kRepetitions = offsetof(Settings, repetitions), kTare = offsetof(Settings, tareContainer),
                   kPoint = offsetof(Settings, point), kFailure = offsetof(Settings, errorManagementOn),
                   kSchedule = offsetof(Settings, schedule);
  static_assert(offsetof(Settings, errorManagement) == kFailure + 1);
  Changes changes(record, lines);
  RoutineTestHead(lines, "Repeatability test");
  WeighingProfileRow(changes);
  // std::to_string takes the byte as a number: 10 prints as "10", not as a control character.
  changes.Flag8(Tr("Number of repetitions"), kRepetitions, [](uint8_t count) { return std::to_string(count); });
  changes.Flag(Tr("Tare container"), kTare);
  // This test has one point, so the labels without a point number are used.
  TestPointRows(changes, kPoint, kOnlyPointLabels);
  ScheduleRows(changes, kFailure, kSchedule);
}

void PUB_PrinterFormatHistory_C::FormatEccentricityActivity(CFG_Activitylog_ST record, Lines& lines) {
  using Settings = CFG_ActivityEccentricityBlock_ST;
  constexpr size_t kPoint = offsetof(Settings, point), kFailure = offsetof(Settings, errorManagementOn),
                   kSchedule = offsetof(Settings, schedule);
  // The same neighbourhood check as in the other routine tests: it must hold for each structure
  // whose kFailure goes to ScheduleRows.
  static_assert(offsetof(Settings, errorManagement) == kFailure + 1);
  Changes changes(record, lines);
  RoutineTestHead(lines, "Eccentricity test");
  WeighingProfileRow(changes);
  TestPointRows(changes, kPoint, kOnlyPointLabels);
  ScheduleRows(changes, kFailure, kSchedule);
}

}  // namespace BalanceBusiness
