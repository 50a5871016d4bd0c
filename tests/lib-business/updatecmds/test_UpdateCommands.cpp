// The update commands through the command core with the stick and the update service
// played by a fake: CMD001 and the bundle walk, the bundle names, the software-history
// record of ZZ125, the library identification, the upgrade-test settings and the
// module-update stand-in.

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "CommandCoreFixture.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/usercommands/CHT_BundleName.h"
#include "balance/usercommands/CHT_UpdateCommands.h"
#include "balanceinterface/IMP_UpdateSubmodule.h"
#include "system/SYS_Path.h"
#include "util/UTL_Olgorithm.h"

namespace {

using namespace BalanceBusiness;
using Lines = std::vector<std::string>;
using ::testing::HasSubstr;

class FakePort final : public CHT_UpdatePort_I {
 public:
  bool GetUSBStoragePath(std::string& path) override {
    if (!stick) return false;
    path = "/media/dev/sda1";
    return true;
  }
  bool GetUpdateFileNameList(std::vector<std::string>& list) override {
    if (!listed) return false;
    list = names;
    return true;
  }
  bool IsApproved() override { return approved; }
  bool PrepareUpdate(const std::string& fileName, int connection) override {
    prepared.push_back(fileName + " " + std::to_string(connection));
    return prepares;
  }
  void StartUpdate() override { ++starts; }

  bool stick{true};
  bool listed{true};
  bool approved{false};
  bool prepares{true};
  std::vector<std::string> names;
  Lines prepared;
  int starts{0};
};

class Calls final : public SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
  }
  Lines Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_calls, {});
  }

 private:
  std::mutex m_mutex;
  Lines m_calls;
};

// XM (8) and ZZ (32) open.
class UpdateCommands : public BusinessTest::CommandCoreFixture<0x028> {
 protected:
  void SetUp() override {
    CommandCoreFixture::SetUp();
    if (HasFatalFailure()) return;
    CHT_UpdatePort_I::Install(&m_port);
    SYS_CallRecorder::Set(&m_calls);
  }
  void TearDown() override {
    SYS_CallRecorder::Set(nullptr);
    CHT_UpdatePort_I::Install(nullptr);
    CommandCoreFixture::TearDown();
  }
  // CMD001 has no entry in the command list: its object is run directly.
  Lines Cmd001(const char* parameters) {
    CHT_Cmd001_C command;
    EXPECT_EQ(command.Process(3, parameters), SecurityCore::CMD_REPLY_NONE);
    return m_channel.Take();
  }
  static std::vector<CFG_SoftwareHistory_ST> Software() {
    std::vector<CFG_HistoryUnions_U> list;
    (void)History()->LoadAllHistoryList(list, CFG_HISTORY_SOFTWARE);
    std::vector<CFG_SoftwareHistory_ST> records;
    for (const auto& entry : list) records.push_back(entry.software);
    std::reverse(records.begin(), records.end());  // the list starts with the newest
    return records;
  }
  static std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

  FakePort m_port;
  Calls m_calls;
};

TEST_F(UpdateCommands, Cmd001Table) {
  struct Case {
    const char* name;
    const char* parameters;
    bool stick;
    bool listed;
    Lines names;
    bool prepares;
    Lines reply;
    std::string prepared;  // "" when nothing was prepared
  };
  const std::vector<Case> cases = {
      {"bad parameter", "SN7", true, true, {"SN7_Zelvo_V1.2.3.raucb"}, true, {"CMD001 E 3"}, ""},
      {"too long", "\"SN1234567890123\"", true, true, {"SN7_Zelvo_V1.2.3.raucb"}, true, {"CMD001 E 3"}, ""},
      {"no stick", "\"SN7\"", false, true, {"SN7_Zelvo_V1.2.3.raucb"}, true, {"CMD001 E 1"}, ""},
      {"no list", "\"SN7\"", true, false, {}, true, {"CMD001 E 2"}, ""},
      {"empty list", "\"SN7\"", true, true, {}, true, {"CMD001 E 2"}, ""},
      {"no series word", "\"SN7\"", true, true, {"SN7_Other_V1.2.3.raucb"}, true, {"CMD001 E 2"}, ""},
      {"no match", "\"SN7\"", true, true, {"SN8_Zelvo_V1.2.3.raucb"}, true, {"CMD001 E 2"}, ""},
      {"match",
       "\"SN7\"",
       true,
       true,
       {"SN7_Zelvo_V1.2.3.raucb"},
       true,
       {"CMD001 B", "CMD001 A"},
       "SN7_Zelvo_V1.2.3.raucb 3"},
      {"first of two",
       "\"SN7\"",
       true,
       true,
       {"SN7_Zelvo_V2.0.0.raucb", "SN7_Zelvo_V1.0.0.raucb"},
       true,
       {"CMD001 B", "CMD001 A"},
       "SN7_Zelvo_V2.0.0.raucb 3"},
      {"skipped before the match",
       "\"SN7\"",
       true,
       true,
       {"SN7_x.raucb", "SN7_Zelvo_V1.raucb"},
       true,
       {"CMD001 B", "CMD001 A"},
       "SN7_Zelvo_V1.raucb 3"},
      {"preparation fails",
       "\"SN7\"",
       true,
       true,
       {"SN7_Zelvo_V1.2.3.raucb"},
       false,
       {"CMD001 B", "CMD001 E 2"},
       "SN7_Zelvo_V1.2.3.raucb 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_port.stick = c.stick;
    m_port.listed = c.listed;
    m_port.names = c.names;
    m_port.prepares = c.prepares;
    m_port.prepared.clear();
    m_port.starts = 0;
    EXPECT_EQ(Cmd001(c.parameters), c.reply);
    EXPECT_EQ(m_port.prepared, c.prepared.empty() ? Lines{} : Lines{c.prepared});
    EXPECT_EQ(m_port.starts, c.reply.size() == 2 && c.reply[1] == "CMD001 A" ? 1 : 0);
  }
  EXPECT_EQ(Cmd001(""), Lines{}) << "the word alone answers nothing";
}

TEST_F(UpdateCommands, Xm0066PreparationFailureIsAnswered) {
  m_port.names = {"SN7_Zelvo_V1.2.3.raucb"};
  m_port.prepares = false;
  EXPECT_EQ(Send("XM0066 \"SN7\""), (Lines{"XM0066 B", "XM0066 E 2"}));
  EXPECT_EQ(m_port.starts, 0);
  m_port.prepares = true;
  EXPECT_EQ(Send("XM0066 \"SN7\""), (Lines{"XM0066 B", "XM0066 A"}));
  EXPECT_EQ(m_port.starts, 1);
  EXPECT_THAT(m_calls.Take(), ::testing::Contains("OnBalanceEvent 657"));
  m_port.approved = true;
  m_port.stick = false;
  EXPECT_EQ(Send("XM0066 \"SN7\""), Lines{"XM0066 E 5"});
  EXPECT_EQ(Send("XM0066 SN7"), Lines{"XM0066 E 3"});
}

TEST_F(UpdateCommands, Xm0065ListsTheQualifyingBundles) {
  m_port.names = {"SN1_Zelvo_V1.0.0.raucb", "other.raucb", "SN2_Zelvo.raucb", "xSN3_Zelvo_V3.raucb"};
  EXPECT_EQ(Send("XM0065"), (Lines{"XM0065 B \"SN1\" \"1.0.0\" \"Zelvo\"", "XM0065 A \"SN2\" \"\" \"Zelvo\""}));
  m_port.names = {};
  EXPECT_EQ(Send("XM0065"), Lines{"XM0065 E 2"}) << "a stick without bundles gets an answer";
  m_port.names = {"other.raucb"};
  EXPECT_EQ(Send("XM0065"), Lines{"XM0065 E 2"});
  EXPECT_EQ(Send("XM0065 1"), Lines{"XM0065 L"});
}

TEST(BundleNames, IdentifierVersionAndQualification) {
  struct Case {
    const char* name;
    bool qualifies;
    const char* identifier;
    const char* version;
  };
  for (const Case& c :
       {Case{"SN7_Zelvo_V1.2.3.raucb", true, "SN7", "1.2.3"},
        Case{"SN20220101_Zelvo_V10.0.1.raucb", true, "SN20220101", "10.0.1"}, Case{"SNZelvo", true, "SNZelvo", ""},
        Case{"sn7_Zelvo_V1.raucb", false, "sn7", "1"}, Case{"SN7_zelvo_V1.raucb", false, "SN7", "1"},
        Case{"SN7_Zelvo_1.2.raucb", true, "SN7", ""}, Case{"SN7_Zelvo_raucb.V", true, "SN7", ""},
        Case{"", false, "", ""}, Case{"SN_Zelvo_V.raucb", true, "SN", ""}}) {
    SCOPED_TRACE(c.name);
    const CHT_BundleName_ST parsed = CHT_ParseBundleName(c.name);
    EXPECT_EQ(parsed.qualifies, c.qualifies);
    EXPECT_EQ(parsed.identifier, c.identifier);
    EXPECT_EQ(parsed.version, c.version);
  }
}

TEST_F(UpdateCommands, Zz125StoresTheRecordCutToItsFields) {
  EXPECT_EQ(Send("ZZ125 \"1.4.0\" \"2.1\" \"3.2\" \"4.3\" 1"), Lines{"ZZ125 A"});
  EXPECT_EQ(Send("ZZ125 \"1.5.0\" \"2.2\" \"3.3\" 0"), Lines{"ZZ125 A"});
  const std::string long201(201, 'x');
  const std::string q = "\"" + long201 + "\"";
  EXPECT_EQ(Send("ZZ125 " + q + " " + q + " " + q + " " + q + " 1"), Lines{"ZZ125 A"});
  EXPECT_EQ(Send("ZZ125 \"" + std::string(202, 'x') + "\" \"a\" \"b\" 1"), Lines{"ZZ125 L"});
  EXPECT_EQ(Send("ZZ125 \"1\" \"2\" 1"), Lines{"ZZ125 L"});
  EXPECT_EQ(Send("ZZ125 \"1\" \"2\" \"3\" 2"), Lines{"ZZ125 L"});
  EXPECT_EQ(Send("ZZ125"), Lines{"ZZ125 I"});

  const auto records = Software();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].type, 1u);
  EXPECT_EQ(Field(records[0].text, 128), "SN20220101_Zelvo_V1.4.0.raucb");
  EXPECT_EQ(Field(records[0].versions[0], 20), "1.4.0");
  EXPECT_EQ(Field(records[0].versions[3], 20), "4.3");
  EXPECT_EQ(records[0].clock.date.year, 2026);
  EXPECT_EQ(records[1].type, 0u);
  EXPECT_EQ(Field(records[1].text, 128), "SN20220101_Zelvo_V1.5.0.raucb");
  EXPECT_EQ(Field(records[1].versions[2], 20), "3.3");
  EXPECT_EQ(Field(records[1].versions[3], 20), "");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Field(records[2].versions[i], 20), std::string(20, 'x'));
  EXPECT_EQ(Field(records[2].text, 128), ("SN20220101_Zelvo_V" + long201).substr(0, 128));
}

// The checksum the way the common CRC-32 computes it, complemented (final XOR 0).
uint32_t IndependentCrc(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc;  // the common CRC-32 is the complement of this
}

TEST_F(UpdateCommands, Zz132IdentifiesTheLibraryFile) {
  const std::string file = m_root->path(CHT_CmdZZ132_C::kLibraryFile);
  EXPECT_EQ(Send("ZZ132"), Lines{"ZZ132 A  1.1.0 0"}) << "no file gives 0";
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  std::ofstream(file, std::ios::binary) << "abc";
  EXPECT_EQ(IndependentCrc("abc"), 0xcadbbe3du);
  EXPECT_EQ(Send("ZZ132"), Lines{"ZZ132 A  1.1.0 cadbbe3d"});
  std::string bytes(70000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  char expected[16];
  std::snprintf(expected, sizeof expected, "%x", IndependentCrc(bytes));
  EXPECT_EQ(Send("ZZ132"), Lines{std::string("ZZ132 A  1.1.0 ") + expected}) << "over more than one block";
  EXPECT_EQ(Send("ZZ132 \"0\""), Lines{"ZZ132 I"});
  // The write checks the library that is loaded, not the file of the query.
  Dl_info info{};
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(&SecurityCore::UTL_Olgorithm_I::GetVersion), &info), 0);
  char own[16];
  std::snprintf(own, sizeof own, "%x", CHT_CmdZZ132_C::FileChecksum(info.dli_fname));
  EXPECT_EQ(Send(std::string("ZZ132 \"") + own + "\""), Lines{"ZZ132 A "});
  EXPECT_EQ(Send("ZZ132 0"), Lines{"ZZ132 L"});
}

TEST_F(UpdateCommands, Zz141StoresTheRepetitions) {
  const std::string ini = m_root->path(CHT_CmdZZ141_C::kSettingsFile);
  for (const char* refused : {"ZZ141 0", "ZZ141 -2", "ZZ141 x"}) EXPECT_EQ(Send(refused), Lines{"ZZ141 L"}) << refused;
  EXPECT_FALSE(std::filesystem::exists(ini));
  EXPECT_EQ(Send("ZZ141 5"), Lines{"ZZ141 A"});
  std::ifstream in(ini);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_THAT(text, HasSubstr("UpgradeTimes=5"));
  EXPECT_EQ(Send("ZZ141"), Lines{"ZZ141 I"}) << "no stick: no bundle to test with";
}

TEST_F(UpdateCommands, Zz119StartsTheModuleUpdateOnce) {
  // The worker waits for its module until the test lets it go; it then finds no stick.
  std::mutex mutex;
  std::condition_variable changed;
  bool go = false;
  auto* update = BalanceInterface::IMP_UpdateSubmodule_C::Instance();
  update->SetModuleFactory([&](const std::string&, const std::string&, unsigned) {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return go; });
    return std::unique_ptr<BalanceInterface::IMP_Submodule_I>();
  });
  auto ended = [&] {
    for (int wait = 0; wait < 3000 && update->isStarted(); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));  // a generous time-out, polled
    return !update->isStarted();
  };
  EXPECT_EQ(Send("ZZ119"), Lines{"ZZ119 A"});
  EXPECT_TRUE(update->isStarted());
  EXPECT_EQ(Send("ZZ119"), Lines{"ZZ119 L"});
  EXPECT_EQ(Send("ZZ119 1"), Lines{"ZZ119 L"});
  {
    std::lock_guard<std::mutex> lock(mutex);
    go = true;
  }
  changed.notify_all();
  ASSERT_TRUE(ended());
  EXPECT_EQ(Send("ZZ119 3"), Lines{"ZZ119 L"}) << "out of range";
  EXPECT_EQ(Send("ZZ119 2"), Lines{"ZZ119 A"});
  ASSERT_TRUE(ended());
  BalanceInterface::IMP_UpdateSubmodule_C::Release();
  EXPECT_EQ(Send("ZZ133 3"), Lines{"ZZ133 L"});
  EXPECT_EQ(Send("ZZ133"), Lines{"ZZ133 L"});
}

TEST(ModuleResourceFolder, FollowsTheBasePathsSeparator) {
  EXPECT_EQ(CHT_CmdZZ133_C::ResourceFolder("/opt/app/"), "/opt/app/resource/modules/");
  EXPECT_EQ(CHT_CmdZZ133_C::ResourceFolder("C:\\app\\"), "C:\\app\\resource\\modules\\");
  EXPECT_EQ(CHT_CmdZZ133_C::ResourceFolder("/opt/app"), "/opt/app/resource/modules/");
  EXPECT_EQ(CHT_CmdZZ133_C::ResourceFolder(""), "");
}

}  // namespace
