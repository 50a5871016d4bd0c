#pragma once
// BlueZ's agent manager ("org.bluez.AgentManager1" on "/org/bluez").

#include <sdbus-c++/sdbus-c++.h>

#include "zent-bluetooth-agent-manager-proxy.h"

namespace qz::zent::bluetooth {

class BluezAgentManager final : public sdbus::ProxyInterfaces<org::bluez::AgentManager1_proxy> {
 public:
  explicit BluezAgentManager(sdbus::IConnection& connection) : ProxyInterfaces(connection, "org.bluez", "/org/bluez") {
    registerProxy();
  }
  ~BluezAgentManager() { unregisterProxy(); }
};

}  // namespace qz::zent::bluetooth
