// The network driver's configuration texts (address, mask, gateway, two name servers,
// DHCP flag) as the settings screens and host commands hand them over, turned into the
// IPv4 settings sent to NetworkManager. Nothing may crash; what is sent must hold at
// most two non-zero name servers and a prefix of 0 to 32, and a static address must
// be the one that was given.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"

using namespace PlatformCore::device;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      fields.emplace_back();
    } else {
      fields.back().push_back(static_cast<char>(data[i]));
    }
  }
  fields.resize(6);
  NetworkAdapterIPConfigurations config;
  config.ethernetEnabled = true;
  config.dhcpEnabled = !fields[0].empty() && fields[0][0] == '1';
  config.ipAddress = fields[1];
  config.netMask = fields[2];
  config.defaultGateway = fields[3];
  config.primaryDns = fields[4];
  config.secondaryDns = fields[5];
  const auto settings = BuildIpv4Settings(config);
  (void)MaskToPrefix(config.netMask);
  if (!settings) {
    if (config.dhcpEnabled) std::abort();  // DHCP settings are always sent
    return 0;
  }
  if (settings->interface.prefix > 32 || settings->dnsServers.servers.size() > 2) std::abort();
  for (const auto server : settings->dnsServers.servers)
    if (server == 0) std::abort();
  if (!config.dhcpEnabled && AddressText(settings->interface.address) != config.ipAddress) {
    // inet_pton takes only the plain dotted form, which prints back the same.
    std::abort();
  }
  (void)PrefixToMask(settings->interface.prefix);
  return 0;
}
