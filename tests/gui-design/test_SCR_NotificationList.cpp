// The status bar's notification list: the icon order and the status light, the
// scheduler list, tests due on and off the work screens, blocking and unblocking, the
// test weights, the general errors, the levelling messages and their postponed replay,
// the rows of the scheduler message; each case on a fresh list over the real screen
// manager and message presenter, against the access doubles.

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "NotificationFixture.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"

namespace {

using GuiTest::Strings;
using HMI::SCR_NotificationDataHandler_C;
using Icons = QList<int>;

// The members used below but not declared in this file, such as doubles, calls, messages and
// engine, come from the fixture base. Messages() hands out what was raised since it was last
// asked: in one test 64 is expected first and then 32 alone, with no Clear() between. An extra or
// a dropped call of it therefore shifts what the next expectation sees.
class NotificationList : public GuiTest::NotificationFixture {
 protected:
  // Some cases switch user management on, so it is switched off here rather than at the end of
  // those cases; this also runs when an ASSERT leaves a test early. It comes before the base
  // teardown, while the fixture is still whole.
  void TearDown() override {
    UserManagement(false);
    NotificationFixture::TearDown();
  }
};

// The markers 30, 60 and 120 stand in every list and split it. Types below 30 go to the front, 33
// and 40 behind 30, 66 and 74 behind 60, 121 and 125 behind 120. A new icon is put directly behind
// its marker, so adding 66 and then 74 gives 60, 74, 66.
TEST_F(NotificationList, IconsKeepTheirRangesOnceEachAndLightTheMostSevere) {
  struct Step {
    // An icon type, which also decides the range it is filed in; the marker numbers themselves are
    // allowed here to show that removing one has no effect on the list.
    int type;
    bool add;
  };
  const struct {
    const char* name;
    // With 0 the light follows the list; with 1 and 2 the beep still sounds but no light call is
    // expected.
    uint32_t mode;
    std::vector<Step> steps;
    Icons icons;
    // The beeps and light calls in exact order. A new icon beeps and then sets the light, a
    // removal sets the light without a beep, and a repeated add gives neither. The light is worked
    // out from the whole list: after 5 and then 40 it stays at kind 0, and falls to 1 once 5 is
    // gone.
    Strings effects;
  } cases[] = {
      {"a second add of 33 changes nothing, not even the light",
       0,
       {{33, true}, {33, true}},
       {30, 33, 60, 120},
       {"BeepOnFeedback", "ShowSolidGlimbar 1"}},
      {"an error goes in front and lights kind 0",
       0,
       {{5, true}, {40, true}},
       {5, 30, 40, 60, 120},
       {"BeepOnFeedback", "ShowSolidGlimbar 0", "BeepOnFeedback", "ShowSolidGlimbar 0"}},
      {"without the error the warning lights kind 1",
       0,
       {{5, true}, {40, true}, {5, false}},
       {30, 40, 60, 120},
       {"BeepOnFeedback", "ShowSolidGlimbar 0", "BeepOnFeedback", "ShowSolidGlimbar 0", "ShowSolidGlimbar 1"}},
      {"information after marker 60, the newest first",
       0,
       {{66, true}, {74, true}},
       {30, 60, 74, 66, 120},
       {"BeepOnFeedback", "ShowSolidGlimbar 2", "BeepOnFeedback", "ShowSolidGlimbar 2"}},
      {"service information after marker 120 with the key beep",
       0,
       {{121, true}, {125, true}},
       {30, 60, 120, 125, 121},
       {"BeepOnKey", "ShowSolidGlimbar 2", "BeepOnKey", "ShowSolidGlimbar 2"}},
      {"the markers never leave",
       0,
       {{30, false}, {60, false}, {120, false}},
       {30, 60, 120},
       {"ShowSolidGlimbar 2", "ShowSolidGlimbar 2", "ShowSolidGlimbar 2"}},
      {"production mode keeps the light", 1, {{5, true}}, {5, 30, 60, 120}, {"BeepOnFeedback"}},
      {"service mode keeps the light", 2, {{5, true}}, {5, 30, 60, 120}, {"BeepOnFeedback"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for every row, including those with 0, because the double would otherwise still hold the
    // mode of the row before.
    doubles.settings.operatingMode = c.mode;
    SCR_NotificationDataHandler_C list;
    // Cleared after the list is built, so that only the effects of the steps are compared.
    calls.Clear();
    for (const Step& step : c.steps) list.saveNotificationIconType(step.type, step.add);
    EXPECT_EQ(list.getNotificationIconList(), c.icons);
    EXPECT_EQ(Effects(), c.effects);
  }
}

// Marker 30 doubles as the answer for "no single icon": it is returned for the empty list and also
// when two icons, 40 and 66, are present. A caller can't tell those two situations apart by this
// value.
TEST_F(NotificationList, OneIconAloneIsTheSingleIcon) {
  const struct {
    Icons added;
    int single;
  } cases[] = {{{}, 30}, {{40}, 40}, {{3}, 3}, {{40, 66}, 30}};
  for (const auto& c : cases) {
    SCR_NotificationDataHandler_C list;
    for (const int icon : c.added) list.saveNotificationIconType(icon, true);
    // The rows have no name, so the number of added icons is printed; it differs between the two
    // rows that expect 30.
    EXPECT_EQ(list.getSingleNotificationIcon(), c.single) << c.added.size();
  }
}

// In this list 60 is the header. Due items are put at the very front and reminders directly behind
// the header, newest first in both halves: 31 then 34 gives 34, 31, and 63 then 64 gives 64, 63.
TEST_F(NotificationList, TheSchedulerListHoldsDueItemsBeforeItsHeaderAndRemindersAfter) {
  SCR_NotificationDataHandler_C list;
  // The result is not whether the item was stored, as 63 is in the list afterwards. It is false
  // for the first item and true for those that join another one, which fits the handlers raising
  // the group list from the second item on.
  EXPECT_FALSE(list.AddSchedulerItem(63));
  EXPECT_TRUE(list.AddSchedulerItem(31));
  EXPECT_TRUE(list.AddSchedulerItem(34));
  EXPECT_TRUE(list.AddSchedulerItem(64));
  list.saveSchedulerIconType(31, true);  // once only
  list.saveSchedulerIconType(12, true);  // errors are never offered
  EXPECT_EQ(list.getSchedulerIconList(), (Icons{34, 31, 60, 64, 63}));
  // Asking for the header to be removed is ignored, while 31 on the next line does go. Clearing
  // the list below keeps the header as well.
  list.saveSchedulerIconType(60, false);
  list.saveSchedulerIconType(31, false);
  EXPECT_EQ(list.getSchedulerIconList(), (Icons{34, 60, 64, 63}));
  list.clearSchedulerList();
  EXPECT_EQ(list.getSchedulerIconList(), Icons{60});
}

// Only the message is held back. Both icon lists and the activity area's due flag change at once,
// so the state is already right when the work screen appears and handlePostponedMessage raises the
// message.
TEST_F(NotificationList, ATestDueOnTheLoginPageWaitsForTheWorkScreen) {
  SCR_NotificationDataHandler_C list;
  Show(219);
  // Drops whatever the page change recorded before the due test is handled.
  calls.Clear();
  list.handleSchedulerDue(31);
  EXPECT_TRUE(list.getNotificationIconList().contains(31));
  EXPECT_EQ(list.getSchedulerIconList(), (Icons{31, 60}));
  EXPECT_TRUE(HMI::SCR_ActivityAreaDataHandler_C::Instance()->testDue());
  EXPECT_EQ(Messages(), Strings{});
  Show(24);
  list.handlePostponedMessage();
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSchedulerDueMessageScreen 31 4"});
}

// One list is carried through the whole sequence, so each step depends on the items the earlier
// ones left: 64, then 32 in its place, then 32 with 63, then 63 alone, then 33 with 63, and at
// last 33 alone.
TEST_F(NotificationList, TestsDueAndDueSoonOnAWorkScreen) {
  SCR_NotificationDataHandler_C list;
  list.handleSchedulerReminder(64);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSchedulerReminderMessageScreen 64 0"});
  EXPECT_FALSE(HMI::SCR_ActivityAreaDataHandler_C::Instance()->testDue());
  // The due test takes its reminder's place; a second item raises the group list.
  list.handleSchedulerDue(32);
  // A due test and its reminder lie 32 apart, 32 and 64 here. Because the reminder is replaced and
  // not joined, the list still has one item and the single message is raised instead of the group
  // list.
  EXPECT_EQ(list.getSchedulerIconList(), (Icons{32, 60}));
  EXPECT_FALSE(list.getNotificationIconList().contains(64));
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSchedulerDueMessageScreen 32 4"});
  list.handleSchedulerReminder(63);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSchedulerGroupList"});
  EXPECT_TRUE(HMI::SCR_ActivityAreaDataHandler_C::Instance()->testDue());
  // Passed: its icons leave both lists.
  list.handleSchedulerOK(30);
  // The number given to handleSchedulerOK is not an icon type: 30 has taken out the due icon 32.
  // The reminder 63 belongs to another test and stays in the scheduler list, but it does not count
  // as due.
  EXPECT_FALSE(list.hasTestDueIconInNotifyList());
  EXPECT_FALSE(HMI::SCR_ActivityAreaDataHandler_C::Instance()->testDue());
  EXPECT_EQ(list.getSchedulerIconList(), (Icons{60, 63}));
  // With user management on, a logged-out balance shows no due message.
  UserManagement(true);
  // The state is read from the balance double, so it has to be set before the due test is handled.
  // The logged-out state holds back the single due message only; with two items the group list is
  // still raised.
  doubles.balance.script.state = static_cast<BalanceBusiness::SYS_SystemState_E>(7);
  list.handleSchedulerDue(33);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSchedulerGroupList"});  // two items
  // Takes the reminder 63 out, which leaves 33 as the one item. The repeated due call then reaches
  // the single message, the one that the logged-out state suppresses.
  list.handleSchedulerOK(29);
  list.handleSchedulerDue(33);
  EXPECT_EQ(Messages(), Strings{});
}

// Blocking puts the icon of its reason in front and takes out the icons it replaces; unblocking
// restores only some of them. For reason 7, icons 38 and 67 give way to 11, and afterwards 38
// returns but 67 does not. Reason 9 leaves the icons alone.
TEST_F(NotificationList, BlockingSwapsTheIconsAndUnblockingSwapsThemBack) {
  const struct {
    int reason;
    // Added in this order, so in the front range the last one leads: 2 and then 1 are listed as 1,
    // 2 before the block.
    Icons before;
    Icons blocked;
    // A restored icon is added anew and so takes the newest place. For reason 5 the list ends as
    // 2, 1, although it began as 1, 2.
    Icons unblocked;
  } cases[] = {
      {7, {38, 67}, {11, 30, 60, 120}, {30, 38, 60, 120}},
      {1, {}, {16, 30, 60, 120}, {30, 60, 120}},
      {2, {13}, {15, 30, 60, 120}, {13, 30, 60, 120}},
      {3, {0, 31, 63}, {3, 30, 60, 120}, {0, 30, 60, 120}},
      {5, {2, 33, 65, 1}, {5, 1, 30, 60, 120}, {2, 1, 30, 60, 120}},
      {8, {39, 68}, {12, 30, 60, 120}, {30, 39, 60, 120}},
      {9, {0}, {0, 30, 60, 120}, {0, 30, 60, 120}},
  };
  auto* login = HMI::SCR_UserManagerDataHandler_C::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    SCR_NotificationDataHandler_C list;
    for (const int icon : c.before) list.saveNotificationIconType(icon, true);
    // The login data belongs to a shared instance and is emptied by each block. It is filled again
    // for every row, as otherwise the checks for an empty name and a released button would pass
    // without the block doing anything.
    login->set_userName(QStringLiteral("Administrator"));
    login->set_userLoginButtonState(true);
    calls.Clear();
    list.handleBlockBalance(static_cast<BalanceInterface::BalanceBlockReason_E>(c.reason));
    EXPECT_EQ(calls.Starting("BlockBalance"), Strings{"BlockBalance " + std::to_string(c.reason)});
    EXPECT_TRUE(login->userName().isEmpty());
    EXPECT_FALSE(login->userLoginButtonState());
    EXPECT_EQ(list.getNotificationIconList(), c.blocked);
    // The call is given no reason, so the icons to swap back have to follow from the block handled
    // just before on the same list.
    list.handleUnBlockBalanceDone();
    EXPECT_EQ(list.getNotificationIconList(), c.unblocked);
  }
}

// Reminder events lie 531 above their icons and the matching OK events 431 above: 605 and 505 both
// belong to icon 74, and 609 belongs to 78. At the end 78 is left, since its OK event is never
// sent.
TEST_F(NotificationList, TestWeightsByTheirEvents) {
  SCR_NotificationDataHandler_C list;
  list.handleTestWeightReminder(605);
  EXPECT_TRUE(list.getNotificationIconList().contains(74));
  // An event outside the expected numbers is logged but not dropped: it falls back to icon 69,
  // which the OK event 500 takes out again further down.
  const std::string log = BusinessTest::Captured([&] { list.handleTestWeightReminder(450); });
  EXPECT_NE(log.find("appType = 450 is wrong."), std::string::npos) << log;
  EXPECT_TRUE(list.getNotificationIconList().contains(69));
  list.handleTestWeightReminder(609);
  list.handleTestWeightOK(500);
  list.handleTestWeightOK(505);
  EXPECT_EQ(list.getNotificationIconList(), (Icons{30, 60, 78, 120}));
}

// The handler gets just a flag; the error code and its event come from the balance double, so the
// script must be changed before each call. The second half runs a table of other codes, each on a
// new list.
TEST_F(NotificationList, ACriticalErrorGoneIsHiddenAndALaterOneShowsAgain) {
  SCR_NotificationDataHandler_C list;
  auto& script = doubles.balance.script;
  script.fatalError = 4;
  script.fatalEvent = 1;
  list.handleGeneralError(true);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showGeneralErrorScreen 4 4 1"});
  EXPECT_TRUE(list.getNotificationIconList().contains(17));
  // The checks that follow are about a message staying and then vanishing, and they would prove
  // nothing if none were up, so the test stops here in that case.
  ASSERT_TRUE(messages->isCritrcalErrorMessageShow());
  list.handleGeneralError(true);  // still there: the message stays as it is
  EXPECT_EQ(Messages(), Strings{});
  script.fatalEvent = 0;
  list.handleGeneralError(false);
  EXPECT_FALSE(messages->isVisible());
  EXPECT_FALSE(list.getNotificationIconList().contains(17));
  // The same code comes back after it was gone. The message must be raised anew, which shows that
  // hiding it also ended the "already shown" state that kept the second call silent.
  script.fatalEvent = 2;
  list.handleGeneralError(true);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showGeneralErrorScreen 4 4 1"});
  // The table below starts with no message on the screen, so an earlier critical error can't hold
  // back the first row's message.
  messages->hideAll();

  const struct {
    uint32_t code;
    unsigned event;
    // Passed on to handleGeneralError. False does not mean silence: code 103 still raises its
    // message, with 0 instead of 1 as the last argument.
    bool show;
    Strings raised;
    // The icon the code adds, or -1 for none. Code 104 has an icon without a message, and 250 has
    // neither.
    int icon;
  } cases[] = {
      {7, 1, true, {"SCR_MessagePresenter_C::showRestartErrorScreen 7 4 1"}, 20},
      {103, 1, false, {"SCR_MessagePresenter_C::showGeneralErrorScreen 103 4 0"}, 47},
      {104, 1, false, {}, 24},
      {250, 1, false, {}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    SCR_NotificationDataHandler_C fresh;
    script.fatalError = c.code;
    script.fatalEvent = c.event;
    fresh.handleGeneralError(c.show);
    EXPECT_EQ(Messages(), c.raised);
    // The three markers are always counted, so one added icon makes four.
    EXPECT_EQ(fresh.getNotificationIconList().size(), c.icon >= 0 ? 4 : 3);
    if (c.icon >= 0) EXPECT_TRUE(fresh.getNotificationIconList().contains(c.icon));
    messages->hideAll();
  }
}

// The icon is set at once on whatever page is open; only the message depends on the page. A
// hardware warning is shown on the login page too, where a due test has to wait.
TEST_F(NotificationList, LevellingMessagesWaitForAWorkScreenButNotForTheServicePages) {
  const std::string outOfLevel = "SCR_MessagePresenter_C::showBalanceOutLevelNotificationMessageScreen 4";
  const std::string warning = "SCR_MessagePresenter_C::showLevelNotificationWarningMessageScreen 4";
  const std::string error = "SCR_MessagePresenter_C::showLevelNotificationErrorMessageScreen 4";
  const struct {
    const char* name;
    int page;
    // A pointer to the handler, so that rows for different levelling events can share one loop.
    void (SCR_NotificationDataHandler_C::*handle)();
    Strings now;
    int replayPage;
    // What the first replay raises on replayPage. It is empty when the message was already shown
    // at once, when the page is 54 or 45, and for the status information that has no message.
    Strings replayed;
    Icons icons;
  } cases[] = {
      {"out of level on a work page",
       24,
       &SCR_NotificationDataHandler_C::handleLevelingOutOfCircle,
       {outOfLevel},
       24,
       {},
       {8, 30, 60, 120}},
      {"out of level on the dynamic result",
       32,
       &SCR_NotificationDataHandler_C::handleLevelingOutOfCircle,
       {outOfLevel},
       24,
       {},
       {8, 30, 60, 120}},
      {"out of level on a setting page",
       57,
       &SCR_NotificationDataHandler_C::handleLevelingOutOfCircle,
       {},
       24,
       {outOfLevel},
       {8, 30, 60, 120}},
      {"out of level, back on the service page",
       57,
       &SCR_NotificationDataHandler_C::handleLevelingOutOfCircle,
       {},
       54,
       {},
       {8, 30, 60, 120}},
      {"a hardware warning on the login page",
       219,
       &SCR_NotificationDataHandler_C::handleLevelingHardwareWarning,
       {warning},
       24,
       {},
       {6, 30, 60, 120}},
      {"a hardware warning on a setting page",
       57,
       &SCR_NotificationDataHandler_C::handleLevelingHardwareWarning,
       {},
       24,
       {warning},
       {6, 30, 60, 120}},
      {"a hardware error, back on the service work page",
       57,
       &SCR_NotificationDataHandler_C::handleLevelingHardwareError,
       {},
       45,
       {},
       {7, 30, 60, 120}},
      {"the hardware undetermined shows nothing",
       57,
       &SCR_NotificationDataHandler_C::handleLevelingHardwareStatusInfo,
       {},
       24,
       {},
       {30, 60, 79, 120}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SCR_NotificationDataHandler_C list;
    Show(c.page);
    calls.Clear();
    (list.*c.handle)();
    EXPECT_EQ(Messages(), c.now);
    EXPECT_EQ(list.getNotificationIconList(), c.icons);
    // The message raised at once is closed before the page changes, so the replay is judged
    // without one standing on the screen.
    messages->hideAll();
    Show(c.replayPage);
    calls.Clear();
    list.handlePostponedMessage();
    EXPECT_EQ(Messages(), c.replayed);
    // Shown once: a second replay shows nothing.
    list.handlePostponedMessage();
    EXPECT_EQ(Messages(), Strings{});
    messages->hideAll();
  }
}

// The flag given to handleLevelingHardwareOK tells whether the balance is level. With true, both
// postponed states and the icons 7 and 8 go in one call; with false, the out-of-level message is
// raised although the hardware is in order.
TEST_F(NotificationList, LevelAgainClearsTheOutOfLevelStateAndTheHardwareIcons) {
  SCR_NotificationDataHandler_C list;
  // A setting page, so that both messages are postponed and there is a state for the OK call to
  // clear.
  Show(57);
  list.handleLevelingHardwareError();
  list.handleLevelingOutOfCircle();
  EXPECT_TRUE(list.isOutOfLevelPostponed());
  EXPECT_TRUE(list.isLevelingHardwarePostponed());
  list.handleLevelingHardwareOK(true);
  EXPECT_FALSE(list.isOutOfLevelPostponed());
  EXPECT_FALSE(list.isLevelingHardwarePostponed());
  EXPECT_EQ(list.getNotificationIconList(), (Icons{30, 60, 120}));
  // The hardware in order but the balance not level: out of level again.
  Show(24);
  calls.Clear();
  list.handleLevelingHardwareOK(false);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showBalanceOutLevelNotificationMessageScreen 4"});
  list.handleLevelingReminderOff();
  EXPECT_EQ(list.getNotificationIconList(), (Icons{30, 60, 120}));
}

// The last argument is 2 when a row opens a message, where the handlers pass 4 for a due test and
// 0 for a reminder. The type must be in the list: 32 is a valid due test but opens nothing,
// because only 31, 35, 39 and 65 were added.
TEST_F(NotificationList, ARowOfTheSchedulerListOpensItsMessageAndAnyOtherTypeOnlyHides) {
  const struct {
    int type;
    Strings raised;
  } cases[] = {
      {31, {"SCR_MessagePresenter_C::showSchedulerDueMessageScreen 31 2"}},
      {35, {"SCR_MessagePresenter_C::showCalibrationDueWillBlockMessageScreen 1"}},
      {39, {"SCR_MessagePresenter_C::showCalibrationExpiredMessageScreen 2 2"}},
      {65, {"SCR_MessagePresenter_C::showSchedulerReminderMessageScreen 65 2"}},
      {32, {}},  // not in the list
      {60, {}},  // the header
      {-1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SCR_NotificationDataHandler_C list;
    for (const int item : {31, 35, 39, 65}) list.saveSchedulerIconType(item, true);
    // An unrelated message is put up first, so that hiding it can be seen for the rows that open
    // nothing.
    messages->showDeviceNotRecognizedMessageScreen();
    ASSERT_TRUE(messages->isVisible());
    calls.Clear();
    list.schedulerListItemClicked(c.type);
    EXPECT_EQ(Messages(), c.raised);
    if (c.raised.empty()) EXPECT_FALSE(messages->isVisible());
    messages->hideAll();
  }
}

// Blocking needs both user management and the switch. Then reason 7 is saved and 35 stays in the
// scheduler list; without either of them 38 takes its place and the expired message is raised. The
// notification icons end the same in every row: 11 and 67 leave and 38 comes in.
TEST_F(NotificationList, AnExpiredProfileBlocksOnlyWhereItsSwitchSaysSo) {
  const struct {
    const char* name;
    bool userManagement;
    uint8_t blockOnExpiry;
    // Stored as the first of four bytes. When it is set, no reason is saved again and no message
    // is raised, and the scheduler list keeps 67 but loses 35.
    uint8_t blocked;
    // The page decides about the message alone: on 57 the block reason is saved just as on 24.
    int page;
    Icons scheduler;
    Strings effects;
  } cases[] = {
      {"switch off", false, 0, 0, 24, {38, 60}, {"SCR_MessagePresenter_C::showCalibrationExpiredMessageScreen 1 0"}},
      {"switch on without user management",
       false,
       1,
       0,
       24,
       {38, 60},
       {"SCR_MessagePresenter_C::showCalibrationExpiredMessageScreen 1 0"}},
      {"switch on",
       true,
       1,
       0,
       24,
       {35, 60},
       {"SaveBlockBalanceReason 7", "SCR_MessagePresenter_C::showCalibrationDueWillBlockMessageScreen 1"}},
      {"switch on away from the work screens", true, 1, 0, 57, {35, 60}, {"SaveBlockBalanceReason 7"}},
      {"already blocked", true, 1, 1, 24, {60, 67}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UserManagement(c.userManagement);
    doubles.settings.items[60124] = {c.blockOnExpiry};
    doubles.settings.items[50224] = {c.blocked, 0, 0, 0};
    Show(c.page);
    SCR_NotificationDataHandler_C list;
    // Leftovers of an earlier block and reminder are planted in both lists, so that each row also
    // shows which of them are cleared away.
    for (const int icon : {11, 67}) list.saveNotificationIconType(icon, true);
    list.saveSchedulerIconType(67, true);
    list.saveSchedulerIconType(35, true);
    calls.Clear();
    list.handleWeighingProfileDue(38);
    EXPECT_EQ(list.getNotificationIconList(), (Icons{30, 38, 60, 120}));
    EXPECT_EQ(list.getSchedulerIconList(), c.scheduler);
    // Only messages and saved reasons are picked out, in the order they happened, so the beeps and
    // light calls of the icon changes don't matter here. The reason has to be saved before its
    // message is raised.
    Strings effects = calls.StartingWithAny({"SCR_MessagePresenter_C::show", "SaveBlockBalanceReason"});
    EXPECT_EQ(effects, c.effects);
    messages->hideAll();
  }
}

// The login on page 57 only notes that the tests are to be opened. The replay on page 24 then
// clicks tab 23 and drops the note, and a logout drops it as well.
TEST_F(NotificationList, AtLoginADueTestOpensTheTestsOnAMainWorkScreenOnly) {
  auto* area = HMI::SCR_ActivityAreaDataHandler_C::Instance();
  SCR_NotificationDataHandler_C list;
  Show(57);
  list.handleSchedulerDue(33);
  list.handleUserLogin();
  EXPECT_TRUE(list.isTestDuePostponed());
  EXPECT_EQ(calls.Starting("SCR_ActivityAreaDataHandler_C::tabItemClicked"), Strings{});
  Show(24);
  // This empties the scheduler list alone; the due icon 33 stays among the notification icons.
  list.clearSchedulerList();  // the due message was answered
  calls.Clear();
  list.handlePostponedMessage();
  EXPECT_FALSE(list.isTestDuePostponed());
  EXPECT_EQ(calls.Starting("SCR_ActivityAreaDataHandler_C::tabItemClicked"),
            Strings{"SCR_ActivityAreaDataHandler_C::tabItemClicked 23"});
  list.handleUserLogin();
  list.handleUserLogout();
  EXPECT_FALSE(list.isTestDuePostponed());
  // Without a due test the login clears the activity area's flag.
  list.handleSchedulerOK(31);
  // The OK call has already taken the flag back along with icon 33, so it is raised by hand to
  // make the clearing at login visible.
  area->set_testDue(true);
  list.handleUserLogin();
  EXPECT_FALSE(area->testDue());
}

}  // namespace

namespace {

// The drawn scheduler list over the work page: a touched row opens the message of its own
// entry through the notification list.
TEST_F(NotificationList, ATouchedRowOfTheDrawnGroupListOpensItsMessage) {
  // The drawn page works on the shared instance, so a local list as in the other tests would not
  // reach its rows. It is emptied first, because the row count below relies on exactly two items,
  // and again at the end because it outlives the test.
  auto* list = SCR_NotificationDataHandler_C::Instance();
  list->clearSchedulerList();
  list->saveSchedulerIconType(63, true);
  list->saveSchedulerIconType(31, true);
  messages->showSchedulerGroupList();
  GuiTest::Flush();
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  ASSERT_NE(window, nullptr);
  window->show();
  // The click goes to a position in the window, so the window has to be on the screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QQuickItem* rows = nullptr;
  // Several items may carry this object name; the one that is visible belongs to the open message.
  for (auto* found : window->findChildren<QQuickItem*>(QStringLiteral("scheduleRows")))
    if (found->isVisible()) rows = found;
  ASSERT_NE(rows, nullptr);
  std::vector<QQuickItem*> drawn;
  // Children without height are no rows to touch. The list holds 31, 60, 63, but the header 60 is
  // not among the two that remain, so index 1 is the reminder 63.
  for (auto* child : rows->childItems())
    if (child->height() > 0) drawn.push_back(child);
  ASSERT_EQ(drawn.size(), 2u);
  calls.Clear();
  // The centre is worked out in the row's own coordinates and mapped to the scene, since
  // mouseClick expects a point in the window.
  const QPointF centre = drawn[1]->mapToScene(QPointF(drawn[1]->width() / 2, drawn[1]->height() / 2));
  QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
  GuiTest::Flush();
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSchedulerReminderMessageScreen 63 2"});
  list->clearSchedulerList();
}

}  // namespace
