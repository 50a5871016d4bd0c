#pragma once

#include <sdbus-c++/sdbus-c++.h>

#include <memory>
#include <string>

#include "zent-network-proxy.h"

namespace qz::zent::network::libs {

// Owns the proxy's connection; as the first base it exists before the proxy and goes
// after it.
class ServiceConnectionHolder {
 protected:
  ServiceConnectionHolder() : m_serviceConnection(sdbus::createSystemBusConnection()) {}
  ~ServiceConnectionHolder() = default;

  std::unique_ptr<sdbus::IConnection> m_serviceConnection;
};

// Proxy of "com.qz.zent.network" on a system-bus connection of its own, apart from
// the connection that carries NetworkManager's signals.
class NetworkServiceProxy final : private ServiceConnectionHolder,
                                  public sdbus::ProxyInterfaces<com::qz::zent::network_proxy> {
 public:
  explicit NetworkServiceProxy(std::string objectPath)
      : ProxyInterfaces(*m_serviceConnection, "com.qz.zent.network", std::move(objectPath)) {
    registerProxy();
  }
  ~NetworkServiceProxy() { unregisterProxy(); }
  NetworkServiceProxy(const NetworkServiceProxy&) = delete;
  NetworkServiceProxy& operator=(const NetworkServiceProxy&) = delete;
};

}  // namespace qz::zent::network::libs
