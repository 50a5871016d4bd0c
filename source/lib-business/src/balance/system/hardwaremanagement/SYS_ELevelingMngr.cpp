/*
 * Turns polled levelling bytes into debounced reports and side effects. Init seeds the state and
 * starts the timer; each On_Timer runs UpdateNotificationStatus, whose two locked helpers compare
 * the new reading with the stored state and note the consequences in an Actions record. That
 * record is carried out after m_mutex is released, because the calls it leads to may come back
 * into this object. On_Timer stops the timer once a poll leaves nothing open, and Resume restarts
 * it. A second mutex guards only the instance pointer, which Uninit clears before it retires the
 * object.
 */
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"

#include <cstring>
#include <vector>

#include "balance/applications/applicationbase/APP_TimerPool.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/hardwaremanagement/SYS_ELevelingMngr";
constexpr uint8_t kCentreFlag = 0x02;
// The first byte, 0x07, contains the centre flag 0x02, so these bytes read as level.
constexpr uint8_t kLevelDuringStartup[SYS_ELevelingMngr_C::kDataSize] = {0x07, 0x00, 0x00, 0x20, 0x40, 0x00, 0x00};

std::mutex g_instanceMutex;
SYS_ELevelingMngr_C* g_instance = nullptr;

void Event(uint32_t event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }
}  // namespace

// What a tick decided, carried out after the lock is released.
struct SYS_ELevelingMngr_C::Actions {
  std::vector<uint32_t> events;
  bool cancel{false};
  int automaticTare{-1};  // -1 untouched, 0 off, 1 on
  bool adjustmentState{false};
  bool enterInLevel{false};
};

SYS_ELevelingMngr_C* SYS_ELevelingMngr_C::Instance() {
  // Creation is under the lock because Uninit can clear the pointer at run time, after which the
  // next call builds a new manager.
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == nullptr) g_instance = new SYS_ELevelingMngr_C();
  return g_instance;
}

// A manager taken out of use is kept, never deleted: a weight on the weighing thread may
// still be asking the one it fetched while the business layer shuts down. Its poll timer
// goes back to the pool and it hears of no more changes; the next Instance() is a new one.
void SYS_ELevelingMngr_C::Retire(SYS_ELevelingMngr_C* manager) {
  if (manager == nullptr) return;
  // Acts only if Init subscribed, so a manager that was never initialised can be retired too.
  if (manager->m_subscribed.exchange(false)) SYS_MemStorageMngr_C::Instance()->Unsubscribe(manager);
  PlatformCore::SYS_Timer_C* timer = nullptr;
  {
    // Only the pointer is copied under the lock. Returning the timer waits for a running poll, and
    // that poll needs m_mutex, so holding it here would block both.
    std::lock_guard<std::mutex> lock(manager->m_mutex);
    timer = manager->m_timer;
  }
  // Forgotten only once no poll can run any more.
  APP_TimerPool_C::Instance().Return(timer);
  {
    std::lock_guard<std::mutex> lock(manager->m_mutex);
    manager->m_timer = nullptr;
    manager->m_polling = false;
  }
  // The list is allocated once and never freed, so its managers are not destroyed at program exit
  // either.
  static auto* retired = new std::vector<std::unique_ptr<SYS_ELevelingMngr_C>>();
  static std::mutex retiredMutex;
  std::lock_guard<std::mutex> lock(retiredMutex);
  retired->emplace_back(manager);
}

void SYS_ELevelingMngr_C::Uninit() {
  SYS_ELevelingMngr_C* manager = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    manager = g_instance;
    // Cleared before Retire runs, so that a Wake from now on finds no manager and cannot restart
    // the timer being handed back.
    g_instance = nullptr;
  }
  Retire(manager);
}

void SYS_ELevelingMngr_C::Release() { Uninit(); }

SYS_ELevelingMngr_C::~SYS_ELevelingMngr_C() { APP_TimerPool_C::Instance().Return(m_timer); }

void SYS_ELevelingMngr_C::Init() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A repeated Init keeps the timer it already has instead of borrowing a second one.
    if (m_timer == nullptr) m_timer = APP_TimerPool_C::Instance().Acquire(this);
  }
  if (!m_subscribed.exchange(true)) SYS_MemStorageMngr_C::Instance()->Subscribe(this);
  uint8_t data[kDataSize];
  // Called before locking because it takes m_mutex itself, and a std::mutex must not be locked
  // twice by the same thread.
  GetLevelingData(data);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::memcpy(m_data, data, kDataSize);
    // Takes the first reading as the starting position, so the next equal one is not seen as a
    // change. m_notified stays as it is, so on a new manager the position is still reported after
    // the debounce.
    m_level = (data[0] & kCentreFlag) != 0;
  }
  UpdateNotificationStatus(false);
  PlatformCore::WP_WeightMngr_C::SetLevelingListener(&SYS_ELevelingMngr_C::Wake);
  std::lock_guard<std::mutex> lock(m_mutex);
  m_timer->Start(kPollMs, true);
  m_polling = true;
}

void SYS_ELevelingMngr_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  unsigned wakes = 0;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (timer == nullptr || timer != m_timer) return;
    // Remembered before the evaluation. If the count has moved by the end, something may have
    // changed after this poll read it, and the timer must keep running.
    wakes = m_wakes;
  }
  UpdateNotificationStatus(false);
  std::lock_guard<std::mutex> lock(m_mutex);
  // Stopped from its own expiry: the scheduler allows it and the next Wake starts it.
  if (m_settled && wakes == m_wakes && m_polling && m_timer == timer) {
    m_timer->Stop();
    m_polling = false;
  }
}

void SYS_ELevelingMngr_C::Wake() {
  SYS_ELevelingMngr_C* manager = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    manager = g_instance;
  }
  // Called after the instance lock is released. The pointer stays valid even if Uninit runs in
  // between, because retired managers are kept, and Resume does nothing once the timer is gone.
  if (manager != nullptr) manager->Resume();
}

void SYS_ELevelingMngr_C::Resume() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Counted even when the poll is already running, since that is how a poll under way learns that
  // it must not stop.
  ++m_wakes;
  if (m_polling || m_timer == nullptr) return;
  m_timer->Start(kPollMs, true);
  m_polling = true;
}

bool SYS_ELevelingMngr_C::IsPolling() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_polling;
}

void SYS_ELevelingMngr_C::On_NVDataChange(uint16_t id) {
  if (id != kRestriction) return;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A new restriction can change what an unchanged position leads to, so the position is
    // debounced and reported afresh. The forced update below already counts as the first of the
    // five readings if the hardware reports no error.
    m_notified = false;
    m_counter = 0;
  }
  UpdateNotificationStatus(true);
  Resume();
}

void SYS_ELevelingMngr_C::SetLevelAdjustCommand(uint16_t command) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Commands 71 and 73 mark an adjustment as running, 76 and 79 end it, and any other command
    // leaves the flag alone.
    if (command == 71 || command == 73) m_inAdjustment = true;
    if (command == 76 || command == 79) m_inAdjustment = false;
  }
  Resume();
  SYS_PendingCalls::SetLevelingCommand(command);
}

// The buffer must hold at least kDataSize bytes. During start-up the reading is replaced by the
// fixed level bytes, except in an adjustment, which needs the real ones. Takes m_mutex, so it must
// not be called with that held.
void SYS_ELevelingMngr_C::GetLevelingData(uint8_t* buffer) {
  PlatformCore::WP_WeightMngr_C::Instance()->GetLevelingData(buffer);
  bool adjusting = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    adjusting = m_inAdjustment;
  }
  const SYS_SystemState_E state = SYS_StateMachine_C::Instance()->GetSystemState();
  // The balance counts as level during start-up.
  if (!adjusting && (state == SYS_STATE_NONE || state == SYS_STATE_STARTUP))
    std::memcpy(buffer, kLevelDuringStartup, kDataSize);
}

void SYS_ELevelingMngr_C::UpdateAutomaticTare(bool on) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_automaticTare = on;
}

uint32_t SYS_ELevelingMngr_C::GetLevelingStatus() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // A hardware error gives 0 whatever the last position was. Otherwise m_level follows the newest
  // evaluated reading at once; the debounce delays only the reports.
  return m_hardwareStatus != 0 ? 0 : (m_level ? 1 : 0);
}

bool SYS_ELevelingMngr_C::GetLevelingHardwareStatus() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_hardwareStatus == 0;
}

bool SYS_ELevelingMngr_C::CheckCenterFlag() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return (m_data[0] & kCentreFlag) != 0;
}

bool SYS_ELevelingMngr_C::IsInAdjustmentProcess() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_inAdjustment;
}

uint32_t SYS_ELevelingMngr_C::GetELevelingRestrictionSetting() {
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  uint32_t len = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(kRestriction, *value, len);
  // Gives 0 when byte 0 is zero, 1 when both bytes are set, and 2 when only byte 0 is set. Only 2
  // makes an unlevel balance cancel the procedure and switch automatic tare.
  if (value->bytes[0] == 0) return 0;
  return value->bytes[1] != 0 ? 1 : 2;
}

// Sends the current position at once, without waiting for the debounce and without marking it as
// reported.
void SYS_ELevelingMngr_C::NotifyStatus() {
  bool level = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    level = m_level;
  }
  Event(level ? 30 : 31);
}

void SYS_ELevelingMngr_C::UpdateNotificationStatus(bool force) {
  auto* owner = UTL_DataOwner_C::Instance();
  if (owner->IsInterruptiveErrorOccured()) {
    // Polled on until the error is gone: what changed meanwhile is handled then.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_settled = false;
    return;
  }
  const uint32_t status = static_cast<uint32_t>(owner->GetLastLevelingErrorStatus());
  const uint32_t restriction = GetELevelingRestrictionSetting();
  // Read before the lock: the read takes the state machine's number and this lock.
  uint8_t data[kDataSize];
  GetLevelingData(data);
  // During start-up the readings are the fixed level bytes; the real ones follow it.
  const SYS_SystemState_E state = SYS_StateMachine_C::Instance()->GetSystemState();
  const bool startup = state == SYS_STATE_NONE || state == SYS_STATE_STARTUP;
  Actions actions;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Runs before m_hardwareStatus is updated, because it compares the new status with the stored
    // one.
    NotifyHardwareErrorLocked(status, force, restriction, actions);
    if (status != 0) {
      // While the error lasts, m_data and m_level keep their last good values and the position is
      // not evaluated.
      m_hardwareStatus = status;
    } else {
      std::memcpy(m_data, data, kDataSize);
      NotifyPositionStatusLocked(restriction, actions);
      m_hardwareStatus = 0;
    }
    // The poll may pause only if the error or the position has been reported. Start-up never
    // counts as settled, because its fixed bytes will give way to real readings without a wake-up
    // from here.
    m_settled = !startup && (status != 0 || m_notified);
  }
  // Asks the module to end the procedure; its end comes on the balance-state thread.
  if (actions.cancel) SYS_BalanceProcedureMngr_C::Instance()->DoCancel();
  // Switched off before the events go out and, at the end, switched on only after them and
  // enterInLevel.
  if (actions.automaticTare == 0) SYS_PendingCalls::SetAutomaticTareIsEnable(false);
  for (uint32_t event : actions.events) Event(event);
  if (actions.adjustmentState) SYS_TrovanelleNetMngr_C::Instance()->NotifyAdjustmentState();
  if (actions.enterInLevel) SYS_PendingCalls::enterInLevel();
  if (actions.automaticTare == 1) SYS_PendingCalls::SetAutomaticTareIsEnable(true);
}

void SYS_ELevelingMngr_C::NotifyHardwareErrorLocked(uint32_t status, bool force, uint32_t restriction,
                                                    Actions& actions) {
  // An unchanged status is reported only when forced; a change from one error code to another is
  // reported as well.
  if (status == m_hardwareStatus && !force) return;
  if (status != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", "Notify leveling hardware error");
    // The restriction selects the event: 0 gives 645, 1 gives 646 and 2 gives 647. Clearing
    // m_notified makes the position be reported again once the hardware recovers.
    actions.events.push_back(645 + restriction);
    m_notified = false;
  } else {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", "Notify leveling hardware OK");
    actions.events.push_back(644);
  }
}

void SYS_ELevelingMngr_C::NotifyPositionStatusLocked(uint32_t restriction, Actions& actions) {
  const bool level = (m_data[0] & kCentreFlag) != 0;
  if (level != m_level) {
    m_level = level;
    m_notified = false;
    // The changed reading is itself the first of five. With a 200 ms poll and no further change,
    // the report comes on the fourth poll after it, about 800 ms later; a flip in between starts
    // the count again.
    m_counter = 1;
    return;
  }
  if (m_notified) return;
  if (++m_counter < kReadings) return;
  // Only the blocking restriction cancels, and only when the unlevel position has lasted through
  // the debounce, so a short knock does not end a procedure.
  if (restriction == 2 && !level) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s",
                                 "Cancel balance procedure by out of leveling!");
    actions.cancel = true;
    // Touched only if UpdateAutomaticTare last recorded it as on, so a tare the user setting
    // leaves off is not switched on when the balance is level again.
    if (m_automaticTare) actions.automaticTare = 0;
  }
  m_notified = true;
  m_counter = 0;
  actions.events.push_back(level ? 30 : 31);
  actions.adjustmentState = true;
  if (level) {
    actions.enterInLevel = true;
    if (restriction == 2 && m_automaticTare) actions.automaticTare = 1;
  }
}

}  // namespace BalanceBusiness
