// PDF reports end to end, against the weighing-module simulator: basic weighing, check
// weighing, piece counting and dynamic weighing capture the load on the pan, formulation
// and totaling weigh their components and samples, density, back weighing and
// differential weighing their steps, the publish manager hands the
// records to the USB stick channel with the export file type PDF, and the reports land
// in the stick's results folder, one file per record. The pages are kept as PNG for a
// reviewer.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "KvelSystem.h"
#include "PdfFixture.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/applications/backweighing/APP_BackWeighingAppl.h"
#include "balance/applications/checkweighing/APP_CheckWeighingAppl.h"
#include "balance/applications/density/APP_DensityAppl.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingAppl.h"
#include "balance/applications/dynamic/APP_DynamicWeighingAppl.h"
#include "balance/applications/formulation/APP_FormulationAppl.h"
#include "balance/applications/piececounting/APP_PieceCountingAppl.h"
#include "balance/applications/totaling/APP_TotalingAppl.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/export/PUB_USBStorageProxy.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "publish/PublishChannels.h"
#include "publish/PublishFixture.h"
#include "qz-rpc/srv/RPC_Setup.h"

namespace {

using namespace std::chrono_literals;
using namespace BalanceBusiness;
namespace fs = std::filesystem;

// No printer, no host service.
class Devices final : public SYS_DevicePort_I {
 public:
  // Answering false for every kind leaves the publish code with no printer and no host service, so
  // the file export is the only output these tests wait for.
  bool HasDeviceOfKind(uint32_t) override { return false; }
  bool findServiceSetting(uint32_t) override { return false; }
};

// Collects the PDF files at any depth below the media folder, sorted by path. The error_code
// overloads keep a missing folder from throwing: the loop then never runs and the list is empty,
// which callers read as "no report yet". Sorting makes the order repeatable, but it follows the
// names and not the time of writing, so a new report can land at any index.
std::vector<fs::path> PdfFiles() {
  std::vector<fs::path> files;
  std::error_code error;
  const fs::path media = fs::path(std::getenv("BELSORA_ROOT")) / "media";
  for (auto it = fs::recursive_directory_iterator(media, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error))
    if (it->path().extension() == ".pdf") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

// Joins the text of the pages without a separator. An empty result means that no text could be
// read, which WaitForReports takes as a file still being written.
std::string Text(const fs::path& file) {
  std::string text;
  for (const std::string& page : PdfTest::PdfPageTexts(file.string())) text += page;
  return text;
}

// Fixture that sets up the whole path from the pan to the stick. A test edits settings, calls
// Activate, sets loads with Load, drives the application with Event and picks the report up with
// WaitForReports or NextReport. The managers it touches are process-wide singletons, so whatever
// SetUp installs has to be undone in TearDown.
class PdfReports : public kvel_test::KvelSystem {
 protected:
  void SetUp() override {
    KvelSystem::SetUp();
    // A fatal assertion in the base class only leaves the base's SetUp, so the failure has to be
    // asked for here before anything is built on it.
    if (HasFatalFailure()) return;
    SYS_CallRecorder::Set(&sequence);
    // The ports and the recorder are in place before the first Init call, and TearDown takes them
    // out only after the managers are released. They are plain pointers, two of them to members of
    // this fixture.
    SYS_BusinessPorts::SetApplication(&APP_ApplicationManager_C::Port());
    SYS_BusinessPorts::SetDevice(&devices);
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    APP_ApplicationManager_C::Instance()->Reset();
    // The provider builds applications through these factories, and each call makes a fresh
    // object. The nine types here are the ones ReportRecord knows and the settings loop below
    // covers; a further application needs an entry in all three places.
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_CHECK_WEIGHING,
                                                      [] { return std::make_shared<APP_CheckWeighingAppl_C>(); }));
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_PIECE_COUNTING,
                                                      [] { return std::make_shared<APP_PieceCountingAppl_C>(); }));
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_DYNAMIC_WEIGHING,
                                                      [] { return std::make_shared<APP_DynamicWeighingAppl_C>(); }));
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_FORMULATION,
                                                      [] { return std::make_shared<APP_FormulationAppl_C>(); }));
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_TOTALING,
                                                      [] { return std::make_shared<APP_TotalingAppl_C>(); }));
    ASSERT_TRUE(
        APP_ApplicationProvider_C::SetFactory(APP_TYPE_DENSITY, [] { return std::make_shared<APP_DensityAppl_C>(); }));
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_BACK_WEIGHING,
                                                      [] { return std::make_shared<APP_BackWeighingAppl_C>(); }));
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(
        APP_TYPE_DIFFERENTIAL_WEIGHING, [] { return std::make_shared<APP_DifferentialWeighingAppl_C>(); }));
    char serial[13] = "0012345678";
    // The serial number becomes the start of each report's file name, which the first test checks
    // as the prefix "0012345678_Weighing_".
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), 0);
    PublishTest::SetUpPrintoutAndExport();
    // Settings are edited as raw bytes at fixed offsets. Values wider than a byte go in through
    // memcpy, which needs no alignment and takes exactly as many bytes as the local variable's
    // type, so that type has to match the width of the stored field.
    PublishTest::EditSetting(60240, [](uint8_t* b) {
      b[0] = 0;  // no printout
      b[1] = 1;  // export on
      const int32_t stick = 0;
      const int32_t pdf = 0;
      std::memcpy(b + 8, &stick, 4);
      std::memcpy(b + 12, &pdf, 4);
    });
    // Check weighing: target 12 g, 1 g either side.
    PublishTest::EditSetting(61100, [](uint8_t* b) {
      const uint32_t immediate = 1;
      std::memcpy(b + 112, &immediate, sizeof immediate);
      b[143] = 0;
      // With a symmetric tolerance the one value counts both ways: 12 g and 1 g accept 11 g to 13
      // g. The value initialisation leaves the remaining members zero.
      APP_TargetTolerancesData_ST tt{};
      tt.targetWeightOn = true;
      tt.targetWeight = 12.0;
      tt.toleranceSymmetric = true;
      tt.tolerance = 1.0;
      std::memcpy(b + 152, &tt, sizeof tt);
    });
    // Every report item on in the report settings of the applications, which they hand
    // over when they start.
    for (const uint16_t item : {61600, 61601, 61602, 61603, 61606, 61607, 61608, 61609, 61610})
      PublishTest::EditSetting(item, [](uint8_t* b) {
        // Clearing the record first also ends the title: the 12 characters of "Laboratory 3" are
        // copied without a terminator, and the zero byte behind them serves as one.
        std::memset(b, 0, sizeof(APP_ReportsContextualData_ST));
        std::memcpy(b, "Laboratory 3", 12);
        // The item enumerators double as byte offsets into the record, so this switches on the
        // whole range, both ends included. An item added between the two is covered without a
        // change here.
        for (size_t at = PUB_REPORT_HEADER_TITLE_ON; at <= PUB_REPORT_RESULT_DATE_TIME_ON; ++at) b[at] = 1;
      });
    UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);

    // Fixed answers in place of real checks, so that neither the write protection nor the free
    // space of the machine running the test decides whether a report is exported.
    checks.writeProtected = [] { return false; };
    checks.enoughFreeSpace = [](unsigned long long) { return true; };
    checks.fileServerConnected = [] { return std::optional<bool>(true); };
    PUB_PublishManage_C::SetSinks(&sequence);
    // Only USB storage gets a proxy, any other logical device type gets null. The lambda captures
    // this and reads checks when it is called, so it must not outlive the fixture; TearDown
    // replaces it with an empty factory.
    PUB_PublishManage_C::SetProxyFactory(
        [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE)
            return std::make_shared<PUB_USBStorageProxy_C>(checks);
          return nullptr;
        });
    Manager()->Init();
    // An empty stick: the reports of an earlier case of this process are not this one's.
    std::error_code ignored;
    // Emptied before the stick goes in, not after, since the stick's own folder lies below media.
    // The tests count every PDF found there, so a single leftover file would satisfy a wait too
    // early and break the exact counts.
    fs::remove_all(fs::path(std::getenv("BELSORA_ROOT")) / "media", ignored);
    PublishTest::InsertStick(stickId);
  }
  // Takes things down roughly in the reverse order of SetUp. The test's own reference to the
  // application goes first, so that it does not keep the object alive past the reset of the
  // application manager. The publish manager is released before its factory and sinks are cleared,
  // and the ports and the recorder go last, before the simulator side is shut down by the base
  // class.
  void TearDown() override {
    app.reset();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    Manager()->Release();
    PUB_PublishManage_C::SetProxyFactory({});
    PUB_PublishManage_C::SetSinks(nullptr);
    // The id is still -1 when SetUp stopped before the stick was inserted; there is nothing to
    // close then.
    if (stickId >= 0) (void)PlatformCore::DEV_CommDeviceMngr_C::Instance()->closeDevice(stickId);
    SYS_ELevelingMngr_C::Uninit();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    SYS_BalanceExecute_C::Instance()->Uninit();
    SYS_BusinessPorts::SetDevice(nullptr);
    SYS_BusinessPorts::SetApplication(nullptr);
    SYS_CallRecorder::Set(nullptr);
    KvelSystem::TearDown();
  }
  static PUB_PublishManage_C* Manager() { return PUB_PublishManage_C::Instance(); }
  // Starts an application through the message queue and returns once it is the current one and its
  // report settings have arrived. The type sits in the upper 16 bits of the message parameter, the
  // start mode in the lower ones. When the type is already current the first wait passes at once,
  // so a test that wants a restart activates another type in between. Callers check
  // HasFatalFailure afterwards, because the assertions only leave this method.
  void Activate(APP_ApplicationType_E type) {
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (type << 16) | APP_START_NORMAL));
    ASSERT_TRUE(PrinterTest::WaitFor([&] {
      // Each poll stores the current application in app, which Event and As use from then on. It
      // can be null or still the previous one while the switch is under way.
      app = APP_ApplicationManager_C::Instance()->CurrentApplication();
      return app != nullptr && app->GetApplicationType() == type;
    })) << "application "
        << type << " never started";
    // The application's own report settings, as stored (a title edited just before
    // included): the ones of the application before it may still stand for a moment.
    const uint16_t record = ReportRecord(type);
    ASSERT_NE(record, 0) << "no report record for application " << type;
    // Comparing the id alone would not do, since the record may have been edited since it was last
    // handed over. The bytes in use are therefore compared with those in storage, over the full
    // size of the report settings.
    ASSERT_TRUE(PrinterTest::WaitFor([record] {
      auto* owner = UTL_DataOwner_C::Instance();
      if (owner->GetCurrentPrintParamId() != record) return false;
      auto stored = std::make_unique<BALTypes>();
      uint32_t length = 0;
      (void)owner->GetUserData(record, *stored, length);
      const APP_ReportsContextualData_ST given = owner->GetCurrentPrintParam();
      return std::memcmp(given.bytes, stored->bytes, sizeof given.bytes) == 0;
    })) << "the report settings were not handed over";
  }
  // Maps an application to the id of its report settings record, the same ids that SetUp fills.
  // Zero stands for "no record" and makes Activate fail with a message instead of waiting for a
  // record that never comes.
  static uint16_t ReportRecord(APP_ApplicationType_E type) {
    switch (type) {
      case APP_TYPE_WEIGHING:
        return 61600;
      case APP_TYPE_CHECK_WEIGHING:
        return 61601;
      case APP_TYPE_TOTALING:
        return 61602;
      case APP_TYPE_PIECE_COUNTING:
        return 61603;
      case APP_TYPE_DYNAMIC_WEIGHING:
        return 61606;
      case APP_TYPE_FORMULATION:
        return 61607;
      case APP_TYPE_DENSITY:
        return 61608;
      case APP_TYPE_BACK_WEIGHING:
        return 61609;
      case APP_TYPE_DIFFERENTIAL_WEIGHING:
        return 61610;
      default:
        return 0;
    }
  }
  // Without a tare the net weight equals the load, so one number serves for both.
  void Load(double grams) { Load(grams, grams); }
  // The load on the pan and the stable net it gives (a tare taken off).
  void Load(double grams, double net) {
    // The load is the total on the pan and not an addition: after 10 g, a call with 20 g leaves 20
    // g there. The wait compares the last stable net with the expected one to within 0.005 g. A
    // stable value from an earlier, different load does not pass, but loading the same weight
    // again returns at once.
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    ASSERT_TRUE(PrinterTest::WaitFor(
        [&] { return std::fabs(SYS_WeightMngr_C::Instance()->GetLastStableWeight().netWeight - net) < 0.005; }, 20s))
        << "no stable " << net << " g";
  }
  // Goes straight to the application that Activate stored, not through the message queue, so an
  // Activate has to come first. Some effects show at once and are asserted directly, others arrive
  // later and are waited for.
  void Event(int event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  // Waits for count PDF files whose writes ended (the channel's cycle is done).
  std::vector<fs::path> WaitForReports(size_t count) {
    // The count is a minimum; callers compare the exact number themselves to catch a surplus
    // report. The check is an EXPECT because a fatal assertion cannot be used in a function that
    // returns a value, so after a timeout the list comes back short and the caller has to notice.
    EXPECT_TRUE(PrinterTest::WaitFor(
        [&] {
          const auto files = PdfFiles();
          if (files.size() < count) return false;
          // A file can be listed before its content is complete. Reading text from every one of
          // them holds the wait until the last report can be opened.
          for (const auto& file : files)
            if (Text(file).empty()) return false;
          return true;
        },
        30s))
        << "PDF files: " << PdfFiles().size();
    return PdfFiles();
  }
  // The pages of a report as PNG under the build tree's test artefacts; the file is
  // sound to qpdf and pdftotext, warnings included.
  static void KeepPages(const fs::path& file, const std::string& name) {
    // The checks here are non-fatal, so a damaged report is still copied and can be looked at.
    EXPECT_EQ(PdfTest::PdfProblems(file.string()), "") << name;
    const std::string folder = std::string(BELSORA_BINARY_DIR) + "/test-artefacts/pdf-system";
    fs::create_directories(folder);
    fs::copy_file(file, folder + "/" + name + ".pdf", fs::copy_options::overwrite_existing);
    // Starts at -1 so that a converter that never ran and left the status alone counts as a
    // failure, as only 0 passes.
    int status = -1;
    (void)PdfTest::RunProgram({"pdftoppm", "-png", "-r", "72", file.string(), folder + "/" + name}, &status);
    EXPECT_EQ(status, 0) << name;
  }

  // Waits for the report of one more record and returns its text, its pages kept.
  std::string NextReport(std::vector<fs::path>& seen, const std::string& name) {
    // The list seen holds the reports already handled: with two in it, the wait is for a third.
    // The first path not in the list is taken as the new report and added, so the calls have to
    // follow the order of the records, one call for each. If nothing new turns up the text is
    // empty, and the caller's searches fail too.
    const auto files = WaitForReports(seen.size() + 1);
    EXPECT_EQ(files.size(), seen.size() + 1) << name;
    for (const auto& file : files) {
      if (std::find(seen.begin(), seen.end(), file) != seen.end()) continue;
      seen.push_back(file);
      KeepPages(file, name);
      return Text(file);
    }
    return std::string();
  }

  // Devices and sequence are registered with process-wide objects by address. They are members so
  // that they live until TearDown has withdrawn those pointers.
  Devices devices;
  PublishTest::Sequence sequence;
  PUB_ExportChecks_ST checks;
  std::shared_ptr<APP_UserApplBase_C> app;
  int stickId{-1};
};

TEST_F(PdfReports, ASampleAndASeriesOfThreeGiveTwoReportsAndACheckSampleItsToleranceLine) {
  Activate(APP_TYPE_WEIGHING);
  if (HasFatalFailure()) return;
  Load(12.34);
  Event(41);
  auto files = WaitForReports(1);
  // Exactly one file is required, so a capture that produced two reports fails here. The assertion
  // is fatal because the lines below index the list.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].parent_path().filename(), "Results");
  // A match of rfind at position 0 is a test for a prefix; the rest of the name is left open.
  EXPECT_EQ(files[0].filename().string().rfind("0012345678_Weighing_", 0), 0u) << files[0];
  const std::string single = Text(files[0]);
  EXPECT_NE(single.find("Weighing measurement"), std::string::npos) << single;
  // The title of a single sample is also the beginning of the series title, so the search above
  // would accept a series report as well. This line rules that out.
  EXPECT_EQ(single.find("Weighing measurement series"), std::string::npos) << single;
  EXPECT_NE(single.find("12.34 g"), std::string::npos) << single;
  KeepPages(files[0], "weighing-sample");

  // A series of three, then its result.
  PublishTest::EditSetting(61102, [](uint8_t* b) {
    b[143] = 1;  // measurement series
    b[144] = 1;  // statistics
  });
  // Weighing is still the current application here, and activating it again would pass without a
  // restart. The detour through check weighing makes it start anew with the series settings.
  Activate(APP_TYPE_CHECK_WEIGHING);
  if (HasFatalFailure()) return;
  Activate(APP_TYPE_WEIGHING);
  if (HasFatalFailure()) return;
  // The empty pan also moves the stable weight away from the 12.34 g of the single sample.
  Load(0);
  Event(41);  // the series starts
  for (double grams : {10.0, 20.0, 30.0}) {
    Load(grams);
    Event(41);
    // The next load must not go on before this sample is taken, or the capture could see the wrong
    // weight. The expected count follows from the weight: 10 g gives 1, 20 g gives 2, 30 g gives
    // 3.
    ASSERT_TRUE(PrinterTest::WaitFor([&] {
      BALApplicationResult result{};
      (void)app->getApplicationResult(result);
      return result.sampleCount == static_cast<uint16_t>(grams / 10);
    })) << grams;
  }
  ASSERT_TRUE(APP_ApplicationManager_C::Port().PrintResults());  // the series' result, as the screen asks for it
  // Kept because files is about to be overwritten and its order depends on the names: the series
  // report may be listed before or after the first one. The series adds one file in all, not one
  // for each sample.
  const fs::path first = files[0];
  files = WaitForReports(2);
  ASSERT_EQ(files.size(), 2u);
  const fs::path seriesFile = files[0] == first ? files[1] : files[0];
  const std::string series = Text(seriesFile);
  for (const char* part : {"Weighing measurement series", "Results - Statistics", "Results - Samples", "10.00 g",
                           "20.00 g", "30.00 g", "Average x", "Standard deviation"})
    EXPECT_NE(series.find(part), std::string::npos) << part << "\n" << series;
  KeepPages(seriesFile, "weighing-series");

  // Check weighing: 12.34 g lies within 12 g +/- 1 g.
  Event(34);  // the series ends
  // Only the measurement series switch of the weighing settings is turned off again. Check
  // weighing has its own in record 61100, which SetUp cleared.
  PublishTest::EditSetting(61102, [](uint8_t* b) { b[143] = 0; });
  Activate(APP_TYPE_CHECK_WEIGHING);
  if (HasFatalFailure()) return;
  Load(12.34);
  Event(41);
  files = WaitForReports(3);
  ASSERT_EQ(files.size(), 3u);
  std::string check;
  // The check weighing report is found by its title, since its place in the sorted list is not
  // known. If none carries it, check stays empty and both searches below fail.
  for (const auto& file : files) {
    const std::string text = Text(file);
    if (text.find("Check weighing measurement") == std::string::npos) continue;
    check = text;
    KeepPages(file, "check-weighing-sample");
  }
  // The deviation is measured from the target: 12.34 g less 12 g gives + 0.34 g, inside the 1 g
  // allowed.
  EXPECT_NE(check.find("In tolerance (+ 0.34 g)"), std::string::npos) << check;
  EXPECT_NE(check.find("Check threshold"), std::string::npos) << check;
}

// A report title in Chinese, then one in Russian: each report reads back with it and is
// sound, its Chinese in the East Asian face and its Cyrillic in the Latin one.
TEST_F(PdfReports, ChineseAndCyrillicTitlesGiveSoundReportsThatReadBack) {
  struct Row {
    const char* name;
    // The titles are copied by their length in bytes, not in characters. In UTF-8 the Chinese one
    // has eight characters of 3 bytes and a space, 25 bytes, and the Russian one takes 48. A
    // longer title must still fit into PUB_REPORT_HEADER_TITLE_LENGTH with room for the zero byte.
    std::string title;
    double grams;  // another weight for each sample
  };
  const Row rows[] = {{"chinese", "称量报告 实验室三", 11.11}, {"cyrillic", "Лаборатория 3: взвешивание", 22.22}};
  std::vector<fs::path> seen;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PublishTest::EditSetting(61600, [&](uint8_t* b) {
      // Clears the title field only. The item switches that SetUp turned on stay as they are, and
      // no rest of a longer earlier title remains behind a shorter one.
      std::memset(b, 0, PUB_REPORT_HEADER_TITLE_LENGTH);
      std::memcpy(b, row.title.data(), row.title.size());
    });
    // Started again, so that it takes the title.
    Activate(APP_TYPE_CHECK_WEIGHING);
    if (HasFatalFailure()) return;
    Activate(APP_TYPE_WEIGHING);
    if (HasFatalFailure()) return;
    Load(row.grams);
    Event(41);
    const std::string text = NextReport(seen, std::string("weighing-sample-") + row.name);
    EXPECT_NE(text.find(row.title), std::string::npos) << text;
  }
}

// Dynamic weighing averages the live weights of its measuring time: the module sends
// them continuously.
class PdfReportsOfSeries : public PdfReports {
 protected:
  // Set in a derived fixture so that the cases of PdfReports run without this module parameter.
  void BeforeStart() override {
    SimCall("set_params", "\"values\": [{\"ident\": 339, \"hex\": \"040000000000008000005c4301000000\"}]");
  }
  // Gives the current application as its own type, for the states and results the base class does
  // not offer. The pointer is null when another type is current, so it is called after a
  // successful Activate.
  template <typename App>
  std::shared_ptr<App> As() {
    return std::dynamic_pointer_cast<App>(app);
  }
};

TEST_F(PdfReportsOfSeries, PieceCountingDynamicWeighingFormulationAndTotalingGiveTheirReports) {
  std::vector<fs::path> seen;
  // Piece counting: 10 pieces of 0.5 g as the reference, 10 g on the pan.
  PublishTest::EditSetting(61104, [](uint8_t* b) {
    const uint32_t immediate = 1;
    std::memcpy(b + 112, &immediate, sizeof immediate);
    b[143] = 0;
    // The reference weight is stored as text: the 19 bytes from offset 237 end right before the
    // next field at 256, and clearing them first leaves "0.5" terminated. With this reference the
    // 10 g on the pan make 20 pieces.
    const uint16_t pieces = 10;
    std::memcpy(b + 228, &pieces, sizeof pieces);
    std::memset(b + 237, 0, 19);
    std::memcpy(b + 237, "0.5", 3);
    const uint32_t grams = 0;
    std::memcpy(b + 256, &grams, sizeof grams);
  });
  Activate(APP_TYPE_PIECE_COUNTING);
  if (HasFatalFailure()) return;
  Load(10);
  Event(41);
  const std::string counting = NextReport(seen, "piece-counting-sample");
  for (const char* part : {"Counting measurement", "Reference pieces", "Reference average weight", "0.5 g"})
    EXPECT_NE(counting.find(part), std::string::npos) << part << "\n" << counting;

  // Dynamic weighing: a measurement of 2 s, started by hand.
  PublishTest::EditSetting(61107, [](uint8_t* b) {
    b[143] = 0;
    const uint16_t seconds = 2;
    std::memcpy(b + 152, &seconds, sizeof seconds);
    const int32_t manual = 0;
    std::memcpy(b + 156, &manual, sizeof manual);
  });
  Activate(APP_TYPE_DYNAMIC_WEIGHING);
  if (HasFatalFailure()) return;
  Load(20);
  Event(41);
  // The measurement runs for 2 s after its start, so the result is asked for only when the
  // application reports that it has one.
  ASSERT_TRUE(PrinterTest::WaitFor(
      [&] { return As<APP_DynamicWeighingAppl_C>()->GetState() == APP_DynamicWeighingState_E_Result; }, 30s))
      << "no dynamic result";
  ASSERT_TRUE(APP_ApplicationManager_C::Port().PrintResults());
  const std::string dynamic = NextReport(seen, "dynamic-weighing-sample");
  for (const char* part : {"Measurement duration", "Start mode", "Manual", "Unit"})
    EXPECT_NE(dynamic.find(part), std::string::npos) << part << "\n" << dynamic;
  // The average of about 20 g, marked (the simulator's noise moves the last digits).
  EXPECT_TRUE(std::regex_search(dynamic, std::regex(R"(\* (19\.9|20\.0)[0-9]* g)"))) << dynamic;

  // Formulation: a component of 10 g, then filled up by 3 g.
  PublishTest::EditSetting(61108, [](uint8_t* b) {
    const uint32_t immediate = 1;
    std::memcpy(b + 112, &immediate, sizeof immediate);
  });
  Activate(APP_TYPE_FORMULATION);
  if (HasFatalFailure()) return;
  auto formulation = As<APP_FormulationAppl_C>();
  // The run starts on an empty pan, so that the 10 g placed next are the first component alone.
  Load(0);
  Event(13);
  ASSERT_EQ(formulation->GetState(), APP_FormulationState_E_Ready);
  Load(10);
  Event(32);
  // Both waits are needed: the component in the list shows that the capture was taken, and the
  // ready state shows that the application accepts the next step. The fill-up is requested only
  // after both.
  ASSERT_TRUE(PrinterTest::WaitFor([&] { return formulation->GetEntries().size() == 1; })) << "no component";
  ASSERT_TRUE(PrinterTest::WaitFor([&] { return formulation->GetState() == APP_FormulationState_E_Ready; }));
  Event(6);
  // The first component is still on the pan, so 10 g and the 3 g filled up make a load of 13 g.
  Load(13);
  ASSERT_TRUE(PrinterTest::WaitFor([&] { return formulation->GetState() == APP_FormulationState_E_FillUpLoaded; }));
  Event(14);
  ASSERT_TRUE(PrinterTest::WaitFor([&] { return formulation->GetEntries().size() == 2; })) << "no fill-up";
  ASSERT_TRUE(APP_ApplicationManager_C::Port().PrintResults());
  const std::string formulated = NextReport(seen, "formulation-result");
  for (const char* part : {"Formulation measurement", "Results - Summary", "Count", "Gross total", "Results - Samples",
                           "Gross weight", "Fill up weight"})
    EXPECT_NE(formulated.find(part), std::string::npos) << part << "\n" << formulated;
  // Guards against a value that already carries its unit being given a second one.
  EXPECT_EQ(formulated.find("g g"), std::string::npos) << formulated;
  Event(34);

  // Totaling: 10 g and 20 g, the run finished right after its result is asked for.
  PublishTest::EditSetting(61103, [](uint8_t* b) {
    const uint32_t immediate = 1;
    std::memcpy(b + 112, &immediate, sizeof immediate);
    b[140] = 0;
  });
  Activate(APP_TYPE_TOTALING);
  if (HasFatalFailure()) return;
  auto totaling = As<APP_TotalingAppl_C>();
  // The 10 g are already on the pan when the run starts, so the first Load in the loop returns at
  // once. Starting must not count as a capture: the loop expects one entry after 10 g and two
  // after 20 g.
  Load(10);
  Event(13);
  ASSERT_EQ(totaling->GetState(), APP_ApplicationState_E_SeriesReady);
  for (const double grams : {10.0, 20.0}) {
    Load(grams);
    Event(32);
    ASSERT_TRUE(PrinterTest::WaitFor([&] { return totaling->GetSeries().size() == static_cast<size_t>(grams / 10); }))
        << grams;
  }
  ASSERT_TRUE(APP_ApplicationManager_C::Port().PrintResults());
  // Sent without waiting for the file on purpose. The report has to be built from the samples as
  // they stood when the result was requested, even if the application clears its series in the
  // meantime.
  Event(34);  // the series is finished while the channel builds the report
  const std::string totaled = NextReport(seen, "totaling-result");
  for (const char* part : {"Totaling measurement", "Results - Summary", "Count", "Gross total", "Results - Samples"})
    EXPECT_NE(totaled.find(part), std::string::npos) << part << "\n" << totaled;
  // Both samples, though the run was finished before the report was built.
  EXPECT_TRUE(std::regex_search(totaled, std::regex("Gross weight[^]*Gross weight"))) << totaled;
}

TEST_F(PdfReportsOfSeries, DensityBackWeighingAndDifferentialWeighingGiveTheirReports) {
  std::vector<fs::path> seen;
  // Density of a solid in distilled water at 20.0 degrees, the kit of 5 g tared.
  PublishTest::EditSetting(61109, [](uint8_t* b) {
    const uint32_t immediate = 1;
    std::memcpy(b + 112, &immediate, sizeof immediate);
    b[143] = 0;
    const int32_t solid = 0;
    const int32_t decimals = 4;
    const int32_t water = 1;
    const double temperature = 20.0;
    std::memcpy(b + 152, &solid, sizeof solid);
    std::memcpy(b + 156, &decimals, sizeof decimals);
    std::memcpy(b + 160, &water, sizeof water);
    std::memcpy(b + 256, &temperature, sizeof temperature);
  });
  Activate(APP_TYPE_DENSITY);
  if (HasFatalFailure()) return;
  auto density = As<APP_DensityAppl_C>();
  // The kit alone is on the pan when the preparation starts. Once it has been tared, each later
  // load includes its 5 g and the net is 5 g lower.
  Load(5);
  Event(13);
  ASSERT_EQ(density->GetState(), APP_DensityState_E_Preparation);
  Event(14);
  ASSERT_TRUE(PrinterTest::WaitFor([&] { return density->GetState() == APP_DensityState_E_WaitForSampleInAir; }, 20s))
      << "state " << density->GetState();
  // 15 g on the pan less the 5 g of the kit give 10 g in air.
  Load(15, 10);
  ASSERT_TRUE(PrinterTest::WaitFor([&] { return density->GetState() == APP_DensityState_E_WaitForConfirmInAir; }))
      << "state " << density->GetState();
  Event(14);
  // 11 g less 5 g give 6 g in the liquid. The sample thus loses 4 g to buoyancy, and with water at
  // 0.9982 g/cm3 and air left aside that means a volume of about 4.01 cm3 and a density of about
  // 2.50 g/cm3.
  Load(11, 6);
  ASSERT_TRUE(PrinterTest::WaitFor([&] { return density->GetState() == APP_DensityState_E_WaitForConfirmInLiquid; }))
      << "state " << density->GetState();
  Event(14);
  // A density other than zero is the sign that the calculation has finished; printing sooner could
  // give a report without it.
  ASSERT_TRUE(PrinterTest::WaitFor([&] { return density->GetCurrentResult().density[0] != 0; })) << "no density";
  ASSERT_TRUE(APP_ApplicationManager_C::Port().PrintResults());
  const std::string determined = NextReport(seen, "density-sample");
  for (const char* part : {"Density measurement", "Distilled water", "0.99820 g/cm3", "Weight in air (Net)",
                           "Weight in liquid (Net)", "Sample volume"})
    EXPECT_NE(determined.find(part), std::string::npos) << part << "\n" << determined;
  Event(7);
  // The kit's tare off the module again.
  PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy().ClearTare();
  ASSERT_TRUE(PrinterTest::WaitFor([] { return SYS_WeightMngr_C::Instance()->GetLastWeight().tareMode == 0; }));

  // Back weighing: an intermediate result after the initial weight, then the final one.
  PublishTest::EditSetting(61111, [](uint8_t* b) {
    const uint32_t immediate = 1;
    std::memcpy(b + 112, &immediate, sizeof immediate);
    b[143] = 0;
    b[152] = 0;
    b[153] = 0x02;  // the percentage
    const int32_t decimals = 2;
    const int32_t unsignedValue = 1;
    std::memcpy(b + 156, &decimals, sizeof decimals);
    std::memcpy(b + 160, &unsignedValue, sizeof unsignedValue);
  });
  Activate(APP_TYPE_BACK_WEIGHING);
  if (HasFatalFailure()) return;
  auto back = As<APP_BackWeighingAppl_C>();
  Load(0);
  Event(13);
  ASSERT_TRUE(PrinterTest::WaitFor([&] { return back->GetState() == APP_BACKWEIGHING_PLACE_SAMPLE; }))
      << "state " << back->GetState();
  Load(10);
  ASSERT_TRUE(PrinterTest::WaitFor([&] { return back->GetState() == APP_BACKWEIGHING_SAMPLE_ON; }))
      << "state " << back->GetState();
  Event(14);
  ASSERT_EQ(back->GetState(), APP_BACKWEIGHING_INITIAL_TAKEN);
  // Asked for while only the initial weight is known, which is what makes this report an
  // intermediate one.
  ASSERT_TRUE(APP_ApplicationManager_C::Port().PrintInterMediate());
  const std::string intermediate = NextReport(seen, "back-weighing-intermediate");
  for (const char* part : {"Back weighing measurement", "Intermediate result", "Difference value", "Unsigned",
                           "Initial weight", "Final weight"})
    EXPECT_NE(intermediate.find(part), std::string::npos) << part << "\n" << intermediate;
  // From 10 g to 9.5 g the sample loses 0.5 g, or 5 percent of its initial weight.
  Load(9.5);
  ASSERT_TRUE(PrinterTest::WaitFor([&] { return back->GetState() == APP_BACKWEIGHING_TREATED_ON; }))
      << "state " << back->GetState();
  Event(14);
  ASSERT_EQ(back->GetState(), APP_BACKWEIGHING_BOTH_TAKEN);
  ASSERT_TRUE(APP_ApplicationManager_C::Port().PrintResults());
  const std::string sample = NextReport(seen, "back-weighing-sample");
  // Several captions occur in both reports, so the absence of this one shows that the second file
  // is the final result and not a repeat of the first.
  EXPECT_EQ(sample.find("Intermediate result"), std::string::npos) << sample;
  for (const char* part : {"Result", "Difference weight", "Percentage", "Final weight"})
    EXPECT_NE(sample.find(part), std::string::npos) << part << "\n" << sample;
  Event(14);
  Event(7);

  // Differential weighing: three samples of two back-weighings each, sample by sample,
  // and a third back-weighing added to the second sample.
  PublishTest::EditSetting(61112, [](uint8_t* b) {
    // The other applications store 1 in this place for an immediate capture. Here 0 asks for a
    // stable weight.
    const uint32_t stable = 0;
    std::memcpy(b + 112, &stable, sizeof stable);
    b[143] = 1;  // series identifications and statistics
    b[144] = 1;
    b[152] = 3;
    b[153] = 2;
    const int32_t sampleBySample = 1;
    std::memcpy(b + 156, &sampleBySample, sizeof sampleBySample);
    b[160] = 0;
    b[161] = 0;
    b[162] = 0x02;
    const int32_t decimals = 2;
    std::memcpy(b + 164, &decimals, sizeof decimals);
    b[168] = 1;
  });
  Activate(APP_TYPE_DIFFERENTIAL_WEIGHING);
  if (HasFatalFailure()) return;
  auto differential = As<APP_DifferentialWeighingAppl_C>();
  auto state = [&] { return differential->GetCurrentSample().state; };
  // For states that hold until the test acts. States that may be passed on their own are awaited
  // with waitPast instead.
  auto waitState = [&](int32_t wanted) { return PrinterTest::WaitFor([&] { return state() == wanted; }, 20s); };
  // A capture is followed by the prompt to take the sample off, which an empty pan or
  // the next load may pass at once.
  auto waitPast = [&](int32_t from, int32_t to) {
    // Relies on the sample states being numbered in the order of the procedure, so that a value
    // between from and to means the capture is done and the sample has not gone too far.
    // Reordering the enumerators would break this.
    return PrinterTest::WaitFor([&] { return state() >= from && state() <= to; }, 20s);
  };
  // The treated sample placed, its stable weight on the module, accepted and captured:
  // the round ends with state after or the prompt to take it off.
  auto weighFinal = [&](double grams, int32_t placed, int32_t after) {
    // Emptying the pan first lets the application leave a pending prompt to remove the sample
    // before the treated one is placed.
    Load(0);
    Load(grams);
    ASSERT_TRUE(waitState(placed)) << "state " << state();
    Event(27);
    // When the result check is expected the range shrinks to that single state. Otherwise it
    // reaches up to three states past the placed one, as the prompt may already be over when the
    // first poll looks.
    ASSERT_TRUE(waitPast(after, after == APP_DIFF_SAMPLE_CHECK_RESULT ? after : placed + 3)) << "state " << state();
  };
  Load(0);
  Event(13);
  for (const double initial : {10.0, 20.0, 30.0}) {
    SCOPED_TRACE(initial);
    Load(0);
    ASSERT_TRUE(waitState(APP_DIFF_SAMPLE_PLACE)) << "state " << state();
    Load(initial);
    ASSERT_TRUE(waitState(APP_DIFF_SAMPLE_ON)) << "state " << state();
    Event(27);
    ASSERT_TRUE(waitPast(APP_DIFF_SAMPLE_REMOVE, APP_DIFF_SAMPLE_TREATED_ON_1)) << "state " << state();
    // Each sample loses 0.5 g at its first back-weighing and 1 g in all at the second: the 20 g
    // sample is weighed at 19.5 g and then at 19 g.
    weighFinal(initial - 0.5, APP_DIFF_SAMPLE_TREATED_ON_1, APP_DIFF_SAMPLE_REMOVE_1);
    // Only sent while the prompt still stands. If the application has already moved on, the event
    // would reach a later state.
    if (state() == APP_DIFF_SAMPLE_REMOVE_1) Event(27);  // on to the next back-weighing
    weighFinal(initial - 1.0, APP_DIFF_SAMPLE_TREATED_ON_2, APP_DIFF_SAMPLE_CHECK_RESULT);
    Event(44);
  }
  // With three samples of two back-weighings confirmed, the procedure has to finish by itself; the
  // extra back-weighing is added only afterwards.
  ASSERT_TRUE(PrinterTest::WaitFor([&] { return differential->GetState() == APP_DIFFERENTIAL_FINISHED; }))
      << "state " << differential->GetState();
  // The samples are counted from 1 here, while GetSamples counts from 0, so the sample 2 extended
  // here is the one read at index 1 below.
  ASSERT_TRUE(differential->addBackWeighings(2));
  // The third weight of the 20 g sample, 1.5 g below its initial weight.
  weighFinal(18.5, APP_DIFF_SAMPLE_TREATED_ON_3, APP_DIFF_SAMPLE_CHECK_RESULT);
  Event(44);
  ASSERT_EQ(differential->GetSamples().at(1).finalCount, 3);
  ASSERT_TRUE(APP_ApplicationManager_C::Port().PrintResults());
  const std::string series = NextReport(seen, "differential-weighing-result");
  // The added back-weighing shows in three places: as "2 (1 added)", as a statistics line over 1 |
  // 2 | 3 beside the one over 1 | 2, and as a third final weight.
  for (const char* part : {"Differential weighing measurement", "Back-weighings", "2 (1 added)", "Signed",
                           "Results - Statistics", "Difference weight 1 | 2", "Difference weight 1 | 2 | 3",
                           "Percentage", "Initial weight", "Final weight 2", "Final weight 3"})
    EXPECT_NE(series.find(part), std::string::npos) << part << "\n" << series;
}

}  // namespace
