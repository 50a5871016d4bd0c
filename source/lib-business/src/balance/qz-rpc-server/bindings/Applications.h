#pragma once
// The application numbers the PC software knows; the balance maps its own
// application types onto them (application::AppID_BL2QTV). 16 bits on the wire.

#include <cstdint>

namespace PlatformCore {

enum Applications : std::uint16_t {
  Applications_Weighing = 0,
  Applications_PieceCounting = 1,
  Applications_CheckWeighing = 2,
  Applications_DynamicWeighing = 3,
  Applications_PercentWeighing = 4,
  Applications_FreeFactor = 5,
  Applications_Formulation = 6,
  Applications_Totaling = 7,
  Applications_BackWeighing = 8,
  Applications_DifferentialWeighing = 9,
  Applications_Density = 10,
  Applications_Adjustment = 11,
  Applications_RoutineTest = 12,
};

}  // namespace PlatformCore
