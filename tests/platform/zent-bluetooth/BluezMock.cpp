#include "BluezMock.h"

#include <algorithm>
#include <mutex>

namespace TestSupport {
namespace {

constexpr const char* kBluezMock = "org.bluez.Mock";
constexpr const char* kAgentMock = "org.bluez.Mock.Agent";

}  // namespace

DbusTestBusOptions BluezBusOptions() {
  DbusTestBusOptions options;
  options.extraPolicy = R"(<allow send_interface="org.bluez.Agent1"/>)";
  return options;
}

BluezMock::BluezMock(DbusTestBus& bus)
    : m_mock(bus, DbusMockSpec::fromTemplate("org.bluez", "/", BLUEZ5_AGENT_TEMPLATE)),
      m_connection(sdbus::createSystemBusConnection()),
      m_root(sdbus::createProxy(*m_connection, "org.bluez", "/")),
      m_agentManager(sdbus::createProxy(*m_connection, "org.bluez", "/org/bluez")) {}

std::string BluezMock::AddAdapter(const std::string& name) {
  std::string path;
  m_root->callMethod("AddAdapter")
      .onInterface(kBluezMock)
      .withArguments(name, std::string("belsora"))
      .storeResultsTo(path);
  return path;
}

std::string BluezMock::AddDevice(const std::string& adapter, const std::string& address, const std::string& alias) {
  std::string path;
  m_root->callMethod("AddDevice").onInterface(kBluezMock).withArguments(adapter, address, alias).storeResultsTo(path);
  return path;
}

void BluezMock::SetDeviceProperty(const std::string& path, const std::string& name, const sdbus::Variant& value) {
  m_mock.updateProperties("org.bluez.Device1", {{name, value}}, path);
}

std::string BluezMock::CallAgent(const std::string& method, const std::string& signature,
                                 const std::vector<sdbus::Variant>& arguments) {
  std::string answer;
  m_agentManager->callMethod("CallAgent")
      .onInterface(kAgentMock)
      .withArguments(method, signature, arguments)
      .storeResultsTo(answer);
  return answer;
}

std::function<std::string(const std::string& address)> BluezMock::PinRequest(const std::string& adapter) {
  struct Requester {
    std::mutex mutex;
    std::unique_ptr<sdbus::IConnection> connection = sdbus::createSystemBusConnection();
    std::unique_ptr<sdbus::IProxy> proxy = sdbus::createProxy(*connection, "org.bluez", "/org/bluez");
  };
  auto requester = std::make_shared<Requester>();
  return [requester, adapter](const std::string& address) {
    std::string device = "/org/bluez/" + adapter + "/dev_" + address;
    std::replace(device.begin(), device.end(), ':', '_');
    std::lock_guard<std::mutex> lock(requester->mutex);
    std::string answer;
    requester->proxy->callMethod("CallAgent")
        .onInterface(kAgentMock)
        .withArguments(std::string("RequestPinCode"), std::string("o"),
                       std::vector<sdbus::Variant>{sdbus::Variant(sdbus::ObjectPath(device))})
        .storeResultsTo(answer);
    return answer;
  };
}

std::string BluezMock::AgentOwner() {
  std::string owner;
  m_agentManager->callMethod("AgentOwner").onInterface(kAgentMock).storeResultsTo(owner);
  return owner;
}

void BluezMock::FailRequestDefaultAgent(int times) {
  m_agentManager->callMethod("FailRequestDefaultAgent").onInterface(kAgentMock).withArguments(int32_t{times});
}

}  // namespace TestSupport
