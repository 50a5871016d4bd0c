// The counting reference: the average piece weight read from the settings (which an
// import can fill with anything), and a weight turned into whole pieces.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "balance/applications/piececounting/APP_PieceReference.h"

namespace PiecesTest {
namespace {
using namespace BalanceBusiness;

// Grams and milligrams; every other unit has no factor.
bool Factor(uint32_t unit, double& perGram) {
  // perGram stays unwritten for an unknown unit, so only the return value tells whether it may be
  // used.
  if (unit == 0) perGram = 1;
  if (unit == 2) perGram = 1000;
  return unit == 0 || unit == 2;
}

APP_CountingReferenceInfo_ST Reference(const char* text, uint32_t unit = 0, uint16_t pieces = 10) {
  APP_CountingReferenceInfo_ST r{};
  r.pieces = pieces;
  // The copy is capped at the field size, and a text that fills the field gets no terminator. A
  // shorter one is ended by the zeros from r{}.
  std::memcpy(r.pieceWeight, text, std::min(std::strlen(text), sizeof r.pieceWeight));
  r.unit = unit;
  return r;
}

struct WeightCase {
  const char* text;
  uint32_t unit;
  int32_t gramDecimals;
  // Scales the fall-back weight: 100 * 0.0001 gives the 0.01 g expected for unusable texts.
  double d0;
  // Expected weight of one piece, in grams whatever the unit: 0.5 mg / 1000 is 0.0005.
  double grams;
};

TEST(PieceWeight, FromTheReferenceText) {
  const WeightCase cases[] = {
      {"0.5", 0, 4, 0.0001, 0.5},
      {"0.5", 2, 4, 0.0001, 0.0005},
      {"0.12345678", 0, 4, 0.0001, 0.123457},
      {" 2.25 ", 0, 2, 0.01, 2.25},
      // Fall-backs: 100 display increments of range 0.
      {"", 0, 4, 0.0001, 0.01},
      {"0", 0, 4, 0.0001, 0.01},
      {"-0.5", 0, 4, 0.0001, 0.01},
      {"0.000000001", 0, 4, 0.0001, 0.01},
      {"abc", 0, 4, 0.0001, 0.01},
      {"1.5x", 0, 4, 0.0001, 0.01},
      {"1..5", 0, 4, 0.0001, 0.01},
      {"1e400", 0, 4, 0.0001, 0.01},
      {"0.5", 99, 4, 0.0001, 0.01},  // a unit without a factor
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(APP_PieceWeight(Reference(c.text, c.unit), c.gramDecimals, c.d0, Factor), c.grams)
        << '"' << c.text << "\" unit " << c.unit;
  }
}

TEST(PieceWeight, TextFillingItsWholeFieldIsReadNoFurther) {
  APP_CountingReferenceInfo_ST r{};
  std::memset(r.pieceWeight, '0', sizeof r.pieceWeight);  // no terminator
  // The only nonzero digit sits in the last byte, so a reader stopping one byte early would see
  // zero instead of 1.
  r.pieceWeight[sizeof r.pieceWeight - 1] = '1';
  r.unit = 7;  // the bytes behind the text
  const double grams = APP_PieceWeight(r, 4, 0.0001, [](uint32_t unit, double& perGram) {
    perGram = 1;
    return unit == 7;
  });
  EXPECT_DOUBLE_EQ(grams, 1.0);
}

TEST(PieceWeight, ReferenceCountZeroCountsAsOne) {
  EXPECT_EQ(APP_ReferencePieces(Reference("1", 0, 0)), 1);
  EXPECT_EQ(APP_ReferencePieces(Reference("1", 0, 25)), 25);
}

struct CountCase {
  double pieceWeight;
  double grams;
  int32_t pieces;
};

// 50.999 g at 0.5 g is 101.998 pieces and must stay 101, so the tolerance has to be below 0.002.
// -0.25 g at 0.1 g is -2.5 and gives -2, where rounding down would give -3.
TEST(WholePieces, TruncatedTowardZeroAfterTheTolerantComparison) {
  const CountCase cases[] = {
      {0.5, 50.2, 100}, {0.13, 1.17, 9}, {0.1, -0.25, -2}, {0.1, 10.04, 100}, {0.5, 0.2, 0},
      {0.5, -0.2, 0},   {0.3, 0.9, 3},   {0.3, -0.9, -3},  {0.5, 50.99, 101}, {0.5, 50.999, 101},
  };
  for (const auto& c : cases)
    EXPECT_EQ(APP_WholePieces(c.grams * (1.0 / c.pieceWeight)), c.pieces) << c.grams << " g at " << c.pieceWeight;
}

TEST(WholePieces, EveryExactMultipleCountsRight) {
  for (const double w : {0.13, 0.1, 0.3, 0.07, 1.1}) {
    // The reciprocal is itself rounded, so n * w * perGram can land just under n, where plain
    // truncation would lose a piece.
    const double perGram = 1.0 / w;
    for (int n = 1; n <= 1000; ++n) {
      ASSERT_EQ(APP_WholePieces(n * w * perGram), n) << n << " pieces of " << w;
      ASSERT_EQ(APP_WholePieces(-n * w * perGram), -n) << -n << " pieces of " << w;
    }
  }
}

TEST(WholePieces, OutOfRangeValuesStayBounded) {
  // NaN compares false with every limit, so a range clamp alone need not catch it.
  EXPECT_EQ(APP_WholePieces(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(APP_WholePieces(1e300), std::numeric_limits<int32_t>::max());
  // The lower bound is -2147483647, not the int32_t minimum, so a count can be negated without
  // overflow.
  EXPECT_EQ(APP_WholePieces(-1e300), -std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace PiecesTest
