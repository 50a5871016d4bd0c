/*
 * Drives a mode screen from the balance record, with the last procedure type kept in
 * m_procedureState. A report passes through change detection, then goes either to the procedure's
 * display or, when idle, to a full rebuild through the virtual updateAppState.
 */
#include "screens/workscreens/applications/service/SCR_ServiceModeWorkPresenter.h"

#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/service/SCR_ServiceModeWorkPresenter.cpp";
constexpr int kIdle = 1;
constexpr int kInitialZeroing = 5;
constexpr int kCancelCaptureDelay = 2000;
}  // namespace

void SCR_ServiceModeWorkPresenter_C::updateBalanceState(bool operatingState) {
  using Utilities::SYS_DEBUG_INFO;
  using Utilities::SYS_DEBUG_Message;
  BalanceBusiness::SYS_LoadCellState_ST state{};
  // A failed read leaves the stored procedure and the screen untouched.
  if (!readBalanceState(operatingState, state)) return;
  const int procedure = static_cast<int>(state.procedureType);
  if (procedure != m_procedureState) {
    m_procedureState = procedure;
    if (procedure == kInitialZeroing) {
      updateInitZeroingState(&state);
      return;
    }
    if (procedure > kIdle) {
      disableWeighingActionBarCenterButtons();
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer startfunction: %s", "updateBalanceState");
      m_cancelCaptureTimer.start(kCancelCaptureDelay);
    }
  }
  // Tested on every report, so steps within one procedure reach the display too. A type of 0 also
  // comes here, though it neither greys the bar nor starts the timer.
  if (procedure != kIdle) {
    showProcedure(state);
    return;
  }
  if (m_cancelCaptureTimer.isActive()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer stopfunction: %s", "updateBalanceState");
    m_cancelCaptureTimer.stop();
  }
  clearProcedureDisplay();
  updateAppState();
}

}  // namespace HMI
