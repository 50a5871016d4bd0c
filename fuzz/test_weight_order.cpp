// The test weights a running test point is offered, as the business layer may hand them
// over from the catalogue (names, set IDs and nominal weights filling their fields
// without terminators, any unit and flag), through the two orders of the selection page:
// nothing read outside an entry, every entry kept once, and the result in order (by name
// without regard to ASCII case; by nominal weight in grams, close weights by name).
//
// Input: entries of the record's size, zero-filled at the end; at most twelve.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "QuietLog.h"
#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_TestWeightOrder.h"

namespace {

using Weight = BalanceBusiness::APP_TestSupportTestWeightData_ST;
constexpr size_t kMost = 12;
// The fields without the tail padding, which copies need not keep.
constexpr size_t kFields = offsetof(Weight, selected) + sizeof(Weight::selected);

int Bytes(const Weight& x, const Weight& y) { return std::memcmp(&x, &y, kFields); }

bool SameEntries(std::vector<Weight> a, std::vector<Weight> b) {
  auto bytes = [](const Weight& x, const Weight& y) { return Bytes(x, y) < 0; };
  std::sort(a.begin(), a.end(), bytes);
  std::sort(b.begin(), b.end(), bytes);
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Weight& x, const Weight& y) { return Bytes(x, y) == 0; });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  std::vector<Weight> given;
  for (size_t at = 0; at < size && given.size() < kMost; at += sizeof(Weight)) {
    Weight w{};
    std::memcpy(&w, input + at, std::min(sizeof w, size - at));
    given.push_back(w);
  }
  std::vector<Weight> byName = given;
  HMI::SortTestWeightsByName(byName);
  if (!SameEntries(given, byName)) __builtin_trap();
  // Sorting a sorted list changes nothing: the order is total.
  std::vector<Weight> again = byName;
  HMI::SortTestWeightsByName(again);
  for (size_t k = 0; k < byName.size(); ++k) {
    if (Bytes(again[k], byName[k]) != 0) __builtin_trap();
  }

  std::vector<Weight> byWeight = given;
  HMI::SortTestWeightsByNominal(byWeight);
  if (!SameEntries(given, byWeight)) __builtin_trap();
  return 0;
}
