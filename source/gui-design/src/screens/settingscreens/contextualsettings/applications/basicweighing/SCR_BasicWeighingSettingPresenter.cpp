#include "screens/settingscreens/contextualsettings/applications/basicweighing/SCR_BasicWeighingSettingPresenter.h"

namespace HMI {

SCR_BasicWeighingSettingPresenter_C::SCR_BasicWeighingSettingPresenter_C(int page)
    : SCR_ApplicationSettingTopLevelPresenter_C(page) {
  setCurrentTabIndex(QML_KeyEvent_E_Regular_Tab1);
  m_publishStart = false;
}

}  // namespace HMI
