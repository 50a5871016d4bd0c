// Settings a file may carry that no settings screen would store: a weighing profile
// past the three and a capture mode past the five, imported for basic weighing, piece
// counting and check weighing; numbers of samples and back-weighings and difference
// decimal places out of their ranges, imported for differential and back weighing; a
// profile colour, a test-weight number and combined-weight members past their lists,
// imported with the quality settings; a selected test weight past the list, a profile
// past the three, an hour of 25 and 255 repetitions for the adjustments and routine
// tests. Then the application or routine test on the
// application bench, started, a sample captured, printed and exported in every file
// type.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "AppBench.h"
#include "ApplicationSettingsRecords.h"
#include "BusinessFixture.h"
#include "PublishCapture.h"
#include "WeightsFixture.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/applications/backweighing/APP_BackWeighingAppl.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingAppl.h"
#include "balance/applications/tests/APP_EccentricityTest.h"
#include "balance/applications/tests/APP_RepeatabilityTest.h"
#include "balance/applications/tests/APP_SensitivityTest.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/importexport/EXP_ImportExport.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatApplication.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatContextualSetting.h"
#include "balance/publish/formatter/txt/PUB_TxtFormatApplication.h"
#include "balance/publish/formatter/xml/PUB_XmlFormatApplication.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "xml/UTL_XmlDoc.h"

namespace BusinessTest {
namespace {
using namespace BalanceBusiness;
using Lines = PUB_PrinterFormatter_C::Lines;

// Answers the questions about storage devices with yes, so export and import to USB do not depend
// on a device in the machine running the tests. The fixture owns the object and lends out its
// address.
class PresentStorage final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  bool isExistUSBStorage() override { return true; }
  bool isAvailableFileServer() override { return true; }
};

// One application as the first test drives it: its XML element and settings record, the type to
// activate, the type its sample is published under, and the functions that print and write it. The
// pointers let one test body serve the three rows of kBench. TXT and PDF writers are not held
// here, because the test picks them by type.
struct Application {
  ApplicationItems items;
  APP_ApplicationType_E type;
  PUB_PublishType_E sample;
  void (*print)(const PUB_SingleSample_ST&, Lines&);
  void (*printSettings)(Lines&);
  int (*csv)(const PUB_SingleSample_ST&, const std::string&);
  int (*xml)(const PUB_SingleSample_ST&, const std::string&);
};

const Application kBench[] = {
    {kBasic, APP_TYPE_WEIGHING, PUB_TYPE_BASIC_SAMPLE, &PUB_PrinterFormatApplication_C::PrintingBasicWeighingWeight,
     &PUB_PrinterFormatContextualSetting_C::FormatBasicWeighingSetting,
     &PUB_CsvFormatApplication_C::PublishBasicWeighingWeight, &PUB_XmlFormatApplication_C::PublishBasicWeighingWeight},
    {kCounting, APP_TYPE_PIECE_COUNTING, PUB_TYPE_PIECE_SAMPLE,
     &PUB_PrinterFormatApplication_C::PrintingPieceCountingWeight,
     &PUB_PrinterFormatContextualSetting_C::FormatPieceCountingSetting,
     &PUB_CsvFormatApplication_C::PublishPieceCountingSample, &PUB_XmlFormatApplication_C::PublishPieceCountingWeight},
    {kCheck, APP_TYPE_CHECK_WEIGHING, PUB_TYPE_CHECK_SAMPLE,
     &PUB_PrinterFormatApplication_C::PrintingCheckWeighingWeight,
     &PUB_PrinterFormatContextualSetting_C::FormatCheckWeighingSetting,
     &PUB_CsvFormatApplication_C::PublishCheckWeighingSample, &PUB_XmlFormatApplication_C::PublishCheckWeighingWeight},
};

// A printer to publish to, as the device manager reports it.
struct Printer : SYS_DevicePort_I {
  bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
  bool findServiceSetting(uint32_t) override { return false; }
};

// A test first brings the out-of-range values into the store through a real import and asserts
// that they arrived. Then it starts the application, feeds weights with Feed, sends operator steps
// with Event and, where results matter, collects them with Published. The storage and printer
// objects are members whose addresses are handed to global holders, so TearDown has to withdraw
// them before the fixture is destroyed.
class ImportedSettingsOnTheBench : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so the failure is asked
    // for here before anything is built on it.
    if (HasFatalFailure()) return;
    // Has to come before SetFactory, because the reset would undo a registration made ahead of it.
    // It also keeps factories that another test registered from reaching this one.
    APP_ApplicationProvider_C::ResetFactories();  // piece counting and check weighing
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));
    StartPublishing();
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&m_storage);
  }
  void TearDown() override {
    // The application goes first, while the device port and the storage access still point to live
    // objects; the pointers are cleared after it.
    manager()->Reset();
    SYS_BusinessPorts::SetDevice(nullptr);
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(nullptr);
    AppBench::TearDown();
  }
  static void Put(uint16_t id, const Bytes& bytes) {
    auto value = std::make_unique<BALTypes>();
    std::memcpy(value->bytes, bytes.data(), bytes.size());
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1) << id;
  }
  static APP_GeneralSetting_ST General(uint16_t id) {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
    // The general settings stand at the front of an application's record, so copying just their
    // size from the first byte is enough, whichever of the applications the id belongs to.
    APP_GeneralSetting_ST general{};
    std::memcpy(&general, value->bytes, sizeof general);
    return general;
  }
  // The seeded applications exported, the application's element given the values of the
  // file, and imported again.
  void ImportHostile(const char* element, const std::vector<std::pair<std::string, std::string>>& values) {
    // The seeds are written at each call, so a round of a test starts from valid settings and not
    // from the numbers the previous round imported.
    for (const auto& [id, bytes] : SeededApplicationItems()) Put(id, bytes);
    const std::string path = m_root->folder() + "/hostile.vke";
    ASSERT_FALSE(EXP_ImportExport_C::exportSettings(CFG_STORAGE_USB, false, false, true, false, path));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    pugi::xml_node application = doc.child("Export").child("ApplicationSettings").child(element);
    ASSERT_TRUE(application);
    for (const auto& [at, text] : values) {
      pugi::xml_node node = application.first_element_by_path(at.c_str());
      // Setting the text of a null pugixml node does nothing and raises no error, so a misspelt
      // path would leave the seeded value in place and the test would run on ordinary settings.
      ASSERT_TRUE(node) << at;
      (void)node.text().set(text.c_str());
    }
    ASSERT_TRUE(doc.save_file(path.c_str()));
    // The edited file was saved by pugixml, so it is loaded and saved once more by the project's
    // own XML class before the import reads it.
    Utilities::UTL_XmlDoc_C checked;
    ASSERT_TRUE(checked.loadFile(path, false));
    ASSERT_TRUE(checked.saveFile(path, true));
    ASSERT_FALSE(EXP_ImportExport_C::importSettings(CFG_STORAGE_USB, false, false, true, false, path));
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush(10000));
  }
  void Event(uint32_t event) {
    manager()->CurrentApplication()->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event));
  }
  // Results go to the printer: the publishing settings' printer and series switches.
  void PublishResults() {
    SYS_BusinessPorts::SetDevice(&m_printer);
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(60240, *value, length);
    // The record was read first so that just these two switches change and its other bytes are
    // written back as they were.
    value->bytes[0] = 1;
    value->bytes[2] = 1;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60240, value.get()), 1);
    // Through to storage before the application starts, as on a balance at rest: a
    // change delivered to the application while it writes a sample under its lock waits
    // for that lock, and the writer for the delivery.
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush(10000));
  }
  // Written as CSV, XML, TXT and PDF.
  template <typename Record>
  void ExportAll(const Record& record, int (*csv)(const Record&, const std::string&),
                 int (*xml)(const Record&, const std::string&), int (*txt)(const Record&, const std::string&),
                 bool (*pdf)(const Record&, const std::string&), const std::string& folder) {
    // The folder has to be new for each call, because the count below takes in whatever already
    // lies there. The callers put the row's value into the name: 0 samples give differential-0 and
    // 255 give differential-255.
    std::filesystem::create_directories(folder);
    EXPECT_EQ(csv(record, folder + "/result.csv"), 1);
    EXPECT_EQ(xml(record, folder + "/result.xml"), 1);
    EXPECT_EQ(txt(record, folder + "/result.txt"), 1);
    EXPECT_TRUE(pdf(record, folder + "/result.pdf"));
    // Four writers, four files: a fifth would mean that one of them wrote something extra, and the
    // count of .pdf files makes sure the report itself is among them.
    size_t files = 0;
    size_t pdfs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      pdfs += entry.path().extension() == ".pdf" ? 1 : 0;
      ++files;
    }
    EXPECT_EQ(files, 4u);
    EXPECT_EQ(pdfs, 1u);
  }
  // A series the previous round left open would keep the application's settings.
  static void CloseSeries(uint16_t state) {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(state, *value, length);
    // Clears as many bytes as the store reports for this record, so it works for the pause record
    // of either application without knowing its layout.
    std::memset(value->bytes, 0, length);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(state, value.get()), 1);
  }
  // Taking the requests empties the capture, so those of other types are gone after this call. A
  // test that wants two types has to ask between the steps that publish them, as differential
  // weighing does before and after the series result.
  std::vector<AppTest::PublishRequest> Published(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    for (auto& r : m_publish->Take())
      if (r.type == type) found.push_back(r);
    return found;
  }

  PresentStorage m_storage;
  Printer m_printer;
};

// Weighing profile 7 and capture mode 99: stored as the file gives them, and every user
// of them bounds them: the application keeps the profile it has and waits for stability,
// the printouts show no profile name and no mode, and the files are written, a PDF
// report among them.
TEST_F(ImportedSettingsOnTheBench, AProfileAndACaptureModeBeyondTheirListsRunPrintAndExport) {
  for (const Application& a : kBench) {
    SCOPED_TRACE(a.items.element);
    // Besides the two numbers under test, the series and automatic tare are switched off, so that
    // one load gives one sample and its net weight is the load itself.
    ImportHostile(a.items.element, {{"WeighingConfiguration/WeighingProfile", "7"},
                                    {"WeighingConfiguration/WeightCaptureMode", "99"},
                                    {"WeighingConfiguration/SeriesStatistics/MeasurementSeries", "0"},
                                    {"Automation/AutomaticTare", "0"}});
    const APP_GeneralSetting_ST general = General(a.items.settings);
    // Shows that the import stored 7 and 99 unchanged. If it bounded them itself, the rest of the
    // test would run with ordinary settings and prove nothing.
    ASSERT_EQ(general.weighingProfileIndex, 7);
    ASSERT_EQ(general.captureMode, 99u);

    manager()->ActivateApplication(a.type, APP_START_NORMAL);
    ASSERT_NE(manager()->CurrentApplication(), nullptr);
    ASSERT_EQ(manager()->CurrentApplication()->GetApplicationType(), a.type);
    // An unstable 10 g lies on the pan when the capture is asked for. The requests so far are
    // thrown away, so the count below starts from here.
    Feed(10, false);
    (void)m_publish->Take();
    Event(41);
    Word(2, 6);  // the module waits for stability and a stable weight ends it
    Feed(75, true);
    Word(2, 1);
    const auto samples = Published(a.sample);
    ASSERT_EQ(samples.size(), 1u);
    const PUB_SingleSample_ST& sample = samples[0].record->singleSample;
    // 75 and not 10: the sample came from the stable weight fed after the request, so capture mode
    // 99 did not take the weight at once.
    EXPECT_DOUBLE_EQ(sample.weight.netWeight, 75);

    Lines printed;
    a.print(sample, printed);
    EXPECT_FALSE(printed.empty());
    Lines settings;
    a.printSettings(settings);
    const auto profile = std::find_if(settings.begin(), settings.end(),
                                      [](const std::string& line) { return line.rfind("- Weighing profile", 0) == 0; });
    ASSERT_NE(profile, settings.end()) << testing::PrintToString(settings);
    EXPECT_NE(profile->find("---"), std::string::npos) << *profile;
    // Profile 7 keeps its line and shows dashes, while capture mode 99 loses the whole line, hence
    // the count of 0.
    EXPECT_EQ(std::count_if(settings.begin(), settings.end(),
                            [](const std::string& line) { return line.rfind("- Capture mode", 0) == 0; }),
              0)
        << testing::PrintToString(settings);

    const std::string folder = m_root->folder() + "/export/" + a.items.element;
    std::filesystem::create_directories(folder);
    EXPECT_EQ(a.csv(sample, folder + "/sample.csv"), 1);
    EXPECT_EQ(a.xml(sample, folder + "/sample.xml"), 1);
    // Piece counting is left out of the TXT step, so its folder ends up with three files, CSV, XML
    // and PDF, where the others have four.
    if (a.type != APP_TYPE_PIECE_COUNTING) {
      const auto txt = a.type == APP_TYPE_WEIGHING ? &PUB_TxtFormatApplication_C::PublishBasicWeighingWeight
                                                   : &PUB_TxtFormatApplication_C::PublishCheckWeighingWeight;
      EXPECT_EQ(txt(sample, folder + "/sample.txt"), 1);
    }
    // Every application of the bench has its PDF report.
    const auto pdf = a.type == APP_TYPE_WEIGHING         ? &PUB_PdfFormatApplication_C::PublishBasicWeighingWeight
                     : a.type == APP_TYPE_CHECK_WEIGHING ? &PUB_PdfFormatApplication_C::PublishCheckWeighingWeight
                                                         : &PUB_PdfFormatApplication_C::PublishPieceCountingWeight;
    EXPECT_TRUE(pdf(sample, folder + "/sample.pdf"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/sample.pdf"));
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, a.type == APP_TYPE_PIECE_COUNTING ? 3u : 4u);
    manager()->CurrentApplication()->PublishFinish();
    manager()->Reset();
  }
}

// Samples 0 and 255 and back-weighings 9 are stored as the file gives them; differential
// weighing runs 1 and 200 samples of 3 back-weighings. Decimal places -3 and 40 are
// stored too, and every difference is shown with 0 and 12. One sample weighed with all
// its back-weighings, the series result printed with its settings and exported.
TEST_F(ImportedSettingsOnTheBench, DifferentialWeighingWithSampleCountsAndDecimalPlacesBeyondTheirRanges) {
  struct Row {
    std::string samples;
    std::string decimals;
    size_t running;
    std::string percent;  // the first back-weighing's difference in percent
  };
  // The first back-weighing is 9.5 g after 10 g, a change of -0.5 / 10 = -5 %. It is written
  // without decimals in the first row and with twelve zeros after the point in the second.
  const Row rows[] = {{"0", "-3", 1, "-5 %"}, {"255", "40", 200, "-5.000000000000 %"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.samples);
    CloseSeries(kDifferential.pause);
    // The values that are not under test are fixed as well, because the weighing steps below
    // depend on them: without a tare container, for one, the first weight on the pan is the
    // initial weight.
    ImportHostile(kDifferential.element, {{"IDFormat/TaskID3/InputPrompt", "0"},
                                          {"MainConfiguration/Samples", row.samples},
                                          {"MainConfiguration/Backweighings", "9"},
                                          {"MainConfiguration/WeighingSequence", "1"},
                                          {"MainConfiguration/SpillCorrection", "0"},
                                          {"MainConfiguration/TareContainer", "0"},
                                          {"MainConfiguration/DifferenceUnit", "30"},
                                          {"MainConfiguration/DecimalPlaces", row.decimals},
                                          {"WeighingConfiguration/WeightCaptureMode", "1"}});
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(kDifferential.settings, *value, length);
    APP_DifferentialWeighingData_ST stored{};
    std::memcpy(&stored, value->bytes, sizeof stored);
    ASSERT_EQ(stored.sampleNumber, static_cast<uint8_t>(std::stoi(row.samples)));
    ASSERT_EQ(stored.backWeighingNumber, 9);
    ASSERT_EQ(stored.decimalPlaces, std::stoi(row.decimals));

    PublishResults();
    Feed(0);
    manager()->ActivateApplication(APP_TYPE_DIFFERENTIAL_WEIGHING, APP_START_NORMAL);
    // The cast gives null if another application is active. app becomes a further owner of the
    // application, which is why it is released before the manager's reset.
    auto app = std::dynamic_pointer_cast<APP_DifferentialWeighingAppl_C>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr);
    // The samples are set up at activation from the bounded number, 1 or 200, though the record
    // still says 0 or 255.
    ASSERT_EQ(app->GetSamples().size(), row.running);
    Event(13);
    (void)m_publish->Take();
    // The initial weight, then three back-weighings, the most the application allows;
    // the operator confirms each back-weighing after the first.
    struct Step {
      double grams;
      int32_t after;
    };
    // After the third back-weighing the state is the check of the result and no fourth removal,
    // although 9 back-weighings are stored.
    const Step steps[] = {{10, APP_DIFF_SAMPLE_REMOVE},
                          {9.5, APP_DIFF_SAMPLE_REMOVE_1},
                          {9.25, APP_DIFF_SAMPLE_REMOVE_2},
                          {9, APP_DIFF_SAMPLE_CHECK_RESULT}};
    for (const Step& step : steps) {
      // The states are compared by their enumeration values. The steps to 10 and 9.5 g skip this
      // event; those to 9.25 and 9 g start with it.
      if (step.after > APP_DIFF_SAMPLE_REMOVE_1) Event(27);
      // The pan is emptied before each load, and the load is fed again after the event so that a
      // capture waiting for a reading receives one.
      Feed(0);
      Feed(step.grams);
      Event(27);
      Feed(step.grams);
      ASSERT_EQ(app->GetCurrentSample().state, step.after) << step.grams;
    }
    const auto sample = app->GetSamples().at(0);
    EXPECT_EQ(sample.finalCount, 3);
    EXPECT_STREQ(sample.finals[0].differencePercent, row.percent.c_str());
    // The third back-weighing, 9 g less 10 g. The difference in grams reads the same in both rows;
    // the decimal places under test change the percentage.
    EXPECT_STREQ(sample.finals[2].difference, "-1.00 g");
    // One for the initial weight and three for the back-weighings. This call also empties the
    // capture, so that it holds nothing older when the series result is asked for.
    EXPECT_EQ(Published(PUB_TYPE_TRANSFER_SAMPLE).size(), 4u) << "one per captured weight";
    Event(33);
    const auto results = Published(PUB_TYPE_DIFFERENTIAL_RESULT);
    ASSERT_EQ(results.size(), 1u);
    const PUB_FormatUnion& record = *results[0].record;
    // The series result counts the samples set up, not those weighed, so in the second row the
    // record printed and exported below counts 200 samples with one weighed.
    EXPECT_EQ(record.applicationResult.resultNumber, row.running);

    Lines printed;
    PUB_PrinterFormatApplication_C::PrintingDifferentialWeighingResult(record.applicationResult, printed);
    EXPECT_FALSE(printed.empty());
    Lines settings;
    PUB_PrinterFormatContextualSetting_C::FormatDifferentialWeighingSetting(settings);
    EXPECT_FALSE(settings.empty());
    ExportAll(record.applicationResult, &PUB_CsvFormatApplication_C::PublishDiffWeighResult,
              &PUB_XmlFormatApplication_C::PublishDiffWeighResult, &PUB_TxtFormatApplication_C::PublishDiffWeighResult,
              &PUB_PdfFormatApplication_C::PublishDiffWeighResult,
              m_root->folder() + "/export/differential-" + row.samples);
    // The test's own reference goes first, so that the application does not outlive the reset and
    // reach into the next row.
    app.reset();
    manager()->Reset();
  }
}

// Decimal places -3 and 40: back weighing shows its percentages with 0 and 12.
TEST_F(ImportedSettingsOnTheBench, BackWeighingWithDecimalPlacesBeyondTheirRange) {
  struct Row {
    std::string decimals;
    std::string percent;
    std::string atroDry;
  };
  // From 10 g to 9.5 g, 0.5 g is lost: 0.5 / 10 = 5 %. The other value relates the start to the
  // rest, 10 / 9.5 = 105.263157894737 %, rounded to twelve decimals or to none.
  const Row rows[] = {{"-3", "5 %", "105 %"}, {"40", "5.000000000000 %", "105.263157894737 %"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.decimals);
    CloseSeries(kBack.pause);
    ImportHostile(kBack.element, {{"MainConfiguration/TareContainer", "0"},
                                  {"MainConfiguration/DifferenceUnit", "30"},
                                  {"MainConfiguration/DecimalPlaces", row.decimals},
                                  {"WeighingConfiguration/WeightCaptureMode", "1"},
                                  {"WeighingConfiguration/SeriesStatistics/MeasurementSeries", "0"}});
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(kBack.settings, *value, length);
    APP_BackWeighingData_ST stored{};
    std::memcpy(&stored, value->bytes, sizeof stored);
    ASSERT_EQ(stored.decimalPlaces, std::stoi(row.decimals));

    PublishResults();
    Feed(0);
    manager()->ActivateApplication(APP_TYPE_BACK_WEIGHING, APP_START_NORMAL);
    auto app = std::dynamic_pointer_cast<APP_BackWeighingAppl_C>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr);
    Event(13);
    (void)m_publish->Take();
    // The initial weight and the back weight. The pan is emptied before each, and the event that
    // captures comes when the load already lies there.
    for (double grams : {10.0, 9.5}) {
      Feed(0);
      Feed(grams);
      Event(14);
    }
    // The state decides what the next event 14 does: twice it took a weight, and now that both are
    // taken it publishes the sample. The state is asserted first so that a lost weight fails here.
    ASSERT_EQ(app->GetState(), APP_BACKWEIGHING_BOTH_TAKEN);
    Event(14);
    const auto samples = Published(PUB_TYPE_BACK_WEIGHING_SAMPLE);
    ASSERT_EQ(samples.size(), 1u);
    const PUB_FormatUnion& record = *samples[0].record;
    EXPECT_STREQ(record.backWeighingResult.differencePercent, row.percent.c_str());
    EXPECT_STREQ(record.backWeighingResult.atroAD, row.atroDry.c_str());

    Lines printed;
    PUB_PrinterFormatApplication_C::PrintingBackWeighingWeight(record.backWeighingResult, printed);
    EXPECT_FALSE(printed.empty());
    Lines settings;
    PUB_PrinterFormatContextualSetting_C::FormatBackWeighingSetting(settings);
    EXPECT_FALSE(settings.empty());
    ExportAll(
        record.backWeighingResult, &PUB_CsvFormatApplication_C::PublishBackWeight,
        &PUB_XmlFormatApplication_C::PublishBackweighingWeight, &PUB_TxtFormatApplication_C::PublishBackWeighingWeight,
        &PUB_PdfFormatApplication_C::PublishBackweighingWeight, m_root->folder() + "/export/back-" + row.decimals);
    Event(7);
    app.reset();
    manager()->Reset();
  }
}

// Indicator colour 9, test-weight number 40 and the members of a combined weight with
// every bit set: stored as the file gives them; the settings printout, the adjustment
// printout of the test weight and the sensitivity test started on it read them within
// their lists.
TEST_F(ImportedSettingsOnTheBench, QualitySettingsBeyondTheirListsPrintAndStartARoutineTest) {
  // A single weight of 100 g and a combined weight made of it.
  auto entry = std::make_unique<BALArrayTypes>();
  CFG_Test_Weight_ST weight{};
  weight.isUsed = 1;
  weight.isSingle = 1;
  std::strcpy(weight.weightName, "W100");
  std::strcpy(weight.nominal, "100.00");
  std::memcpy(entry->bytes, &weight, sizeof weight);
  ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60031, 0, entry.get()), 1);
  // Cleared completely before the second entry is filled, because isSingle and the single weight's
  // name would otherwise carry over into the combined weight.
  weight = {};
  weight.isUsed = 1;
  std::strcpy(weight.combinedName, "C100");
  std::strcpy(weight.combinedNominal, "100.00");
  // Each bit stands for an entry of the weight list, so 1 names entry 0, the single weight written
  // above.
  weight.memberMask = 1;
  std::memcpy(entry->bytes, &weight, sizeof weight);
  ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60031, 1, entry.get()), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush(10000));

  const std::string path = m_root->folder() + "/quality.vke";
  ASSERT_FALSE(EXP_ImportExport_C::exportSettings(CFG_STORAGE_USB, false, false, false, true, path));
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(path.c_str()));
  pugi::xml_node group = doc.child("Export").child("QualitySettings");
  pugi::xml_node profile = group.child("WeighingProfiles").child("WeighingProfile1");
  ASSERT_TRUE(profile);
  profile.attribute("IsEnabled").set_value("1");
  profile.child("Indicator").attribute("IsEnabled").set_value("1");
  profile.child("Indicator").child("IndicatorColor").text().set("9");
  pugi::xml_node list = group.child("TestWeightList");
  ASSERT_TRUE(list.child("TestWeight1") && list.child("TestWeight2"));
  list.child("TestWeight1").child("TestWeightSequno").text().set("40");
  list.child("TestWeight2").child("TestWeightSequno").text().set("40");
  // 65535 is 0xFFFF, 16 bits set, while this test put two entries into the list, so most of the
  // members it names were not filled in here.
  list.child("TestWeight2").child("TestWeightSelectionList").text().set("65535");
  ASSERT_TRUE(doc.save_file(path.c_str()));
  Utilities::UTL_XmlDoc_C checked;
  ASSERT_TRUE(checked.loadFile(path, false));
  ASSERT_TRUE(checked.saveFile(path, true));
  ASSERT_FALSE(EXP_ImportExport_C::importSettings(CFG_STORAGE_USB, false, false, false, true, path));
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush(10000));

  uint32_t length = 0;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->GetUserDataByOffset(60032, entry.get(), length, 0, 1), 1);
  int32_t colour = 0;
  std::memcpy(&colour, entry->bytes + CFG_Tolerance_Profile_ST::kTagColor, sizeof colour);
  ASSERT_EQ(colour, 9);
  ASSERT_EQ(UTL_DataOwner_C::Instance()->GetUserDataByOffset(60031, entry.get(), length, 1, 1), 1);
  std::memcpy(&weight, entry->bytes, sizeof weight);
  // Both numbers must have arrived unbounded, or the printouts and the start below would work on
  // ordinary values.
  ASSERT_EQ(weight.index, 40);
  ASSERT_EQ(weight.memberMask, 0xFFFF);

  // The sensitivity test on the combined weight, with the first profile.
  auto value = std::make_unique<BALTypes>();
  (void)UTL_DataOwner_C::Instance()->GetUserData(61113, *value, length);
  CFG_SensitivityTest_Setting_ST sensitivity{};
  std::memcpy(&sensitivity, value->bytes, sizeof sensitivity);
  sensitivity.general.weighingProfileIndex = 0;
  // The position in the weight list, counted from 0, and not the number 40 stored in the weight: 1
  // is the combined weight.
  sensitivity.testPoint1.testWeightIndex = 1;
  std::strcpy(sensitivity.testPoint1.nominal, "100.00");
  std::strcpy(sensitivity.testPoint1.controlLimit, "0.5");
  sensitivity.testPoint1.warningLimitOn = 0;
  sensitivity.testPoint1.limitUnit = 0;
  std::memcpy(value->bytes, &sensitivity, sizeof sensitivity);
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61113, value.get()), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush(10000));

  Lines settings;
  PUB_PrinterFormatContextualSetting_C::FormatSensitivitySetting(settings);
  EXPECT_FALSE(settings.empty());
  Lines basic;
  // These settings name a weighing profile too, so they are printed while the first profile
  // carries colour 9.
  PUB_PrinterFormatContextualSetting_C::FormatBasicWeighingSetting(basic);
  EXPECT_FALSE(basic.empty());

  ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_SENSITIVITY_TEST,
                                                    [] { return std::make_shared<APP_SensitivityTest_C>(); }));
  Feed(0);
  manager()->ActivateApplication(APP_TYPE_SENSITIVITY_TEST, APP_START_NORMAL);
  ASSERT_NE(manager()->CurrentApplication(), nullptr);
  Event(13);
  Feed(0);
  auto test = std::dynamic_pointer_cast<APP_SensitivityTest_C>(manager()->CurrentApplication());
  ASSERT_NE(test, nullptr);
  // State 0 counts as not started; any other value shows that neither the number 40 nor the full
  // member mask made the test refuse.
  EXPECT_NE(test->GetState(), 0u) << "the test started on the combined weight";
  test.reset();
  manager()->Reset();
}

// A selected test weight of 12, weighing profile 7, a start hour of 25 and 255
// repetitions: stored as the file gives them; each routine test then refuses its start
// with one WARN line, and no reader goes past a table.
TEST_F(ImportedSettingsOnTheBench, RoutineTestsWithNumbersBeyondTheirRangesRefuseToStart) {
  auto entry = std::make_unique<BALArrayTypes>();
  // One valid weight in entry 0. The repeatability test selects it, so its start gets past the
  // choice of weight and is refused for its 255 repetitions, while the other two tests point to
  // entry 12.
  CFG_Test_Weight_ST weight{};
  weight.isUsed = 1;
  weight.isSingle = 1;
  std::strcpy(weight.weightName, "W100");
  std::strcpy(weight.nominal, "100.00");
  std::memcpy(entry->bytes, &weight, sizeof weight);
  ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60031, 0, entry.get()), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush(10000));

  const std::string path = m_root->folder() + "/quality.vke";
  ASSERT_FALSE(EXP_ImportExport_C::exportSettings(CFG_STORAGE_USB, false, false, false, true, path));
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(path.c_str()));
  pugi::xml_node group = doc.child("Export").child("QualitySettings");
  // ASSERT needs a function returning void, as this lambda does. A path that is not found fails
  // with its name, but the remaining values are still set.
  const auto set = [&](const char* at, const char* text) {
    pugi::xml_node node = group.first_element_by_path(at);
    ASSERT_TRUE(node) << at;
    (void)node.text().set(text);
  };
  set("AdjustmentSetting/InternalAdjustment/Specification/WeighingProfile", "7");
  set("AdjustmentSetting/InternalAdjustment/Management/Planning/Schedule/StartTime1/Hour", "25");
  set("AdjustmentSetting/ExternalAdjustment/SelectedTestWeight", "12");
  set("AdjustmentSetting/ExternalAdjustment/Specification/WeighingProfile", "7");
  // The three tests share the element paths for profile and start hour. The joined text is a
  // temporary that lives until the call of set returns, long enough for its c_str.
  for (const char* test : {"SensitivityTest", "RepeatabilityTest", "EccentricityTest"}) {
    set((std::string(test) + "/Specification/WeighingProfile").c_str(), "7");
    set((std::string(test) + "/Management/Planning/StartTime/Hour").c_str(), "25");
  }
  set("SensitivityTest/TP1SelectedTestWeightIndex", "12");
  set("EccentricityTest/SelectedTestWeightIndex", "12");
  set("RepeatabilityTest/SelectedTestWeightIndex", "0");
  set("RepeatabilityTest/Specification/NumberOfRepetitions", "255");
  ASSERT_TRUE(doc.save_file(path.c_str()));
  Utilities::UTL_XmlDoc_C checked;
  ASSERT_TRUE(checked.loadFile(path, false));
  ASSERT_TRUE(checked.saveFile(path, true));
  ASSERT_FALSE(EXP_ImportExport_C::importSettings(CFG_STORAGE_USB, false, false, false, true, path));
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush(10000));

  // Works for any of the record types below: out gives the size, and the stored length has to
  // match it exactly before the bytes are copied, so a changed record size fails here and not in a
  // field further down.
  const auto record = [](uint16_t id, auto& out) {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
    ASSERT_EQ(length, sizeof out) << id;
    std::memcpy(&out, value->bytes, sizeof out);
  };
  CFG_InternalAdjustment_Setting_ST internal{};
  record(61116, internal);
  // These checks show that the numbers went into the store as the file had them; the refusals
  // further down are therefore the work of the routine tests and not of the import.
  EXPECT_EQ(internal.general.weighingProfileIndex, 7);
  EXPECT_EQ(internal.automaticAdjustment.starts[0].time.hour, 25);
  // The byte the automatic adjustment's schedule reads the first hour from: its own tests
  // skip an hour of 25 with a warning, on this record.
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&internal)[189 + 5 + 1], 25);
  CFG_ExternalAdjustment_Setting_ST external{};
  record(61117, external);
  EXPECT_EQ(external.selectedTestWeightIndex, 12);
  CFG_SensitivityTest_Setting_ST sensitivity{};
  record(61113, sensitivity);
  EXPECT_EQ(sensitivity.testPoint1.testWeightIndex, 12);
  EXPECT_EQ(sensitivity.schedule.startTime.hour, 25);
  CFG_RepeatabilityTest_Setting_ST repeatability{};
  record(61115, repeatability);
  EXPECT_EQ(repeatability.numberOfRepetitions, 255);
  EXPECT_EQ(repeatability.general.weighingProfileIndex, 7);
  CFG_EccentricityTest_Setting_ST eccentricity{};
  record(61114, eccentricity);
  EXPECT_EQ(eccentricity.testPoint.testWeightIndex, 12);

  struct Test {
    APP_ApplicationType_E type;
    std::function<std::shared_ptr<APP_UserApplBase_C>()> make;
    const char* refusal;
  };
  // Index 12 stops the sensitivity and eccentricity tests, and 255 repetitions stop the
  // repeatability test. Profile 7 and hour 25 are set in the three as well but are not what the
  // messages name.
  const Test tests[] = {
      {APP_TYPE_SENSITIVITY_TEST, [] { return std::make_shared<APP_SensitivityTest_C>(); },
       "test point 1 has no valid test weight (index 12)"},
      {APP_TYPE_REPEATABILITY_TEST, [] { return std::make_shared<APP_RepeatabilityTest_C>(); },
       "repeatNum = 255 is outside 2 to 20, the test does not start"},
      {APP_TYPE_ECCENTRICITY_TEST, [] { return std::make_shared<APP_EccentricityTest_C>(); },
       "test point 1 has no valid test weight (index 12)"},
  };
  for (const Test& t : tests) {
    SCOPED_TRACE(t.refusal);
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(t.type, t.make));
    Feed(0);
    // Activation, start and the weight after it are captured together, so a refusal logged at that
    // weight counts too. A failed ASSERT inside leaves the lambda, not the test.
    const std::string log = Captured([&] {
      manager()->ActivateApplication(t.type, APP_START_NORMAL);
      ASSERT_NE(manager()->CurrentApplication(), nullptr);
      Event(13);
      Feed(0);
    });
    size_t refusals = 0;
    // Each search starts one character after the last hit. Exactly one is expected: the weight fed
    // after the refused start must not bring the line again.
    for (size_t at = log.find(t.refusal); at != std::string::npos; at = log.find(t.refusal, at + 1)) ++refusals;
    EXPECT_EQ(refusals, 1u) << log;
    EXPECT_NE(log.find("WARN"), std::string::npos) << log;
    manager()->Reset();
  }
}

}  // namespace
}  // namespace BusinessTest
