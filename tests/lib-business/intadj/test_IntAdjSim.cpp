// The internal adjustment against the weighing-module simulator (0.0001 g x 220 g,
// noise 0, verification factor 1.00015): the steps reach the module as internal
// adjustment starts with their process numbers, the live weights step the run on, and
// the module's ends decide the result; the external adjustment started from basic
// weighing with the catalogue's lightest usable weight.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AppBench.h"
#include "BusinessFixture.h"
#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "SimHarness.h"
#include "StateFixture.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/adjustments/APP_ExternalAdjustment.h"
#include "balance/applications/adjustments/APP_InternalAdjustment.h"
#include "balance/applications/adjustments/APP_TriggerInternalAdjustment.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "command/CMD_AccessRight.h"
#include "utilities/PLX_Process_C.h"

namespace AppTest {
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

// Records the calls, and holds the thread that records the chosen one until let go.
class HoldingNotices : public NoticeLog {
 public:
  void Record(const std::string& call) override {
    NoticeLog::Record(call);
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_held.empty() || call != m_held) return;
    m_entered = true;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_let; });
  }
  void Hold(const std::string& call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = call;
    m_entered = false;
    m_let = false;
  }
  bool WaitHeld() {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, 20s, [&] { return m_entered; });
  }
  void Let() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held.clear();
    m_let = true;
    m_changed.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::string m_held;
  bool m_entered{false};
  bool m_let{false};
};

// Another thread delivering the procedure manager's notes, held in one of its calls: a
// cancel with nothing running tells the running application, whose record it stops at.
// The ends that come meanwhile are told by that thread once it is let go, after the
// words that followed them were handled.
class HeldDeliveries {
 public:
  explicit HeldDeliveries(HoldingNotices& notices) : m_notices(notices) {
    notices.Hold("On_BalanceProcedureByCommandFinish 0 2");
    m_thread = std::thread([] { SYS_BalanceProcedureMngr_C::Instance()->DoCancel(); });
    m_held = notices.WaitHeld();
  }
  ~HeldDeliveries() { LetGo(); }
  HeldDeliveries(const HeldDeliveries&) = delete;
  HeldDeliveries& operator=(const HeldDeliveries&) = delete;
  bool Held() const { return m_held; }
  void LetGo() {
    m_notices.Let();
    if (m_thread.joinable()) m_thread.join();
  }

 private:
  HoldingNotices& m_notices;
  std::thread m_thread;
  bool m_held{false};
};

class IntAdjSim : public testing::Test {
 protected:
  void SetUp() override {
    // 0.0001 g x 220 g, the built-in weight's preload limit 50 g, creation limit 0.5 %,
    // external adjustment weights from 0.5 g to 220 g.
    SimCall("set_params",
            "\"values\": [{\"ident\": 339, \"hex\": \"040000000000008000005c4301000000\"},"
            " {\"ident\": 943, \"hex\": \"00004842\"}, {\"ident\": 956, \"hex\": \"0500\"},"
            " {\"ident\": 955, \"hex\": \"1e00\"}, {\"ident\": 324, \"hex\": \"0000003f00005c43\"}]");
    SimCall("set_noise", "\"sd\": 0");
    SimCall("configure", "\"verification_factor\": 1.00015");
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
    APP_ApplicationProvider_C::ResetFactories();
  }
  void TearDown() override {
    APP_ApplicationManager_C::Instance()->Reset();
    SYS_InternalAdjustmentTrigger_C::Uninit();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    // The write-behind ends before the platform closes the storage under it.
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    SYS_BalanceExecute_C::Instance()->Uninit();
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
    SYS_BusinessPorts::SetApplication(nullptr);
    SYS_CallRecorder::Set(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
  }
  void SimCall(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    ASSERT_TRUE(SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
  long Mark() {
    const std::string reply = sim.Call("mark");
    return std::atol(reply.c_str() + reply.find("\"result\": ") + 10);
  }
  bool ModuleStarted(int process, long since) {
    return SimProcess::Ok(
        sim.Call("wait_for",
                 "\"pattern\": {\"dir\": \"in\", \"intf\": 272, \"proc\": 8, \"process\": " + std::to_string(process) +
                     "}, \"since\": " + std::to_string(since) + ", \"timeout\": 20",
                 30000));
  }
  static void Settings(bool asFound, bool asLeft) {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(61116, *value, length);
    value->bytes[152] = asFound ? 1 : 0;
    value->bytes[153] = asLeft ? 1 : 0;
    value->bytes[154] = 1;
    value->bytes[155] = 1;
    std::memset(value->bytes + 156, 0, 32);
    std::memcpy(value->bytes + 156, "0.01", 4);
    std::memcpy(value->bytes + 172, "0.02", 4);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61116, value.get()), 1);
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  }
  // Opens the adjustment by message 3 and waits for a live weight.
  std::shared_ptr<APP_InternalAdjustment_C> Open(bool asFound, bool asLeft) {
    Settings(asFound, asLeft);
    SYS_InternalAdjustmentTrigger_C::Uninit();  // no earlier run holds it
    EXPECT_TRUE(
        SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_INTERNAL_ADJUSTMENT << 16) | APP_START_NORMAL));
    EXPECT_TRUE(notices.WaitFor("On_ApplicationSwitched 41"));
    auto app =
        std::dynamic_pointer_cast<APP_InternalAdjustment_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
    if (!app) return nullptr;
    EXPECT_TRUE(BusinessTest::Eventually([] { return SYS_WeightMngr_C::Instance()->GetLastWeight().status == 5; }))
        << "no stable weight from the module";
    return app;
  }
  // Opens the adjustment and presses start.
  std::shared_ptr<APP_InternalAdjustment_C> Run(bool asFound, bool asLeft) {
    auto app = Open(asFound, asLeft);
    if (app) app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
    return app;
  }
  // The external adjustment opened by message 3 with catalogue entry 0, a single weight
  // of 200.0000 g, chosen by its settings; a live weight came.
  std::shared_ptr<APP_ExternalAdjustment_C> OpenExternal() {
    auto entry = std::make_unique<BALArrayTypes>();
    entry->bytes[0] = 0;
    entry->bytes[1] = 1;
    entry->bytes[2] = 1;
    std::memcpy(entry->bytes + 4, "W200", 4);
    std::memcpy(entry->bytes + 296, "200.0000", 8);
    EXPECT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60031, 0, entry.get()), 1);
    auto settings = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(61117, *settings, length);
    settings->bytes[152] = 0;
    EXPECT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61117, settings.get()), 1);
    EXPECT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
    EXPECT_TRUE(
        SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_EXTERNAL_ADJUSTMENT << 16) | APP_START_NORMAL));
    EXPECT_TRUE(notices.WaitFor("On_ApplicationSwitched 40"));
    auto app =
        std::dynamic_pointer_cast<APP_ExternalAdjustment_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
    EXPECT_TRUE(BusinessTest::Eventually([] { return SYS_WeightMngr_C::Instance()->GetLastWeight().status == 5; }))
        << "no stable weight from the module";
    return app;
  }
  // Waits until the platform handled the module's operating-state word of this value.
  static bool OperatingState(int32_t state) {
    return BusinessTest::Eventually(
        [state] { return PlatformCore::WP_BalanceMngr_C::Instance()->GetBalanceOperatingState() == state; });
  }

  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  HoldingNotices notices;
};

TEST_F(IntAdjSim, TheThreeProcessesReachTheModuleAndTheRunsPassWithWarning) {
  // As-found and as-left: the as-found test passes with warning, the as-left test follows.
  long mark = Mark();
  auto app = Run(true, true);
  ASSERT_TRUE(app);
  EXPECT_TRUE(ModuleStarted(0, mark)) << "no as-found start";
  EXPECT_TRUE(ModuleStarted(2, mark)) << "no as-left start";
  ASSERT_TRUE(notices.WaitFor("autoTriggerDone 1"));
  EXPECT_EQ(app->GetResult().result, 1);
  EXPECT_STREQ(app->GetResult().asFoundDeviation, "0.015 %");
  EXPECT_EQ(app->GetResult().referenceWeight, 200.0) << "the built-in weight the module reported with the end";
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_Finished);
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(7));
  app.reset();
  APP_ApplicationManager_C::Instance()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  (void)notices.Take();
  // The adjustment itself, then the as-left test.
  mark = Mark();
  app = Run(false, true);
  ASSERT_TRUE(app);
  EXPECT_TRUE(ModuleStarted(1, mark)) << "no adjustment start";
  EXPECT_TRUE(ModuleStarted(2, mark)) << "no as-left start";
  ASSERT_TRUE(notices.WaitFor("autoTriggerDone 1"));
  EXPECT_EQ(app->GetResult().result, 1);
  EXPECT_EQ(app->GetResult().adjustmentDone, 1);
  EXPECT_STREQ(app->GetResult().correction, "0.015 %");
}

TEST_F(IntAdjSim, AnAbortWithCodeFiveInTheFirstStepFailsTheAsFoundTest) {
  SimCall("set_outcome", "\"proc\": 8, \"mode\": \"abort\", \"code\": 5, \"times\": 1");
  const long mark = Mark();
  auto app = Run(true, true);
  ASSERT_TRUE(app);
  EXPECT_TRUE(ModuleStarted(0, mark));
  ASSERT_TRUE(notices.WaitFor("autoTriggerDone 2"));
  const auto result = app->GetResult();
  EXPECT_EQ(result.result, 2);
  EXPECT_EQ(result.asFoundResult, 2);
  EXPECT_EQ(result.asFoundDone, 1);
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_AsFoundFailed) << "reason 2, no blocking";
}

TEST_F(IntAdjSim, AnExternalAdjustmentWithACatalogueWeightPassesWhenThePanIsLoaded) {
  const long mark = Mark();
  auto app = OpenExternal();
  ASSERT_TRUE(app);
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
  EXPECT_TRUE(SimProcess::Ok(sim.Call("wait_for",
                                      "\"pattern\": {\"dir\": \"in\", \"intf\": 272, \"proc\": 7, \"method\": 2, "
                                      "\"weight\": 200.0}, \"since\": " +
                                          std::to_string(mark) + ", \"timeout\": 20",
                                      30000)))
      << "method 2 with 200 g";
  // The module asks for the weight: it is placed.
  SimCall("set_load", "\"grams\": 200, \"settle_ms\": 0");
  ASSERT_TRUE(BusinessTest::Eventually([&] { return app->GetState() == APP_ExternalAdjustmentState_E_Finished; }))
      << "state " << app->GetState();
  EXPECT_EQ(app->GetResult().result, 0);
  EXPECT_STREQ(app->GetResult().correction, "0.015 %");
  EXPECT_TRUE(notices.WaitFor("OnBalanceEvent 120"));
  SimCall("set_load", "\"grams\": 0, \"settle_ms\": 0");
}

TEST_F(IntAdjSim, EventTwelveOnBasicWeighingAdjustsWithTheLightestUsableCatalogueWeight) {
  // 500 g lies beyond the module's range and 50 g is not in use: 200 g is offered alone.
  struct Weight {
    uint8_t index;
    const char* name;
    const char* value;
    bool used;
  } weights[] = {{0, "W500", "500", true}, {1, "W200", "200.0000", true}, {2, "W50", "50", false}};
  for (const auto& w : weights) {
    CFG_Test_Weight_ST r{};
    r.index = w.index;
    r.isUsed = w.used ? 1 : 0;
    r.isSingle = 1;
    std::snprintf(r.weightName, sizeof r.weightName, "%s", w.name);
    std::snprintf(r.nominal, sizeof r.nominal, "%s", w.value);
    std::snprintf(r.actual, sizeof r.actual, "%s", w.value);
    auto entry = std::make_unique<BALArrayTypes>();
    std::memcpy(entry->bytes, &r, sizeof r);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60031, w.index, entry.get()), 1);
  }
  auto settings = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(61117, *settings, length);
  settings->bytes[152] = 10;  // none chosen
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61117, settings.get()), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  // The business layer's root installs basic weighing.
  ASSERT_TRUE(
      APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING, [] { return std::make_shared<APP_WeighingAppl_C>(); }));
  EXPECT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
  ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 0"));
  ASSERT_TRUE(BusinessTest::Eventually([] { return SYS_WeightMngr_C::Instance()->GetLastWeight().status == 5; }));
  const long mark = Mark();
  EXPECT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(SYS_BalanceExecute_C::kKeyEvent,
                                                                12u | (APP_TYPE_WEIGHING << 16)));
  ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 40"));
  EXPECT_EQ(notices.Count("OnBalanceEvent 610"), 0u);
  auto app =
      std::dynamic_pointer_cast<APP_ExternalAdjustment_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
  ASSERT_TRUE(app);
  EXPECT_TRUE(SimProcess::Ok(sim.Call("wait_for",
                                      "\"pattern\": {\"dir\": \"in\", \"intf\": 272, \"proc\": 7, \"method\": 2, "
                                      "\"weight\": 200.0}, \"since\": " +
                                          std::to_string(mark) + ", \"timeout\": 20",
                                      30000)))
      << "method 2 with W200";
  SimCall("set_load", "\"grams\": 200, \"settle_ms\": 0");
  ASSERT_TRUE(BusinessTest::Eventually([&] { return app->GetState() == APP_ExternalAdjustmentState_E_Finished; }))
      << "state " << app->GetState();
  EXPECT_EQ(app->GetResult().result, 0);
  EXPECT_TRUE(notices.WaitFor("OnBalanceEvent 120"));
  // The record is stored once the run's lock is released.
  std::vector<CFG_HistoryUnions_U> history;
  ASSERT_TRUE(BusinessTest::Eventually(
      [&] { return UTL_HistoryMngr_C::Instance()->GetLatestHistory(history, CFG_HISTORY_ADJUSTMENT) == 1; }));
  ASSERT_FALSE(history.empty());
  EXPECT_EQ(history.front().adjustment.category, 1u) << "external";
  EXPECT_EQ(history.front().adjustment.kind, 2u);
  auto stored = std::make_unique<ADP_ExternalAdjustmentResult_ST>();
  std::memcpy(stored.get(), history.front().adjustment.result, sizeof *stored);
  EXPECT_STREQ(stored->testWeight.weightName, "W200");
  EXPECT_EQ(stored->result, 0);
  SimCall("set_load", "\"grams\": 0, \"settle_ms\": 0");
}

// The end of a step told late, by another thread that delivers the procedure manager's
// notes, after the module's next word came with other data at once: the step is judged by
// the abort code and verification factor of the word that ended it, and the run keeps the
// built-in weight that word reported (none had come when the settings were read).
TEST_F(IntAdjSim, AStepsEndToldAfterTheNextWordIsJudgedByItsOwnWordsData) {
  using Result = ADP_InternalAdjustmentResult_ST;
  const std::string done =
      "\"word\": 1025, \"abort_code\": 0, \"verification_factor\": 1.00015, \"internal_weight\": 200.0";
  struct Row {
    const char* what;
    bool asFound;
    bool asLeft;
    bool adjustedFirst;  // the adjustment ends at once, the as-left test is told late
    uint32_t running;    // the state of the step told late
    std::string end;     // the word that ends it (0x0401 done, 0x0402 aborted) with its data
    int32_t result;
    uint32_t state;
    const char* (*text)(const Result&);
    const char* shown;
  } rows[] = {
      {"as-found done", true, false, false, APP_AdjustmentState_E_WaitForAsFoundFinish, done, 1,
       APP_AdjustmentState_E_Finished, [](const Result& r) -> const char* { return r.asFoundDeviation; }, "0.015 %"},
      {"as-found failed by the module", true, false, false, APP_AdjustmentState_E_WaitForAsFoundFinish,
       "\"word\": 1026, \"abort_code\": 5, \"verification_factor\": 1.002, \"internal_weight\": 200.0", 2,
       APP_AdjustmentState_E_AsFoundFailed, [](const Result& r) -> const char* { return r.asFoundDeviation; },
       "0.200 %"},
      {"adjustment done", false, false, false, APP_AdjustmentState_E_WaitForAdjustmentFinish, done, 0,
       APP_AdjustmentState_E_Finished, [](const Result& r) -> const char* { return r.correction; }, "0.015 %"},
      {"as-left done", false, true, true, APP_AdjustmentState_E_WaitForAsLeftFinish, done, 1,
       APP_AdjustmentState_E_Finished, [](const Result& r) -> const char* { return r.asLeftDeviation; }, "0.015 %"},
  };
  const std::string next = "\"word\": 513, \"abort_code\": 0, \"verification_factor\": 0.0, \"internal_weight\": 0.0";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The module starts the steps and leaves their ends to the test.
    SimCall("set_outcome", "\"proc\": 8, \"mode\": \"never\", \"times\": 2");
    auto app = Open(row.asFound, row.asLeft);
    ASSERT_TRUE(app);
    std::optional<HeldDeliveries> deliveries;
    if (!row.adjustedFirst) deliveries.emplace(notices);
    app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
    if (row.adjustedFirst) {
      ASSERT_TRUE(
          BusinessTest::Eventually([&] { return app->GetState() == APP_AdjustmentState_E_WaitForAdjustmentFinish; }));
      ASSERT_TRUE(OperatingState(4));
      // A pop-up holds the as-left test back until the late teller is in place.
      UTL_DataOwner_C::Instance()->SetPopupScreenFlag(true);
      SimCall("send_state", done);
      SimCall("send_state", next);
      ASSERT_TRUE(BusinessTest::Eventually([&] { return app->GetState() == APP_AdjustmentState_E_PrepareAsLeft; }));
      ASSERT_TRUE(OperatingState(1));
      deliveries.emplace(notices);
      UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
    }
    ASSERT_TRUE(deliveries->Held());
    ASSERT_TRUE(BusinessTest::Eventually([&] { return app->GetState() == row.running; }))
        << "state " << app->GetState();
    ASSERT_TRUE(OperatingState(4)) << "the module never started the step";
    SimCall("send_state", row.end);
    SimCall("send_state", next);
    ASSERT_TRUE(OperatingState(1)) << "the next word was not handled";
    ASSERT_EQ(app->GetState(), row.running) << "the end was told before the next word";
    deliveries->LetGo();
    ASSERT_TRUE(BusinessTest::Eventually([&] { return app->GetState() == row.state; })) << "state " << app->GetState();
    const auto result = app->GetResult();
    EXPECT_EQ(result.result, row.result);
    EXPECT_STREQ(row.text(result), row.shown);
    EXPECT_EQ(result.referenceWeight, 200.0);
    deliveries.reset();
    app.reset();
    APP_ApplicationManager_C::Instance()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
    (void)notices.Take();
  }
}

// The same for the external adjustment: the deviation is taken from the verification factor
// of the word that ended the calibration, and an out-of-range time-out from the weighing
// request state it ended in.
TEST_F(IntAdjSim, ACalibrationEndToldAfterTheNextWordIsJudgedByItsOwnWordsData) {
  struct Row {
    const char* what;
    std::vector<std::string> end;  // the words that end the calibration
    std::string next;
    int32_t result;
    const char* correction;
  } rows[] = {
      {"done",
       {"\"word\": 1025, \"abort_code\": 0, \"verification_factor\": 1.00015"},
       "\"word\": 513, \"verification_factor\": 0.0",
       0,
       "0.015 %"},
      // 0x0502: the weight is out of range; 0x0402 with code 1: timed out; 0x0500: no request.
      {"timed out out of range", {"\"word\": 1282", "\"word\": 1026, \"abort_code\": 1"}, "\"word\": 1280", 2, "---"},
  };
  auto app = OpenExternal();
  ASSERT_TRUE(app);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    SimCall("set_outcome", "\"proc\": 7, \"mode\": \"never\", \"times\": 1");
    ASSERT_TRUE(OperatingState(1));
    HeldDeliveries deliveries(notices);
    ASSERT_TRUE(deliveries.Held());
    app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
    ASSERT_TRUE(OperatingState(4)) << "the module never started the calibration";
    for (const auto& word : row.end) SimCall("send_state", word);
    SimCall("send_state", row.next);
    SimCall("send_state", "\"word\": 513");
    ASSERT_TRUE(OperatingState(1)) << "the next words were not handled";
    ASSERT_EQ(app->GetState(), APP_ExternalAdjustmentState_E_Calibrating) << "the end was told before the next word";
    deliveries.LetGo();
    ASSERT_TRUE(BusinessTest::Eventually([&] { return app->GetState() == APP_ExternalAdjustmentState_E_Finished; }))
        << "state " << app->GetState();
    EXPECT_EQ(app->GetResult().result, row.result);
    EXPECT_STREQ(app->GetResult().correction, row.correction);
    app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(7));
    (void)notices.Take();
  }
}

TEST_F(IntAdjSim, TheScheduledTriggeredAdjustmentReachesTheModuleWithItsThreeSteps) {
  auto* trigger = SYS_InternalAdjustmentTrigger_C::Instance();
  trigger->Init();
  auto adjustment = trigger->getTriggerClassPoint();
  ASSERT_TRUE(adjustment);
  ASSERT_TRUE(BusinessTest::Eventually([] { return SYS_WeightMngr_C::Instance()->GetLastWeight().status == 5; }));
  struct Row {
    bool asFound;
    int first;  // the process of the first step; the as-left test (2) follows
  } rows[] = {{true, 0}, {false, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.first);
    Settings(row.asFound, true);
    (void)notices.Take();
    const long mark = Mark();
    // The start the time schedule makes.
    ASSERT_TRUE(adjustment->Init(static_cast<uint32_t>(APP_START_TIME_SCHEDULE)));
    EXPECT_TRUE(ModuleStarted(row.first, mark));
    EXPECT_TRUE(ModuleStarted(2, mark)) << "no as-left start";
    ASSERT_TRUE(notices.WaitFor("autoTriggerDone 1"));
    EXPECT_EQ(adjustment->GetResult().result, 1);
    EXPECT_STREQ(adjustment->GetResult().userName, "System internal");
    // Passed: no result screen for an automatic run that did not fail.
    EXPECT_EQ(adjustment->GetState(), APP_AdjustmentState_E_Idle);
    EXPECT_TRUE(BusinessTest::Eventually([&] { return !adjustment->GetsWeights(); }))
        << "its weights stop with the run";
  }
}

}  // namespace
}  // namespace AppTest
