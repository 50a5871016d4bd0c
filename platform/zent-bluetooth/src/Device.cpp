#include "zent-bluetooth/Device.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "zent-bluetooth/Exception.h"
#include "zent-bluetooth/Profile.h"

namespace qz::zent::bluetooth {

IDeviceInfo::~IDeviceInfo() = default;
Device::IConnectionStatusListener::~IConnectionStatusListener() = default;

Device::Device() = default;
Device::~Device() = default;

const IDeviceInfo& Device::GetInfo() const { return *m_info; }

void Device::UpdateConnectionStatus(ConnectionStatus status) {
  bool changed = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    changed = status != m_status;
    m_status = status;
  }
  if (changed) FireConnectionStatusListener(status);
}

void Device::FireConnectionStatusListener(ConnectionStatus status) {
  std::vector<std::shared_ptr<IConnectionStatusListener>> listeners;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    listeners = m_listeners;
  }
  for (const auto& listener : listeners) listener->OnConnectionStatusChanged(*m_info, status);
}

void Device::RegisterConnectionStatusListener(std::shared_ptr<IConnectionStatusListener> listener) {
  bool first = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    first = m_listeners.empty();
  }
  // The D-Bus read runs without the lock, which notifications take.
  const ConnectionStatus current = first ? GetConnectionStatus() : Disconnected;
  std::lock_guard<std::mutex> lock(m_mutex);
  if (first) m_status = current;
  m_listeners.push_back(std::move(listener));
}

void Device::UnregisterConnectionStatusListener(const std::shared_ptr<IConnectionStatusListener>& listener) {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::erase_if(m_listeners, [&](const auto& entry) { return entry.get() == listener.get(); });
}

bool Device::operator==(const Device& other) const { return GetInfo().GetAddress() == other.GetInfo().GetAddress(); }
bool Device::operator!=(const Device& other) const { return !(*this == other); }

Device1::Device1(sdbus::IConnection& connection, const std::string& busName, const std::string& objectPath)
    : m_proxy(sdbus::createProxy(connection, busName, objectPath)), m_proxyRef(*m_proxy) {
  m_proxy->finishRegistration();
}

Device1::~Device1() = default;

BluezDeviceInfo::BluezDeviceInfo(std::string objectPath, Device1& device)
    : m_objectPath(std::move(objectPath)), m_device(device) {}
BluezDeviceInfo::~BluezDeviceInfo() = default;

std::string BluezDeviceInfo::GetAddress() const { return GetAddressFromObjectPath(m_objectPath); }

std::string BluezDeviceInfo::GetAddressFromObjectPath(const std::string& objectPath) {
  const size_t at = objectPath.rfind("dev_");
  if (at == std::string::npos) {
    std::cout << "*** did not find address in object path " << objectPath << std::endl;
    return {};
  }
  std::string address = objectPath.substr(at + 4);
  std::replace(address.begin(), address.end(), '_', ':');
  return address;
}

std::string BluezDeviceInfo::GetName() const {
  try {
    return m_device.proxy().getProperty("Name").onInterface(Device1::kInterface).get<std::string>();
  } catch (const sdbus::Error&) {
    return {};
  }
}

bool BluezDeviceInfo::IsPaired() const {
  try {
    return m_device.proxy().getProperty("Paired").onInterface(Device1::kInterface).get<bool>();
  } catch (const sdbus::Error&) {
    return false;
  }
}

bool BluezDeviceInfo::IsConnected() const {
  try {
    return m_device.proxy().getProperty("Connected").onInterface(Device1::kInterface).get<bool>();
  } catch (const sdbus::Error&) {
    return false;
  }
}

// Follows the device's "Connected" property. The device detaches itself before it goes,
// so a signal that is being handled never reaches a destroyed device.
class BluezDevice::ConnectionStatusChangeListener final : public sdbus::ProxyInterfaces<sdbus::Properties_proxy> {
 public:
  ConnectionStatusChangeListener(sdbus::IConnection& connection, const std::string& busName,
                                 const std::string& objectPath, BluezDevice& device)
      : ProxyInterfaces(connection, busName, objectPath), m_device(&device) {
    try {
      registerProxy();
    } catch (const sdbus::Error&) {
      // The device then hears no status changes.
    }
  }

  ~ConnectionStatusChangeListener() {
    try {
      unregisterProxy();
    } catch (const sdbus::Error&) {
    }
  }

  void Detach() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_device = nullptr;
  }

 private:
  void onPropertiesChanged(const std::string& /*interfaceName*/,
                           const std::map<std::string, sdbus::Variant>& changedProperties,
                           const std::vector<std::string>& /*invalidatedProperties*/) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_device == nullptr) return;
    for (const auto& [name, value] : changedProperties) {
      if (name != "Connected") continue;
      try {
        m_device->UpdateConnectionStatus(value.get<bool>() ? Connected : Disconnected);
      } catch (const sdbus::Error&) {
        // A "Connected" that is no boolean tells nothing.
      }
    }
  }

  std::mutex m_mutex;
  BluezDevice* m_device;
};

BluezDevice::BluezDevice(std::shared_ptr<sdbus::IConnection> connection, const std::string& busName,
                         const std::string& objectPath)
    : m_connection(std::move(connection)),
      m_device(*m_connection, busName, objectPath),
      m_busName(busName),
      m_objectPath(objectPath) {
  StartStatusListener();
}

BluezDevice::BluezDevice(const BluezDevice& other)
    : Device(),
      m_connection(other.m_connection),
      m_device(*m_connection, other.m_busName, other.m_objectPath),
      m_busName(other.m_busName),
      m_objectPath(other.m_objectPath) {
  StartStatusListener();
}

void BluezDevice::StartStatusListener() {
  m_statusListener = std::make_shared<ConnectionStatusChangeListener>(*m_connection, m_busName, m_objectPath, *this);
  m_info = std::make_shared<BluezDeviceInfo>(m_objectPath, m_device);
}

BluezDevice::~BluezDevice() {
  m_statusListener->Detach();
  m_statusListener.reset();
}

void BluezDevice::Connect() {
  for (const auto& profile : GetProfiles()) {
    if (!profile->IsConnected()) profile->Connect();
  }
}

void BluezDevice::Disconnect() {
  try {
    m_device.proxy().callMethod("Disconnect").onInterface(Device1::kInterface);
  } catch (const sdbus::Error&) {
    // Disconnecting a device that is not connected is no failure.
  }
}

Device::ConnectionStatus BluezDevice::GetConnectionStatus() const {
  return m_info->IsConnected() ? Connected : Disconnected;
}

void BluezDevice::Pair() {
  try {
    m_device.proxy().callMethod("Pair").onInterface(Device1::kInterface);
  } catch (const sdbus::Error& error) {
    PairingExceptionHelper::FindAndThrow(error.what());
  }
}

std::vector<std::shared_ptr<IProfile>> BluezDevice::GetProfiles() {
  const auto uuids =
      m_device.proxy().getProperty("UUIDs").onInterface(Device1::kInterface).get<std::vector<std::string>>();
  std::vector<std::shared_ptr<IProfile>> profiles;
  for (const auto& uuid : uuids) {
    std::cout << "uuid: " << uuid << std::endl;
    if (auto profile = ProfileFactory::CreateProfile(uuid, m_info->GetAddress()))
      profiles.push_back(std::move(profile));
  }
  return profiles;
}

}  // namespace qz::zent::bluetooth
