// The device manager's host services against the real command core: the KVEL TCP
// port opened, moved and closed from the settings and the link, the service-tool
// channels, the queries, the file-share test, and the PC link's restart on the
// business message thread.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "DeviceManagerFixture.h"
#include "SecretScan.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"

namespace DeviceManagerTest {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Adds the usual starting point of the tests below: a KVEL service on a port that the test knows.
class DeviceManager : public DeviceManagerFixture {
 protected:
  // KVEL on the network on a free port, CR LF; started; link up.
  void startWithKvel() {
    kvelPort = freePort();
    Change(50110, [&](uint8_t* b) { KvelSettings(b, true, CFG_INTERFACE_NETWORK, kvelPort); });
    // The settings must have reached the store before the manager starts, so that it starts with
    // them and not with a change still on its way.
    settle();
    start();
    // The recording network never reports a link, so the test does it; the port is expected to be
    // open when this call returns.
    manager()->OnNetWorkStatusChanged(true);
  }
  uint16_t kvelPort{0};
};

TEST_F(DeviceManager, KvelPortOpensOnLinkUpAndServesTheCommandCore) {
  startWithKvel();
  ASSERT_TRUE(listening(kvelPort));
  EXPECT_THAT(listenAddresses(kvelPort), ElementsAre("0100007F"));
  Client host(kvelPort);
  ASSERT_TRUE(host.valid());
  EXPECT_EQ(host.ask("QQQ"), "ES");
  EXPECT_EQ(host.ask("XP0000 6381"), "XP0000 A");
  const auto opened = connections.events();
  // Exactly two events: the link-up opened one channel, and neither the probe nor the client above
  // added another.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_THAT(opened[0], HasSubstr("created "));
  EXPECT_THAT(opened[1], HasSubstr("connected "));
  CFG_ServiceStatus_E status{};
  ASSERT_TRUE(manager()->getServiceStatus(CFG_SERVICE_KVEL, status));
  EXPECT_EQ(status, CFG_SERVICE_STATUS_CONNECTED);
  // Other balance events may occur as well, and the order is left open.
  EXPECT_THAT(events(), testing::IsSupersetOf(
                            {"OnBalanceEvent 86", "OnBalanceEvent 81", "OnBalanceEvent 649", "OnBalanceEvent 80"}));
}

TEST_F(DeviceManager, APortChangeThroughTheStoreMovesThePort) {
  startWithKvel();
  ASSERT_TRUE(listening(kvelPort));
  const uint16_t next = freePort();
  // Writes bytes 2 and 3 only; the service stays enabled on the network interface, so the port is
  // the single difference the manager sees.
  Change(50110, [&](uint8_t* b) { PutU16(b, 2, next); });
  settle();
  EXPECT_FALSE(listening(kvelPort));
  EXPECT_TRUE(listening(next));
  // The moved service replaces its old entry; a count of 2 would mean that the old one was left in
  // the list.
  EXPECT_EQ(services(CFG_SERVICE_KVEL), 1u);
  EXPECT_FALSE(manager()->isSettingsChangeInProgress());
}

TEST_F(DeviceManager, HostServicesSwitchedOffCloseThePort) {
  startWithKvel();
  ASSERT_TRUE(listening(kvelPort));
  // Only the general switch changes. The KVEL settings in item 50110 stay as they are, which is
  // why switching it on again brings back the same port.
  Change(60027, [](uint8_t* b) { b[12] = 0; });
  settle();
  EXPECT_FALSE(listening(kvelPort));
  EXPECT_EQ(services(CFG_SERVICE_KVEL), 0u);
  Change(60027, [](uint8_t* b) { b[12] = 1; });
  settle();
  EXPECT_TRUE(listening(kvelPort));
}

TEST_F(DeviceManager, LinkDownClosesAndTwoLinkUpsOpenOnce) {
  startWithKvel();
  manager()->OnNetWorkStatusChanged(false);
  EXPECT_FALSE(listening(kvelPort));
  EXPECT_FALSE(manager()->getNetworkStatus());
  // Forgets the first opening and the closing, so that the count at the end covers the two
  // link-ups alone.
  connections.clear();
  // The two link-ups race on purpose, and either thread may be the one that opens the port. The
  // other must find the service there and add neither an entry nor a channel.
  std::thread other([] { manager()->OnNetWorkStatusChanged(true); });
  manager()->OnNetWorkStatusChanged(true);
  other.join();
  EXPECT_TRUE(listening(kvelPort));
  EXPECT_EQ(services(CFG_SERVICE_KVEL), 1u);
  EXPECT_EQ(connections.events().size(), 2u);  // one created, one connected
}

TEST_F(DeviceManager, APortHeldElsewhereLeavesTheServiceUnlistedUntilAFreePort) {
  kvelPort = freePort();
  const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(kvelPort);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // This socket keeps the port for the whole test, so the manager's own attempt to listen on it
  // has to fail.
  ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(holder, 1), 0);
  Change(50110, [&](uint8_t* b) { KvelSettings(b, true, CFG_INTERFACE_NETWORK, kvelPort); });
  settle();
  start();
  manager()->OnNetWorkStatusChanged(true);
  EXPECT_EQ(services(CFG_SERVICE_KVEL), 0u);
  CFG_ServiceStatus_E status{};
  manager()->getServiceStatus(CFG_SERVICE_KVEL, status);
  // The link is up and the service enabled, yet it is not reported as connected, because its port
  // could not be opened.
  EXPECT_EQ(status, CFG_SERVICE_STATUS_CABLE_DISCONNECTED);
  const uint16_t next = freePort();
  // Moving to a free port must be enough to recover, with no restart and no new link-up.
  Change(50110, [&](uint8_t* b) { PutU16(b, 2, next); });
  settle();
  EXPECT_TRUE(listening(next));
  manager()->getServiceStatus(CFG_SERVICE_KVEL, status);
  EXPECT_EQ(status, CFG_SERVICE_STATUS_CONNECTED);
  ::close(holder);
}

TEST_F(DeviceManager, StartUpOnTheSandboxNetworkOpensThePortFromItsOwnThread) {
  SYS_NetworkOperation::Set(nullptr);  // the sandbox stand-in
  startWithKvel();
  ASSERT_TRUE(DevMngrTest::waitFor([&] { return listening(kvelPort); }));
  EXPECT_TRUE(manager()->getNetworkStatus());
}

// ---- service-tool channels ----

class ServiceMode : public DeviceManager {
 protected:
  void SetUp() override {
    DeviceManager::SetUp();
    // Set before the test calls start, so the manager already finds service mode when it
    // initialises.
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_SERVICE);
  }
};

TEST_F(ServiceMode, TheToolsNetworkChannelOpensWithHostServicesOff) {
  Change(60027, [](uint8_t* b) { b[12] = 0; });
  // Bytes 0 and 1 are the Ethernet and DHCP switches. Both are stored as off, so the enabled
  // values checked below can come only from service mode.
  Change(60230, [](uint8_t* b) { b[0] = 0, b[1] = 0; });
  settle();
  start();
  EXPECT_TRUE(manager()->getPive3ConnectionChannelStatus());
  manager()->OnNetWorkStatusChanged(true);
  const uint16_t tool = SYS_HostServicePorts::ServiceTool();
  ASSERT_TRUE(listening(tool));
  Client host(tool);
  EXPECT_EQ(host.ask("XP0000 6381"), "XP0000 A");
  // Service mode hands the overridden configuration over at initialisation, so it is looked for in
  // Inits and not in Sets.
  ASSERT_EQ(network.Inits().size(), 1u);
  EXPECT_TRUE(network.Inits()[0].ethernetEnabled);
  EXPECT_TRUE(network.Inits()[0].dhcpEnabled);
  manager()->DisablePiveConnectionChannel();
  EXPECT_FALSE(listening(tool));
}

TEST_F(ServiceMode, AKvelServiceOnTheToolsPortIsTheOnlyServer) {
  const uint16_t tool = SYS_HostServicePorts::ServiceTool();
  // Both would listen on the same port, which only one socket can do; KVEL gets it and the tool's
  // service is not listed.
  Change(50110, [&](uint8_t* b) { KvelSettings(b, true, CFG_INTERFACE_NETWORK, tool); });
  settle();
  start();
  manager()->OnNetWorkStatusChanged(true);
  ASSERT_TRUE(listening(tool));
  EXPECT_EQ(services(CFG_SERVICE_KVEL), 1u);
  EXPECT_EQ(services(CFG_SERVICE_PIVE), 0u);
  manager()->DisablePiveConnectionChannel();
  // Disabling the tool must not close the port here, since it belongs to the KVEL service.
  EXPECT_TRUE(listening(tool));
  Client host(tool);
  EXPECT_EQ(host.ask("QQQ"), "ES");
}

TEST_F(DeviceManager, EnablingTheToolAsksForDhcpAndDisablingRestoresTheUsersNetwork) {
  Change(60230, [](uint8_t* b) {
    b[0] = 0, b[1] = 0;
    // The address field starts at byte 2 and is 16 bytes wide. The address serves as a marker that
    // must come back when the tool is disabled.
    PutText(b, 2, 16, "10.1.2.3");
  });
  settle();
  start();
  manager()->OnNetWorkStatusChanged(true);
  manager()->EnablePiveConnectionChannel();
  EXPECT_TRUE(listening(SYS_HostServicePorts::ServiceTool()));
  manager()->DisablePiveConnectionChannel();
  EXPECT_FALSE(listening(SYS_HostServicePorts::ServiceTool()));
  const auto sets = network.Sets();
  // One configuration for each call: enabling asks for Ethernet with DHCP, and disabling puts back
  // the stored switches and address.
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_TRUE(sets[0].ethernetEnabled && sets[0].dhcpEnabled);
  EXPECT_FALSE(sets[1].ethernetEnabled || sets[1].dhcpEnabled);
  EXPECT_EQ(sets[1].ipAddress, "10.1.2.3");
}

// ---- queries ----

TEST_F(DeviceManager, NetworkPortAvailability) {
  const uint16_t trovanelle = 9010, vosh = 9020;
  Change(50110, [&](uint8_t* b) {
    KvelSettings(b, true, CFG_INTERFACE_NETWORK, 9001);
    b[572] = 1;
    PutU16(b, 574, trovanelle);
    PutU32(b, 576, CFG_INTERFACE_NETWORK);
    b[604] = 1;
    PutU16(b, 606, vosh);
  });
  settle();
  start();
  // The table below uses fixed numbers, so the port picked at random by the fixture gives way to
  // the fixed default.
  SYS_HostServicePorts::SetServiceTool(SYS_HostServicePorts::kServiceToolDefault);
  struct Case {
    uint16_t port;
    bool available;
  };
  // 1023 and 1024 mark the lower limit. 8000 and 9100 are refused although no service in the
  // settings uses them, while the neighbouring 8001 is accepted. The last three are held by the
  // enabled services.
  for (const Case c : {Case{0, false}, Case{1023, false}, Case{8000, false}, Case{9100, false}, Case{1024, true},
                       Case{8001, true}, Case{9001, false}, Case{trovanelle, false}, Case{vosh, false}}) {
    EXPECT_EQ(manager()->isNetworkPortAvailable(c.port), c.available) << c.port;
  }
  // Off, or on another interface: the ports are free again.
  Change(50110, [&](uint8_t* b) {
    // Each service gives up its port in its own way: two move to another interface with their
    // switch still on, the third is switched off.
    PutU32(b, 4, CFG_INTERFACE_USB);
    PutU32(b, 576, CFG_INTERFACE_USB_RS232);
    b[604] = 0;
  });
  settle();
  for (const uint16_t port : {uint16_t{9001}, trovanelle, vosh}) EXPECT_TRUE(manager()->isNetworkPortAvailable(port));
}

TEST_F(DeviceManager, ServiceStatusByEnabledLinkAndInterface) {
  struct Case {
    const char* name;
    CFG_ServiceType_E type;
    bool enabled;
    int32_t interface;
    bool up;
    CFG_ServiceStatus_E expected;
  };
  // With the link down, an enabled KVEL or VOSH service counts as unplugged but a file share as an
  // error. The PC link over USB is connected even then, as it does not need the network.
  const Case cases[] = {
      {"kvel off", CFG_SERVICE_KVEL, false, CFG_INTERFACE_NETWORK, true, CFG_SERVICE_STATUS_INACTIVE},
      {"kvel down", CFG_SERVICE_KVEL, true, CFG_INTERFACE_NETWORK, false, CFG_SERVICE_STATUS_CABLE_DISCONNECTED},
      {"kvel up", CFG_SERVICE_KVEL, true, CFG_INTERFACE_NETWORK, true, CFG_SERVICE_STATUS_CONNECTED},
      {"share off", CFG_SERVICE_FILE_SHARE, false, CFG_INTERFACE_NETWORK, true, CFG_SERVICE_STATUS_INACTIVE},
      {"share down", CFG_SERVICE_FILE_SHARE, true, CFG_INTERFACE_NETWORK, false, CFG_SERVICE_STATUS_ERROR},
      {"share unmounted", CFG_SERVICE_FILE_SHARE, true, CFG_INTERFACE_NETWORK, true,
       CFG_SERVICE_STATUS_CABLE_DISCONNECTED},
      {"pc off", CFG_SERVICE_TROVANELLE, false, CFG_INTERFACE_NETWORK, true, CFG_SERVICE_STATUS_INACTIVE},
      {"pc no node", CFG_SERVICE_TROVANELLE, true, CFG_INTERFACE_NETWORK, true, CFG_SERVICE_STATUS_CABLE_DISCONNECTED},
      {"pc bluetooth", CFG_SERVICE_TROVANELLE, true, CFG_INTERFACE_BLUETOOTH, true,
       CFG_SERVICE_STATUS_CABLE_DISCONNECTED},
      {"pc usb", CFG_SERVICE_TROVANELLE, true, CFG_INTERFACE_USB, false, CFG_SERVICE_STATUS_CONNECTED},
      {"vosh off", CFG_SERVICE_VOSH, false, CFG_INTERFACE_NETWORK, true, CFG_SERVICE_STATUS_INACTIVE},
      {"vosh down", CFG_SERVICE_VOSH, true, CFG_INTERFACE_NETWORK, false, CFG_SERVICE_STATUS_CABLE_DISCONNECTED},
      {"vosh up", CFG_SERVICE_VOSH, true, CFG_INTERFACE_NETWORK, true, CFG_SERVICE_STATUS_CONNECTED},
  };
  Change(60230, [](uint8_t* b) { b[0] = 1; });
  start();
  for (const Case& c : cases) {
    // Each case starts with the link down and is configured in that state, so nothing from the
    // case before stays open.
    manager()->OnNetWorkStatusChanged(false);
    Change(50110, [&](uint8_t* b) {
      // Wipes the whole item, leaving the service under test as the only one that can be enabled.
      std::memset(b, 0, SYS_ServiceSettings_ST::kSize);
      switch (c.type) {
        case CFG_SERVICE_KVEL:
          KvelSettings(b, c.enabled, c.interface, freePort());
          break;
        case CFG_SERVICE_FILE_SHARE:
          b[36] = c.enabled ? 1 : 0;
          PutText(b, 37, 89, "server");
          PutText(b, 126, 89, "share");
          break;
        case CFG_SERVICE_TROVANELLE:
          b[572] = c.enabled ? 1 : 0;
          PutU16(b, 574, freePort());
          PutU32(b, 576, static_cast<uint32_t>(c.interface));
          break;
        // VOSH is the only remaining type in the table.
        default:
          b[604] = c.enabled ? 1 : 0;
          PutU16(b, 606, 9020);
          break;
      }
    });
    settle();
    // The link comes up only after the settings are in place, so the services open with the values
    // of this case.
    if (c.up) manager()->OnNetWorkStatusChanged(true);
    CFG_ServiceStatus_E status{};
    EXPECT_TRUE(manager()->getServiceStatus(c.type, status));
    EXPECT_EQ(status, c.expected) << c.name;
  }
}

TEST_F(DeviceManager, KvelOnUsbTakesTheInterfaceAndHidesDropToCursor) {
  // Byte 612 switches drop-to-cursor on. KvelSettings below does not touch it, so the service is
  // still enabled when it disappears from the offer.
  Change(50110, [](uint8_t* b) { b[612] = 1; });
  settle();
  start();
  std::vector<CFG_DeviceType_E> devices;
  std::vector<CFG_ServiceType_E> offered;
  EXPECT_TRUE(manager()->isInterfaceAvailable(CFG_INTERFACE_USB));
  EXPECT_TRUE(manager()->getDevicesServiceList(CFG_INTERFACE_USB, devices, offered));
  EXPECT_THAT(offered, ElementsAre(CFG_SERVICE_DROP_TO_CURSOR));
  Change(50110, [](uint8_t* b) { KvelSettings(b, true, CFG_INTERFACE_USB, 0); });
  settle();
  EXPECT_FALSE(manager()->isInterfaceAvailable(CFG_INTERFACE_USB));
  // The vectors are not emptied between the calls; the exact match below therefore also requires
  // the call to replace their old contents.
  EXPECT_TRUE(manager()->getDevicesServiceList(CFG_INTERFACE_USB, devices, offered));
  EXPECT_THAT(offered, ElementsAre(CFG_SERVICE_KVEL));
}

// An unwatched id arriving while a watched change is applied must not end it early.
class FlagProbe : public SYS_DeviceConnectionObserver_I {
 public:
  // Runs while the manager is applying the change to item 50110, the moment when the flag is up.
  // It reports the unwatched id 50111 from inside and records whether the flag was set both before
  // and after.
  void On_ConnectionCreated(int, PlatformCore::QZ_DEVICE_LogicalType_E, PlatformCore::QZ_DEVICE_Type_E) override {
    SYS_DeviceManager_C* m = SYS_DeviceManager_C::Instance();
    const bool before = m->isSettingsChangeInProgress();
    m->On_NVDataChange(50111);
    sawInProgress.store(before && m->isSettingsChangeInProgress());
    called.store(true);
  }
  void On_ConnectionConnected(int, PlatformCore::QZ_DEVICE_Type_E) override {}
  void On_ConnectionDestroyed(int, PlatformCore::QZ_DEVICE_LogicalType_E, PlatformCore::QZ_DEVICE_Type_E) override {}
  // Atomic because the callback may run on the message thread while the test owns the object.
  std::atomic<bool> sawInProgress{false};
  std::atomic<bool> called{false};
};

TEST_F(DeviceManager, AnUnwatchedIdLeavesTheSettingsChangeFlagAlone) {
  start();
  manager()->OnNetWorkStatusChanged(true);
  FlagProbe probe;
  SYS_ConnectionMngr_C::Instance()->Subscribe(&probe);
  Change(50110, [&](uint8_t* b) { KvelSettings(b, true, CFG_INTERFACE_NETWORK, freePort()); });
  settle();
  // The probe is local, so it is taken off the list before the assertions, which could leave the
  // test early.
  SYS_ConnectionMngr_C::Instance()->Unsubscribe(&probe);
  // Checked apart from the flag: without a callback sawInProgress would be false too, but for
  // another reason.
  ASSERT_TRUE(probe.called.load());
  EXPECT_TRUE(probe.sawInProgress.load());
  EXPECT_FALSE(manager()->isSettingsChangeInProgress());
}

TEST_F(DeviceManager, FindServiceSettingAnswersTrueForTypesWithoutASwitch) {
  start();
  // KVEL has a switch in the settings, which is off here, so the answer follows it.
  EXPECT_FALSE(manager()->findServiceSetting(CFG_SERVICE_KVEL));
  EXPECT_TRUE(manager()->findServiceSetting(CFG_SERVICE_VOSH));
  EXPECT_TRUE(manager()->findServiceSetting(CFG_SERVICE_PIVE));
  // The manager stands in for the device port of the other business parts.
  EXPECT_EQ(SYS_BusinessPorts::Device(), manager());
}

// ---- mends ----

TEST_F(DeviceManager, AServiceWithoutAChannelNeverClosesAnotherOne) {
  // PC software on the Bluetooth interface has no channel of its own yet.
  Change(50110, [&](uint8_t* b) {
    b[572] = 1;
    PutU32(b, 576, CFG_INTERFACE_BLUETOOTH);
  });
  settle();
  start();
  manager()->SetBluetoothAdapter(true, "/dev/rfcomm0");
  ASSERT_TRUE(manager()->addSerivces(CFG_INTERFACE_BLUETOOTH, PlatformCore::QZ_USBDEVICE_NODE_BLUETOOTH, "/dev/rfcomm0",
                                     "", true, true));
  auto list = manager()->ServiceList();
  ASSERT_EQ(list.size(), 1u);
  // -1 stands for no channel. Removing the service must treat it as nothing to close and not as an
  // id.
  EXPECT_EQ(list[0].connectionId, -1);
  // A channel that does exist, with the lowest id.
  int other = -1;
  SYS_Service_ST kvel;
  kvel.interfaceType = CFG_INTERFACE_NETWORK;
  kvel.port = freePort();
  kvel.deviceNodeName = "other";
  // Opened directly through the service class, so the manager does not have this channel in its
  // list and has no reason to touch it.
  ASSERT_TRUE(SYS_ServiceQZKVEL_C::addChannel(kvel, 0, other));
  connections.clear();
  // True because a service was removed from the list; the empty event list below shows that no
  // channel was closed for it.
  EXPECT_TRUE(manager()->removeServices(CFG_INTERFACE_BLUETOOTH, true, true));
  EXPECT_TRUE(manager()->ServiceList().empty());
  EXPECT_TRUE(connections.events().empty());
  EXPECT_TRUE(listening(kvel.port));
  // The test opened this channel behind the manager's back and so closes it itself.
  SYS_ServiceQZKVEL_C::removeChannel(other);
}

TEST_F(DeviceManager, RemovingServicesOfAnEmptyInterfaceRaisesNothing) {
  start();
  // Starting raises events of its own; they are dropped so that only the removal is looked at.
  log.Clear();
  EXPECT_FALSE(manager()->removeServices(CFG_INTERFACE_USB, true, true));
  EXPECT_TRUE(events().empty());
}

// ---- file share ----

class FileShare : public DeviceManager {
 protected:
  void SetUp() override {
    DeviceManager::SetUp();
    // The mount path is taken below the sandbox root. Creating the folder makes it usable without
    // mounting a share there.
    folder = m_root->path(SYS_DeviceManager_C::kFileServerMountPath);
    std::filesystem::create_directories(folder);
  }
  // Counts the entries directly in the folder. The iterator throws when the folder is missing, so
  // do not call this after removing it.
  size_t files() { return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {})); }
  std::string folder;
};

TEST_F(FileShare, TheTestLeavesNothingBehindAndRefusesToKeepWithoutAShare) {
  EXPECT_TRUE(manager()->fileServerTest(false));
  EXPECT_EQ(files(), 0u);
  // The folder is writable, as the first call showed, so the refusal comes from asking to keep the
  // file while no share is set up.
  EXPECT_FALSE(manager()->fileServerTest(true));
  EXPECT_EQ(files(), 0u);
  std::filesystem::remove_all(folder);
  EXPECT_FALSE(manager()->fileServerTest(false));
}

TEST_F(FileShare, TwoCallersInOneSecondBothPass) {
  std::atomic<int> failures{0};
  std::vector<std::thread> callers;
  for (int t = 0; t < 2; ++t) {
    callers.emplace_back([&] {
      // Both threads work in the same folder, 100 runs in all. Runs sharing a file could disturb
      // each other, which would show as a failure or as a file left behind.
      for (int i = 0; i < 50; ++i) failures += manager()->fileServerTest(false) ? 0 : 1;
    });
  }
  for (auto& c : callers) c.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(files(), 0u);
}

TEST_F(FileShare, SettingsThatWouldSplitAMountOptionAreRefusedAndNoLoginIsLogged) {
  start();
  manager()->OnNetWorkStatusChanged(true);
  TestSupport::RegisterFileSharePassword("PASSWORDX");
  // A comma, a quote and a control character. Mount options are separated by commas, so the first
  // name would bring in "vers=1.0" as an option of its own.
  for (const char* server : {"srv,vers=1.0", "srv\"x", "srv\x01"}) {
    DevMngrTest::LogCapture capture;
    Change(50110, [&](uint8_t* b) {
      b[36] = 1;
      PutText(b, 37, 89, server);
      PutText(b, 126, 89, "share");
      b[304] = 1;
      PutText(b, 305, 89, "DOMAINX");
      PutText(b, 394, 89, "USERX");
      PutText(b, 483, 89, "PASSWORDX");
    });
    settle();
    // Called while the log is still being captured, so the printed service list is searched for
    // the login as well as the refusal.
    manager()->debugServiceList();
    const std::string text = capture.take();
    EXPECT_THAT(text, HasSubstr("File server settings refused"));
    EXPECT_THAT(text, Not(HasSubstr("DOMAINX")));
    EXPECT_THAT(text, Not(HasSubstr("USERX")));
    EXPECT_THAT(text, Not(HasSubstr("PASSWORDX")));
    EXPECT_FALSE(manager()->getFileserverStatus());
    EXPECT_EQ(services(CFG_SERVICE_FILE_SHARE), 0u);
  }
}

// ---- the PC link's restart ----

TEST_F(DeviceManager, ThePcLinksResetReopensItsChannelOnTheMessageThread) {
  Change(50110, [&](uint8_t* b) {
    b[572] = 1;
    PutU16(b, 574, freePort());
    PutU32(b, 576, CFG_INTERFACE_NETWORK);
  });
  settle();
  start();
  manager()->OnNetWorkStatusChanged(true);
  ASSERT_EQ(services(CFG_SERVICE_TROVANELLE), 1u);
  // Remembered so that the first event can be matched to the channel that was open before the
  // reset.
  const int before = manager()->ServiceList()[0].connectionId;
  connections.clear();
  // The reset is asked for from a foreign thread. Joining shows only that the request was made;
  // the reopening runs on the message thread, and settle waits for it.
  std::thread rpc([] { SYS_TrovanelleNetMngr_C::Instance()->ResetServer(); });
  rpc.join();
  settle();
  const auto reopened = connections.events();
  // The old channel has to be destroyed before the new one is created, as both use the same port.
  ASSERT_EQ(reopened.size(), 3u);
  EXPECT_THAT(reopened[0], HasSubstr("destroyed " + std::to_string(before)));
  EXPECT_THAT(reopened[1], HasSubstr("created "));
  EXPECT_EQ(services(CFG_SERVICE_TROVANELLE), 1u);
}

}  // namespace
}  // namespace DeviceManagerTest
