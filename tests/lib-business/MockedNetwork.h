#pragma once
// The terminal's network interface as the platform's network driver drives it, against
// NetworkManager played by the project's dbusmock template on the test bus: the wired
// adapter "end0" with a manual profile, and the IPv4 configuration it reports.

#include <sdbus-c++/sdbus-c++.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "balance/system/device/SYS_NetworkOperation.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"

namespace BusinessTest {

inline constexpr const char* kNetworkManager = "org.freedesktop.NetworkManager";
inline constexpr const char* kNetworkManagerTemplate = "/tests/platform/support/templates/nm_extended.py";
inline constexpr const char* kNetworkMock = "org.freedesktop.DBus.Mock";

class MockedNetwork final : public BalanceBusiness::SYS_NetworkOperation_I {
 public:
  void Init(PlatformCore::device::DEV_NetworkObserver_I* observer,
            const BalanceBusiness::NetworkAdapterIPConfigurations& config) override {
    m_driver.Init(observer, config);
  }
  bool SetIP4Configuration(const BalanceBusiness::NetworkAdapterIPConfigurations& config) override {
    return m_driver.SetIP4Configuration(config);
  }
  bool GetIP4Configuration(BalanceBusiness::NetworkAdapterIPConfigurations& config) override {
    return m_driver.GetIP4Configuration(config);
  }

 private:
  PlatformCore::device::DEV_NetworkOperation_C m_driver{std::make_unique<PlatformCore::device::DEV_NetworkClient_C>()};
};

// Adds the wired adapter "end0" (interface flags: 0x10001 up with carrier) and its manual
// profile to the mock; the adapter's object path.
inline std::string AddWiredAdapter(const std::string& mac, uint32_t flags) {
  auto connection = sdbus::createSystemBusConnection();
  std::string device;
  sdbus::createProxy(*connection, kNetworkManager, "/org/freedesktop")
      ->callMethod("AddTypedDevice")
      .onInterface(kNetworkMock)
      .withArguments(std::string("1"), std::string("end0"), uint32_t{1}, flags, mac)
      .storeResultsTo(device);
  std::map<std::string, std::map<std::string, sdbus::Variant>> profile;
  profile["connection"]["id"] = sdbus::Variant(std::string("end0"));
  profile["connection"]["interface-name"] = sdbus::Variant(std::string("end0"));
  profile["ipv4"]["method"] = sdbus::Variant(std::string("manual"));
  sdbus::ObjectPath path;
  sdbus::createProxy(*connection, kNetworkManager, "/org/freedesktop/NetworkManager/Settings")
      ->callMethod("AddConnection")
      .onInterface("org.freedesktop.NetworkManager.Settings")
      .withArguments(profile)
      .storeResultsTo(path);
  return device;
}

// Sets properties of a mock object and announces them.
inline void ChangeMockProperties(const std::string& path, const std::string& interface,
                                 const std::map<std::string, sdbus::Variant>& properties) {
  auto connection = sdbus::createSystemBusConnection();
  sdbus::createProxy(*connection, kNetworkManager, "/org/freedesktop")
      ->callMethod("ChangeProperties")
      .onInterface(kNetworkMock)
      .withArguments(path, interface, properties);
}

// An IPv4 configuration object of the mock; addresses in network byte order.
inline std::string AddIp4Config(const std::string& name, const std::vector<std::vector<uint32_t>>& addresses,
                                const std::string& gateway, const std::vector<uint32_t>& nameServers) {
  auto connection = sdbus::createSystemBusConnection();
  std::string path;
  sdbus::createProxy(*connection, kNetworkManager, "/org/freedesktop")
      ->callMethod("AddIp4Config")
      .onInterface(kNetworkMock)
      .withArguments(name, addresses, gateway, nameServers)
      .storeResultsTo(path);
  return path;
}

}  // namespace BusinessTest
