// The differential weighing result hub: the row composer and the icons' control state
// as tables; the overview, the details, the found samples, the intermediate result, the
// identification full texts and the complete series against the real differential
// weighing on the application bench (paging, stepping, searching, starting a sample) or,
// for states the bench does not reach quickly, over a scripted balance access; and the
// navigation through the real screen manager and its QML root.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QQmlApplicationEngine>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DifferentialBench.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "balance/applications/APP_StateData.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingIDFullTextAreaPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingIdEditorPresenters.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingIntermediateResultPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingResultOverviewPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingResultOverviewSearchedPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingResultSampleDetailsPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingRows.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSampleNavigationPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSampleNavigationSearchedPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSampleResetAreaPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSampleResetSearchedPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSearchSampleDetailsPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSearchSampleIDPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSearchSampleNumberPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingShowCompleteSeriesPresenter.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using namespace BalanceBusiness;
using GuiTest::Line;
using GuiTest::RecordingContainer;
using GuiTest::Rows;
using K = HMI::GUI_QMLDefinitions_C;
using DSample = ADP_DifferentialWeighingSample_ST;
using Strings = std::vector<std::string>;
namespace Rowing = HMI::DifferentialRows;

// The handlers behind these three shortcuts are single instances that outlive a test. Values set
// by one test are therefore still there in the next unless a set-up puts them back.
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
// Pages hand each other the list position, the search text, the origin of a click and the scroll
// request through this object. A test sets them here before it opens the page that reads them.
HMI::SCR_ContextualSettingDataHandler_C* Context() { return HMI::SCR_ContextualSettingDataHandler_C::Instance(); }
HMI::GUI_ScreenManager_C* Screens() { return HMI::GUI_ScreenManager_C::Instance(); }

// N comes from the array itself, so the text is cut to N - 1 characters and terminated whatever
// its length. The "%s" keeps percent signs in the text, as in "-5.00 %", from being read as a
// format.
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::snprintf(field, N, "%s", text.c_str());
}

// A sample as differential weighing leaves it after its last step.
DSample MakeSample(uint16_t number, const std::string& name = "") {
  // Fields not set here are zero, which means among other things no weighing done, not excluded
  // and no identification active.
  DSample s{};
  s.number = number;
  s.finalCount = 1;
  s.progress = 0;
  // Of the three values used here, 2 names the first weight plainly "Initial weight", 0 adds
  // "(Raw)" and 1 "(Corrected)".
  s.spillCorrection = 2;
  Put(s.sampleId, name);
  // Three dashes are the text of a value not taken yet. The row composer is given them as any
  // other text and shows no letter beside them.
  Put(s.lastWeightText, "---");
  Put(s.differenceText, "---");
  return s;
}

void SetId(APP_AppIdentification_ST& entry, const char* label, const std::string& value, bool sampleType,
           bool counting = false) {
  Put(entry.label, label);
  Put(entry.value, value);
  // An entry takes part only when active. A counting identification differs in timeStampDefault
  // alone, and that flag decides whether the pages offer the editor or only the full text.
  entry.active = 1;
  entry.type = sampleType ? 1 : 0;
  entry.timeStampDefault = counting ? 1 : 0;
}

// The rows of a build whose function is name, each split at its bars.
std::vector<QStringList> RowsOf(const RecordingContainer& list, const char* name) {
  // Part 0 is the function's name, so the first argument is at 1. A bar inside an argument would
  // split it and shift what follows; the texts used here have none.
  std::vector<QStringList> rows;
  for (const auto& row : Rows(list)) {
    const QStringList parts = QString::fromStdString(row).split(QLatin1Char('|'));
    if (parts.front() == QLatin1String(name)) rows.push_back(parts);
  }
  return rows;
}
// In these rows part 1 is the item index, 3 the sample number, 5 the main lines joined by a comma,
// 7 the highlight and the last one the state of the icon.
std::vector<QStringList> SampleRows(const RecordingContainer& list) {
  return RowsOf(list, "createResultWithTagMainSublineRightIconControlItem");
}
// The whole line must match, function name and each argument included; a part of a row is not
// found.
bool Has(const RecordingContainer& list, const std::string& line) {
  for (const auto& row : Rows(list))
    if (row == line) return true;
  return false;
}

// The English catalogue while it lives: the plural forms of the texts with a count.
class English {
 public:
  English() {
    // The result of the load is kept, as a missing catalogue would only show up as untranslated
    // texts; the tests assert it right after making the object.
    loaded = m_translator.load((QString::fromUtf8(BELSORA_GUI_BINARY_DIR) + QStringLiteral("/belsora_en.qm")));
    QCoreApplication::installTranslator(&m_translator);
  }
  // The application holds a pointer to the translator, so it has to be taken out before the member
  // is destroyed.
  ~English() { QCoreApplication::removeTranslator(&m_translator); }
  English(const English&) = delete;
  English& operator=(const English&) = delete;
  bool loaded{false};

 private:
  QTranslator m_translator;
};

// ---------------------------------------------------------------- the row composer

TEST(DifferentialRows, ComposesTagLetterLinesHighlightAndIconFromTheSampleAndItsSeries) {
  // The fields come in three groups: the series, the sample and the expected row. The names with a
  // trailing underscore only avoid a clash with the earlier field of the same name.
  struct Case {
    const char* name;
    uint32_t processState;
    uint16_t current;
    bool sampleTypeId;
    bool tareContainer;
    // the sample: progress, latest value, net, final weighings, initial correction, state
    int32_t progress;
    const char* value;
    bool net;
    uint8_t finals;
    // The correction affects only the step of the initial weight; the rows of the other steps
    // carry 2 or leave it without effect.
    int32_t correction;
    int32_t state;
    int32_t resultState;
    bool excluded;
    const char* name_;
    // expected
    const char* tag;
    const char* letter;
    QStringList main;
    QStringList sub;
    bool current_;
    const char* icon;
  };
  // With progress at 2 or more the final weighing shown is progress - 1: progress 3 of three gives
  // "δ 2" and "Final weight 2". A single final weighing has no number, and before the first one a
  // series of three shows "δ 1". The letter is T for the tare, then N or G for net or gross, and
  // is empty while the value is "---". Excluded takes precedence over the result in the tag.
  const Case cases[] = {
      {"not started, tare container",
       0,
       1,
       false,
       true,
       0,
       "---",
       false,
       1,
       2,
       0,
       0,
       false,
       "S-1",
       "content_bar_tag_undefined",
       "",
       {"S-1", "δ = ---"},
       {"Tare weight", "---"},
       false,
       "start_header"},
      {"not started, three back-weighings, no name",
       0,
       1,
       true,
       false,
       0,
       "---",
       false,
       3,
       2,
       0,
       0,
       false,
       "",
       "content_bar_tag_undefined",
       "",
       {"---", "δ 1 = ---"},
       {"Initial weight", "---"},
       false,
       "start_header"},
      {"tare pending",
       3,
       1,
       false,
       false,
       0,
       "---",
       false,
       1,
       2,
       3,
       0,
       false,
       "S-1",
       "content_bar_tag_undefined",
       "",
       {"S-1", "δ = ---"},
       {"Tare weight", "---"},
       true,
       "weight_capture_header"},
      {"tare taken",
       3,
       2,
       false,
       false,
       0,
       "5.00 g",
       false,
       1,
       2,
       5,
       0,
       false,
       "S-1",
       "content_bar_tag_undefined",
       "T",
       {"S-1", "δ = ---"},
       {"Tare weight", "5.00 g"},
       false,
       "weight_capture_header"},
      {"initial weight raw, net",
       3,
       1,
       false,
       false,
       1,
       "10.00 g",
       true,
       1,
       0,
       9,
       0,
       false,
       "S-1",
       "content_bar_tag_ok",
       "N",
       {"S-1", "δ = ---"},
       {"Initial (Raw)", "10.00 g"},
       true,
       "weight_capture_header"},
      {"initial pending, corrected",
       1,
       1,
       false,
       false,
       1,
       "---",
       true,
       1,
       1,
       6,
       0,
       false,
       "S-1",
       "content_bar_tag_undefined",
       "",
       {"S-1", "δ = ---"},
       {"Initial (Corrected)", "---"},
       true,
       "continue_header"},
      {"second of three, gross, not OK, paused",
       1,
       1,
       false,
       false,
       3,
       "9.50 g",
       false,
       3,
       2,
       19,
       1,
       false,
       "S-1",
       "content_bar_tag_no",
       "G",
       {"S-1", "δ 2 = -0.50 g"},
       {"Final weight 2", "9.50 g"},
       true,
       "continue_header"},
      {"completed, excluded, all done",
       5,
       1,
       false,
       false,
       2,
       "9.50 g",
       true,
       1,
       2,
       30,
       0,
       true,
       "S-1",
       "content_bar_tag_ex",
       "N",
       {"S-1", "δ = -0.50 g"},
       {"Final weight", "9.50 g"},
       false,
       "accept_header"},
      {"third of three, undefined result",
       3,
       2,
       false,
       false,
       4,
       "9.00 g",
       false,
       3,
       2,
       24,
       7,
       false,
       "S-1",
       "content_bar_tag_undefined",
       "G",
       {"S-1", "δ 3 = -0.50 g"},
       {"Final weight 3", "9.00 g"},
       false,
       "weight_capture_header"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DSample s = MakeSample(1, c.name_);
    s.progress = c.progress;
    Put(s.lastWeightText, c.value);
    // Net or gross is no field of its own: a container tare on the sample makes its weights net.
    s.containerTare = c.net ? 1 : 0;
    s.finalCount = c.finals;
    s.spillCorrection = c.correction;
    s.state = c.state;
    s.resultState = c.resultState;
    s.excluded = c.excluded ? 1 : 0;
    // A difference exists from the first final weighing on, which is progress 2. Before that the
    // dashes of MakeSample stay.
    if (c.progress >= 2) Put(s.differenceText, "-0.50 g");
    const Rowing::Series series{.processState = c.processState,
                                .currentSampleNumber = c.current,
                                .sampleTypeIdActive = c.sampleTypeId,
                                .tareContainer = c.tareContainer,
                                .highlightCurrent = true};
    const auto row = Rowing::Compose("HMI::SCR_DifferentialWeighingResultOverviewPresenter_C", s, 0, series);
    EXPECT_STREQ(row.tagBar, c.tag);
    EXPECT_EQ(row.number, QStringLiteral("1"));
    EXPECT_EQ(row.letter, QString::fromUtf8(c.letter));
    EXPECT_EQ(row.main, c.main);
    EXPECT_EQ(row.sub, c.sub);
    // The sample with the current number is highlighted in the rows with process state 1 and 3. In
    // state 0 and state 5 it is not, although its number matches.
    EXPECT_EQ(row.isCurrent, c.current_);
    EXPECT_STREQ(row.icon, c.icon);
  }
}

TEST(DifferentialRows, TheFoundSamplesListHighlightsNoSample) {
  DSample s = MakeSample(1, "S-1");
  // The same state and number would highlight the sample in the overview; only highlightCurrent
  // turns it off here.
  const Rowing::Series series{.processState = 3, .currentSampleNumber = 1, .highlightCurrent = false};
  EXPECT_FALSE(
      Rowing::Compose("HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C", s, 0, series).isCurrent);
}

TEST(DifferentialRows, IconsAreInactiveWithoutAWeightForStatusOneToFourAndOutOfLevelWhenCapturingNeedsTheLevel) {
  // The result is 0 for an icon that can be used and 3 for an inactive one. It is inactive without
  // a weight record, for status 1 to 4, and out of level when the warning is on and capturing out
  // of level is not allowed.
  struct Case {
    bool haveWeight;
    uint32_t status;
    bool level;
    uint8_t warningOn;
    uint8_t allowed;
    int state;
  };
  // Status 0 and 5 both pass the status check, and the last row shows that the level check still
  // applies to 5. In the level rows one condition changes at a time: allowing the capture,
  // switching off the warning or being level is each enough for 0.
  const Case cases[] = {
      {false, 0, true, 0, 0, 3},  // before the first weight record
      {true, 0, true, 0, 0, 0},
      {true, 1, true, 0, 0, 3},
      {true, 2, true, 0, 0, 3},
      {true, 3, true, 0, 0, 3},
      {true, 4, true, 0, 0, 3},
      {true, 5, true, 0, 0, 0},
      {true, 0, false, 1, 0, 3},  // the warning on and capturing
                                  // out of level not allowed
      {true, 0, false, 1, 1, 0},  // allowed out of level
      {true, 0, false, 0, 0, 0},  // no warning
      {true, 0, false, 0, 1, 0},
      {true, 0, true, 1, 0, 0},  // level
      {true, 5, false, 1, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.haveWeight << " status " << c.status << " level " << c.level << " flags "
                                    << int(c.warningOn) << int(c.allowed));
    EXPECT_EQ(Rowing::ControlState(c.haveWeight, c.status, c.level, c.warningOn, c.allowed), c.state);
  }
}

// ---------------------------------------------------------------- the test doubles

// The levelling state and the publish answers; everything else the real setting access's.
class HubSettings final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  bool IsPublishIconShowInScreen() override { return offered; }
  bool isMultiWeighingPublishEnable() override { return channel; }
  uint32_t GetLevelingStatus() override { return level; }
  // The one instance serves all tests of this file, so each set-up has to put the answers back.
  void Reset() {
    offered = false;
    channel = false;
    level = 1;
  }
  bool offered{false};
  bool channel{false};
  uint32_t level{1};
};

// The object is made and registered on the first call only. Later calls return it without
// registering it again, so a set-up that needs it in place has to do that itself.
HubSettings& Settings() {
  static auto* settings = [] {
    auto* made = new HubSettings;  // presenters keep the pointer: never destroyed
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(made);
    return made;
  }();
  return *settings;
}

// A differential weighing series as a scripted business layer answers it.
class ScriptedHub final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  bool GetApplicationResult(BALApplicationResult& result, AppType type) override {
    // The result is emptied first, so a caller that reuses its structure keeps nothing of an
    // earlier read. A request for another application succeeds with an empty series.
    result = BALApplicationResult{};
    if (type != APP_TYPE_DIFFERENTIAL_WEIGHING) return true;
    // The list handed out is a copy, and held shares its ownership. The result stays readable
    // after the test has changed or cleared samples, as long as the caller keeps the whole
    // structure and not just sampleList.
    auto copy = std::make_shared<const std::vector<DSample>>(samples);
    result.sampleCount = static_cast<uint16_t>(copy->size());
    result.sampleList = copy->empty() ? nullptr : copy->data();
    result.held = copy;
    result.applicationState = state;
    result.currentSample = current;
    // The count follows from the states of the samples, so a test only marks samples as completed
    // and the titles add up by themselves.
    result.finishedCount = static_cast<uint16_t>(std::count_if(
        samples.begin(), samples.end(), [](const DSample& s) { return s.state == Rowing::kSampleCompleted; }));
    return true;
  }
  bool GetSearchResult(Utilities::ADP_DifferentialWeighing_SearchPage_E page, bool, std::string text,
                       BALSearchResult& result) override {
    // Nothing is filtered: the text is recorded and the answer is what the test put into found, or
    // the whole series when found is empty. A test about matching numbers therefore needs the real
    // application.
    result = BALSearchResult{};
    searched.push_back(text);
    if (static_cast<int>(page) == 1) {  // the not-completed list of the last read, whole
      // This answers with the list as GetUncompleteResult left it and does not rebuild it from
      // samples. A sample changed since that read still appears in its old state.
      auto entries = std::make_shared<std::vector<APP_DifferentialUncompleted_ST>>(uncompleted);
      result.total = result.byNumber = static_cast<uint16_t>(entries->size());
      result.count = static_cast<uint32_t>(entries->size());
      result.list = entries->empty() ? nullptr : entries->data();
      result.held = entries;
      result.applicationState = state;
      return true;
    }
    auto copy = std::make_shared<std::vector<DSample>>(found.empty() ? samples : found);
    result.total = result.byNumber = static_cast<uint16_t>(copy->size());
    result.count = static_cast<uint32_t>(copy->size());
    result.list = copy->empty() ? nullptr : copy->data();
    result.held = copy;
    result.applicationState = state;
    return true;
  }
  // As the application does: the not-completed list is rebuilt on every read.
  bool GetUncompleteResult(BALApplicationResult& result) override {
    result = BALApplicationResult{};
    // Emptying the vector ends the life of the entries handed out before, and the result below
    // lends a plain pointer without held. A page has to copy what it shows, or a second read
    // leaves it with entries that no longer exist.
    uncompleted.clear();
    uncompleted.shrink_to_fit();
    for (const auto& s : samples) {
      if (s.state == Rowing::kSampleCompleted) continue;
      APP_DifferentialUncompleted_ST e{};
      e.number = s.number;
      std::memcpy(e.sampleId, s.sampleId, sizeof e.sampleId);
      e.backWeighings = s.finalCount;
      e.progress = static_cast<uint32_t>(s.progress);
      uncompleted.push_back(e);
    }
    // The two counts differ from GetApplicationResult: sampleCount is the whole series, while
    // finishedCount carries the length of the list, the samples not completed. With one of five
    // samples done they are 5 and 4.
    result.sampleCount = static_cast<uint16_t>(samples.size());
    result.finishedCount = static_cast<uint16_t>(uncompleted.size());
    result.sampleList = uncompleted.empty() ? nullptr : uncompleted.data();
    result.applicationState = state;
    result.currentSample = current;
    return true;
  }
  bool GetSingleSampleResult(BALSingleSampleResult& result) override {
    result = BALSingleSampleResult{};
    // The single sample travels as raw bytes in the result, and the caller reads the same
    // structure back out of them.
    std::memcpy(result.bytes, &single, sizeof single);
    return true;
  }
  bool getNextSampleIdInfo(APP_AppIdentificationsData_ST& out) override {
    out = ids;
    return true;
  }
  bool GetAPPGeneralSettingData(BALTypes& settings) override {
    // Only the two switches set below differ from zero. The series is reported as on in each
    // answer, the statistics as the test chooses.
    std::memset(settings.bytes, 0, sizeof settings.bytes);
    settings.bytes[offsetof(APP_GeneralSetting_ST, measurementSeriesOn)] = 1;
    settings.bytes[offsetof(APP_GeneralSetting_ST, statisticsOn)] = statistics ? 1 : 0;
    return true;
  }
  bool StartByIndex(unsigned short number, bool start) override {
    // The number is the sample's own, counted from 1, not its position in a list. The tests
    // compare it with the row they tapped.
    started.emplace_back(number, start);
    return true;
  }
  bool releaseCapture() override { return true; }
  bool SetIdsInfoByIndex(APP_AppIdentificationsData_ST& edited, unsigned short number) override {
    // The attempt is recorded before the answer is given, so a refused store also adds an element.
    // Tests of the refusal count one entry here and look elsewhere for the effect.
    stored.emplace_back(number, edited);
    return stores;
  }
  // The hub lives as long as the program, so what one test scripted or recorded would otherwise
  // show up in the next.
  void Reset() {
    stored.clear();
    stores = true;
    samples.clear();
    found.clear();
    single = DSample{};
    state = 3;
    current = 1;
    statistics = false;
    ids = APP_AppIdentificationsData_ST{};
    started.clear();
    searched.clear();
  }

  std::vector<DSample> samples;
  std::vector<APP_DifferentialUncompleted_ST> uncompleted;
  std::vector<DSample> found;  // empty: the search finds every sample
  DSample single{};
  uint32_t state{3};
  uint16_t current{1};
  bool statistics{false};
  APP_AppIdentificationsData_ST ids{};
  std::vector<std::pair<unsigned short, bool>> started;
  std::vector<std::string> searched;
  std::vector<std::pair<unsigned short, APP_AppIdentificationsData_ST>> stored;
  bool stores{true};  // what SetIdsInfoByIndex answers
};

// ---------------------------------------------------------------- the bench

class DifferentialHub : public DifferentialTest::DifferentialBench {
 protected:
  void SetUp() override {
    DifferentialBench::SetUp();
    // A fatal assertion in the bench's set-up ends only that function. Without this check the
    // lines below would run on a bench that is not ready.
    if (HasFatalFailure()) return;
    (void)Settings();
    Settings().Reset();
    // The first call of Settings() registers the object, later ones do not, so it is registered
    // here for each test.
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&Settings());
    HMI::GUI_ModelManager_C::Instance()->Initialize();  // no weight record yet
    HMI::GUI_UserManagement_C::Instance()->Init();
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(static_cast<Utilities::WP_OperatingMode_E>(0));
    // The handlers remember the last test. Tab, position, scroll request, search text and origin
    // go back to neutral values, so a page opened without preparation starts at the first sample
    // with no search.
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
    Context()->set_resultDetailsCurrentIndex(0);
    Context()->set_resultScrollToCurrentSample(false);
    Context()->set_resultSampleSearchValue(QString());
    Context()->set_clickIDFromWhichResultScreen(0);
  }
  void TearDown() override {
    // The scripted access is taken out before the bench is torn down, and user management is
    // switched off again, as it is kept in a stored item.
    BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(nullptr);
    SetUserManagement(false);
    DifferentialBench::TearDown();
  }

  static void SetUserManagement(bool on) {
    // Changing the stored item alone is not enough: the current user is set up again from it, so
    // that the rights follow. With user management on and nobody logged in, the right to reset is
    // missing.
    BasicWeighTest::EditItem(60027, [on](uint8_t* b) { b[13] = on ? 1 : 0; });
    HMI::GUI_UserManagement_C::Instance()->InitCurrentUser();
  }
  static void Weigh(uint32_t status) {
    // The record is sealed after its last field is set and before the model gets it. Only the
    // status differs from zero; 0 lets the icons be used and 2 makes them inactive.
    APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    APP_WeighingInfo_Seal(record);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
  }
  // The real application with count samples, none weighed.
  void StartSeries(uint8_t count, uint8_t backWeighings = 1) {
    // The configuration has to be in place before the start, which creates the samples from it.
    // The models are told of the application switch last, when the series exists.
    Configure({.samples = count, .backWeighings = backWeighings});
    Start();
    ASSERT_EQ(app->GetSamples().size(), count);
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(APP_TYPE_DIFFERENTIAL_WEIGHING);
  }
  ScriptedHub& Script() {
    // The hub is made once but registered on each call, because the tear-down takes it out after
    // each test. A page opened before this call keeps working with the access it already has.
    static auto* hub = new ScriptedHub;  // presenters keep the pointer: never destroyed
    BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(hub);
    return *hub;
  }
  ScriptedHub& Scripted(int count, uint32_t state, uint16_t current) {
    // The hub is emptied, then filled with samples numbered from 1 and named "S-1", "S-2" and so
    // on. The reference returned is the shared hub, so a test changes samples through it before it
    // opens the page; current is a sample number, not a position.
    ScriptedHub& hub = Script();
    hub.Reset();
    for (int i = 1; i <= count; ++i)
      hub.samples.push_back(MakeSample(static_cast<uint16_t>(i), "S-" + std::to_string(i)));
    hub.state = state;
    hub.current = current;
    return hub;
  }

  template <typename Presenter>
  std::unique_ptr<Presenter> Open(int page, RecordingContainer& into) {
    // The order is fixed: the data is read, the title and bars are set up from it, then the rows
    // are built. The presenter goes on writing into the container when it pages or updates a row,
    // so the container has to outlive it.
    auto presenter = std::make_unique<Presenter>(page);
    presenter->initializeData();
    presenter->setupScreen();
    presenter->createContentItems(&into, presenter->getCurrentTabIndex());
    return presenter;
  }
  template <typename Presenter>
  void Reopen(Presenter& presenter, RecordingContainer& into) {
    // This stands for coming back to a page that still exists: the presenter keeps its pager and
    // its remembered position, and only the recorded calls are dropped.
    into.calls.clear();
    presenter.initializeData();
    presenter.setupScreen();
    presenter.createContentItems(&into, presenter.getCurrentTabIndex());
  }
  // The notices record each call to the message presenter by name, so a test can count messages
  // without a screen. m_notices.Clear() before the action leaves out earlier ones.
  size_t Raised(const std::string& message) { return m_notices.Calls("SCR_MessagePresenter_C::" + message).size(); }

  using Overview = HMI::SCR_DifferentialWeighingResultOverviewPresenter_C;
  using Details = HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C;
  using Searched = HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C;
  using FoundDetails = HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C;
  RecordingContainer list;
};

// ---------------------------------------------------------------- the overview

TEST_F(DifferentialHub, BeforeAnyWeightRecordEveryRowIsListedWithItsIconInactive) {
  // A real series, so the rows come from the application. The state of the icon is worked out
  // while the rows are built, hence each change of weight is followed by a reopening.
  StartSeries(8);
  auto overview = Open<Overview>(520, list);
  auto rows = SampleRows(list);
  ASSERT_EQ(rows.size(), 8u);
  for (const auto& row : rows) EXPECT_EQ(row.back(), QStringLiteral("3")) << row.join('|').toStdString();
  EXPECT_EQ(rows[0][5], QStringLiteral(",δ = ---"));  // no name, no identification of type sample
  Weigh(0);
  Reopen(*overview, list);
  rows = SampleRows(list);
  ASSERT_EQ(rows.size(), 8u);
  for (const auto& row : rows) EXPECT_EQ(row.back(), QStringLiteral("0"));
  Weigh(2);  // not stable enough to start a sample
  Reopen(*overview, list);
  for (const auto& row : SampleRows(list)) EXPECT_EQ(row.back(), QStringLiteral("3"));
}

TEST_F(DifferentialHub, DetailsOfTenSteppedToSeventyFiveBringTheOverviewBackOnItsPage) {
  StartSeries(100);
  Weigh(0);
  auto overview = Open<Overview>(520, list);
  ASSERT_EQ(overview->pager().currentPage(), 0);
  // A page holds 50 samples at items 0 to 49, so the row leading to the next page has the item
  // index 50.
  EXPECT_EQ(SampleRows(list).size(), 50u);
  EXPECT_EQ(Rows(list).back(), "createLeftIconLabelNewItem|50|qrc:///icons/down_header|Show next items|0");
  // Item 10 on the first page is sample 11. The details get the position from the shared context,
  // counted from 0, and show it counted from 1.
  overview->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 10);
  ASSERT_EQ(Context()->resultDetailsCurrentIndex(), 10);
  RecordingContainer detailsList;
  auto details = Open<Details>(521, detailsList);
  EXPECT_EQ(Data()->actionBarCenterTopNumber(), 11);
  EXPECT_EQ(Data()->actionBarCenterTopTotalNum(), 100);
  // 65 steps from position 10 end at 75, which is sample 76. It lies on the overview's second
  // page, so coming back has to change the page as well.
  for (int i = 0; i < 65; ++i) details->handleKeyEvent(K::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_EQ(Context()->resultDetailsCurrentIndex(), 75);
  EXPECT_EQ(Data()->actionBarCenterTopNumber(), 76);
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("76 "));
  details.reset();
  Reopen(*overview, list);
  EXPECT_EQ(overview->pager().currentPage(), 1);
  // Sample 76 is at index 25 of its page. The position is one less than the index, over the 50
  // samples and two rows for paging: (25 - 1) / 52.
  EXPECT_DOUBLE_EQ(list.position, 24.0 / 52.0);
  // Back without stepping leaves the position where the list left it.
  overview->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 30);
  list.position = 0.4;
  Reopen(*overview, list);
  EXPECT_DOUBLE_EQ(list.position, 0.4);
}

TEST_F(DifferentialHub, TheScrollFlagOpensThePageOfTheCurrentSampleAtItsTopAndHighlightsIt) {
  StartSeries(100);
  // Sample 51 is the first on the second page, (51 - 1) / 50 = 1, so the list has to open at the
  // very top and not at a negative position.
  ASSERT_TRUE(app->startByIndex(51, false));
  ASSERT_EQ(Now(), APP_DIFFERENTIAL_RUNNING);
  Context()->set_resultScrollToCurrentSample(true);
  auto overview = Open<Overview>(520, list);
  EXPECT_EQ(overview->pager().currentPage(), 1);
  EXPECT_DOUBLE_EQ(list.position, 0.0);
  // The request holds for one build only. If it stayed set, each later return would jump to the
  // current sample again.
  EXPECT_FALSE(Context()->resultScrollToCurrentSample());
  const auto rows = SampleRows(list);
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows[0][1], QStringLiteral("1"));  // after "Show previous items"
  EXPECT_EQ(rows[0][3], QStringLiteral("51"));
  EXPECT_EQ(rows[0][7], QStringLiteral("true"));
  EXPECT_EQ(rows[1][7], QStringLiteral("false"));
  EXPECT_EQ(Context()->differentialWeighingCurrentSample(), 51);
}

TEST_F(DifferentialHub, AllSamplesDoneOpenTheFirstPageAtTheTopAndNameTheNextSample) {
  // Both states count as having no sample in progress. The scroll request is set and the current
  // number 75 lies on page 1, yet neither must move the list away from its first page.
  for (const uint32_t state : {2u, 5u}) {
    SCOPED_TRACE(state);
    Scripted(100, state, 75);
    Context()->set_resultScrollToCurrentSample(true);
    list.calls.clear();
    // A position left over from before shows that the build writes 0.0 itself.
    list.position = 0.7;
    auto overview = Open<Overview>(520, list);
    EXPECT_EQ(overview->pager().currentPage(), 0);
    EXPECT_DOUBLE_EQ(list.position, 0.0);
    // The sample named is the one after the current: 75 + 1. No row is highlighted for it.
    EXPECT_EQ(Context()->differentialWeighingCurrentSample(), 76);
    for (const auto& row : SampleRows(list)) EXPECT_EQ(row[7], QStringLiteral("false"));
  }
}

TEST_F(DifferentialHub, ACurrentNumberOfZeroOrBeyondTheSeriesOpensAPageTheSeriesHas) {
  // 100 samples fill the pages 0 and 1. Number 0 would give a position before the first sample,
  // and 150 a third page that does not exist.
  for (const uint16_t current : {uint16_t{0}, uint16_t{150}}) {
    SCOPED_TRACE(current);
    Scripted(100, 3, current);
    Context()->set_resultScrollToCurrentSample(true);
    list.calls.clear();
    auto overview = Open<Overview>(520, list);
    EXPECT_LE(overview->pager().currentPage(), 1);
    EXPECT_FALSE(SampleRows(list).empty());
  }
}

TEST_F(DifferentialHub, TheCentreIconsFollowTheResetRightAndThePublishOffer) {
  // The right decides on the reset icon and the offer on the publish icon; together they select
  // the layout of the bar. With two icons each has its own place, with one the remaining icon
  // takes the single place.
  struct Case {
    const char* name;
    bool right;
    bool offered;
    int center;
    const char* one;
  };
  const Case cases[] = {
      {"right, publish offered", true, true, K::QML_ActionBarCenter_E_PureTwoIconCenter, ""},
      {"right only", true, false, K::QML_ActionBarCenter_E_PureOneIconCenter, "results_reset_action_center_22"},
      {"publish only", false, true, K::QML_ActionBarCenter_E_PureOneIconCenter, "printer_action_center_21"},
      {"neither", false, false, K::QML_ActionBarCenter_E_NoneIconCenter, ""},
  };
  StartSeries(3);
  Settings().channel = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUserManagement(!c.right);  // on with nobody logged in: no right
    Settings().offered = c.offered;
    list.calls.clear();
    auto overview = Open<Overview>(520, list);
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), c.center);
    if (c.center == K::QML_ActionBarCenter_E_PureTwoIconCenter) {
      EXPECT_EQ(Data()->ActionBarTwoCenter22IconSource(),
                QStringLiteral("qrc:///icons/results_reset_action_center_22"));
      EXPECT_EQ(Data()->ActionBarTwoCenter21IconSource(), QStringLiteral("qrc:///icons/printer_action_center_21"));
      // Not started yet: nothing to publish, nothing to reset.
      EXPECT_EQ(Data()->ActionBarTwoCenter21IconState(), K::State_IN);
      EXPECT_EQ(Data()->ActionBarTwoCenter22IconState(), K::State_IN);
    } else if (c.center == K::QML_ActionBarCenter_E_PureOneIconCenter) {
      EXPECT_EQ(Data()->ActionBarOneCenterIconSource(), QStringLiteral("qrc:///icons/") + c.one);
    }
  }
  // Started, a tare or an initial weight taken: the reset and the publish icons active.
  SetUserManagement(false);
  Settings().offered = true;
  // The start alone activates publishing. The reset has to wait for a weight, as the capture below
  // shows.
  ASSERT_TRUE(app->startByIndex(1, false));
  (void)Open<Overview>(520, list);
  EXPECT_EQ(Data()->ActionBarTwoCenter21IconState(), K::State_AE);
  EXPECT_EQ(Data()->ActionBarTwoCenter22IconState(), K::State_IN);
  Feed(0);
  CaptureManual(10);
  // Checked before reopening: without a captured initial weight the state of the reset icon would
  // say nothing.
  ASSERT_NE(Sample(1).initial.done, 0);
  (void)Open<Overview>(520, list);
  EXPECT_EQ(Data()->ActionBarTwoCenter22IconState(), K::State_AE);
}

TEST_F(DifferentialHub, TheRightIconOfACompletedSampleRaisesTheMessageOfAnotherStartsIt) {
  StartSeries(3);
  Weigh(0);
  auto overview = Open<Overview>(520, list);
  m_notices.Clear();
  overview->contentNestIconClicked(1);  // sample 2
  EXPECT_EQ(CurrentNumber(), 2);
  EXPECT_EQ(Raised("showDifferentialWeighingSampleCompletedScreen"), 0u);
  // From here on the scripted access answers. The page opened above keeps the real one, so a
  // second page is opened for the scripted samples.
  auto& hub = Scripted(3, 3, 1);
  hub.samples[2].state = Rowing::kSampleCompleted;
  hub.samples[2].finalCount = 2;
  auto scripted = Open<Overview>(520, list);
  scripted->contentNestIconClicked(2);
  // A completed sample is not started again by its icon; the user gets a message and no start
  // reaches the business layer. The tap on item 0 afterwards shows that a sample not completed is
  // started, with its number 1 and start set.
  EXPECT_EQ(m_notices.Calls("SCR_MessagePresenter_C::showDifferentialWeighingSampleCompletedScreen").size(), 1u);
  EXPECT_TRUE(hub.started.empty());
  scripted->contentNestIconClicked(0);
  EXPECT_EQ(hub.started, (std::vector<std::pair<unsigned short, bool>>{{1, true}}));
}

TEST_F(DifferentialHub, TheStatisticsAndTheSublineCountTheCompletedSamples) {
  auto& hub = Scripted(10, 3, 4);
  // Three of ten samples are completed, while the current number is 4. The subline counts the
  // states and does not derive the number from the current sample.
  for (int i = 0; i < 3; ++i) hub.samples[static_cast<size_t>(i)].state = Rowing::kSampleCompleted;
  auto overview = Open<Overview>(520, list);
  EXPECT_EQ(Data()->contentTitleSubText(), QStringLiteral("3/10 completed"));
  EXPECT_EQ(Data()->contentTitleType(), K::QML_ContentTitleType_E_WithSublineOneControl);
  EXPECT_EQ(Data()->contentTitleControl1Type(), K::QML_ContentTitleControlType_E_Search);
  // An empty series replaces the rows by a single line of text, without rows for paging.
  hub.samples.clear();
  list.calls.clear();
  Reopen(*overview, list);
  EXPECT_EQ(Rows(list), Strings{"createPureHeadlineTextItem|No results."});
}

// A page holds its snapshot while another page reads the series again and the series
// grows: what it holds stays readable and unchanged.
TEST_F(DifferentialHub, AHeldResultAndSearchOutliveLaterReadsOfAGrownSeries) {
  // The real business layer is read directly, as a page would do it. The first result and the
  // first search are kept in held and found while the series changes underneath.
  StartSeries(3);
  auto* access = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
  BALApplicationResult held{};
  ASSERT_TRUE(access->GetApplicationResult(held, APP_TYPE_DIFFERENTIAL_WEIGHING));
  BALSearchResult found{};
  ASSERT_TRUE(
      access->GetSearchResult(static_cast<Utilities::ADP_DifferentialWeighing_SearchPage_E>(0), false, "3", found));
  // The argument is the new size of the series and not an addition: from 3 samples it grows to 40,
  // as the reads below report, not to 43.
  ASSERT_TRUE(app->addSamples(40));
  for (int i = 0; i < 3; ++i) {
    BALApplicationResult again{};
    ASSERT_TRUE(access->GetApplicationResult(again, APP_TYPE_DIFFERENTIAL_WEIGHING));
    BALSearchResult more{};
    ASSERT_TRUE(
        access->GetSearchResult(static_cast<Utilities::ADP_DifferentialWeighing_SearchPage_E>(0), false, "1", more));
    EXPECT_EQ(again.sampleCount, 40);
  }
  // The kept result still has its three samples and the kept search its one hit. Both own their
  // lists through held, so later reads with other contents leave them alone.
  ASSERT_EQ(held.sampleCount, 3);
  EXPECT_EQ(static_cast<const DSample*>(held.sampleList)[2].number, 3);
  ASSERT_EQ(found.count, 1u);
  EXPECT_EQ(static_cast<const DSample*>(found.list)[0].number, 3);
  EXPECT_EQ(found.applicationState, APP_DIFFERENTIAL_IDLE);
}

// ---------------------------------------------------------------- the details

class DifferentialDetails : public DifferentialHub {
 protected:
  // A completed sample of n back-weighings, the second of them missing when told.
  static DSample Weighed(uint8_t finals, bool secondMissing = false) {
    // The sample's own number is 4 although Show puts it at the second place. This makes visible
    // whether a page titles it by number or by position.
    DSample s = MakeSample(4, "Lot A");
    s.finalCount = finals;
    s.state = secondMissing ? 19 : Rowing::kSampleCompleted;
    // Progress counts the tare, the initial weight and the final weighings, so three finished ones
    // give 1 + 3 = 4. With the second missing it stays at 2, in state 19, one that is not
    // completed.
    s.progress = secondMissing ? 2 : 1 + finals;
    s.initial.done = 1;
    Put(s.initial.text, "10.00 g");
    s.initial.levelState = 2;
    s.initial.brevoltState = 1;
    s.spillCorrection = 0;
    for (int n = 0; n < finals; ++n) {
      // The loop ends at the first gap, so the third weighing is missing as well and both keep the
      // zeros of a step not done.
      if (secondMissing && n >= 1) break;
      auto& f = s.finals[n];
      f.step.done = 1;
      Put(f.step.text, "9.50 g");
      f.step.levelState = 0;
      f.step.levelOption = 1;  // out of level with the restriction on: red
      f.step.brevoltState = 2;
      f.differenceComputed = 1;
      Put(f.difference, "-0.50 g");
    }
    return s;
  }
  std::unique_ptr<Details> Show(const DSample& s) {
    // The series is scripted empty and then given two samples: an untouched one and the sample
    // under test at position 1. The list of calls is cleared, so the rows read afterwards are
    // those of this opening.
    auto& hub = Scripted(0, 3, 1);
    hub.samples = {MakeSample(1), s};
    Context()->set_resultDetailsCurrentIndex(1);
    list.calls.clear();
    return Open<Details>(521, list);
  }
};

TEST_F(DifferentialDetails, OneBackWeighingIsNamedPlainlyThreeAreNumbered) {
  (void)Show(Weighed(1));
  EXPECT_TRUE(Has(list, "createPanelItemLabelValueCenterHeight2|5|Difference|-0.50 g|1|false"));
  const auto sections = RowsOf(list, "createTitleSectionItem");
  // One section for the initial weight and one for each final weighing, so one final weighing
  // makes two and three make four. A number appears only when there is more than one.
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0][2], QStringLiteral("Initial weight (Raw)"));
  EXPECT_EQ(sections[1][2], QStringLiteral("Final weight"));
  (void)Show(Weighed(3));
  const auto three = RowsOf(list, "createTitleSectionItem");
  ASSERT_EQ(three.size(), 4u);
  EXPECT_EQ(three[1][2], QStringLiteral("Final weight 1"));
  EXPECT_EQ(three[3][2], QStringLiteral("Final weight 3"));
  QStringList labels;
  for (const auto& row : RowsOf(list, "createPanelItemLabelValueCenterHeight2")) labels << row[2];
  EXPECT_TRUE(labels.contains(QStringLiteral("Difference 1")));
  EXPECT_TRUE(labels.contains(QStringLiteral("Difference 3")));
  // The title shows 2, the position counted from 1, although the sample's own number is 4. For
  // found samples it is the other way round.
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("2 Lot A"));
}

TEST_F(DifferentialDetails, AMissingSecondBackWeighingReadsDashesInItsRowAndSection) {
  (void)Show(Weighed(3, true));
  QStringList differences;
  for (const auto& row : RowsOf(list, "createPanelItemLabelValueCenterHeight2"))
    if (row[2].startsWith(QLatin1String("Difference"))) differences << row[2] + QLatin1Char('=') + row[3];
  // Sections and differences follow the number of weighings set, not the number taken, so what is
  // missing shows dashes instead of leaving its row out.
  EXPECT_EQ(differences, (QStringList{"Difference 1=-0.50 g", "Difference 2=---", "Difference 3=---"}));
  // The second final section: weight, time stamp, level and smallest net weight all "---".
  const auto rows = Rows(list);
  // The section is found by its title and its rows by fixed distances behind it. A title that is
  // not found leaves the index at the end, and the assertion stops the test before the distances
  // are used.
  size_t at = 0;
  while (at < rows.size() && rows[at].find("|Final weight 2|") == std::string::npos) ++at;
  ASSERT_LT(at + 8, rows.size());
  EXPECT_NE(rows[at + 2].find("|Gross weight|---|"), std::string::npos) << rows[at + 2];
  EXPECT_NE(rows[at + 3].find("createPanelItemDividerTop"), std::string::npos);
  EXPECT_NE(rows[at + 4].find("|Time stamp|---|"), std::string::npos) << rows[at + 4];
  EXPECT_NE(rows[at + 7].find("|Level state|---|false|"), std::string::npos) << rows[at + 7];
  EXPECT_NE(rows[at + 8].find("|Smallest net weight state|---|false|"), std::string::npos) << rows[at + 8];
  // The first final weighing: out of level under the restriction and below the smallest net weight, red.
  bool redLevel = false;
  // Out of level is red only with the restriction on. Weighed sets both for each final weighing,
  // so the one that was taken has to show it, with the warning flag true.
  for (const auto& row : RowsOf(list, "createPanelItemCenter"))
    if (row[2] == QLatin1String("Level state") && row[3] == QLatin1String("Out of level") && row[4] == "true")
      redLevel = true;
  EXPECT_TRUE(redLevel);
}

TEST_F(DifferentialDetails, WithOnlyThePercentageTheWeightDifferenceAndTheStoredPercentFollowEachOther) {
  DSample s = Weighed(1);
  // The percentage has a flag of its own besides the text, and the row appears only with it.
  s.finals[0].differencePercentPresent = 1;
  Put(s.finals[0].differencePercent, "-5.00 %");
  (void)Show(s);
  const auto rows = Rows(list);
  auto first = std::find_if(rows.begin(), rows.end(),
                            [](const std::string& r) { return r.find("|Difference|-0.50 g|") != std::string::npos; });
  ASSERT_NE(first, rows.end());
  // With a percentage below it, the difference uses the normal row and not the high one that
  // carries a difference standing alone. The percentage follows at once, under a blank label.
  EXPECT_EQ(first->rfind("createPanelItemCenter|", 0), 0u) << *first;
  ASSERT_NE(first + 1, rows.end());
  EXPECT_NE((first + 1)->find("createPanelItemCenter|6| |-5.00 %|false|"), std::string::npos) << *(first + 1);
}

TEST_F(DifferentialDetails, AnIdentificationIsTappableFromThreeHundredFiftyTwoPixelsOnACompletedSample) {
  // Texts of 351 and of 352 pixels in the list's font, found among runs of narrow and wide letters.
  auto* screens = Screens();
  // The widths depend on the font of the machine, so the texts are searched for and not written
  // down. 'W' moves the width in large steps and 'i' in small ones; the outer loop ends as soon as
  // both widths are found.
  QString at351;
  QString at352;
  for (int wide = 0; wide < 40 && (at351.isEmpty() || at352.isEmpty()); ++wide) {
    for (int narrow = 0; narrow < 120; ++narrow) {
      const QString text = QString(wide, QLatin1Char('W')) + QString(narrow, QLatin1Char('i'));
      const int width = screens->contentWidthOfString(text, QStringLiteral("Noto Sans"), 23);
      if (width == 351 && at351.isEmpty()) at351 = text;
      if (width == 352 && at352.isEmpty()) at352 = text;
    }
  }
  ASSERT_FALSE(at351.isEmpty());
  ASSERT_FALSE(at352.isEmpty());
  struct Case {
    const char* name;
    QString value;
    bool completed;
    bool counting;
    int state;
  };
  // A tap leads to the full text or to the editor. A completed sample and a counting
  // identification offer only the full text, which is worth opening from 352 pixels on. Any other
  // identification of a sample not completed can be edited, so it is tappable at any length.
  const Case cases[] = {
      {"351 px, completed", at351, true, false, K::State_AN},
      {"352 px, completed", at352, true, false, K::State_AE},
      {"short, not completed: the editor", QStringLiteral("x"), false, false, K::State_AE},
      {"short counting ID, not completed", QStringLiteral("x"), false, true, K::State_AN},
      {"352 px counting ID, not completed", at352, false, true, K::State_AE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DSample s = Weighed(1);
    // The state decides alone: the weighings are the same in all rows, and 19 is merely a state
    // other than completed.
    s.state = c.completed ? Rowing::kSampleCompleted : 19;
    SetId(s.ids.entries[3], "Sample ID", c.value.toStdString(), true, c.counting);
    (void)Show(s);
    const auto ids = RowsOf(list, "createLabelValueNewItem");
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0][1], QStringLiteral("1"));
    EXPECT_EQ(ids[0][4], QString::number(c.state));
  }
}

TEST_F(DifferentialDetails, AnExcludedSampleShowsOnlyTheExcludedRowWhateverItsResult) {
  DSample s = Weighed(1);
  s.excluded = 1;
  // The result state would give a row of its own, so its absence below shows that the exclusion
  // replaces it.
  s.resultState = 1;
  (void)Show(s);
  const auto rows = Rows(list);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[1],
            "createPanelItemCenterHeight2|0|Excluded from statistics|qrc:///icons/message_excluded_header_bright|1");
  for (const auto& row : rows) EXPECT_EQ(row.find("Result state"), std::string::npos);
}

TEST_F(DifferentialDetails, TheStepperStopsAtBothEnds) {
  auto details = Show(Weighed(1));
  // Two samples are listed and the second is open. Stepping forward stays at position 1, stepping
  // back reaches 0 and goes no further; there is no wrap from one end to the other.
  details->handleKeyEvent(K::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_EQ(Context()->resultDetailsCurrentIndex(), 1);
  details->handleKeyEvent(K::QML_KeyEvent_E_Regular_PageBackward);
  EXPECT_EQ(Context()->resultDetailsCurrentIndex(), 0);
  EXPECT_EQ(Data()->actionBarCenterTopNumber(), 1);
  details->handleKeyEvent(K::QML_KeyEvent_E_Regular_PageBackward);
  EXPECT_EQ(Context()->resultDetailsCurrentIndex(), 0);
}

TEST_F(DifferentialDetails, AFoundSampleIsTitledWithItsOwnNumber) {
  StartSeries(100);
  Context()->set_resultSampleSearchValue(QStringLiteral("7"));
  auto found = Open<FoundDetails>(532, list);
  // The title starts with the sample's own number, 7, while the stepper counts within the found
  // list: first of 19. The next hit is 17 and not 8.
  EXPECT_TRUE(Data()->contentTitleMainText().startsWith(QStringLiteral("7 ")));
  EXPECT_EQ(Data()->actionBarCenterTopNumber(), 1);
  EXPECT_EQ(Data()->actionBarCenterTopTotalNum(), 19);  // 7, 17, 27 ... 70 to 79 ... 97
  found->handleKeyEvent(K::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_TRUE(Data()->contentTitleMainText().startsWith(QStringLiteral("17 ")));
  EXPECT_EQ(Context()->clickIDFromWhichResultScreen(), 0);
  found->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 9);  // no identification row: only the origin
  // The tap records that it came from the found samples, marked by 2. The full text and editor
  // pages read this to know in which list the position counts.
  EXPECT_EQ(Context()->clickIDFromWhichResultScreen(), 2);
}

// ---------------------------------------------------------------- the found samples

TEST_F(DifferentialHub, ASearchForOneFindsOneTenToNineteenTwentyOneAndSoOn) {
  StartSeries(100);
  Weigh(0);
  // The subline has a plural with a count, which only the catalogue turns into its final text. The
  // guard lives to the end of the test and takes the catalogue out again.
  English english;
  ASSERT_TRUE(english.loaded);
  Context()->set_resultSampleSearchValue(QStringLiteral("1"));
  auto found = Open<Searched>(526, list);
  QStringList numbers;
  for (const auto& row : SampleRows(list)) numbers << row[3];
  // The digits are matched anywhere in the number, and the hits stay in the order of the series.
  // Up to 100 these are 1, 10 to 19, 21 to 91 in tens and 100: 1 + 10 + 8 + 1 = 20.
  EXPECT_EQ(numbers.mid(0, 13).join(','), QStringLiteral("1,10,11,12,13,14,15,16,17,18,19,21,31"));
  EXPECT_EQ(numbers.back(), QStringLiteral("100"));
  EXPECT_EQ(found->ContentTitleType(), K::QML_ContentTitleType_E_WithSublineLeft);
  EXPECT_EQ(found->ContentTitleMainText(), QStringLiteral("Search for: \"1\""));
  EXPECT_EQ(Data()->contentTitleSubText(), QStringLiteral("Found in: 20 sample numbers"));
  // The list of found samples shows no sample as the current one.
  for (const auto& row : SampleRows(list)) EXPECT_EQ(row[7], QStringLiteral("false"));
}

TEST_F(DifferentialHub, ASearchThatFindsNothingSaysSo) {
  StartSeries(10);
  English english;
  ASSERT_TRUE(english.loaded);
  // The samples of the real series have neither a name nor a number with an x. The title falls
  // back to its normal type and the single line of text replaces the rows.
  Context()->set_resultSampleSearchValue(QStringLiteral("x"));
  auto found = Open<Searched>(526, list);
  EXPECT_EQ(Rows(list), Strings{"createPureHeadlineTextItem|No search results."});
  EXPECT_EQ(found->ContentTitleType(), K::QML_ContentTitleType_E_Normal);
  EXPECT_EQ(Data()->contentTitleSubText(), QStringLiteral("Found in: 0 sample numbers"));
}

TEST_F(DifferentialHub, FinishClearsTheSearchAndAskForTheCurrentSample) {
  StartSeries(10);
  Context()->set_resultSampleSearchValue(QStringLiteral("1"));
  auto found = Open<Searched>(526, list);
  // Leaving does two things through the shared context: the search text is emptied, so the next
  // search starts afresh, and the overview is asked to scroll to the current sample when it
  // builds.
  found->ConfirmButtonHandler();
  EXPECT_EQ(Context()->resultSampleSearchValue(), QString());
  EXPECT_TRUE(Context()->resultScrollToCurrentSample());
}

TEST_F(DifferentialHub, AnUpdateAfterABackWeighingRewritesOnlyThatRowAndOnlyOnItsPage) {
  // The scripted search finds each of the 60 samples, so sample 4 is at item 3 of the first page
  // and sample 55 on the second.
  auto& hub = Scripted(60, 1, 1);
  for (auto& s : hub.samples) {
    s.progress = 2;
    Put(s.lastWeightText, "9.50 g");
    Put(s.differenceText, "-0.50 g");
  }
  Context()->set_resultSampleSearchValue(QStringLiteral("S"));
  auto found = Open<Searched>(526, list);
  ASSERT_EQ(found->pager().currentPage(), 0);
  list.calls.clear();
  found->updateSampleStatusAndInfo(55);  // on the second page: not shown
  // Not a single call is allowed for a row that is not shown, as its item index would hit another
  // sample's row.
  EXPECT_TRUE(list.calls.isEmpty());
  // The update reads the sample again through the search, so the new values are put into found.
  // Progress 3 of two weighings makes it the second one.
  hub.found = hub.samples;
  hub.found[3].progress = 3;
  hub.found[3].finalCount = 2;
  found->updateSampleStatusAndInfo(4);
  // One call changes the row in place. A rebuild would give the same text but record many calls
  // and lose the scroll position.
  ASSERT_EQ(list.calls.size(), 1);
  EXPECT_EQ(Line(list.calls.front()),
            "updateListItemRightControlIcon|3|qrc:///icons/continue_header|S-4,δ 2 = -0.50 g|Final weight 2,9.50 g");
}

// ---------------------------------------------------------------- 527, 534 to 537, 522

TEST_F(DifferentialHub, TheIntermediateResultOfThreeBackWeighingsWithOneTakenNumbersAllAndDashesTheMissing) {
  // This page does not read the series but the single sample under measurement, so the series
  // stays empty and the sample goes into single.
  auto& hub = Scripted(0, 3, 4);
  DSample s = MakeSample(4, "Lot B");
  s.finalCount = 3;
  s.initial.done = 1;
  s.finals[0].step.done = 1;
  s.finals[0].differenceComputed = 1;
  Put(s.finals[0].difference, "-1.00 g");
  hub.single = s;
  HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C page(527);
  page.initializeData();
  page.setupScreen();
  page.createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("4 Lot B"));
  QStringList sections;
  for (const auto& row : RowsOf(list, "createTitleSectionItem")) sections << row[2];
  // All three weighings have their numbered section although only the first is done, and the two
  // differences not computed show dashes.
  EXPECT_EQ(sections, (QStringList{"Initial weight", "Final weight 1", "Final weight 2", "Final weight 3"}));
  QStringList differences;
  for (const auto& row : RowsOf(list, "createPanelItemLabelValueCenterHeight2"))
    if (row[2].startsWith(QLatin1String("Difference"))) differences << row[3];
  EXPECT_EQ(differences, (QStringList{"-1.00 g", "---", "---"}));
  // Every divider after the result row comes with its bottom part.
  const auto rows = Rows(list);
  // The search starts behind the result row. A top part without its bottom part directly after it
  // would leave the panel open.
  for (size_t i = 3; i + 1 < rows.size(); ++i)
    if (rows[i].rfind("createPanelItemDividerTop", 0) == 0)
      EXPECT_EQ(rows[i + 1].rfind("createPanelItemDividerBottom", 0), 0u) << i;
}

TEST_F(DifferentialHub, TheFullTextOfAFoundSampleShowsItsValueUnderTheCurrentLabel) {
  auto& hub = Scripted(3, 3, 1);
  // The label of an identification may change after a sample was weighed. The title takes the
  // label defined now, while the row keeps label and value as stored with the sample.
  SetId(hub.ids.entries[1], "Operator now", "next", true);
  SetId(hub.samples[1].ids.entries[1], "Operator then", "Anna Maria, quality control, second shift", true);
  // The found list holds only sample 2, so position 0 has to mean the first hit and not the first
  // sample of the series.
  hub.found = {hub.samples[1]};
  Context()->set_clickIDFromWhichResultScreen(2);
  Context()->set_resultDetailsCurrentIndex(0);
  Context()->set_resultSampleSearchValue(QStringLiteral("2"));
  HMI::SCR_DifferentialWeighingIDFullTextAreaPresenter_C page(536);
  page.initializeData();
  page.setupScreen();
  page.createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
  EXPECT_EQ(page.ContentTitleMainText(), QStringLiteral("Operator now"));
  EXPECT_EQ(Rows(list), (Strings{"createPanelItemTop|1",
                                 "createPanelItemCenterValueAutoWrap|0|Operator then|Anna Maria, quality control, "
                                 "second shift|false|1",
                                 "createPanelItemBottom|1"}));
  // One search with the stored text served the whole page, title and rows together.
  EXPECT_EQ(hub.searched, Strings{"2"});
  // Past the found list's end nothing is shown.
  Context()->set_resultDetailsCurrentIndex(1);
  list.calls.clear();
  page.createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
  EXPECT_TRUE(Rows(list).empty());
}

TEST_F(DifferentialHub, CompletingCountsTheDifferentialSeriesWhateverApplicationIsReported) {
  auto& hub = Scripted(10, 5, 10);
  for (auto& s : hub.samples) s.state = Rowing::kSampleCompleted;
  // Another application is reported on purpose: the count of 10/10 has to come from the
  // differential series and not from the application that is active.
  HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(APP_TYPE_WEIGHING);
  Settings().offered = true;
  // The publish icon is offered but no channel is enabled. This combination selects the text that
  // warns of losing the results.
  Settings().channel = false;
  HMI::SCR_DifferentialWeighingShowCompleteSeriesPresenter_C page(522);
  page.initializeData();
  page.setupScreen();
  EXPECT_EQ(Context()->completeSeriesNumberOfsamples(), 10);
  EXPECT_EQ(Context()->completeDifferentialWeightNum(), QStringLiteral("10/10"));
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Complete differential weighing"));
  EXPECT_EQ(Context()->completeSeriesText(),
            QStringLiteral("There is no publishing device/service configured or activated. Publishing differential "
                           "weighing results is not possible.\r\n\r\nAt completion, the results are deleted."));
}

// ---------------------------------------------------------------- navigation

// The pages through the real screen manager and its QML root; the pages they open are
// stand-ins, the differential weighing work page 511 the bottom of the stack.
class DifferentialNavigation : public DifferentialHub {
 protected:
  void SetUp() override {
    // The scripted or real data has to be ready before the screen manager starts, as the pages
    // read it when they are shown. The work page goes in first and stays at the bottom, so each
    // return has somewhere to end.
    DifferentialHub::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    Screens()->showScreen(kWork, true);
    GuiTest::Flush();
    ASSERT_EQ(Screens()->getCurrentScreenID(), kWork);
  }
  // The page shown through the screen manager, its presenter as the class it is.
  template <typename Presenter>
  Presenter* Show(int page, bool keep = true) {
    GuiTest::Flush();  // the application switch of the set-up has shown the work page again
    Screens()->showScreen(page, keep);
    // Changes of page are queued and take effect as events are handled, so the current page is
    // checked only after the flush. A presenter of another class gives null, which the tests
    // assert before using it.
    GuiTest::Flush();
    EXPECT_EQ(Screens()->getCurrentScreenID(), page);
    return dynamic_cast<Presenter*>(Screens()->getCurrentScreenPresenter());
  }
  int Current() const { return Screens()->getCurrentScreenID(); }

  static constexpr int kWork = 511;
  // Pages with these numbers are empty QML pages; others, such as 520 or 526, are the real ones.
  // Members are destroyed in reverse order, so the engine goes before the pages it uses.
  GuiTest::StubPage stubs{kWork, 521, 532, 534, 535, 536, 537, 538, 539, 540, 541};
  QQmlApplicationEngine engine;
};

TEST_F(DifferentialNavigation, TheResetOpensOnlyWithTheRightTheIconsOnlyShowIt) {
  StartSeries(3);
  Settings().offered = false;
  auto* overview = Show<Overview>(520);
  ASSERT_NE(overview, nullptr);
  ASSERT_EQ(Data()->GetActionBarCenterTypeChanged(), K::QML_ActionBarCenter_E_PureOneIconCenter);  // the reset alone
  SetUserManagement(true);  // the right gone while the page shows its icon
  // The reset arrives as the key of the single icon or as that of the right one of two. Both check
  // the right at the moment of the key press, since it can change while the icon is visible.
  overview->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter1);
  overview->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter22);
  GuiTest::Flush();
  EXPECT_EQ(Current(), 520);
  SetUserManagement(false);
  overview->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter22);
  GuiTest::Flush();
  // With the right back, the same key opens the reset list on top of the overview, so that it can
  // return there.
  EXPECT_EQ(Current(), 530);
  EXPECT_TRUE(Screens()->isCurrentStacked());
}

TEST_F(DifferentialNavigation, TheSearchKeyOpensTheIdSearchOnlyWithAnIdentificationOfTypeSample) {
  auto& hub = Scripted(5, 3, 1);
  auto* overview = Show<Overview>(520);
  ASSERT_NE(overview, nullptr);
  overview->handleKeyEvent(K::QML_KeyEvent_E_Search);
  GuiTest::Flush();
  // Without an identification of type sample there is only the number to search for, so the number
  // page opens, and it is not stacked. The origin 1 tells it to return to the overview.
  EXPECT_EQ(Current(), 523);
  EXPECT_FALSE(Screens()->isCurrentStacked());
  EXPECT_EQ(Context()->searchFromWhichResultScreen(), 1);
  // Any of the entries will do and its value may be empty: what counts is that an active entry is
  // of type sample.
  SetId(hub.ids.entries[1], "Operator", "", true);
  overview = Show<Overview>(520);
  ASSERT_NE(overview, nullptr);
  overview->handleKeyEvent(K::QML_KeyEvent_E_Search);
  GuiTest::Flush();
  EXPECT_EQ(Current(), 525);
  EXPECT_TRUE(Screens()->isCurrentStacked());
}

TEST_F(DifferentialNavigation, TheRightIconStartsTheSampleAndTheNextWeightGoesToIt) {
  StartSeries(3);
  Weigh(0);
  auto* overview = Show<Overview>(520);
  ASSERT_NE(overview, nullptr);
  overview->contentNestIconClicked(1);  // sample 2
  GuiTest::Flush();
  EXPECT_EQ(Current(), kWork);
  // The start is proved twice: by the number reported at once and by the next captured weight,
  // which has to arrive at sample 2 and leave sample 1 empty.
  EXPECT_EQ(CurrentNumber(), 2);
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_RUNNING);
  Feed(0);
  CaptureManual(12);
  EXPECT_NE(Sample(2).initial.done, 0);
  EXPECT_EQ(Sample(1).initial.done, 0);
}

TEST_F(DifferentialNavigation, TheIntermediateResultOpensFullTextsUnstackedEditorsStackedAndIgnoresHome) {
  auto& hub = Scripted(0, 3, 4);
  DSample s = MakeSample(4, "Lot C");
  s.state = Rowing::kSampleCompleted;  // not looked at here
  // The counting identification can only be read, the other one can be edited. They lead to
  // different pages, 534 for the full text and 540 for the editor of the entry.
  SetId(s.ids.entries[3], "Sample ID", "S-0004", true, true);
  SetId(s.ids.entries[1], "Operator", "Anna", true);
  hub.single = s;
  auto* page = Show<HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C>(527);
  ASSERT_NE(page, nullptr);
  // The rows show the sample identification first, at item 1, although it is entry 3; the operator
  // follows at item 3. The item index must not be taken for the index of the entry.
  page->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 1);
  GuiTest::Flush();
  EXPECT_EQ(Current(), 534);
  EXPECT_FALSE(Screens()->isCurrentStacked());
  EXPECT_EQ(Context()->clickIDFromWhichResultScreen(), 3);
  // The tap has replaced the page, so it is shown again and its presenter fetched anew.
  page = Show<HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C>(527);
  ASSERT_NE(page, nullptr);
  page->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 3);
  GuiTest::Flush();
  EXPECT_EQ(Current(), 540);
  EXPECT_TRUE(Screens()->isCurrentStacked());
  page = Show<HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C>(527);
  ASSERT_NE(page, nullptr);
  page->handleKeyEvent(K::QML_KeyEvent_E_Home);
  GuiTest::Flush();
  // The home key does nothing on this page; only the confirmation leaves it, for the work page.
  EXPECT_EQ(Current(), 527);
  page->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  EXPECT_EQ(Current(), kWork);
}

TEST_F(DifferentialNavigation, FinishingTheFoundSamplesOpensTheOverviewAtTheCurrentSample) {
  StartSeries(60);
  // Sample 55 is on the second page of the overview, which was first opened at the top. Finishing
  // the search therefore has to move it.
  ASSERT_TRUE(app->startByIndex(55, false));
  (void)Show<Overview>(520);
  Context()->set_resultSampleSearchValue(QStringLiteral("5"));
  auto* found = Show<Searched>(526, false);
  ASSERT_NE(found, nullptr);
  found->ConfirmButtonHandler();
  GuiTest::Flush();
  ASSERT_EQ(Current(), 520);
  // The presenter is asked for again after the change of page, as the one from the first showing
  // need not be the one on the screen now.
  auto* overview = dynamic_cast<Overview*>(Screens()->getCurrentScreenPresenter());
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(overview->pager().currentPage(), 1);
  EXPECT_EQ(Context()->resultSampleSearchValue(), QString());
  EXPECT_FALSE(Context()->resultScrollToCurrentSample());  // taken by the overview's build
}

// ---------------------------------------------------------------- the sample navigation

using Navigation = HMI::SCR_DifferentialWeighingSampleNavigationPresenter_C;
using NavigationFound = HMI::SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C;

// In these rows part 1 is the item index, 2 the sample number, 3 and 4 the label and the value, 5
// the icon, 6 the highlight and 7 the state.
std::vector<QStringList> NavigationRows(const RecordingContainer& list) {
  return RowsOf(list, "createTwoLabelsValueRightIconItem");
}
// The positions come in the order in which they were set, over all builds since the calls were
// last cleared. The last one is what the user sees.
std::vector<double> Positions(const RecordingContainer& list) {
  std::vector<double> positions;
  for (const auto& call : list.calls)
    if (call.function == QLatin1String("setScrollbarItemPosition")) positions.push_back(call.arguments[0].toDouble());
  return positions;
}

TEST_F(DifferentialHub, FiftySamplesFillOnePageFiftyOneGiveASecondWithOneSample) {
  struct Case {
    int samples;
    size_t firstPageRows;
    bool next;
  };
  // Exactly one full page must not offer a next one that would be empty; a single sample more
  // makes the second page.
  for (const Case c : {Case{50, 50, false}, Case{51, 50, true}}) {
    SCOPED_TRACE(c.samples);
    Scripted(c.samples, 3, 1);
    list.calls.clear();
    auto page = Open<Navigation>(528, list);
    EXPECT_EQ(NavigationRows(list).size(), c.firstPageRows);
    EXPECT_EQ(Has(list, "createLeftIconLabelNewItem|50|qrc:///icons/down_header|Show next items|0"), c.next)
        << ::testing::PrintToString(Rows(list));
    EXPECT_EQ(page->pager().pageCount(), c.next ? 2 : 1);
  }
  // The hub still holds the 51 samples of the last round. Item 50 is the row for the next page,
  // which then has two rows: the way back at item 0 and sample 51 at item 1.
  auto page = Open<Navigation>(528, list);
  page->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 50);
  const auto rows = Rows(list);
  ASSERT_EQ(rows.size(), 2u) << ::testing::PrintToString(rows);
  EXPECT_EQ(rows[0], "createLeftIconLabelNewItem|0|qrc:///icons/up_header|Show previous items|0");
  EXPECT_EQ(NavigationRows(list).front()[1], QStringLiteral("1"));  // the item index
  EXPECT_EQ(NavigationRows(list).front()[2], QStringLiteral("51"));
}

TEST_F(DifferentialHub, ForwardScrollsToTheTopBackAPageToItsEndAndTheFourthCurrentSampleIntoView) {
  Scripted(120, 3, 4);
  auto page = Open<Navigation>(528, list);
  ASSERT_FALSE(Positions(list).empty());
  // The same rule as in the overview: sample 4 is at index 3, less one, over the 50 samples and
  // two paging rows.
  EXPECT_DOUBLE_EQ(Positions(list).back(), (3.0 - 1.0) / (50 + 2));
  page->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 50);
  EXPECT_EQ(page->pager().currentPage(), 1);
  EXPECT_DOUBLE_EQ(Positions(list).back(), 0.0);
  // On a middle page the way back takes item 0 and shifts the samples by one, so the row for the
  // next page is at 51 and not at 50. The last page holds the remaining 120 - 100 = 20 samples.
  page->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 51);
  EXPECT_EQ(page->pager().currentPage(), 2);
  EXPECT_EQ(NavigationRows(list).size(), 20u);
  page->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 0);
  EXPECT_EQ(page->pager().currentPage(), 1);
  // Going back sets a fixed position low in the list instead of the top, so that reading goes on
  // where the earlier page ended.
  EXPECT_DOUBLE_EQ(Positions(list).back(), 0.891);
}

TEST_F(DifferentialHub, TheNavigationOpensOnThePageOfTheCurrentSampleOrTheFirstWhenItIsNotListed) {
  struct Case {
    uint16_t current;
    uint16_t page;
    const char* firstNumber;
  };
  // The page is (number - 1) / 50: sample 55 gives 1 and so does 100. The numbers 101 and 0 are
  // not in the list and fall back to the first page.
  for (const Case c : {Case{55, 1, "51"}, Case{100, 1, "51"}, Case{101, 0, "1"}, Case{0, 0, "1"}}) {
    SCOPED_TRACE(c.current);
    Scripted(100, 1, c.current);
    list.calls.clear();
    auto page = Open<Navigation>(528, list);
    EXPECT_EQ(page->pager().currentPage(), c.page);
    ASSERT_FALSE(NavigationRows(list).empty()) << ::testing::PrintToString(Rows(list));
    EXPECT_EQ(NavigationRows(list).front()[2], QLatin1String(c.firstNumber));
  }
}

TEST_F(DifferentialHub, TheRowsNameTheStepAndWithIdentificationsTheSampleOrDashes) {
  struct Case {
    int32_t progress;
    uint8_t finals;
    const char* step;
  };
  // Step 0 is the tare, 1 the initial weight, and from 2 on the final weighing progress - 1. A
  // step past the last weighing, 5 with three of them, has no name and shows an empty text.
  const Case cases[] = {{0, 1, "Tare weight"},
                        {1, 1, "Initial weight"},
                        {2, 1, "Final weight"},
                        {2, 3, "Final weight 1"},
                        {3, 3, "Final weight 2"},
                        {4, 3, "Final weight 3"},
                        {5, 3, ""}};
  // Number 99 is not in the series, so no row is highlighted, and state 1 gives each row the icon
  // to continue.
  auto& hub = Scripted(0, 1, 99);
  for (const auto& c : cases) {
    DSample s = MakeSample(static_cast<uint16_t>(hub.samples.size() + 1), hub.samples.empty() ? "" : "Lot");
    s.progress = c.progress;
    s.finalCount = c.finals;
    hub.samples.push_back(s);
  }
  // Without an identification of type sample the step is the label and the value stays empty. With
  // one, the sample's name becomes the label and the step moves to the value; the first sample has
  // no name and shows dashes.
  for (bool ids : {false, true}) {
    SCOPED_TRACE(ids);
    hub.ids = APP_AppIdentificationsData_ST{};
    if (ids) SetId(hub.ids.entries[3], "Sample ID", "", true);
    list.calls.clear();
    auto page = Open<Navigation>(528, list);
    const auto rows = NavigationRows(list);
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(i);
      // index, number, label 2, value, icon, current, state
      EXPECT_EQ(rows[i][2], QString::number(i + 1));
      const QString name = i == 0 ? QStringLiteral("---") : QStringLiteral("Lot");
      EXPECT_EQ(rows[i][3], ids ? name : QString::fromUtf8(cases[i].step));
      EXPECT_EQ(rows[i][4], ids ? QString::fromUtf8(cases[i].step) : QString());
      EXPECT_TRUE(rows[i][5].endsWith(QStringLiteral("continue_header.svg")) ||
                  rows[i][5].contains(QStringLiteral("continue_header")))
          << rows[i][5].toStdString();
      EXPECT_EQ(rows[i][6], QStringLiteral("false"));
    }
  }
  // In state 1 the subline invites to continue; the next test has state 3, where it reads "Proceed
  // to measurement".
  EXPECT_EQ(Data()->contentTitleSubText(), QStringLiteral("Continue with measurement"));
}

TEST_F(DifferentialHub, TheNavigationTitleCountsTheSamplesNotCompletedAndMarksTheCurrentOne) {
  auto& hub = Scripted(5, 3, 3);
  // The completed sample leaves the list, so the first row is sample 2 and the title counts four
  // of five. Row and sample number differ by two from here on.
  hub.samples[0].state = Rowing::kSampleCompleted;
  auto page = Open<Navigation>(528, list);
  EXPECT_EQ(page->ContentTitleMainText(), QStringLiteral("Samples – Not completed (4/5)"));
  EXPECT_EQ(page->ContentTitleType(), K::QML_ContentTitleType_E_WithSublineOneControl);
  EXPECT_EQ(Data()->contentTitleControl1Type(), K::QML_ContentTitleControlType_E_Search);
  EXPECT_EQ(Data()->contentTitleSubText(), QStringLiteral("Proceed to measurement"));
  const auto rows = NavigationRows(list);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0][2], QStringLiteral("2"));
  EXPECT_TRUE(rows[0][5].contains(QStringLiteral("weight_capture_header")));
  EXPECT_EQ(rows[1][6], QStringLiteral("true"));  // sample 3
  hub.samples.clear();
  list.calls.clear();
  (void)Open<Navigation>(528, list);
  EXPECT_EQ(Rows(list), Strings{"createPureHeadlineTextItem|No entries."});
}

// The application rebuilds its not-completed list on every read: a tap after such a read
// still starts the sample the row showed.
TEST_F(DifferentialHub, ATapAfterTheApplicationRebuiltItsListStartsTheSampleShown) {
  auto& hub = Scripted(3, 3, 1);
  auto page = Open<Navigation>(528, list);
  // Without sample 1 the rebuilt list starts with sample 2, while the page on the screen still
  // shows sample 1 in its first row.
  hub.samples.erase(hub.samples.begin());
  BALApplicationResult later{};
  ASSERT_TRUE(hub.GetUncompleteResult(later));
  page->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 0);
  ASSERT_EQ(hub.started.size(), 1u);
  // The page looks the number up in its own copy of the rows. Reading the application's list again
  // at the tap would start sample 2.
  EXPECT_EQ(hub.started[0].first, 1);
  EXPECT_TRUE(hub.started[0].second);
}

TEST_F(DifferentialHub, TheSearchedNavigationListsTheFoundNotCompletedSamplesOfTheRealSeries) {
  StartSeries(12);
  English english;
  ASSERT_TRUE(english.loaded);
  Context()->set_resultSampleSearchValue(QStringLiteral("1"));
  auto page = Open<NavigationFound>(524, list);
  QStringList numbers;
  for (const auto& row : NavigationRows(list)) numbers << row[2];
  // Of twelve samples, none weighed, these four have a 1 in their number.
  EXPECT_EQ(numbers.join(','), QStringLiteral("1,10,11,12"));
  for (const auto& row : NavigationRows(list)) EXPECT_EQ(row[6], QStringLiteral("false"));
  EXPECT_EQ(page->ContentTitleMainText(), QStringLiteral("Search for: \"1\""));
  EXPECT_EQ(page->ContentTitleType(), K::QML_ContentTitleType_E_WithSublineLeft);
  EXPECT_EQ(Data()->contentTitleSubText(), QStringLiteral("Found in: 4 sample numbers"));
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), K::QML_ActionBarCenter_E_OneIconCenter);
  Context()->set_resultSampleSearchValue(QStringLiteral("x"));
  list.calls.clear();
  // The same class serves several page numbers; 524 and 542 differ in where they return to, not in
  // their rows. Without a hit the icon in the middle goes too.
  page = Open<NavigationFound>(542, list);
  EXPECT_EQ(Rows(list), Strings{"createPureHeadlineTextItem|No search results."});
  EXPECT_EQ(page->ContentTitleType(), K::QML_ContentTitleType_E_Normal);
  EXPECT_EQ(Data()->contentTitleSubText(), QStringLiteral("Found in: 0 sample numbers"));
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), K::QML_ActionBarCenter_E_NoneIconCenter);
}

TEST_F(DifferentialNavigation, TappingTheFiftyFirstSampleStartsItAndTheNextWeightGoesToIt) {
  StartSeries(51);
  Weigh(0);
  auto* page = Show<Navigation>(528);
  ASSERT_NE(page, nullptr);
  page->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 50);
  // After the change of page item 1 is sample 51, as item 0 leads back. Taking the item index for
  // the position in the series would start sample 2.
  page->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 1);
  GuiTest::Flush();
  EXPECT_EQ(Current(), kWork);
  EXPECT_EQ(CurrentNumber(), 51);
  Feed(0);
  CaptureManual(12);
  EXPECT_NE(Sample(51).initial.done, 0);
  EXPECT_EQ(Sample(1).initial.done, 0);
}

TEST_F(DifferentialNavigation, TheNavigationSearchKeyOpensTheKeyboardOfTheIdentifications) {
  auto& hub = Scripted(5, 3, 1);
  // The origin starts at the value of another page, so the 0 below proves that the navigation
  // writes its own.
  Context()->set_searchFromWhichResultScreen(2);
  auto* page = Show<Navigation>(528);
  ASSERT_NE(page, nullptr);
  page->handleKeyEvent(K::QML_KeyEvent_E_Search);
  GuiTest::Flush();
  EXPECT_EQ(Current(), 523);
  EXPECT_FALSE(Screens()->isCurrentStacked());
  EXPECT_EQ(Context()->searchFromWhichResultScreen(), 0);
  // An identification of type sample now leads to the other keyboard, stacked on the list, as it
  // does from the overview.
  SetId(hub.ids.entries[1], "Operator", "", true);
  page = Show<Navigation>(528);
  ASSERT_NE(page, nullptr);
  page->handleKeyEvent(K::QML_KeyEvent_E_Search);
  GuiTest::Flush();
  EXPECT_EQ(Current(), 525);
  EXPECT_TRUE(Screens()->isCurrentStacked());
}

TEST_F(DifferentialNavigation, FinishingTheFoundSamplesClearsTheSearchAndReturnsWhereThePageCameFrom) {
  struct Case {
    int page;
    int after;
  };
  Scripted(5, 3, 1);
  // The number of the page tells where it was opened from: 542 returns to the work page, 524 and
  // 543 to the list of samples not completed. The search text is emptied on each way out.
  for (const Case c : {Case{542, kWork}, Case{524, 528}, Case{543, 528}}) {
    SCOPED_TRACE(c.page);
    Context()->set_resultSampleSearchValue(QStringLiteral("S"));
    auto* found = Show<NavigationFound>(c.page);
    ASSERT_NE(found, nullptr);
    found->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    EXPECT_EQ(Current(), c.after);
    EXPECT_EQ(Context()->resultSampleSearchValue(), QString());
  }
}

TEST_F(DifferentialNavigation, AFoundSampleTappedStartsItClearsTheSearchAndOpensTheWorkScreen) {
  auto& hub = Scripted(5, 1, 1);
  Context()->set_resultSampleSearchValue(QStringLiteral("S"));
  auto* found = Show<NavigationFound>(543);
  ASSERT_NE(found, nullptr);
  // Item 3 is the fourth hit, sample 4. Tapping starts it, ends the search and goes straight to
  // the work page without stopping at the list.
  found->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 3);
  GuiTest::Flush();
  EXPECT_EQ(Current(), kWork);
  ASSERT_EQ(hub.started.size(), 1u);
  EXPECT_EQ(hub.started[0].first, 4);
  EXPECT_EQ(Context()->resultSampleSearchValue(), QString());
}

// ---------------------------------------------------------------- the sample reset

using ResetArea = HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C;

// In these rows part 2 is the tag, 3 the sample number, 7 the highlight, 8 the tick and the last
// one the state of the checkbox.
std::vector<QStringList> ResetRows(const RecordingContainer& list) {
  return RowsOf(list, "createLeftIconTagMainSublineCheckboxControlItem");
}

TEST_F(DifferentialHub, TheMeasuredValuesFollowTheStepTheTareContainerAndTheFinalWeighingCount) {
  struct Case {
    int32_t progress;
    uint8_t finals;
    const char* off;
    const char* on;
  };
  // The tare is named when the container is tared, or while it is itself the step in progress.
  // Final weighings are numbered only when several are set, and the ones reached are joined:
  // progress 3 of three gives "1/2". A progress that fits no step gives an empty text.
  const Case cases[] = {
      {0, 1, "Tare", "Tare"},
      {1, 1, "Initial", "Tare, Initial"},
      {2, 1, "Initial, Final", "Tare, Initial, Final"},
      {2, 2, "Initial, Final 1", "Tare, Initial, Final 1"},
      {3, 3, "Initial, Final 1/2", "Tare, Initial, Final 1/2"},
      {4, 3, "Initial, Final 1/2/3", "Tare, Initial, Final 1/2/3"},
      {7, 3, "", ""},
  };
  for (bool container : {false, true}) {
    SCOPED_TRACE(container);
    // The container is a setting of the application and not of the sample, so it is configured
    // before the page opens and reads it.
    DifferentialTest::ConfigureDifferential({.container = container});
    auto& hub = Scripted(0, 3, 1);
    auto page = Open<ResetArea>(530, list);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.progress);
      DSample s = MakeSample(4);
      s.progress = c.progress;
      s.finalCount = c.finals;
      HMI::DifferentialWeighingSampleResetInfo_ST info;
      page->fillSelectedSampleInfo(s, info);
      EXPECT_EQ(info.sampleNumber, 4);
      EXPECT_EQ(info.measuredValuesText, QString::fromUtf8(container ? c.on : c.off));
      EXPECT_EQ(info.sampleIdText, QString());  // no identification of type sample
    }
    // The definition decides whether the sample's name is shown at all, so the page is opened
    // again to read it. Then an empty name becomes dashes, not an empty line.
    SetId(hub.ids.entries[3], "Sample ID", "", true);
    page = Open<ResetArea>(530, list);
    HMI::DifferentialWeighingSampleResetInfo_ST info;
    page->fillSelectedSampleInfo(MakeSample(4), info);
    EXPECT_EQ(info.sampleIdText, QStringLiteral("---"));
    page->fillSelectedSampleInfo(MakeSample(4, "Lot 9"), info);
    EXPECT_EQ(info.sampleIdText, QStringLiteral("Lot 9"));
  }
}

TEST_F(DifferentialHub, OnlySamplesWithATareOrAnInitialWeightCanBeTicked) {
  auto& hub = Scripted(3, 3, 1);
  // One of the two weights is enough: sample 2 has an initial weight, sample 3 only a tare. Sample
  // 1 has neither, so there is nothing to reset and its checkbox is inactive.
  hub.samples[1].initial.done = 1;
  hub.samples[2].containerTare = 1;
  auto page = Open<ResetArea>(530, list);
  const auto rows = ResetRows(list);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].back(), QStringLiteral("3"));
  EXPECT_EQ(rows[1].back(), QStringLiteral("0"));
  EXPECT_EQ(rows[2].back(), QStringLiteral("0"));
  // The save button follows the number of ticks: inactive at opening, active with the first one
  // and inactive again when the last is taken away.
  EXPECT_FALSE(Data()->saveButtonActive());
  page->contentNestCheckBoxClicked(1, true);
  EXPECT_TRUE(Data()->saveButtonActive());
  EXPECT_EQ(Data()->contentTitleSubText(), QStringLiteral("1/3 samples selected"));
  page->contentNestCheckBoxClicked(1, false);
  EXPECT_FALSE(Data()->saveButtonActive());
  EXPECT_TRUE(page->selectedSamples().empty());
}

TEST_F(DifferentialHub, NumbersHandedBackAreAddedOnceAndAStaleNumberIsSkipped) {
  auto& hub = Scripted(5, 3, 1);
  for (auto& s : hub.samples) s.initial.done = 1;
  auto page = Open<ResetArea>(530, list);
  page->contentNestCheckBoxClicked(2, true);  // sample 3
  // The search page hands its choice back through the context. Sample 3 is already ticked, 5 comes
  // twice and 999 is not in the series, so of the four numbers just one is new.
  Context()->set_resultResetSearchScreenSelectedSample({3, 5, 5, 999});
  Reopen(*page, list);
  std::vector<int> numbers;
  for (const auto& info : page->selectedSamples()) numbers.push_back(info.sampleNumber);
  EXPECT_EQ(numbers, (std::vector<int>{3, 5}));
  // The numbers are taken out as they are read; if they stayed, a later return would tick samples
  // again that the user had cleared.
  EXPECT_TRUE(Context()->resultResetSearchScreenSelectedSample().isEmpty());
  EXPECT_EQ(Data()->contentTitleSubText(), QStringLiteral("2/5 samples selected"));
  const auto rows = ResetRows(list);
  ASSERT_EQ(rows.size(), 5u);
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i][8], (i == 2 || i == 4) ? QStringLiteral("true") : QStringLiteral("false")) << i;
}

TEST_F(DifferentialHub, TheResetListOpensOnThePageOfTheCurrentSampleUnlessTheSeriesIsPaused) {
  struct Case {
    uint32_t state;
    uint16_t page;
    double position;
    const char* highlighted;  // the number of the highlighted row, "" for none
  };
  // Sample 75 is on page (75 - 1) / 50 = 1 at index 24, which gives (24 - 1) / 52. In state 2 the
  // current sample plays no part: first page, top, no highlight.
  for (const Case c : {Case{3, 1, 23.0 / 52.0, "75"}, Case{2, 0, 0.0, ""}}) {
    SCOPED_TRACE(c.state);
    Scripted(120, c.state, 75);
    list.calls.clear();
    auto page = Open<ResetArea>(530, list);
    EXPECT_EQ(page->pager().currentPage(), c.page);
    ASSERT_FALSE(Positions(list).empty());
    EXPECT_DOUBLE_EQ(Positions(list).back(), c.position);
    QString highlighted;
    for (const auto& row : ResetRows(list))
      if (row[7] == QLatin1String("true")) highlighted = row[3];
    EXPECT_EQ(highlighted, QLatin1String(c.highlighted));
  }
}

TEST_F(DifferentialHub, AnEmptySeriesHasNoEntriesAndNothingToConfirm) {
  Scripted(0, 3, 0);
  auto page = Open<ResetArea>(530, list);
  EXPECT_EQ(Rows(list), Strings{"createPureHeadlineTextItem|No entries."});
  EXPECT_EQ(Data()->contentTitleSubText(), QStringLiteral("0/0 samples selected"));
  EXPECT_FALSE(Data()->saveButtonActive());
  // Confirming without a choice must not ask anything, even when the key arrives although the
  // button is inactive.
  page->ConfirmButtonHandler();
  EXPECT_EQ(Raised("showDifferentialWeighingResetConfirm"), 0u);
}

TEST_F(DifferentialHub, TheConfirmationIsAskedOnlyWithTheResetRight) {
  auto& hub = Scripted(3, 3, 1);
  for (auto& s : hub.samples) s.initial.done = 1;
  auto page = Open<ResetArea>(530, list);
  page->contentNestCheckBoxClicked(0, true);
  // The right is taken away while a sample is ticked. It is checked again at the confirmation, and
  // the tick remains, so the second attempt needs no new choice.
  SetUserManagement(true);  // nobody with the right is logged in
  page->ConfirmButtonHandler();
  EXPECT_EQ(Raised("showDifferentialWeighingResetConfirm"), 0u);
  SetUserManagement(false);
  page->ConfirmButtonHandler();
  EXPECT_EQ(Raised("showDifferentialWeighingResetConfirm"), 1u);
}

TEST_F(DifferentialNavigation, TheResetSearchKeyMarksTheResetAndCancelReturnsToTheOverviewAtTheCurrentSample) {
  auto& hub = Scripted(5, 3, 1);
  (void)Show<Overview>(520);
  auto* page = Show<ResetArea>(530);
  ASSERT_NE(page, nullptr);
  page->handleKeyEvent(K::QML_KeyEvent_E_Search);
  GuiTest::Flush();
  EXPECT_EQ(Current(), 523);
  // The origin 2 leads the keyboards to the found samples of the reset and back to this list.
  EXPECT_EQ(Context()->searchFromWhichResultScreen(), 2);
  SetId(hub.ids.entries[3], "Sample ID", "", true);
  page = Show<ResetArea>(530);
  ASSERT_NE(page, nullptr);
  page->handleKeyEvent(K::QML_KeyEvent_E_Search);
  GuiTest::Flush();
  EXPECT_EQ(Current(), 525);
  page = Show<ResetArea>(530);
  ASSERT_NE(page, nullptr);
  page->handleKeyEvent(K::QML_KeyEvent_E_Regular_Cancel);
  GuiTest::Flush();
  EXPECT_NE(Current(), 530);
  // The overview clears the scroll request while it builds. Depending on whether that has
  // happened, the request is still set or the overview is already on the screen.
  EXPECT_TRUE(Context()->resultScrollToCurrentSample() || Current() == 520);
}

using ResetFound = HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C;

TEST_F(DifferentialHub, ANumberTickedTwiceOnTheSearchIsChosenOnceOnTheResetList) {
  auto& hub = Scripted(60, 3, 1);
  for (auto& s : hub.samples) s.initial.done = 1;
  auto reset = Open<ResetArea>(530, list);
  // A choice left over from an earlier search would be handed back together with the new one, so
  // the search empties the list when it opens.
  Context()->set_resultResetSearchScreenSelectedSample({7});  // stale: the search clears it
  Context()->set_resultSampleSearchValue(QStringLiteral("S"));
  auto found = Open<ResetFound>(533, list);
  EXPECT_TRUE(Context()->resultResetSearchScreenSelectedSample().isEmpty());
  for (const auto& row : ResetRows(list)) EXPECT_EQ(row[8], QStringLiteral("false"));
  // The first page has its samples at 0 to 49 and the next page at 50, so there is no sample at 51
  // and the tick is ignored.
  found->contentNestCheckBoxClicked(51, true);  // next page
  EXPECT_TRUE(found->tickedNumbers().isEmpty());
  found->contentNestCheckBoxClicked(1, true);  // sample 2
  found->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 50);
  found->contentNestCheckBoxClicked(1, true);  // sample 51
  found->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 0);
  found->contentNestCheckBoxClicked(1, true);  // sample 2 again
  // Ticks are collected by number and survive paging, though in the order they were made and with
  // repetitions. Removing the double is left to the reset list, which takes each number once.
  EXPECT_EQ(found->tickedNumbers(), (QList<int>{2, 51, 2}));
  found->ConfirmButtonHandler();
  EXPECT_EQ(Context()->resultSampleSearchValue(), QString());
  Reopen(*reset, list);
  std::vector<int> numbers;
  for (const auto& info : reset->selectedSamples()) numbers.push_back(info.sampleNumber);
  EXPECT_EQ(numbers, (std::vector<int>{2, 51}));
}

TEST_F(DifferentialHub, TheResetSearchTagsEveryStartedSampleByItsResult) {
  auto& hub = Scripted(3, 3, 1);
  // Unlike the overview, this list looks only at whether a sample has been started: progress 1
  // gives the good tag even without a value. Progress 0 stays undefined, and an exclusion takes
  // precedence.
  hub.samples[0].progress = 0;
  hub.samples[1].progress = 1;  // initial weight pending: no value yet
  hub.samples[2].progress = 1;
  hub.samples[2].excluded = 1;
  Context()->set_resultSampleSearchValue(QStringLiteral("S"));
  auto found = Open<ResetFound>(533, list);
  const auto rows = ResetRows(list);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0][2].contains(QStringLiteral("content_bar_tag_undefined"))) << rows[0][2].toStdString();
  EXPECT_TRUE(rows[1][2].contains(QStringLiteral("content_bar_tag_ok"))) << rows[1][2].toStdString();
  EXPECT_TRUE(rows[2][2].contains(QStringLiteral("content_bar_tag_ex"))) << rows[2][2].toStdString();
  for (const auto& row : rows) EXPECT_EQ(row[7], QStringLiteral("false"));
}

TEST_F(DifferentialHub, AResetSearchThatFindsNothingStillHandsBackAnEmptyChoice) {
  StartSeries(10);
  English english;
  ASSERT_TRUE(english.loaded);
  Context()->set_resultSampleSearchValue(QStringLiteral("x"));
  auto found = Open<ResetFound>(533, list);
  EXPECT_EQ(Rows(list), Strings{"createPureHeadlineTextItem|No search results."});
  EXPECT_EQ(found->ContentTitleType(), K::QML_ContentTitleType_E_Normal);
  EXPECT_EQ(Data()->contentTitleSubText(), QStringLiteral("Found in: 0 sample numbers"));
  Context()->set_resultSampleSearchValue(QStringLiteral("1"));
  // A search with hits, in which nothing is ticked. Each sample found is listed, weighed or not,
  // and confirming hands back an empty choice.
  found = Open<ResetFound>(533, list);
  QStringList numbers;
  for (const auto& row : ResetRows(list)) numbers << row[3];
  EXPECT_EQ(numbers.join(','), QStringLiteral("1,10"));  // the real series, every sample
  found->ConfirmButtonHandler();
  EXPECT_TRUE(Context()->resultResetSearchScreenSelectedSample().isEmpty());
}

// ---------------------------------------------------------------- the search keyboards

using SearchById = HMI::SCR_DifferentialWeighingSearchSampleIDPresenter_C;

TEST_F(DifferentialNavigation, TheIdSearchTakesTwoHundredUnitsAndFollowsEveryKeyIntoTheSearchText) {
  Scripted(5, 3, 1);
  // One character short of the limit. The accented letter is one unit of a QString but two bytes
  // in UTF-8, so a limit counted in bytes would refuse it.
  Context()->set_resultSampleSearchValue(QString(199, QLatin1Char('a')));
  auto* page = Show<SearchById>(525);
  ASSERT_NE(page, nullptr);
  auto* keys = HMI::SCR_KeyboardDataHandler_C::Instance();
  page->alphaKeyHandle(QChar(0x00e9));  // one unit, two bytes
  EXPECT_EQ(page->text().size(), 200);
  EXPECT_EQ(Context()->resultSampleSearchValue(), page->text());
  EXPECT_TRUE(keys->alphaKeyBoardInputValidationStatus());
  page->alphaKeyHandle(QLatin1Char('b'));
  // The character too many is dropped and the text stays as it was. Only the validation and the
  // hint show the refusal; the search text in the context remains the accepted one.
  EXPECT_EQ(page->text().size(), 200);
  EXPECT_FALSE(keys->alphaKeyBoardInputValidationStatus());
  EXPECT_EQ(keys->alphaKeyBoardInputSubValue(), QStringLiteral("0...200 characters"));
  page->inputBarKeyHandle(2);
  // Clearing the input empties the search text at once, without waiting for a confirmation.
  EXPECT_EQ(Context()->resultSampleSearchValue(), QString());
  page->handleKeyEvent(K::QML_KeyEvent_E_Home);
  GuiTest::Flush();
  EXPECT_EQ(Current(), 525);
}

TEST_F(DifferentialNavigation, TheIdSearchOpensAndReturnsToThePagesOfTheScreenItCameFrom) {
  struct Case {
    int from;
    int confirmShows;
    int cancelShows;
  };
  Scripted(5, 3, 1);
  // Origin 0 is the list of samples not completed, 1 the overview and 2 the reset list. Each has
  // its own page of hits for the confirmation and is itself the target of a cancel. With an
  // unknown origin both keys stay on the keyboard.
  for (const Case c : {Case{0, 524, 528}, Case{1, 526, 520}, Case{2, 533, 530}, Case{9, 525, 525}}) {
    SCOPED_TRACE(c.from);
    Context()->set_searchFromWhichResultScreen(c.from);
    Context()->set_resultScrollToCurrentSample(false);
    Context()->set_resultSampleSearchValue(QStringLiteral("S-"));
    auto* page = Show<SearchById>(525);
    ASSERT_NE(page, nullptr);
    page->alphaKeyHandle(QLatin1Char('3'));
    page->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    EXPECT_EQ(Current(), c.confirmShows);
    EXPECT_EQ(Context()->resultSampleSearchValue(), QStringLiteral("S-3"));
    page = Show<SearchById>(525);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), QStringLiteral("S-3"));  // a return shows what was searched
    bool scrollAsked = false;                        // the overview takes the flag as it builds
    // The request is noted at the moment it is set, since the overview may clear it again before
    // the test could look. Only the return to the overview sets it.
    const auto watch = QObject::connect(
        Context(), &HMI::SCR_ContextualSettingDataHandler_C::resultScrollToCurrentSampleChanged, Context(),
        [&scrollAsked] { scrollAsked = scrollAsked || Context()->resultScrollToCurrentSample(); });
    page->handleKeyEvent(K::QML_KeyEvent_E_Regular_Cancel);
    GuiTest::Flush();
    // The connection refers to a local variable of this round and has to end before that goes out
    // of scope.
    QObject::disconnect(watch);
    EXPECT_EQ(Current(), c.cancelShows);
    EXPECT_EQ(Context()->resultSampleSearchValue(), QString());
    EXPECT_EQ(scrollAsked, c.from == 1);
  }
}

using SearchByNumber = HMI::SCR_DifferentialWeighingSearchSampleNumberPresenter_C;

TEST_F(DifferentialNavigation, TheNumberSearchTakesOnlyNumbersFromOneToTheSamplesSet) {
  // The limit comes from the configured number of samples, 20, and not from the five samples the
  // scripted series holds.
  DifferentialTest::ConfigureDifferential({.samples = 20});
  Scripted(5, 3, 1);
  Context()->set_searchFromWhichResultScreen(0);
  Context()->set_resultSampleSearchValue(QString());
  auto* page = Show<SearchByNumber>(523, false);
  ASSERT_NE(page, nullptr);
  auto* keys = HMI::SCR_KeyboardDataHandler_C::Instance();
  EXPECT_EQ(page->largestNumber(), 20);
  // An empty field is invalid from the start but shows the allowed range as a hint.
  EXPECT_FALSE(keys->numberKeyBoardInputValidationStatus());  // empty at opening
  EXPECT_EQ(keys->numberKeyBoardInputSubValue(), QStringLiteral("1...20"));
  EXPECT_FALSE(page->checkCurrentValueValid());
  page->numberKeyHandle(QLatin1Char('2'));
  ASSERT_EQ(page->text(), QStringLiteral("2"));
  EXPECT_EQ(Context()->resultSampleSearchValue(), QStringLiteral("2"));
  // The 5 would make 25, above the limit of 20; the point and the minus are no digits. Each is
  // refused on entry, so an invalid number cannot be built up by typing.
  for (const QChar refused : {QLatin1Char('5'), QLatin1Char('.'), QLatin1Char('-')}) {
    // The hint is emptied before each key, so the range found afterwards was written by that
    // refusal.
    keys->set_numberKeyBoardInputSubValue(QString());
    page->numberKeyHandle(refused);
    EXPECT_EQ(page->text(), QStringLiteral("2")) << QString(refused).toStdString();
    EXPECT_EQ(keys->numberKeyBoardInputSubValue(), QStringLiteral("1...20"));
  }
  page->numberKeyHandle(QLatin1Char('0'));
  EXPECT_EQ(page->sampleNumber(), 20);
  EXPECT_TRUE(page->checkCurrentValueValid());
  page->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  EXPECT_EQ(Current(), 524);
}

TEST_F(DifferentialNavigation, AStoredNumberBeyondTheSeriesOrNotANumberCannotBeSearched) {
  DifferentialTest::ConfigureDifferential({.samples = 50});
  Scripted(5, 3, 1);
  Context()->set_searchFromWhichResultScreen(0);
  // These texts come from the context and not from the keys, so the check on entry does not catch
  // them. A plain conversion with QString::toInt would read "+5" and " 5" as 5; the page accepts
  // digits only, and only from 1 to 50.
  for (const char* text : {"300", "+5", " 5", "-1", "0"}) {
    SCOPED_TRACE(text);
    (void)Show<Navigation>(528);  // the number page is made anew each time it opens
    Context()->set_resultSampleSearchValue(QString::fromUtf8(text));
    auto* page = Show<SearchByNumber>(523, false);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->checkCurrentValueValid());
    page->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    EXPECT_EQ(Current(), 523);
  }
  (void)Show<Navigation>(528);
  // The largest number configured is still valid, although the series has just five samples.
  Context()->set_resultSampleSearchValue(QStringLiteral("50"));
  auto* page = Show<SearchByNumber>(523, false);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->checkCurrentValueValid());
}

TEST_F(DifferentialNavigation, TheNumberSearchCancelReturnsToTheScreenItCameFrom) {
  struct Case {
    int from;
    int cancelShows;
  };
  DifferentialTest::ConfigureDifferential({.samples = 50});
  Scripted(5, 3, 1);
  // Cancelling returns to the list the search was opened from and empties the text. The unknown
  // origin stays on the page, but its text is emptied too.
  for (const Case c : {Case{0, 528}, Case{1, 520}, Case{2, 530}, Case{9, 523}}) {
    SCOPED_TRACE(c.from);
    Context()->set_searchFromWhichResultScreen(c.from);
    Context()->set_resultSampleSearchValue(QStringLiteral("7"));
    auto* page = Show<SearchByNumber>(523, false);
    ASSERT_NE(page, nullptr);
    page->handleKeyEvent(K::QML_KeyEvent_E_Regular_Cancel);
    GuiTest::Flush();
    EXPECT_EQ(Current(), c.cancelShows);
    EXPECT_EQ(Context()->resultSampleSearchValue(), QString());
  }
}

// ---------------------------------------------------------------- the ID editors

using Editor = HMI::SCR_DifferentialWeighingIdEditorPresenter_C;
HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }

// The constants are the places of the four identifications in a sample's entries. The editor pages
// follow another order: 538 edits the sample ID, 539 to 541 the three tasks.
constexpr int kTask1 = 0;
constexpr int kTask2 = 1;
constexpr int kTask3 = 2;
constexpr int kSampleId = 3;
constexpr const char* kLabels[] = {"Lot", "Operator", "Vessel", "Sample ID"};
constexpr const char* kPrefixes[] = {"L-", "O-", "V-", "S-"};

// Sample n carries four active identifications "L-n", "O-n", "V-n" and "S-n".
void GiveIds(DSample& s) {
  // The values are made from the sample's number, which has to be set before. Only the sample ID
  // is of type sample.
  for (int e = 0; e < 4; ++e)
    SetId(s.ids.entries[e], kLabels[e], kPrefixes[e] + std::to_string(s.number), e == kSampleId);
}

// The pending value in ContextSettingData of an entry.
QString Pending(int entry) {
  // The switch mirrors SetPending below; an entry other than the three tasks means the sample ID
  // in both.
  switch (entry) {
    case kTask1:
      return Context()->tempTaskID1Value();
    case kTask2:
      return Context()->tempTaskID2Value();
    case kTask3:
      return Context()->tempTaskID3Value();
    default:
      return Context()->tempSampleIdValue();
  }
}

// The editors through the real screen manager, opened from a stand-in of the details
// page as the details open them.
class DifferentialEditors : public DifferentialHub {
 protected:
  void SetUp() override {
    DifferentialHub::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    // Duplicates are looked for only while the series is on, so it is on by default and single
    // tests switch it off.
    HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isCurrentApplicationSeriesOn(true);
    // A recognisable text in all four pending values shows afterwards which of them an editor has
    // written.
    for (int e = 0; e < 4; ++e) SetPending(e, QStringLiteral("before"));
    Measuring(0);
    Screens()->showScreen(kOpener, true);
    GuiTest::Flush();
  }
  void TearDown() override {
    // A message still open would belong to a page that is about to go, so it is closed and its
    // events are handled first.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    GuiTest::Flush();
    DifferentialHub::TearDown();
  }
  static void SetPending(int entry, const QString& value) {
    switch (entry) {
      case kTask1:
        Context()->set_tempTaskID1Value(value);
        break;
      case kTask2:
        Context()->set_tempTaskID2Value(value);
        break;
      case kTask3:
        Context()->set_tempTaskID3Value(value);
        break;
      default:
        Context()->set_tempSampleIdValue(value);
        break;
    }
  }
  // Five samples with identifications; the definitions with their labels, the sample ID
  // active.
  ScriptedHub& Series() {
    ScriptedHub& hub = Scripted(5, 3, 1);
    for (auto& s : hub.samples) GiveIds(s);
    // The definitions have labels but no values. The editors take their title from here and their
    // text from the sample.
    for (int e = 0; e < 4; ++e) SetId(hub.ids.entries[e], kLabels[e], "", e == kSampleId);
    return hub;
  }
  // The sample under measurement as the work screen's model has it.
  static void Measuring(uint16_t number) {
    // The editors compare this number with that of their own sample to decide whether a stored
    // value also becomes the pending one. 0 means that no sample is under measurement.
    APP_DifferentialStateData_ST state{};
    state.sampleNumber = number;
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_DifferentialWeighingStateChanged(state);
    GuiTest::Flush();
  }
  Editor* Edit(int page, int origin, int position) {
    // Origin and position are set before the page is shown, as the editor reads them while it
    // loads: origin 1 counts in the series, 2 in the found samples, and 3 takes the sample under
    // measurement whatever the position.
    Context()->set_clickIDFromWhichResultScreen(origin);
    Context()->set_resultDetailsCurrentIndex(position);
    GuiTest::Flush();
    Screens()->showScreen(page, true);
    GuiTest::Flush();
    EXPECT_EQ(Current(), page);
    return dynamic_cast<Editor*>(Screens()->getCurrentScreenPresenter());
  }
  static void Type(Editor* editor, const QString& text) {
    for (const QChar c : text) editor->alphaKeyHandle(c);
  }
  static void Retype(Editor* editor, const QString& text) {
    // The input bar's delete key empties the whole text, so the result is exactly the new text.
    // Type alone appends to what was loaded.
    editor->inputBarKeyHandle(K::QML_InputBarKey_E_FastDel);
    Type(editor, text);
  }
  void Confirm(Editor* editor) {
    // A successful store leaves the page and deletes its editor. Whatever a test needs from the
    // editor has to be read before this call.
    editor->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
  }
  int Current() const { return Screens()->getCurrentScreenID(); }
  static std::string Value(const APP_AppIdentificationsData_ST& ids, int entry) {
    return HMI::ResultIds::Text(ids.entries[entry].value).toStdString();
  }
  static QString MessageText() {
    return HMI::SCR_NotificationDataHandler_C::Instance()
        ->levelProperty(HMI::kMsgLevelBottom, "MessageTextTop")
        .toString();
  }

  static constexpr int kOpener = 521;
  GuiTest::StubPage stubs{511, kOpener, 454};
  QQmlApplicationEngine engine;
};

TEST_F(DifferentialEditors, EachEditorLoadsItsEntryOfTheSampleItsOpenerNamesAndStoresNothingWithoutOne) {
  struct Row {
    const char* name;
    int page;
    int origin;
    int position;
    bool measuring;   // sample 5 under measurement, else none
    uint16_t number;  // 0: nothing loaded
    const char* text;
  };
  // The position counts from 0, so 2 is sample 3 and 5 is past a series of five. A sample that
  // cannot be named gives the number 0 and an empty text, never the nearest sample.
  const Row rows[] = {
      {"a sample of the series", 538, 1, 2, true, 3, "S-3"},
      {"the first of the series", 539, 1, 0, true, 1, "L-1"},
      {"the second found sample", 540, 2, 1, true, 2, "O-2"},
      {"the sample under measurement", 541, 3, 0, true, 5, "V-5"},
      {"past the series' end", 538, 1, 5, true, 0, ""},
      {"past the found samples' end", 539, 2, 2, true, 0, ""},
      {"a negative position", 540, 1, -1, true, 0, ""},
      {"no opener named", 541, 0, 0, true, 0, ""},
      {"nothing under measurement", 538, 3, 0, false, 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto& hub = Series();
    // The found samples are in the order 4, 2, so position 1 gives sample 2 in the found list and
    // would give it in the series as well; position 2 is past the end of the one but not of the
    // other.
    hub.found = {hub.samples[3], hub.samples[1]};
    // Without this line the single sample is all zeros, and its number 0 says that nothing is
    // under measurement.
    if (row.measuring) hub.single = hub.samples[4];
    Context()->set_resultSampleSearchValue(QStringLiteral("x"));
    Editor* editor = Edit(row.page, row.origin, row.position);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->sampleNumber(), row.number);
    EXPECT_EQ(editor->currentText().toStdString(), row.text);
    EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue().toStdString(), row.text);
    EXPECT_EQ(Keys()->AlphaKeyboardContentTitleMainText().toStdString(), kLabels[editor->entry()]);
    if (row.origin == 2) EXPECT_EQ(hub.searched.back(), "x");
    const int entry = editor->entry();
    m_notices.Clear();
    Confirm(editor);  // a store deletes the editor
    if (row.number != 0) {
      ASSERT_EQ(hub.stored.size(), 1u);
      EXPECT_EQ(hub.stored[0].first, row.number);
      EXPECT_EQ(Value(hub.stored[0].second, entry), row.text);  // unchanged: stored as read
      EXPECT_EQ(Current(), kOpener);
    } else {
      EXPECT_TRUE(hub.stored.empty());
      // Confirming without a sample reports that nothing was saved and keeps the page, instead of
      // storing the text under number 0.
      EXPECT_EQ(Raised("showSettingsNotSavedMessageScreen"), 1u);
      EXPECT_EQ(Current(), row.page);
      // The message is closed and the opener shown again, so the next row starts from the same
      // page.
      HMI::SCR_MessagePresenter_C::Instance()->hideAll();
      Screens()->goToPreviousScreen();
      GuiTest::Flush();
    }
  }
}

TEST_F(DifferentialEditors, ConfirmStoresTheTypedTextAndOnlyTheSampleUnderMeasurementFeedsThePendingValue) {
  for (int page = 538; page <= 541; ++page) {
    for (const bool measured : {true, false}) {
      SCOPED_TRACE(std::to_string(page) + (measured ? " measured" : " another sample"));
      auto& hub = Series();
      for (int e = 0; e < 4; ++e) SetPending(e, QStringLiteral("before"));
      // The editor is opened for sample 3 in both rounds; only the sample under measurement
      // changes between 3 and 1.
      Measuring(measured ? 3 : 1);
      Editor* editor = Edit(page, 1, 2);
      ASSERT_NE(editor, nullptr);
      const int entry = editor->entry();
      Type(editor, QStringLiteral("!"));
      Confirm(editor);
      ASSERT_EQ(hub.stored.size(), 1u);
      EXPECT_EQ(hub.stored[0].first, 3);
      for (int e = 0; e < 4; ++e) {
        // All four identifications are stored together, so the three others have to go back as
        // they were read. Only the edited one carries the added character.
        const std::string stored = kPrefixes[e] + std::string("3") + (e == entry ? "!" : "");
        EXPECT_EQ(Value(hub.stored[0].second, e), stored) << e;
        // The pending value belongs to the next weighing of the sample under measurement. An edit
        // of another sample must leave it alone, and so must the entries not edited.
        EXPECT_EQ(Pending(e).toStdString(), e == entry && measured ? stored : "before") << e;
      }
      EXPECT_EQ(Current(), kOpener);
    }
  }
}

TEST_F(DifferentialEditors, AnInactiveEntryIsStoredUnchangedAndTheEditorStillLeaves) {
  auto& hub = Series();
  // An inactive entry is no place for a value: the typed text is dropped, the sample is stored as
  // read and the page closes as after any store.
  hub.samples[2].ids.entries[kTask2].active = 0;
  Editor* editor = Edit(540, 1, 2);
  ASSERT_NE(editor, nullptr);
  Retype(editor, QStringLiteral("new"));
  Confirm(editor);
  ASSERT_EQ(hub.stored.size(), 1u);
  EXPECT_EQ(Value(hub.stored[0].second, kTask2), "O-3");
  EXPECT_EQ(Current(), kOpener);
}

TEST_F(DifferentialEditors, OnlyAnotherSamplesActiveSampleIdWithTheSeriesOnIsADuplicate) {
  struct Row {
    const char* name;
    int page;
    bool series;
    int position;
    const char* text;
    bool duplicate;
  };
  // The comparison is exact, so another case or a trailing blank makes a different value. The
  // sample's own value does not count, or an unchanged text could not be confirmed.
  const Row rows[] = {
      {"another sample's sample ID", 538, true, 2, "S-2", true},
      {"the series off", 538, false, 2, "S-2", false},
      {"the sample's own stored value", 538, true, 1, "S-2", false},
      {"another sample's inactive sample ID", 538, true, 2, "S-4", false},
      {"another case", 538, true, 2, "s-2", false},
      {"a blank more", 538, true, 2, "S-2 ", false},
      {"a task ID is never checked", 539, true, 2, "S-2", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto& hub = Series();
    // Sample 4 keeps its value "S-4" but the entry is inactive, so the same text on sample 3 is
    // accepted.
    hub.samples[3].ids.entries[kSampleId].active = 0;
    HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isCurrentApplicationSeriesOn(row.series);
    Editor* editor = Edit(row.page, 1, row.position);
    ASSERT_NE(editor, nullptr);
    Retype(editor, QString::fromUtf8(row.text));
    const int entry = editor->entry();
    Confirm(editor);
    if (!row.duplicate) {
      ASSERT_EQ(hub.stored.size(), 1u);
      EXPECT_EQ(Value(hub.stored[0].second, entry), row.text);
      EXPECT_EQ(Current(), kOpener);
      continue;
    }
    // The duplicate is found before the store, so nothing reaches the business layer and the
    // editor still exists for the checks below.
    EXPECT_TRUE(hub.stored.empty());
    EXPECT_EQ(Current(), row.page);
    EXPECT_TRUE(editor->duplicate());
    EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("0...200 characters - Unique value"));
    EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
    EXPECT_FALSE(Keys()->AlphaKeyboardSaveButtonActive());
    EXPECT_EQ(Keys()->AlphaKeyboardContentTitleType(), K::QML_ContentTitleType_E_WithOneControl);
    // The title gets a control for the warning. It sends the key used below, which shows the value
    // that is already taken.
    EXPECT_EQ(Data()->contentTitleControl1Type(), K::QML_ContentTitleControlType_E_ValueWarning);
    m_notices.Clear();
    editor->handleKeyEvent(K::QML_KeyEvent_E_WarningMessage);
    EXPECT_EQ(Raised("showIDvalueAlreadyExistWarningScreen"), 1u);
    EXPECT_NE(MessageText().indexOf(QStringLiteral("S-2")), -1) << MessageText().toStdString();
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    GuiTest::Flush();

    // One more character ends the warning and the value can be stored.
    Type(editor, QStringLiteral("a"));
    // Any change of the text ends the warning without checking the new value; that is done again
    // at the next confirmation.
    EXPECT_FALSE(editor->duplicate());
    EXPECT_TRUE(Keys()->AlphaKeyboardSaveButtonActive());
    EXPECT_EQ(Keys()->AlphaKeyboardContentTitleType(), K::QML_ContentTitleType_E_Normal);
    Confirm(editor);
    ASSERT_EQ(hub.stored.size(), 1u);
    EXPECT_EQ(Value(hub.stored[0].second, kSampleId), "S-2a");
    EXPECT_EQ(Current(), kOpener);
  }
}

TEST_F(DifferentialEditors, AStoreTheBusinessLayerRefusesKeepsTheEditorItsTextAndThePendingValue) {
  auto& hub = Series();
  hub.stores = false;
  Measuring(3);
  Editor* editor = Edit(538, 1, 2);
  ASSERT_NE(editor, nullptr);
  Type(editor, QStringLiteral("9"));
  Confirm(editor);
  // The attempt was made and refused. The page, the typed text and the pending value are as
  // before, so the user can try again without typing.
  EXPECT_EQ(hub.stored.size(), 1u);
  EXPECT_EQ(Raised("showSettingsNotSavedMessageScreen"), 1u);
  EXPECT_EQ(Current(), 538);
  EXPECT_EQ(editor->currentText(), QStringLiteral("S-39"));
  EXPECT_EQ(Pending(kSampleId), QStringLiteral("before"));
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  GuiTest::Flush();
  hub.stores = true;
  // The same editor is used again, which is possible only because the refused store did not close
  // it.
  Confirm(editor);
  ASSERT_EQ(hub.stored.size(), 2u);
  EXPECT_EQ(Value(hub.stored[1].second, kSampleId), "S-39");
  EXPECT_EQ(Pending(kSampleId), QStringLiteral("S-39"));
  EXPECT_EQ(Current(), kOpener);
}

TEST_F(DifferentialEditors, TheFullTextTripKeepsTheTypingAndTheWarningAndAnEmptiedTextReloads) {
  auto& hub = Series();
  Editor* editor = Edit(538, 1, 2);
  ASSERT_NE(editor, nullptr);
  Retype(editor, QStringLiteral("S-1"));
  // The value of sample 1 typed into sample 3 brings up the warning, which then has to survive the
  // way to the full text and back.
  Confirm(editor);
  ASSERT_TRUE(editor->duplicate());
  editor->handleKeyEvent(K::QML_KeyEvent_E_InputControlMore);
  GuiTest::Flush();
  ASSERT_EQ(Current(), 454);
  EXPECT_EQ(Keys()->inputControlMoreString(), QStringLiteral("S-1"));
  EXPECT_EQ(Keys()->inputControlMoreScreenCenterTitleStr(), QStringLiteral("Sample ID"));
  // Handing the text over to the other page must not go through the pending value, as that belongs
  // to the measurement.
  EXPECT_EQ(Pending(kSampleId), QStringLiteral("before"));
  Screens()->goToPreviousScreen();
  GuiTest::Flush();
  ASSERT_EQ(Current(), 538);
  EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QStringLiteral("S-1"));
  EXPECT_EQ(Keys()->AlphaKeyboardActionBarTopType(), K::QML_ActionBarTop_E_BlueXButton);
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("0...200 characters - Unique value"));
  EXPECT_FALSE(Keys()->AlphaKeyboardSaveButtonActive());

  // An empty text is not kept over the trip: on the return the editor reads the sample again and
  // shows its stored value "S-3".
  editor->inputBarKeyHandle(K::QML_InputBarKey_E_FastDel);
  editor->handleKeyEvent(K::QML_KeyEvent_E_InputControlMore);
  GuiTest::Flush();
  Screens()->goToPreviousScreen();
  GuiTest::Flush();
  ASSERT_EQ(Current(), 538);
  EXPECT_EQ(editor->currentText(), QStringLiteral("S-3"));
  EXPECT_TRUE(hub.stored.empty());
}

TEST_F(DifferentialEditors, CancelAndBackLeaveWithoutStoring) {
  for (int page = 538; page <= 541; ++page) {
    // Both keys have to behave alike on each of the four editors: the typed character is lost,
    // nothing is stored and the opener is shown again.
    for (const auto key : {K::QML_KeyEvent_E_Regular_Cancel, K::QML_KeyEvent_E_Regular_Back}) {
      SCOPED_TRACE(std::to_string(page) + " " + std::to_string(key));
      auto& hub = Series();
      Editor* editor = Edit(page, 1, 0);
      ASSERT_NE(editor, nullptr);
      Type(editor, QStringLiteral("x"));
      editor->handleKeyEvent(key);
      GuiTest::Flush();
      EXPECT_EQ(Current(), kOpener);
      EXPECT_TRUE(hub.stored.empty());
      for (int e = 0; e < 4; ++e) EXPECT_EQ(Pending(e), QStringLiteral("before")) << e;
    }
  }
}

// The real application: a new sample ID renames the sample, is kept over a power cut and,
// on the sample under measurement, becomes the identification of the next weighing.
TEST_F(DifferentialEditors, ANewSampleIdRenamesTheStoredSampleAndOutlivesARestart) {
  StartSeries(3);
  ASSERT_TRUE(app->startByIndex(1, false));  // a series under way is stored
  for (uint16_t n = 1; n <= 3; ++n) {
    // The identifications are given through the application itself, so the editor reads them from
    // the real series and no scripted answer is involved.
    DSample s = MakeSample(n);
    GiveIds(s);
    ASSERT_TRUE(app->setIdsInfoByIndex(s.ids, n)) << n;
  }
  GuiTest::Flush();  // the application switch has shown the work page
  Screens()->showScreen(kOpener, true);
  GuiTest::Flush();
  Editor* editor = Edit(538, 1, 1);
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->currentText(), QStringLiteral("S-2"));
  Retype(editor, QStringLiteral("Beaker 9"));
  Confirm(editor);
  EXPECT_EQ(Current(), kOpener);
  // The name exists twice in a sample, as its own field and as the value of the identification.
  // Storing has to change both, or lists and details would show different names.
  EXPECT_EQ(HMI::ResultIds::Text(Sample(2).sampleId), QStringLiteral("Beaker 9"));
  EXPECT_EQ(HMI::ResultIds::Text(Sample(2).ids.entries[kSampleId].value), QStringLiteral("Beaker 9"));
  EXPECT_EQ(Pending(kSampleId), QStringLiteral("before")) << "sample 2 is not under measurement";

  ASSERT_EQ(CurrentNumber(), 1);
  // Position 0 is sample 1, the one under measurement, so this edit also reaches the pending value
  // and the identifications of the next weighing.
  editor = Edit(538, 1, 0);
  ASSERT_NE(editor, nullptr);
  Type(editor, QStringLiteral("b"));
  Confirm(editor);
  EXPECT_EQ(Pending(kSampleId), QStringLiteral("S-1b"));
  APP_AppIdentificationsData_ST next{};
  ASSERT_TRUE(BalanceInterface::IMP_BalanceAccess_C::Instance()->getNextSampleIdInfo(next));
  EXPECT_EQ(Value(next, kSampleId), "S-1b");

  Restart();
  // After the restart both names come from the store, which shows that each edit was written at
  // once and not only at the end of a series.
  EXPECT_EQ(HMI::ResultIds::Text(Sample(2).sampleId), QStringLiteral("Beaker 9"));
  EXPECT_EQ(HMI::ResultIds::Text(Sample(1).sampleId), QStringLiteral("S-1b"));
}

// ---------------------------------------------------------------- the reset, end to end

// Samples weighed in the real application, ticked on 530 and the confirmation answered:
// they are unweighed, and so they are in the series the application reads back after a
// power cut.
TEST_F(DifferentialNavigation, AConfirmedResetLeavesTheTickedSamplesUnweighedAlsoAfterARestart) {
  Configure({.mode = 1, .samples = 3});  // immediate capture, sample by sample
  Feed(0);
  Start();
  HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(APP_TYPE_DIFFERENTIAL_WEIGHING);
  Event(13);
  // 10 is the initial weight and 9.5 the final one, which completes sample 1. Sample 2 gets an
  // initial weight only, so the reset meets a finished and a started sample.
  WeighImmediate(10, 9.5);
  Event(44);  // the result taken note of: the next sample
  ASSERT_EQ(Sample(1).state, Rowing::kSampleCompleted);
  ASSERT_EQ(CurrentNumber(), 2);
  Feed(0);
  InitialImmediate(11);
  ASSERT_NE(Sample(2).initial.done, 0);
  Feed(0);
  auto* page = Show<ResetArea>(530);
  ASSERT_NE(page, nullptr);
  // Items 0 and 1 are the samples 1 and 2. Both can be ticked because each has an initial weight.
  page->contentNestCheckBoxClicked(0, true);
  page->contentNestCheckBoxClicked(1, true);
  m_notices.Clear();
  page->ConfirmButtonHandler();
  GuiTest::Flush();
  ASSERT_EQ(Raised("showDifferentialWeighingResetConfirm"), 1u);
  // Until this answer nothing has been reset; the page has only asked.
  Screens()->onMessageScreenKeyPress(0);  // the confirmation's confirm
  GuiTest::Flush();
  EXPECT_NE(Current(), 530) << "the confirmation left the reset list";
  // The same checks run before and after the restart. A sample that was reset keeps its number and
  // its place and loses its weights and its completed state.
  auto unweighed = [this](const char* when) {
    SCOPED_TRACE(when);
    for (uint16_t n : {1, 2}) {
      const DSample s = Sample(n);
      EXPECT_EQ(s.number, n);
      EXPECT_EQ(s.initial.done, 0) << n;
      EXPECT_EQ(s.finals[0].step.done, 0) << n;
      EXPECT_NE(s.state, Rowing::kSampleCompleted) << n;
    }
  };
  unweighed("reset");
  Restart();
  // The reset empties the samples but does not remove them, so the series read back still has its
  // three.
  ASSERT_EQ(app->GetSamples().size(), 3u);
  unweighed("after the restart");
}

}  // namespace
