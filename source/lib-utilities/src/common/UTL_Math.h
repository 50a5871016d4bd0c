#pragma once
// Decimal rounding, tolerant comparison of doubles and small numeric helpers.
// Stateless; any thread may call them.

#include <cstdint>

#include "common/UTL_HelperBuild.h"

UTL_EXPORTS_BEGIN
extern "C" {

// Rounds half away from zero at the given decimal; a negative count keeps nine
// significant digits.
double UTL_NAME(RoundDouble)(int32_t decimals, double value);

// Equal when both values rounded to nine significant digits differ by less than the
// build's tolerance (UTL_COMPARE_TOLERANCE). The ordering tests use the raw values.
bool UTL_NAME(CompEQ)(double a, double b);
bool UTL_NAME(CompNE)(double a, double b);
bool UTL_NAME(CompGT)(double a, double b);
bool UTL_NAME(CompLT)(double a, double b);
bool UTL_NAME(CompLE)(double a, double b);
bool UTL_NAME(CompGE)(double a, double b);

uint32_t UTL_NAME(MATH_isqrt)(uint32_t value);
double UTL_NAME(MATH_ipow)(int32_t exponent, double base);
double UTL_NAME(MATH_ipow10)(int32_t exponent);
// INT32_MAX for a value that is not finite, INT32_MIN for 0.
int32_t UTL_NAME(MATH_ilog2)(double value);
int32_t UTL_NAME(MATH_ilog10)(double value);
// value = (sign ? -1 : 1) * mantissa * 10^exponent with mantissa in [1, 10); each output
// may be null. 0 (outputs untouched) for a value that is not finite.
[[nodiscard]] int32_t UTL_NAME(MATH_frexp10)(int32_t* sign, double* mantissa, int32_t* exponent, double value);
double UTL_NAME(MATH_Round)(double value, double step);
// Nearest, next higher and next lower value of the 1-2-5 series.
double UTL_NAME(MATH_RoundStep)(double value);
double UTL_NAME(MATH_RoundUpStep)(double value);
double UTL_NAME(MATH_RoundDownStep)(double value);
uint32_t UTL_NAME(MATH_RoundPow2)(uint32_t value);
// Interpolation through count points: on return values[k] is the coefficient of x^k.
// false when two abscissas coincide.
[[nodiscard]] bool UTL_NAME(MATH_Vander)(const double* x, double* values, int32_t count);
void UTL_NAME(MATH_LeastSquaresLine)(const double* x, const double* y, int32_t count, double* intercept, double* slope,
                                     double* residual);
void UTL_NAME(MATH_LeastSquaresParabola)(const double* x, const double* y, int32_t count, double* constant,
                                         double* linear, double* quadratic, double* residual);
bool UTL_NAME(MATH_AlmostEqualAbs)(double a, double b, double tolerance);
bool UTL_NAME(MATH_AlmostEqualRel)(double a, double b, double relativeTolerance);

}  // extern "C"
UTL_EXPORTS_END

#ifndef BELSORA_RELIABILITY_BUILD
// Also reachable as Utilities::UTL_..., the spelling the rest of the code base uses.
namespace Utilities {
using ::UTL_CompEQ;
using ::UTL_CompGE;
using ::UTL_CompGT;
using ::UTL_CompLE;
using ::UTL_CompLT;
using ::UTL_CompNE;
using ::UTL_MATH_AlmostEqualAbs;
using ::UTL_MATH_AlmostEqualRel;
using ::UTL_MATH_frexp10;
using ::UTL_MATH_ilog10;
using ::UTL_MATH_ilog2;
using ::UTL_MATH_ipow;
using ::UTL_MATH_ipow10;
using ::UTL_MATH_isqrt;
using ::UTL_MATH_LeastSquaresLine;
using ::UTL_MATH_LeastSquaresParabola;
using ::UTL_MATH_Round;
using ::UTL_MATH_RoundDownStep;
using ::UTL_MATH_RoundPow2;
using ::UTL_MATH_RoundStep;
using ::UTL_MATH_RoundUpStep;
using ::UTL_MATH_Vander;
using ::UTL_RoundDouble;
}  // namespace Utilities
#endif
