// The application base on the bench: the counted suspension, the gates of the weight
// path, the levelling option, the automatic-tare state, the weighing-information
// record's checksum and the events the base handles.

#include <gtest/gtest.h>

#include <cstring>

#include "AppBench.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "util/UTL_Olgorithm.h"
#include "weighing/WP_WeightMngr_C.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace AppTest {
namespace {
using namespace BalanceBusiness;

// The tests read results off the notice log of the bench rather than off return values, so each of
// them clears the log just before the step it measures. The class has no TearDown of its own,
// therefore a test that calls Started() also has to release what it got.
class AppBase : public AppBench {
 protected:
  // Init leaves the application resumed, so a started one takes weights at once, whereas a merely
  // constructed one is still suspended.
  std::shared_ptr<TestApplication> Started(APP_ApplicationType_E type = APP_TYPE_WEIGHING) {
    auto application = std::make_shared<TestApplication>(type);
    application->Init(APP_START_NORMAL);
    return application;
  }
  // Counts the records since the last Clear, not since the start of the test.
  size_t Updates() { return m_notices.Records().size(); }
};

TEST_F(AppBase, ANewApplicationIsSuspendedAndTwoSuspendsNeedTwoResumes) {
  TestApplication fresh(APP_TYPE_WEIGHING);
  EXPECT_TRUE(fresh.IsSuspended());
  auto application = Started();
  EXPECT_FALSE(application->IsSuspended());
  Feed(10);
  EXPECT_EQ(Updates(), 1u);
  application->Resume();  // on an active application: nothing
  // Had the surplus Resume taken the count to -1, this Suspend would only bring it back to 0 and
  // the application would still be active.
  application->Suspend();
  EXPECT_TRUE(application->IsSuspended()) << "a second Resume must not have counted below zero";
  // The count is now 2. The first Resume below leaves 1, so the weight 12 is dropped like 11, and
  // only the second Resume lets 13 through.
  application->Suspend();
  m_notices.Clear();
  Feed(11);
  application->Resume();
  Feed(12);
  EXPECT_EQ(Updates(), 0u) << "still suspended once";
  application->Resume();
  Feed(13);
  EXPECT_EQ(Updates(), 1u);
  application->Release();
}

TEST_F(AppBase, WeightsReachTheRecordOnlyOnAWorkScreenWithoutPopUpOrInTargetCapture) {
  auto application = Started();
  auto* store = UTL_DataOwner_C::Instance();
  // The first two rows are refused, so platformValue1 needs a known value beforehand for them to
  // leave unchanged.
  Feed(10);
  struct Row {
    bool work;
    bool popup;
    bool capture;
    // A pop-up refuses the weight in both cases. Without one, either the work screen or target
    // capture is enough.
    bool processed;
  } rows[] = {
      {true, true, false, false}, {false, false, false, false}, {false, false, true, true},
      {false, true, true, false}, {true, false, false, true},
  };
  // The value rises before each row, giving 21 to 25, so no row can pass on a number left by
  // another. Row three takes 23, row four feeds 24 and must still show 23, and row five takes 25.
  double net = 20;
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "work " << row.work << " popup " << row.popup << " capture " << row.capture);
    store->SetWorkScreenFlag(row.work);
    store->SetPopupScreenFlag(row.popup);
    if (row.capture) {
      application->EnterTargetCaptureMode(0, 0);
    } else {
      application->ExitTargetCaptureMode();
    }
    m_notices.Clear();
    // Has to be read before the weight is fed, since a processed weight overwrites it.
    const double last = application->Info().platformValue1;
    Feed(net += 1, false);
    EXPECT_EQ(Updates(), row.processed ? 1u : 0u);
    EXPECT_EQ(application->Info().platformValue1, row.processed ? net : last);
  }
  application->Release();
}

TEST_F(AppBase, TheLevelingOptionGoesToTheModuleAndASwitchedOffRestrictionRaises68) {
  // The option is 0 with the restriction off, 1 when it only warns and 2 when it blocks. Being
  // restricted follows the switch alone, while being blocked also needs warnOnly to be false.
  struct Row {
    bool on;
    bool warnOnly;
    int option;
    bool blocked;
  } rows[] = {{false, false, 0, false}, {true, true, 1, false}, {true, false, 2, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.option);
    SetLevelingRestriction(row.on, row.warnOnly);
    // Cleared before the application starts, because the call under test is made by Init itself.
    m_notices.Clear();
    auto application = Started();
    EXPECT_EQ(m_notices.Calls("SetLevelingOption"),
              std::vector<std::string>{"SetLevelingOption " + std::to_string(row.option)});
    EXPECT_EQ(m_notices.Count("OnBalanceEvent 68"), 0u) << "Init sends the option without the event";
    EXPECT_EQ(application->IsLevelingRestricted(), row.on);
    EXPECT_EQ(application->IsLevelingBlocked(), row.blocked);
    m_notices.Clear();
    // A change of setting 60123 sends the option a second time. This path, unlike Init, raises
    // event 68 when the restriction is found switched off.
    application->On_NVDataChange(60123);
    EXPECT_EQ(m_notices.Calls("SetLevelingOption"),
              std::vector<std::string>{"SetLevelingOption " + std::to_string(row.option)});
    EXPECT_EQ(m_notices.Count("OnBalanceEvent 68"), row.on ? 0u : 1u);
    application->Release();
  }
}

TEST_F(AppBase, TheAutomaticTareStateIsNotifiedOnlyWhenItChanges) {
  auto application = Started();
  // Resuming tells the current state once; from here on only changes.
  EXPECT_EQ(m_notices.Calls("On_AutoTareStateChanged"), std::vector<std::string>{"On_AutoTareStateChanged 0"});
  m_notices.Clear();
  auto* platform = PlatformCore::WP_WeightMngr_C::Instance();
  // Two weights follow for each state, so a notice sent per weight instead of per change would
  // show up as a doubled entry.
  platform->SetAutoTareStatus(true);
  Feed(0);  // waiting, empty pan: place the container
  Feed(0);
  Feed(50);  // waiting with a load
  Feed(51);
  platform->SetAutoTareStatus(false);
  Feed(50);
  Feed(49);
  // Six weights give three notices: 1 for the empty pan, 2 once 50 lies on it and 0 after the
  // status is switched off.
  EXPECT_EQ(m_notices.Calls("On_AutoTareStateChanged"),
            (std::vector<std::string>{"On_AutoTareStateChanged 1", "On_AutoTareStateChanged 2",
                                      "On_AutoTareStateChanged 0"}));
  EXPECT_EQ(application->GetAutoTareState(), ADP_AUTO_TARE_OFF);
  application->Release();
}

TEST_F(AppBase, TheRecordVerifiesWithTheReliabilityCrcAndFailsWithOneByteFlipped) {
  auto application = Started();
  application->ShowSecondUnit();
  Feed(100, true, 5, 20);
  const auto records = m_notices.Records();
  ASSERT_EQ(records.size(), 1u);
  const APP_WeighingInfo_ST& record = records.front();
  ASSERT_NE(record.checksum, 0u);
  APP_WeighingInfo_ST image = record;
  // The checksum is formed with its own field at zero, so the copy has to be brought to that form
  // before its bytes are checked.
  image.checksum = 0;
  unsigned char bytes[sizeof image];
  std::memcpy(bytes, &image, sizeof bytes);
  EXPECT_TRUE(SecurityCore::UTL_Olgorithm_I::VerifyDataChecksum(bytes, sizeof bytes, record.checksum));
  EXPECT_EQ(APP_UserApplBase_C::CalculateWeightInfoChecksum(record), record.checksum);
  EXPECT_EQ(record.platformValue1, 120.0) << "the first value of the platform record";
  EXPECT_EQ(record.platformValue2, 22.0);
  for (size_t at : {size_t{0}, size_t{12}, size_t{73}, size_t{139}}) {
    // Every round starts from a fresh copy of the image, so exactly one bit differs from what was
    // sealed. A CRC detects any single flipped bit, wherever it lies.
    unsigned char flipped[sizeof image];
    std::memcpy(flipped, &image, sizeof flipped);
    flipped[at] ^= 0x01;
    EXPECT_FALSE(SecurityCore::UTL_Olgorithm_I::VerifyDataChecksum(flipped, sizeof flipped, record.checksum)) << at;
  }
  application->Release();
}

TEST_F(AppBase, AWeightThatFailedItsOwnCheckIsPassedOnWithChecksumZero) {
  auto application = Started();
  auto weight = WeightsTest::Weight(100, true);
  // The seal covers the net weight of 100, so the 101 written afterwards no longer matches it.
  Utilities::WP_WEIGHT_Seal(weight);
  weight.netWeight = 101;  // changed after sealing
  Deliver(weight);
  const auto records = m_notices.Records();
  // The record is still delivered. Zero marks it as invalid, and APP_WeighingInfo_Verify refuses a
  // record that carries it.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records.front().checksum, 0u);
  EXPECT_FALSE(APP_WeighingInfo_Verify(records.front()));
  application->Release();
}

// A levelling-hardware error with the restriction blocking: the record fails its
// check in the user interface, whatever the weight.
TEST_F(AppBase, ALevelingHardwareErrorWithABlockingRestrictionGivesChecksumZero) {
  SetLevelingRestriction(true, false);
  auto* store = UTL_DataOwner_C::Instance();
  store->SetLastLevelingErrorStatus(static_cast<SYS_Leveling_Error_Status_E>(3));
  // Called after the store was changed, here and again at the end, so that the levelling manager
  // follows the new status.
  SYS_ELevelingMngr_C::Instance()->UpdateNotificationStatus(true);
  auto application = Started();
  // Confirms that the application itself sees status 3, otherwise a zero checksum below could have
  // another cause.
  ASSERT_EQ(application->CheckLevelingHardwareErrorState(), 3u);
  Feed(100);
  const auto records = m_notices.Records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().checksum, 0u);
  application->Release();
  // The store and the levelling manager are singletons that outlive this test, so the error has to
  // be taken back for the tests after it.
  store->SetLastLevelingErrorStatus(SYS_LEVELING_ERROR_NONE);
  SYS_ELevelingMngr_C::Instance()->UpdateNotificationStatus(true);
}

TEST_F(AppBase, EventTwelveWithoutTestWeightRaises610AndActivatesNothing) {
  auto application = Started();
  application->ExecuteProcessingEvent(APP_OperationEvent_E_StartExternalAdjustment);
  EXPECT_EQ(m_notices.Count("OnBalanceEvent 610"), 1u);
  // An activation would have left an On_ApplicationSwitched entry, so the empty list shows that
  // the running application stayed in place.
  EXPECT_TRUE(m_notices.Calls("On_ApplicationSwitched").empty());
  application->Release();
}

TEST_F(AppBase, TheZeroTestsUseTheDisplayIncrement) {
  auto application = Started();
  // The rows are multiples of the increment in force, so they hold for whatever resolution the
  // platform reports. An increment of 0 would make them all the same weight.
  const double d = ADP_SystemParameter_I::GetD(3);
  ASSERT_GT(d, 0);
  // With d = 0.01, a net of 0.004 rounds to zero and 0.01 does not. The wider test includes its
  // limit and ignores the sign: -0.09 is within it and 0.10 is outside.
  struct Row {
    double net;
    bool zero;
    bool within9d;
  } rows[] = {{0, true, true},
              {d * 0.4, true, true} /* rounds to 0 */,
              {d, false, true},
              {-d * 9, false, true},
              {d * 10, false, false}};
  for (const auto& row : rows) {
    const auto weight = WeightsTest::Weight(row.net, true);
    EXPECT_EQ(application->isZero(weight), row.zero) << row.net;
    EXPECT_EQ(application->isZeroWith9D(weight), row.within9d) << row.net;
  }
  application->Release();
}

}  // namespace
}  // namespace AppTest
