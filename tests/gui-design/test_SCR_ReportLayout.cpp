// The report layout pages over the real contextual snapshots on the sandbox's store,
// through the real screen manager, their lists as a recording container receives
// them: the header and footer page 77, the information blocks 80 to 83 with their
// steppers, the title and empty-line editors 78 and 79, the rights checked again on
// every edit.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QThread>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ContextualSnapshotFixture.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/reportconfiguration/SCR_ReportEditorPresenters.h"
#include "screens/settingscreens/contextualsettings/reportconfiguration/SCR_ReportLayoutPresenters.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"

namespace {

using namespace SnapshotTest;
using GuiTest::RecordingContainer;
using GuiTest::Rows;
using HMI::SCR_ContextualSettingSnapshot_C;
using K = HMI::GUI_QMLDefinitions_C;

constexpr int kNeutralPage = 255;  // a stand-in page to start from
// SetUp stores this number as the top-level screen ID in the contextual setting data handler.
// Confirm, Back and a discarded Cancel are therefore expected to land here.
constexpr int kTopLevel = 56;
// The numbers of the two rights the edits are checked against. They are handed to Restrict, which
// withholds one at a time: the applications right matters for weighing, the quality right for a
// routine test.
constexpr size_t kConfigureApplicationsRight = 93;
constexpr size_t kConfigureQualityRight = 94;

HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }

// Chooses the settings area whose snapshot Page opens: 29 to 31 inclusive are routine tests, 40
// and 41 adjustment tests, and any other number, 0 included, counts as an ordinary application. A
// wrong area would open the wrong kind of level and check the wrong right.
HMI::SettingsType_E AreaOf(uint32_t application) {
  if (application >= 29 && application <= 31) return HMI::SettingsType_E_RoutineTest;
  if (application == 40 || application == 41) return HMI::SettingsType_E_AdjustmentTest;
  return HMI::SettingsType_E_Application;
}

// The item numbers of the rows, in build order.
std::string Items(const Strings& rows) {
  std::string items;
  for (const auto& row : rows) {
    // A recorded row reads call|item|text|..., so the item number stands between the first two
    // bars: "createValueCheckboxIconItemNew|8|Brevolt state|true|" yields 8. In a row without any
    // bar, npos + 1 wraps to 0 and the whole row is taken, which shows up in the failed
    // comparison.
    const size_t from = row.find('|') + 1;
    if (!items.empty()) items += ',';
    items += row.substr(from, row.find('|', from) - from);
  }
  return items;
}

// Drives the layout pages over a stack of snapshot levels. Page opens level 1, the top level's
// own, and the page edits a level 2 above it. Confirm takes level 2 into level 1, while Back drops
// it. Tests therefore read Level(2) while a page is open and Level(1) after it has closed.
class ReportPages : public ContextualSnapshots {
 protected:
  void SetUp() override {
    ContextualSnapshots::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so the failure has to be
    // checked before anything here builds on it.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    HMI::GUI_UserManagement_C::Instance()->Init();
    // Every test begins from the same current page, whatever the shared screen manager showed
    // last.
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
    doubles.settings.communicationActive = true;
    doubles.settings.publishIconShown = true;
    // With triple printing on, page 83 lists its tare and gross row, item 0. The test of the
    // hidden flag switches it off before it opens the page.
    doubles.settings.triplePrinting = true;
    HMI::SCR_ContextualSettingDataHandler_C::Instance()->set_currentSettingTopLevelScreenId(kTopLevel);
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
  }
  void TearDown() override {
    // The message presenter and the screen manager are shared instances, so a message left open
    // would still be there for the next test.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // EXPECT rather than ASSERT: when the log-out fails, the clean-up below still has to run.
    if (loggedIn) EXPECT_TRUE(GuiTest::LogInTester(false, {}));
    Manager()->dropParameterSnapshotArray();
    GuiTest::Flush();
    ContextualSnapshots::TearDown();
  }

  // The top level's level opened for the running application, which prepare may
  // change, and the page made current over it as the screen manager shows it.
  template <typename Presenter>
  Presenter* Page(int page, uint32_t application,
                  const std::function<void(SCR_ContextualSettingSnapshot_C*)>& prepare = {}) {
    // The levels are opened before the presenter exists, and prepare changes level 1 at that
    // point. The page's own level then starts out with the prepared values, such as a user flag
    // set in level 1 and read back from level 2.
    auto* top = Open(AreaOf(application), application, 1);
    if (top != nullptr && prepare) prepare(top);
    // The presenter is handed to the screen manager and not deleted by the tests. Callers use the
    // returned pointer only while its page is open.
    auto* screen = new Presenter(page);
    manager->setCurrentScreen(page, screen);
    // Both steps are called directly and in this order, so the page is ready when Page returns.
    // Pages reached by a key press are set up by the screen manager instead, and tests wait for
    // those with Stepper.
    screen->initializeData();
    screen->setupScreen();
    // Some tests open several pages one after the other. Without the clearing, Rows would mix the
    // rows of the earlier pages with those built next.
    list.calls.clear();
    screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    return screen;
  }
  void Click(int item) {
    // Enters where a tap on a row arrives, by item number and not by the row's position in the
    // list. The flush lets queued work finish before the caller looks at the result.
    Data()->contentItemClicked(item);
    GuiTest::Flush();
  }
  // Sends the key through the screen manager, so it reaches whichever page is current rather than
  // a presenter the test holds.
  void Press(K::QML_KeyEvent_E key) {
    manager->onGlobalKeyPress(key);
    GuiTest::Flush();
  }
  // Until the condition holds or 20 s have passed; the page set-up runs on the screen
  // manager's thread.
  static bool Eventually(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tried before the clock is read, so one that already holds costs no waiting.
    // Each round also delivers this thread's queued events, without which a result posted from the
    // other thread might not arrive.
    while (!condition()) {
      if (timer.elapsed() > 20000) return false;
      GuiTest::Flush();
      QThread::yieldCurrentThread();
    }
    return true;
  }
  // Both numbers are read in the same try, so a new page number beside the old page's total does
  // not pass. Besides checking the stepper, it tells a test that the page reached by a key press
  // has been set up and can take clicks.
  bool Stepper(int number, int total) {
    return Eventually(
        [&] { return Data()->actionBarCenterTopNumber() == number && Data()->actionBarCenterTopTotalNum() == total; });
  }
  // Logs the tester in with the given right set to 0, which withholds it. An ASSERT here leaves
  // only this helper, and loggedIn becomes true after success alone, so TearDown logs out just
  // when there is a login to undo.
  void Restrict(size_t right) {
    ASSERT_TRUE(GuiTest::LogInTester(true, {{right, 0}}));
    loggedIn = true;
  }
  int Shown() const { return manager->getCurrentScreenID(); }
  // Typed access to one level of the snapshot stack. Level(1) is what the top level holds,
  // Level(2) what a layout page edits and Level(3) what an editor edits.
  SCR_ContextualSettingSnapshot_C* Level(unsigned char level) { return At<SCR_ContextualSettingSnapshot_C>(level); }

  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  RecordingContainer list;
  bool loggedIn{false};
};

// ---------------------------------------------------------------- the sequence

TEST_F(ReportPages, TheStepperTotalFollowsTheApplication) {
  // The total counts the pages an application can walk through. Weighing (0) has 77, 80, 81, 82
  // and 83, which makes 5; application 3 lacks 82 and has 4; a routine test (29) stops after 81
  // and has 3. Page 77 is the first in each sequence, hence number 1.
  const struct {
    uint32_t application;
    int total;
  } cases[] = {{0, 5}, {3, 4}, {19, 4}, {29, 3}, {40, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.application);
    Page<HMI::SCR_ReportHeaderFooterTopLevelPresenter_C>(77, c.application);
    EXPECT_EQ(Data()->actionBarCenterTopNumber(), 1);
    EXPECT_EQ(Data()->actionBarCenterTopTotalNum(), c.total);
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), K::QML_ActionBarCenter_E_ThreeIconCenter);
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenOk);
  }
}

// Each string lists the item numbers from Items in build order. Item 9, the tolerance state,
// appears for applications 0 and 1 only, and item 6 for none. A routine test or an adjustment
// keeps item 7 alone on page 81, without the heading row 0. Item 1 on page 83, the info weight, is
// missing for 3, 7, 9, 19, 26, 29 and 40.
TEST_F(ReportPages, EachBlockShowsTheSwitchesOfItsApplication) {
  const struct {
    uint32_t application;
    const char* quality;
    const char* task;
    const char* result;
  } cases[] = {
      {0, "0,1,2,3,4,5,7,8,9", "0", "0,1,2"},
      {1, "0,1,2,3,4,5,7,8,9", "0", "0,1,2"},
      {3, "0,1,2,3,4,5,7,8", "0", "0,2"},
      {7, "0,1,2,3,4,5,7,8", "0,1", "0,2"},
      {9, "0,1,2,3,4,5,7,8", "0,1", "0,2"},
      {19, "0,1,2,3,4,5,7,8", "0,1", "0,2"},
      {26, "0,1,2,3,4,5,7,8", "0,1", "0,2"},
      {29, "7", "0", "0,2"},
      {40, "7", "0", "0,2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.application);
    // Page 80 has the same four rows in every case, so it needs no column in the table.
    Page<HMI::SCR_ReportBalanceInformationPresenter_C>(80, c.application);
    EXPECT_EQ(Items(Rows(list)), "0,1,2,3");
    Page<HMI::SCR_ReportQualityInformationPresenter_C>(81, c.application);
    EXPECT_EQ(Items(Rows(list)), c.quality);
    Page<HMI::SCR_ReportTaskInformationPresenter_C>(82, c.application);
    EXPECT_EQ(Items(Rows(list)), c.task);
    Page<HMI::SCR_ReportResultInformationPresenter_C>(83, c.application);
    EXPECT_EQ(Items(Rows(list)), c.result);
  }
  // The info weight of page 83 follows the running application, 4 among them.
  Page<HMI::SCR_ReportResultInformationPresenter_C>(83, 4);
  EXPECT_EQ(Items(Rows(list)), "0,1,2");
  Page<HMI::SCR_ReportResultInformationPresenter_C>(83, 11);
  EXPECT_EQ(Items(Rows(list)), "0,1,2");
}

// The Brevolt state is switched on in level 1 before the page opens, so its row must read true
// while the untouched tolerance state reads false.
TEST_F(ReportPages, TheQualityRowsOfPieceCounting) {
  Page<HMI::SCR_ReportQualityInformationPresenter_C>(81, 1, [](auto* top) { top->setReportBrevoltStateOn(true); });
  const Strings rows = Rows(list);
  // ASSERT, since the lines below index the rows up to 8.
  ASSERT_EQ(rows.size(), 9u);
  // rfind with position 0 can match at the very start only, which makes it a starts-with test. The
  // fields after the prefix are left open, and the row itself is printed on failure.
  EXPECT_EQ(rows[0].rfind("createTitleWithBottomLine|0|Balance quality states|", 0), 0u) << rows[0];
  // Position and item number part here: item 6 does not exist, so position 7 holds item 8 and
  // position 8 holds item 9.
  EXPECT_EQ(rows[7].rfind("createValueCheckboxIconItemNew|8|Brevolt state|true|", 0), 0u) << rows[7];
  EXPECT_EQ(rows[8].rfind("createValueCheckboxIconItemNew|9|Tolerance state|false|", 0), 0u) << rows[8];
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Quality information"));
  EXPECT_EQ(Data()->actionBarCenterTopNumber(), 3);
  EXPECT_EQ(Data()->actionBarCenterTopTotalNum(), 5);
}

TEST_F(ReportPages, TheSteppersSkipWhatTheApplicationLacks) {
  // Formulation: 81 leads to 83, which reads 4/4 and goes back to 81.
  Page<HMI::SCR_ReportQualityInformationPresenter_C>(81, 3);
  Press(K::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_EQ(Shown(), 83);
  // The page was opened by the key press and not by Page, so its stepper may be filled in a little
  // later. The check has to wait instead of reading at once.
  EXPECT_TRUE(Stepper(4, 4));
  Press(K::QML_KeyEvent_E_Regular_PageBackward);
  EXPECT_EQ(Shown(), 81);
  EXPECT_TRUE(Stepper(3, 4));

  // Totaling has no task information either: 82 is skipped.
  Page<HMI::SCR_ReportQualityInformationPresenter_C>(81, 19);
  Press(K::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_EQ(Shown(), 83);

  // Weighing walks every page, 83 back to 82.
  Page<HMI::SCR_ReportResultInformationPresenter_C>(83, 0);
  EXPECT_EQ(Data()->actionBarCenterTopNumber(), 5);
  Press(K::QML_KeyEvent_E_Regular_PageBackward);
  EXPECT_EQ(Shown(), 82);
  EXPECT_TRUE(Stepper(4, 5));

  // A routine test ends on 81 at 3/3: forward goes nowhere.
  Page<HMI::SCR_ReportQualityInformationPresenter_C>(81, 29);
  EXPECT_EQ(Data()->actionBarCenterTopNumber(), 3);
  EXPECT_EQ(Data()->actionBarCenterTopTotalNum(), 3);
  // Page 81 is the last of three for a routine test, so the key must leave the page where it is
  // and not fall through to 82 or 83.
  Press(K::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_EQ(Shown(), 81);
}

// ---------------------------------------------------------------- page 77

TEST_F(ReportPages, TheHeaderAndFooterOfARealApplication) {
  // Sets the values the nested rows must repeat: the title text with its switch on, and 3 as the
  // number of empty lines.
  Page<HMI::SCR_ReportHeaderFooterTopLevelPresenter_C>(77, 0, [](auto* top) {
    top->setReportHeaderTitle("MY LAB");
    top->setReportHeaderTitleOn(true);
    top->setReportFooterEmptyLineNumber(3);
  });
  const Strings rows = Rows(list);
  // User management is off: no "User" row.
  EXPECT_EQ(Items(rows), "0,1,2,4,5,6,7");
  // Positions differ from item numbers after the missing item 3: the footer heading, item 4, is at
  // position 3 and the empty lines, item 7, at position 6.
  EXPECT_EQ(rows[1].rfind("createValueAndValueNestCheckboxItemNew|1|Title|MY LAB|true|", 0), 0u) << rows[1];
  EXPECT_EQ(rows[3].rfind("createTitleWithBottomLine|4|Footer|", 0), 0u) << rows[3];
  EXPECT_EQ(rows[6].rfind("createValueAndValueNestCheckboxItemNew|7|Empty lines|3|", 0), 0u) << rows[6];
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Header and Footer"));
  EXPECT_TRUE(Data()->titleBarTopIcon().endsWith(QStringLiteral("printer_header_dark")));

  // The body opens the editor; the nested check box switches the line.
  Click(1);
  EXPECT_EQ(Shown(), 78);
}

// For a routine test the title row is a plain check box without text, so a click toggles it and
// stays on 77, where the same click for weighing opens editor 78.
TEST_F(ReportPages, WithoutARealApplicationTheTitleIsASwitch) {
  Page<HMI::SCR_ReportHeaderFooterTopLevelPresenter_C>(77, 29,
                                                       [](auto* top) { top->setReportFooterEmptyLineNumber(0); });
  const Strings rows = Rows(list);
  EXPECT_EQ(rows[1].rfind("createValueCheckboxIconItemNew|1|Title|false|", 0), 0u) << rows[1];
  // No number for 0 empty lines.
  EXPECT_EQ(rows.back().rfind("createValueAndValueNestCheckboxItemNew|7|Empty lines||", 0), 0u) << rows.back();
  // The text is read from level 1 before the click, to prove that toggling the switch leaves the
  // stored title alone.
  const std::string title = Level(1)->getReportHeaderTitle();
  Click(1);
  EXPECT_EQ(Shown(), 77);
  EXPECT_TRUE(Level(2)->getReportHeaderTitleOn());
  EXPECT_EQ(Level(2)->getReportHeaderTitle(), title);  // the emptied member is never written
  // Its nested check box is no switch here.
  Data()->contentNestCheckBoxClicked(1, false);
  GuiTest::Flush();
  EXPECT_TRUE(Level(2)->getReportHeaderTitleOn());
}

// A login without withheld rights is enough to bring in the "User" row. loggedIn is set by hand
// here because Restrict, which does it otherwise, is not used.
TEST_F(ReportPages, TheUserLineNeedsUserManagement) {
  ASSERT_TRUE(GuiTest::LogInTester(true, {}));
  loggedIn = true;
  auto* screen = Page<HMI::SCR_ReportHeaderFooterTopLevelPresenter_C>(77, 0);
  // The 4 appears twice: the user row and the footer heading share that item number. A click on 4
  // is taken by the user switch.
  EXPECT_EQ(Items(Rows(list)), "0,1,2,4,4,5,6,7");
  Click(4);
  EXPECT_TRUE(screen->flag(4));
  EXPECT_TRUE(Level(2)->getReportHeaderUserOn());

  // Off again, the stored flag is kept as it is whatever the page does.
  ASSERT_TRUE(GuiTest::LogInTester(false, {}));
  loggedIn = false;
  Page<HMI::SCR_ReportHeaderFooterTopLevelPresenter_C>(77, 0, [](auto* top) { top->setReportHeaderUserOn(true); });
  // With user management off the row is gone, so the click on 4 must change nothing. The click on
  // 2 is an ordinary edit that makes the page write its flags, and the hidden user flag has to
  // survive that.
  Click(4);
  Click(2);
  EXPECT_TRUE(Level(2)->getReportHeaderUserOn());
  EXPECT_TRUE(Level(2)->getReportHeaderDateTimeOn());
}

// Edits on different pages gather in the same level 2. The date flag is changed on 77 and the
// level state on 81, and one Confirm on 81 must bring both into level 1.
TEST_F(ReportPages, ConfirmTakesTheEditsOfSeveralPagesIntoTheTopLevel) {
  Page<HMI::SCR_ReportHeaderFooterTopLevelPresenter_C>(77, 0);
  const bool dateTime = Level(1)->getReportHeaderDateTimeOn();
  const bool level = Level(1)->getReportLevelStateOn();
  Click(2);
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BlueXButton);
  Press(K::QML_KeyEvent_E_Regular_PageForward);
  // ASSERT, because the following keys and clicks would otherwise act on a different page and give
  // misleading failures.
  ASSERT_EQ(Shown(), 80);
  Press(K::QML_KeyEvent_E_Regular_PageForward);
  ASSERT_EQ(Shown(), 81);
  // Wait until 81 is fully set up before clicking: a click that comes before the page has loaded
  // its flags could be lost.
  ASSERT_TRUE(Stepper(3, 5));
  Click(7);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), kTopLevel);
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 1);
  EXPECT_EQ(Level(1)->getReportHeaderDateTimeOn(), !dateTime);
  EXPECT_EQ(Level(1)->getReportLevelStateOn(), !level);
}

TEST_F(ReportPages, BackAndADiscardedCancelLeaveTheTopLevelAndTheManagerUnmodified) {
  // Two ways out with the same result: Back leaves at once, while Cancel first raises a question
  // and stays on 77 until it is answered.
  for (bool back : {true, false}) {
    SCOPED_TRACE(back);
    Page<HMI::SCR_ReportHeaderFooterTopLevelPresenter_C>(77, 0);
    const bool dateTime = Level(1)->getReportHeaderDateTimeOn();
    Click(2);
    Click(6);
    ASSERT_TRUE(Manager()->isSnapshotDataModified());
    if (back) {
      Press(K::QML_KeyEvent_E_Regular_Back);
    } else {
      Press(K::QML_KeyEvent_E_Regular_Cancel);
      // ASSERT, since the key press below is meant as the answer to this message and has no
      // meaning without it.
      ASSERT_TRUE(HMI::SCR_MessagePresenter_C::Instance()->isVisible());
      EXPECT_EQ(Shown(), 77);
      manager->onMessageScreenKeyPress(2);  // the discard answer
      GuiTest::Flush();
    }
    EXPECT_EQ(Shown(), kTopLevel);
    EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 1);
    EXPECT_EQ(Level(1)->getReportHeaderDateTimeOn(), dateTime);
    // Dropping level 2 has to clear the modified mark as well, or the top level would seem to have
    // unsaved edits.
    EXPECT_FALSE(Manager()->isSnapshotDataModified());
  }
}

// With 0 stored as the top-level number there is no page to return to, so Back must fall back on
// the screen manager's stack and still drop the edits. The page is opened with showScreen instead
// of Page, so that it goes through the manager's normal path.
TEST_F(ReportPages, AStaleTopLevelNumberLeadsBackToThePreviousScreen) {
  HMI::SCR_ContextualSettingDataHandler_C::Instance()->set_currentSettingTopLevelScreenId(0);
  Open(HMI::SettingsType_E_Application, 0, 1);
  manager->showScreen(80, true);
  GuiTest::Flush();
  ASSERT_EQ(Shown(), 80);
  ASSERT_TRUE(Stepper(2, 5));
  Click(1);
  ASSERT_TRUE(Manager()->isSnapshotDataModified());
  // The newest stacked page other than this one.
  const std::vector<int> stacked = manager->stackedPages();
  // The stack is read before Back is pressed, as leaving the page changes it. Entries for 80
  // itself are passed over, since returning to the page being left would lead nowhere.
  const auto previous = std::find_if(stacked.begin(), stacked.end(), [](int page) { return page != 80; });
  // Guards the dereference of the iterator further down.
  ASSERT_NE(previous, stacked.end());
  Press(K::QML_KeyEvent_E_Regular_Back);
  EXPECT_EQ(Shown(), *previous);
  EXPECT_FALSE(Manager()->isSnapshotDataModified());
}

// Both flags are set in level 1 but neither row is shown: item 0 needs triple printing, and item 1
// does not exist for application 3. Saving another edit must not reset what the user could not
// see.
TEST_F(ReportPages, AHiddenTareGrossFlagKeepsItsValueThroughASave) {
  // Has to come before Page, which builds the rows from this setting.
  doubles.settings.triplePrinting = false;
  auto* screen = Page<HMI::SCR_ReportResultInformationPresenter_C>(83, 3, [](auto* top) {
    top->setReportTareGrossWeightOn(true);
    top->setReportInfoWeightOn(true);
  });
  EXPECT_EQ(Items(Rows(list)), "2");
  Click(0);  // not shown: no switch
  // The presenter's own flag stays false although the snapshot holds true. This is why the page
  // must not write the flags of hidden rows back.
  EXPECT_FALSE(screen->flag(0));
  Click(2);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), kTopLevel);
  EXPECT_TRUE(Level(1)->getReportTareGrossWeightOn());
  EXPECT_TRUE(Level(1)->getReportInfoWeightOn());
  EXPECT_TRUE(Level(1)->getReportResultDateTimeOn());
}

// Each way of changing data is tried without the right: a switch, opening an editor, a nested
// check box, stepping to another page and Confirm. Which right counts follows from the area of the
// application.
TEST_F(ReportPages, EveryEditAsksTheRightOfItsArea) {
  // A routine test needs the quality-management right; the applications right is not it.
  Restrict(kConfigureQualityRight);
  auto* screen = Page<HMI::SCR_ReportQualityInformationPresenter_C>(81, 29);
  Click(7);
  EXPECT_FALSE(screen->flag(7));
  EXPECT_FALSE(Manager()->isSnapshotDataModified());
  Press(K::QML_KeyEvent_E_Regular_PageBackward);
  EXPECT_EQ(Shown(), 81);

  // Weighing needs the applications right: no editor, no toggle, no Confirm.
  Restrict(kConfigureApplicationsRight);
  Page<HMI::SCR_ReportHeaderFooterTopLevelPresenter_C>(77, 0);
  // Items 1 and 7 would open the title and empty-line editors, item 2 would toggle the date line.
  // After all three the page is still 77 with nothing modified.
  Click(1);
  Click(7);
  Click(2);
  EXPECT_EQ(Shown(), 77);
  EXPECT_FALSE(Manager()->isSnapshotDataModified());
  // The nested check box arrives by a different call than the row click, so it needs its own check
  // of the right.
  Data()->contentNestCheckBoxClicked(7, true);
  GuiTest::Flush();
  EXPECT_FALSE(Manager()->isSnapshotDataModified());
  // Level 2 is changed directly, past the page, so that Confirm has something to take over. That
  // the level stays at 2 proves the refusal came from the right and not from a lack of changes.
  Level(2)->setReportFooterSignatureOn(!Level(2)->getReportFooterSignatureOn());  // modified elsewhere
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 77);
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 2);
}

// ---------------------------------------------------------------- the editors

class ReportEditors : public ReportPages {
 protected:
  // An editor below page 77: level 2 prepared, the editor at level 3.
  template <typename Presenter>
  Presenter* Editor(int page, const std::function<void(SCR_ContextualSettingSnapshot_C*)>& prepare) {
    // Two levels are opened here, where Page opens one, because an editor lies above page 77. The
    // prepared value goes into level 2, the editor works on level 3, and Confirm must copy back
    // into level 2.
    Open(HMI::SettingsType_E_Application, 0, 2);
    if (prepare) prepare(Level(2));
    auto* screen = new Presenter(page);
    manager->setCurrentScreen(page, screen);
    screen->initializeData();
    screen->setupScreen();
    return screen;
  }
  static void Type(HMI::SCR_RegularBasePresenter_C* screen, const QString& text, bool number) {
    // The text goes in one UTF-16 unit at a time, as from a keyboard, so a surrogate pair arrives
    // as two calls.
    for (QChar key : text) {
      if (number) {
        screen->numberKeyHandle(key);
      } else {
        screen->alphaKeyHandle(key);
      }
    }
  }
};

// The limit counts characters, not units or bytes: 24 emoji are 48 units and 96 bytes, yet must be
// accepted just like 24 letters.
TEST_F(ReportEditors, TheTitleTakesTwentyFourCharacters) {
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // four bytes, one character
  const struct {
    const char* name;
    QString character;
  } cases[] = {{"ascii", QStringLiteral("A")}, {"surrogate pairs", emoji}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* screen =
        Editor<HMI::SCR_EditReportHeaderTitlePresenter_C>(78, [](auto* level) { level->setReportHeaderTitle("X"); });
    // Key 2 empties the field. If the prepared "X" stayed, the 24 typed characters would come to
    // 25 and the last would be refused.
    screen->inputBarKeyHandle(2);
    Type(screen, c.character.repeated(24), false);
    EXPECT_EQ(screen->titleText(), c.character.repeated(24));
    EXPECT_TRUE(Keys()->alphaKeyBoardInputValidationStatus());
    EXPECT_TRUE(Keys()->AlphaKeyboardSaveButtonActive());
    // The spy starts after the 24 accepted characters, so a blink it records belongs to the
    // refused 25th.
    QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::alphaInputBlinking);
    Type(screen, c.character, false);
    EXPECT_EQ(screen->titleText(), c.character.repeated(24));
    EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...24 characters"));
    EXPECT_FALSE(blink.isEmpty());
    // Level 3 already holds the text before Confirm, so typing writes straight into the editor's
    // level. Confirm then carries it to level 2.
    EXPECT_EQ(QString::fromStdString(Level(3)->getReportHeaderTitle()), c.character.repeated(24));
    Press(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_EQ(Shown(), 77);
    EXPECT_EQ(QString::fromStdString(Level(2)->getReportHeaderTitle()), c.character.repeated(24));
  }
}

// Key 1 deletes one character at a time: "AB" becomes "A", which is still valid, and then empty,
// which is not. An empty title must not reach level 2 by any route.
TEST_F(ReportEditors, AnEmptiedTitleIsNeverTakenOver) {
  auto* screen =
      Editor<HMI::SCR_EditReportHeaderTitlePresenter_C>(78, [](auto* level) { level->setReportHeaderTitle("AB"); });
  EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QStringLiteral("AB"));
  screen->inputBarKeyHandle(1);
  EXPECT_TRUE(Keys()->AlphaKeyboardSaveButtonActive());
  screen->inputBarKeyHandle(1);
  EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...24 characters"));
  EXPECT_FALSE(Keys()->AlphaKeyboardSaveButtonActive());
  // Confirm, from the key or from anywhere else, keeps the page and level 2.
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 78);
  EXPECT_EQ(Level(2)->getReportHeaderTitle(), "AB");
  // Here a non-zero result means that a value is invalid.
  EXPECT_NE(screen->checkAllValuesValid(), 0);
  // Cancel drops level 3 and returns.
  Press(K::QML_KeyEvent_E_Regular_Back);
  EXPECT_EQ(Shown(), 77);
  EXPECT_EQ(Level(2)->getReportHeaderTitle(), "AB");
}

// A stored 0 stands for no number: the field opens empty and invalid instead of showing 0.
TEST_F(ReportEditors, TheEmptyLinesTakeOneToNinetyNine) {
  auto* screen = Editor<HMI::SCR_EditReportEmptyLinesPresenter_C>(
      79, [](auto* level) { level->setReportFooterEmptyLineNumber(0); });
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QString());
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("1...99"));
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("Empty lines"));

  // 0 lies below the lower limit of 1. It can be typed, but it keeps the save button inactive.
  Type(screen, QStringLiteral("0"), true);
  EXPECT_FALSE(screen->checkCurrentValueValid());
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  screen->inputBarKeyHandle(2);
  Type(screen, QStringLiteral("12"), true);
  EXPECT_EQ(screen->text(), QStringLiteral("12"));
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
  // A third digit would make 123, above 99. It is refused with a blink, and the 12 stays in the
  // field and in level 3.
  Type(screen, QStringLiteral("3"), true);
  EXPECT_EQ(screen->text(), QStringLiteral("12"));
  EXPECT_FALSE(blink.isEmpty());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("1...99"));
  EXPECT_EQ(Level(3)->getReportFooterEmptyLineNumber(), 12);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 77);
  EXPECT_EQ(Level(2)->getReportFooterEmptyLineNumber(), 12);
}

}  // namespace
