// Arbitrary 20-byte records as the host's test weight (user data 41019 / 41020, which
// host commands and imports write): the text is read within its 16 bytes, and a
// weight that is accepted is a finite number of grams above 0 inside the module's
// external-weight range.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "QuietLog.h"
#include "balance/applications/adjustments/APP_ExternalAdjustment.h"
#include "weighing/WP_DataParameterMngr_C.h"

using namespace BalanceBusiness;

namespace {
constexpr float kLower = 0.5f;
constexpr float kUpper = 250.0f;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  void* place = nullptr;
  uint32_t width = 0;
  if (PlatformCore::WP_DataParameterMngr_C::GetSimpleParamInfo(324, &place, width) && width >= 8) {
    std::memcpy(place, &kLower, sizeof kLower);
    std::memcpy(static_cast<uint8_t*>(place) + 4, &kUpper, sizeof kUpper);
    PlatformCore::WP_DataParameterMngr_C::SetParameterValid(324, true);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t record[APP_ExternalAdjustment_C::kHostWeightSize] = {};
  std::memcpy(record, data, size < sizeof record ? size : sizeof record);
  double grams = -1;
  if (!APP_ExternalAdjustment_C::HostTestWeight(record, grams)) {
    if (grams != 0) std::abort();  // a refusal leaves nothing to use
    return 0;
  }
  if (!std::isfinite(grams) || !(grams > 0)) std::abort();
  if (grams < kLower * (1 - 1e-6) || grams > kUpper * (1 + 1e-6)) std::abort();
  return 0;
}
