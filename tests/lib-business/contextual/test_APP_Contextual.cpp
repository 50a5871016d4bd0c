// The application base's contextual settings on the bench: the weighing-aid base points
// and the tolerance tracking, the tolerance check, automatic zero, the weighing profile
// the settings select, and the target-capture mode's unit check.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "AppBench.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace AppTest {
namespace {
using namespace BalanceBusiness;

// The braces zero-initialise the whole record, so the separate upper and lower switches stay off
// and the symmetric value alone forms both limits. With percent set the value is a share of the
// target: 1 at a target of 100 gives limits 99 and 101, but at a target of 200 it would give 198
// and 202.
APP_TargetTolerancesData_ST Symmetric(double target, double value, bool percent) {
  APP_TargetTolerancesData_ST tt{};
  tt.targetWeightOn = true;
  tt.targetWeight = target;
  tt.toleranceSymmetric = true;
  tt.tolerance = value;
  tt.toleranceInPercent = percent;
  return tt;
}

// Leaves the lower side switched off. The application then has no lower limit to report against,
// and its start point falls back to a tenth of the target, 90 for a target of 100.
APP_TargetTolerancesData_ST UpperOnly(double target, double value) {
  APP_TargetTolerancesData_ST tt{};
  tt.targetWeightOn = true;
  tt.targetWeight = target;
  tt.toleranceUpperOn = true;
  tt.toleranceUpper = value;
  return tt;
}

// The mirror case of UpperOnly: the missing upper side makes the end point a tenth above the
// target, 110 for a target of 100.
APP_TargetTolerancesData_ST LowerOnly(double target, double value) {
  APP_TargetTolerancesData_ST tt{};
  tt.targetWeightOn = true;
  tt.targetWeight = target;
  tt.toleranceLowOn = true;
  tt.toleranceLow = value;
  return tt;
}

// A target that is on without a tolerance is a case of its own. Tracking then answers with the
// states 5, 6 and 8 or 0 and no band, and the tolerance check answers that none is defined.
APP_TargetTolerancesData_ST NoTolerance(double target) {
  APP_TargetTolerancesData_ST tt{};
  tt.targetWeightOn = true;
  tt.targetWeight = target;
  return tt;
}

// What the call printed to the console.
std::string Logged(const std::function<void()>& call) {
  // GoogleTest allows one stdout capture at a time, so calls to Logged must not be nested. Output
  // printed before or after the call is not part of the returned text.
  testing::internal::CaptureStdout();
  call();
  return testing::internal::GetCapturedStdout();
}

// Runs the tests against a ContextualApplication that the application manager itself creates, so
// activation and resume take their normal path. A test usually changes the stored settings first,
// then calls Start, then drives the returned application directly or through the bench.
class Contextual : public AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so the failure has to be
    // asked for here before the bench is used further.
    if (HasFatalFailure()) return;
    // Puts the test application in place of whatever the provider would build for this type.
    // Without it the cast in Start would have no ContextualApplication to find.
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(
        APP_TYPE_WEIGHING, [] { return std::make_shared<ContextualApplication>(APP_TYPE_WEIGHING); }));
  }
  // Changes bytes of the basic-weighing settings (61102) through the store.
  static void Settings(const std::function<void(uint8_t*)>& change) {
    // Reads the record, changes it and writes it back, so bytes the callback does not touch keep
    // their stored values. The assertion below needs a void function and leaves only this helper
    // when it fails, not the calling test.
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(61102, *value, length);
    change(value->bytes);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61102, value.get()), 1);
  }
  // Gives null when the running application is not a ContextualApplication, which is why the tests
  // assert the pointer before using it. Settings that must act during activation have to be stored
  // before this call.
  std::shared_ptr<ContextualApplication> Start() {
    manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
    return std::dynamic_pointer_cast<ContextualApplication>(manager()->CurrentApplication());
  }
};

// Takes the five points in rising order of weight: start, lower limit, target, upper limit, end. A
// mismatch is reported at the line in this helper, not at the caller's.
void ExpectPoints(const APP_UserApplBase_C::BasePoints& p, double s, double n, double t, double u, double e) {
  EXPECT_NEAR(p.start, s, 1e-6);
  EXPECT_NEAR(p.negative, n, 1e-6);
  EXPECT_NEAR(p.target, t, 1e-6);
  EXPECT_NEAR(p.positive, u, 1e-6);
  EXPECT_NEAR(p.end, e, 1e-6);
}

TEST_F(Contextual, BasePointsOfTheWorkedExamples) {
  auto app = Start();
  ASSERT_TRUE(app);
  // Start and end lie ten tolerances away from the target: 1 percent of 100 is 1, so 100 - 10 and
  // 100 + 10.
  app->SetTargetTolerance(Symmetric(100, 1, true));
  ExpectPoints(app->GetBasePoints(), 90, 99, 100, 101, 110);
  // The end is 100 + 10 * 2 = 120. With no lower tolerance the start is a tenth of the target
  // below it, and the lower limit falls together with the start at 90.
  app->SetTargetTolerance(UpperOnly(100, 2));
  ExpectPoints(app->GetBasePoints(), 90, 90, 100, 102, 120);
  EXPECT_EQ(app->Track(50).toleranceData1, 1u) << "below the start with only an upper tolerance";

  // The target weight stays 0 here, so a tenth of the target would give no span at all. The points
  // come from a tenth of the weighing range on either side instead.
  APP_TargetTolerancesData_ST none{};
  none.targetWeightOn = true;
  app->SetTargetTolerance(none);
  const double C = app->GetCapacity();
  const double N = app->GetLowerLimit();
  const auto p = app->GetBasePoints();
  EXPECT_NEAR(p.start, 0.1 * N, 1e-3);
  EXPECT_NEAR(p.end, 0.1 * C, 1e-3);

  // The end is cut to the capacity only while the upper limit lies below it.
  app->SetTargetTolerance(UpperOnly(C - 10, 5));
  EXPECT_NEAR(app->GetBasePoints().end, C, 1e-3);
  app->SetTargetTolerance(UpperOnly(C, 5));
  EXPECT_NEAR(app->GetBasePoints().end, C + 50, 1e-3);
}

TEST_F(Contextual, TrackingGivesStatesBandsRatiosAndZones) {
  auto app = Start();
  ASSERT_TRUE(app);
  // One tracking case: the tolerance setup, the net weight and status fed in, and the expected
  // answer. The position is the fraction of the way through the current zone: at 94.5, between
  // start 90 and lower limit 99, it is 4.5 / 9 = 0.5.
  struct Row {
    const char* name;
    APP_TargetTolerancesData_ST tt;
    double net;
    // With a tolerance the states are 3 below, 1 within, 2 at the target and 4 above. The band is
    // 1 to 3 between start and end and 0 outside them. The zone counts on from 0 below the start
    // to 5 beyond the end.
    uint32_t state, band, zone;
    double position;
    // Rows that leave the status out are tracked with 5. The last two rows repeat the 105.5 case
    // with 3 and 4 to show that only the position changes, from 0.5 to 1.0.
    uint32_t status = 5;
  } rows[] = {
      {"below start", Symmetric(100, 1, true), 50, 3, 0, 0, 0.0},
      {"start to lower limit", Symmetric(100, 1, true), 94.5, 3, 1, 1, 0.5},
      {"lower limit to target", Symmetric(100, 1, true), 99.5, 1, 2, 2, 0.5},
      {"at target", Symmetric(100, 1, true), 100, 2, 2, 3, 0.0},
      {"target to upper limit", Symmetric(100, 1, true), 100.5, 1, 2, 3, 0.5},
      {"upper limit to end", Symmetric(100, 1, true), 105.5, 4, 3, 4, 0.5},
      {"beyond the end", Symmetric(100, 1, true), 130, 4, 0, 5, 1.0},
      {"upper only, below its limit", UpperOnly(100, 2), 95, 1, 2, 2, 0.5},
      {"upper only, above its limit", UpperOnly(100, 2), 110, 4, 3, 4, 8.0 / 18.0},
      // Lower only: start 80, limit 98, and the end 110 is also the upper limit.
      {"lower only, below its limit", LowerOnly(100, 2), 90, 3, 1, 1, 10.0 / 18.0},
      {"lower only, above the target", LowerOnly(100, 2), 105, 1, 2, 3, 0.5},
      {"lower only, beyond the end", LowerOnly(100, 2), 120, 1, 0, 5, 1.0},
      // No tolerance: no band, the states of the target alone.
      {"no tolerance, below the start", NoTolerance(100), 80, 0, 0, 0, 0.0},
      {"no tolerance, near the target", NoTolerance(100), 95, 5, 0, 2, 0.5},
      {"no tolerance, at the target", NoTolerance(100), 100, 6, 0, 3, 0.0},
      {"no tolerance, beyond the end", NoTolerance(100), 120, 8, 0, 5, 1.0},
      // Outside the weighing range the pointer stands at the end of its zone.
      {"status 3 between limit and end", Symmetric(100, 1, true), 105.5, 4, 3, 4, 1.0, 3},
      {"status 4 between limit and end", Symmetric(100, 1, true), 105.5, 4, 3, 4, 1.0, 4},
  };
  // The same application serves all rows, so a row depends on SetTargetTolerance replacing the
  // previous setup completely.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    app->SetTargetTolerance(row.tt);
    const auto info = app->Track(row.net, row.status);
    EXPECT_EQ(info.toleranceData1, row.state);
    EXPECT_EQ(info.toleranceData2, row.band);
    EXPECT_EQ(info.toleranceZone, row.zone);
    EXPECT_NEAR(info.targetPosition, row.position, 1e-6);
  }
  // Above the maximum load the band is 0: an upper limit above the capacity keeps the end.
  double maximum = 0;
  ASSERT_TRUE(ADP_WeighingParameter_I::GetWtRangeMaxLoad(maximum));
  ASSERT_GT(maximum, 0);
  // The upper limit is maximum + 1 and the end maximum + 19, so the tracked maximum + 5 lies
  // between them. That place would normally give band 3, which leaves the maximum load as the only
  // reason for the 0.
  app->SetTargetTolerance(Symmetric(maximum - 1, 2, false));
  ASSERT_GT(app->GetBasePoints().end, maximum + 5);
  const auto above = app->Track(maximum + 5);
  EXPECT_EQ(above.toleranceData1, 4u);
  EXPECT_EQ(above.toleranceData2, 0u) << "above the maximum load";

  // With the target switched off there is nothing to track against: the state is 0 and the pointer
  // stands at the end, 1.0.
  APP_TargetTolerancesData_ST off{};
  app->SetTargetTolerance(off);
  const auto info = app->Track(100);
  EXPECT_EQ(info.toleranceData1, 0u);
  EXPECT_DOUBLE_EQ(info.targetPosition, 1.0);
}

TEST_F(Contextual, TheCapacityIndicatorFillsWithTheLoad) {
  auto app = Start();
  ASSERT_TRUE(app);
  const double C = app->GetCapacity();
  // Keeps the rows meaningful: a quarter of the capacity plus the tare of 20 must stay below a
  // full indicator.
  ASSERT_GT(C, 100);
  auto* weighing = PlatformCore::WP_WeighingMngr_C::Instance();
  // A row sets the limit the module reports and the load, and expects the filled share from 0 to
  // 1. With limit C + 10 the margin of 10 comes off the tare of 20, so C / 4 + 10 is shown against
  // C.
  struct Row {
    const char* name;
    double limit, net, tare, fraction;
  } rows[] = {
      // A module that reports no limit: the net share of the capacity.
      {"no limit, empty", 0, 0, 0, 0.0},
      {"no limit, a quarter", 0, C / 4, 0, 0.25},
      {"no limit, tare left out", 0, C / 2, 20, 0.5},
      {"no limit, beyond the capacity", 0, C + 10, 0, 1.0},
      // The limit at the capacity: the tare counts too.
      {"limit at the capacity, empty", C, 0, 0, 0.0},
      {"limit at the capacity, with tare", C, C / 4, 20, (C / 4 + 20) / C},
      // A limit above the capacity takes its margin off the tare.
      {"limit above the capacity", C + 10, C / 4, 20, (C / 4 + 10) / C},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The limit goes into the weighing manager before the indicator is asked, because the
    // indicator's way of counting the tare depends on it.
    weighing->SetSignalPlantData(PlatformCore::WP_SignalPlantData_ST{0, row.limit, 0});
    EXPECT_NEAR(app->Indicator(WeightsTest::Weight(row.net, true, 5, row.tare)), row.fraction, 1e-3);
  }
  // The weighing manager is reached through a shared instance, so the limit is put back to 0 to
  // keep it out of later tests.
  weighing->SetSignalPlantData(PlatformCore::WP_SignalPlantData_ST{0, 0, 0});
}

TEST_F(Contextual, TheToleranceCheckGivesTheResultAndTheDifference) {
  auto app = Start();
  ASSERT_TRUE(app);
  // The difference is net minus target and keeps its sign: 98 against 100 gives -2. The last row
  // shows that a missing lower tolerance is not checked, so 50 counts as within although it is 50
  // below the target.
  struct Row {
    APP_TargetTolerancesData_ST tt;
    double net;
    uint32_t result;
    double diff;
  } rows[] = {
      {Symmetric(100, 1, false), 98, APP_TOLERANCE_BELOW, -2},
      {Symmetric(100, 1, false), 102, APP_TOLERANCE_ABOVE, 2},
      {Symmetric(100, 1, false), 100, APP_TOLERANCE_AT_TARGET, 0},
      {Symmetric(100, 1, false), 100.5, APP_TOLERANCE_WITHIN, 0.5},
      {Symmetric(100, 2, true), 101.5, APP_TOLERANCE_WITHIN, 1.5},
      {UpperOnly(100, 2), 50, APP_TOLERANCE_WITHIN, -50},
  };
  for (auto row : rows) {
    // Starts from a value no row expects, so a check that leaves the difference unwritten cannot
    // pass.
    double diff = 99;
    EXPECT_EQ(app->checkTargetToleranceIsOk(WeightsTest::Weight(row.net, true), row.tt, diff), row.result) << row.net;
    EXPECT_NEAR(diff, row.diff, 1e-6) << row.net;
  }
  APP_TargetTolerancesData_ST off{};
  // A target that is off resets the difference to 0, whereas a target without a tolerance leaves
  // the caller's value as it was. Starting both cases from 5 tells the two apart.
  double diff = 5;
  EXPECT_EQ(app->checkTargetToleranceIsOk(WeightsTest::Weight(3, true), off, diff), APP_TOLERANCE_OFF);
  EXPECT_EQ(diff, 0);
  APP_TargetTolerancesData_ST none{};
  none.targetWeightOn = true;
  none.targetWeight = 100;
  diff = 5;
  EXPECT_EQ(app->checkTargetToleranceIsOk(WeightsTest::Weight(3, true), none, diff), APP_TOLERANCE_NOT_DEFINED);
  EXPECT_EQ(diff, 5) << "left alone";
}

// The load has to rise above the threshold to arm the function, and coming back below it fires the
// zero and disarms. With a threshold of 5 g the first 4 g does nothing, 20 g arms, the next 4 g
// zeroes and the repeated 4 g does nothing.
TEST_F(Contextual, AutomaticZeroFiresOnceEachTimeTheLoadComesBack) {
  Settings([](uint8_t* s) {
    s[116] = 1;
    s[117] = 0;  // a threshold is entered
    // The threshold is stored as text in 18 bytes. Clearing them first ends the copied text with a
    // zero and removes the rest of a longer old value; its unit follows at byte 136.
    std::memset(s + 118, 0, 18);
    std::memcpy(s + 118, "5", 1);
    const uint32_t grams = 0;
    std::memcpy(s + 136, &grams, 4);
  });
  auto app = Start();
  ASSERT_TRUE(app);
  // Drops what activation itself recorded, so the count below covers only the weights fed here.
  m_notices.Clear();
  app->ExecuteAutomaticZero(WeightsTest::Weight(4, true));
  EXPECT_FALSE(app->IsAutoZeroArmed());
  app->ExecuteAutomaticZero(WeightsTest::Weight(20, true));
  EXPECT_TRUE(app->IsAutoZeroArmed());
  app->ExecuteAutomaticZero(WeightsTest::Weight(4, true));
  app->ExecuteAutomaticZero(WeightsTest::Weight(4, true));
  EXPECT_EQ(m_notices.Count("DoZeroImmediate"), 1u);
  EXPECT_FALSE(app->IsAutoZeroArmed());
  // In target-capture mode nothing happens.
  app->EnterTargetCaptureMode(0, 0);
  // The same 20 g armed the function above, so staying disarmed can only come from the capture
  // mode.
  app->ExecuteAutomaticZero(WeightsTest::Weight(20, true));
  EXPECT_FALSE(app->IsAutoZeroArmed());
  app->ExitTargetCaptureMode();
}

// Uses a load of 20 both times, first with the restriction blocking and then with it only warning.
// The load would arm the function, so the restriction alone decides the outcome.
TEST_F(Contextual, ABlockingRestrictionOnAnUnlevelBalanceStopsAutomaticZero) {
  Settings([](uint8_t* s) {
    s[116] = 1;
    s[117] = 0;  // a threshold is entered
    std::memset(s + 118, 0, 18);
    std::memcpy(s + 118, "5", 1);
  });
  auto app = Start();
  ASSERT_TRUE(app);
  // The restriction has an effect only on a balance that is not level, so the test would prove
  // nothing if the bench reported status 1.
  ASSERT_NE(SYS_ELevelingMngr_C::Instance()->GetLevelingStatus(), 1u) << "the bench's balance is not level";
  SetLevelingRestriction(true, false);
  // Hands the application the change notice for the restriction record directly, so it takes up
  // the new value before the next weight. The same step is needed again after the switch to
  // warning.
  app->On_NVDataChange(60123);
  ASSERT_TRUE(app->IsLevelingBlocked());
  app->ExecuteAutomaticZero(WeightsTest::Weight(20, true));
  EXPECT_FALSE(app->IsAutoZeroArmed());
  SetLevelingRestriction(true, true);  // warn only
  app->On_NVDataChange(60123);
  app->ExecuteAutomaticZero(WeightsTest::Weight(20, true));
  EXPECT_TRUE(app->IsAutoZeroArmed());
}

// The function is armed before the procedure starts. The return to 0 then meets everything needed
// to fire, and only the running procedure holds it back.
TEST_F(Contextual, NoAutomaticZeroWhileABalanceProcedureRuns) {
  Settings([](uint8_t* s) {
    s[116] = 1;
    s[117] = 0;  // a threshold is entered
    std::memset(s + 118, 0, 18);
    std::memcpy(s + 118, "5", 1);
  });
  auto app = Start();
  ASSERT_TRUE(app);
  app->ExecuteAutomaticZero(WeightsTest::Weight(20, true));
  ASSERT_TRUE(app->IsAutoZeroArmed());
  m_notices.Clear();
  // The module state has to change before the weight arrives, because the application looks at it
  // while handling the weight.
  Word(2, 3);  // the module zeroes
  ASSERT_TRUE(app->isInBalanceProcedure());
  app->ExecuteAutomaticZero(WeightsTest::Weight(0, true));
  EXPECT_EQ(m_notices.Count("DoZeroImmediate"), 0u);
  EXPECT_TRUE(app->IsAutoZeroArmed()) << "still armed for after the procedure";
  Word(2, 1);
  // The arming survived the procedure, so the same weight of 0 now fires without the load having
  // to rise again.
  app->ExecuteAutomaticZero(WeightsTest::Weight(0, true));
  EXPECT_EQ(m_notices.Count("DoZeroImmediate"), 1u);
}

// Feeds the 20 and 0 that would arm and fire with a valid threshold. The bad text must not be
// taken as a threshold of 0, which a load of 20 would exceed.
TEST_F(Contextual, AThresholdThatDoesNotParseLeavesAutomaticZeroDisarmed) {
  Settings([](uint8_t* s) {
    s[116] = 1;
    s[117] = 0;  // a threshold is entered
    std::memset(s + 118, 0, 18);
    std::memcpy(s + 118, "five", 4);
  });
  std::shared_ptr<ContextualApplication> app;
  // The threshold is parsed during activation, so the capture has to surround Start to catch the
  // message.
  const std::string log = Logged([&] { app = Start(); });
  ASSERT_TRUE(app);
  EXPECT_NE(log.find("automatic zero threshold is wrong!"), std::string::npos) << log;
  m_notices.Clear();
  app->ExecuteAutomaticZero(WeightsTest::Weight(20, true));
  app->ExecuteAutomaticZero(WeightsTest::Weight(0, true));
  EXPECT_FALSE(app->IsAutoZeroArmed());
  EXPECT_EQ(m_notices.Count("DoZeroImmediate"), 0u);
}

TEST_F(Contextual, ResumingAppliesTheSelectedProfileAndUnits) {
  // Profile 1: defined, with its four module parameters and a step multiplier.
  auto profile = std::make_unique<BALArrayTypes>();
  uint32_t length = 0;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->GetUserDataByOffset(60032, profile.get(), length, 1, 1), 1);
  // Byte 1 marks the profile as defined. Bytes 118 to 121 go to the module parameters 41001,
  // 41002, 41003 and 41029 in that order, and the two bytes from 122 hold the step multiplier.
  profile->bytes[1] = 1;
  profile->bytes[118] = 2;
  profile->bytes[119] = 1;
  profile->bytes[120] = 0;
  profile->bytes[121] = 3;
  const uint16_t step = 1;
  std::memcpy(profile->bytes + 122, &step, 2);
  ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60032, 1, profile.get()), 1);
  Settings([](uint8_t* s) {
    // Byte 0 selects the profile by index. The main unit is at byte 96 and the info unit at byte
    // 100, four bytes each, and both are activated at the resume, which makes the two unit calls
    // expected below.
    s[0] = 1;
    const uint32_t main = 0, info = 2;  // g, mg
    std::memcpy(s + 96, &main, 4);
    std::memcpy(s + 100, &info, 4);
  });
  // Cleared after the records are stored and before Start, since the calls under test are made
  // during activation.
  m_notices.Clear();
  auto app = Start();
  ASSERT_TRUE(app);
  for (const char* call : {"StoreSimpleParameter 41001 2", "StoreSimpleParameter 41002 1",
                           "StoreSimpleParameter 41003 0", "StoreSimpleParameter 41029 3", "SetUserStepFactor 1"})
    // Once at the resume; the store's write-behind of the profile may apply it again.
    EXPECT_GE(m_notices.Count(call), 1u) << call;
  // Reads the parameters back as well, because the recorded calls alone do not show that the
  // values were kept.
  EXPECT_EQ(PlatformCore::WP_DataParameterMngr_C::Read<uint8_t>(41001), 2);
  EXPECT_EQ(PlatformCore::WP_DataParameterMngr_C::Read<uint8_t>(41029), 3);
  EXPECT_EQ(m_notices.Calls("SetActivateUnit").size(), 2u);
  EXPECT_EQ(app->GetWeighingProfileSettingData().bytes[118], 2);
}

// Checks the refusal on three ways in: the stored selection at activation, a direct selection and
// a change notice for the profile list. In each case the log names the index, no module parameter
// is stored and a profile in force is left as it was.
TEST_F(Contextual, AProfileIndexOutsideTheThreeIsRefusedAndTheActiveProfileStays) {
  {
    Settings([](uint8_t* s) { s[0] = 7; });
    m_notices.Clear();
    std::shared_ptr<ContextualApplication> app;
    const std::string log = Logged([&] { app = Start(); });
    ASSERT_TRUE(app);
    EXPECT_NE(log.find("weighing profile index 7 is invalid, the active profile stays"), std::string::npos) << log;
    EXPECT_TRUE(m_notices.Calls("StoreSimpleParameter").empty());
    // Ends the first application, so the later Start activates anew with the valid selection.
    manager()->Reset();
  }
  // Profile 1 in force, then an index outside the three, by the settings and by a change.
  auto profile = std::make_unique<BALArrayTypes>();
  uint32_t length = 0;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->GetUserDataByOffset(60032, profile.get(), length, 1, 1), 1);
  profile->bytes[1] = 1;
  profile->bytes[118] = 2;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60032, 1, profile.get()), 1);
  Settings([](uint8_t* s) { s[0] = 1; });
  auto app = Start();
  ASSERT_TRUE(app);
  // A copy taken before the refused calls, compared byte for byte at the end. A profile only
  // partly overwritten would show up as well.
  const auto active = app->GetWeighingProfileSettingData();
  ASSERT_EQ(active.bytes[118], 2);
  // The store's write-behind of the profile applies it again from the message thread;
  // under load that came after the clearing below.
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  m_notices.Clear();
  std::string log = Logged([&] { app->ActiveSelectedWeighingOption(7); });
  EXPECT_NE(log.find("weighing profile index 7 is invalid, the active profile stays"), std::string::npos) << log;
  log = Logged([&] { app->On_NVArrayDataChange(60032, 9); });
  EXPECT_NE(log.find("weighing profile index 9 is invalid, the active profile stays"), std::string::npos) << log;
  EXPECT_TRUE(m_notices.Calls("StoreSimpleParameter").empty());
  EXPECT_EQ(std::memcmp(app->GetWeighingProfileSettingData().bytes, active.bytes, sizeof active.bytes), 0);
}

// Units 30 and 31 can be selected in the settings but have no counterpart on the platform, and 25
// stands for none. Main and info unit are checked separately, so each leaves its own message and
// no activation call.
TEST_F(Contextual, UnitsWithoutAPlatformUnitAreNeverActivated) {
  for (const uint32_t main : {30u, 31u}) {
    SCOPED_TRACE(main);
    Settings([&](uint8_t* s) {
      const uint32_t info = 25;  // none
      std::memcpy(s + 96, &main, 4);
      std::memcpy(s + 100, &info, 4);
    });
    m_notices.Clear();
    std::shared_ptr<ContextualApplication> app;
    const std::string log = Logged([&] { app = Start(); });
    ASSERT_TRUE(app);
    EXPECT_TRUE(m_notices.Calls("SetActivateUnit").empty());
    EXPECT_NE(log.find("unit is invalid, fun: ActiveWeighingOption, unit: " + std::to_string(main)), std::string::npos)
        << log;
    EXPECT_NE(log.find("unit is invalid, fun: ActiveWeighingOption, unit: 25"), std::string::npos) << log;
    manager()->Reset();
  }
}

// Unit 32 is the first one refused. The refusal comes before anything is changed: the mode is not
// entered and no unit is activated. Unit 2 then enters the mode with exactly one activation, which
// shows that the earlier refusal left nothing behind.
TEST_F(Contextual, TargetCaptureRefusesUnitsFromThirtyTwoOn) {
  auto app = Start();
  ASSERT_TRUE(app);
  m_notices.Clear();
  const std::string log = Logged([&] { app->EnterTargetCaptureMode(32, 0); });
  EXPECT_NE(log.find("unit is invalid, fun: EnterTargetCaptureMode, unit: 32"), std::string::npos) << log;
  EXPECT_FALSE(app->IsTargetCaptureMode());
  EXPECT_TRUE(m_notices.Calls("SetActivateUnit").empty());
  app->EnterTargetCaptureMode(2, 0);
  EXPECT_TRUE(app->IsTargetCaptureMode());
  EXPECT_EQ(m_notices.Calls("SetActivateUnit").size(), 1u);
  app->ExitTargetCaptureMode();
  EXPECT_FALSE(app->IsTargetCaptureMode());
}

// Follows one load cycle: 50 stores the recall value, a repeated 50 leaves it, and 0 clears it
// with one event 613. A second 0 finds nothing left to clear and must not raise the event again.
TEST_F(Contextual, RecallWithAutomaticClearingIsClearedWhenTheBalanceIsUnloaded) {
  Settings([](uint8_t* s) {
    // The two bytes together turn on the recall and its automatic clearing.
    s[141] = 1;
    s[142] = 1;
  });
  auto app = Start();
  ASSERT_TRUE(app);
  m_notices.Clear();
  Feed(50);
  auto recall = UTL_DataOwner_C::Instance()->GetRecallValue();
  EXPECT_EQ(recall.value2, 1) << "a loaded weight is recalled";
  EXPECT_NE(std::string(recall.weight).find("50"), std::string::npos) << recall.weight;
  Feed(50);
  EXPECT_EQ(m_notices.Count("OnBalanceEvent 613"), 0u);
  Feed(0);
  EXPECT_EQ(UTL_DataOwner_C::Instance()->GetRecallValue().value2, 0);
  EXPECT_EQ(m_notices.Count("OnBalanceEvent 613"), 1u);
  Feed(0);
  EXPECT_EQ(m_notices.Count("OnBalanceEvent 613"), 1u) << "cleared once";
}

// Test weights of the catalogue by their stored positions.
void StoreTestWeight(uint8_t index, const char* name, const char* nominal, uint32_t weightClass, bool due = false) {
  auto entry = std::make_unique<BALArrayTypes>();
  entry->bytes[0] = index;
  entry->bytes[1] = 1;
  entry->bytes[2] = 1;
  // The sizes given to snprintf include the closing zero, so the name holds at most 88 characters
  // and the nominal weight 16.
  std::snprintf(reinterpret_cast<char*>(entry->bytes + 4), 89, "%s", name);
  std::snprintf(reinterpret_cast<char*>(entry->bytes + 271), 17, "%s", nominal);
  const uint32_t grams = 0;
  std::memcpy(entry->bytes + 288, &grams, 4);
  std::memcpy(entry->bytes + 292, &weightClass, 4);
  // Years far in the past and far in the future keep the due state independent of the day the test
  // runs. The date fills bytes 316 to 319, directly before the flag at 320.
  const Utilities::SYS_Date_ST date{1, 1, static_cast<uint16_t>(due ? 2000 : 2200)};
  std::memcpy(entry->bytes + 316, &date, sizeof date);
  entry->bytes[320] = 1;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60031, index, entry.get()), 1);
}

// Of the six stored weights, three are offered: index 0 with class 5, and 1 and 2 with class 3.
// The lower class leaves Z and A, and the name decides for A at index 2. Its nominal weight
// "100.0" matches "100", so nominal weights are compared by value and not as text.
TEST_F(Contextual, ARoutineTestPicksTheLowestClassTiesByNameAndStoresItsChoice) {
  ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(
      APP_TYPE_SENSITIVITY_TEST, [] { return std::make_shared<ContextualApplication>(APP_TYPE_SENSITIVITY_TEST); }));
  StoreTestWeight(0, "B", "100", 5);
  StoreTestWeight(1, "Z", "100", 3);
  StoreTestWeight(2, "A", "100.0", 3);
  StoreTestWeight(3, "AA", "100", 1, true);  // due: never offered
  StoreTestWeight(4, "C", "200", 1);         // another nominal
  StoreTestWeight(5, "D", "100", 9);         // another class family
  manager()->ActivateApplication(APP_TYPE_SENSITIVITY_TEST, APP_START_NORMAL);
  auto app = manager()->CurrentApplication();
  ASSERT_TRUE(app);
  // Reads the stored selection afresh at each call, so the checks see what the application wrote
  // to the store and not only the flags in the returned list.
  auto selected = [] {
    BALTypes value{};
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(61113, value, length);
    return value.bytes[176];
  };
  {
    // A stored selection that is not offered.
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(61113, *value, length);
    // Index 4 exists in the catalogue but has another nominal weight, so the stored choice must be
    // replaced and not merely kept because the entry is there.
    value->bytes[176] = 4;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61113, value.get()), 1);
  }
  std::vector<APP_TestSupportTestWeightData_ST> list;
  char nominal[16] = "100";
  ASSERT_TRUE(app->getSupportTestWeights(nominal, 0, 5, list, 1));
  ASSERT_EQ(list.size(), 3u);
  for (const auto& offered : list) EXPECT_EQ(offered.selected, offered.index == 2 ? 1 : 0) << int(offered.index);
  EXPECT_EQ(selected(), 2);
  // The stored choice is kept while offered.
  ASSERT_TRUE(app->getSupportTestWeights(nominal, 0, 5, list, 1));
  EXPECT_EQ(selected(), 2);
  char none[16] = "300";
  ASSERT_TRUE(app->getSupportTestWeights(none, 0, 5, list, 1));
  // The list still holds three entries from the call before, so an empty one shows that the
  // function clears it. Finding nothing is still a success, and the selection is stored as 10,
  // which is no index of the weights stored here.
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(selected(), 10) << "nothing offered";
  EXPECT_FALSE(app->getSupportTestWeights(nominal, 0, 5, list, 3)) << "no such test point";
  app->EnterTargetCaptureMode(0, 0);
  EXPECT_FALSE(app->getSupportTestWeights(nominal, 0, 5, list, 1)) << "nothing in target capture";
}

TEST_F(Contextual, RangesAndDecimalsOfUnits) {
  double low = 0, high = 0;
  ASSERT_TRUE(ADP_WeighingParameter_I::GetWtRangeLowerLimit(low, 1));
  ASSERT_TRUE(ADP_WeighingParameter_I::GetWtRangeUpperLimit(high, 1));
  // One unit outside each limit gives 0 and the middle of the range gives 1. Taking the limits
  // from the weighing parameters keeps the check independent of the balance the bench imitates.
  EXPECT_EQ(APP_UserApplBase_C::getWeightRange(low - 1, 0), 0);
  EXPECT_EQ(APP_UserApplBase_C::getWeightRange((low + high) / 2, 0), 1);
  EXPECT_EQ(APP_UserApplBase_C::getWeightRange(high + 1, 0), 0);
  EXPECT_EQ(APP_UserApplBase_C::getMaxMinRange(1, 2), 1);
  EXPECT_EQ(APP_UserApplBase_C::getMaxMinRange(0, 2), 0);
  EXPECT_GE(APP_UserApplBase_C::getDpByUnitRngSel(0, 0), 0);
  // Asking for the decimals of the unit that stands for none gives 0 and no error.
  EXPECT_EQ(APP_UserApplBase_C::getDpByUnitRngSel(25, 0), 0) << "no unit";
  auto app = Start();
  ASSERT_TRUE(app);
  EXPECT_NEAR(app->ConvertToMainUnit(WeightsTest::Weight(0, true), 12.5), 12.5, 0.01) << "main unit grams";
}

}  // namespace
}  // namespace AppTest
