#pragma once
// Whether the weight changed enough for dynamic and automatic weighing. The
// tolerances are class-wide and recomputed before every use; the weight and the
// timer threads call these at once, so the state is guarded.

#include <cstdint>

#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {

class UTL_Weight_C {
 public:
  static void InitAutoTolerance();
  // Dynamic tolerance of range 0 to 2.
  static double GetAutoTolerance(uint16_t range);
  // Application tolerance i (one per range).
  static double GetAutoToleranceForApp(uint16_t index);

  // value: the weight in the current unit. true and last updated when it differs from
  // last by at least the dynamic tolerance of its range.
  static bool HandleDynamicWeight(double value, uint16_t range, double& last);
  static bool HandleDynamicWeight(const Utilities::WP_WEIGHT_tWeight& weight, double& last);
  // The same with the application tolerance of range 1.
  static bool HandleDynamicWeightForApp(double value, double& last);
  static bool HandleDynamicWeightForApp(const Utilities::WP_WEIGHT_tWeight& weight, double& last);
  // true when rounded exceeds last by at least the application tolerance of range 1.
  static bool HandleDynamicWeightForSpecialApp(double rounded, double last);
  // true and last updated when value differs from last by one digit of the readability.
  static bool HandleWeightChanged(double value, double& last);
  static bool HandleWeightChanged(const Utilities::WP_WEIGHT_tWeight& weight, double& last);

  // The next InitAutoTolerance reads parameter 946 again (start-up and tests).
  static void Reset();

 private:
  static double InCurrentUnit(const Utilities::WP_WEIGHT_tWeight& weight);
};

}  // namespace BalanceBusiness
