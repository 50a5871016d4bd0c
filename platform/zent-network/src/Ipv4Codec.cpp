#include "Ipv4Codec.h"

#include <arpa/inet.h>

#include <bit>
#include <stdexcept>
#include <vector>

namespace qz::zent::network::libs {

Ipv4Address FromWire(uint32_t wire) { return ntohl(wire); }

uint32_t ToWire(Ipv4Address address) { return htonl(address); }

uint8_t NormalisePrefix(uint32_t prefix) {
  if (prefix == 0 || prefix > 32) return 0;
  // 64-bit arithmetic: a shift by 32 of a 32-bit value is undefined.
  const auto mask = static_cast<uint32_t>(~uint64_t{0} << (32 - prefix));
  return static_cast<uint8_t>(std::popcount(mask));
}

Ipv4Address ParseDottedQuad(const std::string& text) {
  in_addr parsed{};
  // A NUL inside would end the text early for inet_pton and let a tail through.
  if (text.empty() || text.find('\0') != std::string::npos || inet_pton(AF_INET, text.c_str(), &parsed) != 1) return 0;
  return FromWire(parsed.s_addr);
}

const sdbus::Variant& ReadElement(const std::string& section, const std::string& element,
                                  const ConnectionSettings& settings) {
  const auto s = settings.find(section);
  if (s == settings.end()) throw std::domain_error("section [" + section + "] not found but needed");
  const auto e = s->second.find(element);
  if (e == s->second.end()) throw std::domain_error("element [" + element + "] not found but needed");
  return e->second;
}

namespace {

std::vector<Ipv4Address> FirstTwoServers(const std::vector<uint32_t>& servers, bool fromWire) {
  std::vector<Ipv4Address> result;
  for (size_t i = 0; i < servers.size() && i < 2; ++i) {
    if (servers[i] == 0) continue;
    result.push_back(fromWire ? FromWire(servers[i]) : ToWire(servers[i]));
  }
  return result;
}

}  // namespace

Ipv4Settings DecodeIpv4Settings(const ConnectionSettings& settings) {
  Ipv4Settings result;
  try {
    const auto dns = ReadElement("ipv4", "dns", settings).get<std::vector<uint32_t>>();
    result.dnsServers.servers = FirstTwoServers(dns, true);
  } catch (const std::domain_error&) {
    // No name servers stored.
  }
  const auto method = ReadElement("ipv4", "method", settings).get<std::string>();
  if (method == "auto") {
    result.dhcp = true;
    return result;
  }
  if (method != "manual") throw std::domain_error("invalid methode");
  const auto addresses = ReadElement("ipv4", "addresses", settings).get<std::vector<std::vector<uint32_t>>>();
  if (!addresses.empty() && addresses.front().size() == 3) {
    const auto& entry = addresses.front();
    result.interface.address = FromWire(entry[0]);
    result.interface.prefix = NormalisePrefix(entry[1]);
    result.interface.gateway = FromWire(entry[2]);
  }
  result.dhcp = false;
  return result;
}

void EncodeIpv4Settings(ConnectionSettings& settings, const Ipv4Settings& ipv4) {
  std::map<std::string, sdbus::Variant> section;
  section["method"] = sdbus::Variant(std::string(ipv4.dhcp ? "auto" : "manual"));
  if (!ipv4.dhcp) {
    const std::vector<std::vector<uint32_t>> addresses{
        {ToWire(ipv4.interface.address), uint32_t{ipv4.interface.prefix}, ToWire(ipv4.interface.gateway)}};
    section["addresses"] = sdbus::Variant(addresses);
  }
  section["dns"] = sdbus::Variant(FirstTwoServers(ipv4.dnsServers.servers, false));
  settings["ipv4"] = std::move(section);
  std::map<std::string, sdbus::Variant> ipv6;
  ipv6["method"] = sdbus::Variant(std::string("ignore"));
  settings["ipv6"] = std::move(ipv6);
}

}  // namespace qz::zent::network::libs
