#pragma once
// A generated proxy on a system-bus connection of its own, for one call or request:
// made on the stack, it opens the connection, and going it closes it again.

#include <sdbus-c++/sdbus-c++.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>

namespace qz::zent::network_time {

// The D-Bus default, written down so that no configuration of the D-Bus library can
// make a caller wait for ever.
inline constexpr std::chrono::seconds kCallTimeout{25};

// As the first base it exists before the proxy and goes after it.
class OwnSystemBusConnection {
 protected:
  OwnSystemBusConnection() : m_connection(sdbus::createSystemBusConnection()) {
    m_connection->setMethodCallTimeout(kCallTimeout);
  }
  std::unique_ptr<sdbus::IConnection> m_connection;
};

// Opening the connection or registering throws sdbus::Error.
template <class Interface>
class BusProxy : private OwnSystemBusConnection, public sdbus::ProxyInterfaces<Interface> {
 public:
  BusProxy(std::string destination, std::string objectPath)
      : sdbus::ProxyInterfaces<Interface>(*m_connection, std::move(destination), std::move(objectPath)) {
    this->registerProxy();
  }
  virtual ~BusProxy() {
    try {
      this->unregisterProxy();
    } catch (const sdbus::Error&) {
      // Nothing is left to do with a proxy that is going away.
    }
  }
  BusProxy(const BusProxy&) = delete;
  BusProxy& operator=(const BusProxy&) = delete;
};

}  // namespace qz::zent::network_time
