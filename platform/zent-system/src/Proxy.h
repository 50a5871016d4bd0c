#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "zent-system-proxy.h"

namespace qz::zent::system {

// The same bound as the D-Bus default, written down so that no configuration of the
// D-Bus library can make the caller wait for ever.
inline constexpr std::chrono::seconds kCallTimeout{25};

// Owns the proxy's connection; as the first base it exists before the proxy and
// goes after it.
class SystemBusConnectionHolder {
 protected:
  SystemBusConnectionHolder();
  ~SystemBusConnectionHolder();

  std::unique_ptr<sdbus::IConnection> m_connection;
};

// Proxy of "com.qz.zent.system" on a system-bus connection of its own; synchronous
// calls only. Opening the connection throws sdbus::Error; a failed registration
// throws OperationFailedException.
class Proxy final : private SystemBusConnectionHolder, public sdbus::ProxyInterfaces<com::qz::zent::system_proxy> {
 public:
  Proxy(std::string destination, std::string objectPath);
  ~Proxy();
  Proxy(const Proxy&) = delete;
  Proxy& operator=(const Proxy&) = delete;
};

}  // namespace qz::zent::system
