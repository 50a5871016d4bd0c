// Dynamic weighing on the application bench: the average over the measuring time and
// its publication after the waiting moment, the measuring durations, the host modes
// and their replies, the cancels on overload, underload and levelling, the automatic
// start, the placement tests after a result, the refusal on an approved balance, a
// series with its result, the 999-result limit and the series across a power cycle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "DynamicBench.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatApplication.h"
#include "balance/publish/formatter/xml/PUB_XmlFormatApplication.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "printout/PublishedPrintout.h"
#include "util/UTL_Olgorithm.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace DynamicTest {
namespace {

using namespace std::chrono_literals;

// The record's CRC-32 over its 96 bytes with the checksum word taken as 0.
bool Sealed(const Utilities::WP_WEIGHT_tWeight& weight) {
  // The checksum word lies inside the bytes that are summed, so it is set to 0 in a copy; the
  // expected value is still taken from the untouched record.
  Utilities::WP_WEIGHT_tWeight image = weight;
  image.checksum = 0;
  unsigned char bytes[sizeof image];
  std::memcpy(bytes, &image, sizeof bytes);
  return SecurityCore::UTL_Olgorithm_I::VerifyDataChecksum(bytes, sizeof bytes, weight.checksum);
}

// Adds what the bench leaves out: levelling, which also needs the system in its working state, and
// the approval of the balance. Both live in singletons that outlast a test, so a test that changes
// them has to put them back.
class DynamicWeighing : public DynamicBench {
 protected:
  // Runs for tests that used levelling. The sensor is set back and the levelling manager released
  // before the bench takes down what they work on.
  void TearDown() override {
    if (m_leveled) {
      Level(false);
      SYS_ELevelingMngr_C::Uninit();
    }
    DynamicBench::TearDown();
  }
  // Outside the start-up the levelling sensor counts.
  void Levelled(bool level) {
    // The state change is made on the first call of a test; later calls just move the sensor. If
    // it fails, the ASSERT returns before m_leveled is set, and TearDown leaves the levelling
    // alone.
    if (!m_leveled) {
      ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_WORKING));
    }
    m_leveled = true;
    Level(level);
  }
  // Ends the waiting moment, leaves the result and lets the waiting moment after it pass.
  void Finish() {
    // The order matters: key 7 is ignored while the waiting moment runs, so event 42 has to end it
    // first. Leaving the result begins another waiting moment, which the eight updates on an empty
    // pan use up before the next measurement.
    Event(42);
    Event(7);
    Settle(0, 8);
  }
  static void Approved(bool on) {
    const uint16_t selection = on ? 3 : 0;
    const uint8_t derived = 1;
    TestSupport::PutSimple(335, 0, &selection, 2);
    TestSupport::PutSimple(610, 0, &derived, 1);
    // The manager is initialised again after both values are written, so that it works with them.
    // The balance is a singleton, hence a test that switches the approval on also switches it off.
    PlatformCore::WP_BalanceMngr_C::Instance()->Init();
  }
  bool m_leveled{false};
};

// The waiting moment is counted in weight updates, not in time. The two updates that start the
// measurement do not enter the average: the count is 5, and (10.0 + 10.2 + 9.8 + 10.1 + 9.9) / 5 =
// 10.0.
TEST_F(DynamicWeighing, TheAverageIsPublishedOnceTheWaitingMomentHasPassed) {
  Configure({});
  AutomaticPublication(true);
  Start();
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Ready);
  Settle(10);
  StartByOperator(10);
  Weights({10.0, 10.2, 9.8, 10.1, 9.9});
  Tick();
  Tick();
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Measuring);
  // Two of the three seconds are gone; the result comes with the third.
  EXPECT_EQ(app->GetStateData().countdown, 1);
  Tick();
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Result);
  const auto result = app->GetCalculatedWeight();
  EXPECT_EQ(result.count, 5U);
  EXPECT_NEAR(result.value, 10.0, 1e-9);
  EXPECT_TRUE(Sealed(app->GetResultWeight()));
  EXPECT_EQ(app->GetWaitingMoment(), 16) << "8 on entering the result, 8 more for the deferred publication";
  EXPECT_STREQ(app->GetStateData().mainText, "10.0000 g");
  (void)m_publish->Take();
  // 15 of the 16 updates pass, so one is left: the key must still be ignored and nothing may be
  // published yet.
  Settle(10, 15);
  Event(7);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Result) << "keys are ignored during the waiting moment";
  EXPECT_TRUE(Published(PUB_TYPE_DYNAMIC_SAMPLE).empty());
  // The 16th update ends the waiting moment and brings the deferred publication.
  Feed(10, true);
  const auto published = Published(PUB_TYPE_DYNAMIC_SAMPLE);
  ASSERT_EQ(published.size(), 1U);
  const PUB_SingleSample_ST& sample = published[0].record->singleSample;
  EXPECT_NEAR(sample.weight.netWeight, 10.0, 1e-9);
  EXPECT_TRUE(Sealed(sample.weight));
  EXPECT_EQ(sample.weight.status, 5U);
  Feed(10, true);
  EXPECT_TRUE(m_publish->Take().empty()) << "published once";
  Event(7);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Ready);

  // Event 42 ends the waiting moment and publishes at once.
  Settle(10, 8);
  StartByOperator(10);
  // Two weights of 12 g after a start at 10 g: an average of exactly 12 g shows again that the
  // start updates are left out.
  Weights({12.0, 12.0});
  MeasuringTime();
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Result);
  (void)m_publish->Take();
  Event(42);
  const auto atOnce = Published(PUB_TYPE_DYNAMIC_SAMPLE);
  ASSERT_EQ(atOnce.size(), 1U);
  EXPECT_NEAR(atOnce[0].record->singleSample.weight.netWeight, 12.0, 1e-9);
  EXPECT_EQ(app->GetWaitingMoment(), 0);
}

// Without a deferred publication the waiting moment has just the 8 updates of entering the result.
// Twenty updates go well past it, so a publication that was merely late would show; the explicit
// print request then works regardless of the setting.
TEST_F(DynamicWeighing, WithoutAutomaticPublicationASingleResultIsNotPublished) {
  Configure({});
  AutomaticPublication(false);
  Start();
  Settle(10);
  StartByOperator(10);
  Weights({10.0});
  MeasuringTime();
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Result);
  EXPECT_EQ(app->GetWaitingMoment(), 8);
  Settle(10, 20);
  EXPECT_TRUE(Published(PUB_TYPE_DYNAMIC_SAMPLE).empty());
  app->PrintResults();
  EXPECT_EQ(Published(PUB_TYPE_DYNAMIC_SAMPLE).size(), 1U) << "asked for, it is published";
}

// The average is formed on the net weight, (9.5 + 10.5) / 2 = 10 g. The gross weight follows from
// it with the tare, 10 + 5 = 15 g. As the record is changed after its last weighing, its checksum
// must fit the new contents.
TEST_F(DynamicWeighing, TheResultRecordCarriesTheAverageAndTheTareAndIsSealedAgain) {
  Configure({});
  Start();
  Settle(10);
  // The start is played by hand because StartByOperator feeds its two updates without a tare.
  Event(13);
  Weights({10, 10}, 5, 5.0);
  Weights({9.5, 10.5}, 5, 5.0);
  MeasuringTime();
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Result);
  const auto record = app->GetResultWeight();
  EXPECT_NEAR(record.netWeight, 10.0, 1e-9);
  EXPECT_NEAR(record.tareWeight, 5.0, 1e-9);
  EXPECT_NEAR(record.grossWeight, 15.0, 1e-9);
  EXPECT_EQ(record.tareMode, 1U);
  EXPECT_EQ(record.netRange, 0) << "the test weights lie in range 0";
  EXPECT_EQ(record.grossRange, 0);
  EXPECT_TRUE(Sealed(record));
  EXPECT_NEAR(app->GetStateData().tare, 5.0, 1e-9);
}

// The lower limit applies when the setting is read: the countdown shows 3 for the stored values 0,
// 1 and 2 as well, and the measurement is still running after two seconds.
TEST_F(DynamicWeighing, MeasuringDurationsBelowThreeSecondsCountAsThree) {
  for (uint16_t duration : {0, 1, 2, 3}) {
    SCOPED_TRACE(duration);
    Configure({duration});
    Start();
    EXPECT_EQ(app->GetStateData().countdown, 3);
    Settle(10);
    StartByOperator(10);
    Weights({10});
    Tick();
    Tick();
    EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Measuring);
    Tick();
    EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Result);
    // The application is dropped after each duration, so the next Start() builds one that reads
    // the new setting.
    manager()->Reset();
    app.reset();
  }
}

// Walks both limits from either side. A refused value must leave the earlier one in force: after 2
// the duration is still 3, after 121 it is still 120, both in the application and in the stored
// settings.
TEST_F(DynamicWeighing, SM4SetsTheMeasuringDurationFromThreeToOneHundredTwentySeconds) {
  Configure({});
  Start();
  struct Row {
    uint16_t seconds;
    bool accepted;
  } rows[] = {{2, false}, {3, true}, {120, true}, {121, false}};
  uint16_t expected = 3;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.seconds);
    EXPECT_EQ(app->DoCommandSM4_Set(row.seconds), row.accepted);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    if (row.accepted) expected = row.seconds;
    uint16_t value = 0;
    ASSERT_TRUE(app->DoCommandSM4_Get(value));
    EXPECT_EQ(value, expected);
    auto stored = std::make_unique<BALTypes>();
    uint32_t length = 0;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->GetUserData(61107, *stored, length), 1);
    uint16_t duration = 0;
    // Offset 152 is where Configure writes the duration, so this compares the stored item itself
    // with what the application answers.
    std::memcpy(&duration, stored->bytes + 152, sizeof duration);
    EXPECT_EQ(duration, value);
  }
  Settle(10);
  StartByOperator(10);
  EXPECT_FALSE(app->DoCommandSM4_Set(10)) << "only while ready";
  // With the flag off and the measurement cancelled by event 2, the work screen is what the second
  // refusal is about. The flag belongs to a singleton and is set again at the end.
  UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
  Event(2);
  EXPECT_FALSE(app->DoCommandSM4_Set(10)) << "only in the work screen";
  UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
}

// A host start needs neither the operator's key nor the two start updates, so the state is
// Measuring as soon as the command returns. The mode ends with its reply, which is why SM0 then
// finds nothing to report, and a new SM1 is refused until the result has been left.
TEST_F(DynamicWeighing, SM1AnswersTheAverageOnItsConnection) {
  Configure({});
  Start();
  const int connection = m_host.Open(m_root->path("/"));
  ASSERT_GE(connection, 0);
  Settle(10);
  ASSERT_TRUE(app->DoCommandSM1(connection));
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Measuring) << "SM1 measures at once";
  EXPECT_TRUE(app->isSMCommandActivite());
  EXPECT_FALSE(app->DoCommandSM1(connection)) << "one host mode at a time";
  EXPECT_FALSE(app->DoCommandSM2(connection));
  Weights({10.0, 10.2, 9.8, 10.1, 9.9});
  MeasuringTime();
  EXPECT_EQ(m_host.Next(), "SM *    10.0000 g   ");
  // A short wait is enough to show that no second reply follows.
  EXPECT_EQ(m_host.Next(200ms), "<none>");
  EXPECT_FALSE(app->isSMCommandActivite());
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Result);
  uint32_t state = 0;
  EXPECT_FALSE(app->DoCommandSM0(state)) << "nothing runs any more";
  EXPECT_FALSE(app->DoCommandSM1(connection)) << "not in the result state";
}

// SM0 does two things in one call: it hands out the number of the running mode and ends that mode.
// SM1 is already measuring when this happens, while SM2 and SM3 are still waiting for a load on
// the empty pan.
TEST_F(DynamicWeighing, SM0ReportsAndEndsTheRunningHostMode) {
  Configure({});
  Start();
  Settle(0);
  struct Row {
    int mode;
    uint32_t reported;
  } rows[] = {{1, 1}, {2, 2}, {3, 3}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mode);
    // The connection number is arbitrary here, as this test reads no reply.
    const bool started = row.mode == 1   ? app->DoCommandSM1(5)
                         : row.mode == 2 ? app->DoCommandSM2(5)
                                         : app->DoCommandSM3(5);
    ASSERT_TRUE(started);
    uint32_t state = 0;
    ASSERT_TRUE(app->DoCommandSM0(state));
    EXPECT_EQ(state, row.reported);
    EXPECT_FALSE(app->isSMCommandActivite());
    EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Ready);
    // A measuring second after the end must not wake the ended measurement.
    Tick();
    EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Ready) << "the timer stopped";
  }
}

// Both modes wait in the ready state until a load exceeds 5 g, and both send the average when the
// measuring time is over. They differ in what follows: SM2 is finished after one reply, SM3 stays
// active and has to be ended with SM0.
TEST_F(DynamicWeighing, SM2AndSM3StartOnALoadAboveFiveGrams) {
  Configure({});
  Start();
  const int connection = m_host.Open(m_root->path("/"));
  ASSERT_GE(connection, 0);
  Settle(0);
  ASSERT_TRUE(app->DoCommandSM2(connection));
  Settle(0);
  // The comparison is strict: exactly 5 g does not start, 20 g does.
  Feed(5.0, true);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Ready) << "5 g is not above 5 g";
  const std::string log = BusinessTest::Captured([&] { Feed(20.0, false); });
  EXPECT_NE(log.find("Dynameic SM2/3 start countdown(weight: 20.000000)"), std::string::npos) << log;
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Measuring);
  Weights({20.0});
  MeasuringTime();
  EXPECT_EQ(m_host.Next(), "SM *    20.0000 g   ");
  EXPECT_FALSE(app->isSMCommandActivite()) << "SM2 answers once";
  // The result state refuses host commands, so the result is left before SM3 is tried.
  Finish();

  ASSERT_TRUE(app->DoCommandSM3(connection));
  Settle(0);
  Feed(30.0, false);
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Measuring);
  Weights({30.0});
  MeasuringTime();
  EXPECT_EQ(m_host.Next(), "SM *    30.0000 g   ");
  EXPECT_TRUE(app->isSMCommandActivite()) << "SM3 waits for the next load";
  uint32_t state = 0;
  ASSERT_TRUE(app->DoCommandSM0(state));
  EXPECT_EQ(state, 3U);
}

// Statuses 3 and 4 are treated as overload, 1 and 2 as underload. Each side is run once by the
// operator, who gets an event, and once by the host, who gets a reply in place of the event. In
// the table an event of 0 means that neither 655 nor 656 may be raised.
TEST_F(DynamicWeighing, OverloadAndUnderloadCancelAMeasurement) {
  Configure({});
  Start();
  const int connection = m_host.Open(m_root->path("/"));
  ASSERT_GE(connection, 0);
  struct Row {
    uint32_t status;
    bool host;
    const char* reply;
    uint32_t event;
  } rows[] = {
      {3, false, "<none>", 655},
      {4, true, "SM +", 0},  // with a host command the cancel comes at once, without the event
      {1, false, "<none>", 656},
      {2, true, "SM -", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.status);
    Settle(10, 8);
    if (row.host) {
      ASSERT_TRUE(app->DoCommandSM1(connection));
    } else {
      StartByOperator(10);
    }
    Weights({10.0});
    m_notices.Clear();
    Feed(10, false, row.status);
    EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Ready);
    // A reply may take up to three seconds to arrive; to show that there is none, 200 ms are
    // waited.
    EXPECT_EQ(m_host.Next(row.host ? 3000ms : 200ms), row.reply);
    EXPECT_EQ(Raised(655), row.event == 655);
    EXPECT_EQ(Raised(656), row.event == 656);
    // Plays the whole measuring time after the cancel, so a timer that was left running would
    // bring its result here.
    MeasuringTime();
    EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Ready) << "no result after the cancel";
  }
}

// The measurement is begun while the balance is level, since levelling would otherwise refuse the
// start itself. The sensor then goes out of level, and with the next weight update the measurement
// must be gone and the host answered.
TEST_F(DynamicWeighing, ForbiddenLevellingCancelsAMeasurement) {
  Configure({});
  Start();
  const int connection = m_host.Open(m_root->path("/"));
  ASSERT_GE(connection, 0);
  Levelled(true);
  SetLevelingRestriction(true, false);
  Settle(10);
  ASSERT_TRUE(app->DoCommandSM1(connection));
  Weights({10.0});
  Levelled(false);
  Feed(10, false);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Ready);
  EXPECT_EQ(m_host.Next(), "SM I");
  Event(13);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Ready) << "no start while levelling forbids weighing";
  // Lifted again so that the restriction does not reach beyond this test.
  SetLevelingRestriction(false, false);
}

// The load is judged twice. Above 5 g it begins the delay of 3 seconds, and at the end of the
// delay the weight of that moment counts. With 6 g placed and 4.9 g left, the delay runs its full
// time and is then cancelled; with 10 g throughout, the measurement begins.
TEST_F(DynamicWeighing, AnAutomaticStartNeedsMoreThanFiveGramsAfterItsDelay) {
  Configure({.startMode = 1});
  Start();
  Settle(0);
  const std::string placed = BusinessTest::Captured([&] { Feed(6.0, false); });
  EXPECT_NE(placed.find("Dynameic auto-start delay 3 seconds(weight: 6.000000)"), std::string::npos) << placed;
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_AutoStartDelay);
  Feed(4.9, false);
  // Two of the three seconds: the drop to 4.9 g does not end the delay early.
  Tick(2000);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_AutoStartDelay);
  const std::string log = BusinessTest::Captured([&] { Tick(1000); });
  EXPECT_NE(log.find("Do not auto start for weight less than 5.00 g"), std::string::npos) << log;
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Ready) << "the start is cancelled";

  // The pan is emptied first, so that the 10 g come as a newly placed load.
  Settle(0);
  Feed(10.0, false);
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_AutoStartDelay);
  const std::string started = BusinessTest::Captured([&] { Tick(3000); });
  EXPECT_NE(started.find("Dynameic auto-start delay 3 seconds finish"), std::string::npos) << started;
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Measuring);
}

// A start takes effect with the second weight update after it. The repeated key falls between the
// two: had it begun the count anew, one more update would leave the state at StartRequested
// instead of Measuring.
TEST_F(DynamicWeighing, ASecondStartWhileTheStartIsPendingIsIgnored) {
  Configure({});
  Start();
  Settle(10);
  Event(13);
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_StartRequested);
  Feed(10, false);
  const std::string log = BusinessTest::Captured([&] { Event(13); });
  EXPECT_NE(log.find("Dynamic ignore multiple start!!!"), std::string::npos) << log;
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_StartRequested);
  Feed(10, false);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Measuring) << "the first start still counts its updates";
}

// Statuses 0 and 7 and a record without a seal are each left out, so the measuring time ends with
// a count of 0. No average can be formed then: the host gets the failure reply, event 131 is
// raised, and neither the series nor its counter changes.
TEST_F(DynamicWeighing, AMeasurementWithoutAValidWeightEndsWithoutAResult) {
  Configure({.series = true, .statistics = true});
  Start();
  const int connection = m_host.Open(m_root->path("/"));
  ASSERT_GE(connection, 0);
  Settle(10);
  ASSERT_TRUE(app->DoCommandSM1(connection));
  Weights({10.0, 10.0}, 0);
  Weights({10.0}, 7);
  Deliver(WeightsTest::Weight(10.0, false));  // status 5 but never sealed
  (void)m_publish->Take();
  m_notices.Clear();
  MeasuringTime();
  EXPECT_EQ(m_host.Next(), "SM I");
  EXPECT_TRUE(Raised(131));
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Ready);
  // Twenty updates and event 42 are the two ways a pending publication comes out; neither may
  // bring one.
  Settle(10, 20);
  Event(42);
  EXPECT_TRUE(m_publish->Take().empty());
  EXPECT_TRUE(app->GetSeries().empty()) << "nothing stored";
  EXPECT_EQ(app->getApplicationResultCounter(), 0U);
}

// Deliver passes the record on unsealed. Had it counted, the result would be (10 + 10 + 50) / 3,
// about 23.3 g from 3 weights, instead of 10 g from 2.
TEST_F(DynamicWeighing, AWeightFailingItsSealNeverEntersTheMeasurement) {
  Configure({});
  Start();
  Settle(10);
  StartByOperator(10);
  Weights({10.0, 10.0});
  Deliver(WeightsTest::Weight(50.0, false));
  MeasuringTime();
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Result);
  EXPECT_EQ(app->GetCalculatedWeight().count, 2U);
  EXPECT_NEAR(app->GetCalculatedWeight().value, 10.0, 1e-9);
}

// The limit itself belongs to the lifted side: after 10 g, both 2.9 g and 3.0 g end the result and
// bring a tare, while 3.1 g still counts as the sample and the result stays.
TEST_F(DynamicWeighing, AfterATenGramResultThreeGramsAndLessAreNoSample) {
  // With sample tare on, lifting the sample finishes the result and tares.
  struct Row {
    double net;
    bool placed;
  } rows[] = {{2.9, false}, {3.0, false}, {3.1, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.net);
    Configure({.sampleTare = true});
    Start();
    Settle(10);
    Measure({10.0, 10.0});
    EXPECT_EQ(app->GetStateData().samplePlaced, 1);
    // Cleared here so that just the requests caused by the lift are counted.
    tares.store(0);
    Feed(row.net, false);
    if (row.placed) {
      EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Result);
    } else {
      EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Ready);
      EXPECT_EQ(app->GetStateData().samplePlaced, 0);
      Settle(row.net, 9);  // the waiting moment, then the pending tare
      EXPECT_EQ(tares.load(), 1);
    }
    manager()->Reset();
    app.reset();
  }
}

// The flag gathers the level over the measuring seconds: one second out of level clears it, and a
// later level second does not bring it back. The stored result carries the same finding as 2 for
// level throughout and 1 otherwise.
TEST_F(DynamicWeighing, OneTickOutOfLevelClearsTheLevelFlagForTheRest) {
  struct Row {
    bool ticks[3];
    uint8_t flag;
  } rows[] = {{{true, true, true}, 1}, {{true, false, true}, 0}, {{false, true, true}, 0}};
  Configure({.series = true});
  Start();
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.ticks[0] << row.ticks[1] << row.ticks[2]);
    Settle(10, 8);
    StartByOperator(10);
    Weights({10.0});
    for (bool level : row.ticks) {
      // The level is set before the tick, so that this measuring second sees it.
      Levelled(level);
      Tick();
    }
    ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Result);
    EXPECT_EQ(app->GetCalculatedWeight().level, row.flag);
    EXPECT_EQ(app->GetSeries().back().levelState, row.flag != 0 ? 2 : 1);
    Event(42);
    Finish();
  }
}

TEST_F(DynamicWeighing, AnApprovedBalanceRefusesAResultFarBelowZero) {
  Approved(true);
  Configure({});
  Start();
  struct Row {
    double net;
    bool refused;
  } rows[] = {{-0.003, true}, {-0.001, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.net);
    Settle(0, 8);
    StartByOperator(row.net);
    Weights({row.net, row.net});
    m_notices.Clear();
    (void)m_publish->Take();
    MeasuringTime();
    EXPECT_EQ(Raised(124), row.refused);
    EXPECT_EQ(Now(), row.refused ? APP_DynamicWeighingState_E_Ready : APP_DynamicWeighingState_E_Result);
    // Past any waiting moment, so that the number of publications is final for both rows.
    Settle(0, 20);
    EXPECT_EQ(Published(PUB_TYPE_DYNAMIC_SAMPLE).size(), row.refused ? 0U : 1U);
    // A refused measurement has no result to leave.
    if (!row.refused) Finish();
  }
  Approved(false);
}

// Follows one series through its whole life: three results with a counting identification, the
// published summary, the stored copies, a power cut with resumption, and the end, after which the
// store no longer offers the series.
TEST_F(DynamicWeighing, ASeriesPublishesEachResultAndItsSummary) {
  // Stored before Start() so that the application begins with D1. The identification moves on with
  // each result: the third carries D3, and D4 is waiting for the next one, even after the power
  // cut.
  BasicWeighTest::StoreIdentifications(
      [] {
        APP_AppIdentificationsData_ST ids{};
        BasicWeighTest::SetEntry(ids, 3, "Sample ID", "D1", true, true, false, 1);
        return ids;
      }(),
      61305);
  Configure({.series = true, .statistics = true});
  Start();
  (void)m_publish->Take();
  for (double net : {10.0, 11.0, 12.0}) {
    Settle(net, 8);
    Measure({net, net});
    Finish();
    EXPECT_EQ(Now(), APP_DynamicWeighingState_E_SeriesReady);
  }
  const auto each = Published(PUB_TYPE_DYNAMIC_TRANSFER_SAMPLE);
  ASSERT_EQ(each.size(), 3U);
  EXPECT_NEAR(each[2].record->singleSample.weight.netWeight, 12.0, 1e-9);
  EXPECT_STREQ(each[2].record->singleSample.identifications.entries[3].value, "D3");
  EditItem(60240, [](uint8_t* b) {
    b[0] = 1;  // printer
    b[2] = 1;  // publish the series result
  });
  // Reports a device of kind 1, the printer, and no other, which is the target chosen in byte 0 of
  // the settings above.
  struct Printer : SYS_DevicePort_I {
    bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
    bool findServiceSetting(uint32_t) override { return false; }
  } printer;
  SYS_BusinessPorts::SetDevice(&printer);
  Event(33);
  // The port keeps a plain pointer to a local object, so it is taken back before the object goes
  // out of scope.
  SYS_BusinessPorts::SetDevice(nullptr);
  const auto results = Published(PUB_TYPE_DYNAMIC_RESULT);
  ASSERT_EQ(results.size(), 1U);
  // Its printout, as the application built the record.
  EXPECT_TRUE(PrintoutUnits::PublishedWithEachValueItsUnitOnce(PUB_TYPE_DYNAMIC_RESULT, *results[0].record));
  // For 10, 11 and 12 g the sum is 33 and the average 11. The deviation divides by n - 1: the
  // squares 1 + 0 + 1 over 2 give 1, and 1 / 11 is 9.09 %. Average and deviation are shown with
  // one decimal place more than the weights.
  const auto& r = results[0].record->applicationResult;
  EXPECT_EQ(r.resultNumber, 3);
  EXPECT_EQ(r.sampleCount, 3);
  EXPECT_STREQ(r.statistics.sum, "33.0000 g");
  EXPECT_STREQ(r.statistics.minimum, "10.0000 g");
  EXPECT_STREQ(r.statistics.maximum, "12.0000 g");
  EXPECT_STREQ(r.statistics.average, "11.00000 g");
  EXPECT_STREQ(r.statistics.deviation, "1.00000 g");
  EXPECT_STREQ(r.statistics.relativeDeviation, "9.09 %");
  ASSERT_NE(r.samples, nullptr);
  EXPECT_NEAR(static_cast<const ADP_ApplicationSamples_ST*>(r.samples)[1].weight.netWeight, 11.0, 1e-9);

  // Every stored result carries a valid seal, in the list and in the backup.
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 3U);
  auto stored = std::make_unique<ADP_ApplicationSamples_ST>();
  for (uint16_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Sealed(series[i].weight));
    // Each result is its own element under 51505, at the same index as in the list, so it can be
    // read and checked singly.
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51505, stored.get(), i, 1), 1);
    EXPECT_TRUE(Sealed(stored->weight));
    EXPECT_NEAR(stored->weight.netWeight, 10.0 + i, 1e-9);
    EXPECT_STREQ(stored->grossText, ("* " + std::to_string(10 + i) + ".0000 g").c_str());
  }

  // The power cut: the series comes back paused with its results.
  Restart();
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Paused);
  EXPECT_EQ(app->getApplicationResultCounter(), 3U);
  BALApplicationResult summary{};
  ASSERT_TRUE(app->getApplicationResult(summary));
  EXPECT_EQ(summary.statisticsCount, 3);
  EXPECT_STREQ(summary.mean, "11.00000 g");
  EXPECT_STREQ(app->GetSampleIdData().entries[3].value, "D4");
  // Event 36 goes on with the paused series. Event 34 ends it and empties its results, in the
  // store too, as the second restart shows.
  Event(36);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_SeriesReady);
  Event(34);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Ready);
  EXPECT_EQ(app->getApplicationResultCounter(), 0U);
  Restart();
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Ready) << "a finished series is gone";
}

// The first result sets the reference of 10 g, so 5 percent allows 9.5 to 10.5 g and 11 g falls
// outside. The measurement is then held back until the operator decides. The same load is measured
// twice to take both ways: cancel leaves the counter at 1, accept stores the result but marks it
// excluded, so the statistic still counts 1.
TEST_F(DynamicWeighing, AResultOutsideTheAcceptanceRangeWaitsForTheOperator) {
  Configure({.series = true, .statistics = true, .range = 5});
  Start();
  Settle(10);
  Measure({10.0});
  Finish();
  Settle(11, 8);
  StartByOperator(11);
  Weights({11.0});
  m_notices.Clear();
  MeasuringTime();
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_OutOfRange);
  EXPECT_TRUE(Raised(109));
  Event(2);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_SeriesReady) << "cancel drops it";
  EXPECT_EQ(app->getApplicationResultCounter(), 1U);
  Settle(11, 8);
  StartByOperator(11);
  Weights({11.0});
  MeasuringTime();
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_OutOfRange);
  Event(27);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Result) << "accept stores it";
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 2U);
  EXPECT_EQ(series[1].excluded, 1) << "outside the statistics";
  BALApplicationResult summary{};
  ASSERT_TRUE(app->getApplicationResult(summary));
  EXPECT_EQ(summary.statisticsCount, 1);
}

// The printouts and the export files read what the application publishes: the single
// result with its tare, and a series without statistics, every result listed.
TEST_F(DynamicWeighing, ThePublishedRecordsPrintAndExportEveryResult) {
  Configure({});
  Start();
  // The report switches in force (the application loaded its own on start).
  auto report = APP_ReportsContextualData_ST{};
  report.bytes[PUB_REPORT_TARE_GROSS_WEIGHT_ON] = 1;
  UTL_DataOwner_C::Instance()->UpdatePrintParam(61606, report);
  Settle(10);
  Event(13);
  // The first two updates use up the start; the average comes from the other two, (9.5 + 10.5) / 2
  // = 10 g net, printed with 5 g tare and 15 g gross.
  Weights({10.0, 10.0, 9.5, 10.5}, 5, 5.0);
  MeasuringTime();
  (void)m_publish->Take();
  Event(42);
  const auto single = Published(PUB_TYPE_DYNAMIC_SAMPLE);
  ASSERT_EQ(single.size(), 1U);
  PUB_PrinterFormatter_C::Lines lines;
  PUB_PrinterFormatApplication_C::PrintingDynamicWeight(single[0].record->singleSample, lines);
  // Compares the beginning and the end of a line and leaves the padding between label and value
  // open. The size check comes first because the subtraction would wrap around on a line shorter
  // than the value. It looks at lines by reference, so it serves the second printout as well.
  const auto ends = [&](const std::string& label, const std::string& value) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.rfind(label, 0) == 0 && line.size() >= value.size() &&
             line.compare(line.size() - value.size(), value.size(), value) == 0;
    });
  };
  EXPECT_TRUE(ends("*N", "10.0000 g")) << testing::PrintToString(lines);
  EXPECT_TRUE(ends("T", "5.0000 g")) << testing::PrintToString(lines);
  EXPECT_TRUE(ends("*G", "15.0000 g")) << testing::PrintToString(lines);
  Finish();
  manager()->Reset();
  app.reset();

  Configure({.series = true});
  Start();
  for (double net : {10.0, 12.0}) {
    Settle(net, 8);
    Measure({net});
    Finish();
  }
  (void)m_publish->Take();
  app->PrintResults();
  const auto results = Published(PUB_TYPE_DYNAMIC_RESULT);
  ASSERT_EQ(results.size(), 1U);
  const PUB_ApplicationResultData_ST& result = results[0].record->applicationResult;
  EXPECT_EQ(result.resultNumber, 2);
  // Without statistics sampleCount is 0 although two results exist. The list has to be printed and
  // exported by resultNumber, which is 2.
  EXPECT_EQ(result.sampleCount, 0) << "no statistics";
  lines.clear();
  PUB_PrinterFormatApplication_C::PrintingDynamicResult(result, lines);
  EXPECT_TRUE(ends("*", "10.0000 g")) << testing::PrintToString(lines);
  EXPECT_TRUE(ends("*", "12.0000 g")) << testing::PrintToString(lines);
  // Opened in binary mode, so that the row ends reach the comparison unchanged.
  const auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string csv = m_root->folder() + "/dynamic.csv";
  ASSERT_EQ(PUB_CsvFormatApplication_C::PublishDynamicResult(result, csv), 1);
  const std::string rows = read(csv);
  size_t ends_of_rows = 0;
  // Rows end with a carriage return and a zero byte. The length of 2 has to be given, because a
  // string built from the literal alone would stop before the zero; the search goes on behind each
  // match.
  for (size_t at = rows.find(std::string("\r\0", 2)); at != std::string::npos;
       at = rows.find(std::string("\r\0", 2), at + 2))
    ++ends_of_rows;
  EXPECT_EQ(ends_of_rows, 3U) << "the title row and one value row per result";
  const std::string xml = m_root->folder() + "/dynamic.xml";
  ASSERT_EQ(PUB_XmlFormatApplication_C::PublishDynamicResult(result, xml), 1);
  const std::string document = read(xml);
  EXPECT_NE(document.find("10.0000"), std::string::npos) << document;
  EXPECT_NE(document.find("12.0000"), std::string::npos) << document;
}

// The series backup of count results of 10 g, as the application keeps it.
void StoreSeries(uint16_t count) {
  // Each record must carry a valid seal, just as the results the application stores itself. The
  // samples go out in one write of count elements, and the series record follows with the same
  // count at offset 2, so that list and record agree.
  std::vector<ADP_ApplicationSamples_ST> samples(count);
  for (auto& s : samples) {
    s.weight = WeightsTest::Weight(10.0, true);
    Utilities::WP_WEIGHT_Seal(s.weight);
  }
  ASSERT_EQ(
      SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51505, samples.data(), 0, count, sizeof samples[0], false), 1);
  auto backup = std::make_unique<BALTypes>();
  backup->bytes[0] = 1;
  PutAt(backup->bytes, 2, count);
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51405, backup.get(), false), 1);
}

// Starting from 998 stored results spares measuring them. The next result is number 999 and is
// still accepted; the series reports itself full when that result is left, not when it is stored.
// A further start is then ignored until event 5 deletes the last result, which brings the count
// back to 998.
TEST_F(DynamicWeighing, TheNineHundredNinetyNinthResultFillsTheSeries) {
  StoreSeries(998);
  Configure({.series = true, .statistics = true});
  Start();
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Paused);
  ASSERT_EQ(app->getApplicationResultCounter(), 998U);
  Event(36);
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_SeriesReady);
  Settle(10, 8);
  Measure({10.0});
  m_notices.Clear();
  Event(7);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_SeriesFull);
  EXPECT_TRUE(Raised(123));
  EXPECT_EQ(app->getApplicationResultCounter(), 999U);
  Settle(10, 8);
  Event(13);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_SeriesFull) << "no further measurement";
  Event(5);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_SeriesReady) << "deleting the last one makes room";
  EXPECT_EQ(app->getApplicationResultCounter(), 998U);
}

// A host that waits for its average must get an answer even when the measurement is broken off.
// Pausing and switching to another application are the two ways tried here, and both reply "SM I".
TEST_F(DynamicWeighing, PauseAndLeavingAnswerARunningHostCommand) {
  Configure({});
  Start();
  const int connection = m_host.Open(m_root->path("/"));
  ASSERT_GE(connection, 0);
  Settle(10);
  ASSERT_TRUE(app->DoCommandSM1(connection));
  Event(35);
  EXPECT_EQ(Now(), APP_DynamicWeighingState_E_Paused);
  EXPECT_EQ(m_host.Next(), "SM I");
  Event(36);
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Ready);
  Settle(10);
  ASSERT_TRUE(app->DoCommandSM1(connection));
  manager()->ActivateApplication(APP_TYPE_PIECE_COUNTING, APP_START_NORMAL);
  EXPECT_EQ(m_host.Next(), "SM I") << "leaving the application ends the measurement";
  // The manager has moved on to another application, but the test's own shared pointer keeps this
  // object alive, so its state can still be read.
  EXPECT_EQ(app->GetState(), APP_DynamicWeighingState_E_Ready);
}

}  // namespace
}  // namespace DynamicTest
