// Back weighing against the weighing-module simulator: a tared container, the sample
// before and after, the published difference, and the tare set on the module again
// when a paused measurement is continued by a re-created application.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AppSimFixture.h"
#include "BasicWeighBench.h"
#include "StateFixture.h"
#include "balance/applications/backweighing/APP_BackWeighingAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "qz-rpc/srv/RPC_Setup.h"

namespace BackWeighingTest {
namespace {
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;
using namespace BalanceBusiness;

class BackWeighingSim : public AppTest::AppSimFixture {
 protected:
  void BeforeStart() override {
    // 0.001 g x 220 g, noise off: what the module reports at start-up.
    SimCall("set_params", "\"values\": [" + seriallink_test::DefinitionParam(3, 220) + "]");
    SimCall("set_noise", "\"sd\": 0");
  }
  void TearDown() override {
    app.reset();
    AppSimFixture::TearDown();
  }
  // Immediate capture, no series, every difference form, results published.
  static void Configure() {
    EditItem(61111, [](uint8_t* b) {
      PutAt(b, 112, uint32_t{1});
      b[143] = 0;
      b[152] = 0;
      b[153] = 0x1e;
      PutAt(b, 156, uint32_t{2});
      PutAt(b, 160, uint32_t{0});
    });
    EditItem(60240, [](uint8_t* b) {
      b[0] = 1;
      b[2] = 1;
    });
  }
  void ActivateBackWeighing() {
    ASSERT_TRUE(Activate(APP_TYPE_BACK_WEIGHING));
    app = std::dynamic_pointer_cast<APP_BackWeighingAppl_C>(Current());
    ASSERT_NE(app, nullptr);
  }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  bool WaitState(APP_BackWeighingState_E state) {
    return BusinessTest::Eventually([&] { return app->GetState() == state; });
  }
  // The module's tare as its weights carry it.
  bool WaitTare(uint32_t mode, double grams) {
    return BusinessTest::Eventually([&] {
      const auto w = SYS_WeightMngr_C::Instance()->GetLastWeight();
      return w.tareMode == mode && std::fabs(w.tareWeight - grams) < 0.02;
    });
  }

  std::shared_ptr<APP_BackWeighingAppl_C> app;
};

struct Printer : SYS_DevicePort_I {
  bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
  bool findServiceSetting(uint32_t) override { return false; }
};

TEST_F(BackWeighingSim, TheDifferenceOfAContainerSampleAcrossAPause) {
  Printer printer;
  SYS_BusinessPorts::SetDevice(&printer);
  Configure();
  ActivateBackWeighing();
  Load(20);
  Event(23);  // the container tared
  ASSERT_TRUE(WaitTare(1, 20)) << "the module never tared";
  ASSERT_TRUE(BusinessTest::Eventually([&] {
    const auto data = app->GetStateData();
    return data.state == APP_BACKWEIGHING_IDLE && data.tared == 1;
  })) << "state "
      << app->GetState();
  Event(13);
  ASSERT_TRUE(WaitState(APP_BACKWEIGHING_PLACE_SAMPLE)) << "state " << app->GetState();
  Load(30);
  ASSERT_TRUE(WaitState(APP_BACKWEIGHING_SAMPLE_ON)) << "state " << app->GetState();
  Event(14);
  ASSERT_EQ(app->GetState(), APP_BACKWEIGHING_INITIAL_TAKEN);
  EXPECT_STREQ(app->GetStateData().initialStr, "10.000");
  // Paused, the tare taken off the module meanwhile, the application created anew.
  Event(35);
  ASSERT_EQ(app->GetState(), APP_BACKWEIGHING_PAUSED);
  PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy().ClearTare();
  ASSERT_TRUE(WaitTare(0, 0));
  APP_ApplicationManager_C::Instance()->Reset();
  app.reset();
  ActivateBackWeighing();
  ASSERT_EQ(app->GetState(), APP_BACKWEIGHING_PAUSED);
  Event(36);
  EXPECT_TRUE(WaitTare(1, 20)) << "continue sets the tare on the module again";
  EXPECT_NE(app->GetState(), APP_BACKWEIGHING_PAUSED);
  EXPECT_EQ(app->GetCurrentResult().initialWeight.done, 1);
  Load(29.5);
  ASSERT_TRUE(WaitState(APP_BACKWEIGHING_TREATED_ON)) << "state " << app->GetState();
  taken.clear();
  Event(14);
  ASSERT_EQ(app->GetState(), APP_BACKWEIGHING_BOTH_TAKEN);
  Event(14);
  ASSERT_TRUE(WaitPublished(PUB_TYPE_BACK_WEIGHING_SAMPLE, 1)) << "state " << app->GetState();
  const auto results = Of(PUB_TYPE_BACK_WEIGHING_SAMPLE);
  ASSERT_EQ(results.size(), 1U);
  const auto& r = results[0].record->backWeighingResult;
  EXPECT_EQ(r.intermediate, 0);
  EXPECT_EQ(r.differencePresent, 1);
  EXPECT_STREQ(r.difference, "-0.500 g");
  EXPECT_STREQ(r.differencePercent, "-5.00 %");
  EXPECT_STREQ(r.absolutePercent, "95.00 %");
  EXPECT_STREQ(r.atroAM, "5.26 %");
  EXPECT_STREQ(r.atroAD, "105.26 %");
  EXPECT_EQ(r.stepFlag, 1) << "the tare travels with the sample";
  EXPECT_NEAR(r.block.tareWeight, 20, 0.02);
  Event(7);
  SYS_BusinessPorts::SetDevice(nullptr);
}

}  // namespace
}  // namespace BackWeighingTest
