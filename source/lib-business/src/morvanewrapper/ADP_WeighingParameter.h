#pragma once
// Weighing ranges, units, readabilities and conversions of the weighing module.
// Class-wide operations only; no state.

#include <cstdint>
#include <vector>

namespace BalanceBusiness {

class ADP_WeighingParameter_I {
 public:
  static bool GetWtRangeLowerLimit(double& value, uint16_t range);
  static bool GetWtRangeUpperLimit(double& value, uint16_t range);
  // The readabilities (in digits) the user may select, in the order of the menu.
  static bool GetSelectableWeightResolutions(std::vector<uint16_t>& list);
  static bool IsUserStepSwitchable();
  // Parameter 379; 0 when unreadable.
  static bool GetDefaultLevelControlSettings(uint16_t& value);
};

}  // namespace BalanceBusiness
