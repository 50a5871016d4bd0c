// A device description as the sandbox's played devices write it (any bytes), through the
// parser and the USB monitor's classifiers: a description taken never names a node
// outside /dev or a system path outside /sys/devices, and written out again it reads
// back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "QuietLog.h"
#include "device/usb/DEV_USBEventSpool.h"
#include "device/usb/DEV_USBMonitor.h"

namespace {

bool Climbs(const std::string& path) {
  return path.find("/../") != std::string::npos || path.find("/./") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace PlatformCore::device;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  DEV_USBEvent_ST event;
  if (!DEV_ParseUSBEventText(text, event)) return 0;
  if (!event.node.empty() && (event.node.rfind("/dev/", 0) != 0 || Climbs(event.node + "/"))) std::abort();
  if (event.systemPath.rfind("/sys/devices/", 0) != 0 || Climbs(event.systemPath + "/")) std::abort();
  if (event.subsystem.empty() || event.properties.size() > 64) std::abort();
  std::string written;
  for (const auto& [key, value] : event.properties) written += key + "=" + value + "\n";
  DEV_USBEvent_ST again;
  if (!DEV_ParseUSBEventText(written, again)) std::abort();
  if (again.properties != event.properties || again.node != event.node || again.systemPath != event.systemPath ||
      again.action != event.action || again.subsystem != event.subsystem)
    std::abort();
  DEV_USBEventRecord_ST record;
  const int kind = PlatformCore::device::DEV_USBMonitor_C::Classify(event, record);
  if (kind >= 0 && record.type == PlatformCore::QZ_USBDEVICE_NODE_NONE) std::abort();
  return 0;
}
