// Against the weighing-module simulator: basic weighing runs, 100 g lie on the pan, and
// the sample basic weighing itself publishes for it is written as a CSV file equal to its
// golden file.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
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
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "utilities/PLX_Process_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace AppTest {
namespace {
using namespace std::chrono_literals;
using namespace BalanceBusiness;
using BasicWeighTest::EditItem;
using seriallink_test::SimProcess;

// Starts a real platform process against the simulator, drives basic weighing to one published
// sample and compares the CSV made from it byte for byte. The start-up callbacks let SetUp go on;
// the simulator then gets a levelled state and a load, an operation event makes the application
// publish, and a capturing proxy in the printer's place catches the request. The test itself hands
// the caught sample to the CSV writer. Nearly all state sits in process-wide singletons, so what
// SetUp registers there has to be undone in TearDown, while the fixture's members are still alive.
class Startup final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override { SYS_KVELCommandMngr_C::Instance()->Init(); }
  void On_BusinessLayer_Startup() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_started = true;
    m_cond.notify_all();
  }
  void On_BusinessLayer_Uninit() override { SYS_KVELCommandMngr_C::Instance()->Release(); }
  // The predicate reads m_started under the mutex, so a start-up that finished before this call
  // returns true at once and a spurious wake-up does not end the wait. After 60 seconds without a
  // start it returns false.
  bool WaitStarted() {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, 60s, [&] { return m_started; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

class CsvSim : public testing::Test {
 protected:
  void SetUp() override {
    auto* process = PlatformCore::PLX_Process_C::Instance();
    ASSERT_TRUE(process->Init(&startup));
    // The wait comes before the business singletons below are initialised, so none of them is
    // touched while the start-up callbacks are still outstanding.
    ASSERT_TRUE(startup.WaitStarted()) << "the business start-up never came";
    SecurityCore::CMD_EnableAccessRight(0xFFFF);
    // A plain pointer to a fixture member is registered here; TearDown sets it back to null before
    // that member is destroyed.
    SYS_CallRecorder::Set(&notices);
    SYS_BusinessPorts::SetApplication(&APP_ApplicationManager_C::Port());
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    APP_ApplicationManager_C::Instance()->Reset();
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));
    capture = std::make_shared<PublishCapture>();
    // The lambda keeps this and reads capture when it is called, not when it is registered. It
    // must therefore not outlive the fixture, which is why TearDown puts an empty factory in its
    // place.
    PUB_PublishManage_C::SetProxyFactory(
        [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
          // Requests for the printer land in the capture object; other device types get a null
          // proxy.
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER) return capture;
          return nullptr;
        });
    PUB_PublishManage_C::Instance()->Init();
  }
  void TearDown() override {
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    // The publish manager is released before its factory is emptied, and both happen before the
    // fixture that the factory's lambda points to goes away.
    PUB_PublishManage_C::Instance()->Release();
    PUB_PublishManage_C::SetProxyFactory({});
    SYS_ELevelingMngr_C::Uninit();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    // The write-behind ends before the platform closes the storage under it.
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    SYS_BalanceExecute_C::Instance()->Uninit();
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
    // The ports and the recorder are cleared after the process has been shut down, so calls made
    // during the shutdown still find their targets.
    SYS_BusinessPorts::SetApplication(nullptr);
    SYS_CallRecorder::Set(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
  }

  // Members are built in this order and destroyed in reverse. The service is constructed with the
  // bus, so the bus has to stand above it.
  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  // BELSORA_ROOT must be set in the environment: the test later builds a std::string from the same
  // variable, which needs a non-null pointer.
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  NoticeLog notices;
  std::shared_ptr<PublishCapture> capture;
};

// Binary mode keeps the zero bytes and CR units of the two-byte text as they are. A file that
// cannot be opened reads as an empty string, not as an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(CsvSim, BasicWeighingsSampleOfTheLoadOnThePanWrittenAsCsv) {
  // Immediate capture of single samples, communication on.
  EditItem(61102, [](uint8_t* b) {
    // memcpy puts the 32-bit value into the raw item bytes without asking for any alignment of b.
    const uint32_t immediate = 1;
    std::memcpy(b + 112, &immediate, sizeof immediate);
    b[143] = 0;
  });
  EditItem(60027, [](uint8_t* b) { b[12] = 1; });
  // No adjustment strategy: a fresh sandbox has no adjustment in its history, which
  // would rate every sample not OK.
  EditItem(61156, [](uint8_t* b) { b[0] = 0; });
  // A levelled balance: the bubble centred in the module's levelling bytes.
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_leveling", "\"data\": \"03090807060504\"")));
  ASSERT_TRUE(BusinessTest::Eventually([] {
    uint8_t data[SYS_ELevelingMngr_C::kDataSize] = {};
    PlatformCore::WP_WeightMngr_C::Instance()->GetLevelingData(data);
    // The simulator's answer does not mean that the bytes have reached the weight manager, so the
    // test polls for the first byte it sent, 0x03.
    return data[0] == 0x03;
  })) << "the levelling bytes never came";
  // Initialised only after the bytes have arrived, because the status check that follows looks
  // once and does not poll.
  SYS_ELevelingMngr_C::Instance()->Init();
  ASSERT_EQ(SYS_ELevelingMngr_C::Instance()->GetLevelingStatus(), 1U);
  // The parameter packs two values: the application type in the upper 16 bits and the start mode
  // in the lower 16. The application is fetched only after the switch notice, since the push
  // merely queues the request.
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
  ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 0"));
  auto app = APP_ApplicationManager_C::Instance()->CurrentApplication();
  ASSERT_NE(app, nullptr);
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_load", "\"grams\": 100, \"settle_ms\": 0")));
  ASSERT_TRUE(BusinessTest::Eventually([&] {
    const auto weight = SYS_WeightMngr_C::Instance()->GetLastStableWeight();
    // Accepts 99.996 g, which is 0.004 away, and rejects 99.99 g, which is 0.01 away.
    return std::fabs(weight.netWeight - 100) < 0.005;
  })) << "no stable weight of the 100 g load";
  (void)capture->Take();
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(41));
  // Lives outside the polling lambda, so samples found in one round are kept for the checks after
  // it.
  std::vector<PublishRequest> samples;
  ASSERT_TRUE(BusinessTest::Eventually([&] {
    for (auto& r : capture->Take())
      if (r.type == PUB_TYPE_BASIC_SAMPLE) samples.push_back(r);
    return !samples.empty();
  })) << "basic weighing published no sample";
  // This is a reference into the caught record, not a copy, so samples must stay unchanged until
  // the file is written.
  const PUB_SingleSample_ST& sample = samples[0].record->singleSample;
  EXPECT_NEAR(sample.weight.netWeight, 100, 0.005);

  // Value-initialised, so every report item starts off and the four set below are the ones
  // switched on. None of the four prints a time, which lets a fixed golden file match a sample
  // taken at the moment of the run.
  APP_ReportsContextualData_ST report{};
  for (const size_t at : {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_LEVEL_STATE_ON,
                          PUB_REPORT_TARE_GROSS_WEIGHT_ON})
    report.bytes[at] = 1;
  UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
  // The file must not exist with a title row yet: the writer appends, and a second run into it
  // would add a value row and break the comparison.
  const std::string path = std::string(std::getenv("BELSORA_ROOT")) + "/sample.csv";
  ASSERT_NE(PUB_CsvFormatApplication_C::PublishBasicWeighingWeight(sample, path), 0);
  std::string golden = CSV_GOLDEN_DIR;
  golden += "/sim_sample_100g.csv";
  EXPECT_EQ(ReadFile(path), ReadFile(golden));
  app.reset();
}

}  // namespace
}  // namespace AppTest
