// Check weighing against the weighing-module simulator: a series of three samples
// against the target with the module's weights and their tolerance states, its result,
// and a single capture.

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
#include "balance/applications/checkweighing/APP_CheckWeighingAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"
#include "utilities/PLX_Process_C.h"

namespace CheckWeighingTest {
namespace {
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;
using namespace std::chrono_literals;
using namespace BalanceBusiness;
using seriallink_test::SimProcess;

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
    return m_cond.wait_for(lock, 60s, [&] { return m_started; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

class CheckWeighingSim : public testing::Test {
 protected:
  void SetUp() override {
    SimCall("set_noise", "\"sd\": 0");  // the simulator's 0.01 g x 220 g without noise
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
    APP_ApplicationProvider_C::ResetFactories();     // type 11 is check weighing
    EditItem(60027, [](uint8_t* b) { b[12] = 1; });  // communication on
    capture = std::make_shared<AppTest::PublishCapture>();
    PUB_PublishManage_C::SetProxyFactory(
        [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER) return capture;
          return nullptr;
        });
    PUB_PublishManage_C::Instance()->Init();
  }
  void TearDown() override {
    app.reset();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    PUB_PublishManage_C::Instance()->Release();
    PUB_PublishManage_C::SetProxyFactory({});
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
  void SimCall(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    ASSERT_TRUE(SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
  // Immediate capture, the series on or off, target 100 g with 1 % either side.
  static void Configure(bool series) {
    EditItem(61100, [&](uint8_t* b) {
      PutAt(b, 96, uint32_t{0});
      PutAt(b, 112, uint32_t{1});
      b[140] = 0;
      b[143] = series ? 1 : 0;
      b[144] = series ? 1 : 0;
      b[148] = 0;
      b[224] = 0;
      APP_TargetTolerancesData_ST tt{};
      tt.targetWeightOn = true;
      tt.targetWeight = 100;
      tt.toleranceSymmetric = true;
      tt.tolerance = 1;
      tt.toleranceInPercent = true;
      std::memcpy(b + 152, &tt, sizeof tt);
    });
  }
  void Activate() {
    notices.Clear();
    ASSERT_TRUE(
        SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_CHECK_WEIGHING << 16) | APP_START_NORMAL));
    ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 11"));
    app =
        std::dynamic_pointer_cast<APP_CheckWeighingAppl_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
    ASSERT_NE(app, nullptr);
  }
  // The load, and the application's last weight following it.
  void Load(double grams) {
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    ASSERT_TRUE(BusinessTest::Eventually([&] {
      const auto w = SYS_WeightMngr_C::Instance()->GetLastStableWeight();
      return std::fabs(w.netWeight - grams) < 0.005 && w.stable != 0;
    })) << "the load never arrived";
  }
  // Waits for count publications of the type; false when they do not come.
  bool WaitPublished(PUB_PublishType_E type, size_t count) {
    return BusinessTest::Eventually([&] {
      for (auto& r : capture->Take()) taken.push_back(r);
      size_t n = 0;
      for (const auto& r : taken) n += r.type == type ? 1 : 0;
      return n >= count;
    });
  }
  std::vector<AppTest::PublishRequest> Of(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    for (const auto& r : taken)
      if (r.type == type) found.push_back(r);
    return found;
  }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }

  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  AppTest::NoticeLog notices;
  std::shared_ptr<AppTest::PublishCapture> capture;
  std::vector<AppTest::PublishRequest> taken;
  std::shared_ptr<APP_CheckWeighingAppl_C> app;
};

TEST_F(CheckWeighingSim, ASeriesAgainstTheTargetAndItsResult) {
  Configure(true);
  EditItem(60240, [](uint8_t* b) {
    b[0] = 1;  // printer
    b[2] = 1;  // publish the series result
  });
  Activate();
  Event(13);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  taken.clear();
  for (const double grams : {99.50, 100.00, 100.80}) {
    Load(grams);
    Event(32);
  }
  ASSERT_TRUE(WaitPublished(PUB_TYPE_TRANSFER_SAMPLE, 3)) << "state " << app->GetState();
  const auto samples = Of(PUB_TYPE_TRANSFER_SAMPLE);
  ASSERT_EQ(samples.size(), 3U);
  const double loads[] = {99.50, 100.00, 100.80};
  const uint32_t states[] = {APP_TOLERANCE_WITHIN, APP_TOLERANCE_AT_TARGET, APP_TOLERANCE_WITHIN};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(samples[i].record->singleSample.weight.netWeight, loads[i], 0.005) << i;
    EXPECT_EQ(samples[i].record->singleSample.toleranceState, states[i]) << i;
  }
  struct Printer : SYS_DevicePort_I {
    bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
    bool findServiceSetting(uint32_t) override { return false; }
  } printer;
  SYS_BusinessPorts::SetDevice(&printer);
  Event(33);
  ASSERT_TRUE(WaitPublished(PUB_TYPE_CHECK_RESULT, 1));
  SYS_BusinessPorts::SetDevice(nullptr);
  const auto results = Of(PUB_TYPE_CHECK_RESULT);
  ASSERT_EQ(results.size(), 1U);
  EXPECT_EQ(results[0].record->applicationResult.resultNumber, 3);
  Event(34);
}

TEST_F(CheckWeighingSim, ASingleCapturePublishesOneSample) {
  Configure(false);
  Activate();
  Load(100.00);
  taken.clear();
  Event(41);
  ASSERT_TRUE(WaitPublished(PUB_TYPE_CHECK_SAMPLE, 1)) << "state " << app->GetState();
  const auto samples = Of(PUB_TYPE_CHECK_SAMPLE);
  ASSERT_EQ(samples.size(), 1U);
  EXPECT_NEAR(samples[0].record->singleSample.weight.netWeight, 100.0, 0.005);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SinglePublishing);
  app->PublishFinish();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
}

}  // namespace
}  // namespace CheckWeighingTest
