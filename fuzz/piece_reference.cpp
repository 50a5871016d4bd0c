// Any 32-byte counting reference as the settings may hold it after an import: the
// piece weight is always a usable positive finite number of grams, the reference count
// at least 1, and any weight turns into a bounded piece count.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "QuietLog.h"
#include "balance/applications/piececounting/APP_PieceReference.h"

using namespace BalanceBusiness;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  APP_CountingReferenceInfo_ST reference{};
  std::memcpy(&reference, input, size < sizeof reference ? size : sizeof reference);
  // Behind the record: the gram decimals, d and a weight, when the input has them.
  int8_t decimals = 4;
  double d0 = 0.0001;
  double grams = 50.2;
  size_t at = sizeof reference;
  if (size >= at + 1) decimals = static_cast<int8_t>(input[at++]);
  if (size >= at + sizeof d0) {
    std::memcpy(&d0, input + at, sizeof d0);
    at += sizeof d0;
  }
  if (size >= at + sizeof grams) std::memcpy(&grams, input + at, sizeof grams);
  if (!std::isfinite(d0) || d0 <= 0 || d0 > 1e6) d0 = 0.0001;
  const double weight = APP_PieceWeight(reference, decimals, d0, [](uint32_t unit, double& perGram) {
    // A few units with factors, among them unusable ones.
    switch (unit % 5) {
      case 0:
        perGram = 1;
        return true;
      case 1:
        perGram = 1000;
        return true;
      case 2:
        perGram = 0;
        return true;
      case 3:
        perGram = NAN;
        return true;
      default:
        return false;
    }
  });
  if (!std::isfinite(weight) || weight <= 0) std::abort();
  if (APP_ReferencePieces(reference) == 0) std::abort();
  (void)APP_WholePieces(grams / weight);
  return 0;
}
