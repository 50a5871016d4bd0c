// Automatic logout and standby on the state machine with ticks driven by the test: what
// holds the idle countdown back, when it fires, the host-line rules and waking up.

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "AutoFixture.h"
#include "CommandCoreFixture.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/system/standby/SYS_LogoutMode.h"
#include "balance/system/standby/SYS_SleepMode.h"
#include "command/CMD_CommonCommandMngr.h"
#include "publish/PublishFixture.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;
using namespace AutoTest;

namespace {

// Lets the tests act as the clock: each Tick(1000) stands for one idle second, and the checks read
// the system state, the watch's counter and the calls noted by this port. The Logout and Sleep
// fixtures write the settings records first, flush them, set Working and then call Init, so the
// countdown starts at 60 with one minute configured. Logout tests feed activity in through keys,
// host lines, weights, errors and publishing; Sleep tests enter and leave standby and compare the
// port's calls in order. Both fixtures go through singletons, so TearDown must uninitialise them
// before the next test starts.
class RecordingStandby : public SYS_StandbyPort_I {
 public:
  bool IsFiveDecimalBalance() override { return fiveDecimals; }
  // A fixed 70 % that is not noted. Waking must put back the level read here, which is why the
  // standby test ends with "SetChamberLight 70".
  bool GetChamberLight(unsigned& percent) override {
    percent = 70;
    return true;
  }
  bool SetChamberLight(unsigned percent) override { return Note("SetChamberLight " + std::to_string(percent)); }
  void ChangeStateInfo(unsigned type, unsigned value) override {
    Note("ChangeStateInfo " + std::to_string(type) + " " + std::to_string(value));
  }
  bool ServiceSoftwareConnected() override { return false; }
  void NotifyExitSleep() override { Note("On_ExitSleepModeMsg"); }
  // Returns a copy made under the lock, so a test can compare it while further calls are still
  // being noted.
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }
  bool fiveDecimals{true};

 private:
  // The single place where calls are recorded. It returns true, so the light setter built on it
  // reports success.
  bool Note(const std::string& call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
    return true;
  }
  std::mutex m_mutex;
  std::vector<std::string> m_calls;
};

class Logout : public AutoFixture {
 protected:
  void SetUp() override {
    AutoFixture::SetUp();
    // An ASSERT in the base SetUp returns only from that function, so its failure has to be asked
    // for here before the settings are written.
    if (HasFatalFailure()) return;
    WriteBytes(60027, {{13, 1}, {0, 0}});  // user management on, no standby
    WriteBytes(60220, {{0, 1}, {1, 1}});   // automatic logout after 1 minute
    Flush();
    SYS_CurrentUser_C::SetCurrentUserName("anna");
    State(SYS_STATE_WORKING);
    logout()->Init();
    // Without this check, a test expecting that no logout happens could pass merely because the
    // watch was off.
    ASSERT_TRUE(logout()->Watch().IsEnabled());
  }
  void TearDown() override {
    SYS_LogoutMode_C::Uninit();
    AutoFixture::TearDown();
  }
  static SYS_LogoutMode_C* logout() { return SYS_LogoutMode_C::Instance(); }
  // The module link fails (an interruptive error) or comes back; the balance stays in Working.
  static void InterruptiveError(bool on) {
    // Shared by the error row's apply and undo. The exception is posted with 1 to raise it and
    // with 0 to clear it.
    auto* errors = SYS_ErrorHandler_C::Instance();
    if (!on) errors->Startup();  // a raised status takes no further errors
    errors->ResumeExceptionProcessing();
    ASSERT_EQ(PlatformCore::SYS_Exception_C::Instance()->PostException(121, on ? 1 : 0), 0u);
    // Polls until the handler reports the wanted state, because the post itself only confirms that
    // the exception was taken. The next tick must not run before that.
    ASSERT_TRUE(BusinessTest::Eventually([&] { return errors->IsCriticalErrorOccured() == on; }));
  }
};

// One minute gives 60 ticks: after 59 the state is still Working, and the 60th logs out, empties
// the user name and stops the timer.
TEST_F(Logout, FiresAfterMinutesTimesSixtyIdleTicks) {
  Ticks(1000, 59);
  EXPECT_EQ(State(), SYS_STATE_WORKING);
  Tick(1000);
  EXPECT_EQ(State(), SYS_STATE_LOGOUT);
  EXPECT_TRUE(SYS_CurrentUser_C::GetCurrentUserName().empty());
  EXPECT_FALSE(logout()->IsTimerRunning());
}

// A printer channel that takes every record and never reports it done: the publish
// manager stays publishing until the cycle is cancelled.
class OpenPublishing {
 public:
  // Sinks and factory are set before Init, and the connection is reported as created and then
  // connected, so that a printer is there when publishing starts. Other device types get no proxy.
  OpenPublishing() {
    m_proxy->accepts.store(true);
    PUB_PublishManage_C::SetSinks(&m_sinks);
    PUB_PublishManage_C::SetProxyFactory([this](PlatformCore::QZ_DEVICE_LogicalType_E type) {
      return type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER ? m_proxy : nullptr;
    });
    Manager()->Init();
    Manager()->On_ConnectionCreated(90, PlatformCore::QZ_DEVICE_LOGICAL_PRINTER, PlatformCore::QZ_DEVICE_TYPE_NETWORK);
    Manager()->On_ConnectionConnected(90, PlatformCore::QZ_DEVICE_TYPE_NETWORK);
  }
  // The factory holds this object's address and the sinks are a member, so both are taken back
  // here, after the manager is released and before the members go.
  ~OpenPublishing() {
    Manager()->Release();
    PUB_PublishManage_C::SetProxyFactory({});
    PUB_PublishManage_C::SetSinks(nullptr);
  }
  static void Start() {
    Manager()->PublishFormatResultData(PUB_TYPE_BASIC_SAMPLE, PUB_FormatUnion{});
    // Proves that the cycle really stays open; otherwise the publishing row would test an idle
    // manager.
    ASSERT_TRUE(Manager()->IsInPublishing());
  }
  static void End() { Manager()->CancelPublish(); }

 private:
  static PUB_PublishManage_C* Manager() { return PUB_PublishManage_C::Instance(); }
  PublishTest::Sequence m_sinks;
  std::shared_ptr<PublishTest::FakeProxy> m_proxy =
      std::make_shared<PublishTest::FakeProxy>(PlatformCore::QZ_DEVICE_LOGICAL_PRINTER);
};

// Runs each row twice against the counter: with the condition applied a tick must reload it to 60,
// and after the undo a tick must count down to 59 again.
TEST_F(Logout, EachConditionOnItsOwnReloadsTheCounter) {
  WriteBytes(60027, {{12, 1}});  // communication on, for the publishing row
  Flush();
  // A local object, so the manager is released at the end of the test, before the fixture's
  // TearDown.
  OpenPublishing publishing;
  struct Case {
    const char* name;
    std::function<void()> apply;
    std::function<void()> undo;
  };
  const int host = Connection(PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND);
  // The weight rows separate two rules. 6.6 g is exactly 3 % of 220 g and holds the countdown
  // although the load is still; 1 g is far below that and holds it only because it is moving.
  const Case cases[] = {
      {"a key", [] { logout()->DoInterAction(); }, [] {}},
      {"a host line", [&] { (void)logout()->On_BeforeKVELCommand(host, "S"); }, [] {}},
      {"3 % of range 0 on the pan (220 g)", [] { logout()->On_AnyWeightUpdate(Weight(6.6, 0)); },
       [] { logout()->On_AnyWeightUpdate(Weight(0, 0)); }},
      {"a moved load", [] { logout()->On_AnyWeightUpdate(Weight(1, 1)); }, [] {}},
      {"an excluded state", [] { State(SYS_STATE_BLOCK); }, [] { State(SYS_STATE_WORKING); }},
      {"an interruptive error", [] { InterruptiveError(true); }, [] { InterruptiveError(false); }},
      {"publishing", [] { OpenPublishing::Start(); }, [] { OpenPublishing::End(); }},
      // The host's SIR itself is a line; here only the repeated replies it started run.
      {"a host streaming weights (SIR)",
       [&] {
         // Starts the repeated replies directly, without sending a line through
         // On_BeforeKVELCommand, since a line would reload the counter by itself.
         PlatformCore::CMD_CommonCommandMngr_C::Instance()->SetWeightRequest(SecurityCore::CMD_REQUEST_SIR, 0, host,
                                                                             SecurityCore::CMD_COMMANDSET_KVEL);
       },
       [] { PlatformCore::CMD_CommonCommandMngr_C::Instance()->StopAllWeightRequest(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logout()->ResetInactivityCounters();
    Ticks(1000, 10);
    // Ten ticks bring 60 down to 50, so a reload to 60 can be told from a counter that merely
    // stood still.
    ASSERT_EQ(logout()->Watch().GetCounter(), 50u);
    c.apply();
    Tick(1000);
    EXPECT_EQ(logout()->Watch().GetCounter(), 60u);
    c.undo();
    // Resets first, because undoing a condition may itself count as activity; the 59 then shows
    // that nothing holds the countdown any more.
    logout()->ResetInactivityCounters();
    Tick(1000);
    EXPECT_EQ(logout()->Watch().GetCounter(), 59u);
  }
  // A light, still load below 3 % lets it count down.
  logout()->On_AnyWeightUpdate(Weight(6.5, 0));
  logout()->ResetInactivityCounters();
  Ticks(1000, 3);
  EXPECT_EQ(logout()->Watch().GetCounter(), 57u);
}

// The same 60 ticks that would log out end in Block when a reason is stored beforehand.
TEST_F(Logout, APendingBlockReasonBlocksInstead) {
  ASSERT_TRUE(SYS_System_C::SaveBlockBalanceReason(2));
  Ticks(1000, 60);
  EXPECT_EQ(State(), SYS_STATE_BLOCK);
}

TEST_F(Logout, ExemptLinesAreNoActivity) {
  const int printer = Connection(PlatformCore::QZ_DEVICE_LOGICAL_PRINTER);
  const int host = Connection(PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND);
  const int display = Connection(PlatformCore::QZ_DEVICE_LOGICAL_SECOND_DISPLAY);
  struct Case {
    int connection;
    const char* line;
    bool activity;
  };
  // The exemption depends on line and channel together: "I4" is exempt from the printer but counts
  // from the host, and "XD11 1" is exempt only from the second display. In "\x02S" the escape ends
  // before the S, which is no hex digit, so the line is the byte 0x02 followed by S.
  const Case cases[] = {
      {printer, "I4", false}, {host, "I4", true},         {printer, "DAT", false}, {printer, "TIM", false},
      {printer, "S", true},   {display, "XD11 1", false}, {host, "XD11 1", true},  {host, "\x02S", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.connection) + " " + c.line);
    logout()->ResetInactivityCounters();
    // In Working the result is false even for lines that count as activity: the line is noticed
    // but left to the command core.
    EXPECT_FALSE(logout()->On_BeforeKVELCommand(c.connection, c.line));
    Tick(1000);
    // From a full counter, an activity line leaves 60 after the tick, an exempt one 59.
    EXPECT_EQ(logout()->Watch().GetCounter(), c.activity ? 60u : 59u);
  }
}

TEST_F(Logout, BlockAndLogoutTakeEveryLine) {
  const int host = Connection(PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND);
  for (SYS_SystemState_E state : {SYS_STATE_BLOCK, SYS_STATE_LOGOUT}) {
    SCOPED_TRACE(state);
    State(state);
    EXPECT_TRUE(logout()->On_BeforeKVELCommand(host, "S"));
    EXPECT_TRUE(logout()->On_BeforeKVELCommand(host, "\x02S"));  // the 0x02 rule is the activity's only
  }
  State(SYS_STATE_WORKING);
  // The answer follows the current state, so nothing from Block or Logout lingers once Working is
  // back.
  EXPECT_FALSE(logout()->On_BeforeKVELCommand(host, "S"));
}

// Through the command core: while blocked or logged out every host line is answered
// "EL" on its channel and runs no further.
TEST_F(Logout, BlockedOrLoggedOutTheHostChannelGetsEL) {
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  auto* kvel = SYS_KVELCommandMngr_C::Instance();
  // Lives on this test's stack while the core holds its address, so the handler is set to nullptr
  // before the test ends.
  BusinessTest::CommandLineChannel channel;
  core->Init();
  core->InstallCommandChannelHandler(&channel);
  kvel->Init();
  SecurityCore::CMD_EnableAccessRight(0x041);
  const int host = Connection(PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND);
  for (SYS_SystemState_E state : {SYS_STATE_BLOCK, SYS_STATE_LOGOUT}) {
    SCOPED_TRACE(state);
    State(state);
    (void)core->ProcessCommand(host, "I4");
    // Exactly one answer is expected in each state, so Take must also empty the channel for the
    // second round.
    EXPECT_EQ(channel.Take(), std::vector<std::string>{"EL"});
  }
  State(SYS_STATE_WORKING);
  (void)core->ProcessCommand(host, "I4");
  const std::vector<std::string> working = channel.Take();
  // Checked first, because an empty list would also differ from "EL" and let the next check pass
  // with no answer at all.
  EXPECT_FALSE(working.empty());
  EXPECT_NE(working, std::vector<std::string>{"EL"});
  kvel->Release();
  core->InstallCommandChannelHandler(nullptr);
  SecurityCore::CMD_Reset_AccessRight();
}

// Only the user management byte changes; the logout minutes stay set. The flush alone has to
// switch the watch off and stop the timer, with no call to the logout itself.
TEST_F(Logout, OffWithoutUserManagement) {
  WriteBytes(60027, {{13, 0}});
  Flush();
  EXPECT_FALSE(logout()->Watch().IsEnabled());
  EXPECT_FALSE(logout()->IsTimerRunning());
}

class Sleep : public AutoFixture {
 protected:
  void SetUp() override {
    AutoFixture::SetUp();
    if (HasFatalFailure()) return;
    const uint8_t supported = 1;
    // Standby must be marked as supported in the system data before Init, or the settings below
    // would not be enough to enable the watch.
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVSystemData(21009, &supported, 0, "k1"), 0);
    WriteBytes(60027, {{0, 1}, {1, 1}});  // standby after 1 minute
    WriteBytes(60024, {{0, 5}});          // screen brightness 5
    Flush();
    SYS_PeripheralMngr_C::Instance()->Init();  // the brightness standby saves
    // Set before Init, so that no standby call can go anywhere but to the recording port.
    SYS_SleepMode_C::SetPort(&m_standby);
    State(SYS_STATE_WORKING);
    sleep()->Init();
    ASSERT_TRUE(sleep()->Watch().IsEnabled());
    // Drops the calls made during the setup, so the tests can compare the whole list of brightness
    // calls.
    m_log.Clear();
  }
  void TearDown() override {
    // Standby goes down while its port is still set; only then is the port withdrawn, since it
    // belongs to this fixture.
    SYS_SleepMode_C::Uninit();
    SYS_SleepMode_C::SetPort(nullptr);
    SYS_PeripheralMngr_C::Instance()->Uninit();
    AutoFixture::TearDown();
  }
  static SYS_SleepMode_C* sleep() { return SYS_SleepMode_C::Instance(); }
  RecordingStandby m_standby;
};

TEST_F(Sleep, StandbyAfterTheIdleMinutesAndBack) {
  Ticks(1000, 59);
  EXPECT_EQ(State(), SYS_STATE_WORKING);
  Tick(1000);
  ASSERT_EQ(State(), SYS_STATE_STANDBY);
  // Standby dims from the stored 5 to 2. The saved 5 comes back on waking, as the second check of
  // this list shows.
  EXPECT_EQ(m_log.Calls("BacklightSetBrightness"), std::vector<std::string>{"BacklightSetBrightness 2"});
  EXPECT_EQ(m_standby.Calls(), (std::vector<std::string>{"SetChamberLight 0", "ChangeStateInfo 1 1"}));
  // Host lines in standby are no activity, and the countdown is stopped.
  EXPECT_FALSE(sleep()->IsTimerRunning());
  sleep()->ExitStandBy();
  EXPECT_EQ(State(), SYS_STATE_WORKING);
  EXPECT_EQ(m_log.Calls("BacklightSetBrightness"),
            (std::vector<std::string>{"BacklightSetBrightness 2", "BacklightSetBrightness 5"}));
  // The lists grow over the whole test, so the first two entries are those of entering. Waking
  // notifies the exit first, then changes the state info, and switches the light back on last.
  EXPECT_EQ(m_standby.Calls(),
            (std::vector<std::string>{"SetChamberLight 0", "ChangeStateInfo 1 1", "On_ExitSleepModeMsg",
                                      "ChangeStateInfo 1 2", "SetChamberLight 70"}));
  EXPECT_TRUE(sleep()->IsTimerRunning());
  // Waking starts a full countdown instead of going on from the 0 that led to standby.
  EXPECT_EQ(sleep()->Watch().GetCounter(), 60u);
}

TEST_F(Sleep, TheChamberLightStaysOnBelowFiveDecimals) {
  // Must be set before standby is entered. The expected list then has no light call, only the
  // state info.
  m_standby.fiveDecimals = false;
  sleep()->EnterStandBy(false);
  ASSERT_EQ(State(), SYS_STATE_STANDBY);
  EXPECT_EQ(m_standby.Calls(), std::vector<std::string>{"ChangeStateInfo 1 1"});
}

TEST_F(Sleep, ABlockReasonStoredInStandbyWakesIntoBlockOnce) {
  sleep()->EnterStandBy(false);
  ASSERT_EQ(State(), SYS_STATE_STANDBY);
  // Stored after standby was entered, so it can only be found on the way out.
  ASSERT_TRUE(SYS_System_C::SaveBlockBalanceReason(2));
  m_log.Clear();
  const uint64_t changes = SYS_StateMachine_C::Instance()->ChangeCount();
  sleep()->ExitStandBy();
  EXPECT_EQ(State(), SYS_STATE_BLOCK);
  // One single change means that the state goes from Standby straight to Block, without passing
  // through Working.
  EXPECT_EQ(SYS_StateMachine_C::Instance()->ChangeCount(), changes + 1);
  EXPECT_EQ(m_log.Calls("On_SystemStateChanges 6").size(), 1u);
}

// Standby waits while the balance starts up or shows an error.
TEST_F(Sleep, StartUpAndTheErrorStateHoldTheCountdownBack) {
  for (SYS_SystemState_E state : {SYS_STATE_STARTUP, SYS_STATE_ERROR}) {
    SCOPED_TRACE(state);
    sleep()->ResetInactivityCounters();
    Ticks(1000, 10);
    ASSERT_EQ(sleep()->Watch().GetCounter(), 50u);
    State(state);
    // Twice the configured minute, so standby would certainly have come if these ticks counted.
    // The counter is reloaded to 60 instead of being frozen at 50.
    Ticks(1000, 120);
    EXPECT_EQ(State(), state) << "no standby";
    EXPECT_EQ(sleep()->Watch().GetCounter(), 60u);
    State(SYS_STATE_WORKING);
    sleep()->ResetInactivityCounters();
    Tick(1000);
    EXPECT_EQ(sleep()->Watch().GetCounter(), 59u);
  }
}

// The second tick counts only while automatic sleep is on; off, no timer runs for it.
TEST_F(Sleep, TheInactivityTickRunsOnlyWhileAutomaticSleepIsOn) {
  EXPECT_TRUE(sleep()->IsTimerRunning());
  WriteBytes(60027, {{0, 0}});
  // Reports the changed record directly instead of flushing, so the check depends on this handler
  // alone.
  sleep()->On_NVDataChange(60027);
  EXPECT_FALSE(sleep()->Watch().IsEnabled());
  EXPECT_FALSE(sleep()->IsTimerRunning());
  WriteBytes(60027, {{0, 1}});
  // Reads the setting again and restarts timer and counter, here with the full 60.
  sleep()->EnableAutoSleep();
  EXPECT_TRUE(sleep()->IsTimerRunning());
  EXPECT_EQ(sleep()->Watch().GetCounter(), 60u);
}

TEST_F(Sleep, NotBeforeInit) {
  // Takes back the Init from SetUp. EnterStandBy must then leave the state alone, and TearDown's
  // second Uninit must be harmless.
  SYS_SleepMode_C::Uninit();
  sleep()->EnterStandBy(false);
  EXPECT_EQ(State(), SYS_STATE_WORKING);
}

}  // namespace
