#include "RecordingSystemServices.h"

#include <sdbus-c++/sdbus-c++.h>

#include "DbusTestBus.h"
#include "vuko-system-adaptor.h"
#include "zent-system-adaptor.h"

namespace TestSupport {

class RecordingVukoSystemService::Adaptor final : public sdbus::AdaptorInterfaces<com::qz::vuko::system_adaptor> {
 public:
  Adaptor(sdbus::IConnection& connection, RecordingVukoSystemService& owner)
      : AdaptorInterfaces(connection, "/com/qz/vuko/system"), m_owner(owner) {
    registerAdaptor();
  }
  ~Adaptor() { unregisterAdaptor(); }

 private:
  int32_t QuitPlymouth() override { return m_owner.onQuitPlymouth(); }
  int32_t CmdProcess(const std::string& command) override { return m_owner.onCmdProcess(command); }

  RecordingVukoSystemService& m_owner;
};

RecordingVukoSystemService::RecordingVukoSystemService(DbusTestBus& bus) {
  bus.requireCurrent();
  m_connection = sdbus::createSystemBusConnection("com.qz.vuko.system");
  m_adaptor = std::make_unique<Adaptor>(*m_connection, *this);
  m_connection->enterEventLoopAsync();
}

RecordingVukoSystemService::~RecordingVukoSystemService() {
  // The loop thread stops first, so no call is being served while the object goes.
  m_connection->leaveEventLoop();
  m_adaptor.reset();
  m_connection.reset();
}

void RecordingVukoSystemService::setCommandResponder(CommandResponder responder) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_responder = std::move(responder);
}

void RecordingVukoSystemService::setQuitPlymouthResult(int32_t result) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_quitPlymouthResult = result;
}

std::vector<std::string> RecordingVukoSystemService::commands() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_commands;
}

int RecordingVukoSystemService::quitPlymouthCalls() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_quitPlymouthCalls;
}

bool RecordingVukoSystemService::waitForCommands(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_changed.wait_for(lock, timeout, [&] { return m_commands.size() >= count; });
}

int32_t RecordingVukoSystemService::onQuitPlymouth() {
  std::lock_guard<std::mutex> lock(m_mutex);
  ++m_quitPlymouthCalls;
  return m_quitPlymouthResult;
}

int32_t RecordingVukoSystemService::onCmdProcess(const std::string& command) {
  CommandResponder responder;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    responder = m_responder;
  }
  const int32_t result = responder ? responder(command) : 0;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commands.push_back(command);
  }
  m_changed.notify_all();
  return result;
}

class RecordingZentSystemService::Adaptor final : public sdbus::AdaptorInterfaces<com::qz::zent::system_adaptor> {
 public:
  Adaptor(sdbus::IConnection& connection, RecordingZentSystemService& owner)
      : AdaptorInterfaces(connection, "/com/qz/zent/system"), m_owner(owner) {
    registerAdaptor();
  }
  ~Adaptor() { unregisterAdaptor(); }

 private:
  int32_t Reboot() override { return m_owner.onReboot(); }

  RecordingZentSystemService& m_owner;
};

RecordingZentSystemService::RecordingZentSystemService(DbusTestBus& bus) {
  bus.requireCurrent();
  m_connection = sdbus::createSystemBusConnection("com.qz.zent.system");
  m_adaptor = std::make_unique<Adaptor>(*m_connection, *this);
  m_connection->enterEventLoopAsync();
}

RecordingZentSystemService::~RecordingZentSystemService() {
  m_connection->leaveEventLoop();
  m_adaptor.reset();
  m_connection.reset();
}

void RecordingZentSystemService::setRebootResult(int32_t result) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_rebootResult = result;
}

int RecordingZentSystemService::rebootCalls() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_rebootCalls;
}

int32_t RecordingZentSystemService::onReboot() {
  std::lock_guard<std::mutex> lock(m_mutex);
  ++m_rebootCalls;
  return m_rebootResult;
}

}  // namespace TestSupport
