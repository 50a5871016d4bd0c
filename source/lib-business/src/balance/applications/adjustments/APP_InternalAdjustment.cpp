/*
 * Runs the built-in weight adjustment of a balance as a state machine, with optional as-found and
 * as-left tests around it. On_Start checks weight status and level, may wait for the pan to be
 * unloaded, and then only sets a start state; the next weight passed to Step starts the module
 * procedure. On_BalanceProcedureFinish judges each step's deviation and either prepares the next
 * step or ends the run in FinishTestProcess or On_Cancel. Those two publish the result, store
 * history and tell the trigger. State and the shared m_result are touched under the Entry lock,
 * which is taken again in nested calls.
 */
#include "balance/applications/adjustments/APP_InternalAdjustment.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/adjustments/APP_AdjustmentPublish.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_TimerPool.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "common/UTL_Math.h"
#include "common/UTL_Parse.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_WeighingRecord.h"
#include "system/SYS_Debug.h"
#include "system/timer/SYS_Timer.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/adjustments/APP_InternalAdjustment";
constexpr uint16_t kSettingsItem = 61116;
constexpr uint16_t kReportSettings = 61611;
constexpr uint16_t kPublishSettings = 60240;
constexpr uint16_t kSwitchOnTime = 40007;
// The started event is raised once the pan is clear, not when On_Start is called. A finished run
// then raises either passed or failed from UpdateRetryRecord; On_Cancel raises neither of them.
constexpr uint32_t kEventStarted = 115;
constexpr uint32_t kEventPassed = 112;
constexpr uint32_t kEventFailed = 111;
constexpr uint32_t kBlockReasonAdjustment = 2;
constexpr uint32_t kOperatingStateZero = 2;
constexpr uint32_t kOperatingStateTare = 3;
constexpr uint32_t kOperatingStateAdjustment = 4;
// The preload limit shares 943 with the built-in weight's upper limit (a float at 0);
// where the module keeps the unload waiting time (seconds) and the creation limit of
// the plain adjustment (tenths of a percent) is kept in these two lines.
constexpr ADP_Record::Field kPreloadLimit = ADP_Record::kInternalAdjustment;
constexpr ADP_Record::Field kUnloadWaitingTime{955, 0};
constexpr ADP_Record::Field kCreationLimit{956, 0};

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, auto... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, args...);
}

PlatformCore::WP_BalanceMngr_C* Platform() { return PlatformCore::WP_BalanceMngr_C::Instance(); }
SYS_InternalAdjustmentTrigger_C* Trigger() { return SYS_InternalAdjustmentTrigger_C::Instance(); }

void RaiseEvent(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(
      static_cast<BalanceInterface::BalanceEvent_E>(event));
}

// Clears the whole field before copying at most N - 1 bytes, so the text is terminated and no
// bytes of a longer earlier text remain. A text that is too long is cut without notice: a 4-byte
// field given "12.345" holds "12.". The clearing also matters because the result struct is later
// stored byte by byte.
template <size_t N>
void SetText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

template <size_t N>
void SetText(char (&field)[N], const char* text) {
  SetText(field, std::string(text));
}

// True in the states where a balance procedure is expected to report its own end. Zero and tare
// count too, so a user's cancel is passed to the procedure instead of ending the state underneath
// it.
bool StepRunning(uint32_t state) {
  return state == APP_AdjustmentState_E_WaitForAsFoundFinish ||
         state == APP_AdjustmentState_E_WaitForAdjustmentFinish || state == APP_AdjustmentState_E_WaitForAsLeftFinish ||
         state == APP_AdjustmentState_E_ZeroOrTare;
}
}  // namespace

// The result starts as failed because a zeroed result would read the same as a verdict within the
// limits. The timer may be null, which the start and stop helpers check for; waiting for unload
// then has no time limit.
APP_InternalAdjustment_C::APP_InternalAdjustment_C() : m_result(std::make_unique<ADP_InternalAdjustmentResult_ST>()) {
  *m_result = ADP_InternalAdjustmentResult_ST{};
  m_result->result = APP_ADJUSTMENT_FAILED;
  m_unloadTimer = APP_TimerPool_C::Instance().Acquire(this);
}

APP_InternalAdjustment_C::~APP_InternalAdjustment_C() { ReturnUnloadTimer(); }

void APP_InternalAdjustment_C::Release() {
  ReturnUnloadTimer();
  APP_UserApplBase_C::Release();
}

// Both Release and the destructor come here. The exchange makes the second pass find a null
// pointer, so the pool gets the timer back only once. Setting m_released in the same locked block
// stops On_Start, Step, On_BalanceProcedureFinish and On_Timer from acting on this object
// afterwards.
void APP_InternalAdjustment_C::ReturnUnloadTimer() {
  PlatformCore::SYS_Timer_C* timer = nullptr;
  {
    Entry entry(*this);
    m_released = true;
    timer = std::exchange(m_unloadTimer, nullptr);
  }
  // Without the lock: a timer callback under way may be waiting for it.
  APP_TimerPool_C::Instance().Return(timer);
}

// --- start --------------------------------------------------------------------------------

void APP_InternalAdjustment_C::Init(APP_StartMode_E mode) {
  APP_UserApplBase_C::Init(mode);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // Decided by the start mode alone. ContinueAfterUnload combines it with the asFoundOn setting,
  // so a quick start of the second kind goes straight to the adjustment even when the as-found
  // test is switched on.
  m_skipAsFound = mode == APP_START_QUICK_2 || mode == APP_START_WITHOUT_AS_FOUND;
  switch (mode) {
    case APP_START_QUICK_1:
    case APP_START_QUICK_2:
    case APP_START_AUTOMATIC:
    case APP_START_AUTOMATIC_SCHEDULE:
    case APP_START_WITHOUT_AS_FOUND:
      // The type is set before the trigger is asked, and the run starts only if the trigger
      // agrees. The normal mode below sets the type but waits for a later start event.
      Trigger()->setAsManualType();
      if (Trigger()->startManualProcess()) (void)On_Start();
      break;
    case APP_START_NORMAL:
      Trigger()->setAsManualType();
      break;
    default:
      break;
  }
}

// Prepares a run without starting any procedure. It returns false when the weight status or the
// level refuses the start; the trigger is then told the reason, and the state goes to idle or to
// the way back to the previous application. It returns true both when waiting for unload and when
// the first step is ready for the next weight.
bool APP_InternalAdjustment_C::On_Start() {
  Entry entry(*this);
  if (HaveBeenDestructed() || m_released) return false;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "On_Start");
  doSetUserName();
  // A new run: nothing of an earlier cancel or refusal carries over.
  m_cancelReason = 0;
  m_cancelByUser = false;
  m_retries = 0;
  m_returnPosted = false;
  const Utilities::WP_WEIGHT_tWeight weight = SYS_WeightMngr_C::Instance()->GetLastWeight();
  const uint32_t status = weight.status;
  // Where the check applies, only statuses 5 and 6 let a run begin. This stands before the result
  // is reset, so a refused start leaves the values of the last run in m_result.
  if (StartChecksWeightStatus() && status != 5 && status != 6) {
    Trigger()->autoTriggerDone(APP_ADJUSTMENT_CANCELLED_BY_USER);
    OnStartRefused(APP_ADJUSTMENT_CANCELLED_BY_USER);
    if (PreviousRemembered()) {
      EnterReturn();
    } else {
      SetState(APP_AdjustmentState_E_Idle);
    }
    return false;
  }
  const uint32_t level = CheckLevelingState();
  if (level == APP_LevelingStatus_Fail) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "levelResult == APP_LevelingStatus_Fail");
    Trigger()->autoTriggerDone(APP_ADJUSTMENT_NOT_LEVEL);
    OnStartRefused(APP_ADJUSTMENT_NOT_LEVEL);
    if (PreviousRemembered()) {
      EnterReturn();
    } else {
      SetState(APP_AdjustmentState_E_Idle);
    }
    return false;
  }
  // Only the fields of a run are reset here. The switches, limit texts, reference weight and
  // failure handling were filled by AppContextualDataUpdated and have to survive from one run to
  // the next.
  m_result->result = APP_ADJUSTMENT_FAILED;
  m_result->balanceAdjusted = 0;
  SetText(m_result->correction, "");
  SetText(m_result->asFoundDeviation, "");
  SetText(m_result->asLeftDeviation, "");
  m_result->adjustmentDone = m_result->asFoundDone = m_result->asLeftDone = 0;
  m_result->adjustmentResult = m_result->asFoundResult = m_result->asLeftResult = 0;
  m_result->cancelled = 0;
  m_result->startMode = GetStartMode();
  (void)SYS_ClockSource_C::GetActualClock(m_result->dateTime);
  // Kept apart from the result because UpdateRetryRecord hands this start temperature to the
  // trigger after a pass, not the temperature at the end of the run.
  m_startTemperature = weight.temperature;
  m_result->cellTemperature = weight.temperature;
  // A level state that is neither a failure nor level does not stop the run, but it is recorded as
  // 0.
  m_result->levelOk = level == APP_LevelingStatus_Level ? 1 : 0;
  OnStartAccepted();
  // Waiting is entered only when the module has reported a preload limit and the gross weight is
  // above it. With a limit of 5 and a gross weight of 5 the run goes on at once; with 6 it waits
  // and the timer starts.
  if (ADP_Record::IsValid(kPreloadLimit) &&
      Utilities::UTL_CompGT(weight.grossWeight, static_cast<double>(ADP_Record::Read<float>(kPreloadLimit)))) {
    StartUnloadTimer(ADP_Record::Read<uint16_t>(kUnloadWaitingTime));
    SetState(APP_AdjustmentState_E_WaitForUnload);
    return true;
  }
  ContinueAfterUnload();
  return true;
}

// Picks the first step and clears the refusal count for it. This is the only place that enters
// StartAdjustment: a run that begins with the as-found test does not pass through that state
// later. The procedure itself is started by the next usable weight in Step.
void APP_InternalAdjustment_C::ContinueAfterUnload() {
  const bool asFound = m_result->asFoundOn != 0 && !m_skipAsFound;
  m_retries = 0;
  SetState(asFound ? APP_AdjustmentState_E_StartAsFound : APP_AdjustmentState_E_StartAdjustment);
  RaiseEvent(kEventStarted);
}

// --- events -------------------------------------------------------------------------------

void APP_InternalAdjustment_C::ExecuteProcessingEvent(APP_OperationEvent_E event) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "ExecuteProcessingEvent event = %d", static_cast<int>(event));
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  switch (static_cast<uint32_t>(event)) {
    case 2:
      // Remembered before the procedure is cancelled, because its end arrives later through
      // On_BalanceProcedureFinish. On_Cancel then reads this flag to tell a user's cancel from
      // another one.
      m_cancelByUser = true;
      if (StepRunning(m_state) && procedures->IsProcedureInProgress()) {
        APP_UserApplBase_C::ExecuteProcessingEvent(event);  // cancels the procedure; its end cancels here
      } else {
        (void)On_Cancel();
      }
      break;
    case 7:
      On_Finish();
      break;
    // These three are swallowed here on purpose of the switch: they do not reach the base class,
    // as an unlisted event would.
    case 9:
    case 26:
    case 27:
      break;
    case 13:
      // A second request during a run is dropped here, before the trigger is touched.
      if (m_state != APP_AdjustmentState_E_Idle) break;
      Trigger()->setAsManualType();
      if (Trigger()->startManualProcess()) (void)On_Start();
      break;
    case 23:
      // The state changes only if the procedure was accepted. On_BalanceProcedureFinish brings it
      // back to idle, and while it lasts IsProcessing reports true.
      if (m_state == APP_AdjustmentState_E_Idle && procedures->ExecuteTareProcess(this, true))
        SetState(APP_AdjustmentState_E_ZeroOrTare);
      break;
    case 24:
      if (m_state == APP_AdjustmentState_E_Idle && procedures->ExecuteZeroProcess(this, true))
        SetState(APP_AdjustmentState_E_ZeroOrTare);
      break;
    // Unlike event 13 this asks neither the state nor the trigger. It can therefore start a run
    // from AsFoundFailed, where m_skipAsFound is still set and the adjustment follows without
    // another as-found test.
    case 25:
      (void)On_Start();
      break;
    default:
      APP_UserApplBase_C::ExecuteProcessingEvent(event);
      break;
  }
}

// Posts the request instead of calling On_Start directly. The low 16 bits carry 13, the number
// handled above as a start from idle, and the high 16 bits carry the application type; a type of 5
// would give 0x0005000D.
void APP_InternalAdjustment_C::sendStartReq() {
  (void)SYS_BalanceExecute_C::Instance()->PushMessgeQueue(
      SYS_BalanceExecute_C::kKeyEvent, 13u | (static_cast<uint32_t>(APP_TYPE_INTERNAL_ADJUSTMENT) << 16));
}

bool APP_InternalAdjustment_C::IsProcessing() {
  Entry entry(*this);
  return m_state > APP_AdjustmentState_E_Idle;
}

// Follows zero and tare procedures that a command started, so that they occupy the state just as
// those started by events 23 and 24 do. During a run they leave the state alone.
void APP_InternalAdjustment_C::On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if ((type == kOperatingStateZero || type == kOperatingStateTare) && m_state == APP_AdjustmentState_E_Idle)
    SetState(APP_AdjustmentState_E_ZeroOrTare);
}

void APP_InternalAdjustment_C::On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                                  SYS_BalanceProcedureState_E /*status*/) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if ((type == kOperatingStateZero || type == kOperatingStateTare) && m_state == APP_AdjustmentState_E_ZeroOrTare)
    SetState(APP_AdjustmentState_E_Idle);
}

// --- stepping -----------------------------------------------------------------------------

void APP_InternalAdjustment_C::On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  APP_UserApplBase_C::On_StableWeight(weight);
  Step(weight);
}

void APP_InternalAdjustment_C::On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) {
  APP_UserApplBase_C::On_WeightUpdate(weight);
  Step(weight);
}

// Moves the run on, driven by stable weights and ordinary updates alike. States that wait for a
// procedure's end fall to the default, so further weights cannot start the same step twice.
void APP_InternalAdjustment_C::Step(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  if (HaveBeenDestructed() || m_released) return;
  const uint32_t status = weight.status;
  // Weights with these two statuses are not used for stepping. The state stays as it is and the
  // next weight is tried.
  if (status == 0 || status == 7) return;
  if (StepsWaitForPopup() && UTL_DataOwner_C::Instance()->IsPopupScreenShow()) return;
  switch (m_state) {
    case APP_AdjustmentState_E_WaitForUnload:
      // The level is checked again with each weight while waiting, since it can change after
      // On_Start accepted it. The cancel reason must be set before On_Cancel, which derives the
      // result from it.
      if (CheckLevelingState() == APP_LevelingStatus_Fail) {
        Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "levelResult == APP_LevelingStatus_Fail");
        m_cancelReason = kCancelNotLevel;
        m_cancelByUser = false;
        (void)On_Cancel();
      } else if (ADP_Record::IsValid(kPreloadLimit) &&
                 !Utilities::UTL_CompGT(weight.grossWeight,
                                        static_cast<double>(ADP_Record::Read<float>(kPreloadLimit)))) {
        // The timer is stopped before the state changes. An expiry already on its way is caught by
        // the state check in On_Timer.
        StopUnloadTimer();
        ContinueAfterUnload();
      }
      break;
    case APP_AdjustmentState_E_StartAsFound:
      // The arguments are the process number, the state while it runs and the test type for
      // notifications: 0 and 1 for as-found, 1 and 2 for the adjustment, 2 and 3 for as-left.
      StartStep(0, APP_AdjustmentState_E_WaitForAsFoundFinish, 1);
      break;
    case APP_AdjustmentState_E_StartAdjustment:
      StartStep(1, APP_AdjustmentState_E_WaitForAdjustmentFinish, 2);
      break;
    case APP_AdjustmentState_E_PrepareAsLeft:
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "before APP_AdjustmentState_E_PrepareAsLeft");
      StartStep(2, APP_AdjustmentState_E_WaitForAsLeftFinish, 3);
      break;
    // Reached again when a posted return failed. EnterReturn posts nothing more while an earlier
    // message is still pending.
    case APP_AdjustmentState_E_ReturnToPrevious:
      EnterReturn();
      break;
    default:
      break;
  }
}

// Tries to start one step. When accepted, the test type is set before the state, because SetState
// sends both to the listeners at once. When refused, the state stays, so the next weight tries
// again.
void APP_InternalAdjustment_C::StartStep(uint32_t process, uint32_t running, uint32_t testType) {
  // A control limit that is off is not compared: the test step gets -1 as the adjustment does.
  const double limit = process != 1 && m_controlValid ? m_controlLimit : -1.0;
  if (ExecuteStep(limit, limit, process)) {
    m_testType = testType;
    SetState(running);
    OnStepAccepted(testType);
    return;
  }
  // Two refusals are tolerated and the third cancels the run. Each way into a start state sets the
  // count to 0 first, so refusals of one step do not count against the next.
  if (++m_retries >= 3) {
    m_cancelReason = kCancelUnloadTimeout;  // the start was refused: result 4
    m_cancelByUser = false;
    (void)On_Cancel();
  }
}

bool APP_InternalAdjustment_C::ExecuteStep(double limit1, double limit2, uint32_t process) {
  return SYS_BalanceProcedureMngr_C::Instance()->ExecuteInternalAdjustmentProcess(
      limit1, limit2, static_cast<PlatformCore::intAdjustProcess>(process), this, true);
}

// --- end of a step ------------------------------------------------------------------------

double APP_InternalAdjustment_C::Deviation(double verificationFactor, std::string& text) {
  // Turns the factor into a percentage of deviation from 1. A factor of 1.0002 gives 0.02, and
  // 0.9997 gives -0.03. The number of decimals depends on the size of the value.
  const double raw = (verificationFactor - 1.0) * 100.0;
  const uint32_t decimals = APP_ApplicationManager_C::Instance()->getCreationDecimalLen(raw);
  // + 0.0: a value rounded to zero from below shows without its sign.
  const double rounded = Utilities::UTL_RoundDouble(static_cast<int32_t>(decimals), raw) + 0.0;
  char number[32] = {};
  std::snprintf(number, sizeof number, "%.*f", static_cast<int>(decimals), rounded);
  char shown[40] = {};
  std::snprintf(shown, sizeof shown, "%s %s", number, "%");
  text = shown;
  // The caller gets the rounded number, so the limits are compared with what the text shows. With
  // two decimals, 0.104 is shown and judged as 0.10.
  return rounded;
}

// Returns 2 above the control limit, 1 above the warning limit and 0 otherwise; the sign does not
// matter. With a control limit of 0.10 and a warning limit of 0.05, -0.07 gives 1 and 0.12 gives
// 2. The control limit goes first, since a value above both must count as failed. Callers store 0
// and 1 directly as a result and treat 2 separately.
uint32_t APP_InternalAdjustment_C::Judge(double deviation) const {
  const double value = std::fabs(deviation);
  if (m_controlValid && Utilities::UTL_CompGT(value, m_controlLimit)) return 2;
  if (m_warningOn && m_warningValid && Utilities::UTL_CompGT(value, m_warningLimit)) return 1;
  return 0;
}

// Takes the end of a procedure and hands it to the handler of the step that was running. The
// state, not the procedure, tells which step it was, so an adjustment end that arrives in any
// other state, such as after a cancel, is dropped.
void APP_InternalAdjustment_C::On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                         SYS_BalanceProcedureState_E status) {
  Entry entry(*this);
  if (HaveBeenDestructed() || m_released) return;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "APP_AdjustmentState_E_WaitForAsFoundFinish status = %d",
      static_cast<int>(status));
  // An end without an operating state ends the run whatever its status. On_Cancel ignores the call
  // when no run is under way.
  if (type == 0) {
    (void)On_Cancel();
    return;
  }
  if ((type == kOperatingStateZero || type == kOperatingStateTare) && m_state == APP_AdjustmentState_E_ZeroOrTare) {
    SetState(APP_AdjustmentState_E_Idle);
    return;
  }
  if (type != kOperatingStateAdjustment) return;
  // The module's abort code and verification factor of this end, not the platform's
  // now: a word that followed may have replaced them before this call came.
  const SYS_ProcedureEndData_ST end = SYS_BalanceProcedureMngr_C::EndData();
  const bool stepRunning = m_state == APP_AdjustmentState_E_WaitForAsFoundFinish ||
                           m_state == APP_AdjustmentState_E_WaitForAdjustmentFinish ||
                           m_state == APP_AdjustmentState_E_WaitForAsLeftFinish;
  // The module reports its built-in weight with a step's end. When the settings were
  // read no word may have carried it yet: the run keeps the one its step ended with.
  if (stepRunning && end.internalWeight > 0) m_result->referenceWeight = end.internalWeight;
  switch (m_state) {
    case APP_AdjustmentState_E_WaitForAsFoundFinish:
      AsFoundFinished(status, end);
      break;
    case APP_AdjustmentState_E_WaitForAdjustmentFinish:
      AdjustmentFinished(status, end);
      break;
    case APP_AdjustmentState_E_WaitForAsLeftFinish:
      AsLeftFinished(status, end);
      break;
    default:
      break;
  }
}

namespace {
// Abort codes 2 and 3 give reason 5 and the others give 7, so code 3 leads to 5 and code 0 to 7.
uint32_t TimeoutCancelReason(uint32_t abortCode) { return abortCode == 2 || abortCode == 3 ? 5 : 7; }
}  // namespace

// Judges the as-found test. When it is within the control limit the run goes to the as-left test
// or ends, with no separate adjustment step, so adjustmentDone stays 0. AsLeftFinished uses that
// to tell this route from the one that began with the adjustment.
void APP_InternalAdjustment_C::AsFoundFinished(SYS_BalanceProcedureState_E status, const SYS_ProcedureEndData_ST& end) {
  const uint32_t code = end.abortCode;
  std::string text;
  switch (status) {
    case SYS_PROCEDURE_STATE_DONE: {
      const double deviation = Deviation(end.verificationFactor, text);
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "APP_AdjustmentState_E_WaitForAsFoundFinish creation = %f", deviation);
      SetText(m_result->correction, text);
      m_correctionValue = deviation;
      SetText(m_result->asFoundDeviation, text);
      m_result->asFoundDone = 1;
      const uint32_t verdict = Judge(deviation);
      // Above the control limit the run ends here and the as-left test is left out. Clearing
      // balanceAdjusted makes FinishTestProcess replace the correction text by dashes, while
      // asFoundDeviation keeps the measured value.
      if (verdict == 2) {
        m_result->asFoundResult = APP_ADJUSTMENT_FAILED;
        m_result->result = APP_ADJUSTMENT_FAILED;
        m_result->balanceAdjusted = 0;
        FinishTestProcess(APP_FINISH_AS_FOUND_FAILED);
        return;
      }
      // The verdict is 0 or 1 at this point, so a warning is kept as the step's result and can
      // still decide the overall result.
      m_result->asFoundResult = static_cast<int32_t>(verdict);
      m_result->balanceAdjusted = 1;
      if (m_result->asLeftOn != 0) {
        m_retries = 0;
        SetState(APP_AdjustmentState_E_PrepareAsLeft);
      } else {
        m_result->result = m_result->asFoundResult;
        FinishTestProcess(APP_FINISH_NORMAL);
      }
      return;
    }
    case SYS_PROCEDURE_STATE_FAILED:
    case SYS_PROCEDURE_STATE_ERROR:
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "APP_AdjustmentState_E_WaitForAsFoundFinish abortCode = %d",
          static_cast<int>(code));
      // With abort code 5 the end still carries a usable factor, so it counts as a test that was
      // done and failed, with its deviation shown. Other codes give no verdict and cancel the run.
      if (code == 5) {
        const double deviation = Deviation(end.verificationFactor, text);
        Log(__LINE__, Utilities::SYS_DEBUG_INFO, "APP_AdjustmentState_E_WaitForAsFoundFinish fail creation = %f",
            deviation);
        SetText(m_result->asFoundDeviation, text);
        m_result->asFoundDone = 1;
        m_result->asFoundResult = APP_ADJUSTMENT_FAILED;
        m_result->result = APP_ADJUSTMENT_FAILED;
        m_result->balanceAdjusted = 0;
        FinishTestProcess(APP_FINISH_AS_FOUND_FAILED);
        return;
      }
      m_cancelReason = ErrorCancelReason(APP_AdjustmentState_E_WaitForAsFoundFinish, code);
      (void)On_Cancel();
      return;
    case SYS_PROCEDURE_STATE_CANCELLED:
      m_cancelReason = kCancelOther;
      (void)On_Cancel();
      return;
    default:
      // Statuses not named above are handled as a timeout, with the reason taken from the abort
      // code.
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "APP_AdjustmentState_E_WaitForAsFoundFinish timeout abortCode = %d",
          static_cast<int>(code));
      m_cancelReason = TimeoutCancelReason(code);
      (void)On_Cancel();
      return;
  }
}

// Compares the deviation with the module's creation limit and not with the user's warning and
// control limits, which belong to the tests. A failed adjustment ends the run before the as-left
// test.
void APP_InternalAdjustment_C::AdjustmentFinished(SYS_BalanceProcedureState_E status,
                                                  const SYS_ProcedureEndData_ST& end) {
  const uint32_t code = end.abortCode;
  std::string text;
  if (status == SYS_PROCEDURE_STATE_DONE) {
    const double deviation = Deviation(end.verificationFactor, text);
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "APP_AdjustmentState_E_WaitForAdjustmentFinish creation = %f", deviation);
    SetText(m_result->correction, text);
    m_correctionValue = deviation;
    m_result->adjustmentDone = 1;
    // The creation limit counts only when the module has reported it.
    const bool limitKnown = ADP_Record::IsValid(kCreationLimit);
    m_result->creationLimit = ADP_Record::Read<uint16_t>(kCreationLimit);
    // The limit is in tenths of a percent, so 10 stands for 1.0: a deviation of -1.2 fails and one
    // of 1.0 passes. Dividing by 10.0 keeps the fraction, which an integer division would lose (5
    // has to become 0.5).
    if (limitKnown && Utilities::UTL_CompGT(std::fabs(deviation), m_result->creationLimit / 10.0)) {
      m_result->adjustmentResult = APP_ADJUSTMENT_FAILED;
      m_result->result = APP_ADJUSTMENT_FAILED;
      m_result->balanceAdjusted = 0;
      FinishTestProcess(APP_FINISH_ADJUSTMENT_FAILED);
      return;
    }
    m_result->adjustmentResult = APP_ADJUSTMENT_PASSED;
    m_result->balanceAdjusted = 1;
    if (m_result->asLeftOn != 0) {
      // The as-left step gets its own three attempts, whatever the adjustment used up.
      m_retries = 0;
      SetState(APP_AdjustmentState_E_PrepareAsLeft);
    } else {
      m_result->result = APP_ADJUSTMENT_PASSED;
      FinishTestProcess(APP_FINISH_NORMAL);
    }
    return;
  }
  // An error finishes the run as failed instead of cancelling it, so the retry record and the
  // failed event follow. The deviation only goes to the log; adjustmentDone stays 0, which shows
  // that no adjustment was judged.
  if (status == SYS_PROCEDURE_STATE_ERROR) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s",
        "APP_AdjustmentState_E_WaitForAdjustmentFinish SYS_BalanceProcedureState_E_Error == status");
    const double deviation = Deviation(end.verificationFactor, text);
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "APP_AdjustmentState_E_WaitForAdjustmentFinish creation = %f", deviation);
    m_result->result = APP_ADJUSTMENT_FAILED;
    m_result->balanceAdjusted = 0;
    FinishTestProcess(APP_FINISH_NORMAL);
    return;
  }
  if (status == SYS_PROCEDURE_STATE_CANCELLED) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "612SYS_BalanceProcedureState_E_Cancel == status");
    m_cancelReason = kCancelOther;
  } else {
    // This also takes the failed status, which has no branch of its own in this step.
    m_cancelReason = TimeoutCancelReason(code);
  }
  (void)On_Cancel();
}

// Judges the closing test and forms the overall result. It leaves balanceAdjusted as the earlier
// step set it, so the correction is still shown when only this test fails.
void APP_InternalAdjustment_C::AsLeftFinished(SYS_BalanceProcedureState_E status, const SYS_ProcedureEndData_ST& end) {
  const uint32_t code = end.abortCode;
  std::string text;
  switch (status) {
    case SYS_PROCEDURE_STATE_DONE: {
      const double deviation = Deviation(end.verificationFactor, text);
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "APP_AdjustmentState_E_WaitForAsLeftFinish creation = %f", deviation);
      SetText(m_result->asLeftDeviation, text);
      m_result->asLeftDone = 1;
      const uint32_t verdict = Judge(deviation);
      if (verdict == 2) {
        m_result->asLeftResult = APP_ADJUSTMENT_FAILED;
        m_result->result = APP_ADJUSTMENT_FAILED;
        FinishTestProcess(APP_FINISH_AS_LEFT_FAILED);
        return;
      }
      m_result->asLeftResult = static_cast<int32_t>(verdict);
      if (m_result->adjustmentDone != 0 && m_result->adjustmentResult == APP_ADJUSTMENT_FAILED) {
        m_result->result = APP_ADJUSTMENT_FAILED;
        FinishTestProcess(APP_FINISH_ADJUSTMENT_FAILED);
      } else if (m_result->adjustmentDone != 0) {
        m_result->result = m_result->asLeftResult;
        FinishTestProcess(APP_FINISH_NORMAL);
      } else {
        // On the route that began with as-found, the worse of the two tests decides. A warning
        // before and a pass after give a warning; a pass before leaves the decision to the as-left
        // result.
        m_result->result = m_result->asFoundResult == APP_ADJUSTMENT_PASSED_WITH_WARNING
                               ? APP_ADJUSTMENT_PASSED_WITH_WARNING
                               : m_result->asLeftResult;
        FinishTestProcess(APP_FINISH_NORMAL);
      }
      return;
    }
    case SYS_PROCEDURE_STATE_FAILED:
    case SYS_PROCEDURE_STATE_ERROR:
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "APP_AdjustmentState_E_WaitForAsLeftFinish abortCode = %d",
          static_cast<int>(code));
      // Abort code 6 plays the part here that 5 plays in the as-found test: the factor is used and
      // the test counts as done and failed.
      if (code == 6) {
        const double deviation = Deviation(end.verificationFactor, text);
        Log(__LINE__, Utilities::SYS_DEBUG_INFO, "APP_AdjustmentState_E_WaitForAsLeftFinish fail creation = %f",
            deviation);
        SetText(m_result->asLeftDeviation, text);
        m_result->asLeftDone = 1;
        m_result->asLeftResult = APP_ADJUSTMENT_FAILED;
        m_result->result = APP_ADJUSTMENT_FAILED;
        FinishTestProcess(APP_FINISH_AS_LEFT_FAILED);
        return;
      }
      m_cancelReason = ErrorCancelReason(APP_AdjustmentState_E_WaitForAsLeftFinish, code);
      (void)On_Cancel();
      return;
    case SYS_PROCEDURE_STATE_CANCELLED:
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "status = %d", static_cast<int>(status));
      m_cancelReason = kCancelOther;
      (void)On_Cancel();
      return;
    default:
      m_cancelReason = TimeoutCancelReason(code);
      (void)On_Cancel();
      return;
  }
}

// --- finish and cancel --------------------------------------------------------------------

void APP_InternalAdjustment_C::FinishTestProcess(APP_AdjustmentFinishReason_E reason) {
  // Ends a run that has a verdict. The order matters: the result is completed first, then the
  // state is shown, the result published, the history copied and the retry record written, and the
  // trigger hears of it last.
  Entry entry(*this);
  // Worked out once and passed on, so that the final state and the retry record agree. Failures
  // can block only when user management is active and the failure handling setting is not 0.
  const bool blocking = SYS_System_C::isUserManagementActived() && m_result->failureHandling != 0;
  // Must stand before publishing and history, which both copy this text.
  if (m_result->balanceAdjusted == 0) SetText(m_result->correction, "---");
  EnterFinishedState(reason, blocking);
  if (reason != APP_FINISH_WITHOUT_PUBLISHING && PublishWanted()) PrintResults();
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "internal adjustment finish mode = %d result = %d, creation = %s",
      static_cast<int>(m_result->startMode), static_cast<int>(m_result->result), m_result->correction);
  setHistoryInfo();
  UpdateRetryRecord(blocking);
  OnRunEnded(false);
  Trigger()->autoTriggerDone(TriggerResult(static_cast<uint32_t>(m_result->result)));
}

// An as-found failure has two possible ends. With blocking the run is simply finished; without it
// the state is AsFoundFailed, from which the user can go on to adjust. On_Finish clears
// m_skipAsFound again if the user does not.
void APP_InternalAdjustment_C::EnterFinishedState(APP_AdjustmentFinishReason_E reason, bool blocking) {
  if (reason == APP_FINISH_AS_FOUND_FAILED) {
    // Without blocking the user may adjust anyway: the next start leaves the as-found test out.
    if (!blocking) m_skipAsFound = true;
    SetState(blocking ? APP_AdjustmentState_E_Finished : APP_AdjustmentState_E_AsFoundFailed);
    return;
  }
  NotifierAppStateChanged();
  SetState(APP_AdjustmentState_E_Finished);
}

// Reads the stored record first, then rewrites the flags, so whatever else it holds goes back as
// it was read. A blocking failure in the as-left test alone gives flags 0, 1, 0, 1, 0, 1; without
// blocking they are 5, 1, 0, 1, 0, 0.
void APP_InternalAdjustment_C::UpdateRetryRecord(bool blocking) {
  auto* reminders = SYS_ReminderScheduler_C::Instance();
  CFG_AdjustmentRetry_ST retry{};
  (void)reminders->GetAdjustmentRetryInfo(retry);
  retry.word = 0;
  const int32_t result = m_result->result;
  if (result == APP_ADJUSTMENT_PASSED || result == APP_ADJUSTMENT_PASSED_WITH_WARNING) {
    retry.flags[0] = 5;
    retry.flags[1] = retry.flags[2] = retry.flags[3] = retry.flags[4] = 0;
    retry.flags[5] = blocking ? 1 : 0;
    reminders->SetAdjustmentRetryInfo(retry);
    // Only a block that came from an adjustment is lifted by a pass. A block with another reason
    // stays in force.
    if (SYS_System_C::GetBlockBalanceReason() == kBlockReasonAdjustment) (void)SYS_System_C::SaveBlockBalanceReason(0);
    Trigger()->setLastSuccessTemperature(m_startTemperature);
    RaiseEvent(kEventPassed);
    return;
  }
  retry.flags[1] = 1;
  // The done flag has to be asked as well, so that only a step that really ran can be recorded as
  // failed.
  retry.flags[2] = m_result->asFoundDone != 0 && m_result->asFoundResult == APP_ADJUSTMENT_FAILED ? 1 : 0;
  retry.flags[3] = m_result->asLeftDone != 0 && m_result->asLeftResult == APP_ADJUSTMENT_FAILED ? 1 : 0;
  retry.flags[4] = m_result->adjustmentDone != 0 && m_result->adjustmentResult == APP_ADJUSTMENT_FAILED ? 1 : 0;
  retry.flags[5] = blocking ? 1 : 0;
  retry.flags[0] = blocking ? 0 : 5;
  reminders->SetAdjustmentRetryInfo(retry);
  (void)SYS_System_C::SaveBlockBalanceReason(blocking ? kBlockReasonAdjustment : 0);
  RaiseEvent(kEventFailed);
}

// Ends a run that has no verdict. True means the application is idle again; false means either
// that there was nothing to cancel or that the way back to the previous application has begun.
// OnRunEnded is called only on the idle path.
bool APP_InternalAdjustment_C::On_Cancel() {
  Entry entry(*this);
  // Idle lies below this range and the return state 13 above it, so a late cancel there changes
  // nothing and publishes nothing.
  if (m_state < APP_AdjustmentState_E_WaitForUnload || m_state > 10) return false;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "APP_InternalAdjustment_C::On_Cancel()");
  Trigger()->autoTriggerDone(TriggerResult(APP_ADJUSTMENT_CANCELLED_BY_USER));
  int32_t result = APP_ADJUSTMENT_CANCELLED_BY_USER;
  // While waiting for unload no procedure has run, so the result depends on who ended the wait:
  // the user, a lost level, or the timer, which gives not started.
  if (m_state == APP_AdjustmentState_E_WaitForUnload) {
    StopUnloadTimer();
    result = m_cancelByUser                      ? APP_ADJUSTMENT_CANCELLED_BY_USER
             : m_cancelReason == kCancelNotLevel ? APP_ADJUSTMENT_CANCELLED_OTHER
                                                 : APP_ADJUSTMENT_NOT_STARTED;
  } else if (m_cancelReason == kCancelOther) {
    // A cancelled procedure sets the same reason whoever asked for it; only the flag set by event
    // 2 makes it a cancel by the user. A reason that none of these branches names leaves the
    // starting value, cancelled by user.
    result = m_cancelByUser ? APP_ADJUSTMENT_CANCELLED_BY_USER : APP_ADJUSTMENT_CANCELLED_OTHER;
  } else if (m_cancelReason == kCancelModuleAbort) {
    result = APP_ADJUSTMENT_MODULE_ABORT;
  } else if (m_cancelReason == kCancelUnloadTimeout) {
    result = APP_ADJUSTMENT_NOT_STARTED;
  }
  StopUnloadTimer();
  m_result->result = result;
  if (PublishWanted()) PrintResults();
  // Set before the history is written, because setHistoryInfo copies the result as it stands at
  // that moment.
  m_result->cancelled = 1;
  setHistoryInfo();
  if (PreviousRemembered()) {
    EnterReturn();
    return false;
  }
  SetState(APP_AdjustmentState_E_Idle);
  OnRunEnded(true);
  return true;
}

// Leaves the result screen, either to the previous application or to idle. It does not touch the
// result, so GetResult still returns the last run.
void APP_InternalAdjustment_C::On_Finish() {
  Entry entry(*this);
  m_skipAsFound = false;  // adjusting anyway after a failed as-found test is over
  if (PreviousRemembered()) {
    EnterReturn();
  } else {
    SetState(APP_AdjustmentState_E_Idle);
  }
  Trigger()->autoTriggerDone(TriggerResult(APP_ADJUSTMENT_CANCELLED_BY_USER));
}

// Both are needed: this kind of application has to return at all, and there has to be an
// application to return to.
bool APP_InternalAdjustment_C::PreviousRemembered() const {
  return ReturnsToPrevious() && APP_ApplicationManager_C::Instance()->GetLastActiveApplication() != APP_TYPE_NONE;
}

// The state is set even when the message is already posted, but the message goes out once per run.
// On_Start clears the flag for the next one.
void APP_InternalAdjustment_C::EnterReturn() {
  SetState(APP_AdjustmentState_E_ReturnToPrevious);
  if (m_returnPosted) return;
  m_returnPosted = true;
  ReturnToPrevious();
}

void APP_InternalAdjustment_C::ReturnToPrevious() {
  // Activating the previous application destroys this one: the message thread does it
  // once the entry that asked has returned.
  if (!SYS_BalanceExecute_C::Instance()->PushMessgeQueue(SYS_BalanceExecute_C::kRestoreApplication, 0)) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "%s", "the way back to the previous application could not be posted");
    m_returnPosted = false;  // the next weight in state 13 tries again
  }
}

// --- the unload timer ----------------------------------------------------------------------

void APP_InternalAdjustment_C::StartUnloadTimer(unsigned seconds) {
  // Seconds become milliseconds, so 30 gives 30000. The largest 16-bit waiting time, 65535, gives
  // 65535000 and still fits in 32 bits.
  if (m_unloadTimer != nullptr) m_unloadTimer->Start(seconds * 1000u, false);
}

void APP_InternalAdjustment_C::StopUnloadTimer() {
  if (m_unloadTimer != nullptr) m_unloadTimer->Stop();
}

void APP_InternalAdjustment_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  Entry entry(*this);
  // A late expiry (the pan was unloaded, or the run was cancelled meanwhile) does nothing.
  if (HaveBeenDestructed() || m_released || timer != m_unloadTimer || m_state != APP_AdjustmentState_E_WaitForUnload)
    return;
  m_cancelReason = kCancelUnloadTimeout;
  m_cancelByUser = false;
  (void)On_Cancel();
}

// --- notification, user name, history ------------------------------------------------------

void APP_InternalAdjustment_C::SetState(uint32_t state) {
  // State changes go through here so that listeners hear of them. The new value is stored first
  // because the notification reads it.
  m_state = state;
  NotifierAppStateChanged();
}

// Repeats of the same state are not sent, except idle. AppContextualDataUpdated relies on that
// exception: it sets idle again to announce new settings although the state has not changed.
void APP_InternalAdjustment_C::NotifierAppStateChanged() {
  if (m_state == m_lastNotified && m_state != APP_AdjustmentState_E_Idle) return;
  Log(__LINE__, Utilities::SYS_DEBUG_RECD,
      "NotifierAppStateChanged currentTestType = %d, m_appState = %d, lastAppState = %d", static_cast<int>(m_testType),
      static_cast<int>(m_state), static_cast<int>(m_lastNotified));
  m_lastNotified = m_state;
  APP_AdjustmentStateData_ST data{};
  data.state = m_state;
  data.testType = m_testType;
  data.valid = 1;
  NotifyState(data);
}

void APP_InternalAdjustment_C::NotifyState(const APP_AdjustmentStateData_ST& data) {
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_InternalAdjustmentStateChanged(data);
}

std::string APP_InternalAdjustment_C::ResultUserName() { return SYS_System_C::GetCurrentUserName(); }

std::string APP_InternalAdjustment_C::HistoryUserName() { return SYS_System_C::GetCurrentUserName(); }

void APP_InternalAdjustment_C::doSetUserName() { SetText(m_result->userName, ResultUserName()); }

// Takes a copy of the result and hands it over for storing. The record is shared with the deferred
// call, which runs after this function has returned, and a new run started meanwhile cannot change
// what is stored.
void APP_InternalAdjustment_C::setHistoryInfo() {
  if (SYS_CurrentUser_C::GetOperatingMode() == 1) return;
  auto record = std::make_shared<CFG_AdjustmentHistory_ST>();  // value-initialised: all zero
  record->category = 2;
  record->kind = 44;
  (void)SYS_ClockSource_C::GetActualClock(record->clock);
  Utilities::SYS_Clock_ST switchOn{};
  // The read goes into a local clock first, so a failed read leaves the zero time in the record.
  if (PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(kSwitchOnTime, &switchOn, sizeof switchOn, nullptr) == 0)
    record->switchOn = switchOn;
  SetText(record->userName, HistoryUserName());
  static_assert(sizeof(uint32_t) + sizeof(uint16_t) <= sizeof(m_profile.bytes));
  // The first four bytes of the profile are value1 and the next two value2. They are copied
  // because the byte array need not be aligned for a direct read of wider types.
  std::memcpy(&record->value1, m_profile.bytes, sizeof record->value1);
  std::memcpy(&record->value2, m_profile.bytes + sizeof record->value1, sizeof record->value2);
  static_assert(sizeof(ADP_InternalAdjustmentResult_ST) <= sizeof record->result);
  // The raw bytes of the struct are stored, so a change to its layout also changes how records
  // stored before are read.
  std::memcpy(record->result, m_result.get(), sizeof *m_result);
  // Storing waits for the store's observers, and one of them may be waiting for this
  // application's lock: after the lock is released.
  Defer([record] { (void)UTL_HistoryMngr_C::Instance()->StoreAdjustmentHistory(*record); });
}

// --- publishing ---------------------------------------------------------------------------

uint32_t APP_InternalAdjustment_C::PublishType() const { return 34; }

bool APP_InternalAdjustment_C::PublishOffered() {
  auto* settings = BalanceInterface::IMP_SettingAccess_C::Instance();
  return settings->isTestAdjustmentResultPublishEnable() && settings->IsPublishIconShowInScreen();
}

// Asks the user's own publish setting first: byte 3 has to be non-zero. Missing user data counts
// as not wanted. Only then are the general settings asked.
bool APP_InternalAdjustment_C::PublishWanted() {
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kPublishSettings, *value, length) || value->bytes[3] == 0)
    return false;
  return PublishOffered();
}

// Modes in the automatic to host command range move down by 2, so 5 within that range becomes 3.
// Modes outside it are published as 0.
uint32_t APP_InternalAdjustment_C::AdapterAdjustmentStartMode(uint32_t mode) {
  return mode >= APP_START_AUTOMATIC && mode <= APP_START_HOST_COMMAND ? mode - 2 : 0;
}

// Maps results to the numbers used for publishing, which are ordered differently: 1 becomes 3 and
// 3 becomes 1. The way back is not unique, since 2 and 6 both give 5, and 5 and 7 both give 4. An
// unknown result is also published as 5.
uint32_t APP_InternalAdjustment_C::AdapterAdjustmentState(int32_t result) {
  switch (result) {
    case 0:
      return 0;
    case 1:
      return 3;
    case 2:
      return 5;
    case 3:
      return 1;
    case 4:
      return 2;
    case 5:
      return 4;
    case 6:
      return 5;
    case 7:
      return 4;
    default:
      return 5;
  }
}

// Copies the result into the publishing form. A step that did not run has result 0 and so gets the
// same status as one within its limits; the receiver has to read the done flags together with the
// statuses.
void APP_InternalAdjustment_C::PrintResults() {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  APP_AdjustmentPublishData_ST data{};
  data.levelOk = m_result->levelOk;
  data.creationValid = m_result->balanceAdjusted;
  data.startMode = AdapterAdjustmentStartMode(m_result->startMode);
  // The size comes from the target here and in the other copies below, so each source field in the
  // result must be at least as large as its target.
  std::memcpy(data.userName, m_result->userName, sizeof data.userName);
  data.status = AdapterAdjustmentState(m_result->result);
  data.startTime = m_result->dateTime;
  data.temperature = m_result->cellTemperature;
  std::memcpy(data.deviation, m_result->correction, sizeof data.deviation);
  // The limits apply to the two tests only, so they are left out after a run that had just the
  // adjustment.
  data.limitsShown = m_result->asFoundDone != 0 || m_result->asLeftDone != 0;
  data.warningLimitOn = m_result->warningLimitOn;
  std::memcpy(data.warningLimit, m_result->warningLimit, sizeof data.warningLimit);
  data.controlLimitOn = m_result->controlLimitOn;
  std::memcpy(data.controlLimit, m_result->controlLimit, sizeof data.controlLimit);
  data.adjustmentDone = m_result->adjustmentDone;
  data.adjustmentStatus = AdapterAdjustmentState(m_result->adjustmentResult);
  data.asFoundDone = m_result->asFoundDone;
  std::memcpy(data.asFoundDeviation, m_result->asFoundDeviation, sizeof data.asFoundDeviation);
  data.asFoundStatus = AdapterAdjustmentState(m_result->asFoundResult);
  data.asLeftDone = m_result->asLeftDone;
  std::memcpy(data.asLeftDeviation, m_result->asLeftDeviation, sizeof data.asLeftDeviation);
  data.asLeftStatus = AdapterAdjustmentState(m_result->asLeftResult);
  data.asFoundOn = m_result->asFoundOn;
  data.asLeftOn = m_result->asLeftOn;
  APP_PublishAdjustmentResult(PublishType(), data);
}

// --- settings -----------------------------------------------------------------------------

APP_AdjustmentLimits_ST APP_InternalAdjustment_C::ParseLimits(const uint8_t* settings) {
  using S = APP_InternalAdjustmentSettings_ST;
  // Works only on the bytes passed in and touches no state of the application. The caller has to
  // supply them at least up to the end of both limit texts.
  APP_AdjustmentLimits_ST limits;
  limits.warningOn = settings[S::kWarningLimitOn] != 0;
  limits.controlOn = settings[S::kControlLimitOn] != 0;
  // One byte less than the field is copied, so the last byte keeps its initial value and can end
  // the text for the parser.
  std::memcpy(limits.warningText, settings + S::kWarningLimit, sizeof limits.warningText - 1);
  std::memcpy(limits.controlText, settings + S::kControlLimit, sizeof limits.controlText - 1);
  // Both limits start unset; one that is off or does not parse is never compared.
  if (limits.warningOn) {
    const char* cursor = limits.warningText;
    limits.warningValid = Utilities::UTL_PARSE_Double(&cursor, &limits.warning) == 1;
  }
  if (limits.controlOn) {
    const char* cursor = limits.controlText;
    limits.controlValid = Utilities::UTL_PARSE_Double(&cursor, &limits.control) == 1;
  }
  return limits;
}

// Copies the limits both as numbers for Judge and StartStep and as text for the result. The text
// is taken over even when a limit is off or does not parse, so the result shows what was entered
// while the comparison leaves it out.
void APP_InternalAdjustment_C::ReadLimits() {
  // The buffer ends where the failure handling byte begins, so both switches and both limit texts
  // have to lie before that offset in the settings.
  uint8_t settings[APP_InternalAdjustmentSettings_ST::kFailureHandling] = {};
  for (size_t i = 0; i < sizeof settings; ++i) settings[i] = SettingByte(i);
  const APP_AdjustmentLimits_ST limits = ParseLimits(settings);
  m_warningOn = limits.warningOn;
  m_controlOn = limits.controlOn;
  m_warningValid = limits.warningValid;
  m_controlValid = limits.controlValid;
  m_warningLimit = limits.warning;
  m_controlLimit = limits.control;
  m_result->warningLimitOn = limits.warningOn ? 1 : 0;
  std::memcpy(m_result->warningLimit, limits.warningText, sizeof m_result->warningLimit);
  m_result->controlLimitOn = limits.controlOn ? 1 : 0;
  std::memcpy(m_result->controlLimit, limits.controlText, sizeof m_result->controlLimit);
}

// Rebuilds the result from the settings. This happens only in idle, since it would wipe the values
// of a run under way. The user name and the limits are written after the reset because they are
// stored in the same struct.
void APP_InternalAdjustment_C::AppContextualDataUpdated() {
  Entry entry(*this);
  APP_UserApplBase_C::AppContextualDataUpdated();
  if (HaveBeenDestructed() || m_state != APP_AdjustmentState_E_Idle || !HasGeneralSetting()) return;
  *m_result = ADP_InternalAdjustmentResult_ST{};
  m_result->result = APP_ADJUSTMENT_FAILED;
  m_result->startMode = GetStartMode();
  m_result->failureHandling = SettingByte(APP_InternalAdjustmentSettings_ST::kFailureHandling);
  m_result->asFoundOn = SettingByte(APP_InternalAdjustmentSettings_ST::kAsFoundOn);
  m_result->asLeftOn = SettingByte(APP_InternalAdjustmentSettings_ST::kAsLeftOn);
  m_result->referenceWeight = Platform()->GetBalanceInternalWeight();
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "AppContextualDataUpdated m_RefWeight = %f", m_result->referenceWeight);
  doSetUserName();
  ReadLimits();
  SetState(APP_AdjustmentState_E_Idle);
}

void APP_InternalAdjustment_C::On_NVDataChange(uint16_t id) {
  APP_UserApplBase_C::On_NVDataChange(id);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // A settings change during a run is not taken over, so all steps of one run are judged by the
  // same limits and the same test switches.
  if (id == kSettingsItem && m_state == APP_AdjustmentState_E_Idle) {
    AppContextualDataUpdated();
    ActiveWeighingOption();
  } else if (id == kReportSettings) {
    AppReportsDataUpdated();
  }
}

void APP_InternalAdjustment_C::ActiveWeighingOption() { APP_UserApplBase_C::ActiveWeighingOption(); }

// --- read-outs ----------------------------------------------------------------------------

uint32_t APP_InternalAdjustment_C::GetState() {
  Entry entry(*this);
  return m_state;
}

uint32_t APP_InternalAdjustment_C::GetCurrentTestType() {
  Entry entry(*this);
  return m_testType;
}

// Returns a copy made under the lock, so the caller sees one consistent result even while a run
// goes on.
ADP_InternalAdjustmentResult_ST APP_InternalAdjustment_C::GetResult() {
  Entry entry(*this);
  return *m_result;
}

}  // namespace BalanceBusiness
