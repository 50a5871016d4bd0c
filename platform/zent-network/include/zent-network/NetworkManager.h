#pragma once
// libzent-network: the network adapters, their IPv4 configuration and state, the
// host name and wireless scans, through NetworkManager and zent-network-service.
// Bus errors of the converted operations come as OperationFailedException; an adapter
// id that is not registered gives std::out_of_range.

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "zent-network/Exception.h"
#include "zent-network/Notification.h"
#include "zent-network/Types.h"

namespace sdbus {
class IConnection;
}

namespace qz::zent::network {

namespace libs {
class NmManagerProxy;
}

class NetworkManager {
 public:
  NetworkManager();
  ~NetworkManager();
  NetworkManager(const NetworkManager&) = delete;
  NetworkManager& operator=(const NetworkManager&) = delete;

  std::string GetNmVersion();
  std::vector<NetworkAdapter> GetAdapters();
  void EnableAdapter(const std::string& id);
  void DisableAdapter(const std::string& id);
  bool IsLinkUp(const std::string& id);
  Ipv4Settings GetIpv4Settings(const std::string& id);
  void SetIpv4Settings(const std::string& id, const Ipv4Settings& settings);
  Ipv4Status GetIpv4Status(const std::string& id);
  std::vector<std::string> GetAvailableConnections(const std::string& id);
  std::vector<std::string> GetAllConnections();
  void SaveHostname(const std::string& name);
  void RequestScan(const std::string& id);
  int64_t LastScan(const std::string& id);
  std::vector<AccessPoint> GetAllAccessPoints(const std::string& id);

  void RegisterNotification(LinkStatusNotification* handler);
  void RegisterNotification(IpStatusNotification* handler);

 private:
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<libs::NmManagerProxy> m_manager;
  // The connection's event loop; it ends quietly when the bus goes away.
  std::thread m_loop;
};

}  // namespace qz::zent::network
