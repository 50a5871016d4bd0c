/*
 * Provides the parts that adjustment screens build on: reading the settings switches and load-cell
 * records, routing a running procedure to its handler, composing its title and coaching, starting
 * with the retry rule, and setting buttons. The display combines two sources, the application
 * state in m_state and the progress step in the load-cell record, so a screen has to refresh
 * m_state and the switches before it calls showProcedure. The step text is remembered between
 * calls, because some progress steps do not name a new one.
 */
#include "screens/workscreens/adjustments/SCR_AdjustmentWorkPresenter.h"

#include <cstring>

#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/workscreens/adjustments/SCR_AdjustmentSteps.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/workscreens/adjustments/SCR_AdjustmentWorkPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// User data 61116: the profile index first, the 'As found' and 'As left' switches at 152.
constexpr uint16_t kInternalSettings = 61116;
constexpr size_t kSwitches = 152;

constexpr auto kStart = static_cast<BalanceBusiness::APP_OperationEvent_E>(13);
// Passed with the enforced start; the normal start passes an operation event instead.
constexpr auto kSkipAsFound = static_cast<BalanceBusiness::APP_StartMode_E>(5);
// The retry record: a retry pending at byte 1, the blocking failure handling at byte 5.
constexpr size_t kRetryPending = 1;
constexpr size_t kRetryBlocking = 5;

constexpr uint32_t kIdle = 0;
constexpr uint32_t kZeroing = 8;

}  // namespace

SCR_AdjustmentWorkPresenter_C::SCR_AdjustmentWorkPresenter_C(int page)
    : SCR_WorkPresenter_C(page), m_settings(std::make_unique<BalanceBusiness::BALTypes>()) {}

// Defined in this file because the header merely forward-declares BALTypes, and unique_ptr needs
// the complete type to destroy it.
SCR_AdjustmentWorkPresenter_C::~SCR_AdjustmentWorkPresenter_C() { m_state = {}; }

void SCR_AdjustmentWorkPresenter_C::updateStatusNotification() {
  data()->setBrevoltIconStatus(false);
  data()->setStableStatus(true);
  data()->setNetStatus(false);
}

bool SCR_AdjustmentWorkPresenter_C::readInternalSettings() {
  if (m_settingAccess == nullptr) {
    m_asFoundOn = 0;
    m_asLeftOn = 0;
    return false;
  }
  // The buffer is reused for the screen's life. Without clearing it, a failed read would leave the
  // switches and the profile index of an earlier read in place.
  std::memset(m_settings->bytes, 0, sizeof m_settings->bytes);
  (void)m_settingAccess->GetUserSettingData(kInternalSettings, *m_settings);  // unread: both switches off
  m_asFoundOn = m_settings->bytes[kSwitches];
  m_asLeftOn = m_settings->bytes[kSwitches + 1];
  return true;
}

uint16_t SCR_AdjustmentWorkPresenter_C::internalSettingsProfile() {
  uint16_t index = 0;
  if (!readInternalSettings()) return index;
  // The index takes the first two bytes of the record. Copying them avoids reading the byte array
  // through a pointer of another type. A result of 0 can mean profile 0, a failed read or no
  // setting access; the caller cannot tell these apart.
  std::memcpy(&index, m_settings->bytes, sizeof index);
  return index;
}

bool SCR_AdjustmentWorkPresenter_C::readProcedureRecord(bool current, BalanceBusiness::SYS_LoadCellState_ST& record) {
  auto* cells = GUI_ModelManager_C::Instance()->GetLoadCellStateModle();
  const bool present = cells != nullptr && (current ? cells->Get_CurrentOperatingStateData(record)
                                                    : cells->Get_CurrentLoadCellStateData(record));
  if (!present) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "state is null, function: %s", "updateBalanceState");
  return present;
}

void SCR_AdjustmentWorkPresenter_C::dispatchProcedure(const BalanceBusiness::SYS_LoadCellState_ST& record,
                                                      bool clearCapture) {
  const int procedure = static_cast<int>(record.procedureType);
  // Cleared before the dispatch, so that a handler which sets the flag itself has the last word.
  // Procedure 6 keeps the flag as it is.
  if (clearCapture && procedure >= 2 && procedure <= 5) data()->set_isCaptureWeight(false);
  switch (procedure) {
    case 2:
      updateTaringState(&record);
      return;
    case 3:
      updateZeroingState(&record);
      return;
    case 4:
      updateAdjustmentState(&record);
      return;
    case 5:
      updateInitZeroingState(&record);
      return;
    case 6:
      updateWaitingForStabilityState(&record);
      return;
    default:
      return;
  }
}

void SCR_AdjustmentWorkPresenter_C::showProcedure(const BalanceBusiness::SYS_LoadCellState_ST& record,
                                                  const ProcedureTexts& texts, const TextSetter& title,
                                                  const TextSetter& coaching) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "--internal--updateAdjustmentState state=%d",
                    static_cast<int>(record.procedureType));
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "--internal--updateAdjustmentState->m_progressStep=%d",
                    static_cast<int>(record.progressStep));
  // Example: progress step 11 gives "2", and a following step 6, which has no number of its own,
  // keeps "2", so the title still ends in "2/3".
  m_stepText = AdjustmentSteps::StepText(record.progressStep, m_stepText);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "--internal-- updateAdjustmentState=%d", static_cast<int>(state()));
  const QString step = texts.stepWord + m_stepText + QStringLiteral("/3");
  // With both switches on and state 2, the title becomes the step plus the 'As found' text and the
  // coaching is the adjusting text. With 'As found' alone and state 6, neither setter is called.
  const auto shown = AdjustmentSteps::ForProcedure(m_asFoundOn != 0, m_asLeftOn != 0, state());
  switch (shown.title) {
    case AdjustmentSteps::Title::Step:
      title(step);
      break;
    case AdjustmentSteps::Title::AsFound:
      title(step + QStringLiteral(" - ") + texts.asFound);
      break;
    case AdjustmentSteps::Title::AsLeft:
      title(step + QStringLiteral(" - ") + texts.asLeft);
      break;
    // The setter is not called, so the title shown before stays.
    case AdjustmentSteps::Title::Unchanged:
      break;
  }
  if (shown.coaching == AdjustmentSteps::Coaching::Adjusting) coaching(texts.adjusting);
  if (shown.coaching == AdjustmentSteps::Coaching::Testing) coaching(texts.testing);
}

// Requires m_balanceAccess to be present. The result is the business layer's answer, while
// enforced tells the caller which of the two starts was used, even if it was refused.
bool SCR_AdjustmentWorkPresenter_C::startAdjustment(BalanceBusiness::APP_ApplicationType_E application,
                                                    bool& enforced) {
  BalanceBusiness::CFG_AdjustmentRetry_ST retry{};
  (void)m_balanceAccess->getAdjustmentRetryInfo(retry);  // unread: no retry pending
  m_retryBlock = retry.flags[kRetryBlocking];
  // Both bytes must be set: a pending retry without blocking takes the normal start. m_retryBlock
  // keeps the blocking byte in either case.
  enforced = retry.flags[kRetryPending] != 0 && m_retryBlock != 0;
  return enforced ? m_balanceAccess->EnforceExecuteApplication(application, kSkipAsFound)
                  : m_balanceAccess->ExecuteProcessing(application, kStart);
}

void SCR_AdjustmentWorkPresenter_C::applyStartButtonRule() {
  // These weight statuses switch the button off before the level restriction is looked at, so a
  // level balance cannot turn it on again.
  if ((m_weightStatus >= 1 && m_weightStatus <= 4) || m_weightStatus == 7) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  // This is provisional: the restriction below can still switch the button off. It stands when the
  // setting access is missing or the state is 8.
  if (m_weightStatus == 5) updateWeighingActionBarRightButtonState(State_AE, true);
  if (!settingAccessReady("updateActionBarRightButtonState")) return;
  m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
  const bool restricted = isLevelRestrictionActive();
  if (state() != kZeroing) updateWeighingActionBarRightButtonState(restricted ? State_IN : State_AE, !restricted);
}

void SCR_AdjustmentWorkPresenter_C::updateAdjustmentTitleLeftButton(const QString& icon) {
  auto* work = data();
  const bool idle = state() == kIdle;
  const bool mayConfigure = GUI_UserManagement_C::Instance()->canConfigureQualityManagement();
  work->set_workTitleLeftButtonIcon(GUI_ScreenManager_C::getIconImagePath(icon));
  // The settings mark needs both the right and the idle state; otherwise an empty path removes the
  // mark left by an earlier update.
  work->set_workTitleLeftButtonBottomIcon(
      mayConfigure && idle ? GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header"))
                           : QString());
  work->set_workTitleLeftButtonState(idle ? State_AE : State_AN);
}

void SCR_AdjustmentWorkPresenter_C::handleAdjustmentHomeKey(int process) {
  if (data()->getIsWorkflowStart()) {
    SCR_MessagePresenter_C::Instance()->showTestOngoingMessageScreen(
        static_cast<BalanceInterface::OngoingProcessType_E>(process));
    return;
  }
  // The home screen is opened after the base has declined the key, so a procedure in progress can
  // handle it first.
  if (!handleHomeKeyForOngoingProcess()) GUI_ScreenManager_C::Instance()->goToHomeScreen();
}

}  // namespace HMI
