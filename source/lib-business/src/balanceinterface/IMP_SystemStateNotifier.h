#pragma once
// System states, user messages, block notices, load-cell states and application
// switches for the user interface; the observers run on the notifying thread.

#include <mutex>

#include "balanceinterface/IMP_ObserverList.h"
#include "balanceinterface/UI_Observers.h"

namespace BalanceInterface {

class IMP_SystemStateNotifier_C {
 public:
  static IMP_SystemStateNotifier_C* Instance();
  virtual ~IMP_SystemStateNotifier_C() = default;

  bool SetSystemStatesObserver(UI_SystemStateObserver_I* observer) { return m_systemStates.Add(observer); }
  bool ClearSystemStatesObserver(UI_SystemStateObserver_I* observer) { return m_systemStates.Remove(observer); }
  bool SetBalanceProcedureStateObserver(UI_LoadCellStateObserver_I* observer) { return m_loadCells.Add(observer); }
  bool ClearBalanceProcedureStateObserver(UI_LoadCellStateObserver_I* observer) { return m_loadCells.Remove(observer); }
  // One observer; a new one replaces the earlier. Clearing removes whichever is set.
  bool SetApplicationSwitchObserver(UI_ApplicationSwitchObserver_I* observer);
  bool ClearApplicationSwitchObserver(UI_ApplicationSwitchObserver_I* observer);

  void On_UserMessage(const char* message);
  void On_ClearUserMessage();
  void On_SystemStateChanges(const BalanceBusiness::SYS_SystemState_E& state);
  void On_ExitSleepModeMsg();
  void On_BlockModeChangeNotify(const BalanceBusiness::SYS_BlockReason_E& reason);
  void On_BlockPiveNotify(const BalanceBusiness::SYS_BlockReason_E& reason);
  void On_BalanceProcedureStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& state);
  void On_BalanceOperatingStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& state);
  void On_ApplicationSwitched(const BalanceBusiness::APP_ApplicationType_E& application);

 private:
  IMP_SystemStateNotifier_C() = default;

  IMP_ObserverList<UI_SystemStateObserver_I> m_systemStates;
  IMP_ObserverList<UI_LoadCellStateObserver_I> m_loadCells;
  // The one application-switch observer, called like a list of one (no lock held).
  IMP_ObserverList<UI_ApplicationSwitchObserver_I> m_appSwitch;
  std::mutex m_appSwitchMutex;  // serialises replacing it
  UI_ApplicationSwitchObserver_I* m_appSwitchObserver{nullptr};
};

}  // namespace BalanceInterface
