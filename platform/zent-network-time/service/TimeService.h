#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "zent-network-time-adaptor.h"

namespace qz::zent::network_time::services {

// The object of zent-network-time-service, served on the thread that runs the
// connection's event loop. Each request opens its own connection to timedated or
// systemd and closes it before the reply. A refusal of timedated or systemd, a
// refused NTP entry and a failed file write are D-Bus error replies; only
// SetTimeZone answers a refusal inside its reply.
class TimeService final : public sdbus::AdaptorInterfaces<com::qz::zent::network_time_adaptor> {
 public:
  // confPath: timesyncd.conf, through the sandbox root.
  TimeService(sdbus::IConnection& connection, std::string objectPath, std::string confPath);
  virtual ~TimeService();
  TimeService(const TimeService&) = delete;
  TimeService& operator=(const TimeService&) = delete;

  void DisableTimeSynchronization() override;
  void EnableTimeSynchronization() override;
  void SetDateTime(const int64_t& usecSinceEpoch) override;
  std::tuple<bool, std::string> SetTimeZone(const std::string& zone) override;
  void SetNtpServer(const std::vector<std::string>& servers) override;

 private:
  std::string m_confPath;
};

// Error names of the replies this service makes itself.
inline constexpr const char* kInvalidArgumentError = "com.qz.zent.network_time.Error.InvalidArgument";
inline constexpr const char* kFailedError = "com.qz.zent.network_time.Error.Failed";

}  // namespace qz::zent::network_time::services
