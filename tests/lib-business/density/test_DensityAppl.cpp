// Density determination on the application bench: density and volume from the two
// weighings in water, another liquid and another unit, the refused weighings and
// liquids, the acceptance range and statistics of a series, the 999-determination
// limit, the series across a power cycle and the publishing of a single result.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BasicWeighBench.h"
#include "BindingsSupport.h"
#include "BusinessFixture.h"
#include "PublishCapture.h"
#include "SingleSample.h"
#include "WeighingFixture.h"
#include "WeightsFixture.h"
#include "balance/applications/density/APP_DensityAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "printout/PublishedPrintout.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace DensityTest {
namespace {
using namespace BalanceBusiness;
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;

// The defaults describe a single determination in water at 20 degrees with immediate capture and
// no acceptance check. liquidDensity and liquidName count only with liquidType 2, so the water
// cases can leave them at any value.
struct Settings {
  uint32_t unit{0};  // grams
  uint32_t mode{1};  // capture: 0 stable, 1 immediate
  bool series{false};
  bool statistics{false};
  uint16_t range{0};  // acceptance range in percent, 0: off
  uint32_t liquidType{1};
  double waterTemperature{20.0};
  double liquidDensity{0.7893};
  const char* liquidName{"Ethanol"};
};

// Drives the real application from outside: Feed brings weights, Event brings operator actions,
// Word plays the module's state words, and GetState shows where the sequence stands. Settings are
// stored with Configure before Start.
class Density : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // here before the rest builds on the bench.
    if (HasFatalFailure()) return;
    APP_ApplicationProvider_C::ResetFactories();  // the built-in class of type 7
    // 0.0001 g up to 220 g.
    TestSupport::Balance balance;
    balance.definitionDP = 4;
    balance.definitionStep = 1;
    TestSupport::LoadBalance(balance);
    SetRequestTimeout(30);  // loading cleared it: a wait for stability would end at once
    // A module that takes every tare request; the test plays its state words.
    ASSERT_TRUE(PlatformCore::RPCSetup::Instance()->Init(module.TakeTerminalPort()));
    // The reply only accepts the request. The tare itself ends when the test plays the state
    // words, which lets a test look at the Taring state in between.
    module.SetHandler(kStartTare, [](const bindings_test::data::DataI& request) {
      return bindings_test::Reply(request, bindings_test::Args(static_cast<PlatformCore::OperateResult>(0)));
    });
    StartPublishing();
  }
  void TearDown() override {
    // The application is released while the bench still stands, since the bench's own TearDown
    // follows.
    app.reset();
    // The device port holds a raw pointer to the printer member of this fixture, which must be
    // gone from it before the fixture is destroyed.
    SYS_BusinessPorts::SetDevice(nullptr);
    AppBench::TearDown();
    PlatformCore::RPCSetup::Instance()->Uninit();
  }
  static constexpr unsigned char kStartTare = 2;
  bindings_test::FakeModule module;
  // Writes the stored settings record by byte offset, so each offset and value width must match
  // the layout the application reads. Only the listed bytes are changed.
  static void Configure(const Settings& s) {
    EditItem(61109, [&](uint8_t* b) {
      PutAt(b, 96, s.unit);
      PutAt(b, 112, s.mode);
      b[143] = s.series ? 1 : 0;
      b[144] = s.statistics ? 1 : 0;
      PutAt(b, 146, s.range);
      // The switch for the acceptance range is a byte of its own beside the percent value, so a
      // range of 0 also turns the check off.
      b[148] = s.range != 0 ? 1 : 0;
      PutAt(b, 152, uint32_t{0});  // solid
      PutAt(b, 156, int32_t{4});   // density decimals
      PutAt(b, 160, s.liquidType);
      // The name field is cleared over its full 92 bytes, 164 to 255, right up to the water
      // temperature at 256. Clearing first ends the copied name with a zero and removes the rest
      // of a longer earlier one, so a name must stay below 92 characters.
      std::memset(b + 164, 0, 92);
      std::memcpy(b + 164, s.liquidName, std::strlen(s.liquidName));
      // Water cases take their temperature from here and derive the density from it. Had the 0.5
      // stored next been used, 10 g and 8.75 g would give 8 * (0.5 - 0.0012) + 0.0012 = 3.9916
      // instead of 7.9772.
      PutAt(b, 256, s.waterTemperature);
      PutAt(b, 264, 0.5);  // a stored water density that must not be used
      // The temperature that goes with the other liquid, separate from the water temperature; the
      // ethanol case expects it back as 21.5.
      PutAt(b, 272, 21.5);
      PutAt(b, 280, s.liquidDensity);
    });
  }
  void Start() {
    manager()->ActivateApplication(APP_TYPE_DENSITY, APP_START_NORMAL);
    // The cast gives null when another class was activated, and the other helpers use app without
    // a check. A failed ASSERT leaves only this helper, not the test that called it.
    app = std::dynamic_pointer_cast<APP_DensityAppl_C>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr) << "type 7 is not density";
  }
  // Stands in for a power cycle: both the manager's and the test's hold on the application are
  // given up, so what the new one knows can come only from storage.
  void Restart() {
    manager()->Reset();
    app.reset();
    Start();
  }
  // Counts every notice since the last m_notices.Clear(), so a test that must tie an event to one
  // step clears the list just before it.
  bool Raised(uint32_t event) { return m_notices.Count("OnBalanceEvent " + std::to_string(event)) > 0; }
  // Goes straight to the application, past the manager, so Start must have succeeded. The same
  // number can act differently by state: 14 confirms the tare, each weighing and an out-of-range
  // result.
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  APP_DensityState_E Now() { return app->GetState(); }
  // The module tares and reports it done.
  static void ModuleTares() {
    Word(2, 2);
    Word(4, 1);
    Word(2, 1);
  }
  // Started and the density kit tared: the sample to be placed in air.
  void Prepared() {
    Feed(0);
    Event(13);
    ASSERT_EQ(Now(), APP_DensityState_E_Preparation);
    Event(14);
    ModuleTares();
    ASSERT_EQ(Now(), APP_DensityState_E_WaitForSampleInAir);
  }
  // Start, the preparation tare, the weight in air and the weight in liquid (grams).
  void Determine(double air, double liquid) {
    // The ASSERTs on the way pin each intermediate state, but a failure ends only this helper.
    // Tests therefore check the state again after the call.
    Feed(0);
    Event(13);
    ASSERT_EQ(Now(), APP_DensityState_E_Preparation);
    Event(14);
    ASSERT_EQ(Now(), APP_DensityState_E_Taring);
    ModuleTares();
    ASSERT_EQ(Now(), APP_DensityState_E_WaitForSampleInAir);
    Feed(air);
    ASSERT_EQ(Now(), APP_DensityState_E_WaitForConfirmInAir) << air;
    Event(14);
    // Holds only for immediate capture. With mode 0 the confirm leads to CaptureInAir first, so
    // stable-capture tests go through the steps by hand.
    ASSERT_EQ(Now(), APP_DensityState_E_WaitForSampleInLiquid) << air;
    Feed(liquid);
    ASSERT_EQ(Now(), APP_DensityState_E_WaitForConfirmInLiquid) << liquid;
    // The state after this last confirm is left to the caller: Result, Prompt, OutOfRange or, for
    // a refused weighing, WaitForSampleInLiquid.
    Event(14);
  }
  std::vector<AppTest::PublishRequest> Published(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    // Takes the whole batch and keeps one type; requests of other types in the batch are dropped,
    // so a second call for another type would not find them.
    for (auto& r : m_publish->Take())
      if (r.type == type) found.push_back(r);
    return found;
  }
  BALApplicationResult Result() {
    BALApplicationResult result{};
    EXPECT_TRUE(app->getApplicationResult(result));
    return result;
  }
  // Results published to a printer, each one as it comes (byte 2 of 60240).
  void PublishToPrinter() {
    EditItem(60240, [](uint8_t* b) {
      b[0] = 1;  // printer
      b[2] = 1;
    });
    // Only the address is handed over. TearDown clears it, and some tests clear it earlier, once
    // the publishing they look at is done.
    SYS_BusinessPorts::SetDevice(&printer);
  }
  // The smallest device port that lets results go to a printer: it reports a device of kind 1 and
  // no other, and no service setting.
  struct Printer : SYS_DevicePort_I {
    bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
    bool findServiceSetting(uint32_t) override { return false; }
  } printer;
  std::shared_ptr<APP_DensityAppl_C> app;
};

TEST_F(Density, DensityAndVolumeFromTheWeighingsInAirAndInLiquid) {
  // The expected texts follow density = air / (air - liquid) * (liquid density - 0.0012) + 0.0012.
  // For water, 10 / 1.25 * 0.9970 + 0.0012 = 7.9772. The volume is (air - liquid) / 0.9970 *
  // 0.99985 = 1.25357. A negative weight in liquid is valid: 10 / 12.5 * 0.9970 + 0.0012 = 0.7988.
  // A null text is not checked.
  struct Case {
    const char* name;
    uint32_t unit;
    double air, liquid;  // grams
    uint32_t liquidType;
    double temperature, liquidDensity;
    const char *density, *volume, *liquidName, *temperatureText, *liquidDensityText;
  } cases[] = {
      {"water", 0, 10, 8.75, 1, 20.0, 0, "7.9772 g/cm3", "1.25357 cm3", "Distilled water", "20.0  \u00b0C",
       "0.99820 g/cm3"},
      {"buoyant body", 0, 10, -2.5, 1, 20.0, 0, "0.7988 g/cm3", "12.53573 cm3", "Distilled water", nullptr, nullptr},
      {"warm water", 0, 50, 43.75, 1, 25.3, 0, "7.9674 g/cm3", "6.27561 cm3", nullptr, "25.3  \u00b0C", nullptr},
      {"other liquid", 0, 10, 8.75, 2, 20.0, 0.7893, "6.3060 g/cm3", "1.58586 cm3", "Ethanol", "21.5  \u00b0C",
       "0.78930 g/cm3"},
      {"milligrams", 3, 10, 8.75, 1, 20.0, 0, "7.9772 g/cm3", "1.25357 cm3", nullptr, nullptr, nullptr},
  };
  // Each case stores its settings before a fresh start, and the manager is reset at the end, so no
  // result or setting of one case reaches the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settings s;
    s.unit = c.unit;
    s.liquidType = c.liquidType;
    s.waterTemperature = c.temperature;
    s.liquidDensity = c.liquidDensity;
    Configure(s);
    Start();
    Determine(c.air, c.liquid);
    ASSERT_EQ(Now(), APP_DensityState_E_Result);
    const auto r = app->GetCurrentResult();
    EXPECT_STREQ(r.density, c.density);
    EXPECT_STREQ(r.densityCopy, c.density);
    EXPECT_STREQ(r.volume, c.volume);
    if (c.liquidName != nullptr) {
      EXPECT_STREQ(r.liquidName, c.liquidName);
    }
    if (c.temperatureText != nullptr) {
      EXPECT_STREQ(r.temperature, c.temperatureText);
    }
    if (c.liquidDensityText != nullptr) {
      EXPECT_STREQ(r.liquidDensity, c.liquidDensityText);
    }
    // Despite its name, the grams field holds the value in the selected unit, 10000 for 10 g in
    // milligrams, while the weight record beside it stays in grams. Density and volume must not
    // change with the unit.
    const double scale = c.unit == 3 ? 1000 : 1;
    EXPECT_DOUBLE_EQ(r.inAir.grams, c.air * scale);
    EXPECT_DOUBLE_EQ(r.inLiquid.grams, c.liquid * scale);
    EXPECT_DOUBLE_EQ(r.inAir.weight.netWeight, c.air);
    Event(7);
    EXPECT_EQ(Now(), APP_DensityState_E_Idle);
    manager()->Reset();
    app.reset();
  }
}

// The density divides by the difference of the two weighings, so a weight in liquid equal to the
// one in air would divide by zero. The check runs on every new weight: 8.75 opens the confirm step
// and 10 closes it again.
TEST_F(Density, AWeighingInLiquidNotBelowTheWeighingInAirIsAskedAgain) {
  Configure({});
  Start();
  Feed(0);
  Event(13);
  Event(14);
  ModuleTares();
  Feed(10);
  Event(14);
  ASSERT_EQ(Now(), APP_DensityState_E_WaitForSampleInLiquid);
  Feed(8.75);
  ASSERT_EQ(Now(), APP_DensityState_E_WaitForConfirmInLiquid);
  Feed(10);
  EXPECT_EQ(Now(), APP_DensityState_E_WaitForSampleInLiquid) << "no longer below the weight in air";
  // A confirm in this state has nothing to accept and must leave both the state and the empty
  // result as they are.
  Event(14);
  EXPECT_EQ(Now(), APP_DensityState_E_WaitForSampleInLiquid);
  EXPECT_STREQ(app->GetCurrentResult().density, "");
}

// 0.0012 is the air density itself, the limit that is still refused, because liquid minus air
// density would be zero in the volume's divisor. NaN fails every ordered comparison, so a plain
// test for "at or below" would let it through.
TEST_F(Density, AnUnusableLiquidOrANonPositiveWeightInAirGivesNoResult) {
  // A liquid no denser than air, or none at all, as an import could leave it.
  for (double liquid : {0.0012, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(liquid);
    Settings s;
    s.liquidType = 2;
    s.liquidDensity = liquid;
    Configure(s);
    Start();
    (void)m_publish->Take();
    // Capture starts after Start so that the log holds only what the determination writes, and it
    // must be closed again before the next pass opens a new one.
    testing::internal::CaptureStdout();
    Determine(10, 8.75);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("WARN"), std::string::npos);
    EXPECT_NE(log.find("not above the air density, no result"), std::string::npos) << log;
    // The weight in air is kept and only the step in liquid is repeated. Nothing may be published
    // for the refused calculation either.
    EXPECT_EQ(Now(), APP_DensityState_E_WaitForSampleInLiquid);
    EXPECT_STREQ(app->GetCurrentResult().density, "");
    EXPECT_TRUE(Published(PUB_TYPE_DENSITY_SAMPLE).empty());
    manager()->Reset();
    app.reset();
  }
  // A weight in air at or below zero is no body: back to placing the sample.
  Configure({});
  Start();
  Feed(0);
  Event(13);
  Event(14);
  ModuleTares();
  // A negative weight still opens the confirm step; it is the confirm that refuses it.
  Feed(-5);
  ASSERT_EQ(Now(), APP_DensityState_E_WaitForConfirmInAir);
  Event(14);
  EXPECT_EQ(Now(), APP_DensityState_E_WaitForSampleInAir);
}

// A sound 10 g record arrives first and opens the confirm step. The damaged one then replaces it,
// and the confirm must not fall back to the earlier weight.
TEST_F(Density, AWeightRecordFailingItsCheckIsNotTaken) {
  Configure({});
  Start();
  Feed(0);
  Event(13);
  Event(14);
  ModuleTares();
  Feed(10);
  ASSERT_EQ(Now(), APP_DensityState_E_WaitForConfirmInAir);
  auto weight = WeightsTest::Weight(10, true);
  Utilities::WP_WEIGHT_Seal(weight);
  // The record is sealed first so that the checksum is its only fault. Flipping bits with a
  // nonzero mask makes a mismatch certain.
  weight.checksum ^= 0x5A5A;
  Deliver(weight);
  Event(14);
  EXPECT_EQ(Now(), APP_DensityState_E_WaitForConfirmInAir);
  Feed(10.0001);
  Event(14);
  EXPECT_EQ(Now(), APP_DensityState_E_WaitForSampleInLiquid) << "a sound weight is taken";
}

// Capture mode 0: each weighing waits for the module's stable weight. A failed wait goes
// back to the accept step; a stable weight in liquid not below the one in air is asked
// again even though the weight that led to the accept step was below it.
TEST_F(Density, AStableCaptureWaitsForTheModule) {
  Settings s;
  s.mode = 0;
  Configure(s);
  Start();
  Prepared();
  // An unstable weight is enough to open the confirm step; stability matters only once the capture
  // has begun.
  Feed(10, false);
  ASSERT_EQ(Now(), APP_DensityState_E_WaitForConfirmInAir);
  m_notices.Clear();
  Event(14);
  EXPECT_EQ(Now(), APP_DensityState_E_CaptureInAir);
  EXPECT_TRUE(Raised(130));
  Word(2, 6);
  // The stable weight is delivered inside the capture, between the two state words. The tests look
  // for the next state only after the second word.
  Feed(10, true);
  Word(2, 1);
  EXPECT_TRUE(Raised(131));
  ASSERT_EQ(Now(), APP_DensityState_E_WaitForSampleInLiquid);
  Feed(8.75, false);
  ASSERT_EQ(Now(), APP_DensityState_E_WaitForConfirmInLiquid);
  Event(14);
  ASSERT_EQ(Now(), APP_DensityState_E_CaptureInLiquid);
  // The wait cancelled: back to the accept step.
  Word(2, 6);
  m_notices.Clear();
  // Event 131 is raised for a cancelled wait as well as for a finished one, so it marks the end of
  // waiting, not success. The weight in air taken earlier survives the cancel.
  Event(2);
  EXPECT_TRUE(Raised(131));
  EXPECT_EQ(Now(), APP_DensityState_E_WaitForConfirmInLiquid);
  Word(2, 1);
  // The stable weight is the weight in air again: no result, the liquid step again.
  Event(14);
  ASSERT_EQ(Now(), APP_DensityState_E_CaptureInLiquid);
  Word(2, 6);
  // The confirm step was opened by 8.75, but the captured weight is 10, equal to the one in air.
  // The comparison has to be made again on the captured weight, or the density would divide by
  // zero.
  Feed(10, true);
  Word(2, 1);
  EXPECT_EQ(Now(), APP_DensityState_E_WaitForSampleInLiquid);
  EXPECT_STREQ(app->GetCurrentResult().density, "");
  // The weight in air from the first capture is still in use here: with 8.75 it gives 7.9772
  // although the step in liquid was repeated twice.
  Feed(8.75, false);
  Event(14);
  Word(2, 6);
  Feed(8.75, true);
  Word(2, 1);
  ASSERT_EQ(Now(), APP_DensityState_E_Result);
  EXPECT_STREQ(app->GetCurrentResult().density, "7.9772 g/cm3");
}

// An approved balance takes no weighing whose gross is at or below -20 base resolutions:
// event 124 and the accept step of that weighing again.
TEST_F(Density, AnApprovedBalanceRefusesMinusTwentyResolutions) {
  // The limit is counted in resolutions and not in grams. At a resolution of 0.0001 g, for
  // example, -20 steps are -0.0020 g and refused, while -19 steps are -0.0019 g and taken.
  const double resolution = PlatformCore::WP_WeighingUnit_I::GetBaseResolution();
  ASSERT_GT(resolution, 0);
  struct Case {
    bool inAir;
    double steps;
    // The -19 step is tried only in liquid, where a negative weight is a normal result for a
    // buoyant body. In air any weight at or below zero is refused by another rule, so it would not
    // reach Result.
    bool refused;
  } cases[] = {{true, -20, true}, {false, -20, true}, {false, -19, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.inAir ? "air " : "liquid ") + std::to_string(c.steps));
    Approve();
    Configure({});
    Start();
    Prepared();
    Feed(10);
    if (!c.inAir) {
      Event(14);
      Feed(8.75);
      ASSERT_EQ(Now(), APP_DensityState_E_WaitForConfirmInLiquid);
    }
    Feed(c.steps * resolution);  // the last weight, which the weight steps do not take
    m_notices.Clear();
    Event(14);
    EXPECT_EQ(Raised(124), c.refused);
    if (c.refused) {
      EXPECT_EQ(Now(), c.inAir ? APP_DensityState_E_WaitForConfirmInAir : APP_DensityState_E_WaitForConfirmInLiquid);
    } else {
      EXPECT_EQ(Now(), APP_DensityState_E_Result);
    }
    manager()->Reset();
    app.reset();
  }
}

// A zero or tare started outside the application's own steps: state 14, then the state
// before it; during its own tare or capture only logged.
TEST_F(Density, AZeroOrTareFromOutsideComesBackToTheStep) {
  using Op = Utilities::WP_STATE_tBalOperatingState;
  // The application stays at the same step through all four passes, so each pass also relies on
  // the one before having returned to WaitForSampleInAir.
  Configure({});
  Start();
  Prepared();
  struct Case {
    int type;
    bool byCommand;
  } cases[] = {{3, false}, {2, false}, {3, true}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.byCommand ? " by command" : ""));
    if (c.byCommand) {
      app->On_BalanceProcedureByCommandStart(static_cast<Op>(c.type));
    } else {
      app->On_BalanceProcedureStart(static_cast<Op>(c.type));
    }
    EXPECT_EQ(Now(), APP_DensityState_E_BalanceProcedure);
    EXPECT_TRUE(app->IsProcessing());
    if (c.byCommand) {
      app->On_BalanceProcedureByCommandFinish(static_cast<Op>(c.type), SYS_PROCEDURE_STATE_DONE);
    } else {
      // A failed procedure returns to the earlier step just like a completed one; the sequence
      // must not hang in BalanceProcedure.
      app->On_BalanceProcedureFinish(static_cast<Op>(c.type), SYS_PROCEDURE_STATE_FAILED);
    }
    EXPECT_EQ(Now(), APP_DensityState_E_WaitForSampleInAir);
  }
  // The application's own preparation tare is no outside procedure.
  Event(2);
  Feed(0);
  Event(13);
  Event(14);
  ASSERT_EQ(Now(), APP_DensityState_E_Taring);
  // The same operation type that moved the application to BalanceProcedure above is ignored now,
  // because the state is its own Taring. Leaving that state would lose the preparation tare.
  app->On_BalanceProcedureStart(static_cast<Op>(2));
  EXPECT_EQ(Now(), APP_DensityState_E_Taring);
}

// The sample identification asked for: state 9 until it is given or the prompt skipped.
TEST_F(Density, PromptsComeBeforeTheResult) {
  // Entry 3 is the sample identification. It is stored with an empty value and set to be asked
  // for, so the determination stops in Prompt with its result held back.
  APP_AppIdentificationsData_ST ids{};
  BasicWeighTest::SetEntry(ids, 3, "Sample ID", "", true, false, true, 1);
  BasicWeighTest::StoreIdentifications(ids, 61303);
  PublishToPrinter();
  // Single: the answer goes with the published result.
  Configure({});
  Start();
  (void)m_publish->Take();
  Determine(10, 8.75);
  ASSERT_EQ(Now(), APP_DensityState_E_Prompt);
  EXPECT_TRUE(Published(PUB_TYPE_DENSITY_SAMPLE).empty()) << "nothing before the answer";
  APP_AppIdentificationsData_ST answer{};
  std::strcpy(answer.entries[3].value, "P-1");
  // The answer both fills the identification and releases the result, so the published record and
  // the current result must carry the same P-1.
  app->setPromptInfo(answer);
  EXPECT_EQ(Now(), APP_DensityState_E_Result);
  const auto published = Published(PUB_TYPE_DENSITY_SAMPLE);
  ASSERT_EQ(published.size(), 1U);
  APP_AppIdentificationsData_ST sent{};
  // The record keeps the identifications as a plain part of a union, so they are copied into a
  // typed object before being read.
  std::memcpy(&sent, &published[0].record->densityResult.identifications, sizeof sent);
  EXPECT_STREQ(sent.entries[3].value, "P-1");
  EXPECT_STREQ(app->GetCurrentResult().ids.entries[3].value, "P-1");
  Event(7);
  // Series: skipped, the determination is stored all the same.
  manager()->Reset();
  app.reset();
  Settings s;
  s.series = true;
  Configure(s);
  Start();
  Determine(10, 8.75);
  ASSERT_EQ(Now(), APP_DensityState_E_Prompt);
  // The determination joins the series only when the prompt is over. Counting it earlier would
  // store a sample without its identification.
  EXPECT_EQ(app->getApplicationResultCounter(), 0U);
  Event(37);
  EXPECT_EQ(Now(), APP_DensityState_E_Result);
  EXPECT_EQ(app->getApplicationResultCounter(), 1U);
  ADP_DensitySamples_ST element{};
  // Reads element 0 of the sample partition directly, so the check covers what was stored and not
  // just the counter in memory.
  EXPECT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51503, &element, 0, 1), 1);
  EXPECT_STREQ(element.density, "7.9772 g/cm3");
}

// With the smallest net weight on, each weighing records whether it was above it (1) or
// below (2).
TEST_F(Density, TheSmallestNetWeightStateOfEachWeighingIsRecorded) {
  BasicWeighTest::EditProfile(0, [](uint8_t* b) {
    b[1] = 1;  // defined
    b[3] = 1;  // smallest net weight on
  });
  Configure({});
  Start();
  Prepared();
  Feed(10, true, 6);  // 6: below the smallest net weight
  Event(14);
  Feed(8.75);
  Event(14);
  ASSERT_EQ(Now(), APP_DensityState_E_Result);
  const auto r = app->GetCurrentResult();
  // The two weighings differ on purpose, 2 for air and 1 for liquid, to show that each keeps the
  // state of its own weight and not that of the last one.
  EXPECT_EQ(r.inAir.brevoltState, 2);
  EXPECT_EQ(r.inLiquid.brevoltState, 1);
  EXPECT_EQ(r.resultState, 1);
}

// Adds series helpers to the single-determination fixture. Samples are stored in 51503 and the
// record with the paused flag and count in 51403.
class DensitySeries : public Density {
 protected:
  void StartSeries(uint16_t range) {
    Settings s;
    s.series = true;
    s.statistics = true;
    s.range = range;
    Configure(s);
    Start();
  }
  // One determination of the series, started from idle or from the next one.
  void Next(double air, double liquid) {
    Determine(air, liquid);
    // Event 7 closes a shown result and makes the series ready for the next sample. It is sent
    // only in Result, so a prompt or an out-of-range value stays open for the test.
    if (Now() == APP_DensityState_E_Result) Event(7);
  }
};

TEST_F(DensitySeries, AcceptanceRangeAroundTheMeanAndStatisticsTexts) {
  StartSeries(1);
  Next(10, 8.75);     // 7.9772
  Next(50, 43.7522);  // 7.9800
  ASSERT_EQ(Now(), APP_DensityState_E_SeriesReady);
  char lower[30] = {};
  char upper[30] = {};
  // The limits are the mean of 7.9772 and 7.9800 plus and minus 1 percent: 7.9786 * 0.99 = 7.89881
  // and 7.9786 * 1.01 = 8.05839.
  EXPECT_TRUE(app->getStatisticMinMaxValue(lower, upper));
  EXPECT_STREQ(lower, "7.89881 g/cm3");
  EXPECT_STREQ(upper, "8.05839 g/cm3");
  const auto before = Result();
  EXPECT_EQ(before.statisticsCount, 2);
  EXPECT_STREQ(before.mean, "7.97860 g/cm3");
  EXPECT_STREQ(before.sum, "15.9572 g/cm3");
  EXPECT_STREQ(before.minimum, "7.9772 g/cm3");
  EXPECT_STREQ(before.maximum, "7.9800 g/cm3");
  EXPECT_STREQ(before.range, "0.0028 g/cm3");
  // For two values the sample deviation is their difference over the square root of 2: 0.0028 /
  // 1.41421 = 0.00198. Against the mean of 7.9786 that is 0.0248 percent, shown as 0.02.
  EXPECT_STREQ(before.deviation, "0.00198 g/cm3");
  EXPECT_STREQ(before.relativeDeviation, "0.02 %");
  m_notices.Clear();
  // 20 / 2.4621 * 0.9970 + 0.0012 = 8.1000, above the upper limit of 8.05839.
  Determine(20, 17.5379);  // 8.1000
  EXPECT_EQ(Now(), APP_DensityState_E_OutOfRange);
  EXPECT_TRUE(Raised(109));
  EXPECT_EQ(app->GetSeries().size(), 2U) << "nothing stored before the confirm";
  Event(14);
  EXPECT_EQ(Now(), APP_DensityState_E_Result);
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 3U);
  // A confirmed outlier is stored and counted as a sample but marked as excluded, so count, mean
  // and limits of the statistics stay those of the first two values.
  EXPECT_EQ(series[2].excluded, 1);
  EXPECT_STREQ(series[2].density, "8.1000 g/cm3");
  const auto after = Result();
  EXPECT_EQ(after.sampleCount, 3);
  EXPECT_EQ(after.statisticsCount, 2);
  EXPECT_STREQ(after.mean, before.mean);
}

// Puts a paused series into storage as if it had been measured, which spares running hundreds of
// determinations. It must run before the application starts, since the series is picked up at
// activation.
void StoreSeries(uint16_t count, double density) {
  std::vector<ADP_DensitySamples_ST> samples(count);
  for (auto& s : samples) {
    // Everything but the numeric density is zero, so these samples have empty texts and are not
    // marked as excluded.
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    s.densityValue = density;
  }
  ASSERT_EQ(
      SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51503, samples.data(), 0, count, sizeof samples[0], false), 1);
  auto backup = std::make_unique<BALTypes>();
  // Byte 0 flags a series to resume and bytes 2 and 3 hold the count, the same layout the pause
  // test reads back.
  backup->bytes[0] = 1;
  PutAt(backup->bytes, 2, count);
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51403, backup.get(), false), 1);
}

TEST_F(DensitySeries, TheNineHundredNinetyNinthDeterminationFillsTheSeries) {
  // 998 leaves room for exactly one more, so a single determination reaches the limit.
  StoreSeries(998, 7.9772);
  StartSeries(0);
  ASSERT_EQ(Now(), APP_DensityState_E_Paused);
  ASSERT_EQ(app->getApplicationResultCounter(), 998U);
  Event(36);
  ASSERT_EQ(Now(), APP_DensityState_E_SeriesReady);
  Determine(10, 8.75);
  ASSERT_EQ(Now(), APP_DensityState_E_Result);
  EXPECT_EQ(app->getApplicationResultCounter(), 999U);
  m_notices.Clear();
  // The 999th result is still shown normally; the full state comes only when the operator moves
  // on.
  Event(7);
  EXPECT_EQ(Now(), APP_DensityState_E_StorageFull);
  EXPECT_TRUE(Raised(123));
  Event(13);
  EXPECT_EQ(Now(), APP_DensityState_E_StorageFull) << "no 1000th determination";
  // Event 5 takes one determination out of the series, 999 back to 998, and with that the series
  // accepts samples again.
  Event(5);
  EXPECT_EQ(Now(), APP_DensityState_E_SeriesReady);
  EXPECT_EQ(app->getApplicationResultCounter(), 998U);
}

TEST_F(DensitySeries, APowerCycleRestoresThePausedSeriesAndStopErasesIt) {
  StartSeries(0);
  Next(10, 8.75);     // 7.9772
  Next(50, 43.7522);  // 7.9800
  ASSERT_EQ(app->getApplicationResultCounter(), 2U);
  (void)SYS_BalanceExecute_C::Instance()->Flush();
  Restart();
  EXPECT_EQ(Now(), APP_DensityState_E_Paused);
  EXPECT_FALSE(app->IsProcessing());
  EXPECT_TRUE(app->IsPaused());
  EXPECT_EQ(app->getApplicationResultCounter(), 2U);
  const auto restored = Result();
  EXPECT_EQ(restored.statisticsCount, 2);
  EXPECT_STREQ(restored.sum, "15.9572 g/cm3");
  // Settings changes wait for the end of the series.
  EditItem(61109, [](uint8_t* b) { PutAt(b, 156, int32_t{2}); });
  // The settings now ask for 2 decimals, but the sum keeps its 4, so all values of one series are
  // formatted alike.
  EXPECT_STREQ(Result().sum, "15.9572 g/cm3");
  Event(36);
  EXPECT_EQ(Now(), APP_DensityState_E_SeriesReady);
  Event(34);
  EXPECT_EQ(Now(), APP_DensityState_E_Idle);
  EXPECT_EQ(app->getApplicationResultCounter(), 0U);
  (void)SYS_BalanceExecute_C::Instance()->Flush();
  ADP_DensitySamples_ST element{};
  EXPECT_NE(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51503, &element, 0, 1), 1) << "partition erased";
  // After the stop a new start must come up idle; a series record left behind would bring it up
  // paused.
  Restart();
  EXPECT_EQ(Now(), APP_DensityState_E_Idle);
}

TEST_F(DensitySeries, CancelWithoutDeterminationClearsTheSeriesRecord) {
  StartSeries(0);
  Feed(0);
  Event(13);
  ASSERT_EQ(Now(), APP_DensityState_E_Preparation);
  Event(2);
  EXPECT_EQ(Now(), APP_DensityState_E_Idle);
  (void)SYS_BalanceExecute_C::Instance()->Flush();
  auto record = std::make_unique<BALTypes>();
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51403, record.get()), 1);
  // With the flag at 0, the next start finds no series to resume and comes up idle instead of
  // paused with zero samples.
  EXPECT_EQ(record->bytes[0], 0);
  Restart();
  EXPECT_EQ(Now(), APP_DensityState_E_Idle);
}

// Pause writes the series record with its flag; complete publishes the series with its
// task identifications and statistics.
TEST_F(DensitySeries, PauseAndTheCompletedSeriesPublished) {
  APP_AppIdentificationsData_ST ids{};
  BasicWeighTest::SetEntry(ids, 0, "Batch", "B-1", true, false, false, 0);
  // This entry is stored without a value. The application fills it, and the published series is
  // later checked for a text here.
  BasicWeighTest::SetEntry(ids, 1, "Started", "", true, true, false, 0);
  BasicWeighTest::StoreIdentifications(ids, 61303);
  StartSeries(0);
  Next(10, 8.75);
  Next(50, 43.7522);
  Event(35);
  EXPECT_EQ(Now(), APP_DensityState_E_Paused);
  (void)SYS_BalanceExecute_C::Instance()->Flush();
  auto record = std::make_unique<BALTypes>();
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51403, record.get()), 1);
  EXPECT_EQ(record->bytes[0], 1);
  uint16_t count = 0;
  std::memcpy(&count, record->bytes + 2, sizeof count);
  EXPECT_EQ(count, 2);
  Event(36);
  ASSERT_EQ(Now(), APP_DensityState_E_SeriesReady);
  // Publishing is switched on only after both determinations, and the queue is emptied, so what
  // follows comes from completing the series alone.
  PublishToPrinter();
  (void)m_publish->Take();
  Event(33);
  SYS_BusinessPorts::SetDevice(nullptr);
  const auto results = Published(PUB_TYPE_DENSITY_RESULT);
  ASSERT_EQ(results.size(), 1U);
  // Its printout, as the application built the record.
  EXPECT_TRUE(PrintoutUnits::PublishedWithEachValueItsUnitOnce(PUB_TYPE_DENSITY_RESULT, *results[0].record));
  const auto& r = results[0].record->applicationResult;
  EXPECT_EQ(r.resultNumber, 2);
  EXPECT_EQ(r.sampleCount, 2);
  EXPECT_STREQ(r.statistics.sum, "15.9572 g/cm3");
  EXPECT_STREQ(r.statistics.average, "7.97860 g/cm3");
  EXPECT_EQ(r.series.entries[0].present, 1);
  EXPECT_STREQ(r.series.entries[0].description, "Batch");
  EXPECT_STREQ(r.series.entries[0].value, "B-1");
  EXPECT_EQ(r.series.entries[1].present, 1);
  EXPECT_NE(r.series.entries[1].value[0], '\0') << "the series start";
  EXPECT_EQ(r.series.entries[2].present, 0);
  // The samples come as an untyped pointer inside the record, so it is checked before the cast.
  // Index 1 is the second determination, 7.9800.
  ASSERT_NE(r.samples, nullptr);
  EXPECT_STREQ(static_cast<const ADP_DensitySamples_ST*>(r.samples)[1].density, "7.9800 g/cm3");
  EXPECT_EQ(Now(), APP_DensityState_E_SeriesReady) << "the series stays";
}

// A changed identification setting keeps the sample counter when the sample identification
// is unchanged; a paused series keeps its weighing profile.
TEST_F(DensitySeries, IdentificationAndProfileChanges) {
  APP_AppIdentificationsData_ST ids{};
  BasicWeighTest::SetEntry(ids, 0, "Batch", "B-1", true, false, false, 0);
  BasicWeighTest::SetEntry(ids, 3, "Sample ID", "D1", true, true, false, 1);
  BasicWeighTest::StoreIdentifications(ids, 61303);
  StartSeries(0);
  Next(10, 8.75);
  // One stored determination has moved the identification from D1 to D2.
  ASSERT_STREQ(app->GetSampleIdData().entries[3].value, "D2");
  BasicWeighTest::SetEntry(ids, 0, "Lot", "L-1", true, false, false, 0);
  // The stored entry 3 still says D1 while the application is at D2. It must compare the new
  // setting with the old setting, not with the running value, or every unrelated edit would
  // restart the numbering.
  BasicWeighTest::StoreIdentifications(ids, 61303);
  EXPECT_STREQ(app->GetSampleIdData().entries[0].label, "Lot");
  EXPECT_STREQ(app->GetSampleIdData().entries[3].value, "D2") << "the counter goes on";
  BasicWeighTest::SetEntry(ids, 3, "Sample ID", "X1", true, true, false, 1);
  BasicWeighTest::StoreIdentifications(ids, 61303);
  EXPECT_STREQ(app->GetSampleIdData().entries[3].value, "X1") << "a new start value";
  // Paused: a change of the selected profile is not taken.
  Event(35);
  const auto saved = app->GetWeighingProfileSettingData();
  BasicWeighTest::EditProfile(0, [&](uint8_t* b) {
    b[1] = 1;
    // Derived from the value in use, so the edited profile is sure to differ from it; even a wrap
    // past 255 gives another value.
    b[122] = static_cast<uint8_t>(saved.bytes[122] + 2);
  });
  EXPECT_EQ(app->GetWeighingProfileSettingData().bytes[122], saved.bytes[122]);
}

TEST_F(Density, ASingleResultIsPublishedWithBothWeighings) {
  PublishToPrinter();
  Configure({});
  Start();
  (void)m_publish->Take();
  Determine(10, 8.75);
  SYS_BusinessPorts::SetDevice(nullptr);
  ASSERT_EQ(Now(), APP_DensityState_E_Result);
  const auto published = Published(PUB_TYPE_DENSITY_SAMPLE);
  ASSERT_EQ(published.size(), 1U);
  const auto& d = published[0].record->densityResult;
  EXPECT_STREQ(d.density, "7.9772 g/cm3");
  EXPECT_STREQ(d.volume, "1.25357 cm3");
  // Each weighing is a raw part of the record and is read through a typed view. Checking 10 and
  // 8.75 separately would reveal the two being swapped.
  EXPECT_DOUBLE_EQ(PUB_RecordPart<ADP_DensityStep_ST>(d.inAir).weight.netWeight, 10);
  EXPECT_DOUBLE_EQ(PUB_RecordPart<ADP_DensityStep_ST>(d.inLiquid).weight.netWeight, 8.75);
}

TEST_F(Density, TheScreensGetACopyOfTheCurrentDetermination) {
  Configure({});
  Start();
  Determine(10, 8.75);
  ASSERT_EQ(Now(), APP_DensityState_E_Result);
  const auto got = AppTest::AccessSingleSample();
  EXPECT_TRUE(got.answer);
  // The copy handed out must begin with the same sample the application holds; the density check
  // after it shows that this sample is a filled one.
  EXPECT_TRUE(AppTest::StartsWithSample(got.record, app->GetCurrentResult()));
  EXPECT_STREQ(AppTest::SampleAs<ADP_DensitySamples_ST>(got.record).density, "7.9772 g/cm3");
}

}  // namespace
}  // namespace DensityTest
