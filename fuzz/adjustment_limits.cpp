// Arbitrary bytes as the internal adjustment settings (user data 61116, which host
// commands and imports write): the limit switches and texts parse without reading
// past their fields, a parsed limit is a finite number, and the kept texts are
// terminated.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "QuietLog.h"
#include "balance/applications/adjustments/APP_InternalAdjustment.h"

using namespace BalanceBusiness;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t settings[APP_InternalAdjustmentSettings_ST::kFailureHandling] = {};
  std::memcpy(settings, data, size < sizeof settings ? size : sizeof settings);
  const APP_AdjustmentLimits_ST limits = APP_InternalAdjustment_C::ParseLimits(settings);
  if (limits.warningValid && !std::isfinite(limits.warning)) std::abort();
  if (limits.controlValid && !std::isfinite(limits.control)) std::abort();
  if (limits.warningValid && !limits.warningOn) std::abort();
  if (limits.controlValid && !limits.controlOn) std::abort();
  if (std::memchr(limits.warningText, 0, sizeof limits.warningText) == nullptr) std::abort();
  if (std::memchr(limits.controlText, 0, sizeof limits.controlText) == nullptr) std::abort();
  return 0;
}
