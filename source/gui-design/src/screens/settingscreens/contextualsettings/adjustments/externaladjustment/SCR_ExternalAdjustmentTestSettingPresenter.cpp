/*
 * Fills the external adjustment settings page: its tabs, the list rows, the action bar and the
 * keys that lead to other pages. The nominal weight row is read from the adjustment snapshot, and
 * the row number given when it is created is the one the click handler later tests. The action bar
 * has a layout with a print icon and one without; setActionBar and showSaveMenu both ask
 * printShown, so that they set the states of the icons that are really on display. Whether the
 * snapshot is modified decides between the plain bar and the save menu, and the key handler tests
 * the same condition before it opens the catalogue.
 */
#include "screens/settingscreens/contextualsettings/adjustments/externaladjustment/SCR_ExternalAdjustmentTestSettingPresenter.h"

#include <string>

#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/adjustments/externaladjustment/"
    "SCR_ExternalAdjustmentTestSettingPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint32_t kPrintExternalAdjustment = 40;
constexpr int kTestWeightCatalogue = 340;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_ExternalAdjustmentTestSettingPresenter_C::SCR_ExternalAdjustmentTestSettingPresenter_C(int page)
    : SCR_AdjustmentTestSettingTopLevelPresenter_C(page) {}

// The model is built locally and handed over whole, so without communication an empty one replaces
// whatever tabs were set before. If the setting access is not ready, the former model stays.
void SCR_ExternalAdjustmentTestSettingPresenter_C::initTabModel() {
  if (!settingAccessReady("initTabModel")) return;
  std::vector<QList<QString>> model;
  // Without communication there is no tab bar; the list still shows Specification.
  if (m_settingAccess->IsCommunicationActive()) {
    model.push_back({QStringLiteral("key1"), tr("Specification"), QStringLiteral("qrc:///icons/methods_tab")});
    model.push_back({QStringLiteral("key3"), tr("Report"), QStringLiteral("qrc:///icons/printer_tab")});
  }
  set_tabListModel(std::move(model));
}

// The profile row is created before the snapshot is fetched, so a null snapshot costs only the
// nominal weight row.
void SCR_ExternalAdjustmentTestSettingPresenter_C::CreateContentItems_Tab_Specification() {
  createWeighingProfileItem();
  auto* snapshot = adjustmentSnapshot("CreateContentItems_Tab_Specification");
  if (snapshot == nullptr) return;
  const std::string weight = snapshot->getExternalNominalWeight();
  // An empty weight means that none is set, and its unit is then ignored.
  const QString value = weight.empty() ? tr("Not defined")
                                       : GUI_ScreenUtility_C::convertNominalWeightUnitToString(
                                             weight.c_str(), snapshot->getExternalNominalUnit());
  // The 7 must match the item number that handleSpecificationOrManagermentItemClick tests to open
  // page 145.
  createLabelValueRightIconNewItem(row(7), 7, tr("Nominal weight"), value, "drill_down_header", m_itemState);
}

// Item 0 leads to page 65 and item 7 to page 145; other numbers are ignored.
void SCR_ExternalAdjustmentTestSettingPresenter_C::handleSpecificationOrManagermentItemClick(int item) {
  if (item == 0) openPage(65, true, "handleSpecificationOrManagermentItemClick");
  if (item == 7) openPage(145, true, "handleSpecificationOrManagermentItemClick");
}

// The layout and its icons are chosen before the snapshot is checked, so with a null snapshot the
// centre icons are set, but the top and bottom buttons and the icon states are left as they were.
void SCR_ExternalAdjustmentTestSettingPresenter_C::setActionBar() {
  auto* data = Data();
  const bool print = printShown();
  if (print) {
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_PureTwoIconCenter);
    data->set_ActionBarTwoCenter21IconSource(
        GUI_ScreenManager_C::getIconImagePath(QStringLiteral("printer_action_center_21")));
    data->set_ActionBarTwoCenter22IconSource(
        GUI_ScreenManager_C::getIconImagePath(QStringLiteral("weights_generic_action_center_22")));
  } else {
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_PureOneIconCenter);
    data->set_ActionBarOneCenterIconSource(
        GUI_ScreenManager_C::getIconImagePath(QStringLiteral("weights_generic_action_center_1")));
  }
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
    if (print) {
      // Printing depends on result publishing being enabled; the catalogue icon beside it does
      // not.
      data->set_ActionBarTwoCenter21IconState(m_settingAccess->isTestAdjustmentResultPublishEnable() ? State_AE
                                                                                                     : State_IN);
      data->set_ActionBarTwoCenter22IconState(State_AE);
    } else {
      data->set_ActionBarOneCenterIconState(State_AE);
    }
  }
  updateSaveButton();
}

void SCR_ExternalAdjustmentTestSettingPresenter_C::showSaveMenu() {
  auto* data = Data();
  if (printShown()) {
    data->set_ActionBarTwoCenter21IconState(State_IN);
    data->set_ActionBarTwoCenter22IconState(State_IN);
  } else {
    data->set_ActionBarOneCenterIconState(State_IN);
  }
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenConfirm);
}

// Center1 and Center22 are the same catalogue icon in the one-icon and the two-icon layout, so
// they share one branch. Keys not listed go to the base class.
void SCR_ExternalAdjustmentTestSettingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_ActionBarCenter21:
      printSettings(kPrintExternalAdjustment);
      return;
    case QML_KeyEvent_E_ActionBarCenter1:
    case QML_KeyEvent_E_ActionBarCenter22:
      // The icon is greyed while changes are unsaved.
      if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified()) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "the catalogue is not offered, function: %s",
                          "handleKeyEvent");
        return;
      }
      if (!mayConfigure("handleKeyEvent")) return;
      // The page to return to is registered before the catalogue is shown, so it is already known
      // when that screen opens.
      GUI_ScreenManager_C::Instance()->setTestWeightTopShortcutRollbackScreenId(m_screenId);
      GUI_ScreenManager_C::Instance()->showScreen(kTestWeightCatalogue, true);
      return;
    default:
      SCR_AdjustmentTestSettingTopLevelPresenter_C::handleKeyEvent(key);
      return;
  }
}

}  // namespace HMI
