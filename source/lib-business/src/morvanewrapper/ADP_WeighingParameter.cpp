#include "morvanewrapper/ADP_WeighingParameter.h"

#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingRecord.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {

bool ADP_WeighingParameter_I::GetWtRangeLowerLimit(double& value, uint16_t range) {
  return PlatformCore::WP_WeightMngr_C::GetWtRangeLowerLimit(value, range);
}

bool ADP_WeighingParameter_I::GetWtRangeUpperLimit(double& value, uint16_t range) {
  return PlatformCore::WP_WeightMngr_C::GetWtRangeUpperLimit(value, range);
}

bool ADP_WeighingParameter_I::IsUserStepSwitchable() {
  return ADP_Record::Read<uint8_t>(ADP_Record::kResolutionLocked) == 0 && ADP_SystemParameter_I::GetLFTMode() != 2;
}

bool ADP_WeighingParameter_I::GetSelectableWeightResolutions(std::vector<uint16_t>& list) {
  list.clear();
  if (!IsUserStepSwitchable()) return true;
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

}  // namespace BalanceBusiness
