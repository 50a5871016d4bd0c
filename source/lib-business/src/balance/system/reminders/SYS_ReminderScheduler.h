#pragma once
// Everything that falls due with the calendar: routine-test schedules, test-weight
// calibration dates, weighing-profile certificates, the service date and the change of
// day, turned into balance events. Due events of routine tests are held back while a
// process runs and raised by the 60 s timer once it has ended.
//
// One mutex guards the scheduler and every reminder. Balance events are raised under
// it, so a test's due, notice and clear reach the user interface in order (the
// notifier never waits). The application's slots, the process question, the trigger
// and the PC link are called with it released: the application lock comes first.
// IsTestDue is asked on every weight and reads an atomic.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/reminders/SYS_Reminders.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

class SYS_ReminderScheduler_C : public SYS_NVDataObserver_I,
                                public PlatformCore::SYS_TimerObserver_I,
                                private SYS_ReminderHost_I {
 public:
  static constexpr unsigned kHeldBackMs = 60000;
  static constexpr uint8_t kTestWeights = 10;
  static constexpr uint8_t kProfiles = 3;

  static SYS_ReminderScheduler_C* Instance();
  // The instance if there is one; never creates it.
  static SYS_ReminderScheduler_C* Existing();
  // Unsubscribes, stops and deletes every reminder and timer; for the end of the
  // program and for tests. No timer may be firing meanwhile.
  static void Uninit();

  void Init();
  bool IsInitialised() const { return m_initialised.load(); }
  void RoutineTestDone(uint32_t type);
  bool GetNextDueInfo(uint32_t type, Utilities::SYS_Clock_ST& clock, uint16_t& hours);
  bool GetRetryInfo(uint32_t type, CFG_TestRetry_ST& retry);
  void SetRetryInfo(uint32_t type, const CFG_TestRetry_ST& retry);
  bool GetAdjustmentRetryInfo(CFG_AdjustmentRetry_ST& retry);
  void SetAdjustmentRetryInfo(const CFG_AdjustmentRetry_ST& retry);
  bool IsTestDue(uint32_t type) const;
  void On_ScheduleEvent(uint32_t type, uint32_t event);
  void On_WeighingProfileEvent(uint32_t index, uint32_t event);
  void On_TestWeightEvent(uint32_t index, uint32_t event);
  void HandleDateTimeChange();
  void ResetServiceReminder();
  bool CheckIsNewDay();
  // A balance procedure, triggered adjustment or processing application runs.
  static bool isProcessOngoing();

  void On_NVDataChange(uint16_t id) override;
  void On_NVArrayDataChange(uint16_t id, uint16_t index) override;
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;

  // For tests and the user interface: what is held back, in list order.
  std::vector<uint32_t> HeldBackEvents();

 private:
  SYS_ReminderScheduler_C() = default;
  ~SYS_ReminderScheduler_C() override;

  SYS_ReminderHost_I& Host() { return *this; }
  // SYS_ReminderHost_I
  void ScheduleEventLocked(uint32_t type, uint32_t event) override;
  void RaiseLocked(uint32_t event) override;
  void Later(std::function<void()> action) override;
  bool Now(Utilities::SYS_Clock_ST& clock) override;
  void RunTick(const std::function<void()>& tick) override;

  // Runs work under the mutex, then what it left for later, then raises what it held
  // back when the application's slot has ended the process.
  void Run(const std::function<void()>& work);
  void FlushHeldBackLocked();
  bool CalibrationReminderFlag();
  void RefreshDueFlagsLocked();
  void InitTestWeightsAndProfilesLocked(bool flag);

  std::mutex m_mutex;
  std::atomic<bool> m_initialised{false};
  bool m_subscribed{false};
  bool m_ongoing{false};                                 // asked before the mutex was taken
  std::vector<std::function<void()>>* m_later{nullptr};  // of the pass under way
  bool m_heldBackInPass{false};
  std::vector<uint32_t> m_heldBack;
  std::unique_ptr<PlatformCore::SYS_Timer_C> m_timer;
  std::unique_ptr<SYS_ServiceReminder_C> m_service;
  std::array<std::unique_ptr<SYS_TestReminder_C>, kRoutineTestTypes> m_tests;
  std::unique_ptr<SYS_AdjustmentReminder_C> m_adjustment;
  std::array<std::unique_ptr<SYS_TestWeightsReminder_C>, kTestWeights> m_testWeights;
  std::array<std::unique_ptr<SYS_CalibrationReminder_C>, kProfiles> m_profiles;
  std::unique_ptr<SYS_NewDayReminder_C> m_newDay;
  std::array<std::atomic<bool>, kRoutineTestTypes> m_due{};
};

}  // namespace BalanceBusiness
