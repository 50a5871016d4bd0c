#pragma once
// The system services behind the network-time service, played on the test bus:
// timedated (dbusmock's template with our additions), systemd's manager with
// RestartUnit, and a timesyncd of our own. Plus the service class itself, served
// in-process on a thread of its own.

#include <sdbus-c++/sdbus-c++.h>

#include <memory>
#include <string>

#include "DbusMock.h"
#include "DbusTestBus.h"
#include "TimeService.h"
#include "system/SYS_Path.h"

namespace TimeTest {

inline std::string mockFile(const char* name) {
  return std::string(BELSORA_SOURCE_DIR) + "/tests/platform/zent-network-time/mocks/" + name;
}

// parameters: JSON, e.g. {"NTP": false}.
inline std::unique_ptr<TestSupport::DbusMock> startTimedated(TestSupport::DbusTestBus& bus,
                                                             const std::string& parameters = R"({"NTP": false})") {
  return std::make_unique<TestSupport::DbusMock>(
      bus, TestSupport::DbusMockSpec::fromTemplate("org.freedesktop.timedate1", "/org/freedesktop/timedate1",
                                                   mockFile("timedated.py"), parameters));
}

// RestartUnit answers a job, or with failing set the error of an unknown unit.
inline std::unique_ptr<TestSupport::DbusMock> startSystemd(TestSupport::DbusTestBus& bus, bool failing = false) {
  auto mock = std::make_unique<TestSupport::DbusMock>(
      bus, TestSupport::DbusMockSpec::fromTemplate("org.freedesktop.systemd1", "/org/freedesktop/systemd1", "systemd"));
  mock->addMethod("org.freedesktop.systemd1.Manager", "RestartUnit", "ss", "o",
                  failing ? "raise dbus.exceptions.DBusException('Unit ' + args[0] + ' not found.', "
                            "name='org.freedesktop.systemd1.NoSuchUnit')"
                          : "ret = dbus.ObjectPath('/org/freedesktop/systemd1/job/42')");
  return mock;
}

inline std::unique_ptr<TestSupport::DbusMock> startTimesyncd(TestSupport::DbusTestBus& bus,
                                                             const std::string& parameters) {
  return std::make_unique<TestSupport::DbusMock>(
      bus, TestSupport::DbusMockSpec::fromTemplate("org.freedesktop.timesync1", "/org/freedesktop/timesync1",
                                                   mockFile("timesyncd.py"), parameters));
}

// TimeService on a connection of its own that owns the service's name.
class InProcessTimeService {
 public:
  explicit InProcessTimeService(TestSupport::DbusTestBus& bus) {
    bus.requireCurrent();
    m_connection = sdbus::createSystemBusConnection("com.qz.zent.network_time");
    m_service = std::make_unique<qz::zent::network_time::services::TimeService>(
        *m_connection, "/com/qz/zent/network_time", Utilities::root_path("/etc/systemd/timesyncd.conf"));
    m_connection->enterEventLoopAsync();
  }
  ~InProcessTimeService() {
    m_connection->leaveEventLoop();
    m_service.reset();
    m_connection.reset();
  }

 private:
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<qz::zent::network_time::services::TimeService> m_service;
};

}  // namespace TimeTest
