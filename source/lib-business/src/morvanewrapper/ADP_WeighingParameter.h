#pragma once
// Weighing ranges, units, readabilities and conversions of the weighing module.
// Class-wide operations only; no state.

#include <cstdint>
#include <vector>

#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingTypes.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {

class ADP_WeighingParameter_I {
 public:
  static bool GetWtRangeLowerLimit(double& value, uint16_t range);
  static bool GetWtRangeUpperLimit(double& value, uint16_t range);
  // The minimum load of range 0 to 2 and the maximum load as the weighing parameters
  // hold them (in the definition unit); false (and 0 for a range above 2) while the
  // module has not reported them.
  static bool GetWtRangeMinLoad(double& value, uint16_t range);
  static bool GetWtRangeMaxLoad(double& value);
  // The readabilities (in digits) the user may select, in the order of the menu.
  static bool GetSelectableWeightResolutions(std::vector<uint16_t>& list);
  static bool IsUserStepSwitchable();
  // Parameter 379; 0 when unreadable.
  static bool GetDefaultLevelControlSettings(uint16_t& value);

  // Unit numbers between the layers. false: no unit on the other side (business 25,
  // 27, 30, 31 and 22 to 24; platform 27, which the business layer uses for percent,
  // with a WARN line). The platform's definition unit 25 becomes its own code.
  static bool ToPlatformUnit(uint32_t business, uint32_t& platform);
  static bool ToBusinessUnit(uint32_t platform, uint32_t& business);

  static bool GetUnit1SelectableData(uint32_t& mask);
  static bool GetUnit2SelectableData(uint32_t& mask);
  static bool IsUnit1Selectable(uint32_t unit);
  static bool IsUnit1SelectableFromXP(uint32_t unit) { return IsUnit1Selectable(unit); }
  static bool IsUnit2Selectable(uint32_t unit);
  static bool IsUnit2SelectableFromXP(uint32_t unit);
  // A weight in grams in a business unit; false (and the grams) for a unit without
  // a platform unit.
  static bool ConvertWeightToUnit(double grams, double& value, uint32_t unit);
  // The weight manager's conversions of a weight record; the rounded weight's unit
  // is a business unit. false (and nothing converted) for a unit without a platform
  // unit.
  static bool ConvertWeightToUnit(const Utilities::WP_WEIGHT_tWeight& weight,
                                  Utilities::WP_WEIGHT_tRoundedWeight& rounded, uint32_t unit,
                                  Utilities::WP_WEIGHT_tValSelection selection);
  static bool ConvertWeightToActualUnit(const Utilities::WP_WEIGHT_tWeight& weight,
                                        Utilities::WP_WEIGHT_tRoundedWeight& rounded,
                                        Utilities::WP_UNIT_tUnitSelection unitSelection,
                                        Utilities::WP_WEIGHT_tValSelection selection);
  static Utilities::WP_BALANCE_tTDParams GetBalenceTDParams();
  // The unit active in the first unit selection, as a business unit.
  static uint32_t GetActiveUnit();
  static uint16_t GetServiceCounter();
  // Stores weighing parameter 323; false when the platform refuses it.
  static bool SetServiceCounterData(uint16_t value);
  // A sealed record with its stable flag set and a weight status of 5 or 6.
  static bool IsWeightStable(const Utilities::WP_WEIGHT_tWeight& weight);
  static bool IsBrevoltEnabled();
  static bool IsAutoZeroMenuEnabled();
  static double GetDefaultZeroRange() { return 0; }
  static void SetPostprocessTare(double) {}
  static bool IsCFAExecuted() { return false; }
};

}  // namespace BalanceBusiness
