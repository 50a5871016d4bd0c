#pragma once
// Unit numbers on the host line are business numbers (25 none, 26 pieces, 27 percent,
// 28 and 29 the custom units); the weighing platform has its own codes. A unit word
// is parsed by the platform and mapped here, and every business number is mapped back
// before it reaches the platform, so that no unit number crosses unconverted.

#include <cstdint>
#include <string>

#include "weighing/WP_WeighingTypes.h"

namespace BalanceBusiness {

class CHT_HostUnits_C {
 public:
  static constexpr uint32_t kNone = 25;
  static constexpr uint32_t kPieces = 26;
  static constexpr uint32_t kPercent = 27;

  // The business number of a unit word; false for a word the platform does not know
  // or a platform unit without a business number.
  [[nodiscard]] static bool Parse(const char* word, uint32_t& business);
  // The platform code of a business number; false when it has none.
  [[nodiscard]] static bool ToPlatform(uint32_t business, uint32_t& platform);
  // The business number of a platform code; false when it has none.
  [[nodiscard]] static bool ToBusiness(uint32_t platform, uint32_t& business);
  // The platform's validity of the unit in a selection; false without a platform code.
  [[nodiscard]] static bool IsValid(Utilities::WP_UNIT_tUnitSelection selection, uint32_t business);
  // Makes the unit the active one of the selection; false when the platform refuses.
  [[nodiscard]] static bool Activate(Utilities::WP_UNIT_tUnitSelection selection, uint32_t business);
  // The active unit of a selection as a business number; kNone when it has none.
  [[nodiscard]] static uint32_t Active(Utilities::WP_UNIT_tUnitSelection selection);
  // The unit's text; empty without a platform code.
  [[nodiscard]] static std::string Text(uint32_t business);
  // The unit's factor per gram; 0 without a platform code.
  [[nodiscard]] static double Factor(uint32_t business);
};

}  // namespace BalanceBusiness
