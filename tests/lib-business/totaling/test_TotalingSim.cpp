// Totaling against the weighing-module simulator: a run of three samples carries the
// module's loads, and finishing it clears the module's tare, without waiting when the
// module does not answer.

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
#include "balance/applications/totaling/APP_TotalingAppl.h"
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

namespace TotalingTest {
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;
using BasicWeighTest::SetEntry;
using BasicWeighTest::StoreIdentifications;
namespace {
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

class TotalingSim : public testing::Test {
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
    EditItem(60027, [](uint8_t* b) { b[12] = 1; });  // communication on
    capture = std::make_shared<AppTest::PublishCapture>();
    PUB_PublishManage_C::SetProxyFactory(
        [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER) return capture;
          return nullptr;
        });
    PUB_PublishManage_C::Instance()->Init();
    APP_AppIdentificationsData_ST ids{};
    SetEntry(ids, 3, "Sample ID", "S", true, true, false, 0);
    StoreIdentifications(ids, 61307);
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
  static void Configure(uint32_t mode) {
    EditItem(61103, [&](uint8_t* b) {
      PutAt(b, 112, mode);
      b[140] = 0;
    });
  }
  void Activate() {
    notices.Clear();
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_TOTALING << 16) | APP_START_NORMAL));
    ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 19"));
    app = std::dynamic_pointer_cast<APP_TotalingAppl_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
    ASSERT_NE(app, nullptr);
  }
  // The load, and the application's last weight following it.
  void Load(double grams) {
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    ASSERT_TRUE(BusinessTest::Eventually([&] {
      const auto w = SYS_WeightMngr_C::Instance()->GetLastStableWeight();
      return std::fabs(w.netWeight - grams) < 0.02;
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
  long Mark() {
    const std::string reply = sim.Call("mark");
    const size_t at = reply.find("\"result\": ");
    return at == std::string::npos ? 0 : std::stol(reply.substr(at + 10));
  }
  // A call of the terminal after the mark, waited for.
  bool CalledSince(long mark, const std::string& name, double seconds = 20) {
    return SimProcess::Ok(sim.Call("wait_for",
                                   "\"pattern\": {\"name\": \"" + name + "\", \"dir\": \"in\"}, \"since\": " +
                                       std::to_string(mark) + ", \"timeout\": " + std::to_string(seconds),
                                   static_cast<int>(seconds * 1000) + 5000));
  }
  bool NotCalledSince(long mark, const std::string& name) {
    return sim.Call("events", "\"since\": " + std::to_string(mark) + ", \"name\": \"" + name + "\", \"dir\": \"in\"")
               .find("\"events\": []") != std::string::npos;
  }
  void RunOfThree() {
    Configure(1);
    Activate();
    Load(10);
    Event(13);
    ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
    for (const double grams : {10.0, 20.0, 30.0}) {
      Load(grams);
      Event(32);
    }
    ASSERT_TRUE(WaitPublished(PUB_TYPE_TRANSFER_SAMPLE, 3));
  }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }

  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  AppTest::NoticeLog notices;
  std::shared_ptr<AppTest::PublishCapture> capture;
  std::vector<AppTest::PublishRequest> taken;
  std::shared_ptr<APP_TotalingAppl_C> app;
};

TEST_F(TotalingSim, ARunOfThreeSamplesAndItsFinishClearTheModulesTare) {
  RunOfThree();
  const auto samples = Of(PUB_TYPE_TRANSFER_SAMPLE);
  ASSERT_EQ(samples.size(), 3U);
  const double loads[] = {10, 20, 30};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(samples[i].record->singleSample.weight.netWeight, loads[i], 0.02) << i;
  EXPECT_NEAR(app->GetTotal(), 60, 0.06);
  auto sample = std::make_unique<ADP_ApplicationSamples_ST>();
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51507, sample.get(), 2, 1), 1);
  const long mark = Mark();
  Event(34);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  EXPECT_NE(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51507, sample.get(), 0, 1), 1) << "partition 19 erased";
  EXPECT_TRUE(CalledSince(mark, "ClearTareAndWaitReply"));
  // The module answered: no second clear.
  EXPECT_TRUE(NotCalledSince(mark, "ClearTare"));
}

TEST_F(TotalingSim, WithoutTheModulesReplyTheTareIsClearedWithoutWaiting) {
  RunOfThree();
  SimCall("set_reply", "\"proc\": 44, \"none\": true, \"times\": 1");
  const long mark = Mark();
  std::thread finishing([this] { Event(34); });
  ASSERT_TRUE(CalledSince(mark, "ClearTareAndWaitReply"));
  // While the terminal waits for the answer that never comes, the application is
  // free and already finished: a held lock would let this through only after the
  // wait, with the second clear already sent.
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  EXPECT_TRUE(NotCalledSince(mark, "ClearTare"));
  EXPECT_TRUE(CalledSince(mark, "ClearTare"));
  finishing.join();
  SimCall("clear_reply", "\"proc\": 44");
}

}  // namespace
}  // namespace TotalingTest
