// The Ethernet apply and read-back pages against their real neighbours on a private bus:
// the Ethernet driver with the network client, NetworkManager played by dbusmock with
// the project's extension, and the network service program that saves the host name.
// What page 250 applies arrives as NetworkManager's profile update; what page 253 reads
// is the mock device's address and IPv4 configuration.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "MainSettingSnapshotFixture.h"
#include "NmMockFixture.h"
#include "RecordingRows.h"
#include "UserScreensFixture.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_NetworkOperation.h"
#include "device/network/linux/DEV_NetworkClient.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_InterfaceSettingSnapshot.h"

namespace {

using namespace BalanceBusiness;
using namespace NetworkTest;
using HMI::GUI_QMLDefinitions_C;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;
using Record = PlatformCore::device::NetworkAdapterIPConfigurations;

// Record number of the interface settings. The tests write and read that record as the raw bytes
// of one CFG_InterfaceSettings_All_ST, so the struct's layout matters here as much as its values.
constexpr uint16_t kInterfaces = 60230;
// Given to the mock device in AddDevice and expected again in row 1 of the read-back page, which
// shows that the row comes from the device and not from the stored record.
constexpr const char* kMac = "AA:BB:CC:DD:EE:01";

// The business layer's network operation on the real driver and client.
class DriverOperation final : public SYS_NetworkOperation_I {
 public:
  // Plain forwarding, so a test sees the driver's own result. SetUp passes a null observer, as
  // these tests listen for no network events.
  void Init(PlatformCore::device::DEV_NetworkObserver_I* observer, const Record& config) override {
    driver.Init(observer, config);
  }
  bool SetIP4Configuration(const Record& config) override { return driver.SetIP4Configuration(config); }
  bool GetIP4Configuration(Record& config) override { return driver.GetIP4Configuration(config); }

  // The client is handed over as a unique_ptr when the member is built, so the driver has it
  // before SetUp calls Init.
  PlatformCore::device::DEV_NetworkOperation_C driver{std::make_unique<PlatformCore::device::DEV_NetworkClient_C>()};
};

// Clears the whole field before copying at most size - 1 characters. The text therefore ends in a
// zero even when it is cut, and no old bytes stay behind it in a record that is stored byte for
// byte.
void Copy(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  std::strncpy(field, text, size - 1);
}

// Each test stores a settings record, drives the screen manager through the pages and then reads
// what arrived from nm.calls or from the rows built into list. SYS_NetworkOperation is the link in
// between: SetUp points it at the network member, so the pages end up in the real driver, which
// talks to the mocked NetworkManager on the bus.
class EthernetLive : public GuiTest::UserScreens {
 protected:
  // Members are built in the order they are declared, so the bus exists before the mock starts on
  // it and before the connection is opened.
  EthernetLive()
      : nm(bus, TestSupport::DbusMockSpec::fromTemplate(
                    kNm, "/org/freedesktop",
                    std::string(BELSORA_SOURCE_DIR) + "/tests/platform/support/templates/nm_extended.py")),
        connection(sdbus::createSystemBusConnection()) {}

  void SetUp() override {
    UserScreens::SetUp();
    // A fatal assertion in the base class only leaves the base SetUp. Without this check the code
    // below would go on without a working screen manager.
    if (HasFatalFailure()) return;
    doubles.devices.links.emplace();
    // The snapshot manager is one instance for the whole program. Copies left from an earlier test
    // would hide the record this test is about to store.
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
    // Device and profile both carry the interface name end0 and are in place before the driver
    // starts. Their object paths are kept because later calls address them by path.
    device = AddDevice();
    profile = AddConnection(Profile("end0", "auto"));
    bus.startService(ZENT_NETWORK_SERVICE, "com.qz.zent.network");
    // The driver starts on DHCP, which matches the "auto" method of the profile added above.
    Record start;
    start.ethernetEnabled = true;
    start.dhcpEnabled = true;
    start.hostName = "-";
    network.Init(nullptr, start);
    // Forgets the calls caused by the set-up itself; the tests expect an exact number of Update
    // calls.
    nm.clearCalls();
    // Published last, once the driver has been initialised, so no page can reach it half set up.
    SYS_NetworkOperation::Set(&network);
  }
  // The global pointer goes first, because network is a member and dies with the test object.
  // Messages, snapshots and the open page are then cleared while the base class still has its
  // screen manager.
  void TearDown() override {
    SYS_NetworkOperation::Set(nullptr);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
    manager->showScreen(24, true);
    GuiTest::Flush();
    UserScreens::TearDown();
  }

  // Builds a new proxy for one object path on the shared connection. The callers use it as a
  // temporary, which lives until the end of the call chain, including storeResultsTo.
  std::unique_ptr<sdbus::IProxy> Proxy(const std::string& path) { return sdbus::createProxy(*connection, kNm, path); }
  // Returns the object path the mock chose for the new device; GiveDhcpAddress needs it to change
  // that device's properties.
  std::string AddDevice() {
    std::string path;
    Proxy("/org/freedesktop")
        ->callMethod("AddTypedDevice")
        .onInterface(kMockInterface)
        .withArguments(std::string("1"), std::string("end0"), uint32_t{1}, uint32_t{0x10001}, std::string(kMac))
        .storeResultsTo(path);
    return path;
  }
  std::string AddConnection(const Settings& settings) {
    sdbus::ObjectPath path;
    Proxy(kSettingsPath)
        ->callMethod("AddConnection")
        .onInterface("org.freedesktop.NetworkManager.Settings")
        .withArguments(settings)
        .storeResultsTo(path);
    return path;
  }
  // Holds just what the tests need: a name, the interface it is bound to and the IPv4 method.
  // Nothing here sets an address, so one seen in an Update came from the apply.
  static Settings Profile(const std::string& interface, const std::string& method) {
    Settings s;
    s["connection"]["id"] = sdbus::Variant(interface);
    s["connection"]["interface-name"] = sdbus::Variant(interface);
    s["ipv4"]["method"] = sdbus::Variant(method);
    return s;
  }
  // The address NetworkManager reports for the device, given by DHCP.
  void GiveDhcpAddress() {
    std::string config;
    Proxy("/org/freedesktop")
        ->callMethod("AddIp4Config")
        .onInterface(kMockInterface)
        .withArguments(std::string("1"),
                       std::vector<std::vector<uint32_t>>{{Wire(192, 168, 1, 20), 24, Wire(192, 168, 1, 1)}},
                       std::string("192.168.1.1"), std::vector<uint32_t>{Wire(192, 168, 1, 2)})
        .storeResultsTo(config);
    const std::map<std::string, sdbus::Variant> properties{
        {"Ip4Config", sdbus::Variant(sdbus::ObjectPath(config))},
        {"Dhcp4Config", sdbus::Variant(sdbus::ObjectPath("/org/freedesktop/NetworkManager/DHCP4Config/1"))}};
    Proxy("/org/freedesktop")
        ->callMethod("ChangeProperties")
        .onInterface(kMockInterface)
        .withArguments(device, std::string(kDevice), properties);
  }

  // The static address fields are filled for DHCP too, so a test can tell whether they leak into
  // what is sent. DNS is off although a server is stored.
  static void Store(bool dhcp) {
    CFG_InterfaceSettings_All_ST record{};
    record.ethernetOn = 1;
    record.dhcpOn = dhcp ? 1 : 0;
    record.dnsOn = 0;
    Copy(record.ipAddress, sizeof record.ipAddress, "10.0.0.5");
    Copy(record.subnetMask, sizeof record.subnetMask, "255.255.255.0");
    Copy(record.gateway, sizeof record.gateway, "10.0.0.1");
    Copy(record.dnsServer, sizeof record.dnsServer, "10.0.0.2");
    Copy(record.hostName, sizeof record.hostName, "bal-01");
    const auto* raw = reinterpret_cast<const uint8_t*>(&record);
    SnapshotTest::MainSettingSnapshots::Store(kInterfaces, Bytes(raw, raw + sizeof record));
  }
  // Page 172 is shown first because page 250 returns to it when it is done; waiting for 172 is
  // thus waiting for the end of the apply.
  void Apply() {
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(250, true);
    GuiTest::Flush();
    ASSERT_TRUE(WaitForPage(172));
  }
  // Asks the current page to fill the recording container and returns its calls as text. If the
  // page is not a regular one, the list stays empty and so does the result.
  Strings Build() {
    list.calls.clear();
    if (auto* page = dynamic_cast<HMI::SCR_RegularBasePresenter_C*>(manager->getCurrentScreenPresenter()))
      page->createContentItems(&list, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1);
    return GuiTest::Rows(list);
  }
  // The state is fixed to State_AN, the one the rows under DHCP have for values that are shown but
  // cannot be selected.
  static std::string Item(int index, const std::string& label, const std::string& value) {
    return "createLabelValueNewItem|" + std::to_string(index) + "|" + label + "|" + value + "|" +
           std::to_string(GUI_QMLDefinitions_C::State_AN);
  }

  // The bus is declared first and so destroyed last, after the mock and the connection that use
  // it.
  TestSupport::DbusTestBus bus;
  TestSupport::DbusMock nm;
  std::unique_ptr<sdbus::IConnection> connection;
  std::string device;
  std::string profile;
  DriverOperation network;
  GuiTest::RecordingContainer list;
};

TEST_F(EthernetLive, AManualAddressReachesTheProfileAndTheHostNameIsSaved) {
  Store(false);
  Apply();
  const auto updates = nm.calls("Update");
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_THAT(updates[0], HasSubstr("\"method\": \"manual\""));
  EXPECT_THAT(updates[0], HasSubstr("[[" + std::to_string(Wire(10, 0, 0, 5)) + ", 24, " +
                                    std::to_string(Wire(10, 0, 0, 1)) + "]]"));
  // The DNS switch is off: the stored server is not sent.
  EXPECT_THAT(updates[0], HasSubstr("\"dns\": []"));
  EXPECT_THAT(nm.calls("SaveHostname"), ElementsAre("SaveHostname \"bal-01\""));
  EXPECT_TRUE(calls.Starting("SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen").empty());
}

TEST_F(EthernetLive, DhcpSendsTheAutomaticMethod) {
  Store(true);
  Apply();
  const auto updates = nm.calls("Update");
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_THAT(updates[0], HasSubstr("\"method\": \"auto\""));
  EXPECT_THAT(updates[0], Not(HasSubstr(std::to_string(Wire(10, 0, 0, 5)))));
}

// Read back, made manual with a mask of any four segments on page 243, confirmed: the
// network refuses it, and the stored settings and NetworkManager's profile are both
// back on DHCP, as they were.
TEST_F(EthernetLive, ARefusedStaticConfigurationLeavesStoredAndActiveSettingsAlike) {
  Store(true);
  const Bytes before = SnapshotTest::MainSettingSnapshots::Stored(kInterfaces, sizeof(CFG_InterfaceSettings_All_ST));
  // Set up before the page is opened, and bound to the path of the one profile, so that manual
  // updates fail while the return to "auto" still passes.
  RefuseManualUpdates(*connection, profile);
  manager->showScreen(172, true);
  GuiTest::Flush();
  manager->showScreen(253, false);
  ASSERT_TRUE(WaitForPage(243));
  auto* copy = dynamic_cast<HMI::SCR_InterfaceSettingSnapshot_C*>(
      HMI::SCR_SnapshotManager_C::Instance()->getCurrentParameterSnapshot());
  ASSERT_NE(copy, nullptr);
  copy->setEthernetDHCP(false);
  copy->setEthernetSubnetMask("255.0.255.0");
  nm.clearCalls();
  calls.Clear();
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_TRUE(WaitForPage(172));
  const auto updates = nm.calls("Update");
  // The first update is the refused manual one, the second puts the old method back. A count of
  // one would mean that the profile was left without its previous settings being sent again.
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_THAT(updates[0], HasSubstr("\"method\": \"manual\""));
  EXPECT_THAT(updates[1], HasSubstr("\"method\": \"auto\""));
  EXPECT_EQ(SnapshotTest::MainSettingSnapshots::Stored(kInterfaces, sizeof(CFG_InterfaceSettings_All_ST)), before);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showNetworkSettingsNotAppliedMessageScreen 1"});
  EXPECT_THAT(HMI::SCR_NotificationDataHandler_C::Instance()->BottomLevelMessageTextTop().toStdString(),
              HasSubstr("The previous settings are kept."));
}

TEST_F(EthernetLive, TheReadBackShowsTheDevicesMacAndItsDhcpAddress) {
  Store(true);
  GiveDhcpAddress();
  manager->showScreen(172, true);
  GuiTest::Flush();
  manager->showScreen(253, false);
  ASSERT_TRUE(WaitForPage(243));
  const Strings rows = Build();
  // Stops the test before rows[3] is read from a list that is too short.
  ASSERT_GE(rows.size(), 4u) << testing::PrintToString(rows);
  EXPECT_EQ(rows[1], Item(1, "MAC address", kMac));
  EXPECT_EQ(rows[3], Item(3, "IP address", "192.168.1.20"));
}

}  // namespace
