#pragma once
// Owns the six business models and the business-message dispatcher, and turns the
// models' codes into events posted to the GUI manager. PushMessage may be called from
// any thread; the rest runs on the GUI thread. A singleton, never destroyed.

#include <QtGlobal>
#include <mutex>

#include "models/GUI_Models.h"

namespace HMI {

class GUI_BusinessMessageDispatch_C;

class GUI_ModelManager_C {
 public:
  static GUI_ModelManager_C* Instance();

  void Initialize();
  // Deletes the models (they unsubscribe) and ends the dispatcher; on no production path.
  void Uninitialize();
  // Ends the dispatcher's thread and waits for it; the dispatcher stays until Uninitialize.
  void StopDispatch();

  GUI_WeighingModel_C* GetWeighingModle() const { return m_weighing; }
  GUI_SystemStateModel_C* GetSystemStateModle() const { return m_systemState; }
  GUI_LoadCellStateModel_C* GetLoadCellStateModle() const { return m_loadCell; }
  GUI_BalanceEventModel_C* GetBalanceEventModle() const { return m_balanceEvent; }
  GUI_AppSwitchModel_C* GetAppSwitchModel() const { return m_appSwitch; }
  GUI_AppStateModel_C* GetAppStateModel() const { return m_appState; }
  GUI_BusinessMessageDispatch_C* GetDispatch() const { return m_dispatch; }

  // Posts the code to the GUI manager; 1050 to 1053 as presses of the front keys.
  void PushMessage(UpdateMessage_E code);

 private:
  GUI_ModelManager_C() = default;

  std::mutex m_pushMutex;
  GUI_WeighingModel_C* m_weighing{nullptr};
  GUI_SystemStateModel_C* m_systemState{nullptr};
  GUI_LoadCellStateModel_C* m_loadCell{nullptr};
  GUI_BalanceEventModel_C* m_balanceEvent{nullptr};
  GUI_AppStateModel_C* m_appState{nullptr};
  GUI_AppSwitchModel_C* m_appSwitch{nullptr};
  GUI_BusinessMessageDispatch_C* m_dispatch{nullptr};
};

}  // namespace HMI
