/*
 * Fills user records of a list at fixed byte offsets and reads single fields back from them.
 * PutUser writes a UserFields value into one slot, and UserName and UserHash read at the same
 * offsets, so both sides must change together. ThreeUsers overwrites three slots of the default
 * list.
 */
#pragma once
// User-management items as the store keeps them, filled field by field for the tests.

#include <cstring>
#include <string>

#include "balance/system/core/SYS_MemStorageMngr.h"

namespace BusinessTest {

struct UserFields {
  std::string name;
  std::string first;
  std::string last;
  int32_t group{0};
  int32_t language{0};
  bool passwordRequired{false};
  std::string hash;
  // Last with a default of 1, so a brace list may leave it out and still give a user in use.
  uint8_t inUse{1};
};

inline void PutUser(BalanceBusiness::CFG_UserList_ST& list, size_t slot, const UserFields& user) {
  uint8_t* record = list.users[slot];
  // Clears what the slot held before, so a shorter text keeps no old tail and every text ends in a
  // zero byte.
  std::memset(record, 0, sizeof list.users[slot]);
  record[0] = user.inUse;
  record[1] = user.passwordRequired ? 1 : 0;
  // At most 88 bytes: the name field runs from 2 to 90, and its last byte stays zero as
  // terminator.
  std::memcpy(record + 2, user.name.data(), std::min<size_t>(user.name.size(), 88));
  std::memcpy(record + 91, user.first.data(), std::min<size_t>(user.first.size(), 88));
  std::memcpy(record + 180, user.last.data(), std::min<size_t>(user.last.size(), 88));
  std::memcpy(record + 269, user.hash.data(), std::min<size_t>(user.hash.size(), 60));
  std::memcpy(record + 332, &user.group, 4);
  std::memcpy(record + 428, &user.language, 4);
}

inline std::string Text(const uint8_t* field, size_t size) {
  // strnlen stops at size, so a field without a terminator is not read past its end.
  return std::string(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), size));
}
inline std::string UserName(const BalanceBusiness::CFG_UserList_ST& list, size_t slot) {
  return Text(list.users[slot] + 2, 89);
}
inline std::string UserHash(const BalanceBusiness::CFG_UserList_ST& list, size_t slot) {
  return Text(list.users[slot] + 269, 61);
}
// at is the byte offset within the record, such as 332 for the group or 428 for the language.
inline int32_t UserInt(const BalanceBusiness::CFG_UserList_ST& list, size_t slot, size_t at) {
  int32_t value = 0;
  std::memcpy(&value, list.users[slot] + at, 4);
  return value;
}

// A bcrypt text of the right form (cost 12), not the hash of any password.
inline std::string Hash(char fill) { return "$2b$12$" + std::string(53, fill); }

inline BalanceBusiness::CFG_UserList_ST DefaultUsers() {
  BalanceBusiness::CFG_UserList_ST list{};
  (void)BalanceBusiness::SYS_MemStorageMngr_C::ResetUserManagementUserList(list);
  return list;
}
inline BalanceBusiness::CFG_UserGroupList_ST DefaultGroups() {
  BalanceBusiness::CFG_UserGroupList_ST list{};
  (void)BalanceBusiness::SYS_MemStorageMngr_C::ResetUserManagementGroupList(list);
  return list;
}

// Users 1, 2 and 5 in use, user management on, automatic logout after 15 minutes.
inline BalanceBusiness::CFG_UserList_ST ThreeUsers() {
  BalanceBusiness::CFG_UserList_ST list = DefaultUsers();
  PutUser(list, 0, {"Administrator", "Ada", "Admin", 0, 0, true, Hash('a')});
  PutUser(list, 1, {"anna", "Anna", "M\xC3\xBCller", 1, 1, true, Hash('b')});
  // Slots count from 0, so user 5 sits in slot 4.
  PutUser(list, 4, {"op5", "Otto", "Peters & Sons <QA>", 3, 21, false, ""});
  return list;
}

}  // namespace BusinessTest
