// The application base's contextual settings: units, weighing profile, automatic zero
// and tare, target-capture mode, the weighing-aid base points, the target-and-tolerance
// tracking and check, and the capacity indicator. Everything here runs under the
// application's lock, so a weight never sees half a settings or profile change.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_TestWeight.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/applications/applicationbase/APP_WeightValues.h"
#include "balance/applications/piececounting/APP_PieceReference.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_WeightNotifier.h"
#include "common/UTL_Math.h"
#include "common/UTL_Parse.h"
#include "common/UTL_Type.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "morvanewrapper/ADP_WeighingRecord.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {
using APP_WeightValues::GrossGrams;
using APP_WeightValues::NetGrams;
// Source name handed to the debug log. It has no file extension, so log searches must use this
// exact form.
constexpr const char* kSrc = "source/lib-business/src/balance/applications/applicationbase/APP_UserApplContextual";
constexpr uint16_t kProfiles = 60032;
// Item read when the application type is 53; its first byte holds the type whose settings are used
// instead.
constexpr uint16_t kLastRealApplication = 61000;
constexpr uint32_t kPieces = 26;
constexpr uint32_t kEventTargetTolerance = 129;

// Settings positions.
constexpr size_t kProfileIndex = offsetof(APP_GeneralSetting_ST, weighingProfileIndex);
// The positions here are byte offsets into the stored settings record, taken from the struct with
// offsetof, so a changed layout moves them along with it.
constexpr size_t kMainUnit = offsetof(APP_GeneralSetting_ST, mainUnit);
constexpr size_t kInfoUnit = offsetof(APP_GeneralSetting_ST, secondaryUnit);
constexpr size_t kInfoWeightOn = offsetof(APP_GeneralSetting_ST, secondaryUnitOn);
constexpr size_t kAutoZeroOn = offsetof(APP_GeneralSetting_ST, automaticZeroOn);
// 117 is the "threshold empty" flag; the threshold text follows it.
constexpr size_t kAutoZeroText = offsetof(APP_GeneralSetting_ST, automaticZeroValue);
constexpr size_t kAutoZeroTextWidth = sizeof(APP_GeneralSetting_ST::automaticZeroValue);
constexpr size_t kAutoZeroUnit = offsetof(APP_GeneralSetting_ST, automaticZeroUnit);
constexpr size_t kAutoTareOn = offsetof(APP_GeneralSetting_ST, automaticTareOn);
constexpr size_t kSeriesOn = offsetof(APP_GeneralSetting_ST, measurementSeriesOn);
// A four-byte value, read with SettingWord, while the switches around it are single bytes read
// with SettingByte.
constexpr size_t kCaptureMode = offsetof(APP_GeneralSetting_ST, captureMode);
constexpr size_t kStatisticsOn = offsetof(APP_GeneralSetting_ST, statisticsOn);
constexpr size_t kRange = offsetof(APP_GeneralSetting_ST, statisticsAcceptanceRange);
constexpr size_t kRangeOn = offsetof(APP_GeneralSetting_ST, statisticsRangeOn);
// The automatic capture modes.
constexpr uint32_t kCaptureAuto = 2;
constexpr uint32_t kCaptureAutoWithZero = 3;
// Start of the target-and-tolerance block within the same settings bytes.
// UpdateContextualSettingData points into the record here and makes no copy.
constexpr size_t kTargetTolerance = offsetof(APP_BasicWeighingData_ST, targetTolerance);
// Profile positions.
constexpr size_t kProfileDefined = 1;
constexpr size_t kMinWeightOn = 3;
constexpr size_t kMinWeightText = 4;
// The text fills bytes 4 to 23, and the unit word follows at 24. A text that uses the full width
// has no terminator, which is why ParseNumber copies it first.
constexpr size_t kMinWeightTextWidth = 20;
constexpr size_t kMinWeightUnit = 24;
constexpr size_t kWeighingMode = 118;
constexpr size_t kEnvironment = 119;
constexpr size_t kModuleAutoZero = 120;
constexpr size_t kValueRelease = 121;
// This one is two bytes wide (122 and 123); the four module parameters before it are one byte
// each.
constexpr size_t kStepMultiplier = 122;

// Passes the text through "%s", so a percent sign in it is not read as a format. The caller
// supplies its own line number, because __LINE__ in here would name this function.
void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* text) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, "%s", text);
}

// The range chains below use these comparisons instead of bare operators, so neighbouring tests
// agree on a value that lies at a boundary.
bool EQ(double a, double b) { return Utilities::UTL_CompEQ(a, b); }
bool LT(double a, double b) { return Utilities::UTL_CompLT(a, b); }
bool LE(double a, double b) { return Utilities::UTL_CompLE(a, b); }
bool GT(double a, double b) { return Utilities::UTL_CompGT(a, b); }

// A decimal text of a bounded field; false when it does not parse.
bool ParseNumber(const uint8_t* field, size_t width, double& value) {
  // The copy stops at 31 bytes and the buffer starts zeroed, so the text is terminated even when
  // the field is not. Longer fields are cut.
  char text[32] = {};
  std::memcpy(text, field, std::min(width, sizeof text - 1));
  value = 0;
  return Utilities::UTL_TYPE_ParseDefinition(text, "d", &value) == 0;
}

// A value in a business unit, in grams; false for a unit without a platform unit.
bool ToGrams(double value, uint32_t businessUnit, double& grams) {
  // The value is passed by copy, so a caller may give the same variable as input and output, as
  // the minimum weight does. On false, grams keeps its former content.
  uint32_t unit = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(businessUnit, unit)) return false;
  grams = PlatformCore::WP_WeightMngr_C::ConvertGramWeightFromUnitValue(value, unit);
  return true;
}

// Units per gram of a business unit; false when it has none: no platform unit, pieces,
// a custom unit without its record, or a factor that is not a positive number.
bool UnitFactor(uint32_t businessUnit, double& factor) {
  // On false the factor may already hold the rejected number, so callers must check the result
  // before using it. Pieces are refused outright, because a piece has no fixed weight.
  uint32_t platform = 0;
  if (businessUnit == kPieces || !ADP_WeighingParameter_I::ToPlatformUnit(businessUnit, platform)) return false;
  const auto unit = static_cast<Utilities::WP_UNIT_tUnit>(platform);
  // Without its record the platform answers 1 for a custom unit, as if it were grams.
  if (unit >= Utilities::WP_UNIT_COUNT_STANDARD && PlatformCore::WP_WeighingUnit_I::GetCustomUnitSpecs(unit) == nullptr)
    return false;
  factor = PlatformCore::WP_WeighingUnit_I::GetUnitFactor(unit);
  return std::isfinite(factor) && factor > 0;
}

// Grams rounded to the displayed resolution, through a weight record.
double RoundToDisplay(double grams) {
  Utilities::WP_WEIGHT_tWeight record{};
  PlatformCore::WP_WeightMngr_C::WeightInGramToWeightStructure(grams, record);
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  PlatformCore::WP_WeightMngr_C::Instance()->ConvertToUnit(&record, &rounded, 0, 1);
  return rounded.value;
}

// A percentage refers to the size of the target, so a negative target still gives a positive
// width: target -50 with 2 % gives 1. An absolute tolerance is passed through with its own sign.
double Tolerance(double target, double value, bool percent) {
  return percent ? std::fabs(target) * value / 100.0 : value;
}
}  // namespace

// Copies the bytes instead of casting the pointer, because an offset need not be aligned for a
// 32-bit read. It does not check that settings are loaded; that is up to the caller.
uint32_t APP_UserApplBase_C::SettingWord(size_t offset) const {
  uint32_t value = 0;
  std::memcpy(&value, m_settings.bytes + offset, sizeof value);
  return value;
}

// Without settings the mode is 0, which is neither of the automatic modes, so IsAutomaticMode is
// false as well.
uint32_t APP_UserApplBase_C::CaptureMode() const { return HasGeneralSetting() ? SettingWord(kCaptureMode) : 0; }
bool APP_UserApplBase_C::IsAutomaticMode() const {
  const uint32_t mode = CaptureMode();
  return mode == kCaptureAuto || mode == kCaptureAutoWithZero;
}
bool APP_UserApplBase_C::AutoTareOn() const { return HasGeneralSetting() && SettingByte(kAutoTareOn) != 0; }
bool APP_UserApplBase_C::StatisticsOn() const { return HasGeneralSetting() && SettingByte(kStatisticsOn) != 0; }
bool APP_UserApplBase_C::AcceptanceRangeOn() const { return HasGeneralSetting() && SettingByte(kRangeOn) != 0; }
// Low byte first: the bytes 0x2C and 0x01 give 300. The value has a meaning only after settings
// have been loaded.
uint16_t APP_UserApplBase_C::AcceptanceRange() const {
  return static_cast<uint16_t>(SettingByte(kRange) | (SettingByte(kRange + 1) << 8));
}

// If the platform unit has no business counterpart, its own number is passed on. The result is
// true only for numbers up to 31, so the caller must check it before comparing the unit.
bool APP_UserApplBase_C::ActiveBusinessUnit(uint32_t& unit) {
  const uint32_t platform = PlatformCore::WP_WeighingUnit_I::GetActiveUnit(1);
  if (!ADP_WeighingParameter_I::ToBusinessUnit(platform, unit)) unit = platform;
  return unit <= 31;
}

// Returns 0 when the piece unit is not mapped or its factor is not finite. Products with it then
// become 0 rather than NaN, and the capacity ends of the base points become 0 too.
double APP_UserApplBase_C::PiecesPerGram() {
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(kPieces, platform)) return 0;
  const double factor = PlatformCore::WP_WeighingUnit_I::GetUnitFactor(platform);
  return std::isfinite(factor) ? factor : 0;
}

// With 2 pieces per gram, a net of 12.5 g gives 25 before APP_WholePieces makes it an integer.
int32_t APP_UserApplBase_C::NetInPieces(const Utilities::WP_WEIGHT_tWeight& weight) {
  return APP_WholePieces(NetGrams(weight) * PiecesPerGram());
}

// Maps an application type to the store item of its settings. withTargetTolerance tells whether
// that item carries the target-and-tolerance block; it is reset first, so the cases without the
// block need not touch it. An unlisted type falls back to item 61102 with the block.
uint16_t APP_UserApplBase_C::ContextualSettingItem(APP_ApplicationType_E type, bool& withTargetTolerance) {
  withTargetTolerance = false;
  switch (static_cast<uint32_t>(type)) {
    case 1:
      withTargetTolerance = true;
      return 61104;
    case 3:
      return 61108;
    case 4:
      return 61107;
    case 7:
      return 61109;
    case 9:
      return 61112;
    case 11:
      withTargetTolerance = true;
      return 61100;
    case 19:
      return 61103;
    case 26:
      return 61111;
    case 29:
      return 61113;
    case 30:
      return 61115;
    case 31:
      return 61114;
    case 40:
      return 61117;
    case 33:
    case 41:
      return 61116;
    // Type 53 has no settings of its own and borrows those of the last real application. A stored
    // 53 is excluded, so the recursion goes one level deep at most. Without a usable stored type
    // it takes the same item as the default case.
    case 53: {
      BALTypes value{};
      uint32_t length = 0;
      if (UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kLastRealApplication, value, length) &&
          value.bytes[0] != 53)
        return ContextualSettingItem(static_cast<APP_ApplicationType_E>(value.bytes[0]), withTargetTolerance);
      withTargetTolerance = true;
      return 61102;
    }
    default:
      withTargetTolerance = true;
      return 61102;
  }
}

// Returns the settings held in memory when there are any, otherwise reads the item from the store.
// The inner block ends the Entry before that read, so the store is not called from inside it.
void APP_UserApplBase_C::GetGeneralSettingData(BALTypes& settings) {
  {
    Entry entry(*this);
    if (m_generalSetting != nullptr) {
      std::memcpy(settings.bytes, m_settings.bytes, sizeof settings.bytes);
      return;
    }
  }
  bool withTargetTolerance = false;
  const uint16_t id = ContextualSettingItem(GetApplicationType(), withTargetTolerance);
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, settings, length);
}

// Loads the application's item into m_settings and sets the two pointers into it. Neither pointer
// owns anything: both refer to this object's own buffer, so a later load changes what they show
// without setting them again.
void APP_UserApplBase_C::UpdateContextualSettingData() {
  Entry entry(*this);
  if (m_bHaveBeenDestructed.load()) return;
  bool withTargetTolerance = false;
  const uint16_t id = ContextualSettingItem(GetApplicationType(), withTargetTolerance);
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, m_settings, length);
  // From here on a non-null m_generalSetting marks the settings as loaded; many methods test it
  // before they read a position.
  m_generalSetting = &m_settings;
  // Null for applications whose item has no such block. The base points, the tracking and the
  // profile activation all take null to mean that there is no target.
  m_targetToleranceSetting = withTargetTolerance
                                 ? reinterpret_cast<APP_TargetTolerancesData_ST*>(m_settings.bytes + kTargetTolerance)
                                 : nullptr;
  if (GetApplicationType() == APP_TYPE_INTERNAL_ADJUSTMENT)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "get internal adjustment contextual setting, asfound = %d", SettingByte(152));
}

// Reloads the settings and takes over the main unit and the info-weight switch. The platform's
// active units and profile are not changed here; ActiveWeighingOption does that. Entry is taken
// again in the nested call, so it must stay re-entrant on one thread.
void APP_UserApplBase_C::AppContextualDataUpdated() {
  Entry entry(*this);
  UpdateContextualSettingData();
  if (m_generalSetting == nullptr) return;
  m_mainUnit = SettingWord(kMainUnit);
  m_infoWeight = SettingByte(kInfoWeightOn) != 0;
  m_weighingInfo.secondUnitShown = m_infoWeight ? 1 : 0;
}

// Selection 1 carries the main unit and selection 3 the info unit. True means the unit was mapped
// and handed on; the platform's own answer is not evaluated. The function name is used for the log
// text alone.
bool APP_UserApplBase_C::ActivateUnit(uint16_t selection, uint32_t unit, const char* function) {
  uint32_t platform = 0;
  // The bound is tested before the mapping, so a number from damaged settings never reaches the
  // conversion.
  if (unit >= 32 || !ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d",
                                 function, static_cast<int>(unit));
    return false;
  }
  SYS_CallRecorder::Record("SetActivateUnit", selection, platform);
  (void)PlatformCore::WP_WeighingUnit_I::SetActivateUnit(selection, platform);
  return true;
}

// Brings the platform in line with the loaded settings. The order matters: the main unit is set
// first, because activating the profile rebuilds the target texts in that unit. Automatic zero and
// tare follow.
void APP_UserApplBase_C::ActiveWeighingOption() {
  Entry entry(*this);
  // Reset before the null check, so missing settings leave neither an armed automatic zero nor a
  // minimum weight from the former application.
  m_autoZeroArmed = false;
  m_minWeightOn = false;
  if (m_generalSetting == nullptr) return;
  m_mainUnit = SettingWord(kMainUnit);
  (void)ActivateUnit(1, m_mainUnit, "ActiveWeighingOption");
  (void)ActivateUnit(3, SettingWord(kInfoUnit), "ActiveWeighingOption");
  ActiveSelectedWeighingOption(SettingByte(kProfileIndex));
  // Cleared before the threshold is parsed. A failed parse, or automatic zero switched off, then
  // cannot leave an old threshold in use.
  m_autoZeroValid = false;
  if (SettingByte(kAutoZeroOn) != 0) {
    double threshold = 0;
    // An unreadable threshold leaves automatic zero disarmed rather than compare with nothing.
    if (!ParseNumber(m_settings.bytes + kAutoZeroText, kAutoZeroTextWidth, threshold) ||
        !ToGrams(threshold, SettingWord(kAutoZeroUnit), m_autoZeroThreshold)) {
      Log(__LINE__, Utilities::SYS_DEBUG_WARN, "automatic zero threshold is wrong!");
    } else {
      m_autoZeroValid = true;
    }
  }
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_AutoTareStateChanged(m_autoTareState.load());
  bool tare = SettingByte(kAutoTareOn) != 0;
  // With a measurement series on, automatic tare is active only while processing runs. Tare on,
  // series on and no processing therefore gives false; with the series off, the tare switch alone
  // decides.
  if (tare && SettingByte(kSeriesOn) != 0) tare = IsProcessing();
  UpdateAutomaticTareState(tare);
}

void APP_UserApplBase_C::ActiveSelectedWeighingOption(int index) {
  Entry entry(*this);
  // The index comes from stored settings (an import may hold anything): three profiles.
  if (index < 0 || index > 2) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "weighing profile index %d is invalid, the active profile stays", index);
    return;
  }
  BALArrayTypes element{};
  uint32_t length = 0;
  // Reads one profile at the given index. Any other result than one element leaves the profile in
  // use as it is.
  if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(kProfiles, &element, length, static_cast<uint16_t>(index), 1) !=
      1)
    return;
  CFG_Tolerance_Profile_ST profile{};
  std::memcpy(profile.bytes, element.bytes, sizeof profile.bytes);
  ActiveStoredWeighingOption(profile);
}

// Keeps the profile and applies it if it is marked as defined. An undefined one is still returned
// by GetWeighingProfileSettingData, while the module parameters and the minimum weight stay
// unchanged.
void APP_UserApplBase_C::ActiveStoredWeighingOption(CFG_Tolerance_Profile_ST profile) {
  Entry entry(*this);
  m_profile = profile;
  if (profile.bytes[kProfileDefined] == 0) return;
  // Must be set before StoreProfileMinimumWeight runs, which reads this member and not the profile
  // byte.
  m_minWeightOn = profile.bytes[kMinWeightOn] != 0;
  StoreProfileParameters(profile);
  // Asked again after the platform calls, since the flag is atomic and may have been set
  // meanwhile. The notifications and the minimum weight are then skipped.
  if (m_bHaveBeenDestructed.load()) return;
  // Comes after the step factor has been stored, so the target texts are formed with the new
  // profile's readability already passed to the platform.
  if (m_targetToleranceSetting != nullptr) BuildTargetToleranceInfo(m_targetToleranceSetting);
  StoreProfileMinimumWeight(profile);
}

int APP_UserApplBase_C::StoreModuleParameter(uint16_t ident, uint8_t value) {
  return PlatformCore::WP_DataParameterMngr_C::Instance()->StoreSimpleParameter(ident, &value);
}

void APP_UserApplBase_C::StoreProfileParameters(const CFG_Tolerance_Profile_ST& profile) {
  struct Parameter {
    uint16_t ident;
    size_t offset;
    // Used directly as the format of the log message, so each text needs exactly one %d for the
    // int status.
    const char* failure;
  } const list[] = {
      {41001, kWeighingMode, "Failed to active weighing parame: M01:weighing mode, fail status is %d."},
      {41002, kEnvironment, "Failed to active weighing parame: M02:Environment Condition, fail status is %d."},
      {41003, kModuleAutoZero, "Failed to active weighing parame: M03:Auto Zero, fail status is %d."},
      {41029, kValueRelease, "Failed to active weighing parame: M29:Value Release, fail status is %d."},
  };
  // A refusal is logged and the next one is stored all the same.
  for (const Parameter& p : list) {
    const uint8_t value = profile.bytes[p.offset];
    SYS_CallRecorder::Record("StoreSimpleParameter", p.ident, value);
    const int status = StoreModuleParameter(p.ident, value);
    if (status != 0) Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, p.failure, status);
  }
  // The step factor is a 16-bit number with a platform call of its own, so it cannot go through
  // the one-byte list above.
  uint16_t step = 0;
  std::memcpy(&step, profile.bytes + kStepMultiplier, sizeof step);
  SYS_CallRecorder::Record("SetUserStepFactor", step);
  if (PlatformCore::WP_WeighingUnit_I::SetUserStepFactor(step) != 0)
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "Failed to active weighing parame: M23:Readability.");
}

// Stores the minimum weight in grams together with its switch. When the switch is off, or the text
// or unit is unusable, the weight becomes 0, so no limit of a former profile remains in
// m_minWeightGrams or in the module.
void APP_UserApplBase_C::StoreProfileMinimumWeight(const CFG_Tolerance_Profile_ST& profile) {
  double minimum = 0;
  if (m_minWeightOn) {
    uint32_t unit = 0;
    std::memcpy(&unit, profile.bytes + kMinWeightUnit, sizeof unit);
    if (!ParseNumber(profile.bytes + kMinWeightText, kMinWeightTextWidth, minimum)) {
      minimum = 0;
      Log(__LINE__, Utilities::SYS_DEBUG_WARN, "smallest net weight is wrong!");
    } else if (!ToGrams(minimum, unit, minimum)) {
      minimum = 0;
      Log(__LINE__, Utilities::SYS_DEBUG_WARN, "smallest net weight is wrong!");
    }
  }
  m_minWeightGrams = minimum;
  const uint16_t flag = m_minWeightOn ? 1 : 0;
  // The text is built only when a recorder is set, which spares the string work in normal
  // operation.
  if (SYS_CallRecorder::IsSet())
    SYS_CallRecorder::Record("StoreBrevoltParameter " + std::to_string(minimum) + " " + std::to_string(flag));
  (void)PlatformCore::WP_DataParameterMngr_C::Instance()->StoreBrevoltParameter(minimum, flag);
}

// Returns a copy made under the lock, so a profile change during use cannot alter what the caller
// holds.
CFG_Tolerance_Profile_ST APP_UserApplBase_C::GetWeighingProfileSettingData() {
  Entry entry(*this);
  return m_profile;
}

// Switches weighing to the unit of the target being captured. While the flag is set, automatic
// zero does nothing and getSupportTestWeights offers nothing. The unit is tested before the flag
// is set, so a number of 32 or more changes nothing.
void APP_UserApplBase_C::EnterTargetCaptureMode(Utilities::WP_UNIT_tUnit unit, uint16_t) {
  Entry entry(*this);
  if (unit >= 32) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d",
                                 "EnterTargetCaptureMode", static_cast<int>(unit));
    return;
  }
  m_targetCapture.store(true);
  // Automatic tare goes off before the unit changes, so that a load placed as the target is not
  // tared away.
  UpdateAutomaticTareState(false);
  (void)ActivateUnit(1, unit, "EnterTargetCaptureMode");
}

// Ends the capture and returns to the main unit kept in m_mainUnit, which EnterTargetCaptureMode
// leaves untouched for this purpose. Automatic tare comes back if it is switched on and no
// measurement series is.
void APP_UserApplBase_C::ExitTargetCaptureMode() {
  Entry entry(*this);
  m_targetCapture.store(false);
  if (m_generalSetting != nullptr)
    UpdateAutomaticTareState(SettingByte(kAutoTareOn) != 0 && SettingByte(kSeriesOn) == 0);
  (void)ActivateUnit(1, m_mainUnit, "ExitTargetCaptureMode");
}

// Zeroes once after each unloading. The gross weight must first exceed the threshold, which arms
// the function; falling to the threshold or below then zeroes and disarms. With 0.5 g the sequence
// 0.2, 5.0, 0.3, 0.1 arms at 5.0 and zeroes at 0.3; at 0.1 nothing happens.
void APP_UserApplBase_C::ExecuteAutomaticZero(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  if (m_targetCapture.load() || m_generalSetting == nullptr || SettingByte(kAutoZeroOn) == 0 || !m_autoZeroValid)
    return;
  // The leveling status is asked for only when m_levelBlock is set. Any status but 1 then suspends
  // both arming and zeroing.
  if (m_levelBlock.load() && SYS_ELevelingMngr_C::Instance()->GetLevelingStatus() != 1) return;
  if (isInBalanceProcedure()) return;
  const double gross = GrossGrams(weight);
  if (m_autoZeroArmed) {
    if (LE(gross, m_autoZeroThreshold)) {
      Utilities::WP_STATE_tBalAbortCode code{};
      SYS_CallRecorder::Record("DoZeroImmediate");
      const int state = PlatformCore::WP_BalanceMngr_C::Instance()->DoZeroImmediate(code);
      // Disarmed whatever state the platform returned, so a refused zero is not repeated with
      // every following weight. The next attempt needs a new load above the threshold.
      m_autoZeroArmed = false;
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "Execute Immediate Zero. return state is %d", state);
    }
  } else if (GT(gross, m_autoZeroThreshold)) {
    m_autoZeroArmed = true;
  }
}

bool APP_UserApplBase_C::IsAutoZeroArmed() {
  Entry entry(*this);
  return m_autoZeroArmed;
}

// All five points are copied under the lock, so the caller gets a matching set even if a new
// target arrives.
APP_UserApplBase_C::BasePoints APP_UserApplBase_C::GetBasePoints() {
  Entry entry(*this);
  return m_points;
}

// Derives the five points that the tracking compares a weight with, so a changed target takes
// effect there only after this has run. Target 100 with 2 % on both sides gives tolerances of 2
// and the points 80, 98, 100, 102 and 120.
void APP_UserApplBase_C::BuildTargetToleranceBasePoints() {
  Entry entry(*this);
  const APP_TargetTolerancesData_ST* tt = m_targetToleranceSetting;
  if (tt == nullptr) return;
  const double T = tt->targetWeight;
  // A symmetric tolerance switches both sides on, whatever the separate side switches say; its
  // single value then serves as lower and upper tolerance.
  const bool lowerOn = tt->toleranceSymmetric || tt->toleranceLowOn;
  const bool upperOn = tt->toleranceSymmetric || tt->toleranceUpperOn;
  double L = 0;
  double U = 0;
  if (tt->toleranceSymmetric) {
    L = U = Tolerance(T, tt->tolerance, tt->toleranceInPercent);
  } else {
    if (tt->toleranceLowOn) L = Tolerance(T, tt->toleranceLow, tt->toleranceLowInPercent);
    if (tt->toleranceUpperOn) U = Tolerance(T, tt->toleranceUpper, tt->toleranceUpperInPercent);
  }
  // In piece counting the points are pieces: so are the range ends they are cut to.
  const double scale = GetApplicationType() == APP_TYPE_PIECE_COUNTING ? PiecesPerGram() : 1.0;
  // With a capacity of 200 g and 2 pieces per gram the upper end is 400 pieces. Comparing a target
  // in pieces with grams would cut the range at the wrong place.
  const double C = GetCapacity() * scale;
  const double N = GetLowerLimit() * scale;
  BasePoints p{};
  p.target = T;
  // With a lower tolerance the aid begins ten tolerances below the target. The absolute value
  // keeps both points below it even if the tolerance is negative.
  if (!EQ(L, 0)) {
    p.start = T - 10 * std::fabs(L);
    p.negative = T - std::fabs(L);
  } else {
    // Without a width, the start lies 10 % of the target away: 90 for 100, -110 for -100. The
    // factor changes with the sign so that the start stays below the target. For target 0 a tenth
    // of the lower limit is used.
    p.start = GT(T, 0) ? 0.9 * T : LT(T, 0) ? 1.1 * T : 0.1 * N;
    // A lower side that is on with width 0 puts the limit on the target itself. With the side off,
    // both points coincide and the stretch between them is empty.
    p.negative = lowerOn ? T : p.start;
  }
  // The start is cut to the lower limit only if the negative point lies above it; otherwise the
  // start could pass that point. Target 10 with tolerance 2 and limit 0 has start -10 and negative
  // point 8, so the start becomes 0.
  if (LT(p.start, N) && GT(p.negative, N)) p.start = N;
  if (!EQ(U, 0)) {
    p.end = T + 10 * U;
    p.positive = T + U;
  } else {
    p.end = GT(T, 0) ? 1.1 * T : LT(T, 0) ? 0.9 * T : 0.1 * C;
    p.positive = upperOn ? T : p.end;
  }
  // The same rule at the top: for target 100 with tolerance 2 and capacity 110, the end drops from
  // 120 to 110, because 102 still lies below the capacity.
  if (GT(p.end, C) && LT(p.positive, C)) p.end = C;
  // Rounded last, after the cut, so that limits taken from the range also end on a displayable
  // value. Piece counts are left out, as RoundToDisplay works on grams.
  if (GetApplicationType() != APP_TYPE_PIECE_COUNTING) {
    for (double* point : {&p.start, &p.negative, &p.target, &p.positive, &p.end}) *point = RoundToDisplay(*point);
  }
  m_points = p;
  Utilities::SYS_DEBUG_Message(
      kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
      "WeighingAid parameters: m_startPoint=%f,m_endPoint=%f,m_tNegativeWeightValue=%f,m_tPositiveWeightValue=%f,"
      "Target=%f",
      p.start, p.end, p.negative, p.positive, p.target);
}

// Builds the display texts for target and tolerances, sets the side switches the tracking reads,
// and announces the change. With the target off, only the on flag changes; the former texts and
// side switches stay.
void APP_UserApplBase_C::BuildTargetToleranceInfo(const APP_TargetTolerancesData_ST* tt) {
  Entry entry(*this);
  if (tt == nullptr) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "The pointer of target and tolerance data is null, ignore it!");
    return;
  }
  m_ttInfo.on = tt->targetWeightOn;
  if (!tt->targetWeightOn) return;
  m_upperOn = tt->toleranceSymmetric || tt->toleranceUpperOn;
  m_lowerOn = tt->toleranceSymmetric || tt->toleranceLowOn;
  if (m_mainUnit > 31) Log(__LINE__, Utilities::SYS_DEBUG_WARN, "The m_mainUnit is invalid!");
  if (m_bHaveBeenDestructed.load()) return;
  const bool pieces = GetApplicationType() == APP_TYPE_PIECE_COUNTING;
  uint32_t unit = 0;
  // For pieces the mapping is not attempted and stays false, so the text function must test for
  // pieces before it looks at this flag.
  const bool mapped = !pieces && ADP_WeighingParameter_I::ToPlatformUnit(m_mainUnit, unit);
  // Formats a value with its unit in one of three ways: whole pieces with "PCS", the main unit
  // through the platform, or, if the unit has no mapping, the number with three decimals and no
  // unit text.
  auto text = [&](double grams, char* out, size_t size) {
    char value[16] = {};
    if (pieces) {
      std::snprintf(value, sizeof value, "%.0f", grams);
    } else if (mapped) {
      (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToStringWithRange(grams, value, unit, 15, 0);
    } else {
      std::snprintf(value, sizeof value, "%.3f", grams);
    }
    const char* unitText = pieces ? "PCS" : mapped ? PlatformCore::WP_WeighingUnit_I::GetUnitText(unit) : "";
    std::snprintf(out, size, "%s %s", value, unitText != nullptr ? unitText : "");
  };
  text(tt->targetWeight, m_ttInfo.target, sizeof m_ttInfo.target);
  // Writes one tolerance with its sign. A side that is off gets an empty text, so nothing of a
  // former target remains. A percentage is shown as entered, for example "+ 2.0 %", and is not
  // converted to a weight.
  auto side = [&](char sign, bool on, double value, bool percent, char* out, size_t size) {
    if (!on) {
      out[0] = '\0';
      return;
    }
    if (percent) {
      std::snprintf(out, size, "%c %.1f %%", sign, value);
    } else {
      char weight[20] = {};
      text(value, weight, sizeof weight);
      std::snprintf(out, size, "%c %s", sign, weight);
    }
  };
  if (tt->toleranceSymmetric) {
    side('-', true, tt->tolerance, tt->toleranceInPercent, m_ttInfo.lower, sizeof m_ttInfo.lower);
    side('+', true, tt->tolerance, tt->toleranceInPercent, m_ttInfo.upper, sizeof m_ttInfo.upper);
  } else {
    side('-', tt->toleranceLowOn, tt->toleranceLow, tt->toleranceLowInPercent, m_ttInfo.lower, sizeof m_ttInfo.lower);
    side('+', tt->toleranceUpperOn, tt->toleranceUpper, tt->toleranceUpperInPercent, m_ttInfo.upper,
         sizeof m_ttInfo.upper);
  }
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "------ update target and tolearance----");
  // Sent after the texts are complete, so a receiver that then calls GetTargetTolerancesInfo gets
  // the new ones.
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(kEventTargetTolerance);
  // Piece counting shows the tracking against the new target at once, from the last weight.
  if (pieces) {
    const Utilities::WP_WEIGHT_tWeight last = SYS_WeightMngr_C::Instance()->GetLastWeight();
    // A last weight with status 0 is not tracked; the display then waits for the next weight.
    if (last.status != 0) UpdateWeightInfo(last);
  }
  BalanceInterface::IMP_WeightNotifier_C::Instance()->UpdateWeightInfo(m_weighingInfo);
}

APP_TargetTolerancesInfo_ST APP_UserApplBase_C::GetTargetTolerancesInfo() {
  Entry entry(*this);
  return m_ttInfo;
}

// Computes two separate results from the base points. State and band depend on which tolerance
// sides are on, while position and zone tell where the weight lies between the points. It relies
// on m_points and the side switches having been brought up to date for the current target.
void APP_UserApplBase_C::UpdateTargetToleranceTrack(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  APP_WeighingInfo_ST& info = m_weighingInfo;
  const APP_TargetTolerancesData_ST* tt = m_targetToleranceSetting;
  if (tt == nullptr || !tt->targetWeightOn) {
    // Without a target all codes go to 0 and the position to 1.0, so nothing of the last tracking
    // stays in the weighing info.
    info.toleranceData1 = 0;
    info.toleranceData2 = 0;
    info.toleranceZone = 0;
    info.targetPosition = 1.0;
    return;
  }
  const bool pieces = GetApplicationType() == APP_TYPE_PIECE_COUNTING;
  const double netGrams = NetGrams(weight);
  const double v = pieces ? NetInPieces(weight) : netGrams;
  const BasePoints& p = m_points;
  const bool lower = m_lowerOn;
  const bool upper = m_upperOn;
  const bool any = lower || upper;
  uint32_t state = 0;
  uint32_t band = 0;
  if (LT(v, p.start)) {
    // Below the start, a missing lower limit means the weight cannot be too low: with only the
    // upper side on, the state is 1, the same as between the limits.
    state = lower ? 3 : upper ? 1 : 0;
  } else if (LT(v, p.negative)) {
    state = 3;
  } else if (LE(v, p.positive)) {
    // With a tolerance, 2 marks the exact target and 1 the rest of the range. Without one, the
    // codes 6 and 5 make the same distinction.
    state = any ? (EQ(v, p.target) ? 2 : 1) : (EQ(v, p.target) ? 6 : 5);
  } else if (LE(v, p.end)) {
    state = 4;
  } else {
    // Above the end the rule is mirrored: only a lower side gives 1, an upper side gives 4, and no
    // side at all gives 8.
    state = (lower && upper) ? 4 : lower ? 1 : upper ? 4 : 8;
  }
  // Outside start and end, or with no tolerance on, the band remains 0.
  const bool outside = LT(v, p.start) || GT(v, p.end);
  if (any && !outside) {
    double maximum = 0;
    (void)ADP_WeighingParameter_I::GetWtRangeMaxLoad(maximum);
    if (LT(v, p.negative)) {
      band = 1;
    } else if (LE(v, p.positive)) {
      // A maximum load of 0 or less sets no limit here. Otherwise band 3 needs a net weight within
      // the maximum, compared in grams even in piece counting; beyond it the band stays 0.
      band = 2;
    } else if (maximum <= 0 || LE(netGrams, maximum)) {
      band = 3;
    }
    // A side without a tolerance cannot be violated, so its outer band is counted as the middle
    // one.
    if (upper && !lower && band == 1) band = 2;
    if (lower && !upper && band == 3) band = 2;
  }
  info.toleranceData1 = state;
  info.toleranceData2 = band;
  // Ratio and zone of the weighing aid, in the main unit except in piece counting.
  auto unitValue = [&](double grams) {
    if (pieces) return grams;
    uint32_t unit = 0;
    if (!ADP_WeighingParameter_I::ToPlatformUnit(m_mainUnit, unit)) return grams;
    return PlatformCore::WP_WeightMngr_C::ConvertGramWeightToUnitValue(grams, unit);
  };
  const double x = unitValue(v), S = unitValue(p.start), tN = unitValue(p.negative), T = unitValue(p.target),
               tP = unitValue(p.positive), E = unitValue(p.end);
  // Two points may coincide, for instance start and negative point when the lower side is off. The
  // ratio is then 0 instead of a division by zero.
  auto ratio = [](double a, double b, double c) { return EQ(c, b) ? 0.0 : (a - b) / (c - b); };
  // These values stand for a weight at or above the end point, which none of the branches below
  // takes.
  double position = 1.0;
  uint32_t zone = 5;
  if (LT(x, S)) {
    position = 0;
    zone = 0;
  } else if (LT(x, tN)) {
    // The position runs from 0 to 1 anew within each stretch. For the points 80, 98, 100, 102 and
    // 120, a weight of 89 gives 0.5 in zone 1, 99 gives 0.5 in zone 2, and 111 gives 0.5 in zone
    // 4.
    position = ratio(x, S, tN);
    zone = 1;
  } else if (LT(x, T)) {
    position = ratio(x, tN, T);
    zone = 2;
  } else if (LE(x, tP)) {
    // A weight that counts as equal to the target gets exactly 0, not the tiny remainder the ratio
    // would leave.
    position = EQ(x, T) ? 0.0 : ratio(x, T, tP);
    zone = 3;
  } else if (LT(x, E)) {
    position = (weight.status == 3 || weight.status == 4) ? 1.0 : ratio(x, tP, E);
    zone = 4;
  }
  info.targetPosition = position;
  info.toleranceZone = zone;
}

// Judges a single weight against the tolerances passed in, independently of m_points and the
// tracking. The limits themselves count as inside. For target 100 with tolerance 2, net 97.5 gives
// below with -2.5, and net 101 gives within with 1.
uint32_t APP_UserApplBase_C::checkTargetToleranceIsOk(const Utilities::WP_WEIGHT_tWeight& weight,
                                                      APP_TargetTolerancesData_ST& tt, double& diff) {
  if (!tt.targetWeightOn) {
    diff = 0;
    return APP_TOLERANCE_OFF;
  }
  const bool lower = tt.toleranceSymmetric || tt.toleranceLowOn;
  const bool upper = tt.toleranceSymmetric || tt.toleranceUpperOn;
  // Here diff is left as the caller passed it, so it must not be read for this result.
  if (!lower && !upper) return APP_TOLERANCE_NOT_DEFINED;
  uint32_t active = 0;
  // Pieces are recognised by the active unit here, whereas the tracking goes by the application
  // type.
  const bool pieces = ActiveBusinessUnit(active) && active == kPieces;
  const double lowerValue = tt.toleranceSymmetric ? tt.tolerance : tt.toleranceLow;
  const bool lowerPercent = tt.toleranceSymmetric ? tt.toleranceInPercent : tt.toleranceLowInPercent;
  const double upperValue = tt.toleranceSymmetric ? tt.tolerance : tt.toleranceUpper;
  const bool upperPercent = tt.toleranceSymmetric ? tt.toleranceInPercent : tt.toleranceUpperInPercent;
  double target = tt.targetWeight;
  const double net = pieces ? NetInPieces(weight) : NetGrams(weight);
  double L = Tolerance(tt.targetWeight, lowerValue, lowerPercent);
  double U = Tolerance(tt.targetWeight, upperValue, upperPercent);
  // Target and tolerances are rounded to the display as well, so the verdict agrees with what the
  // user can work out from the shown values.
  if (!pieces) {
    target = RoundToDisplay(target);
    L = RoundToDisplay(L);
    U = RoundToDisplay(U);
  }
  // Outside the tolerance the difference is the unrounded net in grams, or the pieces.
  const double raw = pieces ? net : weight.netWeight;
  // The lower side is tested first and each side only if it is on, so with a single tolerance any
  // weight on the other side is at target or within.
  if (lower && LT(net, target - std::fabs(L))) {
    diff = raw - tt.targetWeight;
    return APP_TOLERANCE_BELOW;
  }
  if (upper && GT(net, target + std::fabs(U))) {
    diff = raw - tt.targetWeight;
    return APP_TOLERANCE_ABOVE;
  }
  if (EQ(net, target)) {
    diff = 0;
    return APP_TOLERANCE_AT_TARGET;
  }
  diff = net - tt.targetWeight;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "rndWgt.value / unitF = %f", net);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "targetTolerance.targetWeight = %f",
                               tt.targetWeight);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "diff = %f", diff);
  return APP_TOLERANCE_WITHIN;
}

// Produces the weight for the capacity indicator. The signal plant data is read anew each time,
// because the limit in value2 enters the calculation below.
void APP_UserApplBase_C::GetWeightValueBasedOnAnchor(const Utilities::WP_WEIGHT_tWeight& weight,
                                                     Utilities::WP_WEIGHT_tWeight& out) {
  PlatformCore::WP_WeighingMngr_C::Instance()->GetSignalPlantData(m_signalPlant);
  // The module's indicator-mode parameter has no entry in the platform's table yet: net.
  const unsigned mode = 0;
  double value = 0;
  switch (mode) {
    case 0:
      value = weight.netWeight;
      break;
    case 1:
      value = weight.grossWeight;
      break;
    case 2:
      value = weight.rawValue - m_signalPlant.value1;
      break;
    case 3:
      value = weight.rawValue;
      break;
    default:
      value = 0;
      break;
  }
  // The excess needs a limit from the module: with none reported (0) it would be at
  // least the capacity and every load would fill the indicator.
  if ((mode == 0 || mode == 1) && m_signalPlant.value2 > 0) {
    // An excess makes the result raw + capacity - value2, so the indicator is full exactly when
    // the raw value reaches the limit. With capacity 200, limit 220, raw 220 and net 170 the
    // excess is 30 and the result 200.
    const double excess = weight.rawValue - value + GetCapacity() - m_signalPlant.value2;
    if (excess > 0) value += excess;
  }
  // The record is emptied before it is filled, so nothing of the caller's former content or of the
  // input weight's other fields carries over.
  out = Utilities::WP_WEIGHT_tWeight{};
  PlatformCore::WP_WeightMngr_C::WeightInGramToWeightStructure(value, out);
}

// Gross over capacity, capped at 1: with capacity 200, a load of 50 gives 0.25 and 250 gives 1. A
// negative gross stays negative. Without a positive capacity the last fraction is kept, which also
// avoids dividing by zero.
void APP_UserApplBase_C::UpdateWeighIndicatorTrack(const Utilities::WP_WEIGHT_tWeight& weight) {
  const double capacity = GetCapacity();
  if (capacity <= 0) return;
  const double gross = GrossGrams(weight);
  m_weighingInfo.indicatorFraction = std::min(capacity, gross) / capacity;
}

}  // namespace BalanceBusiness

// --- recall and test weights ------------------------------------------------------------

namespace BalanceBusiness {
namespace {
constexpr size_t kRecallAutoClear = 142;
constexpr uint32_t kEventRecallCleared = 613;
// value1 of the recall value: bit 0 taken against a tare, bit 1 below the minimum
// weight; value2: valid.
constexpr uint16_t kRecallTared = 1;
constexpr uint16_t kRecallBelowMinimum = 2;

// Stops at the width, so a field that is filled to its end needs no terminator.
std::string Field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }
}  // namespace

// Keeps the last displayed weight for recall and drops it after unloading if automatic clearing is
// on. It works only on the work screen with no popup open, and ignores a blank display so that a
// stored value is not replaced by spaces.
void APP_UserApplBase_C::HandleRecallWeight(const APP_WeighingInfo_ST& info, Utilities::WP_WEIGHT_tWeight weight) {
  Entry entry(*this);
  if (m_bHaveBeenDestructed.load() || m_generalSetting == nullptr) return;
  auto* store = UTL_DataOwner_C::Instance();
  if (!store->IsInWorkScreen() || store->IsPopupScreenShow()) return;
  const std::string text = Field(info.mainValue, sizeof info.mainValue);
  if (text.find_first_not_of(' ') == std::string::npos) return;
  // Strictly more than ten times GetD(1) counts as loaded: with 0.001 the net must exceed 0.01.
  // The sign is ignored, so a clearly negative net is loaded too.
  const bool loaded = std::fabs(NetGrams(weight)) > 10 * ADP_SystemParameter_I::GetD(1);
  const bool autoClear = SettingByte(kRecallAutoClear) != 0;
  // This is a working copy; a change takes effect only through SetRecallValue.
  APP_RecallValue_ST recall = store->GetRecallValue();
  const bool valid = recall.value2 != 0;
  auto clear = [&] {
    // Only the valid mark is removed and the text stays. If the same reading returns under load,
    // the branch for an unchanged text makes the value valid again.
    recall.value2 = 0;
    store->SetRecallValue(recall);
    BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(kEventRecallCleared);
  };
  // A new text under load replaces the stored value. Without load it is never stored, and can at
  // most clear the old one.
  if (info.displayFlag != 0 && text != Field(recall.weight, sizeof recall.weight - 1)) {
    if (loaded) {
      // Both fields are zeroed first, since the copies cover only the size of the display fields
      // and could leave the end of a longer old text.
      std::memset(recall.weight, 0, sizeof recall.weight);
      std::memset(recall.unit, 0, sizeof recall.unit);
      std::memcpy(recall.weight, info.mainValue, sizeof info.mainValue);
      std::memcpy(recall.unit, info.mainUnit, sizeof info.mainUnit);
      // The two marks add up: a tared weight with status 6 gives 3.
      recall.value1 = static_cast<uint16_t>(((info.tared != 0 || info.presetTare != 0) ? kRecallTared : 0) |
                                            (weight.status == 6 ? kRecallBelowMinimum : 0));
      recall.value2 = 1;
      store->SetRecallValue(recall);
    } else if (autoClear && valid) {
      clear();
    }
  } else if (info.displayFlag != 0) {
    if (loaded && !valid) {
      recall.value2 = 1;
      store->SetRecallValue(recall);
    } else if (!loaded && autoClear && valid) {
      clear();
    }
  } else if (autoClear && valid && !loaded) {
    clear();
  }
}

// Lists the test weights that match a nominal value and class and are not due, and for the routine
// tests also marks one as selected. Other applications get the bare list, and no setting is read
// or written for them.
bool APP_UserApplBase_C::getSupportTestWeights(char* nominal, Utilities::WP_UNIT_tUnit unit, uint32_t weightClass,
                                               std::vector<APP_TestSupportTestWeightData_ST>& list, int point) {
  Entry entry(*this);
  list.clear();
  if (m_targetCapture.load() || nominal == nullptr) return false;
  // Where the routine tests keep the selected entry of each test point.
  uint16_t item = 0;
  size_t selection = 0;
  switch (static_cast<uint32_t>(GetApplicationType())) {
    case APP_TYPE_SENSITIVITY_TEST:
      item = 61113;
      // The sensitivity test keeps a separate selection for its second point; the other two tests
      // have one position each, used for both points.
      selection = point == 2 ? 244 : 176;
      break;
    case APP_TYPE_REPEATABILITY_TEST:
      item = 61115;
      selection = 180;
      break;
    case APP_TYPE_ECCENTRICITY_TEST:
      item = 61114;
      selection = 176;
      break;
    default:
      break;
  }
  // Checked only for the routine tests, because the point picks the position that is read and
  // later written.
  if (item != 0 && point != 1 && point != 2) return false;
  double wanted = 0;
  double factor = 0;
  // UnitFactor serves as a gate here and its number is not used. It rejects custom units without a
  // record, which would otherwise be converted as if they were grams.
  if (!ParseNumber(reinterpret_cast<const uint8_t*>(nominal), 16, wanted) || !UnitFactor(unit, factor) ||
      !ToGrams(wanted, unit, wanted))
    return false;
  auto* store = UTL_DataOwner_C::Instance();
  auto* manager = APP_ApplicationManager_C::Instance();
  auto element = std::make_unique<BALArrayTypes>();
  for (uint8_t i = 0; i < APP_TestWeightView::kCount; ++i) {
    uint32_t length = 0;
    *element = BALArrayTypes{};
    if (store->GetUserDataByOffset(APP_TestWeightView::kItem, element.get(), length, i, 1) != 1) continue;
    const APP_TestWeightView weight(*element);
    if (!weight.InUse()) continue;
    if (manager->checkTestWeightIsDue(*reinterpret_cast<const CFG_Test_Weight_ST*>(element.get())) !=
        APP_TestWeightView::kNone)
      continue;
    double grams = 0;
    const std::string text = weight.Nominal();
    // Nominal values are compared in grams, so 1000 mg matches a wanted 1 g although number and
    // unit differ.
    if (!ParseNumber(reinterpret_cast<const uint8_t*>(text.c_str()), text.size(), grams) ||
        !UnitFactor(weight.NominalUnit(), factor) || !ToGrams(grams, weight.NominalUnit(), grams) || !EQ(grams, wanted))
      continue;
    if (!APP_ApplicationManager_C::checkWeightClassIsValid(weightClass, weight.WeightClass())) continue;
    APP_TestSupportTestWeightData_ST offered{};
    // The index is the entry's position in the store, not in the list. The stored selection refers
    // to it, so it stays right when entries are skipped.
    offered.index = i;
    std::snprintf(offered.name, sizeof offered.name, "%s", weight.Name().c_str());
    offered.single = weight.IsSingle() ? 1 : 0;
    std::snprintf(offered.text, sizeof offered.text, "%s", weight.SecondText().c_str());
    std::snprintf(offered.nominal, sizeof offered.nominal, "%s", text.c_str());
    offered.unit = weight.NominalUnit();
    offered.weightClass = weight.WeightClass();
    list.push_back(offered);
  }
  if (item == 0) return true;
  auto settings = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)store->GetUserData(item, *settings, length);
  const uint8_t stored = settings->bytes[selection];
  for (auto& offered : list) {
    // A stored choice that is still on offer is kept and nothing is written. A new one is chosen
    // only if it has dropped out.
    if (offered.index != stored) continue;
    offered.selected = 1;
    return true;
  }
  uint8_t chosen = APP_TestWeightView::kNone;
  if (!list.empty()) {
    auto best = list.begin();
    for (auto it = list.begin(); it != list.end(); ++it) {
      // The lowest class number wins, then the name: of class 3 "B", class 1 "C" and class 1 "A"
      // it picks "A".
      if (it->weightClass < best->weightClass ||
          (it->weightClass == best->weightClass && std::strcmp(it->name, best->name) < 0))
        best = it;
    }
    best->selected = 1;
    chosen = best->index;
  }
  // With an empty list kNone is stored, so a weight that no longer qualifies does not stay
  // selected. The record was read whole and goes back whole, with only this byte changed.
  settings->bytes[selection] = chosen;
  return store->SetUserData(item, settings.get()) == 1;
}

}  // namespace BalanceBusiness

namespace BalanceBusiness {
namespace {
constexpr uint16_t kExternalAdjustmentSettings = 61117;
constexpr size_t kSelectedTestWeight = 152;
// The module's adjustment-weight range: its lower and upper limit in grams, two floats.
constexpr ADP_Record::Field kAdjustmentRangeLower{324, 0};
constexpr ADP_Record::Field kAdjustmentRangeUpper{324, 4};
// Equal nominal values, in grams, are ordered by name.
constexpr double kSameNominal = 1e-5;

// False unless both limits are finite and in order. The two outputs may already be written by
// then, so they count only when the result is true.
bool AdjustmentRange(double& lower, double& upper) {
  if (!ADP_Record::IsValid(kAdjustmentRangeLower)) return false;
  lower = ADP_Record::Read<float>(kAdjustmentRangeLower);
  upper = ADP_Record::Read<float>(kAdjustmentRangeUpper);
  return std::isfinite(lower) && std::isfinite(upper) && lower <= upper;
}

// Carries the nominal value in grams next to the list entry, so that sorting need not parse the
// text and unit again.
struct Offered {
  APP_TestSupportTestWeightData_ST weight;
  double grams;
};

// Lighter first, equal nominal values by name; the tolerance makes this no strict weak
// order, so the ten entries at most are sorted by insertion.
bool Before(const Offered& a, const Offered& b) {
  // Values 0, 0.8e-5 and 1.6e-5 show the difficulty: each neighbouring pair counts as equal, but
  // the outer two do not. std::sort requires an order without such cases.
  if (std::fabs(a.grams - b.grams) <= kSameNominal) return std::strcmp(a.weight.name, b.weight.name) < 0;
  return a.grams < b.grams;
}

// The selected mark stays 0 here; the caller sets it once the whole list is known. Texts too long
// for their fields are cut and still terminated.
APP_TestSupportTestWeightData_ST ListElement(uint8_t index, const APP_TestWeightView& weight) {
  APP_TestSupportTestWeightData_ST element{};
  element.index = index;
  std::snprintf(element.name, sizeof element.name, "%s", weight.Name().c_str());
  element.single = weight.IsSingle() ? 1 : 0;
  std::snprintf(element.text, sizeof element.text, "%s", weight.SecondText().c_str());
  std::snprintf(element.nominal, sizeof element.nominal, "%s", weight.Nominal().c_str());
  element.unit = weight.NominalUnit();
  element.weightClass = weight.WeightClass();
  return element;
}
}  // namespace

// Stricter than ParseNumber: the whole text must be one finite, positive number, with nothing but
// spaces after it. "200 " is accepted, "200 g" is not. On false, grams is 0.
bool APP_UserApplBase_C::TestWeightInGrams(const char* text, size_t width, uint32_t unit, double& grams) {
  grams = 0;
  if (text == nullptr) return false;
  char bounded[40] = {};
  std::memcpy(bounded, text, std::min(strnlen(text, width), sizeof bounded - 1));
  const char* cursor = bounded;
  double value = 0;
  if (Utilities::UTL_PARSE_Double(&cursor, &value) != 1 || !std::isfinite(value)) return false;
  while (*cursor == ' ') ++cursor;
  if (*cursor != '\0' || !(value > 0)) return false;
  double factor = 0;
  if (!UnitFactor(unit, factor)) return false;
  // The factor is units per gram, so the value is divided: 200 with a factor of 1000 gives 0.2 g.
  // The next check catches a quotient that overflowed or fell to 0.
  const double inGrams = value / factor;
  if (!std::isfinite(inGrams) || !(inGrams > 0)) return false;
  grams = inGrams;
  return true;
}

// True for an entry in use whose nominal weight lies in the range, both ends included.
// nominalGrams is 0 whenever the answer is false.
bool APP_UserApplBase_C::IsAdjustmentTestWeight(const CFG_Test_Weight_ST& entry, double lower, double upper,
                                                double& nominalGrams) {
  nominalGrams = 0;
  const APP_TestWeightView weight(static_cast<const void*>(&entry));
  if (!weight.InUse()) return false;
  const std::string nominal = weight.Nominal();
  double grams = 0;
  if (!TestWeightInGrams(nominal.c_str(), nominal.size(), weight.NominalUnit(), grams)) return false;
  if (!Utilities::UTL_CompGE(grams, lower) || !Utilities::UTL_CompLE(grams, upper)) return false;
  nominalGrams = grams;
  return true;
}

// Offers the test weights usable for external adjustment. True means a non-empty list with exactly
// one entry marked, which is also the one in the settings; false always comes with an empty list.
bool APP_UserApplBase_C::getAdjustmentTestWeights(std::vector<APP_TestSupportTestWeightData_ST>& list) {
  Entry entry(*this);
  list.clear();
  double lower = 0;
  double upper = 0;
  if (!AdjustmentRange(lower, upper)) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "the adjustment-weight range is not readable, no test weight offered");
    return false;
  }
  auto* store = UTL_DataOwner_C::Instance();
  auto* manager = APP_ApplicationManager_C::Instance();
  std::vector<Offered> offered;
  auto element = std::make_unique<BALArrayTypes>();
  for (uint8_t i = 0; i < APP_TestWeightView::kCount; ++i) {
    uint32_t length = 0;
    *element = BALArrayTypes{};
    if (store->GetUserDataByOffset(APP_TestWeightView::kItem, element.get(), length, i, 1) != 1) continue;
    const auto& record = *reinterpret_cast<const CFG_Test_Weight_ST*>(element->bytes);
    double grams = 0;
    if (!IsAdjustmentTestWeight(record, lower, upper, grams)) continue;
    if (manager->checkTestWeightIsDue(record) != APP_TestWeightView::kNone) continue;
    offered.push_back({ListElement(i, APP_TestWeightView(*element)), grams});
  }
  if (offered.empty()) return false;
  // The stored choice or its default; an item that cannot be read at all chooses anew
  // on a cleared record.
  auto settings = std::make_unique<BALTypes>();
  uint32_t length = 0;
  const bool read = store->GetUserDataOrDefault(kExternalAdjustmentSettings, *settings, length);
  if (!read) *settings = BALTypes{};
  // After a failed read kNone stands for no choice, so the zero in the cleared record is not
  // mistaken for entry 0.
  const uint8_t stored = read ? settings->bytes[kSelectedTestWeight] : APP_TestWeightView::kNone;
  bool marked = false;
  for (auto& candidate : offered) {
    if (candidate.weight.index != stored) continue;
    candidate.weight.selected = 1;
    marked = true;
  }
  // Sorting happens only when a new choice is needed, and the first entry after it, the lightest,
  // is marked. With a valid stored choice the list keeps the order of the store.
  if (!marked) {
    for (size_t i = 1; i < offered.size(); ++i) {
      for (size_t j = i; j > 0 && Before(offered[j], offered[j - 1]); --j) std::swap(offered[j], offered[j - 1]);
    }
    offered.front().weight.selected = 1;
  }
  for (const auto& candidate : offered) list.push_back(candidate.weight);
  if (marked) return true;
  // The adjustment reads its weight from the settings: the marked one must be stored there.
  settings->bytes[kSelectedTestWeight] = offered.front().weight.index;
  if (store->SetUserData(kExternalAdjustmentSettings, settings.get()) != 1) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "the selected adjustment test weight could not be stored");
    // If the choice cannot be saved, nothing is offered; otherwise the display would show one
    // weight while the adjustment reads another from the settings.
    list.clear();
    return false;
  }
  return true;
}

// Writes both range limits as text. Each buffer must hold kRangeTextSize characters. Both are
// emptied first, so they are valid empty strings if the range cannot be read.
bool APP_UserApplBase_C::getAdjustmentTestWeightRange(char* low, char* high) {
  if (low == nullptr || high == nullptr) return false;
  low[0] = '\0';
  high[0] = '\0';
  double lower = 0;
  double upper = 0;
  if (!AdjustmentRange(lower, upper)) return false;
  const char* unit = PlatformCore::WP_WeighingUnit_I::GetUnitText(0);
  for (auto [value, text] : {std::pair<double, char*>{lower, low}, std::pair<double, char*>{upper, high}}) {
    // Each limit gets its own number of decimals, since the two may fall in weighing ranges of
    // different resolution.
    const int decimals = static_cast<int>(getWeightDp(value, 0));
    // Adding 0.0 turns a negative zero into a plain one, so the text never starts with "-0" for
    // it.
    std::snprintf(text, kRangeTextSize, "%.*f %s", decimals, value + 0.0, unit != nullptr ? unit : "g");
  }
  return true;
}
}  // namespace BalanceBusiness

// --- units and ranges --------------------------------------------------------------------

namespace BalanceBusiness {

// Returns 1 if the value lies within the limits read for range 1, ends included, otherwise 0. With
// limits 0 and 60, a value of 60 gives 1 and 60.5 gives 0. The value must already be in the given
// unit.
uint16_t APP_UserApplBase_C::getWeightRange(double value, Utilities::WP_UNIT_tUnit unit) {
  double low = 0;
  double high = 0;
  (void)ADP_WeighingParameter_I::GetWtRangeLowerLimit(low, 1);
  (void)ADP_WeighingParameter_I::GetWtRangeUpperLimit(high, 1);
  // Start with the unconverted limits, so that defined values are compared even if a conversion
  // does not take place.
  double lowInUnit = low;
  double highInUnit = high;
  (void)ADP_WeighingParameter_I::ConvertWeightToUnit(low, lowInUnit, unit);
  (void)ADP_WeighingParameter_I::ConvertWeightToUnit(high, highInUnit, unit);
  if (LT(value, lowInUnit)) return 0;
  return GT(value, highInUnit) ? 0 : 1;
}

int32_t APP_UserApplBase_C::getDpByUnitRngSel(Utilities::WP_UNIT_tUnit unit, uint16_t range) {
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return 0;
  const uint32_t step = PlatformCore::WP_WeighingUnit_I::GetUnitRangeStep(platform, range);
  // The range step takes decimals away from those of the unit. With 4 decimals, a step of 10
  // leaves 3; a step of 5 also leaves 3, as its logarithm 0.7 rounds to 1; a step of 2 keeps 4. A
  // step of 0 counts as 1, and the result never goes below 0.
  const int32_t decimals = PlatformCore::WP_WeighingUnit_I::GetUnitDP(platform) -
                           static_cast<int32_t>(std::lround(std::log10(step == 0 ? 1.0 : static_cast<double>(step))));
  return decimals < 0 ? 0 : decimals;
}

int32_t APP_UserApplBase_C::getWeightDp(double value, Utilities::WP_UNIT_tUnit unit) {
  return getDpByUnitRngSel(unit, getWeightRange(value, unit));
}

// Takes the lock because it reads the main unit, which a settings change may replace.
int32_t APP_UserApplBase_C::getMaxMinRangeDp(uint16_t a, uint16_t b) {
  Entry entry(*this);
  return getDpByUnitRngSel(m_mainUnit, getMaxMinRange(a, b));
}

// Puts the value into a copy of the weight in place of its net, so the conversion sees the
// original's other fields. If the conversion is refused, the value comes back unchanged.
double APP_UserApplBase_C::ConvertToMainUnit(const Utilities::WP_WEIGHT_tWeight& weight, double value) {
  Entry entry(*this);
  Utilities::WP_WEIGHT_tWeight record = weight;
  record.netWeight = value;
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  if (!ADP_WeighingParameter_I::ConvertWeightToUnit(record, rounded, m_mainUnit, 1)) return value;
  return rounded.value;
}

}  // namespace BalanceBusiness
