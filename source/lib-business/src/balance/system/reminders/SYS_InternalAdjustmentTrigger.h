#pragma once
// The automatic internal adjustment (KORB): a start-up series, a temperature change
// since the last success, up to three times of day and the end of a levelling each
// arm a 60 s quiet countdown, after which the triggered internal adjustment starts.
// Postponed adjustments are retried with growing pauses; a failed one blocks the
// automatic starts until an adjustment passes.
//
// Threads: timers on the scheduler thread, host lines on the device manager's thread,
// settings changes on the writer's, levelling and touches on the user interface's,
// results on the business message or procedure thread. One mutex serialises every
// status change and every timer start or stop; the status is set before it is
// released, and the application's Init, the balance events and the PC link are
// called after, so a second start finds the status already taken. Everything the
// decisions read from other managers is read before the mutex is taken. The host
// hook and the interaction and pause flags are lock-free.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "balance/system/command/SYS_KVELCommandObserver.h"
#include "system/SYS_Clock.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

class APP_TriggerInternalAdjustment_C;

enum AdjustmentTriggerStatus_E : uint32_t {
  AdjustmentTriggerStatus_None = 0,
  AdjustmentTriggerStatus_Series = 1,
  AdjustmentTriggerStatus_Armed = 2,
  AdjustmentTriggerStatus_Countdown = 3,
  AdjustmentTriggerStatus_Interrupted = 4,
  AdjustmentTriggerStatus_Doing = 5,
  AdjustmentTriggerStatus_WaitLevel = 6,
  AdjustmentTriggerStatus_Blocked = 7,
  AdjustmentTriggerStatus_DoingBlocked = 8,
};

enum APP_AdjustmentTriggerType_E : uint32_t {
  APP_ADJUSTMENT_TRIGGER_NONE = 0,
  APP_ADJUSTMENT_TRIGGER_SERIES = 1,
  APP_ADJUSTMENT_TRIGGER_TEMPERATURE = 2,
  APP_ADJUSTMENT_TRIGGER_LEVELING = 3,
  APP_ADJUSTMENT_TRIGGER_TIME = 4,
  APP_ADJUSTMENT_TRIGGER_COMMAND = 5,
  APP_ADJUSTMENT_TRIGGER_MANUAL = 6,
};

class SYS_InternalAdjustmentTrigger_C : public PlatformCore::SYS_TimerObserver_I, public SYS_KVELCommandObserver_I {
 public:
  static constexpr uint32_t kCountdownSeconds = 60;
  static constexpr unsigned kCheckMs = 10000;
  static constexpr unsigned kScheduleMs = 60000;
  static constexpr unsigned kFirstRetryMs = 240000;
  static constexpr uint16_t kRetryLimit = 640;
  static constexpr size_t kTimeEntries = 3;

  struct TimeEntry {
    Utilities::SYS_Time_ST time{};
    uint32_t minutes{0};  // of the day
  };
  // Bytes 188 to 209 of user data 61116.
  using PlanBytes = std::array<uint8_t, 22>;
  // How a host line counts: kLineInteraction, or ignored always, from a printer
  // connection or from a second display.
  enum LineKind_E { kLineInteraction = 0, kLineIgnored = 1, kLineIgnoredFromPrinter = 2, kLineIgnoredFromDisplay = 3 };

  static SYS_InternalAdjustmentTrigger_C* Instance();
  // The instance if there is one; never creates it.
  static SYS_InternalAdjustmentTrigger_C* Existing();
  // Unsubscribes, stops and deletes the timers and the instance (program end, tests).
  // No timer may be firing meanwhile.
  static void Uninit();

  void Init();
  // id: 61156, 61116 or 60123 changed; 0 after the clock was set.
  void UpdateContextualSetting(uint16_t id);
  void SetLevelingIsDone();
  void enterInLevel();
  bool On_BeforeKVELCommand(int connection, const char* line) override;
  void DoInterAction();
  void setPauseTrigger(bool pause);
  bool startManualProcess();
  void setAsManualType();
  void setAsCommandType();
  // result: APP_AdjustmentResult_E of the adjustment that ran.
  void autoTriggerDone(uint32_t result);
  void setLastSuccessTemperature(double temperature);
  uint32_t getTriggerType();
  uint32_t getStartType();
  Utilities::SYS_Time_ST getTriggerTimeValue();
  bool checkIsInTrigger();
  bool checkIsInAutoTrigger();
  std::shared_ptr<APP_TriggerInternalAdjustment_C> getTriggerClassPoint();
  // The triggered adjustment of the trigger there is; none without one. Creates nothing.
  static std::shared_ptr<APP_TriggerInternalAdjustment_C> ExistingTriggerClassPoint();
  // The triggered adjustment Init creates: the built-in class unless a test gives a
  // factory (empty: the built-in class again).
  using AdjustmentFactory = std::function<std::shared_ptr<APP_TriggerInternalAdjustment_C>()>;
  static void SetAdjustmentFactory(AdjustmentFactory factory);
  bool printResult();
  void onExecuteProcessingEvent(uint32_t event);
  // The Working state was entered: timers stopped by an error or power save run again.
  void On_WorkingStateEntered();
  // The last interruptive error was cleared: in Working the stopped timers run again
  // (elsewhere entering Working does it).
  void On_InterruptiveErrorCleared();

  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;

  // The enabled time entries of the plan in ascending order; entries with an hour or
  // minute out of range are skipped with a WARN line.
  static size_t ParseTimeEntries(const PlanBytes& plan, std::array<TimeEntry, kTimeEntries>& entries);
  static LineKind_E ClassifyLine(const char* line);

  // Read-outs for the user interface and tests.
  uint32_t GetStatus();
  uint32_t GetCountdown() const { return m_countdown.load(); }
  uint16_t GetRetryCounter();
  int64_t GetNextTimeValue();

 private:
  // What a pass found in the settings, read before the mutex is taken.
  struct Settings;
  // What other managers said, read before the mutex is taken.
  struct Inputs;
  // What a pass leaves to do once the mutex is released, in this order.
  struct Actions {
    std::vector<uint32_t> events;
    bool notifyPc{false};
    uint32_t initMode{0};  // 0: none
  };

  SYS_InternalAdjustmentTrigger_C() = default;
  ~SYS_InternalAdjustmentTrigger_C() override;

  static void ReadSettings(bool full, uint16_t id, Settings& settings);
  static bool ReadBlocked();
  static void ReadInputs(Inputs& inputs, bool countdownChecks);
  void Finish(Actions& actions);

  // All of these with m_mutex held.
  bool ApplySettingsLocked(const Settings& settings, bool full);
  void StopTimersLocked(bool check, bool schedule, bool countdown, bool retry);
  void HaltLocked();
  void SetStatusLocked(uint32_t status);
  unsigned SeriesIntervalMsLocked() const;
  bool SeriesConfiguredLocked() const;
  void ArmLocked(const Inputs& inputs, Actions& actions);
  void NextSeriesOrArmLocked(const Inputs& inputs, Actions& actions);
  void EnterTriggerLocked(uint32_t type, const Inputs& inputs, Actions& actions);
  void InterruptLocked(const Inputs& inputs, Actions& actions);
  void ActiveAdjustmentLocked(Actions& actions);
  void UpdateNextTimeScheduleLocked(const Inputs& inputs, Actions& actions);
  void CountdownTickLocked(const Inputs& inputs, Actions& actions);
  void ScheduleTickLocked(const Inputs& inputs, Actions& actions);
  void RearmLocked(const Inputs& inputs, Actions& actions);
  void Rearm(bool onlyInWorking, const char* why);

  std::mutex m_mutex;
  std::shared_ptr<APP_TriggerInternalAdjustment_C> m_application;
  std::unique_ptr<PlatformCore::SYS_Timer_C> m_checkTimer;
  std::unique_ptr<PlatformCore::SYS_Timer_C> m_countdownTimer;
  std::unique_ptr<PlatformCore::SYS_Timer_C> m_scheduleTimer;
  std::unique_ptr<PlatformCore::SYS_Timer_C> m_retryTimer;
  std::atomic<bool> m_subscribed{false};

  // Settings.
  bool m_selectable{false};
  bool m_permissible{false};
  bool m_enabled{false};
  uint16_t m_seriesCount{0};
  uint16_t m_seriesHours{0};
  double m_threshold{0};
  double m_preloadLimit{0};
  double m_lastSuccessTemperature{100.0};
  bool m_restrictionActive{false};
  bool m_temperatureOn{false};
  bool m_levelingOn{false};
  bool m_seriesOn{false};
  bool m_scheduleOn{false};
  uint8_t m_weekdays{0};
  std::array<TimeEntry, kTimeEntries> m_entries{};
  size_t m_entryCount{0};
  PlanBytes m_held{};  // bytes 188 to 209 of 61116 as last read

  // Working values.
  uint32_t m_triggerType{0};
  uint32_t m_startType{0};
  std::atomic<uint32_t> m_status{AdjustmentTriggerStatus_None};
  std::atomic<uint32_t> m_countdown{0};
  bool m_inSeries{false};
  bool m_retrying{false};
  uint16_t m_remainingSeries{0};
  uint16_t m_retryCounter{0};
  double m_lastWeight{0};
  int64_t m_nextTime{0};
  Utilities::SYS_Time_ST m_pendingTime{};
  bool m_firstStart{true};
  bool m_halted{false};  // the timers were stopped by an error or power save
  std::atomic<bool> m_interaction{false};
  std::atomic<bool> m_paused{false};
};

}  // namespace BalanceBusiness
