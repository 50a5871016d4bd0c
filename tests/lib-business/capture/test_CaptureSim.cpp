// The automatic capture mode on the weighing-module simulator's live weights: a load
// that settles is captured once, the emptied pan is not.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>

#include "AppBench.h"
#include "BusinessFixture.h"
#include "CaptureBench.h"
#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "SimHarness.h"
#include "StateFixture.h"
#include "balance/publish/capture/PUB_CaptureManage.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"
#include "utilities/PLX_Process_C.h"

namespace CaptureTest {
namespace {
using namespace std::chrono_literals;
using namespace BalanceBusiness;
using seriallink_test::SimProcess;

// Lets SetUp block until the business layer reports its start; the flag remembers a start that
// came before the wait.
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
    // Returns at once if the flag is already set, and false if 60 seconds pass without it.
    return m_cond.wait_for(lock, 60s, [&] { return m_started; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

class CaptureSim : public testing::Test {
 protected:
  void SetUp() override {
    auto* process = PlatformCore::PLX_Process_C::Instance();
    ASSERT_TRUE(process->Init(&startup));
    ASSERT_TRUE(startup.WaitStarted()) << "the business start-up never came";
    SecurityCore::CMD_EnableAccessRight(0xFFFF);
    SYS_CallRecorder::Set(&notices);
    // Reports passes each key report to the call recorder, so reports and balance events end up
    // together in notices. Both pointers refer to fixture members and are cleared in TearDown.
    PUB_SampleCaptureManualAll_C::SetSinks(&reports);
    (void)UTL_DataOwner_C::Instance()->Init();
    SYS_WeightMngr_C::Instance()->Init();
    PUB_CaptureManage_C::Instance()->Init();
  }
  void TearDown() override {
    // Capture mode ends first, while the weight manager and the process are still up.
    PUB_CaptureManage_C::Instance()->releaseCaptureMode();
    SYS_WeightMngr_C::Instance()->Release();
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
    PUB_SampleCaptureManualAll_C::SetSinks(nullptr);
    SYS_CallRecorder::Set(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
  }
  void SimCall(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    ASSERT_TRUE(SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
  // A stable weight near grams has reached the business weight manager.
  static bool StableNear(double grams) {
    // Polls until the last stable weight has status 5 and lies within 0.02 of grams, so 99.99
    // passes for 100 and 99.9 does not. It returns a bool so that each caller can attach its own
    // message.
    return BusinessTest::Eventually([&] {
      const auto last = SYS_WeightMngr_C::Instance()->GetLastStableWeight();
      return last.status == 5 && std::abs(last.netWeight - grams) < 0.02;
    });
  }

  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  AppTest::NoticeLog notices;
  Reports reports;
};

TEST_F(CaptureSim, AutomaticModeCapturesTheSettledLoadOnceAndNotTheEmptyPan) {
  // The mode has to start from an empty, settled pan, or the first capture could belong to
  // something other than the load set below.
  ASSERT_TRUE(StableNear(0)) << "no stable zero from the module";
  auto* capture = PUB_CaptureManage_C::Instance();
  capture->initializeCaptureMode(APP_CAPTURE_MODE_AUTO_STABLE);
  // The same object is kept for the whole test, so its capture count adds up over both loads.
  auto object = capture->GetCaptureObject();
  ASSERT_NE(object, nullptr);
  notices.Clear();

  // Instability is switched on before the load changes, so the new load is first seen unsettled.
  // That gives event 130 a moment of its own, in which nothing may be captured yet.
  SimCall("set_unstable", "\"on\": true");
  SimCall("set_load", "\"grams\": 100, \"settle_ms\": 0");
  ASSERT_TRUE(notices.WaitFor("OnBalanceEvent 130")) << "no event 130 while the load settles";
  EXPECT_EQ(object->GetCaptureCount(), 0u);
  EXPECT_EQ(notices.Count("OnBalanceEvent 131"), 0u);
  // The load stays at 100; settling alone has to bring event 131 and the capture.
  SimCall("set_unstable", "\"on\": false");
  ASSERT_TRUE(notices.WaitFor("OnBalanceEvent 131")) << "the settled load was not captured";
  EXPECT_TRUE(StableNear(100));
  EXPECT_EQ(object->GetCaptureCount(), 1u);
  EXPECT_NEAR(object->GetCapturedWeight().netWeight, 100, 0.02);
  // More stable readings of the same load capture nothing more.
  std::this_thread::sleep_for(500ms);
  // An unwanted second capture has no event to wait for, so the pause gives it time to happen
  // before the counts are checked.
  EXPECT_EQ(object->GetCaptureCount(), 1u);
  EXPECT_EQ(notices.Count("OnBalanceEvent 131"), 1u);
  EXPECT_EQ(notices.Count("OnBalanceEvent 130"), 1u);

  // Drops the first load's events, so the wait below needs a new event 130 and the final count of
  // event 131 covers the emptying alone.
  notices.Clear();
  SimCall("set_unstable", "\"on\": true");
  SimCall("set_load", "\"grams\": 0, \"settle_ms\": 0");
  // Emptying the pan arms the mode just as loading it did, so the missing capture below is down to
  // the empty pan and not to a change that went unnoticed.
  ASSERT_TRUE(notices.WaitFor("OnBalanceEvent 130")) << "emptying the pan did not arm";
  SimCall("set_unstable", "\"on\": false");
  ASSERT_TRUE(StableNear(0));
  std::this_thread::sleep_for(500ms);
  // Still 1 from the 100 gram load, since the count is cumulative; capturing the zero would make
  // it 2.
  EXPECT_EQ(object->GetCaptureCount(), 1u) << "the empty pan was captured: " << object->GetCapturedWeight().netWeight
                                           << " stable " << object->GetCapturedWeight().stable;
  EXPECT_EQ(notices.Count("OnBalanceEvent 131"), 0u);
}

}  // namespace
}  // namespace CaptureTest
