// The capture flow the series applications share, run over each of them on the
// application bench: starting a series, arming the automatic capture, the full
// series, the levelling block and the reset with its backup.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AppBench.h"
#include "BasicWeighBench.h"
#include "WeightsFixture.h"
#include "balance/applications/applicationbase/APP_SeriesApplBase.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/system/core/SYS_MemStorageMngr.h"

namespace SeriesFlowTest {
namespace {
using namespace BalanceBusiness;
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;

struct SeriesApp {
  const char* name;
  APP_ApplicationType_E type;
  uint16_t settings;
  uint16_t seriesRecord;
  uint16_t sampleElements;
  // Settings of the application's own the flow needs (a unit, a piece reference).
  std::function<void(uint8_t*)> own;
};

std::string Name(const testing::TestParamInfo<SeriesApp>& info) { return info.param.name; }
void PrintTo(const SeriesApp& app, std::ostream* out) { *out << app.name; }

const SeriesApp kApps[] = {
    {"BasicWeighing", APP_TYPE_WEIGHING, 61102, 51400, 51500, [](uint8_t*) {}},
    {"PieceCounting", APP_TYPE_PIECE_COUNTING, 61104, 51402, 51502,
     [](uint8_t* b) {
       PutAt(b, 228, uint16_t{10});
       std::memset(b + 237, 0, 19);
       std::memcpy(b + 237, "0.5", 3);
       PutAt(b, 256, uint32_t{0});
     }},
    {"CheckWeighing", APP_TYPE_CHECK_WEIGHING, 61100, 51401, 51501, [](uint8_t* b) { PutAt(b, 96, uint32_t{0}); }},
    {"Totaling", APP_TYPE_TOTALING, 61103, 51407, 51507, [](uint8_t*) {}},
};

class SeriesFlow : public AppTest::AppBench, public testing::WithParamInterface<SeriesApp> {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    APP_ApplicationProvider_C::ResetFactories();  // the built-in classes, and basic weighing
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));
    StartPublishing();
  }
  void TearDown() override {
    app.reset();
    SetLevelingRestriction(false, false);
    AppBench::TearDown();
  }
  // Capture mode (1 immediate, 3 automatic with zero), the series with statistics, no
  // automatic tare, no acceptance range.
  static void Configure(uint32_t mode) {
    EditItem(GetParam().settings, [&](uint8_t* b) {
      PutAt(b, 112, mode);
      b[140] = 0;
      b[143] = 1;
      b[144] = 1;
      b[148] = 0;
      GetParam().own(b);
    });
  }
  void Start() {
    manager()->ActivateApplication(GetParam().type, APP_START_NORMAL);
    app = std::dynamic_pointer_cast<APP_SeriesApplBase_C>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr) << "type " << GetParam().type << " is no series application";
  }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  size_t Raised(uint32_t event) { return m_notices.Count("OnBalanceEvent " + std::to_string(event)); }
  // The stored series record: active and its count.
  static std::pair<bool, uint16_t> Record() {
    auto record = std::make_unique<BALTypes>();
    EXPECT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(GetParam().seriesRecord, record.get()), 1);
    uint16_t count = 0;
    std::memcpy(&count, record->bytes + 2, sizeof count);
    return {record->bytes[0] != 0, count};
  }
  static bool SampleStored(uint16_t index) {
    auto sample = std::make_unique<ADP_ApplicationSamples_ST>();
    return SYS_MemStorageMngr_C::Instance()->ReadNVUserData(GetParam().sampleElements, sample.get(), index, 1) == 1;
  }
  // A backed-up series of count samples of 10 g, as a power cut leaves it.
  static void StoreSeries(uint16_t count) {
    std::vector<ADP_ApplicationSamples_ST> samples(count);
    for (auto& s : samples) {
      s.weight = WeightsTest::Weight(10, true);
      s.netValue = 10;
      s.pieceCount = 20;
    }
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(GetParam().sampleElements, samples.data(), 0, count,
                                                                sizeof samples[0], false),
              1);
    auto record = std::make_unique<BALTypes>();
    record->bytes[0] = 1;
    PutAt(record->bytes, 2, count);
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(GetParam().seriesRecord, record.get(), false), 1);
  }

  std::shared_ptr<APP_SeriesApplBase_C> app;
};

TEST_P(SeriesFlow, AStartWaitsForTheKeyOrArmsTheAutomaticCapture) {
  struct Case {
    uint32_t mode;
    APP_ApplicationState_E started;
  } cases[] = {{1, APP_ApplicationState_E_SeriesReady}, {3, APP_ApplicationState_E_AutoWaitLoad}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Configure(c.mode);
    Feed(0, true);
    Start();
    EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
    Event(13);
    EXPECT_EQ(app->GetState(), c.started);
    EXPECT_EQ(Record(), std::make_pair(true, uint16_t{0})) << "backed up as an empty active series";
    EXPECT_EQ(app->getApplicationResultCounter(), 0U);
    if (c.mode == 3) {
      // A load on the pan asks for a sample; a run takes the load as its reference and
      // asks at the next change.
      Feed(50, true);
      Feed(80, true);
      EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesSampling);
      Event(3);
    }
    Event(34);
    manager()->Reset();
    app.reset();
  }
}

TEST_P(SeriesFlow, AFullSeriesTakesNoFurtherSample) {
  StoreSeries(999);
  Configure(1);
  Start();
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
  ASSERT_EQ(app->getApplicationResultCounter(), 999U);
  m_notices.Clear();
  Event(36);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesFull);
  EXPECT_EQ(Raised(123), 1U);
  Feed(12, true);
  Event(32);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesFull);
  EXPECT_EQ(app->getApplicationResultCounter(), 999U);
  EXPECT_EQ(Raised(123), 2U);
  EXPECT_EQ(Raised(130), 0U) << "no sampling begun";
  EXPECT_EQ(Record(), std::make_pair(true, uint16_t{999}));
  EXPECT_FALSE(SampleStored(999));
  // One fewer: room again.
  Event(5);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  EXPECT_EQ(app->getApplicationResultCounter(), 998U);
  EXPECT_EQ(Record(), std::make_pair(true, uint16_t{998}));
}

TEST_P(SeriesFlow, OutOfLevelNothingStartsAndNoSampleIsTaken) {
  Configure(1);
  Feed(0, true);
  Start();
  SetLevelingRestriction(true, false);  // blocking, and the bench is not level
  Event(13);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  SetLevelingRestriction(false, false);
  Event(13);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  SetLevelingRestriction(true, false);
  m_notices.Clear();
  Feed(12, true);
  Event(32);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  EXPECT_EQ(app->getApplicationResultCounter(), 0U);
  EXPECT_EQ(Raised(130), 0U);
  // The add is answered at once: the screen that guards it opens its keys again.
  EXPECT_EQ(Raised(131), 1U);
  EXPECT_FALSE(SampleStored(0));
}

TEST_P(SeriesFlow, AResetEndsTheSeriesAndErasesItsBackup) {
  Configure(1);
  Feed(0, true);
  Start();
  Event(13);
  Feed(12, true);
  Event(32);
  ASSERT_EQ(app->getApplicationResultCounter(), 1U);
  ASSERT_EQ(Record(), std::make_pair(true, uint16_t{1}));
  ASSERT_TRUE(SampleStored(0));
  Event(34);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  EXPECT_EQ(app->getApplicationResultCounter(), 0U);
  EXPECT_TRUE(app->GetSeries().empty());
  EXPECT_FALSE(Record().first);
  EXPECT_FALSE(SampleStored(0));
  // A power cycle finds no series.
  manager()->Reset();
  app.reset();
  Start();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  EXPECT_EQ(app->getApplicationResultCounter(), 0U);
}

INSTANTIATE_TEST_SUITE_P(SeriesApplications, SeriesFlow, testing::ValuesIn(kApps), Name);

}  // namespace
}  // namespace SeriesFlowTest
