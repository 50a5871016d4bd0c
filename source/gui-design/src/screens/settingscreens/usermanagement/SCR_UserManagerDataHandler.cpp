#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"

namespace HMI {

SCR_UserManagerDataHandler_C* SCR_UserManagerDataHandler_C::Instance() {
  static SCR_UserManagerDataHandler_C* instance = new SCR_UserManagerDataHandler_C;
  return instance;
}

}  // namespace HMI
