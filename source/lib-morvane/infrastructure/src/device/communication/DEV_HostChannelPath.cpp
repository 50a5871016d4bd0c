#include "device/communication/DEV_HostChannelPath.h"

#include <atomic>

#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_SocketTCPServer.h"

namespace PlatformCore {
namespace {

// The device's own path: the communication device manager.
class CommDeviceMngrPath final : public DEV_HostChannelPath_I {
 public:
  bool SendDataAndEOL(int connection, const std::string& text) override {
    return DEV_CommDeviceMngr_C::Instance()->SendDataAndEOL(connection, text);
  }
  bool SendRawData(int connection, const char* data, int length) override {
    return DEV_CommDeviceMngr_C::Instance()->SendRawData(connection, data, length);
  }
  std::string PeerAddress(int connection) override {
    const auto server = std::dynamic_pointer_cast<DEV_SocketTCPServer_C>(
        DEV_CommDeviceMngr_C::Instance()->GetDevicePointer(connection));
    return server ? server->GetPeerAddress() : std::string();
  }
  bool ReceiveHeld() override { return DEV_CommDeviceMngr_C::Instance()->IsReceiveHeld(); }
};

std::atomic<DEV_HostChannelPath_I*> g_path{nullptr};

}  // namespace

void DEV_SetHostChannelPath(DEV_HostChannelPath_I* path) { g_path.store(path); }

DEV_HostChannelPath_I& DEV_GetHostChannelPath() {
  static CommDeviceMngrPath* const manager = new CommDeviceMngrPath();  // never destroyed: senders may run at exit
  DEV_HostChannelPath_I* path = g_path.load();
  return path ? *path : *manager;
}

}  // namespace PlatformCore
