// The interface snapshot through the snapshot manager against a recording setting
// access: the live values while DHCP is on, "Inactive" while DNS is off, the texts at
// the edge of their fields, one store per changed part and the item round-tripping on
// the sandbox's store.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "MainSettingSnapshotFixture.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_InterfaceSettingSnapshot.h"

namespace SnapshotTest {
namespace {

using HMI::SCR_InterfaceSettingSnapshot_C;
using Snapshot = SCR_InterfaceSettingSnapshot_C;

constexpr uint16_t kItem = 60230;
constexpr size_t kSize = 119;

// The stored settings: switches, and the four addresses and the two names.
Bytes Interfaces(bool dhcp, bool dns) {
  Bytes record(kSize, 0);
  record[0] = 1;
  record[1] = dhcp ? 1 : 0;
  // The address fields lie 16 bytes apart, at 2, 18, 34 and 50, which leaves 15 characters and a
  // terminator; the host name at 66 has 25 bytes, up to the switch at 91.
  std::memcpy(record.data() + 2, "192.168.5.20", 12);
  std::memcpy(record.data() + 18, "255.255.255.0", 13);
  // The DNS server stands before the gateway in the record. The two texts differ in their last
  // digit, so a mix-up of offsets 34 and 50 shows in the getters.
  std::memcpy(record.data() + 34, "192.168.5.2", 11);
  std::memcpy(record.data() + 50, "192.168.5.1", 11);
  std::memcpy(record.data() + 66, "balance-7", 9);
  record[91] = dns ? 1 : 0;
  record[93] = 1;
  std::memcpy(record.data() + 94, "Lab balance", 11);
  return record;
}

// None of these texts equals its stored counterpart, so an expected value tells which source a
// getter used.
PlatformCore::device::NetworkAdapterIPConfigurations Live() {
  PlatformCore::device::NetworkAdapterIPConfigurations live;
  live.ethernetEnabled = true;
  live.dhcpEnabled = true;
  live.hostName = "live-host";
  live.macAddress = "00:1b:2c:3d:4e:5f";
  live.ipAddress = "10.1.2.3";
  live.netMask = "255.0.0.0";
  live.defaultGateway = "10.0.0.1";
  live.primaryDns = "10.0.0.53";
  live.secondaryDns = "10.0.0.54";
  return live;
}

// The getters answer through a reference. Starting with "unset" separates a getter that writes an
// empty text from one that writes nothing, which the checks for "" rely on.
template <typename Get>
std::string Text(const Snapshot& snapshot, Get get) {
  std::string text = "unset";
  (snapshot.*get)(text);
  return text;
}

class SCR_InterfaceSettingSnapshot : public MainSettingSnapshots {
 protected:
  Snapshot* OpenInterfaces(unsigned char top = 1) { return Open<Snapshot>(HMI::SettingsType_E_Interface, top); }
};

TEST_F(SCR_InterfaceSettingSnapshot, DhcpShowsTheLiveAdapterAndTheDnsServerIsInactiveWheneverDnsIsOff) {
  struct Row {
    bool dhcp;
    bool dns;
    const char* ip;
    const char* mask;
    const char* gateway;
    const char* dnsServer;
  };
  const Row rows[] = {
      {false, false, "192.168.5.20", "255.255.255.0", "192.168.5.1", "Inactive"},
      {true, false, "10.1.2.3", "255.0.0.0", "10.0.0.1", "Inactive"},
      {false, true, "192.168.5.20", "255.255.255.0", "192.168.5.1", "192.168.5.2"},
      {true, true, "10.1.2.3", "255.0.0.0", "10.0.0.1", "10.0.0.53"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("DHCP ") + (row.dhcp ? "on" : "off") + ", DNS " + (row.dns ? "on" : "off"));
    Answer(kItem, Interfaces(row.dhcp, row.dns));
    auto* snapshot = OpenInterfaces();
    ASSERT_NE(snapshot, nullptr);
    snapshot->setNetworkAdapterIPConfigurations(Live());
    // Handing over the live adapter values is no edit: the snapshot must stay unmodified, or a
    // commit could store a record nobody changed.
    EXPECT_FALSE(snapshot->isModified());
    EXPECT_EQ(snapshot->isEthernetDHCP(), row.dhcp);
    EXPECT_EQ(Text(*snapshot, &Snapshot::getEthernetIPAddress), row.ip);
    EXPECT_EQ(Text(*snapshot, &Snapshot::getEthernetSubnetMask), row.mask);
    EXPECT_EQ(Text(*snapshot, &Snapshot::getEthernetGateway), row.gateway);
    EXPECT_EQ(Text(*snapshot, &Snapshot::getEthernetDNSServer), row.dnsServer);
    // The two names come from the record in all four rows, even with DHCP on, while the MAC
    // address, which the record does not hold, comes from the live values.
    EXPECT_EQ(Text(*snapshot, &Snapshot::getEthernetHostName), "balance-7");
    EXPECT_EQ(Text(*snapshot, &Snapshot::getMacAddress), "00:1b:2c:3d:4e:5f");
    EXPECT_EQ(Text(*snapshot, &Snapshot::getBluetoothName), "Lab balance");
  }
  // The live configuration stays with the snapshot whose screen set it.
  Answer(kItem, Interfaces(true, true));
  auto* one = OpenInterfaces();
  ASSERT_NE(one, nullptr);
  one->setNetworkAdapterIPConfigurations(Live());
  // Level 2 gets its own snapshot. With DHCP on it asks for live values that were never set on it,
  // so the address is empty and does not fall back to the stored 192.168.5.20.
  Manager()->increaseSnapshotLevel();
  auto* two = At<Snapshot>(2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(Text(*two, &Snapshot::getEthernetIPAddress), "");
  EXPECT_EQ(Text(*two, &Snapshot::getMacAddress), "");
}

TEST_F(SCR_InterfaceSettingSnapshot, TheTextsAreComparedFirstAndRefusedWholeWhenTooLong) {
  using Set = void (Snapshot::*)(const std::string&);
  using Get = void (Snapshot::*)(std::string&) const;
  struct Row {
    const char* what;
    Set set;
    Get get;
    const char* stored;
    // Longest text the field takes: its size less the terminator, 16 - 1 = 15 for the addresses
    // and 25 - 1 = 24 for the names.
    size_t kept;
    const char* oversize;
    bool bluetooth;
  };
  const Row rows[] = {
      {"IP address", &Snapshot::setEthernetIPAddress, &Snapshot::getEthernetIPAddress, "192.168.5.20", 15,
       "###the ethernet ip address is oversize = 17", false},
      {"subnet mask", &Snapshot::setEthernetSubnetMask, &Snapshot::getEthernetSubnetMask, "255.255.255.0", 15,
       "###the ethernet subnet mask is oversize = 17", false},
      {"DNS server", &Snapshot::setEthernetDNSServer, &Snapshot::getEthernetDNSServer, "192.168.5.2", 15,
       "###the ethernet dns server is oversize = 17", false},
      {"gateway", &Snapshot::setEthernetGateway, &Snapshot::getEthernetGateway, "192.168.5.1", 15,
       "###the ethernet gateway is oversize = 17", false},
      {"host name", &Snapshot::setEthernetHostName, &Snapshot::getEthernetHostName, "balance-7", 24,
       "###the ethernet host name is oversize = 26", false},
      {"Bluetooth name", &Snapshot::setBluetoothName, &Snapshot::getBluetoothName, "Lab balance", 24,
       "###the bluetooth is oversize = 26", true},
  };
  // DHCP off and DNS on make each getter return the stored text; otherwise the addresses would be
  // live values or the DNS server "Inactive".
  Answer(kItem, Interfaces(false, true));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto* snapshot = OpenInterfaces();
    ASSERT_NE(snapshot, nullptr);
    (snapshot->*row.set)(row.stored);
    EXPECT_FALSE(snapshot->isModified());
    EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
    EXPECT_EQ(Writes(), Strings{});

    snapshot = OpenInterfaces();
    ASSERT_NE(snapshot, nullptr);
    // One character too many: 16 nines for an address. The log counts the terminator as well,
    // hence 17, and 26 for a name of 25.
    const std::string log = BusinessTest::Captured([&] { (snapshot->*row.set)(std::string(row.kept + 1, '9')); });
    EXPECT_NE(log.find(row.oversize), std::string::npos) << log;
    EXPECT_FALSE(snapshot->isModified());
    EXPECT_EQ(Text(*snapshot, row.get), row.stored);

    // Fifteen threes are no valid address and are still taken, so the setters check the length
    // here and not the form.
    const std::string full(row.kept, '3');
    (snapshot->*row.set)(full);
    EXPECT_TRUE(snapshot->isModified());
    EXPECT_EQ(Text(*snapshot, row.get), full);
    EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
    EXPECT_EQ(Writes().size(), 1u);
    calls.Clear();
    Answer(kItem, Interfaces(false, true));
  }
}

TEST_F(SCR_InterfaceSettingSnapshot, EachChangedPartStoresTheRecordOnceAndBothStoresMustSucceed) {
  struct Row {
    const char* what;
    std::function<void(Snapshot&)> edit;
    size_t stores;
  };
  // The switches behave unlike the texts: Ethernet and Bluetooth are already on in the record, yet
  // setting them on marks their part as changed and costs a store. Two changed parts write the
  // same item twice, hence two equal lines.
  const Row rows[] = {
      {"only the Bluetooth name", [](Snapshot& s) { s.setBluetoothName("Balance 2"); }, 1},
      {"only the Bluetooth switch", [](Snapshot& s) { s.setBluetoothSwitchOn(true); }, 1},
      {"only Ethernet", [](Snapshot& s) { s.setEthernetDHCP(true); }, 1},
      {"both parts",
       [](Snapshot& s) {
         s.setEthernetSwitchOn(true);
         s.setBluetoothName("Balance 2");
       },
       2},
      {"a switch set as it is", [](Snapshot& s) { s.setEthernetDnsSwitchOn(s.getEthernetDnsSwitchOn()); }, 1},
      {"nothing", [](Snapshot&) {}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Answer(kItem, Interfaces(false, false));
    calls.Clear();
    // Edited one level down, as the Ethernet and Bluetooth keyboards do.
    auto* snapshot = OpenInterfaces(2);
    ASSERT_NE(snapshot, nullptr);
    row.edit(*snapshot);
    EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
    EXPECT_EQ(Writes(), Strings(row.stores, "SetUserSettingData 60230 1"));
  }

  // A refused second store fails the commit and keeps the edits.
  Answer(kItem, Interfaces(false, false));
  // One write of the item passes and the next is refused. Both parts must therefore be changed
  // below, or the commit would end before the refusal.
  doubles.settings.writesBeforeRefusal[kItem] = 1;
  calls.Clear();
  auto* snapshot = OpenInterfaces();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setEthernetHostName("balance-8");
  snapshot->setBluetoothSwitchOn(false);
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Failed);
  // The refused attempt is recorded too, so two writes show that the commit went on to the second
  // part after the first was stored.
  EXPECT_EQ(Writes().size(), 2u);
  ASSERT_NE(Manager()->snapshotAt(1), nullptr);
  EXPECT_TRUE(Manager()->snapshotAt(1)->isModified());

  // A drop forgets the parts: nothing is stored afterwards.
  Manager()->snapshotAt(1)->dropSnapshot();
  calls.Clear();
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(Writes(), Strings{});
}

TEST_F(SCR_InterfaceSettingSnapshot, TheItemRoundTripsOnTheStoreWithOneFieldEdited) {
  Bytes before = Pattern(kItem, kSize);
  before[0] = 0;   // Ethernet off: the device manager leaves the network alone
  before[93] = 0;  // Bluetooth off
  Store(kItem, before);
  auto* snapshot = OpenInterfaces();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setBluetoothName("Weigh 1");
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  Bytes expected = before;
  // The setter clears the rest of the field: "Weigh 1" takes bytes 94 to 100, and 101 to 118 must
  // be zero, with nothing left of the longer pattern.
  std::fill(expected.begin() + 94, expected.end(), 0);
  std::memcpy(expected.data() + 94, "Weigh 1", 7);
  EXPECT_EQ(Stored(kItem, kSize), expected);
}

}  // namespace
}  // namespace SnapshotTest
