#include "screens/balanceinfoscreens/SCR_BalanceInformationPresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/balanceinfoscreens/SCR_ServiceInformationPresenter.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/balanceinfoscreens/SCR_BalanceInformationPresenter.cpp";
constexpr int kLicensingPage = 551;
constexpr int kLicensingItem = 0;

}  // namespace

void SCR_BalanceInformationPresenter_C::initializeData() {
  SCR_RegularBasePresenter_C::initializeData();
  SCR_ServiceInformationPresenter_C::Instance()->initialBalanceInfoContent();
}

void SCR_BalanceInformationPresenter_C::setupScreen() {
  setCurrentTabIndex(QML_KeyEvent_E_Regular_Tab1);
  setTabIndex();
}

void SCR_BalanceInformationPresenter_C::contentItemClicked(int tabIndex, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", __func__,
                    tabIndex, itemIndex);
  if (itemIndex == kLicensingItem) GUI_ScreenManager_C::Instance()->showScreen(kLicensingPage, true);
}

}  // namespace HMI
