/*
 * Finds the serial number of a USB-RS232 adapter from its udev properties. getUSBRS232SerialNumber
 * asks ReadProperties for the list, which comes from an installed source, from libudev, or from
 * the spooled devices when a root folder is set, and SerialNumberFromProperties then picks the
 * serial out of it. The source pointer is the only state shared between calls.
 */
#include "balance/system/device/SYS_DeviceAttribute.h"

#include <libudev.h>

#include <atomic>

#include "device/usb/DEV_USBEventSpool.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/device/SYS_DeviceAttribute";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

class LibudevSource final : public SYS_UdevPropertySource_I {
 public:
  // Appends to properties without clearing it, so the caller passes an empty list. Both udev
  // references are dropped on every way out once they have been obtained.
  Result Read(const std::string& systemPath, Properties& properties) override {
    udev* context = udev_new();
    if (context == nullptr) return Result::kNoContext;
    udev_device* device = udev_device_new_from_syspath(context, systemPath.c_str());
    if (device == nullptr) {
      udev_unref(context);
      return Result::kNoDevice;
    }
    for (udev_list_entry* entry = udev_device_get_properties_list_entry(device); entry != nullptr;
         entry = udev_list_entry_get_next(entry)) {
      const char* name = udev_list_entry_get_name(entry);
      const char* value = udev_list_entry_get_value(entry);
      // Copies the text, because the strings belong to the device and go away with the unref
      // below. A null name or value becomes an empty string, since a std::string must not be built
      // from a null pointer.
      properties.emplace_back(name ? name : "", value ? value : "");
    }
    udev_device_unref(device);
    udev_unref(context);
    return Result::kOk;
  }
};

// Under a sandbox root: the devices played to it, as the USB monitor hears them.
class SpooledSource final : public SYS_UdevPropertySource_I {
 public:
  Result Read(const std::string& systemPath, Properties& properties) override {
    PlatformCore::device::DEV_USBEvent_ST device;
    if (!PlatformCore::device::DEV_FindSpooledDevice(systemPath, device)) return Result::kNoDevice;
    for (const auto& [name, value] : device.properties) properties.emplace_back(name, value);
    return Result::kOk;
  }
};

// Not owned: an installed source must outlive the reads that use it.
std::atomic<SYS_UdevPropertySource_I*> g_source{nullptr};
}  // namespace

void SYS_DeviceAttribute_C::SetPropertySource(SYS_UdevPropertySource_I* source) { g_source.store(source); }

SYS_UdevPropertySource_I::Result SYS_DeviceAttribute_C::ReadProperties(
    const std::string& systemPath, SYS_UdevPropertySource_I::Properties& properties) {
  static LibudevSource libudev;
  static SpooledSource spooled;
  SYS_UdevPropertySource_I* source = g_source.load();
  // Chosen anew on each call, so a root folder set later takes effect with the next read.
  if (source == nullptr)
    source = Utilities::root_folder().empty() ? static_cast<SYS_UdevPropertySource_I*>(&libudev) : &spooled;
  return source->Read(systemPath, properties);
}

// Walks the whole list because the two properties may come in either order; if a name occurs
// twice, the last value wins. ID_VENDOR=FTDI with ID_SERIAL_SHORT=A1B2 gives A1B2, while another
// vendor or a missing number gives false and leaves serial untouched.
bool SYS_DeviceAttribute_C::SerialNumberFromProperties(const SYS_UdevPropertySource_I::Properties& properties,
                                                       std::string& serial) {
  std::string vendor;
  std::string number;
  for (const auto& [name, value] : properties) {
    if (name == "ID_VENDOR") {
      vendor = value;
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s=%s", name, value);
    } else if (name == "ID_SERIAL_SHORT") {
      number = value;
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s=%s", name, value);
    }
  }
  if (vendor != "FTDI" || number.empty()) return false;
  serial = number;
  return true;
}

bool SYS_DeviceAttribute_C::getUSBRS232SerialNumber(const std::string& systemPath, std::string& serial) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Get serial number from device");
  if (systemPath.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Serial number empty");
    return false;
  }
  SYS_UdevPropertySource_I::Properties properties;
  // Every failure ends in false; the reason for it is only visible in the log.
  switch (ReadProperties(systemPath, properties)) {
    case SYS_UdevPropertySource_I::Result::kNoContext:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "udev new error");
      return false;
    case SYS_UdevPropertySource_I::Result::kNoDevice:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Get udev device error");
      return false;
    case SYS_UdevPropertySource_I::Result::kOk:
      break;
  }
  return SerialNumberFromProperties(properties, serial);
}

}  // namespace BalanceBusiness
