// The service diagnostic and data commands of the ZZ group through the command core,
// without a weighing module: user groups and users in the user-data store (with a
// store that refuses on request), exceptions, the error log, balance events, the
// board record on block device 1 and the file deletion with its restart.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>

#include "CommandCoreFixture.h"
#include "SecretScan.h"
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/usercommands/CHT_ApplicationCommands.h"
#include "balance/usercommands/CHT_ServiceDiagnosticCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "common/UTL_Password.h"
#include "device/peripheral/linux/DEV_LedDriverLinux.h"
#include "device/storage/DEV_BlockDeviceManage.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace {

using namespace BalanceBusiness;
using Lines = std::vector<std::string>;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr size_t kUserRecord = 432;

class Calls final : public SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
  }
  Lines Of(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Lines found;
    for (const auto& call : m_calls)
      if (call.rfind(name, 0) == 0) found.push_back(call);
    return found;
  }

 private:
  std::mutex m_mutex;
  Lines m_calls;
};

// The user-data store with the refusals a test asks for.
class RefusingStore final : public CHT_ApplicationStore_I {
 public:
  bool Read(uint16_t id, BALTypes& record) override {
    if (refusedReads.count(id) != 0) return false;
    uint32_t length = 0;
    // An item never stored answers its defaults.
    return UTL_DataOwner_C::Instance()->GetUserData(id, record, length) == 1 || length > 0;
  }
  bool Write(uint16_t id, const BALTypes& record) override {
    if (refusedWrites.count(id) != 0) return false;
    ++writes;
    return UTL_DataOwner_C::Instance()->SetUserData(id, &record) == 1;
  }
  std::set<uint16_t> refusedReads;
  std::set<uint16_t> refusedWrites;
  int writes{0};
};

// ZZ (32) open.
class ZZCommands : public BusinessTest::CommandCoreFixture<0x020> {
 protected:
  void SetUp() override {
    CommandCoreFixture::SetUp();
    if (HasFatalFailure()) return;
    SYS_CallRecorder::Set(&m_calls);
    CHT_ApplicationStore_I::Use(&m_store);
    CHT_SetServiceFileDeletion([this](uint8_t guard) { m_deleted.push_back(guard); });
    (void)takeExceptions();
  }
  void TearDown() override {
    CHT_SetServiceFileDeletion({});
    CHT_ApplicationStore_I::Use(nullptr);
    SYS_CallRecorder::Set(nullptr);
    CommandCoreFixture::TearDown();
  }
  template <typename T>
  static T Read(uint16_t id) {
    auto record = std::make_unique<BALTypes>();
    uint32_t length = 0;
    EXPECT_TRUE(UTL_DataOwner_C::Instance()->GetUserData(id, *record, length) == 1 || length > 0) << id;
    T value{};
    std::memcpy(&value, record->bytes, sizeof value);
    return value;
  }
  static CFG_UserGroupList_ST Groups() { return Read<CFG_UserGroupList_ST>(60221); }
  static CFG_UserList_ST Users() { return Read<CFG_UserList_ST>(60222); }
  static void PutUsers(const CFG_UserList_ST& list) {
    ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(60222, list));
  }
  static std::string Text(const uint8_t* at, size_t size = 89) {
    return std::string(reinterpret_cast<const char*>(at), strnlen(reinterpret_cast<const char*>(at), size));
  }

  Calls m_calls;
  RefusingStore m_store;
  std::vector<uint8_t> m_deleted;
};

TEST_F(ZZCommands, GroupQueryListsFourGroupsWithTheirMasks) {
  CFG_UserGroupList_ST list = Groups();
  std::memset(list.groups[1].name, 0, sizeof list.groups[1].name);
  std::memcpy(list.groups[1].name, "QA", 2);
  std::memset(list.groups[1].rights, 0, sizeof list.groups[1].rights);
  list.groups[1].rights[0] = 1;
  list.groups[1].rights[9] = 1;
  list.groups[1].rights[12] = 1;  // beyond the ten host flags
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(60221, list));

  const Lines lines = Send("ZZ117");
  ASSERT_EQ(lines.size(), 4u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(lines[i].rfind("ZZ117 B " + std::to_string(i) + " \"", 0), 0u) << lines[i];
  EXPECT_EQ(lines[1], "ZZ117 B 1 \"QA\" 513");
  EXPECT_EQ(lines[3].rfind("ZZ117 A 3 \"", 0), 0u) << lines[3];
  EXPECT_EQ(Send("ZZ117 1"), Lines{"ZZ117 A 1 \"QA\" 513"});
}

TEST_F(ZZCommands, GroupWriteSetsNameAndTenFlagsAndKeepsTheOtherRights) {
  CFG_UserGroupList_ST before = Groups();
  for (auto& group : before.groups) {
    std::memset(group.rights, 1, sizeof group.rights);
    group.valid = 1;
  }
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(60221, before));

  EXPECT_EQ(Send("ZZ117 2 \"Lab\" 5"), Lines{"ZZ117 A"});
  const CFG_UserGroupList_ST after = Groups();
  EXPECT_STREQ(after.groups[2].name, "Lab");
  const uint8_t flags[10] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(after.groups[2].rights, flags, sizeof flags), 0);
  // Bytes 99 to 111: the other twelve rights and the valid byte.
  EXPECT_EQ(std::memcmp(after.groups[2].rights + 10, before.groups[2].rights + 10, 12), 0);
  EXPECT_EQ(after.groups[2].valid, 1);
  EXPECT_EQ(after.check, before.check);
  EXPECT_EQ(std::memcmp(&after.groups[1], &before.groups[1], sizeof after.groups[1]), 0);
  EXPECT_EQ(Send("ZZ117 2"), Lines{"ZZ117 A 2 \"Lab\" 5"});
}

TEST_F(ZZCommands, GroupWriteRefusals) {
  const CFG_UserGroupList_ST before = Groups();
  struct Case {
    const char* line;
    const char* reply;
  };
  for (const Case& c :
       {Case{"ZZ117 0 \"x\" 1", "ZZ117 L"}, Case{"ZZ117 4 \"x\" 1", "ZZ117 L"}, Case{"ZZ117 1 \"x\" 1024", "ZZ117 L"},
        Case{"ZZ117 1 \"x\" -1", "ZZ117 L"}, Case{"ZZ117 1 x", "ZZ117 L"}, Case{"ZZ117 4", "ZZ117 L"}}) {
    EXPECT_EQ(Send(c.line), Lines{c.reply}) << c.line;
  }
  const CFG_UserGroupList_ST after = Groups();
  EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0) << "a refused write changed the groups";

  m_store.refusedReads = {60221};
  EXPECT_EQ(Send("ZZ117 1 \"x\" 1"), Lines{"ZZ117 I"});
  EXPECT_EQ(Send("ZZ117"), Lines{"ZZ117 I"});
  EXPECT_EQ(m_store.writes, 0) << "a failed read stored a zeroed list";
  m_store.refusedReads.clear();
  m_store.refusedWrites = {60221};
  EXPECT_EQ(Send("ZZ117 1 \"x\" 1"), Lines{"ZZ117 I"});
}

TEST_F(ZZCommands, UserQueryDeleteAndRefusals) {
  CFG_UserList_ST list = Users();
  uint8_t* user = list.users[3];
  std::memset(user, 0, kUserRecord);
  user[0] = 1;
  std::memcpy(user + 2, "anna", 4);
  std::memcpy(user + 91, "Anna B", 6);
  std::memcpy(user + 180, "lab", 3);
  std::memcpy(user + 269, "$2a$12$leftoverhashwithoutthepasswordflag", 39);  // password flag clear
  const uint32_t group = 2;
  const uint32_t other = 7;
  std::memcpy(user + 332, &group, 4);
  std::memcpy(user + 428, &other, 4);
  std::memset(list.users[4], 0, kUserRecord);
  PutUsers(list);

  EXPECT_EQ(Send("ZZ118 3"), Lines{"ZZ118 A 3 1 \"anna\" \"Anna B\" \"lab\" \"\" 2 7"});
  EXPECT_EQ(Send("ZZ118 4"), Lines{"ZZ118 A 4 0"});
  const Lines all = Send("ZZ118");
  ASSERT_EQ(all.size(), 21u);
  EXPECT_EQ(all[3], "ZZ118 B 3 1 \"anna\" \"Anna B\" \"lab\" \"\" 2 7");
  EXPECT_EQ(all[20].rfind("ZZ118 A 20 ", 0), 0u);

  EXPECT_EQ(Send("ZZ118 0 0"), Lines{"ZZ118 L"});
  EXPECT_EQ(Send("ZZ118 3 1"), Lines{"ZZ118 L"});
  EXPECT_EQ(Send("ZZ118 21 0"), Lines{"ZZ118 L"});
  m_store.refusedWrites = {60222};
  EXPECT_EQ(Send("ZZ118 3 0"), Lines{"ZZ118 I"});
  m_store.refusedWrites.clear();
  m_store.refusedReads = {60222};
  EXPECT_EQ(Send("ZZ118 3 0"), Lines{"ZZ118 I"});
  EXPECT_EQ(m_store.writes, 0);
  m_store.refusedReads.clear();

  EXPECT_EQ(Send("ZZ118 3 0"), Lines{"ZZ118 A"});
  const CFG_UserList_ST after = Users();
  const uint8_t zero[kUserRecord]{};
  EXPECT_EQ(std::memcmp(after.users[3], zero, kUserRecord), 0);
  EXPECT_EQ(after.check, list.check);
  EXPECT_EQ(std::memcmp(after.users[0], list.users[0], kUserRecord), 0);
  EXPECT_EQ(Send("ZZ118 3"), Lines{"ZZ118 A 3 0"});
}

TEST_F(ZZCommands, UserWriteHashesThePasswordAndNothingSecretIsLogged) {
  for (const char* password : {"S3cret-pw", "S3cret-pX", "Other-pw9"}) TestSupport::RegisterUserPassword(password);
  const std::string log = BusinessTest::Captured([&] {
    EXPECT_EQ(Send("ZZ118 5 1 \"bob\" \"Bob C\" \"qc\" \"S3cret-pw\" 3 21"), Lines{"ZZ118 A"});
    // A parse error: the text with the password is not logged.
    EXPECT_EQ(Send("ZZ118 5 1 \"bob\" \"Bob C\" \"qc\" \"Other-pw9\" 9 21"), Lines{"ZZ118 L"});
  });
  const CFG_UserList_ST list = Users();
  const uint8_t* user = list.users[5];
  EXPECT_EQ(user[0], 1);
  EXPECT_EQ(user[1], 1);
  EXPECT_EQ(Text(user + 2), "bob");
  EXPECT_EQ(Text(user + 91), "Bob C");
  EXPECT_EQ(Text(user + 180), "qc");
  const std::string hash = Text(user + 269, 61);
  EXPECT_TRUE(Utilities::UTL_Check_PasswordWithHash("S3cret-pw", hash)) << hash;
  EXPECT_FALSE(Utilities::UTL_Check_PasswordWithHash("S3cret-pX", hash));
  uint32_t group = 0;
  uint32_t other = 0;
  std::memcpy(&group, user + 332, 4);
  std::memcpy(&other, user + 428, 4);
  EXPECT_EQ(group, 3u);
  EXPECT_EQ(other, 21u);
  EXPECT_EQ(Send("ZZ118 5"), Lines{"ZZ118 A 5 1 \"bob\" \"Bob C\" \"qc\" \"" + hash + "\" 3 21"});

  EXPECT_THAT(log, Not(HasSubstr("S3cret-pw")));
  EXPECT_THAT(log, Not(HasSubstr("Other-pw9")));
  EXPECT_THAT(log, Not(HasSubstr(hash)));
  EXPECT_THAT(log, HasSubstr("parame error:"));
}

TEST_F(ZZCommands, FirstUserKeepsItsNameGroupAndPasswordWithoutANewOne) {
  CFG_UserList_ST list = Users();
  uint8_t* admin = list.users[0];
  std::memset(admin, 0, kUserRecord);
  admin[0] = 1;
  admin[1] = 1;
  std::memcpy(admin + 2, "admin", 5);
  std::string hash;
  TestSupport::RegisterUserPassword("old-pw");
  ASSERT_EQ(Utilities::detail::hashPasswordWithCost("old-pw", hash, 4), 1);
  std::memcpy(admin + 269, hash.data(), hash.size());
  const uint32_t group = 4;
  std::memcpy(admin + 332, &group, 4);
  PutUsers(list);

  EXPECT_EQ(Send("ZZ118 0 1 \"ignored\" \"Chief\" \"office\" \"\" 1 2"), Lines{"ZZ118 A"});
  const CFG_UserList_ST after = Users();
  EXPECT_EQ(Text(after.users[0] + 2), "admin");
  EXPECT_EQ(Text(after.users[0] + 91), "Chief");
  EXPECT_EQ(Text(after.users[0] + 180), "office");
  EXPECT_EQ(Text(after.users[0] + 269, 61), hash);
  uint32_t kept = 0;
  uint32_t other = 0;
  std::memcpy(&kept, after.users[0] + 332, 4);
  std::memcpy(&other, after.users[0] + 428, 4);
  EXPECT_EQ(kept, 4u);
  EXPECT_EQ(other, 2u);
  // A first field of 0 deletes, and the first user cannot be deleted.
  EXPECT_EQ(Send("ZZ118 0 0 \"a\" \"b\" \"c\" \"\" 1 2"), Lines{"ZZ118 L"});
}

TEST_F(ZZCommands, UserManagementFlagRoundTrip) {
  EXPECT_EQ(Send("ZZ116 1"), Lines{"ZZ116 A"});
  EXPECT_EQ(Send("ZZ116"), Lines{"ZZ116 A 1"});
  EXPECT_EQ(Send("ZZ116 0"), Lines{"ZZ116 A"});
  EXPECT_EQ(Send("ZZ116"), Lines{"ZZ116 A 0"});
  EXPECT_EQ(Send("ZZ116 2"), Lines{"ZZ116 L"});
  m_store.refusedWrites = {60027};
  EXPECT_EQ(Send("ZZ116 1"), Lines{"ZZ116 I"});
  m_store.refusedReads = {60027};
  EXPECT_EQ(Send("ZZ116"), Lines{"ZZ116 I"});
  EXPECT_EQ(Send("ZZ116 1"), Lines{"ZZ116 I"});
}

TEST_F(ZZCommands, ExceptionsArePosted) {
  EXPECT_EQ(Send("ZZ107 12 345"), Lines{"ZZ107 A"});
  EXPECT_EQ(Send("ZZ107 12"), Lines{"ZZ107 I"});
  EXPECT_EQ(Send("ZZ107"), Lines{"ZZ107 L"});
  EXPECT_EQ(Send("ZZ127"), Lines{"ZZ127 A  92 1310721"});
  EXPECT_EQ(Send("ZZ127 7 9"), Lines{"ZZ127 A"});
  EXPECT_EQ(Send("ZZ127 x"), Lines{"ZZ127 I"});
  using Report = std::pair<unsigned, unsigned>;
  EXPECT_EQ(takeExceptions(), (std::vector<Report>{{12, 345}, {92, 1310721}, {7, 9}}));
}

TEST_F(ZZCommands, ErrorRecordWithTheLoggedInUserBecomesCurrent) {
  SYS_CurrentUser_C::SetCurrentUserName("operator1");
  const uint32_t before = Info(CFG_HISTORY_ERROR).count;
  EXPECT_EQ(Send("ZZ123 3 17"), Lines{"ZZ123 A"});
  EXPECT_EQ(Info(CFG_HISTORY_ERROR).count, before + 1);
  std::vector<CFG_HistoryUnions_U> latest;
  ASSERT_EQ(History()->GetLatestHistory(latest, CFG_HISTORY_ERROR), 1);
  ASSERT_FALSE(latest.empty());
  EXPECT_EQ(latest[0].error.category, 3u);
  EXPECT_EQ(latest[0].error.errorNumber, 17u);
  EXPECT_STREQ(latest[0].error.userName, "operator1");
  const CFG_ErrorLog_ST current = SYS_ErrorHandler_C::Instance()->GetCurrentErrorLog();
  EXPECT_EQ(current.category, 3u);
  EXPECT_EQ(current.errorNumber, 17u);
  EXPECT_EQ(current.clock.date.year, 2026);
  EXPECT_EQ(Send("ZZ123 6 1"), Lines{"ZZ123 L"});
  EXPECT_EQ(Send("ZZ123"), Lines{"ZZ123 I"});
}

TEST_F(ZZCommands, BalanceEventsForTestAutomation) {
  struct Case {
    const char* line;
    Lines reply;
    const char* call;  // the recorded event, or null
  };
  const Case cases[] = {
      {"ZZ120 0", {"ZZ120 A"}, "OnBalanceEvent 136"},
      {"ZZ120 5", {"ZZ120 A"}, "OnBalanceEvent 139"},
      {"ZZ120 3", {"ZZ120 A"}, "OnBalanceEvent 137"},
      {"ZZ120 6", {"ZZ120 L"}, nullptr},
      {"ZZ130 1", {"ZZ130 A"}, "OnBalanceEvent 648"},
      {"ZZ130 0", {"ZZ130 A"}, "OnBalanceEvent 649"},
      {"ZZ130", {"ZZ130 A"}, nullptr},
      {"ZZ137 2", {}, "OnSquishBalanceEvent 52"},
      {"ZZ137 0", {}, "OnSquishBalanceEvent 50"},
      {"ZZ137 4", {"ZZ137 L"}, nullptr},
      {"ZZ137", {}, nullptr},
  };
  for (const Case& c : cases) {
    const size_t events = m_calls.Of("On").size();
    EXPECT_EQ(Send(c.line), c.reply) << c.line;
    const Lines now = m_calls.Of("On");
    if (c.call == nullptr) {
      EXPECT_EQ(now.size(), events) << c.line;
    } else {
      ASSERT_EQ(now.size(), events + 1) << c.line;
      EXPECT_EQ(now.back(), c.call) << c.line;
    }
  }
}

TEST_F(ZZCommands, FixedAndPlainReplies) {
  const std::pair<const char*, Lines> cases[] = {
      {"ZZ121", {"ZZ121 A 20240809"}}, {"ZZ121 1", {"ZZ121 I"}},   {"ZZ138", {"ES"}},      {"ZZ138 1", {"ES"}},
      {"ZZ140", {"ZZ140 A"}},          {"ZZ140 1", {"ZZ140 L"}},   {"ZZ115", {"ES"}},      {"ZZ115 3 2", {"ES"}},
      {"ZZ115 15 1", {"ZZ115 L"}},     {"ZZ115 3 3", {"ZZ115 L"}}, {"ZZ124", {"ZZ124 A"}}, {"ZZ108", {"ES"}},
  };
  for (const auto& [line, reply] : cases) EXPECT_EQ(Send(line), reply) << line;
}

TEST_F(ZZCommands, RestoredTimesRoundTrip) {
  EXPECT_EQ(Send("ZZ129 4321"), Lines{"ZZ129 A"});
  EXPECT_EQ(Send("ZZ129"), Lines{"ZZ129 A  4321"});
  EXPECT_EQ(Send("ZZ129 70000"), Lines{"ZZ129 I"});
  EXPECT_EQ(Send("ZZ129"), Lines{"ZZ129 A  4321"});
}

TEST_F(ZZCommands, DeletionNeedsAGuardValueAndRestarts) {
  EXPECT_EQ(Send("ZZ131 1"), Lines{"ZZ131 L"});
  EXPECT_EQ(Send("ZZ131 256"), Lines{"ZZ131 L"});
  EXPECT_TRUE(m_deleted.empty());
  EXPECT_TRUE(m_calls.Of("restartBalance").empty());
  EXPECT_EQ(Send("ZZ131 165"), Lines{"ZZ131 A"});
  EXPECT_EQ(m_deleted, std::vector<uint8_t>{165});
  EXPECT_EQ(m_calls.Of("restartBalance"), Lines{"restartBalance 0"});
  EXPECT_EQ(Send("ZZ131 90"), Lines{"ZZ131 A"});
  EXPECT_EQ(m_deleted, (std::vector<uint8_t>{165, 90}));
  EXPECT_EQ(m_calls.Of("restartBalance").size(), 2u);
}

TEST_F(ZZCommands, LogExportNeedsAStick) {
  const std::string logs = Utilities::getLogFilePath();
  std::filesystem::remove_all(logs);
  EXPECT_EQ(Send("ZZ131"), Lines{"ZZ131 A"}) << "no logs: nothing to export";
  std::filesystem::create_directories(logs);
  std::ofstream(logs + "/balance.log") << "line";
  EXPECT_EQ(Send("ZZ131"), Lines{"ZZ131 E"}) << "no stick to export to";
  EXPECT_TRUE(m_calls.Of("restartBalance").empty());
}

TEST_F(ZZCommands, BuzzerChannelsAndStatusLight) {
  EXPECT_EQ(Send("ZZ122"), (Lines{"ZZ122 B 0 0", "ZZ122 B 1 0", "ZZ122 B 2 0", "ZZ122 A 3 0"}));
  EXPECT_EQ(Send("ZZ122 2 50"), Lines{"ZZ122 A"});
  // The driver's duty operations do nothing: the duty reads as before.
  EXPECT_EQ(Send("ZZ122 2"), Lines{"ZZ122 A 2 0"});
  EXPECT_EQ(Send("ZZ122 2 101"), Lines{"ZZ122 L"});
  EXPECT_EQ(Send("ZZ122 4 50"), Lines{"ZZ122 L"});

  using namespace PlatformCore::device;
  auto* led = DEV_LedDriver_I::Instance();
  EXPECT_EQ(Send("ZZ124 2 1 4"), Lines{"ZZ124 A"});
  LedColorType_E colour = LED_COLOR_OFF;
  LedStatus_E status = LED_STATUS_SOLID;
  unsigned level = 0;
  ASSERT_TRUE(led->GetLed(colour, status));
  ASSERT_TRUE(led->GetBrightness(level));
  EXPECT_EQ(colour, LED_COLOR_YELLOW);
  EXPECT_EQ(status, LED_STATUS_BLINK);
  EXPECT_EQ(level, 4u);
  const std::string log = BusinessTest::Captured([&] { EXPECT_EQ(Send("ZZ124 4 1 4"), Lines{"ZZ124 L"}); });
  EXPECT_THAT(log, HasSubstr("param error:4 1 4"));
  ASSERT_TRUE(led->GetLed(colour, status));
  EXPECT_EQ(colour, LED_COLOR_YELLOW) << "a refused line changed the light";
  (void)led->SetLedColor(LED_COLOR_OFF, LED_STATUS_SOLID);
}

// The board EEPROM filled with 'x', taken up again as at start-up; block device 1
// is read back from its file.
class ZZBoardRecord : public ZZCommands {
 protected:
  static constexpr const char* kEeprom = "/sys/bus/nvmem/devices/0-00541/nvmem";
  void SetUp() override {
    ZZCommands::SetUp();
    if (HasFatalFailure()) return;
    m_root->writeFile(kEeprom, std::string(4096, 'x'));
    ASSERT_EQ(PlatformCore::DEV_BlockDeviceManage_C::Instance()->Initialize(), 0);
  }
  std::string Eeprom(size_t size) {
    std::ifstream file(Utilities::root_path(kEeprom), std::ios::binary);
    std::string bytes(size, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(size));
    return bytes;
  }
};

TEST_F(ZZBoardRecord, QueryOnATwoPlaceBalanceWritesTheDatedRecordOnly) {
  EXPECT_EQ(Send("ZZ101"), Lines{"ZZ101 A"});
  std::string expected = "PN 1 \"17 12 2026\"";
  expected.resize(279, '\0');
  expected += "x";
  EXPECT_EQ(Eeprom(280), expected);
}

TEST_F(ZZBoardRecord, WriteStores255Bytes) {
  EXPECT_EQ(Send("ZZ101 \"PN 7 board\""), Lines{"ZZ101 A"});
  std::string expected = "PN 7 board";
  expected.resize(255, '\0');
  expected += "x";
  EXPECT_EQ(Eeprom(256), expected);
  EXPECT_EQ(Send("ZZ101 unquoted"), Lines{"ZZ101 I"});
}

}  // namespace
