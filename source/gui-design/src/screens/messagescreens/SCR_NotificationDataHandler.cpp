#include "screens/messagescreens/SCR_NotificationDataHandler.h"

namespace HMI {

SCR_NotificationDataHandler_C* SCR_NotificationDataHandler_C::Instance() {
  static SCR_NotificationDataHandler_C* instance = new SCR_NotificationDataHandler_C;
  return instance;
}

}  // namespace HMI
