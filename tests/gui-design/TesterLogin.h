#pragma once
// Logs "tester" in through the real user management model on the sandbox's store: the
// user-management switch on or off, and the user in group 0 (the administrators, which
// starts with every right) with the right bytes of the group record set as given.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "models/GUI_UserManagement.h"

namespace GuiTest {

using RightBytes = std::vector<std::pair<size_t, uint8_t>>;

inline testing::AssertionResult LogInTester(bool on, const RightBytes& rights) {
  auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
  auto* users = HMI::GUI_UserManagement_C::Instance();
  // The user-management switch, byte 13 of the general settings, in the store.
  auto general = std::make_unique<BalanceBusiness::BALTypes>();
  uint32_t length = 0;
  (void)owner->GetUserData(60027, *general, length);  // its length says whether it was read
  if (length <= 13) return testing::AssertionFailure() << "the general settings do not read";
  general->bytes[13] = on ? 1 : 0;
  if (owner->SetUserData(60027, general.get()) != 1) return testing::AssertionFailure() << "the switch not stored";
  auto list = std::make_unique<BalanceBusiness::CFG_UserList_ST>();
  if (!users->getUserListData(*list)) return testing::AssertionFailure() << "the user list does not read";
  uint8_t* record = list->users[1];
  std::memset(record, 0, 432);
  record[0] = 1;
  std::memcpy(record + 2, "tester", 6);
  if (!users->setUserListData(*list)) return testing::AssertionFailure() << "the user list not stored";
  auto groups = std::make_unique<BalanceBusiness::CFG_UserGroupList_ST>();
  if (BalanceBusiness::SYS_MemStorageMngr_C::ResetUserManagementGroupList(*groups) != 1)
    return testing::AssertionFailure() << "the group list does not reset";
  for (const auto& [byte, value] : rights) reinterpret_cast<uint8_t*>(&groups->groups[0])[byte] = value;
  if (!users->setGroupListData(*groups)) return testing::AssertionFailure() << "the group list not stored";
  users->InitCurrentUser();
  if (!users->setCurrentUser("tester")) return testing::AssertionFailure() << "tester cannot log in";
  return testing::AssertionSuccess();
}

}  // namespace GuiTest
