#pragma once
// Recording stand-ins of vuko-system-service and zent-system-service on a test bus,
// served from the test process. They run nothing: they record each call and answer
// with the result the test chose. Construct them after the bus, on the test's main
// thread; calls are served on a thread of their own.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sdbus {
class IConnection;
}

namespace TestSupport {

class DbusTestBus;

class RecordingVukoSystemService {
 public:
  // The answer to a command line: 0 success, -1 failure. Runs on the stand-in's
  // thread; it may act on the sandbox (create the folder a "mkdir" names, say).
  using CommandResponder = std::function<int32_t(const std::string& command)>;

  explicit RecordingVukoSystemService(DbusTestBus& bus);
  ~RecordingVukoSystemService();
  RecordingVukoSystemService(const RecordingVukoSystemService&) = delete;
  RecordingVukoSystemService& operator=(const RecordingVukoSystemService&) = delete;

  void setCommandResponder(CommandResponder responder);
  void setQuitPlymouthResult(int32_t result);

  std::vector<std::string> commands() const;
  int quitPlymouthCalls() const;
  // Waits until at least count command lines have arrived.
  bool waitForCommands(size_t count, std::chrono::milliseconds timeout) const;

 private:
  class Adaptor;
  int32_t onQuitPlymouth();
  int32_t onCmdProcess(const std::string& command);

  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  std::vector<std::string> m_commands;
  int m_quitPlymouthCalls{0};
  int32_t m_quitPlymouthResult{0};
  CommandResponder m_responder;
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<Adaptor> m_adaptor;
};

class RecordingZentSystemService {
 public:
  explicit RecordingZentSystemService(DbusTestBus& bus);
  ~RecordingZentSystemService();
  RecordingZentSystemService(const RecordingZentSystemService&) = delete;
  RecordingZentSystemService& operator=(const RecordingZentSystemService&) = delete;

  void setRebootResult(int32_t result);
  int rebootCalls() const;

 private:
  class Adaptor;
  int32_t onReboot();

  mutable std::mutex m_mutex;
  int m_rebootCalls{0};
  int32_t m_rebootResult{0};
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<Adaptor> m_adaptor;
};

}  // namespace TestSupport
