// Outside input of the USB monitor and the file share: device property sets as udev
// reports them, and the kernel's mount table. The input is lines: action, subsystem,
// node, system path, then KEY=VALUE properties; the whole input is also read as a
// mount table, looked up for the node line as mount point.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "QuietLog.h"
#include "device/communication/DEV_FileServer.h"
#include "device/usb/DEV_USBMonitor.h"

using PlatformCore::DEV_FileServer_C;
using PlatformCore::device::DEV_USBEvent_ST;
using PlatformCore::device::DEV_USBEventRecord_ST;
using PlatformCore::device::DEV_USBMonitor_C;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  DEV_USBEvent_ST device;
  std::string* fields[] = {&device.action, &device.subsystem, &device.node, &device.systemPath};
  size_t start = 0;
  for (size_t line = 0; start <= text.size(); ++line) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    start = end + 1;
    if (line < 4) {
      *fields[line] = part;
      continue;
    }
    const size_t equals = part.find('=');
    if (equals != std::string::npos) device.properties[part.substr(0, equals)] = part.substr(equals + 1);
  }

  DEV_USBEventRecord_ST record;
  const int kind = DEV_USBMonitor_C::Classify(device, record);
  if (kind < -1 || kind > 4) std::abort();
  if (kind == -1 && (record.type != 0 || !record.nodeName.empty() || !record.systemPath.empty())) std::abort();
  if (kind >= 0 && record.systemPath != device.systemPath) std::abort();
  if (kind == 0 &&
      (record.type != 2 || record.nodeName != device.node || record.fileSystemType != device.Get("ID_FS_TYPE")))
    std::abort();
  if (kind == 1 && record.type != 1 && record.type != 7) std::abort();

  (void)DEV_FileServer_C::MountTableHasMountPoint(text, device.node);
  const std::string decoded = DEV_FileServer_C::DecodeMountField(text);
  if (decoded.size() > text.size()) std::abort();
  return 0;
}
