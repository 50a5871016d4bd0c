#include "device/usb/DEV_USBMonitor.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>

#include "device/peripheral/linux/DEV_Linuxhelpers.h"
#include "device/usb/DEV_USBEventSpool.h"
#include "device/usb/DEV_USBVendor.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore::device {
namespace {
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/usb/DEV_USBMonitor";

std::mutex g_factoryMutex;
DEV_USBEventSourceFactory g_factory;

std::unique_ptr<DEV_USBEventSource_I> makeSource() {
  {
    std::lock_guard<std::mutex> lock(g_factoryMutex);
    if (g_factory) return g_factory();
  }
  // A sandbox root must not hear the machine's own devices, only those played to it.
  if (Utilities::root_folder().empty()) return CreateUdevEventSource();
  return CreateSpoolEventSource();
}

// The node's last path part, from its last slash on; "" without a slash.
std::string lastPart(const std::string& node) {
  const size_t slash = node.rfind('/');
  return slash == std::string::npos ? std::string() : node.substr(slash);
}

bool startsWith(const std::string& text, const char* head) { return text.rfind(head, 0) == 0; }

const char* const kAddLogs[] = {"USB disk add", "TTY add", "Input add", "Bluetooth add", "Wi-Fi add"};
const char* const kScanLogs[] = {"USB disk add", "TTY add", "Input add", "Bluetooth add", "WiFi add"};
const char* const kRemoveLogs[] = {"USB disk removed", "TTY device removed", "Input remove", "Bluetooth remove",
                                   "Wi-Fi remove"};

}  // namespace

DEV_USBMonitor_C* DEV_USBMonitor_C::m_pInstance = nullptr;
std::mutex DEV_USBMonitor_C::m_mutex_Singleton;

DEV_USBMonitor_C* DEV_USBMonitor_C::Instance() {
  std::lock_guard<std::mutex> lock(m_mutex_Singleton);
  if (m_pInstance == nullptr) m_pInstance = new DEV_USBMonitor_C();
  return m_pInstance;
}

void DEV_USBMonitor_C::SetEventSourceFactory(DEV_USBEventSourceFactory factory) {
  std::lock_guard<std::mutex> lock(g_factoryMutex);
  g_factory = std::move(factory);
}

std::string DEV_USBMonitor_C::FootSwitchVendorId() {
  char text[8];
  std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(DEV_USB_VENDOR_ID));
  return text;
}

const std::vector<std::string>& DEV_USBMonitor_C::Subsystems() {
  static const std::vector<std::string> subsystems{"tty", "input", "block", "gpio", "platform", "bluetooth", "net"};
  return subsystems;
}

DEV_USBMonitor_C::DEV_USBMonitor_C() : runnable("USBMonitor") {
  m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  m_thread.setThreadObj(this);
}

DEV_USBMonitor_C::~DEV_USBMonitor_C() {
  Stop();
  if (m_wake >= 0) ::close(m_wake);
}

bool DEV_USBMonitor_C::Start() {
  // A restart after Stop must not end at once.
  m_stop.store(false);
  uint64_t drained = 0;
  if (m_wake >= 0) (void)!::read(m_wake, &drained, sizeof drained);
  ThreadAttributes_ST attributes;
  attributes.priority = THREAD_PRIORITY_3;
  if (m_thread.Start(this, attributes)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "thread \"%s\" is created with init.", GetName());
    return true;
  }
  // Running already: a scan still to come reaches the new observers by itself.
  std::lock_guard<std::mutex> lock(m_scanMutex);
  if (m_scanned) {
    m_rescan.store(true);
    const uint64_t one = 1;
    if (m_wake >= 0) (void)!::write(m_wake, &one, sizeof one);
  }
  return true;
}

void DEV_USBMonitor_C::Stop() {
  m_stop.store(true);
  {
    std::lock_guard<std::mutex> lock(m_scanMutex);
    m_scanned = false;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_current.status = QZ_USBDEVICE_NODE_REMOVED;
  }
  const uint64_t one = 1;
  if (m_wake >= 0) (void)!::write(m_wake, &one, sizeof one);
  (void)m_thread.Stop();
}

void DEV_USBMonitor_C::Release() {
  Stop();
  {
    std::lock_guard<std::mutex> lock(m_mutex_Singleton);
    if (m_pInstance == this) m_pInstance = nullptr;
  }
  delete this;
}

std::string DEV_USBMonitor_C::GetStatePath() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_statePath;
}

void DEV_USBMonitor_C::HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                                             const Utilities::UTL_ObserverPropsBase_C*, const void* data) {
  const auto* record = static_cast<const DEV_USBEventRecord_ST*>(data);
  if (record == nullptr) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "node name=%s status=%u type=%u", record->nodeName,
                    static_cast<unsigned>(record->status), static_cast<unsigned>(record->type));
  if (record->type == QZ_USBDEVICE_NODE_NONE) return;
  auto* usbObserver = dynamic_cast<DEV_USBObserver_I*>(observer);
  if (usbObserver == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                      "HandleObserverTrigger");
    return;
  }
  bool accepted = false;
  if (record->status == QZ_USBDEVICE_NODE_ADDED) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Connected");
    accepted = usbObserver->Connect(record->type, record->nodeName, record->fileSystemType);
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Disconnected");
    accepted = usbObserver->Disconnect(record->type, record->nodeName);
  }
  if (accepted)
    usbObserver->OnUSBDeviceStatusChanged(record->type, record->status, record->nodeName, record->systemPath);
}

bool DEV_USBMonitor_C::isUSBMemoryDiskDevice(const DEV_USBEvent_ST& device, DEV_USBEventRecord_ST& record) {
  if (device.systemPath.empty() || device.node.empty()) return false;
  if (!startsWith(lastPart(device.node), "/sd") || !device.Has("ID_FS_TYPE")) return false;
  record.type = QZ_USBDEVICE_NODE_DISK;
  record.nodeName = device.node;
  record.systemPath = device.systemPath;
  record.fileSystemType = device.Get("ID_FS_TYPE");
  return true;
}

bool DEV_USBMonitor_C::isTTYDevice(const DEV_USBEvent_ST& device, DEV_USBEventRecord_ST& record) {
  if (device.systemPath.empty() || device.node.empty()) return false;
  if (!startsWith(lastPart(device.node), "/ttyUSB")) return false;
  const std::string vendor = FootSwitchVendorId();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Got Device vid:%s footswitch vid:%s", device.Get("ID_VENDOR_ID"),
                    vendor);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Got Device pid:%s footswitch pid:%s", device.Get("ID_MODEL_ID"),
                    kFootSwitchPid);
  const bool footSwitch = device.Has("ID_VENDOR_ID") && device.Has("ID_MODEL_ID") &&
                          device.Get("ID_VENDOR_ID") == vendor && device.Get("ID_MODEL_ID") == kFootSwitchPid;
  record.type = footSwitch ? QZ_USBDEVICE_NODE_FOOTSWITCH : QZ_USBDEVICE_NODE_TTY;
  record.nodeName = device.node;
  record.systemPath = device.systemPath;
  return true;
}

bool DEV_USBMonitor_C::isInputDevice(const DEV_USBEvent_ST& device, DEV_USBEventRecord_ST& record) {
  if (device.systemPath.empty() || device.node.empty()) return false;
  if (!startsWith(lastPart(device.node), "/event") || !device.Has("ID_INPUT_KEYBOARD")) return false;
  record.type = QZ_USBDEVICE_NODE_INPUT;
  record.nodeName = device.node;
  record.systemPath = device.systemPath;
  return true;
}

bool DEV_USBMonitor_C::isUSBBluetoothDevice(const DEV_USBEvent_ST& device, DEV_USBEventRecord_ST& record) {
  if (device.systemPath.empty() || device.subsystem != "bluetooth") return false;
  if (!device.Has("SYSTEMD_ALIAS")) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SYSTEMD_ALIAS is NULL, not bluetooth");
    return false;
  }
  if (!device.Has("DEVTYPE")) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "DEVTYPE is NULL, not bluetooth");
    return false;
  }
  if (device.Get("DEVTYPE") != "host") {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "DEVTYPE is not host, not bluetooth");
    return false;
  }
  const std::string alias = device.Get("SYSTEMD_ALIAS");
  const size_t slash = alias.rfind('/');
  record.type = QZ_USBDEVICE_NODE_BLUETOOTH;
  record.nodeName = slash == std::string::npos ? alias : alias.substr(slash + 1);
  record.systemPath = device.systemPath;
  return true;
}

bool DEV_USBMonitor_C::isUSBWiFiDevice(const DEV_USBEvent_ST& device, DEV_USBEventRecord_ST& record) {
  if (device.systemPath.empty() || device.subsystem != "net") return false;
  if (!device.Has("DEVTYPE")) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "DEVTYPE is NULL, not wifi");
    return false;
  }
  if (device.Get("DEVTYPE") != "wlan") {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "DEVTYPE is not host, not wifi");
    return false;
  }
  if (!device.Has("INTERFACE")) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "INTERFACE is NULL, not wifi");
    return false;
  }
  record.type = QZ_USBDEVICE_NODE_WIFI;
  record.nodeName = device.Get("INTERFACE");
  record.systemPath = device.systemPath;
  return true;
}

int DEV_USBMonitor_C::Classify(const DEV_USBEvent_ST& device, DEV_USBEventRecord_ST& record) {
  using Classifier = bool (*)(const DEV_USBEvent_ST&, DEV_USBEventRecord_ST&);
  static const Classifier classifiers[] = {&isUSBMemoryDiskDevice, &isTTYDevice, &isInputDevice, &isUSBBluetoothDevice,
                                           &isUSBWiFiDevice};
  for (int i = 0; i < 5; ++i) {
    if (classifiers[i](device, record)) return i;
  }
  return -1;
}

bool DEV_USBMonitor_C::checkUSBSlaveDeviceConnected(QZ_USBDEVICE_Node_Type_E& type, std::string& nodeName,
                                                    QZ_USBDEVICE_Node_Status_E& status) {
  const std::string path = GetStatePath();
  std::string state;
  if (!GetStringValue(path, state)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "state file is not exist:%s", path);
    return false;
  }
  if (state == "configured\n") {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "State value matched, connected, state=%s", state);
    status = QZ_USBDEVICE_NODE_ADDED;
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "state value is not matched:%s", state);
    status = QZ_USBDEVICE_NODE_REMOVED;
  }
  type = QZ_USBDEVICE_NODE_SLAVE;
  nodeName = kGadgetNode;
  return true;
}

void DEV_USBMonitor_C::Notify(const DEV_USBEventRecord_ST& record) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_current = record;
  }
  // The observers get a copy: a callback may outlast no field of ours.
  const DEV_USBEventRecord_ST copy = record;
  Trigger(&copy);
}

void DEV_USBMonitor_C::CheckGadget(bool logAdd) {
  DEV_USBEventRecord_ST record;
  if (!checkUSBSlaveDeviceConnected(record.type, record.nodeName, record.status)) return;
  if (record.status == m_lastGadgetStatus) return;
  m_lastGadgetStatus = record.status;
  record.systemPath.clear();
  if (logAdd) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "USB charge device add");
  Notify(record);
}

void DEV_USBMonitor_C::HandleEvent(const DEV_USBEvent_ST& device) {
  const bool add = device.action == "add";
  if (!add && device.action != "remove") return;
  DEV_USBEventRecord_ST record;
  record.status = add ? QZ_USBDEVICE_NODE_ADDED : QZ_USBDEVICE_NODE_REMOVED;
  const int kind = Classify(device, record);
  if (kind < 0) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", add ? kAddLogs[kind] : kRemoveLogs[kind]);
  Notify(record);
}

void DEV_USBMonitor_C::Scan(DEV_USBEventSource_I& source) {
  std::lock_guard<std::mutex> lock(m_scanMutex);
  for (const DEV_USBEvent_ST& device : source.Enumerate(Subsystems())) {
    if (m_stop.load()) break;
    DEV_USBEventRecord_ST record;
    record.status = QZ_USBDEVICE_NODE_ADDED;
    const int kind = Classify(device, record);
    if (kind < 0) continue;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", kScanLogs[kind]);
    Notify(record);
  }
  m_scanned = true;
}

int DEV_USBMonitor_C::run(void*) {
  // Stopping ends the thread at once instead of after another loop interval.
  if (m_stop.load()) return 1;
  try {
    std::unique_ptr<DEV_USBEventSource_I> source = makeSource();
    if (!source || !source->Open(Subsystems())) return 0;

    const int inotifyFd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (inotifyFd < 0) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Create inotify instance error");
      return 0;
    }
    struct FdCloser {
      int fd;
      ~FdCloser() { ::close(fd); }
    } inotifyCloser{inotifyFd};

    bool watched = ::inotify_add_watch(inotifyFd, Utilities::root_path(kStatePathYocto).c_str(), IN_MODIFY) >= 0;
    if (watched) {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_statePath = kStatePathYocto;
    } else {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Yocto add inotify watch error, add Debian watch");
      watched = ::inotify_add_watch(inotifyFd, Utilities::root_path(kStatePathDebian).c_str(), IN_MODIFY) >= 0;
      if (watched) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_statePath = kStatePathDebian;
      } else {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Add Debianinotify watch error");
      }
    }

    Scan(*source);
    CheckGadget(true);
    // What waited before the source listened: it announces nothing more.
    {
      DEV_USBEvent_ST device;
      while (!m_stop.load() && source->Receive(device)) HandleEvent(device);
    }

    // One wait per pass over udev, the state file and Stop's wake-up.
    while (!m_stop.load()) {
      pollfd fds[3] = {
          {m_wake, POLLIN, 0}, {source->GetDescriptor(), POLLIN, 0}, {watched ? inotifyFd : -1, POLLIN, 0}};
      const int ready = ::poll(fds, 3, -1);
      if (ready < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (m_stop.load()) break;
      if (fds[0].revents & POLLIN) {
        uint64_t woken = 0;
        (void)!::read(m_wake, &woken, sizeof woken);
        if (m_rescan.exchange(false)) Scan(*source);
      }
      if (fds[2].revents & POLLIN) {
        char events[4096];
        while (::read(inotifyFd, events, sizeof events) > 0) {
        }
        CheckGadget(false);
      }
      if (fds[1].revents & POLLIN) {
        // Every event waiting: a source may wake once for several.
        DEV_USBEvent_ST device;
        while (!m_stop.load() && source->Receive(device)) HandleEvent(device);
      }
      if (fds[1].revents & (POLLERR | POLLHUP | POLLNVAL)) break;  // the source is gone; set up anew
    }
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "USB monitor pass failed: %s", e.what());
  }
  return m_stop.load() ? 1 : 0;
}

}  // namespace PlatformCore::device
