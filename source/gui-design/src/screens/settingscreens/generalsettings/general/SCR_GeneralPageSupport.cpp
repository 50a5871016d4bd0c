/*
 * Gives the general settings pages their common helpers: access to the snapshot under its real
 * type, the title bar, and the right checks with logging of refusals. It keeps no state of its
 * own.
 */
#include "screens/settingscreens/generalsettings/general/SCR_GeneralPageSupport.h"

#include <QString>

#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_GeneralSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI::GeneralPages {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/general/SCR_GeneralPageSupport.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

}  // namespace

SCR_GeneralSnapshot_C* Snapshot(SCR_BasicSnapshot_C* snapshot, const char* function) {
  // Tested apart from the cast, which would also give null, so the log tells a missing snapshot
  // from one of the wrong type. Callers must handle null in both cases.
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* general = dynamic_cast<SCR_GeneralSnapshot_C*>(snapshot);
  if (general == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return general;
}

void SetTitleBar() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_general_header_dark")));
  data->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
  data->set_tabItemNumber(0);  // no tabs; page 172 below leaves its own
}

bool MayEditGeneral() { return GUI_UserManagement_C::Instance()->canGeneralSettings(); }

bool MaySwitchUserManagement() {
  auto* users = GUI_UserManagement_C::Instance();
  // While user management is off, anyone may switch it; once active, the user needs the right for
  // it.
  return !users->isActived() || users->canUserManagement();
}

// Returns its argument unchanged, so it can wrap a check inside a condition; only a refusal is
// logged.
bool Granted(bool granted, const char* function) {
  if (!granted) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s refused without the right", function);
  return granted;
}

}  // namespace HMI::GeneralPages
