// The adjustment result pages (156 to 160), the block page after a failed adjustment
// (459) and the levelling result (411) as the page table makes them, on the real screen
// manager with its QML root, against the access doubles: the action bar over result,
// publish icon, block on failure and printer; the keys per page; the panels as a
// recording container receives them; where Finish leads; the block on Confirm; the
// levelling result's one activity-log entry per page shown.

#include <gtest/gtest.h>

#include <QStringList>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "WorkPresenterFixture.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "common/GUI_ScreenUtility.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/adjustmenttestresultscreens/SCR_AdjustmentTestResultPresenters.h"
#include "screens/resultscreens/adjustmenttestresultscreens/SCR_InternalAdjustmentTestFailBlockPresenter.h"
#include "screens/resultscreens/levelingresultscreens/SCR_LevelingAdjustmentResultPresenter.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"

namespace {

using BalanceBusiness::BALAdjustmentResult;
using GuiTest::Line;
using GuiTest::RecordingContainer;
using GuiTest::Strings;
using HMI::SCR_ExternalAdjustmentTestResultPresenter_C;
using HMI::SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C;
using HMI::SCR_InternalAdjustmentTestResultPresenter_C;
using HMI::SCR_LevelingAdjustmentResultPresenter_C;
using K = HMI::GUI_QMLDefinitions_C;

HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }

// Copies a text into a fixed char field of the record. N comes from the array itself, so a pointer
// does not compile here, and a text longer than N - 1 characters is cut to fit.
template <size_t N>
void Put(char (&field)[N], const char* text) {
  // strncpy pads with zeros but stops at N - 1, so the last byte depends on this memset. It
  // matters once a field has been filled to the brim, as the user name is with 'A' in one test:
  // without it, a later Put would leave the old last byte standing.
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

std::string Icon(const char* name) { return "qrc:///icons/" + std::string(name); }

// The label and value rows of a build ("label=value", "!" before a red value): the
// centre rows, two-line rows and the rows of a list item; the header as "header=text".
Strings Panel(const RecordingContainer& list) {
  // Replays the recorded calls in order and keeps those that draw a row. Arguments 1 and 2 are
  // label and value, and argument 3, where read, is the red flag. Calls with other function names
  // are passed over, so a check of an icon or of plain text must go to list.calls itself.
  Strings rows;
  for (const auto& call : list.calls) {
    const QString& f = call.function;
    const QVariantList& a = call.arguments;
    // A build starts by emptying the panel, so rows collected before this call belong to an older
    // build and are dropped. A recording with two builds in it gives the rows of the second.
    if (f == QLatin1String("destroyItems")) rows.clear();
    if (f == QLatin1String("createPanelItemCenterHeight2")) {
      rows.push_back("header=" + a[1].toString().toStdString());
    } else if (f == QLatin1String("createPanelItemCenter") ||
               f == QLatin1String("createPanelItemCenterValueAutoWrapNarrow")) {
      // A red value gets its mark after the equals sign: "'As found' test result" with "Failed"
      // and the flag set becomes "'As found' test result=!Failed".
      rows.push_back(a[1].toString().toStdString() + "=" + (a[3].toBool() ? "!" : "") + a[2].toString().toStdString());
    } else if (f == QLatin1String("createPanelItemLabelValueCenterHeight2")) {
      // No red flag is read for this row kind, so a row from here never carries the "!" mark.
      rows.push_back(a[1].toString().toStdString() + "=" + a[2].toString().toStdString());
    } else if (f == QLatin1String("createPanelItemDividerTop")) {
      rows.emplace_back("--");
    }
  }
  return rows;
}

// Compares the whole row, so finding "X=Passed" also proves that the value was not drawn red; the
// red row would read "X=!Passed".
bool Has(const Strings& rows, const std::string& row) {
  for (const auto& r : rows)
    if (r == row) return true;
  return false;
}
// Looks for the label at the start of a row whatever the value is, red or not. The added "=" keeps
// a label from matching a longer one that begins with the same words.
bool HasLabel(const Strings& rows, const std::string& label) {
  for (const auto& r : rows)
    if (r.rfind(label + "=", 0) == 0) return true;
  return false;
}

// Fixture for the pages. A test edits the record and the settings doubles, then calls Open or
// Build, which hand the record over and show the page; Effects then tells which calls the page
// made outwards. Changes to the record after Open reach the page with the next Open.
class AdjustmentResults : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    // A fatal failure inside the base SetUp leaves that function alone, so without this check the
    // lines below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    // The page table's presenters, with stand-ins on the pages they lead to.
    stubs = std::make_unique<GuiTest::StubPage>(
        std::initializer_list<int>{24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 39, 41, 161, 162, 362, 511});
    // The baseline is a passed adjustment: result 0, both limits off, no test performed, blocking
    // off, texts empty. Tests state just what differs from it, so a changed default here shifts
    // the expected rows of many tests.
    record = BALAdjustmentResult{};
    Put(record.userName, "Anna");
    Put(record.correction, "0.0012 %");
    record.balanceAdjusted = true;
    record.levelOk = true;
    // Two decimals on purpose of the check: the panels are expected to show 21.5 °C, so a value
    // that is cut instead of rounded would show up as 21.4.
    record.cellTemperature = 21.46;
    record.startMode = 3;
    Put(record.controlLimit, "0.02");
    Put(record.warningLimit, "0.01");
    // With a known last application, finishing a user-started result restores it. The test for the
    // other way out sets an application number that leads to the activity selection instead.
    doubles.balance.script.lastActiveApplication = BalanceBusiness::APP_TYPE_WEIGHING;
    doubles.settings.publishIconShown = false;
    doubles.settings.testAdjustmentPublish = true;
    Settings(false, false, false);
    UserManagementSwitch(false);
  }
  void TearDown() override {
    // The stubs go before the base fixture is torn down, the reverse of the order in SetUp.
    stubs.reset();
    WorkPresenter::TearDown();
  }

  // The bytes of 61116 the pages read: the as-found and as-left tests, block on failure.
  void Settings(bool asFound, bool asLeft, bool block) {
    // 189 is the smallest length that still has a byte 188. The item is built anew from zeros at
    // each call, so a flag from an earlier call does not linger: Settings(true, false, false) also
    // switches as-left and blocking off.
    std::vector<uint8_t> item(189, 0);
    item[152] = asFound ? 1 : 0;
    item[153] = asLeft ? 1 : 0;
    item[188] = block ? 1 : 0;
    doubles.settings.items[61116] = item;
  }
  // The user-management switch in the store, where the user management model reads it.
  static void UserManagementSwitch(bool on) {
    UserManagement(on);
    // The order counts: write the switch, flush it to the store, then let the model initialise
    // from there. An ASSERT in this helper ends the helper alone; the calling test goes on, though
    // it is marked as failed.
    ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
    HMI::GUI_UserManagement_C::Instance()->Init();
    ASSERT_EQ(HMI::GUI_UserManagement_C::Instance()->isActived(), on);
  }
  // A new presenter of the page for what the doubles answer now.
  template <class Presenter>
  Presenter* Open(int page) {
    // Both answers get the same record, so a user-started page and a triggered page can be opened
    // from one setup without the test having to know which of the two a page asks for.
    doubles.balance.script.adjustment = record;
    doubles.balance.script.triggerAdjustment = record;
    // Goes by way of page 20, so that a loop which opens the same page again and again arrives
    // from a different page each time.
    manager->showScreen(20, false);
    GuiTest::Flush();
    // Cleared after the detour and before the page itself, so the recorded calls begin with the
    // showing of the page under test. Effects caused by keys in an earlier loop pass vanish here
    // too, which is why tests can compare Effects with a complete list.
    calls.Clear();
    manager->showScreen(page, false);
    GuiTest::Flush();
    DropPosted();
    // The cast gives null when the page table made a presenter of another class, so the tests'
    // null checks also check the page's type. A common base class works as well, which lets one
    // loop cover several pages.
    return dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
  }
  // Opens the page, then has its presenter draw into the recording container, and returns the
  // rows. A wrong presenter type is reported with the page number and yields an empty list.
  template <class Presenter>
  Strings Build(int page) {
    auto* presenter = Open<Presenter>(page);
    EXPECT_NE(presenter, nullptr) << page;
    if (presenter == nullptr) return {};
    // The container gathers calls until it is cleared, and tests look at fixed positions in it
    // afterwards, so a build must begin with an empty recording.
    list.calls.clear();
    presenter->createGenericContentItems(&list);
    return Panel(list);
  }
  // Filters the recorded calls by prefix to those with consequences outside the page. A test that
  // expects an empty list thereby claims none of these happened; a new kind of outward call stays
  // unseen until its prefix is added here.
  Strings Effects() {
    return calls.StartingWithAny({"PrintActivityResult", "EnforceExecuteApplication", "ActiveNoneApplication",
                                  "RestoreLastApplicationAfterQuickAdjustment", "BlockBalance",
                                  "SCR_NotificationDataHandler_C::clearSchedulerList",
                                  "SCR_NotificationDataHandler_C::handleBlockBalance",
                                  "RecordLevelSensorAdjustmentPerformedHistory"});
  }

  BALAdjustmentResult record{};
  RecordingContainer list;
  std::unique_ptr<GuiTest::StubPage> stubs;
};

// ---------------------------------------------------------------- action bar and keys

TEST_F(AdjustmentResults, TheActionBarFollowsResultPublishIconBlockAndPrinter) {
  struct Row {
    int page;
    uint32_t result;
    bool publish;
    bool block;
    bool printer;
    // 0 stands for no centre key, 1 for a single key and 3 for two keys; the checks below choose
    // the icon properties to read by this value.
    int center;
    const char* one;  // the single key's icon, or the two keys' first
    const char* two;
    // State of the print key: 3 in the rows where the publish icon shows but the printer is off,
    // otherwise 0. A retry key is expected at 0 even beside an inactive print key.
    int oneState;
  } rows[] = {
      // An error: retry unless the failure blocks (internal only), print beside it.
      {156, 2, false, false, true, 1, "retry_action_center_1", "", 0},
      {156, 2, false, true, true, 0, "", "", 0},
      {156, 2, true, false, true, 3, "printer_action_center_21", "retry_action_center_22", 0},
      {156, 2, true, false, false, 3, "printer_action_center_21", "retry_action_center_22", 3},
      {156, 2, true, true, true, 1, "printer_action_center_1", "", 0},
      {156, 2, true, true, false, 1, "printer_action_center_1", "", 3},
      // Passed: the printer or nothing.
      {156, 0, true, false, true, 1, "printer_action_center_1", "", 0},
      {157, 1, true, true, false, 1, "printer_action_center_1", "", 3},
      {156, 0, false, false, true, 0, "", "", 0},
      // The external adjustment knows no block.
      {158, 2, false, true, true, 1, "retry_action_center_1", "", 0},
      {158, 2, true, true, true, 3, "printer_action_center_21", "retry_action_center_22", 0},
      {158, 3, true, false, false, 1, "printer_action_center_1", "", 3},
      // The as-found failure: the printer or nothing, whatever the result.
      {159, 2, true, false, true, 1, "printer_action_center_1", "", 0},
      {160, 2, false, false, true, 0, "", "", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.page << " result " << row.result << " publish " << row.publish << " block "
                                    << row.block << " printer " << row.printer);
    record.result = row.result;
    // The bar takes blocking from the record: the stored setting stays off throughout this test,
    // and still the row with result 2, no publish icon and block on ends up without a retry key.
    record.blockBalanceOnFailure = row.block;
    doubles.settings.publishIconShown = row.publish;
    doubles.settings.testAdjustmentPublish = row.printer;
    // The data handler is a singleton and outlives the row. Emptying the icons first keeps a page
    // that sets none from passing on the icon of the row before, since neighbouring rows often
    // expect the same one.
    Data()->set_ActionBarOneCenterIconSource(QString());
    Data()->set_ActionBarTwoCenter21IconSource(QString());
    ASSERT_NE(Open<HMI::SCR_AdjustmentResultPresenter_C>(row.page), nullptr);
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), row.center);
    EXPECT_EQ(Data()->GetActionBarBottomColorChanged(), K::QML_ActionBarBottomColor_E_GreenButton);
    // The as-found failure pages 159 and 160 lead on to a choice and so offer Next, while 156 to
    // 158 end the flow with Finish.
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(),
              row.page >= 159 ? K::QML_ActionBarBottom_E_GreenNext : K::QML_ActionBarBottom_E_GreenFinish);
    if (row.center == 1) {
      EXPECT_EQ(Data()->ActionBarOneCenterIconSource().toStdString(), Icon(row.one));
      EXPECT_EQ(Data()->ActionBarOneCenterIconState(), row.oneState);
    } else if (row.center == 3) {
      EXPECT_EQ(Data()->ActionBarTwoCenter21IconSource().toStdString(), Icon(row.one));
      EXPECT_EQ(Data()->ActionBarTwoCenter22IconSource().toStdString(), Icon(row.two));
      EXPECT_EQ(Data()->ActionBarTwoCenter21IconState(), row.oneState);
      EXPECT_EQ(Data()->ActionBarTwoCenter22IconState(), 0);
    }
  }
}

TEST_F(AdjustmentResults, EachPagePrintsAndRetriesItsOwnKind) {
  struct Row {
    int page;
    bool publish;
    int key;
    // The number after the call tells the kinds apart. Pages 156 and 159 print 41, pages 157 and
    // 160 print 33, page 158 prints 40. A retry from 157 starts 41, the same as from 156, although
    // the two print differently.
    Strings effects;
  } rows[] = {
      {156, true, 39, {"PrintActivityResult 41"}},
      {157, true, 39, {"PrintActivityResult 33"}},
      {158, true, 39, {"PrintActivityResult 40"}},
      {156, true, 40, {"EnforceExecuteApplication 41 3"}},
      {157, true, 40, {"EnforceExecuteApplication 41 3"}},
      {158, true, 40, {"EnforceExecuteApplication 40 3"}},
      // The single key prints when the publish icon shows, else it retries.
      {156, true, 38, {"PrintActivityResult 41"}},
      {156, false, 38, {"EnforceExecuteApplication 41 3"}},
      {158, false, 38, {"EnforceExecuteApplication 40 3"}},
      {159, true, 38, {"PrintActivityResult 41"}},
      {160, true, 38, {"PrintActivityResult 33"}},
      {159, false, 38, {}},
  };
  // Retry belongs to an error, so result 2 is needed for the rows that expect
  // EnforceExecuteApplication. Pages 159 and 160 offer no retry even then, as the last row with
  // its empty list shows.
  record.result = 2;
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.page << " key " << row.key << " publish " << row.publish);
    doubles.settings.publishIconShown = row.publish;
    auto* presenter = Open<HMI::SCR_AdjustmentResultPresenter_C>(row.page);
    ASSERT_NE(presenter, nullptr);
    presenter->handleKeyEvent(static_cast<K::QML_KeyEvent_E>(row.key));
    EXPECT_EQ(Effects(), row.effects);
    // Neither printing nor retrying leaves the result page by itself.
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
  }
}

TEST_F(AdjustmentResults, TheKeysAreCheckedAgainstWhatTheBarOffers) {
  // A failure that blocks offers no retry; an inactive printer prints nothing.
  record.result = 2;
  record.blockBalanceOnFailure = true;
  doubles.settings.publishIconShown = false;
  auto* presenter = Open<SCR_InternalAdjustmentTestResultPresenter_C>(156);
  ASSERT_NE(presenter, nullptr);
  // Keys are sent although the bar shows none: with result 2, blocking on and no publish icon the
  // centre is empty. The handler has to test the conditions again and may not rely on the key
  // being hidden.
  presenter->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter1);
  presenter->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter22);
  EXPECT_EQ(Effects(), Strings{});
  // Second case: the print key is visible but inactive, and a passed result gives no ground for a
  // retry. Blocking is still set in the record from above and plays no part, since the result is
  // no failure.
  record.result = 0;
  doubles.settings.publishIconShown = true;
  doubles.settings.testAdjustmentPublish = false;
  presenter = Open<SCR_InternalAdjustmentTestResultPresenter_C>(156);
  presenter->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter1);
  presenter->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter22);
  EXPECT_EQ(Effects(), Strings{});
}

TEST_F(AdjustmentResults, HomeKeepsTheResultAndNextOpensTheAsFoundOptions) {
  auto* presenter = Open<SCR_InternalAdjustmentTestResultPresenter_C>(156);
  ASSERT_NE(presenter, nullptr);
  presenter->handleHomeKey();
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 156);
  // Next leads from 159 to 161 and from 160 to 162. Both targets are among the stub pages of
  // SetUp, so the test sees where the key goes without the real option pages.
  for (const auto& [page, options] : {std::pair{159, 161}, std::pair{160, 162}}) {
    auto* asFound = Open<SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C>(page);
    ASSERT_NE(asFound, nullptr);
    asFound->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), options);
  }
}

// ---------------------------------------------------------------- the panels

TEST_F(AdjustmentResults, TheTriggerLineAndTheUserFollowTheStartMode) {
  // The user row exists only with user management on, and SetUp switches it off, so the switch has
  // to come before the first build.
  UserManagementSwitch(true);
  record.startMode = 10;  // a host command: the recorded user, not "System internal"
  Strings rows = Build<SCR_InternalAdjustmentTestResultPresenter_C>(157);
  EXPECT_TRUE(Has(rows, "Trigger=Manual"));
  EXPECT_FALSE(Has(rows, "Trigger=Automatic"));
  EXPECT_TRUE(Has(rows, "User name=Anna"));
  record.startMode = 7;
  rows = Build<SCR_InternalAdjustmentTestResultPresenter_C>(157);
  // On page 157 a trigger such as mode 7 takes two rows: "Automatic", then the reason in a row
  // with an empty label, hence the leading "=" in the next check. The recorded name Anna gives way
  // to "System internal".
  EXPECT_TRUE(Has(rows, "Trigger=Automatic"));
  EXPECT_TRUE(Has(rows, "=Time (scheduled)"));
  EXPECT_TRUE(Has(rows, "User name=System internal"));
  // Started by the user, the same mode reads as the trigger's text alone.
  rows = Build<SCR_InternalAdjustmentTestResultPresenter_C>(156);
  EXPECT_TRUE(Has(rows, "Trigger=Time (scheduled)"));
  EXPECT_TRUE(Has(rows, "User name=Anna"));
  UserManagementSwitch(false);
  rows = Build<SCR_InternalAdjustmentTestResultPresenter_C>(156);
  EXPECT_FALSE(HasLabel(rows, "User name"));
}

TEST_F(AdjustmentResults, TheInternalPanelInFull) {
  Settings(true, true, false);
  record.result = 1;
  record.controlLimitOn = true;
  record.warningLimitOn = true;
  record.asFoundPerformed = true;
  record.asLeftPerformed = true;
  Put(record.asFoundDeviation, "0.015 %");
  record.asFoundResult = 1;
  Put(record.asLeftDeviation, "0.001 %");
  record.asLeftResult = 0;
  // The fields run day, month, year, then hour, minute, second. The expected row goes through the
  // same formatter as the page, so the test does not hang on the date format.
  record.adjustmentStart = {{5, 3, 2026}, {14, 7, 9, 0}};
  const Strings rows = Build<SCR_InternalAdjustmentTestResultPresenter_C>(156);
  // The order of the rows and the dividers is part of the check, and an additional row fails it as
  // well. There is no user row because user management is off. Test result 1 is expected in red,
  // while a passed as-left test is plain.
  const Strings expected{
      "header=Passed (Warning)",
      "--",
      "Balance adjusted=Yes",
      "--",
      "Trigger=Manual",
      "Cell temperature=21.5 °C",
      "Level state=OK",
      "Adjustment start=" + HMI::GUI_ScreenUtility_C::formatClockString(record.adjustmentStart).toStdString(),
      "--",
      "Warning limit=± 0.01 %",
      "Control limit=± 0.02 %",
      "--",
      "Correction=0.0012 %",
      "--",
      "'As found' test deviation=0.015 %",
      "'As found' test result=!Outside warning limits",
      "'As left' test deviation=0.001 %",
      "'As left' test result=Passed"};
  EXPECT_EQ(rows, expected);
  auto* presenter = dynamic_cast<SCR_InternalAdjustmentTestResultPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(presenter, nullptr);
  // Besides drawing rows, the presenter keeps its values in a map keyed by label; it must agree
  // with what is drawn.
  EXPECT_EQ(presenter->values().value(QStringLiteral("Warning limit")), QStringLiteral("± 0.01 %"));
  EXPECT_EQ(list.calls.first().function, QStringLiteral("destroyItems"));
  // Panel drops the header's icon, so the raw call is compared here. Index 2 is right because call
  // 0 empties the panel and call 1 is of a kind that Panel does not turn into a row; a change in
  // the calls before the header moves this index.
  EXPECT_EQ(Line(list.calls[2]),
            "createPanelItemCenterHeight2|0|Passed (Warning)|" + Icon("message_warning_header_bright") + "|1");
}

TEST_F(AdjustmentResults, TheLimitListNeedsAPerformedTestAndTheWarningLimit) {
  Settings(true, false, false);
  record.controlLimitOn = true;
  record.warningLimitOn = true;
  // Neither test performed: no limits at all.
  Strings rows = Build<SCR_InternalAdjustmentTestResultPresenter_C>(156);
  EXPECT_FALSE(HasLabel(rows, "Control limit"));
  EXPECT_FALSE(HasLabel(rows, "Warning limit"));
  // The warning limit off: the map says "Inactive", the list has the control limit alone.
  record.asFoundPerformed = true;
  record.warningLimitOn = false;
  rows = Build<SCR_InternalAdjustmentTestResultPresenter_C>(156);
  EXPECT_TRUE(Has(rows, "Control limit=± 0.02 %"));
  EXPECT_FALSE(HasLabel(rows, "Warning limit"));
  auto* presenter = dynamic_cast<SCR_InternalAdjustmentTestResultPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(presenter, nullptr);
  EXPECT_EQ(presenter->values().value(QStringLiteral("Warning limit")), QStringLiteral("Inactive"));
}

TEST_F(AdjustmentResults, ATestNotPerformedReadsNotAvailable) {
  struct Row {
    bool asFoundOn, asLeftOn;
    // Mode 5 overrides the record: the first row has the as-found test performed with a deviation
    // of 0.004 %, and the panel must still say "Not available" and "Not performed", while the
    // as-left test shows its values.
    uint32_t startMode;
    bool asFoundPerformed, asLeftPerformed;
    Strings tail;  // the rows after the correction
  } rows[] = {
      {true,
       true,
       5,
       true,
       true,
       {"--", "'As found' test deviation=Not available", "'As found' test result=Not performed",
        "'As left' test deviation=0.002 %", "'As left' test result=!Failed"}},
      {true,
       false,
       3,
       false,
       true,
       {"--", "'As found' test deviation=Not available", "'As found' test result=Not performed"}},
      {false,
       true,
       3,
       true,
       false,
       {"--", "'As left' test deviation=Not available", "'As left' test result=Not performed"}},
      {false, false, 3, true, true, {}},
  };
  Put(record.asFoundDeviation, "0.004 %");
  Put(record.asLeftDeviation, "0.002 %");
  record.asLeftResult = 2;
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.asFoundOn << row.asLeftOn << " mode " << row.startMode);
    // The setting decides whether a test gets rows at all, the record what stands in them. In the
    // second row as-left was performed but is switched off, so it is missing; in the last row both
    // are off and nothing follows the correction.
    Settings(row.asFoundOn, row.asLeftOn, false);
    record.startMode = row.startMode;
    record.asFoundPerformed = row.asFoundPerformed;
    record.asLeftPerformed = row.asLeftPerformed;
    const Strings built = Build<SCR_InternalAdjustmentTestResultPresenter_C>(156);
    auto correction = std::find(built.begin(), built.end(), "Correction=0.0012 %");
    // Must be fatal: the next line steps one past this position, which is not allowed at the end
    // of the list.
    ASSERT_NE(correction, built.end());
    EXPECT_EQ(Strings(correction + 1, built.end()), row.tail);
  }
}

// The limits reach the rule already formatted, so they read 0: a passed test stays "Passed".
TEST_F(AdjustmentResults, TheLimitRuleNeverChangesAPassedTest) {
  Settings(true, false, false);
  record.controlLimitOn = true;
  record.warningLimitOn = true;
  record.asFoundPerformed = true;
  // The samples lie beyond the control limit of 0.02 on both sides, between the warning and
  // control limits, and outside numbers altogether. The as-found result stays 0 from SetUp, so
  // "Passed" without a red mark is expected four times.
  for (const char* correction : {"0.5", "-0.5", "0.015 %", "abc"}) {
    SCOPED_TRACE(correction);
    Put(record.correction, correction);
    const Strings rows = Build<SCR_InternalAdjustmentTestResultPresenter_C>(156);
    EXPECT_TRUE(Has(rows, "'As found' test result=Passed"));
  }
}

TEST_F(AdjustmentResults, TheLevelStateIsRedOnlyWhereLevellingIsForcedAndASensorTells) {
  struct Row {
    bool sensor;
    uint8_t optional;  // second byte of 60123
    bool level;
    bool red;
  } rows[] = {
      {true, 0, false, true}, {true, 1, false, false}, {false, 0, false, false},
      {true, 0, true, false}, {false, 1, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.sensor << int{row.optional} << row.level);
    record.levelSensorPresent = row.sensor;
    record.levelOk = row.level;
    // Red needs three things together: a sensor present, a second byte of 0 and a balance out of
    // level. Rows two to four break one of them in turn and the text must then be plain, even when
    // it reads "Out of level".
    doubles.settings.items[60123] = {1, row.optional};
    const std::string expected =
        std::string("Level state=") + (row.red ? "!" : "") + (row.level ? "OK" : "Out of level");
    EXPECT_TRUE(Has(Build<SCR_InternalAdjustmentTestResultPresenter_C>(156), expected));
    EXPECT_TRUE(Has(Build<SCR_ExternalAdjustmentTestResultPresenter_C>(158), expected));
  }
}

TEST_F(AdjustmentResults, AnUnterminatedUserNameIsShownWholeAndNoFurther) {
  UserManagementSwitch(true);
  // Fills the array to its last byte and so leaves no terminating zero. Code that reads up to the
  // first zero would run into the following field, which is set to a non-zero value for this
  // purpose, and the name would come out longer than expected.
  std::memset(record.userName, 'A', sizeof record.userName);
  record.levelSensorPresent = true;  // the byte after the name
  const std::string name(sizeof record.userName, 'A');
  EXPECT_TRUE(Has(Build<SCR_InternalAdjustmentTestResultPresenter_C>(156), "User name=" + name));
  EXPECT_TRUE(Has(Build<SCR_ExternalAdjustmentTestResultPresenter_C>(158), "User name=" + name));
  record.startMode = 3;
  EXPECT_TRUE(Has(Build<SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C>(159), "User name=" + name));
  // An empty name: the external page says so, the internal one keeps it empty.
  Put(record.userName, "");
  EXPECT_TRUE(Has(Build<SCR_ExternalAdjustmentTestResultPresenter_C>(158), "User name=---"));
  EXPECT_TRUE(Has(Build<SCR_InternalAdjustmentTestResultPresenter_C>(156), "User name="));
}

// A single weight's rows; one known by its nominal value alone (as a catalogue weight of a
// new balance) has no actual weight and no next calibration date: neither row is drawn,
// never a unit without its number or a date of day 0.
TEST_F(AdjustmentResults, TheSingleTestWeightShowsTheValuesItHas) {
  record.singleTestWeight = true;
  Put(record.nominalWeight, "200.0000");
  record.nominalUnit = 0;
  record.actualUnit = 0;
  record.weightClass = 2;
  Put(record.weightSetId, "SET-7");
  const Utilities::SYS_Date_ST date{1, 6, 2027};
  const std::string dateText = HMI::GUI_ScreenUtility_C::formatDateString(date).toStdString();
  const struct Row {
    const char* name;
    const char* actual;
    bool dateOn;
    Strings weight;
  } rows[] = {
      {"actual value and date",
       "200.0012",
       true,
       {"Weight class=E2", "Nominal weight=200.0000 g", "Actual weight=200.0012 g", "Next calibration date=" + dateText,
        "Weight set ID=SET-7"}},
      {"the nominal value alone", "", false, {"Weight class=E2", "Nominal weight=200.0000 g", "Weight set ID=SET-7"}},
      {"a date but no actual value",
       "",
       true,
       {"Weight class=E2", "Nominal weight=200.0000 g", "Next calibration date=" + dateText, "Weight set ID=SET-7"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Put(record.actualWeight, row.actual);
    // Date and flag change together: with the flag off the date is all zeros, which would be drawn
    // as day 0 if the page went by the date alone.
    record.nextCalibration = row.dateOn ? date : Utilities::SYS_Date_ST{};
    record.nextCalibrationOn = row.dateOn;
    const Strings built = Build<SCR_ExternalAdjustmentTestResultPresenter_C>(158);
    const auto correction = std::find(built.begin(), built.end(), "Correction=0.0012 %");
    ASSERT_NE(correction, built.end());
    Strings expected{"--"};
    expected.insert(expected.end(), row.weight.begin(), row.weight.end());
    // Compares everything after the correction up to the end of the panel, so a row too many is
    // caught as well as a missing one.
    EXPECT_EQ(Strings(correction + 1, built.end()), expected) << "no test weight ID line for an empty ID";
  }
}

TEST_F(AdjustmentResults, ACombinedWeightListsItsMembersUpToTheTenthEntry) {
  // Entries 0 to 9 of the test-weight list, each with its ID.
  std::vector<std::vector<uint8_t>> entries;
  for (int i = 0; i < 10; ++i) {
    BalanceBusiness::CFG_Test_Weight_ST weight{};
    weight.index = static_cast<uint8_t>(i);
    std::snprintf(weight.weightId, sizeof weight.weightId, "W-%d", i);
    // The nominal value follows the index: entry 0 becomes "10.0000", entry 2 "30.0000" and entry
    // 9 "100.0000". An entry picked one place off therefore shows a wrong weight as well as a
    // wrong ID.
    std::snprintf(weight.nominal, sizeof weight.nominal, "%d0.0000", i + 1);
    weight.weightClass = 3;
    // Entry 2 alone has an actual value. The other members must come out without that row, as a
    // single weight does.
    if (i == 2) std::snprintf(weight.actual, sizeof weight.actual, "%s", "30.0001");
    // The settings double holds items as bytes, so the struct is stored as it lies in memory,
    // including its full size.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&weight);
    entries.emplace_back(bytes, bytes + sizeof weight);
  }
  doubles.settings.arrays[60031] = entries;
  record.singleTestWeight = false;
  Put(record.combinedNominalWeight, "40.0000");
  Put(record.combinedActualWeight, "40.0003");
  record.combinedMinimumWeightClass = 4;
  struct Row {
    // Bit i selects entry i of the list. 0x0005 has bits 0 and 2 set and gives W-0 and W-2; 0x0200
    // is bit 9 and gives W-9, the last entry, which a loop ending one step early would miss.
    uint16_t mask;
    Strings members;
  } rows[] = {
      {0x0005,
       {"--", "Test weight ID=W-0", "Weight class=F1", "Nominal weight=10.0000 g", "--", "Test weight ID=W-2",
        "Weight class=F1", "Nominal weight=30.0000 g", "Actual weight=30.0001 g"}},
      {0x0200, {"--", "Test weight ID=W-9", "Weight class=F1", "Nominal weight=100.0000 g"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mask);
    record.combinedWeightMask = row.mask;
    const Strings built = Build<SCR_ExternalAdjustmentTestResultPresenter_C>(158);
    // The four rows on top come from the record's combined fields and stay the same for both
    // masks: 40.0000 g fits 10 + 30 of the first mask and is still shown when W-9 alone is listed.
    // The page does not add up the members.
    Strings expected{"Test weight type=Combined weight", "Minimum weight class=F2", "Nominal weight=40.0000 g",
                     "Actual weight=40.0003 g"};
    expected.insert(expected.end(), row.members.begin(), row.members.end());
    const auto type = std::find(built.begin(), built.end(), "Test weight type=Combined weight");
    ASSERT_NE(type, built.end());
    EXPECT_EQ(Strings(type, built.end()), expected);
  }
}

TEST_F(AdjustmentResults, TheAsFoundFailurePanel) {
  UserManagementSwitch(true);
  Settings(true, true, false);
  record.result = 2;
  record.startMode = 6;
  record.controlLimitOn = true;
  // The control limit and the as-found values are expected here although asFoundPerformed is still
  // false from SetUp. This page does not ask for that flag, unlike the internal result page, where
  // the same record would show no limits.
  record.warningLimitOn = false;
  Put(record.asFoundDeviation, "0.031 %");
  record.asFoundResult = 2;
  const Strings rows = Build<SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C>(160);
  const std::string start = HMI::GUI_ScreenUtility_C::formatClockString(record.adjustmentStart).toStdString();
  const Strings expected{"header=Error",
                         "--",
                         "Balance adjusted=Yes",
                         "--",
                         "Trigger=Automatic",
                         "=Temperature change",
                         "Cell temperature=21.5 °C",
                         "Level state=OK",
                         "Adjustment start=" + start,
                         "User name=System internal",
                         "--",
                         "Control limit=± 0.02 %",
                         "--",
                         "Correction=0.0012 %",
                         "--",
                         "'As found' test deviation=0.031 %",
                         "'As found' test result=!Failed",
                         "'As left' test deviation=Not available",
                         "'As left' test result=Not performed"};
  EXPECT_EQ(rows, expected);
  // The same record with mode 6 on the user-started page reads "Manual"; the page, not the mode
  // alone, decides between the two wordings.
  EXPECT_TRUE(Has(Build<SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C>(159), "Trigger=Manual"));
}

TEST_F(AdjustmentResults, TheResultTexts) {
  struct Row {
    uint32_t result;
    const char* internal;
    const char* external;
    // The three columns belong to pages 156, 158 and 159, which word the results separately.
    // Result 1 has no text on the external page, and 5 to 7 have one on the as-found page alone;
    // an unknown result such as 8 gives an empty header on all three. The texts are matched letter
    // by letter.
    const char* asFound;
  } rows[] = {
      {0, "Passed", "Passed", "Passed"},
      {1, "Passed (Warning)", "", "Passed (Warning)"},
      {2, "Error", "Error", "Error"},
      {3, "Canceled ([Unstable weight/Too large drift/Invalid preload/By user])",
       "Canceled ([Unstable weight/By user])", "Cancelled"},
      {5, "", "", "Cancelled"},
      {6, "", "", "Leveling Out"},
      {7, "", "", "procedure fail"},
      {8, "", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.result);
    record.result = row.result;
    EXPECT_EQ(Build<SCR_InternalAdjustmentTestResultPresenter_C>(156).front(), std::string("header=") + row.internal);
    EXPECT_EQ(Build<SCR_ExternalAdjustmentTestResultPresenter_C>(158).front(), std::string("header=") + row.external);
    EXPECT_EQ(Build<SCR_InternalAdjustmentAsFoundFailTestResultPresenter_C>(159).front(),
              std::string("header=") + row.asFound);
  }
}

// ---------------------------------------------------------------- finishing

TEST_F(AdjustmentResults, ATriggeredResultFinishesOnTheWorkPageOfTheApplication) {
  // Pairs of application number and the work page it finishes on. The target pages are stubs from
  // SetUp, so an application added here needs its page in that list too.
  const std::pair<uint32_t, int> pages[] = {{0, 24},  {1, 25},  {3, 29},  {4, 30},  {7, 27},  {9, 511}, {11, 26},
                                            {19, 28}, {26, 31}, {29, 35}, {30, 33}, {31, 34}, {40, 41}, {41, 39}};
  auto* applications = HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  for (const auto& [application, page] : pages) {
    SCOPED_TRACE(application);
    // The model must know the application before Finish is pressed, since the page asks which one
    // is active. The switch is announced to the model directly, without starting anything on the
    // balance.
    applications->On_ApplicationSwitched(static_cast<BalanceBusiness::APP_ApplicationType_E>(application));
    auto* presenter = Open<SCR_InternalAdjustmentTestResultPresenter_C>(157);
    ASSERT_NE(presenter, nullptr);
    presenter->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), page);
    EXPECT_EQ(Effects(), Strings{});
  }
  // Application 2 is not in the table above. Finish then finds no work page: the result page stays
  // and the running application is ended instead.
  applications->On_ApplicationSwitched(static_cast<BalanceBusiness::APP_ApplicationType_E>(2));
  auto* presenter = Open<SCR_InternalAdjustmentTestResultPresenter_C>(157);
  presenter->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 157);
  EXPECT_EQ(Effects(), Strings{"ActiveNoneApplication"});
  // The model is a singleton and keeps the last application, so weighing is put back for the tests
  // that follow.
  applications->On_ApplicationSwitched(BalanceBusiness::APP_TYPE_WEIGHING);
  DropPosted();
}

TEST_F(AdjustmentResults, AUserStartedResultFinishesWhereTheUserCameFrom) {
  for (const int page : {156, 158}) {
    SCOPED_TRACE(page);
    // Set again in each pass, because the second half of the loop replaces it with 55 and page 158
    // would otherwise start from there.
    doubles.balance.script.lastActiveApplication = BalanceBusiness::APP_TYPE_WEIGHING;
    auto* presenter = Open<HMI::SCR_AdjustmentResultPresenter_C>(page);
    ASSERT_NE(presenter, nullptr);
    presenter->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_EQ(Effects(), Strings{"RestoreLastApplicationAfterQuickAdjustment"});
    // No application before: the activity selection on its adjustment tab.
    doubles.balance.script.lastActiveApplication = static_cast<BalanceBusiness::APP_ApplicationType_E>(55);
    // Moves to a different tab first. Without it, tab 22 could be left over from the pass before,
    // and the check would hold even if Finish had not chosen the tab.
    HMI::SCR_ActivityAreaDataHandler_C::Instance()->tabItemClicked(21);
    presenter = Open<HMI::SCR_AdjustmentResultPresenter_C>(page);
    presenter->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    EXPECT_EQ(Effects(), Strings{"ActiveNoneApplication"});
    EXPECT_EQ(HMI::SCR_ActivityAreaDataHandler_C::Instance()->tabIndex(), 22);
  }
}

TEST_F(AdjustmentResults, AFailureBlocksOnlyWithBlockOnFailureAndUserManagement) {
  struct Row {
    uint32_t result;
    bool block;
    bool userManagement;
    int page;
    Strings effects;
  } rows[] = {
      {2, true, true, 459, {"ActiveNoneApplication"}},
      {2, true, false, 156, {"RestoreLastApplicationAfterQuickAdjustment"}},
      {2, false, true, 156, {"RestoreLastApplicationAfterQuickAdjustment"}},
      {0, true, true, 156, {"RestoreLastApplicationAfterQuickAdjustment"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.result << row.block << row.userManagement);
    record.result = row.result;
    // Here blocking comes from the stored setting, byte 188, and the record's own flag stays
    // false. The action bar goes by the record, Finish by the setting; a change to one does not
    // carry over to the other.
    Settings(false, false, row.block);
    UserManagementSwitch(row.userManagement);
    auto* presenter = Open<SCR_InternalAdjustmentTestResultPresenter_C>(156);
    ASSERT_NE(presenter, nullptr);
    presenter->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    EXPECT_EQ(Effects(), row.effects);
    // Restoring the last application is just a recorded call with these doubles, so the page stays
    // at 156. A failure that blocks moves on to 459 by itself.
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
  }
  // The external adjustment never blocks.
  record.result = 2;
  // Blocking and user management are both still on from the last row, so an error here meets the
  // conditions that sent page 156 to the block page, and the external page must still finish
  // normally.
  auto* external = Open<SCR_ExternalAdjustmentTestResultPresenter_C>(158);
  external->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Effects(), Strings{"RestoreLastApplicationAfterQuickAdjustment"});
}

// ---------------------------------------------------------------- page 459

TEST_F(AdjustmentResults, TheBlockPageBlocksOnConfirmWithTheStoredReasonAndIgnoresEveryOtherKey) {
  auto* presenter = Open<HMI::SCR_InternalAdjustmentTestFailBlockPresenter_C>(459);
  ASSERT_NE(presenter, nullptr);
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Adjustment failed - Balance will be blocked"));
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_BlueConfirm);
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), K::QML_ActionBarCenter_E_NoneIconCenter);
  // Home is tried in two ways below, at the presenter and through the manager's global key path,
  // because either one could lead away from the page before the balance is blocked.
  for (const int key : {26, 27, 38}) presenter->handleKeyEvent(static_cast<K::QML_KeyEvent_E>(key));
  presenter->handleHomeKey();
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_Home);
  GuiTest::Flush();
  EXPECT_EQ(Effects(), Strings{});
  ASSERT_EQ(manager->getCurrentScreenID(), 459);
  // The reason is the one stored at the moment of confirmation.
  doubles.settings.items[50224] = {1, 0, 0, 0, 2, 0, 0, 0};
  // The reason was written after the page opened, so a value read on opening would not be 2. The 2
  // lies in byte 4 of the item and comes back in both calls; the 1 in byte 0 must not turn up as
  // the reason.
  presenter->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
  // The order is checked as well: the scheduler list is cleared first, then the notification side
  // learns of the block, and the balance is blocked last.
  EXPECT_EQ(Effects(), (Strings{"SCR_NotificationDataHandler_C::clearSchedulerList",
                                "SCR_NotificationDataHandler_C::handleBlockBalance 2", "BlockBalance 2"}));
  list.calls.clear();
  presenter->createGenericContentItems(&list);
  // This page has no label and value rows. Its text is a single headline call, so it is checked in
  // the raw recording, after the call that comes before it.
  ASSERT_EQ(Panel(list).size(), 0u);
  ASSERT_EQ(list.calls.size(), 2);
  EXPECT_EQ(Line(list.calls[1]),
            "createPureHeadlineTextItem|The internal adjustment has failed.<br></br><br></br>You will be logged out "
            "and the balance will be blocked.<br></br><br></br>User with access right \"Quality management\" can log "
            "in and unblock the balance. All other user cannot access the balance.");
}

// ---------------------------------------------------------------- page 411

class LevelingResult : public AdjustmentResults {
 protected:
  Strings Recorded() { return calls.Starting("RecordLevelSensorAdjustmentPerformedHistory"); }
  // The recorded clock, back into a record.
  static Utilities::SYS_Clock_ST Clock(const std::string& line) {
    // Stays all zeros when the line has no bar or fewer than six numbers after it; its formatted
    // text should then differ from the row on the page, and the test fails there instead of
    // crashing here.
    Utilities::SYS_Clock_ST clock{};
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const auto bar = line.find('|');
    if (bar == std::string::npos ||
        std::sscanf(line.c_str() + bar + 1, "%u-%u-%u %u:%u:%u", &y, &mo, &d, &h, &mi, &s) != 6)
      return clock;
    // The line gives year, month, day and the struct takes day, month, year, so the order is
    // turned round. The line has nothing for the fourth time field, which is set to 0.
    clock.date = {static_cast<uint8_t>(d), static_cast<uint8_t>(mo), static_cast<uint16_t>(y)};
    clock.time = {static_cast<uint8_t>(h), static_cast<uint8_t>(mi), static_cast<uint8_t>(s), 0};
    return clock;
  }
};

TEST_F(LevelingResult, ShowsAndRecordsTheSameUserAndClockOncePerPage) {
  auto* presenter = Open<SCR_LevelingAdjustmentResultPresenter_C>(411);
  ASSERT_NE(presenter, nullptr);
  EXPECT_EQ(presenter->ContentTitleMainText(), QStringLiteral("Level center adjustment"));
  EXPECT_EQ(presenter->TitleBarTopIcon().toStdString(), Icon("leveling_adjustment_header_dark"));
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenFinish);
  list.calls.clear();
  presenter->createGenericContentItems(&list);
  const Strings rows = Panel(list);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], "User name=---") << "nobody logged in";
  EXPECT_EQ(rows[2], "Action=Level center adjustment done");
  EXPECT_EQ(rows[3], "--");
  Strings recorded = Recorded();
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].substr(0, recorded[0].find('|')), "RecordLevelSensorAdjustmentPerformedHistory ---");
  // The row is compared with the recorded clock and not with the present time. This proves that
  // page and log share one reading, and the test does not fail when a second passes between the
  // two.
  EXPECT_EQ(rows[1], "Date/Time=" + HMI::GUI_ScreenUtility_C::formatClockString(Clock(recorded[0])).toStdString());
  // A rebuild (a language change) shows the same and records nothing more.
  list.calls.clear();
  presenter->createGenericContentItems(&list);
  EXPECT_EQ(Panel(list), rows);
  EXPECT_EQ(Recorded().size(), 1u);
  // A new showing after a new adjustment records again.
  presenter = Open<SCR_LevelingAdjustmentResultPresenter_C>(411);
  presenter->createGenericContentItems(&list);
  // Open has cleared the calls, so the count is of this showing alone: 1 means a new entry, and 0
  // would mean that the page took the adjustment for one already logged.
  EXPECT_EQ(Recorded().size(), 1u) << "the calls are cleared before each showing";
  // Finish: the maintenance top level, kept.
  presenter->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
}

TEST_F(LevelingResult, TheServiceModeShowsAndRecordsService) {
  // Somebody has to be logged in for this test to tell anything: in mode 2 "Service" must replace
  // the name tester, and in mode 0 the same login must show through again.
  ASSERT_TRUE(GuiTest::LogInTester(true, {}));
  struct Row {
    uint32_t mode;
    const char* user;
  } rows[] = {{2, "Service"}, {0, "tester"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    // Set before Open, so that the page is made in the mode under test and both the row and the
    // log entry can follow it.
    doubles.settings.operatingMode = row.mode;
    auto* presenter = Open<SCR_LevelingAdjustmentResultPresenter_C>(411);
    ASSERT_NE(presenter, nullptr);
    list.calls.clear();
    presenter->createGenericContentItems(&list);
    EXPECT_EQ(Panel(list).front(), std::string("User name=") + row.user);
    const Strings recorded = Recorded();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].substr(0, recorded[0].find('|')),
              std::string("RecordLevelSensorAdjustmentPerformedHistory ") + row.user);
  }
  // The mode and the current user are put back after the loop, as the user management is a
  // singleton and would carry the tester into later tests.
  doubles.settings.operatingMode = 0;
  HMI::GUI_UserManagement_C::Instance()->InitCurrentUser();
}

}  // namespace
