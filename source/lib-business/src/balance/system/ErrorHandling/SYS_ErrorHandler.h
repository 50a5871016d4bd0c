#pragma once
// The error handler: the thread "Error Handler" takes the platform's exception
// reports one by one, classifies each through a fixed table into a general error code
// and a level, records an error-log entry, remembers the last error, and acts by
// level: a warning or critical balance event, or the Error state at once.
//
// The status is atomic; the table's current events, the levelling memory and the
// current record sit under a small mutex that is never held while an event is raised
// or the state changed.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "balance/system/core/SYS_ClockTypes.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace BalanceBusiness {

enum SYS_ErrorHandlerState_E : uint32_t {
  SYS_ERROR_HANDLER_NONE = 0,
  SYS_ERROR_HANDLER_WARNING = 1,
  SYS_ERROR_HANDLER_CRITICAL = 2,
  SYS_ERROR_HANDLER_FATAL = 3,
  SYS_ERROR_HANDLER_LEVELING = 4,
};

struct SYS_ExceptionInfo_ST {
  uint32_t code{0};
  uint32_t subCode{0};
};

// Where code 103 (clock lost) writes the reset clock; the default is the time manager
// and the weighing module's clock.
class SYS_ClockWriter_I {
 public:
  virtual ~SYS_ClockWriter_I() = default;
  // The local clock; false when the system did not take it.
  virtual bool SetSystemClock(const Utilities::SYS_Clock_ST& local) = 0;
  virtual void SetModuleClock(const Utilities::SYS_Clock_ST& local) = 0;
};

class SYS_ErrorHandler_C : public PlatformCore::runnable {
 public:
  static constexpr uint32_t kEventWarning = 640;
  static constexpr uint32_t kEventCritical = 641;
  static constexpr uint32_t kEventClockReset = 127;
  static constexpr uint32_t kNoCode = 250;

  static SYS_ErrorHandler_C* Instance();
  // Stops the thread and deletes the singleton.
  static void Uninit();

  ~SYS_ErrorHandler_C() override;

  void Init();
  void Startup();
  void SuspendExceptionProcessing(bool discard);
  void ResumeExceptionProcessing();
  void HandleErrorCode(uint32_t code, uint32_t subCode, uint32_t state);

  SYS_ErrorHandlerState_E GetStatus() const { return static_cast<SYS_ErrorHandlerState_E>(m_status.load()); }
  void SetStatus(SYS_ErrorHandlerState_E state) { m_status.store(state); }
  bool IsSuspended() const { return m_suspended.load(); }
  bool IsStoring() const { return m_store.load(); }

  // Waits until every report posted before the call has been classified (its status
  // set), at most the limit; at once when processing is suspended, and when the thread
  // acts on a status (it may need the state lock the caller holds). False when it gave up.
  bool WaitUntilClassified(std::chrono::milliseconds limit);

  bool IsCriticalErrorOccured();
  uint32_t GetCurrentEventOfGeneralError(uint32_t code);
  bool GetGeneralErrorDetail(uint32_t code, uint32_t& source, uint32_t& event);
  uint32_t ErrorCodeToErrorLevel(uint32_t code);
  uint32_t ExceptionToErrorLevel(const SYS_ExceptionInfo_ST& exception);
  uint32_t ExceptionToErrorCode(const SYS_ExceptionInfo_ST& exception) const;
  bool ExceptionToLevelingErrorStatus(const SYS_ExceptionInfo_ST& exception) const { return exception.subCode == 1; }

  CFG_ErrorLog_ST GetCurrentErrorLog();
  void SetCurrentErrorLog(const CFG_ErrorLog_ST& record);

  // nullptr goes back to the default. Tests only.
  void SetClockWriter(SYS_ClockWriter_I* writer) { m_clockWriter.store(writer); }

  int run(void* argument) override;

 private:
  struct Row {
    uint32_t code;
    uint32_t source;
    uint32_t subCode;
    uint32_t level;
    uint32_t currentEvent;
  };
  static constexpr size_t kRows = 26;

  SYS_ErrorHandler_C();
  // taken: the mailbox's count of the report being handled, 0 for a direct call.
  void HandleErrorCodeState(uint32_t code, const SYS_ExceptionInfo_ST& exception, uint32_t state, uint64_t taken = 0);
  void Classified(uint64_t taken);
  void Acting(bool on);
  void ResetLostClock();
  void SetErrorHistory(const SYS_ExceptionInfo_ST& exception);
  void SetErrorHistory(uint32_t code, uint32_t subCode);
  void Store(uint32_t kind, uint32_t detail, uint32_t code, uint32_t subCode);
  void RaiseStatus(uint32_t status);
  // A level-2 row with a current event, without the log line of IsCriticalErrorOccured.
  bool AnyCriticalRowActive();
  // With m_threadMutex held.
  void ResumeThreadLocked();
  static int OperatingMode();

  std::atomic<uint32_t> m_status{SYS_ERROR_HANDLER_NONE};
  std::atomic<bool> m_suspended{true};
  std::atomic<bool> m_store{false};
  // Orders a stored level's raise decision against a resume (never held while raising).
  std::mutex m_raiseMutex;
  std::atomic<bool> m_stopping{false};
  std::unique_ptr<PlatformCore::COR_Thread_C> m_thread;
  std::mutex m_threadMutex;
  bool m_parkPending{false};  // a suspension asked for that the thread may not have reached
  std::atomic<SYS_ClockWriter_I*> m_clockWriter{nullptr};

  std::mutex m_classifiedMutex;
  std::condition_variable m_classifiedChanged;
  uint64_t m_classified{0};  // the mailbox's count of the last report classified
  bool m_acting{false};      // the thread raises a status (an event, the Error state)

  std::mutex m_tableMutex;
  Row m_rows[kRows];
  uint32_t m_lastLevelingExact{0};
  uint32_t m_lastLevelingAny{0};
  CFG_ErrorLog_ST m_currentLog{};
  unsigned m_criticalCalls{0};
};

}  // namespace BalanceBusiness
