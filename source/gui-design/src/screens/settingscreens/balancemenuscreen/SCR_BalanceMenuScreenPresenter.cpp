/*
 * Turns the rights of the logged-in user into what the balance menu shows and which keys it
 * accepts. initializeData writes the bottom bar and the entry list to the shared data handler,
 * while isShown applies matching conditions to a single key, so the two must be changed together.
 * handleKeyEvent drops a key while m_isLeaving is set, then asks isShown, and after that
 * navigates, opens a warning or logs out. initializeData lowers the flag again.
 */
#include "screens/settingscreens/balancemenuscreen/SCR_BalanceMenuScreenPresenter.h"

#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/balancemenuscreen/SCR_BalanceMenuScreenPresenter.cpp";

constexpr int kInformationPage = 55;
constexpr int kGeneralSettingsPage = 172;
constexpr int kUserManagementPage = 218;
constexpr int kMaintenancePage = 362;
constexpr int kHistoryPage = 389;

// The bottom bar.
constexpr int kBarLogout = 0;
constexpr int kBarLogoutAndBlock = 1;
constexpr int kBarNone = 2;

GUI_UserManagement_C* Users() { return GUI_UserManagement_C::Instance(); }
SCR_UserManagerDataHandler_C* MenuData() { return SCR_UserManagerDataHandler_C::Instance(); }

// One of the five rights is enough. The result decides both whether the maintenance entry is
// listed and whether its key is accepted.
bool MayConfigure() {
  auto* users = Users();
  return users->canGeneralSettings() || users->canUserManagement() || users->canConfigureApplications() ||
         users->canConfigureQualityManagement() || users->canRunAdjustments();
}

}  // namespace

// The result is a fixed numbering of the eight combinations, not a bit mask: history alone (false,
// true, false) gives 5, user management alone gives 6.
int SCR_BalanceMenuScreenPresenter_C::labelListType(bool userManagement, bool history, bool maintenance) {
  if (userManagement && history && maintenance) return 0;
  if (!userManagement && history && maintenance) return 1;
  if (userManagement && !history && maintenance) return 2;
  if (userManagement && history && !maintenance) return 3;
  if (!userManagement && !history && maintenance) return 4;
  if (!userManagement && history && !maintenance) return 5;
  if (userManagement && !history && !maintenance) return 6;
  return 7;
}

SCR_BalanceMenuScreenPresenter_C::SCR_BalanceMenuScreenPresenter_C(int page) : SCR_BasePresenter_C(page) {
  // A start value that lists all optional entries; initializeData replaces it with the one that
  // fits the user.
  MenuData()->set_balanceMenuLabelListType(0);
}

SCR_BalanceMenuScreenPresenter_C::~SCR_BalanceMenuScreenPresenter_C() {
  m_isLeaving = true;
  // The regular screen's data handler is shared, so the close button set by setActionBar is taken
  // back when the menu goes.
  SCR_RegularScreenDataHandler_C::Instance()->SetActionBarTopTypeChanged(QML_ActionBarTop_E_NoneIconTop);
}

void SCR_BalanceMenuScreenPresenter_C::initializeData() {
  m_isLeaving = false;
  if (balanceAccessReady("initializeData")) (void)m_balanceAccess->releaseCapture();  // nothing to undo without one
  auto* users = Users();
  const bool active = users->isActived();
  // The login state is tested first: without an active user the bar is empty, whatever
  // canBlockBalance reports.
  MenuData()->set_balanceMenuWorkactionButtonState(!active                    ? kBarNone
                                                   : users->canBlockBalance() ? kBarLogoutAndBlock
                                                                              : kBarLogout);
  // The first argument is the login state, not canUserManagement: the entry is listed for an
  // active user, and isShown accepts its key on the same condition.
  MenuData()->set_balanceMenuLabelListType(labelListType(active, users->canShowActivityLog(), MayConfigure()));
}

void SCR_BalanceMenuScreenPresenter_C::setupScreen() {
  setTitleBar();
  setCenterTitle();
  setActionBar();
}

void SCR_BalanceMenuScreenPresenter_C::setTitleBar() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("menu_header_dark")));
  data->set_titleBarTopBottomIcon(QString());
}

void SCR_BalanceMenuScreenPresenter_C::setCenterTitle() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->setContentTitleType(0);
  data->setContentTitleMainText(tr("Balance menu"));
}

void SCR_BalanceMenuScreenPresenter_C::setActionBar() {
  SCR_RegularScreenDataHandler_C::Instance()->SetActionBarTopTypeChanged(QML_ActionBarTop_E_CloseBackButton);
}

bool SCR_BalanceMenuScreenPresenter_C::isShown(QML_KeyEvent_E key) const {
  // Page 22 refuses the user, login, block and settings keys whatever the rights are; history and
  // maintenance depend on the rights alone, on both pages.
  const bool service = m_screenId == kServicePage;
  auto* users = Users();
  switch (key) {
    case QML_KeyEvent_E_UserManager:
    case QML_KeyEvent_E_UserLoginLogout:
      return !service && users->isActived();
    case QML_KeyEvent_E_UserLoginBlock:
      return !service && users->isActived() && users->canBlockBalance();
    case QML_KeyEvent_E_MainSetting:
      return !service;
    case QML_KeyEvent_E_History:
      return users->canShowActivityLog();
    case QML_KeyEvent_E_Maintenance:
      return MayConfigure();
    // Keys not tied to a right or a page, such as Info, Home and Back, pass.
    default:
      return true;
  }
}

void SCR_BalanceMenuScreenPresenter_C::showPushed(int page) {
  // Raised before the call, so that a key delivered while the page is being opened is already
  // dropped.
  m_isLeaving = true;
  GUI_ScreenManager_C::Instance()->showScreen(page, true);
}

void SCR_BalanceMenuScreenPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (m_isLeaving) return;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent",
                    static_cast<int>(key));
  if (!isShown(key)) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "key %d of an entry not shown is ignored",
                      static_cast<int>(key));
    return;
  }
  auto* screens = GUI_ScreenManager_C::Instance();
  switch (key) {
    case QML_KeyEvent_E_Info:
      showPushed(kInformationPage);
      break;
    case QML_KeyEvent_E_MainSetting:
      showPushed(kGeneralSettingsPage);
      break;
    case QML_KeyEvent_E_Home:
      m_isLeaving = true;
      screens->goToHomeScreen();
      break;
    case QML_KeyEvent_E_Leveling_ShortCut:
      // The levelling aid, like the block warning below, does not raise m_isLeaving, so the menu
      // keeps taking keys afterwards without a new initializeData.
      SCR_RegularScreenDataHandler_C::Instance()->set_isLevelAidScreenFromShortcut(false);
      screens->showLevelingAidScreen();
      break;
    case QML_KeyEvent_E_Regular_Back:
      m_isLeaving = true;
      screens->goToPreviousScreen();
      break;
    case QML_KeyEvent_E_UserManager:
      showPushed(kUserManagementPage);
      break;
    case QML_KeyEvent_E_UserLoginBlock:
      SCR_MessagePresenter_C::Instance()->showBlockBalanceWarningScreen();
      break;
    case QML_KeyEvent_E_UserLoginLogout:
      m_isLeaving = true;
      if (balanceAccessReady("handleKeyEvent")) (void)m_balanceAccess->LogOut();
      break;
    case QML_KeyEvent_E_Maintenance:
      showPushed(kMaintenancePage);
      break;
    case QML_KeyEvent_E_History:
      showPushed(kHistoryPage);
      break;
    default:
      break;
  }
}

}  // namespace HMI
