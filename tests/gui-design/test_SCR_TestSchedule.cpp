// The routine-test schedule: the Frequency tab 149 opened from the test's settings top
// level, its lists 150 to 152, the Time tab 153 and the Notification tab 154, through
// the screen manager and its QML root on the sandbox's records, their lists rebuilt into
// a recording container; the reminder table and limits as tables; and a weekly schedule
// committed through the pages as the business layer's reminder calendar reads it.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ContextualSnapshotFixture.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/tests/testschedule/SCR_TestScheduleSelectionPresenters.h"
#include "screens/settingscreens/contextualsettings/tests/testschedule/SCR_TestScheduleSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/tests/testschedule/SCR_TestScheduleTabPresenters.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/timer/SYS_TimerScheduler.h"

namespace {

using namespace SnapshotTest;
using GuiTest::RecordingContainer;
using HMI::SCR_TestScheduleReminderSettingPresenter_C;
using HMI::SCR_TestScheduleSettingPresenter_C;
using HMI::SCR_TestScheduleTimeSettingPresenter_C;
using HMI::SCR_TestSettingSnapshot_C;
using K = HMI::GUI_QMLDefinitions_C;
using Prepare = std::function<void(SCR_TestSettingSnapshot_C&)>;

// The three applications the schedule is opened for. TopOf() maps them to their settings top
// levels: 29 to page 115, 30 to 120 and 31 to 125.
constexpr uint32_t kSensitivity = 29;
constexpr uint32_t kRepeatability = 30;
constexpr uint32_t kEccentricity = 31;
constexpr int kNeutralPage = 84;
// The row on the Management tab of a test's top level that opens page 149. OpenSchedule() has to
// select that tab before it clicks this item.
constexpr int kPlanningItem = 13;
// The key code given to inputBarKeyHandle() to empty the reminder entry. One press turns a stored
// 6 into 0, and the tests type the new digit after it.
constexpr int kFastDel = 2;
constexpr int kDiscardMessage = 2;
// The index into the tester's right bytes that decides whether schedule edits are accepted. A
// login with this byte at 0 takes the right away.
constexpr size_t kQualityRight = 94;
const QString kWarning = QStringLiteral("qrc:///icons/warning_modifier_tab");

HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }

int TopOf(uint32_t application) {
  // Any application other than the two named here falls through to 115, so a fourth test would
  // need its own branch.
  return application == kRepeatability ? 120 : application == kEccentricity ? 125 : 115;
}

// A schedule as the cases store it.
Prepare Plan(uint32_t frequency, bool on, unsigned short reminder, unsigned char mask = 0, int day = 0) {
  // Captures by value, because the returned function runs in Store() after the arguments of Plan()
  // are gone.
  return [=](SCR_TestSettingSnapshot_C& s) {
    s.setTestScheduleFrequency(static_cast<BalanceBusiness::SchedulingFrequency>(frequency));
    s.setTestScheduleOnOff(on);
    s.setTestScheduleReminderTime(reminder);
    // Bit 0 of the mask is Monday and bit 6 is Sunday, so 0x05 means Monday and Wednesday. The
    // preferred day counts differently: 0 is no preference, 1 Monday and 2 Tuesday.
    s.setTestScheduleWeekdaySelectedList(mask);
    s.setTestSchedulePreferredDay(static_cast<BalanceBusiness::WeekDayType>(day));
    s.setTestScheduelWeekdayOccurrence(BalanceBusiness::WEEKDAY_OCCURRENCE_FIRST);
    // Stored as 0, a value the planning table does not contain, so an interval of 1, 8 or 24 found
    // later must have been written by the pages.
    s.setTestScheduleInterval(0);
    Utilities::SYS_Time_ST start{};
    start.hour = 8;
    start.minute = 30;
    s.setTestScheduleStartTime(start);
  };
}

// ---------------------------------------------------------------- the rules as tables

TEST(TestScheduleRules, ThePlanningTypeWritesTheTablesReminderAndInterval) {
  // One choice in the planning list: the row chosen, the frequency and reminder the record was
  // loaded with, and the result expected. The loaded reminder is mostly 50, which no table entry
  // uses, so a kept value can be told from a table value.
  struct Row {
    int chosen;
    uint32_t loaded;
    uint16_t loadedReminder;
    uint16_t reminder;
    bool interval;
    uint16_t hours;
  };
  const Row rows[] = {
      {0, 3, 50, 6, true, 1},
      {1, 3, 50, 6, true, 1},
      {2, 3, 50, 6, true, 1},
      {3, 0, 50, 72, true, 8},
      {4, 0, 50, 72, true, 8},
      {5, 0, 50, 168, true, 24},
      {6, 0, 50, 720, true, 24},
      {7, 0, 50, 720, true, 24},
      // The stored frequency chosen again keeps the stored reminder; the interval is the table's.
      {3, 3, 50, 50, true, 8},
      {7, 7, 0, 0, true, 24},
      // Nothing chosen: reminder 0, the interval as it was.
      {-1, 3, 50, 0, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "chosen " << row.chosen << " loaded " << row.loaded);
    const auto written = HMI::TestSchedule::ReminderAndIntervalFor(row.chosen, row.loaded, row.loadedReminder);
    EXPECT_EQ(written.reminder, row.reminder);
    EXPECT_EQ(written.writeInterval, row.interval);
    // When nothing is chosen the interval is not to be written, so its value carries no meaning
    // and is not compared.
    if (row.interval) EXPECT_EQ(written.interval, row.hours);
  }
}

// ---------------------------------------------------------------- the pages

class TestSchedule : public ContextualSnapshots {
 protected:
  // GoogleTest builds a new fixture object for each test, so the engine and the list start fresh.
  // The screen manager and the data handlers are singletons and keep their state between tests,
  // which is why the page, the tab index and the work screen flag are set here.
  void SetUp() override {
    ContextualSnapshots::SetUp();
    // A failed ASSERT in the base SetUp() returns from that method alone. Without this check the
    // screen manager would be started on a bench that was not set up.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    HMI::GUI_UserManagement_C::Instance()->Init();
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
    doubles.settings.publishIconShown = false;
    HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isNeedInactiveContextualsetting(false);
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
  }
  // The order matters: messages are closed first, then the neutral page replaces the settings
  // page, and only then are the snapshots dropped, so that no settings page is on screen while its
  // copies go away. The base class tears down last.
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
    ContextualSnapshots::TearDown();
  }

  // Brings the stored record into the state a case needs, using a snapshot of its own rather than
  // the pages. The neutral page is shown first so that no open settings page works on the same
  // snapshots. It returns void because the ASSERT macros require that.
  void Store(uint32_t application, const Prepare& prepare) {
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
    auto* snapshot = ContextualSnapshots::Open<SCR_TestSettingSnapshot_C>(HMI::SettingsType_E_RoutineTest, application);
    ASSERT_NE(snapshot, nullptr);
    prepare(*snapshot);
    // A record that already holds the wanted schedule leaves the snapshot unmodified, and the save
    // is skipped.
    if (snapshot->isModified()) ASSERT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
    Manager()->dropParameterSnapshotArray();
  }
  // The test's settings top level, its Management tab's "Planning": page 149, its list
  // rebuilt into the recording container.
  SCR_TestScheduleSettingPresenter_C* OpenSchedule(uint32_t application, const Prepare& prepare) {
    // The record must be stored before the top level is shown, since the pages take their copies
    // from it when they open. Store() also drops the snapshots it used, so the levels count from
    // the start again.
    Store(application, prepare);
    Running(application);
    manager->showScreen(TopOf(application), true);
    GuiTest::Flush();
    Data()->tabItemClicked(K::QML_KeyEvent_E_Regular_Tab2);
    GuiTest::Flush();
    Click(kPlanningItem);
    auto* screen = Current<SCR_TestScheduleSettingPresenter_C>();
    // If page 149 did not open, the cast gives null and the list is left alone. Callers test the
    // returned pointer before they use it.
    if (screen != nullptr) Rebuild();
    return screen;
  }
  template <typename T>
  T* Current() {
    // The cast gives null when another kind of page is current, so a successful call also proves
    // which presenter is showing. Fetch the pointer again after a page change, as it belongs to
    // the page current at the call.
    return dynamic_cast<T*>(manager->getCurrentScreenPresenter());
  }
  Strings Rebuild() {
    // Earlier calls are cleared so that the rows returned describe the current list alone. The
    // next line uses the presenter without a null test, so a page derived from
    // SCR_RegularBasePresenter_C must be showing.
    list.calls.clear();
    Current<HMI::SCR_RegularBasePresenter_C>()->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    return GuiTest::Rows(list);
  }
  void Click(int item) {
    Data()->contentItemClicked(item);
    GuiTest::Flush();
  }
  void Tab(int tab) {
    Data()->tabItemClicked(tab);
    GuiTest::Flush();
  }
  // The Notification tab is a number keyboard page whose tab clicks go through the keyboard's data
  // handler. Use this method to leave page 154, and Tab() to leave pages 149 and 153.
  void NumberTab(int tab) {
    Keys()->numberKeyboardtabItemClicked(tab);
    GuiTest::Flush();
  }
  void Press(K::QML_KeyEvent_E key) {
    manager->onGlobalKeyPress(key);
    GuiTest::Flush();
  }
  int Shown() const { return manager->getCurrentScreenID(); }
  // The levels are nested working copies. Level 1 belongs to the test's top level, level 2 to the
  // three schedule tabs and level 3 to an open list. Confirm carries a level into the one below it
  // and Cancel drops it, so a case can show how far an edit has got.
  static SCR_TestSettingSnapshot_C* Level(unsigned char level) { return At<SCR_TestSettingSnapshot_C>(level); }
  // Reads the interval from the sensitivity data, so it is meant for cases opened with
  // kSensitivity.
  static uint16_t IntervalAt(unsigned char level) { return Level(level)->getSensitivityTestData().schedule.interval; }

  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  RecordingContainer list;
};

TEST_F(TestSchedule, ThePlanningRowsFollowTheFrequency) {
  struct Row {
    uint32_t frequency;
    int day;
    Strings rows;
  };
  // A recorded row reads as call, index, texts and state, where a last number of 0 is an active
  // row and 3 an inactive one. Daily and Biyearly need no day, Monthly adds the preferred day, and
  // Bimonthly with Tuesday preferred adds the occurrence too.
  const Row rows[] = {
      {0, 0, {"createLabelValueNewItem|0|Planning type|Daily|0"}},
      {8, 0, {"createLabelValueNewItem|0|Planning type|Biyearly|0"}},
      {3,
       0,
       {"createLabelValueNewItem|0|Planning type|Monthly|0",
        "createLabelValueNewItem|1|Preferred day|No preference|0"}},
      {4,
       2,
       {"createLabelValueNewItem|0|Planning type|Bimonthly|0", "createLabelValueNewItem|1|Preferred day|Tuesday|0",
        "createLabelValueNewItem|2|Occurrence of day|First|0"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.frequency);
    ASSERT_NE(OpenSchedule(kSensitivity, Plan(row.frequency, true, 6, 0, row.day)), nullptr);
    EXPECT_EQ(GuiTest::Rows(list), row.rows);
    EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Planning"));
    EXPECT_TRUE(manager->isCurrentStacked());
  }
  // Weekly: the section with its count and the seven days; switched off every row is inactive.
  ASSERT_NE(OpenSchedule(kSensitivity, Plan(1, false, 6, 0x05)), nullptr);
  const Strings weekly = GuiTest::Rows(list);
  // Nine rows: the planning type, the section title and seven days. The days start at row 2, so
  // the row index minus 2 is the bit in the weekday mask.
  ASSERT_EQ(weekly.size(), 9u);
  EXPECT_EQ(weekly[0], "createLabelValueNewItem|0|Planning type|Weekly|3");
  // Mask 0x05 has two bits set, hence the (2). The last number is the select-all state, 1 here for
  // some days; it becomes 0 when no day is left.
  EXPECT_EQ(weekly[1], "createSectionWithSelectItem|1|Preferred days (2)|3|1");
  EXPECT_EQ(weekly[2], "createValueCheckboxIconItemNew|2|Monday|true|3");
  EXPECT_EQ(weekly[3], "createValueCheckboxIconItemNew|3|Tuesday|false|3");
  EXPECT_EQ(weekly[4], "createValueCheckboxIconItemNew|4|Wednesday|true|3");
  EXPECT_EQ(weekly[8], "createValueCheckboxIconItemNew|8|Sunday|false|3");
  EXPECT_FALSE(Data()->titleBarActive());
}

TEST_F(TestSchedule, WeeklyWithoutADayCannotBeConfirmedWhileTheScheduleIsOn) {
  auto* screen = OpenSchedule(kSensitivity, Plan(1, true, 6, 0));
  ASSERT_NE(screen, nullptr);
  Click(2);  // Monday on, then off again: a modified copy without a day
  Click(2);
  EXPECT_EQ(screen->weekdays(), 0);
  EXPECT_FALSE(Data()->saveButtonActive());
  // The key is sent although the save button is inactive, to show that the page itself refuses and
  // does not rely on the button. Page 149 stays open and level 1 is still on.
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 149);
  EXPECT_TRUE(Level(1)->isTestScheduleOn());
  // Switched off, the schedule without a day is valid.
  screen->contentTitleOnOffSwitch(false);
  EXPECT_TRUE(Data()->saveButtonActive());
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  // Confirm now succeeds and returns to the top level, where level 1 has received the off state.
  EXPECT_EQ(Shown(), 115);
  EXPECT_FALSE(Level(1)->isTestScheduleOn());
}

TEST_F(TestSchedule, AReminderOfZeroBlocksTheScheduleAndMarksTheThirdTab) {
  auto* screen = OpenSchedule(kSensitivity, Plan(0, true, 0));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Data()->tabItem3BottomIcon(), kWarning);
  // The mark depends on the switch as well as on the reminder: a schedule that is off may keep a
  // reminder of 0. Switching it on again brings back both the mark and the block.
  screen->contentTitleOnOffSwitch(false);
  EXPECT_EQ(Data()->tabItem3BottomIcon(), QString());
  EXPECT_TRUE(Data()->saveButtonActive());
  screen->contentTitleOnOffSwitch(true);
  EXPECT_EQ(Data()->tabItem3BottomIcon(), kWarning);
  EXPECT_FALSE(Data()->saveButtonActive());
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 149);
  EXPECT_FALSE(Data()->saveButtonActive());
  // With a reminder there is no mark.
  ASSERT_NE(OpenSchedule(kSensitivity, Plan(0, true, 6)), nullptr);
  EXPECT_EQ(Data()->tabItem3BottomIcon(), QString());
}

TEST_F(TestSchedule, SelectAllGoesFromSomeDaysToAllAndToNone) {
  auto* screen = OpenSchedule(kSensitivity, Plan(2, true, 6, 0x05));
  ASSERT_NE(screen, nullptr);
  // Drops the rows recorded while the page was built, so that the lines searched below are updates
  // caused by the select-all click.
  list.calls.clear();
  screen->handleSelectAllClicked(1, K::QML_SelectAllState_E_All);
  // 127 is all seven bits, 1+2+4+8+16+32+64. Row 8, checked below, is Sunday, the last of them.
  EXPECT_EQ(screen->weekdays(), 127);
  EXPECT_EQ(Level(2)->getTestScheduleWeekdaySelectedList(), 127);
  Strings lines = GuiTest::Lines(list);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "updateContentTitleSectionText|1|Preferred days (7)"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "updateSelectedState|8|true"), lines.end());
  list.calls.clear();
  screen->handleSelectAllClicked(1, K::QML_SelectAllState_E_None);
  EXPECT_EQ(screen->weekdays(), 0);
  lines = GuiTest::Lines(list);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "updateContentTitleSectionText|1|Preferred days (0)"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "updateContentTitleSectionSelectState|1|0"), lines.end());
  // A single day toggled counts again.
  Click(5);
  EXPECT_EQ(screen->weekdays(), 0x08);
  EXPECT_EQ(screen->sectionTitleText(screen->weekdays()), QStringLiteral("Preferred days (1)"));
}

TEST_F(TestSchedule, ThePlanningTypeListWritesFrequencyReminderAndInterval) {
  // Monthly is stored with reminder 50 instead of the table's 72, so that a restored value differs
  // from one taken from the table.
  ASSERT_NE(OpenSchedule(kSensitivity, Plan(3, true, 50, 0, 1)), nullptr);
  Click(0);
  ASSERT_EQ(Shown(), 150);
  EXPECT_FALSE(manager->isCurrentStacked());
  const Strings rows = Rebuild();
  ASSERT_EQ(rows.size(), 8u);  // Biyearly is not offered
  EXPECT_EQ(rows[3], "createValueRightRadioNewItem|3|Monthly|true|0");
  EXPECT_EQ(rows[7], "createValueRightRadioNewItem|7|Yearly|false|0");
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Planning type"));
  Click(5);  // Quarterly
  // The choice is written to the list's own copy at level 3 at once: Quarterly gives 168 hours and
  // an interval of 24. Level 2 gets it with Confirm.
  EXPECT_EQ(Level(3)->getTestScheduleReminderTime(), 168);
  EXPECT_EQ(IntervalAt(3), 24);
  Click(3);  // the stored Monthly again: the stored reminder, the table's interval
  // Going back to the stored frequency brings back the 50 that Quarterly had replaced, so the
  // loaded reminder has to be remembered while the list is open. The interval is not restored: it
  // was stored as 0 and becomes 8.
  EXPECT_EQ(Level(3)->getTestScheduleReminderTime(), 50);
  EXPECT_EQ(IntervalAt(3), 8);
  Click(3);  // the chosen one: nothing
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 149);
  EXPECT_EQ(Level(2)->getTestScheduleFrequency(), 3u);
  EXPECT_EQ(Level(2)->getTestScheduleReminderTime(), 50);
  EXPECT_EQ(IntervalAt(2), 8);
  // Monthly chosen from another frequency writes 72 and 8; Cancel drops a choice at once.
  ASSERT_NE(OpenSchedule(kSensitivity, Plan(0, true, 6)), nullptr);
  Click(0);
  Click(3);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Level(2)->getTestScheduleReminderTime(), 72);
  EXPECT_EQ(IntervalAt(2), 8);
  Click(0);
  Click(5);
  // Quarterly had reached level 3 alone, so dropping that copy leaves level 2 at Monthly.
  Press(K::QML_KeyEvent_E_Regular_Cancel);
  EXPECT_EQ(Shown(), 149);
  EXPECT_EQ(Level(2)->getTestScheduleFrequency(), 3u);
}

TEST_F(TestSchedule, MonthlyShowsTheOccurrenceOnlyOnceADayIsPreferred) {
  ASSERT_NE(OpenSchedule(kRepeatability, Plan(3, true, 72, 0, 0)), nullptr);
  EXPECT_EQ(GuiTest::Rows(list).size(), 2u);
  // Row 2 does not exist while the list has two rows, and a click on it must be ignored rather
  // than open page 151.
  Click(2);  // no occurrence row to open
  EXPECT_EQ(Shown(), 149);
  Click(1);
  ASSERT_EQ(Shown(), 152);
  const Strings days = Rebuild();
  // No preference comes first, followed by the seven days, so row 1 is Monday and row numbers
  // equal the stored day values.
  ASSERT_EQ(days.size(), 8u);
  EXPECT_EQ(days[0], "createValueRightRadioNewItem|0|No preference|true|0");
  Click(1);  // Monday
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_EQ(Shown(), 149);
  const Strings rows = Rebuild();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], "createLabelValueNewItem|1|Preferred day|Monday|0");
  EXPECT_EQ(rows[2], "createLabelValueNewItem|2|Occurrence of day|First|0");
  Click(2);
  ASSERT_EQ(Shown(), 151);
  // This list has no leading row for no preference: First is row 0, which makes Fourth row 3.
  Click(3);  // Fourth
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Level(2)->getTestScheduleWeekdayOccurrence(), BalanceBusiness::WEEKDAY_OCCURRENCE_FOURTH);
}

TEST_F(TestSchedule, TheNotificationRangeFollowsTheFrequency) {
  // "720" typed: the checker takes a digit only while the number can still lie in range.
  struct Row {
    uint32_t frequency;
    const char* hint;
    const char* typed;
  };
  // Typing 720 against 1...20 gives 7, because 72 and then 70 would be too large. Against 1...168
  // it gives 72, because 720 is too large. From 1...720 upwards all three digits fit. The range
  // 1...0 takes no digit at all.
  const Row rows[] = {{0, "1...20", "7"},     {1, "1...20", "7"},     {2, "1...20", "7"},
                      {3, "1...168", "72"},   {4, "1...168", "72"},   {5, "1...720", "720"},
                      {6, "1...2160", "720"}, {7, "1...2160", "720"}, {8, "1...0", ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.frequency);
    // A reminder of 0 is stored for each frequency, so the entry starts empty and the hint can be
    // seen in its place.
    ASSERT_NE(OpenSchedule(kSensitivity, Plan(row.frequency, true, 0)), nullptr);
    Tab(K::QML_KeyEvent_E_Regular_Tab3);
    auto* screen = Current<SCR_TestScheduleReminderSettingPresenter_C>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->rangeHint(), QString::fromLatin1(row.hint));
    EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QString::fromLatin1(row.hint));  // empty: the hint shows
    EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
    EXPECT_EQ(Keys()->numberKeyBoardTabNumber(), 3);
    EXPECT_EQ(Keys()->numberKeyBoardTabItem3Text(), QStringLiteral("Notification"));
    EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("Notification - Hours before test"));
    for (const QChar c : QStringLiteral("720")) screen->numberKeyHandle(c);
    EXPECT_EQ(screen->text(), QString::fromLatin1(row.typed));
    // Biyearly has no range: nothing is ever valid there.
    const bool valid = row.frequency != 8;
    EXPECT_EQ(screen->checkCurrentValueValid(), valid);
    EXPECT_EQ(Keys()->NumberKeyboardSaveButtonActive(), valid);
  }
}

TEST_F(TestSchedule, AClearedReminderIsNeverConfirmed) {
  ASSERT_NE(OpenSchedule(kSensitivity, Plan(0, true, 6)), nullptr);
  Tab(K::QML_KeyEvent_E_Regular_Tab3);
  auto* screen = Current<SCR_TestScheduleReminderSettingPresenter_C>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("6"));
  screen->inputBarKeyHandle(kFastDel);
  EXPECT_EQ(Level(2)->getTestScheduleReminderTime(), 0);  // every change reaches the copy
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  // Calls the handler directly, past the inactive button. The page must check the value itself: it
  // stays on 154 and level 1 keeps its 6.
  screen->ConfirmButtonHandler();  // injected, whatever the button shows
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 154);
  EXPECT_EQ(Level(1)->getTestScheduleReminderTime(), 6);
  // The Frequency tab sees the cleared reminder and refuses too.
  NumberTab(K::QML_KeyEvent_E_Regular_Tab1);
  ASSERT_EQ(Shown(), 149);
  EXPECT_EQ(Data()->tabItem3BottomIcon(), kWarning);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 149);
  EXPECT_EQ(Level(1)->getTestScheduleReminderTime(), 6);
}

TEST_F(TestSchedule, EditsSurviveTheTabsAndOneConfirmCommitsAllThree) {
  ASSERT_NE(OpenSchedule(kSensitivity, Plan(0, true, 6)), nullptr);
  Click(0);
  // Weekly replaces Daily, so the weekday rows appear on page 149 and the click on row 2 below can
  // mean Monday.
  Click(1);  // Weekly
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_EQ(Shown(), 149);
  Click(2);  // Monday
  Tab(K::QML_KeyEvent_E_Regular_Tab2);
  ASSERT_EQ(Shown(), 153);
  EXPECT_FALSE(manager->isCurrentStacked());
  auto* time = Current<SCR_TestScheduleTimeSettingPresenter_C>();
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(Data()->pickerItem1Value(), QStringLiteral("08"));
  EXPECT_TRUE(Data()->pickerVisible());
  // One step on the first picker takes the hour from 08 to 09. The minutes stay at 30.
  time->handlePickerKeyClicked(K::QML_PickerIndex_E_1, K::QML_PickerKey_E_Increase);
  Tab(K::QML_KeyEvent_E_Regular_Tab3);
  ASSERT_EQ(Shown(), 154);
  auto* reminder = Current<SCR_TestScheduleReminderSettingPresenter_C>();
  ASSERT_NE(reminder, nullptr);
  reminder->inputBarKeyHandle(kFastDel);
  reminder->numberKeyHandle(QLatin1Char('4'));
  NumberTab(K::QML_KeyEvent_E_Regular_Tab1);
  ASSERT_EQ(Shown(), 149);
  // Page 149 has been left and shown again, so its presenter is fetched anew. It must show the day
  // chosen before the tabs were changed and the reminder typed on another tab.
  auto* frequency = Current<SCR_TestScheduleSettingPresenter_C>();
  ASSERT_NE(frequency, nullptr);
  EXPECT_EQ(frequency->weekdays(), 0x01);
  EXPECT_EQ(frequency->reminder(), 4);
  // Level 1 has none of it yet.
  EXPECT_EQ(Level(1)->getTestScheduleFrequency(), 0u);
  // Confirm is pressed on the Time tab on purpose: it has to commit the edits made on the other
  // two tabs as well, not just its own.
  Tab(K::QML_KeyEvent_E_Regular_Tab2);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 115);
  EXPECT_TRUE(manager->isCurrentStacked());
  auto* committed = Level(1);
  ASSERT_NE(committed, nullptr);
  EXPECT_EQ(committed->getTestScheduleFrequency(), 1u);
  EXPECT_EQ(committed->getTestScheduleWeekdaySelectedList(), 0x01);
  EXPECT_EQ(committed->getTestScheduleStartTime().hour, 9);
  EXPECT_EQ(committed->getTestScheduleStartTime().minute, 30);
  EXPECT_EQ(committed->getTestScheduleReminderTime(), 4);
  // Plan() stored 0, so this 1 comes from choosing Weekly in the list and has travelled through
  // all three levels.
  EXPECT_EQ(committed->getSensitivityTestData().schedule.interval, 1);
}

TEST_F(TestSchedule, BackAndCancelOnTheTabsLeadToTheTestsTopLevelWithoutCommitting) {
  for (const uint32_t application : {kSensitivity, kRepeatability, kEccentricity}) {
    SCOPED_TRACE(application);
    ASSERT_NE(OpenSchedule(application, Plan(0, true, 6)), nullptr);
    Tab(K::QML_KeyEvent_E_Regular_Tab2);
    auto* time = Current<SCR_TestScheduleTimeSettingPresenter_C>();
    ASSERT_NE(time, nullptr);
    // Moves the minutes from 30 to 31 in level 2. Back leaves for the top level without asking,
    // and level 1 still has 30.
    time->handlePickerKeyClicked(K::QML_PickerIndex_E_2, K::QML_PickerKey_E_Increase);
    Press(K::QML_KeyEvent_E_Regular_Back);
    EXPECT_EQ(Shown(), TopOf(application));
    EXPECT_EQ(Level(1)->getTestScheduleStartTime().minute, 30);
    // Cancel on the Notification tab asks first, then leads there too.
    Click(kPlanningItem);
    Tab(K::QML_KeyEvent_E_Regular_Tab3);
    ASSERT_EQ(Shown(), 154);
    Current<SCR_TestScheduleReminderSettingPresenter_C>()->numberKeyHandle(QLatin1Char('2'));
    Press(K::QML_KeyEvent_E_Regular_Cancel);
    // The page must stay until the question is answered. Confirming the discard message then leads
    // to the application's own top level with the reminder still at 6.
    EXPECT_EQ(Shown(), 154);
    auto* messages = HMI::SCR_MessagePresenter_C::Instance();
    EXPECT_EQ(messages->getMsgScreenSerialNumber(), kDiscardMessage);
    messages->HandleConfirmDiscardKey();
    GuiTest::Flush();
    EXPECT_EQ(Shown(), TopOf(application));
    EXPECT_EQ(Level(1)->getTestScheduleReminderTime(), 6);
  }
}

TEST_F(TestSchedule, TheTwelveHourPickerStoresTheTwentyFourHourTime) {
  doubles.settings.items[60023] = {0, 0, 0, 0, 1, 0};  // "12:MM"
  Prepare afternoon = [](SCR_TestSettingSnapshot_C& s) {
    // Plan() sets the start time to 08:30, so it has to run before the 11:59 below is written, or
    // it would overwrite it.
    Plan(0, true, 6)(s);
    Utilities::SYS_Time_ST start{};
    // 11:59 is one minute before noon, so a single step must carry into the hour and also change
    // AM to PM.
    start.hour = 11;
    start.minute = 59;
    s.setTestScheduleStartTime(start);
  };
  ASSERT_NE(OpenSchedule(kSensitivity, afternoon), nullptr);
  Tab(K::QML_KeyEvent_E_Regular_Tab2);
  auto* time = Current<SCR_TestScheduleTimeSettingPresenter_C>();
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(Data()->pickerBarAMPMText(), QStringLiteral("AM"));
  EXPECT_EQ(Data()->pickerItem1Value(), QStringLiteral("11"));
  time->handlePickerKeyClicked(K::QML_PickerIndex_E_2, K::QML_PickerKey_E_Increase);  // 12:00 PM
  time->handlePickerKeyClicked(K::QML_PickerIndex_E_1, K::QML_PickerKey_E_Increase);  // 1:00 PM
  EXPECT_EQ(Data()->pickerBarAMPMText(), QStringLiteral("PM"));
  EXPECT_EQ(Data()->pickerItem1Value(), QStringLiteral("01"));
  // The picker shows 01 PM while the record holds 13: the twelve-hour form is for display and the
  // stored hour runs on the 24-hour clock.
  EXPECT_EQ(Level(2)->getTestScheduleStartTime().hour, 13);
  EXPECT_EQ(Level(2)->getTestScheduleStartTime().minute, 0);
}

TEST_F(TestSchedule, TheTimeTabRefusesConfirmWithoutAReminder) {
  ASSERT_NE(OpenSchedule(kSensitivity, Plan(0, true, 0)), nullptr);
  Tab(K::QML_KeyEvent_E_Regular_Tab2);
  auto* time = Current<SCR_TestScheduleTimeSettingPresenter_C>();
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(Data()->tabItem3BottomIcon(), kWarning);
  EXPECT_FALSE(Data()->saveButtonActive());
  // A changed time alone does not make the schedule valid while it is on with a reminder of 0. The
  // button stays inactive, Confirm is refused on page 153, and level 1 keeps hour 8.
  time->handlePickerKeyClicked(K::QML_PickerIndex_E_1, K::QML_PickerKey_E_Increase);
  EXPECT_FALSE(Data()->saveButtonActive());
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 153);
  EXPECT_EQ(Level(1)->getTestScheduleStartTime().hour, 8);
}

// The right to configure quality management is asked again at every edit: a user who
// lost it meanwhile changes nothing.
TEST_F(TestSchedule, WithoutTheQualityRightTheEditsChangeNothing) {
  ASSERT_TRUE(GuiTest::LogInTester(true, {}));
  auto* screen = OpenSchedule(kSensitivity, Plan(1, true, 6, 0x01));
  ASSERT_NE(screen, nullptr);
  // The second login happens with page 149 already open, so a check made when the page was opened
  // would not be enough. The byte at kQualityRight is 0 in this login.
  ASSERT_TRUE(GuiTest::LogInTester(true, GuiTest::RightBytes{{kQualityRight, 0}}));
  screen->contentTitleOnOffSwitch(false);
  EXPECT_TRUE(Data()->GetContentOnoffChanged());  // put back
  Click(3);                                       // Tuesday
  screen->handleSelectAllClicked(1, K::QML_SelectAllState_E_All);
  // Even opening the planning type list is refused, so page 150 must not appear. The mask still
  // has Monday alone, although Tuesday and select-all were both clicked.
  Click(0);
  EXPECT_EQ(Shown(), 149);
  EXPECT_FALSE(Level(2)->isModified());
  EXPECT_EQ(screen->weekdays(), 0x01);
  Tab(K::QML_KeyEvent_E_Regular_Tab3);
  auto* reminder = Current<SCR_TestScheduleReminderSettingPresenter_C>();
  ASSERT_NE(reminder, nullptr);
  // Both ways of changing the entry are tried, a digit and the delete key, and the stored 6 must
  // survive them.
  reminder->numberKeyHandle(QLatin1Char('1'));
  reminder->inputBarKeyHandle(kFastDel);
  EXPECT_EQ(Level(2)->getTestScheduleReminderTime(), 6);
  EXPECT_TRUE(GuiTest::LogInTester(false, {}));
}

// The schedule saved through the pages and the top level reaches the store, where the
// business layer's reminder calendar places the next due date from it.
TEST_F(TestSchedule, AWeeklyScheduleSavedThroughThePagesIsWhatTheRemindersRead) {
  auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
  // Reads the raw record from the data owner, not from a snapshot, so the comparison below sees
  // what has reached the store.
  auto read = [owner]() {
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)owner->GetUserData(61113, *record, length);
    return Bytes(record->bytes, record->bytes + length);
  };
  ASSERT_NE(OpenSchedule(kSensitivity, Plan(0, false, 6)), nullptr);
  // Taken after OpenSchedule() has stored the starting schedule and before the first edit, so a
  // later difference comes from the edits in this test.
  const Bytes before = read();
  Current<SCR_TestScheduleSettingPresenter_C>()->contentTitleOnOffSwitch(true);
  Click(0);
  Click(1);  // Weekly
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  Click(2);  // Monday
  Click(6);  // Friday
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_EQ(Shown(), 115);
  Press(K::QML_KeyEvent_E_Regular_Confirm);  // the top level commits
  // The save may reach the store some time after Confirm, so the record is polled until its bytes
  // change, with the event loop flushed in between. After 20 seconds the loop gives up and the
  // checks below fail instead of the test hanging.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (read() == before && std::chrono::steady_clock::now() < end) {
    GuiTest::Flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const Bytes after = read();
  // The length is checked before the copy below, which reads at a fixed offset inside the record.
  ASSERT_EQ(after.size(), 316u);
  BalanceBusiness::CFG_TestSchedule_ST schedule{};
  // Copied out with memcpy because the record is a plain byte buffer, which has no guarantee of
  // suitable alignment for the structure.
  std::memcpy(&schedule, after.data() + offsetof(BalanceBusiness::CFG_SensitivityTest_Setting_ST, schedule),
              sizeof schedule);
  ASSERT_TRUE(BalanceBusiness::SYS_ReminderCalendar::IsUsable(schedule));
  EXPECT_EQ(schedule.on, 1);
  EXPECT_EQ(schedule.frequency, 1u);
  // Row 2 is bit 0, Monday, and row 6 is bit 4, Friday: 0x01 + 0x10 = 0x11.
  EXPECT_EQ(schedule.weekdayMask, 0x11);
  EXPECT_EQ(schedule.leadHours, 6);  // Weekly from Daily: the table's 6 hours
  EXPECT_EQ(schedule.repeatHours, 1);
  // A test done on the bench clock's Wednesday 16 December 2026, 10:00: next due the
  // Monday after the week's step back to an allowed day, at the start time.
  Utilities::SYS_Clock_ST now{};
  now.date = Utilities::SYS_Date_ST{16, 12, 2026};
  now.time = Utilities::SYS_Time_ST{10, 0, 0, 0};
  Utilities::SYS_Clock_ST due{};
  ASSERT_TRUE(
      BalanceBusiness::SYS_ReminderCalendar::NextDueAfterTest(schedule, now, Utilities::SYS_Clock_ST{}, 0, due));
  // A week after Wednesday the 16th is Wednesday the 23rd, and the nearest allowed day going back
  // is Monday the 21st. Friday the 18th is allowed as well but is not the due date.
  EXPECT_EQ(due.date.day, 21);
  EXPECT_EQ(due.date.month, 12);
  EXPECT_EQ(due.date.year, 2026);
  EXPECT_EQ(due.time.hour, 8);
  EXPECT_EQ(due.time.minute, 30);

  // The reminder scheduler itself, on the bench clock, reads the stored record when the
  // test is done.
  BalanceBusiness::SYS_ClockSource_C::SetSource([now] { return now; });
  (void)PlatformCore::SYS_TimerScheduler_C::Instance();  // its ticks never run here
  auto* reminders = BalanceBusiness::SYS_ReminderScheduler_C::Instance();
  reminders->Init();
  reminders->RoutineTestDone(BalanceBusiness::CFG_SENSITIVITY_TEST);
  Utilities::SYS_Clock_ST next{};
  // Starts at 0 so that the 1 checked at the end must have been filled in by GetNextDueInfo().
  uint16_t hours = 0;
  // The result is kept and asserted after the cleanup. An ASSERT here would return at once on
  // failure and leave the scheduler, the timer and the fixed clock in place for later tests.
  const bool known = reminders->GetNextDueInfo(BalanceBusiness::CFG_SENSITIVITY_TEST, next, hours);
  BalanceBusiness::SYS_ReminderScheduler_C::Uninit();
  PlatformCore::SYS_TimerScheduler_C::Release();
  BalanceBusiness::SYS_ClockSource_C::SetSource({});
  ASSERT_TRUE(known);
  EXPECT_EQ(next.date.day, 21);
  EXPECT_EQ(next.date.month, 12);
  EXPECT_EQ(next.date.year, 2026);
  EXPECT_EQ(next.time.hour, 8);
  EXPECT_EQ(next.time.minute, 30);
  EXPECT_EQ(hours, 1);  // the interval the planning type wrote
}

}  // namespace
