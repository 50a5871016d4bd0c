/*
 * Keeps an editable copy of three stored settings items, automatic logout, user groups and users,
 * each as a raw byte block read and written at offsets. A load fills the blocks from the store or
 * from another snapshot, the getters and setters work on the bytes, and applySnapshot hands all
 * three blocks back. A setter that changes a block sets m_isModified, without which applySnapshot
 * writes nothing. A language edit of the logged-in user also reaches the business layer at once,
 * so restoreAfterDrop exists to take it back when the edits are discarded.
 */
#include "screens/settingscreens/snapshot/mainsettings/SCR_UserManagermentSnapshot.h"

#include <string.h>  // explicit_bzero

#include <cstddef>
#include <cstring>

#include "balance/system/core/SYS_SettingsRecords.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/UTL_Password.h"
#include "managers/GUI_TranslatorManager.h"
#include "models/GUI_GroupRights.h"
#include "models/GUI_UserManagement.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemFields.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemSnapshot.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

using BalanceBusiness::BALTypes;
using BalanceBusiness::CFG_UserManagement_Group_ST;
using BalanceBusiness::CFG_UserManagement_GroupList_ST;
using BalanceBusiness::CFG_UserManagement_User_ST;
using BalanceBusiness::CFG_UserManagement_UserList_ST;
using Snapshot = SCR_UserManagermentSnapshot_C;
namespace F = ItemFields;
namespace I = ItemSnapshot;

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/mainsettings/SCR_UserManagermentSnapshot.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kIndexError = "Index error";
constexpr const char* kInvalidIndex = "Invalid snapshot index.";
constexpr const char* kInvalidGroup = "Invalid group index.";

// One value serves both lists: the check word behind the users and the one behind the groups are
// compared with it before names are listed or users counted.
constexpr uint32_t kValid = BalanceBusiness::SYS_MemStorageMngr_C::kUserListCheck;
constexpr uint16_t kDateTimeItem = 60023;
// Where the balance's own language lies in item 60023; setUserActivated copies it into a user's
// record.
constexpr size_t kBalanceLanguage = offsetof(BalanceBusiness::CFG_DateTimeLanguage_ST, language);
// What getUserLanguage answers for an index out of range.
constexpr int32_t kNoLanguage = 22;

// Automatic logout (60220).
constexpr size_t kAutoLogoutOn = 0;
constexpr size_t kAutoLogoutMinutes = 1;

// The lists.
constexpr size_t kUserSize = sizeof(CFG_UserManagement_User_ST);
constexpr size_t kGroupSize = sizeof(CFG_UserManagement_Group_ST);
constexpr size_t kUserCheck = offsetof(CFG_UserManagement_UserList_ST, check);
constexpr size_t kGroupCheck = offsetof(CFG_UserManagement_GroupList_ST, check);
// The check word must follow the last record with no padding between. Otherwise the offsets from
// userAt and groupAt would not match the stored layout.
static_assert(kUserCheck == Snapshot::kUsers * kUserSize && kGroupCheck == Snapshot::kGroups * kGroupSize);

// A user.
constexpr size_t kActive = offsetof(CFG_UserManagement_User_ST, active);
constexpr size_t kPasswordOn = offsetof(CFG_UserManagement_User_ST, passwordOn);
constexpr size_t kUserName = offsetof(CFG_UserManagement_User_ST, userName);
constexpr size_t kFirstName = offsetof(CFG_UserManagement_User_ST, firstName);
constexpr size_t kLastName = offsetof(CFG_UserManagement_User_ST, lastName);
constexpr size_t kHash = offsetof(CFG_UserManagement_User_ST, passwordHash);
constexpr size_t kGroup = offsetof(CFG_UserManagement_User_ST, group);
constexpr size_t kLanguage = offsetof(CFG_UserManagement_User_ST, language);
// The width of a user's text fields with the terminator, so the longest text that fits has kText -
// 1 bytes.
constexpr size_t kText = CFG_UserManagement_User_ST::kTextField;
constexpr size_t kHashField = CFG_UserManagement_User_ST::kHashField;

// A group: its name, then one byte per right.
constexpr size_t kGroupName = offsetof(CFG_UserManagement_Group_ST, name);
constexpr size_t kGroupNameField = sizeof(CFG_UserManagement_Group_ST::name);
// Like the right offsets below, this counts from the start of a group's record; setRight adds the
// start of the group.
constexpr size_t kValidByte = offsetof(CFG_UserManagement_Group_ST, valid);
namespace R = GroupRights;
constexpr size_t kRunAdjustments = R::kRunAdjustments;
constexpr size_t kRunTests = R::kRunTests;
constexpr size_t kConfigApplications = R::kConfigureApplications;
constexpr size_t kQualityManagement = R::kQualityManagement;
constexpr size_t kGeneralSettings = R::kGeneralSettings;
constexpr size_t kUserManagement = R::kUserManagement;
constexpr size_t kShowActivityLog = R::kShowActivityLog;
constexpr size_t kCancelResults = R::kCancelResults;
// The argument is a number that ApplicationByte turns into an offset, not the offset itself.
constexpr size_t kRunBackWeighing = R::ApplicationByte(26);
constexpr size_t kRunCheckWeighing = R::ApplicationByte(11);
constexpr size_t kRunDynamicWeighing = R::ApplicationByte(4);
constexpr size_t kRunFactorWeighing = R::ApplicationByte(12);
constexpr size_t kRunFormulation = R::ApplicationByte(3);
constexpr size_t kRunPercentWeighing = R::ApplicationByte(2);
constexpr size_t kRunTotaling = R::ApplicationByte(19);
constexpr size_t kRunCounting = R::ApplicationByte(1);
constexpr size_t kRunPipetteCheck = R::ApplicationByte(10);
constexpr size_t kRunDiffWeighing = R::ApplicationByte(9);
constexpr size_t kRunDensity = R::ApplicationByte(7);
static_assert(kValidByte == R::kValid);
// Pins the stored layout: a change to the record that moves the valid byte or resizes the name
// stops the build instead of shifting rights in stored data.
static_assert(kGroupNameField == kText && kValidByte == 111);
static_assert(kRunAdjustments > offsetof(CFG_UserManagement_Group_ST, rights) && kRunDensity < kValidByte);

}  // namespace

// Each block is a heap object of its own, so a snapshot owns its data and copyFrom can copy
// contents without sharing.
Snapshot::SCR_UserManagermentSnapshot_C()
    : m_autoLogout(std::make_unique<BALTypes>()),
      m_groups(std::make_unique<BALTypes>()),
      m_users(std::make_unique<BALTypes>()) {
  // Zeroed blocks make a snapshot that is not loaded yet read as empty: no user name is set, so no
  // slot is in use, and the group check word is 0, for which getGroupData answers null.
  for (BALTypes* item : {m_autoLogout.get(), m_groups.get(), m_users.get()})
    std::memset(item->bytes, 0, sizeof item->bytes);
}

// explicit_bzero is used because a plain memset just before the memory is freed may be dropped by
// the optimiser.
Snapshot::~SCR_UserManagermentSnapshot_C() {
  // No copy of the users' password hashes lingers in freed memory.
  explicit_bzero(m_users->bytes, sizeof m_users->bytes);
}

// ---- Snapshot operations ----

void Snapshot::loadSnapshot() { (void)loadSnapshot(nullptr); }

// With a source, the data come from that snapshot through copyFrom and the answer is that of
// LoadFrom. With null, the three items are read from the store and the answer is 1, or -1 when the
// read fails.
int Snapshot::loadSnapshot(SCR_BasicSnapshot_C* source) {
  // Cleared ahead of both paths: whatever was edited before the load no longer counts as a change
  // to write.
  m_isModified = false;
  if (source != nullptr)
    return I::LoadFrom<Snapshot>(source, {kSrc, __LINE__}, [this](const Snapshot& from) { copyFrom(from); });
  // Freshly read data carry no language edit, so a later restoreAfterDrop has nothing to do.
  m_languageEditUserIndex = -1;
  // The result is kept as well as returned, because applySnapshot passes it to BeforeWrite when it
  // is asked to store.
  m_loaded = I::Read(m_settingAccess,
                     {{kAutoLogoutItem, m_autoLogout.get()}, {kGroupItem, m_groups.get()}, {kUserItem, m_users.get()}},
                     "loadSnapshot", {kSrc, __LINE__});
  return m_loaded ? 1 : -1;
}

// Copies the contents of the blocks, not the pointers, so the two snapshots stay independent.
// m_isModified is not copied; that flag is left to the callers.
void Snapshot::copyFrom(const Snapshot& other) {
  *m_autoLogout = *other.m_autoLogout;
  *m_groups = *other.m_groups;
  *m_users = *other.m_users;
  // The index travels with the data, so the snapshot that takes over the edits can also undo the
  // language.
  m_languageEditUserIndex = other.m_languageEditUserIndex;
  m_loaded = other.m_loaded;
}

void Snapshot::overwriteSnapshot(SCR_BasicSnapshot_C* changed) {
  I::Overwrite(*this, changed, {kSrc, __LINE__}, [this](const Snapshot& from) { copyFrom(from); });
}

// Answers 1 when nothing was changed or the write succeeded, 0 when the write failed, and
// otherwise the early answer of BeforeWrite.
int Snapshot::applySnapshot() {
  // Unchanged, this area answers without a log line.
  if (!m_isModified) return 1;
  if (const auto early = I::BeforeWrite(m_isModified, m_settingAccess, m_loaded, {kSrc, __LINE__})) return *early;
  if (!I::Write(*m_settingAccess,
                {{kGroupItem, m_groups.get()}, {kUserItem, m_users.get()}, {kAutoLogoutItem, m_autoLogout.get()}},
                "applySnapshot", {kSrc, __LINE__}))
    return 0;
  // Stored now: a later discard has no language to put back. A failed commit keeps the
  // index, since its edits stay for the user to save or discard.
  m_languageEditUserIndex = -1;
  return 1;
}

// Compares the stored language of the user in m_languageEditUserIndex with the edited one, and
// acts only when they differ and that user is the one logged in. The snapshot's own bytes stay as
// they are; only the business layer and the screen are set back.
void Snapshot::restoreAfterDrop() {
  const int edited = m_languageEditUserIndex;
  // -1 stands for no language edit since the last load from the store or successful apply. The
  // range test also keeps userAt below from pointing outside the list.
  if (edited < 0 || edited >= kUsers) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "m_languageEditUserIndex = %d", edited);
    return;
  }
  // Read into a block of its own, since m_users still holds the edited language needed for the
  // comparison.
  auto stored = std::make_unique<BALTypes>();
  if (!I::Read(m_settingAccess, {{kUserItem, stored.get()}}, "restoreAfterDrop", {kSrc, __LINE__})) return;
  const auto language = F::Get<int32_t>(*stored, userAt(edited) + kLanguage);
  // The block holds the password hashes of all users, so it is wiped as soon as the one language
  // is taken out, ahead of the returns that follow.
  explicit_bzero(stored->bytes, sizeof stored->bytes);
  // A language changed from 3 to 5 and back to 3 equals the stored one, so there is nothing to put
  // back.
  if (language == F::Get<int32_t>(*m_users, userAt(edited) + kLanguage)) return;
  auto* users = GUI_UserManagement_C::Instance();
  int32_t current = 0;
  // Another user's edit was not handed to the business layer, so it needs no undoing there.
  if (!users->getCurrentUserIndex(current) || current != edited) return;
  // The edit handed the language to the business layer at once: it gets the stored one
  // back. The screen shows the user's language only while user management is on.
  m_settingAccess->SetCurrentUserLanguage(language);
  if (!users->isActived()) return;
  GUI_TranslatorManager_C::Instance()->updateLanguage(static_cast<Language>(language));
  SCR_ActivityAreaDataHandler_C::Instance()->UpdateAllApps();
}

// ---- Helpers ----

bool Snapshot::userIndexOk(int i, const char* warning, int line) {
  // The valid range is 0 to kUsers - 1. The caller passes its own warning text and line, so that
  // the log points to the method that got the bad index.
  if (i >= 0 && i < kUsers) return true;
  SYS_DEBUG_Message(kSrc, line, SYS_DEBUG_WARN, "%s", warning);
  return false;
}

bool Snapshot::groupIndexOk(int g, int line) {
  // Valid groups are 0 to kGroups - 1; the line logged is the caller's, as for users.
  if (g >= 0 && g < kGroups) return true;
  SYS_DEBUG_Message(kSrc, line, SYS_DEBUG_WARN, "%s", kInvalidGroup);
  return false;
}

// Neither this nor groupAt checks the range: callers test the index first or loop within the list.
// User 2, for example, starts at byte 2 * kUserSize.
size_t Snapshot::userAt(int i) const { return static_cast<size_t>(i) * kUserSize; }
size_t Snapshot::groupAt(int g) const { return static_cast<size_t>(g) * kGroupSize; }
// A slot is in use when the first byte of its user name is not 0. The active switch plays no part,
// so a deactivated user still occupies a slot and blocks the name.
bool Snapshot::inUse(int i) const { return m_users->bytes[userAt(i) + kUserName] != 0; }
uint32_t Snapshot::userListCheck() const { return F::Get<uint32_t>(*m_users, kUserCheck); }
uint32_t Snapshot::groupListCheck() const { return F::Get<uint32_t>(*m_groups, kGroupCheck); }

// A bad index gives an empty text, the same as an empty field; only the log tells them apart.
std::string Snapshot::userText(int i, size_t field, const char* warning) const {
  if (!userIndexOk(i, warning, __LINE__)) return {};
  return F::Text(*m_users, userAt(i) + field, kText);
}

// A text that is too long is refused whole, not cut, and leaves both the field and m_isModified
// alone. The length is counted in bytes: kTextField - 1 bytes fit, one more is refused. The
// oversize message must be a format with exactly one %d, which receives the size with the
// terminator.
void Snapshot::setUserText(int i, size_t field, const std::string& text, const char* warning, const char* oversize) {
  if (!userIndexOk(i, warning, __LINE__)) return;
  if (text.size() + 1 > kText) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, oversize, static_cast<int>(text.size() + 1));
    return;
  }
  F::PutText(*m_users, userAt(i) + field, kText, text, kText - 1);
  m_isModified = true;
}

// ---- Users ----

int Snapshot::getValidUserNumber() const {
  // Without the right check word the list counts as empty, whatever its records hold.
  if (userListCheck() != kValid) return 0;
  int count = 0;
  for (int i = 0; i < kUsers; ++i) count += inUse(i) ? 1 : 0;
  return count;
}

// Gives the lowest free slot, so a deleted user's slot is used again. A full list answers kUsers,
// one past the last valid index, which the methods that take an index refuse.
int Snapshot::getFreeUserIndex() const {
  for (int i = 0; i < kUsers; ++i) {
    if (!inUse(i)) return i;
  }
  return kUsers;
}

int Snapshot::getClickedUserIndex(const std::string& name) const {
  // An empty name is no user's: a free slot has it.
  for (int i = 0; i < kUsers && !name.empty(); ++i) {
    // The comparison is byte for byte, so upper and lower case differ; the first match wins.
    if (F::Text(*m_users, userAt(i) + kUserName, kText) == name) return i;
  }
  // Not 0: that would be the administrator's record.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Can not find user %s in user list.", name.c_str());
  return kNoUser;
}

void Snapshot::getUserNameGroupList(std::vector<UserNameGroup_ST>& list) const {
  list.clear();
  if (userListCheck() != kValid) return;
  for (int i = 0; i < kUsers; ++i) {
    if (!inUse(i)) continue;
    // Free slots are skipped, so a row's position is not the user's index, and the row carries
    // that index itself. With only slots 0 and 2 in use, rows 0 and 1 hold the indices 0 and 2.
    list.push_back({F::Text(*m_users, userAt(i) + kUserName, kText),
                    static_cast<uint8_t>(F::Get<uint32_t>(*m_users, userAt(i) + kGroup)), static_cast<uint8_t>(i)});
  }
}

void Snapshot::getUserName(int i, std::string& name) const { name = userText(i, kUserName, kIndexError); }
void Snapshot::setUserName(int i, const std::string& name) {
  setUserText(i, kUserName, name, kInvalidIndex, "setUserName is oversize = %d");
}
void Snapshot::getUserFirstName(int i, std::string& name) const { name = userText(i, kFirstName, kIndexError); }
void Snapshot::setUserFirstName(int i, const std::string& name) {
  setUserText(i, kFirstName, name, kIndexError, "setUserFirstName is oversize = %d");
}
void Snapshot::getUserLastName(int i, std::string& name) const { name = userText(i, kLastName, kIndexError); }
void Snapshot::setUserLastName(int i, const std::string& name) {
  setUserText(i, kLastName, name, kIndexError, "setUserLastName is oversize = %d");
}

void Snapshot::getUserGroupName(int i, std::string& name) const {
  name.clear();
  if (!userIndexOk(i, kIndexError, __LINE__)) return;
  // The screens store groups 0 to 3 only; another stored number names no group.
  const uint32_t group = F::Get<uint32_t>(*m_users, userAt(i) + kGroup);
  // The comparison is unsigned, so a stored -1 reads as 4294967295 and is turned away with the
  // other numbers that name no group. Without this test groupAt would point past the groups.
  if (group >= static_cast<uint32_t>(kGroups)) return;
  name = F::Text(*m_groups, groupAt(static_cast<int>(group)) + kGroupName, kGroupNameField);
}

// Passes on the stored number without a range check, unlike getUserGroupName. SYS_USER_GROUP_NONE
// is the answer to a bad index.
Snapshot::Group Snapshot::getUserGroup(int i) const {
  if (!userIndexOk(i, kIndexError, __LINE__)) return BalanceBusiness::SYS_USER_GROUP_NONE;
  return static_cast<Group>(F::Get<uint32_t>(*m_users, userAt(i) + kGroup));
}
void Snapshot::setUserGroup(int i, Group group) {
  if (!userIndexOk(i, kIndexError, __LINE__)) return;
  F::Put(*m_users, userAt(i) + kGroup, static_cast<uint32_t>(group));
  m_isModified = true;
}

Snapshot::Language Snapshot::getUserLanguage(int i) const {
  if (!userIndexOk(i, kIndexError, __LINE__)) return static_cast<Language>(kNoLanguage);
  return static_cast<Language>(F::Get<int32_t>(*m_users, userAt(i) + kLanguage));
}
// Changes the record and, for the logged-in user, the business layer too. A bad index reaches
// neither.
void Snapshot::setUserLanguage(int i, Language language) {
  if (!userIndexOk(i, kIndexError, __LINE__)) return;
  // The business layer prints in the logged-in user's language: another user's edit
  // is not it.
  int32_t current = 0;
  // The order matters: current has a meaning only once getCurrentUserIndex has answered true.
  if (m_settingAccess != nullptr && GUI_UserManagement_C::Instance()->getCurrentUserIndex(current) && current == i) {
    m_settingAccess->SetCurrentUserLanguage(static_cast<int>(language));
  }
  F::Put(*m_users, userAt(i) + kLanguage, static_cast<int32_t>(language));
  m_isModified = true;
  // Recorded for whichever user was edited; restoreAfterDrop makes its own test of who is logged
  // in.
  m_languageEditUserIndex = i;
}

bool Snapshot::getUserActiveStatus(int i) const {
  if (!userIndexOk(i, kIndexError, __LINE__)) return false;
  return F::Switch(*m_users, userAt(i) + kActive);
}
// Sets the switch alone; setUserActivated also resets the user's language.
void Snapshot::setUserActiveStatus(int i, bool active) {
  if (!userIndexOk(i, kIndexError, __LINE__)) return;
  F::PutSwitch(*m_users, userAt(i) + kActive, active);
  m_isModified = true;
}

// Sets the switch, then gives the user the balance's language from item 60023, whether active is
// true or false.
void Snapshot::setUserActivated(int i, bool active) {
  if (!userIndexOk(i, kInvalidIndex, __LINE__)) return;
  F::PutSwitch(*m_users, userAt(i) + kActive, active);
  m_isModified = true;
  auto balance = std::make_unique<BALTypes>();
  // When the item can't be read, the new switch stays and is still marked as a change; only the
  // language keeps its old value.
  if (m_settingAccess == nullptr || m_settingAccess->GetUserSettingData(kDateTimeItem, *balance) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetUserSettingData failed, function: %s, id: %d",
                      "setUserActivated", static_cast<int>(kDateTimeItem));
    return;
  }
  // Written straight to the record, not through setUserLanguage: the business layer is not told
  // and m_languageEditUserIndex does not change.
  F::Put(*m_users, userAt(i) + kLanguage, F::Get<int32_t>(*balance, kBalanceLanguage));
}

bool Snapshot::getUserPasswdStatus(int i) const {
  if (!userIndexOk(i, kIndexError, __LINE__)) return false;
  return F::Switch(*m_users, userAt(i) + kPasswordOn);
}
// Only the switch changes. The stored hash stays, so switching the password on again brings the
// old one back into use.
void Snapshot::setUserPasswordOnOff(int i, bool on) {
  if (!userIndexOk(i, kInvalidIndex, __LINE__)) return;
  F::PutSwitch(*m_users, userAt(i) + kPasswordOn, on);
  m_isModified = true;
}

void Snapshot::getUserPasswordMD5(int i, std::string& hash) const {
  hash.clear();
  if (!userIndexOk(i, kInvalidIndex, __LINE__)) return;
  hash = F::Text(*m_users, userAt(i) + kHash, kHashField);
}

// Takes the password in clear text and stores its hash. The parameter is by value so that the wipe
// works on this method's own string.
void Snapshot::setUserPasswordMD5(int i, std::string password) {
  // The clear text lives no longer than this call.
  struct Wipe {
    std::string& text;
    // As a destructor it runs on each way out, also when the index is refused or the hashing
    // fails.
    ~Wipe() { explicit_bzero(text.data(), text.size()); }
  } wipe{password};
  if (!userIndexOk(i, kInvalidIndex, __LINE__)) return;
  std::string hash;
  // A result of 0 means that the conversion failed. The hash must leave room for the terminator,
  // so at most kHashField - 1 characters are taken. On refusal the old hash stays in the record.
  if (Utilities::UTL_ConvertToHashedPassword(password.c_str(), hash) == 0 || hash.empty() ||
      hash.size() >= kHashField) {
    // An empty or cut hash would leave the user without a password that works.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "password hash failed, function: %s", "setUserPasswordMD5");
    return;
  }
  F::PutText(*m_users, userAt(i) + kHash, kHashField, hash, kHashField - 1);
  // The record now has the hash; the local copy is wiped before its memory is released.
  explicit_bzero(hash.data(), hash.size());
  m_isModified = true;
}

// Zeroes the whole record, the hash included, and the empty name makes the slot free. The other
// users don't move up, so their indices stay valid.
void Snapshot::deleteUser(int i) {
  if (!userIndexOk(i, kInvalidIndex, __LINE__)) return;
  explicit_bzero(m_users->bytes + userAt(i), kUserSize);
  m_isModified = true;
}

// The user's own slot is skipped, so keeping the present name is allowed. Case counts, and a bad
// index answers false as a taken name does.
bool Snapshot::checkUserNameIsUnique(int i, const std::string& name) const {
  if (!userIndexOk(i, kIndexError, __LINE__)) return false;
  for (int other = 0; other < kUsers; ++other) {
    if (other != i && inUse(other) && F::Text(*m_users, userAt(other) + kUserName, kText) == name) return false;
  }
  return true;
}

// ---- Groups ----

void Snapshot::getGroupNameList(std::vector<std::string>& names) const {
  names.clear();
  if (groupListCheck() != kValid) return;
  // Empty names are listed too, so the position in the list is the group number.
  for (int g = 0; g < kGroups; ++g) names.push_back(F::Text(*m_groups, groupAt(g) + kGroupName, kGroupNameField));
}

// The pointer leads into this snapshot's own block: it shows later edits and loads, and must not
// be used after the snapshot is gone. Callers must expect null for a bad index or a check word of
// 0.
const Snapshot::GroupRecord* Snapshot::getGroupData(int g) const {
  if (!groupIndexOk(g, __LINE__) || groupListCheck() == 0) return nullptr;
  // The group record has no alignment of its own: bytes throughout.
  static_assert(alignof(GroupRecord) == 1);
  return reinterpret_cast<const GroupRecord*>(m_groups->bytes + groupAt(g));
}

// Follows the rule of setUserText: a name that does not fit with its terminator is refused, not
// cut.
void Snapshot::setGroupName(int g, const std::string& name) {
  if (!groupIndexOk(g, __LINE__)) return;
  if (name.size() + 1 > kGroupNameField) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "setGroupName is oversize = %d",
                      static_cast<int>(name.size() + 1));
    return;
  }
  F::PutText(*m_groups, groupAt(g) + kGroupName, kGroupNameField, name, kGroupNameField - 1);
  m_isModified = true;
}

bool Snapshot::checkGroupNameIsUnique(int g, const std::string& name) const {
  // The range is tested here and not by groupIndexOk because this method logs a different warning.
  if (g < 0 || g >= kGroups) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", kIndexError);
    return false;
  }
  for (int other = 0; other < kGroups; ++other) {
    // Groups have no free slots as users do, so all the others are compared; an empty name is
    // refused once another group's name is empty.
    if (other != g && F::Text(*m_groups, groupAt(other) + kGroupName, kGroupNameField) == name) return false;
  }
  return true;
}

void Snapshot::getGroupAssignedUsers(int g, std::vector<std::string>& names) const {
  names.clear();
  if (!groupIndexOk(g, __LINE__) || groupListCheck() == 0) return;
  for (int i = 0; i < kUsers; ++i) {
    // Membership is the number stored with the user, so a deactivated user is listed as well.
    if (inUse(i) && F::Get<uint32_t>(*m_users, userAt(i) + kGroup) == static_cast<uint32_t>(g))
      names.push_back(F::Text(*m_users, userAt(i) + kUserName, kText));
  }
}

// byte is an offset within the group's record and is not checked here. Callers pass the constants
// above, and kValidByte must not be among them, or a switch set to off would invalidate the group.
void Snapshot::setRight(int g, size_t byte, bool on) {
  if (!groupIndexOk(g, __LINE__)) return;
  F::PutSwitch(*m_groups, groupAt(g) + byte, on);
  m_isModified = true;
}

// These setters differ only in the byte they pass; range check, write and change mark are in
// setRight.
void Snapshot::setRunAdjustmentsOnOff(int g, bool on) { setRight(g, kRunAdjustments, on); }
void Snapshot::setRunTestsOnOff(int g, bool on) { setRight(g, kRunTests, on); }
void Snapshot::setConfigApplicationsOnOff(int g, bool on) { setRight(g, kConfigApplications, on); }
void Snapshot::setShowActivityLogOnOff(int g, bool on) { setRight(g, kShowActivityLog, on); }
void Snapshot::setCancelResultsOnOff(int g, bool on) { setRight(g, kCancelResults, on); }
void Snapshot::setQualityManagementOnOff(int g, bool on) { setRight(g, kQualityManagement, on); }
void Snapshot::setUserManagementOnOff(int g, bool on) { setRight(g, kUserManagement, on); }
void Snapshot::setGeneralSettingOnOff(int g, bool on) { setRight(g, kGeneralSettings, on); }
// From here on the bytes are those computed by ApplicationByte.
void Snapshot::setRunCountingOnOff(int g, bool on) { setRight(g, kRunCounting, on); }
void Snapshot::setRunCheckWeighingOnOff(int g, bool on) { setRight(g, kRunCheckWeighing, on); }
void Snapshot::setRunDynamicWeighingOnOff(int g, bool on) { setRight(g, kRunDynamicWeighing, on); }
void Snapshot::setRunPercentWeighingOnOff(int g, bool on) { setRight(g, kRunPercentWeighing, on); }
void Snapshot::setRunFormulationOnOff(int g, bool on) { setRight(g, kRunFormulation, on); }
void Snapshot::setRunTotalingOnOff(int g, bool on) { setRight(g, kRunTotaling, on); }
void Snapshot::setRunBackWeighingOnOff(int g, bool on) { setRight(g, kRunBackWeighing, on); }
void Snapshot::setRunDiffWeighingOnOff(int g, bool on) { setRight(g, kRunDiffWeighing, on); }
void Snapshot::setRunDensityOnOff(int g, bool on) { setRight(g, kRunDensity, on); }
void Snapshot::setRunPipetteCheckOnOff(int g, bool on) { setRight(g, kRunPipetteCheck, on); }
void Snapshot::setRunFactorWeighingOnOff(int g, bool on) { setRight(g, kRunFactorWeighing, on); }

// Only logs: neither the group nor m_isModified changes, so a call causes no write.
void Snapshot::setRunIntervalWeighingOnOff(int g, bool on) {
  // Its byte is the group's valid byte: a screen must never invalidate a group.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                    "setRunIntervalWeighingOnOff refused, group %d: the group has no such right byte", g);
  (void)on;
}

// ---- Automatic logout ----

bool Snapshot::getAutoLogoutOnOff() const { return F::Switch(*m_autoLogout, kAutoLogoutOn); }
// The waiting time is a byte of its own and is kept while automatic logout is off.
void Snapshot::setAutoLogoutOnOff(bool on) {
  F::PutSwitch(*m_autoLogout, kAutoLogoutOn, on);
  m_isModified = true;
}
unsigned char Snapshot::getAutoLogoutWaitTime() const { return m_autoLogout->bytes[kAutoLogoutMinutes]; }
// Any value from 0 to 255 is stored unchecked, so limits on the minutes are up to the caller.
void Snapshot::setAutoLogoutWaitTime(unsigned char minutes) {
  m_autoLogout->bytes[kAutoLogoutMinutes] = minutes;
  m_isModified = true;
}

}  // namespace HMI
