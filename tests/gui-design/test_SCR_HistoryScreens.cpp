// The history screens through the screen manager and its QML root, on histories stored
// through the real history manager in the sandbox: the data handler's default filter on
// a set clock and its query, the top level, the paged lists with their icons and keys,
// the filter pages and the publishing page against the recording balance access. Rows
// go into a recording container; the return to a list is checked on the page's own.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QVariant>
#include <memory>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "TesterLogin.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_MaintenanceUpdate.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryDataHandler.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryDetailsPresenters.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryFilterPresenters.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryListPresenter.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryPublishPreInfoPresenter.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryTopLevelPresenter.h"

namespace {

using Strings = std::vector<std::string>;
using HMI::GUI_QMLDefinitions_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
using BalanceBusiness::CFG_HistoryUnions_U;
using Utilities::SYS_Clock_ST;
using Utilities::SYS_Date_ST;

constexpr int kAE = GUI_QMLDefinitions_C::State_AE;
constexpr int kIN = GUI_QMLDefinitions_C::State_IN;

// Reduces an icon address to its bare name by cutting the prefix, which is 13 characters long;
// other values pass as their text. An invalid QVariant becomes an empty string, which is how the
// rows show a missing icon.
std::string Text(const QVariant& value) {
  const QString text = value.toString();
  return text.startsWith(QStringLiteral("qrc:///icons/")) ? text.mid(13).toStdString() : text.toStdString();
}

// Compares field by field, so that a default-constructed date can be used in the expectations as
// the zero date.
bool SameDate(const SYS_Date_ST& a, const SYS_Date_ST& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year;
}

// Formats through the same utility as the screens, so the expected texts do not depend on a date
// format written into the tests.
std::string DateText(const SYS_Date_ST& date) { return HMI::GUI_ScreenUtility_C::formatDateString(date).toStdString(); }

// A list container that keeps one row per item it is asked to make: the function's
// short name, the item index and the texts, icons by name.
class ListRecorder : public QObject {
  Q_OBJECT

 public:
  // Items made without an index get -1. The position of a text within texts depends on the kind,
  // because each create function picks its own order.
  struct Row {
    std::string kind;
    int index;
    Strings texts;
  };

  // A presenter empties its container before it builds a page again, so after a page turn the rows
  // hold the new page only and the tests need not clear them.
  Q_INVOKABLE void destroyItems() { rows.clear(); }
  Q_INVOKABLE void createPureHeadlineTextItem(const QVariant& label) { Add("text", -1, {label}); }
  Q_INVOKABLE void createLeftIconLabelNewItem(const QVariant& index, const QVariant& icon, const QVariant& label,
                                              const QVariant&) {
    Add("nav", index.toInt(), {icon, label});
  }
  // Five texts: left icon, label, value and two right icons. For an adjustment the result icon is
  // thus text 3 and the drill-down icon text 4.
  Q_INVOKABLE void createLeftIconLabelValueRightTwoIconsNewItem(const QVariant& index, const QVariant& left,
                                                                const QVariant& label, const QVariant& value,
                                                                const QVariant& right1, const QVariant& right2,
                                                                const QVariant&) {
    Add("row", index.toInt(), {left, label, value, right1, right2});
  }
  // This layout has no left icon; the empty first text keeps label and value at the same positions
  // as in the other "row" layouts.
  Q_INVOKABLE void createLabelValueRightIconNewItem(const QVariant& index, const QVariant& label, const QVariant& value,
                                                    const QVariant& right, const QVariant&) {
    Add("row", index.toInt(), {QVariant(), label, value, right});
  }
  Q_INVOKABLE void createLeftIconLabelValueRightIconNewItem(const QVariant& index, const QVariant& left,
                                                            const QVariant& label, const QVariant& value,
                                                            const QVariant& right, const QVariant&) {
    Add("row", index.toInt(), {left, label, value, right});
  }
  Q_INVOKABLE void createLeftIconLabelRightIconNewItem(const QVariant& index, const QVariant& left,
                                                       const QVariant& label, const QVariant& right, const QVariant&,
                                                       const QVariant&) {
    Add("entry", index.toInt(), {left, label, right});
  }
  // The state is kept as "on" or "off" at position 1, the same place that updateSelectedState
  // writes to.
  Q_INVOKABLE void createValueRightRadioNewItem(const QVariant& index, const QVariant& value, const QVariant& selected,
                                                const QVariant&) {
    Add("radio", index.toInt(), {value, selected.toBool() ? "on" : "off"});
  }
  Q_INVOKABLE void createLabelValueNewItem(const QVariant& index, const QVariant& label, const QVariant& value,
                                           const QVariant&) {
    Add("value", index.toInt(), {label, value});
  }
  Q_INVOKABLE void createValueCheckboxIconItemNew(const QVariant& index, const QVariant& value, const QVariant& checked,
                                                  const QVariant&) {
    Add("check", index.toInt(), {value, checked.toBool() ? "on" : "off"});
  }
  // Replaces text 1 of whatever row has the index, whatever its kind; that is the value only in
  // kinds recorded as label and value. Rows with fewer than two texts are left alone.
  Q_INVOKABLE void updateValueText(const QVariant& index, const QVariant& value) {
    for (Row& row : rows) {
      if (row.index == index.toInt() && row.texts.size() > 1) row.texts[1] = Text(value);
    }
  }
  // Ticks are changed in place without building the list again, so the recorder has to follow them
  // for a later look at the "check" or "radio" rows.
  Q_INVOKABLE void updateSelectedState(const QVariant& index, const QVariant& value) {
    for (Row& row : rows) {
      if (row.index == index.toInt() && row.texts.size() > 1) row.texts[1] = value.toBool() ? "on" : "off";
    }
  }
  Q_INVOKABLE void createPanelItemTop(const QVariant&) { Add("top", -1, {}); }
  Q_INVOKABLE void createPanelItemBottom(const QVariant&) { Add("bottom", -1, {}); }
  Q_INVOKABLE void createPanelItemDividerTop(const QVariant&) { Add("divider", -1, {}); }
  Q_INVOKABLE void createPanelItemDividerBottom(const QVariant&) { Add("divider", -1, {}); }
  Q_INVOKABLE void createPanelItemCenterHeight2(const QVariant& index, const QVariant& label, const QVariant& icon,
                                                const QVariant&) {
    Add("count", index.toInt(), {label, icon});
  }
  Q_INVOKABLE void createPanelItemCenter(const QVariant& index, const QVariant& label, const QVariant& value,
                                         const QVariant&, const QVariant&) {
    Add("panel", index.toInt(), {label, value});
  }
  // The detail pages' rows: label, value and "red" for a red value.
  Q_INVOKABLE void createPanelItemCenterValueAutoWrapNarrow(const QVariant& index, const QVariant& label,
                                                            const QVariant& value, const QVariant& red,
                                                            const QVariant&) {
    Add("wrap", index.toInt(), {label, value, red.toBool() ? "red" : ""});
  }
  Q_INVOKABLE void createPanelItemLabelValueCenterHeight2(const QVariant& index, const QVariant& label,
                                                          const QVariant& value, const QVariant&, const QVariant& red) {
    Add("tall", index.toInt(), {label, value, red.toBool() ? "red" : ""});
  }
  // The routine-test details' titles and inner panels.
  Q_INVOKABLE void createTitleWithBottomLine(const QVariant& index, const QVariant& title, const QVariant&) {
    Add("title", index.toInt(), {title});
  }
  Q_INVOKABLE void createTitleSectionItem(const QVariant& index, const QVariant& title, const QVariant&,
                                          const QVariant&, const QVariant&) {
    Add("section", index.toInt(), {title});
  }
  Q_INVOKABLE void createPanelItemTopBarGe(const QVariant&) { Add("top bar", -1, {}); }
  Q_INVOKABLE void createPanelItemBottomBarGe(const QVariant&) { Add("bottom bar", -1, {}); }
  // Positions are appended and not overwritten, so a test sees each scroll order of a page turn
  // and not just the last one.
  Q_INVOKABLE void setScrollbarItemPosition(const QVariant& position) { positions.push_back(position.toDouble()); }
  // Answers the presenter's question for the visible share of the list; with 0.25 the end of the
  // list is at position 0.75.
  Q_INVOKABLE QVariant getScrollbarItemSize() { return scrollSize; }

  // The rows of a kind.
  std::vector<Row> Of(const std::string& kind) const {
    // Returns copies, so a result stays usable after the presenter has built its rows again.
    std::vector<Row> found;
    for (const Row& row : rows) {
      if (row.kind == kind) found.push_back(row);
    }
    return found;
  }
  // Leaves scrollSize as it is, since that is an input set by the test and not something recorded.
  void Clear() {
    rows.clear();
    positions.clear();
  }

  std::vector<Row> rows;
  std::vector<double> positions;
  double scrollSize{0.25};

 private:
  void Add(const char* kind, int index, std::initializer_list<QVariant> values) {
    Row row{kind, index, {}};
    for (const QVariant& value : values) row.texts.push_back(Text(value));
    rows.push_back(std::move(row));
  }
};

// Both are singletons that outlive a test case, which is why the fixture sets them to a known
// state before and after each case.
HMI::SCR_HistoryDataHandler_C* History() { return HMI::SCR_HistoryDataHandler_C::Instance(); }
BalanceBusiness::UTL_HistoryMngr_C* Store() { return BalanceBusiness::UTL_HistoryMngr_C::Instance(); }

SYS_Clock_ST Noon(uint8_t day, uint8_t month, uint16_t year) { return {{day, month, year}, {12, 0, 0, 0}}; }

// Runs a case on the real store, history manager and screen manager with doubled settings access.
// The order in SetUp matters: store first, then the doubles, the models and the screens, then the
// clock, and only then the handler's default filter, which is computed from that clock.
class HistoryFixture : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    // An ASSERT that fails in the base SetUp only leaves that function, so without this check the
    // fixture would go on with a sandbox that was not set up.
    if (HasFatalFailure()) return;
    // The rings' counters from this case's store: an earlier case's stay in the manager.
    Store()->Init();
    doubles.Reset();
    // These three switches together make publishing available; a case that needs the printer icon
    // hidden or inactive turns one of them off itself.
    doubles.settings.publishIconShown = true;
    doubles.settings.settingPublishEnable = true;
    doubles.settings.testAdjustmentPublish = true;
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    HMI::GUI_UserManagement_C::Instance()->Init();
    // Has to come before ResetHandler: the default filter ends on this day and starts a year
    // earlier, on 15 June 2023, and several cases expect just these dates.
    SetToday({15, 6, 2024});
    ResetHandler();
    // Page 24 is the neutral page that cases start from and end on, so that a history page opened
    // next is really entered and not merely kept.
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
  void TearDown() override {
    // Leaves the history pages first, while the row recorder and the records they work on still
    // exist; only then are the records released and the store closed.
    manager->showScreen(24, true);
    GuiTest::Flush();
    // An empty function takes the place of the case's clock, so the fixed day does not reach into
    // the next case.
    History()->setClockSource({});
    ResetHandler();
    History()->releaseHistoryData();
    Store()->Release();
    BusinessFixture::TearDown();
  }
  static void ResetHandler() {
    auto* history = History();
    history->set_historyDetailedIndex(0);
    history->set_isFirstTimeEnterListScreen(false);
    history->set_historyFilterTimeStartOrEnd(0);
    history->set_categoryIndex(0);
    // The default filter keeps the history kind it finds, so the kind has to be reset by itself,
    // before the call that restores the rest.
    history->setFilterHistoryType(BalanceBusiness::CFG_HISTORY_ROUTINE_TEST);
    history->setHistoryFilterDefault();
  }
  static void SetToday(SYS_Date_ST today) {
    // The day is captured by value, because the handler keeps the function and calls it long after
    // SetToday has returned.
    History()->setClockSource([today](SYS_Clock_ST& clock) {
      clock = {today, {10, 0, 0, 0}};
      return true;
    });
  }
  // n error-log records, the oldest first, on consecutive days from the first.
  static void StoreErrors(int n, SYS_Clock_ST first = Noon(1, 1, 2024), uint32_t category = 4) {
    auto record = std::make_unique<BalanceBusiness::CFG_ErrorLog_ST>();
    for (int i = 0; i < n; ++i) {
      record->category = category;
      record->clock = first;
      // Counts in months of 28 days, so that each day exists in each month: from 1 January, record
      // 27 falls on 28 January and record 28 on 1 February. The year is not carried, so a series
      // must end within the year it starts in.
      record->clock.date.day = static_cast<uint8_t>(1 + (first.date.day - 1 + i) % 28);
      record->clock.date.month = static_cast<uint8_t>(first.date.month + (first.date.day - 1 + i) / 28);
      // The store answers 1 for success. A failed ASSERT leaves only this helper; the case itself
      // runs on, already marked as failed.
      ASSERT_EQ(Store()->StoreErrorLog(*record), 1) << i;
    }
  }
  static void StoreService(const SYS_Date_ST& done, const char* technician) {
    BalanceBusiness::CFG_ServiceHistory_ST record{};
    record.clock = {done, {9, 0, 0, 0}};
    record.lastService = done;
    // The next service is the same day one year on, so a record of 2.2.2024 is expected to show
    // 2.2.2025. A 29 February would give a date that does not exist.
    record.nextService = {done.day, done.month, static_cast<uint16_t>(done.year + 1)};
    // Cuts a long name to the field and terminates it in any case.
    std::snprintf(record.text, sizeof record.text, "%s", technician);
    ASSERT_EQ(Store()->StoreServiceHistory(record), 1);
  }
  static void StoreAdjustmentBy(const char* user, const SYS_Clock_ST& clock) {
    auto record = std::make_unique<BalanceBusiness::CFG_AdjustmentHistory_ST>();
    // Allocated with value-initialisation; the fields not set here are left at their initial
    // values.
    record->category = 2;
    record->clock = clock;
    std::snprintf(record->userName, sizeof record->userName, "%s", user);
    ASSERT_EQ(Store()->StoreAdjustmentHistory(*record), 1);
  }
  // Shows a page and returns its presenter, or null with a failed expectation when another page or
  // type came up, so callers must check before use. The content is then built a second time, into
  // the recorder, and the presenter goes on building there; that is how rows change after a later
  // Click.
  template <class Presenter>
  Presenter* Show(int page, bool push = false) {
    manager->showScreen(page, push);
    GuiTest::Flush();
    auto* presenter = dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(presenter, nullptr) << page;
    rows.Clear();
    if (presenter != nullptr) presenter->createGenericContentItems(&rows);
    // Drops the access calls made while the page was opened, so a case counts only those that its
    // own keys cause.
    calls.Clear();
    return presenter;
  }
  // A list opened from the top level: it queries.
  HMI::SCR_HistoryListPresenter_C* OpenList(int page) {
    // The flag tells the list to run its query when it is shown, and the list takes it back
    // afterwards. Without it the list would show whatever records the handler holds.
    History()->set_isFirstTimeEnterListScreen(true);
    return Show<HMI::SCR_HistoryListPresenter_C>(page, true);
  }
  // Page changes are completed through the event loop, so the current page may be read only after
  // the flush.
  void Press(HMI::SCR_BasePresenter_C* presenter, GUI_QMLDefinitions_C::QML_KeyEvent_E key) {
    presenter->handleKeyEvent(key);
    GuiTest::Flush();
  }
  // The item is the index within the page shown, with its navigation items counted, and not the
  // number of the record.
  void Click(HMI::SCR_RegularBasePresenter_C* presenter, int item) {
    presenter->contentItemClicked(21, item);
    GuiTest::Flush();
  }

  GuiTest::Calls calls;
  // Refers to the shared doubles, so a change made here acts on the presenters at once; SetUp
  // resets them for each case.
  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
  QQmlApplicationEngine engine;
  ListRecorder rows;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  HMI::SCR_RegularScreenDataHandler_C* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
};

// ---------------------------------------------------------------- the data handler

using HistoryDataHandler = HistoryFixture;

TEST_F(HistoryDataHandler, DefaultFilterRunsOverTheLastYearNotBefore2020) {
  struct Row {
    SYS_Date_ST today;
    SYS_Date_ST start;
  };
  // A year back from 15.6.2020 would be 15.6.2019, so the start is held at 1.1.2020; 1.1.2021
  // lands exactly on that limit. Other days simply go back one year.
  const Row table[] = {
      {{15, 6, 2020}, {1, 1, 2020}},
      {{10, 3, 2025}, {10, 3, 2024}},
      // 29 February 2023 does not exist: the picker would show another day.
      {{29, 2, 2024}, {28, 2, 2023}},
      {{1, 1, 2021}, {1, 1, 2020}},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(std::to_string(row.today.day) + "." + std::to_string(row.today.month) + "." +
                 std::to_string(row.today.year));
    SetToday(row.today);
    auto* history = History();
    history->setFilterHistoryType(BalanceBusiness::CFG_HISTORY_SERVICE);
    // Type and names are given values other than the default, so the checks below show that they
    // were really reset.
    history->setFilterType(2);
    history->getHistoryFilter().users = {"anna"};
    history->setHistoryFilterDefault();
    const auto& filter = history->getHistoryFilter();
    // The unary plus prints the day and month as numbers; as 8-bit values they would come out as
    // characters.
    EXPECT_TRUE(SameDate(filter.first.date, row.start))
        << +filter.first.date.day << "." << +filter.first.date.month << "." << filter.first.date.year;
    EXPECT_TRUE(SameDate(filter.last.date, row.today));
    // A sum of 0 covers three fields at once, as none of them can be negative in a valid time.
    EXPECT_EQ(filter.first.time.hour + filter.first.time.minute + filter.first.time.second, 0);
    EXPECT_EQ(filter.last.time.hour, 23);
    EXPECT_EQ(filter.last.time.minute, 59);
    EXPECT_EQ(filter.last.time.second, 59);
    EXPECT_EQ(filter.kind, 0u);
    EXPECT_TRUE(filter.users.empty());
    EXPECT_EQ(filter.value, BalanceBusiness::CFG_HISTORY_SERVICE) << "the kind stays";
  }
}

TEST_F(HistoryDataHandler, WholeFilterReplacesTheKindAndWritesSignalOnlyOnAChange) {
  BalanceBusiness::CFG_HistoryFilter_ST filter{};
  filter.value = BalanceBusiness::CFG_HISTORY_ERROR;
  filter.kind = 2;
  filter.users = {"x"};
  // Replaces the whole filter, the history kind included, unlike the default filter, which leaves
  // the kind alone.
  History()->setHistoryFilter(filter);
  BalanceBusiness::CFG_HistoryAndLogType_E kind{};
  History()->getFilterHistoryCategory(kind);
  EXPECT_EQ(kind, BalanceBusiness::CFG_HISTORY_ERROR);
  EXPECT_EQ(History()->getHistoryFilterType(), 2u);

  // The fixture has set the index to 0, so the first write of 3 is a change and signals, and the
  // second is not.
  QSignalSpy spy(History(), &HMI::SCR_HistoryDataHandler_C::categoryIndexChanged);
  History()->set_categoryIndex(3);
  History()->set_categoryIndex(3);
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(HistoryDataHandler, AQueryWithoutRecordsStoresZeroAndTwoZeroDates) {
  // Leaves two records, a count, dates and a name behind, so the query has something to clear: an
  // empty result must not show the numbers of the one before.
  History()->getHistoryDataList()->resize(2);
  History()->setHistoryDataInfo(2, {3, 3, 2024}, {4, 4, 2024}, {"old"});
  // No software update has been stored in this case, so the query runs properly and finds nothing.
  History()->setFilterHistoryType(BalanceBusiness::CFG_HISTORY_SOFTWARE);
  EXPECT_EQ(HMI::SCR_QueryHistory(doubles.settings), 0);
  EXPECT_TRUE(History()->getHistoryDataList()->empty());
  EXPECT_EQ(History()->getHistoryDataNumber(), 0);
  EXPECT_TRUE(SameDate(History()->getHistoryStartDate(), {}));
  EXPECT_TRUE(SameDate(History()->getHistoryEndDate(), {}));
  EXPECT_TRUE(History()->getHistoryUserNameList().empty());
}

TEST_F(HistoryDataHandler, ACountAboveTheRecordsHeldIsLimitedToThem) {
  History()->getHistoryDataList()->resize(3);
  // Claims 500 records where the list holds 3. The number kept must be 3, because pages and
  // steppers use it as the bound for indexes into the list.
  History()->setHistoryDataInfo(500, {}, {}, {});
  EXPECT_EQ(History()->getHistoryDataNumber(), 3);
}

TEST_F(HistoryDataHandler, TheRecordsAreFreedWhenTheTopLevelLeavesTheStack) {
  StoreErrors(3);
  // Puts the top level on the stack first and the list on top of it, so the two steps back below
  // can be told apart.
  manager->showScreen(389, true);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 389);
  (void)OpenList(399);
  ASSERT_EQ(History()->getHistoryDataNumber(), 3);
  manager->goToPreviousScreen();  // back to 389
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 389);
  EXPECT_EQ(History()->getHistoryDataList()->size(), 3u) << "kept while the top level is stacked";
  manager->goToPreviousScreen();
  GuiTest::Flush();
  // The capacity is checked and not just the size: clear() alone would empty the vector and keep
  // its memory.
  EXPECT_EQ(History()->getHistoryDataList()->capacity(), 0u);
  EXPECT_EQ(History()->getHistoryDataNumber(), 0);
}

// ---------------------------------------------------------------- the top level

using HistoryTopLevel = HistoryFixture;

// Goes through the six items twice over: first their icons on one showing, then a click on each
// with the page it must open.
TEST_F(HistoryTopLevel, ListsTheSixHistoriesEachOpeningItsListPushed) {
  auto* top = Show<HMI::SCR_HistoryTopLevelPresenter_C>(389, true);
  ASSERT_NE(top, nullptr);
  const Strings icons = {"history_adjustment_header", "history_test_header",      "history_service_header",
                         "history_activity_header",   "history_sw_update_header", "history_error_header"};
  ASSERT_EQ(rows.Of("entry").size(), 6u);
  // Reads the rows by position, which is possible because the six entries are the first items that
  // the page makes.
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(rows.rows[i].texts[0], icons[i]);
  EXPECT_EQ(top->ContentTitleMainText(), QStringLiteral("History"));
  EXPECT_EQ(top->ActionBarBottomType(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenOk);

  // The index is the item clicked, so item 0 must open page 394 and item 5 page 399.
  const int pages[] = {394, 395, 396, 397, 398, 399};
  for (int item = 0; item < 6; ++item) {
    SCOPED_TRACE(item);
    // Fetches and checks the presenter again in each round, since the round before has left the
    // page and returned to it.
    auto* shown = Show<HMI::SCR_HistoryTopLevelPresenter_C>(389, false);
    ASSERT_NE(shown, nullptr);
    shown->contentItemClicked(21, item);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), pages[item]);
    const auto stacked = manager->stackedPages();
    ASSERT_FALSE(stacked.empty());
    // The front of the stack is the page pushed last, which shows that the list was put over the
    // top level and did not replace it.
    EXPECT_EQ(stacked.front(), pages[item]);
    EXPECT_FALSE(History()->isFirstTimeEnterListScreen()) << "the list has queried";
    manager->goToPreviousScreen();
    GuiTest::Flush();
  }
}

TEST_F(HistoryTopLevel, EveryShowingResetsTheFilter) {
  manager->showScreen(389, true);
  GuiTest::Flush();
  auto* list = OpenList(395);
  ASSERT_NE(list, nullptr);
  // Changes the filter type, the start and the choice, so that going back to the top level has
  // something to reset on each of the three.
  History()->setFilterType(1);
  History()->setHistoryFilterStartTime({1, 5, 2024});
  History()->set_historyFilterChoice(1);
  manager->goToPreviousScreen();
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 389);
  EXPECT_EQ(History()->getHistoryFilterType(), 0u);
  // With the fixture's day, 15 June 2024, the default start lies one year earlier.
  EXPECT_TRUE(SameDate(History()->getHistoryFilter().first.date, {15, 6, 2023}));
  EXPECT_EQ(History()->historyFilterChoice(), 0);
}

TEST_F(HistoryTopLevel, WithoutTheRightItGoesBackAtOnce) {
  // Turns user management on and logs in a user whose right 97, "Show history", is off.
  ASSERT_TRUE(GuiTest::LogInTester(true, {{97, 0}}));
  manager->showScreen(389, true);
  GuiTest::Flush();
  // The page that follows is not named, as only the refusal matters here.
  EXPECT_NE(manager->getCurrentScreenID(), 389);
  // Turns user management off again; the login is not part of the fixture and would still hold in
  // the next case.
  ASSERT_TRUE(GuiTest::LogInTester(false, {}));
}

// ---------------------------------------------------------------- the lists

using HistoryList = HistoryFixture;

// Turns through each list from the newest page to the oldest and compares the item indexes. The
// navigation item on top takes index 0, so on the pages after the first the records begin at 1.
TEST_F(HistoryList, PagesHoldFiftyRowsAndTheNavigationItems) {
  struct Page {
    int rows;
    int firstRow;  // item index of the first record row
    bool up;       // "Show next items" at item 0
    int down;      // item index of "Show previous items", -1 for none
  };
  struct Case {
    int records;
    std::vector<Page> pages;
  };
  // With 120 records the middle page has item 0 to go up, records at 1 to 50 and item 51 to go
  // down; the last page has the remaining 20 at 1 to 20. With exactly 50 there is no second page
  // and no navigation item.
  const Case cases[] = {
      {50, {{50, 0, false, -1}}},
      {51, {{50, 0, false, 50}, {1, 1, true, -1}}},
      {120, {{50, 0, false, 50}, {50, 1, true, 51}, {20, 1, true, -1}}},
  };
  int stored = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    // Adds only what is missing to reach the count, that is 50, then 1, then 69 records. The dates
    // start again on 1 January with each call, which does not matter here.
    StoreErrors(c.records - stored);
    stored = c.records;
    auto* list = OpenList(399);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->recordCount(), c.records);
    ASSERT_EQ(list->pageCount(), c.pages.size());
    for (size_t p = 0; p < c.pages.size(); ++p) {
      SCOPED_TRACE(p);
      const Page& page = c.pages[p];
      // The click at the end of the round before has already made the presenter build this page
      // into the recorder.
      const auto records = rows.Of("row");
      ASSERT_EQ(static_cast<int>(records.size()), page.rows);
      EXPECT_EQ(records.front().index, page.firstRow);
      EXPECT_EQ(records.back().index, page.firstRow + page.rows - 1);
      const auto navigation = rows.Of("nav");
      ASSERT_EQ(navigation.size(), (page.up ? 1u : 0u) + (page.down >= 0 ? 1u : 0u));
      if (page.up) {
        EXPECT_EQ(navigation.front().index, 0);
        EXPECT_EQ(navigation.front().texts, (Strings{"up_header", "Show next items"}));
      }
      if (page.down >= 0) {
        EXPECT_EQ(navigation.back().index, page.down);
        EXPECT_EQ(navigation.back().texts, (Strings{"down_header", "Show previous items"}));
        // Turns to the next page with the index expected above, so a wrong index would also stop
        // the walk through the pages.
        Click(list, page.down);
        EXPECT_EQ(rows.positions, (std::vector<double>{0.0})) << "the top of the next page";
        // Emptied so that the next turn is again compared with a single position.
        rows.positions.clear();
      }
    }
    // Leaves the list, so that OpenList enters it anew and queries with the records added in the
    // next round.
    manager->goToPreviousScreen();
    GuiTest::Flush();
  }
}

TEST_F(HistoryList, WithoutRecordsOneTextAndBothIconsInactive) {
  auto* list = OpenList(399);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0].kind, "text");
  EXPECT_EQ(rows.rows[0].texts[0], "No entries.");
  EXPECT_EQ(list->ActionBarCenterType(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_PureOneIconCenter)
      << "the error log offers no printer";
  // Neither a record nor a filter is there, so the key has nothing to act on; with a filter set
  // the icon stays active even on an empty list.
  EXPECT_EQ(data->ActionBarOneCenterIconState(), kIN);
  Press(list, GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter1);
  EXPECT_EQ(manager->getCurrentScreenID(), 399) << "nothing to filter";
}

// Items map to records by page: two full pages before it make 100, and item 7 is the seventh
// record below the navigation item at 0, so the record is 2 * 50 + (7 - 1) = 106.
TEST_F(HistoryList, TheThirdPageItemSevenOpensRecord106) {
  StoreErrors(120);
  auto* list = OpenList(399);
  ASSERT_NE(list, nullptr);
  // The item to go down is 50 on the first page and 51 on the second, where the item to go up has
  // moved the records by one.
  Click(list, 50);
  Click(list, 51);
  ASSERT_EQ(list->currentPage(), 2);
  Click(list, 7);
  EXPECT_EQ(History()->errorLogHistoryIndex(), 106);
  EXPECT_EQ(manager->getCurrentScreenID(), 405);
}

TEST_F(HistoryList, TurningBackShowsTheEndOfThePreviousPage) {
  StoreErrors(120);
  auto* list = OpenList(399);
  ASSERT_NE(list, nullptr);
  rows.scrollSize = 0.25;
  Click(list, 50);
  Click(list, 0);
  EXPECT_EQ(list->currentPage(), 0);
  // The first position belongs to the turn forward, to the top of the page; the second belongs to
  // the turn back and is 1 - 0.25, the end of the list.
  ASSERT_EQ(rows.positions.size(), 2u);
  EXPECT_DOUBLE_EQ(rows.positions[1], 0.75);
}

TEST_F(HistoryList, BackFromTheDetailsTurnsToThePageOfTheRecordShownLast) {
  // 160 records make four pages, so the second and third each have 50 records and both navigation
  // items, 52 items in all.
  StoreErrors(160);
  struct Case {
    int detailed;
    int page;
    double position;
  };
  // Record 120 is on page 2 as its row 20, item 21, and the position is (21 - 2) / 52, so two
  // items stay visible above it. Record 75 gives item 26 and 24 / 52. For record 100, item 1, the
  // result would be negative and is held at 0.
  const Case cases[] = {{120, 2, 19.0 / 52.0}, {75, 1, 24.0 / 52.0}, {100, 2, 0.0}, {0, 0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detailed);
    auto* list = OpenList(399);
    ASSERT_NE(list, nullptr);
    Click(list, 3);  // opens record 3, the details page is shown over the list
    ASSERT_EQ(manager->getCurrentScreenID(), 405);
    // Stands in for stepping on the details page: on return the list goes by this index and not by
    // the record clicked.
    History()->set_historyDetailedIndex(c.detailed);
    manager->goToPreviousScreen();
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 399);
    EXPECT_EQ(list->currentPage(), c.page);
    // The list has used the index and set it back, so a later showing does not jump to the same
    // record again.
    EXPECT_EQ(History()->historyDetailedIndex(), 0);
    // The page's own container, which the list built on its return.
    QQuickItem* container = nullptr;
    // The page tree may hold several containers of this name; the one wanted is visible and has
    // more items than a list without records would make.
    for (QQuickItem* item : engine.rootObjects().first()->findChildren<QQuickItem*>(QStringLiteral("listContainer"))) {
      if (item->isVisible() && item->property("createdItemList").toList().size() > 2) container = item;
    }
    ASSERT_NE(container, nullptr);
    EXPECT_NEAR(container->property("rememberedPosition").toDouble(), c.position, 1e-9);
    manager->goToPreviousScreen();
    GuiTest::Flush();
  }
}

// Walks one list through the states of its two keys: printer on, off and on again, no printer icon
// at all, and a filter without a result.
TEST_F(HistoryList, IconsFollowTheRecordsTheFilterAndThePrinter) {
  StoreAdjustmentBy("anna", Noon(2, 2, 2024));
  auto* list = OpenList(394);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->ActionBarCenterType(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_PureTwoIconCenter);
  EXPECT_EQ(Text(data->ActionBarTwoCenter21IconSource()), "printer_action_center_21");
  EXPECT_EQ(Text(data->ActionBarTwoCenter22IconSource()), "filter_OFF_action_center_21");
  EXPECT_EQ(data->ActionBarTwoCenter21IconState(), kAE);
  EXPECT_EQ(data->ActionBarTwoCenter22IconState(), kAE);

  // A printer switched off and on again while the list shows (event 69).
  doubles.settings.settingPublishEnable = false;
  // The event makes the list read the publishing settings again; changing the double alone would
  // not touch an icon already shown.
  list->handleBalanceEvent(69);
  EXPECT_EQ(data->ActionBarTwoCenter21IconState(), kIN);
  Press(list, GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter21);
  EXPECT_EQ(manager->getCurrentScreenID(), 394) << "the inactive printer key is refused";
  doubles.settings.settingPublishEnable = true;
  list->handleBalanceEvent(69);
  EXPECT_EQ(data->ActionBarTwoCenter21IconState(), kAE);

  // Without the publish icon the filter is the single centre icon.
  doubles.settings.publishIconShown = false;
  list->handleBalanceEvent(69);
  EXPECT_EQ(list->ActionBarCenterType(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_PureOneIconCenter);
  // The filter icon now comes from the data of the single centre icon, so a check of the two-icon
  // properties would read old values.
  EXPECT_EQ(Text(data->ActionBarOneCenterIconSource()), "filter_OFF_action_center_21");

  // A filter that found nothing can still be changed.
  History()->setFilterType(1);
  // The range of two days in January 2020 lies before the only record, of 2 February 2024, so the
  // query finds nothing.
  History()->setHistoryFilterStartTime({1, 1, 2020});
  History()->setHistoryFilterEndTime({2, 1, 2020});
  (void)HMI::SCR_QueryHistory(doubles.settings);
  // The query ran outside the list, so the list has to take over the new result and then set its
  // icons from it, in this order.
  list->initializeData();
  list->setActionBar();
  EXPECT_EQ(list->recordCount(), 0);
  EXPECT_EQ(Text(data->ActionBarOneCenterIconSource()), "filter_action_center_21");
  // Differs from a list that is empty without a filter: here the key must work, or the user could
  // not undo the filter.
  EXPECT_EQ(data->ActionBarOneCenterIconState(), kAE);
}

TEST_F(HistoryList, ThePrinterKeyOpensPublishingForTheListsHistory) {
  StoreAdjustmentBy("anna", Noon(2, 2, 2024));
  auto* list = OpenList(394);
  ASSERT_NE(list, nullptr);
  Press(list, GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter21);
  EXPECT_EQ(manager->getCurrentScreenID(), 406);
  // The publishing page learns from this index which history to send; the list sets it from its
  // own kind.
  EXPECT_EQ(History()->categoryIndex(), BalanceBusiness::CFG_HISTORY_ADJUSTMENT);
  manager->goToPreviousScreen();
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 394);
  EXPECT_EQ(list->currentPage(), 0);
}

// Checks which page the filter key leads to: the choice between date and name, 390, or the date
// range directly, 391.
TEST_F(HistoryList, TheFilterKeyOpensTheMembersFilterPage) {
  struct Case {
    int list;
    bool users;
    int page;
  };
  // Without user management there is no choice of a name, except for the service list, 396, whose
  // technicians come from the records. Software updates, 398, go to the date range even with user
  // management.
  const Case cases[] = {{394, true, 390}, {394, false, 391}, {396, false, 390},
                        {398, true, 391}, {397, true, 390},  {397, false, 391}};
  // Each list needs at least one record, because the filter key is refused on a list that has
  // neither records nor a filter.
  StoreAdjustmentBy("anna", Noon(2, 2, 2024));
  StoreService({2, 2, 2024}, "tech");
  auto software = std::make_unique<BalanceBusiness::CFG_SoftwareHistory_ST>();
  software->clock = Noon(3, 3, 2024);
  ASSERT_EQ(Store()->StoreSoftwareHistory(*software), 1);
  auto activity = std::make_unique<BalanceBusiness::CFG_Activitylog_ST>();
  activity->type = 24;
  // Goes through the general store function, which takes the history kind and a pointer; the
  // record behind the pointer must be of the type that belongs to the kind.
  ASSERT_EQ(Store()->StoryOneHistory(BalanceBusiness::CFG_HISTORY_ACTIVITY, activity.get()), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.list) + (c.users ? " with users" : ""));
    // The login comes before the list is opened, so the list and its filter key both see the user
    // management of this case.
    ASSERT_TRUE(GuiTest::LogInTester(c.users, {}));
    auto* list = OpenList(c.list);
    ASSERT_NE(list, nullptr);
    Press(list, GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter22);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
    manager->goToPreviousScreen();  // the list
    GuiTest::Flush();
    manager->goToPreviousScreen();
    GuiTest::Flush();
  }
  ASSERT_TRUE(GuiTest::LogInTester(false, {}));
}

TEST_F(HistoryList, TheContentTitleShowsTheFilter) {
  StoreService({2, 2, 2024}, "tech");
  auto* list = OpenList(396);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->ContentTitleType(), GUI_QMLDefinitions_C::QML_ContentTitleType_E_Normal);
  EXPECT_EQ(list->ContentTitleMainText(), QStringLiteral("Service history"));

  History()->setFilterType(1);
  // Called directly, because changing the filter in the handler does not by itself renew the title
  // of a list already shown.
  list->setContentTitle();
  EXPECT_EQ(list->ContentTitleType(), GUI_QMLDefinitions_C::QML_ContentTitleType_E_WithSublineLeft);
  // Only the type was set, so the dates are those of the default filter: one year up to the
  // fixture's day.
  EXPECT_EQ(data->contentTitleSubText().toStdString(),
            "Date range: " + DateText({15, 6, 2023}) + " - " + DateText({15, 6, 2024}));

  History()->setFilterType(2);
  History()->getHistoryFilter().users = {"Ann <b>", "tech"};
  list->setContentTitle();
  // The line begins with the number of names, and a name is shown as it was stored, with its angle
  // brackets.
  EXPECT_EQ(data->contentTitleSubText(), QStringLiteral("2 Service technician: Ann <b>, tech"));
}

TEST_F(HistoryList, RowsOfEachHistory) {
  StoreService({2, 2, 2024}, "tech");
  auto* service = OpenList(396);
  ASSERT_NE(service, nullptr);
  ASSERT_EQ(rows.Of("row").size(), 1u);
  // For a service the label is the day it was done and the value the day it is due again; the row
  // has no left icon.
  EXPECT_EQ(rows.rows[0].texts, (Strings{"", DateText({2, 2, 2024}), DateText({2, 2, 2025}), "drill_down_header"}));
  manager->goToPreviousScreen();
  GuiTest::Flush();

  // A version text that fills its field has no terminator; the next field is not read.
  auto software = std::make_unique<BalanceBusiness::CFG_SoftwareHistory_ST>();
  software->type = 1;
  software->clock = Noon(3, 3, 2024);
  // Fills the whole field without a terminator and puts "NEXT" behind it, so a read beyond the
  // field would add letters to the expected twenty.
  std::memset(software->versions[0], 'V', sizeof software->versions[0]);
  std::memcpy(software->versions[1], "NEXT", 4);
  ASSERT_EQ(Store()->StoreSoftwareHistory(*software), 1);
  auto* updates = OpenList(398);
  ASSERT_NE(updates, nullptr);
  ASSERT_EQ(rows.Of("row").size(), 1u);
  EXPECT_EQ(rows.rows[0].texts[0], "downgrade_header");
  EXPECT_EQ(rows.rows[0].texts[2], std::string(20, 'V'));
  manager->goToPreviousScreen();
  GuiTest::Flush();

  auto adjustment = std::make_unique<BalanceBusiness::CFG_AdjustmentHistory_ST>();
  adjustment->category = 1;
  adjustment->clock = Noon(4, 4, 2024);
  const uint32_t cancelled = 3;
  // The result is held as the first four bytes of a byte area, so it is copied in; 3 gives the
  // cancelled icon in text 3 of the row.
  std::memcpy(adjustment->result, &cancelled, sizeof cancelled);
  ASSERT_EQ(Store()->StoreAdjustmentHistory(*adjustment), 1);
  auto* adjustments = OpenList(394);
  ASSERT_NE(adjustments, nullptr);
  ASSERT_EQ(rows.Of("row").size(), 1u);
  EXPECT_EQ(rows.rows[0].texts[0], "weight_adjustment_external_header");
  EXPECT_EQ(rows.rows[0].texts[2], "External");
  EXPECT_EQ(rows.rows[0].texts[3], "message_cancelled_header");
  EXPECT_EQ(rows.rows[0].texts[4], "drill_down_header");
}

// ---------------------------------------------------------------- the filter pages

using HistoryFilters = HistoryFixture;

TEST_F(HistoryFilters, AReversedRangeIsSwappedOnApplyAndTakesWholeDays) {
  // Makes one record at noon on each day from 1 to 12 March 2025.
  StoreErrors(12, Noon(1, 3, 2025));
  SetToday({20, 3, 2025});
  auto* list = OpenList(399);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->recordCount(), 12);
  // The start is deliberately later than the end. The handler accepts this as it is, as the text
  // of page 391 below shows; the order is put right only on apply.
  History()->setHistoryFilterStartTime({10, 3, 2025});
  History()->setHistoryFilterEndTime({1, 3, 2025});
  auto* range = Show<HMI::SCR_HistoryFilterTimePresenter_C>(391);
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(rows.Of("value")[0].texts, (Strings{"From date", DateText({10, 3, 2025})}));
  // Apply does four things that the checks follow: it swaps the dates, sets the filter type to
  // date, queries, and returns to the list.
  range->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 399);
  const auto& filter = History()->getHistoryFilter();
  EXPECT_EQ(filter.kind, 1u);
  EXPECT_TRUE(SameDate(filter.first.date, {1, 3, 2025}));
  EXPECT_TRUE(SameDate(filter.last.date, {10, 3, 2025}));
  // The ten records of 1 to 10 March. The one at noon on the 10th counts only because the end
  // covers the whole day; with an end at midnight there would be nine.
  EXPECT_EQ(History()->getHistoryDataNumber(), 10);
  EXPECT_EQ(list->recordCount(), 10);
  // These are the dates of the records found; they equal the filter's here because both end days
  // have a record.
  EXPECT_TRUE(SameDate(History()->getHistoryStartDate(), {1, 3, 2025}));
  EXPECT_TRUE(SameDate(History()->getHistoryEndDate(), {10, 3, 2025}));
}

TEST_F(HistoryFilters, ApplyByDateKeepsTheNamesTickedOnTheUserPage) {
  StoreAdjustmentBy("anna", Noon(2, 2, 2024));
  StoreAdjustmentBy("bert", Noon(3, 2, 2024));
  auto* list = OpenList(394);
  ASSERT_NE(list, nullptr);
  // Starts from a filter by name, so that applying a date range has to change the type and yet
  // leave the names for the next visit to the user page.
  History()->setFilterType(2);
  History()->getHistoryFilter().users = {"bert"};
  auto* range = Show<HMI::SCR_HistoryFilterTimePresenter_C>(391);
  ASSERT_NE(range, nullptr);
  range->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(History()->getHistoryFilterType(), 1u);
  EXPECT_EQ(History()->getHistoryFilter().users, (Strings{"bert"}));
  EXPECT_EQ(History()->getHistoryDataNumber(), 2) << "the names play no part for a date filter";
  auto* users = Show<HMI::SCR_HistoryFilterUserPresenter_C>(392);
  ASSERT_NE(users, nullptr);
  // The records' names and the defined users; only the filter's name is ticked.
  Strings ticked;
  // Collects all ticked names rather than looking for one, so an extra tick would also fail the
  // case.
  for (const auto& row : rows.Of("check")) {
    if (row.texts[1] == "on") ticked.push_back(row.texts[0]);
  }
  EXPECT_EQ(ticked, (Strings{"bert"}));
  const Strings& names = users->names();
  EXPECT_NE(std::find(names.begin(), names.end(), "anna"), names.end());
  // One name is still ticked from the filter, and that is enough for apply to be offered without a
  // change on the page.
  EXPECT_TRUE(users->SaveButtonActive());
}

TEST_F(HistoryFilters, TheServiceHistoryOffersItsTechniciansFromTheRecordsOnly) {
  ASSERT_TRUE(GuiTest::LogInTester(true, {}));
  // The technician has the same name as the user logged in, which shows that this list neither
  // adds the defined users nor marks one of them as "(me)".
  StoreService({2, 2, 2024}, "tester");
  StoreService({3, 2, 2024}, "Zed");
  auto* list = OpenList(396);
  ASSERT_NE(list, nullptr);
  auto* choice = Show<HMI::SCR_HistoryFilterChoicePresenter_C>(390);
  ASSERT_NE(choice, nullptr);
  // Item 0 is the date range, item 1 the choice by name, here with the wording of the service
  // history and not yet chosen.
  EXPECT_EQ(rows.Of("radio")[1].texts, (Strings{"By service technician", "off"}));
  auto* users = Show<HMI::SCR_HistoryFilterUserPresenter_C>(392);
  ASSERT_NE(users, nullptr);
  EXPECT_EQ(users->ContentTitleMainText(), QStringLiteral("Filter by service technician"));
  // Upper-case letters sort before lower-case ones in a plain byte comparison, so "Zed" comes
  // before "tester".
  EXPECT_EQ(users->names(), (Strings{"Zed", "tester"}));
  for (const auto& row : rows.Of("check")) EXPECT_EQ(row.texts[0].find(" (me)"), std::string::npos);
  ASSERT_TRUE(GuiTest::LogInTester(false, {}));
}

TEST_F(HistoryFilters, ANameOfTheRecordsAndTheUsersIsListedOnceUpperCaseFirst) {
  ASSERT_TRUE(GuiTest::LogInTester(true, {}));
  // The name is both in a record and among the defined users, so the two sources must be merged
  // without repeating it.
  StoreAdjustmentBy("tester", Noon(2, 2, 2024));
  StoreAdjustmentBy("bert", Noon(3, 2, 2024));
  StoreAdjustmentBy("Zed", Noon(4, 2, 2024));
  auto* list = OpenList(394);
  ASSERT_NE(list, nullptr);
  auto* users = Show<HMI::SCR_HistoryFilterUserPresenter_C>(392);
  ASSERT_NE(users, nullptr);
  const Strings& names = users->names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "tester"), 1);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // Gives the position of a name, or the size of the list if it is missing; the ASSERT below
  // excludes that case before positions are compared.
  const auto at = [&names](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  ASSERT_LT(at("Zed"), static_cast<long>(names.size()));
  EXPECT_LT(at("Zed"), at("bert")) << "upper case first";
  const auto checks = rows.Of("check");
  // The name shown carries the mark "(me)", while names() holds it without; a comparison of filter
  // names must therefore use names().
  const auto me =
      std::find_if(checks.begin(), checks.end(), [](const auto& row) { return row.texts[0] == "tester (me)"; });
  EXPECT_NE(me, checks.end());
  EXPECT_FALSE(users->SaveButtonActive());
  // A tick makes Apply active, and Apply keeps exactly the ticked names.
  const int bert = static_cast<int>(std::find(names.begin(), names.end(), "bert") - names.begin());
  Click(users, bert);
  EXPECT_TRUE(users->SaveButtonActive());
  users->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(History()->getHistoryFilter().users, (Strings{"bert"}));
  EXPECT_EQ(History()->getHistoryFilterType(), 2u);
  // Three adjustments are stored and only the one of "bert" passes the filter by name.
  EXPECT_EQ(History()->getHistoryDataNumber(), 1);
  EXPECT_EQ(list->ContentTitleType(), GUI_QMLDefinitions_C::QML_ContentTitleType_E_WithSublineLeft);
  EXPECT_EQ(data->contentTitleSubText(), QStringLiteral("1 User: bert"));
  ASSERT_TRUE(GuiTest::LogInTester(false, {}));
}

TEST_F(HistoryFilters, SevenHundredNamesAreAllListedAndSelectable) {
  Strings names;
  // The numbers run from 1000 to 1699, all of four digits, so the order by text is also the order
  // by number and item 650 is user1650.
  for (int n = 0; n < 700; ++n) names.push_back("user" + std::to_string(1000 + n));
  // The double supplies the names directly, so the case needs no store of 700 records; the one
  // service record only makes the list non-empty.
  doubles.settings.historyUserNames = names;
  StoreService({2, 2, 2024}, "tech");
  auto* list = OpenList(396);
  ASSERT_NE(list, nullptr);
  auto* users = Show<HMI::SCR_HistoryFilterUserPresenter_C>(392);
  ASSERT_NE(users, nullptr);
  ASSERT_EQ(rows.Of("check").size(), 700u);
  Click(users, 650);
  Click(users, 699);
  // Index 700 is one past the last name; a click there must neither tick anything nor reach
  // outside the list.
  Click(users, 700);  // past the list: nothing
  users->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(History()->getHistoryFilter().users, (Strings{"user1650", "user1699"}));
}

TEST_F(HistoryFilters, TheDateRangeOffersTheChoiceOnlyWithUserManagementOutsideSoftwareUpdates) {
  struct Case {
    int list;
    bool users;
    bool two;
  };
  // The choice page is offered only in the first case; 394 lacks user management in the second,
  // and 398 is the software list, which has no names to filter by.
  const Case cases[] = {{394, true, true}, {394, false, false}, {398, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    ASSERT_TRUE(GuiTest::LogInTester(c.users, {}));
    auto* list = OpenList(c.list);
    ASSERT_NE(list, nullptr);
    auto* range = Show<HMI::SCR_HistoryFilterTimePresenter_C>(391);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(data->GetActionBarCenterTypeChanged(), c.two ? GUI_QMLDefinitions_C::QML_ActionBarCenter_E_TwoIconCenter
                                                           : GUI_QMLDefinitions_C::QML_ActionBarCenter_E_OneIconCenter);
    // With one icon the same key has no second icon to act on, so the page must stay.
    Press(range, GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter22);
    EXPECT_EQ(manager->getCurrentScreenID(), c.two ? 390 : 391);
    // Two steps back: from the choice or the range to the list, then out of the list, so that the
    // next round opens it anew.
    manager->goToPreviousScreen();
    GuiTest::Flush();
    manager->goToPreviousScreen();
    GuiTest::Flush();
  }
  ASSERT_TRUE(GuiTest::LogInTester(false, {}));
}

TEST_F(HistoryFilters, CancelAndBackChangeNothing) {
  StoreAdjustmentBy("anna", Noon(2, 2, 2024));
  auto* list = OpenList(394);
  ASSERT_NE(list, nullptr);
  History()->setFilterType(1);
  History()->setHistoryFilterStartTime({5, 5, 2024});
  // A copy, since getHistoryFilter returns a reference to the filter that the pages below could
  // change.
  const BalanceBusiness::CFG_HistoryFilter_ST before = History()->getHistoryFilter();
  // Reads the handler's filter anew on each call and compares the parts that the pages can change:
  // type, both dates and names.
  const auto same = [&before] {
    const auto& now = History()->getHistoryFilter();
    return now.kind == before.kind && SameDate(now.first.date, before.first.date) &&
           SameDate(now.last.date, before.last.date) && now.users == before.users;
  };

  auto* users = Show<HMI::SCR_HistoryFilterUserPresenter_C>(392);
  ASSERT_NE(users, nullptr);
  // The tick lives on the page until apply; cancel must drop it without writing it to the filter.
  Click(users, 0);
  Press(users, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel);
  EXPECT_EQ(manager->getCurrentScreenID(), 394);
  EXPECT_TRUE(same());

  auto* range = Show<HMI::SCR_HistoryFilterTimePresenter_C>(391);
  ASSERT_NE(range, nullptr);
  Press(range, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel);
  EXPECT_EQ(manager->getCurrentScreenID(), 394);
  EXPECT_TRUE(same());

  for (const Key key :
       {GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel}) {
    SCOPED_TRACE(static_cast<int>(key));
    (void)Show<HMI::SCR_HistoryFilterTimePresenter_C>(391);
    auto* picker = Show<HMI::SCR_HistoryFilterSettingsDatePresenter_C>(393);
    ASSERT_NE(picker, nullptr);
    // Moves a wheel first, so that leaving the picker has a changed date to throw away; otherwise
    // the comparison would prove nothing.
    picker->handlePickerKeyClicked(GUI_QMLDefinitions_C::QML_PickerIndex_E_1,
                                   GUI_QMLDefinitions_C::QML_PickerKey_E_Increase);
    Press(picker, key);
    EXPECT_EQ(manager->getCurrentScreenID(), 391);
    EXPECT_TRUE(same());
  }
}

TEST_F(HistoryFilters, ThePickerTakesTheChosenEndAndWritesItBack) {
  History()->setHistoryFilterEndTime({9, 5, 2024});
  // 1 chooses the end of the range and 0 the start; title, start value and the date written back
  // all follow it.
  History()->set_historyFilterTimeStartOrEnd(1);
  auto* picker = Show<HMI::SCR_HistoryFilterSettingsDatePresenter_C>(393);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(data->contentTitleMainText(), QStringLiteral("To Date"));
  EXPECT_EQ(picker->picker().getDayValue(), 9);
  EXPECT_EQ(picker->picker().getMonthValue(), 5);
  EXPECT_EQ(picker->picker().getYearValue(), 2024);
  EXPECT_TRUE(data->pickerVisible());
  picker->handlePickerKeyClicked(GUI_QMLDefinitions_C::QML_PickerIndex_E_1,
                                 GUI_QMLDefinitions_C::QML_PickerKey_E_Increase);
  // Reads the new date from the picker instead of working it out, so the case does not depend on
  // which part of the date the first wheel holds.
  const SYS_Date_ST chosen{picker->picker().getDayValue(), picker->picker().getMonthValue(),
                           picker->picker().getYearValue()};
  EXPECT_FALSE(SameDate(chosen, {9, 5, 2024}));
  // The top button changes with the first move of a wheel, as there is now a change that can be
  // cancelled.
  EXPECT_EQ(data->GetActionBarTopTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
  Press(picker, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 391);
  // Only the chosen end takes the new date; the start still has its default.
  EXPECT_TRUE(SameDate(History()->getHistoryFilter().last.date, chosen));
  EXPECT_TRUE(SameDate(History()->getHistoryFilter().first.date, {15, 6, 2023})) << "the start stays";
}

// ---------------------------------------------------------------- publishing

using HistoryPublishing = HistoryFixture;

TEST_F(HistoryPublishing, ADateFilterShowsTheSpanOfTheRecordsNotOfTheFilter) {
  // Three calls with one record each, because a single call would put the records on consecutive
  // days.
  StoreErrors(1, Noon(3, 3, 2024));
  StoreErrors(1, Noon(9, 4, 2024));
  StoreErrors(1, Noon(9, 5, 2024));
  auto* list = OpenList(399);
  ASSERT_NE(list, nullptr);
  History()->setFilterType(1);
  // The filter covers all of 2024, wider than the records on either side, so the page's dates show
  // which of the two it uses.
  History()->setHistoryFilterStartTime({1, 1, 2024});
  History()->setHistoryFilterEndTime({31, 12, 2024});
  (void)HMI::SCR_QueryHistory(doubles.settings);
  History()->set_categoryIndex(5);
  auto* publish = Show<HMI::SCR_HistoryPublishPreInfoPresenter_C>(406);
  ASSERT_NE(publish, nullptr);
  EXPECT_EQ(rows.Of("count")[0].texts, (Strings{"3 items", ""}));
  const auto panel = rows.Of("panel");
  ASSERT_EQ(panel.size(), 2u);
  EXPECT_EQ(panel[0].texts, (Strings{"From date", DateText({3, 3, 2024})}));
  // The last record is of 9 May, while the filter runs on to 31 December.
  EXPECT_EQ(panel[1].texts, (Strings{"To date", DateText({9, 5, 2024})}));
}

TEST_F(HistoryPublishing, AUserFilterShowsOneRowPerName) {
  History()->setFilterType(2);
  // An empty name has to keep its row, shown as "---", and a name with tags has to appear as
  // written.
  History()->getHistoryFilter().users = {"anna", "", "<i>bert</i>"};
  auto* publish = Show<HMI::SCR_HistoryPublishPreInfoPresenter_C>(406);
  ASSERT_NE(publish, nullptr);
  const auto panel = rows.Of("panel");
  ASSERT_EQ(panel.size(), 3u);
  EXPECT_EQ(panel[0].texts, (Strings{"User", "anna"}));
  EXPECT_EQ(panel[1].texts, (Strings{"", "---"}));
  EXPECT_EQ(panel[2].texts, (Strings{"", "<i>bert</i>"}));
  // The third name has index 3, as the item with the count stands before the names. Only the first
  // of their rows carries the label "User".
  EXPECT_EQ(panel[2].index, 3);
}

TEST_F(HistoryPublishing, TheTitleNamesTheHistoryOfTheCategory) {
  struct Case {
    int category;
    const char* title;
  };
  // The categories count the histories from 0 to 5; 6 and -1 lie on either side of that range and
  // must give an empty title.
  const Case cases[] = {{0, "Publish Tests history"},
                        {1, "Publish Adjustments history"},
                        {3, "Publish Software update"},
                        {5, "Publish Error log"},
                        {6, ""},
                        {-1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    History()->set_categoryIndex(c.category);
    // Goes by way of page 24, so that the publishing page is entered again and takes the new
    // category.
    manager->showScreen(24, true);
    GuiTest::Flush();
    auto* publish = Show<HMI::SCR_HistoryPublishPreInfoPresenter_C>(406);
    ASSERT_NE(publish, nullptr);
    EXPECT_EQ(publish->ContentTitleMainText().toStdString(), c.title);
    if (c.category > 5 || c.category < 0) {
      // Pressing confirm must not send a request for a category that names no history.
      Press(publish, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
      EXPECT_TRUE(calls.Starting("PrintHistory").empty()) << "no history to publish";
    }
  }
}

TEST_F(HistoryPublishing, OkSendsTheRequestOnceAndPublishingStartedShowsTheBusyPage) {
  History()->setFilterType(2);
  History()->getHistoryFilter().users = {"anna", "bert"};
  History()->set_categoryIndex(1);
  auto* publish = Show<HMI::SCR_HistoryPublishPreInfoPresenter_C>(406);
  ASSERT_NE(publish, nullptr);
  Press(publish, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  // A second press before publishing has started must not send the history twice.
  Press(publish, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  // The recorded call holds the category, the filter type and the names joined by a bar: 1, 2 and
  // the two names.
  EXPECT_EQ(calls.Starting("PrintHistory"), (Strings{"PrintHistory 1 2 anna|bert"}));
  EXPECT_EQ(manager->getCurrentScreenID(), 406);
  // Confirming alone leaves the page in place; the busy page comes only with the event that
  // publishing has started.
  publish->handleBalanceEvent(132);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 501);
}

// ---------------------------------------------------------------- the detail pages 402 and 400

class HistoryDetails : public HistoryFixture {
 protected:
  // Activity-log entries of the kinds and actions given, straight into the handler's list.
  static void Activities(const std::vector<std::pair<uint32_t, uint32_t>>& kinds) {
    auto* list = History()->getHistoryDataList();
    // Clearing before resizing makes all entries new, so none keeps values from an earlier call in
    // the same case.
    list->clear();
    list->resize(kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
      auto& entry = (*list)[i].activity;
      entry.type = kinds[i].first;
      entry.action = kinds[i].second;
      // Entry i gets day 1 + i and the user "u" with its number, so the rows shown tell which
      // entry they belong to: entry 3 shows 4 January and "u3".
      entry.clock = Noon(static_cast<uint8_t>(1 + i), 1, 2024);
      std::snprintf(entry.userName, sizeof entry.userName, "u%zu", i);
    }
    // The number of records has to be set after the list is filled, as it is limited to the
    // entries held.
    History()->setHistoryDataInfo(static_cast<uint16_t>(kinds.size()), {}, {}, {});
  }
  HMI::SCR_ActivityLogDetailsPresenter_C* OpenActivity(int index) {
    if (manager->getCurrentScreenID() == 402) {  // a page shown again keeps its presenter
      manager->showScreen(24, true);
      GuiTest::Flush();
    }
    // The index must be in the handler before the page is shown, because the page takes its first
    // entry from there.
    History()->set_activityLogIndex(index);
    return Show<HMI::SCR_ActivityLogDetailsPresenter_C>(402);
  }
  // The label/value rows as "label=value".
  Strings Values() const {
    Strings values;
    for (const auto& row : rows.rows) {
      // Of these kinds, "panel" rows have two texts only, so the size is checked before the third
      // is read. A red value is marked with "!" at the end.
      if (row.kind == "wrap" || row.kind == "tall" || row.kind == "panel")
        values.push_back(row.texts[0] + "=" + row.texts[1] +
                         (row.texts.size() > 2 && row.texts[2] == "red" ? "!" : ""));
    }
    return values;
  }
  std::string Clock(const SYS_Clock_ST& clock) const {
    return HMI::GUI_ScreenUtility_C::formatClockString(clock).toStdString();
  }
  // The list page opened from the top level, its row clicked: the details page with its rows.
  template <class Presenter>
  Presenter* FromList(int list, int row, int details) {
    // The list runs its query on being opened, so row 0 is the newest record stored.
    auto* page = OpenList(list);
    EXPECT_NE(page, nullptr) << list;
    if (page == nullptr) return nullptr;
    Click(page, row);
    EXPECT_EQ(manager->getCurrentScreenID(), details);
    auto* presenter = dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(presenter, nullptr) << details;
    // Drops the rows of the list, which used the same recorder, before the details are built into
    // it.
    rows.Clear();
    if (presenter != nullptr) presenter->createGenericContentItems(&rows);
    return presenter;
  }
};

TEST_F(HistoryDetails, SteppingShowsTheNextEntryItsTitleAndOnlyItsRows) {
  std::vector<std::pair<uint32_t, uint32_t>> kinds(10, {6, 0});
  // The fifth entry is of another kind and has fewer rows, so a row left over from the entry
  // before would be noticed.
  kinds[4] = {24, 0};
  Activities(kinds);
  auto* page = OpenActivity(3);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ContentTitleMainText(), QStringLiteral("Balance reset"));
  EXPECT_EQ(page->ActionBarCenterType(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_ThreeIconCenter);
  // The stepper counts from 1, so index 3 is shown as 4 of 10.
  EXPECT_EQ(data->actionBarCenterTopNumber(), 4);
  EXPECT_EQ(data->actionBarCenterTopTotalNum(), 10);
  EXPECT_EQ(Values(), (Strings{"User name=u3", "Date/Time=" + Clock(Noon(4, 1, 2024)), "Action=Balance reset"}));
  Press(page, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_EQ(page->currentIndex(), 4);
  EXPECT_EQ(data->actionBarCenterTopNumber(), 5);
  EXPECT_EQ(page->ContentTitleMainText(), QStringLiteral("Balance power-on"));
  EXPECT_EQ(Text(page->TitleBarTopIcon()), "settings_header_dark");
  // This kind has no user name row; the three rows of entry 3 are replaced by two.
  EXPECT_EQ(Values(), (Strings{"Date/Time=" + Clock(Noon(5, 1, 2024)), "Action=Power-on"}));
}

TEST_F(HistoryDetails, AKindWithoutADecoderKeepsTitleAndIconAndShowsNoRows) {
  // The middle entry has no decoder, so nothing is set for it. The third has one for its kind but
  // an action it does not know, so its icon and rows change and its title does not.
  Activities({{6, 0}, {5, 0}, {21, 9}});
  auto* page = OpenActivity(0);
  ASSERT_NE(page, nullptr);
  const QString icon = page->TitleBarTopIcon();
  EXPECT_EQ(Text(icon), "reset_header_dark");
  Press(page, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_EQ(page->ContentTitleMainText(), QStringLiteral("Balance reset"));
  EXPECT_EQ(page->TitleBarTopIcon(), icon);
  // The rows of the entry before must go even though this one builds none, or they would be read
  // as its own.
  EXPECT_TRUE(rows.rows.empty());
  Press(page, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_EQ(page->ContentTitleMainText(), QStringLiteral("Balance reset"));
  EXPECT_EQ(Text(page->TitleBarTopIcon()), "block_header_dark");
  EXPECT_EQ(Values(), (Strings{"User name=u2", "Date/Time=" + Clock(Noon(3, 1, 2024)), "Name=---", "Key=---"}));
  Press(page, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_EQ(page->currentIndex(), 2) << "the last entry: forward does nothing";
}

TEST_F(HistoryDetails, LeavingHandsTheEntryBackOnceAndAnIndexOutsideIsClamped) {
  Activities(std::vector<std::pair<uint32_t, uint32_t>>(10, {6, 0}));
  // Watches the index across both ways of leaving; no list is open underneath that would set it
  // back to 0.
  QSignalSpy spy(History(), &HMI::SCR_HistoryDataHandler_C::historyDetailedIndexChanged);
  for (const Key key :
       {GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm}) {
    // Leaving the page in the round before has released the records, so they are filled in again.
    Activities(std::vector<std::pair<uint32_t, uint32_t>>(10, {6, 0}));
    auto* page = OpenActivity(7);
    ASSERT_NE(page, nullptr);
    Press(page, key);
    EXPECT_EQ(History()->historyDetailedIndex(), 7);
  }
  // Both rounds hand back 7. Only the first write changes the value, so there is one signal.
  EXPECT_EQ(spy.count(), 1);

  struct Case {
    int asked;
    int shown;
  };
  // With ten entries, 25 is held at the last index, 9, and -3 at the first, 0.
  for (const Case c : {Case{25, 9}, Case{-3, 0}}) {
    Activities(std::vector<std::pair<uint32_t, uint32_t>>(10, {6, 0}));  // leaving released the list
    auto* page = OpenActivity(c.asked);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentIndex(), c.shown) << c.asked;
    EXPECT_EQ(data->actionBarCenterTopNumber(), c.shown + 1);
    EXPECT_FALSE(Values().empty());
  }
  Activities({{6, 0}});
  // A single entry has nothing to step to: no stepper is shown, and the two keys must leave the
  // index at 0.
  auto* single = OpenActivity(0);
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->ActionBarCenterType(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_NoneIconCenter);
  Press(single, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageForward);
  Press(single, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageBackward);
  EXPECT_EQ(single->currentIndex(), 0);
}

TEST_F(HistoryDetails, AnEmptyListShowsNoRowsAndGoesBack) {
  // The top level is put on the stack so that the empty details page has a known page to go back
  // to.
  manager->showScreen(389, true);
  GuiTest::Flush();
  Activities({});
  for (int page : {402, 400}) {
    SCOPED_TRACE(page);
    manager->showScreen(page, false);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), 389);
  }
}

// The error-log, service and software-update details, opened from their lists on
// records stored through the history manager (newest first).
TEST_F(HistoryDetails, ErrorLogEntriesOpenFromTheListAndStepWithTheirType) {
  auto record = std::make_unique<BalanceBusiness::CFG_ErrorLog_ST>();
  record->clock = Noon(2, 1, 2024);
  record->category = 1;
  record->errorNumber = 13;
  ASSERT_EQ(Store()->StoreErrorLog(*record), 1);
  // The same record object is stored twice with changed fields; the second is newer and therefore
  // row 0 of the list.
  record->clock = Noon(3, 1, 2024);
  record->category = 4;
  record->errorNumber = 5;
  record->detail1 = 7;
  record->detail2 = 9;
  ASSERT_EQ(Store()->StoreErrorLog(*record), 1);
  auto* page = FromList<HMI::SCR_ErrorLogsHistoryDetailsPresenter_C>(399, 0, 405);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ContentTitleMainText(), QStringLiteral("Unexpected failure"));
  EXPECT_EQ(Text(page->TitleBarTopIcon()), "history_error_header_dark");
  EXPECT_EQ(data->actionBarCenterTopNumber(), 1);
  EXPECT_EQ(data->actionBarCenterTopTotalNum(), 2);
  EXPECT_EQ(Values(), (Strings{"Date/Time=" + Clock(Noon(3, 1, 2024)), "Error type=System error"}));
  ASSERT_EQ(rows.Of("text").size(), 1u);
  // rfind from position 0 tests whether the text starts with the given words; what follows them is
  // left open.
  EXPECT_EQ(rows.Of("text")[0].texts[0].rfind("Source 7, Event 9.<br></br><br></br>", 0), 0u);
  Press(page, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_EQ(page->ContentTitleMainText(), QStringLiteral("Export failed"));
  EXPECT_EQ(Values(), (Strings{"Date/Time=" + Clock(Noon(2, 1, 2024)), "User name=---"}));
  ASSERT_EQ(rows.Of("text").size(), 1u);
  EXPECT_EQ(rows.Of("text")[0].texts[0],
            "Storage device or export folder are possibly write-protected.<br></br><br></br>Export file to File server "
            "is not possible.<br></br><br></br>Please check storage and folder and try to publish again.<br></br>")
      << "the blank lines as breaks of the styled text";
  std::vector<int> handed;  // the list takes the index and sets it back to 0
  // The slot writes into a local vector and has no context object to end it, so it must be
  // disconnected before the case ends.
  const auto connection = QObject::connect(History(), &HMI::SCR_HistoryDataHandler_C::historyDetailedIndexChanged,
                                           [&handed] { handed.push_back(History()->historyDetailedIndex()); });
  Press(page, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  QObject::disconnect(connection);
  EXPECT_EQ(manager->getCurrentScreenID(), 399);
  ASSERT_FALSE(handed.empty());
  // Index 1 is the entry shown after stepping once, not the row 0 that opened the page.
  EXPECT_EQ(handed.front(), 1) << "the list opens at the entry shown";
}

TEST_F(HistoryDetails, AnErrorOfTypeZeroShowsAnEmptyPageAndTitle) {
  // The category is 0, for which the details page has neither a title nor rows.
  StoreErrors(1, Noon(1, 1, 2024), 0);
  auto* page = FromList<HMI::SCR_ErrorLogsHistoryDetailsPresenter_C>(399, 0, 405);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(rows.rows.empty());
  EXPECT_TRUE(page->ContentTitleMainText().isEmpty());
  EXPECT_EQ(page->ActionBarCenterType(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_NoneIconCenter);
}

TEST_F(HistoryDetails, ServiceEntriesShowTheirDatesAndTechnicianAndOneEntryHasNoStepper) {
  // The technician's name is left empty; its row still appears, with an empty value.
  StoreService({5, 6, 2023}, "");
  auto* page = FromList<HMI::SCR_ServicesHistoryDetailsPresenter_C>(396, 0, 403);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ContentTitleMainText(), QStringLiteral("Service"));
  EXPECT_EQ(Text(page->TitleBarTopIcon()), "history_service_header_dark");
  EXPECT_EQ(page->ActionBarCenterType(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_NoneIconCenter);
  EXPECT_EQ(Values(), (Strings{"Service done on=" + DateText({5, 6, 2023}), "Next service=" + DateText({5, 6, 2024}),
                               "Service technician name="}));
  for (const Key key : {GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageForward,
                        GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageBackward}) {
    Press(page, key);
    EXPECT_EQ(page->currentIndex(), 0);
  }
  EXPECT_EQ(rows.Of("wrap").size(), 3u) << "the ends build nothing again";
  Press(page, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  EXPECT_EQ(manager->getCurrentScreenID(), 396);

  StoreService({7, 8, 2024}, "Kim Berg");
  manager->showScreen(24, true);
  GuiTest::Flush();
  // The newer record has moved the first one from row 0 to row 1, and the stepper now shows 2.
  page = FromList<HMI::SCR_ServicesHistoryDetailsPresenter_C>(396, 1, 403);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ActionBarCenterType(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_ThreeIconCenter);
  EXPECT_EQ(data->actionBarCenterTopNumber(), 2);
  // Stepping backward goes towards the newer entries, here to number 1.
  Press(page, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageBackward);
  EXPECT_EQ(Values().back(), "Service technician name=Kim Berg");
  EXPECT_EQ(data->actionBarCenterTopNumber(), 1);
}

TEST_F(HistoryDetails, SoftwareUpdateEntriesShowKindAndVersions) {
  BalanceBusiness::CFG_SoftwareHistory_ST record{};
  record.type = 2;
  record.clock = Noon(9, 3, 2024);
  // The position of a version decides its label: system, load cell, levelling module and cooling
  // module, in this order.
  std::snprintf(record.versions[0], sizeof record.versions[0], "%s", "3.4.1");
  std::snprintf(record.versions[1], sizeof record.versions[1], "%s", "2.0");
  std::snprintf(record.versions[2], sizeof record.versions[2], "%s", "1.1");
  std::snprintf(record.versions[3], sizeof record.versions[3], "%s", "5.5");
  ASSERT_EQ(Store()->StoreSoftwareHistory(record), 1);
  auto* page = FromList<HMI::SCR_SoftwareUpdateHistoryDetailsPresenter_C>(398, 0, 404);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ContentTitleMainText(), QStringLiteral("Software update"));
  EXPECT_EQ(Text(page->TitleBarTopIcon()), "history_sw_update_header_dark");
  Strings expected{"SW update on=" + Clock(Noon(9, 3, 2024)), "SW update type=Downgrade", "System=3.4.1",
                   "Digital load cell=2.0", "Levelling module=1.1"};
  // The cooling row follows the balance's decimals (two in the sandbox's weighing module).
  if (BalanceInterface::IMP_MaintenanceUpdate_C::Instance()->IsDigits5bitBalance())
    expected.push_back("Cooling module=5.5");
  EXPECT_EQ(Values(), expected);
  ASSERT_EQ(rows.Of("count").size(), 1u);
  // The heading has index 2: the date and the type come before it and the versions after it.
  EXPECT_EQ(rows.Of("count")[0].index, 2);
  EXPECT_EQ(rows.Of("count")[0].texts, (Strings{"Installed software", ""}));
}

// Routine tests stored through the history manager: the list's first row opens the
// newest, stepping changes the title and icon, and the shared list stays as stored.
TEST_F(HistoryDetails, RoutineTestRecordsOpenFromTheListStepAndStayAsStored) {
  auto record = std::make_unique<BalanceBusiness::CFG_RoutineTestHistory_ST>();
  // Gives access to fields that the case sets by their byte offset in the record.
  auto* bytes = reinterpret_cast<uint8_t*>(record.get());
  for (uint32_t type : {1u, 2u}) {
    // Clears the record in each round, so the second test carries nothing over from the first.
    std::memset(bytes, 0, sizeof *record);
    record->testType = type;
    // The type also serves as the day of February, so type 2 is the newer record and the one the
    // first row opens.
    record->clock = Noon(static_cast<uint8_t>(type), 2, 2024);
    const uint32_t cancelled = 3;
    std::memcpy(bytes + 136, &cancelled, 4);
    bytes[344] = 255;  // more measurements than the record holds
    ASSERT_EQ(Store()->StoreRoutineTestHistory(*record), 1);
  }
  auto* list = OpenList(395);
  ASSERT_NE(list, nullptr);
  // A copy of all records, taken before the details page works on them, for the byte comparison at
  // the end.
  const auto stored = *History()->getHistoryDataList();
  Click(list, 0);
  ASSERT_EQ(manager->getCurrentScreenID(), 401);
  auto* page = dynamic_cast<HMI::SCR_TestsHistoryDetailsPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(page, nullptr);
  rows.Clear();
  page->createGenericContentItems(&rows);
  EXPECT_EQ(page->ContentTitleMainText(), QStringLiteral("Repeatability test"));
  EXPECT_EQ(Text(page->TitleBarTopIcon()), "weight_test_external_RP_header_dark");
  ASSERT_FALSE(rows.Of("count").empty());
  EXPECT_EQ(rows.Of("count")[0].texts, (Strings{"Cancelled", "message_cancelled_header_bright"}));
  // The stored count of 255 must not lead the page past the measurements in the record; it shows
  // 20 sections.
  EXPECT_EQ(rows.Of("section").size(), 20u);
  EXPECT_EQ(rows.Of("tall").at(0).texts, (Strings{"Standard deviation", "---", ""}));
  Press(page, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_EQ(page->ContentTitleMainText(), QStringLiteral("Eccentricity test"));
  EXPECT_EQ(Text(page->TitleBarTopIcon()), "weight_test_external_EC_header_dark");
  // The eccentricity test stops at its five positions in spite of the same count of 255.
  EXPECT_EQ(rows.Of("section").size(), 5u);
  EXPECT_EQ(rows.Of("section").back().texts[0], "Position 5");
  const auto& now = *History()->getHistoryDataList();
  ASSERT_EQ(now.size(), stored.size());
  for (size_t i = 0; i < now.size(); ++i)
    EXPECT_EQ(std::memcmp(now[i].bytes, stored[i].bytes, sizeof now[i].bytes), 0) << "record " << i << " changed";
  Press(page, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  EXPECT_EQ(manager->getCurrentScreenID(), 395);
}

TEST_F(HistoryDetails, AdjustmentEntriesStepWithTheirKindAndNoValueOfTheEntryBefore) {
  auto* list = History()->getHistoryDataList();
  list->clear();
  // The references taken below point into the vector, so its size is not changed again after this
  // line.
  list->resize(3);
  auto& single = (*list)[0].adjustment;  // external, a single weight of 100 g
  single.category = 1;
  auto* block = single.result;
  block[152 + 2] = 1;
  // The weight is held as text, without a unit; the page is expected to show it as "100 g".
  std::memcpy(block + 152 + 271, "100", 3);
  std::memcpy(block + 12, "anna", 4);
  auto& mode10 = (*list)[1].adjustment;  // external on the stored weight, which cannot be read
  mode10.category = 1;
  const uint32_t ten = 10;
  std::memcpy(mode10.result + 8, &ten, 4);
  auto& service = (*list)[2].adjustment;  // the method in the head, as the procedure stores it
  service.category = 3;
  service.kind = 44;
  History()->setHistoryDataInfo(3, {}, {}, {});
  // Makes reads of this parameter fail, so the second entry cannot get its stored weight.
  doubles.settings.refusedReads.insert(41019);
  History()->set_adjustmentHistoryIndex(0);
  auto* page = Show<HMI::SCR_AdjustmentsHistoryDetailsPresenter_C>(400);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ContentTitleMainText(), QStringLiteral("External adjustment"));
  const Strings first = Values();
  EXPECT_NE(std::find(first.begin(), first.end(), "Nominal weight=100 g"), first.end());
  EXPECT_NE(std::find(first.begin(), first.end(), "User name=anna"), first.end());
  Press(page, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageForward);
  const Strings second = Values();
  // The weight that cannot be read must appear as "---" and not as the 100 g of the entry before;
  // the same holds for the missing user name.
  EXPECT_NE(std::find(second.begin(), second.end(), "Nominal weight=---"), second.end());
  EXPECT_NE(std::find(second.begin(), second.end(), "User name=---"), second.end());
  Press(page, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_EQ(page->ContentTitleMainText(), QStringLiteral("Service adjustment"));
  EXPECT_EQ(Text(page->TitleBarTopIcon()), "service_header_dark");
  const Strings third = Values();
  // This entry has no user name of its own; the page shows "Service" for its kind.
  EXPECT_NE(std::find(third.begin(), third.end(), "User name=Service"), third.end());
  EXPECT_NE(std::find(third.begin(), third.end(), "Method=Internal user sensitivity adjustment"), third.end());
  EXPECT_EQ(data->actionBarCenterTopNumber(), 3);
  Press(page, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  EXPECT_EQ(History()->historyDetailedIndex(), 2);
  doubles.settings.refusedReads.clear();
}

// A test weight renamed and a group right switched through the real store reach the
// activity log, its list and the details with their old and new values.
TEST_F(HistoryDetails, StoreChangesDecodeWithTheirOldAndNewValues) {
  using Data = BalanceBusiness::UTL_DataOwner_C;
  BalanceBusiness::SYS_ClockSource_C::SetSource([] { return Noon(14, 6, 2024); });
  BalanceBusiness::SYS_CurrentUser_C::SetOperatingMode(0);
  Store()->Init();  // the store's observer that caches and logs the changes
  // Undoes the observer and the clock in a destructor, so that it also happens when an ASSERT
  // leaves the case early.
  struct Restore {
    ~Restore() {
      Store()->Release();
      BalanceBusiness::SYS_ClockSource_C::SetSource({});
    }
  } restore;
  auto weight = std::make_unique<BalanceBusiness::BALArrayTypes>();
  std::memset(weight->bytes, 0, sizeof weight->bytes);
  weight->bytes[1] = 1;
  weight->bytes[2] = 1;
  std::memcpy(weight->bytes + 4, "W1", 2);
  ASSERT_EQ(Data::Instance()->AddArrayUserData(Data::kTestWeights, weight.get()), 1);
  // For a name already in use the answer is the slot that holds it, so this finds where the weight
  // was put; a value below the number of slots proves that it was found.
  const uint16_t slot = Data::Instance()->CheckNameIsUnique("W1", Data::kTestWeights);
  ASSERT_LT(slot, Data::kTestWeightSlots);
  // Each change is worked off before the next one is made, so the log gets an entry of its own
  // with the right old value.
  ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
  std::memcpy(weight->bytes + 4, "W2", 2);
  ASSERT_EQ(Data::Instance()->UpdateArrayUserData(Data::kTestWeights, slot, weight.get()), 1);
  ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
  BalanceBusiness::CFG_UserGroupList_ST groups{};
  ASSERT_TRUE(Data::Instance()->GetUserDataAs(60221, groups));
  const uint8_t before = groups.groups[3].rights[97 - 89];
  // Turns the right to its opposite, whatever the sandbox holds, so there is a real change to log;
  // the expected texts are chosen by the value before. The rights are counted from 89, so 97 is at
  // position 8.
  groups.groups[3].rights[97 - 89] = before != 0 ? 0 : 1;  // "Show history" of the fourth group
  ASSERT_TRUE(Data::Instance()->SetUserDataAs(60221, groups));
  ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());

  BalanceBusiness::SYS_ClockSource_C::SetSource({});
  auto* list = OpenList(397);
  ASSERT_NE(list, nullptr);
  // At least three, since the store may log more than the changes made here; the newest come
  // first, so rows 0 and 1 are still known.
  ASSERT_GE(History()->getHistoryDataNumber(), 3);
  // Newest first: the group, the renamed weight, the added weight.
  const Strings expected[] = {
      {"Action=Group changed", "Name=Group", "Field name=Show history",
       std::string("Old value=") + (before != 0 ? "Active" : "Inactive"),
       std::string("New value=") + (before != 0 ? "Inactive" : "Active")},
      {"Action=Test weight changed", "Name=Test weight", "Key=W1", "Field name=Test weight name", "Old value=W1",
       "New value=W2"},
  };
  for (int index = 0; index < 2; ++index) {
    SCOPED_TRACE(index);
    Click(list, index);
    ASSERT_EQ(manager->getCurrentScreenID(), 402);
    auto* page = dynamic_cast<HMI::SCR_ActivityLogDetailsPresenter_C*>(manager->getCurrentScreenPresenter());
    ASSERT_NE(page, nullptr);
    rows.Clear();
    page->createGenericContentItems(&rows);
    const Strings values = Values();
    // Looks for each expected line by itself, so further rows such as the date do not disturb the
    // comparison.
    for (const std::string& line : expected[index])
      EXPECT_NE(std::find(values.begin(), values.end(), line), values.end()) << line;
    Press(page, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
    ASSERT_EQ(manager->getCurrentScreenID(), 397);
    // Takes the list's presenter from the screen manager again and builds its rows anew, because
    // the recorder was last used for the details page.
    list = dynamic_cast<HMI::SCR_HistoryListPresenter_C*>(manager->getCurrentScreenPresenter());
    ASSERT_NE(list, nullptr);
    rows.Clear();
    list->createGenericContentItems(&rows);
  }
}

}  // namespace

#include "test_SCR_HistoryScreens.moc"
