// Density against the weighing-module simulator: the preparation tare reaches the
// module, and one determination with the module's weights is published.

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
#include "balance/applications/density/APP_DensityAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"
#include "utilities/PLX_Process_C.h"

namespace DensityTest {
namespace {
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;
using namespace std::chrono_literals;
using namespace BalanceBusiness;
using seriallink_test::SimProcess;

// Carries the business layer's start-up from the thread that reports it to the test waiting in
// SetUp. The flag is kept under the mutex, so a start-up that comes before WaitStarted is called
// is still seen.
class Startup final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override { SYS_KVELCommandMngr_C::Instance()->Init(); }
  void On_BusinessLayer_Startup() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_started = true;
    m_cond.notify_all();
  }
  void On_BusinessLayer_Uninit() override { SYS_KVELCommandMngr_C::Instance()->Release(); }
  bool WaitStarted() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate also absorbs spurious wake-ups. When the 60 s run out the result is the flag's
    // value, so false means no start-up was reported.
    return m_cond.wait_for(lock, 60s, [&] { return m_started; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

class DensitySim : public testing::Test {
 protected:
  // The simulator gets its range and noise before the process starts, because the module is read
  // at start-up. The managers follow only after WaitStarted. googletest runs TearDown even when an
  // assertion ends this method early.
  void SetUp() override {
    // 0.0001 g x 220 g, noise off: what the module reports at start-up.
    SimCall("set_params", "\"values\": [" + seriallink_test::DefinitionParam(4, 220) + "]");
    SimCall("set_noise", "\"sd\": 0");
    auto* process = PlatformCore::PLX_Process_C::Instance();
    ASSERT_TRUE(process->Init(&startup));
    ASSERT_TRUE(startup.WaitStarted()) << "the business start-up never came";
    SecurityCore::CMD_EnableAccessRight(0xFFFF);
    SYS_CallRecorder::Set(&notices);
    SYS_BusinessPorts::SetApplication(&APP_ApplicationManager_C::Port());
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();     // type 7 is density
    EditItem(60027, [](uint8_t* b) { b[12] = 1; });  // communication on
    capture = std::make_shared<AppTest::PublishCapture>();
    // The lambda captures this, so it must be taken out again before the fixture is destroyed.
    // Logical types other than the printer get a null proxy, and only printer output lands in
    // capture.
    PUB_PublishManage_C::SetProxyFactory(
        [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER) return capture;
          return nullptr;
        });
    PUB_PublishManage_C::Instance()->Init();
  }
  void TearDown() override {
    // The fixture's own reference goes first; otherwise it would keep the application alive while
    // the managers it works with are released.
    app.reset();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    PUB_PublishManage_C::Instance()->Release();
    PUB_PublishManage_C::SetProxyFactory({});
    // Covers a test that stopped at an assertion before clearing the port itself: the port points
    // at an object local to the test body.
    SYS_BusinessPorts::SetDevice(nullptr);
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
    SYS_BalanceExecute_C::Instance()->Uninit();
    SYS_BusinessPorts::SetApplication(nullptr);
    // notices is a member of this fixture, so the recorder must let go of it before the fixture is
    // destroyed.
    SYS_CallRecorder::Set(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
  }
  // ASSERT_TRUE returns from this helper only: after a refused simulator call the test is marked
  // failed, but the caller carries on with its next line.
  void SimCall(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    ASSERT_TRUE(SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
  // Immediate capture, distilled water at 20.0 degrees, single determinations.
  static void Configure() {
    EditItem(61109, [&](uint8_t* b) {
      PutAt(b, 96, uint32_t{0});
      PutAt(b, 112, uint32_t{1});
      b[143] = 0;
      PutAt(b, 156, int32_t{4});
      PutAt(b, 160, uint32_t{1});
      PutAt(b, 256, 20.0);
    });
  }
  // The message carries the application type in the upper 16 bits and the start mode in the lower
  // ones; type 7 gives 0x70000 plus the mode. The notices are cleared first so that an earlier
  // switch cannot satisfy the wait.
  void Activate() {
    notices.Clear();
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_DENSITY << 16) | APP_START_NORMAL));
    ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 7"));
    app = std::dynamic_pointer_cast<APP_DensityAppl_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
    ASSERT_NE(app, nullptr);
  }
  // For transitions that follow a weight or the module's answer and so come some time after the
  // call. States that Event sets before it returns are asserted directly instead.
  bool Reaches(APP_DensityState_E state) {
    return BusinessTest::Eventually([&] { return app->GetState() == state; });
  }
  // The load, and the application's last weight following it.
  void Load(double grams) {
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    ASSERT_TRUE(BusinessTest::Eventually([&] {
      const auto w = SYS_WeightMngr_C::Instance()->GetLastStableWeight();
      // The gross weight is compared because taring leaves it alone: after the 2 g tare a 12 g
      // load is still 12 g gross, but 10 g net. The tolerance is half of the 0.0001 g step.
      return std::fabs(w.grossWeight - grams) < 0.00005 && w.stable != 0;
    })) << "the load never arrived";
  }
  // Waits for count publications of the type; false when they do not come.
  bool WaitPublished(PUB_PublishType_E type, size_t count) {
    // Requests gathered by each poll are added to taken, so the count grows across polls. This
    // relies on Take handing over each request once.
    return BusinessTest::Eventually([&] {
      for (auto& r : capture->Take()) taken.push_back(r);
      size_t n = 0;
      for (const auto& r : taken) n += r.type == type ? 1 : 0;
      return n >= count;
    });
  }
  // Looks only at what WaitPublished has already collected, so call that first.
  std::vector<AppTest::PublishRequest> Of(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    for (const auto& r : taken)
      if (r.type == type) found.push_back(r);
    return found;
  }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }

  // Members are destroyed in reverse order, so the simulator ends before the service and the bus.
  // The service is built on the bus and must stay declared after it.
  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  AppTest::NoticeLog notices;
  std::shared_ptr<AppTest::PublishCapture> capture;
  std::vector<AppTest::PublishRequest> taken;
  std::shared_ptr<APP_DensityAppl_C> app;
};

// Three loads drive the run: 2.0 g is tared as the empty kit, 12.0 g gives 10.0 g net in air, and
// 10.75 g gives 8.75 g net in liquid.
TEST_F(DensitySim, OneDeterminationWithTheModulesWeights) {
  Configure();
  EditItem(60240, [](uint8_t* b) {
    b[0] = 1;  // printer
    b[2] = 1;  // each result automatically
  });
  struct Printer : SYS_DevicePort_I {
    bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
    bool findServiceSetting(uint32_t) override { return false; }
  } printer;
  // Registered by address, so printer must outlive its use; the port is cleared below before the
  // test body ends.
  SYS_BusinessPorts::SetDevice(&printer);
  Activate();
  Load(2.0);  // the empty density kit
  Event(13);
  // Asserted without polling: event 13 must have changed the state by the time Event returns.
  // Event 14 below starts a tare in the module, and its end is polled for.
  ASSERT_EQ(app->GetState(), APP_DensityState_E_Preparation);
  Event(14);
  ASSERT_TRUE(Reaches(APP_DensityState_E_WaitForSampleInAir)) << "state " << app->GetState();
  // Asks the simulator itself, which shows that the tare was made in the module and not just
  // subtracted by the application.
  const std::string state = sim.Call("state");
  EXPECT_NE(state.find("\"tare_mode\": 1"), std::string::npos) << state;
  Load(12.0);
  ASSERT_TRUE(Reaches(APP_DensityState_E_WaitForConfirmInAir)) << "state " << app->GetState();
  Event(14);
  ASSERT_EQ(app->GetState(), APP_DensityState_E_WaitForSampleInLiquid);
  Load(10.75);
  ASSERT_TRUE(Reaches(APP_DensityState_E_WaitForConfirmInLiquid)) << "state " << app->GetState();
  taken.clear();
  Event(14);
  ASSERT_TRUE(WaitPublished(PUB_TYPE_DENSITY_SAMPLE, 1)) << "state " << app->GetState();
  SYS_BusinessPorts::SetDevice(nullptr);
  const auto published = Of(PUB_TYPE_DENSITY_SAMPLE);
  ASSERT_EQ(published.size(), 1U);
  const auto& d = published[0].record->densityResult;
  // The buoyancy is 10.0 - 8.75 = 1.25 g, a ratio of 8. With water at 0.9982 and air at 0.0012
  // g/cm3, 8 x 0.9970 + 0.0012 = 7.9772. The volume agrees: 10.0 / 7.9772 = 1.25357.
  EXPECT_STREQ(d.density, "7.9772 g/cm3");
  EXPECT_STREQ(d.volume, "1.25357 cm3");
  EXPECT_NEAR(PUB_RecordPart<ADP_DensityStep_ST>(d.inAir).weight.netWeight, 10.0, 0.00005);
  EXPECT_NEAR(PUB_RecordPart<ADP_DensityStep_ST>(d.inLiquid).weight.netWeight, 8.75, 0.00005);
  EXPECT_STREQ(PUB_RecordPart<ADP_DensityStep_ST>(d.inAir).text, "10.0000 g") << "four decimals";
  EXPECT_EQ(app->GetState(), APP_DensityState_E_Result);
}

}  // namespace
}  // namespace DensityTest
