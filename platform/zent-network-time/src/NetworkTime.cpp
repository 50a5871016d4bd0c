/*
 * Sends each request over a short-lived proxy and turns D-Bus errors into the library's own
 * exceptions. Changes go through TimeServiceProxy, reads through TimeDateProxy and TimeSyncProxy,
 * and onDbus picks the exception type by its template argument. Two helpers without D-Bus convert
 * a time stamp and a raw address.
 */
#include "zent-network-time/NetworkTime.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include "Proxies.h"

namespace qz::zent::network_time {
namespace {

// Runs one call; a D-Bus failure becomes the function's exception, anything else passes.
template <class Failure, class Call>
auto onDbus(Call&& call) -> decltype(call()) {
  try {
    return call();
  } catch (const sdbus::Error& error) {
    throw Failure(error.what());
  }
}

}  // namespace

void EnableTimeSynchronization() {
  // The proxy is a temporary inside the lambda, so errors from opening its connection are
  // translated too, and the connection closes when the statement ends.
  onDbus<OperationFailedException>([] { TimeServiceProxy().EnableTimeSynchronization(); });
}

void DisableTimeSynchronization() {
  onDbus<OperationFailedException>([] { TimeServiceProxy().DisableTimeSynchronization(); });
}

void SetTime(const int64_t& usecSinceEpoch) {
  onDbus<OperationFailedException>([&] { TimeServiceProxy().SetDateTime(usecSinceEpoch); });
}

void SetTimeZone(const std::string& zone) {
  const auto reply = onDbus<ServiceCommunicationFailedException>([&] { return TimeServiceProxy().SetTimeZone(zone); });
  // The bus call succeeded here, but the service may still have refused the zone. This throw
  // stands outside onDbus and carries the service's reason.
  if (!std::get<0>(reply)) throw OperationFailedException(std::get<1>(reply));
}

void SetNTPServers(const std::vector<std::string>& servers) {
  onDbus<ServiceCommunicationFailedException>([&] { TimeServiceProxy().SetNtpServer(servers); });
}

std::string GetConfiguredTimeZone() {
  return onDbus<OperationFailedException>([] { return TimeDateProxy().Timezone(); });
}

std::vector<std::string> GetTimeZones() {
  return onDbus<OperationFailedException>([] { return TimeDateProxy().ListTimezones(); });
}

std::string GetNTPServer() {
  return onDbus<ServiceCommunicationFailedException>([] { return TimeSyncProxy().ServerName(); });
}

void GetTimeSyncStatus(TimeSyncStatus& status) {
  // This uses a connection of its own; the proxy below serves all the remaining reads, which are
  // separate calls and not one snapshot.
  status.server_name = GetNTPServer();
  onDbus<ServiceCommunicationFailedException>([&] {
    TimeSyncProxy proxy;
    const auto address = proxy.ServerAddress();
    status.address_family = std::get<0>(address);
    status.address = std::get<1>(address);
    status.poll_interval_usec = proxy.PollIntervalUSec();
    status.poll_interval_min_usec = proxy.PollIntervalMinUSec();
    status.poll_interval_max_usec = proxy.PollIntervalMaxUSec();
    // The fourteenth of the fifteen members is the count of packets received.
    status.packet_count = std::get<13>(proxy.NTPMessage());
  });
}

int64_t Convert(const std::string& timeStamp) {
  // Zeroed because get_time sets only the fields it parses, and timegm reads others too.
  std::tm fields{};
  std::istringstream in(timeStamp);
  // The classic locale keeps the program's global locale from affecting the parsing.
  in.imbue(std::locale::classic());
  in >> std::get_time(&fields, "%Y-%m-%d %T");
  // tm_year counts from 1900, so 1899 is -1 and is refused.
  if (in.fail() || fields.tm_year < 0) throw InvalidArgument("time_stamp", timeStamp);
  // The fields are UTC: no time zone, no daylight saving.
  const time_t seconds = ::timegm(&fields);
  // Widened before multiplying: one day after the epoch is 86400 seconds and gives 86400000000.
  return static_cast<int64_t>(seconds) * 1000000;
}

std::string GetIpFromAddress(std::vector<uint8_t> address) {
  if (address.size() == 4) {
    char text[16];
    return ::inet_ntop(AF_INET, address.data(), text, sizeof text) ? text : "";
  }
  if (address.size() >= 16) {
    // The longest IPv6 text, with an embedded IPv4 part, takes 45 characters and the NUL.
    char text[46];
    return ::inet_ntop(AF_INET6, address.data(), text, sizeof text) ? text : "";
  }
  // Fewer than 4, or 5 to 15: no address of either family.
  return "";
}

}  // namespace qz::zent::network_time
