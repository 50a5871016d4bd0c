#pragma once
// Bluetooth adapters as BlueZ keeps them ("org.bluez.Adapter1") and the manager that lists them.

#include <sdbus-c++/sdbus-c++.h>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zent-bluetooth/Device.h"

namespace qz::zent::bluetooth {

class IDiscoveryListener {
 public:
  virtual ~IDiscoveryListener();
  // The information object is valid only during the call.
  virtual void OnDeviceAdded(const IDeviceInfo& info) = 0;
  virtual void OnDeviceRemoved(const IDeviceInfo& info) = 0;
};

class IAdapter {
 public:
  virtual ~IAdapter();
  virtual std::string GetName() const = 0;
  virtual void SetPower(bool on) = 0;
  virtual bool IsPowered() = 0;
  virtual void StartScan() = 0;
  virtual void StartScan(IDiscoveryListener& listener) = 0;
  virtual void StopScan() = 0;
  virtual bool IsDiscoverable() = 0;
  virtual void SetDiscoverable(bool on) = 0;
  virtual void SetDiscoverableTimeout(uint32_t seconds) = 0;
  virtual uint32_t GetDiscoverableTimeout() = 0;
  virtual bool IsPairable() = 0;
  virtual void SetPairable(bool on) = 0;
  virtual std::vector<std::shared_ptr<Device>> GetAvailableDevices() = 0;
  virtual void RemoveDevice(const Device& device) = 0;
};

// Owns the proxy of one BlueZ adapter object.
class Adapter1 {
 public:
  static constexpr const char* kInterface = "org.bluez.Adapter1";

  Adapter1(sdbus::IConnection& connection, const std::string& busName, const std::string& objectPath);
  ~Adapter1();
  Adapter1(const Adapter1&) = delete;
  Adapter1& operator=(const Adapter1&) = delete;

  sdbus::IProxy& proxy() { return m_proxyRef; }

 private:
  std::unique_ptr<sdbus::IProxy> m_proxy;
  sdbus::IProxy& m_proxyRef;
};

class BluezAdapter : public IAdapter {
 public:
  // Turns device objects appearing and going into notifications of the set listener.
  class ManagerProxy final : public sdbus::ProxyInterfaces<sdbus::ObjectManager_proxy> {
   public:
    ManagerProxy(sdbus::IConnection& connection, std::string busName, BluezAdapter& adapter);
    ~ManagerProxy();

    // Waits for a notification in progress, so the old listener hears nothing afterwards.
    void SetListener(IDiscoveryListener* listener);
    // Reports the devices BlueZ knows, in path order, to the listener (if one is set).
    void ReportKnownDevices();

   private:
    void onInterfacesAdded(const sdbus::ObjectPath& objectPath,
                           const std::map<std::string, std::map<std::string, sdbus::Variant>>& interfaces) override;
    void onInterfacesRemoved(const sdbus::ObjectPath& objectPath, const std::vector<std::string>& interfaces) override;
    void Notify(const std::string& objectPath, bool added);

    std::string m_busName;
    // Guards the listener and the count of notifications in progress; never held while
    // the bus is called, since the event loop holds the connection while it dispatches.
    std::mutex m_mutex;
    std::condition_variable m_idle;
    int m_running{0};
    IDiscoveryListener* m_listener{nullptr};
    BluezAdapter& m_adapter;
  };

  BluezAdapter();
  BluezAdapter(const std::string& busName, const std::string& objectPath);
  ~BluezAdapter() override;
  BluezAdapter(const BluezAdapter&) = delete;
  BluezAdapter& operator=(const BluezAdapter&) = delete;

  std::string GetName() const override;
  void SetPower(bool on) override;
  bool IsPowered() override;
  void StartScan() override;
  void StartScan(IDiscoveryListener& listener) override;
  void StopScan() override;
  bool IsDiscoverable() override;
  void SetDiscoverable(bool on) override;
  void SetDiscoverableTimeout(uint32_t seconds) override;
  uint32_t GetDiscoverableTimeout() override;
  bool IsPairable() override;
  void SetPairable(bool on) override;
  std::vector<std::shared_ptr<Device>> GetAvailableDevices() override;
  void RemoveDevice(const Device& device) override;

 private:
  void StartScanWith(IDiscoveryListener* listener);

  std::shared_ptr<sdbus::IConnection> m_connection;
  std::shared_ptr<Adapter1> m_adapter;
  ManagerProxy m_manager;
  std::string m_name;
  std::thread m_loop;
};

class BluetoothManager {
 public:
  // Short adapter names ("hci0"), ascending by object path; empty when BlueZ cannot be asked.
  static std::vector<std::string> GetAvailableAdapters();
  // "hci0" or "/org/bluez/hci0".
  static std::shared_ptr<IAdapter> CreateAdapter(const std::string& name);
};

}  // namespace qz::zent::bluetooth
