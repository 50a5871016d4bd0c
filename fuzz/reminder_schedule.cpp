// Any stored schedule (28 bytes), next-due record (10), retry record (4) and clock (8)
// through the calendar rules the reminders use: a usable schedule on a real clock
// always gives an existing due date, the first one in the past; an unusable one is
// refused; minutes left never wrap.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "QuietLog.h"
#include "balance/system/reminders/SYS_ReminderCalendar.h"

using namespace BalanceBusiness;
namespace Cal = BalanceBusiness::SYS_ReminderCalendar;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  if (size < 50) return 0;
  CFG_TestSchedule_ST schedule{};
  CFG_NextDue_ST next{};
  CFG_TestRetry_ST retry{};
  Utilities::SYS_Clock_ST now{};
  std::memcpy(&schedule, input, 28);
  std::memcpy(&next, input + 28, 10);
  std::memcpy(&retry, input + 38, 4);
  std::memcpy(&now, input + 42, 8);

  (void)Cal::MinutesLeft(next.clock, now);
  (void)Cal::IsValidClock(next.clock);
  if (!Cal::IsUsable(schedule)) return 0;
  if (schedule.frequency > 7 || schedule.weekDayType > 7 || schedule.weekDayOccurrence > 3) __builtin_trap();
  // The reminders only compute from a clock that exists.
  if (!Cal::IsValidClock(now) || now.date.year < 1972 || now.date.year > 9000) return 0;

  Utilities::SYS_Clock_ST due{};
  (void)Cal::FirstDueDate(schedule, now, due);
  if (!Cal::IsValidClock(due)) __builtin_trap();
  if (Cal::Seconds(due) >= Cal::Seconds(now) || Cal::MinutesLeft(due, now) != 0) __builtin_trap();

  (void)Cal::NextDueAfterTest(schedule, now, next.clock, retry.countingBegun % 3, due);
  if (!Cal::IsValidClock(due)) __builtin_trap();
  if (due.time.hour != schedule.hour || due.time.minute != schedule.minute || due.time.second != 0) __builtin_trap();
  return 0;
}
