#pragma once
// The largest tolerances a target allows, for the target and tolerance editors: the
// tolerance pointing away from zero may not carry the band beyond the top of the
// weighing range, the one pointing toward zero may reach zero but not cross it.
// Stateless; any thread.

#include <array>

namespace HMI {

enum SCR_ToleranceSide_E {
  SCR_ToleranceSide_E_Symmetric = 0,
  SCR_ToleranceSide_E_Upper = 1,
  SCR_ToleranceSide_E_Lower = 2
};

struct SCR_ToleranceMaxima_ST {
  std::array<double, 3> weight{};   // grams, by side
  std::array<double, 3> percent{};  // of the target, one decimal, by side
};

// target and maximum in grams; a target marked empty still counts with its number.
SCR_ToleranceMaxima_ST SCR_ToleranceMaxima(double target, double maximum);

}  // namespace HMI
