/*
 * Answers questions about the balance's settings, approval mode and capabilities by reading the
 * source again at each call, with nothing cached here. Values come from non-volatile system data
 * read by number, from the weighing-parameter record, and from the platform's managers or the
 * module's proxy. Many getters turn a failed read into a fall-back value plus false. The date,
 * time and beep checks drop that false and test the fall-back mask instead, so the fall-backs
 * decide what stays selectable when storage cannot be read. One operation sends data instead of
 * fetching it: it passes the clock to the module.
 */
#include "morvanewrapper/ADP_SystemParameter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_Usage.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_WeighingRecord.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {
using Storage = PlatformCore::DEV_NVMemoryStorage_I;
constexpr uint16_t kLastServiceSnapshot = 40122;

// A typed parameter unpacked into its native record.
bool ReadTyped(uint16_t id, void* record, const char* type) {
  // The length is passed as 0 and the type string describes the value instead, so the buffer
  // behind record must have the native layout of that type, such as ADP_MaskValue_ST for "S{m;n}".
  // A storage result of 0 means success.
  return Storage::ReadNVSystemData(id, record, 0, type) == 0;
}

bool ReadMaskValue(uint16_t id, const char* type, ADP_MaskValue_ST& data, ADP_MaskValue_ST fallback) {
  // The read goes into a local record, so data receives either the complete stored record or the
  // complete fallback, never a mixture.
  ADP_MaskValue_ST read{};
  if (!ReadTyped(id, &read, type)) {
    data = fallback;
    return false;
  }
  data = read;
  return true;
}
}  // namespace

int32_t ADP_SystemParameter_I::GetLFTMode() { return PlatformCore::WP_BalanceMngr_C::Instance()->GetBalanceLFTMode(); }

bool ADP_SystemParameter_I::IsApproved() { return IsApprovedMode(GetLFTMode()); }

// Modes 1 and 2 count as approved although GetApprovedDigit gives 0 for both. Mode 1 has no
// interval in GetE either.
bool ADP_SystemParameter_I::IsApprovedMode(int32_t mode) {
  switch (mode) {
    case 1:
    case 2:
    case 5:
    case 8:
    case 11:
    case 14:
    case 17:
      return true;
    default:
      return false;
  }
}

bool ADP_SystemParameter_I::IsExternalAdjustmentSelectable() {
  return (ADP_Record::Read<uint16_t>(ADP_Record::kAdjustmentCapability) & 0x1) != 0;
}

bool ADP_SystemParameter_I::IsInternalAdjustmentSelectable() {
  // Both conditions are needed: the capability bit alone is not enough while the internal
  // adjustment value is 0.
  return (ADP_Record::Read<uint16_t>(ADP_Record::kAdjustmentCapability) & 0x2) != 0 &&
         ADP_Record::Read<float>(ADP_Record::kInternalAdjustment) != 0.0f;
}

bool ADP_SystemParameter_I::CanSwitchServiceReminder() {
  uint32_t value = 0;
  // A failed read gives true here, so only a value that was read and is not 0 blocks the switch.
  return !ReadTyped(11022, &value, "m1") || value == 0;
}

bool ADP_SystemParameter_I::GetAllSelectableApplication(XP0322& data) {
  return ReadMaskValue(322, "S{m;n19}", data, {1, 0});
}

bool ADP_SystemParameter_I::GetDateFormatData(XP0384& data) { return ReadMaskValue(384, "S{m;n}", data, {1, 0}); }

// The fall-back is consistent in itself: mask 4 has just bit 2 set, and the selected value is 2.
bool ADP_SystemParameter_I::GetTimeFormatData(XP0385& data) { return ReadMaskValue(385, "S{m;n}", data, {4, 2}); }

bool ADP_SystemParameter_I::IsDateFormatEnabled(uint16_t format) {
  XP0384 data{};
  (void)GetDateFormatData(data);
  // The limit of 32 comes first because shifting a 32-bit mask by 32 or more is undefined. When
  // 384 cannot be read the mask is 1, so format 0 alone is enabled.
  return format < 32 && ((data.mask >> format) & 1u) != 0;
}

bool ADP_SystemParameter_I::IsTimeFormatEnabled(uint16_t format) {
  XP0385 data{};
  (void)GetTimeFormatData(data);
  // With the fall-back mask 4, format 2 gives 4 >> 2 = 1 and is enabled, while formats 0 and 1 are
  // not.
  return format < 32 && ((data.mask >> format) & 1u) != 0;
}

uint16_t ADP_SystemParameter_I::GetApprovedDigit(int32_t mode) {
  switch (mode) {
    case 5:
      return 1;
    case 8:
      return 2;
    case 11:
      return 3;
    case 14:
      return 4;
    case 17:
      return 5;
    default:
      return 0;
  }
}

// For modes 5 to 17 the factor is 10 to the power of GetApprovedDigit, so the two switches must be
// changed together. In mode 8 the digit is 2 and the factor 100, which turns a base resolution of
// 0.001 into 0.1. Mode 2 uses the base resolution itself.
bool ADP_SystemParameter_I::GetE(double& value) {
  const int32_t mode = GetLFTMode();
  const double base = PlatformCore::WP_WeighingUnit_I::GetBaseResolution();
  double factor = 0;
  switch (mode) {
    case 2:
      factor = 1;
      break;
    case 5:
      factor = 10;
      break;
    case 8:
      factor = 100;
      break;
    case 11:
      factor = 1000;
      break;
    case 14:
      factor = 10000;
      break;
    case 17:
      factor = 100000;
      break;
    default:
      value = 0;
      return false;
  }
  value = base * factor;
  return true;
}

double ADP_SystemParameter_I::GetD(uint16_t range) {
  // The gross range of the raw weight is used here, whereas GetCurrentDecimalPlaces goes by the
  // net range of the last stable weight.
  if (range > 2) range = PlatformCore::WP_WeightMngr_C::Instance()->CopyRawWeight().grossRange;
  return PlatformCore::WP_WeighingUnit_I::GetUnitRangeResolution(0, range);
}

int32_t ADP_SystemParameter_I::GetBalanceDecimalPlaces() { return PlatformCore::WP_WeighingUnit_I::GetDefinitionDP(); }

bool ADP_SystemParameter_I::GetBacklightTimeoutData(ADP_TimeoutData_ST& data) {
  ADP_TimeoutData_ST read{};
  if (!ReadTyped(381, &read, "S{n2;n}")) {
    data = {1, 600};
    return false;
  }
  // A zero in either word replaces the whole record, so a stored {0, 300} is returned as {1, 600},
  // still with true. The backlight time-out is therefore never reported as off.
  data = (read.on == 0 || read.seconds == 0) ? ADP_TimeoutData_ST{1, 600} : read;
  return true;
}

bool ADP_SystemParameter_I::GetShutoffTimeoutData(ADP_TimeoutData_ST& data) {
  ADP_TimeoutData_ST read{};
  if (!ReadTyped(382, &read, "S{n1;n}")) {
    data = {0, 600};
    return false;
  }
  // Zeros are passed on unchanged, so unlike the backlight the shut-off can be reported as off.
  data = read;
  return true;
}

bool ADP_SystemParameter_I::GetApplicationSelectableData(XP0383 (&data)[3]) {
  // Three pairs of a 32-bit mask and a 32-bit value.
  uint32_t raw[6] = {};
  // Read as 24 raw bytes without a type string, because the stored values are 32 bits wide while
  // ADP_MaskValue_ST holds 16-bit ones.
  const bool read = Storage::ReadNVSystemData(383, raw, sizeof raw, nullptr) == 0;
  XP0322 selectable{};
  const uint32_t allowed = GetAllSelectableApplication(selectable) ? selectable.mask : 1u;
  for (size_t i = 0; i < 3; ++i) {
    // The stored mask is cut down to the allowed applications before the value is checked against
    // it. With a stored mask of 7 and 5 allowed, the mask becomes 5: value 2 is kept, value 1
    // turns into 0. An empty mask also gives value 0.
    data[i].mask = (read ? raw[2 * i] : 1u) & allowed;
    const uint32_t value = read ? raw[2 * i + 1] : 0u;
    data[i].value = (value < 32 && ((data[i].mask >> value) & 1u) != 0) ? static_cast<uint16_t>(value) : 0;
  }
  // Reports the read of 383 only; an unreadable 322 shows merely in masks limited to bit 0.
  return read;
}

bool ADP_SystemParameter_I::IsRecallEnabled() {
  XP0322 data{};
  return GetAllSelectableApplication(data) && ((data.mask >> 16) & 1u) != 0;
}

bool ADP_SystemParameter_I::GetIsAutoSleepOn() {
  uint8_t value = 0;
  // Just the lowest bit counts, so 1 and 3 both mean on.
  return ReadTyped(21009, &value, "k1") && (value & 1u) != 0;
}

bool ADP_SystemParameter_I::IsMenuBacklightEnabled() {
  uint32_t value = 0;
  // The whole value must equal 7; a part of its bits, such as 3, is not enough.
  return ReadTyped(908, &value, "m7") && value == 7;
}

bool ADP_SystemParameter_I::IsMenuShutoffEnabled() {
  uint16_t value = 0;
  return ReadTyped(358, &value, "n1") && value == 1;
}

bool ADP_SystemParameter_I::IsZeroRngEnabled() {
  uint32_t value = 0;
  // Enabled unless a non-zero value was read, so a failed read enables it.
  return !ReadTyped(939, &value, "m") || value == 0;
}

bool ADP_SystemParameter_I::IsElectronicLevelingAvailable() {
  uint32_t value = 0;
  return ReadTyped(11063, &value, "m1") && value == 1;
}

bool ADP_SystemParameter_I::IsEthernetModuleAvailable() {
  uint32_t value = 0;
  return ReadTyped(11062, &value, "m1") && value == 1;
}

uint32_t ADP_SystemParameter_I::GetDefaultUSBDeviceType() {
  uint32_t value = 0;
  return ReadTyped(11039, &value, "m63") ? value : 1u;
}

bool ADP_SystemParameter_I::IsCFASelectable() {
  return (ADP_Record::Read<uint16_t>(ADP_Record::kAdjustmentCapability) & 0x100) != 0;
}

bool ADP_SystemParameter_I::CapabilityBit(unsigned bit) {
  return ((ADP_Record::Read<uint16_t>(ADP_Record::kAdjustmentCapability) >> bit) & 1u) != 0;
}

int32_t ADP_SystemParameter_I::GetCurrentDecimalPlaces(bool useUserStep, bool clampAtZero) {
  using Units = PlatformCore::WP_WeighingUnit_I;
  // The range of the last stable weight of the business weight manager; range 0
  // before it has started.
  SYS_WeightMngr_C* weights = SYS_WeightMngr_C::Instance();
  // The initialisation check must come before the weight is fetched.
  const uint16_t range = weights->IsInitialised() ? weights->GetLastStableWeight().netRange : 0;
  double factor = 1;
  if (range != 0 || useUserStep) {
    // The lower bound of 1 keeps the logarithm below defined and at 0 or above, so a factor can
    // never add decimal places.
    factor = std::max<double>(1, Units::GetUserStepFactor());
  } else {
    const uint32_t first = Units::GetUnitRangeStep(Units::GetActiveUnit(0), 0);
    const uint32_t second = Units::GetUnitRangeStep(Units::GetActiveUnit(0), 1);
    // Reached in range 0 without the user step. Steps of 10 and 1 give a factor of 10, one decimal
    // place less. A step of 0 leaves the factor at 1, which also avoids dividing by zero.
    if (first != 0 && second != 0) factor = std::max(1.0, static_cast<double>(first) / second);
  }
  // The cast drops the fraction of the logarithm: factor 5 removes no place, 10 and 20 remove one.
  // Without clamping, 0 active places and a factor of 10 give -1.
  int32_t places = Units::GetActiveDP(0) - static_cast<int32_t>(std::log10(factor));
  if (clampAtZero && places < 0) places = 0;
  return places;
}

namespace {
// Shared condition of the dual and delta range checks: range 1 must end below range 0 and have the
// finer step. Upper limits of 200 and 60 with steps of 10 and 1 pass; equal limits or equal steps
// do not. A limit that cannot be obtained gives false.
bool RangesAndSteps() {
  using Units = PlatformCore::WP_WeighingUnit_I;
  double upper0 = 0;
  double upper1 = 0;
  if (!PlatformCore::WP_WeightMngr_C::GetWtRangeUpperLimit(upper0, 0) ||
      !PlatformCore::WP_WeightMngr_C::GetWtRangeUpperLimit(upper1, 1))
    return false;
  const auto unit = Units::GetActiveUnit(0);
  return upper1 < upper0 && Units::GetUnitRangeStep(unit, 0) > Units::GetUnitRangeStep(unit, 1);
}
}  // namespace

bool ADP_SystemParameter_I::IsDualRangeBalance() {
  const uint16_t kind = ADP_Record::Read<uint16_t>(ADP_Record::kRangeFlag);
  // Kinds 1 and 2 mean dual range and kind 0 delta range, so the two checks can never both be
  // true. With another kind both are false.
  return RangesAndSteps() && (kind == 1 || kind == 2);
}

bool ADP_SystemParameter_I::IsDeltaRangeBalance() {
  return RangesAndSteps() && ADP_Record::Read<uint16_t>(ADP_Record::kRangeFlag) == 0;
}

bool ADP_SystemParameter_I::GetTDNR(std::string& text) {
  char buffer[26] = {};
  if (!ReadTyped(303, buffer, "s25")) {
    text.clear();
    return false;
  }
  // The length is bounded because a text may fill all 25 characters; a shorter one ends at its
  // first zero byte.
  text.assign(buffer, strnlen(buffer, 25));
  return true;
}

bool ADP_SystemParameter_I::GetSWSerialNum(std::string& text) {
  char buffer[13] = {};
  if (!ReadTyped(304, buffer, "s12")) {
    text.clear();
    return false;
  }
  text.assign(buffer, strnlen(buffer, 12));
  return true;
}

bool ADP_SystemParameter_I::IsInitialAdjustActive() { return ADP_Record::Read<uint8_t>({937, 0}) != 0; }

uint32_t ADP_SystemParameter_I::GetUSBStackFactorySetting() {
  uint32_t value = 0;
  return ReadTyped(11040, &value, "m3") ? value : 0u;
}

bool ADP_SystemParameter_I::IsMenuUnit1Selectable() {
  // A mask that is not valid leaves the first unit's menu selectable, while the second unit's menu
  // needs a valid mask.
  if (!ADP_Record::IsValid(ADP_Record::kUnit1Mask)) return true;
  // Bits outside the constant do not count: a mask of 4 gives false, a mask of 5 gives true
  // through bit 0.
  return (ADP_Record::Read<uint32_t>(ADP_Record::kUnit1Mask) & 0xDFFABu) != 0;
}

bool ADP_SystemParameter_I::IsMenuUnit2Selectable() {
  return ADP_Record::IsValid(ADP_Record::kUnit2Mask) &&
         (ADP_Record::Read<uint32_t>(ADP_Record::kUnit2Mask) & 0xDFFABu) != 0;
}

bool ADP_SystemParameter_I::GetKeyBeepData(ADP_MaskValue_ST& data) {
  return ReadMaskValue(386, "S{m;n}", data, {0, 0});
}
bool ADP_SystemParameter_I::GetWorkFlowBeepData(ADP_MaskValue_ST& data) {
  return ReadMaskValue(957, "S{m;n}", data, {0, 0});
}
bool ADP_SystemParameter_I::GetStabilityBeepData(ADP_MaskValue_ST& data) {
  return ReadMaskValue(387, "S{m;n}", data, {0, 0});
}

namespace {
// An unreadable beep parameter falls back to mask 0, so then no level is selectable, not even
// level 0.
bool LevelIn(const ADP_MaskValue_ST& data, uint16_t level) { return level < 32 && ((data.mask >> level) & 1u) != 0; }
}  // namespace

bool ADP_SystemParameter_I::IsKeyBeepValueSelectable(uint16_t level) {
  ADP_MaskValue_ST data{};
  (void)GetKeyBeepData(data);
  return LevelIn(data, level);
}
bool ADP_SystemParameter_I::IsWorkFlowBeepValueSelectable(uint16_t level) {
  ADP_MaskValue_ST data{};
  (void)GetWorkFlowBeepData(data);
  return LevelIn(data, level);
}
bool ADP_SystemParameter_I::IsStabilityBeepValueSelectable(uint16_t level) {
  ADP_MaskValue_ST data{};
  (void)GetStabilityBeepData(data);
  return LevelIn(data, level);
}

bool ADP_SystemParameter_I::GetLastServiceDate(Utilities::SYS_Date_ST& date) {
  // The four bytes land directly in date, so the layout of SYS_Date_ST must match the stored one.
  // No fall-back is set here; callers must check the result before using the date.
  return Storage::ReadNVSystemData(11001, &date, 4, nullptr) == 0;
}

bool ADP_SystemParameter_I::GetNextServiceDueDate(Utilities::SYS_Date_ST& date) {
  return Storage::ReadNVSystemData(11002, &date, 4, nullptr) == 0;
}

bool ADP_SystemParameter_I::GetToleranceRevisionNumber(std::string& text) {
  char buffer[33] = {};
  // The second number is read only when the first read fails, and the text is cleared only when
  // both fail.
  if (Storage::ReadNVSystemData(12100, buffer, 32, nullptr) != 0 &&
      Storage::ReadNVSystemData(12101, buffer, 32, nullptr) != 0) {
    text.clear();
    return false;
  }
  text.assign(buffer, strnlen(buffer, 32));
  return true;
}

uint16_t ADP_SystemParameter_I::GetWeightRecordingTimeoutData() {
  return PlatformCore::WP_BalanceMngr_C::Instance()->GetWeigtRequestTimeout();
}

bool ADP_SystemParameter_I::GetServiceInterval(uint16_t& value) {
  value = 0;
  return false;
}

bool ADP_SystemParameter_I::GetOperatingHoursSinceLastService(uint32_t& value) {
  CFG_LastServiceUsage_ST snapshot{};
  if (Storage::ReadNVSystemData(kLastServiceSnapshot, &snapshot, sizeof snapshot, nullptr) != 0) {
    value = 0;
    return false;
  }
  value = snapshot.param11018;
  return true;
}

bool ADP_SystemParameter_I::GetTotalOperatingHours(uint32_t& value) {
  unsigned int hours = 0;
  // Asks the module at each call. The counter is used only when the call succeeded, otherwise the
  // caller gets 0.
  const bool answered =
      PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy().GetTotalOperatingHours(hours).Success();
  value = answered ? hours : 0;
  return answered;
}

// The clock and the module's time stamp are separate types, so each field is copied by hand; a
// field added to them needs its own line here. The caller gets no result.
void ADP_SystemParameter_I::setActualClockToRTC(const Utilities::SYS_Clock_ST& clock) {
  PlatformCore::SensorTimestamp stamp;
  stamp.year = clock.date.year;
  stamp.month = clock.date.month;
  stamp.day = clock.date.day;
  stamp.hour = clock.time.hour;
  stamp.minute = clock.time.minute;
  stamp.second = clock.time.second;
  stamp.hundredths = clock.time.hundredths;
  PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy().SetTimestamp(stamp);
}

bool ADP_SystemParameter_I::GetEnvironmentData(ADP_MaskValue_ST& data) {
  data.mask = ADP_Record::Read<uint32_t>({371, 0});
  data.value = ADP_Record::Read<uint8_t>(ADP_Record::kEnvironment);
  // The result covers the mask parameter 371 alone and says nothing about the environment setting.
  // Both members of data are filled either way.
  return PlatformCore::WP_DataParameterMngr_C::IsParameterValid(371);
}

bool ADP_SystemParameter_I::IsEnvironmentEnabled(uint16_t environment) {
  ADP_MaskValue_ST data{};
  (void)GetEnvironmentData(data);
  return environment < 32 && ((data.mask >> environment) & 1u) != 0;
}

namespace {
// A text of the weighing-parameter record (at most 21 characters), when valid.
bool RecordText(uint16_t ident, std::string& text) {
  // Cleared first so that each early return leaves an empty text instead of the caller's old one.
  text.clear();
  if (!PlatformCore::WP_DataParameterMngr_C::IsParameterValid(ident)) return false;
  void* place = nullptr;
  uint32_t size = 0;
  if (!PlatformCore::WP_DataParameterMngr_C::GetSimpleParamInfo(ident, &place, size)) return false;
  char bytes[21] = {};
  // The copy is limited to the smaller of the parameter's size and the buffer. All 21 bytes may be
  // used without a closing zero, hence the bounded length in the next step.
  PlatformCore::WP_DataParameterMngr_C::CopyOut(place, bytes, std::min<uint32_t>(size, sizeof bytes));
  text.assign(bytes, strnlen(bytes, sizeof bytes));
  return true;
}
}  // namespace

bool ADP_SystemParameter_I::GetCellID(std::string& text) { return RecordText(361, text); }

bool ADP_SystemParameter_I::GetCellType(std::string& text) { return RecordText(240, text); }

}  // namespace BalanceBusiness
