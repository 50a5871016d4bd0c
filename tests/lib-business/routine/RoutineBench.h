#pragma once
// The routine tests on the application bench: 0.0001 g x 220 g, a module that takes
// every zero, tare and tare clearing (the test plays its state words), the reminders
// initialised (they keep the retry records), the capturing printer channel, the
// catalogue and the settings written by their stored positions, and the steps of a
// test point played through the weights and the module's words.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AppBench.h"
#include "BasicWeighBench.h"
#include "BindingsSupport.h"
#include "BusinessFixture.h"
#include "PublishCapture.h"
#include "StateFixture.h"
#include "WeighingFixture.h"
#include "WeightsFixture.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace RoutineTest {
using namespace BalanceBusiness;
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;

// A test class with publishing offered at will.
template <typename App>
class Bench : public App {
 public:
  bool PublishOffered() override { return offered.load(); }
  std::atomic<bool> offered{true};
};

// The settings of one test point.
struct Point {
  const char* nominal{"200.0000"};
  uint32_t unit{0};
  int32_t weightClass{0};
  uint8_t index{0};
  bool warningOn{true};
  const char* warning{"0.0003"};
  const char* control{"0.0005"};
  uint32_t limitUnit{0};
};

inline CFG_TestPoint_Param_ST Param(const Point& p) {
  CFG_TestPoint_Param_ST param{};
  std::snprintf(param.nominal, sizeof param.nominal, "%s", p.nominal);
  param.nominalUnit = p.unit;
  param.weightClass = p.weightClass;
  param.testWeightIndex = p.index;
  param.warningLimitOn = p.warningOn ? 1 : 0;
  std::snprintf(param.warningLimit, sizeof param.warningLimit, "%s", p.warning);
  std::snprintf(param.controlLimit, sizeof param.controlLimit, "%s", p.control);
  param.limitUnit = p.limitUnit;
  return param;
}

// One catalogue entry: a single weight, or a combined one of members.
struct Weight {
  const char* name{"W200"};
  const char* nominal{"200.0000"};
  const char* actual{""};
  uint32_t unit{0};
  uint32_t weightClass{1};
  bool due{false};
  bool dateCheck{true};
  uint16_t members{0};  // a combined weight when not 0
  Utilities::SYS_Date_ST date{};
};

inline void StoreWeight(uint8_t index, const Weight& w) {
  auto entry = std::make_unique<BALArrayTypes>();
  uint8_t* b = entry->bytes;
  b[0] = index;
  b[1] = 1;
  b[2] = w.members == 0 ? 1 : 0;
  const Utilities::SYS_Date_ST date =
      w.date.year != 0 ? w.date : Utilities::SYS_Date_ST{1, 1, static_cast<uint16_t>(w.due ? 2000 : 2200)};
  if (w.members == 0) {
    std::snprintf(reinterpret_cast<char*>(b + 4), 89, "%s", w.name);
    std::snprintf(reinterpret_cast<char*>(b + 271), 17, "%s", w.nominal);
    PutAt(b, 288, w.unit);
    PutAt(b, 292, w.weightClass);
    std::snprintf(reinterpret_cast<char*>(b + 296), 16, "%s", w.actual);
    PutAt(b, 312, w.unit);
    std::memcpy(b + 316, &date, sizeof date);
    b[320] = w.dateCheck ? 1 : 0;
  } else {
    std::snprintf(reinterpret_cast<char*>(b + 324), 89, "%s", w.name);
    std::snprintf(reinterpret_cast<char*>(b + 413), 19, "%s", w.nominal);
    PutAt(b, 432, w.unit);
    std::snprintf(reinterpret_cast<char*>(b + 436), 16, "%s", w.actual);
    PutAt(b, 452, w.weightClass);
    PutAt(b, 456, w.members);
  }
  ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60031, index, entry.get()), 1);
  (void)SYS_BalanceExecute_C::Instance()->Flush();
}

class RoutineBench : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    TestSupport::Balance balance;
    balance.definitionDP = 4;  // 0.0001 g x 220 g
    TestSupport::LoadBalance(balance);
    SetRequestTimeout(30);  // the loading reset it: the wait for stability would end at once
    // The pan counts as empty with a signal of at least -1 g and a gross up to 1 g.
    const float lower = -1.0f;
    const float upper = 1.0f;
    TestSupport::PutSimple(370, 0, &lower, sizeof lower);
    TestSupport::PutSimple(370, 4, &upper, sizeof upper);
    PlatformCore::WP_DataParameterMngr_C::SetParameterValid(370, true);
    ASSERT_TRUE(PlatformCore::RPCSetup::Instance()->Init(module.TakeTerminalPort()));
    for (unsigned char proc : {kStartTare, kStartZero}) {
      module.SetHandler(proc, [](const bindings_test::data::DataI& request) {
        return bindings_test::Reply(request, bindings_test::Args(static_cast<PlatformCore::OperateResult>(0)));
      });
    }
    module.SetHandler(kClearTareAndWaitReply, [](const bindings_test::data::DataI& request) {
      return bindings_test::Reply(request, bindings_test::Args(true));
    });
    SYS_ReminderScheduler_C::Instance()->Init();
    SYS_ELevelingMngr_C::Instance()->Init();
    Level(true);
    StartPublishing();
  }
  void TearDown() override {
    manager()->Reset();
    SYS_ReminderScheduler_C::Uninit();
    SYS_ELevelingMngr_C::Uninit();
    AppBench::TearDown();
    PlatformCore::RPCSetup::Instance()->Uninit();
  }

  static constexpr unsigned char kStartTare = 2;
  static constexpr unsigned char kStartZero = 4;
  static constexpr unsigned char kClearTare = 37;
  static constexpr unsigned char kClearTareAndWaitReply = 44;

  // The module's requests of that procedure so far.
  size_t Requests(unsigned char proc) {
    size_t count = 0;
    const std::string prefix = "proc " + std::to_string(proc) + " ";
    for (const auto& event : module.log.Events()) count += event.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
  }
  bool Raised(uint32_t event) { return m_notices.Count("OnBalanceEvent " + std::to_string(event)) > 0; }
  size_t Count(const std::string& call) { return m_notices.Count(call); }

  // The module runs a zero (3) or a tare (2) and reports it done, or ends it another way
  // (step: 1 done, 2 aborted, 3 cancelled).
  static void ModuleRuns(int procedure, int step = 1) {
    Word(2, procedure);
    Word(4, step);
    Word(2, 1);
  }
  // The module waits for stability and a stable weight ends it.
  static void StableReading(double net, double tare = 0) {
    Word(2, 6);
    Feed(net, true, 5, tare);
    Word(2, 1);
  }
  // The levelling sensor reads level or not, and the manager has settled on it.
  static void Level(bool level) {
    const uint8_t data[SYS_ELevelingMngr_C::kDataSize] = {static_cast<uint8_t>(level ? 0x03 : 0x01), 9, 8, 7, 6, 5, 4};
    PlatformCore::WP_WeightMngr_C::Instance()->SetLevelingData(data);
    for (int n = 0; n < 5; ++n) SYS_ELevelingMngr_C::Instance()->UpdateNotificationStatus(false);
  }
  static void SetUserManagement(bool on) {
    EditItem(60027, [on](uint8_t* b) { b[13] = on ? 1 : 0; });
  }
  static void SetPublishByte(bool on) {
    EditItem(60240, [on](uint8_t* b) { b[4] = on ? 1 : 0; });
  }

  CFG_RoutineTestHistory_ST LatestHistory() {
    std::vector<CFG_HistoryUnions_U> list;
    EXPECT_EQ(UTL_HistoryMngr_C::Instance()->GetLatestHistory(list, CFG_HISTORY_ROUTINE_TEST), 1);
    return list.empty() ? CFG_RoutineTestHistory_ST{} : list.front().routineTest;
  }
  uint16_t HistoryCount() {
    CFG_HistoryNumberData_ST info{};
    (void)UTL_HistoryMngr_C::Instance()->GetHistoryInfo(CFG_HISTORY_ROUTINE_TEST, info);
    return info.count;
  }
  static CFG_TestRetry_ST Retry(uint32_t type) {
    CFG_TestRetry_ST retry{};
    EXPECT_TRUE(SYS_ReminderScheduler_C::Instance()->GetRetryInfo(type, retry));
    return retry;
  }
  std::vector<AppTest::PublishRequest> Published() {
    std::vector<AppTest::PublishRequest> found;
    for (auto& r : m_publish->Take())
      if (r.type == PUB_TYPE_ROUTINE_TEST_RESULT) found.push_back(r);
    return found;
  }

  bindings_test::FakeModule module;
};

// The bench with one test of type kType running: its events, state and steps.
template <typename App, APP_ApplicationType_E kType>
class TestBench : public RoutineBench {
 protected:
  void SetUp() override {
    RoutineBench::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(kType, [] { return std::make_shared<Bench<App>>(); }));
  }
  void TearDown() override {
    app.reset();
    RoutineBench::TearDown();
  }
  void Activate(APP_StartMode_E mode = APP_START_NORMAL) {
    manager()->ActivateApplication(kType, mode);
    app = std::dynamic_pointer_cast<Bench<App>>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr);
  }
  void Close() {
    manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
    app.reset();
  }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  uint32_t Now() { return app->GetState(); }
  bool Reaches(uint32_t state) {
    return BusinessTest::Eventually([&] { return Now() == state; });
  }
  // The ends of the procedures may reach the test on another thread: each waits for the
  // state to move on.
  void Run(int procedure, int step = 1) {
    const uint32_t from = Now();
    ModuleRuns(procedure, step);
    ASSERT_TRUE(BusinessTest::Eventually([&] { return Now() != from; })) << "still in state " << from;
  }
  void Stable(double net, double tare = 0) {
    StableReading(net, tare);
    ASSERT_TRUE(BusinessTest::Eventually([&] { return Now() != 9u; })) << "still waiting for stability";
  }
  // The test weight placed and read stable: the point is measured (or refused).
  void Place(double grams, double tare = 0) {
    Feed(grams, false, 5, tare);
    ASSERT_EQ(Now(), 9u) << grams;
    Stable(grams, tare);
  }
  // Start, the pan check and the zero: the test waits for the test weight.
  void StartToTestWeight() {
    Feed(0);
    Event(13);
    ASSERT_EQ(Now(), 1u);
    Feed(0);
    ASSERT_EQ(Now(), 3u);
    Run(3);
    ASSERT_EQ(Now(), 7u);
  }
  // A retry of the finished test up to the test weight.
  void RetryToTestWeight() {
    Event(25);
    ASSERT_EQ(Now(), 1u);
    Feed(0);
    Run(3);
    ASSERT_EQ(Now(), 7u);
  }

  std::shared_ptr<Bench<App>> app;
};

}  // namespace RoutineTest
