// The activity selection area against the real user management model on user and group
// records of the sandbox's store, through the screen manager and its QML root: the
// adjustments tab over rights, approval, strategy and selectable adjustments; the
// applications and tests tabs; what lost rights change; the presses it refuses.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "TesterLogin.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"

namespace {

using AppType = BalanceBusiness::APP_ApplicationType_E;
using Strings = std::vector<std::string>;
using HMI::SCR_ActivityAreaDataHandler_C;

// The right bytes of a group record.
constexpr size_t kRunApplications = 89;
constexpr size_t kRunAdjustments = 90;
constexpr size_t kRunTests = 91;
constexpr size_t kQualityManagement = 94;

struct Rights {
  bool adjustments{true};
  bool tests{true};
  bool qualityManagement{true};
  bool applications{true};
};

std::vector<AppType> Types(std::initializer_list<int> types) {
  std::vector<AppType> list;
  for (const int type : types) list.push_back(static_cast<AppType>(type));
  return list;
}

std::vector<int> Keys(const QList<int>& keys) { return {keys.begin(), keys.end()}; }

Strings Texts(const QStringList& texts) {
  Strings list;
  for (const QString& text : texts) list.push_back(text.toStdString());
  return list;
}

class SCR_ActivityAreaDataHandler : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    if (HasFatalFailure()) return;
    doubles.Reset();
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    users->Init();
    doubles.settings.selectableApplications = Types({0, 1, 11});
    doubles.settings.selectableAdjustments = Types({40, 41});
    doubles.balance.script.approved = false;
    SwitchTo(0);
    LogIn({});
    area->tabItemClicked(21);
    area->set_showAppSelectionScreen(false);
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    area->set_showAppSelectionScreen(false);
    users->InitCurrentUser();
    GuiTest::Flush();
    BusinessFixture::TearDown();
  }

  // User management on and "tester" logged in, of a group with the rights given.
  void LogIn(const Rights& rights) {
    ASSERT_TRUE(GuiTest::LogInTester(true, {{kRunApplications, rights.applications ? 1 : 0},
                                            {kRunAdjustments, rights.adjustments ? 1 : 0},
                                            {kRunTests, rights.tests ? 1 : 0},
                                            {kQualityManagement, rights.qualityManagement ? 1 : 0}}));
  }
  void Strategy(uint8_t strategy) { doubles.settings.items[61156] = {strategy}; }
  void SwitchTo(uint32_t application) {
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->saveCurrentAppSwitch(application);
  }
  // The area opened as the screen manager opens it.
  void Open() {
    manager->showActivitySelectionScreen();
    GuiTest::Flush();
    calls.Clear();
  }

  // The tile drawn with that title in the open area, as a person finds it (the area is
  // made when first shown); null without one.
  QQuickItem* ShownTile(const QString& title) {
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (window == nullptr) return nullptr;
    for (int attempt = 0; attempt < 100; ++attempt, QTest::qWait(50)) {
      std::vector<QQuickItem*> items{window->contentItem()};
      for (size_t i = 0; i < items.size(); ++i) {
        QQuickItem* item = items[i];
        if (item->objectName() == QLatin1String("title") && item->property("text").toString() == title &&
            item->isVisible())
          return item->parentItem();
        for (QQuickItem* child : item->childItems()) items.push_back(child);
      }
    }
    return nullptr;
  }
  // A press on the tile at its centre, once the area has come to rest.
  void Press(QQuickItem* tile) {
    auto* window = tile->window();
    QPointF at;
    for (QPointF was(-1, -1); at != was; QTest::qWait(50)) {
      was = at;
      at = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2));
    }
    QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
    GuiTest::Flush();
  }

  GuiTest::Calls calls;
  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  HMI::GUI_UserManagement_C* users = HMI::GUI_UserManagement_C::Instance();
  SCR_ActivityAreaDataHandler_C* area = SCR_ActivityAreaDataHandler_C::Instance();
};

TEST_F(SCR_ActivityAreaDataHandler, TheAdjustmentsTabFollowsRightsApprovalStrategyAndSelection) {
  const std::string kSettings = "qrc:///icons/settings_modifier_header";
  const struct {
    const char* name;
    Rights rights;
    bool approved;
    uint8_t strategy;
    std::initializer_list<int> selectable;
    bool shown;
    std::vector<int> keys;
    Strings titles;
    Strings bottoms;
  } rows[] = {
      {"approved, both", {}, true, 1, {40, 41}, true, {40, 41}, {"External", "Internal"}, {"", ""}},
      {"approved, internal only", {}, true, 2, {41}, true, {41}, {"Internal"}, {""}},
      {"approved without quality management",
       {.qualityManagement = false},
       true,
       0,
       {40, 41},
       true,
       {40, 41},
       {"External", "Internal"},
       {"", ""}},
      {"strategy 0 with the right", {}, false, 0, {40, 41}, true, {39}, {"All OFF"}, {kSettings}},
      {"strategy 0 without the right", {.qualityManagement = false}, false, 0, {40, 41}, false, {}, {}, {}},
      {"strategy 1, both", {}, false, 1, {40, 41}, true, {39, 41}, {"External\n(OFF)", "Internal"}, {kSettings, ""}},
      {"strategy 2, both", {}, false, 2, {40, 41}, true, {40, 39}, {"External", "Internal\n(OFF)"}, {"", kSettings}},
      {"strategy 1, external only", {}, false, 1, {40}, true, {40, 39}, {"External", "All OFF"}, {"", kSettings}},
      {"strategy 2, internal only", {}, false, 2, {41}, true, {41, 39}, {"Internal", "All OFF"}, {"", kSettings}},
      {"strategy 1 without the right",
       {.qualityManagement = false},
       false,
       1,
       {40, 41},
       true,
       {41},
       {"Internal"},
       {""}},
      {"strategy 2 without the right", {.qualityManagement = false}, false, 2, {41}, true, {40}, {"External"}, {""}},
      {"no adjustment right", {.adjustments = false}, false, 1, {40, 41}, false, {}, {}, {}},
      {"nothing selectable", {}, false, 1, {}, false, {}, {}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    LogIn(row.rights);
    doubles.balance.script.approved = row.approved;
    Strategy(row.strategy);
    doubles.settings.selectableAdjustments = Types(row.selectable);
    // A hidden tab keeps the tiles of the last fill; only a shown one is compared.
    area->UpdateAllApps();
    EXPECT_EQ(area->isAdjustmentShow(), row.shown);
    if (!row.shown) continue;
    EXPECT_EQ(Keys(area->keyIdAdjustment()), row.keys);
    EXPECT_EQ(area->buttonCountAdjustment(), static_cast<int>(row.keys.size()));
    EXPECT_EQ(Texts(area->aboveTextAdjustment()), row.titles);
    EXPECT_EQ(Texts(area->bottomImageAdjustment()), row.bottoms);
    EXPECT_EQ(Texts(area->belowTextAdjustment()), Strings(row.keys.size(), ""));
  }
}

TEST_F(SCR_ActivityAreaDataHandler, StrategyZeroWithoutTheRightLeavesTheCountAtZero) {
  LogIn({.qualityManagement = false});
  Strategy(0);
  area->UpdateAllApps();
  EXPECT_FALSE(area->isAdjustmentShow());
  EXPECT_EQ(area->buttonCountAdjustment(), 0);
}

TEST_F(SCR_ActivityAreaDataHandler, ApplicationsOutsideTheTableOrWithoutTheRightAddNoTile) {
  doubles.settings.selectableApplications = Types({0, 17, 1, 26});
  area->UpdateAllApps();
  EXPECT_EQ(Keys(area->keyId()), (std::vector<int>{0, 1, 26}));
  EXPECT_EQ(area->buttonCount(), 3);
  EXPECT_EQ(Texts(area->aboveText()), (Strings{"Weighing", "Counting", "Back-\nweighing"}));
  EXPECT_EQ(Texts(area->iconImage()), (Strings{"qrc:///icons/weighing_header", "qrc:///icons/counting_header",
                                               "qrc:///icons/back_weighing_header"}));
  EXPECT_EQ(area->keyId().size(), area->aboveText().size());

  LogIn({.applications = false});
  area->UpdateAllApps();
  EXPECT_EQ(area->buttonCount(), 0);
  EXPECT_TRUE(area->keyId().isEmpty());
}

TEST_F(SCR_ActivityAreaDataHandler, TheTestsTabNeedsItsRight) {
  area->UpdateAllApps();
  EXPECT_TRUE(area->isTestShow());
  EXPECT_EQ(Keys(area->keyIdTest()), (std::vector<int>{29, 30, 31}));
  EXPECT_EQ(Texts(area->aboveTextTest()), (Strings{"Sensitivity", "Repeat-\nability", "Eccentricity"}));

  LogIn({.tests = false});
  QSignalSpy shown(area, &SCR_ActivityAreaDataHandler_C::isTestShowChanged);
  area->UpdateAllApps();
  EXPECT_FALSE(area->isTestShow());
  EXPECT_EQ(area->buttonCountTest(), 0);
  EXPECT_GE(shown.count(), 1);
}

TEST_F(SCR_ActivityAreaDataHandler, LostRightsActivateWeighingAndSelectTheApplicationsTab) {
  Strategy(1);
  area->UpdateAllApps();
  area->tabItemClicked(22);
  ASSERT_EQ(area->tabIndex(), 22);
  SwitchTo(41);
  LogIn({.adjustments = false});
  calls.Clear();
  area->UpdateAllApps();
  EXPECT_EQ(calls.Starting("ActiveApplication"), Strings{"ActiveApplication 0"});
  EXPECT_EQ(area->tabIndex(), 21);
  EXPECT_FALSE(area->isAdjustmentShow());

  // Tests lost while the tests tab is selected; the running weighing stays.
  LogIn({});
  area->UpdateAllApps();
  area->tabItemClicked(23);
  SwitchTo(0);
  LogIn({.tests = false});
  calls.Clear();
  area->UpdateAllApps();
  EXPECT_TRUE(calls.Starting("ActiveApplication").empty());
  EXPECT_EQ(area->tabIndex(), 21);
}

TEST_F(SCR_ActivityAreaDataHandler, ClickingTheSelectedTabAgainDoesNotRefillTheAdjustments) {
  Strategy(1);
  area->UpdateAllApps();
  QSignalSpy refills(area, &SCR_ActivityAreaDataHandler_C::isAdjustmentShowChanged);
  area->tabItemClicked(21);
  EXPECT_EQ(refills.count(), 0);
  area->tabItemClicked(23);
  EXPECT_EQ(area->tabIndex(), 23);
  EXPECT_GE(refills.count(), 1);
}

// A production module's applications, each on a tile with its title and icon; a press on
// the tile drawn with a title starts that tile's application.
TEST_F(SCR_ActivityAreaDataHandler, EachApplicationsTileShowsItsTitleAndIconAndStartsIt) {
  const struct {
    int type;
    const char* title;
    const char* icon;
  } rows[] = {
      {0, "Weighing", "weighing_header"},
      {1, "Counting", "counting_header"},
      {11, "Check\nweighing", "check_weighing_header"},
      {4, "Dynamic\nweighing", "dynamic_weighing_header"},
      {3, "Formula-\ntion", "formulation_header"},
      {19, "Totaling", "totaling_header"},
      {26, "Back-\nweighing", "back_weighing_header"},
      {7, "Density", "density_header"},
      {9, "Differential\nweighing", "differential_weighing_header"},
  };
  doubles.settings.selectableApplications = Types({0, 1, 11, 4, 3, 19, 26, 7, 9});
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  ASSERT_NE(window, nullptr);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.title);
    // Not the running application, whose tile only closes the area.
    SwitchTo(row.type == 0 ? 1 : 0);
    Open();
    QQuickItem* tile = ShownTile(QString::fromUtf8(row.title));
    ASSERT_NE(tile, nullptr);
    QQuickItem* icon = nullptr;
    for (QQuickItem* child : tile->childItems())
      if (child->objectName() == QLatin1String("icon")) icon = child;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->property("source").toString().toStdString(), std::string("qrc:///icons/") + row.icon);
    Press(tile);
    EXPECT_EQ(calls.Starting("ActiveApplication"), Strings{"ActiveApplication " + std::to_string(row.type)});
    area->set_showAppSelectionScreen(false);
    GuiTest::Flush();
  }
}

TEST_F(SCR_ActivityAreaDataHandler, ATilePressActivatesItsApplication) {
  Open();
  EXPECT_TRUE(area->showAppSelectionScreen());
  area->appSelectionKeyPress(11);
  EXPECT_EQ(calls.Starting("ActiveApplication"), Strings{"ActiveApplication 11"});
}

TEST_F(SCR_ActivityAreaDataHandler, TheRunningApplicationsTileClosesTheArea) {
  Open();
  area->appSelectionKeyPress(0);
  EXPECT_TRUE(calls.Starting("ActiveApplication").empty());
  EXPECT_FALSE(area->showAppSelectionScreen());
}

TEST_F(SCR_ActivityAreaDataHandler, TheConfigurationTileOpensTheAdjustmentConfiguration) {
  Strategy(1);
  Open();
  ASSERT_EQ(Keys(area->keyIdAdjustment()), (std::vector<int>{39, 41}));
  GuiTest::StubPage configuration(44);
  area->appSelectionKeyPress(39);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 44);
  EXPECT_EQ(HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->getCurrentApplication(), 39u);
}

TEST_F(SCR_ActivityAreaDataHandler, PressesThatChangeNothing) {
  const struct {
    const char* name;
    int key;
    bool keyControlRefuses;
    BalanceInterface::OngoingProcessType_E ongoing;
    Rights rights;
  } rows[] = {
      {"during an internal adjustment", 11, false, BalanceInterface::ONGOING_PROCESS_INTERNAL_ADJUSTMENT, {}},
      {"during an external adjustment", 41, false, BalanceInterface::ONGOING_PROCESS_EXTERNAL_ADJUSTMENT, {}},
      {"under key control", 11, true, BalanceInterface::ONGOING_PROCESS_NONE, {}},
      {"an application not offered", 17, false, BalanceInterface::ONGOING_PROCESS_NONE, {}},
      {"a test without the tests tab", 29, false, BalanceInterface::ONGOING_PROCESS_NONE, {.tests = false}},
      {"an adjustment without its tab", 41, false, BalanceInterface::ONGOING_PROCESS_NONE, {.adjustments = false}},
      {"the configuration not offered",
       39,
       false,
       BalanceInterface::ONGOING_PROCESS_NONE,
       {.qualityManagement = false}},
  };
  Strategy(1);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    LogIn(row.rights);
    Open();
    doubles.keyControl.refused.clear();
    if (row.keyControlRefuses)
      doubles.keyControl.refused.push_back(static_cast<BalanceInterface::APP_OperationEvent_E>(0));
    doubles.balance.script.ongoing = row.ongoing != BalanceInterface::ONGOING_PROCESS_NONE;
    doubles.balance.script.process = row.ongoing;
    const int page = manager->getCurrentScreenID();
    area->appSelectionKeyPress(row.key);
    GuiTest::Flush();
    EXPECT_TRUE(calls.Starting("ActiveApplication").empty());
    EXPECT_TRUE(area->showAppSelectionScreen());
    EXPECT_EQ(manager->getCurrentScreenID(), page);
    doubles.keyControl.refused.clear();
    doubles.balance.script.ongoing = false;
    doubles.balance.script.process = BalanceInterface::ONGOING_PROCESS_NONE;
  }
}

TEST_F(SCR_ActivityAreaDataHandler, TheTestTileAfterTheRightWasTakenMidwayDoesNothing) {
  Open();
  ASSERT_TRUE(area->isTestShow());
  // The rights change under the open area: the tile is still there, its right is not.
  LogIn({.tests = false});
  area->appSelectionKeyPress(29);
  EXPECT_TRUE(calls.Starting("ActiveApplication").empty());
}

TEST_F(SCR_ActivityAreaDataHandler, LogoutOnlyWhileTheButtonIsOffered) {
  auto* login = HMI::SCR_UserManagerDataHandler_C::Instance();
  Open();
  ASSERT_TRUE(area->isLogoutShow());
  login->set_userName(QStringLiteral("tester"));
  login->set_passWord(QStringLiteral("secret"));
  area->flyinTabLogoutButtonClicked();
  EXPECT_EQ(calls.Starting("LogOut"), Strings{"LogOut"});
  EXPECT_TRUE(login->userName().isEmpty());
  EXPECT_TRUE(login->passWord().isEmpty());

  area->set_isLogoutShow(false);
  login->set_userName(QStringLiteral("tester"));
  calls.Clear();
  area->flyinTabLogoutButtonClicked();
  EXPECT_TRUE(calls.Starting("LogOut").empty());
  EXPECT_EQ(login->userName(), QStringLiteral("tester"));
}

TEST_F(SCR_ActivityAreaDataHandler, HomeSelectsTheTestsTabWhileATestIsDue) {
  auto* notifications = HMI::SCR_NotificationDataHandler_C::Instance();
  const auto home = [this] {
    manager->onGlobalKeyPress(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Home);
    GuiTest::Flush();
  };
  // Over the work page: the start-up page takes no keys.
  manager->showScreen(24, true);
  GuiTest::Flush();
  notifications->saveNotificationIconType(31, true);
  ASSERT_TRUE(notifications->hasTestDueIconInNotifyList());
  LogIn({.tests = false});
  Open();
  home();
  EXPECT_EQ(area->tabIndex(), 21);
  LogIn({});
  Open();
  home();
  EXPECT_EQ(area->tabIndex(), 23);
  notifications->saveNotificationIconType(31, false);
}

TEST_F(SCR_ActivityAreaDataHandler, BackFromTheConfigurationReturnsToTheLastApplication) {
  doubles.balance.script.lastRealApplication = static_cast<AppType>(11);
  SwitchTo(39);
  Open();
  area->flyinTabBackButtonClicked();
  EXPECT_EQ(calls.Starting("ActiveApplication"), Strings{"ActiveApplication 11"});
  EXPECT_EQ(area->currentApplicationId(), 11);
}

}  // namespace
