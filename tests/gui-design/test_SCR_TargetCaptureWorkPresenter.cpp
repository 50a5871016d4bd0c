// The capture screens (pages 36, 37, 421 and 422) over the opener's application
// settings snapshot: the accepted range with its text, icon and OK, what a capture
// writes or refuses, the foot switch that acts as OK only while OK is active, and the
// keys and events that do nothing there. Pictures kept: "page-36.png",
// "page-37-out-of-range.png", "page-421-info-unit.png", "page-422.png".

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CountingFixture.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/workscreens/targetcapture/SCR_TargetCaptureWorkPresenter.h"

namespace {

using GuiTest::Strings;
using K = HMI::GUI_QMLDefinitions_C;

// Holds one capture page at a time. OpenCapture prepares the snapshot and the scripted limits,
// Load plays the shown weight, Key or Event presses OK, and Stable delivers the weight the balance
// settles on.
class Capture : public CountingTest::PieceCounting {
 protected:
  // The snapshot manager is reached through a shared instance, so its snapshots are dropped here
  // before the fixture below is torn down.
  void TearDown() override {
    Snapshots()->dropParameterSnapshotArray();
    PieceCounting::TearDown();
  }
  static HMI::SCR_SnapshotManager_C* Snapshots() { return HMI::SCR_SnapshotManager_C::Instance(); }
  static HMI::SCR_ApplicationSettingSnapshot_C* Snapshot() {
    // Null if the current snapshot is of another type; OpenCapture therefore sets the application
    // type before a test reads from it.
    return dynamic_cast<HMI::SCR_ApplicationSettingSnapshot_C*>(Snapshots()->getCurrentParameterSnapshot());
  }
  // The page over the work screen, as a settings screen of level 1 opens it.
  bool OpenCapture(int page, double factor = 1.0, double low = 0, double high = 100) {
    // Dropping first makes the raised level come out as 1, and the type is set before the level is
    // raised so that the new snapshot is one of application settings.
    Snapshots()->dropParameterSnapshotArray();
    Snapshots()->setParameterSnapshotType(HMI::SettingsType_E_Application);
    Snapshots()->increaseSnapshotLevel();
    // The factor turns grams into the shown unit, while the limits stay in grams: with 1000 the
    // shown 50000 is 50 g and lies within a preset tare range of 0 to 100.
    doubles.balance.script.capture = {.unitFactor = factor, .unitDecimals = 2, .low = 0, .high = 220};
    doubles.settings.capture = {.d = 0.01, .decimals = 2, .presetTareLow = low, .presetTareHigh = high};
    Weigh(5, false, "0.00");  // the balance always has a weight record
    // Cleared before the page opens, so that the ChangeToTargetCaptureMode of the opening itself
    // stays on record for the tests.
    calls.Clear();
    manager->showScreen(page, true);
    GuiTest::Flush();
    DropPosted();
    screen = dynamic_cast<HMI::SCR_CaptureWorkPresenter_C*>(manager->getCurrentScreenPresenter());
    // The helpers below use the screen pointer without a check, so a test has to assert this
    // result before it goes on.
    return screen != nullptr && manager->getCurrentScreenID() == page;
  }
  // The value is the text in the shown unit, not grams. The unit text stays "g" even where a test
  // scripts another factor.
  void Load(const char* value, uint32_t status = 5) {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    std::snprintf(record.mainValue, sizeof record.mainValue, "%s", value);
    std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "g");
    record.displayFlag = 1;
    BalanceBusiness::APP_WeighingInfo_Seal(record);
    auto* weights = HMI::GUI_ModelManager_C::Instance()->GetWeighingModle();
    weights->On_WeightUpdate(record);
    DropPosted();
    // The screen gets the message by a direct call after the posted ones are dropped, so its
    // reaction is complete when Load returns.
    screen->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  }
  // The balance waits and finds w grams stable.
  void Stable(double w) {
    // Step 0 is the waiting and step 1 the stable result. Both carry the same weight in grams,
    // whatever unit the page shows.
    for (const int step : {0, 1}) {
      BalanceBusiness::SYS_LoadCellState_ST state{};
      state.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(6);
      state.progressStep = step;
      state.weightValue = w;
      HMI::GUI_ModelManager_C::Instance()->GetLoadCellStateModle()->On_BalanceOperatingStateChanged(state);
      DropPosted();
      screen->handleCustomEvent(HMI::UpdateMessage_E_OperatingState);
      GuiTest::Flush();
    }
    // An accepted capture has left the page by now, and the screen is no longer the current one.
    // Only a refused capture goes on to the next operating state.
    if (manager->getCurrentScreenPresenter() != screen) return;
    Operating(1);
    screen->handleCustomEvent(HMI::UpdateMessage_E_OperatingState);
    GuiTest::Flush();
  }
  void Event(int event) {
    screen->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(event));
    GuiTest::Flush();
  }
  // Both the look and the touch area must agree: a button that is drawn active but takes no touch
  // does not count as OK being active.
  bool OkActive() const {
    return work->weighingActionButtonRState() == K::State_AE && work->weighingActionButtonRMouseAreaEnable();
  }
  // The requests for a stable weight since the last Clear; an empty list means that OK or the foot
  // switch was ignored.
  Strings Asked() { return calls.Starting("ExecuteProcessing 16"); }

  HMI::SCR_CaptureWorkPresenter_C* screen = nullptr;
};

TEST_F(Capture, ThePresetTareRangeStartsAtZeroAndAWeightOutsideItClosesOk) {
  // The low limit of -5 is raised to 0, which is why the text below reads 0.00...100.00.
  ASSERT_TRUE(OpenCapture(37, 1.0, -5, 100));
  EXPECT_EQ(calls.Starting("ChangeToTargetCaptureMode"), Strings{"ChangeToTargetCaptureMode 0 1"});
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("Preset tare in ") + Snapshot()->getMainUnitString());
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Blue_Confirm);
  Load("50.00");
  EXPECT_EQ(work->getCoachingText(), QStringLiteral("Place tare container and accept weight"));
  EXPECT_TRUE(OkActive());
  Load("150.00");
  EXPECT_EQ(work->getCoachingText(),
            QStringLiteral("Weight out of range (0.00...100.00 ") + Snapshot()->getMainUnitString() + ')');
  EXPECT_EQ(work->outOfPresetTareRangeStatus(), HMI::OutOfRangeInfo_E_Above);
  EXPECT_FALSE(OkActive());
  KeepPicture("page-37-out-of-range.png");
  // The foot switch acts as OK, and like OK not while OK is closed.
  calls.Clear();
  Event(661);
  EXPECT_EQ(Asked(), Strings{});
  // Taring clears the out-of-range state.
  BalanceBusiness::SYS_LoadCellState_ST taring{};
  taring.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(2);
  // The taring state is handed straight to the screen; no new weight is loaded, so the cleared
  // range state comes from this call alone.
  screen->updateTaringState(&taring);
  EXPECT_EQ(work->outOfPresetTareRangeStatus(), HMI::OutOfRangeInfo_E_Within);
}

TEST_F(Capture, AStaleRangeStateWritesNothingAndTheNextOkInRangeWrites) {
  ASSERT_TRUE(OpenCapture(37, 1000.0, 0, 100));  // shown in a unit of 1000 per gram
  Load("50000");                                 // 50 g
  ASSERT_TRUE(OkActive());
  calls.Clear();
  Event(661);
  EXPECT_EQ(Asked(), Strings{"ExecuteProcessing 16"});
  // OK was accepted at 50 g, but the range is tested again on the stable weight: 150 g is above
  // 100, so the page stays and the snapshot is untouched.
  Stable(150);  // the load changed before it was stable
  EXPECT_EQ(manager->getCurrentScreenID(), 37);
  EXPECT_FALSE(Snapshot()->isModified());
  EXPECT_EQ(work->outOfPresetTareRangeStatus(), HMI::OutOfRangeInfo_E_Above);
  Stable(150);  // out of range as shown: still nothing
  EXPECT_FALSE(Snapshot()->isModified());
  EXPECT_EQ(manager->getCurrentScreenID(), 37);
  // A load in range makes OK usable again after the refusal, without reopening the page.
  Load("50000");
  Key(screen, K::QML_KeyEvent_E_Blue_Confirm);
  // 50 g times the factor 1000 gives the text 50000.00 with the two scripted decimals.
  Stable(50);
  EXPECT_EQ(manager->getCurrentScreenID(), CountingTest::kWorkPage);
  // The text in the preset tare's unit; the opener's snapshot holds it, uncommitted.
  EXPECT_EQ(Snapshot()->getPresetTareValue(), "50000.00");
  EXPECT_FALSE(Snapshot()->getPresetTareEmpty());
  // Still level 1: the capture writes into the opener's snapshot and neither adds nor removes a
  // level.
  EXPECT_EQ(Snapshots()->getCurrentSnapshotLevel(), 1);
}

TEST_F(Capture, TheTargetIsStoredInGramsWhateverTheMainUnit) {
  ASSERT_TRUE(OpenCapture(36, 1000.0));
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("Target weight in ") + Snapshot()->getMainUnitString());
  Load("12500");
  KeepPicture("page-36.png");
  Key(screen, K::QML_KeyEvent_E_Blue_Confirm);
  // The stable weight arrives in grams and is stored unconverted, so the target is 12.5 although
  // the page showed 12500. The preset tare differs: it is kept as text in its shown unit.
  Stable(12.5);
  EXPECT_EQ(manager->getCurrentScreenID(), CountingTest::kWorkPage);
  EXPECT_DOUBLE_EQ(Snapshot()->getTargetWeight(), 12.5);
  EXPECT_FALSE(Snapshot()->isTargetWeightEmpty());
}

TEST_F(Capture, PieceCountingsTargetIsInPiecesAndShowsTheInfoUnitLayout) {
  // The info unit is configured before the page opens, because the title layout checked below
  // depends on it.
  Configure({.infoUnit = true});
  ASSERT_TRUE(OpenCapture(421));
  EXPECT_EQ(calls.Starting("ChangeToTargetCaptureMode"), Strings{"ChangeToTargetCaptureMode 26 1"});
  EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_LeftRefAndInfoUnit_CannotClick);
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("Target weight in PCS"));
  EXPECT_EQ(work->workTitleCenterLeftCurrentState(), K::State_AN);
  EXPECT_EQ(work->workTitleCenterRightCurrentState(), K::State_AN);
  EXPECT_TRUE(work->ignoreApprovalText());
  Load("40");
  EXPECT_EQ(work->getCoachingText(), QStringLiteral("Place reference sample and accept weight"));
  KeepPicture("page-421-info-unit.png");
  Key(screen, K::QML_KeyEvent_E_Blue_Confirm);
  Stable(10.0);  // grams; the count comes from the last stable weight
  EXPECT_EQ(manager->getCurrentScreenID(), CountingTest::kWorkPage);
  // The 40 pieces of Load are stored, not the 10 g of Stable. The same field holds grams on page
  // 36 and pieces here, so a reader of the snapshot must know the application.
  EXPECT_DOUBLE_EQ(Snapshot()->getTargetWeight(), 40.0);
}

TEST_F(Capture, PieceCountingsPresetTareInTheInfoUnitStoresTheAbsoluteValue) {
  // Unlike the case for page 37, a weight below zero is accepted here; the sign is lost only when
  // the value is stored, so -3.50 becomes 3.50.
  ASSERT_TRUE(OpenCapture(422, 1.0, -50, 50));
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("Preset tare in ") + Snapshot()->getSecondaryUnitString());
  Load("-3.50");
  KeepPicture("page-422.png");
  Key(screen, K::QML_KeyEvent_E_Blue_Confirm);
  Stable(-3.5);
  EXPECT_EQ(manager->getCurrentScreenID(), CountingTest::kWorkPage);
  EXPECT_EQ(Snapshot()->getPresetTareValue(), "3.50");
}

// Opened without a settings snapshot the screen captures nothing, but still offers its
// Cancel, not the centre buttons of the screen before it.
TEST_F(Capture, WithoutASnapshotTheCancelIsOfferedAndLeadsBack) {
  for (const int page : {36, 37, 421, 422}) {
    SCOPED_TRACE(page);
    ASSERT_TRUE(Open());
    // A marker for the screen before: if the capture page did not set its own centre buttons,
    // "Adjust" would still stand where Cancel is expected.
    work->set_weighingActionButtonC1Text(QStringLiteral("Adjust"));
    // OpenCapture is not used here because it would create the snapshot whose absence is being
    // tested.
    Snapshots()->dropParameterSnapshotArray();
    Weigh(5, false, "0.00");
    manager->showScreen(page, true);
    GuiTest::Flush();
    DropPosted();
    screen = dynamic_cast<HMI::SCR_CaptureWorkPresenter_C*>(manager->getCurrentScreenPresenter());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(manager->getCurrentScreenID(), page);
    EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_1);
    EXPECT_EQ(work->weighingActionButtonC1Text(), QStringLiteral("Cancel"));
    EXPECT_EQ(work->weighingActionButtonC1KeyId(), K::QML_KeyEvent_E_Regular_Back);
    Key(screen, K::QML_KeyEvent_E_Regular_Back);
    EXPECT_NE(manager->getCurrentScreenID(), page);
  }
}

TEST_F(Capture, SettingsUnitTargetAndProfileKeysAndTheRecallDoNothingAndCancelWritesNothing) {
  for (const int page : {36, 37, 421, 422}) {
    SCOPED_TRACE(page);
    // Back closes the capture page at the end of each round, so every page starts from a newly
    // opened work screen.
    ASSERT_TRUE(Open());
    ASSERT_TRUE(OpenCapture(page));
    Load("50.00");
    // Cleared after the opening, so that the single ExitTargetCaptureMode expected below can only
    // come from leaving the page.
    calls.Clear();
    for (const auto key : {K::QML_KeyEvent_E_ContextualSetting, K::QML_KeyEvent_E_MainUnit_ShortCut,
                           K::QML_KeyEvent_E_SecondUnit_ShortCut, K::QML_KeyEvent_E_TargetTol_ShortCut,
                           K::QML_KeyEvent_E_ProfileSelection_ShortCut}) {
      Key(screen, key);
      EXPECT_EQ(manager->getCurrentScreenID(), page) << key;
    }
    Event(613);
    EXPECT_EQ(manager->getCurrentScreenID(), page) << "no recall view";
    Key(screen, K::QML_KeyEvent_E_Regular_Back);
    EXPECT_EQ(manager->getCurrentScreenID(), CountingTest::kWorkPage);
    EXPECT_EQ(calls.Starting("ExitTargetCaptureMode"), Strings{"ExitTargetCaptureMode"});
    // The snapshot outlives the cancelled page and must be unmodified, although a weight in range
    // was on display.
    EXPECT_FALSE(Snapshot()->isModified());
  }
}

}  // namespace
