// Dynamic weighing against the weighing-module simulator (0.0001 g x 220 g, noise
// 0.0005 g): SM1 from a host on a TCP channel starts a measurement of the live
// weights, and its average answers that host when the measuring time is over.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "BusinessFixture.h"
#include "KvelSystem.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/applications/dynamic/APP_DynamicWeighingAppl.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"

namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;

// Polls (20 s at most) until done is true.
bool Eventually(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + 20s;
  while (!done()) {
    // The deadline is looked at only after done() has returned false, so the condition is tried at
    // least once, and a success on a late poll still counts.
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

class DynamicWeighingSim : public kvel_test::KvelSystem {
 protected:
  void BeforeStart() override {
    SimCall("set_params", "\"values\": [{\"ident\": 339, \"hex\": \"040000000000008000005c4301000000\"}]");
    SimCall("set_noise", "\"sd\": 0.0005");
  }
  void SetUp() override {
    KvelSystem::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // singletons below would be initialised on a failed base.
    if (HasFatalFailure()) return;
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    auto* manager = APP_ApplicationManager_C::Instance();
    manager->Reset();
    APP_ApplicationProvider_C::ResetFactories();  // type 4 is dynamic weighing
    manager->ActivateApplication(APP_TYPE_DYNAMIC_WEIGHING, APP_START_NORMAL);
    // The cast gives null if the manager's current application is of another class, which the
    // assertion turns into a failure before the test body runs.
    app = std::dynamic_pointer_cast<APP_DynamicWeighingAppl_C>(manager->CurrentApplication());
    ASSERT_NE(app, nullptr);
  }
  void TearDown() override {
    // The fixture object outlives TearDown, so its share of the application is dropped first;
    // otherwise it would keep the application alive while the managers are released. After a
    // failed SetUp the pointer is null and reset does nothing.
    app.reset();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    SYS_BalanceExecute_C::Instance()->Uninit();
    KvelSystem::TearDown();
  }

  std::shared_ptr<APP_DynamicWeighingAppl_C> app;
};

TEST_F(DynamicWeighingSim, SM1AnswersTheHostWithTheAverageOfTheLiveWeights) {
  SimCall("set_load", "\"grams\": 10, \"settle_ms\": 0");
  ASSERT_TRUE(Eventually([] {
    // The tolerance is ten times the noise of 0.0005 g. Starting before the load shows up could
    // mix earlier weights into the average.
    return std::fabs(SYS_WeightMngr_C::Instance()->GetLastWeight().netWeight - 10.0) < 0.005;
  })) << "the load never arrived";
  ASSERT_EQ(app->GetState(), APP_DynamicWeighingState_E_Ready);
  EXPECT_EQ(client.Command("SM1"), std::vector<std::string>{"SM1 A "});
  std::string line;
  ASSERT_TRUE(client.Line(line, 20s)) << "no answer after the measuring time";
  // The length is 5 + 10 + 5: "SM * ", the right-aligned value such as "   10.0000", then " g   ".
  // It is asserted because substr(15) throws on a line shorter than 15 characters.
  ASSERT_EQ(line.size(), 20U) << '"' << line << '"';
  EXPECT_EQ(line.substr(0, 5), "SM * ");
  EXPECT_EQ(line.substr(15), " g   ");
  const double average = std::stod(line.substr(5, 10));
  // With independent noise, four weights already bring the deviation of the average down to 0.0005
  // / 2 = 0.00025 g, a quarter of this tolerance.
  EXPECT_NEAR(average, 10.0, 0.001) << line;
  const auto result = app->GetCalculatedWeight();
  EXPECT_GT(result.count, 3U) << "weights of three seconds";
  EXPECT_EQ(app->GetState(), APP_DynamicWeighingState_E_Result);
}

}  // namespace
