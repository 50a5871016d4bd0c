/*
 * Sets up and takes down the surroundings of the reminder tests and turns plain test values into
 * stored records. A second count held in m_now is the only time there is: the clock source reads
 * it through ClockAt, and Tick moves it before running the timers. The write helpers lay out byte
 * records by fixed offsets and hand them to the data owner or the system storage. What the
 * reminders did is read back from the call log as event numbers. Tests write their records, start
 * the scheduler, tick or flush, and then look at the log.
 */
#include "ReminderFixture.h"

#include <algorithm>

#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/timer/SYS_TimerScheduler.h"

using namespace BalanceBusiness;

namespace ReminderTest {
namespace {
// Indexed by test type 0 to 2, one offset for each of the items 61113 to 61115. The two failure
// bytes start four bytes before the schedule; 220 appears in both tables but belongs to different
// items.
constexpr uint16_t kScheduleOffset[3] = {288, 220, 224};
constexpr uint16_t kFailureOffset[3] = {284, 216, 220};

// Four bytes: day, month, then the year as 16 bits in the machine's own order. The time of day is
// dropped.
void PutDate(uint8_t* at, int64_t seconds) {
  const Utilities::SYS_Clock_ST clock = ClockAt(seconds);
  at[0] = clock.date.day;
  at[1] = clock.date.month;
  std::memcpy(at + 2, &clock.date.year, 2);
}
}  // namespace

// Expects seconds from 1970 on. Whole years are taken off first, then whole months, and what is
// left is the day. Day count 59 in 1970 loses 31 for January and 28 for February, leaving 0, which
// is 1 March.
Utilities::SYS_Clock_ST ClockAt(int64_t seconds) {
  Utilities::SYS_Clock_ST clock{};
  int64_t days = seconds / 86400;
  const int64_t ofDay = seconds % 86400;
  clock.time = {static_cast<uint8_t>(ofDay / 3600), static_cast<uint8_t>(ofDay % 3600 / 60),
                static_cast<uint8_t>(ofDay % 60), 0};
  uint16_t year = 1970;
  // Ends with fewer days than the year has, so the month loop below can't run past December.
  for (;;) {
    const int length = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 366 : 365;
    if (days < length) break;
    days -= length;
    ++year;
  }
  uint8_t month = 1;
  while (days >= SYS_ReminderCalendar::getMonthLength(month, year)) {
    days -= SYS_ReminderCalendar::getMonthLength(month, year);
    ++month;
  }
  // The remainder counts from 0, calendar days from 1.
  clock.date = {static_cast<uint8_t>(days + 1), month, year};
  return clock;
}

// The way back from ClockAt, using the calendar's own Seconds, so test dates and the scheduler
// share one count.
int64_t SecondsOf(uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute, uint8_t second) {
  Utilities::SYS_Clock_ST clock{};
  clock.date = {day, month, year};
  clock.time = {hour, minute, second, 0};
  return SYS_ReminderCalendar::Seconds(clock);
}

void ReminderFixture::SetUp() {
  StateFixture::SetUp();
  if (HasFatalFailure()) return;
  SetNow(SecondsOf(2026, 12, 17, 10, 0));
  // The source captures this fixture, so TearDown must replace it before the object goes away.
  SYS_ClockSource_C::SetSource([this] { return ClockAt(m_now.load()); });
  SYS_BusinessPorts::SetApplication(&m_application);
  (void)PlatformCore::SYS_TimerScheduler_C::Instance();  // ticks come from the test only
}

// The scheduler goes first, while the timers, application and clock it works with still exist.
void ReminderFixture::TearDown() {
  SYS_ReminderScheduler_C::Uninit();
  PlatformCore::SYS_TimerScheduler_C::Release();
  SYS_BusinessPorts::SetApplication(nullptr);
  SYS_ClockSource_C::SetSource({});
  StateFixture::TearDown();
}

void ReminderFixture::Tick(unsigned ms) {
  // The clock moves before the timers run, so a handler sees the new time. Parts of a second are
  // dropped: 30000 ms adds 30, while anything under 1000 adds nothing.
  m_now.fetch_add(ms / 1000);
  PlatformCore::SYS_TimerScheduler_C::Instance()->TimerHandler(ms);
}

void ReminderFixture::WriteSchedule(uint32_t type, const Schedule& s, uint8_t first, uint8_t second) {
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  // The current item is read over zeroed bytes so that its other settings survive the write. If
  // nothing can be read, the item starts from zeros.
  std::memset(value->bytes, 0, sizeof value->bytes);
  (void)UTL_DataOwner_C::Instance()->GetUserData(static_cast<uint16_t>(61113 + type), *value, len);
  // Cleared first, because the reminders take any changed byte of the schedule as a change.
  CFG_TestSchedule_ST schedule{};
  schedule.on = s.on;
  schedule.frequency = s.frequency;
  schedule.hour = s.hour;
  schedule.minute = s.minute;
  schedule.weekDayType = s.weekDayType;
  schedule.weekDayOccurrence = s.occurrence;
  schedule.weekdayMask = s.mask;
  schedule.leadHours = s.leadHours;
  schedule.repeatHours = s.repeatHours;
  std::memcpy(value->bytes + kScheduleOffset[type], &schedule, sizeof schedule);
  value->bytes[kFailureOffset[type]] = first;
  value->bytes[kFailureOffset[type] + 1] = second;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(static_cast<uint16_t>(61113 + type), value.get()), 1);
}

void ReminderFixture::WriteByte(uint16_t id, uint8_t byte) {
  auto value = std::make_unique<BALTypes>();
  // The rest of the item is written as zeros; only the first byte carries the setting.
  std::memset(value->bytes, 0, sizeof value->bytes);
  value->bytes[0] = byte;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1);
}

void ReminderFixture::WriteTestWeight(uint16_t index, bool inUse, int64_t dateSeconds) {
  auto entry = std::make_unique<BALArrayTypes>();
  std::memset(entry->bytes, 0, sizeof entry->bytes);
  entry->bytes[1] = inUse ? 1 : 0;
  entry->bytes[2] = 1;  // a single test weight
  const std::string name = "TW" + std::to_string(index);
  // Copied without its terminator; the zeroed record ends the name.
  std::memcpy(entry->bytes + 4, name.c_str(), name.size());
  PutDate(entry->bytes + 316, dateSeconds);
  entry->bytes[320] = 1;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->AddUpdateTestWeights(index, entry.get()), 1);
}

void ReminderFixture::WriteProfile(uint16_t index, bool inUse, int64_t dateSeconds) {
  auto entry = std::make_unique<BALArrayTypes>();
  std::memset(entry->bytes, 0, sizeof entry->bytes);
  entry->bytes[1] = inUse ? 1 : 0;
  PutDate(entry->bytes + 258, dateSeconds);
  entry->bytes[287] = 1;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->AddUpdateTolProfile(index, entry.get()), 1);
}

void ReminderFixture::WriteServiceDate(int64_t dateSeconds) {
  uint8_t date[4];
  PutDate(date, dateSeconds);
  // The system storage reports success with 0, where the data owner answers 1.
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(11002, date, 4, nullptr), 0);
}

std::vector<uint32_t> ReminderFixture::Events() {
  std::vector<uint32_t> events;
  // The prefix with its blank is 15 characters long, so "OnBalanceEvent 45" yields 45.
  for (const std::string& call : m_log.Calls("OnBalanceEvent "))
    events.push_back(static_cast<uint32_t>(std::stoul(call.substr(15))));
  return events;
}

// Both ends belong to the range.
std::vector<uint32_t> ReminderFixture::EventsIn(uint32_t first, uint32_t last) {
  std::vector<uint32_t> events = Events();
  events.erase(std::remove_if(events.begin(), events.end(), [&](uint32_t e) { return e < first || e > last; }),
               events.end());
  return events;
}

size_t ReminderFixture::Count(uint32_t event) {
  const std::vector<uint32_t> events = Events();
  return static_cast<size_t>(std::count(events.begin(), events.end(), event));
}

}  // namespace ReminderTest
