// Back weighing against the weighing-module simulator: a tared container, the sample
// before and after, the published difference, and the tare set on the module again
// when a paused measurement is continued by a re-created application.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "AppBench.h"
#include "BasicWeighBench.h"
#include "BusinessFixture.h"
#include "DbusTestBus.h"
#include "PublishCapture.h"
#include "RecordingSystemServices.h"
#include "SimHarness.h"
#include "balance/applications/backweighing/APP_BackWeighingAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "utilities/PLX_Process_C.h"

namespace BackWeighingTest {
namespace {
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;
using namespace std::chrono_literals;
using namespace BalanceBusiness;
using seriallink_test::SimProcess;

// Handed to the process at Init, which reports back through these callbacks; the command manager
// is set up and released inside them, so it follows the life of the business layer.
class Startup final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override { SYS_KVELCommandMngr_C::Instance()->Init(); }
  void On_BusinessLayer_Startup() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Set under the mutex and tested as the predicate of the wait, so a start-up that comes before
    // WaitStarted is called is not lost.
    m_started = true;
    m_cond.notify_all();
  }
  void On_BusinessLayer_Uninit() override { SYS_KVELCommandMngr_C::Instance()->Release(); }
  bool WaitStarted() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Answers false when the flag is still unset after 60 seconds, so a start-up that hangs fails
    // the test instead of blocking it.
    return m_cond.wait_for(lock, 60s, [&] { return m_started; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

// Runs the real managers against the simulated module. SetUp brings them up around the process,
// and TearDown must undo each global registration, because the singletons outlive the fixture.
class BackWeighingSim : public testing::Test {
 protected:
  void SetUp() override {
    // 0.001 g x 220 g, noise off: what the module reports at start-up.
    SimCall("set_params", "\"values\": [" + seriallink_test::DefinitionParam(3, 220) + "]");
    SimCall("set_noise", "\"sd\": 0");
    auto* process = PlatformCore::PLX_Process_C::Instance();
    // Comes after the simulator calls, since the module reports its definition at start-up.
    ASSERT_TRUE(process->Init(&startup));
    ASSERT_TRUE(startup.WaitStarted()) << "the business start-up never came";
    SecurityCore::CMD_EnableAccessRight(0xFFFF);
    // Activate waits on this log, so it has to be registered before the first application switch.
    SYS_CallRecorder::Set(&notices);
    SYS_BusinessPorts::SetApplication(&APP_ApplicationManager_C::Port());
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();     // type 26 is back weighing
    EditItem(60027, [](uint8_t* b) { b[12] = 1; });  // communication on
    capture = std::make_shared<AppTest::PublishCapture>();
    // Only the printer gets a proxy, the shared capture, so what the tests collect is what was
    // sent to the printer. The lambda keeps a pointer to the fixture.
    PUB_PublishManage_C::SetProxyFactory(
        [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER) return capture;
          return nullptr;
        });
    PUB_PublishManage_C::Instance()->Init();
  }
  void TearDown() override {
    // The test's own reference goes first, so that it does not keep the application alive beyond
    // the manager's reset.
    app.reset();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    PUB_PublishManage_C::Instance()->Release();
    // Replaces the lambda that points to this fixture, which would otherwise be left dangling for
    // the next test.
    PUB_PublishManage_C::SetProxyFactory({});
    // A failed ASSERT leaves the test before its own last line, so the pointer to its local
    // printer is taken back here as well.
    SYS_BusinessPorts::SetDevice(nullptr);
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
    SYS_BalanceExecute_C::Instance()->Uninit();
    SYS_BusinessPorts::SetApplication(nullptr);
    // The log is a member of the fixture, so the recorder must let go of it before the fixture is
    // destroyed.
    SYS_CallRecorder::Set(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
  }
  void SimCall(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    // A failure returns from this helper only; when it happens during SetUp, the test body is not
    // run.
    ASSERT_TRUE(SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
  // Immediate capture, no series, every difference form, results published.
  static void Configure() {
    // Edits single bytes of the stored item. The test does this before Activate, so the settings
    // are in place when the application is created.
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
  void Activate() {
    // Cleared first, because a test may activate twice and the notice of the earlier switch would
    // satisfy the wait at once.
    notices.Clear();
    // The message carries the type in its high half and the start mode in its low half; type 26
    // gives 0x1A0000 before the mode is added.
    ASSERT_TRUE(
        SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_BACK_WEIGHING << 16) | APP_START_NORMAL));
    ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 26"));
    // Fetched again on each activation, since the manager may hold a new object; the cast yields
    // null if another type is running.
    app = std::dynamic_pointer_cast<APP_BackWeighingAppl_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
    ASSERT_NE(app, nullptr);
  }
  // The load (gross), and the last stable weight following it.
  void Load(double grams) {
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    ASSERT_TRUE(BusinessTest::Eventually([&] {
      // Compares the gross weight, so the wait works with or without a tare: after 20 g are tared,
      // Load(30) waits for 30 and not for the net 10.
      const auto w = SYS_WeightMngr_C::Instance()->GetLastStableWeight();
      return std::fabs(w.grossWeight - grams) < 0.02;
    })) << "the load never arrived";
  }
  // Waits for count publications of the type; false when they do not come.
  bool WaitPublished(PUB_PublishType_E type, size_t count) {
    return BusinessTest::Eventually([&] {
      // Requests are added to a list that lasts between calls, so those of other types met while
      // waiting stay available to Of.
      for (auto& r : capture->Take()) taken.push_back(r);
      size_t n = 0;
      for (const auto& r : taken) n += r.type == type ? 1 : 0;
      return n >= count;
    });
  }
  // Looks only at what WaitPublished has gathered so far, so call that first.
  std::vector<AppTest::PublishRequest> Of(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    for (const auto& r : taken)
      if (r.type == type) found.push_back(r);
    return found;
  }
  // Calls the application directly on the test thread and not through the message queue, so the
  // tests can check the state on the next line. States that depend on a new weight need WaitState.
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  bool WaitState(APP_BackWeighingState_E state) {
    return BusinessTest::Eventually([&] { return app->GetState() == state; });
  }
  // The module's tare as its weights carry it.
  bool WaitTare(uint32_t mode, double grams) {
    return BusinessTest::Eventually([&] {
      const auto w = SYS_WeightMngr_C::Instance()->GetLastWeight();
      // Mode and weight are taken from one weight record, so a new mode beside an old tare value
      // does not pass.
      return w.tareMode == mode && std::fabs(w.tareWeight - grams) < 0.02;
    });
  }

  // Members are built in this order and destroyed in reverse: the service needs the bus, and the
  // application pointer, declared last, goes first.
  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  AppTest::NoticeLog notices;
  std::shared_ptr<AppTest::PublishCapture> capture;
  std::vector<AppTest::PublishRequest> taken;
  std::shared_ptr<APP_BackWeighingAppl_C> app;
};

// Reports a device of kind 1 and no other, and no service setting.
struct Printer : SYS_DevicePort_I {
  bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
  bool findServiceSetting(uint32_t) override { return false; }
};

TEST_F(BackWeighingSim, TheDifferenceOfAContainerSampleAcrossAPause) {
  Printer printer;
  SYS_BusinessPorts::SetDevice(&printer);
  Configure();
  Activate();
  Load(20);
  Event(23);  // the container tared
  ASSERT_TRUE(WaitTare(1, 20)) << "the module never tared";
  // A tare reported by the module is not enough: the application must itself be idle again with
  // the tare noted before the measurement begins.
  ASSERT_TRUE(BusinessTest::Eventually([&] {
    const auto data = app->GetStateData();
    return data.state == APP_BACKWEIGHING_IDLE && data.tared == 1;
  })) << "state "
      << app->GetState();
  Event(13);
  ASSERT_TRUE(WaitState(APP_BACKWEIGHING_PLACE_SAMPLE)) << "state " << app->GetState();
  // 30 gross less the tare of 20 is the net 10.000 expected as the initial weight below.
  Load(30);
  ASSERT_TRUE(WaitState(APP_BACKWEIGHING_SAMPLE_ON)) << "state " << app->GetState();
  Event(14);
  ASSERT_EQ(app->GetState(), APP_BACKWEIGHING_INITIAL_TAKEN);
  EXPECT_STREQ(app->GetStateData().initialStr, "10.000");
  // Paused, the tare taken off the module meanwhile, the application created anew.
  Event(35);
  ASSERT_EQ(app->GetState(), APP_BACKWEIGHING_PAUSED);
  // With the tare gone from the module, the later wait for 20 can only be met if continuing sets
  // it again.
  PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy().ClearTare();
  ASSERT_TRUE(WaitTare(0, 0));
  // Both the manager's and the test's reference are dropped, so the next activation does not
  // continue with the old object.
  APP_ApplicationManager_C::Instance()->Reset();
  app.reset();
  Activate();
  // The new object comes up paused although it was started normally, so the paused measurement
  // outlives the application that held it.
  ASSERT_EQ(app->GetState(), APP_BACKWEIGHING_PAUSED);
  Event(36);
  EXPECT_TRUE(WaitTare(1, 20)) << "continue sets the tare on the module again";
  EXPECT_NE(app->GetState(), APP_BACKWEIGHING_PAUSED);
  EXPECT_EQ(app->GetCurrentResult().initialWeight.done, 1);
  // 29.5 gross less 20 is 9.5 net against 10 before, hence -0.5 g and -5 % in the published
  // record.
  Load(29.5);
  ASSERT_TRUE(WaitState(APP_BACKWEIGHING_TREATED_ON)) << "state " << app->GetState();
  taken.clear();
  // The first of these two events takes the final weight, and the sample is awaited in print only
  // after the second.
  Event(14);
  ASSERT_EQ(app->GetState(), APP_BACKWEIGHING_BOTH_TAKEN);
  Event(14);
  ASSERT_TRUE(WaitPublished(PUB_TYPE_BACK_WEIGHING_SAMPLE, 1)) << "state " << app->GetState();
  const auto results = Of(PUB_TYPE_BACK_WEIGHING_SAMPLE);
  // WaitPublished is satisfied by one or more, so the exact count is checked separately.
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
