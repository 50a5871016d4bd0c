/*
 * Drives one on/off switch and the explanatory text shown with it. setContentTitle loads the flag
 * from the adjustment snapshot into m_on and draws the switch; contentTitleOnOffSwitch and
 * ConfirmButtonHandler write it back to the snapshot and to the shared data handler. Access to the
 * snapshot goes through adjustmentSnapshot, which gives null when no snapshot of the right type is
 * current. While user management is off, m_on keeps the loaded value although the switch is drawn
 * off.
 */
#include "screens/settingscreens/contextualsettings/adjustments/internaladjustment/SCR_AdjustmentErrorManagementSettingPresenter.h"

#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/SCR_AdjustmentTestSettingDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/adjustments/internaladjustment/"
    "SCR_AdjustmentErrorManagementSettingPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr auto kAdjustmentTests = static_cast<SettingsType_E>(8);

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
bool UserManagementOn() { return GUI_UserManagement_C::Instance()->isActived(); }

}  // namespace

SCR_AdjustmentErrorManagementSettingPresenter::SCR_AdjustmentErrorManagementSettingPresenter(int page,
                                                                                             unsigned char level)
    : SCR_ContextualTitlePresenter_C(page, level, kAdjustmentTests) {}

SCR_AdjustmentErrorManagementSettingPresenter::~SCR_AdjustmentErrorManagementSettingPresenter() {
  // The inactive mark lives in the shared screen data handler, not in this object, so it would
  // outlast the page if it were not cleared here.
  Data()->set_contentOnOffInactive(0);
}

SCR_AdjustmentTestSettingSnapshot_C* SCR_AdjustmentErrorManagementSettingPresenter::adjustmentSnapshot(
    const char* function) const {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
    return nullptr;
  }
  // The returned pointer is still owned by m_pCurrentSnapshot. Callers ask for it again on each
  // use instead of storing it.
  auto* snapshot = dynamic_cast<SCR_AdjustmentTestSettingSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return snapshot;
}

void SCR_AdjustmentErrorManagementSettingPresenter::setTitleBar() { setIcons("management_header_dark"); }

void SCR_AdjustmentErrorManagementSettingPresenter::setContentTitle() {
  setTitle(QML_ContentTitleType_E_WithOneControl, tr("Error management"));
  Data()->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  auto* snapshot = adjustmentSnapshot("setContentTitle");
  if (snapshot == nullptr) return;
  m_on = snapshot->getErrorManagementOnOff();
  Data()->SetContentOnoffChanged(m_on);
  // Must follow the switch state set above: with user management off this call replaces it by off
  // and inactive.
  updateErrorManagementText();
}

void SCR_AdjustmentErrorManagementSettingPresenter::updateErrorManagementText() {
  const QString blocks = tr("The function blocks the balance automatically when the adjustment fails.");
  QString text;
  if (UserManagementOn()) {
    text = blocks + QStringLiteral("<br></br>");
    Data()->SetContentOnoffChanged(m_on);
    Data()->set_contentOnOffInactive(0);
  } else {
    const QString gap = QStringLiteral("<br></br><br></br>");
    text = tr("The function is not available.") + gap + blocks + gap +
           tr("Please turn User management ON if you want to work with the function.");
    // Only the drawing goes off; m_on is left alone. With a stored value of on, the switch shows
    // off, and Confirm still writes on back to the snapshot.
    Data()->SetContentOnoffChanged(false);
    Data()->set_contentOnOffInactive(State_IN);
  }
  SCR_AdjustmentTestSettingDataHandler_C::Instance()->set_errorManagementText(text);
}

void SCR_AdjustmentErrorManagementSettingPresenter::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BackButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_BlueButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_BlueConfirm);
  data->set_saveButtonActive(true);
}

void SCR_AdjustmentErrorManagementSettingPresenter::contentTitleOnOffSwitch(bool on) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, on: %d", "contentTitleOnOffSwitch", on ? 1 : 0);
  if (!UserManagementOn()) {
    // The switch is drawn inactive; QML may still report a touch.
    Data()->SetContentOnoffChanged(false);
    return;
  }
  if (!mayConfigure("contentTitleOnOffSwitch")) {
    // A refused touch changes neither m_on nor the snapshot, so the drawn switch is put back to
    // the value still held.
    Data()->SetContentOnoffChanged(m_on);
    return;
  }
  auto* snapshot = adjustmentSnapshot("contentTitleOnOffSwitch");
  if (snapshot == nullptr) return;
  // The held copy, the snapshot, the data handler and the drawn switch all get the new value
  // before valueChanged is called, so they agree by then.
  m_on = on;
  snapshot->setErrorManagementOnOff(on);
  SCR_AdjustmentTestSettingDataHandler_C::Instance()->set_failureHandlingOnOff(on);
  Data()->SetContentOnoffChanged(on);
  valueChanged();
}

void SCR_AdjustmentErrorManagementSettingPresenter::ConfirmButtonHandler() {
  auto* snapshot = adjustmentSnapshot("ConfirmButtonHandler");
  if (snapshot == nullptr) return;
  // The right is asked only when the snapshot has changes; a user without it can still confirm an
  // unmodified page.
  if (snapshot->isModified() && !mayConfigure("ConfirmButtonHandler")) return;
  snapshot->setErrorManagementOnOff(m_on);
  SCR_AdjustmentTestSettingDataHandler_C::Instance()->set_failureHandlingOnOff(m_on);
  // The base handler runs last, so that it finds m_on already in the snapshot.
  SCR_ContextualTitlePresenter_C::ConfirmButtonHandler();
}

}  // namespace HMI
