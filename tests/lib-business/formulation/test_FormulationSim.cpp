// Formulation against the weighing-module simulator: the walk-through with the
// module's own tare procedures publishes its components and the result.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "AppBench.h"
#include "BasicWeighBench.h"
#include "BusinessFixture.h"
#include "DbusTestBus.h"
#include "PublishCapture.h"
#include "RecordingSystemServices.h"
#include "SimHarness.h"
#include "balance/applications/formulation/APP_FormulationAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"
#include "utilities/PLX_Process_C.h"

namespace FormulationTest {
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;
namespace {
using namespace std::chrono_literals;
using namespace BalanceBusiness;
using seriallink_test::SimProcess;

// Start-up listener handed to the platform process. The startup callback raises a flag under the
// mutex, so that a wait on another thread sees it; the init and uninit callbacks bracket the life
// of the command manager.
class Startup final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override { SYS_KVELCommandMngr_C::Instance()->Init(); }
  void On_BusinessLayer_Startup() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_started = true;
    m_cond.notify_all();
  }
  void On_BusinessLayer_Uninit() override { SYS_KVELCommandMngr_C::Instance()->Release(); }
  // The predicate is tested before sleeping, so a start-up that came before this call is not
  // missed and a spurious wake-up does not end the wait. After 60 s without the flag the result is
  // false.
  bool WaitStarted() {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, 60s, [&] { return m_started; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

// Fixture that drives the application against a simulator process. A test calls Activate() first,
// then works with Load(), Tare() and Event() and checks the state, the sums and the published
// requests.
class FormulationSim : public testing::Test {
 protected:
  void SetUp() override {
    SimCall("set_noise", "\"sd\": 0");  // the simulator's 0.01 g x 220 g without noise
    auto* process = PlatformCore::PLX_Process_C::Instance();
    ASSERT_TRUE(process->Init(&startup));
    ASSERT_TRUE(startup.WaitStarted()) << "the business start-up never came";
    SecurityCore::CMD_EnableAccessRight(0xFFFF);
    // The recorder is given a pointer to this member, so TearDown() takes it out again before the
    // fixture goes. Activate() and Tare() wait on its entries.
    SYS_CallRecorder::Set(&notices);
    SYS_BusinessPorts::SetApplication(&APP_ApplicationManager_C::Port());
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    APP_ApplicationManager_C::Instance()->Reset();
    EditItem(60027, [](uint8_t* b) { b[12] = 1; });  // communication on
    capture = std::make_shared<AppTest::PublishCapture>();
    // Set before the publish manager's Init() below. The factory returns the capture for the
    // logical printer and null for other device types; as it holds this, TearDown() clears it.
    PUB_PublishManage_C::SetProxyFactory(
        [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER) return capture;
          return nullptr;
        });
    PUB_PublishManage_C::Instance()->Init();
  }
  void TearDown() override {
    // The fixture's own reference goes first, so that it does not keep the application alive
    // through the manager's reset.
    app.reset();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    PUB_PublishManage_C::Instance()->Release();
    PUB_PublishManage_C::SetProxyFactory({});
    // A test may have set a port that lives in its own body; that object is gone by now, so the
    // pointer is dropped.
    SYS_BusinessPorts::SetDevice(nullptr);
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
    SYS_BalanceExecute_C::Instance()->Uninit();
    SYS_BusinessPorts::SetApplication(nullptr);
    SYS_CallRecorder::Set(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
  }
  // args holds key and value pairs without enclosing braces. A failed ASSERT leaves only this
  // function and marks the test as failed; the caller runs on.
  void SimCall(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    ASSERT_TRUE(SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
  void Activate() {
    EditItem(61108, [](uint8_t* b) { PutAt(b, 112, uint32_t{1}); });  // immediate capture
    // Old entries are dropped first, otherwise the wait below could be satisfied by an earlier
    // switch.
    notices.Clear();
    // The parameter packs two values: the application type in the upper 16 bits and the start mode
    // in the lower ones.
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_FORMULATION << 16) | APP_START_NORMAL));
    ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 3"));
    // The cast gives null when another kind of application is current, which the next line turns
    // into a failure. Event() and Tare() need app to be set.
    app = std::dynamic_pointer_cast<APP_FormulationAppl_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
    ASSERT_NE(app, nullptr);
  }
  // The load on the pan, and the application's last stable gross following it.
  void Load(double grams) {
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    ASSERT_TRUE(BusinessTest::Eventually([&] {
      const auto w = SYS_WeightMngr_C::Instance()->GetLastStableWeight();
      // The tolerance is half of the 0.01 g step. The gross is compared, so Load() takes the total
      // on the pan and not the amount added.
      return std::fabs(w.grossWeight - grams) < 0.005;
    })) << "the load never arrived";
  }
  // The module's tare, through the application, until the application is back.
  void Tare() {
    notices.Clear();
    Event(23);
    // State 8 has to be seen first: the application can still be Ready from before the event, and
    // waiting for Ready alone could then end before the tare began.
    ASSERT_TRUE(notices.WaitFor("On_FormulationStateChanged 8")) << "no tare started";
    ASSERT_TRUE(BusinessTest::Eventually([&] { return app->GetState() == APP_FormulationState_E_Ready; }))
        << "the tare never ended";
    // The next weights carry the tare.
    ASSERT_TRUE(BusinessTest::Eventually([&] {
      const auto w = SYS_WeightMngr_C::Instance()->GetLastStableWeight();
      return std::fabs(w.netWeight) < 0.005;
    }));
  }
  bool WaitPublished(PUB_PublishType_E type, size_t count) {
    return BusinessTest::Eventually([&] {
      // Each poll appends what the capture hands over, whatever its type, so a request of another
      // type met here stays available to Of(). The count therefore covers the whole test and not
      // just the time since this call.
      for (auto& r : capture->Take()) taken.push_back(r);
      size_t n = 0;
      for (const auto& r : taken) n += r.type == type ? 1 : 0;
      return n >= count;
    });
  }
  // Searches only what WaitPublished() has already collected, so that call has to come first.
  std::vector<AppTest::PublishRequest> Of(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    for (const auto& r : taken)
      if (r.type == type) found.push_back(r);
    return found;
  }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }

  // Declared before service, which is built on it and is therefore destroyed first.
  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  AppTest::NoticeLog notices;
  std::shared_ptr<AppTest::PublishCapture> capture;
  std::vector<AppTest::PublishRequest> taken;
  std::shared_ptr<APP_FormulationAppl_C> app;
};

TEST_F(FormulationSim, TheWalkThroughWithTheModulesTares) {
  Activate();
  Load(0);
  Event(13);
  ASSERT_EQ(app->GetState(), APP_FormulationState_E_Ready);
  Load(50);
  Tare();
  Load(60);
  Event(32);
  // The gross stays at 60 g and the net returns to 0. This tare does not count: the sums checked
  // below hold two tares, not three.
  Tare();  // nothing added
  Load(80);
  // 80 - 60 = 20 g came on since the last tare; with the first 50 g the tare total becomes 70 g.
  Tare();
  Load(85);
  Event(32);
  ASSERT_TRUE(WaitPublished(PUB_TYPE_FORMULATION_COMPONENT, 2));
  const auto components = Of(PUB_TYPE_FORMULATION_COMPONENT);
  ASSERT_EQ(components.size(), 2U);
  // The nets are the gains since the tare before: 60 - 50 = 10 g and 85 - 80 = 5 g.
  EXPECT_NEAR(components[0].record->singleSample.weight.netWeight, 10, 0.005);
  EXPECT_NEAR(components[1].record->singleSample.weight.netWeight, 5, 0.005);
  const auto sums = app->GetSums();
  EXPECT_EQ(sums.tares, 2);
  EXPECT_NEAR(sums.tareTotal, 70, 0.005);
  // A device port that reports a device of kind 1 and no service setting. It is declared in the
  // test body because it has to live as long as the events below may ask it.
  struct Printer : SYS_DevicePort_I {
    bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
    bool findServiceSetting(uint32_t) override { return false; }
  } printer;
  SYS_BusinessPorts::SetDevice(&printer);
  EditItem(60240, [](uint8_t* b) {
    b[0] = 1;  // printer
    b[2] = 1;
  });
  Event(33);
  ASSERT_TRUE(WaitPublished(PUB_TYPE_FORMULATION_RESULT, 1));
  const auto results = Of(PUB_TYPE_FORMULATION_RESULT);
  ASSERT_EQ(results.size(), 1U);
  const auto& r = results[0].record->formulationResult;
  // Net is 10 + 5, tare 50 + 20, and gross their sum, which equals the last load of 85 g. Texts
  // are compared, so decimals and unit count too.
  EXPECT_STREQ(r.netTotal, "15.00 g");
  EXPECT_STREQ(r.tareTotal, "70.00 g");
  EXPECT_STREQ(r.grossTotal, "85.00 g");
}

}  // namespace
}  // namespace FormulationTest
