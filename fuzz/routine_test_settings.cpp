// Any routine-test settings item and catalogue entry, as a host command or an import
// may have written them, through what the loading takes of the settings and the test
// weight of each point at the start: nothing is read past its field, a usable weight
// is a positive finite number of grams with finite limits, and an unusable one is
// left empty.
//
// Input: one byte choosing the test and the unit factors, the settings item (316
// bytes), then one catalogue entry (1360 bytes); missing bytes are zero.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "QuietLog.h"
#include "balance/applications/applicationbase/APP_TestWeight.h"
#include "balance/applications/tests/APP_RoutineTestWeights.h"

using namespace BalanceBusiness;

namespace {
constexpr size_t kSettings = 316;
constexpr size_t kEntry = 1360;

bool Finite(const APP_RoutineTestWeight_ST& w) {
  return std::isfinite(w.weight) && std::isfinite(w.nominal) && std::isfinite(w.control) && std::isfinite(w.warning);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t choice = size > 0 ? data[0] : 0;
  auto settings = std::make_unique<uint8_t[]>(kSettings);
  auto entry = std::make_unique<uint8_t[]>(kEntry);
  std::memset(settings.get(), 0, kSettings);
  std::memset(entry.get(), 0, kEntry);
  if (size > 1) std::memcpy(settings.get(), data + 1, std::min(size - 1, kSettings));
  if (size > 1 + kSettings) std::memcpy(entry.get(), data + 1 + kSettings, std::min(size - 1 - kSettings, kEntry));

  static const APP_ApplicationType_E kTypes[] = {APP_TYPE_SENSITIVITY_TEST, APP_TYPE_REPEATABILITY_TEST,
                                                 APP_TYPE_ECCENTRICITY_TEST};
  const APP_RoutineTestKind_ST& kind = APP_RoutineTestKindOf(kTypes[choice % 3]);
  const APP_RoutineTestOptions_ST options = APP_ReadRoutineTestOptions(kind, settings.get());
  // Factors as the platform could give them, unusable ones among them.
  const uint8_t factors = choice / 3;
  const APP_UnitFactor factor = [factors](uint32_t unit, double& perGram) {
    switch ((unit + factors) % 6) {
      case 0:
        perGram = 1;
        return true;
      case 1:
        perGram = 1000;
        return true;
      case 2:
        perGram = 0.001;
        return true;
      case 3:
        perGram = 0;
        return true;
      case 4:
        perGram = NAN;
        return true;
      default:
        return false;
    }
  };
  const APP_TestWeightView view(static_cast<const void*>(entry.get()));
  for (const CFG_TestPoint_Param_ST& param : options.points) {
    APP_RoutineTestWeight_ST weight;
    const char* wrong = APP_RoutineTestWeightOf(param, view, factor, weight);
    if (wrong == nullptr) {
      if (weight.index >= APP_TestWeightView::kNone || weight.index != param.testWeightIndex) std::abort();
      if (!Finite(weight) || !(weight.weight > 0) || !(weight.nominal > 0)) std::abort();
      if (!weight.warningOn && weight.warning != 0) std::abort();
    } else if (weight.index != APP_TestWeightView::kNone || weight.weight != 0 || weight.control != 0) {
      std::abort();
    }
  }
  return 0;
}
