// Totaling on the application bench: the total of a run and its text, taking the next
// sample only after the load came off, the run across a power cycle, a due reminder
// in the different states, and the published result.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BasicWeighBench.h"
#include "PublishCapture.h"
#include "WeightsFixture.h"
#include "balance/applications/totaling/APP_TotalingAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "printout/PublishedPrintout.h"

namespace TotalingTest {
namespace {
using namespace BalanceBusiness;
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;

class Totaling : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    APP_ApplicationProvider_C::ResetFactories();  // the built-in class of type 19
    StartPublishing();
  }
  void TearDown() override {
    app.reset();
    SYS_BusinessPorts::SetDevice(nullptr);
    AppBench::TearDown();
  }
  static void Configure(uint32_t mode) {
    EditItem(61103, [&](uint8_t* b) {
      PutAt(b, 112, mode);
      b[140] = 0;  // no automatic tare
    });
  }
  void Start() {
    manager()->ActivateApplication(APP_TYPE_TOTALING, APP_START_NORMAL);
    app = std::dynamic_pointer_cast<APP_TotalingAppl_C>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr) << "type 19 is not totaling";
  }
  // Immediate capture, the run started.
  void StartRun() {
    Configure(1);
    Feed(0, true);
    Start();
    Event(13);
    ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  }
  void Sample(double net) {
    Feed(net, true);
    Event(32);
  }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  bool Raised(uint32_t event) { return m_notices.Count("OnBalanceEvent " + std::to_string(event)) > 0; }
  std::vector<AppTest::PublishRequest> Published(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    for (auto& r : m_publish->Take())
      if (r.type == type) found.push_back(r);
    return found;
  }
  static std::unique_ptr<BALTypes> SeriesRecord() {
    auto record = std::make_unique<BALTypes>();
    EXPECT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51407, record.get()), 1);
    return record;
  }
  static double StoredTotal() {
    double total = 0;
    std::memcpy(&total, SeriesRecord()->bytes + 3656, sizeof total);
    return total;
  }
  std::shared_ptr<APP_TotalingAppl_C> app;
};

TEST_F(Totaling, TheTotalOfARunAndOfItsLastSampleDeleted) {
  StartRun();
  Sample(10);
  Sample(20.5);
  Sample(5);
  EXPECT_DOUBLE_EQ(app->GetTotal(), 35.5);
  const auto data = app->GetStateData();
  EXPECT_EQ(data.sampleCount, 3);
  EXPECT_DOUBLE_EQ(data.total, 35.5);
  EXPECT_STREQ(data.totalText, "35.50 g");
  EXPECT_DOUBLE_EQ(StoredTotal(), 35.5);
  const auto samples = Published(PUB_TYPE_TRANSFER_SAMPLE);
  ASSERT_EQ(samples.size(), 3U);
  EXPECT_DOUBLE_EQ(samples[1].record->singleSample.weight.netWeight, 20.5);
  EXPECT_EQ(samples[1].record->singleSample.toleranceState, 0U);
  Event(5);
  EXPECT_DOUBLE_EQ(app->GetTotal(), 30.5);
  EXPECT_EQ(app->getApplicationResultCounter(), 2U);
  EXPECT_STREQ(app->GetStateData().totalText, "30.50 g");
  EXPECT_DOUBLE_EQ(StoredTotal(), 30.5);
  BALApplicationResult result{};
  ASSERT_TRUE(app->getApplicationResult(result));
  EXPECT_EQ(result.sampleCount, 2);
  EXPECT_STREQ(result.sum, app->GetStateData().totalText);
}

// The sample identification written while the application was suspended (another
// system state, a triggered adjustment) is the next sample's once it resumes, as it is
// when written while it runs; one unchanged over a suspension stays as it was.
TEST_F(Totaling, ASampleIdWrittenWhileSuspendedIsTheNextSamplesOnResume) {
  const auto writeSampleId = [](const char* text) {
    EditItem(61307, [&](uint8_t* b) {
      APP_AppIdentificationsData_ST ids{};
      std::memcpy(&ids, b, sizeof ids);
      auto& sample = ids.entries[3];
      sample.active = 1;
      sample.timeStampDefault = 0;
      std::memset(sample.value, 0, sizeof sample.value);
      std::memcpy(sample.value, text, std::strlen(text));
      std::memcpy(b, &ids, sizeof ids);
    });
  };
  const auto nextSampleId = [&] { return std::string(app->GetSampleIdData().entries[3].value); };
  writeSampleId("S-1");
  Configure(1);
  Feed(0, true);
  Start();
  ASSERT_EQ(nextSampleId(), "S-1");
  writeSampleId("S-2");
  ASSERT_EQ(nextSampleId(), "S-2") << "written while it runs";
  app->Suspend();
  writeSampleId("S-3");
  app->Resume();
  EXPECT_EQ(nextSampleId(), "S-3") << "written while it was suspended";
  app->Suspend();
  app->Resume();
  EXPECT_EQ(nextSampleId(), "S-3") << "nothing written";
}

// The total text takes the main unit's decimals of range 1, or of range 0 once any
// sample of the run was weighed there.
TEST_F(Totaling, TheTotalTextTakesTheDecimalsOfTheRangesWeighed) {
  LoadTwoRangeBalance();
  StartRun();
  for (const double net : {10.0, 20.5, 5.0}) {
    FeedInRange(net);
    Event(32);
  }
  EXPECT_STREQ(app->GetStateData().totalText, "35.50 g") << "all in range 1";
  FeedInRange(100);
  Event(32);
  EXPECT_STREQ(app->GetStateData().totalText, "135.5 g") << "one in range 0";
  Event(5);
  EXPECT_STREQ(app->GetStateData().totalText, "35.50 g") << "range 0 deleted";
}

// A weight record failing its check is no sample: the capture ends as a time-out does.
TEST_F(Totaling, AWeightFailingItsCheckIsNeverASample) {
  StartRun();
  Deliver(WeightsTest::Weight(50, true));  // not sealed
  m_notices.Clear();
  Event(32);
  EXPECT_TRUE(Published(PUB_TYPE_TRANSFER_SAMPLE).empty());
  EXPECT_EQ(app->getApplicationResultCounter(), 0U);
  EXPECT_DOUBLE_EQ(app->GetTotal(), 0);
  EXPECT_TRUE(Raised(131));
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
}

// Waiting for the unload in automatic capture, a net below 10 d counts, negative too:
// a container lifted off the tared pan leaves it unloaded.
TEST_F(Totaling, ALiftedContainerCountsAsUnloaded) {
  Configure(2);
  Feed(0, true, 5, 20);
  Start();
  Event(13);
  Feed(40, false, 5, 20);
  Feed(50, false, 5, 20);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesSampling);
  Word(2, 6);
  Feed(50, true, 5, 20);
  Word(2, 1);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitUnload);
  Feed(-20, true, 5, 20);  // pan and container off
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
}

TEST_F(Totaling, ARefusedCaptureUnitLeavesTheStateAlone) {
  Configure(1);
  Start();
  m_notices.Clear();
  app->EnterTargetCaptureMode(32, 0);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  EXPECT_TRUE(m_notices.Calls("On_TotalingStateChanged").empty());
  app->EnterTargetCaptureMode(0, 0);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_TargetCapture);
}

TEST_F(Totaling, AWeighedTareGivesNetTareAndTheirSumAsGross) {
  StartRun();
  Feed(10, true, 5, 2.5);
  Event(32);
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 1U);
  EXPECT_EQ(series[0].netFlag, 1);
  EXPECT_EQ(std::string(series[0].grossText).rfind("12.5", 0), 0U) << series[0].grossText;
  EXPECT_STREQ(series[0].displayText, series[0].netText);
  EXPECT_DOUBLE_EQ(app->GetTotal(), 10);
}

// After a sample the load must come off before the next one; in mode 2 a new load of
// less than 10 d is no sample, in mode 3 it is.
TEST_F(Totaling, TheNextSampleOnlyAfterTheLoadCameOff) {
  const double d = ADP_SystemParameter_I::GetD(0);
  ASSERT_GT(d, 0);
  struct Case {
    uint32_t mode;
    bool smallLoadTaken;
  } cases[] = {{2, false}, {3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Configure(c.mode);
    Feed(0, true);
    Start();
    Event(13);
    ASSERT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitLoad);
    Feed(40, false);  // the load arrives
    ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
    Feed(50, false);  // and changes on: a sample is asked for
    ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesSampling);
    Word(2, 6);
    Feed(50, true);
    Word(2, 1);
    ASSERT_EQ(app->getApplicationResultCounter(), 1U);
    EXPECT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitUnload);
    Feed(60, true);  // still loaded
    EXPECT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitUnload);
    m_notices.Clear();
    Feed(0, true);  // off
    EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
    const auto states = m_notices.Calls("On_TotalingStateChanged ");
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), "On_TotalingStateChanged 6");
    Feed(3 * d, true);
    EXPECT_EQ(app->GetState() == APP_ApplicationState_E_SeriesSampling, c.smallLoadTaken);
    if (!c.smallLoadTaken) {
      EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
      Feed(30, true);
      EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesSampling);
    }
    Event(34);
    manager()->Reset();
    app.reset();
  }
}

TEST_F(Totaling, ATotalTextTooLongIsLeftEmpty) {
  // A run as the backup holds it, with a total far beyond any text field.
  auto sample = std::make_unique<ADP_ApplicationSamples_ST>();
  sample->weight = WeightsTest::Weight(1e40, true);
  sample->netValue = 1e40;
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51507, sample.get(), 0, 1, sizeof *sample, false), 1);
  auto backup = std::make_unique<BALTypes>();
  backup->bytes[0] = 1;
  PutAt(backup->bytes, 2, uint16_t{1});
  PutAt(backup->bytes, 3656, 1e40);
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51407, backup.get(), false), 1);
  Configure(1);
  testing::internal::CaptureStdout();
  Start();
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
  EXPECT_DOUBLE_EQ(app->GetTotal(), 1e40);
  EXPECT_STREQ(app->GetStateData().totalText, "");
  EXPECT_NE(log.find("FAIL"), std::string::npos);
  EXPECT_NE(log.find("fun: FormatTotalWeightString, line: "), std::string::npos) << log;
  EXPECT_NE(log.find("string is too long, iLen: "), std::string::npos) << log;
}

TEST_F(Totaling, ARunComesBackPausedWithItsTotalSamplesAndProfile) {
  StartRun();
  Sample(10);
  Sample(20.5);
  Sample(5);
  const CFG_Tolerance_Profile_ST profile = app->GetWeighingProfileSettingData();
  EXPECT_EQ(std::memcmp(SeriesRecord()->bytes + 3664, profile.bytes, sizeof profile.bytes), 0)
      << "the profile lies behind the total";
  manager()->Reset();  // the power cut
  app.reset();
  // The profile of the settings changes meanwhile: the run keeps its own.
  auto* store = UTL_DataOwner_C::Instance();
  BALArrayTypes element{};
  uint32_t length = 0;
  ASSERT_EQ(store->GetUserDataByOffset(60032, &element, length, 0, 1), 1);
  element.bytes[122] = static_cast<uint8_t>(profile.bytes[122] + 3);
  ASSERT_EQ(store->UpdateArrayUserData(60032, 0, &element), 1);
  (void)SYS_BalanceExecute_C::Instance()->Flush();
  Start();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
  EXPECT_EQ(app->getApplicationResultCounter(), 3U);
  EXPECT_DOUBLE_EQ(app->GetTotal(), 35.5);
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 3U);
  EXPECT_DOUBLE_EQ(series[1].netValue, 20.5);
  EXPECT_EQ(std::string(app->GetStateData().totalText).rfind("35.5", 0), 0U);
  EXPECT_EQ(app->GetWeighingProfileSettingData().bytes[122], profile.bytes[122]);
  Event(36);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  Sample(4.5);
  EXPECT_DOUBLE_EQ(app->GetTotal(), 40);
}

TEST_F(Totaling, FinishingEndsTheRunAndItsBackup) {
  StartRun();
  Sample(10);
  Sample(11);
  Event(34);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  EXPECT_EQ(app->getApplicationResultCounter(), 0U);
  EXPECT_DOUBLE_EQ(app->GetTotal(), 0);
  EXPECT_EQ(SeriesRecord()->bytes[0], 0);
  auto sample = std::make_unique<ADP_ApplicationSamples_ST>();
  EXPECT_NE(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51507, sample.get(), 0, 1), 1);
  manager()->Reset();
  app.reset();
  Start();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
}

// The reminders call through the application port on their timer thread.
TEST_F(Totaling, ADueReminderPausesARunningRunOnly) {
  auto due = [] { std::thread([] { SYS_BusinessPorts::Application()->HandleScheduleDue(); }).join(); };
  // Ready: nothing.
  Configure(1);
  Start();
  m_notices.Clear();
  due();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  EXPECT_TRUE(m_notices.Calls("On_TotalingStateChanged").empty());
  // A procedure from ready: the state before it again, no run.
  app->On_BalanceProcedureStart(static_cast<Utilities::WP_STATE_tBalOperatingState>(2));
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_BalanceProcedure);
  due();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  // Running: backed up and paused.
  Event(13);
  Sample(7);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitUnload);
  due();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
  EXPECT_EQ(SeriesRecord()->bytes[0], 1);
  EXPECT_DOUBLE_EQ(StoredTotal(), 7);
  // Paused: nothing.
  m_notices.Clear();
  due();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
  EXPECT_TRUE(m_notices.Calls("On_TotalingStateChanged").empty());
  // A procedure in a running run: cancelled, its state back, then paused.
  Event(36);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  WeightsTest::ProcedureObserver running;
  ASSERT_TRUE(procedures()->ExecuteWaitingForStability(&running));
  Word(2, 6);
  app->On_BalanceProcedureStart(static_cast<Utilities::WP_STATE_tBalOperatingState>(3));
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_BalanceProcedure);
  due();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
  EXPECT_TRUE(running.WaitFor("finish 6 " + std::to_string(SYS_PROCEDURE_STATE_CANCELLED)))
      << "the running procedure is cancelled";
  Word(2, 1);
  // The procedure's end after the cancel changes nothing more.
  app->On_BalanceProcedureFinish(static_cast<Utilities::WP_STATE_tBalOperatingState>(3), SYS_PROCEDURE_STATE_DONE);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
}

TEST_F(Totaling, TheRunResultIsPublishedOnlyWhenAskedFor) {
  struct Printer : SYS_DevicePort_I {
    bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
    bool findServiceSetting(uint32_t) override { return false; }
  } printer;
  SYS_BusinessPorts::SetDevice(&printer);
  StartRun();
  Sample(10);
  Sample(2.5);
  struct Case {
    uint8_t byte2;
    uint8_t byte10;
    uint8_t printer;  // the only channel of multiple-weighing publishing here
    size_t published;
  } cases[] = {{1, 0, 1, 1}, {0, 1, 1, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.byte2) + "/" + std::to_string(c.byte10) + "/" + std::to_string(c.printer));
    EditItem(60240, [&](uint8_t* b) {
      b[0] = c.printer;
      b[2] = c.byte2;
      b[10] = c.byte10;
    });
    (void)m_publish->Take();
    Event(33);
    const auto results = Published(PUB_TYPE_TOTALING_RESULT);
    ASSERT_EQ(results.size(), c.published);
    if (c.published == 0) continue;
    // Its printout, as the application built the record.
    EXPECT_TRUE(PrintoutUnits::PublishedWithEachValueItsUnitOnce(PUB_TYPE_TOTALING_RESULT, *results[0].record));
    const auto& r = results[0].record->totalingResult;
    EXPECT_EQ(r.sampleCount, 2);
    EXPECT_DOUBLE_EQ(r.total, 12.5);
    EXPECT_STREQ(r.totalText, app->GetStateData().totalText);
    // A copy of the series travels with the record.
    const auto live = app->GetSeries();
    ASSERT_NE(r.samples, nullptr);
    EXPECT_DOUBLE_EQ(static_cast<const ADP_ApplicationSamples_ST*>(r.samples)[1].netValue, 2.5);
  }
}

}  // namespace
}  // namespace TotalingTest
