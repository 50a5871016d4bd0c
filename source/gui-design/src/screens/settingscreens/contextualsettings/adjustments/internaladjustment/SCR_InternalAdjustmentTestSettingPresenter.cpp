/*
 * Builds two settings tabs and their action bar from the adjustment snapshot, and turns row clicks
 * into edits or page changes. initializeData copies the two test switches into m_asFound and
 * m_asLeft; toggle flips only these copies, and saveInSnapshot carries them into the snapshot. The
 * tabs draw the switches from the copies but read the other values from the snapshot directly. The
 * row numbers used when building the tabs are the ones handleSpecificationOrManagermentItemClick
 * switches on. setActionBar hands over to showSaveMenu as soon as the snapshot is modified.
 */
#include "screens/settingscreens/contextualsettings/adjustments/internaladjustment/SCR_InternalAdjustmentTestSettingPresenter.h"

#include <string>

#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/adjustments/internaladjustment/"
    "SCR_InternalAdjustmentTestSettingPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kInternal = 1;  // the accessors' kind of the internal adjustment
constexpr uint32_t kPrintInternalAdjustment = 41;
constexpr unsigned kPercent = 27;
// Summary rows count up from here, well clear of the item numbers 0 to 6 that the click handler
// knows; an id from this range would fall into its default case and do nothing.
constexpr int kFirstPanelRow = 1000;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_InternalAdjustmentTestSettingPresenter_C::SCR_InternalAdjustmentTestSettingPresenter_C(int page)
    : SCR_AdjustmentTestSettingTopLevelPresenter_C(page) {}

void SCR_InternalAdjustmentTestSettingPresenter_C::initializeData() {
  SCR_AdjustmentTestSettingTopLevelPresenter_C::initializeData();
  auto* snapshot = adjustmentSnapshot("initializeData");
  // Without a snapshot the copies keep their values, which are false on a new presenter.
  if (snapshot == nullptr) return;
  m_asFound = snapshot->getAsFoundOnOff();
  m_asLeft = snapshot->getAsLeftOnOff();
}

// ---------------------------------------------------------------- Specification

QString SCR_InternalAdjustmentTestSettingPresenter_C::limitText(bool on, const std::string& text) {
  if (!on) return tr("Inactive");
  const QString number = QString::number(QString::fromStdString(text).toDouble(), 'f', 3);
  return GUI_ScreenUtility_C::toControlWarningLimitWeightString(static_cast<GUI_ScreenUtility_C::Unit>(kPercent),
                                                                number.toStdString());
}

void SCR_InternalAdjustmentTestSettingPresenter_C::CreateContentItems_Tab_Specification() {
  auto* snapshot = adjustmentSnapshot("CreateContentItems_Tab_Specification");
  if (snapshot == nullptr) return;
  if (!snapshot->hasInternalAdjustment()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "internalAdjustmentInfo is null, function: %s",
                      "CreateContentItems_Tab_Specification");
    return;
  }
  // Without its profile the tab stays empty.
  if (snapshot->getWeighingProfileData(snapshot->getWeighingProfileIndex()) == nullptr) return;
  createWeighingProfileItem();
  // The second argument is the item number a click reports, so 2, 3 and 4 here must stay in step
  // with the cases of the click handler. Text and checkbox follow the copy, so a toggle shows
  // before it is saved.
  createLabelValueCheckboxIconNewItem(row(2), 2, tr("'As found' test"), activeText(m_asFound), m_asFound, m_itemState);
  createLabelValueCheckboxIconNewItem(row(3), 3, tr("'As left' test"), activeText(m_asLeft), m_asLeft, m_itemState);
  // The limits belong to the two tests, so their row is left out when both are off. The limits in
  // the snapshot are not changed by that.
  if (!m_asFound && !m_asLeft) return;
  std::string control;
  std::string warning;
  snapshot->getControlLimit(kInternal, control);
  snapshot->getWarningLimit(kInternal, warning);
  createContentPanelTopBarTwoCentersItem(
      row(4), 4, tr("Control limit"), limitText(snapshot->getControlLimitOnOff(kInternal), control),
      tr("Warning limit"), limitText(snapshot->getWarningLimitOnOff(kInternal), warning), m_itemState);
}

// ---------------------------------------------------------------- Management

void SCR_InternalAdjustmentTestSettingPresenter_C::CreateContentItems_Tab_Management() {
  auto* snapshot = adjustmentSnapshot("CreateContentItems_Tab_Management");
  if (snapshot == nullptr || !settingAccessReady("CreateContentItems_Tab_Management")) return;
  auto* users = GUI_UserManagement_C::Instance();
  // This state applies to the error management row only; the planning row below is created with
  // State_AE whatever the user's right.
  const QML_ControlState_E state = users->canConfigureQualityManagement() ? State_AE : State_AN;
  const QString label = tr("Error management");
  // User management is asked before the stored flag: if the flag is on but user management is off,
  // the row reads "Inactive" and "Not available", not "Block balance".
  if (!users->isActived()) {
    createLabelAndMainlineSublineItem(row(5), 5, label, tr("Inactive"), tr("Not available"), state);
  } else if (snapshot->getErrorManagementOnOff()) {
    createLabelAndMainlineSublineItem(row(5), 5, label, tr("Active"), tr("Block balance"), state);
  } else {
    createLabelValueNewItem(row(5), 5, label, tr("Inactive"), state);
  }
  // When this is false the tab ends after row 5: neither the planning row nor its summary is made,
  // even if the snapshot has the automatic adjustment on.
  if (!m_settingAccess->GetKorbIsPermissible()) return;
  const bool automatic = snapshot->getAutomaticAdjustOnOff();
  createLabelValueRightIconNewItem(row(6), 6, tr("Planning"), activeText(automatic), "drill_down_header", State_AE);
  if (automatic) createPlanningSummary(*snapshot);
}

// Uses m_settingAccess directly, so the caller must have passed settingAccessReady first, as
// CreateContentItems_Tab_Management does.
void SCR_InternalAdjustmentTestSettingPresenter_C::createPlanningSummary(
    SCR_AdjustmentTestSettingSnapshot_C& snapshot) {
  QObject* container = m_container.data();
  createPanelItemTopBarGe(container, State_AN);
  int id = kFirstPanelRow;
  bool anyEvent = false;
  // Only the first event shown carries the caption. With temperature off and leveling and power-on
  // on, row 1000 reads "Start events" with "Leveling", and row 1001 has an empty caption with
  // "Power-on". Hidden events use up no id.
  const auto eventRow = [&](bool shown, const QString& text) {
    if (!shown) return;
    createPanelItemCenter(container, id++, anyEvent ? QString() : tr("Start events"), text, false, State_AN);
    anyEvent = true;
  };
  // Temperature and power-on need both the enable flag from the setting access and the snapshot's
  // switch; leveling depends on the snapshot alone.
  eventRow(m_settingAccess->GetTemperKorbIsEnable() && snapshot.getTemperature(), tr("Temperature change"));
  eventRow(snapshot.getLeveling(), tr("Leveling"));
  eventRow(m_settingAccess->GetPowerOnKorbIsEnable() && snapshot.getPowerOn(), tr("Power-on"));
  if (snapshot.getAdjustmentSheduleOnOff(kInternal)) {
    // The dividers part the schedule from the events, so they are left out when no event row
    // stands above.
    if (anyEvent) {
      createPanelItemDividerTop(container, State_AN);
      createPanelItemDividerBottom(container, State_AN);
    }
    int shown = 0;
    for (int i = 0; i < 3; ++i) {
      // Skipped times leave no gap in the numbering: with times 0 and 2 on, the rows read "Start
      // time 1" and "Start time 2", while getTime still gets the real index.
      if (!snapshot.getTimeOnOff(kInternal, i)) continue;
      createPanelItemCenter(container, id++, tr("Start time") + QStringLiteral(" ") + QString::number(++shown),
                            GUI_ScreenUtility_C::formatTimeString(snapshot.getTime(i)), false, State_AN);
    }
    const QString days =
        GUI_ScreenUtility_C::getWeekdaysListString(snapshot.getTestScheduleWeekdaySelectedList(kInternal));
    // Shown whenever the schedule is on, even if none of the three start times is.
    createPanelItemCenter(container, id++, tr("Preferred days"),
                          SCR_ContextualSettingDataHandler_C::getAbbreviation(days), false, State_AN);
  }
  createPanelItemBottomBarGe(container, State_AN);
}

// ---------------------------------------------------------------- clicks and edits

void SCR_InternalAdjustmentTestSettingPresenter_C::toggle(bool& copy, const char* function) {
  // Checked before the flip, so that without a snapshot to save into the copy and the display stay
  // as they were.
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return;
  }
  copy = !copy;
  valueChanged();
  // Comes after the flip because the tab is built from the copies. Turning on one test while both
  // were off also brings up the limits row.
  updateContentItem(QML_KeyEvent_E_Regular_Tab1);
}

void SCR_InternalAdjustmentTestSettingPresenter_C::handleSpecificationOrManagermentItemClick(int item) {
  switch (item) {
    case 0:
      openPage(65, true, "handleSpecificationOrManagermentItemClick");
      break;
    case 2:
      toggle(m_asFound, "updateAsFoundOnOff");
      break;
    case 3:
      toggle(m_asLeft, "updateAsLeftOnOff");
      break;
    case 4:
      openPage(168, true, "handleSpecificationOrManagermentItemClick");
      break;
    case 5:
      // Shown State_AN without the right: refused here as well.
      openPage(164, false, "handleSpecificationOrManagermentItemClick");
      break;
    case 6:
      openPage(163, true, "handleSpecificationOrManagermentItemClick");
      break;
    // Item 1 and the summary's ids have no case and are ignored.
    default:
      break;
  }
}

// The one place where the two copies reach the snapshot; until it runs, a toggle is known to this
// presenter only.
void SCR_InternalAdjustmentTestSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = adjustmentSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  // Written only on a change, so that a toggle and its undo leave the record as loaded.
  if (snapshot->getAsFoundOnOff() != m_asFound) snapshot->setAsFoundOnOff(m_asFound);
  if (snapshot->getAsLeftOnOff() != m_asLeft) snapshot->setAsLeftOnOff(m_asLeft);
}

// ---------------------------------------------------------------- action bar and keys

void SCR_InternalAdjustmentTestSettingPresenter_C::setActionBar() {
  if (!settingAccessReady("setActionBar")) return;
  auto* data = Data();
  if (printShown()) {
    data->set_ActionBarOneCenterIconSource(
        GUI_ScreenManager_C::getIconImagePath(QStringLiteral("printer_action_center_1")));
    data->set_ActionBarOneCenterIconState(m_settingAccess->isTestAdjustmentResultPublishEnable() ? State_AE : State_IN);
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_PureOneIconCenter);
  } else {
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  }
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
  data->set_saveButtonActive(true);
  // The centre and bottom of the bar are already set by now, so they are defined even without a
  // snapshot. The top button depends on isModified and is left as it was in that case.
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setActionBar");
    return;
  }
  if (m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_CloseBackButton);
    data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
    data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
  }
  // Runs after set_saveButtonActive(true) above, so that whatever it decides about the button is
  // not overwritten.
  updateSaveButton();
}

void SCR_InternalAdjustmentTestSettingPresenter_C::showSaveMenu() {
  const unsigned char level = SCR_SnapshotManager_C::Instance()->getCurrentSnapshotLevel();
  // Both checks come before the first change, so at level 0 the bar keeps what setActionBar has
  // just set.
  if (level == 0 || !settingAccessReady("showSaveMenu")) return;
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  // Level 1 offers a green Confirm and, where printing is shown, the print icon. Deeper levels
  // have no centre icon and end in a blue Confirm if getLowestLevel is true, otherwise in a green
  // OK.
  if (level == 1) {
    if (printShown()) {
      data->set_ActionBarOneCenterIconSource(
          GUI_ScreenManager_C::getIconImagePath(QStringLiteral("printer_action_bottom")));
      // Printing the stored settings is not offered while changes are unsaved.
      data->set_ActionBarOneCenterIconState(State_IN);
      data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_OneIconCenter);
    } else {
      data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
    }
    data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
    data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenConfirm);
    return;
  }
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  const bool lowest = getLowestLevel();
  data->SetActionBarBottomColorChanged(lowest ? QML_ActionBarBottomColor_E_BlueButton
                                              : QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(lowest ? QML_ActionBarBottom_E_BlueConfirm : QML_ActionBarBottom_E_GreenOk);
}

void SCR_InternalAdjustmentTestSettingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  // Only the centre icon's key is handled here, as the print request; the others go on to the base
  // class.
  if (key != QML_KeyEvent_E_ActionBarCenter1) {
    SCR_AdjustmentTestSettingTopLevelPresenter_C::handleKeyEvent(key);
    return;
  }
  printSettings(kPrintInternalAdjustment);
}

}  // namespace HMI
