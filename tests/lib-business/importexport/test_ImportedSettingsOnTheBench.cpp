// Settings a file may carry that no settings screen would store: a weighing profile
// past the three and a capture mode past the five, imported for basic weighing, piece
// counting and check weighing, and then the application on the application bench,
// started, a sample captured, printed and exported in every file type.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "AppBench.h"
#include "ApplicationSettingsRecords.h"
#include "PublishCapture.h"
#include "WeightsFixture.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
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
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "xml/UTL_XmlDoc.h"

namespace BusinessTest {
namespace {
using namespace BalanceBusiness;
using Lines = PUB_PrinterFormatter_C::Lines;

class PresentStorage final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  bool isExistUSBStorage() override { return true; }
  bool isAvailableFileServer() override { return true; }
};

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

class ImportedSettingsOnTheBench : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    APP_ApplicationProvider_C::ResetFactories();  // piece counting and check weighing
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));
    StartPublishing();
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&m_storage);
  }
  void TearDown() override {
    manager()->Reset();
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
    APP_GeneralSetting_ST general{};
    std::memcpy(&general, value->bytes, sizeof general);
    return general;
  }
  // The seeded applications exported, the application's element given the values of the
  // file, and imported again.
  void ImportHostile(const char* element, const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [id, bytes] : SeededApplicationItems()) Put(id, bytes);
    const std::string path = m_root->folder() + "/hostile.vke";
    ASSERT_FALSE(EXP_ImportExport_C::exportSettings(CFG_STORAGE_USB, false, false, true, false, path));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    pugi::xml_node application = doc.child("Export").child("ApplicationSettings").child(element);
    ASSERT_TRUE(application);
    for (const auto& [at, text] : values) {
      pugi::xml_node node = application.first_element_by_path(at.c_str());
      ASSERT_TRUE(node) << at;
      (void)node.text().set(text.c_str());
    }
    ASSERT_TRUE(doc.save_file(path.c_str()));
    Utilities::UTL_XmlDoc_C checked;
    ASSERT_TRUE(checked.loadFile(path, false));
    ASSERT_TRUE(checked.saveFile(path, true));
    ASSERT_FALSE(EXP_ImportExport_C::importSettings(CFG_STORAGE_USB, false, false, true, false, path));
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush(10000));
  }
  void Event(uint32_t event) {
    manager()->CurrentApplication()->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event));
  }
  std::vector<AppTest::PublishRequest> Published(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    for (auto& r : m_publish->Take())
      if (r.type == type) found.push_back(r);
    return found;
  }

  PresentStorage m_storage;
};

// Weighing profile 7 and capture mode 99: stored as the file gives them, and every user
// of them bounds them: the application keeps the profile it has and waits for stability,
// the printouts show no profile name and no mode, and the files are written, a PDF
// report among them.
TEST_F(ImportedSettingsOnTheBench, AProfileAndACaptureModeBeyondTheirListsRunPrintAndExport) {
  for (const Application& a : kBench) {
    SCOPED_TRACE(a.items.element);
    ImportHostile(a.items.element, {{"WeighingConfiguration/WeighingProfile", "7"},
                                    {"WeighingConfiguration/WeightCaptureMode", "99"},
                                    {"WeighingConfiguration/SeriesStatistics/MeasurementSeries", "0"},
                                    {"Automation/AutomaticTare", "0"}});
    const APP_GeneralSetting_ST general = General(a.items.settings);
    ASSERT_EQ(general.weighingProfileIndex, 7);
    ASSERT_EQ(general.captureMode, 99u);

    manager()->ActivateApplication(a.type, APP_START_NORMAL);
    ASSERT_NE(manager()->CurrentApplication(), nullptr);
    ASSERT_EQ(manager()->CurrentApplication()->GetApplicationType(), a.type);
    Feed(10, false);
    (void)m_publish->Take();
    Event(41);
    Word(2, 6);  // the module waits for stability and a stable weight ends it
    Feed(75, true);
    Word(2, 1);
    const auto samples = Published(a.sample);
    ASSERT_EQ(samples.size(), 1u);
    const PUB_SingleSample_ST& sample = samples[0].record->singleSample;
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
    EXPECT_EQ(std::count_if(settings.begin(), settings.end(),
                            [](const std::string& line) { return line.rfind("- Capture mode", 0) == 0; }),
              0)
        << testing::PrintToString(settings);

    const std::string folder = m_root->folder() + "/export/" + a.items.element;
    std::filesystem::create_directories(folder);
    EXPECT_EQ(a.csv(sample, folder + "/sample.csv"), 1);
    EXPECT_EQ(a.xml(sample, folder + "/sample.xml"), 1);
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

}  // namespace
}  // namespace BusinessTest
