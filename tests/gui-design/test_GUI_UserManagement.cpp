// The user management model against the real user-data store (factory defaults on the
// sandbox's SQLite): right checks, the login, the user name list and the password
// reset with an answer computed here with OpenSSL.

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "PasswordResetAnswer.h"
#include "SecretScan.h"
#include "UserRecords.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "common/UTL_Password.h"
#include "models/GUI_UserManagement.h"
#include "system/SYS_Path.h"
#include "time/SYS_RealTimeClock_I.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using namespace BalanceBusiness;
using GuiTest::Hash;
using GuiTest::PutUser;
using HMI::GUI_UserManagement_C;
using Strings = std::vector<std::string>;

constexpr time_t kStart = 1767225600;  // 2026-01-01 00:00:00 UTC
// Seven days in seconds: 7 * 24 * 3600 = 604800.
constexpr time_t kWeek = 604800;

// Time stands still at kStart until a test sets seconds. The field is atomic, so code that reads
// the clock on another thread may do so while a test changes it.
class FakeClock final : public PlatformCore::SYS_ClockSource_I {
 public:
  timespec Now() override { return {seconds.load(), 0}; }
  std::atomic<time_t> seconds{kStart};
};

// Each test works on the store of the sandbox, but the user management and the state manager are
// singletons. What a test changes in them has to be undone in TearDown().
class UserManagement : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    // Installed before Init(), so that everything from there on reads the fake time.
    PlatformCore::SYS_RealTimeClock_I::SetClockSource(&m_clock);
    SetMode(0);
    um()->Init();
  }
  // Logs the user out and returns to mode 0 for the next test. The clock source has to be taken
  // back because m_clock is a member and ends with this fixture.
  void TearDown() override {
    um()->InitCurrentUser();
    SetMode(0);
    PlatformCore::SYS_RealTimeClock_I::SetClockSource(nullptr);
    BusinessFixture::TearDown();
  }

  static GUI_UserManagement_C* um() { return GUI_UserManagement_C::Instance(); }
  static void SetMode(int32_t mode) {
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(
        static_cast<Utilities::WP_OperatingMode_E>(mode));
  }
  // Changes one byte of a stored record. The store takes whole records, so the present value is
  // read first and written back with the one byte replaced. The offset has to lie within the
  // length the store reports.
  static void WriteByte(uint16_t id, size_t offset, uint8_t byte) {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);  // 0 with the defaults when never stored
    ASSERT_GT(length, offset);
    value->bytes[offset] = byte;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1);
  }
  // Byte 13 of record 60027 is the switch of the user management. With it off, the tests expect
  // applications to run without a login.
  static void SetSwitch(bool on) { WriteByte(60027, 13, on ? 1 : 0); }

  // Returns a copy read from the store. Changes to it have no effect on the checks until it goes
  // back through setUserListData().
  static std::unique_ptr<CFG_UserList_ST> Users() {
    auto list = std::make_unique<CFG_UserList_ST>();
    EXPECT_TRUE(um()->getUserListData(*list));
    return list;
  }
  // A copy as well, to be written back with setGroupListData().
  static std::unique_ptr<CFG_UserGroupList_ST> Groups() {
    auto list = std::make_unique<CFG_UserGroupList_ST>();
    EXPECT_TRUE(um()->getGroupListData(*list));
    return list;
  }
  FakeClock m_clock;
};

// One row: the state of the balance and the logged-in user, and what the checks say.
struct RightRow {
  const char* name;
  // Operating mode, 0 or 1 in these rows. In mode 1 applications and adjustments are expected to
  // be open even without a login.
  int32_t mode;
  bool switchOn;
  int login;                                           // user index to log in, -1 nobody
  // Index into the group list. Row 5 lies beyond the four groups on purpose and must lead to no
  // right at all.
  uint32_t group;                                      // group index of that user
  std::vector<std::pair<size_t, uint8_t>> rightBytes;  // group record byte and its value
  // Number of the application passed to canRunApplication(). The other three checks do not depend
  // on it.
  uint32_t app;
  bool runApplication;
  bool userManagement;
  bool blockBalance;
  bool adjustments;
};

// Byte 89 of the group record works as a master right for applications: with it clear, both 0 and
// 29 are refused. With it set, the byte of the single application decides, so clearing 108 stops 0
// but leaves 29 running. Blocking the balance follows byte 94 of the logged-in user's group alone,
// whatever the mode and the switch say.
TEST_F(UserManagement, RightChecksFollowModeSwitchLoginGroupAndRightBytes) {
  const RightRow rows[] = {
      {"switch off, nobody logged in", 0, false, -1, 0, {}, 9, true, false, false, true},
      {"operating mode 1, nobody logged in", 1, true, -1, 0, {}, 9, true, false, false, true},
      {"switch on, nobody logged in", 0, true, -1, 0, {}, 9, false, false, false, false},
      {"administrator with the default rights", 0, true, 1, 0, {}, 0, true, true, true, true},
      {"byte 89 clear: no basic weighing", 0, true, 1, 2, {{89, 0}}, 0, false, false, true, false},
      {"byte 89 clear: no routine test either", 0, true, 1, 2, {{89, 0}}, 29, false, false, true, false},
      {"byte 89 set, 108 clear: no basic weighing", 0, true, 1, 2, {{89, 1}, {108, 0}}, 0, false, false, true, false},
      {"byte 89 set, 108 clear: routine test", 0, true, 1, 2, {{89, 1}, {108, 0}}, 29, true, false, true, false},
      {"byte 110 decides density", 0, true, 1, 0, {{110, 0}}, 7, false, true, true, true},
      {"free factor division shares byte 102", 0, true, 1, 0, {{102, 0}}, 13, false, true, true, true},
      {"group index 5 has no right", 0, true, 1, 5, {}, 0, false, false, false, false},
      {"block ignores mode: mode 1, byte 94 clear", 1, true, 1, 0, {{94, 0}}, 0, true, false, false, true},
      {"block ignores the switch: off, byte 94 set", 0, false, 1, 3, {{94, 1}}, 0, true, false, true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto users = Users();
    PutUser(*users, 1, true, "tester", row.group);
    ASSERT_TRUE(um()->setUserListData(*users));
    // Starts each row from the factory groups, so the right bytes changed by one row do not reach
    // the next.
    auto groups = std::make_unique<CFG_UserGroupList_ST>();
    ASSERT_EQ(SYS_MemStorageMngr_C::ResetUserManagementGroupList(*groups), 1);
    for (const auto& [byte, value] : row.rightBytes) {
      // The offset counts from the start of this one group record. An index outside the four
      // groups falls back to 0 to stay inside the array; the row with group 5 has no bytes to
      // write, so nothing is changed there.
      reinterpret_cast<uint8_t*>(&groups->groups[row.group < 4 ? row.group : 0])[byte] = value;
    }
    ASSERT_TRUE(um()->setGroupListData(*groups));
    SetSwitch(row.switchOn);
    SetMode(row.mode);
    // Drops the login of the previous row. Rows with login -1 stay logged out from here on.
    um()->InitCurrentUser();
    // The value only tells whether to log in: the user is always the one stored at index 1 above.
    if (row.login >= 0) {
      ASSERT_TRUE(um()->setCurrentUser("tester"));
    }
    EXPECT_EQ(um()->canRunApplication(static_cast<APP_ApplicationType_E>(row.app)), row.runApplication);
    EXPECT_EQ(um()->canUserManagement(), row.userManagement);
    EXPECT_EQ(um()->canBlockBalance(), row.blockBalance);
    EXPECT_EQ(um()->canRunAdjustments(), row.adjustments);
  }
}

// The overloads with a name judge the group of that user, here before anyone has logged in. A name
// that is not in the list is refused. The checks without a name follow the user logged in further
// down.
TEST_F(UserManagement, NamedChecksAndDefaultGroupsOfTheStore) {
  SetSwitch(true);
  auto users = Users();
  PutUser(*users, 1, true, "operator", 3);
  PutUser(*users, 2, true, "quality", 2);
  ASSERT_TRUE(um()->setUserListData(*users));
  EXPECT_TRUE(um()->canUserManagement("Administrator"));
  EXPECT_FALSE(um()->canUserManagement("operator"));
  EXPECT_FALSE(um()->canUserManagement("nobody"));
  EXPECT_TRUE(um()->canBlockBalance("quality"));
  EXPECT_FALSE(um()->canBlockBalance("operator"));
  ASSERT_TRUE(um()->setCurrentUser("quality"));
  std::string group;
  EXPECT_TRUE(um()->getCurrentUserGroupName(group));
  EXPECT_EQ(group, "Quality manager");
  // Quality manager: flags 1 to 3 and 6 to 8 off, that is bytes 90-92 and 95-97.
  EXPECT_FALSE(um()->canRunAdjustments());
  EXPECT_FALSE(um()->canGeneralSettings());
  // These two rights lie outside the bytes that are off for this group, so they have to be
  // granted.
  EXPECT_TRUE(um()->canConfigureApplications());
  EXPECT_TRUE(um()->canExclueOverwriteResults());
}

// Counts the twelve bytes 99 to 110 plus the master right in byte 89, which makes 13. Clearing 89,
// 100 and 105 leaves 10: the master right counts as one entry and does not bring the number to 0
// when it is missing.
TEST_F(UserManagement, ActiveApplicationsCountBytes99To110AndTheMasterRight) {
  SetSwitch(true);
  auto users = Users();
  PutUser(*users, 1, true, "tester", 1);
  ASSERT_TRUE(um()->setUserListData(*users));
  ASSERT_TRUE(um()->setCurrentUser("tester"));
  // Only a copy is edited here, and the first count still sees the stored defaults. record points
  // into groups and is valid as long as that object lives.
  auto groups = Groups();
  auto* record = reinterpret_cast<uint8_t*>(&groups->groups[1]);
  int32_t active = -1, total = -1;
  um()->getActiveApplicationInfo(active, total);
  EXPECT_EQ(active, 13);
  EXPECT_EQ(total, 13);
  record[89] = 0;
  record[100] = 0;
  record[105] = 0;
  ASSERT_EQ(record[111], 1);  // the group's valid byte, counted by nobody
  ASSERT_TRUE(um()->setGroupListData(*groups));
  um()->getActiveApplicationInfo(active, total);
  EXPECT_EQ(active, 10);
  EXPECT_EQ(total, 13);
  // With the switch off both numbers are 0, the total included, although the user is still logged
  // in.
  SetSwitch(false);
  um()->getActiveApplicationInfo(active, total);
  EXPECT_EQ(active, 0);
  EXPECT_EQ(total, 0);
}

// The inactive user and the one with the empty name are left out. The others are sorted by byte
// value, so capitals come before small letters (Z is 90, a is 97) and "ab" before the longer
// "abc". Administrator stands first by rule: by bytes, "Aaron" would precede it.
TEST_F(UserManagement, NameListPutsAdministratorFirstThenByteOrder) {
  auto users = Users();
  PutUser(*users, 1, true, "abc", 3);
  PutUser(*users, 2, true, "ab", 3);
  PutUser(*users, 3, true, "Aaron", 3);
  PutUser(*users, 4, false, "aaa", 3);
  PutUser(*users, 5, true, "", 3);
  PutUser(*users, 6, true, "Zed", 3);
  ASSERT_TRUE(um()->setUserListData(*users));
  // The old entry has to disappear, which shows that the list is replaced and not extended.
  Strings names{"stale"};
  um()->getUserNameList(names);
  EXPECT_EQ(names, (Strings{"Administrator", "Aaron", "Zed", "ab", "abc"}));
  // Existence is wider than the list above: an inactive user counts too. The name has to match
  // exactly, so a trailing blank makes it unknown.
  EXPECT_TRUE(um()->isUserExist("aaa"));
  EXPECT_FALSE(um()->isUserExist("ab "));
}

// A password is compared with the hash only if the user's password switch is on and a hash is
// stored. In the other cases the empty password is the one that matches, and any other text is
// refused. An unknown name is refused even with the empty password.
TEST_F(UserManagement, PasswordCheckAgainstBcryptAndTheEmptyPasswordRule) {
  auto users = Users();
  PutUser(*users, 1, true, "anna", 3, Hash("anna-s3cret"));
  PutUser(*users, 2, true, "bert", 3);
  // Byte 1 of the user record is the password switch. PutUser() stored no hash for this user, so
  // switching it on by hand gives the state with a switch but nothing to compare with.
  users->users[2][1] = 1;  // password switched on, no hash stored
  PutUser(*users, 3, true, "carl", 3, Hash("carl-old-pw"));
  // The opposite state: the hash is still there but must be ignored, so the former password no
  // longer matches and the empty one does.
  users->users[3][1] = 0;  // password switched off, hash left behind
  ASSERT_TRUE(um()->setUserListData(*users));
  const struct {
    const char* name;
    const char* password;
    bool accepted;
  } rows[] = {
      {"Administrator", "", true},    {"Administrator", "x", false},
      {"anna", "anna-s3cret", true},  {"anna", "", false},
      {"anna", "Anna-s3cret", false}, {"bert", "", true},
      {"bert", "x", false},           {"carl", "", true},
      {"carl", "carl-old-pw", false}, {"nobody", "", false},
  };
  for (const auto& row : rows) {
    if (std::strlen(row.password) > 1) TestSupport::RegisterUserPassword(row.password);
    EXPECT_EQ(um()->checkPassword(row.name, row.password), row.accepted) << row.name << " / " << row.password;
  }
  EXPECT_FALSE(um()->isEmptyPassword("anna"));
  EXPECT_TRUE(um()->isEmptyPassword("carl"));
  // Switches the password off for a user who has a hash; the empty password refused in the table
  // is accepted afterwards.
  ASSERT_TRUE(um()->disableUserPassword("anna"));
  EXPECT_TRUE(um()->checkPassword("anna", ""));
}

// Two records share one name and differ in state, group, password and language. Each check
// therefore shows which record was used: index 2, group "Operator" and language 5 belong to the
// active one, while the inactive one would give index 1, administrator rights and language 2.
TEST_F(UserManagement, LoginBindsToTheActiveRecordOfADuplicateName) {
  SetSwitch(true);
  auto users = Users();
  PutUser(*users, 1, false, "dora", 0, "", 2);                // inactive, administrators, no password
  PutUser(*users, 2, true, "dora", 3, Hash("dora-pw-5"), 5);  // the one who logs in
  ASSERT_TRUE(um()->setUserListData(*users));
  EXPECT_FALSE(um()->isEmptyPassword("dora"));
  EXPECT_FALSE(um()->checkPassword("dora", ""));
  EXPECT_TRUE(um()->checkPassword("dora", "dora-pw-5"));
  ASSERT_TRUE(um()->setCurrentUser("dora"));
  int32_t index = -1;
  EXPECT_TRUE(um()->getCurrentUserIndex(index));
  EXPECT_EQ(index, 2);
  std::string group;
  EXPECT_TRUE(um()->getCurrentUserGroupName(group));
  EXPECT_EQ(group, "Operator");
  EXPECT_FALSE(um()->canUserManagement());
  EXPECT_EQ(static_cast<int32_t>(um()->getLanguage()), 5);
  // The business layer reads the language through its own interface and has to get that of the
  // same record.
  EXPECT_EQ(BalanceInterface::IMP_SettingAccess_C::Instance()->GetCurrentUserLanguage(), 5);
  // The login time is taken from the clock source, which still stands at kStart.
  const auto& clock = um()->getLoginClock();
  EXPECT_EQ(clock.date.year, 2026);
  EXPECT_EQ(clock.date.month, 1);
  // After the logout getCurrentUser() has to fail and also empty the string it was given, so no
  // old name is left in the caller's hands.
  um()->InitCurrentUser();
  std::string name = "x";
  EXPECT_FALSE(um()->getCurrentUser(name));
  EXPECT_EQ(name, "");
  EXPECT_FALSE(um()->setCurrentUser("ghost"));
}

// Without a login the language comes from the balance's own setting, byte 12 of record 60023. The
// administrator's language is byte 428 of user record 0 and is used only while byte 0 of that
// record is set; with it cleared the answer is 0 although 17 is still stored.
TEST_F(UserManagement, LanguageOfTheBalanceWithoutLoginAndOfTheAdministrator) {
  WriteByte(60023, 12, 4);
  EXPECT_EQ(static_cast<int32_t>(um()->getLanguage()), 4);
  auto users = Users();
  users->users[0][428] = 17;
  ASSERT_TRUE(um()->setUserListData(*users));
  EXPECT_EQ(static_cast<int32_t>(um()->getAdministratorLanguage()), 17);
  users->users[0][0] = 0;
  ASSERT_TRUE(um()->setUserListData(*users));
  EXPECT_EQ(static_cast<int32_t>(um()->getAdministratorLanguage()), 0);
}

// The login has to come first, while the groups can still be read. After that even the
// administrator loses every right checked here, because a list that fails its check gives no
// rights.
TEST_F(UserManagement, UnreadableListsRefuseEveryRight) {
  SetSwitch(true);
  ASSERT_TRUE(um()->setCurrentUser("Administrator"));
  auto groups = Groups();
  // Makes the list invalid. Storing it still returns true; the error shows only in the log and in
  // the refusals that follow.
  groups->check = 0;
  const std::string log = BusinessTest::Captured([&] { EXPECT_TRUE(um()->setGroupListData(*groups)); });
  EXPECT_NE(log.find("valid flag error"), std::string::npos);
  EXPECT_FALSE(um()->canRunApplications());
  EXPECT_FALSE(um()->canRunApplication(APP_TYPE_WEIGHING));
  EXPECT_FALSE(um()->canBlockBalance());
  CFG_UserGroup_ST group{};
  EXPECT_FALSE(um()->getCurrentUserGroupData(group));
  std::string name;
  const std::string warned = BusinessTest::Captured([&] { EXPECT_FALSE(um()->getCurrentUserGroupName(name)); });
  EXPECT_NE(warned.find("user group list should not be null"), std::string::npos);
}

// The password reset, with the test key 00 01 ... 0f.
class PasswordReset : public UserManagement {
 protected:
  // Adds a user with a password and stores a usable key file, so each test starts from a state in
  // which a reset can succeed.
  void SetUp() override {
    UserManagement::SetUp();
    auto users = Users();
    PutUser(*users, 1, true, "anna", 3, Hash("forg0tten-pw"));
    ASSERT_TRUE(um()->setUserListData(*users));
    for (uint8_t i = 0; i < 16; ++i) m_key[i] = i;
    TestSupport::RegisterPasswordResetKey(std::string(reinterpret_cast<const char*>(m_key), 16));
    WriteKey(m_key, 16, 0600);
  }
  static std::string KeyPath() { return Utilities::root_path("/mnt/data/security/password-reset.key"); }
  // The stream is a temporary and closes at the end of its statement, so the bytes are in the file
  // before chmod() runs. Truncating removes the rest of a longer key written earlier, and chmod()
  // sets the mode exactly, whatever the umask is.
  static void WriteKey(const uint8_t* key, size_t size, mode_t mode) {
    std::filesystem::create_directories(Utilities::root_path("/mnt/data/security"));
    std::ofstream(KeyPath(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(key), size);
    ASSERT_EQ(::chmod(KeyPath().c_str(), mode), 0);
  }
  // Computes the expected answer in the test code from the same key and request, so the product's
  // result is compared with a separate calculation.
  std::string Answer(const std::string& request) const { return GuiTest::ResetAnswer(m_key, request); }
  // Starts a new request on every call, which replaces the one before. The text has 13 characters:
  // an A and twelve capital hex digits.
  std::string Request(const char* name = "anna") {
    std::string text;
    EXPECT_TRUE(um()->getPasswordResetRequest(name, text));
    EXPECT_TRUE(std::regex_match(text, std::regex("A[0-9A-F]{12}"))) << text;
    return text;
  }

  uint8_t m_key[16]{};
};

// Wrong answers leave the request open: twelve wrong characters, one too many, one too few and a
// name in different case all fail, and the right answer still matches after them. That match uses
// the request up, so the same answer fails the second time.
TEST_F(PasswordReset, TheAnswerMatchesOnceAndNeverReachesTheLog) {
  std::string request, answer;
  const std::string log = BusinessTest::Captured([&] {
    request = Request();
    answer = Answer(request);
    EXPECT_FALSE(um()->checkPasswordResetCodeMatched("anna", "AAAAAAAAAAAA"));
    EXPECT_FALSE(um()->checkPasswordResetCodeMatched("anna", answer + "x"));
    EXPECT_FALSE(um()->checkPasswordResetCodeMatched("anna", answer.substr(0, 11)));
    EXPECT_FALSE(um()->checkPasswordResetCodeMatched("Anna", answer));
    EXPECT_TRUE(um()->checkPasswordResetCodeMatched("anna", answer));
    EXPECT_FALSE(um()->checkPasswordResetCodeMatched("anna", answer));
  });
  // The log carries the request without its leading A, hence substr(1).
  EXPECT_NE(log.find("password request code=" + request.substr(1)), std::string::npos) << log;
  EXPECT_NE(log.find("set password request data invalid"), std::string::npos);
  EXPECT_EQ(log.find(answer), std::string::npos);
  EXPECT_EQ(log.find("AAAAAAAAAAAA"), std::string::npos);
  // After the match no request may be left in the store, so reading it has to fail.
  CFG_UserManagement_PasswordRequestCode_ST stored{};
  EXPECT_FALSE(um()->getUserRequestCodeData(stored));
}

// Only the latest request counts. The refused answer to the first one must not close the second,
// whose answer is accepted right after it.
TEST_F(PasswordReset, ASecondRequestVoidsTheFirstAnswer) {
  const std::string first = Request();
  const std::string second = Request();
  ASSERT_NE(first, second);
  EXPECT_FALSE(um()->checkPasswordResetCodeMatched("anna", Answer(first)));
  EXPECT_TRUE(um()->checkPasswordResetCodeMatched("anna", Answer(second)));
}

// The limit is inclusive: 604800 seconds still match and 604801 do not. A clock that stands before
// the time of the request is refused too, even by one second.
TEST_F(PasswordReset, ARequestLastsSevenDays) {
  const struct {
    const char* name;
    time_t answeredAfter;
    bool matched;
  } rows[] = {
      {"at once", 0, true},
      {"exactly 7 days", kWeek, true},
      {"7 days and 1 s", kWeek + 1, false},
      {"a clock before the request", -1, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Has to be set before Request(), because the request is stamped with the time at which it is
    // made.
    m_clock.seconds = kStart;
    const std::string answer = Answer(Request());
    m_clock.seconds = kStart + row.answeredAfter;
    EXPECT_EQ(um()->checkPasswordResetCodeMatched("anna", answer), row.matched);
    // Differs from a wrong answer, which leaves the request open.
    if (!row.matched) {
      // The refused request is closed: the right answer in time fails as well.
      m_clock.seconds = kStart + 10;
      EXPECT_FALSE(um()->checkPasswordResetCodeMatched("anna", answer));
    }
  }
}

// The key file has to exist, hold exactly 16 bytes and be closed to other users. Each row breaks
// one of these conditions and looks for the message that belongs to it.
TEST_F(PasswordReset, WithoutAUsableKeyNoAnswerIsAccepted) {
  const struct {
    const char* name;
    size_t size;
    mode_t mode;
    bool present;
    const char* logged;
  } rows[] = {
      {"no key file", 16, 0600, false, "No password reset key is set"},
      {"a short key", 15, 0600, true, "holds no 16-byte key"},
      {"a long key", 17, 0600, true, "holds no 16-byte key"},
      {"readable by others", 16, 0644, true, "open to other users"},
  };
  // One byte longer than a key. The first 16 are the true key, so the rows with 15 and 17 bytes
  // differ from a usable file in length alone.
  uint8_t bytes[17];
  std::memcpy(bytes, m_key, 16);
  bytes[16] = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears the file of SetUp() or of the previous row. Without this the row that expects no file
    // would find one.
    std::filesystem::remove(KeyPath());
    if (row.present) WriteKey(bytes, row.size, row.mode);
    // The answer is computed with the true key in every row, so a refusal can only come from the
    // state of the file.
    const std::string answer = Answer(Request());
    const std::string log =
        BusinessTest::Captured([&] { EXPECT_FALSE(um()->checkPasswordResetCodeMatched("anna", answer)); });
    EXPECT_NE(log.find(row.logged), std::string::npos) << log;
  }
  // Read access for the owner alone is enough. The match also shows that the refusals above have
  // no lasting effect once a usable key is in place.
  WriteKey(m_key, 16, 0400);
  EXPECT_TRUE(um()->checkPasswordResetCodeMatched("anna", Answer(Request())));
}

// The refused request has to clear the caller's text. The second part uses a valid answer to a
// real request and must still fail, because the empty name does not belong to it.
TEST_F(PasswordReset, AnEmptyNameMakesNoRequest) {
  std::string text = "old";
  EXPECT_FALSE(um()->getPasswordResetRequest("", text));
  EXPECT_EQ(text, "");
  const std::string answer = Answer(Request());
  EXPECT_FALSE(um()->checkPasswordResetCodeMatched("", answer));
}

}  // namespace
