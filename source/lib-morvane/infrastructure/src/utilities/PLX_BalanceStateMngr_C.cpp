/*
 * Keeps the power state, the operating mode and the service mode flag in atomics and tells
 * observers about changes to the first and the last. SetPowerState and SetEnterServiceMode store
 * their value and call Trigger, and HandleObserverTrigger picks the callback from what is stored
 * at delivery, not from the trigger's data. The operating mode causes no notice: Init reads it and
 * sets an event, on which GetOperatingMode can wait.
 */
#include "utilities/PLX_BalanceStateMngr_C.h"

#include <mutex>

#include "system/SYS_Debug.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/utilities/PLX_BalanceStateMngr_C";
std::mutex g_instanceMutex;
PLX_BalanceStateMngr_C* g_instance = nullptr;
}  // namespace

PLX_BalanceStateMngr_C* PLX_BalanceStateMngr_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == nullptr) g_instance = new PLX_BalanceStateMngr_C();
  return g_instance;
}

PLX_BalanceStateMngr_C::PLX_BalanceStateMngr_C() = default;

PLX_BalanceStateMngr_C::~PLX_BalanceStateMngr_C() = default;

// Detached under the lock but deleted after it, so the destructor runs without the lock. The
// object is gone on return.
void PLX_BalanceStateMngr_C::Release() {
  PLX_BalanceStateMngr_C* doomed = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (g_instance != this) return;
    doomed = g_instance;
    g_instance = nullptr;
  }
  delete doomed;
}

void PLX_BalanceStateMngr_C::Init() {
  auto mode = WP_DataParameterMngr_C::Read<uint16_t>(11008);
  // A value outside 1 to 3 becomes user mode. The mode is stored before the event is set, so a
  // woken waiter reads the new one.
  m_operatingMode.store(mode >= 1 && mode <= 3 ? static_cast<Utilities::WP_OperatingMode_E>(mode)
                                               : Utilities::WP_OPERATING_USER);
  (void)m_syncOperatingMode.Set();
}

void PLX_BalanceStateMngr_C::SetPowerState(ADP_PowerState_E state) {
  // The exchange stores and compares in one step, so setting the same state again sends no notice.
  // The first call with ADP_POWER_STARTUP sends none either, as that is the initial state.
  if (m_powerState.exchange(state) == state) return;
  Trigger(nullptr);
}

Utilities::WP_OperatingMode_E PLX_BalanceStateMngr_C::GetOperatingMode(bool wait) {
  if (wait) {
    // After a timeout the mode as it stands is still returned, which is user mode if nothing has
    // set it.
    if (m_syncOperatingMode.Wait(kSyncWaitMs) != 0) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                   "Waiting for synchronizing operating mode from weighing module Failed.");
    } else {
      // The event wakes one waiter per Set; pass the wake-up on to the next one.
      (void)m_syncOperatingMode.Set();
    }
  }
  return m_operatingMode.load();
}

void PLX_BalanceStateMngr_C::SetEnterServiceMode(bool enter) {
  m_enterServiceMode.store(enter);
  Trigger(nullptr);
}

void PLX_BalanceStateMngr_C::Trigger(const void* data) {
  UTL_ObserverManager_C::Trigger(data);
  // Every observer of this trigger has had the notice; it is used up. A trigger that
  // was dropped because another one is still delivering leaves it to that one.
  if (!IsProcessingTrigger()) m_enterServiceMode.store(false);
}

void PLX_BalanceStateMngr_C::HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                                                   const Utilities::UTL_ObserverPropsBase_C*, const void*) {
  auto* target = dynamic_cast<PLX_BalanceStateObserver_I*>(observer);
  if (target == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                                 "HandleObserverTrigger");
    return;
  }
  // The service mode notice takes the place of the power callback for this trigger, so the power
  // state is not repeated to the observers.
  if (m_enterServiceMode.load()) {
    target->On_EnterServiceMode();
    return;
  }
  switch (m_powerState.load()) {
    case ADP_POWER_OFF:
      target->On_PowerOff();
      break;
    case ADP_POWER_STANDBY:
      target->On_StandBy();
      break;
    case ADP_POWER_STARTUP:
      target->On_StartUp();
      break;
    case ADP_POWER_BY_LINE:
      target->On_PowerByLine();
      break;
    case ADP_POWER_BY_BATTERY:
      target->On_PowerByBattery();
      break;
    case ADP_POWER_SHUTDOWN:
      target->On_Shutdown();
      break;
    default:
      break;
  }
}

}  // namespace PlatformCore
