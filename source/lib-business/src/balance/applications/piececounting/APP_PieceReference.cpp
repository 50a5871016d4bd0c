#include "balance/applications/piececounting/APP_PieceReference.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "common/UTL_Math.h"
#include "common/UTL_Parse.h"

namespace BalanceBusiness {
namespace {
constexpr double kSmallest = 1e-8;

// The text as a number: blanks around it allowed, nothing else.
bool ParseText(const char* field, size_t size, double& value) {
  char text[sizeof(APP_CountingReferenceInfo_ST::pieceWeight) + 1] = {};
  std::memcpy(text, field, size < sizeof text - 1 ? size : sizeof text - 1);
  const char* cursor = text;
  if (Utilities::UTL_PARSE_Double(&cursor, &value) != 1) return false;
  while (*cursor == ' ') ++cursor;
  return *cursor == '\0' && std::isfinite(value);
}
}  // namespace

uint16_t APP_ReferencePieces(const APP_CountingReferenceInfo_ST& reference) {
  return reference.pieces == 0 ? 1 : reference.pieces;
}

double APP_PieceWeight(const APP_CountingReferenceInfo_ST& reference, int32_t gramDecimals, double d0,
                       const APP_UnitFactor& factorOf) {
  const double fallback = 100.0 * d0;
  double value = 0;
  if (!ParseText(reference.pieceWeight, sizeof reference.pieceWeight, value)) return fallback;
  double perGram = 0;
  if (!factorOf || !factorOf(reference.unit, perGram) || !std::isfinite(perGram) || perGram <= 0) return fallback;
  const int32_t decimals = gramDecimals < 0 ? 2 : gramDecimals > 12 ? 14 : gramDecimals + 2;
  const double grams = Utilities::UTL_RoundDouble(decimals, value / perGram);
  if (!std::isfinite(grams) || grams < kSmallest) return fallback;
  return grams;
}

int32_t APP_WholePieces(double pieces) {
  if (!std::isfinite(pieces)) return 0;
  constexpr double kLimit = static_cast<double>(std::numeric_limits<int32_t>::max());
  if (pieces >= kLimit) return std::numeric_limits<int32_t>::max();
  if (pieces <= -kLimit) return -std::numeric_limits<int32_t>::max();
  const double whole = std::trunc(pieces);
  const double next = whole + (pieces < 0 ? -1.0 : 1.0);
  return static_cast<int32_t>(Utilities::UTL_CompEQ(pieces, next) ? next : whole);
}

}  // namespace BalanceBusiness
