#pragma once
// The reminder objects the scheduler owns: routine-test schedules, service date,
// adjustment retry record, test-weight calibration dates, weighing-profile
// certificates and the change of day. None has a lock of its own: every operation
// runs with the scheduler's mutex held (its host), their timer ticks included.

#include <cstdint>
#include <functional>
#include <memory>

#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

// What a reminder needs of its scheduler; every call is made with the mutex held.
class SYS_ReminderHost_I {
 public:
  virtual ~SYS_ReminderHost_I() = default;
  virtual void ScheduleEventLocked(uint32_t type, uint32_t event) = 0;
  virtual void RaiseLocked(uint32_t event) = 0;
  // Runs once the mutex is released (application slots, other managers).
  virtual void Later(std::function<void()> action) = 0;
  virtual bool Now(Utilities::SYS_Clock_ST& clock) = 0;
  // Takes the mutex (and asks whether a process runs first) and runs tick under it.
  virtual void RunTick(const std::function<void()>& tick) = 0;
};

class SYS_ReminderBase_C : public PlatformCore::SYS_TimerObserver_I {
 public:
  explicit SYS_ReminderBase_C(SYS_ReminderHost_I& host) : m_host(host) {}
  ~SYS_ReminderBase_C() override;
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;
  bool TimerRunning() const { return m_timer && m_timer->IsRunning(); }

 protected:
  virtual void Tick() = 0;
  void CreateTimer();
  void StartTimer(unsigned ms);
  void StopTimer();
  SYS_ReminderHost_I& m_host;
  std::unique_ptr<PlatformCore::SYS_Timer_C> m_timer;
};

class SYS_TestReminder_C : public SYS_ReminderBase_C {
 public:
  static constexpr unsigned kCheckMs = 60000;
  SYS_TestReminder_C(SYS_ReminderHost_I& host, uint32_t type) : SYS_ReminderBase_C(host), m_type(type) {}

  void Init();
  void UpdateContextualSetting();
  void Reset(bool keepDueDate);
  bool ReadSettingData(bool initial);
  bool CheckTestReminder();
  void RoutineTestDone();
  bool IsTestDue() const { return m_state == 2; }
  bool GetNextDueInfo(Utilities::SYS_Clock_ST& clock, uint16_t& hours) const;
  void GetRetryInfo(CFG_TestRetry_ST& retry) const { retry = m_retry; }
  void SetRetryInfo(const CFG_TestRetry_ST& retry);
  uint32_t State() const { return m_state; }

  static uint16_t SettingsId(uint32_t type) { return static_cast<uint16_t>(61113 + type); }

 protected:
  void Tick() override;

 private:
  void SetUp(bool keepDueDate);
  void WriteNextDue();
  void WriteRetry();
  void Event(uint32_t event) { m_host.ScheduleEventLocked(m_type, event); }

  uint32_t m_type;
  bool m_haveSettings{false};
  bool m_inactive{false};  // a damaged schedule record
  CFG_TestSchedule_ST m_schedule{};
  uint8_t m_failure[2]{};  // the test's two failure-handling settings
  uint32_t m_state{0};     // 0 idle, 1 notice given, 2 due
  CFG_NextDue_ST m_next{};
  CFG_TestRetry_ST m_retry{};
  uint32_t m_minutesLeft{0};
  uint32_t m_lead{0};
  uint32_t m_repeat{0};
};

class SYS_ServiceReminder_C : public SYS_ReminderBase_C {
 public:
  using SYS_ReminderBase_C::SYS_ReminderBase_C;
  void Init();
  void UpdateContextualSetting();
  bool IsServiceDateDue() const { return m_due; }
  bool IsServiceReminderOn() const { return m_on; }

 protected:
  void Tick() override { Check(); }

 private:
  void Check();
  bool m_on{false};
  bool m_due{false};
  uint32_t m_dueDay{0};
};

class SYS_AdjustmentReminder_C {
 public:
  void Init();
  void UpdateContextualSetting();
  void GetRetryInfo(CFG_AdjustmentRetry_ST& retry) const { retry = m_retry; }
  void SetRetryInfo(const CFG_AdjustmentRetry_ST& retry);

 private:
  CFG_AdjustmentRetry_ST m_retry{};
};

class SYS_TestWeightsReminder_C : public SYS_ReminderBase_C {
 public:
  SYS_TestWeightsReminder_C(SYS_ReminderHost_I& host, uint8_t index) : SYS_ReminderBase_C(host), m_index(index) {}
  void Init(bool calibrationReminder);
  void UpdateContextualSetting(bool calibrationReminder);
  bool IsTestWeightsDateDue() const { return m_inUse && m_hoursLeft == 0; }

 protected:
  void Tick() override { Check(); }

 private:
  void Check();
  void Event(uint32_t event);
  uint8_t m_index;
  bool m_inUse{false};
  bool m_flag{false};
  uint32_t m_hoursLeft{0};
};

class SYS_CalibrationReminder_C : public SYS_ReminderBase_C {
 public:
  SYS_CalibrationReminder_C(SYS_ReminderHost_I& host, uint8_t index) : SYS_ReminderBase_C(host), m_index(index) {}
  void Init(bool calibrationReminder);
  void UpdateContextualSetting(bool calibrationReminder);

 protected:
  void Tick() override { Check(false); }

 private:
  void Check(bool first);
  void Event(uint32_t event);
  uint8_t m_index;
  bool m_flag{false};
  bool m_inUse{false};
  uint32_t m_state{0};  // 0 none, 1 notice given, 2 expired
  uint32_t m_hoursLeft{0};
};

// Sets the new-export-file flag once per calendar day. The day it last saw is kept,
// so a clock set back (within a day) does not give that day a second time.
class SYS_NewDayReminder_C : public SYS_ReminderBase_C {
 public:
  static constexpr unsigned kTickMs = 30000;
  using SYS_ReminderBase_C::SYS_ReminderBase_C;
  void UpdateContextualSetting();
  bool CheckIsNewDay();

 protected:
  void Tick() override { (void)CheckIsNewDay(); }

 private:
  bool m_haveDay{false};
  uint32_t m_day{0};  // day number of the day in progress
};

}  // namespace BalanceBusiness
