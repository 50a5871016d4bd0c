/*
 * Wraps the network-time library so that its exceptions become logged false results. Most
 * operations log the request, run the library call through guarded and log the success; the
 * getters empty their output first, so a failure does not leave an old value behind. The one piece
 * of state is s_ntpEnabled, which records what was last requested and is not read back from the
 * system. The operations are static and need no prior init, which just logs.
 */
#include "time/DEV_NetworkTime_C.h"

#include <cstdio>
#include <exception>

#include "system/SYS_Debug.h"
#include "zent-network-time/NetworkTime.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/time/DEV_NetworkTime_C";
namespace nt = qz::zent::network_time;

// The line comes in as an argument because __LINE__ written in here would name this helper instead
// of the caller.
template <typename... Args>
void info(int line, const char* format, const Args&... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_INFO, format, args...);
}

// Runs the client call; an exception is logged with failFormat and gives false.
template <class Call>
bool guarded(int line, const char* failFormat, Call&& call) {
  // The format needs exactly one %s, which receives the text of the exception.
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_FAIL, failFormat, e.what());
    return false;
  }
}

}  // namespace

// False until the first enableNTPSynchronization of this run, whatever the system has configured.
// Atomic because the module link reads it on its own thread.
std::atomic<bool> DEV_NetworkTime_C::s_ntpEnabled{false};

bool DEV_NetworkTime_C::init() {
  info(__LINE__, "Network time init");
  return true;
}

bool DEV_NetworkTime_C::isNTPSynchronizationEnable() { return s_ntpEnabled.load(); }

bool DEV_NetworkTime_C::enableNTPSynchronization() {
  // The flag follows the request even when the call fails.
  s_ntpEnabled = true;
  info(__LINE__, "Enable NTP Sync");
  if (!guarded(__LINE__, "Enable NTP Sync error:%s", [] { nt::EnableTimeSynchronization(); })) return false;
  info(__LINE__, "Enable NTP Sync OK");
  return true;
}

bool DEV_NetworkTime_C::disableNTPSynchronization() {
  // Cleared before the call and left so if the call fails, the counterpart of enabling: the link
  // then sees network time as off despite the false result.
  s_ntpEnabled = false;
  info(__LINE__, "Disable NTP Sync");
  if (!guarded(__LINE__, "Disable NTP Sync error:%s", [] { nt::DisableTimeSynchronization(); })) return false;
  info(__LINE__, "Disable NTP Sync OK");
  return true;
}

bool DEV_NetworkTime_C::getConfiguredTimeZones(std::string& zone) {
  // If the library throws, the assignment does not take place and the caller keeps this empty
  // string.
  zone.clear();
  return guarded(__LINE__, "GetConfiguredTimeZone error:%s", [&] { zone = nt::GetConfiguredTimeZone(); });
}

bool DEV_NetworkTime_C::setTimeZones(const std::string& zone) {
  info(__LINE__, "Set time zone=%s", zone);
  if (!guarded(__LINE__, "Set time zone error:%s", [&] { nt::SetTimeZone(zone); })) return false;
  info(__LINE__, "Set time zone OK");
  return true;
}

bool DEV_NetworkTime_C::getTimeServer(std::string& server) {
  server.clear();
  info(__LINE__, "Get time server");
  if (!guarded(__LINE__, "Get time server error:%s", [&] { server = nt::GetNTPServer(); })) return false;
  info(__LINE__, "Get time server OK");
  return true;
}

bool DEV_NetworkTime_C::setTimeServer(const std::vector<std::string>& servers) {
  // Returns before the library is reached and without a log entry, so the configured servers stay
  // as they are.
  if (servers.empty()) return false;
  info(__LINE__, "Set time server");
  if (!guarded(__LINE__, "Set time server error:%s", [&] { nt::SetNTPServers(servers); })) return false;
  info(__LINE__, "Set time server OK");
  return true;
}

bool DEV_NetworkTime_C::getNTPSyncStatus(NetworkTimeSyncStatus& status) {
  // Use the fields only after a true result. They are filled one by one, so an exception while the
  // address is converted leaves serverName set and the others cleared.
  status.serverName.clear();
  status.serverAddress.clear();
  status.pollInterval = 0;
  status.packetCount = 0;
  return guarded(__LINE__, "Get NTP sync status error:%s", [&] {
    nt::TimeSyncStatus sync;
    nt::GetTimeSyncStatus(sync);
    status.serverName = sync.server_name;
    status.serverAddress = nt::GetIpFromAddress(sync.address);
    status.pollInterval = sync.poll_interval_usec;
    status.packetCount = sync.packet_count;
  });
}

bool DEV_NetworkTime_C::setTime(const Utilities::SYS_Clock_ST& utc) {
  info(__LINE__, "Set time");
  // At its widest, with a 16-bit year and 8-bit fields, the text has 25 characters and fits with
  // its terminator. 7 March 2024, 9:05:00 becomes "2024-03-07 09:05:00"; hundredths are dropped.
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", utc.date.year, utc.date.month, utc.date.day,
                utc.time.hour, utc.time.minute, utc.time.second);
  // Convert runs inside the guarded call too, so text it rejects with an exception ends as a
  // logged false. No range is checked here: SYS_RealTimeClock_I::SetClock first brings the year
  // into 2010 to 2037, 2038 becoming 2010.
  if (!guarded(__LINE__, "Set time error:%s", [&] { nt::SetTime(nt::Convert(text)); })) return false;
  info(__LINE__, "Set time OK");
  return true;
}

bool DEV_NetworkTime_C::getTimeZonesList(std::vector<std::string>& zones) {
  zones.clear();
  if (!guarded(__LINE__, "Get time zone list error:%s", [&] { zones = nt::GetTimeZones(); })) return false;
  // The cast matches %u, as size_t is wider than unsigned on 64-bit platforms.
  info(__LINE__, "Get time zone list =%u", static_cast<unsigned>(zones.size()));
  return true;
}

}  // namespace PlatformCore
