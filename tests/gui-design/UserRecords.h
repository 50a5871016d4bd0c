#pragma once
// User records of the sandbox's store as the user management model reads them, and the
// bcrypt hash of a test password (registered with the secret scan).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "SecretScan.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "common/UTL_Password.h"

namespace GuiTest {

// A user record at index: in use or not, name, group, bcrypt hash ("" for none), language.
inline void PutUser(BalanceBusiness::CFG_UserList_ST& list, size_t index, bool active, const std::string& name,
                    uint32_t group, const std::string& hash = "", uint32_t language = 0) {
  uint8_t* r = list.users[index];
  std::memset(r, 0, 432);
  r[0] = active ? 1 : 0;
  r[1] = hash.empty() ? 0 : 1;
  std::memcpy(r + 2, name.data(), name.size());
  std::memcpy(r + 269, hash.data(), hash.size());
  std::memcpy(r + 332, &group, 4);
  std::memcpy(r + 428, &language, 4);
}

// A user's password as stored: its hash, at the lowest cost to keep the tests quick.
inline std::string Hash(const char* password) {
  TestSupport::RegisterUserPassword(password);
  std::string hash;
  EXPECT_EQ(Utilities::detail::hashPasswordWithCost(password, hash, 4), 1);
  return hash;
}

}  // namespace GuiTest
