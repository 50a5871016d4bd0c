// The defaults of the applications' and tests' settings (user data 61100 to 61117) on a
// fresh balance, as the program's start-up leaves them: on the simulator's own profile
// (220 g, d = 0.01 g) and on one of another capacity and readability (6200 g,
// d = 0.1 g). The expected values are worked out by hand from the rules of the items:
// 1000 d as the check-weighing target, the 1-2-5 series of the factory test weights
// (capacity / 20, / 3, / 1) for the routine tests, 20.0 degrees and its water density.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "ScriptedMaintenance.h"
#include "SimHarness.h"
#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"

namespace {
using namespace std::chrono_literals;
using namespace BalanceBusiness;

// Every case launches a simulator with the profile's arguments, starts the business layer against
// it, waits until the start-up state is over and fetches one settings item. The fixture hands the
// item's raw bytes and the profile to a check given as a lambda, which copies them into the item's
// record and compares the fields. Blocks that recur in several records, such as the general part,
// a test point or a schedule, are compared by shared helpers. Units are compared as the plain
// numbers stored in the records.
constexpr uint32_t kGram = 0;
constexpr uint32_t kPieces = 26;
constexpr uint32_t kPercent = 27;

// The simulator arguments of a balance together with the results expected on it. The arguments and
// the expected values must be changed together, since nothing here derives one from the other.
struct Profile {
  const char* name;
  std::vector<std::string> simArgs;
  double target;          // 1000 d, grams
  // Number of digits after the point: 2 for d = 0.01 g, 1 for d = 0.1 g.
  int32_t decimals;       // of the readability
  // The weights are texts because the records hold them as texts, so "10" and "10.0" would count
  // as different.
  const char* twentieth;  // the series value up to capacity / 20
  const char* third;      // up to capacity / 3
  const char* capacity;   // up to the capacity
};

// GoogleTest finds this overload by the argument's namespace and prints the name; without it, a
// failing case would show the raw bytes of the struct.
void PrintTo(const Profile& profile, std::ostream* out) { *out << profile.name; }

const Profile kFactoryProfile{"Simulator220g", {}, 10.0, 2, "10", "50", "200"};
// 1000 x 0.1 g gives 100 g. 6200 / 20 = 310 falls to 200, 6200 / 3 = 2066.7 to 2000, and 6200 to
// 5000.
const Profile kLargeProfile{
    "Capacity6200gReadability0g1", {"--capacity", "6200", "--readability", "0.1"}, 100.0, 1, "200", "2000", "5000"};

// Polls every 10 ms and returns false at the limit, leaving the failure to the caller. The
// condition is tested before the clock, so one that comes true during the last sleep still counts.
bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit = 90s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// The length is bounded by the field's width, because a text that fills its field has no
// terminating zero.
std::string Text(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }
template <size_t N>
std::string Text(const char (&field)[N]) {
  return Text(field, N);
}

// Copies the bytes into a zeroed record, as many as both sides have. Surplus bytes are dropped,
// which lets a check read just the leading part of an item; missing ones stay zero. T must be a
// plain record that may be filled by memcpy.
template <typename T>
T As(const std::vector<uint8_t>& bytes) {
  T record{};
  std::memcpy(static_cast<void*>(&record), bytes.data(), std::min(sizeof record, bytes.size()));
  return record;
}

// The part every record begins with: profile 1, the module's gram as main and info unit
// (info off), stable capture, no automation, no series.
void ExpectGeneral(const APP_GeneralSetting_ST& g, uint32_t mainUnit = kGram) {
  EXPECT_EQ(g.weighingProfileIndex, 0);
  EXPECT_EQ(g.mainUnit, mainUnit);
  // The info unit is gram even where the caller expects another main unit, as in piece counting.
  EXPECT_EQ(g.secondaryUnit, kGram);
  EXPECT_EQ(g.secondaryUnitOn, 0);
  EXPECT_EQ(g.captureMode, 0u);
  EXPECT_EQ(g.automaticZeroOn, 0);
  // The flag and the empty text belong together: no value is entered, which is kept apart from an
  // entered zero.
  EXPECT_EQ(g.automaticZeroEmpty, 1);
  EXPECT_EQ(Text(g.automaticZeroValue), "");
  EXPECT_EQ(g.automaticZeroUnit, kGram);
  EXPECT_EQ(g.automaticTareOn, 0);
  EXPECT_EQ(g.recallWeightOn, 0);
  EXPECT_EQ(g.measurementSeriesOn, 0);
  EXPECT_EQ(g.statisticsOn, 0);
  EXPECT_EQ(g.statisticsRangeOn, 0);
}

// The counterpart of the check-weighing default, where targetCompanion is 0. The target weight
// itself is not compared, as none is entered.
void ExpectNoTarget(const APP_TargetTolerancesData_ST& tt) {
  EXPECT_FALSE(tt.targetWeightOn);
  EXPECT_EQ(tt.targetCompanion, 1) << "no target entered";
  EXPECT_FALSE(tt.toleranceSymmetric);
  EXPECT_FALSE(tt.toleranceUpperOn);
  EXPECT_FALSE(tt.toleranceLowOn);
}

// A test point of a factory weight in grams, class own (0), none chosen yet, limits in
// percent: control 0.1, warning 0.05 switched on.
void ExpectTestPoint(const CFG_TestPoint_Param_ST& p, const char* nominal) {
  EXPECT_EQ(Text(p.nominal), nominal);
  EXPECT_EQ(p.nominalUnit, kGram);
  EXPECT_EQ(p.weightClass, 0);
  EXPECT_EQ(p.testWeightIndex, 10) << "no test weight chosen yet";
  EXPECT_EQ(p.warningLimitOn, 1);
  // Limits are compared as stored texts with three decimals, so "0.05" would not match.
  EXPECT_EQ(Text(p.warningLimit), "0.050");
  EXPECT_EQ(Text(p.controlLimit), "0.100");
  EXPECT_EQ(p.limitUnit, kPercent);
}

// Not planned: daily at 8:00, every weekday, notice an hour before.
void ExpectSchedule(const CFG_Schedule_Frequence_Setting_ST& s) {
  EXPECT_EQ(s.planned, 0);
  EXPECT_EQ(s.frequency, 0u);
  EXPECT_EQ(s.startTime.hour, 8);
  EXPECT_EQ(s.startTime.minute, 0);
  // Seven set bits, one for each day of the week: 1 + 2 + 4 + ... + 64 = 127.
  EXPECT_EQ(s.weekdays, 0x7F);
  EXPECT_EQ(s.reminderHours, 1);
}

// The number of times is filled in with 1 although the handling is switched off.
void ExpectFailureHandling(const CFG_TestFailureHandling_ST& f) {
  EXPECT_EQ(f.on, 0);
  EXPECT_EQ(f.times, 1);
}

using Check = std::function<void(const std::vector<uint8_t>&, const Profile&)>;

// One fresh balance per case, on the profile of the case.
class SettingsDefaultsSim : public testing::TestWithParam<Profile> {
 protected:
  // Runs also after a failed assertion, but shuts down only what was started. The simulator and
  // the bus are members and are destroyed after this, so the business layer still has both while
  // it ends.
  void TearDown() override {
    if (m_running) SYS_System_C::Instance()->Uninitialize();
  }

  // The item once the program's start-up has brought the business layer up.
  void ExpectAfterStartup(uint16_t id, const Check& check) {
    const Profile& profile = GetParam();
    // The simulator has to be up before Initialize, because the business layer talks to it from
    // its start.
    m_sim = std::make_unique<seriallink_test::SimProcess>(std::getenv("BELSORA_ROOT"), "/dev/ttymxc2", "weighing",
                                                          profile.simArgs);
    ASSERT_TRUE(SYS_System_C::Instance()->Initialize());
    // Set only after Initialize has succeeded; a failed assertion above returns first, and
    // TearDown then skips the shutdown.
    m_running = true;
    // The store is ready once the worker has left the start-up state behind.
    ASSERT_TRUE(WaitUntil([] {
      // Both values are excluded, since NONE is what the state machine reports before the worker
      // has set a first state.
      const auto state = SYS_StateMachine_C::Instance()->GetSystemState();
      return state != SYS_STATE_NONE && state != SYS_STATE_STARTUP;
    })) << "the business layer did not start";
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    ASSERT_TRUE(UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, *value, length));
    // A shorter item would be padded with zeros by As, and many defaults are zero, so a truncated
    // record could pass the checks without this comparison.
    ASSERT_EQ(length, SYS_MemStorageMngr_C::GetNVUserDataSize(id));
    check(std::vector<uint8_t>(value->bytes, value->bytes + length), profile);
  }

 private:
  bool m_running{false};
  // The bus is declared ahead of the service that is built on it, so it is constructed first and
  // destroyed after it.
  TestSupport::DbusTestBus m_bus;
  TestSupport::RecordingVukoSystemService m_service{m_bus};
  BusinessTest::ScriptedMaintenance m_maintenance;
  std::unique_ptr<seriallink_test::SimProcess> m_sim;
};

TEST_P(SettingsDefaultsSim, CheckWeighing61100TargetsAThousandDigits) {
  ExpectAfterStartup(61100, [](const std::vector<uint8_t>& b, const Profile& p) {
    const auto r = As<APP_CheckWeighingData_ST>(b);
    ExpectGeneral(r.general);
    EXPECT_TRUE(r.targetTolerance.targetWeightOn);
    EXPECT_EQ(r.targetTolerance.targetCompanion, 0) << "the target is entered";
    // Compared with a small tolerance because the target is a computed floating-point number, 10 g
    // or 100 g depending on the profile.
    EXPECT_NEAR(r.targetTolerance.targetWeight, p.target, 1e-9);
    EXPECT_FALSE(r.targetTolerance.toleranceSymmetric);
    EXPECT_FALSE(r.targetTolerance.toleranceUpperOn);
    EXPECT_FALSE(r.targetTolerance.toleranceLowOn);
    EXPECT_EQ(r.thresholdOn, 0);
    EXPECT_EQ(r.thresholdEmpty, 1);
  });
}

TEST_P(SettingsDefaultsSim, BasicWeighing61102) {
  ExpectAfterStartup(61102, [](const std::vector<uint8_t>& b, const Profile&) {
    const auto r = As<APP_BasicWeighingData_ST>(b);
    ExpectGeneral(r.general);
    ExpectNoTarget(r.targetTolerance);
    EXPECT_EQ(r.publishInterval, 1) << "continuous capture every second";
  });
}

TEST_P(SettingsDefaultsSim, Totaling61103) {
  ExpectAfterStartup(
      61103, [](const std::vector<uint8_t>& b, const Profile&) { ExpectGeneral(As<APP_GeneralSetting_ST>(b)); });
}

TEST_P(SettingsDefaultsSim, PieceCounting61104CountsInPiecesFromTenReferencePieces) {
  ExpectAfterStartup(61104, [](const std::vector<uint8_t>& b, const Profile&) {
    const auto r = As<APP_PieceCountingData_ST>(b);
    // The one item here whose main unit is not gram: results are shown in pieces, while the
    // reference below stays in grams.
    ExpectGeneral(r.general, kPieces);
    ExpectNoTarget(r.targetTolerance);
    EXPECT_EQ(r.reference.pieces, 10);
    EXPECT_EQ(r.reference.referenceMode, 0) << "the reference is counted";
    // The number of reference pieces is preset to 10, but their weight stays marked as empty until
    // a reference is taken.
    EXPECT_EQ(r.reference.pieceWeightEmpty, 1);
    EXPECT_EQ(r.reference.unit, kGram);
  });
}

TEST_P(SettingsDefaultsSim, DynamicWeighing61107) {
  ExpectAfterStartup(61107, [](const std::vector<uint8_t>& b, const Profile&) {
    const auto r = As<APP_DynamicWeighingData_ST>(b);
    ExpectGeneral(r.general);
    EXPECT_EQ(r.measureDuration, 10);
    EXPECT_EQ(r.startMode, 0) << "manual";
    EXPECT_EQ(r.sampleTare, 0);
  });
}

TEST_P(SettingsDefaultsSim, Formulation61108) {
  ExpectAfterStartup(
      61108, [](const std::vector<uint8_t>& b, const Profile&) { ExpectGeneral(As<APP_GeneralSetting_ST>(b)); });
}

TEST_P(SettingsDefaultsSim, Density61109IsWaterAtTwentyDegrees) {
  ExpectAfterStartup(61109, [](const std::vector<uint8_t>& b, const Profile& p) {
    const auto r = As<APP_DensityData_ST>(b);
    ExpectGeneral(r.general);
    EXPECT_EQ(r.determinationType, 0) << "solid";
    // Follows the readability of the balance: 2 on the 220 g profile and 1 on the 6200 g profile.
    EXPECT_EQ(r.decimalPlaces, p.decimals);
    EXPECT_EQ(r.auxiliaryLiquidType, 1) << "distilled water";
    EXPECT_DOUBLE_EQ(r.temperature, 20.0);
    EXPECT_NEAR(r.auxiliaryLiquidDensity, 0.99820, 1e-12);
    EXPECT_DOUBLE_EQ(r.customTemperature, 20.0);
    // The custom liquid has its own temperature and density; its 1.0 is independent of the water
    // value above.
    EXPECT_DOUBLE_EQ(r.customAuxiliaryLiquidDensity, 1.0);
  });
}

TEST_P(SettingsDefaultsSim, BackWeighing61111) {
  ExpectAfterStartup(61111, [](const std::vector<uint8_t>& b, const Profile&) {
    const auto r = As<APP_BackWeighingData_ST>(b);
    ExpectGeneral(r.general);
    EXPECT_EQ(r.tareContainer, 0);
    EXPECT_EQ(r.differenceUnit, 0x01) << "the weight alone";
    EXPECT_EQ(r.decimalPlaces, 2);
    EXPECT_EQ(r.differenceValue, 2) << "signed";
  });
}

TEST_P(SettingsDefaultsSim, DifferentialWeighing61112) {
  ExpectAfterStartup(61112, [](const std::vector<uint8_t>& b, const Profile&) {
    const auto r = As<APP_DifferentialWeighingData_ST>(b);
    ExpectGeneral(r.general);
    EXPECT_EQ(r.sampleNumber, 10);
    EXPECT_EQ(r.backWeighingNumber, 1);
    EXPECT_EQ(r.weighSequence, 0) << "initial weights first";
    EXPECT_EQ(r.tareContainer, 0);
    EXPECT_EQ(r.spillCorrection, 0);
    EXPECT_EQ(r.differenceUnit, 0x01);
    EXPECT_EQ(r.decimalPlaces, 2);
    // Signed is 1 in this item but 2 in 61111, so the two items' values cannot be exchanged.
    EXPECT_EQ(r.differenceValue, 1) << "signed";
  });
}

TEST_P(SettingsDefaultsSim, SensitivityTest61113TakesTheLargestFactoryWeight) {
  ExpectAfterStartup(61113, [](const std::vector<uint8_t>& b, const Profile& p) {
    const auto r = As<CFG_SensitivityTest_Setting_ST>(b);
    ExpectGeneral(r.general);
    ExpectTestPoint(r.testPoint1, p.capacity);
    EXPECT_EQ(r.testPoint2On, 0);
    // The second point is switched off yet already holds a usable weight: 10 g on the small
    // profile, 200 g on the large one, against 200 g and 5000 g at the first point.
    ExpectTestPoint(r.testPoint2, p.twentieth);
    ExpectFailureHandling(r.failureHandling);
    EXPECT_EQ(r.tareContainerOn, 0);
    ExpectSchedule(r.schedule);
  });
}

TEST_P(SettingsDefaultsSim, EccentricityTest61114TakesTheThirdOfTheCapacity) {
  ExpectAfterStartup(61114, [](const std::vector<uint8_t>& b, const Profile& p) {
    const auto r = As<CFG_EccentricityTest_Setting_ST>(b);
    ExpectGeneral(r.general);
    // 50 g on the 220 g profile and 2000 g on the 6200 g profile.
    ExpectTestPoint(r.testPoint, p.third);
    ExpectFailureHandling(r.failureHandling);
    ExpectSchedule(r.schedule);
  });
}

TEST_P(SettingsDefaultsSim, RepeatabilityTest61115TakesTheSmallestFactoryWeightTenTimes) {
  ExpectAfterStartup(61115, [](const std::vector<uint8_t>& b, const Profile& p) {
    const auto r = As<CFG_RepeatabilityTest_Setting_ST>(b);
    ExpectGeneral(r.general);
    EXPECT_EQ(r.numberOfRepetitions, 10);
    EXPECT_EQ(r.tareContainerOn, 0);
    ExpectTestPoint(r.testPoint, p.twentieth);
    ExpectFailureHandling(r.failureHandling);
    ExpectSchedule(r.schedule);
  });
}

TEST_P(SettingsDefaultsSim, InternalAdjustment61116RunsNoTestsAndNothingAutomatically) {
  ExpectAfterStartup(61116, [](const std::vector<uint8_t>& b, const Profile&) {
    const auto r = As<CFG_InternalAdjustment_Setting_ST>(b);
    ExpectGeneral(r.general);
    EXPECT_EQ(r.asFoundOn, 0);
    EXPECT_EQ(r.asLeftOn, 0);
    EXPECT_EQ(r.controlLimitOn, 1);
    EXPECT_EQ(Text(r.controlLimit), "0.100");
    // Only the control limit is active here, unlike in the test points, where the warning limit is
    // on too; its text is filled in all the same.
    EXPECT_EQ(r.warningLimitOn, 0);
    EXPECT_EQ(Text(r.warningLimit), "0.050");
    EXPECT_EQ(r.errorManagementOn, 0);
    EXPECT_EQ(r.automaticAdjustment.planned, 0);
    EXPECT_EQ(r.automaticAdjustment.onTemperature, 0);
    EXPECT_EQ(r.automaticAdjustment.onPowerOn, 0);
    EXPECT_EQ(r.automaticAdjustment.scheduled, 0);
    EXPECT_EQ(r.automaticAdjustment.weekdays, 0x7F);
  });
}

TEST_P(SettingsDefaultsSim, ExternalAdjustment61117HasNoWeightChosenYet) {
  ExpectAfterStartup(61117, [](const std::vector<uint8_t>& b, const Profile& p) {
    const auto r = As<CFG_ExternalAdjustment_Setting_ST>(b);
    ExpectGeneral(r.general);
    // The index 10 stands for no choice, as in the test points, while the nominal weight is
    // already preset to the largest series value.
    EXPECT_EQ(r.selectedTestWeightIndex, 10);
    EXPECT_EQ(Text(r.nominalWeight), p.capacity);
    EXPECT_EQ(r.nominalUnit, kGram);
  });
}

// GoogleTest accepts only letters, digits and underscores in these names, which is why the profile
// writes its readability as 0g1.
INSTANTIATE_TEST_SUITE_P(Profiles, SettingsDefaultsSim, testing::Values(kFactoryProfile, kLargeProfile),
                         [](const testing::TestParamInfo<Profile>& info) { return std::string(info.param.name); });

}  // namespace
