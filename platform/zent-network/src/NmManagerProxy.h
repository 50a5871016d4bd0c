#pragma once

#include <sdbus-c++/sdbus-c++.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "Ipv4Codec.h"
#include "NetworkServiceProxy.h"
#include "NmDeviceProxy.h"
#include "NmProxies.h"
#include "networkmanager-proxy.h"
#include "zent-network/Notification.h"
#include "zent-network/Types.h"

namespace qz::zent::network::libs {

// NetworkManager's manager object with the registry of its devices.
//
// Threads: the facade's callers, the connection's event-loop thread and the
// notification worker. The event-loop thread's handlers only queue events; the worker
// adds and removes devices, detects changes and calls the handlers. So the event-loop
// thread never waits for a lock that a caller holds across a D-Bus call, which would
// leave that call's reply undelivered for good.
// Locks: the handler mutex may be taken first and the registry mutex inside it (a
// callback may call IsLinkUp); the registry mutex is never held while the handler
// mutex is taken.
class NmManagerProxy : public sdbus::ProxyInterfaces<org::freedesktop::NetworkManager_proxy, sdbus::Properties_proxy> {
 public:
  static constexpr size_t kEventQueueCapacity = 256;

  explicit NmManagerProxy(sdbus::IConnection& connection);
  virtual ~NmManagerProxy();
  NmManagerProxy(const NmManagerProxy&) = delete;
  NmManagerProxy& operator=(const NmManagerProxy&) = delete;

  std::vector<NetworkAdapter> GetAdapters();
  void DisableAdapter(const std::string& id);
  bool IsLinkUp(const std::string& id);
  Ipv4Status GetIpv4Status(const std::string& id);
  std::vector<std::string> GetAvailableConnections(const std::string& id);
  std::vector<std::string> GetAllConnections();
  Ipv4Settings GetIpv4Settings(const std::string& id);
  void SetIpv4Settings(const std::string& id, const Ipv4Settings& settings);
  void SaveHostname(const std::string& name);
  void RequestScan(const std::string& id);
  int64_t LastScan(const std::string& id);
  std::vector<AccessPoint> GetAllAccessPoints(const std::string& id);

  void RegisterNotification(NotificationHandler* handler);
  void UnregisterNotification(NotificationHandler* handler);

  // Stops the worker; later events are dropped. Called by the facade before it leaves
  // the event loop, and by the destructor.
  void StopWorker();
  // Events refused because the queue was full.
  size_t DroppedEvents() const;

 protected:
  void onCheckPermissions() override {}
  void onStateChanged(const uint32_t&) override {}
  void onDeviceAdded(const sdbus::ObjectPath& path) override;
  void onDeviceRemoved(const sdbus::ObjectPath& path) override;
  void onPropertiesChanged(const std::string&, const ChangedProperties&, const std::vector<std::string>&) override {}
  virtual void onPropertiesChanged(const ChangedProperties&) {}

 private:
  struct Event {
    enum class Kind { DeviceAdded, DeviceRemoved, DeviceChanged } kind;
    DeviceChange change;
  };
  struct Pending {
    std::string adapterId;
    bool isLink;
    bool linkUp;
    Ipv4Status status;
  };

  void Post(Event event);
  void WorkerLoop();
  void HandleEvent(const Event& event);
  void AddDevice(const std::string& path);
  void RemoveDevice(const std::string& path);
  void DispatchPending();
  NmDeviceProxy& Device(const std::string& id);
  std::string FindMatchingSettingsConnectionId(const std::string& id);
  std::string AddNewConnection(const std::string& id);

  sdbus::IConnection& m_connection;
  std::unique_ptr<NmSettingsProxy> m_settings;
  std::unique_ptr<NetworkServiceProxy> m_service;

  // The event queue outlives the devices, whose sinks post into it.
  mutable std::mutex m_queueMutex;
  std::condition_variable m_queueCondition;
  std::deque<Event> m_queue;
  size_t m_dropped{0};
  bool m_stopping{false};

  std::mutex m_registryMutex;
  std::map<std::string, std::unique_ptr<NmDeviceProxy>> m_devices;

  std::mutex m_handlerMutex;
  std::unordered_set<NotificationHandler*> m_handlers;

  // Worker only: notifications found while the registry mutex was held.
  std::vector<Pending> m_pending;
  std::thread m_worker;
};

}  // namespace qz::zent::network::libs
