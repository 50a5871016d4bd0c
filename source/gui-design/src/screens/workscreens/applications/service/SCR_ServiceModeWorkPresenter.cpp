#include "screens/workscreens/applications/service/SCR_ServiceModeWorkPresenter.h"

#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "models/GUI_ModelManager.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/service/SCR_ServiceModeWorkPresenter.cpp";
constexpr int kIdle = 1;
constexpr int kTaring = 2;
constexpr int kZeroing = 3;
constexpr int kAdjusting = 4;
constexpr int kInitialZeroing = 5;
constexpr int kWaitingForStability = 6;
constexpr int kCancelCaptureDelay = 2000;
}  // namespace

void SCR_ServiceModeWorkPresenter_C::updateBalanceState(bool operatingState) {
  using Utilities::SYS_DEBUG_INFO;
  using Utilities::SYS_DEBUG_Message;
  BalanceBusiness::SYS_LoadCellState_ST state{};
  auto* cells = GUI_ModelManager_C::Instance()->GetLoadCellStateModle();
  const bool present = cells != nullptr && (operatingState ? cells->Get_CurrentOperatingStateData(state)
                                                           : cells->Get_CurrentLoadCellStateData(state));
  if (!present) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "state is null, function: %s", "updateBalanceState");
    return;
  }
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
  auto* work = data();
  switch (procedure) {
    case kIdle:
      if (m_cancelCaptureTimer.isActive()) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer stopfunction: %s", "updateBalanceState");
        m_cancelCaptureTimer.stop();
      }
      m_procedureState = procedure;
      work->setProcedureState(false);
      work->sendWeightRequestChanged(QString(), false);
      work->setOutOfInitZeroRangeStatus(OutOfRangeInfo_E_Within);
      work->setOutOfZeroRangeStatus(OutOfRangeInfo_E_Within);
      work->setOutOfTareRangeStatus(OutOfRangeInfo_E_Within);
      work->setCoachingText(QString(), CoachingTextLayer_E_Procedure);
      updateAppState();
      return;
    case kTaring:
      updateTaringState(&state);
      return;
    case kZeroing:
      updateZeroingState(&state);
      return;
    case kAdjusting:
      updateAdjustmentState(&state);
      return;
    case kInitialZeroing:
      updateInitZeroingState(&state);
      return;
    case kWaitingForStability:
      updateWaitingForStabilityState(&state);
      return;
    default:
      return;
  }
}

}  // namespace HMI
