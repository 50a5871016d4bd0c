#include "models/GUI_ModelManager.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

GUI_ModelManager_C* GUI_ModelManager_C::Instance() {
  static GUI_ModelManager_C* instance = new GUI_ModelManager_C;
  return instance;
}

void GUI_ModelManager_C::Initialize() { BalanceBusiness::SYS_CallRecorder::Record("GUI_ModelManager_C::Initialize"); }

}  // namespace HMI
