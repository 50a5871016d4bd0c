// The balance manager's own state: the LFT mode derived at Init, the two time-outs
// read through the parameter block, and the weighing request with its load.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

using PlatformCore::PLX_BalanceStateMngr_C;
using PlatformCore::WP_BalanceMngr_C;
using PlatformCore::WP_DataParameterMngr_C;

namespace {

void PutElement16(uint16_t ident, uint16_t index, uint16_t value) {
  ASSERT_EQ(WP_DataParameterMngr_C::Synchronize1DArrayParameter(ident, &value, index), 0);
}

class Balance : public ::testing::Test {
 protected:
  void SetUp() override {
    WP_DataParameterMngr_C::Instance();
    WP_DataParameterMngr_C::ResetToDefaults();
    balance = WP_BalanceMngr_C::Instance();
  }
  void TearDown() override {
    WP_BalanceMngr_C::Destroy();
    PLX_BalanceStateMngr_C::Instance()->Release();
  }
  WP_BalanceMngr_C* balance = nullptr;
};

struct LftCase {
  const char* name;
  Utilities::WP_OperatingMode_E mode;
  uint16_t selection;  // parameter 335
  uint8_t derive;      // parameter 610
  int32_t lft;
};

class LftDerivation : public Balance, public ::testing::WithParamInterface<LftCase> {};

TEST_P(LftDerivation, FollowsTheSelectionOnlyWhereItApplies) {
  const LftCase& c = GetParam();
  balance->BalanceStateHandler(0x0101);  // the module reported LFT mode 1
  PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(c.mode);
  ASSERT_EQ(WP_DataParameterMngr_C::SynchronizeSimpleParameter(335, &c.selection), 0);
  ASSERT_EQ(WP_DataParameterMngr_C::SynchronizeSimpleParameter(610, &c.derive), 0);
  balance->Init();
  EXPECT_EQ(balance->GetBalanceLFTMode(), c.lft);
}

INSTANTIATE_TEST_SUITE_P(Table, LftDerivation,
                         ::testing::Values(LftCase{"user1", Utilities::WP_OPERATING_USER, 1, 1, 2},
                                           LftCase{"user2", Utilities::WP_OPERATING_USER, 2, 1, 5},
                                           LftCase{"user3", Utilities::WP_OPERATING_USER, 3, 1, 8},
                                           LftCase{"user4", Utilities::WP_OPERATING_USER, 4, 1, 11},
                                           LftCase{"user5", Utilities::WP_OPERATING_USER, 5, 1, 14},
                                           LftCase{"user6", Utilities::WP_OPERATING_USER, 6, 1, 17},
                                           LftCase{"userUnknown", Utilities::WP_OPERATING_USER, 7, 1, 0},
                                           LftCase{"further", Utilities::WP_OPERATING_FURTHER, 2, 1, 5},
                                           LftCase{"production", Utilities::WP_OPERATING_PRODUCTION, 2, 1, 1},
                                           LftCase{"service", Utilities::WP_OPERATING_SERVICE, 2, 1, 1},
                                           LftCase{"noSelection", Utilities::WP_OPERATING_USER, 0, 1, 1},
                                           LftCase{"notDerived", Utilities::WP_OPERATING_USER, 2, 0, 1},
                                           LftCase{"derivedTwo", Utilities::WP_OPERATING_USER, 2, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Balance, TimeOutsAreReadThroughTheBlockWithTheValidWeightRequestParameter) {
  EXPECT_EQ(balance->GetWeigtRequestTimeout(), 0) << "nothing to read before Init";
  EXPECT_EQ(balance->GetStepControlTimeout(), 0);
  PutElement16(340, 0, 30);
  PutElement16(340, 1, 90);
  balance->Init();
  EXPECT_EQ(balance->GetWeigtRequestTimeout(), 30) << "41067 is not valid";
  EXPECT_EQ(balance->GetStepControlTimeout(), 90);
  PutElement16(340, 1, 120);  // a later synchronisation is seen without a new Init
  EXPECT_EQ(balance->GetStepControlTimeout(), 120);

  WP_DataParameterMngr_C::SetParameterValid(41067, true);
  EXPECT_EQ(balance->GetWeigtRequestTimeout(), 30) << "the references change only with Init";
  balance->InitializeTypeDefinitions();
  EXPECT_EQ(balance->GetWeigtRequestTimeout(), 40) << "the default of 41067";
}

TEST_F(Balance, TypeDefinitionsAreReplacedWhole) {
  balance->Init();
  const Utilities::WP_BALANCE_tTDParams kept = balance->GetBalenceTDParams();
  const uint16_t request = 7, step = 9;
  const Utilities::WP_BALANCE_tTDParams other{&request, &step};
  balance->SetBalenceTDParams(&other);
  EXPECT_EQ(balance->GetWeigtRequestTimeout(), 7);
  EXPECT_EQ(balance->GetStepControlTimeout(), 9);
  balance->SetBalenceTDParams(nullptr);  // ignored
  EXPECT_EQ(balance->GetBalenceTDParams().stepControlTimeout, &step);
  balance->SetBalenceTDParams(&kept);
  EXPECT_EQ(balance->GetBalenceTDParams().weightRequestTimeout, kept.weightRequestTimeout);
}

struct Noticed : PlatformCore::WP_BalanceStateObserver_I {
  std::vector<int> requests;
  void On_BalanceWeightRequestStateChanged(int32_t v) override { requests.push_back(v); }
};

TEST_F(Balance, AWeighingRequestChangeStoresStateAndLoadWithoutNotice) {
  Noticed observer;
  balance->Subscribe(&observer);
  balance->BalanceWeighingRequestChanged(3, 12.5);
  EXPECT_EQ(balance->GetBalanceWeighingRequestState(), 3);
  EXPECT_DOUBLE_EQ(balance->GetLoad(), 12.5);
  EXPECT_TRUE(observer.requests.empty());
  balance->BalanceProcedureAborted(4);
  balance->BalanceProcedureFinished();
  balance->BalanceStateHandler(0x0502);
  EXPECT_EQ(observer.requests, std::vector<int>{2});
  EXPECT_DOUBLE_EQ(balance->GetLoad(), 12.5);
  balance->Unsubscribe(&observer);
}

TEST_F(Balance, StartsWithTheInitialStateOfTheTable) {
  EXPECT_EQ(balance->GetSystemOperatingMode(), 3);
  EXPECT_EQ(balance->GetLastEvent(), 7);
  EXPECT_EQ(balance->GetBalanceLFTMode(), 0);
}

struct Any : PlatformCore::WP_BalanceStateObserver_I {
  int calls = 0;
  void On_SystemOperatingModeChanged(int32_t) override { ++calls; }
  void On_LFTModeChanged(int32_t) override { ++calls; }
  void On_BalanceOperatingStateChanged(int32_t) override { ++calls; }
  void On_BalanceJustificationModeChanged(int32_t) override { ++calls; }
  void On_BalanceWeightRequestStateChanged(int32_t) override { ++calls; }
  void On_BalanceWeightStateChanged(int32_t) override { ++calls; }
  void On_BalanceAdjustmentProcessingStateChanged(int32_t) override { ++calls; }
};

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(Balance, StateWordsBeyondTheKindsReachNoObserverAndTheUnknownOnesAreLogged) {
  Any a, b;
  balance->Subscribe(&a);
  balance->Subscribe(&b);
  testing::internal::CaptureStdout();
  balance->BalanceStateHandler(0x0700);
  balance->BalanceStateHandler(0x0901);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(a.calls + b.calls, 0);
  EXPECT_EQ(balance->GetLastEvent(), 9);
  EXPECT_EQ(balance->GetLastValue(), 1);
  EXPECT_EQ(Count(log,
                  "m_newStateEvent > WP_STATE_EVENT_BAL_STATE_CHANGED, m_newStateEvent: 9, function: "
                  "HandleObserverTrigger"),
            2u);
  balance->BalanceStateHandler(0x0003);
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(b.calls, 1);
  EXPECT_EQ(balance->GetSystemOperatingMode(), 3);
  balance->Unsubscribe(&a);
  balance->Unsubscribe(&b);
}

}  // namespace
