// Against the weighing-module simulator: basic weighing publishes a sample of the 100 g
// on the pan and the result of a three-sample series; the captured records give the
// printout lines and the TXT files of their golden files. A sample taken while the
// module reports the load moving is marked unstable in the printout and every export.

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
#include <utility>
#include <vector>

#include "AppBench.h"
#include "BasicWeighBench.h"
#include "BusinessFixture.h"
#include "DbusTestBus.h"
#include "GoldenText.h"
#include "PublishCapture.h"
#include "RecordingSystemServices.h"
#include "SimHarness.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatApplication.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network.h"
#include "balance/publish/formatter/txt/PUB_TxtFormatApplication.h"
#include "balance/publish/formatter/xml/PUB_XmlFormatApplication.h"
#include "balance/publish/printer/PUB_PrinterPrintouts.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"
#include "utilities/PLX_Process_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace AppTest {
namespace {
using namespace std::chrono_literals;
using namespace BalanceBusiness;
using BasicWeighTest::EditItem;
using seriallink_test::SimProcess;

// Receives the start-up calls of the process and lets the test wait for them. The command manager
// is initialised and released in the matching callbacks, not by the fixture.
class Startup final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override { SYS_KVELCommandMngr_C::Instance()->Init(); }
  void On_BusinessLayer_Startup() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Set under the lock that the waiting side holds while it looks at the flag, so the
    // notification cannot slip in between its look and its sleep.
    m_started = true;
    m_cond.notify_all();
  }
  void On_BusinessLayer_Uninit() override { SYS_KVELCommandMngr_C::Instance()->Release(); }
  bool WaitStarted() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The flag is tested before waiting, so a start-up that has already happened returns at once.
    // After 60 seconds without one the result is false.
    return m_cond.wait_for(lock, 60s, [&] { return m_started; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

// Says that a device of kind 1 is present and no other. It is registered just while the series
// result is published.
class Printer : public SYS_DevicePort_I {
 public:
  bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
  bool findServiceSetting(uint32_t) override { return false; }
};

using GoldenText::Golden;
using GoldenText::Text;

// Brings up the business layer against the simulator and catches what it publishes for the
// printer, so a test can format the real record afterwards. Members are destroyed in reverse
// order: the application goes first and the bus, which the service refers to, last.
class PrintoutSim : public testing::Test {
 protected:
  void SetUp() override {
    auto* process = PlatformCore::PLX_Process_C::Instance();
    // The process keeps working with the startup member, so nothing below may run until
    // WaitStarted has seen the callback.
    ASSERT_TRUE(process->Init(&startup));
    ASSERT_TRUE(startup.WaitStarted()) << "the business start-up never came";
    SecurityCore::CMD_EnableAccessRight(0xFFFF);
    SYS_CallRecorder::Set(&notices);
    SYS_BusinessPorts::SetApplication(&APP_ApplicationManager_C::Port());
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    APP_ApplicationManager_C::Instance()->Reset();
    // Registered before Start() asks for the application, so the switch creates this class and the
    // cast in Start() succeeds.
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));
    capture = std::make_shared<PublishCapture>();
    // Just the printer gets a proxy, the capture; other device types get null. The factory is in
    // place before Init of the publish manager is called.
    PUB_PublishManage_C::SetProxyFactory(
        [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER) return capture;
          return nullptr;
        });
    PUB_PublishManage_C::Instance()->Init();
  }
  void TearDown() override {
    // The fixture's own reference goes first, so it does not keep the application alive past the
    // reset of its manager.
    app.reset();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    PUB_PublishManage_C::Instance()->Release();
    PUB_PublishManage_C::SetProxyFactory({});
    SYS_BusinessPorts::SetDevice(nullptr);
    SYS_ELevelingMngr_C::Uninit();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    SYS_BalanceExecute_C::Instance()->Uninit();
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
    SYS_BusinessPorts::SetApplication(nullptr);
    // The recorder was given the address of a fixture member, so it is detached before that member
    // is destroyed.
    SYS_CallRecorder::Set(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
  }
  // Basic weighing in immediate mode on a levelled balance, sample IDs "S1", "S2", ...;
  // the statistics switch also governs the printout's statistics block.
  void Start(bool series) {
    // Changes single bytes of the stored item and leaves the others as they are. Byte 143 turns
    // the series on, and byte 144, the statistics switch, is off in both modes, so no golden text
    // here has a statistics block.
    EditItem(61102, [&](uint8_t* b) {
      const uint32_t immediate = 1;
      std::memcpy(b + 112, &immediate, sizeof immediate);
      b[140] = 0;
      b[143] = series ? 1 : 0;
      b[144] = 0;
      b[148] = 0;
    });
    EditItem(60027, [](uint8_t* b) { b[12] = 1; });  // communication on
    EditItem(61156, [](uint8_t* b) { b[0] = 0; });   // no adjustment strategy to rate samples
    APP_AppIdentificationsData_ST ids{};
    BasicWeighTest::SetEntry(ids, 3, "Sample ID", "S", true, true, false, 0);
    BasicWeighTest::StoreIdentifications(ids);
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_leveling", "\"data\": \"03090807060504\"")));
    // The simulator's answer does not mean that the bytes have arrived. Polling for the first one,
    // 0x03, makes sure the levelling manager finds them when it is initialised next.
    ASSERT_TRUE(BusinessTest::Eventually([] {
      uint8_t data[SYS_ELevelingMngr_C::kDataSize] = {};
      PlatformCore::WP_WeightMngr_C::Instance()->GetLevelingData(data);
      return data[0] == 0x03;
    })) << "the levelling bytes never came";
    SYS_ELevelingMngr_C::Instance()->Init();
    ASSERT_EQ(SYS_ELevelingMngr_C::Instance()->GetLevelingStatus(), 1U);
    // The application type goes in the upper 16 bits and the start mode in the lower ones. The
    // switch happens asynchronously, so the current application is fetched only after the notice.
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
    ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 0"));
    app = std::dynamic_pointer_cast<APP_WeighingAppl_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
    ASSERT_NE(app, nullptr);
  }
  // Returns once the last stable weight is within 0.005 g of the load, so an event sent next does
  // not act on the weight before. Repeating the present load returns straight away.
  void Load(double grams) {
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0")));
    ASSERT_TRUE(BusinessTest::Eventually([&] {
      return std::fabs(SYS_WeightMngr_C::Instance()->GetLastStableWeight().netWeight - grams) < 0.005;
    })) << "no stable weight of the "
        << grams << " g load";
  }
  // Runs the event directly on the application. In these tests 41 leads to a published sample, 13
  // to a ready series, 32 takes a sample of the series and 33 brings the result.
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  // Each poll empties the capture, so records of other types are dropped, and the first match is
  // kept. On a timeout the test is marked as failed and the record is null, which callers must
  // check before they use it.
  PublishRequest WaitFor(PUB_PublishType_E type) {
    PublishRequest found;
    EXPECT_TRUE(BusinessTest::Eventually([&] {
      for (auto& r : capture->Take())
        if (r.type == type && found.record == nullptr) found = r;
      return found.record != nullptr;
    })) << "basic weighing published no record of type "
        << type;
    return found;
  }
  // The report of the printouts: title, result and level states, tare and gross, and
  // the signature under it; no time stamps, which would follow the clock.
  static void Report() {
    APP_ReportsContextualData_ST report{};
    for (const size_t at : {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_LEVEL_STATE_ON,
                            PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_FOOTER_SIGNATURE_ON})
      report.bytes[at] = 1;
    UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
  }
  // BELSORA_ROOT must be set, because a std::string cannot be made from a null pointer.
  static std::string Root() { return std::getenv("BELSORA_ROOT"); }

  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  NoticeLog notices;
  std::shared_ptr<PublishCapture> capture;
  std::shared_ptr<APP_WeighingAppl_C> app;
};

TEST_F(PrintoutSim, TheSampleOfTheLoadOnThePan) {
  Start(false);
  Load(100);
  (void)capture->Take();
  // The capture was emptied just before, so the record found next belongs to this event and not to
  // the start or the load.
  Event(41);
  const PublishRequest sample = WaitFor(PUB_TYPE_BASIC_SAMPLE);
  ASSERT_NE(sample.record, nullptr);
  // Can follow the publishing, because the text is not made until the captured record is formatted
  // below.
  Report();
  const std::string golden = Golden("sim_sample_100g.txt");
  ASSERT_FALSE(golden.empty());
  std::vector<std::string> lines;
  PUB_PrinterPrintout(PUB_TYPE_BASIC_SAMPLE, sample.record->bytes, sizeof sample.record->bytes, lines);
  EXPECT_EQ(Text(lines), golden);
  const std::string path = Root() + "/sample.txt";
  ASSERT_EQ(PUB_TxtFormatApplication_C::PublishBasicWeighingWeight(sample.record->singleSample, path), 1);
  EXPECT_EQ(GoldenText::Read(path), golden);
  app->PublishFinish();
}

// The cell under a column heading of a CSV file (UTF-16LE, tab-separated, a heading row
// and one value row); "<none>" when the file has no such column.
std::string CsvCell(const std::string& path, const std::string& heading) {
  const std::string bytes = GoldenText::Read(path);
  std::vector<std::vector<std::string>> rows;
  std::string cell;
  std::vector<std::string> row;
  // Two bytes make one character, the low one first: "S" is 53 00. The byte-order mark FF FE has a
  // second byte other than 0 and is skipped; an odd byte at the end is ignored.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    if (bytes[i + 1] != 0) continue;  // the byte-order mark and characters beyond ASCII
    const char c = bytes[i];
    if (c == '\t') {
      // Pushed even when empty, so a cell without a value still counts and headings and values
      // keep the same index.
      row.push_back(std::exchange(cell, {}));
    } else if (c == '\r' || c == '\n') {
      // An empty cell at the end of a line is not pushed, and the \n after a \r finds nothing
      // left, so it adds no blank row. A row counts only once its line end has been read.
      if (!cell.empty()) row.push_back(std::exchange(cell, {}));
      if (!row.empty()) rows.push_back(std::exchange(row, {}));
    } else {
      cell += c;
    }
  }
  if (rows.size() < 2) return "<none>";
  for (size_t i = 0; i < rows[0].size() && i < rows[1].size(); ++i)
    if (rows[0][i] == heading) return rows[1][i];
  return "<none>";
}

// A sample taken while the module reports the 100 g moving (sealed, status 5, the
// stable flag clear): the printout's weight carries the "D" mark, the CSV file, the XML
// file and the PC software's document say it is not stable. The same load settled
// prints and exports as stable.
TEST_F(PrintoutSim, AMovingSampleIsMarkedUnstableInThePrintoutAndTheExports) {
  Start(false);
  Load(100);
  Report();
  struct Taken {
    PUB_SingleSample_ST sample;
    std::string printout, csv, xml, document;
  };
  // Takes one sample and sends the same published record through the printout, the CSV file, the
  // XML file and the document, so the four can be compared for one weight. The name keeps the
  // files of the two runs apart.
  const auto take = [&](const std::string& name) {
    Taken taken{};
    (void)capture->Take();
    Event(41);
    const PublishRequest published = WaitFor(PUB_TYPE_BASIC_SAMPLE);
    if (published.record == nullptr) return taken;
    taken.sample = published.record->singleSample;
    std::vector<std::string> lines;
    PUB_PrinterPrintout(PUB_TYPE_BASIC_SAMPLE, published.record->bytes, sizeof published.record->bytes, lines);
    taken.printout = Text(lines);
    const std::string csv = Root() + "/" + name + ".csv";
    EXPECT_NE(PUB_CsvFormatApplication_C::PublishBasicWeighingWeight(taken.sample, csv), 0);
    taken.csv = CsvCell(csv, "Stable");
    const std::string xml = Root() + "/" + name + ".xml";
    EXPECT_NE(PUB_XmlFormatApplication_C::PublishBasicWeighingWeight(taken.sample, xml), 0);
    taken.xml = GoldenText::Read(xml);
    auto entry = std::make_unique<PUB_PUBLISHQUEUE_ST>();
    // The document is generated from a queue entry as well as the sample, so type and record are
    // filled in as for a published one.
    entry->type = PUB_TYPE_BASIC_SAMPLE;
    entry->record = *published.record;
    Utilities::UTL_XmlDoc_C doc;
    EXPECT_TRUE(PUB_XmlFormatter_QTV_Network_C::generate_QTV_xml_file_string("", doc, entry->record.singleSample,
                                                                             APP_TYPE_WEIGHING, entry.get()));
    (void)doc.saveToContent(taken.document, false);
    app->PublishFinish();
    return taken;
  };

  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_unstable", "\"on\": true")));
  // Asks for the last weight and not the last stable one, which a moving load would not renew. The
  // value is checked too, so the unstable reading is known to be that of the 100 g.
  ASSERT_TRUE(BusinessTest::Eventually([] {
    const auto last = SYS_WeightMngr_C::Instance()->GetLastWeight();
    return last.stable == 0 && std::fabs(last.netWeight - 100) < 0.005;
  })) << "no moving weight of the load";
  const Taken moving = take("moving");
  EXPECT_EQ(moving.sample.weight.stable, 0u);
  EXPECT_EQ(static_cast<uint32_t>(moving.sample.weight.status), 5u);
  EXPECT_TRUE(Utilities::WP_WEIGHT_VerifySeal(moving.sample.weight)) << "the module's record, as it came";
  std::string marked = Golden("sim_sample_100g.txt");
  ASSERT_FALSE(marked.empty());
  // 16 blanks and 8 characters make a line of 24. The replacement has 14 blanks, the mark and one
  // blank before the weight, so the figures stay in the same columns.
  const std::string weightLine = "                100.00 g\n";
  ASSERT_NE(marked.find(weightLine), std::string::npos);
  marked.replace(marked.find(weightLine), weightLine.size(), "              D 100.00 g\n");
  EXPECT_EQ(moving.printout, marked);
  EXPECT_EQ(moving.csv, "FALSE");
  EXPECT_NE(moving.xml.find("<Stability>false</Stability>"), std::string::npos) << moving.xml;
  EXPECT_NE(moving.document.find("<Stable>false</Stable>"), std::string::npos) << moving.document;

  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_unstable", "\"on\": false")));
  ASSERT_TRUE(BusinessTest::Eventually([] { return SYS_WeightMngr_C::Instance()->GetLastWeight().stable != 0; }))
      << "the load never settled";
  const Taken settled = take("settled");
  EXPECT_NE(settled.sample.weight.stable, 0u);
  std::string plain = Golden("sim_sample_100g.txt");
  // The sample number has moved on to S2; apart from that the settled printout must equal the
  // golden text.
  plain.replace(plain.find("S1"), 2, "S2");  // the second sample of the run
  EXPECT_EQ(settled.printout, plain);
  EXPECT_EQ(settled.csv, "TRUE");
  EXPECT_NE(settled.xml.find("<Stability>true</Stability>"), std::string::npos) << settled.xml;
  EXPECT_NE(settled.document.find("<Stable>true</Stable>"), std::string::npos) << settled.document;
}

TEST_F(PrintoutSim, TheResultOfAThreeSampleSeries) {
  Start(true);
  Load(10);
  Event(13);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  // Load waits for the new stable weight before event 32 takes it, so each pass adds its own 10,
  // 20 or 30 g.
  for (const double grams : {10.0, 20.0, 30.0}) {
    Load(grams);
    Event(32);
  }
  // Set after the samples have been taken and before event 33, which completes the series and so
  // produces the result.
  EditItem(60240, [](uint8_t* b) {
    b[0] = 1;  // printer output
    b[2] = 1;  // the series result when completed
  });
  Printer printer;
  SYS_BusinessPorts::SetDevice(&printer);
  (void)capture->Take();
  Event(33);
  const PublishRequest result = WaitFor(PUB_TYPE_BASIC_RESULT);
  // The printer is a local object, so it is deregistered before the first assertion that could
  // leave the test.
  SYS_BusinessPorts::SetDevice(nullptr);
  ASSERT_NE(result.record, nullptr);
  // The three samples have to be in the record itself before its text is worth comparing.
  ASSERT_EQ(result.record->applicationResult.resultNumber, 3);
  Report();
  const std::string golden = Golden("sim_series_three.txt");
  ASSERT_FALSE(golden.empty());
  std::vector<std::string> lines;
  PUB_PrinterPrintout(PUB_TYPE_BASIC_RESULT, result.record->bytes, sizeof result.record->bytes, lines);
  EXPECT_EQ(Text(lines), golden);
  const std::string path = Root() + "/result.txt";
  ASSERT_EQ(PUB_TxtFormatApplication_C::PublishBasicWeighResult(result.record->applicationResult, path), 1);
  EXPECT_EQ(GoldenText::Read(path), golden);
}

}  // namespace
}  // namespace AppTest
