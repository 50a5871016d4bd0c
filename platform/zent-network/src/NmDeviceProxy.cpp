#include "NmDeviceProxy.h"

#include <exception>
#include <iostream>
#include <utility>

#include "Ipv4Codec.h"

namespace qz::zent::network::libs {

namespace {

constexpr uint32_t kInterfaceUp = 0x1;
constexpr uint32_t kCarrier = 0x10000;

}  // namespace

NmDeviceProxy::NmDeviceProxy(sdbus::IConnection& connection, std::string path, NotificationCallbacks callbacks,
                             ChangeSink sink)
    : ProxyInterfaces(connection, kNmService, path),
      m_path(std::move(path)),
      m_connection(connection),
      m_callbacks(std::move(callbacks)),
      m_sink(std::move(sink)) {
  registerProxy();
  try {
    m_type = DeviceType();
    switch (m_type) {
      case 1:
        m_wired = std::make_unique<NmDeviceWiredProxy>(m_connection, m_path);
        break;
      case 2:
        m_wireless = std::make_unique<NmDeviceWirelessProxy>(m_connection, m_path);
        break;
      case 13:
        m_bridge = std::make_unique<NmDeviceBridgeProxy>(m_connection, m_path);
        break;
      case 14:
        m_generic = std::make_unique<NmDeviceGenericProxy>(m_connection, m_path);
        break;
      case 22:
        m_dummy = std::make_unique<NmDeviceDummyProxy>(m_connection, m_path);
        break;
      default:
        break;
    }
    m_lastLinkUp = IsLinkUp();
    RenewIpv4StatusConnection();
    m_lastStatus = GetIpv4Status();
  } catch (...) {
    unregisterProxy();
    throw;
  }
}

NmDeviceProxy::~NmDeviceProxy() { unregisterProxy(); }

std::string NmDeviceProxy::HwAddress() {
  if (m_wired) return m_wired->HwAddress();
  if (m_wireless) return m_wireless->HwAddress();
  if (m_bridge) return m_bridge->HwAddress();
  if (m_generic) return m_generic->HwAddress();
  if (m_dummy) return m_dummy->HwAddress();
  return {};
}

bool NmDeviceProxy::IsLinkUp() {
  const uint32_t flags = InterfaceFlags();
  return (flags & kInterfaceUp) && (flags & kCarrier);
}

Ipv4Status NmDeviceProxy::GetIpv4Status() {
  Ipv4Status status;
  try {
    const sdbus::ObjectPath configPath = Ip4Config();
    if (configPath.compare("/") == 0) return status;
    NmIp4ConfigProxy config(m_connection, configPath, {});
    const auto addresses = config.Addresses();
    const std::string gatewayText = config.Gateway();
    const Ipv4Address gateway = ParseDottedQuad(gatewayText);
    for (const auto& entry : addresses) {
      if (entry.size() != 3) continue;
      Ipv4Interface interface;
      interface.prefix = NormalisePrefix(entry[1]);
      interface.address = FromWire(entry[0]);
      interface.gateway = gateway;
      status.interfaces.push_back(interface);
    }
    for (const uint32_t server : config.Nameservers()) status.nameServers.push_back(FromWire(server));
    const sdbus::ObjectPath dhcpPath = Dhcp4Config();
    status.method = dhcpPath.compare("/") != 0 ? 2 : 1;
  } catch (const std::exception&) {
    // What was gathered so far; method 0 unless the DHCP read was reached.
  }
  return status;
}

void NmDeviceProxy::RenewIpv4StatusConnection() {
  std::unique_ptr<NmIp4ConfigProxy> previous;
  std::lock_guard lock(m_ip4Mutex);
  const std::string path = Ip4Config();
  if (path == m_ip4ConfigPath) return;
  m_ip4ConfigPath = path;
  previous = std::move(m_ip4Config);
  if (path != "/") {
    auto sink = m_sink;
    const std::string devicePath = m_path;
    m_ip4Config = std::make_unique<NmIp4ConfigProxy>(m_connection, path, [sink, devicePath](const std::string&) {
      if (sink) sink(DeviceChange{devicePath, {kIp4ConfigContent}});
    });
  }
  previous.reset();
}

void NmDeviceProxy::CheckNotification() {
  if (!m_callbacks.ipv4Status) return;
  Ipv4Status current = GetIpv4Status();
  if (SameIpv4Status(current, m_lastStatus)) return;
  m_lastStatus = current;
  m_callbacks.ipv4Status(m_path, current);
}

void NmDeviceProxy::onPropertiesChanged(const std::string&, const ChangedProperties& changed,
                                        const std::vector<std::string>&) {
  if (!m_sink) return;
  DeviceChange change{m_path, {}};
  for (const char* key : {"InterfaceFlags", "State", "Dhcp4Config", "Ip4Config"})
    if (changed.count(key)) change.keys.insert(key);
  if (!change.keys.empty()) m_sink(std::move(change));
}

void NmDeviceProxy::ProcessChange(const std::set<std::string>& keys) {
  try {
    if (keys.count("InterfaceFlags") || keys.count("State")) {
      const bool up = IsLinkUp();
      if (up != m_lastLinkUp) {
        m_lastLinkUp = up;
        if (m_callbacks.linkStatus) m_callbacks.linkStatus(m_path, up);
      }
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
  } catch (...) {
    std::cerr << "unknown exception in link check" << std::endl;
  }
  try {
    if (keys.count("Dhcp4Config") || keys.count(kIp4ConfigContent)) CheckNotification();
    if (keys.count("Ip4Config")) {
      RenewIpv4StatusConnection();
      CheckNotification();
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
  } catch (...) {
    std::cerr << "unknown exception in IPv4 check" << std::endl;
  }
}

void NmDeviceProxy::RequestScan() {
  if (m_wireless) m_wireless->RequestScan({});
}

int64_t NmDeviceProxy::LastScan() { return m_wireless ? m_wireless->LastScan() : 0; }

std::vector<AccessPoint> NmDeviceProxy::GetAllAccessPoints() {
  std::vector<AccessPoint> result;
  if (!m_wireless) return result;
  for (const auto& path : m_wireless->GetAllAccessPoints()) {
    NmAccessPointProxy ap(m_connection, path);
    auto ssid = ap.Ssid();
    auto hw = ap.HwAddress();
    const uint32_t frequency = ap.Frequency();
    result.emplace_back(path.c_str(), std::move(ssid), std::move(hw), frequency);
  }
  return result;
}

bool SameIpv4Status(const Ipv4Status& a, const Ipv4Status& b) {
  if (a.method != b.method || a.interfaces.size() != b.interfaces.size() || a.nameServers != b.nameServers)
    return false;
  for (size_t i = 0; i < a.interfaces.size(); ++i) {
    const auto& x = a.interfaces[i];
    const auto& y = b.interfaces[i];
    if (x.address != y.address || x.gateway != y.gateway || x.prefix != y.prefix) return false;
  }
  return true;
}

}  // namespace qz::zent::network::libs
