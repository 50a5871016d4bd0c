#include "NmManagerProxy.h"

#include <uuid/uuid.h>

#include <exception>
#include <iostream>
#include <stdexcept>
#include <utility>

namespace qz::zent::network::libs {

namespace {

constexpr NmDeviceType kEthernet = 1;

bool IsListedType(NmDeviceType type) { return type == 1 || type == 2 || type == 13 || type == 14 || type == 22; }

std::string FreshUuid() {
  uuid_t id;
  uuid_generate_random(id);
  char text[37];
  uuid_unparse_lower(id, text);
  return text;
}

std::vector<std::string> PathStrings(const std::vector<sdbus::ObjectPath>& paths) {
  return std::vector<std::string>(paths.begin(), paths.end());
}

}  // namespace

NmManagerProxy::NmManagerProxy(sdbus::IConnection& connection)
    : ProxyInterfaces(connection, kNmService, "/org/freedesktop/NetworkManager"), m_connection(connection) {
  registerProxy();
  try {
    m_settings = std::make_unique<NmSettingsProxy>(m_connection, "/org/freedesktop/NetworkManager/Settings");
    m_service = std::make_unique<NetworkServiceProxy>("/com/qz/zent/network");
    for (const auto& path : Devices()) AddDevice(path);
    m_worker = std::thread([this] { WorkerLoop(); });
  } catch (...) {
    unregisterProxy();
    throw;
  }
}

NmManagerProxy::~NmManagerProxy() {
  unregisterProxy();
  StopWorker();
  {
    std::lock_guard lock(m_handlerMutex);
    for (auto* handler : m_handlers) handler->Detach();
    m_handlers.clear();
  }
  {
    std::lock_guard lock(m_registryMutex);
    m_devices.clear();
  }
  m_service.reset();
  m_settings.reset();
}

void NmManagerProxy::StopWorker() {
  {
    std::lock_guard lock(m_queueMutex);
    m_stopping = true;
    m_queue.clear();
  }
  m_queueCondition.notify_all();
  if (m_worker.joinable()) m_worker.join();
}

size_t NmManagerProxy::DroppedEvents() const {
  std::lock_guard lock(m_queueMutex);
  return m_dropped;
}

void NmManagerProxy::Post(Event event) {
  {
    std::lock_guard lock(m_queueMutex);
    if (m_stopping) return;
    if (m_queue.size() >= kEventQueueCapacity) {
      ++m_dropped;
      return;
    }
    m_queue.push_back(std::move(event));
  }
  m_queueCondition.notify_one();
}

void NmManagerProxy::onDeviceAdded(const sdbus::ObjectPath& path) {
  Post(Event{Event::Kind::DeviceAdded, DeviceChange{path, {}}});
}

void NmManagerProxy::onDeviceRemoved(const sdbus::ObjectPath& path) {
  Post(Event{Event::Kind::DeviceRemoved, DeviceChange{path, {}}});
}

void NmManagerProxy::WorkerLoop() {
  for (;;) {
    Event event;
    {
      std::unique_lock lock(m_queueMutex);
      m_queueCondition.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
      if (m_stopping) return;
      event = std::move(m_queue.front());
      m_queue.pop_front();
    }
    try {
      HandleEvent(event);
    } catch (const std::exception& e) {
      std::cerr << e.what() << std::endl;
    } catch (...) {
      std::cerr << "unknown exception in network notification worker" << std::endl;
    }
    m_pending.clear();
  }
}

void NmManagerProxy::HandleEvent(const Event& event) {
  switch (event.kind) {
    case Event::Kind::DeviceAdded:
      AddDevice(event.change.devicePath);
      return;
    case Event::Kind::DeviceRemoved:
      RemoveDevice(event.change.devicePath);
      return;
    case Event::Kind::DeviceChanged: {
      {
        std::lock_guard lock(m_registryMutex);
        const auto found = m_devices.find(event.change.devicePath);
        if (found == m_devices.end()) return;
        found->second->ProcessChange(event.change.keys);
      }
      DispatchPending();
      return;
    }
  }
}

void NmManagerProxy::AddDevice(const std::string& path) {
  std::lock_guard lock(m_registryMutex);
  try {
    if (m_devices.count(path)) return;
    NmDeviceProxy::NotificationCallbacks callbacks;
    callbacks.linkStatus = [this](const std::string& id, bool up) { m_pending.push_back({id, true, up, {}}); };
    callbacks.ipv4Status = [this](const std::string& id, const Ipv4Status& status) {
      m_pending.push_back({id, false, false, status});
    };
    auto sink = [this](DeviceChange change) { Post(Event{Event::Kind::DeviceChanged, std::move(change)}); };
    m_devices.emplace(path, std::make_unique<NmDeviceProxy>(m_connection, path, std::move(callbacks), sink));
  } catch (const std::exception& e) {
    std::cout << e.what() << " Could not add device; " << path << std::endl;
  }
}

void NmManagerProxy::RemoveDevice(const std::string& path) {
  std::unique_ptr<NmDeviceProxy> gone;
  std::lock_guard lock(m_registryMutex);
  const auto found = m_devices.find(path);
  if (found == m_devices.end()) return;
  gone = std::move(found->second);
  m_devices.erase(found);
}

void NmManagerProxy::DispatchPending() {
  // Dispatch ends at a handler that throws; the caller writes its text.
  for (const auto& pending : m_pending) {
    std::lock_guard lock(m_handlerMutex);
    for (auto* handler : m_handlers) {
      if (pending.isLink) {
        if (auto* link = dynamic_cast<LinkStatusNotification*>(handler))
          link->LinkStatusChanged(pending.adapterId, pending.linkUp);
      } else if (auto* ip = dynamic_cast<IpStatusNotification*>(handler)) {
        const Ipv4Status copy = pending.status;
        ip->Ipv4StatusChanged(pending.adapterId, copy);
      }
    }
  }
}

NmDeviceProxy& NmManagerProxy::Device(const std::string& id) { return *m_devices.at(id); }

std::vector<NetworkAdapter> NmManagerProxy::GetAdapters() {
  std::lock_guard lock(m_registryMutex);
  std::vector<NetworkAdapter> adapters;
  for (const auto& [path, device] : m_devices) {
    const NmDeviceType type = device->DeviceType();
    if (!IsListedType(type)) continue;
    auto interfaceName = device->Interface();
    adapters.emplace_back(path, std::move(interfaceName), device->HwAddress(), type);
  }
  return adapters;
}

void NmManagerProxy::DisableAdapter(const std::string& id) {
  std::lock_guard lock(m_registryMutex);
  Device(id).Disconnect();
}

bool NmManagerProxy::IsLinkUp(const std::string& id) {
  std::lock_guard lock(m_registryMutex);
  return Device(id).IsLinkUp();
}

Ipv4Status NmManagerProxy::GetIpv4Status(const std::string& id) {
  std::lock_guard lock(m_registryMutex);
  return Device(id).GetIpv4Status();
}

std::vector<std::string> NmManagerProxy::GetAvailableConnections(const std::string& id) {
  std::lock_guard lock(m_registryMutex);
  return PathStrings(Device(id).AvailableConnections());
}

std::vector<std::string> NmManagerProxy::GetAllConnections() { return PathStrings(m_settings->Connections()); }

std::string NmManagerProxy::FindMatchingSettingsConnectionId(const std::string& id) {
  const std::string interfaceName = Device(id).Interface();
  for (const auto& path : m_settings->Connections()) {
    NmSettingsConnectionProxy connection(m_connection, path);
    const ConnectionSettings settings = connection.GetSettings();
    std::string name;
    try {
      name = ReadElement("connection", "interface-name", settings).get<std::string>();
    } catch (const std::domain_error&) {
      // A profile not bound to an interface name (Wi-Fi, VPN, bound by MAC) cannot match.
      continue;
    }
    if (name == interfaceName) return path;
  }
  return "/";
}

std::string NmManagerProxy::AddNewConnection(const std::string& id) {
  NmDeviceProxy& device = Device(id);
  const std::string interfaceName = device.Interface();
  ConnectionSettings settings;
  settings["connection"]["id"] = sdbus::Variant(interfaceName);
  settings["connection"]["interface-name"] = sdbus::Variant(interfaceName);
  // NetworkManager refuses a profile without a type.
  if (device.Type() == kEthernet) {
    settings["connection"]["type"] = sdbus::Variant(std::string("802-3-ethernet"));
    settings["connection"]["uuid"] = sdbus::Variant(FreshUuid());
  }
  return m_settings->AddConnection(settings);
}

Ipv4Settings NmManagerProxy::GetIpv4Settings(const std::string& id) {
  std::lock_guard lock(m_registryMutex);
  const std::string path = FindMatchingSettingsConnectionId(id);
  if (path == "/") return Ipv4Settings{};
  NmSettingsConnectionProxy connection(m_connection, path);
  return DecodeIpv4Settings(connection.GetSettings());
}

void NmManagerProxy::SetIpv4Settings(const std::string& id, const Ipv4Settings& ipv4) {
  std::lock_guard lock(m_registryMutex);
  NmDeviceProxy& device = Device(id);
  std::string path = FindMatchingSettingsConnectionId(id);
  if (path == "/") path = AddNewConnection(id);
  NmSettingsConnectionProxy connection(m_connection, path);
  ConnectionSettings settings = connection.GetSettings();
  EncodeIpv4Settings(settings, ipv4);
  connection.Update(settings);
  try {
    device.Managed(true);
    device.Reapply({}, 0, 0);
  } catch (const std::exception&) {
    // The stored profile is written; activation follows anyway.
  }
}

void NmManagerProxy::SaveHostname(const std::string& name) { m_service->SaveHostname(name); }

void NmManagerProxy::RequestScan(const std::string& id) {
  std::lock_guard lock(m_registryMutex);
  const auto found = m_devices.find(id);
  if (found == m_devices.end()) return;
  try {
    found->second->RequestScan();
  } catch (const std::exception& e) {
    std::cout << e.what() << "Could ot request scan" << std::endl;
  }
}

int64_t NmManagerProxy::LastScan(const std::string& id) {
  std::lock_guard lock(m_registryMutex);
  const auto found = m_devices.find(id);
  if (found == m_devices.end()) return 0;
  try {
    return found->second->LastScan();
  } catch (const std::exception& e) {
    std::cout << e.what() << "Could not get last scan result" << std::endl;
    return 0;
  }
}

std::vector<AccessPoint> NmManagerProxy::GetAllAccessPoints(const std::string& id) {
  std::lock_guard lock(m_registryMutex);
  const auto found = m_devices.find(id);
  if (found == m_devices.end()) return {};
  try {
    return found->second->GetAllAccessPoints();
  } catch (const std::exception& e) {
    std::cout << e.what() << "Could not get access points" << std::endl;
    return {};
  }
}

void NmManagerProxy::RegisterNotification(NotificationHandler* handler) {
  if (!handler) throw std::invalid_argument("Handler is a nullptr");
  std::lock_guard lock(m_handlerMutex);
  if (m_handlers.count(handler)) throw std::invalid_argument("Handler already registered");
  // Attach first: a handler attached elsewhere is refused before it enters the set.
  handler->Attach([this](NotificationHandler* h) { UnregisterNotification(h); });
  m_handlers.insert(handler);
}

void NmManagerProxy::UnregisterNotification(NotificationHandler* handler) {
  std::lock_guard lock(m_handlerMutex);
  if (!m_handlers.erase(handler)) throw std::invalid_argument("Handler not registered");
  handler->Detach();
}

}  // namespace qz::zent::network::libs
