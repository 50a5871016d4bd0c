/*
 * Expands the shared property list into the setters of the adjustment settings singleton, so an
 * entry added to the list gets its setter here without further code.
 */
#include "screens/settingscreens/SCR_AdjustmentTestSettingDataHandler.h"

namespace HMI {

SCR_AdjustmentTestSettingDataHandler_C* SCR_AdjustmentTestSettingDataHandler_C::Instance() {
  // A function-local static: created once, race-free, never destroyed.
  static SCR_AdjustmentTestSettingDataHandler_C* const instance = new SCR_AdjustmentTestSettingDataHandler_C;
  return instance;
}

// The value is stored before the signal goes out, so a slot that reads the property back sees the
// new one.
#define SCR_ADJ_DEFINE_SETTER(type, name, init, signal)                        \
  void SCR_AdjustmentTestSettingDataHandler_C::set_##name(const type& value) { \
    if (m_##name == value) return;                                             \
    m_##name = value;                                                          \
    emit signal();                                                             \
  }
SCR_ADJUSTMENT_TEST_SETTING_PROPERTIES(SCR_ADJ_DEFINE_SETTER)
#undef SCR_ADJ_DEFINE_SETTER

}  // namespace HMI
