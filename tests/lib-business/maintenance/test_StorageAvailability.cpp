// The checks the maintenance, publishing and host-service screens make before a job:
// the file-share state task (one at a time, its wait ended by the deadline or a stop),
// the share's verification, the stick's free space, and whether a TCP port or a device
// interface is still free.
#include <gmock/gmock.h>

#include <climits>
#include <future>
#include <string>
#include <vector>

#include "MaintenanceFixture.h"
#include "exportch/ExportFixture.h"

namespace MaintenanceTest {
namespace {
using namespace BalanceBusiness;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Numbers of the two settings records these tests rewrite. Change hands a record over as raw
// bytes, so the offsets used below have to match the stored layout exactly.
constexpr uint16_t kHostServices = 50110;
constexpr uint16_t kDevices = 60025;
constexpr unsigned long long kMiB = 1048576ULL;

// Adds writers for the host-service and device records to the common fixture. Both writers set
// every field the tables use, so a table row never inherits a service or a device from the row
// before it.
class StorageAvailability : public MaintenanceFixture {
 protected:
  // A fatal failure in the base SetUp only leaves that function, so it is asked for here before
  // the fixture is used further. The events raised during the start are then discarded, so that
  // the first Take of a test shows its own events alone.
  void SetUp() override {
    MaintenanceFixture::SetUp();
    if (HasFatalFailure()) return;
    (void)m_events.Take();
  }
  // Host services: KVEL command service, Trovanelle service, Vosh service, drop to cursor.
  struct Services {
    // A service is off by default, with port 0 and interface 0. The tables below use interface 0
    // for USB, so a service that is merely switched on sits on USB.
    bool kvel{false};
    uint16_t kvelPort{0};
    int32_t kvelInterface{0};
    bool trovanelle{false};
    uint16_t trovanellePort{0};
    int32_t trovanelleInterface{0};
    bool vosh{false};
    uint16_t voshPort{0};
    bool dropToCursor{false};
    int32_t dropToCursorInterface{0};
  };
  // Writes all ten fields even when they hold their defaults; SetServices({}) therefore switches
  // everything off.
  void SetServices(const Services& s) {
    Change(kHostServices, [&](uint8_t* bytes) {
      // A service's flag is one byte, its port follows at +2 and its interface at +4, as in 572,
      // 574 and 576. Vosh has no interface here, and drop to cursor has no port, only a flag at
      // 612 and an interface at 616.
      bytes[0] = s.kvel;
      Put<uint16_t>(bytes, 2, s.kvelPort);
      Put<int32_t>(bytes, 4, s.kvelInterface);
      bytes[572] = s.trovanelle;
      Put<uint16_t>(bytes, 574, s.trovanellePort);
      Put<int32_t>(bytes, 576, s.trovanelleInterface);
      bytes[604] = s.vosh;
      Put<uint16_t>(bytes, 606, s.voshPort);
      bytes[612] = s.dropToCursor;
      Put<int32_t>(bytes, 616, s.dropToCursorInterface);
    });
  }
  // One entry of the device record. Type 1 is the printer in the interface table, the same number
  // a printer passes when it asks for an interface itself.
  struct Device {
    bool active;
    int32_t interface;
    int32_t type;
  };
  void SetDevices(const std::vector<Device>& devices) {
    Change(kDevices, [&](uint8_t* bytes) {
      // The record has four entries and all of them are written. Those beyond the given list
      // become inactive, so an empty list clears the record; a fifth device in the list would be
      // ignored.
      for (size_t n = 0; n < 4; ++n) {
        // Eight bytes precede the entries and each entry takes 248, so entry 1 starts at 256 and
        // entry 3 at 752.
        uint8_t* entry = bytes + 8 + n * 248;
        const Device device = n < devices.size() ? devices[n] : Device{false, 0, 0};
        entry[0] = device.active;
        Put<int32_t>(entry, 4, device.interface);
        Put<int32_t>(entry, 8, device.type);
      }
    });
  }
};

// Separates the remembered state from a fresh one: only a positive time-out may start a query, and
// the query counter shows whether one was started.
TEST_F(StorageAvailability, ATimeOutOfZeroAnswersTheLastStateWithoutATask) {
  EXPECT_EQ(m_access.getFileServerStateEx(false, 0), CFG_SERVICE_STATUS_ERROR);  // nothing known yet
  EXPECT_FALSE(m_access.checkFileServerStateIsConnected(false, false, false));
  EXPECT_EQ(m_devices.StateQueries(), 0);

  // The one call here that queries the share. Its answer is remembered and serves the calls that
  // follow.
  EXPECT_EQ(m_access.getFileServerStateEx(false, 5000), CFG_SERVICE_STATUS_CONNECTED);
  // The share now reports a pulled cable, yet time-outs of 0 and -1 still answer CONNECTED: the
  // old state is returned without asking again.
  m_devices.shareStates = {CFG_SERVICE_STATUS_CABLE_DISCONNECTED};
  EXPECT_EQ(m_access.getFileServerStateEx(false, 0), CFG_SERVICE_STATUS_CONNECTED);
  EXPECT_EQ(m_access.getFileServerStateEx(false, -1), CFG_SERVICE_STATUS_CONNECTED);
  EXPECT_TRUE(m_access.checkFileServerStateIsConnected(true, false, true));  // check false: no update
  EXPECT_EQ(m_devices.StateQueries(), 1);
}

// A task that outlives its caller's deadline is not started again: the next caller
// waits for that same task, and a stop ends the wait of a 50-s verification at once.
TEST_F(StorageAvailability, AStopEndsALongVerificationAndALaterCallWaitsForTheSameTask) {
  // Keeps the state query from finishing until Release, so the test decides when the task ends and
  // no timing luck is involved.
  m_devices.Hold();
  // The verification blocks its caller, so it runs on a thread of its own while the test thread
  // issues the stop.
  auto first =
      std::async(std::launch::async, [&] { return m_access.verifyFileServerIsAvailable(false, false, false); });
  // The stop has to meet a verification that is already under way, so the test first waits until
  // its query has begun.
  ASSERT_TRUE(m_devices.WaitForStateQueries(1));
  EXPECT_TRUE(m_access.stopVerifyFileServer());
  // Ten seconds are far below the 50 seconds of the verification's own deadline, so a future that
  // is ready by then was ended by the stop.
  ASSERT_EQ(first.wait_for(10s), std::future_status::ready);
  EXPECT_FALSE(first.get());
  // A stopped verification answers false but raises no event, unlike a share found missing, which
  // raises one.
  EXPECT_THAT(m_events.Take(), IsEmpty());

  // Still held: a quick check gives up at its deadline and starts nothing.
  EXPECT_FALSE(m_access.checkFileServerStateIsConnected(true, true, false));
  EXPECT_EQ(m_devices.StateQueries(), 1);

  // Declared outside the block because the call must go on after the console watch has ended.
  std::future<bool> later;
  {
    // The console message proves that the later call has reached its wait. If Release came before
    // that, the task could finish first and the test would no longer show a caller joining a
    // running task.
    ExportTest::ConsoleWatch console(m_root->folder() + "/console.txt");
    later = std::async(std::launch::async, [&] { return m_access.verifyFileServerIsAvailable(false, false, false); });
    ASSERT_TRUE(console.WaitFor("Waiting for file server state update."));
  }
  m_devices.Release();
  ASSERT_EQ(later.wait_for(10s), std::future_status::ready);
  EXPECT_TRUE(later.get());
  // Still one query after three calls: the abandoned task finished and its result answered the
  // last caller.
  EXPECT_EQ(m_devices.StateQueries(), 1);
  EXPECT_THAT(m_log.Calls({"getServiceStatus", "removeServices", "addSerivces"}), ElementsAre("getServiceStatus 3"));
  EXPECT_THAT(m_events.Take(), IsEmpty());
}

// Runs one verification per share state and compares both the answer and the exact list of events,
// so an additional event fails a row just as a missing one does.
TEST_F(StorageAvailability, TheVerificationAnswersEachStateWithItsEvent) {
  struct Row {
    const char* what;
    CFG_ServiceStatus_E state;
    bool pathKnown;
    const char* path;
    bool writable;
    bool result;
    std::vector<uint32_t> events;
  };
  // A connected share passes three further checks in turn: a known storage path, the path existing
  // on disk, and a write test. The first two fail with 105 like an undetected share, the write
  // test with 107.
  const Row rows[] = {
      {"state 1 counts as available", CFG_SERVICE_STATUS_INACTIVE, true, "/share", true, true, {}},
      {"cannot be accessed", CFG_SERVICE_STATUS_CABLE_DISCONNECTED, true, "/share", true, false, {106}},
      {"cannot be detected", CFG_SERVICE_STATUS_ERROR, true, "/share", true, false, {105}},
      {"connected without a storage path", CFG_SERVICE_STATUS_CONNECTED, false, "", true, false, {105}},
      {"connected, the path not on disk", CFG_SERVICE_STATUS_CONNECTED, true, "/gone", true, false, {105}},
      {"connected, the write test fails", CFG_SERVICE_STATUS_CONNECTED, true, "/share", false, false, {107}},
      {"connected and writable", CFG_SERVICE_STATUS_CONNECTED, true, "/share", true, true, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    m_devices.shareStates = {row.state};
    m_devices.sharePathKnown = row.pathKnown;
    m_devices.sharePath = row.path;
    m_devices.shareWritable = row.writable;
    EXPECT_EQ(m_access.verifyFileServerIsAvailable(true, false, true), row.result);
    // Take also empties the record, which is why the last row can expect no event right after a
    // row that raised 107.
    EXPECT_EQ(m_events.Take(), row.events);
  }
}

TEST_F(StorageAvailability, AReconnectRecreatesTheShareServiceOnlyWhenItIsNotConnected) {
  // States are answered in the order given: the first query finds ERROR, the one after the
  // reconnect finds CONNECTED. The last state then stays, and the second half of the test relies
  // on that.
  m_devices.shareStates = {CFG_SERVICE_STATUS_ERROR, CFG_SERVICE_STATUS_CONNECTED};
  EXPECT_TRUE(m_access.verifyFileServerIsAvailable(false, true, true));
  // The order matters as much as the calls: the state is asked first, the old service is removed
  // before it is added again, and a second query decides the answer.
  EXPECT_THAT(
      m_log.Calls({"getServiceStatus", "removeServices", "addSerivces"}),
      ElementsAre("getServiceStatus 3", "removeServices 2 0 1", "addSerivces 2 0 '' '' 0 1", "getServiceStatus 3"));
  m_log.Clear();
  // The share is connected by now, so the same kind of request costs a single query and leaves the
  // service alone.
  EXPECT_TRUE(m_access.checkFileServerStateIsConnected(true, true, false));
  EXPECT_THAT(m_log.Calls({"getServiceStatus", "removeServices", "addSerivces"}), ElementsAre("getServiceStatus 3"));
}

// Sets the strict form, which raises events, against the publish form, which raises none, over the
// same stick. They differ in one row: only the strict form minds that the stick is absent.
TEST_F(StorageAvailability, FreeSpaceMustExceedTheRequestOnAPresentStick) {
  struct Row {
    const char* what;
    unsigned long long total;
    unsigned long long available;
    unsigned long long request;  // MiB
    bool present;
    bool pathKnown;
    bool sizeKnown;
    bool enough;
    std::vector<uint32_t> events;  // of haveEnoughFreeMemory; the publish form raises none
    bool enoughForPublish;
  };
  const unsigned long long total = 8ULL << 30;
  // The comparison is strict: 400 MiB free does not satisfy a request for 400, one byte more does.
  // The endless request times 1048576 does not fit 64 bits and must still be refused. Event 104
  // means too little space, 102 that the space could not be established.
  const Row rows[] = {
      {"free space equal to the request", total, 400 * kMiB, 400, true, true, true, false, {104}, false},
      {"one byte more", total, 400 * kMiB + 1, 400, true, true, true, true, {}, true},
      {"a request of 0", total, 400 * kMiB, 0, true, true, true, true, {}, true},
      {"an endless request", total, 400 * kMiB, ULLONG_MAX, true, true, true, false, {104}, false},
      {"free not below total", total, total, 0, true, true, true, false, {102}, false},
      {"the stick is absent", total, 400 * kMiB, 0, false, true, true, false, {102}, true},
      {"no storage path", total, 400 * kMiB, 0, true, false, true, false, {102}, false},
      {"statfs fails", total, 400 * kMiB, 0, true, true, false, false, {102}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    m_devices.totalBytes = row.total;
    m_devices.availableBytes = row.available;
    m_devices.stickPresent = row.present;
    m_devices.stickPathKnown = row.pathKnown;
    m_devices.sizeKnown = row.sizeKnown;
    EXPECT_EQ(m_access.haveEnoughFreeMemory(row.request), row.enough);
    EXPECT_EQ(m_events.Take(), row.events);
    EXPECT_EQ(m_access.haveEnoughFreeMemoryForPublish(row.request), row.enoughForPublish);
    EXPECT_THAT(m_events.Take(), IsEmpty());
  }
  // The last row left the size unknown, so it is made known again. The log then shows that the
  // publish form measures the stick's own folder, and does so once.
  m_log.Clear();
  m_devices.stickPathKnown = true;
  m_devices.sizeKnown = true;
  EXPECT_TRUE(m_access.haveEnoughFreeMemoryForPublish(0));
  EXPECT_THAT(m_log.Calls({"fileSystemSize"}), ElementsAre("fileSystemSize " + m_root->folder() + "/stick"));
}

TEST_F(StorageAvailability, TheStickAndTheShareArePresentOnlyInState2) {
  EXPECT_TRUE(m_access.isExistUSBStorage());
  m_devices.stickPresent = false;
  EXPECT_FALSE(m_access.isExistUSBStorage());
  EXPECT_TRUE(m_access.isAvailableFileServer());
  // INACTIVE is refused here although the verification above lets it pass, so the two checks are
  // not interchangeable.
  for (auto state : {CFG_SERVICE_STATUS_INACTIVE, CFG_SERVICE_STATUS_CABLE_DISCONNECTED, CFG_SERVICE_STATUS_ERROR}) {
    m_devices.shareStates = {state};
    EXPECT_FALSE(m_access.isAvailableFileServer()) << state;
  }
  // Both entries come from the two questions about the stick; the four about the share add none.
  EXPECT_THAT(m_log.Calls({"getDeviceStatus"}), ElementsAre("getDeviceStatus 2", "getDeviceStatus 2"));
  EXPECT_FALSE(m_access.USBStorageWriteProtected());
  m_devices.writeProtected = true;
  EXPECT_TRUE(m_access.USBStorageWriteProtected());
  // Covers everything since SetUp: all the calls above together raise a single event.
  EXPECT_THAT(m_events.Take(), ElementsAre(101));
}

// A port counts as taken only if another service is switched on and really uses the network. Its
// owner may always ask for its own port again.
TEST_F(StorageAvailability, APortIsTakenByAnotherEnabledNetworkService) {
  struct Row {
    const char* what;
    Services services;
    // Number of the asking service: 0 is KVEL, 2 Trovanelle and 4 Vosh, as the row texts show.
    int32_t item;
    unsigned short port;
    bool free;
  };
  Services kvel;
  kvel.kvel = true;
  kvel.kvelPort = 9001;
  kvel.kvelInterface = 2;
  // Copies keep the port and change one field, so the rows for KVEL on USB and for Vosh switched
  // off show that a stored port alone blocks nobody.
  Services kvelOnUsb = kvel;
  kvelOnUsb.kvelInterface = 0;
  Services trovanelle;
  trovanelle.trovanelle = true;
  trovanelle.trovanellePort = 9100;
  trovanelle.trovanelleInterface = 2;
  Services vosh;
  vosh.vosh = true;
  vosh.voshPort = 8080;
  Services voshOff = vosh;
  voshOff.vosh = false;
  const Row rows[] = {
      {"KVEL's own port for KVEL", kvel, 0, 9001, true},
      {"KVEL's port for Trovanelle", kvel, 2, 9001, false},
      {"KVEL's port for Vosh", kvel, 4, 9001, false},
      {"another port", kvel, 2, 9002, true},
      {"KVEL on USB holds no port", kvelOnUsb, 2, 9001, true},
      {"Trovanelle's own port", trovanelle, 2, 9100, true},
      {"Trovanelle's port for KVEL", trovanelle, 0, 9100, false},
      {"Vosh's own port", vosh, 4, 8080, true},
      {"Vosh's port for KVEL", vosh, 0, 8080, false},
      {"Vosh switched off", voshOff, 0, 8080, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetServices(row.services);
    EXPECT_EQ(m_access.servicePortIsAvailable(static_cast<VoshServicesItem_E>(row.item), row.port), row.free);
  }
}

// Checks the answer and also which user is reported. A device or service never blocks its own
// kind, and USB follows rules of its own.
TEST_F(StorageAvailability, AnInterfaceIsTakenByTheFirstOtherDeviceOrServiceOnIt) {
  struct Row {
    const char* what;
    std::vector<Device> devices;
    Services services;
    // Askers and users share one numbering: 1 printer, 3 barcode reader, 6 drop to cursor, 7 KVEL,
    // 9 Trovanelle. The interfaces are 0 USB, 1 USB-RS232 and 3 Bluetooth.
    int32_t who;
    int32_t iface;
    bool free;
    int32_t user;  // when taken
  };
  Services none;
  Services kvelBt;
  kvelBt.kvel = true;
  kvelBt.kvelInterface = 3;
  Services trovanelleBt;
  trovanelleBt.trovanelle = true;
  trovanelleBt.trovanelleInterface = 3;
  Services dropToCursorBt;
  dropToCursorBt.dropToCursor = true;
  dropToCursorBt.dropToCursorInterface = 3;
  Services allOnUsb;
  // The interfaces stay at their default 0, which puts all three services on USB.
  allOnUsb.kvel = allOnUsb.trovanelle = allOnUsb.dropToCursor = true;
  Services trovanelleUsb;
  trovanelleUsb.trovanelle = true;
  Services kvelUsb;
  kvelUsb.kvel = true;
  const std::vector<Device> printerOnRs232 = {{true, 1, 1}};
  const std::vector<Device> idlePrinter = {{false, 1, 1}};
  const std::vector<Device> printerOnUsb = {{true, 0, 1}};
  // On USB, KVEL and Trovanelle exclude only each other. With a printer and Trovanelle both there,
  // KVEL is told 9 and not 1, because the printer does not count.
  const Row rows[] = {
      {"a printer holds USB-RS232 against KVEL", printerOnRs232, none, 7, 1, false, 1},
      {"and against a barcode reader", printerOnRs232, none, 3, 1, false, 1},
      {"a printer does not hold it against a printer", printerOnRs232, none, 1, 1, true, 0},
      {"an inactive printer holds nothing", idlePrinter, none, 7, 1, true, 0},
      {"KVEL holds Bluetooth against Trovanelle", {}, kvelBt, 9, 3, false, 7},
      {"not against itself", {}, kvelBt, 7, 3, true, 0},
      {"Trovanelle holds Bluetooth against drop to cursor", {}, trovanelleBt, 6, 3, false, 9},
      {"drop to cursor holds Bluetooth against KVEL", {}, dropToCursorBt, 7, 3, false, 6},
      {"on USB KVEL meets Trovanelle", printerOnUsb, trovanelleUsb, 7, 0, false, 9},
      {"on USB Trovanelle meets KVEL", {}, kvelUsb, 9, 0, false, 7},
      {"on USB KVEL ignores the devices", printerOnUsb, none, 7, 0, true, 0},
      {"on USB drop to cursor is always free", printerOnUsb, allOnUsb, 6, 0, true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetDevices(row.devices);
    SetServices(row.services);
    // Starts at 0, the value the free rows expect back; a number left in it without a conflict
    // would fail them.
    auto user = static_cast<CFG_DeviceAndServiceType_E>(0);
    EXPECT_EQ(m_access.deviceOrServiceInterfaceIsAvailable(static_cast<CFG_DeviceAndServiceType_E>(row.who),
                                                           static_cast<CFG_DeviceInterfaceType_E>(row.iface), user),
              row.free);
    EXPECT_EQ(static_cast<int32_t>(user), row.user);
  }
}

TEST_F(StorageAvailability, InterfaceArgumentsAboveTheirRangesAreRefused) {
  // With no device and no service active nothing can be in use, so a refusal can only come from
  // the range checks.
  SetDevices({});
  SetServices({});
  struct Row {
    int32_t who;
    int32_t iface;
    int32_t user;
    const char* log;
  };
  // Each row puts one argument just above its range and keeps the others valid. The third shows
  // that the output argument is checked on entry too.
  const Row rows[] = {
      {11, 1, 0, "devAndSevType is invalid, fun: deviceOrServiceInterfaceIsAvailable, devAndSevType: 11"},
      {7, 5, 0, "interfaceType is invalid, fun: deviceOrServiceInterfaceIsAvailable, interfaceType: 5"},
      {7, 1, 11,
       "interfaceInUseDeviceName is invalid, fun: deviceOrServiceInterfaceIsAvailable, interfaceInUseDeviceName: 11"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.log);
    auto user = static_cast<CFG_DeviceAndServiceType_E>(row.user);
    const std::string log = BusinessTest::Captured([&] {
      EXPECT_FALSE(m_access.deviceOrServiceInterfaceIsAvailable(
          static_cast<CFG_DeviceAndServiceType_E>(row.who), static_cast<CFG_DeviceInterfaceType_E>(row.iface), user));
    });
    EXPECT_THAT(log, ::testing::HasSubstr(row.log));
    // A refused call leaves the caller's value as it was, even the invalid 11.
    EXPECT_EQ(static_cast<int32_t>(user), row.user);
  }
  // The highest accepted values, 10, 4 and 10, all at once; one more in any of them is a row
  // above.
  auto user = static_cast<CFG_DeviceAndServiceType_E>(10);
  EXPECT_TRUE(m_access.deviceOrServiceInterfaceIsAvailable(static_cast<CFG_DeviceAndServiceType_E>(10),
                                                           static_cast<CFG_DeviceInterfaceType_E>(4), user));
}

}  // namespace
}  // namespace MaintenanceTest
