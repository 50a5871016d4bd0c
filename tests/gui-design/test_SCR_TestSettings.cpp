// The routine-test settings: the sensitivity, repeatability and eccentricity top levels
// (115, 120, 125) over the routine-test snapshot of each test, through the real screen
// manager, their lists as a recording container receives them; the repetitions pages
// (121, 122), the failure handling (140) and the test-point pages (nominal weight 126,
// 127, 134, 135, its unit 136 to 139, the weight class 132, 133, the control and warning
// limits 128, 129 and their unit 130, 131) through the screen
// manager on the sandbox's records; the "TestSettingData" object.

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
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
#include "balance/utils/UTL_DataOwner.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/SCR_TestSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/tests/eccentricitytest/SCR_EccentricityTestSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/tests/repeatabilitytest/SCR_RepeatabilityTestSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/tests/sensitivitytest/SCR_SensitivityTestSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_ControlWarningLimitsPresenters.h"
#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_TestCountPresenters.h"
#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_TestPointPresenters.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace {

using namespace SnapshotTest;
using GuiTest::RecordingContainer;
using GuiTest::Rows;
using HMI::SCR_TestSettingSnapshot_C;
using HMI::SCR_TestSettingTopLevelPresenter_C;
using K = HMI::GUI_QMLDefinitions_C;
using TopLevel = SCR_TestSettingTopLevelPresenter_C;

// The record ids do not follow the order of these numbers: 29 is stored in record 61113, 30 in
// 61115 and 31 in 61114.
constexpr uint32_t kSensitivity = 29;
constexpr uint32_t kRepeatability = 30;
constexpr uint32_t kEccentricity = 31;
constexpr int kNeutralPage = 255;  // a stand-in page to start from
// LogIn sets the byte of this right to 0 to take the right away; with the right granted it passes
// no override.
constexpr size_t kQualityRight = 94;
// Codes for inputBarKeyHandle. The tests also pass 0, which opens the unit list from an entry page
// that has a unit.
constexpr int kDel = 1;
constexpr int kFastDel = 2;
constexpr int kFailureHandlingOffMessage = 4;
constexpr int kDiscardMessage = 2;

// These three return singletons, so what one test leaves in them is still there for the next.
// SetUp and TearDown put back the parts that matter here.
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
HMI::SCR_MessagePresenter_C* Messages() { return HMI::SCR_MessagePresenter_C::Instance(); }

// Returns the first row that begins with prefix, or an empty text if there is none. A prefix
// should end with the bar behind the id: without it, "createLabelValueNewItem|1" would also find
// item 12.
std::string RowOf(const Strings& rows, const std::string& prefix) {
  for (const auto& r : rows) {
    if (r.rfind(prefix, 0) == 0) return r;
  }
  return {};
}
// The item ids of the rows, in their order.
std::vector<int> Ids(const Strings& rows) {
  // A row reads name|id|texts, so the id is what follows the first bar.
  // "createLabelValueNewItem|5|Nominal weight|100 g|0" gives 5.
  std::vector<int> ids;
  for (const auto& r : rows) {
    const size_t bar = r.find('|');
    if (bar == std::string::npos) continue;
    const std::string rest = r.substr(bar + 1);
    if (rest.empty() || (rest[0] < '0' || rest[0] > '9')) continue;  // rows without an id (panel bars)
    // std::stoi reads the leading digits and stops at the next bar, so the rest need not be cut
    // off. The digit check before it keeps it from throwing on a text.
    ids.push_back(std::stoi(rest));
  }
  return ids;
}

// A test usually stores a prepared record with Store, opens a page over it with Open or through
// the screen manager, and then drives it with Tab, Click and Press. Snapshot() is the copy at
// level 1, the one a top-level page edits; a page opened from it works on a copy at a higher
// level. Open puts the rows of the page on list, where Rows reads them.
class TestSettings : public ContextualSnapshots {
 protected:
  void SetUp() override {
    ContextualSnapshots::SetUp();
    // An ASSERT that fails in the base class leaves only the base class's SetUp. Without this
    // check the screen manager would be started on a half-built fixture.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    HMI::GUI_UserManagement_C::Instance()->Init();
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
    // The defaults are communication on, no print icon and publishing allowed. A test that needs
    // others sets them before it opens the page, because tabs and action bar are built on opening.
    doubles.settings.communicationActive = true;
    doubles.settings.publishIconShown = false;
    doubles.settings.testAdjustmentPublish = true;
    HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isNeedInactiveContextualsetting(false);
    // The tab index lives in the singleton and would otherwise carry over from a test that ended
    // on another tab.
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
  }
  void TearDown() override {
    Messages()->hideAll();
    // Only a test that called LogIn has a login to undo. EXPECT and not ASSERT is used so that the
    // snapshots are dropped and the base class is torn down even when the logout fails.
    if (loggedIn) EXPECT_TRUE(GuiTest::LogInTester(false, {}));
    Manager()->dropParameterSnapshotArray();
    GuiTest::Flush();
    ContextualSnapshots::TearDown();
  }

  // The test's record stored as prepare edits it, through the snapshot's own commit.
  void Store(uint32_t application, const std::function<void(SCR_TestSettingSnapshot_C&)>& prepare) {
    // No screen may hold the snapshots dropped here.
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
    // The qualified name is needed: the Open template of this class hides the one of the base
    // class, which opens a snapshot and not a screen.
    auto* snapshot = ContextualSnapshots::Open<SCR_TestSettingSnapshot_C>(HMI::SettingsType_E_RoutineTest, application);
    ASSERT_NE(snapshot, nullptr);
    prepare(*snapshot);
    // The prepared values can equal those already stored, and then there is nothing to commit. A
    // failed ASSERT returns from Store alone, so the calling test goes on.
    if (snapshot->isModified()) ASSERT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
    Manager()->dropParameterSnapshotArray();
  }
  // The screen of the running test as the screen manager shows it, on the recording
  // container, over the record stored as prepare edits it.
  template <typename Presenter>
  Presenter* Open(uint32_t application, const std::function<void(SCR_TestSettingSnapshot_C&)>& prepare = {}) {
    if (prepare) Store(application, prepare);
    // Dropping the snapshots makes the new page load its record again. The running application is
    // set before the presenter is built, so the page finds the right test from the start.
    Manager()->dropParameterSnapshotArray();
    Running(application);
    auto* screen = new Presenter();
    // The presenter is handed to the screen manager as a raw pointer and is not deleted by this
    // class, so a test must not delete it either.
    manager->setCurrentScreen(screen->getScreenId(), screen);
    screen->initializeData();
    screen->setupScreen();
    // The rows are always those of the first tab. A test that wants another one goes through Tab,
    // which returns what list holds after the click.
    screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    return screen;
  }
  TopLevel* OpenPage(int page, const std::function<void(SCR_TestSettingSnapshot_C&)>& prepare = {}) {
    // 125 is the default branch, so any number other than 115 and 120 also opens the eccentricity
    // page.
    switch (page) {
      case 115:
        return Open<HMI::SCR_SensitivityTestSettingPresenter_C>(kSensitivity, prepare);
      case 120:
        return Open<HMI::SCR_RepeatabilityTestSettingPresenter_C>(kRepeatability, prepare);
      default:
        return Open<HMI::SCR_EccentricityTestSettingPresenter_C>(kEccentricity, prepare);
    }
  }
  static SCR_TestSettingSnapshot_C* Snapshot() { return At<SCR_TestSettingSnapshot_C>(1); }
  // The tabs are passed as the numbers QML uses: 21 Specification, 22 Management, 23 Report.
  Strings Tab(int tab) {
    Data()->tabItemClicked(tab);
    GuiTest::Flush();
    return Rows(list);
  }
  void Click(int item) {
    Data()->contentItemClicked(item);
    GuiTest::Flush();
  }
  void Press(K::QML_KeyEvent_E key) {
    manager->onGlobalKeyPress(key);
    GuiTest::Flush();
  }
  void LogIn(bool on, bool quality) {
    // The first argument switches user management on or off, the second decides on the quality
    // right. The flag for TearDown is set only when the login succeeded, since the ASSERT returns
    // before it.
    ASSERT_TRUE(GuiTest::LogInTester(on, quality ? GuiTest::RightBytes{} : GuiTest::RightBytes{{kQualityRight, 0}}));
    loggedIn = true;
  }
  int Shown() const { return manager->getCurrentScreenID(); }

  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  RecordingContainer list;
  bool loggedIn{false};
};

// A test point as the cases set it: nominal weight 100 g of class E2, control 0.1 g,
// warning 0.05 g (on or off).
void SetPoint(SCR_TestSettingSnapshot_C& s, int point, const char* nominal, bool warning) {
  // The units go in before the texts, because a control and warning unit that differs from the
  // stored one empties both limits. For a test without a second point, calls with point 2 have no
  // effect, so cases can set both points for every page.
  s.setNominalUnit(0, point);
  s.setNominalWeight(nominal, point);
  s.setTestWeightClass(static_cast<Utilities::WP_WEIGHT_SYSTEM_CLASS>(1), point);
  s.setControlWarningUnit(0, point);
  s.setControlLimit("0.1", point);
  s.setWarningLimit("0.05", point);
  s.setWarningLimitOnOff(warning, point);
}

// ---------------------------------------------------------------- TestSettingData

TEST(TestSettingData, ItsPropertiesInTheirOrderSignalOnlyOnAChange) {
  // The checks walk the Qt meta object, so a property that is added, removed or moved must be
  // changed in the list of names as well.
  auto* data = HMI::SCR_TestSettingDataHandler_C::Instance();
  EXPECT_EQ(data, HMI::SCR_TestSettingDataHandler_C::Instance());
  const char* const names[] = {"weighProfileName",
                               "weighingProfileTagOnOff",
                               "weighingProfileTagColor",
                               "weighingProfileTagIcon",
                               "weighingProfileTagText",
                               "weighingProfileSmallestOnOff",
                               "weighingProfileSmallestValue",
                               "nominalWeightTP1",
                               "controlLimitTP1",
                               "warningLimitTP1",
                               "testWeightClassTP1",
                               "onOffTP2",
                               "nominalWeightTP2",
                               "controlLimitTP2",
                               "warningLimitTP2",
                               "testWeightClassTP2",
                               "tareContainerOnOff",
                               "failureHandlingOnOff",
                               "failureHandlingTimes",
                               "failureHandlingStatus",
                               "testScheduleFrequency",
                               "testSchedulePreferDay",
                               "testScheduleDayOccurrence",
                               "testScheduleTestTime",
                               "testScheduleTestReminder",
                               "numberOfRepetitions",
                               "routineSettingReportModel"};
  const QMetaObject* meta = data->metaObject();
  // propertyOffset skips the properties inherited from the base class. The count is asserted
  // before the loop so that every index below belongs to this class and none is left out.
  ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), static_cast<int>(std::size(names)));
  for (int i = 0; i < static_cast<int>(std::size(names)); ++i) {
    const QMetaProperty property = meta->property(meta->propertyOffset() + i);
    SCOPED_TRACE(names[i]);
    EXPECT_STREQ(property.name(), names[i]);
    ASSERT_TRUE(property.hasNotifySignal() && property.isWritable());
    EXPECT_EQ(property.notifySignal().name(), QByteArray(names[i]) + "Changed");
    // A text property, not a switch, as the screens show "On"/"Off" through it.
    if (std::string(names[i]) == "failureHandlingOnOff") EXPECT_EQ(property.metaType().id(), QMetaType::QString);
    QVariant value;
    // One value per type, and it has to differ from what the property holds, or the first write
    // would not signal. Types other than bool, int and string list are written as text.
    switch (property.metaType().id()) {
      case QMetaType::Bool:
        value = true;
        break;
      case QMetaType::Int:
        value = 7;
        break;
      case QMetaType::QStringList:
        value = QStringList{QStringLiteral("a"), QStringLiteral("b")};
        break;
      default:
        value = QStringLiteral("text");
        break;
    }
    QSignalSpy changed(data, property.notifySignal());
    // The first write changes the value and signals; the second repeats it and must stay silent. A
    // count of 2 would mean that the setter signals without comparing.
    ASSERT_TRUE(property.write(data, value));
    ASSERT_TRUE(property.write(data, value));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(property.read(data), value);
    // The slot named after the property is the one QML calls.
    const int slot = meta->indexOfSlot(
        QByteArray("set_" + QByteArray(names[i]) + "(" + property.metaType().name() + ")").constData());
    // indexOfSlot wants the full signature, such as set_onOffTP2(bool), and returns -1 when no
    // slot has exactly this name and parameter type.
    EXPECT_GE(slot, 0);
  }
}

// ---------------------------------------------------------------- tabs, titles, action bar

TEST_F(TestSettings, TabsTitlesAndIconsFollowTheRunningTestAndTheCommunication) {
  struct Case {
    int page;
    bool communication;
    size_t tabs;
    const char* title;
    const char* icon;
  };
  const Case cases[] = {
      {115, true, 3, "Sensitivity test - Specification", "weight_test_external_SE_header_dark"},
      {120, false, 2, "Repeatability test - Specification", "weight_test_external_RP_header_dark"},
      {125, true, 3, "Eccentricity test - Specification", "weight_test_external_EC_header_dark"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // The setting must be in place before the page opens, as the list of tabs is read from the
    // screen right after it.
    doubles.settings.communicationActive = c.communication;
    auto* screen = OpenPage(c.page);
    const auto model = screen->get_tabListModel();
    ASSERT_EQ(model.size(), c.tabs);
    EXPECT_EQ(model[0], (QList<QString>{"key1", "Specification", "qrc:///icons/methods_tab"}));
    EXPECT_EQ(model[1], (QList<QString>{"key2", "Manage-\nment", "qrc:///icons/management_tab"}));
    // The Report tab is the only one that depends on communication; with it off the list ends
    // after two entries.
    if (c.tabs == 3) EXPECT_EQ(model[2], (QList<QString>{"key3", "Report", "qrc:///icons/printer_tab"}));
    EXPECT_EQ(Data()->contentTitleMainText().toStdString(), c.title);
    EXPECT_TRUE(Data()->titleBarTopIcon().endsWith(QLatin1String(c.icon))) << Data()->titleBarTopIcon().toStdString();
    EXPECT_TRUE(Data()->titleBarTopBottomIcon().endsWith(QLatin1String("settings_modifier_header_dark")));
  }
  // The Management tab names itself; the Report tab is refused without communication.
  Tab(22);
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Eccentricity test - Management"));
  doubles.settings.communicationActive = false;
  auto* screen = OpenPage(120);
  Tab(23);
  // With two tabs, a click on 23 has no target. Both the presenter and the data handler must stay
  // on the first tab, or the page and the tab bar would disagree.
  EXPECT_EQ(screen->getCurrentTabIndex(), K::QML_KeyEvent_E_Regular_Tab1);
  EXPECT_EQ(Data()->getTabIndex(), 21);
}

TEST_F(TestSettings, TheActionBarByPrintIconAndQualityRight) {
  struct Case {
    bool print, quality, modified;
    int centre, top, bottom;
    int state21, state22, stateOne;  // -1: not checked
  };
  // With the right, the centre is 4 when the print icon is shown and 2 when it is not; without the
  // right it is 0. An edit changes the top from 2 to 3, the bottom from 10 to 5 and the state of
  // the centre icons from 0 to 3, so neither key is offered while there are changes to save.
  const Case cases[] = {
      {true, true, false, 4, 2, 10, 0, 0, -1},     {false, true, false, 2, 2, 10, -1, -1, 0},
      {false, false, false, 0, 2, 10, -1, -1, -1}, {true, true, true, 4, 3, 5, 3, 3, -1},
      {false, true, true, 2, 3, 5, -1, -1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "p " << c.print << " q " << c.quality << " modified " << c.modified);
    doubles.settings.publishIconShown = c.print;
    LogIn(true, c.quality);
    auto* screen = OpenPage(120);
    // The value must differ from the stored one to count as an edit: a stored 5 becomes 6,
    // anything else becomes 5. Both lie in the range 4 to 20.
    if (c.modified) Snapshot()->setNumberOfRepetitions(Snapshot()->getNumberOfRepetitions() == 5 ? 6 : 5);
    // The edit went straight into the snapshot, past the screen, so the bar has to be rebuilt by
    // hand before it is checked.
    screen->setActionBar();
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), c.centre);
    EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), c.top);
    EXPECT_EQ(Data()->GetActionBarBottomColorChanged(), 1);
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), c.bottom);
    if (c.state21 >= 0) {
      EXPECT_EQ(Data()->ActionBarTwoCenter21IconState(), c.state21);
      EXPECT_EQ(Data()->ActionBarTwoCenter22IconState(), c.state22);
      EXPECT_TRUE(Data()->ActionBarTwoCenter21IconSource().endsWith(QLatin1String("printer_action_center_21")));
      EXPECT_TRUE(Data()->ActionBarTwoCenter22IconSource().endsWith(QLatin1String("weights_generic_action_center_22")));
    }
    if (c.stateOne >= 0) {
      EXPECT_EQ(Data()->ActionBarOneCenterIconState(), c.stateOne);
      EXPECT_TRUE(Data()->ActionBarOneCenterIconSource().endsWith(QLatin1String("weights_generic_action_center_1")));
    }
  }
  // The printer's publishing switched off greys the print icon only.
  doubles.settings.publishIconShown = true;
  doubles.settings.testAdjustmentPublish = false;
  LogIn(true, true);
  OpenPage(115);
  // State 3 is the greyed icon. The catalogue key beside it keeps state 0, so the publishing
  // setting acts on the print key alone.
  EXPECT_EQ(Data()->ActionBarTwoCenter21IconState(), 3);
  EXPECT_EQ(Data()->ActionBarTwoCenter22IconState(), 0);
}

TEST_F(TestSettings, CentreKeysPrintAndOpenTheCatalogueOnlyWhenOfferedAndAllowed) {
  doubles.settings.publishIconShown = true;
  OpenPage(120);
  calls.Clear();
  Press(K::QML_KeyEvent_E_ActionBarCenter21);
  // The number behind the recorded call is the application of the test, 30 for page 120, and the
  // list must hold this one call only.
  EXPECT_EQ(calls.Starting("PrintContextualSetting"), (Strings{"PrintContextualSetting 30"}));
  Press(K::QML_KeyEvent_E_ActionBarCenter22);
  EXPECT_EQ(Shown(), 340);
  // The catalogue is told which page it was opened from, so that it can return there.
  EXPECT_EQ(manager->getTestWeightTopShortcutRollbackScreenId(), 120);

  // Key 39 while another application runs does nothing.
  OpenPage(125);
  // The application is swapped after the page opened. The print key therefore has to look at the
  // running application when it is pressed and not rely on the one the page was built for.
  Running(0);
  calls.Clear();
  Press(K::QML_KeyEvent_E_ActionBarCenter21);
  EXPECT_TRUE(calls.Starting("PrintContextualSetting").empty());

  // Without the quality right neither key acts, whatever QML sends.
  LogIn(true, false);
  OpenPage(115);
  calls.Clear();
  Press(K::QML_KeyEvent_E_ActionBarCenter21);
  // All three centre keys are pressed, also the one the bar would not show at the moment: the
  // presenter itself must refuse them, because hiding a key does not stop its event.
  Press(K::QML_KeyEvent_E_ActionBarCenter1);
  Press(K::QML_KeyEvent_E_ActionBarCenter22);
  EXPECT_TRUE(calls.Starting("PrintContextualSetting").empty());
  EXPECT_EQ(Shown(), 115);
}

TEST_F(TestSettings, BalanceEventsRebuildTheBarOrShowThePublishBusyPage) {
  doubles.settings.publishIconShown = false;
  OpenPage(115);
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), 2);
  // Changing the setting alone does not touch the bar. It changes from 2 to 4 only once the
  // balance event makes the page build it again.
  doubles.settings.publishIconShown = true;
  manager->getCurrentScreenPresenter()->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(69));
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), 4);
  manager->getCurrentScreenPresenter()->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(132));
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 501);
  // The busy page replaces the settings page instead of being stacked over it.
  EXPECT_FALSE(manager->isCurrentStacked());
}

// ---------------------------------------------------------------- the Specification tab

TEST_F(TestSettings, TheSpecificationListsOfTheThreeTests) {
  struct Case {
    int page;
    bool tp2;
    std::vector<int> ids;
  };
  // The ids of page 115 are the same with test point 2 on and off: its items are shown inactive
  // and not left out. The other two pages have no second point, and 125 also lacks the items 2 and
  // 3.
  const Case cases[] = {
      {115, true, {0, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {115, false, {0, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {120, false, {0, 2, 3, 4, 5, 6, 7}},
      {125, false, {0, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << " tp2 " << c.tp2);
    OpenPage(c.page, [&](SCR_TestSettingSnapshot_C& s) {
      SetPoint(s, 1, "100", true);
      SetPoint(s, 2, "200", false);
      s.setTP2OnOff(c.tp2);
      s.setTareContainerOnOff(true);
      s.setNumberOfRepetitions(12);
    });
    const Strings rows = Rows(list);
    EXPECT_EQ(Ids(rows), c.ids);
    // The point is numbered only on the page that has two of them.
    const std::string point = c.page == 115 ? "Test Point 1" : "Test Point";
    EXPECT_EQ(RowOf(rows, "createTitleSectionItem|4|"), "createTitleSectionItem|4|" + point + "|||1");
    EXPECT_EQ(RowOf(rows, "createLabelValueNewItem|5|"), "createLabelValueNewItem|5|Nominal weight|100 g|0");
    EXPECT_EQ(RowOf(rows, "createContentPanelTopBarTwoCentersItem|7|"),
              "createContentPanelTopBarTwoCentersItem|7|Control limit|± 0.1 g|Warning limit|± 0.05 g|0");
    if (c.page == 120)
      EXPECT_EQ(RowOf(rows, "createLabelValueNewItem|2|"), "createLabelValueNewItem|2|Number of repetitions|12|0");
    if (c.page != 125) EXPECT_NE(RowOf(rows, "createLabelValueCheckboxIconItemNew|3|Tare container|Active|true|0"), "");
    if (c.page != 115) continue;
    // The last field of a row is its state: 0 is active, 3 inactive. Items 9 and 11 follow the
    // switch of test point 2, while the switch, item 8, must stay at 0 or it could not be switched
    // on again.
    const std::string state = c.tp2 ? "0" : "3";
    EXPECT_EQ(RowOf(rows, "createSectionWithOnOffItem|8|"),
              std::string("createSectionWithOnOffItem|8|Test Point 2|0|") + (c.tp2 ? "true" : "false"));
    EXPECT_EQ(RowOf(rows, "createLabelValueNewItem|9|"), "createLabelValueNewItem|9|Nominal weight|200 g|" + state);
    // The warning limit of point 2 is switched off in the record, so the panel shows "Inactive"
    // for it although the text 0.05 is stored.
    EXPECT_EQ(RowOf(rows, "createContentPanelTopBarTwoCentersItem|11|"),
              "createContentPanelTopBarTwoCentersItem|11|Control limit|± 0.1 g|Warning limit|Inactive|" + state);
    // The data object is filled whether test point 2 is on or off.
    EXPECT_EQ(HMI::SCR_TestSettingDataHandler_C::Instance()->nominalWeightTP2(), QStringLiteral("200 g"));
    EXPECT_TRUE(Data()->saveButtonActive());
  }
}

TEST_F(TestSettings, TestPointTwoWithoutANominalWeightIsNotDefinedAndBlocksTheSave) {
  // Test point 2 gets an empty nominal weight but is switched off, which keeps the record valid to
  // begin with.
  auto* screen = OpenPage(115, [](SCR_TestSettingSnapshot_C& s) {
    SetPoint(s, 1, "100", true);
    SetPoint(s, 2, "", true);
    s.setTP2OnOff(false);
  });
  Strings rows = Rows(list);
  // Off: the undefined point is inactive and does not block the save.
  EXPECT_EQ(RowOf(rows, "createLabelValueNewItem|9|"), "createLabelValueNewItem|9|Nominal weight|Not Defined|3");
  EXPECT_TRUE(Data()->saveButtonActive());
  // A click on an inactive item is ignored.
  Click(9);
  EXPECT_EQ(Shown(), 115);

  // Switched on: the items become active, the save button inactive, and Confirm saves
  // nothing.
  Click(8);
  EXPECT_TRUE(Snapshot()->getTP2OnOff());
  // The last recorded call is the update of item 11, the last item of test point 2, to state 0. A
  // call added behind it would break this check.
  const auto& last = list.calls.back();
  EXPECT_EQ(GuiTest::Line(last).rfind("updateSelectedItemStatus|11|0", 0), 0u) << GuiTest::Line(last);
  EXPECT_FALSE(Data()->saveButtonActive());
  // The bar already shows the form for edits while the save button is inactive: the two are
  // decided separately, one by the edit and one by the validity of the values.
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), 3);
  calls.Clear();
  // Confirm is called on the presenter, past the inactive button, so the refusal must come from
  // the handler. The recorded calls are cleared just before, so any write found afterwards would
  // be its own.
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 115);
  EXPECT_TRUE(Writes().empty());
  // The same click that was ignored before now opens the page, because item 9 became active.
  Click(9);
  EXPECT_EQ(Shown(), 127);
}

TEST_F(TestSettings, TheTareContainerToggledTwiceKeepsTheSaveMenu) {
  OpenPage(120, [](SCR_TestSettingSnapshot_C& s) { s.setTareContainerOnOff(false); });
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), 2);
  // The item toggles on each click and updates only its own value text; the list is not built
  // again.
  Click(3);
  EXPECT_TRUE(Snapshot()->getTareContainerOnOff());
  EXPECT_EQ(GuiTest::Line(list.calls.back()), "updateValueText|3|Active");
  Click(3);
  EXPECT_FALSE(Snapshot()->getTareContainerOnOff());
  EXPECT_EQ(GuiTest::Line(list.calls.back()), "updateValueText|3|Inactive");
  // The value is back to the stored one, yet the bar keeps the forms 3 and 5: an edit marks the
  // snapshot as modified and a second one does not take the mark back.
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), 3);
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), 5);
  // The eccentricity test has no item 3.
  OpenPage(125);
  Click(3);
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), 2);
}

TEST_F(TestSettings, ALimitUnitAboveThirtyOneLeavesOutThePanel) {
  // The record is stored first in a valid form and its unit overwritten afterwards. In the other
  // order the commit of the snapshot would replace the bytes again.
  Store(kEccentricity, [](SCR_TestSettingSnapshot_C& s) { SetPoint(s, 1, "100", true); });
  // The snapshot refuses such a unit: it comes from the record.
  auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
  auto record = std::make_unique<BalanceBusiness::BALTypes>();
  uint32_t length = 0;
  ASSERT_EQ(owner->GetUserData(61114, *record, length), 1);
  const uint32_t unit = 32;
  // The offset is that of the test point in the record plus that of the unit in the test point.
  // The record is a plain byte buffer, so the value is copied in and not assigned through a cast
  // pointer.
  std::memcpy(record->bytes + offsetof(BalanceBusiness::CFG_EccentricityTest_Setting_ST, testPoint) +
                  offsetof(BalanceBusiness::CFG_TestPoint_Param_ST, limitUnit),
              &unit, sizeof unit);
  ASSERT_EQ(owner->SetUserData(61114, record.get()), 1);
  // The page is opened without a prepare function, as that would go through the snapshot and
  // commit the record anew.
  OpenPage(125);
  const Strings rows = Rows(list);
  // Only item 7, the limits panel, is missing. The page still opens and the items before it stay,
  // so one unusable unit does not cost the whole list.
  EXPECT_EQ(Ids(rows), (std::vector<int>{0, 4, 5, 6}));
  EXPECT_EQ(RowOf(rows, "createContentPanelTopBarTwoCentersItem"), "");
}

TEST_F(TestSettings, ItemClicksOpenTheirPages) {
  struct Case {
    int page;
    int tab;
    int item;
    int opened;
    bool stacked;
  };
  // The pages open stacked, apart from the repetitions page 121, which replaces the top level. A
  // click on the same item id means something else on another tab: 0 opens 64 on tab 21 and 77 on
  // tab 23.
  const Case cases[] = {
      {115, 21, 0, 64, true},  {115, 21, 5, 126, true},  {115, 21, 6, 132, true},  {115, 21, 7, 128, true},
      {115, 21, 9, 127, true}, {115, 21, 10, 133, true}, {115, 21, 11, 129, true}, {120, 21, 2, 121, false},
      {120, 21, 5, 126, true}, {125, 21, 7, 128, true},  {125, 22, 12, 140, true}, {120, 22, 13, 149, true},
      {115, 23, 0, 77, true},  {120, 23, 1, 80, true},   {125, 23, 2, 81, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << " tab " << c.tab << " item " << c.item);
    LogIn(true, true);
    OpenPage(c.page, [](SCR_TestSettingSnapshot_C& s) {
      SetPoint(s, 1, "100", true);
      SetPoint(s, 2, "200", true);
      // Items 9, 10 and 11 ignore clicks while test point 2 is off, so it has to be on for their
      // cases.
      s.setTP2OnOff(true);
    });
    if (c.tab != 21) Tab(c.tab);
    Click(c.item);
    EXPECT_EQ(Shown(), c.opened);
    EXPECT_EQ(manager->isCurrentStacked(), c.stacked);
    // The report pages are shared by the three tests and need the id of the page they were opened
    // from.
    if (c.tab == 23)
      EXPECT_EQ(HMI::SCR_ContextualSettingDataHandler_C::Instance()->currentSettingTopLevelScreenId(), c.page);
  }
  // Without the quality right no page opens.
  LogIn(true, false);
  OpenPage(120);
  Click(2);
  Click(5);
  EXPECT_EQ(Shown(), 120);
}

// ---------------------------------------------------------------- the Management tab

TEST_F(TestSettings, ErrorManagementByUserManagementHandlingAndCount) {
  struct Case {
    bool userManagement;
    bool on;
    unsigned char times;
    std::string row;
  };
  // The count in the text is the stored one, and without user management neither the switch nor
  // the count matters: both values of the switch give "Inactive" and "Not available".
  const Case cases[] = {
      {true, true, 1, "createLabelAndMainlineSublineItem|12|Error management|Block balance|After 1 test failure(s)|0"},
      {true, true, 3, "createLabelAndMainlineSublineItem|12|Error management|Block balance|After 3 test failure(s)|0"},
      {true, false, 3, "createLabelValueNewItem|12|Error management|Inactive|0"},
      {false, true, 3, "createLabelAndMainlineSublineItem|12|Error management|Inactive|Not available|0"},
      {false, false, 3, "createLabelAndMainlineSublineItem|12|Error management|Inactive|Not available|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    LogIn(c.userManagement, true);
    OpenPage(125, [&](SCR_TestSettingSnapshot_C& s) {
      s.setFailureHandlingOnOff(c.on);
      s.setFailureHandlingTimes(c.times);
    });
    // The prefix "create" matches whatever comes first, so this also checks that error management
    // is the first row of the tab.
    EXPECT_EQ(RowOf(Tab(22), "create"), c.row);
    Click(12);
    // Without user management the click keeps the page and raises a message that explains it,
    // instead of being ignored silently.
    EXPECT_EQ(Shown(), c.userManagement ? 140 : 125);
    if (!c.userManagement) EXPECT_EQ(Messages()->getMsgScreenSerialNumber(), kFailureHandlingOffMessage);
    // The message would otherwise stay visible into the next case.
    Messages()->hideAll();
  }
  // Without the quality right the item is read-only.
  LogIn(true, false);
  OpenPage(120);
  // State 1 in the last field marks the item as read-only, where 0 marks one that can be opened.
  EXPECT_EQ(RowOf(Tab(22), "createLabelValueNewItem|12|"), "createLabelValueNewItem|12|Error management|Inactive|1");
  Click(12);
  EXPECT_EQ(Shown(), 120);
}

TEST_F(TestSettings, ThePlanningPanelPerFrequency) {
  using BalanceBusiness::SchedulingFrequency;
  struct Case {
    uint32_t frequency;
    int preferredDay;
    std::string label;
    Strings lines;
  };
  // Weekly and biweekly take their days from the list of weekdays, monthly from the preferred day,
  // and bimonthly adds which occurrence of that day. The ids count on from 1002 without gaps, so
  // the start time moves from 1002 to 1003 or 1004 behind the day lines. A frequency that has no
  // name, such as 9, reads "Active".
  const Case cases[] = {
      {0, 0, "Daily", {"1002|Start time", "1003|Notification"}},
      {1, 0, "Weekly", {"1002|Preferred day|Monday,Wednesd...(3)", "1003|Start time", "1004|Notification"}},
      {2, 0, "Biweekly", {"1002|Preferred day|Monday,Wednesd...(3)", "1003|Start time", "1004|Notification"}},
      {3, 0, "Monthly", {"1002|Preferred day|No preference", "1003|Start time", "1004|Notification"}},
      {4,
       3,
       "Bimonthly",
       {"1002|Preferred day|Wednesday", "1003|Occurrence of day|Third", "1004|Start time", "1005|Notification"}},
      {5, 0, "Quarterly", {"1002|Start time", "1003|Notification"}},
      {6, 0, "Twice a year", {"1002|Start time", "1003|Notification"}},
      {7, 0, "Yearly", {"1002|Start time", "1003|Notification"}},
      {9, 0, "Active", {"1002|Start time", "1003|Notification"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    OpenPage(120, [&](SCR_TestSettingSnapshot_C& s) {
      s.setTestScheduleOnOff(true);
      s.setTestScheduleFrequency(static_cast<SchedulingFrequency>(c.frequency));
      s.setTestSchedulePreferredDay(static_cast<BalanceBusiness::WeekDayType>(c.preferredDay));
      s.setTestScheduelWeekdayOccurrence(BalanceBusiness::WEEKDAY_OCCURRENCE_THIRD);
      // Bit 0 is Monday: 0x15 is binary 10101 and sets the bits 0, 2 and 4. The row shortens the
      // names and puts the count behind them, "Monday,Wednesd...(3)".
      s.setTestScheduleWeekdaySelectedList(0x15);  // Monday, Wednesday, Friday
    });
    const Strings rows = Tab(22);
    EXPECT_EQ(RowOf(rows, "createLabelValueRightIconNewItem|13|"),
              "createLabelValueRightIconNewItem|13|Planning|" + c.label + "|qrc:///icons/drill_down_header|0");
    Strings lines;
    for (const auto& r : rows) {
      if (r.rfind("createPanelItemCenter|", 0) != 0) continue;
      // id, label and, for the day lines, the value; read-only.
      EXPECT_EQ(r.substr(r.size() - 8), "|false|1") << r;
      // The name in front and the 8 characters "|false|1" at the end are cut off, which leaves
      // id|label|value.
      std::string line = r.substr(std::strlen("createPanelItemCenter|"));
      line = line.substr(0, line.size() - 8);
      // Start time and notification carry values that the cases do not set, so their last field is
      // dropped and only id and label are compared.
      if (line.find("Preferred") == std::string::npos && line.find("Occurrence") == std::string::npos)
        line = line.substr(0, line.rfind('|'));
      lines.push_back(line);
    }
    EXPECT_EQ(lines, c.lines);
  }
  OpenPage(120, [](SCR_TestSettingSnapshot_C& s) { s.setTestScheduleOnOff(false); });
  EXPECT_EQ(RowOf(Tab(22), "createLabelValueRightIconNewItem|13|"),
            "createLabelValueRightIconNewItem|13|Planning|Inactive|qrc:///icons/drill_down_header|0");
}

TEST_F(TestSettings, ScheduleTexts) {
  // 7 is the last day and 8 lies behind it. Values outside the range fall back to a fixed text,
  // "No preference" for the day and "First" for the occurrence, instead of reading past a table.
  EXPECT_EQ(TopLevel::getTestSchedulePreferDayString(static_cast<BalanceBusiness::WeekDayType>(7)), "Sunday");
  EXPECT_EQ(TopLevel::getTestSchedulePreferDayString(static_cast<BalanceBusiness::WeekDayType>(8)), "No preference");
  EXPECT_EQ(TopLevel::getTestScheduleDayOccurString(static_cast<BalanceBusiness::WeekDayOccurrence>(4)), "First");
  // All seven bits shorten to a span of days. With no bit set the names are empty and only the
  // count with its leading space remains.
  EXPECT_EQ(TopLevel::getTestScheduleWeekdaysList(0x7f), "Monday-Sunday (7)");
  EXPECT_EQ(TopLevel::getTestScheduleWeekdaysList(0x00), " (0)");
}

// ---------------------------------------------------------------- saving

// Confirm on 120 commits the record of the real business layer once, with only the
// repetitions and failure handling changed; Back writes nothing.
TEST_F(TestSettings, ConfirmCommitsTheRecordOfTheBusinessLayerAndBackWritesNothing) {
  auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
  // The record is read from the business layer itself and not from a snapshot, so it shows what
  // was really committed. Only the first length bytes are returned.
  auto read = [owner]() {
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)owner->GetUserData(61115, *record, length);
    return Bytes(record->bytes, record->bytes + length);
  };
  LogIn(true, true);
  Running(kRepeatability);
  const Bytes before = read();
  ASSERT_EQ(before.size(), 252u);

  // Here the screen manager builds the page, unlike in Open, so Back and Confirm take the path
  // they have in use.
  manager->showScreen(120, true);
  GuiTest::Flush();
  ASSERT_EQ(Shown(), 120);
  ASSERT_NE(Snapshot(), nullptr);
  Snapshot()->setNumberOfRepetitions(12);
  Snapshot()->setFailureHandlingOnOff(true);
  Snapshot()->setFailureHandlingTimes(3);
  Press(K::QML_KeyEvent_E_Regular_Back);
  // Comparing the whole record shows that Back left every byte alone, not just the three edited
  // ones.
  EXPECT_EQ(read(), before);

  manager->showScreen(120, true);
  GuiTest::Flush();
  ASSERT_NE(Snapshot(), nullptr);
  // Back dropped the edits together with the snapshots, so the same three are made again on the
  // newly loaded copy.
  Snapshot()->setNumberOfRepetitions(12);
  Snapshot()->setFailureHandlingOnOff(true);
  Snapshot()->setFailureHandlingTimes(3);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  // The business layer stores on its own thread.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The loop ends as soon as the record changes and gives up after 20 seconds, so a commit that
  // does not come fails in the checks below and does not hang the test.
  while (read() == before && std::chrono::steady_clock::now() < end) {
    GuiTest::Flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const Bytes after = read();
  ASSERT_EQ(after.size(), before.size());
  std::vector<size_t> changed;
  for (size_t i = 0; i < after.size(); ++i) {
    if (after[i] != before[i]) changed.push_back(i);
  }
  // A byte may be missing from the list when it already held the new value, so this only rules out
  // changes elsewhere. The three values are checked one by one afterwards.
  for (size_t i : changed) {
    EXPECT_TRUE(i == offsetof(BalanceBusiness::CFG_RepeatabilityTest_Setting_ST, numberOfRepetitions) ||
                i == offsetof(BalanceBusiness::CFG_RepeatabilityTest_Setting_ST, failureHandling) ||
                i == offsetof(BalanceBusiness::CFG_RepeatabilityTest_Setting_ST, failureHandling) + 1)
        << "byte " << i;
  }
  EXPECT_EQ(after[offsetof(BalanceBusiness::CFG_RepeatabilityTest_Setting_ST, numberOfRepetitions)], 12);
  EXPECT_EQ(after[offsetof(BalanceBusiness::CFG_RepeatabilityTest_Setting_ST, failureHandling)], 1);
  EXPECT_EQ(after[offsetof(BalanceBusiness::CFG_RepeatabilityTest_Setting_ST, failureHandling) + 1], 3);
  EXPECT_NE(Shown(), 120);
}

// ---------------------------------------------------------------- repetitions, 121 and 122

class CountPages : public TestSettings {
 protected:
  // Page 120 shown with the stored state on its level, then page 121 from its item 2; or
  // page 122 shown directly at level 1.
  HMI::SCR_RepetitionsSettingPresenter_C* OpenRepetitions(int page, unsigned char stored) {
    Store(kRepeatability, [stored](SCR_TestSettingSnapshot_C& s) { s.setNumberOfRepetitions(stored); });
    Running(kRepeatability);
    // For 121 the top level 120 is shown first and the page opened from it, which puts the page on
    // level 2. 122 is shown by itself and so edits level 1 directly.
    manager->showScreen(page == 121 ? 120 : page, page == 121);
    GuiTest::Flush();
    if (page == 121) {
      Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
      Click(2);
    }
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. If another
    // page is shown, the cast below gives null, which the tests check before they go on.
    EXPECT_EQ(Shown(), page);
    return dynamic_cast<HMI::SCR_RepetitionsSettingPresenter_C*>(manager->getCurrentScreenPresenter());
  }
  HMI::SCR_FailureHandlingSettingPresenter_C* OpenFailureHandling(bool on, unsigned char times) {
    // User management and the quality right are both needed, or the click on item 12 would not
    // open page 140.
    LogIn(true, true);
    Store(kEccentricity, [on, times](SCR_TestSettingSnapshot_C& s) {
      s.setFailureHandlingOnOff(on);
      s.setFailureHandlingTimes(times);
    });
    Running(kEccentricity);
    manager->showScreen(125, true);
    GuiTest::Flush();
    Data()->tabItemClicked(22);
    Click(12);
    EXPECT_EQ(Shown(), 140);
    return dynamic_cast<HMI::SCR_FailureHandlingSettingPresenter_C*>(manager->getCurrentScreenPresenter());
  }
  static void Type(HMI::SCR_RangeNumberEntryBase_C* screen, const std::string& text) {
    // The characters arrive one by one as from the keyboard, so each is accepted or refused
    // against the text so far, and a refused one does not stop those after it.
    for (char c : text) screen->numberKeyHandle(QChar::fromLatin1(c));
  }
  // Level 2 is the page's own copy. Comparing it with Snapshot() at level 1 shows whether an edit
  // has been handed down yet.
  static SCR_TestSettingSnapshot_C* Edited() { return At<SCR_TestSettingSnapshot_C>(2); }
};

TEST_F(CountPages, AStoredTenShowsAndSaves) {
  auto* screen = OpenRepetitions(121, 10);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("10"));
  // The field for the range stays empty as long as the value shown is valid.
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QString());
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("Number of repetitions"));
  EXPECT_FALSE(Keys()->numberKeyBoardWithDot());
  EXPECT_TRUE(Keys()->numberKeyBoardIsActive());
  EXPECT_FALSE(manager->isCurrentStacked());
}

TEST_F(CountPages, TheRangeIsFourToTwentyAndAPrefixIsNeverConfirmed) {
  struct Case {
    const char* keys;
    const char* shown;
    bool valid;
  };
  // "3" and "21" cannot begin a number in range: the checker refuses their last digit.
  const Case cases[] = {{"4", "4", true},   {"20", "20", true}, {"3", "", false},
                        {"21", "2", false}, {"1", "1", false},  {"12", "12", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto* screen = OpenRepetitions(121, 10);
    ASSERT_NE(screen, nullptr);
    // The stored 10 is removed first; otherwise the keys would be added behind it, and "4" would
    // be refused as 104.
    screen->inputBarKeyHandle(kFastDel);
    Type(screen, c.keys);
    EXPECT_EQ(screen->text().toStdString(), c.shown);
    EXPECT_EQ(Keys()->NumberKeyboardSaveButtonActive(), c.valid);
    // Confirm injected whatever the button shows.
    screen->ConfirmButtonHandler();
    GuiTest::Flush();
    // Three outcomes are told apart: a number in range is handed down to level 1, an empty entry
    // leaves the page without a change, and a prefix such as "1" keeps the page open. In the last
    // case the test has to leave with Back.
    if (c.valid) {
      EXPECT_EQ(Shown(), 120);
      EXPECT_EQ(Snapshot()->getNumberOfRepetitions(), std::stoi(c.shown));
    } else if (std::string(c.shown).empty()) {
      // Nothing was typed: Confirm only leaves.
      EXPECT_EQ(Shown(), 120);
      EXPECT_EQ(Snapshot()->getNumberOfRepetitions(), 10);
    } else {
      EXPECT_EQ(Shown(), 121);
      EXPECT_EQ(Snapshot()->getNumberOfRepetitions(), 10);
      Press(K::QML_KeyEvent_E_Regular_Back);
    }
    EXPECT_EQ(Shown(), 120);
    // Back from 120 ends the case, so the next one can store its record again with no page in
    // between.
    Press(K::QML_KeyEvent_E_Regular_Back);
  }
}

TEST_F(CountPages, DelToEmptyKeepsTheNumberAndShowsTheRange) {
  auto* screen = OpenRepetitions(121, 10);
  ASSERT_NE(screen, nullptr);
  // 10 becomes 1. The incomplete number already goes into the page's own copy, and only the
  // inactive save button and the check in Confirm keep it from level 1.
  screen->inputBarKeyHandle(kDel);
  EXPECT_EQ(screen->repetitions(), 1);  // "1": a prefix, not confirmable
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  screen->inputBarKeyHandle(kDel);
  EXPECT_EQ(screen->text(), QString());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("4...20"));
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  // Emptying the entry does not write a 0: the last number, 1, stays in the presenter and in its
  // copy.
  EXPECT_EQ(screen->repetitions(), 1);
  EXPECT_EQ(Edited()->getNumberOfRepetitions(), 1);
  // Unlike FastDel on an untouched entry, the copy now differs from the stored number, so Confirm
  // may not simply leave: it keeps the page and hands down nothing.
  screen->ConfirmButtonHandler();
  EXPECT_EQ(Shown(), 121);
  EXPECT_EQ(Snapshot()->getNumberOfRepetitions(), 10);
}

TEST_F(CountPages, ARefusedDigitBlinksAndChangesNothing) {
  auto* screen = OpenRepetitions(121, 10);
  ASSERT_NE(screen, nullptr);
  QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
  Type(screen, "5");  // "105"
  // 105 is above 20, so the digit is refused: one blink, the text and the copy unchanged, and the
  // range shown as a hint.
  EXPECT_EQ(blink.count(), 1);
  EXPECT_EQ(screen->text(), QStringLiteral("10"));
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("4...20"));
  EXPECT_FALSE(Edited()->isModified());
}

TEST_F(CountPages, CancelAsksOnPage122AndNotOn121) {
  auto* screen = OpenRepetitions(121, 10);
  ASSERT_NE(screen, nullptr);
  screen->inputBarKeyHandle(kFastDel);
  Type(screen, "8");
  // The edits are in the copy at level 2, which can be dropped without harm, so no question is
  // asked.
  Press(K::QML_KeyEvent_E_Regular_Cancel);
  EXPECT_EQ(Shown(), 120);
  EXPECT_EQ(Snapshot()->getNumberOfRepetitions(), 10);

  Press(K::QML_KeyEvent_E_Regular_Back);
  // The message is written while the page opens, so the capture has to begin before that and end
  // right after it.
  testing::internal::CaptureStdout();
  auto* direct = OpenRepetitions(122, 10);
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_NE(direct, nullptr);
  EXPECT_NE(log.find("###the m_screenLevel is 1, and should be top level not lowest level"), std::string::npos);
  // At level 1 a prefix is not committed either.
  direct->inputBarKeyHandle(kFastDel);
  Type(direct, "1");
  direct->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 122);
  EXPECT_EQ(Snapshot()->getNumberOfRepetitions(), 1);  // the page's own level only
  // The snapshot at level 1 is the page's own copy here, so it proves nothing about a commit. The
  // record in the business layer does, and it must still hold 10.
  auto stored = std::make_unique<BalanceBusiness::BALTypes>();
  uint32_t length = 0;
  ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(61115, *stored, length), 1);
  EXPECT_EQ(stored->bytes[offsetof(BalanceBusiness::CFG_RepeatabilityTest_Setting_ST, numberOfRepetitions)], 10);
  // The "1" is still in the entry, so the 8 makes 18, a valid number. Cancel would now lose an
  // edit on level 1 and therefore asks first and keeps the page.
  Type(direct, "8");  // "18"
  Press(K::QML_KeyEvent_E_Regular_Cancel);
  EXPECT_EQ(Shown(), 122);
  EXPECT_EQ(Messages()->getMsgScreenSerialNumber(), kDiscardMessage);
}

// ---------------------------------------------------------------- failure handling, 140

TEST_F(CountPages, FailureHandlingClearingKeepsTheTimesAndShowsTheRange) {
  auto* screen = OpenFailureHandling(true, 3);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("3"));
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("Error management"));
  EXPECT_EQ(Data()->contentTitleSubText(), QStringLiteral("Block balance after ... test failures"));
  EXPECT_TRUE(Data()->GetContentOnoffChanged());
  EXPECT_TRUE(Keys()->NumberKeyboardTitleBarTopIcon().endsWith(QLatin1String("management_header_dark")));
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  testing::internal::CaptureStdout();
  // An empty entry is no valid count: it is logged, and the copy keeps the 3.
  screen->inputBarKeyHandle(kFastDel);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Invalid retry times value."), std::string::npos);
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("1...9"));
  EXPECT_EQ(Edited()->getFailureHandlingTimes(), 3);
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  // A leading zero is accepted as a key but is out of the range 1 to 9, so the save stays
  // inactive. The 7 behind it makes the value 7 and not an error.
  Type(screen, "0");
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  Type(screen, "7");
  EXPECT_EQ(Edited()->getFailureHandlingTimes(), 7);
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 125);
  EXPECT_EQ(Snapshot()->getFailureHandlingTimes(), 7);
}

TEST_F(CountPages, FailureHandlingSwitchedOffKeepsTheTimes) {
  auto* screen = OpenFailureHandling(true, 4);
  ASSERT_NE(screen, nullptr);
  // The switch changes only the on/off state. The count stays in the copy, so switching on again
  // brings back the 4.
  screen->contentTitleOnOffSwitch(false);
  EXPECT_FALSE(Data()->GetContentOnoffChanged());
  EXPECT_FALSE(Data()->titleBarActive());
  EXPECT_FALSE(Edited()->getFailureHandlingOnOff());
  EXPECT_EQ(Edited()->getFailureHandlingTimes(), 4);
  EXPECT_FALSE(Keys()->numberKeyBoardIsActive());
  EXPECT_FALSE(Keys()->numberKeyBoardIsNumberActive());
  // The value is not judged while the switch is off, so nothing is marked as invalid on the
  // inactive keyboard.
  EXPECT_TRUE(Keys()->numberKeyBoardInputValidationStatus());
  screen->contentTitleOnOffSwitch(true);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("4"));
  EXPECT_TRUE(Keys()->numberKeyBoardIsActive());
  Press(K::QML_KeyEvent_E_Regular_Back);
  EXPECT_EQ(Shown(), 125);
  EXPECT_FALSE(Snapshot()->isModified());

  // Opened switched off, the keyboard is inactive from the start.
  OpenFailureHandling(false, 4);
  EXPECT_FALSE(Keys()->numberKeyBoardIsActive());
  EXPECT_FALSE(Data()->GetContentOnoffChanged());
}

TEST_F(CountPages, AStoredZeroKeepsTheSaveInactiveUntilADigit) {
  // 0 is outside 1 to 9, but a record can hold it. The page shows it as it is and offers no save
  // until the user enters a valid digit.
  auto* screen = OpenFailureHandling(true, 0);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("0"));
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  // The switch moved and back makes a change; an injected Confirm hands down nothing.
  screen->contentTitleOnOffSwitch(false);
  // Switching off does not make the stored 0 acceptable: the save stays inactive in this state as
  // well.
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  screen->contentTitleOnOffSwitch(true);
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 140);
  EXPECT_EQ(Snapshot()->getFailureHandlingTimes(), 0);
  // The 0 is deleted first and the 2 typed into the empty entry, which makes the first value that
  // can be confirmed.
  screen->inputBarKeyHandle(kDel);
  Type(screen, "2");
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 125);
  EXPECT_EQ(Snapshot()->getFailureHandlingTimes(), 2);
}

// ---------------------------------------------------------------- test points: nominal weight, unit, class

class TestPoints : public TestSettings {
 protected:
  void SetUp() override {
    TestSettings::SetUp();
    if (HasFatalFailure()) return;
    LogIn(true, true);
    // A 220 g balance with three decimals: 0.001...220.000 g, 0.000001...0.220000 kg.
    doubles.settings.capture = GuiTest::ScriptedSettingAccess::Capture{.d = 0.001, .decimals = 3};
    doubles.balance.script.capture = GuiTest::RecordingBalanceAccess::Script::Capture{.low = 0, .high = 220};
    doubles.balance.script.capture->unitDecimals = 3;
    // The first two entries are passed over when the unit list is built, so the gram is listed a
    // second time behind them. The carat is there to show that a unit of the balance is not
    // offered just because it is selectable.
    Units({{25, ""}, {0, "g"}, {0, "g"}, {1, "kg"}, {2, "ct"}, {3, "mg"}, {4, "\u03bcg"}});
  }
  void Units(std::vector<BalanceInterface::WeightUnits_ST> units) {
    doubles.settings.selectableUnits[2] = std::move(units);
  }
  // Page 115 over the stored test point 1 (100 g, class E2), then page from its item.
  void FromTopLevel(int item, int page, const std::function<void(SCR_TestSettingSnapshot_C&)>& prepare = {}) {
    Store(kSensitivity, [&](SCR_TestSettingSnapshot_C& s) {
      SetPoint(s, 1, "100", false);
      // prepare runs after the defaults of point 1, so a test can overwrite some of them without
      // setting the rest.
      if (prepare) prepare(s);
    });
    Running(kSensitivity);
    manager->showScreen(115, true);
    GuiTest::Flush();
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
    Click(item);
    // The ASSERT leaves only this helper. A test that goes on therefore checks its presenter for
    // null before it uses it.
    ASSERT_EQ(Shown(), page);
  }
  HMI::SCR_NominalWeightSettingPresenter_C* Nominal() {
    return dynamic_cast<HMI::SCR_NominalWeightSettingPresenter_C*>(manager->getCurrentScreenPresenter());
  }
  // The current list page built again on the recording container.
  Strings List() {
    // The recorder is emptied first, or the rows of an earlier page would be mixed with the new
    // ones. A current page that is no list page gives an empty result.
    list.calls.clear();
    auto* regular = dynamic_cast<HMI::SCR_RegularBasePresenter_C*>(manager->getCurrentScreenPresenter());
    if (regular == nullptr) return {};
    regular->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    return Rows(list);
  }
  static void Type(HMI::SCR_NominalWeightSettingPresenter_C* screen, const std::string& text) {
    for (char c : text) screen->numberKeyHandle(QChar::fromLatin1(c));
  }
  static std::string NominalAt(unsigned char level, int point) {
    // "unread" remains only when there is no snapshot at this level or the getter wrote nothing,
    // so it cannot be taken for an emptied weight.
    std::string text = "unread";
    if (auto* s = At<SCR_TestSettingSnapshot_C>(level)) s->getNominalWeight(point, text);
    return text;
  }
};

TEST_F(TestPoints, EachPageEditsItsTestPoint) {
  // The test point follows from page and level together. Page 126 edits point 1 at level 2 but has
  // none (0) at level 1, while 134, which is shown directly, is the other way round.
  const struct {
    int page;
    unsigned char level;
    int point;
  } cases[] = {{126, 2, 1}, {127, 2, 2}, {134, 1, 1}, {135, 1, 2}, {126, 1, 0}, {134, 2, 0}, {128, 2, 1}, {129, 2, 2},
               {130, 3, 1}, {131, 3, 2}, {132, 2, 1}, {133, 2, 2}, {136, 3, 1}, {137, 3, 2}, {138, 2, 1}, {139, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // The presenters are only constructed and not shown, so the test point must be known from the
    // constructor alone.
    int point = -1;
    if (c.page <= 127 || c.page == 134 || c.page == 135) {
      point = HMI::SCR_NominalWeightSettingPresenter_C(c.page, c.level).testPoint();
    } else if (c.page <= 129) {
      point = HMI::SCR_ControlWarningLimitsSettingPresenter_C(c.page, c.level).testPoint();
    } else if (c.page <= 131) {
      point = HMI::SCR_ControlWarningLimitsUnitSettingPresenter_C(c.page, c.level).testPoint();
    } else if (c.page <= 133) {
      point = HMI::SCR_TestWeightClassSettingPresenter_C(c.page, c.level).testPoint();
    } else {
      point = HMI::SCR_NominalUnitSettingPresenter_C(c.page, c.level).testPoint();
    }
    EXPECT_EQ(point, c.point);
  }
}

TEST_F(TestPoints, NominalWeightShowsTheStoredValueAndStoresATextWithoutItsClosingPoint) {
  FromTopLevel(5, 126);
  auto* screen = Nominal();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->testPoint(), 1);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("100"));
  EXPECT_EQ(Keys()->numberKeyBoardInputButtonValue(), QStringLiteral("g"));
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("Nominal weight in g"));
  EXPECT_EQ(screen->rangeHint(), QStringLiteral("0.001...220.000"));
  EXPECT_EQ(Keys()->numberKeyBoardInputType(), 1);
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());

  screen->inputBarKeyHandle(kFastDel);
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("0.001...220.000"));
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  // FastDel empties the copy as well, so a weight that was deleted is not kept behind an empty
  // entry.
  EXPECT_EQ(NominalAt(2, 1), "");
  Type(screen, "12.");
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("12."));
  // The entry keeps "12." so that typing can go on, while the copy gets the text without the open
  // point. Confirm can thus hand it down at any moment.
  EXPECT_EQ(NominalAt(2, 1), "12");
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 115);
  EXPECT_EQ(NominalAt(1, 1), "12");
}

TEST_F(TestPoints, AnEmptyOrOutOfRangeNominalWeightIsNeverConfirmed) {
  // The keys cannot leave the range, a stored value or FastDel can.
  const struct {
    const char* stored;
    bool fastDel;
    bool confirmed;
  } cases[] = {{"100", true, false},     {"500", false, false}, {"0", false, false},
               {"0.0001", false, false}, {"220", false, true},  {"0.001", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The snapshot checks the length of a text and not its range, so such values can be stored
    // here and reach the page. 220 and 0.001 are the ends of the range and count as valid.
    FromTopLevel(5, 126, [&](SCR_TestSettingSnapshot_C& s) { s.setNominalWeight(c.stored, 1); });
    auto* screen = Nominal();
    ASSERT_NE(screen, nullptr);
    if (c.fastDel) screen->inputBarKeyHandle(kFastDel);
    // A Confirm that reaches the page whatever the save button shows.
    screen->ConfirmButtonHandler();
    GuiTest::Flush();
    if (c.confirmed) {
      EXPECT_EQ(Shown(), 115);
    } else {
      EXPECT_EQ(Shown(), 126);
      EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
      EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("0.001...220.000"));
      Press(K::QML_KeyEvent_E_Regular_Cancel);
      EXPECT_EQ(Shown(), 115);
    }
    // The value at level 1 is the stored one in every case: either nothing was changed or the
    // change was refused and then cancelled.
    EXPECT_EQ(NominalAt(1, 1), c.stored);
    Press(K::QML_KeyEvent_E_Regular_Back);
  }
}

TEST_F(TestPoints, ANewUnitEmptiesTheWeightAndTheEntryShowsTheNewRange) {
  FromTopLevel(5, 126);
  auto* screen = Nominal();
  ASSERT_NE(screen, nullptr);
  // Key 0 stands for the unit button of the entry and opens the list one level higher, at 3.
  screen->inputBarKeyHandle(0);
  GuiTest::Flush();
  ASSERT_EQ(Shown(), 136);
  const Strings units = List();
  EXPECT_EQ(Ids(units), (std::vector<int>{0, 1, 3, 4}));  // no ct, the two leading entries left out
  EXPECT_NE(RowOf(units, "createValueRightRadioNewItem|0|g|true").size(), 0u) << units.front();
  EXPECT_EQ(NominalAt(3, 1), "100");
  // The row ids are the unit numbers, so this chooses kg. The weight was entered for grams and is
  // emptied in the same step, so that 100 g cannot turn into 100 kg.
  Click(1);
  EXPECT_EQ(NominalAt(3, 1), "");
  EXPECT_EQ(At<SCR_TestSettingSnapshot_C>(3)->getNominalUnit(1), 1u);
  EXPECT_EQ(NominalAt(2, 1), "100");  // the entry's level keeps it until Confirm
  // The balance's texts in kg from here on.
  doubles.balance.script.capture->unitFactor = 0.001;
  // The script is changed while the list is still shown, because the entry page asks the balance
  // for its range when Confirm brings it back.
  doubles.balance.script.capture->unitDecimals = 6;
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_EQ(Shown(), 126);
  // The presenter is fetched again after the page change; the earlier pointer must not be used any
  // more.
  screen = Nominal();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QString());
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("Nominal weight in kg"));
  EXPECT_EQ(Keys()->numberKeyBoardInputButtonValue(), QStringLiteral("kg"));
  // The range is the former one times 0.001 with six decimals: 0.001 g becomes 0.000001 and 220 g
  // becomes 0.220000.
  EXPECT_EQ(screen->rangeHint(), QStringLiteral("0.000001...0.220000"));
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), screen->rangeHint());
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
}

TEST_F(TestPoints, CancelOnTheUnitListRestoresUnitAndWeightTogether) {
  FromTopLevel(5, 126);
  Nominal()->inputBarKeyHandle(0);
  GuiTest::Flush();
  ASSERT_EQ(Shown(), 136);
  (void)List();
  Click(3);
  EXPECT_EQ(NominalAt(3, 1), "");
  // Unit and weight were changed together in the copy at level 3, so dropping that copy restores
  // both at once.
  Press(K::QML_KeyEvent_E_Regular_Cancel);
  ASSERT_EQ(Shown(), 126);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("100"));
  EXPECT_EQ(Keys()->numberKeyBoardInputButtonValue(), QStringLiteral("g"));
  EXPECT_EQ(At<SCR_TestSettingSnapshot_C>(2)->getNominalUnit(1), 0u);
}

TEST_F(TestPoints, TheUnitListOffersOnlyTheBalancesUnitsAndNothingWithoutAList) {
  const struct {
    const char* what;
    // The list is what is left behind the two leading entries, cut down to the units the page
    // supports: oz is not offered, and with only the two leading entries the list is empty
    // although the second one is the gram.
    std::vector<BalanceInterface::WeightUnits_ST> units;
    std::vector<int> ids;
  } cases[] = {
      {"no mg, no μg", {{25, ""}, {0, "g"}, {0, "g"}, {1, "kg"}, {7, "oz"}}, {0, 1}},
      {"the two leading entries only", {{25, ""}, {0, "g"}}, {}},
      {"empty", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Units(c.units);
    FromTopLevel(5, 126);
    Nominal()->inputBarKeyHandle(0);
    GuiTest::Flush();
    ASSERT_EQ(Shown(), 136);
    EXPECT_EQ(Ids(List()), c.ids);
    // Two steps back, from the list to the entry and from there to the top level, before the next
    // case stores its record.
    Press(K::QML_KeyEvent_E_Regular_Back);
    Press(K::QML_KeyEvent_E_Regular_Back);
  }
}

TEST_F(TestPoints, CancelGoesBackAtOnceOn126AndAsksOn134) {
  FromTopLevel(5, 126);
  Type(Nominal(), "5");
  Press(K::QML_KeyEvent_E_Regular_Cancel);
  // Page 126 edits a copy at level 2 and can drop it without a question. Page 134, shown directly,
  // edits level 1, where the change would be lost, so it asks and stays.
  EXPECT_EQ(Shown(), 115);
  EXPECT_EQ(NominalAt(1, 1), "100");
  Press(K::QML_KeyEvent_E_Regular_Back);

  Running(kSensitivity);
  testing::internal::CaptureStdout();
  manager->showScreen(134, false);
  GuiTest::Flush();
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_EQ(Shown(), 134);
  EXPECT_NE(log.find("###the m_screenLevel is 1, and should be top level not lowest level"), std::string::npos);
  Type(Nominal(), "5");
  Press(K::QML_KeyEvent_E_Regular_Cancel);
  EXPECT_EQ(Shown(), 134);
  EXPECT_EQ(Messages()->getMsgScreenSerialNumber(), kDiscardMessage);
}

TEST_F(TestPoints, WithoutTheQualityRightTheKeysChangeNothing) {
  Store(kSensitivity, [](SCR_TestSettingSnapshot_C& s) { SetPoint(s, 1, "100", false); });
  LogIn(true, false);
  Running(kSensitivity);
  // The page is shown directly: without the right, a click on the item of page 115 would not open
  // it.
  manager->showScreen(134, false);
  GuiTest::Flush();
  ASSERT_EQ(Shown(), 134);
  Nominal()->inputBarKeyHandle(kFastDel);
  Type(Nominal(), "5");
  Nominal()->inputBarKeyHandle(0);
  GuiTest::Flush();
  // Key 0 must not open the unit list either, as the unit is an edit like the weight.
  EXPECT_EQ(Shown(), 134);
  EXPECT_EQ(Nominal()->text(), QStringLiteral("100"));
  EXPECT_EQ(NominalAt(1, 1), "100");
  EXPECT_FALSE(At<SCR_TestSettingSnapshot_C>(1)->isModified());
}

TEST_F(TestPoints, ConfirmOn134CommitsTheNominalWeight) {
  auto read = [] {
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(61113, *record, length);
    BalanceBusiness::CFG_SensitivityTest_Setting_ST test{};
    // At most the size of the structure is copied, and a shorter record leaves the rest at zero.
    // strnlen then stops at the end of the field even if the text fills it without a terminator.
    std::memcpy(&test, record->bytes, std::min<size_t>(length, sizeof test));
    return std::string(test.testPoint1.nominal, strnlen(test.testPoint1.nominal, sizeof test.testPoint1.nominal));
  };
  Store(kSensitivity, [](SCR_TestSettingSnapshot_C& s) { SetPoint(s, 1, "100", false); });
  // This proves the starting value; without it, the check after the wait could not show that
  // Confirm made the change.
  ASSERT_EQ(read(), "100");
  Running(kSensitivity);
  manager->showScreen(134, false);
  GuiTest::Flush();
  ASSERT_EQ(Shown(), 134);
  Nominal()->inputBarKeyHandle(kFastDel);
  Type(Nominal(), "50.5");
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  // The business layer stores on its own thread.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The record is polled until the new text appears or 20 seconds have passed, with a flush in
  // each round so that queued events are handled too.
  while (read() != "50.5" && std::chrono::steady_clock::now() < end) {
    GuiTest::Flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(read(), "50.5");
  EXPECT_NE(Shown(), 134);
}

TEST_F(TestPoints, TheClassListEndsWithOwnAndSavesTheClassClicked) {
  // The zero class is the one listed last, as "Own", so row 17 is expected to be the selected one.
  FromTopLevel(6, 132, [](SCR_TestSettingSnapshot_C& s) { s.setTestWeightClass({}, 1); });
  const Strings rows = List();
  ASSERT_EQ(rows.size(), 18u);
  const char* texts[] = {"E1",    "E2",    "F1",    "F2",    "M1",    "M2",    "M3",    "ASTM000", "ASTM00",
                         "ASTM0", "ASTM1", "ASTM2", "ASTM3", "ASTM4", "ASTM5", "ASTM6", "ASTM7",   "Own"};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    // Only the beginning of each row is compared, up to the selected state. The id is the position
    // in the list and exactly one row may carry true.
    const std::string expected =
        "createValueRightRadioNewItem|" + std::to_string(i) + "|" + texts[i] + "|" + (i == 17 ? "true" : "false");
    EXPECT_EQ(rows[i].rfind(expected, 0), 0u) << rows[i];
  }
  // Choosing the selected class again is no edit, so the page does not ask for a save.
  Click(17);  // the class already chosen
  EXPECT_FALSE(At<SCR_TestSettingSnapshot_C>(2)->isModified());
  Click(3);
  // Row and class value are not the same number: row 3 is stored as 4, and row 17 as 0.
  EXPECT_EQ(At<SCR_TestSettingSnapshot_C>(2)->getTestWeightClass(1), 4);  // F2
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 115);
  EXPECT_EQ(Snapshot()->getTestWeightClass(1), 4);
}

// ---------------------------------------------------------------- control and warning limits, 128 to 131

class TestLimits : public TestPoints {
 protected:
  using Limits = HMI::SCR_ControlWarningLimitsSettingPresenter_C;
  // Page 128 below the running test's settings (item 7), over test point 1 as set.
  Limits* OpenLimits(uint32_t application, uint32_t unit, const char* control, const char* warning, bool on) {
    Store(application, [&](SCR_TestSettingSnapshot_C& s) {
      SetPoint(s, 1, "100", on);
      // SetPoint has already stored limits in grams, and a different unit empties them. The limits
      // of the case are therefore set after the unit.
      s.setControlWarningUnit(unit, 1);
      s.setControlLimit(control, 1);
      s.setWarningLimit(warning, 1);
      s.setWarningLimitOnOff(on, 1);
    });
    Running(application);
    // Item 7 is the limits panel on each of the three top levels, so only the page differs by
    // application.
    manager->showScreen(application == kSensitivity ? 115 : application == kRepeatability ? 120 : 125, true);
    GuiTest::Flush();
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
    Click(7);
    EXPECT_EQ(Shown(), 128);
    return dynamic_cast<Limits*>(manager->getCurrentScreenPresenter());
  }
  static void Type(Limits* screen, const std::string& text) {
    for (char c : text) screen->numberKeyHandle(QChar::fromLatin1(c));
  }
  static SCR_TestSettingSnapshot_C* Edited() { return At<SCR_TestSettingSnapshot_C>(2); }
  static std::string Control(unsigned char level) {
    std::string text = "unread";
    if (auto* s = At<SCR_TestSettingSnapshot_C>(level)) s->getControlLimit(1, text);
    return text;
  }
  static std::string Warning(unsigned char level) {
    std::string text = "unread";
    if (auto* s = At<SCR_TestSettingSnapshot_C>(level)) s->getWarningLimit(1, text);
    return text;
  }
  static QString Marker() { return HMI::GUI_ScreenManager_C::getIconImagePath(QStringLiteral("warning_modifier_tab")); }
};

TEST_F(TestLimits, RangesFollowTheUnitTheBalanceAndTheRunningTest) {
  // In the repeatability test the lower limit is 0.4 of the balance's last step, otherwise the
  // whole step, converted to the unit. With 3 decimals that is 0.0004 g against 0.001 g; with 5
  // decimals in kg it is 0.4 x 0.00001 g = 0.000000004 kg, hence 9 places. The script converts
  // nothing here, so the upper limit reads 220 in every weight unit.
  struct Case {
    uint32_t application;
    uint32_t unit;
    uint16_t decimals;  // the balance's
    const char* lower;
    const char* upper;
    int places;
  };
  // A 220 g balance; the unit texts of the scripted balance carry its decimals.
  const Case cases[] = {
      {kSensitivity, 27, 3, "0.001", "100.000", 3},
      {kEccentricity, 27, 3, "0.001", "100.000", 3},
      {kSensitivity, 26, 3, "0.001", "100.000", 3},  // neither percent nor a weight unit
      {kSensitivity, 0, 0, "1", "220", 0},
      {kSensitivity, 0, 1, "0.1", "220.0", 1},
      {kSensitivity, 0, 2, "0.01", "220.00", 2},
      {kEccentricity, 0, 3, "0.001", "220.000", 3},
      {kSensitivity, 0, 4, "0.0001", "220.0000", 4},
      {kSensitivity, 0, 5, "0.00001", "220.00000", 5},
      {kSensitivity, 1, 0, "0.001", "220", 3},
      {kSensitivity, 1, 5, "0.00000001", "220.00000", 8},
      {kSensitivity, 3, 0, "1000", "220", 0},
      {kSensitivity, 3, 5, "0.01", "220.00000", 2},
      {kSensitivity, 4, 2, "10000", "220.00", 0},
      {kRepeatability, 0, 0, "0.4", "220.0", 1},
      {kRepeatability, 0, 3, "0.0004", "220.0000", 4},
      {kRepeatability, 1, 5, "0.000000004", "220.000000000", 9},
      {kRepeatability, 3, 2, "4.0", "220.0", 1},
      {kRepeatability, 4, 0, "400000.0", "220.0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "application " << c.application << ", unit " << c.unit << ", decimals "
                                    << c.decimals);
    // The decimals are given twice, once for the settings and once for the texts of the balance,
    // and have to agree, or lower and upper limit would be worked out for different balances.
    doubles.settings.capture->decimals = c.decimals;
    doubles.balance.script.capture->unitDecimals = c.decimals;
    auto* screen = OpenLimits(c.application, c.unit, "", "", false);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->lowerLimit(), QString::fromLatin1(c.lower));
    EXPECT_EQ(screen->controlUpperLimit(), QString::fromLatin1(c.upper));
    EXPECT_EQ(screen->decimals(), c.places);
    EXPECT_EQ(screen->rangeText(), QString::fromLatin1(c.lower) + "..." + c.upper);
    // Both limits are empty, so the entry shows the range at once.
    EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), screen->rangeText());
    // Units above 21 are treated as percent, so 26 gets the same sign and the same range as 27.
    const bool percent = c.unit > 21;
    EXPECT_EQ(Keys()->numberKeyBoardInputButtonValue(),
              percent ? QStringLiteral("%") : HMI::GUI_ScreenUtility_C::getWeightUnitString(c.unit));
    EXPECT_TRUE(Keys()->NumberKeyboardContentTitleMainText().endsWith(
        percent ? QStringLiteral("%") : HMI::GUI_ScreenUtility_C::getWeightUnitString(c.unit)));
    Press(K::QML_KeyEvent_E_Regular_Back);
    Press(K::QML_KeyEvent_E_Regular_Back);
  }
}

TEST_F(TestLimits, TheWarningRangeEndsOneStepBelowTheControlLimit) {
  auto* screen = OpenLimits(kSensitivity, 27, "", "", true);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("± Control limit in %"));
  // An empty control limit already blocks the save, before anything is typed.
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  Type(screen, "0.5");
  // The limit is stored with all the decimals of the range, so "0.5" goes into the copy as
  // "0.500".
  EXPECT_EQ(Control(2), "0.500");
  Data()->tabItemClicked(K::QML_KeyEvent_E_Regular_Tab2);
  GuiTest::Flush();
  // The warning limit has to lie below the control limit, so its range ends one step lower: 0.500
  // - 0.001 = 0.499.
  EXPECT_EQ(screen->warningUpperLimit(), QStringLiteral("0.499"));
  EXPECT_EQ(screen->rangeText(), QStringLiteral("0.001...0.499"));
  EXPECT_EQ(Data()->getTabIndex(), K::QML_KeyEvent_E_Regular_Tab2);
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("± Warning limit in %"));
  EXPECT_EQ(Keys()->numberKeyBoardInputType(), 0);
  Type(screen, "0.3");
  EXPECT_EQ(Warning(2), "0.300");
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 115);
  EXPECT_EQ(Control(1), "0.500");
  EXPECT_EQ(Warning(1), "0.300");
}

TEST_F(TestLimits, AControlLimitAtTheLowestValueSwitchesTheWarningTabOff) {
  auto* screen = OpenLimits(kSensitivity, 27, "0.5", "0.2", true);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Keys()->numberKeyBoardTabActive());
  screen->inputBarKeyHandle(kFastDel);
  // At 0.001 the warning range would end at 0.000, below its own start, so no warning limit is
  // possible. The tab is switched off and the switch in the copy with it.
  Type(screen, "0.001");
  EXPECT_FALSE(Keys()->numberKeyBoardTabActive());
  EXPECT_FALSE(screen->warningOn());
  EXPECT_FALSE(Edited()->getWarningLimitOnOff(1));
  EXPECT_EQ(Keys()->numberKeyBoardTabItem2Icon(),
            HMI::GUI_ScreenManager_C::getIconImagePath(QStringLiteral("limit_warning_OFF_tab")));
  // A stored control limit at the lowest value does the same on opening.
  Press(K::QML_KeyEvent_E_Regular_Back);
  Press(K::QML_KeyEvent_E_Regular_Back);
  // The return value is not needed here, as the checks go to the keyboard data and the copy.
  OpenLimits(kSensitivity, 27, "0.001", "", true);
  EXPECT_FALSE(Keys()->numberKeyBoardTabActive());
  EXPECT_FALSE(Edited()->getWarningLimitOnOff(1));
}

TEST_F(TestLimits, AnInvalidWarningLimitBlocksOnlyWhileItsSwitchIsOn) {
  // With a control limit of 0.5 the warning limit may be 0.499 at most, so the stored 0.7 is
  // invalid from the start. It is ignored as long as its switch is off.
  auto* screen = OpenLimits(kSensitivity, 27, "0.5", "0.7", false);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  Data()->tabItemClicked(K::QML_KeyEvent_E_Regular_Tab2);
  GuiTest::Flush();
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleType(), K::QML_ContentTitleType_E_WithOneControl);
  EXPECT_FALSE(Keys()->numberKeyBoardIsActive());
  screen->contentTitleOnOffSwitch(true);
  GuiTest::Flush();
  EXPECT_TRUE(Edited()->getWarningLimitOnOff(1));
  // The second control in the title appears only while the invalid value counts, and pressing it
  // explains the range in a message.
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleType(), K::QML_ContentTitleType_E_WithTwoControls);
  EXPECT_EQ(Data()->contentTitleControl2Type(), K::QML_ContentTitleControlType_E_ValueWarning);
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_TRUE(Keys()->numberKeyBoardIsActive());
  // The value-warning control raises the range.
  Press(K::QML_KeyEvent_E_WarningMessage);
  EXPECT_TRUE(Messages()->isVisible());
  EXPECT_EQ(Messages()->getMsgScreenSerialNumber(), 77);
  Messages()->hideAll();
  GuiTest::Flush();
  Data()->tabItemClicked(K::QML_KeyEvent_E_Regular_Tab1);
  GuiTest::Flush();
  // With the control tab in front, the invalid warning limit would be out of sight. The marker on
  // the other tab shows where the save is blocked.
  EXPECT_EQ(Keys()->numberKeyBoardTabItem2BottomIcon(), Marker());
  EXPECT_EQ(Keys()->numberKeyBoardTabItem1BottomIcon(), QString());
  // The limit on the tab shown is valid; the handler has to check both before it lets the page go.
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 128);
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  // Switched off again, the same text no longer blocks.
  Data()->tabItemClicked(K::QML_KeyEvent_E_Regular_Tab2);
  GuiTest::Flush();
  screen->contentTitleOnOffSwitch(false);
  GuiTest::Flush();
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleType(), K::QML_ContentTitleType_E_WithOneControl);
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 115);
  EXPECT_FALSE(Snapshot()->getWarningLimitOnOff(1));
  // The invalid text is handed down as it is, because the switch is off. It is judged again as
  // soon as someone switches the warning limit on.
  EXPECT_EQ(Warning(1), "0.7");
}

TEST_F(TestLimits, CancelDropsTheEditsWithoutAQuestion) {
  auto* screen = OpenLimits(kSensitivity, 27, "0.5", "", false);
  ASSERT_NE(screen, nullptr);
  Type(screen, "1");
  // The 1 is added behind the stored text, which makes 0.51, stored as "0.510".
  EXPECT_EQ(Control(2), "0.510");
  Press(K::QML_KeyEvent_E_Regular_Cancel);
  EXPECT_EQ(Shown(), 115);
  EXPECT_FALSE(Messages()->isVisible());
  EXPECT_EQ(Control(1), "0.5");
}

TEST_F(TestLimits, FastDelStoresTheFormattedZeroAndConfirmStaysRefused) {
  auto* screen = OpenLimits(kSensitivity, 0, "0.5", "", false);
  ASSERT_NE(screen, nullptr);
  screen->inputBarKeyHandle(kFastDel);
  // Unlike the nominal weight, which becomes empty, a deleted limit is stored as a zero with the
  // decimals of the range. It lies below the lower limit of 0.001 and so still cannot be
  // confirmed.
  EXPECT_EQ(Control(2), "0.000");
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("0.001...220.000"));
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 128);
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  // The next digit starts a new number and is not added to the zeros, so "2" ends up as "2.000".
  Type(screen, "2");
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 115);
  EXPECT_EQ(Control(1), "2.000");
}

TEST_F(TestLimits, TheUnitListOffersPercentOnlyOutsideTheRepeatabilityTest) {
  const struct {
    uint32_t application;
    std::vector<int> ids;
    const char* selected;  // the row selected, nullptr: none
  } cases[] = {
      {kSensitivity, {27, 0, 1, 3, 4}, "createValueRightRadioNewItem|27|%|true"},
      {kEccentricity, {27, 0, 1, 3, 4}, "createValueRightRadioNewItem|27|%|true"},
      {kRepeatability, {0, 1, 3, 4}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.application);
    // Unit 27 is stored for the repeatability test too, although its list has no percent. No row
    // is then selected, and the user has to choose a unit.
    auto* screen = OpenLimits(c.application, 27, "1", "", false);
    ASSERT_NE(screen, nullptr);
    screen->inputBarKeyHandle(0);
    GuiTest::Flush();
    ASSERT_EQ(Shown(), 130);
    const Strings rows = List();
    EXPECT_EQ(Ids(rows), c.ids);
    size_t selected = 0;
    // The selected rows are counted over the whole list, so a second selected row would be noticed
    // as well.
    for (const auto& r : rows) selected += r.find("|true") != std::string::npos ? 1 : 0;
    EXPECT_EQ(selected, c.selected != nullptr ? 1u : 0u);
    if (c.selected != nullptr) EXPECT_NE(RowOf(rows, c.selected), "");
    // Three steps back: from the unit list to the limits, to the top level and out of it.
    Press(K::QML_KeyEvent_E_Regular_Back);
    Press(K::QML_KeyEvent_E_Regular_Back);
    Press(K::QML_KeyEvent_E_Regular_Back);
  }
}

TEST_F(TestLimits, TheSameUnitChangesNothingAndANewOneEmptiesBothLimits) {
  auto* screen = OpenLimits(kSensitivity, 0, "0.5", "0.2", true);
  ASSERT_NE(screen, nullptr);
  screen->inputBarKeyHandle(0);
  GuiTest::Flush();
  ASSERT_EQ(Shown(), 130);
  (void)List();
  Click(0);
  // The unit already chosen is no edit: the copy at level 3 stays unmodified and both limits are
  // kept.
  EXPECT_FALSE(At<SCR_TestSettingSnapshot_C>(3)->isModified());
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_BlueConfirm);
  // The other unit empties both limits in the copy at level 3, because their numbers were meant
  // for grams. Level 2 takes this over only with the Confirm below.
  Click(1);
  EXPECT_TRUE(At<SCR_TestSettingSnapshot_C>(3)->isModified());
  EXPECT_EQ(Control(3), "");
  EXPECT_EQ(Warning(3), "");
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_EQ(Shown(), 128);
  screen = dynamic_cast<Limits*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QString());
  EXPECT_EQ(Keys()->numberKeyBoardInputButtonValue(), QStringLiteral("kg"));
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("± Control limit in kg"));
  // The emptied control limit makes the page invalid again, so the new unit cannot be saved
  // further down without a new limit.
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  EXPECT_EQ(Control(2), "");
}

}  // namespace
