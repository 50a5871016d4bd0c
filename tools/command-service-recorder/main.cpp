// belsora-command-recorder <log file>: owns the command-line service's name on the
// system bus (a private one: it refuses to start without DBUS_SYSTEM_BUS_ADDRESS) and
// runs nothing. Each command line belsora sends is appended to the log file and
// answered as done; the splash screen's end is answered as done too.

#include <sdbus-c++/sdbus-c++.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

#include "vuko-system-adaptor.h"

namespace {

class Recorder final : public sdbus::AdaptorInterfaces<com::qz::vuko::system_adaptor> {
 public:
  Recorder(sdbus::IConnection& connection, std::string log)
      : AdaptorInterfaces(connection, "/com/qz/vuko/system"), m_log(std::move(log)) {
    registerAdaptor();
  }
  ~Recorder() { unregisterAdaptor(); }

 private:
  int32_t QuitPlymouth() override {
    Append("quit splash screen");
    return 0;
  }
  int32_t CmdProcess(const std::string& command) override {
    Append("command: " + command);
    return 0;
  }
  void Append(const std::string& line) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::ofstream(m_log, std::ios::app) << line << '\n';
  }

  std::mutex m_mutex;
  std::string m_log;
};

sdbus::IConnection* g_connection = nullptr;

void OnSignal(int) {
  if (g_connection != nullptr) g_connection->leaveEventLoop();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: belsora-command-recorder <log file>\n");
    return 2;
  }
  if (std::getenv("DBUS_SYSTEM_BUS_ADDRESS") == nullptr) {
    std::fprintf(stderr, "belsora-command-recorder: only on a private bus named by DBUS_SYSTEM_BUS_ADDRESS\n");
    return 2;
  }
  auto connection = sdbus::createSystemBusConnection("com.qz.vuko.system");
  g_connection = connection.get();
  struct sigaction action {};
  action.sa_handler = OnSignal;
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
  {
    Recorder recorder(*connection, argv[1]);
    connection->enterEventLoop();
  }
  g_connection = nullptr;
  return 0;
}
