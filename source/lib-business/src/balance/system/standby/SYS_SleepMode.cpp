/*
 * Puts the balance into standby and wakes it again by driving the state machine, the screen, the
 * chamber light and the weighing module in a fixed order. While automatic sleep is on, a
 * one-second timer ticks the inactivity watch, and a tick that reports the idle time as used up
 * leads to EnterStandBy. That method remembers the current state, brightness and light, which
 * ExitStandBy later puts back. Init must come first: before it, entering, leaving and the settings
 * update log a warning and return.
 */
#include "balance/system/standby/SYS_SleepMode.h"

#include <cstring>
#include <memory>
#include <mutex>

#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "device/peripheral/linux/DEV_CoolingDriver.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/standby/SYS_SleepMode";
std::mutex g_instanceMutex;
SYS_SleepMode_C* g_instance = nullptr;
SYS_StandbyPort_I g_defaultPort;
std::atomic<SYS_StandbyPort_I*> g_port{&g_defaultPort};

// Passed to the inactivity watch as its state predicate; true for start-up and error, false for
// the other states.
bool Excluded(uint32_t state) { return state == SYS_STATE_STARTUP || state == SYS_STATE_ERROR; }

// Reads the whole record and returns the byte at the given index, which must lie inside the
// record's byte array. A failed read gives 0, so an unreadable settings record counts as automatic
// sleep off.
uint8_t Byte(uint16_t id, size_t at) {
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  std::memset(value->bytes, 0, sizeof value->bytes);
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, *value, len)) return 0;
  return value->bytes[at];
}
}  // namespace

bool SYS_StandbyPort_I::IsFiveDecimalBalance() { return ADP_SystemParameter_I::GetBalanceDecimalPlaces() == 5; }
bool SYS_StandbyPort_I::GetChamberLight(unsigned& percent) {
  return PlatformCore::device::DEV_CoolingDriver_C::Instance()->getWeighingChamberLight(percent);
}
bool SYS_StandbyPort_I::SetChamberLight(unsigned percent) {
  return PlatformCore::device::DEV_CoolingDriver_C::Instance()->setWeighingChamberLight(percent);
}
void SYS_StandbyPort_I::ChangeStateInfo(unsigned type, unsigned value) {
  (void)PlatformCore::WP_BalanceMngr_C::Instance()->ChangeStateInfo(static_cast<PlatformCore::ChangeStateType>(type),
                                                                    static_cast<unsigned char>(value));
}
bool SYS_StandbyPort_I::ServiceSoftwareConnected() { return MAN_PIVEConnection_C::Instance()->GetPive3Connection(); }
void SYS_StandbyPort_I::NotifyExitSleep() {
  BalanceInterface::IMP_SystemStateNotifier_C::Instance()->On_ExitSleepModeMsg();
}

SYS_SleepMode_C* SYS_SleepMode_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (!g_instance) g_instance = new SYS_SleepMode_C();
  return g_instance;
}

// Does not create the object: the result is null before the first Instance call and after Uninit.
SYS_SleepMode_C* SYS_SleepMode_C::Existing() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  return g_instance;
}

// The destructor runs with g_instanceMutex held. The mutex is not recursive, so nothing called
// from the destructor may come back to Instance or Existing.
void SYS_SleepMode_C::Uninit() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  delete g_instance;
  g_instance = nullptr;
}

// Null is replaced by the default port, so g_port holds no null pointer and its users dereference
// it unchecked.
void SYS_SleepMode_C::SetPort(SYS_StandbyPort_I* port) { g_port.store(port ? port : &g_defaultPort); }

SYS_SleepMode_C::SYS_SleepMode_C() : m_watch(&Excluded) {}

SYS_SleepMode_C::~SYS_SleepMode_C() {
  // The exchange limits unsubscribing to an object that Init has subscribed. It comes before the
  // timer stop because a settings notification can start the timer again.
  if (m_subscribed.exchange(false)) {
    SYS_KVELCommandMngr_C::Instance()->Unsubscribe(this);
    SYS_WeightMngr_C::Instance()->Unsubscribe(this);
    SYS_MemStorageMngr_C::Instance()->Unsubscribe(this);
  }
  m_timer.Stop();
}

// The caller passes its own line number, so the warning points at the call that came too early.
bool SYS_SleepMode_C::Initialised(int line) const {
  if (m_initialised.load()) return true;
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN,
                               "Sleep mode hasn't initialized, can't execute correctly");
  return false;
}

void SYS_SleepMode_C::Init() {
  // Set before subscribing, because UpdateAutoSleepMode returns at once without it, whether called
  // below or from a storage notification. A second Init reads the settings again but does not
  // subscribe twice.
  m_initialised.store(true);
  if (!m_subscribed.exchange(true)) {
    SYS_KVELCommandMngr_C::Instance()->Subscribe(this);
    SYS_WeightMngr_C::Instance()->Subscribe(this);
    SYS_MemStorageMngr_C::Instance()->Subscribe(this);
  }
  UpdateAutoSleepMode();
}

void SYS_SleepMode_C::On_NVDataChange(uint16_t id) {
  if (id == kBalanceSettings) UpdateAutoSleepMode();
}

void SYS_SleepMode_C::UpdateAutoSleepMode() {
  if (!Initialised(__LINE__)) return;
  // Both the system parameter and byte 0 of the record must allow automatic sleep; byte 1 holds
  // the minutes. With the parameter on, bytes 1 and 10 enable the watch with 10 minutes, while 0
  // and 10 still store the 10 but stop the timer.
  const bool enabled = ADP_SystemParameter_I::GetIsAutoSleepOn() && Byte(kBalanceSettings, 0) != 0;
  m_watch.SetEnabled(enabled);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               enabled ? "m_isAutoSleepModeEnabled is true." : "m_isAutoSleepModeEnabled is false.");
  m_watch.SetMinutes(Byte(kBalanceSettings, 1));
  m_watch.Reload();
  // The inactivity tick counts only while automatic sleep is on; off, it would only
  // wake the timer thread every second.
  if (enabled)
    m_timer.Start(1000, true);
  else
    m_timer.Stop();
}

// Leaves the stored setting alone, so the next UpdateAutoSleepMode can switch automatic sleep on
// again.
void SYS_SleepMode_C::DisableAutoSleep() {
  if (!Initialised(__LINE__)) return;
  m_watch.SetEnabled(false);
  m_timer.Stop();
}

void SYS_SleepMode_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  if (timer == &m_timer && m_watch.Tick()) EnterStandBy(true);
}

void SYS_SleepMode_C::EnterStandBy(bool byTimer) {
  if (!Initialised(__LINE__)) return;
  SYS_StandbyPort_I& port = *g_port.load();
  uint32_t brightness = 0;
  // Brightness and light are read before anything is dimmed. A failed read keeps the value
  // remembered earlier.
  if (SYS_PeripheralMngr_C::Instance()->GetScreenBrightness(brightness)) m_brightness.store(brightness);
  unsigned light = 0;
  if (port.GetChamberLight(light)) m_chamberLight.store(light);
  const int mode = PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false);
  // Operating modes 1 and 2 and a connected service program keep the balance awake. This return
  // comes before the timer stop, so the idle count goes on.
  if (mode == 1 || mode == 2 || port.ServiceSoftwareConnected()) return;
  m_timer.Stop();
  SYS_StateMachine_C* machine = SYS_StateMachine_C::Instance();
  // Automatic sleep may have been switched off after the tick that led here, so a timer call
  // checks it again; a direct call ignores the setting.
  if ((byTimer && !m_watch.IsEnabled()) || machine->GetSystemState() == SYS_STATE_STANDBY) return;
  // Stored before the change, since afterwards the machine reports standby and the way back would
  // be lost.
  m_stateBefore.store(machine->GetSystemState());
  machine->ChangeSystemState(SYS_STATE_STANDBY);
  // A first byte of 0 or 1, or an unreadable record, leaves the brightness as it is; 2 or more
  // dims the screen to 2.
  if (Byte(kDisplaySettings, 0) > 1) (void)SYS_PeripheralMngr_C::Instance()->SetScreenBrightness(2);
  const bool fiveDecimals = port.IsFiveDecimalBalance();
  if (fiveDecimals) (void)port.SetChamberLight(0);
  port.ChangeStateInfo(1, 1);
}

void SYS_SleepMode_C::ExitStandBy() {
  if (!Initialised(__LINE__)) return;
  SYS_StateMachine_C* machine = SYS_StateMachine_C::Instance();
  // Makes a repeated wake-up harmless: once the first call has left standby, the second returns
  // here and restores nothing.
  if (machine->GetSystemState() != SYS_STATE_STANDBY) return;
  SYS_StandbyPort_I& port = *g_port.load();
  port.NotifyExitSleep();
  // The remembered state is entered again unless it was Working and a block reason is stored. With
  // Working and reason 4 the balance goes to Block; with Logout and reason 4 it returns to Logout.
  const uint32_t before = m_stateBefore.load();
  const uint32_t reason = SYS_System_C::GetBlockBalanceReason();
  // BlockBalance changes to Block itself: a second change would run Block's Enter twice.
  if (before == SYS_STATE_WORKING && reason != 0)
    SYS_System_C::Instance()->BlockBalance(reason);
  else
    machine->ChangeSystemState(static_cast<SYS_SystemState_E>(before));
  port.ChangeStateInfo(1, 2);
  (void)SYS_PeripheralMngr_C::Instance()->SetScreenBrightness(m_brightness.load());
  if (port.IsFiveDecimalBalance()) (void)port.SetChamberLight(m_chamberLight.load());
  if (m_watch.IsEnabled()) {
    // The idle count starts afresh on waking, so idle time from before standby does not send the
    // balance back to sleep early.
    m_watch.Reload();
    m_timer.Start(1000, true);
  }
}

// Watches commands without consuming them: both paths return false. In standby a command neither
// counts as activity nor wakes the balance here.
bool SYS_SleepMode_C::On_BeforeKVELCommand(int connection, const char* line) {
  if (SYS_StateMachine_C::Instance()->GetSystemState() == SYS_STATE_STANDBY) return false;
  if (SYS_InactivityWatch_C::IsActivity(connection, line)) m_watch.CommandActivity();
  return false;
}

}  // namespace BalanceBusiness
