#include "screens/settingscreens/usermanagement/SCR_UserManagerPresenter.h"

#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <string>

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/UTL_Text.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/usermanagement/SCR_UserManagerPresenter.cpp";
using D = GUI_QMLDefinitions_C;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kGeneral = D::QML_KeyEvent_E_Regular_Tab1;
constexpr int kUsers = D::QML_KeyEvent_E_Regular_Tab2;
constexpr int kGroups = D::QML_KeyEvent_E_Regular_Tab3;
constexpr int kSlots = 21;
constexpr int kPrintArgument = 55;
constexpr int kAutoLogoutPage = 225;
constexpr int kUserPage = 226;
constexpr int kAddUserPage = 234;
constexpr int kGroupPage = 240;
constexpr int kPublishingBusyPage = 501;
constexpr size_t kCompared = 88;

SCR_RegularScreenDataHandler_C* Regular() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_UserManagerDataHandler_C* Users() { return SCR_UserManagerDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }
std::string Lowered(const std::string& name) {
  std::string lowered = name.substr(0, std::min(name.size(), kCompared));
  Utilities::UTL_String_to_lowercase(lowered.data());
  return lowered;
}

}  // namespace

SCR_UserManagerPresenter_C::SCR_UserManagerPresenter_C(int page) : SCR_OwnTitlePresenter_C(page) {
  setSettingsType(SettingsType_E_UserManagement);
}

SCR_UserManagerPresenter_C::~SCR_UserManagerPresenter_C() { Regular()->set_tableIndex(kGeneral); }

SCR_UserManagermentSnapshot_C* SCR_UserSnapshot(SCR_BasicSnapshot_C* snapshot, const char* source,
                                                const char* function) {
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(source, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* users = dynamic_cast<SCR_UserManagermentSnapshot_C*>(snapshot);
  if (users == nullptr)
    SYS_DEBUG_Message(source, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return users;
}

int SCR_EditedUserSlot() {
  const int slot = Users()->editOrAddUserIndex();
  return slot >= 0 && slot < kSlots ? slot : SCR_UserManagermentSnapshot_C::kNoUser;
}

std::string SCR_ToUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

SCR_UserManagermentSnapshot_C* SCR_UserManagerPresenter_C::snapshot(const char* function) const {
  return SCR_UserSnapshot(m_pCurrentSnapshot, kSrc, function);
}

int SCR_UserManagerPresenter_C::tab() const { return Regular()->tableIndex(); }

bool SCR_MayManageUsers(const char* function) {
  if (GUI_UserManagement_C::Instance()->canUserManagement()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s refused: the user lacks the right", function);
  return false;
}

void SCR_UserManagerPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  m_canManage = GUI_UserManagement_C::Instance()->canUserManagement();
  if (!m_canManage) {
    setCurrentTabIndex(static_cast<QML_KeyEvent_E>(kUsers));
    Regular()->set_tableIndex(kUsers);
  } else {
    setCurrentTabIndex(static_cast<QML_KeyEvent_E>(tab()));
  }
  Users()->set_userManagement(m_canManage);
}

void SCR_UserManagerPresenter_C::setupScreen() {
  SCR_OwnTitlePresenter_C::setupScreen();
  setGeneralManagerContentItems();
  setUsersManagerContentItems();
  setGroupsManagerContentItems();
}

void SCR_UserManagerPresenter_C::setGeneralManagerContentItems() {
  auto* stored = snapshot("setGeneralManagerContentItems");
  if (stored == nullptr) return;
  Users()->set_autoLogoutTimes(stored->getAutoLogoutOnOff()
                                   ? tr("Wait %n minute(s)", nullptr, stored->getAutoLogoutWaitTime())
                                   : tr("Inactive"));
}

void SCR_UserManagerPresenter_C::sortUserList(std::vector<UserNameGroup_ST>& list) {
  std::stable_sort(list.begin(), list.end(), [](const UserNameGroup_ST& a, const UserNameGroup_ST& b) {
    const std::string la = Lowered(a.userName);
    const std::string lb = Lowered(b.userName);
    if (la != lb) return la < lb;
    return a.userName < b.userName;
  });
}

void SCR_UserManagerPresenter_C::setUsersManagerContentItems() {
  auto* stored = snapshot("setUsersManagerContentItems");
  if (stored == nullptr) return;
  std::vector<UserNameGroup_ST> rows;
  stored->getUserNameGroupList(rows);
  std::vector<std::string> groups;
  stored->getGroupNameList(groups);
  QList<int> indices;
  QStringList names;
  QStringList groupNames;
  if (m_canManage) {
    if (rows.size() >= 2) sortUserList(rows);
    for (const UserNameGroup_ST& row : rows) {
      indices.append(row.slot);
      names.append(Utf8(row.userName));
      groupNames.append(row.group < groups.size() ? Utf8(groups[row.group]) : QString());
    }
  } else {
    // Nobody logged in has no row of their own.
    int32_t slot = -1;
    if (GUI_UserManagement_C::Instance()->getCurrentUserIndex(slot) && slot >= 0 && slot < kSlots) {
      std::string name;
      std::string group;
      stored->getUserName(slot, name);
      stored->getUserGroupName(slot, group);
      indices.append(slot);
      names.append(Utf8(name));
      groupNames.append(Utf8(group));
    }
  }
  auto* users = Users();
  users->set_userIndexList(indices);
  users->set_userDataModel(QVariantList{names, groupNames});
}

void SCR_UserManagerPresenter_C::setGroupsManagerContentItems() {
  auto* stored = snapshot("setGroupsManagerContentItems");
  if (stored == nullptr) return;
  std::vector<std::string> groups;
  stored->getGroupNameList(groups);
  QStringList names;
  QList<int> indices;
  for (size_t i = 0; i < groups.size(); ++i) {
    names.append(Utf8(groups[i]));
    indices.append(static_cast<int>(i));
  }
  Users()->set_groupNameList(names);
  Users()->set_groupIndexList(indices);
}

void SCR_UserManagerPresenter_C::setContentTitle() {
  const int shown = tab();
  const QString name = shown == kGeneral ? tr("General") : (shown == kGroups ? tr("Groups") : tr("Users"));
  showContentTitle(tr("User management") + QStringLiteral(" - ") + name);
  Regular()->setContentTitleControl1Type(0);
}

void SCR_UserManagerPresenter_C::setTitleBar() {
  set_TitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("user_group_header_dark")));
  set_TitleBarTopBottomIcon(QString());
  auto* regular = Regular();
  regular->set_titleBarTopIcon(TitleBarTopIcon());
  regular->set_titleBarTopBottomIcon(QString());
  regular->set_tabItemNumber(m_canManage ? 3 : 0);
  regular->set_tabItem1Text(tr("General"));
  regular->set_tabItem2Text(tr("Users"));
  regular->set_tabItem3Text(tr("Groups"));
}

void SCR_UserManagerPresenter_C::setActionBar() {
  auto* stored = snapshot("setActionBar");
  if (stored == nullptr) return;
  auto* regular = Regular();
  if (stored->isModified()) {
    showSaveMenu();
    set_SaveButtonActive(true);
    regular->set_saveButtonActive(true);
    return;
  }
  const bool printOffered = settingAccessReady("setActionBar") && m_settingAccess->IsPublishIconShowInScreen();
  const bool printerOn = settingAccessReady("setActionBar") && m_settingAccess->isSettingPublishEnable();
  const int printState = printerOn ? D::State_AE : D::State_IN;
  const int plusState = stored->getValidUserNumber() >= kSlots ? D::State_IN : D::State_AE;
  regular->SetActionBarTopTypeChanged(D::QML_ActionBarTop_E_BackButton);
  int center = D::QML_ActionBarCenter_E_NoneIconCenter;
  if (tab() == kUsers && m_canManage && printOffered) {
    center = D::QML_ActionBarCenter_E_TwoIconCenter;
    regular->set_ActionBarTwoCenter21IconSource(Icon("printer_action_center_21"));
    regular->set_ActionBarTwoCenter21IconState(printState);
    regular->set_ActionBarTwoCenter22IconSource(Icon("plus_action_center_22"));
    regular->set_ActionBarTwoCenter22IconState(plusState);
  } else if (tab() == kUsers && m_canManage) {
    center = D::QML_ActionBarCenter_E_OneIconCenter;
    regular->set_ActionBarOneCenterIconSource(Icon("plus_action_center_22"));
    regular->set_ActionBarOneCenterIconState(plusState);
  } else if (printOffered) {
    center = D::QML_ActionBarCenter_E_OneIconCenter;
    regular->set_ActionBarOneCenterIconSource(Icon("printer_action_center_1"));
    regular->set_ActionBarOneCenterIconState(printState);
  }
  regular->SetActionBarCenterTypeChanged(center);
  regular->SetActionBarBottomColorChanged(D::QML_ActionBarBottomColor_E_GreenButton);
  regular->SetActionBarBottomTypeChanged(D::QML_ActionBarBottom_E_GreenOk);
  set_SaveButtonActive(true);
  regular->set_saveButtonActive(true);
}

void SCR_UserManagerPresenter_C::addUser() {
  if (!SCR_MayManageUsers("addUser")) return;
  auto* stored = snapshot("addUser");
  if (stored == nullptr) return;
  const int slot = stored->getFreeUserIndex();
  if (slot >= kSlots) return;
  Users()->set_editOrAddUserIndex(slot);
  GUI_ScreenManager_C::Instance()->showScreen(kAddUserPage, true);
}

void SCR_UserManagerPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  const int shown = tab();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d, tabIndex: %d, bCanUserManagement: %d",
                    "handleKeyEvent", static_cast<int>(key), shown, m_canManage ? 1 : 0);
  auto print = [this] {
    if (balanceAccessReady("handleKeyEvent"))
      (void)m_balanceAccess->PrintUserManagerment(static_cast<BalanceBusiness::APP_ApplicationType_E>(kPrintArgument));
  };
  switch (key) {
    case D::QML_KeyEvent_E_ActionBarCenter1:
      if (shown == kUsers && m_canManage)
        addUser();
      else
        print();
      return;
    case D::QML_KeyEvent_E_ActionBarCenter21:
      if (shown == kUsers) print();
      return;
    case D::QML_KeyEvent_E_ActionBarCenter22:
      if (shown == kUsers) addUser();
      return;
    default:
      SCR_OwnTitlePresenter_C::handleKeyEvent(key);
  }
}

void SCR_UserManagerPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (static_cast<int>(event) == 69) {
    setActionBar();
    return;
  }
  if (static_cast<int>(event) == 132) {
    GUI_ScreenManager_C::Instance()->showScreen(kPublishingBusyPage, false);
    return;
  }
  SCR_OwnTitlePresenter_C::handleBalanceEvent(event);
}

void SCR_UserManagerPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Context item %d, %d is pressed.", tab, item);
  auto* screens = GUI_ScreenManager_C::Instance();
  if (tab == kGeneral) {
    if (item == 0 && SCR_MayManageUsers("contentItemClicked")) screens->showScreen(kAutoLogoutPage, false);
  } else if (tab == kUsers) {
    if (item < 0 || item >= kSlots) return;
    int32_t own = -1;
    const bool isOwn = GUI_UserManagement_C::Instance()->getCurrentUserIndex(own) && own == item;
    if (!isOwn && !SCR_MayManageUsers("contentItemClicked")) return;
    Users()->set_editOrAddUserIndex(item);
    screens->showScreen(kUserPage, true);
  } else if (tab == kGroups) {
    if (item < 0 || item > 3 || !SCR_MayManageUsers("contentItemClicked")) return;
    Users()->set_editGroupIndex(item);
    screens->showScreen(kGroupPage, true);
  }
}

void SCR_UserManagerPresenter_C::handleTabItemClick(QML_KeyEvent_E key) {
  setCurrentTabIndex(key);
  Regular()->set_tableIndex(static_cast<int>(key));
  if (key >= kGeneral && key <= kGroups) {
    setContentTitle();
    setActionBar();
  }
}

}  // namespace HMI
