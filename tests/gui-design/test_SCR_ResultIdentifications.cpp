// The identification prompt (89), the identification overview (90) and the eight ID
// editors (91 to 98) through the real screen manager, over scripted business answers:
// the next sample's identifications, the prompt record, the running series of each
// application family, and whether an application takes the values handed to it.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiTestSupport.h"
#include "balance/applications/APP_StateData.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIDinputPromptPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIDoverviewAreaSinglePresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIdEditorPresenters.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIdentifications.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace {

using namespace BalanceBusiness;
using HMI::SCR_ResultIdEditorPresenter_C;
using HMI::SCR_ResultIDinputPromptPresenter_C;
using HMI::SCR_ResultIDoverviewAreaSinglePresenter_C;
using K = HMI::GUI_QMLDefinitions_C;
using AppType = BalanceBusiness::APP_ApplicationType_E;
using Strings = std::vector<std::string>;

constexpr int kNeutralPage = 84;  // made a stand-in below: the page the tests start from
// These numbers index the entries of an identification record. The sample ID comes after the three
// task IDs, at 3, although the prompt may ask for it between them.
constexpr int kTask1 = 0;
constexpr int kTask2 = 1;
constexpr int kTask3 = 2;
constexpr int kSample = 3;

HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_ContextualSettingDataHandler_C* Context() { return HMI::SCR_ContextualSettingDataHandler_C::Instance(); }
HMI::SCR_MessagePresenter_C* Messages() { return HMI::SCR_MessagePresenter_C::Instance(); }

template <size_t N>
std::string Field(const char (&field)[N]) {
  // strnlen stops at the end of the array, so a field without a terminator is read as far as its
  // size and no further.
  return std::string(field, strnlen(field, N));
}
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  // The field is zeroed first and at most N - 1 bytes are copied, so the result is terminated even
  // when the text is too long. Longer text is cut by bytes.
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

void SetId(APP_AppIdentificationsData_ST& ids, int entry, const char* label, const std::string& value, bool active,
           bool sampleType, bool prompt = false, bool counter = false) {
  // A type of 1 marks an ID asked per sample, 0 one asked once per series. The last flag lands in
  // timeStampDefault for both kinds: on the sample ID it means a counting value, on a task ID an
  // automatic timestamp.
  auto& e = ids.entries[entry];
  Put(e.label, label);
  Put(e.value, value);
  e.active = active ? 1 : 0;
  e.type = sampleType ? 1 : 0;
  e.prompt = prompt ? 1 : 0;
  e.timeStampDefault = counter ? 1 : 0;
}

// A stored sample of any family, with its sample ID active or not.
template <typename Sample>
Sample Stored(const std::string& sampleId, bool active = true) {
  // Everything but the sample ID stays zero, so the task IDs of a stored sample are inactive.
  Sample s{};
  SetId(s.ids, kSample, "Sample ID", sampleId, active, true);
  return s;
}

// The business answers of the identification pages; the values handed over recorded.
class IdBalance final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  // There is a single instance for all tests, so leftovers have to be cleared in SetUp. Tests that
  // loop over rows call it again for each row and must then fill next and the sample lists anew.
  void Reset() {
    next = {};
    accepts = true;
    prompted.clear();
    committed.clear();
    events.clear();
    running = APP_TYPE_WEIGHING;
    samples.clear();
    formulation.clear();
    density.clear();
    backWeighing.clear();
    differential.clear();
    weighedNumber = 0;
    nullList = false;
  }

  // Hands out a copy of next, so what a page does with the record does not change what the next
  // reader gets.
  bool getNextSampleIdInfo(APP_AppIdentificationsData_ST& ids) override {
    ids = next;
    return true;
  }
  // The record is stored before the answer is given, so refused hand-overs are counted too. Tests
  // compare the size to see how often a page tried.
  bool setSampleIdPromptValue(APP_AppIdentificationsData_ST& ids) override {
    prompted.push_back(ids);
    return accepts;
  }
  // The counterpart for the overview and the editors: their records go to committed, those of the
  // prompt to prompted, so a test can tell which route was taken.
  bool setSampleIdShortCut(APP_AppIdentificationsData_ST& ids) override {
    committed.push_back(ids);
    return accepts;
  }
  // Home finds the running application in place and goes to its work page.
  AppType GetLastRealApplication() override { return running; }
  bool ExecuteProcessing(AppEvent event) override {
    events.push_back(event);
    return true;
  }
  // Both overloads record the event number alone; the application it was meant for is not kept.
  bool ExecuteProcessing(AppType, AppEvent event) override {
    events.push_back(event);
    return true;
  }
  bool GetApplicationResult(BALApplicationResult& result, AppType type) override {
    result = BALApplicationResult{};
    // An application that is not running gets an empty result and still true. A page that asks for
    // the wrong family thus sees no samples, and the uniqueness test fails visibly.
    if (type != running) return true;
    switch (type) {
      case APP_TYPE_FORMULATION:
        Fill(result, formulation);
        break;
      case APP_TYPE_DENSITY:
        Fill(result, density);
        break;
      case APP_TYPE_BACK_WEIGHING:
        Fill(result, backWeighing);
        break;
      case APP_TYPE_DIFFERENTIAL_WEIGHING:
        Fill(result, differential);
        break;
      default:
        result.sampleCount = static_cast<uint16_t>(samples.size());
        // The count stays while the pointer is null when nullList is set. That gives a result
        // which claims samples but hands out no list, and a page must not walk it.
        result.samples = nullList || samples.empty() ? nullptr : samples.data();
        break;
    }
    return true;
  }
  bool GetSingleSampleResult(BALSingleSampleResult& result) override {
    result = BALSingleSampleResult{};
    // Only the number of the sample being weighed is filled in. The page needs it to leave that
    // sample out when it looks for duplicates.
    ADP_DifferentialWeighingSample_ST weighed{};
    weighed.number = weighedNumber;
    std::memcpy(result.bytes, &weighed, sizeof weighed);
    return true;
  }

  APP_AppIdentificationsData_ST next{};
  bool accepts{true};
  std::vector<APP_AppIdentificationsData_ST> prompted;
  std::vector<APP_AppIdentificationsData_ST> committed;
  std::vector<uint32_t> events;
  AppType running{APP_TYPE_WEIGHING};
  std::vector<ADP_ApplicationSamples_ST> samples;
  std::vector<ADP_FormulationSamples_ST> formulation;
  std::vector<ADP_DensitySamples_ST> density;
  std::vector<ADP_BackWeighingSamples_ST> backWeighing;
  std::vector<ADP_DifferentialWeighingSample_ST> differential;
  // Number of the differential sample on the balance, compared with the number of each stored one.
  uint16_t weighedNumber{0};
  bool nullList{false};  // samples counted, no list handed out

 private:
  // For the families with a sample type of their own. The result points into the vector held by
  // this object, so it is valid only as long as the vector is not changed.
  template <typename Sample>
  void Fill(BALApplicationResult& result, const std::vector<Sample>& list) {
    result.sampleCount = static_cast<uint16_t>(list.size());
    result.sampleList = nullList || list.empty() ? nullptr : list.data();
  }
};

// The settings records the pages read: those seeded, else the real ones.
class IdSettings final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  int GetUserSettingData(unsigned short id, BALTypes& value) override {
    const auto item = items.find(id);
    // Records that no test has seeded come from the real settings, so a test needs to provide only
    // what it is about.
    if (item == items.end()) return IMP_SettingAccess_C::GetUserSettingData(id, value);
    std::memset(value.bytes, 0, sizeof value.bytes);
    // The rest of value.bytes stays zero after a shorter record. A seeded record must fit into
    // value.bytes.
    std::memcpy(value.bytes, item->second.data(), item->second.size());
    return 1;
  }
  std::map<uint16_t, std::vector<uint8_t>> items;
};

// Created on first use and shared by all tests; SetUp installs it and TearDown takes it out again.
IdBalance& Balance() {
  static auto* made = new IdBalance;  // presenters keep the pointer: never destroyed
  return *made;
}
IdSettings& Settings() {
  static auto* made = new IdSettings;
  return *made;
}

// Runs the identification pages through the real screen manager, with Balance and Settings
// answering for the business side. A test first sets the next sample's record, the running
// application, the series switch and the prompt record, and then opens a page, as the page reads
// them on opening. What the page hands over is found in prompted, committed and events, and the
// messages it raises are found through Raised.
class IdScreens : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    if (HasFatalFailure()) return;
    Balance().Reset();
    Settings().items.clear();
    // Both doubles are in place before the models and the screen manager start, so nothing is set
    // up over the real access objects first.
    BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(&Balance());
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&Settings());
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    // The base state: weighing, no series, nothing to ask. These helpers write into the models as
    // well, so they have to follow Initialize.
    Running(APP_TYPE_WEIGHING);
    SeriesOn(false);
    Prompt({});
    // The temporary values live in a shared data handler and would otherwise carry over from the
    // test before.
    Context()->discardTaskIDTempData();
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
    // Cleared last, so Raised does not report calls made while starting up.
    calls.Clear();
  }
  void TearDown() override {
    // Messages are closed and queued work is delivered while the doubles are still installed.
    // After the two null calls, late work would no longer meet them.
    Messages()->hideAll();
    GuiTest::Flush();
    BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(nullptr);
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(nullptr);
    BusinessFixture::TearDown();
  }

  // The application is kept in two places, the double's answers and the application switch model.
  // Both must agree, or the page would ask for the results of one application while showing
  // another.
  static void Running(AppType type) {
    Balance().running = type;
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->saveCurrentAppSwitch(type);
  }
  // The running application's series switch, in its settings and as its work screen
  // reports it.
  static void SeriesOn(bool on) {
    std::vector<uint8_t> general(sizeof(APP_GeneralSetting_ST), 0);
    // A zeroed settings record with just the series switch set, placed at its offset in the
    // structure.
    general[offsetof(APP_GeneralSetting_ST, measurementSeriesOn)] = on ? 1 : 0;
    // The same record is stored under every listed number, so the switch holds whichever of these
    // applications a test lets run.
    for (uint16_t id : {61102, 61104, 61107, 61109, 61112, 61100, 61103, 61111}) Settings().items[id] = general;
    // The second source of the switch. Setting one without the other would leave the settings and
    // the work screen at odds.
    HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isCurrentApplicationSeriesOn(on);
  }
  // The prompt record the application reported last: sample ID, task IDs 1 to 3.
  static void Prompt(std::vector<int> entries) {
    // The record has one flag per ID, so the order of the list is lost; the order of the steps is
    // worked out by the prompt page. An empty list reports that nothing is to be asked.
    APP_AppSampleIdNeedPrompt_ST prompt{};
    for (int entry : entries) {
      // The sample ID has a field of its own, while the task constants 0 to 2 serve directly as
      // indexes into task.
      if (entry == kSample) {
        prompt.sample = 1;
      } else {
        prompt.task[entry] = 1;
      }
    }
    // Reported the way an application does it, through the state model. This must happen before
    // the prompt opens, since its steps follow from this record.
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_SampleIdNeedPrompt(prompt);
    GuiTest::Flush();
  }
  // Seeds the configured identifications, as opposed to those of the next sample in
  // Balance().next. The overview takes the default for its reset from here.
  static void IdSettingsRecord(const APP_AppIdentificationsData_ST& ids, uint16_t id = 61300) {
    std::vector<uint8_t> bytes(sizeof ids);
    std::memcpy(bytes.data(), &ids, sizeof ids);
    Settings().items[id] = bytes;
  }

  template <typename Presenter>
  Presenter* Open(int page) {
    // Opens the page by number through the screen manager, which also creates the presenter. The
    // returned pointer is borrowed.
    manager->showScreen(page, true);
    GuiTest::Flush();
    // The cast gives null when another page is current. The failure is recorded here with the page
    // number, and callers check for null before they go on.
    auto* shown = dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(shown, nullptr) << page;
    return shown;
  }
  static void Type(HMI::SCR_RegularBasePresenter_C* page, const QString& text) {
    // Goes in unit by unit, so a surrogate pair reaches the page as two key calls.
    for (const QChar c : text) page->alphaKeyHandle(c);
  }
  int Shown() const { return manager->getCurrentScreenID(); }
  // The recorded calls filtered down to the message presenter, in the order they were made and
  // including those from earlier in the same test.
  Strings Raised() { return calls.Starting("SCR_MessagePresenter_C::"); }

  // Pages that the tests merely have to reach: 434 after density's result, 32 after dynamic
  // weighing's result and 454 for the full text of an input.
  GuiTest::StubPage stubs{kNeutralPage, 434, 32, 454};
  GuiTest::Calls calls;
  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
};

// Basic weighing's next sample: task ID 1 of type series, the sample ID, task IDs 2 and
// 3 of type sample; all active.
APP_AppIdentificationsData_ST FourIds() {
  // With the values L-1, Anna, V-3 and S-1, each entry can be told from the others in what a page
  // hands over.
  APP_AppIdentificationsData_ST ids{};
  SetId(ids, kTask1, "Lot", "L-1", true, false, true);
  SetId(ids, kTask2, "Operator", "Anna", true, true, true);
  SetId(ids, kTask3, "Vessel", "V-3", true, true, true);
  SetId(ids, kSample, "Sample ID", "S-1", true, true, true);
  return ids;
}

// ---------------------------------------------------------------- the prompt's steps

TEST_F(IdScreens, ThePromptAsksItsStepsBySeriesAndType) {
  // The prompted IDs are given out of order on purpose, so that the expected steps prove the
  // sorting.
  struct Row {
    const char* name;
    AppType application;
    bool series;
    std::vector<int> prompted;
    std::vector<int> steps;
  };
  // With a series, the record {task 2, sample, task 1} becomes task 1, sample ID, task 2: the
  // series task first, then the sample ID, then the sample tasks. Without one, task 1 drops out
  // and the sample ID comes first. Formulation and differential weighing ask their series tasks
  // even with the switch off.
  const Row rows[] = {
      {"series on: series tasks, the sample ID, sample tasks",
       APP_TYPE_WEIGHING,
       true,
       {kTask2, kSample, kTask1},
       {kTask1, kSample, kTask2}},
      {"series off: a series task is not asked",
       APP_TYPE_WEIGHING,
       false,
       {kTask2, kSample, kTask1},
       {kSample, kTask2}},
      {"task IDs of a kind in their order", APP_TYPE_PIECE_COUNTING, true, {kTask3, kTask2}, {kTask2, kTask3}},
      {"formulation always runs a series", APP_TYPE_FORMULATION, false, {kTask1, kSample}, {kTask1, kSample}},
      {"differential weighing always runs a series", APP_TYPE_DIFFERENTIAL_WEIGHING, false, {kTask1}, {kTask1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // All four inputs are set before Open, since the steps are fixed when the page opens.
    Balance().next = FourIds();
    Running(row.application);
    SeriesOn(row.series);
    Prompt(row.prompted);
    auto* prompt = Open<SCR_ResultIDinputPromptPresenter_C>(89);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->stepEntries(), row.steps);
    // Leaves the prompt, so the next row opens a new one instead of meeting the current page
    // again.
    manager->goToPreviousScreen();
    GuiTest::Flush();
  }
}

// Walks through three steps to see the frame change: the first has no icon beside its counter, the
// later ones have one, and the green button turns from next to OK on the last step.
TEST_F(IdScreens, ThreeStepsShowTheirCounterAndOneStepAGreenOk) {
  Balance().next = FourIds();
  SeriesOn(true);
  Prompt({kTask1, kSample, kTask2});
  auto* prompt = Open<SCR_ResultIDinputPromptPresenter_C>(89);
  ASSERT_NE(prompt, nullptr);
  // Title and text come from the entry of the current step, here the label and value of task ID 1.
  EXPECT_EQ(Keys()->AlphaKeyboardContentTitleMainText(), QStringLiteral("Lot"));
  EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QStringLiteral("L-1"));
  EXPECT_EQ(Keys()->AlphaKeyboardActionBarCenterType(), K::QML_ActionBarCenter_E_OneTextCenter);
  EXPECT_EQ(Data()->actionBarCenterTopNumber(), 1);
  EXPECT_EQ(Data()->actionBarCenterTopTotalNum(), 3);
  EXPECT_EQ(Keys()->AlphaKeyboardActionBarBottomType(), K::QML_ActionBarBottom_E_GreenNext);
  // Before the last step, Confirm only moves on to the next one.
  prompt->ConfirmButtonHandler();
  EXPECT_EQ(Keys()->AlphaKeyboardActionBarCenterType(), K::QML_ActionBarCenter_E_OneTextOneIconCenter);
  EXPECT_EQ(Data()->actionBarCenterTopNumber(), 2);
  EXPECT_EQ(Keys()->AlphaKeyboardContentTitleMainText(), QStringLiteral("Sample ID"));
  prompt->ConfirmButtonHandler();
  EXPECT_EQ(Keys()->AlphaKeyboardActionBarBottomType(), K::QML_ActionBarBottom_E_GreenOk);
  // Two confirms of three steps have been made, and nothing may have been handed over yet.
  EXPECT_TRUE(Balance().prompted.empty());
  manager->goToPreviousScreen();
  GuiTest::Flush();

  // With a single step there is nothing to count, so the centre is empty and the button reads OK
  // from the start.
  Prompt({kSample});
  ASSERT_NE(Open<SCR_ResultIDinputPromptPresenter_C>(89), nullptr);
  EXPECT_EQ(Keys()->AlphaKeyboardActionBarCenterType(), K::QML_ActionBarCenter_E_NoneIconCenter);
  EXPECT_EQ(Keys()->AlphaKeyboardActionBarBottomType(), K::QML_ActionBarBottom_E_GreenOk);
  EXPECT_EQ(Keys()->AlphaKeyboardActionBarBottomColor(), K::QML_ActionBarBottomColor_E_GreenButton);
}

// The application still waits for an answer even when nothing is to be asked, so opening the page
// hands the record over by itself.
TEST_F(IdScreens, APromptWithoutStepsHandsTheValuesOverAtOnceAndIndexesNothing) {
  Balance().next = FourIds();
  Prompt({});
  auto* prompt = Open<SCR_ResultIDinputPromptPresenter_C>(89);
  ASSERT_NE(prompt, nullptr);
  ASSERT_EQ(Balance().prompted.size(), 1U);
  // The next sample carried "S-1". A sample ID that is not asked is emptied, whereas a task ID
  // that is not asked keeps its value.
  EXPECT_EQ(Field(Balance().prompted[0].entries[kSample].value), "");  // not asked: empty
  EXPECT_EQ(Field(Balance().prompted[0].entries[kTask1].value), "L-1");
  EXPECT_EQ(Keys()->AlphaKeyboardContentTitleMainText(), QString());
  // The keys of an empty prompt change nothing and reach nothing past its lists.
  prompt->alphaKeyHandle(u'x');
  prompt->BackwardStepperClicked();
  prompt->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
  // Confirm hands the record over a second time. Typing and stepping back must not touch a step
  // list that has no entries.
  EXPECT_EQ(Balance().prompted.size(), 2U);
  EXPECT_EQ(Shown(), 89);
}

// Three steps with three kinds of input: a replaced text, a changed last character and a value
// confirmed as it is. The hand-over must still contain all four entries.
TEST_F(IdScreens, TheHandOverWritesAllFourValuesAndTheTypedOnes) {
  Balance().next = FourIds();
  SeriesOn(true);
  Prompt({kTask1, kSample, kTask2});
  auto* prompt = Open<SCR_ResultIDinputPromptPresenter_C>(89);
  ASSERT_NE(prompt, nullptr);
  // Empties the whole field, so "Lot ä" replaces "L-1" instead of being added to it.
  prompt->inputBarKeyHandle(K::QML_InputBarKey_E_FastDel);
  Type(prompt, QStringLiteral("Lot ä"));
  prompt->ConfirmButtonHandler();
  // Removes one character: "S-1" becomes "S-", and the typed 9 makes it "S-9".
  prompt->inputBarKeyHandle(K::QML_InputBarKey_E_Del);
  Type(prompt, QStringLiteral("9"));
  prompt->ConfirmButtonHandler();
  // Key 3 confirms as well.
  prompt->handleKeyEvent(K::QML_KeyEvent_E_Publish);
  ASSERT_EQ(Balance().prompted.size(), 1U);
  const auto& ids = Balance().prompted[0];
  // The ä is one typed unit but two bytes in the record, as the values are stored in UTF-8.
  EXPECT_EQ(Field(ids.entries[kTask1].value), "Lot \xC3\xA4");
  EXPECT_EQ(Field(ids.entries[kSample].value), "S-9");
  EXPECT_EQ(Field(ids.entries[kTask2].value), "Anna");
  EXPECT_EQ(Field(ids.entries[kTask3].value), "V-3");  // not asked: its own value
  // The page waits for the application's state.
  EXPECT_EQ(Shown(), 89);
}

// When no application accepts the record, the user must be told and must be able to try again, so
// the page and the typed text have to stay.
TEST_F(IdScreens, AHandOverNoApplicationTakesKeepsThePageAndTheText) {
  Balance().next = FourIds();
  Balance().accepts = false;
  Prompt({kSample});
  auto* prompt = Open<SCR_ResultIDinputPromptPresenter_C>(89);
  ASSERT_NE(prompt, nullptr);
  // Added to the preset "S-1", which gives "S-1x".
  Type(prompt, QStringLiteral("x"));
  prompt->ConfirmButtonHandler();
  EXPECT_EQ(Raised(), Strings{"SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"});
  EXPECT_EQ(Shown(), 89);
  EXPECT_EQ(prompt->currentText(), QStringLiteral("S-1x"));
}

// ---------------------------------------------------------------- the 200 units

TEST_F(IdScreens, TheTwoHundredFirstUnitIsRefusedWhateverItsBytes) {
  // The limit of 200 counts UTF-16 units. The euro sign is one unit and fits 200 times despite its
  // 600 bytes, while an emoji takes two units and fits 100 times.
  struct Row {
    const char* name;
    QString character;
    int accepted;  // characters taken before the refusal
  };
  const Row rows[] = {
      {"ASCII", QStringLiteral("a"), 200},
      {"three UTF-8 bytes each, 600 bytes", QStringLiteral("\u20AC"), 200},
      {"a surrogate pair is two units", QString::fromUtf8("\xF0\x9F\x98\x80"), 100},
  };
  Balance().next = FourIds();
  // Starts from an empty value, so the typed characters alone make up the 200 units.
  SetId(Balance().next, kSample, "Sample ID", "", true, true, true);
  Prompt({kSample});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* prompt = Open<SCR_ResultIDinputPromptPresenter_C>(89);
    ASSERT_NE(prompt, nullptr);
    for (int i = 0; i < row.accepted; ++i) Type(prompt, row.character);
    EXPECT_EQ(prompt->currentText().size(), 200);
    EXPECT_TRUE(Keys()->alphaKeyBoardInputValidationStatus());
    // Attached after the accepted characters, so a blink can come from the one too many only.
    QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::alphaInputBlinking);
    Type(prompt, row.character);
    EXPECT_EQ(prompt->currentText().size(), 200);
    EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
    EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("0...200 characters"));
    // A pair arrives as two keys and may blink twice, hence at least one instead of exactly one.
    // ASSERT protects the access to the first signal below.
    ASSERT_GE(blink.count(), 1);  // each half of a pair is refused
    EXPECT_TRUE(blink.at(0).at(0).toBool());
    // What was typed is stored whole.
    prompt->ConfirmButtonHandler();
    ASSERT_FALSE(Balance().prompted.empty());
    // Compares the stored bytes, decoded again, with the text on the page. This shows that 600
    // bytes of euro signs pass through the record without being cut.
    EXPECT_EQ(QString::fromUtf8(Field(Balance().prompted.back().entries[kSample].value).c_str()),
              prompt->currentText());
    // Leaves the page, so the next row starts with an empty prompt.
    manager->goToPreviousScreen();
    GuiTest::Flush();
  }
  // A pair that does not fit goes whole: no half of it is kept.
  auto* prompt = Open<SCR_ResultIDinputPromptPresenter_C>(89);
  ASSERT_NE(prompt, nullptr);
  // 199 units leave room for one, and the pair needs two. If the first half were kept, the text
  // would end in a lone surrogate, which has no valid UTF-8 form.
  Type(prompt, QString(199, u'a'));
  Type(prompt, QString::fromUtf8("\xF0\x9F\x98\x80"));
  EXPECT_EQ(prompt->currentText(), QString(199, u'a'));
}

// Tests the copy function by itself, without pages. The input limits units and the field limits
// bytes, so a text can be allowed on the page and still be too long here.
TEST(IdValueCopy, ATextLongerThanTheFieldIsCutAtACharacterBoundaryAndTerminated) {
  struct Row {
    const char* name;
    QString text;
    size_t bytes;
  };
  // The field holds 800 bytes of text. 799 letters and a euro sign would need 802, so the sign is
  // dropped and 799 remain. 266 euro signs fill 798 bytes, and a 267th would need 801. 798 letters
  // and an emoji would need 802, so 798 remain.
  const Row rows[] = {
      {"800 bytes fit", QString(800, u'a'), 800},
      {"a three-byte character over the end goes whole", QString(799, u'a') + QChar(0x20AC), 799},
      {"267 three-byte characters keep 266", QString(267, QChar(0x20AC)), 798},
      {"a pair over the end goes whole", QString(798, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80"), 798},
      {"the counter's 801st byte is cut", QString(800, u'a') + QStringLiteral("1"), 800},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    APP_AppIdentification_ST entry{};
    // Filled with a non-zero byte first, so a terminator the function forgets to write cannot be
    // there by chance.
    std::memset(entry.value, 'x', sizeof entry.value);
    HMI::ResultIds::CopyValue(entry.value, row.text);
    EXPECT_EQ(entry.value[800], '\0');
    EXPECT_EQ(strnlen(entry.value, sizeof entry.value), row.bytes);
    // Still valid UTF-8: it reads back as the text's beginning.
    const QString back = QString::fromUtf8(entry.value);
    // The text read back must be a beginning of the original. A character cut in the middle would
    // be decoded to the replacement character, which the next line rules out.
    EXPECT_TRUE(row.text.startsWith(back));
    EXPECT_FALSE(back.contains(QChar::ReplacementCharacter));
  }
}

// ---------------------------------------------------------------- uniqueness

TEST_F(IdScreens, OnlyAnExactSampleIdOfTheRunningSeriesIsADuplicate) {
  // The store function fills the sample list of one application family. duplicate tells whether
  // the typed text must be refused.
  struct Row {
    const char* name;
    AppType application;
    bool series;
    std::function<void(IdBalance&)> store;
    QString typed;
    bool duplicate;
  };
  // Two samples with an active ID and one, X-9, whose ID was inactive and so must not count as
  // used. Shared by the rows whose application uses the general sample type.
  const auto generic = [](IdBalance& b) {
    b.samples = {Stored<ADP_ApplicationSamples_ST>("A-1"), Stored<ADP_ApplicationSamples_ST>("Batch1"),
                 Stored<ADP_ApplicationSamples_ST>("X-9", false)};
  };
  // The comparison is exact: "batch1" and "A-1 " with its blank differ from the stored IDs.
  // Differential weighing leaves out the sample on the balance: with number 2 being weighed, W-2
  // may be confirmed again, but W-1 belongs to sample 1 and is refused.
  const Row rows[] = {
      {"the same value", APP_TYPE_WEIGHING, true, generic, QStringLiteral("Batch1"), true},
      {"another letter case", APP_TYPE_WEIGHING, true, generic, QStringLiteral("batch1"), false},
      {"a trailing blank", APP_TYPE_WEIGHING, true, generic, QStringLiteral("A-1 "), false},
      {"a sample whose ID was inactive", APP_TYPE_WEIGHING, true, generic, QStringLiteral("X-9"), false},
      {"series off", APP_TYPE_WEIGHING, false, generic, QStringLiteral("Batch1"), false},
      {"totaling", APP_TYPE_TOTALING, true, generic, QStringLiteral("A-1"), true},
      {"density", APP_TYPE_DENSITY, true, [](IdBalance& b) { b.density = {Stored<ADP_DensitySamples_ST>("D-1")}; },
       QStringLiteral("D-1"), true},
      {"back weighing", APP_TYPE_BACK_WEIGHING, true,
       [](IdBalance& b) { b.backWeighing = {Stored<ADP_BackWeighingSamples_ST>("B-1")}; }, QStringLiteral("B-1"), true},
      {"formulation", APP_TYPE_FORMULATION, true,
       [](IdBalance& b) { b.formulation = {Stored<ADP_FormulationSamples_ST>("F-1")}; }, QStringLiteral("F-1"), true},
      {"differential weighing: the sample being weighed", APP_TYPE_DIFFERENTIAL_WEIGHING, true,
       [](IdBalance& b) {
         b.differential = {Stored<ADP_DifferentialWeighingSample_ST>("W-1"),
                           Stored<ADP_DifferentialWeighingSample_ST>("W-2")};
         b.differential[0].number = 1;
         b.differential[1].number = 2;
         b.weighedNumber = 2;
       },
       QStringLiteral("W-2"), false},
      {"differential weighing: another sample", APP_TYPE_DIFFERENTIAL_WEIGHING, true,
       [](IdBalance& b) {
         b.differential = {Stored<ADP_DifferentialWeighingSample_ST>("W-1"),
                           Stored<ADP_DifferentialWeighingSample_ST>("W-2")};
         b.differential[0].number = 1;
         b.differential[1].number = 2;
         b.weighedNumber = 2;
       },
       QStringLiteral("W-1"), true},
      {"samples counted without a list", APP_TYPE_WEIGHING, true,
       [&](IdBalance& b) {
         generic(b);
         b.nullList = true;
       },
       QStringLiteral("Batch1"), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears the lists of the previous row's family, along with nullList and the recorded
    // hand-overs. It has to come before store fills them.
    Balance().Reset();
    Balance().next = FourIds();
    // An empty preset makes the typed text the whole value; otherwise it would be added to "S-1"
    // and match nothing.
    SetId(Balance().next, kSample, "Sample ID", "", true, true, true);
    Running(row.application);
    SeriesOn(row.series);
    row.store(Balance());
    Prompt({kSample});
    auto* prompt = Open<SCR_ResultIDinputPromptPresenter_C>(89);
    ASSERT_NE(prompt, nullptr);
    Type(prompt, row.typed);
    prompt->ConfirmButtonHandler();
    EXPECT_EQ(prompt->duplicate(), row.duplicate);
    // A duplicate must not reach the business side at all, and any other value is handed over
    // exactly once.
    EXPECT_EQ(Balance().prompted.size(), row.duplicate ? 0U : 1U);
    EXPECT_EQ(Keys()->AlphaKeyboardSaveButtonActive(), !row.duplicate);
    if (row.duplicate) {
      EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("0...200 characters - Unique value"));
      EXPECT_EQ(Keys()->AlphaKeyboardContentTitleType(), K::QML_ContentTitleType_E_WithOneControl);
      EXPECT_EQ(Data()->contentTitleControl1Type(), K::QML_ContentTitleControlType_E_ValueWarning);
    }
    manager->goToPreviousScreen();
    GuiTest::Flush();
  }
}

// The sample ID contains markup, to see that the warning shows it literally. The mark for the
// duplicate belongs to the sample step: it disappears on the task step and returns with the sample
// step.
TEST_F(IdScreens, ADuplicateComesBackOnTheSampleStepAndTheWarningNamesItAsPlainText) {
  Balance().next = FourIds();
  SetId(Balance().next, kSample, "Sample ID", "<b>x</b>", true, true, true);
  Balance().samples = {Stored<ADP_ApplicationSamples_ST>("<b>x</b>")};
  SeriesOn(true);
  Prompt({kTask1, kSample});
  auto* prompt = Open<SCR_ResultIDinputPromptPresenter_C>(89);
  ASSERT_NE(prompt, nullptr);
  prompt->ConfirmButtonHandler();  // the series task
  prompt->ConfirmButtonHandler();  // the sample ID, used already
  ASSERT_TRUE(prompt->duplicate());
  // Steps are counted from 1, so 2 is the last of the two, and the refused hand-over has kept the
  // page on it.
  EXPECT_EQ(prompt->currentStep(), 2);
  prompt->BackwardStepperClicked();
  EXPECT_EQ(prompt->currentStep(), 1);
  // The task step itself is valid, so its button must not stay blocked by the duplicate on the
  // other step.
  EXPECT_TRUE(Keys()->AlphaKeyboardSaveButtonActive());
  EXPECT_EQ(Keys()->AlphaKeyboardContentTitleType(), K::QML_ContentTitleType_E_Normal);
  prompt->ConfirmButtonHandler();
  EXPECT_EQ(prompt->currentStep(), 2);
  // Nothing has been typed since, so the sample ID is still a used one and the button has to be
  // inactive again as soon as the step returns.
  EXPECT_FALSE(Keys()->AlphaKeyboardSaveButtonActive());
  EXPECT_EQ(Keys()->AlphaKeyboardContentTitleType(), K::QML_ContentTitleType_E_WithOneControl);
  EXPECT_EQ(Data()->contentTitleControl1Type(), K::QML_ContentTitleControlType_E_ValueWarning);
  // The hint text is empty after coming back; the warning control in the title alone shows the
  // state.
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QString());

  prompt->handleKeyEvent(K::QML_KeyEvent_E_WarningMessage);
  EXPECT_EQ(Raised(), Strings{"SCR_MessagePresenter_C::showIDvalueAlreadyExistWarningScreen"});
  const QString text =
      HMI::SCR_NotificationDataHandler_C::Instance()->levelProperty(HMI::kMsgLevelBottom, "MessageTextTop").toString();
  // The angle brackets must be present in escaped form and absent in raw form. Unescaped, a rich
  // text field would show a bold x instead of the ID.
  EXPECT_NE(text.indexOf(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")), -1) << text.toStdString();
  EXPECT_EQ(text.indexOf(QStringLiteral("<b>x</b>")), -1) << text.toStdString();
  Messages()->hideAll();

  // A delete clears the mark.
  prompt->inputBarKeyHandle(K::QML_InputBarKey_E_Del);
  // The mark goes with the first change of the text. Whether the new text is used as well is
  // decided at the next Confirm.
  EXPECT_FALSE(prompt->duplicate());
  EXPECT_TRUE(Keys()->AlphaKeyboardSaveButtonActive());
}

// ---------------------------------------------------------------- leaving the prompt

TEST_F(IdScreens, ThePromptClosesOnTheApplicationsStatesOnly) {
  // report sends one state through the state model, and shown is the page expected afterwards.
  struct Row {
    const char* name;
    std::function<void(HMI::GUI_AppStateModel_C&)> report;
    int shown;
  };
  // Returns a function that reports the given state. The state is captured by value, since the
  // function is called long after this call has ended.
  const auto basic = [](uint32_t state) {
    return [state](HMI::GUI_AppStateModel_C& m) {
      APP_ApplicationStateData_ST d{};
      d.state = state;
      m.On_BasicWeighingStateChanged(d);
    };
  };
  // State numbers have a meaning per application only: 10 means still prompting for basic
  // weighing, but for formulation it means gone on, while 6 is prompting there. Density and
  // dynamic weighing close the prompt with one state each, 11 and 5, and go to a result page of
  // their own. Weighing stays the running application in all rows, so the page answers to
  // whichever model reports.
  const Row rows[] = {
      {"basic weighing still prompting", basic(10), 89},
      {"basic weighing went on", basic(4), kNeutralPage},
      {"piece counting went on",
       [](auto& m) {
         APP_ApplicationStateData_ST d{};
         d.state = 0;
         m.On_PieceCountingStateChanged(d);
       },
       kNeutralPage},
      {"check weighing prompting",
       [](auto& m) {
         APP_ApplicationStateData_ST d{};
         d.state = 10;
         m.On_CheckWeighingStateChanged(d);
       },
       89},
      {"density's result",
       [](auto& m) {
         APP_DensityStateData_ST d{};
         d.state = 11;
         m.On_DensityStateChanged(d);
       },
       434},
      {"density's other state",
       [](auto& m) {
         APP_DensityStateData_ST d{};
         d.state = 3;
         m.On_DensityStateChanged(d);
       },
       89},
      {"formulation prompting",
       [](auto& m) {
         APP_FormulationStateData_ST d{};
         d.state = 6;
         m.On_FormulationStateChanged(d);
       },
       89},
      {"formulation went on",
       [](auto& m) {
         APP_FormulationStateData_ST d{};
         d.state = 10;
         m.On_FormulationStateChanged(d);
       },
       kNeutralPage},
      {"dynamic weighing's result",
       [](auto& m) {
         APP_DynamicStateData_ST d{};
         d.state = 5;
         m.On_DynamicStateChanged(d);
       },
       32},
      {"dynamic weighing's other state",
       [](auto& m) {
         APP_DynamicStateData_ST d{};
         d.state = 10;
         m.On_DynamicStateChanged(d);
       },
       89},
      {"back weighing prompting",
       [](auto& m) {
         APP_BackWeighingStateData_ST d{};
         d.state = 3;
         m.On_BackWeighingStateChanged(d);
       },
       89},
      {"totaling went on",
       [](auto& m) {
         APP_TotalingStateData_ST d{};
         d.state = 3;
         m.On_TotalingStateChanged(d);
       },
       kNeutralPage},
      {"differential weighing's sample prompting",
       [](auto& m) {
         APP_DifferentialStateData_ST d{};
         d.state = 3;
         d.sampleState = 1;
         m.On_DifferentialWeighingStateChanged(d);
       },
       89},
      {"differential weighing's sample went on",
       [](auto& m) {
         APP_DifferentialStateData_ST d{};
         d.state = 1;  // the process state does not count
         d.sampleState = 2;
         m.On_DifferentialWeighingStateChanged(d);
       },
       kNeutralPage},
  };
  Balance().next = FourIds();
  Prompt({kSample});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(Open<SCR_ResultIDinputPromptPresenter_C>(89), nullptr);
    row.report(*HMI::GUI_ModelManager_C::Instance()->GetAppStateModel());
    // The page may learn of the new state through the event queue, so the queue is emptied before
    // the shown page is checked.
    GuiTest::Flush();
    EXPECT_EQ(Shown(), row.shown);
    // Half of the rows stay on the prompt. Returning to the start page lets every row open the
    // prompt anew.
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
  }
}

// Three keys that could leave the prompt, with three results: Home is ignored, Cancel only asks,
// and Back leaves without a question.
TEST_F(IdScreens, HomeDoesNothingBackCancelsAtOnceAndCancelAsks) {
  Balance().next = FourIds();
  Prompt({kSample});
  auto* prompt = Open<SCR_ResultIDinputPromptPresenter_C>(89);
  ASSERT_NE(prompt, nullptr);
  prompt->handleKeyEvent(K::QML_KeyEvent_E_Home);
  EXPECT_EQ(Shown(), 89);
  prompt->handleKeyEvent(K::QML_KeyEvent_E_Regular_Cancel);
  EXPECT_EQ(Raised(), Strings{"SCR_MessagePresenter_C::showConfirmDiscardIDPromptMessageScreen"});
  // The question alone must not tell the application anything, as the user can still decline.
  EXPECT_TRUE(Balance().events.empty());
  EXPECT_EQ(Shown(), 89);
  Messages()->hideAll();
  prompt->handleKeyEvent(K::QML_KeyEvent_E_Regular_Back);
  GuiTest::Flush();
  // Back sends exactly one event, 37. It also shows that neither Home nor the unanswered Cancel
  // had sent one.
  EXPECT_EQ(Balance().events, std::vector<uint32_t>{37});
  EXPECT_EQ(Shown(), kNeutralPage);
}

// The full text is shown on a page of its own. The prompt must come back with its step and its
// unsaved typing instead of loading the next sample's values again.
TEST_F(IdScreens, TheFullTextTripKeepsTheStepAndTheTyping) {
  Balance().next = FourIds();
  SeriesOn(true);
  Prompt({kTask1, kSample});
  auto* prompt = Open<SCR_ResultIDinputPromptPresenter_C>(89);
  ASSERT_NE(prompt, nullptr);
  prompt->ConfirmButtonHandler();
  // Typed on the second step, behind the preset "S-1".
  Type(prompt, QStringLiteral("-7"));
  prompt->handleKeyEvent(K::QML_KeyEvent_E_InputControlMore);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 454);
  EXPECT_EQ(Keys()->inputControlMoreString(), QStringLiteral("S-1-7"));
  EXPECT_EQ(Keys()->inputControlMoreScreenCenterTitleStr(), QStringLiteral("Sample ID"));
  manager->goToPreviousScreen();
  GuiTest::Flush();
  ASSERT_EQ(Shown(), 89);
  // The presenter obtained before the trip is used again, still on its second step.
  EXPECT_EQ(prompt->currentStep(), 2);
  EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QStringLiteral("S-1-7"));
  // The mark for the open full text has to be cleared on return, or a later opening of the page
  // could be taken for such a return.
  EXPECT_FALSE(Keys()->inputControlMoreButtonPressed());
  prompt->ConfirmButtonHandler();
  ASSERT_EQ(Balance().prompted.size(), 1U);
  EXPECT_EQ(Field(Balance().prompted[0].entries[kSample].value), "S-1-7");
}

// ---------------------------------------------------------------- the overview

TEST(IdOverviewCounter, TheResetDefaultEndsInADigit) {
  struct Row {
    const char* text;
    const char* reset;
  };
  // Only the last character decides: "Batch" gets a 1, "Batch7" and "B0" stay, and "7a" gets one
  // in spite of its leading digit. An empty text stays empty.
  const Row rows[] = {{"Batch", "Batch1"}, {"Batch7", "Batch7"}, {"", ""}, {"7a", "7a1"}, {"B0", "B0"}};
  // The function depends on its argument alone, so the presenter is built directly, without the
  // screen manager.
  SCR_ResultIDoverviewAreaSinglePresenter_C overview(90);
  for (const Row& row : rows)
    EXPECT_EQ(overview.counterCaculater(QString::fromUtf8(row.text)), QString::fromUtf8(row.reset)) << row.text;
}

// Basic weighing's configured identifications: a counting sample ID "Batch", task ID 1
// of type series with an automatic value, task IDs 2 and 3 of type sample.
APP_AppIdentificationsData_ST ConfiguredIds() {
  // What the settings hold, in contrast to NextIds, which is what the next sample will get. The
  // sample ID "Batch" has no digit yet, so its reset default is "Batch1".
  APP_AppIdentificationsData_ST ids{};
  SetId(ids, kTask1, "Lot", "L-0", true, false, true, true);
  SetId(ids, kTask2, "Operator", "", true, true, true);
  SetId(ids, kTask3, "Vessel", "", true, true);
  SetId(ids, kSample, "Sample ID", "Batch", true, true, true, true);
  return ids;
}

// Takes over the configuration and replaces the values that change from sample to sample: the
// sample ID given and the operator.
APP_AppIdentificationsData_ST NextIds(const std::string& sample) {
  APP_AppIdentificationsData_ST ids = ConfiguredIds();
  Put(ids.entries[kSample].value, sample);
  Put(ids.entries[kTask2].value, "Anna");
  return ids;
}

// Fills the temporary values that the overview and the editors work on. A test that changes one of
// them afterwards plays a user who has an edit pending.
void CopyToTemporary(const APP_AppIdentificationsData_ST& ids) {
  Context()->set_tempSampleIdValue(QString::fromUtf8(Field(ids.entries[kSample].value).c_str()));
  Context()->set_tempTaskID1Value(QString::fromUtf8(Field(ids.entries[kTask1].value).c_str()));
  Context()->set_tempTaskID2Value(QString::fromUtf8(Field(ids.entries[kTask2].value).c_str()));
  Context()->set_tempTaskID3Value(QString::fromUtf8(Field(ids.entries[kTask3].value).c_str()));
}

TEST_F(IdScreens, TheOverviewShowsTheNextSampleWithTheValuesBeingEdited) {
  IdSettingsRecord(ConfiguredIds());
  Balance().next = NextIds("Batch7");
  CopyToTemporary(Balance().next);
  // Set after the copy, so it differs from the "Anna" of the next sample and shows which of the
  // two the overview prefers.
  Context()->set_tempTaskID2Value(QStringLiteral("Bea"));
  ASSERT_NE(Open<SCR_ResultIDoverviewAreaSinglePresenter_C>(90), nullptr);
  auto* c = Context();
  EXPECT_TRUE(c->sampleIdisActive());
  EXPECT_TRUE(c->sampleIdIsAutoIncrease());
  EXPECT_EQ(c->sampleIdValue(), QStringLiteral("Batch7"));
  EXPECT_FALSE(c->taskID1isActive());  // of type series: not shown without a series
  EXPECT_TRUE(c->taskID2isActive());
  EXPECT_EQ(c->taskID2Value(), QStringLiteral("Bea"));  // the value being edited
  EXPECT_EQ(c->taskID3Value(), QString());
  // An automatic task ID shows this placeholder instead of its stored "L-0".
  EXPECT_EQ(c->taskID1Value(), QStringLiteral("[Timestamp]"));
  // The next value "Batch7" differs from the default "Batch1", so there is something to reset.
  EXPECT_FALSE(c->idOverviewResetButtonIsInactive());
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Identifications"));
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_CloseBackButton);
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenOk);
}

// The reset is offered only when it would change something. Unlike the other edits on the
// overview, it is committed at once and does not wait for Confirm.
TEST_F(IdScreens, TheResetIsInactiveAtItsDefaultAndCommitsTheDefaultAtOnce) {
  IdSettingsRecord(ConfiguredIds());
  // "Batch" with the added 1 equals this value, so the button must be inactive.
  Balance().next = NextIds("Batch1");
  CopyToTemporary(Balance().next);
  ASSERT_NE(Open<SCR_ResultIDoverviewAreaSinglePresenter_C>(90), nullptr);
  EXPECT_TRUE(Context()->idOverviewResetButtonIsInactive());
  manager->goToPreviousScreen();
  GuiTest::Flush();

  Balance().next = NextIds("Batch12");
  CopyToTemporary(Balance().next);
  auto* overview = Open<SCR_ResultIDoverviewAreaSinglePresenter_C>(90);
  ASSERT_NE(overview, nullptr);
  EXPECT_FALSE(Context()->idOverviewResetButtonIsInactive());
  // Item 4 is the reset button; the rows of the four IDs are 0 to 3. The click only asks for
  // confirmation.
  overview->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 4);
  EXPECT_EQ(Raised(), Strings{"SCR_MessagePresenter_C::showIDoverviewResetbuttonConfirm"});
  Messages()->hideAll();
  // Called directly, in place of answering the message.
  overview->sampleIDreset();
  ASSERT_EQ(Balance().committed.size(), 1U);
  EXPECT_EQ(Field(Balance().committed[0].entries[kSample].value), "Batch1");
  // Besides the commit, the button, the temporary value and the shown value all have to follow, or
  // a later Confirm would write the old ID back.
  EXPECT_TRUE(Context()->idOverviewResetButtonIsInactive());
  EXPECT_EQ(Context()->tempSampleIdValue(), QStringLiteral("Batch1"));
  EXPECT_EQ(Context()->sampleIdValue(), QStringLiteral("Batch1"));
  EXPECT_EQ(Shown(), 90);

  // A reset no application takes can be tried again.
  Balance().accepts = false;
  overview->sampleIDreset();
  // After a refusal the button has to stay active. back() picks the latest message, as the
  // confirmation question from above is still among the recorded ones.
  EXPECT_FALSE(Context()->idOverviewResetButtonIsInactive());
  EXPECT_EQ(Raised().back(), "SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen");
}

TEST_F(IdScreens, AResetDefaultLongerThanTheFieldIsStoredCutAndTerminated) {
  APP_AppIdentificationsData_ST configured = ConfiguredIds();
  // 800 letters fill the field. They do not end in a digit, so the default gets a 1 and becomes
  // 801 characters long, and this last one must be cut off.
  Put(configured.entries[kSample].value, std::string(800, 'a'));
  IdSettingsRecord(configured);
  Balance().next = NextIds("a2");
  CopyToTemporary(Balance().next);
  auto* overview = Open<SCR_ResultIDoverviewAreaSinglePresenter_C>(90);
  ASSERT_NE(overview, nullptr);
  overview->sampleIDreset();
  ASSERT_EQ(Balance().committed.size(), 1U);
  EXPECT_EQ(Field(Balance().committed[0].entries[kSample].value), std::string(800, 'a'));
  EXPECT_EQ(Balance().committed[0].entries[kSample].value[800], '\0');
}

TEST_F(IdScreens, TheOverviewsConfirmCopiesOnlyChangedActiveValues) {
  IdSettingsRecord(ConfiguredIds());
  Balance().next = NextIds("S-1");
  // Task ID 3 is inactive, yet it gets a new temporary value below. Confirm must not write a value
  // for an ID that is not in use.
  Balance().next.entries[kTask3].active = 0;
  Put(Balance().next.entries[kTask3].value, "V-old");
  CopyToTemporary(Balance().next);
  Context()->set_tempTaskID2Value(QStringLiteral("Bea"));
  Context()->set_tempTaskID3Value(QStringLiteral("V-new"));
  auto* overview = Open<SCR_ResultIDoverviewAreaSinglePresenter_C>(90);
  ASSERT_NE(overview, nullptr);
  overview->ConfirmButtonHandler();
  GuiTest::Flush();
  ASSERT_EQ(Balance().committed.size(), 1U);
  const auto& ids = Balance().committed[0];
  EXPECT_EQ(Field(ids.entries[kSample].value), "S-1");
  EXPECT_EQ(Field(ids.entries[kTask2].value), "Bea");
  EXPECT_EQ(Field(ids.entries[kTask3].value), "V-old");  // inactive: left alone
  // After a successful commit the temporary values are dropped, so they cannot turn up with the
  // next sample.
  EXPECT_EQ(Context()->tempTaskID2Value(), QString());
  EXPECT_EQ(Shown(), kNeutralPage);
}

// Compares what becomes of a pending edit: a refused Confirm and Back both keep it, while Home
// discards it.
TEST_F(IdScreens, TheOverviewLeavesToThePreviousScreenAndARefusedConfirmStays) {
  IdSettingsRecord(ConfiguredIds());
  Balance().next = NextIds("S-1");
  CopyToTemporary(Balance().next);
  Context()->set_tempTaskID2Value(QStringLiteral("Bea"));
  auto* overview = Open<SCR_ResultIDoverviewAreaSinglePresenter_C>(90);
  ASSERT_NE(overview, nullptr);
  // Switched off only after opening, so the refusal concerns the Confirm.
  Balance().accepts = false;
  overview->ConfirmButtonHandler();
  EXPECT_EQ(Raised(), Strings{"SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"});
  EXPECT_EQ(Shown(), 90);
  EXPECT_EQ(Context()->tempTaskID2Value(), QStringLiteral("Bea"));
  Messages()->hideAll();
  // Back keeps the values being edited, Home drops them; both go back, not home.
  overview->handleKeyEvent(K::QML_KeyEvent_E_Regular_Back);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), kNeutralPage);
  // The edit survives leaving the page, and the overview can be opened again with it.
  EXPECT_EQ(Context()->tempTaskID2Value(), QStringLiteral("Bea"));
  overview = Open<SCR_ResultIDoverviewAreaSinglePresenter_C>(90);
  ASSERT_NE(overview, nullptr);
  overview->handleKeyEvent(K::QML_KeyEvent_E_Home);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), kNeutralPage);
  EXPECT_EQ(Context()->tempTaskID2Value(), QString());
}

TEST_F(IdScreens, TheOverviewsRowsOpenTheirEditors) {
  IdSettingsRecord(ConfiguredIds());
  Balance().next = NextIds("S-1");
  CopyToTemporary(Balance().next);
  for (int item = 0; item < 4; ++item) {
    SCOPED_TRACE(item);
    auto* overview = Open<SCR_ResultIDoverviewAreaSinglePresenter_C>(90);
    ASSERT_NE(overview, nullptr);
    overview->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, item);
    GuiTest::Flush();
    // Rows 0 to 3 lead to pages 91 to 94 in order: the sample ID first, then task IDs 1 to 3.
    EXPECT_EQ(Shown(), 91 + item);
    // The way back from an editor must lead to the overview, and from there to the start page, so
    // the stack does not grow with each row.
    manager->goToPreviousScreen();
    GuiTest::Flush();
    EXPECT_EQ(Shown(), 90);
    manager->goToPreviousScreen();
    GuiTest::Flush();
  }
}

// ---------------------------------------------------------------- the editors

TEST_F(IdScreens, TheEditorMembersDifferByTheirRow) {
  // One presenter class serves all eight pages. The fields list what its settings make different:
  // the edited entry, the button at the top, the question Cancel raises and whether the value must
  // be unique.
  struct Row {
    int page;
    int entry;
    int top;
    const char* cancelMessage;
    bool unique;
  };
  // 91 to 94 are opened from the overview and show a plain back button; 95 to 98 show a close
  // button. 95 still asks the same question as 91 to 94, while 96 to 98 ask about going home.
  // Uniqueness is checked for the two sample ID pages only.
  const Row rows[] = {
      {91, kSample, K::QML_ActionBarTop_E_BackButton, "showConfirmDiscardMessageScreen 1 0", true},
      {95, kSample, K::QML_ActionBarTop_E_CloseBackButton, "showConfirmDiscardMessageScreen 1 0", true},
      {92, kTask1, K::QML_ActionBarTop_E_BackButton, "showConfirmDiscardMessageScreen 1 0", false},
      {93, kTask2, K::QML_ActionBarTop_E_BackButton, "showConfirmDiscardMessageScreen 1 0", false},
      {94, kTask3, K::QML_ActionBarTop_E_BackButton, "showConfirmDiscardMessageScreen 1 0", false},
      {96, kTask1, K::QML_ActionBarTop_E_CloseBackButton, "showConfirmDiscardToHomeMessageScreen", false},
      {97, kTask2, K::QML_ActionBarTop_E_CloseBackButton, "showConfirmDiscardToHomeMessageScreen", false},
      {98, kTask3, K::QML_ActionBarTop_E_CloseBackButton, "showConfirmDiscardToHomeMessageScreen", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.page);
    Balance().Reset();
    Balance().next = FourIds();
    // One stored sample with the ID "used". The same text is typed on all pages, so only the
    // sample ID editors may refuse it.
    Balance().samples = {Stored<ADP_ApplicationSamples_ST>("used")};
    SeriesOn(true);
    // The editors start from the temporary values, so these have to match the next sample before
    // the page opens.
    CopyToTemporary(Balance().next);
    calls.Clear();
    auto* editor = Open<SCR_ResultIdEditorPresenter_C>(row.page);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->kind().entry, row.entry);
    EXPECT_EQ(Keys()->AlphaKeyboardActionBarTopType(), row.top);
    EXPECT_EQ(Keys()->AlphaKeyboardActionBarBottomType(), K::QML_ActionBarBottom_E_GreenOk);
    EXPECT_EQ(Keys()->AlphaKeyboardContentTitleMainText(),
              QString::fromUtf8(Field(Balance().next.entries[row.entry].label).c_str()));

    // Typing: the blue X, the green confirm; Cancel restores the value before it asks.
    editor->inputBarKeyHandle(K::QML_InputBarKey_E_FastDel);
    Type(editor, QStringLiteral("used"));
    EXPECT_EQ(Keys()->AlphaKeyboardActionBarTopType(), K::QML_ActionBarTop_E_BlueXButton);
    EXPECT_EQ(Keys()->AlphaKeyboardActionBarBottomType(), K::QML_ActionBarBottom_E_GreenConfirm);
    editor->handleKeyEvent(K::QML_KeyEvent_E_Regular_Cancel);
    EXPECT_EQ(Raised(), Strings{std::string("SCR_MessagePresenter_C::") + row.cancelMessage});
    // Cancel must have put the temporary value back to that of the next sample, although the
    // question is not answered yet.
    const std::string stored = Field(Balance().next.entries[row.entry].value);
    const QString temporary = row.entry == kSample  ? Context()->tempSampleIdValue()
                              : row.entry == kTask1 ? Context()->tempTaskID1Value()
                              : row.entry == kTask2 ? Context()->tempTaskID2Value()
                                                    : Context()->tempTaskID3Value();
    EXPECT_EQ(temporary.toStdString(), stored);
    Messages()->hideAll();

    // Confirm: a used sample ID stays on the page; anything else is committed.
    editor->ConfirmButtonHandler();
    GuiTest::Flush();
    if (row.unique) {
      EXPECT_TRUE(editor->duplicate());
      EXPECT_TRUE(Balance().committed.empty());
      EXPECT_EQ(Shown(), row.page);
      EXPECT_FALSE(Keys()->AlphaKeyboardSaveButtonActive());
      // A refused editor stays open and has to be left by hand; a committed one has already
      // returned to the start page.
      manager->goToPreviousScreen();
      GuiTest::Flush();
    } else {
      ASSERT_EQ(Balance().committed.size(), 1U);
      EXPECT_EQ(Field(Balance().committed[0].entries[row.entry].value), "used");
      EXPECT_EQ(Shown(), kNeutralPage);
    }
  }
}

// The toggle changes no text, yet it counts as an edit: the buttons switch to the discard and
// confirm forms.
TEST_F(IdScreens, TheToggleKeyAloneMarksTheEditorChanged) {
  Balance().next = FourIds();
  CopyToTemporary(Balance().next);
  auto* editor = Open<SCR_ResultIdEditorPresenter_C>(92);
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->changed());
  editor->inputBarKeyHandle(K::QML_InputBarKey_E_Toggle);
  EXPECT_TRUE(editor->changed());
  EXPECT_EQ(editor->currentText(), QStringLiteral("L-1"));
  EXPECT_EQ(Keys()->AlphaKeyboardActionBarTopType(), K::QML_ActionBarTop_E_BlueXButton);
  EXPECT_EQ(Keys()->AlphaKeyboardActionBarBottomType(), K::QML_ActionBarBottom_E_GreenConfirm);
}

TEST_F(IdScreens, ANormalEditorLeavesAnInactiveIdAloneAndAShortcutWritesIt) {
  struct Row {
    int page;
    const char* committed;
  };
  // Task ID 1 is inactive with the stored value "old" and the temporary value "new". Page 92 hands
  // the record over with "old" still in it, whereas the shortcut page 96 writes "new".
  const Row rows[] = {{92, "old"}, {96, "new"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.page);
    Balance().Reset();
    Balance().next = FourIds();
    SetId(Balance().next, kTask1, "Lot", "old", false, true);
    CopyToTemporary(Balance().next);
    Context()->set_tempTaskID1Value(QStringLiteral("new"));
    auto* editor = Open<SCR_ResultIdEditorPresenter_C>(row.page);
    ASSERT_NE(editor, nullptr);
    editor->ConfirmButtonHandler();
    GuiTest::Flush();
    // Both pages commit a record; they differ only in what it contains.
    ASSERT_EQ(Balance().committed.size(), 1U);
    EXPECT_EQ(Field(Balance().committed[0].entries[kTask1].value), row.committed);
    EXPECT_EQ(Context()->tempTaskID1Value(), QStringLiteral("new"));
  }
}

TEST_F(IdScreens, HomeAsksByEditedTextOrByTheChangedFlag) {
  struct Row {
    int page;
    bool asks;  // after typing a character and deleting it again
  };
  // Typing x and deleting it leaves the text as it was. 91 and 92 compare texts and leave without
  // asking, while 96 remembers that something was typed and asks.
  const Row rows[] = {{91, false}, {92, false}, {96, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.page);
    Balance().Reset();
    Balance().next = FourIds();
    CopyToTemporary(Balance().next);
    calls.Clear();
    auto* editor = Open<SCR_ResultIdEditorPresenter_C>(row.page);
    ASSERT_NE(editor, nullptr);
    Type(editor, QStringLiteral("x"));
    editor->inputBarKeyHandle(K::QML_InputBarKey_E_Del);
    editor->handleKeyEvent(K::QML_KeyEvent_E_Home);
    GuiTest::Flush();
    if (row.asks) {
      EXPECT_EQ(Raised(), Strings{"SCR_MessagePresenter_C::showConfirmDiscardToHomeMessageScreen"});
      EXPECT_EQ(Shown(), row.page);
      Messages()->hideAll();
    } else {
      EXPECT_TRUE(Raised().empty());
      // Only leaving the editor is checked here, not where Home leads.
      EXPECT_NE(Shown(), row.page);
    }
    // Row 96 is still on its page, so the start page is shown again explicitly.
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
  }
}

// After the trip to the full text, the editor still counts as changed and shows the blue X, but
// Home leaves without a question. The changed flag alone therefore does not make a normal editor
// ask.
TEST_F(IdScreens, AfterTheFullTextHomeInANormalEditorAsksNothing) {
  Balance().next = FourIds();
  CopyToTemporary(Balance().next);
  auto* editor = Open<SCR_ResultIdEditorPresenter_C>(93);
  ASSERT_NE(editor, nullptr);
  Type(editor, QStringLiteral("!"));
  editor->handleKeyEvent(K::QML_KeyEvent_E_InputControlMore);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 454);
  EXPECT_EQ(Keys()->inputControlMoreString(), QStringLiteral("Anna!"));
  manager->goToPreviousScreen();
  GuiTest::Flush();
  ASSERT_EQ(Shown(), 93);
  // The typed text is still there on return and not replaced by the temporary value.
  EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QStringLiteral("Anna!"));
  EXPECT_TRUE(editor->changed());
  EXPECT_EQ(Keys()->AlphaKeyboardActionBarTopType(), K::QML_ActionBarTop_E_BlueXButton);
  editor->handleKeyEvent(K::QML_KeyEvent_E_Home);
  GuiTest::Flush();
  EXPECT_TRUE(Raised().empty());
  EXPECT_NE(Shown(), 93);
}

// The same rule as for the prompt, on a shortcut editor: a refused commit shows a message and
// leaves "S-1" with the typed 9 as "S-19" in the field.
TEST_F(IdScreens, ACommitNoApplicationTakesKeepsTheEditorAndItsText) {
  Balance().next = FourIds();
  Balance().accepts = false;
  CopyToTemporary(Balance().next);
  auto* editor = Open<SCR_ResultIdEditorPresenter_C>(95);
  ASSERT_NE(editor, nullptr);
  Type(editor, QStringLiteral("9"));
  editor->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Raised(), Strings{"SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"});
  EXPECT_EQ(Shown(), 95);
  EXPECT_EQ(editor->currentText(), QStringLiteral("S-19"));
}

TEST_F(IdScreens, BackWithoutTypingCommitsNothingAndKeepsTheTemporaryValue) {
  for (int page : {91, 92, 96}) {
    SCOPED_TRACE(page);
    Balance().Reset();
    Balance().next = FourIds();
    CopyToTemporary(Balance().next);
    // Both temporary values differ from the next sample's, as after an earlier edit. Leaving an
    // editor untouched must neither commit them nor set them back.
    Context()->set_tempTaskID1Value(QStringLiteral("edited before"));
    Context()->set_tempSampleIdValue(QStringLiteral("edited before"));
    ASSERT_NE(Open<SCR_ResultIdEditorPresenter_C>(page), nullptr);
    manager->getCurrentScreenPresenter()->handleKeyEvent(K::QML_KeyEvent_E_Regular_Back);
    GuiTest::Flush();
    EXPECT_EQ(Shown(), kNeutralPage);
    EXPECT_TRUE(Balance().committed.empty());
    // Page 91 edits the sample ID, while 92 and 96 edit task ID 1, so the value to check depends
    // on the page.
    EXPECT_EQ(page == 91 ? Context()->tempSampleIdValue() : Context()->tempTaskID1Value(),
              QStringLiteral("edited before"));
  }
}

}  // namespace
