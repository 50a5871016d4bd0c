// The eccentricity test on the application bench: the centre against the test weight,
// the tare of the centre load, the corners against it, the overall verdict, a centre
// that is not the test weight, the capacity check before the tare, a cancel after the
// centre, the module's tare cleared at the end, and the published positions.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "RoutineBench.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/tests/APP_EccentricityTest.h"
#include "balance/publish/PUB_FormatUnion.h"

namespace RoutineTest {
namespace {

constexpr double kCentre = 100.0001;

class EccentricityBench : public TestBench<APP_EccentricityTest_C, APP_TYPE_ECCENTRICITY_TEST> {
 protected:
  void SetUp() override {
    TestBench::SetUp();
    if (HasFatalFailure()) return;
    StoreWeight(0, Weight{.name = "W100", .nominal = "100.0000"});
    EditItem(61114, [](uint8_t* b) {
      PutAt(b, 152, Param(Point{.nominal = "100.0000", .warning = "0.0001", .control = "0.0003"}));
      b[216] = 0;
      b[217] = 3;
    });
    Activate();
  }
  // The centre measured and its load tared: the first corner is next.
  void Centre(double grams = kCentre) {
    StartToTestWeight();
    Place(grams);
    ASSERT_EQ(Now(), 4u) << "the centre load is tared next";
    Feed(grams);
    Feed(grams);  // two weight updates pass
    Feed(grams);
    ASSERT_EQ(Now(), 6u);
    Feed(0, true, 5, grams);  // the module took the tare
    Run(2);
    ASSERT_EQ(Now(), 17u);
    EXPECT_EQ(app->GetCurrentPoint(), 2);
  }
  // The weight taken off its place (the gross back at zero under the centre's tare).
  void TakeOff(double tare = kCentre) { Feed(-tare, true, 5, tare); }
  // A corner reading that differs from the centre by the difference.
  void Corner(double difference, double tare = kCentre) {
    ASSERT_EQ(Now(), 7u);
    Feed(difference, false, 5, tare);
    ASSERT_EQ(Now(), 9u);
    Stable(difference, tare);
    ASSERT_EQ(Now(), 17u);
  }
  ADP_EccentricityTestResult_ST Result() { return app->GetResult(); }
};

TEST_F(EccentricityBench, TheCentreAndTheCornersAreJudgedAgainstTheSameLimits) {
  SetPublishByte(true);
  Centre();
  const struct {
    double difference;
    int32_t result;
    const char* deviation;
  } corners[] = {{0.0004, 2, "0.0004 g"}, {-0.0002, 1, "- 0.0002 g"}, {0.0, 0, "0.0000 g"}, {0.0003, 1, "0.0003 g"}};
  for (const auto& corner : corners) {
    SCOPED_TRACE(corner.difference);
    TakeOff();
    Corner(corner.difference);
  }
  EXPECT_STREQ(app->GetStateData().weightText, "0.0000") << "zero after the fifth";
  (void)m_publish->Take();
  TakeOff();
  ASSERT_EQ(Now(), 18u);
  const auto result = Result();
  EXPECT_EQ(result.result, 2);
  EXPECT_EQ(result.positionCount, 5);
  EXPECT_EQ(result.positions[0].pointState, 0);
  EXPECT_STREQ(result.positions[0].deviation, "0.0001 g");
  EXPECT_DOUBLE_EQ(result.positions[0].measuredWeight, kCentre);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(result.positions[i + 1].pointState, corners[i].result) << i;
    EXPECT_STREQ(result.positions[i + 1].deviation, corners[i].deviation) << i;
  }
  EXPECT_TRUE(module.log.WaitForEvent("proc " + std::to_string(kClearTare) + " ")) << "the centre's tare is cleared";
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  const auto published = Published();
  ASSERT_EQ(published.size(), 1u);
  const uint8_t* bytes = published[0].record->bytes;
  EXPECT_EQ(published[0].record->routineTestResult.kind, 1u);
  EXPECT_EQ(bytes[632], 5);
  for (size_t i = 0; i < 5; ++i) {
    ADP_TestPoint_Result_ST position{};
    std::memcpy(&position, bytes + 640 + 240 * i, sizeof position);
    EXPECT_EQ(position.pointState, result.positions[i].pointState) << i;
    EXPECT_STREQ(position.deviation, result.positions[i].deviation) << i;
  }
}

TEST_F(EccentricityBench, AllWithinTheLimitsPassAndOneBeyondTheWarningLimitWarns) {
  for (double last : {0.0001, 0.0002}) {
    SCOPED_TRACE(last);
    Centre();
    for (double difference : {0.0, -0.0001, 0.0001, last}) {
      TakeOff();
      Corner(difference);
    }
    TakeOff();
    ASSERT_EQ(Now(), 18u);
    EXPECT_EQ(Result().result, last > 0.00015 ? 1 : 0);
    Close();
    Activate();
  }
}

TEST_F(EccentricityBench, ACentreThatIsNotTheTestWeightIsAskedAgain) {
  StartToTestWeight();
  m_notices.Clear();
  Feed(100, false);
  ASSERT_EQ(Now(), 9u);
  Stable(69.9);
  EXPECT_EQ(Now(), 11u);
  EXPECT_TRUE(Raised(109));
  EXPECT_EQ(Result().positions[0].pointState, 0) << "nothing recorded";
  EXPECT_STREQ(Result().positions[0].deviation, "");
}

TEST_F(EccentricityBench, TheCapacityBeforeTheTareCountsTheGrossAlone) {
  StartToTestWeight();
  Place(kCentre);
  ASSERT_EQ(Now(), 4u);
  Feed(0);
  Feed(0);  // two weight updates pass; an empty pan is no centre load to tare
  m_notices.Clear();
  Feed(221);
  EXPECT_EQ(Now(), 10u);
  EXPECT_TRUE(Raised(108));
  Feed(0);
  EXPECT_EQ(Now(), 4u);
  Feed(kCentre);
  EXPECT_EQ(Now(), 6u) << "a centre load within the capacity is tared";
}

TEST_F(EccentricityBench, ACancelAfterTheCentreFailsTheTestAndClearsTheTare) {
  Centre();
  const size_t before = Requests(kClearTare);
  Event(2);
  ASSERT_EQ(Now(), 18u);
  const auto result = Result();
  EXPECT_EQ(result.result, 2);
  EXPECT_EQ(result.positions[0].pointState, 0);
  for (size_t i = 1; i < 5; ++i) {
    EXPECT_EQ(result.positions[i].pointState, 3) << i;
    EXPECT_STREQ(result.positions[i].deviation, "---") << i;
  }
  EXPECT_TRUE(BusinessTest::Eventually([&] { return Requests(kClearTare) == before + 1; })) << "the tare is cleared";
  // A cancel before the centre is measured cancels the test.
  Close();
  Activate();
  StartToTestWeight();
  Event(2);
  EXPECT_EQ(Now(), 0u);
  EXPECT_EQ(Result().result, 3);
}

TEST_F(EccentricityBench, TheProviderBuildsTypeThirtyOneAndThirtyItself) {
  APP_ApplicationProvider_C::ResetFactories();
  for (auto type : {APP_TYPE_ECCENTRICITY_TEST, APP_TYPE_REPEATABILITY_TEST}) {
    manager()->ActivateApplication(type, APP_START_NORMAL);
    auto test = std::dynamic_pointer_cast<APP_RoutineTestBase_C>(manager()->CurrentApplication());
    ASSERT_NE(test, nullptr) << type;
    EXPECT_EQ(test->GetApplicationType(), type);
  }
}

}  // namespace
}  // namespace RoutineTest
