/*
 * Expands the property list into one setter per entry: an equal value returns early, otherwise the
 * member is stored before the signal goes out, so a slot reading the property back sees the new
 * value.
 */
#include "screens/settingscreens/SCR_TestSettingDataHandler.h"

namespace HMI {

SCR_TestSettingDataHandler_C* SCR_TestSettingDataHandler_C::Instance() {
  static auto* const instance = new SCR_TestSettingDataHandler_C;
  return instance;
}

#define SCR_TSD_DEFINE(type, name, init)                             \
  void SCR_TestSettingDataHandler_C::set_##name(const type& value) { \
    if (m_##name == value) return;                                   \
    m_##name = value;                                                \
    emit name##Changed();                                            \
  }
SCR_TEST_SETTING_PROPERTIES(SCR_TSD_DEFINE)
#undef SCR_TSD_DEFINE

}  // namespace HMI
