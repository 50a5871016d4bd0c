/*
 * Sorts the list in place with one shared bubble sort that takes the comparison as a parameter.
 * Both comparisons return -1, 0 or 1 and fall back on the exact name bytes when their own key
 * ties.
 */
#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_TestWeightOrder.h"

#include <QByteArray>
#include <cmath>
#include <cstring>
#include <utility>

#include "common/UTL_Text.h"
#include "weighing/WP_UnitFactors.h"

namespace HMI {

namespace {

using Weight = BalanceBusiness::APP_TestSupportTestWeightData_ST;

constexpr size_t kNameBytes = sizeof(Weight::name);  // 89
constexpr double kSameWeight = 0.00001;

int Sign(int value) { return (value > 0) - (value < 0); }

int CompareExactNames(const Weight& a, const Weight& b) { return Sign(std::strncmp(a.name, b.name, kNameBytes)); }

// Each buffer is one byte longer than the field and zero-filled, so a name that uses all 89 bytes
// still ends in a terminator for strcmp.
int CompareNames(const Weight& a, const Weight& b) {
  char lowerA[kNameBytes + 1] = {};
  char lowerB[kNameBytes + 1] = {};
  std::memcpy(lowerA, a.name, strnlen(a.name, kNameBytes));
  std::memcpy(lowerB, b.name, strnlen(b.name, kNameBytes));
  (void)Utilities::UTL_String_to_lowercase(lowerA);
  (void)Utilities::UTL_String_to_lowercase(lowerB);
  const int lowered = std::strcmp(lowerA, lowerB);
  return lowered != 0 ? Sign(lowered) : CompareExactNames(a, b);
}

// The nominal weight in grams; an unreadable text counts as 0.
double Grams(const Weight& weight) {
  bool ok = false;
  const float value =
      QByteArray(weight.nominal, static_cast<qsizetype>(strnlen(weight.nominal, sizeof weight.nominal))).toFloat(&ok);
  if (!ok) return 0.0;
  // Must come before the division, as it also keeps the table index in range.
  if (weight.unit >= Utilities::WP_UNIT_COUNT_STANDARD) return value;
  return static_cast<double>(value) / Utilities::WP_UNIT_FACTORS[weight.unit];
}

// The tolerance absorbs float rounding: 0.2 kg, at a factor of 0.001, becomes about 200.000003 g
// and still ties with 200 g.
int CompareNominals(const Weight& a, const Weight& b) {
  const double first = Grams(a);
  const double second = Grams(b);
  if (std::fabs(first - second) <= kSameWeight) return CompareExactNames(a, b);
  return first > second ? 1 : -1;
}

// Neighbours swap only when the first is larger, so equal entries keep their order.
template <typename Compare>
void BubbleSort(TestWeightList& list, Compare compare) {
  if (list.size() < 2) return;
  for (size_t pass = 0; pass + 1 < list.size(); ++pass) {
    bool swapped = false;
    // Each pass leaves its largest entry at the end, so the next one stops earlier.
    for (size_t k = 0; k + 1 < list.size() - pass; ++k) {
      if (compare(list[k], list[k + 1]) > 0) {
        std::swap(list[k], list[k + 1]);
        swapped = true;
      }
    }
    if (!swapped) return;
  }
}

}  // namespace

void SortTestWeightsByName(TestWeightList& list) { BubbleSort(list, CompareNames); }

void SortTestWeightsByNominal(TestWeightList& list) { BubbleSort(list, CompareNominals); }

}  // namespace HMI
