#include "screens/settingscreens/generalsettings/general/SCR_GeneralSwitchPresenters.h"

#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/general/SCR_GeneralPageSupport.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_GeneralSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/general/SCR_GeneralSwitchPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
namespace G = GeneralPages;

void LogClick(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
}

void NormalTitle(const QString& text) {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->setContentTitleType(GUI_QMLDefinitions_C::QML_ContentTitleType_E_Normal);
  data->setContentTitleMainText(text);
}

}  // namespace

// ---------------------------------------------------------------- shared

SCR_GeneralSwitchBase_C::SCR_GeneralSwitchBase_C(int page)
    : SCR_SettingBasePresenter_C(page, 2, SettingsType_E_General, false) {}

void SCR_GeneralSwitchBase_C::setupScreen() {
  setLowestLevel(true);
  SCR_SettingBasePresenter_C::setupScreen();
}

void SCR_GeneralSwitchBase_C::setTitleBar() { G::SetTitleBar(); }

void SCR_GeneralSwitchBase_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  auto* snapshot = G::Snapshot(m_pCurrentSnapshot, "createContentItems");
  if (snapshot == nullptr) return;
  SCR_RegularBasePresenter_C::createContentItems(container, tab);
  m_choice = stored(*snapshot);
  m_container = container;
  const Rows r = rows();
  createLeftIconValueRightRadioNewItem(container, 0, r.onIcon, r.onText, m_choice, State_AE);
  createLeftIconValueRightRadioNewItem(container, 1, r.offIcon, r.offText, !m_choice, State_AE);
}

void SCR_GeneralSwitchBase_C::ConfirmButtonHandler() {
  if (!G::Granted(allowed(), "ConfirmButtonHandler")) return;
  SCR_SettingBasePresenter_C::ConfirmButtonHandler();
}

void SCR_GeneralSwitchBase_C::saveInSnapshot() {
  if (auto* snapshot = G::Snapshot(m_pCurrentSnapshot, "saveInSnapshot")) store(*snapshot, m_choice);
}

void SCR_GeneralSwitchBase_C::restoreFirstChoice() {
  updateRadioItemSelectedState(m_container.data(), 0);
  m_choice = true;
  valueChanged();
}

// ---------------------------------------------------------------- 288

SCR_GeneralCommunicationPresenter_C::SCR_GeneralCommunicationPresenter_C(int page) : SCR_GeneralSwitchBase_C(page) {}

void SCR_GeneralCommunicationPresenter_C::setContentTitle() { NormalTitle(tr("Communication")); }

SCR_GeneralSwitchBase_C::Rows SCR_GeneralCommunicationPresenter_C::rows() const {
  return {"connection_header", "connection_broken_header", tr("Active"), tr("Blocked")};
}

bool SCR_GeneralCommunicationPresenter_C::stored(const SCR_GeneralSnapshot_C& snapshot) const {
  return snapshot.getCommunicationOnOff();
}

void SCR_GeneralCommunicationPresenter_C::store(SCR_GeneralSnapshot_C& snapshot, bool on) const {
  snapshot.setCommunicationOnOff(on);
}

bool SCR_GeneralCommunicationPresenter_C::allowed() const { return G::MayEditGeneral(); }

void SCR_GeneralCommunicationPresenter_C::contentItemClicked(int tab, int item) {
  LogClick(tab, item);
  if (!G::Granted(allowed(), "contentItemClicked")) return;
  m_choice = item == 0;
  valueChanged();
  // Also when "Blocked" was chosen already: the warning comes with every such tap.
  if (item != 0) SCR_MessagePresenter_C::Instance()->showCommunicationBlockedSettingMessageScreen();
}

void SCR_GeneralCommunicationPresenter_C::restoreCommunicationInfo() { restoreFirstChoice(); }

// ---------------------------------------------------------------- 289

SCR_GeneralUserManagementPresenter_C::SCR_GeneralUserManagementPresenter_C(int page) : SCR_GeneralSwitchBase_C(page) {}

void SCR_GeneralUserManagementPresenter_C::setContentTitle() { NormalTitle(tr("User management")); }

SCR_GeneralSwitchBase_C::Rows SCR_GeneralUserManagementPresenter_C::rows() const {
  return {"user_group_header", "user_group_OFF_header", tr("Active"), tr("Inactive")};
}

bool SCR_GeneralUserManagementPresenter_C::stored(const SCR_GeneralSnapshot_C& snapshot) const {
  return snapshot.getUserManagementOnOff();
}

void SCR_GeneralUserManagementPresenter_C::store(SCR_GeneralSnapshot_C& snapshot, bool on) const {
  snapshot.setUserManagementOnOff(on);
}

bool SCR_GeneralUserManagementPresenter_C::allowed() const { return G::MaySwitchUserManagement(); }

void SCR_GeneralUserManagementPresenter_C::contentItemClicked(int tab, int item) {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "contentItemClicked");
    return;
  }
  LogClick(tab, item);
  auto* snapshot = G::Snapshot(m_pCurrentSnapshot, "contentItemClicked");
  if (snapshot == nullptr) return;
  if (!G::Granted(allowed(), "contentItemClicked")) return;
  const bool wasOn = snapshot->getUserManagementOnOff();
  m_choice = item == 0;
  valueChanged();
  if (item != 0 && wasOn) SCR_MessagePresenter_C::Instance()->showUserManagementInactiveSettingMessageScreen();
}

void SCR_GeneralUserManagementPresenter_C::restoreUserManagementInfo() { restoreFirstChoice(); }

}  // namespace HMI
