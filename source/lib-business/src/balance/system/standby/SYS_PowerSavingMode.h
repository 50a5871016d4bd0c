#pragma once
// Power saving on a weekly schedule (balance settings 60027) or on the power key: the
// start time is announced to the user interface, which enters power saving; the
// display, USB, network and weighing electronics are switched off in state 4, and the
// end time (or any exit) restarts the system.
//
// Threads: the timers fire on the scheduler thread; the enter and exit calls come
// from the user interface, the settings changes from the business message thread, the
// state machine's calls from whichever thread changes state. One mutex guards the
// phase, counter and settings copy; it is never held while the state changes, an
// event is raised or a power-off step runs, since those call back into other managers.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

// The power-off steps' reach into the system. The default asks the device manager
// about USB sticks, writes the sysfs files below
// the sandbox root, sets GPIO lines through the platform's GPIO driver and runs the
// unbind, link and governor lines through the command service.
class SYS_PowerOffPort_I {
 public:
  virtual ~SYS_PowerOffPort_I() = default;
  // devicePath: the device's own path; resolved below the root here.
  virtual bool WriteFile(const std::string& devicePath, const std::string& text);
  virtual bool SetGpio(const std::string& chip, unsigned line, bool high);
  virtual bool RunCommand(const std::string& commandLine);
  virtual bool SetLedEnabled(bool on);
  virtual void Wait(unsigned ms);
  // The device manager's USB sticks: one connected, and all of them let go.
  virtual bool IsMemoryStickConnected();
  virtual bool IsUsbReadyForPowerSave();
};

class SYS_PowerSavingMode_C : public PlatformCore::SYS_TimerObserver_I, public SYS_NVDataObserver_I {
 public:
  static constexpr uint16_t kBalanceSettings = 60027;
  static constexpr unsigned kScheduleMs = 60000;
  static constexpr unsigned kUsbWaitMs = 500;
  static constexpr unsigned kDelayMs = 2000;
  static constexpr unsigned kUsbWaitTicks = 20;

  enum Phase_E : uint32_t { kWaitStart = 1, kAnnounced = 2, kSaving = 3 };

  static SYS_PowerSavingMode_C* Instance();
  static SYS_PowerSavingMode_C* Existing();
  // Stops the timers and drops the instance (program end, tests); no timer may be
  // firing meanwhile.
  static void Uninit();
  // nullptr goes back to the system's own. Tests only, while nothing runs.
  static void SetPowerOffPort(SYS_PowerOffPort_I* port);

  // Minutes from now (hour × 60 + minute, weekday 0 Monday … 6 Sunday) to target on a
  // weekday whose bit is set in mask; 0 when the mask names no weekday.
  static uint32_t MinutesUntil(uint32_t nowMinutes, unsigned weekday, uint32_t targetMinutes, uint8_t mask);

  void Init();
  void UpdatePowerSaveMode();
  void EnableTimingSaveMode() { UpdatePowerSaveMode(); }
  void DisableTimingSaveMode();
  void ResetPowerSaveMode();
  void EnterPowerSave();
  void EnterPowerSaveByKey();
  void ExitPowerSave();
  void DisablePowerSaveModeByForce();

  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;
  void On_NVDataChange(uint16_t id) override;

  bool IsEnabled() const { return m_enabled.load(); }
  uint32_t GetPhase() const { return m_phase.load(); }
  uint32_t GetCounter() const { return m_counter.load(); }
  bool IsScheduleRunning() const { return m_schedule.IsRunning(); }

 private:
  SYS_PowerSavingMode_C();
  ~SYS_PowerSavingMode_C() override;
  bool Initialised(int line) const;
  bool ReadSettings();
  // Minutes until the start (phase 1) or end time, with the settings copy.
  uint32_t CounterLocked(bool toStart);
  // The checks shared by both enter paths; false when entering stops there.
  bool MayEnter(int line);
  void StartUsbWaitOrDelay(bool byKey);
  void UsbWaitTick(bool byKey);
  void EnterPowerSaveTimer();
  // State 4 and the power-off steps.
  void EnterNow();
  void ExcutePowerSave();

  std::mutex m_mutex;
  std::atomic<bool> m_initialised{false};
  std::atomic<bool> m_subscribed{false};
  std::atomic<bool> m_enabled{false};
  std::atomic<uint32_t> m_phase{kWaitStart};
  std::atomic<uint32_t> m_counter{0};
  std::atomic<unsigned> m_usbTicks{0};
  std::atomic<bool> m_lastReady{false};
  uint8_t m_settings[16]{};  // bytes 0 to 15 of 60027, under m_mutex
  PlatformCore::SYS_Timer_C m_schedule{this};
  PlatformCore::SYS_Timer_C m_keyUsbWait{this};
  PlatformCore::SYS_Timer_C m_usbWait{this};
  PlatformCore::SYS_Timer_C m_keyDelay{this};
  PlatformCore::SYS_Timer_C m_delay{this};
};

}  // namespace BalanceBusiness
