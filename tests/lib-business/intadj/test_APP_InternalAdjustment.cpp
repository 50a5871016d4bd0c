// The internal adjustment on the application test bench: deviations and verdicts, the
// finish with its history, publish record, retry record and block reason, the outcome
// of every kind of step end, cancelling, the unload wait, refused starts, the way back
// after a quick start, and the engine under concurrent weights, timer and cancel.
// The procedure steps are answered by the test: the step start is the engine's hook,
// the step end comes through the observer call the procedure manager would make.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "IntAdjBench.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/adjustments/APP_InternalAdjustment.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace AppTest {
namespace {
using namespace std::chrono_literals;
using namespace BalanceBusiness;

TEST_F(IntAdj, TheDeviationIsShownWithTheDecimalsOfItsSizeAndJudgedAsShown) {
  struct Row {
    double factor;
    const char* text;
    int32_t asFound;  // 0 passed, 1 warning, 2 failed
  } rows[] = {
      {1.002, "0.200 %", 2},    {1.0002, "0.020 %", 1},     {1.00015, "0.015 %", 1}, {0.9999, "-0.010 %", 0},
      {1.00002, "0.0020 %", 0}, {1.000002, "0.00020 %", 0}, {1.0, "0.00000 %", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    std::string text;
    (void)APP_InternalAdjustment_C::Deviation(row.factor, text);
    EXPECT_EQ(text, row.text);
    // With the as-left test off, a run that passes goes straight from the as-found verdict to
    // Finished, so one step end decides the whole result.
    auto app = Open(Limits{.asFound = true, .asLeft = false});
    ASSERT_NE(app, nullptr);
    Start(*app);
    ASSERT_EQ(app->GetState(), APP_AdjustmentState_E_WaitForAsFoundFinish);
    EndStep(*app, SYS_PROCEDURE_STATE_DONE, row.factor);
    const auto result = app->GetResult();
    EXPECT_STREQ(result.asFoundDeviation, row.text);
    EXPECT_EQ(result.asFoundResult, row.asFound);
    EXPECT_EQ(result.result, row.asFound);
    // Only a failed as-found test stops in AsFoundFailed, where the user can still choose to
    // adjust; passed and warned runs are over.
    EXPECT_EQ(app->GetState(), row.asFound == 2 ? APP_AdjustmentState_E_AsFoundFailed : APP_AdjustmentState_E_Finished);
    if (row.asFound == 2) {
      EXPECT_STREQ(result.correction, "---") << "no valid deviation after a failed test";
    }
    // Taking the application out of the manager ends this row, so the next Open starts with a new
    // object and an empty result.
    manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  }
}

// The limit of 5 compares with the change in parts per thousand: 1.006 is 6 and fails, 1.004 is 4
// and passes, and 0.995 is 5 downwards, which sits on the limit and still passes. With both tests
// off, the adjustment is the run's single step, so its factor alone gives the result.
TEST_F(IntAdj, TheCreationLimitOfTheModuleFailsTheAdjustment) {
  struct Row {
    double factor;
    int32_t result;
    uint8_t adjustmentFailed;
  } rows[] = {{1.006, 2, 1}, {1.004, 0, 0}, {0.995, 0, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.factor);
    auto app = Open(Limits{.asFound = false, .asLeft = false});
    Start(*app);
    ASSERT_EQ(app->GetState(), APP_AdjustmentState_E_WaitForAdjustmentFinish);
    // An adjustment step gets -1.000 for both limits, the same values a test step gets when its
    // limits are switched off. The warning and control limits belong to the tests, not to the
    // adjustment.
    EXPECT_EQ(app->Steps().back(), "step 1 -1.000 -1.000");
    EndStep(*app, SYS_PROCEDURE_STATE_DONE, row.factor);
    const auto result = app->GetResult();
    EXPECT_EQ(result.result, row.result);
    EXPECT_EQ(result.adjustmentDone, 1);
    EXPECT_EQ(result.creationLimit, 5);
    // Byte 4 of the retry record marks a failed adjustment; it has to go back to 0 in the later
    // rows, after the first row has set it.
    EXPECT_EQ(Retry().flags[4], row.adjustmentFailed);
    EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_Finished);
    manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  }
}

// Follows one run through both tests. The as-found factor 1.00015 gives 0.015 %, between the
// limits 0.01 and 0.02, so the adjustment is skipped and the next step is the as-left test. A
// warning still counts as a success: it lifts block reason 2, clears the retry flag and saves the
// temperature.
TEST_F(IntAdj, APassedRunWithWarningIsRecordedAndLiftsTheAdjustmentBlock) {
  ASSERT_TRUE(SYS_System_C::SaveBlockBalanceReason(2));
  SYS_CurrentUser_C::SetCurrentUserName("Anna");
  auto app = Open();
  // Cleared after Open, so the notices checked below, present or absent, come from the run and not
  // from opening the application.
  m_notices.Clear();
  Start(*app);
  EXPECT_EQ(app->Steps(), std::vector<std::string>{"step 0 0.020 0.020"});
  EndStep(*app, SYS_PROCEDURE_STATE_DONE, 1.00015);
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_PrepareAsLeft);
  // The end of a step only prepares the next one; the weight that follows starts it. Without this
  // Feed the state would stay at PrepareAsLeft.
  Feed(0);
  EXPECT_EQ(app->Steps().back(), "step 2 0.020 0.020");
  EXPECT_EQ(app->GetCurrentTestType(), 3u);
  EndStep(*app, SYS_PROCEDURE_STATE_DONE, 1.00015);

  const auto result = app->GetResult();
  EXPECT_EQ(result.result, 1);
  EXPECT_STREQ(result.correction, "0.015 %");
  EXPECT_STREQ(result.asLeftDeviation, "0.015 %");
  EXPECT_STREQ(result.userName, "Anna");
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_Finished);
  EXPECT_TRUE(Recorded("On_InternalAdjustmentStateChanged 12 3"));
  EXPECT_TRUE(Recorded("OnBalanceEvent 115"));
  EXPECT_TRUE(Recorded("OnBalanceEvent 112"));
  // Event 111 is the one a failed as-found test sends, so its absence shows that a warning is not
  // reported as a failure.
  EXPECT_FALSE(Recorded("OnBalanceEvent 111"));
  EXPECT_TRUE(Recorded("autoTriggerDone 1"));

  const auto history = LatestHistory();
  EXPECT_EQ(history.category, 2u);
  EXPECT_EQ(history.kind, 44u);
  EXPECT_STREQ(history.userName, "Anna");
  ADP_InternalAdjustmentResult_ST stored{};
  // The history entry carries the result as raw bytes. Copying them into a typed structure reads
  // the fields without relying on the alignment of the buffer.
  std::memcpy(&stored, history.result, sizeof stored);
  EXPECT_EQ(stored.result, 1);
  EXPECT_EQ(stored.asFoundDone, 1);
  EXPECT_EQ(stored.asLeftDone, 1);
  EXPECT_EQ(stored.referenceWeight, 200.0);

  const auto retry = Retry();
  EXPECT_EQ(retry.flags[0], 5);
  EXPECT_EQ(retry.flags[1], 0);
  EXPECT_EQ(retry.word, 0u);
  EXPECT_EQ(SYS_System_C::GetBlockBalanceReason(), 0u) << "block reason 2 lifted";
  double temperature = 0;
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->GetUserDataAs(61157, temperature));
  EXPECT_EQ(temperature, 22.0) << "the start temperature is the last success temperature";
}

TEST_F(IntAdj, TheProviderBuildsTypeFortyOneItself) {
  // Puts an empty factory in place of the current one before the reset, so the object made below
  // comes from the provider's own default and not from the bench.
  ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_INTERNAL_ADJUSTMENT, {}));
  APP_ApplicationProvider_C::ResetFactories();  // the built-in class again
  SetSettings(Limits{.asFound = false, .asLeft = false});
  manager()->ActivateApplication(APP_TYPE_INTERNAL_ADJUSTMENT, APP_START_NORMAL);
  // The cast goes to APP_InternalAdjustment_C and not to BenchAdjustment, because the built-in
  // class knows nothing of the bench's step hook. For the same reason the run is kept in the
  // unload wait by 60 g on the pan and cancelled there, before a step would start.
  auto app = std::dynamic_pointer_cast<APP_InternalAdjustment_C>(manager()->CurrentApplication());
  ASSERT_NE(app, nullptr) << "type 41 is built in";
  EXPECT_EQ(app->GetApplicationType(), APP_TYPE_INTERNAL_ADJUSTMENT);
  m_notices.Clear();
  // Cancelled while waiting for the pan.
  Feed(0, true, 5, 60);
  FreshTrigger();
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
  ASSERT_EQ(app->GetState(), APP_AdjustmentState_E_WaitForUnload);
  app->ExecuteProcessingEvent(APP_OperationEvent_E_Cancel);
  EXPECT_EQ(app->GetResult().result, 3);
}

// Blocking needs both user management and failure handling 1; either one alone leaves the choice
// to the user. When the run blocks, it goes to Finished instead of AsFoundFailed, so adjusting
// anyway is no longer offered, and block reason 2 is saved.
TEST_F(IntAdj, AnAsFoundFailureWaitsForTheUserOrBlocksWithUserManagement) {
  struct Row {
    bool userManagement;
    uint8_t failureHandling;
    uint32_t state;
    uint8_t retryByte0;
    uint32_t blockReason;
  } rows[] = {{false, 1, APP_AdjustmentState_E_AsFoundFailed, 5, 0},
              {true, 0, APP_AdjustmentState_E_AsFoundFailed, 5, 0},
              {true, 1, APP_AdjustmentState_E_Finished, 0, 2}};
  for (const auto& row : rows) {
    // The trace number joins both switches as two digits: 11 is the row that blocks, 1 and 10 are
    // the rows that do not.
    SCOPED_TRACE(row.userManagement * 10 + row.failureHandling);
    SetUserManagement(row.userManagement);
    auto app = Open(Limits{.failureHandling = row.failureHandling});
    m_notices.Clear();
    Start(*app);
    EndStep(*app, SYS_PROCEDURE_STATE_DONE, 1.002);
    EXPECT_EQ(app->GetState(), row.state);
    const auto retry = Retry();
    EXPECT_EQ(retry.flags[0], row.retryByte0);
    EXPECT_EQ(retry.flags[1], 1);
    EXPECT_EQ(retry.flags[2], 1) << "the as-found test failed";
    EXPECT_EQ(retry.flags[5], row.blockReason == 2 ? 1 : 0);
    EXPECT_EQ(SYS_System_C::GetBlockBalanceReason(), row.blockReason);
    // The reason is saved in every row, also when it is 0, so a run that does not block writes
    // that down too.
    EXPECT_TRUE(Recorded("SaveBlockBalanceReason " + std::to_string(row.blockReason)));
    EXPECT_TRUE(Recorded("OnBalanceEvent 111"));
    EXPECT_TRUE(Recorded("autoTriggerDone 2"));
    if (row.state == APP_AdjustmentState_E_AsFoundFailed) {
      // Adjusting anyway leaves the as-found test out.
      app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(25));
      // Event 25 only moves the run on; this weight starts the step. Step 1 as the last entry
      // shows that the run went to the adjustment and did not repeat as-found step 0.
      Feed(0);
      EXPECT_EQ(app->Steps().back(), "step 1 -1.000 -1.000");
    }
    manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  }
}

// The meaning of an abort code depends on the step and on the status it comes with. Code 5 fails
// an as-found test but only cancels an as-left test, where 6 is the failing code. A step that is
// not completed gives result 5 with code 2 or 3, and result 7 with code 1. A failed as-left test
// ends in Finished, because there is no adjustment left to offer.
TEST_F(IntAdj, EveryKindOfStepEndHasItsOutcome) {
  struct Row {
    const char* name;
    bool asFound;  // the step that ends: as-found, else as-left after an adjustment
    SYS_BalanceProcedureState_E status;
    uint32_t abort;
    int32_t result;
    uint32_t state;
  } rows[] = {
      {"as-found abort 5 fails the test", true, SYS_PROCEDURE_STATE_FAILED, 5, 2, APP_AdjustmentState_E_AsFoundFailed},
      {"as-found abort 4 cancels", true, SYS_PROCEDURE_STATE_ERROR, 4, 7, APP_AdjustmentState_E_Idle},
      {"as-found time-out with 2", true, SYS_PROCEDURE_STATE_NOT_COMPLETED, 2, 5, APP_AdjustmentState_E_Idle},
      {"as-found time-out with 3", true, SYS_PROCEDURE_STATE_NOT_COMPLETED, 3, 5, APP_AdjustmentState_E_Idle},
      {"as-found time-out with 1", true, SYS_PROCEDURE_STATE_NOT_COMPLETED, 1, 7, APP_AdjustmentState_E_Idle},
      {"as-found cancelled by the module", true, SYS_PROCEDURE_STATE_CANCELLED, 0, 7, APP_AdjustmentState_E_Idle},
      {"as-left abort 6 fails the test", false, SYS_PROCEDURE_STATE_FAILED, 6, 2, APP_AdjustmentState_E_Finished},
      {"as-left abort 5 cancels", false, SYS_PROCEDURE_STATE_FAILED, 5, 7, APP_AdjustmentState_E_Idle},
      {"as-left time-out with 2", false, SYS_PROCEDURE_STATE_NOT_COMPLETED, 2, 5, APP_AdjustmentState_E_Idle},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto app = Open(Limits{.asFound = row.asFound, .asLeft = true});
    Start(*app);
    if (!row.asFound) {
      // 1.0001 is a change of 0.1 parts per thousand, well inside the creation limit of 5, so the
      // adjustment succeeds and the next weight starts the as-left test.
      EndStep(*app, SYS_PROCEDURE_STATE_DONE, 1.0001);  // the adjustment
      Feed(0);
      ASSERT_EQ(app->GetState(), APP_AdjustmentState_E_WaitForAsLeftFinish);
    }
    // The factor 1.0003 would be 0.030 %, beyond the control limit of 0.02. Results 5 and 7
    // therefore show that the deviation is not judged when the step did not end with DONE.
    EndStep(*app, row.status, 1.0003, row.abort);
    EXPECT_EQ(app->GetResult().result, row.result);
    EXPECT_EQ(app->GetState(), row.state);
    manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  }
}

// A cancel by the user gives result 3, whether the run waits for the pan or for a step. A run
// ended by the conditions around it gives 7. Each block opens its own application, so no result
// carries over from the block before.
TEST_F(IntAdj, ACancelGivesTheResultOfItsStateAndReason) {
  // Cancelled by the user in each kind of state.
  {
    // 60 g on the pan holds the run in the unload wait. With the pan empty it would go on to
    // StartAsFound and the cancel would meet another state.
    Feed(0, true, 5, 60);
    auto app = Open();
    FreshTrigger();
    app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
    ASSERT_EQ(app->GetState(), APP_AdjustmentState_E_WaitForUnload);
    app->ExecuteProcessingEvent(APP_OperationEvent_E_Cancel);
    EXPECT_EQ(app->GetResult().result, 3);
    EXPECT_EQ(app->GetResult().cancelled, 1);
    EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_Idle);
    EXPECT_EQ(LatestHistory().category, 2u) << "a cancel is recorded";
  }
  {
    auto app = Open();
    Start(*app);
    ASSERT_EQ(app->GetState(), APP_AdjustmentState_E_WaitForAsFoundFinish);
    app->ExecuteProcessingEvent(APP_OperationEvent_E_Cancel);
    EXPECT_EQ(app->GetResult().result, 3);
  }
  {
    // The user's cancel reaches the module; the procedure's cancelled end follows.
    auto app = Open();
    Start(*app);
    app->ExecuteProcessingEvent(APP_OperationEvent_E_Cancel);
    // A cancelled end without a cancel by the user gives result 7. Result 3 must survive this late
    // call, so the run has to be closed already when the module's answer arrives.
    EndStep(*app, SYS_PROCEDURE_STATE_CANCELLED, 1.0);
    EXPECT_EQ(app->GetResult().result, 3) << "ended once, by the user";
  }
  // Levelling lost while waiting for the pan: result 7.
  {
    Feed(0, true, 5, 60);
    auto app = Open();
    FreshTrigger();
    app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
    ASSERT_EQ(app->GetState(), APP_AdjustmentState_E_WaitForUnload);
    SetLevelingRestriction(true, false);  // blocking restriction, and the bench is not level
    // The lost level takes effect with the next weight. The load stays at 60 g, so the run cannot
    // leave the unload wait by being unloaded.
    Feed(0, true, 5, 60);
    EXPECT_EQ(app->GetResult().result, 7);
    EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_Idle);
    // Takes the restriction back, because the application opened in the next block would otherwise
    // run under it.
    SetLevelingRestriction(false, false);
  }
  // Cancelling outside a run does nothing.
  {
    auto app = Open();
    m_notices.Clear();
    // The return value tells the caller whether there was a run to cancel. With none, the trigger
    // must not be told of a cancelled run either, hence the check on autoTriggerDone 3.
    EXPECT_FALSE(app->On_Cancel());
    EXPECT_FALSE(Recorded("autoTriggerDone 3"));
  }
}

TEST_F(IntAdj, ThePublishStatusTable) {
  // Indexed by the result: 0 passed gives 0, 1 warning gives 3, 2 failed gives 5, 3 cancelled by
  // the user gives 1. Results 5 and 7 share status 4, and 8 and 9 get the same status as a
  // failure.
  const uint32_t expected[] = {0, 3, 5, 1, 2, 4, 5, 4, 5, 5};
  for (int32_t result = 0; result < 10; ++result)
    EXPECT_EQ(APP_InternalAdjustment_C::AdapterAdjustmentState(result), expected[result]) << result;
  // Start modes 3 and 10 are published as the mode less 2, so 3 becomes 1 and 10 becomes 8. Their
  // neighbours 2 and 11 fall outside the range and give 0, which keeps an unknown mode from being
  // published as a real one.
  EXPECT_EQ(APP_InternalAdjustment_C::AdapterAdjustmentStartMode(3), 1u);
  EXPECT_EQ(APP_InternalAdjustment_C::AdapterAdjustmentStartMode(10), 8u);
  EXPECT_EQ(APP_InternalAdjustment_C::AdapterAdjustmentStartMode(2), 0u);
  EXPECT_EQ(APP_InternalAdjustment_C::AdapterAdjustmentStartMode(11), 0u);
}

// The run waits while the gross weight is above the limit: 60 and 55 g hold it, 10 g releases it.
// The releasing weight only moves the state to StartAsFound and the next one starts the step, so
// exactly one step is recorded and no second start event is needed.
TEST_F(IntAdj, APreloadWaitsForTheUnloadAndContinuesWithoutANewStart) {
  auto app = Open();
  Feed(0, true, 5, 60);  // gross 60 g above the 50 g limit
  FreshTrigger();
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_WaitForUnload);
  Feed(0, true, 5, 55);
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_WaitForUnload);
  Feed(0, true, 5, 10);
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_StartAsFound);
  Feed(0);
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_WaitForAsFoundFinish);
  EXPECT_EQ(app->Steps().size(), 1u);
}

TEST_F(IntAdj, ThePanNotUnloadedInTimeEndsWithResultFour) {
  auto app = Open();
  Feed(0, true, 5, 60);
  m_notices.Clear();
  FreshTrigger();
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
  ASSERT_EQ(app->GetState(), APP_AdjustmentState_E_WaitForUnload);
  // No weight is fed after the start, so only the unload timer can end this run. The notice is
  // awaited instead of sleeping for a fixed time; the result is read once the notice of the idle
  // state has arrived.
  ASSERT_TRUE(m_notices.WaitFor("On_InternalAdjustmentStateChanged 0 0")) << "the 1 s unload time passes";
  EXPECT_EQ(app->GetResult().result, 4);
  EXPECT_TRUE(app->Steps().empty());
}

// Each weight in StartAsFound is one attempt to start the step, and the third refusal ends the
// run. Result 4 and not 5 shows that the abort reason of the first run was not carried into the
// second.
TEST_F(IntAdj, ThreeRefusedStepStartsEndWithResultFourAfterAnEarlierModuleAbort) {
  auto app = Open();
  // A run cancelled with reason 5 leaves nothing behind for the next one.
  Start(*app);
  EndStep(*app, SYS_PROCEDURE_STATE_NOT_COMPLETED, 1.0, 2);
  ASSERT_EQ(app->GetResult().result, 5);
  app->Refuse(3);
  FreshTrigger();
  Feed(0);
  FreshTrigger();
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
  Feed(0);
  Feed(0);
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_StartAsFound) << "two refusals are tried again";
  Feed(0);
  EXPECT_EQ(app->GetResult().result, 4);
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_Idle);
  // One step from the first run and three refused attempts: a refused start is recorded as well.
  EXPECT_EQ(app->Steps().size(), 4u);
}

// With both limits off the step gets -1.000 for each, and 1.01, a deviation of 1 %, still passes
// although it is far beyond the usual 0.02.
TEST_F(IntAdj, ALimitThatIsOffIsNotCompared) {
  auto app = Open(Limits{.asFound = true, .asLeft = false, .warningOn = false, .controlOn = false});
  Start(*app);
  EXPECT_EQ(app->Steps().back(), "step 0 -1.000 -1.000");
  EndStep(*app, SYS_PROCEDURE_STATE_DONE, 1.01);
  EXPECT_EQ(app->GetResult().result, 0) << "no limit, no verdict against one";
}

// Needs no bench, because ParseLimits is static and works on the settings bytes alone. A limit is
// valid only if its switch is on and its text is a number; a leading blank is accepted, while an
// empty text is not taken as 0.
TEST(IntAdjLimits, ALimitCountsOnlyWhenSwitchedOnAndItsTextParses) {
  struct Row {
    uint8_t on;
    const char* text;
    bool valid;
    double value;
  } rows[] = {
      {1, "0.02", true, 0.02}, {1, " 0.5", true, 0.5}, {1, "abc", false, 0}, {1, "", false, 0}, {0, "0.02", false, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    uint8_t settings[APP_InternalAdjustmentSettings_ST::kFailureHandling] = {};
    // Bytes 154 and 155 are the two switches, followed by two texts of 16 bytes each, at 156 and
    // 172. Both limits get the same input, so a mix-up between them would not show here.
    settings[154] = settings[155] = row.on;
    std::memcpy(settings + 156, row.text, std::strlen(row.text));
    std::memcpy(settings + 172, row.text, std::strlen(row.text));
    const auto limits = APP_InternalAdjustment_C::ParseLimits(settings);
    EXPECT_EQ(limits.warningValid, row.valid);
    EXPECT_EQ(limits.controlValid, row.valid);
    // In the invalid rows the value column is only a filler, so the number is compared for valid
    // limits alone.
    if (row.valid) {
      EXPECT_DOUBLE_EQ(limits.control, row.value);
    }
    // The text is kept even when the limit is off or does not parse, so it cannot be used as a
    // sign that the limit applies.
    EXPECT_STREQ(limits.controlText, row.text);
  }
  // A text that fills its 16 bytes is kept with 15 characters and a terminator.
  uint8_t settings[APP_InternalAdjustmentSettings_ST::kFailureHandling] = {};
  // 32 bytes fill both texts from 156 to 187 without any terminator between them. A plain string
  // copy would run from the first text into the second, so each length must stop at 15.
  std::memset(settings + 156, '7', 32);
  const auto limits = APP_InternalAdjustment_C::ParseLimits(settings);
  EXPECT_EQ(std::strlen(limits.warningText), 15u);
  EXPECT_EQ(std::strlen(limits.controlText), 15u);
}

// The exact deviation is 0.0204 %, above the control limit of 0.02, but it is shown as 0.020 %.
// The verdict follows the shown number, so this is a warning; comparing the unrounded value would
// fail the test.
TEST_F(IntAdj, WithTheWarningLimitOnADeviationAtTheControlLimitPassesWithWarning) {
  auto app = Open(Limits{.asFound = true, .asLeft = false});
  Start(*app);
  EndStep(*app, SYS_PROCEDURE_STATE_DONE, 1.000204);
  EXPECT_STREQ(app->GetResult().asFoundDeviation, "0.020 %");
  EXPECT_EQ(app->GetResult().result, 1);
}

// A quick start needs no start event, and leaving the finished run goes back to the application
// that was active before. The change is not made inside the event: the state first becomes
// ReturnToPrevious and the message thread makes the switch.
TEST_F(IntAdj, AQuickStartReturnsToBasicWeighingThroughTheMessageThread) {
  manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
  SetSettings(Limits{.asFound = false, .asLeft = false});
  Feed(0);
  manager()->ActivateApplication(APP_TYPE_INTERNAL_ADJUSTMENT, APP_START_QUICK_1);
  auto app = std::dynamic_pointer_cast<BenchAdjustment>(manager()->CurrentApplication());
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(manager()->GetLastActiveApplication(), APP_TYPE_WEIGHING);
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_StartAdjustment) << "a quick start runs at once";
  Feed(0);
  EndStep(*app, SYS_PROCEDURE_STATE_DONE, 1.0001);
  ASSERT_EQ(app->GetState(), APP_AdjustmentState_E_Finished);
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(7));
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_ReturnToPrevious);
  // Waits until the message thread has worked off its queue. Without it the checks below could run
  // before the switch. The local pointer keeps the old object alive until then.
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  EXPECT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_WEIGHING);
  EXPECT_EQ(manager()->GetLastActiveApplication(), APP_TYPE_NONE);
  app.reset();
}

// Weights at about 80 a second, the unload timer firing, starts and cancels from the
// message thread's side: the sanitizers watch, and each run ends in a known state.
TEST_F(IntAdj, WeightsTimerAndCancelRaceWithoutHarm) {
  // An unload time of 0 lets the timer fire as soon as the run waits for the pan, so it competes
  // with the weights and events below.
  SetWordParameter(955, 0);  // the unload time passes at the next tick
  auto app = Open();
  std::atomic<bool> stop{false};
  std::thread weights([&] {
    int n = 0;
    while (!stop.load()) {
      // The gross weight alternates between 60 and 0 g, above and below the 50 g limit, so a run
      // is held in the unload wait and released again in quick turns.
      Feed(0, n % 4 != 0, 5, n % 2 == 0 ? 60 : 0);
      ++n;
      std::this_thread::sleep_for(12ms);  // pacing of the load, not a wait for a result
    }
  });
  std::thread events([&] {
    for (int i = 0; i < 60 && !stop.load(); ++i) {
      app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(i % 3 == 0 ? 2 : 25));
      std::this_thread::sleep_for(15ms);
    }
  });
  for (int i = 0; i < 20; ++i) {
    app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(25));
    std::this_thread::sleep_for(20ms);
    // A cancelled step end is sent from this thread whatever the state, so it also arrives when no
    // step is running.
    app->On_BalanceProcedureFinish(4, SYS_PROCEDURE_STATE_CANCELLED);
  }
  // The event thread has to be joined before stop is set, or its 60 events would be cut short.
  // They take about 900 ms and the loop above about 400 ms, so weights keep coming until the last
  // event. Both threads use app by reference and must be gone before app.reset().
  events.join();
  stop.store(true);
  weights.join();
  app->ExecuteProcessingEvent(APP_OperationEvent_E_Cancel);
  // Read once, because the timer may still change the state between the comparisons below.
  // WaitForUnload is not among the accepted states, since a cancel there ends in Idle.
  const uint32_t state = app->GetState();
  EXPECT_TRUE(state == APP_AdjustmentState_E_Idle || state == APP_AdjustmentState_E_StartAsFound ||
              state == APP_AdjustmentState_E_WaitForAsFoundFinish || state == APP_AdjustmentState_E_Finished ||
              state == APP_AdjustmentState_E_PrepareAsLeft)
      << state;
  // Replaced while its timer may be firing: nothing reaches the old object.
  Feed(0, true, 5, 60);
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(25));
  // Gives up the test's own reference before the switch. Otherwise it would keep the old object
  // alive and the replacement would not release it while its timer may still be firing.
  app.reset();
  manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
  EXPECT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_WEIGHING);
}

}  // namespace
}  // namespace AppTest
