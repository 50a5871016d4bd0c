/*
 * Decides whether a weight has moved far enough to count as changed. The tolerances are derived
 * from the readability under one mutex, and the callers work on a copy. Most tests move the
 * caller's last value only when they report a change, so a slow drift adds up until it is
 * reported.
 */
#include "balance/utils/UTL_Weight.h"

#include <array>
#include <cmath>
#include <mutex>

#include "common/UTL_Math.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"

namespace BalanceBusiness {
namespace {
struct Tolerances {
  std::array<double, 3> application{};
  std::array<double, 3> dynamic{};
  bool overridden{false};
  bool initialised{false};
};
std::mutex g_mutex;
Tolerances g_tolerances;

// Turns a readability into a multiple of itself: 0.01 has exponent -2 and takes 100, which makes a
// tolerance of 1. Values from 1 upwards, and zero or less, take 5.
double FactorOf(double d) {
  if (d <= 0 || d >= 1) return 5;
  switch (Utilities::UTL_MATH_ilog10(d)) {
    case -1:
      return 10;
    case -2:
      return 100;
    case 0:
      return 5;
    default:
      return 1000;
  }
}

// With the lock held.
void ComputeLocked() {
  // The dynamic tolerances follow the readability only until parameter 946 has replaced them; the
  // application tolerances always follow it.
  for (uint16_t i = 0; i < 3; ++i) {
    const double d = ADP_SystemParameter_I::GetD(i);
    const double tolerance = FactorOf(d) * d;
    g_tolerances.application[i] = tolerance;
    if (!g_tolerances.overridden) g_tolerances.dynamic[i] = tolerance;
  }
  // Parameter 946 is read once until Reset, even if that read fails. It comes after the loop so
  // that its value overwrites what was just derived. The sign is dropped, and zero keeps the
  // derived values.
  if (g_tolerances.initialised) return;
  g_tolerances.initialised = true;
  float value = 0;
  if (PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(946, &value, 0, "f") == 0 && std::fabs(value) > 0) {
    g_tolerances.dynamic.fill(std::fabs(static_cast<double>(value)));
    g_tolerances.overridden = true;
  }
}

// Returns a copy made under the lock, so the caller can read it without holding the mutex.
Tolerances Current() {
  std::lock_guard<std::mutex> lock(g_mutex);
  ComputeLocked();
  return g_tolerances;
}
}  // namespace

void UTL_Weight_C::InitAutoTolerance() {
  std::lock_guard<std::mutex> lock(g_mutex);
  ComputeLocked();
}

void UTL_Weight_C::Reset() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_tolerances = Tolerances{};
}

double UTL_Weight_C::GetAutoTolerance(uint16_t range) { return range < 3 ? Current().dynamic[range] : 0.0; }

double UTL_Weight_C::GetAutoToleranceForApp(uint16_t index) { return index < 3 ? Current().application[index] : 0.0; }

// The value starts as the net weight, which is what remains if the conversion leaves it untouched.
double UTL_Weight_C::InCurrentUnit(const Utilities::WP_WEIGHT_tWeight& weight) {
  double value = weight.netWeight;
  (void)ADP_WeighingParameter_I::ConvertWeightToUnit(weight.netWeight, value, ADP_WeighingParameter_I::GetActiveUnit());
  return value;
}

// A range above 2 is judged by range 0. With tolerance 1 and last 10, a value of 10.4 changes
// nothing, while 11 returns true and becomes the new last.
bool UTL_Weight_C::HandleDynamicWeight(double value, uint16_t range, double& last) {
  const double tolerance = GetAutoTolerance(range < 3 ? range : 0);
  if (!Utilities::UTL_CompGE(std::fabs(value - last), tolerance)) return false;
  last = value;
  return true;
}

bool UTL_Weight_C::HandleDynamicWeight(const Utilities::WP_WEIGHT_tWeight& weight, double& last) {
  return HandleDynamicWeight(InCurrentUnit(weight), weight.netRange, last);
}

bool UTL_Weight_C::HandleDynamicWeightForApp(double value, double& last) {
  if (!Utilities::UTL_CompGE(std::fabs(value - last), GetAutoToleranceForApp(1))) return false;
  last = value;
  return true;
}

bool UTL_Weight_C::HandleDynamicWeightForApp(const Utilities::WP_WEIGHT_tWeight& weight, double& last) {
  return HandleDynamicWeightForApp(InCurrentUnit(weight), last);
}

// The difference keeps its sign, so only a rise counts: with tolerance 1 and last 10, 11 is true
// and 9 is not. The caller moves last itself.
bool UTL_Weight_C::HandleDynamicWeightForSpecialApp(double rounded, double last) {
  return Utilities::UTL_CompGE(rounded - last, GetAutoToleranceForApp(1));
}

// Goes straight to readability index 3 and uses neither the shared tolerances nor their lock.
bool UTL_Weight_C::HandleWeightChanged(double value, double& last) {
  if (!Utilities::UTL_CompGE(std::fabs(value - last), ADP_SystemParameter_I::GetD(3))) return false;
  last = value;
  return true;
}

bool UTL_Weight_C::HandleWeightChanged(const Utilities::WP_WEIGHT_tWeight& weight, double& last) {
  return HandleWeightChanged(InCurrentUnit(weight), last);
}

}  // namespace BalanceBusiness
