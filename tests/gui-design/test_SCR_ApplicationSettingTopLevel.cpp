// The application settings top levels (pages 56, 435, 444, 445, 453, 510) and the main
// and secondary unit pages (57 to 60) over the real application settings snapshot on the
// sandbox's store, through the real screen manager, their lists as a recording
// container receives them: the tab models, the content titles, the action bar, the tab
// lists with their edge cases, the message answers, printing, balance events and the
// configure right checked again on every edit; the dynamic, back and differential
// weighing settings and their editors. Also the small pages of the same screens: the
// publishing busy page, the start-up page and the input-control explanation.

#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ContextualSnapshotFixture.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "balance/utils/UTL_Utilities.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/applications/backweighing/SCR_BackWeighingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationChoicePresenter.h"
#include "screens/settingscreens/contextualsettings/applications/basicweighing/SCR_BasicWeighingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/checkweighing/SCR_CheckWeighingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityAuxiliaryLiquidNamePresenter.h"
#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityAuxiliaryLiquidPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityNumberPresenters.h"
#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityResultPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityWeighingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/differentialweighing/SCR_DifferentialWeighingSamplesPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/differentialweighing/SCR_DifferentialWeighingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/dynamicweighing/SCR_DynamicWeighingEditors.h"
#include "screens/settingscreens/contextualsettings/applications/dynamicweighing/SCR_DynamicWeighingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/formulation/SCR_FormulationSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/totaling/SCR_TotalingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_AutomaticZeroPresenters.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_MainUnitSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_PresetTarePresenters.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_RecallTopLevelPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_SecondaryUnitSettingPresenter.h"
#include "screens/settingscreens/keyboard/SCR_InputControlMorePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/specialscreens/SCR_PublishBusyIndicatorPresenter.h"
#include "screens/specialscreens/SCR_StartupPresenter.h"
#include "screens/workscreens/applications/differentialweighing/SCR_DifferentialWeighingSamplePresenters.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace {

using namespace SnapshotTest;
using GuiTest::Lines;
using GuiTest::RecordingContainer;
using GuiTest::Rows;
using HMI::SCR_ApplicationSettingSnapshot_C;
using HMI::SCR_ApplicationSettingTopLevelPresenter_C;
using K = HMI::GUI_QMLDefinitions_C;
using TopLevel = SCR_ApplicationSettingTopLevelPresenter_C;

constexpr int kNeutralPage = 434;  // a stand-in page to start from
// The right that Restrict() passes with the value 0 to log in a tester who may not configure
// applications.
constexpr size_t kConfigureApplicationsRight = 93;

HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_WorkScreenDataHandler_C* Work() { return HMI::SCR_WorkScreenDataHandler_C::Instance(); }
HMI::SCR_MessagePresenter_C* Messages() { return HMI::SCR_MessagePresenter_C::Instance(); }

// Finds the part anywhere within a line, so a caller can leave out the row type in front or the
// state at the end; an empty list gives false. The bars in a searched part matter: "|1|" does not
// match item 10, while "|1" would.
bool Contains(const Strings& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}
// Returns the first row that begins with the prefix, since rfind with position 0 can match nowhere
// else, and an empty string if there is none. End a prefix with the bar after the index, or the
// prefix for item 1 also finds item 10.
std::string RowOf(const Strings& rows, const std::string& prefix) {
  for (const auto& r : rows) {
    if (r.rfind(prefix, 0) == 0) return r;
  }
  return {};
}

// Fixture that runs presenters inside the screen manager and records what they put into their
// list. Open builds a page, Tab, Click and Press act on it through the data handler and the screen
// manager, and the tests then compare the recorded rows, the shown page number, the snapshot and
// the recorded calls. Most of the objects involved are reached through Instance() and keep their
// state from one test to the next, which is why SetUp and TearDown put so much of it back.
class TopLevels : public ContextualSnapshots {
 protected:
  void SetUp() override {
    ContextualSnapshots::SetUp();
    // A failed ASSERT in the base's SetUp returns from that function alone, so this one has to
    // check for it and stop before it uses a fixture that is only half set up.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    HMI::GUI_UserManagement_C::Instance()->Init();
    // Every test starts from this page, whatever page the previous test left in the screen
    // manager. A test that expects a page change, or expects none, thus has a known starting
    // point.
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
    doubles.settings.communicationActive = true;
    doubles.settings.automaticZeroVisible = true;
    doubles.settings.automaticTareVisible = true;
    doubles.settings.publishIconShown = false;
    doubles.settings.settingPublishEnable = true;
    Work()->set_isNeedInactiveContextualsetting(false);
    Work()->set_backWeighingDuringMeasurement(false);
    // The tab index lives in the shared data handler and would otherwise still be the last tab of
    // the previous test.
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
  }
  void TearDown() override {
    Messages()->hideAll();
    // The tester is logged out only if Restrict() logged one in. Left logged in, the restricted
    // user would stay in force for the following tests and their edits would be refused.
    if (loggedIn) EXPECT_TRUE(GuiTest::LogInTester(false, {}));
    Manager()->dropParameterSnapshotArray();
    GuiTest::Flush();
    ContextualSnapshots::TearDown();
  }

  // The screen shown for the running application as the screen manager shows it: the
  // screen manager owns it.
  template <typename Presenter>
  Presenter* Open(uint32_t application) {
    // The running application is set before the presenter is constructed and initialised. The last
    // step fills the list with the first tab, so Rows(list) can be read as soon as Open returns.
    // The caller must not delete the returned pointer.
    Running(application);
    auto* screen = new Presenter();
    manager->setCurrentScreen(screen->getScreenId(), screen);
    screen->initializeData();
    screen->setupScreen();
    screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    return screen;
  }
  // Level 1 holds the snapshot of the top level page. An edit made here goes past the page, so the
  // rows stay as they were until the test calls Rebuild or opens the page again.
  SCR_ApplicationSettingSnapshot_C* Snapshot() { return At<SCR_ApplicationSettingSnapshot_C>(1); }
  // The tab as the tab bar selects it; its rows.
  Strings Tab(int tab) {
    // The tests name the tabs by number: 21 is Main, 22 the identifications, 23 Weighing, 24 the
    // automation and 25 Report. The click is flushed before the rows are read, so the result
    // belongs to the new tab.
    Data()->tabItemClicked(tab);
    GuiTest::Flush();
    return Rows(list);
  }
  // A rebuild of the tab shown, after edits made on the snapshot.
  Strings Rebuild(TopLevel* screen) {
    screen->updateContentItem(screen->getCurrentTabIndex());
    return Rows(list);
  }
  void Click(int item) {
    // The argument is the item's own index, the second field of its row, not its position in the
    // list. In dynamic weighing's automation tab, for example, "Sample tare" is the first row but
    // has to be clicked as item 4.
    Data()->contentItemClicked(item);
    GuiTest::Flush();
  }
  void Press(K::QML_KeyEvent_E key) {
    manager->onGlobalKeyPress(key);
    GuiTest::Flush();
  }
  void Restrict() {
    // The assertion leaves just this helper when the login fails, not the calling test. loggedIn
    // then stays false, so TearDown does not try to log out a tester who was never logged in.
    ASSERT_TRUE(GuiTest::LogInTester(true, {{kConfigureApplicationsRight, 0}}));
    loggedIn = true;
  }
  int Shown() const { return manager->getCurrentScreenID(); }
  static std::vector<std::string> Keys(const TopLevel& screen) {
    std::vector<std::string> keys;
    // value(0) gives an empty string for an entry without any text, where operator[] or at() would
    // go past its end.
    for (const auto& entry : screen.get_tabListModel()) keys.push_back(entry.value(0).toStdString());
    return keys;
  }

  const GuiTest::StubPage neutralPage{kNeutralPage};  // a stand-in whatever its class
  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  // Goes on recording until its calls are cleared. A test that wants to show that one particular
  // step sent a line, or sent none, clears the calls right before that step.
  RecordingContainer list;
  bool loggedIn{false};
};

// ---------------------------------------------------------------- tab model and titles

TEST_F(TopLevels, TheTabModelFollowsTheAutomationAndCommunicationFlags) {
  // The table shows which flag decides which tab. key5 depends on communication in both
  // applications. key4 stays in basic weighing even with the automatic zero hidden, but
  // formulation loses it then, so with communication on its keys run 1, 2, 3, 5.
  struct Case {
    const char* name;
    bool formulation;
    bool zeroVisible;
    bool communication;
    Strings keys;
  };
  const Case cases[] = {
      {"basic, all", false, true, true, {"key1", "key2", "key3", "key4", "key5"}},
      {"basic, no communication", false, false, false, {"key1", "key2", "key3", "key4"}},
      {"formulation, zero configurable", true, true, true, {"key1", "key2", "key3", "key4", "key5"}},
      {"formulation without automatic zero", true, false, true, {"key1", "key2", "key3", "key5"}},
      {"formulation, neither flag", true, false, false, {"key1", "key2", "key3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doubles.settings.automaticZeroVisible = c.zeroVisible;
    doubles.settings.communicationActive = c.communication;
    // The two presenters are different classes, and the conditional operator needs one common
    // pointer type, so one branch is cast to the shared base and the other converts by itself.
    TopLevel* screen = c.formulation ? static_cast<TopLevel*>(Open<HMI::SCR_FormulationSettingPresenter_C>(3))
                                     : Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
    EXPECT_EQ(Keys(*screen), c.keys);
    EXPECT_FALSE(screen->get_publishStart());
    const auto model = screen->get_tabListModel();
    // An entry consists of a key, a label and an icon path. Keys() compares just the first of
    // them, so the other two are checked here on the first tab, which is the same in each case.
    EXPECT_EQ(model.front(), (QList<QString>{"key1", "Main", "qrc:///icons/methods_tab"}));
  }
}

TEST_F(TopLevels, TheContentTitleNamesTheApplicationAndTheTab) {
  Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Weighing - Main configuration"));
  Tab(23);
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Weighing - Weighing configuration"));
  Tab(25);
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Weighing - Report configuration"));

  Open<HMI::SCR_CheckWeighingSettingPresenter_C>(11);
  // Open() does not set the tab index itself and the last click before it chose tab 25, so the
  // Main tab is selected explicitly before its title is checked.
  Tab(21);
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Check weighing - Main configuration"));

  // An application without a title: the text begins with the separator.
  Running(28);
  // Stays on the stack and is never handed to the screen manager, which would take ownership of
  // it. Setting the title needs just the running application and the tab index, so no page has to
  // be built.
  HMI::SCR_BasicWeighingSettingPresenter_C loose;
  Data()->setTabIndex(21);
  loose.setContentTitle();
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral(" - Main configuration"));
}

// ---------------------------------------------------------------- action bar

TEST_F(TopLevels, TheActionBarFollowsTheChangesThePrintIconAndThePublishRight) {
  // Inputs first, then the types expected in the bar. A change turns the top from 2 to 3 and the
  // bottom from 10 to 5. The centre is 0 without the print icon, 2 with it and 1 when there are
  // changes as well. An icon state of -1 means it is not checked; 0 appears just where nothing is
  // modified and publishing is enabled, and 3 in the other cases with an icon.
  struct Case {
    bool modified, icon, publish;
    int top, centre, iconState, bottom;
  };
  const Case cases[] = {
      {false, false, false, 2, 0, -1, 10}, {false, true, true, 2, 2, 0, 10}, {false, true, false, 2, 2, 3, 10},
      {true, false, true, 3, 0, -1, 5},    {true, true, true, 3, 1, 3, 5},   {true, true, false, 3, 1, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "modified " << c.modified << " icon " << c.icon << " publish " << c.publish);
    doubles.settings.publishIconShown = c.icon;
    doubles.settings.settingPublishEnable = c.publish;
    auto* screen = Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
    // Toggling the stored value instead of writing a fixed one makes sure that the snapshot really
    // changes, whatever the store held before.
    if (c.modified) Snapshot()->setRecallWeightOn(!Snapshot()->getRecallWeightOn());
    screen->setActionBar();
    EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), c.top);
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), c.centre);
    if (c.iconState >= 0) {
      EXPECT_EQ(Data()->ActionBarOneCenterIconState(), c.iconState);
      EXPECT_TRUE(Data()->ActionBarOneCenterIconSource().endsWith(QStringLiteral("printer_action_center_1")));
    }
    EXPECT_EQ(Data()->GetActionBarBottomColorChanged(), 1);
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), c.bottom);
  }
}

// ---------------------------------------------------------------- the tab lists

TEST_F(TopLevels, BasicWeighingShowsEveryTabOfTheBase) {
  Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  auto* snapshot = Snapshot();
  ASSERT_NE(snapshot, nullptr);
  Strings main = Rows(list);
  ASSERT_EQ(main.size(), 2u);
  // The unit text depends on the stored settings, so the expected row takes it from the snapshot.
  // The index, the label and the closing state remain fixed.
  EXPECT_EQ(main[0], "createLabelValueNewItem|0|Unit|" + snapshot->getMainUnitString().toStdString() + "|0");

  // The full list is compared, so an extra row, a lost row or another order fails too. The
  // Contains() checks in other tests would not notice that.
  const Strings report = Tab(25);
  EXPECT_EQ(report,
            (Strings{"createLableRightIconNewItem|0|Header and Footer|qrc:///icons/drill_down_header|0",
                     "createLableRightIconNewItem|1|Balance information|qrc:///icons/drill_down_header|0",
                     "createLableRightIconNewItem|2|Quality information|qrc:///icons/drill_down_header|0",
                     "createLableRightIconNewItem|3|Task information|qrc:///icons/drill_down_header|0",
                     "createLableRightIconNewItem|4|Result detail information|qrc:///icons/drill_down_header|0"}));
}

TEST_F(TopLevels, AsymmetricTolerancesShowTheUpperPercentAndTheLowerInactive) {
  auto* screen = Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  // The common tolerance is switched off in favour of two separate ones: the upper on at 2.5
  // percent, the lower off. Both have to appear in one panel, as "+ 2.5 %" and "Inactive".
  auto* snapshot = Snapshot();
  snapshot->setTargetAndTolerancesOnOff(true);
  snapshot->setUpperLowerToleranceOff(false);
  snapshot->setUpperToleranceOnOff(true);
  snapshot->setUpperToleranceByPercent(true);
  snapshot->setUpperToleranceValue(2.5);
  snapshot->setLowerToleranceOnOff(false);
  const std::string panel = RowOf(Rebuild(screen), "createContentPanelMultilineItem|1|");
  ASSERT_FALSE(panel.empty());
  // The panel is checked in two parts because the target weight's value stands between them and
  // comes from the store. The second part includes the end of the row and thus its state.
  EXPECT_NE(panel.find("|Target weight,"), std::string::npos) << panel;
  EXPECT_NE(panel.find(",+ Tolerance,+ 2.5 %,- Tolerance,Inactive|0|false"), std::string::npos) << panel;

  snapshot->setTargetAndTolerancesOnOff(false);
  // Item 1 keeps its index but changes its row type: a panel of several lines while target and
  // tolerances are on, one label with a value when they are off. That is why the two searches use
  // different prefixes.
  EXPECT_EQ(RowOf(Rebuild(screen), "createLabelValueNewItem|1|"),
            "createLabelValueNewItem|1|Target and tolerances|Inactive|0");
}

TEST_F(TopLevels, CaptureModesShowOneOrTwoLinesAndTheIntervalInSeconds) {
  auto* screen = Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  Tab(23);
  auto* snapshot = Snapshot();
  // The interval matters for the continuous mode alone, where it becomes the second line, as in "5
  // second(s)". The plain stable mode has no second line and therefore uses another row type than
  // the rest.
  struct Case {
    BalanceBusiness::APP_CaptureMode_E mode;
    unsigned short interval;
    std::string row;
  };
  const Case cases[] = {
      {BalanceBusiness::APP_CAPTURE_MODE_STABLE, 0, "createLabelValueNewItem|3|Weight capture mode|Stable|0"},
      {BalanceBusiness::APP_CAPTURE_MODE_AUTO_STABLE, 0,
       "createLabelAndMainlineSublineItem|3|Weight capture mode|Automatic, stable|Zero excluded|0"},
      {BalanceBusiness::APP_CAPTURE_MODE_CONTINUOUS, 1,
       "createLabelAndMainlineSublineItem|3|Weight capture mode|Continuous|1 second(s)|0"},
      {BalanceBusiness::APP_CAPTURE_MODE_CONTINUOUS, 5,
       "createLabelAndMainlineSublineItem|3|Weight capture mode|Continuous|5 second(s)|0"},
  };
  // The cases follow one another on the same open page, so each rebuild also shows that item 3 can
  // change from a row with one line to a row with two.
  for (const Case& c : cases) {
    snapshot->setCaptureMode(c.mode);
    snapshot->setPublishInterval(c.interval);
    const Strings rows = Rebuild(screen);
    EXPECT_TRUE(std::find(rows.begin(), rows.end(), c.row) != rows.end()) << c.row;
  }
}

TEST_F(TopLevels, TheSeriesSwitchGatesTheStatisticsAndTheAcceptanceRange) {
  auto* screen = Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  Tab(23);
  auto* snapshot = Snapshot();
  snapshot->setMeasurementSeriesOn(false);
  // The statistics are stored as enabled while the series is off. Their row must still be drawn as
  // inactive, without a tick and in state 3, which shows that the series switch outranks the
  // stored flag.
  snapshot->setStatisticSettingsEnabled(true);
  Strings rows = Rebuild(screen);
  EXPECT_TRUE(Contains(rows, "createLabelValueCheckboxIconItemNew|4|Measurement series|Inactive|false|0"));
  EXPECT_TRUE(Contains(rows, "createLabelValueCheckboxIconItemNew|5|Statistical calculations|Inactive|false|3"));
  EXPECT_FALSE(Contains(rows, "Acceptance range"));
  EXPECT_TRUE(Contains(rows, "createTitleSectionItem|1000|Series / Statistics||"));

  // With the series on, the statistics row turns active although its own flag was not set again.
  // The acceptance range, absent a moment ago, now appears as item 6, and the stored 5 reads "±
  // 5%".
  snapshot->setMeasurementSeriesOn(true);
  snapshot->setStatisticsRangeOn(true);
  snapshot->setStatisticsAcceptanceRange(5);
  rows = Rebuild(screen);
  EXPECT_TRUE(Contains(rows, "createLabelValueCheckboxIconItemNew|5|Statistical calculations|Active|true|0"));
  EXPECT_TRUE(Contains(rows, "createLabelValueNewItem|6|Acceptance range|± 5%|0"));
}

// The profile's name and tag name are read within their fields, which need not end in a
// terminator, and the tag name is cut to 12 characters; the tag's colour names its icon.
TEST_F(TopLevels, TheProfileItemReadsItsTextsWithinTheirFields) {
  using P = BalanceBusiness::CFG_Tolerance_Profile_ST;
  // The record starts with zeros, and just the parts the row shows are filled in. The name takes
  // its whole field without a closing zero, followed by an X: a reader that looks for a terminator
  // would bring the X into the row.
  std::vector<uint8_t> profile(P::kSize, 0);
  profile[P::kActive] = 1;
  std::fill_n(profile.begin() + P::kName, P::kNameField, 'N');
  profile[P::kName + P::kNameField] = 'X';  // past the field
  std::fill_n(profile.begin() + P::kTagName, P::kTagNameField, 'T');
  profile[P::kTagOn] = 1;
  profile[P::kTagColor] = 3;
  profile[P::kSmallestNetWeightOn] = 1;
  std::copy_n("0.5", 3, profile.begin() + P::kSmallestNetWeight);
  // The same profile is stored three times and the page shows the one whose index the snapshot
  // holds. The assertion on index 0 below makes certain that this index lies within the three.
  doubles.settings.arrays[60032] = {profile, profile, profile};
  Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  ASSERT_EQ(Snapshot()->getWeighingProfileIndex(), 0);
  const Strings rows = Tab(23);
  const std::string name(P::kNameField, 'N');
  EXPECT_TRUE(Contains(rows, "createLabelValueRightIconWithTextNewItem|1|Weighing profile|" + name +
                                 "|qrc:///icons/profile_tag_green_header|TTTTTTTTTTTT|0"))
      << testing::PrintToString(rows);
  // The colour is sent to the list as an update of its own after the row, so it has to be looked
  // for in Lines() and not in the rows. The 1 is the item and the 3 the stored colour.
  EXPECT_TRUE(Contains(Lines(list), "updateIconTextType|1|3"));
  // The prefix stops after the blank behind 0.5 because the unit that follows depends on the
  // store. The end of the row is then checked separately, with state 1 for an item that is shown
  // but takes no click.
  const std::string smallest = RowOf(rows, "createLabelValueRightIconNewItem|2|Smallest net weight|0.5 ");
  EXPECT_NE(smallest.find("|qrc:///icons/brevolt_header|1"), std::string::npos) << smallest;
}

TEST_F(TopLevels, FormulationAndTotalingShowOnlyTheUnitProfileCaptureAndNoTaskInformation) {
  for (uint32_t application : {3u, 19u}) {
    SCOPED_TRACE(application);
    if (application == 3)
      Open<HMI::SCR_FormulationSettingPresenter_C>(3);
    else
      Open<HMI::SCR_TotalingSettingPresenter_C>(19);
    const Strings main = Rows(list);
    // The Main tab holds the unit alone here, where basic weighing has a second row for target and
    // tolerances.
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main[0].rfind("createLabelValueNewItem|0|Unit|", 0), 0u);
    const Strings weighing = Tab(23);
    EXPECT_FALSE(Contains(weighing, "Info weight"));
    EXPECT_FALSE(Contains(weighing, "Measurement series"));
    EXPECT_FALSE(Contains(weighing, "Series / Statistics"));
    EXPECT_TRUE(Contains(weighing, "|3|Weight capture mode|"));
    EXPECT_FALSE(Contains(Tab(25), "Task information"));
    const Strings automation = Tab(24);
    EXPECT_TRUE(Contains(automation, "|0|Automatic zero|"));
    // Of these two applications just totaling, number 19, has the automatic and the preset tare.
    // Comparing the application number gives the expected result directly: the rows must be there
    // for 19 and absent for 3.
    EXPECT_EQ(Contains(automation, "|1|Automatic tare|"), application == 19);
    EXPECT_EQ(Contains(automation, "|2|Preset tare|"), application == 19);
    EXPECT_FALSE(Contains(automation, "Recall weight"));
  }
}

TEST_F(TopLevels, BackWeighingShowsItsDifferenceUnitWithDecimalsOnlyForPercentParts) {
  auto* screen = Open<HMI::SCR_BackWeighingSettingPresenter_C>(26);
  auto* snapshot = Snapshot();
  // 0x05 selects the weight and the absolute percentage, and their names are joined with a comma.
  // The second of them is a percentage, so the row for its decimal places has to follow as item 2.
  snapshot->setBackWeighingDifferenceUnit(0x05);  // bits 0 and 2
  Strings rows = Rebuild(screen);
  EXPECT_TRUE(Contains(rows, "createLabelValueNewItem|1|Difference unit|Weight, % Abs.|0"));
  EXPECT_TRUE(Contains(rows, "|2|% decimal places|"));
  EXPECT_EQ(HMI::SCR_ContextualSettingDataHandler_C::Instance()->backWeighingDifferenceUnit(),
            QStringLiteral("Weight, % Abs."));
  EXPECT_TRUE(Contains(rows, "createTitleSectionItem|10|Initial values for weighing||"));
  EXPECT_TRUE(Contains(rows, "createLabelValueNewItem|4|Unit|"));

  // With the weight alone there is no percentage left, so the row for the decimal places must
  // disappear on the rebuild while the rows around it keep their indexes.
  snapshot->setBackWeighingDifferenceUnit(0x01);
  rows = Rebuild(screen);
  EXPECT_TRUE(Contains(rows, "createLabelValueNewItem|1|Difference unit|Weight|0"));
  EXPECT_FALSE(Contains(rows, "% decimal places"));
  snapshot->setBackWeighingDifferenceUnit(0x02);
  EXPECT_TRUE(Contains(Rebuild(screen), "|1|Difference unit|, %|0"));
}

TEST_F(TopLevels, DifferentialWeighingWarnsOncePerBuildAboveThreeBackWeighingsAndShowsNoSeries) {
  doubles.balance.script.addedBackWeighings = 2;
  auto* screen = Open<HMI::SCR_DifferentialWeighingSettingPresenter_C>(9);
  // Five is above the highest number the application supports. The row still shows the stored "5
  // per sample" with the two added ones below it, and the page reports the excess in the log.
  Snapshot()->setDifferentialWeighingBackWeighingNumber(5);
  // The capture covers the rebuild alone, so a line logged while the page was opened is not
  // counted. GoogleTest allows one capture of stdout at a time, and GetCapturedStdout() has to end
  // this one before another can begin.
  testing::internal::CaptureStdout();
  const Strings rows = Rebuild(screen);
  const std::string log = testing::internal::GetCapturedStdout();
  size_t warnings = 0;
  // Counts the occurrences by starting the next search one character after the last hit. A plain
  // find would show that there is a warning but not whether it was repeated for several rows.
  for (size_t at = log.find("The maximum back-weighing number is 3."); at != std::string::npos;
       at = log.find("The maximum back-weighing number is 3.", at + 1))
    ++warnings;
  EXPECT_EQ(warnings, 1u);
  EXPECT_TRUE(Contains(rows, "createLabelAndMainlineSublineItem|1|Back-weighings|5 per sample|2 added|0"));
  EXPECT_TRUE(Contains(rows, "|8|Unit|"));
  const Strings weighing = Tab(23);
  EXPECT_FALSE(Contains(weighing, "Measurement series"));
  EXPECT_TRUE(Contains(weighing, "|5|Statistical calculations|"));
}

// The sample identification's running number marked; a series description counting up
// by itself shows the time stamp without the input prompt.
TEST_F(TopLevels, TheIdFormatTabMarksTheRunningNumberAndShowsTheTimestampOfASeriesDescription) {
  auto* screen = Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  auto* snapshot = Snapshot();
  snapshot->set_FixSampleIdentificationActive(true);
  snapshot->set_FixSampleIdentificationInputManually(true);
  // The value ends in nine digits, of which the last six are the running number. The row therefore
  // shows ABC123[456789], with the digits 123 left outside the brackets.
  snapshot->set_FixSampleIdentificationDefaultValue("ABC123456789");
  snapshot->set_TaskIdentificationLabel(0, "Lot");
  snapshot->set_TaskIdentificationActive(0, true);
  snapshot->set_TaskIdentificationAutoIncrement(0, true);
  // The first description belongs to the series, not to the sample, and counts up by itself. Its
  // input is set to manual as well, yet the row must show "[Timestamp]" and leave the place of the
  // prompt icon empty, which is the double bar in the expected text.
  snapshot->set_TaskIdentificationIsSample(0, false);
  snapshot->set_TaskIdentificationInputManually(0, true);
  // The second description is active but has neither a default value nor automatic counting, so it
  // has to use the row type for a value that is not defined.
  snapshot->set_TaskIdentificationActive(1, true);
  snapshot->set_TaskIdentificationDefaultValue(1, "");
  snapshot->set_TaskIdentificationAutoIncrement(1, false);
  screen->setupScreen();  // reads the identifications again
  const Strings rows = Tab(22);
  EXPECT_TRUE(Contains(rows,
                       "createLabelValueRightTwoIconsNewItem|0|Sample ID|ABC123[456789]|"
                       "qrc:///icons/input_prompt_header|qrc:///icons/sample_header|0"))
      << testing::PrintToString(rows);
  EXPECT_TRUE(Contains(rows,
                       "createLeftIconLabelValueRightTwoIconsNewItem|1|qrc:///icons/number_1_header|Lot|"
                       "[Timestamp]||qrc:///icons/series_header|0"))
      << testing::PrintToString(rows);
  EXPECT_TRUE(Contains(rows, "createLeftIconLabelNotDefinedRightTwoIconsNewItem|2|qrc:///icons/number_2_header|"));
  EXPECT_EQ(HMI::SCR_ContextualSettingDataHandler_C::Instance()->sampleIDSettingValue(),
            QStringLiteral("ABC123[456789]"));

  // A click on a description tells the page which one it edits.
  Click(2);
  // Row 0 is the sample identification, so the descriptions start at item 1. The stored index is
  // the item number as clicked, 2, while the snapshot's own index for this description is 1.
  EXPECT_EQ(HMI::SCR_ContextualSettingDataHandler_C::Instance()->editDescriptionIndex(), 2);
  EXPECT_EQ(Shown(), 85);
}

TEST(ChangeDefaultValueFormat, MarksAtMostSixTrailingDigits) {
  // The function changes the text in place. Eight trailing digits give six in brackets, as
  // A12345678 becomes A12[345678]; fewer than six are all taken, as in LOT[0042]. A text that does
  // not end in a digit, or an empty one, stays as it is.
  const std::pair<std::string, std::string> cases[] = {
      {"LOT0042", "LOT[0042]"}, {"A12345678", "A12[345678]"},       {"123", "[123]"},
      {"ABC", "ABC"},           {"ABC123456789", "ABC123[456789]"}, {"", ""}};
  for (const auto& [in, out] : cases) {
    std::string text = in;
    TopLevel::changeDefaultValueFormat(text);
    EXPECT_EQ(text, out) << in;
  }
}

// ---------------------------------------------------------------- answers and clicks

TEST_F(TopLevels, TheSeriesIsRefusedUnderContinuousCaptureUntilTheMessageIsConfirmed) {
  auto* screen = Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  auto* snapshot = Snapshot();
  // Sets up the conflict: continuous capture is stored and the series is off. The click on item 4
  // then asks for the series, which must not go on before the user has answered the message.
  snapshot->setMeasurementSeriesOn(false);
  snapshot->setCaptureMode(BalanceBusiness::APP_CAPTURE_MODE_CONTINUOUS);
  Tab(23);
  list.calls.clear();
  Click(4);
  EXPECT_FALSE(snapshot->getMeasurementSeriesOn());
  EXPECT_EQ(Messages()->getMsgScreenSerialNumber(), 228);

  // Cancel only puts the tick back.
  const bool modified = snapshot->isModified();
  screen->cancelDeactiveContinousMode();
  EXPECT_EQ(Lines(list).back(), "updateSelectedState|4|false");
  EXPECT_FALSE(snapshot->getMeasurementSeriesOn());
  EXPECT_EQ(snapshot->getCaptureMode(), BalanceBusiness::APP_CAPTURE_MODE_CONTINUOUS);
  EXPECT_EQ(snapshot->isModified(), modified);

  // Confirm makes two changes together: the series goes on and the capture mode falls back to
  // stable. If just the series changed, the two settings that exclude each other would both be in
  // force.
  screen->confirmDeactiveContinousMode();
  EXPECT_TRUE(snapshot->getMeasurementSeriesOn());
  EXPECT_EQ(snapshot->getCaptureMode(), BalanceBusiness::APP_CAPTURE_MODE_STABLE);
  EXPECT_TRUE(Contains(Rows(list), "|4|Measurement series|Active|true|0"));
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BlueXButton);
}

TEST_F(TopLevels, SpillCorrectionUnderAutomaticZeroAsksAndNeverLeavesBothOn) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "Confirm" : "Cancel");
    // The page is opened again for each answer, so both rounds start with automatic zero on and
    // spill correction off. The click alone must leave that as it is and put the row's text back
    // to "Inactive".
    auto* screen = Open<HMI::SCR_DifferentialWeighingSettingPresenter_C>(9);
    auto* snapshot = Snapshot();
    snapshot->setAutomaticZeroOnOff(true);
    snapshot->setDifferentialWeighingSpillCorrection(false);
    Rebuild(screen);
    Click(3);
    EXPECT_EQ(Messages()->getMsgScreenSerialNumber(), 212);
    EXPECT_FALSE(snapshot->getDifferentialWeighingSpillCorrection());
    EXPECT_EQ(Lines(list).back(), "updateValueText|3|Inactive");
    screen->turnOnSpillCorrection(confirm);
    // Exactly one of the two settings is on after either answer. Confirm turns spill correction on
    // and automatic zero off; Cancel keeps automatic zero on and spill correction off.
    EXPECT_EQ(snapshot->getDifferentialWeighingSpillCorrection(), confirm);
    EXPECT_EQ(snapshot->getAutomaticZeroOnOff(), !confirm);
    EXPECT_EQ(Lines(list).back(), confirm ? "updateValueText|3|Active" : "updateSelectedState|3|false");
    Messages()->hideAll();
  }
}

TEST_F(TopLevels, EachPrintKeyPrintsItsOwnApplicationsSettings) {
  doubles.settings.publishIconShown = true;
  struct Case {
    // Wraps the opening in a function because each row needs a presenter of another class, which a
    // plain table could not hold as a value.
    std::function<TopLevel*()> open;
    std::string call;
  };
  const Case cases[] = {
      {[this] { return Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0); }, "PrintContextualSetting 0"},
      {[this] { return Open<HMI::SCR_CheckWeighingSettingPresenter_C>(0); }, "PrintContextualSetting 11"},
      {[this] { return Open<HMI::SCR_FormulationSettingPresenter_C>(0); }, "PrintContextualSetting 3"},
      {[this] { return Open<HMI::SCR_BackWeighingSettingPresenter_C>(0); }, "PrintContextualSetting 26"},
      {[this] { return Open<HMI::SCR_TotalingSettingPresenter_C>(0); }, "PrintContextualSetting 19"},
      {[this] { return Open<HMI::SCR_DifferentialWeighingSettingPresenter_C>(0); }, "PrintContextualSetting 9"},
      {[this] { return Open<HMI::SCR_DynamicWeighingSettingPresenter_C>(0); }, "PrintContextualSetting 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    c.open();
    calls.Clear();
    Press(K::QML_KeyEvent_E_ActionBarCenter1);
    EXPECT_EQ(calls.Starting("PrintContextualSetting"), Strings{c.call});
  }
}

TEST_F(TopLevels, NothingIsPrintedWhileChangesAreUnsaved) {
  doubles.settings.publishIconShown = true;
  Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  // The print icon is on, so the key is not ignored for want of an icon. The unsaved change is
  // what has to stop it, since the printout would otherwise not match the values on the page.
  Snapshot()->setRecallWeightOn(!Snapshot()->getRecallWeightOn());
  calls.Clear();
  Press(K::QML_KeyEvent_E_ActionBarCenter1);
  EXPECT_EQ(calls.Starting("PrintContextualSetting"), Strings{});
}

TEST_F(TopLevels, APublicationOfOneSampleOpensNoBusyScreen) {
  auto* screen = Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  // The same event is sent twice with nothing changed but the type of publication. Type 22 has to
  // leave page 56 in place, and type 1 has to open the busy page 501 over it.
  doubles.balance.script.publishType = 22;
  screen->handleBalanceEvent(132);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 56);
  doubles.balance.script.publishType = 1;
  screen->handleBalanceEvent(132);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 501);
}

// The publishing page names what is published, read once when it opens; it goes back to
// the page below on event 133 and asks before cancelling. Without a translation loaded
// the counted texts show their source form.
TEST_F(TopLevels, ThePublishingPageNamesWhatIsPublishedAndLeavesWhenPublishingEnds) {
  // The texts follow from four inputs. The page can change the title: type 51 is "Publish history"
  // on 501 but "Publish results" on 500. Type 33 needs the application to tell the tests 29, 30
  // and 31 apart, and type 34 tells the internal adjustment, 41, from the external one. Types 37
  // and 43 put the sample count into the text, while 19, 22 and 99 have no name and give an empty
  // one.
  struct Case {
    int page;
    uint32_t type;
    uint32_t application;
    uint16_t samples;
    const char* title;
    const char* text;
    const char* name;
  };
  const Case cases[] = {
      {501, 1, 0, 0, "Publish settings", "Publishing general settings data, please wait...", "general settings"},
      {501, 3, 0, 0, "Publish settings", "Publishing weighing settings data, please wait...", "weighing settings"},
      {500, 12, 0, 0, "Publish results", "Publishing sensitivity test settings data, please wait...",
       "sensitivity test settings"},
      {501, 19, 0, 0, "Publish settings", "Publishing unknown result, something is wrong!", ""},
      {501, 51, 0, 0, "Publish history", "Publishing activity log data, please wait...", "activity log"},
      {500, 51, 0, 0, "Publish results", "Publishing activity log data, please wait...", "activity log"},
      {500, 25, 0, 0, "Publish result", "Publishing density result, please wait...", "density result"},
      {501, 33, 29, 0, "Publish result", "Publishing sensitivity test result, please wait...",
       "sensitivity test result"},
      {501, 33, 30, 0, "Publish result", "Publishing repeatability test result, please wait...",
       "repeatability test result"},
      {501, 33, 31, 0, "Publish result", "Publishing eccentricity test result, please wait...",
       "eccentricity test result"},
      {501, 34, 41, 0, "Publish result", "Publishing internal adjustment result, please wait...",
       "internal adjustment result"},
      {501, 34, 0, 0, "Publish result", "Publishing external adjustment result, please wait...",
       "external adjustment result"},
      {500, 37, 0, 5, "Publish results", "Publishing series results (5 sample(s)), please wait...", "series results"},
      {500, 43, 0, 1, "Publish results", "Publishing totaling results (1 sample(s)), please wait...",
       "totaling results"},
      {501, 22, 0, 0, "Publish result", "Publishing unknown result, something is wrong!", ""},
      {500, 22, 0, 0, "Publish results", "Publishing unknown result, something is wrong!", ""},
      {501, 99, 0, 0, "Publish result", "Publishing unknown result, something is wrong!", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << ", type " << c.type << ", application " << c.application);
    // The answers of the business layer have to be in place before the page is made, because the
    // page reads them when it opens and not again later.
    doubles.balance.script.publishType = c.type;
    doubles.balance.script.publishApplication = c.application;
    doubles.balance.script.publishSamples = c.samples;
    HMI::SCR_PublishBusyIndicatorPresenter_C page(c.page);
    page.initializeData();
    page.setupScreen();
    EXPECT_EQ(Data()->contentTitleMainText().toStdString(), c.title);
    EXPECT_EQ(Data()->publishingBusyInfo().toStdString(), c.text);
    EXPECT_EQ(page.publishObjectName().toStdString(), c.name);
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_BlueCancel);
    EXPECT_TRUE(Data()->saveButtonActive());
    EXPECT_FALSE(page.publishFinished());
  }
  doubles.balance.script.publishApplication = 0;
  doubles.balance.script.publishSamples = 0;

  // From the settings top level: event 132 opens 501 over 56, which stays until 133.
  auto* screen = Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  doubles.balance.script.publishType = 3;
  // From here on the page is one that the running program opened by itself, so the test has to
  // fetch it from the screen manager instead of making its own.
  screen->handleBalanceEvent(132);
  GuiTest::Flush();
  ASSERT_EQ(Shown(), 501);
  auto* busy = dynamic_cast<HMI::SCR_PublishBusyIndicatorPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(busy, nullptr);
  // What is published was read once: a later change of the business layer's answer
  // does not change the page.
  doubles.balance.script.publishType = 51;
  Press(K::QML_KeyEvent_E_Home);
  EXPECT_EQ(Shown(), 501) << "Home must be ignored while publishing";
  Press(K::QML_KeyEvent_E_Regular_Cancel);
  // The question still names the weighing settings, type 3, although the business layer would by
  // now answer with type 51.
  EXPECT_NE(HMI::SCR_NotificationDataHandler_C::Instance()->BottomLevelMessageTextTop().indexOf(
                QStringLiteral("weighing settings")),
            -1)
      << HMI::SCR_NotificationDataHandler_C::Instance()->BottomLevelMessageTextTop().toStdString();
  EXPECT_EQ(Shown(), 501) << "the cancel question leaves the page until publishing ends";
  Messages()->hideAll();
  // Handling event 133 can end the page's life. QPointer becomes null when the object it watches
  // is destroyed, so it can be asked afterwards, while the plain pointer busy must not be used any
  // more.
  QPointer<HMI::SCR_PublishBusyIndicatorPresenter_C> watched(busy);
  busy->handleBalanceEvent(133);
  EXPECT_TRUE(watched.isNull() || watched->publishFinished());
  GuiTest::Flush();
  // Back to the previous page of the screen manager's history (the work screen here,
  // which opened no 56 through it; the system test shows 56 coming back).
  EXPECT_NE(Shown(), 501);
}

TEST_F(TopLevels, ClicksOnRowsNotBuiltOrInactiveChangeNothing) {
  auto* screen = Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  auto* snapshot = Snapshot();
  snapshot->setMeasurementSeriesOn(false);
  Tab(23);
  // The store decides what this flag holds, so the value is remembered and compared instead of
  // being expected as true or false.
  const bool statistics = snapshot->getStatisticSettingsEnabled();
  Click(5);  // inactive while the series is off
  Click(6);  // not built
  Click(2);  // the smallest net weight, shown only
  EXPECT_EQ(snapshot->getStatisticSettingsEnabled(), statistics);
  EXPECT_EQ(Shown(), 56);

  // A running series locks every item: drawn inactive, and it stays so.
  Work()->set_isNeedInactiveContextualsetting(true);
  screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
  Work()->set_isNeedInactiveContextualsetting(false);
  EXPECT_EQ(screen->itemState(), K::State_IN);
  Click(4);
  EXPECT_FALSE(snapshot->getMeasurementSeriesOn());
}

TEST_F(TopLevels, TheItemsOpenTheirPagesWithTheirStackFlags) {
  struct Case {
    int tab, item, page;
  };
  const Case cases[] = {{21, 0, 57}, {21, 1, 61}, {22, 0, 84}, {22, 2, 85},  {23, 0, 59},
                        {23, 3, 68}, {24, 0, 69}, {24, 2, 71}, {24, 3, 112}, {25, 3, 82}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tab << "/" << c.item);
    Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
    auto* snapshot = Snapshot();
    // With target and tolerances off, item 1 is the plain label row whatever the store held, so
    // the case that expects page 61 clicks the same kind of row on each run.
    snapshot->setTargetAndTolerancesOnOff(false);
    // Open() has already built tab 21, so just the other tabs need a click.
    if (c.tab != 21) Tab(c.tab);
    Click(c.item);
    EXPECT_EQ(Shown(), c.page);
  }
}

// Differential weighing's main items open their pages; while a running series locks them
// (samples stored) every one of them is drawn inactive and opens nothing.
TEST_F(TopLevels, DifferentialWeighingsItemsOpenTheirPagesOrAreDrawnInactiveWhileLocked) {
  struct Case {
    int item, page;
    const char* label;
  };
  const Case cases[] = {{0, 515, "Samples"},         {1, 516, "Back-weighings"},   {2, 517, "Weighing sequence"},
                        {5, 512, "Difference unit"}, {7, 513, "Difference value"}, {8, 57, "Unit"}};
  for (const bool locked : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.label << (locked ? ", locked" : ""));
      auto* screen = Open<HMI::SCR_DifferentialWeighingSettingPresenter_C>(9);
      if (locked) {
        // As the work page leaves it while the series holds samples.
        Work()->set_isNeedInactiveContextualsetting(true);
        screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
        Work()->set_isNeedInactiveContextualsetting(false);
      }
      // The page's own number is read here, before the click. The locked case can then require
      // that the page shown is still the same one.
      const int shown = Shown();
      const std::string row =
          RowOf(Rows(list), "createLabelValueNewItem|" + std::to_string(c.item) + "|" + c.label + "|");
      ASSERT_FALSE(row.empty());
      // The closing field of these item rows is their state, taken as the text after the last bar.
      // In the rows of these tests 0 is an item that takes a click, 3 one that is drawn inactive,
      // and 1 one that is shown but does not react.
      EXPECT_EQ(row.substr(row.rfind('|') + 1), locked ? "3" : "0") << row;
      Click(c.item);
      EXPECT_EQ(Shown(), locked ? shown : c.page);
    }
  }
}

TEST_F(TopLevels, ARestrictedUserIsRefusedEveryEditPageAndPrintWithOneLineButBackLeaves) {
  doubles.settings.publishIconShown = true;
  Restrict();
  auto* screen = Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  auto* snapshot = Snapshot();
  const bool series = snapshot->getMeasurementSeriesOn();
  // Counts the refusal lines in a captured log. The exact number matters: none would mean that the
  // step went through, and more than one that the right was checked and reported repeatedly for
  // one action.
  const auto refusals = [](const std::string& log) {
    size_t n = 0;
    for (size_t at = log.find("refused: the user lacks the right"); at != std::string::npos;
         at = log.find("refused: the user lacks the right", at + 1))
      ++n;
    return n;
  };
  struct Step {
    const char* name;
    std::function<void()> act;
  };
  // Four ways to try an edit. The edit step also changes the tab, which must not be refused, or
  // two lines would be counted. The answer step calls the page directly, as if the message had
  // been confirmed, so it shows that the right is checked there too and not just on the click
  // before it.
  const Step steps[] = {
      {"page", [this] { Click(0); }},
      {"edit",
       [this] {
         Tab(23);
         Click(4);
       }},
      {"print", [this] { Press(K::QML_KeyEvent_E_ActionBarCenter1); }},
      {"answer", [screen] { screen->confirmDeactiveContinousMode(); }},
  };
  calls.Clear();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    testing::internal::CaptureStdout();
    step.act();
    EXPECT_EQ(refusals(testing::internal::GetCapturedStdout()), 1u);
    EXPECT_EQ(Shown(), 56);
  }
  // The series flag, the modified flag and the recorded print calls are checked after the last
  // step and thus cover the four steps together. calls was cleared once before the loop for this
  // reason.
  EXPECT_EQ(snapshot->getMeasurementSeriesOn(), series);
  EXPECT_FALSE(snapshot->isModified());
  EXPECT_EQ(calls.Starting("PrintContextualSetting"), Strings{});
  // Leaving a page is not an edit, so the same restricted user must get away from it with the back
  // key.
  Press(K::QML_KeyEvent_E_Regular_Back);
  EXPECT_NE(Shown(), 56);
}

// ---------------------------------------------------------------- the unit pages

class UnitPages : public TopLevels {
 protected:
  // Units 0 and 1 lead the list and are never offered; 2 (g), 3 (mg), 4 (ct) are.
  void Units(uint16_t selection, std::vector<BalanceInterface::WeightUnits_ST> units) {
    // The selection tells for which list the units are meant. The tests use 2 for the main unit,
    // the automatic zero and the preset tare, and 3 for the secondary unit. It has to be filled
    // before the page is shown, since the page builds its rows from it.
    doubles.settings.selectableUnits[selection] = std::move(units);
  }
  static std::vector<BalanceInterface::WeightUnits_ST> ThreeUnits() {
    return {{0, "x"}, {1, "y"}, {2, "g"}, {3, "mg"}, {4, "ct"}};
  }
  // The page over the top level's snapshot, which prepare may change first.
  template <typename Presenter>
  Presenter* Show(int page, unsigned char level,
                  const std::function<void(HMI::SCR_ContextualSettingSnapshot_C*)>& prepare = {},
                  uint32_t application = 0) {
    // For presenters whose constructor takes the page and the level. Those with another
    // constructor go to ShowMade directly and bring a function that makes them.
    return ShowMade<Presenter>(
        page, [=] { return new Presenter(page, level); }, prepare, application);
  }
  template <typename Presenter>
  Presenter* ShowMade(int page, const std::function<Presenter*()>& make,
                      const std::function<void(HMI::SCR_ContextualSettingSnapshot_C*)>& prepare,
                      uint32_t application = 0) {
    // Brings the page up over a fresh top level. The old snapshots go first, then level 1 is
    // created and prepare may edit it, and then the page is made. A page below the top level works
    // on its own copy, so it starts with the prepared values and is itself still unmodified. On
    // level 1 there is no such copy, and the page works on the prepared snapshot itself.
    Running(application);
    Manager()->dropParameterSnapshotArray();
    Manager()->setParameterSnapshotType(HMI::SettingsType_E_Application);
    Manager()->increaseSnapshotLevel();  // the top level below
    // The level must have been raised before this call, because prepare receives the snapshot that
    // is current at this moment and dereferences it without a check.
    if (prepare) prepare(Current());
    auto* screen = make();
    manager->setCurrentScreen(page, screen);
    screen->initializeData();
    screen->setupScreen();
    screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    return screen;
  }
  // Gives the snapshot of the level that is current now, so the result changes when a page opens,
  // is confirmed or is left. Fetch it again after such a step instead of keeping the pointer. It
  // is null if the current snapshot has another type.
  HMI::SCR_ContextualSettingSnapshot_C* Current() {
    return dynamic_cast<HMI::SCR_ContextualSettingSnapshot_C*>(Manager()->getCurrentParameterSnapshot());
  }
};

TEST_F(UnitPages, AListOfTwoEntriesShowsNoItem) {
  // These are just the two leading entries, which the page does not offer, so nothing is left to
  // make a row of.
  Units(2, {{0, "x"}, {1, "y"}});
  Show<HMI::SCR_MainUnitSettingPresenter_C>(57, 2);
  EXPECT_EQ(Rows(list), Strings{});
}

TEST_F(UnitPages, TheMainUnitTakesOnlyAnOfferedUnitOtherThanTheSelected) {
  Units(2, ThreeUnits());
  Show<HMI::SCR_MainUnitSettingPresenter_C>(57, 2, [](auto* top) { top->setMainUnit(2); });
  auto* snapshot = Current();
  ASSERT_EQ(snapshot->getMainUnit(), 2u);
  list.calls.clear();
  Click(2);  // selected already
  EXPECT_FALSE(snapshot->isModified());
  // Item 40 lies far beyond the list, 5 is one past its last unit and 1 is one of the two leading
  // entries. None of them may reach the snapshot or mark it as modified.
  Click(40);
  Click(5);  // not offered
  Click(1);  // never offered
  EXPECT_FALSE(snapshot->isModified());
  EXPECT_EQ(snapshot->getMainUnit(), 2u);
  Click(3);
  EXPECT_EQ(snapshot->getMainUnit(), 3u);
  EXPECT_TRUE(snapshot->isModified());
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BlueXButton);
}

TEST_F(UnitPages, TheRowsAreTheOfferedUnitsWithTheSelectedMarked) {
  Units(2, ThreeUnits());
  Show<HMI::SCR_MainUnitSettingPresenter_C>(57, 2, [](auto* top) { top->setMainUnit(3); });
  // The item index is the unit's number, so the rows start at 2, and exactly one of them carries
  // the tick.
  EXPECT_EQ(Rows(list), (Strings{"createValueRightRadioNewItem|2|g|false|0", "createValueRightRadioNewItem|3|mg|true|0",
                                 "createValueRightRadioNewItem|4|ct|false|0"}));
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Main unit"));
}

TEST_F(UnitPages, SwitchingTheInfoWeightOffGreysAllAndStoresSwitchAndUnit) {
  Units(3, ThreeUnits());
  auto* screen = Show<HMI::SCR_SecondaryUnitSettingPresenter_C>(59, 2, [](auto* top) {
    top->setSecondaryUnit(4);
    top->setSecondaryUnitOnOffStates(true);
  });
  auto* snapshot = Current();
  // With the info weight on, building the page must not send the call that greys the list.
  EXPECT_FALSE(Contains(Lines(list), "updateAllItemStatus|3"));
  // Cleared here so that the greying found below can have come from the switch alone.
  list.calls.clear();
  screen->contentTitleOnOffSwitch(false);
  EXPECT_FALSE(snapshot->getSecondaryUnitOnOffStates());
  // Switching off keeps the chosen unit 4 in the snapshot, so switching on again brings the same
  // choice back without another click.
  EXPECT_EQ(snapshot->getSecondaryUnit(), 4u);
  EXPECT_TRUE(Contains(Lines(list), "updateAllItemStatus|3"));
  // Switched off, a unit takes no click.
  Click(3);
  EXPECT_EQ(snapshot->getSecondaryUnit(), 4u);
  screen->contentTitleOnOffSwitch(true);
  EXPECT_TRUE(snapshot->getSecondaryUnitOnOffStates());
  EXPECT_TRUE(Contains(Lines(list), "updateAllItemStatus|0"));
}

TEST_F(UnitPages, TheCloseButtonOnlyOnTheWorkScreensPages) {
  Units(2, ThreeUnits());
  Units(3, ThreeUnits());
  // Pairs of a page and the type expected at the top of its action bar. 57 and 59 are opened on
  // level 2, below the top level, and show type 1; 58 and 60 are opened on level 1 from the work
  // screen and show type 2.
  const std::pair<int, int> cases[] = {{57, 1}, {58, 2}, {59, 1}, {60, 2}};
  for (const auto& [page, top] : cases) {
    SCOPED_TRACE(page);
    // The level has to match the page number, because the presenter is given both and the action
    // bar differs between the two levels.
    const unsigned char level = page == 57 || page == 59 ? 2 : 1;
    if (page <= 58)
      Show<HMI::SCR_MainUnitSettingPresenter_C>(page, level);
    else
      Show<HMI::SCR_SecondaryUnitSettingPresenter_C>(page, level);
    EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), top);
  }
}

// ---------------------------------------------------------------- density settings (page 424)

class DensityTopLevel : public TopLevels {
 protected:
  HMI::SCR_DensityWeighingSettingPresenter_C* OpenDensity() {
    return Open<HMI::SCR_DensityWeighingSettingPresenter_C>(kDensity);
  }
  // Finds an item's row by its index. Within this fixture the name Item means this helper, not the
  // Item(id) with which other tests reach a stored record.
  static std::string Item(const Strings& rows, int index) {
    return RowOf(rows, "createLabelValueNewItem|" + std::to_string(index) + "|");
  }
  static constexpr uint32_t kDensity = 7;
};

TEST_F(DensityTopLevel, TheTabsLeaveOutAutomationAndTheScreenOpensOnMain) {
  for (bool communication : {false, true}) {
    SCOPED_TRACE(communication);
    doubles.settings.communicationActive = communication;
    auto* screen = OpenDensity();
    // key4, the automation, is absent with and without communication, unlike in basic weighing.
    // Communication adds key5 here as it does there.
    EXPECT_EQ(Keys(*screen),
              communication ? (Strings{"key1", "key2", "key3", "key5"}) : (Strings{"key1", "key2", "key3"}));
    EXPECT_EQ(screen->getCurrentTabIndex(), K::QML_KeyEvent_E_Regular_Tab1);
    EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Density - Main configuration"));
    EXPECT_TRUE(Data()->titleBarTopIcon().contains(QStringLiteral("density_header_dark")))
        << Data()->titleBarTopIcon().toStdString();
  }
  // The Weighing tab has no "Info weight" item.
  EXPECT_FALSE(Contains(Tab(23), "|Info weight|"));
}

TEST_F(DensityTopLevel, DistilledWaterShowsItsTemperatureAndTheTableDensityNotEditable) {
  auto* screen = OpenDensity();
  auto* snapshot = Snapshot();
  // Liquid type 1 is distilled water. Its density follows from the temperature, so item 6 shows
  // the table value in state 1, while the temperature beside it keeps state 0 and can be opened.
  snapshot->set_DensityAuxiliaryLiquidType(1);
  snapshot->set_DensityTemperature(20.0);
  Strings rows = Rebuild(screen);
  EXPECT_EQ(Item(rows, 4), "createLabelValueNewItem|4|Auxiliary liquid|Distilled water|0");
  EXPECT_EQ(Item(rows, 5), "createLabelValueNewItem|5|Temperature|20.0 °C|0");
  EXPECT_EQ(Item(rows, 6), "createLabelValueNewItem|6|Auxiliary liquid density|0.99820 g/cm3|1");
  EXPECT_EQ(HMI::SCR_ContextualSettingDataHandler_C::Instance()->densityAuxiliaryLiquidDensity(),
            QStringLiteral("0.99820"));

  snapshot->set_DensityTemperature(25.0);
  rows = Rebuild(screen);
  // At 25.0 °C the table holds 704, and 0.99 + 704 / 100000 gives 0.99704. The row must follow the
  // new temperature with no edit of the density itself.
  EXPECT_EQ(Item(rows, 6), "createLabelValueNewItem|6|Auxiliary liquid density|0.99704 g/cm3|1");
  // The water density is never typed: its item opens nothing.
  Click(6);
  EXPECT_EQ(Shown(), 424);
}

// The water density table by 0.1 °C from 10.0 °C, in 0.00001 g/cm3 above 0.99, as the
// device's documentation prints it.
constexpr int kWaterTable[210] = {
    970, 969, 968, 967, 966, 965, 964, 963, 962, 961,  // 10
    960, 959, 958, 957, 956, 955, 954, 953, 952, 951,  // 11
    950, 949, 947, 946, 945, 944, 943, 941, 940, 939,  // 12
    938, 936, 935, 934, 933, 931, 930, 929, 927, 926,  // 13
    924, 923, 922, 920, 919, 917, 916, 914, 913, 911,  // 14
    910, 908, 907, 905, 904, 902, 901, 899, 897, 896,  // 15
    894, 893, 891, 889, 888, 886, 884, 883, 881, 879,  // 16
    877, 876, 874, 872, 870, 869, 867, 865, 863, 861,  // 17
    859, 858, 856, 854, 852, 850, 848, 846, 844, 842,  // 18
    840, 838, 836, 835, 833, 831, 828, 826, 824, 822,  // 19
    820, 818, 816, 814, 812, 810, 808, 806, 803, 801,  // 20
    799, 797, 795, 793, 790, 788, 786, 784, 781, 779,  // 21
    777, 775, 772, 770, 768, 765, 763, 761, 758, 756,  // 22
    754, 751, 749, 747, 744, 742, 739, 737, 734, 732,  // 23
    730, 727, 725, 722, 720, 717, 715, 712, 709, 707,  // 24
    704, 702, 699, 697, 694, 691, 689, 686, 684, 681,  // 25
    678, 676, 673, 670, 667, 665, 662, 659, 657, 654,  // 26
    651, 648, 646, 643, 640, 637, 634, 632, 629, 626,  // 27
    623, 620, 617, 615, 612, 609, 606, 603, 600, 597,  // 28
    594, 591, 588, 585, 582, 579, 577, 574, 571, 568,  // 29
    564, 561, 558, 555, 552, 549, 546, 543, 540, 537,  // 30
};

TEST_F(DensityTopLevel, EveryTemperatureOfTheWaterTableShowsItsDensity) {
  auto* screen = OpenDensity();
  auto* snapshot = Snapshot();
  snapshot->set_DensityAuxiliaryLiquidType(1);
  const std::string prefix = "createLabelValueNewItem|6|Auxiliary liquid density|";
  // Counts in whole tenths and divides afterwards, so no rounding error builds up as it would when
  // adding 0.1 again and again. The index is tenths - 100: for 20.0 °C it is 100, where the table
  // holds 820, and the row must read 0.99820.
  for (int tenths = 100; tenths <= 309; ++tenths) {
    const double degrees = tenths / 10.0;
    SCOPED_TRACE(degrees);
    snapshot->set_DensityTemperature(degrees);
    const std::string density = QString::number(0.99 + kWaterTable[tenths - 100] / 100000.0, 'f', 5).toStdString();
    EXPECT_EQ(Item(Rebuild(screen), 6), prefix + density + " g/cm3|1");
  }
  // Temperatures outside 10.0 to 30.9 fall back to 0.99820, the density at 20.0 °C. 9.9 lies one
  // step below the table, 31.0 one step above its last entry.
  for (double outside : {9.9, 31.0, -5.0, 100.0}) {
    SCOPED_TRACE(outside);
    snapshot->set_DensityTemperature(outside);
    EXPECT_EQ(Item(Rebuild(screen), 6), prefix + "0.99820 g/cm3|1");
  }
}

TEST_F(DensityTopLevel, ACustomLiquidShowsItsOwnValuesAllSelectableAsPlainText) {
  auto* screen = OpenDensity();
  auto* snapshot = Snapshot();
  snapshot->set_DensityAuxiliaryLiquidType(2);
  // The name looks like markup and must reach the row unchanged, character by character.
  snapshot->set_DensityAuxiliaryLiquidName("<b>x</b>");
  snapshot->setDensityCustomTemperature(25.0);
  snapshot->setDensityCustomAuxiliaryLiquidDensity(0.789);
  // This is the temperature of the water, not of the custom liquid. Item 5 has to go on showing
  // 25.0, which proves that the two are kept apart.
  snapshot->set_DensityTemperature(12.0);
  const Strings rows = Rebuild(screen);
  EXPECT_EQ(Item(rows, 4), "createLabelValueNewItem|4|Auxiliary liquid|<b>x</b>|0");
  EXPECT_EQ(Item(rows, 5), "createLabelValueNewItem|5|Temperature|25.0 °C|0");
  EXPECT_EQ(Item(rows, 6), "createLabelValueNewItem|6|Auxiliary liquid density|0.78900 g/cm3|0");
  EXPECT_EQ(HMI::SCR_ContextualSettingDataHandler_C::Instance()->densityAuxiliaryLiquidDensity(),
            QStringLiteral("0.78900"));

  // Neither liquid: no liquid items.
  snapshot->set_DensityAuxiliaryLiquidType(3);
  // What remains are the determination type, the result's decimal places, the section title and
  // the unit, that is the indexes 0 to 3.
  EXPECT_EQ(Rebuild(screen).size(), 4u);
}

TEST_F(DensityTopLevel, TheMainItemsShowTheMethodAndTheDecimalPlaces) {
  auto* screen = OpenDensity();
  auto* snapshot = Snapshot();
  // The numbers 0 and 1 have a name; 2 stands for a value outside the known ones, which gives an
  // empty text but keeps the row. State 1 means that the row opens no page.
  const std::pair<int, const char*> methods[] = {{0, "Solid"}, {1, "Liquid"}, {2, ""}};
  for (const auto& [method, text] : methods) {
    snapshot->set_DensityDeterminationType(method);
    EXPECT_EQ(Item(Rebuild(screen), 0), std::string("createLabelValueNewItem|0|Determination type|") + text + "|1");
  }
  // 0 and 1 take the singular, the numbers from 2 on the plural. 6 and -1 lie outside the range
  // and leave the text empty.
  const std::pair<int, const char*> places[] = {{0, "0 decimal place"},
                                                {1, "1 decimal place"},
                                                {2, "2 decimal places"},
                                                {3, "3 decimal places"},
                                                {5, "5 decimal places"},
                                                {6, ""},
                                                {-1, ""}};
  for (const auto& [count, text] : places) {
    snapshot->set_DensityDecimalPlace(count);
    EXPECT_EQ(Item(Rebuild(screen), 1), std::string("createLabelValueNewItem|1|Density result|") + text + "|0");
  }
  const Strings rows = Rebuild(screen);
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[2].rfind("createTitleSectionItem|2|Initial values for weighing|", 0), 0u) << rows[2];
  EXPECT_EQ(rows[3].rfind("createLabelValueNewItem|3|Unit|", 0), 0u) << rows[3];
}

TEST_F(DensityTopLevel, TheMainItemsOpenTheirPagesOffTheStack) {
  // The last two pairs expect the page itself, 424: item 0 is only shown and item 2 is a section
  // title, so a click on either opens nothing.
  const std::pair<int, int> targets[] = {{1, 425}, {3, 57}, {4, 426}, {5, 428}, {6, 432}, {0, 424}, {2, 424}};
  for (const auto& [item, page] : targets) {
    SCOPED_TRACE(item);
    auto* screen = OpenDensity();
    // A custom liquid is needed for item 6. With distilled water its density cannot be edited and
    // the click would stay on 424. The rebuild brings the rows into line with the edit before the
    // click.
    Snapshot()->set_DensityAuxiliaryLiquidType(2);
    Rebuild(screen);
    Click(item);
    EXPECT_EQ(Shown(), page);
  }
}

TEST_F(DensityTopLevel, ThePrintKeyPrintsTheDensitySettingsOncePerPress) {
  doubles.settings.publishIconShown = true;
  OpenDensity();
  calls.Clear();
  Press(K::QML_KeyEvent_E_ActionBarCenter1);
  EXPECT_EQ(calls.Starting("PrintContextualSetting"), Strings{"PrintContextualSetting 7"});
  Press(K::QML_KeyEvent_E_ActionBarCenter1);
  // The calls are not cleared between the two presses, so the list has to hold the call twice. A
  // press that printed double would show up here, and so would a page that stopped printing after
  // the first time.
  EXPECT_EQ(calls.Starting("PrintContextualSetting"),
            (Strings{"PrintContextualSetting 7", "PrintContextualSetting 7"}));
}

// ---------------------------------------------------------------- density number pages (428, 429, 432, 433)

class DensityNumberPages : public UnitPages {
 protected:
  // Opens a number page with a different value in each field: 20.0 for the water temperature, 22.5
  // for the custom one and 1.0 for the custom density. The text the page starts with then tells
  // which field it reads. The argument liquid, 1 for water and 2 for custom, decides that for the
  // temperature page.
  template <typename Presenter>
  Presenter* ShowNumber(int page, unsigned char level, int liquid) {
    return Show<Presenter>(
        page, level,
        [liquid](HMI::SCR_ContextualSettingSnapshot_C* top) {
          top->set_DensityAuxiliaryLiquidType(liquid);
          top->set_DensityTemperature(20.0);
          top->setDensityCustomTemperature(22.5);
          top->setDensityCustomAuxiliaryLiquidDensity(1.0);
        },
        7);
  }
  // The entry emptied, then the text typed key by key.
  static void Type(HMI::SCR_RangeNumberEntryBase_C* screen, const QString& text) {
    // Key 2 of the input bar empties the entry, and key 1 removes its last character. The
    // characters then go in one by one, and the page may refuse each of them, so the entry can end
    // up shorter than the text passed in.
    screen->inputBarKeyHandle(2);
    for (QChar key : text) screen->numberKeyHandle(key);
  }
  static HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
};

TEST_F(DensityNumberPages, TheTemperatureStartsFromTheStoredOneAndTakesOnlyItsRange) {
  auto* screen = ShowNumber<HMI::SCR_DensityTemperaturePresenter_C>(428, 2, 1);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("20.0"));
  EXPECT_EQ(screen->rangeHint(), QStringLiteral("10.0...30.9"));
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("Temperature in °C"));
  for (const char* typed : {"10.0", "30.9", "25"}) {
    SCOPED_TRACE(typed);
    Type(screen, QString::fromLatin1(typed));
    EXPECT_EQ(screen->text(), QString::fromLatin1(typed));
    EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
    // checkAllValuesValid() returns 0 when the entry may be confirmed and another number when it
    // may not, so it must not be read as a bool for "valid".
    EXPECT_EQ(screen->checkAllValuesValid(), 0);
    // Each accepted key writes the level at once.
    EXPECT_DOUBLE_EQ(Current()->get_DensityTemperature(), QString::fromLatin1(typed).toDouble());
  }
  // Keys that would leave the range are refused: the hint blinks, nothing out of range
  // is ever stored.
  for (const char* typed : {"9.9", "31.0"}) {
    SCOPED_TRACE(typed);
    Type(screen, QString::fromLatin1(typed));
    EXPECT_NE(screen->text(), QString::fromLatin1(typed));
    const double stored = Current()->get_DensityTemperature();
    // What is stored after a refused key is the value of the keys accepted before, and it depends
    // on where the refusal came. The test therefore asks just that it lies within the limits.
    EXPECT_TRUE(stored >= 10.0 && stored <= 30.9) << stored;
  }
  // 3 alone is accepted as the possible start of 30.9. A following 1 would make 31, above the
  // upper limit, so that key is refused and the entry stays at 3.
  Type(screen, QStringLiteral("3"));
  screen->numberKeyHandle(QLatin1Char('1'));
  EXPECT_EQ(screen->text(), QStringLiteral("3"));
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("10.0...30.9"));
  // Emptied: the hint shows and Confirm is refused.
  screen->inputBarKeyHandle(2);
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("10.0...30.9"));
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  EXPECT_NE(screen->checkAllValuesValid(), 0);
}

TEST_F(DensityNumberPages, AnOutOfRangeValueIsNeverConfirmed) {
  auto* screen = ShowNumber<HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C>(432, 2, 2);
  // A confirmed page gives up its snapshot level. The unchanged level below is therefore the sign
  // that Confirm did nothing, together with the page still shown and the top level's density still
  // at 1.0.
  const unsigned char level = Manager()->getCurrentSnapshotLevel();
  for (const char* typed : {"0", ""}) {
    SCOPED_TRACE(typed);
    // "0" is accepted as text, because 0.789 begins with it too, but it is below the smallest
    // allowed density. The second text is empty and leaves the entry cleared.
    Type(screen, QString::fromLatin1(typed));
    EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
    screen->ConfirmButtonHandler();  // the key arrives although the button is off
    GuiTest::Flush();
    EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), level);
    EXPECT_EQ(Shown(), 432);
    EXPECT_DOUBLE_EQ(At<HMI::SCR_ContextualSettingSnapshot_C>(1)->getDensityCustomAuxiliaryLiquidDensity(), 1.0);
  }
  Type(screen, QStringLiteral("0.789"));
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  // Level 1 is read here, not the page's own level: the value must have been carried down to the
  // top level by Confirm.
  EXPECT_DOUBLE_EQ(At<HMI::SCR_ContextualSettingSnapshot_C>(1)->getDensityCustomAuxiliaryLiquidDensity(), 0.789);
}

TEST_F(DensityNumberPages, ACustomLiquidsTemperatureLeavesTheWaterTemperature) {
  // With liquid 2 the page starts from 22.5, the custom temperature, and has to write there alone.
  // The water temperature of 20.0 stays for the time the user goes back to distilled water.
  auto* screen = ShowNumber<HMI::SCR_DensityTemperaturePresenter_C>(428, 2, 2);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("22.5"));
  Type(screen, QStringLiteral("25.0"));
  EXPECT_DOUBLE_EQ(Current()->getDensityCustomTemperature(), 25.0);
  EXPECT_DOUBLE_EQ(Current()->get_DensityTemperature(), 20.0);
}

TEST_F(DensityNumberPages, TheDensityTakesFiveDecimalsBetweenItsLimits) {
  auto* screen = ShowNumber<HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C>(432, 2, 2);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("1.00000"));
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("Auxiliary liquid density in g/cm3"));
  // The first two entries are the limits themselves. 0.789 comes last because the check after the
  // loop reads the value that the last valid entry left in the snapshot.
  const std::pair<const char*, bool> cases[] = {{"0.00001", true}, {"99.99999", true}, {"0", false}, {"0.789", true}};
  for (const auto& [typed, valid] : cases) {
    SCOPED_TRACE(typed);
    Type(screen, QString::fromLatin1(typed));
    EXPECT_EQ(screen->text(), QString::fromLatin1(typed));
    EXPECT_EQ(Keys()->NumberKeyboardSaveButtonActive(), valid);
  }
  EXPECT_DOUBLE_EQ(Current()->getDensityCustomAuxiliaryLiquidDensity(), 0.789);
  // 100 needs a third integer digit: the key is refused and the hint blinks.
  Type(screen, QStringLiteral("100"));
  EXPECT_EQ(screen->text(), QStringLiteral("10"));
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("0.00001...99.99999"));
  // Del back to empty shows the hint.
  screen->inputBarKeyHandle(1);
  screen->inputBarKeyHandle(1);
  EXPECT_EQ(screen->text(), QString());
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("0.00001...99.99999"));
}

TEST_F(DensityNumberPages, TheWorkScreensPagesCloseBackWithGreenOk) {
  struct Case {
    int page;
    unsigned char level;
    bool temperature;
    int top, colour, bottom;
  };
  // The pages 428 and 432 lie on level 2 and show type 1 at the top, colour 0 and type 3 at the
  // bottom. 429 and 433 are opened from the work screen on level 1 and show 2, 1 and 10.
  const Case cases[] = {
      {428, 2, true, 1, 0, 3}, {429, 1, true, 2, 1, 10}, {432, 2, false, 1, 0, 3}, {433, 1, false, 2, 1, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // Nothing changed yet: the bar of an unmodified level.
    if (c.temperature)
      Show<HMI::SCR_DensityTemperaturePresenter_C>(c.page, c.level, {}, 7);
    else
      Show<HMI::SCR_DensityAuxiliaryLiquidDensityPresenter_C>(c.page, c.level, {}, 7);
    EXPECT_EQ(Keys()->NumberKeyboardActionBarTopType(), c.top);
    EXPECT_EQ(Keys()->NumberKeyboardActionBarBottomColor(), c.colour);
    EXPECT_EQ(Keys()->NumberKeyboardActionBarBottomType(), c.bottom);
  }
}

TEST_F(DensityNumberPages, WithoutTheConfigureRightNoKeyChangesTheValue) {
  Restrict();
  auto* screen = ShowNumber<HMI::SCR_DensityTemperaturePresenter_C>(429, 1, 1);
  // Both the clearing and the digit are refused, so the entry still reads 20.0. If just the digit
  // were refused, the entry would be empty here.
  screen->inputBarKeyHandle(2);
  screen->numberKeyHandle(QLatin1Char('1'));
  EXPECT_EQ(screen->text(), QStringLiteral("20.0"));
}

// ---------------------------------------------------------------- density result places (425)

class DensityResultPage : public UnitPages {
 protected:
  HMI::SCR_DensityResultPresenter_C* ShowResult(unsigned short balanceDecimals, int stored) {
    // The number of decimals the balance reports limits what the page offers, so it has to be set
    // before the page is built.
    doubles.settings.capture = {.d = 0.001, .decimals = balanceDecimals};
    return Show<HMI::SCR_DensityResultPresenter_C>(
        425, 2, [stored](HMI::SCR_ContextualSettingSnapshot_C* top) { top->set_DensityDecimalPlace(stored); }, 7);
  }
};

TEST_F(DensityResultPage, TheBalancesDecimalsAreOfferedAndAStoredZeroSelectsNone) {
  // With four decimals the items 1 to 4 are offered and 0 is not. The stored 0 thus has no row of
  // its own and none is ticked.
  auto* screen = ShowResult(4, 0);
  EXPECT_EQ(Rows(list), (Strings{"createValueRightRadioNewItem|1|1 decimal place(s)|false|0",
                                 "createValueRightRadioNewItem|2|2 decimal place(s)|false|0",
                                 "createValueRightRadioNewItem|3|3 decimal place(s)|false|0",
                                 "createValueRightRadioNewItem|4|4 decimal place(s)|false|0"}));
  EXPECT_EQ(screen->ContentTitleMainText(), QStringLiteral("Density result"));
  // Only an offered number reaches the snapshot.
  for (int item : {0, 5, 6, -1, 40}) {
    SCOPED_TRACE(item);
    Click(item);
    EXPECT_EQ(Current()->get_DensityDecimalPlaces(), 0);
  }
  EXPECT_FALSE(Current()->isModified());
  Click(3);
  EXPECT_EQ(Current()->get_DensityDecimalPlaces(), 3);
  EXPECT_TRUE(Current()->isModified());
  EXPECT_TRUE(Contains(Lines(list), "updateSelectedState|3|true"));
}

TEST_F(DensityResultPage, ABalanceWithoutDecimalsOffersOnlyZeroAndSelectingItStoresIt) {
  // A balance without decimals has a single item, 0, which is drawn with the tick although 3 is
  // stored. A click on it must still store the 0, so the page may not refuse it as already
  // selected.
  ShowResult(0, 3);
  EXPECT_EQ(Rows(list), Strings{"createValueRightRadioNewItem|0|0 decimal place(s)|true|0"});
  Click(1);
  EXPECT_EQ(Current()->get_DensityDecimalPlaces(), 3);
  Click(0);
  EXPECT_EQ(Current()->get_DensityDecimalPlaces(), 0);
}

TEST_F(DensityResultPage, TheResultTextsStopAtFivePlaces) {
  auto* screen = ShowResult(2, 2);
  // The text function does not look at what the balance offers, here two places. It has a text for
  // 5 and gives an empty one for 6.
  EXPECT_EQ(screen->get_DensityResultStr(5), QStringLiteral("5 decimal place(s)"));
  EXPECT_EQ(screen->get_DensityResultStr(6), QString());
  // Unchanged below the top level: back and the blue Confirm.
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BackButton);
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_BlueConfirm);
}

// ---------------------------------------------------------------- density auxiliary liquid (426, 427)

class DensityLiquidPage : public UnitPages {
 protected:
  // Below the top level the page starts from the given liquid; on level 1 it works on
  // the top level itself, so nothing is changed before it opens.
  HMI::SCR_DensityAuxiliaryLiquidPresenter_C* ShowLiquid(int page, unsigned char level, int liquid) {
    std::function<void(HMI::SCR_ContextualSettingSnapshot_C*)> prepare;
    // The function stays empty on level 1, and ShowMade then skips the call. Below the top level
    // it sets both the liquid and the name, so that the row of the custom liquid has a text to
    // show.
    if (level > 1) {
      prepare = [liquid](HMI::SCR_ContextualSettingSnapshot_C* top) {
        top->set_DensityAuxiliaryLiquidType(liquid);
        top->set_DensityAuxiliaryLiquidName("<b>x</b>");
      };
    }
    return Show<HMI::SCR_DensityAuxiliaryLiquidPresenter_C>(page, level, prepare, 7);
  }
  static HMI::SCR_ContextualSettingDataHandler_C* Context() {
    return HMI::SCR_ContextualSettingDataHandler_C::Instance();
  }
};

TEST_F(DensityLiquidPage, TheCustomRadioSelectsAtOnceAndOnlyTheTwoLiquidsAreTaken) {
  auto* screen = ShowLiquid(426, 2, 1);
  // The rows count from 0 and the stored types from 1: item 0 is distilled water, type 1, and item
  // 1 the custom liquid, type 2.
  EXPECT_EQ(Rows(list), (Strings{"createValueRightRadioNewItem|0|Distilled water|true|0",
                                 "createLeftIconValueRightIconAndRadioControlNewItem|1||<b>x</b>||false|0"}));
  EXPECT_EQ(screen->ContentTitleMainText(), QStringLiteral("Auxiliary liquid"));
  for (int index : {2, 5, -1}) {
    SCOPED_TRACE(index);
    screen->contentRadioClicked(index);
    EXPECT_EQ(Current()->get_DensityAuxiliaryLiquidType(), 1);
  }
  EXPECT_FALSE(Current()->isModified());
  screen->contentRadioClicked(1);
  EXPECT_EQ(Current()->get_DensityAuxiliaryLiquidType(), 2);
  EXPECT_EQ(Context()->densityAuxiLiquidType(), 2);
  // The choice is in the page's own copy and in the data handler, but the top level still holds
  // type 1 until the page is confirmed.
  EXPECT_EQ(At<HMI::SCR_ContextualSettingSnapshot_C>(1)->get_DensityAuxiliaryLiquidType(), 1);
}

TEST_F(DensityLiquidPage, BackAndConfirmReturnToTheirOpeners) {
  struct Case {
    int page;
    unsigned char level;
    bool confirm;
    int shown;
  };
  // Both ways out lead to the page that opened this one: 424 for the page below the settings, 27
  // for the one reached from the work screen. Back must get there too although the liquid was
  // changed before.
  const Case cases[] = {{426, 2, false, 424}, {426, 2, true, 424}, {427, 1, false, 27}, {427, 1, true, 27}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page * 10 + c.confirm);
    auto* screen = ShowLiquid(c.page, c.level, 1);
    screen->contentRadioClicked(1);
    if (c.confirm)
      screen->ConfirmButtonHandler();
    else
      screen->BackButtonHandler();
    GuiTest::Flush();
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(DensityLiquidPage, TheNameItemOpensTheNamePageOfItsLevel) {
  const std::pair<int, int> cases[] = {{426, 430}, {427, 431}};
  for (const auto& [page, name] : cases) {
    SCOPED_TRACE(page);
    auto* screen = ShowLiquid(page, page == 426 ? 2 : 1, 2);
    // Item 0, distilled water, has no name to edit, so the click must leave the page as it is.
    // Item 1 then opens 430 or 431, depending on the page it was clicked on.
    screen->contentItemClicked(0, 0);
    GuiTest::Flush();
    EXPECT_EQ(Shown(), page);
    Click(1);
    EXPECT_EQ(Shown(), name);
  }
}

TEST_F(DensityLiquidPage, AFailedSaveOnTheWorkScreensPageStaysWithTheSaveMenu) {
  auto* screen = ShowLiquid(427, 1, 1);
  // The record of the density application is entered both as recorded and as refused, so the save
  // is attempted and fails.
  doubles.settings.recordedWrites.insert(61109);
  doubles.settings.refusedWrites.insert(61109);
  screen->contentRadioClicked(1);
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 427);
  EXPECT_EQ(HMI::SCR_NotificationDataHandler_C::Instance()->BottomLevelMessageTextTop(),
            QStringLiteral("The settings could not be saved."));
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BlueXButton);
  // The failed save must not lose the user's choice. The custom liquid is still in the snapshot,
  // which is what lets the same Confirm succeed once the write is allowed again.
  EXPECT_EQ(Current()->get_DensityAuxiliaryLiquidType(), 2);

  // Allowed again, the same Confirm saves and leaves.
  doubles.settings.refusedWrites.clear();
  Messages()->hideAll();
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 27);
}

// ---------------------------------------------------------------- density liquid name (430, 431)

class DensityNamePage : public UnitPages {
 protected:
  HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C* ShowName(const std::string& name) {
    // The page is on level 3, and the name is prepared on level 1 and passed up through the
    // copies. Confirm therefore hands the new name to level 2, the page of the liquids, which is
    // the level the tests read.
    return Show<HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C>(
        430, 3, [name](HMI::SCR_ContextualSettingSnapshot_C* top) { top->set_DensityAuxiliaryLiquidName(name); }, 7);
  }
  static HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
  static void Type(HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C* screen, const QString& text) {
    // Adds to what is already in the entry. Unlike the helper of the number pages it does not
    // empty the entry first.
    for (QChar key : text) screen->alphaKeyHandle(key);
  }
};

TEST_F(DensityNamePage, TwentyTwoCharactersAreTakenAndTheNextBlinksTheHint) {
  auto* screen = ShowName("");
  EXPECT_EQ(Keys()->AlphaKeyboardContentTitleMainText(), QStringLiteral("Auxiliary liquid name"));
  Type(screen, QString(22, QLatin1Char('a')));
  EXPECT_EQ(screen->text().size(), 22);
  EXPECT_TRUE(Keys()->AlphaKeyboardSaveButtonActive());
  EXPECT_EQ(Current()->get_DensityAuxiliaryLiquidName(), std::string(22, 'a'));
  // The 23rd character is refused as a whole: the text keeps its length, the status turns invalid
  // and the hint names the limit.
  screen->alphaKeyHandle(QLatin1Char('b'));
  EXPECT_EQ(screen->text().size(), 22);
  EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...22 characters"));
}

TEST_F(DensityNamePage, TwentyTwoThreeByteCharactersAreStoredWhole) {
  auto* screen = ShowName("");
  // The limit counts characters, not bytes. Twenty-two euro signs take 22 x 3 = 66 bytes, and none
  // of them may be lost or cut on the way to the snapshot.
  const QString wide(22, QChar(0x20AC));  // the euro sign: three bytes in UTF-8
  Type(screen, wide);
  EXPECT_EQ(screen->text(), wide);
  EXPECT_EQ(Current()->get_DensityAuxiliaryLiquidName(), wide.toStdString());
  EXPECT_EQ(Current()->get_DensityAuxiliaryLiquidName().size(), 66u);
}

TEST_F(DensityNamePage, AnEmptiedNameShowsTheHintAndIsNeverConfirmed) {
  auto* screen = ShowName("Et");
  EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QStringLiteral("Et"));
  screen->inputBarKeyHandle(1);
  EXPECT_EQ(screen->text(), QStringLiteral("E"));
  EXPECT_TRUE(Keys()->AlphaKeyboardSaveButtonActive());
  screen->inputBarKeyHandle(1);
  EXPECT_EQ(screen->text(), QString());
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...22 characters"));
  EXPECT_FALSE(Keys()->AlphaKeyboardSaveButtonActive());
  screen->ConfirmButtonHandler();  // the key arrives although the button is off
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 430);
  // The entry is empty by now, but level 2 still has the old name, since an empty name cannot be
  // confirmed.
  EXPECT_EQ(At<HMI::SCR_ContextualSettingSnapshot_C>(2)->get_DensityAuxiliaryLiquidName(), "Et");

  Type(screen, QStringLiteral("Ethanol"));
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 426);
  EXPECT_EQ(At<HMI::SCR_ContextualSettingSnapshot_C>(2)->get_DensityAuxiliaryLiquidName(), "Ethanol");
}

// ---------------------------------------------------------------- the recall page

using HMI::SCR_RecallTopLevelPresenter_C;

class RecallPage : public UnitPages {
 protected:
  // Takes the place of the Open template of the base within this fixture. It goes through ShowMade
  // with its own function because this presenter's constructor takes the page number alone.
  SCR_RecallTopLevelPresenter_C* Open(bool on, bool automatic) {
    return ShowMade<SCR_RecallTopLevelPresenter_C>(
        112, [] { return new SCR_RecallTopLevelPresenter_C(112); },
        [=](HMI::SCR_ContextualSettingSnapshot_C* top) {
          top->setRecallWeightOn(on);
          top->setRecallWeightAutomatic(automatic);
        });
  }
};

TEST_F(RecallPage, TheTitleCarriesTheSwitchAndTheItemsTheStoredChoice) {
  auto* screen = Open(true, false);
  EXPECT_EQ(screen->ContentTitleMainText(), QStringLiteral("Recall weight"));
  // 6 is the title type of the pages here whose title carries a switch. Page 72 shows 0 instead
  // when its switch is locked.
  EXPECT_EQ(screen->ContentTitleType(), 6);
  EXPECT_EQ(Data()->contentTitleControl1Type(), 1);
  EXPECT_TRUE(Data()->GetContentOnoffChanged());
  EXPECT_EQ(screen->TitleBarTopIcon(), QStringLiteral("qrc:///icons/automation_header_dark"));
  EXPECT_EQ(screen->TitleBarTopBottomIcon(), QStringLiteral("qrc:///icons/settings_modifier_header_dark"));
  EXPECT_EQ(Rows(list), (Strings{"createValueRightRadioNewItem|0|Automatic|false|0",
                                 "createValueRightRadioNewItem|1|Manual|true|0"}));
  EXPECT_EQ(screen->selectedEntry(), SCR_RecallTopLevelPresenter_C::Manual);
  EXPECT_FALSE(Current()->isModified());
}

TEST_F(RecallPage, SwitchedOffTheItemsAreInactiveTakeNoClickAndKeepTheChoiceForLater) {
  auto* screen = Open(false, true);
  auto* snapshot = Current();
  EXPECT_FALSE(Data()->GetContentOnoffChanged());
  // The tick stays on the stored choice although the list is switched off; just the state at the
  // end of each row turns to 3.
  EXPECT_EQ(Rows(list), (Strings{"createValueRightRadioNewItem|0|Automatic|true|3",
                                 "createValueRightRadioNewItem|1|Manual|false|3"}));
  // The items 1 and 0 exist but are inactive, 7 and -1 do not exist. The four clicks must have the
  // same result: no change and no modified flag.
  for (int item : {1, 0, 7, -1}) {
    SCOPED_TRACE(item);
    Click(item);
    EXPECT_FALSE(snapshot->isModified());
    EXPECT_TRUE(snapshot->getRecallWeightAutomatic());
    EXPECT_EQ(screen->selectedEntry(), SCR_RecallTopLevelPresenter_C::Automatic);
  }
  list.calls.clear();
  screen->contentTitleOnOffSwitch(true);
  EXPECT_TRUE(snapshot->getRecallWeightOn());
  // Switching on changes the switch alone. The choice stored while it was off, automatic, comes
  // back without a click.
  EXPECT_TRUE(snapshot->getRecallWeightAutomatic());
  EXPECT_TRUE(snapshot->isModified());
  EXPECT_TRUE(Contains(Lines(list), "updateAllItemStatus|0"));
  // Now on, the other entry is taken and stored.
  Click(1);
  EXPECT_FALSE(snapshot->getRecallWeightAutomatic());
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BlueXButton);
  // Off again: the choice stays in the snapshot.
  screen->contentTitleOnOffSwitch(false);
  EXPECT_FALSE(snapshot->getRecallWeightOn());
  EXPECT_FALSE(snapshot->getRecallWeightAutomatic());
  EXPECT_TRUE(Contains(Lines(list), "updateAllItemStatus|3"));
}

TEST_F(RecallPage, TheSelectedItemOrAnIndexBeyondTheTwoStoresNothing) {
  auto* screen = Open(true, true);
  auto* snapshot = Current();
  // Remembers the bottom button before the clicks. A refused click must not bring up the save menu
  // either, so the button is compared along with the modified flag.
  const auto saveButton = Data()->GetActionBarBottomTypeChanged();
  for (int item : {0, 2, 40, -1}) {
    SCOPED_TRACE(item);
    Click(item);
    EXPECT_FALSE(snapshot->isModified());
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), saveButton);
  }
  EXPECT_EQ(screen->selectedEntry(), SCR_RecallTopLevelPresenter_C::Automatic);
  Click(1);
  EXPECT_TRUE(snapshot->isModified());
  EXPECT_FALSE(snapshot->getRecallWeightAutomatic());
}

TEST_F(RecallPage, ARestrictedUserChangesNeitherTheSwitchNorTheChoice) {
  auto* screen = Open(true, true);
  auto* snapshot = Current();
  // The tester is restricted after the page has opened, so the right must be checked at the moment
  // of the edit and not just once when the page is built.
  Restrict();
  Click(1);
  screen->contentTitleOnOffSwitch(false);
  // The user has already moved the switch on the screen. The refusal must leave the data handler
  // at "on", or the title would show a state that is not stored.
  EXPECT_TRUE(Data()->GetContentOnoffChanged());
  EXPECT_FALSE(snapshot->isModified());
  EXPECT_TRUE(snapshot->getRecallWeightOn());
  EXPECT_TRUE(snapshot->getRecallWeightAutomatic());
}

TEST_F(RecallPage, ConfirmCarriesTheChoiceToTheTopLevelAndCancelDropsIt) {
  for (bool confirm : {true, false}) {
    SCOPED_TRACE(confirm);
    Open(true, true);
    Click(1);
    Press(confirm ? K::QML_KeyEvent_E_Regular_Confirm : K::QML_KeyEvent_E_Regular_Cancel);
    auto* top = At<HMI::SCR_ContextualSettingSnapshot_C>(1);
    ASSERT_NE(top, nullptr);
    // The top level starts as automatic and the click chooses manual. Confirm brings false to
    // level 1, while Cancel leaves the true that was there.
    EXPECT_EQ(top->getRecallWeightAutomatic(), !confirm);
    EXPECT_NE(Shown(), 112);
  }
}

// ---------------------------------------------------------------- automatic zero

using HMI::SCR_AutomaticZeroPresenter_C;
using HMI::SCR_AutomaticZeroUnitPresenter_C;

class AutomaticZeroPages : public UnitPages {
 protected:
  static HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
  // Opens the threshold page over a prepared top level. The unit and the spill correction can be
  // given too, and application 9, differential weighing, is the one in which spill correction
  // matters.
  SCR_AutomaticZeroPresenter_C* Threshold(bool on, const std::string& text, bool empty = false, uint32_t unit = 0,
                                          uint32_t application = 0, bool spill = false) {
    return ShowMade<SCR_AutomaticZeroPresenter_C>(
        69, [] { return new SCR_AutomaticZeroPresenter_C(69); },
        [=](HMI::SCR_ContextualSettingSnapshot_C* top) {
          top->setAutomaticZeroOnOff(on);
          top->setAutomaticZeroValue(text);
          top->setAutomaticZeroEmpty(empty);
          top->setAutomaticZeroUnit(unit);
          // The spill correction belongs to the application's snapshot class, not to the base that
          // prepare receives, so it needs the cast and is passed over for any other kind of
          // snapshot.
          if (auto* app = dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(top))
            app->setDifferentialWeighingSpillCorrection(spill);
        },
        application);
  }
  SCR_ApplicationSettingSnapshot_C* Zero() {
    return dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(Manager()->getCurrentParameterSnapshot());
  }
  void Type(SCR_AutomaticZeroPresenter_C* screen, const std::string& keys) {
    // Goes on from the text already in the entry. A test that needs an empty one opens the page
    // with the threshold marked empty or presses key 2 first.
    for (char key : keys) screen->numberKeyHandle(QChar::fromLatin1(key));
  }
};

TEST_F(AutomaticZeroPages, TheLimitsRunFromOneDisplayStepToTheRangeInTheThresholdUnit) {
  // A 0.1 mg balance of 220 g (four decimals, a display step of one digit).
  doubles.settings.capture = GuiTest::ScriptedSettingAccess::Capture{};
  doubles.settings.capture->decimals = 4;
  doubles.settings.readability = 1;
  struct Case {
    uint32_t unit;
    double factor;
    uint16_t decimals;
    const char* hint;
    const char* title;
    const char* name;
  };
  const Case cases[] = {
      {0, 1.0, 4, "0.0001...220.0000", "Automatic zero - Threshold in g", "g"},
      {3, 1000.0, 1, "0.1...220000.0", "Automatic zero - Threshold in mg", "mg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    // The balance answers in the unit asked for. For milligrams the factor is 1000: the step of
    // 0.0001 g becomes 0.1, the range of 220 g becomes 220000, and with one decimal the hint reads
    // 0.1...220000.0.
    doubles.balance.script.capture = {
        .unitFactor = c.factor, .unitDecimals = c.decimals, .low = 0, .high = 220.0, .resolution = c.factor * 0.0001};
    auto* screen = Threshold(true, "1", false, c.unit);
    EXPECT_EQ(screen->rangeHint(), QString::fromLatin1(c.hint));
    EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QString::fromLatin1(c.title));
    EXPECT_EQ(Keys()->numberKeyBoardInputButtonValue(), QString::fromLatin1(c.name));
    EXPECT_TRUE(screen->checkCurrentValueValid());
  }
}

TEST_F(AutomaticZeroPages, SwitchedOffTheSaveIsOpenWhateverTheInputAndTheKeysAreInactive) {
  auto* screen = Threshold(false, "", true);
  // An empty threshold does not block the save while the automatic zero is off, because the value
  // is not used then.
  EXPECT_TRUE(screen->checkCurrentValueValid());
  EXPECT_FALSE(Keys()->numberKeyBoardIsNumberActive());
  EXPECT_FALSE(Data()->GetContentOnoffChanged());
  Type(screen, "5");
  EXPECT_EQ(screen->text(), QString());
  EXPECT_FALSE(Zero()->isModified());
  // On, the empty threshold is invalid; a threshold in range makes it valid and is stored.
  screen->contentTitleOnOffSwitch(true);
  EXPECT_TRUE(Zero()->getAutomaticZeroOnOff());
  EXPECT_TRUE(Keys()->numberKeyBoardIsNumberActive());
  EXPECT_FALSE(screen->checkCurrentValueValid());
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), screen->rangeHint());
  Type(screen, "5");
  EXPECT_TRUE(screen->checkCurrentValueValid());
  EXPECT_FALSE(Zero()->getAutomaticZeroEmpty());
  EXPECT_EQ(Zero()->getAutomaticZeroValue(), "5");
  // Off again, an input out of range no longer blocks the save.
  screen->contentTitleOnOffSwitch(false);
  EXPECT_TRUE(screen->checkCurrentValueValid());
  EXPECT_EQ(Zero()->getAutomaticZeroValue(), "5");
}

TEST_F(AutomaticZeroPages, AStoredThresholdMarkedEmptyOpensEmptyAndInvalid) {
  // The stored text is 3, but the empty flag has precedence: the entry opens without a text and
  // shows the hint at once.
  auto* screen = Threshold(true, "3", true);
  EXPECT_EQ(screen->text(), QString());
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), screen->rangeHint());
  EXPECT_FALSE(screen->checkCurrentValueValid());
}

TEST_F(AutomaticZeroPages, AKeyBeyondTheRangeOrTheStoredLengthBlinksAndStoresNothing) {
  auto* screen = Threshold(true, "", true);
  const QString upper = QString::number(screen->upperLimit());
  // The digits are taken until the next one would pass the upper limit. What remains is a value
  // within the range, so the status is valid at the end even though keys were refused.
  Type(screen, "99999999");
  EXPECT_LE(screen->text().toDouble(), screen->upperLimit());
  EXPECT_TRUE(Keys()->numberKeyBoardInputValidationStatus());
  screen->inputBarKeyHandle(2);  // long press on delete
  EXPECT_EQ(screen->text(), QString());
  EXPECT_TRUE(Zero()->getAutomaticZeroEmpty());
  // The value stays at 1 however many zeros follow, so the range does not stop the keys here. The
  // stored text may have 14 characters, and that is the limit that has to.
  Type(screen, "1.00000000000000000");
  EXPECT_LE(screen->text().size(), 14);
  EXPECT_LE(Zero()->getAutomaticZeroValue().size(), 14u);
  // Entry and snapshot have to be equal. If the text were cut just on its way into the snapshot,
  // the page would show more than is stored.
  EXPECT_EQ(Zero()->getAutomaticZeroValue(), screen->text().toStdString());
}

TEST_F(AutomaticZeroPages, SpillCorrectionInDifferentialWeighingAsksAndTheAnswerSwitchesBothInOneSnapshot) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "Confirm" : "Cancel");
    auto* screen = Threshold(false, "5", false, 0, 9, true);
    auto* snapshot = Zero();
    // Switching on asks first, because spill correction is on. Until the answer both settings keep
    // their values, and the switch in the title goes back to off.
    screen->contentTitleOnOffSwitch(true);
    EXPECT_EQ(Messages()->getMsgScreenSerialNumber(), 213);
    EXPECT_FALSE(snapshot->getAutomaticZeroOnOff());
    EXPECT_TRUE(snapshot->getDifferentialWeighingSpillCorrection());
    EXPECT_FALSE(Data()->GetContentOnoffChanged());
    // Cancel needs no call to the page: hiding the message is enough, as nothing has been changed
    // before the answer.
    if (confirm) screen->turnOnAutomaticZero();
    Messages()->hideAll();
    EXPECT_EQ(snapshot->getAutomaticZeroOnOff(), confirm);
    EXPECT_EQ(snapshot->getDifferentialWeighingSpillCorrection(), !confirm);
    // Confirm changes both settings in the page's own snapshot, so they are saved or discarded
    // together. After Cancel the snapshot is not even marked as modified.
    EXPECT_EQ(snapshot->isModified(), confirm);
  }
}

TEST_F(AutomaticZeroPages, OtherApplicationsSwitchOnWithoutAMessage) {
  // The same settings as in the test before but with application 0. The two settings exclude each
  // other in differential weighing alone, so here both may be on and no message is shown.
  auto* screen = Threshold(false, "5", false, 0, 0, true);
  screen->contentTitleOnOffSwitch(true);
  EXPECT_NE(Messages()->getMsgScreenSerialNumber(), 213);
  EXPECT_TRUE(Zero()->getAutomaticZeroOnOff());
  EXPECT_TRUE(Zero()->getDifferentialWeighingSpillCorrection());
}

TEST_F(AutomaticZeroPages, ARestrictedUserChangesNothing) {
  auto* screen = Threshold(true, "5");
  Restrict();
  Type(screen, "1");
  screen->inputBarKeyHandle(1);
  screen->inputBarKeyHandle(2);
  screen->contentTitleOnOffSwitch(false);
  // Key 0 of the input bar would open the page of the units. The restricted user stays on 69.
  screen->inputBarKeyHandle(0);
  EXPECT_EQ(Shown(), 69);
  EXPECT_EQ(screen->text(), QStringLiteral("5"));
  EXPECT_FALSE(Zero()->isModified());
  EXPECT_TRUE(Zero()->getAutomaticZeroOnOff());
}

TEST_F(AutomaticZeroPages, AUnitChangeEmptiesTheThresholdAndTheMainUnitNotSelectableListsNothing) {
  Units(2, ThreeUnits());
  const auto make = [] { return new SCR_AutomaticZeroUnitPresenter_C(70); };
  ShowMade<SCR_AutomaticZeroUnitPresenter_C>(70, make, [](auto* top) {
    top->setAutomaticZeroUnit(2);
    top->setAutomaticZeroValue("5");
    top->setAutomaticZeroEmpty(false);
  });
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Automatic zero unit"));
  EXPECT_EQ(Rows(list), (Strings{"createValueRightRadioNewItem|2|g|true|0", "createValueRightRadioNewItem|3|mg|false|0",
                                 "createValueRightRadioNewItem|4|ct|false|0"}));
  Click(2);
  EXPECT_FALSE(Current()->isModified());
  Click(3);
  EXPECT_EQ(Current()->getAutomaticZeroUnit(), 3u);
  // The new unit makes the old number meaningless: 5 typed as grams must not be taken for 5 mg.
  // The threshold is marked empty, and the user has to enter it again.
  EXPECT_TRUE(Current()->getAutomaticZeroEmpty());
  list.calls.clear();
  Units(2, {{0, "x"}, {1, "y"}});
  // The page is opened again without prepared values. With just the two leading entries the list
  // has no rows, even though a unit is set.
  ShowMade<SCR_AutomaticZeroUnitPresenter_C>(70, make, {});
  EXPECT_EQ(Rows(list), Strings{});
}

// ---------------------------------------------------------------- preset tare (71 to 74)

using HMI::SCR_PresetTarePresenter_C;
using HMI::SCR_PresetTareUnitPresenter_C;

class PresetTarePages : public UnitPages {
 protected:
  static HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
  // A 0.1 mg balance whose module reports the preset-tare range [low, high] in grams.
  void Range(double low, double high, double factor = 1.0, uint16_t decimals = 4) {
    // A new Capture puts the fields that are not named here back to their defaults, so a range set
    // earlier in the same test leaves nothing behind. low and high are grams; the factor and the
    // decimals describe the unit that the page shows.
    doubles.settings.capture = GuiTest::ScriptedSettingAccess::Capture{};
    doubles.settings.capture->decimals = 4;
    doubles.settings.capture->presetTareLow = low;
    doubles.settings.capture->presetTareHigh = high;
    doubles.settings.readability = 1;
    doubles.balance.script.capture = {
        .unitFactor = factor, .unitDecimals = decimals, .low = 0, .high = 220.0, .resolution = factor * 0.0001};
  }
  // Page 71 below the top level or page 72 from the work screen over the stored values.
  SCR_PresetTarePresenter_C* Value(int page, bool on, const std::string& text, bool empty = false, uint32_t unit = 0) {
    // Page 71 belongs to level 2 and 72 to level 1. The prepared values thus lie below page 71 and
    // are unmodified in its copy, but they are edits on the very snapshot that page 72 works on.
    return Show<SCR_PresetTarePresenter_C>(page, page == 71 ? 2 : 1, [=](HMI::SCR_ContextualSettingSnapshot_C* top) {
      top->setPresetTareOnOff(on);
      top->setPresetTareValue(text);
      top->setPresetTareEmpty(empty);
      top->setPresetTareUnit(unit);
    });
  }
  static void Type(SCR_PresetTarePresenter_C* screen, const std::string& keys) {
    for (char key : keys) screen->numberKeyHandle(QChar::fromLatin1(key));
  }
  // Page 72 with a stored, unchanged snapshot: the top level's copy saved first.
  // Page 72 over a stored preset tare (record 61200: on, empty, unit, text at 8), unchanged.
  SCR_PresetTarePresenter_C* Stored72(bool on, const std::string& text) {
    // The record has 24 bytes, and the text may take the 16 from byte 8 on. The empty flag follows
    // from the text, so the two cannot contradict each other. Since the values come from the store
    // and not from prepare, the page opens without changes, which the tests of Apply depend on.
    std::vector<uint8_t> record(24, 0);
    record[0] = on ? 1 : 0;
    record[1] = text.empty() ? 1 : 0;
    std::copy(text.begin(), text.end(), record.begin() + 8);
    doubles.settings.items[kBasicWeighingPresetTare] = record;
    return Show<SCR_PresetTarePresenter_C>(72, 1);
  }
  static size_t Refusals(const std::string& log) {
    size_t n = 0;
    // Looks for the common part of the refusal lines, whatever reason follows it. One helper can
    // then count refusals due to a running measurement as well as those due to the user's rights.
    for (size_t at = log.find(" refused: "); at != std::string::npos; at = log.find(" refused: ", at + 1)) ++n;
    return n;
  }
  void SetUp() override {
    UnitPages::SetUp();
    // The tests of saving look for the writes of this record among the recorded calls and compare
    // their order with the calls to the balance.
    doubles.settings.recordedWrites.insert(kBasicWeighingPresetTare);
  }
  static constexpr uint16_t kBasicWeighingPresetTare = 61200;
};

TEST_F(PresetTarePages, TheLimitsAreTheModulesRangeInTheUnitWithANegativeLowerAsZero) {
  // The second case has a lower limit of -5, which must be shown and used as 0. In the third the
  // range starts at 1, so a lone 0 is refused. In the last one 200 g become 200000.0 mg, with the
  // single decimal of that unit.
  struct Case {
    double low, high;
    uint32_t unit;
    double factor;
    uint16_t decimals;
    const char* hint;
    bool zeroTaken;  // a lone 0: taken with a lower limit of 0, refused above it
    const char* title;
  };
  const Case cases[] = {
      {0, 0, 0, 1.0, 4, "0.0000...0.0000", true, "Preset tare in g"},
      {-5, 200, 0, 1.0, 4, "0.0000...200.0000", true, "Preset tare in g"},
      {1, 200, 0, 1.0, 4, "1.0000...200.0000", false, "Preset tare in g"},
      {0, 200, 3, 1000.0, 1, "0.0...200000.0", true, "Preset tare in mg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    Range(c.low, c.high, c.factor, c.decimals);
    auto* screen = Value(71, true, "", true, c.unit);
    EXPECT_EQ(screen->rangeHint(), QString::fromLatin1(c.hint));
    EXPECT_GE(screen->lowerLimit(), 0.0);
    EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QString::fromLatin1(c.title));
    EXPECT_TRUE(Keys()->numberKeyBoardWithCapture());
    // The preset tare is on and its value still empty, which may not be saved. The 0 typed next
    // makes it valid just where the range includes it.
    EXPECT_FALSE(screen->checkCurrentValueValid());  // on and empty
    Type(screen, "0");
    EXPECT_EQ(screen->text() == QStringLiteral("0"), c.zeroTaken);
    EXPECT_EQ(screen->checkCurrentValueValid(), c.zeroTaken);
  }
}

TEST_F(PresetTarePages, WithoutAReportedRangeOnlyZeroIsValidWhileOn) {
  Range(0, 0);
  auto* screen = Value(71, true, "", true);
  // Without a reported range the upper limit is 0, so the 5 is refused at once and the stored
  // value stays marked as empty.
  Type(screen, "5");
  EXPECT_EQ(screen->text(), QString());
  EXPECT_TRUE(Current()->getPresetTareEmpty());
  // Off, anything stored goes.
  auto* off = Value(71, false, "5");
  EXPECT_TRUE(off->checkCurrentValueValid());
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  // The stored 5 was no obstacle while the switch was off. Switching on has to measure it against
  // the range from 0 to 0 again, which makes it invalid and brings up the hint.
  off->contentTitleOnOffSwitch(true);
  EXPECT_FALSE(off->checkCurrentValueValid());
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("0.0000...0.0000"));
}

// The switch turns the keys and the title bar; a keyboard page has no list rows to grey
// (in the program no container to reach, and the list call failed with a FAIL line).
TEST_F(PresetTarePages, TheSwitchTurnsTheKeysAndReachesNoList) {
  Range(0, 200);
  auto* screen = Value(71, false, "0.00");
  list.calls.clear();
  screen->contentTitleOnOffSwitch(true);
  EXPECT_TRUE(Keys()->numberKeyBoardIsActive());
  EXPECT_TRUE(HMI::SCR_RegularScreenDataHandler_C::Instance()->titleBarActive());
  screen->contentTitleOnOffSwitch(false);
  EXPECT_FALSE(Keys()->numberKeyBoardIsActive());
  EXPECT_FALSE(HMI::SCR_RegularScreenDataHandler_C::Instance()->titleBarActive());
  // Lines() is compared and not just the rows, so a status update such as updateAllItemStatus
  // would be noticed too.
  EXPECT_EQ(GuiTest::Lines(list), std::vector<std::string>{});
}

TEST_F(PresetTarePages, TypedTextIsStoredAsTypedAndTooLongATextBlinks) {
  Range(0, 200);
  auto* screen = Value(71, true, "3 ", false);
  EXPECT_EQ(screen->text(), QStringLiteral("3"));  // trailing blanks dropped
  screen->inputBarKeyHandle(2);
  EXPECT_TRUE(Current()->getPresetTareEmpty());
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  Type(screen, "12.5");
  EXPECT_FALSE(Current()->getPresetTareEmpty());
  EXPECT_EQ(Current()->getPresetTareValue(), "12.5");
  EXPECT_TRUE(screen->checkCurrentValueValid());
  screen->inputBarKeyHandle(1);
  // The snapshot gets the text as it stands in the entry, including the point at the end, and not
  // a number formatted anew.
  EXPECT_EQ(Current()->getPresetTareValue(), "12.");
  screen->inputBarKeyHandle(2);
  // 200 is the upper limit itself and is taken. The following 9 would make 2009 and is refused.
  Type(screen, "2009");  // the last key beyond the range
  EXPECT_EQ(Current()->getPresetTareValue(), "200");
  // Out of range, Confirm is refused however the key arrives.
  auto* high = Value(71, true, "300");
  EXPECT_FALSE(high->checkCurrentValueValid());
  high->contentTitleOnOffSwitch(true);
  high->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 71);
}

TEST_F(PresetTarePages, TheIconsTheKeysAndTheBarOfEachPage) {
  Range(0, 200);
  // In the first case the flag for the other icon is set but page 71 keeps its own icon; just page
  // 72 follows the flag. The last column is the page of the units that key 0 opens, 73 or 74.
  struct Case {
    int page;
    bool brazil;
    const char* icon;
    const char* lower;
    int bottom;
    int unitPage;
  };
  const Case cases[] = {
      {71, true, "automation_header_dark", "settings_modifier_header_dark", K::QML_ActionBarBottom_E_GreenOk, 73},
      {72, false, "tare_preset_header_dark", "", K::QML_ActionBarBottom_E_GreenApply, 74},
      {72, true, "tare_preset_brazil_header_dark", "", K::QML_ActionBarBottom_E_GreenApply, 74},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    // The flag is needed while the page is set up and is cleared right after. It sits in the
    // shared work screen handler, and a flag left on would change the icons of later tests.
    Work()->set_isPortugalBrazilIcon(c.brazil);
    auto* screen = c.page == 71 ? Value(71, true, "5") : Stored72(true, "5");
    Work()->set_isPortugalBrazilIcon(false);
    EXPECT_EQ(Keys()->NumberKeyboardTitleBarTopIcon(),
              HMI::GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(c.icon)));
    EXPECT_EQ(Keys()->NumberKeyboardTitleBarTopBottomIcon(),
              HMI::GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(c.lower)));
    EXPECT_EQ(Keys()->NumberKeyboardContentTitleType(), 6);
    EXPECT_EQ(Keys()->NumberKeyboardActionBarTopType(), K::QML_ActionBarTop_E_BackButton);
    EXPECT_EQ(Keys()->NumberKeyboardActionBarBottomType(), c.bottom);
    screen->inputBarKeyHandle(0);
    GuiTest::Flush();
    EXPECT_EQ(Shown(), c.unitPage);
  }
}

TEST_F(PresetTarePages, TheWorkScreensStatusIconsAreMarkedAgainOnSetUp) {
  Range(0, 200);
  // The order is the point of this test. The icon is on while the page is constructed and is then
  // taken away, so setupScreen() can bring it back just from what the constructor remembered.
  Work()->saveCurrentDisplayIconType(K::StatusIconType_E_Net, true);
  auto* screen = new SCR_PresetTarePresenter_C(72, 1);
  Work()->saveCurrentDisplayIconType(K::StatusIconType_E_Net, false);
  ASSERT_FALSE(Work()->getDisplayedIconList().contains(K::StatusIconType_E_Net));
  Running(0);
  Manager()->dropParameterSnapshotArray();
  Manager()->setParameterSnapshotType(HMI::SettingsType_E_Application);
  manager->setCurrentScreen(72, screen);
  screen->initializeData();
  screen->setupScreen();
  EXPECT_TRUE(Work()->getDisplayedIconList().contains(K::StatusIconType_E_Net));
  // Takes the icon out of the shared handler again, which outlives this test.
  Work()->saveCurrentDisplayIconType(K::StatusIconType_E_Net, false);
}

TEST_F(PresetTarePages, TheWorkScreensPageUnderTheInhibitionRefusesEveryEditButApplies) {
  Range(0, 200);
  doubles.balance.script.presetTareApplied = true;
  // Two different causes have to lead to the same locked page: the flag of a running measurement,
  // and a user without the right. The page is opened first and set up again after the lock, so
  // that it reads the new state.
  for (const bool flow : {true, false}) {
    SCOPED_TRACE(flow ? "a measurement flow" : "a restricted user");
    auto* screen = Stored72(true, "5");
    calls.Clear();
    if (flow) {
      Work()->set_isNeedInactiveContextualsetting(true);
    } else {
      Restrict();
    }
    screen->initializeData();
    screen->setupScreen();
    // The title loses its switch, type 0 in place of 6, and neither the keyboard nor its digits
    // are active.
    EXPECT_EQ(Keys()->NumberKeyboardContentTitleType(), 0);
    EXPECT_FALSE(Keys()->numberKeyBoardIsActive());
    EXPECT_FALSE(Keys()->numberKeyBoardIsNumberActive());
    // One function for each way to edit: the switch, a digit, deleting one character, clearing,
    // the key for the unit page and the capture of a weight. Each must log exactly one refusal and
    // stay on 72.
    const std::function<void()> edits[] = {
        [&] { screen->contentTitleOnOffSwitch(false); },
        [&] { Type(screen, "1"); },
        [&] { screen->inputBarKeyHandle(1); },
        [&] { screen->inputBarKeyHandle(2); },
        [&] { screen->inputBarKeyHandle(0); },
        [&] { screen->handleKeyEvent(K::QML_KeyEvent_E_Regular_WeightCapture); },
    };
    for (size_t i = 0; i < std::size(edits); ++i) {
      SCOPED_TRACE(i);
      testing::internal::CaptureStdout();
      edits[i]();
      GuiTest::Flush();
      EXPECT_EQ(Refusals(testing::internal::GetCapturedStdout()), 1u);
      EXPECT_EQ(Shown(), 72);
    }
    EXPECT_EQ(screen->text(), QStringLiteral("5"));
    EXPECT_FALSE(Current()->isModified());
    // A change that reached the copy otherwise is not confirmed either.
    Current()->setPresetTareValue("7");
    testing::internal::CaptureStdout();
    screen->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    EXPECT_EQ(Refusals(testing::internal::GetCapturedStdout()), 1u);
    EXPECT_EQ(Shown(), 72);
    EXPECT_EQ(calls.Starting("SetUserSettingData"), Strings{});
    // Apply with no change stays open.
    Manager()->discardCurrentParameterData();
    screen->initializeData();
    ASSERT_FALSE(Current()->isModified());
    screen->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    EXPECT_EQ(calls.Starting("ActiveCurrentPresetTareValue"), Strings{"ActiveCurrentPresetTareValue"});
    EXPECT_NE(Shown(), 72);
    Work()->set_isNeedInactiveContextualsetting(false);
    if (loggedIn) {
      EXPECT_TRUE(GuiTest::LogInTester(false, {}));
      // Cleared by hand because the tester was logged out here; otherwise TearDown would do it a
      // second time.
      loggedIn = false;
    }
  }
}

TEST_F(PresetTarePages, ApplyWithoutAChangeReappliesTheStoredTareAndWritesNothing) {
  Range(0, 200);
  struct Case {
    bool on;
    bool applied;
    bool leaves;
  };
  // If the tare is on and the balance takes it, the page leaves. If the balance does not, the page
  // stays, with a message and a line in the log. With the tare off the page leaves although the
  // answer is negative, since there is nothing to apply.
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, false, true}};
  for (const Case& c : cases) {
    // Gives 11, 10 and 0 for the three cases: the first digit is the switch, the second the answer
    // of the balance.
    SCOPED_TRACE(c.on * 10 + c.applied);
    doubles.balance.script.presetTareApplied = c.applied;
    auto* screen = Stored72(c.on, "5");
    calls.Clear();
    testing::internal::CaptureStdout();
    screen->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(calls.Starting("ActiveCurrentPresetTareValue"), Strings{"ActiveCurrentPresetTareValue"});
    EXPECT_EQ(calls.Starting("SetUserSettingData"), Strings{});
    EXPECT_EQ(Shown() != 72, c.leaves);
    EXPECT_EQ(log.find("the stored preset tare could not be applied") != std::string::npos, !c.leaves);
    if (!c.leaves) {
      EXPECT_EQ(HMI::SCR_NotificationDataHandler_C::Instance()->BottomLevelMessageTextTop(),
                QStringLiteral("The settings could not be saved."));
      Messages()->hideAll();
    }
  }
}

TEST_F(PresetTarePages, AChangeConfirmedOnTheWorkScreensPageIsSavedThenApplied) {
  Range(0, 200);
  doubles.balance.script.presetTareApplied = true;
  auto* screen = Stored72(false, "");
  calls.Clear();
  screen->contentTitleOnOffSwitch(true);
  Type(screen, "10");
  // The bottom button turns from Apply to Confirm as soon as there is something to save.
  EXPECT_EQ(Keys()->NumberKeyboardActionBarBottomType(), K::QML_ActionBarBottom_E_GreenConfirm);
  screen->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  EXPECT_NE(Shown(), 72);
  const Strings order = calls.All();
  // The figure after the record's number is the switch, so this finds the write that stores the
  // tare as on. Both searches return positions in the same list, and comparing them shows which
  // call came first.
  const auto write = std::find_if(order.begin(), order.end(),
                                  [](const std::string& l) { return l.rfind("SetUserSettingData 61200 1", 0) == 0; });
  const auto apply = std::find(order.begin(), order.end(), "ActiveCurrentPresetTareValue");
  EXPECT_NE(write, order.end());
  EXPECT_NE(apply, order.end());
  // The call that applies the tare carries no value of its own, so the new value has to be saved
  // before it.
  EXPECT_LT(write, apply);
}

TEST_F(PresetTarePages, SwitchedOffOnTheWorkScreensPageTheModulesTareIsClearedAfterTheSave) {
  Range(0, 200);
  doubles.balance.script.presetTareApplied = true;
  auto* screen = Stored72(true, "10");
  calls.Clear();
  // Switching off is saved first, like any other change. After that the tare still active in the
  // balance is cleared, and the call that applies a tare must not appear.
  screen->contentTitleOnOffSwitch(false);
  screen->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  EXPECT_NE(Shown(), 72);
  const Strings order = calls.All();
  const auto write = std::find_if(order.begin(), order.end(), [](const std::string& l) {
    return l.rfind("SetUserSettingData 61200 0", 0) == 0;
  });  // stored off
  const auto clear = std::find(order.begin(), order.end(), "ClearPresetTareValue");
  EXPECT_NE(write, order.end());
  ASSERT_NE(clear, order.end());
  EXPECT_LT(write, clear);
  EXPECT_EQ(calls.Starting("ActiveCurrentPresetTareValue"), Strings{}) << "the business layer applies none that is off";
}

TEST_F(PresetTarePages, AUnitChangeOnEitherUnitPageClearsTheValue) {
  Units(2, ThreeUnits());
  Range(0, 200);
  // The same presenter serves both pages but on different levels: 73 is opened over the value page
  // on level 3, 74 over the work screen's page on level 2.
  for (const auto& [page, level] : {std::pair<int, unsigned char>{73, 3}, {74, 2}}) {
    SCOPED_TRACE(page);
    Show<SCR_PresetTareUnitPresenter_C>(page, level, [](auto* top) {
      top->setPresetTareUnit(2);
      top->setPresetTareValue("5");
      top->setPresetTareEmpty(false);
    });
    EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Preset tare unit"));
    EXPECT_EQ(Rows(list),
              (Strings{"createValueRightRadioNewItem|2|g|true|0", "createValueRightRadioNewItem|3|mg|false|0",
                       "createValueRightRadioNewItem|4|ct|false|0"}));
    list.calls.clear();
    Click(2);
    EXPECT_FALSE(Current()->isModified());
    Click(3);
    EXPECT_EQ(Current()->getPresetTareUnit(), 3u);
    EXPECT_TRUE(Current()->getPresetTareEmpty());
  }
  // The value page shown again opens empty in the new unit.
  auto* screen = Value(71, true, "5", true, 3);
  EXPECT_EQ(screen->text(), QString());
  EXPECT_EQ(Keys()->numberKeyBoardInputButtonValue(), QStringLiteral("mg"));
  list.calls.clear();
  Units(2, {{0, "x"}, {1, "y"}});
  Show<SCR_PresetTareUnitPresenter_C>(73, 3);
  EXPECT_EQ(Rows(list), Strings{});
}

// ---------------------------------------------------------------- dynamic weighing settings (page 439)

class DynamicTopLevel : public TopLevels {
 protected:
  static constexpr uint32_t kDynamic = 4;
  HMI::SCR_DynamicWeighingSettingPresenter_C* OpenDynamic() {
    return Open<HMI::SCR_DynamicWeighingSettingPresenter_C>(kDynamic);
  }
  // The Main tab as shown on return from an editor: its texts are read again.
  Strings Returned(HMI::SCR_DynamicWeighingSettingPresenter_C* screen) {
    // The page reads its texts in initializeData(). Without this call the rebuild would show the
    // values from the time the page was opened.
    screen->initializeData();
    return Rebuild(screen);
  }
};

TEST_F(DynamicTopLevel, TheMainTabShowsTheDurationAndTheStartModeAsStoredOnReturn) {
  auto* screen = OpenDynamic();
  EXPECT_TRUE(Data()->titleBarTopIcon().contains(QStringLiteral("dynamic_weighing_header_dark")));
  struct Case {
    int mode;
    std::string startRow;
  };
  // Mode 1 needs a second line for the delay and therefore another row type. Mode 2 is manual. For
  // 0 the text stays empty here, although the editor on page 442 ticks "Manual" for it.
  const Case cases[] = {
      {1, "createLabelAndMainlineSublineItem|1|Start mode|Automatic|After 3 seconds|0"},
      {2, "createLabelValueNewItem|1|Start mode|Manual|0"},
      {0, "createLabelValueNewItem|1|Start mode||0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Snapshot()->setDynamicWeighingMeasureDuration(10);
    Snapshot()->setDynamicWeighingStartMode(static_cast<BalanceBusiness::APP_DynamicWeighingStartMode_E>(c.mode));
    const Strings rows = Returned(screen);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "createLabelValueNewItem|0|Measurement duration|10 seconds|0");
    EXPECT_EQ(rows[1], c.startRow);
    EXPECT_EQ(rows[2], "createTitleSectionItem|1000|Initial values for weighing|||1");
    EXPECT_EQ(rows[3].rfind("createLabelValueNewItem|2|Unit|", 0), 0u) << rows[3];
  }
}

TEST_F(DynamicTopLevel, WeighingHasTheInfoWeightAndNoCaptureModeAutomationTheSampleTareAndNoRecall) {
  auto* screen = OpenDynamic();
  const Strings weighing = Tab(23);
  EXPECT_TRUE(Contains(weighing, "|0|Info weight|"));
  EXPECT_FALSE(Contains(weighing, "Weight capture mode"));
  EXPECT_TRUE(Contains(weighing, "|1000|Series / Statistics|"));
  EXPECT_TRUE(Contains(weighing, "|5|Statistical calculations|"));

  // The sample tare is item 4 but stands first in the tab, above the section with the general
  // automation. While it is on, its row has a second line that says when the balance is tared.
  Snapshot()->setDynamicWeighingSampleTare(true);
  Strings automation = Tab(24);
  ASSERT_FALSE(automation.empty());
  EXPECT_EQ(automation[0], "createLabelAndMainlineSublineItem|4|Sample tare|Active|When sample removed|0");
  ASSERT_GE(automation.size(), 2u);
  EXPECT_EQ(automation[1], "createTitleSectionItem|1000|General weighing automation|||1");
  EXPECT_TRUE(Contains(automation, "|0|Automatic zero|"));
  EXPECT_TRUE(Contains(automation, "|1|Automatic tare|"));
  EXPECT_TRUE(Contains(automation, "|2|Preset tare|"));
  EXPECT_FALSE(Contains(automation, "Recall weight"));
  Snapshot()->setDynamicWeighingSampleTare(false);
  // Rebuild works on the tab that is shown, which is still the automation. The inactive sample
  // tare has nothing to add on a second line and changes to the plain row.
  automation = Rebuild(screen);
  ASSERT_FALSE(automation.empty());
  EXPECT_EQ(automation[0], "createLabelValueNewItem|4|Sample tare|Inactive|0");
}

TEST_F(DynamicTopLevel, TheItemsOpenTheirEditorsOffTheStack) {
  struct Case {
    int tab, item, page;
  };
  // Items are given by index, not by position: the unit is item 2 of the Main tab although a
  // section title stands above it, and the sample tare is item 4 of the automation.
  const Case cases[] = {{21, 0, 440}, {21, 1, 442}, {21, 2, 57}, {24, 4, 443}, {24, 0, 69}, {24, 2, 71}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tab << "/" << c.item);
    OpenDynamic();
    if (c.tab != 21) Tab(c.tab);
    Click(c.item);
    EXPECT_EQ(Shown(), c.page);
  }
}

TEST_F(DynamicTopLevel, PublishingGreysTheListAndMarksThePublishStart) {
  auto* screen = OpenDynamic();
  doubles.balance.script.publishType = 22;  // one sample: no busy page over it
  EXPECT_FALSE(screen->get_publishStart());
  // The calls are cleared right before the event, so the greying found afterwards must have come
  // from it and not from the opening of the page.
  list.calls.clear();
  screen->handleBalanceEvent(132);
  GuiTest::Flush();
  EXPECT_TRUE(screen->get_publishStart());
  EXPECT_TRUE(Contains(Lines(list), "updateAllItemStatus|3"));
  // A second publication begins while the first mark is still set. The page must react to it all
  // the same and open the busy page, as type 1 requires.
  doubles.balance.script.publishType = 1;
  screen->handleBalanceEvent(132);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 501);
}

// ---------------------------------------------------------------- the number editors (440, 441, 515, 518)

class RangeEditors : public UnitPages {
 protected:
  // The entry emptied, then the text typed key by key.
  static void Type(HMI::SCR_RangeNumberEntryBase_C* screen, const QString& text) {
    screen->inputBarKeyHandle(2);
    for (QChar key : text) screen->numberKeyHandle(key);
  }
  static HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
  // The work screen's page over the store's record: the application's record answered
  // from the doubles with the byte at offset set, its writes recorded.
  template <typename Presenter>
  Presenter* FromWorkScreen(int page, uint32_t application, size_t offset, uint8_t value) {
    Record(application);
    // The offset belongs to a number of one or two bytes, so the byte after it is cleared as well.
    // For the duration that is the upper half of the same number; in the differential record it is
    // the count of back-weighings, which becomes 0.
    Item(StorageOf(application).main)[offset] = value;
    Item(StorageOf(application).main)[offset + 1] = 0;
    return Show<Presenter>(page, 1, {}, application);
  }
};

TEST_F(RangeEditors, TheDurationTakesWholeSecondsFromThreeToOneHundredTwenty) {
  auto* screen = Show<HMI::SCR_DynamicMeasureDurationPresenter_C>(
      440, 2,
      [](auto* top) { dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(top)->setDynamicWeighingMeasureDuration(10); },
      4);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("10"));
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("Measuring duration in seconds"));
  EXPECT_EQ(screen->rangeHint(), QStringLiteral("3...120"));
  EXPECT_FALSE(Keys()->numberKeyBoardWithDot());
  auto* snapshot = dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(Current());
  // The 2 is taken as text because 20 begins with it, but it may not be saved while it stands
  // alone. 45 comes last, as the check after the loop reads what the last entry stored.
  const std::pair<const char*, bool> cases[] = {{"3", true}, {"120", true}, {"2", false}, {"45", true}};
  for (const auto& [typed, valid] : cases) {
    SCOPED_TRACE(typed);
    Type(screen, QString::fromLatin1(typed));
    EXPECT_EQ(screen->text(), QString::fromLatin1(typed));
    EXPECT_EQ(Keys()->NumberKeyboardSaveButtonActive(), valid);
    EXPECT_EQ(screen->checkAllValuesValid() == 0, valid);
  }
  EXPECT_EQ(snapshot->getDynamicWeighingMeasureDuration(), 45);
  // 121 cannot be typed, nor a dot, nor a fourth digit.
  Type(screen, QStringLiteral("121"));
  EXPECT_EQ(screen->text(), QStringLiteral("12"));
  screen->numberKeyHandle(QLatin1Char('.'));
  EXPECT_EQ(screen->text(), QStringLiteral("12"));
  // The keys 1 and 2 were accepted and each was written at once. The refused third digit and the
  // refused point must leave this 12 alone.
  EXPECT_EQ(snapshot->getDynamicWeighingMeasureDuration(), 12);
}

// The level-1 pages of the work screen's keys: nothing invalid is ever applied to the
// balance, and a valid value is applied before the page leaves.
TEST_F(RangeEditors, TheWorkScreensNumberPagesApplyOnlyAValidValue) {
  // offset and applied tell where the value must arrive in the stored record. partial is an entry
  // that may not be saved: a 2 for the duration, and nothing at all for the samples.
  struct Case {
    const char* name;
    std::function<HMI::SCR_RangeNumberEntryBase_C*()> open;
    uint16_t item;
    size_t offset;
    const char* partial;  // typed, not valid
    const char* valid;
    uint8_t applied;
  };
  const Case cases[] = {
      {"441", [this] { return FromWorkScreen<HMI::SCR_DynamicMeasureDurationPresenter_C>(441, 4, 152, 10); }, 61107,
       152, "2", "30", 30},
      {"518", [this] { return FromWorkScreen<HMI::SCR_DifferentialWeighingSamplesPresenter_C>(518, 9, 152, 5); }, 61112,
       152, "", "12", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* screen = c.open();
    // A copy of the stored record from before the keys. After the refused Confirm the record must
    // still be equal to it, which covers its other fields too.
    const Bytes before = Item(c.item);
    // The close button and the green OK of a top level.
    EXPECT_EQ(Keys()->NumberKeyboardActionBarTopType(), K::QML_ActionBarTop_E_CloseBackButton);
    EXPECT_EQ(Keys()->NumberKeyboardActionBarBottomType(), K::QML_ActionBarBottom_E_GreenOk);
    const int page = Shown();
    Type(screen, QString::fromLatin1(c.partial));
    EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
    calls.Clear();
    screen->ConfirmButtonHandler();  // the key arrives although the button is off
    GuiTest::Flush();
    EXPECT_EQ(Shown(), page);
    EXPECT_EQ(Writes(), Strings{});
    EXPECT_EQ(Item(c.item), before);
    Type(screen, QString::fromLatin1(c.valid));
    screen->ConfirmButtonHandler();
    GuiTest::Flush();
    EXPECT_NE(Shown(), page);
    EXPECT_EQ(Item(c.item)[c.offset], c.applied);
  }
}

TEST_F(RangeEditors, TheSamplesTakeOneToTwoHundredWithoutALeadingZero) {
  auto* screen = Show<HMI::SCR_DifferentialWeighingSamplesPresenter_C>(
      515, 2,
      [](auto* top) { dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(top)->setDifferentialWeighingSampleNumber(0); },
      9);
  auto* snapshot = dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(Current());
  // A stored 0 opens empty with the hint.
  EXPECT_EQ(screen->text(), QString());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("1...200"));
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("Samples"));
  // A 0 at the start is refused, although a stored 0 opened the page. The count begins at 1, so no
  // valid number can start with it.
  screen->numberKeyHandle(QLatin1Char('0'));
  EXPECT_EQ(screen->text(), QString());
  // Typed without the helper, which would empty the entry first; here the digits have to work on
  // the entry as the page opened it.
  for (QChar key : QStringLiteral("200")) screen->numberKeyHandle(key);
  EXPECT_EQ(screen->text(), QStringLiteral("200"));
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  EXPECT_EQ(snapshot->getDifferentialWeighingSampleNumber(), 200);
  screen->numberKeyHandle(QLatin1Char('1'));
  EXPECT_EQ(screen->text(), QStringLiteral("200"));
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("1...200"));
  // Cleared: the save button goes off and Confirm is refused.
  screen->inputBarKeyHandle(2);
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("1...200"));
  const unsigned char level = Manager()->getCurrentSnapshotLevel();
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), level);
  EXPECT_EQ(Shown(), 515);
  // Not one of the accepted values has reached the top level. The 200 was written to the page's
  // own copy, and without a successful Confirm it stays there.
  EXPECT_EQ(At<SCR_ApplicationSettingSnapshot_C>(1)->getDifferentialWeighingSampleNumber(), 0);
}

TEST_F(RangeEditors, WithoutTheConfigureRightTheWorkScreensPagesChangeAndApplyNothing) {
  Restrict();
  auto* screen = FromWorkScreen<HMI::SCR_DifferentialWeighingSamplesPresenter_C>(518, 9, 152, 5);
  screen->inputBarKeyHandle(2);
  screen->numberKeyHandle(QLatin1Char('7'));
  // The 5 comes from the stored record. It is still there after clearing and typing, so both keys
  // were refused and the entry was not emptied in between.
  EXPECT_EQ(screen->text(), QStringLiteral("5"));
  calls.Clear();
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Writes(), Strings{});
}

// ---------------------------------------------------------------- the choice pages

class ChoicePages : public UnitPages {
 protected:
  using Prepare = std::function<void(SCR_ApplicationSettingSnapshot_C*)>;
  // Shows a choice page over a top level that prepare has edited through the application's own
  // snapshot class. The test for an empty prepare is needed because calling an empty std::function
  // throws. Level 2 is the page below the settings; pass 1 for a page opened from the work screen.
  template <typename Presenter>
  Presenter* ShowChoice(int page, uint32_t application, const Prepare& prepare, unsigned char level = 2) {
    return ShowMade<Presenter>(
        page, [page, level] { return MakeChoice<Presenter>(page, level); },
        [prepare](HMI::SCR_ContextualSettingSnapshot_C* top) {
          if (prepare) prepare(dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(top));
        },
        application);
  }
  template <typename Presenter>
  static Presenter* MakeChoice(int page, unsigned char level) {
    // Some of the pages are made from a number and a level, others from the number alone. if
    // constexpr drops the branch that does not fit, which an ordinary if could not do, since both
    // branches would have to compile for each presenter.
    if constexpr (std::is_constructible_v<Presenter, int, unsigned char>) {
      return new Presenter(page, level);
    } else {
      return new Presenter(page);
    }
  }
  SCR_ApplicationSettingSnapshot_C* Edited() { return dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(Current()); }
};

// The two difference-unit pages over their own fields: bit 0 and bits 5 to 7 pass
// through, only the items 1 to 4 toggle their bits.
TEST_F(ChoicePages, TheDifferenceUnitsToggleOnlyTheBitsOfTheirItems) {
  struct Case {
    int page;
    uint32_t application;
    std::function<void(SCR_ApplicationSettingSnapshot_C*, unsigned char)> set;
    std::function<unsigned char(SCR_ApplicationSettingSnapshot_C*)> get;
  };
  const Case cases[] = {
      {446, 26, [](auto* s, unsigned char v) { s->setBackWeighingDifferenceUnit(v); },
       [](auto* s) { return s->getBackWeighingDifferenceUnit(); }},
      {512, 9, [](auto* s, unsigned char v) { s->setDifferentialWeighingDifferenceUnit(v); },
       [](auto* s) { return s->getDifferentialWeighingDifferenceUnit(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    list.calls.clear();
    // 0xE4 is 1110 0100 in binary. Bit 2 belongs to item 2, and the three upper bits belong to no
    // item, so they show whether a click leaves foreign bits alone.
    const auto prepare = [&c](SCR_ApplicationSettingSnapshot_C* top) { c.set(top, 0xE4); };  // bits 2, 5, 6, 7
    HMI::SCR_ApplicationChoicePresenter_C* screen =
        c.page == 446
            ? static_cast<HMI::SCR_ApplicationChoicePresenter_C*>(
                  ShowChoice<HMI::SCR_BackWeighingDifferenceUnitPresenter_C>(c.page, c.application, prepare))
            : ShowChoice<HMI::SCR_DifferentialWeighingDifferenceUnitPresenter_C>(c.page, c.application, prepare);
    EXPECT_EQ(screen->ContentTitleMainText(), QStringLiteral("Difference unit"));
    // Item 0, the weight, is drawn with a tick and in state 1 although bit 0 is not set in 0xE4.
    // The page treats it as fixed and does not read it from the value.
    EXPECT_EQ(Rows(list), (Strings{"createLabelCheckboxIconItemNew|0|Weight|true|1",
                                   "createValueCheckboxIconItemNew|1|Percentage (%)|false|0",
                                   "createValueCheckboxIconItemNew|2|Absolute percentage (% Abs.)|true|0",
                                   "createValueCheckboxIconItemNew|3|ATRO moisture content (%AM)|false|0",
                                   "createValueCheckboxIconItemNew|4|ATRO dry content (%AD)|false|0"}));
    for (int item : {0, 5, 9, -1}) {
      SCOPED_TRACE(item);
      Click(item);
      EXPECT_EQ(c.get(Edited()), 0xE4);
    }
    EXPECT_FALSE(Edited()->isModified());
    Click(1);
    // Item 1 sets bit 1, so 0xE4 becomes 0xE6. Item 4 then sets bit 4 and gives 0xF6. The same two
    // clicks again clear both bits.
    EXPECT_EQ(c.get(Edited()), 0xE6);
    Click(4);
    EXPECT_EQ(c.get(Edited()), 0xF6);
    Click(4);
    Click(1);
    // Back to its start, still modified: the save menu stays.
    EXPECT_EQ(c.get(Edited()), 0xE4);
    EXPECT_TRUE(Edited()->isModified());
    EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BlueXButton);
  }
}

// The radio pages: the stored value marks its item, a value no item offers marks none,
// and only an offered item other than the marked one changes the value.
TEST_F(ChoicePages, TheRadioPagesTakeOnlyAnOfferedItemOtherThanTheSelected) {
  // open shows the page with a stored value, and rows is what it must then list. refused are
  // clicks without effect, which include the item already ticked. tapped is a click that is taken,
  // and stored the value it leaves, which is not the item's index on all the pages.
  struct Case {
    const char* name;
    std::function<HMI::SCR_ApplicationChoicePresenter_C*()> open;
    const char* title;
    Strings rows;
    std::vector<int> refused;
    int tapped;
    std::function<int(SCR_ApplicationSettingSnapshot_C*)> get;
    int stored;
  };
  using Sign = BalanceBusiness::APP_BackWeighingDiffValue_E;
  using Places = BalanceBusiness::APP_ApplDecimalPlaces_E;
  // Builds the rows for one to five places with a tick at the selected number. A number outside
  // that range, such as 0, matches none and gives a list without a tick, as it is needed for the
  // stored values 0 and 6.
  const auto places = [](int selected) {
    Strings rows;
    for (int n = 1; n <= 5; ++n)
      rows.push_back("createValueRightRadioNewItem|" + std::to_string(n) + "|" + std::to_string(n) + "|" +
                     (n == selected ? "true" : "false") + "|0");
    return rows;
  };
  const Case cases[] = {
      {"447 sign 3",
       [this] {
         return ShowChoice<HMI::SCR_BackWeighingDifferenceValuePresenter_C>(
             447, 26, [](auto* s) { s->setBackWeighingDifferenceValue(static_cast<Sign>(3)); });
       },
       "Difference value",
       {"createValueRightRadioNewItem|1|Unsigned (absolute value)|false|0",
        "createValueRightRadioNewItem|2|Signed|false|0"},
       {0, 3, -1},
       2,
       [](auto* s) { return static_cast<int>(s->getBackWeighingDifferenceValue()); },
       2},
      {"447 sign 2",
       [this] {
         return ShowChoice<HMI::SCR_BackWeighingDifferenceValuePresenter_C>(
             447, 26, [](auto* s) { s->setBackWeighingDifferenceValue(static_cast<Sign>(2)); });
       },
       "Difference value",
       {"createValueRightRadioNewItem|1|Unsigned (absolute value)|false|0",
        "createValueRightRadioNewItem|2|Signed|true|0"},
       {2, 0},
       1,
       [](auto* s) { return static_cast<int>(s->getBackWeighingDifferenceValue()); },
       1},
      {"513 unsigned",
       [this] {
         return ShowChoice<HMI::SCR_DifferentialWeighingDifferenceValuePresenter_C>(
             513, 9, [](auto* s) { s->setDifferentialWeighingDifferenceValue(false); });
       },
       "Difference value",
       {"createValueRightRadioNewItem|0|Unsigned (absolute value)|true|0",
        "createValueRightRadioNewItem|1|Signed|false|0"},
       {0, 2, 5},
       1,
       [](auto* s) { return s->getDifferentialWeighingDifferenceValue() ? 1 : 0; },
       1},
      {"448 places 0",
       [this] {
         return ShowChoice<HMI::SCR_BackWeighingDecimalPlacesPresenter_C>(
             448, 26, [](auto* s) { s->setBackWeighingDecimalPlaces(static_cast<Places>(0)); });
       },
       "% decimal places",
       places(0),
       {0, 6},
       3,
       [](auto* s) { return static_cast<int>(s->getBackWeighingDecimalPlaces()); },
       3},
      {"514 places 6",
       [this] {
         return ShowChoice<HMI::SCR_DifferentialWeighingDecimalPlacesPresenter_C>(
             514, 9, [](auto* s) { s->setDifferentialWeighingDecimalPlaces(static_cast<Places>(6)); });
       },
       "% decimal places",
       places(0),
       {0, 6},
       5,
       [](auto* s) { return static_cast<int>(s->getDifferentialWeighingDecimalPlaces()); },
       5},
      {"516 back-weighings 4",
       [this] {
         // The items count from 0 and the stored number from 1, so item 1 means two back-weighings
         // per sample and stores 2. The 4 prepared here lies beyond the last item and ticks none.
         return ShowChoice<HMI::SCR_DifferentialWeighingBackweighingsPresenter_C>(
             516, 9, [](auto* s) { s->setDifferentialWeighingBackWeighingNumber(4); });
       },
       "Back-weighings",
       {"createValueRightRadioNewItem|0|1 per sample|false|0", "createValueRightRadioNewItem|1|2 per sample|false|0",
        "createValueRightRadioNewItem|2|3 per sample|false|0"},
       {3, -1},
       1,
       [](auto* s) { return int{s->getDifferentialWeighingBackWeighingNumber()}; },
       2},
      {"517 sequence 2",
       [this] {
         // A stored 2 is shown as "Sample by sample", the same as a stored 1. A click on that item
         // is refused because it is already ticked, so the 2 stays until another item is chosen.
         return ShowChoice<HMI::SCR_DifferentialWeighingSequencePresenter_C>(517, 9, [](auto* s) {
           s->setDifferentialWeighingWeighSequence(static_cast<BalanceBusiness::APP_DifferentialWeighingSequence_E>(2));
         });
       },
       "Weighing sequence",
       {"createValueRightRadioNewItem|0|Initial weights first|false|0",
        "createValueRightRadioNewItem|1|Sample by sample|true|0",
        "createPureHeadlineTextItem|Navigation to any sample is always possible."},
       {1, 2},
       0,
       [](auto* s) { return static_cast<int>(s->getDifferentialWeighingWeighSequence()); },
       0},
      {"442 start 0",
       [this] {
         // A stored 0 is shown as manual here. The click on automatic stores 1; what a return to
         // manual stores is checked in a test of its own.
         return ShowChoice<HMI::SCR_DynamicStartModePresenter_C>(442, 4, [](auto* s) {
           s->setDynamicWeighingStartMode(static_cast<BalanceBusiness::APP_DynamicWeighingStartMode_E>(0));
         });
       },
       "Start mode",
       {"createValueRightRadioNewItem|0|Manual|true|0",
        "createValueRightRadioNewItem|1|Automatic \u2013 After 3 seconds|false|0"},
       {0, 2},
       1,
       [](auto* s) { return static_cast<int>(s->getDynamicWeighingStartMode()); },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* screen = c.open();
    EXPECT_EQ(screen->ContentTitleMainText(), QString::fromLatin1(c.title));
    EXPECT_EQ(Rows(list), c.rows);
    const int before = c.get(Edited());
    // Clears the calls made while the page was built, so the check after the refused clicks can
    // require that not one selection update was sent.
    list.calls.clear();
    for (int item : c.refused) {
      SCOPED_TRACE(item);
      Click(item);
      EXPECT_EQ(c.get(Edited()), before);
    }
    EXPECT_FALSE(Edited()->isModified());
    EXPECT_FALSE(Contains(Lines(list), "updateSelectedState"));
    Click(c.tapped);
    EXPECT_EQ(c.get(Edited()), c.stored);
    EXPECT_TRUE(Edited()->isModified());
    EXPECT_TRUE(Contains(Lines(list), "updateSelectedState|" + std::to_string(c.tapped) + "|true"));
  }
}

TEST_F(ChoicePages, TheStartModeStoresManualAsTwoAfterAutomatic) {
  ShowChoice<HMI::SCR_DynamicStartModePresenter_C>(442, 4, [](auto* s) {
    s->setDynamicWeighingStartMode(static_cast<BalanceBusiness::APP_DynamicWeighingStartMode_E>(0));
  });
  // Manual is already ticked for the stored 0, so a click on it would be refused. The way through
  // automatic is needed before the click on manual can store its own value, 2.
  Click(1);
  Click(0);
  EXPECT_EQ(static_cast<int>(Edited()->getDynamicWeighingStartMode()), 2);
  Click(1);
  Click(1);
  EXPECT_EQ(static_cast<int>(Edited()->getDynamicWeighingStartMode()), 1);
}

TEST_F(ChoicePages, AStoredSequenceOfTwoIsWrittenBackAsOne) {
  ShowChoice<HMI::SCR_DifferentialWeighingSequencePresenter_C>(517, 9, [](auto* s) {
    s->setDifferentialWeighingWeighSequence(static_cast<BalanceBusiness::APP_DifferentialWeighingSequence_E>(2));
  });
  // Item 1 carries the tick for the stored 2 and would take no click. After the step to item 0 the
  // second click is a real choice, and it stores 1.
  Click(0);
  Click(1);
  EXPECT_EQ(static_cast<int>(Edited()->getDifferentialWeighingWeighSequence()), 1);
}

TEST_F(ChoicePages, ABackWeighingCountOutsideOneToThreeWarnsOnce) {
  // Both numbers lie right outside 1 to 3. The warning is written while the page is opened, so the
  // capture has to begin before that.
  for (int stored : {0, 4}) {
    SCOPED_TRACE(stored);
    testing::internal::CaptureStdout();
    ShowChoice<HMI::SCR_DifferentialWeighingBackweighingsPresenter_C>(516, 9, [stored](auto* s) {
      s->setDifferentialWeighingBackWeighingNumber(static_cast<unsigned char>(stored));
    });
    const std::string log = testing::internal::GetCapturedStdout();
    const std::string line = "m_backweighingNumber: " + std::to_string(stored);
    size_t count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    EXPECT_EQ(count, 1u) << log;
  }
}

TEST_F(ChoicePages, TheSampleTareSwitchWritesItsLevelAtOnceAndBackDiscardsIt) {
  auto* screen = ShowMade<HMI::SCR_DynamicSampleTarePresenter_C>(
      443, [] { return new HMI::SCR_DynamicSampleTarePresenter_C(443); },
      [](HMI::SCR_ContextualSettingSnapshot_C* top) {
        dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(top)->setDynamicWeighingSampleTare(true);
      },
      4);
  EXPECT_EQ(screen->ContentTitleMainText(), QStringLiteral("Sample tare"));
  EXPECT_EQ(screen->ContentTitleType(), 6);
  EXPECT_TRUE(Data()->GetContentOnoffChanged());
  EXPECT_EQ(Rows(list), Strings{"createPureHeadlineTextItem|The balance is automatically tared after result when the "
                                "sample is removed from the weighing pan."});
  list.calls.clear();
  screen->contentTitleOnOffSwitch(false);
  EXPECT_FALSE(Edited()->getDynamicWeighingSampleTare());
  EXPECT_TRUE(Contains(Lines(list), "updateAllItemStatus|3"));
  // The switch has changed the copy of the page, but level 1 still has the sample tare on. Back
  // then drops the copy, and level 1 must be the same afterwards.
  EXPECT_TRUE(At<SCR_ApplicationSettingSnapshot_C>(1)->getDynamicWeighingSampleTare());
  screen->BackButtonHandler();
  GuiTest::Flush();
  EXPECT_TRUE(At<SCR_ApplicationSettingSnapshot_C>(1)->getDynamicWeighingSampleTare());
}

// Page 519 over the work screen: the close button, Confirm applies to the balance at
// once and leaves only when saved; without the right nothing changes.
TEST_F(ChoicePages, TheWorkScreensSequencePageAppliesAtOnceAndOnlyWithTheRight) {
  Record(9);
  // The sequence takes the four bytes from 156 on. They are set to 0 so that "Initial weights
  // first" is stored and item 1 is a real change.
  Item(61112)[156] = 0;
  Item(61112)[157] = Item(61112)[158] = Item(61112)[159] = 0;
  const Bytes before = Item(61112);
  auto* screen = ShowChoice<HMI::SCR_DifferentialWeighingSequencePresenter_C>(519, 9, {}, 1);
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_CloseBackButton);
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenOk);
  // The first Confirm fails because the record refuses the write. The page has to stay and the
  // record must be unchanged; with the write allowed again the second Confirm needs no new click,
  // since the choice was kept.
  doubles.settings.refusedWrites.insert(61112);
  Click(1);
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 519);
  EXPECT_EQ(Item(61112), before);
  Messages()->hideAll();
  doubles.settings.refusedWrites.clear();
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_NE(Shown(), 519);
  EXPECT_EQ(Item(61112)[156], 1);

  Restrict();
  // Puts the record back to the sequence 0, which the first half of the test has changed to 1, so
  // that the same click is again an edit and can be refused.
  Item(61112) = before;
  screen = ShowChoice<HMI::SCR_DifferentialWeighingSequencePresenter_C>(519, 9, {}, 1);
  list.calls.clear();
  Click(1);
  EXPECT_FALSE(Edited()->isModified());
  // The refused click is answered with an update that takes the tick off the item again, because
  // the screen may already have moved it.
  EXPECT_TRUE(Contains(Lines(list), "updateSelectedState|1|false"));
}

// ---------------------------------------------------------------- additional samples (529) and page 531

class AdditionalSamples : public UnitPages {
 protected:
  using Screen = HMI::SCR_DifferentialWeighingAdditionalSamplesPresenter_C;
  // Page 529 over the running series' record with so many samples configured.
  Screen* Open529(uint8_t configured) {
    Record(9);
    // Byte 152 of the record holds the configured number of samples, from which the page works out
    // how many may still be added.
    Item(61112)[152] = configured;
    return ShowMade<Screen>(
        529, [] { return new Screen(529); }, {}, 9);
  }
  static void Type(Screen* screen, const QString& text) {
    screen->inputBarKeyHandle(2);
    for (QChar key : text) screen->numberKeyHandle(key);
  }
  static HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
  Strings Added() { return calls.Starting("AddSamples"); }
};

TEST_F(AdditionalSamples, TheLimitIsWhatTheSeriesLeavesAndNeverWraps) {
  // The limit is 200 less the configured number and never below 0: 199 leaves 1, and for 255 the
  // result must be 0 and not -55 or a wrapped positive number. The page opens with a 1 in each
  // case, which is valid only where the limit is at least 1.
  const struct {
    uint8_t configured;
    int upper;
    bool oneValid;
  } cases[] = {{20, 180, true}, {199, 1, true}, {200, 0, false}, {201, 0, false}, {255, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.configured));
    auto* screen = Open529(c.configured);
    EXPECT_EQ(screen->upperLimit(), c.upper);
    EXPECT_EQ(screen->text(), QStringLiteral("1"));
    EXPECT_EQ(Keys()->NumberKeyboardSaveButtonActive(), c.oneValid);
    EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("Additional samples"));
    Type(screen, QStringLiteral("1"));
    // With a limit of 0 even the 1 is refused as a key, so the entry stays empty after it was
    // cleared and the hint shows a range that no number can meet.
    EXPECT_EQ(screen->text(), c.oneValid ? QStringLiteral("1") : QString());
    EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), c.oneValid ? QString() : "1..." + QString::number(c.upper));
    calls.Clear();
    screen->ConfirmButtonHandler();
    GuiTest::Flush();
    if (!c.oneValid) {
      EXPECT_EQ(Shown(), 529) << "nothing to add: Confirm only greys the save button";
      EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
      EXPECT_EQ(Writes(), Strings{});
      EXPECT_EQ(Added(), Strings{});
    } else {
      // The application is told the new total and not the number added: with 20 configured and 1
      // entered the call carries 21.
      EXPECT_EQ(Added(), Strings{"AddSamples " + std::to_string(c.configured + 1)});
    }
  }
}

TEST_F(AdditionalSamples, AnEmptyEntryShowsTheHintAndKeepsSaveOff) {
  auto* screen = Open529(20);
  screen->inputBarKeyHandle(1);  // the last digit
  EXPECT_EQ(screen->text(), QString());
  // An empty entry counts as 0 and is thus below the lower limit of 1, which is what keeps the
  // save button off.
  EXPECT_EQ(screen->value(), 0);
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("1...180"));
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  calls.Clear();
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 529);
  EXPECT_EQ(Writes(), Strings{});
  EXPECT_EQ(Added(), Strings{});
  screen->numberKeyHandle(QLatin1Char('7'));
  EXPECT_TRUE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  // 181 would leave the limit: the third digit is refused.
  Type(screen, QStringLiteral("181"));
  EXPECT_EQ(screen->text(), QStringLiteral("18"));
}

TEST_F(AdditionalSamples, ConfirmStoresTheNewTotalThenTellsTheApplication) {
  auto* screen = Open529(20);
  Type(screen, QStringLiteral("5"));
  calls.Clear();
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  // 20 configured and 5 entered make 25 in the stored record. The same 25 has to go to the
  // application afterwards.
  EXPECT_EQ(Item(61112)[152], 25);
  const Strings all = calls.All();
  // The two calls are looked up in one list so that their positions can be compared. Both must be
  // found first, or the comparison would set a position against the end of the list.
  const auto saved = std::find_if(all.begin(), all.end(),
                                  [](const std::string& c) { return c.rfind("SetUserSettingData 61112", 0) == 0; });
  const auto added = std::find(all.begin(), all.end(), std::string("AddSamples 25"));
  ASSERT_NE(saved, all.end());
  ASSERT_NE(added, all.end());
  EXPECT_LT(saved - all.begin(), added - all.begin()) << "saved before the application hears of it";
  EXPECT_NE(Shown(), 529);
}

TEST_F(AdditionalSamples, AFailedSaveSaysSoKeepsTheEntryAndTellsTheApplicationNothing) {
  auto* screen = Open529(20);
  Type(screen, QStringLiteral("5"));
  // Refuses the write of the record. The application must then hear nothing, as it would otherwise
  // go on with a total that is not stored.
  doubles.settings.refusedWrites.insert(61112);
  calls.Clear();
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 529);
  EXPECT_EQ(Added(), Strings{});
  EXPECT_EQ(HMI::SCR_NotificationDataHandler_C::Instance()->BottomLevelMessageTextTop(),
            QStringLiteral("The settings could not be saved."));
  EXPECT_EQ(screen->text(), QStringLiteral("5"));
  // Allowed again, the same Confirm adds the five once.
  Messages()->hideAll();
  doubles.settings.refusedWrites.clear();
  calls.Clear();
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  // 25 and not 30: the total is again 20 plus 5, so the failed attempt has not left its sum behind
  // in the page or its snapshot.
  EXPECT_EQ(Item(61112)[152], 25);
  EXPECT_EQ(Added(), Strings{"AddSamples 25"});
}

TEST_F(AdditionalSamples, ARefusedAdditionStaysOnThePage) {
  auto* screen = Open529(20);
  Type(screen, QStringLiteral("5"));
  // The application turns the samples down here, whereas in the test before it was the store. The
  // page must not leave in this case either.
  doubles.balance.script.addSamplesAccepted = false;
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 529);
}

TEST_F(AdditionalSamples, TheInitialWeightsPageOffersThePlusBelowTwoHundredAndItsOkGoesOn) {
  using Page = HMI::SCR_DifferentialWeighingInitialWeightCompletePresenter_C;
  const QString start =
      QStringLiteral("All initial weights values have been collected.<br/><br/>Proceed with the final weighings.");
  // The two values lie on either side of the limit. With 20 samples there is room for more, so the
  // plus is offered and mentioned in the text; with 200 both have to be absent.
  for (const uint8_t configured : {20, 200}) {
    SCOPED_TRACE(static_cast<int>(configured));
    Record(9);
    Item(61112)[152] = configured;
    Running(9);
    auto* screen = new Page(531);
    manager->setCurrentScreen(531, screen);
    screen->initializeData();
    screen->setupScreen();
    list.calls.clear();
    screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    const bool plus = configured < 200;
    EXPECT_EQ(screen->ContentTitleMainText(), QStringLiteral("Initial weighings completed"));
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(),
              plus ? K::QML_ActionBarCenter_E_OneIconCenter : K::QML_ActionBarCenter_E_NoneIconCenter);
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenOk);
    const std::string text =
        (plus ? start + QStringLiteral("<br/><br/>If needed, tap \" + \" to add additional samples.") : start)
            .toStdString();
    EXPECT_TRUE(Contains(Lines(list), text)) << testing::PrintToString(Lines(list));
    calls.Clear();
    screen->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    // OK goes on without adding anything and says so with a 0, in both cases. On page 529 the same
    // call carries the new total.
    EXPECT_EQ(calls.Starting("AddSamples"), Strings{"AddSamples 0"});
  }
}

}  // namespace

// The start-up page turns to the installation page when an update or a data migration
// starts; each state is written only when it changes.
TEST_F(TopLevels, StartupPageOpensTheInstallationOnUpdateEvents) {
  auto* maintenance = HMI::SCR_MaintenanceDataHandler::Instance();
  // Holds the states found, the states expected after the event and whether a change signal may be
  // sent. Event 630 alone sets the sub state to 2 and the migration state to 1; the other three
  // end with 1 and 0.
  struct Case {
    int event;
    int systemBefore, subBefore;  // the states found
    int system, sub, migration;   // the states after
    bool systemSignal, subSignal;
  };
  const Case cases[] = {
      {617, 0, 0, 2, 1, 0, true, true},
      {621, 2, 1, 2, 1, 0, false, false},  // already set: no signal, 385 still opens
      {625, 1, 2, 2, 1, 0, true, true},
      {630, 0, 1, 2, 2, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "event " << c.event);
    maintenance->set_systemUpdateState(c.systemBefore);
    maintenance->set_subSysUpdateState(c.subBefore);
    maintenance->set_migrationDataState(0);
    // Both flags start as true so that the event's setting them to false can be seen. The first
    // one also has to change for its signal to be sent, on which the check of the order below
    // relies.
    maintenance->set_IsSoftwareMainSystemOnly(true);
    maintenance->set_IsSoftwareUpdateInstallationCompeleted(true);
    auto* startup = new HMI::SCR_StartupPresenter_C();
    manager->setCurrentScreen(20, startup);
    // The spies are made after the starting states have been written, so those writes are not
    // counted as signals of the event.
    QSignalSpy system(maintenance, &HMI::SCR_MaintenanceDataHandler::systemUpdateStateChanged);
    QSignalSpy sub(maintenance, &HMI::SCR_MaintenanceDataHandler::subSysUpdateStateChanged);
    // The migration state is already 1 when the installation page is asked for.
    int migrationWhenShown = -1;
    // The signal is used as a moment to look at the migration state during the event. Reading the
    // state just at the end would not show whether it was set in time.
    auto connection = QObject::connect(maintenance, &HMI::SCR_MaintenanceDataHandler::IsSoftwareMainSystemOnlyChanged,
                                       [&] { migrationWhenShown = maintenance->migrationDataState(); });
    startup->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(c.event));
    // The lambda refers to a variable of this round of the loop, so the connection has to end
    // before the round does.
    QObject::disconnect(connection);
    GuiTest::Flush();
    EXPECT_EQ(Shown(), 385);
    EXPECT_EQ(maintenance->systemUpdateState(), c.system);
    EXPECT_EQ(maintenance->subSysUpdateState(), c.sub);
    EXPECT_EQ(maintenance->migrationDataState(), c.migration);
    EXPECT_EQ(migrationWhenShown, c.migration);
    EXPECT_EQ(system.count(), c.systemSignal ? 1 : 0);
    EXPECT_EQ(sub.count(), c.subSignal ? 1 : 0);
    EXPECT_FALSE(maintenance->IsSoftwareMainSystemOnly());
    EXPECT_FALSE(maintenance->IsSoftwareUpdateInstallationCompeleted());
  }

  // The device list (69) only logs; another event (618) is the base's: neither leaves 20.
  maintenance->set_systemUpdateState(0);
  maintenance->set_subSysUpdateState(0);
  maintenance->set_migrationDataState(0);
  for (int event : {69, 618}) {
    SCOPED_TRACE(testing::Message() << "event " << event);
    auto* startup = new HMI::SCR_StartupPresenter_C();
    manager->setCurrentScreen(20, startup);
    startup->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(event));
    GuiTest::Flush();
    EXPECT_EQ(Shown(), 20);
    EXPECT_EQ(maintenance->systemUpdateState(), 0);
    EXPECT_EQ(maintenance->subSysUpdateState(), 0);
  }
}

// The input-control page: its texts taken once, one text item, the way back by page and
// by shortcut, and the opening page's action-bar top type given back when it goes.
TEST_F(TopLevels, InputControlPageShowsItsTextAndGoesBackWhereItCameFrom) {
  auto* keys = HMI::SCR_KeyboardDataHandler_C::Instance();
  keys->set_inputControlMoreScreenCenterTitleStr(QStringLiteral("Calibration ID"));
  keys->set_inputControlMoreString(QStringLiteral("Up to 20 characters.\n<b>not markup</b>"));
  auto* more = new HMI::SCR_InputControlMorePresenter_C(454);
  manager->setCurrentScreen(454, more);
  more->initializeData();
  // Changed between initializeData() and setupScreen(). The row must still show the first text, so
  // the page has to take its copy in the first of the two steps.
  keys->set_inputControlMoreString(QStringLiteral("changed later"));
  more->setupScreen();
  more->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Calibration ID"));
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BackButton);
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_BlueConfirm);
  EXPECT_TRUE(Data()->saveButtonActive());
  const Strings rows = Rows(list);
  // One item although the text contains a line break.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0].find("Up to 20 characters."), std::string::npos) << rows[0];
  EXPECT_EQ(rows[0].find("changed later"), std::string::npos) << rows[0];
  // The page gives back the top type of the action bar when it goes. It has to be gone before the
  // next part sets that type by hand, or it could overwrite it.
  manager->showScreen(kNeutralPage, false);
  GuiTest::Flush();

  // Leaving gives back the top type the opening page had set.
  Data()->SetActionBarTopTypeChanged(K::QML_ActionBarTop_E_RedXButton);
  {
    // Lives in this block alone. The page changes the top type to the back button, and its
    // destructor at the closing brace must put the red one back.
    HMI::SCR_InputControlMorePresenter_C page(454);
    page.initializeData();
    page.setupScreen();
    EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BackButton);
  }
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_RedXButton);

  // An empty text still makes its one item.
  keys->set_inputControlMoreString(QString());
  {
    HMI::SCR_InputControlMorePresenter_C empty(454);
    empty.initializeData();
    empty.setupScreen();
    // A container of its own, so that the count cannot include a row of the page shown before.
    RecordingContainer fresh;
    empty.createContentItems(&fresh, K::QML_KeyEvent_E_Regular_Tab1);
    EXPECT_EQ(Rows(fresh).size(), 1u);
  }

  // Page 455 returns to the calibration ID keyboard it came from, by the shortcut or not,
  // whatever the stack holds; 454 to the previous screen.
  struct Way {
    int page;
    bool shortcut;
    K::QML_KeyEvent_E key;
    int expected;
  };
  const Way ways[] = {
      {455, true, K::QML_KeyEvent_E_Regular_Back, 317},
      {455, false, K::QML_KeyEvent_E_Regular_Confirm, 316},
      {455, true, K::QML_KeyEvent_E_Home, 317},
      {454, true, K::QML_KeyEvent_E_Regular_Back, kNeutralPage},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(testing::Message() << "page " << w.page << ", key " << w.key);
    // Puts the neutral page below the explanation in each round, because 454 returns to the
    // previous screen and that one has to be known.
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
    // The flag has to be set before the page is shown, since the page is created by the screen
    // manager from its number alone and cannot be given the flag.
    keys->set_inputControlMoreFromShortcut(w.shortcut);
    manager->showScreen(w.page, true);
    GuiTest::Flush();
    ASSERT_EQ(Shown(), w.page);
    ASSERT_NE(dynamic_cast<HMI::SCR_InputControlMorePresenter_C*>(manager->getCurrentScreenPresenter()), nullptr);
    Press(w.key);
    EXPECT_EQ(Shown(), w.expected);
  }
  // The keyboard handler is shared and would carry the flag of the last round into later tests.
  keys->set_inputControlMoreFromShortcut(false);
}
