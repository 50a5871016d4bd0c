#pragma once
// The counting reference of piece counting: the reference piece count and the average
// piece weight as the reference screens store them in the settings, and how a weight
// becomes a whole number of pieces. The settings may come from an import and hold
// anything: every value is checked before it is used.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace BalanceBusiness {

// The reference record (32 bytes), as stored in the settings and copied into each sample.
struct APP_CountingReferenceInfo_ST {
  uint16_t pieces;  // 0 counts as 1
  uint8_t reserved2[2];
  int32_t referenceMode;     // 1 manual piece weight, 2 piece weight, else by counting
  uint8_t pieceWeightEmpty;  // kept by the settings screens; 1: no piece weight entered
  char pieceWeight[19];      // a decimal text, not necessarily terminated
  uint32_t unit;             // business unit of that text
};
static_assert(sizeof(APP_CountingReferenceInfo_ST) == 32 &&
              offsetof(APP_CountingReferenceInfo_ST, referenceMode) == 4 &&
              offsetof(APP_CountingReferenceInfo_ST, pieceWeight) == 9 &&
              offsetof(APP_CountingReferenceInfo_ST, unit) == 28);

// The reference piece count, 0 taken as 1.
uint16_t APP_ReferencePieces(const APP_CountingReferenceInfo_ST& reference);

// How many units of a business unit make one gram; false for a unit without a factor.
using APP_UnitFactor = std::function<bool(uint32_t unit, double& perGram)>;

// The average piece weight in grams, rounded to gramDecimals + 2 decimals. A text that
// does not parse, a unit without a usable factor, or a result below 1e-8 g or not
// finite gives the fall-back of 100 display increments (d0).
double APP_PieceWeight(const APP_CountingReferenceInfo_ST& reference, int32_t gramDecimals, double d0,
                       const APP_UnitFactor& factorOf);

// A value in pieces as whole pieces, toward zero; a value that equals the next whole
// number within the comparison tolerance counts as that number (1.17 g at 0.13 g is
// 8.999999999999998 in doubles and nine pieces on the display).
int32_t APP_WholePieces(double pieces);

}  // namespace BalanceBusiness
