// The largest tolerances a target allows on a balance of 220 g.

#include <gtest/gtest.h>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_TargetToleranceLimits.h"

namespace {

using HMI::SCR_ToleranceMaxima;

constexpr double kMax = 220.0;

TEST(ToleranceMaxima, FollowTheTargetUpToHalfTheRangeThenTheRestTruncatedToATenthPercent) {
  struct Case {
    // A target within 5e-8 of zero counts as zero and gives weight 0 with 100 %, so there is no
    // division by it. Up to 110 g the weight limit is the target itself.
    double target;
    // The side away from zero gets what is left of the range: for 150 g, 220 - 150 = 70. The side
    // towards zero keeps the full 150, and ± takes the smaller. A negative target swaps + and −.
    double weight[3];  // ±, +, −
    double percent[3];
  };
  const Case cases[] = {
      {0.0, {0, 0, 0}, {100.0, 100.0, 100.0}},
      {5e-8, {0, 0, 0}, {100.0, 100.0, 100.0}},
      {-5e-8, {0, 0, 0}, {100.0, 100.0, 100.0}},
      {110.0, {110, 110, 110}, {100.0, 100.0, 100.0}},
      // 70 / 150 is 46.66 %: cut, not rounded.
      {150.0, {70, 70, 150}, {46.6, 46.6, 100.0}},
      {-150.0, {70, 150, 70}, {46.6, 100.0, 46.6}},
      {200.0, {20, 20, 200}, {10.0, 10.0, 100.0}},
      {220.0, {0, 0, 220}, {0.0, 0.0, 100.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const auto maxima = SCR_ToleranceMaxima(c.target, kMax);
    for (int side = 0; side < 3; ++side) {
      SCOPED_TRACE(side);
      EXPECT_NEAR(maxima.weight[side], c.weight[side], 1e-9);
      EXPECT_NEAR(maxima.percent[side], c.percent[side], 1e-9);
    }
  }
}

TEST(ToleranceMaxima, AStepAboveHalfTheRangeLimitsOnlyTheSidesAwayFromZero) {
  const auto maxima = SCR_ToleranceMaxima(110.1, kMax);
  EXPECT_NEAR(maxima.weight[0], 109.9, 1e-9);
  EXPECT_NEAR(maxima.percent[0], 99.8, 1e-9);  // 99.818... cut
  EXPECT_NEAR(maxima.weight[2], 110.1, 1e-9);
  EXPECT_NEAR(maxima.percent[2], 100.0, 1e-9);
}

TEST(ToleranceMaxima, QuotientsJustBelowATenthFromBinaryArithmeticAreNotCutAStepShort) {
  // On 22 g, 17.6 g leaves 4.399999999999999 g in binary: exactly 25 % of the target.
  EXPECT_NEAR(SCR_ToleranceMaxima(17.6, 22.0).percent[1], 25.0, 1e-9);
  // Here 0.22 - 0.1375 leaves 0.0825, which is 60 % of the target. A bare cut of a quotient a hair
  // below 60 would give 59.9.
  EXPECT_NEAR(SCR_ToleranceMaxima(0.1375, 0.22).percent[0], 60.0, 1e-9);
}

}  // namespace
