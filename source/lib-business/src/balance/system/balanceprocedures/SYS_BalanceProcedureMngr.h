#pragma once
// The balance procedure manager: starts zero, tare, initial zero, waiting for
// stability and adjustment on the platform, owns the one procedure the module runs,
// remembers who asked (an observer, a key, or a host connection) and reports the
// outcome to it: the observer, or the running application and a reply line.
//
// Threads: the Execute operations come from application, key and host threads; the
// platform's state words on its weighing thread; the waiting-for-stability outcomes on
// the weight thread and the timer thread. One recursive mutex guards the current
// procedure, the observer and the flags; the Execute operations hold it across the
// platform's request, so a state word that comes before the reply waits for the
// registration. Observers, the application, key control and host replies are called
// with the mutex released, in the order the outcomes happened (a start before its
// finish). Lock order: application lock, this mutex, user-data mutex.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/command/SYS_KVELCommandObserver.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "system/timer/SYS_TimerObserver.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace PlatformCore {
class SYS_Timer_C;
}

namespace BalanceBusiness {

class SYS_BalanceProcedureMngr_C : public PlatformCore::WP_BalanceStateObserver_I,
                                   public PlatformCore::PLX_BalanceStateObserver_I,
                                   public SYS_NVDataObserver_I,
                                   public SYS_KVELCommandObserver_I {
 public:
  static SYS_BalanceProcedureMngr_C* Instance();

  // Subscribes to the NV store, the balance-state manager, the host commands, the
  // platform balance manager and the weight manager; once.
  virtual void Init();
  // Leaves them again and drops a procedure without finishing it (program end, tests).
  void Release();
  bool On_BeforeKVELCommand(int connection, const char* line) override;
  virtual void On_CFAReset_Started() { m_cfaReset.store(true); }

  // Platform state words (weighing thread).
  void On_BalanceOperatingStateChanged(int32_t state) override;
  // Balance-state manager callbacks.
  void On_KORB_Finished() override {}
  void On_KORB_Started() override {}
  void On_KORB_Triggered() override {}
  void On_EnterServiceMode() override;

  [[nodiscard]] bool ExecuteZeroProcess(SYS_BalanceProcedureObserver_I* observer, bool byKey);
  [[nodiscard]] bool ExecuteTareProcess(SYS_BalanceProcedureObserver_I* observer, bool byKey);
  [[nodiscard]] bool ExecuteWaitingForStability(SYS_BalanceProcedureObserver_I* observer);
  [[nodiscard]] bool ExecuteInitialZero(SYS_BalanceProcedureObserver_I* observer);
  [[nodiscard]] bool ExecuteCalibrationProcess(Utilities::WP_STATE_tBalAdjustMethod method, double weight,
                                               SYS_BalanceProcedureObserver_I* observer, bool byKey);
  [[nodiscard]] bool ExecuteInternalAdjustmentProcess(double weight1, double weight2,
                                                      PlatformCore::intAdjustProcess step,
                                                      SYS_BalanceProcedureObserver_I* observer, bool byKey);
  void ExecuteInoperableZeroProcess(bool byKey);
  void ExecuteInoperableTareProcess(bool byKey);
  void ExecuteImmediateZero();

  void DoCancel();
  void AbortBalanceProcedure();
  // Forgets the observer; returns once no call to it runs on another thread, so that
  // it may be destroyed then.
  void StopBalanceProcedureObserver(SYS_BalanceProcedureObserver_I* observer);
  void setConnectionId(int id) { m_connection.store(id); }
  int getConnectionId() const { return m_connection.load(); }
  // Valid while the caller holds no expectation beyond the call: the procedure may end
  // on another thread at any time. Prefer GetCurrentLoadCellState.
  SYS_BalanceProcedure_C* GetCurrentProcedure();
  bool GetCurrentLoadCellState(SYS_LoadCellState_ST& record);
  bool IsProcedureInProgress();
  bool isTriggeredByKey();
  bool isProcedureObserverNull();
  bool IsCFAResetStarted() const { return m_cfaReset.load(); }
  bool IsKorbStarted() const { return m_korbStarted; }
  bool IsKorbTriggered() const { return m_korbTriggered; }
  void IncreaseServiceCounter();

  // The platform calls without the observer check; refused while a procedure runs.
  [[nodiscard]] bool DoZero();
  [[nodiscard]] bool DoTare();
  [[nodiscard]] bool DoInitZero();
  [[nodiscard]] bool DoWFS();
  [[nodiscard]] bool DoJustification(Utilities::WP_STATE_tBalAdjustMethod method, double weight);
  [[nodiscard]] bool DoInternalJustification(double weight1, double weight2, PlatformCore::intAdjustProcess step);

  // Inside an observer's On_BalanceProcedureFinish: the module's data as they were when
  // the procedure ended; elsewhere the platform's current ones.
  static SYS_ProcedureEndData_ST EndData();

  // For the procedures (mutex held by the caller).
  bool IsCurrent(const SYS_BalanceProcedure_C* procedure) const;
  bool IsByKey() const { return m_byKey; }
  bool HasObserver() const { return m_observer != nullptr; }
  void BalanceProcedure_Finished(SYS_BalanceProcedure_C* procedure);
  void StartWaitingTimer(unsigned seconds);
  void StopWaitingTimer();
  void SetWaitingForStability(SYS_BalanceProcedureDoWFS_C* procedure) { m_waiting.store(procedure); }

  // Holds the mutex for a scope; on leaving the outermost one, the calls collected
  // meanwhile run without it.
  class Section {
   public:
    explicit Section(SYS_BalanceProcedureMngr_C& manager);
    ~Section();
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

   private:
    SYS_BalanceProcedureMngr_C& m_manager;
  };

 private:
  SYS_BalanceProcedureMngr_C();

  // A call that runs after the mutex is released.
  struct Note {
    enum Kind { kObserverStart, kObserverFinish, kApplicationStart, kApplicationFinish, kReply, kKeyControl } kind;
    SYS_BalanceProcedureObserver_I* observer{nullptr};
    int32_t a{0};
    int32_t b{0};
    std::string text;
    SYS_ProcedureEndData_ST end{};  // an observer's finish: taken when the procedure ended
  };
  void Post(Note note);
  void Deliver();
  void Run(const Note& note);
  void StartBalanceProcedure();
  void ReportKey(int32_t process, int32_t function);
  std::string ReplyLine(int32_t type, SYS_BalanceProcedureState_E status);
  bool CanStart() const { return m_observer == nullptr && !m_current; }
  bool Accepted(int result, const char* what);

  // The weight and timer parts of waiting for stability.
  class WaitingTap : public SYS_WeightObserver_I, public PlatformCore::SYS_TimerObserver_I {
   public:
    explicit WaitingTap(SYS_BalanceProcedureMngr_C& manager) : m_manager(manager) {}
    void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
    void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;

   private:
    SYS_BalanceProcedureMngr_C& m_manager;
  };

  std::recursive_mutex m_mutex;
  int m_depth{0};  // nesting of Sections on the owning thread
  std::unique_ptr<SYS_BalanceProcedure_C> m_current;
  SYS_BalanceProcedureObserver_I* m_observer{nullptr};  // not owned
  bool m_byKey{false};
  std::atomic<int> m_connection{0};
  Utilities::WP_STATE_tBalAdjustMethod m_method{0};
  double m_weight{0};
  const bool m_korbStarted{false};
  const bool m_korbTriggered{false};
  std::atomic<bool> m_cfaReset{false};
  std::atomic<bool> m_initialised{false};

  WaitingTap m_tap{*this};
  std::unique_ptr<PlatformCore::SYS_Timer_C> m_timer;  // never destroyed while it may fire
  std::atomic<SYS_BalanceProcedureDoWFS_C*> m_waiting{nullptr};

  std::mutex m_outMutex;  // the notes and the deliverer
  std::condition_variable m_delivered;
  std::deque<Note> m_notes;
  bool m_delivering{false};
  SYS_BalanceProcedureObserver_I* m_calling{nullptr};  // the observer being called
  std::thread::id m_deliverer;
};

}  // namespace BalanceBusiness
