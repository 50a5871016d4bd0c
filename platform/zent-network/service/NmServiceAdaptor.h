#pragma once

#include <sdbus-c++/sdbus-c++.h>

#include <string>

#include "networkmanager-proxy.h"
#include "zent-network-adaptor.h"

namespace qz::zent::network::services {

// Proxy of NetworkManager's settings object on a connection of its own, whose
// event-loop thread runs the two signal handlers (trace lines only).
class NmSettingsProxy final : public sdbus::ProxyInterfaces<org::freedesktop::NetworkManager::Settings_proxy> {
 public:
  NmSettingsProxy();
  ~NmSettingsProxy();
  NmSettingsProxy(const NmSettingsProxy&) = delete;
  NmSettingsProxy& operator=(const NmSettingsProxy&) = delete;

 protected:
  void onNewConnection(const sdbus::ObjectPath& connection) override;
  void onConnectionRemoved(const sdbus::ObjectPath& connection) override;
};

// The object of zent-network-service: saves the host name through NetworkManager. A
// refusal passes back as NetworkManager's D-Bus error.
class NmServiceAdaptor final : public sdbus::AdaptorInterfaces<com::qz::zent::network_adaptor> {
 public:
  NmServiceAdaptor(sdbus::IConnection& connection, std::string objectPath);
  ~NmServiceAdaptor();
  NmServiceAdaptor(const NmServiceAdaptor&) = delete;
  NmServiceAdaptor& operator=(const NmServiceAdaptor&) = delete;

  void SaveHostname(const std::string& hostname) override;

 private:
  NmSettingsProxy m_settings;
};

// One trace line on standard error: monotonic time, colour 35, the text, colour reset.
void TraceLine(const char* format, const char* argument);

}  // namespace qz::zent::network::services
