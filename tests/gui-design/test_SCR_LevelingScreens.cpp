// The levelling aid overlay and the level-centre adjustment (pages 407 to 410) on the
// real screen manager and its QML root, against the access doubles: the tilt record,
// the variant and the board angle scripted, the levelling commands and the business
// calls recorded.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "WorkPresenterFixture.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/specialscreens/SCR_LevelingAdjustmentPresenter.h"
#include "screens/specialscreens/SCR_LevelingAdjustmentProlnfoPresenter.h"
#include "screens/workscreens/SCR_LevelingAidPresenter.h"

namespace GuiTest {
namespace {

using D = HMI::GUI_QMLDefinitions_C;
using HMI::SCR_LevelingAdjustmentPresenter_C;
using HMI::SCR_LevelingAidPresenter_C;

constexpr int kLeveled = D::QML_LevelingState_E_Leveled;
constexpr int kSufficient = D::QML_LevelingState_E_Sufficient_Leveled;
constexpr int kOut = D::QML_LevelingState_E_Out_Of_Level;

class Leveling : public WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    if (HasFatalFailure()) return;
    // Every page from the page table, with its real presenter.
    HMI::GUI_PageProvider_C::SetPresenterMakerForTest({});
    doubles.balance.script.recordLeveling = true;
    doubles.balance.script.positionAndFeet = 2;
    doubles.balance.script.boardAngle = 0;
    doubles.settings.recordLevelAdjust = true;
    doubles.settings.levelingHardware = 1;
    Tilt(0, 0, 20);
    SCR_LevelingAdjustmentPresenter_C::SetClockForTest([this] { return m_now; });
  }
  void TearDown() override {
    Aid()->hideScreen();
    Aid()->updateProcessingState(false);
    // Closes the aid's record of an earlier out-of-level phase.
    Tilt(0, 0, 20);
    Aid()->levelingAidKeyEvent(D::QML_LevelingAidKey_E_Back);
    SCR_LevelingAdjustmentPresenter_C::SetClockForTest({});
    // The work page empties the page stack, as in the program: an adjustment page left
    // there would be taken up again, already started, by the next case's adjustment.
    manager->showScreen(24, false);
    GuiTest::Flush();
    WorkPresenter::TearDown();
  }
  void Tilt(int x, int y, int limit) {
    doubles.settings.levelingData = std::array<uint8_t, 7>{0,
                                                           static_cast<uint8_t>(static_cast<int8_t>(x)),
                                                           static_cast<uint8_t>(static_cast<int8_t>(y)),
                                                           static_cast<uint8_t>(limit),
                                                           0,
                                                           0,
                                                           0};
  }
  static SCR_LevelingAidPresenter_C* Aid() { return SCR_LevelingAidPresenter_C::Instance(); }
  static HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
  // The aid opened as the screen manager opens it.
  void OpenAid() {
    manager->showLevelingAidScreen();
    GuiTest::Flush();
  }
  // The levelling commands and level-centre calls so far.
  Strings Commands() {
    return calls.StartingWithAny(
        {"ExecuteLevelAdjustCommand", "StartLevelCenterAdjustment", "EndLevelCenterAdjustment"});
  }
  // The adjustment page of the scripted variant, opened and started as page 407's Start
  // does.
  SCR_LevelingAdjustmentPresenter_C* StartAdjustment() {
    manager->showScreen(24, false);
    GuiTest::Flush();
    manager->showLevelingAdjustmentScreen();
    SCR_LevelingAdjustmentPresenter_C::startLevelingAdjustment();
    GuiTest::Flush();
    return dynamic_cast<SCR_LevelingAdjustmentPresenter_C*>(manager->getCurrentScreenPresenter());
  }
  // NextStep a second after the last one.
  void Next(SCR_LevelingAdjustmentPresenter_C* presenter, qint64 afterMs = 1000) {
    m_now = m_now.addMSecs(afterMs);
    presenter->handleQMLKeyPress(D::QML_KeyEvent_E_LevelAdjust_NextStep);
    GuiTest::Flush();
  }

  QDateTime m_now{QDateTime::fromMSecsSinceEpoch(1'800'000'000'000)};
};

// ---------------------------------------------------------------- the aid

TEST_F(Leveling, TheAidShowsTheBubbleAndTheVerdictOfTheTilt) {
  struct Row {
    const char* name;
    short angle;
    int x, y, limit;
    int state, position, bx, by;
  } rows[] = {
      // Far out: scaled onto the rim, and a diagonal bubble past it moves one unit in.
      {"far north-east", 0, 60, 60, 20, kOut, D::QML_ELeveling_Position_E_NE, 43, 43},
      // The same on the negative side stays inside after the truncation toward zero.
      {"far south-west", 0, -60, -60, 20, kOut, D::QML_ELeveling_Position_E_SW, -43, -43},
      // East is not corrected although the bubble lies past the rim.
      {"east outside the rim", 0, 62, 0, 20, kOut, D::QML_ELeveling_Position_E_E, 67, 0},
      {"north-west near", 0, -30, 30, 10, kOut, D::QML_ELeveling_Position_E_NW, -31, 32},
      // Truncated toward zero after adding 0.5.
      {"slightly west", 0, -3, 0, 20, kLeveled, D::QML_ELeveling_Position_E_Center, -2, 0},
      // Board at 270 degrees: (10, 0) turns to (0, -10).
      {"rotated board", 270, 10, 0, 20, kSufficient, D::QML_ELeveling_Position_E_S, 0, -10},
      // Exactly a fifth of the limit is not the centre for the aid.
      {"on the centre's edge", 0, 4, 0, 20, kSufficient, D::QML_ELeveling_Position_E_E, 4, 0},
      // The epsilon added to the limit is lost at this size: on the limit is out.
      {"on the limit", 0, 0, 20, 20, kOut, D::QML_ELeveling_Position_E_N, 0, 22},
      {"inside the limit", 0, 0, 19, 20, kSufficient, D::QML_ELeveling_Position_E_N, 0, 20},
      // A bubble in the very middle with no limit has no direction: the centre.
      {"middle without a limit", 0, 0, 0, 0, kSufficient, D::QML_ELeveling_Position_E_Center, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doubles.balance.script.boardAngle = row.angle;
    Tilt(row.x, row.y, row.limit);
    OpenAid();
    EXPECT_TRUE(Aid()->getLevelingScreenIsVisible());
    EXPECT_TRUE(Data()->isLevelSensorStateOK());
    EXPECT_EQ(Data()->levelingState(), row.state);
    EXPECT_EQ(Data()->bubblePosition(), row.position);
    EXPECT_EQ(Data()->bubblePositionX(), row.bx);
    EXPECT_EQ(Data()->bubblePositionY(), row.by);
    Aid()->levelingAidKeyEvent(D::QML_LevelingAidKey_E_Cancel);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  }
}

TEST_F(Leveling, TheAidOpensAsPopUpWithoutSecondDisplayDataAndPollsUntilClosed) {
  Tilt(60, 60, 20);
  OpenAid();
  EXPECT_EQ(calls.StartingWithAny({"ShowPopUpScreen", "SetSecondDisplayNoData"}),
            (Strings{"ShowPopUpScreen 2", "SetSecondDisplayNoData 1"}));
  EXPECT_EQ(Data()->getLevelingAdiQmlFile(), QStringLiteral("specialscreens/LevelingAidScreen.qml"));
  // The next reading follows the tilt.
  Tilt(0, 0, 20);
  QTRY_COMPARE_WITH_TIMEOUT(Data()->levelingState(), kLeveled, 5000);
  EXPECT_EQ(Data()->bubblePosition(), D::QML_ELeveling_Position_E_Center);
  calls.Clear();
  Aid()->levelingAidKeyEvent(D::QML_LevelingAidKey_E_Back);
  EXPECT_FALSE(Aid()->getLevelingScreenIsVisible());
  EXPECT_EQ(calls.StartingWithAny({"HidePopUpScreen", "SetSecondDisplayNoData"}),
            (Strings{"HidePopUpScreen 2", "SetSecondDisplayNoData 0"}));
  // Closed, it reads nothing more.
  Tilt(60, 60, 20);
  QTest::qWait(500);
  EXPECT_EQ(Data()->levelingState(), kLeveled);
  EXPECT_EQ(Data()->bubblePositionX(), 0);
}

TEST_F(Leveling, ASensorNotReadyChangesOnlyItsFlag) {
  Tilt(60, 60, 20);
  OpenAid();
  ASSERT_EQ(Data()->bubblePositionX(), 43);
  doubles.settings.levelingHardware = 0;
  Tilt(0, 0, 20);
  QTRY_VERIFY_WITH_TIMEOUT(!Data()->isLevelSensorStateOK(), 5000);
  EXPECT_EQ(Data()->levelingState(), kOut);
  EXPECT_EQ(Data()->bubblePosition(), D::QML_ELeveling_Position_E_NE);
  EXPECT_EQ(Data()->bubblePositionX(), 43);
  EXPECT_EQ(Data()->bubblePositionY(), 43);
}

TEST_F(Leveling, LevellingIsDoneOnceOnBackAfterAnOutOfLevelPhaseNeverOnCancel) {
  const auto done = [this] { return calls.Starting("SetLevelingIsDone").size(); };
  // Out of level, then level again, closed with Back: once.
  Tilt(60, 60, 20);
  OpenAid();
  Tilt(0, 0, 20);
  QTRY_COMPARE_WITH_TIMEOUT(Data()->levelingState(), kLeveled, 5000);
  Aid()->levelingAidKeyEvent(D::QML_LevelingAidKey_E_Back);
  EXPECT_EQ(done(), 1u);
  // Again without a new out-of-level phase: nothing.
  OpenAid();
  Aid()->levelingAidKeyEvent(D::QML_LevelingAidKey_E_Confirm);
  EXPECT_EQ(done(), 1u);
  // Closed while still out of level: nothing.
  Tilt(60, 60, 20);
  OpenAid();
  Aid()->levelingAidKeyEvent(D::QML_LevelingAidKey_E_Back);
  EXPECT_EQ(done(), 1u);
  // Out of level and back, then Cancel: nothing, and the out-of-level phase is kept
  // for the next closing.
  Tilt(60, 60, 20);
  OpenAid();
  Tilt(0, 0, 20);
  QTRY_COMPARE_WITH_TIMEOUT(Data()->levelingState(), kLeveled, 5000);
  Aid()->levelingAidKeyEvent(D::QML_LevelingAidKey_E_Cancel);
  EXPECT_EQ(done(), 1u);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showLevelingIncompleteMessageScreen").size(), 1u);
  OpenAid();
  Aid()->levelingAidKeyEvent(D::QML_LevelingAidKey_E_Back);
  EXPECT_EQ(done(), 2u);
}

TEST_F(Leveling, HomeInTheMiddleOfLevellingWarnsAndTellsNothing) {
  Tilt(60, 60, 20);
  OpenAid();
  Tilt(0, 0, 20);
  QTRY_COMPARE_WITH_TIMEOUT(Data()->levelingState(), kLeveled, 5000);
  Aid()->updateProcessingState(true);
  Aid()->handleHomeKey();
  EXPECT_FALSE(Aid()->getLevelingScreenIsVisible());
  EXPECT_TRUE(HMI::SCR_MessagePresenter_C::Instance()->isVisible());
  EXPECT_TRUE(calls.Starting("SetLevelingIsDone").empty());
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  // Not levelling any more: Home closes as Back does.
  OpenAid();
  Aid()->updateProcessingState(false);
  QSignalSpy cleared(Data(), &HMI::SCR_RegularScreenDataHandler_C::clearLevelingAidScreen);
  Aid()->handleHomeKey();
  EXPECT_EQ(cleared.size(), 1);
  EXPECT_EQ(calls.Starting("SetLevelingIsDone").size(), 1u);
  EXPECT_FALSE(HMI::SCR_MessagePresenter_C::Instance()->isVisible());
}

// The variant chooses the aid's file and the adjustment's page alike.
TEST_F(Leveling, TheVariantChoosesTheScreens) {
  struct Row {
    short id;
    bool unreadable;
    const char* aid;
    int page;
  } rows[] = {
      {1, false, "specialscreens/LevelingAidClampScreen.qml", 409},
      {4, false, "specialscreens/LevelingAid4FeetScreen.qml", 410},
      {5, false, "specialscreens/LevelingAid4FeetScreen.qml", 410},
      {2, false, "specialscreens/LevelingAidScreen.qml", 408},
      {0, true, "specialscreens/LevelingAidScreen.qml", 408},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    doubles.balance.script.positionAndFeet = row.id;
    doubles.balance.script.variantUnreadable = row.unreadable;
    EXPECT_EQ(Aid()->getSpecificLevelingAidScreen(), QString::fromLatin1(row.aid));
    EXPECT_EQ(SCR_LevelingAdjustmentPresenter_C::getLevelingAdjustmentScreenId(), row.page);
  }
}

// ---------------------------------------------------------------- the adjustment

TEST_F(Leveling, EachVariantSendsItsCommandsStepByStepAndEndsOnTheResult) {
  struct Row {
    const char* name;
    short id;
    short angle;
    int page;
    // The step and the commands after the start and after each Next.
    std::vector<int> steps;
    std::vector<Strings> commands;
  } rows[] = {
      {"standard",
       2,
       0,
       408,
       {2, 3, 4},
       {{"StartLevelCenterAdjustment", "ExecuteLevelAdjustCommand 71"},
        {"ExecuteLevelAdjustCommand 77"},
        {"ExecuteLevelAdjustCommand 78"},
        {"EndLevelCenterAdjustment", "ExecuteLevelAdjustCommand 79"}}},
      {"standard on a turned board",
       2,
       270,
       408,
       {2, 3, 4},
       {{"StartLevelCenterAdjustment", "ExecuteLevelAdjustCommand 72"},
        {"ExecuteLevelAdjustCommand 77"},
        {"ExecuteLevelAdjustCommand 78"},
        {"EndLevelCenterAdjustment", "ExecuteLevelAdjustCommand 79"}}},
      {"clamp",
       1,
       0,
       409,
       {1, 2, 3, 4, 5},
       {{},
        {"StartLevelCenterAdjustment", "ExecuteLevelAdjustCommand 71"},
        {"ExecuteLevelAdjustCommand 77"},
        {"ExecuteLevelAdjustCommand 78"},
        {"EndLevelCenterAdjustment", "ExecuteLevelAdjustCommand 79"},
        {}}},
      {"four feet",
       4,
       0,
       410,
       {1, 2, 3, 4, 5},
       {{},
        {"StartLevelCenterAdjustment", "ExecuteLevelAdjustCommand 71"},
        {"ExecuteLevelAdjustCommand 77"},
        {"ExecuteLevelAdjustCommand 78"},
        {"EndLevelCenterAdjustment", "ExecuteLevelAdjustCommand 79"},
        {}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doubles.balance.script.positionAndFeet = row.id;
    doubles.balance.script.boardAngle = row.angle;
    calls.Clear();
    auto* presenter = StartAdjustment();
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    EXPECT_TRUE(SCR_LevelingAdjustmentPresenter_C::isOngoing());
    for (size_t i = 0; i < row.commands.size(); ++i) {
      SCOPED_TRACE(i);
      if (i > 0) {
        calls.Clear();
        Next(presenter);
      }
      EXPECT_EQ(Commands(), row.commands[i]);
      if (i < row.steps.size()) {
        EXPECT_EQ(manager->getCurrentScreenID(), row.page);
        EXPECT_EQ(Data()->levelingAdjustmentStep(), row.steps[i]);
      }
    }
    EXPECT_EQ(manager->getCurrentScreenID(), 411);
    // Ended, its page leaving the stack later gives nothing up.
    calls.Clear();
    manager->showScreen(24, false);
    GuiTest::Flush();
    EXPECT_FALSE(SCR_LevelingAdjustmentPresenter_C::isOngoing());
    EXPECT_EQ(Commands(), Strings{});
  }
}

TEST_F(Leveling, NextStepsWithinThreeHundredMillisecondsCountOnce) {
  auto* presenter = StartAdjustment();
  ASSERT_NE(presenter, nullptr);
  ASSERT_EQ(Data()->levelingAdjustmentStep(), D::QML_LevelingAdjustmentStep_E_Step1_MoveToLeft);
  // Right after the start.
  Next(presenter, 100);
  EXPECT_EQ(Data()->levelingAdjustmentStep(), D::QML_LevelingAdjustmentStep_E_Step1_MoveToLeft);
  Next(presenter, 300);
  EXPECT_EQ(Data()->levelingAdjustmentStep(), D::QML_LevelingAdjustmentStep_E_Step2_MoveToRight);
  calls.Clear();
  Next(presenter, 100);
  Next(presenter, 199);
  EXPECT_EQ(Data()->levelingAdjustmentStep(), D::QML_LevelingAdjustmentStep_E_Step2_MoveToRight);
  // A clock set back does not count as time passed.
  Next(presenter, -5000);
  EXPECT_EQ(Data()->levelingAdjustmentStep(), D::QML_LevelingAdjustmentStep_E_Step2_MoveToRight);
  EXPECT_EQ(Commands(), Strings{});
}

TEST_F(Leveling, TheAdjustmentJudgesTheBubbleAgainstTheStepsTarget) {
  struct Row {
    const char* name;
    int nexts;  // 0 MoveToLeft, 2 MoveToCenter
    int x, y, limit;
    int state, position, coordinateX, coordinateY;
  } rows[] = {
      {"on the left target", 0, -50, 0, 10, kLeveled, D::QML_ELeveling_Position_E_Center, -50, 0},
      // Far out the tilt is scaled to 64 units first; past the target counts 85 %:
      // -14 becomes -11.9, beyond 0.6 of the limit.
      {"past the left target", 0, -70, 0, 10, kOut, D::QML_ELeveling_Position_E_W, -64, 0},
      {"short of the left target", 0, -45, 0, 10, kSufficient, D::QML_ELeveling_Position_E_E, -45, 0},
      // Exactly a fifth of the limit is the centre for the adjustment.
      {"centre's edge", 2, 4, 0, 20, kLeveled, D::QML_ELeveling_Position_E_Center, 4, 0},
      // Far out: the bubble scaled to 64 units.
      {"far east", 2, 100, 0, 20, kOut, D::QML_ELeveling_Position_E_E, 64, 0},
      {"far south", 2, 0, -100, 20, kOut, D::QML_ELeveling_Position_E_S, 0, -64},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Tilt(row.x, row.y, row.limit);
    auto* presenter = StartAdjustment();
    ASSERT_NE(presenter, nullptr);
    for (int i = 0; i < row.nexts; ++i) Next(presenter);
    EXPECT_TRUE(Data()->isLevelSensorStateOK());
    EXPECT_EQ(Data()->adjustmentBubbleState(), row.state);
    EXPECT_EQ(Data()->adjustmentBubblePosition(), row.position);
    EXPECT_EQ(Data()->adjustmentBubbleCoordinateX(), row.coordinateX);
    EXPECT_EQ(Data()->adjustmentBubbleCoordinateY(), row.coordinateY);
  }
}

TEST_F(Leveling, TheAdjustmentWithASensorNotReadyChangesOnlyItsFlag) {
  Tilt(-70, 0, 10);
  auto* presenter = StartAdjustment();
  ASSERT_NE(presenter, nullptr);
  ASSERT_EQ(Data()->adjustmentBubbleCoordinateX(), -64);
  doubles.settings.levelingHardware = 0;
  Tilt(0, 0, 10);
  QTRY_VERIFY_WITH_TIMEOUT(!Data()->isLevelSensorStateOK(), 5000);
  EXPECT_EQ(Data()->adjustmentBubbleCoordinateX(), -64);
  EXPECT_EQ(Data()->adjustmentBubbleState(), kOut);
  EXPECT_EQ(Data()->adjustmentBubblePosition(), D::QML_ELeveling_Position_E_W);
}

TEST_F(Leveling, TheLogoutGivesTheRunningAdjustmentUpOnce) {
  auto* presenter = StartAdjustment();
  ASSERT_NE(presenter, nullptr);
  calls.Clear();
  presenter->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + 639);
  GuiTest::Flush();
  EXPECT_EQ(Commands(), (Strings{"EndLevelCenterAdjustment", "ExecuteLevelAdjustCommand 76"}));
  // A second give-up, and the page leaving afterwards, send nothing.
  presenter->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + 639);
  SCR_LevelingAdjustmentPresenter_C::giveupLevelingAdjustmentStep();
  manager->showScreen(24, false);
  GuiTest::Flush();
  EXPECT_EQ(Commands(), (Strings{"EndLevelCenterAdjustment", "ExecuteLevelAdjustCommand 76"}));
  EXPECT_FALSE(SCR_LevelingAdjustmentPresenter_C::isOngoing());
}

TEST_F(Leveling, APageLeavingWhileACommandRunsGivesTheAdjustmentUp) {
  auto* presenter = StartAdjustment();
  ASSERT_NE(presenter, nullptr);
  Next(presenter);
  calls.Clear();
  // A work page empties the stack, as an application switch does.
  manager->showScreen(24, false);
  GuiTest::Flush();
  EXPECT_FALSE(SCR_LevelingAdjustmentPresenter_C::isOngoing());
  EXPECT_EQ(Commands(), (Strings{"EndLevelCenterAdjustment", "ExecuteLevelAdjustCommand 76"}));
  // Before its start command nothing runs, so nothing is given up.
  doubles.balance.script.positionAndFeet = 1;
  ASSERT_NE(StartAdjustment(), nullptr);
  calls.Clear();
  manager->showScreen(24, false);
  GuiTest::Flush();
  EXPECT_EQ(Commands(), Strings{});
}

// Back from a page shown over it, the adjustment goes on at its step: no second start,
// none at all once it has ended.
TEST_F(Leveling, TheAdjustmentShownAgainGoesOnWhereItWas) {
  doubles.balance.script.positionAndFeet = 1;  // the clamp: a finish step after the centre
  auto* presenter = StartAdjustment();
  ASSERT_NE(presenter, nullptr);
  for (int step : {D::QML_LevelingAdjustmentStep_E_Step1_MoveToLeft, D::QML_LevelingAdjustmentStep_E_Step4_Finish}) {
    SCOPED_TRACE(step);
    while (Data()->levelingAdjustmentStep() != step) Next(presenter);
    calls.Clear();
    manager->showScreen(407, true);
    GuiTest::Flush();
    manager->goToPreviousScreen();
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenPresenter(), presenter);
    EXPECT_EQ(Data()->levelingAdjustmentStep(), step);
    EXPECT_EQ(Commands(), Strings{});
  }
}

TEST_F(Leveling, HomeAndCancelOnTheAdjustmentAskAndLetItGoOn) {
  auto* presenter = StartAdjustment();
  ASSERT_NE(presenter, nullptr);
  calls.Clear();
  for (const auto key : {D::QML_KeyEvent_E_Home, D::QML_KeyEvent_E_Regular_Cancel}) {
    SCOPED_TRACE(key);
    presenter->handleQMLKeyPress(key);
    GuiTest::Flush();
    EXPECT_TRUE(HMI::SCR_MessagePresenter_C::Instance()->isVisible());
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    EXPECT_EQ(manager->getCurrentScreenID(), 408);
    EXPECT_TRUE(SCR_LevelingAdjustmentPresenter_C::isOngoing());
  }
  EXPECT_EQ(Commands(), Strings{});
}

// ---------------------------------------------------------------- page 407

TEST_F(Leveling, TheInformationPageExplainsAndStartsTheAdjustmentOnce) {
  auto* info = ShowKept<HMI::SCR_LevelingAdjustmentProlnfoPresenter_C>(407);
  ASSERT_NE(info, nullptr);
  auto* data = Data();
  EXPECT_TRUE(data->titleBarTopIcon().endsWith(QStringLiteral("leveling_adjustment_header_dark")))
      << data->titleBarTopIcon().toStdString();
  EXPECT_EQ(data->titleBarTopBottomIcon(), QString());
  EXPECT_EQ(data->contentTitleMainText(), QStringLiteral("Level center adjustment"));
  EXPECT_EQ(data->GetActionBarTopTypeChanged(), D::QML_ActionBarTop_E_BackButton);
  EXPECT_EQ(data->GetActionBarBottomTypeChanged(), D::QML_ActionBarBottom_E_GreenStart);
  EXPECT_EQ(data->GetActionBarBottomColorChanged(), D::QML_ActionBarBottomColor_E_GreenButton);
  EXPECT_TRUE(data->saveButtonActive());
  EXPECT_EQ(HMI::SCR_MaintenanceDataHandler::Instance()->levelCenterAdjustmentInfo(),
            QStringLiteral("The level indicator center adjustment sets the exact center position of the level bubble "
                           "and corrects any possible shifts.<br></br><br></br>Follow the instructions carefully."
                           "<br></br><br></br>Note: Run the adjustment only when the leveling aid does not function "
                           "correctly."));
  calls.Clear();
  info->handleQMLKeyPress(D::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 408);
  EXPECT_TRUE(manager->isCurrentStacked());
  // Shown and then started: one start command.
  EXPECT_EQ(Commands(), (Strings{"StartLevelCenterAdjustment", "ExecuteLevelAdjustCommand 71"}));
  EXPECT_EQ(Data()->levelingAdjustmentStep(), D::QML_LevelingAdjustmentStep_E_Step1_MoveToLeft);
}

TEST_F(Leveling, TheInformationPageGoesBackToTheMaintenanceScreen) {
  auto* info = ShowKept<HMI::SCR_LevelingAdjustmentProlnfoPresenter_C>(407);
  ASSERT_NE(info, nullptr);
  info->handleQMLKeyPress(D::QML_KeyEvent_E_Regular_Back);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
  EXPECT_EQ(Commands(), Strings{});
}

}  // namespace
}  // namespace GuiTest
