// The series behaviours every application with a measurement series shares, whichever
// state machine it runs: a start refused out of level with nothing backed up, a started
// series backed up so that a power cycle brings it back paused, the reset that ends it
// and erases its backup, and a backed-up full series that takes no further sample. Run
// through the entry points the screens call, over each series application.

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
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"

namespace SeriesApplicationsTest {
namespace {
using namespace BalanceBusiness;
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;

struct SeriesApp {
  const char* name;
  APP_ApplicationType_E type;
  uint16_t settings;
  // Settings of the application's own the flow needs (a unit, a piece reference, a
  // number of samples), after the general ones.
  std::function<void(uint8_t*)> own;
  // The operator's start of a series, and its end.
  std::function<void(APP_UserApplBase_C&)> start;
  uint32_t stop;
  // Refused out of level at the start (differential weighing starts at once; out of
  // level the base's weight check keeps every weight from its samples instead).
  bool levelCheckedAtStart;
  // A started series still without samples comes back paused after a power cycle
  // (dynamic weighing backs up only a series with results; back weighing comes back
  // between samples, which it does not count as paused).
  bool emptySeriesComesBackPaused;
  // Where a backed-up series of the common layout lives (active flag at byte 0, count
  // at byte 2, one element per sample); 0: a record of the application's own.
  uint16_t seriesRecord{0};
  uint16_t sampleElements{0};
  size_t sampleSize{0};
};

std::string Name(const testing::TestParamInfo<SeriesApp>& info) { return info.param.name; }
void PrintTo(const SeriesApp& app, std::ostream* out) { *out << app.name; }

void Key(APP_UserApplBase_C& app, uint32_t event) {
  app.ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event));
}
const auto kStartKey = [](APP_UserApplBase_C& app) { Key(app, 13); };

const SeriesApp kApps[] = {
    {"BasicWeighing", APP_TYPE_WEIGHING, 61102, [](uint8_t*) {}, kStartKey, 34, true, true, 51400, 51500,
     sizeof(ADP_ApplicationSamples_ST)},
    {"PieceCounting", APP_TYPE_PIECE_COUNTING, 61104,
     [](uint8_t* b) {
       PutAt(b, 228, uint16_t{10});
       std::memset(b + 237, 0, 19);
       std::memcpy(b + 237, "0.5", 3);
       PutAt(b, 256, uint32_t{0});
     },
     kStartKey, 34, true, true, 51402, 51502, sizeof(ADP_ApplicationSamples_ST)},
    {"CheckWeighing", APP_TYPE_CHECK_WEIGHING, 61100, [](uint8_t* b) { PutAt(b, 96, uint32_t{0}); }, kStartKey, 34,
     true, true, 51401, 51501, sizeof(ADP_ApplicationSamples_ST)},
    {"Totaling", APP_TYPE_TOTALING, 61103, [](uint8_t*) {}, kStartKey, 34, true, true, 51407, 51507,
     sizeof(ADP_ApplicationSamples_ST)},
    {"Density", APP_TYPE_DENSITY, 61109,
     [](uint8_t* b) {
       PutAt(b, 96, uint32_t{0});
       PutAt(b, 152, uint32_t{0});  // solid
       PutAt(b, 156, int32_t{4});   // density decimals
     },
     kStartKey, 34, true, true, 51403, 51503, sizeof(ADP_DensitySamples_ST)},
    {"Formulation", APP_TYPE_FORMULATION, 61108, [](uint8_t*) {}, kStartKey, 34, true, true},
    {"DynamicWeighing", APP_TYPE_DYNAMIC_WEIGHING, 61107,
     [](uint8_t* b) {
       PutAt(b, 96, uint32_t{0});
       PutAt(b, 152, uint16_t{3});  // seconds
       PutAt(b, 156, uint32_t{0});  // started by the operator
       b[160] = 0;
     },
     kStartKey, 34, true, false, 51405, 51505, sizeof(ADP_ApplicationSamples_ST)},
    {"BackWeighing", APP_TYPE_BACK_WEIGHING, 61111,
     [](uint8_t* b) {
       b[152] = 0;
       b[153] = 0x1e;
       PutAt(b, 156, uint32_t{2});
       PutAt(b, 160, uint32_t{0});
     },
     kStartKey, 43, true, false},
    // Its series is the set of samples of the settings: the operator starts at one of them.
    {"DifferentialWeighing", APP_TYPE_DIFFERENTIAL_WEIGHING, 61112,
     [](uint8_t* b) {
       b[152] = 3;
       b[153] = 1;
       PutAt(b, 156, uint32_t{1});
       b[160] = 0;
       b[161] = 0;
       b[162] = 0x1f;
       PutAt(b, 164, uint32_t{2});
       b[168] = 1;
     },
     [](APP_UserApplBase_C& app) { (void)app.startByIndex(1, false); }, 34, false, true},
};

class SeriesApplications : public AppTest::AppBench, public testing::WithParamInterface<SeriesApp> {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    APP_ApplicationProvider_C::ResetFactories();  // the built-in classes, and basic weighing
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));
    StartPublishing();
    // Immediate capture, the series with statistics, no automatic tare, no acceptance range.
    EditItem(GetParam().settings, [&](uint8_t* b) {
      PutAt(b, 112, uint32_t{1});
      b[140] = 0;
      b[143] = 1;
      b[144] = 1;
      PutAt(b, 146, uint16_t{0});
      b[148] = 0;
      GetParam().own(b);
    });
  }
  void TearDown() override {
    app.reset();
    SetLevelingRestriction(false, false);
    AppBench::TearDown();
  }
  void Start() {
    manager()->ActivateApplication(GetParam().type, APP_START_NORMAL);
    app = std::dynamic_pointer_cast<APP_UserApplBase_C>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr);
    ASSERT_EQ(app->GetApplicationType(), GetParam().type);
  }
  // What the store still has to write goes first, as before a power cut.
  void PowerCycle() {
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    manager()->Reset();
    app.reset();
    Start();
  }
  void Event(uint32_t event) { Key(*app, event); }
  size_t Raised(uint32_t event) { return m_notices.Count("OnBalanceEvent " + std::to_string(event)); }
  static bool SampleStored(uint16_t index) {
    std::vector<uint8_t> element(GetParam().sampleSize);
    return SYS_MemStorageMngr_C::Instance()->ReadNVUserData(GetParam().sampleElements, element.data(), index, 1) == 1;
  }
  // A backed-up series of count zeroed samples, as a power cut leaves it.
  static void StoreSeries(uint16_t count) {
    std::vector<uint8_t> elements(GetParam().sampleSize * count);
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(GetParam().sampleElements, elements.data(), 0, count,
                                                                GetParam().sampleSize, false),
              1);
    auto record = std::make_unique<BALTypes>();
    record->bytes[0] = 1;
    PutAt(record->bytes, 2, count);
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(GetParam().seriesRecord, record.get(), false), 1);
  }

  std::shared_ptr<APP_UserApplBase_C> app;
};

TEST_P(SeriesApplications, OutOfLevelNoSeriesStartsAndNothingIsBackedUp) {
  Feed(0, true);
  Start();
  ASSERT_FALSE(app->IsProcessing());
  ASSERT_FALSE(app->IsPaused());
  SetLevelingRestriction(true, false);  // blocking, and the bench is not level
  GetParam().start(*app);
  EXPECT_EQ(app->IsProcessing(), !GetParam().levelCheckedAtStart);
  EXPECT_EQ(app->getApplicationResultCounter(), 0U);
  if (!GetParam().levelCheckedAtStart) return;
  PowerCycle();
  EXPECT_FALSE(app->IsPaused()) << "no series came back";
  EXPECT_FALSE(app->IsProcessing());
}

TEST_P(SeriesApplications, AStartedSeriesComesBackPausedUntilItsResetErasesIt) {
  Feed(0, true);
  Start();
  GetParam().start(*app);
  EXPECT_TRUE(app->IsProcessing());
  PowerCycle();
  EXPECT_EQ(app->IsPaused(), GetParam().emptySeriesComesBackPaused) << "the started series was backed up";
  EXPECT_FALSE(app->IsProcessing());
  EXPECT_EQ(app->getApplicationResultCounter(), 0U);
  Event(36);
  Event(GetParam().stop);
  EXPECT_FALSE(app->IsPaused());
  EXPECT_FALSE(app->IsProcessing());
  EXPECT_EQ(app->getApplicationResultCounter(), 0U);
  PowerCycle();
  EXPECT_FALSE(app->IsPaused()) << "the reset erased the backup";
  EXPECT_FALSE(app->IsProcessing());
}

class FullSeries : public SeriesApplications {};

TEST_P(FullSeries, ABackedUpFullSeriesTakesNoFurtherSample) {
  StoreSeries(999);
  Feed(12, true);
  Start();
  ASSERT_TRUE(app->IsPaused());
  ASSERT_EQ(app->getApplicationResultCounter(), 999U);
  m_notices.Clear();
  Event(36);
  EXPECT_FALSE(app->IsPaused());
  EXPECT_EQ(Raised(123), 1U) << "full at once";
  // Adding a sample and the capture key (a start key begins a new series in some).
  for (uint32_t key : {32U, 41U}) {
    SCOPED_TRACE(key);
    Event(key);
    EXPECT_EQ(app->getApplicationResultCounter(), 999U);
  }
  EXPECT_EQ(Raised(130), 0U) << "no sampling begun";
  EXPECT_FALSE(SampleStored(999));
  // One fewer: room again.
  Event(5);
  EXPECT_EQ(app->getApplicationResultCounter(), 998U);
}

INSTANTIATE_TEST_SUITE_P(Every, SeriesApplications, testing::ValuesIn(kApps), Name);

std::vector<SeriesApp> CommonLayout() {
  std::vector<SeriesApp> apps;
  for (const auto& a : kApps)
    if (a.seriesRecord != 0) apps.push_back(a);
  return apps;
}
INSTANTIATE_TEST_SUITE_P(CommonLayout, FullSeries, testing::ValuesIn(CommonLayout()), Name);

}  // namespace
}  // namespace SeriesApplicationsTest
