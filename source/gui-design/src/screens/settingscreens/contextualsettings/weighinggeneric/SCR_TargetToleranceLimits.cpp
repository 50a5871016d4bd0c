#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_TargetToleranceLimits.h"

#include <cmath>

#include "common/UTL_Math.h"

namespace HMI {

namespace {
constexpr double kNoTarget = 1e-7;
constexpr double kFull = 100.0;
}  // namespace

SCR_ToleranceMaxima_ST SCR_ToleranceMaxima(double target, double maximum) {
  SCR_ToleranceMaxima_ST maxima;
  const double size = std::fabs(target);
  const double rest = maximum - size;
  maxima.percent = {kFull, kFull, kFull};
  if (Utilities::UTL_CompLT(size, kNoTarget)) {
    maxima.weight = {0.0, 0.0, 0.0};
    return maxima;
  }
  if (Utilities::UTL_CompLE(size, rest)) {
    maxima.weight = {size, size, size};
    return maxima;
  }
  // Truncated to 0.1 %, never rounded up; nine significant digits first, so that a
  // quotient just below a whole step from binary arithmetic is not cut a step short.
  const double limited = std::trunc(Utilities::UTL_RoundDouble(-1, rest * 1000.0 / size)) / 10.0;
  const int away = target > 0 ? SCR_ToleranceSide_E_Upper : SCR_ToleranceSide_E_Lower;
  const int toward = target > 0 ? SCR_ToleranceSide_E_Lower : SCR_ToleranceSide_E_Upper;
  maxima.weight[SCR_ToleranceSide_E_Symmetric] = rest;
  maxima.percent[SCR_ToleranceSide_E_Symmetric] = limited;
  maxima.weight[away] = rest;
  maxima.percent[away] = limited;
  maxima.weight[toward] = size;
  maxima.percent[toward] = kFull;
  return maxima;
}

}  // namespace HMI
