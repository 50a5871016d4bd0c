#include "DEV_NetworkOperationLinux.h"

#include <arpa/inet.h>

#include <bit>
#include <exception>
#include <iostream>
#include <utility>
#include <vector>

#include "system/SYS_Debug.h"

namespace PlatformCore::device {

using qz::zent::network::Ipv4Address;
using qz::zent::network::Ipv4Settings;
using qz::zent::network::Ipv4Status;
using qz::zent::network::NetworkAdapter;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

namespace {

constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/network/linux/DEV_NetworkOperationLinux";
constexpr Ipv4Address kUnparsable = 0xFFFFFFFF;

std::optional<Ipv4Address> Parse(const std::string& text) {
  in_addr parsed{};
  // A NUL inside would end the text early for inet_pton and let a tail through.
  if (text.empty() || text.find('\0') != std::string::npos || inet_pton(AF_INET, text.c_str(), &parsed) != 1)
    return std::nullopt;
  return ntohl(parsed.s_addr);
}

// A name server is sent when it is given, parses and is not 0.0.0.0.
void AddNameServer(std::vector<Ipv4Address>& servers, const std::string& text) {
  if (text.empty()) return;
  const auto address = Parse(text);
  if (!address) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "name server %s is not an IPv4 address, left out", text);
    return;
  }
  if (*address != 0) servers.push_back(*address);
}

}  // namespace

uint8_t MaskToPrefix(const std::string& mask) {
  const auto parsed = Parse(mask);
  if (!parsed) return 32;
  const uint32_t inverted = ~*parsed;
  return static_cast<uint8_t>(32 - std::bit_width(inverted));
}

std::string PrefixToMask(uint8_t prefix) {
  const uint32_t mask = prefix == 0 ? 0 : static_cast<uint32_t>(~uint64_t{0} << (32 - (prefix > 32 ? 32 : prefix)));
  return AddressText(mask);
}

std::string AddressText(Ipv4Address address) {
  in_addr wire{};
  wire.s_addr = htonl(address);
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &wire, text, sizeof text);
  return text;
}

std::optional<Ipv4Settings> BuildIpv4Settings(const NetworkAdapterIPConfigurations& config) {
  Ipv4Settings settings;
  settings.dhcp = config.dhcpEnabled;
  const auto address = Parse(config.ipAddress);
  const auto mask = Parse(config.netMask);
  const auto gateway = Parse(config.defaultGateway);
  if (!config.dhcpEnabled) {
    // A static address must be sent as given, never as 255.255.255.255.
    if (!address || !mask || (!config.defaultGateway.empty() && !gateway)) return std::nullopt;
    settings.interface.address = *address;
    settings.interface.prefix = MaskToPrefix(config.netMask);
    settings.interface.gateway = gateway.value_or(0);
  } else {
    settings.interface.address = address.value_or(kUnparsable);
    settings.interface.prefix = MaskToPrefix(config.netMask);
    settings.interface.gateway = gateway.value_or(kUnparsable);
  }
  AddNameServer(settings.dnsServers.servers, config.primaryDns);
  AddNameServer(settings.dnsServers.servers, config.secondaryDns);
  return settings;
}

DEV_NetworkOperation_C* DEV_NetworkOperation_C::Instance() {
  // Lives until the program ends, as the adapter does.
  static DEV_NetworkOperation_C* instance = new DEV_NetworkOperation_C(std::make_unique<DEV_NetworkClient_C>());
  return instance;
}

DEV_NetworkOperation_C::DEV_NetworkOperation_C(std::unique_ptr<DEV_NetworkClient_I> client)
    : m_client(std::move(client)) {}

DEV_NetworkOperation_C::~DEV_NetworkOperation_C() {
  Unregister();
  m_monitor.reset();
}

std::string DEV_NetworkOperation_C::AdapterId() {
  std::lock_guard lock(m_idMutex);
  return m_adapterId;
}

void DEV_NetworkOperation_C::Init(DEV_NetworkObserver_I* observer, const NetworkAdapterIPConfigurations& config) {
  if (observer) {
    m_monitor = std::make_unique<NetworkLinkStatusNotification>(observer);
    try {
      m_client->RegisterNotification(m_monitor.get());
    } catch (const std::exception& e) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
    }
  }
  const std::string id = getAdapterID(m_interfaceName);
  if (id.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, " Adapter ID empty");
    return;
  }
  {
    std::lock_guard lock(m_idMutex);
    m_adapterId = id;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Network Adapter ID = %s", id);
  const std::string mac = GetAdapterMac(m_interfaceName);
  {
    std::lock_guard lock(m_idMutex);
    m_macAddress = mac;
  }
  if (mac.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, " Adapter MacAdress empty");
    return;
  }
  InitSetIP4Configuration(config, id);
  try {
    if (m_monitor) {
      m_monitor->LinkStatusChanged(id, m_client->IsLinkUp(id));
    } else {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "InitSetIP4Configuration link status notification fail");
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "---exception %s", e.what());
  }
}

const NetworkAdapter* DEV_NetworkOperation_C::FindAdapter(const std::string& interfaceName,
                                                          std::vector<NetworkAdapter>& adapters) {
  adapters = m_client->GetAdapters();
  for (const auto& adapter : adapters)
    if (adapter.interfaceName == interfaceName) return &adapter;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Adapter is NOT exist.");
  return nullptr;
}

void DEV_NetworkOperation_C::SelectAdapter(const std::string& interfaceName) {
  try {
    std::vector<NetworkAdapter> adapters;
    if (const auto* adapter = FindAdapter(interfaceName, adapters)) {
      std::lock_guard lock(m_idMutex);
      m_adapterId = adapter->id;
      m_macAddress = adapter->hwAddress;
    }
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
  }
}

std::string DEV_NetworkOperation_C::getAdapterID(const std::string& interfaceName) {
  try {
    std::vector<NetworkAdapter> adapters;
    if (const auto* adapter = FindAdapter(interfaceName, adapters)) return adapter->id;
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
  }
  return {};
}

std::string DEV_NetworkOperation_C::GetAdapterMac(const std::string& interfaceName) {
  try {
    std::vector<NetworkAdapter> adapters;
    if (const auto* adapter = FindAdapter(interfaceName, adapters)) return adapter->hwAddress;
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
  }
  return {};
}

void DEV_NetworkOperation_C::GetNetworkMacAddr(std::string& mac) {
  std::lock_guard lock(m_idMutex);
  mac = m_macAddress;
}

bool DEV_NetworkOperation_C::EnableEthernet() {
  const std::string id = AdapterId();
  if (id.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, " Adapter ID empty");
    return false;
  }
  try {
    m_client->EnableAdapter(id);
    return true;
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
    return false;
  }
}

bool DEV_NetworkOperation_C::DisableEthernet() {
  const std::string id = AdapterId();
  if (id.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, " Adapter ID empty");
    return false;
  }
  try {
    m_client->DisableAdapter(id);
    return true;
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
    return false;
  }
}

bool DEV_NetworkOperation_C::SetHostName(const std::string& name) {
  if (name.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "The string is empty!");
    return false;
  }
  if (name.size() >= 255) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "The size of string is more than 255!");
    return false;
  }
  if (name == "-") return true;
  try {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Before Network manager SaveHostname");
    m_client->SaveHostname(name);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "After Network manager SaveHostname");
    return true;
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "exception=%s", e.what());
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "set host name error");
    return false;
  }
}

void DEV_NetworkOperation_C::PrintConfiguration(const NetworkAdapterIPConfigurations& config) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "  ---ethernetEnabled=%u", unsigned{config.ethernetEnabled});
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "  ---dhcpEnabled=%u", unsigned{config.dhcpEnabled});
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "  ---hostName=%s", config.hostName);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "  ---macAddress=%s", config.macAddress);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "  ---ipAddress=%s", config.ipAddress);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "  ---netMask=%s", config.netMask);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "  ---defaultGateway=%s", config.defaultGateway);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "  ---primaryDns=%s", config.primaryDns);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "  ---secondaryDns=%s", config.secondaryDns);
}

bool DEV_NetworkOperation_C::SetIP4Configuration(const NetworkAdapterIPConfigurations& config) {
  std::lock_guard lock(m_mutex);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SetIP4Configuration");
  const std::string id = AdapterId();
  if (id.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, " Adapter ID empty");
    return false;
  }
  if (!config.ethernetEnabled) {
    DisableEthernet();
    return true;
  }
  try {
    EnableEthernet();
    SetHostName(config.hostName);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SetIP4Configuration Before Network manager SetIpv4Settings");
    PrintConfiguration(config);
    const auto settings = BuildIpv4Settings(config);
    if (!settings) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL,
                        "SetIP4Configuration: static address, mask or gateway is not an IPv4 address");
      return false;
    }
    m_client->SetIpv4Settings(id, *settings);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SetIP4Configuration Network manager SetIpv4Settings");
    return true;
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "exception %s", e.what());
    return false;
  }
}

void DEV_NetworkOperation_C::InitSetIP4Configuration(const NetworkAdapterIPConfigurations& config,
                                                     std::string adapterId) {
  std::lock_guard lock(m_mutex);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "InitSetIP4Configuration");
  SetHostName(config.hostName);
  NetworkAdapterIPConfigurations copy = config;
  if (config.dhcpEnabled) {
    copy.ipAddress.clear();
    copy.netMask.clear();
    copy.defaultGateway.clear();
  }
  try {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "InitSetIP4Configuration Before Network manager SetIpv4Settings");
    PrintConfiguration(copy);
    const auto settings = BuildIpv4Settings(copy);
    if (!settings) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL,
                        "InitSetIP4Configuration: static address, mask or gateway is not an IPv4 address");
    } else {
      m_client->SetIpv4Settings(adapterId, *settings);
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                        "InitSetIP4Configuration After Network manager SetIpv4Settings");
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "exception %s", e.what());
  }
  if (!config.ethernetEnabled) DisableEthernet();
}

void DEV_NetworkOperation_C::TakeStatus(const Ipv4Status& status) {
  if (!status.interfaces.empty()) {
    const auto& first = status.interfaces.front();
    m_ipAddress = AddressText(first.address);
    m_netMask = PrefixToMask(first.prefix);
    m_defaultGateway = AddressText(first.gateway);
  }
  if (!status.nameServers.empty()) m_primaryDns = AddressText(status.nameServers.front());
  m_dhcpMode = static_cast<int32_t>(status.method);
}

bool DEV_NetworkOperation_C::GetIP4Configuration(NetworkAdapterIPConfigurations& config) {
  std::lock_guard lock(m_mutex);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "#########GetIP4Configuration.#########");
  const std::string id = AdapterId();
  if (id.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, " Adapter ID empty");
    return false;
  }
  try {
    TakeStatus(m_client->GetIpv4Status(id));
    config.ethernetEnabled = true;
    config.dhcpEnabled = m_dhcpMode == 2;
    config.ipAddress = m_ipAddress;
    config.netMask = m_netMask;
    config.defaultGateway = m_defaultGateway;
    config.primaryDns = m_primaryDns;
    config.secondaryDns.clear();
    {
      std::lock_guard idLock(m_idMutex);
      config.macAddress = m_macAddress;
    }
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Get configuration");
    PrintConfiguration(config);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void DEV_NetworkOperation_C::Ipv4StatusChanged(const std::string& interfaceName, const Ipv4Status& status) {
  std::lock_guard lock(m_mutex);
  {
    std::lock_guard idLock(m_idMutex);
    if (m_adapterId != interfaceName) m_adapterId = interfaceName;
  }
  TakeStatus(status);
  std::cout << "####### Ipv4StatusChanged NOTIFICATION START ######\n"
            << "    adapter " << interfaceName << " method " << status.method << " address " << m_ipAddress << " mask "
            << m_netMask << " gateway " << m_defaultGateway << " dns " << m_primaryDns << "\n"
            << "####### Ipv4StatusChanged NOTIFICATION  END  ######" << std::endl;
}

}  // namespace PlatformCore::device
