#pragma once
// Client of the clock, the time zone and network time synchronisation. Changes go
// through zent-network-time-service ("com.qz.zent.network_time"); reads go to
// systemd's timedated and timesyncd directly. Every call opens a system-bus
// connection of its own and blocks until the answer: any thread may call.

#include <cstdint>
#include <string>
#include <vector>

#include "zent-network-time/Exception.h"

namespace qz::zent::network_time {

struct TimeSyncStatus {
  int32_t address_family{};
  std::vector<uint8_t> address;
  std::string server_name;
  uint64_t poll_interval_usec{};
  uint64_t poll_interval_min_usec{};
  uint64_t poll_interval_max_usec{};
  uint64_t packet_count{};
};

// OperationFailedException on any D-Bus failure.
void EnableTimeSynchronization();
void DisableTimeSynchronization();
// Microseconds since 1970-01-01 00:00:00 UTC.
void SetTime(const int64_t& usecSinceEpoch);
// ServiceCommunicationFailedException on a D-Bus failure, OperationFailedException
// with the service's reason when the zone is refused.
void SetTimeZone(const std::string& zone);
// ServiceCommunicationFailedException on a D-Bus failure or a refused entry.
void SetNTPServers(const std::vector<std::string>& servers);

// OperationFailedException on any D-Bus failure.
std::string GetConfiguredTimeZone();
std::vector<std::string> GetTimeZones();
// ServiceCommunicationFailedException on any D-Bus failure.
std::string GetNTPServer();
// Stops at the first failing step; the fields filled before it keep their values.
void GetTimeSyncStatus(TimeSyncStatus& status);

// "YYYY-MM-DD hh:mm:ss" read as UTC, in microseconds since the epoch; InvalidArgument
// ("time_stamp") for a text that does not parse or a year before 1900.
int64_t Convert(const std::string& timeStamp);
// 4 bytes: dotted IPv4; 16 or more: IPv6 of the first 16; anything else "".
std::string GetIpFromAddress(std::vector<uint8_t> address);

}  // namespace qz::zent::network_time
