// Formulation on the application bench: components and container tares in one vessel,
// a zero midway and the power cycle after it, deleting, filling up, the storage limits,
// the displayed running value and the published result.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BasicWeighBench.h"
#include "PublishCapture.h"
#include "ReportRecords.h"
#include "WeighingFixture.h"
#include "WeightsFixture.h"
#include "balance/applications/formulation/APP_FormulationAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_Formulation_Builder.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "printout/PublishedPrintout.h"
#include "util/UTL_Olgorithm.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace FormulationTest {
namespace {
using namespace BalanceBusiness;
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;
using Op = Utilities::WP_STATE_tBalOperatingState;

class Formulation : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    APP_ApplicationProvider_C::ResetFactories();  // the built-in class of type 3
    StartPublishing();
  }
  void TearDown() override {
    app.reset();
    SYS_BusinessPorts::SetDevice(nullptr);
    AppBench::TearDown();
  }
  void Start() {
    manager()->ActivateApplication(APP_TYPE_FORMULATION, APP_START_NORMAL);
    app = std::dynamic_pointer_cast<APP_FormulationAppl_C>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr) << "type 3 is not formulation";
  }
  // Immediate capture, the formulation started on an empty pan.
  void StartFormulation() {
    EditItem(61108, [](uint8_t* b) { PutAt(b, 112, uint32_t{1}); });
    Feed(0, true);
    Start();
    Event(13);
    ASSERT_EQ(app->GetState(), APP_FormulationState_E_Ready);
  }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  // The gross on the pan, the module's tare being the whole gross after a tare.
  void Pan(double gross, double tare) { Feed(gross - tare, true, 5, tare); }
  // A tare procedure that ends with the pan at gross (all of it tared).
  void Tare(double gross) { Procedure(2, gross, gross); }
  void Zero(double tare) { Procedure(3, tare, tare); }
  void Procedure(int type, double gross, double tare) {
    app->On_BalanceProcedureStart(static_cast<Op>(type));
    ASSERT_EQ(app->GetState(), APP_FormulationState_E_Procedure);
    Pan(gross, tare);
    app->On_BalanceProcedureFinish(static_cast<Op>(type), SYS_PROCEDURE_STATE_DONE);
  }
  void Add(double gross, double tare) {
    Pan(gross, tare);
    Event(32);
  }
  bool Raised(uint32_t event) { return m_notices.Count("OnBalanceEvent " + std::to_string(event)) > 0; }
  std::vector<AppTest::PublishRequest> Published(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    for (auto& r : m_publish->Take())
      if (r.type == type) found.push_back(r);
    return found;
  }
  static bool StartsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }
  // The selected weighing profile with the smallest net weight on, as a text in grams.
  static void SmallestNetWeight(const char* text) {
    BasicWeighTest::EditProfile(0, [&](uint8_t* b) {
      b[1] = 1;  // defined
      b[3] = 1;  // smallest net weight on
      std::memset(b + 4, 0, 20);
      std::memcpy(b + 4, text, std::strlen(text));
      PutAt(b, 24, uint32_t{0});  // grams
    });
  }
  APP_WeighingInfo_ST Shown() {
    uint16_t multiplier = 0;
    return app->getWeighingInfo(multiplier);
  }
  std::shared_ptr<APP_FormulationAppl_C> app;
};

// Tare an empty vessel, add, tare with nothing added, a second vessel, add.
TEST_F(Formulation, TheWalkThroughGivesItsEntriesAndTotals) {
  StartFormulation();
  Tare(50);
  auto sums = app->GetSums();
  EXPECT_DOUBLE_EQ(sums.containerTare, 50);
  EXPECT_DOUBLE_EQ(sums.tareSum, 50);
  Add(60, 50);
  Tare(60);  // nothing added: no entry
  Tare(80);  // the second vessel
  sums = app->GetSums();
  EXPECT_DOUBLE_EQ(sums.containerTare, 20);
  Add(85, 80);
  const auto entries = app->GetEntries();
  ASSERT_EQ(entries.size(), 4U);
  struct Expected {
    int32_t kind;
    uint16_t number;
    double net, tare, gross;
  } const expected[] = {{3, 1, 0, 50, 0}, {0, 1, 10, 50, 60}, {3, 2, 0, 20, 0}, {0, 2, 5, 20, 25}};
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].kind, expected[i].kind);
    EXPECT_EQ(entries[i].number, expected[i].number);
    EXPECT_NEAR(entries[i].net, expected[i].net, 1e-9);
    EXPECT_NEAR(entries[i].tare, expected[i].tare, 1e-9);
    EXPECT_NEAR(entries[i].gross, expected[i].gross, 1e-9);
  }
  sums = app->GetSums();
  EXPECT_NEAR(sums.netTotal, 15, 1e-9);
  EXPECT_NEAR(sums.tareTotal, 70, 1e-9);
  EXPECT_EQ(sums.components, 2);
  EXPECT_EQ(sums.tares, 2);
  char net[31], tare[31], gross[31];
  app->GetTotalTexts(net, tare, gross);
  EXPECT_TRUE(StartsWith(net, "15.")) << net;
  EXPECT_TRUE(StartsWith(tare, "70.")) << tare;
  EXPECT_TRUE(StartsWith(gross, "85.")) << gross;
  EXPECT_EQ(std::string(net).substr(std::strlen(net) - 2), " g") << net;
  // Two tares one after another make one container.
  Tare(105);
  Tare(110);
  EXPECT_NEAR(app->GetSums().containerTare, 25, 1e-9);
  // Each component went out as it was taken, with its own net in grams.
  const auto components = Published(PUB_TYPE_FORMULATION_COMPONENT);
  ASSERT_EQ(components.size(), 2U);
  EXPECT_NEAR(components[0].record->singleSample.weight.netWeight, 10, 1e-9);
  EXPECT_NEAR(components[1].record->singleSample.weight.netWeight, 5, 1e-9);
}

// After a zero the sums since the zero start again; the formulation's totals stay, also
// across a power cut right after the zero.
TEST_F(Formulation, AZeroMidwayRestartsTheSumsAndSurvivesAPowerCut) {
  StartFormulation();
  Tare(50);
  Add(60, 50);
  Zero(0);
  auto sums = app->GetSums();
  EXPECT_EQ(sums.sampleSum, 0);
  EXPECT_EQ(sums.tareSum, 0);
  EXPECT_EQ(sums.containerTare, 0);
  EXPECT_NEAR(sums.netTotal, 10, 1e-9);
  EXPECT_NEAR(sums.tareTotal, 50, 1e-9);
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_Ready);
  manager()->Reset();  // the power cut
  app.reset();
  Start();
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_Paused);
  sums = app->GetSums();
  EXPECT_EQ(sums.sampleSum, 0);
  EXPECT_EQ(sums.tareSum, 0);
  EXPECT_EQ(sums.containerTare, 0);
  EXPECT_NEAR(sums.netTotal, 10, 1e-9);
  EXPECT_NEAR(sums.tareTotal, 50, 1e-9);
  EXPECT_EQ(sums.components, 1);
  EXPECT_EQ(sums.tares, 1);
  Event(36);
  ASSERT_EQ(app->GetState(), APP_FormulationState_E_Ready);
  Add(7, 0);  // the next component is the gross itself
  const auto entries = app->GetEntries();
  ASSERT_EQ(entries.size(), 3U);
  EXPECT_EQ(entries[2].kind, 1);
  EXPECT_NEAR(entries[2].gross, 7, 1e-9);
  EXPECT_NEAR(app->GetSums().netTotal, 17, 1e-9);
}

// A tare on an empty pan clears the sums as a zero does, and so must the record.
TEST_F(Formulation, ATareOnAnEmptyPanIsStoredAsCleared) {
  StartFormulation();
  Add(10, 0);
  Procedure(2, 0, 0);
  EXPECT_EQ(app->GetSums().sampleSum, 0);
  manager()->Reset();
  app.reset();
  Start();
  EXPECT_EQ(app->GetSums().sampleSum, 0);
  EXPECT_NEAR(app->GetSums().netTotal, 10, 1e-9);
}

// The container tare comes back with the formulation: the next component is weighed
// against it.
TEST_F(Formulation, AContainerTareSurvivesAPowerCut) {
  StartFormulation();
  Tare(50);
  Add(60, 50);
  manager()->Reset();  // the power cut
  app.reset();
  Start();
  ASSERT_EQ(app->GetState(), APP_FormulationState_E_Paused);
  EXPECT_NEAR(app->GetSums().containerTare, 50, 1e-9);
  Event(36);
  Add(72, 50);
  const auto e = app->GetEntries().back();
  EXPECT_EQ(e.kind, 0);
  EXPECT_NEAR(e.net, 12, 1e-9);
  EXPECT_NEAR(e.tare, 50, 1e-9);
  EXPECT_NEAR(e.gross, 62, 1e-9);
}

// A tare whose stable weight fails its own check records nothing; nor does a tare beyond
// the last stored one, however it was started (see NoTareBeyondTheLastOneStored).
TEST_F(Formulation, ATareOnAWeightFailingItsCheckIsNotRecorded) {
  StartFormulation();
  app->On_BalanceProcedureStart(static_cast<Op>(2));
  ASSERT_EQ(app->GetState(), APP_FormulationState_E_Procedure);
  Deliver(WeightsTest::Weight(0, true, 5, 50));  // not sealed
  app->On_BalanceProcedureFinish(static_cast<Op>(2), SYS_PROCEDURE_STATE_DONE);
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_Ready);
  EXPECT_EQ(app->GetSums().tares, 0);
  EXPECT_EQ(app->GetSums().containerTare, 0);
  EXPECT_TRUE(app->GetEntries().empty());
}

// Stable capture of a fill-up: when the stable weight adds nothing, no entry, back to 3.
TEST_F(Formulation, AFillUpThatAddsNothingAtCaptureGoesBack) {
  EditItem(61108, [](uint8_t* b) { PutAt(b, 112, uint32_t{0}); });  // stable capture
  Feed(0, true);
  Start();
  Event(13);
  Add(10, 0);
  Word(2, 6);
  Feed(10, true);
  Word(2, 1);
  ASSERT_EQ(app->GetEntries().size(), 1U);
  Event(6);
  Pan(12, 0);
  ASSERT_EQ(app->GetState(), APP_FormulationState_E_FillUpLoaded);
  m_notices.Clear();
  Event(14);
  ASSERT_EQ(app->GetState(), APP_FormulationState_E_FillUpCapturing);
  Word(2, 6);
  Feed(10, true);  // the material taken off before the weight settled
  Word(2, 1);
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_FillUpEmpty);
  EXPECT_EQ(m_notices.Count("OnBalanceEvent 131"), 1U);
  EXPECT_EQ(app->GetEntries().size(), 1U);
}

// With the smallest net weight on, the component shown is judged, not the module's net;
// every other weight status stays the module's. A text that does not parse counts as 0
// and is logged when a component is recorded, not for every weight.
TEST_F(Formulation, TheSmallestNetWeightJudgesTheComponentShown) {
  SmallestNetWeight("5");
  StartFormulation();
  Tare(50);
  Pan(53, 50);  // a component of 3 g
  EXPECT_EQ(Shown().weightStatus, 6U);
  Feed(8, true, 6, 50);  // 8 g, which the module rates below its own minimum
  EXPECT_EQ(Shown().weightStatus, 5U);
  Feed(8, true, 3, 50);  // outside the range
  EXPECT_EQ(Shown().weightStatus, 3U);
  Feed(8, true, 5, 50);
  EXPECT_EQ(Shown().weightStatus, 5U);
  Event(32);
  EXPECT_EQ(app->GetEntries().back().smallestNetState, 1);
  Add(61, 50);  // 3 g more: below
  EXPECT_EQ(app->GetEntries().back().smallestNetState, 2);
  Event(34);
  manager()->Reset();
  app.reset();
  SmallestNetWeight("five");
  StartFormulation();
  testing::internal::CaptureStdout();
  for (int i = 0; i < 5; ++i) Pan(1 + i, 0);
  Event(32);
  const std::string log = testing::internal::GetCapturedStdout();
  size_t lines = 0;
  for (size_t at = log.find("smallest net weight is wrong!"); at != std::string::npos;
       at = log.find("smallest net weight is wrong!", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1U) << log;
  EXPECT_EQ(app->GetEntries().back().smallestNetState, 1) << "counted as 0";
}

TEST_F(Formulation, DeletingTakesOnlyAComponentBack) {
  StartFormulation();
  Add(10, 0);
  Tare(30);  // a vessel of 20 placed on the first component
  ASSERT_EQ(app->GetSums().tares, 1);
  Event(5);  // a tare last: nothing
  EXPECT_EQ(app->GetEntries().size(), 2U);
  EXPECT_NEAR(app->GetSums().netTotal, 10, 1e-9);
  Add(34, 30);
  ASSERT_NEAR(app->GetSums().netTotal, 14, 1e-9);
  Event(5);
  const auto sums = app->GetSums();
  EXPECT_EQ(app->GetEntries().size(), 2U);
  EXPECT_EQ(sums.components, 1);
  EXPECT_NEAR(sums.netTotal, 10, 1e-9);
  EXPECT_NEAR(sums.sampleSum, 10, 1e-9);
  // The next component is weighed against the sums without the deleted one.
  Add(33, 30);
  EXPECT_NEAR(app->GetEntries().back().net, 3, 1e-9);
}

TEST_F(Formulation, FillingUpFollowsTheMaterialOnThePan) {
  StartFormulation();
  Add(10, 0);
  Event(6);  // nothing added yet
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_FillUpEmpty);
  Pan(12.5, 0);
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_FillUpLoaded);
  EXPECT_TRUE(StartsWith(app->GetStateData().fillUpText, "2.5")) << app->GetStateData().fillUpText;
  Pan(10, 0);  // taken off again
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_FillUpEmpty);
  Pan(13, 0);
  ASSERT_EQ(app->GetState(), APP_FormulationState_E_FillUpLoaded);
  Event(14);
  const auto entries = app->GetEntries();
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[1].kind, 2);
  EXPECT_NEAR(entries[1].gross, 3, 1e-9);
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_Ready);
  EXPECT_NEAR(app->GetSums().netTotal, 13, 1e-9);
}

// The screen colours the fill-up by the smallest net weight: the state record says
// whether the material poured so far lies below it.
TEST_F(Formulation, TheStateRecordTellsAFillUpBelowTheSmallestNetWeight) {
  SmallestNetWeight("5");
  StartFormulation();
  Add(10, 0);
  Event(6);
  Pan(12, 0);  // 2 g poured
  ASSERT_EQ(app->GetState(), APP_FormulationState_E_FillUpLoaded);
  EXPECT_EQ(app->GetStateData().fillUpBelowSmallestNet, 1);
  Pan(16, 0);  // 6 g poured
  EXPECT_EQ(app->GetStateData().fillUpBelowSmallestNet, 0);
}

// On an approved balance a gross at or below -20 base resolutions is no component.
TEST_F(Formulation, AnApprovedBalanceRefusesTwentyResolutionsBelowZero) {
  const auto approved = [](bool on) {
    const uint16_t selection = on ? 3 : 0;
    const uint8_t derived = 1;
    TestSupport::PutSimple(335, 0, &selection, 2);
    TestSupport::PutSimple(610, 0, &derived, 1);
    PlatformCore::WP_BalanceMngr_C::Instance()->Init();
  };
  const double resolution = PlatformCore::WP_WeighingUnit_I::GetBaseResolution();
  ASSERT_GT(resolution, 0);
  struct Case {
    double steps;
    bool refused;
  } cases[] = {{-20, true}, {-19, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    approved(true);
    StartFormulation();
    m_notices.Clear();
    Add(c.steps * resolution, 0);
    EXPECT_EQ(Raised(124), c.refused);
    EXPECT_EQ(app->GetEntries().size(), c.refused ? 0U : 1U);
    EXPECT_EQ(app->GetState(), APP_FormulationState_E_Ready);
    Event(34);
    approved(false);
    manager()->Reset();
    app.reset();
  }
}

// A weight record that fails its own check is never recorded.
TEST_F(Formulation, AnUnsealedWeightIsNoComponent) {
  StartFormulation();
  Deliver(WeightsTest::Weight(10, true));  // not sealed
  Event(32);
  EXPECT_TRUE(app->GetEntries().empty());
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_Ready);
}

// The work screen shows the component being weighed, sealed by the base's builder.
TEST_F(Formulation, TheShownValueIsTheComponentBeingWeighed) {
  StartFormulation();
  Tare(50);
  Add(60, 50);
  m_notices.Clear();
  Pan(63, 50);
  const auto records = m_notices.Records();
  ASSERT_FALSE(records.empty());
  const auto shown = records.back();
  EXPECT_TRUE(StartsWith(shown.mainValue, "3.")) << shown.mainValue;
  EXPECT_EQ(shown.tared, 1);
  auto image = shown;
  image.checksum = 0;
  unsigned char bytes[sizeof image];
  std::memcpy(bytes, &image, sizeof bytes);
  EXPECT_EQ(shown.checksum, SecurityCore::UTL_Olgorithm_I::CalculateDataChecksum(bytes, sizeof bytes));
  EXPECT_NE(shown.checksum, 0U);
  // Filling up: the running total G + N - S - Ta.
  Pan(65, 50);
  Event(6);
  ASSERT_EQ(app->GetState(), APP_FormulationState_E_FillUpLoaded);
  Pan(65, 50);
  EXPECT_TRUE(StartsWith(Shown().mainValue, "15.")) << Shown().mainValue;
  Event(2);
  // A weight that failed its own check is shown as invalid.
  auto unsealed = WeightsTest::Weight(13, true, 5, 50);
  app->UpdateWeightInfo(unsealed);
  EXPECT_EQ(Shown().checksum, 0U);
  // So is every weight while the levelling hardware reports an error with the
  // restriction blocking.
  SetLevelingRestriction(true, false);
  auto* store = UTL_DataOwner_C::Instance();
  store->SetLastLevelingErrorStatus(static_cast<SYS_Leveling_Error_Status_E>(3));
  SYS_ELevelingMngr_C::Instance()->UpdateNotificationStatus(true);
  ASSERT_EQ(app->CheckLevelingHardwareErrorState(), 3u);
  Pan(63, 50);
  EXPECT_EQ(Shown().checksum, 0U);
  store->SetLastLevelingErrorStatus(SYS_LEVELING_ERROR_NONE);
  SYS_ELevelingMngr_C::Instance()->UpdateNotificationStatus(true);
}

// The shown record's stable flag follows the weight's stability, not only its availability.
TEST_F(Formulation, TheShownRecordIsStableOnlyForAStableWeight) {
  StartFormulation();
  for (const bool stable : {false, true, false}) {
    m_notices.Clear();
    Feed(12, stable);
    const auto records = m_notices.Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().displayFlag, stable ? 1 : 0) << "stable " << stable;
  }
}

TEST_F(Formulation, TheResultIsPublishedWithByteTwoOnly) {
  struct Printer : SYS_DevicePort_I {
    bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
    bool findServiceSetting(uint32_t) override { return false; }
  } printer;
  SYS_BusinessPorts::SetDevice(&printer);
  StartFormulation();
  Tare(50);
  Add(60, 50);
  struct Case {
    uint8_t byte2;
    uint8_t byte10;
    size_t published;
  } cases[] = {{1, 0, 1}, {0, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.byte2) + "/" + std::to_string(c.byte10));
    EditItem(60240, [&](uint8_t* b) {
      b[0] = 1;  // printer
      b[2] = c.byte2;
      b[10] = c.byte10;
    });
    (void)m_publish->Take();
    Event(33);
    const auto results = Published(PUB_TYPE_FORMULATION_RESULT);
    ASSERT_EQ(results.size(), c.published);
    if (c.published == 0) continue;
    const auto& r = results[0].record->formulationResult;
    EXPECT_EQ(r.componentCount, 2);
    ASSERT_NE(r.components, nullptr);
    EXPECT_NEAR(static_cast<const ADP_FormulationSamples_ST*>(r.components)[1].net, 10, 1e-9);
    EXPECT_TRUE(StartsWith(r.netTotal, "10.")) << r.netTotal;
    EXPECT_TRUE(StartsWith(r.tareTotal, "50.")) << r.tareTotal;
    EXPECT_TRUE(StartsWith(r.grossTotal, "60.")) << r.grossTotal;
  }
}

// The channel builds the report on its own thread while the formulation goes on: the
// report has the components of the published result, not those taken after it, even
// once the formulation is closed (its own list gone) before the entries are drawn.
TEST_F(Formulation, TheReportOfAPublishedResultKeepsItsComponentsWhileTheFormulationGoesOn) {
  struct Printer : SYS_DevicePort_I {
    bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
    bool findServiceSetting(uint32_t) override { return false; }
  } printer;
  SYS_BusinessPorts::SetDevice(&printer);
  EditItem(60240, [](uint8_t* b) {
    b[0] = 1;  // printer
    b[2] = 1;  // the result
  });
  PdfTest::ReportData::SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  StartFormulation();
  Tare(50);
  Add(60, 50);
  Add(75, 50);
  (void)m_publish->Take();
  Event(33);
  auto results = Published(PUB_TYPE_FORMULATION_RESULT);
  ASSERT_EQ(results.size(), 1u);
  // Its printout, as the application built the record.
  EXPECT_TRUE(PrintoutUnits::PublishedWithEachValueItsUnitOnce(PUB_TYPE_FORMULATION_RESULT, *results[0].record));
  const AppTest::PublishRequest published = results[0];

  // The builder stops before its entries until the application has moved on.
  std::mutex mutex;
  std::condition_variable changed;
  bool building = false;
  bool movedOn = false;
  struct Held : PdfTest::Recorded<PDF_Formulation_Builder_C> {
    using Recorded::Recorded;
    float AddBlockResultsSamples(float y) override {
      if (beforeEntries) beforeEntries();
      return PDF_Formulation_Builder_C::AddBlockResultsSamples(y);
    }
    std::function<void()> beforeEntries;
  };
  PdfTest::BlockLog blocks;
  PUB_PdfFormatApplication_C::SetBuilderFactory([&](APP_ApplicationType_E) {
    auto builder = std::make_unique<Held>(blocks);
    builder->beforeEntries = [&] {
      std::unique_lock<std::mutex> lock(mutex);
      building = true;
      changed.notify_all();
      (void)changed.wait_for(lock, std::chrono::seconds(10), [&] { return movedOn; });
    };
    return builder;
  });
  bool saved = false;
  const std::string path = m_root->folder() + "/formulation.pdf";
  std::thread channel(
      [&] { saved = PUB_PdfFormatApplication_C::PublishFormulationResult(published.record->formulationResult, path); });
  {
    std::unique_lock<std::mutex> lock(mutex);
    EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return building; }));
  }
  Add(95, 50);  // the next component
  Event(34);    // and the formulation closed
  EXPECT_TRUE(app->GetEntries().empty());
  {
    std::lock_guard<std::mutex> lock(mutex);
    movedOn = true;
  }
  changed.notify_all();
  channel.join();
  PUB_PdfFormatApplication_C::SetBuilderFactory({});
  EXPECT_TRUE(saved);

  std::vector<std::string> items;
  std::vector<std::string> mainLines;
  for (const auto& line : blocks.Lines()) {
    if (line.rfind("formulation item", 0) == 0) items.push_back(line.substr(0, line.find(" @")));
    if (line.rfind("  line ", 0) == 0) mainLines.push_back(line.substr(line.rfind("| ") + 2));
  }
  EXPECT_EQ(items, (std::vector<std::string>{"formulation item 1", "formulation item 1", "formulation item 2 last"}));
  ASSERT_EQ(mainLines.size(), 3u);
  EXPECT_EQ(mainLines[0].rfind("50.", 0), 0u) << mainLines[0];
  EXPECT_EQ(mainLines[1].rfind("10.", 0), 0u) << mainLines[1];
  EXPECT_EQ(mainLines[2].rfind("15.", 0), 0u) << mainLines[2];
  EXPECT_EQ(blocks.Block("summary").front(), "Count: 3");
}

// The reminders call through the application port on their scheduler thread.
TEST_F(Formulation, ADueReminderDuringATareRestoresTheStateAndPauses) {
  auto due = [] { std::thread([] { SYS_BusinessPorts::Application()->HandleScheduleDue(); }).join(); };
  // Idle: nothing.
  EditItem(61108, [](uint8_t* b) { PutAt(b, 112, uint32_t{1}); });
  Feed(0, true);
  Start();
  m_notices.Clear();
  due();
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_Idle);
  EXPECT_TRUE(m_notices.Calls("On_FormulationStateChanged").empty());
  Event(13);
  Add(10, 0);
  // The running procedure is cancelled, its state restored, the formulation paused.
  WeightsTest::ProcedureObserver running;
  ASSERT_TRUE(procedures()->ExecuteWaitingForStability(&running));
  Word(2, 6);
  app->On_BalanceProcedureStart(static_cast<Op>(2));
  ASSERT_EQ(app->GetState(), APP_FormulationState_E_Procedure);
  due();
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_Paused);
  EXPECT_TRUE(running.WaitFor("finish 6 " + std::to_string(SYS_PROCEDURE_STATE_CANCELLED)))
      << "the running procedure is cancelled";
  Word(2, 1);
  // Paused: nothing.
  m_notices.Clear();
  due();
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_Paused);
  EXPECT_TRUE(m_notices.Calls("On_FormulationStateChanged").empty());
  // The end of the cancelled tare records nothing.
  Pan(30, 30);
  app->On_BalanceProcedureFinish(static_cast<Op>(2), SYS_PROCEDURE_STATE_CANCELLED);
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_Paused);
  EXPECT_EQ(app->GetSums().tares, 0);
}

TEST_F(Formulation, TheStorageLimits) {
  StartFormulation();
  for (int i = 1; i <= 999; ++i) Add(i * 0.1, 0);
  EXPECT_EQ(app->GetSums().components, 999);
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_Full);
  EXPECT_TRUE(Raised(123));
  Event(5);
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_Ready);
}

TEST_F(Formulation, NoTareBeyondTheLastOneStored) {
  StartFormulation();
  for (int i = 1; i <= 999; ++i) Tare(i * 0.1);
  ASSERT_EQ(app->GetSums().tares, 999);
  EXPECT_TRUE(Raised(125));
  m_notices.Clear();
  Event(23);
  EXPECT_TRUE(Raised(125));
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_Ready);
  // A tare that came another way is not stored either.
  m_notices.Clear();
  Tare(200);
  EXPECT_EQ(app->GetSums().tares, 999);
  EXPECT_EQ(app->GetEntries().size(), 999U);
  EXPECT_TRUE(Raised(125));
  EXPECT_EQ(app->GetState(), APP_FormulationState_E_Ready);
}

}  // namespace
}  // namespace FormulationTest
