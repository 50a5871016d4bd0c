// The display of the balance's own procedures on a work screen: taring, zeroing,
// initial zeroing, adjusting and waiting for stability replace the live weight by
// their progress, a warning look when the load is out of range and a cancel offer.

#include <QCoreApplication>
#include <cstring>

#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "models/GUI_ModelManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/workscreens/adjustments/SCR_InternalAdjustmentTestWorkPresenter_AutoTrigger.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/workscreens/workscreen/SCR_WorkPresenterProcedures.cpp";
constexpr const char* kContext = "HMI::SCR_WorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// These numbers are compared both with the record's procedureType and with m_procedureState. Idle
// is 1, not 0: a record of type 0 goes to showProcedure, which knows no such type and leaves the
// display as it is.
constexpr int kNone = 1;
constexpr int kTaring = 2;
constexpr int kZeroing = 3;
constexpr int kAdjusting = 4;
constexpr int kInitialZeroing = 5;
constexpr int kWaitingForStability = 6;
// The request text while no weight is available.
const QString kNoWeight = QStringLiteral("---------");

// Looks the text up in one fixed context. A literal passed here has to be marked with
// QT_TRANSLATE_NOOP under the same context name, or the lookup finds nothing and the source text
// is shown untranslated.
QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

// True means there is no record and the failure is already logged, so the caller just leaves. The
// function name is passed in because __LINE__ here is that of this helper, not of the caller.
bool StateMissing(const BalanceBusiness::SYS_LoadCellState_ST* state, const char* function) {
  if (state != nullptr) return false;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "state is null, function: %s", function);
  return true;
}

// The text of the weight the procedure shows: the record's field, which need not end.
QString RequestedWeight(const BalanceBusiness::SYS_LoadCellState_ST& state) {
  // The length is capped at the size of the field: a field filled to its last byte without a zero
  // gives its full size and nothing behind it is read. The sizeof holds while requestedWeight is
  // an array; for a pointer it would give the pointer's size.
  return QString::fromUtf8(state.requestedWeight,
                           static_cast<int>(strnlen(state.requestedWeight, sizeof state.requestedWeight)));
}

}  // namespace

// Fills the state from one of the model's two records, chosen by operatingState. It returns false
// both when the model is missing and when the model gives no record; the caller must not use the
// state then.
bool SCR_WorkPresenter_C::readBalanceState(bool operatingState, BalanceBusiness::SYS_LoadCellState_ST& state) {
  auto* cells = GUI_ModelManager_C::Instance()->GetLoadCellStateModle();
  const bool present = cells != nullptr && (operatingState ? cells->Get_CurrentOperatingStateData(state)
                                                           : cells->Get_CurrentLoadCellStateData(state));
  if (!present) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "state is null, function: %s", "updateBalanceState");
  }
  return present;
}

// Resets the range states of all three range-checked procedures, because it is not told which one
// has just ended. The coaching text is emptied for the procedure layer alone.
void SCR_WorkPresenter_C::clearProcedureDisplay() {
  m_workScreen->setProcedureState(false);
  m_workScreen->sendWeightRequestChanged(QString(), false);
  m_workScreen->setOutOfInitZeroRangeStatus(OutOfRangeInfo_E_Within);
  m_workScreen->setOutOfZeroRangeStatus(OutOfRangeInfo_E_Within);
  m_workScreen->setOutOfTareRangeStatus(OutOfRangeInfo_E_Within);
  m_workScreen->setCoachingText(QString(), CoachingTextLayer_E_Procedure);
}

// Hands the record to the update method of its type. That method also notes the type in
// m_procedureState, which is how the start of a procedure is recognised.
void SCR_WorkPresenter_C::showProcedure(const BalanceBusiness::SYS_LoadCellState_ST& state) {
  switch (state.procedureType) {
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
    // An unknown type changes nothing: the last display stays, and so does m_procedureState.
    default:
      return;
  }
}

void SCR_WorkPresenter_C::updateBalanceState(bool operatingState) {
  BalanceBusiness::SYS_LoadCellState_ST state{};
  // Without a record the screen keeps what it shows; a failed read does not count as the end of a
  // procedure.
  if (!readBalanceState(operatingState, state)) return;
  if (state.procedureType != kNone) {
    showProcedure(state);
    return;
  }
  m_cancelCaptureTimer.stop();
  // Back to idle, so that the next procedure counts as new. After taring, zeroing and taring
  // again, the second taring would otherwise be missed if m_procedureState still held 2, and the
  // procedure state cleared below would not be set again.
  m_procedureState = kNone;
  clearProcedureDisplay();
  m_workScreen->set_isCaptureWeight(false);
  updateAppState();
}

namespace {
// Taring and zeroing differ only in their texts and range state.
struct TareOrZero {
  const char* function;
  // The texts are held untranslated and go through Translate at each display, so a record arriving
  // after a change of language is shown in the new one.
  const char* outOfRange;
  const char* running;
  // The setter of the range state that belongs to the procedure. A pointer to the member lets one
  // function serve both without touching the other procedure's state.
  void (SCR_WorkScreenDataHandler_C::*setRange)(int);
};
}  // namespace

// Turns the request state into weight, coaching text and warning. For example, request state 2
// with weightState 1 shows the requested weight, the out-of-range text, the state Below and a
// warning; request state 3 shows dashes with the running text and no warning.
static void ShowTareOrZero(SCR_WorkScreenDataHandler_C* work, const TareOrZero& kind,
                           const BalanceBusiness::SYS_LoadCellState_ST& state) {
  QString weight = kNoWeight;
  QString coaching;
  bool warning = false;
  switch (state.weighingRequestState) {
    case 0:
    case 2:
      coaching = Translate(kind.outOfRange);
      weight = RequestedWeight(state);
      if (state.weightState == 1) (work->*kind.setRange)(OutOfRangeInfo_E_Below);
      if (state.weightState == 2) (work->*kind.setRange)(OutOfRangeInfo_E_Above);
      warning = true;
      break;
    case 3:
    case 4:
      coaching = Translate(kind.running);
      (work->*kind.setRange)(OutOfRangeInfo_E_Within);
      break;
    // Other request states, such as 1, show the dashes without a text and take back an earlier
    // range state.
    default:
      (work->*kind.setRange)(OutOfRangeInfo_E_Within);
      break;
  }
  // All three are sent with every record, so a warning or text from the previous record is
  // replaced even where the new one has none.
  work->sendWeightRequestChanged(weight, true);
  work->sendShowWarning(warning);
  work->setCoachingText(coaching, CoachingTextLayer_E_Procedure);
}

void SCR_WorkPresenter_C::updateTaringState(const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (StateMissing(state, "updateTaringState")) return;
  m_workScreen->setShowCancel(true);
  m_workScreen->set_isTareOnOff(true);
  // Compares types, not just idle against running, so taring that follows zeroing without an idle
  // record between them is also taken as a start. Later records of the same procedure skip this
  // block.
  if (static_cast<int>(state->procedureType) != m_procedureState) {
    m_procedureState = static_cast<int>(state->procedureType);
    m_workScreen->setProcedureState(true);
  }
  // At step 0 the screen is already in the procedure state, but weight, warning and coaching text
  // are left alone until the procedure moves on.
  if (state->progressStep == 0) return;
  ShowTareOrZero(m_workScreen,
                 {"updateTaringState", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Weight out of tare range"),
                  QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Taring..."),
                  &SCR_WorkScreenDataHandler_C::setOutOfTareRangeStatus},
                 *state);
}

void SCR_WorkPresenter_C::updateZeroingState(const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (StateMissing(state, "updateZeroingState")) return;
  m_workScreen->setShowCancel(true);
  // Taring sets this flag to true and clearProcedureDisplay does not reset it, so zeroing has to
  // do so itself.
  m_workScreen->set_isTareOnOff(false);
  if (static_cast<int>(state->procedureType) != m_procedureState) {
    m_procedureState = static_cast<int>(state->procedureType);
    m_workScreen->setProcedureState(true);
  }
  if (state->progressStep == 0) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateZeroingState, extLoadRequState:%d",
                    static_cast<int>(state->weighingRequestState));
  ShowTareOrZero(m_workScreen,
                 {"updateZeroingState", QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Weight out of zero range"),
                  QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Zeroing..."),
                  &SCR_WorkScreenDataHandler_C::setOutOfZeroRangeStatus},
                 *state);
}

void SCR_WorkPresenter_C::updateInitZeroingState(const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (StateMissing(state, "updateInitZeroingState")) return;
  m_workScreen->setShowCancel(false);  // the initial zero cannot be cancelled
  if (static_cast<int>(state->procedureType) != m_procedureState) {
    m_procedureState = static_cast<int>(state->procedureType);
    m_workScreen->setProcedureState(true);
    // Of the five procedures handled here, this is the one that emits the signal itself when it
    // starts.
    emit m_workScreen->procedureStateChanged();
  }
  if (state->progressStep == 0) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "initial zero is processing, step is %d",
                    static_cast<int>(state->weighingRequestState));
  QString weight = kNoWeight;
  QString unit;
  QString coaching;
  bool warning = false;
  // Here every request state other than 0 and 2 counts as running. State 1 therefore shows the
  // initial zeroing text, where taring and zeroing would show no text.
  if (state->weighingRequestState == 0 || state->weighingRequestState == 2) {
    coaching = Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Weight out of initial zero range"));
    weight = RequestedWeight(*state);
    // The unit goes with a real weight. In the other branch it stays empty, so that no unit stands
    // beside the dashes.
    unit = QStringLiteral("g");
    if (state->weightState == 1) m_workScreen->setOutOfInitZeroRangeStatus(OutOfRangeInfo_E_Below);
    if (state->weightState == 2) m_workScreen->setOutOfInitZeroRangeStatus(OutOfRangeInfo_E_Above);
    warning = true;
  } else {
    coaching = Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Initial zeroing..."));
    m_workScreen->setOutOfInitZeroRangeStatus(OutOfRangeInfo_E_Within);
    // Done with each record while initial zeroing runs; the out-of-range branch does not touch
    // these buttons.
    disableWeighingActionBarCenterButtons();
  }
  m_workScreen->sendWeightRequestChanged(weight, true);
  m_workScreen->sendShowWarning(warning);
  m_workScreen->setLastWeightUnit(unit);
  m_workScreen->setCoachingText(coaching, CoachingTextLayer_E_Procedure);
}

void SCR_WorkPresenter_C::updateAdjustmentState(const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (StateMissing(state, "updateAdjustmentState")) return;
  m_workScreen->setShowCancel(true);
  if (static_cast<int>(state->procedureType) != m_procedureState) {
    m_procedureState = static_cast<int>(state->procedureType);
    m_workScreen->setProcedureState(true);
  }
  if (state->progressStep == 0) return;
  QString weight = kNoWeight;
  QString unit;
  QString coaching;
  bool inRange = true;
  // Asked before the request state: in the steps that need the internal weight the request state
  // is ignored, and the panel gets dashes, no unit and no text.
  if (isInternalWeightRequsted(state)) {
    if (m_balanceAccess != nullptr && m_balanceAccess->GetCurrentBalanceState() == BalanceBusiness::SYS_STATE_WORKING) {
      // Reached with each record of these steps, not just the first, so show() has to bear being
      // called again while the screen is up. In a balance state other than working it is not
      // called.
      SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::Instance()->show();
    }
  } else {
    switch (state->weighingRequestState) {
      case 1:
        coaching = Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Adjustment ongoing, please wait..."));
        break;
      case 3:
      case 4:
        coaching = Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "Waiting for stable weight..."));
        break;
      // Out of range: with weightState 1 the panel asks for the requested weight in grams and the
      // text says below range.
      case 2:
        if (state->weightState == 1)
          coaching = Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "adjustment is below range"));
        if (state->weightState == 2)
          coaching = Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkPresenter_C", "adjustment is above range"));
        weight = RequestedWeight(*state);
        unit = QStringLiteral("g");
        inRange = false;  // the main weight stays visible
        break;
      default:
        // Leaves before anything is sent, so the last weight, unit and text stand. Request state 0
        // ends here, whereas taring treats it as out of range.
        return;
    }
  }
  m_workScreen->sendWeightRequestChanged(weight, inRange);
  m_workScreen->setLastWeightUnit(unit);
  m_workScreen->setCoachingText(coaching, CoachingTextLayer_E_Procedure);
}

// Step numbers mean something only together with the method. Step 5 asks for the internal weight
// under methods 44 and 56 but not under 49 and 60; step 10 is the reverse, and step 8 asks for it
// under all four. Other methods give false at any step.
bool SCR_WorkPresenter_C::isInternalWeightRequsted(const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (StateMissing(state, "isInternalWeightRequsted")) return false;
  const auto method = static_cast<uint32_t>(state->adjustMethod);
  const int step = state->progressStep;
  if (method == 44 || method == 56) return step == 5 || step == 7 || step == 8 || step == 11;
  if (method == 49 || method == 60) return step == 8 || step == 10 || step == 11 || step == 13;
  return false;
}

// Has no check for step 0: the dashes appear with the first record.
void SCR_WorkPresenter_C::updateWaitingForStabilityState(const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (StateMissing(state, "updateWaitingForStabilityState")) return;
  m_workScreen->setShowCancel(true);
  if (static_cast<int>(state->procedureType) != m_procedureState) {
    m_procedureState = static_cast<int>(state->procedureType);
    // Set once at the start. It is taken back in updateBalanceState when an idle record arrives.
    m_workScreen->set_isCaptureWeight(true);
    m_workScreen->setProcedureState(true);
  }
  m_workScreen->sendWeightRequestChanged(kNoWeight, false);
  // Written again as it is: the unit the procedure may have blanked comes back.
  const QString unit = m_workScreen->getLastWeightUnit();
  m_workScreen->setLastWeightUnit(unit);
}

// Uses the procedure noted from the last record, without reading the balance again. True means a
// message about the running process was opened; false means no known procedure is running and the
// caller may go on with the home key.
bool SCR_WorkPresenter_C::handleHomeKeyForOngoingProcess() {
  BalanceInterface::OngoingProcessType_E type{};
  switch (m_procedureState) {
    case kTaring:
      // The message's process numbers follow their own order, not that of the procedure types:
      // taring 2 becomes 12, zeroing 3 becomes 10. Each type therefore needs its own case.
      type = static_cast<BalanceInterface::OngoingProcessType_E>(12);
      break;
    case kZeroing:
      type = static_cast<BalanceInterface::OngoingProcessType_E>(10);
      break;
    case kAdjusting:
      type = static_cast<BalanceInterface::OngoingProcessType_E>(16);
      break;
    case kInitialZeroing:
      type = static_cast<BalanceInterface::OngoingProcessType_E>(11);
      break;
    case kWaitingForStability:
      type = static_cast<BalanceInterface::OngoingProcessType_E>(9);
      break;
    default:
      return false;
  }
  SCR_MessagePresenter_C::Instance()->showTestOngoingMessageScreen(type);
  return true;
}

}  // namespace HMI
