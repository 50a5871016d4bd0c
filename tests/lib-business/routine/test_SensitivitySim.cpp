// The sensitivity test against the weighing-module simulator (0.0001 g x 220 g, noise
// 0): one point with a 200 g test weight from the start to the history, the zero
// reaching the module, and a container too heavy for the test weight.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AppBench.h"
#include "BusinessFixture.h"
#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "RoutineBench.h"
#include "RoutineSim.h"
#include "SimHarness.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/tests/APP_SensitivityTest.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "command/CMD_AccessRight.h"
#include "utilities/PLX_Process_C.h"

namespace RoutineTest {
namespace {
using namespace std::chrono_literals;
using seriallink_test::SimProcess;

// Receives the start-up calls of the business layer and lets the fixture wait for the end of the
// start-up. The command manager is brought up and released with the layer, not by the fixture.
class Startup final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override { SYS_KVELCommandMngr_C::Instance()->Init(); }
  void On_BusinessLayer_Startup() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Set under the mutex before the notification, so a start-up that ends before WaitStarted is
    // called is not missed.
    m_started = true;
    m_cond.notify_all();
  }
  void On_BusinessLayer_Uninit() override { SYS_KVELCommandMngr_C::Instance()->Release(); }
  bool WaitStarted() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate covers both a wake-up without cause and a start-up already done. After 60
    // seconds the result is false.
    return m_cond.wait_for(lock, 60s, [&] { return m_started; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

// Brings up the whole process against the simulator. Activation, weighing and storing run on other
// threads, so the tests wait for a notice or poll for a state instead of reading it once.
class SensitivitySim : public testing::Test {
 protected:
  void SetUp() override {
    // 0.0001 g x 220 g; the pan counts as empty from a signal of -1 g to a gross of 1 g.
    SimCall("set_params",
            "\"values\": [{\"ident\": 339, \"hex\": \"040000000000008000005c4301000000\"},"
            " {\"ident\": 370, \"hex\": \"000080bf0000803f\"}]");
    SimCall("set_noise", "\"sd\": 0");
    auto* process = PlatformCore::PLX_Process_C::Instance();
    // The process is given a pointer to startup, which as a fixture member lives until TearDown
    // has ended the process.
    ASSERT_TRUE(process->Init(&startup));
    // The managers below are initialised only once the business layer has come up.
    ASSERT_TRUE(startup.WaitStarted()) << "the business start-up never came";
    SecurityCore::CMD_EnableAccessRight(0xFFFF);
    // The recorder is a global pointer to a fixture member; TearDown takes it back before the
    // member is destroyed.
    SYS_CallRecorder::Set(&notices);
    SYS_BusinessPorts::SetApplication(&APP_ApplicationManager_C::Port());
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();  // type 29 is the sensitivity test
    // The default entry is the 200 g weight, which leaves 20 g of the capacity for a container.
    StoreWeight(0, Weight{});
  }
  void TearDown() override {
    // The fixture's own reference goes first; kept longer, it would hold the test object alive
    // beyond the services released below.
    app.reset();
    APP_ApplicationManager_C::Instance()->Reset();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    // The write-behind ends before the platform closes the storage under it.
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    SYS_BalanceExecute_C::Instance()->Uninit();
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
    // The global pointers are cleared after the process has ended.
    SYS_BusinessPorts::SetApplication(nullptr);
    SYS_CallRecorder::Set(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
  }
  void SimCall(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    ASSERT_TRUE(SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
  static void Configure(bool container) {
    // The point lies at 152, the switch for a second point at 216 and the container flag at 286.
    // The second point is switched off, so its parameters need not be written.
    EditItem(61113, [&](uint8_t* b) {
      PutAt(b, 96, uint32_t{0});
      PutAt(b, 152, Param(Point{}));
      b[216] = 0;
      b[286] = container ? 1 : 0;
    });
  }
  void Activate(bool container) {
    Configure(container);
    // Cleared before the request, so the notice waited for cannot be one from an earlier
    // activation.
    notices.Clear();
    // The message carries the application type in its upper 16 bits: type 29 gives 29 << 16 =
    // 1900544. The switch happens on the receiving thread, hence the wait for its notice before
    // the application is fetched.
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_SENSITIVITY_TEST << 16)));
    ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 29"));
    app = std::dynamic_pointer_cast<APP_SensitivityTest_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
    ASSERT_NE(app, nullptr);
  }
  bool Reaches(uint32_t state) {
    // The state changes on other threads, so it is polled.
    return BusinessTest::Eventually([&] { return app->GetState() == state; });
  }
  void Load(double grams) { SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0"); }
  // Starts with the empty pan once the module's weights come.
  void Start() {
    Load(0);
    ASSERT_TRUE(BusinessTest::Eventually([] {
      const auto w = SYS_WeightMngr_C::Instance()->GetLastWeight();
      return w.status == 5 && w.stable != 0 && std::fabs(w.grossWeight) < 0.00005;
    })) << "no stable empty pan from the module";
    app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
  }

  // The members are built in this order and destroyed in reverse. The service takes the bus and
  // must go before it, and the test object goes first of all.
  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  AppTest::NoticeLog notices;
  std::shared_ptr<APP_SensitivityTest_C> app;
};

TEST_F(SensitivitySim, OnePointFromTheZeroToTheHistory) {
  Activate(false);
  // Taken before the start, so the zero found afterwards is the one of this test.
  const long mark = SimMark(sim);
  Start();
  EXPECT_TRUE(SimAsked(sim, 4, mark)) << "no zero reached the module";
  ASSERT_TRUE(Reaches(7)) << "state " << app->GetState();
  Load(200.0002);
  ASSERT_TRUE(Reaches(17)) << "state " << app->GetState();
  // The point is judged while the weight is still on the pan; the overall verdict is read again
  // once it has been taken off.
  auto result = app->GetResult();
  EXPECT_EQ(result.testPoint1.pointState, 0);
  EXPECT_STREQ(result.testPoint1.deviation, "0.0002 g");
  // The value has come through the module, so it is compared with a small tolerance instead of
  // exactly.
  EXPECT_NEAR(result.testPoint1.measuredWeight, 200.0002, 1e-9);
  Load(0);
  ASSERT_TRUE(Reaches(18)) << "state " << app->GetState();
  result = app->GetResult();
  EXPECT_EQ(result.result, 0);
  // Stored on the weighing thread once the test has let go of its lock.
  std::vector<CFG_HistoryUnions_U> list;
  ASSERT_TRUE(BusinessTest::Eventually([&list] {
    // Emptied at each poll so that entries of an earlier try do not stay in the list.
    list.clear();
    return UTL_HistoryMngr_C::Instance()->GetLatestHistory(list, CFG_HISTORY_ROUTINE_TEST) == 1 && !list.empty();
  }));
  const auto& history = list.front().routineTest;
  EXPECT_EQ(history.testType, 0u);
  auto bytes = std::make_unique<uint8_t[]>(sizeof history.test);
  app->CopyResult(bytes.get());
  // Compares the bytes of the full record, including fields that are not checked one by one here.
  EXPECT_EQ(std::memcmp(history.test, bytes.get(), sizeof history.test), 0) << "the whole result record";
}

TEST_F(SensitivitySim, AContainerTooHeavyForTheTestWeightIsRefused) {
  Activate(true);
  Start();
  ASSERT_TRUE(Reaches(4)) << "state " << app->GetState();
  notices.Clear();
  // 30 g with the 200 g test weight would make 230 g, beyond the 220 g of the module. The
  // container is refused in state 10, and taking it off asks for one again.
  Load(30);
  ASSERT_TRUE(Reaches(10)) << "state " << app->GetState();
  EXPECT_TRUE(notices.WaitFor("OnBalanceEvent 108"));
  Load(0);
  EXPECT_TRUE(Reaches(4));
}

}  // namespace
}  // namespace RoutineTest
