// The application manager on the bench: activation and its notices, quick starts and
// the way back, the power-on choice, the provider's table, the activation counters,
// and activations racing live weights and other callers.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "AppBench.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_Usage.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace AppTest {
namespace {
using namespace BalanceBusiness;
using namespace std::chrono_literals;

// Every type the tests use is made as a TestApplication, so Running() can cast the current
// application and read its counters.
class AppManager : public AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    InstallTestApplications();
  }
  static std::array<uint32_t, 32> Counters() {
    // 32 counters of four bytes are the 128 bytes read. The read's result is dropped, and the zero
    // fill keeps the values defined if nothing was written.
    std::array<uint32_t, 32> counters{};
    (void)SYS_MemStorageMngr_C::Instance()->ReadNVSystemData(31008, counters.data(), 128, nullptr);
    return counters;
  }
};

TEST_F(AppManager, ActivatingFiftyFiveDestroysTheRunningApplicationAndNotifiesIt) {
  manager()->ActivateApplication(APP_TYPE_CHECK_WEIGHING, APP_START_NORMAL);
  // Held weakly: a shared pointer here would keep the application alive, and expired() could not
  // show that the manager destroyed it.
  std::weak_ptr<TestApplication> running = Running();
  ASSERT_FALSE(running.expired());
  EXPECT_EQ(running.lock()->inits.load(), 1);
  EXPECT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_CHECK_WEIGHING);
  EXPECT_EQ(manager()->GetLastRealApplication(), APP_TYPE_CHECK_WEIGHING);
  m_notices.Clear();
  manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  EXPECT_TRUE(running.expired());
  EXPECT_EQ(manager()->CurrentApplication(), nullptr);
  EXPECT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_NONE);
  EXPECT_EQ(m_notices.Calls("On_ApplicationSwitched"), std::vector<std::string>{"On_ApplicationSwitched 55"});
}

TEST_F(AppManager, AQuickStartOfTheRunningTypeIsRefusedAndTheWayBackIsTakenOnce) {
  manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
  const auto first = Running();
  manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_QUICK_1);
  EXPECT_EQ(Running(), first) << "refused: the running application stays";
  EXPECT_EQ(manager()->GetLastActiveApplication(), APP_TYPE_NONE);
  manager()->ActivateApplication(APP_TYPE_INTERNAL_ADJUSTMENT, APP_START_QUICK_1);
  // Leaving weighing by a quick start remembers it as the way back; the refused start above
  // remembered nothing.
  EXPECT_EQ(manager()->GetLastActiveApplication(), APP_TYPE_WEIGHING);
  EXPECT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_INTERNAL_ADJUSTMENT);
  EXPECT_EQ(manager()->GetLastRealApplication(), APP_TYPE_WEIGHING) << "41 is not real";
  // The first call takes the remembered type and forgets it. The second finds none left and so
  // ends with no application at all.
  manager()->RestoreLastApplicationAfterQuickAdjustment();
  EXPECT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_WEIGHING);
  manager()->RestoreLastApplicationAfterQuickAdjustment();
  EXPECT_EQ(manager()->CurrentApplication(), nullptr) << "the second way back activates 55";
}

TEST_F(AppManager, PowerOnChoosesByOperatingModeApprovalAndTheStoredApplication) {
  // Mode 2 gives service and mode 1 production, even with 11 stored. Mode 0 takes the stored type,
  // so 11 gives check weighing and 26 back weighing, while 27, 12, 2 and a value never written
  // fall back to weighing. With approval 11 also gives weighing, but mode 2 still gives service.
  struct Row {
    int mode;
    bool approved;
    int stored;  // -1: never written
    APP_ApplicationType_E expected;
  } rows[] = {
      {2, false, 11, APP_TYPE_SERVICE},
      {1, false, 11, APP_TYPE_PRODUCTION},
      {0, false, 11, APP_TYPE_CHECK_WEIGHING},
      {0, false, 27, APP_TYPE_WEIGHING},
      {0, false, 12, APP_TYPE_WEIGHING},
      {0, false, 2, APP_TYPE_WEIGHING},
      {0, false, -1, APP_TYPE_WEIGHING},
      {0, false, 26, APP_TYPE_BACK_WEIGHING},
      // Approval stays with the parameters until the end.
      {0, true, 11, APP_TYPE_WEIGHING},
      {2, true, 0, APP_TYPE_SERVICE},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << row.mode << " approved " << row.approved
                                    << " 61000 = " << row.stored);
    // Each row needs a manager that has not resumed yet, so the bench is taken down and set up
    // again by hand. The framework's own SetUp and TearDown frame the loop, which keeps the calls
    // paired.
    TearDown();
    SetUp();
    if (row.approved) Approve();
    if (row.stored >= 0) SetUserByte(61000, static_cast<uint8_t>(row.stored));
    // As after the module's synchronisation, so that waiting for the mode returns.
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->Init();
    SetMode(row.mode);
    m_notices.Clear();
    manager()->Resume();  // the first resume after start-up loads the power-on application
    EXPECT_EQ(manager()->GetActiveApplicationType(), row.expected);
    EXPECT_EQ(m_notices.Calls("On_ApplicationSwitched"),
              std::vector<std::string>{"On_ApplicationSwitched " + std::to_string(row.expected)});
  }
}

TEST_F(AppManager, TheProviderNeverCreatesTheTriggeredAdjustmentAndTypesWithoutClass) {
  EXPECT_FALSE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_TRIGGERED_INTERNAL_ADJUSTMENT,
                                                     [] { return std::make_shared<TestApplication>(APP_TYPE_NONE); }));
  EXPECT_FALSE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_NONE, [] { return nullptr; }));
  EXPECT_EQ(APP_ApplicationProvider_C::CreateApplication(APP_TYPE_TRIGGERED_INTERNAL_ADJUSTMENT), nullptr);
  EXPECT_EQ(APP_ApplicationProvider_C::CreateApplication(static_cast<APP_ApplicationType_E>(2)), nullptr);
  // A failed creation falls back to the stored last application.
  SetUserByte(61000, APP_TYPE_PIECE_COUNTING);
  manager()->ActivateApplication(APP_TYPE_TRIGGERED_INTERNAL_ADJUSTMENT, APP_START_NORMAL);
  // Piece counting was stored because it differs from weighing, the power-on default, so the
  // result shows that the stored value was used.
  EXPECT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_PIECE_COUNTING);
}

TEST_F(AppManager, ActivationsCountUpToTwentySixAndEveryActivationCountsUsage) {
  const auto before = Counters();
  const uint32_t usage26 = UTL_Usage_C::Instance()->GetApplicationUsageCounter(26);
  manager()->ActivateApplication(APP_TYPE_BACK_WEIGHING, APP_START_NORMAL);
  auto after = Counters();
  // The counter's index is the type's number, and 26 is the highest type counted, although the
  // block has room for 32.
  EXPECT_EQ(after[26], before[26] + 1);
  EXPECT_EQ(UTL_Usage_C::Instance()->GetApplicationUsageCounter(26), usage26 + 1);
  manager()->ActivateApplication(APP_TYPE_PRODUCTION, APP_START_NORMAL);
  // The whole array is compared, so the test also fails if type 27 were counted in another type's
  // slot.
  EXPECT_EQ(Counters(), after) << "type 27 has no counter";
  EXPECT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_PRODUCTION);
}

TEST_F(AppManager, WeightClassesAndCalibrationDates) {
  // A lower class number meets a higher requirement, but only within a group: 3 meets 5 and 8
  // meets 12, while 7 does not meet 8 and 8 does not meet 18. Class 0 meets requirement 0 but not
  // 5.
  struct Row {
    uint32_t required;
    uint32_t weightClass;
    bool valid;
  } rows[] = {{0, 0, true},  {0, 1, false}, {5, 5, true},   {5, 3, true},    {5, 6, false}, {5, 0, false},
              {8, 7, false}, {12, 8, true}, {12, 12, true}, {12, 13, false}, {18, 8, false}};
  for (const auto& row : rows)
    EXPECT_EQ(APP_ApplicationManager_C::checkWeightClassIsValid(row.required, row.weightClass), row.valid)
        << row.required << " " << row.weightClass;
  // The switch comes before the date: a date long past is not due while the check is off. The
  // years 2000 and 2200 keep the results independent of the day the test runs.
  EXPECT_FALSE(manager()->checkCalibrationIsDue(false, Utilities::SYS_Date_ST{1, 1, 2000}));
  EXPECT_TRUE(manager()->checkCalibrationIsDue(true, Utilities::SYS_Date_ST{1, 1, 2000}));
  EXPECT_FALSE(manager()->checkCalibrationIsDue(true, Utilities::SYS_Date_ST{1, 1, 2200}));
}

TEST_F(AppManager, TheDeviationDecimalsCompareTolerantly) {
  EXPECT_EQ(manager()->getCreationDecimalLen(0.1), 3u);
  // Doubles near 0.1 lie about 1.4e-17 apart, so taking off 1e-15 really gives a smaller number
  // and the tolerance is put to use.
  EXPECT_EQ(manager()->getCreationDecimalLen(0.1 - 1e-15), 3u) << "0.1 reached within the tolerance";
  EXPECT_EQ(manager()->getCreationDecimalLen(-0.5), 3u);
  EXPECT_EQ(manager()->getCreationDecimalLen(0.01), 3u);
}

// Weights at about 80 a second while the business thread activates and destroys
// applications and a timer thread uses whatever runs: the sanitizers watch.
TEST_F(AppManager, ActivationsRaceLiveWeightsAndCallersOfTheCurrentApplication) {
  std::atomic<bool> stop{false};
  std::thread weights([&] {
    int n = 0;
    while (!stop.load()) {
      // The load runs from 5 to 44 g and starts again, and every third weight is unstable: n = 0
      // feeds 5 g unstable, n = 1 feeds 6 g stable.
      Feed(5 + (n % 40), n % 3 != 0);
      ++n;
      std::this_thread::sleep_for(12ms);
    }
  });
  std::thread timer([&] {
    while (!stop.load()) {
      // The shared pointer keeps the application alive for this pass, even if the other thread
      // replaces or destroys it between the two calls.
      if (auto application = manager()->CurrentApplication()) {
        uint16_t multiplier = 0;
        (void)application->getWeighingInfo(multiplier);
        application->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(5));
      }
      std::this_thread::sleep_for(2ms);
    }
  });
  const APP_ApplicationType_E types[] = {APP_TYPE_WEIGHING, APP_TYPE_CHECK_WEIGHING, APP_TYPE_NONE,
                                         APP_TYPE_PIECE_COUNTING};
  // Four types against every fifth start being quick: the two cycles share no factor, so each type
  // gets both start modes. Quick starts fall on weighing at i = 0, check weighing at 5, none at 10
  // and piece counting at 15.
  for (int i = 0; i < 200; ++i) {
    manager()->ActivateApplication(types[i % 4], i % 5 == 0 ? APP_START_QUICK_1 : APP_START_NORMAL);
    std::this_thread::sleep_for(3ms);
  }
  // Both threads use locals of this test by reference and must be joined before it returns;
  // destroying a thread that is still joinable would end the program. For the same reason there is
  // no ASSERT between their start and this point.
  stop.store(true);
  weights.join();
  timer.join();
  manager()->DestroyCurrentApplication();
  EXPECT_EQ(manager()->CurrentApplication(), nullptr);
}

}  // namespace
}  // namespace AppTest
