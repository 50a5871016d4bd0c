/*
 * Turns the balance's current settings into printable label/value lines for a settings slip,
 * appended in print order to a list the caller owns. Each whole-slip method writes the common
 * header first, then its own blocks, and ends with the report configuration. The values come from
 * shared records in the printer formatter's state, mostly by fixed byte offset, so the settings
 * record of the matching application or test has to be loaded beforehand. Small block methods are
 * shared between slips, and several print nothing when no application is running or the feature is
 * not offered. Apart from the header's configuration update, the formatting here does not write to
 * the shared records.
 */
#include "balance/publish/formatter/printer/PUB_PrinterFormatContextualSetting.h"

#include <QString>
#include <cmath>
#include <cstring>
#include <memory>

#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/UTL_Format.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

using F = PUB_PrinterFormatter_C;
using C = PUB_PrinterFormatContextualSetting_C;
using Lines = C::Lines;

constexpr const char* kSrc =
    "source/lib-business/src/balance/publish/formatter/printer/PUB_PrinterFormatContextualSetting";
constexpr const char* kContext = "PUB_PrinterFormatContextualSetting_C";
// Printed in place of an empty profile name or an empty default ID value, so the line does not end
// in a blank.
constexpr const char* kMissing = "---";
// Has no platform weight unit behind it here: UnitText answers "%" before trying the conversion,
// and WeightText returns an empty text for it.
constexpr uint32_t kPercentUnit = 27;
constexpr uint32_t kPiecesUnit = 26;
// Highest unit number FormatAutoZero accepts: 31 is printed, 32 is logged and skipped.
constexpr uint32_t kLastUnit = 31;
constexpr uint16_t kFunctionMask = 21009;
// Valid list indexes are therefore 0 to 2; ReadListProfile ignores anything higher.
constexpr uint16_t kProfileEntries = 3;
// Bytes copied per profile, from the list as well as from a series state. The highest copy offset
// in SeriesState is 3672, so BALTypes must hold at least 3672 + 288 = 3960 bytes.
constexpr size_t kProfileSize = 288;
constexpr size_t kProfileNameBytes = 88;

// Application settings record.
constexpr size_t kMainUnit = 96;
constexpr size_t kInfoUnit = 100;
constexpr size_t kInfoUnitOn = 105;
constexpr size_t kCaptureMode = 112;
constexpr size_t kAutoZeroOn = 116;
constexpr size_t kThresholdEmpty = 117;
constexpr size_t kThreshold = 118;
// The threshold text fills bytes 118 to 135, since 118 + 18 = 136, which is where its unit starts.
// Enlarging it would pull the unit's bytes into the text.
constexpr size_t kThresholdSize = 18;
constexpr size_t kAutoZeroUnit = 136;
constexpr size_t kAutoTareOn = 140;
constexpr size_t kRecallOn = 141;
constexpr size_t kRecallAutomatic = 142;
constexpr size_t kSeriesOn = 143;
constexpr size_t kStatisticsOn = 144;
constexpr size_t kAcceptance = 146;
constexpr size_t kAcceptanceOn = 148;
// From here on the layout depends on the application. Byte 152 starts the target record for
// weighing, holds the sample count for differential weighing and the determination type for
// density, so an offset above this point means nothing without knowing the application.
constexpr size_t kApplicationPart = 152;
constexpr size_t kCaptureInterval = 224;

// Application types.
enum : uint32_t {
  // These numbers select the row in SeriesState and the optional items in
  // FormatWeighingReportSetting. They are a different numbering from PUB_PublishType_E: basic
  // weighing is 0 here but 3 as a publish type, so the two must not be swapped.
  kWeighing = 0,
  kCounting = 1,
  kFormulation = 3,
  kDynamic = 4,
  kDensity = 7,
  kDifferential = 9,
  kCheckWeighing = 11,
  kTotaling = 19,
  kBackWeighing = 26,
};

// Sensitivity test settings.
constexpr size_t kTestPoint2On = 216;

// The source text is the lookup key within kContext. Changing a literal, even a blank in it,
// changes the key that is looked up.
std::string Tr(const char* source) { return F::Translate(kContext, source); }
// The dash is added after the lookup, so the translation key stays free of it and the same key can
// serve with and without a dash.
std::string Dash(const char* source) { return "- " + Tr(source); }

// By the convention used below, indent 0 is for main entries and 2 for the details that belong to
// the entry above them.
void Line(Lines& lines, const std::string& label, const std::string& value, unsigned short indent = 0) {
  F::FormatAlignedText(lines, label, value, indent, 0);
}
void Heading(Lines& lines, const char* source) { Line(lines, Tr(source), ""); }

// Points straight into the shared state and copies nothing, so a later reload of the record
// changes what the next read returns.
const uint8_t* Settings() { return F::State().m_appSettingData.bytes; }

// Copies bytes instead of casting the pointer, because records are read at offsets such as 189
// that need not suit the alignment of T. T must be trivially copyable, and the caller has to make
// sure that sizeof(T) bytes are there.
template <typename T>
T Read(const uint8_t* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}
template <typename T>
T Setting(size_t at) {
  return Read<T>(Settings() + at);
}
bool Flag(size_t at) { return Settings()[at] != 0; }

bool CurrentApplication(uint32_t& type) { return SYS_BusinessPorts::RunningApplication(type); }
bool HasApplication() {
  uint32_t type = 0;
  return CurrentApplication(type);
}

// Gives an empty text for a number the platform does not know or has no text for. Callers that add
// a blank before the unit then print the value followed by that blank alone.
std::string UnitText(uint32_t unit) {
  if (unit == kPercentUnit) return "%";
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return std::string();
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(platform);
  return text != nullptr ? std::string(text) : std::string();
}

// The unit decides both the conversion and the precision. Percent and unknown units yield an empty
// text, so a caller that adds the unit itself still gets a line, just without a number.
std::string WeightText(double grams, uint32_t unit) {
  uint32_t platform = 0;
  if (unit == kPercentUnit || !ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return std::string();
  // Zero-filled and one byte longer than the 25 passed to the conversion. The conversion result is
  // ignored, so what gets printed is whatever the buffer holds afterwards.
  char buffer[26] = {};
  (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToString(grams, buffer, platform, 25, true);
  return F::FieldText(buffer, sizeof buffer);
}

std::string Decimals(double value, int32_t places) {
  char buffer[25] = {};
  (void)Utilities::UTL_FORMAT_Double(buffer, places, sizeof buffer, value);
  return F::FieldText(buffer, sizeof buffer);
}

// QString::number formats in the C locale, so the decimal sign is a point whatever the system
// language. With one decimal, 21.456 becomes "21.5".
std::string Fixed(double value, int decimals) { return QString::number(value, 'f', decimals).toStdString(); }

// The length is deduced from the array type, so it follows the field when its size changes. A
// plain pointer does not compile here; such fields go to FieldText with an explicit size.
template <size_t N>
std::string Text(const char (&field)[N]) {
  return F::FieldText(field, N);
}

std::string LimitText(const char (&limit)[16], uint32_t unit) {
  return "+/-" + Text(limit) + (unit == kPercentUnit ? std::string(" %") : " " + UnitText(unit));
}

std::string TimeText(const Utilities::SYS_Time_ST& time) {
  std::string text;
  PUB_DateTimeFormat_C::FormatTimeToString(text, time, false);
  return text;
}

// Logs a missing interface, unlike ZeroOffered and TareOffered, which treat it silently as "not
// offered". Callers still have to test the result for null.
BalanceInterface::UI_SettingAccess_I* SettingAccess() {
  auto* access = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  if (access == nullptr)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "settingAccess is null.");
  return access;
}

// Lets a slip decide beforehand whether FormatAutoZero would print something, for instance to
// leave out a heading that would have no entries under it.
bool ZeroOffered() {
  auto* access = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  return access != nullptr && access->isAutomaticZeroVisible();
}
bool TareOffered() {
  auto* access = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  return access != nullptr && access->isAutomaticTareVisible();
}

// A fresh read of the balance's function mask; false when it cannot be read.
bool TareEnabledForBalance() {
  // Bit 1 decides: a mask of 6 (binary 110) gives true, 5 (binary 101) gives false. A read that
  // returns something other than 0 counts as disabled.
  uint16_t mask = 0;
  if (SYS_MemStorageMngr_C::Instance()->ReadNVSystemData(kFunctionMask, &mask, 0, "k1") != 0) return false;
  return (mask & 2u) != 0;
}

// The series-state record of a weighing application and where its profile copy sits.
bool SeriesState(uint32_t type, uint16_t& id, size_t& copy) {
  struct Row {
    uint32_t type;
    uint16_t id;
    size_t copy;
  };
  // One row per application type, each with the record to load and the byte offset of the profile
  // inside it. The offsets differ between applications, so a new application needs its own row;
  // without one its slip shows no profile.
  static constexpr Row kRows[] = {
      {kWeighing, 51400, 3652},     {kCheckWeighing, 51401, 3652}, {kCounting, 51402, 3652},
      {kDensity, 51403, 3652},      {kFormulation, 51404, 3672},   {kDynamic, 51405, 3652},
      {kBackWeighing, 51406, 3664}, {kTotaling, 51407, 3664},      {kDifferential, 51408, 3660},
  };
  // On a miss id and copy are left as they were, so the caller may use them only after a true
  // result.
  for (const Row& row : kRows)
    if (row.type == type) {
      id = row.id;
      copy = row.copy;
      return true;
    }
  return false;
}

// For these types the profile comes straight from the list, since they have no row in SeriesState.
bool IsTestOrAdjustment(uint32_t type) { return type == 29 || type == 30 || type == 31 || type == 40 || type == 41; }

// The profile list entry the settings record names; an empty entry for a number past the list.
void ReadListProfile(uint32_t index, uint8_t* entry) {
  // Leaves entry untouched for an index past the list and for a failed read. The caller must
  // therefore pass a zeroed buffer of kProfileSize bytes, which then reads as "no profile". The
  // check also makes the later narrowing to 16 bits lossless.
  if (index >= kProfileEntries) return;
  auto value = std::make_unique<BALArrayTypes>();
  uint32_t len = 0;
  if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(UTL_DataOwner_C::kProfiles, value.get(), len,
                                                       static_cast<uint16_t>(index), 1) == 1)
    std::memcpy(entry, value->bytes, kProfileSize);
}

// Weight is printed as on without looking at bit 0, while bits 1 to 4 select the percent variants.
// With units = 10 (binary 01010) bits 1 and 3 are set, so "%" and "%AM" follow the weight line.
void DifferenceUnits(Lines& lines, uint8_t units, int32_t decimals) {
  Line(lines, Dash("Difference unit"), "");
  const std::string on = Tr("On");
  Line(lines, Tr("Weight"), on, 2);
  static const char* const kUnits[] = {"%", "% Abs.", "%AM", "%AD"};
  for (unsigned bit = 1; bit <= 4; ++bit) {
    if ((units & (1u << bit)) == 0) continue;
    Line(lines, bit == 1 ? std::string("%") : Tr(kUnits[bit - 1]), on, 2);
  }
  // A value above 1 means that something beyond bit 0 is set. With weight alone (units = 1) there
  // is no percentage to round, and the line is left out.
  if (units > 1) Line(lines, Dash("% decimal places"), std::to_string(decimals));
}

// The tolerance value of the target block: percent, or a weight (pieces in piece counting).
std::string ToleranceText(double value, bool percent, bool pieces) {
  // Percent is tested before pieces, so a percent tolerance in piece counting prints as a
  // percentage and not as a count.
  if (percent) return Decimals(value, 1) + " %";
  // Truncation goes toward zero: a stored 12.9 prints as 12 pieces and is not rounded up to 13.
  if (pieces) return std::to_string(static_cast<long long>(std::trunc(value))) + " " + UnitText(kPiecesUnit);
  const uint32_t unit = Setting<uint32_t>(kMainUnit);
  return WeightText(value, unit) + " " + UnitText(unit);
}

// Prints one of three forms: a single inactive line, the target with one symmetric tolerance, or
// the target with separate upper and lower tolerances. The pieces flag changes how numbers are
// written, not which lines appear.
void TargetTolerance(const APP_TargetTolerancesData_ST& record, Lines& lines, bool pieces) {
  if (!record.targetWeightOn) {
    Line(lines, Dash("Target"), Tr("Inactive"));
    return;
  }
  const uint32_t unit = Setting<uint32_t>(kMainUnit);
  std::string target;
  // In piece counting the target is written as the plain number, with the decimal places of the
  // main unit, and skips the weight conversion of the other branch. A unit the platform does not
  // know falls back to 0 places.
  if (pieces) {
    uint32_t platform = 0;
    const int32_t places = ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)
                               ? PlatformCore::WP_WeighingUnit_I::GetUnitDP(platform)
                               : 0;
    target = Decimals(record.targetWeight, places);
  } else {
    target = WeightText(record.targetWeight, unit);
  }
  Line(lines, Dash("Target"), target + " " + UnitText(unit));
  const std::string tol = Tr("Tol.");
  // A symmetric record uses its own value and percent flag. The upper and lower fields are not
  // looked at in that case, so whatever they still hold does not reach the slip.
  if (record.toleranceSymmetric) {
    Line(lines, "+/-" + tol, ToleranceText(record.tolerance, record.toleranceInPercent, pieces), 2);
    return;
  }
  // The two sides are independent: either can be inactive, and one can be a percentage while the
  // other is a weight. Both lines are printed in each case, so a missing side shows as inactive.
  Line(lines, "+" + tol,
       record.toleranceUpperOn ? ToleranceText(record.toleranceUpper, record.toleranceUpperInPercent, pieces)
                               : Tr("Inactive"),
       2);
  Line(
      lines, "-" + tol,
      record.toleranceLowOn ? ToleranceText(record.toleranceLow, record.toleranceLowInPercent, pieces) : Tr("Inactive"),
      2);
}

void ItemLine(Lines& lines, const char* label, PUB_ReportField_E field) {
  Line(lines, Dash(label), C::AdapterOnOff(F::ReportFlag(field)));
}

void EmptyLines(Lines& lines) {
  if (!F::ReportFlag(PUB_REPORT_FOOTER_EMPTY_LINE_ON)) {
    Line(lines, Dash("Empty lines"), Tr("Inactive"));
    return;
  }
  Line(lines, Dash("Empty lines"), Tr("Active"));
  // The enumerator serves as a byte offset into the report record here, and the count is 16 bits
  // wide, not a flag like the neighbouring fields.
  const auto count = Read<uint16_t>(F::State().m_reportData.bytes + PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER);
  Line(lines, Tr("Number of lines"), std::to_string(count), 2);
}

APP_AppIdentificationsData_ST* LoadedIds() {
  // Stops the build if the identification record outgrows BALTypes, because the cast below lays it
  // directly over stored bytes. The returned pointer refers to shared state and must not be freed.
  static_assert(sizeof(APP_AppIdentificationsData_ST) <= sizeof(BALTypes));
  return reinterpret_cast<APP_AppIdentificationsData_ST*>(F::State().m_idsSettingData.bytes);
}

// Stored texts go through the translation like fixed texts.
std::string StoredText(const std::string& text) { return text.empty() ? text : Tr(text.c_str()); }

void Identification(Lines& lines) { C::FormatIdentification(*LoadedIds(), lines); }

}  // namespace

// ---- Frame ----

std::string PUB_PrinterFormatContextualSetting_C::AdapterOnOff(bool on) { return Tr(on ? "Active" : "Inactive"); }

// An unlisted type gives an empty title, which the header still adds as an empty line.
std::string PUB_PrinterFormatContextualSetting_C::AdapterSettingTitle(PUB_PublishType_E type) {
  switch (static_cast<uint32_t>(type)) {
    case 3:
      return Tr("WEIGHING SETTINGS");
    case 4:
      return Tr("CHECK WEIGHING SETTINGS");
    case 5:
      return Tr("TOTALING SETTINGS");
    case 6:
      return Tr("PIECE COUNTING SETTINGS");
    case 8:
      return Tr("DYN. WEIGHING SETTINGS");
    case 9:
      return Tr("BACK-WEIGHING SETTINGS");
    case 10:
      return Tr("DIFFERENTIAL WEIGHING");
    case 11:
      return Tr("DENSITY SETTINGS");
    case 12:
      // The only title that depends on the settings record, so the sensitivity test settings have
      // to be loaded before the header is printed.
      return Tr(Flag(kTestPoint2On) ? "SENSITIVITY TEST - 2 TP" : "SENSITIVITY TEST - 1 TP");
    case 13:
      return Tr("REPEATABILITY TEST");
    case 14:
      return Tr("ECCENTRICITY TEST");
    case 15:
      return Tr("FORMULATION SETTINGS");
    case 17:
      return Tr("EXTERNAL ADJUSTMENT");
    case 18:
      return Tr("INTERNAL ADJUSTMENT");
    default:
      return std::string();
  }
}

void PUB_PrinterFormatContextualSetting_C::FormatRepeatTimes(unsigned char count, Lines& lines) {
  // std::to_string promotes the unsigned char to int, so a count of 10 prints as "10" and not as a
  // control character.
  Line(lines, Dash("No. of repetitions"), std::to_string(count));
}

void PUB_PrinterFormatContextualSetting_C::FormatWeekdaysList(unsigned char days, Lines& lines) {
  static const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  // Bit 0 is Monday and bit 6 is Sunday. A value of 31 (binary 0011111) marks Monday to Friday
  // active and the weekend inactive. The seven lines are printed whatever the value, and bit 7 is
  // ignored.
  for (unsigned bit = 0; bit < 7; ++bit) Line(lines, Tr(kDays[bit]), AdapterOnOff((days & (1u << bit)) != 0), 2);
}

void PUB_PrinterFormatContextualSetting_C::FormatContextualSettingHeader(PUB_PublishType_E type, Lines& lines) {
  // Runs before the rest because the report blocks at the end of a slip read this configuration
  // through ReportFlag. A slip that skipped the header would print them from whatever was loaded
  // earlier.
  F::UpdateReportConfigurationData();
  lines.push_back(AdapterSettingTitle(type));
  // The title of type 10 is spread over two lines, and this is the second. The titles of the other
  // types go out as one line.
  if (static_cast<uint32_t>(type) == 10) lines.push_back(Tr("SETTINGS"));
  F::FormatTimeAndDateStamp(lines);
  F::FormatBalanceType(lines);
  F::FormatBalanceID(lines);
  F::FormatSNR(lines);
  F::FormatSoftwareVersion(lines);
}

void PUB_PrinterFormatContextualSetting_C::FormatTareContainer(bool on, Lines& lines) {
  Line(lines, Dash("Tare cont."), AdapterOnOff(on));
}

// ---- Routine tests and adjustments ----

namespace {
// Returns a copy of the block at the given offset. In the three test records the next value read
// lies 64 bytes after the block starts, for example 152 and 216, or 220 and 284.
CFG_TestPoint_Param_ST TestPoint(size_t at) { return Setting<CFG_TestPoint_Param_ST>(at); }
CFG_Schedule_Frequence_Setting_ST Schedule(size_t at) { return Setting<CFG_Schedule_Frequence_Setting_ST>(at); }
void Specification(Lines& lines) { Heading(lines, "Specification"); }
}  // namespace

void PUB_PrinterFormatContextualSetting_C::FormatSensitivitySetting(Lines& lines) {
  const auto type = static_cast<PUB_PublishType_E>(12);
  FormatContextualSettingHeader(type, lines);
  Specification(lines);
  FormatWeighingProfile(lines);
  // Byte 286 lies behind the error flag (284) and the retry count (285) in the record but is
  // printed ahead of them, so the print order does not show the layout.
  FormatTareContainer(Flag(286), lines);
  FormatTestWeights(type, 1, TestPoint(152), lines);
  // The second block is read only if its flag is set; otherwise the slip has one test point and no
  // test point headings.
  if (Flag(kTestPoint2On)) FormatTestWeights(type, 2, TestPoint(220), lines);
  FormatRoutineTestErrorManagement(Flag(284), Settings()[285], lines);
  FormatRoutineTestPlanning(Schedule(288), lines);
  FormatTestAdjustmentReportSetting(lines);
}

void PUB_PrinterFormatContextualSetting_C::FormatRepeatabilitySetting(Lines& lines) {
  const auto type = static_cast<PUB_PublishType_E>(13);
  FormatContextualSettingHeader(type, lines);
  Specification(lines);
  FormatWeighingProfile(lines);
  // Two single bytes, the count at 152 and the tare flag at 153, come first in this record, so its
  // test point starts at 156 and not at 152 as in the other two tests.
  FormatRepeatTimes(Settings()[152], lines);
  FormatTareContainer(Flag(153), lines);
  FormatTestWeights(type, 1, TestPoint(156), lines);
  FormatRoutineTestErrorManagement(Flag(220), Settings()[221], lines);
  FormatRoutineTestPlanning(Schedule(224), lines);
  FormatTestAdjustmentReportSetting(lines);
}

void PUB_PrinterFormatContextualSetting_C::FormatEccentricitySetting(Lines& lines) {
  const auto type = static_cast<PUB_PublishType_E>(14);
  FormatContextualSettingHeader(type, lines);
  Specification(lines);
  FormatWeighingProfile(lines);
  FormatTestWeights(type, 1, TestPoint(152), lines);
  FormatRoutineTestErrorManagement(Flag(216), Settings()[217], lines);
  FormatRoutineTestPlanning(Schedule(220), lines);
  FormatTestAdjustmentReportSetting(lines);
}

// Has neither test weights nor management blocks: the header and profile are followed directly by
// the report configuration.
void PUB_PrinterFormatContextualSetting_C::FormatExternalAdjustmentSetting(Lines& lines) {
  FormatContextualSettingHeader(static_cast<PUB_PublishType_E>(17), lines);
  Specification(lines);
  FormatWeighingProfile(lines);
  FormatTestAdjustmentReportSetting(lines);
}

void PUB_PrinterFormatContextualSetting_C::FormatInternalAdjustmentSetting(Lines& lines) {
  FormatContextualSettingHeader(static_cast<PUB_PublishType_E>(18), lines);
  Specification(lines);
  FormatWeighingProfile(lines);
  FormatInternalAsFoundLeft(lines);
  Heading(lines, "Management");
  // Unlike the routine tests, this flag is printed as stored, without asking for user management,
  // and there is no retry line.
  Line(lines, Dash("Error"), AdapterOnOff(Flag(188)));
  // The planning block starts at the odd offset 189, which works because Setting copies it out
  // byte by byte.
  FormatInternalPlanning(Setting<CFG_Automatic_Adjustment_Setting_ST>(189), lines);
  FormatTestAdjustmentReportSetting(lines);
}

void PUB_PrinterFormatContextualSetting_C::FormatTestWeights(PUB_PublishType_E type, unsigned char point,
                                                             CFG_TestPoint_Param_ST param, Lines& lines) {
  // The headings serve to tell two points apart, so they appear only in a sensitivity test with
  // the second point on. The other tests pass point 1 and get no heading.
  if (static_cast<uint32_t>(type) == 12 && Flag(kTestPoint2On))
    Heading(lines, point == 2 ? "TEST POINT 2" : "TEST POINT 1");
  Line(lines, Dash("Nominal"), Text(param.nominal) + " " + UnitText(param.nominalUnit));
  Line(lines, Dash("Weight class"), F::AdapterTestWeightWeightClass(param.weightClass));
  Line(lines, Tr("Control"), LimitText(param.controlLimit, param.limitUnit));
  // The control limit is printed in any case, the warning limit only when switched on. Both share
  // one unit field, so they cannot be printed in different units.
  if (param.warningLimitOn != 0) Line(lines, Tr("Warning"), LimitText(param.warningLimit, param.limitUnit));
}

void PUB_PrinterFormatContextualSetting_C::FormatRoutineTestErrorManagement(bool on, unsigned char retries,
                                                                            Lines& lines) {
  // This heading also covers the planning lines, so callers print the planning directly after this
  // block. Something printed in between would appear to belong to it.
  Heading(lines, "Management");
  // Retries need someone to log in again, so without user management there are none.
  const bool active = on && F::UserManagementActive();
  Line(lines, Dash("Error"), AdapterOnOff(active));
  if (active) Line(lines, Tr("Retry"), std::to_string(retries), 2);
}

void PUB_PrinterFormatContextualSetting_C::FormatRoutineTestPlanning(CFG_Schedule_Frequence_Setting_ST schedule,
                                                                     Lines& lines) {
  // Without planning the remaining fields are not printed, so old values in them do not show up on
  // the slip.
  if (schedule.planned == 0) {
    Line(lines, Dash("Planning"), Tr("Inactive"));
    return;
  }
  Line(lines, Dash("Planning"), F::getFrequencyTypeString(static_cast<int32_t>(schedule.frequency)));
  Line(lines, Tr("Start time"), TimeText(schedule.startTime), 2);
  Line(lines, Tr("Notification"), std::to_string(schedule.reminderHours) + " " + Tr("hours before test"), 2);
  // Frequencies 1 and 2 use the weekday bits, 3 and 4 a single day with its occurrence. For other
  // values the slip ends the planning after the notification line.
  if (schedule.frequency == 1 || schedule.frequency == 2) {
    Line(lines, Dash("Preferred days"), "");
    FormatWeekdaysList(schedule.weekdays, lines);
  } else if (schedule.frequency == 3 || schedule.frequency == 4) {
    Line(lines, Dash("Preferred day"), F::getPreferDayString(schedule.preferredDay));
    Line(lines, Dash("Occurrence"), F::getDayOccurString(schedule.occurrence));
  }
}

void PUB_PrinterFormatContextualSetting_C::FormatInternalAsFoundLeft(Lines& lines) {
  const bool found = Flag(152);
  const bool left = Flag(153);
  Line(lines, Dash("'As found' test"), AdapterOnOff(found));
  Line(lines, Dash("'As left' test"), AdapterOnOff(left));
  // The limits apply to both tests together, so they are left out only when neither test is on.
  if (!found && !left) return;
  // The two texts take 16 bytes each and lie back to back: 156 + 16 = 172 for the control limit,
  // and 172 + 16 = 188 is the error flag read by the caller. Both are printed as percentages.
  if (Flag(155)) Line(lines, Tr("Warning"), "+/-" + F::FieldText(Settings() + 156, 16) + " %");
  Line(lines, Tr("Control"), "+/-" + F::FieldText(Settings() + 172, 16) + " %");
}

void PUB_PrinterFormatContextualSetting_C::FormatInternalPlanning(CFG_Automatic_Adjustment_Setting_ST planning,
                                                                  Lines& lines) {
  const bool planned = planning.planned != 0;
  Line(lines, Dash("Planning"), AdapterOnOff(planned));
  Line(lines, Dash("Start events"), "");
  // The stored event flags are combined with the planning flag, so they print as inactive when
  // planning is off, even if the record still has them set.
  Line(lines, Tr("Temp change"), AdapterOnOff(planned && planning.onTemperature != 0), 2);
  Line(lines, Tr("Leveling"), AdapterOnOff(planned && planning.onLevelling != 0), 2);
  Line(lines, Tr("Power-on"), AdapterOnOff(planned && planning.onPowerOn != 0), 2);
  // When the times cannot be adjusted the block ends after the start events. Schedule and
  // preferred days are then absent altogether, not shown as inactive.
  if (!ADP_SystemParameter_I::IsKorbTimeAdjustable()) return;
  if (!planned || planning.scheduled == 0) {
    Line(lines, Dash("Schedule"), Tr("Inactive"));
    return;
  }
  Line(lines, Dash("Schedule"), Tr("Active"));
  for (unsigned k = 0; k < 3; ++k) {
    const auto& start = planning.starts[k];
    const Utilities::SYS_Time_ST time = start.time;
    // A start time that is off keeps its line, so the printed numbers 1 to 3 go on matching the
    // slots 0 to 2.
    Line(lines, Tr("Start time") + " " + std::to_string(k + 1), start.on != 0 ? TimeText(time) : Tr("Inactive"), 2);
  }
  Line(lines, Dash("Preferred days"), "");
  FormatWeekdaysList(planning.weekdays, lines);
}

// The report block of the tests and adjustments. It has no task or result sections and lists the
// level state as the sole quality item; FormatWeighingReportSetting is the fuller counterpart for
// the weighing applications.
void PUB_PrinterFormatContextualSetting_C::FormatTestAdjustmentReportSetting(Lines& lines) {
  Heading(lines, "REPORT CONFIGURATION");
  Heading(lines, "Header");
  ItemLine(lines, "Title", PUB_REPORT_HEADER_TITLE_ON);
  ItemLine(lines, "Date/time", PUB_REPORT_HEADER_DATE_TIME_ON);
  // Without user management there is no user to name, so the item is left out instead of being
  // shown as inactive.
  if (F::UserManagementActive()) ItemLine(lines, "User name", PUB_REPORT_HEADER_USER_ON);
  Heading(lines, "Footer");
  ItemLine(lines, "Date/time", PUB_REPORT_FOOTER_DATE_TIME_ON);
  ItemLine(lines, "Signature", PUB_REPORT_FOOTER_SIGNATURE_ON);
  EmptyLines(lines);
  Heading(lines, "Balance information");
  ItemLine(lines, "Balance type", PUB_REPORT_BALANCE_TYPE_ON);
  ItemLine(lines, "Balance ID", PUB_REPORT_BALANCE_ID_ON);
  ItemLine(lines, "Balance SNR", PUB_REPORT_BALANCE_SNR_ON);
  ItemLine(lines, "SW version", PUB_REPORT_SOFTWARE_VERSION_ON);
  Heading(lines, "Quality information");
  ItemLine(lines, "Level state", PUB_REPORT_LEVEL_STATE_ON);
}

// ---- Weighing applications ----

namespace {

// Valid only while the loaded record belongs to basic weighing, check weighing or piece counting,
// the three slips that call it. Other applications keep different values at the same offset.
APP_TargetTolerancesData_ST Tolerances() { return Setting<APP_TargetTolerancesData_ST>(kApplicationPart); }
// The cast does not check the stored number; FormatAutoZero does that before using it.
Utilities::WP_UNIT_tUnit ZeroUnit() { return static_cast<Utilities::WP_UNIT_tUnit>(Setting<uint32_t>(kAutoZeroUnit)); }

// Keeps the order of the weighing lines the same for the applications that use it, while the flags
// drop lines an application does not have. Statistics are printed regardless of the flags and look
// at the series setting themselves.
void WeighingSection(Lines& lines, bool infoUnit, bool capture, bool series) {
  Heading(lines, "Weighing");
  if (infoUnit) C::FormatSecondUnit(lines);
  C::FormatWeighingProfile(lines);
  if (capture) C::FormatCaptureMode(lines);
  if (series) C::FormatSeries(lines);
  C::FormatStatistics(lines);
}

// The heading comes before the visibility checks inside the zero and tare methods, so it stays
// even if those two print nothing.
void FullAutomation(Lines& lines) {
  Heading(lines, "Automation");
  C::FormatAutoZero(ZeroUnit(), lines);
  C::FormatAutoTare(lines);
  C::FormatPreTare(lines);
  C::FormatRecallWeight(lines);
}

}  // namespace

void PUB_PrinterFormatContextualSetting_C::FormatBasicWeighingSetting(Lines& lines) {
  FormatContextualSettingHeader(static_cast<PUB_PublishType_E>(3), lines);
  FormatMainUnit(lines);
  FormatTargetTolerance(Tolerances(), lines);
  Identification(lines);
  WeighingSection(lines, true, true, true);
  FullAutomation(lines);
  FormatWeighingReportSetting(kWeighing, lines);
}

void PUB_PrinterFormatContextualSetting_C::FormatCheckWeighingSetting(Lines& lines) {
  FormatContextualSettingHeader(static_cast<PUB_PublishType_E>(4), lines);
  FormatMainUnit(lines);
  FormatTargetTolerance(Tolerances(), lines);
  Line(lines, Dash("Threshold"), Flag(224) ? std::to_string(Setting<int32_t>(228)) + " %" : Tr("Inactive"));
  Identification(lines);
  WeighingSection(lines, true, true, true);
  FullAutomation(lines);
  FormatWeighingReportSetting(kCheckWeighing, lines);
}

void PUB_PrinterFormatContextualSetting_C::FormatTotalingSetting(Lines& lines) {
  FormatContextualSettingHeader(static_cast<PUB_PublishType_E>(5), lines);
  FormatMainUnit(lines);
  Identification(lines);
  Heading(lines, "Weighing");
  FormatWeighingProfile(lines);
  FormatCaptureMode(lines);
  Heading(lines, "Automation");
  if (ZeroOffered()) FormatAutoZero(ZeroUnit(), lines);
  // The stored function mask is read only if tare is offered at all, because && stops at the first
  // false. FormatAutoTare itself checks the visibility but not this mask, so the condition has to
  // stay here.
  if (TareOffered() && TareEnabledForBalance()) FormatAutoTare(lines);
  FormatPreTare(lines);
  FormatWeighingReportSetting(kTotaling, lines);
}

void PUB_PrinterFormatContextualSetting_C::FormatPieceCountingSetting(Lines& lines) {
  FormatContextualSettingHeader(static_cast<PUB_PublishType_E>(6), lines);
  // The reference block takes the place of a main unit line. It is read from offset 228, behind
  // the target record that starts at 152.
  FormatReferenceInfo(Setting<APP_CountingReferenceInfo_ST>(228), lines);
  FormatPieceCountingTargetTolerance(Tolerances(), lines);
  Identification(lines);
  WeighingSection(lines, true, true, true);
  FullAutomation(lines);
  FormatWeighingReportSetting(kCounting, lines);
}

void PUB_PrinterFormatContextualSetting_C::FormatDynamicSetting(Lines& lines) {
  FormatContextualSettingHeader(static_cast<PUB_PublishType_E>(8), lines);
  // This block prints the unit itself, which is why no main unit line follows. The slip also
  // leaves out the capture mode and so cannot use WeighingSection.
  FormatDynamicInfo(lines);
  Identification(lines);
  Heading(lines, "Weighing");
  FormatSecondUnit(lines);
  FormatWeighingProfile(lines);
  FormatSeries(lines);
  FormatStatistics(lines);
  Heading(lines, "Automation");
  FormatDynamicSampleTare(lines);
  FormatAutoZero(ZeroUnit(), lines);
  FormatAutoTare(lines);
  FormatPreTare(lines);
  FormatWeighingReportSetting(kDynamic, lines);
}

void PUB_PrinterFormatContextualSetting_C::FormatBackWeighingSetting(Lines& lines) {
  FormatContextualSettingHeader(static_cast<PUB_PublishType_E>(9), lines);
  FormatBackWeighingInfo(lines);
  FormatMainUnit(lines);
  Identification(lines);
  WeighingSection(lines, false, true, true);
  Heading(lines, "Automation");
  FormatAutoZero(ZeroUnit(), lines);
  FormatPreTare(lines);
  FormatWeighingReportSetting(kBackWeighing, lines);
}

void PUB_PrinterFormatContextualSetting_C::FormatDifferentialWeighingSetting(Lines& lines) {
  FormatContextualSettingHeader(static_cast<PUB_PublishType_E>(10), lines);
  FormatDifferentialWeighingInfo(lines);
  FormatMainUnit(lines);
  Identification(lines);
  // The last flag drops the series line here, and the first one the info unit.
  WeighingSection(lines, false, true, false);
  Heading(lines, "Automation");
  FormatAutoZero(ZeroUnit(), lines);
  FormatPreTare(lines);
  FormatWeighingReportSetting(kDifferential, lines);
}

void PUB_PrinterFormatContextualSetting_C::FormatDensitySetting(Lines& lines) {
  FormatContextualSettingHeader(static_cast<PUB_PublishType_E>(11), lines);
  FormatDensityInfo(lines);
  // Prints the main unit among the initial values, so the density slip needs no separate main unit
  // line. It has no automation block either.
  FormatDensityLiquidInfo(lines);
  Identification(lines);
  WeighingSection(lines, false, true, true);
  FormatWeighingReportSetting(kDensity, lines);
}

void PUB_PrinterFormatContextualSetting_C::FormatFormulationSetting(Lines& lines) {
  FormatContextualSettingHeader(static_cast<PUB_PublishType_E>(15), lines);
  FormatMainUnit(lines);
  Identification(lines);
  Heading(lines, "Weighing");
  FormatWeighingProfile(lines);
  FormatCaptureMode(lines);
  // Auto zero is the sole automation entry of this slip. Testing it before the heading avoids
  // printing "Automation" with nothing below it.
  if (ZeroOffered()) {
    Heading(lines, "Automation");
    FormatAutoZero(ZeroUnit(), lines);
  }
  FormatWeighingReportSetting(kFormulation, lines);
}

void PUB_PrinterFormatContextualSetting_C::FormatMainUnit(Lines& lines) {
  // With no application running the whole line is left out, not printed with an empty value.
  if (!HasApplication()) return;
  Line(lines, Dash("Main unit"), UnitText(Setting<uint32_t>(kMainUnit)));
}

void PUB_PrinterFormatContextualSetting_C::FormatSecondUnit(Lines& lines) {
  if (!HasApplication()) return;
  Line(lines, Dash("Info unit"), Flag(kInfoUnitOn) ? UnitText(Setting<uint32_t>(kInfoUnit)) : Tr("Inactive"));
}

// Takes the profile from one of three places: the state of a running series, the profile list, or
// neither, in which case the zeroed entry stands for "none". The name and the optional smallest
// net weight are then read from the same 288-byte entry, whichever source filled it.
void PUB_PrinterFormatContextualSetting_C::FormatWeighingProfile(Lines& lines) {
  uint32_t type = 0;
  if (!CurrentApplication(type)) return;
  auto entry = std::make_unique<uint8_t[]>(kProfileSize);
  // The zeros matter when no source fills the entry: the name is then empty and prints as "---",
  // and byte 3 is 0, so the smallest net weight line is skipped.
  std::memset(entry.get(), 0, kProfileSize);
  uint16_t id = 0;
  size_t copy = 0;
  // A state that cannot be loaded, or whose first byte is 0, falls back to the list entry named at
  // the start of the settings record.
  if (SeriesState(type, id, copy)) {
    auto state = std::make_unique<BALTypes>();
    std::memset(state->bytes, 0, sizeof state->bytes);
    uint32_t len = 0;
    // A run under way keeps the profile it started with.
    if (UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, *state, len) && state->bytes[0] != 0)
      std::memcpy(entry.get(), state->bytes + copy, kProfileSize);
    else
      ReadListProfile(Setting<uint16_t>(0), entry.get());
  } else if (IsTestOrAdjustment(type)) {
    // Test and adjustment records hold the list index as 32 bits at offset 0, application records
    // as 16 bits. The widths must stay as they are, or neighbouring bytes would become part of the
    // index.
    ReadListProfile(Setting<uint32_t>(0), entry.get());
  }
  // Cut on a whole character, so a long name stays readable.
  std::string name = F::FieldText(entry.get() + 28, kProfileNameBytes);
  Line(lines, Dash("Weighing profile"), name.empty() ? std::string(kMissing) : name);
  // Byte 3 tells whether a smallest net weight exists. Its text fills bytes 4 to 23 and its unit
  // bytes 24 to 27, directly ahead of the name at 28.
  if (entry[3] != 0)
    Line(lines, Dash("Smallest net weight"),
         F::FieldText(entry.get() + 4, 20) + " " + UnitText(Read<uint32_t>(entry.get() + 24)));
}

void PUB_PrinterFormatContextualSetting_C::FormatCaptureMode(Lines& lines) {
  const std::string label = Dash("Capture mode");
  // Modes 2 and 3 share their first line and differ only in the second, which has an empty label
  // so that it reads as a continuation. An unknown mode prints nothing, not even the label.
  switch (Setting<int32_t>(kCaptureMode)) {
    case 0:
      Line(lines, label, Tr("Stable"));
      return;
    case 1:
      Line(lines, label, Tr("Immediate"));
      return;
    case 2:
      Line(lines, label, Tr("Automatic, stable"));
      Line(lines, "", Tr("(zero excluded)"));
      return;
    case 3:
      Line(lines, label, Tr("Automatic, stable"));
      Line(lines, "", Tr("(zero included)"));
      return;
    case 4:
      Line(lines, label, Tr("Continuous"));
      // The blanks around the number are part of the translated texts. With an interval of 10 the
      // untranslated line reads "every 10 seconds"; a translation without those blanks would run
      // into the number.
      Line(lines, "", Tr("every ") + std::to_string(Setting<uint16_t>(kCaptureInterval)) + Tr(" seconds"));
      return;
    default:
      return;
  }
}

void PUB_PrinterFormatContextualSetting_C::FormatSeries(Lines& lines) {
  Line(lines, Dash("Series"), AdapterOnOff(Flag(kSeriesOn)));
}

void PUB_PrinterFormatContextualSetting_C::FormatStatistics(Lines& lines) {
  // Statistics need a series. With the series off they print as inactive even if their own flag is
  // still set, and the acceptance line is dropped as well.
  if (!Flag(kSeriesOn)) {
    Line(lines, Dash("Statistics"), Tr("Inactive"));
    return;
  }
  Line(lines, Dash("Statistics"), AdapterOnOff(Flag(kStatisticsOn)));
  if (!Flag(kStatisticsOn)) return;
  // The limit is a whole percentage with its own flag: a stored 5 prints as "+/-5 %", and with the
  // flag off the line stays but says inactive.
  Line(lines, Tr("Acceptance"),
       Flag(kAcceptanceOn) ? "+/-" + std::to_string(Setting<uint16_t>(kAcceptance)) + " %" : Tr("Inactive"), 2);
}

void PUB_PrinterFormatContextualSetting_C::FormatDynamicSampleTare(Lines& lines) {
  Line(lines, Dash("Sample tare"), AdapterOnOff(Flag(160)));
}

void PUB_PrinterFormatContextualSetting_C::FormatAutoZero(Utilities::WP_UNIT_tUnit unit, Lines& lines) {
  if (!HasApplication()) return;
  const auto number = static_cast<uint32_t>(unit);
  // Checked before the interface is asked, so an invalid unit is logged even when auto zero is
  // hidden. The method then returns without printing, and the caller goes on with its next block.
  if (number > kLastUnit) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d",
                                 "FormatAutoZero", static_cast<int>(number));
    return;
  }
  auto* access = SettingAccess();
  if (access == nullptr || !access->isAutomaticZeroVisible()) return;
  Line(lines, Dash("Auto. zero"), AdapterOnOff(Flag(kAutoZeroOn)));
  // The threshold belongs to an active auto zero. It is also skipped when the record marks the
  // text as empty, which avoids a unit without a number.
  if (Flag(kAutoZeroOn) && !Flag(kThresholdEmpty))
    Line(lines, Tr("Thres."), F::FieldText(Settings() + kThreshold, kThresholdSize) + " " + UnitText(number), 2);
}

void PUB_PrinterFormatContextualSetting_C::FormatAutoTare(Lines& lines) {
  if (!HasApplication()) return;
  auto* access = SettingAccess();
  if (access == nullptr || !access->isAutomaticTareVisible()) return;
  Line(lines, Dash("Auto. tare"), AdapterOnOff(Flag(kAutoTareOn)));
}

void PUB_PrinterFormatContextualSetting_C::FormatPreTare(Lines& lines) {
  if (!HasApplication()) return;
  // Comes from a record of its own, not from the application settings: byte 0 is the on flag,
  // bytes 4 to 7 are the unit and the 32-byte text starts at 8.
  const uint8_t* preset = F::State().m_presetTareData.bytes;
  Line(lines, Dash("Preset tare"),
       preset[0] != 0 ? F::FieldText(preset + 8, 32) + " " + UnitText(Read<uint32_t>(preset + 4)) : Tr("Inactive"));
}

void PUB_PrinterFormatContextualSetting_C::FormatRecallWeight(Lines& lines) {
  if (!HasApplication()) return;
  // The automatic flag counts only while recall is on; otherwise the line says inactive whatever
  // that flag holds.
  Line(lines, Dash("Recall"), !Flag(kRecallOn) ? Tr("Inactive") : Tr(Flag(kRecallAutomatic) ? "Automatic" : "Manual"));
}

// ---- Application blocks ----

void PUB_PrinterFormatContextualSetting_C::FormatTargetTolerance(APP_TargetTolerancesData_ST record, Lines& lines) {
  TargetTolerance(record, lines, false);
}

void PUB_PrinterFormatContextualSetting_C::FormatPieceCountingTargetTolerance(APP_TargetTolerancesData_ST record,
                                                                              Lines& lines) {
  TargetTolerance(record, lines, true);
}

// Has two layouts. A single piece with a weight in mode 1 or 2 needs one line, while other
// references show the number of pieces and the average weight. With pieces = 10 the second layout
// is used even in mode 1.
void PUB_PrinterFormatContextualSetting_C::FormatReferenceInfo(APP_CountingReferenceInfo_ST reference, Lines& lines) {
  const std::string weight = Text(reference.pieceWeight);
  const std::string unit = UnitText(reference.unit);
  // Before a reference is set its piece weight is empty: no unit without a number.
  const bool defined = reference.pieceWeightEmpty == 0 && weight.find_first_not_of(' ') != std::string::npos;
  // Used by both layouts, so a missing weight is reported the same way in each. "Not Defined" is
  // looked up under another context than kContext, so replacing the call with Tr would change the
  // lookup.
  const auto weightLine = [&](const std::string& label) {
    if (defined)
      F::FormatAlignedWeight(lines, label, weight, unit, 0, 0, 0);
    else
      Line(lines, label, F::Translate("PUB_PrinterFormatter_C", "Not Defined"));
  };
  if (reference.pieces == 1 && (reference.referenceMode == 1 || reference.referenceMode == 2)) {
    weightLine(Tr(reference.referenceMode == 1 ? "Manual piece weight:" : "Piece weight:"));
    return;
  }
  Line(lines, Tr("Reference PCS"), std::to_string(reference.pieces));
  weightLine(Tr("Reference AVG"));
}

void PUB_PrinterFormatContextualSetting_C::FormatDensityInfo(Lines& lines) {
  Heading(lines, "Density");
  // Only 0 stands for a solid; other values print as liquid.
  Line(lines, Dash("Determination type"), Tr(Setting<int32_t>(152) == 0 ? "Solid" : "Liquid"));
  Line(lines, Dash("Density unit"), "g/cm3");
  Line(lines, Dash("Decimal places"), std::to_string(Setting<int32_t>(156)));
}

void PUB_PrinterFormatContextualSetting_C::FormatDensityLiquidInfo(Lines& lines) {
  Line(lines, Dash("Initial values"), "");
  Line(lines, Tr("Unit"), UnitText(Setting<uint32_t>(kMainUnit)), 2);
  const std::string degrees = " " + F::GetDegreeToken();
  // The two cases use different fields. A custom liquid has its temperature at 272 and its density
  // at 280, while distilled water has its temperature at 256, right after the name field (164 + 92
  // = 256). Reading the wrong one would print the other case's temperature.
  if (Setting<int32_t>(160) != 1) {
    Line(lines, Tr("Temperature"), Fixed(Setting<double>(272), 1) + degrees, 2);
    Line(lines, Tr("Aux. liquid"), Tr("Custom"), 2);
    Line(lines, Tr("Aux. liquid name"), F::FieldText(Settings() + 164, 92), 2);
    // Five decimals are written even if the stored value has fewer: 0.789 prints as "0.78900
    // g/cm3".
    Line(lines, Tr("Aux. liquid density"), Fixed(Setting<double>(280), 5) + " g/cm3", 2);
    return;
  }
  const double temperature = Setting<double>(256);
  Line(lines, Tr("Temperature"), Fixed(temperature, 1) + degrees, 2);
  Line(lines, Tr("Aux. liquid"), Tr("Distilled water"), 2);
  // The density of water is not stored but computed from the unrounded temperature, so it can
  // differ slightly from what the one-decimal temperature printed above would give.
  Line(lines, Tr("Aux. liquid density"), Fixed(UTL_Utilities_C::getWaterDensityValue(temperature), 5) + " g/cm3", 2);
}

void PUB_PrinterFormatContextualSetting_C::FormatBackWeighingInfo(Lines& lines) {
  Heading(lines, "BACK-WEIGHING");
  FormatTareContainer(Flag(152), lines);
  DifferenceUnits(lines, Settings()[153], Setting<int32_t>(156));
  // A 32-bit value in which 1 means unsigned. Differential weighing keeps the same choice in a
  // byte where nonzero means signed, so the two lines cannot share one condition.
  Line(lines, Dash("Difference value"), Tr(Setting<int32_t>(160) == 1 ? "Unsigned" : "Signed"));
}

void PUB_PrinterFormatContextualSetting_C::FormatDifferentialWeighingInfo(Lines& lines) {
  Heading(lines, "DIFFERENTIAL WEIGHING");
  Line(lines, Dash("Samples"), std::to_string(Settings()[152]));
  Line(lines, Dash("Back-weighings seq."), "");
  // The number is put in after the translation, so a language can place %1 where its grammar needs
  // it; a stored 3 gives "3 per sample" in the source text. Converting from and to UTF-8 keeps
  // translated characters intact.
  Line(lines, "", QString::fromUtf8(Tr("%1 per sample").c_str()).arg(Settings()[153]).toUtf8().toStdString());
  Line(lines, Dash("Weighing sequence"), "");
  Line(lines, "", Tr(Setting<int32_t>(156) == 0 ? "Initial weight first" : "Sample by sample"));
  Line(lines, Dash("Spill correction"), "");
  Line(lines, "", AdapterOnOff(Flag(161)));
  FormatTareContainer(Flag(160), lines);
  DifferenceUnits(lines, Settings()[162], Setting<int32_t>(164));
  Line(lines, Dash("Difference value"), Tr(Flag(168) ? "Signed" : "Unsigned"));
}

void PUB_PrinterFormatContextualSetting_C::FormatDynamicInfo(Lines& lines) {
  Heading(lines, "DYNAMIC WEIGHING");
  Line(lines, Tr("Measuring time"), std::to_string(Setting<uint16_t>(152)) + Tr(" s"));
  Line(lines, Tr("Start mode"), Tr(Setting<int32_t>(156) == 1 ? "Automatic" : "Manual"));
  Line(lines, Tr("Unit"), UnitText(Setting<uint32_t>(kMainUnit)));
}

// ---- Identification and report configuration ----

void PUB_PrinterFormatContextualSetting_C::FormatIdentification(APP_AppIdentificationsData_ST ids, Lines& lines) {
  Heading(lines, "Identification");
  // The printed order differs from the stored one: ID 1 is the last entry, index 3, and the loop
  // below prints entries 0 to 2 as ID 2 to ID 4.
  const APP_AppIdentification_ST& sample = ids.entries[3];
  Line(lines, Dash("ID 1"), AdapterOnOff(sample.active != 0));
  if (sample.active != 0) {
    Line(lines, Tr("Label"), StoredText(Text(sample.label)), 2);
    const std::string value = Text(sample.value);
    Line(lines, Tr("Default"), value.empty() ? std::string(kMissing) : StoredText(value), 2);
    Line(lines, Tr("Prompt"), AdapterOnOff(sample.prompt != 0), 2);
  }
  for (unsigned i = 0; i < 3; ++i) {
    const APP_AppIdentification_ST& task = ids.entries[i];
    // Only the word "ID" is translated and the number is appended: index 0 gives "- ID 2" in the
    // source text. That is why Dash is not used as it is for ID 1, whose number is part of the
    // key.
    const std::string label = "- " + Tr("ID") + " " + std::to_string(i + 2);
    Line(lines, label, AdapterOnOff(task.active != 0));
    if (task.active == 0) continue;
    Line(lines, Tr("Label"), StoredText(Text(task.label)), 2);
    const std::string value = Text(task.value);
    // The timestamp default wins over a stored value, so a value left in the record is not shown
    // while the flag is set. Its marker is printed untranslated.
    Line(lines, Tr("Default"),
         task.timeStampDefault != 0 ? std::string("[Timestamp]")
         : value.empty()            ? std::string(kMissing)
                                    : StoredText(value),
         2);
    Line(lines, Tr("Prompt"), AdapterOnOff(task.prompt != 0), 2);
    // Type 0 is the series ID and the sole kind that gets a timestamp line. Other type values
    // print as sample IDs.
    if (task.type == 0) {
      Line(lines, Tr("ID Type"), Tr("Series"), 2);
      Line(lines, Tr("Timestamp"), AdapterOnOff(task.timeStampDefault != 0), 2);
    } else {
      Line(lines, Tr("ID Type"), Tr("Sample"), 2);
    }
  }
}

// Prints the full report block and uses the application type to leave out items that do not apply.
// As an example, kDynamic gets no tolerance and no measurement details, but keeps the application
// settings and the info weight. A new application type gets the defaults of these conditions
// unless it is added to them.
void PUB_PrinterFormatContextualSetting_C::FormatWeighingReportSetting(uint32_t type, Lines& lines) {
  Heading(lines, "REPORT CONFIGURATION");
  Heading(lines, "Header");
  ItemLine(lines, "Title", PUB_REPORT_HEADER_TITLE_ON);
  // The title text goes below its on/off line only when the title is switched on.
  if (F::ReportFlag(PUB_REPORT_HEADER_TITLE_ON)) Line(lines, "", F::GetAppliactionTitle(type));
  ItemLine(lines, "Date/time", PUB_REPORT_HEADER_DATE_TIME_ON);
  if (F::UserManagementActive()) ItemLine(lines, "User name", PUB_REPORT_HEADER_USER_ON);
  Heading(lines, "Footer");
  ItemLine(lines, "Date/time", PUB_REPORT_FOOTER_DATE_TIME_ON);
  ItemLine(lines, "Signature", PUB_REPORT_FOOTER_SIGNATURE_ON);
  EmptyLines(lines);
  Heading(lines, "Balance information");
  ItemLine(lines, "Balance type", PUB_REPORT_BALANCE_TYPE_ON);
  ItemLine(lines, "Balance ID", PUB_REPORT_BALANCE_ID_ON);
  ItemLine(lines, "Balance SNR", PUB_REPORT_BALANCE_SNR_ON);
  ItemLine(lines, "SW version", PUB_REPORT_SOFTWARE_VERSION_ON);
  Heading(lines, "Quality information");
  Heading(lines, "Balance quality states");
  ItemLine(lines, "Profile", PUB_REPORT_WEIGHING_PROFILE_ON);
  ItemLine(lines, "Adjustment", PUB_REPORT_ADJUST_DATE_TIME_ON);
  ItemLine(lines, "Routine test", PUB_REPORT_ROUTINE_TEST_INFO_ON);
  Heading(lines, "Sample quality states");
  ItemLine(lines, "Result", PUB_REPORT_RESULT_STATE_ON);
  ItemLine(lines, "Level", PUB_REPORT_LEVEL_STATE_ON);
  ItemLine(lines, "Brevolt", PUB_REPORT_BREVOLT_STATE_ON);
  // Leaves the tolerance item to basic weighing, check weighing, piece counting and density.
  const bool noTolerance =
      type == kFormulation || type == kDynamic || type == kDifferential || type == kTotaling || type == kBackWeighing;
  if (!noTolerance) ItemLine(lines, "Tolerance", PUB_REPORT_TOLERANCE_STATE_ON);
  // Formulation and totaling have no task section, so the heading is skipped together with its
  // items.
  if (type != kFormulation && type != kTotaling) {
    Heading(lines, "Task information");
    ItemLine(lines, "App. settings", PUB_REPORT_APP_SETTINGS_ON);
    if (type == kDensity || type == kDifferential || type == kBackWeighing)
      ItemLine(lines, "Meas. details", PUB_REPORT_MEASUREMENT_DETAILS_ON);
  }
  Heading(lines, "Result detail info");
  ItemLine(lines, "Tare / gross", PUB_REPORT_TARE_GROSS_WEIGHT_ON);
  // The info weight item is kept for basic weighing, piece counting, check weighing, dynamic
  // weighing and density.
  if (type != kFormulation && type != kDifferential && type != kTotaling && type != kBackWeighing)
    ItemLine(lines, "Info weight", PUB_REPORT_INFO_WEIGHT_ON);
  ItemLine(lines, "Date/time", PUB_REPORT_RESULT_DATE_TIME_ON);
}

}  // namespace BalanceBusiness
