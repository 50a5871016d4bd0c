#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "common/UTL_Math.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

TEST(UtlRoundDouble, RoundsHalfAwayFromZeroAtTheGivenDecimal) {
  struct Row {
    int32_t decimals;
    double value;
    double expected;
  };
  const Row rows[] = {
      {2, 2.675, 2.68},
      {0, -2.5, -3.0},
      {0, 2.5, 3.0},
      {2, -1.0051, -1.01},
      {2, -1.005, -1.0},  // -1.00499999999999989 as a double
      {3, 0.0004, 0.0},
      {-1, 1.0000000004, 1.0},           // nine significant digits
      {-1, 1234.567891234, 1234.56789},  // 8 - 3 decimals
      {-1, 0.123456789123, 0.12345679},  // at most 1: 8 decimals
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_DOUBLE_EQ(UTL_RoundDouble(row.decimals, row.value), row.expected);
  }
  EXPECT_TRUE(std::isnan(UTL_RoundDouble(-1, kNaN)));
  EXPECT_EQ(UTL_RoundDouble(-1, kInf), kInf);
}

TEST(UtlCompare, TreatsValuesEqualToNineSignificantDigitsAsEqual) {
  struct Row {
    double a;
    double b;
    bool eq, ne, gt, lt, le, ge;
  };
  const Row rows[] = {
      {0.1 + 0.2, 0.3, true, false, false, false, true, true},
      {1.000000001, 1.0, true, false, false, false, true, true},  // raw values differ
      {1.0, 1.000000001, true, false, false, false, true, true},
      {1.00000005, 1.0, false, true, true, false, false, true},
      {1.0, 1.00000005, false, true, false, true, true, false},
      {-3.0, 2.0, false, true, false, true, true, false},
      {123456789.4, 123456789.0, true, false, false, false, true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.a << " vs " << row.b);
    EXPECT_EQ(UTL_CompEQ(row.a, row.b), row.eq);
    EXPECT_EQ(UTL_CompNE(row.a, row.b), row.ne);
    EXPECT_EQ(UTL_CompGT(row.a, row.b), row.gt);
    EXPECT_EQ(UTL_CompLT(row.a, row.b), row.lt);
    EXPECT_EQ(UTL_CompLE(row.a, row.b), row.le);
    EXPECT_EQ(UTL_CompGE(row.a, row.b), row.ge);
  }
}

TEST(UtlCompare, ToleranceOfTheUtilitiesBuildIsTenToTheMinusEight) {
  // Rounded, these differ by one unit of the ninth digit, which the subtraction
  // yields as 9.99999994e-9: equal here, unequal with the reliability build's 1e-9.
  EXPECT_TRUE(UTL_CompEQ(0.50000001, 0.50000002));
  EXPECT_TRUE(UTL_CompEQ(1.00000002, 1.00000003));
}

TEST(UtlMathFrexp10, SplitsIntoSignMantissaAndDecimalExponent) {
  struct Row {
    double value;
    int32_t sign;
    double mantissa;
    int32_t exponent;
  };
  const Row rows[] = {
      {-1234.5, 1, 1.2345, 3},
      {0.0, 0, 0.0, 0},
      {1.0, 0, 1.0, 0},
      {0.01, 0, 1.0, -2},
      {9.99, 0, 9.99, 0},
      {1e308, 0, 1.0, 308},
      {4.9406564584124654e-324, 0, 4.9406564584124654, -324},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    int32_t sign = -1;
    double mantissa = -1;
    int32_t exponent = -1;
    ASSERT_EQ(UTL_MATH_frexp10(&sign, &mantissa, &exponent, row.value), 1);
    EXPECT_EQ(sign, row.sign);
    EXPECT_NEAR(mantissa, row.mantissa, 1e-12);
    EXPECT_EQ(exponent, row.exponent);
  }
  int32_t sign = 7;
  double mantissa = 7;
  int32_t exponent = 7;
  EXPECT_EQ(UTL_MATH_frexp10(&sign, &mantissa, &exponent, kInf), 0);
  EXPECT_EQ(UTL_MATH_frexp10(&sign, &mantissa, &exponent, kNaN), 0);
  EXPECT_EQ(sign, 7);
  EXPECT_EQ(mantissa, 7);
  EXPECT_EQ(exponent, 7);
  EXPECT_EQ(UTL_MATH_frexp10(nullptr, nullptr, nullptr, 5.0), 1);
}

TEST(UtlMathLog, GivesFloorOfTheLogarithmAndMarksZeroAndNonFinite) {
  EXPECT_EQ(UTL_MATH_ilog10(0.0), INT32_MIN);
  EXPECT_EQ(UTL_MATH_ilog10(0.01), -2);
  EXPECT_EQ(UTL_MATH_ilog10(1000.0), 3);
  EXPECT_EQ(UTL_MATH_ilog10(999.999), 2);
  EXPECT_EQ(UTL_MATH_ilog10(-0.5), -1);
  EXPECT_EQ(UTL_MATH_ilog10(kNaN), INT32_MAX);
  EXPECT_EQ(UTL_MATH_ilog2(8.0), 3);
  EXPECT_EQ(UTL_MATH_ilog2(0.75), -1);
  EXPECT_EQ(UTL_MATH_ilog2(0.0), INT32_MIN);
  EXPECT_EQ(UTL_MATH_ilog2(-kInf), INT32_MAX);
}

TEST(UtlMathPow, RaisesByRepeatedSquaring) {
  EXPECT_EQ(UTL_MATH_ipow(3, 2.0), 8.0);
  EXPECT_EQ(UTL_MATH_ipow(0, 0.0), 1.0);
  EXPECT_EQ(UTL_MATH_ipow(-2, 2.0), 0.25);
  EXPECT_EQ(UTL_MATH_ipow(-2, 0.0), kInf);
  EXPECT_EQ(UTL_MATH_ipow10(6), 1e6);
  EXPECT_NEAR(UTL_MATH_ipow10(-3), 1e-3, 1e-18);
  EXPECT_EQ(UTL_MATH_ipow10(INT32_MIN), 0.0);
}

TEST(UtlMathIsqrt, GivesTheFloorOfTheSquareRoot) {
  const uint32_t rows[][2] = {{4294967295u, 65535}, {15, 3}, {16, 4}, {0, 0}, {1, 1}, {4294836225u, 65535}};
  for (const auto& row : rows) EXPECT_EQ(UTL_MATH_isqrt(row[0]), row[1]) << row[0];
}

TEST(UtlMathRound, RoundsToTheStepWithHalvesAwayFromZero) {
  struct Row {
    double value, step, expected;
  };
  const Row rows[] = {
      {0.125, 0.01, 0.13}, {-0.125, 0.01, -0.13}, {7.0, 5.0, 5.0},
      {7.5, 5.0, 10.0},    {0.0, 0.1, 0.0},       {3.0, 0.0, 3.0},  // step 0: returned unchanged
      {1e30, 1e-3, 1e30},                                           // quotient beyond 2^63: unchanged
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_DOUBLE_EQ(UTL_MATH_Round(row.value, row.step), row.expected);
  }
}

TEST(UtlMathRoundStep, FollowsTheOneTwoFiveSeries) {
  struct Row {
    double value, nearest, up, down;
  };
  const Row rows[] = {
      {0.0037, 0.005, 0.005, 0.002}, {2.0, 2.0, 2.0, 2.0},         {9.9, 10.0, 10.0, 5.0}, {7.5, 10.0, 10.0, 5.0},
      {1.4, 1.0, 2.0, 1.0},          {-30.0, -20.0, -50.0, -20.0}, {1.0, 1.0, 1.0, 1.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_DOUBLE_EQ(UTL_MATH_RoundStep(row.value), row.nearest);
    EXPECT_DOUBLE_EQ(UTL_MATH_RoundUpStep(row.value), row.up);
    EXPECT_DOUBLE_EQ(UTL_MATH_RoundDownStep(row.value), row.down);
  }
  EXPECT_EQ(UTL_MATH_RoundStep(0.0), 0.0);
  EXPECT_EQ(UTL_MATH_RoundUpStep(kInf), kInf);
}

TEST(UtlMathRoundPow2, GivesTheNearestPowerOfTwoWithTiesUp) {
  const uint32_t rows[][2] = {{0, 2},
                              {1, 2},
                              {2, 2},
                              {3, 4},
                              {4, 4},
                              {5, 4},
                              {6, 8},
                              {7, 8},
                              {10, 8},
                              {11, 8},
                              {12, 16},
                              {1000, 1024},
                              {0x80000000u, 0x80000000u},
                              {0xFFFFFFFFu, 0x80000000u}};  // 2^32 does not fit: the largest power stands in
  for (const auto& row : rows) EXPECT_EQ(UTL_MATH_RoundPow2(row[0]), row[1]) << row[0];
}

TEST(UtlMathVander, InterpolatesThroughThePoints) {
  const double x[] = {0, 1, 2};
  double y[] = {1, 3, 7};
  ASSERT_TRUE(UTL_MATH_Vander(x, y, 3));
  EXPECT_DOUBLE_EQ(y[0], 1);
  EXPECT_DOUBLE_EQ(y[1], 1);
  EXPECT_DOUBLE_EQ(y[2], 1);

  const double x4[] = {-1, 0.5, 2, 3};
  double y4[4];
  for (int i = 0; i < 4; ++i) y4[i] = 2 - x4[i] + 0.5 * x4[i] * x4[i] * x4[i];
  ASSERT_TRUE(UTL_MATH_Vander(x4, y4, 4));
  EXPECT_NEAR(y4[0], 2, 1e-12);
  EXPECT_NEAR(y4[1], -1, 1e-12);
  EXPECT_NEAR(y4[2], 0, 1e-12);
  EXPECT_NEAR(y4[3], 0.5, 1e-12);
}

TEST(UtlMathVander, FailsForCoincidingAbscissasAndAcceptsNoPoints) {
  const double x[] = {1, 1, 2};
  double y[] = {1, 2, 3};
  EXPECT_FALSE(UTL_MATH_Vander(x, y, 3));
  EXPECT_TRUE(UTL_MATH_Vander(nullptr, nullptr, 0));
}

TEST(UtlMathLeastSquares, FitsLinesAndParabolas) {
  const double x[] = {0, 1, 2, 3, 4};
  double line[5];
  double parabola[5];
  for (int i = 0; i < 5; ++i) {
    line[i] = 1 + 2 * x[i];
    parabola[i] = 1 - 2 * x[i] + 3 * x[i] * x[i];
  }
  double a = 0, b = 0, r = -1;
  UTL_MATH_LeastSquaresLine(x, line, 5, &a, &b, &r);
  EXPECT_NEAR(a, 1, 1e-12);
  EXPECT_NEAR(b, 2, 1e-12);
  EXPECT_NEAR(r, 0, 1e-20);

  const double noisy[] = {0, 2, 1, 3, 4};
  UTL_MATH_LeastSquaresLine(x, noisy, 5, &a, &b, &r);
  EXPECT_NEAR(b, 0.9, 1e-12);
  EXPECT_NEAR(a, 0.2, 1e-12);
  EXPECT_NEAR(r, 1.9, 1e-12);

  const double same[] = {2, 2};
  const double ys[] = {1, 3};
  UTL_MATH_LeastSquaresLine(same, ys, 2, &a, &b, &r);
  EXPECT_EQ(b, 0.0);  // all x equal: the slope is S_xy itself, here 0

  UTL_MATH_LeastSquaresLine(x, line, 0, &a, &b, &r);
  EXPECT_TRUE(std::isnan(a));
  EXPECT_EQ(b, 0.0);
  EXPECT_EQ(r, 0.0);

  double c0 = 0, c1 = 0, c2 = 0;
  UTL_MATH_LeastSquaresParabola(x, parabola, 5, &c0, &c1, &c2, &r);
  EXPECT_NEAR(c0, 1, 1e-9);
  EXPECT_NEAR(c1, -2, 1e-9);
  EXPECT_NEAR(c2, 3, 1e-9);
  EXPECT_NEAR(r, 0, 1e-12);

  UTL_MATH_LeastSquaresParabola(x, parabola, 2, &c0, &c1, &c2, &r);
  EXPECT_FALSE(std::isfinite(c2));  // two points: no parabola
}

TEST(UtlMathAlmostEqual, ComparesWithAbsoluteAndRelativeTolerance) {
  EXPECT_TRUE(UTL_MATH_AlmostEqualAbs(1.0, 1.1, 0.1000001));
  EXPECT_FALSE(UTL_MATH_AlmostEqualAbs(1.0, 1.2, 0.1));
  EXPECT_TRUE(UTL_MATH_AlmostEqualRel(1000.0, 1001.0, 0.001));
  EXPECT_FALSE(UTL_MATH_AlmostEqualRel(1.0, 1.01, 0.001));
}

}  // namespace
