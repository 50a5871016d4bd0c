// The totaling work screen as the page table makes it for page 28, on the real screen
// manager with its QML root, against the recording balance access: the running total in
// the title, the sample number in the prompt, its keys and the identification prompt.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "WorkPresenterFixture.h"
#include "balance/applications/APP_StateData.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "screens/workscreens/applications/totaling/SCR_TotalingWorkPresenter.h"

namespace {

using GuiTest::Id;
using GuiTest::Strings;
using K = HMI::GUI_QMLDefinitions_C;

constexpr int kPage = 28;

// Drives the presenter without a running balance: Configure supplies the settings, State puts
// totaling data into the model and hands over the update event, and the tests read the work data,
// the recorded calls or the page number. The page is opened again with Open wherever a test has
// changed the identifications or may have left it.
class Totaling : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    if (HasFatalFailure()) return;
    // The application and its settings are in place before the page opens, so that it starts with
    // them.
    UseApplication(BalanceBusiness::APP_TYPE_TOTALING);
    Configure(0);
    ASSERT_TRUE(Open());
  }
  // The stop key leaves a message open and the model outlives the test, so both are reset here.
  // Posted events are dropped last, before the base takes its part down, so that none arrives
  // during that.
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_TotalingStateChanged({});
    DropPosted();
    WorkPresenter::TearDown();
  }
  // Renews the presenter pointer. It returns a bool so that callers can stop with ASSERT_TRUE
  // before using a null pointer.
  bool Open() {
    presenter = ShowKept<HMI::SCR_TotalingWorkPresenter_C>(kPage);
    return presenter != nullptr;
  }
  // Totaling's settings: the capture mode; the series switch stays off, as totaling
  // runs a series all the same.
  void Configure(uint32_t captureMode) {
    // The empty braces zero the rest of the record, which keeps the series switch off.
    BalanceBusiness::APP_GeneralSetting_ST record{};
    record.captureMode = captureMode;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    // The two pointers form a range, so the item receives a copy of the record's bytes and does
    // not depend on the local variable.
    doubles.settings.items[61103] = {bytes, bytes + sizeof record};
    // The balance double gets the same bytes, so both sources report the same settings.
    doubles.balance.script.appSettings = doubles.settings.items[61103];
  }
  void State(uint32_t state, uint16_t samples = 0, const char* total = "30.00 g") {
    BalanceBusiness::APP_TotalingStateData_ST data{};
    data.state = state;
    data.sampleCount = samples;
    // The size limit cuts a longer text to the field and always leaves it terminated.
    std::snprintf(data.totalText, sizeof data.totalText, "%s", total);
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_TotalingStateChanged(data);
    // Whatever the model change posted is discarded and the event is then given to the presenter
    // directly, so it is handled before State returns.
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Totaling);
  }
  // Keeps the calls with these beginnings; others that a key may cause do not enter the
  // comparison.
  Strings Effects() {
    return calls.StartingWithAny({"ExecuteProcessing", "StartCapture", "SCR_MessagePresenter_C::", "initializeData"});
  }

  HMI::SCR_TotalingWorkPresenter_C* presenter = nullptr;
};

TEST_F(Totaling, TheTitleShowsTheRunningTotalAloneOrBesideTheFirstIdentification) {
  State(6, 2);
  EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_WeightOnly_ValueRight);
  EXPECT_EQ(work->workTitleCenterLabel(), QString());
  // The escape is the capital sigma in front of the total.
  EXPECT_EQ(work->workTitleCenterValue(), QStringLiteral("\u03a3 = 30.00 g"));

  // The left half takes the identification given first, although the second one carries the lower
  // number.
  Identify({{3, {"Sample ID", "S-7"}}, {0, {"Task 1", "T-1"}}});
  ASSERT_TRUE(Open());
  State(6, 2);
  EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_LeftRightLableValue);
  EXPECT_EQ(work->workTitleLeftLabel(), QStringLiteral("Sample ID"));
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("S-7"));
  // The total has no label of its own, and the sigma in its value takes that place.
  EXPECT_EQ(work->workTitleRightLabel(), QString());
  EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("\u03a3 = 30.00 g"));
  EXPECT_TRUE(work->workTitleRightValueAlignmentRight());
  EXPECT_FALSE(work->workTitleRightValueNotDefine());
}

TEST_F(Totaling, ThePromptNamesTheNextSampleInEitherCaptureMode) {
  // With two samples taken the prompt names the next one, 2 + 1 = 3. Capture mode 0 asks the user
  // to add the result, while modes 2 and 3 add it once the sample is placed.
  const struct {
    uint32_t captureMode;
    uint32_t state;
    QString text;
  } cases[] = {
      {0, 6, QStringLiteral("Place sample 3 and add result")},
      {2, 11, QStringLiteral("Place sample 3 to add result")},
      {3, 12, QStringLiteral("Place sample 3 to add result")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    Configure(c.captureMode);
    State(c.state, 2);
    EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application), c.text);
  }
  State(0);
  EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application), QStringLiteral("Start totaling"));
  // A paused series is continued without naming a sample, even though two are already counted.
  State(9, 2);
  EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application), QStringLiteral("Continue totaling"));
}

TEST_F(Totaling, EachKeyPassesItsOperationToTotalingAndTheRestReachesTheBase) {
  // The operation is the second number of each recorded call; the first is 19 throughout. Stop
  // passes no operation yet, it just raises the warning.
  const struct {
    K::QML_KeyEvent_E key;
    Strings effects;
    int page;
  } cases[] = {
      {K::QML_KeyEvent_E_Start, {"ExecuteProcessing 19 13"}, kPage},
      {K::QML_KeyEvent_E_CancelCapture, {"ExecuteProcessing 19 3"}, kPage},
      {K::QML_KeyEvent_E_WorkActionBarRightAddButton, {"ExecuteProcessing 19 32"}, kPage},
      {K::QML_KeyEvent_E_WorkActionBarRightContinueButton, {"ExecuteProcessing 19 36"}, kPage},
      {K::QML_KeyEvent_E_PauseApplication, {"ExecuteProcessing 19 35"}, kPage},
      {K::QML_KeyEvent_E_WorkActionBarLeftStopButton, {"SCR_MessagePresenter_C::showTotalingSeriesStopWarning"}, kPage},
      {K::QML_KeyEvent_E_Complete, {"ExecuteProcessing 19 33"}, 109},  // page 109 is built: nothing recorded
      // Not totaling's: the base does nothing with them here.
      {K::QML_KeyEvent_E_Publish, {}, kPage},
      {static_cast<K::QML_KeyEvent_E>(107), {}, kPage},
      {static_cast<K::QML_KeyEvent_E>(108), {}, kPage},
      {K::QML_KeyEvent_E_Home, {}, kPage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    // Opened in each round because Complete leaves for page 109.
    ASSERT_TRUE(Open());
    State(6, 1);
    // Cleared after opening and setting the state, so what remains was caused by the key.
    calls.Clear();
    Key(presenter, c.key);
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
  }
}

TEST_F(Totaling, TheIdentificationPromptOpensInAnyState) {
  for (const uint32_t state : {0u, 6u, 7u, 9u}) {
    SCOPED_TRACE(state);
    // The previous round ended on page 89, so the work page has to be shown again first.
    ASSERT_TRUE(Open());
    State(state, 1);
    presenter->handleCustomEvent(HMI::UpdateMessage_E_SampleIdNeedPrompt);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), 89);
  }
}

TEST_F(Totaling, ASampleBeingTakenLeavesTheCentreAsItWas) {
  State(6, 1);
  ASSERT_EQ(work->weighingActionButtonC1KeyId(), K::QML_KeyEvent_E_PauseApplication);
  ASSERT_EQ(work->weighingActionButtonC2KeyId(), K::QML_KeyEvent_E_Complete);
  // The level is kept as found and compared later, so the test does not depend on a particular
  // number.
  const int level = work->weighingActionButtonCenterLevel();
  // State 3 supplies no centre keys of its own, so Pause and Complete from state 6 must still be
  // there afterwards.
  State(3, 1);
  EXPECT_EQ(work->weighingActionButtonC1KeyId(), K::QML_KeyEvent_E_PauseApplication);
  EXPECT_EQ(work->weighingActionButtonC2KeyId(), K::QML_KeyEvent_E_Complete);
  EXPECT_EQ(work->weighingActionButtonCenterLevel(), level);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_WorkActionBarRightAddButton);
  EXPECT_EQ(work->workTitleLeftButtonIcon(), QStringLiteral("qrc:///icons/totaling_header"));
}

// The results button opens totaling's overview with the identifications, whatever the
// settings say of series.
TEST_F(Totaling, TheResultButtonOpensTheTotalingOverview) {
  Identify({{3, {"Sample ID", "S-9"}}});
  ASSERT_TRUE(Open());
  // One sample is present when the results button is pressed, and the key then leads to page 102.
  State(6, 1);
  Key(presenter, K::QML_KeyEvent_E_WorkTitleRightButton);
  EXPECT_EQ(manager->getCurrentScreenID(), 102);
}

// For review: two samples added beside a sample identification.
TEST_F(Totaling, ThePageShowsTheTotalBesideTheIdentification) {
  Identify({{3, {"Sample ID", "S-7"}}});
  // Reopened so that the title picks up the identification before the total is set.
  ASSERT_TRUE(Open());
  State(6, 2);
  Picture("totaling-28-two-samples");
}

}  // namespace
