/*
 * Keeps track of who is logged in on the balance and decides what that user may do, working on
 * three items of the settings store: the group list, the user list and the pending password
 * request. Queries read these items afresh at each call; what stays in memory is a copy of the
 * logged-in user's record with its index and the login clock. Init has to run first, since it
 * fetches the setting access that isActived needs. A login is checkPassword followed by
 * setCurrentUser, after which the rights checks go from the copied record's group number to the
 * stored group's right bytes. A forgotten password is handled by storing a random request code,
 * then recomputing the answer from that code and a device key and comparing it with what was
 * entered.
 */
#include "models/GUI_UserManagement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <uuid/uuid.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/UTL_Base64.h"
#include "common/UTL_Password.h"
#include "models/GUI_GroupRights.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "time/SYS_TimeManager_C.h"
#include "util/crypto/AES.h"

namespace HMI {
namespace {

using BalanceBusiness::CFG_UserGroup_ST;
using BalanceBusiness::CFG_UserGroupList_ST;
using BalanceBusiness::CFG_UserList_ST;
using BalanceBusiness::CFG_UserManagement_PasswordRequestCode_ST;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kSrc = "./source/gui-design/src/models/GUI_UserManagement.cpp";

constexpr uint16_t kDateTimeSettings = 60023;
constexpr uint16_t kGeneralSettings = 60027;
constexpr uint16_t kGroupList = 60221;
constexpr uint16_t kUserList = 60222;
constexpr uint16_t kPasswordRequest = 60223;
// Offset of the balance-wide language in the item; getLanguage reads no further than its last
// byte, 12 + 4 = 16 bytes.
constexpr size_t kBalanceLanguage = 12;   // 60023, 32-bit
constexpr size_t kUserManagementOn = 13;  // 60027
// The stamp a stored list carries in its check field. The list getters refuse a list without it,
// so whoever builds or edits a list must keep the stamp in place before handing it to a setter.
constexpr uint32_t kValidFlag = BalanceBusiness::SYS_MemStorageMngr_C::kUserListCheck;

// The fields of a stored user record.
constexpr size_t kUserRecord = sizeof(GUI_UserManagement_C::UserRecord);
// User records are handled as raw bytes, so these offsets are the only description of their layout
// here. They must change together with the stored format, and the assertions below catch a
// mismatch.
constexpr size_t kUserActive = 0;
constexpr size_t kUserPasswordSet = 1;
constexpr size_t kUserName = 2;
constexpr size_t kUserNameSize = 89;
constexpr size_t kUserHash = 269;
// The hash field ends at 269 + 61 = 330, short of the group number at 332.
constexpr size_t kUserHashSize = 61;
constexpr size_t kUserGroup = 332;
constexpr size_t kUserLanguage = 428;
constexpr size_t kUsers = std::extent_v<decltype(CFG_UserList_ST::users)>;
constexpr size_t kGroups = std::extent_v<decltype(CFG_UserGroupList_ST::groups)>;

// The language at 428 plus its four bytes ends exactly at 432, the record size.
static_assert(sizeof(CFG_UserList_ST::users[0]) == kUserRecord && kUserRecord == 432);
// 21 records of 432 bytes make 9072, so the check value follows the last record without padding.
static_assert(kUsers == 21 && offsetof(CFG_UserList_ST, check) == 9072);
static_assert(kUserName + kUserNameSize <= kUserHash && kUserHash + kUserHashSize <= kUserGroup);
static_assert(kUserLanguage + sizeof(uint32_t) == kUserRecord);
// Four groups of 112 bytes make 448. In each, the name fills bytes 0 to 88 and the rights start at
// 89.
static_assert(kGroups == 4 && offsetof(CFG_UserGroupList_ST, check) == 448);
static_assert(sizeof(CFG_UserGroup_ST::name) == 89 && offsetof(CFG_UserGroup_ST, rights) == 89);
// Byte 111 is the group's valid byte, never a right.
static_assert(offsetof(CFG_UserGroup_ST, valid) == 111);
static_assert(offsetof(CFG_UserManagement_PasswordRequestCode_ST, requestCode) == 89);
static_assert(offsetof(CFG_UserManagement_PasswordRequestCode_ST, clock) == 96);
static_assert(offsetof(CFG_UserManagement_PasswordRequestCode_ST, valid) == 104);

// Right bytes of a group record.
constexpr size_t kRunApplications = GroupRights::kRunApplications;
constexpr size_t kRunAdjustments = GroupRights::kRunAdjustments;
constexpr size_t kRunTests = GroupRights::kRunTests;
constexpr size_t kQuickSettings = GroupRights::kQuickSettings;
constexpr size_t kConfigureApplications = GroupRights::kConfigureApplications;
constexpr size_t kQualityManagement = GroupRights::kQualityManagement;
constexpr size_t kGeneralSettingsRight = GroupRights::kGeneralSettings;
constexpr size_t kUserManagementRight = GroupRights::kUserManagement;
constexpr size_t kActivityLog = GroupRights::kShowActivityLog;
constexpr size_t kOverwriteResults = GroupRights::kCancelResults;
constexpr size_t kFirstApplicationRight = GroupRights::kFirstApplication;
constexpr size_t kLastApplicationRight = GroupRights::kLastApplication;

// 7 * 24 * 3600. A request of exactly this age is still accepted, as the test is for greater than.
constexpr uint32_t kRequestLifetime = 604800;  // seconds, 7 days

// Kept apart from the program's other key files; 16 raw bytes, readable by the owner only.
constexpr const char* kResetKeyFile = "/mnt/data/security/password-reset.key";
constexpr size_t kTemporaryPasswordLength = 12;

// Copies the bytes out because a field inside a byte array has no guaranteed alignment for a
// 32-bit read. The value is taken in the machine's own byte order.
uint32_t GetU32(const uint8_t* bytes, size_t offset) {
  uint32_t value = 0;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

// Stops at the field's end when there is no terminator, so a completely filled field is read
// without running into the next one.
std::string Text(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }
std::string Text(const uint8_t* field, size_t size) { return Text(reinterpret_cast<const char*>(field), size); }

std::string UserName(const uint8_t* record) { return Text(record + kUserName, kUserNameSize); }
bool IsActive(const uint8_t* record) { return record[kUserActive] != 0; }

// The index of the first record with the name (an active one when activeOnly), or -1.
int FindUser(const CFG_UserList_ST& list, const std::string& name, bool activeOnly) {
  // Unused records have an empty name, so an empty search name would otherwise match one of them.
  if (name.empty()) return -1;
  for (size_t i = 0; i < kUsers; ++i) {
    if (activeOnly && !IsActive(list.users[i])) continue;
    if (UserName(list.users[i]) == name) return static_cast<int>(i);
  }
  return -1;
}

// The application's right byte, 0 for applications without one.
size_t ApplicationRight(BalanceBusiness::APP_ApplicationType_E app) {
  return GroupRights::ApplicationByte(static_cast<uint32_t>(app));
}

// Takes byte numbers as GroupRights counts them and shifts them so that kRunApplications becomes
// index 0. A number below that would wrap around, which is why canRunApplication tests for 0
// before it calls this.
uint8_t Right(const CFG_UserGroup_ST& group, size_t byte) { return group.rights[byte - kRunApplications]; }

uint32_t Seconds(const Utilities::SYS_Clock_ST& clock) {
  return PlatformCore::SYS_TimeManager_C::Instance()->ClockToSeconds(&clock);
}

// Bytes that are wiped when they go out of scope.
template <size_t N>
struct Wiped {
  uint8_t bytes[N]{};
  Wiped() = default;
  // No copies, so that the one destructor covers the only instance of the bytes.
  Wiped(const Wiped&) = delete;
  Wiped& operator=(const Wiped&) = delete;
  // A plain memset on memory that is about to die may be dropped by the compiler; explicit_bzero
  // is not.
  ~Wiped() { explicit_bzero(bytes, N); }
};

// The 16-byte reset key of the device; false (and a FAIL line) without a usable one.
bool ReadResetKey(uint8_t (&key)[AES_KEYLEN]) {
  const std::string path = Utilities::root_path(kResetKeyFile);
  // O_NOFOLLOW makes the open fail if the last part of the path is a symbolic link, and O_CLOEXEC
  // keeps the descriptor from programs started later.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "No password reset key is set: cannot open %s: %s", path,
                      std::strerror(errno));
    return false;
  }
  struct stat status {};
  // Asks the open descriptor and not the path, so the answer is about the very file that is read
  // below.
  bool usable = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  // Any permission bit for group or others disqualifies the file: modes 0600 and 0400 pass, 0640
  // does not.
  if (usable && (status.st_mode & 077) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Password reset key %s is open to other users, not used", path);
    usable = false;
  } else if (usable) {
    uint8_t extra = 0;
    // The second read must find the end of the file. A file of 15 bytes fails the first test and
    // one of 17, such as a key followed by a newline, fails the second.
    usable = ::read(fd, key, AES_KEYLEN) == static_cast<ssize_t>(AES_KEYLEN) && ::read(fd, &extra, 1) == 0;
    if (!usable) {
      // A short file may already have put some of its bytes into the caller's buffer.
      explicit_bzero(key, AES_KEYLEN);
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "No password reset key is set: %s holds no 16-byte key", path);
    }
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "No password reset key is set: %s is no file", path);
  }
  ::close(fd);
  return usable;
}

// Same time for every text of the expected length, whatever matches.
bool SameText(const std::string& entered, const std::string& expected) {
  // Records a length mismatch up front, because the loop covers only the expected length: without
  // this, the right text with extra characters behind it would pass.
  uint8_t difference = entered.size() == expected.size() ? 0 : 1;
  const size_t length = expected.size();
  for (size_t i = 0; i < length; ++i) {
    const uint8_t a = i < entered.size() ? static_cast<uint8_t>(entered[i]) : 0;
    // Differences are collected instead of returned at once, so the running time does not tell how
    // many leading characters were right. Characters missing from a short entry count as 0.
    difference |= static_cast<uint8_t>(a ^ static_cast<uint8_t>(expected[i]));
  }
  return difference == 0;
}

}  // namespace

GUI_UserManagement_C* GUI_UserManagement_C::Instance() {
  // The object is never deleted, so it stays usable for code that still runs while the program
  // shuts down.
  static GUI_UserManagement_C* const instance = new GUI_UserManagement_C;
  return instance;
}

void GUI_UserManagement_C::Init() {
  m_settingAccess = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  InitGroupList();
  InitUserList();
  InitCurrentUser();
}

// Only a check with a log line: an unreadable or unstamped list does not stop Init, and later
// queries read and judge the list again for themselves.
void GUI_UserManagement_C::InitGroupList() {
  auto list = std::make_unique<CFG_UserGroupList_ST>();
  if (!readItem(kGroupList, list.get(), sizeof *list) || list->check != kValidFlag) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "valid flag error");
  }
}

void GUI_UserManagement_C::InitUserList() {
  // The list is over 9 KB, so it goes on the heap here and in the other methods and not on the
  // stack of the calling thread.
  auto list = std::make_unique<CFG_UserList_ST>();
  if (!readItem(kUserList, list.get(), sizeof *list) || list->check != kValidFlag) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "valid flag error");
  }
}

// Guards the uses of m_settingAccess; the caller passes its own name so that the log line shows
// which call came too early.
bool GUI_UserManagement_C::settingAccessReady(const char* function) const {
  if (m_settingAccess != nullptr) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", function);
  return false;
}

bool GUI_UserManagement_C::readItem(uint16_t id, void* record, size_t size) {
  // Cleared first so that a refused read leaves zeros and not old content; getLanguage depends on
  // this when it ignores the result.
  std::memset(record, 0, size);
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  uint32_t length = 0;
  // The store answers 0 for an item it has never stored, with the item's defaults
  // filled in; only a refused read leaves no value.
  const int result = BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
  // With a result other than 1, the value counts only if it is long enough to fill the whole
  // record.
  const bool read = result == 1 || length >= size;
  if (read) std::memcpy(record, value->bytes, size);
  // The buffer may hold a user list with its password hashes, so the part copied out is wiped
  // before the memory is released.
  explicit_bzero(value->bytes, size);
  return read;
}

bool GUI_UserManagement_C::writeItem(uint16_t id, const void* record, size_t size) {
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  // The record may be smaller than the value buffer; the bytes behind it are handed over as zeros
  // and not as leftover memory. The record must fit into the buffer.
  std::memset(value->bytes, 0, sizeof value->bytes);
  std::memcpy(value->bytes, record, size);
  const bool written = BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, value.get()) == 1;
  explicit_bzero(value->bytes, size);
  return written;
}

bool GUI_UserManagement_C::getGroupListData(CFG_UserGroupList_ST& list) {
  if (readItem(kGroupList, &list, sizeof list) && list.check == kValidFlag) return true;
  // A list that was read but lacks the stamp is already in the caller's memory. Clearing it means
  // that a caller who overlooks the false result finds no rights granted in it.
  std::memset(&list, 0, sizeof list);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "read error");
  return false;
}

bool GUI_UserManagement_C::getUserListData(CFG_UserList_ST& list) {
  if (readItem(kUserList, &list, sizeof list) && list.check == kValidFlag) return true;
  // Zeroed records are inactive and nameless, so nothing in a refused list can be found or logged
  // in.
  std::memset(&list, 0, sizeof list);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "read error");
  return false;
}

bool GUI_UserManagement_C::setGroupListData(const CFG_UserGroupList_ST& list) {
  if (list.check != kValidFlag) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "valid flag error");
  return writeItem(kGroupList, &list, sizeof list);
}

bool GUI_UserManagement_C::setUserListData(const CFG_UserList_ST& list) {
  if (list.check != kValidFlag) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "valid flag error");
  return writeItem(kUserList, &list, sizeof list);
}

bool GUI_UserManagement_C::compareUsername(const std::string& a, const std::string& b) {
  static const std::string kAdministrator = "Administrator";
  // Puts the administrator ahead of all other names. For two equal administrator names the result
  // must be false, as std::sort requires that no element comes before itself.
  if (a == kAdministrator || b == kAdministrator) return a == kAdministrator && b != kAdministrator;
  // Byte order: char_traits<char> compares as unsigned char, a prefix first.
  return a < b;
}

void GUI_UserManagement_C::getUserNameList(std::vector<std::string>& names) {
  names.clear();
  auto list = std::make_unique<CFG_UserList_ST>();
  if (!getUserListData(*list)) return;
  for (const auto& record : list->users) {
    std::string name = UserName(record);
    if (IsActive(record) && !name.empty()) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), compareUsername);
}

bool GUI_UserManagement_C::isUserExist(const std::string& name) {
  auto list = std::make_unique<CFG_UserList_ST>();
  // Inactive records count here, unlike in the login methods, so a name still held by a
  // deactivated user is reported as taken.
  return getUserListData(*list) && FindUser(*list, name, false) >= 0;
}

bool GUI_UserManagement_C::isEmptyPassword(const std::string& name) {
  auto list = std::make_unique<CFG_UserList_ST>();
  if (!getUserListData(*list)) return false;
  // The record a login would use, so that the answer and the login agree.
  const int index = FindUser(*list, name, true);
  if (index < 0) return false;
  const uint8_t* record = list->users[index];
  // A cleared flag means no password even if a hash is still stored, which is the state
  // disableUserPassword leaves behind.
  return record[kUserPasswordSet] == 0 || record[kUserHash] == '\0';
}

bool GUI_UserManagement_C::checkPassword(const std::string& name, const std::string& password) {
  auto list = std::make_unique<CFG_UserList_ST>();
  if (!getUserListData(*list)) return false;
  const int index = FindUser(*list, name, true);
  if (index < 0) return false;
  const uint8_t* record = list->users[index];
  const std::string hash = Text(record + kUserHash, kUserHashSize);
  // For a user without a password only an empty entry is right; typing anything is refused.
  if (record[kUserPasswordSet] == 0 || hash.empty()) return password.empty();
  // Where a password is set, an empty entry is refused without consulting the hash.
  if (password.empty()) return false;
  return Utilities::UTL_Check_PasswordWithHash(password, hash);
}

bool GUI_UserManagement_C::disableUserPassword(const std::string& name) {
  auto list = std::make_unique<CFG_UserList_ST>();
  if (!getUserListData(*list)) return false;
  const int index = FindUser(*list, name, true);
  if (index < 0) return false;
  // Only the flag changes and the hash bytes stay. From then on checkPassword accepts the empty
  // entry alone for this user.
  list->users[index][kUserPasswordSet] = 0;
  (void)setUserListData(*list);  // the store logs its own failure; the record was found
  return true;
}

// Does not look at the password, so the caller must have had checkPassword accept it first.
bool GUI_UserManagement_C::setCurrentUser(const std::string& name) {
  auto list = std::make_unique<CFG_UserList_ST>();
  if (!getUserListData(*list)) return false;
  // Comes after the list was read and before the name is searched: an unreadable list leaves the
  // previous login as it was, while an unknown name leaves nobody logged in.
  InitCurrentUser();
  // The record checkPassword looked at: an inactive record of the same name earlier in
  // the list must not lend its group and rights to the login.
  const int index = FindUser(*list, name, true);
  if (index < 0) return false;
  m_currentIndex = index;
  // A snapshot: a later change to this user's stored group or language has no effect until the
  // next setCurrentUser. The rights of the group itself are read from the store at each check.
  std::memcpy(m_currentUser, list->users[index], kUserRecord);
  (void)PlatformCore::SYS_TimeManager_C::Instance()->GetActualClock(m_loginClock);  // reset clock on failure
  // The login stands even when the setting access is missing; only the language is then not passed
  // on.
  if (settingAccessReady(__func__)) {
    m_settingAccess->SetCurrentUserLanguage(static_cast<int>(GetU32(m_currentUser, kUserLanguage)));
  }
  return true;
}

void GUI_UserManagement_C::InitCurrentUser() {
  m_currentIndex = 0;
  // The zeroed record is what makes loggedIn false. It also held the user's password hash, hence
  // the wipe that cannot be optimised away.
  explicit_bzero(m_currentUser, sizeof m_currentUser);
  m_loginClock = {};
}

bool GUI_UserManagement_C::loggedIn() const { return IsActive(m_currentUser) && m_currentUser[kUserName] != '\0'; }

bool GUI_UserManagement_C::getCurrentUser(std::string& name) const {
  name.clear();
  if (!loggedIn()) return false;
  name = UserName(m_currentUser);
  return true;
}

bool GUI_UserManagement_C::getCurrentUserIndex(int32_t& index) const {
  // Index 0 is also a real slot, so it is the return value that tells a login of the first user
  // from no login at all.
  index = loggedIn() ? m_currentIndex : 0;
  return loggedIn();
}

bool GUI_UserManagement_C::getCurrentUserGroupData(CFG_UserGroup_ST& group) {
  // With user management inactive this fails even if a user is logged in; getCurrentUserGroupName
  // makes no such test.
  if (!isActived()) return false;
  auto list = std::make_unique<CFG_UserGroupList_ST>();
  if (!getGroupListData(*list) || !loggedIn()) return false;
  const uint32_t index = GetU32(m_currentUser, kUserGroup);
  // The number comes straight from the stored record, so it has to be checked against the four
  // groups before it is used as an index.
  if (index >= kGroups) return false;
  group = list->groups[index];
  return true;
}

bool GUI_UserManagement_C::getCurrentUserGroupName(std::string& name) {
  name.clear();
  const uint32_t index = GetU32(m_currentUser, kUserGroup);
  if (!loggedIn() || index >= kGroups) return false;
  auto list = std::make_unique<CFG_UserGroupList_ST>();
  if (!getGroupListData(*list)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "user group list should not be null");
    return false;
  }
  name = Text(list->groups[index].name, sizeof list->groups[index].name);
  return true;
}

BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E GUI_UserManagement_C::getLanguage() {
  // The logged-in user's own language wins; the balance-wide setting is used only while nobody is
  // logged in.
  if (loggedIn()) return static_cast<BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E>(GetU32(m_currentUser, kUserLanguage));
  uint8_t settings[kBalanceLanguage + sizeof(uint32_t)];
  (void)readItem(kDateTimeSettings, settings, sizeof settings);  // zeroed (English) when unreadable
  return static_cast<BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E>(GetU32(settings, kBalanceLanguage));
}

BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E GUI_UserManagement_C::getAdministratorLanguage() {
  auto list = std::make_unique<CFG_UserList_ST>();
  // Picks the administrator by position, slot 0, and not by name. An unreadable list or an
  // inactive slot gives the language with value 0.
  if (!getUserListData(*list) || !IsActive(list->users[0])) return BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E{};
  return static_cast<BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E>(GetU32(list->users[0], kUserLanguage));
}

bool GUI_UserManagement_C::userManagementSwitchOn() {
  uint8_t settings[kUserManagementOn + 1];
  // A setting that cannot be read counts as switched off.
  return readItem(kGeneralSettings, settings, sizeof settings) && settings[kUserManagementOn] != 0;
}

bool GUI_UserManagement_C::isActived() {
  if (!settingAccessReady(__func__)) return false;
  // Both conditions are asked at each call, so switching user management on or off takes effect
  // without a new login.
  return m_settingAccess->GetOperatingMode() == 0 && userManagementSwitchOn();
}

// With a null name this judges the logged-in user from the copied record; with a name it looks up
// an active user in the stored list, whether logged in or not. A failed read, an unknown user or a
// group number outside the list all give false.
bool GUI_UserManagement_C::groupRight(size_t byte, const std::string* name) {
  auto groups = std::make_unique<CFG_UserGroupList_ST>();
  if (!getGroupListData(*groups)) return false;
  uint32_t index = 0;
  if (name == nullptr) {
    if (!loggedIn()) return false;
    index = GetU32(m_currentUser, kUserGroup);
  } else {
    auto users = std::make_unique<CFG_UserList_ST>();
    if (!getUserListData(*users)) return false;
    const int user = FindUser(*users, *name, true);
    if (user < 0) return false;
    index = GetU32(users->users[user], kUserGroup);
  }
  if (index >= kGroups) return false;
  return Right(groups->groups[index], byte) != 0;
}

// With user management inactive everyone has the right. Once it is active the logged-in user's
// group decides, and with nobody logged in the answer is no.
bool GUI_UserManagement_C::modeRight(size_t byte) { return !isActived() || groupRight(byte, nullptr); }

bool GUI_UserManagement_C::canRunApplications() { return modeRight(kRunApplications); }
bool GUI_UserManagement_C::canRunAdjustments() { return modeRight(kRunAdjustments); }
bool GUI_UserManagement_C::canRunRountineAndOtherTests() { return modeRight(kRunTests); }
bool GUI_UserManagement_C::canQuickSettingsPreferences() { return modeRight(kQuickSettings); }
bool GUI_UserManagement_C::canConfigureApplications() { return modeRight(kConfigureApplications); }
bool GUI_UserManagement_C::canConfigureQualityManagement() { return modeRight(kQualityManagement); }
bool GUI_UserManagement_C::canGeneralSettings() { return modeRight(kGeneralSettingsRight); }
bool GUI_UserManagement_C::canShowActivityLog() { return modeRight(kActivityLog); }
bool GUI_UserManagement_C::canExclueOverwriteResults() { return modeRight(kOverwriteResults); }

// The opposite default of modeRight: while user management is inactive, this is refused and not
// granted.
bool GUI_UserManagement_C::canUserManagement() { return isActived() && groupRight(kUserManagementRight, nullptr); }
bool GUI_UserManagement_C::canUserManagement(const std::string& name) {
  return isActived() && groupRight(kUserManagementRight, &name);
}

// Depends on the quality management right, as there is no separate one for blocking. It skips
// isActived, so it needs a logged-in user even while user management is inactive.
bool GUI_UserManagement_C::canBlockBalance() { return groupRight(kQualityManagement, nullptr); }
bool GUI_UserManagement_C::canBlockBalance(const std::string& name) { return groupRight(kQualityManagement, &name); }

bool GUI_UserManagement_C::canRunApplication(BalanceBusiness::APP_ApplicationType_E app) {
  if (!isActived()) return true;
  if (!loggedIn()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "fun: %s, line: %d, isActive: %d, userName: %s", __func__,
                      __LINE__, 1, UserName(m_currentUser));
    return false;
  }
  const uint32_t index = GetU32(m_currentUser, kUserGroup);
  if (index >= kGroups) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "fun: %s, line: %d, group: %d", __func__, __LINE__,
                      static_cast<int>(index));
    return false;
  }
  auto groups = std::make_unique<CFG_UserGroupList_ST>();
  if (!getGroupListData(*groups)) return false;
  const CFG_UserGroup_ST& group = groups->groups[index];
  // The general right comes first: without it no application may run, whatever the group's single
  // application rights say.
  if (Right(group, kRunApplications) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "fun: %s, line: %d, group: %d, runApplications: %d", __func__,
                      __LINE__, static_cast<int>(index), 0);
    return false;
  }
  const size_t byte = ApplicationRight(app);
  // An application without a right byte of its own, reported as 0, is covered by the general right
  // alone.
  return byte == 0 || Right(group, byte) != 0;
}

void GUI_UserManagement_C::getActiveApplicationInfo(int32_t& active, int32_t& total) {
  // Both counts stay 0 when user management is inactive, nobody is logged in or the group list
  // cannot be read.
  active = 0;
  total = 0;
  CFG_UserGroup_ST group{};
  if (!isActived() || !getCurrentUserGroupData(group)) return;
  // The range includes both ends, hence the + 1.
  constexpr int32_t kApplicationRights = kLastApplicationRight - kFirstApplicationRight + 1;
  total = kApplicationRights + 1;  // and the run-applications right
  if (Right(group, kRunApplications) != 0) {
    active = total;
    return;
  }
  for (size_t byte = kFirstApplicationRight; byte <= kLastApplicationRight; ++byte) {
    if (Right(group, byte) != 0) ++active;
  }
}

bool GUI_UserManagement_C::getUserRequestCodeData(CFG_UserManagement_PasswordRequestCode_ST& request) {
  if (!readItem(kPasswordRequest, &request, sizeof request)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "password request read error");
    return false;
  }
  // checkPasswordResetCodeMatched clears this mark when a request expires or has been answered, so
  // a spent request ends here.
  if (request.valid == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "password request is not valid");
    return false;
  }
  return true;
}

bool GUI_UserManagement_C::setUserRequestCodeData(const CFG_UserManagement_PasswordRequestCode_ST& request) {
  return writeItem(kPasswordRequest, &request, sizeof request);
}

bool GUI_UserManagement_C::generateRandom128BitsToken(uint8_t (&token)[16]) {
  static_assert(sizeof(uuid_t) == 16);
  // A random UUID has fixed bits in the upper half of byte 6 and the top of byte 8.
  // generatePasswordRequestCode takes nothing from either byte, so its 48 bits are all random.
  uuid_generate_random(token);
  return std::any_of(std::begin(token), std::end(token), [](uint8_t byte) { return byte != 0; });
}

// See GUI_PasswordReset.md for this selection and the answer below.
void GUI_UserManagement_C::generatePasswordRequestCode(const uint8_t (&token)[16], uint8_t (&code)[6]) {
  for (size_t i = 0; i < 6; ++i) {
    // Joins the low half of a byte from the front with the high half of one from the back. With
    // token[0] = 0x3A and token[15] = 0xC7, code[0] becomes 0xAC. Bytes 0 to 5 and 15 down to 10
    // are used.
    code[i] = static_cast<uint8_t>(((token[i] & 0x0F) << 4) | (token[15 - i] >> 4));
  }
}

void GUI_UserManagement_C::generateResultingCode(const uint8_t (&code)[6], uint8_t (&blocks)[32]) {
  // The first block is the code padded with 0x00 and the second its bitwise complement, padding
  // included. A code byte of 0xAC gives 0xAC in blocks[0] and 0x53 in blocks[16].
  std::memset(blocks, 0, 16);
  std::memset(blocks + 16, 0xFF, 16);
  for (size_t i = 0; i < 6; ++i) {
    blocks[i] = code[i];
    blocks[16 + i] = static_cast<uint8_t>(~code[i]);
  }
}

bool GUI_UserManagement_C::generateResultingEncryptedCode(uint8_t (&blocks)[32], uint8_t (&mac)[16]) {
  Wiped<AES_KEYLEN> key;
  // Without a usable key no answer can be computed, so a device lacking the key file accepts no
  // temporary password.
  if (!ReadResetKey(key.bytes)) return false;
  auto context = std::make_unique<AES_ctx>();
  AES_init_ctx(context.get(), key.bytes);
  std::memcpy(mac, blocks, 16);
  AES_ECB_encrypt(context.get(), mac);
  // Chains the two blocks as in CBC: the encrypted first block is mixed into the second before
  // that is encrypted, so the result depends on both. The order of these steps defines the answer
  // and must match whatever computes it for the user.
  for (size_t i = 0; i < 16; ++i) mac[i] ^= blocks[16 + i];
  AES_ECB_encrypt(context.get(), mac);
  // The context holds the expanded round keys, from which the key itself can be derived.
  explicit_bzero(context.get(), sizeof *context);
  return true;
}

bool GUI_UserManagement_C::generatePasswordResetCode(const uint8_t (&code)[6], std::string& temporaryPassword) {
  temporaryPassword.clear();
  Wiped<32> blocks;
  Wiped<16> mac;
  generateResultingCode(code, blocks.bytes);
  if (!generateResultingEncryptedCode(blocks.bytes, mac.bytes)) return false;
  Wiped<32> text;
  uint32_t length = 0;
  // 16 bytes become 24 characters with padding, which fit into the 32-byte text.
  if (Utilities::UTL_BASE64_Encode(reinterpret_cast<char*>(text.bytes), mac.bytes, sizeof text.bytes, 16, &length) !=
          1 ||
      length < kTemporaryPasswordLength) {
    return false;
  }
  temporaryPassword.reserve(kTemporaryPasswordLength);
  // The first 12 characters stand for the first 9 of the 16 bytes, or 72 bits. This string is not
  // wiped here; the caller has to do so, as checkPasswordResetCodeMatched does.
  temporaryPassword.assign(reinterpret_cast<const char*>(text.bytes), kTemporaryPasswordLength);
  return true;
}

bool GUI_UserManagement_C::getPasswordResetRequest(const std::string& name, std::string& requestText) {
  requestText.clear();
  if (name.empty()) return false;
  uint8_t token[16]{};
  if (!generateRandom128BitsToken(token)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "get randown token error");
    return false;
  }
  CFG_UserManagement_PasswordRequestCode_ST request{};
  generatePasswordRequestCode(token, request.requestCode);
  // The code is made from only part of the token, and the rest is not needed any more.
  explicit_bzero(token, sizeof token);
  const uint8_t* c = request.requestCode;
  // The code the user is shown, no secret.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "password request code=%02X%02X%02X%02X%02X%02X", c[0], c[1], c[2],
                    c[3], c[4], c[5]);
  // 88 characters and the terminator fill the 89 bytes in front of requestCode.
  std::snprintf(request.userName, sizeof request.userName, "%.88s", name.c_str());
  (void)PlatformCore::SYS_TimeManager_C::Instance()->GetActualClock(request.clock);  // reset clock on failure
  request.valid = 1;
  // There is one stored request, so a new one replaces the previous and makes its answer useless.
  // The text is handed out only once the request is stored, since a code the device does not
  // remember could not be answered.
  if (!setUserRequestCodeData(request)) return false;
  // The letter A, twelve hexadecimal digits and the terminator.
  char text[14];
  std::snprintf(text, sizeof text, "A%02X%02X%02X%02X%02X%02X", c[0], c[1], c[2], c[3], c[4], c[5]);
  requestText = text;
  return true;
}

bool GUI_UserManagement_C::checkPasswordResetCodeMatched(const std::string& name,
                                                         const std::string& temporaryPassword) {
  CFG_UserManagement_PasswordRequestCode_ST request{};
  if (!getUserRequestCodeData(request)) return false;
  const std::string stored = Text(request.userName, sizeof request.userName);
  // A request serves only the user it was made for, and an empty stored name matches nobody.
  if (stored.empty() || stored != name) return false;
  Utilities::SYS_Clock_ST now{};
  (void)PlatformCore::SYS_TimeManager_C::Instance()->GetActualClock(now);  // reset clock on failure
  const uint32_t nowSeconds = Seconds(now);
  const uint32_t requestSeconds = Seconds(request.clock);
  // A clock set back to before the request counts as expired too. For a request made at second
  // 1000, second 605800 is still accepted and 605801 is not.
  if (nowSeconds < requestSeconds || nowSeconds - requestSeconds > kRequestLifetime) {
    // Withdrawn in the store as well, so that correcting the clock later does not bring the
    // request back.
    request.valid = 0;
    if (!setUserRequestCodeData(request)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "save password request data error");
    }
    return false;
  }
  std::string expected;
  if (!generatePasswordResetCode(request.requestCode, expected)) return false;
  const bool matched = SameText(temporaryPassword, expected);
  // Wiped before the result is looked at, so that both outcomes are covered.
  explicit_bzero(expected.data(), expected.size());
  // A wrong entry leaves the request pending, and the user can try again until it expires.
  if (!matched) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "temporary password not matched");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "temporary password matched");
  // A matched request is marked as spent so that the same temporary password does not serve twice.
  request.valid = 0;
  if (!setUserRequestCodeData(request)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "set password request data invalid error");
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "set password request data invalid");
  }
  return true;
}

}  // namespace HMI
