#pragma once

#include <sdbus-c++/sdbus-c++.h>

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "NmProxies.h"
#include "networkmanager-proxy.h"
#include "zent-network/Types.h"

namespace qz::zent::network::libs {

// Property names of a change, handed from the event-loop thread to the worker.
struct DeviceChange {
  std::string devicePath;
  std::set<std::string> keys;
};

// Proxy of one NetworkManager device with its type proxy. Its signal handlers, on the
// event-loop thread, only pass the changed keys to the sink; everything that reads
// the bus for a change runs in ProcessChange, on the manager's worker.
class NmDeviceProxy final
    : public sdbus::ProxyInterfaces<org::freedesktop::NetworkManager::Device_proxy, sdbus::Properties_proxy> {
 public:
  struct NotificationCallbacks {
    std::function<void(const std::string& adapterId, bool linkUp)> linkStatus;
    std::function<void(const std::string& adapterId, const Ipv4Status& status)> ipv4Status;
  };
  using ChangeSink = std::function<void(DeviceChange)>;
  // The key the sink gets when the device's IP4Config object reports a change.
  static constexpr const char* kIp4ConfigContent = ".Ip4ConfigContent";

  NmDeviceProxy(sdbus::IConnection& connection, std::string path, NotificationCallbacks callbacks,
                ChangeSink sink = {});
  ~NmDeviceProxy();
  NmDeviceProxy(const NmDeviceProxy&) = delete;
  NmDeviceProxy& operator=(const NmDeviceProxy&) = delete;

  NmDeviceType Type() const { return m_type; }
  std::string HwAddress();
  bool IsLinkUp();
  Ipv4Status GetIpv4Status();
  void RenewIpv4StatusConnection();
  void CheckNotification();
  // The link and IPv4 checks of one change; the worker's part.
  void ProcessChange(const std::set<std::string>& keys);

  void RequestScan();
  int64_t LastScan();
  std::vector<AccessPoint> GetAllAccessPoints();

 private:
  void onStateChanged(const uint32_t&, const uint32_t&, const uint32_t&) override {}
  void onPropertiesChanged(const std::string& interfaceName, const ChangedProperties& changed,
                           const std::vector<std::string>& invalidated) override;

  const std::string m_path;
  sdbus::IConnection& m_connection;
  const NotificationCallbacks m_callbacks;
  const ChangeSink m_sink;
  NmDeviceType m_type{0};
  std::unique_ptr<NmDeviceWiredProxy> m_wired;
  std::unique_ptr<NmDeviceWirelessProxy> m_wireless;
  std::unique_ptr<NmDeviceBridgeProxy> m_bridge;
  std::unique_ptr<NmDeviceGenericProxy> m_generic;
  std::unique_ptr<NmDeviceDummyProxy> m_dummy;

  std::mutex m_ip4Mutex;  // guards m_ip4ConfigPath and m_ip4Config
  std::string m_ip4ConfigPath;
  std::unique_ptr<NmIp4ConfigProxy> m_ip4Config;

  // Change detection state: touched at construction and then only on the worker.
  bool m_lastLinkUp{false};
  Ipv4Status m_lastStatus;
};

bool SameIpv4Status(const Ipv4Status& a, const Ipv4Status& b);

}  // namespace qz::zent::network::libs
