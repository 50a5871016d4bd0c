#include "screens/messagescreens/SCR_NotificationDataHandler.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

SCR_NotificationDataHandler_C* SCR_NotificationDataHandler_C::Instance() {
  static SCR_NotificationDataHandler_C* instance = new SCR_NotificationDataHandler_C;
  return instance;
}

void SCR_NotificationDataHandler_C::saveNotificationIconType(int icon, bool set) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::saveNotificationIconType", icon,
                                            set ? 1 : 0);
}

void SCR_NotificationDataHandler_C::handleBalanceStartupDone() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::handleBalanceStartupDone");
}

}  // namespace HMI
