/*
 * Lets the user edit the first byte of a working copy of the configuration record through radio
 * rows, then writes the copy back on confirmation. Building the rows loads the record, a click
 * changes the copy and switches the action bars to discard and confirm, and confirming checks the
 * right, saves and leaves the page once the save has succeeded. Row layout and click handling both
 * derive the meaning of a row from the list of selectable adjustments, so the two must be changed
 * together.
 */
#include "screens/workscreens/adjustments/SCR_AdjustmentConfigurationPresenter.h"

#include <cstring>

#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/adjustments/SCR_AdjustmentConfigurationPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint16_t kAdjustmentConfiguration = 61156;
constexpr int kAdjustmentsTab = 22;  // Regular_Tab2 of the activity area
// These two values are compared both with the entries of the selectable list and with the current
// application of the switch model, so they must match the application type numbering.
constexpr uint32_t kInternalAdjustment = 41;
constexpr uint32_t kExternalAdjustment = 40;
constexpr uint32_t kNoApplication = 55;
// The values serve as the stored byte and, in the layout with three rows, also as row indexes:
// contentItemClicked assigns itemIndex directly. Renumbering them would break saved records and
// clicks alike.
enum Strategy_E { Strategy_None = 0, Strategy_Internal = 1, Strategy_External = 2 };

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_AdjustmentConfigurationPresenter_C::SCR_AdjustmentConfigurationPresenter_C(int page)
    : SCR_AdjustmentConfigurationPresenter_C(page, 0) {}

SCR_AdjustmentConfigurationPresenter_C::SCR_AdjustmentConfigurationPresenter_C(int page, unsigned char level)
    : SCR_ContextualTitlePresenter_C(page, level), m_configuration(std::make_unique<BalanceBusiness::BALTypes>()) {
  // Zero equals Strategy_None, so strategy() has a defined answer before the first read.
  std::memset(m_configuration->bytes, 0, sizeof m_configuration->bytes);
}

void SCR_AdjustmentConfigurationPresenter_C::initializeData() { SCR_ContextualSettingPresenter_C::initializeData(); }

void SCR_AdjustmentConfigurationPresenter_C::setTitleBar() {
  setIcons("weight_adjustment_external_header_dark", "settings_modifier_header_dark");
}

void SCR_AdjustmentConfigurationPresenter_C::setContentTitle() { setTitle(0, tr("Adjustment strategy")); }

std::vector<BalanceBusiness::APP_ApplicationType_E> SCR_AdjustmentConfigurationPresenter_C::selectableAdjustments() {
  std::vector<BalanceBusiness::APP_ApplicationType_E> adjustments;
  // A refused query may leave entries behind, so the list is emptied. Without setting access the
  // result is empty as well, and the callers treat an empty list like one with several entries.
  if (m_settingAccess != nullptr && !m_settingAccess->GetSelectableAdjustments(adjustments)) adjustments.clear();
  return adjustments;
}

void SCR_AdjustmentConfigurationPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  // The record is read again each time the rows are built, so a successful read replaces an
  // unsaved edit in the copy. A failed read is logged and the rows are built from what the copy
  // holds.
  if (m_settingAccess == nullptr ||
      m_settingAccess->GetUserSettingData(kAdjustmentConfiguration, *m_configuration) == 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Get the user data fail for adjustment configuration.");
  const auto adjustments = selectableAdjustments();
  const int current = strategy();
  const bool one = adjustments.size() == 1;
  // The test of one comes first, because adjustments[0] must not be touched on an empty list.
  const bool internalOnly = one && static_cast<uint32_t>(adjustments[0]) == kInternalAdjustment;
  createLeftIconLableRightRadioNewItem(container, 0, "weight_adjustment_external_OFF_header", tr("No adjustment"),
                                       current == Strategy_None, State_AE);
  // With one adjustment, row 1 stands for it whichever it is.
  const bool rowOneChecked = (one && current == Strategy_External) || current == Strategy_Internal;
  // Example: the list holds 40 alone and the stored byte is 2. rowOneChecked is then true, row 1
  // reads as external and is checked, and row 2 is not created.
  if (one && !internalOnly) {
    createLeftIconLableRightRadioNewItem(container, 1, "weight_adjustment_external_header", tr("External adjustment"),
                                         rowOneChecked, State_AE);
    return;
  }
  createLeftIconLableRightRadioNewItem(container, 1, "weight_adjustment_internal_header", tr("Internal adjustment"),
                                       rowOneChecked, State_AE);
  if (one) return;
  createLeftIconLableRightRadioNewItem(container, 2, "weight_adjustment_external_header", tr("External adjustment"),
                                       current == Strategy_External, State_AE);
}

void SCR_AdjustmentConfigurationPresenter_C::contentItemClicked(int tabIndex, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, itemIndex);
  // The list is queried afresh here, not remembered from when the rows were built.
  const auto adjustments = selectableAdjustments();
  const int current = strategy();
  int next = current;
  if (adjustments.size() == 1 && static_cast<uint32_t>(adjustments[0]) != kInternalAdjustment) {
    // External only: row 1 is the external adjustment.
    if (itemIndex == 1) next = Strategy_External;
    // Other row indexes leave next equal to current and so change nothing. With external as the
    // sole choice and current 0, a click on row 1 gives 2, not the row index.
    if (itemIndex == 0) next = Strategy_None;
  } else if (itemIndex >= Strategy_None && itemIndex <= Strategy_External) {
    // Here the row index is the strategy itself, which also fits the layout with internal alone:
    // row 0 is none and row 1 is internal.
    next = itemIndex;
  }
  // The comparison is with the edited copy, not with the stored record. Going from 1 to 2 and back
  // to 1 counts as two changes, and the confirm button stays.
  if (next == current) return;
  // The other bytes keep what was read, so the save writes them back unchanged.
  m_configuration->bytes[0] = static_cast<uint8_t>(next);
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenConfirm);
}

void SCR_AdjustmentConfigurationPresenter_C::saveInSnapshot() {
  // Cleared first, so that each early return below reports a failed save. The method returns
  // nothing, and ConfirmButtonHandler learns the outcome from this flag.
  m_saved = false;
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "saveInSnapshot");
    return;
  }
  if (m_settingAccess->SetUserSettingData(kAdjustmentConfiguration, m_configuration.get()) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Save the user data fail for adjustment configuration.");
    return;
  }
  m_saved = true;
  updateFailNotifcationList();
  SCR_ActivityAreaDataHandler_C::Instance()->getAdjustmentApp();
}

void SCR_AdjustmentConfigurationPresenter_C::showAdjustmentsTab() {
  GUI_ScreenManager_C::Instance()->showActivitySelectionScreen();
  SCR_ActivityAreaDataHandler_C::Instance()->tabItemClicked(kAdjustmentsTab);
}

void SCR_AdjustmentConfigurationPresenter_C::ConfirmButtonHandler() {
  // The strategy is a quality-management setting: the right is asked again here, as the
  // user may have changed since the page opened.
  if (!GUI_UserManagement_C::Instance()->canConfigureQualityManagement()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Configuring the adjustment strategy is not permitted.");
    return;
  }
  saveInSnapshot();
  if (!m_saved) {
    // Nothing lost: the page stays with the edited strategy.
    SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
    return;
  }
  // An adjustment that the new strategy no longer offers must not stay the current application.
  // Example: application 41 is current and the strategy becomes 2, so 55 is stored; with strategy
  // 1 it stays. Applications other than 40 and 41 are left alone.
  auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  if (model != nullptr) {
    const uint32_t application = model->getCurrentApplication();
    if ((application == kInternalAdjustment && strategy() != Strategy_Internal) ||
        (application == kExternalAdjustment && strategy() != Strategy_External))
      model->saveCurrentAppSwitch(kNoApplication);
  }
  showAdjustmentsTab();
}

void SCR_AdjustmentConfigurationPresenter_C::CancelButtonHandler() {
  // The edited copy is not reset here; the next successful read in createGenericContentItems
  // replaces it.
  SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
  showAdjustmentsTab();
}

void SCR_AdjustmentConfigurationPresenter_C::BackButtonHandler() { showAdjustmentsTab(); }

}  // namespace HMI
