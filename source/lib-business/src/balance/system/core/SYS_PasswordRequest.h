#pragma once
// Password-reset request 60223 as stored: the user's name, the request code shown to
// the user, when it was made, and whether it is still open.

#include <cstdint>

#include "system/SYS_Clock.h"

namespace BalanceBusiness {

struct CFG_UserManagement_PasswordRequestCode_ST {
  char userName[89];
  uint8_t requestCode[6];
  Utilities::SYS_Clock_ST clock;
  uint8_t valid;
};
static_assert(sizeof(CFG_UserManagement_PasswordRequestCode_ST) == 106);

}  // namespace BalanceBusiness
