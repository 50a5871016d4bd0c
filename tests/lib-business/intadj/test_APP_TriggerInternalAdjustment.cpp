// The triggered internal adjustment on the application test bench: the host's replies
// for each command word and outcome, refused host starts answered once the connection
// is known, and an automatic run beside basic weighing (suspended for the run, resumed
// after it), its postponing module abort, blocking, history and publish type. The
// procedure steps are answered by the test.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "IntAdjBench.h"
#include "PublishCapture.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/system/core/SYS_System.h"
#include "triggers/BenchTriggeredAdjustment.h"

namespace AppTest {
namespace {
using namespace std::chrono_literals;
using namespace BalanceBusiness;
using TestSupport::BenchTriggeredAdjustment;

// Holds the triggered adjustment beside the manager's active application instead of activating it,
// so a test can keep basic weighing active while a run goes on.
class Triggered : public IntAdj {
 protected:
  void SetUp() override {
    IntAdj::SetUp();
    // A fatal failure in the base SetUp only returns from that function. Without this check the
    // adjustment would be built on a bench that is not ready.
    if (HasFatalFailure()) return;
    app = std::make_shared<BenchTriggeredAdjustment>();
  }
  void TearDown() override {
    // The adjustment goes first, while the host connection and the bench it works with still
    // exist.
    app.reset();
    m_host.Close();
    IntAdj::TearDown();
  }
  // A host start as the command does it: Init(10), then the connection and word.
  bool HostStart(const std::string& word) {
    FreshTrigger();
    Feed(0);
    const bool accepted = app->Init(10);
    // Called even when Init has refused the start, because the refusal is answered only here, once
    // the connection and the command word are known.
    app->setCommandId(connection, word);
    return accepted;
  }
  static void EndStep(APP_InternalAdjustment_C& adjustment, SYS_BalanceProcedureState_E status, double factor,
                      uint32_t abort = 0) {
    // Factor and abort code are put on the platform before the finish call, so the adjustment
    // finds the values of this step and not those of the step before.
    Platform()->SetVerificationFactor(factor);
    Platform()->SetBalanceAbortCode(abort);
    adjustment.On_BalanceProcedureFinish(4, status);
  }
  void OpenHost() {
    connection = m_host.Open(m_root->path("/"));
    ASSERT_GT(connection, 0);
  }
  std::shared_ptr<BenchTriggeredAdjustment> app;
  int connection{-1};
};

// Each word has its own form of answer. For 1.0002 the word XD7 lists 100.020 % and the deviation
// 0.020 %, while TST3 gives a weight: 200 g * 0.0002 = 0.040. A factor of 1.006 exceeds the
// creation limit and is refused with E 1 or I. The same object serves all rows, so every run must
// end in Idle to let the next Init start.
TEST_F(Triggered, TheHostHearsOneStartAndTheOutcomeOfItsWord) {
  OpenHost();
  struct Row {
    const char* word;
    SYS_BalanceProcedureState_E status;
    double factor;
    uint32_t abort;
    std::vector<std::string> replies;
  } rows[] = {
      {"XD7", SYS_PROCEDURE_STATE_DONE, 1.0002, 0, {"XD7 B 0", R"(XD7 A "100.000 %" "100.020 %" "0.020 %")"}},
      {"XD7", SYS_PROCEDURE_STATE_DONE, 1.006, 0, {"XD7 B 0", "XD7 E 1"}},
      {"XD7", SYS_PROCEDURE_STATE_NOT_COMPLETED, 1.0, 2, {"XD7 B 0", "XD7 E 0"}},
      {"XD8", SYS_PROCEDURE_STATE_ERROR, 1.0, 4, {"XD8 B 0", "XD8 E 1"}},
      {"C3", SYS_PROCEDURE_STATE_DONE, 1.0002, 0, {"C3 B", "C3 A"}},
      {"C3", SYS_PROCEDURE_STATE_DONE, 1.006, 0, {"C3 B", "C3 I"}},
      {"TST3", SYS_PROCEDURE_STATE_DONE, 1.0002, 0, {"TST3 B", R"(TST3 A "0.040")"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.word) + " " + std::to_string(row.factor));
    SetSettings(Limits{.asFound = false, .asLeft = false});
    ASSERT_TRUE(HostStart(row.word));
    Feed(0);
    // This weight arrives while the step is running and must cause neither a second step nor a
    // second start reply.
    Feed(0);  // one step, one start reply
    ASSERT_EQ(app->GetState(), APP_AdjustmentState_E_WaitForAdjustmentFinish);
    EndStep(*app, row.status, row.factor, row.abort);
    for (const auto& reply : row.replies) EXPECT_EQ(m_host.Next(), reply);
    // The wait of 200 ms shows that nothing follows the final answer.
    EXPECT_EQ(m_host.Next(200ms), "<none>");
    EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_Idle) << "a host run ends without a result screen";
    EXPECT_EQ(app->GetResult().startMode, 10u);
  }
}

// Init comes before the connection is known, so a step started by the first weight would have
// nobody to report to. The weight is therefore passed over, and the one after setCommandId starts
// the step and sends the start reply. With 1.0001, or 0.010 %, the as-found test passes and the
// host gets its success without an adjustment.
TEST_F(Triggered, AHostStartRunsNoStepBeforeItsConnectionIsKnown) {
  OpenHost();
  SetSettings(Limits{.asFound = true, .asLeft = false});
  FreshTrigger();
  ASSERT_TRUE(app->Init(10));
  Feed(0);
  EXPECT_TRUE(app->Steps().empty());
  EXPECT_EQ(m_host.Next(200ms), "<none>");
  app->setCommandId(connection, "C3");
  Feed(0);
  EXPECT_EQ(app->Steps(), std::vector<std::string>{"step 0 0.020 0.020"});
  EXPECT_EQ(m_host.Next(), "C3 B") << "the as-found test counts as the start";
  EndStep(*app, SYS_PROCEDURE_STATE_DONE, 1.0001);
  EXPECT_EQ(m_host.Next(), "C3 A");
}

// The two refusals differ at Init: a busy trigger returns false, while a balance that is not level
// is accepted and the run is then dropped. The host sees no difference and gets one answer for its
// word, so the return value of Init alone does not tell whether a run is under way.
TEST_F(Triggered, ARefusedHostStartIsAnsweredAtSetCommandId) {
  OpenHost();
  SetSettings(Limits{.asFound = false, .asLeft = false});
  struct Row {
    const char* word;
    bool triggerBusy;  // else the balance is not level
    bool accepted;
    const char* reply;
  } rows[] = {{"C3", false, true, "C3 I"},
              {"XD7", false, true, "XD7 E 0"},
              {"C3", true, false, "C3 I"},
              {"XD7", true, false, "XD7 E 0"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.word) + (row.triggerBusy ? " busy" : " not level"));
    FreshTrigger();
    Feed(0);
    if (row.triggerBusy) {
      // Occupies the trigger as a manual run would. FreshTrigger has to free it at the start of
      // each row, or this call would fail in the fourth one.
      ASSERT_TRUE(SYS_InternalAdjustmentTrigger_C::Instance()->startManualProcess());
    } else {
      SetLevelingRestriction(true, false);  // blocking restriction, the bench is not level
    }
    EXPECT_EQ(app->Init(10), row.accepted);
    EXPECT_EQ(m_host.Next(200ms), "<none>") << "nothing before the connection is known";
    app->setCommandId(connection, row.word);
    EXPECT_EQ(m_host.Next(), row.reply);
    EXPECT_EQ(m_host.Next(200ms), "<none>");
    // A weight after the refusal must not revive the start that was turned down.
    Feed(0);
    EXPECT_TRUE(app->Steps().empty());
    EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_Idle);
    SetLevelingRestriction(false, false);
  }
}

// The weighing application stays the active one and is only suspended, so it must be resumed on
// each way out of a run, here a module abort and a cancel. The abort counts as postponed: the
// trigger hears 7 and the retry record stays as it was.
TEST_F(Triggered, AnAutomaticRunSuspendsBasicWeighingAndAModuleAbortPostponesIt) {
  manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
  auto weighing = manager()->CurrentApplication();
  ASSERT_NE(weighing, nullptr);
  ASSERT_FALSE(weighing->IsSuspended());
  SetSettings(Limits{.asFound = true, .asLeft = false});
  // Copied before the run, so the whole record can be compared afterwards and a change in any byte
  // would show.
  const auto retryBefore = Retry();
  m_notices.Clear();
  FreshTrigger();
  ASSERT_TRUE(app->Init(7));
  EXPECT_TRUE(weighing->IsSuspended()) << "no weights for basic weighing during the run";
  EXPECT_TRUE(Recorded("OnBalanceEvent 114"));
  Feed(0);
  ASSERT_EQ(app->GetState(), APP_AdjustmentState_E_WaitForAsFoundFinish);
  // Abort code 2 leads to result 5, which the trigger takes as a run to be repeated later.
  EndStep(*app, SYS_PROCEDURE_STATE_ERROR, 1.0, 2);
  EXPECT_TRUE(Recorded("autoTriggerDone 7")) << "postponed, not failed";
  EXPECT_FALSE(Recorded("autoTriggerDone 3"));
  EXPECT_TRUE(Recorded("OnBalanceEvent 117"));
  EXPECT_EQ(app->GetResult().result, 5);
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_Idle);
  const auto retryAfter = Retry();
  EXPECT_EQ(std::memcmp(&retryBefore, &retryAfter, sizeof retryAfter), 0) << "no failure recorded";
  EXPECT_FALSE(weighing->IsSuspended()) << "weights again after the run";
  // A later run suspends and resumes it once more, exactly once each.
  FreshTrigger();
  ASSERT_TRUE(app->Init(6));
  EXPECT_TRUE(weighing->IsSuspended());
  // Ends the second run by another path than the abort above, so the resume is checked for both.
  app->ExecuteProcessingEvent(APP_OperationEvent_E_Cancel);
  EXPECT_FALSE(weighing->IsSuspended());
  EXPECT_TRUE(app->IsSuspended()) << "its own weights stop with the run";
}

// The first run blocks because user management is on and failure handling is 1; the second run
// shows the same failure without blocking. The record must be taken between them to hold the first
// run alone.
TEST_F(Triggered, AFailedAutomaticRunBlocksWithUserManagementAndIsRecordedAsSystemInternal) {
  StartPublishing();
  SetUserManagement(true);
  SetSettings(Limits{.asFound = true, .asLeft = false, .failureHandling = 1});
  m_notices.Clear();
  FreshTrigger();
  ASSERT_TRUE(app->Init(7));
  Feed(0);
  EndStep(*app, SYS_PROCEDURE_STATE_DONE, 1.002);  // beyond the control limit
  EXPECT_EQ(app->GetResult().result, 2);
  EXPECT_STREQ(app->GetResult().userName, "System internal");
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_Finished);
  EXPECT_EQ(SYS_System_C::GetBlockBalanceReason(), 2u);
  EXPECT_TRUE(Recorded("autoTriggerDone 2"));
  const auto history = LatestHistory();
  EXPECT_EQ(history.category, 2u);
  EXPECT_EQ(history.kind, 44u);
  // The name in the history differs from the one in the result by a capital letter, and the
  // comparison respects case. Changing either text to match the other breaks one of the two
  // checks.
  EXPECT_STREQ(history.userName, "System Internal");
  const auto requests = m_publish->Take();
  ASSERT_EQ(requests.size(), 1u);
  // An automatic run is published under type 35, while its content still uses the adjustment
  // result record.
  EXPECT_EQ(static_cast<uint32_t>(requests[0].type), 35u);
  EXPECT_EQ(requests[0].record->adjustmentResult.trigger, 5u) << "start mode 7 as published";
  // Without blocking a failed as-found test waits for the user (state 11).
  SetUserManagement(false);
  FreshTrigger();
  ASSERT_TRUE(app->Init(8));
  Feed(0);
  EndStep(*app, SYS_PROCEDURE_STATE_DONE, 1.002);
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_AsFoundFailed);
  // Event 7 leaves the failed test without adjusting, and the run goes back to Idle.
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(7));
  EXPECT_EQ(app->GetState(), APP_AdjustmentState_E_Idle);
}

// ReplyText is static and needs neither bench nor host. Status 2 is the start, 1 the success and 7
// an end without success. The result matters only to the last one, and there only for the XD
// words: result 5 gives E 0 and result 3 gives E 1, while TST3 answers with a plain I.
TEST(TriggeredReplies, TheTextsOfEachStatus) {
  struct Row {
    const char* word;
    uint32_t status;
    int32_t result;
    const char* expected;
  } rows[] = {{"XD7", 2, 0, "XD7 B 0"}, {"C3", 2, 0, "C3 B"},     {"XD8", 7, 3, "XD8 E 1"},
              {"XD8", 7, 5, "XD8 E 0"}, {"TST3", 7, 2, "TST3 I"}, {"C3", 1, 0, "C3 A"}};
  for (const auto& row : rows)
    EXPECT_EQ(APP_TriggerInternalAdjustment_C::ReplyText(row.word, row.status, row.result, 0.02, "0.020 %", 200.0),
              row.expected);
}

}  // namespace
}  // namespace AppTest
