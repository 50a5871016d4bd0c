#pragma once
// The pieces every application report builder uses alike: the layout distances, the
// text of a missing value, the bounded field copy and the log call. Internal to the
// builders and their base; not part of the publishing interface.

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingTypes.h"

namespace BalanceBusiness::PdfShared {

// Where the first block of a page starts, and the gaps above the following ones.
inline constexpr float kFirstBlock = 219.5f;
inline constexpr float kSmallGap = 12.0f;
inline constexpr float kLargeGap = 24.0f;
inline constexpr const char* kMissing = "---";
// A tare at or below this is no tare.
inline constexpr double kNoTare = 1e-8;

// Published and stored texts are outside input, not necessarily terminated: never read
// past their field.
template <size_t N>
std::string Field(const char (&field)[N]) {
  return std::string(field, ::strnlen(field, N));
}

inline bool HasTare(const Utilities::WP_WEIGHT_tWeight& weight) { return std::fabs(weight.tareWeight) > kNoTare; }

// A message naming the function it comes from.
inline void Log(const char* source, int line, Utilities::SYS_DEBUG_Level_E level, const char* format,
                const char* function) {
  Utilities::SYS_DEBUG_Message(source, line, level, format, function);
}

}  // namespace BalanceBusiness::PdfShared
