/*
 * Starts internal adjustments by series, temperature drift, time plan or finished leveling. Timer
 * ticks and outside notices first collect Inputs without m_mutex, then decide under it, and leave
 * events and the application start in Actions for Finish to carry out once the lock is released.
 * Series, temperature and time triggers pass through a countdown that a weight change or user
 * interaction sets back; autoTriggerDone takes the result and chooses between next series step,
 * retry, blocking and arming again. Init creates the application and the timers, so it has to run
 * before the triggers can work.
 */
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "balance/applications/adjustments/APP_TriggerInternalAdjustment.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "common/UTL_Math.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingRecord.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/reminders/SYS_InternalAdjustmentTrigger";
constexpr uint16_t kStrategy = 61156;
constexpr uint16_t kAdjustmentSettings = 61116;
constexpr uint16_t kLevelingRestriction = 60123;
constexpr uint16_t kLastSuccessTemperature = 61157;
constexpr uint16_t kAdjustmentRetry = 51706;
constexpr size_t kFirstByte = 188;  // of the held copy of 61116
constexpr uint32_t kEventInterrupted = 113;
constexpr uint32_t kEventStateChanged = 115;
constexpr uint32_t kEventLevelingNotPossible = 121;
// Stands for "no successful adjustment yet"; On_Timer requires a smaller value before it compares
// temperatures.
constexpr double kNoTemperature = 100.0;

// Where the automatic adjustment's weighing parameters lie in the module's record.
constexpr ADP_Record::Field kSeriesCount{947, 0};  // 16-bit
constexpr ADP_Record::Field kSeriesHours{947, 2};  // 16-bit
constexpr ADP_Record::Field kThreshold{948, 0};    // 32-bit float, module temperature units

// Guards the instance pointer and the factory, not the trigger's own state, which is under
// m_mutex.
std::mutex g_instanceMutex;
SYS_InternalAdjustmentTrigger_C::AdjustmentFactory g_factory;  // under g_instanceMutex
SYS_InternalAdjustmentTrigger_C* g_instance = nullptr;

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* text) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, "%s", text);
}

// Takes the offset within the record, not within the held copy: 194 reads held[6]. An offset below
// 188 would wrap around.
uint8_t Byte(const uint8_t* held, size_t at) { return held[at - kFirstByte]; }

bool OperatingModeIsUser() { return PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false) == 0; }

bool ValidWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  return weight.status == Utilities::WP_WEIGHT_tWgtStatus{5} || weight.status == Utilities::WP_WEIGHT_tWgtStatus{6};
}
}  // namespace

// What one read brought. The have flags tell ApplySettingsLocked which groups are filled, so an
// update of one record leaves the members of the others alone.
struct SYS_InternalAdjustmentTrigger_C::Settings {
  bool params{false};  // the full read reached the weighing parameters
  bool selectable{false};
  bool permissible{false};
  uint16_t seriesCount{0};
  uint16_t seriesHours{0};
  double threshold{0};
  double preloadLimit{0};
  bool haveEnabled{false};
  bool enabled{false};
  bool haveRestriction{false};
  bool restrictionActive{false};
  bool haveAdjustment{false};
  PlanBytes bytes{};
  double lastSuccessTemperature{kNoTemperature};
};

// Snapshot of the surroundings for one decision, taken before m_mutex is locked so that no other
// manager is asked while it is held. The members after countdownChecks keep their defaults unless
// that flag is set, except publishing and resolution, which are read each time.
struct SYS_InternalAdjustmentTrigger_C::Inputs {
  Utilities::SYS_Clock_ST clock{};
  bool clockValid{false};
  Utilities::WP_WEIGHT_tWeight weight{};
  SYS_SystemState_E state{SYS_STATE_NONE};
  bool interruptiveError{false};
  // Asked only when the countdown is due to end.
  bool countdownChecks{false};
  bool level{true};
  bool processOngoing{false};
  bool serviceTool{false};
  bool publishing{false};
  double resolution{0};
};

SYS_InternalAdjustmentTrigger_C* SYS_InternalAdjustmentTrigger_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == nullptr) g_instance = new SYS_InternalAdjustmentTrigger_C();
  return g_instance;
}

// Unlike Instance() this does not create the trigger, so a caller that only wants to look gets
// nullptr before first use and after Uninit.
SYS_InternalAdjustmentTrigger_C* SYS_InternalAdjustmentTrigger_C::Existing() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  return g_instance;
}

std::shared_ptr<APP_TriggerInternalAdjustment_C> SYS_InternalAdjustmentTrigger_C::ExistingTriggerClassPoint() {
  auto* trigger = Existing();
  return trigger != nullptr ? trigger->getTriggerClassPoint() : nullptr;
}

// The pointer is taken out under the lock and deleted after it, so the destructor unsubscribes and
// stops timers without g_instanceMutex held. Pointers handed out by Instance() earlier are invalid
// afterwards.
void SYS_InternalAdjustmentTrigger_C::Uninit() {
  SYS_InternalAdjustmentTrigger_C* trigger = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    trigger = g_instance;
    g_instance = nullptr;
  }
  delete trigger;
}

SYS_InternalAdjustmentTrigger_C::~SYS_InternalAdjustmentTrigger_C() {
  if (m_subscribed.exchange(false)) SYS_KVELCommandMngr_C::Instance()->Unsubscribe(this);
  for (auto* timer : {&m_checkTimer, &m_countdownTimer, &m_scheduleTimer, &m_retryTimer})
    if (*timer) (*timer)->Stop();
}

// ---- reading what the decisions need ----

void SYS_InternalAdjustmentTrigger_C::ReadSettings(bool full, uint16_t id, Settings& settings) {
  auto* owner = UTL_DataOwner_C::Instance();
  if (full) {
    settings.selectable = ADP_SystemParameter_I::IsInternalAdjustmentSelectable();
    settings.permissible = settings.selectable && ADP_SystemParameter_I::IsKorbPermissible();
    if (!settings.permissible) return;
    settings.params = true;
    settings.seriesCount = ADP_Record::Read<uint16_t>(kSeriesCount);
    settings.seriesHours = ADP_Record::Read<uint16_t>(kSeriesHours);
    settings.threshold = ADP_Record::Read<float>(kThreshold);
    // Without a valid limit in the record a tenth of the maximum load is used: 220 gives 22.
    settings.preloadLimit = ADP_Record::IsValid(ADP_Record::kInternalAdjustment)
                                ? ADP_Record::Read<float>(ADP_Record::kInternalAdjustment)
                                : ADP_Record::Read<float>(ADP_Record::kMaxLoad) / 10.0;
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "reset m_interAdjustTrigger.isSelectAdjustment = %d", settings.selectable ? 1 : 0);
  }
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  if (full || id == kStrategy) {
    std::memset(value->bytes, 0, sizeof value->bytes);
    settings.haveEnabled = true;
    // A failed read counts as switched off, since haveEnabled is set either way; the byte has to
    // be exactly 1 to enable.
    settings.enabled = owner->GetUserDataOrDefault(kStrategy, *value, len) && value->bytes[0] == 1;
  }
  if (full || id == kLevelingRestriction) {
    std::memset(value->bytes, 0, sizeof value->bytes);
    settings.haveRestriction = true;
    settings.restrictionActive =
        owner->GetUserDataOrDefault(kLevelingRestriction, *value, len) && value->bytes[0] != 0 && value->bytes[1] == 0;
  }
  if (full || id == kAdjustmentSettings) {
    std::memset(value->bytes, 0, sizeof value->bytes);
    // A failed read leaves haveAdjustment false, so the plan held so far stays in force.
    if (owner->GetUserDataOrDefault(kAdjustmentSettings, *value, len)) {
      settings.haveAdjustment = true;
      std::memcpy(settings.bytes.data(), value->bytes + kFirstByte, settings.bytes.size());
      double temperature = kNoTemperature;
      if (owner->GetUserDataAs(kLastSuccessTemperature, temperature)) settings.lastSuccessTemperature = temperature;
    }
  }
}

// Prefers the retry record held by the reminder scheduler and falls back to storage when there is
// no scheduler or it has none to give. If neither delivers, the adjustment counts as not blocked.
bool SYS_InternalAdjustmentTrigger_C::ReadBlocked() {
  CFG_AdjustmentRetry_ST retry{};
  SYS_ReminderScheduler_C* reminders = SYS_ReminderScheduler_C::Existing();
  if (reminders == nullptr || !reminders->GetAdjustmentRetryInfo(retry)) {
    if (!SYS_MemStorageMngr_C::Instance()->ReadItemAs(kAdjustmentRetry, retry)) return false;
  }
  return retry.flags[1] != 0 && retry.word == 0;
}

void SYS_InternalAdjustmentTrigger_C::ReadInputs(Inputs& inputs, bool countdownChecks) {
  inputs.clockValid =
      SYS_ClockSource_C::GetActualClock(inputs.clock) && SYS_ReminderCalendar::IsValidClock(inputs.clock);
  SYS_WeightMngr_C* weights = SYS_WeightMngr_C::Instance();
  if (weights->IsInitialised()) inputs.weight = weights->GetLastWeight();
  inputs.state = SYS_StateMachine_C::Instance()->GetSystemState();
  inputs.interruptiveError = UTL_DataOwner_C::Instance()->IsInterruptiveErrorOccured();
  inputs.resolution = PlatformCore::WP_WeighingUnit_I::GetBaseResolution();
  inputs.publishing = PUB_PublishManage_C::Instance()->IsInPublishing();
  // The leveling, process and service tool queries are needed just when the countdown is about to
  // end, so the other callers skip them.
  if (!countdownChecks) return;
  inputs.countdownChecks = true;
  inputs.level = SYS_ELevelingMngr_C::Instance()->GetLevelingStatus() != 0;
  inputs.processOngoing = SYS_ReminderScheduler_C::isProcessOngoing();
  inputs.serviceTool = MAN_PIVEConnection_C::Instance()->GetPive3Connection();
}

// Must be called without m_mutex: listeners and the application may call back into this class, and
// the mutex is not recursive. Events go out before the adjustment is started, and initMode 0 means
// there is none to start.
void SYS_InternalAdjustmentTrigger_C::Finish(Actions& actions) {
  auto* notifier = BalanceInterface::IMP_BalanceEventNotifier_C::Instance();
  for (uint32_t event : actions.events) notifier->OnBalanceEvent(event);
  if (actions.notifyPc) SYS_TrovanelleNetMngr_C::Instance()->NotifyAdjustmentState();
  if (actions.initMode == 0) return;
  std::shared_ptr<APP_TriggerInternalAdjustment_C> application;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The copied pointer keeps the application alive during Init after the lock is gone.
    application = m_application;
  }
  if (application) (void)application->Init(actions.initMode);
}

// Collects the active, valid entries at the front of the array and returns their number. Entries
// are five bytes apart from 194 on, led by the active flag, hour and minute: the second starts at
// 199, and 7:30 becomes minute 450.
size_t SYS_InternalAdjustmentTrigger_C::ParseTimeEntries(const PlanBytes& plan,
                                                         std::array<TimeEntry, kTimeEntries>& entries) {
  size_t count = 0;
  for (size_t entry = 0; entry < kTimeEntries; ++entry) {
    const size_t at = 194 + entry * 5;
    if (Byte(plan.data(), at) == 0) continue;
    const uint8_t hour = Byte(plan.data(), at + 1);
    const uint8_t minute = Byte(plan.data(), at + 2);
    if (hour > 23 || minute > 59) {
      // An imported record can hold anything.
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "time entry %d skipped, hour = %d, minute = %d", static_cast<int>(entry),
                                   static_cast<int>(hour), static_cast<int>(minute));
      continue;
    }
    TimeEntry& e = entries[count++];
    e.time = {hour, minute, Byte(plan.data(), at + 3), Byte(plan.data(), at + 4)};
    e.minutes = hour * 60u + minute;
  }
  // The planner relies on this order: it takes the first entry later than now, and entry 0 as the
  // earliest of another day.
  std::sort(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count),
            [](const TimeEntry& a, const TimeEntry& b) { return a.minutes < b.minutes; });
  return count;
}

// Looks at the first word, up to a space or line end. "DAT" is a printer word, a word starting
// with "XD11" a display word, and an empty line counts as interaction. Whether a printer or
// display word is really ignored depends on its connection, which On_BeforeKVELCommand checks.
SYS_InternalAdjustmentTrigger_C::LineKind_E SYS_InternalAdjustmentTrigger_C::ClassifyLine(const char* line) {
  if (line == nullptr || line[0] == '\x02') return kLineIgnored;
  size_t length = 0;
  while (line[length] != '\0' && line[length] != ' ' && line[length] != '\r' && line[length] != '\n') ++length;
  const std::string_view word(line, length);
  if (word == "I4" || word == "DAT" || word == "TIM") return kLineIgnoredFromPrinter;
  if (word.substr(0, 4) == "XD11") return kLineIgnoredFromDisplay;
  return kLineInteraction;
}

// ---- with the mutex held ----

bool SYS_InternalAdjustmentTrigger_C::ApplySettingsLocked(const Settings& s, bool full) {
  if (full) {
    m_selectable = s.selectable;
    m_permissible = s.permissible;
    if (s.params) {
      m_seriesCount = s.seriesCount;
      m_seriesHours = s.seriesHours;
      m_threshold = s.threshold;
      m_preloadLimit = s.preloadLimit;
    }
    if (!s.params) return true;
  }
  if (s.haveEnabled) m_enabled = s.enabled;
  if (s.haveRestriction) m_restrictionActive = s.restrictionActive;
  if (!s.haveAdjustment) return full;
  const uint8_t* now = s.bytes.data();
  const uint8_t* was = m_held.data();
  bool changed = full;
  if (!changed) {
    for (size_t at : {188u, 190u, 192u, 193u, 209u})
      if (Byte(now, at) != Byte(was, at)) changed = true;
    for (size_t entry = 0; entry < kTimeEntries; ++entry)
      for (size_t at = 194 + entry * 5; at < 198 + entry * 5; ++at)
        if (Byte(now, at) != Byte(was, at)) changed = true;
  }
  // Replaced even when nothing relevant changed, so the next comparison is against the latest
  // record. The leveling switch is taken here too, before the early return, because no timer
  // depends on it.
  m_held = s.bytes;
  m_levelingOn = Byte(now, 191) != 0;
  if (!changed) return false;
  m_entryCount = 0;
  // Byte 189 at 0 switches off temperature, series and time plan together, whatever their own
  // bytes say.
  if (Byte(now, 189) == 0) {
    m_temperatureOn = m_seriesOn = m_scheduleOn = false;
    return true;
  }
  m_temperatureOn = Byte(now, 190) != 0;
  m_seriesOn = Byte(now, 192) != 0;
  m_lastSuccessTemperature = s.lastSuccessTemperature;
  m_scheduleOn = Byte(now, 193) != 0;
  if (!m_scheduleOn) return true;
  m_entryCount = ParseTimeEntries(s.bytes, m_entries);
  // A bit mask in which bit n stands for weekday n as SYS_ReminderCalendar counts it.
  m_weekdays = Byte(now, 209);
  return true;
}

// The flags come in the order check, schedule, countdown, retry; a call with true, true, true,
// false spares the retry timer. Timers that Init has not created yet are skipped.
void SYS_InternalAdjustmentTrigger_C::StopTimersLocked(bool check, bool schedule, bool countdown, bool retry) {
  if (check && m_checkTimer) m_checkTimer->Stop();
  if (schedule && m_scheduleTimer) m_scheduleTimer->Stop();
  if (countdown && m_countdownTimer) m_countdownTimer->Stop();
  if (retry && m_retryTimer) m_retryTimer->Stop();
}

// Stops the timers but keeps the status, from which RearmLocked later works out what to start
// again.
void SYS_InternalAdjustmentTrigger_C::HaltLocked() {
  StopTimersLocked(true, true, true, true);
  m_halted = true;
}

// Written with the mutex held, but atomic so that GetStatus and checkIsInTrigger can read it
// without locking.
void SYS_InternalAdjustmentTrigger_C::SetStatusLocked(uint32_t status) { m_status.store(status); }

bool SYS_InternalAdjustmentTrigger_C::SeriesConfiguredLocked() const {
  return m_seriesCount != 0 && m_seriesHours != 0 && m_seriesOn;
}

// Spreads the adjustments evenly over the series hours and takes off one minute ahead of the
// countdown: 3 in 24 hours gives 480 minutes, so 479 minutes or 28740000 ms. The test for 0 keeps
// the subtraction from wrapping around.
unsigned SYS_InternalAdjustmentTrigger_C::SeriesIntervalMsLocked() const {
  if (m_seriesCount == 0) return 0;
  const unsigned minutes = static_cast<unsigned>(m_seriesHours) * 60u / m_seriesCount;
  return (minutes > 0 ? minutes - 1 : 0) * 60000u;
}

// Status 2: the temperature check and the time plan run.
void SYS_InternalAdjustmentTrigger_C::ArmLocked(const Inputs& inputs, Actions& actions) {
  m_inSeries = false;
  // Before the plan, which may enter a trigger at once.
  SetStatusLocked(AdjustmentTriggerStatus_Armed);
  if (m_temperatureOn && m_threshold != 0) m_checkTimer->Start(kCheckMs, true);
  if (m_scheduleOn) UpdateNextTimeScheduleLocked(inputs, actions);
}

// Starts the next interval while series steps are left, else arms. With a count of 3 Init starts
// the first interval and leaves 2; the first two results lower that to 1 and 0, and the third
// finds 0 and goes over to the normal triggers.
void SYS_InternalAdjustmentTrigger_C::NextSeriesOrArmLocked(const Inputs& inputs, Actions& actions) {
  if (m_inSeries && m_remainingSeries > 0) {
    m_checkTimer->Start(SeriesIntervalMsLocked(), false);
    SetStatusLocked(AdjustmentTriggerStatus_Series);
    --m_remainingSeries;
    return;
  }
  m_remainingSeries = 0;
  m_checkTimer->Stop();
  ArmLocked(inputs, actions);
}

// Begins the countdown to an adjustment of the given type. The present gross weight becomes the
// reference for later ticks, and an interaction noted earlier is forgotten so that it does not
// interrupt at once.
void SYS_InternalAdjustmentTrigger_C::EnterTriggerLocked(uint32_t type, const Inputs& inputs, Actions& actions) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "enterTrigger type = %d",
                               static_cast<int>(type));
  m_triggerType = type;
  m_lastWeight = inputs.weight.grossWeight;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "m_lastWeight = %f", m_lastWeight);
  SetStatusLocked(AdjustmentTriggerStatus_Countdown);
  m_interaction.store(false);
  m_countdown.store(kCountdownSeconds);
  m_countdownTimer->Start(1000, true);
  actions.notifyPc = true;
}

// Sets the countdown back to its full length. The event is raised on the first disturbance only,
// as the status then stays at interrupted while the counting goes on.
void SYS_InternalAdjustmentTrigger_C::InterruptLocked(const Inputs& inputs, Actions& actions) {
  if (m_status.load() == AdjustmentTriggerStatus_Countdown) {
    actions.events.push_back(kEventInterrupted);
    SetStatusLocked(AdjustmentTriggerStatus_Interrupted);
  }
  m_interaction.store(false);
  // The new weight becomes the reference, so a load left steady on the pan lets the next countdown
  // run through.
  m_lastWeight = inputs.weight.grossWeight;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "m_lastWeight = %f", m_lastWeight);
  m_countdown.store(kCountdownSeconds);
}

// Translates the trigger type into the mode for the application's Init, which Finish calls. A type
// without a mode here goes back to armed and starts nothing; leveling is started by
// SetLevelingIsDone with mode 9.
void SYS_InternalAdjustmentTrigger_C::ActiveAdjustmentLocked(Actions& actions) {
  uint32_t mode = 0;
  switch (m_triggerType) {
    case APP_ADJUSTMENT_TRIGGER_SERIES:
      mode = 8;
      break;
    case APP_ADJUSTMENT_TRIGGER_TEMPERATURE:
      mode = 6;
      break;
    case APP_ADJUSTMENT_TRIGGER_TIME:
      mode = 7;
      break;
    default:
      SetStatusLocked(AdjustmentTriggerStatus_Armed);
      return;
  }
  // Kept apart from m_triggerType because manual and command starts change the start type alone,
  // and autoTriggerDone decides by it.
  m_startType = m_triggerType;
  SetStatusLocked(AdjustmentTriggerStatus_Doing);
  actions.initMode = mode;
}

// Finds the next entry of the time plan and either starts the countdown or polls the clock for it.
// The start time lies one minute before the entry. Without entries, weekdays or a valid clock
// nothing is planned.
void SYS_InternalAdjustmentTrigger_C::UpdateNextTimeScheduleLocked(const Inputs& inputs, Actions& actions) {
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "updateNextTimeSchedule");
  if (!m_scheduleOn) return Log(__LINE__, Utilities::SYS_DEBUG_INFO, "!m_interAdjustTrigger.isTimeScheduleOn");
  if (m_entryCount == 0) return Log(__LINE__, Utilities::SYS_DEBUG_INFO, "m_interAdjustTrigger.timeScheduleCnt == 0");
  if (m_weekdays == 0) return Log(__LINE__, Utilities::SYS_DEBUG_INFO, "m_interAdjustTrigger.weekdaysList == 0");
  // A running timer means a plan is being waited for. This has to come before m_nextTime is
  // cleared, or that plan would be lost.
  if (m_scheduleTimer->IsRunning()) return Log(__LINE__, Utilities::SYS_DEBUG_INFO, "m_pScheduleTimer->IsRunning()");
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "updateNextTimeSchedule, start cal timer");
  m_nextTime = 0;
  if (!inputs.clockValid) return Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "updateNextTimeSchedule, no clock");
  const Utilities::SYS_Clock_ST& now = inputs.clock;
  const uint32_t weekday = SYS_ReminderCalendar::Weekday(now.date);
  const uint32_t nowMinutes = now.time.hour * 60u + now.time.minute;
  // Taking the seconds of the day off the current time gives the last midnight, to which entry
  // minutes and whole days are added.
  const int64_t midnight =
      SYS_ReminderCalendar::Seconds(now) - (now.time.hour * 3600 + now.time.minute * 60 + now.time.second);
  if ((m_weekdays >> weekday) & 1u) {
    for (size_t n = 0; n < m_entryCount; ++n) {
      const TimeEntry& entry = m_entries[n];
      // At 7:29 (minute 449) the entry for 7:30 (minute 450) is due now. If another trigger is
      // under way or a retry is pending it is passed over, and the search goes on with later
      // entries.
      if (entry.minutes == nowMinutes + 1) {
        if (m_status.load() != AdjustmentTriggerStatus_Armed || m_retrying) continue;
        m_pendingTime = entry.time;
        EnterTriggerLocked(APP_ADJUSTMENT_TRIGGER_TIME, inputs, actions);
        return;
      }
      if (entry.minutes > nowMinutes + 1) {
        // An entry at 7:30 gives midnight + 27000 - 60, which is 7:29.
        m_nextTime = midnight + entry.minutes * 60 - 60;
        m_pendingTime = entry.time;
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                     "updateNextTimeSchedule, m_nextTimeValue = %d", static_cast<int>(m_nextTime));
        m_scheduleTimer->Start(kScheduleMs, false);
        return;
      }
    }
  }
  // Searches the coming days and takes the earliest entry of the first one set. On weekday 5 with
  // only bit 1 set it stops at 3 days, since (5 + 3) % 7 is 1. Day 7 is included to reach the same
  // weekday next week.
  for (uint32_t days = 1; days <= 7; ++days) {
    if (((m_weekdays >> ((weekday + days) % 7)) & 1u) == 0) continue;
    m_nextTime = midnight + m_entries[0].minutes * 60 + static_cast<int64_t>(days) * 86400 - 60;
    m_pendingTime = m_entries[0].time;
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "updateNextTimeSchedule, next day m_nextTimeValue = %d", static_cast<int>(m_nextTime));
    m_scheduleTimer->Start(kScheduleMs, false);
    return;
  }
}

// Runs once a second. Each undisturbed tick takes one off; at 0 the final checks decide whether to
// start, wait for level or count down again.
void SYS_InternalAdjustmentTrigger_C::CountdownTickLocked(const Inputs& inputs, Actions& actions) {
  const uint32_t status = m_status.load();
  if (status != AdjustmentTriggerStatus_Countdown && status != AdjustmentTriggerStatus_Interrupted) return;
  const double gross = inputs.weight.grossWeight;
  if (m_countdown.load() != 0) {
    // A change of more than 100 resolution steps is a disturbance: with a resolution of 0.0001
    // that is more than 0.01. A pause counts as one on each tick and so holds the countdown at its
    // full length.
    if (UTL_CompGT(std::fabs(gross - m_lastWeight), 100.0 * inputs.resolution) || m_interaction.load() ||
        m_paused.load() || inputs.publishing) {
      InterruptLocked(inputs, actions);
    } else {
      m_countdown.fetch_sub(1);
    }
    return;
  }
  if (!inputs.countdownChecks) return;  // the countdown ran out after the inputs were read: next tick
  // Not level while the restriction is active: the trigger waits without a countdown and keeps its
  // type, so that enterInLevel or a changed restriction can take it up again.
  if (!inputs.level && m_restrictionActive) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "!CheckIsInLevelingState()");
    actions.events.push_back(kEventInterrupted);
    StopTimersLocked(false, false, true, true);
    m_retryCounter = 0;
    SetStatusLocked(AdjustmentTriggerStatus_WaitLevel);
    return;
  }
  // These conditions are expected to pass, so the trigger is not dropped but starts a new
  // countdown and is checked again at its end.
  const char* refusal = nullptr;
  if (UTL_CompGT(gross, m_preloadLimit)) {
    refusal = "preload max preload";
  } else if (inputs.processOngoing) {
    refusal = "checkIsInApplication";
  } else if (inputs.serviceTool) {
    refusal = "isPiveConnected";
  } else if (!ValidWeight(inputs.weight)) {
    refusal = "checkWeightStatusIsAvaible is false";
  }
  if (refusal != nullptr) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, refusal);
    InterruptLocked(inputs, actions);
    return;
  }
  // Stopped before the start, so no further tick falls into the running adjustment.
  m_countdownTimer->Stop();
  ActiveAdjustmentLocked(actions);
}

// Polls the clock until the planned time has come, starting the one-shot timer again on each early
// tick.
void SYS_InternalAdjustmentTrigger_C::ScheduleTickLocked(const Inputs& inputs, Actions& actions) {
  if (m_nextTime == 0 || !inputs.clockValid) return;
  const int64_t now = SYS_ReminderCalendar::Seconds(inputs.clock);
  if (now < m_nextTime) {
    m_scheduleTimer->Start(kScheduleMs, false);
    return;
  }
  // An entry missed by more than two minutes, for instance because the clock was set forward, is
  // dropped and the next one planned. Planned for 7:29:00, a tick at 7:30:50 still triggers and
  // one at 7:31:01 does not.
  if (now - m_nextTime > 120) {
    m_nextTime = 0;
    UpdateNextTimeScheduleLocked(inputs, actions);
    return;
  }
  m_nextTime = 0;
  // A countdown or an adjustment under way covers this entry; its end plans the next.
  if (m_status.load() == AdjustmentTriggerStatus_Armed)
    EnterTriggerLocked(APP_ADJUSTMENT_TRIGGER_TIME, inputs, actions);
}

// Starts again what HaltLocked stopped, judged by the status kept since then. A series interval
// and a countdown begin from their full length, as the time passed before the halt is not
// recorded.
void SYS_InternalAdjustmentTrigger_C::RearmLocked(const Inputs& inputs, Actions& actions) {
  m_halted = false;
  switch (m_status.load()) {
    case AdjustmentTriggerStatus_Series:
      m_checkTimer->Start(SeriesIntervalMsLocked(), false);
      break;
    case AdjustmentTriggerStatus_Armed:
      if (m_temperatureOn && m_threshold != 0) m_checkTimer->Start(kCheckMs, true);
      if (m_retrying && m_retryCounter != 0) {
        // Must match the pauses in autoTriggerDone: counter 1 gives the first pause, 4 gives 3
        // minutes.
        const unsigned pause = m_retryCounter == 1 ? kFirstRetryMs : (m_retryCounter - 1u) * 60000u;
        m_retryTimer->Start(pause, false);
      }
      if (m_scheduleOn) UpdateNextTimeScheduleLocked(inputs, actions);
      break;
    case AdjustmentTriggerStatus_Countdown:
    case AdjustmentTriggerStatus_Interrupted:
      EnterTriggerLocked(m_triggerType, inputs, actions);
      break;
    default:
      // Waiting for level, adjusting or blocked: no timer of its own runs.
      break;
  }
}

// ---- operations ----

void SYS_InternalAdjustmentTrigger_C::SetAdjustmentFactory(AdjustmentFactory factory) {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  g_factory = std::move(factory);
}

// Brings the trigger to its starting state and can be repeated: application and timers are kept,
// the timers stopped and the settings read anew. Settings and inputs are read before m_mutex is
// locked.
void SYS_InternalAdjustmentTrigger_C::Init() {
  SYS_CallRecorder::Record("Trigger::Init");
  if (!m_subscribed.exchange(true)) SYS_KVELCommandMngr_C::Instance()->Subscribe(this);
  const bool userMode = OperatingModeIsUser();
  Settings settings;
  bool blocked = false;
  Inputs inputs;
  if (userMode) {
    ReadSettings(true, 0, settings);
    blocked = ReadBlocked();
    ReadInputs(inputs, false);
  }
  // Copied out first, so g_instanceMutex and m_mutex are not held at the same time.
  AdjustmentFactory factory;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    factory = g_factory;
  }
  Actions actions;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_application) m_application = factory ? factory() : std::make_shared<APP_TriggerInternalAdjustment_C>();
    for (auto* timer : {&m_checkTimer, &m_countdownTimer, &m_scheduleTimer, &m_retryTimer})
      if (!*timer) *timer = std::make_unique<PlatformCore::SYS_Timer_C>(this);
    StopTimersLocked(true, true, true, true);
    m_halted = false;
    // Outside user mode the application and timers exist, but nothing is armed.
    if (!userMode) return;
    (void)ApplySettingsLocked(settings, true);
    m_remainingSeries = 0;
    if (!m_enabled || !m_selectable || !m_permissible) return;
    if (blocked) {
      // The series goes on once an adjustment has passed.
      m_remainingSeries = SeriesConfiguredLocked() ? m_seriesCount : 0;
      m_inSeries = m_remainingSeries > 0;
      SetStatusLocked(AdjustmentTriggerStatus_Blocked);
      return;
    }
    // The series belongs to the start-up. When UpdateContextualSetting switches the strategy on
    // later, it clears m_firstStart and this Init arms the normal triggers directly.
    if (SeriesConfiguredLocked() && m_firstStart) {
      m_checkTimer->Start(SeriesIntervalMsLocked(), false);
      m_inSeries = true;
      SetStatusLocked(AdjustmentTriggerStatus_Series);
      // The interval just started already accounts for one step. In the blocked case above none
      // has started, so the full count is kept.
      m_remainingSeries = static_cast<uint16_t>(m_seriesCount - 1);
      return;
    }
    ArmLocked(inputs, actions);
  }
  Finish(actions);
}

// Reacts to a changed record, or with id 0 to a change of context that has no record and counts as
// a change without any comparison. Does nothing outside user mode.
void SYS_InternalAdjustmentTrigger_C::UpdateContextualSetting(uint16_t id) {
  SYS_CallRecorder::Record("Trigger::UpdateContextualSetting", id);
  if (!OperatingModeIsUser()) return;
  Settings settings;
  if (id != 0) ReadSettings(false, id, settings);
  const bool blocked = ReadBlocked();
  Inputs inputs;
  ReadInputs(inputs, false);
  // Asked here because ReadInputs without the countdown checks leaves inputs.level at its default
  // of true.
  const bool level = SYS_ELevelingMngr_C::Instance()->GetLevelingStatus() != 0;
  Actions actions;
  bool init = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_checkTimer) return;  // not initialised yet: Init reads everything
    if (id == kStrategy) {
      if (settings.enabled && !m_enabled) {
        m_enabled = true;
        m_firstStart = false;
        init = true;
      } else if (!settings.enabled) {
        actions.events.push_back(kEventStateChanged);
        m_enabled = false;
        StopTimersLocked(true, true, true, false);
      }
    } else if (id == kLevelingRestriction) {
      (void)ApplySettingsLocked(settings, false);
      // A trigger waiting for level goes on once the balance is level or the restriction no longer
      // applies.
      if (m_status.load() == AdjustmentTriggerStatus_WaitLevel && (level || !m_restrictionActive)) {
        Log(__LINE__, Utilities::SYS_DEBUG_INFO, "enterInLevel");
        EnterTriggerLocked(m_triggerType, inputs, actions);
      }
    } else {
      bool changed = true;
      if (id == 0) {
        actions.events.push_back(kEventStateChanged);
      } else {
        changed = ApplySettingsLocked(settings, false);
      }
      if (changed) {
        m_halted = false;
        // A running series keeps its timers through a change of the other settings; it is ended
        // below only when the series itself was switched off.
        if (!m_inSeries) {
          StopTimersLocked(true, true, true, false);
          actions.events.push_back(kEventStateChanged);
        }
        if (!m_enabled || !m_selectable || !m_permissible) {
          actions.events.push_back(kEventStateChanged);
          SetStatusLocked(AdjustmentTriggerStatus_Armed);
        } else {
          if (m_inSeries && !m_seriesOn) {
            StopTimersLocked(true, true, true, false);
            m_inSeries = false;
            m_remainingSeries = 0;
            actions.events.push_back(kEventStateChanged);
          }
          // While blocked nothing is armed, and a running series arms the normal triggers itself
          // once its steps are used up.
          if (!blocked && !m_inSeries) {
            m_checkTimer->Stop();
            ArmLocked(inputs, actions);
          }
        }
      }
    }
  }
  Finish(actions);
  // Called after the block because Init locks m_mutex itself.
  if (init) Init();
}

// Starts the adjustment that follows leveling at once, without a countdown. It needs user mode, no
// service tool connected, and the leveling switch on; an ongoing process or an unusable weight
// raises the "not possible" event instead.
void SYS_InternalAdjustmentTrigger_C::SetLevelingIsDone() {
  const int mode = PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "SetLevelingIsDone opMode = %d", mode);
  if (mode != 0) return;
  if (MAN_PIVEConnection_C::Instance()->GetPive3Connection()) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "isPiveConnected");
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "checkIsConnectToPive");
    return;
  }
  const bool ongoing = SYS_ReminderScheduler_C::isProcessOngoing();
  Inputs inputs;
  ReadInputs(inputs, false);
  Actions actions;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "SetLevelingIsDone m_interAdjustTrigger.isEnableAdjustment = %d", m_enabled ? 1 : 0);
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "SetLevelingIsDone m_interAdjustTrigger.isSelectAdjustment = %d",
                                 m_selectable ? 1 : 0);
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "SetLevelingIsDone m_interAdjustTrigger.isLevelingKorbOn = %d", m_levelingOn ? 1 : 0);
    if (!m_enabled || !m_selectable || !m_levelingOn || !m_countdownTimer) return;
    const uint32_t status = m_status.load();
    if (ongoing) {
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "checkIsInApplication");
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "checkIsInApplication is true");
      actions.events.push_back(kEventLevelingNotPossible);
    } else if (!ValidWeight(inputs.weight)) {
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "checkWeightStatusIsAvaible is false");
      actions.events.push_back(kEventLevelingNotPossible);
    } else if (status == AdjustmentTriggerStatus_Doing || status == AdjustmentTriggerStatus_DoingBlocked) {
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "m_status == AdjustmentTriggerStatus_Doing");
    } else {
      // A countdown may be running for another trigger; it would otherwise go on beside this
      // adjustment.
      m_countdownTimer->Stop();
      m_triggerType = m_startType = APP_ADJUSTMENT_TRIGGER_LEVELING;
      // Remembers that the trigger was blocked, so that autoTriggerDone returns to blocked unless
      // the adjustment passes.
      SetStatusLocked(status == AdjustmentTriggerStatus_Blocked ? AdjustmentTriggerStatus_DoingBlocked
                                                                : AdjustmentTriggerStatus_Doing);
      actions.initMode = 9;
    }
  }
  Finish(actions);
}

// Takes up a trigger that waited for level, with its old type and a full countdown. In any other
// status the call has no effect.
void SYS_InternalAdjustmentTrigger_C::enterInLevel() {
  Inputs inputs;
  ReadInputs(inputs, false);
  Actions actions;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_status.load() != AdjustmentTriggerStatus_WaitLevel || !m_countdownTimer) return;
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "enterInLevel");
    EnterTriggerLocked(m_triggerType, inputs, actions);
  }
  Finish(actions);
}

// Notes a command as user interaction, which the next countdown tick turns into an interruption.
// "TIM" is left out when it comes from the printer connection, but counts from any other. It works
// through an atomic flag and does not lock m_mutex.
bool SYS_InternalAdjustmentTrigger_C::On_BeforeKVELCommand(int connection, const char* line) {
  switch (ClassifyLine(line)) {
    case kLineIgnored:
      return false;
    case kLineIgnoredFromPrinter:
      if (SYS_ConnectionMngr_C::Instance()->getLogicTypeByConnectionId(connection) ==
          PlatformCore::QZ_DEVICE_LOGICAL_PRINTER)
        return false;
      break;
    case kLineIgnoredFromDisplay:
      if (SYS_ConnectionMngr_C::Instance()->getLogicTypeByConnectionId(connection) ==
          PlatformCore::QZ_DEVICE_LOGICAL_SECOND_DISPLAY)
        return false;
      break;
    case kLineInteraction:
      break;
  }
  m_interaction.store(true);
  return false;  // never consumed
}

void SYS_InternalAdjustmentTrigger_C::DoInterAction() { m_interaction.store(true); }

void SYS_InternalAdjustmentTrigger_C::setPauseTrigger(bool pause) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "m_isPaused = %d", pause ? 1 : 0);
  m_paused.store(pause);
}

// Claims the adjustment for a manual run and returns false if one is under way. The start type is
// not set here, so setAsManualType or setAsCommandType has to supply it for autoTriggerDone to
// choose the right branch.
bool SYS_InternalAdjustmentTrigger_C::startManualProcess() {
  std::lock_guard<std::mutex> lock(m_mutex);
  const uint32_t status = m_status.load();
  if (status == AdjustmentTriggerStatus_Doing || status == AdjustmentTriggerStatus_DoingBlocked) return false;
  if ((status == AdjustmentTriggerStatus_Countdown || status == AdjustmentTriggerStatus_Interrupted) &&
      m_countdownTimer)
    m_countdownTimer->Stop();
  SetStatusLocked(status == AdjustmentTriggerStatus_Blocked ? AdjustmentTriggerStatus_DoingBlocked
                                                            : AdjustmentTriggerStatus_Doing);
  return true;
}

void SYS_InternalAdjustmentTrigger_C::setAsManualType() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_startType = APP_ADJUSTMENT_TRIGGER_MANUAL;
}

void SYS_InternalAdjustmentTrigger_C::setAsCommandType() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_startType = APP_ADJUSTMENT_TRIGGER_COMMAND;
}

// Takes the result of a finished adjustment and picks the next status. Result 6 leads to waiting
// for level from any status; the other results count only while an adjustment is marked as under
// way.
void SYS_InternalAdjustmentTrigger_C::autoTriggerDone(uint32_t result) {
  SYS_CallRecorder::Record("autoTriggerDone", result);
  Inputs inputs;
  ReadInputs(inputs, false);
  Actions actions;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    const uint32_t status = m_status.load();
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "autoTriggerDone result = %d, m_status = %d, m_StartType = %d",
                                 static_cast<int>(result), static_cast<int>(status), static_cast<int>(m_startType));
    if (!m_checkTimer) return;
    if (result == 6) {
      m_retryTimer->Stop();
      SetStatusLocked(AdjustmentTriggerStatus_WaitLevel);
      m_retryCounter = 0;
    } else if (status == AdjustmentTriggerStatus_DoingBlocked) {
      // 1 is "passed with warning": a success as well.
      if (result == 0 || result == 1) {
        m_retrying = false;
        NextSeriesOrArmLocked(inputs, actions);
      } else {
        SetStatusLocked(AdjustmentTriggerStatus_Blocked);
      }
    } else if (status == AdjustmentTriggerStatus_Doing) {
      // Result 2 blocks the automatic triggers: the timers stop, and a later adjustment that
      // passes leaves the blocked state again.
      if (result == 2) {
        StopTimersLocked(true, true, true, true);
        m_retryCounter = 0;
        m_retrying = false;
        SetStatusLocked(AdjustmentTriggerStatus_Blocked);
      } else if (result == 7 && m_retryCounter < kRetryLimit) {
        if (m_retryCounter == 0) {
          m_retryCounter = 1;
          m_retryTimer->Start(kFirstRetryMs, false);
        } else {
          m_retryCounter = static_cast<uint16_t>(m_retryCounter * 2);
          m_retryTimer->Start((m_retryCounter - 1u) * 60000u, false);
        }
        // The status goes back to armed during the pause, so this flag is what holds off the
        // temperature check and lets the retry timer enter the trigger.
        m_retrying = true;
        SetStatusLocked(AdjustmentTriggerStatus_Armed);
      } else {
        if (result != 7) m_retryTimer->Stop();
        m_retrying = false;
        m_retryCounter = 0;
        switch (m_startType) {
          case APP_ADJUSTMENT_TRIGGER_LEVELING:
          case APP_ADJUSTMENT_TRIGGER_COMMAND:
          case APP_ADJUSTMENT_TRIGGER_MANUAL:
            // An adjustment from outside the series does not use up a step while the interval
            // timer still runs. If that timer ran out meanwhile, On_Timer ignored it, so the
            // series has to be moved on here.
            if (!m_inSeries) {
              ArmLocked(inputs, actions);
            } else if (m_checkTimer->IsRunning()) {
              SetStatusLocked(AdjustmentTriggerStatus_Series);
            } else {
              NextSeriesOrArmLocked(inputs, actions);
            }
            break;
          case APP_ADJUSTMENT_TRIGGER_SERIES:
            NextSeriesOrArmLocked(inputs, actions);
            break;
          default:
            ArmLocked(inputs, actions);
            break;
        }
        actions.events.push_back(kEventStateChanged);
      }
    }
  }
  Finish(actions);
}

// Stores the temperature first, without the lock held, and then makes it the reference for the
// drift check in On_Timer.
void SYS_InternalAdjustmentTrigger_C::setLastSuccessTemperature(double temperature) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "setLastSuccessTemperature temperature = %f",
                               temperature);
  (void)UTL_DataOwner_C::Instance()->SetUserDataAs(kLastSuccessTemperature, temperature);
  std::lock_guard<std::mutex> lock(m_mutex);
  m_lastSuccessTemperature = temperature;
}

uint32_t SYS_InternalAdjustmentTrigger_C::getTriggerType() {
  std::lock_guard<std::mutex> lock(m_mutex);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "m_triggerType = %d",
                               static_cast<int>(m_triggerType));
  return m_triggerType;
}

uint32_t SYS_InternalAdjustmentTrigger_C::getStartType() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_startType;
}

// The time of the plan entry last chosen, which is set when it is planned and not only when its
// countdown begins.
Utilities::SYS_Time_ST SYS_InternalAdjustmentTrigger_C::getTriggerTimeValue() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_pendingTime;
}

bool SYS_InternalAdjustmentTrigger_C::checkIsInTrigger() {
  const uint32_t status = m_status.load();
  return status == AdjustmentTriggerStatus_Countdown || status == AdjustmentTriggerStatus_Interrupted;
}

// Locks although the status is atomic, because the status and the start type have to belong
// together.
bool SYS_InternalAdjustmentTrigger_C::checkIsInAutoTrigger() {
  std::lock_guard<std::mutex> lock(m_mutex);
  const uint32_t status = m_status.load();
  if (status == AdjustmentTriggerStatus_Doing) return m_startType >= 1 && m_startType <= 4;
  if (status == AdjustmentTriggerStatus_DoingBlocked) return m_startType == APP_ADJUSTMENT_TRIGGER_COMMAND;
  return false;
}

std::shared_ptr<APP_TriggerInternalAdjustment_C> SYS_InternalAdjustmentTrigger_C::getTriggerClassPoint() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_application;
}

// Prints from a copied pointer with the lock released, so the application may call back. False
// means that Init has not created it yet.
bool SYS_InternalAdjustmentTrigger_C::printResult() {
  std::shared_ptr<APP_TriggerInternalAdjustment_C> application = getTriggerClassPoint();
  if (!application) return false;
  application->PrintResults();
  return true;
}

void SYS_InternalAdjustmentTrigger_C::onExecuteProcessingEvent(uint32_t event) {
  if (std::shared_ptr<APP_TriggerInternalAdjustment_C> application = getTriggerClassPoint())
    application->ExecuteProcessingEvent(event);
}

void SYS_InternalAdjustmentTrigger_C::On_WorkingStateEntered() { Rearm(false, "Working again, timers re-armed"); }

void SYS_InternalAdjustmentTrigger_C::On_InterruptiveErrorCleared() {
  Rearm(true, "Interruptive error cleared, timers re-armed");
}

// Does nothing unless a halt is pending. After a cleared error the balance must also be in the
// working state with no other interruptive error; On_WorkingStateEntered skips that test.
void SYS_InternalAdjustmentTrigger_C::Rearm(bool onlyInWorking, const char* why) {
  Inputs inputs;
  ReadInputs(inputs, false);
  Actions actions;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_halted || !m_checkTimer) return;
    if (onlyInWorking && (inputs.state != SYS_STATE_WORKING || inputs.interruptiveError)) return;
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, why);
    RearmLocked(inputs, actions);
  }
  Finish(actions);
}

// Receives the ticks of all four timers and tells them apart by address. Init creates the timers
// once and keeps them, so the pointers stay comparable.
void SYS_InternalAdjustmentTrigger_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  if (timer == nullptr) return;
  // Read before the lock to decide which inputs to fetch. Should the countdown reach 0 only after
  // this, CountdownTickLocked waits for the next tick.
  const bool countdownEnds = timer == m_countdownTimer.get() && m_countdown.load() == 0;
  Inputs inputs;
  ReadInputs(inputs, countdownEnds);
  Actions actions;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // No trigger may go on in power save or during an error. The tick is dropped and the timers
    // stop until Rearm.
    if (inputs.state == SYS_STATE_POWERSAVE || inputs.state == SYS_STATE_ERROR || inputs.interruptiveError) {
      HaltLocked();
      return;
    }
    const uint32_t status = m_status.load();
    if (timer == m_checkTimer.get()) {
      if (status == AdjustmentTriggerStatus_Series && !m_retrying) {
        Log(__LINE__, Utilities::SYS_DEBUG_INFO, "!m_isInRetryProcedure");
        EnterTriggerLocked(APP_ADJUSTMENT_TRIGGER_SERIES, inputs, actions);
      } else if (status == AdjustmentTriggerStatus_Armed && !m_retrying && m_temperatureOn &&
                 m_lastSuccessTemperature < kNoTemperature &&
                 UTL_CompGT(std::fabs(m_lastSuccessTemperature - inputs.weight.temperature), m_threshold)) {
        EnterTriggerLocked(APP_ADJUSTMENT_TRIGGER_TEMPERATURE, inputs, actions);
      }
    } else if (timer == m_scheduleTimer.get()) {
      ScheduleTickLocked(inputs, actions);
    } else if (timer == m_retryTimer.get()) {
      if (status == AdjustmentTriggerStatus_Armed && m_retrying) {
        Log(__LINE__, Utilities::SYS_DEBUG_INFO, "m_isInRetryProcedure");
        EnterTriggerLocked(m_triggerType, inputs, actions);
      }
    } else if (timer == m_countdownTimer.get()) {
      CountdownTickLocked(inputs, actions);
    }
  }
  Finish(actions);
}

uint32_t SYS_InternalAdjustmentTrigger_C::GetStatus() { return m_status.load(); }

uint16_t SYS_InternalAdjustmentTrigger_C::GetRetryCounter() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_retryCounter;
}

// Seconds on the SYS_ReminderCalendar scale, one minute before the planned entry; 0 when no entry
// is being waited for.
int64_t SYS_InternalAdjustmentTrigger_C::GetNextTimeValue() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_nextTime;
}

}  // namespace BalanceBusiness
