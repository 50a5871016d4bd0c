// The differences of a back-weighing sample from its two weights: signed and unsigned
// weight difference, the four percentage forms, a final weight of zero, and a text too
// long for its field.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "balance/applications/backweighing/APP_BackWeighingResults.h"

namespace BackWeighingTest {
namespace {
using namespace BalanceBusiness;

// Default mask of Settings, so one computation fills all four percentage forms; a test passes a
// narrower mask, or 0, to leave forms out.
constexpr uint8_t kAllUnits = APP_BACKWEIGHING_UNIT_PERCENT | APP_BACKWEIGHING_UNIT_ABSOLUTE_PERCENT |
                              APP_BACKWEIGHING_UNIT_ATRO_MOISTURE | APP_BACKWEIGHING_UNIT_ATRO_DRY;

// Both weights count as taken and the rest is value-initialised, so a flag a test wants set
// beforehand has to be set on the returned sample.
ADP_BackWeighingSamples_ST Sample(double initial, double final) {
  ADP_BackWeighingSamples_ST sample{};
  sample.initialWeight.done = 1;
  sample.initialWeight.value = initial;
  sample.finalWeight.done = 1;
  sample.finalWeight.value = final;
  return sample;
}

APP_BackWeighingDiffSettings_ST Settings(uint32_t differenceValue, uint8_t mask = kAllUnits) {
  APP_BackWeighingDiffSettings_ST s;
  s.differenceValue = differenceValue;
  s.unitMask = mask;
  s.percentDecimals = 2;
  s.weightDecimals = 3;
  s.unitText = "g";
  return s;
}

TEST(BackWeighingDifferences, SignedAndUnsignedAgainstTheInitialWeight) {
  struct Case {
    double final;
    uint32_t setting;
    const char* difference;
    // The stored number follows the sign setting too, not just its text.
    double value;
    const char* percent;
    const char* absolute;
    const char* moisture;
    const char* dry;
  } cases[] = {
      {9.5, 0, "-0.500 g", -0.5, "-5.00 %", "95.00 %", "5.26 %", "105.26 %"},
      {9.5, 1, "0.500 g", 0.5, "5.00 %", "95.00 %", "5.26 %", "105.26 %"},
      {10.5, 0, "0.500 g", 0.5, "5.00 %", "105.00 %", "-4.76 %", "95.24 %"},
      // Unsigned: a gain reads as the loss of the same weight.
      {10.5, 1, "0.500 g", 0.5, "5.00 %", "105.00 %", "4.76 %", "95.24 %"},
      // Any value but 1 is signed.
      {9.5, 7, "-0.500 g", -0.5, "-5.00 %", "95.00 %", "5.26 %", "105.26 %"},
      {0, 0, "-10.000 g", -10, "-100.00 %", "0.00 %", "--- %", "--- %"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "final " << c.final << " setting " << c.setting);
    // Built anew for each row, because the computation writes its results into the sample.
    auto sample = Sample(10.0, c.final);
    APP_BackWeighingComputeDifferences(sample, Settings(c.setting));
    EXPECT_EQ(sample.differenceValid, 1);
    EXPECT_STREQ(sample.differenceValueText, c.difference);
    EXPECT_DOUBLE_EQ(sample.difference, c.value);
    for (const auto* entry : {&sample.percent, &sample.absolutePercent, &sample.atroMoisture, &sample.atroDry})
      EXPECT_EQ(entry->valid, 1);
    EXPECT_STREQ(sample.percent.text, c.percent);
    EXPECT_STREQ(sample.absolutePercent.text, c.absolute);
    EXPECT_STREQ(sample.atroMoisture.text, c.moisture);
    EXPECT_STREQ(sample.atroDry.text, c.dry);
  }
}

TEST(BackWeighingDifferences, OnlyTheSelectedFormsAndTheResultState) {
  auto sample = Sample(10.0, 9.5);
  sample.finalWeight.resultState = 1;
  sample.atroDry.valid = 1;  // left from an earlier computation
  APP_BackWeighingComputeDifferences(sample, Settings(0, APP_BACKWEIGHING_UNIT_ABSOLUTE_PERCENT));
  EXPECT_EQ(sample.differenceValid, 1);
  EXPECT_EQ(sample.percent.valid, 0);
  EXPECT_EQ(sample.absolutePercent.valid, 1);
  EXPECT_EQ(sample.atroMoisture.valid, 0);
  // Preset to 1 above, so a 0 proves that forms outside the mask are cleared and not merely
  // skipped.
  EXPECT_EQ(sample.atroDry.valid, 0);
  EXPECT_EQ(sample.resultState, 1) << "a weight not OK makes the sample not OK";
  // The weight difference is rounded to its decimals.
  auto fine = Sample(10.0, 9.12345);
  // With an empty mask the weight difference is still computed: 9.12345 - 10 = -0.87655, which
  // becomes -0.877 at three decimals.
  APP_BackWeighingComputeDifferences(fine, Settings(0, 0));
  EXPECT_DOUBLE_EQ(fine.difference, -0.877);
  EXPECT_STREQ(fine.differenceValueText, "-0.877 g");
  auto none = Sample(10.0, 10.0);
  APP_BackWeighingComputeDifferences(none, Settings(0, 0));
  EXPECT_STREQ(none.differenceValueText, "0.000 g") << "no sign on a zero difference";
}

TEST(BackWeighingDifferences, ATextTooLongIsLeftEmptyAndItsLengthLogged) {
  // At this size subtracting from 1 changes nothing: the sign, 24 digits, four characters for
  // point and decimals and two for the unit make 31.
  auto sample = Sample(1e24, 1.0);  // "-999...784.000 g": 31 characters
  auto settings = Settings(0, APP_BACKWEIGHING_UNIT_PERCENT);
  testing::internal::CaptureStdout();
  APP_BackWeighingComputeDifferences(sample, settings);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_STREQ(sample.differenceValueText, "");
  EXPECT_EQ(sample.differenceValid, 1) << "the value itself is kept";
  EXPECT_NE(log.find("string is too long, iLen: 31"), std::string::npos) << log;
  // The one that fits is written whole: 30 characters.
  auto fits = Sample(1e22, 1.0);
  settings.unitText = "g";
  APP_BackWeighingComputeDifferences(fits, settings);
  // One sign, 23 digits, four characters for point and decimals and two for the unit: 30 fit and
  // 31 do not, so the two samples enclose the limit.
  EXPECT_EQ(std::strlen(fits.differenceValueText), 30U) << fits.differenceValueText;
}

}  // namespace
}  // namespace BackWeighingTest
