// The automatic internal-adjustment trigger with a simulated clock and timer ticks
// driven by the test: the time schedule, host-command interaction, the start-up
// series, the temperature trigger, retries, blocking, levelling, the checks at the
// end of the countdown, the error state, and a double-start race.

#include <gtest/gtest.h>

#include <thread>

#include "TriggerFixture.h"
#include "balance/applications/adjustments/APP_TriggerInternalAdjustment.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "system/exception/SYS_Exception.h"
#include "system/timer/SYS_TimerScheduler.h"

using namespace BalanceBusiness;
using namespace ReminderTest;
using namespace TriggerTest;

namespace {

// The usual path is Armed, Countdown, Doing and, once autoTriggerDone reports a result, on to the
// next status. In these tests results 0 and 1 pass and lead back to Armed, 2 leads to Blocked, 6
// to WaitLevel, and 7 to Armed with a retry pending. Zero, the status while the function is off or
// outside user mode, has no constant here.
constexpr uint32_t kSeries = AdjustmentTriggerStatus_Series;
constexpr uint32_t kArmed = AdjustmentTriggerStatus_Armed;
constexpr uint32_t kCountdown = AdjustmentTriggerStatus_Countdown;
constexpr uint32_t kInterrupted = AdjustmentTriggerStatus_Interrupted;
constexpr uint32_t kDoing = AdjustmentTriggerStatus_Doing;
constexpr uint32_t kWaitLevel = AdjustmentTriggerStatus_WaitLevel;
constexpr uint32_t kBlocked = AdjustmentTriggerStatus_Blocked;
constexpr uint32_t kDoingBlocked = AdjustmentTriggerStatus_DoingBlocked;

using Triggers = TriggerFixture;

// Only the temperature trigger is on. It also needs a stored last success that differs enough from
// the fed 22.0, so tests pair this plan with SetLastSuccessTemperature(20.0).
Plan Temperature() {
  Plan plan;
  plan.temperature = 1;
  return plan;
}

// Uses the first of the three entries. The weekday mask keeps its default 0x7F, so every day is
// allowed.
Plan Schedule(uint8_t hour, uint8_t minute) {
  Plan plan;
  plan.schedule = 1;
  plan.entries[0] = {1, hour, minute};
  return plan;
}

// An entry is planned one minute early so that the 60 s countdown ends at the entry time. At 9:59
// the planned time for 10:00 has already come, and Init goes straight to the countdown.
TEST_F(Triggers, ATimeEntryOneMinuteAheadEntersAtOnceAndStartsAtTheEntryTime) {
  SetNow(SecondsOf(2026, 12, 17, 9, 59));
  WritePlan(Schedule(10, 0));
  trigger()->Init();
  EXPECT_EQ(Status(), kCountdown);
  EXPECT_EQ(trigger()->getTriggerTimeValue().hour, 10);
  Utilities::SYS_Clock_ST startedAt{};
  // Stops at the first start, so startedAt keeps the clock of that tick. Seventy rounds leave room
  // beyond the 61 ticks that a countdown takes.
  for (int n = 0; n < 70 && Starts().empty(); ++n) {
    Seconds(1);
    startedAt = ClockAt(Now());
  }
  // The start mode tells which trigger fired: 6 temperature, 7 time entry, 8 series, 9 levelling,
  // 10 host command.
  EXPECT_EQ(Starts(), std::vector<uint32_t>{7});
  EXPECT_EQ(startedAt.time.hour, 10);
  EXPECT_EQ(startedAt.time.minute, 0);
  EXPECT_EQ(Status(), kDoing);
  EXPECT_EQ(trigger()->getStartType(), static_cast<uint32_t>(APP_ADJUSTMENT_TRIGGER_TIME));
  EXPECT_TRUE(trigger()->checkIsInAutoTrigger());
  // Done: the next plan is tomorrow, a minute ahead of the entry. The adjustment
  // that started raised its own 115 already.
  const size_t before = Count(115);
  trigger()->autoTriggerDone(0);
  EXPECT_EQ(Status(), kArmed);
  EXPECT_EQ(trigger()->GetNextTimeValue(), SecondsOf(2026, 12, 18, 9, 59));
  EXPECT_EQ(Count(115), before + 1);
}

TEST_F(Triggers, ALaterTimeEntryPlansItsMinuteBeforeAndEntersThen) {
  SetNow(SecondsOf(2026, 12, 17, 8, 0));
  WritePlan(Schedule(10, 0));
  trigger()->Init();
  EXPECT_EQ(Status(), kArmed);
  EXPECT_EQ(trigger()->GetNextTimeValue(), SecondsOf(2026, 12, 17, 9, 59));
  // From 8:00 to 9:59 is 119 minutes. The countdown fills the last minute before 10:00.
  EXPECT_EQ(MinutesUntil(kCountdown, 200), 119u);
  RunOutCountdown();
  EXPECT_EQ(Starts(), std::vector<uint32_t>{7});
}

// A bad entry is dropped on its own and does not spoil the plan: hour 25 and minute 70 are each
// logged, and the valid third entry at 11:00 still gives 10:59.
TEST_F(Triggers, TimeEntriesOutOfRangeAreSkippedWithAWarning) {
  SetNow(SecondsOf(2026, 12, 17, 8, 0));
  Plan plan = Schedule(25, 0);
  plan.entries[1] = {1, 10, 70};
  plan.entries[2] = {1, 11, 0};
  WritePlan(plan);
  const std::string log = BusinessTest::Captured([] { trigger()->Init(); });
  EXPECT_NE(log.find("time entry 0 skipped, hour = 25, minute = 0"), std::string::npos) << log;
  EXPECT_NE(log.find("time entry 1 skipped, hour = 10, minute = 70"), std::string::npos) << log;
  EXPECT_NE(log.find("WARN"), std::string::npos);
  EXPECT_EQ(trigger()->GetNextTimeValue(), SecondsOf(2026, 12, 17, 10, 59));
}

// The lowest mask bit is Monday. From Thursday the 17th the search passes over Friday to Sunday
// and lands on Monday the 21st.
TEST_F(Triggers, TheWeekdayMaskSkipsToTheNextAllowedDay) {
  SetNow(SecondsOf(2026, 12, 17, 12, 0));  // a Thursday, after the entry
  Plan plan = Schedule(10, 0);
  plan.weekdays = 0x01;  // Mondays only
  WritePlan(plan);
  trigger()->Init();
  EXPECT_EQ(trigger()->GetNextTimeValue(), SecondsOf(2026, 12, 21, 9, 59));
}

TEST_F(Triggers, AHostCommandEveryThirtySecondsKeepsTheCountdownFromEnding) {
  SetNow(SecondsOf(2026, 12, 17, 9, 59));
  WritePlan(Schedule(10, 0));
  const int host = Connection(PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND);
  trigger()->Init();
  ASSERT_EQ(Status(), kCountdown);
  // Twenty rounds of 30 s are ten minutes, far longer than a countdown, yet none ends because each
  // command makes it start over.
  for (int round = 0; round < 20; ++round) {
    Seconds(30);
    EXPECT_FALSE(trigger()->On_BeforeKVELCommand(host, "SIR")) << "the command is never consumed";
  }
  Seconds(59);
  EXPECT_TRUE(Starts().empty());
  EXPECT_EQ(Status(), kInterrupted);
  EXPECT_EQ(Count(113), 1u) << "113 only at the first interruption";
  EXPECT_TRUE(trigger()->checkIsInTrigger());
  // The first tick after a command sets the countdown back to 60, sixty more bring it to 0 and one
  // more starts the adjustment. That makes 62 ticks, of which 59 have passed.
  EXPECT_EQ(SecondsUntil(kDoing, 5), 3u) << "60 quiet seconds after the last command";
  EXPECT_EQ(Starts(), std::vector<uint32_t>{7});
}

// Whether a command counts depends on both the connection and the line: DAT is ignored from a
// printer but interrupts from a host or a second display. The string with \x02 is split because D
// and A are hexadecimal digits and would otherwise become part of the escape.
TEST_F(Triggers, HostCommandsThatDoNotCountAsInteraction) {
  const struct {
    PlatformCore::QZ_DEVICE_LogicalType_E logical;
    const char* line;
    bool interrupts;
  } cases[] = {
      {PlatformCore::QZ_DEVICE_LOGICAL_PRINTER, "DAT", false},
      {PlatformCore::QZ_DEVICE_LOGICAL_PRINTER, "TIM 10.00.00", false},
      {PlatformCore::QZ_DEVICE_LOGICAL_PRINTER, "I4", false},
      {PlatformCore::QZ_DEVICE_LOGICAL_SECOND_DISPLAY, "XD11 1", false},
      {PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND,
       "\x02"
       "DAT",
       false},
      {PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND, "SIR", true},
      {PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND, "DAT", true},
      {PlatformCore::QZ_DEVICE_LOGICAL_PRINTER, "SIR", true},
      {PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND, "XD11", true},
      {PlatformCore::QZ_DEVICE_LOGICAL_SECOND_DISPLAY, "DAT", true},
  };
  SetParameters(0, 0, 1.5f);
  // The fed temperature is 22.0, so the difference of 2.0 exceeds the threshold of 1.5 and a
  // countdown begins in every case.
  SetLastSuccessTemperature(20.0);
  WritePlan(Temperature());
  trigger()->Init();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const int id = Connection(c.logical);
    ASSERT_NE(SecondsUntil(kCountdown, 10), 0u);
    Seconds(30);
    (void)trigger()->On_BeforeKVELCommand(id, c.line);
    Seconds(1);
    EXPECT_EQ(Status(), c.interrupts ? kInterrupted : kCountdown);
    // After 31 ticks an undisturbed countdown shows 60 - 31 = 29. An interrupted one has just been
    // set back to 60.
    EXPECT_EQ(trigger()->GetCountdown(), c.interrupts ? 60u : 29u);
    // Takes over the countdown with a manual start and reports it as passed. This leads back to
    // Armed, and since the stored temperature is still 20.0 the next case gets a new countdown.
    trigger()->startManualProcess();
    trigger()->autoTriggerDone(0);
  }
}

// Three adjustments over 24 hours are 480 minutes apart. The wait is 479 minutes and the countdown
// takes the last one, so the status must still be Series after 478.
TEST_F(Triggers, TheStartUpSeriesSpreadsItsAdjustmentsOverTheHours) {
  SetParameters(3, 24, 1.5f);
  Plan plan;
  plan.series = 1;
  WritePlan(plan);
  trigger()->Init();
  EXPECT_EQ(Status(), kSeries);
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    Minutes(478);
    EXPECT_EQ(Status(), kSeries);
    Minutes(1);
    EXPECT_EQ(Status(), kCountdown);
    RunOutCountdown();
    EXPECT_EQ(Starts().size(), static_cast<size_t>(n + 1));
    // Mode 8 marks a start made by the series.
    EXPECT_EQ(Starts().back(), 8u);
    trigger()->autoTriggerDone(0);
  }
  EXPECT_EQ(Status(), kArmed) << "the series has ended";
  // Much longer than a series pause of 480 minutes, so a fourth adjustment would show up here.
  Minutes(2000);
  EXPECT_EQ(Starts().size(), 3u);
}

TEST_F(Triggers, TheSeriesRunsOnlyAtTheFirstStart) {
  SetParameters(3, 24, 1.5f);
  Plan plan;
  plan.series = 1;
  WritePlan(plan);
  // In this setting 1 is on and 2 is off. With the function off Init leaves the status at 0.
  WriteByte(61156, 2);
  trigger()->Init();
  EXPECT_EQ(Status(), 0u);
  // Switched on at run time: no series, armed at once.
  WriteByte(61156, 1);
  // The plan still asks for a series, but a series begins only in Init. Switching on later
  // therefore gives Armed and not Series.
  trigger()->UpdateContextualSetting(61156);
  EXPECT_EQ(Status(), kArmed);
}

TEST_F(Triggers, TheTemperatureTriggerComparesWithTheLastSuccess) {
  const struct {
    double lastSuccess;
    float threshold;
    bool triggers;
  } cases[] = {{100.0, 1.5f, false}, {150.0, 1.5f, false}, {21.0, 1.5f, false},
               {20.0, 1.5f, true},   {24.0, 1.5f, true},   {20.0, 3.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastSuccess);
    m_log.Clear();
    SetParameters(0, 0, c.threshold);
    SetLastSuccessTemperature(c.lastSuccess);
    WritePlan(Temperature());
    trigger()->Init();
    // Ample time for a countdown and its start. No second start follows, because the first is
    // never reported as done and the status stays Doing.
    Seconds(600);
    if (!c.triggers) {
      EXPECT_EQ(Status(), kArmed);
      EXPECT_TRUE(Starts().empty());
    } else {
      EXPECT_EQ(Starts(), std::vector<uint32_t>{6});
      EXPECT_EQ(trigger()->getTriggerType(), static_cast<uint32_t>(APP_ADJUSTMENT_TRIGGER_TEMPERATURE));
      EXPECT_EQ(trigger()->getStartType(), static_cast<uint32_t>(APP_ADJUSTMENT_TRIGGER_TEMPERATURE));
    }
    // Drops the trigger so that the next case begins with its own Init and no status left over.
    SYS_InternalAdjustmentTrigger_C::Uninit();
  }
}

TEST_F(Triggers, PostponedAdjustmentsAreRetriedWithGrowingPausesThenGivenUp) {
  SetNow(SecondsOf(2026, 12, 17, 9, 59));
  WritePlan(Schedule(10, 0));
  trigger()->Init();
  RunOutCountdown();
  ASSERT_EQ(Starts().size(), 1u);
  std::vector<unsigned> pauses;
  for (int n = 0; n < 11; ++n) {
    // Result 7 postpones the adjustment: the status is Armed again, but a retry is pending and
    // comes after its own pause.
    trigger()->autoTriggerDone(7);
    ASSERT_EQ(Status(), kArmed);
    pauses.push_back(MinutesUntil(kCountdown, 1100));
    RunOutCountdown();
    ASSERT_EQ(Status(), kDoing);
  }
  // After the first pause of 4 the values are one less than a power of two, since the countdown
  // adds the missing minute: 1023 + 1 = 1024. The last pause runs past 9:59 on the 18th, so a time
  // entry does not cut a pending retry short.
  EXPECT_EQ(pauses, (std::vector<unsigned>{4, 1, 3, 7, 15, 31, 63, 127, 255, 511, 1023}));
  // One scheduled start and eleven retries, each in the mode of the trigger that began the row.
  EXPECT_EQ(Starts(), std::vector<uint32_t>(12, 7));
  // The twelfth postponement is given up: nothing until the next trigger.
  SetNow(SecondsOf(2026, 12, 20, 12, 0));
  // Giving up sets the retry counter to 0 and returns to the plan. The clock was set to noon on
  // the 20th, so the next planned time is the 21st at 9:59.
  trigger()->autoTriggerDone(7);
  EXPECT_EQ(Status(), kArmed);
  EXPECT_EQ(trigger()->GetRetryCounter(), 0u);
  EXPECT_EQ(trigger()->GetNextTimeValue(), SecondsOf(2026, 12, 21, 9, 59));
  // Runs only to 14:00, well before the next planned time, so any start here would be a retry.
  Minutes(120);
  EXPECT_EQ(Starts().size(), 12u);
  EXPECT_EQ(Status(), kArmed);
}

TEST_F(Triggers, AFailedAdjustmentBlocksUntilAManualStartPasses) {
  // Results 0 and 1 both count as passed and must both end the block.
  for (uint32_t passed : {0u, 1u}) {
    SCOPED_TRACE(passed);
    m_log.Clear();
    SetLastSuccessTemperature(20.0);
    WritePlan(Temperature());
    trigger()->Init();
    ASSERT_NE(SecondsUntil(kCountdown, 10), 0u);
    RunOutCountdown();
    // Result 2 is a failure. Unlike a postponement it plans no retry and stops the automatic
    // triggers.
    trigger()->autoTriggerDone(2);
    EXPECT_EQ(Status(), kBlocked);
    Minutes(30);
    EXPECT_EQ(Starts().size(), 1u) << "no automatic start while blocked";
    // A manual start that fails keeps the block.
    EXPECT_TRUE(trigger()->startManualProcess());
    EXPECT_EQ(Status(), kDoingBlocked);
    EXPECT_FALSE(trigger()->startManualProcess()) << "a second start is refused";
    trigger()->autoTriggerDone(2);
    EXPECT_EQ(Status(), kBlocked);
    // One that passes ends it, and the automatic triggers run again.
    EXPECT_TRUE(trigger()->startManualProcess());
    trigger()->autoTriggerDone(passed);
    EXPECT_EQ(Status(), kArmed);
    // The last success is still 20.0, so the temperature trigger fires again as soon as the block
    // has ended.
    EXPECT_NE(SecondsUntil(kCountdown, 10), 0u);
    SYS_InternalAdjustmentTrigger_C::Uninit();
  }
}

TEST_F(Triggers, TheBlockSurvivesARestartThroughTheRetryRecord) {
  CFG_AdjustmentRetry_ST retry{};
  // This flag in the stored record is what makes Init begin in Blocked.
  retry.flags[1] = 1;
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(51706, retry));
  // The trigger takes the record from storage, so it must be written out before Init runs.
  Flush();
  SetLastSuccessTemperature(20.0);
  WritePlan(Temperature());
  // The store's write-behind would otherwise report the plan to the scheduler once it
  // listens, and the trigger would start a second time.
  Flush();
  reminders()->Init();  // starts the trigger
  EXPECT_EQ(m_log.Calls("Trigger::Init").size(), 1u);
  EXPECT_EQ(Status(), kBlocked);
  Minutes(10);
  EXPECT_TRUE(Starts().empty());
  // A host command start goes through the triggered adjustment.
  auto adjustment = trigger()->getTriggerClassPoint();
  ASSERT_TRUE(adjustment);
  // Mode 10 is a start by host command. It is allowed in spite of the block and moves the status
  // to DoingBlocked, just as a manual start does.
  EXPECT_TRUE(adjustment->Init(10));
  EXPECT_EQ(Status(), kDoingBlocked);
  EXPECT_EQ(trigger()->getStartType(), static_cast<uint32_t>(APP_ADJUSTMENT_TRIGGER_COMMAND));
  EXPECT_TRUE(trigger()->checkIsInAutoTrigger());
  EXPECT_FALSE(adjustment->Init(10)) << "refused while one runs";
}

TEST_F(Triggers, ASeriesBlockedAtStartGoesOnOnceAnAdjustmentPasses) {
  CFG_AdjustmentRetry_ST retry{};
  retry.flags[1] = 1;
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(51706, retry));
  Flush();
  SetParameters(3, 24, 1.5f);
  Plan plan;
  plan.series = 1;
  WritePlan(plan);
  trigger()->Init();  // the record is read from storage
  ASSERT_EQ(Status(), kBlocked);
  // Longer than the 479 minutes of a series pause, so the block holds back the series and does not
  // merely delay it.
  Minutes(600);
  EXPECT_TRUE(Starts().empty());
  // Marks the coming start as manual. Without this call checkIsInAutoTrigger could not be expected
  // to tell it from an automatic one.
  trigger()->setAsManualType();
  ASSERT_TRUE(trigger()->startManualProcess());
  EXPECT_FALSE(trigger()->checkIsInAutoTrigger()) << "a manual start is not an automatic one";
  trigger()->autoTriggerDone(0);
  EXPECT_EQ(Status(), kSeries);
  // The series begins with a whole pause after the block ends. The 600 minutes spent blocked do
  // not count towards it.
  EXPECT_EQ(MinutesUntil(kCountdown, 600), 479u);
  RunOutCountdown();
  EXPECT_EQ(Starts(), std::vector<uint32_t>{8});
}

// The level is checked when the countdown ends. With the restriction on and not set to warn only,
// the trigger then waits instead of starting, and either kind of report must free it.
TEST_F(Triggers, OutOfLevelWithTheRestrictionWaitsForTheLevelReport) {
  const struct {
    const char* how;
    void (*report)();
  } cases[] = {
      {"levelling manager", [] { SYS_PendingCalls::enterInLevel(); }},
      {"restriction off",
       [] {
         // The first byte stays 1. Setting warn only is enough to lift the restriction.
         SetRestriction(1, 1);
         trigger()->UpdateContextualSetting(60123);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    m_log.Clear();
    SetRestriction(1, 0);
    SetLastSuccessTemperature(20.0);
    WritePlan(Temperature());
    trigger()->Init();
    ASSERT_NE(SecondsUntil(kCountdown, 10), 0u);
    RunOutCountdown();
    EXPECT_EQ(Status(), kWaitLevel);
    EXPECT_EQ(Count(113), 1u);
    EXPECT_TRUE(Starts().empty());
    // No time limit ends the wait. It takes one of the reports.
    Minutes(10);
    EXPECT_EQ(Status(), kWaitLevel);
    c.report();
    // The report does not start the adjustment directly: a full countdown of 60 s comes first, so
    // the user can still interrupt.
    EXPECT_EQ(Status(), kCountdown);
    EXPECT_EQ(trigger()->GetCountdown(), 60u);
    SYS_InternalAdjustmentTrigger_C::Uninit();
  }
}

// Each row sets a condition and takes it back. Four of them refuse the start, for example a
// preload of 150 above the limit of 100. Weight status 6 is the counterexample that must not hold
// the start back.
TEST_F(Triggers, EachCheckAtTheEndOfTheCountdownRestartsItsSixtySeconds) {
  const struct {
    const char* what;
    void (*set)(ScriptedApplication&, bool);
  } cases[] = {
      {"preload above the limit", [](ScriptedApplication&, bool on) { Feed(on ? 150.0 : 10.0); }},
      {"a process runs",
       [](ScriptedApplication& application, bool on) {
         application.runningType.store(on ? 0 : -1);
         application.processing.store(on);
       }},
      {"service tool",
       [](ScriptedApplication&, bool on) {
         MAN_PIVEConnection_C::Instance()->SetPive3Status(on ? MAN_PIVEConnection_C::kConnected
                                                             : MAN_PIVEConnection_C::kDisconnected);
       }},
      {"weight status 3", [](ScriptedApplication&, bool on) { Feed(10.0, on ? 3 : 5); }},
      {"weight status 6", [](ScriptedApplication&, bool) { Feed(10.0, 6); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_log.Clear();
    SetLastSuccessTemperature(20.0);
    WritePlan(Temperature());
    // Set before Init, so that the condition is already there during the whole countdown and only
    // the check at its end can refuse the start.
    c.set(m_application, true);
    trigger()->Init();
    ASSERT_NE(SecondsUntil(kCountdown, 10), 0u);
    RunOutCountdown();
    const bool refused = std::string(c.what) != "weight status 6";
    if (refused) {
      EXPECT_TRUE(Starts().empty());
      EXPECT_EQ(Status(), kInterrupted);
      EXPECT_EQ(trigger()->GetCountdown(), 60u);
      EXPECT_EQ(Count(113), 1u);
      // Feeding 10.0 after 150.0 is a weight change too and may restart the countdown once more.
      // That takes 62 ticks, which the limit of 70 covers.
      c.set(m_application, false);
      EXPECT_NE(SecondsUntil(kDoing, 70), 0u);
    }
    EXPECT_EQ(Starts(), std::vector<uint32_t>{6});
    // The application, the tool status and the weight outlive the trigger, so each row has to
    // leave them as it found them.
    c.set(m_application, false);
    SYS_InternalAdjustmentTrigger_C::Uninit();
  }
}

TEST_F(Triggers, AWeightChangeOrAPauseInterruptsTheCountdown) {
  SetLastSuccessTemperature(20.0);
  WritePlan(Temperature());
  trigger()->Init();
  ASSERT_NE(SecondsUntil(kCountdown, 10), 0u);
  Seconds(10);
  Feed(10.9);  // within 100 d
  Seconds(1);
  // Ten ticks and one more give 60 - 11 = 49: the small change from 10.0 to 10.9 did not
  // interrupt.
  EXPECT_EQ(trigger()->GetCountdown(), 49u);
  Feed(12.0);
  Seconds(1);
  EXPECT_EQ(Status(), kInterrupted);
  EXPECT_EQ(trigger()->GetCountdown(), 60u);
  SYS_PendingCalls::setPauseTrigger(true);
  // Twice the length of a countdown, so a start would show if the pause did not hold.
  Seconds(120);
  EXPECT_TRUE(Starts().empty());
  SYS_PendingCalls::setPauseTrigger(false);
  // An interaction right after the pause makes the next tick set the countdown to 60. From there
  // the usual 61 ticks lead to the start.
  trigger()->DoInterAction();
  Seconds(1);
  EXPECT_EQ(trigger()->GetCountdown(), 60u);
  RunOutCountdown();
  EXPECT_EQ(Starts(), std::vector<uint32_t>{6});
}

// The screens report every key press through the balance access.
TEST_F(Triggers, AKeyPressOnTheScreensInterruptsTheCountdown) {
  auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
  SetNow(SecondsOf(2026, 12, 17, 9, 59));
  WritePlan(Schedule(10, 0));
  trigger()->Init();
  ASSERT_EQ(Status(), kCountdown);
  EXPECT_EQ(BalanceInterface::UnpackTriggerTime(access->getInteradjustmentTriggerTimer()).hour, 10);
  // The packed value carries the entry time itself, 10:00, not the planned 9:59.
  EXPECT_EQ(access->getInteradjustmentTriggerTimer(), BalanceInterface::PackTriggerTime({10, 0, 0, 0}));
  Seconds(30);
  access->SetInteractionDone();
  Seconds(1);
  EXPECT_EQ(Status(), kInterrupted);
  EXPECT_EQ(trigger()->GetCountdown(), 60u);
  EXPECT_EQ(Count(113), 1u);
  Seconds(59);
  EXPECT_TRUE(Starts().empty());
  // The tick that set the countdown back to 60 has already passed, so 61 remain: 59 above and 2
  // here.
  EXPECT_EQ(SecondsUntil(kDoing, 5), 2u);
}

// A software, backup or restore job pauses the trigger; leaving it resumes the trigger
// unless the service tool is connected.
TEST_F(Triggers, ALongJobOnTheScreensPausesTheTrigger) {
  auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
  auto* tool = MAN_PIVEConnection_C::Instance();
  SetLastSuccessTemperature(20.0);
  WritePlan(Temperature());
  trigger()->Init();
  ASSERT_NE(SecondsUntil(kCountdown, 10), 0u);
  EXPECT_TRUE(access->DisableEnterSoftwareAndBackUp());
  Seconds(120);
  EXPECT_TRUE(Starts().empty());
  tool->SetPive3Status(MAN_PIVEConnection_C::kConnected);
  // Returns true even though the connected tool keeps the trigger paused, so the result does not
  // tell whether the trigger runs again.
  EXPECT_TRUE(access->EnableLeaveSoftwareAndBackUp());
  Seconds(120);
  EXPECT_TRUE(Starts().empty()) << "still paused while the service tool is connected";
  tool->SetPive3Status(MAN_PIVEConnection_C::kDisconnected);
  // Leaving has to be called again after the tool is gone. From then on one countdown is enough
  // for the start.
  EXPECT_TRUE(access->EnableLeaveSoftwareAndBackUp());
  RunOutCountdown();
  EXPECT_EQ(Starts(), std::vector<uint32_t>{6});
}

TEST_F(Triggers, TheLevellingStartIsRefusedWhileBusyAndTakesOverACountdown) {
  Plan plan = Temperature();
  plan.leveling = 1;
  SetLastSuccessTemperature(20.0);
  WritePlan(plan);
  trigger()->Init();
  m_application.runningType.store(0);
  m_application.processing.store(true);
  // A refused levelling start is not kept for later. It raises 121 and leaves the status alone.
  trigger()->SetLevelingIsDone();
  EXPECT_EQ(Count(121), 1u);
  // The running type stays 0 from here on and the start further down still succeeds, so a type
  // without processing does not count as busy.
  m_application.processing.store(false);
  Feed(10.0, 2);
  trigger()->SetLevelingIsDone();
  EXPECT_EQ(Count(121), 2u);
  Feed(10.0);
  ASSERT_NE(SecondsUntil(kCountdown, 10), 0u);
  // Levelling does not wait for the countdown. It stops it and starts at once in mode 9.
  trigger()->SetLevelingIsDone();
  EXPECT_EQ(Starts(), std::vector<uint32_t>{9});
  EXPECT_EQ(Status(), kDoing);
  EXPECT_EQ(trigger()->getStartType(), static_cast<uint32_t>(APP_ADJUSTMENT_TRIGGER_LEVELING));
  trigger()->SetLevelingIsDone();
  Seconds(120);
  EXPECT_EQ(Starts().size(), 1u) << "the countdown was stopped and a second start refused";
}

// The countdown's end on the timer thread against a levelling report on another:
// one start per round, never two.
TEST_F(Triggers, SetLevelingIsDoneRacingTheCountdownsEndStartsOnce) {
  Plan plan = Temperature();
  plan.leveling = 1;
  SetLastSuccessTemperature(20.0);
  WritePlan(plan);
  trigger()->Init();
  for (int round = 0; round < 1000; ++round) {
    ASSERT_NE(SecondsUntil(kCountdown, 11), 0u) << round;
    // Sixty ticks bring the countdown to 0 but do not end it. The next tick is the one that the
    // timer thread delivers below.
    Seconds(60);
    ASSERT_EQ(trigger()->GetCountdown(), 0u);
    const size_t before = Starts().size();
    // Calls the scheduler directly, so the last tick runs on this thread while the levelling
    // report comes from the other. Whichever comes first starts the adjustment, and the other must
    // find it already running.
    std::thread timer([] { PlatformCore::SYS_TimerScheduler_C::Instance()->TimerHandler(1000); });
    std::thread leveling([] { trigger()->SetLevelingIsDone(); });
    timer.join();
    leveling.join();
    ASSERT_EQ(Starts().size(), before + 1) << round;
    ASSERT_EQ(Status(), kDoing) << round;
    // Closes the round. The stored temperature stays at 20.0, so the next round gets its countdown
    // from the temperature trigger again.
    trigger()->autoTriggerDone(0);
    ASSERT_EQ(Status(), kArmed) << round;
    // Starts reads the whole log on every call, so it is emptied now and then. The count is taken
    // anew in each round and does not suffer.
    if (round % 100 == 0) m_log.Clear();
  }
}

TEST_F(Triggers, AfterTheErrorStateTheTriggersRunAgainAndABlockStays) {
  const struct {
    const char* what;
    Plan plan;
    double lastSuccess;
    bool block;
    uint32_t mode;
  } cases[] = {
      {"temperature", Temperature(), 20.0, false, 6},
      {"schedule", Schedule(10, 0), 100.0, false, 7},
      {"blocked", Temperature(), 20.0, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_log.Clear();
    SetNow(SecondsOf(2026, 12, 17, 9, 0));
    ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_WORKING));
    // Keeps the temperature trigger quiet until the case sets its own last success, which for the
    // unblocked cases happens only in the error state.
    SetLastSuccessTemperature(100.0);
    WritePlan(c.plan);
    trigger()->Init();
    if (c.block) {
      // The block needs a failed start before the error, so this case gets its trigger condition
      // early.
      trigger()->setLastSuccessTemperature(c.lastSuccess);
      ASSERT_NE(SecondsUntil(kCountdown, 10), 0u);
      RunOutCountdown();
      trigger()->autoTriggerDone(2);
      ASSERT_EQ(Status(), kBlocked);
    }
    ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_ERROR));
    Minutes(1);  // the first timer to fire stops them all
    trigger()->setLastSuccessTemperature(c.lastSuccess);
    Minutes(120);  // past the time entry
    // The blocked case still shows the one start from before the error. The others must have none,
    // though the condition or the time entry came up meanwhile.
    EXPECT_EQ(Starts().size(), c.block ? 1u : 0u);
    ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_WORKING));
    if (c.block) {
      Minutes(60);
      EXPECT_EQ(Status(), kBlocked);
      EXPECT_EQ(Starts().size(), 1u);
    } else {
      // The time entry of the day was missed and is not made up for. At 11:01 the next planned
      // time, 9:59 tomorrow, is 1378 minutes away, which fits into a day's 1440.
      EXPECT_NE(MinutesUntil(kCountdown, 24 * 60), 0u);
      RunOutCountdown();
      EXPECT_EQ(Starts(), std::vector<uint32_t>{c.mode});
    }
    SYS_InternalAdjustmentTrigger_C::Uninit();
    SYS_StateMachine_C::Instance()->Release();
  }
}

// A critical module error stops the timers without leaving Working; once the error
// handler's status was cleared (a login or a block does it) and the module clears the
// error, the trigger runs again on its own.
TEST_F(Triggers, AnInterruptiveErrorClearedInWorkingLetsTheTriggerRunAgain) {
  auto* errors = SYS_ErrorHandler_C::Instance();
  const auto post = [](unsigned code, unsigned subCode) {
    return PlatformCore::SYS_Exception_C::Instance()->PostException(code, subCode);
  };
  ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_WORKING));
  errors->ResumeExceptionProcessing();
  SetLastSuccessTemperature(20.0);
  WritePlan(Temperature());
  trigger()->Init();
  // No tick has passed since Init, so the status is still Armed and the temperature trigger has
  // had no chance to begin a countdown.
  ASSERT_EQ(post(121, 1), 0u);  // the module link fails: interruptive
  // The error is not necessarily handled when the post returns, so the test waits for the handler
  // to report it.
  ASSERT_TRUE(BusinessTest::Eventually([&] { return errors->IsCriticalErrorOccured(); }));
  Minutes(30);
  EXPECT_EQ(Status(), kArmed);
  EXPECT_TRUE(Starts().empty());
  // The status is cleared, the error is still there: still nothing.
  errors->Startup();
  errors->ResumeExceptionProcessing();
  // Called by hand, as the system never left Working. The trigger must stay still because the
  // module's error is still present.
  trigger()->On_WorkingStateEntered();
  Minutes(30);
  EXPECT_TRUE(Starts().empty());
  // Empties the log so that the wait below can only be met by the clearing that follows.
  m_log.Clear();
  ASSERT_EQ(post(121, 0), 0u);  // the module clears it
  ASSERT_TRUE(m_log.WaitFor("InterruptiveErrorCleared"));
  EXPECT_FALSE(errors->IsCriticalErrorOccured());
  EXPECT_EQ(SYS_StateMachine_C::Instance()->GetSystemState(), SYS_STATE_WORKING);
  // No call to the trigger is needed here: clearing the error alone sets its timers going again.
  EXPECT_NE(SecondsUntil(kCountdown, 15), 0u);
  RunOutCountdown();
  EXPECT_EQ(Starts(), std::vector<uint32_t>{6});
  SYS_StateMachine_C::Instance()->Release();
}

TEST_F(Triggers, AfterTheErrorStateTheSeriesAndAPendingRetryGoOn) {
  const auto error = [this] {
    ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_ERROR));
    // Ten hours in the error state are longer than a series pause and the first retry pause, so a
    // timer left running would show up as a start.
    Minutes(600);
    ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_WORKING));
  };
  ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_WORKING));
  {
    SCOPED_TRACE("series");
    SetParameters(3, 24, 1.5f);
    Plan plan;
    plan.series = 1;
    WritePlan(plan);
    trigger()->Init();
    ASSERT_EQ(Status(), kSeries);
    error();
    EXPECT_TRUE(Starts().empty());
    EXPECT_EQ(Status(), kSeries);
    EXPECT_EQ(MinutesUntil(kCountdown, 600), 479u) << "a whole series pause from the return";
    RunOutCountdown();
    EXPECT_EQ(Starts(), std::vector<uint32_t>{8});
    SYS_InternalAdjustmentTrigger_C::Uninit();
  }
  {
    SCOPED_TRACE("pending retry");
    m_log.Clear();
    // Takes back the series parameters of the part above, since both parts share one store.
    SetParameters(0, 0, 1.5f);
    SetLastSuccessTemperature(20.0);
    WritePlan(Temperature());
    trigger()->Init();
    ASSERT_NE(SecondsUntil(kCountdown, 10), 0u);
    RunOutCountdown();
    ASSERT_EQ(Starts().size(), 1u);
    trigger()->autoTriggerDone(7);
    ASSERT_EQ(trigger()->GetRetryCounter(), 1u);
    error();
    EXPECT_EQ(Starts().size(), 1u);
    // The retry is kept through the error, but its pause begins again: the full 4 minutes count
    // from the return to Working.
    EXPECT_EQ(MinutesUntil(kCountdown, 30), 4u) << "the first retry pause from the return";
    RunOutCountdown();
    EXPECT_EQ(Starts(), (std::vector<uint32_t>{6, 6}));
  }
  SYS_StateMachine_C::Instance()->Release();
}

TEST_F(Triggers, OutOfLevelWaitsForTheLevelReport) {
  SetLastSuccessTemperature(20.0);
  WritePlan(Temperature());
  trigger()->Init();
  ASSERT_NE(SecondsUntil(kCountdown, 10), 0u);
  RunOutCountdown();
  ASSERT_EQ(Status(), kDoing);
  // Result 6 reports the balance as out of level. It leads to WaitLevel even though the
  // restriction is off here.
  trigger()->autoTriggerDone(6);
  EXPECT_EQ(Status(), kWaitLevel);
  Minutes(60);
  EXPECT_EQ(Starts().size(), 1u) << "no timer of its own";
  // The level report begins a new countdown, and the second start keeps mode 6 of the trigger that
  // came first.
  trigger()->enterInLevel();
  EXPECT_EQ(Status(), kCountdown);
  RunOutCountdown();
  EXPECT_EQ(Starts(), (std::vector<uint32_t>{6, 6}));
}

// The planning is read again when it changed, and after the clock was set.
TEST_F(Triggers, APlanChangeOrANewClockPlansAgain) {
  SetNow(SecondsOf(2026, 12, 17, 8, 0));
  WritePlan(Schedule(10, 0));
  trigger()->Init();
  ASSERT_EQ(trigger()->GetNextTimeValue(), SecondsOf(2026, 12, 17, 9, 59));
  m_log.Clear();
  // The plan is compared with the one in use. An equal plan raises no 115 and leaves the planned
  // time alone.
  trigger()->UpdateContextualSetting(61116);
  EXPECT_EQ(Count(115), 0u) << "nothing changed";
  EXPECT_EQ(trigger()->GetNextTimeValue(), SecondsOf(2026, 12, 17, 9, 59));
  WritePlan(Schedule(11, 30));
  trigger()->UpdateContextualSetting(61116);
  EXPECT_NE(Count(115), 0u);
  EXPECT_EQ(trigger()->GetNextTimeValue(), SecondsOf(2026, 12, 17, 11, 29));
  m_log.Clear();
  SetNow(SecondsOf(2026, 12, 17, 12, 0));  // the clock was set past the entry
  // Number 0 is passed after the clock was set. At 12:00 the planned 11:29 has gone by, so the
  // same plan moves to the next day.
  trigger()->UpdateContextualSetting(0);
  EXPECT_NE(Count(115), 0u);
  EXPECT_EQ(trigger()->GetNextTimeValue(), SecondsOf(2026, 12, 18, 11, 29));
}

// The screens and the publishing reach the triggered adjustment through the trigger.
TEST_F(Triggers, PrintoutsAndScreenEventsReachTheTriggeredAdjustment) {
  EXPECT_FALSE(trigger()->printResult()) << "no triggered adjustment yet";
  SetLastSuccessTemperature(20.0);
  WritePlan(Temperature());
  trigger()->Init();
  ASSERT_NE(SecondsUntil(kCountdown, 10), 0u);
  RunOutCountdown();
  // The start itself was logged under the same prefix and would otherwise appear in the list
  // compared below.
  m_log.Clear();
  EXPECT_TRUE(trigger()->printResult());
  EXPECT_TRUE(BalanceInterface::IMP_BalanceAccess_C::Instance()->onTriggerExecuteEvent(
      static_cast<BalanceBusiness::APP_OperationEvent_E>(5)));
  EXPECT_EQ(
      m_log.Calls("TriggeredAdjustment::"),
      (std::vector<std::string>{"TriggeredAdjustment::PrintResults", "TriggeredAdjustment::ExecuteProcessingEvent 5"}));
}

TEST_F(Triggers, SwitchingTheFunctionOffStopsItsTimers) {
  SetLastSuccessTemperature(20.0);
  WritePlan(Temperature());
  trigger()->Init();
  ASSERT_NE(SecondsUntil(kCountdown, 10), 0u);
  WriteByte(61156, 2);
  trigger()->UpdateContextualSetting(61156);
  EXPECT_EQ(Count(115), 1u);
  // The countdown was already running when the function was switched off. Thirty minutes without a
  // start show that it was stopped as well.
  Minutes(30);
  EXPECT_TRUE(Starts().empty());
  // Switched on again: armed afresh.
  WriteByte(61156, 1);
  trigger()->UpdateContextualSetting(61156);
  EXPECT_NE(SecondsUntil(kCountdown, 10), 0u);
}

// The plan and the temperature would trigger in user mode. Here Init, a plan change and a
// levelling report must each have no effect, and the status stays 0.
TEST_F(Triggers, OutsideUserModeNothingStarts) {
  SetLastSuccessTemperature(20.0);
  WritePlan(Temperature());
  SetMode(1);
  trigger()->Init();
  trigger()->UpdateContextualSetting(61116);
  trigger()->SetLevelingIsDone();
  Minutes(10);
  EXPECT_EQ(Status(), 0u);
  EXPECT_TRUE(Starts().empty());
}

}  // namespace
