/*
 * Numeric helpers that pass their results back by value or through output pointers and keep no
 * state between calls. Tolerant comparison rests on decimal rounding: both sides are rounded to a
 * limited number of digits, and the ordering tests ask for equality first. The 1-2-5 rounding
 * functions split a value into decimal mantissa and exponent, choose a step from the mantissa and
 * scale it back. Interpolation and the least-squares fits work directly on the caller's arrays.
 */
#include "common/UTL_Math.h"

#include <climits>
#include <cmath>

namespace {

// Repeated squaring; magnitude as 64 bits so that INT32_MIN is safe.
double powBySquaring(double base, int64_t exponent) {
  // Exponent 10 is binary 1010, so base^2 and base^8 are multiplied in. The last squaring goes
  // unused and may overflow without harming the result; an exponent of 0 gives 1.
  double result = 1.0;
  while (exponent > 0) {
    if (exponent & 1) result *= base;
    base *= base;
    exponent >>= 1;
  }
  return result;
}

double sumOf(const double* v, int32_t n) {
  double s = 0.0;
  for (int32_t i = 0; i < n; ++i) s += v[i];
  return s;
}

double det3(double a, double b, double c, double d, double e, double f, double g, double h, double i) {
  return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

// m * 10^e, dividing for negative e so that 5e-3 comes out as the nearest double.
double scaled(double m, int32_t e) { return e >= 0 ? m * UTL_NAME(MATH_ipow10)(e) : m / UTL_NAME(MATH_ipow10)(-e); }

}  // namespace

extern "C" {

// Scales one decimal too far, adds 5 in the last place away from zero, then cuts that place off:
// 1.25 at 1 decimal gives 125, 130, 13 and then 1.3. With a negative count, 12345.678 keeps 4
// decimals, while magnitudes up to 1 keep 8, so 4e-9 becomes 0.
double UTL_NAME(RoundDouble)(int32_t decimals, double value) {
  if (!std::isfinite(value)) return value;
  int32_t d = decimals;
  if (d < 0) {
    const double magnitude = std::fabs(value);
    d = magnitude <= 1.0 ? 8 : 8 - static_cast<int32_t>(std::log10(magnitude));
  }
  double t = value * std::pow(10.0, static_cast<double>(d) + 1.0);
  t += value < 0 ? -5.0 : 5.0;
  t /= 10.0;
  return std::trunc(t) / std::pow(10.0, d);
}

// A NaN makes the difference NaN and the test false; two equal infinities also compare as unequal,
// because their difference is NaN.
bool UTL_NAME(CompEQ)(double a, double b) {
  return std::fabs(UTL_NAME(RoundDouble)(-1, a) - UTL_NAME(RoundDouble)(-1, b)) < UTL_COMPARE_TOLERANCE;
}
bool UTL_NAME(CompNE)(double a, double b) { return !UTL_NAME(CompEQ)(a, b); }
bool UTL_NAME(CompGT)(double a, double b) { return !UTL_NAME(CompEQ)(a, b) && a > b; }
bool UTL_NAME(CompLT)(double a, double b) { return !UTL_NAME(CompEQ)(a, b) && a < b; }
bool UTL_NAME(CompLE)(double a, double b) { return UTL_NAME(CompEQ)(a, b) || !(a > b); }
bool UTL_NAME(CompGE)(double a, double b) { return UTL_NAME(CompEQ)(a, b) || a > b; }

// Bisection that keeps low^2 <= value < high^2; 65536^2 exceeds every 32-bit value. Sixteen
// halvings shrink the gap to 1, and a further round changes nothing. 10 gives 3, the root rounded
// down.
uint32_t UTL_NAME(MATH_isqrt)(uint32_t value) {
  uint64_t low = 0;
  uint64_t high = 65536;
  for (int round = 0; round < 17; ++round) {
    const uint64_t mid = (low + high) / 2;
    if (mid * mid <= value) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return static_cast<uint32_t>(low);
}

double UTL_NAME(MATH_ipow)(int32_t exponent, double base) {
  if (exponent >= 0) return powBySquaring(base, exponent);
  // Widened before the negation, since -INT32_MIN does not fit in 32 bits.
  return powBySquaring(1.0 / base, -static_cast<int64_t>(exponent));
}

double UTL_NAME(MATH_ipow10)(int32_t exponent) {
  if (exponent >= 0) return powBySquaring(10.0, exponent);
  return powBySquaring(0.1, -static_cast<int64_t>(exponent));
}

int32_t UTL_NAME(MATH_ilog2)(double value) {
  if (!std::isfinite(value)) return INT32_MAX;
  if (value == 0.0) return INT32_MIN;
  int p = 0;
  (void)std::frexp(value, &p);  // only the exponent is wanted
  // frexp returns a mantissa in [0.5, 1), hence the minus one: 8 is 0.5 * 2^4 and gives 3. The
  // sign of value plays no part.
  return p - 1;
}

int32_t UTL_NAME(MATH_ilog10)(double value) {
  if (!std::isfinite(value)) return INT32_MAX;
  if (value == 0.0) return INT32_MIN;
  int32_t exponent = 0;
  (void)UTL_NAME(MATH_frexp10)(nullptr, nullptr, &exponent, value);  // finite: always 1
  return exponent;
}

int32_t UTL_NAME(MATH_frexp10)(int32_t* sign, double* mantissa, int32_t* exponent, double value) {
  if (!std::isfinite(value)) return 0;
  int32_t s = 0;
  double m = 0.0;
  int32_t e = 0;
  if (value != 0.0) {
    s = value < 0 ? 1 : 0;
    m = std::fabs(value);
    int p = 0;
    (void)std::frexp(m, &p);  // only the binary exponent is wanted
    // 1233/4096 approximates log10(2), so the binary exponent yields an estimate of the decimal
    // one, which the loops below correct. For 1000, p is 10 and t is 11097: e2 is 1, e1 is 2, the
    // mantissa comes to 10, and one loop pass makes it 1 with exponent 3.
    const int32_t t = (p - 1) * 1233;
    const int32_t e2 = t / 8192;
    const int32_t e1 = t / 4096;
    // Two steps, so that neither factor overflows at the ends of the range.
    m *= UTL_NAME(MATH_ipow10)(-e2);
    m *= UTL_NAME(MATH_ipow10)(e2 - e1);
    e = e1;
    while (m >= 10.0) {
      m *= 0.1;
      ++e;
    }
    while (m < 1.0) {
      m *= 10.0;
      --e;
    }
  }
  if (sign != nullptr) *sign = s;
  if (mantissa != nullptr) *mantissa = m;
  if (exponent != nullptr) *exponent = e;
  return 1;
}

double UTL_NAME(MATH_Round)(double value, double step) {
  const double q = value / step;
  // Also catches a step of 0, whose quotient is infinite or NaN. Quotients of 2^63 and more have
  // no fraction left to round.
  if (!std::isfinite(q) || std::fabs(q) >= 9223372036854775808.0) return value;
  const double sign = q < 0 ? -1.0 : 1.0;
  // Halves, and values up to 3e-9 below a half, round away from zero.
  return sign * std::floor(std::fabs(q) + 0.500000003) * step;
}

double UTL_NAME(MATH_RoundStep)(double value) {
  int32_t sign = 0;
  double m = 0.0;
  int32_t e = 0;
  if (value == 0.0 || UTL_NAME(MATH_frexp10)(&sign, &m, &e, value) == 0) return value;
  // The limits lie midway between neighbouring steps: 340 gives 200 and 360 gives 500. Step 10
  // carries into the next decade, so 800 gives 1000.
  const double step = m >= 7.5 ? 10.0 : m >= 3.5 ? 5.0 : m >= 1.5 ? 2.0 : 1.0;
  const double result = scaled(step, e);
  return sign ? -result : result;
}

double UTL_NAME(MATH_RoundUpStep)(double value) {
  int32_t sign = 0;
  double m = 0.0;
  int32_t e = 0;
  if (value == 0.0 || UTL_NAME(MATH_frexp10)(&sign, &m, &e, value) == 0) return value;
  // Works on the magnitude, so negative values move away from zero: 30 gives 50 and -30 gives -50.
  const double step = m > 5.0 ? 10.0 : m > 2.0 ? 5.0 : m > 1.0 ? 2.0 : 1.0;
  const double result = scaled(step, e);
  return sign ? -result : result;
}

double UTL_NAME(MATH_RoundDownStep)(double value) {
  int32_t sign = 0;
  double m = 0.0;
  int32_t e = 0;
  if (value == 0.0 || UTL_NAME(MATH_frexp10)(&sign, &m, &e, value) == 0) return value;
  // Works on the magnitude, so negative values move towards zero: -30 gives -20.
  const double step = m >= 5.0 ? 5.0 : m >= 2.0 ? 2.0 : 1.0;
  const double result = scaled(step, e);
  return sign ? -result : result;
}

uint32_t UTL_NAME(MATH_RoundPow2)(uint32_t value) {
  if (value <= 2) return 2;
  if (value == 3) return 4;
  uint32_t k = 0;
  // Reduces value to its two leading bits. Binary 10 keeps the lower power and 11 takes the next
  // one: 11 gives 8, 12 gives 16.
  while (value >= 4) {
    value >>= 1;
    ++k;
  }
  uint64_t result = uint64_t{1} << (k + 1);
  if (value == 3) result <<= 1;
  // 2^32 has no 32-bit form: the largest power of two stands in for it.
  return result > 0x80000000u ? 0x80000000u : static_cast<uint32_t>(result);
}

// On entry values holds the ordinates, which are overwritten. The first pass forms Newton's
// divided differences, the second expands them into powers of x. For (1,1), (2,4), (3,9) the
// differences are 1, 3, 1 and the result is 0, 0, 1, which is x^2.
bool UTL_NAME(MATH_Vander)(const double* x, double* values, int32_t count) {
  constexpr double kEpsilon = 2.220446049250313e-16;
  bool ok = true;
  for (int32_t k = 0; k + 1 < count; ++k) {
    // Runs downwards because values[i - 1] must still hold the difference of the previous order.
    for (int32_t i = count - 1; i >= k + 1; --i) {
      const double dx = x[i] - x[i - k - 1];
      if (std::fabs(dx) < kEpsilon) {
        values[i] = 0.0;
        ok = false;
      } else {
        values[i] = (values[i] - values[i - 1]) / dx;
      }
    }
  }
  for (int32_t k = count - 2; k >= 0; --k) {
    for (int32_t i = k; i + 1 < count; ++i) values[i] -= x[k] * values[i + 1];
  }
  return ok;
}

void UTL_NAME(MATH_LeastSquaresLine)(const double* x, const double* y, int32_t count, double* intercept, double* slope,
                                     double* residual) {
  if (count < 1) {
    *slope = 0.0;
    *residual = 0.0;
    *intercept = std::nan("");  // 0/0 by definition
    return;
  }
  const double sumX = sumOf(x, count);
  const double sumY = sumOf(y, count);
  const double meanX = sumX / count;
  double sxx = 0.0;
  double sxy = 0.0;
  for (int32_t i = 0; i < count; ++i) {
    const double dx = x[i] - meanX;
    sxx += dx * dx;
    sxy += y[i] * dx;
  }
  // The deviations dx sum to zero, so y needs no centring. If all abscissas are equal, sxy is 0
  // too: the slope is 0 and the intercept the mean of y.
  const double b = sxx == 0.0 ? sxy : sxy / sxx;
  const double a = (sumY - b * sumX) / count;
  double r = 0.0;
  for (int32_t i = 0; i < count; ++i) {
    const double d = y[i] - a - b * x[i];
    r += d * d;
  }
  *intercept = a;
  *slope = b;
  *residual = r;
}

// Needs at least three different abscissas; with fewer the determinant is zero in exact arithmetic
// and the quotients mean nothing. The residual is the sum of squared errors, not their mean.
void UTL_NAME(MATH_LeastSquaresParabola)(const double* x, const double* y, int32_t count, double* constant,
                                         double* linear, double* quadratic, double* residual) {
  double s0 = count > 0 ? count : 0;
  double s1 = 0, s2 = 0, s3 = 0, s4 = 0, t0 = 0, t1 = 0, t2 = 0;
  for (int32_t i = 0; i < count; ++i) {
    const double xi = x[i];
    const double x2 = xi * xi;
    s1 += xi;
    s2 += x2;
    s3 += x2 * xi;
    s4 += x2 * x2;
    t0 += y[i];
    t1 += y[i] * xi;
    t2 += y[i] * x2;
  }
  // Normal equations [s0 s1 s2; s1 s2 s3; s2 s3 s4] c = [t0 t1 t2], by Cramer's rule.
  const double d = det3(s0, s1, s2, s1, s2, s3, s2, s3, s4);
  const double c0 = det3(t0, s1, s2, t1, s2, s3, t2, s3, s4) / d;
  const double c1 = det3(s0, t0, s2, s1, t1, s3, s2, t2, s4) / d;
  const double c2 = det3(s0, s1, t0, s1, s2, t1, s2, s3, t2) / d;
  double r = 0.0;
  for (int32_t i = 0; i < count; ++i) {
    const double e = y[i] - (c0 + x[i] * (c1 + x[i] * c2));
    r += e * e;
  }
  *constant = c0;
  *linear = c1;
  *quadratic = c2;
  *residual = r;
}

bool UTL_NAME(MATH_AlmostEqualAbs)(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

// The larger magnitude sets the scale: 100 and 101 match at 0.01, as 1 <= 1.01.
bool UTL_NAME(MATH_AlmostEqualRel)(double a, double b, double relativeTolerance) {
  return std::fabs(a - b) <= std::fmax(std::fabs(a), std::fabs(b)) * relativeTolerance;
}

}  // extern "C"
