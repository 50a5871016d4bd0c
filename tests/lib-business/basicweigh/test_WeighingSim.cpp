// Basic weighing against the weighing-module simulator: single samples in immediate
// and in stable mode (the module waits for stability), and a series of three samples
// with its result.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "AppBench.h"
#include "BasicWeighBench.h"
#include "BusinessFixture.h"
#include "DbusTestBus.h"
#include "PublishCapture.h"
#include "RecordingSystemServices.h"
#include "SimHarness.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"
#include "utilities/PLX_Process_C.h"

namespace BasicWeighTest {
namespace {
using namespace std::chrono_literals;
using namespace BalanceBusiness;
using seriallink_test::SimProcess;

// Turns the process's start-up callback into something a test can wait for. The flag is kept
// beside the condition variable so that a start-up arriving before WaitStarted is called still
// counts.
class Startup final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override { SYS_KVELCommandMngr_C::Instance()->Init(); }
  void On_BusinessLayer_Startup() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_started = true;
    m_cond.notify_all();
  }
  void On_BusinessLayer_Uninit() override { SYS_KVELCommandMngr_C::Instance()->Release(); }
  bool WaitStarted() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is tested before sleeping and after each wake-up, so an early start returns at
    // once and a spurious wake-up does not pass for a start. After 60 seconds without the flag the
    // result is false.
    return m_cond.wait_for(lock, 60s, [&] { return m_started; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

// Answers yes for device kind 1 alone and no to every service setting. The series test installs it
// around the event that ends the series.
class Printer : public SYS_DevicePort_I {
 public:
  bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
  bool findServiceSetting(uint32_t) override { return false; }
};

class WeighingSim : public testing::Test {
 protected:
  void SetUp() override {
    auto* process = PlatformCore::PLX_Process_C::Instance();
    // A failed ASSERT here ends SetUp and skips the test body, but googletest still runs TearDown,
    // so TearDown has to cope with app and capture never having been set.
    ASSERT_TRUE(process->Init(&startup));
    ASSERT_TRUE(startup.WaitStarted()) << "the business start-up never came";
    SecurityCore::CMD_EnableAccessRight(0xFFFF);
    // The recorder is given a pointer to a fixture member, so TearDown has to take it out again
    // before the fixture is destroyed.
    SYS_CallRecorder::Set(&notices);
    SYS_BusinessPorts::SetApplication(&APP_ApplicationManager_C::Port());
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    APP_ApplicationManager_C::Instance()->Reset();
    // The factory builds a new object on each call, so the second round of the single-sample test
    // does not carry on with the first round's application.
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));
    EditItem(60027, [](uint8_t* b) { b[12] = 1; });  // communication on
    capture = std::make_shared<AppTest::PublishCapture>();
    // The lambda captures this, which is why TearDown puts an empty factory in its place. The
    // printer type alone gets the capture object; other types get nullptr.
    PUB_PublishManage_C::SetProxyFactory(
        [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER) return capture;
          return nullptr;
        });
    PUB_PublishManage_C::Instance()->Init();
    APP_AppIdentificationsData_ST ids{};
    // Entry 3 is the one the single-sample test reads back: the name as its description, and a
    // value that starts with the "S" given here.
    SetEntry(ids, 3, "Sample ID", "S", true, true, false, 0);
    StoreIdentifications(ids);
  }
  void TearDown() override {
    // Gives up the fixture's reference first, so that it does not keep the application alive past
    // the manager's reset.
    app.reset();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    PUB_PublishManage_C::Instance()->Release();
    PUB_PublishManage_C::SetProxyFactory({});
    // Repeats what the series test does itself, for the case where a failed assertion ended that
    // test before it cleared the port.
    SYS_BusinessPorts::SetDevice(nullptr);
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
    SYS_BalanceExecute_C::Instance()->Uninit();
    SYS_BusinessPorts::SetApplication(nullptr);
    // Comes after the process and the executor are shut down, so calls recorded during the
    // shutdown still have a log to go to.
    SYS_CallRecorder::Set(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
  }
  // A bad reply is a fatal failure, but ASSERT returns from this helper only; the calling function
  // goes on.
  void SimCall(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    ASSERT_TRUE(SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
  // Mode 1 is immediate capture and 0 is stable capture, written at offset 112. The series switch
  // sets bytes 143 and 144 together. Both tests call this before Activate, so the application
  // starts with the settings in place.
  static void Configure(uint32_t mode, bool series) {
    EditItem(61102, [&](uint8_t* b) {
      PutAt(b, 112, mode);
      b[143] = series ? 1 : 0;
      b[144] = series ? 1 : 0;
      b[148] = 0;
      b[140] = 0;
    });
  }
  void Activate() {
    // Without this, the second round of the mode loop could match the switch notice left by the
    // first.
    notices.Clear();
    // The parameter packs the application type into the upper 16 bits and the start kind into the
    // lower 16: type 2 with start kind 1 would be 0x20001. The switch goes through a queue, hence
    // the wait for its notice.
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
    ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 0"));
    // The cast yields null when the current application is of another type, and the assertion
    // below then fails.
    app = std::dynamic_pointer_cast<APP_WeighingAppl_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
    ASSERT_NE(app, nullptr);
  }
  // The load, and the application's last weight following it.
  void Load(double grams) {
    // std::to_string writes six decimals, so 60 is sent as 60.000000.
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    // An event fired after this returns meets a stable weight within 0.02 of the load. Loading the
    // same weight twice, as the series test does with 10, can pass at once.
    ASSERT_TRUE(BusinessTest::Eventually([&] {
      const auto w = SYS_WeightMngr_C::Instance()->GetLastStableWeight();
      return std::fabs(w.netWeight - grams) < 0.02;
    })) << "the load never arrived";
  }
  // Waits for count publications of the type; false when they do not come.
  bool WaitPublished(PUB_PublishType_E type, size_t count) {
    return BusinessTest::Eventually([&] {
      // Requests of other types are kept in taken too, and a count includes what earlier calls
      // gathered. A test that wants only new publications clears taken first.
      for (auto& r : capture->Take()) taken.push_back(r);
      size_t n = 0;
      for (const auto& r : taken) n += r.type == type ? 1 : 0;
      return n >= count;
    });
  }
  // Looks only at what WaitPublished has already gathered, so it has to be called after it.
  std::vector<AppTest::PublishRequest> Of(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    for (const auto& r : taken)
      if (r.type == type) found.push_back(r);
    return found;
  }
  // Runs the event directly on the test's thread. Activate must have set app before.
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }

  // Members are built in this order before SetUp runs: the service needs the bus, and the
  // simulator object exists by the time the process is initialised.
  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  AppTest::NoticeLog notices;
  std::shared_ptr<AppTest::PublishCapture> capture;
  std::vector<AppTest::PublishRequest> taken;
  std::shared_ptr<APP_WeighingAppl_C> app;
};

TEST_F(WeighingSim, ASingleSampleCarriesTheModulesLoadInBothModes) {
  // The two rounds use different loads, 100 and then 60, so a weight left over from the first
  // cannot satisfy the second.
  for (const uint32_t mode : {1u, 0u}) {
    SCOPED_TRACE(mode == 1 ? "immediate" : "stable");
    Configure(mode, false);
    Activate();
    Load(mode == 1 ? 100 : 60);
    taken.clear();
    const std::string mark = sim.Call("mark");
    // The key text "result": with its quotes, colon and space is 10 characters long, so atol
    // starts at the number: a reply holding "result": 42 gives 42. Taken before the event, the
    // mark keeps earlier traffic out of the wait_for search.
    const long since = std::atol(mark.c_str() + mark.find("\"result\": ") + 10);
    Event(41);
    ASSERT_TRUE(WaitPublished(PUB_TYPE_BASIC_SAMPLE, 1)) << "state " << app->GetState();
    const auto samples = Of(PUB_TYPE_BASIC_SAMPLE);
    // WaitPublished accepts one or more; this insists on exactly one.
    ASSERT_EQ(samples.size(), 1U);
    const auto& s = samples[0].record->singleSample;
    EXPECT_NEAR(s.weight.netWeight, mode == 1 ? 100 : 60, 0.02);
    EXPECT_STREQ(s.identifications.entries[3].description, "Sample ID");
    EXPECT_STREQ(s.identifications.entries[3].value, "S1");
    // Stable mode: the module was asked to wait for stability and reported its end;
    // immediate mode asks nothing.
    const std::string waited =
        sim.Call("wait_for",
                 "\"pattern\": {\"dir\": \"in\", \"intf\": 272, \"proc\": 12}, \"since\": " + std::to_string(since) +
                     ", \"timeout\": " + (mode == 0 ? "10" : "1"),
                 20000);
    // Stable mode gave wait_for a timeout of 10 because the message must come. Immediate mode
    // expects none and would use up the whole timeout, so it gets 1.
    if (mode == 0) {
      EXPECT_TRUE(SimProcess::Ok(waited)) << "the module never got StartWaitingForStability: " << waited;
      EXPECT_TRUE(notices.WaitFor("OnBalanceEvent 23"));
    } else {
      EXPECT_FALSE(SimProcess::Ok(waited)) << "immediate capture asked the module to wait";
    }
    app->PublishFinish();
    EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
    // The fixture's reference goes before the manager's reset, as in TearDown, and the next round
    // activates afresh.
    app.reset();
    APP_ApplicationManager_C::Instance()->Reset();
  }
}

TEST_F(WeighingSim, AThreeSampleSeriesAndItsResult) {
  Configure(1, true);
  Activate();
  Load(10);
  // Event 13 opens the series, each event 32 takes a sample, and event 33 closes the series and
  // brings its result.
  Event(13);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  for (const double grams : {10.0, 20.0, 30.0}) {
    // Load returns only once the new weight has arrived, so the immediate capture that follows
    // cannot take the previous one.
    Load(grams);
    Event(32);
  }
  ASSERT_TRUE(WaitPublished(PUB_TYPE_TRANSFER_SAMPLE, 3));
  EXPECT_EQ(Of(PUB_TYPE_TRANSFER_SAMPLE).size(), 3U);
  // Set after the samples but before event 33, which is when the result output is needed.
  EditItem(60240, [](uint8_t* b) {
    b[0] = 1;  // printer output
    b[2] = 1;  // the series result when completed
  });
  Printer printer;
  SYS_BusinessPorts::SetDevice(&printer);
  Event(33);
  ASSERT_TRUE(WaitPublished(PUB_TYPE_BASIC_RESULT, 1));
  // The printer is a local object, so the port must let go of it before the test returns.
  SYS_BusinessPorts::SetDevice(nullptr);
  const auto results = Of(PUB_TYPE_BASIC_RESULT);
  ASSERT_EQ(results.size(), 1U);
  const auto& r = results[0].record->applicationResult;
  EXPECT_EQ(r.resultNumber, 3);
  EXPECT_EQ(r.sampleCount, 3);
  // The statistics are text, so the figures are looked for inside it: (10 + 20 + 30) / 3 = 20.0
  // here and a sum of 60.0 below. The deviation only has to be non-empty.
  EXPECT_NE(std::string(r.statistics.average).find("20.0"), std::string::npos) << r.statistics.average;
  EXPECT_NE(std::string(r.statistics.sum).find("60.0"), std::string::npos) << r.statistics.sum;
  EXPECT_NE(r.statistics.deviation[0], '\0');
}

}  // namespace
}  // namespace BasicWeighTest
