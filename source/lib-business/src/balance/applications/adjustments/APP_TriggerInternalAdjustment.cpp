/*
 * Runs the internal adjustment steps beside the application currently on the balance, started
 * either automatically or by a host command. Init prepares the run; an automatic start goes
 * straight on to On_Start, while a host start waits until setCommandId supplies the connection and
 * the command word. From then on the inherited step engine drives the run and calls back into the
 * hooks here, which raise events, answer the host and choose the end state. Suspending and
 * resuming weights is deferred, because those calls wait for deliveries in progress and must not
 * hold the application lock.
 */
#include "balance/applications/adjustments/APP_TriggerInternalAdjustment.h"

#include <cstdio>

#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/adjustments/APP_TriggerInternalAdjustment";
constexpr uint32_t kEventAutomaticStarting = 114;
constexpr uint32_t kEventEndedWithoutResult = 116;
constexpr uint32_t kEventAutomaticCancelled = 117;
// Status values for sendReply. ReplyText treats any status other than done and started as a
// refusal.
constexpr uint32_t kReplyDone = 1;
constexpr uint32_t kReplyStarted = 2;
constexpr uint32_t kReplyNotDone = 7;

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, auto... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, args...);
}

SYS_InternalAdjustmentTrigger_C* Trigger() { return SYS_InternalAdjustmentTrigger_C::Instance(); }

void RaiseEvent(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(
      static_cast<BalanceInterface::BalanceEvent_E>(event));
}

bool TwoWayWord(const std::string& word) { return word == "XD7" || word == "XD8"; }

// Adding 0.0 turns a negative zero into a plain zero, so no "-0" is printed for it.
std::string Fixed(double value, uint32_t decimals) {
  char text[48] = {};
  std::snprintf(text, sizeof text, "%.*f", static_cast<int>(decimals), value + 0.0);
  return text;
}
}  // namespace

APP_TriggerInternalAdjustment_C::~APP_TriggerInternalAdjustment_C() {
  // The trigger drops it without a Release: every source of calls is cut while the
  // object is still whole, each waiting for a delivery under way.
  SYS_WeightMngr_C::Instance()->Unsubscribe(this);
  SYS_MemStorageMngr_C::Instance()->Unsubscribe(static_cast<SYS_NVDataObserver_I*>(this));
  SYS_BalanceProcedureMngr_C::Instance()->StopBalanceProcedureObserver(this);
  ReturnUnloadTimer();
}

// --- start --------------------------------------------------------------------------------

bool APP_TriggerInternalAdjustment_C::Init(uint32_t startMode) {
  SYS_CallRecorder::Record("TriggeredAdjustment::Init", startMode);
  if (startMode < APP_START_TEMPERATURE || startMode > APP_START_HOST_COMMAND) return false;
  const auto mode = static_cast<APP_StartMode_E>(startMode);
  {
    // A refusal left over from an earlier host start would make the next setCommandId answer "not
    // done" for a run that was accepted.
    Entry entry(*this);
    m_refusalPending = false;
    m_awaitingCommand = false;
  }
  if (mode == APP_START_HOST_COMMAND) {
    // Refused before the type is taken, so a run under way keeps its own.
    if (!Trigger()->startManualProcess()) {
      Entry entry(*this);
      // The connection is not known yet, so the refusal is only noted; setCommandId sends it.
      m_refusalPending = true;
      return false;
    }
    Trigger()->setAsCommandType();
  }
  // The as-found test is left out only after levelling, and only when flags 1 and 5 of the retry
  // record are both set.
  bool skipAsFound = false;
  if (mode == APP_START_AFTER_LEVELING) {
    CFG_AdjustmentRetry_ST retry{};
    if (SYS_ReminderScheduler_C::Instance()->GetAdjustmentRetryInfo(retry))
      skipAsFound = retry.flags[1] != 0 && retry.flags[5] != 0;
  }
  {
    Entry entry(*this);
    if (HaveBeenDestructed() || m_released) return false;
    // A result still shown gives way to the new run.
    if (m_state == APP_AdjustmentState_E_AsFoundFailed || m_state == APP_AdjustmentState_E_Finished)
      m_state = APP_AdjustmentState_E_Idle;
    m_connection = -1;
    m_word.clear();
    // The run number lets the deferred suspend and resume tell their own run from a later one.
    ++m_run;
    // Set before the base Init resumes the weights, so that a ReconcileWeights still queued from
    // the previous run finds them wanted and does not suspend them.
    m_wantWeights = true;
  }
  APP_UserApplBase_C::Init(mode);  // resumes this object's weights and loads its settings
  Entry entry(*this);
  WantWeights(true);
  m_skipAsFound = skipAsFound;
  m_postpone = false;
  m_startReplied = false;
  if (mode == APP_START_HOST_COMMAND) {
    m_awaitingCommand = true;  // no step before the connection is known
    return true;
  }
  (void)On_Start();
  // Also returned when On_Start declines; a start refused by the weight status or the levelling is
  // handled in OnStartRefused.
  return true;
}

// Follows a host Init, whether that was accepted or refused. After a refusal it answers this host
// and leaves the run under way untouched; while a command is awaited it starts the run; otherwise
// it only replaces the connection and word used for later replies.
void APP_TriggerInternalAdjustment_C::setCommandId(int connection, const std::string& word) {
  SYS_CallRecorder::Record("TriggeredAdjustment::setCommandId " + std::to_string(connection) + " " + word);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if (m_refusalPending) {
    // The trigger refused the start: the run under way is not this host's.
    m_refusalPending = false;
    // sendReply reads the connection, word and result from the members, so they are swapped for
    // one reply and put back, all under the same Entry. With result 4 (not started), "XD7" is
    // answered "XD7 E 0" and "TST3" is answered "TST3 I".
    const int keptConnection = m_connection;
    const std::string keptWord = m_word;
    m_connection = connection;
    m_word = word;
    const int32_t keptResult = m_result->result;
    m_result->result = APP_ADJUSTMENT_NOT_STARTED;
    sendReply(kReplyNotDone);
    m_result->result = keptResult;
    m_connection = keptConnection;
    m_word = keptWord;
    return;
  }
  m_connection = connection;
  m_word = word;
  if (!m_awaitingCommand) return;
  // Cleared before the start, so a second call cannot start the run again.
  m_awaitingCommand = false;
  (void)On_Start();
}

void APP_TriggerInternalAdjustment_C::OnStartAccepted() {
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "triggered internal adjustment starts");
  RaiseEvent(kEventAutomaticStarting);
  SuspendCurrent();
}

void APP_TriggerInternalAdjustment_C::OnStartRefused(int32_t result) {
  // Stored before the reply, whose text depends on it.
  m_result->result = result;
  if (HostStart()) sendReply(kReplyNotDone);
  SuspendSelf();
}

void APP_TriggerInternalAdjustment_C::OnStepAccepted(uint32_t testType) {
  // One "started" per run, at the as-found test or the adjustment.
  if (!HostStart() || m_startReplied || testType == 3) return;
  // When both an as-found test and the adjustment run, only the first of them is reported; Init
  // clears the flag for the next run.
  m_startReplied = true;
  sendReply(kReplyStarted);
}

// --- events and weights -------------------------------------------------------------------

void APP_TriggerInternalAdjustment_C::ExecuteProcessingEvent(uint32_t event) {
  SYS_CallRecorder::Record("TriggeredAdjustment::ExecuteProcessingEvent", event);
  if (event == 13 || event == 25) return;  // no start by event
  APP_InternalAdjustment_C::ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event));
}

void APP_TriggerInternalAdjustment_C::setCancelManual(bool manual) {
  SYS_CallRecorder::Record("TriggeredAdjustment::setCancelManual", manual ? 1 : 0);
  Entry entry(*this);
  m_cancelByUser = manual;
}

bool APP_TriggerInternalAdjustment_C::IsProcessing() {
  Entry entry(*this);
  // Answered by the trigger, not from m_state, so it need not match the state of this object.
  return Trigger()->checkIsInAutoTrigger();
}

void APP_TriggerInternalAdjustment_C::On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  {
    // Weights can already arrive while a host start waits for its command; in Idle they must not
    // reach the step engine. The Entry ends before the base call, which takes its own.
    Entry entry(*this);
    if (m_state == APP_AdjustmentState_E_Idle) return;
  }
  APP_InternalAdjustment_C::On_StableWeight(weight);
}

void APP_TriggerInternalAdjustment_C::On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) {
  {
    Entry entry(*this);
    if (m_state == APP_AdjustmentState_E_Idle) return;
  }
  APP_InternalAdjustment_C::On_WeightUpdate(weight);
}

void APP_TriggerInternalAdjustment_C::PrintResults() {
  SYS_CallRecorder::Record("TriggeredAdjustment::PrintResults");
  APP_InternalAdjustment_C::PrintResults();
}

// --- end ------------------------------------------------------------------------------------

uint32_t APP_TriggerInternalAdjustment_C::ErrorCancelReason(uint32_t /*state*/, uint32_t abortCode) {
  // Codes 1 to 3 count as a module abort: code 2 gives reason 5 and, in an automatic run, also
  // asks for postponing. Code 4 gives reason 7 and postpones nothing.
  if (abortCode < 1 || abortCode > 3) return kCancelOther;
  // The module aborted: the trigger tries an automatic run again later.
  if (!HostStart()) m_postpone = true;
  return kCancelModuleAbort;
}

// Decides whether a result stays on show. A failed as-found test stays in Finished when blocking,
// even for a host; without blocking, an automatic run stays in AsFoundFailed and a host run ends.
// For the other reasons only an automatic run with a failed result stays, in Finished. For
// example, an automatic run that passed with a warning goes straight to Idle with event 116.
void APP_TriggerInternalAdjustment_C::EnterFinishedState(APP_AdjustmentFinishReason_E reason, bool blocking) {
  bool ended = false;
  if (reason == APP_FINISH_AS_FOUND_FAILED) {
    if (blocking) {
      SetState(APP_AdjustmentState_E_Finished);
    } else if (HostStart()) {
      ended = true;
    } else {
      SetState(APP_AdjustmentState_E_AsFoundFailed);
    }
  } else if (m_result->result != APP_ADJUSTMENT_FAILED || HostStart()) {
    ended = true;
  } else {
    SetState(APP_AdjustmentState_E_Finished);
  }
  if (ended) {
    // The state changes first, so whoever handles the event already finds Idle.
    SetState(APP_AdjustmentState_E_Idle);
    RaiseEvent(kEventEndedWithoutResult);
  }
}

void APP_TriggerInternalAdjustment_C::OnRunEnded(bool cancelled) {
  // A pass with warning counts as done. For the two-way words the refusal depends on the result:
  // cancelled by the user gives "E 1", cancelled otherwise "E 0".
  if (HostStart()) sendReply(cancelled || m_result->result == APP_ADJUSTMENT_FAILED ? kReplyNotDone : kReplyDone);
  if (cancelled) RaiseEvent(kEventAutomaticCancelled);
  SuspendSelf();
  ResumeCurrent();
}

void APP_TriggerInternalAdjustment_C::On_Finish() {
  Entry entry(*this);
  // Only takes a shown result away. There is no way back to post, since the current application
  // was suspended, not replaced.
  SetState(APP_AdjustmentState_E_Idle);
}

// --- the current application and this object's weights --------------------------------------

void APP_TriggerInternalAdjustment_C::SuspendCurrent() {
  // Copied now, because m_run may have moved on by the time the deferred part runs.
  const uint64_t run = m_run;
  Defer([this, run] {
    auto current = APP_ApplicationManager_C::Instance()->CurrentApplication();
    if (!current) return;
    {
      std::lock_guard<std::mutex> lock(m_currentMutex);
      // Taken over even when the application is already suspended. If run 5 starts before the
      // resume of run 4 has executed, that resume finds 5 instead of 4 and gives up, and run 5
      // resumes the application at its own end. Suspend and Resume thus stay paired.
      m_suspendedRun = run;
      if (m_suspendedCurrent.lock() == current) return;  // still suspended by an earlier run
      m_suspendedCurrent = current;
    }
    current->Suspend();  // waits for a weight delivery in progress: unlocked
  });
}

void APP_TriggerInternalAdjustment_C::ResumeCurrent() {
  const uint64_t run = m_run;
  Defer([this, run] {
    std::shared_ptr<APP_UserApplBase_C> suspended;
    {
      std::lock_guard<std::mutex> lock(m_currentMutex);
      if (m_suspendedRun != run) return;  // a later run holds it
      suspended = m_suspendedCurrent.lock();
      m_suspendedCurrent.reset();
    }
    // One that was replaced meanwhile is gone; the new one was never suspended here.
    if (suspended && APP_ApplicationManager_C::Instance()->CurrentApplication() == suspended) suspended->Resume();
  });
}

void APP_TriggerInternalAdjustment_C::SuspendSelf() { WantWeights(false); }

// Records the wish and leaves the work to ReconcileWeights, which reads the latest wish, so
// several queued calls end in the same state. Call it with the application lock held.
void APP_TriggerInternalAdjustment_C::WantWeights(bool want) {
  m_wantWeights = want;
  Defer([this] { ReconcileWeights(); });
}

bool APP_TriggerInternalAdjustment_C::GetsWeights() {
  // Waits for a reconciliation under way, so the answer is never a half-finished change.
  std::lock_guard<std::mutex> reconcile(m_selfMutex);
  return m_selfSubscribed;
}

void APP_TriggerInternalAdjustment_C::ReconcileWeights() {
  // Held across Suspend and Resume so that two threads cannot cross them. It is taken before the
  // application lock, so this must not run inside an Entry.
  std::lock_guard<std::mutex> reconcile(m_selfMutex);
  bool want = false;
  {
    Entry entry(*this);
    want = m_wantWeights && !HaveBeenDestructed();
  }
  // Both wait for a weight delivery in progress: without the lock.
  if (want && !m_selfSubscribed) {
    Resume();
  } else if (!want && m_selfSubscribed) {
    Suspend();
  }
  m_selfSubscribed = want;
}

// --- texts -----------------------------------------------------------------------------------

std::string APP_TriggerInternalAdjustment_C::ResultUserName() {
  return HostStart() ? SYS_System_C::GetCurrentUserName() : std::string("System internal");
}

void APP_TriggerInternalAdjustment_C::NotifyState(const APP_AdjustmentStateData_ST& data) {
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_TriggerInternalAdjustmentStateChanged(data);
}

// Builds the host's answer from the command word. With three decimals, a deviation of 0.02 and the
// text "0.020 %", a finished "XD7" reads: XD7 A "100.000 %" "100.020 %" "0.020 %".
std::string APP_TriggerInternalAdjustment_C::ReplyText(const std::string& word, uint32_t status, int32_t result,
                                                       double deviation, const char* deviationText,
                                                       double referenceWeight) {
  switch (status) {
    case kReplyStarted:
      return word + (TwoWayWord(word) ? " B 0" : " B");
    case kReplyDone: {
      const uint32_t decimals = APP_ApplicationManager_C::Instance()->getCreationDecimalLen(deviation);
      // Here the deviation is turned from percent into weight: 0.02 % of a reference of 200 is
      // 0.04.
      if (word == "TST3") return word + " A \"" + Fixed(deviation / 100.0 * referenceWeight, decimals) + "\"";
      if (TwoWayWord(word))
        return word + " A \"" + Fixed(100.0, decimals) + " %\" \"" + Fixed(100.0 + deviation, decimals) + " %\" \"" +
               deviationText + "\"";
      return word + " A";
    }
    default:
      if (TwoWayWord(word))
        return word + (result == APP_ADJUSTMENT_FAILED || result == APP_ADJUSTMENT_CANCELLED_BY_USER ? " E 1" : " E 0");
      return word + " I";
  }
}

void APP_TriggerInternalAdjustment_C::sendReply(uint32_t status) {
  // Init resets both values, so an automatic run has nobody to answer and the reply is only
  // logged.
  if (m_connection < 0 || m_word.empty()) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "sendReply %d without a connection", static_cast<int>(status));
    return;
  }
  const std::string text =
      ReplyText(m_word, status, m_result->result, m_correctionValue, m_result->correction, m_result->referenceWeight);
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "sendReply %s", text.c_str());
  (void)PlatformCore::DEV_CommDeviceMngr_C::Instance()->SendDataAndEOL(m_connection, text);
}

}  // namespace BalanceBusiness
