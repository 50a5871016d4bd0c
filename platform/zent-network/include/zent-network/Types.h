#pragma once
// Value types of libzent-network. An adapter is identified by its adapter id: the
// D-Bus object path of its NetworkManager device.

#include <cstdint>
#include <string>
#include <vector>

namespace qz::zent::network {

// NetworkManager's device-type number, unchanged (1 Ethernet, 2 Wi-Fi, 13 bridge,
// 14 generic, 22 dummy).
using NmDeviceType = uint32_t;

// One IPv4 address in host order: first octet in the most significant byte. 0 is none.
using Ipv4Address = uint32_t;

class Ipv4Interface {
 public:
  virtual ~Ipv4Interface() = default;

  uint8_t prefix{0};
  Ipv4Address address{0};
  Ipv4Address gateway{0};
};

class Ipv4DnsServer {
 public:
  virtual ~Ipv4DnsServer() = default;

  std::vector<Ipv4Address> servers;
};

// The stored IPv4 configuration of an adapter.
class Ipv4Settings {
 public:
  virtual ~Ipv4Settings() = default;

  bool dhcp{false};
  Ipv4Interface interface;
  Ipv4DnsServer dnsServers;
};

// The IPv4 state in effect: method 0 none (or unreadable), 1 static, 2 DHCP.
class Ipv4Status {
 public:
  virtual ~Ipv4Status() = default;

  uint32_t method{0};
  std::vector<Ipv4Interface> interfaces;
  std::vector<Ipv4Address> nameServers;
};

class NetworkAdapter {
 public:
  NetworkAdapter(std::string id, std::string interfaceName, std::string hwAddress, NmDeviceType type);
  virtual ~NetworkAdapter() = default;

  std::string id;
  std::string interfaceName;
  std::string hwAddress;
  NmDeviceType type;
};

class AccessPoint {
 public:
  AccessPoint(const char* path, std::vector<uint8_t> ssid, std::string hwAddress, uint32_t frequency);
  virtual ~AccessPoint() = default;

  std::string path;
  std::vector<uint8_t> ssid;
  std::string hwAddress;
  uint32_t frequency;
};

}  // namespace qz::zent::network
