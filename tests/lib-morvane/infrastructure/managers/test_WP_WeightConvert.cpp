/*
 * Checks how the weight manager turns a record in grams into rounded values and text for a unit
 * and a weighing range. Fixtures first load balance parameters, which set the digit, the steps and
 * the range limits, and then call Init where the manager object itself is used. A record then goes
 * through a conversion, and the result is compared field by field or as text. Both managers are
 * singletons, so each fixture destroys them in TearDown to keep state from reaching the next test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "WeighingFixture.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

using PlatformCore::WP_BalanceMngr_C;
using PlatformCore::WP_WeightMngr_C;

namespace {

// Gross is derived from net with a fixed tare of 10, so the three values differ and a test can
// tell which one was converted: net 1.0 gives gross 11.0. Fields not set here, such as the ranges,
// stay zero.
Utilities::WP_WEIGHT_tWeight Record(double net, uint32_t tareMode = 0, uint32_t status = 5) {
  Utilities::WP_WEIGHT_tWeight w{};
  w.netWeight = net;
  w.grossWeight = net + 10;
  w.tareWeight = 10;
  w.tareMode = tareMode;
  w.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
  w.stable = 1;
  w.stabilityValue = 1;
  return w;
}

class Convert : public ::testing::Test {
 protected:
  WP_WeightMngr_C* mngr = nullptr;
  // The parameters are loaded before Init. Some tests load another balance afterwards without a
  // second Init and expect results in the new step.
  void SetUp() override {
    TestSupport::Balance b;
    b.definitionDP = 4;  // 0.0001 g
    b.definitionStep = 1;
    TestSupport::LoadBalance(b);
    mngr = WP_WeightMngr_C::Instance();
    mngr->Init();
  }
  void TearDown() override {
    WP_WeightMngr_C::Destroy();
    WP_BalanceMngr_C::Destroy();
  }
};

// The step follows the unit: 0.1 g becomes 0.0001 kg, so 12.3456 g is 0.0123456 kg, rounded to
// 0.0123 with four decimals. The same record in grams keeps one decimal and reads 12.3.
TEST_F(Convert, NetIntoKilogramsWithItsStep) {
  TestSupport::Balance b;
  b.definitionDP = 1;  // 0.1 g: 0.0001 kg
  TestSupport::LoadBalance(b);
  auto w = Record(12.3456);
  Utilities::WP_WEIGHT_tRoundedWeight r;
  mngr->ConvertToUnit(&w, &r, 1, 1);
  EXPECT_DOUBLE_EQ(r.value, 0.0123);
  // The step in kilograms comes out of floating-point arithmetic, so it is compared with a
  // tolerance instead of exactly.
  EXPECT_NEAR(r.resolution, 0.0001, 1e-15);
  EXPECT_EQ(r.decimalPlaces, 4);
  EXPECT_EQ(r.weightKind, 1u);
  EXPECT_EQ(r.stable, 1);
  char text[20];
  WP_WeightMngr_C::WeightToString(&r, text, sizeof text, false, false);
  EXPECT_STREQ(text, "0.0123");
  mngr->ConvertToUnit(&w, &r, 0, 1);
  WP_WeightMngr_C::WeightToString(&r, text, sizeof text, false, false);
  EXPECT_STREQ(text, "12.3");
}

// The last argument picks the value: 0 tare, 1 net, 2 gross. The kind combines that choice with
// the tare mode. Net gives 1 plus the mode and gross 4 plus the mode, so gross with mode 1 is 5,
// while a tare of mode 2 is 8. Status 6 in the record comes out as 5 for the gross.
TEST_F(Convert, GrossWithTareModeAndTareOfMode2) {
  auto w = Record(1.0, 1, 6);
  Utilities::WP_WEIGHT_tRoundedWeight r;
  mngr->ConvertToUnit(&w, &r, 0, 2);
  EXPECT_EQ(r.status, 5u);
  EXPECT_EQ(r.weightKind, 5u);
  EXPECT_DOUBLE_EQ(r.value, 11.0);

  // The state lives in the balance manager, not in the record, yet it shows in the result: with
  // the same record, lftMode differs between tare and net.
  WP_BalanceMngr_C::Instance()->BalanceStateHandler(0x0105);
  w = Record(1.0, 2);
  mngr->ConvertToUnit(&w, &r, 0, 0);
  EXPECT_EQ(r.lftMode, 1u);
  EXPECT_EQ(r.weightKind, 8u);
  mngr->ConvertToUnit(&w, &r, 0, 1);
  EXPECT_EQ(r.lftMode, 5u);
  EXPECT_EQ(r.weightKind, 3u);
}

// A record with status 0 keeps the requested unit but yields the value 0, although its net field
// holds 1.0. An unknown unit such as 40 falls back to unit 0.
TEST_F(Convert, NoWeightAndInvalidUnit) {
  auto w = Record(1.0, 0, 0);
  Utilities::WP_WEIGHT_tRoundedWeight r;
  mngr->ConvertToUnit(&w, &r, 1, 1);
  EXPECT_EQ(r.unit, 1u);
  EXPECT_EQ(r.status, 0u);
  EXPECT_EQ(r.value, 0);
  mngr->ConvertToUnit(&w, &r, 40, 1);
  EXPECT_EQ(r.unit, 0u);
}

// A custom unit of kind 2 divides its factor by the weight: 100 / 4.0 g = 25. Near zero that
// quotient would explode, since 100 / 0.0004 is 250000, so a weight below half the base step
// (0.0005 g here) is shown as 0. The decimals come from the readability, where 0.01 gives two.
TEST_F(Convert, ReciprocalCustomUnitBelowHalfAStepIsZero) {
  TestSupport::Balance b;
  b.definitionDP = 3;  // base resolution 0.001 g
  TestSupport::LoadBalance(b);
  Utilities::WP_DATA_tM22 m{};
  m.kind = 2;
  m.factor = 100;
  m.readability = 0.01;
  // Four bytes copy the three letters and the terminator.
  std::memcpy(m.text, "rec", 4);
  // An assertion that stops the test, because the conversions below need unit 26 to exist.
  ASSERT_TRUE(PlatformCore::WP_WeighingUnit_I::SetCustomUnitSpecs(26, &m));
  auto w = Record(0.0004);
  Utilities::WP_WEIGHT_tRoundedWeight r;
  mngr->ConvertToUnit(&w, &r, 26, 1);
  EXPECT_EQ(r.value, 0);
  w = Record(4.0);
  mngr->ConvertToUnit(&w, &r, 26, 1);
  EXPECT_DOUBLE_EQ(r.value, 25.0);
  EXPECT_EQ(r.decimalPlaces, 2);
}

// With the 0.0001 g step of the fixture, 1.23456 is rounded up to 1.2346. The unit comes before
// the buffer size in this call, and both are integers, so swapping them would still compile.
TEST_F(Convert, GramValueToText) {
  char text[20];
  WP_WeightMngr_C::ConvertWeightToString(1.23456, text, 0, sizeof text, false);
  EXPECT_STREQ(text, "1.2346");
  EXPECT_DOUBLE_EQ(WP_WeightMngr_C::ConvertGramWeightToUnitValue(1000, 1), 1.0);
}

// Three ranges: range 0 steps 0.1 g (decade 1), range 1 0.05 g, range 2 0.01 g.
TestSupport::Balance ThreeRanges() {
  // Two decimals make the smallest digit 0.01 g, and the steps count that digit: 10, 5 and 1 give
  // 0.1, 0.05 and 0.01 g. A step of 10 leaves the last digit at zero, which is what decade 1
  // expresses. The limits bound range 1 at 50 g and range 2 at 20 g.
  TestSupport::Balance b;
  b.definitionDP = 2;
  b.definitionStep = 10;
  b.range1Step = 5;
  b.range2Step = 1;
  b.limit1 = 50;
  b.limit2 = 20;
  return b;
}

// The setting is a single byte. Any of the tested nonzero values makes the gross be recalculated,
// and 2 also moves the tare into the net's range.
void SetRecalculateGross(uint8_t value) { TestSupport::PutSimple(907, 0, &value, 1); }

// Blanking is off, so digits held at zero by the decade stay visible: a tare of decade 1 reads
// 10.00, not 10.0 and a blank.
std::string Text(const Utilities::WP_WEIGHT_tRoundedWeight& r) {
  char text[20];
  WP_WeightMngr_C::WeightToString(&r, text, sizeof text, false, false);
  return text;
}

// The visible part of a rounded weight. Comparing the text instead of the double makes the
// expected rows exact and readable.
struct Shown {
  std::string text;
  uint32_t kind;
  uint16_t range;
  uint16_t decade;
};

bool operator==(const Shown& a, const Shown& b) {
  return a.text == b.text && a.kind == b.kind && a.range == b.range && a.decade == b.decade;
}

// gtest finds this operator through the namespace of Shown and prints the fields when a comparison
// fails, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << "{" << s.text << " kind " << s.kind << " range " << s.range << " decade " << s.decade << "}";
}

Shown Show(const Utilities::WP_WEIGHT_tRoundedWeight& r) { return {Text(r), r.weightKind, r.range, r.decade}; }

// One row holds the setting, the record and the three expected results. In the table the raw gross
// equals net plus tare, so differences in the shown gross come from rounding, ranges and the
// setting.
struct GrossNetTareCase {
  const char* name;
  uint8_t recalculate;  // parameter 907
  double net, tare, gross;
  uint16_t netRange, tareRange, grossRange;
  uint32_t tareMode;
  Shown expectTare, expectNet, expectGross;
};

class GrossNetTare : public ::testing::TestWithParam<GrossNetTareCase> {
 protected:
  void SetUp() override {
    TestSupport::LoadBalance(ThreeRanges());
    WP_WeightMngr_C::Instance()->Init();
  }
  void TearDown() override {
    WP_WeightMngr_C::Destroy();
    WP_BalanceMngr_C::Destroy();
  }
};

TEST_P(GrossNetTare, ConvertsTheThreeValuesAsTheSettingSays) {
  const GrossNetTareCase& c = GetParam();
  // Written after Init, so the setting has to take effect on the next conversion without a new
  // Init.
  SetRecalculateGross(c.recalculate);
  Utilities::WP_WEIGHT_tWeight w{};
  w.netWeight = c.net;
  w.tareWeight = c.tare;
  w.grossWeight = c.gross;
  w.netRange = c.netRange;
  w.tareRange = c.tareRange;
  w.grossRange = c.grossRange;
  w.tareMode = c.tareMode;
  w.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  w.stable = 1;
  // Setting 2 treats the tare as if it had the net's range. This copy proves that the switch is
  // not written back into the caller's record.
  const auto before = w;
  Utilities::WP_WEIGHT_tRoundedWeight gross, net, tare;
  WP_WeightMngr_C::Instance()->ConvertGrossNetTare(&w, &gross, &net, &tare, 0);
  EXPECT_EQ(Show(tare), c.expectTare);
  EXPECT_EQ(Show(net), c.expectNet);
  EXPECT_EQ(Show(gross), c.expectGross);
  EXPECT_EQ(std::memcmp(&w, &before, sizeof w), 0) << "the caller's record is left alone";
  EXPECT_EQ(WP_WeightMngr_C::Instance()->IsRecalculateGrossWeightSet(), c.recalculate != 0);
}

// Off: 22.3579 is rounded by itself in range 1 and gives 22.35. On, the shown values are added
// instead: 12.35 + 10.00 = 22.35 in range 2. With the finer tare, 12.30 + 10.01 = 22.31, which
// needs decade 0 although the net has decade 1. With setting 2, the tare drops to 10.00 in range
// 0, so the gross is 22.30 with decade 1.
INSTANTIATE_TEST_SUITE_P(
    Table, GrossNetTare,
    ::testing::Values(
        // Each value in its own range and readability.
        GrossNetTareCase{"off",
                         0,
                         12.3456,
                         10.0123,
                         22.3579,
                         2,
                         0,
                         1,
                         0,
                         {"10.00", 7, 0, 1},
                         {"12.35", 1, 2, 0},
                         {"22.35", 4, 1, 0}},
        // Gross is net plus tare as shown, in the net's range.
        GrossNetTareCase{
            "on", 1, 12.3456, 10.0123, 22.3579, 2, 0, 1, 0, {"10.00", 7, 0, 1}, {"12.35", 1, 2, 0}, {"22.35", 4, 2, 0}},
        // The finer decade of the two wins for the gross.
        GrossNetTareCase{"on, tare finer",
                         1,
                         12.3456,
                         10.0123,
                         22.3579,
                         0,
                         2,
                         1,
                         1,
                         {"10.01", 7, 2, 0},
                         {"12.30", 2, 0, 1},
                         {"22.31", 5, 0, 0}},
        // The tare is taken in the net's range, and its decade with it.
        GrossNetTareCase{"on, tare in net range",
                         2,
                         12.3456,
                         10.0123,
                         22.3579,
                         0,
                         2,
                         1,
                         2,
                         {"10.00", 8, 0, 1},
                         {"12.30", 3, 0, 1},
                         {"22.30", 6, 0, 1}}),
    [](const auto& info) {
      std::string name = info.param.name;
      // gtest does not accept spaces or commas in a test name, so "on, tare finer" becomes
      // "on__tare_finer". The cast is needed because isalnum is undefined for negative char
      // values.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// One null output stops the whole conversion: the two valid outputs must stay as they were, not be
// filled halfway.
TEST_F(GrossNetTare, AMissingOutputIsLoggedAndNothingIsConverted) {
  Utilities::WP_WEIGHT_tWeight w{};
  w.netWeight = 1;
  w.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  Utilities::WP_WEIGHT_tRoundedWeight net, tare;
  // A fill pattern that is neither zero nor a plausible result, so that even a plain clearing of
  // the outputs would be noticed.
  std::memset(&net, 0x5A, sizeof net);
  std::memset(&tare, 0x5A, sizeof tare);
  const auto untouched = net;
  testing::internal::CaptureStdout();
  WP_WeightMngr_C::Instance()->ConvertGrossNetTare(&w, nullptr, &net, &tare, 0);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("FAIL"), std::string::npos);
  EXPECT_NE(log.find("Invalid struct reference (NULL)"), std::string::npos);
  EXPECT_EQ(std::memcmp(&net, &untouched, sizeof net), 0);
  EXPECT_EQ(std::memcmp(&tare, &untouched, sizeof tare), 0);
}

// size is the whole buffer with the terminator. length leaves the terminator out but counts
// trailing blanks.
struct RangeTextCase {
  double grams;
  uint32_t unit;
  unsigned short range;
  unsigned size;
  const char* text;
  unsigned length;
};

class GramText : public ::testing::TestWithParam<RangeTextCase> {
 protected:
  // No Init here, as the tests on this fixture call only static functions of the weight manager.
  void SetUp() override { TestSupport::LoadBalance(ThreeRanges()); }
  void TearDown() override {
    WP_WeightMngr_C::Destroy();
    WP_BalanceMngr_C::Destroy();
  }
};

// The digits the range keeps at zero are always blanked.
TEST_P(GramText, IsRoundedInTheGivenRangeAndBlanked) {
  const RangeTextCase& c = GetParam();
  char text[24];
  // The buffer is longer than any size in the table, so a write past the given size hits an x and
  // shows up below.
  std::memset(text, 'x', sizeof text);
  const unsigned length = WP_WeightMngr_C::ConvertWeightToStringWithRange(c.grams, text, c.unit, c.size, c.range);
  EXPECT_EQ(std::string(text), c.text);
  EXPECT_EQ(length, c.length);
  for (unsigned i = c.size; i < sizeof text; ++i) ASSERT_EQ(text[i], 'x') << i;
}

// In range 0, 12.3456 is rounded to 12.30 and the fixed zero becomes a blank: "12.3 " with length
// 5. In kilograms the 0.1 g step is 0.0001, which gives "0.0123 ". A size of 4 leaves three
// characters, too few for 12.3, so the decimals go and "12" remains.
INSTANTIATE_TEST_SUITE_P(
    Table, GramText,
    ::testing::Values(RangeTextCase{12.3456, 0, 0, 20, "12.3 ", 5}, RangeTextCase{12.3456, 0, 1, 20, "12.35", 5},
                      RangeTextCase{12.3456, 0, 2, 20, "12.35", 5}, RangeTextCase{12.3456, 1, 0, 20, "0.0123 ", 7},
                      RangeTextCase{-7.06, 0, 0, 20, "-7.1 ", 5}, RangeTextCase{12.3456, 0, 0, 4, "12", 2}));

struct FromUnitCase {
  double value;
  uint32_t unit;
  double grams;
};

// A derived fixture gives these tests a suite name of their own while keeping the three-range
// setup.
class GramsFromUnit : public GramText {};

// The gram value is rounded in the range its size falls into: range 1 up to 50 g.
TEST_F(GramsFromUnit, IsRoundedInTheRangeOfItsSize) {
  // 0.1234567 of unit 1 is 123.4567 g, above 50 g, so the 0.1 g step gives 123.5. 12.3456 g lies
  // below the limit and becomes 12.35. The negative row shows that the size is taken without the
  // sign.
  for (const FromUnitCase& c :
       {FromUnitCase{0.0123456, 1, 12.35}, FromUnitCase{12.3456, 0, 12.35}, FromUnitCase{-12.3456, 0, -12.35},
        FromUnitCase{0.1234567, 1, 123.5}, FromUnitCase{123456.7, 3, 123.5}, FromUnitCase{1.0, 7, 453.6}}) {
    // The rows share one loop, so the trace names the failing one.
    SCOPED_TRACE(std::to_string(c.value) + " in unit " + std::to_string(c.unit));
    EXPECT_NEAR(WP_WeightMngr_C::ConvertGramWeightFromUnitValue(c.value, c.unit), c.grams, 1e-9);
  }
}

}  // namespace
