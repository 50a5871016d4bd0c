/*
 * Drives a mocked BlueZ from a test: m_mock holds the mock itself, while a separate system bus
 * connection carries the calls that script it. Calls on the root object add adapters and devices;
 * calls on /org/bluez make the mock question the registered agent or report on it. Each call
 * blocks until the mock replies, so its effect or answer is there when the method returns, and an
 * error reply surfaces as sdbus::Error.
 */
#include "BluezMock.h"

#include "TestRfCommKernel.h"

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

// Members are set up in the order the class declares them: the mock before the proxies that
// address it, and the connection before both proxies, which borrow it and so are destroyed first.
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
  return MockAgentPinRequest(adapter);
}

std::string BluezMock::AgentOwner() {
  std::string owner;
  m_agentManager->callMethod("AgentOwner").onInterface(kAgentMock).storeResultsTo(owner);
  return owner;
}

void BluezMock::FailRequestDefaultAgent(int times) {
  // The explicit int32_t fixes the D-Bus type of the argument as "i".
  m_agentManager->callMethod("FailRequestDefaultAgent").onInterface(kAgentMock).withArguments(int32_t{times});
}

}  // namespace TestSupport
