// The presenter root's defaults: the work page of an application, the numbered events
// by operating mode, the balance events, the procedure state, the default keys, the
// logout, the service test, the triggered adjustment and the failure icons; through
// the real screen manager with its QML root, against the access doubles.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "SecretScan.h"
#include "SnapshotFake.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/utils/UTL_DataOwner.h"
#include "common/GUI_PageProvider.h"
#include "common/GUI_StubPresenter.h"
#include "managers/GUI_GuiManager.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/basescreen/SCR_BasePresenter.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/adjustments/SCR_InternalAdjustmentTestWorkPresenter_AutoTrigger.h"

namespace {

using HMI::GUI_ScreenManager_C;
using HMI::SCR_BasePresenter_C;
using Strings = std::vector<std::string>;

// A screen that keeps every default and tells which balance events reach it.
class RootPresenter : public SCR_BasePresenter_C {
 public:
  using SCR_BasePresenter_C::SCR_BasePresenter_C;
  // Nothing to set up: the tests call the presenter's methods directly and look at the effects.
  void initializeData() override {}
  void setupScreen() override {}
  // Records the event and does not pass it on, so the default reaction does not run through this
  // class. A test that wants the default has to call the base class method by its qualified name.
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override {
    BalanceBusiness::SYS_CallRecorder::Record("handleBalanceEvent", event);
  }
};

TEST(PresenterRootPages, EachApplicationHasItsWorkPage) {
  // Several applications share page 24. The last row is the largest 32-bit value and gives page 24
  // too, so a number without a page of its own still leads to a work page.
  const struct {
    uint32_t application;
    int page;
  } cases[] = {{0, 24},  {1, 25},  {2, 24},  {3, 29},  {4, 30},  {7, 27},  {9, 511},
               {11, 26}, {19, 28}, {26, 31}, {27, 24}, {28, 24}, {29, 35}, {30, 33},
               {31, 34}, {40, 41}, {41, 39}, {42, 24}, {53, 24}, {55, 24}, {0xFFFFFFFFu, 24}};
  for (const auto& c : cases) {
    EXPECT_EQ(SCR_BasePresenter_C::ConvertApplicationIdToWorkScreenID(c.application), c.page) << c.application;
  }
}

class PresenterRoot : public BusinessTest::BusinessFixture {
 protected:
  const GuiTest::StubPage workPage{24, 27, 36};
  void SetUp() override {
    BusinessFixture::SetUp();
    // A failed assertion in the base set-up returns from that function alone; without this check
    // the rest would go on with a half-built sandbox.
    if (HasFatalFailure()) return;
    // The doubles are one shared object, so values scripted by an earlier case are removed before
    // the models and the screen manager start.
    doubles.Reset();
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    // This presenter belongs to the fixture and is not the manager's current screen. Its page, 57,
    // is a setting page, which matters wherever the behaviour depends on the kind of page.
    presenter = std::make_unique<RootPresenter>(57);
    calls.Clear();
  }
  void TearDown() override {
    presenter.reset();
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // No page waiting and the page stack emptied by a work page, as the manager's
    // start finds them in the program: the next case's pages are its own.
    manager->setPendingScreenId(0);
    // Picks a work page other than the current one, 27 from 24 and 24 from elsewhere, so that a
    // real page change takes place.
    manager->showScreen(manager->getCurrentScreenID() == 24 ? 27 : 24, false);
    GuiTest::Flush();
    BusinessFixture::TearDown();
  }
  // What the models announced goes to the screen showing; only the presenter here
  // should see the events of these tests.
  static void DropPosted() { QCoreApplication::removePostedEvents(HMI::GUI_GuiManager_C::Instance()); }
  // Returns the recorded calls that start with one of these prefixes and clears the record, so
  // each use reports what happened since the last clearing. An empty result means that none of the
  // listed calls came; calls with other names are not reported.
  Strings Effects() {
    Strings effects = calls.StartingWithAny(
        {"SCR_MessagePresenter_C::", "handleBalanceEvent", "SCR_ActivityAreaDataHandler_C::UpdateAllApps",
         "ExecuteProcessing", "SCR_SleepModePresenter_C::", "quitPlymouth", "initializeData", "ActiveApplication"});
    calls.Clear();
    return effects;
  }

  GuiTest::Calls calls;
  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
  QQmlApplicationEngine engine;
  GUI_ScreenManager_C* manager = GUI_ScreenManager_C::Instance();
  std::unique_ptr<RootPresenter> presenter;
};

TEST_F(PresenterRoot, NumberedEventsByOperatingMode) {
  // Sets the application whose work page, 24, the row for event 1105 expects to see set up.
  HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(BalanceBusiness::APP_TYPE_WEIGHING);
  DropPosted();
  // The rows run in order on one screen manager, and the first needs the start-up page still
  // showing. Codes from 3000 to 4000 carry a balance event, the code less 3000: 3615 is event 615.
  // Mode 0 passes both ends, 0 and 1000, and drops 2999 and 4001. Production mode passes 615 and
  // 637 and drops their outer neighbours 614 and 638.
  const struct {
    const char* name;
    uint32_t mode;
    int code;
    uint32_t fatalError;
    Strings effects;
  } cases[] = {
      // The start-up page shows: the splash is still up.
      {"a fatal error of code 250 tells its source and event, the splash gone first",
       0,
       1104,
       250,
       {"quitPlymouth", "SCR_MessagePresenter_C::showSystemErrorInterruptScreen 7 9 250"}},
      {"production mode drops the system error", 1, 1104, 5, {}},
      // The work page's set-up takes the splash away.
      {"production mode switches applications",
       1,
       1105,
       0,
       {"initializeData 24", "quitPlymouth", "SCR_ActivityAreaDataHandler_C::UpdateAllApps"}},
      {"production mode takes the service test", 1, 1114, 0, {"ExecuteProcessing 28 26"}},
      {"production mode takes balance event 615", 1, 3615, 0, {"handleBalanceEvent 615"}},
      {"production mode takes balance event 637", 1, 3637, 0, {"handleBalanceEvent 637"}},
      {"production mode drops balance event 614", 1, 3614, 0, {}},
      {"production mode drops balance event 638", 1, 3638, 0, {}},
      {"production mode drops the sleep screen", 1, 1134, 0, {}},
      {"any other fatal error code tells neither source nor event",
       0,
       1104,
       251,
       {"SCR_MessagePresenter_C::showSystemErrorInterruptScreen 0 0 251"}},
      {"the sleep screen shows", 0, 1134, 0, {"SCR_SleepModePresenter_C::show"}},
      {"the sleep screen goes", 0, 1135, 0, {"SCR_SleepModePresenter_C::hide"}},
      {"service mode refused for rights",
       0,
       1130,
       0,
       {"SCR_MessagePresenter_C::showEnterServiceModeFailedByNoAccessRightMessageScreen"}},
      {"service mode refused for work",
       0,
       1131,
       0,
       {"SCR_MessagePresenter_C::showEnterServiceModeFailedByOngoingWorkMessageScreen"}},
      {"service software refused for rights",
       0,
       1132,
       0,
       {"SCR_MessagePresenter_C::showPiveConnectionFailByNoAccessRightMessageScreen"}},
      {"service software refused for work",
       0,
       1133,
       0,
       {"SCR_MessagePresenter_C::showPiveConnectionFailByOngoingWorkMessageScreen"}},
      {"below the balance events", 0, 2999, 0, {}},
      {"balance event 0", 0, 3000, 0, {"handleBalanceEvent 0"}},
      {"balance event 1000", 0, 4000, 0, {"handleBalanceEvent 1000"}},
      {"above the balance events", 0, 4001, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doubles.settings.operatingMode = c.mode;
    doubles.balance.script.fatalError = c.fatalError;
    // Source and event are the same for each row, so the zeros expected for code 251 come from the
    // presenter and not from the script.
    doubles.balance.script.fatalSource = 7;
    doubles.balance.script.fatalEvent = 9;
    // Setting the script is not part of the case; the effects are counted from here.
    calls.Clear();
    presenter->processCustomEvent(c.code);
    EXPECT_EQ(Effects(), c.effects);
  }
}

TEST_F(PresenterRoot, ARepeatedProcedureStateUpdatesTheWorkScreenOnce) {
  auto* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
  // Each step gives the state and the two flags expected after it. State 3 starts the procedure
  // and 1 ends it; 6 starts it with weight capture. States 0 and 7 leave both flags as they were,
  // and 2 ends the capture while the procedure goes on.
  const struct {
    int state;
    bool running;
    bool capture;
  } steps[] = {
      {3, true, false}, {3, true, false}, {4, true, false}, {1, false, false}, {1, false, false},
      {6, true, true},  {6, true, true},  {0, true, true},  {7, true, true},   {2, true, false},
  };
  // Both flags get a known value before the spies are attached, so these two calls are not counted
  // as changes.
  work->set_isCaptureWeight(false);
  work->setProcedureState(false);
  QSignalSpy captureChanges(work, &HMI::SCR_WorkScreenDataHandler_C::isCaptureWeightChanged);
  QSignalSpy procedureChanges(work, &HMI::SCR_WorkScreenDataHandler_C::procedureStateChanged);
  auto* cells = HMI::GUI_ModelManager_C::Instance()->GetLoadCellStateModle();
  int step = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(step++);
    BalanceBusiness::SYS_LoadCellState_ST state{};
    state.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(s.state);
    // The model holds the state and the presenter reads it when the event comes. The model's own
    // announcement is dropped, so the state is handled once per step, by the direct call below.
    cells->On_BalanceOperatingStateChanged(state);
    DropPosted();
    calls.Clear();
    presenter->processCustomEvent(HMI::UpdateMessage_E_OperatingState);
    EXPECT_EQ(Effects(), Strings{});
    EXPECT_EQ(work->getProcedureState(), s.running);
    EXPECT_EQ(work->isCaptureWeight(), s.capture);
  }
  EXPECT_EQ(procedureChanges.count(), 3);  // on at the 3, off at the first 1, on at the first 6
  EXPECT_EQ(captureChanges.count(), 2);    // on at the first 6, off at the 2
}

TEST_F(PresenterRoot, TheDefaultKeys) {
  // The weight capture key has a default: it opens page 36.
  presenter->handleQMLKeyPress(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_WeightCapture);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 36);
  EXPECT_EQ(manager->stackedPages(), std::vector<int>{});  // shown without stacking
  EXPECT_EQ(Effects(), (Strings{"initializeData 36", "quitPlymouth"}));
  // Home goes home: here the last application is activated again.
  presenter->handleQMLKeyPress(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Home);
  EXPECT_EQ(Effects(), Strings{"ActiveApplication 0"});
  // Back has no default action on this presenter. The key is just logged with its number, 26, so
  // the console output is the one trace it leaves.
  const std::string log = BusinessTest::Captured(
      [&] { presenter->handleQMLKeyPress(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back); });
  EXPECT_NE(log.find("func: handleKeyEvent, key: 26"), std::string::npos) << log;
  EXPECT_NE(log.find("pressed key is 26, see GUI_TypeDefinitions_C for detail."), std::string::npos) << log;
  EXPECT_EQ(Effects(), Strings{});
  EXPECT_EQ(manager->getCurrentScreenID(), 36);
}

TEST_F(PresenterRoot, ALogoutDropsTheSettingsClearsTheUserSwitchesTheLanguageBackAndShowsTheLogin) {
  auto* users = HMI::GUI_UserManagement_C::Instance();
  // The user management has to be initialised before a user can be made the current one.
  users->Init();
  ASSERT_TRUE(users->setCurrentUser("Administrator"));
  {
    // The balance speaks Portuguese, its user not.
    auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
    // The whole record is read, one word of it changed and the record written back, so the other
    // settings keep their values.
    auto settings = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)store->GetUserData(60023, *settings, length);
    const uint32_t portuguese = 19;
    std::memcpy(settings->bytes + 12, &portuguese, sizeof portuguese);
    ASSERT_EQ(store->SetUserData(60023, settings.get()), 1);
    // If the user had the same language as the balance, the switch at the logout would change
    // nothing and the checks on the icon would prove nothing.
    ASSERT_NE(static_cast<int>(users->getLanguage()), 19);
  }
  auto* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
  // Both flags start with the opposite of what the logout should leave, so finding them true at
  // the end shows that the logout set them.
  work->set_isPortugalBrazilIcon(false);
  work->set_isNeedInactiveFlyin(false);
  auto* login = HMI::SCR_UserManagerDataHandler_C::Instance();
  login->set_userName(QStringLiteral("Administrator"));
  TestSupport::RegisterUserPassword("l0gin-Secret");
  login->set_passWord(QStringLiteral("l0gin-Secret"));
  // Switched on before the spy is attached, so the single change counted later is the logout
  // switching it off.
  login->set_userLoginButtonState(true);
  QSignalSpy buttonChanges(login, &HMI::SCR_UserManagerDataHandler_C::userLoginButtonStateChanged);
  manager->showScreen(24, true);
  manager->showScreen(57, true);
  GuiTest::Flush();
  // The newest page stands first. Two pages are stacked, so that the logout has something to clear
  // away.
  ASSERT_EQ(manager->stackedPages(), (std::vector<int>{57, 24}));

  // What held at the moment of a call. After the logout both values are final, and the order of
  // its steps could no longer be read from them.
  struct Seen {
    bool loggedIn;
    bool brazil;
  };
  // An edit of a settings area in progress.
  GuiTest::FakeArea area;
  // Gives the logout an open edit to drop. It shows as the call "snap2 restore", and afterwards no
  // area is left at level one and no modified data is reported.
  area.OpenLevelOne(true);
  std::vector<std::pair<std::string, Seen>> seen;
  // The hook runs inside the recorded call, so it sees the state between two steps of the logout.
  // The name is an output argument and is not used; the return value tells whether a user is
  // logged in.
  calls.SetHook([&](const std::string& call) {
    if (call == "snap2 restore" || call == "initializeData 219") {
      std::string name;
      seen.push_back({call, {users->getCurrentUser(name), work->isPortugalBrazilIcon()}});
    }
  });
  // A recording login page, to see what the logout has done by the time it sets up.
  HMI::GUI_PageProvider_C::SetPresenterMakerForTest(
      [](int page) -> HMI::SCR_BasePresenter_C* { return page == 219 ? new HMI::SCR_StubPresenter_C(219) : nullptr; });
  calls.Clear();
  presenter->processCustomEvent(HMI::UpdateMessage_E_LogoutState);
  GuiTest::Flush();
  // The hook refers to local variables of this test, so it must be gone before they are. The
  // presenter maker is taken back as well, or later tests would get the recording login page.
  calls.SetHook(nullptr);
  HMI::GUI_PageProvider_C::SetPresenterMakerForTest({});

  // Stops the test if a moment is missing, since both elements are read below.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, "snap2 restore");
  EXPECT_EQ(GuiTest::FakeArea::At(1), nullptr);
  EXPECT_FALSE(GuiTest::FakeArea::Manager()->isSnapshotDataModified());
  // The settings are restored while the user is still logged in and the language is still the
  // user's. By the time the login page sets up, the user is gone and the balance's language
  // applies.
  EXPECT_TRUE(seen[0].second.loggedIn);
  EXPECT_FALSE(seen[0].second.brazil);
  EXPECT_EQ(seen[1].first, "initializeData 219");
  EXPECT_FALSE(seen[1].second.loggedIn);
  EXPECT_TRUE(seen[1].second.brazil);
  EXPECT_TRUE(login->userName().isEmpty());
  EXPECT_TRUE(login->passWord().isEmpty());
  EXPECT_FALSE(login->userLoginButtonState());
  EXPECT_EQ(buttonChanges.count(), 1);
  EXPECT_TRUE(work->isNeedInactiveFlyin());
  EXPECT_EQ(manager->getCurrentScreenID(), 219);
  // Neither 57 nor 24 is left, so going back from the login page cannot reach a page of the user
  // who has logged out.
  EXPECT_EQ(manager->stackedPages(), std::vector<int>{219});
}

TEST_F(PresenterRoot, ALogoutKeepsOnlyTheMessagesThatSurviveIt) {
  auto* messages = HMI::SCR_MessagePresenter_C::Instance();
  // Message 12 goes with the logout; 61 and 217 stay on the screen.
  for (const int serial : {12, 61, 217}) {
    SCOPED_TRACE(serial);
    HMI::MsgScreenActionBarInfo_ST bar{};
    HMI::MsgScreenActionInfo_ST info{};
    // The serial number is what the logout goes by here, and it has to be set before the message
    // is shown. The other fields stay zero.
    info.msgScreenSerialNumber = serial;
    messages->setActionBarInfo(bar, info, HMI::kMsgLevelMiddle);
    messages->show(HMI::kMsgLevelMiddle);
    presenter->handleUserLogout();
    GuiTest::Flush();
    EXPECT_EQ(messages->isVisible(), serial != 12);
    // Takes down a message that stayed, so the next serial number starts with none showing.
    messages->hideAll();
  }
}

TEST_F(PresenterRoot, AFinishedServiceTestShowsTheWorkPageOfTheMode) {
  // State 7 is a finished test. The mode then chooses the page: 45 in service mode, 38 in
  // production mode and, in user mode, 54 if the service software is there. In the last two rows
  // no page is chosen; the event goes on as processing 28 26 and page 20 stays.
  const struct {
    const char* name;
    uint32_t mode;
    uint32_t state;
    bool pive3;
    Strings effects;
    int page;
  } cases[] = {
      {"service mode", 2, 7, false, {"initializeData 45"}, 45},
      {"production mode", 1, 7, false, {"initializeData 38"}, 38},
      {"user mode with the service software", 0, 7, true, {"initializeData 54"}, 54},
      {"user mode without it", 0, 7, false, {"ExecuteProcessing 28 26"}, 20},
      {"a test not finished", 2, 3, false, {"ExecuteProcessing 28 26"}, 20},
  };
  // The mode pages as stand-ins, which tell that they were shown.
  const GuiTest::StubPage modePages{24, 36, 38, 45, 54};
  manager->showScreen(24, true);  // after the splash
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts on page 20, which no finished test leads to, so finding it afterwards means
    // that no page was opened.
    manager->showScreen(20, false);
    GuiTest::Flush();
    doubles.settings.operatingMode = c.mode;
    doubles.balance.script.pive3 = c.pive3;
    BalanceBusiness::ServiceTest_ST test{};
    test.state = c.state;
    // The presenter takes the test's state from the model, so it has to be there before the event
    // is processed.
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_ServiceTestStateChanged(test);
    DropPosted();
    calls.Clear();
    presenter->processCustomEvent(HMI::UpdateMessage_E_ServiceTest);
    GuiTest::Flush();
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
  }
}

TEST_F(PresenterRoot, ATriggeredAdjustmentThatFailedSetsItsResultPage) {
  // A pending page of 99 means left alone, 0 means cleared. Result 2 at state 12 leads to page 157
  // and at state 11 to page 160; result 0 at state 12, or result 2 at state 5, clears the pending
  // page. A start by key mode, a work page or the overlay's page 40 leaves it untouched.
  const struct {
    const char* name;
    int page;
    uint32_t startType;
    uint32_t state;
    uint32_t result;
    int pending;
  } cases[] = {
      {"adjustment error", 57, 0, 12, 2, 157},
      {"as-found test error", 57, 0, 11, 2, 160},
      {"passed", 57, 0, 12, 0, 0},
      {"another state", 57, 0, 5, 2, 0},
      {"started by key mode", 57, 6, 12, 2, 99},
      {"on a work page", 24, 0, 12, 2, 99},
      {"on the overlay", 40, 0, 12, 2, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The page is fixed when a presenter is made, so each row needs its own.
    RootPresenter screen(c.page);
    doubles.balance.script.adjustmentStartType = c.startType;
    doubles.balance.script.triggerAdjustmentResult = c.result;
    BalanceBusiness::APP_AdjustmentStateData_ST state{};
    state.state = c.state;
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_TriggerInternalAdjustmentStateChanged(state);
    DropPosted();
    // A marker that is none of the results. Starting from 0, "cleared" and "not touched" would
    // look the same.
    manager->setPendingScreenId(99);
    screen.processCustomEvent(HMI::UpdateMessage_E_TriggerInternalAdjustment);
    EXPECT_EQ(manager->getPendingScreenId(), c.pending);
  }
}

TEST_F(PresenterRoot, TheAutomaticAdjustmentCoversAWorkPageAndGivesItBack) {
  auto* overlay = HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::Instance();
  manager->showScreen(57, true);
  GuiTest::Flush();
  calls.Clear();
  presenter->handleKORBStart();  // a setting page: only a message
  EXPECT_EQ(Effects(), Strings{"SCR_MessagePresenter_C::showAutomaticInternalCalIsProcessing"});
  EXPECT_FALSE(overlay->getVisible());
  // Density's work page is 27. The finish of the adjustment later goes back to the page of this
  // application.
  HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(BalanceBusiness::APP_TYPE_DENSITY);
  DropPosted();
  manager->showScreen(27, true);
  GuiTest::Flush();
  // Opened on purpose, to see that the start of the adjustment closes the application selection.
  HMI::SCR_ActivityAreaDataHandler_C::Instance()->set_showAppSelectionScreen(true);
  presenter->handleKORBStart();
  EXPECT_TRUE(overlay->getVisible());
  EXPECT_FALSE(HMI::SCR_ActivityAreaDataHandler_C::Instance()->showAppSelectionScreen());
  EXPECT_EQ(manager->getCurrentScreenID(), 27);  // beneath the overlay
  // Only the overlay's page goes back to the work page when the adjustment ends.
  manager->setPendingScreenId(157);
  calls.Clear();
  // This presenter has page 57: it clears the pending result page and opens nothing.
  presenter->handleKORBFinish();
  EXPECT_EQ(manager->getPendingScreenId(), 0);
  // Page 40 is the overlay's own. Page 57 is shown first, so the return to 27 is a visible change.
  RootPresenter overlayScreen(40);
  manager->showScreen(57, true);
  GuiTest::Flush();
  calls.Clear();
  overlayScreen.handleKORBFinish();
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 27);
  EXPECT_EQ(Effects(), Strings{"initializeData 27"});
}

// The default reaction to the automatic adjustment's start (114), finish (116) and end
// (117); production and service modes react to none of them.
TEST_F(PresenterRoot, TheAutomaticAdjustmentsEventsReachTheirHandlersOutsideProductionAndService) {
  auto* overlay = HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::Instance();
  auto* notifications = HMI::SCR_NotificationDataHandler_C::Instance();
  HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(BalanceBusiness::APP_TYPE_DENSITY);
  DropPosted();
  manager->showScreen(27, true);
  GuiTest::Flush();
  // The start shows the overlay and leaves the pending page and the icons. The finish clears both.
  // The end clears the pending page but keeps the icons. In the rows for production and service
  // mode all three stay as they were set.
  const struct {
    const char* name;
    uint32_t mode;
    uint32_t event;
    bool shown;
    int pending;
    bool iconsLeft;
  } cases[] = {
      {"start", 0, 114, true, 157, true},
      {"start in production", 1, 114, false, 157, true},
      {"start in service", 2, 114, false, 157, true},
      {"finished", 0, 116, false, 0, false},
      {"finished in service", 2, 116, false, 157, true},
      {"ended", 0, 117, false, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The three icons and the pending page are set again for each row, since a finish or an end
    // before it has removed some of them.
    for (const int icon : {40, 13, 14}) notifications->saveNotificationIconType(icon, true);
    manager->setPendingScreenId(157);
    doubles.settings.operatingMode = c.mode;
    // The qualified name bypasses the override in RootPresenter, which would just record the
    // event.
    presenter->SCR_BasePresenter_C::handleBalanceEvent(c.event);
    GuiTest::Flush();
    EXPECT_EQ(overlay->getVisible(), c.shown);
    EXPECT_EQ(manager->getPendingScreenId(), c.pending);
    for (const int icon : {40, 13, 14})
      EXPECT_EQ(notifications->getNotificationIconList().contains(icon), c.iconsLeft) << icon;
    EXPECT_EQ(manager->getCurrentScreenID(), 27);
    // The start leaves the overlay visible, and the next row expects it hidden.
    overlay->hide();
  }
  // The notification list is a single shared instance; icons left in it would show up in later
  // tests.
  for (const int icon : {40, 13, 14}) notifications->saveNotificationIconType(icon, false);
}

TEST_F(PresenterRoot, TheFailureIconsFollowTheBlockReasonAndTheRetryRecords) {
  auto* notifications = HMI::SCR_NotificationDataHandler_C::Instance();
  // Looks at these icon numbers alone and gives them in ascending order, so the expected lists
  // have to be sorted the same way.
  auto icons = [&] {
    std::vector<int> shown;
    for (const int icon : {0, 1, 2, 3, 4, 5, 13, 14, 15, 16})
      if (notifications->getNotificationIconList().contains(icon)) shown.push_back(icon);
    return shown;
  };
  auto clear = [&] {
    for (const int icon : {0, 1, 2, 3, 4, 5, 13, 14, 15, 16}) notifications->saveNotificationIconType(icon, false);
  };
  // Icon 0 stands for the sensitivity test, 1 for repeatability and 2 for eccentricity, which is
  // not the order of the columns. Reasons 1 to 5 add the icons 16, 15, 3, 4 and 5, and reason 6
  // adds none. A reason can also keep a record from being read: with reason 3 both sensitivity and
  // repeatability have failed, yet the icons are 1 and 3, without 0.
  const struct {
    const char* name;
    uint32_t reason;
    bool sensitivity, eccentricity, repeatability, adjustment;
    uint32_t adjustmentKind;
    uint8_t adjustmentIconsOn;
    std::vector<int> icons;
  } cases[] = {
      {"nothing failed", 0, false, false, false, false, 0, 1, {}},
      {"every test failed", 0, true, true, true, false, 0, 1, {0, 1, 2}},
      {"an external adjustment failed", 0, false, false, false, true, 1, 1, {14}},
      {"an internal adjustment failed", 0, false, false, false, true, 0, 1, {13}},
      {"adjustment icons switched off", 0, false, false, false, true, 1, 0, {}},
      {"an adjustment of another kind", 0, false, false, false, true, 2, 1, {}},
      {"blocked (16): everything is read again", 1, true, false, false, false, 0, 1, {0, 16}},
      {"blocked (15): the adjustment is not read again", 2, true, false, false, true, 1, 1, {0, 15}},
      {"blocked (3): the sensitivity test is not read again", 3, true, false, true, false, 0, 1, {1, 3}},
      {"blocked (4): the repeatability test is not read again", 4, false, true, true, false, 0, 1, {2, 4}},
      {"blocked (5): the eccentricity test is not read again", 5, false, true, true, false, 0, 1, {1, 5}},
      {"another reason", 6, true, false, false, false, 0, 1, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Needed before each row: a record that is not read again would leave the icon of an earlier
    // row standing.
    clear();
    auto& script = doubles.balance.script;
    script.testRetry[BalanceBusiness::CFG_SENSITIVITY_TEST].retryNeeded = c.sensitivity;
    script.testRetry[BalanceBusiness::CFG_ECCENTRICITY_TEST].retryNeeded = c.eccentricity;
    script.testRetry[BalanceBusiness::CFG_REPEATABILITY_TEST].retryNeeded = c.repeatability;
    // Emptied first, so that nothing but the flag and the kind differs between rows. Kind 0 leads
    // to icon 13 and kind 1 to icon 14; kind 2 shows none although the flag is set.
    script.adjustmentRetry = {};
    script.adjustmentRetry.flags[1] = c.adjustment;
    script.adjustmentRetry.word = c.adjustmentKind;
    // A switch of one byte. At 0 a failed adjustment shows no icon.
    doubles.settings.items[61156] = {c.adjustmentIconsOn};
    // The block reason is the byte at offset 4 of this eight-byte item; the rest stays zero.
    std::vector<uint8_t> block(8, 0);
    block[4] = static_cast<uint8_t>(c.reason);
    doubles.settings.items[50224] = block;
    presenter->updateFailNotifcationList();
    EXPECT_EQ(icons(), c.icons);
  }
  // Leaves the shared notification list without these icons for the tests that follow.
  clear();
}

}  // namespace
