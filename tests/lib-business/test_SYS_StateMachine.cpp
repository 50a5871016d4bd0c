#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "StateFixture.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "publish/PublishFixture.h"
#include "system/exception/SYS_Exception.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

using namespace BalanceBusiness;
using namespace BusinessTest;

namespace {

// A publishing channel that notes in the call log when its timers are switched.
class TimerProxy final : public PublishTest::FakeProxy {
 public:
  TimerProxy(PlatformCore::QZ_DEVICE_LogicalType_E type, CallLog& log) : FakeProxy(type), m_log(log) {}
  void doEnableProxyTimer(bool on) override { m_log.Record(std::string("ProxyTimer ") + (on ? "1" : "0")); }

 private:
  CallLog& m_log;
};

class StateMachine : public StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    if (HasFatalFailure()) return;
    // One channel, so that each switch of the publishing timers is noted once.
    PUB_PublishManage_C::SetProxyFactory([this](PlatformCore::QZ_DEVICE_LogicalType_E type) {
      return type == PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND ? std::make_shared<TimerProxy>(type, m_log) : nullptr;
    });
    PUB_PublishManage_C::Instance()->Init();
  }
  void TearDown() override {
    PUB_PublishManage_C::Instance()->Release();
    PUB_PublishManage_C::SetProxyFactory({});
    m_standIns.runningType.store(-1);
    StateFixture::TearDown();
  }
  SYS_StateMachine_C* machine() { return SYS_StateMachine_C::Instance(); }
  static SYS_BalanceProcedureMngr_C* procedures() { return SYS_BalanceProcedureMngr_C::Instance(); }
  // The module reports a procedure of its own (2 tare, 3 zero) that runs until it answers.
  static void ModuleRuns(int32_t type) {
    procedures()->On_BalanceOperatingStateChanged(type);
    ASSERT_TRUE(procedures()->IsProcedureInProgress());
  }
  bool change(uint32_t state) { return machine()->ChangeSystemState(static_cast<SYS_SystemState_E>(state)); }
  std::vector<std::string> notifications() { return m_log.Calls("On_SystemStateChanges"); }
  static PlatformCore::ADP_PowerState_E power() {
    return PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetPowerState();
  }
};

struct RightsCase {
  const char* name;
  int mode;
  bool approved;
  uint16_t words[8];  // states 1..8
};

TEST_F(StateMachine, EachStateGrantsItsRightsWord) {
  const RightsCase cases[] = {
      {"user mode, not approved", 0, false, {0x3C1, 0x3C1, 0x040, 0x040, 0x2C1, 0x3C1, 0x3C1, 0x2C1}},
      {"user mode, approved", 0, true, {0x341, 0x341, 0x040, 0x040, 0x241, 0x341, 0x341, 0x241}},
      {"production mode, approved", 1, true, {0x3C1, 0x3C1, 0x040, 0x040, 0x2C1, 0x3C1, 0x3C1, 0x2C1}},
  };
  // The approval stays once set: the unapproved case runs first.
  for (const RightsCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetMode(c.mode);
    if (c.approved) Approve();
    for (uint32_t state = 1; state <= 8; ++state) {
      ASSERT_TRUE(change(state)) << state;
      EXPECT_EQ(RightsWord(), c.words[state - 1]) << "state " << state;
    }
  }
}

TEST_F(StateMachine, PowerStatePerState) {
  const PlatformCore::ADP_PowerState_E expected[] = {PlatformCore::ADP_POWER_STARTUP, PlatformCore::ADP_POWER_BY_LINE,
                                                     PlatformCore::ADP_POWER_STANDBY, PlatformCore::ADP_POWER_STANDBY,
                                                     PlatformCore::ADP_POWER_BY_LINE, PlatformCore::ADP_POWER_BY_LINE,
                                                     PlatformCore::ADP_POWER_BY_LINE, PlatformCore::ADP_POWER_BY_LINE};
  for (uint32_t state = 1; state <= 8; ++state) {
    ASSERT_TRUE(change(state));
    EXPECT_EQ(power(), expected[state - 1]) << state;
    EXPECT_EQ(machine()->GetSystemState(), state);
  }
}

TEST_F(StateMachine, NothingIsGrantedBeforeTheFirstChange) {
  EXPECT_EQ(machine()->GetSystemState(), SYS_STATE_NONE);
  EXPECT_EQ(RightsWord(), 0);
}

TEST_F(StateMachine, StartupChainChangingInsideEnterNotifiesInOrder) {
  m_log.hook = [this](const std::string& call) {
    if (call == "StartupManager::Start") (void)change(SYS_STATE_WORKING);
  };
  ASSERT_TRUE(change(SYS_STATE_STARTUP));
  EXPECT_EQ(machine()->GetSystemState(), SYS_STATE_WORKING);
  EXPECT_EQ(notifications(), (std::vector<std::string>{"On_SystemStateChanges 1", "On_SystemStateChanges 2"}));
  // Working's Enter ran to its end after Startup's was replaced: its publishing timers run.
  EXPECT_EQ(m_log.Calls("ProxyTimer"), std::vector<std::string>{"ProxyTimer 1"});
}

TEST_F(StateMachine, UnknownStateLeavesNoStateAndALaterChangeWorks) {
  ASSERT_TRUE(change(SYS_STATE_WORKING));
  m_log.Clear();
  EXPECT_FALSE(change(9));
  EXPECT_EQ(machine()->GetSystemState(), SYS_STATE_NONE);
  // The old state was left.
  EXPECT_EQ(m_log.Calls("SuspendApplicationManager").size(), 1u);
  EXPECT_TRUE(notifications().empty());
  m_log.Clear();
  ASSERT_TRUE(change(SYS_STATE_WORKING));
  EXPECT_EQ(machine()->GetSystemState(), SYS_STATE_WORKING);
  EXPECT_EQ(notifications(), (std::vector<std::string>{"On_SystemStateChanges 2"}));
  // Nothing was there to leave.
  EXPECT_TRUE(m_log.Calls("SuspendApplicationManager").empty());
}

TEST_F(StateMachine, StandbyToPowerSaveKeepsTheNodeStoppedAndTheQueueInactive) {
  ASSERT_TRUE(change(SYS_STATE_STANDBY));
  ASSERT_TRUE(change(SYS_STATE_POWERSAVE));
  machine()->WaitModuleNodeIdle();
  EXPECT_EQ(m_node.starts.load(), 0);
  EXPECT_EQ(m_node.stops.load(), 1);
  EXPECT_TRUE(SYS_ErrorHandler_C::Instance()->IsSuspended());
  EXPECT_EQ(PlatformCore::SYS_Exception_C::Instance()->PostException(121, 1), PlatformCore::SYS_Exception_C::kNoQueue);
  EXPECT_EQ(RightsWord(), 0x040);
  // Power save pauses the trigger and ends repeated replies.
  EXPECT_EQ(SYS_KeyControlMngr_C::GetInstance()->GetMode(), 1);
  for (const char* call : {"OnBalanceEvent 611", "LedSetEnabled 0", "DisableAutoSleep", "DisableAutoLogout",
                           "setPauseTrigger 1", "SuspendApplicationManager"})
    EXPECT_EQ(m_log.Calls(call).size(), 1u) << call;
}

// Entering PowerSave, Error or Block cancels the procedure the module runs: the screens
// see its cancel step (18); Block also finishes it at once, and the application hears
// of the end before it goes.
TEST_F(StateMachine, PowerSaveErrorAndBlockCancelTheRunningProcedure) {
  m_standIns.runningType.store(0);
  const struct {
    SYS_SystemState_E state;
    bool ended;
  } cases[] = {{SYS_STATE_POWERSAVE, false}, {SYS_STATE_ERROR, false}, {SYS_STATE_BLOCK, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    ASSERT_TRUE(change(SYS_STATE_WORKING));
    ModuleRuns(2);
    m_log.Clear();
    ASSERT_TRUE(change(c.state));
    EXPECT_EQ(m_log.Calls("On_BalanceProcedureStateChanged"),
              std::vector<std::string>{"On_BalanceProcedureStateChanged 2 18"});
    EXPECT_EQ(procedures()->IsProcedureInProgress(), !c.ended);
    EXPECT_EQ(
        m_log.Calls("On_BalanceProcedureByCommandFinish"),
        c.ended ? std::vector<std::string>{"On_BalanceProcedureByCommandFinish 2 2"} : std::vector<std::string>{});
    procedures()->On_BalanceOperatingStateChanged(1);  // the module back to weighing
  }
  // Without a procedure nothing is cancelled.
  ASSERT_TRUE(change(SYS_STATE_WORKING));
  m_log.Clear();
  ASSERT_TRUE(change(SYS_STATE_BLOCK));
  EXPECT_TRUE(m_log.Calls("On_BalanceProcedureStateChanged").empty());
}

// The publishing timers run in Working, Logout's successors and EULA, and rest elsewhere.
TEST_F(StateMachine, PublishingTimersFollowTheStates) {
  struct Step {
    SYS_SystemState_E state;
    std::vector<std::string> timers;  // what leaving the last state and entering this one switched
  };
  const std::vector<Step> steps = {
      {SYS_STATE_WORKING, {"ProxyTimer 1"}},
      {SYS_STATE_POWERSAVE, {"ProxyTimer 0", "ProxyTimer 0"}},
      {SYS_STATE_WORKING, {"ProxyTimer 1", "ProxyTimer 1"}},
      {SYS_STATE_STANDBY, {"ProxyTimer 0", "ProxyTimer 0"}},
      {SYS_STATE_LOGOUT, {"ProxyTimer 1", "ProxyTimer 0"}},
      {SYS_STATE_EULA, {"ProxyTimer 1", "ProxyTimer 1"}},
      {SYS_STATE_ERROR, {"ProxyTimer 0", "ProxyTimer 0"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.state);
    m_log.Clear();
    ASSERT_TRUE(change(step.state));
    EXPECT_EQ(m_log.Calls("ProxyTimer"), step.timers);
  }
}

TEST_F(StateMachine, LeavingStandbyStartsTheNodeOnceOffTheRequestingThread) {
  ASSERT_TRUE(change(SYS_STATE_STANDBY));
  EXPECT_TRUE(SYS_ErrorHandler_C::Instance()->IsSuspended());
  ASSERT_TRUE(change(SYS_STATE_WORKING));
  machine()->WaitModuleNodeIdle();
  EXPECT_EQ(m_node.starts.load(), 1);
  EXPECT_NE(m_node.lastThread(), std::this_thread::get_id());
  EXPECT_FALSE(SYS_ErrorHandler_C::Instance()->IsSuspended());
  EXPECT_EQ(PlatformCore::SYS_Exception_C::Instance()->PostException(0, 0), PlatformCore::SYS_Exception_C::kDone);
}

TEST_F(StateMachine, PowerSaveToWorkingResumesAndStartsTheNode) {
  ASSERT_TRUE(change(SYS_STATE_POWERSAVE));
  ASSERT_TRUE(change(SYS_STATE_WORKING));
  machine()->WaitModuleNodeIdle();
  EXPECT_TRUE(m_node.running.load());
  EXPECT_EQ(m_node.starts.load(), 1);
  EXPECT_FALSE(SYS_ErrorHandler_C::Instance()->IsSuspended());
  EXPECT_EQ(PlatformCore::SYS_Exception_C::Instance()->PostException(0, 0), PlatformCore::SYS_Exception_C::kDone);
}

TEST_F(StateMachine, APendingFatalErrorStopsTheRestOfWorkingsEnter) {
  ASSERT_TRUE(change(SYS_STATE_STANDBY));
  SYS_ErrorHandler_C::Instance()->SetStatus(SYS_ERROR_HANDLER_FATAL);
  m_log.Clear();
  // Standby's Leave resumes processing, which raises Error: the change to Working is superseded.
  EXPECT_FALSE(change(SYS_STATE_WORKING));
  EXPECT_EQ(machine()->GetSystemState(), SYS_STATE_ERROR);
  EXPECT_EQ(notifications(), (std::vector<std::string>{"On_SystemStateChanges 5"}));

  // From Logout, Working's own Enter resumes processing and meets the fatal status.
  ASSERT_TRUE(change(SYS_STATE_LOGOUT));
  SYS_ErrorHandler_C::Instance()->SetStatus(SYS_ERROR_HANDLER_FATAL);
  m_log.Clear();
  ASSERT_TRUE(change(SYS_STATE_WORKING));
  EXPECT_EQ(machine()->GetSystemState(), SYS_STATE_ERROR);
  EXPECT_EQ(notifications(), (std::vector<std::string>{"On_SystemStateChanges 2", "On_SystemStateChanges 5"}));
  const auto calls = m_log.Calls();
  const auto error = std::find(calls.begin(), calls.end(), "On_SystemStateChanges 5");
  ASSERT_NE(error, calls.end());
  for (auto it = error; it != calls.end(); ++it) {
    EXPECT_NE(*it, "ProxyTimer 1");
    EXPECT_NE(*it, "OnBalanceEvent 638");
  }
  EXPECT_EQ(m_log.Calls("ProxyTimer").back(), "ProxyTimer 0");
  EXPECT_EQ(RightsWord(), 0x2C1);
}

TEST_F(StateMachine, WorkingInProductionModeLightsTheStatusLight) {
  SetMode(1);
  ASSERT_TRUE(change(SYS_STATE_WORKING));
  EXPECT_EQ(m_log.Calls("LedSetEnabled"), std::vector<std::string>{"LedSetEnabled 1"});
  EXPECT_EQ(m_log.Calls("LedSetBrightness"), std::vector<std::string>{"LedSetBrightness 5"});
  EXPECT_EQ(m_log.Calls("LedSetColor"), std::vector<std::string>{"LedSetColor 1 0"});  // type 0: red, steady
  // No exception processing is resumed in production mode.
  EXPECT_TRUE(m_log.Calls("OnBalanceEvent 638").empty());
}

TEST_F(StateMachine, PauseAndResumeOnlyInWorking) {
  ASSERT_TRUE(change(SYS_STATE_ERROR));
  m_log.Clear();
  machine()->PauseSystem();
  machine()->ResumeSystem();
  EXPECT_TRUE(m_log.Calls().empty());
  ASSERT_TRUE(change(SYS_STATE_WORKING));
  m_log.Clear();
  machine()->PauseSystem();
  machine()->ResumeSystem();
  EXPECT_EQ(m_log.Calls(), (std::vector<std::string>{"SuspendApplicationManager", "ResumeApplicationManager"}));
}

TEST_F(StateMachine, TwoThreadsChangingStates) {
  auto loop = [this](uint32_t first) {
    for (int n = 0; n < 200; ++n) (void)change(first + static_cast<uint32_t>(n % 7));
  };
  std::thread other(loop, 2);
  loop(1);
  other.join();
  machine()->WaitModuleNodeIdle();
  const uint32_t state = machine()->GetSystemState();
  EXPECT_GE(state, 1u);
  EXPECT_LE(state, 8u);
}

}  // namespace
