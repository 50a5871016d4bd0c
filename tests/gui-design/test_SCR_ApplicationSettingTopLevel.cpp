// The application settings top levels (pages 56, 435, 444, 445, 453, 510) and the main
// and secondary unit pages (57 to 60) over the real application settings snapshot on the
// sandbox's store, through the real screen manager, their lists as a recording
// container receives them: the tab models, the content titles, the action bar, the tab
// lists with their edge cases, the message answers, printing, balance events and the
// configure right checked again on every edit.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContextualSnapshotFixture.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/applications/backweighing/SCR_BackWeighingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/basicweighing/SCR_BasicWeighingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/checkweighing/SCR_CheckWeighingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/differentialweighing/SCR_DifferentialWeighingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/formulation/SCR_FormulationSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/totaling/SCR_TotalingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_AutomaticZeroPresenters.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_MainUnitSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_RecallTopLevelPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_SecondaryUnitSettingPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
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

constexpr int kNeutralPage = 84;  // a stand-in page to start from
constexpr size_t kConfigureApplicationsRight = 93;

HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_WorkScreenDataHandler_C* Work() { return HMI::SCR_WorkScreenDataHandler_C::Instance(); }
HMI::SCR_MessagePresenter_C* Messages() { return HMI::SCR_MessagePresenter_C::Instance(); }

bool Contains(const Strings& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}
std::string RowOf(const Strings& rows, const std::string& prefix) {
  for (const auto& r : rows) {
    if (r.rfind(prefix, 0) == 0) return r;
  }
  return {};
}

class TopLevels : public ContextualSnapshots {
 protected:
  void SetUp() override {
    ContextualSnapshots::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    HMI::GUI_UserManagement_C::Instance()->Init();
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
    doubles.settings.communicationActive = true;
    doubles.settings.automaticZeroVisible = true;
    doubles.settings.automaticTareVisible = true;
    doubles.settings.publishIconShown = false;
    doubles.settings.settingPublishEnable = true;
    Work()->set_isNeedInactiveContextualsetting(false);
    Work()->set_backWeighingDuringMeasurement(false);
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
  }
  void TearDown() override {
    Messages()->hideAll();
    if (loggedIn) EXPECT_TRUE(GuiTest::LogInTester(false, {}));
    Manager()->dropParameterSnapshotArray();
    GuiTest::Flush();
    ContextualSnapshots::TearDown();
  }

  // The screen shown for the running application as the screen manager shows it: the
  // screen manager owns it.
  template <typename Presenter>
  Presenter* Open(uint32_t application) {
    Running(application);
    auto* screen = new Presenter();
    manager->setCurrentScreen(screen->getScreenId(), screen);
    screen->initializeData();
    screen->setupScreen();
    screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    return screen;
  }
  SCR_ApplicationSettingSnapshot_C* Snapshot() { return At<SCR_ApplicationSettingSnapshot_C>(1); }
  // The tab as the tab bar selects it; its rows.
  Strings Tab(int tab) {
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
    Data()->contentItemClicked(item);
    GuiTest::Flush();
  }
  void Press(K::QML_KeyEvent_E key) {
    manager->onGlobalKeyPress(key);
    GuiTest::Flush();
  }
  void Restrict() {
    ASSERT_TRUE(GuiTest::LogInTester(true, {{kConfigureApplicationsRight, 0}}));
    loggedIn = true;
  }
  int Shown() const { return manager->getCurrentScreenID(); }
  static std::vector<std::string> Keys(const TopLevel& screen) {
    std::vector<std::string> keys;
    for (const auto& entry : screen.get_tabListModel()) keys.push_back(entry.value(0).toStdString());
    return keys;
  }

  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  RecordingContainer list;
  bool loggedIn{false};
};

// ---------------------------------------------------------------- tab model and titles

TEST_F(TopLevels, TheTabModelFollowsTheAutomationAndCommunicationFlags) {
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
    TopLevel* screen = c.formulation ? static_cast<TopLevel*>(Open<HMI::SCR_FormulationSettingPresenter_C>(3))
                                     : Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
    EXPECT_EQ(Keys(*screen), c.keys);
    EXPECT_FALSE(screen->get_publishStart());
    const auto model = screen->get_tabListModel();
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
  Tab(21);
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Check weighing - Main configuration"));

  // An application without a title: the text begins with the separator.
  Running(28);
  HMI::SCR_BasicWeighingSettingPresenter_C loose;
  Data()->setTabIndex(21);
  loose.setContentTitle();
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral(" - Main configuration"));
}

// ---------------------------------------------------------------- action bar

TEST_F(TopLevels, TheActionBarFollowsTheChangesThePrintIconAndThePublishRight) {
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
  EXPECT_EQ(main[0], "createLabelValueNewItem|0|Unit|" + snapshot->getMainUnitString().toStdString() + "|0");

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
  auto* snapshot = Snapshot();
  snapshot->setTargetAndTolerancesOnOff(true);
  snapshot->setUpperLowerToleranceOff(false);
  snapshot->setUpperToleranceOnOff(true);
  snapshot->setUpperToleranceByPercent(true);
  snapshot->setUpperToleranceValue(2.5);
  snapshot->setLowerToleranceOnOff(false);
  const std::string panel = RowOf(Rebuild(screen), "createContentPanelMultilineItem|1|");
  ASSERT_FALSE(panel.empty());
  EXPECT_NE(panel.find("|Target weight,"), std::string::npos) << panel;
  EXPECT_NE(panel.find(",+ Tolerance,+ 2.5 %,- Tolerance,Inactive|0|false"), std::string::npos) << panel;

  snapshot->setTargetAndTolerancesOnOff(false);
  EXPECT_EQ(RowOf(Rebuild(screen), "createLabelValueNewItem|1|"),
            "createLabelValueNewItem|1|Target and tolerances|Inactive|0");
}

TEST_F(TopLevels, CaptureModesShowOneOrTwoLinesAndTheIntervalInSeconds) {
  auto* screen = Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  Tab(23);
  auto* snapshot = Snapshot();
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
  snapshot->setStatisticSettingsEnabled(true);
  Strings rows = Rebuild(screen);
  EXPECT_TRUE(Contains(rows, "createLabelValueCheckboxIconItemNew|4|Measurement series|Inactive|false|0"));
  EXPECT_TRUE(Contains(rows, "createLabelValueCheckboxIconItemNew|5|Statistical calculations|Inactive|false|3"));
  EXPECT_FALSE(Contains(rows, "Acceptance range"));
  EXPECT_TRUE(Contains(rows, "createTitleSectionItem|1000|Series / Statistics||"));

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
  std::vector<uint8_t> profile(P::kSize, 0);
  profile[P::kActive] = 1;
  std::fill_n(profile.begin() + P::kName, P::kNameField, 'N');
  profile[P::kName + P::kNameField] = 'X';  // past the field
  std::fill_n(profile.begin() + P::kTagName, P::kTagNameField, 'T');
  profile[P::kTagOn] = 1;
  profile[P::kTagColor] = 3;
  profile[P::kSmallestNetWeightOn] = 1;
  std::copy_n("0.5", 3, profile.begin() + P::kSmallestNetWeight);
  doubles.settings.arrays[60032] = {profile, profile, profile};
  Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  ASSERT_EQ(Snapshot()->getWeighingProfileIndex(), 0);
  const Strings rows = Tab(23);
  const std::string name(P::kNameField, 'N');
  EXPECT_TRUE(Contains(rows, "createLabelValueRightIconWithTextNewItem|1|Weighing profile|" + name +
                                 "|qrc:///icons/profile_tag_green_header|TTTTTTTTTTTT|0"))
      << testing::PrintToString(rows);
  EXPECT_TRUE(Contains(Lines(list), "updateIconTextType|1|3"));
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
    EXPECT_EQ(Contains(automation, "|1|Automatic tare|"), application == 19);
    EXPECT_EQ(Contains(automation, "|2|Preset tare|"), application == 19);
    EXPECT_FALSE(Contains(automation, "Recall weight"));
  }
}

TEST_F(TopLevels, BackWeighingShowsItsDifferenceUnitWithDecimalsOnlyForPercentParts) {
  auto* screen = Open<HMI::SCR_BackWeighingSettingPresenter_C>(26);
  auto* snapshot = Snapshot();
  snapshot->setBackWeighingDifferenceUnit(0x05);  // bits 0 and 2
  Strings rows = Rebuild(screen);
  EXPECT_TRUE(Contains(rows, "createLabelValueNewItem|1|Difference unit|Weight, % Abs.|0"));
  EXPECT_TRUE(Contains(rows, "|2|% decimal places|"));
  EXPECT_EQ(HMI::SCR_ContextualSettingDataHandler_C::Instance()->backWeighingDifferenceUnit(),
            QStringLiteral("Weight, % Abs."));
  EXPECT_TRUE(Contains(rows, "createTitleSectionItem|10|Initial values for weighing||"));
  EXPECT_TRUE(Contains(rows, "createLabelValueNewItem|4|Unit|"));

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
  Snapshot()->setDifferentialWeighingBackWeighingNumber(5);
  testing::internal::CaptureStdout();
  const Strings rows = Rebuild(screen);
  const std::string log = testing::internal::GetCapturedStdout();
  size_t warnings = 0;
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
  snapshot->set_FixSampleIdentificationDefaultValue("ABC123456789");
  snapshot->set_TaskIdentificationLabel(0, "Lot");
  snapshot->set_TaskIdentificationActive(0, true);
  snapshot->set_TaskIdentificationAutoIncrement(0, true);
  snapshot->set_TaskIdentificationIsSample(0, false);
  snapshot->set_TaskIdentificationInputManually(0, true);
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
  EXPECT_EQ(HMI::SCR_ContextualSettingDataHandler_C::Instance()->editDescriptionIndex(), 2);
  EXPECT_EQ(Shown(), 85);
}

TEST(ChangeDefaultValueFormat, MarksAtMostSixTrailingDigits) {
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

  screen->confirmDeactiveContinousMode();
  EXPECT_TRUE(snapshot->getMeasurementSeriesOn());
  EXPECT_EQ(snapshot->getCaptureMode(), BalanceBusiness::APP_CAPTURE_MODE_STABLE);
  EXPECT_TRUE(Contains(Rows(list), "|4|Measurement series|Active|true|0"));
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BlueXButton);
}

TEST_F(TopLevels, SpillCorrectionUnderAutomaticZeroAsksAndNeverLeavesBothOn) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "Confirm" : "Cancel");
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
    EXPECT_EQ(snapshot->getDifferentialWeighingSpillCorrection(), confirm);
    EXPECT_EQ(snapshot->getAutomaticZeroOnOff(), !confirm);
    EXPECT_EQ(Lines(list).back(), confirm ? "updateValueText|3|Active" : "updateSelectedState|3|false");
    Messages()->hideAll();
  }
}

TEST_F(TopLevels, EachPrintKeyPrintsItsOwnApplicationsSettings) {
  doubles.settings.publishIconShown = true;
  struct Case {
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
  Snapshot()->setRecallWeightOn(!Snapshot()->getRecallWeightOn());
  calls.Clear();
  Press(K::QML_KeyEvent_E_ActionBarCenter1);
  EXPECT_EQ(calls.Starting("PrintContextualSetting"), Strings{});
}

TEST_F(TopLevels, APublicationOfOneSampleOpensNoBusyScreen) {
  auto* screen = Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  doubles.balance.script.publishType = 22;
  screen->handleBalanceEvent(132);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 56);
  doubles.balance.script.publishType = 1;
  screen->handleBalanceEvent(132);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 501);
}

TEST_F(TopLevels, ClicksOnRowsNotBuiltOrInactiveChangeNothing) {
  auto* screen = Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  auto* snapshot = Snapshot();
  snapshot->setMeasurementSeriesOn(false);
  Tab(23);
  const bool statistics = snapshot->getStatisticSettingsEnabled();
  Click(5);  // inactive while the series is off
  Click(6);  // not built
  Click(2);  // the smallest net weight, shown only
  EXPECT_EQ(snapshot->getStatisticSettingsEnabled(), statistics);
  EXPECT_EQ(Shown(), 56);

  // An inactive work screen leaves every item shown only.
  Work()->set_isNeedInactiveContextualsetting(true);
  screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
  Work()->set_isNeedInactiveContextualsetting(false);
  EXPECT_EQ(screen->itemState(), K::State_AN);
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
    snapshot->setTargetAndTolerancesOnOff(false);
    if (c.tab != 21) Tab(c.tab);
    Click(c.item);
    EXPECT_EQ(Shown(), c.page);
  }
}

TEST_F(TopLevels, ARestrictedUserIsRefusedEveryEditPageAndPrintWithOneLineButBackLeaves) {
  doubles.settings.publishIconShown = true;
  Restrict();
  auto* screen = Open<HMI::SCR_BasicWeighingSettingPresenter_C>(0);
  auto* snapshot = Snapshot();
  const bool series = snapshot->getMeasurementSeriesOn();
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
  EXPECT_EQ(snapshot->getMeasurementSeriesOn(), series);
  EXPECT_FALSE(snapshot->isModified());
  EXPECT_EQ(calls.Starting("PrintContextualSetting"), Strings{});
  Press(K::QML_KeyEvent_E_Regular_Back);
  EXPECT_NE(Shown(), 56);
}

// ---------------------------------------------------------------- the unit pages

class UnitPages : public TopLevels {
 protected:
  // Units 0 and 1 lead the list and are never offered; 2 (g), 3 (mg), 4 (ct) are.
  void Units(uint16_t selection, std::vector<BalanceInterface::WeightUnits_ST> units) {
    doubles.settings.selectableUnits[selection] = std::move(units);
  }
  static std::vector<BalanceInterface::WeightUnits_ST> ThreeUnits() {
    return {{0, "x"}, {1, "y"}, {2, "g"}, {3, "mg"}, {4, "ct"}};
  }
  // The page over the top level's snapshot, which prepare may change first.
  template <typename Presenter>
  Presenter* Show(int page, unsigned char level,
                  const std::function<void(HMI::SCR_ContextualSettingSnapshot_C*)>& prepare = {}) {
    return ShowMade<Presenter>(
        page, [=] { return new Presenter(page, level); }, prepare);
  }
  template <typename Presenter>
  Presenter* ShowMade(int page, const std::function<Presenter*()>& make,
                      const std::function<void(HMI::SCR_ContextualSettingSnapshot_C*)>& prepare,
                      uint32_t application = 0) {
    Running(application);
    Manager()->dropParameterSnapshotArray();
    Manager()->setParameterSnapshotType(HMI::SettingsType_E_Application);
    Manager()->increaseSnapshotLevel();  // the top level below
    if (prepare) prepare(Current());
    auto* screen = make();
    manager->setCurrentScreen(page, screen);
    screen->initializeData();
    screen->setupScreen();
    screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    return screen;
  }
  HMI::SCR_ContextualSettingSnapshot_C* Current() {
    return dynamic_cast<HMI::SCR_ContextualSettingSnapshot_C*>(Manager()->getCurrentParameterSnapshot());
  }
};

TEST_F(UnitPages, AListOfTwoEntriesShowsNoItem) {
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
  EXPECT_FALSE(Contains(Lines(list), "updateAllItemStatus|3"));
  list.calls.clear();
  screen->contentTitleOnOffSwitch(false);
  EXPECT_FALSE(snapshot->getSecondaryUnitOnOffStates());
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
  const std::pair<int, int> cases[] = {{57, 1}, {58, 2}, {59, 1}, {60, 2}};
  for (const auto& [page, top] : cases) {
    SCOPED_TRACE(page);
    const unsigned char level = page == 57 || page == 59 ? 2 : 1;
    if (page <= 58)
      Show<HMI::SCR_MainUnitSettingPresenter_C>(page, level);
    else
      Show<HMI::SCR_SecondaryUnitSettingPresenter_C>(page, level);
    EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), top);
  }
}

// ---------------------------------------------------------------- the recall page

using HMI::SCR_RecallTopLevelPresenter_C;

class RecallPage : public UnitPages {
 protected:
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
  EXPECT_EQ(Rows(list), (Strings{"createValueRightRadioNewItem|0|Automatic|true|3",
                                 "createValueRightRadioNewItem|1|Manual|false|3"}));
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
  Restrict();
  Click(1);
  screen->contentTitleOnOffSwitch(false);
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
  SCR_AutomaticZeroPresenter_C* Threshold(bool on, const std::string& text, bool empty = false, uint32_t unit = 0,
                                          uint32_t application = 0, bool spill = false) {
    return ShowMade<SCR_AutomaticZeroPresenter_C>(
        69, [] { return new SCR_AutomaticZeroPresenter_C(69); },
        [=](HMI::SCR_ContextualSettingSnapshot_C* top) {
          top->setAutomaticZeroOnOff(on);
          top->setAutomaticZeroValue(text);
          top->setAutomaticZeroEmpty(empty);
          top->setAutomaticZeroUnit(unit);
          if (auto* app = dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(top))
            app->setDifferentialWeighingSpillCorrection(spill);
        },
        application);
  }
  SCR_ApplicationSettingSnapshot_C* Zero() {
    return dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(Manager()->getCurrentParameterSnapshot());
  }
  void Type(SCR_AutomaticZeroPresenter_C* screen, const std::string& keys) {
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
  auto* screen = Threshold(true, "3", true);
  EXPECT_EQ(screen->text(), QString());
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), screen->rangeHint());
  EXPECT_FALSE(screen->checkCurrentValueValid());
}

TEST_F(AutomaticZeroPages, AKeyBeyondTheRangeOrTheStoredLengthBlinksAndStoresNothing) {
  auto* screen = Threshold(true, "", true);
  const QString upper = QString::number(screen->upperLimit());
  Type(screen, "99999999");
  EXPECT_LE(screen->text().toDouble(), screen->upperLimit());
  EXPECT_TRUE(Keys()->numberKeyBoardInputValidationStatus());
  screen->inputBarKeyHandle(2);  // long press on delete
  EXPECT_EQ(screen->text(), QString());
  EXPECT_TRUE(Zero()->getAutomaticZeroEmpty());
  Type(screen, "1.00000000000000000");
  EXPECT_LE(screen->text().size(), 14);
  EXPECT_LE(Zero()->getAutomaticZeroValue().size(), 14u);
  EXPECT_EQ(Zero()->getAutomaticZeroValue(), screen->text().toStdString());
}

TEST_F(AutomaticZeroPages, SpillCorrectionInDifferentialWeighingAsksAndTheAnswerSwitchesBothInOneSnapshot) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "Confirm" : "Cancel");
    auto* screen = Threshold(false, "5", false, 0, 9, true);
    auto* snapshot = Zero();
    screen->contentTitleOnOffSwitch(true);
    EXPECT_EQ(Messages()->getMsgScreenSerialNumber(), 213);
    EXPECT_FALSE(snapshot->getAutomaticZeroOnOff());
    EXPECT_TRUE(snapshot->getDifferentialWeighingSpillCorrection());
    EXPECT_FALSE(Data()->GetContentOnoffChanged());
    if (confirm) screen->turnOnAutomaticZero();
    Messages()->hideAll();
    EXPECT_EQ(snapshot->getAutomaticZeroOnOff(), confirm);
    EXPECT_EQ(snapshot->getDifferentialWeighingSpillCorrection(), !confirm);
    EXPECT_EQ(snapshot->isModified(), confirm);
  }
}

TEST_F(AutomaticZeroPages, OtherApplicationsSwitchOnWithoutAMessage) {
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
  EXPECT_TRUE(Current()->getAutomaticZeroEmpty());
  list.calls.clear();
  Units(2, {{0, "x"}, {1, "y"}});
  ShowMade<SCR_AutomaticZeroUnitPresenter_C>(70, make, {});
  EXPECT_EQ(Rows(list), Strings{});
}

}  // namespace
