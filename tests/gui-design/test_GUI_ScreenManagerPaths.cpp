// The screen manager's paths beyond the navigation scripts, through the real QML root
// with the placeholder pages: home and logout by the system state, the agreement, the
// page sets and image paths, what a page change tells the business layer, the
// activity area, the levelling-adjustment page of the balance's variant, the busy
// circle of the file-share page and the system-error message shown again after the
// service information. The balance and setting access answer from a script and
// record what the manager asks of them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DbusTestBus.h"
#include "GuiTestSupport.h"
#include "RecordingSystemServices.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_StubPresenter.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"

namespace {

using BalanceBusiness::SYS_CallRecorder;
using HMI::GUI_ScreenManager_C;
using testing::HasSubstr;
using testing::Not;
using Pages = std::vector<int>;
using Strings = std::vector<std::string>;

// Answers the manager's questions from public fields that a test sets, while the commands record
// their name and argument in SYS_CallRecorder and report success. The recorded text, such as
// "ActiveApplication 3", is compared literally in the tests, so a changed string here needs the
// same change in the expected lists.
class ScriptedBalance final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  // Empty means the variant cannot be read: GetIdForPositionAndFeet then returns false and leaves
  // its output alone, which is a different case from a readable 0.
  std::optional<short> variant;
  bool pive3{false};
  AppType last{BalanceBusiness::APP_TYPE_WEIGHING};
  BalanceInterface::OngoingProcessType_E process{BalanceInterface::ONGOING_PROCESS_NONE};

  // The object outlives the single test, so a value left in a field would reach the next one. A
  // new field needs its default restored here as well.
  void Reset() {
    variant.reset();
    pive3 = false;
    last = BalanceBusiness::APP_TYPE_WEIGHING;
    process = BalanceInterface::ONGOING_PROCESS_NONE;
  }
  bool GetIdForPositionAndFeet(short& id) override {
    if (!variant) return false;
    id = *variant;
    return true;
  }
  bool getPive3Connection() override { return pive3; }
  AppType GetLastRealApplication() override { return last; }
  // The query itself succeeds in either case; that nothing runs is told by ONGOING_PROCESS_NONE in
  // kind, not by a false result.
  bool GetOngoingProcessInfo(BalanceInterface::OngoingProcessType_E& kind) override {
    kind = process;
    return true;
  }
  bool ActiveApplication(AppType type) override {
    SYS_CallRecorder::Record("ActiveApplication", type);
    return true;
  }
  bool SetStableBeeperFlag(bool on) override {
    SYS_CallRecorder::Record("SetStableBeeperFlag", on);
    return true;
  }
  bool BackToWorkScreen() override {
    SYS_CallRecorder::Record("BackToWorkScreen");
    return true;
  }
  bool LeaveWorkScreen() override {
    SYS_CallRecorder::Record("LeaveWorkScreen");
    return true;
  }
  // The enum is recorded as its number, so the pop-up of the activity area appears in the tests as
  // "HidePopUpScreen 3" and that of the service information as "HidePopUpScreen 1".
  bool HidePopUpScreen(BalanceBusiness::CFG_PopUpScreenType_E type) override {
    SYS_CallRecorder::Record("HidePopUpScreen", type);
    return true;
  }
  void SetSecondDisplayNoData(bool noData) override { SYS_CallRecorder::Record("SetSecondDisplayNoData", noData); }
  // Leaves no record, unlike the other commands of this class, so the expected lists need no entry
  // for it.
  bool quitPlymouth() override { return true; }
};

// Scripts the operating mode and records the continuous-mode switch; whatever else is asked of the
// settings still goes to IMP_SettingAccess_C. SetUp puts the mode back to 0, because this object
// is also shared by the tests.
class ScriptedSettings final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  uint32_t mode{0};
  uint32_t GetOperatingMode() override { return mode; }
  bool setContinusModeStart(bool start) override {
    SYS_CallRecorder::Record("setContinusModeStart", start);
    return true;
  }
};

// Made once and never destroyed: presenters keep the pointers.
ScriptedBalance& Balance() {
  static auto* balance = new ScriptedBalance;
  return *balance;
}
ScriptedSettings& Settings() {
  static auto* settings = new ScriptedSettings;
  return *settings;
}

// Each test starts in the working state with page 24 as the current and sole stacked page and with
// an empty call log. The manager is a singleton, so this starting point has to be built anew in
// SetUp rather than assumed.
class ScreenPaths : public testing::Test {
 protected:
  // The paths are watched on a recording work page, not the basic weighing presenter;
  // the agreement and service-tool pages, where home leads, are recording pages too.
  // The unit pages stand in as plain pages of the settings.
  const GuiTest::StubPage workPage{4, 24, 25, 54, 57, 58, 59, 60};
  void SetUp() override {
    Balance().Reset();
    Settings().mode = 0;
    // Both accesses are put into the provider before the models are initialised and the QML root
    // is loaded, so that a lookup made during those steps already finds the scripted objects.
    BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(&Balance());
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&Settings());
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    // The state is set and its posted work delivered before the first work page is requested, so
    // nothing still waiting can move the manager away from page 24 afterwards.
    SetState(BalanceBusiness::SYS_STATE_WORKING);
    GuiTest::Flush();
    // The first work page is loaded under capture because the start-cost line is printed at this
    // moment; the test about that line can read it later only from startLog.
    startLog = Console([&] { manager->showScreen(24, true); });
    ASSERT_EQ(manager->getCurrentScreenID(), 24);
    // Comes last, so the calls made by the start-up and the first page do not count in a test.
    calls.Clear();
  }
  void TearDown() override {
    BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(nullptr);
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(nullptr);
  }

  // The state goes in through the model's own change handler and is not part of the scripted
  // balance. Balance().Reset() therefore does not undo it, and a loop over several states must set
  // the working state again itself.
  static void SetState(BalanceBusiness::SYS_SystemState_E state) {
    HMI::GUI_ModelManager_C::Instance()->GetSystemStateModle()->On_SystemStateChanges(state);
  }
  static void SetApplication(int application) {
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(
        static_cast<BalanceBusiness::APP_ApplicationType_E>(application));
  }
  // The calls made by run itself, without the presenters' own lifecycle; what it posts
  // is delivered afterwards.
  Strings Effects(const std::function<void()>& run) {
    calls.Clear();
    run();
    // The copy is taken before the flush, and that is what separates the calls made directly by
    // run from those it posts. Taken after the flush, the list would also hold the delivered ones.
    const Strings all = calls.All();
    GuiTest::Flush();
    Strings effects;
    for (const auto& call : all) {
      // rfind with position 0 can match only at the start, so this is a prefix test. "presenter
      // deleted 24" is dropped and "LeaveWorkScreen" stays; a new lifecycle record needs its
      // prefix added here, or it turns up in the expected lists.
      if (call.rfind("presenter deleted", 0) == 0 || call.rfind("initializeData", 0) == 0 ||
          call.rfind("setupScreen", 0) == 0 || call.rfind("destoryContainerObject", 0) == 0)
        continue;
      effects.push_back(call);
    }
    return effects;
  }
  std::string Console(const std::function<void()>& run) {
    // The flush below belongs inside the capture, so that lines printed by posted work are caught
    // too. Googletest allows one stdout capture at a time, so run must not call Console itself.
    testing::internal::CaptureStdout();
    run();
    GuiTest::Flush();
    return testing::internal::GetCapturedStdout();
  }

  // The order of declaration matters: the service is built on the bus, and as members are
  // destroyed in reverse, the QML engine goes before the recorder, the service and the bus.
  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  GuiTest::Calls calls;
  QQmlApplicationEngine engine;
  GUI_ScreenManager_C* manager = GUI_ScreenManager_C::Instance();
  // The console while the first work page loaded.
  std::string startLog;
};

TEST_F(ScreenPaths, HomeGoesByTheSystemStateTheServiceToolAndTheLastApplication) {
  const struct {
    const char* name;
    BalanceBusiness::SYS_SystemState_E state;
    bool pive3;
    int last;
    BalanceInterface::OngoingProcessType_E process;
    uint32_t mode;
    int page;
    Strings effects;
  } rows[] = {
      {"the agreement state shows the agreement",
       BalanceBusiness::SYS_STATE_EULA,
       false,
       0,
       BalanceInterface::ONGOING_PROCESS_NONE,
       0,
       4,
       {"setContinusModeStart 1", "SetStableBeeperFlag 0", "BackToWorkScreen"}},
      {"the logged-out state shows the login",
       BalanceBusiness::SYS_STATE_LOGOUT,
       false,
       0,
       BalanceInterface::ONGOING_PROCESS_NONE,
       0,
       219,
       // The login page is a work page: its set-up selects the activity area's first tab.
       {"setContinusModeStart 0", "SetStableBeeperFlag 0", "SCR_ActivityAreaDataHandler_C::tabItemClicked 21",
        "LeaveWorkScreen"}},
      {"the service tool's page while it is connected",
       BalanceBusiness::SYS_STATE_WORKING,
       true,
       0,
       BalanceInterface::ONGOING_PROCESS_NONE,
       0,
       54,
       {"setContinusModeStart 1", "SetStableBeeperFlag 0", "BackToWorkScreen"}},
      {"another last application is activated",
       BalanceBusiness::SYS_STATE_WORKING,
       false,
       3,
       BalanceInterface::ONGOING_PROCESS_NONE,
       0,
       57,
       {"ActiveApplication 3"}},
      {"not while a process runs: back to the work page",
       BalanceBusiness::SYS_STATE_WORKING,
       false,
       3,
       BalanceInterface::ONGOING_PROCESS_TARE,
       0,
       24,
       {"setContinusModeStart 1", "SetStableBeeperFlag 0", "BackToWorkScreen"}},
      {"in another operating mode the application stays",
       BalanceBusiness::SYS_STATE_WORKING,
       true,
       3,
       BalanceInterface::ONGOING_PROCESS_NONE,
       1,
       24,
       {"setContinusModeStart 1", "SetStableBeeperFlag 0", "BackToWorkScreen"}},
  };
  // The last row sets the service tool and application 3 together in mode 1 and still ends on page
  // 24, so both apply only in mode 0. In the row that activates application 3 the page stays 57:
  // home only asks for the application, and the scripted balance performs no switch.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The row before may have left the agreement or logged-out state, so the state, the running
    // application and the pages 24 and 57 are set up afresh. Application 0 is what makes a last
    // application of 3 a different one.
    SetState(BalanceBusiness::SYS_STATE_WORKING);
    SetApplication(0);
    GuiTest::Flush();
    manager->showScreen(24, true);
    manager->showScreen(57, true);
    GuiTest::Flush();
    // The answers of the row are set only after both pages are shown, so they influence the way
    // home and not the preparation.
    Balance().pive3 = row.pive3;
    Balance().last = static_cast<BalanceBusiness::APP_ApplicationType_E>(row.last);
    Balance().process = row.process;
    Settings().mode = row.mode;
    SetState(row.state);
    EXPECT_EQ(Effects([&] { manager->goToHomeScreen(); }), row.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    Balance().Reset();
    Settings().mode = 0;
  }
}

TEST_F(ScreenPaths, TheWorkKeyInTheAgreementStateShowsTheAgreement) {
  manager->showScreen(57, true);
  SetState(BalanceBusiness::SYS_STATE_EULA);
  manager->goToWorkScreen();
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 4);
  // The agreement replaces the stack instead of going on top of it: 24 and 57 are gone, so there
  // is no page to go back to.
  EXPECT_EQ(manager->stackedPages(), Pages{4});
}

TEST_F(ScreenPaths, LogoutDropsEveryPageAndShowsTheLogin) {
  manager->showScreen(57, true);
  // Shown without being stacked, to prove that logout also deletes the presenter of a page that
  // the stack does not know.
  manager->showScreen(59, false);
  manager->setPendingScreenId(157);
  GuiTest::Flush();
  calls.Clear();
  manager->showLogoutScreen();
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 219);
  EXPECT_EQ(manager->stackedPages(), Pages{219});
  EXPECT_EQ(manager->getPendingScreenId(), 0);
  Strings deleted = calls.Starting("presenter deleted");
  // Sorted because the order of deletion is not part of what is checked. Sorting as text works
  // here since the page numbers have the same number of digits.
  std::sort(deleted.begin(), deleted.end());
  EXPECT_EQ(deleted, (Strings{"presenter deleted 24", "presenter deleted 57", "presenter deleted 59"}));
}

TEST_F(ScreenPaths, TheAgreementSwitchShowsItsPageAndItsNotification) {
  manager->handleEULASwitch();
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 4);
  EXPECT_TRUE(HMI::SCR_NotificationDataHandler_C::Instance()->getNotificationIconList().contains(80));
}

TEST_F(ScreenPaths, AnUnstackedPageIsStackedOnceWhenSaved) {
  // With false the page becomes the current one without a stack entry, so the stack still holds
  // just 24 until savePreviousScreen adds 57. The second save changes nothing, and the list shows
  // the newest page first.
  manager->showScreen(57, false);
  GuiTest::Flush();
  ASSERT_EQ(manager->stackedPages(), Pages{24});
  manager->savePreviousScreen();
  manager->savePreviousScreen();
  EXPECT_EQ(manager->stackedPages(), (Pages{57, 24}));
  EXPECT_TRUE(manager->isCurrentStacked());
  // From the activity area: to the bottom entry without asking the system state.
  manager->showScreen(59, true);
  GuiTest::Flush();
  // The stack is now 59, 57, 24. The call goes to 24 at the bottom and not to 57, which a step
  // back would give.
  manager->goToWorkScreen_OnlyForActivityScreen();
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 24);
}

TEST_F(ScreenPaths, PageSetsMainPageAndImagePaths) {
  // Many of the ids sit where an answer changes: 31 is a work page and 32 is not, 191 is a setting
  // page and 192 is not, 387 belongs to the maintenance and 388 does not. The maintenance pages
  // listed are setting pages too.
  const struct {
    int page;
    bool work, setting, maintenance;
  } pages[] = {
      {4, true, false, false},    {24, true, false, false},   {31, true, false, false},  {32, false, false, false},
      {54, true, false, false},   {511, true, false, false},  {55, false, false, false}, {56, false, true, false},
      {191, false, true, false},  {192, false, false, false}, {362, false, true, true},  {387, false, true, true},
      {388, false, false, false}, {412, false, true, false},  {423, false, true, false}, {424, false, false, false},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.page);
    EXPECT_EQ(GUI_ScreenManager_C::isWorkScreen(p.page), p.work);
    EXPECT_EQ(GUI_ScreenManager_C::isSettingScreen(p.page), p.setting);
    EXPECT_EQ(GUI_ScreenManager_C::isMaintenanceScreen(p.page), p.maintenance);
  }
  // Mode 3 has no main page of its own and falls back to 24, the page of mode 0.
  for (const auto& [mode, page] : std::vector<std::pair<uint32_t, int>>{{0, 24}, {1, 38}, {2, 45}, {3, 24}}) {
    Settings().mode = mode;
    EXPECT_EQ(manager->getMainScreenId(), page) << "mode " << mode;
  }
  EXPECT_EQ(GUI_ScreenManager_C::getIconImagePath("home"), "qrc:///icons/home");
  EXPECT_EQ(GUI_ScreenManager_C::getIconImagePath(""), "");
  EXPECT_EQ(GUI_ScreenManager_C::getVisualImagePath("scale"), "qrc:///visuals/scale");
  EXPECT_EQ(GUI_ScreenManager_C::getVisualImagePath(""), "");
  // Widths are compared with each other, as the pixel values depend on the fonts of the machine;
  // only the empty text has a fixed width of 0.
  EXPECT_GT(manager->contentWidthOfString("WWWW", "Noto Sans", 20),
            manager->contentWidthOfString("W", "Noto Sans", 20));
  EXPECT_EQ(manager->contentWidthOfString("", "Noto Sans", 20), 0);
}

TEST_F(ScreenPaths, APageChangeTellsTheBusinessLayerAndSetsTheFlyIn) {
  auto* regular = HMI::SCR_RegularScreenDataHandler_C::Instance();
  // Both directions make the same three calls in the same order and differ in the continuous-mode
  // value and in leaving or returning to the work screen. The fly-in flag follows: off on 57, on
  // again on 25.
  EXPECT_EQ(Effects([&] { manager->showScreen(57, true); }),
            (Strings{"setContinusModeStart 0", "SetStableBeeperFlag 0", "LeaveWorkScreen"}));
  EXPECT_FALSE(regular->IsShowFlyin());
  EXPECT_EQ(Effects([&] { manager->showScreen(25, true); }),
            (Strings{"setContinusModeStart 1", "SetStableBeeperFlag 0", "BackToWorkScreen"}));
  EXPECT_TRUE(regular->IsShowFlyin());
  // A stored page comes back the same way.
  manager->showScreen(57, true);
  GuiTest::Flush();
  EXPECT_EQ(Effects([&] { manager->goToPreviousScreen(); }),
            (Strings{"setContinusModeStart 1", "SetStableBeeperFlag 0", "BackToWorkScreen"}));
}

TEST_F(ScreenPaths, APresenterOfAnotherPageIsRefusedAndTheStackCleared) {
  manager->showScreen(57, true);
  GuiTest::Flush();
  // The presenter belongs to page 59 but is offered for page 61, which is the mismatch the manager
  // refuses. It does not take the object over in that case, so the test deletes it at the end.
  auto* stranger = new HMI::SCR_StubPresenter_C(59);
  const std::string log = Console([&] { manager->showScreenByPointer(61, stranger); });
  EXPECT_THAT(log, HasSubstr("Unexpected presenter for show screeen, cannot show the screen = 59"));
  EXPECT_EQ(manager->stackedPages(), Pages{});
  delete stranger;
}

TEST_F(ScreenPaths, TheStartCostIsLoggedOnceForTheFirstWorkPage) {
  // The start-up page and the keyboards came first; the line came with page 24.
  const std::string line = ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>App Start cost time: ";
  EXPECT_THAT(startLog, HasSubstr(line));
  EXPECT_THAT(startLog, HasSubstr("eScreen: 24"));
  const std::string later = Console([&] {
    manager->showScreen(57, true);
    manager->showScreen(25, true);
    manager->onQmlCompleted();
  });
  // Proves that the capture did see the later page load, so the missing start line below means it
  // was not printed again.
  EXPECT_THAT(later, HasSubstr("showCurrentPage screenId 25"));
  EXPECT_THAT(later, Not(HasSubstr(line)));
}

TEST_F(ScreenPaths, TheActivityAreaClosesWithItsPopUpAndTheSecondDisplay) {
  auto* area = HMI::SCR_ActivityAreaDataHandler_C::Instance();
  // Opening refills the area's tabs first.
  EXPECT_EQ(Effects([&] { manager->showActivitySelectionScreen(); }),
            (Strings{"SCR_ActivityAreaDataHandler_C::UpdateAllApps", "SetSecondDisplayNoData 1"}));
  // Set by hand, so that the false read after closing is the work of hideActivitySelectionScreen.
  area->set_showAppSelectionScreen(true);
  EXPECT_EQ(Effects([&] { manager->hideActivitySelectionScreen(); }),
            (Strings{"SetSecondDisplayNoData 0", "HidePopUpScreen 3"}));
  EXPECT_FALSE(area->showAppSelectionScreen());
  // Already closed: nothing more.
  EXPECT_EQ(Effects([&] { manager->hideActivitySelectionScreen(); }), Strings{});
}

TEST_F(ScreenPaths, TheLevelingAdjustmentPageFollowsTheBalanceVariant) {
  // An unreadable variant and the values 0, 2 and 6 lead to the default page 408; 1 leads to 409,
  // and 4 and 5 share 410.
  const struct {
    std::optional<short> variant;
    int page;
  } rows[] = {{std::nullopt, 408}, {0, 408}, {1, 409}, {2, 408}, {4, 410}, {5, 410}, {6, 408}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.variant ? std::to_string(*row.variant) : "unreadable");
    // Rebuilds the stack for each row. Without it the page of the row before would still lie on
    // it, and the expected three entries would not match.
    manager->showScreen(24, true);
    manager->showScreen(57, true);
    GuiTest::Flush();
    Balance().variant = row.variant;
    manager->showLevelingAdjustmentScreen();
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    EXPECT_EQ(manager->stackedPages(), (Pages{row.page, 57, 24}));
    ASSERT_NE(manager->getCurrentScreenPresenter(), nullptr);
    // The class name shows that the real presenter was made for the id; the page number alone
    // would be the same with a recording page.
    EXPECT_STREQ(manager->getCurrentScreenPresenter()->metaObject()->className(),
                 "HMI::SCR_LevelingAdjustmentPresenter_C");
  }
}

TEST_F(ScreenPaths, TheBusyCircleRefreshesOnlyTheFileSharePage) {
  manager->showScreen(200, true);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 200);
  // True leaves the page alone; the refresh belongs to the call with false.
  EXPECT_EQ(Effects([&] { manager->onCircleFinished(true); }), Strings{});
  // The file-share page itself takes it (its test pages check what a test's end does).
  const std::string reached = Console([&] { manager->onCircleFinished(false); });
  EXPECT_THAT(reached, Not(HasSubstr("dynamic_cast result is null")));
  // Page 200 with a presenter of another class.
  manager->setCurrentScreen(200, new HMI::SCR_StubPresenter_C(200));
  const std::string log = Console([&] { manager->onCircleFinished(false); });
  EXPECT_THAT(log, HasSubstr("dynamic_cast result is null, function: onCircleFinished"));
  // Another page: silently nothing.
  manager->showScreen(57, true);
  GuiTest::Flush();
  calls.Clear();
  const std::string elsewhere = Console([&] { manager->onCircleFinished(false); });
  // No cast message on page 57, whose presenter is of another class too, shows that the page id is
  // checked before the cast.
  EXPECT_THAT(elsewhere, Not(HasSubstr("dynamic_cast")));
  EXPECT_EQ(calls.Starting("SCR_FileServiceSettingPresenter_C"), Strings{});
}

TEST_F(ScreenPaths, ClosingTheServiceInformationShowsTheSavedSystemErrorAgain) {
  auto* maintenance = HMI::SCR_MaintenanceDataHandler::Instance();
  // A false first field means nothing is saved, whatever the rest holds. Messages 153 and 134 have
  // two forms: with 250 the values 7 and 9 are passed on, with 251 the code itself. 217 ignores
  // the values, and an unlisted number such as 100 shows nothing.
  const struct {
    HMI::SCR_SavedSystemErrorMessage_ST saved;
    Strings shown;
  } rows[] = {
      {{false, 153, 7, 9, 250}, {}},
      {{true, 153, 7, 9, 250}, {"SCR_MessagePresenter_C::showSystemErrorInterruptScreen 7 9 250"}},
      {{true, 153, 7, 9, 251}, {"SCR_MessagePresenter_C::showSystemErrorInterruptScreen 0 0 251"}},
      {{true, 134, 7, 9, 250}, {"SCR_MessagePresenter_C::showSystemErrorCommonDetailScreen 7 9"}},
      {{true, 134, 7, 9, 251}, {"SCR_MessagePresenter_C::showSystemErrorCodeDetailScreen 251"}},
      {{true, 217, 7, 9, 250}, {"SCR_MessagePresenter_C::showSoftwareChangedScreen"}},
      {{true, 100, 7, 9, 250}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.saved.messageNumber);
    maintenance->setSavedSystemErrorMessage(row.saved);
    manager->setServiceInfoScreenIsVisible(true);
    // Created after the flag was set to true, so it counts only the signal sent by the closing.
    QSignalSpy closed(manager, &GUI_ScreenManager_C::serviceContactScreenVisibleChanged);
    // The pop-up has to be closed before the message is raised, so its record comes first.
    Strings expected{"HidePopUpScreen 1"};
    expected.insert(expected.end(), row.shown.begin(), row.shown.end());
    // The message raised keeps the pop-up state of its own levels (the presenter's tests).
    Strings effects;
    for (const auto& effect : Effects([&] { manager->hideServiceInfoScreen(); })) {
      if (effect == "HidePopUpScreen 1" || effect.rfind("SCR_MessagePresenter_C::", 0) == 0) effects.push_back(effect);
    }
    EXPECT_EQ(effects, expected);
    EXPECT_FALSE(manager->getServiceInfoScreenIsVisible());
    // An assertion that stops the test, because the next line reads the first signal and needs it
    // to exist.
    ASSERT_EQ(closed.count(), 1);
    EXPECT_FALSE(closed.at(0).at(0).toBool());
    // The message presenter is a singleton; a message left visible would still be up when the next
    // row raises its own.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::SCR_MessagePresenter_C::Instance()->setSystemErrorVisible(false);
  }
  // An empty record replaces that of the last row, since the data handler lives on after this
  // test.
  maintenance->setSavedSystemErrorMessage({});
}

}  // namespace
