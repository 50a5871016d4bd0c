#include "screens/workscreens/SCR_WorkScreenDataHandler.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

SCR_WorkScreenDataHandler_C* SCR_WorkScreenDataHandler_C::Instance() {
  static SCR_WorkScreenDataHandler_C* instance = new SCR_WorkScreenDataHandler_C;
  return instance;
}

void SCR_WorkScreenDataHandler_C::isScreenChangedForFlyIn() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_WorkScreenDataHandler_C::isScreenChangedForFlyIn");
}

void SCR_WorkScreenDataHandler_C::set_activityAppClassType(int type) {
  if (m_activityAppClassType == type) return;
  m_activityAppClassType = type;
  emit activityAppClassTypeChanged();
}

void SCR_WorkScreenDataHandler_C::set_activityAppIdType(int type) {
  if (m_activityAppIdType == type) return;
  m_activityAppIdType = type;
  emit activityAppIdTypeChanged();
}

void SCR_WorkScreenDataHandler_C::set_isPortugalBrazilIcon(bool shown) {
  if (m_isPortugalBrazilIcon == shown) return;
  m_isPortugalBrazilIcon = shown;
  emit isPortugalBrazilIconChanged();
}

}  // namespace HMI
