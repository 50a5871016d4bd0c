#pragma once
// Device events from files, for a sandbox root, which must not hear the machine's own
// devices: whoever plays a device (the run console, the touch journeys) writes it as
// udev reports it, one "KEY=value" property a line (ACTION, SUBSYSTEM, DEVPATH,
// DEVNAME and the ID_ properties):
//   run/usb/devices/<name>  one file per device plugged now (no ACTION): what the
//                           monitor enumerates at its start and the properties read
//                           by system path
//   run/usb/events/<name>   one file per event, taken in name order and deleted once
//                           read; written under a name starting with "." and renamed
//                           when complete, which is what the source wakes on
// The device file is written before its add event and removed before its remove event.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/usb/DEV_USBEventSource.h"

namespace PlatformCore::device {

// Below the sandbox root.
inline constexpr const char* kUSBSpoolDevices = "/run/usb/devices";
inline constexpr const char* kUSBSpoolEvents = "/run/usb/events";
// A file longer than this is no device description.
inline constexpr size_t kUSBSpoolMaxBytes = 8192;

// One description as udev's property list: SUBSYSTEM and DEVPATH ("/devices/...")
// needed, DEVNAME (a node "/dev/...") and ACTION ("add", "remove", "change" ...) when
// there; keys of capital letters, digits and "_", values of printable text, each key
// once, at most 64 lines. The system path is "/sys" and DEVPATH; every line is also a
// property, as udev lists them. False, and the event unchanged, for anything else.
bool DEV_ParseUSBEventText(std::string_view text, DEV_USBEvent_ST& event);

// The devices described in the folder (below the root), in name order; files that do
// not parse are left out.
std::vector<DEV_USBEvent_ST> DEV_ReadSpooledDevices(const std::string& folder);

// The device of that system path among the devices folder's; false when none.
bool DEV_FindSpooledDevice(const std::string& systemPath, DEV_USBEvent_ST& device);

// The events folder's events, woken by inotify; the devices folder's devices on
// Enumerate. Both folders are made below the root on Open.
std::unique_ptr<DEV_USBEventSource_I> CreateSpoolEventSource();

}  // namespace PlatformCore::device
