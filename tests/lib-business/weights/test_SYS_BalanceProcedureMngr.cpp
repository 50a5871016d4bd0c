// The balance procedure manager on the platform balance manager without a module: the
// state words come from the test, so every outcome of the module can be played.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <thread>

#include "WeightsFixture.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "time/SYS_TimeManager_C.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace WeightsTest {
namespace {
using namespace std::chrono_literals;
using BalanceBusiness::SYS_BalanceProcedureState_E;

// The platform manager is a singleton, so an abort code, verification factor or internal weight
// set through it stays for the next row of a table unless that row sets its own.
PlatformCore::WP_BalanceMngr_C* Platform() { return PlatformCore::WP_BalanceMngr_C::Instance(); }

// The tests play the module with Word(kind, value). Kind 2 is the operating state (1 is weighing,
// 2 to 6 a procedure), 3 the adjustment method, 4 the step that ends a procedure, 5 the request
// and 6 the weight state. Word(2, 3) thus stands for the state word 0x0203, a zero being started.
class Procedures : public WeightsFixture {
 protected:
  // Compares whole log entries, arguments included: "finish 3 1" would not match "finish 3 18".
  // Use Count for a call with whatever arguments.
  bool Recorded(const std::string& call) {
    const auto calls = m_log.Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  // Counts by the start of the entry, so "On_BalanceProcedureByCommand" takes in both the Start
  // and the Finish calls, and a count of 0 rules out both.
  int Count(const std::string& prefix) { return static_cast<int>(m_log.Calls(prefix).size()); }
};

// Zero, tare and initial zero ended by the module, with no observer (a host command).
TEST_F(Procedures, TheModulesOutcomesGiveTheirStatusesAndEvents) {
  // With running type 0 and no observer registered, starts and finishes go to the application as
  // the ByCommand calls checked below. With -1 the application gets none, as the initial-zero test
  // shows.
  m_standIns.runningType.store(0);
  // Each row is one full run: state word, abort data, step word, then back to weighing. Only step
  // 2 turns the abort code into a status: 1 gives not completed, 2 above range, 3 below range, 4
  // error, and the unlisted 9 falls through to failed.
  struct Row {
    int type;  // 2 tare, 3 zero, 5 initial zero
    int step;  // 1 done, 2 aborted, 3 cancelled
    uint32_t code;
    int request;
    int weightState;
    double raw;
    SYS_BalanceProcedureState_E status;
    // For abort code 1 the event depends on more than the code. With request 0 the sign of the raw
    // weight decides: 5 gives event 5, -5 gives event 6. With request 2 a zero follows the weight
    // state (1 gives event 2, 0 gives event 1), although both rows have raw weight 5. The initial
    // zero follows the raw sign instead: 5 gives event 1 and -5 gives event 2, with weight states
    // that would give a zero the opposite events.
    uint32_t event;
  } rows[] = {
      {3, 1, 0, 0, 0, 0, BalanceBusiness::SYS_PROCEDURE_STATE_DONE, 0},
      {2, 1, 0, 0, 0, 0, BalanceBusiness::SYS_PROCEDURE_STATE_DONE, 0},
      {3, 3, 0, 0, 0, 0, BalanceBusiness::SYS_PROCEDURE_STATE_CANCELLED, 0},
      {3, 2, 1, 0, 0, 5, BalanceBusiness::SYS_PROCEDURE_STATE_NOT_COMPLETED, 5},
      {2, 2, 1, 0, 0, 5, BalanceBusiness::SYS_PROCEDURE_STATE_NOT_COMPLETED, 5},
      {2, 2, 1, 0, 0, -5, BalanceBusiness::SYS_PROCEDURE_STATE_NOT_COMPLETED, 6},
      {3, 2, 1, 2, 1, 5, BalanceBusiness::SYS_PROCEDURE_STATE_NOT_COMPLETED, 2},
      {3, 2, 1, 2, 0, 5, BalanceBusiness::SYS_PROCEDURE_STATE_NOT_COMPLETED, 1},
      {5, 2, 1, 2, 1, 5, BalanceBusiness::SYS_PROCEDURE_STATE_NOT_COMPLETED, 1},
      {5, 2, 1, 2, 0, -5, BalanceBusiness::SYS_PROCEDURE_STATE_NOT_COMPLETED, 2},
      {3, 2, 2, 0, 0, 5, BalanceBusiness::SYS_PROCEDURE_STATE_ABOVE_RANGE, 3},
      {2, 2, 3, 0, 0, 5, BalanceBusiness::SYS_PROCEDURE_STATE_BELOW_RANGE, 4},
      {3, 2, 4, 0, 0, 5, BalanceBusiness::SYS_PROCEDURE_STATE_ERROR, 8},
      {3, 2, 9, 0, 0, 5, BalanceBusiness::SYS_PROCEDURE_STATE_FAILED, 0},
  };
  for (const auto& row : rows) {
    // Names the failing row by its inputs, for example "2/2/1/0/0/-5.000000" for the aborted tare
    // with a negative raw weight.
    const std::string what = std::to_string(row.type) + "/" + std::to_string(row.step) + "/" +
                             std::to_string(row.code) + "/" + std::to_string(row.request) + "/" +
                             std::to_string(row.weightState) + "/" + std::to_string(row.raw);
    m_log.Clear();
    auto raw = Weight(row.raw, true);
    PlatformCore::WP_WeightMngr_C::Instance()->SetRawWeight(raw);
    Word(2, row.type);
    ASSERT_TRUE(procedures()->IsProcedureInProgress()) << what;
    EXPECT_TRUE(Recorded("On_BalanceProcedureByCommandStart " + std::to_string(row.type))) << what;
    // The abort code, request and weight state go in before the step word, because that word ends
    // the procedure and its status and event are worked out from them. They are set in every row,
    // zeros too, so that nothing is left over from the row before.
    Platform()->SetBalanceAbortCode(row.code);
    Word(5, row.request);
    Word(6, row.weightState);
    Word(4, row.step);
    // The ended procedure stays current until the module reports weighing again. Its status and
    // event must be read before Word(2, 1), after which the manager returns null and this pointer
    // must not be used.
    auto* procedure = procedures()->GetCurrentProcedure();
    ASSERT_NE(procedure, nullptr) << what;
    EXPECT_TRUE(procedure->IsFinished()) << what;
    EXPECT_EQ(procedure->GetReturnStatus(), row.status) << what;
    EXPECT_EQ(procedure->GetProcedureEvent(), row.event) << what;
    EXPECT_EQ(Count("On_BalanceProcedureByCommandFinish"), 1) << what;
    EXPECT_TRUE(
        Recorded("On_BalanceProcedureByCommandFinish " + std::to_string(row.type) + " " + std::to_string(row.status)))
        << what;
    EXPECT_EQ(Count("OnBalanceEvent"), 0) << "events go to the user interface only for a key: " << what;
    Word(2, 1);
    EXPECT_FALSE(procedures()->IsProcedureInProgress()) << what;
    EXPECT_EQ(procedures()->GetCurrentProcedure(), nullptr) << what;
  }
  EXPECT_EQ(Count("ResetRecallValue"), 0);
}

// Type 5 also appears in the outcome table, where running type 0 brings it the command callbacks.
// Here, with -1, the procedure must still reach done by itself, and only the state-change calls
// report it, even though a host connection is set.
TEST_F(Procedures, TheInitialZeroFinishesWithoutAnyApplication) {
  m_standIns.runningType.store(-1);
  procedures()->setConnectionId(3);
  Word(2, 5);
  Word(4, 1);
  EXPECT_TRUE(Recorded("On_BalanceProcedureStateChanged 5 1"));
  // Read while the initial zero is still current; after the weighing word below there would be no
  // procedure to ask.
  EXPECT_EQ(procedures()->GetCurrentProcedure()->GetReturnStatus(), BalanceBusiness::SYS_PROCEDURE_STATE_DONE);
  EXPECT_EQ(Count("On_BalanceProcedureByCommand"), 0);
  Word(2, 1);
  EXPECT_TRUE(Recorded("On_BalanceOperatingStateChanged 1"));
}

TEST_F(Procedures, AProcedureThatEndsWithoutStatusIsReportedFailedAndANewStateFinishesTheOldOne) {
  ProcedureObserver observer;
  m_standIns.runningType.store(0);
  // The observer joins the zero the module runs already.
  Word(2, 3);
  // The call succeeds although a zero is running, because no observer is registered yet. The
  // observer then hears of the procedure that really runs: its finish below carries type 3, not an
  // adjustment.
  ASSERT_TRUE(procedures()->ExecuteCalibrationProcess(30, 0, &observer, false));
  EXPECT_FALSE(procedures()->ExecuteCalibrationProcess(30, 0, &observer, false)) << "one observer at a time";
  // The zero never got a step word, so it has no status of its own and ends as 2, failed. Its
  // observer goes with it, which is why the tare's start and finish are reported to the
  // application.
  Word(2, 2);  // a tare replaces the zero
  EXPECT_TRUE(observer.WaitFor("finish 3 2"));
  EXPECT_TRUE(Recorded("On_BalanceProcedureByCommandStart 2"));
  procedures()->AbortBalanceProcedure();
  EXPECT_TRUE(Recorded("On_BalanceProcedureByCommandFinish 2 2"));
  Word(2, 1);
}

// Waiting for stability: the outcomes and the refusals.
TEST_F(Procedures, WaitingForStabilityEndsOnAStableWeight) {
  ProcedureObserver observer;
  // The wait is only accepted here. The observer's "start 6" is awaited after the module's state
  // word 6.
  ASSERT_TRUE(procedures()->ExecuteWaitingForStability(&observer));
  ProcedureObserver second;
  EXPECT_FALSE(procedures()->ExecuteWaitingForStability(&second)) << "an observer is registered";
  Word(2, 6);
  EXPECT_TRUE(observer.WaitFor("start 6"));
  Deliver(Weight(11, false));
  EXPECT_EQ(observer.Calls(), std::vector<std::string>{"start 6"});
  Deliver(Weight(12.5, true));
  EXPECT_TRUE(observer.WaitFor("finish 6 1"));
  BalanceBusiness::SYS_LoadCellState_ST state{};
  // The load-cell state can still be read after the finish: it holds the stable weight that ended
  // the wait, 12.5 and not the unstable 11, and step 1 for done.
  ASSERT_TRUE(procedures()->GetCurrentLoadCellState(state));
  EXPECT_NEAR(state.weightValue, 12.5, 1e-9);
  EXPECT_EQ(state.progressStep, 1);
  EXPECT_TRUE(Recorded("OnBalanceEvent 23"));
  // The refusal now has another reason: the first observer has had its finish, but the ended
  // procedure remains current until Word(2, 1).
  EXPECT_FALSE(procedures()->ExecuteWaitingForStability(&second)) << "a procedure runs";
  Word(2, 1);
  EXPECT_EQ(observer.Calls(), (std::vector<std::string>{"start 6", "finish 6 1"}));
}

TEST_F(Procedures, WaitingForStabilityTimesOut) {
  SetRequestTimeout(1);
  ProcedureObserver observer;
  ASSERT_TRUE(procedures()->ExecuteWaitingForStability(&observer));
  Word(2, 6);
  // Five changing, unstable weights from 11 to 15 neither finish the wait nor save it from the
  // one-second time-out.
  for (int i = 0; i < 5; ++i) Deliver(Weight(11 + i, false));
  ASSERT_TRUE(observer.WaitFor("finish 6 5"));
  EXPECT_TRUE(Recorded("OnBalanceEvent 22"));
  Deliver(Weight(20, true));  // too late
  EXPECT_EQ(observer.Calls(), (std::vector<std::string>{"start 6", "finish 6 5"}));
  Word(2, 1);
}

TEST_F(Procedures, WaitingForStabilityIsCancelled) {
  ProcedureObserver observer;
  ASSERT_TRUE(procedures()->ExecuteWaitingForStability(&observer));
  Word(2, 6);
  // No step word is played: the finish with status 3 comes from DoCancel itself, while the module
  // still reports state 6.
  procedures()->DoCancel();
  EXPECT_TRUE(observer.WaitFor("finish 6 3"));
  EXPECT_TRUE(Recorded("OnBalanceEvent 0"));
  EXPECT_TRUE(Recorded("On_BalanceProcedureStateChanged 6 18"));
  Word(2, 1);
}

TEST_F(Procedures, AnApprovedBalanceStartingUpWaitsForStabilityWithoutTimeOut) {
  SetRequestTimeout(0);  // would end at the next tick
  Approve();
  ASSERT_TRUE(BalanceBusiness::SYS_StateMachine_C::Instance()->ChangeSystemState(BalanceBusiness::SYS_STATE_STARTUP));
  ProcedureObserver observer;
  ASSERT_TRUE(procedures()->ExecuteWaitingForStability(&observer));
  Word(2, 6);
  // Gives the zero time-out a chance to fire. If the start-up exception were lost, "finish 6 5"
  // would follow "start 6" in the check below, or "finish 6 3" if the cancel were obeyed.
  std::this_thread::sleep_for(500ms);
  procedures()->DoCancel();  // ignored while starting up
  EXPECT_EQ(observer.Calls(), std::vector<std::string>{"start 6"});
  Deliver(Weight(3, true));
  EXPECT_TRUE(observer.WaitFor("finish 6 1"));
  Word(2, 1);
}

// A time-out firing on the timer thread while the weighing thread ends or replaces the
// procedure: every finish comes after its start, at most once, and nothing is used
// after it was deleted.
TEST_F(Procedures, AStabilityTimeOutRacesThePlatformsStateChanges) {
  SetRequestTimeout(0);
  // The fixed seed repeats the same delays, 0 to 159 ms, in each run; the thread timing still
  // varies. Rounds divisible by 3 add a stable weight and those divisible by 4 a cancel from a
  // second thread, so rounds 0, 12 and 24 have both.
  std::mt19937 random(7);
  int finished = 0;
  for (int round = 0; round < 25; ++round) {
    ProcedureObserver observer;
    ASSERT_TRUE(procedures()->ExecuteWaitingForStability(&observer)) << round;
    Word(2, 6);
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 160));
    if (round % 3 == 0) Deliver(Weight(1, true));
    if (round % 4 == 0) {
      std::thread canceller([&] { procedures()->DoCancel(); });
      Word(2, 1);
      canceller.join();
    } else {
      Word(2, 1);
    }
    // The observer lives on this round's stack, so it must be taken off the manager before the
    // scope ends. A time-out firing later would otherwise call a destroyed object.
    procedures()->StopBalanceProcedureObserver(&observer);
    const auto calls = observer.Calls();
    ASSERT_FALSE(calls.empty()) << round;
    EXPECT_EQ(calls.front(), "start 6") << round;
    EXPECT_LE(calls.size(), 2u) << round;
    if (calls.size() == 2) ++finished;
  }
  EXPECT_TRUE(procedures()->isProcedureObserverNull());
  (void)finished;
}

TEST_F(Procedures, AServiceAdjustmentWithoutObserverStoresItsRecordAndMovesTheProfileDates) {
  BalanceBusiness::UTL_HistoryMngr_C::Instance()->Init();
  Utilities::SYS_Clock_ST now{};
  now.date = {17, 12, 2026};
  now.time.hour = 12;
  BalanceBusiness::SYS_ClockSource_C::SetSource([now] { return now; });
  // Profile 0 with its calibration on, profile 1 without.
  auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
  for (uint16_t index = 0; index < 2; ++index) {
    BalanceBusiness::BALArrayTypes entry{};
    uint32_t length = 0;
    // The entry is read, changed and written back whole, so its other bytes keep their values.
    // Byte 287 is the calibration switch and the date starts at byte 258; the check at the end
    // uses the same offset, so a change of layout must reach both places.
    ASSERT_EQ(store->GetUserDataByOffset(60032, &entry, length, index, 1), 1);
    auto* bytes = reinterpret_cast<unsigned char*>(&entry);
    bytes[1] = 1;
    bytes[287] = index == 0 ? 1 : 0;
    const Utilities::SYS_Date_ST old{1, 1, 2030};
    std::memcpy(bytes + 258, &old, sizeof old);
    ASSERT_EQ(store->UpdateArrayUserData(60032, index, &entry), 1);
  }
  // Methods 2 and 30 both end done with result 0, yet only method 2 reports autoTriggerDone, so
  // the method decides. Method 44 is cancelled: it still triggers, with result 3, and its record
  // says not adjusted.
  struct Row {
    int method;
    int step;
    uint32_t result;
    bool trigger;
  } rows[] = {{2, 1, 0, true}, {44, 3, 3, true}, {30, 1, 0, false}};
  Deliver(Weight(0, true));  // the cell temperature the record takes: 22 °C
  for (const auto& row : rows) {
    m_log.Clear();
    // Method, factor and internal weight are in place before the step word, which completes the
    // adjustment and writes the record from them.
    Word(3, row.method);
    Platform()->SetVerificationFactor(1.000123);
    Platform()->SetBalanceInternalWeight(200.0);
    Word(2, 4);
    Word(4, row.step);
    std::vector<BalanceBusiness::CFG_HistoryUnions_U> list;
    // Asks for the newest entry only. The rows use different methods, so a record that was not
    // stored shows up below as the previous row's kind.
    ASSERT_EQ(BalanceBusiness::UTL_HistoryMngr_C::Instance()->GetLatestHistory(list, 1), 1) << row.method;
    ASSERT_FALSE(list.empty());
    const auto& record = list.front().adjustment;
    EXPECT_EQ(record.category, 3u);
    EXPECT_STREQ(record.userName, "Service");
    EXPECT_EQ(record.clock.date.year, 2026);
    // The method in the head, the values in the internal adjustment's layout.
    EXPECT_EQ(record.kind, static_cast<uint32_t>(row.method));
    auto values = std::make_unique<BalanceBusiness::ADP_InternalAdjustmentResult_ST>();
    std::memcpy(values.get(), record.result, sizeof *values);
    EXPECT_EQ(values->result, static_cast<int32_t>(row.result));
    EXPECT_EQ(values->balanceAdjusted, row.step == 1 ? 1 : 0) << row.method;
    EXPECT_STREQ(values->userName, "Service");
    EXPECT_EQ(values->dateTime.date.day, 17);
    EXPECT_EQ(values->dateTime.time.hour, 12);
    EXPECT_EQ(values->cellTemperature, 22.0);
    EXPECT_EQ(values->startMode, 0u);
    // The factor's distance from 1 in percent, to three decimals: 1.000123 gives 0.0123 %, shown
    // as 0.012.
    EXPECT_STREQ(values->correction, "0.012 %");
    EXPECT_EQ(values->referenceWeight, 200.0);
    EXPECT_EQ(Recorded("autoTriggerDone " + std::to_string(row.result)), row.trigger) << row.method;
    Word(2, 1);
  }
  auto* times = PlatformCore::SYS_TimeManager_C::Instance();
  Utilities::SYS_Clock_ST expected{};
  // 86430 seconds are one day and 30 seconds, so noon on 17 December 2026 becomes 11:59:30 on the
  // 16th. Only the date is compared, and profile 0 must move back to it from 2030.
  times->SecondsToClock(times->ClockToSeconds(&now) - 86430, expected);
  for (uint16_t index = 0; index < 2; ++index) {
    BalanceBusiness::BALArrayTypes entry{};
    uint32_t length = 0;
    ASSERT_EQ(store->GetUserDataByOffset(60032, &entry, length, index, 1), 1);
    Utilities::SYS_Date_ST date{};
    std::memcpy(&date, reinterpret_cast<unsigned char*>(&entry) + 258, sizeof date);
    if (index == 0) {
      EXPECT_EQ(date.day, expected.date.day);
      EXPECT_EQ(date.month, expected.date.month);
      EXPECT_EQ(date.year, expected.date.year);
    } else {
      EXPECT_EQ(date.year, 2030) << "a profile without calibration keeps its date";
    }
  }
  // The source is set through a static call and would outlast this test, so the fixed clock is
  // taken out again.
  BalanceBusiness::SYS_ClockSource_C::SetSource({});
  BalanceBusiness::UTL_HistoryMngr_C::Instance()->Release();
}

TEST_F(Procedures, TheHostHookCancelsOnAtAndLeavesOtherLinesAlone) {
  ProcedureObserver observer;
  ASSERT_TRUE(procedures()->ExecuteWaitingForStability(&observer));
  Word(2, 6);
  EXPECT_FALSE(procedures()->On_BeforeKVELCommand(1, "SI"));
  EXPECT_EQ(observer.Calls(), std::vector<std::string>{"start 6"});
  // The hook cancels the wait and still returns false, so a caller must not read false as "nothing
  // was done".
  EXPECT_FALSE(procedures()->On_BeforeKVELCommand(1, "@")) << "the command goes on to its handler";
  EXPECT_TRUE(observer.WaitFor("finish 6 3"));
  Word(2, 1);
  // Without a procedure TST2 is left to its handler.
  EXPECT_FALSE(procedures()->On_BeforeKVELCommand(1, "TST2"));
}

}  // namespace
}  // namespace WeightsTest
