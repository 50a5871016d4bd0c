#include "device/usb/DEV_USBEventSpool.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore::device {
namespace {
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/usb/DEV_USBEventSpool";
constexpr size_t kMaxLines = 64;
constexpr size_t kMaxKey = 64;
constexpr size_t kMaxValue = 512;

bool ValidKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxKey) return false;
  return std::all_of(key.begin(), key.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
}

// Printable text: no control character (UTF-8 bytes pass).
bool ValidValue(std::string_view value) {
  if (value.size() > kMaxValue) return false;
  return std::none_of(value.begin(), value.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
  });
}

// An absolute path under the head that never climbs: no "." or ".." part, no empty part.
bool PlainPathUnder(std::string_view path, std::string_view head) {
  if (path.size() <= head.size() || path.substr(0, head.size()) != head) return false;
  size_t at = 1;
  while (at <= path.size()) {
    const size_t end = std::min(path.find('/', at), path.size());
    const std::string_view part = path.substr(at, end - at);
    if (part.empty() || part == "." || part == "..") return false;
    at = end + 1;
  }
  return true;
}

// The whole file, when it is a regular file no longer than a description may be.
bool ReadSmallFile(const std::string& path, std::string& text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat status {};
  bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            static_cast<uint64_t>(status.st_size) <= kUSBSpoolMaxBytes;
  text.clear();
  char buffer[kUSBSpoolMaxBytes + 1];
  while (ok) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      ok = false;
    } else if (n == 0) {
      break;
    } else {
      text.append(buffer, static_cast<size_t>(n));
      ok = text.size() <= kUSBSpoolMaxBytes;
    }
  }
  ::close(fd);
  return ok;
}

// The names in the folder that are complete files (not starting with "."), sorted.
std::vector<std::string> SpooledNames(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

bool ReadDescription(const std::string& file, DEV_USBEvent_ST& event) {
  std::string text;
  if (ReadSmallFile(file, text) && DEV_ParseUSBEventText(text, event)) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Device description refused: %s", file);
  return false;
}

class SpoolEventSource final : public DEV_USBEventSource_I {
 public:
  ~SpoolEventSource() override {
    if (m_inotify >= 0) ::close(m_inotify);
  }

  bool Open(const std::vector<std::string>&) override {
    m_events = Utilities::root_path(kUSBSpoolEvents);
    std::error_code error;
    std::filesystem::create_directories(m_events, error);
    std::filesystem::create_directories(Utilities::root_path(kUSBSpoolDevices), error);
    m_inotify = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (m_inotify < 0) return false;
    // A complete event arrives by rename; one written in place counts when closed.
    return ::inotify_add_watch(m_inotify, m_events.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) >= 0;
  }

  int GetDescriptor() const override { return m_inotify; }

  bool Receive(DEV_USBEvent_ST& event) override {
    if (m_inotify < 0) return false;
    char buffer[4096];
    while (::read(m_inotify, buffer, sizeof buffer) > 0) {
    }
    // Every waiting file, oldest name first; one that does not parse is dropped too.
    for (const std::string& name : SpooledNames(m_events)) {
      const std::string file = m_events + "/" + name;
      DEV_USBEvent_ST read;
      const bool ok = ReadDescription(file, read);
      (void)::unlink(file.c_str());
      if (ok && !read.action.empty()) {
        event = std::move(read);
        return true;
      }
    }
    return false;
  }

  std::vector<DEV_USBEvent_ST> Enumerate(const std::vector<std::string>& subsystems) override {
    std::vector<DEV_USBEvent_ST> devices;
    for (DEV_USBEvent_ST& device : DEV_ReadSpooledDevices(Utilities::root_path(kUSBSpoolDevices))) {
      if (std::find(subsystems.begin(), subsystems.end(), device.subsystem) == subsystems.end()) continue;
      device.action.clear();  // enumerated devices carry no action
      devices.push_back(std::move(device));
    }
    return devices;
  }

 private:
  std::string m_events;
  int m_inotify{-1};
};

}  // namespace

bool DEV_ParseUSBEventText(std::string_view text, DEV_USBEvent_ST& event) {
  if (text.size() > kUSBSpoolMaxBytes) return false;
  DEV_USBEvent_ST parsed;
  size_t lines = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (line.empty()) continue;
    if (++lines > kMaxLines) return false;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    if (!ValidKey(key) || !ValidValue(value)) return false;
    if (!parsed.properties.emplace(std::string(key), std::string(value)).second) return false;
  }
  const std::string devpath = parsed.Get("DEVPATH");
  parsed.subsystem = parsed.Get("SUBSYSTEM");
  parsed.node = parsed.Get("DEVNAME");
  parsed.action = parsed.Get("ACTION");
  if (parsed.subsystem.empty() || !PlainPathUnder(devpath, "/devices/")) return false;
  if (parsed.Has("DEVNAME") && !PlainPathUnder(parsed.node, "/dev/")) return false;
  if (parsed.Has("ACTION") && parsed.action.empty()) return false;
  parsed.systemPath = "/sys" + devpath;
  event = std::move(parsed);
  return true;
}

std::vector<DEV_USBEvent_ST> DEV_ReadSpooledDevices(const std::string& folder) {
  std::vector<DEV_USBEvent_ST> devices;
  for (const std::string& name : SpooledNames(folder)) {
    DEV_USBEvent_ST device;
    if (ReadDescription(folder + "/" + name, device)) devices.push_back(std::move(device));
  }
  return devices;
}

bool DEV_FindSpooledDevice(const std::string& systemPath, DEV_USBEvent_ST& device) {
  for (DEV_USBEvent_ST& candidate : DEV_ReadSpooledDevices(Utilities::root_path(kUSBSpoolDevices))) {
    if (candidate.systemPath == systemPath) {
      device = std::move(candidate);
      return true;
    }
  }
  return false;
}

std::unique_ptr<DEV_USBEventSource_I> CreateSpoolEventSource() { return std::make_unique<SpoolEventSource>(); }

}  // namespace PlatformCore::device
