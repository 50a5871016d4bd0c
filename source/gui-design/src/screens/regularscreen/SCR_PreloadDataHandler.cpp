/*
 * Creates the one data object behind the preloaded pages and generates its property setters from
 * the shared list.
 */
#include "screens/regularscreen/SCR_PreloadDataHandler.h"

#include "screens/regularscreen/SCR_DataProperty.h"

namespace HMI {

SCR_PreloadDataHandler_C* SCR_PreloadDataHandler_C::Instance() {
  static SCR_PreloadDataHandler_C* const instance = new SCR_PreloadDataHandler_C;
  return instance;
}

// The value is stored before the signal, so a slot reading it back gets the new one; equal writes
// end binding loops.
#define SCR_PRELOAD_DEFINE_WRITE(type, name, init, signal)       \
  void SCR_PreloadDataHandler_C::set_##name(const type& value) { \
    SCR_ASSERT_OWN_THREAD();                                     \
    if (SameValue<type>(m_##name, value)) return;                \
    m_##name = value;                                            \
    emit signal();                                               \
  }
SCR_PRELOAD_PROPERTIES(SCR_PRELOAD_DEFINE_WRITE)
#undef SCR_PRELOAD_DEFINE_WRITE

}  // namespace HMI
