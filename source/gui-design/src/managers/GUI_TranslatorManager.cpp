#include "managers/GUI_TranslatorManager.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

GUI_TranslatorManager_C* GUI_TranslatorManager_C::Instance() {
  static GUI_TranslatorManager_C* instance = new GUI_TranslatorManager_C;
  return instance;
}

void GUI_TranslatorManager_C::Initialize(GUI_QtApplication_C& application, QQmlEngine* engine) {
  (void)application;
  m_engine = engine;
  BalanceBusiness::SYS_CallRecorder::Record("GUI_TranslatorManager_C::Initialize");
}

}  // namespace HMI
