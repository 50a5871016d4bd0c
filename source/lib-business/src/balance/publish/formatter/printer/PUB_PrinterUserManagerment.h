#pragma once
// The user-management printout (publish type 54): the automatic logout, every user and
// every group with its members and rights. What it reads is fetched once per printout
// and handed down, so two printouts never share it. Runs on the printer worker's thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balanceinterface/UI_SettingAccess.h"

namespace BalanceBusiness {

class PUB_PrinterUserManagerment_C {
 public:
  using Lines = PUB_PrinterFormatter_C::Lines;
  static constexpr size_t kUsers = 21;
  static constexpr size_t kGroups = 4;

  struct UserNameGroup_ST {
    std::string name;
    uint8_t group{0};
    uint8_t index{0};
  };

  // The three items of one printout and the interface they came through.
  struct Data_ST {
    BalanceInterface::UI_SettingAccess_I* settingAccess{nullptr};
    bool autoLogoutOn{false};
    uint8_t autoLogoutMinutes{0};
    CFG_UserManagement_GroupList_ST groupList{};
    CFG_UserManagement_UserList_ST userList{};
  };

  static void FormatUserManagerment(Lines& lines);
  // Reads the three items; null without a settings access interface.
  static std::unique_ptr<Data_ST> FetchData();
  static void Format_UserManagerment_Header(Lines& lines);
  static void Format_General_Tab(const Data_ST& data, Lines& lines);
  static void Format_Users_Tab(const Data_ST& data, Lines& lines);
  static void Format_Groups_Tab(const Data_ST& data, Lines& lines);

  static void getUserNameGroupList(const Data_ST& data, std::vector<UserNameGroup_ST>& list);
  static void sortUserList(std::vector<UserNameGroup_ST>& list);
  static void sortUserListByName(std::vector<UserNameGroup_ST>& list);
  static std::string getLanguageName(SYS_MUTIL_LANGUAGE_TYPE_E language);
  static void getUserGroupName(const Data_ST& data, int index, std::string& name);
  static void getGroupAssignedUsers(const Data_ST& data, int group, std::vector<std::string>& names);
  static const CFG_UserManagement_Group_ST* getGroupData(const Data_ST& data, int group);
  static void getLeftAndRighString(APP_ApplicationType_E type, const CFG_UserManagement_Group_ST* group,
                                   std::string& left, std::string& right);

  PUB_PrinterUserManagerment_C() = delete;
};

}  // namespace BalanceBusiness
