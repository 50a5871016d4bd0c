// The behaviour the reference and capture screens share.

#include "screens/workscreens/targetcapture/SCR_CaptureWorkPresenter.h"

#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr int kCancelCaptureDelay = 2000;
constexpr const char* kDashes = "---------";
constexpr uint32_t kWaitForStable = 16;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
// Statuses that give no weight to capture: under- and overload and no weight.
bool NoWeight(uint32_t status) { return (status >= 1 && status <= 4) || status == 7; }
}  // namespace

// src is kept as the bare pointer and not copied, so it has to outlive the presenter; the piece
// counting screen passes a constant with static storage.
SCR_CaptureWorkPresenter_C::SCR_CaptureWorkPresenter_C(int page, int confirmKey, const char* src)
    : SCR_WorkPresenter_C(page), m_src(src), m_confirmKey(confirmKey) {}

SCR_CaptureWorkPresenter_C::~SCR_CaptureWorkPresenter_C() {
  // Every way out of the screen ends target capture mode.
  if (m_balanceAccess == nullptr) {
    SYS_DEBUG_Message(m_src, __LINE__, SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s",
                      "~SCR_CaptureWorkPresenter_C");
    return;
  }
  (void)m_balanceAccess->ExitTargetCaptureMode();  // nothing to restore when the mode never started
}

// The cast gives null both when the manager has no current snapshot and when the current one is of
// another kind, so a caller cannot tell the two apart and has to check for null either way.
SCR_ApplicationSettingSnapshot_C* SCR_CaptureWorkPresenter_C::settingsSnapshot(const char* function) const {
  auto* snapshot =
      dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(SCR_SnapshotManager_C::Instance()->getCurrentParameterSnapshot());
  if (snapshot == nullptr)
    SYS_DEBUG_Message(m_src, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return snapshot;
}

// Fills the lists only; nothing shows until setWorkActionBarCenterRight(State_AE) hands them to
// the bar, so this has to run before the first updateWorkActionBar. The four lists go by the same
// index and must keep equal lengths.
void SCR_CaptureWorkPresenter_C::listCancelButton(const QString& cancel) {
  clearWeighingActionBarCenterButtons();
  m_centerButtonTexts = {cancel};
  m_centerButtonStates = {State_AE};
  m_centerButtonClickables = {true};
  m_centerButtonKeyIds = {QML_KeyEvent_E_Cancel};
}

// An ongoing process takes the key first. With edited settings the screen only asks and drops
// nothing itself; the snapshots are dropped here just when there is no edit to lose, and before
// the home screen is opened.
void SCR_CaptureWorkPresenter_C::handleHomeKey() {
  if (handleHomeKeyForOngoingProcess()) return;
  auto* snapshots = SCR_SnapshotManager_C::Instance();
  if (snapshots->isSnapshotDataModified()) {
    SCR_MessagePresenter_C::Instance()->showConfirmDiscardToHomeMessageScreen();
    return;
  }
  snapshots->dropParameterSnapshotArray();
  GUI_ScreenManager_C::Instance()->goToHomeScreen();
}

void SCR_CaptureWorkPresenter_C::updateWeigtAidConfigData() { data()->set_targetWeightOn(false); }

void SCR_CaptureWorkPresenter_C::updateAutoTareState() {
  updateWorkCoachText();
  updateActionBarRightButtonState();
}

void SCR_CaptureWorkPresenter_C::updateWorkActionBar() {
  data()->setShowCancel(true);
  updateWeighingActionBarLeftButton(QML_KeyEvent_E_None);
  updateWeighingActionBarLeftButtonState(State_IN, false);
  setWorkActionBarCenterRight(State_AE);
}

// Once a workflow has started, the button stays as it was last set. Otherwise every condition must
// hold: procedure state 0 or 1, a status that carries a weight (3 or 7 closes the button, 8 does
// not), a load not refused as out of range, and the derived screen's captureAllowed.
void SCR_CaptureWorkPresenter_C::updateActionBarRightButtonState() {
  if (data()->getIsWorkflowStart()) return;
  bool ok = m_procedureState < 2 && !NoWeight(m_weightStatus) && m_isInRange && captureAllowed();
  if (ok) {
    // Read afresh at this point, so that the restriction check which follows does not work on an
    // old levelling status.
    if (m_settingAccess != nullptr) m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
    ok = !isLevelRestrictionActive();
  }
  updateWeighingActionBarRightButtonState(ok ? State_AE : State_IN, ok);
}

// State_AE and State_IN are the two forms handled; any other value leaves the bar untouched.
void SCR_CaptureWorkPresenter_C::setWorkActionBarCenterRight(int state) {
  auto* work = data();
  if (state == State_AE) {
    updateWeighingActionBarRightButton(m_confirmKey);
    // Opened first and then judged by the rule, which may close it again. In the other order this
    // line would open a button that the rule had just closed.
    updateWeighingActionBarRightButtonState(State_AE, true);
    updateActionBarRightButtonState();
    // The listed key ids go in here, so the back key for the first button has to be set after this
    // call to take the place of the listed Cancel key.
    updateWeighingActionBarCenterButtons(Work_Action_Level_1, m_centerButtonTexts, m_centerButtonKeyIds, {QString()});
    // The Cancel button keeps the cancel icon of key 0 and sends the back key.
    work->set_weighingActionButtonC1KeyId(QML_KeyEvent_E_Regular_Back);
    updateWeighingActionBarCenterButtonsState(Work_Action_Level_1, m_centerButtonStates, m_centerButtonClickables);
    return;
  }
  if (state != State_IN) return;
  if (work->weighingActionButtonRState() != State_IN) updateWeighingActionBarRightButtonState(State_IN, false);
  // Progress reports may call this repeatedly during one wait. With the centre button already at
  // State_IN the block is skipped, so the delay counts from the first report and is not restarted
  // by later ones.
  if (work->weighingActionButtonC1State() != State_IN) {
    work->set_weighingActionButtonC1MouseAreaEnable(false);
    work->set_weighingActionButtonC1State(State_IN);
    // After two seconds the base offers a Cancel that ends the capture.
    m_cancelCaptureTimer.start(kCancelCaptureDelay);
  }
}

// The caller may read state only after true is returned. The stored procedure type is also what
// closes the OK button, since updateActionBarRightButtonState needs a value below 2.
bool SCR_CaptureWorkPresenter_C::beginWaiting(const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (state == nullptr) {
    SYS_DEBUG_Message(m_src, __LINE__, SYS_DEBUG_FAIL, "state is null, function: %s", "updateWaitingForStabilityState");
    return false;
  }
  auto* work = data();
  work->setShowCancel(true);
  // The capture is marked only when the procedure type changes; further progress steps of the same
  // procedure skip this.
  if (static_cast<int>(state->procedureType) != m_procedureState) {
    m_procedureState = static_cast<int>(state->procedureType);
    work->set_isCaptureWeight(true);
    work->setProcedureState(true);
  }
  SYS_DEBUG_Message(m_src, __LINE__, SYS_DEBUG_INFO, "updateWaitingForStabilityState m_progressStep %d",
                    static_cast<int>(state->progressStep));
  return true;
}

void SCR_CaptureWorkPresenter_C::showWaiting(const QString& capturing) {
  data()->sendWeightRequestChanged(QString::fromLatin1(kDashes), false);
  data()->setCoachingText(capturing, CoachingTextLayer_E_Application);
  setWorkActionBarCenterRight(State_IN);
}

// True means the key is dealt with, even when nothing happened, and the caller must not pass it
// on; false leaves it to the caller.
bool SCR_CaptureWorkPresenter_C::handleCaptureKey(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(m_src, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_ContextualSetting:
    case QML_KeyEvent_E_MainUnit_ShortCut:
    case QML_KeyEvent_E_SecondUnit_ShortCut:
    case QML_KeyEvent_E_TargetTol_ShortCut:
    case QML_KeyEvent_E_ProfileSelection_ShortCut:
      // No settings, unit, target or profile screen opens over a capture.
      return true;
    case QML_KeyEvent_E_Regular_Back:
      GUI_ScreenManager_C::Instance()->goToPreviousScreen();
      return true;
    case QML_KeyEvent_E_Blue_Confirm:
      waitForStableWeight("handleKeyEvent");
      return true;
    default:
      return false;
  }
}

void SCR_CaptureWorkPresenter_C::waitForStableWeight(const char* function) {
  if (!balanceAccessReady(function)) return;
  // The progress comes back through updateWaitingForStabilityState.
  (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(kWaitForStable));
}

// The centre lists must be filled by then, because updateWorkActionBar hands them to the bar as
// they are.
void SCR_CaptureWorkPresenter_C::showCaptureFrame() {
  updateWorkTitle();
  updateWorkTitleLeftButton();
  updateWorkCoachText();
  updateWorkActionBar();
}

void SCR_CaptureWorkPresenter_C::setTitleLeftIcons(const char* icon) {
  data()->set_workTitleLeftButtonIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(icon)));
  data()->set_workTitleLeftButtonBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header")));
}

}  // namespace HMI
