#include "screens/settingscreens/generalsettings/general/SCR_GeneralTopLevelPresenter.h"

#include <QStringList>
#include <string>
#include <utility>

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "managers/GUI_TranslatorManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/SCR_QuickSettingsDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/generalsettings/general/SCR_GeneralPageSupport.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_GeneralSnapshot.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/general/SCR_GeneralTopLevelPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace G = GeneralPages;

constexpr int kItemPages[] = {283, 284, 285, 288, 289};
constexpr int kUserManagementItem = 4;
constexpr int kGeneralSettingsPage = 172;
constexpr const char* kAdministrator = "Administrator";

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_GeneralTopLevelPresenter_C::SCR_GeneralTopLevelPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 1, SettingsType_E_General, false) {}

void SCR_GeneralTopLevelPresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(tr("General"));
}

void SCR_GeneralTopLevelPresenter_C::setTitleBar() { G::SetTitleBar(); }

void SCR_GeneralTopLevelPresenter_C::setActionBar() {
  if (showTopLevelActionBar()) Data()->set_saveButtonActive(true);
}

bool SCR_GeneralTopLevelPresenter_C::itemAllowed(int item) const {
  return item == kUserManagementItem ? G::MaySwitchUserManagement() : G::MayEditGeneral();
}

void SCR_GeneralTopLevelPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "###container is not available for createGenericContentItems!!! ");
    return;
  }
  m_container = container;
  auto* snapshot = G::Snapshot(m_pCurrentSnapshot, "createGenericContentItems");
  if (snapshot == nullptr) return;
  const QString active = tr("Active");
  const QString inactive = tr("Inactive");

  if (itemAllowed(0)) {
    std::string id;
    snapshot->getBalanceIdName(id);
    createLabelValueNewItem(container, 0, tr("Balance ID"), QString::fromStdString(id), State_AE);
    if (m_settingAccess != nullptr && m_settingAccess->isAutomaticSleepVisible()) {
      const QString standby = snapshot->getSleepModeOnOff()
                                  ? tr("Wait") + QLatin1Char(' ') + QString::number(snapshot->getSleepModeTime()) +
                                        QLatin1Char(' ') + tr("minutes")
                                  : inactive;
      createLabelValueNewItem(container, 1, tr("Standby"), standby, State_AE);
    }
    if (m_balanceAccess != nullptr && m_balanceAccess->GetAutoShutOffIsEnabled()) {
      const bool powerSave = snapshot->getPowerSaveModeOnOff();
      createLabelValueRightIconNewItem(container, 2, tr("Power-saving mode"), powerSave ? active : inactive,
                                       "drill_down_header", State_AE);
      if (powerSave) {
        BalanceInterface::SystemDateTime_ST now{};
        std::string start;
        std::string end;
        if (m_settingAccess != nullptr && m_settingAccess->GetSystemDateTime(now)) {
          (void)m_settingAccess->FormatTimeToString(start, snapshot->getPowerSaveModeStartTime(), now.timeFormat,
                                                    false);
          (void)m_settingAccess->FormatTimeToString(end, snapshot->getPowerSaveModeEndTime(), now.timeFormat, false);
        }
        const QStringList labels{tr("Start work"), tr("End work"), tr("Working days")};
        const QStringList values{
            QString::fromStdString(start), QString::fromStdString(end),
            getAbbreviation(getPowerSaveModeWeekdaysList(snapshot->getPowerSaveModeWeekdaySelectedList()))};
        createPanelItemTopBarGe(container, State_AN);
        createPanelItemCenterList(container, 0, labels, values, false, State_AN);
        createPanelItemBottomBarGe(container, State_AN);
      }
    }
    createLabelValueNewItem(container, 3, tr("Communication"),
                            snapshot->getCommunicationOnOff() ? active : tr("Blocked"), State_AE);
  }
  if (itemAllowed(kUserManagementItem)) {
    createLabelValueNewItem(container, kUserManagementItem, tr("User management"),
                            snapshot->getUserManagementOnOff() ? active : inactive, State_AE);
  }
}

void SCR_GeneralTopLevelPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (tab != QML_KeyEvent_E_Regular_Tab1 || item < 0 || item > kUserManagementItem) return;
  // A row is built only with its right; a tap that arrives without it opens nothing.
  if (!G::Granted(itemAllowed(item), "contentItemClicked")) return;
  GUI_ScreenManager_C::Instance()->showScreen(kItemPages[item], true);
}

void SCR_GeneralTopLevelPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == QML_KeyEvent_E_Regular_Back) {
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  SCR_RegularBasePresenter_C::handleKeyEvent(key);
}

void SCR_GeneralTopLevelPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr) {
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  if (!m_pCurrentSnapshot->isModified()) {
    SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
    m_pCurrentSnapshot = nullptr;
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  if (!G::Granted(G::MayEditGeneral() || G::MaySwitchUserManagement(), "ConfirmButtonHandler")) return;
  if (checkAllValuesValid() != 0) {
    Data()->set_saveButtonActive(false);
    return;
  }
  auto* snapshot = dynamic_cast<SCR_GeneralSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                      "ConfirmButtonHandler");
    return;
  }
  m_userManagementOn = snapshot->getUserManagementOnOff();
  m_userManagementWasOn = snapshot->getOrigUserManagementOnOff();
  // The settings that hide with the communication follow before the record is written.
  SCR_QuickSettingsDataHandler_C::Instance()->set_generalCommunicationIsActive(snapshot->getCommunicationOnOff());
  commitAndLeave();
}

void SCR_GeneralTopLevelPresenter_C::stayAfterFailedCommit() {
  // The communication switch did not reach the business layer: show what it uses.
  if (m_settingAccess != nullptr)
    SCR_QuickSettingsDataHandler_C::Instance()->set_generalCommunicationIsActive(
        m_settingAccess->IsCommunicationActive());
  SCR_SettingBasePresenter_C::stayAfterFailedCommit();
}

void SCR_GeneralTopLevelPresenter_C::refreshUserAccess() {
  (void)SCR_WorkScreenDataHandler_C::Instance()->updateUserManagementAccess();  // always true
  GUI_TranslatorManager_C::Instance()->updateLanguage(GUI_UserManagement_C::Instance()->getLanguage());
  SCR_ActivityAreaDataHandler_C::Instance()->UpdateAllApps();
}

void SCR_GeneralTopLevelPresenter_C::leaveAfterSave() {
  auto* users = GUI_UserManagement_C::Instance();
  if (m_userManagementOn && !m_userManagementWasOn) {
    // Without a password, as the message then recommends setting one.
    if (!users->setCurrentUser(kAdministrator))
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s cannot log in, function: %s", kAdministrator,
                        "leaveAfterSave");
    refreshUserAccess();
    SCR_MessagePresenter_C::Instance()->showUserManagementActiveSettingMessageScreen();
    if (m_balanceAccess != nullptr) (void)m_balanceAccess->onUserManagementOnOff();  // false: no application yet
    GUI_ScreenManager_C::Instance()->showScreen(kGeneralSettingsPage, true);
    return;
  }
  if (m_userManagementWasOn && !m_userManagementOn) {
    users->InitCurrentUser();
    refreshUserAccess();
    if (m_balanceAccess != nullptr) (void)m_balanceAccess->onUserManagementOnOff();  // false: no application yet
  }
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

QString SCR_GeneralTopLevelPresenter_C::getPowerSaveModeWeekdaysList(unsigned char mask) {
  return GUI_ScreenUtility_C::getWeekdaysListString(mask);
}

QString SCR_GeneralTopLevelPresenter_C::getAbbreviation(QString text) {
  return SCR_ContextualSettingDataHandler_C::getAbbreviation(std::move(text));
}

}  // namespace HMI
