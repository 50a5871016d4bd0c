// The repeatability test on the application bench: the standard deviation and its
// verdict in grams and milligrams, the host start with its progress and end replies on
// a serial host connection, cancelling at each repetition, the count of repetitions
// from the settings, a retry, the container between repetitions, the result record as
// stored and published, and a repetition out of level.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "RoutineBench.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/tests/APP_RepeatabilityTest.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/PUB_RecordViews.h"

namespace RoutineTest {
namespace {

// Configure writes these values into settings item 61115. A test names just the fields it varies,
// as in Settings{.repetitions = 2, .container = true}, and the others keep the defaults given
// here.
struct Settings {
  uint8_t repetitions{10};
  // The limits bound the standard deviation in grams. With these defaults 0.00009 g is within
  // both, 0.00011 g is beyond the warning limit and 0.00033 g is beyond the control limit.
  Point point{.nominal = "100.0000", .warning = "0.0001", .control = "0.0002"};
  bool container{false};
};

// Readings of 100 g plus the given tenths of a milligram.
std::vector<double> Readings(std::initializer_list<int> steps) {
  std::vector<double> readings;
  // Readings({1, 2}) gives 100.0001 and 100.0002, so a test can write its spread as whole steps of
  // 0.0001 g.
  for (int step : steps) readings.push_back(100.0 + step * 0.0001);
  return readings;
}

// Tests feed weights with Feed and Place, keys with Event and the end of a module procedure with
// Run, then compare the state number from Now. In the plain run state 1 checks the pan, 3 zeroes,
// 7 asks for the weight, 17 has measured it and 18 is the finished test.
class RepeatabilityBench : public TestBench<APP_RepeatabilityTest_C, APP_TYPE_REPEATABILITY_TEST> {
 protected:
  void SetUp() override {
    TestBench::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it has to be asked for here
    // before the bench is used further.
    if (HasFatalFailure()) return;
    StoreWeight(0, Weight{.name = "W100", .nominal = "100.0000"});
  }
  static void Configure(const Settings& s) {
    // The fields lie at fixed byte offsets: the count at 152, the container flag at 153 and the
    // point from 156. They must match the places where the application looks for them, or a test
    // would run with other settings than it names.
    EditItem(61115, [&](uint8_t* b) {
      b[152] = s.repetitions;
      b[153] = s.container ? 1 : 0;
      PutAt(b, 156, Param(s.point));
      b[220] = 0;
      b[221] = 3;
    });
  }
  void Open(const Settings& s = {}) {
    // The settings are written before the activation because the test loads its count from them; a
    // later change would not be in the test just opened.
    Configure(s);
    Activate();
  }
  // The readings, each taken off again; the test ends after the last.
  void Repeat(const std::vector<double>& readings) {
    // Must be entered in state 7. Each turn measures one reading, takes it off and brings the test
    // back to state 7 through the zero, except after the last reading. A failed ASSERT leaves just
    // this helper, so callers check for state 18 afterwards.
    for (size_t i = 0; i < readings.size(); ++i) {
      SCOPED_TRACE(i + 1);
      Place(readings[i]);
      ASSERT_EQ(Now(), 17u);
      Feed(0);
      // Taking off the last weight ends the test, so there is no further zero to run. This holds
      // only if the configured count equals the number of readings.
      if (i + 1 == readings.size()) break;
      ASSERT_EQ(Now(), 3u) << "the next repetition starts with the zero";
      Run(3);
      ASSERT_EQ(Now(), 7u);
    }
  }
  // TST4 as the host command does it, on a thread of its own.
  void HostStart(int connection, int count) {
    // The join makes the call synchronous: the captured references stay valid, and the caller
    // finds the test already started or refused. The order matters, as event 13 starts the run and
    // the first reply needs the connection and start mode given before it.
    std::thread([&] {
      // The count travels in the command text. "TST4 4" makes a run of four although the settings
      // hold ten.
      app->setCommandId(connection, "TST4 " + std::to_string(count));
      app->Init(APP_START_HOST_COMMAND);
      app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
    }).join();
  }
  // Returned by value, so a result read in the middle of a run does not change when the test goes
  // on.
  ADP_RepeatabilityTestResult_ST Result() { return app->GetResult(); }
};

TEST_F(RepeatabilityBench, TheStandardDeviationIsJudgedInTheUnitAndDecimalsShown) {
  // The expected texts come from the sample standard deviation, which divides by n - 1. Readings
  // 0, 0, 0, 0, 2, 2, 2, 2 have a mean of 1 and a square sum of 8; the root of 8 / 7 is 1.069
  // steps, shown as 0.00011 g. Dividing by n would give 0.00010 g and no warning.
  struct Row {
    const char* name;
    uint32_t unit;
    const char* nominal;
    std::vector<double> readings;
    const char* deviation;
    int32_t result;
  } rows[] = {
      {"grams", 0, "100.0000", Readings({1, 2, 0, 1, 3, 2, 1, 0, 2, 1}), "0.00009 g", 0},
      {"all equal", 0, "100.0000", std::vector<double>(10, 123.4567), "0.00000 g", 0},
      {"milligrams", 3, "100000", Readings({1, 2, 0, 1, 3, 2, 1, 0, 2, 1}), "0.09 mg", 0},
      // s = 0.000104 g: beyond the warning limit only before rounding to the decimals shown.
      {"rounded alike", 3, "100000", Readings({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 3}), "0.10 mg",
       0},
      {"beyond the warning limit", 0, "100.0000", Readings({0, 0, 0, 0, 2, 2, 2, 2}), "0.00011 g", 1},
      {"beyond the control limit", 0, "100.0000", Readings({0, 0, 0, 6, 6, 6}), "0.00033 g", 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Settings s;
    // The count follows the row, since the test finishes by itself only when as many weights were
    // measured as the settings ask for.
    s.repetitions = static_cast<uint8_t>(row.readings.size());
    s.point.unit = row.unit;
    s.point.nominal = row.nominal;
    Open(s);
    StartToTestWeight();
    Repeat(row.readings);
    ASSERT_EQ(Now(), 18u);
    const auto result = Result();
    EXPECT_STREQ(result.standardDeviation, row.deviation);
    EXPECT_EQ(result.result, row.result);
    EXPECT_EQ(result.measurementCount, row.readings.size());
    // The single repetitions carry no verdict of their own here: each stays at state 0 even in the
    // rows whose deviation is beyond a limit.
    for (size_t i = 0; i < row.readings.size(); ++i) {
      EXPECT_EQ(result.measurements[i].pointState, 0) << i;
      EXPECT_DOUBLE_EQ(result.measurements[i].measuredWeight, row.readings[i]) << i;
    }
    // Closed in each turn so that the next row opens a new test with its own count, unit and
    // nominal.
    Close();
  }
}

TEST_F(RepeatabilityBench, TheHostHearsTheProgressAndTheResult) {
  // The host is a serial line under the bench's temporary root. The returned connection number
  // must be positive and is what addresses the replies.
  const int connection = m_host.Open(m_root->path("/"));
  ASSERT_GT(connection, 0);
  Open();
  Feed(0);
  HostStart(connection, 4);
  EXPECT_EQ(m_host.Next(), "TST4 B 0");
  // Four from the command, not the ten of the settings.
  EXPECT_EQ(app->GetRepetitions(), 4);
  // Start kind 3 marks the host; a start by key is recorded as 1 and a scheduled one as 2.
  EXPECT_EQ(Result().startKind, 3u);
  ASSERT_EQ(Now(), 1u);
  Feed(0);
  Run(3);
  // The mean is 1 step and the square sum 2, so the root of 2 / 3 is 0.816 steps, which the end
  // reply shows as 0.00008 g.
  const auto readings = Readings({1, 2, 0, 1});
  for (size_t i = 0; i < readings.size(); ++i) {
    SCOPED_TRACE(i + 1);
    Place(readings[i]);
    Feed(0);
    // The last progress line is read after the loop, because no zero follows the last repetition
    // and the end reply comes right behind it.
    if (i + 1 < readings.size()) {
      EXPECT_EQ(m_host.Next(), "TST4 B " + std::to_string(i + 1));
      Run(3);
    }
  }
  ASSERT_EQ(Now(), 18u);
  EXPECT_EQ(m_host.Next(), "TST4 B 4");
  const std::string end = m_host.Next();
  // The whole line has to match, so extra text fails too. The last three fields are compared by
  // form alone, as the test does not fix their values.
  EXPECT_TRUE(std::regex_match(end, std::regex(R"(TST4 A "0\.00008 g" 22\.0 22\.0 22\.0 \d\d \d\d \d\d)"))) << end;
  EXPECT_EQ(m_host.Next(std::chrono::milliseconds(200)), "<none>");
  EXPECT_EQ(app->GetStartMode(), APP_START_NORMAL) << "the host's run is over";
}

TEST_F(RepeatabilityBench, ACancelledHostRunEndsWithE) {
  const int connection = m_host.Open(m_root->path("/"));
  ASSERT_GT(connection, 0);
  // One measured repetition gives the counts 1 and 2 before the E, so the one still waiting is
  // counted as well. With none measured, E follows the first "B 0" directly.
  struct Row {
    const char* name;
    int measured;  // repetitions measured and taken off before the cancel
    std::vector<std::string> replies;
  } rows[] = {
      {"before the first measurement", 0, {"TST4 E"}},
      {"while the second waits", 1, {"TST4 B 1", "TST4 B 2", "TST4 E"}},
      // The last repetition not measured: no result, however far the count went.
      {"while the last waits", 3, {"TST4 B 1", "TST4 B 2", "TST4 B 3", "TST4 B 4", "TST4 E"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Open();
    Feed(0);
    HostStart(connection, 4);
    // Taken out here so that each row lists just the replies that come after the start.
    ASSERT_EQ(m_host.Next(), "TST4 B 0");
    Feed(0);
    Run(3);
    // Each turn ends with the zero of the next repetition. Since at most three of the four are
    // measured, the cancel always meets a test waiting in state 7.
    for (int i = 0; i < row.measured; ++i) {
      Place(100.0001);
      Feed(0);
      Run(3);
    }
    ASSERT_EQ(Now(), 7u);
    Event(2);
    for (const auto& reply : row.replies) EXPECT_EQ(m_host.Next(), reply);
    EXPECT_EQ(m_host.Next(std::chrono::milliseconds(200)), "<none>");
    EXPECT_EQ(app->GetStartMode(), APP_START_NORMAL);
    const auto result = Result();
    // Without any measurement the test goes back to its start and loads the settings again. With
    // at least one it finishes in state 18 as failed, with dashes for the deviation and state 3
    // for each repetition not measured.
    if (row.measured == 0) {
      EXPECT_EQ(Now(), 0u);
      EXPECT_EQ(app->GetRepetitions(), 10) << "reloaded with the settings' count";
    } else {
      EXPECT_EQ(Now(), 18u);
      EXPECT_EQ(result.result, 2);
      EXPECT_STREQ(result.standardDeviation, "---");
      EXPECT_EQ(result.measurements[row.measured - 1].pointState, 0);
      for (int i = row.measured; i < 4; ++i) EXPECT_EQ(result.measurements[i].pointState, 3) << i;
    }
    Close();
  }
}

TEST_F(RepeatabilityBench, AHostStartThatIsRefusedAnswersE) {
  const int connection = m_host.Open(m_root->path("/"));
  ASSERT_GT(connection, 0);
  // Replaces the entry from SetUp by one that is due, before the test is opened.
  StoreWeight(0, Weight{.name = "W100", .nominal = "100.0000", .due = true});
  Open();
  Feed(0);
  HostStart(connection, 4);
  // E is the first line: a refused start does not send "B 0".
  EXPECT_EQ(m_host.Next(), "TST4 E");
  EXPECT_EQ(m_host.Next(std::chrono::milliseconds(200)), "<none>");
  EXPECT_EQ(Now(), 0u);
  EXPECT_EQ(app->GetStartMode(), APP_START_NORMAL);
  EXPECT_TRUE(Raised(110)) << "the due weight is named";
}

TEST_F(RepeatabilityBench, TheCountMustBeTwoToTwentyAndTwentyFillsTheRecord) {
  // One value above the range, the one just below it, and zero.
  for (uint8_t count : {uint8_t{25}, uint8_t{1}, uint8_t{0}}) {
    // The plus turns the byte into an int, so the trace prints the number and not a character.
    SCOPED_TRACE(+count);
    Open(Settings{.repetitions = count});
    Feed(0);
    // The log is captured around the start event alone, so the message found must come from the
    // start and not from opening the test.
    const std::string log = BusinessTest::Captured([&] { Event(13); });
    EXPECT_EQ(Now(), 0u);
    EXPECT_NE(log.find("is outside 2 to 20, the test does not start"), std::string::npos) << log;
    Close();
  }
  Open(Settings{.repetitions = 20});
  StartToTestWeight();
  Repeat(std::vector<double>(20, 100.0001));
  ASSERT_EQ(Now(), 18u);
  const auto result = Result();
  EXPECT_EQ(result.measurementCount, 20);
  // The loop runs over the whole array and not up to the count, so it also shows that twenty
  // repetitions leave no entry unused.
  for (const auto& measurement : result.measurements) EXPECT_DOUBLE_EQ(measurement.measuredWeight, 100.0001);
  EXPECT_STREQ(result.standardDeviation, "0.00000 g");
}

TEST_F(RepeatabilityBench, ARetryJudgesItsOwnReadingsOnly) {
  Open();
  StartToTestWeight();
  // The readings alternate by 9 steps, 4.5 from their mean, which gives about 0.00047 g and fails.
  // If any of them stayed for the retry, ten equal readings could not give 0.00000 g.
  Repeat(Readings({0, 9, 0, 9, 0, 9, 0, 9, 0, 9}));
  ASSERT_EQ(Result().result, 2);
  RetryToTestWeight();
  Repeat(std::vector<double>(10, 100.0003));
  ASSERT_EQ(Now(), 18u);
  EXPECT_STREQ(Result().standardDeviation, "0.00000 g");
  EXPECT_EQ(Result().result, 0);
}

TEST_F(RepeatabilityBench, WithAContainerEachRepetitionIsTaredInsteadOfZeroed) {
  Open(Settings{.repetitions = 2, .container = true});
  // Started step by step, since with a container the zero leads to state 4, which asks for the
  // container, and not to state 7.
  Feed(0);
  Event(13);
  Feed(0);
  Run(3);
  for (int repetition = 1; repetition <= 2; ++repetition) {
    SCOPED_TRACE(repetition);
    ASSERT_EQ(Now(), 4u);
    // Only the first repetition comes from a zero, after which two updates are passed over. In the
    // second one the container is accepted at the first update.
    if (repetition == 1) {
      Feed(0);
      Feed(0);  // two weight updates pass after the zero
    }
    Feed(10);
    ASSERT_EQ(Now(), 6u);
    // The weight now reads net 0 with a tare of 10 g; Run(2) then ends the tare and the test asks
    // for the weight.
    Feed(0, true, 5, 10);
    Run(2);
    ASSERT_EQ(Now(), 7u);
    Place(100.0001, 10);
    ASSERT_EQ(Now(), 17u);
    Feed(0, true, 5, 10);  // off: the net is back at zero
  }
  ASSERT_EQ(Now(), 18u);
  EXPECT_EQ(Requests(kStartZero), 1u) << "only the first repetition is zeroed";
  const auto result = Result();
  EXPECT_EQ(result.measurements[0].tareUsed, 1);
  EXPECT_EQ(result.measurements[1].tareUsed, 1);
  EXPECT_DOUBLE_EQ(result.measurements[1].tareValue, 10.0);
}

TEST_F(RepeatabilityBench, TheResultIsStoredAndPublishedAtItsPlaces) {
  // Switched on before the run, as a result is not published without it.
  SetPublishByte(true);
  Open(Settings{.repetitions = 3});
  StartToTestWeight();
  Place(100.0001);
  Feed(0);
  Run(3);
  Event(2);  // the second repetition waits: ended early
  ASSERT_EQ(Now(), 18u);
  // Storing and publishing run on another thread; Flush waits for them, so the history and the
  // published record can be read below.
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  const auto history = LatestHistory();
  EXPECT_EQ(history.testType, 2u);
  const uint8_t* stored = history.test;
  EXPECT_STREQ(reinterpret_cast<const char*>(stored + 4), "---");
  EXPECT_EQ(stored[208], 3) << "n";
  ADP_TestPoint_Result_ST second{};
  // The measurements start at 216 and take 240 bytes each, so this is the second one. Copying the
  // bytes out avoids reading a struct through an unaligned pointer.
  std::memcpy(&second, stored + 216 + 240, sizeof second);
  EXPECT_EQ(second.pointState, 3);
  EXPECT_STREQ(reinterpret_cast<const char*>(stored + 5016 + 4), "W100") << "the catalogue from 5016";
  const auto published = Published();
  ASSERT_EQ(published.size(), 1u);
  // The published record has its own layout: the text at 24, the count at 632 and the measurements
  // from 640, against 4, 208 and 216 in the stored one.
  const uint8_t* bytes = published[0].record->bytes;
  EXPECT_EQ(published[0].record->routineTestResult.kind, 2u);
  // Published codes differ from the internal ones: a failed test is 2 in the result and 1 here.
  EXPECT_EQ(published[0].record->routineTestResult.result, 1u);
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 24), "---");
  EXPECT_EQ(bytes[632], 3);
  ADP_TestPoint_Result_ST first{};
  std::memcpy(&first, bytes + 640, sizeof first);
  EXPECT_DOUBLE_EQ(first.measuredWeight, 100.0001);
  CFG_TestPoint_Param_ST param{};
  std::memcpy(&param, bytes + 252, sizeof param);
  EXPECT_STREQ(param.nominal, "100.0000");
}

TEST_F(RepeatabilityBench, ARepetitionOutOfLevelFailsTheTestWithTheRestrictionOn) {
  ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_WORKING));
  SetLevelingRestriction(true, true);
  SetPublishByte(true);
  Open(Settings{.repetitions = 2});
  StartToTestWeight();
  Place(100.0001);
  Feed(0);
  Run(3);
  // An unstable weight brings the test to state 9, where it waits for stability. The level is lost
  // during this wait, so it is the measurement itself that is taken out of level.
  Feed(100.0001, false);
  ASSERT_EQ(Now(), 9u);
  Level(false);
  Stable(100.0001);
  Level(true);
  Feed(0);
  ASSERT_EQ(Now(), 18u);
  // Code 4 stands apart from the 2 of a deviation beyond the control limit, although the reading
  // itself was good.
  EXPECT_EQ(Result().result, 4);
  EXPECT_EQ(Result().measurements[1].levelStateOk, 0);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  const auto published = Published();
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0].record->routineTestResult.result, 1u) << "published as failed";
  // Put back so that the restriction does not carry over to later tests.
  SetLevelingRestriction(false, false);
}

TEST_F(RepeatabilityBench, ACombinedWeightIsTakenAndTakenOffByConfirm) {
  // The two members are stored before the weight that refers to them: 0x0006 has bits 1 and 2 set,
  // for entries 1 and 2.
  StoreWeight(1, Weight{.name = "Half A", .nominal = "50.0000"});
  StoreWeight(2, Weight{.name = "Half B", .nominal = "50.0000"});
  StoreWeight(0, Weight{.name = "Combined", .nominal = "100.0000", .members = 0x0006});
  Open(Settings{.repetitions = 2});
  StartToTestWeight();
  for (int repetition = 1; repetition <= 2; ++repetition) {
    SCOPED_TRACE(repetition);
    // A single weight would be taken from the load alone. Here the load changes nothing until
    // event 27 confirms it, both when it is put on and when it is taken off.
    Feed(100.0001);
    EXPECT_EQ(Now(), 7u) << "a combined weight waits for confirm";
    Event(27);
    ASSERT_EQ(Now(), 9u);
    Stable(100.0001);
    ASSERT_EQ(Now(), 17u);
    Feed(0);
    EXPECT_EQ(Now(), 17u) << "taken off by confirm only";
    Event(27);
    if (repetition == 1) {
      ASSERT_EQ(Now(), 3u);
      Run(3);
    }
  }
  EXPECT_EQ(Now(), 18u);
}

}  // namespace
}  // namespace RoutineTest
