#pragma once
// Conversions between NetworkManager's wire values and the library's IPv4 types.

#include <sdbus-c++/sdbus-c++.h>

#include <cstdint>
#include <map>
#include <string>

#include "zent-network/Types.h"

namespace qz::zent::network::libs {

// NetworkManager's a{sa{sv}} connection settings.
using ConnectionSettings = std::map<std::string, std::map<std::string, sdbus::Variant>>;

// NetworkManager's uint32 addresses are in network byte order.
Ipv4Address FromWire(uint32_t wire);
uint32_t ToWire(Ipv4Address address);

// A prefix length through a netmask and back: 0..32 unchanged, anything above 32 gives 0.
uint8_t NormalisePrefix(uint32_t prefix);

// A dotted quad in host order; empty or unparsable text gives 0.
Ipv4Address ParseDottedQuad(const std::string& text);

// The value of settings[section][element]; std::domain_error when either is missing.
const sdbus::Variant& ReadElement(const std::string& section, const std::string& element,
                                  const ConnectionSettings& settings);

// The "ipv4" section of a stored connection as Ipv4Settings. std::domain_error for a
// missing method or addresses, or a method other than "auto" and "manual".
Ipv4Settings DecodeIpv4Settings(const ConnectionSettings& settings);

// Replaces the "ipv4" and "ipv6" sections with ones made from the given settings.
void EncodeIpv4Settings(ConnectionSettings& settings, const Ipv4Settings& ipv4);

}  // namespace qz::zent::network::libs
