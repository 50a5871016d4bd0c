// The balance access in front of the rest modes, with automatic logout, standby and
// power saving running on the state machine and ticks driven by the test: key presses
// on the screens hold the countdowns back, the screens log in and out, block, sleep and
// wake, and a long software job keeps every timer off until it ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoFixture.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/system/standby/SYS_LogoutMode.h"
#include "balance/system/standby/SYS_PowerSavingMode.h"
#include "balance/system/standby/SYS_SleepMode.h"
#include "balanceinterface/IMP_BalanceAccess.h"

using namespace BalanceBusiness;
using namespace AutoTest;
using BalanceInterface::IMP_BalanceAccess_C;

namespace {

// Answers the standby manager without any hardware: the chamber light reads as 0 percent and every
// setting of it succeeds. No service software is reported, so nothing from this side speaks
// against standby.
class QuietStandby : public SYS_StandbyPort_I {
 public:
  bool IsFiveDecimalBalance() override { return false; }
  bool GetChamberLight(unsigned& percent) override {
    percent = 0;
    return true;
  }
  bool SetChamberLight(unsigned) override { return true; }
  void ChangeStateInfo(unsigned, unsigned) override {}
  bool ServiceSoftwareConnected() override { return false; }
  void NotifyExitSleep() override {}
};

class QuietPowerOff : public SYS_PowerOffPort_I {
 public:
  // Returns at once, so a power-off sequence costs the test no real time.
  void Wait(unsigned) override {}
  bool IsMemoryStickConnected() override { return false; }
  bool IsUsbReadyForPowerSave() override { return true; }
};

// The three rest managers share the system state, the settings and the simulated clock. SetUp
// therefore writes the settings first, then sets the state and starts the managers, and TearDown
// removes them in reverse order.
class RestModes : public AutoFixture {
 protected:
  void SetUp() override {
    AutoFixture::SetUp();
    if (HasFatalFailure()) return;
    const uint8_t supported = 1;
    // Written before the managers start, like the settings that follow.
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVSystemData(21009, &supported, 0, "k1"), 0);
    // User management on; standby after 1 minute; power saving 22:00 to 06:00 on Mondays.
    WriteBytes(60027, {{13, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 6}, {4, 0}, {7, 22}, {8, 0}, {11, 0x01}});
    WriteBytes(60220, {{0, 1}, {1, 2}});  // automatic logout after 2 minutes
    WriteBytes(60024, {{0, 5}});
    Flush();
    // Noon on a Monday is a power-saving day but ten hours before the 22:00 start, so power saving
    // is enabled and still stays out of the way of tests that tick for a few minutes.
    SetNow(ReminderTest::SecondsOf(2026, 12, 14, 12, 0));
    SYS_CurrentUser_C::SetCurrentUserName("anna");
    SYS_PeripheralMngr_C::Instance()->Init();
    // The ports are in place before the managers that use them are initialised.
    SYS_SleepMode_C::SetPort(&m_standby);
    SYS_PowerSavingMode_C::SetPowerOffPort(&m_powerOff);
    State(SYS_STATE_WORKING);
    SYS_LogoutMode_C::Instance()->Init();
    SYS_SleepMode_C::Instance()->Init();
    SYS_PowerSavingMode_C::Instance()->Init();
    // With a watch that is off, the tests that expect no standby or logout would pass without
    // showing anything.
    ASSERT_TRUE(logout()->Watch().IsEnabled());
    ASSERT_TRUE(sleep()->Watch().IsEnabled());
    ASSERT_TRUE(saving()->IsEnabled());
  }
  void TearDown() override {
    // The connection status lives in a singleton, and one test leaves it connected. Without the
    // reset the next test would start with it.
    MAN_PIVEConnection_C::Instance()->SetPive3Status(MAN_PIVEConnection_C::kDisconnected);
    // Each manager is ended before its port is withdrawn, so it never runs without one.
    SYS_PowerSavingMode_C::Uninit();
    SYS_PowerSavingMode_C::SetPowerOffPort(nullptr);
    SYS_SleepMode_C::Uninit();
    SYS_SleepMode_C::SetPort(nullptr);
    SYS_LogoutMode_C::Uninit();
    SYS_PeripheralMngr_C::Instance()->Uninit();
    AutoFixture::TearDown();
  }
  static IMP_BalanceAccess_C* access() { return IMP_BalanceAccess_C::Instance(); }
  // These pointers are null while no manager exists, so the accessors and the timer checks below
  // are valid only between SetUp and TearDown.
  static SYS_LogoutMode_C* logout() { return SYS_LogoutMode_C::Existing(); }
  static SYS_SleepMode_C* sleep() { return SYS_SleepMode_C::Existing(); }
  static SYS_PowerSavingMode_C* saving() { return SYS_PowerSavingMode_C::Existing(); }
  static bool TimersOn() {
    return logout()->Watch().IsEnabled() && sleep()->Watch().IsEnabled() && saving()->IsEnabled();
  }
  // Not the negation of TimersOn: with just one or two timers running, both are false.
  static bool TimersOff() {
    return !logout()->Watch().IsEnabled() && !sleep()->Watch().IsEnabled() && !saving()->IsEnabled();
  }

  QuietStandby m_standby;
  QuietPowerOff m_powerOff;
};

TEST_F(RestModes, AKeyPressOnTheScreensHoldsStandbyAndLogoutBack) {
  for (int round = 0; round < 3; ++round) {
    // Fifty seconds stay below the 60 of standby. The three rounds add up to 153 seconds, more
    // than standby and the 120 of logout allow, so only the key presses can keep the state at
    // WORKING.
    Ticks(1000, 50);
    access()->SetInteractionDone();
    // The key press takes effect with the next tick, which puts both countdowns back to their full
    // values of 60 and 120.
    Tick(1000);
    EXPECT_EQ(sleep()->Watch().GetCounter(), 60u) << round;
    EXPECT_EQ(logout()->Watch().GetCounter(), 120u) << round;
  }
  EXPECT_EQ(State(), SYS_STATE_WORKING);
  // Sixty ticks without a key use up the standby time, while the logout countdown, started from
  // 120, still has half its time left. The state reached is therefore STANDBY and not LOGOUT.
  Ticks(1000, 60);
  EXPECT_EQ(State(), SYS_STATE_STANDBY) << "without keys the balance goes to standby";
}

TEST_F(RestModes, TheScreensLogOutAndIn) {
  EXPECT_TRUE(access()->LogOut());
  EXPECT_EQ(State(), SYS_STATE_LOGOUT);
  EXPECT_TRUE(SYS_CurrentUser_C::GetCurrentUserName().empty());
  // With nobody logged in there is nobody to log out, so the countdown rests until the next LogIn.
  EXPECT_FALSE(logout()->IsTimerRunning());
  EXPECT_TRUE(access()->LogIn("bert"));
  EXPECT_EQ(SYS_CurrentUser_C::GetCurrentUserName(), "bert");
  EXPECT_NE(State(), SYS_STATE_LOGOUT);
  EXPECT_TRUE(logout()->IsTimerRunning()) << "the new user's automatic logout";
  // Changes the name of the user directly, without a logout in between.
  EXPECT_TRUE(access()->SetCurrentUserName("carla"));
  EXPECT_EQ(SYS_CurrentUser_C::GetCurrentUserName(), "carla");
}

TEST_F(RestModes, TheScreensBlockAndUnblock) {
  // Only stores the reason. The block itself comes with BlockBalance, which brings its own reason
  // and also clears the user.
  EXPECT_TRUE(access()->SaveBlockBalanceReason(static_cast<BalanceInterface::BalanceBlockReason_E>(2)));
  EXPECT_EQ(SYS_System_C::GetBlockBalanceReason(), 2u);
  EXPECT_EQ(State(), SYS_STATE_WORKING) << "a pending reason blocks nothing yet";
  EXPECT_TRUE(access()->BlockBalance(static_cast<BalanceInterface::BalanceBlockReason_E>(1)));
  EXPECT_EQ(State(), SYS_STATE_BLOCK);
  EXPECT_TRUE(SYS_CurrentUser_C::GetCurrentUserName().empty());
  EXPECT_TRUE(access()->UnblockBalance("bert"));
  EXPECT_NE(State(), SYS_STATE_BLOCK);
  EXPECT_EQ(SYS_CurrentUser_C::GetCurrentUserName(), "bert");
  // Unblocking sets the reason back to 0, so neither the saved 2 nor the 1 of the block is left
  // over.
  EXPECT_EQ(SYS_System_C::GetBlockBalanceReason(), 0u);
}

TEST_F(RestModes, TheSleepKeyEntersStandbyAndWakesAgain) {
  EXPECT_TRUE(access()->enterSleepMode());
  EXPECT_EQ(State(), SYS_STATE_STANDBY);
  // Waking leads straight back to WORKING, with no login needed.
  EXPECT_TRUE(access()->exitSleepMode());
  EXPECT_EQ(State(), SYS_STATE_WORKING);
}

TEST_F(RestModes, ALongJobKeepsTheTimersOffUnlessTheServiceToolStaysConnected) {
  EXPECT_TRUE(access()->DisableEnterSoftwareAndBackUp());
  EXPECT_TRUE(TimersOff());
  // 200 seconds exceed both the 60 of standby and the 120 of logout, so a timer still running
  // would have changed the state.
  Ticks(1000, 200);
  EXPECT_EQ(State(), SYS_STATE_WORKING);
  EXPECT_TRUE(access()->EnableLeaveSoftwareAndBackUp());
  EXPECT_TRUE(TimersOn());

  // Connected before the second job begins. Leaving the job then still reports success, although
  // the timers stay off.
  MAN_PIVEConnection_C::Instance()->SetPive3Status(MAN_PIVEConnection_C::kConnected);
  EXPECT_TRUE(access()->DisableEnterSoftwareAndBackUp());
  EXPECT_TRUE(access()->EnableLeaveSoftwareAndBackUp());
  EXPECT_TRUE(TimersOff()) << "the service tool keeps them off";
}

// Uses no fixture, because it needs the managers to be absent. That holds only if every earlier
// test in the same process has ended them, which the two assertions check first.
TEST(RestModesWithoutManagers, AreRefusedWithALogLine) {
  auto* access = IMP_BalanceAccess_C::Instance();
  ASSERT_EQ(SYS_LogoutMode_C::Existing(), nullptr);
  ASSERT_EQ(SYS_SleepMode_C::Existing(), nullptr);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(access->LogIn("bert"));
  EXPECT_FALSE(access->LogOut());
  EXPECT_FALSE(access->enterSleepMode());
  EXPECT_FALSE(access->exitSleepMode());
  // Returns nothing, so the test only shows that the call gets through without managers. Its name
  // is not among those looked for in the log.
  access->SetInteractionDone();  // nobody to tell
  // Also ends the capture, which must happen before another one can begin.
  const std::string log = testing::internal::GetCapturedStdout();
  for (const char* name : {"LogIn", "LogOut", "enterSleepMode", "exitSleepMode"})
    EXPECT_NE(log.find(std::string("function: ") + name + ", manager not initialised"), std::string::npos) << name;
}

}  // namespace
