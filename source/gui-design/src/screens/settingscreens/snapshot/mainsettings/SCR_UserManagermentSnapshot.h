#pragma once
// The snapshot of the user management (settings area 10): the automatic logout (user
// data 60220), the four groups with their rights (60221) and the 21 users (60222),
// each item held whole, so the bytes no accessor touches are written back as stored.
// A user index outside 0 to 20 or a group index outside 0 to 3 is refused with a
// warning; a setter then changes nothing and a getter answers its default. A name
// that finds no user gives index 21, which every user operation refuses. Every other
// setter marks the copy changed, the same value too; texts longer than their field
// are refused whole. A password is hashed at once with bcrypt (slow on purpose, about
// a quarter of a second on the board), the clear copy handed in is wiped, and neither
// it nor the hash reaches a log. A discarded language change of the logged-in user
// switches the interface back to the stored language. GUI thread only, as the
// snapshot manager that owns it; no lock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"

namespace BalanceBusiness {
struct BALTypes;
enum SYS_MUTIL_LANGUAGE_TYPE_E : int32_t;
}  // namespace BalanceBusiness

namespace HMI {

// A row of the screens' user list.
struct UserNameGroup_ST {
  std::string userName;
  uint8_t group{0};
  uint8_t slot{0};  // the user slot 0..20 the row stands for
};

class SCR_UserManagermentSnapshot_C : public SCR_BasicSnapshot_C {
 public:
  static constexpr uint16_t kAutoLogoutItem = 60220;
  static constexpr uint16_t kGroupItem = 60221;
  static constexpr uint16_t kUserItem = 60222;
  static constexpr int kUsers = 21;
  static constexpr int kGroups = 4;
  static constexpr int kNoUser = kUsers;
  using Group = BalanceBusiness::SYS_USER_GROUP_E;
  using Language = BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E;
  using GroupRecord = BalanceBusiness::CFG_UserManagement_Group_ST;

  SCR_UserManagermentSnapshot_C();
  ~SCR_UserManagermentSnapshot_C() override;

  void loadSnapshot() override;
  // 2 after a copy of source, 1 after a read of the business layer, -1 for a source of
  // another class or a failed read.
  int loadSnapshot(SCR_BasicSnapshot_C* source) override;
  // Stores the groups, the users and the automatic logout, in this order, when
  // changed; non-zero when every store succeeded or nothing was to store. The first
  // refused store ends the commit.
  int applySnapshot() override;
  void overwriteSnapshot(SCR_BasicSnapshot_C* changed) override;
  void restoreAfterDrop() override;

  // ---- Users ----
  // Slots in use; 0 while the user list is not valid.
  int getValidUserNumber() const;
  // The first free slot, 21 when all are in use.
  int getFreeUserIndex() const;
  // The first slot of that user name, 21 (no user) when none has it.
  int getClickedUserIndex(const std::string& name) const;
  void getUserNameGroupList(std::vector<UserNameGroup_ST>& list) const;

  // At most 88 bytes each.
  void getUserName(int i, std::string& name) const;
  void setUserName(int i, const std::string& name);
  void getUserFirstName(int i, std::string& name) const;
  void setUserFirstName(int i, const std::string& name);
  void getUserLastName(int i, std::string& name) const;
  void setUserLastName(int i, const std::string& name);
  void getUserGroupName(int i, std::string& name) const;
  // 4 for a bad index.
  Group getUserGroup(int i) const;
  void setUserGroup(int i, Group group);
  // 22 for a bad index.
  Language getUserLanguage(int i) const;
  // Also the logged-in user's language for the business layer when i is logged in.
  void setUserLanguage(int i, Language language);
  bool getUserActiveStatus(int i) const;
  void setUserActiveStatus(int i, bool active);
  // The active flag, and the balance's language as the user's.
  void setUserActivated(int i, bool active);
  bool getUserPasswdStatus(int i) const;
  void setUserPasswordOnOff(int i, bool on);
  void getUserPasswordMD5(int i, std::string& hash) const;
  // Stores the bcrypt text of password; nothing changes when hashing fails.
  void setUserPasswordMD5(int i, std::string password);
  // Clears the slot, which is free again.
  void deleteUser(int i);
  // False when another slot in use bears exactly this name.
  bool checkUserNameIsUnique(int i, const std::string& name) const;

  // ---- Groups ----
  void getGroupNameList(std::vector<std::string>& names) const;
  // The group record, null for a bad index or while the group list's validity word is
  // zero; valid until the snapshot changes or goes.
  const GroupRecord* getGroupData(int g) const;
  // At most 88 bytes.
  void setGroupName(int g, const std::string& name);
  // False when another group bears exactly this name.
  bool checkGroupNameIsUnique(int g, const std::string& name) const;
  void getGroupAssignedUsers(int g, std::vector<std::string>& names) const;

  void setRunAdjustmentsOnOff(int g, bool on);
  void setRunTestsOnOff(int g, bool on);
  void setConfigApplicationsOnOff(int g, bool on);
  void setShowActivityLogOnOff(int g, bool on);
  void setCancelResultsOnOff(int g, bool on);
  void setQualityManagementOnOff(int g, bool on);
  void setUserManagementOnOff(int g, bool on);
  void setGeneralSettingOnOff(int g, bool on);
  void setRunCountingOnOff(int g, bool on);
  void setRunCheckWeighingOnOff(int g, bool on);
  void setRunDynamicWeighingOnOff(int g, bool on);
  void setRunPercentWeighingOnOff(int g, bool on);
  void setRunFormulationOnOff(int g, bool on);
  void setRunTotalingOnOff(int g, bool on);
  void setRunBackWeighingOnOff(int g, bool on);
  void setRunDiffWeighingOnOff(int g, bool on);
  void setRunDensityOnOff(int g, bool on);
  // Its byte would be the group's valid byte: refused with a warning, nothing changes.
  void setRunIntervalWeighingOnOff(int g, bool on);
  void setRunPipetteCheckOnOff(int g, bool on);
  void setRunFactorWeighingOnOff(int g, bool on);

  // ---- Automatic logout ----
  bool getAutoLogoutOnOff() const;
  void setAutoLogoutOnOff(bool on);
  unsigned char getAutoLogoutWaitTime() const;
  void setAutoLogoutWaitTime(unsigned char minutes);

 private:
  void copyFrom(const SCR_UserManagermentSnapshot_C& other);
  // False, logged with warning, for an index outside its table.
  static bool userIndexOk(int i, const char* warning, int line);
  static bool groupIndexOk(int g, int line);
  size_t userAt(int i) const;
  size_t groupAt(int g) const;
  bool inUse(int i) const;
  uint32_t userListCheck() const;
  uint32_t groupListCheck() const;
  std::string userText(int i, size_t field, const char* warning) const;
  void setUserText(int i, size_t field, const std::string& text, const char* warning, const char* oversize);
  void setRight(int g, size_t byte, bool on);

  std::unique_ptr<BalanceBusiness::BALTypes> m_autoLogout;
  std::unique_ptr<BalanceBusiness::BALTypes> m_groups;
  std::unique_ptr<BalanceBusiness::BALTypes> m_users;
  // The user whose language this snapshot changed last, -1 for none.
  int m_languageEditUserIndex{-1};
  // The three records were read whole: only then are they written back.
  bool m_loaded{false};
};

}  // namespace HMI
