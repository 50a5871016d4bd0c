#include <gtest/gtest.h>

#include "WeighingFixture.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

using PlatformCore::WP_BalanceMngr_C;
using PlatformCore::WP_WeightMngr_C;

namespace {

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

TEST_F(Convert, NetIntoKilogramsWithItsStep) {
  TestSupport::Balance b;
  b.definitionDP = 1;  // 0.1 g: 0.0001 kg
  TestSupport::LoadBalance(b);
  auto w = Record(12.3456);
  Utilities::WP_WEIGHT_tRoundedWeight r;
  mngr->ConvertToUnit(&w, &r, 1, 1);
  EXPECT_DOUBLE_EQ(r.value, 0.0123);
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

TEST_F(Convert, GrossWithTareModeAndTareOfMode2) {
  auto w = Record(1.0, 1, 6);
  Utilities::WP_WEIGHT_tRoundedWeight r;
  mngr->ConvertToUnit(&w, &r, 0, 2);
  EXPECT_EQ(r.status, 5u);
  EXPECT_EQ(r.weightKind, 5u);
  EXPECT_DOUBLE_EQ(r.value, 11.0);

  WP_BalanceMngr_C::Instance()->BalanceStateHandler(0x0105);
  w = Record(1.0, 2);
  mngr->ConvertToUnit(&w, &r, 0, 0);
  EXPECT_EQ(r.lftMode, 1u);
  EXPECT_EQ(r.weightKind, 8u);
  mngr->ConvertToUnit(&w, &r, 0, 1);
  EXPECT_EQ(r.lftMode, 5u);
  EXPECT_EQ(r.weightKind, 3u);
}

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

TEST_F(Convert, ReciprocalCustomUnitBelowHalfAStepIsZero) {
  TestSupport::Balance b;
  b.definitionDP = 3;  // base resolution 0.001 g
  TestSupport::LoadBalance(b);
  Utilities::WP_DATA_tM22 m{};
  m.kind = 2;
  m.factor = 100;
  m.readability = 0.01;
  std::memcpy(m.text, "rec", 4);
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

TEST_F(Convert, GramValueToText) {
  char text[20];
  WP_WeightMngr_C::ConvertWeightToString(1.23456, text, 0, sizeof text, false);
  EXPECT_STREQ(text, "1.2346");
  EXPECT_DOUBLE_EQ(WP_WeightMngr_C::ConvertGramWeightToUnitValue(1000, 1), 1.0);
}

}  // namespace
