#pragma once
// The user interface's view of the user management: the stored group and user lists,
// the logged-in user, the right checks the screens ask before they offer an action,
// the password check at login and the password-reset request with its answer.
//
// GUI thread only, no lock. The lists are read from the user-data store on every call,
// so a change the user-management screens commit is seen at once. Unreadable lists
// make every right check false (while user management is active) and every lookup
// fail. A process-wide singleton, never destroyed.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_PasswordRequest.h"
#include "system/SYS_Clock.h"

namespace BalanceInterface {
class UI_SettingAccess_I;
}

namespace HMI {

class GUI_UserManagement_C {
 public:
  // One stored user record, as the user list holds it.
  using UserRecord = uint8_t[432];

  static GUI_UserManagement_C* Instance();
  virtual ~GUI_UserManagement_C() = default;
  GUI_UserManagement_C(const GUI_UserManagement_C&) = delete;
  GUI_UserManagement_C& operator=(const GUI_UserManagement_C&) = delete;

  // Takes the setting access, reads both lists (logging a bad valid flag) and logs out.
  void Init();
  void InitGroupList();
  void InitUserList();

  // A zeroed list and false when the item cannot be read or its valid flag is wrong.
  [[nodiscard]] bool getGroupListData(BalanceBusiness::CFG_UserGroupList_ST& list);
  [[nodiscard]] bool getUserListData(BalanceBusiness::CFG_UserList_ST& list);
  // A wrong valid flag is logged and written all the same.
  [[nodiscard]] bool setGroupListData(const BalanceBusiness::CFG_UserGroupList_ST& list);
  [[nodiscard]] bool setUserListData(const BalanceBusiness::CFG_UserList_ST& list);

  // The active users with a name: "Administrator" first, then by compareUsername.
  void getUserNameList(std::vector<std::string>& names);
  static bool compareUsername(const std::string& a, const std::string& b);
  [[nodiscard]] bool isUserExist(const std::string& name);
  [[nodiscard]] bool isEmptyPassword(const std::string& name);
  // The first active record with the name decides.
  [[nodiscard]] bool checkPassword(const std::string& name, const std::string& password);
  [[nodiscard]] bool disableUserPassword(const std::string& name);

  // Login of the first active record with the name; false when there is none.
  [[nodiscard]] bool setCurrentUser(const std::string& name);
  // Logout.
  void InitCurrentUser();
  [[nodiscard]] bool getCurrentUser(std::string& name) const;
  [[nodiscard]] bool getCurrentUserIndex(int32_t& index) const;
  [[nodiscard]] bool getCurrentUserGroupData(BalanceBusiness::CFG_UserGroup_ST& group);
  [[nodiscard]] bool getCurrentUserGroupName(std::string& name);
  const Utilities::SYS_Clock_ST& getLoginClock() const { return m_loginClock; }
  BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E getLanguage();
  BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E getAdministratorLanguage();
  // Operating mode 0 and the user-management switch on.
  [[nodiscard]] bool isActived();

  [[nodiscard]] bool canRunApplications();
  [[nodiscard]] bool canRunAdjustments();
  [[nodiscard]] bool canRunRountineAndOtherTests();
  [[nodiscard]] bool canQuickSettingsPreferences();
  [[nodiscard]] bool canConfigureApplications();
  [[nodiscard]] bool canConfigureQualityManagement();
  [[nodiscard]] bool canGeneralSettings();
  [[nodiscard]] bool canShowActivityLog();
  [[nodiscard]] bool canExclueOverwriteResults();
  [[nodiscard]] bool canUserManagement();
  [[nodiscard]] bool canUserManagement(const std::string& name);
  // Whatever the operating mode and the switch.
  [[nodiscard]] bool canBlockBalance();
  [[nodiscard]] bool canBlockBalance(const std::string& name);
  [[nodiscard]] bool canRunApplication(BalanceBusiness::APP_ApplicationType_E app);
  void getActiveApplicationInfo(int32_t& active, int32_t& total);

  // "A" and the request code as 12 upper-case hex digits; stores the request.
  [[nodiscard]] bool getPasswordResetRequest(const std::string& name, std::string& requestText);
  // True once for the right temporary password of the open request of name.
  [[nodiscard]] bool checkPasswordResetCodeMatched(const std::string& name, const std::string& temporaryPassword);
  [[nodiscard]] bool getUserRequestCodeData(BalanceBusiness::CFG_UserManagement_PasswordRequestCode_ST& request);
  [[nodiscard]] bool setUserRequestCodeData(const BalanceBusiness::CFG_UserManagement_PasswordRequestCode_ST& request);
  [[nodiscard]] static bool generateRandom128BitsToken(uint8_t (&token)[16]);
  static void generatePasswordRequestCode(const uint8_t (&token)[16], uint8_t (&code)[6]);

 private:
  GUI_UserManagement_C() = default;

  bool settingAccessReady(const char* function) const;
  bool readItem(uint16_t id, void* record, size_t size);
  bool writeItem(uint16_t id, const void* record, size_t size);
  bool loggedIn() const;
  bool userManagementSwitchOn();
  // The right byte of the named user's group (the logged-in user's when name is null).
  bool groupRight(size_t byte, const std::string* name);
  bool modeRight(size_t byte);
  // The two AES input blocks, their encryption and the cut Base64 answer.
  static void generateResultingCode(const uint8_t (&code)[6], uint8_t (&blocks)[32]);
  static bool generateResultingEncryptedCode(uint8_t (&blocks)[32], uint8_t (&mac)[16]);
  static bool generatePasswordResetCode(const uint8_t (&code)[6], std::string& temporaryPassword);

  int32_t m_currentIndex{0};
  UserRecord m_currentUser{};
  Utilities::SYS_Clock_ST m_loginClock{};
  BalanceInterface::UI_SettingAccess_I* m_settingAccess{nullptr};  // not owned
};

}  // namespace HMI
