// The global key routing of the screen manager: its gates for power, home, tare and
// zero over the page, the balance state, the operating mode, the overlays, an ongoing
// process, the level, a critical error and the host's key-control mode, against a
// recording balance access; and the keys held back by the splash and a page change.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <string>
#include <vector>

#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "SnapshotFake.h"
#include "common/GUI_StubPresenter.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/SCR_LevelingAidPresenter.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"

namespace {

using HMI::GUI_ScreenManager_C;
using Strings = std::vector<std::string>;

// The calls that tell what a key did.
Strings Effects(GuiTest::Calls& calls) {
  // Works as a list of prefixes: a recorded call that starts with none of them, such as
  // setupScreen, is dropped before the comparison. A new effect of a key has to be added here, or
  // the rows below cannot notice it.
  return calls.StartingWithAny({"GetProcessIsExecutable", "IncreaseNumberKeyPress", "ExecuteProcessing",
                                "enterSleepMode", "exitSleepMode", "enterPowerSaveModeByKey", "exitPowerSaveMode",
                                "enterServiceMode", "SCR_MessagePresenter_C::", "SCR_StubPresenter_C::handleKeyEvent",
                                "SCR_StubPresenter_C::handleHomeKey", "HidePopUpScreen",
                                "SCR_ActivitySelectionAreaPresenter_C::handleHomeKey"});
}

// Shows a message that carries nothing but its serial number, which is what the power gates look
// at; the other fields stay zero. The information is set before show, and both calls name the same
// level.
void ShowMessage(int serial) {
  HMI::MsgScreenActionBarInfo_ST bar{};
  HMI::MsgScreenActionInfo_ST info{};
  info.msgScreenSerialNumber = static_cast<HMI::MessageScreenSerialNumber_E>(serial);
  auto* messages = HMI::SCR_MessagePresenter_C::Instance();
  messages->setActionBarInfo(bar, info, HMI::kMsgLevelMiddle);
  messages->show(HMI::kMsgLevelMiddle);
}

// What lies over the page when the key arrives. A row can have one of these at a time; the switch
// in the test opens it and Clear closes it.
enum class Overlay { None, LevelingAid, Message, ActivityArea, Sleep };

// Runs the real screen manager against recording doubles. The manager, the overlays and the
// doubles outlive a single test, so SetUp and TearDown have to leave them in a known state.
class KeyRouting : public testing::Test {
 protected:
  void SetUp() override {
    // The models come first, since the rows fetch the application switch model from them.
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    Show(24);
    manager->onQmlCompleted();  // the splash goes with the first page's set-up
    GuiTest::Flush();
    // Drops what the first page's set-up recorded, so that a test starts with an empty record.
    calls.Clear();
  }
  // Overlays are closed while a page is still current, then the page is taken away, and the flush
  // lets the deferred deletion of its presenter happen before the next test.
  void TearDown() override {
    Clear();
    manager->setCurrentScreen(0, nullptr);
    GuiTest::Flush();
  }
  void Show(int page) { manager->setCurrentScreen(page, new HMI::SCR_StubPresenter_C(page)); }
  // Undoes what a row can switch on in the screens: message, levelling aid, activity selection,
  // sleep screen, parameter snapshots and the level, where true means in level. The balance state,
  // the operating mode and the refused keys live in the doubles and are put back by their own
  // Reset.
  static void Clear() {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::SCR_LevelingAidPresenter_C::Instance()->hideScreen();
    HMI::SCR_ActivityAreaDataHandler_C::Instance()->set_showAppSelectionScreen(false);
    HMI::SCR_RegularScreenDataHandler_C::Instance()->set_sleepModeActive(false);
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
    HMI::SCR_WorkScreenDataHandler_C::Instance()->setLevelingState(true);
  }

  GuiTest::Calls calls;
  // A reference to shared doubles, not a copy: what a row sets here stays set for later rows and
  // tests until Reset is called.
  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
  GuiTest::FakeArea area;
  GUI_ScreenManager_C* manager = GUI_ScreenManager_C::Instance();
};

TEST_F(KeyRouting, TheGatesDecideWhatEachKeyDoes) {
  using Key = HMI::GUI_QMLDefinitions_C;
  // The number is the process the host's key-control mode is asked about, and the same number in a
  // row's refused list blocks the key: 28 for power, 31 for home, 23 for tare, 24 for zero.
  const std::string askPower = "GetProcessIsExecutable 28";
  const std::string askHome = "GetProcessIsExecutable 31";
  const std::string askTare = "GetProcessIsExecutable 23";
  const std::string askZero = "GetProcessIsExecutable 24";
  // Keys without a process number of their own, the long press of power among them, are asked
  // about as 0.
  const std::string askNone = "GetProcessIsExecutable 0";
  // The rows expect this count for power, home, tare and zero, but not for start, publish, the
  // adjustment keys or back. Its place tells how far a key came: a row that ends before it was
  // stopped by an early gate, a row that ends with it by a later one.
  const std::string counted = "IncreaseNumberKeyPress";
  // Out of level, tare first brings up this message and then runs process 29 in place of 23, so
  // the business layer still hears of the refused key.
  const std::string outOfLevel = "SCR_MessagePresenter_C::showBalanceOutLevelNotificationMessageScreen 4";
  // The defaults describe the plain case, a working, level balance on page 24 with nothing in the
  // way, so a row names just what differs. Designated initialisers must follow the order of
  // declaration, so a new field has to stand where the rows can name it in order.
  struct Row {
    const char* name;
    int key;
    // Pages gate the keys differently. 364 and 385 stop both power and home, 387 is tested for
    // home, and 20 stops the long press. Tare is dropped on 57 after the question but runs on 421.
    int page = 24;
    // The state weighs differently by key: standby turns a short press into waking, while a long
    // press there still saves power. For tare, the error state gives process 29, yet with
    // procedure 10 ongoing it runs as 23.
    BalanceBusiness::SYS_SystemState_E state = BalanceBusiness::SYS_STATE_WORKING;
    // 1 is production and 2 is service. In production the long press and back skip the question,
    // so back gets through even with 0 refused, while start is still asked. In service mode, tare
    // on page 45 runs although the balance is out of level.
    uint32_t mode = 0;
    Overlay overlay = Overlay::None;
    // Two serials block power: 163 stops the short press and 61 the long one, both after the
    // count. The default 1 lets a short press through to sleep.
    int serial = 1;  // of the message shown
    bool ongoing = false;
    // Read together with ongoing. The number is passed on to the user's message: a long press
    // during process 12 ends in the forbidding screen with 12.
    uint32_t process = 0;
    bool outOfLevel = false;
    // The gate sits at different depths: a short press of power ends before the count, a long
    // press after it, and zero goes on to run process 30 in place of 24.
    bool critical = false;
    // Process numbers, not key codes: refusing tare takes 23, although its key code is 11.
    std::vector<int> refused = {};
    // Matters while a procedure runs: tare with process 10 in application 11 is executed as 23,
    // whereas zero with process 13 in application 29 becomes 30.
    uint32_t application = 0;
    bool unsaved = false;
    Strings effects = {};
  };
  using BalanceBusiness::SYS_STATE_ERROR;
  using BalanceBusiness::SYS_STATE_POWERSAVE;
  using BalanceBusiness::SYS_STATE_STANDBY;
  using BalanceBusiness::SYS_STATE_STARTUP;
  // The effects are compared in full and in order, so a row also states what must not happen. For
  // a plain tare the trace is the question 23, the count, then ExecuteProcessing 23; with a
  // message over the page it ends after the question.
  const Row rows[] = {
      // Power, short press.
      {.name = "power while working sleeps",
       .key = Key::QML_KeyEvent_E_Power,
       .effects = {askPower, counted, "enterSleepMode"}},
      {.name = "power in standby wakes",
       .key = Key::QML_KeyEvent_E_Power,
       .state = SYS_STATE_STANDBY,
       .effects = {askPower, counted, "exitSleepMode"}},
      {.name = "power in power save is ignored",
       .key = Key::QML_KeyEvent_E_Power,
       .state = SYS_STATE_POWERSAVE,
       .effects = {askPower}},
      {.name = "power at start-up is ignored",
       .key = Key::QML_KeyEvent_E_Power,
       .state = SYS_STATE_STARTUP,
       .effects = {askPower}},
      {.name = "power in the error state is ignored",
       .key = Key::QML_KeyEvent_E_Power,
       .state = SYS_STATE_ERROR,
       .effects = {askPower}},
      {.name = "power on the support-file page", .key = Key::QML_KeyEvent_E_Power, .page = 364, .effects = {askPower}},
      {.name = "power during the software installation",
       .key = Key::QML_KeyEvent_E_Power,
       .page = 385,
       .effects = {askPower}},
      {.name = "power under a critical error",
       .key = Key::QML_KeyEvent_E_Power,
       .critical = true,
       .effects = {askPower}},
      {.name = "power while message 163 shows",
       .key = Key::QML_KeyEvent_E_Power,
       .overlay = Overlay::Message,
       .serial = 163,
       .effects = {askPower, counted}},
      {.name = "power while another message shows",
       .key = Key::QML_KeyEvent_E_Power,
       .overlay = Overlay::Message,
       .effects = {askPower, counted, "enterSleepMode"}},
      {.name = "power refused by the key mode",
       .key = Key::QML_KeyEvent_E_Power,
       .refused = {28},
       .effects = {askPower}},
      // Power, long press.
      {.name = "long press saves power",
       .key = Key::QML_KeyEvent_E_LongPress_Power,
       .effects = {askNone, counted, "enterPowerSaveModeByKey"}},
      {.name = "long press in power save wakes",
       .key = Key::QML_KeyEvent_E_LongPress_Power,
       .state = SYS_STATE_POWERSAVE,
       .effects = {askNone, counted, "exitPowerSaveMode"}},
      {.name = "long press in standby saves power",
       .key = Key::QML_KeyEvent_E_LongPress_Power,
       .state = SYS_STATE_STANDBY,
       .effects = {askNone, counted, "enterPowerSaveModeByKey"}},
      {.name = "long press at start-up",
       .key = Key::QML_KeyEvent_E_LongPress_Power,
       .state = SYS_STATE_STARTUP,
       .effects = {askNone, counted}},
      {.name = "long press in the error state",
       .key = Key::QML_KeyEvent_E_LongPress_Power,
       .state = SYS_STATE_ERROR,
       .effects = {askNone, counted}},
      {.name = "long press under a critical error",
       .key = Key::QML_KeyEvent_E_LongPress_Power,
       .critical = true,
       .effects = {askNone, counted}},
      {.name = "long press while message 61 shows",
       .key = Key::QML_KeyEvent_E_LongPress_Power,
       .overlay = Overlay::Message,
       .serial = 61,
       .effects = {askNone, counted}},
      {.name = "long press with unsaved settings",
       .key = Key::QML_KeyEvent_E_LongPress_Power,
       .unsaved = true,
       .effects = {askNone, counted, "SCR_MessagePresenter_C::showPowerSavingModeForbideByUnsaveDataScreen"}},
      {.name = "long press during a procedure",
       .key = Key::QML_KeyEvent_E_LongPress_Power,
       .ongoing = true,
       .process = 12,
       .effects = {askNone, counted, "SCR_MessagePresenter_C::showPowerSavingModeForbideByOngoingProcessScreen 12"}},
      {.name = "long press on the start-up page",
       .key = Key::QML_KeyEvent_E_LongPress_Power,
       .page = 20,
       .effects = {askNone}},
      {.name = "long press in production mode is not asked",
       .key = Key::QML_KeyEvent_E_LongPress_Power,
       .mode = 1,
       .effects = {counted, "enterPowerSaveModeByKey"}},
      // Home.
      {.name = "home goes to the presenter",
       .key = Key::QML_KeyEvent_E_Home,
       .effects = {askHome, counted, "SCR_StubPresenter_C::handleKeyEvent 24 10",
                   "SCR_StubPresenter_C::handleHomeKey 24"}},
      {.name = "home on the support-file page", .key = Key::QML_KeyEvent_E_Home, .page = 364, .effects = {askHome}},
      {.name = "home during the software installation",
       .key = Key::QML_KeyEvent_E_Home,
       .page = 385,
       .effects = {askHome}},
      {.name = "home when the update finishes", .key = Key::QML_KeyEvent_E_Home, .page = 387, .effects = {askHome}},
      {.name = "home in standby",
       .key = Key::QML_KeyEvent_E_Home,
       .state = SYS_STATE_STANDBY,
       .effects = {askHome, counted}},
      {.name = "home goes to the levelling aid",
       .key = Key::QML_KeyEvent_E_Home,
       .overlay = Overlay::LevelingAid,
       .effects = {askHome, counted, "HidePopUpScreen 2"}},
      {.name = "home goes to the message",
       .key = Key::QML_KeyEvent_E_Home,
       .overlay = Overlay::Message,
       .effects = {askHome, counted}},
      {.name = "home goes to the activity selection",
       .key = Key::QML_KeyEvent_E_Home,
       .overlay = Overlay::ActivityArea,
       .effects = {askHome, counted, "SCR_ActivitySelectionAreaPresenter_C::handleHomeKey"}},
      {.name = "home refused by the key mode", .key = Key::QML_KeyEvent_E_Home, .refused = {31}, .effects = {askHome}},
      // Tare and zero.
      {.name = "tare", .key = Key::QML_KeyEvent_E_Tare, .effects = {askTare, counted, "ExecuteProcessing 23"}},
      {.name = "zero", .key = Key::QML_KeyEvent_E_Zero, .effects = {askZero, counted, "ExecuteProcessing 24"}},
      {.name = "tare in the error state is refused",
       .key = Key::QML_KeyEvent_E_Tare,
       .state = SYS_STATE_ERROR,
       .effects = {askTare, counted, "ExecuteProcessing 29"}},
      {.name = "zero under a critical error is refused",
       .key = Key::QML_KeyEvent_E_Zero,
       .critical = true,
       .effects = {askZero, counted, "ExecuteProcessing 30"}},
      {.name = "tare out of level",
       .key = Key::QML_KeyEvent_E_Tare,
       .outOfLevel = true,
       .effects = {askTare, counted, outOfLevel, "ExecuteProcessing 29"}},
      {.name = "tare out of level in service mode",
       .key = Key::QML_KeyEvent_E_Tare,
       .page = 45,
       .mode = 2,
       .outOfLevel = true,
       .effects = {askTare, counted, "ExecuteProcessing 23"}},
      {.name = "tare while a message shows",
       .key = Key::QML_KeyEvent_E_Tare,
       .overlay = Overlay::Message,
       .effects = {askTare}},
      {.name = "tare while the levelling aid shows",
       .key = Key::QML_KeyEvent_E_Tare,
       .overlay = Overlay::LevelingAid,
       .effects = {askTare}},
      {.name = "tare while the sleep screen shows",
       .key = Key::QML_KeyEvent_E_Tare,
       .overlay = Overlay::Sleep,
       .effects = {askTare}},
      {.name = "tare while the activity selection shows",
       .key = Key::QML_KeyEvent_E_Tare,
       .overlay = Overlay::ActivityArea,
       .effects = {askTare}},
      {.name = "tare on a setting page", .key = Key::QML_KeyEvent_E_Tare, .page = 57, .effects = {askTare}},
      {.name = "tare on the piece-counting target page",
       .key = Key::QML_KeyEvent_E_Tare,
       .page = 421,
       .effects = {askTare, counted, "ExecuteProcessing 23"}},
      {.name = "tare during a procedure of a weighing application",
       .key = Key::QML_KeyEvent_E_Tare,
       .ongoing = true,
       .process = 10,
       .application = 11,
       .effects = {askTare, counted, "ExecuteProcessing 23"}},
      {.name = "tare during a procedure, out of level",
       .key = Key::QML_KeyEvent_E_Tare,
       .ongoing = true,
       .process = 10,
       .outOfLevel = true,
       .effects = {askTare, counted, outOfLevel, "ExecuteProcessing 29"}},
      {.name = "tare during a procedure in the error state",
       .key = Key::QML_KeyEvent_E_Tare,
       .state = SYS_STATE_ERROR,
       .ongoing = true,
       .process = 10,
       .effects = {askTare, counted, "ExecuteProcessing 23"}},
      {.name = "zero during a test",
       .key = Key::QML_KeyEvent_E_Zero,
       .page = 35,
       .ongoing = true,
       .process = 13,
       .application = 29,
       .effects = {askZero, counted, "ExecuteProcessing 30"}},
      {.name = "tare refused by the key mode", .key = Key::QML_KeyEvent_E_Tare, .refused = {23}, .effects = {askTare}},
      // The other keys.
      {.name = "start on the internal adjustment",
       .key = Key::QML_KeyEvent_E_Start,
       .page = 39,
       .effects = {"GetProcessIsExecutable 11", "SCR_StubPresenter_C::handleKeyEvent 39 1"}},
      {.name = "start on the external adjustment",
       .key = Key::QML_KeyEvent_E_Start,
       .page = 41,
       .effects = {"GetProcessIsExecutable 11", "SCR_StubPresenter_C::handleKeyEvent 41 1"}},
      {.name = "start elsewhere",
       .key = Key::QML_KeyEvent_E_Start,
       .effects = {askNone, "SCR_StubPresenter_C::handleKeyEvent 24 1"}},
      {.name = "start in production mode is still asked",
       .key = Key::QML_KeyEvent_E_Start,
       .mode = 1,
       .effects = {askNone, "SCR_StubPresenter_C::handleKeyEvent 24 1"}},
      {.name = "quick internal adjustment",
       .key = Key::QML_KeyEvent_E_QuickAdjustmentInternal,
       .effects = {"GetProcessIsExecutable 11", "SCR_StubPresenter_C::handleKeyEvent 24 2"}},
      {.name = "publish",
       .key = Key::QML_KeyEvent_E_Publish,
       .effects = {"GetProcessIsExecutable 9", "SCR_StubPresenter_C::handleKeyEvent 24 3"}},
      {.name = "quick external adjustment",
       .key = Key::QML_KeyEvent_E_QuickAdjustmentExternal,
       .effects = {"GetProcessIsExecutable 12", "SCR_StubPresenter_C::handleKeyEvent 24 64"}},
      {.name = "another key",
       .key = Key::QML_KeyEvent_E_Regular_Back,
       .effects = {askNone, "SCR_StubPresenter_C::handleKeyEvent 24 26"}},
      {.name = "another key refused", .key = Key::QML_KeyEvent_E_Regular_Back, .refused = {0}, .effects = {askNone}},
      {.name = "another key in production mode is not asked",
       .key = Key::QML_KeyEvent_E_Regular_Back,
       .mode = 1,
       .refused = {0},
       .effects = {"SCR_StubPresenter_C::handleKeyEvent 24 26"}},
      {.name = "service mode", .key = Key::QML_KeyEvent_E_ServiceModeEnter, .effects = {askNone, "enterServiceMode"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Every row shares the fixture's one SetUp, so the screens and then the doubles are put back
    // here before the row's own values go in.
    Clear();
    doubles.Reset();
    // A reference into the shared double, so the assignments below change what the manager reads
    // when it handles the key.
    auto& script = doubles.balance.script;
    script.state = row.state;
    script.criticalError = row.critical;
    script.ongoing = row.ongoing;
    script.process = static_cast<BalanceInterface::OngoingProcessType_E>(row.process);
    doubles.settings.operatingMode = row.mode;
    doubles.keyControl.refused.assign(row.refused.begin(), row.refused.end());
    // The switch is reported straight to the model, as a notification would do it, so the manager
    // finds the row's application there.
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(
        static_cast<BalanceBusiness::APP_ApplicationType_E>(row.application));
    // A fresh presenter for the row's page; the flush lets the one from the row before go away
    // first.
    Show(row.page);
    GuiTest::Flush();
    // Set once the page is up, and negated because the handler takes true for level while the row
    // says out of level.
    HMI::SCR_WorkScreenDataHandler_C::Instance()->setLevelingState(!row.outOfLevel);
    if (row.unsaved) area.OpenLevelOne(true);
    switch (row.overlay) {
      case Overlay::None:
        break;
      // Recording is switched on for this overlay alone, so HidePopUpScreen is expected in the
      // home row and stays out of the others.
      case Overlay::LevelingAid:
        // The aid's closing tells that the key reached it.
        doubles.balance.script.recordLeveling = true;
        HMI::SCR_LevelingAidPresenter_C::Instance()->showScreen();
        break;
      case Overlay::Message:
        ShowMessage(row.serial);
        break;
      case Overlay::ActivityArea:
        HMI::SCR_ActivityAreaDataHandler_C::Instance()->set_showAppSelectionScreen(true);
        break;
      case Overlay::Sleep:
        HMI::SCR_RegularScreenDataHandler_C::Instance()->set_sleepModeActive(true);
        break;
    }
    // Has to come after the overlay is open: showing a message can leave calls with the
    // SCR_MessagePresenter_C prefix, which would pass the filter and look like the key's doing.
    calls.Clear();
    // Called directly and checked without a flush, so the effects must be recorded before the call
    // returns.
    manager->onGlobalKeyPress(row.key);
    EXPECT_EQ(Effects(calls), row.effects);
  }
}

TEST_F(KeyRouting, AKeyWithoutACurrentPresenterIsLogged) {
  // A page number without a presenter, which Show cannot produce because it creates one. The back
  // key is used because it would otherwise go straight to the presenter.
  manager->setCurrentScreen(57, nullptr);
  testing::internal::CaptureStdout();
  manager->onGlobalKeyPress(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("pPresenter is null, function: onGlobalKeyPress"), std::string::npos) << log;
}

// Stands outside the KeyRouting fixture, whose SetUp ends the splash and would leave nothing to
// hold the keys back.
TEST(KeyRoutingAtStart, TheSplashAndAPageBeingShownHoldKeysBack) {
  const GuiTest::StubPage workPage{24, 57};  // 57 stands in as a plain settings page
  // The doubles still carry the values of whatever test used them last.
  GuiTest::Doubles().Reset();
  GuiTest::Calls calls;
  QQmlApplicationEngine engine;
  ASSERT_TRUE(GuiTest::StartScreenManager(engine));
  auto* manager = GUI_ScreenManager_C::Instance();
  // The checks below mean something just when the start-up page is current and the splash is still
  // up, so both are asserted first.
  ASSERT_EQ(manager->getCurrentScreenID(), 20);
  ASSERT_TRUE(manager->isFirstBootBalance());
  calls.Clear();
  for (const int key : {9, 10, 11, 12, 26, 88}) manager->onGlobalKeyPress(key);
  // Not even the question to the key-control mode is recorded, so the splash stops the keys ahead
  // of the other gates.
  EXPECT_EQ(Effects(calls), Strings{});

  // The first page after the start-up page takes the splash away.
  manager->showScreen(24, true);
  // The page's set-up finishes in the event loop, and the splash flag is read after that.
  GuiTest::Flush();
  ASSERT_FALSE(manager->isFirstBootBalance());
  calls.Clear();
  // Key 26 was among those held back above; that it now reaches the presenter of page 24 shows
  // that the splash was what stopped it.
  manager->onGlobalKeyPress(26);
  EXPECT_EQ(Effects(calls), (Strings{"GetProcessIsExecutable 0", "SCR_StubPresenter_C::handleKeyEvent 24 26"}));

  // A key that comes while the next page is being set up is ignored.
  calls.SetHook([&](const std::string& call) {
    // The hook runs as the call is recorded, so the key is pressed from inside the page's own
    // set-up, a moment a test could not hit from outside.
    if (call == "initializeData 57") manager->onGlobalKeyPress(26);
  });
  calls.Clear();
  manager->showScreen(57, true);
  GuiTest::Flush();
  // Removed before the next key so that later recorded calls no longer run the lambda, which
  // refers to local variables.
  calls.SetHook(nullptr);
  EXPECT_EQ(Effects(calls), Strings{});
  ASSERT_EQ(manager->getCurrentScreenID(), 57);
  calls.Clear();
  // The same key on the same page, now that the set-up is over: the hold ends with the page change
  // and does not stay on.
  manager->onGlobalKeyPress(26);
  EXPECT_EQ(Effects(calls), (Strings{"GetProcessIsExecutable 0", "SCR_StubPresenter_C::handleKeyEvent 57 26"}));
}

}  // namespace
