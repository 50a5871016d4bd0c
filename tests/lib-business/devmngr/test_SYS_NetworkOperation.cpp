// Which network a sandboxed program drives: the Ethernet driver only where the factory
// balance named the program's own private bus as the one it plays NetworkManager on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "SandboxRoot.h"
#include "balance/system/device/SYS_NetworkOperation.h"

namespace {

using BalanceBusiness::SYS_NetworkOperation;

constexpr const char* kMarker = "/run/sandbox/network-manager";

// DBUS_SYSTEM_BUS_ADDRESS for the scope of one case; nothing here connects to it.
class BusAddress {
 public:
  explicit BusAddress(const std::string& address) {
    if (const char* was = std::getenv("DBUS_SYSTEM_BUS_ADDRESS")) m_previous = was;
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
  }
  ~BusAddress() {
    if (m_previous) ::setenv("DBUS_SYSTEM_BUS_ADDRESS", m_previous->c_str(), 1);
  }

 private:
  std::optional<std::string> m_previous;
};

TEST(SandboxNetwork, TheDriverRunsOnlyOnTheBusTheSandboxNamesAsPlayingNetworkManager) {
  const std::string own = "unix:path=/tmp/belsora-balance/run/dbus/system_bus_socket,guid=0123abcd";
  struct Case {
    const char* what;
    std::optional<std::string> marker;
    std::string bus;
    bool driver;
  };
  const Case cases[] = {
      {"no NetworkManager played", std::nullopt, own, false},
      {"played on this bus", own + "\n", own, true},
      {"played on another bus", "unix:path=/tmp/other/system_bus_socket,guid=0123abcd\n", own, false},
      {"an earlier bus of the same socket", "unix:path=/tmp/belsora-balance/run/dbus/system_bus_socket,guid=ffff\n",
       own, false},
      {"an empty file and no bus named", "", "", false},
  };
  for (const Case& c : cases) {
    TestSupport::SandboxRoot root;
    if (c.marker) root.writeFile(kMarker, *c.marker);
    BusAddress bus(c.bus);
    EXPECT_EQ(SYS_NetworkOperation::SandboxPlaysNetworkManager(), c.driver) << c.what;
  }
}

}  // namespace
