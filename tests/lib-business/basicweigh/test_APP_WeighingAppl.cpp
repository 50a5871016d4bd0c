// The basic weighing application on the application bench: single samples in the
// capture modes, a series with statistics and its acceptance range, the series backup
// across a power cycle, and the refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BasicWeighBench.h"
#include "PublishCapture.h"
#include "WeighingFixture.h"
#include "WeightsFixture.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/xml/PUB_XmlFormatApplication.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "printout/PublishedPrintout.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace BasicWeighTest {
namespace {
using namespace BalanceBusiness;

class Weighing : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));
    StartPublishing();
  }
  void TearDown() override {
    app.reset();
    AppBench::TearDown();
  }
  // Capture mode, series, statistics and the acceptance range in percent (0: off).
  static void Configure(uint32_t mode, bool series, bool statistics = false, uint16_t range = 0) {
    EditItem(61102, [&](uint8_t* b) {
      PutAt(b, 112, mode);
      b[143] = series ? 1 : 0;
      b[144] = statistics ? 1 : 0;
      PutAt(b, 146, range);
      b[148] = range != 0 ? 1 : 0;
      b[140] = 0;  // no automatic tare
    });
  }
  void Start() {
    manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
    app = std::dynamic_pointer_cast<APP_WeighingAppl_C>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr);
  }
  std::vector<int> States() {
    std::vector<int> states;
    for (const auto& call : m_notices.Calls("On_BasicWeighingStateChanged "))
      states.push_back(std::stoi(call.substr(call.find(' ') + 1)));
    return states;
  }
  bool Raised(uint32_t event) { return m_notices.Count("OnBalanceEvent " + std::to_string(event)) > 0; }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  // The module waits for stability and a stable weight ends it.
  void StableSample(double net) {
    Word(2, 6);
    Feed(net, true);
    Word(2, 1);
  }
  std::vector<AppTest::PublishRequest> Published(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    for (auto& r : m_publish->Take())
      if (r.type == type) found.push_back(r);
    return found;
  }
  std::shared_ptr<APP_WeighingAppl_C> app;
};

TEST_F(Weighing, StableCapturePublishesOneSampleAndReturnsToReady) {
  Configure(0, false);
  Start();
  Feed(5, false);
  m_notices.Clear();
  Event(41);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SingleSampling);
  StableSample(12.5);
  const auto samples = Published(PUB_TYPE_BASIC_SAMPLE);
  ASSERT_EQ(samples.size(), 1U);
  EXPECT_DOUBLE_EQ(samples[0].record->singleSample.weight.netWeight, 12.5);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SinglePublishing);
  app->PublishFinish();
  EXPECT_EQ(States(), (std::vector<int>{3, 4, 0}));
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
}

TEST_F(Weighing, ImmediateCaptureTakesTheLastWeightAtOnce) {
  Configure(1, false);
  Start();
  Feed(7.25, false);
  m_notices.Clear();
  Event(41);
  const auto samples = Published(PUB_TYPE_BASIC_SAMPLE);
  ASSERT_EQ(samples.size(), 1U);
  EXPECT_DOUBLE_EQ(samples[0].record->singleSample.weight.netWeight, 7.25);
  EXPECT_TRUE(Raised(130));
  EXPECT_TRUE(Raised(131));
  EXPECT_EQ(States(), (std::vector<int>{3, 4}));
}

// A record failing its check, and the record of no weight that stands in while the link to
// the module is lost, are never taken.
TEST_F(Weighing, AWeightFailingItsCheckOrNoWeightIsNeverTaken) {
  for (bool sealedNoWeight : {false, true}) {
    SCOPED_TRACE(sealedNoWeight ? "no weight" : "not sealed");
    Configure(1, false);
    Start();
    if (sealedNoWeight) {
      Feed(7.25, false, 7);
    } else {
      Deliver(WeightsTest::Weight(7.25, true));
    }
    m_notices.Clear();
    Event(41);
    EXPECT_TRUE(Published(PUB_TYPE_BASIC_SAMPLE).empty());
    EXPECT_TRUE(Raised(131));
    EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  }
}

TEST_F(Weighing, AutomaticSeriesWaitsForTheLoadToBeRemoved) {
  Configure(3, true, true);
  Feed(0, true);
  Start();
  Event(13);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitLoad);
  m_notices.Clear();
  Feed(50, true);  // the load changed: a sample is asked for
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesSampling);
  StableSample(50);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitUnload);
  EXPECT_EQ(Published(PUB_TYPE_TRANSFER_SAMPLE).size(), 1U);
  EXPECT_EQ(app->getApplicationResultCounter(), 1U);
  const auto states = States();
  EXPECT_NE(std::find(states.begin(), states.end(), 12), states.end());
}

class Series : public Weighing {
 protected:
  // Immediate capture, the series with statistics: each sample at once.
  void StartSeries(uint16_t range = 0) {
    Configure(1, true, true, range);
    Start();
    Event(13);
    ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  }
  void Sample(double net) {
    Feed(net, true);
    Event(32);
  }
};

TEST_F(Series, SampleOutsideTheAcceptanceRangeIsKeptExcluded) {
  StartSeries(10);
  Sample(100);
  Sample(100);
  uint16_t count = 0;
  double mean = 0;
  double maximum = 0;
  ASSERT_TRUE(app->GetStatistics(count, mean, maximum));
  ASSERT_EQ(count, 2);
  m_notices.Clear();
  Sample(115);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_OutOfRange);
  EXPECT_TRUE(Raised(109));
  Event(27);  // kept
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 3U);
  EXPECT_EQ(series[2].excluded, 1);
  ASSERT_TRUE(app->GetStatistics(count, mean, maximum));
  EXPECT_EQ(count, 2);
  EXPECT_DOUBLE_EQ(mean, 100);
  // Within the range: counted.
  Sample(105);
  ASSERT_TRUE(app->GetStatistics(count, mean, maximum));
  EXPECT_EQ(count, 3);
  char min[31];
  char max[31];
  ASSERT_TRUE(app->getStatisticMinMaxValue(min, max));
  EXPECT_NE(std::string(min).find("91.5"), std::string::npos) << min;
  EXPECT_NE(std::string(max).find("111.8"), std::string::npos) << max;
}

TEST_F(Series, DroppedSampleLeavesNothing) {
  StartSeries(10);
  Sample(100);
  Sample(130);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_OutOfRange);
  Event(2);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  EXPECT_EQ(app->GetSeries().size(), 1U);
}

TEST_F(Series, DeletingTheMaximumRecomputesIt) {
  StartSeries();
  Sample(10);
  Sample(30);
  Sample(20);
  uint16_t count = 0;
  double mean = 0;
  double maximum = 0;
  Sample(40);
  ASSERT_TRUE(app->GetStatistics(count, mean, maximum));
  EXPECT_DOUBLE_EQ(maximum, 40);
  Event(5);
  ASSERT_TRUE(app->GetStatistics(count, mean, maximum));
  EXPECT_EQ(count, 3);
  EXPECT_DOUBLE_EQ(maximum, 30);
  EXPECT_DOUBLE_EQ(mean, 20);
  EXPECT_EQ(app->getApplicationResultCounter(), 3U);
  BALApplicationResult result{};
  ASSERT_TRUE(app->getApplicationResult(result));
  EXPECT_EQ(result.statisticsCount, 3);
  EXPECT_NE(std::string(result.maximum).find("30"), std::string::npos) << result.maximum;
  EXPECT_NE(std::string(result.sum).find("60"), std::string::npos) << result.sum;
}

// Profile index of 60032 with its weighing mode byte (118) set and defined.
void DefineProfile(uint16_t index, uint8_t weighingMode) {
  auto profile = std::make_unique<BALArrayTypes>();
  uint32_t length = 0;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->GetUserDataByOffset(60032, profile.get(), length, index, 1), 1);
  profile->bytes[1] = 1;
  profile->bytes[118] = weighingMode;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60032, index, profile.get()), 1);
  (void)SYS_BalanceExecute_C::Instance()->Flush();
}

TEST_F(Series, ComesBackPausedAfterAPowerCycle) {
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 3, "Sample ID", "S1", true, true, false, 0);
  StoreIdentifications(ids);
  DefineProfile(1, 2);
  EditItem(61102, [](uint8_t* b) { b[0] = 1; });
  StartSeries();
  ASSERT_EQ(app->GetWeighingProfileSettingData().bytes[118], 2);
  Sample(10);
  Sample(12);
  Sample(14);
  manager()->Reset();  // the power cut
  app.reset();
  // Meanwhile the stored profile changed: the series goes on with the one it had.
  DefineProfile(1, 3);
  Start();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
  EXPECT_EQ(app->GetWeighingProfileSettingData().bytes[118], 2);
  EXPECT_STREQ(app->GetSeries()[2].ids.entries[3].value, "S3");
  EXPECT_STREQ(app->GetSampleIdData().entries[3].value, "S4");
  EXPECT_EQ(app->getApplicationResultCounter(), 3U);
  ASSERT_EQ(app->GetSeries().size(), 3U);
  EXPECT_DOUBLE_EQ(app->GetSeries()[2].weight.netWeight, 14);
  uint16_t count = 0;
  double mean = 0;
  double maximum = 0;
  ASSERT_TRUE(app->GetStatistics(count, mean, maximum));
  EXPECT_EQ(count, 3);
  EXPECT_DOUBLE_EQ(mean, 12);
  Event(36);  // resumed, counting on
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  Sample(16);
  EXPECT_EQ(app->getApplicationResultCounter(), 4U);
}

TEST_F(Series, StopErasesTheBackupAndResetsTheIds) {
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 3, "Sample ID", "S1", true, true, false, 0);
  StoreIdentifications(ids);
  StartSeries();
  Sample(10);
  Sample(11);
  EXPECT_STREQ(app->GetSampleIdData().entries[3].value, "S3");
  Event(34);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  EXPECT_EQ(app->getApplicationResultCounter(), 0U);
  EXPECT_STREQ(app->GetSampleIdData().entries[3].value, "S1");
  auto backup = std::make_unique<BALTypes>();
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51400, backup.get()), 1);
  EXPECT_EQ(backup->bytes[0], 0);
  auto sample = std::make_unique<ADP_ApplicationSamples_ST>();
  EXPECT_NE(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51500, sample.get(), 0, 1), 1);
  manager()->Reset();
  app.reset();
  Start();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
}

TEST_F(Series, ARestartNeverCountsAMissingSample) {
  // A count written without its sample (the order the application never writes in):
  // the series keeps the samples that are there.
  std::vector<ADP_ApplicationSamples_ST> samples(2);
  for (auto& s : samples) s.weight = WeightsTest::Weight(5, true);
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51500, samples.data(), 0, 2, sizeof samples[0], false),
            1);
  auto backup = std::make_unique<BALTypes>();
  backup->bytes[0] = 1;
  PutAt(backup->bytes, 2, uint16_t{3});
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51400, backup.get(), false), 1);
  Configure(1, true, true);
  Start();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
  EXPECT_EQ(app->getApplicationResultCounter(), 2U);
  EXPECT_EQ(app->GetSeries().size(), 2U);
}

TEST_F(Series, CompletedSeriesIsPublishedFromACopy) {
  StartSeries();
  Sample(10);
  Sample(20);
  EditItem(60240, [](uint8_t* b) {
    b[0] = 1;  // printer
    b[2] = 1;  // publish the series result
  });
  struct Printer : SYS_DevicePort_I {
    bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
    bool findServiceSetting(uint32_t) override { return false; }
  } printer;
  SYS_BusinessPorts::SetDevice(&printer);
  (void)m_publish->Take();
  Event(33);
  SYS_BusinessPorts::SetDevice(nullptr);
  const auto results = Published(PUB_TYPE_BASIC_RESULT);
  ASSERT_EQ(results.size(), 1U);
  // Its printout, as the application built the record.
  EXPECT_TRUE(PrintoutUnits::PublishedWithEachValueItsUnitOnce(PUB_TYPE_BASIC_RESULT, *results[0].record));
  const auto& r = results[0].record->applicationResult;
  EXPECT_EQ(r.resultNumber, 2);
  EXPECT_EQ(r.sampleCount, 2);
  EXPECT_NE(std::string(r.statistics.average).find("15"), std::string::npos) << r.statistics.average;
  // The record points at a copy, not at the live series.
  const auto live = app->GetSeries();
  EXPECT_NE(r.samples, nullptr);
  EXPECT_NE(static_cast<const void*>(r.samples), static_cast<const void*>(live.data()));
}

// The files list every sample of the series the application published: the result
// number counts the list, the statistics' counter only the values in the statistics (0
// with the statistics off, the excluded sample left out).
class SeriesExport : public Series {
 protected:
  void ExportsEverySample(bool statistics, uint16_t statisticsCount) {
    Configure(1, true, statistics, 10);
    Start();
    Event(13);
    Sample(100);
    Sample(100);
    Sample(115);  // outside the acceptance range: kept, excluded from the statistics
    if (app->GetState() == APP_ApplicationState_E_OutOfRange) Event(27);
    ASSERT_EQ(app->GetSeries().size(), 3U);
    EditItem(60240, [](uint8_t* b) {
      b[0] = 1;  // printer
      b[2] = 1;  // publish the series result
    });
    struct Printer : SYS_DevicePort_I {
      bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
      bool findServiceSetting(uint32_t) override { return false; }
    } printer;
    SYS_BusinessPorts::SetDevice(&printer);
    (void)m_publish->Take();
    Event(33);
    SYS_BusinessPorts::SetDevice(nullptr);
    const auto results = Published(PUB_TYPE_BASIC_RESULT);
    ASSERT_EQ(results.size(), 1U);
    const auto& r = results[0].record->applicationResult;
    EXPECT_EQ(r.resultNumber, 3);
    EXPECT_EQ(r.sampleCount, statisticsCount);

    const std::string csv = m_root->folder() + "/result.csv";
    const std::string xml = m_root->folder() + "/result.xml";
    ASSERT_NE(PUB_CsvFormatApplication_C::PublishBasicWeighResult(r, csv), 0);
    ASSERT_NE(PUB_XmlFormatApplication_C::PublishBasicWeighResult(r, xml), 0);
    std::ifstream in(csv, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t rows = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) rows += bytes[i] == '\r' && bytes[i + 1] == '\0' ? 1 : 0;
    EXPECT_EQ(rows, 4U) << "a title row and three value rows";
    std::ifstream xin(xml);
    const std::string text((std::istreambuf_iterator<char>(xin)), std::istreambuf_iterator<char>());
    size_t listed = 0;
    for (size_t at = text.find("<Result>"); at != std::string::npos; at = text.find("<Result>", at + 1)) ++listed;
    EXPECT_EQ(listed, 3U) << text;
  }
};

TEST_F(SeriesExport, WithTheStatisticsOff) { ExportsEverySample(false, 0); }
TEST_F(SeriesExport, WithASampleExcludedFromTheStatistics) { ExportsEverySample(true, 2); }

TEST_F(Weighing, TareAndZeroRefusedWhilePublishingOrInAProcedure) {
  Configure(1, false);
  Start();
  Feed(3, true);
  Event(41);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SinglePublishing);
  Event(23);
  Event(24);
  // No procedure was started: another may start.
  WeightsTest::ProcedureObserver probe;
  ASSERT_TRUE(procedures()->ExecuteWaitingForStability(&probe));
  procedures()->DoCancel();
  app->PublishFinish();
  // An adjustment runs: state 15 refuses as well.
  app->On_BalanceProcedureStart(2);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_BalanceProcedure);
  Event(23);
  WeightsTest::ProcedureObserver second;
  EXPECT_TRUE(procedures()->ExecuteWaitingForStability(&second));
  procedures()->DoCancel();
  app->On_BalanceProcedureByCommandFinish(2, SYS_PROCEDURE_STATE_DONE);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
}

// A capture announced (event 130) that the application then cannot start, because the
// balance does not begin to wait for stability (a wait is under way already) or the
// capture mode takes nothing here (continuous with the series), ends at once (131):
// the screen stops showing "Capturing weight..." and opens its results key again. The
// state stays where it was.
TEST_F(Weighing, ACaptureAnnouncedButNotStartedEndsAtOnce) {
  const struct {
    const char* what;
    uint32_t mode;
    bool series;
    bool waitUnderWay;
  } cases[] = {
      {"single capture, stable mode, a wait under way", 0, false, true},
      {"series sample, stable mode, a wait under way", 0, true, true},
      {"series sample, continuous mode", 4, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Configure(c.mode, c.series);
    Start();
    Feed(5, true);
    if (c.series) Event(13);
    const auto before = app->GetState();
    WeightsTest::ProcedureObserver other;
    if (c.waitUnderWay) ASSERT_TRUE(procedures()->ExecuteWaitingForStability(&other));
    m_notices.Clear();
    Event(c.series ? 32 : 41);
    const auto events = m_notices.Calls("OnBalanceEvent ");
    EXPECT_EQ(events, (std::vector<std::string>{"OnBalanceEvent 130", "OnBalanceEvent 131"}));
    EXPECT_EQ(app->GetState(), before);
    if (c.waitUnderWay) procedures()->DoCancel();
    app.reset();
  }
}

// A capture asked by key and refused before it was announced: a single capture with the
// series on, an add while the identification prompt is open, an add while a sample is
// under way. The first two end at once (131 alone), the third is left to the sample under
// way, whose end answers it; the state stays. Asked by the automatic capture, the single
// capture with the series on says nothing.
TEST_F(Weighing, ACaptureRefusedBeforeItsAnnouncementIsAnsweredAtOnce) {
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 3, "Sample ID", "S1", true, false, true, 0);
  const struct {
    const char* what;
    bool prompt;
    bool underWay;
    bool byKey;
    std::vector<std::string> events;
  } cases[] = {
      {"a single capture with the series on", false, false, true, {"OnBalanceEvent 131"}},
      {"the same, asked by the automatic capture", false, false, false, {}},
      {"an add with the prompt open", true, false, true, {"OnBalanceEvent 131"}},
      {"an add with a sample under way", false, true, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Configure(0, true);
    StoreIdentifications(c.prompt ? ids : APP_AppIdentificationsData_ST{});
    Start();
    Feed(5, true);
    Event(13);
    if (c.prompt) {
      Event(32);
      StableSample(12);
      ASSERT_EQ(app->GetState(), APP_ApplicationState_E_Prompt);
    }
    if (c.underWay) {
      Feed(5, false);
      Event(32);
      ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesSampling);
    }
    const auto before = app->GetState();
    m_notices.Clear();
    if (c.prompt || c.underWay) {
      Event(32);
    } else {
      app->startCapture(c.byKey);
    }
    EXPECT_EQ(m_notices.Calls("OnBalanceEvent "), c.events);
    EXPECT_EQ(app->GetState(), before);
    procedures()->DoCancel();
    app.reset();
  }
}

TEST_F(Weighing, DiscardedSampleIsReported) {
  // An approved balance discards a gross value at or below -20 d; with the continuous
  // timer running the capture goes back to waiting, and that change is reported too.
  const uint16_t selection = 3;
  const uint8_t derived = 1;
  TestSupport::PutSimple(335, 0, &selection, 2);
  TestSupport::PutSimple(610, 0, &derived, 1);
  PlatformCore::WP_BalanceMngr_C::Instance()->Init();
  EditItem(61102, [](uint8_t* b) { PutAt(b, 224, uint16_t{3600}); });
  Configure(4, false);
  Start();
  Event(13);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_ContinuousWait);
  Feed(-1, true);
  m_notices.Clear();
  app->startCapture(false);
  EXPECT_TRUE(Raised(124));
  EXPECT_TRUE(Published(PUB_TYPE_BASIC_SAMPLE).empty());
  EXPECT_EQ(States(), (std::vector<int>{3, 13}));
  Event(7);
  const uint16_t none = 0;
  TestSupport::PutSimple(335, 0, &none, 2);
  PlatformCore::WP_BalanceMngr_C::Instance()->Init();
}

// Zero is refused in every state where a sample is being taken or published, or a
// procedure runs; the capture goes on as if nothing was asked.
struct ZeroRefusalCase {
  const char* name;
  bool series;
  APP_ApplicationState_E state;
};

class ZeroRefusal : public Weighing, public ::testing::WithParamInterface<ZeroRefusalCase> {};

TEST_P(ZeroRefusal, TheCaptureGoesOn) {
  const ZeroRefusalCase& c = GetParam();
  Configure(0, c.series, c.series);
  Start();
  if (c.series) {
    Event(13);
    ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  }
  Feed(5, false);
  Event(c.series ? 32 : 41);
  ASSERT_EQ(app->GetState(), c.state);
  (void)m_publish->Take();
  // The procedure manager, busy with the stability wait, would refuse a zero too: the
  // application's own refusal shows in its log line.
  testing::internal::CaptureStdout();
  Event(23);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("event 23 refused in state " + std::to_string(static_cast<int>(c.state))), std::string::npos)
      << log;
  EXPECT_EQ(app->GetState(), c.state);
  StableSample(12.5);
  const auto taken = Published(c.series ? PUB_TYPE_TRANSFER_SAMPLE : PUB_TYPE_BASIC_SAMPLE);
  ASSERT_EQ(taken.size(), 1U);
  EXPECT_DOUBLE_EQ(taken[0].record->singleSample.weight.netWeight, 12.5);
}

INSTANTIATE_TEST_SUITE_P(Weighing, ZeroRefusal,
                         ::testing::Values(ZeroRefusalCase{"Single", false, APP_ApplicationState_E_SingleSampling},
                                           ZeroRefusalCase{"Series", true, APP_ApplicationState_E_SeriesSampling}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Weighing, ZeroIsRefusedWhileAContinuousSampleIsPublished) {
  EditItem(61102, [](uint8_t* b) { PutAt(b, 224, uint16_t{3600}); });
  Configure(4, false);
  Start();
  Event(13);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_ContinuousWait);
  Feed(20, true);
  app->startCapture(false);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_ContinuousPublishing);
  Event(23);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_ContinuousPublishing);
  // Nothing was started: another procedure may start.
  WeightsTest::ProcedureObserver probe;
  EXPECT_TRUE(procedures()->ExecuteWaitingForStability(&probe));
  procedures()->DoCancel();
  Event(7);
}

// An approved balance always powers on in the first weighing profile at readability 1,
// and the profile selection follows.
// An approved balance for the scope.
struct Approval {
  Approval() { Set(3); }
  ~Approval() { Set(0); }
  static void Set(uint16_t selection) {
    const uint8_t derived = 1;
    TestSupport::PutSimple(335, 0, &selection, 2);
    TestSupport::PutSimple(610, 0, &derived, 1);
    PlatformCore::WP_BalanceMngr_C::Instance()->Init();
  }
};

TEST_F(Weighing, AnApprovedBalanceStartsInTheFirstProfileAtReadabilityOne) {
  Approval approval;
  auto* store = UTL_DataOwner_C::Instance();
  auto profile = std::make_unique<BALArrayTypes>();
  uint32_t length = 0;
  ASSERT_EQ(store->GetUserDataByOffset(60032, profile.get(), length, 0, 1), 1);
  const uint16_t coarse = 2;
  std::memcpy(profile->bytes + 122, &coarse, sizeof coarse);
  ASSERT_EQ(store->UpdateArrayUserData(60032, 0, profile.get()), 1);
  EditItem(61102, [](uint8_t* b) { b[0] = 2; });
  Configure(1, false);
  Start();

  ASSERT_EQ(store->GetUserDataByOffset(60032, profile.get(), length, 0, 1), 1);
  uint16_t step = 0;
  std::memcpy(&step, profile->bytes + 122, sizeof step);
  EXPECT_EQ(step, 1);
  auto settings = std::make_unique<BALTypes>();
  ASSERT_EQ(store->GetUserData(61102, *settings, length), 1);
  EXPECT_EQ(settings->bytes[0], 0);
  auto selection = std::make_unique<BALTypes>();
  if (store->GetUserData(60035, *selection, length) == 1 && length >= 3) {
    EXPECT_EQ(selection->bytes[0] & 1, 1);
    EXPECT_EQ(selection->bytes[length / 3] & 1, 0);
    EXPECT_EQ(selection->bytes[2 * length / 3] & 1, 0);
  }
}

// The module's default unit of the first unit selection (XP0320), reported valid.
class DefaultUnit {
 public:
  explicit DefaultUnit(uint32_t business) {
    void* place = nullptr;
    uint32_t width = 0;
    EXPECT_TRUE(PlatformCore::WP_DataParameterMngr_C::GetSimpleParamInfo(320, &place, width));
    PlatformCore::WP_DataParameterMngr_C::CopyOut(place, m_saved, sizeof m_saved);
    m_valid = PlatformCore::WP_DataParameterMngr_C::IsParameterValid(320);
    uint32_t platform = 0;
    EXPECT_TRUE(ADP_WeighingParameter_I::ToPlatformUnit(business, platform));
    const auto unit = static_cast<int16_t>(platform);
    TestSupport::PutSimple(320, 4, &unit, sizeof unit);
    PlatformCore::WP_DataParameterMngr_C::SetParameterValid(320, true);
  }
  ~DefaultUnit() {
    TestSupport::PutSimple(320, 0, m_saved, sizeof m_saved);
    PlatformCore::WP_DataParameterMngr_C::SetParameterValid(320, m_valid);
  }

 private:
  uint8_t m_saved[8]{};
  bool m_valid{false};
};

TEST_F(Weighing, AnApprovedBalanceStartsInTheModulesDefaultUnit) {
  Approval approval;
  DefaultUnit grams(0);
  EditItem(61102, [](uint8_t* b) {
    b[0] = 0;
    PutAt(b, 96, uint32_t{2});  // mg
  });
  Configure(1, false);
  m_notices.Clear();
  testing::internal::CaptureStdout();
  Start();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Approval balance: power ont unit force to xp0320.factory"), std::string::npos) << log;
  auto settings = std::make_unique<BALTypes>();
  uint32_t length = 0;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->GetUserData(61102, *settings, length), 1);
  uint32_t main = 99;
  std::memcpy(&main, settings->bytes + 96, sizeof main);
  EXPECT_EQ(main, 0U);
  uint32_t platform = 0;
  ASSERT_TRUE(ADP_WeighingParameter_I::ToPlatformUnit(0, platform));
  const auto activated = m_notices.Calls("SetActivateUnit 1 ");
  ASSERT_FALSE(activated.empty());
  EXPECT_EQ(activated.back(), "SetActivateUnit 1 " + std::to_string(platform)) << "shown at once";
  // Already in the default unit and the first profile: nothing is rewritten.
  manager()->Reset();
  app.reset();
  testing::internal::CaptureStdout();
  Start();
  EXPECT_EQ(testing::internal::GetCapturedStdout().find("power ont unit force"), std::string::npos);
}

TEST_F(Weighing, ARefusedCaptureUnitLeavesTheStateAlone) {
  Configure(1, false);
  Start();
  m_notices.Clear();
  app->EnterTargetCaptureMode(32, 0);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  EXPECT_TRUE(States().empty());
  app->EnterTargetCaptureMode(0, 0);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_TargetCapture);
}

}  // namespace
}  // namespace BasicWeighTest
