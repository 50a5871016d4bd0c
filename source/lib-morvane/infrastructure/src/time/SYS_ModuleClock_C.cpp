/*
 * Answers the module link's clock queries by passing them to the time manager and the network-time
 * flag. The two helpers copy between the link's flat clock record and the nested system one, and
 * the class keeps no state of its own.
 */
#include "time/SYS_ModuleClock_C.h"

#include "time/DEV_NetworkTime_C.h"
#include "time/SYS_TimeManager_C.h"

namespace PlatformCore {
namespace {

// Filled by position: day, month, year, then the time. Swapping day and month would still compile.
Utilities::SYS_Clock_ST clockOf(const RPC_Clock_ST& c) {
  return Utilities::SYS_Clock_ST{{c.day, c.month, c.year}, {c.hour, c.minute, c.second, c.hundredths}};
}

RPC_Clock_ST rpcOf(const Utilities::SYS_Clock_ST& c) {
  RPC_Clock_ST r;
  r.day = c.date.day;
  r.month = c.date.month;
  r.year = c.date.year;
  r.hour = c.time.hour;
  r.minute = c.time.minute;
  r.second = c.time.second;
  r.hundredths = c.time.hundredths;
  return r;
}

}  // namespace

SYS_ModuleClock_C& SYS_ModuleClock_C::Instance() {
  // Never destroyed: the link's thread may still read it at exit.
  static SYS_ModuleClock_C* const instance = new SYS_ModuleClock_C();
  return *instance;
}

bool SYS_ModuleClock_C::IsNTPSynchronizationEnable() { return DEV_NetworkTime_C::isNTPSynchronizationEnable(); }

bool SYS_ModuleClock_C::GetActualClock(RPC_Clock_ST& clock) {
  Utilities::SYS_Clock_ST read;
  const bool valid = SYS_TimeManager_C::Instance()->GetActualClock(read);
  // Copied whatever the result, so the caller must look at it before relying on the clock.
  clock = rpcOf(read);
  return valid;
}

void SYS_ModuleClock_C::ConvertSYSToGTMClock(const RPC_Clock_ST& local, RPC_Clock_ST& utc) {
  Utilities::SYS_Clock_ST converted;
  SYS_TimeManager_C::Instance()->ConvertSYSToGTMClock(clockOf(local), converted);
  // Written last, from a separate object, so local and utc may be the same record.
  utc = rpcOf(converted);
}

bool SYS_ModuleClock_C::SetActualClockToSys(const RPC_Clock_ST& clock) {
  return SYS_TimeManager_C::Instance()->SetActualClockToSys(clockOf(clock));
}

}  // namespace PlatformCore
