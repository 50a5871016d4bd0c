/*
 * Runs the login page's keys, countdown and password check, and holds the login completion,
 * SCR_CompleteLogin. The Login key sets the clicked flag and leads through userLogin,
 * continueVerifiedLogin and enterWorkScreen to that function; a refusal on the way clears the flag
 * again. Name, typed password, button states and wait seconds live in the data handler singleton,
 * which outlives the page, so constructor and destructor reset what must not carry over. The login
 * guard is asked before a password is checked and told the outcome afterwards, and the wait shown
 * is refreshed after each of these steps.
 */
#include "screens/settingscreens/usermanagement/SCR_UserLoginPresenter.h"

#include <chrono>
#include <vector>

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "managers/GUI_TranslatorManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_LoginGuard.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/usermanagement/SCR_UserLoginPresenter.cpp";
constexpr auto kStateBlocked = static_cast<BalanceBusiness::SYS_SystemState_E>(6);
constexpr int kUserLockedIcon = 9;
constexpr int kMorePage = 220;
constexpr int kUserNamePage = 223;
constexpr int kPasswordPage = 224;

using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

SCR_UserManagerDataHandler_C* Data() { return SCR_UserManagerDataHandler_C::Instance(); }
GUI_UserManagement_C* Users() { return GUI_UserManagement_C::Instance(); }
BalanceInterface::UI_BalanceAccess_I* Balance() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
}
// A missing balance interface counts as not blocked; the login then goes on to SCR_CompleteLogin,
// which logs the null and returns false.
bool Blocked() {
  auto* balance = Balance();
  return balance != nullptr && balance->GetCurrentBalanceState() == kStateBlocked;
}

}  // namespace

// The order matters: the user is made current first, since the language and the access rights that
// follow depend on it. The typed secrets are wiped on every way out, including both failures.
bool SCR_CompleteLogin(const std::string& name) {
  SCR_NotificationDataHandler_C::Instance()->saveNotificationIconType(kUserLockedIcon, false);
  auto* users = Users();
  if (!users->setCurrentUser(name)) {
    // Telling the business layer about a user the screens do not know would log in a
    // stranger with the last user's rights.
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "enterWorkScreen: the user cannot be made current");
    Data()->clearSecrets();
    return false;
  }
  GUI_TranslatorManager_C::Instance()->updateLanguage(users->getLanguage());
  Data()->clearSecrets();
  auto* balance = Balance();
  if (balance == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s",
                      "enterWorkScreen");
    // The user is already current and the language switched here; false reports that the business
    // layer was not told.
    return false;
  }
  // The state is read afresh, because after continueVerifiedLogin has shown the unblock question
  // this function runs in a later call. A blocked balance is unblocked in the user's name instead
  // of logged in to.
  if (balance->GetCurrentBalanceState() == kStateBlocked) {
    (void)balance->UnblockBalance(name);  // no result worth a word: the state change follows
    SCR_NotificationDataHandler_C::Instance()->handleUnBlockBalanceDone();
  } else {
    (void)balance->LogIn(name);  // the state change shows the work screen
  }
  (void)SCR_WorkScreenDataHandler_C::Instance()->updateUserManagementAccess();  // it logs its own failure
  SCR_ActivityAreaDataHandler_C::Instance()->UpdateAllApps();
  return true;
}

SCR_UserLoginPresenter_C::SCR_UserLoginPresenter_C(int page) : SCR_WorkPresenter_C(page) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Create user login object.");
  auto* data = Data();
  data->set_userLoginButtonState(false);
  data->set_selectedUserIndex(-1);
  data->set_userLoginButtonClicked(false);
  // Single shot, because updateLoginWait works out a new interval at each wake-up and stops
  // rearming once the wait is over.
  m_waitTimer.setSingleShot(true);
  connect(&m_waitTimer, &QTimer::timeout, this, &SCR_UserLoginPresenter_C::updateLoginWait);
  // The delay belongs to a name, so another name entered must at once show its own wait, or none.
  connect(data, &SCR_UserManagerDataHandler_C::userNameChanged, this, &SCR_UserLoginPresenter_C::updateLoginWait);
}

// The handler stays alive after the page, so a selection, click flag or wait left in it would show
// up on the next login page.
SCR_UserLoginPresenter_C::~SCR_UserLoginPresenter_C() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Enter user login destructor function.");
  auto* data = Data();
  data->set_selectedUserIndex(-1);
  data->set_userLoginButtonClicked(false);
  data->set_loginWaitSeconds(0);
  // The page leaves the stack only once the flow is over: no typed password outlives it.
  data->clearSecrets();
}

void SCR_UserLoginPresenter_C::getUserNameList(QList<QString>& names) {
  std::vector<std::string> list;
  Users()->getUserNameList(list);
  names.clear();
  for (const std::string& name : list) names.append(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
}

// The handler may still hold a name from before, so the wait is worked out here as well and not
// just when the name changes.
void SCR_UserLoginPresenter_C::initializeData() {
  SCR_WorkPresenter_C::initializeData();
  QList<QString> names;
  getUserNameList(names);
  Data()->set_userList(QStringList(names));
  updateLoginWait();
  if (settingAccessReady("initializeData")) updateLevelingState(m_settingAccess->GetLevelingStatus() != 0);
}

void SCR_UserLoginPresenter_C::setupScreen() {
  SCR_WorkPresenter_C::setupScreen();
  updateSystemNotification();
}

// Keys without a case are dropped, not passed to the base class; the notification key is the one
// that the base handles.
void SCR_UserLoginPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  auto* screens = GUI_ScreenManager_C::Instance();
  switch (key) {
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_Leveling_ShortCut:
      SCR_RegularScreenDataHandler_C::Instance()->set_isLevelAidScreenFromShortcut(true);
      screens->showLevelingAidScreen();
      break;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_StatusInfoBar_Notification:
      SCR_WorkPresenter_C::handleKeyEvent(key);
      break;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back:
      screens->goToPreviousScreen();
      break;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_UserLoginMore:
      screens->showScreen(kMorePage, true);
      break;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_UserLoginLogin:
      // Set before userLogin runs, because its refusals set the flag back to false; the other
      // order would leave it true after a refused login.
      Data()->set_userLoginButtonClicked(true);
      userLogin();
      break;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_UserLoginUserName:
      screens->showScreen(kUserNamePage, false);
      break;
    case GUI_QMLDefinitions_C::QML_KeyEvent_E_UserLoginPassword:
      screens->showScreen(kPasswordPage, false);
      break;
    default:
      break;
  }
}

// Login needs a name, and then either a user whose password is empty or some typed text. For a
// user with a password, an empty entry keeps the button off and one typed character turns it on.
void SCR_UserLoginPresenter_C::updateUserLoginButtonState() {
  auto* data = Data();
  const std::string name = data->userName().toStdString();
  bool enabled = false;
  if (!name.empty()) enabled = Users()->isEmptyPassword(name) || !data->cryptographPassWord().isEmpty();
  data->set_userLoginButtonState(enabled);
}

// Shows the wait rounded up and sleeps until that number changes. With 4300 ms left it shows 5 and
// sleeps 4300 - 4000 = 300 ms; with 4000 ms left it shows 4 and sleeps 1000 ms. While a wait runs
// the interval lies between 1 and 1000 ms, so the timer cannot spin at zero.
void SCR_UserLoginPresenter_C::updateLoginWait() {
  using namespace std::chrono_literals;
  const std::chrono::milliseconds left = SCR_LoginGuard_C::Instance().remaining(Data()->userName().toStdString());
  const auto seconds = std::chrono::ceil<std::chrono::seconds>(left);
  Data()->set_loginWaitSeconds(static_cast<int>(seconds.count()));
  if (left.count() == 0) {
    m_waitTimer.stop();
    return;
  }
  // Wakes when the number shown drops: once a second, and only while a wait runs.
  m_waitTimer.start(static_cast<int>((left - std::chrono::milliseconds(seconds - 1s)).count()));
}

// The name is read once, so guard, password check and completion check work on the same user. The
// guard comes first: a locked name returns before the password is even fetched.
void SCR_UserLoginPresenter_C::userLogin() {
  auto* data = Data();
  auto& guard = SCR_LoginGuard_C::Instance();
  const std::string name = data->userName().toStdString();
  if (guard.locked(name)) {
    // Nothing is checked while locked, so waiting out the delay is the only way on; the
    // page shows the wait.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "userLogin: refused while the login delay runs");
    data->set_userLoginButtonClicked(false);
    updateLoginWait();
    return;
  }
  std::string password = data->cryptographPassWord().toStdString();
  auto* users = Users();
  bool verified = users->checkPassword(name, password);
  // Tried only after the normal check fails, so a correct password does not touch the reset path.
  // A match counts as verified even if disabling the old password then fails, which is just
  // logged.
  if (!verified && users->checkPasswordResetCodeMatched(name, password)) {
    verified = true;
    guard.grantReset(name);
    if (!users->disableUserPassword(name)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Fail to disable current user password.");
    }
  }
  // Overwrites the local copy before the result is looked at, so that success and refusal both
  // pass through it.
  std::fill(password.begin(), password.end(), '\0');
  if (!verified) {
    // Reported before updateLoginWait, so that a delay started by this attempt is shown right
    // away.
    guard.failed(name);
    SCR_MessagePresenter_C::Instance()->showUsernamePasswordCheckFailScreen();
    data->set_userLoginButtonClicked(false);
    updateLoginWait();
    return;
  }
  guard.succeeded(name);
  updateLoginWait();
  continueVerifiedLogin(name);
}

// On a blocked balance the login pauses: a user who may block it gets the unblock question, whose
// answer can resume through enterWorkScreen, and others get a plain refusal. The clicked flag is
// cleared in both cases, as the page stays open.
void SCR_UserLoginPresenter_C::continueVerifiedLogin(const std::string& name) {
  if (Blocked()) {
    Data()->set_userLoginButtonClicked(false);
    if (Users()->canBlockBalance(name))
      SCR_MessagePresenter_C::Instance()->showUnblockBalanceWarningScreen();
    else
      SCR_MessagePresenter_C::Instance()->showBalanceIsBlockedWarningScreen();
    return;
  }
  enterWorkScreen();
}

// On success the clicked flag stays set until the page is destroyed; a failed completion clears it
// so that Login can be used again.
void SCR_UserLoginPresenter_C::enterWorkScreen() {
  if (!SCR_CompleteLogin(Data()->userName().toStdString())) Data()->set_userLoginButtonClicked(false);
}

}  // namespace HMI
