/*
 * Warns that a failed adjustment is about to block the balance, and starts that block when the
 * user confirms. The setters fill the shared regular-screen data handler with title, icons and one
 * blue confirm button, while the message text is built into the container passed in. On Confirm,
 * the handler reads the block record from the user settings, takes the reason out of it and hands
 * it to the notification handler, which carries out the block.
 */
#include "screens/resultscreens/adjustmenttestresultscreens/SCR_InternalAdjustmentTestFailBlockPresenter.h"

#include <cstring>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/adjustmenttestresultscreens/"
    "SCR_InternalAdjustmentTestFailBlockPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using K = GUI_QMLDefinitions_C;

constexpr uint16_t kBlockRecord = 50224;  // blocked flag, reason, time

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_InternalAdjustmentTestFailBlockPresenter_C::SCR_InternalAdjustmentTestFailBlockPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 0, static_cast<SettingsType_E>(0), false) {}

void SCR_InternalAdjustmentTestFailBlockPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "initializeData");
}

void SCR_InternalAdjustmentTestFailBlockPresenter_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleType(K::QML_ContentTitleType_E_Normal);
  data->setContentTitleMainText(tr("Adjustment failed - Balance will be blocked"));
}

void SCR_InternalAdjustmentTestFailBlockPresenter_C::setTitleBar() {
  auto* data = Data();
  data->set_tabItemNumber(0);
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("message_critical_header_dark")));
  data->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_InternalAdjustmentTestFailBlockPresenter_C::setActionBar() {
  ResultSeries::SetActionBar(K::QML_ActionBarTop_E_NoneIconTop, K::QML_ActionBarCenter_E_NoneIconCenter,
                             K::QML_ActionBarBottomColor_E_BlueButton, K::QML_ActionBarBottom_E_BlueConfirm);
  Data()->set_saveButtonActive(true);
}

void SCR_InternalAdjustmentTestFailBlockPresenter_C::createGenericContentItems(QObject* container) {
  // Without a container there is nothing to draw into. Old items are removed first, so that a
  // second call does not show the message twice.
  if (container == nullptr) return;
  removeAllItems(container);
  // Two line breaks leave one blank line between the paragraphs, which all sit in a single text
  // item. Each paragraph is translated on its own, so the markup stays out of the translated
  // strings.
  const QString gap = QStringLiteral("<br></br><br></br>");
  createPureTitleTextItem(container, tr("The internal adjustment has failed.") + gap +
                                         tr("You will be logged out and the balance will be blocked.") + gap +
                                         tr("User with access right \"Quality management\" can log in and unblock "
                                            "the balance. All other user cannot access the balance."));
}

void SCR_InternalAdjustmentTestFailBlockPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  // Other keys end here and are not passed to the base class, so no default handling can act on
  // them.
  if (key != K::QML_KeyEvent_E_Regular_Confirm) return;
  // m_settingAccess is used below, so it has to be ready. If it is not, the press has no effect
  // and the page stays as it is.
  if (!settingAccessReady("handleKeyEvent")) return;
  auto* notifications = SCR_NotificationDataHandler_C::Instance();
  // Has to come before handleBlockBalance: clearing afterwards would also drop anything that call
  // had put into the list.
  notifications->clearSchedulerList();
  auto record = std::make_unique<BalanceBusiness::BALTypes>();
  // Cleared so that bytes the read does not fill are zero and not leftover memory.
  std::memset(record->bytes, 0, sizeof record->bytes);
  // A result of 0 means the read failed. That is only logged and the block still goes ahead, with
  // reason 0 if the read wrote nothing into the cleared record.
  if (m_settingAccess->GetUserSettingData(kBlockRecord, *record) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetUserSettingData failed, function: %s, id: %d",
                      "handleKeyEvent", static_cast<int>(kBlockRecord));
  }
  // The reason is the second field of the record: it starts at byte 4, behind the four bytes of
  // the flag. Copying it with memcpy avoids reading the byte buffer through a pointer of another
  // type.
  int32_t reason = 0;
  std::memcpy(&reason, record->bytes + sizeof(uint32_t), sizeof reason);
  notifications->handleBlockBalance(static_cast<BalanceInterface::BalanceBlockReason_E>(reason));
}

// The page stays until the balance is blocked: Home is one of the keys it ignores.
void SCR_InternalAdjustmentTestFailBlockPresenter_C::handleHomeKey() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleHomeKey", 0);
}

}  // namespace HMI
