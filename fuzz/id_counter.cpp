// Arbitrary bytes as a current value and a default value of the sample-identification
// counter (split at the first zero byte): every next value and every value made to end
// in a digit is a text of at most 800 bytes that ends in a digit.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "QuietLog.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"

using BalanceBusiness::APP_UserApplBase_C;

namespace {

void Check(const char* out) {
  const size_t n = ::strnlen(out, 801);
  if (n == 0 || n > 800 || out[n - 1] < '0' || out[n - 1] > '9') std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(input), size);
  const size_t split = bytes.find('\0');
  const std::string current = bytes.substr(0, split);
  const std::string def = split == std::string::npos ? std::string() : bytes.substr(split + 1);
  char out[801];
  APP_UserApplBase_C::addIDStringNum(out, current.c_str());
  Check(out);
  APP_UserApplBase_C::AutoIncreaseIDString(out, current.c_str(), def.c_str());
  Check(out);
  // Counting on from a result keeps the promise.
  char again[801];
  APP_UserApplBase_C::AutoIncreaseIDString(again, out, def.c_str());
  Check(again);
  (void)APP_UserApplBase_C::getIdNoChangePosition(def.c_str());
  return 0;
}
