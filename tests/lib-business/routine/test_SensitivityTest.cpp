// The sensitivity test on the application bench: the verdicts and deviation texts of
// one point, two points, the weighing steps with their side states, cancelling, the
// retry record with blocking, test weights falling due, the automatic start, the
// published result, the history, a retry after a finished run, settings and catalogue
// entries that cannot be used, and the test under concurrent weights, events and dues.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "RoutineBench.h"
#include "StateFixture.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/tests/APP_RoutineTestRecords.h"
#include "balance/applications/tests/APP_SensitivityTest.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/system/core/SYS_System.h"

namespace RoutineTest {
namespace {

// The content of settings item 61113 for one test. The default is a single 200 g point without a
// container, without blocking and with three retries.
struct Settings {
  Point p1{};
  Point p2{};
  // Decides whether p2 counts; its parameters are written in either case.
  bool twoPoints{false};
  bool container{false};
  // Blocking takes effect only together with the user management; the settings flag alone does not
  // block the balance.
  uint8_t block{0};
  uint8_t retries{3};
};

// Drives the application with weights, keys and ended procedures, and reads its state by number.
// State 7 asks for the test weight, 9 waits for it to become stable, 17 has measured it and 18 is
// finished; 0 is the idle test, to which a cancel without a measured point returns.
class SensitivityBench : public TestBench<APP_SensitivityTest_C, APP_TYPE_SENSITIVITY_TEST> {
 protected:
  void SetUp() override {
    TestBench::SetUp();
    if (HasFatalFailure()) return;
    StoreWeight(0, Weight{});
  }
  static void Configure(const Settings& s) {
    // Fixed byte offsets again: the first point at 152, the second at 220, and after it the
    // blocking flag, the number of retries and the container flag at 284 to 286.
    EditItem(61113, [&](uint8_t* b) {
      PutAt(b, 96, uint32_t{0});
      PutAt(b, 152, Param(s.p1));
      b[216] = s.twoPoints ? 1 : 0;
      PutAt(b, 220, Param(s.p2));
      b[284] = s.block;
      b[285] = s.retries;
      b[286] = s.container ? 1 : 0;
    });
  }
  // The mode matters for more than the record: a scheduled start chooses a weight and begins
  // during the activation, a normal one waits for event 13.
  void Open(const Settings& s = {}, APP_StartMode_E mode = APP_START_NORMAL) {
    Configure(s);
    Activate(mode);
  }
  ADP_SensitivityTestResult_ST Result() { return app->GetResult(); }
};

TEST_F(SensitivityBench, OnePointIsJudgedAgainstTheWarningAndControlLimits) {
  // The size of the deviation is judged and its sign is only shown: 199.9996 is 0.0004 g below 200
  // g, a warning with the text "- 0.0004 g". A minus is followed by a space.
  struct Row {
    double reading;
    int32_t point;
    const char* deviation;
  } rows[] = {
      {200.0002, 0, "0.0002 g"},
      {199.9996, 1, "- 0.0004 g"},
      {200.0005, 1, "0.0005 g"},  // exactly the control limit is not above it
      {200.0008, 2, "0.0008 g"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.reading);
    // A new test for each row, so no verdict of the row before remains.
    Open();
    StartToTestWeight();
    Place(row.reading);
    ASSERT_EQ(Now(), 17u);
    // The point is complete in state 17, before the weight is taken off. The overall result is
    // checked only after that.
    const auto point = Result().testPoint1;
    EXPECT_EQ(point.pointState, row.point);
    EXPECT_STREQ(point.deviation, row.deviation);
    EXPECT_EQ(point.noLimitExceeded, row.point == 0 ? 1 : 0);
    EXPECT_DOUBLE_EQ(point.measuredWeight, row.reading);
    EXPECT_EQ(point.levelStateOk, 1);
    EXPECT_STREQ(app->GetStateData().weightText, "0.0000") << "zero after the measurement";
    Feed(0);
    EXPECT_EQ(Now(), 18u);
    EXPECT_EQ(Result().result, row.point);
    Close();
  }
}

TEST_F(SensitivityBench, LimitsInPercentAreTakenOfTheTestWeightAndWithoutWarningOnlyTheControlLimitCounts) {
  // 0.01 % of 200 g is 0.02 g.
  struct Row {
    // 200.0150 is off by 0.0150 g and passes, 200.0200 lies exactly on the limit and passes,
    // 199.9750 is off by 0.0250 g and fails.
    double reading;
    int32_t point;
  } rows[] = {{200.0150, 0}, {200.0200, 0}, {199.9750, 2}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.reading);
    // Limit unit 27 is percent. The warning limit would be 0.0002 g and would turn the first two
    // rows into warnings if it were not switched off.
    Open(Settings{.p1 = Point{.warningOn = false, .warning = "0.0001", .control = "0.01", .limitUnit = 27}});
    StartToTestWeight();
    Place(row.reading);
    EXPECT_EQ(Result().testPoint1.pointState, row.point);
    Close();
  }
}

TEST_F(SensitivityBench, AReadingOutsideSeventyToOneHundredThirtyPercentIsNotTheTestWeight) {
  // The range for 200 g is 140 to 260 g; both readings lie 0.1 g outside it.
  for (double reading : {260.1, 139.9}) {
    SCOPED_TRACE(reading);
    Open();
    StartToTestWeight();
    m_notices.Clear();
    // The unstable load starts the wait for stability, and the stable reading is what is judged.
    Feed(200, false);
    ASSERT_EQ(Now(), 9u);
    Stable(reading);
    EXPECT_TRUE(Reaches(11u));
    EXPECT_TRUE(Raised(109));
    const auto point = Result().testPoint1;
    EXPECT_EQ(point.pointState, 0) << "nothing recorded";
    EXPECT_STREQ(point.deviation, "");
    EXPECT_EQ(point.weight.status, 0u);
    // A load at or above 0.3 of the wrong one keeps the state, a lighter one asks again.
    Feed(reading * 0.3 + 1);
    EXPECT_EQ(Now(), 11u);
    Feed(reading * 0.3 - 1);
    EXPECT_EQ(Now(), 7u);
    EXPECT_STREQ(app->GetStateData().weightText, "200.0000") << "the nominal text while asking";
    Close();
  }
}

// Set down, the test weight swings past the capacity before it settles: the swing is no
// wrong weight, the settled reading is measured; a weight that settles beyond the range is
// the wrong one.
TEST_F(SensitivityBench, AnOverloadWhileTheWeightSwingsIsNotJudgedButASettledOneIs) {
  Open();
  StartToTestWeight();
  m_notices.Clear();
  // Unstable and with weight status 3, beyond the 220 g capacity. The test stays in state 7 and
  // does not even begin to wait for stability.
  Feed(235, false, 3);
  EXPECT_EQ(Now(), 7u) << "the swing is neither judged nor waited on";
  Place(200);
  EXPECT_FALSE(Raised(109));
  EXPECT_EQ(Result().testPoint1.pointState, 0);
  EXPECT_DOUBLE_EQ(Result().testPoint1.measuredWeight, 200);
  Close();

  Open();
  StartToTestWeight();
  m_notices.Clear();
  // The same status, but stable: now it is judged and reported as the wrong weight.
  Feed(260, true, 3);
  EXPECT_TRUE(Reaches(11u));
  EXPECT_TRUE(Raised(109));
  Close();
}

TEST_F(SensitivityBench, TheStepsWithAContainerAndTheirSideStates) {
  Open(Settings{.container = true});
  Feed(0);
  Event(13);
  EXPECT_EQ(Now(), 1u);
  // 5 g on the pan hold the test in state 2; the zero is requested only after the pan is empty.
  Feed(5);
  EXPECT_EQ(Now(), 2u) << "the pan is not empty";
  Feed(0);
  EXPECT_EQ(Now(), 3u);
  EXPECT_EQ(Requests(kStartZero), 1u) << "the zero reaches the module";
  Run(3);
  EXPECT_TRUE(Reaches(4u));
  // Two weight updates pass after the zero; a container that would exceed the capacity
  // with the test weight is refused.
  Feed(30);
  Feed(30);
  EXPECT_EQ(Now(), 4u);
  m_notices.Clear();
  // The third update after the zero is the first that counts: 30 g with the 200 g test weight make
  // 230 g, more than the capacity.
  Feed(30);
  EXPECT_EQ(Now(), 10u);
  EXPECT_TRUE(Raised(108));
  Feed(0);
  EXPECT_EQ(Now(), 4u);
  // The module tares more than the test weight leaves room for: the tare is cleared.
  Feed(10);
  EXPECT_EQ(Now(), 6u);
  // 10 g were accepted, but the module reports a tare of 25 g, and 225 g is too much again. The
  // check after the tare uses the value from the module.
  Feed(0, true, 5, 25);
  m_notices.Clear();
  Run(2);
  EXPECT_TRUE(Reaches(10u));
  EXPECT_TRUE(Raised(108));
  // The tare is already set in the module, so refusing the container also has to clear it there.
  EXPECT_TRUE(module.log.WaitForEvent("proc " + std::to_string(kClearTareAndWaitReply) + " "));
  Feed(0);
  EXPECT_EQ(Now(), 4u);
  // A container that fits.
  Feed(10);
  ASSERT_EQ(Now(), 6u);
  Feed(0, true, 5, 10);
  Run(2);
  ASSERT_TRUE(Reaches(7u));
  EXPECT_DOUBLE_EQ(Result().testPoint1.tareValue, 10.0);
  // A failed wait for stability asks for the weight again once it is taken off.
  SetRequestTimeout(1);
  Feed(200, false, 5, 10);
  ASSERT_EQ(Now(), 9u);
  Word(2, 6);
  ASSERT_TRUE(BusinessTest::Eventually([&] { return Now() == 8u; })) << Now();
  Word(2, 1);
  // After the failed wait 150 g still counts as the weight on the pan and 100 g as taken off. The
  // limit here is higher than the 60 g used after a measurement.
  Feed(150, false, 5, 10);
  EXPECT_EQ(Now(), 8u);
  Feed(100, false, 5, 10);
  EXPECT_EQ(Now(), 7u);
  SetRequestTimeout(30);
  Feed(200, false, 5, 10);
  ASSERT_EQ(Now(), 9u);
  Stable(200.0002, 10);
  ASSERT_TRUE(Reaches(17u));
  const auto point = Result().testPoint1;
  EXPECT_EQ(point.tareUsed, 1);
  EXPECT_DOUBLE_EQ(point.weight.tareWeight, 10.0);
  EXPECT_STREQ(point.deviation, "0.0002 g");
  // Net with a container: the test weight is off when the net falls below 0.3 of it.
  Feed(61, false, 5, 10);
  EXPECT_EQ(Now(), 17u);
  // Net zero is enough: the tared container may stay on the pan at the end.
  Feed(0, true, 5, 10);
  EXPECT_EQ(Now(), 18u);
  EXPECT_EQ(Result().result, 0);
}

TEST_F(SensitivityBench, ACancelWhileWaitingForStabilityCancelsTheWaitAndThenTheTest) {
  Open();
  StartToTestWeight();
  Feed(200, false);
  ASSERT_EQ(Now(), 9u);
  Word(2, 6);
  // Read before the cancel, so the comparison below shows one new record and not several.
  const uint16_t before = HistoryCount();
  m_notices.Clear();
  Event(2);
  // Cancelling has to end the wait for stability first, so the idle state is polled and not
  // expected at once.
  ASSERT_TRUE(Reaches(0u)) << Now();
  Word(2, 1);
  EXPECT_TRUE(Count("On_SensitivityTestStateChanged 0 1") > 0);
  const auto result = Result();
  EXPECT_EQ(result.result, 3);
  EXPECT_EQ(result.testPoint1.pointState, 3);
  // The record is written on another thread, hence the polling.
  EXPECT_TRUE(BusinessTest::Eventually([&] { return HistoryCount() == before + 1; })) << "stored once";
  // In state 7 a cancel ends the test at once.
  StartToTestWeight();
  Event(2);
  EXPECT_EQ(Now(), 0u);
  EXPECT_EQ(Result().result, 3);
}

TEST_F(SensitivityBench, TwoPoints) {
  // Index 1 refers to the catalogue entry stored in the next line.
  const Point second{.nominal = "100.0000", .index = 1};
  StoreWeight(1, Weight{.name = "W100", .nominal = "100.0000"});
  // The overall result is the worse of the two points. If the first one fails, the second is not
  // weighed: it keeps state 3 and dashes, and the test ends when the first weight is taken off.
  struct Row {
    const char* name;
    double first, secondReading;
    int32_t overall, point1, point2;
    const char* deviation2;
  } rows[] = {
      {"first beyond its control limit", 200.0008, 0, 2, 2, 3, "---"},
      {"warning and between the limits", 200.0004, 100.0004, 1, 1, 1, "0.0004 g"},
      {"both within", 200.0001, 99.9999, 0, 0, 0, "- 0.0001 g"},
      {"second beyond", 200.0001, 100.0006, 2, 0, 2, "0.0006 g"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Open(Settings{.p2 = second, .twoPoints = true});
    StartToTestWeight();
    Place(row.first);
    ASSERT_EQ(Now(), 17u);
    Feed(0);
    // State 3 is expected only where the second point was never measured, so its weighing steps
    // are left out for that row.
    if (row.point2 != 3) {
      ASSERT_EQ(Now(), 1u);
      // The second point starts again from the pan check and has its own zero.
      EXPECT_EQ(app->GetCurrentPoint(), 2);
      Feed(0);
      ASSERT_EQ(Now(), 3u);
      Run(3);
      ASSERT_TRUE(Reaches(7u));
      EXPECT_STREQ(app->GetStateData().weightText, "100.0000");
      Place(row.secondReading);
      ASSERT_EQ(Now(), 17u);
      Feed(0);
    }
    EXPECT_EQ(Now(), 18u);
    const auto result = Result();
    EXPECT_EQ(result.result, row.overall);
    EXPECT_EQ(result.testPoint1.pointState, row.point1);
    EXPECT_EQ(result.testPoint2.pointState, row.point2);
    EXPECT_STREQ(result.testPoint2.deviation, row.deviation2);
    EXPECT_EQ(result.testPoint2InUse, 1);
    Close();
  }
}

TEST_F(SensitivityBench, TwoPointsWithAContainerPublishKindSeven) {
  SetPublishByte(true);
  StoreWeight(1, Weight{.name = "W100", .nominal = "100.0000"});
  Open(Settings{.p2 = Point{.nominal = "100.0000", .index = 1}, .twoPoints = true, .container = true});
  Feed(0);
  Event(13);
  // The nominal weight of each point. Both go through the same steps, with their own zero and
  // their own tare.
  for (double t : {200.0, 100.0}) {
    SCOPED_TRACE(t);
    Feed(0);
    ASSERT_EQ(Now(), 3u);
    Run(3);
    ASSERT_EQ(Now(), 4u);
    // These two updates are passed over after the zero; the container is accepted with the third.
    Feed(0);
    Feed(0);
    Feed(10);
    ASSERT_EQ(Now(), 6u);
    Feed(0, true, 5, 10);
    Run(2);
    ASSERT_EQ(Now(), 7u);
    Feed(t, false, 5, 10);
    ASSERT_EQ(Now(), 9u);
    Stable(t + 0.0001, 10);
    ASSERT_EQ(Now(), 17u);
    (void)m_publish->Take();
    Feed(0, true, 5, 10);
  }
  ASSERT_EQ(Now(), 18u);
  EXPECT_EQ(Result().result, 0);
  // Waits until the queued publishing is done, so that exactly one record can be expected.
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  const auto published = Published();
  ASSERT_EQ(published.size(), 1u);
  const auto& r = published[0].record->routineTestResult;
  // The kind depends on the course of the test: 7 for two points with a container, 4 for one point
  // without.
  EXPECT_EQ(r.kind, 7u);
  EXPECT_EQ(PUB_SensitivityPoint(r, true).tareUsed, 1);
  EXPECT_DOUBLE_EQ(PUB_SensitivityPoint(r, true).tareValue, 10.0);
  EXPECT_DOUBLE_EQ(PUB_SensitivityPoint(r, true).measuredWeight, 100.0001);
}

TEST_F(SensitivityBench, AFailedZeroOnTheSecondPointStartsItOverAndACancelThenFailsTheTest) {
  StoreWeight(1, Weight{.name = "W100", .nominal = "100.0000"});
  Open(Settings{.p2 = Point{.nominal = "100.0000", .index = 1}, .twoPoints = true});
  StartToTestWeight();
  Place(200.0001);
  Feed(0);
  ASSERT_EQ(Now(), 1u);
  Feed(0);
  ASSERT_EQ(Now(), 3u);
  Run(3, 2);  // aborted
  // The measured first point is kept. The test returns to the state it had before its weight was
  // taken off, so the next empty pan begins the second point anew.
  EXPECT_TRUE(Reaches(17u));
  EXPECT_EQ(app->GetCurrentPoint(), 1) << "the first point is current again";
  Feed(0);
  EXPECT_EQ(Now(), 1u) << "the second point from the pan check";
  EXPECT_EQ(app->GetCurrentPoint(), 2);
  // A failed zero on the first point returns to the start.
  Close();
  Open(Settings{.p2 = Point{.nominal = "100.0000", .index = 1}, .twoPoints = true});
  Feed(0);
  Event(13);
  Feed(0);
  // On the first point there is no measurement to return to, so an aborted zero leads back to
  // idle.
  Run(3, 2);
  EXPECT_TRUE(Reaches(0u));
  // A cancel while the measured first point is still on the pan ends the test failed.
  StartToTestWeight();
  Place(200.0001);
  ASSERT_EQ(Now(), 17u);
  // With one point measured and the second missing, the cancel gives a finished, failed test with
  // result 2. Without any measured point it would be the cancelled result 3 in state 0.
  Event(2);
  EXPECT_EQ(Now(), 18u);
  const auto result = Result();
  EXPECT_EQ(result.result, 2);
  EXPECT_EQ(result.testPoint1.pointState, 0);
  EXPECT_EQ(result.testPoint2.pointState, 3);
  EXPECT_STREQ(result.testPoint2.deviation, "---");
}

TEST_F(SensitivityBench, RetriesCountDownWithBlockingAndAPassResetsThem) {
  // Needed for the blocking expected below; the last part of the test switches it off for
  // comparison.
  SetUserManagement(true);
  Open(Settings{.block = 1, .retries = 3});
  const CFG_TestRetry_ST fresh = Retry(0);
  EXPECT_EQ(fresh.retriesLeft, 3);
  // The first failure begins the counting and leaves three retries, the second leaves two. The
  // pass sets the number back to three, ends the counting and lifts the block reason.
  struct Row {
    double reading;
    CFG_TestRetry_ST retry;
    uint32_t blockReason;
  } rows[] = {{200.0008, {1, 3, 1, 1}, 3}, {200.0008, {1, 2, 1, 1}, 3}, {200.0001, {0, 3, 1, 0}, 0}};
  bool first = true;
  m_notices.Clear();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.reading);
    if (first) {
      StartToTestWeight();
    } else {
      // The retry starts from the finished state of the same test object, so the count has to come
      // from the stored record.
      RetryToTestWeight();  // a retry after the finished run
    }
    first = false;
    Place(row.reading);
    Feed(0);
    ASSERT_EQ(Now(), 18u);
    const auto retry = Retry(0);
    EXPECT_EQ(retry.retryNeeded, row.retry.retryNeeded);
    EXPECT_EQ(retry.retriesLeft, row.retry.retriesLeft);
    EXPECT_EQ(retry.blocking, row.retry.blocking);
    EXPECT_EQ(retry.countingBegun, row.retry.countingBegun);
    EXPECT_EQ(SYS_System_C::GetBlockBalanceReason(), row.blockReason);
  }
  std::vector<std::string> ends;
  // Other notices come in between, so just the two that tell the outcome are kept, 38 for a
  // failure and 41 for a pass, in their order.
  for (const auto& call : m_notices.Calls("OnBalanceEvent "))
    if (call == "OnBalanceEvent 38" || call == "OnBalanceEvent 41") ends.push_back(call);
  EXPECT_EQ(ends, (std::vector<std::string>{"OnBalanceEvent 38", "OnBalanceEvent 38", "OnBalanceEvent 41"}));
  EXPECT_EQ(Count("RoutineTestDone 0"), 1u);
  // Without user management a failure needs a retry but never blocks.
  SetUserManagement(false);
  RetryToTestWeight();
  Place(200.0008);
  Feed(0);
  const auto retry = Retry(0);
  EXPECT_EQ(retry.retryNeeded, 1);
  EXPECT_EQ(retry.retriesLeft, 1);
  EXPECT_EQ(retry.blocking, 0);
  EXPECT_EQ(SYS_System_C::GetBlockBalanceReason(), 0u);
}

TEST_F(SensitivityBench, ACancelAfterAFailureWithBlockingLeavesTheTestBlocked) {
  SetUserManagement(true);
  Open(Settings{.block = 1, .retries = 3});
  StartToTestWeight();
  Place(200.0008);
  Feed(0);
  ASSERT_EQ(Now(), 18u);
  RetryToTestWeight();
  // The reason is cleared by hand, so the 3 found afterwards must have been set by the cancel and
  // not by the failure before it.
  ASSERT_TRUE(SYS_System_C::SaveBlockBalanceReason(0));
  Event(2);
  // State 19 is the blocked end. The retry was begun but not passed, so leaving it does not lead
  // back to idle.
  EXPECT_EQ(Now(), 19u);
  EXPECT_EQ(SYS_System_C::GetBlockBalanceReason(), 3u);
  Event(2);
  EXPECT_EQ(Now(), 19u) << "a blocked test is over";
}

TEST_F(SensitivityBench, ADueTestWeightRefusesTheStartOrCancelsTheTest) {
  // Chosen and due: the start is refused, and the screen can name the weight.
  StoreWeight(0, Weight{.name = "Due weight", .due = true});
  // The entry is already due when the test is opened; opening still works and just the start is
  // refused.
  Open();
  Feed(0);
  m_notices.Clear();
  Event(13);
  EXPECT_EQ(Now(), 0u);
  EXPECT_TRUE(Raised(110));
  char name[89] = {};
  Utilities::SYS_Date_ST date{};
  // Returns true only while a due weight is known, and then fills in its name and date.
  ASSERT_TRUE(app->getDueTextWeightInfo(name, &date));
  EXPECT_STREQ(name, "Due weight");
  EXPECT_EQ(date.year, 2000);
  Close();

  // A member of the chosen combined weight falls due during the test: the reminders
  // report it from their own thread.
  StoreWeight(1, Weight{.name = "Half A", .nominal = "100.0000"});
  StoreWeight(2, Weight{.name = "Half B", .nominal = "100.0000"});
  // Bits 1 and 2 stand for the entries 1 and 2. The combined weight is not due itself; its members
  // are checked.
  StoreWeight(0, Weight{.name = "Combined", .members = 0x0006});
  Open();
  EXPECT_FALSE(app->getDueTextWeightInfo(name, &date)) << "nothing is due";
  StartToTestWeight();
  m_notices.Clear();
  StoreWeight(2, Weight{.name = "Half B", .nominal = "100.0000", .due = true});
  // The notice comes from the reminders' thread, so it is awaited, and the return to idle is
  // polled after it.
  ASSERT_TRUE(m_notices.WaitFor("OnBalanceEvent 110"));
  ASSERT_TRUE(BusinessTest::Eventually([&] { return Now() == 0u; }));
  EXPECT_EQ(Result().result, 3);
  ASSERT_TRUE(app->getDueTextWeightInfo(name, &date));
  // The due member is named, not the combined weight that was chosen.
  EXPECT_STREQ(name, "Half B");
  Close();
  // Without the reminders the next weight finds the due member.
  StoreWeight(2, Weight{.name = "Half B", .nominal = "100.0000"});
  Open();
  StartToTestWeight();
  // With the reminders stopped, only the check made on a new weight is left to find the due
  // member.
  SYS_ReminderScheduler_C::Uninit();
  StoreWeight(1, Weight{.name = "Half A", .nominal = "100.0000", .due = true});
  m_notices.Clear();
  Feed(150);
  EXPECT_EQ(Now(), 0u);
  EXPECT_TRUE(Raised(110));
  ASSERT_TRUE(app->getDueTextWeightInfo(name, &date));
  EXPECT_STREQ(name, "Half A");
  Close();
  // Started again for the rest of the test and for the tests that follow.
  SYS_ReminderScheduler_C::Instance()->Init();

  // From the reminders' thread: while waiting for the weight it cancels, once the point
  // is measured it is ignored.
  StoreWeight(0, Weight{});
  Open();
  StartToTestWeight();
  m_notices.Clear();
  // Called from another thread like a reminder. The join ensures that the effect is there before
  // the state is read.
  std::thread([this] { app->On_TestWeightsDue(0); }).join();
  EXPECT_EQ(Now(), 0u);
  EXPECT_TRUE(Raised(110));
  StartToTestWeight();
  Place(200.0001);
  ASSERT_EQ(Now(), 17u);
  m_notices.Clear();
  std::thread([this] { app->On_TestWeightsDue(0); }).join();
  // Entry 5 is not the chosen weight. In state 17 neither this call nor the one for the chosen
  // entry changes anything.
  std::thread([this] { app->On_TestWeightsDue(5); }).join();
  EXPECT_EQ(Now(), 17u);
  EXPECT_FALSE(Raised(110));
}

TEST_F(SensitivityBench, TheScheduledStartChoosesTheLowestClassTiesByNameAndStartsAtOnce) {
  // A is due and C has the wrong nominal, so both drop out despite class 1. M and K share class 2,
  // the lowest left, and K at index 2 wins by name.
  StoreWeight(0, Weight{.name = "B", .weightClass = 3});
  StoreWeight(1, Weight{.name = "M", .weightClass = 2});
  StoreWeight(2, Weight{.name = "K", .weightClass = 2});
  StoreWeight(3, Weight{.name = "A", .weightClass = 1, .due = true});  // due: never chosen
  StoreWeight(4, Weight{.name = "C", .nominal = "100.0000", .weightClass = 1});
  const auto chosen = [] {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(61113, *value, length);
    // The index of the chosen weight lies at 176, inside the point that starts at 152. Reading the
    // item shows that the choice was written back to the settings.
    return value->bytes[176];
  };
  // The empty pan is fed before the activation, because the scheduled start happens during it and
  // needs a weight already there.
  Feed(0);
  Open(Settings{.p1 = Point{.weightClass = 7, .index = 10}}, APP_START_AUTOMATIC_SCHEDULE);
  EXPECT_EQ(chosen(), 2);
  EXPECT_EQ(Now(), 1u) << "started at once";
  EXPECT_EQ(Result().startKind, 2u);
  Close();
  // Nothing suits: none chosen, no start.
  Open(Settings{.p1 = Point{.nominal = "50.0000", .weightClass = 7, .index = 10}}, APP_START_AUTOMATIC_SCHEDULE);
  // No entry has 50 g, so the index stays at the 10 it was set to and the test remains idle.
  EXPECT_EQ(chosen(), 10);
  EXPECT_EQ(Now(), 0u);
  Close();
  // A normal start waits for the key and counts as manual.
  Open();
  EXPECT_EQ(Now(), 0u);
  EXPECT_EQ(Result().startKind, 1u);
}

TEST_F(SensitivityBench, TheResultIsPublishedOnlyWhenAskedForAndOffered) {
  // Both switches are needed: the setting that asks for publishing and the application's own
  // offer.
  struct Row {
    bool byte4;
    bool offered;
    bool published;
  } rows[] = {{false, true, false}, {true, false, false}, {true, true, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.byte4 * 10 + row.offered);
    SetPublishByte(row.byte4);
    Open();
    app->offered = row.offered;
    StartToTestWeight();
    Place(200.0002);
    (void)m_publish->Take();
    Feed(0);
    ASSERT_EQ(Now(), 18u);
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
    EXPECT_EQ(Published().size(), row.published ? 1u : 0u);
    Close();
  }
  // The result codes as published, from the message thread.
  SetPublishByte(true);
  // The published codes are 2 for passed, 3 for a warning, 1 for failed and 4 for cancelled, while
  // the result record uses 0, 1, 2 and 3 for the same outcomes.
  struct Code {
    double reading;  // 0: cancelled before measuring
    uint32_t code;
  } codes[] = {{200.0002, 2}, {200.0004, 3}, {200.0008, 1}, {0, 4}};
  for (const auto& c : codes) {
    SCOPED_TRACE(c.code);
    Open();
    StartToTestWeight();
    (void)m_publish->Take();
    if (c.reading == 0) {
      Event(2);
    } else {
      Place(c.reading);
      Feed(0);
    }
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
    const auto published = Published();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_NE(published[0].thread, std::this_thread::get_id()) << "published by the message thread";
    const auto& r = published[0].record->routineTestResult;
    EXPECT_EQ(r.result, c.code);
    EXPECT_EQ(r.kind, 4u);
    EXPECT_EQ(r.temperature, 22.0);
    const auto point = PUB_SensitivityPoint(r, false);
    // A cancelled test has no reading to compare, but its point still names the chosen weight.
    if (c.reading != 0) {
      EXPECT_DOUBLE_EQ(point.measuredWeight, c.reading);
    }
    EXPECT_EQ(point.param.testWeightIndex, 0);
    Close();
  }
}

TEST_F(SensitivityBench, TheHistoryRecordHoldsTheWholeResult) {
  SYS_CurrentUser_C::SetCurrentUserName("Anna");
  // Unit 3 shows the point in milligrams, so the 0.0002 g deviation is stored as "0.2 mg".
  Open(Settings{.p1 = Point{.unit = 3}});
  StartToTestWeight();
  Place(200.0002);
  Feed(0);
  ASSERT_EQ(Now(), 18u);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  const auto history = LatestHistory();
  EXPECT_EQ(history.testType, 0u);
  double temperature = 0;
  // Copied from its byte offset in the history record.
  std::memcpy(&temperature, reinterpret_cast<const uint8_t*>(&history) + kRoutineTestHistoryTemperature,
              sizeof temperature);
  EXPECT_EQ(temperature, 22.0);
  EXPECT_EQ(history.result, 3.0) << "the first point's unit";
  EXPECT_STREQ(history.userName, "Anna");
  auto result = std::make_unique<uint8_t[]>(sizeof history.test);
  app->CopyResult(result.get());
  // The stored bytes must equal the result the application still holds; the fields are then
  // checked one by one from a copy.
  EXPECT_EQ(std::memcmp(history.test, result.get(), sizeof history.test), 0);
  ADP_SensitivityTestResult_ST stored{};
  std::memcpy(&stored, history.test, sizeof stored);
  EXPECT_STREQ(stored.userName, "Anna");
  EXPECT_STREQ(stored.testPoint1.deviation, "0.2 mg");
  EXPECT_EQ(stored.testPoint1.unit, 3u);
  EXPECT_STREQ(stored.testWeights[0].weightName, "W200") << "the catalogue at the start";
  // The name is global, so it is emptied again for the tests that follow.
  SYS_CurrentUser_C::SetCurrentUserName("");
}

TEST_F(SensitivityBench, ARetryCancelledBeforeItsFirstMeasurementStoresNothingOfThePreviousRun) {
  Open();
  StartToTestWeight();
  Place(200.0008);
  Feed(0);
  ASSERT_EQ(Now(), 18u);
  RetryToTestWeight();
  // The retry has measured nothing yet, so the cancel stores a record of its own. The fields of
  // the failed run before it must already have been emptied by then.
  Event(2);
  ASSERT_EQ(Now(), 0u);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  const auto history = LatestHistory();
  ADP_SensitivityTestResult_ST stored{};
  std::memcpy(&stored, history.test, sizeof stored);
  EXPECT_EQ(stored.result, 3);
  EXPECT_EQ(stored.testPoint1.pointState, 3);
  EXPECT_STREQ(stored.testPoint1.deviation, "") << "not the previous run's text";
  EXPECT_EQ(stored.testPoint1.measuredWeight, 0.0);
  EXPECT_EQ(stored.testPoint1.weight.status, 0u);
  // Just the measured values are reset at a retry; the parameters of the point are kept, so the
  // record still tells which weight was meant.
  EXPECT_EQ(stored.testPoint1.param.testWeightIndex, 0) << "the loaded parameters stay";
}

TEST_F(SensitivityBench, SettingsAndEntriesThatCannotBeUsedRefuseTheStart) {
  // Each row spoils one field of the point or of the catalogue entry and leaves the others at
  // their usable defaults.
  struct Row {
    const char* name;
    Point point;
    Weight weight;
  } rows[] = {
      {"nominal text", Point{}, Weight{.nominal = "2OO"}},    {"nominal zero", Point{}, Weight{.nominal = "0"}},
      {"negative actual", Point{}, Weight{.actual = "-200"}}, {"unit without factor", Point{}, Weight{.unit = 25}},
      {"limit unit", Point{.limitUnit = 40}, Weight{}},       {"control limit text", Point{.control = "x"}, Weight{}},
      {"warning limit text", Point{.warning = ""}, Weight{}}, {"no test weight chosen", Point{.index = 12}, Weight{}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Stored anew in each turn, which also replaces the spoiled entry of the row before.
    StoreWeight(0, row.weight);
    Open(Settings{.p1 = row.point});
    Feed(0);
    const std::string log = BusinessTest::Captured([&] { Event(13); });
    EXPECT_EQ(Now(), 0u);
    EXPECT_NE(log.find(" WARN "), std::string::npos) << log;
    Close();
  }
  // The certified weight counts when given.
  StoreWeight(0, Weight{.actual = "200.0004"});
  Open();
  StartToTestWeight();
  Place(200.0004);
  EXPECT_STREQ(Result().testPoint1.deviation, "0.0000 g");
}

TEST_F(SensitivityBench, TheLevellingRestrictionRefusesAStartOutOfLevelAndFailsAPointMeasuredSo) {
  // Out of the start-up, where the balance always counts as level.
  ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_WORKING));
  SetLevelingRestriction(true, true);
  Level(false);
  Open();
  Feed(0);
  const std::string log = BusinessTest::Captured([&] { Event(13); });
  EXPECT_EQ(Now(), 0u);
  // The logged text contains the refused condition, which tells this refusal from those for other
  // reasons.
  EXPECT_NE(log.find("(levelResult != APP_LevelingStatus_Normal) && (m_isLevelOn)"), std::string::npos);
  Level(true);
  StartToTestWeight();
  Feed(200.0001, false);
  ASSERT_EQ(Now(), 9u);
  // The level is lost after the weight was put on and before it is stable, so the start was
  // allowed and the measurement is what fails.
  Level(false);
  Stable(200.0001);
  ASSERT_TRUE(Reaches(17u));
  EXPECT_EQ(Result().testPoint1.levelStateOk, 0);
  // 200.0001 is within the limits, so the failure comes from the level alone.
  EXPECT_EQ(Result().testPoint1.pointState, 2);
  EXPECT_EQ(Result().levelRestriction, 1);
  SetLevelingRestriction(false, false);
}

TEST_F(SensitivityBench, AZeroOrTareByKeyWhileIdleAndTheStatesOfTheScreen) {
  Open();
  m_notices.Clear();
  // Event 24 in the idle test runs a zero of its own in state 12, apart from the steps of a test,
  // and ends in idle again.
  Event(24);
  EXPECT_EQ(Now(), 12u);
  EXPECT_TRUE(app->IsProcessing());
  Run(3);
  EXPECT_TRUE(Reaches(0u));
  EXPECT_FALSE(app->IsProcessing());
  // The state record: state 0 always goes out, an unchanged state once.
  EXPECT_EQ(Count("On_SensitivityTestStateChanged 12 1"), 1u);
  // Taken as the base for the comparison, since the opening and the return from the zero may both
  // have sent state 0.
  const size_t ready = Count("On_SensitivityTestStateChanged 0 1");
  EXPECT_GE(ready, 1u);
  app->AppContextualDataUpdated();
  EXPECT_EQ(Count("On_SensitivityTestStateChanged 0 1"), ready + 1) << "a reload sends state 0 again";
  const auto data = app->GetStateData();
  EXPECT_STREQ(data.unitText, "g");
  EXPECT_STREQ(data.point1.nominal, "200.0000");
}

TEST_F(SensitivityBench, TheProviderBuildsTypeTwentyNineItself) {
  // Removes the factory set by the bench, so the provider has to build the application itself.
  APP_ApplicationProvider_C::ResetFactories();
  manager()->ActivateApplication(APP_TYPE_SENSITIVITY_TEST, APP_START_NORMAL);
  auto test = std::dynamic_pointer_cast<APP_SensitivityTest_C>(manager()->CurrentApplication());
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(test->GetApplicationType(), APP_TYPE_SENSITIVITY_TEST);
}

TEST_F(SensitivityBench, WeightsEventsAndDuesFromSeveralThreadsAtOnce) {
  Open();
  Feed(0);
  std::atomic<bool> stop{false};
  // Alternates between an empty pan and a test weight, so a test started by the keys can get
  // through some of its steps while the cancels interrupt it.
  std::thread weights([&] {
    double grams = 0;
    while (!stop.load()) {
      Feed(grams);
      grams = grams == 0 ? 200.0001 : 0;
    }
  });
  // Entry 3 is not the chosen weight; the calls still enter the test from a third thread.
  std::thread dues([&] {
    while (!stop.load()) app->On_TestWeightsDue(3);
  });
  for (int i = 0; i < 200; ++i) {
    // Start, event 25 and cancel take turns: i = 0 gives 13, i = 1 gives 25 and i = 2 gives 2.
    Event(i % 3 == 0 ? 13 : i % 3 == 1 ? 25 : 2);
    (void)app->GetStateData();
  }
  // Must come before the joins, as both threads loop until they see it.
  stop = true;
  weights.join();
  dues.join();
  Event(2);
  // No final state is expected, since it depends on the timing. The test passes when all threads
  // have come to an end without a crash or a deadlock.
  SUCCEED();
}
}  // namespace
}  // namespace RoutineTest
