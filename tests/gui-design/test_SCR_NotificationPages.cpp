// The system notifications list (page 361) and the weighing value status details
// (pages 359 and 360) through the screen manager and its QML root, with the access
// doubles: the rows made from the notification and status icon lists into a recording
// container, the title count, the messages a touch opens and the pages Back and OK
// lead to.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QVariant>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/messagescreens/SCR_StatusNotificationsDetailsPresenter.h"
#include "screens/messagescreens/SCR_SystemNotificationsListPresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"

namespace {

using Strings = std::vector<std::string>;
using HMI::GUI_QMLDefinitions_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;

std::string Text(const QVariant& value) {
  const QString text = value.toString();
  return text.startsWith(QStringLiteral("qrc:///icons/")) ? text.mid(13).toStdString() : text.toStdString();
}

// A list container that keeps one line per row it is asked to make: the function's
// short name and its arguments, icons by name.
class RowRecorder : public QObject {
  Q_OBJECT

 public:
  // The test that enters from two service pages expects exactly two rows on both passes without
  // clearing them itself, so it depends on the presenter calling this before it rebuilds.
  Q_INVOKABLE void destroyItems() { rows.clear(); }
  // Fields come out as index, left icon, label, right icon, beep and state. A row with neither
  // icons nor label therefore reads "label+arrow|27||||true|" followed by the state number.
  Q_INVOKABLE void createLeftIconLabelRightIconNewItem(const QVariant& index, const QVariant& left,
                                                       const QVariant& label, const QVariant& right,
                                                       const QVariant& beep, const QVariant& state) {
    Add("label+arrow", {index, left, label, right, beep, state});
  }
  Q_INVOKABLE void createLeftIconLabelValueNewItem(const QVariant& index, const QVariant& left, const QVariant& label,
                                                   const QVariant& value, const QVariant& state) {
    Add("label+value", {index, left, label, value, state});
  }
  Q_INVOKABLE void createLeftIconMainlineSublineNewItem(const QVariant& index, const QVariant& left,
                                                        const QVariant& main, const QVariant& sub,
                                                        const QVariant& state) {
    Add("main+sub", {index, left, main, sub, state});
  }
  Q_INVOKABLE void createLeftIconMainlineSublineWithRightIconNewItem(const QVariant& index, const QVariant& left,
                                                                     const QVariant& main, const QVariant& sub,
                                                                     const QVariant& right, const QVariant& state) {
    Add("main+sub+arrow", {index, left, main, sub, right, state});
  }
  Q_INVOKABLE void createLeftIconValueRightIconNewItem(const QVariant& index, const QVariant& left,
                                                       const QVariant& value, const QVariant& right,
                                                       const QVariant& state) {
    Add("value+arrow", {index, left, value, right, state});
  }
  Q_INVOKABLE void createLeftIconValueNewItem(const QVariant& index, const QVariant& left, const QVariant& value,
                                              const QVariant& state) {
    Add("value", {index, left, value, state});
  }

  // Public so that tests can compare the whole list; rows stand in the order of creation, which
  // makes the comparison check the sorting too.
  Strings rows;

 private:
  // Joins the kind and the arguments with bars. An empty argument still adds its bar, so a missing
  // icon shows up as an empty field and does not shift the ones after it.
  void Add(const char* kind, std::initializer_list<QVariant> values) {
    std::string row = kind;
    for (const QVariant& value : values) row += "|" + Text(value);
    rows.push_back(row);
  }
};

// Base of both suites, which are aliases of this one class. GoogleTest builds a new object for
// each test, so rows and calls start empty, but the model, message and data handlers are
// singletons that carry their state into the next test; SetUp and TearDown exist largely to undo
// that.
class PageFixture : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be asked
    // for here before going on.
    if (HasFatalFailure()) return;
    doubles.Reset();
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    ClearNotifications();
    // Puts the application back to 55, since a test may have left 40 or 41 in the shared model and
    // TearDown does not reset it. Page 24 is the work screen, from which each test then starts.
    SwitchTo(55);
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
  // GoogleTest calls this even when SetUp or the test body failed. It runs while the engine still
  // exists, because members are destroyed only afterwards.
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    ClearNotifications();
    ClearStatusIcons();
    // The test that sets this flag does not take it back itself; left on, it would change the net
    // icon in later tests.
    work->set_isPortugalBrazilIcon(false);
    GuiTest::Flush();
    BusinessFixture::TearDown();
  }
  // Works from what the list holds at that moment, not from the types this test raised, so
  // leftovers of an earlier test go as well.
  void ClearNotifications() {
    for (const int type : notifications->getNotificationIconList())
      notifications->saveNotificationIconType(type, false);
  }
  // Every status icon but the two markers.
  void ClearStatusIcons() {
    for (const int type : work->getDisplayedIconList()) {
      if (type != 30 && type != 45) work->saveCurrentDisplayIconType(type, false);
    }
  }
  // Result pages are chosen by the current application together with its adjustment state, so the
  // tests on Back set both.
  void SwitchTo(uint32_t application) {
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->saveCurrentAppSwitch(application);
  }
  // Shows the page, hands its presenter the recorder as list container and returns the presenter,
  // or null if the page has another type. The check is an EXPECT because ASSERT cannot be used in
  // a function that returns a value; callers that dereference the result must assert it first.
  template <class Presenter>
  Presenter* Open(int page) {
    manager->showScreen(page, true);
    GuiTest::Flush();
    auto* presenter = dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(presenter, nullptr);
    if (presenter != nullptr) presenter->createGenericContentItems(&rows);
    // Drops the calls made while opening, so that Messages() holds just what the test sets off
    // afterwards.
    calls.Clear();
    return presenter;
  }
  // Entries are the function name followed by its arguments, in call order. Calls to hideAll do
  // not match the prefix.
  Strings Messages() { return calls.Starting("SCR_MessagePresenter_C::show"); }

  GuiTest::Calls calls;
  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
  QQmlApplicationEngine engine;
  RowRecorder rows;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  HMI::SCR_NotificationDataHandler_C* notifications = HMI::SCR_NotificationDataHandler_C::Instance();
  HMI::SCR_WorkScreenDataHandler_C* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
  HMI::SCR_RegularScreenDataHandler_C* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
};

using SCR_SystemNotificationsListPresenter = PageFixture;
using SCR_StatusNotificationsDetailsPresenter = PageFixture;
using ListPresenter = HMI::SCR_SystemNotificationsListPresenter_C;
using DetailsPresenter = HMI::SCR_StatusNotificationsDetailsPresenter_C;

// Markers are entries of the icon list that make no row. With nothing raised the title must say 0
// and the container stay empty; with 16 and 63 raised it must say 2.
TEST_F(SCR_SystemNotificationsListPresenter, TheTitleCountsTheNotificationsWithoutTheMarkers) {
  Open<ListPresenter>(361);
  EXPECT_EQ(data->contentTitleMainText(), QStringLiteral("Notifications (0)"));
  EXPECT_TRUE(rows.rows.empty());
  // Leaves the page before the types are raised, so that the second Open shows it anew.
  manager->goToPreviousScreen();
  notifications->saveNotificationIconType(16, true);
  notifications->saveNotificationIconType(63, true);
  Open<ListPresenter>(361);
  EXPECT_EQ(data->contentTitleMainText(), QStringLiteral("Notifications (2)"));
  EXPECT_EQ(data->titleBarTopIcon(), QStringLiteral("qrc:///icons/notifications_header_dark"));
}

// The types are raised out of order on purpose. The expected rows group them as critical, warning,
// information and connection indicators, and within a group the type raised last comes first: 9,
// 10, 27 are listed as 27, 10, 9.
TEST_F(SCR_SystemNotificationsListPresenter, RowsKeepTheRangesAndTheirKinds) {
  for (const int type : {121, 63, 9, 10, 31, 44, 125, 27}) notifications->saveNotificationIconType(type, true);
  Open<ListPresenter>(361);
  // The recorder keeps enum values as their numbers, so the expected state has to be turned into
  // digits as well.
  const std::string ae = std::to_string(GUI_QMLDefinitions_C::State_AE);
  const std::string an = std::to_string(GUI_QMLDefinitions_C::State_AN);
  EXPECT_EQ(rows.rows, (Strings{
                           "label+arrow|27||||true|" + ae,
                           "label+arrow|10|message_critical_header|Calibration due - Balance blocked||true|" + ae,
                           "label+arrow|9|message_critical_header|User blocked|drill_down_header|true|" + ae,
                           "label+arrow|44|message_warning_header|Error - NVMEM|drill_down_header|true|" + ae,
                           "label+arrow|31|message_warning_header|Test due - Sensitivity|drill_down_header|true|" + ae,
                           "label+arrow|63|message_information_header|Test due soon - Sensitivity|drill_down_header|"
                           "true|" +
                               ae,
                           "main+sub|125|remote_client_connection_green_header|Trovanelle Balance|Connected|" + an,
                           "label+value|121|pive_connection_header|PIVE|Connected|" + an,
                       }));
}

// Coming from page 45 or 54, the raised 16 and 40 must be left out, while 124 and 122 stay. The
// icon list has five entries, but 30, 60 and 120 are markers, hence two rows and a title count of
// 2.
TEST_F(SCR_SystemNotificationsListPresenter, EnteredFromTheServiceScreensOnlyTheIndicatorsAreListed) {
  for (const int page : {45, 54}) {
    SCOPED_TRACE(page);
    // On the second pass these types are raised again without having been cleared here, and the
    // same five entries are expected, so raising a type twice must not list it twice.
    for (const int type : {16, 40, 122, 124}) notifications->saveNotificationIconType(type, true);
    GuiTest::StubPage service(page);
    manager->showScreen(page, true);
    GuiTest::Flush();
    auto* list = Open<ListPresenter>(361);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->iconList(), (QList<int>{30, 60, 120, 124, 122}));
    ASSERT_EQ(rows.rows.size(), 2u);
    // rfind with position 0 can match only at the start, so this is a prefix check; the state at
    // the end of the row is left open, and the row is printed on failure.
    EXPECT_EQ(rows.rows[0].rfind("main+sub|124|vosh_header|Vosh|Disconnected", 0), 0u) << rows.rows[0];
    EXPECT_EQ(data->contentTitleMainText(), QStringLiteral("Notifications (2)"));
    // The stub page lives for one pass of the loop, so the manager is taken to the work screen
    // before it goes out of scope.
    manager->goToWorkScreen();
    GuiTest::Flush();
  }
}

TEST_F(SCR_SystemNotificationsListPresenter, ATouchOpensTheMessageOfItsRow) {
  // The message a row raises first (some raise a second one themselves); empty: none.
  const struct {
    int type;
    std::string message;
  } rows[] = {
      {0, "SCR_MessagePresenter_C::showTestFailMessageScreen 29 1 3 361"},
      {9, ""},
      {12, "SCR_MessagePresenter_C::showCalibrationDueBlockedMessageScreen 2 1"},
      {14, "SCR_MessagePresenter_C::showExternalAdjustmentFailMessageScreen 361"},
      {17, "SCR_MessagePresenter_C::showGeneralErrorScreen 4 1 1"},
      {44, "SCR_MessagePresenter_C::showGeneralErrorScreen 203 1 0"},
      {38, "SCR_MessagePresenter_C::showCalibrationExpiredMessageScreen 1 1"},
      {70, "SCR_MessagePresenter_C::showTestWeightReminderMessageScreen 1 1"},
      {121, ""},
  };
  // All types are raised before the page opens, so one list holds them all and each touch has to
  // find its row by type.
  for (const auto& row : rows) notifications->saveNotificationIconType(row.type, true);
  auto* list = Open<ListPresenter>(361);
  ASSERT_NE(list, nullptr);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // Cleared after hideAll, so that neither the previous row's message nor anything hiding sets
    // off is taken for this row's.
    calls.Clear();
    list->contentItemClicked(21, row.type);
    const Strings raised = Messages();
    // front() on an empty vector is undefined, so no message is turned into an empty string first.
    // That is the expected result for 9, although its row has an arrow, and for 121.
    EXPECT_EQ(raised.empty() ? std::string() : raised.front(), row.message);
  }
}

TEST_F(SCR_SystemNotificationsListPresenter, ATypeNotListedOpensNothing) {
  notifications->saveNotificationIconType(16, true);
  auto* list = Open<ListPresenter>(361);
  ASSERT_NE(list, nullptr);
  // 14 and 44 do open a message when they are listed, so their silence here comes from not being
  // raised. 30 is a marker, and -1 and 500 check numbers that belong to no row.
  for (const int type : {14, 30, 44, -1, 500}) list->contentItemClicked(21, type);
  EXPECT_TRUE(Messages().empty());
}

// With the list entered from the work screen, application 41 and internal adjustment state 11 make
// Back show page 159 instead of the work screen.
TEST_F(SCR_SystemNotificationsListPresenter, BackLeadsToTheResultPageTheActivityStandsIn) {
  notifications->saveNotificationIconType(13, true);
  notifications->set_notifyListFromWorkScreen(true);
  SwitchTo(41);
  BalanceBusiness::APP_AdjustmentStateData_ST state{};
  state.state = 11;
  HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_InternalAdjustmentStateChanged(state);
  // The stub stands for page 159 and must exist before the key press that leads there.
  GuiTest::StubPage result(159);
  Open<ListPresenter>(361);
  manager->onGlobalKeyPress(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 159);
  // The state model outlives the test, so the state and the flag are put back here; TearDown
  // covers neither. Just EXPECT checks come before, so these lines run even when one fails.
  state.state = 0;
  HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_InternalAdjustmentStateChanged(state);
  notifications->set_notifyListFromWorkScreen(false);
}

// The application is still 55 from SetUp and no adjustment state is set, so leaving ends on page
// 24. Home must keep page 361 open; the key that leaves here is Confirm.
TEST_F(SCR_SystemNotificationsListPresenter, BackWithoutARunningApplicationLeadsToTheWorkScreenAndHomeIsIgnored) {
  notifications->saveNotificationIconType(13, true);
  notifications->set_notifyListFromWorkScreen(true);
  Open<ListPresenter>(361);
  manager->onGlobalKeyPress(GUI_QMLDefinitions_C::QML_KeyEvent_E_Home);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 361);
  manager->onGlobalKeyPress(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 24);
  notifications->set_notifyListFromWorkScreen(false);
}

TEST_F(SCR_SystemNotificationsListPresenter, ARefreshWithoutAContainerSaysSo) {
  manager->showScreen(361, true);
  GuiTest::Flush();
  auto* list = dynamic_cast<ListPresenter*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(list, nullptr);
  // The page's own list container is kept; a presenter never given one refuses.
  ListPresenter bare(361);
  // No container was given to this presenter, so the refresh has nothing to fill and returns 0.
  EXPECT_EQ(bare.updateSystemStateWhenVisible(), 0);
  list->createGenericContentItems(&rows);
  // Raised after the container was first filled, so the row cannot come from
  // createGenericContentItems and has to be made later.
  notifications->saveNotificationIconType(16, true);
  EXPECT_EQ(list->updateSystemStateWhenVisible(), 1);
  EXPECT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(data->contentTitleMainText(), QStringLiteral("Notifications (1)"));
}

// A range icon suppresses the other rows: 47, 46 and 4 give just the row of 4, and 7 with 2 gives
// one row, that of 7. Without a range icon each value has its own row, with no arrow and state 1
// instead of 0.
TEST_F(SCR_StatusNotificationsDetailsPresenter, OnlyTheFirstRangeRowIsListed) {
  const struct {
    std::vector<int> icons;
    Strings rows;
  } cases[] = {
      {{47, 46, 4}, {"value+arrow|4|value_warning_header|Weight out of zero range|drill_down_header|0"}},
      {{7, 2}, {"value+arrow|7|value_warning_header|Weight out of tare range|drill_down_header|0"}},
      {{47, 49}, {"value|47|value_net_header|Net weight|1", "value|49|value_total_header|Total value|1"}},
  };
  for (const auto& row : cases) {
    // Icons and recorded rows of the previous case have to go first; a 7 left on would hide the
    // rows of 47 and 49.
    ClearStatusIcons();
    for (const int type : row.icons) work->saveCurrentDisplayIconType(type, true);
    rows.rows.clear();
    Open<DetailsPresenter>(359);
    EXPECT_EQ(rows.rows, row.rows);
    manager->goToWorkScreen();
    GuiTest::Flush();
  }
}

// Opened over a result overview with tabs, the page shows none of them: it owns none.
TEST_F(SCR_StatusNotificationsDetailsPresenter, ShowsNoTabsAPageBelowLeft) {
  work->saveCurrentDisplayIconType(47, true);
  // The tab count lives in a data handler shared between pages, so the 2 stands for what a page
  // with tabs leaves behind. Opening page 359 must bring it to 0.
  HMI::SCR_RegularScreenDataHandler_C::Instance()->set_tabItemNumber(2);
  ASSERT_NE(Open<DetailsPresenter>(359), nullptr);
  EXPECT_EQ(HMI::SCR_RegularScreenDataHandler_C::Instance()->tabItemNumber(), 0);
}

// 47 is displayed but loses its row to 4, and 5 is not displayed at all, so touching either must
// raise nothing. The log is not cleared in between, so the last check also proves that there was a
// single message.
TEST_F(SCR_StatusNotificationsDetailsPresenter, TheZeroRangeRowOpensItsMessageAndOthersNothing) {
  work->saveCurrentDisplayIconType(47, true);
  work->saveCurrentDisplayIconType(4, true);
  auto* details = Open<DetailsPresenter>(359);
  ASSERT_NE(details, nullptr);
  details->contentItemClicked(21, 47);
  details->contentItemClicked(21, 5);
  EXPECT_TRUE(Messages().empty());
  details->contentItemClicked(21, 4);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showWeightOutOfZeroTareMessageScreen 1 1"});
}

// The flag swaps the icon name alone; label and state stay as in the row without it.
TEST_F(SCR_StatusNotificationsDetailsPresenter, TheNetIconFollowsTheBrazilFlag) {
  work->saveCurrentDisplayIconType(47, true);
  work->set_isPortugalBrazilIcon(true);
  Open<DetailsPresenter>(359);
  EXPECT_EQ(rows.rows, Strings{"value|47|value_net_brazil_header|Net weight|1"});
}

TEST_F(SCR_StatusNotificationsDetailsPresenter, CloseLeavesByThePageItWasOpenedFrom) {
  work->saveCurrentDisplayIconType(46, true);
  // Page 360 goes back to the page below it.
  GuiTest::StubPage settings(171);
  // Shown first so that it is the page below 360, to which Back must return. Home in between must
  // change nothing.
  manager->showScreen(171, true);
  GuiTest::Flush();
  Open<DetailsPresenter>(360);
  manager->onGlobalKeyPress(GUI_QMLDefinitions_C::QML_KeyEvent_E_Home);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 360);
  manager->onGlobalKeyPress(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 171);
}

// Unlike page 360 in the test before, page 359 does not return to the page below: application 40
// with external adjustment state 12 leads to result page 158.
TEST_F(SCR_StatusNotificationsDetailsPresenter, CloseDuringAnExternalAdjustmentResultShowsItsPage) {
  SwitchTo(40);
  BalanceBusiness::APP_AdjustmentStateData_ST state{};
  state.state = 12;
  HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_ExternalAdjustmentStateChanged(state);
  GuiTest::StubPage result(158);
  Open<DetailsPresenter>(359);
  manager->onGlobalKeyPress(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 158);
  // Set back to 0 because the shared model would carry the result state into the next test.
  state.state = 0;
  HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_ExternalAdjustmentStateChanged(state);
}

}  // namespace

#include "test_SCR_NotificationPages.moc"
