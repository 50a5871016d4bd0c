#include "models/GUI_ModelManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputDevice>
#include <QKeyEvent>
#include <cstdlib>

#include "common/GUI_HandOver.h"
#include "managers/GUI_GuiManager.h"
#include "models/GUI_BusinessMessageDispatch.h"

namespace HMI {

GUI_ModelManager_C* GUI_ModelManager_C::Instance() {
  static auto* const instance = new GUI_ModelManager_C;  // never destroyed: models outlive main
  return instance;
}

void GUI_ModelManager_C::Initialize() {
  if (m_weighing != nullptr) {
    // Started again in this process: a new run of the user interface begins with models
    // that have been told nothing, as the first run's did.
    GUI_ModelBase_C* models[] = {m_weighing, m_systemState, m_loadCell, m_balanceEvent, m_appState, m_appSwitch};
    for (GUI_ModelBase_C* model : models) model->Forget();
    return;
  }
  // A key event made on a business thread takes the primary keyboard; it must exist
  // here first, or it would be made there.
  (void)QInputDevice::primaryKeyboard();
  m_weighing = new GUI_WeighingModel_C;
  m_systemState = new GUI_SystemStateModel_C;
  m_loadCell = new GUI_LoadCellStateModel_C;
  m_balanceEvent = new GUI_BalanceEventModel_C;
  m_appState = new GUI_AppStateModel_C;
  m_appSwitch = new GUI_AppSwitchModel_C;
  m_weighing->Initialize();
  m_systemState->Initialize();
  m_loadCell->Initialize();
  m_balanceEvent->Initialize();
  m_appState->Initialize();
  m_appSwitch->Initialize();
  m_dispatch = new GUI_BusinessMessageDispatch_C;
  m_dispatch->start(QThread::InheritPriority);
  // Its thread may still be confirming the boot slot when the process ends: it ends before
  // the statics it uses are destroyed.
  std::atexit([] { Instance()->StopDispatch(); });
}

void GUI_ModelManager_C::StopDispatch() {
  if (m_dispatch != nullptr) m_dispatch->Stop();
}

void GUI_ModelManager_C::Uninitialize() {
  GUI_ModelBase_C* models[] = {m_weighing, m_systemState, m_loadCell, m_balanceEvent, m_appState, m_appSwitch};
  for (GUI_ModelBase_C* model : models) {
    if (model != nullptr) model->Uninitialize();
    delete model;
  }
  m_weighing = nullptr;
  m_systemState = nullptr;
  m_loadCell = nullptr;
  m_balanceEvent = nullptr;
  m_appState = nullptr;
  m_appSwitch = nullptr;
  delete m_dispatch;  // stops and waits
  m_dispatch = nullptr;
}

void GUI_ModelManager_C::PushMessage(UpdateMessage_E code) {
  std::lock_guard<std::mutex> lock(m_pushMutex);
  int key = 0;
  switch (code) {
    case UpdateMessage_E_SquishPower:
      key = Qt::Key_F10;
      break;
    case UpdateMessage_E_SquishTare:
      key = Qt::Key_F11;
      break;
    case UpdateMessage_E_SquishZero:
      key = Qt::Key_F12;
      break;
    case UpdateMessage_E_SquishHome:
      key = Qt::Key_Home;
      break;
    default:
      break;
  }
  // Only a press: the application's event filter takes it as a front key.
  if (key != 0) {
    GUI_PostEvent(GUI_GuiManager_C::Instance(),
                  new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1));
    return;
  }
  GUI_PostEvent(GUI_GuiManager_C::Instance(), new QEvent(static_cast<QEvent::Type>(code)));
}

}  // namespace HMI
