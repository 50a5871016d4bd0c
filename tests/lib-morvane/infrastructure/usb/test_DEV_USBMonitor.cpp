// The USB hot-plug monitor with scripted device events in place of udev, and the
// device-side port's state file in the sandbox root, written by the test.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "SandboxRoot.h"
#include "ScriptedUsbEvents.h"
#include "device/usb/DEV_USBEventSpool.h"
#include "device/usb/DEV_USBMonitor.h"

using namespace PlatformCore;
using namespace PlatformCore::device;
using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using UsbTest::ScriptedFeed;
using UsbTest::ScriptedSource;

namespace {

struct Call {
  std::string what;  // "connect", "disconnect", "changed"
  int type;
  int status;
  std::string node;
  std::string extra;  // file-system type or system path
  bool operator==(const Call&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Call& call) {
  return out << call.what << "(" << call.type << "," << call.status << "," << call.node << "," << call.extra << ")";
}

class RecordingObserver : public DEV_USBObserver_I {
 public:
  void OnUSBDeviceStatusChanged(QZ_USBDEVICE_Node_Type_E type, QZ_USBDEVICE_Node_Status_E status,
                                const std::string& node, const std::string& path) override {
    add({"changed", type, status, node, path});
    onChanged();
  }
  bool Connect(QZ_USBDEVICE_Node_Type_E type, const std::string& node, const std::string& fs) override {
    add({"connect", type, 1, node, fs});
    return m_accept;
  }
  bool Disconnect(QZ_USBDEVICE_Node_Type_E type, const std::string& node) override {
    add({"disconnect", type, 0, node, ""});
    return m_accept;
  }
  virtual void onChanged() {}

  std::vector<Call> changes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Call> out;
    for (const Call& call : m_calls)
      if (call.what == "changed") out.push_back(call);
    return out;
  }
  std::vector<Call> calls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }
  bool waitForCalls(size_t count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, 5s, [&] { return m_calls.size() >= count; });
  }
  size_t countChanges(const std::string& node) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return countLocked(node);
  }
  bool waitForChanges(const std::string& node, size_t count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, 5s, [&] { return countLocked(node) >= count; });
  }
  bool m_accept{true};

 private:
  size_t countLocked(const std::string& node) const {
    size_t n = 0;
    for (const Call& call : m_calls) n += call.what == "changed" && call.node == node;
    return n;
  }
  void add(Call call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(std::move(call));
    m_changed.notify_all();
  }
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Call> m_calls;
};

DEV_USBEvent_ST ev(std::string action, std::string subsystem, std::string node, std::string path,
                   std::map<std::string, std::string> properties) {
  return DEV_USBEvent_ST{std::move(action), std::move(subsystem), std::move(node), std::move(path),
                         std::move(properties)};
}

class USBMonitor : public ::testing::Test {
 protected:
  void SetUp() override {
    DEV_USBMonitor_C::SetEventSourceFactory([feed = m_feed] { return std::make_unique<ScriptedSource>(feed); });
    m_monitor = DEV_USBMonitor_C::Instance();
  }
  void TearDown() override {
    m_monitor->Release();
    DEV_USBMonitor_C::SetEventSourceFactory(nullptr);
  }
  void start() {
    m_monitor->Subscribe(&m_observer);
    ASSERT_TRUE(m_monitor->Start());
  }
  // A marker event: once the observer has it, everything before it was handled.
  void sync() {
    const size_t before = m_observer.countChanges("marker");
    m_feed->push(ev("add", "net", "", "/sys/marker", {{"DEVTYPE", "wlan"}, {"INTERFACE", "marker"}}));
    ASSERT_TRUE(m_observer.waitForChanges("marker", before + 1));
  }
  void deliver(DEV_USBEvent_ST event) {
    m_feed->push(std::move(event));
    sync();
  }
  // The changes without the markers.
  std::vector<Call> changes() {
    std::vector<Call> out;
    for (const Call& call : m_observer.changes())
      if (call.node != "marker") out.push_back(call);
    return out;
  }
  const std::string kState = DEV_USBMonitor_C::kStatePathYocto;
  const std::string kGadget = "/dev/ttyGS0";  // the gadget's node in its changes
  // The kernel's state file changes in one step. A truncating write would let the
  // monitor read an empty file in between, a state change of its own: write the new
  // text over the old one first and cut the rest after, so that whatever the monitor
  // reads in between is the old state or the new one, never a third.
  void writeState(const std::string& devicePath, const std::string& text) {
    const std::string file = m_root.path(devicePath);
    if (::access(file.c_str(), F_OK) != 0) {
      m_root.writeFile(devicePath, text);
      return;
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(text.size())), 0);
    ::close(fd);
  }

  TestSupport::SandboxRoot m_root;
  std::shared_ptr<ScriptedFeed> m_feed = std::make_shared<ScriptedFeed>();
  RecordingObserver m_observer;
  DEV_USBMonitor_C* m_monitor{nullptr};
};

}  // namespace

TEST(USBMonitorClassifiers, TableOfScriptedDevices) {
  const std::string vid = DEV_USBMonitor_C::FootSwitchVendorId();
  struct Row {
    const char* name;
    DEV_USBEvent_ST device;
    int kind;  // -1 none
    int type;
    const char* node;
    const char* fs;
  };
  const Row rows[] = {
      {"disk without file system", ev("add", "block", "/dev/sda", "/sys/a", {{"DEVTYPE", "disk"}}), -1, 0, "", ""},
      {"partition", ev("add", "block", "/dev/sda1", "/sys/a1", {{"ID_FS_TYPE", "vfat"}}), 0, 2, "/dev/sda1", "vfat"},
      {"mmc partition", ev("add", "block", "/dev/mmcblk0p1", "/sys/m", {{"ID_FS_TYPE", "ext4"}}), -1, 0, "", ""},
      {"foot switch", ev("add", "tty", "/dev/ttyUSB0", "/sys/t", {{"ID_VENDOR_ID", vid}, {"ID_MODEL_ID", "2104"}}), 1,
       7, "/dev/ttyUSB0", ""},
      {"other pid", ev("add", "tty", "/dev/ttyUSB1", "/sys/t", {{"ID_VENDOR_ID", vid}, {"ID_MODEL_ID", "2105"}}), 1, 1,
       "/dev/ttyUSB1", ""},
      {"other vendor", ev("add", "tty", "/dev/ttyUSB2", "/sys/t", {{"ID_VENDOR_ID", "0403"}, {"ID_MODEL_ID", "2104"}}),
       1, 1, "/dev/ttyUSB2", ""},
      {"no ids", ev("add", "tty", "/dev/ttyUSB3", "/sys/t", {}), 1, 1, "/dev/ttyUSB3", ""},
      {"serial console", ev("add", "tty", "/dev/ttymxc2", "/sys/t", {}), -1, 0, "", ""},
      {"keyboard", ev("add", "input", "/dev/input/event2", "/sys/i", {{"ID_INPUT_KEYBOARD", "1"}}), 2, 3,
       "/dev/input/event2", ""},
      {"mouse", ev("add", "input", "/dev/input/event3", "/sys/i", {{"ID_INPUT_MOUSE", "1"}}), -1, 0, "", ""},
      {"bluetooth",
       ev("add", "bluetooth", "", "/sys/b",
          {{"SYSTEMD_ALIAS", "/sys/subsystem/bluetooth/devices/hci0"}, {"DEVTYPE", "host"}}),
       3, 5, "hci0", ""},
      {"bluetooth alias without slash",
       ev("add", "bluetooth", "", "/sys/b", {{"SYSTEMD_ALIAS", "hci1"}, {"DEVTYPE", "host"}}), 3, 5, "hci1", ""},
      {"bluetooth alias ending in slash",
       ev("add", "bluetooth", "", "/sys/b", {{"SYSTEMD_ALIAS", "/x/"}, {"DEVTYPE", "host"}}), 3, 5, "", ""},
      {"bluetooth link", ev("add", "bluetooth", "", "/sys/b", {{"SYSTEMD_ALIAS", "/x/hci0"}, {"DEVTYPE", "link"}}), -1,
       0, "", ""},
      {"wifi", ev("add", "net", "", "/sys/w", {{"DEVTYPE", "wlan"}, {"INTERFACE", "wlan0"}}), 4, 6, "wlan0", ""},
      {"ethernet", ev("add", "net", "", "/sys/e", {{"INTERFACE", "eth0"}}), -1, 0, "", ""},
      {"no system path", ev("add", "block", "/dev/sdb1", "", {{"ID_FS_TYPE", "vfat"}}), -1, 0, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DEV_USBEventRecord_ST record;
    EXPECT_EQ(DEV_USBMonitor_C::Classify(row.device, record), row.kind);
    EXPECT_EQ(record.type, row.type);
    EXPECT_EQ(record.nodeName, row.node);
    EXPECT_EQ(record.fileSystemType, row.fs);
    if (row.kind >= 0) {
      EXPECT_EQ(record.systemPath, row.device.systemPath);
    }
  }
}

TEST(USBMonitorClassifiers, FootSwitchVendorIdIsFourLowerCaseHexDigits) {
  const std::string vid = DEV_USBMonitor_C::FootSwitchVendorId();
  ASSERT_EQ(vid.size(), 4u);
  for (char c : vid) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << vid;
}

TEST_F(USBMonitor, EventsReachTheObserverWithTheirRecord) {
  start();
  deliver(ev("add", "block", "/dev/sda", "/sys/sda", {}));
  deliver(ev("add", "block", "/dev/sda1", "/sys/sda1", {{"ID_FS_TYPE", "vfat"}}));
  const std::string vid = DEV_USBMonitor_C::FootSwitchVendorId();
  deliver(ev("add", "tty", "/dev/ttyUSB0", "/sys/fs", {{"ID_VENDOR_ID", vid}, {"ID_MODEL_ID", "2104"}}));
  deliver(ev("remove", "tty", "/dev/ttyUSB0", "/sys/fs", {{"ID_VENDOR_ID", vid}, {"ID_MODEL_ID", "2104"}}));
  deliver(ev("change", "block", "/dev/sda1", "/sys/sda1", {{"ID_FS_TYPE", "vfat"}}));
  EXPECT_THAT(changes(), ElementsAre(Call{"changed", 2, 1, "/dev/sda1", "/sys/sda1"},
                                     Call{"changed", 7, 1, "/dev/ttyUSB0", "/sys/fs"},
                                     Call{"changed", 7, 0, "/dev/ttyUSB0", "/sys/fs"}));
  EXPECT_THAT(m_observer.calls(), Contains(Call{"connect", 2, 1, "/dev/sda1", "vfat"}));
  EXPECT_THAT(m_observer.calls(), Contains(Call{"disconnect", 7, 0, "/dev/ttyUSB0", ""}));
  EXPECT_THAT(m_feed->subsystems(), ElementsAre("tty", "input", "block", "gpio", "platform", "bluetooth", "net"));
}

TEST_F(USBMonitor, ARefusedConnectGivesNoStatusChange) {
  m_observer.m_accept = false;
  start();
  m_feed->push(ev("add", "block", "/dev/sdb1", "/sys/sdb1", {{"ID_FS_TYPE", "exfat"}}));
  m_feed->push(ev("remove", "block", "/dev/sdb1", "/sys/sdb1", {{"ID_FS_TYPE", "exfat"}}));
  ASSERT_TRUE(m_observer.waitForCalls(2));
  EXPECT_THAT(m_observer.calls(),
              ElementsAre(Call{"connect", 2, 1, "/dev/sdb1", "exfat"}, Call{"disconnect", 2, 0, "/dev/sdb1", ""}));
  EXPECT_THAT(m_observer.changes(), IsEmpty());
}

TEST_F(USBMonitor, DevicesPresentAtStartAreReported) {
  m_feed->present(ev("", "net", "", "/sys/wlan0", {{"DEVTYPE", "wlan"}, {"INTERFACE", "wlan0"}}));
  m_feed->present(ev("", "block", "/dev/sda", "/sys/sda", {}));
  start();
  sync();
  EXPECT_THAT(changes(), ElementsAre(Call{"changed", 6, 1, "wlan0", "/sys/wlan0"}));
}

// As at power-on: the platform process starts the monitor, and the device manager
// subscribes and starts it only after the start-up scan.
TEST_F(USBMonitor, AnObserverThatStartsTheRunningMonitorHearsTheDevicesPresent) {
  m_feed->present(ev("", "bluetooth", "", "/sys/hci0",
                     {{"DEVTYPE", "host"}, {"SYSTEMD_ALIAS", "/sys/subsystem/bluetooth/devices/hci0"}}));
  RecordingObserver early;
  m_monitor->Subscribe(&early);
  ASSERT_TRUE(m_monitor->Start());
  ASSERT_TRUE(early.waitForChanges("hci0", 1)) << "the start-up scan";
  start();
  ASSERT_TRUE(m_observer.waitForChanges("hci0", 1));
  sync();
  EXPECT_THAT(changes(), ElementsAre(Call{"changed", 5, 1, "hci0", "/sys/hci0"}));
  m_monitor->Unsubscribe(&early);
}

TEST_F(USBMonitor, GadgetStateChangesAreReportedOnce) {
  writeState(kState, "not attached\n");
  start();
  // Each write is an inotify event. A marker may overtake one while the thread still
  // takes the events that waited at its start: a change is awaited, and once the thread
  // waits on both, a marker shows that a write changed nothing.
  writeState(kState, "configured\n");
  ASSERT_TRUE(m_observer.waitForChanges(kGadget, 1));
  writeState(kState, "configured\n");
  sync();
  writeState(kState, "not attached\n");
  ASSERT_TRUE(m_observer.waitForChanges(kGadget, 2));
  sync();
  // The start-up read saw "not attached", equal to the initial status: nothing.
  EXPECT_THAT(changes(),
              ElementsAre(Call{"changed", 4, 1, "/dev/ttyGS0", ""}, Call{"changed", 4, 0, "/dev/ttyGS0", ""}));
  EXPECT_EQ(m_monitor->GetStatePath(), kState);
}

TEST_F(USBMonitor, TheFallbackStatePathIsWatchedWhenTheFirstChoiceIsMissing) {
  const std::string fallback = DEV_USBMonitor_C::kStatePathDebian;
  m_root.writeFile(fallback, "configured\n");
  start();
  sync();
  writeState(fallback, "suspended\n");
  ASSERT_TRUE(m_observer.waitForChanges(kGadget, 2));  // the write's event may follow the marker
  sync();
  EXPECT_THAT(changes(),
              ElementsAre(Call{"changed", 4, 1, "/dev/ttyGS0", ""}, Call{"changed", 4, 0, "/dev/ttyGS0", ""}));
  EXPECT_EQ(m_monitor->GetStatePath(), fallback);
}

TEST_F(USBMonitor, StartStopStartKeepsReporting) {
  start();
  deliver(ev("add", "block", "/dev/sda1", "/sys/sda1", {{"ID_FS_TYPE", "vfat"}}));
  const auto stopBegin = std::chrono::steady_clock::now();
  m_monitor->Stop();
  // Generous: the loop wakes on Stop instead of finishing a timed wait.
  EXPECT_LT(std::chrono::steady_clock::now() - stopBegin, 2s);
  ASSERT_TRUE(m_monitor->Start());
  deliver(ev("add", "block", "/dev/sdb1", "/sys/sdb1", {{"ID_FS_TYPE", "ntfs"}}));
  EXPECT_THAT(changes(), ElementsAre(Call{"changed", 2, 1, "/dev/sda1", "/sys/sda1"},
                                     Call{"changed", 2, 1, "/dev/sdb1", "/sys/sdb1"}));
}

namespace {
// Leaves the list from inside its own callback, and subscribes a second observer.
class LeavingObserver : public RecordingObserver {
 public:
  void onChanged() override {
    m_monitor->Unsubscribe(this);
    m_monitor->Subscribe(m_other);
  }
  DEV_USBMonitor_C* m_monitor{nullptr};
  RecordingObserver* m_other{nullptr};
};
}  // namespace

TEST_F(USBMonitor, AnObserverMayUnsubscribeInsideItsCallback) {
  LeavingObserver leaving;
  leaving.m_monitor = m_monitor;
  leaving.m_other = &m_observer;
  m_monitor->Subscribe(&leaving);
  ASSERT_TRUE(m_monitor->Start());
  m_feed->push(ev("add", "block", "/dev/sda1", "/sys/sda1", {{"ID_FS_TYPE", "vfat"}}));
  ASSERT_TRUE(leaving.waitForCalls(2));
  // The second observer hears the next event, the first one no more.
  deliver(ev("add", "block", "/dev/sdb1", "/sys/sdb1", {{"ID_FS_TYPE", "vfat"}}));
  EXPECT_EQ(leaving.changes().size(), 1u);
  EXPECT_THAT(changes(), ElementsAre(Call{"changed", 2, 1, "/dev/sdb1", "/sys/sdb1"}));
  m_monitor->Stop();
}

// ---- the devices played to a sandbox root ----

namespace {

using PlatformCore::device::DEV_ParseUSBEventText;

struct Description {
  const char* what;
  std::string text;
  bool taken;
};

// What a person or a journey writes, as udev reports it; every way out of /dev and
// /sys/devices, and everything udev never writes, refused.
TEST(USBEventSpool, DescriptionsTakenAndRefused) {
  const std::string stick =
      "SUBSYSTEM=block\nDEVNAME=/dev/sda1\nDEVPATH=/devices/usb1/1-1/block/sda/sda1\nID_FS_TYPE=vfat\n";
  const std::vector<Description> table = {
      {"a stick plugged", "ACTION=add\n" + stick, true},
      {"a present stick, no action", stick, true},
      {"a device without a node", "SUBSYSTEM=net\nDEVPATH=/devices/usb1/net/wlan0\nDEVTYPE=wlan\n", true},
      {"lines without their end and blank lines", "SUBSYSTEM=tty\n\nDEVPATH=/devices/x", true},
      {"no subsystem", "DEVNAME=/dev/sda1\nDEVPATH=/devices/x\n", false},
      {"no system path", "SUBSYSTEM=block\nDEVNAME=/dev/sda1\n", false},
      {"a system path outside /devices", "SUBSYSTEM=block\nDEVPATH=/class/block/sda\n", false},
      {"a climbing system path", "SUBSYSTEM=block\nDEVPATH=/devices/../../etc\n", false},
      {"a node outside /dev", "SUBSYSTEM=block\nDEVNAME=/etc/passwd\nDEVPATH=/devices/x\n", false},
      {"a climbing node", "SUBSYSTEM=block\nDEVNAME=/dev/../etc/passwd\nDEVPATH=/devices/x\n", false},
      {"a node ending in a slash", "SUBSYSTEM=block\nDEVNAME=/dev/sda/\nDEVPATH=/devices/x\n", false},
      {"an empty action", "ACTION=\nSUBSYSTEM=block\nDEVPATH=/devices/x\n", false},
      {"a key twice", "SUBSYSTEM=block\nSUBSYSTEM=tty\nDEVPATH=/devices/x\n", false},
      {"a lower-case key", "subsystem=block\nSUBSYSTEM=block\nDEVPATH=/devices/x\n", false},
      {"a line without =", "SUBSYSTEM=block\nDEVPATH=/devices/x\nID_FS_TYPE\n", false},
      {"a control character", "SUBSYSTEM=block\nDEVPATH=/devices/x\nID_MODEL=a\rb\n", false},
      {"a value too long", "SUBSYSTEM=block\nDEVPATH=/devices/x\nID_MODEL=" + std::string(513, 'a') + "\n", false},
  };
  for (const Description& row : table) {
    DEV_USBEvent_ST event;
    EXPECT_EQ(DEV_ParseUSBEventText(row.text, event), row.taken) << row.what;
  }
  std::string many = "SUBSYSTEM=block\nDEVPATH=/devices/x\n";
  for (int i = 0; i < 63; ++i) many += "ID_" + std::to_string(i) + "=1\n";
  DEV_USBEvent_ST event;
  EXPECT_FALSE(DEV_ParseUSBEventText(many, event)) << "65 lines";

  ASSERT_TRUE(DEV_ParseUSBEventText("ACTION=add\n" + stick, event));
  EXPECT_EQ(event.action, "add");
  EXPECT_EQ(event.subsystem, "block");
  EXPECT_EQ(event.node, "/dev/sda1");
  EXPECT_EQ(event.systemPath, "/sys/devices/usb1/1-1/block/sda/sda1");
  EXPECT_EQ(event.Get("ID_FS_TYPE"), "vfat");
  EXPECT_EQ(event.Get("DEVPATH"), "/devices/usb1/1-1/block/sda/sda1") << "every line is a property, as udev's";
}

// The monitor under a sandbox root with no source of its own: what is written below
// the root, as the run console and the journeys write it.
class SpooledUSBMonitor : public ::testing::Test {
 protected:
  void SetUp() override {
    DEV_USBMonitor_C::SetEventSourceFactory(nullptr);
    m_monitor = DEV_USBMonitor_C::Instance();
  }
  void TearDown() override { m_monitor->Release(); }
  void start() {
    m_monitor->Subscribe(&m_observer);
    ASSERT_TRUE(m_monitor->Start());
  }
  // An event file, written under a hidden name and renamed complete.
  void spool(const std::string& name, const std::string& text) {
    const std::string folder = m_root.path(PlatformCore::device::kUSBSpoolEvents);
    std::filesystem::create_directories(folder);
    const std::string hidden = folder + "/." + name;
    {
      std::ofstream out(hidden);
      out << text;
    }
    std::filesystem::rename(hidden, folder + "/" + name);
  }
  void present(const std::string& name, const std::string& text) {
    m_root.writeFile(std::string(PlatformCore::device::kUSBSpoolDevices) + "/" + name, text);
  }
  std::vector<Call> changes() { return m_observer.changes(); }

  TestSupport::SandboxRoot m_root;
  RecordingObserver m_observer;
  DEV_USBMonitor_C* m_monitor{nullptr};
};

const char kStick[] = "SUBSYSTEM=block\nDEVNAME=/dev/sda1\nDEVPATH=/devices/usb1/sda1\nID_FS_TYPE=exfat\n";
const char kReader[] =
    "SUBSYSTEM=input\nDEVNAME=/dev/input/event3\nDEVPATH=/devices/usb1/event3\nID_INPUT_KEYBOARD=1\n"
    "ID_VENDOR=Scan_Co\nID_MODEL=Reader_1\n";

TEST_F(SpooledUSBMonitor, PlayedDevicesArePresentAtStartAndPlugAndUnplugInNameOrder) {
  present("stick", kStick);
  start();
  ASSERT_TRUE(m_observer.waitForChanges("/dev/sda1", 1));
  EXPECT_THAT(m_observer.calls(), Contains(Call{"connect", 2, 1, "/dev/sda1", "exfat"}));
  // Three at once, one of them no description: the others still come, in name order.
  spool("0002", std::string("ACTION=add\n") + kReader);
  spool("0003", "ACTION=add\nSUBSYSTEM=block\nDEVNAME=/etc/x\nDEVPATH=/devices/x\n");
  spool("0004", std::string("ACTION=remove\n") + kStick);
  ASSERT_TRUE(m_observer.waitForChanges("/dev/sda1", 2));
  EXPECT_THAT(changes(), ElementsAre(Call{"changed", 2, 1, "/dev/sda1", "/sys/devices/usb1/sda1"},
                                     Call{"changed", 3, 1, "/dev/input/event3", "/sys/devices/usb1/event3"},
                                     Call{"changed", 2, 0, "/dev/sda1", "/sys/devices/usb1/sda1"}));
  // Taken files are gone; the played device list is the writer's.
  EXPECT_TRUE(std::filesystem::is_empty(m_root.path(PlatformCore::device::kUSBSpoolEvents)));
  EXPECT_TRUE(std::filesystem::exists(m_root.path(std::string(PlatformCore::device::kUSBSpoolDevices) + "/stick")));
}

TEST_F(SpooledUSBMonitor, AFileStillBeingWrittenIsNotTaken) {
  const std::string folder = m_root.path(PlatformCore::device::kUSBSpoolEvents);
  std::filesystem::create_directories(folder);
  start();
  {
    std::ofstream out(folder + "/.0001");
    out << "ACTION=add\n" << kReader;
  }
  spool("0002", std::string("ACTION=add\n") + kStick);
  ASSERT_TRUE(m_observer.waitForChanges("/dev/sda1", 1));
  EXPECT_EQ(m_observer.countChanges("/dev/input/event3"), 0u);
  EXPECT_TRUE(std::filesystem::exists(folder + "/.0001"));
}

TEST(USBEventSpool, ThePropertiesOfAPlayedDeviceAreFoundByItsSystemPath) {
  TestSupport::SandboxRoot root;
  root.writeFile(std::string(PlatformCore::device::kUSBSpoolDevices) + "/reader", kReader);
  root.writeFile(std::string(PlatformCore::device::kUSBSpoolDevices) + "/broken", "SUBSYSTEM=x\n");
  DEV_USBEvent_ST device;
  ASSERT_TRUE(PlatformCore::device::DEV_FindSpooledDevice("/sys/devices/usb1/event3", device));
  EXPECT_EQ(device.Get("ID_MODEL"), "Reader_1");
  EXPECT_FALSE(PlatformCore::device::DEV_FindSpooledDevice("/sys/devices/usb1/sda1", device));
}

}  // namespace
