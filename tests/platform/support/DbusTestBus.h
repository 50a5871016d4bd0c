#pragma once
// A private D-Bus system bus for tests. DbusTestBus starts dbus-daemon with a
// system-bus-like configuration of the project's own (default deny, plus the policy
// files of every platform service, platform/*/dbus/*.conf), points
// DBUS_SYSTEM_BUS_ADDRESS at it for the test process and every program it starts,
// starts service programs on it and stops everything again when it goes.
//
//   TestSupport::DbusTestBus bus;
//   auto& service = bus.startService(VUKO_SYSTEM_SERVICE, "com.qz.vuko.system");
//   qz::vuko::system::System::CmdProcess("true");   // reaches the service on the test bus
//
// DBUS_SYSTEM_BUS_ADDRESS is never unset: before any bus exists, and after the last
// one has gone, it names a socket that does not exist, so nothing in a test can
// reach the machine's own system bus. Not thread-safe: create, use and destroy a
// bus on the test's main thread.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

// What DBUS_SYSTEM_BUS_ADDRESS holds while no test bus runs.
inline constexpr const char* kNoSystemBusAddress = "unix:path=/nonexistent/belsora-test/no-system-bus";

// The threads of this process now: a client's event loop thread ends when its bus goes.
size_t ProcessThreadCount();

// A program started by a DbusTestBus; ended (SIGTERM, then SIGKILL) when the bus goes
// or by stop(). Its standard output and error go to files of the bus folder; those of
// the project's own programs are scanned for the registered secrets when the bus goes
// (the stand-ins of the system's services, dbus-daemon and python3-dbusmock, are not).
class ServiceProcess {
 public:
  ~ServiceProcess();
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  pid_t pid() const { return m_pid; }
  std::string outputText() const;
  std::string errorText() const;
  const std::string& outputPath() const { return m_outputPath; }
  const std::string& errorPath() const { return m_errorPath; }
  bool running();
  // Waits for the program to end: its wait status, or nothing when the deadline passed.
  std::optional<int> waitForExit(std::chrono::milliseconds timeout);
  // SIGTERM, SIGKILL after 5 s; returns the wait status.
  int stop();

 private:
  friend class DbusTestBus;
  ServiceProcess(pid_t pid, std::string outputPath, std::string errorPath);

  pid_t m_pid;
  int m_pidfd{-1};
  std::string m_outputPath;
  std::string m_errorPath;
  std::optional<int> m_status;
  bool m_ours{false};
};

struct DbusTestBusOptions {
  // The uid that plays the main program's user "ovet" of the policy files; by default
  // the uid that runs the test, which may then call every service.
  std::optional<uid_t> programUser;
  // More rules for the test user's <policy> element, e.g. the right to call a mocked
  // system service: <allow send_destination="org.freedesktop.NetworkManager"/>.
  std::string extraPolicy;
  // More top-level configuration, e.g. a <policy user="65534"> that lets a service
  // started under that uid own its name.
  std::string extraConfig;
};

class DbusTestBus {
 public:
  explicit DbusTestBus(DbusTestBusOptions options = {});
  ~DbusTestBus();
  DbusTestBus(const DbusTestBus&) = delete;
  DbusTestBus& operator=(const DbusTestBus&) = delete;

  const std::string& address() const { return m_address; }
  // A folder of the bus's own (configuration, socket, program output).
  const std::string& folder() const { return m_folder; }

  // True while DBUS_SYSTEM_BUS_ADDRESS names this bus.
  bool isCurrent() const;
  // Throws std::runtime_error unless isCurrent(): nothing is started on, or called
  // through, a bus that is not the test's own.
  void requireCurrent() const;

  // Starts the program and waits until it owns busName. Throws when the program ends
  // first or the deadline passes. asUser as for startProgram.
  ServiceProcess& startService(const std::string& program, const std::string& busName,
                               std::chrono::milliseconds timeout = std::chrono::seconds(10),
                               std::optional<uid_t> asUser = std::nullopt);
  // The same with arguments, e.g. /usr/bin/python3 -m dbusmock --system <name> <path> <interface>.
  ServiceProcess& startService(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& busName, std::chrono::milliseconds timeout = std::chrono::seconds(10),
                               std::optional<uid_t> asUser = std::nullopt);
  // Starts the program without waiting for anything; asUser runs it under another
  // uid and gid (the test must run as root for that).
  ServiceProcess& startProgram(const std::string& program, const std::vector<std::string>& arguments = {},
                               std::optional<uid_t> asUser = std::nullopt);

  // Adds a policy file (a <busconfig> document) to the running bus and reloads its
  // configuration, e.g. the policy of a mocked system service.
  void addPolicy(const std::string& name, const std::string& busconfig);

  bool nameHasOwner(const std::string& busName);
  // Waits until busName is owned (or, with owned false, no longer owned).
  bool waitForName(const std::string& busName, bool owned, std::chrono::milliseconds timeout);

 private:
  class NameWatcher;

  bool waitForNameOrExit(const std::string& busName, bool owned, std::chrono::milliseconds timeout,
                         ServiceProcess* process);
  void writeConfiguration(const DbusTestBusOptions& options) const;
  void startDaemon();
  void stopAll();

  std::string m_folder;
  std::string m_address;
  std::string m_previousAddress;
  std::unique_ptr<ServiceProcess> m_daemon;
  std::unique_ptr<NameWatcher> m_watcher;
  std::vector<std::unique_ptr<ServiceProcess>> m_processes;
};

}  // namespace TestSupport
