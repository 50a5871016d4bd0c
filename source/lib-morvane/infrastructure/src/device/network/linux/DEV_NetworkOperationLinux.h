#pragma once
// The driver of the terminal's single Ethernet adapter "end0": finds it, applies the
// user's IPv4 settings and host name, reads the IPv4 state back and reports the MAC
// address, all through the network client library. Failures are logged and reported
// as false or an empty text; no exception leaves the driver.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "DEV_NetworkClient.h"
#include "DEV_NetworkMonitorLinux.h"
#include "zent-network/Notification.h"
#include "zent-network/Types.h"

namespace PlatformCore::device {

struct NetworkAdapterIPConfigurations {
  bool ethernetEnabled{false};
  bool dhcpEnabled{false};
  std::string hostName;
  std::string macAddress;
  std::string ipAddress;
  std::string netMask;
  std::string defaultGateway;
  std::string primaryDns;
  std::string secondaryDns;
};

// The settings sent to the client for a configuration record, or nothing when DHCP is
// off and the address, the mask or a given gateway does not parse.
std::optional<qz::zent::network::Ipv4Settings> BuildIpv4Settings(const NetworkAdapterIPConfigurations& config);
// Prefix length of a dotted mask: 32 when it does not parse.
uint8_t MaskToPrefix(const std::string& mask);
std::string PrefixToMask(uint8_t prefix);
std::string AddressText(qz::zent::network::Ipv4Address address);

class DEV_NetworkOperation_C : public qz::zent::network::IpStatusNotification {
 public:
  static DEV_NetworkOperation_C* Instance();

  // Tests give a client of their own; Instance uses the network client library.
  explicit DEV_NetworkOperation_C(std::unique_ptr<DEV_NetworkClient_I> client);
  ~DEV_NetworkOperation_C() override;
  DEV_NetworkOperation_C(const DEV_NetworkOperation_C&) = delete;
  DEV_NetworkOperation_C& operator=(const DEV_NetworkOperation_C&) = delete;

  void StartUp() {}
  void Init(DEV_NetworkObserver_I* observer, const NetworkAdapterIPConfigurations& config);
  void SelectAdapter(const std::string& interfaceName);
  std::string getAdapterID(const std::string& interfaceName);
  std::string GetAdapterMac(const std::string& interfaceName);
  void GetNetworkMacAddr(std::string& mac);
  bool EnableEthernet();
  bool DisableEthernet();
  bool SetHostName(const std::string& name);
  bool GetIP4Configuration(NetworkAdapterIPConfigurations& config);
  bool SetIP4Configuration(const NetworkAdapterIPConfigurations& config);
  void InitSetIP4Configuration(const NetworkAdapterIPConfigurations& config, std::string adapterId);
  void PrintConfiguration(const NetworkAdapterIPConfigurations& config);
  // Not registered with the client by anything; kept for the IPv4 notifications.
  void Ipv4StatusChanged(const std::string& interfaceName, const qz::zent::network::Ipv4Status& status) override;

 private:
  const qz::zent::network::NetworkAdapter* FindAdapter(const std::string& interfaceName,
                                                       std::vector<qz::zent::network::NetworkAdapter>& adapters);
  void TakeStatus(const qz::zent::network::Ipv4Status& status);
  std::string AdapterId();

  std::mutex m_mutex;    // the driver mutex
  std::mutex m_idMutex;  // guards m_adapterId and m_macAddress for the unlocked operations
  std::unique_ptr<NetworkLinkStatusNotification> m_monitor;
  std::unique_ptr<DEV_NetworkClient_I> m_client;
  std::string m_adapterId;
  std::string m_ipAddress;
  std::string m_netMask;
  std::string m_defaultGateway;
  std::string m_primaryDns;
  std::string m_macAddress;
  int32_t m_dhcpMode{0};
  const std::string m_interfaceName{"end0"};
};

}  // namespace PlatformCore::device
