// The differential weighing work screen as the page table makes it for page 511, on the
// real screen manager with its QML root, against the recording balance access: the
// sample states on the coaching line and the two-column value panel, the title and the
// action bars by state, rights, capture mode, weight status and level, the keys, the
// foot switch and the events. Its pictures before the start and with a final weight are
// kept as "differential-weighing-511-start.png" and "differential-weighing-511-final.png".

#include <gtest/gtest.h>

#include <QImage>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "WorkPresenterFixture.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "screens/workscreens/applications/differentialweighing/SCR_DifferentialWeighingWorkPresenter.h"

namespace {

using GuiTest::Strings;
using K = HMI::GUI_QMLDefinitions_C;

// ShowKept opens this page, and the key tests expect it to stay the current screen whenever a key
// must not navigate.
constexpr int kPage = 511;
// The three backgrounds follow the weights already stored: plain while the initial weight is still
// to come, the "l" picture once it is stored, and the "lr" picture once the final weight is there
// too.
const QString kPlain = QStringLiteral("qrc:///skins/value_panel_center_top_bw");
const QString kLeft = QStringLiteral("qrc:///skins/value_panel_center_top_bw_l");
const QString kBoth = QStringLiteral("qrc:///skins/value_panel_center_top_bw_lr");

// The English plural forms of the sample count, as the translation files give them.
class EnglishSamples : public QTranslator {
 public:
  // An empty QString tells Qt that this translator has no text, so the lookup goes on and ends at
  // the source text; the other strings on the screen therefore stay as written. Qt replaces the %n
  // in the returned form with the count, so n = 1 gives "1 sample" and n = 20 gives "20 samples".
  QString translate(const char* context, const char* source, const char*, int n) const override {
    if (qstrcmp(context, "HMI::SCR_DifferentialWeighingWorkPresenter_C") != 0 || qstrcmp(source, "%n sample(s)") != 0)
      return {};
    return n == 1 ? QStringLiteral("%n sample") : QStringLiteral("%n samples");
  }
  // A QTranslator with no file loaded counts as empty, and installTranslator returns false and
  // sends no language change for an empty one. The texts here come from code, so the class has to
  // say that it holds some.
  bool isEmpty() const override { return false; }
};

// What differential weighing's settings record holds, as far as the screen reads it.
struct Mode {
  // 0 is manual capture. The cases named automatic use 2 or 3, which change the coaching texts and
  // grey the OK after a final weight.
  uint32_t captureMode{0};
  uint8_t samples{20};
  uint8_t backWeighings{1};
  // 0 takes all initial weights first. After an initial weight that means Next instead of a grey
  // OK on the right button.
  int32_t sequence{1};  // sample by sample
  bool tareContainer{false};
  bool series{true};  // the general settings' switch, which no page of the application sets
};

// The state record's fields the screen reads.
struct Sample {
  // The state of the whole measurement, apart from sampleState below: 0 is before the start, 3 is
  // a running one and 5 is the completed series. Cases that leave it out run in 3.
  uint32_t state{3};
  int32_t sampleState{0};
  uint16_t number{1};
  uint8_t round{1};
  uint8_t backWeighings{1};
  uint8_t differenceRound{0};
  // Three dashes stand for a weight that is not there yet, and the panel and the title are
  // expected to show them unchanged.
  const char* initial{"---"};
  const char* diff{"---"};
  const char* final{"---"};
  // Goes into stepCompleted, which decides whether the delete button is active; with the right
  // present but this false, the button is still offered, only grey.
  bool deletable{false};
  // Matters in sample state 13, where 0 gives the failed text and the "(Raw)" label, and 1 gives
  // the applied text and the "(Corrected)" label.
  int32_t spill{2};
};

// Each test starts with the page open, manual capture, 20 samples and sample-by-sample order. The
// helpers put records into the settings double or the models and then hand the update to the
// presenter directly, so expectations can follow at once. Configure and PresetTare only change
// stored data; State or a new Open must follow before the screen is checked.
class DifferentialWeighing : public GuiTest::WorkPresenter {
 protected:
  // A fatal failure in the base SetUp only leaves that function, so it has to be checked here
  // before the fixture is used. The application and its settings record are in place before the
  // page opens.
  void SetUp() override {
    WorkPresenter::SetUp();
    if (HasFatalFailure()) return;
    UseApplication(BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING);
    Configure({});
    ASSERT_TRUE(Open());
  }
  // The message presenter and the model manager are singletons that outlive the test. A message
  // left showing would silence the next test's foot switch, and an old sample state would reach
  // its page, so both are reset, as is the balance procedure, before the base fixture is torn
  // down.
  void TearDown() override {
    UserManagement(false);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_DifferentialWeighingStateChanged({});
    BalanceOperating(1);
    DropPosted();
    WorkPresenter::TearDown();
  }
  // Tests call this again after Configure, or after a key has left the page, and presenter is
  // replaced by what ShowKept returns. A null result is reported as false, so callers wrap it in
  // ASSERT_TRUE instead of using a null pointer.
  bool Open() {
    presenter = ShowKept<HMI::SCR_DifferentialWeighingWorkPresenter_C>(kPage);
    return presenter != nullptr;
  }
  // Stores the record as raw bytes, zeroed first so that fields not set here are 0. The same bytes
  // go to the settings item and to the balance script, so both sources agree. An open page is not
  // told: its title and buttons follow at the next State.
  void Configure(const Mode& m) {
    BalanceBusiness::APP_DifferentialWeighingData_ST record{};
    record.general.captureMode = m.captureMode;
    record.general.measurementSeriesOn = m.series ? 1 : 0;
    record.sampleNumber = m.samples;
    record.backWeighingNumber = m.backWeighings;
    record.weighSequence = m.sequence;
    record.tareContainer = m.tareContainer ? 1 : 0;
    const auto* b = reinterpret_cast<const uint8_t*>(&record);
    doubles.settings.items[61112] = std::vector<uint8_t>(b, b + sizeof record);
    doubles.balance.script.appSettings = doubles.settings.items[61112];
  }
  // Only the switch varies; the value is 5.00 either way, so a missing preset tare button is due
  // to the switch and not to an empty value.
  void PresetTare(bool on) {
    BalanceBusiness::APP_GeneralSetting_PresetTare_ST record{};
    record.presetTareOn = on ? 1 : 0;
    std::snprintf(record.value, sizeof record.value, "%s", "5.00");
    const auto* b = reinterpret_cast<const uint8_t*>(&record);
    doubles.settings.items[61207] = std::vector<uint8_t>(b, b + sizeof record);
  }
  // Writes the record into the application state model and then calls the presenter's handler
  // itself, so the screen has taken the state when this returns. presenter must be set, which
  // SetUp ensures. snprintf cuts a text that is too long for its field and still ends it with a
  // zero.
  void State(const Sample& s) {
    BalanceBusiness::APP_DifferentialStateData_ST data{};
    data.state = s.state;
    data.sampleState = s.sampleState;
    data.sampleNumber = s.number;
    data.round = s.round;
    data.backWeighings = s.backWeighings;
    data.differenceRound = s.differenceRound;
    std::snprintf(data.initialStr, sizeof data.initialStr, "%s", s.initial);
    std::snprintf(data.diffStr, sizeof data.diffStr, "%s", s.diff);
    std::snprintf(data.finalStr, sizeof data.finalStr, "%s", s.final);
    data.stepCompleted = s.deletable ? 1 : 0;
    data.spillCorrection = s.spill;
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_DifferentialWeighingStateChanged(data);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_DifferentialWeighing);
  }
  // Sends a live weight the way State sends a state. The tests use status 5 for a normal weight, 3
  // for overload, 7 for no weight and 8 for an invalid record. The record is sealed after its last
  // field is set, so a new field belongs above that call.
  void Weigh(uint32_t status, const char* value = "20.00", const char* unit = "g") {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    std::snprintf(record.mainValue, sizeof record.mainValue, "%s", value);
    std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", unit);
    record.displayFlag = 1;
    BalanceBusiness::APP_WeighingInfo_Seal(record);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  }
  // Reduces the call log to the calls that count as an effect of a key or event. Tests compare the
  // whole list, so an extra processing call or message fails them, while other logged calls do not
  // matter.
  Strings Effects() {
    return calls.StartingWithAny({"ExecuteProcessing", "StartByIndex", "SCR_MessagePresenter_C::", "AddSamples"});
  }
  // The level tells how many centre buttons are on the bar, counted from C1. The ids beyond it are
  // cut off, since a hidden button may still hold an id from an earlier state: at level 2 the
  // result is C1 and C2, whatever C3 and C4 contain. An unknown level gives an empty list.
  std::vector<int> CenterKeys() const {
    const std::vector<int> all = {work->weighingActionButtonC1KeyId(), work->weighingActionButtonC2KeyId(),
                                  work->weighingActionButtonC3KeyId(), work->weighingActionButtonC4KeyId()};
    switch (work->weighingActionButtonCenterLevel()) {
      case K::Work_Action_Level_1:
        return {all[0]};
      case K::Work_Action_Level_2:
        return {all[0], all[1]};
      case K::Work_Action_Level_3:
        return {all[0], all[1], all[2]};
      case K::Work_Action_Level_4:
        return all;
      default:
        return {};
    }
  }
  // Cut to the length of CenterKeys, so the state at an index belongs to the key at the same
  // index.
  std::vector<int> CenterStates() const {
    const std::vector<int> all = {work->weighingActionButtonC1State(), work->weighingActionButtonC2State(),
                                  work->weighingActionButtonC3State(), work->weighingActionButtonC4State()};
    return {all.begin(), all.begin() + static_cast<long>(CenterKeys().size())};
  }
  // Enters as a balance event and not as a key, so the presenter itself has to choose the
  // operation that fits the current state.
  void FootSwitch() {
    presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(661));
    GuiTest::Flush();
  }
  // The panel takes its text as a list of single-character cells padded with blanks on the left.
  // Joining and trimming turns three blanks and seven characters back into "20.00 g", and an
  // all-blank column into an empty string.
  QString Left() const { return work->backWeighingLeftValueList().join(QString()).trimmed(); }
  QString Right() const { return work->backWeighingRightValueList().join(QString()).trimmed(); }

  HMI::SCR_DifferentialWeighingWorkPresenter_C* presenter = nullptr;
};

// ---------------------------------------------------------------- keys and rights

TEST_F(DifferentialWeighing, EachKeyPassesItsOperationOrOpensItsPage) {
  // An empty effect means that no processing call and no message is expected, and kPage means that
  // the key must not navigate. The numbers after a call name are its logged arguments and are
  // compared as part of the text.
  const struct {
    K::QML_KeyEvent_E key;
    std::string effect;
    int page;
  } cases[] = {
      {K::QML_KeyEvent_E_Cancel, "ExecuteProcessing 2", kPage},
      {K::QML_KeyEvent_E_CancelCapture, "ExecuteProcessing 2", kPage},
      {K::QML_KeyEvent_E_Start, "StartByIndex 1 1", kPage},
      {K::QML_KeyEvent_E_Confirm, "ExecuteProcessing 9 27", kPage},
      {K::QML_KeyEvent_E_WorkActionBarRightContinueButton, "ExecuteProcessing 9 36", kPage},
      {K::QML_KeyEvent_E_PauseApplication, "ExecuteProcessing 9 35", kPage},
      {K::QML_KeyEvent_E_Green_Next, "ExecuteProcessing 44", kPage},
      {K::QML_KeyEvent_E_WorkActionBarLeftStopButton,
       "SCR_MessagePresenter_C::showDifferentialWeighingStopMeasurementWarning", kPage},
      {K::QML_KeyEvent_E_Samples_Complete, "SCR_MessagePresenter_C::showDifferentialWeighingSamplesCompletedScreen",
       kPage},
      {K::QML_KeyEvent_E_IntermediateResult, "", 527},
      {K::QML_KeyEvent_E_Sample_Navigation, "", 528},
      {K::QML_KeyEvent_E_SampleNumber_Shortcut, "", 518},
      {K::QML_KeyEvent_E_WeighingSequence_Shortcut, "", 519},
      {K::QML_KeyEvent_E_AddSample, "", 529},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.key));
    // The page is opened anew for each key because the one before may have left it or put up a
    // message. The log is cleared after that, so calls made while opening do not count.
    ASSERT_TRUE(Open());
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Key(presenter, c.key);
    EXPECT_EQ(Effects(), c.effect.empty() ? Strings{} : Strings{c.effect});
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
  }
}

// The keys are sent straight to the presenter even where the bar would not show them, so this
// checks the guard in the key handling; the bars are checked separately at the end.
TEST_F(DifferentialWeighing, KeysNeedingARightDoNothingWithoutIt) {
  NoRights();
  const K::QML_KeyEvent_E keys[] = {K::QML_KeyEvent_E_WorkActionBarLeftStopButton, K::QML_KeyEvent_E_DeleteLastValue,
                                    K::QML_KeyEvent_E_ContextualSetting, K::QML_KeyEvent_E_SampleNumber_Shortcut,
                                    K::QML_KeyEvent_E_WeighingSequence_Shortcut};
  for (const auto key : keys) {
    SCOPED_TRACE(std::to_string(key));
    ASSERT_TRUE(Open());
    calls.Clear();
    Key(presenter, key);
    EXPECT_EQ(Effects(), Strings{});
    EXPECT_EQ(manager->getCurrentScreenID(), kPage);
  }
  // Without the delete right the bars offer neither Stop nor Delete.
  State({.state = 3, .sampleState = 7, .deletable = true});
  // An id of -1 means that there is no left button at all, not a grey one. The state is deletable,
  // so the missing right is what removes Delete from the centre and leaves two keys instead of
  // three.
  EXPECT_EQ(work->weighingActionButtonLKeyId(), -1);
  EXPECT_EQ(CenterKeys(), (std::vector<int>{K::QML_KeyEvent_E_PauseApplication, K::QML_KeyEvent_E_Complete}));
}

// The results key opens the result overview whenever the series holds a sample, the
// series switch off as the application leaves it; an empty series opens nothing.
TEST_F(DifferentialWeighing, TheResultsKeyOpensTheOverviewWhileTheSeriesHoldsASample) {
  Configure({.series = false});
  // With 3 samples the key ends on page 520, with 0 it stays on 511. The page is reopened in
  // between because the first pass navigates away.
  for (const uint16_t samples : {uint16_t{3}, uint16_t{0}}) {
    SCOPED_TRACE(samples);
    doubles.balance.script.resultSamples = samples;
    ASSERT_TRUE(Open());
    Key(presenter, K::QML_KeyEvent_E_WorkTitleRightButton);
    EXPECT_EQ(manager->getCurrentScreenID(), samples > 0 ? 520 : kPage);
  }
}

TEST_F(DifferentialWeighing, CompleteWithUnfinishedSamplesWarnsAndOpensNoPage) {
  // 19 of 20 finished samples is the closest unfinished case: the key must ask and must not send
  // the completing call. With 20 of 20 it sends that call and goes to page 522 without asking.
  doubles.balance.script.resultSamples = 20;
  doubles.balance.script.resultFinished = 19;
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_Complete);
  EXPECT_EQ(Effects(), Strings{"SCR_MessagePresenter_C::showDifferentialWeighingCompleteMeasurementWarning"});
  EXPECT_EQ(manager->getCurrentScreenID(), kPage);
  // The warning is still up from the first press and is taken down so that the second press starts
  // from a clear screen.
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();

  doubles.balance.script.resultFinished = 20;
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_Complete);
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 9 33"});
  EXPECT_EQ(manager->getCurrentScreenID(), 522);
}

TEST_F(DifferentialWeighing, TheDeleteQuestionNamesTheBackWeighingBeforeTheCurrentOne) {
  // The expected number is one less than the count of final weights, whatever the round. The case
  // of 2 finals in round 1 tells the two apart: the count gives 1, while the round would give 0.
  const struct {
    uint8_t finals, round;
    std::string number;
  } cases[] = {{1, 1, "0"}, {2, 1, "1"}, {2, 2, "1"}, {3, 3, "2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.finals) + " " + std::to_string(c.round));
    BalanceBusiness::ADP_DifferentialWeighingSample_ST sample{};
    sample.finalCount = c.finals;
    sample.round = c.round;
    sample.containerTare = 1;
    doubles.balance.script.differentialSample = sample;
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Key(presenter, K::QML_KeyEvent_E_DeleteLastValue);
    EXPECT_EQ(Effects(),
              Strings{"SCR_MessagePresenter_C::showDifferentialWeighingDeleteLastValueWarning 1 " + c.number});
  }
}

// ---------------------------------------------------------------- the foot switch and events

TEST_F(DifferentialWeighing, TheFootSwitchStartsCompletesOrProceedsOnlyWhileTheRightButtonIsActive) {
  Weigh(5);
  State({.state = 0});
  // The foot switch depends on the right button being active, so that is asserted before each
  // press; otherwise a missing effect could come from a grey button.
  ASSERT_EQ(work->weighingActionButtonRState(), K::State_AE);
  calls.Clear();
  FootSwitch();
  EXPECT_EQ(Effects(), Strings{"StartByIndex 1 1"});

  State({.state = 3, .sampleState = 7});
  ASSERT_EQ(work->weighingActionButtonRState(), K::State_AE);
  calls.Clear();
  FootSwitch();
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 41"});

  // No new state is sent here: the weight update alone has to grey the button and so block the
  // foot switch.
  Weigh(3);  // overload greys the OK
  ASSERT_EQ(work->weighingActionButtonRState(), K::State_IN);
  calls.Clear();
  FootSwitch();
  EXPECT_EQ(Effects(), Strings{});

  // The weight goes back to normal first, so that overload is no longer a reason for the foot
  // switch to do nothing and the shown message is what is tested.
  Weigh(5);
  HMI::MsgScreenActionBarInfo_ST bar{};
  HMI::MsgScreenActionInfo_ST info{};
  HMI::SCR_MessagePresenter_C::Instance()->setActionBarInfo(bar, info, HMI::kMsgLevelMiddle);
  HMI::SCR_MessagePresenter_C::Instance()->show(HMI::kMsgLevelMiddle);
  calls.Clear();
  FootSwitch();
  EXPECT_EQ(Effects(), Strings{}) << "a message is shown";
}

TEST_F(DifferentialWeighing, TheSpillCorrectionStatesTakeEventTwentyTwoOnTheStatusBarOnly) {
  // Sample state 7 is the counter-check: the same event must bring up a message there, which
  // proves that the silence in 12 and 13 comes from the state and not from an event that is
  // ignored everywhere.
  for (const int sample : {12, 13, 7}) {
    SCOPED_TRACE(sample);
    State({.state = 3, .sampleState = sample});
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(22));
    GuiTest::Flush();
    // The message counts as shown if its setter was called or if the message presenter is visible,
    // so states 12 and 13 must cause neither.
    const bool shown =
        !calls.Starting("SCR_MessagePresenter_C::setStabilityTimeoutNotificationMessageScreen").empty() ||
        HMI::SCR_MessagePresenter_C::Instance()->isVisible();
    EXPECT_EQ(shown, sample == 7);
  }
}

// No sample state is sent and no key is pressed: the event alone has to move the screen from 511
// to 531.
TEST_F(DifferentialWeighing, InitialWeightsCollectedOpensTheInformationPage) {
  presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(665));
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 531);
}

// ---------------------------------------------------------------- the sample states

TEST_F(DifferentialWeighing, EachSampleStateShowsItsTextPanelAndColumns) {
  const QString none = QStringLiteral("---");
  // The columns hold the weights with their units, as stored or as the live one comes.
  const QString live = QStringLiteral("20.00 g");
  // The same text as the live weight, so these rows do not tell a stored weight from a live one.
  // The rows with 1.00 g and 19.80 g do that on the left, and the 19.50 g rows on the right.
  const QString initial = QStringLiteral("20.00 g");
  // The step goes with the panel's progress: 1 while taring a container, 2 for the initial weight,
  // 3 once that is stored, 4 while the second final weight is awaited and 5 when a final weight is
  // stored. An expected coaching text of "kept" means that the state must write none.
  const struct {
    const char* name;
    Mode mode;
    Sample sample;
    QString coaching, background;
    int step;
    QString leftLabel, rightLabel, left, right;
  } cases[] = {
      {"start, manual",
       {},
       {.sampleState = 0},
       "Place sample 1 and accept",
       kPlain,
       2,
       "Initial weight",
       "Final weight",
       live,
       none},
      {"start, automatic",
       {.captureMode = 2},
       {.sampleState = 6, .number = 4},
       "Place sample 4 to accept",
       kPlain,
       2,
       "Initial weight",
       "Final weight",
       live,
       none},
      {"tare container",
       {.tareContainer = true},
       {.sampleState = 0},
       "Place tare container",
       kPlain,
       1,
       "",
       "Tare weight",
       "",
       live},
      {"taring the container",
       {.tareContainer = true},
       {.sampleState = 4},
       "Zeroing...",
       kPlain,
       1,
       "",
       "Tare weight",
       "",
       live},
      {"container tared",
       {.tareContainer = true},
       {.sampleState = 5, .initial = "1.00 g"},
       "kept",
       kPlain,
       1,
       "",
       "Tare weight",
       "1.00 g",
       live},
      {"capturing",
       {},
       {.sampleState = 8},
       "Capturing weight...",
       kPlain,
       2,
       "Initial weight",
       "Final weight",
       live,
       none},
      {"initial taken, sample by sample",
       {},
       {.sampleState = 10, .initial = "20.00 g"},
       "Place treated sample 1 and accept",
       kLeft,
       3,
       "Initial weight",
       "Final weight",
       initial,
       none},
      {"initial taken, initial weights first",
       {.sequence = 0},
       {.sampleState = 9, .initial = "20.00 g"},
       "Remove sample and proceed",
       kLeft,
       3,
       "Initial weight",
       "Final weight",
       initial,
       none},
      {"spill correction to start",
       {},
       {.sampleState = 11, .initial = "20.00 g", .spill = 2},
       "Remove sample to apply spill correction",
       kLeft,
       3,
       "Initial weight",
       "Final weight",
       initial,
       none},
      {"applying spill correction",
       {},
       {.sampleState = 12, .initial = "20.00 g"},
       "Applying spill correction...",
       kLeft,
       3,
       "Initial weight",
       "Final weight",
       none,
       none},
      {"spill correction failed",
       {},
       {.sampleState = 13, .initial = "20.00 g", .spill = 0},
       "Spill correction failed \u2013 Proceed",
       kLeft,
       3,
       "Initial weight (Raw)",
       "Final weight",
       initial,
       none},
      {"spill correction applied",
       {},
       {.sampleState = 13, .initial = "19.80 g", .spill = 1},
       "Spill correction applied \u2013 Proceed",
       kLeft,
       3,
       "Initial weight (Corrected)",
       "Final weight",
       "19.80 g",
       none},
      {"second back-weighing to place",
       {.backWeighings = 2},
       {.sampleState = 19, .round = 2, .backWeighings = 2, .initial = "20.00 g"},
       "Place treated sample 1 (2) and accept",
       kLeft,
       4,
       "Initial weight",
       "Final weight 2",
       initial,
       live},
      {"final taken",
       {},
       {.sampleState = 17, .initial = "20.00 g", .final = "19.50 g"},
       "Remove sample and proceed",
       kBoth,
       5,
       "Initial weight",
       "Final weight",
       initial,
       "19.50 g"},
      {"differences calculated, automatic",
       {.captureMode = 3},
       {.sampleState = 29, .initial = "20.00 g", .final = "19.50 g"},
       "Check result \u2013 Remove sample to proceed",
       kBoth,
       5,
       "Initial weight",
       "Final weight",
       initial,
       "19.50 g"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.mode);
    ASSERT_TRUE(Open());
    // A marker text goes into the layer before the state arrives. A state that writes a text
    // replaces it, and one that writes nothing, such as the tared container in state 5, leaves it
    // to be found.
    work->setCoachingText(QStringLiteral("kept"), HMI::CoachingTextLayer_E_Application);
    Weigh(5);
    State(c.sample);
    EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application), c.coaching);
    EXPECT_EQ(work->backWeighingValuePanelBackgroundSrc(), c.background);
    EXPECT_EQ(work->backWeighingDataCollectStep(), c.step);
    EXPECT_EQ(work->backWeighingValuePanelState(), 1);
    EXPECT_EQ(work->backWeighingValuePanelLeftLabelText(), c.leftLabel);
    EXPECT_EQ(work->backWeighingValuePanelRightLabelText(), c.rightLabel);
    // Which column is live depends on the sample state, so a second weight is sent after the state
    // and the columns are read once both have arrived.
    Weigh(5);
    EXPECT_EQ(Left(), c.left);
    EXPECT_EQ(Right(), c.right);
  }
}

// The business layer's texts carry their unit, which need not be the live weight's: each
// column shows its weight with its own unit, the live one with the unit it comes in, in
// cells right-aligned (one for each character of a text longer than ten), and no number
// from before under an overload.
TEST_F(DifferentialWeighing, TheColumnsShowEachWeightWithItsOwnUnit) {
  // The live texts carry leading blanks as part of the value, and the expected columns do not: "
  // 61.7000" with ct becomes "61.7000 ct". Stored texts must come through unchanged, marks such as
  // "D *" included.
  const struct {
    const char* name;
    Mode mode;
    Sample sample;
    uint32_t status;
    const char* live;
    const char* unit;
    QString left, right;
  } cases[] = {
      {"mg, both columns",
       {},
       {.sampleState = 17, .initial = "123456.7 mg", .final = "-12345.6 mg"},
       5,
       "  118.3",
       "mg",
       "123456.7 mg",
       "-12345.6 mg"},
      {"stored in g and mg, the live weight in ct",
       {},
       {.sampleState = 17, .initial = "12.34 g", .final = "-1234.5 mg"},
       5,
       " 61.7000",
       "ct",
       "12.34 g",
       "-1234.5 mg"},
      {"stored in g, the final to come in ct",
       {},
       {.sampleState = 14, .initial = "12.34 g"},
       5,
       " 61.7000",
       "ct",
       "12.34 g",
       "61.7000 ct"},
      {"the longest texts: unstable, preset tare, six digits and one decimal",
       {},
       {.sampleState = 17, .initial = "D * 220000.0 mg", .final = "* -219999.9 mg"},
       5,
       "  118.3",
       "ct",
       "D * 220000.0 mg",
       "* -219999.9 mg"},
      {"negative live weight, initial to take", {}, {.sampleState = 6}, 5, "-12.3456", "ct", "-12.3456 ct", "---"},
      {"applying spill correction", {}, {.sampleState = 12, .initial = "123456.7 mg"}, 5, "1.0", "mg", "---", "---"},
      {"one column: the tare container",
       {.tareContainer = true},
       {.sampleState = 2},
       5,
       "220000.0",
       "mg",
       "",
       "220000.0 mg"},
      {"overload in the live column",
       {},
       {.sampleState = 14, .initial = "123456.7 mg"},
       3,
       "220000.0",
       "mg",
       "123456.7 mg",
       "---"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.mode);
    ASSERT_TRUE(Open());
    // An ordinary weight comes first, so that the panel has had a number before the weight under
    // test. In the overload row that number must give way to three dashes.
    Weigh(5, "   1.0", c.unit);
    State(c.sample);
    Weigh(c.status, c.live, c.unit);
    // Builds the expected cells: "12.34 g" has 7 characters and gets 3 blanks in front, while "D *
    // 220000.0 mg" has 15 and becomes 15 cells without padding. The lower bound of 0 keeps the
    // list size from going negative for such long texts. An empty text gives ten blank cells.
    const auto cells = [](const QString& text) {
      QStringList list(std::max<qsizetype>(0, 10 - text.size()), QStringLiteral(" "));
      for (const QChar ch : text) list << QString(ch);
      return list;
    };
    EXPECT_EQ(work->backWeighingLeftValueList(), cells(c.left));
    EXPECT_EQ(work->backWeighingRightValueList(), cells(c.right));
    // The remembered unit is that of the live weight, even when both columns show stored weights
    // in other units or the weight is an overload.
    EXPECT_EQ(work->getLastWeightUnit(), QString::fromLatin1(c.unit));
  }
}

TEST_F(DifferentialWeighing, AFinishedSampleWritesNoTextAndKeepsThePanel) {
  // A final weight comes first to bring the panel to both columns and step 5. The next record has
  // no final text, so a panel rebuilt from state 30 would show up as a change.
  State({.sampleState = 17, .initial = "20.00 g", .final = "19.50 g"});
  ASSERT_EQ(work->backWeighingValuePanelBackgroundSrc(), kBoth);
  // Set after the first state, because that state writes its own coaching text and would overwrite
  // the marker.
  work->setCoachingText(QStringLiteral("kept"), HMI::CoachingTextLayer_E_Application);
  State({.sampleState = 30, .initial = "20.00 g"});
  EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application), QStringLiteral("kept"));
  EXPECT_EQ(work->backWeighingValuePanelBackgroundSrc(), kBoth);
  EXPECT_EQ(work->backWeighingDataCollectStep(), 5);
}

// ---------------------------------------------------------------- title

TEST_F(DifferentialWeighing, TheTitleShowsCountAndSequenceBeforeTheStartAndTheDifferenceDuringIt) {
  EnglishSamples english;
  // Without this translator the title would read "1 sample(s)", as the source text has no plural
  // forms. It must be installed before the state is sent, since the title text is made then.
  QCoreApplication::installTranslator(&english);
  // The page is not reopened: the count and the sequence in the title are read again when the next
  // state arrives.
  Configure({.samples = 1, .sequence = 0});
  State({.state = 0});
  EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_LeftRightLableValue);
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("1 sample"));
  EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("Initial weights first"));
  EXPECT_EQ(work->workTitleCenterLeftKeyEvent(), K::QML_KeyEvent_E_SampleNumber_Shortcut);
  EXPECT_EQ(work->workTitleCenterRightKeyEvent(), K::QML_KeyEvent_E_WeighingSequence_Shortcut);
  Configure({.samples = 20});
  State({.state = 0});
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("20 samples"));
  EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("Sample by sample"));
  QCoreApplication::removeTranslator(&english);

  const struct {
    Sample sample;
    QString delta;
  } deltas[] = {
      {{.sampleState = 10}, QStringLiteral("\u03b4  = ---")},
      {{.sampleState = 17, .differenceRound = 1, .diff = "-0.50 g"}, QStringLiteral("\u03b4  = -0.50 g")},
      {{.sampleState = 22, .round = 2, .backWeighings = 2, .differenceRound = 2, .diff = "-0.70 g"},
       QStringLiteral("\u03b4 2 = -0.70 g")},
      {{.sampleState = 14, .backWeighings = 3}, QStringLiteral("\u03b4 1 = ---")},
  };
  for (const auto& d : deltas) {
    SCOPED_TRACE(d.delta.toStdString());
    State(d.sample);
    EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_Item_With_Value);
    EXPECT_EQ(work->workTitleRightValue(), d.delta);
    EXPECT_EQ(work->workTitleRightLabel(), QStringLiteral("1"));
    EXPECT_EQ(work->workTitleCenterLeftKeyEvent(), K::QML_KeyEvent_E_Sample_Navigation);
    EXPECT_EQ(work->workTitleCenterRightKeyEvent(), K::QML_KeyEvent_E_IntermediateResult);
  }
  State({.state = 5, .sampleState = 30});
  EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_Text_Icon);
  EXPECT_EQ(work->workTitleLeftLabel(), QStringLiteral("Samples completed (20/20)"));
  EXPECT_EQ(work->workTitleCenterKeyEvent(), K::QML_KeyEvent_E_Samples_Complete);
}

TEST_F(DifferentialWeighing, TheTitleShowsTheIdentificationThatQualifies) {
  // The pairs give an identification's position and its contents. The sample ID wins although the
  // task is listed before it, an empty value shows "Not defined" with its flag set, and characters
  // that look like markup must reach the title unchanged. A row without a qualifying
  // identification falls back to the ordinary title with value.
  const struct {
    const char* name;
    std::vector<std::pair<int, GuiTest::Id>> ids;
    uint32_t state;
    int type;
    QString label, value;
    bool notDefined;
    int midKey;
  } cases[] = {
      {"a counted sample ID",
       {{3, {"Sample ID", "S-7", true, true}}},
       3,
       K::Work_Title_Center_Item_ID_Value,
       "Sample ID",
       "S-7",
       false,
       0},
      {"an empty task",
       {{0, {"Task", ""}}},
       3,
       K::Work_Title_Center_Item_ID_Value,
       "Task",
       "Not defined",
       true,
       K::QML_KeyEvent_E_ID1shortcut},
      {"the sample ID before the task",
       {{0, {"Task", "T"}}, {3, {"Sample ID", "<b>x</b>"}}},
       1,
       K::Work_Title_Center_Item_ID_Value,
       "Sample ID",
       "<b>x</b>",
       false,
       K::QML_KeyEvent_E_SampleIDShortcut},
      {"a task of the series does not qualify",
       {{1, {"Task", "T", true, false, false, false}}},
       3,
       K::Work_Title_Center_Item_With_Value,
       "",
       "",
       false,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Identify(c.ids);
    // Cleared before each case because the screen keeps the key from the case before. An expected
    // 0 then means that this state set no key.
    work->set_workTitleCenterMidKeyEvent(0);
    State({.state = c.state, .sampleState = 7});
    EXPECT_EQ(work->workTitleCenterType(), c.type);
    EXPECT_EQ(work->workTitleLeftLabel(), c.label);
    EXPECT_EQ(work->workTitleLeftValue(), c.value);
    EXPECT_EQ(work->workTitleLeftValueNotDefine(), c.notDefined);
    EXPECT_EQ(work->workTitleCenterMidKeyEvent(), c.midKey);
  }
}

// ---------------------------------------------------------------- action bar

TEST_F(DifferentialWeighing, TheRightButtonFollowsTheSampleStateCaptureModeAndWeight) {
  // Two things decide the button: the sample state together with mode and sequence picks the key,
  // and the weight or automatic capture may grey it. State 10 shows the first: OK, but grey, when
  // going sample by sample, and an active Next when initial weights come first.
  const struct {
    const char* name;
    Mode mode;
    int sampleState;
    uint32_t weight;
    int key, state;
  } cases[] = {
      {"place the sample", {}, 7, 5, K::QML_KeyEvent_E_Confirm, K::State_AE},
      {"no weight", {}, 7, 7, K::QML_KeyEvent_E_Confirm, K::State_IN},
      // An invalid weight record is shown as not available but only 1-4 and 7 grey the button.
      {"invalid weight record", {}, 7, 8, K::QML_KeyEvent_E_Confirm, K::State_AE},
      {"capturing", {}, 8, 5, K::QML_KeyEvent_E_GreenOkBusy_Confirm, K::State_AE},
      {"initial taken, sample by sample", {}, 10, 5, K::QML_KeyEvent_E_Confirm, K::State_IN},
      {"initial taken, initial weights first", {.sequence = 0}, 10, 5, K::QML_KeyEvent_E_Green_Next, K::State_AE},
      {"final taken, manual", {}, 18, 5, K::QML_KeyEvent_E_Confirm, K::State_AE},
      {"final taken, automatic", {.captureMode = 2}, 18, 5, K::QML_KeyEvent_E_Confirm, K::State_IN},
      {"second final, automatic", {.captureMode = 3}, 23, 5, K::QML_KeyEvent_E_Confirm, K::State_IN},
      {"third final, automatic", {.captureMode = 2}, 28, 5, K::QML_KeyEvent_E_Confirm, K::State_IN},
      {"differences, manual", {}, 29, 5, K::QML_KeyEvent_E_Green_Next, K::State_AE},
      {"differences, automatic", {.captureMode = 2}, 29, 5, K::QML_KeyEvent_E_Green_Next, K::State_IN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.mode);
    ASSERT_TRUE(Open());
    // The weight is set before the state, so the button is worked out with the weight of this case
    // and not with the one left by the case before.
    Weigh(c.weight);
    State({.state = 3, .sampleState = c.sampleState});
    EXPECT_EQ(work->weighingActionButtonRKeyId(), c.key);
    EXPECT_EQ(work->weighingActionButtonRState(), c.state);
  }
  // The last case leaves automatic capture switched on, so this also shows that the mode does not
  // grey the button once the series is completed.
  State({.state = 5, .sampleState = 30});
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Complete) << "the green Complete";
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_AE);
}

TEST_F(DifferentialWeighing, TheCentreButtonsByStateWithPresetTareAndTheSampleLimit) {
  Weigh(5);
  // With nothing to delete the key stays in its place and turns grey, so the other buttons do not
  // move; a missing right, in contrast, removes it.
  State({.state = 3, .sampleState = 7, .deletable = false});
  EXPECT_EQ(CenterKeys(), (std::vector<int>{K::QML_KeyEvent_E_PauseApplication, K::QML_KeyEvent_E_Complete,
                                            K::QML_KeyEvent_E_DeleteLastValue}));
  EXPECT_EQ(CenterStates(), (std::vector<int>{K::State_AE, K::State_AE, K::State_IN}));
  State({.state = 3, .sampleState = 11, .deletable = true});
  EXPECT_EQ(CenterStates(), (std::vector<int>{K::State_IN, K::State_AE, K::State_AE})) << "no pause in state 11";

  // Preset tare takes the third place and pushes Delete to the fourth, so from here on C3 is a
  // different button. The switch takes effect with the state that follows.
  PresetTare(true);
  State({.state = 3, .sampleState = 10, .deletable = true});
  EXPECT_EQ(CenterKeys(), (std::vector<int>{K::QML_KeyEvent_E_PauseApplication, K::QML_KeyEvent_E_Complete,
                                            K::QML_KeyEvent_E_PresetTare, K::QML_KeyEvent_E_DeleteLastValue}));
  EXPECT_EQ(work->weighingActionButtonC3State(), K::State_IN) << "no preset tare once the sample is weighed";
  // A weight update works out the button states again, and it must not bring preset tare back
  // while the sample state rules it out.
  Weigh(3);
  EXPECT_EQ(work->weighingActionButtonC3State(), K::State_IN);

  PresetTare(false);
  Weigh(5);
  State({.state = 5, .sampleState = 30});
  EXPECT_EQ(CenterKeys(), (std::vector<int>{K::QML_KeyEvent_E_PauseApplication, K::QML_KeyEvent_E_AddSample}));
  EXPECT_EQ(CenterStates(), (std::vector<int>{K::State_AE, K::State_AE}));
  // 200 is the upper limit of the sample count. Add stays on the bar but turns grey, and its mouse
  // area is switched off as well, so it takes no press.
  Configure({.samples = 200});
  State({.state = 5, .sampleState = 30});
  EXPECT_EQ(CenterStates(), (std::vector<int>{K::State_AE, K::State_IN})) << "200 samples: no sample to add";
  EXPECT_FALSE(work->weighingActionButtonC2MouseAreaEnable());
}

TEST_F(DifferentialWeighing, TheFootSwitchAndTitleButtonsWaitForABalanceProcedure) {
  Weigh(5);
  State({.state = 3, .sampleState = 7});
  // The active button before the procedure is the counter-check for the grey ones below.
  EXPECT_EQ(work->workTitleLeftButtonState(), K::State_AE);
  // The sample state is sent again unchanged, because the buttons are looked at after the next
  // update; only the balance procedure differs between the two halves.
  BalanceOperating(3);
  State({.state = 3, .sampleState = 7});
  EXPECT_EQ(work->workTitleLeftButtonState(), K::State_IN);
  EXPECT_EQ(work->workTitleRightButtonState(), K::State_IN);
  EXPECT_EQ(work->weighingActionButtonLState(), K::State_IN) << "no Stop while the balance is busy";
}

#ifdef BELSORA_TEST_ARTEFACTS
TEST_F(DifferentialWeighing, PicturesBeforeTheStartAndOfAFinalWeightAreKept) {
  Weigh(5, "0.00");
  State({.state = 0});
  Picture("differential-weighing-511-start");
  Identify({{3, {"Sample ID", "<b>x</b>"}}});
  Weigh(5, "19.50");
  State({.sampleState = 17, .differenceRound = 1, .initial = "20.00 g", .diff = "-0.50 g", .final = "19.50 g"});
  Picture("differential-weighing-511-final");
}
#endif

}  // namespace
