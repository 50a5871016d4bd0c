// The device manager's printers and USB devices: adapters on pseudo-terminals with a
// printer emulator, the network printer against a loopback listener, sticks in
// sandbox folders behind a recording mount fake, the Bluetooth printer, and the
// closed entries whose ids other channels may reuse.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "DeviceManagerFixture.h"
#include "LogMessages.h"
#include "SecretScan.h"
#include "balance/system/device/SYS_DeviceAttribute.h"
#include "balance/system/device/SYS_DeviceFactory.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "device/communication/DEV_USBStorageDevice.h"
#include "system/SYS_Debug.h"
#include "system/SYS_SandboxClock.h"
#include "time/SYS_RealTimeClock_I.h"

namespace DeviceManagerTest {
namespace {
using PlatformCore::QZ_USBDEVICE_NODE_ADDED;
using PlatformCore::QZ_USBDEVICE_NODE_REMOVED;
using PlatformCore::QZ_USBDEVICE_Node_Type_E;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A pseudo-terminal linked at a device path of the sandbox; a thread plays the peer:
// it answers each "I2" with the reply (none: silent) and keeps everything else.
class PrinterEmulator {
 public:
  // Order matters here: raw mode and link are ready before the peer thread starts. If openpty
  // fails the constructor returns early with no link and no thread, and the destructor copes with
  // that because it tests each resource before it releases it.
  PrinterEmulator(const TestSupport::SandboxRoot& root, const std::string& node, std::string reply)
      : m_reply(std::move(reply)) {
    char name[128] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) return;
    // Raw mode switches off echo, line buffering and line end translation. Without it the terminal
    // would turn the "\n" of "I2\r\n" into "\r\n", so Run() would not find the query, and replies
    // could be echoed back to the master as if they were printed text.
    termios raw{};
    ::tcgetattr(m_master, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(m_master, TCSANOW, &raw);
    std::filesystem::create_directories(std::filesystem::path(root.path(node)).parent_path());
    m_link = root.path(node);
    // create_symlink throws when the path exists, so a link left at this node has to go first.
    std::filesystem::remove(m_link);
    std::filesystem::create_symlink(name, m_link);
    // Started last, since Run() uses the master descriptor and the reply from its first pass on.
    m_thread = std::thread([this] { Run(); });
  }
  ~PrinterEmulator() {
    // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
    std::error_code ignored;
    if (!m_link.empty()) std::filesystem::remove(m_link, ignored);
    // Stop and join come before the closes: Run() may still be polling m_master, and a closed
    // descriptor number could already belong to another file. The join takes about 20 ms at the
    // most when the peer is idle, the length of one poll.
    m_stop.store(true);
    if (m_thread.joinable()) m_thread.join();
    if (m_master >= 0) ::close(m_master);
    if (m_slave >= 0) ::close(m_slave);
  }
  int queries() const { return m_queries.load(); }
  // Returns a copy of what arrived so far, without the queries. The peer thread fills it after the
  // sender's write has returned, so a test that expects certain text polls with waitFor instead of
  // reading once.
  std::string printed() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_printed;
  }

 private:
  // Collects the bytes in pending, takes each complete query out of it, then publishes the rest
  // under the lock. The text is not cut between reads, so printed() shows the whole session since
  // the pty was opened.
  void Run() {
    std::string pending;
    while (!m_stop.load()) {
      pollfd p{m_master, POLLIN, 0};
      // The 20 ms limit lets the loop see m_stop when nothing is sent. A timeout and an error both
      // lead back to the stop test.
      if (::poll(&p, 1, 20) <= 0) continue;
      char buffer[256];
      const ssize_t n = ::read(m_master, buffer, sizeof buffer);
      if (n <= 0) continue;
      pending.append(buffer, static_cast<size_t>(n));
      size_t at;
      // Searching the collected text, not the last read, finds a query that was split: "I2\r"
      // stays in pending until "\n" comes. For "abI2\r\nc" the four bytes at position 2 are
      // erased, one query is counted and "abc" is left as printed text.
      while ((at = pending.find("I2\r\n")) != std::string::npos) {
        pending.erase(at, 4);
        ++m_queries;
        // An empty reply plays the silent adapter: the query is counted but nothing goes back. The
        // odd cast drops the result of write without a compiler warning.
        if (!m_reply.empty()) (void)!::write(m_master, m_reply.data(), m_reply.size());
      }
      std::lock_guard<std::mutex> lock(m_mutex);
      m_printed = pending;
    }
  }
  std::string m_reply;
  std::string m_link;
  int m_master{-1};
  // Held open for the emulator's whole life. If the manager's side were the sole user of the
  // slave, its close would hang up the master and the peer's reads would fail until the next open.
  int m_slave{-1};
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_queries{0};
  std::mutex m_mutex;
  std::string m_printed;
  // Declared after the members that Run() uses, so they are all constructed before the thread can
  // exist.
  std::thread m_thread;
};

// The printer also gets its character-set selection when its channel opens.
bool endsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the subtraction would wrap for a text shorter than the end,
  // and compare throws for a start beyond the text.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Gives the same properties for any device asked about, since the path is ignored. Before the
// first Serial() call the table is empty and Read still answers kOk, so a test that depends on a
// serial sets it before it plugs.
class SerialTable : public SYS_UdevPropertySource_I {
 public:
  Result Read(const std::string&, Properties& properties) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    properties = table;
    return Result::kOk;
  }
  // Replaces the whole table, so an earlier serial is gone. The lock keeps a Read from another
  // thread from copying a half-built map.
  void Serial(const std::string& serial) {
    std::lock_guard<std::mutex> lock(m_mutex);
    table = {{"ID_VENDOR", "FTDI"}, {"ID_SERIAL_SHORT", serial}};
  }
  Properties table;

 private:
  std::mutex m_mutex;
};

// Mounts nothing and reports success for each call. The folders below the mount point are
// therefore plain sandbox folders, and a test has to create whatever the stick should contain.
class RecordingMounts : public SYS_MountPort_I {
 public:
  // Node and mount point alone are recorded; the file system and the flags are dropped, so the
  // expectations on Calls() say nothing about them.
  bool mount(const std::string& node, const std::string& mountPoint, const std::string&, bool, bool, bool,
             const std::string&) override {
    Add("mount " + node + " " + mountPoint);
    return true;
  }
  bool umount(const std::string& mountPoint) override {
    Add("umount " + mountPoint);
    return true;
  }
  bool remount(const std::string& mountPoint, bool readOnly, bool) override {
    Add("remount " + mountPoint + (readOnly ? " ro" : " rw"));
    return true;
  }
  // Answers from the switch alone: an earlier remount does not change it. The question is not
  // recorded either, so it does not disturb tests that compare the full list of calls.
  bool isReadOnly(const std::string&, bool& readOnly) override {
    readOnly = writeProtected.load();
    return true;
  }
  std::atomic<bool> writeProtected{false};  // the stick's switch
  // A copy made under the lock, because calls may be added from another thread while the test
  // compares.
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return calls;
  }

 private:
  void Add(const std::string& call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    calls.push_back(call);
  }
  std::mutex m_mutex;
  std::vector<std::string> calls;
};

// The remounts the stick device asked for, as its log lines tell them.
std::vector<std::string> Remounts(const std::string& log) {
  std::vector<std::string> remounts;
  const std::string key = "RemountMountPoint: mount_point: ";
  // Cuts out what follows the key up to the line's end, for example "/media/dev/sda1 readonly: 0".
  // If the last line has no newline, find gives npos and substr shortens the oversized length to
  // the end of the log.
  for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) {
    const size_t end = log.find('\n', at);
    remounts.push_back(log.substr(at + key.size(), end - at - key.size()));
  }
  return remounts;
}

// Global because the statfs hook is a plain function with no object to hold state; atomic because
// the manager may ask from another thread than the one that sets it.
std::atomic<uint64_t> g_available{0};
// Reports a stick of 8 GiB with g_available bytes left, whatever path is asked, and 0 for success.
// Tests can so move the free space by a single byte without touching the disk.
int FakeStatfs(const char*, uint64_t& total, uint64_t& available) {
  total = 8ULL << 30;
  available = g_available.load();
  return 0;
}
// Really writes the first half and returns that count, as a full disk might: for 10 bytes it
// writes 5 and returns 5, which is no error code but still not the whole amount.
long ShortWrite(int fd, const void* data, unsigned long size) { return static_cast<long>(::write(fd, data, size / 2)); }

// Puts the fakes in place through static hooks of the device classes. The hooks outlive a single
// test, so whatever is set here or in a test body must be taken back in TearDown.
class Devices : public DeviceManagerFixture {
 protected:
  void SetUp() override {
    DeviceManagerFixture::SetUp();
    // A failed ASSERT in the base SetUp leaves that function but not this one, so the failure has
    // to be asked for before going on.
    if (HasFatalFailure()) return;
    SYS_DevicePrinter_C::SetQueryTimeScale(0.02);
    SYS_DeviceAttribute_C::SetPropertySource(&udev);
    SYS_DeviceUSBStorage_C::SetMountPort(&mounts);
    // 1 GiB is well above the 400 MiB limit that TheStickTest probes, so the other tests do not
    // meet it by accident.
    g_available.store(1ULL << 30);
    SYS_DeviceManager_C::SetStatfs(&FakeStatfs);
    settle();  // the fixture's own settings write reaches nobody later
  }
  // The property source and the mount port are members of this object; left in place, the hooks
  // would point at destroyed objects in the next test. The write hook is cleared too, since a test
  // body may have set it.
  void TearDown() override {
    SYS_DeviceManager_C::SetStatfs(nullptr);
    SYS_DeviceManager_C::SetWrite(nullptr);
    SYS_DeviceUSBStorage_C::SetMountPort(nullptr);
    SYS_DeviceAttribute_C::SetPropertySource(nullptr);
    SYS_DevicePrinter_C::SetQueryTimeScale(1.0);
    DeviceManagerFixture::TearDown();
  }
  // What the USB monitor does for a plug and for a removal.
  static void plug(QZ_USBDEVICE_Node_Type_E type, const std::string& node, const std::string& fileSystem = "vfat") {
    // Both calls belong to one plug: the first brings the file system, the second the path below
    // /sys. An events index taken before plug() therefore covers the events of both.
    manager()->Connect(type, node, fileSystem);
    manager()->OnUSBDeviceStatusChanged(type, QZ_USBDEVICE_NODE_ADDED, node, "/sys/devices/usb1/1-1");
  }
  static void unplug(QZ_USBDEVICE_Node_Type_E type, const std::string& node) {
    manager()->Disconnect(type, node);
    manager()->OnUSBDeviceStatusChanged(type, QZ_USBDEVICE_NODE_REMOVED, node, "/sys/devices/usb1/1-1");
  }
  // One active settings entry of 60025.
  static void DeviceEntry(uint8_t* b, size_t slot, int32_t interface, int32_t type, int32_t model, int32_t lineEnd) {
    // Entries start after an 8 byte header, so slot 1 begins at 8 + sizeof(CFG_DeviceInfo_ST). The
    // offsets below are written by hand and have to follow the layout of that structure.
    uint8_t* e = b + 8 + slot * sizeof(CFG_DeviceInfo_ST);
    // Clears the slot first, so fields not named here are zero. Callers that add an address, a
    // port or a code must do it after this call or it is wiped.
    std::memset(e, 0, sizeof(CFG_DeviceInfo_ST));
    e[0] = 1;
    PutU32(e, 4, static_cast<uint32_t>(interface));
    PutU32(e, 8, static_cast<uint32_t>(type));
    PutU32(e, 16, static_cast<uint32_t>(model));
    PutU32(e, 40, CFG_BAUD_9600);
    PutU32(e, 44, CFG_BITS_8_NO);
    PutU32(e, 56, static_cast<uint32_t>(lineEnd));
  }
  std::vector<std::string> eventsSince(size_t from) {
    auto all = events();
    // The clamp keeps the start within the list: with from = 5 and three events the result is
    // empty instead of an iterator past the end.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
  }
  // Opens loopback servers until one gets the id; it stays open, the others close.
  static bool ChannelWithId(int wanted, uint16_t& port) {
    // Gives up at once when a channel can't be opened and after 12 tries without the wanted id.
    // The port is set on success alone, which is why callers assert the result before they use it.
    for (int tries = 0; tries < 12; ++tries) {
      SYS_Service_ST kvel;
      kvel.interfaceType = CFG_INTERFACE_NETWORK;
      kvel.port = freePort();
      // The try's number gives each channel a node name of its own.
      kvel.deviceNodeName = "reuse" + std::to_string(tries);
      int id = -1;
      if (!SYS_ServiceQZKVEL_C::addChannel(kvel, 0, id)) return false;
      if (id == wanted) {
        port = kvel.port;
        return true;
      }
      SYS_ServiceQZKVEL_C::removeChannel(id);
    }
    return false;
  }
  SerialTable udev;
  RecordingMounts mounts;
};

// ---- adapters ----

TEST_F(Devices, ADetectedPrinterOpensAndPrintsTheTestPageBetweenItsEvents) {
  // Offset 0 holds the line end and offset 4 the character set. Both are set to values other than
  // 0, so that the zeros expected from the opened printer can't have come from here.
  Change(50026, [](uint8_t* b) { PutU32(b, 0, CFG_LINEEND_LF), PutU32(b, 4, CFG_CHARACTER_ANSI); });
  settle();
  start();
  // The emulator has to be linked before the plug, because the query goes out while plug() runs;
  // the count is checked right after it returns.
  PrinterEmulator printer(*m_root, "/dev/ttyUSB0", "I2 A \"RX-20\"\r\n");
  // Taken after the start, so the events of starting up are left out of the comparison.
  const size_t from = events().size();
  plug(PlatformCore::QZ_USBDEVICE_NODE_TTY, "/dev/ttyUSB0");
  EXPECT_GE(printer.queries(), 1);
  EXPECT_THAT(eventsSince(from), ElementsAre("OnBalanceEvent 69", "OnBalanceEvent 88"));
  const auto devices = manager()->DeviceList();
  ASSERT_EQ(devices.size(), 1u);
  EXPECT_EQ(devices[0].printerModel, CFG_PRINTER_MODEL_RX20);
  // A model 2 printer keeps line end and character set 0 whatever 50026 holds.
  std::vector<CFG_DeviceInfo_ST> usb;
  manager()->getUSBDeviceSettingsList(usb);
  ASSERT_EQ(usb.size(), 1u);
  EXPECT_EQ(usb[0].lineEnd, 0);
  EXPECT_EQ(usb[0].characterSet, 0);

  // The user interface's settings of a model 2 printer leave 50026 as it is.
  CFG_DeviceInfo_ST info{};
  info.interfaceType = CFG_INTERFACE_USB;
  info.deviceType = CFG_DEVICE_PRINTER;
  info.printerModel = CFG_PRINTER_MODEL_RX20;
  // A value different from the stored LF: if the setting did leak into 50026, the check of byte 0
  // below would show it.
  info.lineEnd = CFG_LINEEND_TAB;
  EXPECT_TRUE(manager()->setDeviceSettings(CFG_DEVICE_PRINTER, info));
  settle();
  auto stored = std::make_unique<BALTypes>();
  uint32_t length = 0;
  UTL_DataOwner_C::Instance()->GetUserData(50026, *stored, length);
  EXPECT_EQ(stored->bytes[0], CFG_LINEEND_LF);
  EXPECT_EQ(stored->bytes[4], CFG_CHARACTER_ANSI);

  const size_t before = events().size();
  EXPECT_TRUE(manager()->printTestPage());
  // The two events are there when printTestPage returns, while the text still has to pass through
  // the pty and the peer thread; hence a direct check here and a wait below.
  EXPECT_THAT(eventsSince(before), ElementsAre("OnBalanceEvent 132", "OnBalanceEvent 133"));
  // Lines end in CR LF although 50026 holds LF, in keeping with the printer's own line end 0. Only
  // the end is compared, since the character set selection comes before the page.
  EXPECT_TRUE(DevMngrTest::waitFor([&] { return endsWith(printer.printed(), "QUORBEL PRALDE\r\nTEST PRINT\r\n"); }))
      << testing::PrintToString(printer.printed());
}

TEST_F(Devices, AKnownAdapterIsNotQueriedAndOpensKvel) {
  Change(50110, [](uint8_t* b) { KvelSettings(b, true, CFG_INTERFACE_USB_RS232, 0); });
  settle();
  start();
  udev.Serial("FT01");
  // The serial must be stored before the plug: it is what marks the adapter as known and spares it
  // the query.
  ASSERT_TRUE(manager()->addUSBRS232AdapaterID("FT01"));
  // This peer would answer like a printer, so zero queries and an empty device list show that it
  // was not asked, not that it kept silent.
  PrinterEmulator adapter(*m_root, "/dev/ttyUSB1", "I2 A \"RX-20\"\r\n");
  plug(PlatformCore::QZ_USBDEVICE_NODE_TTY, "/dev/ttyUSB1");
  EXPECT_EQ(adapter.queries(), 0);
  EXPECT_TRUE(manager()->DeviceList().empty());
  const auto list = manager()->ServiceList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].serviceType, CFG_SERVICE_KVEL);
  EXPECT_EQ(list[0].interfaceType, CFG_INTERFACE_USB_RS232);
  EXPECT_EQ(list[0].deviceNodeName, "/dev/ttyUSB1");
  unplug(PlatformCore::QZ_USBDEVICE_NODE_TTY, "/dev/ttyUSB1");
  EXPECT_TRUE(manager()->ServiceList().empty());
}

TEST_F(Devices, ASilentAdaptersSerialIsStoredAndTheNextPlugSkipsTheQuery) {
  start();
  udev.Serial("FT02");
  {
    // The inner scope ends this emulator before the next one takes the same node. Were both alive,
    // the first one's destructor would remove the second one's link.
    PrinterEmulator adapter(*m_root, "/dev/ttyUSB2", "");
    plug(PlatformCore::QZ_USBDEVICE_NODE_TTY, "/dev/ttyUSB2");
    // At least one, since the number of repeats for a silent peer is not what this test fixes.
    EXPECT_GE(adapter.queries(), 1);
    EXPECT_TRUE(manager()->checkUSBRS232AdapaterID("FT02"));
    unplug(PlatformCore::QZ_USBDEVICE_NODE_TTY, "/dev/ttyUSB2");
  }
  PrinterEmulator again(*m_root, "/dev/ttyUSB2", "");
  plug(PlatformCore::QZ_USBDEVICE_NODE_TTY, "/dev/ttyUSB2");
  // The new emulator counts from 0, so this concerns the second plug alone.
  EXPECT_EQ(again.queries(), 0);
}

TEST_F(Devices, WithEverySerialSlotUsedTheServicesStillOpenAndNothingIsStored) {
  Change(50110, [](uint8_t* b) { KvelSettings(b, true, CFG_INTERFACE_USB_RS232, 0); });
  Change(50029, [](uint8_t* b) {
    // Fills 16 slots of 128 bytes with S0 to S15; the last one starts at byte 1920. No slot is
    // left for another serial.
    for (size_t slot = 0; slot < 16; ++slot) PutText(b, slot * 128, 128, "S" + std::to_string(slot));
  });
  settle();
  start();
  udev.Serial("FT03");
  PrinterEmulator adapter(*m_root, "/dev/ttyUSB3", "");
  plug(PlatformCore::QZ_USBDEVICE_NODE_TTY, "/dev/ttyUSB3");
  EXPECT_EQ(services(CFG_SERVICE_KVEL), 1u);
  EXPECT_FALSE(manager()->checkUSBRS232AdapaterID("FT03"));
  // The last slot still holds its serial, so the new one did not push it out.
  EXPECT_TRUE(manager()->checkUSBRS232AdapaterID("S15"));
}

TEST_F(Devices, APrinterConfiguredOnTheAdapterInterfaceOpensOnAFreshAdapter) {
  Change(60025, [&](uint8_t* b) { DeviceEntry(b, 0, CFG_INTERFACE_USB_RS232, CFG_DEVICE_PRINTER, 3, CFG_LINEEND_CR); });
  settle();
  start();
  udev.Serial("FT04");
  // The reply names the model that the entry configures, so the query and the settings agree.
  PrinterEmulator printer(*m_root, "/dev/ttyUSB4", "I2 A \"RX-30\"\r\n");
  const size_t from = events().size();
  plug(PlatformCore::QZ_USBDEVICE_NODE_TTY, "/dev/ttyUSB4");
  // Event 70 is what a printer that answers but is not opened raises, as the test with the
  // configured network printer shows.
  EXPECT_THAT(eventsSince(from), Not(testing::Contains("OnBalanceEvent 70")));
  const auto devices = manager()->DeviceList();
  ASSERT_EQ(devices.size(), 1u);
  EXPECT_EQ(devices[0].interfaceType, CFG_INTERFACE_USB_RS232);
  // Here the configured line end is kept, unlike the model 2 printer above, which reports 0
  // whatever is configured.
  EXPECT_EQ(devices[0].lineEnd, CFG_LINEEND_CR);
  CFG_DeviceStatus_E status{};
  manager()->getDeviceStatus(CFG_DEVICE_PRINTER, status);
  EXPECT_EQ(status, CFG_DEVICE_STATUS_CONNECTED);
  // The adapter is remembered: a settings change reopens the printer on it.
  Change(60025, [&](uint8_t* b) { DeviceEntry(b, 0, CFG_INTERFACE_USB_RS232, CFG_DEVICE_PRINTER, 3, CFG_LINEEND_LF); });
  settle();
  // Asserted before the index below, which would read past an empty list if the printer had not
  // been reopened.
  ASSERT_EQ(manager()->DeviceList().size(), 1u);
  EXPECT_EQ(manager()->DeviceList()[0].lineEnd, CFG_LINEEND_LF);
  EXPECT_TRUE(manager()->printTestPage());
  // The text now ends its lines with a bare LF, so the changed setting has reached the output and
  // not just the list.
  EXPECT_TRUE(DevMngrTest::waitFor([&] { return endsWith(printer.printed(), "QUORBEL PRALDE\nTEST PRINT\n"); }))
      << testing::PrintToString(printer.printed());
}

TEST_F(Devices, TwoEntriesOnTheAdapterInterfaceOpenNothing) {
  Change(60025, [&](uint8_t* b) {
    // Two active entries claim the one adapter and differ in the model. The outcome is that
    // neither opens, rather than the first one winning.
    DeviceEntry(b, 0, CFG_INTERFACE_USB_RS232, CFG_DEVICE_PRINTER, 2, 0);
    DeviceEntry(b, 1, CFG_INTERFACE_USB_RS232, CFG_DEVICE_PRINTER, 3, 0);
  });
  settle();
  start();
  udev.Serial("FT05");
  PrinterEmulator printer(*m_root, "/dev/ttyUSB5", "");
  // Created after the start, so the log line must come from the plug itself.
  DevMngrTest::LogCapture capture;
  plug(PlatformCore::QZ_USBDEVICE_NODE_TTY, "/dev/ttyUSB5");
  EXPECT_THAT(capture.take(), HasSubstr("USB-RS232 settings is empty"));
  EXPECT_TRUE(manager()->DeviceList().empty());
}

TEST_F(Devices, AnAnsweringPrinterIsNotOpenedWhileANetworkPrinterIsConfigured) {
  Change(60025, [&](uint8_t* b) { DeviceEntry(b, 0, CFG_INTERFACE_NETWORK, CFG_DEVICE_PRINTER, 2, 0); });
  settle();
  start();
  udev.Serial("FT06");
  PrinterEmulator printer(*m_root, "/dev/ttyUSB6", "I2 A \"USB-RX10\"\r\n");
  const size_t from = events().size();
  plug(PlatformCore::QZ_USBDEVICE_NODE_TTY, "/dev/ttyUSB6");
  // Event 70 stands where a printer that is opened raises 69; 88 follows in both cases.
  EXPECT_THAT(eventsSince(from), ElementsAre("OnBalanceEvent 70", "OnBalanceEvent 88"));
  // The test reports no network link, so the list stays empty of the configured network printer
  // too.
  EXPECT_TRUE(manager()->DeviceList().empty());
}

TEST_F(Devices, ATestPageWithoutAPrinterRaisesNothing) {
  start();
  const size_t from = events().size();
  EXPECT_FALSE(manager()->printTestPage());
  EXPECT_TRUE(eventsSince(from).empty());
}

// ---- the network printer ----

TEST_F(Devices, TheNetworkPrinterFollowsTheLinkAndItsAddress) {
  // A real listener on the loopback address, so the printer's connection finds a peer without any
  // network.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  const uint16_t port = freePort();
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  const auto configure = [&](uint16_t p, int32_t lineEnd) {
    Change(60025, [&](uint8_t* b) {
      // DeviceEntry clears the slot, so the address at offset 20 and the port at offset 36 are
      // written after it. The address field takes 16 bytes.
      DeviceEntry(b, 0, CFG_INTERFACE_NETWORK, CFG_DEVICE_PRINTER, 2, lineEnd);
      PutText(b + 8, 20, 16, "127.0.0.1");
      PutU16(b + 8, 36, p);
    });
    settle();
  };
  configure(port, CFG_LINEEND_CRLF);
  start();
  manager()->OnNetWorkStatusChanged(true);
  ASSERT_EQ(manager()->DeviceList().size(), 1u);
  // The connection id is the test's means to tell a kept connection from a reopened one: same id,
  // same connection.
  const int first = manager()->DeviceList()[0].connectionId;
  configure(port, CFG_LINEEND_LF);  // the line end alone does not reopen it
  ASSERT_EQ(manager()->DeviceList().size(), 1u);
  EXPECT_EQ(manager()->DeviceList()[0].connectionId, first);
  // The test opens no listener on this port. What counts is that the entry was replaced and
  // carries the new port, not that a peer accepted it.
  configure(static_cast<uint16_t>(port + 1), CFG_LINEEND_LF);
  ASSERT_EQ(manager()->DeviceList().size(), 1u);
  EXPECT_NE(manager()->DeviceList()[0].connectionId, first);
  EXPECT_EQ(manager()->DeviceList()[0].port, port + 1);
  const size_t from = events().size();
  manager()->OnNetWorkPrinterStatusChanged(true);
  EXPECT_THAT(eventsSince(from), ElementsAre("OnBalanceEvent 78"));
  // Loss of the link alone empties the list; the settings entry is still there.
  manager()->OnNetWorkStatusChanged(false);
  EXPECT_TRUE(manager()->DeviceList().empty());
  ::close(listener);
}

// ---- sticks ----

class Sticks : public Devices {
 protected:
  // The same pair of calls as plug(), with the stick's content created in between. For "/dev/sda1"
  // the folder is "/media/dev/sda1/QUORBEL PRALDE" below the sandbox root; it is what makes the
  // stick a valid one.
  void plugStick(const std::string& node, bool valid) {
    manager()->Connect(PlatformCore::QZ_USBDEVICE_NODE_DISK, node, "vfat");
    // Has to be there before the status change below, the last step of the plug. The mount fake
    // leaves the folder in place, so a node plugged as valid once stays so within a test.
    if (valid) std::filesystem::create_directories(m_root->path("/media" + node + "/QUORBEL PRALDE"));
    manager()->OnUSBDeviceStatusChanged(PlatformCore::QZ_USBDEVICE_NODE_DISK, QZ_USBDEVICE_NODE_ADDED, node, "/sys/x");
  }
};

TEST_F(Sticks, AValidStickMountsBelowTheMediaFolderAndASecondIsNotUsed) {
  start();
  plugStick("/dev/sda1", true);
  EXPECT_THAT(mounts.Calls(), ElementsAre("mount /dev/sda1 /media/dev/sda1"));
  std::string path;
  ASSERT_TRUE(manager()->getUSBStoragePath(path));
  // The manager names the path as the device sees it, without the sandbox root; the test adds the
  // root through m_root->path() to reach the folder on disk.
  EXPECT_EQ(path, "/media/dev/sda1");
  EXPECT_TRUE(std::filesystem::is_directory(m_root->path(path)));
  EXPECT_TRUE(manager()->isUSBDeviceNodeTypeMemoryStickConnected());
  const size_t from = events().size();
  plugStick("/dev/sdb1", true);
  // Event 71 is raised instead of a second entry, and the first stick stays the one in use.
  EXPECT_THAT(eventsSince(from), ElementsAre("OnBalanceEvent 71", "OnBalanceEvent 88"));
  ASSERT_EQ(manager()->DeviceList().size(), 1u);
  EXPECT_EQ(manager()->DeviceList()[0].deviceNodeName, "/dev/sda1");
  const size_t removed = events().size();
  unplug(PlatformCore::QZ_USBDEVICE_NODE_DISK, "/dev/sda1");
  // The order is part of the check: ElementsAre compares position by position.
  EXPECT_THAT(eventsSince(removed), ElementsAre("OnBalanceEvent 658", "OnBalanceEvent 69"));
  EXPECT_TRUE(manager()->DeviceList().empty());
  EXPECT_FALSE(manager()->getUSBStoragePath(path));
}

// The export channel asks the setting access: a write-protected stick says so with
// event 101, a writable one raises nothing.
TEST_F(Sticks, AWriteProtectedStickIsReportedToTheExportChannel) {
  start();
  // Set before the plug, so the stick has its switch on from the first moment.
  mounts.writeProtected.store(true);
  plugStick("/dev/sda1", true);
  // Taken after the plug, so the event expected below can't be one that the plug raised.
  size_t from = events().size();
  EXPECT_TRUE(BalanceInterface::IMP_SettingAccess_C::Instance()->USBStorageWriteProtected());
  EXPECT_THAT(eventsSince(from), ElementsAre("OnBalanceEvent 101"));
  unplug(PlatformCore::QZ_USBDEVICE_NODE_DISK, "/dev/sda1");
  mounts.writeProtected.store(false);
  plugStick("/dev/sda1", true);
  from = events().size();
  EXPECT_FALSE(BalanceInterface::IMP_SettingAccess_C::Instance()->USBStorageWriteProtected());
  EXPECT_THAT(eventsSince(from), ::testing::IsEmpty());
}

TEST_F(Sticks, AnInvalidFirstStickIsReplaced) {
  start();
  plugStick("/dev/sda1", false);
  const size_t from = events().size();
  plugStick("/dev/sdb1", true);
  EXPECT_THAT(eventsSince(from),
              ElementsAre("OnBalanceEvent 69", "OnBalanceEvent 69", "OnBalanceEvent 89", "OnBalanceEvent 88"));
  ASSERT_EQ(manager()->DeviceList().size(), 1u);
  EXPECT_EQ(manager()->DeviceList()[0].deviceNodeName, "/dev/sdb1");
  // Contains instead of a full comparison, as the list also holds the mounts of the two sticks.
  EXPECT_THAT(mounts.Calls(), testing::Contains("umount /media/dev/sda1"));
}

TEST_F(Sticks, ANodeOutsideDevIsRefused) {
  start();
  // Covers climbing out with "..", a folder other than /dev, an empty name after "/dev/" and a
  // path without a leading slash.
  for (const char* node : {"/dev/../etc", "/dev/sda/../../x", "/tmp/sda1", "/dev/", "sda1"}) {
    DevMngrTest::LogCapture capture;
    // Plugged as not valid, so the helper creates no folder. With true it would itself make the
    // path that the last check expects to be absent.
    plugStick(node, false);
    EXPECT_THAT(capture.take(), HasSubstr("Stick node refused")) << node;
    EXPECT_TRUE(manager()->DeviceList().empty()) << node;
  }
  EXPECT_TRUE(mounts.Calls().empty());
  // "/media" + "/dev/../etc" resolves to "/media/etc", so a folder there would mean that the first
  // node had been used for a mount point.
  EXPECT_FALSE(std::filesystem::exists(m_root->path("/media/etc")));
}

// The balance's log files, exported from the screens: one folder named by the time of
// the export per call on the balance's clock (here years from the machine's), holding a
// copy of each ".log" file.
TEST_F(Sticks, EachLogExportMakesOneDatedFolderOfLogCopies) {
  namespace fs = std::filesystem;
  std::time_t moment = 0;
  ASSERT_TRUE(Utilities::ParseLocalClock("2031-05-17T08:30:00", moment));
  // Fixes the date part of the folder names. The clock runs on from here, which is why the
  // expected names leave some room.
  ASSERT_TRUE(Utilities::SetSandboxClockTo(moment));
  start();
  plugStick("/dev/sda1", true);
  const std::string logs = Utilities::getLogFilePath();
  fs::create_directories(logs);
  std::ofstream(logs + "/belsora.log") << "first\n";
  std::ofstream(logs + "/belsora-1.log") << "second\n";
  // The counterexample: it lies beside the logs but must not turn up in an export folder.
  std::ofstream(logs + "/notes.txt") << "not a log\n";
  // Skips the folder that marks the stick as valid and sorts the rest, since directory_iterator
  // promises no order.
  const auto folders = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_root->path("/media/dev/sda1")))
      if (entry.path().filename() != "QUORBEL PRALDE") names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  };
  auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
  // Reads the second from the balance's own clock, the one that names the folders; the machine's
  // clock may change its second at another moment.
  const auto second = [] {
    Utilities::SYS_Clock_ST clock{};
    PlatformCore::SYS_RealTimeClock_I::GetClock(clock);
    return clock.time.second;
  };
  ASSERT_TRUE(access->exportBalanceLog());
  // The folder names have whole seconds: the next export comes in the next one.
  for (const uint8_t first = second(); second() == first;) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(access->exportBalanceLog());
  const std::vector<std::string> names = folders();
  ASSERT_EQ(names.size(), 2u);
  // The clock starts at 08:30:00, so minute 31 is allowed for a slow run and the seconds are free.
  // regex_match needs the whole name to fit, so a suffix would fail.
  const std::regex dated("2031-05-17-08-3[01]-[0-9]{2}");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(std::regex_match(name, dated));
    const std::string folder = m_root->path("/media/dev/sda1/" + name);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    EXPECT_THAT(files, ElementsAre("belsora-1.log", "belsora.log"));
    std::ifstream copy(folder + "/belsora.log");
    std::string line;
    std::getline(copy, line);
    // Checks the content too, so that an empty file of the right name would not pass as a copy.
    EXPECT_EQ(line, "first");
  }
  unplug(PlatformCore::QZ_USBDEVICE_NODE_DISK, "/dev/sda1");
  EXPECT_FALSE(access->exportBalanceLog()) << "no stick";
}

TEST_F(Sticks, TheStickTest) {
  start();
  EXPECT_EQ(manager()->usbStickTest(0), 1);
  plugStick("/dev/sda1", true);
  const std::string file = m_root->path("/media/dev/sda1/testfile1.txt");
  // The argument 1 gives 1 even with a valid stick, the same answer as for no stick at all.
  EXPECT_EQ(manager()->usbStickTest(1), 1);
  // Exactly 400 MiB, 419430400 bytes, is still too little and gives 4; one byte more, 419430401,
  // passes below. The limit itself is thus on the refusing side.
  g_available.store(400ULL << 20);
  {
    DevMngrTest::LogCapture capture;
    EXPECT_EQ(manager()->usbStickTest(0), 4);
    // No remount was asked for, so the space is checked before the stick is made writable.
    EXPECT_TRUE(Remounts(capture.take()).empty());
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  g_available.store((400ULL << 20) + 1);
  {
    DevMngrTest::LogCapture capture;
    EXPECT_EQ(manager()->usbStickTest(0), 0);
    // Writable for the test, then as the stick was before: writable.
    EXPECT_THAT(Remounts(capture.take()), ElementsAre("/media/dev/sda1 readonly: 0", "/media/dev/sda1 readonly: 0"));
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  // The hook stays set until TearDown. A short count gives 2, and the partly written file must be
  // removed just as after a good run.
  SYS_DeviceManager_C::SetWrite(&ShortWrite);
  EXPECT_EQ(manager()->usbStickTest(0), 2);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(manager()->isFreeSizeSmall("/media/dev/sda1", 501));
  EXPECT_TRUE(manager()->isFreeSizeSmall("/media/dev/sda1", 100));
}

// A stick present when the monitor starts, as the event source enumerates it.
class PresentStick final : public PlatformCore::device::DEV_USBEventSource_I {
 public:
  // The pipe supplies a descriptor that can be waited on but does not become readable, as nothing
  // is written to it. If it can't be made, both ends stay -1.
  PresentStick() { (void)!::pipe2(m_pipe, O_CLOEXEC); }
  ~PresentStick() override {
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
  }
  bool Open(const std::vector<std::string>&) override { return true; }
  int GetDescriptor() const override { return m_pipe[0]; }
  // No event arrives later, so the stick can be reported by Enumerate alone.
  bool Receive(PlatformCore::device::DEV_USBEvent_ST&) override { return false; }
  std::vector<PlatformCore::device::DEV_USBEvent_ST> Enumerate(const std::vector<std::string>& subsystems) override {
    // Answers just for a request that includes "block", so a listing of other subsystems does not
    // report the stick as well.
    if (std::find(subsystems.begin(), subsystems.end(), "block") == subsystems.end()) return {};
    PlatformCore::device::DEV_USBEvent_ST stick;
    stick.subsystem = "block";
    stick.node = "/dev/sdc1";
    stick.systemPath = "/sys/devices/usb1/1-1/block/sdc/sdc1";
    stick.properties = {{"ID_FS_TYPE", "vfat"}};
    return {stick};
  }

 private:
  int m_pipe[2]{-1, -1};
};

TEST_F(Sticks, TheMonitorReportsAStickPresentAtStartUp) {
  // Set before the start, so that the monitor takes its events from this source when it begins.
  PlatformCore::device::DEV_USBMonitor_C::SetEventSourceFactory([] { return std::make_unique<PresentStick>(); });
  start();
  // The test makes no plug call itself; it waits because the entry may appear after start() has
  // returned.
  EXPECT_TRUE(DevMngrTest::waitFor([] { return manager()->DeviceList().size() == 1; }));
  // The monitor is released before the factory is taken back, so the later checks and tests do not
  // run beside it.
  PlatformCore::device::DEV_USBMonitor_C::Instance()->Release();
  PlatformCore::device::DEV_USBMonitor_C::SetEventSourceFactory(nullptr);
  std::string path;
  EXPECT_TRUE(manager()->getUSBStoragePath(path));
  EXPECT_EQ(path, "/media/dev/sdc1");
  EXPECT_THAT(mounts.Calls(), ElementsAre("mount /dev/sdc1 /media/dev/sdc1"));
}

// ---- closed entries and reused ids ----

TEST_F(Sticks, AfterPowerSavingTheStickIsClosedAndItsOldIdIsLeftToOthers) {
  start();
  plugStick("/dev/sda1", true);
  // Kept from before the closing, because the entry itself loses it and shows -1 afterwards.
  const int old = manager()->DeviceList()[0].connectionId;
  EXPECT_TRUE(manager()->isStartPowerSavingMode());
  ASSERT_EQ(manager()->DeviceList().size(), 1u);
  EXPECT_EQ(manager()->DeviceList()[0].connectionId, -1);
  std::string path;
  EXPECT_FALSE(manager()->getUSBStoragePath(path));
  // The closed stick can't be remounted either, even though its entry is still listed.
  EXPECT_FALSE(manager()->remountMountPoint("/media/dev/sda1", false));
  uint16_t port = 0;
  // A loopback server now owns the stick's old id. If the removal below still used that id, it
  // would close the server, and listening(port) would tell.
  ASSERT_TRUE(ChannelWithId(old, port));
  unplug(PlatformCore::QZ_USBDEVICE_NODE_DISK, "/dev/sda1");
  EXPECT_TRUE(manager()->DeviceList().empty());
  EXPECT_TRUE(listening(port));
}

TEST_F(Devices, ARemovedBluetoothPrinterIsClosedAndItsOldIdIsLeftToOthers) {
  Change(60025, [&](uint8_t* b) {
    DeviceEntry(b, 0, CFG_INTERFACE_BLUETOOTH, CFG_DEVICE_PRINTER, 2, 0);
    // The field at 96 takes 18 bytes, 17 characters of address and the terminator; the 16 bytes of
    // the code follow at 96 + 18 = 114.
    PutText(b + 8, 96, 18, "00:11:22:33:44:55");
    PutText(b + 8, 114, 16, "4711");
  });
  settle();
  start();
  manager()->SetUSBRS232AdapterNode("/dev/ttyUSB9");
  // Runs from the plug to the end of the test, so the log check covers opening, closing and the
  // settings change.
  DevMngrTest::LogCapture capture;
  plug(PlatformCore::QZ_USBDEVICE_NODE_BLUETOOTH, "/dev/bt0");
  ASSERT_EQ(manager()->DeviceList().size(), 1u);
  const int old = manager()->DeviceList()[0].connectionId;
  // An open entry has an id of 0 or more. With -1 the search for a channel of the same id would
  // prove nothing.
  ASSERT_GE(old, 0);
  EXPECT_TRUE(manager()->removeDeviceSettings(CFG_DEVICE_PRINTER));
  EXPECT_FALSE(manager()->isBluetoothPrinterConnected());
  uint16_t port = 0;
  ASSERT_TRUE(ChannelWithId(old, port));
  // The settings change that follows drops the closed entry, and nothing else.
  Change(60025, [&](uint8_t* b) { std::memset(b + 8, 0, sizeof(CFG_DeviceInfo_ST)); });
  settle();
  EXPECT_TRUE(manager()->DeviceList().empty());
  // The server that took over the old id has survived both the closing and the dropping of the
  // entry.
  EXPECT_TRUE(listening(port));
  const std::string text = capture.take();
  // Neither the printer's address nor its code may reach the log. The address is sought in the
  // whole text, the code in what LogMessages takes from it.
  EXPECT_THAT(text, Not(HasSubstr("00:11:22:33:44:55")));
  EXPECT_FALSE(TestSupport::HoldsCode(TestSupport::LogMessages(text), "4711"));
}

TEST_F(Devices, RemovingTheDongleClosesTheBluetoothPrinter) {
  Change(60025, [&](uint8_t* b) {
    DeviceEntry(b, 0, CFG_INTERFACE_BLUETOOTH, CFG_DEVICE_PRINTER, 2, 0);
    PutText(b + 8, 96, 18, "00:11:22:33:44:56");
  });
  settle();
  start();
  manager()->SetUSBRS232AdapterNode("/dev/ttyUSB9");
  plug(PlatformCore::QZ_USBDEVICE_NODE_BLUETOOTH, "/dev/bt0");
  ASSERT_EQ(manager()->DeviceList().size(), 1u);
  EXPECT_TRUE(manager()->isBluetoothConnected());
  // Forgets the records of the opening, so the "destroyed " entry expected below belongs to the
  // unplug.
  connections.clear();
  const size_t from = events().size();
  unplug(PlatformCore::QZ_USBDEVICE_NODE_BLUETOOTH, "/dev/bt0");
  EXPECT_THAT(eventsSince(from), ElementsAre("OnBalanceEvent 83", "OnBalanceEvent 69"));
  EXPECT_TRUE(manager()->DeviceList().empty());
  EXPECT_FALSE(manager()->isBluetoothConnected());
  EXPECT_THAT(connections.events(), testing::Contains(HasSubstr("destroyed ")));
  // The adapter's node is kept when the dongle goes, and the plug that follows works without
  // setting it again.
  EXPECT_EQ(manager()->USBRS232AdapterNode(), "/dev/ttyUSB9");
  // Plugging it again opens the printer once more.
  plug(PlatformCore::QZ_USBDEVICE_NODE_BLUETOOTH, "/dev/bt0");
  EXPECT_EQ(manager()->DeviceList().size(), 1u);
}

}  // namespace
}  // namespace DeviceManagerTest
