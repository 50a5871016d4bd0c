#include "rtos/UTL_Suspendable.h"

namespace Utilities {

void UTL_Suspendable_C::Suspend() {
  if (++m_count == 1) On_Suspend();
}

void UTL_Suspendable_C::Resume() {
  if (m_count <= 0) return;
  if (--m_count == 0) On_Resume();
}

}  // namespace Utilities
