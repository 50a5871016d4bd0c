#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityListPresenterBase.h"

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
    : SCR_ContextualTitlePresenter_C(page, level) {}

bool SCR_DensityListPresenterBase_C::present(const char* function) const {
  if (m_pCurrentSnapshot != nullptr) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s",
                               function);
  return false;
}

void SCR_DensityListPresenterBase_C::showContentTitle(const QString& text) {
  setTitle(QML_ContentTitleType_E_Normal, text);
}

void SCR_DensityListPresenterBase_C::setTitleBar() { setIcons("methods_header_dark"); }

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

}  // namespace HMI
