#include "device/communication/DEV_HostChannelPath.h"

#include <atomic>

#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_HostChannelPath";

// Until a channel manager is installed nothing can reach a host connection.
class NoHostChannels final : public DEV_HostChannelPath_I {
 public:
  bool SendDataAndEOL(int connection, const std::string&) override {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Can not find device id in list");
    (void)connection;
    return false;
  }
  bool SendRawData(int, const char*, int) override {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Can not find device id in list");
    return false;
  }
};

std::atomic<DEV_HostChannelPath_I*> g_path{nullptr};

}  // namespace

void DEV_SetHostChannelPath(DEV_HostChannelPath_I* path) { g_path.store(path); }

DEV_HostChannelPath_I& DEV_GetHostChannelPath() {
  static NoHostChannels* const none = new NoHostChannels();  // never destroyed: senders may run at exit
  DEV_HostChannelPath_I* path = g_path.load();
  return path ? *path : *none;
}

}  // namespace PlatformCore
