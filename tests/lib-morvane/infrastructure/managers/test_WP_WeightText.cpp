/*
 * Checks the text written for weights that are already rounded, byte by byte and for many buffer
 * sizes. Records are built by hand, so no conversion takes part, and the balance parameters are
 * loaded first because they choose the text format and supply the range limits. The tables run the
 * plain weight text and two variants of a fixed-width field with status letters. Separate tests
 * cover null arguments, values that are too large, the zero indication and the range limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "WeighingFixture.h"
#include "weighing/WP_WeightMngr_C.h"

using PlatformCore::WP_WeightMngr_C;
using Utilities::WP_WEIGHT_tRoundedWeight;

namespace {

// The resolution is independent of the decimals, so a test can combine them freely. The defaults
// describe a stable net weight in unit 0 with a status that yields text.
WP_WEIGHT_tRoundedWeight Rounded(double value, int32_t dp, uint16_t decade, uint32_t unit = 0, uint32_t status = 5,
                                 uint8_t stable = 1, double resolution = 0.01) {
  WP_WEIGHT_tRoundedWeight r{};
  r.value = value;
  r.decimalPlaces = dp;
  r.decade = decade;
  r.unit = unit;
  r.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
  r.stable = stable;
  r.weightKind = 1;
  r.resolution = resolution;
  return r;
}

// size includes the terminator. blank replaces the digits covered by the decade with spaces, and
// keepPoint decides whether the decimal point survives that.
struct TextCase {
  const char* name;
  double value;
  int32_t dp;
  uint16_t decade;
  uint32_t unit;
  unsigned size;
  bool keepPoint;
  bool blank;
  const char* text;
  unsigned length;
};

class WeightText : public ::testing::TestWithParam<TextCase> {
 protected:
  void SetUp() override { TestSupport::LoadBalance({}); }
};

TEST_P(WeightText, IsWrittenByteExact) {
  const TextCase& c = GetParam();
  auto r = Rounded(c.value, c.dp, c.decade, c.unit);
  char text[40];
  // The longest size in the table is 20, so the rest of the 40 bytes acts as a guard zone that
  // must still hold x afterwards.
  std::memset(text, 'x', sizeof text);
  unsigned length = WP_WeightMngr_C::WeightToString(&r, text, c.size, c.keepPoint, c.blank);
  EXPECT_EQ(std::string(text), c.text);
  EXPECT_EQ(length, c.length);
  EXPECT_LT(std::strlen(text), c.size);
  // Nothing written past the terminator's place.
  for (unsigned i = c.size; i < sizeof text; ++i) ASSERT_EQ(text[i], 'x') << i;
}

// With decade 3, the last three characters of 5.00 are blanked, the point included unless
// keepPoint is set. When space is short, decimals go first: size 9 holds 123456.8. Size 6 cannot
// hold six digits and a terminator, so 1.2E5 is written, and size 4 leaves only stars. Unit 20
// splits ounces into pounds of 16: 37.4 is 2 pounds and 5.4 ounces, " 2:05.4", whose first
// character is the sign's place. It loses the decimal first and then the ounces.
INSTANTIATE_TEST_SUITE_P(
    Table, WeightText,
    ::testing::Values(TextCase{"plain", 12.34, 2, 0, 0, 20, false, false, "12.34", 5},
                      TextCase{"negative", -0.5, 3, 0, 1, 20, false, false, "-0.500", 6},
                      TextCase{"noDecimals", 1250, 0, 1, 0, 20, false, false, "1250", 4},
                      TextCase{"decade1Blanked", 12.34, 3, 1, 0, 20, false, true, "12.34 ", 6},
                      TextCase{"decade3KeepPointFalse", 5.0, 2, 3, 0, 20, false, true, "5   ", 4},
                      TextCase{"decade3KeepPoint", 5.0, 2, 3, 0, 20, true, true, "5.  ", 4},
                      TextCase{"decadeNotBlankedWithoutFlag", 5.0, 2, 3, 0, 20, false, false, "5.00", 4},
                      TextCase{"decadeWholeText", 5.0, 0, 0, 0, 20, false, true, "5", 1},
                      TextCase{"dropsDecimalsToFit", 123456.789, 3, 0, 0, 9, false, false, "123456.8", 8},
                      TextCase{"exponentWhenNoFit", 123456.789, 3, 0, 0, 6, false, false, "1.2E5", 5},
                      TextCase{"starsWhenTiny", 123456.789, 3, 0, 0, 4, false, false, "***", 3},
                      TextCase{"lbozOneDecimal", 37.4, 1, 0, 20, 20, false, false, " 2:05.4", 7},
                      TextCase{"lbozNegative", -16.0, 1, 0, 20, 20, false, false, "-1:00.0", 7},
                      TextCase{"lbozDropsDecimal", 37.4, 1, 0, 20, 7, false, false, " 2:05", 5},
                      TextCase{"lbozPoundsOnly", 37.4, 1, 0, 20, 5, false, false, " 2", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WeightTextEdges, InvalidStatusGivesEmptyText) {
  TestSupport::LoadBalance({});
  // Starts with old content, to show that a refused status clears the buffer instead of leaving
  // the previous weight in it.
  char text[20] = "junk";
  for (uint32_t status : {0u, 1u, 3u, 7u}) {
    auto r = Rounded(1.0, 2, 0, 0, status);
    EXPECT_EQ(WP_WeightMngr_C::WeightToString(&r, text, sizeof text, false, false), 0u);
    EXPECT_STREQ(text, "");
  }
  // A null record or a null buffer returns length 0 instead of being dereferenced.
  EXPECT_EQ(WP_WeightMngr_C::WeightToString(nullptr, text, sizeof text, false, false), 0u);
  auto r = Rounded(1.0, 2, 0);
  EXPECT_EQ(WP_WeightMngr_C::WeightToString(&r, nullptr, 20, false, false), 0u);
}

// The pound count is an integer: a value it cannot hold, or not a number, is shown as
// stars instead of an undefined conversion.
TEST(WeightTextEdges, APoundOunceValueBeyondThePoundFieldGivesStars) {
  TestSupport::LoadBalance({});
  // The value is in ounces and 16 make a pound, so 1e12 is 6.25e10 pounds and -4e10 is -2.5e9,
  // both outside a 32-bit signed integer.
  for (double value : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e12, -4e10}) {
    char text[20];
    auto r = Rounded(value, 1, 0, 20);
    const unsigned length = WP_WeightMngr_C::WeightToString(&r, text, sizeof text, false, false);
    ASSERT_GT(length, 0u) << value;
    // The number of stars is left open; the text just has to consist of stars over its full
    // returned length.
    EXPECT_EQ(std::string(text), std::string(length, '*')) << value;
  }
}

// A value too large for the fixed form falls back to the exponent form; a caller's
// buffer larger than the scratch space must not let that form run past it.
TEST(WeightTextEdges, HugeValueInALargeBufferGivesTheExponentForm) {
  TestSupport::LoadBalance({});
  char text[200];
  // Written out, 1e70 has 71 digits. They would fit the caller's 200 bytes, yet the exponent form
  // is expected, with a length below 64.
  auto r = Rounded(1e70, 2, 0);
  const unsigned length = WP_WeightMngr_C::WeightToString(&r, text, sizeof text, false, false);
  ASSERT_GT(length, 0u);
  ASSERT_LT(length, 64u);
  EXPECT_EQ(std::string(text).size(), length);
  EXPECT_EQ(std::string(text).substr(length - 3), "E70") << text;
}

// With text format 4, a zero without decimals shows the resolution: a step of 10 gives "00", and a
// step of 0.5 gives an empty text. A zero with decimals keeps its normal form.
TEST(WeightTextEdges, NistZeroIndication) {
  TestSupport::Balance b;
  b.textFormat = 4;
  TestSupport::LoadBalance(b);
  char text[20];
  auto ten = Rounded(0, 0, 0, 0, 5, 1, 10);
  EXPECT_EQ(WP_WeightMngr_C::WeightToString(&ten, text, sizeof text, false, false), 1u);
  EXPECT_STREQ(text, "00");
  auto fine = Rounded(0, 0, 0, 0, 5, 1, 0.5);
  WP_WeightMngr_C::WeightToString(&fine, text, sizeof text, false, false);
  EXPECT_STREQ(text, "");
  auto notZero = Rounded(0, 2, 0, 0, 5, 1, 10);
  WP_WeightMngr_C::WeightToString(&notZero, text, sizeof text, false, false);
  EXPECT_STREQ(text, "0.00");
  char own[8] = "0";
  // One zero is added per power of ten of the resolution: 10 would add one, 100 adds two.
  EXPECT_STREQ(WP_WeightMngr_C::PrependZeros_NIST_HB44(100, own), "000");
}

// kvel and sium are the texts expected from the two field functions for the same record.
struct KvelCase {
  const char* name;
  uint32_t status;
  uint8_t stable;
  uint32_t kind;
  unsigned size;
  const char* kvel;
  const char* sium;
};

class KvelText : public ::testing::TestWithParam<KvelCase> {
 protected:
  void SetUp() override { TestSupport::LoadBalance({}); }
};

TEST_P(KvelText, FieldIsByteExact) {
  const KvelCase& c = GetParam();
  auto r = Rounded(1.5, 2, 0, 0, c.status, c.stable);

  // Overrides the net kind set by Rounded, because only kinds 1 to 6 are accepted for the field.
  r.weightKind = c.kind;
  char text[40];
  unsigned n = WP_WeightMngr_C::GetKvelStr(&r, text, c.size);
  EXPECT_EQ(std::string(text), c.kvel);
  // A refused kind still writes "S I" but returns 0, so the return value and the text must be
  // checked separately.
  EXPECT_EQ(n, c.kind >= 1 && c.kind <= 6 ? std::strlen(c.kvel) : 0u);
  WP_WeightMngr_C::GetKvelStrSIUM(&r, text, c.size);
  EXPECT_EQ(std::string(text), c.sium);
}

// The value is right-aligned in ten characters after the status letters and a space. Stable gives
// S and dynamic D; the second function writes M and N instead when the status is 6. Statuses 1, 4
// and 0 replace the value with a sign or an I. Size 19 is refused although this field with its
// terminator needs just 17 bytes, so the limit does not follow the actual unit.
INSTANTIATE_TEST_SUITE_P(
    Table, KvelText,
    ::testing::Values(KvelCase{"stable", 5, 1, 1, 24, "S S       1.50 g", "S S       1.50 g"},
                      KvelCase{"dynamic", 5, 0, 4, 24, "S D       1.50 g", "S D       1.50 g"},
                      KvelCase{"status6Stable", 6, 1, 1, 24, "S S       1.50 g", "S M       1.50 g"},
                      KvelCase{"status6Dynamic", 6, 0, 1, 24, "S D       1.50 g", "S N       1.50 g"},
                      KvelCase{"underload", 1, 1, 1, 24, "S -", "S -"}, KvelCase{"overload", 4, 1, 1, 24, "S +", "S +"},
                      KvelCase{"noWeight", 0, 1, 1, 24, "S I", "S I"},
                      KvelCase{"tooShortForValue", 5, 1, 1, 19, "S I", "S I"},
                      KvelCase{"tareKindRefused", 5, 1, 7, 24, "S I", "S I"}),
    [](const auto& info) { return std::string(info.param.name); });

// Size 0 must not touch the buffer at all. Size 3 cannot hold "S I" and its terminator, so an
// empty string is written. A null record writes "S I" but returns 0.
TEST(KvelTextEdges, SmallSizesAndUnitCut) {
  TestSupport::LoadBalance({});
  auto r = Rounded(1.5, 2, 0, 18);  // "tola"
  char text[40] = "junk";
  EXPECT_EQ(WP_WeightMngr_C::GetKvelStr(&r, text, 0), 0u);
  EXPECT_STREQ(text, "junk");
  EXPECT_EQ(WP_WeightMngr_C::GetKvelStr(&r, text, 3), 0u);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(WP_WeightMngr_C::GetKvelStr(nullptr, text, 24), 0u);
  EXPECT_STREQ(text, "S I");
  // The unit text is cut so that the field and its terminator fit the size.
  EXPECT_EQ(WP_WeightMngr_C::GetKvelStr(&r, text, 18), 3u);
  EXPECT_EQ(WP_WeightMngr_C::GetKvelStr(&r, text, 20), 19u);
  EXPECT_STREQ(text, "S S       1.50 tola");
  EXPECT_EQ(WP_WeightMngr_C::GetKvelStr(&r, text, 21), 19u);
  // With three decimals, -123456.700 takes eleven characters. The value column has ten, so one
  // decimal is dropped and the unit keeps its position.
  r.value = -123456.7;
  r.decimalPlaces = 3;
  WP_WeightMngr_C::GetKvelStr(&r, text, 30);
  EXPECT_STREQ(text, "S S -123456.70 tola");
}

// Limits are cut to whole numbers toward zero, not rounded: 220.7 gives 220 and -0.5 gives 0. The
// lower limit of range 2 is its upper limit with the sign reversed.
TEST(RangeLimits, FollowTheParameters) {
  TestSupport::Balance b;
  b.upper0 = 220.7f;
  b.lower0 = -0.5f;
  b.limit1 = 220.7f;
  b.limit2 = 61.0f;
  TestSupport::LoadBalance(b);
  double v = 0;
  EXPECT_TRUE(WP_WeightMngr_C::GetWtRangeUpperLimit(v, 0));
  EXPECT_EQ(v, 220);
  WP_WeightMngr_C::GetWtRangeLowerLimit(v, 0);
  EXPECT_EQ(v, 0);
  WP_WeightMngr_C::GetWtRangeUpperLimit(v, 1);
  EXPECT_EQ(v, 220);
  WP_WeightMngr_C::GetWtRangeLowerLimit(v, 2);
  EXPECT_EQ(v, -61);
  // Once this parameter is invalid, the lower limit of range 0 no longer comes from the -0.5 above
  // but mirrors the upper limit, giving -220.
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(339, false);
  WP_WeightMngr_C::GetWtRangeUpperLimit(v, 0);
  EXPECT_EQ(v, 220);
  WP_WeightMngr_C::GetWtRangeLowerLimit(v, 0);
  EXPECT_EQ(v, -220);
}

}  // namespace
