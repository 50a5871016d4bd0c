#pragma once
// Remote Bluetooth devices as BlueZ keeps them ("org.bluez.Device1").

#include <sdbus-c++/sdbus-c++.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qz::zent::bluetooth {

class IProfile;

class IDeviceInfo {
 public:
  virtual ~IDeviceInfo();
  virtual std::string GetAddress() const = 0;
  virtual std::string GetName() const = 0;
  virtual bool IsPaired() const = 0;
  virtual bool IsConnected() const = 0;
};

class Device {
 public:
  enum ConnectionStatus { Disconnected = 0, Connected = 1 };

  class IConnectionStatusListener {
   public:
    virtual ~IConnectionStatusListener();
    virtual void OnConnectionStatusChanged(const IDeviceInfo& info, ConnectionStatus status) = 0;
  };

  virtual ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  virtual void Connect() = 0;
  virtual void Disconnect() = 0;
  virtual ConnectionStatus GetConnectionStatus() const = 0;
  virtual void Pair() = 0;
  virtual std::vector<std::shared_ptr<IProfile>> GetProfiles() = 0;
  virtual void UpdateConnectionStatus(ConnectionStatus status);

  const IDeviceInfo& GetInfo() const;
  // The first listener takes the current status as its starting point, so only later
  // changes are reported.
  void RegisterConnectionStatusListener(std::shared_ptr<IConnectionStatusListener> listener);
  void UnregisterConnectionStatusListener(const std::shared_ptr<IConnectionStatusListener>& listener);
  // Listeners are called on a copy of the list, with no lock held.
  void FireConnectionStatusListener(ConnectionStatus status);

  bool operator==(const Device& other) const;
  bool operator!=(const Device& other) const;

 protected:
  Device();

  std::shared_ptr<IDeviceInfo> m_info;

 private:
  // Guards the listener list and the status: notifications come on the event-loop thread.
  mutable std::mutex m_mutex;
  std::vector<std::shared_ptr<IConnectionStatusListener>> m_listeners;
  ConnectionStatus m_status{Disconnected};
};

// Owns the proxy of one BlueZ device object.
class Device1 {
 public:
  static constexpr const char* kInterface = "org.bluez.Device1";

  Device1(sdbus::IConnection& connection, const std::string& busName, const std::string& objectPath);
  ~Device1();
  Device1(const Device1&) = delete;
  Device1& operator=(const Device1&) = delete;

  sdbus::IProxy& proxy() { return m_proxyRef; }

 private:
  std::unique_ptr<sdbus::IProxy> m_proxy;
  sdbus::IProxy& m_proxyRef;
};

class BluezDeviceInfo : public IDeviceInfo {
 public:
  BluezDeviceInfo(std::string objectPath, Device1& device);
  ~BluezDeviceInfo() override;

  std::string GetAddress() const override;
  std::string GetName() const override;
  bool IsPaired() const override;
  bool IsConnected() const override;

  // "/org/bluez/hci0/dev_00_11_22_33_44_55" gives "00:11:22:33:44:55"; a path without
  // "dev_" gives "" and a line on standard output.
  static std::string GetAddressFromObjectPath(const std::string& objectPath);

 private:
  std::string m_objectPath;
  Device1& m_device;
};

class BluezDevice : public Device {
 public:
  class ConnectionStatusChangeListener;

  BluezDevice(std::shared_ptr<sdbus::IConnection> connection, const std::string& busName,
              const std::string& objectPath);
  // A device for the same object with a status listener of its own.
  BluezDevice(const BluezDevice& other);
  ~BluezDevice() override;

  void Connect() override;
  void Disconnect() override;
  ConnectionStatus GetConnectionStatus() const override;
  void Pair() override;
  std::vector<std::shared_ptr<IProfile>> GetProfiles() override;

  const std::string& GetObjectPath() const { return m_objectPath; }

 private:
  void StartStatusListener();

  std::shared_ptr<sdbus::IConnection> m_connection;
  Device1 m_device;
  std::string m_busName;
  std::string m_objectPath;
  std::shared_ptr<ConnectionStatusChangeListener> m_statusListener;
};

}  // namespace qz::zent::bluetooth
