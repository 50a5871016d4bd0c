#include "zent-bluetooth/Adapter.h"

#include <utility>

#include "EventLoop.h"
#include "zent-bluetooth/Exception.h"

namespace qz::zent::bluetooth {
namespace {

constexpr const char* kBluez = "org.bluez";
constexpr const char* kBluezPrefix = "/org/bluez/";

bool HasDevice(const std::map<std::string, std::map<std::string, sdbus::Variant>>& interfaces) {
  return interfaces.count(Device1::kInterface) != 0;
}

}  // namespace

IDiscoveryListener::~IDiscoveryListener() = default;
IAdapter::~IAdapter() = default;

Adapter1::Adapter1(sdbus::IConnection& connection, const std::string& busName, const std::string& objectPath)
    : m_proxy(sdbus::createProxy(connection, busName, objectPath)), m_proxyRef(*m_proxy) {
  m_proxy->finishRegistration();
}

Adapter1::~Adapter1() = default;

BluezAdapter::ManagerProxy::ManagerProxy(sdbus::IConnection& connection, std::string busName, BluezAdapter& adapter)
    : ProxyInterfaces(connection, busName, "/"), m_busName(std::move(busName)), m_adapter(adapter) {
  registerProxy();
}

BluezAdapter::ManagerProxy::~ManagerProxy() { unregisterProxy(); }

void BluezAdapter::ManagerProxy::SetListener(IDiscoveryListener* listener) {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_listener = listener;
  m_idle.wait(lock, [this] { return m_running == 0; });
}

void BluezAdapter::ManagerProxy::ReportKnownDevices() {
  const auto objects = GetManagedObjects();
  for (const auto& [path, interfaces] : objects) {
    if (HasDevice(interfaces)) Notify(path, true);
  }
}

void BluezAdapter::ManagerProxy::onInterfacesAdded(
    const sdbus::ObjectPath& objectPath,
    const std::map<std::string, std::map<std::string, sdbus::Variant>>& interfaces) {
  if (HasDevice(interfaces)) Notify(objectPath, true);
}

void BluezAdapter::ManagerProxy::onInterfacesRemoved(const sdbus::ObjectPath& objectPath,
                                                     const std::vector<std::string>& interfaces) {
  for (const auto& name : interfaces) {
    if (name == Device1::kInterface) {
      Notify(objectPath, false);
      return;
    }
  }
}

void BluezAdapter::ManagerProxy::Notify(const std::string& objectPath, bool added) {
  IDiscoveryListener* listener = nullptr;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_listener == nullptr) return;
    listener = m_listener;
    ++m_running;
  }
  try {
    BluezDevice device(m_adapter.m_connection, kBluez, objectPath);
    if (added)
      listener->OnDeviceAdded(device.GetInfo());
    else
      listener->OnDeviceRemoved(device.GetInfo());
  } catch (const sdbus::Error&) {
    // A path the binding refuses names no device to report.
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  --m_running;
  m_idle.notify_all();
}

BluezAdapter::BluezAdapter() : BluezAdapter(kBluez, "/org/bluez/hci0") {}

BluezAdapter::BluezAdapter(const std::string& busName, const std::string& objectPath)
    : m_connection(sdbus::createSystemBusConnection()),
      m_adapter(std::make_shared<Adapter1>(*m_connection, busName, objectPath)),
      m_manager(*m_connection, busName, *this),
      m_name(objectPath) {
  m_loop = StartEventLoop(*m_connection);
}

BluezAdapter::~BluezAdapter() {
  // Without a listener the loop drains its queue at once, even while signals keep
  // coming; it ends before the proxies go, so no handler runs on them.
  m_manager.SetListener(nullptr);
  m_connection->leaveEventLoop();
  if (m_loop.joinable()) m_loop.join();
}

std::string BluezAdapter::GetName() const { return m_name; }

namespace {

template <typename T>
T GetAdapterProperty(Adapter1& adapter, const char* name) {
  try {
    return adapter.proxy().getProperty(name).onInterface(Adapter1::kInterface).get<T>();
  } catch (const sdbus::Error& error) {
    throw OperationFailedException(error.what());
  }
}

template <typename T>
void SetAdapterProperty(Adapter1& adapter, const char* name, T value) {
  try {
    adapter.proxy().setProperty(name).onInterface(Adapter1::kInterface).toValue(value);
  } catch (const sdbus::Error& error) {
    throw OperationFailedException(error.what());
  }
}

}  // namespace

void BluezAdapter::SetPower(bool on) { SetAdapterProperty(*m_adapter, "Powered", on); }
bool BluezAdapter::IsPowered() { return GetAdapterProperty<bool>(*m_adapter, "Powered"); }
bool BluezAdapter::IsDiscoverable() { return GetAdapterProperty<bool>(*m_adapter, "Discoverable"); }
void BluezAdapter::SetDiscoverable(bool on) { SetAdapterProperty(*m_adapter, "Discoverable", on); }
void BluezAdapter::SetDiscoverableTimeout(uint32_t seconds) {
  SetAdapterProperty(*m_adapter, "DiscoverableTimeout", seconds);
}
uint32_t BluezAdapter::GetDiscoverableTimeout() {
  return GetAdapterProperty<uint32_t>(*m_adapter, "DiscoverableTimeout");
}
bool BluezAdapter::IsPairable() { return GetAdapterProperty<bool>(*m_adapter, "Pairable"); }
void BluezAdapter::SetPairable(bool on) { SetAdapterProperty(*m_adapter, "Pairable", on); }

void BluezAdapter::StartScan() { StartScanWith(nullptr); }
void BluezAdapter::StartScan(IDiscoveryListener& listener) { StartScanWith(&listener); }

void BluezAdapter::StartScanWith(IDiscoveryListener* listener) {
  m_manager.SetListener(listener);
  try {
    m_manager.ReportKnownDevices();
    m_adapter->proxy().callMethod("StartDiscovery").onInterface(Adapter1::kInterface);
  } catch (const sdbus::Error& error) {
    throw OperationFailedException(error.what());
  }
}

void BluezAdapter::StopScan() {
  try {
    m_adapter->proxy().callMethod("StopDiscovery").onInterface(Adapter1::kInterface);
  } catch (const sdbus::Error& error) {
    throw OperationFailedException(error.what());
  }
  m_manager.SetListener(nullptr);
}

std::vector<std::shared_ptr<Device>> BluezAdapter::GetAvailableDevices() {
  std::vector<std::shared_ptr<Device>> devices;
  for (const auto& [path, interfaces] : m_manager.GetManagedObjects()) {
    if (HasDevice(interfaces)) devices.push_back(std::make_shared<BluezDevice>(m_connection, kBluez, path));
  }
  return devices;
}

void BluezAdapter::RemoveDevice(const Device& device) {
  const auto* bluez = dynamic_cast<const BluezDevice*>(&device);
  if (bluez == nullptr) throw OperationFailedException("invalid device");
  m_adapter->proxy()
      .callMethod("RemoveDevice")
      .onInterface(Adapter1::kInterface)
      .withArguments(sdbus::ObjectPath(bluez->GetObjectPath()));
}

namespace {

// Lists the adapters only; its signals are of no interest.
class ObjectManager final : public sdbus::ProxyInterfaces<sdbus::ObjectManager_proxy> {
 public:
  ObjectManager() : ProxyInterfaces(kBluez, "/") { registerProxy(); }
  ~ObjectManager() { unregisterProxy(); }

  std::vector<std::string> GetAvailableAdapters() {
    std::vector<std::string> paths;
    for (const auto& [path, interfaces] : GetManagedObjects()) {
      if (interfaces.count(Adapter1::kInterface) != 0) paths.push_back(path);
    }
    return paths;
  }

 private:
  void onInterfacesAdded(const sdbus::ObjectPath&,
                         const std::map<std::string, std::map<std::string, sdbus::Variant>>&) override {}
  void onInterfacesRemoved(const sdbus::ObjectPath&, const std::vector<std::string>&) override {}
};

}  // namespace

std::vector<std::string> BluetoothManager::GetAvailableAdapters() {
  std::vector<std::string> names;
  try {
    ObjectManager manager;
    for (auto& path : manager.GetAvailableAdapters()) {
      const size_t slash = path.rfind('/');
      names.push_back(slash == std::string::npos ? path : path.substr(slash + 1));
    }
  } catch (const sdbus::Error&) {
    return {};
  }
  return names;
}

std::shared_ptr<IAdapter> BluetoothManager::CreateAdapter(const std::string& name) {
  const std::string path = name.find(kBluezPrefix) != std::string::npos ? name : kBluezPrefix + name;
  try {
    return std::make_shared<BluezAdapter>(kBluez, path);
  } catch (const sdbus::Error& error) {
    const std::string text = error.what();
    if (text.find("Invalid argument") != std::string::npos)
      throw InvalidArgumentException("adapter " + name + " not found.");
    throw OperationFailedException(text);
  }
}

}  // namespace qz::zent::bluetooth
