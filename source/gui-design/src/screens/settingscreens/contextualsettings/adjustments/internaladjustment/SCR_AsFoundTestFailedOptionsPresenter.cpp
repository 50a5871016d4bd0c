/*
 * Lets the user choose by radio row how to go on after a failed test, and acts on the choice only
 * at Confirm. createGenericContentItems builds the rows the user's rights allow and preselects
 * Finish, contentItemClicked records the choice in m_selected, and handleKeyEvent passes Confirm
 * to confirm. From there startAgain launches the adjustment in one of two start modes, while
 * handleFinishWithoutAdjusting either shows the block page or leaves for an application. Rights
 * and settings are read again at that moment, not taken from when the list was built.
 */
#include "screens/settingscreens/contextualsettings/adjustments/internaladjustment/SCR_AsFoundTestFailedOptionsPresenter.h"

#include <cstring>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/adjustmenttestresultscreens/SCR_AdjustmentTestResultPresenters.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/adjustments/internaladjustment/"
    "SCR_AsFoundTestFailedOptionsPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kTriggeredPage = 162;
constexpr int kBlockPage = 459;
constexpr uint16_t kInternalAdjustmentSettings = 61116;
constexpr size_t kErrorManagement = 188;  // byte of 61116
constexpr auto kInternalAdjustment = static_cast<BalanceBusiness::APP_ApplicationType_E>(41);
constexpr auto kNoApplication = static_cast<BalanceBusiness::APP_ApplicationType_E>(55);
constexpr int kStartModeRetry = 3;
constexpr int kStartModeNoAsFound = 5;
constexpr auto kFinish = static_cast<BalanceBusiness::APP_OperationEvent_E>(7);

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

// The page number alone decides m_triggered, which is const: 162 counts as automatic, and any
// other page as started by the user.
SCR_AsFoundTestFailedOptionsPresenter::SCR_AsFoundTestFailedOptionsPresenter(int page)
    : SCR_OwnTitlePresenter_C(page), m_triggered(page == kTriggeredPage) {}

void SCR_AsFoundTestFailedOptionsPresenter::setTitleBar() { showTitleBar("weight_adjustment_internal_header_dark"); }

void SCR_AsFoundTestFailedOptionsPresenter::setContentTitle() {
  showContentTitle(tr("Internal adjustment - Finish options"));
}

void SCR_AsFoundTestFailedOptionsPresenter::setActionBar() {
  auto* data = Data();
  data->set_saveButtonActive(true);
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BackButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenFinish);
}

void SCR_AsFoundTestFailedOptionsPresenter::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  m_container = container;
  if (GUI_UserManagement_C::Instance()->canRunAdjustments()) {
    createLeftIconLableRightRadioNewItem(container, Option_Retry, "retry_header", tr("Retry"), false, State_AE);
    createLeftIconLableRightRadioNewItem(container, Option_Force, "retry_header",
                                         tr("Force adjustment (no 'As found' test)"), false, State_AE);
  }
  // Created without asking for a right, so the list has a choice even for a user who may not run
  // adjustments.
  createLeftIconLableRightRadioNewItem(container, Option_Finish, "accept_header", tr("Finish without adjusting"), true,
                                       State_AE);
  // Matches the row just created as selected, so Confirm without a touch finishes. It also drops a
  // choice left from an earlier build of the list.
  m_selected = Option_Finish;
}

void SCR_AsFoundTestFailedOptionsPresenter::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // Option ids run from 0 to 2; an item such as 3 or -1 leaves the earlier choice in place.
  // Whether Retry or Force is permitted is decided later, in startAgain.
  if (item < Option_Retry || item > Option_Finish) return;
  m_selected = item;
}

void SCR_AsFoundTestFailedOptionsPresenter::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Regular_Back:
      GUI_ScreenManager_C::Instance()->goToPreviousScreen();
      break;
    case QML_KeyEvent_E_Regular_Confirm:
      confirm();
      break;
    default:
      SCR_RegularBasePresenter_C::handleKeyEvent(key);
      break;
  }
}

void SCR_AsFoundTestFailedOptionsPresenter::handleHomeKey() {}

void SCR_AsFoundTestFailedOptionsPresenter::confirm() {
  // Done before the choice is looked at, so it holds for each outcome, including those that return
  // without showing a screen.
  GUI_ScreenManager_C::Instance()->setPendingScreenId(0);
  switch (m_selected) {
    case Option_Retry:
      startAgain(kStartModeRetry);
      break;
    case Option_Force:
      startAgain(kStartModeNoAsFound);
      break;
    default:
      handleFinishWithoutAdjusting();
      break;
  }
}

void SCR_AsFoundTestFailedOptionsPresenter::startAgain(int mode) {
  if (!balanceAccessReady("ConfirmButtonHandler")) return;
  // The rows are only hidden without the right, and the user may have changed since
  // the list was built.
  if (!GUI_UserManagement_C::Instance()->canRunAdjustments()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Running adjustments is not permitted, option: %d", m_selected);
    // Choice and drawn radio row both go back to Finish, so the next Confirm takes the finish
    // path. m_container is a QPointer and turns null once the QML container is destroyed, hence
    // the check below.
    m_selected = Option_Finish;
    if (m_container) updateRadioItemSelectedState(m_container.data(), Option_Finish);
    return;
  }
  (void)m_balanceAccess->EnforceExecuteApplication(kInternalAdjustment,
                                                   static_cast<BalanceBusiness::APP_StartMode_E>(mode));
}

void SCR_AsFoundTestFailedOptionsPresenter::handleFinishWithoutAdjusting() {
  if (!settingAccessReady("handleFinishWithoutAdjusting") || !balanceAccessReady("handleFinishWithoutAdjusting"))
    return;
  auto* manager = GUI_ScreenManager_C::Instance();
  auto record = std::make_unique<BalanceBusiness::BALTypes>();
  // Zeroed first, so that a byte the read does not fill counts as 0, which the test below takes as
  // error management off.
  std::memset(record->bytes, 0, sizeof record->bytes);
  // The size read; 0 when the record cannot be read. Then error management may be on:
  // the finish blocks rather than let an unadjusted balance go on.
  const bool read = m_settingAccess->GetUserSettingData(kInternalAdjustmentSettings, *record) != 0;
  if (!read) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetUserSettingData failed, function: %s, id: %d",
                      "handleFinishWithoutAdjusting", kInternalAdjustmentSettings);
  }
  // With user management off nothing blocks here, even if the read failed. With it on, byte 188
  // equal to 0 lets the finish go on, while a byte of 1 or a failed read shows page 459.
  if (GUI_UserManagement_C::Instance()->isActived() && (!read || record->bytes[kErrorManagement] != 0)) {
    manager->showScreen(kBlockPage, false);
    return;
  }
  if (!m_triggered) {
    // With no last application there is nothing to restore, so the finish event is processed first
    // and the work screen shown after it. Otherwise the balance is asked to restore that
    // application, and no screen is chosen here.
    if (m_balanceAccess->GetLastActiveApplication() == kNoApplication) {
      (void)m_balanceAccess->ExecuteProcessing(kFinish);
      manager->goToWorkScreen();
    } else {
      (void)m_balanceAccess->RestoreLastApplicationAfterQuickAdjustment();
    }
    return;
  }
  const uint32_t application = GUI_ModelManager_C::Instance()->GetAppSwitchModel()->getCurrentApplication();
  const int page = SCR_AdjustmentResultPresenter_C::workPageOf(application);
  // 0 stands for an application without a work page; the current page then stays instead of a
  // screen with id 0 being requested.
  if (page == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "No work page for application %u", application);
    return;
  }
  manager->showScreen(page, true);
}

}  // namespace HMI
