#include "device/peripheral/linux/DEV_BuzzerDriverLinux.h"

#include <fcntl.h>
#include <libudev.h>
#include <linux/input.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "device/peripheral/linux/DEV_Linuxhelpers.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore::device {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/peripheral/linux/DEV_BuzzerDriverLinux_I";
constexpr const char* kVolumeFile = "/sys/devices/platform/buzzer/volume";
constexpr const char* kDefaultDevice = "/dev/input/event1";
constexpr unsigned kToneHz = 2700;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

struct Creatable : DEV_BuzzerDriver_I {};
std::atomic<DEV_BuzzerDriver_I*> g_instance{nullptr};

std::mutex g_searchMutex;
std::shared_ptr<DEV_BuzzerDeviceSearch_I> g_search;

class UdevSearch final : public DEV_BuzzerDeviceSearch_I {
 public:
  bool Enumerate(std::vector<DEV_InputDeviceInfo>& devices) override {
    udev* context = ::udev_new();
    if (context == nullptr) return false;
    udev_monitor* monitor = ::udev_monitor_new_from_netlink(context, "udev");
    bool ok = monitor != nullptr && ::udev_monitor_filter_add_match_subsystem_devtype(monitor, "input", nullptr) >= 0 &&
              ::udev_monitor_enable_receiving(monitor) >= 0;
    udev_enumerate* enumerate = ok ? ::udev_enumerate_new(context) : nullptr;
    if (enumerate != nullptr && ::udev_enumerate_add_match_subsystem(enumerate, "input") >= 0 &&
        ::udev_enumerate_scan_devices(enumerate) >= 0) {
      udev_list_entry* entry = nullptr;
      udev_list_entry_foreach(entry, ::udev_enumerate_get_list_entry(enumerate)) {
        udev_device* device = ::udev_device_new_from_syspath(context, ::udev_list_entry_get_name(entry));
        if (device == nullptr) continue;
        const char* sysPath = ::udev_device_get_syspath(device);
        const char* node = ::udev_device_get_devnode(device);
        const char* idPath = ::udev_device_get_property_value(device, "ID_PATH");
        devices.push_back({sysPath ? sysPath : "", node ? node : "", idPath ? idPath : ""});
        ::udev_device_unref(device);
      }
    }
    if (enumerate != nullptr) ::udev_enumerate_unref(enumerate);
    if (monitor != nullptr) ::udev_monitor_unref(monitor);
    ::udev_unref(context);
    return ok;
  }
};

class SandboxSearch final : public DEV_BuzzerDeviceSearch_I {
 public:
  bool Enumerate(std::vector<DEV_InputDeviceInfo>& devices) override {
    std::ifstream in(Utilities::root_path("/run/udev/input-devices"));
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      DEV_InputDeviceInfo device;
      if (fields >> device.sysPath >> device.node) {
        fields >> device.idPath;
        devices.push_back(device);
      }
    }
    return true;
  }
};

std::shared_ptr<DEV_BuzzerDeviceSearch_I> CurrentSearch() {
  {
    std::lock_guard<std::mutex> lock(g_searchMutex);
    if (g_search) return g_search;
  }
  if (!Utilities::root_folder().empty()) return std::make_shared<SandboxSearch>();
  return std::make_shared<UdevSearch>();
}

// Sleeps resume after a signal: sleep_for waits out the whole time.
void Pause(unsigned ms) {
  if (ms != 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
}  // namespace

void DEV_BuzzerInstallDeviceSearch(std::shared_ptr<DEV_BuzzerDeviceSearch_I> search) {
  std::lock_guard<std::mutex> lock(g_searchMutex);
  g_search = std::move(search);
}

DEV_BuzzerDriver_I* DEV_BuzzerDriver_I::Instance() {
  static DEV_BuzzerDriver_I* instance = [] {
    DEV_BuzzerDriver_I* created = new Creatable();
    g_instance.store(created);
    return created;
  }();
  return instance;
}

void DEV_BuzzerDriver_I::Shutdown() {
  if (DEV_BuzzerDriver_I* buzzer = g_instance.load()) (void)buzzer->stop();
}

DEV_BuzzerDriver_I::DEV_BuzzerDriver_I() : runnable("Buzzer service") {}

DEV_BuzzerDriver_I::~DEV_BuzzerDriver_I() {
  (void)stop();
  DEV_BuzzerDriver_I* self = this;
  (void)g_instance.compare_exchange_strong(self, nullptr);
}

bool DEV_BuzzerDriver_I::setPWMDuty(unsigned, unsigned) { return true; }
bool DEV_BuzzerDriver_I::getPWMDuty(unsigned, unsigned&) { return true; }

bool DEV_BuzzerDriver_I::calcualtePWMDuty(unsigned level, unsigned& duty) {
  switch (level) {
    case 0:
      duty = 0;
      return true;
    case 1:
      duty = m_lowDuty;
      return true;
    case 2:
      duty = m_middleDuty;
      return true;
    case 3:
      duty = 100;
      return true;
    default:
      return false;
  }
}

bool DEV_BuzzerDriver_I::Init(unsigned volumeLevel) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_initialised) return true;
  m_volume = volumeLevel;
  unsigned duty = 0;
  if (calcualtePWMDuty(volumeLevel, duty)) m_duty = duty;
  if (!GetDevicePath(m_eventPath)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to get path of buzzer event");
    return false;
  }
  if (m_eventPath.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "An invalid string with NULL!");
    return false;
  }
  m_handle.store(1);
  m_stop.store(false);
  ThreadAttributes_ST attributes;
  attributes.priority = THREAD_PRIORITY_3;
  if (!Start(this, attributes)) return false;
  m_initialised = true;
  return true;
}

bool DEV_BuzzerDriver_I::GetDevicePath(std::string& path) {
  std::vector<DEV_InputDeviceInfo> devices;
  if (!CurrentSearch()->Enumerate(devices)) return false;
  // Every device is examined; the last match wins.
  for (const DEV_InputDeviceInfo& device : devices) {
    if (!IsBuzzer(device)) continue;
    m_deviceNode = device.node;
    m_deviceSysPath = device.sysPath;
    path = device.node;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Input add");
  }
  return true;
}

bool DEV_BuzzerDriver_I::IsBuzzer(const DEV_InputDeviceInfo& device) {
  if (device.sysPath.empty() || device.node.empty()) return false;
  const size_t slash = device.node.rfind('/');
  if (slash == std::string::npos || device.node.compare(slash, 6, "/event") != 0) return false;
  return device.idPath == "platform-buzzer";
}

bool DEV_BuzzerDriver_I::isInputDevice(udev_device* device, std::string& node, std::string& sysPath) {
  if (device == nullptr) return false;
  const char* path = ::udev_device_get_syspath(device);
  const char* devNode = ::udev_device_get_devnode(device);
  const char* idPath = ::udev_device_get_property_value(device, "ID_PATH");
  const DEV_InputDeviceInfo info{path ? path : "", devNode ? devNode : "", idPath ? idPath : ""};
  if (!IsBuzzer(info)) return false;
  node = info.node;
  sysPath = info.sysPath;
  return true;
}

bool DEV_BuzzerDriver_I::SetFreqencyToBeep(unsigned frequencyHz) {
  const std::string file = Utilities::root_path(m_eventPath);
  int fd;
  // Read-write: a FIFO in its place (a test) opens at once, with or without a reader.
  do {
    fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "buzzer() open %s failed", m_eventPath);
    return false;
  }
  input_event tone{};
  tone.type = EV_SND;
  tone.code = SND_TONE;
  tone.value = static_cast<int32_t>(frequencyHz);
  ssize_t n;
  do {
    n = ::write(fd, &tone, sizeof tone);
  } while (n < 0 && errno == EINTR);
  ::close(fd);
  if (n != static_cast<ssize_t>(sizeof tone)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to setting frequency with 2700");
    return false;
  }
  return true;
}

bool DEV_BuzzerDriver_I::BeepInternal(unsigned onMs, unsigned offMs, unsigned repetitions, unsigned duty) {
  if (onMs > 2000 || offMs > 2000 || duty > 100 || repetitions > 10) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "duration_on/duration_off/repetitions/volume is error");
    return false;
  }
  if (m_handle.load() < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "buzzer()handle %s was not initialized!", kDefaultDevice);
    return false;
  }
  auto silence = [this] {
    if (!SetFreqencyToBeep(0))
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to init beep device on debian!");
  };
  if (repetitions == 0) {
    silence();
    return true;
  }
  const unsigned volume = duty == m_lowDuty ? 1 : duty > m_lowDuty ? (duty > m_middleDuty ? 3 : 2) : duty;
  for (unsigned i = 0; i < repetitions; ++i) {
    const bool volumeSet = SetIntValue(kVolumeFile, static_cast<int>(volume));
    if (!SetFreqencyToBeep(kToneHz)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to init beep device on debian!");
      silence();
      continue;
    }
    if (!volumeSet) {
      silence();
      continue;
    }
    Pause(onMs);
    silence();
    Pause(offMs);
  }
  silence();
  return true;
}

bool DEV_BuzzerDriver_I::SetVolume(unsigned level) {
  unsigned duty = 0;
  if (!calcualtePWMDuty(level, duty)) return false;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_volume = level;
  m_duty = duty;
  return true;
}

bool DEV_BuzzerDriver_I::GetVolume(unsigned& level) {
  std::lock_guard<std::mutex> lock(m_mutex);
  level = m_volume > 3 ? 3 : m_volume;
  return true;
}

bool DEV_BuzzerDriver_I::Post(int request) {
  // No lock: called on key presses and weight updates, it must return at once.
  m_request.store(request);
  m_wake.fetch_add(1);
  m_wake.notify_one();
  return true;
}

bool DEV_BuzzerDriver_I::beepOnKey() { return Post(1); }
bool DEV_BuzzerDriver_I::beepOnStability() { return Post(2); }
bool DEV_BuzzerDriver_I::beepOnFeedback() { return Post(3); }

bool DEV_BuzzerDriver_I::start() {
  m_stop.store(false);
  ThreadAttributes_ST attributes;
  attributes.priority = THREAD_PRIORITY_3;
  return Start(this, attributes);
}

bool DEV_BuzzerDriver_I::stop() {
  {
    // Under the mutex: a beep in progress finishes first, and the thread sees the
    // flag before it waits again.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop.store(true);
  }
  m_wake.fetch_add(1);
  m_wake.notify_all();
  // False from the thread object only means the thread had ended already.
  (void)Stop();
  return true;
}

int DEV_BuzzerDriver_I::run(void*) {
  for (;;) {
    const uint32_t seen = m_wake.load();
    if (m_stop.load()) return 1;
    if (m_request.load() == 0) {
      // Returns at once when a request or stop came after seen was read.
      m_wake.wait(seen);
      continue;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stop.load()) return 1;
    const int request = m_request.load();
    if (request >= 1 && request <= 3) (void)BeepInternal(100, 1, 1, m_duty);
    // Requests that came while the beep played go with it.
    m_request.store(0);
  }
}

}  // namespace PlatformCore::device
