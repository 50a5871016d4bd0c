/*
 * Gives observers a default On_Timer that only logs a line, so a subclass without an override can
 * be instantiated.
 */
#include "system/timer/SYS_TimerObserver.h"

#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/core/src/system/timer/SYS_TimerObserver_I";
}

void SYS_TimerObserver_I::On_Timer(const SYS_Timer_C*) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "On_Timer_1 is called!");
}

}  // namespace PlatformCore
