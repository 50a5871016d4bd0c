/*
 * Translates unit numbers between the business layer and the platform and uses that to convert
 * weights and to tell which units can be selected. A business unit passes ToPlatformUnit before a
 * mask or the weight manager sees it, and a unit coming back from the platform passes
 * ToBusinessUnit. The remaining operations report ranges, loads, readabilities and capabilities,
 * mostly from the weighing-parameter record, whose validity is checked separately from its value.
 * One operation writes, storing the service counter.
 */
#include "morvanewrapper/ADP_WeighingParameter.h"

#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingRecord.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/morvanewrapper/ADP_WeighingParameter";
constexpr uint32_t kDefinitionUnit = 25;  // the platform's name for the definition unit
constexpr uint32_t kPieces = 26;
constexpr uint32_t kCustom1 = 28;
constexpr uint32_t kCustom2 = 29;

// Units from 32 up are refused before the shift, which would be undefined for a 32-bit mask.
bool Bit(uint32_t mask, uint32_t unit) { return unit < 32 && ((mask >> unit) & 1u) != 0; }
}  // namespace

bool ADP_WeighingParameter_I::ToPlatformUnit(uint32_t business, uint32_t& platform) {
  // Accepted units have the same number on both sides, so this is a filter rather than a table: 21
  // and 26 pass, 22 and 25 do not. On false, platform is left untouched.
  if (business <= 21 || business == kPieces || business == kCustom1 || business == kCustom2) {
    platform = business;
    return true;
  }
  return false;
}

bool ADP_WeighingParameter_I::ToBusinessUnit(uint32_t platform, uint32_t& business) {
  // Must come before the range check, which would otherwise refuse 25. The parameter is a copy, so
  // the caller's value does not change. On false, business keeps its previous content.
  if (platform == kDefinitionUnit) platform = PlatformCore::WP_WeighingUnit_I::GetDefinitionUnit();
  if (platform <= 21 || platform == kPieces || platform == kCustom1 || platform == kCustom2) {
    business = platform;
    return true;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "platform unit %u has no business unit",
                               platform);
  return false;
}

bool ADP_WeighingParameter_I::GetUnit1SelectableData(uint32_t& mask) {
  mask = ADP_Record::IsValid(ADP_Record::kUnit1Mask) ? ADP_Record::Read<uint32_t>(ADP_Record::kUnit1Mask) : 0;
  return ADP_Record::IsValid(ADP_Record::kUnit1Mask);
}

bool ADP_WeighingParameter_I::GetUnit2SelectableData(uint32_t& mask) {
  mask = ADP_Record::IsValid(ADP_Record::kUnit2Mask) ? ADP_Record::Read<uint32_t>(ADP_Record::kUnit2Mask) : 0;
  return ADP_Record::IsValid(ADP_Record::kUnit2Mask);
}

bool ADP_WeighingParameter_I::IsUnit1Selectable(uint32_t unit) {
  uint32_t platform = 0;
  uint32_t mask = 0;
  // The order matters: platform and mask are filled by the first two calls before the bit is
  // tested. A mask that is not valid makes each unit unselectable.
  return ToPlatformUnit(unit, platform) && GetUnit1SelectableData(mask) && Bit(mask, platform);
}

bool ADP_WeighingParameter_I::IsUnit2SelectableFromXP(uint32_t unit) {
  uint32_t platform = 0;
  if (!ToPlatformUnit(unit, platform)) return false;
  uint32_t mask = 0;
  // Without a valid mask of its own the second unit borrows the first unit's mask. If neither is
  // valid the mask is 0 and no unit passes.
  if (!GetUnit2SelectableData(mask)) (void)GetUnit1SelectableData(mask);
  return Bit(mask, platform);
}

bool ADP_WeighingParameter_I::IsUnit2Selectable(uint32_t unit) {
  // Has to be handled first, since ToPlatformUnit refuses 25 and IsUnit2SelectableFromXP therefore
  // gives false for it.
  if (unit == 25) return true;  // "none" is always offered for the second unit
  return IsUnit2SelectableFromXP(unit);
}

bool ADP_WeighingParameter_I::ConvertWeightToUnit(double grams, double& value, uint32_t unit) {
  uint32_t platform = 0;
  if (!ToPlatformUnit(unit, platform)) {
    value = grams;
    return false;
  }
  value = PlatformCore::WP_WeightMngr_C::ConvertGramWeightToUnitValue(grams, platform);
  return true;
}

bool ADP_WeighingParameter_I::ConvertWeightToUnit(const Utilities::WP_WEIGHT_tWeight& weight,
                                                  Utilities::WP_WEIGHT_tRoundedWeight& rounded, uint32_t unit,
                                                  Utilities::WP_WEIGHT_tValSelection selection) {
  uint32_t platform = 0;
  // Leaves before the weight manager is called, so rounded stays as the caller passed it.
  if (!ToPlatformUnit(unit, platform)) return false;
  PlatformCore::WP_WeightMngr_C::Instance()->ConvertToUnit(&weight, &rounded, platform, selection);
  uint32_t business = unit;
  const bool mapped = ToBusinessUnit(rounded.unit, business);
  // The weight manager may return a unit other than the requested one. If that has no business
  // number, the requested unit is entered and the result is false, although rounded has already
  // been through the conversion.
  rounded.unit = mapped ? business : unit;
  return mapped;
}

bool ADP_WeighingParameter_I::ConvertWeightToActualUnit(const Utilities::WP_WEIGHT_tWeight& weight,
                                                        Utilities::WP_WEIGHT_tRoundedWeight& rounded,
                                                        Utilities::WP_UNIT_tUnitSelection unitSelection,
                                                        Utilities::WP_WEIGHT_tValSelection selection) {
  PlatformCore::WP_WeightMngr_C::Instance()->ConvertToActualUnit(&weight, &rounded, unitSelection, selection);
  uint32_t business = 0;
  // On this exit rounded keeps the platform's unit number; only true guarantees a business unit in
  // it.
  if (!ToBusinessUnit(rounded.unit, business)) return false;
  rounded.unit = business;
  return true;
}

Utilities::WP_BALANCE_tTDParams ADP_WeighingParameter_I::GetBalenceTDParams() {
  return PlatformCore::WP_BalanceMngr_C::Instance()->GetBalenceTDParams();
}

uint32_t ADP_WeighingParameter_I::GetActiveUnit() {
  uint32_t business = 0;
  // An active unit without a business number is reported as 0, which is also a regular unit
  // number.
  return ToBusinessUnit(PlatformCore::WP_WeighingUnit_I::GetActiveUnit(0), business) ? business : 0;
}

uint16_t ADP_WeighingParameter_I::GetServiceCounter() {
  return ADP_Record::IsValid(ADP_Record::kServiceCounter) ? ADP_Record::Read<uint16_t>(ADP_Record::kServiceCounter) : 0;
}

bool ADP_WeighingParameter_I::IsAutoZeroMenuEnabled() {
  const uint16_t value = ADP_Record::Read<uint16_t>(ADP_Record::kAutoZeroCapability);
  // The value counts only while the parameter is valid. The warning below is also logged for a
  // valid parameter with another value, such as 0 or 1.
  if (ADP_Record::IsValid(ADP_Record::kAutoZeroCapability) && (value == 2 || value == 3)) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "## the XP0330 data is not valid");
  return false;
}

bool ADP_WeighingParameter_I::GetWtRangeLowerLimit(double& value, uint16_t range) {
  return PlatformCore::WP_WeightMngr_C::GetWtRangeLowerLimit(value, range);
}

bool ADP_WeighingParameter_I::GetWtRangeUpperLimit(double& value, uint16_t range) {
  return PlatformCore::WP_WeightMngr_C::GetWtRangeUpperLimit(value, range);
}

bool ADP_WeighingParameter_I::GetWtRangeMinLoad(double& value, uint16_t range) {
  // Keeps the index passed to the read below within the stored ranges.
  if (range >= ADP_Record::kRanges) {
    value = 0;
    return false;
  }
  value = PlatformCore::WP_DataParameterMngr_C::Read<float>(ADP_Record::kMinLoads, range);
  // The value has been written by now whether or not the parameter is valid, so callers must go by
  // the result.
  return PlatformCore::WP_DataParameterMngr_C::IsParameterValid(ADP_Record::kMinLoads);
}

bool ADP_WeighingParameter_I::GetWtRangeMaxLoad(double& value) {
  value = ADP_Record::Read<float>(ADP_Record::kMaxLoad);
  return ADP_Record::IsValid(ADP_Record::kMaxLoad);
}

bool ADP_WeighingParameter_I::IsUserStepSwitchable() {
  // Mode 2 rules out switching even when the lock parameter is 0.
  return ADP_Record::Read<uint8_t>(ADP_Record::kResolutionLocked) == 0 && ADP_SystemParameter_I::GetLFTMode() != 2;
}

bool ADP_WeighingParameter_I::GetSelectableWeightResolutions(std::vector<uint16_t>& list) {
  list.clear();
  // An empty list with true means that there is nothing to choose, not that reading failed.
  if (!IsUserStepSwitchable()) return true;
  // The flag bits do not follow the size of the steps, so the table sets the ascending order.
  // Flags 0x13 have bits 0, 1 and 4 set and give 1, 2, 10. A new step belongs at its place by
  // digits, not by bit.
  static constexpr struct {
    unsigned bit;
    uint16_t digits;
  } kOrder[] = {{0, 1}, {4, 2}, {5, 5}, {1, 10}, {6, 20}, {7, 50}, {2, 100}, {8, 200}, {9, 500}, {3, 1000}};
  const auto flags = ADP_Record::Read<uint16_t>(ADP_Record::kResolutionFlags);
  for (const auto& entry : kOrder)
    if ((flags >> entry.bit) & 1u) list.push_back(entry.digits);
  return true;
}

bool ADP_WeighingParameter_I::GetDefaultLevelControlSettings(uint16_t& value) {
  uint16_t read = 0;
  if (PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(379, &read, 0, "n2") != 0) {
    value = 0;
    return false;
  }
  value = read;
  return true;
}

bool ADP_WeighingParameter_I::SetServiceCounterData(uint16_t value) {
  return PlatformCore::WP_DataParameterMngr_C::Instance()->StoreSimpleParameter(ADP_Record::kServiceCounter.ident,
                                                                                &value) == 0;
}

// The seal is verified first; the stable flag of a record that fails it is not consulted.
bool ADP_WeighingParameter_I::IsWeightStable(const Utilities::WP_WEIGHT_tWeight& weight) {
  // Status 5 or 6 only says the value lies in the weighing range; a moving load keeps
  // that status and clears the stable flag.
  return Utilities::WP_WEIGHT_VerifySeal(weight) && PlatformCore::WP_WeightMngr_C::IsWgtSigStable(&weight);
}

bool ADP_WeighingParameter_I::IsBrevoltEnabled() {
  XP0322 data{};
  // An unreadable parameter 322 gives false before the mask is looked at.
  return ADP_SystemParameter_I::GetAllSelectableApplication(data) && ((data.mask >> 8) & 1u) != 0;
}

}  // namespace BalanceBusiness
