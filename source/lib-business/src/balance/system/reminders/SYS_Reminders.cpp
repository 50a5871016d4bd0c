/*
 * Turns dates and schedules from the settings into balance events. The dated reminders work out
 * the time left and raise clear, notice or due through their host, once when settings are loaded
 * and again on timer ticks, with the same check method serving both. Ticks arrive in On_Timer and
 * are handed to the host, which runs them under its mutex. Since the other methods also expect
 * that mutex to be held, calls to the application or to other managers are queued with Later. Next
 * due dates and retry records go back to the store, so start-up can resume from them.
 */
#include "balance/system/reminders/SYS_Reminders.h"

#include <cstring>
#include <memory>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
namespace Cal = SYS_ReminderCalendar;
using Utilities::SYS_Clock_ST;
using Utilities::SYS_Date_ST;

constexpr const char* kSrc = "source/lib-business/src/balance/system/reminders/SYS_Reminders";
constexpr unsigned kHourMs = 3600000;
constexpr uint32_t kNoticeHours = 720;  // 30 days

struct TestItems {
  uint16_t schedule;  // offset of the schedule record in the settings item
  uint16_t failure;   // offset of the two failure-handling settings
  uint16_t nextDue;   // item of the next due record
  uint16_t retry;     // item of the retry record
};
// Indexed by the test type without a check, so a type must be below kRoutineTestTypes. Type 1, for
// example, has settings item 61114 with its schedule at byte 220, and keeps its records in items
// 51702 and 51703.
constexpr TestItems kTests[kRoutineTestTypes] = {
    {288, 284, 51700, 51701}, {220, 216, 51702, 51703}, {224, 220, 51704, 51705}};
constexpr uint16_t kAdjustmentRetry = 51706;
constexpr uint16_t kAdjustmentSettings = 61116;
constexpr uint16_t kServiceReminderOn = 60120;

// Reads a single item whole; false when the store has none.
bool ReadItem(uint16_t id, BALTypes& value) {
  uint32_t len = 0;
  // Cleared first, so bytes the store does not fill read as zero.
  std::memset(value.bytes, 0, sizeof value.bytes);
  return UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, value, len);
}

// Reads the one record at index of an array item; anything but exactly one record returned counts
// as a failure.
bool ReadEntry(uint16_t id, uint16_t index, BALArrayTypes& entry) {
  uint32_t len = 0;
  std::memset(entry.bytes, 0, sizeof entry.bytes);
  return UTL_DataOwner_C::Instance()->GetUserDataByOffset(id, &entry, len, index, 1) == 1;
}

// Every record of the reminders goes through the store, so its cache and the storage
// never disagree (a write behind the cache's back would be undone by a queued write).
template <typename T>
void Write(uint16_t id, const T& record) {
  // A failed write is only logged: the reminder goes on with the record it has in memory.
  if (!UTL_DataOwner_C::Instance()->SetUserDataAs(id, record))
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Fail to write reminder record %d", id);
}

template <typename T>
bool Read(uint16_t id, T& record) {
  // Several callers ignore the result, so the record is reset here and their earlier contents
  // cannot pass for stored ones.
  record = T{};
  return UTL_DataOwner_C::Instance()->GetUserDataAs(id, record);
}

SYS_Date_ST DateAt(const uint8_t* bytes) {
  SYS_Date_ST date{};
  date.day = bytes[0];
  date.month = bytes[1];
  // The year is copied bytewise because it may lie unaligned in the record.
  std::memcpy(&date.year, bytes + 2, 2);
  return date;
}

// Whole hours from now until the end of the given day (its 00:00:00 plus a day); 0
// and false when that has passed or the date does not exist.
bool HoursUntilEndOfDay(const SYS_Date_ST& date, const SYS_Clock_ST& now, uint32_t& hours) {
  hours = 0;
  if (!Cal::IsValidDate(date)) return false;
  // The given day still counts in full. At 22:15 on that day 6300 s are left, which gives 1 hour;
  // in the last hour the result is true with 0 hours, which differs from false for a day that has
  // passed.
  const int64_t end = static_cast<int64_t>(Cal::DayNumber(date)) * 86400 + 86400;
  const int64_t left = end - Cal::Seconds(now);
  if (left <= 0) return false;
  hours = static_cast<uint32_t>(left / 3600);
  return true;
}

}  // namespace

// ---- common ----

SYS_ReminderBase_C::~SYS_ReminderBase_C() {
  // The derived part with its Tick is already gone here, which is why no timer may be firing while
  // a reminder is deleted.
  if (m_timer) m_timer->Stop();
}

void SYS_ReminderBase_C::On_Timer(const PlatformCore::SYS_Timer_C*) {
  m_host.RunTick([this] { Tick(); });
}

void SYS_ReminderBase_C::CreateTimer() {
  if (!m_timer) m_timer = std::make_unique<PlatformCore::SYS_Timer_C>(this);
}

void SYS_ReminderBase_C::StartTimer(unsigned ms) {
  CreateTimer();
  m_timer->Start(ms, true);
}

void SYS_ReminderBase_C::StopTimer() {
  if (m_timer) m_timer->Stop();
}

// ---- routine tests ----

void SYS_TestReminder_C::Init() {
  CreateTimer();
  if (ReadSettingData(true)) SetUp(true);
}

void SYS_TestReminder_C::UpdateContextualSetting() {
  if (ReadSettingData(false)) SetUp(false);
}

// Keeping the due date reloads the stored records and always sets up again. Otherwise the retry
// record is renewed, and a new due date is made only if the schedule differs from the one in
// memory.
void SYS_TestReminder_C::Reset(bool keepDueDate) {
  if (ReadSettingData(keepDueDate)) SetUp(keepDueDate);
}

// Returns whether SetUp has to run. An initial read takes the next due and retry records from the
// store; a later one rebuilds the retry record from the failure settings and compares schedules.
bool SYS_TestReminder_C::ReadSettingData(bool initial) {
  const TestItems& items = kTests[m_type];
  auto settings = std::make_unique<BALTypes>();
  if (!ReadItem(SettingsId(m_type), *settings)) {
    m_haveSettings = false;
    // True at start lets SetUp stop the timer and log the failure; on a later change the cleared
    // m_haveSettings is enough to make Tick do nothing.
    return initial;
  }
  CFG_TestSchedule_ST schedule{};
  std::memcpy(&schedule, settings->bytes + items.schedule, sizeof schedule);
  m_failure[0] = settings->bytes[items.failure];
  m_failure[1] = settings->bytes[items.failure + 1];
  bool changed = true;
  if (initial) {
    (void)Read(items.nextDue, m_next);
    (void)Read(items.retry, m_retry);
  } else {
    // Done even when the schedule is unchanged, since the failure settings may have changed alone.
    m_retry.retriesLeft = m_failure[1];
    m_retry.blocking = m_failure[0];
    m_retry.countingBegun = 0;
    WriteRetry();
    changed = !m_haveSettings || std::memcmp(&schedule, &m_schedule, sizeof schedule) != 0;
  }
  m_schedule = schedule;
  m_haveSettings = true;
  return changed;
}

// Brings timer, due date and state in line with m_schedule. keepDueDate is for resuming with the
// stored date; without it a first due date is computed and saved, or the saved one is invalidated
// if the schedule is off.
void SYS_TestReminder_C::SetUp(bool keepDueDate) {
  if (!m_haveSettings) {
    StopTimer();
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Fail to read setting data of test schedule! the test scheduler type is %d", m_type);
    return;
  }
  // Forgetting the last state lets the check below raise notice or due afresh.
  m_state = 0;
  m_inactive = false;
  if (!Cal::IsUsable(m_schedule)) {
    // From an import, say: nothing is scheduled until the settings are changed.
    StopTimer();
    m_inactive = true;
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Schedule of test %d is out of range, its reminder is inactive", m_type);
    return;
  }
  if (m_schedule.on != 0) {
    SYS_Clock_ST now{};
    if (!m_host.Now(now)) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Clock not readable, test %d", m_type);
      return;
    }
    if (keepDueDate) {
      if (m_next.valid == 0) {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                     "When schedule switch on, must have valid next due date!");
        // Zero minutes means due: a schedule that is on but has no date asks for the test at once.
        m_minutesLeft = 0;
      } else if (!Cal::IsValidClock(m_next.clock)) {
        StopTimer();
        m_inactive = true;
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                     "Next due date of test %d does not exist, its reminder is inactive", m_type);
        return;
      } else {
        m_minutesLeft = Cal::MinutesLeft(m_next.clock, now);
      }
    } else {
      if (!Cal::FirstDueDate(m_schedule, now, m_next.clock))
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                     "Fail to correct weekly day. the setting must be something wrong!");
      m_next.valid = 1;
      WriteNextDue();
      // The check below therefore raises due at once; later ticks count from the date just stored.
      m_minutesLeft = 0;
    }
    m_lead = m_schedule.leadHours * 60u;
    m_repeat = m_schedule.repeatHours * 60u;
    StartTimer(kCheckMs);
    (void)CheckTestReminder();
  } else {
    StopTimer();
    // Resuming a schedule that is off raises no event and leaves the stored record alone.
    if (!keepDueDate) {
      m_next.valid = 0;
      WriteNextDue();
      Event(SCHEDULE_EVENT_CLEAR);
    }
  }
}

// Chooses the state from the minutes left and returns true when due. With a lead of 24 h (1440
// minutes) and a repeat of 4 h (240), more than 1440 minutes gives clear, 1440 the first notice,
// 1200 a repeated one because 1440 - 1200 is a multiple of 240, and 0 gives due.
bool SYS_TestReminder_C::CheckTestReminder() {
  if (m_minutesLeft > m_lead) {
    m_state = 0;
    Event(SCHEDULE_EVENT_CLEAR);
    return false;
  }
  if (m_minutesLeft == 0) {
    // Due is raised on entering the state only, not on each tick that finds the test still due.
    if (m_state != 2) {
      m_state = 2;
      Event(SCHEDULE_EVENT_DUE);
    }
    return true;
  }
  if (m_state == 0) {
    m_state = 1;
    Event(SCHEDULE_EVENT_NOTICE);
  } else {
    m_state = 1;
    // A repeat of 0 means a single notice; the test for it also keeps the modulo from dividing by
    // zero.
    if (m_repeat != 0 && (m_lead - m_minutesLeft) % m_repeat == 0) Event(SCHEDULE_EVENT_NOTICE);
  }
  return false;
}

void SYS_TestReminder_C::Tick() {
  if (!m_haveSettings || m_inactive || m_schedule.on == 0) return;
  SYS_Clock_ST now{};
  if (!m_host.Now(now)) return;  // the last state stays
  // Computed anew from the clock rather than counted down, so a changed clock is followed at the
  // next tick.
  m_minutesLeft = m_next.valid != 0 ? Cal::MinutesLeft(m_next.clock, now) : 0;
  (void)CheckTestReminder();
}

// Clears the current reminder, computes and stores the following due date, then checks it at once,
// as it may already lie within the lead time.
void SYS_TestReminder_C::RoutineTestDone() {
  if (!m_haveSettings) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Fail to read setting data of test schedule!");
    return;
  }
  if (m_inactive) return;
  if (m_schedule.on == 0) {
    m_next.valid = 0;
    return;
  }
  SYS_Clock_ST now{};
  if (!m_host.Now(now)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Clock not readable, test %d", m_type);
    return;
  }
  m_next.valid = 1;
  Event(SCHEDULE_EVENT_CLEAR);
  // The calculation needs the old due date and the old state, so the result goes to a separate
  // variable and m_state is reset only afterwards.
  SYS_Clock_ST due{};
  if (!Cal::NextDueAfterTest(m_schedule, now, m_next.clock, m_state, due))
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Fail to correct weekly day. the setting must be something wrong!");
  m_next.clock = due;
  m_minutesLeft = Cal::MinutesLeft(due, now);
  m_lead = m_schedule.leadHours * 60u;
  m_repeat = m_schedule.repeatHours * 60u;
  WriteNextDue();
  m_state = 0;
  (void)CheckTestReminder();
}

// The hours are the repeat interval of the schedule, not the time left. Both outputs are filled
// even when the result is false for want of a valid date.
bool SYS_TestReminder_C::GetNextDueInfo(SYS_Clock_ST& clock, uint16_t& hours) const {
  clock = m_next.clock;
  hours = m_schedule.repeatHours;
  return m_next.valid != 0;
}

void SYS_TestReminder_C::SetRetryInfo(const CFG_TestRetry_ST& retry) {
  m_retry = retry;
  WriteRetry();
}

void SYS_TestReminder_C::WriteNextDue() { Write(kTests[m_type].nextDue, m_next); }
void SYS_TestReminder_C::WriteRetry() { Write(kTests[m_type].retry, m_retry); }

// ---- service date ----

void SYS_ServiceReminder_C::Init() {
  StartTimer(kHourMs);
  SYS_Date_ST date{};
  if (!ADP_SystemParameter_I::GetNextServiceDueDate(date) || !Cal::IsValidDate(date)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "============================");
    // With no usable service date the reminder falls back to a day long past, so it is due as soon
    // as it is switched on.
    date = SYS_Date_ST{1, 1, 1970};
  }
  const uint32_t day = Cal::DayNumber(date);
  // The reminder starts 30 days ahead: day 20000 gives 19970. The comparison keeps the unsigned
  // difference from wrapping. This has to be set before UpdateContextualSetting, which checks
  // against it.
  m_dueDay = day > 30 ? day - 30 : day;
  UpdateContextualSetting();
}

void SYS_ServiceReminder_C::UpdateContextualSetting() {
  auto value = std::make_unique<BALTypes>();
  m_on = ReadItem(kServiceReminderOn, *value) && value->bytes[0] != 0;
  Check();
}

// Raises 34 when due and 36 when not, on every hourly tick. If the clock cannot be read, the last
// m_due stays.
void SYS_ServiceReminder_C::Check() {
  if (m_on) {
    SYS_Clock_ST now{};
    if (!m_host.Now(now)) return;
    m_due = Cal::DayNumber(now.date) >= m_dueDay;
    m_host.RaiseLocked(m_due ? 34 : 36);
    return;
  }
  m_due = false;
  m_host.RaiseLocked(36);
  m_host.RaiseLocked(37);
  // Another manager is called, so this waits until the mutex is released.
  m_host.Later([] { SYS_TrovanelleNetMngr_C::Instance()->NotifyServiceState(); });
}

// ---- adjustment retry record ----

void SYS_AdjustmentReminder_C::Init() { (void)Read(kAdjustmentRetry, m_retry); }

void SYS_AdjustmentReminder_C::UpdateContextualSetting() {
  (void)Read(kAdjustmentRetry, m_retry);
  // A record already in use is kept; only an all-zero word is given its flag from the settings.
  if (m_retry.word != 0) return;
  auto settings = std::make_unique<BALTypes>();
  if (!ReadItem(kAdjustmentSettings, *settings)) return;
  m_retry.flags[5] = settings->bytes[188];
  Write(kAdjustmentRetry, m_retry);
}

void SYS_AdjustmentReminder_C::SetRetryInfo(const CFG_AdjustmentRetry_ST& retry) {
  m_retry = retry;
  Write(kAdjustmentRetry, m_retry);
}

// ---- test weights ----

void SYS_TestWeightsReminder_C::Init(bool calibrationReminder) {
  StartTimer(kHourMs);
  UpdateContextualSetting(calibrationReminder);
}

void SYS_TestWeightsReminder_C::UpdateContextualSetting(bool calibrationReminder) {
  auto entry = std::make_unique<BALArrayTypes>();
  const bool read = ReadEntry(UTL_DataOwner_C::kTestWeights, m_index, *entry);
  static_assert(sizeof(CFG_Test_Weight_ST) == BALArrayTypes::kSize);
  auto weight = std::make_unique<CFG_Test_Weight_ST>();
  std::memcpy(static_cast<void*>(weight.get()), entry->bytes, sizeof *weight);
  // Only a used, single weight with its calibration date switched on is watched.
  m_inUse = read && weight->isUsed != 0 && weight->isSingle != 0 && weight->calibrationDateOn != 0;
  m_flag = calibrationReminder;
  m_hoursLeft = 0;
  if (!m_inUse) {
    StopTimer();
    Event(500);
    return;
  }
  SYS_Clock_ST now{};
  if (!m_host.Now(now)) return;
  const SYS_Date_ST date = weight->calibrationDate;
  if (!Cal::IsValidDate(date)) {
    StopTimer();
    m_inUse = false;
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Calibration date of test weight %d does not exist, its reminder is inactive",
                                 m_index);
    Event(500);
    return;
  }
  uint32_t hours = 0;
  if (HoursUntilEndOfDay(date, now, hours)) {
    // Check counts one hour off straight away, and the extra hour makes up for it. It also keeps
    // the last part hour from looking expired: at 10:30 on the date, 13 whole hours become 14 and
    // then 13. A date that has passed leaves 0, which Check takes as expired.
    m_hoursLeft = hours + 1;
    // Expiry stops the timer, so a later date has to start it again.
    if (!TimerRunning()) StartTimer(kHourMs);
  }
  Check();
}

// Counts one hour per call. Base 500 clears and 600 raises, so index 3 uses 503 and 603. From 721
// hours the call still clears and leaves 720, and the next one raises.
void SYS_TestWeightsReminder_C::Check() {
  if (!m_inUse) {
    Event(500);
    return;
  }
  bool expired = false;
  // Without the reminder flag no notice is raised, but the hours still run down and the
  // application is told of the expiry.
  if (!m_flag) {
    Event(500);
    if (m_hoursLeft != 0) {
      --m_hoursLeft;
    } else {
      expired = true;
    }
  } else if (m_hoursLeft > kNoticeHours) {
    --m_hoursLeft;
    Event(500);
  } else if (m_hoursLeft == 0) {
    Event(600);
    expired = true;
  } else {
    --m_hoursLeft;
    Event(600);
  }
  if (expired) {
    const uint8_t index = m_index;
    // The index is copied because the action runs after this call has returned and the mutex is
    // released.
    m_host.Later([index] {
      if (SYS_ApplicationPort_I* application = SYS_BusinessPorts::Application()) application->On_TestWeightsDue(index);
    });
    StopTimer();
  }
}

void SYS_TestWeightsReminder_C::Event(uint32_t base) { m_host.RaiseLocked(base + m_index); }

// ---- weighing-profile certificates ----

void SYS_CalibrationReminder_C::Init(bool calibrationReminder) {
  CreateTimer();
  UpdateContextualSetting(calibrationReminder);
}

void SYS_CalibrationReminder_C::UpdateContextualSetting(bool calibrationReminder) {
  m_flag = calibrationReminder;
  m_state = 0;
  m_hoursLeft = 0;
  auto entry = std::make_unique<BALArrayTypes>();
  const bool read = ReadEntry(UTL_DataOwner_C::kProfiles, m_index, *entry);
  // Bytes 1 and 287 of the profile record must both be set for the certificate date to be watched.
  m_inUse = read && entry->bytes[1] != 0 && entry->bytes[287] != 0;
  if (!m_inUse) {
    StopTimer();
    Event(SCHEDULE_EVENT_CLEAR);
    return;
  }
  SYS_Clock_ST now{};
  if (!m_host.Now(now)) return;
  const SYS_Date_ST date = DateAt(entry->bytes + 258);
  if (!Cal::IsValidDate(date)) {
    StopTimer();
    m_inUse = false;
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Certificate date of weighing profile %d does not exist, its reminder is inactive",
                                 m_index);
    Event(SCHEDULE_EVENT_CLEAR);
    return;
  }
  (void)HoursUntilEndOfDay(date, now, m_hoursLeft);
  StartTimer(kHourMs);
  Check(true);
}

// The first check follows a fresh calculation and must not take an hour off; each timer tick does.
// Due is raised whatever the flag says, and the timer then stops until the settings are loaded
// again.
void SYS_CalibrationReminder_C::Check(bool first) {
  if (!m_inUse) {
    m_state = 0;
    Event(SCHEDULE_EVENT_CLEAR);
    StopTimer();
    return;
  }
  if (m_hoursLeft > kNoticeHours) {
    if (!first) --m_hoursLeft;
    m_state = 0;
    Event(SCHEDULE_EVENT_CLEAR);
    return;
  }
  if (m_hoursLeft == 0) {
    m_state = 2;
    Event(SCHEDULE_EVENT_DUE);
    StopTimer();
    return;
  }
  if (!first) --m_hoursLeft;
  // Raised once on entering the last 30 days; with the flag off a clear is sent instead.
  if (m_state == 0) {
    m_state = 1;
    Event(m_flag ? SCHEDULE_EVENT_NOTICE : SCHEDULE_EVENT_CLEAR);
  }
}

void SYS_CalibrationReminder_C::Event(uint32_t event) {
  // due, notice, clear of profile n: 54 53 55, 57 56 58, 60 59 61.
  static constexpr uint32_t kEvents[3] = {54, 53, 55};
  // The event value is the table index, so the table order depends on the numbering of the
  // SCHEDULE_EVENT values.
  m_host.RaiseLocked(kEvents[event] + 3u * m_index);
}

// ---- the new day ----

void SYS_NewDayReminder_C::UpdateContextualSetting() {
  SYS_Clock_ST now{};
  if (!m_host.Now(now) || !Cal::IsValidDate(now.date)) return;
  const uint32_t today = Cal::DayNumber(now.date);
  // A restart after the clock went back less than a day keeps the day already given.
  if (!m_haveDay || today > m_day || m_day - today > 1) m_day = today;
  m_haveDay = true;
  StartTimer(kTickMs);
}

// True once for each later day. After day 100, a clock set back to 99 changes nothing and the
// return to 100 is not new; set back to 98, day 98 is taken over and 99 counts as new.
bool SYS_NewDayReminder_C::CheckIsNewDay() {
  SYS_Clock_ST now{};
  if (!m_host.Now(now) || !Cal::IsValidDate(now.date)) return false;
  const uint32_t today = Cal::DayNumber(now.date);
  // With nothing to compare against, the first readable day is only noted.
  if (!m_haveDay) {
    m_day = today;
    m_haveDay = true;
    return false;
  }
  if (today <= m_day) {
    // Set back by more than a day: that is a new calendar from here on.
    if (m_day - today > 1) m_day = today;
    return false;
  }
  m_day = today;
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
  return true;
}

}  // namespace BalanceBusiness
