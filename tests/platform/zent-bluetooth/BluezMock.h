#pragma once
// BlueZ on a private test bus: python3-dbusmock's bluez5 template with the project's
// agent-manager extension (bluez5_agent.py).

#include <sdbus-c++/sdbus-c++.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DbusMock.h"
#include "DbusTestBus.h"

namespace TestSupport {

// The test user may also send BlueZ's agent requests, as the mock does for BlueZ.
DbusTestBusOptions BluezBusOptions();

class BluezMock {
 public:
  explicit BluezMock(DbusTestBus& bus);

  DbusMock& mock() { return m_mock; }
  // The object paths of what was added.
  std::string AddAdapter(const std::string& name);
  std::string AddDevice(const std::string& adapter, const std::string& address, const std::string& alias);
  void SetDeviceProperty(const std::string& path, const std::string& name, const sdbus::Variant& value);

  // An Agent1 request from BlueZ's own connection to the registered agent: its answer
  // as text; an error answer is thrown as sdbus::Error.
  std::string CallAgent(const std::string& method, const std::string& signature,
                        const std::vector<sdbus::Variant>& arguments);
  // BlueZ's PIN request for a device of the adapter, as pairing on a connect sends it to
  // the registered agent (for TestRfCommKernel::SetPinRequest): the answer, or the error
  // as sdbus::Error. It has a connection of its own, so any one thread may call it.
  std::function<std::string(const std::string& address)> PinRequest(const std::string& adapter);
  // The unique name that registered the agent, "" when none did.
  std::string AgentOwner();
  // The next times RequestDefaultAgent calls fail with org.bluez.Error.Failed.
  void FailRequestDefaultAgent(int times);

 private:
  DbusMock m_mock;
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<sdbus::IProxy> m_root;
  std::unique_ptr<sdbus::IProxy> m_agentManager;
};

}  // namespace TestSupport
