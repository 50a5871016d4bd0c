// The answers of the message keys through the screen manager's message key: for each
// case the levels raised with their answer records, the current page with a presenter
// of the class the answer calls back, and the key; then the levels still shown, the
// page shown with its keep flag, and the business calls, callbacks and notification
// calls in order. Every other page is a recording stand-in, so no real screen runs.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GUI_StubPresenters.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "SnapshotFake.h"
#include "TesterLogin.h"
#include "balance/usercommands/CHT_BundleName.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingResultOverviewPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingResultOverviewSearchedPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSampleResetAreaPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIDoverviewAreaSinglePresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_SeriesTotalsOverviewPresenters.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/applications/basicweighing/SCR_BasicWeighingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/differentialweighing/SCR_DifferentialWeighingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_AutomaticZeroPresenters.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_CaptureModeSelectionPresenter.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceDetailsPresenters.h"
#include "screens/settingscreens/generalsettings/general/SCR_GeneralSwitchPresenters.h"
#include "screens/settingscreens/generalsettings/interfaces/SCR_EthernetPresenters.h"
#include "screens/settingscreens/generalsettings/quicksetting/SCR_QuickSettingsTopLevelPresenter.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_FileServiceSettingPresenter.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenancePresenter.h"
#include "screens/settingscreens/usermanagement/SCR_UserLoginPresenter.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserResetPasswordPresenters.h"
#include "screens/settingscreens/usermanagement/SCR_UserSettingsPresenters.h"
#include "screens/specialscreens/SCR_LevelingAdjustmentPresenter.h"

namespace {

using HMI::MsgScreenActionBarInfo_ST;
using HMI::MsgScreenActionInfo_ST;
using HMI::SCR_MessagePresenter_C;
using Info = MsgScreenActionInfo_ST;
using Strings = std::vector<std::string>;
using Maker = std::function<HMI::SCR_BasePresenter_C*(int)>;

// The rights constants are positions: each stands first in a RightBytes pair handed to
// LogInTester, followed by the byte to put there. {kRunTests, 0} withholds the right to start a
// test and {kRunTests, 1} grants it.
constexpr size_t kRunApplications = 89;
constexpr size_t kRunAdjustments = 90;
constexpr size_t kRunTests = 91;
constexpr size_t kBlockRight = 94;
constexpr size_t kCancelResultsRight = 98;  // also the reset of differential samples
// Run tests for this value before it compares page ids: a Shown with kWorkPage asks isWorkScreen
// about the current page and leaves the keep flag unchecked. {kWorkPage, true} and {kWorkPage,
// false} therefore expect the same.
constexpr int kWorkPage = -2;               // any work page: the home screen
// The page a Case starts on by default has the same number. Current puts this page under any other
// one, so a case that goes back from page 172 expects Shown{24, true}.
constexpr int kWeighingPage = 24;

SCR_MessagePresenter_C& Messages() { return *SCR_MessagePresenter_C::Instance(); }

// Yields a factory, not a presenter, so a table row can name a class while the object is built
// only when Current calls the factory with the page id. Two rows that use the same class thus get
// separate presenters.
template <typename P>
Maker Make() {
  return [](int page) -> HMI::SCR_BasePresenter_C* { return new P(page); };
}

// One message level to raise before the key. Level 0 is the top, 1 the middle and 2 the bottom,
// the same order as in Case::visible. The bottomIconState goes into the action bar and not into
// the answer record; the rows about a disabled button set it to 3.
struct Level {
  int level;
  Info info;
  int bottomIconState{0};
};

// The page expected after the key. The keep flag is compared with isCurrentStacked, so it tells
// whether the page was put on the stack and not merely shown.
struct Shown {
  int page;
  bool keep;
};

// The services with the file server on (byte 36), its writes recorded.
void FileServerOn(GuiTest::AccessDoubles& doubles) {
  // The store answers with the whole record, so the block is built at full length and only byte 36
  // differs from zero. Marking 50110 as recorded makes the page's write appear as
  // "SetUserSettingData 50110 ...", which kWatched lets through.
  std::vector<uint8_t> services(620, 0);
  services[36] = 1;
  doubles.settings.items[50110] = services;
  doubles.settings.recordedWrites.insert(50110);
}

// One row of the answer table. Rows are initialised by position, so a new field belongs at the end
// with a default value; anywhere else it would shift the values of the existing rows. A row may
// stop after calls: it then starts on page 24 with a plain presenter and application 0, and
// expects the page to stay.
struct Case {
  const char* name;
  std::vector<Level> levels;
  int key;
  // The levels shown afterwards, top first, and the serial of the highest one.
  std::array<bool, 3> visible;
  // Compared as a whole list, so order and number count: an extra watched call fails the case just
  // as a missing one does. An empty list demands that the key caused no watched call.
  Strings calls;
  std::optional<Shown> shown{};  // unset: the current page stays
  int page{24};
  Maker presenter{};  // unset: a plain stand-in
  // Saved as the current application before the page is built. The rows that set 26 expect it back
  // as the first number of the call, as in "ExecuteProcessing 26 27".
  uint32_t application{0};
  // Runs after the doubles are reset and before the page and the levels appear, so a presenter
  // built for the case already finds the changed settings and script.
  std::function<void(GuiTest::AccessDoubles&)> arrange{};
  // Zero skips the check. The row for middle 201 sets 46: its level is still the middle one
  // afterwards, so the visible flags alone could not tell the new question from the old one.
  int serialAfter{0};
};

// The calls a case compares: business calls, callbacks, notification handlers and the
// stand-ins of other screens.
const char* const kWatched[] = {
    "ExecuteProcessing",
    "EnforceExecuteApplication",
    "onTriggerExecuteEvent",
    "ActiveApplication",
    "restartBalance",
    "restoreBalance",
    "resetPowerSaveMode",
    "enterPowerSaveModeByKey",
    "SetTriggerPause",
    "AddBackWeighings",
    "GetSearchResult",
    "ResetSamples",
    "CancelPublish",
    "CancelLongtermPublishing",
    "EnableLeaveSoftwareAndBackUp",
    "setPive3Connection",
    "ResetBalance",
    "RestoreAppStatus",
    "SCR_NotificationDataHandler_C::handleBlockBalance",
    "SCR_NotificationDataHandler_C::clearSchedulerList",
    "ExecuteLevelAdjustCommand",
    "EndLevelCenterAdjustment",
    "SCR_MessagePresenter_C::showSchedulerGroupList",
    // The result overviews' answer to "Delete last result".
    "deleteLastSample",
    // The login completed by the login page.
    "LogIn ",
    // The Ethernet page's answer switches the network services off.
    "SetUserSettingData 50110",
};

bool Watched(const std::string& call) {
  // The list goes first because one of its entries,
  // "SCR_MessagePresenter_C::showSchedulerGroupList", also begins with a prefix that the next step
  // rejects. With the steps swapped, the BackToGroupList case would see no call.
  for (const char* prefix : kWatched) {
    // A match at position 0 is a "starts with" test. An entry such as "CancelPublish" therefore
    // also covers "CancelPublishByLogicalType 6".
    if (call.rfind(prefix, 0) == 0) return true;
  }
  if (call.rfind("SCR_StubPresenter_C::", 0) == 0 || call.rfind("SCR_MessagePresenter_C::", 0) == 0) return false;
  // The callbacks of the stand-ins: "Class::operation page ...".
  const size_t colons = call.find("Presenter_C::");
  // The class name has to come before the first space, so a call that mentions a presenter only in
  // its arguments does not count. A call without any space passes as well, because find then
  // returns npos, which is larger than any position.
  return colons != std::string::npos && call.rfind("SCR_", 0) == 0 && call.find(' ') > colons;
}

// Runs message keys against the real screen manager and message presenter, with the balance and
// the settings replaced by doubles. Most of the objects involved are singletons that outlive a
// test, so SetUp and TearDown put back the state that a test may change. A test sets the page with
// Current, raises levels with Raise, clears the recorded calls, presses the key and then looks at
// what is left.
class MessageAnswers : public BusinessTest::BusinessFixture {
 protected:
  // The order matters: the doubles are reset before the models initialise from them, the tester is
  // logged in before the screen manager starts, and the presenter maker is replaced last, since
  // pages built before that do not come from it.
  void SetUp() override {
    BusinessFixture::SetUp();
    // An ASSERT that fails in the base class returns only from the base's SetUp. Without this
    // check the code below would run on a fixture that is only half built.
    if (HasFatalFailure()) return;
    ResetDoubles();
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    // User management on, "tester" logged in with every right of the administrators.
    HMI::GUI_UserManagement_C::Instance()->Init();
    ASSERT_TRUE(GuiTest::LogInTester(true, {}));
    HMI::SCR_UserManagerDataHandler_C::Instance()->set_userName(QStringLiteral("tester"));
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    // Every page shown from here is a recording stand-in.
    HMI::GUI_PageProvider_C::SetPresenterMakerForTest(
        [](int page) -> HMI::SCR_BasePresenter_C* { return new HMI::SCR_StubPresenter_C(page); });
    // The message presenter is a singleton, so a level may still be up from before this test.
    Messages().hideAll();
  }
  // Undoes what the tests leave in the singletons, so that the next test does not depend on the
  // order of running. Whatever a test sets beyond the values listed here it has to put back
  // itself, as the service key test does with the saved system error.
  void TearDown() override {
    Messages().hideAll();
    HMI::GUI_PageProvider_C::SetPresenterMakerForTest({});
    HMI::SCR_NotificationDataHandler_C::Instance()->set_resetButtonClicked(false);
    HMI::SCR_MaintenanceDataHandler::Instance()->set_messageScreenSerialNumber(0);
    HMI::SCR_MaintenanceDataHandler::Instance()->setConfirmToDiscardChanges(false);
    HMI::SCR_MaintenanceDataHandler::Instance()->setStorageType({});
    HMI::SCR_UserManagerDataHandler_C::Instance()->set_userName({});
    // The flush comes before the base class tears down, so that work still waiting finds the
    // business fixture in place.
    GuiTest::Flush();
    BusinessFixture::TearDown();
  }

  // The user-management switch comes from the store, where the tester's login put it.
  void ResetDoubles() {
    // Reset has to come first, since the two settings after it are made on top of the fresh state.
    // Without recordAnswers the business calls that the cases compare would be missing from the
    // list.
    doubles.Reset();
    doubles.settings.items.erase(60027);
    doubles.balance.script.recordAnswers = true;
  }

  // Hands over the answer record before the level is shown, so a level is not visible without the
  // record its keys act on. The info is copied into a local variable because the Level is const
  // here.
  static void Raise(const Level& level) {
    MsgScreenActionBarInfo_ST bar{};
    bar.bottomIconState = level.bottomIconState;
    Info info = level.info;
    Messages().setActionBarInfo(bar, info, level.level);
    Messages().show(level.level);
  }

  // Makes the given page current as a case needs it: application first, then the weighing page
  // underneath, then the page itself. With no factory the page gets a plain recording presenter.
  void Current(int page, const Maker& make, uint32_t application) {
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->saveCurrentAppSwitch(application);
    // The weighing work page stays at the bottom of the stack, as the home screen.
    if (page != kWeighingPage) {
      // If the weighing page is current but not stacked, page 0 takes its place for a moment. The
      // showScreen call that follows then brings the weighing page in anew with its keep flag set,
      // so that it can be returned to.
      if (manager->getCurrentScreenID() == kWeighingPage && !manager->isCurrentStacked())
        manager->setCurrentScreen(0, new HMI::SCR_StubPresenter_C(0));
      manager->showScreen(kWeighingPage, true);
    }
    // The presenter is passed in directly, so the maker installed in SetUp is not asked. This is
    // how a case gets a real presenter for its own page while the pages that the key opens remain
    // recordings.
    manager->setCurrentScreen(page, make ? make(page) : new HMI::SCR_StubPresenter_C(page));
    GuiTest::Flush();
  }

  // Filters the recorded calls and keeps their order. An expected list with clearSchedulerList
  // before handleBlockBalance thus also checks which of the two came first.
  Strings Seen() {
    Strings seen;
    for (const auto& call : calls.All()) {
      if (Watched(call)) seen.push_back(call);
    }
    return seen;
  }

  // Plays one row: clean up, arrange, show the page, raise the levels, press the key, compare. The
  // checks are EXPECTs, so one failing row reports all its differences and the table goes on with
  // the next row.
  void Run(const Case& c) {
    SCOPED_TRACE(c.name);
    // Some rows end with a level still open, such as those that expect kMiddleOnly. Left standing,
    // it would take part in the next row's answer.
    Messages().hideAll();
    ResetDoubles();
    // A block in an earlier case cleared the login fields.
    HMI::SCR_UserManagerDataHandler_C::Instance()->set_userName(QStringLiteral("tester"));
    // Has to follow ResetDoubles, which would otherwise wipe what the row arranged.
    if (c.arrange) c.arrange(doubles);
    Current(c.page, c.presenter, c.application);
    // Raised in the order of the list. The first row raises the middle level and then the top one,
    // yet the key has to find the highest level by its position.
    for (const Level& level : c.levels) Raise(level);
    // Building the page and raising the levels also leave calls behind. Clearing here limits the
    // comparison to what the key caused.
    calls.Clear();
    manager->onMessageScreenKeyPress(c.key);
    // The page change and some of the answers may still be waiting when the key call returns; the
    // checks below need them done.
    GuiTest::Flush();
    EXPECT_EQ(Seen(), c.calls);
    const std::array<bool, 3> visible{Messages().isLevelVisible(0), Messages().isLevelVisible(1),
                                      Messages().isLevelVisible(2)};
    EXPECT_EQ(visible, c.visible);
    if (c.serialAfter != 0) EXPECT_EQ(Messages().getMsgScreenSerialNumber(), c.serialAfter);
    // Without an expected page only the id is compared. The keep flag of the page that stays is
    // not looked at.
    if (!c.shown) {
      EXPECT_EQ(manager->getCurrentScreenID(), c.page);
    } else if (c.shown->page == kWorkPage) {
      // Any work page will do, because which one counts as home depends on the current state. The
      // id is printed so that a failure shows where the key led.
      EXPECT_TRUE(HMI::GUI_ScreenManager_C::isWorkScreen(manager->getCurrentScreenID()))
          << manager->getCurrentScreenID();
    } else {
      EXPECT_EQ(manager->getCurrentScreenID(), c.shown->page);
      EXPECT_EQ(manager->isCurrentStacked(), c.shown->keep);
    }
  }

  // Records the calls from the moment the fixture is built, so a test has to clear it before the
  // key it wants to look at.
  GuiTest::Calls calls;
  // A reference to the shared doubles, not a copy: what a test writes here is what the code under
  // test reads. It also means that the values last until the next reset.
  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
  // A member and not a local of SetUp, so that it lives through the test and TearDown; members are
  // destroyed only after TearDown has returned.
  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
};

// Top, Middle and Bottom write the serial over the record they are given, so a row spells out only
// the other answer fields. Without a record the fields keep the defaults of the struct.
Level Top(int serial, Info info = {}) {
  info.msgScreenSerialNumber = serial;
  return {0, info};
}
Level Middle(int serial, Info info = {}) {
  info.msgScreenSerialNumber = serial;
  return {1, info};
}
// The only one of the three helpers that takes an icon state. A middle level with a disabled
// button is therefore written out as Level{1, {...}, 3}.
Level Bottom(int serial, Info info = {}, int bottomIconState = 0) {
  info.msgScreenSerialNumber = serial;
  return {2, info, bottomIconState};
}

// Indexed by level: top, middle, bottom. The whole array is compared, so kMiddleOnly also demands
// that the top and the bottom level are closed.
constexpr std::array<bool, 3> kNone{false, false, false};
constexpr std::array<bool, 3> kMiddleOnly{false, true, false};
constexpr std::array<bool, 3> kBottomOnly{false, false, true};
constexpr std::array<bool, 3> kTopOnly{true, false, false};

// The levelling calls recorded instead of reaching the business layer, on the
// standard variant.
void RecordLeveling(GuiTest::AccessDoubles& d) {
  d.balance.script.recordLeveling = true;
  d.balance.script.positionAndFeet = 2;
  d.settings.recordLevelAdjust = true;
}

// A levelling adjustment started on its page: the start command runs.
Maker StartedLevelingAdjustment() {
  return [](int page) -> HMI::SCR_BasePresenter_C* {
    auto* presenter = new HMI::SCR_LevelingAdjustmentPresenter_C(page);
    presenter->initializeData();
    return presenter;
  };
}

// Block record 50224: the blocked flag, then the reason at byte 4.
void BlockReason(GuiTest::AccessDoubles& d, uint8_t reason) {
  std::vector<uint8_t> record(8, 0);
  record[0] = 1;
  // The reason returns as the last number of the expected call: a stored 3 leads to
  // "handleBlockBalance 3". The rows for page 219 and for the Block key use different reasons, so
  // a fixed number in the handler would fail one of them.
  record[4] = reason;
  d.settings.items[50224] = record;
}

// The balance's approval and the adjustment setting's first byte (61156; 1 the internal
// adjustment).
void Adjustment(GuiTest::AccessDoubles& d, bool approved, uint8_t internal) {
  // These two values choose which application Retry starts. Application 40 on an unapproved
  // balance with internal 1 becomes 41, and on an approved balance it stays 40. Application 41
  // with internal 0 stays 41 when it was not triggered and the balance is approved.
  d.balance.script.approved = approved;
  d.settings.items[61156] = {internal};
}

// The adjustment record 61116 of an automatically triggered adjustment (byte 188).
void Triggered(GuiTest::AccessDoubles& d) {
  // 189 bytes make byte 188 the last one of the record; a shorter record would not reach the flag.
  std::vector<uint8_t> record(189, 0);
  record[188] = 1;
  d.settings.items[61116] = record;
}

// The main table, with keys given by number: 0 Confirm, 1 green confirm, 2 ConfirmDiscard, 5
// ConfirmDeleteResult, 6 Cancel, 7 Back, 10 Start, 11 Retry, 17 Block, 18 ManualBlock, 20 Unblock,
// 21 CancelProcess. The key alone does not settle the answer: serial 121 shows the final result on
// key 0 but cancels on key 6. Rows "on another page" give the level to a presenter of a different
// class and expect that no watched call follows.
TEST_F(MessageAnswers, KeysActOnTheHighestLevelByItsRecordAndSerial) {
  const Case cases[] = {
      // Generic rules and the edge list.
      {"Confirm on a top over a middle acts on the top only",
       {Middle(45), Top(100)},
       0,
       kMiddleOnly,
       {"ExecuteProcessing 2"}},
      {"RedConfirm answers as Confirm", {Top(100)}, 19, kNone, {"ExecuteProcessing 2"}},
      {"bottom confirmAction 3 with page 1 only hides",
       {Bottom(90, {.confirmAction = 3, .confirmPage = 1})},
       0,
       kNone,
       {}},
      {"bottom confirmParam 1 with application 30 shows page 457",
       {Bottom(90, {.confirmAction = 0, .confirmParam = 1, .applicationType = 30})},
       0,
       kNone,
       {},
       Shown{457, false}},
      {"middle confirmParam 1 with application 29 shows page 456",
       {Middle(90, {.confirmAction = 0, .confirmParam = 1, .applicationType = 29})},
       0,
       kNone,
       {},
       Shown{456, false}},
      {"bottom generic page is shown with its keep flag",
       {Bottom(90, {.confirmAction = 1, .confirmPage = 340, .confirmPageKeep = true})},
       0,
       kNone,
       {},
       Shown{340, true}},
      {"a record's page 0 opens no page", {Bottom(90, {.confirmAction = 1, .confirmPage = 0})}, 0, kNone, {}},
      {"a middle record's page 0 opens no page", {Middle(90, {.confirmAction = 1, .confirmPage = 0})}, 0, kNone, {}},
      {"middle page 219 blocks with the stored reason",
       {Middle(90, {.confirmAction = 1, .confirmPage = 219})},
       0,
       kNone,
       {"SCR_NotificationDataHandler_C::clearSchedulerList", "SCR_NotificationDataHandler_C::handleBlockBalance 3"},
       std::nullopt,
       24,
       {},
       1,
       [](GuiTest::AccessDoubles& d) { BlockReason(d, 3); }},
      // Top serials.
      {"top 146 resets power saving", {Top(146)}, 0, kNone, {"resetPowerSaveMode"}},
      {"top 145 drops the snapshots, goes home and saves power",
       {Top(145)},
       0,
       kNone,
       {"enterPowerSaveModeByKey"},
       Shown{kWorkPage, true},
       172},
      {"top 203 only hides", {Top(203)}, 0, kNone, {}},
      // Middle serials.
      {"middle 164 resets power saving", {Middle(164)}, 0, kNone, {"resetPowerSaveMode"}},
      {"middle 157 discards and shows 172", {Middle(157)}, 0, kNone, {}, Shown{172, true}},
      {"middle 45 shows the login", {Middle(45)}, 0, kNone, {}, Shown{219, true}},
      {"middle 5 cancels the level's application",
       {Middle(5, {.applicationType = 7})},
       0,
       kNone,
       {"ExecuteProcessing 7 2"}},
      {"middle 202 shows the password reset", {Middle(202)}, 0, kNone, {}, Shown{460, false}},
      // Without a reset answer that authenticated the user, the page logs nobody in.
      {"middle 200 without a reset grant returns to the login",
       {Middle(200)},
       0,
       kNone,
       {},
       Shown{219, true},
       461,
       Make<HMI::SCR_UserResetPasswordConfirmPresenter_C>()},
      {"middle 201 while blocked asks to unblock when the user may",
       {Middle(201)},
       0,
       kMiddleOnly,
       {},
       std::nullopt,
       460,
       Make<HMI::SCR_UserResetPasswordPresenter_C>(),
       1,
       [](GuiTest::AccessDoubles& d) { d.balance.script.state = static_cast<BalanceBusiness::SYS_SystemState_E>(6); },
       46},
      {"middle 201 on another page logs and only hides",
       {Middle(201)},
       0,
       kNone,
       {},
       std::nullopt,
       461,
       Make<HMI::SCR_UserResetPasswordConfirmPresenter_C>()},
      // Bottom serials.
      {"bottom 72 switches the file share service off",
       {Bottom(72, {.confirmPage = 200})},
       0,
       kNone,
       // The page switches off (its own tests check it); nothing else is called.
       {},
       std::nullopt,
       200,
       Make<HMI::SCR_FileServiceSettingPresenter_C>()},
      {"bottom 81 leaves for the backup and shows its page",
       {Bottom(81, {.confirmPage = 366, .confirmPageKeep = false})},
       0,
       kNone,
       {"EnableLeaveSoftwareAndBackUp"},
       Shown{366, false}},
      {"bottom 166 on the maintenance page only hides", {Bottom(166)}, 0, kNone, {}, std::nullopt, 362},
      {"bottom 167 starts the touch update",
       {Bottom(167)},
       0,
       kNone,
       {},
       Shown{388, false},
       362,
       Make<HMI::SCR_MaintenancePresenter_C>()},
      {"bottom 121 in back weighing shows the final result",
       {Bottom(121)},
       0,
       kNone,
       {"ExecuteProcessing 26 27"},
       Shown{449, true},
       24,
       {},
       26},
      {"bottom 210 cancels long-term publishing", {Bottom(210)}, 0, kNone, {"CancelLongtermPublishing"}},
      {"bottom 71 disconnects the service tool", {Bottom(71)}, 0, kNone, {"setPive3Connection 0"}},
      {"bottom 94 restores and restarts",
       {Bottom(94)},
       0,
       kNone,
       {"RestoreAppStatus 51400 12", "RestoreAppStatus 51401 14", "RestoreAppStatus 51402 13",
        "RestoreAppStatus 51403 15", "RestoreAppStatus 51404 16", "RestoreAppStatus 51405 17",
        "RestoreAppStatus 51407 19", "RestoreAppStatus 51406 18", "restartBalance 0"}},
      // Nobody who may manage users is logged in: page 226 refuses to delete.
      {"bottom 105 reaches page 226, which keeps a protected user",
       {Bottom(105)},
       0,
       kNone,
       {},
       std::nullopt,
       226,
       Make<HMI::SCR_UserManagementUserTopLevelPresenter_C>()},
      {"bottom 226 resets the samples",
       {Bottom(226)},
       0,
       kNone,
       {"ResetSamples 2 5"},
       Shown{kWorkPage, false},  // the page's cancel: back to the page below it
       530,
       Make<HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C>()},
      {"bottom 226 on another page logs and stays open",
       {Bottom(226)},
       0,
       kBottomOnly,
       {},
       std::nullopt,
       520,
       Make<HMI::SCR_DifferentialWeighingResultOverviewPresenter_C>()},
      {"bottom 227 deactivates the measurement series",
       {Bottom(227)},
       0,
       kNone,
       {},  // the capture mode page itself answers; its own tests follow the snapshot
       std::nullopt,
       68,
       Make<HMI::SCR_CaptureModeSelectionPresenter_C>()},
      // The USB storage page, not set up, has no snapshot and deletes nothing; the
      // device pages' own tests follow a confirmed delete through to the store.
      {"bottom 20 hands the delete to the USB storage page",
       {Bottom(20, {.confirmAction = 1, .confirmPage = 172, .confirmParam = 11})},
       0,
       kNone,
       {},
       std::nullopt,
       177,
       Make<HMI::SCR_USBStorageDetailsSettingPresenter_C>()},
      // The Ethernet page's confirm switches the file server off in the services.
      {"bottom page 243 confirms on the Ethernet page",
       {Bottom(90, {.confirmAction = 1, .confirmPage = 243})},
       0,
       kNone,
       {"SetUserSettingData 50110 0"},
       // Without its snapshot the page then goes back.
       Shown{kWorkPage, true},
       243,
       Make<HMI::SCR_EthernetTopLevelPresenter_C>(),
       0,
       FileServerOn},
      {"bottom 70 confirms on the Ethernet page",
       {Bottom(70)},
       0,
       kNone,
       {"SetUserSettingData 50110 0"},
       // Without its snapshot the page then goes back.
       Shown{kWorkPage, true},
       243,
       Make<HMI::SCR_EthernetTopLevelPresenter_C>(),
       0,
       FileServerOn},
      {"bottom confirmParam 18 runs step 34",
       {Bottom(90, {.confirmAction = 1, .confirmPage = 1, .confirmParam = 18})},
       0,
       kNone,
       {"ExecuteProcessing 0 34"}},
      {"bottom 158 deletes the last back weighing",
       {Bottom(158, {.confirmAction = 1, .confirmPage = 1})},
       0,
       kNone,
       {"ExecuteProcessing 26 38"},
       std::nullopt,
       24,
       {},
       26},
      {"bottom 126 cancels the channel's publishing",
       {Bottom(126, {.publishLogicalType = 6})},
       0,
       kNone,
       {"CancelPublishByLogicalType 6"}},
      // Green confirm.
      {"green bottom 156 shows the intermediate result",
       {Bottom(156)},
       1,
       kNone,
       {"ExecuteProcessing 26 43"},
       Shown{452, true},
       24,
       {},
       26},
      {"green bottom 212 on another page logs",
       {Bottom(212)},
       1,
       kNone,
       {},
       std::nullopt,
       69,
       Make<HMI::SCR_AutomaticZeroPresenter_C>()},
      {"green middle clears the scheduler list and shows its page",
       {Middle(90, {.confirmPage = 340, .confirmPageKeep = true})},
       1,
       kNone,
       {"SCR_NotificationDataHandler_C::clearSchedulerList"},
       Shown{340, true}},
      {"green bottom generic page 0 opens nothing", {Bottom(90)}, 1, kNone, {}},
      // Discard.
      {"ConfirmDiscard 204 cancels the running step", {Bottom(204)}, 2, kNone, {"ExecuteProcessing 0 37"}},
      {"ConfirmDiscard 124 gives up the running levelling adjustment",
       {Bottom(124)},
       2,
       kNone,
       {"EndLevelCenterAdjustment", "ExecuteLevelAdjustCommand 76"},
       Shown{407, false},
       408,
       StartedLevelingAdjustment(),
       0,
       RecordLeveling},
      // Delete result.
      {"ConfirmDeleteResult on page 101 deletes the formulation's last result",
       {Bottom(90)},
       5,
       kNone,
       {"deleteLastSample"},
       std::nullopt,
       101,
       Make<HMI::SCR_FormulationResultOverviewPresenter_C>()},
      // Cancel.
      {"Cancel on top 145 resets power saving", {Top(145)}, 6, kNone, {"resetPowerSaveMode"}},
      {"Cancel on middle 46 shows the login",
       {Middle(46)},
       6,
       kNone,
       {"SCR_NotificationDataHandler_C::clearSchedulerList"},
       Shown{219, true}},
      {"Cancel on middle with cancel page 2 opens the tests",
       {Middle(90, {.cancelPage = 2})},
       6,
       kNone,
       {"SCR_NotificationDataHandler_C::clearSchedulerList", "ActiveApplication 55"}},
      {"Cancel on bottom 121 cancels", {Bottom(121)}, 6, kNone, {"ExecuteProcessing 0 2"}},
      {"Cancel on bottom page 289 hands the answer to the built page, which restores its choice",
       {Bottom(90, {.cancelPage = 289})},
       6,
       kNone,
       {},
       std::nullopt,
       289,
       Make<HMI::SCR_GeneralUserManagementPresenter_C>()},
      // Back.
      {"Back on bottom confirmAction 2 shows its page",
       {Bottom(90, {.confirmAction = 2, .confirmPage = 340, .confirmPageKeep = false})},
       7,
       kNone,
       {},
       Shown{340, false}},
      {"Back on bottom confirmAction 1 only hides",
       {Bottom(90, {.confirmAction = 1, .confirmPage = 340})},
       7,
       kNone,
       {}},
      // Start and Retry.
      {"Start on top starts the level's application",
       {Top(90, {.applicationType = 29})},
       10,
       kNone,
       {"EnforceExecuteApplication 29 4"}},
      {"Start on middle clears the scheduler list",
       {Middle(90, {.applicationType = 30})},
       10,
       kNone,
       {"SCR_NotificationDataHandler_C::clearSchedulerList", "EnforceExecuteApplication 30 4"}},
      // The page shown is a stand-in here, so nothing starts; the start itself is the
      // levelling tests'.
      {"Start on bottom confirmParam 16 opens the levelling adjustment",
       {Bottom(90, {.confirmParam = 16})},
       10,
       kNone,
       {},
       Shown{408, true},
       24,
       {},
       0,
       RecordLeveling},
      {"Start on a disabled button changes nothing", {Bottom(90, {.applicationType = 29}, 3)}, 10, kBottomOnly, {}},
      {"Retry of the external adjustment, unapproved internal setting",
       {Bottom(90, {.applicationType = 40})},
       11,
       kNone,
       {"EnforceExecuteApplication 41 3"},
       std::nullopt,
       24,
       {},
       1,
       [](GuiTest::AccessDoubles& d) { Adjustment(d, false, 1); }},
      {"Retry of the internal adjustment, triggered, middle only",
       {Middle(90, {.applicationType = 41})},
       11,
       kNone,
       {"EnforceExecuteApplication 40 3"},
       std::nullopt,
       24,
       {},
       1,
       [](GuiTest::AccessDoubles& d) {
         // This row needs both records. A triggered application 41 with internal 0 on an
         // unapproved balance is retried as 40 with step 3. The row with the level on top sets
         // only the trigger and expects 41 with step 5, so the level shown matters as well.
         Triggered(d);
         Adjustment(d, false, 0);
       }},
      {"Retry of a backup reopens its page",
       {Bottom(90, {.confirmParam = 20, .applicationType = 1})},
       11,
       kNone,
       {},
       Shown{366, false}},
      {"Retry on a disabled button changes nothing", {Bottom(90, {.applicationType = 29}, 3)}, 11, kBottomOnly, {}},
      // Further keys.
      {"ConfirmCancelTest cancels the running application", {Bottom(90)}, 3, kNone, {"ExecuteProcessing 2"}},
      {"ConfirmCancelDensity", {Bottom(90)}, 24, kNone, {"ExecuteProcessing 7 2"}},
      {"ConfirmCancelDynamic", {Bottom(90)}, 25, kNone, {"ExecuteProcessing 4 2"}},
      {"ConfirmCancelFillUp", {Bottom(90)}, 26, kNone, {"ExecuteProcessing 3 2"}},
      {"BackToGroupList opens the group list",
       {Middle(90)},
       9,
       kMiddleOnly,
       {"SCR_MessagePresenter_C::showSchedulerGroupList"}},
      {"Weight shows the middle level's page",
       {Middle(90, {.confirmPage = 340, .confirmPageKeep = true})},
       12,
       kNone,
       {},
       Shown{340, true}},
      {"Weights shows the test weights", {Bottom(90)}, 13, kNone, {}, Shown{340, true}},
      {"Block blocks with the stored reason",
       {Middle(90)},
       17,
       kNone,
       {"SCR_NotificationDataHandler_C::clearSchedulerList", "SCR_NotificationDataHandler_C::handleBlockBalance 5"},
       std::nullopt,
       24,
       {},
       1,
       [](GuiTest::AccessDoubles& d) { BlockReason(d, 5); }},
      {"ManualBlock blocks manually", {Middle(90)}, 18, kNone, {"SCR_NotificationDataHandler_C::handleBlockBalance 1"}},
      {"ManualBlock on a disabled button changes nothing",
       {Level{1, {.msgScreenSerialNumber = 90}, 3}},
       18,
       kMiddleOnly,
       {}},
      {"Unblock enters the work screen from the login",
       {Middle(46)},
       20,
       kNone,
       {"LogIn tester"},
       std::nullopt,
       219,
       Make<HMI::SCR_UserLoginPresenter_C>()},
      {"Unblock on page 460 of another class logs",
       {Middle(46)},
       20,
       kNone,
       {},
       std::nullopt,
       460,
       Make<HMI::SCR_UserLoginPresenter_C>()},
      {"CancelProcess on bottom 127 cancels the channel's publishing",
       {Bottom(127, {.publishLogicalType = 3})},
       21,
       kNone,
       {"CancelPublishByLogicalType 3"}},
      {"CancelProcess on bottom 126 answers as 127",
       {Bottom(126, {.publishLogicalType = 3})},
       21,
       kNone,
       {"CancelPublishByLogicalType 3"}},
      {"CancelProcess on another top serial does nothing", {Top(90)}, 21, kTopOnly, {}},
      {"SwUpdateRestore restores without hiding", {Middle(90)}, 23, kMiddleOnly, {"restoreBalance"}},
      {"Connect does nothing", {Middle(90)}, 27, kMiddleOnly, {}},
      {"Restart restarts without hiding", {Middle(90)}, 28, kMiddleOnly, {"restartBalance 0"}},
      {"AddSamples shows the additional samples", {Bottom(90)}, 29, kNone, {}, Shown{529, false}},
      {"AddBackweighings on page 526 updates its sample info",
       {Bottom(90)},
       30,
       kNone,
       // The found samples search again for the sample's new lines.
       {"AddBackWeighings 4", "GetSearchResult 0 0 "},
       std::nullopt,
       526,
       Make<HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C>()},
      // More serials and pages of the tables.
      {"bottom 162 goes back", {Bottom(162)}, 0, kNone, {}, Shown{24, true}, 172},
      {"bottom 82 shows its page",
       {Bottom(82, {.confirmPage = 362, .confirmPageKeep = true})},
       0,
       kNone,
       {},
       Shown{362, true}},
      {"bottom 131 only hides, whatever its record",
       {Bottom(131, {.confirmAction = 1, .confirmPage = 340})},
       0,
       kNone,
       {}},
      {"bottom 228 on another page logs", {Bottom(228)}, 0, kNone, {}},
      {"bottom 72 on the file service page",
       {Bottom(72, {.confirmPage = 200})},
       0,
       kNone,
       // The page switches off (its own tests check it); nothing else is called.
       {},
       std::nullopt,
       200,
       Make<HMI::SCR_FileServiceSettingPresenter_C>()},
      {"bottom page 172 for a second display on another page logs",
       {Bottom(90, {.confirmAction = 1, .confirmPage = 172, .confirmParam = 14})},
       0,
       kNone,
       {},
       std::nullopt,
       177,
       Make<HMI::SCR_USBStorageDetailsSettingPresenter_C>()},
      {"green bottom 219 shows the complete series",
       {Bottom(219)},
       1,
       kNone,
       {"ExecuteProcessing 26 33"},
       Shown{522, true},
       24,
       {},
       26},
      {"green middle to the activity selection waits for the process",
       {Middle(90, {.confirmPage = 2})},
       1,
       kNone,
       {"SCR_NotificationDataHandler_C::clearSchedulerList"},
       std::nullopt,
       24,
       {},
       0,
       [](GuiTest::AccessDoubles& d) { d.balance.script.ongoing = true; }},
      {"Cancel on middle 129 only hides",
       {Middle(129, {.cancelPage = 340})},
       6,
       kNone,
       {"SCR_NotificationDataHandler_C::clearSchedulerList"}},
      {"Cancel on middle shows its cancel page",
       {Middle(90, {.cancelPage = 340, .cancelPageKeep = true})},
       6,
       kNone,
       {"SCR_NotificationDataHandler_C::clearSchedulerList"},
       Shown{340, true}},
      {"Cancel on bottom 70 shows its cancel page", {Bottom(70, {.cancelPage = 243})}, 6, kNone, {}, Shown{243, false}},
      {"Cancel on bottom 227 keeps the measurement series",
       {Bottom(227)},
       6,
       kNone,
       {},  // the capture mode page itself answers; its own tests follow the snapshot
       std::nullopt,
       68,
       Make<HMI::SCR_CaptureModeSelectionPresenter_C>()},
      {"Cancel on bottom page 288 hands the answer to the built page, which restores its choice",
       {Bottom(90, {.cancelPage = 288})},
       6,
       kNone,
       {},
       std::nullopt,
       288,
       Make<HMI::SCR_GeneralCommunicationPresenter_C>()},
      {"Retry of the internal adjustment, not triggered, approved",
       {Bottom(90, {.applicationType = 41})},
       11,
       kNone,
       {"EnforceExecuteApplication 41 3"},
       std::nullopt,
       24,
       {},
       0,
       [](GuiTest::AccessDoubles& d) { Adjustment(d, true, 0); }},
      {"Retry of the internal adjustment, triggered, top shown",
       {Top(90, {.applicationType = 41})},
       11,
       kNone,
       {"EnforceExecuteApplication 41 5"},
       std::nullopt,
       24,
       {},
       0,
       [](GuiTest::AccessDoubles& d) { Triggered(d); }},
      {"Retry of the external adjustment on an approved balance",
       {Bottom(90, {.applicationType = 40})},
       11,
       kNone,
       {"EnforceExecuteApplication 40 3"},
       std::nullopt,
       24,
       {},
       0,
       [](GuiTest::AccessDoubles& d) { Adjustment(d, true, 1); }},
      {"Retry of an application starts it again",
       {Bottom(90, {.applicationType = 3})},
       11,
       kNone,
       {"EnforceExecuteApplication 3 4"}},
      {"Profiles shows the calibration date", {Middle(90)}, 14, kNone, {}, Shown{319, false}},
      {"ConfirmDiscard discards and goes back", {Bottom(90, {.confirmPage = 1})}, 2, kNone, {}, Shown{24, true}, 172},
      {"ConfirmDiscard discards and shows its page",
       {Bottom(90, {.confirmPage = 340, .confirmPageKeep = true})},
       2,
       kNone,
       {},
       Shown{340, true},
       172},
      {"ConfirmDeleteResult on page 102 deletes the totaling's last result",
       {Bottom(90)},
       5,
       kNone,
       {"deleteLastSample"},
       std::nullopt,
       102,
       Make<HMI::SCR_TotalingResultOverviewPresenter_C>()},
      {"AddBackweighings on another page only adds", {Bottom(90)}, 30, kNone, {"AddBackWeighings 4"}},
      {"CancelProcess on bottom 139 cancels the channel's publishing",
       {Bottom(139, {.publishLogicalType = 2})},
       21,
       kNone,
       {"CancelPublishByLogicalType 2"}},
      {"CancelProcess on bottom of another serial does nothing", {Bottom(90)}, 21, kBottomOnly, {}},
      {"the Home key is no message key", {Middle(90)}, 10 + 100, kMiddleOnly, {}},
  };
  for (const Case& c : cases) {
    // The message presenter holds these numbers between raising a question and its answer. They
    // are set again for each row so that no row relies on an earlier one. Serial 226 then expects
    // "ResetSamples 2 5", and key 30 expects "AddBackWeighings 4".
    Messages().keepResetSampleNumbers({2, 5});
    Messages().keepBackWeighingSample(4);
    Run(c);
  }
}

// Checks that visibility decides and not a record left over. Serial 204 is raised and hidden
// again, so its answer is still known to the test as "ExecuteProcessing 0 37" for key 2, and that
// call must not come.
TEST_F(MessageAnswers, AKeyWithNoLevelShownIsIgnored) {
  Current(24, {}, 1);
  Raise(Bottom(204));
  Messages().hide();
  calls.Clear();
  // The keys go out one after the other with no level raised in between. Key 28 is among them
  // because it restarts the balance without closing its level, so it cannot be told from the level
  // whether it ran.
  for (const int key : {0, 1, 2, 6, 10, 11, 22, 28}) manager->onMessageScreenKeyPress(key);
  GuiTest::Flush();
  EXPECT_EQ(Seen(), Strings{});
  EXPECT_FALSE(Messages().isVisible());
  EXPECT_EQ(manager->getCurrentScreenID(), 24);
}

// Home arrives through onGlobalKeyPress and not through the message keys. The raised record would
// open page 340 on a confirm, so a Home wrongly taken as an answer would close the level.
TEST_F(MessageAnswers, TheHomeKeyLeavesTheMessageOpen) {
  Current(24, {}, 1);
  Raise(Bottom(90, {.confirmAction = 1, .confirmPage = 340}));
  calls.Clear();
  manager->onGlobalKeyPress(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Home);
  GuiTest::Flush();
  EXPECT_TRUE(Messages().isLevelVisible(2));
  EXPECT_EQ(Seen(), Strings{});
}

// The right is looked up when the key is pressed, not just when the question is raised. A refused
// key must leave no trace: no watched call, the level still open and the login page still current.
TEST_F(MessageAnswers, StartRetryAndTheBlockKeysNeedTheRightAgain) {
  const struct {
    const char* name;
    Level level;
    int key;
    // The Start rows grant the two other rights and withhold just the one in question. A check
    // that looked at the wrong byte would let the start through and fail the row.
    GuiTest::RightBytes rights;
  } cases[] = {
      {"Start of a test without the test right",
       Bottom(90, {.applicationType = 29}),
       10,
       {{kRunTests, 0}, {kRunApplications, 1}, {kRunAdjustments, 1}}},
      {"Start of an adjustment without the adjustment right",
       Top(90, {.applicationType = 41}),
       10,
       {{kRunTests, 1}, {kRunApplications, 1}, {kRunAdjustments, 0}}},
      {"Start of an application without the application right",
       Middle(90, {.applicationType = 3}),
       10,
       {{kRunTests, 1}, {kRunApplications, 0}, {kRunAdjustments, 1}}},
      {"Retry of an adjustment without the adjustment right",
       Bottom(90, {.applicationType = 40}),
       11,
       {{kRunAdjustments, 0}}},
      {"ManualBlock without the block right", Middle(90), 18, {{kBlockRight, 0}}},
      {"Unblock for a user without the block right", Middle(46), 20, {{kBlockRight, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Messages().hideAll();
    // A new login in each pass replaces the rights of the pass before. It is an ASSERT because a
    // refusal without a logged-in user would prove nothing about the rights.
    ASSERT_TRUE(GuiTest::LogInTester(true, c.rights));
    HMI::SCR_UserManagerDataHandler_C::Instance()->set_userName(QStringLiteral("tester"));
    // The real login presenter is used for all rows because Unblock completes the login on that
    // class. With a plain presenter the Unblock row would do nothing even with the right granted.
    Current(219, Make<HMI::SCR_UserLoginPresenter_C>(), 1);
    // States the premise of the case: the right bytes belong to a logged-in user with user
    // management switched on.
    ASSERT_TRUE(HMI::GUI_UserManagement_C::Instance()->isActived());
    Raise(c.level);
    calls.Clear();
    manager->onMessageScreenKeyPress(c.key);
    GuiTest::Flush();
    EXPECT_EQ(Seen(), Strings{});
    EXPECT_TRUE(Messages().isLevelVisible(c.level.level));
    EXPECT_EQ(manager->getCurrentScreenID(), 219);
  }
  // With the right the same Unblock runs.
  Messages().hideAll();
  // The counterpart that shows the refusals above came from the right. Page 219 and the user name
  // are still those of the last pass, so the block right is the one thing that differs from its
  // Unblock row.
  ASSERT_TRUE(GuiTest::LogInTester(true, {{kBlockRight, 1}}));
  Raise(Middle(46));
  calls.Clear();
  manager->onMessageScreenKeyPress(20);
  GuiTest::Flush();
  EXPECT_EQ(Seen(), Strings{"LogIn tester"});
  EXPECT_FALSE(Messages().isVisible());
}

// The same page, class and serial reset the samples in the table above. Here the right is taken
// away, so the question stays open and page 530 stays current.
TEST_F(MessageAnswers, TheSampleResetNeedsTheRightAgain) {
  ASSERT_TRUE(GuiTest::LogInTester(true, {{kCancelResultsRight, 0}}));
  HMI::SCR_UserManagerDataHandler_C::Instance()->set_userName(QStringLiteral("tester"));
  // The class has to be the matching one: on page 520 the same answer is refused because of the
  // class, and the test would then pass without the right being looked at.
  Current(530, Make<HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C>(), 9);
  Raise(Bottom(226));
  calls.Clear();
  manager->onMessageScreenKeyPress(0);
  GuiTest::Flush();
  EXPECT_EQ(Seen(), Strings{});
  EXPECT_TRUE(Messages().isVisible());
  EXPECT_EQ(manager->getCurrentScreenID(), 530);
}

// The identification overview's own answer: the counter's default becomes the value
// being edited, and with no application to take it the overview says so.
TEST_F(MessageAnswers, Bottom120ResetsTheSampleIdCounterOfTheShownOverview) {
  // The data handler is shared, so the test first gives it a value that differs from the expected
  // empty one. If the answer did nothing, "Batch7" would still be there.
  auto* context = HMI::SCR_ContextualSettingDataHandler_C::Instance();
  context->set_tempSampleIdValue(QStringLiteral("Batch7"));
  // Marks the overview's reset button as active before the page is built, the state from which the
  // question is answered.
  context->set_idOverviewResetButtonIsInactive(false);
  Current(90, Make<HMI::SCR_ResultIDoverviewAreaSinglePresenter_C>(), 0);
  Raise(Bottom(120, {.confirmAction = 1, .confirmPage = 1}));
  calls.Clear();
  manager->onMessageScreenKeyPress(0);
  GuiTest::Flush();
  EXPECT_EQ(context->tempSampleIdValue(), QString());  // no default configured
  // Looked up by prefix in the raw record, because Seen drops the calls of the message presenter
  // apart from the scheduler group list.
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::"),
            Strings{"SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"});
  EXPECT_EQ(manager->getCurrentScreenID(), 90);
  // TearDown does not touch this handler, so the temporary id is discarded here.
  context->discardTaskIDTempData();
}

// The first press sets resetButtonClicked and the flag keeps a second press from resetting again.
// A reset that reports failure clears the flag, so the user can try once more with the level still
// open.
TEST_F(MessageAnswers, ResetPressedTwiceResetsOnceAndAFailureFreesTheButton) {
  auto* data = HMI::SCR_NotificationDataHandler_C::Instance();
  int resets = 0;
  bool result = true;
  // The handler refers to the local variables resets and result, so the test can change the
  // outcome between presses. For the same reason it must be removed before the function returns.
  doubles.balance.SetResetHandler([&] {
    ++resets;
    return result;
  });
  Current(24, {}, 1);
  Raise(Middle(90));
  manager->onMessageScreenKeyPress(22);
  manager->onMessageScreenKeyPress(22);
  EXPECT_EQ(resets, 1);
  EXPECT_TRUE(data->resetButtonClicked());
  // Releases the button by hand, since after a successful reset the flag stays set. Without this
  // the next press would be ignored and the failure path not reached.
  data->set_resetButtonClicked(false);
  result = false;
  manager->onMessageScreenKeyPress(22);
  // Two in total: one from the first pair of presses and one from the failing press.
  EXPECT_EQ(resets, 2);
  EXPECT_FALSE(data->resetButtonClicked());
  EXPECT_TRUE(Messages().isLevelVisible(1));
  // The checks above are EXPECTs, so this line is reached even when one of them fails. An ASSERT
  // there could leave a handler behind that points to dead variables.
  doubles.balance.SetResetHandler({});
}

TEST_F(MessageAnswers, TheProductionUpdateWarnsAndStartsNothingUnlessOneNewBundleIsThere) {
  const struct {
    const char* name;
    // Unset and empty mean different things in these two fields: files without a value stand for a
    // list that could not be read, an empty vector for a list with no entries.
    std::optional<bool> stick;
    std::optional<std::vector<std::string>> files;
    const char* text;  // the warning's English line
  } cases[] = {
      {"no stick", false, std::vector<std::string>{}, "Please connect a USB storage device."},
      {"the list does not read", true, std::nullopt, "No upgrade file was detected."},
      {"no name matches the whole pattern", true,
       std::vector<std::string>{"SN1234567_Zelvo_V1.3.0.raucb", "SN12345678_Zelvo_V1.3.0.raucbx",
                                "xSN12345678_Zelvo_V1.3.0.raucb"},
       "No upgrade file for BELSORA was detected."},
      {"two matching bundles", true,
       std::vector<std::string>{"SN12345678_Zelvo_V1.3.0.raucb", "SN87654321AB_Zelvo_V1.4.0.raucb"},
       "Multiple upgrade files were detected."},
      {"the program's own version", true, std::vector<std::string>{"SN12345678_Zelvo_V1.2.1.raucb", "notes.txt"},
       "Current software version is the same as the update software version."},
  };
  // In the row with no match each name breaks one part of the pattern: seven digits where eight
  // are needed, a letter after the extension, and a letter before SN. In the row with the same
  // version, notes.txt does not count as a second bundle.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Messages().hideAll();
    // There is no reset of the doubles between the passes, so both values are written in each
    // pass.
    doubles.settings.usbStorage = c.stick;
    doubles.balance.script.updateFiles = c.files;
    Current(24, {}, 1);
    Raise(Middle(147));
    calls.Clear();
    manager->onMessageScreenKeyPress(0);
    GuiTest::Flush();
    EXPECT_EQ(Seen(), Strings{});  // no SetTriggerPause: nothing started
    // All rows end on the same serial 149, so the text checked next is what tells one warning from
    // another.
    EXPECT_EQ(Messages().getMsgScreenSerialNumber(), 149);
    EXPECT_TRUE(HMI::SCR_NotificationDataHandler_C::Instance()->MessageTextTop().contains(QString::fromUtf8(c.text)))
        << HMI::SCR_NotificationDataHandler_C::Instance()->MessageTextTop().toStdString();
  }
}

// One bundle of another version: the update is under way (the job itself refuses here,
// since the sandbox has no stick).
TEST_F(MessageAnswers, TheProductionUpdateStartsWithOneNewerBundle) {
  doubles.settings.usbStorage = true;
  // The text file is there to show that other names are passed over: one matching bundle is
  // enough, even if the list has two entries.
  doubles.balance.script.updateFiles = std::vector<std::string>{"readme.txt", "SN12345678_Zelvo_V1.3.0.raucb"};
  Current(24, {}, 0);
  Raise(Middle(147));
  calls.Clear();
  manager->onMessageScreenKeyPress(0);
  GuiTest::Flush();
  EXPECT_EQ(Seen(), Strings{"SetTriggerPause 1"});
  // 148 marks the running update, where the refusals of the test above end on 149. The recorded
  // SetTriggerPause shows that the start was really reached.
  EXPECT_EQ(Messages().getMsgScreenSerialNumber(), 148);
}

// The numbers are compared as numbers and the name as a whole. V01.2.1 equals 1.2.1, whereas
// V11.2.1 and V1.2.10 contain the text 1.2.1 and are still different. Two letters after the eight
// digits are allowed and three are not. A number too large for an integer must give "not the
// same".
TEST_F(MessageAnswers, OnlyTheThreeVersionNumbersOfAWholeBundleNameCount) {
  const struct {
    const char* name;
    bool same;
  } cases[] = {
      {"SN12345678_Zelvo_V1.2.1.raucb", true},     {"SN12345678AB_Zelvo_V01.2.1.raucb", true},
      {"SN12345678_Zelvo_V11.2.1.raucb", false},   {"SN12345678_Zelvo_V1.2.10.raucb", false},
      {"SN12345678_Zelvo_V1.2.raucb", false},      {"SN12345678_Zelvo_V1.2.1.raucb.bak", false},
      {"SN12345678ABC_Zelvo_V1.2.1.raucb", false}, {"SN12345678_Zelvo_V1.2.99999999999999999999999.raucb", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Messages().checkVersionSameOrNot(c.name), c.same) << c.name;
  // The name holds three empty numbers: nothing before the first dot, nothing between the dots,
  // and nothing before ".raucb". Each empty number reads as 0, which gives {0, 0, 0} and not a
  // failure.
  EXPECT_EQ(BalanceBusiness::CHT_ProductionBundleVersion("SN12345678_Zelvo_V...raucb"),
            (BalanceBusiness::CHT_Version_T{0, 0, 0}));
  // The plain parser takes exactly three numbers. Two or four give no version, so a missing part
  // is not silently read as 0.
  EXPECT_EQ(BalanceBusiness::CHT_ParseVersion("1.2"), std::nullopt);
  EXPECT_EQ(BalanceBusiness::CHT_ParseVersion("1.2.1.0"), std::nullopt);
}

// Walks through the two messages that take turns: 61 tells that the adjustment is running, 54 asks
// whether to cancel it. CancelProcess leads from 61 to 54, BackToOngoing leads back, and
// TriggerConfirmCancel closes both and passes on the cancel.
TEST_F(MessageAnswers, TheAutomaticAdjustmentCancelFlow) {
  Current(24, {}, 1);
  // BackToOngoing raises 61 again only while the process is ongoing; the last steps of this test
  // show the other case.
  doubles.balance.script.ongoing = true;
  Messages().showAutomaticInternalCalIsProcessing();
  ASSERT_EQ(Messages().getMsgScreenSerialNumber(), 61);
  manager->onMessageScreenKeyPress(21);  // CancelProcess
  // The question 54 is not on the top level, so the top must be closed for it to become the
  // highest one.
  EXPECT_FALSE(Messages().isLevelVisible(0));
  EXPECT_EQ(Messages().getMsgScreenSerialNumber(), 54);
  manager->onMessageScreenKeyPress(8);  // BackToOngoing
  EXPECT_EQ(Messages().getMsgScreenSerialNumber(), 61);
  EXPECT_TRUE(Messages().isLevelVisible(0));
  manager->onMessageScreenKeyPress(21);
  ASSERT_EQ(Messages().getMsgScreenSerialNumber(), 54);
  calls.Clear();
  manager->onMessageScreenKeyPress(4);  // TriggerConfirmCancel
  EXPECT_EQ(Seen(), Strings{"onTriggerExecuteEvent 2"});
  EXPECT_FALSE(Messages().isVisible());
  // Back to ongoing once the adjustment has ended raises nothing.
  Messages().showConfirmCancelTriggerAdjustmentMessageScreen();
  // Changed after the question is up, as when the adjustment ends while the user is still
  // deciding. The key then has nothing to return to and just closes the question.
  doubles.balance.script.ongoing = false;
  manager->onMessageScreenKeyPress(8);
  EXPECT_FALSE(Messages().isVisible());
}

// Follows the cancel question 166 away from page 362: the confirm sets the discard flag and raises
// 168, which stays until the wait is over. It then closes by itself and the maintenance page
// appears.
TEST_F(MessageAnswers, CancelSaveWaitsForTheShareAndThenClosesOnTheMaintenancePage) {
  HMI::SCR_MaintenanceDataHandler::Instance()->setStorageType(
      static_cast<BalanceBusiness::CFG_ImportExportStorageType_E>(1));
  // With the share not connected the answer cannot finish at once, so message 168 is there to be
  // seen.
  doubles.settings.fileServerConnected = false;
  // A page other than 362, since on the maintenance page the same confirm just hides the question,
  // as a row of the table shows.
  Current(375, {}, 1);
  Raise(Bottom(166));
  manager->onMessageScreenKeyPress(0);
  EXPECT_TRUE(HMI::SCR_MaintenanceDataHandler::Instance()->confirmToDiscardChanges());
  EXPECT_EQ(Messages().getMsgScreenSerialNumber(), 168);
  // The message closes by work that runs in the event loop, so events are processed until it is
  // gone. The deadline keeps a message that does not close from hanging the test; the check after
  // the loop then fails.
  QDeadlineTimer deadline(30000);
  while (Messages().isVisible() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  EXPECT_FALSE(Messages().isVisible());
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
  // Cancel on the same question takes the flag back.
  Raise(Bottom(166));
  manager->onMessageScreenKeyPress(6);
  EXPECT_FALSE(HMI::SCR_MaintenanceDataHandler::Instance()->confirmToDiscardChanges());
}

TEST_F(MessageAnswers, ServiceKeyKeepsTheSystemErrorAndOpensTheServiceContact) {
  // Connected before the key is pressed, so the spy sees the one change to true and the later size
  // check would notice a second signal.
  QSignalSpy contact(manager, &HMI::GUI_ScreenManager_C::serviceContactScreenVisibleChanged);
  Current(24, {}, 1);
  // The two error values differ, 7 and 9, so that a mix-up of the fields would show in the checks
  // below.
  Messages().keepSystemError(static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(250), 7, 9);
  Raise(Middle(90));
  Raise(Top(153));
  manager->onMessageScreenKeyPress(15);
  EXPECT_FALSE(Messages().isVisible());
  auto* maintenance = HMI::SCR_MaintenanceDataHandler::Instance();
  // With the middle and the top level up, the serial kept is that of the top one, 153 and not 90.
  EXPECT_EQ(maintenance->messageScreenSerialNumber(), 153);
  EXPECT_EQ(maintenance->savedSystemErrorMessage().errorValue1, 7u);
  EXPECT_EQ(maintenance->savedSystemErrorMessage().errorValue2, 9u);
  EXPECT_EQ(maintenance->savedSystemErrorMessage().errorCode, 250u);
  EXPECT_TRUE(manager->getServiceInfoScreenIsVisible());
  ASSERT_EQ(contact.size(), 1);
  EXPECT_TRUE(contact.at(0).at(0).toBool());
  // Closing the service contact brings the kept error back: the message presenter shows 153 again
  // without a new Raise.
  manager->hideServiceInfoScreen();
  // Green confirm of the raised-again error raises it again while the kept serial is 153.
  EXPECT_EQ(Messages().getMsgScreenSerialNumber(), 153);
  manager->onMessageScreenKeyPress(1);
  EXPECT_EQ(Messages().getMsgScreenSerialNumber(), 153);
  // As long as the kept serial is 153, closing the message raises it anew. Clearing the serial
  // ends that, and the saved error is emptied here because TearDown does not do it.
  maintenance->set_messageScreenSerialNumber(0);
  maintenance->setSavedSystemErrorMessage({});
}

TEST_F(MessageAnswers, TheSystemErrorRowsSaveASupportFileOrShowTheDetails) {
  Current(24, {}, 1);
  Messages().keepSystemError(static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(250), 3, 4);
  // The arguments stand in a different order from keepSystemError: first the two values, then the
  // code.
  Messages().showSystemErrorInterruptScreen(3, 4, static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(250));
  ASSERT_EQ(Messages().getMsgScreenSerialNumber(), 153);
  doubles.settings.usbStorage = false;
  // Row 0 is clicked twice and the USB stick is the only thing changed in between, so the step to
  // page 546 depends on the stick alone.
  Messages().contentItemClicked(0);
  EXPECT_EQ(Messages().getMsgScreenSerialNumber(), 153);  // no stick: stays
  EXPECT_EQ(manager->getCurrentScreenID(), 24);
  doubles.settings.usbStorage = true;
  Messages().contentItemClicked(0);
  EXPECT_EQ(manager->getCurrentScreenID(), 546);
  EXPECT_TRUE(HMI::SCR_MaintenanceDataHandler::Instance()->isFromMessageScreenEnter());
  EXPECT_EQ(HMI::SCR_MaintenanceDataHandler::Instance()->savedSystemErrorMessage().errorValue1, 3u);
  // Set by the click and not covered by TearDown, so it is taken back here; otherwise a later test
  // would look as if it had come from the message.
  HMI::SCR_MaintenanceDataHandler::Instance()->set_isFromMessageScreenEnter(false);
}

// A setting page's Home with changes raises the discard-to-home question; its confirm
// drops the snapshots with their reset and goes home.
TEST_F(MessageAnswers, DiscardToHomeDropsTheQuickSettingsWithTheirReset) {
  // Stands in for the quick settings and records its snapshot calls. It is a local of the test, so
  // it is there until the discard has been checked.
  GuiTest::FakeArea area(HMI::SettingsType_E_QuickSetting);
  Current(273, Make<HMI::SCR_QuickSettingsTopLevelPresenter_C>(), 0);
  area.OpenLevelOne(true);
  // The question is raised by the page itself and not by Raise, so that serial 205 comes with the
  // record the page really gives it.
  manager->getCurrentScreenPresenter()->handleHomeKey();
  ASSERT_EQ(Messages().getMsgScreenSerialNumber(), 205);
  // Opening the level has left snapshot calls of its own; the list compared below should hold just
  // those of the discard.
  calls.Clear();
  manager->onMessageScreenKeyPress(2);
  GuiTest::Flush();
  // Level 1's copy puts the loaded values back before the levels go.
  EXPECT_EQ(calls.Starting("snap"),
            (Strings{"snap2 restore", "snap1 drop", "snap1 delete", "snap2 drop", "snap2 delete"}));
  EXPECT_FALSE(Messages().isVisible());
  // The weighing page was put under page 273 by Current, so going home ends there.
  EXPECT_EQ(manager->getCurrentScreenID(), kWeighingPage);
}

// The spill-correction and continuous-mode answers reach the settings presenters that
// raised them: shown without a settings copy, each presenter says so under its own
// operation's name, and the answer finds its class (no cast failure of the handler).
TEST_F(MessageAnswers, SpillCorrectionAndContinuousModeAnswersReachTheSettingsPresenters) {
  // The handler is the function whose failed cast must not appear in the log, and reached is the
  // text that the presenter logs when the answer gets to it. A null reached stands for an answer
  // that leaves no such text.
  struct Row {
    const char* name;
    int serial;
    int key;
    int page;
    Maker make;
    const char* handler;
    const char* reached;
  };
  const Row rows[] = {
      {"212 GreenConfirm", 212, 1, 510, Make<HMI::SCR_DifferentialWeighingSettingPresenter_C>(),
       "HandleGreenConfirmKey", "function: turnOnSpillCorrection"},
      {"212 Cancel", 212, 6, 510, Make<HMI::SCR_DifferentialWeighingSettingPresenter_C>(), "HandleCancelKey",
       "function: turnOnSpillCorrection"},
      {"213 GreenConfirm", 213, 1, 69, Make<HMI::SCR_AutomaticZeroPresenter_C>(), "HandleGreenConfirmKey",
       "function: turnOnAutomaticZero"},
      {"213 Cancel", 213, 6, 69, Make<HMI::SCR_AutomaticZeroPresenter_C>(), "HandleCancelKey", nullptr},
      {"228 Confirm", 228, 0, 56, Make<HMI::SCR_BasicWeighingSettingPresenter_C>(), "HandleConfirmKey",
       "function: confirmDeactiveContinousMode"},
      {"228 Cancel", 228, 6, 56, Make<HMI::SCR_BasicWeighingSettingPresenter_C>(), "HandleCancelKey", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Messages().hideAll();
    Current(row.page, row.make, 0);
    Raise(Bottom(row.serial));
    // The flush is inside the captured part, so lines written by work that runs after the key call
    // are caught too.
    const std::string log = BusinessTest::Captured([&] {
      manager->onMessageScreenKeyPress(row.key);
      GuiTest::Flush();
    });
    EXPECT_FALSE(Messages().isVisible());
    // A missing cast failure alone would also be true if the key had done nothing. The search for
    // reached below closes that gap where the row has such a text; the other two rows rest on this
    // check and on the closed level.
    EXPECT_EQ(log.find(std::string("dynamic_cast result is null, function: ") + row.handler), std::string::npos) << log;
    if (row.reached != nullptr) EXPECT_NE(log.find(row.reached), std::string::npos) << log;
  }
}

}  // namespace
