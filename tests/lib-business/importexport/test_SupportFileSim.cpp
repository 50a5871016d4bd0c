// The support file's XML content against the weighing-module simulator: the platform
// process on the simulator (a private system bus with a recording system service), the
// store with its defaults, and a setting access whose MAC address is fixed. The file
// equals a golden file outside its four groups, which equal those of a settings file
// written at the same time; the module's signal-processing inputs are scripted one by
// one, and a module that does not answer leaves an empty adjustment status.
#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "SandboxRoot.h"
#include "SimHarness.h"
#include "balance/importexport/EXP_ImportExport.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "utilities/PLX_Process_C.h"
#include "xml/UTL_XmlDoc.h"
#include "xml/UTL_XmlNode.h"

namespace {
using namespace BalanceBusiness;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kGroups[] = {"BalanceSettings", "UserManagementSettings", "ApplicationSettings",
                                   "QualitySettings"};

// Calls back once the business layer has started on the platform process.
class Startup final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override {}
  void On_BusinessLayer_Startup() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_started = true;
    m_cond.notify_all();
  }
  void On_BusinessLayer_Uninit() override {}
  bool WaitStarted() {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, 60s, [&] { return m_started; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

// The real setting access, with a fixed MAC address, a stick for the settings file to
// compare with and, when told, no balance ID.
class Access final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  bool isExistUSBStorage() override { return true; }
  bool getNetworkMacAddr(std::string& mac) override {
    mac = "00:1A:2B:3C:4D:5E";
    return true;
  }
  bool GetBalanceId(char* buffer, unsigned char size) override {
    return !noBalanceId && IMP_SettingAccess_C::GetBalanceId(buffer, size);
  }
  bool noBalanceId{false};
};

// One parameter as the simulator's set_params takes it.
std::string Param(int ident, const std::string& hex, const char* index = nullptr) {
  std::string entry = "{\"ident\": " + std::to_string(ident) + ", \"hex\": \"" + hex + "\"";
  if (index != nullptr) entry += std::string(", \"i0\": ") + index;
  return entry + ", \"valid\": true}";
}

std::string Hex(const void* bytes, size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (size_t i = 0; i < size; ++i) {
    const auto byte = static_cast<const unsigned char*>(bytes)[i];
    hex += digits[byte >> 4];
    hex += digits[byte & 15];
  }
  return hex;
}

// The definition record: decimal places, range 0's limits, display increment, kind.
std::string Definition(int32_t places, float upper, uint16_t increment) {
  unsigned char record[16] = {};
  const float lower = -0.0f;
  std::memcpy(record, &places, 4);
  std::memcpy(record + 4, &lower, 4);
  std::memcpy(record + 8, &upper, 4);
  std::memcpy(record + 12, &increment, 2);
  return Param(339, Hex(record, sizeof record));
}

std::string Text(const std::string& text) { return Hex(text.data(), text.size()); }

std::string Print(const pugi::xml_node& node) {
  std::ostringstream out;
  node.print(out, "\t", pugi::format_indent);
  return out.str();
}

class SupportFile : public testing::Test {
 protected:
  // The balance's parameters in the simulator, read at start-up: an approved balance
  // gets a cooling module too, and a minimum load whose text is longer than the file
  // keeps.
  virtual bool Approved() const { return false; }

  void SetUp() override {
    const std::string params = "[" + Definition(Approved() ? 5 : 2, 220.75f, Approved() ? 2 : 1) + ", " +
                               Param(361, Text("LC-4711-A")) + ", " + Param(335, "0300") + ", " +
                               Param(329, Approved() ? "4020f147" : "0000003f", "0") + "]";
    SimCall("set_params", "\"values\": " + params);
    if (HasFatalFailure()) return;
    auto* process = PlatformCore::PLX_Process_C::Instance();
    ASSERT_TRUE(process->Init(&startup));
    ASSERT_TRUE(startup.WaitStarted()) << "the business start-up never came";
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    char type[19] = "Zelvo ZB 220i";
    char serial[13] = "0123456789";
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(301, type, 0, "s18"), 0);
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), 0);
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&access);
    if (Approved()) {
      SimCall("set_lft", "\"m\": 1");
      SimCall("send_state", "\"word\": 257");
      ASSERT_TRUE(WaitFor([] { return ADP_SystemParameter_I::IsApproved(); }));
    }
    // Inputs 1 and 16 give one value, 32 three, 7 eight, 9 two, 8 none.
    SimCall("set_signal_inputs", "\"ident\": 1, \"count\": 1, \"values\": [1.0]");
    SimCall("set_signal_inputs", "\"ident\": 32, \"count\": 3, \"values\": [0.1, -2.5e-7, 12345.678]");
    SimCall("set_signal_inputs", "\"ident\": 7, \"count\": 8, \"values\": [1, 2, 3, 4, 5, 6, 7, 1e300]");
    SimCall("set_signal_inputs", "\"ident\": 8, \"count\": 0, \"values\": []");
    SimCall("set_signal_inputs", "\"ident\": 9, \"count\": 2, \"values\": [0.999999, -1.0]");
    SimCall("set_signal_inputs", "\"ident\": 16, \"count\": 1, \"values\": [-0.0001]");
  }
  void TearDown() override {
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(nullptr);
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
    SYS_BalanceExecute_C::Instance()->Uninit();
  }

  void SimCall(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    ASSERT_TRUE(seriallink_test::SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
  template <typename Condition>
  static bool WaitFor(Condition condition) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }

  std::string Folder() const { return std::string(std::getenv("BELSORA_ROOT")) + "/stick"; }
  // The support file written, its checksum checked, and parsed.
  void Save(pugi::xml_document& doc) {
    fs::create_directories(Folder());
    const std::string path = Folder() + "/support.xml";
    ASSERT_TRUE(EXP_ImportExport_C::saveSupportFile(path));
    Utilities::UTL_XmlDoc_C checked;
    ASSERT_TRUE(checked.loadFile(path, true)) << "the checksum does not hold";
    ASSERT_TRUE(doc.load_file(path.c_str(), pugi::parse_default | pugi::parse_comments));
  }
  // The file compared with the golden one: the groups as a settings file written now
  // has them, the rest as the golden file has it.
  void ExpectGolden(const char* golden) {
    pugi::xml_document support;
    Save(support);
    if (HasFatalFailure()) return;
    const std::string settingsPath = Folder() + "/settings.vke";
    ASSERT_FALSE(EXP_ImportExport_C::exportSettings(CFG_STORAGE_USB, true, true, true, true, settingsPath));
    pugi::xml_document settings;
    ASSERT_TRUE(settings.load_file(settingsPath.c_str(), pugi::parse_default | pugi::parse_comments));
    pugi::xml_node root = support.child("SupportFile");
    ASSERT_TRUE(root);
    // A group the settings file lacks (one not built yet) is missing here too.
    std::vector<std::string> order{"HardwareSoftwareIdentification"};
    for (const char* group : kGroups) {
      SCOPED_TRACE(group);
      const pugi::xml_node theirs = settings.child("Export").child(group);
      EXPECT_EQ(static_cast<bool>(root.child(group)), static_cast<bool>(theirs));
      if (!theirs) continue;
      order.push_back(group);
      EXPECT_EQ(Print(root.child(group)), Print(theirs));
    }
    order.push_back("AdjustmentStatus");
    order.push_back("BalanceInformation");
    std::vector<std::string> elements;
    for (const pugi::xml_node child : root.children())
      if (child.type() == pugi::node_element) elements.push_back(child.name());
    EXPECT_EQ(elements, order);
    for (const char* group : kGroups) root.remove_child(group);
    EXPECT_FALSE(root.attribute("checksum").value()[0] == '\0');
    root.remove_attribute("checksum");
    std::ostringstream rest;
    support.save(rest, "\t", pugi::format_default);
    EXPECT_EQ(rest.str(), TestSupport::readWholeFile(std::string(SETTINGS_GOLDEN_DIR) + "/" + golden));
  }

  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  seriallink_test::SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  Access access;
};

class ApprovedSupportFile : public SupportFile {
 protected:
  bool Approved() const override { return true; }
};

TEST_F(SupportFile, OfABalanceThatIsNotApprovedEndsWithTheLicence) { ExpectGolden("support_file.xml"); }

// Also under a German locale: the module's values keep their points. The minimum load
// is formatted without a complaint about its buffer.
TEST_F(ApprovedSupportFile, HasTheCoolingModuleAndTheCapacities) {
  testing::internal::CaptureStdout();
  ExpectGolden("support_file_approved.xml");
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("bufLen")));
}

TEST_F(SupportFile, AnEmptyBalanceIdGivesTheDefaultAndAnIdOfFullLengthStaysWhole) {
  std::string fallback;
  ASSERT_TRUE(ADP_BalanceInfo_I::GetDefaultBalancetId(fallback));
  access.noBalanceId = true;
  pugi::xml_document doc;
  Save(doc);
  EXPECT_STREQ(doc.child("SupportFile").child("BalanceInformation").child_value("BalanceID"), fallback.c_str());

  access.noBalanceId = false;
  ASSERT_TRUE(ADP_BalanceInfo_I::SetBalanceId("LAB-7/BALANCE-24-CHARS!!"));
  pugi::xml_document whole;
  Save(whole);
  EXPECT_STREQ(whole.child("SupportFile").child("BalanceInformation").child_value("BalanceID"),
               "LAB-7/BALANCE-24-CHARS!!");
}

TEST_F(SupportFile, AnInputOutsideTheTableAndAnInputWithoutValuesWriteNothing) {
  Utilities::UTL_XmlDoc_C doc;
  Utilities::UTL_XmlNode_C root;
  ASSERT_TRUE(doc.setRootNode("AdjustmentStatus", "1.0", root));
  EXPECT_FALSE(EXP_ImportExport_C::saveSupportFileAdjustmentStatus(root, 2));
  EXPECT_FALSE(EXP_ImportExport_C::saveSupportFileAdjustmentStatus(root, 8));
  EXPECT_TRUE(EXP_ImportExport_C::saveSupportFileAdjustmentStatus(root, 1));
  std::string text;
  ASSERT_TRUE(doc.saveToContent(text, false));
  EXPECT_THAT(text, testing::HasSubstr("<Prescaler>\n\t\t<Prescaler>1.00000000000000000E+00</Prescaler>"));
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("ProductionCalibration")));
}

TEST_F(SupportFile, AFolderThatCannotBeWrittenFailsTheSave) {
  fs::create_directories(Folder());
  std::ofstream(Folder() + "/file") << "x";
  EXPECT_FALSE(EXP_ImportExport_C::saveSupportFile(Folder() + "/file/support.xml"));
  EXPECT_FALSE(EXP_ImportExport_C::saveSupportFile(Folder() + "/missing/support.xml"));
}

// The module does not answer the six requests: each waits out the answer time, then the
// file is written with an empty adjustment status.
TEST_F(SupportFile, WithoutTheModulesAnswersTheAdjustmentStatusIsEmpty) {
  SimCall("set_reply", "\"proc\": 41, \"none\": true");
  pugi::xml_document doc;
  Save(doc);
  const pugi::xml_node root = doc.child("SupportFile");
  ASSERT_TRUE(root.child("AdjustmentStatus"));
  EXPECT_FALSE(root.child("AdjustmentStatus").first_child());
  EXPECT_STREQ(root.child("BalanceInformation").child_value("SerialNummber"), "0123456789");
  EXPECT_STREQ(root.child("HardwareSoftwareIdentification").child_value("CellID"), "LC-4711-A");
}

}  // namespace
