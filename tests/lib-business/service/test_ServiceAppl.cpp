// The service (28), production (27) and service-tool user-mode (53) applications on
// the application test bench: the service-test events, the test and idle timers
// ticked by the test, and the service weighing profile.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppBench.h"
#include "RunLog.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/service/APP_ServiceAppl.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "system/timer/SYS_TimerScheduler.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace AppTest {
namespace {
using namespace BalanceBusiness;
using Strings = std::vector<std::string>;

// The service application with module parameters refused at will.
class RefusingService final : public APP_ServiceAppl_C {
 public:
  // The status lives in a function-local static because the provider builds the application
  // itself: a test has no instance to configure before activation starts storing parameters. All
  // instances share it, so SetUp puts it back to 0, an ident none of these tests expects to be
  // stored.
  static std::atomic<int>& refused() {
    static std::atomic<int> ident{0};
    return ident;
  }

 protected:
  int StoreModuleParameter(uint16_t ident, uint8_t value) override {
    // The 5 is an arbitrary failure status that the profile test finds again in the log text as
    // "fail status is 5.".
    if (ident == refused().load()) return 5;
    return APP_ServiceAppl_C::StoreModuleParameter(ident, value);
  }
};

// Fixture that owns the running application and drives it by hand: Activate starts one, Event
// feeds it screen events, Tick moves the timers and Screens collects what was announced. Timer
// expiries therefore depend on the ticked milliseconds and not on how fast the test runs.
class ServiceBench : public AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    // The ticks come from the test.
    PlatformCore::SYS_TimerScheduler_C::Release();
    (void)PlatformCore::SYS_TimerScheduler_C::Instance();
    // Must come before StepControlTimeout, which builds its parameters from m_kept and replaces
    // the ones read here.
    m_kept = Balance()->GetBalenceTDParams();
    StepControlTimeout(2);
    RefusingService::refused().store(0);
    // Replaces the factory for APP_TYPE_SERVICE alone, so StoreModuleParameter can be refused in
    // the service application but not in the production or user-mode ones.
    ASSERT_TRUE(
        APP_ApplicationProvider_C::SetFactory(APP_TYPE_SERVICE, [] { return std::make_shared<RefusingService>(); }));
  }
  void TearDown() override {
    // The fixture holds a shared reference of its own, so it lets go first; otherwise the
    // application would outlive the manager's reset.
    app.reset();
    manager()->Reset();
    // The parameters set by StepControlTimeout carry the address of m_step, so the kept ones go
    // back while the fixture still exists.
    Balance()->SetBalenceTDParams(&m_kept);
    Mode(Utilities::WP_OPERATING_USER);
    AppBench::TearDown();
  }
  static PlatformCore::WP_BalanceMngr_C* Balance() { return PlatformCore::WP_BalanceMngr_C::Instance(); }
  void StepControlTimeout(uint16_t seconds) {
    // The value is kept in a member because the parameter structure takes a pointer to it; the
    // address of the argument would dangle after the return.
    m_step = seconds;
    const Utilities::WP_BALANCE_tTDParams params{m_kept.weightRequestTimeout, &m_step};
    Balance()->SetBalenceTDParams(&params);
  }
  static void Mode(Utilities::WP_OperatingMode_E mode) {
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(mode);
  }
  void Activate(APP_ApplicationType_E type) {
    app.reset();
    manager()->ActivateApplication(type, APP_START_NORMAL);
    // The production and user-mode applications are reached through the same base type. A null
    // result means the manager has no current application or one of another kind.
    app = std::dynamic_pointer_cast<APP_ServiceAppl_C>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr) << type;
  }
  static ServiceTest_ST Test(const char* name, uint32_t channel = 3) {
    ServiceTest_ST test{};
    // The copy is capped at the field size and adds no terminator. The zero-initialised structure
    // supplies it, so a name has to be shorter than the field, as the tests read the command back
    // as a C string.
    std::memcpy(test.command, name, strnlen(name, sizeof test.command));
    test.channel = channel;
    test.state = 1;
    return test;
  }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  static void Tick(unsigned ms) { PlatformCore::SYS_TimerScheduler_C::Instance()->TimerHandler(ms); }
  // What the screens heard of the tests since the last call.
  Strings Screens() {
    Strings heard;
    // Take empties the recorder, so notices of other kinds are dropped here too. The prefix
    // matches both On_ServiceTest and On_ServiceTestStateChanged.
    for (const auto& notice : m_notices.Take())
      if (notice.call.rfind("On_ServiceTest", 0) == 0) heard.push_back(notice.call);
    return heard;
  }
  // Entry 0 of the service profile, edited.
  static void EditServiceProfile(const std::function<void(uint8_t*)>& edit) {
    CFG_Tolerance_Profile_ST profile{};
    auto* storage = SYS_MemStorageMngr_C::Instance();
    const auto read = storage->ReadEntries(60036, profile.bytes, 0, 1);
    // Both results leave bytes that can be edited. On any other result the helper stops before the
    // write, so the entry isn't overwritten with a zeroed profile.
    ASSERT_TRUE(read == SYS_MemStorageMngr_C::Result::kDone || read == SYS_MemStorageMngr_C::Result::kDefault);
    edit(profile.bytes);
    ASSERT_EQ(storage->WriteEntries(60036, profile.bytes, 0, 1, false), SYS_MemStorageMngr_C::Result::kDone);
  }

  std::shared_ptr<APP_ServiceAppl_C> app;
  Utilities::WP_BALANCE_tTDParams m_kept{};
  uint16_t m_step{2};
};

// Walks one test through its states: a start gives 0, event 13 gives 1, event 7 gives 3, and a
// verdict, cancel, end or time-out returns to kNoTest. The last number in a state-change notice is
// a separate status and not the state: reaching state 1 is announced as 3, and reaching state 3
// isn't announced.
TEST_F(ServiceBench, TheServiceTestFollowsTheEventsOfItsScreens) {
  Mode(Utilities::WP_OPERATING_SERVICE);
  Activate(APP_TYPE_SERVICE);
  EXPECT_EQ(app->GetServiceTestState(), APP_ServiceAppl_C::kNoTest);
  EXPECT_FALSE(app->IsProcessing());
  (void)Screens();

  ASSERT_TRUE(app->StartServiceTest(Test("XU0014")));
  EXPECT_EQ(app->GetServiceTestState(), 0);
  EXPECT_TRUE(app->IsProcessing());
  EXPECT_EQ(Screens(), Strings{"On_ServiceTest XU0014 3 1"});
  EXPECT_FALSE(app->StartServiceTest(Test("XU0015"))) << "a second start while one runs";
  EXPECT_EQ(std::string(app->GetCurrentServiceTest().command), "XU0014");

  Event(7);  // not running yet
  EXPECT_EQ(app->GetServiceTestState(), 0);
  Event(13);
  EXPECT_EQ(app->GetServiceTestState(), 1);
  EXPECT_EQ(Screens(), Strings{"On_ServiceTestStateChanged XU0014 3 3"});
  Event(13);  // running already
  EXPECT_EQ(Screens(), Strings{});

  // Confirming restarts the test timer: 1.5 s, then 1.5 s after the confirmation, of 2 s.
  Tick(1500);
  Event(7);
  EXPECT_EQ(app->GetServiceTestState(), 3);
  EXPECT_EQ(Screens(), Strings{}) << "no notification";
  Event(7);  // waiting for the verdict already
  Tick(1500);
  EXPECT_EQ(app->GetServiceTestState(), 3) << "the timer was restarted";

  // Retry: a state change with 0, then the same test anew.
  Event(25);
  EXPECT_EQ(Screens(), (Strings{"On_ServiceTestStateChanged XU0014 3 0", "On_ServiceTest XU0014 3 1"}));
  EXPECT_EQ(app->GetServiceTestState(), 0);

  // Pairs an event sent in state 3 with the status the screens must hear: 14 gives 4, 5 gives 5, 1
  // gives 6 and 26 gives 2.
  struct Verdict {
    uint32_t event;
    uint32_t status;
  } verdicts[] = {{14, 4}, {5, 5}, {1, 6}, {26, 2}};
  for (const auto& v : verdicts) {
    SCOPED_TRACE(v.event);
    // Ends what is still running, since a start is refused during a test: in the first round that
    // is XU0014, which the retry put back into state 0. The notice this causes is discarded by the
    // Screens call before the verdict.
    Event(26);
    ASSERT_TRUE(app->StartServiceTest(Test("XU0016", 7)));
    Event(13);
    Event(7);
    (void)Screens();
    Event(v.event);
    EXPECT_EQ(app->GetServiceTestState(), APP_ServiceAppl_C::kNoTest);
    EXPECT_EQ(Screens(), Strings{"On_ServiceTestStateChanged XU0016 7 " + std::to_string(v.status)});
    Tick(3000);
    EXPECT_EQ(Screens(), Strings{}) << "the test timer was stopped";
  }
  // A verdict outside state 3, cancel and end from the earlier states.
  for (uint32_t event : {14u, 5u, 25u, 1u}) {
    // Event 26 is left out of this loop because it is announced even when no test runs.
    Event(event);
    EXPECT_EQ(Screens(), Strings{}) << "no test: " << event;
  }
  Event(26);
  // The name and channel of the last test survive its end, so this notice still carries XU0016 and
  // 7.
  EXPECT_EQ(Screens(), Strings{"On_ServiceTestStateChanged XU0016 7 2"}) << "also without a test";
  ASSERT_TRUE(app->StartServiceTest(Test("XU0017")));
  Event(14);
  EXPECT_EQ(app->GetServiceTestState(), 0) << "no verdict before state 3";
  Event(1);
  EXPECT_EQ(app->GetServiceTestState(), APP_ServiceAppl_C::kNoTest);
  // The same test is started again so that event 1 is tried from state 1 as well; the cancel above
  // came in state 0.
  ASSERT_TRUE(app->StartServiceTest(Test("XU0017")));
  Event(13);
  (void)Screens();
  Event(1);
  EXPECT_EQ(Screens(), Strings{"On_ServiceTestStateChanged XU0017 3 6"}) << "cancelled while running";

  // The time-out.
  ASSERT_TRUE(app->StartServiceTest(Test("XU0020")));
  (void)Screens();
  // The time-out counts from the start, without waiting for event 13: 1900 ms stays below the 2000
  // ms limit, and 200 more make 2100.
  Tick(1900);
  EXPECT_EQ(Screens(), Strings{});
  Tick(200);
  EXPECT_EQ(Screens(), Strings{"On_ServiceTestStateChanged XU0020 3 7"});
  EXPECT_EQ(app->GetServiceTestState(), APP_ServiceAppl_C::kNoTest);
  EXPECT_FALSE(app->IsProcessing());
}

TEST_F(ServiceBench, EventsBeforeTheFirstTestNeedNoTimer) {
  Activate(APP_TYPE_SERVICE);
  (void)Screens();
  // No test was started, yet event 13 is accepted and leads to state 1.
  Event(13);
  EXPECT_EQ(app->GetServiceTestState(), 1);
  Event(26);
  // The double space is the empty command of a test that was never set, followed by channel 0.
  EXPECT_EQ(Screens(), (Strings{"On_ServiceTestStateChanged  0 3", "On_ServiceTestStateChanged  0 2"}));
}

TEST_F(ServiceBench, AStepControlTimeOutOfSeventySecondsIsHeldWhole) {
  StepControlTimeout(70);
  Activate(APP_TYPE_SERVICE);
  ASSERT_TRUE(app->StartServiceTest(Test("XU0014")));
  // 70 s are 70000 ms, more than the 65535 that 16 bits can hold; cut to 16 bits they would be
  // 70000 - 65536 = 4464 ms.
  EXPECT_EQ(app->GetServiceTestTimeout(), 70000u);
  (void)Screens();
  Tick(69000);
  EXPECT_EQ(app->GetServiceTestState(), 0) << "in 16 bits it would have been 4.5 s";
  // 69000 + 1000 reaches the 70000 ms exactly, and the timer expires on that tick, not on a later
  // one.
  Tick(1000);
  EXPECT_EQ(Screens(), Strings{"On_ServiceTestStateChanged XU0014 3 7"});
}

TEST_F(ServiceBench, TheIdleTimerEndsServiceModeOnlyInServiceMode) {
  struct Row {
    APP_ApplicationType_E type;
    Utilities::WP_OperatingMode_E mode;
    bool leaves;
  } rows[] = {
      {APP_TYPE_SERVICE, Utilities::WP_OPERATING_SERVICE, true},
      {APP_TYPE_SERVICE, Utilities::WP_OPERATING_PRODUCTION, false},
      {APP_TYPE_SERVICE, Utilities::WP_OPERATING_USER, false},
      {APP_TYPE_SERVICE_TOOL_USER_MODE, Utilities::WP_OPERATING_USER, false},
      {APP_TYPE_PRODUCTION, Utilities::WP_OPERATING_SERVICE, false},  // it has no idle timer
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "type " << row.type << " mode " << row.mode);
    Mode(row.mode);
    // Activation comes before the log is started, so the messages it writes can't be mistaken for
    // those of the expiry.
    Activate(row.type);
    BusinessTest::RunLog log;
    log.Start();
    // Stops one second short of the expiry. Without the restart that follows, the next 1000 ms
    // would end service mode in the first row.
    Tick(APP_ServiceAppl_C::kServiceIdleTimeMs - 1000);
    app->RestartServiceIdleTimer();  // counts again in service mode only
    Tick(1000);
    const bool early = log.Take().find("Exit service mode failed") != std::string::npos;
    log.Start();
    // The restarted timer has already counted 1000 ms, so a whole further period surely carries it
    // past its expiry.
    Tick(APP_ServiceAppl_C::kServiceIdleTimeMs);
    const bool left = early || log.Take().find("Exit service mode failed") != std::string::npos;
    // On the bench the module link is missing, so leaving service mode stops at its log line.
    EXPECT_EQ(left, row.leaves);
    EXPECT_FALSE(early) << "restarted, or no expiry that ends service mode";
    // The one-shot check below makes sense only where an expiry shows in the log.
    if (row.mode != Utilities::WP_OPERATING_SERVICE) continue;
    log.Start();
    Tick(APP_ServiceAppl_C::kServiceIdleTimeMs);
    EXPECT_EQ(log.Take().find("Exit service mode failed"), std::string::npos) << "the idle timer runs once";
  }
}

// The screens report every key press through the balance access: in service mode it
// moves the idle expiry two hours on, so service mode ends two hours after the last key.
TEST_F(ServiceBench, AKeyPressInServiceModeMovesTheIdleExpiry) {
  Mode(Utilities::WP_OPERATING_SERVICE);
  Activate(APP_TYPE_SERVICE);
  auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
  BusinessTest::RunLog log;
  log.Start();
  Tick(APP_ServiceAppl_C::kServiceIdleTimeMs - 1000);
  access->restartServiceIdleTimer();
  Tick(1000);
  // Since the key press 1000 + (idle time - 2000) ms have passed, one second less than the idle
  // time; the last tick of 1000 completes it.
  Tick(APP_ServiceAppl_C::kServiceIdleTimeMs - 2000);
  EXPECT_EQ(log.Take().find("Exit service mode failed"), std::string::npos) << "ended although a key was pressed";
  log.Start();
  Tick(1000);
  // On the bench the module link is missing, so leaving service mode stops at its log line.
  EXPECT_NE(log.Take().find("Exit service mode failed"), std::string::npos) << "no end two hours after the key";
}

// A step on the self-test screens reaches the running application through the balance
// access: the test's time-out counts again from there, in each application with tests.
TEST_F(ServiceBench, AStepOnTheTestScreensMovesTheTestTimeOut) {
  auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
  for (const auto type : {APP_TYPE_SERVICE, APP_TYPE_PRODUCTION, APP_TYPE_SERVICE_TOOL_USER_MODE}) {
    SCOPED_TRACE(type);
    Activate(type);
    ASSERT_TRUE(app->StartServiceTest(Test("XU0017")));
    (void)Screens();
    // 1500 ms before the step and 1500 after it exceed the 2 s limit together but not singly, so
    // silence proves the restart. Another 600 ms make 2100 since the step.
    Tick(1500);
    access->restartServiceTestIdleTimer();
    Tick(1500);
    EXPECT_EQ(Screens(), Strings{}) << "timed out although a step was made";
    Tick(600);
    EXPECT_EQ(Screens(), Strings{"On_ServiceTestStateChanged XU0017 3 7"}) << "2 s after the step";
  }
}

TEST_F(ServiceBench, TheServiceProfileIsStoredInTheModuleAndAChangeOfItIsApplied) {
  EditServiceProfile([](uint8_t* b) {
    b[1] = 1;
    b[3] = 1;  // smallest net weight on
    // Clears the whole 20-byte text first, so no tail of an older, longer number stays behind the
    // new one. "1,5x" is not a valid number: the log reports it, and 0.000000 is what gets stored.
    std::memset(b + 4, 0, 20);
    std::memcpy(b + 4, "1,5x", 4);
    // Bytes 118 to 121 reappear below as the values of parameters 41001, 41002, 41003 and 41029,
    // and the 10 in byte 122 as the user step factor.
    b[118] = 1;
    b[119] = 2;
    b[120] = 0;
    b[121] = 3;
    b[122] = 10;
    b[123] = 0;
  });
  // Set before Activate, because the profile is sent to the module during activation.
  RefusingService::refused().store(41002);
  BusinessTest::RunLog log;
  log.Start();
  Activate(APP_TYPE_SERVICE);
  const std::string logged = log.Take();
  EXPECT_NE(logged.find("Failed to active weighing parame: M02:Environment Condition, fail status is 5."),
            std::string::npos);
  EXPECT_NE(logged.find("smallest net weight is wrong!"), std::string::npos);
  // The refused 41002 is expected in the list, and so are the parameters after it: one refusal
  // must not stop the rest from being stored.
  const Strings modules = m_notices.Calls("Store");
  EXPECT_EQ(modules,
            (Strings{"StoreSimpleParameter 41001 1", "StoreSimpleParameter 41002 2", "StoreSimpleParameter 41003 0",
                     "StoreSimpleParameter 41029 3", "StoreBrevoltParameter 0.000000 1"}));
  EXPECT_EQ(m_notices.Calls("SetUserStepFactor"), Strings{"SetUserStepFactor 10"});

  RefusingService::refused().store(0);
  (void)m_notices.Take();
  app->On_NVArrayDataChange(60032, 0);
  EXPECT_EQ(m_notices.Calls("Store"), Strings{}) << "the ordinary profiles do not matter here";
  // Bytes not touched here keep their values from the first edit, which is why 41001, 41003 and
  // 41029 are expected unchanged below.
  EditServiceProfile([](uint8_t* b) {
    b[119] = 1;
    std::memset(b + 4, 0, 20);
    std::memcpy(b + 4, "2.5", 3);
    std::memset(b + 24, 0, 4);  // grams
  });
  (void)m_notices.Take();
  // The test reports the change itself, after emptying the recorder, so the calls below stem from
  // this notification. It stores the full set again, not just the values that differ.
  app->On_NVArrayDataChange(60036, 0);
  EXPECT_EQ(m_notices.Calls("Store"),
            (Strings{"StoreSimpleParameter 41001 1", "StoreSimpleParameter 41002 1", "StoreSimpleParameter 41003 0",
                     "StoreSimpleParameter 41029 3", "StoreBrevoltParameter 2.500000 1"}));
}

}  // namespace
}  // namespace AppTest
