/*
 * Takes the balance into power saving on a weekly schedule or by key, and leaves it by a restart.
 * UpdatePowerSaveMode reads the settings and starts a minute timer; at the start time On_Timer
 * raises an event and waits for a call to EnterPowerSave. Both ways in then wait for the USB
 * sticks or a short delay and meet in EnterNow, which flushes user data, changes the state and
 * runs the power-off steps. m_phase tells whether the counter runs towards the start or the end
 * time. Until Init has run, the control calls log a warning and do nothing.
 */
#include "balance/system/standby/SYS_PowerSavingMode.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <exception>
#include <memory>
#include <thread>

#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/peripheral/linux/DEV_GPIODriverLinux.h"
#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "time/SYS_TimeManager_C.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/standby/SYS_PowerSavingMode";
constexpr uint32_t kEventPowerSaveIsDue = 654;
constexpr uint32_t kEventEnteringPowerSave = 662;
constexpr uint32_t kEventUsbNotReady = 663;
// Offsets into m_settings, which holds 16 bytes, so a new one must stay below 16. Start and end
// are those of power saving, not of the working day.
constexpr size_t kOn = 2;
constexpr size_t kEndHour = 3;
constexpr size_t kEndMinute = 4;
constexpr size_t kStartHour = 7;
constexpr size_t kStartMinute = 8;
constexpr size_t kWeekdays = 11;

std::mutex g_instanceMutex;
SYS_PowerSavingMode_C* g_instance = nullptr;
SYS_PowerOffPort_I g_defaultPort;
// Never null, since SetPowerOffPort replaces nullptr with the default; the users therefore
// dereference it unchecked.
std::atomic<SYS_PowerOffPort_I*> g_port{&g_defaultPort};

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* text) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, "%s", text);
}
void Raise(uint32_t event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }
// In modes 1 and 2 the schedule is not armed and the key is ignored.
bool ServiceOrProductionMode() {
  const int mode = PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false);
  return mode == 1 || mode == 2;
}
uint32_t State() { return SYS_StateMachine_C::Instance()->GetSystemState(); }
}  // namespace

bool SYS_PowerOffPort_I::WriteFile(const std::string& devicePath, const std::string& text) {
  // sysfs attributes exist or the step fails: never create a file in their place.
  const int fd = ::open(Utilities::root_path(devicePath).c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // close stands first so that the descriptor is released even after a failed or short write; an
  // error from close also makes the step fail.
  return ::close(fd) == 0 && written;
}

bool SYS_PowerOffPort_I::SetGpio(const std::string& chip, unsigned line, bool high) {
  PlatformCore::device::DEV_GPIODriver_I driver(chip);
  return driver.Open() && driver.SetLevel(line, high);
}

// The result says only that the command was run. Its exit status is not examined, so a logged 1 is
// no proof that an unbind or link step took effect.
bool SYS_PowerOffPort_I::RunCommand(const std::string& commandLine) {
  Utilities::CmdProcess_Run_InCurThread(commandLine);
  return true;
}

bool SYS_PowerOffPort_I::SetLedEnabled(bool on) {
  SYS_PeripheralDrivers_I* drivers = SYS_PeripheralMngr_C::Drivers();
  return drivers && drivers->LedSetEnabled(on);
}

void SYS_PowerOffPort_I::Wait(unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool SYS_PowerOffPort_I::IsMemoryStickConnected() {
  return SYS_DeviceManager_C::Instance()->isUSBDeviceNodeTypeMemoryStickConnected();
}

bool SYS_PowerOffPort_I::IsUsbReadyForPowerSave() { return SYS_DeviceManager_C::Instance()->isStartPowerSavingMode(); }

SYS_PowerSavingMode_C* SYS_PowerSavingMode_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (!g_instance) g_instance = new SYS_PowerSavingMode_C();
  return g_instance;
}

SYS_PowerSavingMode_C* SYS_PowerSavingMode_C::Existing() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  return g_instance;
}

// The destructor runs under g_instanceMutex, so it must not reach Instance or Existing on the same
// thread.
void SYS_PowerSavingMode_C::Uninit() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  delete g_instance;
  g_instance = nullptr;
}

void SYS_PowerSavingMode_C::SetPowerOffPort(SYS_PowerOffPort_I* port) { g_port.store(port ? port : &g_defaultPort); }

SYS_PowerSavingMode_C::SYS_PowerSavingMode_C() = default;

SYS_PowerSavingMode_C::~SYS_PowerSavingMode_C() {
  // Unsubscribing comes before the timers are stopped, because a settings change would start
  // m_schedule again.
  if (m_subscribed.exchange(false)) SYS_MemStorageMngr_C::Instance()->Unsubscribe(this);
  m_schedule.Stop();
  m_keyUsbWait.Stop();
  m_usbWait.Stop();
  m_keyDelay.Stop();
  m_delay.Stop();
}

// A target equal to the present minute counts as past, so the result is 0 only when no weekday bit
// is set. Example: weekday 4 at 22:00 (1320), target 6:00 (360), mask 0x1F. Today's target is over
// and days 5 and 6 are not in the mask, so days reaches 3 and the result is 3 × 1440 + 360 - 1320
// = 3360 minutes, or 56 hours.
uint32_t SYS_PowerSavingMode_C::MinutesUntil(uint32_t nowMinutes, unsigned weekday, uint32_t targetMinutes,
                                             uint8_t mask) {
  weekday %= 7;
  if ((mask & (1u << weekday)) && targetMinutes > nowMinutes) return targetMinutes - nowMinutes;
  // Runs to 7 so that a mask with just today's bit finds the same weekday next week. Adding the
  // days first keeps the unsigned sum from wrapping, as nowMinutes is below 1440.
  for (unsigned days = 1; days <= 7; ++days)
    if (mask & (1u << ((weekday + days) % 7))) return days * 1440 + targetMinutes - nowMinutes;
  return 0;  // no weekday: no schedule
}

// line is the caller's own, so the warning points at the call that came too early.
bool SYS_PowerSavingMode_C::Initialised(int line) const {
  if (m_initialised.load()) return true;
  Log(line, Utilities::SYS_DEBUG_WARN, "Power saving mode hasn't initialized, can't execute correctly");
  return false;
}

void SYS_PowerSavingMode_C::Init() {
  // Set before subscribing and updating, because UpdatePowerSaveMode turns back while the flag is
  // clear.
  m_initialised.store(true);
  if (!m_subscribed.exchange(true)) SYS_MemStorageMngr_C::Instance()->Subscribe(this);
  UpdatePowerSaveMode();
}

void SYS_PowerSavingMode_C::On_NVDataChange(uint16_t id) {
  if (id == kBalanceSettings) UpdatePowerSaveMode();
}

// Call with m_mutex held. On failure m_settings keeps its old content, and the caller has to clear
// it.
bool SYS_PowerSavingMode_C::ReadSettings() {
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  std::memset(value->bytes, 0, sizeof value->bytes);
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kBalanceSettings, *value, len)) return false;
  std::memcpy(m_settings, value->bytes, sizeof m_settings);
  return true;
}

// Works the time out afresh from the clock instead of counting down, so a changed clock shows at
// the next tick. The caller holds m_mutex.
uint32_t SYS_PowerSavingMode_C::CounterLocked(bool toStart) {
  Utilities::SYS_Clock_ST now{};
  (void)SYS_ClockSource_C::GetActualClock(now);
  const unsigned weekday = PlatformCore::SYS_TimeManager_C::Instance()->GetWeekday(&now.date);
  const uint32_t nowMinutes = now.time.hour * 60u + now.time.minute;
  const uint32_t start = m_settings[kStartHour] * 60u + m_settings[kStartMinute];
  const uint32_t startCounter = MinutesUntil(nowMinutes, weekday, start, m_settings[kWeekdays]);
  if (toStart) return startCounter;
  const uint32_t end = m_settings[kEndHour] * 60u + m_settings[kEndMinute];
  const uint32_t endCounter = MinutesUntil(nowMinutes, weekday, end, m_settings[kWeekdays]);
  // Both counters agree when start and end are the same minute, or when no weekday is set and both
  // are 0. There is no span to save in, so the schedule stops and 0 reports it.
  if (endCounter == startCounter) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "endWorkCounter == startWorkCounter");
    m_schedule.Stop();
    return 0;
  }
  return endCounter;
}

void SYS_PowerSavingMode_C::UpdatePowerSaveMode() {
  if (!Initialised(__LINE__)) return;
  Log(__LINE__, Utilities::SYS_DEBUG_WARN, "UpdatePowerSaveMode");
  std::lock_guard<std::mutex> lock(m_mutex);
  // Stopping first means that each early return below leaves the schedule off.
  m_schedule.Stop();
  if (ServiceOrProductionMode()) {
    m_enabled.store(false);
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "set m_isPowerSavingEnabled = false");
    return;
  }
  // Cleared settings have kOn at 0, so a failed read turns the schedule off instead of using old
  // times.
  if (!ReadSettings()) std::memset(m_settings, 0, sizeof m_settings);
  m_enabled.store(m_settings[kOn] != 0);
  if (!m_enabled.load()) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "!m_isPowerSavingEnabled");
    return;
  }
  m_phase.store(kWaitStart);
  m_counter.store(CounterLocked(true));
  // Happens when the weekday mask is empty; the timer then stays stopped.
  if (m_counter.load() == 0) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "start and end counter for power save mode should not be 0!");
    return;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "The counter to enter power save mode is %d.",
                               static_cast<int>(m_counter.load()));
  m_schedule.Start(kScheduleMs, true);
}

void SYS_PowerSavingMode_C::DisableTimingSaveMode() {
  if (!Initialised(__LINE__)) return;
  m_enabled.store(false);
}

// DisableTimingSaveMode just clears the flag, which makes EnterPowerSave refuse. This one also
// stops the schedule and a USB wait or delay already under way.
void SYS_PowerSavingMode_C::DisablePowerSaveModeByForce() {
  if (!Initialised(__LINE__)) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_enabled.store(false);
  m_schedule.Stop();
  m_keyUsbWait.Stop();
  m_usbWait.Stop();
  m_keyDelay.Stop();
  m_delay.Stop();
}

void SYS_PowerSavingMode_C::ResetPowerSaveMode() {
  if (!Initialised(__LINE__)) return;
  // Announcing stops the schedule, so an announcement that is not followed up needs this call to
  // arm the next start. With a daily start at 22:00, a reset at 22:00 gives 1440 minutes. In the
  // other phases it does nothing.
  if (m_phase.load() == kAnnounced) UpdatePowerSaveMode();
}

bool SYS_PowerSavingMode_C::MayEnter(int line) {
  const uint32_t state = State();
  // The schedule is left alone here, as it may be counting towards the end time; the error case
  // below stops it.
  if (state == SYS_STATE_POWERSAVE) {
    Log(line, Utilities::SYS_DEBUG_WARN, "Already in power save mode!");
    return false;
  }
  if (state == SYS_STATE_ERROR || UTL_DataOwner_C::Instance()->IsInterruptiveErrorOccured()) {
    Log(line, Utilities::SYS_DEBUG_WARN, "Already error, can't enter power save mode!");
    m_schedule.Stop();
    return false;
  }
  return true;
}

void SYS_PowerSavingMode_C::EnterPowerSave() {
  if (!Initialised(__LINE__)) return;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "Trying to enter power saving mode. PowerSaving is Enabled? %d",
                               m_enabled.load() ? 1 : 0);
  // When the flag is clear, MayEnter is not run, so its side effect of stopping the schedule does
  // not occur either.
  if (!m_enabled.load() || !MayEnter(__LINE__)) return;
  Raise(kEventEnteringPowerSave);
  StartUsbWaitOrDelay(false);
}

void SYS_PowerSavingMode_C::EnterPowerSaveByKey() {
  if (!Initialised(__LINE__)) return;
  if (ServiceOrProductionMode() || MAN_PIVEConnection_C::Instance()->GetPive3Connection()) return;
  // With the schedule enabled, the key takes the scheduled way in, which also arms the end time.
  // Otherwise the key's own timers lead straight to EnterNow, and no end time is set. UsbWaitTick
  // turns automatic sleep and logout back on if the USB wait fails.
  if (m_enabled.load()) {
    SYS_PendingCalls::DisableAutoSleep();
    SYS_PendingCalls::DisableAutoLogout();
    EnterPowerSave();
    return;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "Trying to enter power saving mode. PowerSaving is Enabled? %d", 0);
  if (!MayEnter(__LINE__)) return;
  Raise(kEventEnteringPowerSave);
  StartUsbWaitOrDelay(true);
}

// The choice of timer carries byKey onward: On_Timer tells the two ways apart by which timer
// fired. With a stick connected the wait polls every 500 ms, otherwise one delay of 2000 ms runs.
// The tick count is cleared before the timer that advances it starts.
void SYS_PowerSavingMode_C::StartUsbWaitOrDelay(bool byKey) {
  m_usbTicks.store(0);
  if (g_port.load()->IsMemoryStickConnected())
    (byKey ? m_keyUsbWait : m_usbWait).Start(kUsbWaitMs, true);
  else
    (byKey ? m_keyDelay : m_delay).Start(kDelayMs, false);
}

void SYS_PowerSavingMode_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  if (timer == &m_keyUsbWait || timer == &m_usbWait) {
    UsbWaitTick(timer == &m_keyUsbWait);
    return;
  }
  if (timer == &m_keyDelay) {
    EnterNow();
    return;
  }
  if (timer == &m_delay) {
    EnterPowerSaveTimer();
    return;
  }
  if (timer != &m_schedule) return;
  bool announce = false;
  bool exit = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_schedule.IsRunning()) return;  // stopped while this tick was on its way
    const uint32_t phase = m_phase.load();
    const uint32_t previous = m_counter.load();
    const uint32_t counter = CounterLocked(phase == kWaitStart);
    m_counter.store(counter);
    // MinutesUntil does not pass through 0 at the target but jumps to the next occurrence, so the
    // jump is what marks the time as due. For a daily start at 22:00 the counter is 1 at 21:59 and
    // 1440 at 22:00. Accepting 2 as well covers a tick that misses a minute. The limit keeps a
    // clock set back, say from 300 to 360 minutes, from counting as due.
    const bool due = counter == 0 || (previous <= 2 && counter > previous);
    if (!due) return;
    if (phase == kWaitStart) {
      // One announcement per start time: the schedule rests until EnterPowerSaveTimer or
      // UpdatePowerSaveMode starts it again.
      m_schedule.Stop();
      m_phase.store(kAnnounced);
      announce = true;
    } else if (phase == kSaving) {
      exit = true;
    }
  }
  if (announce) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "send BAL_EVENT_PowerSaveIsDue to UI");
    Raise(kEventPowerSaveIsDue);
  } else if (exit) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "time is due, ExitPowerSave");
    ExitPowerSave();
  }
}

void SYS_PowerSavingMode_C::UsbWaitTick(bool byKey) {
  PlatformCore::SYS_Timer_C& timer = byKey ? m_keyUsbWait : m_usbWait;
  const bool ready = g_port.load()->IsUsbReadyForPowerSave();
  m_lastReady.store(ready);
  if (ready) {
    if (!timer.Cancel()) return;  // stopped meanwhile
    if (byKey)
      EnterNow();
    else
      EnterPowerSaveTimer();
    return;
  }
  // fetch_add returns the old value, so the 20th unready tick gives up, after about 20 × 500 ms =
  // 10 s. Neither the phase nor the system state has been changed yet, so there is none to
  // restore.
  if (m_usbTicks.fetch_add(1) + 1 < kUsbWaitTicks) return;
  if (!timer.Cancel()) return;
  BalanceInterface::IMP_BalanceAccess_C::Instance()->EnableAutoSleep();
  BalanceInterface::IMP_BalanceAccess_C::Instance()->EnableAutoLogout();
  Raise(kEventUsbNotReady);
}

void SYS_PowerSavingMode_C::EnterPowerSaveTimer() {
  {
    // Phase and counter change under one lock, so a schedule tick cannot pair the new phase with
    // the old counter. At 22:00 with a daily end at 6:00 the counter becomes 480.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_phase.store(kSaving);
    m_counter.store(CounterLocked(false));
    // Without an end time the entry is dropped here, before the state changes, since no tick would
    // end power saving.
    if (m_counter.load() == 0) {
      Log(__LINE__, Utilities::SYS_DEBUG_WARN, "start work counter for power save mode should not be 0!");
      m_schedule.Stop();
      return;
    }
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "The counter to leave power save mode is %d.", static_cast<int>(m_counter.load()));
    m_schedule.Start(kScheduleMs, true);
  }
  EnterNow();
}

// Call without m_mutex. A failed flush is logged and does not hold up the entry.
void SYS_PowerSavingMode_C::EnterNow() {
  // The store refuses writes in state 4 and only a restart leaves it: write behind first.
  if (!SYS_BalanceExecute_C::Instance()->Flush())
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "User data not flushed before power saving");
  SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_POWERSAVE);
  ExcutePowerSave();
}

void SYS_PowerSavingMode_C::ExcutePowerSave() {
  Log(__LINE__, Utilities::SYS_DEBUG_WARN, "ExcutePowerSave.");
  // Done before the steps take the devices away. Nothing here lifts the suspension or the break
  // status again; the way out is a restart.
  SYS_ErrorHandler_C::Instance()->SuspendExceptionProcessing(true);
  if (PlatformCore::DEV_CommDeviceMngr_C* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance())
    devices->setBreakStatus(true);
  SYS_PowerOffPort_I& port = *g_port.load();
  // text is used as the format string, so it must hold exactly one %d. A step that returns false
  // is logged and the next one still runs.
  auto step = [](const char* text, bool done) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, text, done ? 1 : 0);
  };
  auto unbind = [](const char* controller) {
    return "echo " + Utilities::shell_quote(controller) + " > " +
           Utilities::shell_quote(Utilities::root_path("/sys/bus/platform/drivers/ci_hdrc/unbind"));
  };
  // An exception, unlike a false result, skips the remaining steps. It is not passed on, and the
  // system stays in the power saving state.
  try {
    step("Disable backlight %d", port.WriteFile("/sys/class/backlight/backlight/brightness", "0"));
    port.Wait(500);
    step("Disable display %d", port.WriteFile("/sys/class/graphics/fb0/blank", "1"));
    // The level belongs to the line and does not follow from the word in the log text: "Disable
    // Weighing_EN" drives its line high, "Disable USB2_PWEN" drives its line low.
    step("Disable LCD_RESET %d", port.SetGpio("gpiochip2", 4, false));
    step("Enable nLCD_PWR_EN %d", port.SetGpio("gpiochip1", 16, true));
    (void)port.SetLedEnabled(false);
    step("Enable nUSB1_PWEN %d", port.SetGpio("gpiochip4", 0, true));
    step("Disable USB2_PWEN %d", port.SetGpio("gpiochip4", 1, false));
    step("Unbind USB driver 0 %d", port.RunCommand(unbind("ci_hdrc.0")));
    step("Unbind USB driver 1 %d", port.RunCommand(unbind("ci_hdrc.1")));
    step("Disable network adapter %d", port.RunCommand("ip link set " + Utilities::shell_quote("end0") + " down"));
    step("Disable Weighing_EN %d", port.SetGpio("gpiochip0", 1, true));
    step("Disable LCPW_EN %d", port.SetGpio("gpiochip4", 5, false));
    step("Disable Cooling_EN %d", port.SetGpio("gpiochip1", 15, false));
    // Set last, so the steps above still run under the previous governor.
    step("Setting scaling governor %d", port.RunCommand("echo " + Utilities::shell_quote("powersave") + " > " +
                                                        Utilities::shell_quote(Utilities::root_path(
                                                            "/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor"))));
  } catch (const std::exception& e) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Exception: %s", e.what());
  } catch (...) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "Exception");
  }
}

// The power-off steps have no counterpart that undoes them, so leaving means restarting. The
// system state is not checked: after Init a call restarts the balance from any state. Stopping the
// schedule first keeps a later tick from asking again.
void SYS_PowerSavingMode_C::ExitPowerSave() {
  if (!Initialised(__LINE__)) return;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "Exit power saving mode. System will rebooting!");
  m_schedule.Stop();
  BalanceInterface::IMP_BalanceAccess_C::Instance()->restartBalance_PowerSave();
}

}  // namespace BalanceBusiness
