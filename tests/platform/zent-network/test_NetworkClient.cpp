/*
 * Runs the NetworkManager client against the mocked daemon and checks both what it returns and
 * which D-Bus calls it makes. A typical test puts devices and profiles into the mock, constructs
 * the client, then reads through it or writes settings and inspects the mock's call log. Device
 * changes made after construction are polled for. Failures on the bus or in NetworkManager surface
 * as OperationFailedException, unusable profile contents as std::domain_error. The last two tests
 * do without the fixture, so that they can run with no NetworkManager or take the bus away.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "NmMockFixture.h"
#include "zent-network/NetworkManager.h"

using namespace std::chrono_literals;
using namespace NetworkTest;
using qz::zent::network::Ipv4Settings;
using qz::zent::network::NetworkAdapter;
using qz::zent::network::NetworkManager;
using qz::zent::network::OperationFailedException;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

std::vector<std::string> Ids(const std::vector<NetworkAdapter>& adapters) {
  std::vector<std::string> ids;
  for (const auto& a : adapters) ids.push_back(a.id);
  return ids;
}

// Whether a listing holds the id; a listing that meets a device NetworkManager has
// just removed fails, and counts as neither.
enum class Listing { Listed, NotListed, Failed };
Listing Find(NetworkManager& client, const std::string& id) {
  try {
    for (const auto& a : client.GetAdapters())
      if (a.id == id) return Listing::Listed;
    return Listing::NotListed;
  } catch (const OperationFailedException&) {
    return Listing::Failed;
  }
}
// Listed and NotListed are not opposites: after a failed listing both are false, so Eventually
// polls again instead of taking the failure for an answer.
bool Listed(NetworkManager& client, const std::string& id) { return Find(client, id) == Listing::Listed; }
bool NotListed(NetworkManager& client, const std::string& id) { return Find(client, id) == Listing::NotListed; }

}  // namespace

class NetworkClient : public NmMockTest {};

TEST_F(NetworkClient, ListsAdaptersInPathOrderWithoutOtherTypes) {
  addDevice("1", "end0", 1, 0x10001, "AA:BB:CC:00:00:01");
  addDevice("2", "wlan0", 2);
  addDevice("10", "br0", 13);
  addDevice("3", "wwan0", 8);  // a modem
  NetworkManager client;
  const auto adapters = client.GetAdapters();
  // Paths sort as text, so 10 comes before 2. The modem's type 8 is left out, though it was added
  // like the others.
  EXPECT_THAT(Ids(adapters), ElementsAre(kDevices + "1", kDevices + "10", kDevices + "2"));
  EXPECT_EQ(adapters[0].interfaceName, "end0");
  EXPECT_EQ(adapters[0].hwAddress, "AA:BB:CC:00:00:01");
  EXPECT_EQ(adapters[0].type, 1u);
  EXPECT_EQ(adapters[1].type, 13u);
  EXPECT_EQ(client.GetNmVersion(), "0.9.6.0");
}

TEST_F(NetworkClient, LinkIsUpOnlyWithInterfaceUpAndCarrier) {
  struct Row {
    uint32_t flags;
    bool up;
  };
  // Both 0x1 (interface up) and 0x10000 (carrier) must be set. Either one alone is down, and the
  // extra 0x2 in 0x10003 changes nothing.
  const std::vector<Row> rows{{0x1, false}, {0x10001, true}, {0x10000, false}, {0x2, false}, {0x10003, true}};
  std::vector<std::string> ids;
  for (size_t i = 0; i < rows.size(); ++i)
    ids.push_back(addDevice(std::to_string(i), "eth" + std::to_string(i), 1, rows[i].flags));
  NetworkManager client;
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(client.IsLinkUp(ids[i]), rows[i].up) << std::hex << rows[i].flags;
  // An id the client does not know gives std::out_of_range in these three calls. EnableAdapter
  // differs: there NetworkManager's own error comes back.
  EXPECT_THROW(client.IsLinkUp(kDevices + "99"), std::out_of_range);
  EXPECT_THROW(client.DisableAdapter(kDevices + "99"), std::out_of_range);
  EXPECT_THROW(client.GetIpv4Settings(kDevices + "99"), std::out_of_range);
}

TEST_F(NetworkClient, ReadsStoredIpv4Settings) {
  // Profiles are filled with wire-order values and the results compared with Host values, so a
  // missing byte swap shows on a little-endian host.
  const uint32_t a = Wire(10, 0, 0, 1), b = Wire(10, 0, 0, 2), c = Wire(10, 0, 0, 3);
  struct Row {
    const char* name;
    // Changes the plain "auto" profile that the loop below builds for the row's device.
    std::function<void(Settings&)> edit;
    bool dhcp;
    uint8_t prefix;
    std::vector<uint32_t> dns;
  };
  const std::vector<Row> rows{
      {"three servers give two",
       [&](Settings& s) {
         s["ipv4"]["dns"] = sdbus::Variant(std::vector<uint32_t>{a, b, c});
       },
       true,
       0,
       {Host(10, 0, 0, 1), Host(10, 0, 0, 2)}},
      {"zero server dropped",
       [&](Settings& s) {
         s["ipv4"]["dns"] = sdbus::Variant(std::vector<uint32_t>{0, a});
       },
       true,
       0,
       {Host(10, 0, 0, 1)}},
      {"prefix 40 gives 0",
       [&](Settings& s) {
         s["ipv4"]["method"] = sdbus::Variant(std::string("manual"));
         // The entry is address, prefix, gateway. A prefix of 40 is beyond 32 and becomes 0, yet
         // address and gateway are still expected to come through.
         s["ipv4"]["addresses"] =
             sdbus::Variant(std::vector<std::vector<uint32_t>>{{Wire(192, 168, 1, 10), 40, Wire(192, 168, 1, 1)}});
       },
       false,
       0,
       {}},
      {"prefix 24 stays",
       [&](Settings& s) {
         s["ipv4"]["method"] = sdbus::Variant(std::string("manual"));
         s["ipv4"]["addresses"] =
             sdbus::Variant(std::vector<std::vector<uint32_t>>{{Wire(192, 168, 1, 10), 24, Wire(192, 168, 1, 1)}});
       },
       false,
       24,
       {}},
  };
  // One device per row, each with its own profile.
  std::vector<std::string> ids;
  // Device and profile are tied together by the interface name alone: row 2 gets device eth2 and a
  // profile whose interface-name is eth2.
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string interface = "eth" + std::to_string(i);
    ids.push_back(addDevice(std::to_string(i), interface));
    Settings s = Profile(interface, "auto");
    rows[i].edit(s);
    addConnection(s);
  }
  NetworkManager client;
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    const Ipv4Settings got = client.GetIpv4Settings(ids[i]);
    EXPECT_EQ(got.dhcp, rows[i].dhcp);
    EXPECT_EQ(got.interface.prefix, rows[i].prefix);
    EXPECT_EQ(got.dnsServers.servers, rows[i].dns);
    if (!rows[i].dhcp) {
      EXPECT_EQ(got.interface.address, Host(192, 168, 1, 10));
      EXPECT_EQ(got.interface.gateway, Host(192, 168, 1, 1));
    }
  }
}

TEST_F(NetworkClient, NoMatchingProfileGivesEmptySettingsAndOtherMethodsAreRefused) {
  const std::string plain = addDevice("1", "end0");
  const std::string local = addDevice("2", "end1");
  // Names neither device, so end0 is left without a profile and must get empty settings rather
  // than an error.
  addConnection(Profile("other0", "auto"));
  addConnection(Profile("end1", "link-local"));
  NetworkManager client;
  const Ipv4Settings none = client.GetIpv4Settings(plain);
  EXPECT_FALSE(none.dhcp);
  EXPECT_EQ(none.interface.address, 0u);
  EXPECT_THAT(none.dnsServers.servers, IsEmpty());
  try {
    // link-local is neither auto nor manual. It has to be refused, because Ipv4Settings has just
    // the dhcp flag to tell the methods apart.
    client.GetIpv4Settings(local);
    ADD_FAILURE() << "link-local accepted";
  } catch (const std::domain_error& e) {
    EXPECT_STREQ(e.what(), "invalid methode");
  }
}

TEST_F(NetworkClient, AForeignProfileBeforeTheMatchDoesNotBlock) {
  const std::string id = addDevice("1", "end0");
  // This profile has neither an interface-name nor an ipv4 section. A search that insisted on the
  // element would throw here and never reach the end0 profile added after it.
  Settings wifi;
  wifi["connection"]["id"] = sdbus::Variant(std::string("Office Wi-Fi"));
  wifi["connection"]["type"] = sdbus::Variant(std::string("802-11-wireless"));
  addConnection(wifi);
  Settings mine = Profile("end0", "auto");
  mine["ipv4"]["dns"] = sdbus::Variant(std::vector<uint32_t>{Wire(9, 9, 9, 9)});
  addConnection(mine);
  NetworkManager client;
  const Ipv4Settings got = client.GetIpv4Settings(id);
  EXPECT_TRUE(got.dhcp);
  EXPECT_THAT(got.dnsServers.servers, ElementsAre(Host(9, 9, 9, 9)));
}

TEST_F(NetworkClient, StaticSettingsAreWrittenAppliedAndActivated) {
  const std::string id = addDevice("1", "end0");
  // The old address, gateway and ipv6 keys are there to be replaced: anything carried over from
  // them would show up in the text of the Update call checked below.
  Settings old = Profile("end0", "manual");
  old["ipv4"]["addresses"] =
      sdbus::Variant(std::vector<std::vector<uint32_t>>{{Wire(10, 9, 8, 7), 8, Wire(10, 9, 8, 1)}});
  old["ipv6"]["method"] = sdbus::Variant(std::string("auto"));
  old["ipv6"]["addr-gen-mode"] = sdbus::Variant(int32_t{1});
  const std::string profile = addConnection(old);
  NetworkManager client;
  // Cleared after the setup and the client's construction, so the log holds just what
  // SetIpv4Settings causes.
  nm.clearCalls();

  Ipv4Settings settings;
  settings.dhcp = false;
  settings.interface.address = Host(192, 168, 1, 10);
  settings.interface.prefix = 24;
  settings.interface.gateway = Host(192, 168, 1, 1);
  // The zero stands for an unused second server and must not be sent, so the dns list on the wire
  // has one entry.
  settings.dnsServers.servers = {Host(8, 8, 8, 8), 0};
  client.SetIpv4Settings(id, settings);

  const auto updates = nm.calls("Update");
  ASSERT_EQ(updates.size(), 1u);
  // C0 A8 01 0A, 24, C0 A8 01 01 on the wire, as this host reads them.
  EXPECT_THAT(updates[0], HasSubstr("[" + std::to_string(Wire(192, 168, 1, 10)) + ", 24, " +
                                    std::to_string(Wire(192, 168, 1, 1)) + "]"));
  // The closing brace is part of the match: it proves that addr-gen-mode and the old "auto" are
  // gone from the section.
  EXPECT_THAT(updates[0], HasSubstr("\"ipv6\": {\"method\": \"ignore\"}"));
  EXPECT_THAT(updates[0], ::testing::Not(HasSubstr(std::to_string(Wire(10, 9, 8, 7)))));
  EXPECT_THAT(updates[0], HasSubstr("\"dns\": [" + std::to_string(Wire(8, 8, 8, 8)) + "]"));

  const auto log = nm.callLog();
  // Reduces the log to the steps whose order counts and passes over other lines, such as reads.
  // For ActivateConnection the whole line is kept, so that its arguments are compared too.
  std::vector<std::string> steps;
  for (const auto& line : log) {
    if (line.rfind("Update", 0) == 0) steps.push_back("Update");
    if (line.find("Set ") == 0 && line.find("Managed") != std::string::npos) steps.push_back("Managed");
    if (line.rfind("Reapply", 0) == 0) steps.push_back("Reapply");
    if (line.rfind("ActivateConnection", 0) == 0) steps.push_back(line);
  }
  // The profile must be stored before it is applied and activated, or the old settings would take
  // effect. The first "/" names no profile, which leaves the choice to NetworkManager.
  EXPECT_THAT(steps, ElementsAre("Update", "Managed", "Reapply", "ActivateConnection \"/\" \"" + id + "\" \"/\""));
  (void)profile;
}

TEST_F(NetworkClient, DhcpSettingsCarryNoAddresses) {
  const std::string id = addDevice("1", "end0");
  // Stored as manual, so the test covers the change from static to DHCP.
  addConnection(Profile("end0", "manual"));
  NetworkManager client;
  nm.clearCalls();
  Ipv4Settings settings;
  settings.dhcp = true;
  client.SetIpv4Settings(id, settings);
  const auto updates = nm.calls("Update");
  ASSERT_EQ(updates.size(), 1u);
  // Matches the whole section, from its opening to its closing brace, so an addresses key would
  // break the match. The empty dns list is still sent.
  EXPECT_THAT(updates[0], HasSubstr("\"ipv4\": {\"dns\": [], \"method\": \"auto\"}"));
}

TEST_F(NetworkClient, ARefusedReapplyStillActivatesAndAFailedUpdateDoesNot) {
  const std::string id = addDevice("1", "end0");
  const std::string profile = addConnection(Profile("end0", "auto"));
  // Replaces Reapply on this device's path with one that raises, as for a device that is not
  // active.
  nm.addMethod(kDevice, "Reapply", "a{sa{sv}}tu", "",
               "raise dbus.exceptions.DBusException('no', name='org.freedesktop.NetworkManager.Device.NotActive')", id);
  NetworkManager client;
  nm.clearCalls();
  // An exception escaping from here would fail the test, so the refused Reapply has to be
  // swallowed and activation has to follow.
  client.SetIpv4Settings(id, Ipv4Settings{});
  EXPECT_EQ(nm.calls("ActivateConnection").size(), 1u);

  nm.addMethod(
      "org.freedesktop.NetworkManager.Settings.Connection", "Update", "a{sa{sv}}", "",
      "raise dbus.exceptions.DBusException('read-only', name='org.freedesktop.NetworkManager.Settings.Failed')",
      profile);
  // Without this the activation from the first half would still be in the log and spoil the final
  // check.
  nm.clearCalls();
  try {
    client.SetIpv4Settings(id, Ipv4Settings{});
    ADD_FAILURE() << "failed Update reported as success";
  } catch (const OperationFailedException& e) {
    EXPECT_THAT(
        e.what(),
        StartsWith("qz.zent.network.OperationFailedException [org.freedesktop.NetworkManager.Settings.Failed]"));
  }
  // The failed Update ends the sequence: activating now would bring up the profile with its old
  // contents.
  EXPECT_THAT(nm.calls("ActivateConnection"), IsEmpty());
}

TEST_F(NetworkClient, AnEthernetDeviceWithoutProfileGetsOneWithTypeAndUuid) {
  const std::string id = addDevice("1", "end0");
  NetworkManager client;
  client.SetIpv4Settings(id, Ipv4Settings{});
  // The setup adds no profile, so the one AddConnection in the log is the client's own.
  const auto added = nm.calls("AddConnection");
  ASSERT_EQ(added.size(), 1u);
  EXPECT_THAT(added[0], HasSubstr("\"interface-name\": \"end0\""));
  EXPECT_THAT(added[0], HasSubstr("\"type\": \"802-3-ethernet\""));
  // Just the presence of a uuid is checked, not its value.
  EXPECT_THAT(added[0], HasSubstr("\"uuid\": \""));
  EXPECT_EQ(client.GetAllConnections().size(), 1u);
  // Creating the profile does not replace the normal path: the settings are still written with one
  // Update afterwards.
  EXPECT_EQ(nm.calls("Update").size(), 1u);
}

TEST_F(NetworkClient, EnableAdapterOfAnUnknownDeviceCarriesNetworkManagersError) {
  NetworkManager client;
  try {
    client.EnableAdapter(kDevices + "42");
    ADD_FAILURE() << "unknown device activated";
  } catch (const OperationFailedException& e) {
    // The client passes the activation on and reports the D-Bus error name it gets back.
    EXPECT_THAT(e.what(), HasSubstr("org.freedesktop.NetworkManager.UnknownDevice"));
  }
}

TEST_F(NetworkClient, ReadsTheIpv4StatusInEffect) {
  const std::string id = addDevice("1", "end0");
  const std::string config =
      addIp4Config("1", {{Wire(192, 168, 1, 20), 24, 0}, {1, 2}}, "192.168.1.1", {Wire(192, 168, 1, 2)});
  NetworkManager client;
  // The method follows from which configurations the device points to: 0 with none, 1 with an
  // Ip4Config alone, 2 once a Dhcp4Config is set as well.
  EXPECT_EQ(client.GetIpv4Status(id).method, 0u);
  setDevice(id, {{"Ip4Config", sdbus::Variant(sdbus::ObjectPath(config))}});
  auto status = client.GetIpv4Status(id);
  EXPECT_EQ(status.method, 1u);
  ASSERT_EQ(status.interfaces.size(), 1u);
  EXPECT_EQ(status.interfaces[0].address, Host(192, 168, 1, 20));
  EXPECT_EQ(status.interfaces[0].prefix, 24);
  EXPECT_EQ(status.interfaces[0].gateway, Host(192, 168, 1, 1));
  EXPECT_THAT(status.nameServers, ElementsAre(Host(192, 168, 1, 2)));
  // This test adds no object at that path itself; naming it in the property is enough to turn the
  // result into 2.
  setDevice(id, {{"Dhcp4Config", sdbus::Variant(sdbus::ObjectPath("/org/freedesktop/NetworkManager/DHCP4Config/1"))}});
  EXPECT_EQ(client.GetIpv4Status(id).method, 2u);
}

TEST_F(NetworkClient, FollowsDevicesAddedAndRemoved) {
  const std::string first = addDevice("1", "end0");
  // Built between the two devices, so the first is present from the start and the second has to be
  // picked up while the client is running.
  NetworkManager client;
  const std::string second = addDevice("2", "end1");
  EXPECT_TRUE(Eventually([&] { return Listed(client, second); }));
  removeDevice(first);
  EXPECT_TRUE(Eventually([&] { return NotListed(client, first); }));
  // A removed device is treated like one that never existed, while its neighbour stays usable.
  EXPECT_THROW(client.IsLinkUp(first), std::out_of_range);
  EXPECT_TRUE(client.IsLinkUp(second));
}

TEST_F(NetworkClient, ScansAndListsAccessPointsByteForByte) {
  const std::string wifi = addDevice("1", "wlan0", 2);
  const std::string wired = addDevice("2", "end0", 1);
  // The SSID below holds a NUL and a 0xFF, which is not valid UTF-8. Treated as a C string it
  // would shrink to the single byte 0x41.
  std::string ap;
  proxy("/org/freedesktop")
      ->callMethod("AddRawAccessPoint")
      .onInterface(kMockInterface)
      .withArguments(wifi, std::string("1"), std::vector<uint8_t>{0x41, 0x00, 0xFF}, std::string("11:22:33:44:55:66"),
                     uint32_t{2412})
      .storeResultsTo(ap);
  NetworkManager client;
  client.RequestScan(wifi);
  // For a wired device this does nothing: no error is thrown, and the log shows just the Wi-Fi
  // device's request.
  client.RequestScan(wired);
  EXPECT_EQ(nm.calls("RequestScan").size(), 1u);
  // The Wi-Fi device reports -1 here. A wired or unknown id gives 0 without throwing, unlike
  // IsLinkUp.
  EXPECT_EQ(client.LastScan(wifi), -1);
  EXPECT_EQ(client.LastScan(wired), 0);
  EXPECT_EQ(client.LastScan(kDevices + "99"), 0);
  const auto points = client.GetAllAccessPoints(wifi);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].path, ap);
  EXPECT_EQ(points[0].ssid, (std::vector<uint8_t>{0x41, 0x00, 0xFF}));
  EXPECT_EQ(points[0].hwAddress, "11:22:33:44:55:66");
  EXPECT_EQ(points[0].frequency, 2412u);
  EXPECT_THAT(client.GetAllAccessPoints(wired), IsEmpty());

  // An access point that vanished while still listed.
  proxy("/org/freedesktop")
      ->callMethod("RemoveObject")
      .onInterface(kMockInterface)
      .withArguments(sdbus::ObjectPath(ap));
  ::testing::internal::CaptureStdout();
  // The failure to read the vanished access point is printed, not thrown, which is why stdout is
  // captured around this call.
  EXPECT_THAT(client.GetAllAccessPoints(wifi), IsEmpty());
  EXPECT_THAT(::testing::internal::GetCapturedStdout(), HasSubstr("Could not get access points"));
}

TEST_F(NetworkClient, CallsAreAnsweredWhileDevicesComeAndGo) {
  const std::string id = addDevice("1", "end0");
  addConnection(Profile("end0", "auto"));
  NetworkManager client;
  // Declared before caller, whose future waits for the thread when destroyed, so the flag outlives
  // the loop that reads it.
  std::atomic<bool> stop{false};
  auto caller = std::async(std::launch::async, [&] {
    size_t rounds = 0;
    while (!stop) {
      try {
        client.GetAdapters();
      } catch (const OperationFailedException&) {
        // A device removed between the listing and its reads: answered, with the bus error.
      }
      // Neither end0 nor its profile is touched by the churn, so this must succeed in every round.
      EXPECT_TRUE(client.GetIpv4Settings(id).dhcp);
      ++rounds;
    }
    return rounds;
  });
  for (int i = 0; i < 40; ++i) {
    const std::string extra = addDevice("x" + std::to_string(i), "dummy" + std::to_string(i), 22);
    // Leaves the calling thread a moment to meet the extra device before it is removed.
    std::this_thread::sleep_for(3ms);
    removeDevice(extra);
  }
  stop = true;
  // Waiting with a limit before get() turns a call that never returns into a reported failure.
  ASSERT_EQ(caller.wait_for(60s), std::future_status::ready) << "a call hung";
  // Guards against passing without a single completed round.
  EXPECT_GT(caller.get(), 0u);
  // Removals may still be on their way to the client, so poll until end0 is the one adapter left.
  EXPECT_TRUE(Eventually([&] {
    try {
      return client.GetAdapters().size() == 1;
    } catch (const OperationFailedException&) {
      return false;  // met a device being removed
    }
  }));
}

TEST(NetworkClientWithoutNetworkManager, ConstructionFailsWithTheBusError) {
  TestSupport::DbusTestBus bus;
  try {
    NetworkManager client;
    ADD_FAILURE() << "built without NetworkManager";
  } catch (const OperationFailedException& e) {
    // Accepts any error name from the bus's own namespace; what matters is that the constructor
    // throws instead of yielding a client without a daemon.
    EXPECT_THAT(e.what(), StartsWith("qz.zent.network.OperationFailedException [org.freedesktop.DBus.Error."));
  }
}

// The bus goes away under a client that lives on, as the program's own does to its end:
// its event loop ends without taking the program with it, and its calls fail as calls do.
TEST(NetworkClientOnALostBus, TheLoopEndsQuietlyAndCallsFail) {
  // Held by pointers so that both can be destroyed in mid-test, while client stays alive.
  auto bus = std::make_unique<TestSupport::DbusTestBus>();
  auto nm = std::make_unique<TestSupport::DbusMock>(
      *bus, TestSupport::DbusMockSpec::fromTemplate(
                kNm, "/org/freedesktop",
                std::string(BELSORA_SOURCE_DIR) + "/tests/platform/support/templates/nm_extended.py"));
  NetworkManager client;
  ASSERT_NO_THROW(client.GetNmVersion());
  // Taken with the client running, so its event loop thread is included and a lower count later
  // means a thread has ended.
  const size_t threads = TestSupport::ProcessThreadCount();
  // The mock was built on the bus, so it goes first.
  nm.reset();
  bus.reset();
  EXPECT_TRUE(Eventually([&] { return TestSupport::ProcessThreadCount() < threads; })) << "the loop thread ended";
  EXPECT_THROW(client.GetNmVersion(), OperationFailedException);
}
