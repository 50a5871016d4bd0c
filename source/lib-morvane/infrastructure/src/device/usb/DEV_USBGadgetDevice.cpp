#include "device/usb/DEV_USBGadgetDevice.h"

#include <mutex>

#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/usb/DEV_USBGadgetDevice";
std::mutex g_gadgetMutex;
DEV_USBGadgetDevice_C* g_gadget = nullptr;
}  // namespace

DEV_USBGadgetDevice_C* DEV_USBGadgetDevice_C::Instance() {
  std::lock_guard<std::mutex> lock(g_gadgetMutex);
  if (g_gadget == nullptr) g_gadget = new DEV_USBGadgetDevice_C();
  return g_gadget;
}

void DEV_USBGadgetDevice_C::Destroy() {
  DEV_USBGadgetDevice_C* doomed = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_gadgetMutex);
    doomed = g_gadget;
    g_gadget = nullptr;
  }
  delete doomed;
}

void DEV_USBGadgetDevice_C::Init() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Initialize USB gadget device");
}

namespace device {

DEV_USBMonitor_C* DEV_USBMonitor_C::Instance() {
  static DEV_USBMonitor_C* const instance = new DEV_USBMonitor_C();
  return instance;
}

}  // namespace device
}  // namespace PlatformCore
