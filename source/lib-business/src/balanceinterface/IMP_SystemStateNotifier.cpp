/*
 * Passes each incoming notification on to the observers registered for its kind, through three
 * separate lists: system states, load cells and application switches. The first two lists take
 * observers directly, while the third is kept to a single observer by m_appSwitchObserver, which
 * remembers whom to remove when a new one is set. The On_ methods keep no state, so an observer
 * added later is not told of earlier events.
 */
#include "balanceinterface/IMP_SystemStateNotifier.h"

#include "system/SYS_Debug.h"

namespace BalanceInterface {

namespace {
constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_SystemStateNotifier";
}

IMP_SystemStateNotifier_C* IMP_SystemStateNotifier_C::Instance() {
  static auto* const instance = new IMP_SystemStateNotifier_C;  // never destroyed: business threads outlive main
  return instance;
}

bool IMP_SystemStateNotifier_C::SetApplicationSwitchObserver(UI_ApplicationSwitchObserver_I* observer) {
  if (observer == nullptr) return false;
  std::lock_guard<std::mutex> lock(m_appSwitchMutex);
  // Setting the same observer again succeeds without touching the list. Otherwise the earlier one
  // is removed before the new one is added, so that the two are not listed together.
  if (m_appSwitchObserver == observer) return true;
  if (m_appSwitchObserver != nullptr) (void)m_appSwitch.Remove(m_appSwitchObserver);
  (void)m_appSwitch.Add(observer);
  m_appSwitchObserver = observer;
  return true;
}

bool IMP_SystemStateNotifier_C::ClearApplicationSwitchObserver(UI_ApplicationSwitchObserver_I* observer) {
  // The argument is only tested for null, not compared with the observer that is set. The result
  // is true even when none was set.
  if (observer == nullptr) return false;
  std::lock_guard<std::mutex> lock(m_appSwitchMutex);
  if (m_appSwitchObserver != nullptr) (void)m_appSwitch.Remove(m_appSwitchObserver);
  m_appSwitchObserver = nullptr;
  return true;
}

void IMP_SystemStateNotifier_C::On_UserMessage(const char* message) {
  // Only the pointer is captured, not the text, so the caller must keep the message valid while
  // the observers read it.
  m_systemStates.ForEach([message](UI_SystemStateObserver_I& observer) { observer.On_UserMessage(message); });
}

void IMP_SystemStateNotifier_C::On_ClearUserMessage() {
  m_systemStates.ForEach([](UI_SystemStateObserver_I& observer) { observer.On_ClearUserMessage(); });
}

void IMP_SystemStateNotifier_C::On_SystemStateChanges(const BalanceBusiness::SYS_SystemState_E& state) {
  // Copied first, so that all observers of this call get the same value even if the caller's
  // variable changes meanwhile.
  const BalanceBusiness::SYS_SystemState_E value = state;
  m_systemStates.ForEach([value](UI_SystemStateObserver_I& observer) { observer.On_SystemStateChanges(value); });
}

void IMP_SystemStateNotifier_C::On_ExitSleepModeMsg() {
  m_systemStates.ForEach([](UI_SystemStateObserver_I& observer) { observer.On_ExitSleepModeMsg(); });
}

void IMP_SystemStateNotifier_C::On_BlockModeChangeNotify(const BalanceBusiness::SYS_BlockReason_E& reason) {
  const auto value = reason;
  m_systemStates.ForEach([value](UI_SystemStateObserver_I& observer) { observer.On_BlockModeChangeNotify(value); });
}

void IMP_SystemStateNotifier_C::On_BlockPiveNotify(const BalanceBusiness::SYS_BlockReason_E& reason) {
  const auto value = reason;
  m_systemStates.ForEach([value](UI_SystemStateObserver_I& observer) { observer.On_BlockPiveNotify(value); });
}

// The record holds a text: each observer gets the notifier's own copy.
void IMP_SystemStateNotifier_C::On_BalanceProcedureStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& state) {
  const BalanceBusiness::SYS_LoadCellState_ST copy = state;
  // The observer's method has another name here, On_LoadcellStateChanged; the operating state
  // below carries the same record type to a different method.
  m_loadCells.ForEach([&copy](UI_LoadCellStateObserver_I& observer) { observer.On_LoadcellStateChanged(copy); });
}

void IMP_SystemStateNotifier_C::On_BalanceOperatingStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& state) {
  const BalanceBusiness::SYS_LoadCellState_ST copy = state;
  m_loadCells.ForEach(
      [&copy](UI_LoadCellStateObserver_I& observer) { observer.On_BalanceOperatingStateChanged(copy); });
}

void IMP_SystemStateNotifier_C::On_ApplicationSwitched(const BalanceBusiness::APP_ApplicationType_E& application) {
  const auto value = application;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "fun: %s, line: %d, app: %d", __func__,
                               __LINE__, static_cast<int>(value));
  // m_appSwitchMutex is not taken here, so an observer that sets or clears the observer from its
  // callback does not block on it.
  m_appSwitch.ForEach([value](UI_ApplicationSwitchObserver_I& observer) { observer.On_ApplicationSwitched(value); });
}

}  // namespace BalanceInterface
