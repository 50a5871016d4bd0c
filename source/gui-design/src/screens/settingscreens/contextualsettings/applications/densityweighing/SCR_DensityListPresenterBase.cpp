#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityListPresenterBase.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/densityweighing/"
    "SCR_DensityListPresenterBase.cpp";

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_DensityListPresenterBase_C::SCR_DensityListPresenterBase_C(int page, unsigned char level)
    : SCR_ContextualSettingPresenter_C(page, level) {}

bool SCR_DensityListPresenterBase_C::present(const char* function) const {
  if (m_pCurrentSnapshot != nullptr) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s",
                               function);
  return false;
}

void SCR_DensityListPresenterBase_C::showContentTitle(const QString& text) {
  set_ContentTitleType(QML_ContentTitleType_E_Normal);
  set_ContentTitleMainText(text);
  Data()->setContentTitleType(m_ContentTitleType);
  Data()->setContentTitleMainText(m_ContentTitleMainText);
}

void SCR_DensityListPresenterBase_C::setTitleBar() {
  set_TitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("methods_header_dark")));
  set_TitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
  Data()->set_titleBarTopIcon(m_TitleBarTopIcon);
  Data()->set_titleBarTopBottomIcon(m_TitleBarTopBottomIcon);
}

void SCR_DensityListPresenterBase_C::showActionBar(int top) {
  if (!present("setActionBar")) return;
  if (m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    auto* data = Data();
    data->SetActionBarTopTypeChanged(top);
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
    const bool lowest = getLowestLevel();
    data->SetActionBarBottomColorChanged(lowest ? QML_ActionBarBottomColor_E_BlueButton
                                                : QML_ActionBarBottomColor_E_GreenButton);
    data->SetActionBarBottomTypeChanged(lowest ? QML_ActionBarBottom_E_BlueConfirm : QML_ActionBarBottom_E_GreenOk);
  }
  updateSaveButton();
}

#define SCR_DENSITY_SETTER(type, name)                          \
  void SCR_DensityListPresenterBase_C::set_##name(type value) { \
    if (m_##name == value) return;                              \
    m_##name = value;                                           \
    emit name##Changed();                                       \
  }
SCR_DENSITY_SETTER(int, ContentTitleType)
SCR_DENSITY_SETTER(const QString&, ContentTitleMainText)
SCR_DENSITY_SETTER(const QString&, TitleBarTopIcon)
SCR_DENSITY_SETTER(const QString&, TitleBarTopBottomIcon)
#undef SCR_DENSITY_SETTER

}  // namespace HMI
