#pragma once
// The driver of network time and time zones over libzent-network-time. Each
// operation is true on success and false after a failure it logged; none throws.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "system/SYS_Clock.h"

namespace PlatformCore {

struct NetworkTimeSyncStatus {
  std::string serverName;
  std::string serverAddress;  // dotted IPv4 or IPv6 text, "" when none
  uint64_t pollInterval{};    // microseconds
  uint64_t packetCount{};     // NTP packets received so far
};

class DEV_NetworkTime_C {
 public:
  static bool init();
  // Read by the weighing-module link on its own thread.
  static bool isNTPSynchronizationEnable();
  static bool enableNTPSynchronization();
  static bool disableNTPSynchronization();
  static bool getConfiguredTimeZones(std::string& zone);
  static bool setTimeZones(const std::string& zone);
  static bool getTimeServer(std::string& server);
  // False at once for an empty list.
  static bool setTimeServer(const std::vector<std::string>& servers);
  static bool getNTPSyncStatus(NetworkTimeSyncStatus& status);
  // utc: the clock's fields read as UTC.
  static bool setTime(const Utilities::SYS_Clock_ST& utc);
  static bool getTimeZonesList(std::vector<std::string>& zones);

 private:
  static std::atomic<bool> s_ntpEnabled;
};

}  // namespace PlatformCore
