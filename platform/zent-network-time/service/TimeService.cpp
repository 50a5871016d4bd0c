/*
 * Carries out the requests of bus clients by passing them on to timedated or, for the NTP servers,
 * by writing the configuration and restarting timesyncd through systemd. The clock and
 * synchronisation calls share toTimedated, which prints a failure and lets it travel on.
 * SetTimeZone turns the failure into a reply value instead, and SetNtpServer checks, writes and
 * restarts in that order.
 */
#include "TimeService.h"

#include <cstdio>
#include <utility>

#include "BusProxy.h"
#include "NtpServerList.h"
#include "systemd1-proxy.h"
#include "timedate1-proxy.h"

namespace qz::zent::network_time::services {
namespace {

class TimeDateProxy final : public BusProxy<org::freedesktop::timedate1_proxy> {
 public:
  TimeDateProxy() : BusProxy("org.freedesktop.timedate1", "/org/freedesktop/timedate1") {}
  ~TimeDateProxy() override = default;
};

class SystemdManagerProxy final : public BusProxy<org::freedesktop::systemd1::Manager_proxy> {
 public:
  SystemdManagerProxy() : BusProxy("org.freedesktop.systemd1", "/org/freedesktop/systemd1") {}
  ~SystemdManagerProxy() override = default;

 private:
  // The generated interface declares its signal handlers pure virtual, so each needs a body before
  // the class can be created; this code uses only the method call.
  void onUnitNew(const std::string&, const sdbus::ObjectPath&) override {}
  void onUnitRemoved(const std::string&, const sdbus::ObjectPath&) override {}
  void onJobNew(const uint32_t&, const sdbus::ObjectPath&, const std::string&) override {}
  void onJobRemoved(const uint32_t&, const sdbus::ObjectPath&, const std::string&, const std::string&) override {}
  void onStartupFinished(const uint64_t&, const uint64_t&, const uint64_t&, const uint64_t&, const uint64_t&,
                         const uint64_t&) override {}
  void onUnitFilesChanged() override {}
  void onReloading(const bool&) override {}
};

// A refusal of timedated is printed and passed on to the caller as the error reply,
// so that the caller learns of it.
template <class Call>
void toTimedated(Call&& call) {
  try {
    // Made inside the try, so that a failure to open the connection is printed too.
    TimeDateProxy proxy;
    call(proxy);
  } catch (const sdbus::Error& error) {
    std::fprintf(stderr, "sdbus error %s with message %s\n", error.getName().c_str(), error.getMessage().c_str());
    throw;
  }
}

}  // namespace

TimeService::TimeService(sdbus::IConnection& connection, std::string objectPath, std::string confPath)
    : AdaptorInterfaces(connection, std::move(objectPath)), m_confPath(std::move(confPath)) {
  // Requests can be dispatched to the object once it is registered, so this comes after m_confPath
  // is set.
  registerAdaptor();
}

// Unregistering comes first, while the members and overrides that a request uses still exist.
TimeService::~TimeService() { unregisterAdaptor(); }

void TimeService::DisableTimeSynchronization() {
  // The second argument turns off interactive authorisation, so timedated refuses instead of
  // asking a user.
  toTimedated([](TimeDateProxy& proxy) { proxy.SetNTP(false, false); });
}

void TimeService::EnableTimeSynchronization() {
  toTimedated([](TimeDateProxy& proxy) { proxy.SetNTP(true, false); });
}

void TimeService::SetDateTime(const int64_t& usecSinceEpoch) {
  // The first false marks the time as absolute, not an offset to the current clock; the second
  // turns off interactive authorisation.
  toTimedated([&](TimeDateProxy& proxy) { proxy.SetTime(usecSinceEpoch, false, false); });
}

std::tuple<bool, std::string> TimeService::SetTimeZone(const std::string& zone) {
  try {
    // A connection that cannot be opened also ends in the false reply, with the error's text as
    // the reason.
    TimeDateProxy().SetTimezone(zone, false);
  } catch (const sdbus::Error& error) {
    return {false, error.what()};
  }
  return {true, ""};
}

void TimeService::SetNtpServer(const std::vector<std::string>& servers) {
  // All entries are checked before anything is written, so one bad entry leaves file and daemon as
  // they were.
  for (const auto& server : servers) {
    if (!IsValidNtpEntry(server))
      throw sdbus::Error(kInvalidArgumentError, "not a host name or address: \"" + server + "\"");
  }
  std::string error;
  if (!ReplaceFile(m_confPath, TimesyncdConfText(servers), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    // The old file stays, so timesyncd keeps running as it is.
    throw sdbus::Error(kFailedError, error);
  }
  // The restart makes timesyncd read the new list. "fail" refuses the job if it conflicts with one
  // already queued; such an error reaches the caller with the new file already in place.
  SystemdManagerProxy().RestartUnit("systemd-timesyncd.service", "fail");
}

}  // namespace qz::zent::network_time::services
