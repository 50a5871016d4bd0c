#pragma once
// The small NetworkManager proxies: each owns one bus proxy object for one object
// path of "org.freedesktop.NetworkManager" on the facade's shared connection. Their
// signal handlers do nothing.

#include <sdbus-c++/sdbus-c++.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "networkmanager-proxy.h"

namespace qz::zent::network::libs {

inline constexpr const char* kNmService = "org.freedesktop.NetworkManager";

using ChangedProperties = std::map<std::string, sdbus::Variant>;

// One proxy class over a generated NetworkManager interface and the standard
// properties interface. It is registered by NmRegistered, once the whole object exists.
template <typename Generated>
class NmSimpleProxy : public sdbus::ProxyInterfaces<Generated, sdbus::Properties_proxy> {
 public:
  NmSimpleProxy(sdbus::IConnection& connection, std::string path)
      : sdbus::ProxyInterfaces<Generated, sdbus::Properties_proxy>(connection, kNmService, std::move(path)) {}
  NmSimpleProxy(const NmSimpleProxy&) = delete;
  NmSimpleProxy& operator=(const NmSimpleProxy&) = delete;

  virtual void onPropertiesChanged(const ChangedProperties&) {}

 protected:
  void onPropertiesChanged(const std::string&, const ChangedProperties& changed,
                           const std::vector<std::string>&) override {
    onPropertiesChanged(changed);
  }
};

// The proxy that is registered: only after every part of it is made, and unregistered
// before any part goes. A signal that came while a derived part was still being made,
// or was already destroyed, would call that part's handler through a vtable without it
// ("pure virtual method called", an abort).
template <typename Proxy>
class NmRegistered final : public Proxy {
 public:
  NmRegistered(sdbus::IConnection& connection, std::string path) : Proxy(connection, std::move(path)) {
    this->registerProxy();
  }
  ~NmRegistered() { this->unregisterProxy(); }
};

namespace detail {

class NmDeviceWirelessHandlers : public NmSimpleProxy<org::freedesktop::NetworkManager::Device::Wireless_proxy> {
 public:
  using NmSimpleProxy::NmSimpleProxy;

 private:
  void onAccessPointAdded(const sdbus::ObjectPath&) override {}
  void onAccessPointRemoved(const sdbus::ObjectPath&) override {}
};

class NmSettingsHandlers : public NmSimpleProxy<org::freedesktop::NetworkManager::Settings_proxy> {
 public:
  using NmSimpleProxy::NmSimpleProxy;

 private:
  void onNewConnection(const sdbus::ObjectPath&) override {}
  void onConnectionRemoved(const sdbus::ObjectPath&) override {}
};

class NmSettingsConnectionHandlers
    : public NmSimpleProxy<org::freedesktop::NetworkManager::Settings::Connection_proxy> {
 public:
  using NmSimpleProxy::NmSimpleProxy;

 private:
  void onUpdated() override {}
  void onRemoved() override {}
};

}  // namespace detail

using NmDeviceWiredProxy = NmRegistered<NmSimpleProxy<org::freedesktop::NetworkManager::Device::Wired_proxy>>;
using NmDeviceBridgeProxy = NmRegistered<NmSimpleProxy<org::freedesktop::NetworkManager::Device::Bridge_proxy>>;
using NmDeviceGenericProxy = NmRegistered<NmSimpleProxy<org::freedesktop::NetworkManager::Device::Generic_proxy>>;
using NmDeviceDummyProxy = NmRegistered<NmSimpleProxy<org::freedesktop::NetworkManager::Device::Dummy_proxy>>;
using NmAccessPointProxy = NmRegistered<NmSimpleProxy<org::freedesktop::NetworkManager::AccessPoint_proxy>>;
using NmDeviceWirelessProxy = NmRegistered<detail::NmDeviceWirelessHandlers>;
using NmSettingsProxy = NmRegistered<detail::NmSettingsHandlers>;
using NmSettingsConnectionProxy = NmRegistered<detail::NmSettingsConnectionHandlers>;

class NmConnectionActiveProxy final
    : public sdbus::ProxyInterfaces<org::freedesktop::NetworkManager::Connection::Active_proxy,
                                    sdbus::Properties_proxy> {
 public:
  NmConnectionActiveProxy(sdbus::IConnection& connection, std::string path)
      : ProxyInterfaces(connection, kNmService, std::move(path)) {
    registerProxy();
  }
  ~NmConnectionActiveProxy() { unregisterProxy(); }

 private:
  void onStateChanged(const uint32_t&, const uint32_t&) override {}
  void onPropertiesChanged(const std::string&, const ChangedProperties&, const std::vector<std::string>&) override {}
};

// Calls its callback with its own path when an address, the gateway or the name
// servers change. The callback runs on the connection's event-loop thread.
class NmIp4ConfigProxy final
    : public sdbus::ProxyInterfaces<org::freedesktop::NetworkManager::IP4Config_proxy, sdbus::Properties_proxy> {
 public:
  NmIp4ConfigProxy(sdbus::IConnection& connection, std::string path, std::function<void(const std::string&)> callback)
      : ProxyInterfaces(connection, kNmService, path), m_path(std::move(path)), m_callback(std::move(callback)) {
    // Registered only now, so no signal sees the members unset.
    registerProxy();
  }
  ~NmIp4ConfigProxy() { unregisterProxy(); }
  NmIp4ConfigProxy(const NmIp4ConfigProxy&) = delete;
  NmIp4ConfigProxy& operator=(const NmIp4ConfigProxy&) = delete;

  void onPropertiesChanged(const ChangedProperties& changed) {
    if (!m_callback) return;
    if (changed.count("Addresses") || changed.count("Gateway") || changed.count("Nameservers")) m_callback(m_path);
  }

 private:
  void onPropertiesChanged(const std::string&, const ChangedProperties& changed,
                           const std::vector<std::string>&) override {
    onPropertiesChanged(changed);
  }

  const std::string m_path;
  const std::function<void(const std::string&)> m_callback;
};

}  // namespace qz::zent::network::libs
