// The work presenter base through the real screen manager and its QML root: a test
// presenter that keeps every default of the base stands on page 24, against the access
// doubles. The set-up order, the keys, the balance events, the operating modes and the
// date and time text.

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "WorkPresenterFixture.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "common/GUI_PageProvider.h"
#include "managers/GUI_GuiManager.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_PresetTarePresenters.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace {

using BalanceBusiness::SYS_CallRecorder;
using GuiTest::Snapshot;
using GuiTest::Strings;
using GuiTest::TestWorkPresenter;
using GuiTest::WorkPresenter;
using HMI::GUI_QMLDefinitions_C;
using HMI::GUI_ScreenManager_C;

// Clearing the recorder before Show() limits the log to what this one display causes. Comparing
// whole lists checks the order and also fails on a repeated hook or a further call whose text
// starts with "work ".
TEST_F(WorkPresenter, TheScreenManagerInitializesSetsUpAndSynchronizesInThatOrder) {
  calls.Clear();
  auto* presenter = Show();
  ASSERT_NE(presenter, nullptr);
  EXPECT_EQ(calls.Starting("work "), (Strings{"work initializeData", "work setupScreen", "work synchronizeStatus"}));
  EXPECT_EQ(work->workTitleLeftButtonIcon(), QStringLiteral("qrc:///icons/weighing_header"));
  // Basic weighing selects the applications tab.
  EXPECT_EQ(calls.Starting("SCR_ActivityAreaDataHandler_C::tabItemClicked"),
            Strings{"SCR_ActivityAreaDataHandler_C::tabItemClicked 21"});
}

// Shown before the first weight, the page is synchronised again on that weight, and
// only then: its title and keys are built although nothing else would rebuild them.
TEST_F(WorkPresenter, APageShownBeforeTheFirstWeightIsSynchronisedOnIt) {
  calls.Clear();
  auto* presenter = Show();
  ASSERT_NE(presenter, nullptr);
  ASSERT_EQ(calls.Starting("work synchronizeStatus"), Strings{"work synchronizeStatus"});
  // The record starts zeroed and is sealed once its last field is set, so a field changed later
  // needs a new seal, as the live weight tests do. A record that fails its checksum would count as
  // no weight available.
  BalanceBusiness::APP_WeighingInfo_ST record{};
  std::snprintf(record.mainValue, sizeof record.mainValue, "%s", "0.00");
  std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "g");
  record.mainDecimals = 2;
  record.displayFlag = 1;
  BalanceBusiness::APP_WeighingInfo_Seal(record);
  HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
  // This clear sits between storing the record and handling the event, so whatever the model
  // update itself recorded is not mistaken for the page's reaction. The event is handed over by a
  // direct call and carries only its type, which is why the model must hold the record first.
  calls.Clear();
  presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  EXPECT_EQ(calls.Starting("work synchronizeStatus"), Strings{"work synchronizeStatus"});
  calls.Clear();
  // The same event with the same record must leave the list empty, because the synchronisation is
  // tied to the first weight and not to the weight event as such.
  presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  EXPECT_TRUE(calls.Starting("work synchronizeStatus").empty()) << "synchronised once";
}

// Two log searches are needed. The first proves that key 6 reached handleKeyEvent at all, the
// second that it went no further. Without the first, a key that never arrived would pass as
// swallowed.
TEST_F(WorkPresenter, TheSelectionKeyIsSwallowed) {
  auto* presenter = Show();
  ASSERT_NE(presenter, nullptr);
  const std::string log =
      BusinessTest::Captured([&] { Key(presenter, GUI_QMLDefinitions_C::QML_KeyEvent_E_AppSelection); });
  EXPECT_NE(log.find("func: handleKeyEvent, key: 6"), std::string::npos) << log;
  EXPECT_EQ(log.find("pressed key is 6"), std::string::npos) << log;
  EXPECT_EQ(manager->getCurrentScreenID(), 24);
}

// The retry and the blocking flag must both be set to get the enforced call. With {1, 1} the key
// yields "EnforceExecuteApplication 41 2", while {1, 0}, {0, 1} and {0, 0} yield the plain
// "ExecuteProcessing 11".
TEST_F(WorkPresenter, TheQuickAdjustmentIsForcedWhenAFailedAdjustmentBlocks) {
  const struct {
    uint8_t needRetry, blocking;
    std::string call;
  } cases[] = {{1, 1, "EnforceExecuteApplication 41 2"},
               {1, 0, "ExecuteProcessing 11"},
               {0, 1, "ExecuteProcessing 11"},
               {0, 0, "ExecuteProcessing 11"}};
  auto* presenter = Show();
  ASSERT_NE(presenter, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call + " " + std::to_string(c.needRetry) + std::to_string(c.blocking));
    // The whole structure is reset before flags 1 and 5 are written, so that nothing from the
    // previous row can decide this one.
    doubles.balance.script.adjustmentRetry = {};
    doubles.balance.script.adjustmentRetry.flags[1] = c.needRetry;
    doubles.balance.script.adjustmentRetry.flags[5] = c.blocking;
    // The work flow flag is lowered by hand because the previous row left it raised. The check
    // after the key then proves that this key press raised it.
    work->setIsWorkflowStart(false);
    calls.Clear();
    Key(presenter, GUI_QMLDefinitions_C::QML_KeyEvent_E_QuickAdjustmentInternal);
    // Both prefixes go into one query, so a single entry also proves that the other way of
    // starting the adjustment was not taken in addition.
    EXPECT_EQ(calls.StartingWithAny({"EnforceExecuteApplication", "ExecuteProcessing"}), Strings{c.call});
    EXPECT_TRUE(work->getIsWorkflowStart());
  }
}

// Event 130 starts a capture and event 131 ends it. Between them the profile key just writes a log
// line and page 24 stays. After 131 the same key opens a page, and byte 141 of setting 61102
// decides which: 113 when it is 1, 66 when it is 0.
TEST_F(WorkPresenter, TheProfileKeyWaitsForTheCaptureAndOpensTheRecallViewWhereRecallIsOn) {
  auto* presenter = Show();
  ASSERT_NE(presenter, nullptr);
  presenter->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + 130);
  EXPECT_EQ(work->getCoachingText(), QStringLiteral("Capturing weight..."));
  const std::string log =
      BusinessTest::Captured([&] { Key(presenter, GUI_QMLDefinitions_C::QML_KeyEvent_E_ProfileSelection_ShortCut); });
  EXPECT_NE(log.find("m_captureStarted, function: handleKeyEvent"), std::string::npos) << log;
  EXPECT_EQ(manager->getCurrentScreenID(), 24);
  presenter->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + 131);
  EXPECT_EQ(work->getCoachingText(), QString());
  // Recall on in the basic weighing settings: the recall view, not kept.
  std::vector<uint8_t> settings(232, 0);
  settings[141] = 1;
  doubles.settings.items[61102] = settings;
  Key(presenter, GUI_QMLDefinitions_C::QML_KeyEvent_E_ProfileSelection_ShortCut);
  EXPECT_EQ(manager->getCurrentScreenID(), 113);
  EXPECT_EQ(manager->stackedPages(), std::vector<int>{});
  // Recall off: the profile selection, kept.
  presenter = Show();
  // The key before this left page 24, so the page is shown again and the pointer taken anew from
  // Show(). Keys sent through the earlier pointer would not be sure to reach the presenter now on
  // the screen.
  ASSERT_NE(presenter, nullptr);
  doubles.settings.items[61102] = std::vector<uint8_t>(232, 0);
  Key(presenter, GUI_QMLDefinitions_C::QML_KeyEvent_E_ProfileSelection_ShortCut);
  EXPECT_EQ(manager->getCurrentScreenID(), 66);
}

// Byte 0 of item 60123 decides whether leaving the level is reported to the notifications. Byte 1
// at 0 together with byte 0 at 1 adds the coaching text and the forced restriction. So {1, 1}
// reports without restricting, and {1, 0} does both.
TEST_F(WorkPresenter, LeavingTheLevelShowsTheBalanceNotLevelAndTellsTheNotificationsOnlyUnderTheRestriction) {
  const struct {
    std::vector<uint8_t> option;  // item 60123
    Strings notified;
    QString coaching;
    bool restricted;
  } cases[] = {
      {{0, 0}, {}, QString(), false},
      {{1, 1}, {"SCR_NotificationDataHandler_C::handleLevelingOutOfCircle"}, QString(), false},
      {{1, 0}, {"SCR_NotificationDataHandler_C::handleLevelingOutOfCircle"}, QStringLiteral("Level the balance"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.option[0]) + std::to_string(c.option[1]));
    doubles.settings.items[60123] = c.option;
    auto* presenter = Show();
    ASSERT_NE(presenter, nullptr);
    // The spy is created after Show(), so signals sent while the page is set up are not counted.
    // One emission is expected for event 31 in each of the three rows, including the two that end
    // up unrestricted.
    QSignalSpy restriction(work, &HMI::SCR_WorkScreenDataHandler_C::restrictedByOutLevelChanged);
    calls.Clear();
    presenter->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + 31);
    EXPECT_EQ(calls.Starting("SCR_NotificationDataHandler_C::"), c.notified);
    EXPECT_FALSE(work->getLevelingState());
    EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Leveling), c.coaching);
    EXPECT_EQ(work->isRestritiedForcedOutLevel(), c.restricted);
    ASSERT_EQ(restriction.count(), 1);
    calls.Clear();
    // Coming back to level is reported in all three rows, even for {0, 0}, where leaving it was
    // not. The levelling text is empty again afterwards, which matters for {1, 0}, the row that
    // had set one.
    presenter->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + 30);
    EXPECT_EQ(calls.Starting("SCR_NotificationDataHandler_C::"),
              Strings{"SCR_NotificationDataHandler_C::handleLevelingInCircle"});
    EXPECT_TRUE(work->getLevelingState());
    EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Leveling), QString());
  }
}

TEST_F(WorkPresenter, TheRecallEventOpensTheRecallViewAndNothingElse) {
  auto* presenter = Show();
  ASSERT_NE(presenter, nullptr);
  // The value 2 serves as a marker. If the recall event also worked out the status bar anew, the
  // marker could be overwritten, and the last check would show it.
  work->set_statusInfoBarType(2);
  presenter->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + 613);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 113);
  EXPECT_EQ(manager->stackedPages(), std::vector<int>{});
  EXPECT_EQ(work->statusInfoBarType(), 2);
}

TEST_F(WorkPresenter, TheBalanceEventsOfTheWorkScreens) {
  auto* presenter = Show();
  ASSERT_NE(presenter, nullptr);
  // Approval has to be on for event 124 to give its message. The end of the test takes it away and
  // sends 124 again, which must then open nothing.
  doubles.balance.script.approved = true;
  const struct {
    int event;
    Strings calls;
  } cases[] = {
      {1, {"SCR_MessagePresenter_C::showWeightOutOfInitZeroMessageScreen 1"}},
      {2, {"SCR_MessagePresenter_C::showWeightOutOfInitZeroMessageScreen 0"}},
      {3, {"SCR_MessagePresenter_C::setStabilityTimeoutNotificationMessageScreen 3 55 0"}},
      {25, {"SCR_MessagePresenter_C::setStabilityTimeoutNotificationMessageScreen 25 55 0"}},
      {6, {"SCR_MessagePresenter_C::showWeightOutOfZeroTareMessageScreen 0 1"}},
      {7, {"SCR_MessagePresenter_C::showWeightOutOfZeroTareMessageScreen 0 0"}},
      {12, {"SCR_MessagePresenter_C::showWeightOutOfZeroTareMessageScreen 1 1"}},
      {13, {"SCR_MessagePresenter_C::showWeightOutOfZeroTareMessageScreen 1 0"}},
      {123, {"SCR_MessagePresenter_C::showWeighingStoragelimitreachedWarning 1"}},
      {124, {"SCR_MessagePresenter_C::showApprovedBalanceWeighUnderZeroScreen"}},
      {610, {"SCR_MessagePresenter_C::showNoSuitableTestWeightMessageScreen 0"}},
      {640, {"SCR_NotificationDataHandler_C::handleGeneralError 0"}},
      {641, {"SCR_NotificationDataHandler_C::handleGeneralError 1"}},
      {644, {"SCR_NotificationDataHandler_C::handleLevelingHardwareOK 1"}},
      {645, {"SCR_NotificationDataHandler_C::handleLevelingHardwareStatusInfo"}},
      // On the work page the notification list shows the hardware's warning and error at once.
      {646,
       {"SCR_NotificationDataHandler_C::handleLevelingHardwareWarning",
        "SCR_MessagePresenter_C::showLevelNotificationWarningMessageScreen 4"}},
      {647,
       {"SCR_NotificationDataHandler_C::handleLevelingHardwareError",
        "SCR_MessagePresenter_C::showLevelNotificationErrorMessageScreen 4"}},
  };
  // Each row compares the complete list of message and notification calls in the order they were
  // made. For 646 and 647 this means the notification is stored first and its message opened
  // second, while the other rows allow exactly one call.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    calls.Clear();
    presenter->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + c.event);
    EXPECT_EQ(calls.StartingWithAny({"SCR_MessagePresenter_C::", "SCR_NotificationDataHandler_C::"}), c.calls);
  }
  // Events 611 and 612 are checked through the signal because they lead to no message. In
  // keys.at(i).at(0) the first index is the emission and the second its argument, so 611 must send
  // true and 612 must send false.
  QSignalSpy keys(work, &HMI::SCR_WorkScreenDataHandler_C::keyControlChanged);
  presenter->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + 611);
  presenter->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + 612);
  ASSERT_EQ(keys.count(), 2);
  EXPECT_TRUE(keys.at(0).at(0).toBool());
  EXPECT_FALSE(keys.at(1).at(0).toBool());
  doubles.balance.script.approved = false;
  calls.Clear();
  presenter->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + 124);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::"), Strings{});
}

TEST_F(WorkPresenter, InServiceAndProductionModeNoBalanceEventChangesTheScreen) {
  for (const uint32_t mode : {1u, 2u}) {
    SCOPED_TRACE(mode);
    // The page is shown in mode 0 and the mode is changed afterwards. It therefore stands complete
    // before the events arrive, and the snapshot is taken after the change, so that any difference
    // comes from an event.
    doubles.settings.operatingMode = 0;
    auto* presenter = Show();
    ASSERT_NE(presenter, nullptr);
    doubles.settings.operatingMode = mode;
    const auto before = Snapshot(work);
    calls.Clear();
    for (const int event : {1, 3, 30, 31, 69, 123, 124, 128, 129, 130, 131, 610, 611, 613, 640, 644, 647, 609}) {
      presenter->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + event);
    }
    GuiTest::Flush();
    EXPECT_EQ(Snapshot(work), before);
    EXPECT_EQ(calls.StartingWithAny({"SCR_MessagePresenter_C::", "SCR_NotificationDataHandler_C::", "initializeData"}),
              Strings{});
    // The list of events holds 613, which opens page 113 in mode 0. Still being on page 24 shows
    // that the mode holds this event back too.
    EXPECT_EQ(manager->getCurrentScreenID(), 24);
  }
  doubles.settings.operatingMode = 0;
}

// The clock the texts show, set by the test.
Utilities::SYS_Clock_ST Clock(int minute) {
  Utilities::SYS_Clock_ST clock{};
  // The fields run day, month, year, while the expected text has the year first: {19, 12, 2026}
  // becomes "2026-12-19" under date format 4. The day lies above 12, so swapping day and month
  // could not go unnoticed.
  clock.date = {19, 12, 2026};
  // The seconds stay at 30 because the text does not show them. Just a new minute changes the text
  // and so makes the change signal worth waiting for.
  clock.time = {14, static_cast<uint8_t>(minute), 30, 0};
  return clock;
}

// The text follows the clock when the flag at byte 8 is set or when the mode is 1 or 2. In mode 0
// with the flag off it stays empty. The widget switch follows the flag alone, so in modes 1 and 2
// the text runs while the widget is off.
TEST_F(WorkPresenter, TheDateAndTimeFollowTheClockEachSecondWhereTheyAreShown) {
  // Date format 4 (year first), time format 0 (24 hours), and the shown flag at byte 8.
  std::vector<uint8_t> dateTime(16, 0);
  dateTime[0] = 4;
  const struct {
    uint32_t mode;
    bool shown;
    bool follows;
  } cases[] = {{0, true, true}, {0, false, false}, {1, false, true}, {2, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + (c.shown ? " shown" : " hidden"));
    dateTime[8] = c.shown ? 1 : 0;
    doubles.settings.items[60023] = dateTime;
    doubles.settings.operatingMode = c.mode;
    doubles.settings.clock = Clock(5);
    // The data object is shared by the rows, so the text is emptied first. Otherwise the text of
    // the row before could satisfy the check made right after Show().
    work->setSystemDateTimeText(QString());
    auto* presenter = Show();
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(work->isDateTimeWidgetOnOff(), c.shown);
    if (!c.follows) {
      // Waiting 1500 ms covers more than one tick of a clock that runs each second. The wait must
      // run out without a signal, which makes this the row that costs its full waiting time.
      QSignalSpy texts(work, &HMI::SCR_WorkScreenDataHandler_C::systemDateTimeTextChanged);
      EXPECT_FALSE(texts.wait(1500));
      EXPECT_EQ(work->getSystemDateTimeText(), QString());
      continue;
    }
    EXPECT_EQ(work->getSystemDateTimeText(), QStringLiteral("2026-12-19 - 14:05"));
    // Two minutes in a row show that the timer repeats and does not fire just once. The timer
    // needs the event loop, which wait() runs, so no change can slip by between setting the clock
    // and creating the spy. The expected text puts a 0 before the number and fits minutes below
    // 10.
    for (const int minute : {6, 7}) {
      doubles.settings.clock = Clock(minute);
      QSignalSpy texts(work, &HMI::SCR_WorkScreenDataHandler_C::systemDateTimeTextChanged);
      ASSERT_TRUE(texts.wait(5000));
      EXPECT_EQ(work->getSystemDateTimeText(), QStringLiteral("2026-12-19 - 14:0") + QString::number(minute));
    }
  }
  doubles.settings.operatingMode = 0;
}

// A work page kept under another page runs no repeating timer until it shows again.
TEST_F(WorkPresenter, AWorkPageHiddenUnderAnotherRunsNoRepeatingTimer) {
  std::vector<uint8_t> dateTime(16, 0);
  dateTime[8] = 1;  // shown
  doubles.settings.items[60023] = dateTime;
  doubles.settings.clock = Clock(5);
  // The page is shown with the keep flag and not through Show(), because it has to stay on the
  // stack while page 171 covers it.
  manager->showScreen(24, true);
  GuiTest::Flush();
  auto* presenter = dynamic_cast<HMI::SCR_WorkPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(presenter, nullptr);
  auto repeating = [presenter] {
    int count = 0;
    // findChildren() searches the whole tree below the presenter, so timers owned by nested
    // children count too. The list is fetched on each call, which lets timers created later be
    // seen.
    for (const QTimer* timer : presenter->findChildren<QTimer*>())
      if (timer->isActive() && !timer->isSingleShot()) ++count;
    return count;
  };
  // This count is the base of the test. If no timer ran now, the 0 expected once the page is
  // covered would prove nothing.
  ASSERT_EQ(repeating(), 1);  // the clock
  manager->showScreen(171, true);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 171);
  ASSERT_EQ(manager->stackedPages(), (std::vector<int>{171, 24}));
  EXPECT_EQ(repeating(), 0);
  manager->showScreen(24, true);
  GuiTest::Flush();
  // The same object must come back and not a new one. The count of 1 that follows then means that
  // the hiding was undone on the kept presenter.
  ASSERT_EQ(manager->getCurrentScreenPresenter(), presenter);
  EXPECT_EQ(repeating(), 1);
  doubles.settings.clock = Clock(8);
  QSignalSpy texts(work, &HMI::SCR_WorkScreenDataHandler_C::systemDateTimeTextChanged);
  EXPECT_TRUE(texts.wait(5000));
  // Just the last five characters are compared, because this test leaves the date format at 0 and
  // has no interest in how the date is written.
  EXPECT_EQ(work->getSystemDateTimeText().right(5), QStringLiteral("14:08"));
}

// Show() puts page 24 on the screen without keeping it, so a kept target stands alone on the
// stack, for example {72}, and a target that is not kept leaves the stack empty. Each row shows
// page 24 again because the key before it went elsewhere.
TEST_F(WorkPresenter, TheSettingAndIdentificationKeysOpenTheirPages) {
  BalanceBusiness::APP_AppIdentificationsData_ST ids{};
  std::strcpy(ids.entries[1].value, "Batch 7");
  std::strcpy(ids.entries[3].value, "S-001");
  doubles.balance.script.nextIds = ids;
  auto* context = HMI::SCR_ContextualSettingDataHandler_C::Instance();
  const struct {
    GUI_QMLDefinitions_C::QML_KeyEvent_E key;
    int page;
    bool kept;
  } cases[] = {
      {GUI_QMLDefinitions_C::QML_KeyEvent_E_MainUnit_ShortCut, 58, false},
      {GUI_QMLDefinitions_C::QML_KeyEvent_E_SecondUnit_ShortCut, 60, false},
      {GUI_QMLDefinitions_C::QML_KeyEvent_E_TargetTol_ShortCut, 62, true},
      {GUI_QMLDefinitions_C::QML_KeyEvent_E_PresetTare, 72, true},
      {GUI_QMLDefinitions_C::QML_KeyEvent_E_BalanceMenu, 171, true},
      {GUI_QMLDefinitions_C::QML_KeyEvent_E_ID2shortcut, 97, true},
      {GUI_QMLDefinitions_C::QML_KeyEvent_E_SampleIDShortcut, 95, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    auto* presenter = Show();
    ASSERT_NE(presenter, nullptr);
    Key(presenter, c.key);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
    EXPECT_EQ(manager->stackedPages(), c.kept ? std::vector<int>{c.page} : std::vector<int>{});
  }
  // The loop has checked the number 72, but a page number does not tell which presenter serves it.
  // The key is therefore pressed once more and the type looked at.
  Key(Show(), GUI_QMLDefinitions_C::QML_KeyEvent_E_PresetTare);
  EXPECT_NE(dynamic_cast<HMI::SCR_PresetTarePresenter_C*>(manager->getCurrentScreenPresenter()), nullptr)
      << "the preset tare key opened a stand-in";
  // Entry 1 of the identifications ends up as the second task ID and entry 3 as the sample ID.
  // Different texts in the two entries make a mix-up of the indexes visible.
  EXPECT_EQ(context->tempTaskID2Value(), QStringLiteral("Batch 7"));
  EXPECT_EQ(context->tempSampleIdValue(), QStringLiteral("S-001"));
  auto* presenter = Show();
  calls.Clear();
  Key(presenter, GUI_QMLDefinitions_C::QML_KeyEvent_E_CancelCapture);
  Key(presenter, GUI_QMLDefinitions_C::QML_KeyEvent_E_Cancel);
  Key(presenter, GUI_QMLDefinitions_C::QML_KeyEvent_E_QuickAdjustmentExternal);
  // The expected list keeps the order of the three keys. Cancel becomes processing 2, and the
  // external quick adjustment 12, where the internal one gives 11.
  EXPECT_EQ(calls.StartingWithAny({"CancelCapture", "ExecuteProcessing"}),
            (Strings{"CancelCapture", "ExecuteProcessing 2", "ExecuteProcessing 12"}));
  Key(presenter, GUI_QMLDefinitions_C::QML_KeyEvent_E_Leveling_ShortCut);
  EXPECT_TRUE(HMI::SCR_RegularScreenDataHandler_C::Instance()->isLevelAidScreenFromShortcut());
}

TEST_F(WorkPresenter, HomeDoesNothingOnTheWeighingPage) {
  auto* presenter = Show();
  ASSERT_NE(presenter, nullptr);
  calls.Clear();
  presenter->handleHomeKey();
  GuiTest::Flush();
  // Neither a change of application nor a new set-up may be recorded. The page number alone would
  // not reveal page 24 being opened a second time.
  EXPECT_EQ(calls.StartingWithAny({"ActiveApplication", "initializeData"}), Strings{});
  EXPECT_EQ(manager->getCurrentScreenID(), 24);
}

TEST_F(WorkPresenter, TheWeighAidAndTheProfileTagComeFromCopiesOfTheRunningApplication) {
  BalanceBusiness::APP_TargetTolerancesInfo_ST target{};
  target.on = true;
  std::strcpy(target.target, "100.000 g");
  // The lower limit gets a text and the upper one is left empty. That is why the low tolerance is
  // expected on and the upper one off.
  std::strcpy(target.lower, "99.000 g");
  doubles.balance.script.targetTolerances = target;
  BalanceBusiness::CFG_Tolerance_Profile_ST profile{};
  profile.bytes[1] = 1;                       // in use
  profile.bytes[286] = 1;                     // tag shown
  profile.bytes[268] = 3;                     // colour
  // The name takes bytes 272 to 285, and byte 286 is the shown flag with value 1, so no zero ends
  // the name. A read without the limit of 14 would run into the flag, which is why exactly 14
  // letters are expected.
  std::memset(profile.bytes + 272, 'T', 14);  // a full tag name
  doubles.balance.script.profile = profile;
  BalanceBusiness::SYS_LoadCellState_ST idle{};
  idle.procedureType = 1;
  auto* models = HMI::GUI_ModelManager_C::Instance();
  models->GetWeighingModle()->On_WeightUpdate(BalanceBusiness::APP_WeighingInfo_ST{});
  // The idle state, type 1, goes into both the operating state and the load cell state, so the
  // result does not depend on what the models held before this test.
  models->GetLoadCellStateModle()->On_BalanceOperatingStateChanged(idle);
  models->GetLoadCellStateModle()->On_LoadcellStateChanged(idle);
  DropPosted();
  ASSERT_NE(Show(), nullptr);
  EXPECT_TRUE(work->targetWeightOn());
  EXPECT_EQ(work->targetWeight(), QStringLiteral("100.000 g"));
  EXPECT_TRUE(work->toleranceLowOn());
  EXPECT_FALSE(work->toleranceUpperOn());
  EXPECT_TRUE(work->tagIconOn());
  EXPECT_EQ(work->tagIconColor(), 3);
  EXPECT_EQ(work->tagIconName(), QString(14, QLatin1Char('T')));
  // An imported colour beyond the palette reaches the data object as it is stored (the
  // page takes it modulo its palette); a name filling its field is read within it.
  for (const int32_t colour : {9, -7, INT32_MAX}) {
    std::memcpy(profile.bytes + 268, &colour, sizeof colour);
    std::memset(profile.bytes + 272, 'N', 14);
    profile.bytes[286] = 1;
    doubles.balance.script.profile = profile;
    ASSERT_NE(Show(), nullptr);
    EXPECT_TRUE(work->tagIconOn());
    EXPECT_EQ(work->tagIconColor(), colour);
    EXPECT_EQ(work->tagIconName(), QString(14, QLatin1Char('N')));
  }
  // A profile without its tag, or no application at all: no tag.
  profile.bytes[286] = 0;
  doubles.balance.script.profile = profile;
  ASSERT_NE(Show(), nullptr);
  EXPECT_FALSE(work->tagIconOn());
  // The two missing sources are treated differently. Without a profile the tag is switched off,
  // and without target data the update logs a line and leaves the target display alone. The tag is
  // set to true by hand first, so that the false is the presenter's doing.
  doubles.balance.script.profile.reset();
  doubles.balance.script.targetTolerances.reset();
  work->set_tagIconOn(true);
  const std::string log = BusinessTest::Captured([&] { ASSERT_NE(Show(), nullptr); });
  EXPECT_FALSE(work->tagIconOn());
  EXPECT_NE(log.find("tarTolData is null, function: updateWeigtAidConfigData"), std::string::npos) << log;
  EXPECT_TRUE(work->targetWeightOn());  // kept as it was
}

TEST_F(WorkPresenter, ADestroyedPresenterRefusesLateCalls) {
  auto* presenter = dynamic_cast<TestWorkPresenter*>(Show());
  ASSERT_NE(presenter, nullptr);
  presenter->markDestructed();
  const std::string log = BusinessTest::Captured([&] {
    presenter->setupScreen();
    // The qualified name bypasses virtual dispatch, so the base's own version runs whatever the
    // test class overrides. The guard under test sits in that version.
    presenter->SCR_WorkPresenter_C::synchronizeStatus();
  });
  for (const char* line : {"SCR_WorkPresenter_C::setupScreen, m_bHaveBeenDestructed is true.",
                           "SCR_WorkPresenter_C::synchronizeStatus, m_bHaveBeenDestructed is true."}) {
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  }
}

// The method is called without an object, so a plain TEST without the fixture is enough. The two
// known values cross over, 30 giving 2 and 31 giving 1, and the neighbour 29 as well as 0 give 0.
TEST(WorkPresenterTypes, TheLocalTestTypes) {
  EXPECT_EQ(HMI::SCR_WorkPresenter_C::toLocalTestType(30), 2);
  EXPECT_EQ(HMI::SCR_WorkPresenter_C::toLocalTestType(31), 1);
  EXPECT_EQ(HMI::SCR_WorkPresenter_C::toLocalTestType(29), 0);
  EXPECT_EQ(HMI::SCR_WorkPresenter_C::toLocalTestType(0), 0);
}

}  // namespace
