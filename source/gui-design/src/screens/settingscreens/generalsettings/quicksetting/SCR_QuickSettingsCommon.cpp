#include "screens/settingscreens/generalsettings/quicksetting/SCR_QuickSettingsCommon.h"

#include <QString>

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_QuickSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/quicksetting/SCR_QuickSettingsCommon.cpp";
}  // namespace

SCR_QuickSettingSnapshot_C* QuickSnapshot(SCR_BasicSnapshot_C* current, const char* function) {
  using Utilities::SYS_DEBUG_FAIL;
  if (current == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* snapshot = dynamic_cast<SCR_QuickSettingSnapshot_C*>(current);
  if (snapshot == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  }
  return snapshot;
}

void SetQuickSettingsTitleBar() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("brightness_sound_header_dark")));
  data->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

}  // namespace HMI
