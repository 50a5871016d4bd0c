// Arbitrary test-weight entries (user data 60031, which the settings screens, imports
// and restores write) judged for the external adjustment's catalogue, with the custom
// units' factor taken from the input too: every text is read within its field, a
// factor that is 0, negative or not a number never divides, and an accepted entry
// is in use with a finite nominal value inside the module's range.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "QuietLog.h"
#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "weighing/WP_DataParameterMngr_C.h"

using namespace BalanceBusiness;

namespace {
constexpr double kLower = 0.5;
constexpr double kUpper = 250.0;
constexpr size_t kFactorOffset = 8;  // in a custom unit's record

void SetCustomFactor(uint16_t element, double factor) {
  void* place = nullptr;
  uint32_t width = 0;
  if (!PlatformCore::WP_DataParameterMngr_C::Get1DArrayParamInfo(41022, element, &place, width) ||
      width < kFactorOffset + sizeof factor)
    return;
  std::memcpy(static_cast<uint8_t*>(place) + kFactorOffset, &factor, sizeof factor);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

// The entry's 1360 bytes, then the factor of the custom units as a double.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CFG_Test_Weight_ST entry{};
  std::memcpy(&entry, data, size < sizeof entry ? size : sizeof entry);
  double factor = 1.0;
  if (size >= sizeof entry + sizeof factor) std::memcpy(&factor, data + sizeof entry, sizeof factor);
  for (uint16_t element = 0; element < 4; ++element) SetCustomFactor(element, factor);
  double grams = -1;
  if (!APP_UserApplBase_C::IsAdjustmentTestWeight(entry, kLower, kUpper, grams)) {
    if (grams != 0) std::abort();  // a refusal leaves nothing to use
    return 0;
  }
  if (entry.isUsed == 0) std::abort();
  if (!std::isfinite(grams) || grams < kLower * (1 - 1e-6) || grams > kUpper * (1 + 1e-6)) std::abort();
  return 0;
}
