#include <gtest/gtest.h>

#include "WeighingFixture.h"

using PlatformCore::WP_DataParameterMngr_C;
using PlatformCore::WP_WeighingUnit_I;

namespace {

class Units : public ::testing::Test {
 protected:
  void SetUp() override { TestSupport::LoadBalance({}); }
};

TEST_F(Units, GramBalanceWithTwoDecimals) {
  EXPECT_DOUBLE_EQ(WP_WeighingUnit_I::GetBaseResolution(), 0.01);
  EXPECT_EQ(WP_WeighingUnit_I::GetUnitDP(0), 2);
  EXPECT_EQ(WP_WeighingUnit_I::GetUnitDP(1), 5);
  EXPECT_EQ(WP_WeighingUnit_I::GetUnitRangeStep(1, 0), 1u);
  EXPECT_EQ(WP_WeighingUnit_I::GetUnitDP(7), 5);
  EXPECT_EQ(WP_WeighingUnit_I::GetUnitRangeStep(7, 0), 5u);
  EXPECT_NEAR(WP_WeighingUnit_I::GetUnitRangeResolution(7, 0), 5e-5, 1e-15);
  EXPECT_EQ(WP_WeighingUnit_I::GetUnitDP(25), 2);
  EXPECT_STREQ(WP_WeighingUnit_I::GetUnitText(4), "\xce\xbcg");
  EXPECT_STREQ(WP_WeighingUnit_I::GetUnitText(40), "g");
  EXPECT_STREQ(WP_WeighingUnit_I::GetUnitText(23), "");
  EXPECT_DOUBLE_EQ(WP_WeighingUnit_I::GetUnitFactor(40), 1.0);
}

TEST_F(Units, TwoRangesOrderCoarserFirst) {
  TestSupport::Balance b;
  b.definitionStep = 1;
  b.range1Step = 1;
  b.range2Step = 10;
  TestSupport::LoadBalance(b);
  auto p = WP_WeighingUnit_I::GetUnitTDParams();
  EXPECT_EQ(p.steps[1], 10);
  EXPECT_EQ(p.steps[2], 1);
  EXPECT_EQ(WP_WeighingUnit_I::GetFinestRangeIndex(), 2);
  EXPECT_EQ(WP_WeighingUnit_I::GetUnitRangeStep(0, 1), 10u);
  EXPECT_EQ(WP_WeighingUnit_I::GetUnitRangeDecade(0, 1), 1);
  EXPECT_NEAR(WP_WeighingUnit_I::GetUnitRangeResolution(0, 1), 0.1, 1e-12);

  b.range1Step = 10;
  b.range2Step = 0;
  TestSupport::LoadBalance(b);
  p = WP_WeighingUnit_I::GetUnitTDParams();
  EXPECT_EQ(p.steps[1], 10);
  EXPECT_EQ(p.steps[2], 0);
  EXPECT_EQ(WP_WeighingUnit_I::GetFinestRangeIndex(), 1);
}

TEST_F(Units, PoundsAndOuncesUseFourInsteadOfFive) {
  Utilities::WP_UNIT_tDesc d{};
  WP_WeighingUnit_I::SetDescriptorOnBaseDescriptor(0.05, 3, &d);
  EXPECT_EQ(d.step, 50);
  TestSupport::Balance b;
  b.definitionDP = 0;
  b.definitionStep = 120;
  b.range1Step = 3;
  TestSupport::LoadBalance(b);  // base 3 g = 0.106 oz: e = 1, range 0 forty times coarser
  EXPECT_EQ(WP_WeighingUnit_I::GetDescriptor(8, 0).step, 50);
  EXPECT_EQ(WP_WeighingUnit_I::GetDescriptor(20, 0).step, 40);
  EXPECT_EQ(WP_WeighingUnit_I::GetDescriptor(20, 0).decimalPlaces, 1);
}

TEST_F(Units, UnsynchronisedBlockDoesNotCrash) {
  WP_DataParameterMngr_C::ResetToDefaults();
  WP_WeighingUnit_I::Init();
  EXPECT_EQ(WP_WeighingUnit_I::GetBaseResolution(), 0.0);
  for (uint32_t u = 0; u < 22; ++u) {
    EXPECT_EQ(WP_WeighingUnit_I::GetUnitDP(u), 0) << u;
    EXPECT_GE(WP_WeighingUnit_I::GetUnitRangeStep(u, 0), 1u) << u;
  }
}

TEST_F(Units, ParseAndCustomTexts) {
  EXPECT_EQ(WP_WeighingUnit_I::ParseUnit(" kg"), 1u);
  EXPECT_EQ(WP_WeighingUnit_I::ParseUnit("KG"), 25u);
  EXPECT_EQ(WP_WeighingUnit_I::ParseUnit(""), 25u);
  EXPECT_FALSE(WP_WeighingUnit_I::IsCustomUnitTextValid("KG"));
  EXPECT_TRUE(WP_WeighingUnit_I::IsCustomUnitTextValid("kgx"));
  EXPECT_TRUE(WP_WeighingUnit_I::IsCustomUnitTextValid("   "));
}

TEST_F(Units, RoundingHelpers) {
  EXPECT_EQ(WP_WeighingUnit_I::RoundStep(3, 0), 5u);
  EXPECT_EQ(WP_WeighingUnit_I::RoundStep(75, 0), 100u);
  EXPECT_EQ(WP_WeighingUnit_I::RoundStep(20, 0), 20u);
  EXPECT_EQ(WP_WeighingUnit_I::RoundStep(20, 40), 0u);
  EXPECT_EQ(WP_WeighingUnit_I::EvaluateCustomerDecimals(0.125), 3);
  EXPECT_EQ(WP_WeighingUnit_I::EvaluateCustomerDecimals(2.0), 0);
  EXPECT_EQ(WP_WeighingUnit_I::EvaluateCustomerDecimals(0.1234567891), 7);
  EXPECT_EQ(WP_WeighingUnit_I::EvaluateFirstSignificantDecimal(0.006), 2);
  EXPECT_EQ(WP_WeighingUnit_I::EvaluateFirstSignificantDecimal(0.002), 3);
}

TEST_F(Units, UserStepFactor) {
  uint16_t three = 3;
  EXPECT_EQ(WP_WeighingUnit_I::SetUserStepFactor(three), 1);
  EXPECT_EQ(WP_WeighingUnit_I::GetUserStepFactor(), 1);
  uint16_t ten = 10;
  EXPECT_EQ(WP_WeighingUnit_I::SetUserStepFactor(ten), 0);
  EXPECT_EQ(WP_WeighingUnit_I::GetUserStepFactor(), 10);
  EXPECT_EQ(WP_WeighingUnit_I::GetUnitRangeStep(0, 0), 10u);
  EXPECT_EQ(WP_WeighingUnit_I::GetUnitDPWithUserStep(0), 1);
}

TEST_F(Units, CustomUnitsAndActiveUnits) {
  Utilities::WP_DATA_tM22 m{};
  m.kind = 1;
  m.factor = 2.5;
  m.readability = 0.125;
  std::memcpy(m.text, "pcs", 4);
  EXPECT_TRUE(WP_WeighingUnit_I::SetCustomUnitSpecs(27, &m));
  EXPECT_FALSE(WP_WeighingUnit_I::SetCustomUnitSpecs(27, nullptr));
  EXPECT_FALSE(WP_WeighingUnit_I::SetCustomUnitSpecs(30, &m));
  EXPECT_STREQ(WP_WeighingUnit_I::GetUnitText(27), "pcs");
  EXPECT_EQ(WP_WeighingUnit_I::ParseUnit("pcs"), 27u);
  EXPECT_EQ(WP_WeighingUnit_I::GetUnitDP(27), 3);
  EXPECT_DOUBLE_EQ(WP_WeighingUnit_I::GetUnitFactor(27), 2.5);
  EXPECT_TRUE(WP_WeighingUnit_I::IsUnitValid(1, 27));
  EXPECT_FALSE(WP_WeighingUnit_I::IsUnitValid(1, 26));

  EXPECT_EQ(WP_WeighingUnit_I::SetActivateUnit(1, 1), 0);
  EXPECT_EQ(WP_WeighingUnit_I::GetActiveUnit(1), 1u);
  EXPECT_STREQ(WP_WeighingUnit_I::GetActiveUnitText(1), "kg");
  // A unit the display does not allow falls back to the definition unit.
  TestSupport::Balance b;
  b.displayMask = 0x1;
  TestSupport::LoadBalance(b);
  EXPECT_EQ(WP_DataParameterMngr_C::Instance()->Store1DArrayParameter(41021, "\x01", 1), 0);
  WP_WeighingUnit_I::Init();
  EXPECT_EQ(WP_WeighingUnit_I::GetActiveUnit(1), 0u);
}

}  // namespace
