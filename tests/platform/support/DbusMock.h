#pragma once
// A python3-dbusmock service on a DbusTestBus: a stock or project template, or a bare
// object of our own that the test fills with methods. It plays the operating system's
// services (timedated, systemd, NetworkManager, ...) so that no test reaches the real ones.
//
//   TestSupport::DbusTestBus bus;
//   TestSupport::DbusMock timedated(bus, TestSupport::DbusMockSpec::fromTemplate(
//       "org.freedesktop.timedate1", "/org/freedesktop/timedate1", "timedated"));
//   ... code under test calls SetTime ...
//   EXPECT_THAT(timedated.calls("SetTime"), ElementsAre("SetTime 1717236000000000 False False"));
//
// It runs with Debian's own /usr/bin/python3 (another python3 earlier on PATH may not
// see dbusmock) and refuses to start unless DBUS_SYSTEM_BUS_ADDRESS names the test bus.
// Its bus name may be owned by the test user and called by everyone, as the system
// services' own policies allow. Declare it after its bus; use it on the test's main thread.

#include <sdbus-c++/sdbus-c++.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

class DbusTestBus;
class ServiceProcess;

struct DbusMockSpec {
  std::string busName;
  // The main object: the template's, or the bare object's.
  std::string objectPath;
  // A stock template ("timedated", "systemd") or the path of a project template file
  // (*.py); empty for a bare object with the interface below.
  std::string templateName;
  // The template's parameters as JSON, e.g. {"NTP": false}.
  std::string parametersJson;
  // The bare object's interface.
  std::string interface;

  static DbusMockSpec fromTemplate(std::string busName, std::string objectPath, std::string templateName,
                                   std::string parametersJson = {}) {
    return {std::move(busName), std::move(objectPath), std::move(templateName), std::move(parametersJson), {}};
  }
  static DbusMockSpec bareObject(std::string busName, std::string objectPath, std::string interface) {
    return {std::move(busName), std::move(objectPath), {}, {}, std::move(interface)};
  }
};

class DbusMock {
 public:
  // Debian's interpreter, which has python3-dbusmock.
  static constexpr const char* kPython = "/usr/bin/python3";

  DbusMock(DbusTestBus& bus, DbusMockSpec spec, std::chrono::milliseconds timeout = std::chrono::seconds(30));
  ~DbusMock();
  DbusMock(const DbusMock&) = delete;
  DbusMock& operator=(const DbusMock&) = delete;

  const DbusMockSpec& spec() const { return m_spec; }
  ServiceProcess& process() { return *m_process; }

  // The mock's call log since the start or the last clearCalls(), one line per call
  // without its time stamp, e.g. "SetTimezone \"Europe/Berlin\" False". Property reads
  // and emitted signals are logged too ("Get ...", "emit ...").
  std::vector<std::string> callLog() const;
  // The lines of the log for one method: "SetTime" gives "SetTime 1 False False"; the
  // line of an error it raised ("SetTime raised: ...") stays in callLog() only.
  std::vector<std::string> calls(std::string_view method) const;
  // Blocks until the log holds at least count calls of the method.
  bool waitForCalls(std::string_view method, size_t count, std::chrono::milliseconds timeout) const;
  void clearCalls();

  // org.freedesktop.DBus.Mock on the main object (or another object of the mock).
  // code is Python run for each call (args holds the arguments, ret the reply).
  void addMethod(const std::string& interface, const std::string& name, const std::string& inSignature,
                 const std::string& outSignature, const std::string& code, const std::string& objectPath = {});
  void addProperty(const std::string& interface, const std::string& name, const sdbus::Variant& value,
                   const std::string& objectPath = {});
  // Sets properties and emits PropertiesChanged.
  void updateProperties(const std::string& interface, const std::map<std::string, sdbus::Variant>& properties,
                        const std::string& objectPath = {});
  void emitSignal(const std::string& interface, const std::string& name, const std::string& signature,
                  const std::vector<sdbus::Variant>& arguments, const std::string& objectPath = {});

 private:
  std::unique_ptr<sdbus::IProxy> mockObject(const std::string& objectPath);

  DbusMockSpec m_spec;
  ServiceProcess* m_process{nullptr};
  std::unique_ptr<sdbus::IConnection> m_connection;
  size_t m_logStart{0};
};

}  // namespace TestSupport
