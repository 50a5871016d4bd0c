/*
 * Checks the driver's conversions, its operations and its link monitor without a network service.
 * A configuration of text fields becomes numeric settings, which the driver passes to a fake
 * client that records them; in the other direction, a status set in the fake comes back as text.
 * An adapter has to be chosen first, by Init or SelectAdapter, because the operations fail without
 * one. Link changes are fed to the monitor directly and collected by an observer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeNetworkClient.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"

using namespace PlatformCore::device;
using qz::zent::network::Ipv4Interface;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

constexpr uint32_t Host(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return uint32_t{a} << 24 | uint32_t{b} << 16 | uint32_t{c} << 8 | d;
}

// The host name "-" means leave it as it is, so these settings cause no SaveHostname call.
NetworkAdapterIPConfigurations Static(const std::string& address, const std::string& mask) {
  NetworkAdapterIPConfigurations c;
  c.ethernetEnabled = true;
  c.hostName = "-";
  c.ipAddress = address;
  c.netMask = mask;
  c.defaultGateway = "192.168.1.1";
  return c;
}

// Needs no lock, because in these tests the notifications arrive on the test's own thread.
class Observer : public DEV_NetworkObserver_I {
 public:
  void OnNetWorkStatusChanged(bool up) override { seen.push_back(up); }
  std::vector<bool> seen;
};

struct Driver {
  Driver() {
    auto owned = std::make_unique<FakeNetworkClient>();
    // The pointer is taken before ownership moves into the driver. It is for inspection only and
    // is valid as long as the driver keeps the client.
    fake = owned.get();
    driver = std::make_unique<DEV_NetworkOperation_C>(std::move(owned));
  }
  FakeNetworkClient* fake;
  std::unique_ptr<DEV_NetworkOperation_C> driver;
};

}  // namespace

// Empty or unreadable mask text gives 32, the same as a full mask, so the prefix alone does not
// reveal bad input. Static settings therefore need a separate check of the mask.
TEST(NetworkConversion, MasksGivePrefixes) {
  struct Row {
    const char* mask;
    uint8_t prefix;
  };
  for (const Row& r : {Row{"255.255.255.0", 24}, Row{"0.0.0.0", 0}, Row{"255.255.255.255", 32}, Row{"255.0.0.0", 8},
                       Row{"", 32}, Row{"garbage", 32}, Row{"255.255.255.128", 25}})
    EXPECT_EQ(MaskToPrefix(r.mask), r.prefix) << r.mask;
  EXPECT_EQ(PrefixToMask(24), "255.255.255.0");
  EXPECT_EQ(PrefixToMask(0), "0.0.0.0");
  EXPECT_EQ(PrefixToMask(32), "255.255.255.255");
}

TEST(NetworkConversion, SettingsFromTheRecord) {
  auto s = BuildIpv4Settings(Static("192.168.1.20", "255.255.255.0"));
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->dhcp);
  EXPECT_EQ(s->interface.address, Host(192, 168, 1, 20));
  EXPECT_EQ(s->interface.prefix, 24);
  EXPECT_EQ(s->interface.gateway, Host(192, 168, 1, 1));

  NetworkAdapterIPConfigurations dns = Static("10.0.0.2", "255.0.0.0");
  dns.primaryDns = "0.0.0.0";
  dns.secondaryDns = "10.0.0.53";
  EXPECT_THAT(BuildIpv4Settings(dns)->dnsServers.servers, ElementsAre(Host(10, 0, 0, 53)));
  dns.primaryDns = "10.0.0.1";
  dns.secondaryDns = "";
  EXPECT_THAT(BuildIpv4Settings(dns)->dnsServers.servers, ElementsAre(Host(10, 0, 0, 1)));

  // With DHCP the text fields are not validated: the unreadable mask becomes prefix 32 and the
  // empty address all ones, and the settings are still built. The same mask would refuse a static
  // configuration.
  NetworkAdapterIPConfigurations dhcp;
  dhcp.dhcpEnabled = true;
  dhcp.netMask = "garbage";
  s = BuildIpv4Settings(dhcp);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->dhcp);
  EXPECT_EQ(s->interface.prefix, 32);
  EXPECT_EQ(s->interface.address, 0xFFFFFFFFu);

  // Static values that do not parse are refused, an empty gateway is none.
  EXPECT_FALSE(BuildIpv4Settings(Static("192.168.1.300", "255.255.255.0")));
  EXPECT_FALSE(BuildIpv4Settings(Static("192.168.1.20", "mask")));
  // The explicit length keeps the zero byte and the x after it. Without it, the string would end
  // at the zero byte and hold a valid address.
  EXPECT_FALSE(BuildIpv4Settings(Static(std::string("192.168.1.20\0x", 14), "255.255.255.0")));
  auto noGateway = Static("192.168.1.20", "255.255.255.0");
  noGateway.defaultGateway.clear();
  EXPECT_EQ(BuildIpv4Settings(noGateway)->interface.gateway, 0u);
  noGateway.defaultGateway = "router";
  EXPECT_FALSE(BuildIpv4Settings(noGateway));
}

// Init chooses end0 by itself, saves the host name and then sends the settings, without an
// EnableAdapter call. The static address in the record does not prevent DHCP, and the empty mask
// gives prefix 32.
TEST(NetworkOperation, InitSendsDhcpAndSwitchesNothingOn) {
  Driver d;
  NetworkAdapterIPConfigurations config;
  config.ethernetEnabled = true;
  config.dhcpEnabled = true;
  config.hostName = "balance-01";
  config.ipAddress = "192.168.1.20";
  d.driver->Init(nullptr, config);
  ASSERT_EQ(d.fake->sent.size(), 1u);
  EXPECT_TRUE(d.fake->sent[0].dhcp);
  EXPECT_EQ(d.fake->sent[0].interface.prefix, 32);
  EXPECT_THAT(d.fake->calls, ElementsAre("SaveHostname", "SetIpv4Settings /dev/1"));
  std::string mac;
  d.driver->GetNetworkMacAddr(mac);
  EXPECT_EQ(mac, "AA:BB:CC:DD:EE:FF");
}

// When Ethernet is off, the address fields are ignored: the adapter is disabled and no settings
// are sent, even though they are valid.
TEST(NetworkOperation, DisabledEthernetOnlyDisables) {
  Driver d;
  d.driver->SelectAdapter("end0");
  NetworkAdapterIPConfigurations config = Static("192.168.1.20", "255.255.255.0");
  config.ethernetEnabled = false;
  EXPECT_TRUE(d.driver->SetIP4Configuration(config));
  EXPECT_THAT(d.fake->calls, ElementsAre("DisableAdapter /dev/1"));
}

// Unlike Init, this call enables the adapter before it sends the settings. An address that does
// not parse returns false, and the count of sent settings stays at one.
TEST(NetworkOperation, StaticSettingsAreSentAndGarbageIsRefused) {
  Driver d;
  d.driver->SelectAdapter("end0");
  EXPECT_TRUE(d.driver->SetIP4Configuration(Static("192.168.1.20", "255.255.255.0")));
  ASSERT_EQ(d.fake->sent.size(), 1u);
  EXPECT_EQ(d.fake->sent[0].interface.prefix, 24);
  EXPECT_THAT(d.fake->calls, ElementsAre("EnableAdapter /dev/1", "SetIpv4Settings /dev/1"));
  EXPECT_FALSE(d.driver->SetIP4Configuration(Static("not an address", "255.255.255.0")));
  EXPECT_EQ(d.fake->sent.size(), 1u);
}

// "-" succeeds without sending anything, while an empty name fails. The longest accepted name has
// 254 characters.
TEST(NetworkOperation, HostNameRules) {
  struct Row {
    std::string name;
    bool ok;
    bool sent;
  };
  for (const Row& r : {Row{"-", true, false}, Row{"", false, false}, Row{std::string(254, 'a'), true, true},
                       Row{std::string(255, 'a'), false, false}}) {
    // A new driver for each row, so the count of saved names starts at zero.
    Driver d;
    EXPECT_EQ(d.driver->SetHostName(r.name), r.ok) << r.name.size();
    EXPECT_EQ(d.fake->hostnames.size(), r.sent ? 1u : 0u) << r.name.size();
  }
  Driver refused;
  // The client's exception must end in the driver as false and not reach the caller.
  refused.fake->failHostname = true;
  EXPECT_FALSE(refused.driver->SetHostName("balance-01"));
}

TEST(NetworkOperation, AStatusWithoutAddressesKeepsTheEarlierValues) {
  Driver d;
  d.driver->SelectAdapter("end0");
  Ipv4Interface first;
  first.address = Host(192, 168, 1, 20);
  first.prefix = 24;
  first.gateway = Host(192, 168, 1, 1);
  // Method 2 is read as DHCP and method 1, further down, as static.
  d.fake->status.method = 2;
  d.fake->status.interfaces = {first};
  d.fake->status.nameServers = {Host(192, 168, 1, 2)};
  NetworkAdapterIPConfigurations config;
  ASSERT_TRUE(d.driver->GetIP4Configuration(config));
  EXPECT_TRUE(config.dhcpEnabled);
  EXPECT_EQ(config.ipAddress, "192.168.1.20");
  EXPECT_EQ(config.netMask, "255.255.255.0");
  EXPECT_EQ(config.defaultGateway, "192.168.1.1");
  EXPECT_EQ(config.primaryDns, "192.168.1.2");
  EXPECT_EQ(config.macAddress, "AA:BB:CC:DD:EE:FF");

  // Clears the interfaces and name servers but still reports a method. The method is taken over,
  // while the address and DNS server stay as last seen.
  d.fake->status = {};
  d.fake->status.method = 1;
  // A fresh record, so the earlier values can only come from the driver's own memory and not from
  // the caller.
  NetworkAdapterIPConfigurations again;
  ASSERT_TRUE(d.driver->GetIP4Configuration(again));
  EXPECT_FALSE(again.dhcpEnabled);
  EXPECT_EQ(again.ipAddress, "192.168.1.20");
  EXPECT_EQ(again.primaryDns, "192.168.1.2");
}

// Init does not fall back to another adapter: with only wlan0 present, it logs the empty id, and
// the later calls return false without sending settings.
TEST(NetworkOperation, WithoutEnd0EveryCallFails) {
  Driver d;
  d.fake->adapters = {{"/dev/2", "wlan0", "11:22:33:44:55:66", 2}};
  Observer observer;
  ::testing::internal::CaptureStdout();
  d.driver->Init(&observer, Static("192.168.1.20", "255.255.255.0"));
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_THAT(out, HasSubstr(" Adapter ID empty"));
  NetworkAdapterIPConfigurations config;
  EXPECT_FALSE(d.driver->GetIP4Configuration(config));
  EXPECT_FALSE(d.driver->SetIP4Configuration(Static("192.168.1.20", "255.255.255.0")));
  EXPECT_FALSE(d.driver->EnableEthernet());
  EXPECT_FALSE(d.driver->DisableEthernet());
  EXPECT_THAT(d.fake->sent, IsEmpty());
}

TEST(NetworkLinkMonitor, OnlyChangesReachTheObservers) {
  Observer observer;
  // The monitor starts out as down, so five events collapse into the two real changes, up and then
  // down.
  NetworkLinkStatusNotification monitor(&observer);
  monitor.LinkStatusChanged("/dev/1", false);  // a first down is silent
  monitor.LinkStatusChanged("/dev/1", true);
  monitor.LinkStatusChanged("/dev/1", true);
  monitor.LinkStatusChanged("/dev/1", false);
  monitor.LinkStatusChanged("/dev/1", false);
  EXPECT_THAT(observer.seen, ElementsAre(true, false));
}

// A link that is already up causes no change event, so Init has to ask for the state itself and
// report it.
TEST(NetworkLinkMonitor, InitReportsALinkAlreadyUp) {
  Driver d;
  d.fake->linkUp = true;
  Observer observer;
  NetworkAdapterIPConfigurations config;
  config.ethernetEnabled = true;
  config.dhcpEnabled = true;
  config.hostName = "-";
  d.driver->Init(&observer, config);
  EXPECT_NE(d.fake->registered, nullptr);
  EXPECT_THAT(observer.seen, ElementsAre(true));
}
