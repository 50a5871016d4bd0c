#pragma once
// Conversion of a decimal weight text between the units of indices 0 to 4 that are
// decimal multiples of each other (factors of 1000), by moving the decimal point.
// Stateless; any thread may call it.

#include <cstdint>
#include <string>

#include "common/UTL_HelperBuild.h"

UTL_EXPORTS_BEGIN
extern "C" {
// 1 with the converted text in result; 0 when the units cannot be converted or the
// value is empty (result untouched), and 0 for the same scale (result = value).
// A leading '-' is kept in front of the converted digits.
[[nodiscard]] int32_t UTL_NAME(ConvertWeightString)(uint32_t fromUnit, const std::string& value, uint32_t toUnit,
                                                    std::string& result);
}  // extern "C"
UTL_EXPORTS_END

#ifndef BELSORA_RELIABILITY_BUILD
namespace Utilities {
using ::UTL_ConvertWeightString;
}  // namespace Utilities
#endif
