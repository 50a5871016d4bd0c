// The result pages of formulation, totaling, density and back weighing. The overviews
// and formulation's details run against the real formulation and totaling on the
// application bench, their series restored from the backup as a power cut leaves it;
// the density and back-weighing pages over a scripted balance access (the sample being
// weighed and a stored series). Their lists as a recording container receives them.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppBench.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "balance/applications/formulation/APP_FormulationAppl.h"
#include "balance/applications/totaling/APP_TotalingAppl.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_AppResultOverviewPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_BackWeighingResultPresenters.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DensityResultPresenters.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_FormulationResultSampleDetailsPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_SeriesTotalsOverviewPresenters.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using namespace BalanceBusiness;
using GuiTest::RecordingContainer;
using GuiTest::Rows;
using K = HMI::GUI_QMLDefinitions_C;
using Strings = std::vector<std::string>;

// Both data handlers are singletons, so what one test or page writes into them is still there for
// the next. SetUp therefore puts the tab and the details position back to known values.
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_ContextualSettingDataHandler_C* Context() { return HMI::SCR_ContextualSettingDataHandler_C::Instance(); }

// Runs the block with stdout redirected and returns what it printed; the pages' log lines and
// screen changes are checked this way. googletest allows one capture at a time, so a block must
// not call Console again. A fatal assertion inside the block leaves the block alone, not the test.
std::string Console(const std::function<void()>& block) {
  testing::internal::CaptureStdout();
  block();
  return testing::internal::GetCapturedStdout();
}
bool Has(const Strings& rows, const std::string& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }
// Matches a substring of a row, where Has wants the whole row. Tests use it when the trailing
// fields or the position of a row do not matter.
bool HasPart(const Strings& rows, const std::string& part) {
  return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.find(part) != std::string::npos; });
}
// Gives the position of the first row containing the part, or rows.size() when there is none.
// Callers have to rule out that value before indexing, which the tests do with ASSERT_LT.
size_t IndexOf(const Strings& rows, const std::string& part) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].find(part) != std::string::npos) return i;
  return rows.size();
}

// The array reference lets the compiler deduce the field size, so a plain char pointer does not
// compile here. Text longer than N - 1 characters is cut and still terminated.
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  // The text goes in as an argument, not as the format, because sample texts such as "-7.66 %"
  // contain percent signs.
  std::snprintf(field, N, "%s", text.c_str());
}

void SetEntry(APP_AppIdentification_ST& entry, const char* label, const char* value) {
  Put(entry.label, label);
  Put(entry.value, value);
  entry.active = 1;
  entry.type = 1;
}

// The publish answers and the application settings the pages read; everything else
// the real setting access's.
class PageSettings final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  // The two publish answers are separate on purpose: in the tests offered decides whether a
  // publish button exists at all, channel whether an existing one is active.
  bool IsPublishIconShowInScreen() override { return offered; }
  bool isMultiWeighingPublishEnable() override { return channel; }
  // Answers items 61109 and 61111 from the members below and returns 1 as success. Both begin with
  // the general setting; 61109 also carries the determination type.
  int GetUserSettingData(unsigned short id, BALTypes& value) override {
    if (id == 61109 || id == 61111) {
      // Clearing the whole value first means that fields the test does not set read as zero
      // instead of whatever the caller's buffer held.
      std::memset(value.bytes, 0, sizeof value.bytes);
      APP_GeneralSetting_ST general{};
      general.measurementSeriesOn = seriesOn ? 1 : 0;
      std::memcpy(value.bytes, &general, sizeof general);
      // The determination type lies directly behind the general setting, so its offset is sizeof
      // general. If that struct changes its size, the offset moves with it.
      if (id == 61109) std::memcpy(value.bytes + sizeof general, &determinationType, sizeof determinationType);
      return 1;
    }
    return IMP_SettingAccess_C::GetUserSettingData(id, value);
  }
  // Everything is off by default. A test that needs a publish button, a running series or another
  // determination type sets it before it opens the page.
  bool offered{false};
  bool channel{false};
  bool seriesOn{false};
  int32_t determinationType{0};
};

// A balance access whose density or back weighing holds a scripted series and a sample
// being weighed; the processing and publishing requests are noted instead of sent.
class ScriptedWeighing final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  // Fills in the scripted series of the asked application. A type without scripted samples gets a
  // default-made result, still reported as a success, which is how the pages meet an empty series.
  bool GetApplicationResult(BALApplicationResult& result, AppType type) override {
    result = BALApplicationResult{};
    if (type == APP_TYPE_DENSITY && !density.empty()) {
      // sampleList is a raw pointer, so it points into a copy that held keeps alive as long as the
      // result lives. Pointing into the density member instead would leave the page with a
      // dangling pointer once a test assigns a new series.
      auto copy = std::make_shared<const std::vector<ADP_DensitySamples_ST>>(density);
      result.sampleCount = static_cast<uint16_t>(copy->size());
      result.sampleList = copy->data();
      result.held = copy;
    } else if (type == APP_TYPE_BACK_WEIGHING && !back.empty()) {
      auto copy = std::make_shared<const std::vector<ADP_BackWeighingSamples_ST>>(back);
      result.sampleCount = static_cast<uint16_t>(copy->size());
      result.sampleList = copy->data();
      result.held = copy;
    } else if (type == APP_TYPE_FORMULATION && formulationCount != 0) {
      // Sets a count without a list behind it. It serves the test of a refused count, where the
      // page has to give up before it touches a sample.
      result.sampleCount = formulationCount;  // a record no real formulation hands out
    }
    return true;
  }
  // Reports the series as on whatever PageSettings::seriesOn says; the two accesses are
  // independent sources, and a test that varies seriesOn varies only the setting access.
  bool GetAPPGeneralSettingData(BALTypes& settings) override {
    std::memset(settings.bytes, 0, sizeof settings.bytes);
    APP_GeneralSetting_ST general{};
    general.measurementSeriesOn = 1;
    std::memcpy(settings.bytes, &general, sizeof general);
    return true;
  }
  // Hands out the bytes stored by Weighing. They carry no type, so a test must store the sample
  // type that the opened page reads: density for 434, back weighing for 449, 450 and 452.
  bool GetSingleSampleResult(BALSingleSampleResult& result) override {
    result = BALSingleSampleResult{};
    std::memcpy(result.bytes, single.data(), single.size());
    return true;
  }
  // Requests are logged as name, application number and event number in the order they arrive, so
  // a test compares both content and order. Confirming the density result, for example, leaves
  // "ExecuteProcessing 7 7".
  bool ExecuteProcessing(AppType type, AppEvent event) override {
    calls.push_back("ExecuteProcessing " + std::to_string(type) + " " + std::to_string(event));
    return true;
  }
  bool PrintActivityResult(AppType type) override {
    calls.push_back("PrintActivityResult " + std::to_string(type));
    return true;
  }
  bool PrintInterMediateResult(AppType type) override {
    calls.push_back("PrintInterMediateResult " + std::to_string(type));
    return true;
  }
  // Takes a byte copy of the sample, so later changes to the caller's object do not reach the
  // page. Call it again after editing a sample.
  template <typename Sample>
  void Weighing(const Sample& sample) {
    single.assign(reinterpret_cast<const unsigned char*>(&sample),
                  reinterpret_cast<const unsigned char*>(&sample) + sizeof sample);
  }

  // The stored series of each application. An empty vector stands for an application without
  // results.
  std::vector<ADP_DensitySamples_ST> density;
  std::vector<ADP_BackWeighingSamples_ST> back;
  std::vector<unsigned char> single;
  uint16_t formulationCount{0};
  Strings calls;
};

// Builds one solid determination with an untared weighing in air and a tared one in liquid, so
// that a page has to show both forms of a step. With ids false no identification entry is active,
// and the pages build no identification block.
ADP_DensitySamples_ST DensitySample(bool ids) {
  ADP_DensitySamples_ST s;
  // Zeroing turns every flag off and every text into an empty string, so just the fields set below
  // can show up in a list.
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  if (ids) SetEntry(s.ids.entries[3], "Sample ID", "D-1");
  Put(s.sampleId, ids ? "D-1" : "");
  Put(s.density, "2.69870 g/cm3");
  Put(s.volume, "3.70550 cm3");
  Put(s.liquidName, "Distilled water");
  // The literal is split because a hex escape takes in as many hex digits as follow: written in
  // one piece, the C of the unit would be read as part of \xb0. The two bytes are the degree sign
  // in UTF-8.
  Put(s.temperature,
      "20.0  \xc2\xb0"
      "C");
  Put(s.liquidDensity, "0.99820 g/cm3");
  // The step in air has a gross text but no tare and no net, so the summary line "Weight in air"
  // must fall back to the gross, 10.0000 g.
  Put(s.inAir.grossText, "10.0000 g");
  s.inAir.levelState = 2;
  s.inAir.brevoltState = 1;
  // The liquid step tared: its net is the weight.
  s.inLiquid.tarePresent = 1;
  // The three texts agree with each other: 7.2980 g gross less 1.0000 g tare gives 6.2980 g net,
  // the value expected as "Weight in liquid".
  Put(s.inLiquid.netText, "6.2980 g");
  s.inLiquid.tareTextPresent = 1;
  Put(s.inLiquid.tareText, "1.0000 g");
  Put(s.inLiquid.grossText, "7.2980 g");
  s.inLiquid.levelState = 2;
  s.inLiquid.brevoltState = 3;  // no smallest-net state: its line is left out
  return s;
}

// Builds a back weighing in any stage: a step that is not asked for stays zeroed with done at 0,
// which the pages show as dashes. The difference texts stay empty and are filled in by the tests
// that need them.
ADP_BackWeighingSamples_ST BackSample(bool initial, bool final) {
  ADP_BackWeighingSamples_ST s;
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  SetEntry(s.ids.entries[3], "Sample ID", "B-1");
  Put(s.designation, "B-1");
  if (initial) {
    s.initialWeight.done = 1;
    Put(s.initialWeight.text, "12.5000 g");
    s.initialWeight.levelState = 2;
    s.initialWeight.brevoltState = 1;
  }
  if (final) {
    s.finalWeight.done = 1;
    Put(s.finalWeight.text, "11.5421 g");
    s.finalWeight.levelState = 2;
    s.finalWeight.brevoltState = 1;
  }
  return s;
}

// Fixture of the page tests. A test prepares the data first, either through StartFormulation or
// StartTotaling for the real applications or through Scripted for the scripted access, then calls
// Open and reads the rows that the container recorded.
class SeriesResultPages : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone. Without this check the
    // set-up would go on with a half-built bench.
    if (HasFatalFailure()) return;
    // The access gets the address of a member of this fixture, so TearDown has to withdraw it
    // before the fixture is destroyed.
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&settings);
    // Registers the real application, so that ActivateApplication in StartFormulation creates it
    // from the stored backup.
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_FORMULATION,
                                                      [] { return std::make_shared<APP_FormulationAppl_C>(); }));
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_TOTALING,
                                                      [] { return std::make_shared<APP_TotalingAppl_C>(); }));
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    HMI::GUI_UserManagement_C::Instance()->Init();
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(static_cast<Utilities::WP_OperatingMode_E>(0));
    // The tab and the position live in singletons. Without the reset a test would start from where
    // the previous one left off, for instance on the summary tab or at position 5.
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
    Context()->set_resultDetailsCurrentIndex(0);
  }
  void TearDown() override {
    // Both test accesses are withdrawn here because they point to members that die with the
    // fixture. User management is switched off too, since a later test would otherwise run without
    // any right.
    BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(nullptr);
    SetUserManagement(false);
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(nullptr);
    AppBench::TearDown();
  }

  // Changes one byte of a stored item by reading the record, patching it and writing it back, so
  // the neighbouring settings keep their values.
  static void EditItem(uint16_t id, size_t offset, uint8_t value) {
    auto record = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *record, length);
    record->bytes[offset] = value;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, record.get()), 1);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
  }
  // The switch on with nobody logged in: no user has any right.
  static void SetUserManagement(bool on) {
    // The item has to be written before InitCurrentUser runs, so that the user is set up under the
    // new switch.
    EditItem(60027, 13, on ? 1 : 0);
    HMI::GUI_UserManagement_C::Instance()->InitCurrentUser();
  }

  // One formulation entry: kind 0 to 2 a component, 3 a tare entry.
  struct Entry {
    // In the tests 0 yields the tag N, 1 the tag G, 2 the tag F and 3 the tag T. Components and
    // tare entries are numbered separately, so {0, 1, 2.5} and {3, 1, 40.0} can both carry number
    // 1.
    int32_t kind;
    uint16_t number;
    double value;
  };
  // The formulation as its backup holds it after a power cut, the application started on
  // it (paused): component n is named "C-n" and listed with its value, a tare entry
  // with its tare.
  void StartFormulation(const std::vector<Entry>& entries,
                        const std::function<void(ADP_FormulationStoredSample_ST&)>& tweak = {}) {
    // One record is reused for all entries and cleared at the start of each pass; otherwise the
    // tare of one entry would still be set in the component after it.
    auto stored = std::make_unique<ADP_FormulationStoredSample_ST>();
    for (size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      auto& s = *stored;
      std::memset(static_cast<void*>(&s), 0, sizeof s);
      s.kind = e.kind;
      s.number = e.number;
      char text[32];
      // Two decimals, so the value 2.5 appears as "2.50 g" and 40.0 as "40.00 g" in the expected
      // rows.
      std::snprintf(text, sizeof text, "%.2f g", e.value);
      // A tare entry gets a tare and no name, identification, net or gross. A component gets net
      // and gross with the same value and no tare, which is why a test wanting all three weights
      // has to add the tare through tweak.
      if (e.kind == 3) {
        s.tarePresent = 1;
        s.tare = e.value;
        Put(s.tareText, text);
      } else {
        Put(s.sampleId, "C-" + std::to_string(e.number));
        SetEntry(s.ids.entries[3], "Sample ID", s.sampleId);
        s.net = e.value;
        s.gross = e.value;
        Put(s.grossText, text);
        s.grossPresent = 1;
        // Only kind 0 also carries a container tare flag and a net text. This makes its details
        // page show a net line in addition to the gross.
        if (e.kind == 0) {
          s.containerTare = 1;
          Put(s.netText, text);
        }
      }
      Put(s.displayText, text);
      s.levelState = 2;
      s.smallestNetState = 1;
      // Runs for each entry after the defaults and before the write, so it can override any field
      // set above.
      if (tweak) tweak(s);
      // The loop index is the slot in the backup, so the order of the entries is the weighing
      // order. A failing ASSERT returns from this helper but not from the calling test, which then
      // goes on without a started application.
      ASSERT_EQ(
          SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51504, &s, static_cast<uint16_t>(i), 1, sizeof s, false),
          1);
    }
    auto record = std::make_unique<BALTypes>();
    // The header record: byte 0 marks a formulation in progress, and the 16-bit count of entries,
    // tare entries included, starts at byte 2.
    record->bytes[0] = 1;
    const auto count = static_cast<uint16_t>(entries.size());
    std::memcpy(record->bytes + 2, &count, sizeof count);
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51404, record.get(), false), 1);
    // The entries and the header must be stored before this, because the application restores its
    // series when it starts. The switch model is told afterwards so that the pages know which
    // application is current.
    manager()->ActivateApplication(APP_TYPE_FORMULATION, APP_START_NORMAL);
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(APP_TYPE_FORMULATION);
  }
  // A totaling series of samples, tared where asked.
  void StartTotaling(const std::vector<bool>& tared) {
    // Sample i + 1 is named "T-1", "T-2" and so on and weighs as many grams, so {false, true}
    // gives 1.00 g untared and 2.00 g tared.
    std::vector<ADP_ApplicationSamples_ST> samples(tared.size());
    for (size_t i = 0; i < tared.size(); ++i) {
      auto& s = samples[i];
      std::memset(static_cast<void*>(&s), 0, sizeof s);
      Put(s.designation, "T-" + std::to_string(i + 1));
      Put(s.displayText, std::to_string(i + 1) + ".00 g");
      s.netFlag = tared[i] ? 1 : 0;
      s.netValue = static_cast<double>(i + 1);
    }
    const auto count = static_cast<uint16_t>(samples.size());
    // An empty series writes no samples; its header then has byte 0 and the count at zero. That is
    // how a test gets a started totaling without results.
    if (count > 0) {
      ASSERT_EQ(
          SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51507, samples.data(), 0, count, sizeof samples[0], false),
          1);
    }
    auto record = std::make_unique<BALTypes>();
    record->bytes[0] = count > 0 ? 1 : 0;
    std::memcpy(record->bytes + 2, &count, sizeof count);
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51407, record.get(), false), 1);
    manager()->ActivateApplication(APP_TYPE_TOTALING, APP_START_NORMAL);
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(APP_TYPE_TOTALING);
  }
  // The result counter leaves tare entries out: for a component followed by a tare entry it is 1,
  // although the overview lists two rows.
  uint32_t Count() { return manager()->CurrentApplication()->getApplicationResultCounter(); }

  // A page as the screen manager opens it, with its list built into the container; the
  // opener has chosen the first tab.
  template <typename Page>
  std::unique_ptr<Page> Open(int page) {
    // The container is shared by all pages of a test, and clearing it leaves just the rows of the
    // page being opened. A test comparing two pages has to copy the first one's rows before
    // opening the second.
    list.calls.clear();
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
    auto presenter = std::make_unique<Page>(page);
    // The order matters: the data are loaded first, the screen is set up from them, and then the
    // list is built for the tab that the presenter reports as current.
    presenter->initializeData();
    presenter->setupScreen();
    presenter->createContentItems(&list, presenter->getCurrentTabIndex());
    return presenter;
  }
  template <typename Page>
  std::unique_ptr<Page> Open(int page, int mode) {
    // The same opening for presenters that also take a mode, the intermediate results on pages 450
    // and 452.
    list.calls.clear();
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
    auto presenter = std::make_unique<Page>(page, mode);
    presenter->initializeData();
    presenter->setupScreen();
    presenter->createContentItems(&list, presenter->getCurrentTabIndex());
    return presenter;
  }
  // From here on the pages read the scripted access instead of the real applications, so a test
  // uses either this or the Start helpers. It has to come before Open.
  void Scripted() { BalanceInterface::UI_InterfaceProvider_C::SetBalanceAccessForTest(&scripted); }
  // Counts how often the message was raised since the notices were last cleared. Tests clear them
  // right before the step they look at.
  size_t Raised(const std::string& message) { return m_notices.Calls("SCR_MessagePresenter_C::" + message).size(); }

  PageSettings settings;
  ScriptedWeighing scripted;
  RecordingContainer list;
};

// ---------------------------------------------------------------- formulation overview

TEST_F(SeriesResultPages, FormulationListsComponentsAndTareEntriesInWeighingOrder) {
  // The four entries cover every kind, with the tare entry in second place. Position and component
  // number thus differ from the third row on: C-2 stands at position 2 and C-3 at position 3,
  // while C-1 was at 0.
  StartFormulation({{0, 1, 2.5}, {3, 1, 40.0}, {1, 2, 3.0}, {2, 3, 0.75}});
  auto overview = Open<HMI::SCR_FormulationResultOverviewPresenter_C>(101);
  const Strings rows = Rows(list);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0],
            "createResultTagWithIDValueNewItem|0|qrc:///visuals/content_bar_tag_ok|1|N|C-1|2.50 g|"
            "qrc:///icons/drill_down_header|0");
  // The tare entry: its own number, "T", no icons, not openable.
  EXPECT_EQ(rows[1], "createResultTagWithIDValueNewItem|1||1|T||40.00 g||1");
  // The row is compared up to the component's name, which covers the tag and the letter G. If the
  // name were missing, find would return npos, the whole row would be taken and the comparison
  // would fail.
  EXPECT_EQ(rows[2].substr(0, rows[2].find("|C-2")),
            "createResultTagWithIDValueNewItem|2|qrc:///visuals/content_bar_tag_ok|2|G");
  EXPECT_NE(rows[3].find("|3|F|C-3|0.75 g|"), std::string::npos) << rows[3];
  // An entry is opened by its position in the list, tare entries counted.
  overview->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 2);
  EXPECT_EQ(Context()->resultDetailsCurrentIndex(), 2);
  EXPECT_EQ(Context()->resultSampleItemsNumber(), 4);
  // The summary: three components, tare entries present.
  overview->handleTabItemClick(K::QML_KeyEvent_E_Regular_Tab2);
  EXPECT_EQ(Data()->contentTitleMainText().toStdString(), "Results - Summary");
  const Strings summary = Rows(list);
  ASSERT_EQ(summary.size(), 8u);
  EXPECT_EQ(summary[1], "createPanelItemCenterHeight2|0|3 samples||1");
  // rfind with position 0 tests whether the row begins with the text. The total itself is left out
  // of the comparison.
  EXPECT_EQ(summary[4].rfind("createPanelItemCenter|1|Net total|", 0), 0u) << summary[4];
  EXPECT_EQ(summary[5].rfind("createPanelItemCenter|2|Tare total|", 0), 0u) << summary[5];
  EXPECT_EQ(summary[6].rfind("createPanelItemCenter|3|Gross total|", 0), 0u) << summary[6];
  EXPECT_EQ(summary[7], "createPanelItemBottom|1");
}

TEST_F(SeriesResultPages, FormulationWithoutTareEntriesSumsUpInOneTallGrossTotal) {
  // Two rows fewer than in a summary with tare entries, six instead of eight, because the net and
  // tare totals are dropped. The count line also changes to the singular.
  StartFormulation({{1, 1, 2.5}});
  auto overview = Open<HMI::SCR_FormulationResultOverviewPresenter_C>(101);
  overview->handleTabItemClick(K::QML_KeyEvent_E_Regular_Tab2);
  const Strings summary = Rows(list);
  ASSERT_EQ(summary.size(), 6u);
  EXPECT_EQ(summary[1], "createPanelItemCenterHeight2|0|1 sample||1");
  EXPECT_EQ(summary[4].rfind("createPanelItemLabelValueCenterHeight2|1|Gross total|", 0), 0u) << summary[4];
  EXPECT_FALSE(HasPart(summary, "Net total"));
}

TEST_F(SeriesResultPages, FormulationDeletesOnlyWhileTheNewestEntryIsAComponent) {
  // Both must be set before the page opens. With them on, the centre holds two buttons: 21 stays
  // active throughout the first part, while 22 follows the kind of the newest entry.
  settings.offered = true;
  settings.channel = true;
  StartFormulation({{1, 1, 2.5}, {3, 1, 40.0}});
  {
    // The inner scope closes this page before the manager is reset, so no presenter outlives the
    // series it was opened on.
    auto overview = Open<HMI::SCR_FormulationResultOverviewPresenter_C>(101);
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), K::QML_ActionBarCenter_E_TwoIconCenter);
    EXPECT_EQ(Data()->ActionBarTwoCenter22IconState(), K::State_IN);
    EXPECT_EQ(Data()->ActionBarTwoCenter21IconState(), K::State_AE);
    // A confirmation that comes anyway deletes nothing: the tare entry stays the newest.
    overview->deleteLastResultItem();
    EXPECT_EQ(Count(), 1u);
  }
  manager()->Reset();
  StartFormulation({{1, 1, 2.5}, {3, 1, 40.0}, {0, 2, 1.0}});
  auto overview = Open<HMI::SCR_FormulationResultOverviewPresenter_C>(101);
  EXPECT_EQ(Data()->ActionBarTwoCenter22IconState(), K::State_AE);
  // Of C-1, tare and C-2 the last goes, leaving one component in the counter and two rows in the
  // list. The newest entry is then the tare entry, so a second deletion is not offered.
  overview->deleteLastResultItem();
  EXPECT_EQ(Count(), 1u);
  EXPECT_EQ(Rows(list).size(), 2u);
  EXPECT_EQ(Data()->ActionBarTwoCenter22IconState(), K::State_IN) << "the tare entry is the newest again";
}

TEST_F(SeriesResultPages, FiftyComponentsAndATareEntryMakeTwoPagesAndOneAfterTheDeletion) {
  // One tare entry and 50 components make 51 entries. A page takes 50, so the last one falls onto
  // a second page.
  std::vector<Entry> entries{{3, 1, 40.0}};
  for (uint16_t n = 1; n <= 50; ++n) entries.push_back({1, n, 1.0});
  StartFormulation(entries);
  auto overview = Open<HMI::SCR_FormulationResultOverviewPresenter_C>(101);
  // The overview opens on the last page, index 1, where the newest entry is. Its two rows are the
  // item leading back to the previous page and component 50.
  EXPECT_EQ(overview->pager().pageCount(), 2);
  EXPECT_EQ(overview->pager().currentPage(), 1);
  EXPECT_EQ(Rows(list).size(), 2u);  // the previous item and component 50
  // Deleting component 50 leaves 50 entries, which fit on one page. The pager has to step back
  // from index 1 to 0; staying there would show a page that no longer exists.
  overview->deleteLastResultItem();
  EXPECT_EQ(Count(), 49u);
  EXPECT_EQ(overview->pager().pageCount(), 1);
  EXPECT_EQ(overview->pager().currentPage(), 0);
  const Strings rows = Rows(list);
  ASSERT_EQ(rows.size(), 50u);
  // The tare entry was stored first, so it leads the single remaining page.
  EXPECT_NE(rows[0].find("|T|"), std::string::npos) << rows[0];
}

TEST_F(SeriesResultPages, AFormulationOfAThousandComponentsIsRefused) {
  scripted.formulationCount = 1000;
  Scripted();
  // The page is opened inside the capture because the refusal is logged by initializeData. The
  // expected text stops after "line: ", so moving the code in the presenter does not break the
  // test.
  const std::string log = Console([&] {
    auto overview = Open<HMI::SCR_FormulationResultOverviewPresenter_C>(101);
    EXPECT_EQ(overview->pager().items(), 0);
  });
  EXPECT_NE(log.find("function: initializeData, line: "), std::string::npos) << log;
  EXPECT_NE(log.find(", samplecount: 1000"), std::string::npos) << log;
}

// Without the right 102 neither key asks to delete and a confirmation deletes nothing.
TEST_F(SeriesResultPages, WithoutTheDeleteRightTheFormulationKeepsItsEntries) {
  StartFormulation({{1, 1, 2.5}, {1, 2, 3.0}});
  // User management goes on after the formulation has started and before the page opens, so the
  // series exists and only the page works without rights.
  SetUserManagement(true);
  auto overview = Open<HMI::SCR_FormulationResultOverviewPresenter_C>(101);
  m_notices.Clear();
  // Both keys are tried, then the confirmation is called directly. The right is thus checked at
  // the question and again at the deletion itself, where the count must stay 2.
  overview->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter1);
  overview->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter22);
  EXPECT_EQ(Raised("showDeleteResultItemButtonWarning"), 0u);
  overview->deleteLastResultItem();
  EXPECT_EQ(Count(), 2u);
}

// The series flag is forced on while the page is shown; closing gives back what opening
// found, also after a trip to a details page.
TEST_F(SeriesResultPages, ClosingAnOverviewRestoresTheSeriesFlagOpeningFound) {
  // Both starting values are needed: a page that simply clears the flag on closing would pass with
  // false, and one that leaves it on would pass with true.
  for (const bool before : {false, true}) {
    SCOPED_TRACE(before);
    manager()->Reset();
    StartTotaling({false, true});
    Context()->set_isSeriesOn(before);
    {
      // The scope ends the presenter's life, and the flag is given back at that point. The check
      // after the closing brace would be too early inside it.
      auto overview = Open<HMI::SCR_TotalingResultOverviewPresenter_C>(102);
      EXPECT_TRUE(Context()->isSeriesOn());
      overview->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 0);  // page 104
      // Coming back from the details page initializes the same presenter again while the flag is
      // already forced on. If the second run remembered the flag anew, closing would give back
      // true where false was found.
      overview->initializeData();
      overview->setupScreen();
      EXPECT_TRUE(Context()->isSeriesOn());
    }
    EXPECT_EQ(Context()->isSeriesOn(), before);
  }
}

// ---------------------------------------------------------------- totaling overview

TEST_F(SeriesResultPages, TotalingTagsItsSamplesByTareAndNamesItsTotal) {
  // Without any tare the samples are tagged G and the total is a gross total. One tared sample
  // among them is enough to turn the total into a net total, as the second half shows.
  StartTotaling({false, false});
  {
    auto overview = Open<HMI::SCR_TotalingResultOverviewPresenter_C>(102);
    const Strings rows = Rows(list);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0],
              "createResultTagWithIDValueNewItem|0|qrc:///visuals/content_bar_tag_ok|1|G|T-1|1.00 g|"
              "qrc:///icons/drill_down_header|0");
    overview->handleTabItemClick(K::QML_KeyEvent_E_Regular_Tab2);
    EXPECT_TRUE(HasPart(Rows(list), "createPanelItemLabelValueCenterHeight2|1|Gross total|"));
  }
  manager()->Reset();
  StartTotaling({false, true});
  auto overview = Open<HMI::SCR_TotalingResultOverviewPresenter_C>(102);
  // The page's own answer is checked beside the rows, since the letter N belongs to one sample but
  // the total's name depends on the whole series.
  EXPECT_TRUE(overview->anySampleTared());
  EXPECT_NE(Rows(list)[1].find("|2|N|T-2|"), std::string::npos) << Rows(list)[1];
  overview->handleTabItemClick(K::QML_KeyEvent_E_Regular_Tab2);
  EXPECT_TRUE(HasPart(Rows(list), "createPanelItemLabelValueCenterHeight2|1|Net total|"));
}

TEST_F(SeriesResultPages, TheSummaryCentrePublishesOnlyWithEntriesAndAChannel) {
  // Whether a centre button exists follows from offered alone; whether it is active needs both a
  // channel and at least one entry. A state of -1 marks the case without a button, where there is
  // no icon state to compare.
  const struct {
    bool offered;
    bool channel;
    bool entries;
    int center;
    int state;
  } cases[] = {
      {true, true, true, K::QML_ActionBarCenter_E_PureOneIconCenter, K::State_AE},
      {true, false, true, K::QML_ActionBarCenter_E_PureOneIconCenter, K::State_IN},
      {true, true, false, K::QML_ActionBarCenter_E_PureOneIconCenter, K::State_IN},
      {false, true, true, K::QML_ActionBarCenter_E_NoneIconCenter, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.offered) + std::to_string(c.channel) + std::to_string(c.entries));
    // Each case starts its own series; without the reset the samples of the previous case could
    // still be in the running application.
    manager()->Reset();
    settings.offered = c.offered;
    settings.channel = c.channel;
    // The case without entries starts a totaling with a count of 0, and its summary is a single
    // headline row.
    StartTotaling(c.entries ? std::vector<bool>{true} : std::vector<bool>{});
    auto overview = Open<HMI::SCR_TotalingResultOverviewPresenter_C>(102);
    overview->handleTabItemClick(K::QML_KeyEvent_E_Regular_Tab2);
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), c.center);
    if (c.state >= 0) EXPECT_EQ(Data()->ActionBarOneCenterIconState(), c.state);
    if (!c.entries) EXPECT_EQ(Rows(list), Strings{"createPureHeadlineTextItem|No results."});
    m_notices.Clear();
    // On the list tab this key belongs to the deletion, on the summary to publishing. The check
    // makes sure that the page looks at the current tab before acting on it.
    overview->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter1);
    EXPECT_EQ(Raised("showDeleteResultItemButtonWarning"), 0u) << "the summary's button never deletes";
  }
}

// ---------------------------------------------------------------- formulation details

TEST_F(SeriesResultPages, FormulationDetailsStepFromComponentToComponentPastTareEntries) {
  // tare, component 1, tare, components 2 and 3, tare
  StartFormulation({{3, 1, 40.0}, {0, 1, 2.5}, {3, 2, 5.0}, {1, 2, 3.0}, {1, 3, 1.0}, {3, 3, 6.0}});
  // The entries lie at positions 0 to 5 with the components at 1, 3 and 4. The page opens on
  // component 1, which sits between two tare entries, so a step in either direction has to deal
  // with one.
  Context()->set_resultDetailsCurrentIndex(1);
  auto details = Open<HMI::SCR_FormulationResultSampleDetailsPresenter_C>(107);
  EXPECT_EQ(Data()->contentTitleMainText().toStdString(), "1 C-1");
  EXPECT_EQ(Data()->actionBarCenterTopNumber(), 1);
  EXPECT_EQ(Data()->actionBarCenterTopTotalNum(), 3) << "components only";
  // Component 1 has a net but no tare: the gross stands tall.
  EXPECT_TRUE(HasPart(Rows(list), "createPanelItemLabelValueCenterHeight2|3|Gross weight|2.50 g|"));
  // Each step continues from the one before. A tare entry between two components is skipped, as
  // from 1 to 3, but with no further component in that direction the step lands on the tare entry
  // at the end, 5 or 0. A forward step at 5 stays there.
  const struct {
    K::QML_KeyEvent_E key;
    int position;
    int number;
  } steps[] = {
      {K::QML_KeyEvent_E_Regular_PageForward, 3, 2},  // past the tare entry
      {K::QML_KeyEvent_E_Regular_PageForward, 4, 3},
      {K::QML_KeyEvent_E_Regular_PageForward, 5, 3},  // the last position, a tare entry
      {K::QML_KeyEvent_E_Regular_PageForward, 5, 3},
      {K::QML_KeyEvent_E_Regular_PageBackward, 4, 3},
      {K::QML_KeyEvent_E_Regular_PageBackward, 3, 2},
      {K::QML_KeyEvent_E_Regular_PageBackward, 1, 1},
      {K::QML_KeyEvent_E_Regular_PageBackward, 0, 1},  // the leading tare entry
  };
  for (const auto& s : steps) {
    details->handleKeyEvent(s.key);
    EXPECT_EQ(Context()->resultDetailsCurrentIndex(), s.position);
    EXPECT_EQ(Data()->actionBarCenterTopNumber(), s.number) << s.position;
  }
  EXPECT_EQ(Data()->contentTitleMainText().toStdString(), "1") << "a tare entry has no name";
}

TEST_F(SeriesResultPages, FormulationDetailsShowTheGrossLineNormalOnlyWithAllThreeWeights) {
  // Kind 0 already brings net and gross texts, and the tweak adds the missing tare. With three
  // weights the gross line takes the normal height and the numbers run 2, 3, 4.
  StartFormulation({{0, 1, 2.5}}, [](ADP_FormulationStoredSample_ST& s) {
    s.tarePresent = 1;
    Put(s.tareText, "9.00 g");
  });
  // No position is set here because SetUp has put it at 0, which is the one component of this
  // formulation.
  auto details = Open<HMI::SCR_FormulationResultSampleDetailsPresenter_C>(107);
  const Strings rows = Rows(list);
  EXPECT_TRUE(Has(rows, "createPanelItemCenter|2|Net weight|2.50 g|false|1"));
  EXPECT_TRUE(Has(rows, "createPanelItemCenter|3|Tare weight|9.00 g|false|1"));
  EXPECT_TRUE(Has(rows, "createPanelItemCenter|4|Gross weight|2.50 g|false|1"));
  // A position past the end builds nothing.
  Context()->set_resultDetailsCurrentIndex(1);
  // setDetailsInfo is called directly, without Open, so the rows of the first build have to be
  // cleared by hand. Otherwise the empty-list check would see them.
  list.calls.clear();
  const std::string log = Console([&] { details->setDetailsInfo(); });
  EXPECT_TRUE(Rows(list).empty());
  EXPECT_NE(log.find("iter == m_pResultList->end()"), std::string::npos);
}

// ---------------------------------------------------------------- density

TEST_F(SeriesResultPages, DensityPagesListTheDeterminationWithTheirDividers) {
  Scripted();
  for (const bool ids : {false, true}) {
    SCOPED_TRACE(ids);
    // The same sample is given both as the one being weighed, for page 434, and as the stored
    // series, for page 106. Differences between the two lists then come from the pages and not
    // from the data.
    scripted.Weighing(DensitySample(ids));
    scripted.density = {DensitySample(ids)};
    auto result = Open<HMI::SCR_DensityDetailedResultPresenter_C>(434);
    // Copied now because the next Open clears the shared container.
    const Strings current = Rows(list);
    auto details = Open<HMI::SCR_DensityResultSampleDetailsPresenter_C>(106);
    const Strings stored = Rows(list);
    // 434 closes the divider only behind a block; 106 always; "Density" follows.
    const size_t at434 = IndexOf(current, "|Density|");
    const size_t at106 = IndexOf(stored, "|Density|");
    // IndexOf returns the size when the row is missing, so these two checks must precede the
    // indexing below.
    ASSERT_LT(at434, current.size());
    ASSERT_LT(at106, stored.size());
    // The row before "Density" tells how the head of the page ended. Without identification
    // entries page 434 has nothing to close and shows the top divider, while page 106 shows the
    // bottom one in both cases.
    EXPECT_EQ(current[at434 - 1], ids ? "createPanelItemDividerBottom|1" : "createPanelItemDividerTop|1");
    EXPECT_EQ(stored[at106 - 1], "createPanelItemDividerBottom|1");
    // The identification block takes number 1 when it is there, which moves the density line from
    // 1 to 2.
    EXPECT_EQ(current[at434],
              std::string("createPanelItemCenter|") + (ids ? "2" : "1") + "|Density|2.69870 g/cm3|false|1");
    EXPECT_EQ(details->idItemIndex(), ids ? 1 : 0);
    // Net or gross in the summary; the tared step's three lines; no smallest-net line
    // for state 3.
    for (const auto* rows : {&current, &stored}) {
      EXPECT_TRUE(HasPart(*rows, "|Weight in air|10.0000 g|"));
      EXPECT_TRUE(HasPart(*rows, "|Weight in liquid|6.2980 g|"));
      EXPECT_TRUE(HasPart(*rows, "createPanelItemLabelValueCenterHeight2|") &&
                  HasPart(*rows, "|Gross weight|10.0000 g|1|false"));
      EXPECT_TRUE(HasPart(*rows, "createPanelItemCenter|") && HasPart(*rows, "|Gross weight|7.2980 g|false|1"));
      // The weighing in air has state 1 and shows the line, the one in liquid has state 3 and does
      // not, so exactly one row is left.
      EXPECT_EQ(
          std::count_if(rows->begin(), rows->end(),
                        [](const std::string& r) { return r.find("Smallest net weight state") != std::string::npos; }),
          1);
    }
  }
}

TEST_F(SeriesResultPages, DensityResultTitleAndPrintFollowTheSettings) {
  Scripted();
  scripted.Weighing(DensitySample(false));
  // Type 0 gives the solid title, 1 and 2 the liquid one. The print button needs publishing to be
  // offered and no series running; a missing channel leaves it visible but inactive, as in the
  // second case.
  const struct {
    int32_t type;
    bool series;
    bool offered;
    bool channel;
    const char* title;
    int center;
    int state;
  } cases[] = {
      {0, false, true, true, "Density solid", K::QML_ActionBarCenter_E_PureOneIconCenter, K::State_AE},
      {1, false, true, false, "Density liquid", K::QML_ActionBarCenter_E_PureOneIconCenter, K::State_IN},
      {2, true, true, true, "Density liquid", K::QML_ActionBarCenter_E_NoneIconCenter, -1},
      {0, false, false, true, "Density solid", K::QML_ActionBarCenter_E_NoneIconCenter, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The settings are changed before each opening, since the title and the buttons are set up
    // while the page opens.
    settings.determinationType = c.type;
    settings.seriesOn = c.series;
    settings.offered = c.offered;
    settings.channel = c.channel;
    auto page = Open<HMI::SCR_DensityDetailedResultPresenter_C>(434);
    EXPECT_EQ(Data()->contentTitleMainText().toStdString(), c.title);
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), c.center);
    if (c.state >= 0) EXPECT_EQ(Data()->ActionBarOneCenterIconState(), c.state);
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenFinish);
  }
}

TEST_F(SeriesResultPages, DensityResultFinishesOnlyByTheApplicationsState) {
  Scripted();
  scripted.Weighing(DensitySample(true));
  auto page = Open<HMI::SCR_DensityDetailedResultPresenter_C>(434);
  // Confirming sends a request to the application and does not leave the page by itself. The page
  // goes when the application reports its new state, which the loop below plays through.
  page->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter1);
  page->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(scripted.calls, (Strings{"PrintActivityResult 7", "ExecuteProcessing 7 7"}));
  auto* model = HMI::GUI_ModelManager_C::Instance()->GetAppStateModel();
  // State 11 keeps the page open and state 10 closes it, so the test would notice a page that
  // leaves on any update message.
  const struct {
    uint32_t state;
    bool leaves;
  } states[] = {{11, false}, {10, true}};
  for (const auto& s : states) {
    APP_DensityStateData_ST data{};
    data.state = s.state;
    // The model must hold the new state before the message arrives, because the message names the
    // application but carries no state.
    model->On_DensityStateChanged(data);
    const std::string log = Console([&] { page->handleCustomEvent(HMI::UpdateMessage_E_Density); });
    EXPECT_EQ(log.find("goToWorkScreen") != std::string::npos, s.leaves) << s.state;
  }
}

// Without the balance access no key works on page 106, its back included.
TEST_F(SeriesResultPages, DensityDetailsWithoutTheBalanceDropEveryKey) {
  // The local subclass is there to reach the inherited access pointer and clear it, as no page
  // opened in the usual way lacks it. The page is not initialized either, since the keys must be
  // dropped before any data are needed.
  class WithoutBalance : public HMI::SCR_DensityResultSampleDetailsPresenter_C {
   public:
    WithoutBalance() : SCR_DensityResultSampleDetailsPresenter_C(106) { m_balanceAccess = nullptr; }
  };
  WithoutBalance page;
  for (const auto key :
       {K::QML_KeyEvent_E_Regular_Back, K::QML_KeyEvent_E_Regular_PageForward, K::QML_KeyEvent_E_Regular_Confirm}) {
    // Each key has to log the missing access, and the log must hold no change to the previous
    // screen, which is how a working back key would show.
    const std::string log = Console([&] { page.handleKeyEvent(key); });
    EXPECT_NE(log.find("m_balanceAccess is null, function: handleKeyEvent"), std::string::npos) << key;
    EXPECT_EQ(log.find("previous screen"), std::string::npos) << key;
  }
}

// The overview of page 99 over density's and back weighing's own records.
TEST_F(SeriesResultPages, TheOverviewListsDensityAndBackWeighingSamples) {
  Scripted();
  scripted.density = {DensitySample(true)};
  // The overview takes its value from densityCopy, a field that DensitySample leaves empty, so it
  // is filled in here.
  Put(scripted.density[0].densityCopy, "2.69870 g/cm3");
  // No density application runs in this test. Telling the switch model is enough for page 99 to
  // pick which series to list.
  HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(APP_TYPE_DENSITY);
  {
    auto overview = Open<HMI::SCR_AppResultOverviewPresenter_C>(99);
    EXPECT_EQ(Rows(list), Strings{"createResultWithIDValueNewItem|0|qrc:///visuals/content_bar_tag_ok|1|D-1|"
                                  "2.69870 g/cm3|qrc:///icons/drill_down_header|0"});
  }
  scripted.back = {BackSample(true, true), BackSample(true, false)};
  // The first sample has a valid difference and gets the ok tag. The second has no final weighing,
  // so it keeps the undefined tag and shows its dashes as they are.
  scripted.back[0].differenceValid = 1;
  Put(scripted.back[0].differenceText, "-0.9579 g");
  Put(scripted.back[1].differenceText, "---");
  HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(APP_TYPE_BACK_WEIGHING);
  auto overview = Open<HMI::SCR_AppResultOverviewPresenter_C>(99);
  EXPECT_EQ(Rows(list), (Strings{"createResultWithIDValueNewItem|0|qrc:///visuals/content_bar_tag_ok|1|B-1|"
                                 "\u03b4 = -0.9579 g|qrc:///icons/drill_down_header|0",
                                 "createResultWithIDValueNewItem|1|qrc:///visuals/content_bar_tag_undefined|2|B-1|"
                                 "\u03b4 = ---|qrc:///icons/drill_down_header|0"}));
}

// ---------------------------------------------------------------- back weighing

TEST_F(SeriesResultPages, TheDifferenceLinesByTheFormsTheApplicationSet) {
  Scripted();
  // The valid flags choose the lines. A weight alone stands tall, weight and percent share two
  // normal lines of which the second has a blank label, and the dry content gets "AD" appended.
  // With no flag set a tall line of dashes remains.
  const struct {
    const char* name;
    std::function<void(ADP_BackWeighingSamples_ST&)> set;
    Strings lines;
  } cases[] = {
      {"weight only",
       [](ADP_BackWeighingSamples_ST& s) { s.differenceValid = 1; },
       {"createPanelItemLabelValueCenterHeight2|2|Difference|-0.9579 g|1|false"}},
      {"weight and percent",
       [](ADP_BackWeighingSamples_ST& s) {
         s.differenceValid = 1;
         s.percent.valid = 1;
       },
       {"createPanelItemCenter|2|Difference|-0.9579 g|false|1", "createPanelItemCenter|3| |-7.66 %|false|1"}},
      {"dry content only",
       [](ADP_BackWeighingSamples_ST& s) { s.atroDry.valid = 1; },
       {"createPanelItemCenter|2|Difference|108.3 %AD|false|1"}},
      {"none", [](ADP_BackWeighingSamples_ST&) {}, {"createPanelItemLabelValueCenterHeight2|2|Difference|---|1|false"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto sample = BackSample(true, true);
    // All three texts are filled in every case, valid or not. A page that went by the text instead
    // of the flag would show lines that the case does not expect.
    Put(sample.differenceValueText, "-0.9579 g");
    Put(sample.percent.text, "-7.66 %");
    Put(sample.atroDry.text, "108.3 %");
    c.set(sample);
    scripted.Weighing(sample);
    auto page = Open<HMI::SCR_BackWeighingFinalResultPresenter_C>(449);
    const Strings rows = Rows(list);
    const size_t first = IndexOf(rows, "|Difference|");
    // The check covers the row behind the last expected line as well, which is read after the
    // loop. With two lines, rows first, first + 1 and first + 2 are needed. A missing "Difference"
    // row fails here too.
    ASSERT_LT(first + c.lines.size(), rows.size());
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(rows[first + i], c.lines[i]);
    EXPECT_EQ(rows[first + c.lines.size()], "createPanelItemBottomBarGe|1") << "the steps follow";
  }
}

TEST_F(SeriesResultPages, TheIntermediateResultBeforeTheFinalWeighingReadsDashes) {
  Scripted();
  // The final weighing is missing in both passes. The result state reads dashes just when the
  // initial weight is missing as well, hence the negated expectation below.
  for (const bool initial : {false, true}) {
    SCOPED_TRACE(initial);
    scripted.Weighing(BackSample(initial, false));
    auto page = Open<HMI::SCR_BackWeighingIntermediateResultPresenter_C>(450, 1);
    const Strings rows = Rows(list);
    EXPECT_EQ(Data()->contentTitleMainText().toStdString(), "Intermediate result");
    // The sample does have an active "Sample ID" entry, so the missing block is a matter of page
    // 450 and not of the data. Page 452 shows the block for a similar sample.
    EXPECT_FALSE(HasPart(rows, "createContentPanelMultilineItem")) << "no identification block";
    EXPECT_EQ(Has(rows, "createPanelItemCenterIconLabelValue|0|Result state|---||false|1"), !initial);
    const size_t final = IndexOf(rows, "|Final weight|");
    // At least nine rows must follow the heading of the final step, enough to hold its weight,
    // time stamp and states.
    ASSERT_LT(final + 9, rows.size());
    // Searching from the final step onward matters when the initial weight is missing too: its own
    // dashes stand further up and would satisfy the checks below.
    const Strings tail(rows.begin() + static_cast<long>(final), rows.end());
    EXPECT_TRUE(HasPart(tail, "|Gross weight|---|"));
    EXPECT_TRUE(HasPart(tail, "|Time stamp|---|"));
    EXPECT_TRUE(HasPart(tail, "|Level state|---|false|"));
    EXPECT_TRUE(HasPart(tail, "|Smallest net weight state|---|false|"));
  }
}

TEST_F(SeriesResultPages, TheTareContainerNamesTheStepWeights) {
  Scripted();
  for (const bool container : {false, true}) {
    SCOPED_TRACE(container);
    auto sample = BackSample(true, true);
    // This flag alone decides the naming. With a container the steps are net weights and a tare
    // line appears; without one they are gross weights, although the tare text is filled in.
    sample.tareValid = container ? 1 : 0;
    Put(sample.tareText, "30.0000 g");
    scripted.Weighing(sample);
    auto page = Open<HMI::SCR_BackWeighingIntermediateResultPresenter_C>(452, 2);
    const Strings rows = Rows(list);
    const auto weighed = std::count_if(rows.begin(), rows.end(), [&](const std::string& r) {
      return r.find(container ? "|Net weight|" : "|Gross weight|") != std::string::npos;
    });
    // Two rows, one for the initial and one for the final weighing, so both steps have to follow
    // the flag.
    EXPECT_EQ(weighed, 2);
    EXPECT_EQ(HasPart(rows, "createPanelItemLabelValueCenterHeight2|3|Tare weight|30.0000 g|"), container);
    EXPECT_TRUE(HasPart(rows, "createContentPanelMultilineItem|1|Sample ID,B-1|"));
  }
}

TEST_F(SeriesResultPages, ThePrintButtonOfTheCurrentSamplePages) {
  Scripted();
  scripted.Weighing(BackSample(true, true));
  settings.offered = true;
  settings.channel = true;
  // A running series hides the print button on 449 and 452 but not on 450, which prints the
  // intermediate result instead. The print text is empty where no button is expected and is then
  // not compared.
  const struct {
    int page;
    int mode;
    bool series;
    bool shown;
    const char* print;
    int bottom;
  } cases[] = {
      {449, 0, false, true, "PrintActivityResult 26", K::QML_ActionBarBottom_E_GreenFinish},
      {449, 0, true, false, "", K::QML_ActionBarBottom_E_GreenFinish},
      {452, 2, true, false, "", K::QML_ActionBarBottom_E_GreenFinish},
      {452, 2, false, true, "PrintActivityResult 26", K::QML_ActionBarBottom_E_GreenFinish},
      {450, 1, true, true, "PrintInterMediateResult 26", K::QML_ActionBarBottom_E_GreenOk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + " " + std::to_string(c.series));
    settings.seriesOn = c.series;
    // The log is emptied for each case so that it holds just the request of this page's button.
    scripted.calls.clear();
    // The pages differ in type and constructor but share this base, which is all the checks below
    // need.
    std::unique_ptr<HMI::SCR_BackWeighingCurrentSampleBase_C> page;
    if (c.page == 449) {
      page = Open<HMI::SCR_BackWeighingFinalResultPresenter_C>(449);
    } else {
      page = Open<HMI::SCR_BackWeighingIntermediateResultPresenter_C>(c.page, c.mode);
    }
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(),
              c.shown ? K::QML_ActionBarCenter_E_PureOneIconCenter : K::QML_ActionBarCenter_E_NoneIconCenter);
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), c.bottom);
    if (c.shown) {
      page->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter1);
      EXPECT_EQ(scripted.calls, Strings{c.print});
    }
  }
}

TEST_F(SeriesResultPages, TheCurrentSamplePagesFollowTheApplicationsState) {
  Scripted();
  scripted.Weighing(BackSample(true, true));
  auto page = Open<HMI::SCR_BackWeighingFinalResultPresenter_C>(449);
  page->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(scripted.calls, Strings{"ExecuteProcessing 26 7"});
  auto* model = HMI::GUI_ModelManager_C::Instance()->GetAppStateModel();
  // States 17 and 20 keep the page open, 22 and 3 close it. As with density, the page leaves on
  // the application's state and not on the key.
  const struct {
    uint32_t state;
    bool leaves;
  } states[] = {{17, false}, {20, false}, {22, true}, {3, true}};
  for (const auto& s : states) {
    APP_BackWeighingStateData_ST data{};
    data.state = s.state;
    // Stored in the model ahead of the message for the same reason as with density: the page looks
    // the state up when the message comes.
    model->On_BackWeighingStateChanged(data);
    const std::string log = Console([&] { page->handleCustomEvent(HMI::UpdateMessage_E_BackWeighing); });
    EXPECT_EQ(log.find("goToWorkScreen") != std::string::npos, s.leaves) << s.state;
  }
  // The storage-full event raises its warning.
  m_notices.Clear();
  page->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(123));
  EXPECT_EQ(Raised("showWeighingStoragelimitreachedWarning"), 1u);
  // The intermediate result's OK only goes back to the work screen: nothing is finished.
  auto intermediate = Open<HMI::SCR_BackWeighingIntermediateResultPresenter_C>(450, 1);
  // The log still holds the confirmation of page 449 from above. Without clearing it the check for
  // no request at all would fail.
  scripted.calls.clear();
  const std::string log = Console([&] { intermediate->handleKeyEvent(K::QML_KeyEvent_E_Regular_Confirm); });
  EXPECT_NE(log.find("goToWorkScreen"), std::string::npos);
  EXPECT_EQ(scripted.calls, Strings{});
}

// A tap on the block of a page over the sample in progress names the newest stored
// sample; an empty series leaves the position as it was, never -1.
TEST_F(SeriesResultPages, AnEmptySeriesKeepsTheSharedPositionValid) {
  Scripted();
  scripted.Weighing(BackSample(true, true));
  // The page is opened while scripted.back is still empty, so the first tap meets a series without
  // samples although one is being weighed.
  auto page = Open<HMI::SCR_BackWeighingIntermediateResultPresenter_C>(452, 2);
  Context()->set_resultDetailsCurrentIndex(0);
  (void)Console([&] { page->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 1); });
  EXPECT_EQ(Context()->resultDetailsCurrentIndex(), 0);
  // With three samples the newest is at 3 - 1 = 2. The same sum for the empty series would have
  // given -1, which the first tap must not store.
  scripted.back = {BackSample(true, true), BackSample(true, true), BackSample(true, true)};
  (void)Console([&] { page->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 1); });
  EXPECT_EQ(Context()->resultDetailsCurrentIndex(), 2);
}

// The stored sample at the last position is built; a position equal to the count is
// past the list and builds nothing (a read there is what AddressSanitizer reports).
TEST_F(SeriesResultPages, BackWeighingDetailsBuildNothingAtAPositionEqualToTheCount) {
  Scripted();
  scripted.back = {BackSample(true, true), BackSample(true, false)};
  // Both samples come with the name "B-1". Renaming the second makes the title "2 B-2" prove that
  // position 1 was built.
  Put(scripted.back[1].designation, "B-2");
  Context()->set_resultDetailsCurrentIndex(1);
  auto details = Open<HMI::SCR_BackWeighingResultSampleDetailsPresenter_C>(451);
  EXPECT_EQ(Data()->contentTitleMainText().toStdString(), "2 B-2");
  EXPECT_EQ(details->idItemIndex(), 1);
  EXPECT_TRUE(HasPart(Rows(list), "|Final weight|"));
  // Paging forward stops at the last sample, so the keys do not reach a position equal to the
  // count.
  details->handleKeyEvent(K::QML_KeyEvent_E_Regular_PageForward);
  EXPECT_EQ(Context()->resultDetailsCurrentIndex(), 1) << "the last sample";
  // The position is therefore set by hand. It is shared with other pages and could be out of step
  // with the series, so the page has to compare it with the count itself.
  Context()->set_resultDetailsCurrentIndex(2);
  list.calls.clear();
  details->setDetailsInfo();
  EXPECT_TRUE(Rows(list).empty());
  // The index was 1 for the sample shown before. It must fall back to 0, or a tap would still be
  // taken for the identification block of a sample that is no longer listed.
  EXPECT_EQ(details->idItemIndex(), 0);
}

}  // namespace
