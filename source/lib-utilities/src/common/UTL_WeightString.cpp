#include "common/UTL_WeightString.h"

#include <algorithm>

#include "common/UTL_Format.h"

namespace {
constexpr uint32_t kHighestUnit = 4;
constexpr uint32_t kNotDecimal = 4;

// The point moves `shift` places to the left: the value gets smaller.
std::string moveLeft(const std::string& value, size_t point, size_t shift) {
  std::string digits = value;
  if (point < digits.size()) digits.erase(point, 1);
  if (shift < point) return digits.insert(point - shift, 1, '.');
  return "0." + std::string(shift - point, '0') + digits;
}

// The point moves `shift` places to the right: the value grows.
std::string moveRight(const std::string& value, size_t point, size_t shift) {
  std::string whole = value.substr(0, point);
  std::string fraction = point < value.size() ? value.substr(point + 1) : std::string();
  const size_t moved = std::min(shift, fraction.size());
  whole += fraction.substr(0, moved);
  whole.append(shift - moved, '0');
  fraction.erase(0, moved);
  size_t zeros = 0;
  while (zeros + 1 < whole.size() && whole[zeros] == '0') ++zeros;
  whole.erase(0, zeros);
  return fraction.empty() ? whole : whole + "." + fraction;
}
}  // namespace

extern "C" int32_t UTL_NAME(ConvertWeightString)(uint32_t fromUnit, const std::string& value, uint32_t toUnit,
                                                 std::string& result) {
  if (fromUnit > kHighestUnit || toUnit > kHighestUnit) return 0;
  const uint32_t from = UTL_NAME(CovertWeightUnitValue)(fromUnit);
  const uint32_t to = UTL_NAME(CovertWeightUnitValue)(toUnit);
  if (from == kNotDecimal || to == kNotDecimal || value.empty()) return 0;
  if (from == to) {
    result = value;
    return 0;
  }
  // Net and tare weights may be negative; the sign stays in front of the digits.
  const bool negative = value.front() == '-';
  const std::string magnitude = negative ? value.substr(1) : value;
  if (magnitude.empty()) return 0;
  const size_t point = std::min(magnitude.find('.'), magnitude.size());
  const size_t shift = 3 * size_t(to > from ? to - from : from - to);
  std::string converted = to > from ? moveLeft(magnitude, point, shift) : moveRight(magnitude, point, shift);
  result = negative ? "-" + converted : converted;
  return 1;
}
