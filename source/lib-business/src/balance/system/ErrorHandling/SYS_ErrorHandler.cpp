/*
 * Turns reported exceptions and general error codes into a severity level, a last-error entry, a
 * history record and, for the higher levels, an event or the Error state. A worker thread takes
 * one report per call of run, while HandleErrorCode enters on its caller's thread; both meet in
 * HandleErrorCodeState. The current events in m_rows and the current log are guarded by
 * m_tableMutex, the stored level and the suspended flag by m_raiseMutex where they must agree.
 * Init must come before Startup, and after Startup no level is raised until
 * ResumeExceptionProcessing.
 */
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"
#include "time/SYS_TimeManager_C.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/ErrorHandling/SYS_ErrorHandler";
constexpr const char* kName = "Error Handler";
// Source of table rows that stand for a general error code alone. ExceptionToErrorLevel passes
// over them, so their current event is set through ErrorCodeToErrorLevel.
constexpr uint32_t kGeneralOnly = 2001;
constexpr uint32_t kAnySub = 255;
// Wildcard of kLogRows, whereas kAnySub belongs to m_rows. They cannot be exchanged: 255 in a log
// row would match sub-code 255 and nothing else.
constexpr uint32_t kAnyLogSub = 65535;
constexpr uint16_t kCalibrationDataFlag = 40067;
constexpr uint32_t kLevelingException = 1407;

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// One rule of the history log: an exception that matches source and subCode is stored with kind as
// the record's category and detail as its error number.
struct LogRow {
  uint32_t source;
  uint32_t subCode;  // kAnyLogSub: any
  uint32_t kind;
  uint32_t detail;
  bool leveling;
};

// The rows with several sub-codes are spread out; the first match wins.
constexpr LogRow kLogRows[] = {
    {92, kAnyLogSub, 4, 8, false},   {2, kAnyLogSub, 3, 19, false},  {14, 11, 1, 11, false},
    {14, 12, 1, 12, false},          {14, 13, 1, 13, false},         {14, 14, 1, 14, false},
    {14, 15, 1, 15, false},          {15, 1, 2, 16, false},          {15, 2, 2, 17, false},
    {15, 3, 2, 18, false},           {1407, 1, 4, 4, true},          {1407, 0, 4, 5, true},
    {63, kAnyLogSub, 4, 6, false},   {52, kAnyLogSub, 4, 7, false},  {77, kAnyLogSub, 4, 27, false},
    {89, kAnyLogSub, 4, 28, false},  {121, 1, 4, 29, false},         {121, 2, 4, 29, false},
    {121, 3, 4, 29, false},          {1424, 1, 4, 30, false},        {64, kAnyLogSub, 5, 9, false},
    {1416, kAnyLogSub, 5, 9, false}, {20, kAnyLogSub, 4, 31, false}, {61, kAnyLogSub, 4, 31, false},
    {78, kAnyLogSub, 4, 31, false},  {129, 1, 7, 0, false},          {kGeneralOnly, kAnyLogSub, 250, 250, false},
};

class DefaultClockWriter final : public SYS_ClockWriter_I {
 public:
  // The system clock is set in UTC, hence the conversion first. The result decides whether
  // ResetLostClock goes on to the module clock, which gets the local time.
  bool SetSystemClock(const Utilities::SYS_Clock_ST& local) override {
    auto* time = PlatformCore::SYS_TimeManager_C::Instance();
    Utilities::SYS_Clock_ST utc{};
    time->ConvertSYSToGTMClock(local, utc);
    return time->SetActualClockToSys(utc);
  }
  void SetModuleClock(const Utilities::SYS_Clock_ST& local) override {
    ADP_SystemParameter_I::setActualClockToRTC(local);
  }
};
DefaultClockWriter g_defaultClock;

std::mutex g_instanceMutex;
SYS_ErrorHandler_C* g_instance = nullptr;

void Event(uint32_t event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

void ToError() {
  // Entering Error again would first leave it, and its Leave clears the status.
  (void)SYS_StateMachine_C::Instance()->ChangeSystemStateUnlessIn(SYS_STATE_ERROR);
}
}  // namespace

// Creates the handler at the first call. A call after Uninit makes a new one, which has no thread
// until Init and Startup have run.
SYS_ErrorHandler_C* SYS_ErrorHandler_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == nullptr) g_instance = new SYS_ErrorHandler_C();
  return g_instance;
}

void SYS_ErrorHandler_C::Uninit() {
  SYS_ErrorHandler_C* handler = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    handler = g_instance;
    g_instance = nullptr;
  }
  // Deleted outside the lock, because the destructor stops the worker and a call of Instance()
  // made meanwhile would otherwise block on it.
  delete handler;
}

// Each row gives the general code, the exception source, the sub-code, the level and the current
// event, which starts at 0. Lookups take the first match, so the order counts: source 64 with
// sub-code 1 gives code 103 and with 3 gives 101, while a lookup by code 101 stops at the row of
// source 1416.
SYS_ErrorHandler_C::SYS_ErrorHandler_C()
    : runnable(kName),
      m_rows{{4, 63, kAnySub, 2, 0},
             {5, 92, kAnySub, 2, 0},
             {6, kGeneralOnly, kAnySub, 2, 0},
             {7, 52, kAnySub, 2, 0},
             {9, 77, kAnySub, 2, 0},
             {16, kGeneralOnly, kAnySub, 2, 0},
             {17, kGeneralOnly, kAnySub, 2, 0},
             {100, kGeneralOnly, kAnySub, 1, 0},
             {102, 20, kAnySub, 1, 0},
             {203, 61, kAnySub, 1, 0},
             {204, 78, kAnySub, 1, 0},
             {101, 1416, kAnySub, 2, 0},
             {103, 64, 1, 1, 0},
             {101, 64, 2, 2, 0},
             {101, 64, 3, 2, 0},
             {101, 64, 4, 2, 0},
             {104, 89, kAnySub, 2, 0},
             {105, 121, kAnySub, 2, 0},
             {200, 1407, kAnySub, 4, 0},
             {201, 1424, kAnySub, 1, 0},
             {106, kGeneralOnly, kAnySub, 1, 0},
             {202, 129, 1, 2, 0},
             {250, 15, kAnySub, 1, 0},
             {250, 2, kAnySub, 1, 0},
             {250, 14, kAnySub, 1, 0},
             {0, 0, kAnySub, 0, 0}} {}

SYS_ErrorHandler_C::~SYS_ErrorHandler_C() {
  std::unique_ptr<PlatformCore::COR_Thread_C> thread;
  {
    std::lock_guard<std::mutex> lock(m_threadMutex);
    thread = std::move(m_thread);
  }
  if (!thread) return;
  // Set before the empty report is posted, so that run sees it as soon as it wakes and returns
  // without handling the message.
  m_stopping.store(true);
  // The thread waits for a report: one empty report ends the wait.
  auto* queue = PlatformCore::SYS_Exception_C::Instance();
  queue->SetActive(true);
  (void)queue->PostException(0, 0);
  thread->Stop();
}

void SYS_ErrorHandler_C::Init() {
  std::lock_guard<std::mutex> lock(m_threadMutex);
  if (!m_thread) m_thread = std::make_unique<PlatformCore::COR_Thread_C>();
}

// Resets the level and puts processing into the discarding, suspended state even if the thread has
// already been started; only the start is skipped then.
void SYS_ErrorHandler_C::Startup() {
  m_status.store(SYS_ERROR_HANDLER_NONE);
  m_suspended.store(true);
  m_store.store(false);
  std::lock_guard<std::mutex> lock(m_threadMutex);
  if (!m_thread) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", "Thread handler is nullptr.");
    return;
  }
  if (m_thread->IsStarted()) return;
  PlatformCore::ThreadAttributes_ST attributes;
  attributes.startSuspended = true;
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 100;
  if (m_thread->Start(this, attributes))
    m_parkPending = true;
  else
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", "Error handler thread not started.");
}

// The caller must hold m_threadMutex, which guards both the thread and m_parkPending. If the
// thread has not parked within two seconds, the resume is attempted all the same.
void SYS_ErrorHandler_C::ResumeThreadLocked() {
  if (!m_thread) return;
  if (m_parkPending) {
    // The thread keeps a suspension asked for until it has parked, and a resume before
    // that is lost: wait for the park, which follows at once (the thread's first loop,
    // or the end of the wait that the empty report ended).
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (m_thread->GetState() != PlatformCore::COR_Thread_C::kSuspended && m_thread->IsStarted() &&
           std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_parkPending = false;
  }
  if (!m_thread->Resume()) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", "Error handler thread not resumed.");
}

// With discard false only the flags change: the thread goes on taking, classifying and logging
// reports, but their levels are not raised until the resume. With discard true the thread is
// parked and the queue turned off as well.
void SYS_ErrorHandler_C::SuspendExceptionProcessing(bool discard) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "Suspend error exception processing");
  const bool wasStoring = m_store.exchange(!discard);
  // The old values tell a repeat from a change: a discarding call after a storing one finds
  // wasStoring true and goes on, while a second discarding call finds it false and returns.
  const bool wasSuspended = m_suspended.exchange(true);
  // A discarding suspend also follows one that kept storing (standby, then power save).
  if (!discard || (wasSuspended && !wasStoring)) return;
  {
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_thread && m_thread->GetState() == PlatformCore::COR_Thread_C::kRunning && m_thread->Suspend())
      m_parkPending = true;
  }
  auto* queue = PlatformCore::SYS_Exception_C::Instance();
  // Ends the thread's wait so that it reaches its suspension.
  (void)queue->PostException(0, 0);
  queue->SetActive(false);
}

void SYS_ErrorHandler_C::ResumeExceptionProcessing() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "Resume error exception processing");
  m_store.store(true);
  uint32_t status = 0;
  {
    std::lock_guard<std::mutex> lock(m_raiseMutex);
    // A call while processing is not suspended ends here, so a stored level is not raised a second
    // time.
    if (!m_suspended.exchange(false)) return;
    status = m_status.load();
  }
  {
    std::lock_guard<std::mutex> lock(m_threadMutex);
    ResumeThreadLocked();
  }
  PlatformCore::SYS_Exception_C::Instance()->SetActive(true);
  // Runs after both locks are released, since it may send an event or change the system state.
  RaiseStatus(status);
}

void SYS_ErrorHandler_C::RaiseStatus(uint32_t status) {
  switch (status) {
    case SYS_ERROR_HANDLER_WARNING:
      Event(kEventWarning);
      break;
    case SYS_ERROR_HANDLER_CRITICAL:
      Event(kEventCritical);
      break;
    case SYS_ERROR_HANDLER_FATAL:
      ToError();
      break;
    default:
      break;
  }
}

int SYS_ErrorHandler_C::OperatingMode() {
  return static_cast<int>(PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false));
}

// Handles at most one report per call, blocking in GetException until there is one. Returns 1 when
// the handler is being destroyed and 0 otherwise; each other path that took a report counts it
// through Classified, since WaitUntilClassified would otherwise run into its limit.
int SYS_ErrorHandler_C::run(void*) {
  PlatformCore::OS_Message_ST message{};
  auto* mailbox = PlatformCore::SYS_Exception_C::Instance();
  const uint32_t result = mailbox->GetException(&message);
  if (m_stopping.load()) return 1;
  // The only reader: the count is this report's.
  const uint64_t taken = result == PlatformCore::SYS_Exception_C::kDone ? mailbox->TakenTotal() : 0;
  if (m_suspended.load() && !m_store.load()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Discard the error exception info: [%d]:[%d]",
                      static_cast<int>(message.id), static_cast<int>(message.parameter));
    Classified(taken);
    return 0;
  }
  if (result != PlatformCore::SYS_Exception_C::kDone || message.id == 0) {
    Classified(taken);
    return 0;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Collect the error exception info: [%d]:[%d]",
                    static_cast<int>(message.id), static_cast<int>(message.parameter));
  const SYS_ExceptionInfo_ST exception{message.id, message.parameter};
  const uint32_t code = ExceptionToErrorCode(exception);
  const int mode = OperatingMode();
  // In these two modes the error is only noted as the last error. A clear notes code 0: source 63
  // with sub-code 1 gives code 4, with sub-code 0 it gives 0.
  if (mode == 1 || mode == 2) {
    UTL_DataOwner_C::Instance()->SetLastErrorCode(
        static_cast<SYS_GeneralErrorCode_E>(exception.subCode != 0 ? code : 0), exception.code, exception.subCode);
    Classified(taken);
    return 0;
  }
  // Once a critical or fatal level is stored, further reports are counted but not acted upon, so
  // the first serious error stays the current one.
  const uint32_t status = m_status.load();
  if (status != SYS_ERROR_HANDLER_CRITICAL && status != SYS_ERROR_HANDLER_FATAL)
    HandleErrorCodeState(code, exception, 0, taken);
  Classified(taken);
  return 0;
}

void SYS_ErrorHandler_C::Classified(uint64_t taken) {
  if (taken == 0) return;
  {
    std::lock_guard<std::mutex> lock(m_classifiedMutex);
    if (taken <= m_classified) return;
    m_classified = taken;
  }
  m_classifiedChanged.notify_all();
}

void SYS_ErrorHandler_C::Acting(bool on) {
  {
    std::lock_guard<std::mutex> lock(m_classifiedMutex);
    m_acting = on;
  }
  m_classifiedChanged.notify_all();
}

bool SYS_ErrorHandler_C::WaitUntilClassified(std::chrono::milliseconds limit) {
  if (m_suspended.load()) return true;
  // Fixed at entry: with 5 reports posted the wait ends at 5 classified, and a sixth that arrives
  // meanwhile does not prolong it. The result is false only when the limit passes first.
  const uint64_t posted = PlatformCore::SYS_Exception_C::Instance()->PostedTotal();
  std::unique_lock<std::mutex> lock(m_classifiedMutex);
  return m_classifiedChanged.wait_for(lock, limit,
                                      [&] { return m_classified >= posted || m_acting || m_stopping.load(); });
}

// Works on the caller's thread and skips the queue. The exception code 0 passed on marks a general
// error, and a state other than 0 replaces the level from the table.
void SYS_ErrorHandler_C::HandleErrorCode(uint32_t code, uint32_t subCode, uint32_t state) {
  const uint32_t status = m_status.load();
  if (status == SYS_ERROR_HANDLER_CRITICAL || status == SYS_ERROR_HANDLER_FATAL) return;
  if (OperatingMode() == 0)
    HandleErrorCodeState(code, SYS_ExceptionInfo_ST{0, subCode}, state);
  else
    UTL_DataOwner_C::Instance()->SetLastErrorCode(static_cast<SYS_GeneralErrorCode_E>(code), 0, subCode);
}

void SYS_ErrorHandler_C::HandleErrorCodeState(uint32_t code, const SYS_ExceptionInfo_ST& exception, uint32_t state,
                                              uint64_t taken) {
  // Done before the history row is written, so that the row is stamped from the clock as reset.
  if (code == 103) ResetLostClock();
  if (code == 7) {
    const uint16_t one = 1;
    if (PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(kCalibrationDataFlag, &one, sizeof one, nullptr) != 0)
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "system data %d not written", kCalibrationDataFlag);
  }
  // A clear of the last interruptive error lets the timers that it stopped run again.
  const bool interrupted = exception.code != 0 && exception.subCode == 0 && AnyCriticalRowActive();
  // Each stored level and whether it is raised now are one step against a resume: a
  // resume raises what it finds stored, so a level stored while suspended is raised by
  // the resume alone, never by both. The level is stored before the history row, which
  // others may watch for.
  bool suspended = false;
  const auto storeLevel = [&](uint32_t level) {
    std::lock_guard<std::mutex> lock(m_raiseMutex);
    m_status.store(level);
    suspended = m_suspended.load();
  };
  if (exception.code != 0) {
    // The level is worked out before storeLevel takes m_raiseMutex, so that lock and m_tableMutex
    // are not held together.
    storeLevel(ExceptionToErrorLevel(exception));
    // A levelling clear (sub-code 0) stores nothing but ends the remembered error, so
    // that the next levelling error is logged again.
    if (exception.subCode != 0 || exception.code == kLevelingException) SetErrorHistory(exception);
  } else {
    storeLevel(ErrorCodeToErrorLevel(code));
    SetErrorHistory(code, exception.subCode);
  }
  if (state != 0) storeLevel(state);
  // Compares with the state noted before the table was changed: timers run again only when this
  // clear ended the last active critical row.
  if (interrupted && !AnyCriticalRowActive()) SYS_PendingCalls::InterruptiveErrorCleared();
  // Classified: a waiting start-up may read the status now, before the Error state
  // below (which needs the state lock the start-up may hold) is reached.
  Classified(taken);

  const uint32_t status = m_status.load();
  auto* owner = UTL_DataOwner_C::Instance();
  switch (status) {
    case SYS_ERROR_HANDLER_WARNING:
    case SYS_ERROR_HANDLER_CRITICAL:
    case SYS_ERROR_HANDLER_FATAL:
      owner->SetLastErrorCode(static_cast<SYS_GeneralErrorCode_E>(code), exception.code, exception.subCode);
      if (!suspended) {
        // Acting may wait for the state lock a waiting start-up holds: it stops waiting.
        if (taken != 0) Acting(true);
        RaiseStatus(status);
        if (taken != 0) Acting(false);
      }
      break;
    case SYS_ERROR_HANDLER_LEVELING:
      owner->SetLastLevelingErrorStatus(
          static_cast<SYS_Leveling_Error_Status_E>(ExceptionToLevelingErrorStatus(exception) ? 1 : 0));
      SYS_ELevelingMngr_C::Wake();  // its poll may be paused
      break;
    default:
      break;
  }
}

void SYS_ErrorHandler_C::ResetLostClock() {
  const Utilities::SYS_Clock_ST clock{{1, 1, 2020}, {0, 0, 0, 0}};
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Reset date for RTC lost: %d-%d-%d", clock.date.year,
                    clock.date.month, clock.date.day);
  SYS_ClockWriter_I* writer = m_clockWriter.load();
  if (writer == nullptr) writer = &g_defaultClock;
  // The module clock is written only if the system clock took the value, so a refused reset does
  // not leave the module alone with the new time. The notices below go out in either case.
  if (writer->SetSystemClock(clock)) writer->SetModuleClock(clock);
  SYS_PendingCalls::HandleDateTimeChange();
  SYS_PendingCalls::UpdatePowerSaveMode();
  Event(kEventClockReset);
}

uint32_t SYS_ErrorHandler_C::ExceptionToErrorCode(const SYS_ExceptionInfo_ST& exception) const {
  // The table is constant apart from the current events, which this does not read.
  for (const Row& row : m_rows) {
    if (row.source != exception.code) continue;
    // Sub-code 0 matches the first row of its source, so a clear still finds a code: source 64
    // gives 103. Source 64 with sub-code 9 fits none of its rows and gives kNoCode.
    if (row.subCode == exception.subCode || row.subCode == kAnySub || exception.subCode == 0) return row.code;
  }
  return kNoCode;
}

// Also records the sub-code as the row's current event, so it changes the table and must run once
// per report. Source 63 with sub-code 5 gives level 2 and event 5, source 64 with sub-code 9 gives
// 0, and a source without a row is fatal.
uint32_t SYS_ErrorHandler_C::ExceptionToErrorLevel(const SYS_ExceptionInfo_ST& exception) {
  if (exception.code == 0) return 0;
  std::lock_guard<std::mutex> lock(m_tableMutex);
  bool known = false;
  for (Row& row : m_rows) {
    if (row.source != exception.code || row.source == kGeneralOnly) continue;
    known = true;
    // A clear without a pending error.
    if (exception.subCode == 0 && row.currentEvent == 0) return 0;
    if (row.subCode == exception.subCode || row.subCode == kAnySub) {
      row.currentEvent = exception.subCode;
      return row.level;
    }
  }
  // A known exception with a sub-code the table has no row for is not acted upon; an
  // unknown exception is fatal.
  return known ? 0u : static_cast<uint32_t>(SYS_ERROR_HANDLER_FATAL);
}

uint32_t SYS_ErrorHandler_C::ErrorCodeToErrorLevel(uint32_t code) {
  std::lock_guard<std::mutex> lock(m_tableMutex);
  for (Row& row : m_rows) {
    if (row.code != code) continue;
    // A general code brings no sub-code to the table, so 1 marks the row as active.
    row.currentEvent = 1;
    return row.level;
  }
  return 0;
}

uint32_t SYS_ErrorHandler_C::GetCurrentEventOfGeneralError(uint32_t code) {
  std::lock_guard<std::mutex> lock(m_tableMutex);
  for (const Row& row : m_rows)
    if (row.code == code) return row.currentEvent;
  return 0;
}

bool SYS_ErrorHandler_C::GetGeneralErrorDetail(uint32_t code, uint32_t& source, uint32_t& event) {
  std::lock_guard<std::mutex> lock(m_tableMutex);
  for (const Row& row : m_rows) {
    if (row.code != code) continue;
    source = row.source;
    event = row.currentEvent;
    return true;
  }
  // An unknown code yields source 0 with event 1, so callers must look at the result and not at
  // the event.
  source = 0;
  event = 1;
  return false;
}

bool SYS_ErrorHandler_C::AnyCriticalRowActive() {
  std::lock_guard<std::mutex> lock(m_tableMutex);
  return std::any_of(std::begin(m_rows), std::end(m_rows),
                     [](const Row& row) { return row.level == SYS_ERROR_HANDLER_CRITICAL && row.currentEvent != 0; });
}

bool SYS_ErrorHandler_C::IsCriticalErrorOccured() {
  const int mode = OperatingMode();
  if (mode == 1 || mode == 2) return false;
  uint32_t source = 0;
  uint32_t event = 0;
  bool log = false;
  {
    std::lock_guard<std::mutex> lock(m_tableMutex);
    const Row* found = std::find_if(std::begin(m_rows), std::end(m_rows), [](const Row& row) {
      return row.level == SYS_ERROR_HANDLER_CRITICAL && row.currentEvent != 0;
    });
    if (found == std::end(m_rows)) return false;
    source = found->source;
    event = found->currentEvent;
    // One in a hundred of the calls that find an error is logged: the first, the 101st, the 201st.
    // The line is written after the lock is released.
    log = (m_criticalCalls++ % 100) == 0;
  }
  if (log)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL,
                      "SYS_ErrorHandler_C::IsCriticalErrorOccured, source: %d, currentEvent: %d, opMode: %d",
                      static_cast<int>(source), static_cast<int>(event), mode);
  return true;
}

CFG_ErrorLog_ST SYS_ErrorHandler_C::GetCurrentErrorLog() {
  std::lock_guard<std::mutex> lock(m_tableMutex);
  return m_currentLog;
}

void SYS_ErrorHandler_C::SetCurrentErrorLog(const CFG_ErrorLog_ST& record) {
  std::lock_guard<std::mutex> lock(m_tableMutex);
  m_currentLog = record;
}

void SYS_ErrorHandler_C::SetErrorHistory(const SYS_ExceptionInfo_ST& exception) {
  if (!m_store.load()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Non store the error exception info: [%d]:[%d]",
                      static_cast<int>(exception.code), static_cast<int>(exception.subCode));
    return;
  }
  // Source 1416 with sub-code 1 leaves no history row; with sub-code 2 it is stored as category 5,
  // number 9.
  if (exception.code == 1416 && exception.subCode == 1) return;
  const LogRow* row = std::find_if(std::begin(kLogRows), std::end(kLogRows), [&](const LogRow& candidate) {
    return candidate.source == exception.code &&
           (candidate.subCode == kAnyLogSub || candidate.subCode == exception.subCode);
  });
  if (row == std::end(kLogRows)) {
    // An exception without a rule is stored as category 4, number 0, but its clear is not.
    if (exception.subCode != 0) Store(4, 0, exception.code, exception.subCode);
    return;
  }
  if (row->leveling) {
    bool store = false;
    {
      std::lock_guard<std::mutex> lock(m_tableMutex);
      uint32_t& last = row->subCode == kAnyLogSub ? m_lastLevelingAny : m_lastLevelingExact;
      // A row is written on the change to a levelling error only. Once a clear has been seen,
      // sub-codes 1, 1, 0, 1 in turn store at the first and the last: the 0 sets the remembered
      // detail to 5, which lets the next 4 through.
      store = row->detail == 4 && last != 4;
      last = row->detail;
    }
    if (store) Store(4, 4, exception.code, exception.subCode);
    return;
  }
  Store(row->kind, row->detail, exception.code, exception.subCode);
}

void SYS_ErrorHandler_C::SetErrorHistory(uint32_t code, uint32_t subCode) {
  if (!m_store.load()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Non store the error code: [%d]", static_cast<int>(code));
    return;
  }
  (void)subCode;
  // Codes without a case, 103 among them, leave no row when reported this way; the numbers are
  // fixed per code and do not depend on the sub-code.
  switch (code) {
    case 4:
      Store(4, 6, 63, 1);
      break;
    case 6:
      Store(4, 26, 0, 0);
      break;
    case 7:
      Store(4, 7, 0, 0);
      break;
    case 9:
      Store(4, 27, 77, 1);
      break;
    case 16:
      Store(4, 24, 0, 0);
      break;
    case 17:
      Store(4, 25, 0, 0);
      break;
    case 106:
      Store(6, 0, 0, 0);
      break;
    case 202:
      Store(7, 0, 0, 0);
      break;
    default:
      break;
  }
}

void SYS_ErrorHandler_C::Store(uint32_t kind, uint32_t detail, uint32_t code, uint32_t subCode) {
  CFG_ErrorLog_ST record{};
  record.category = kind;
  record.errorNumber = detail;
  record.detail1 = code;
  record.detail2 = subCode;
  (void)SYS_ClockSource_C::GetActualClock(record.clock);
  std::string user = OperatingMode() == 2 ? std::string("Service") : SYS_PendingCalls::LoggedInUser();
  if (user.empty()) user = "---";
  // One byte stays free for the terminating zero, which the zeroed record already holds; longer
  // names are cut.
  const size_t length = std::min<size_t>(user.size(), sizeof record.userName - 1);
  std::memcpy(record.userName, user.data(), length);
  SetCurrentErrorLog(record);
  (void)UTL_HistoryMngr_C::Instance()->StoreErrorLog(record);  // a failed write is logged there
}

}  // namespace BalanceBusiness
