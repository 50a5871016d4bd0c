/*
 * Leads a user from the login's extra menu to a password reset request. The menu page opens the
 * request page, which opens the user name entry and takes the name back through
 * SCR_UserManagerDataHandler_C, the state they share. On confirm, the name passes three checks in
 * GUI_UserManagement_C before a request code is asked for, stored in the data handler and shown by
 * the message presenter. Pages are changed by number through GUI_ScreenManager_C, and both
 * presenters handle their keys without calling the base class.
 */
#include "screens/settingscreens/usermanagement/SCR_UserLoginMorePresenters.h"

#include <string>

#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/usermanagement/SCR_UserLoginMorePresenters.cpp";
using D = GUI_QMLDefinitions_C;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// Back and Confirm on page 220 lead to 219 and Cancel on 221 leads to 220, while 223 is where the
// name is typed.
constexpr int kLoginPage = 219;
constexpr int kMorePage = 220;
constexpr int kRequestPage = 221;
constexpr int kUserNamePage = 223;

SCR_RegularScreenDataHandler_C* Regular() { return SCR_RegularScreenDataHandler_C::Instance(); }

// Sets the whole action bar in one go, so no part keeps the look of the previous page; the center
// icon is none for both pages here.
void Bar(int top, int bottomColor, int bottom, bool save) {
  auto* regular = Regular();
  regular->SetActionBarTopTypeChanged(top);
  regular->SetActionBarCenterTypeChanged(D::QML_ActionBarCenter_E_NoneIconCenter);
  regular->SetActionBarBottomColorChanged(bottomColor);
  regular->SetActionBarBottomTypeChanged(bottom);
  regular->set_saveButtonActive(save);
}

}  // namespace

// ---------------------------------------------------------------- page 220

SCR_UserLoginMorePresenter_C::SCR_UserLoginMorePresenter_C(int page) : SCR_OwnTitlePresenter_C(page) {}

void SCR_UserLoginMorePresenter_C::setContentTitle() { showContentTitle(tr("More")); }

void SCR_UserLoginMorePresenter_C::setTitleBar() { showTitleBar("more_header_dark"); }

void SCR_UserLoginMorePresenter_C::setActionBar() {
  Bar(D::QML_ActionBarTop_E_CloseBackButton, D::QML_ActionBarBottomColor_E_GreenButton,
      D::QML_ActionBarBottom_E_GreenOk, true);
}

void SCR_UserLoginMorePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "container is null, function: %s",
                      "createGenericContentItems");
    return;
  }
  // Empties the container first, so building the page again does not add the row a second time.
  removeAllItems(container);
  createLeftIconLabelNewItem(container, 0, "reset_header", tr("Request reset password"), D::State_AE);
}

void SCR_UserLoginMorePresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // The tab number is compared with a key event constant, not with a zero-based index, so a caller
  // passing 0 for the first tab would need that constant to be 0.
  if (tab == D::QML_KeyEvent_E_Regular_Tab1 && item == 0)
    GUI_ScreenManager_C::Instance()->showScreen(kRequestPage, true);
}

// Nothing is edited on this page, so Back and Confirm do the same: return to the login. Other keys
// are logged and dropped.
void SCR_UserLoginMorePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == D::QML_KeyEvent_E_Regular_Back || key == D::QML_KeyEvent_E_Regular_Confirm)
    GUI_ScreenManager_C::Instance()->showScreen(kLoginPage, true);
}

// ---------------------------------------------------------------- page 221

SCR_UserLoginMoreRequestResetInputPresenter_C::SCR_UserLoginMoreRequestResetInputPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page) {}

// Does not call the base class. The title bar is still set, because setActionBar calls setTitleBar
// first; removing that call would leave this setup without it.
void SCR_UserLoginMoreRequestResetInputPresenter_C::setupScreen() {
  setContentTitle();
  setActionBar();
}

void SCR_UserLoginMoreRequestResetInputPresenter_C::setContentTitle() {
  showContentTitle(tr("Request reset password"));
}

void SCR_UserLoginMoreRequestResetInputPresenter_C::setTitleBar() { showTitleBar("reset_header_dark"); }

void SCR_UserLoginMoreRequestResetInputPresenter_C::setActionBar() {
  setTitleBar();
  // The save button follows the stored user name: empty gives inactive, anything else active. It
  // is worked out when the bar is set, so a new name shows once setActionBar runs again.
  Bar(D::QML_ActionBarTop_E_BlueXButton, D::QML_ActionBarBottomColor_E_GreenButton, D::QML_ActionBarBottom_E_GreenOk,
      !SCR_UserManagerDataHandler_C::Instance()->userName().isEmpty());
}

void SCR_UserLoginMoreRequestResetInputPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // The item number is not looked at; a click on any row of the first tab opens the name entry.
  if (tab == D::QML_KeyEvent_E_Regular_Tab1) GUI_ScreenManager_C::Instance()->showScreen(kUserNamePage, false);
}

void SCR_UserLoginMoreRequestResetInputPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == D::QML_KeyEvent_E_Regular_Cancel)
    GUI_ScreenManager_C::Instance()->showScreen(kMorePage, true);
  else if (key == D::QML_KeyEvent_E_Regular_Confirm)
    ConfirmButtonHandling();
}

// Each refusal ends the method with its own pair of flags for the warning screen: true, false for
// an unknown user, false, true for an empty password, and false, false for a user without the
// user-management right. The existence check comes first, so the two later questions are asked
// about a known user.
void SCR_UserLoginMoreRequestResetInputPresenter_C::ConfirmButtonHandling() {
  auto* data = SCR_UserManagerDataHandler_C::Instance();
  const std::string name = data->userName().toStdString();
  auto* users = GUI_UserManagement_C::Instance();
  auto* messages = SCR_MessagePresenter_C::Instance();
  if (!users->isUserExist(name)) {
    messages->showResetPasswordWarningScreen(true, false);
    return;
  }
  if (users->isEmptyPassword(name)) {
    messages->showResetPasswordWarningScreen(false, true);
    return;
  }
  if (!users->canUserManagement(name)) {
    messages->showResetPasswordWarningScreen(false, false);
    return;
  }
  std::string request;
  // On failure the stored code is cleared, so a code from an earlier request does not stay in the
  // data handler. No message is shown in this case.
  if (!users->getPasswordResetRequest(name, request)) {
    data->set_passwordServiceCode(QString());
    return;
  }
  // The code is on the screen anyway; its answer is what stays secret.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-----password reset request:%s ", request.c_str());
  // The code is stored before the message screen is opened, so it is already in the data handler
  // when that screen appears.
  data->set_passwordServiceCode(QString::fromStdString(request));
  messages->showResetPasswordServiceCodeMessageScreen(kMorePage);
}

}  // namespace HMI
