#pragma once
// Where the USB monitor's device events come from. On the device it is udev (through
// libudev); under a sandbox root, files of scripted events (DEV_USBEventSpool.h); tests
// may feed their own through the same interface.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PlatformCore::device {

// One device as udev reports it. Enumerated devices carry no action.
struct DEV_USBEvent_ST {
  std::string action;
  std::string subsystem;
  std::string node;        // device node, empty when the device has none
  std::string systemPath;  // sysfs path
  std::map<std::string, std::string> properties;

  bool Has(const std::string& key) const { return properties.count(key) != 0; }
  // The value, or "" when the property is missing.
  std::string Get(const std::string& key) const;
};

class DEV_USBEventSource_I {
 public:
  virtual ~DEV_USBEventSource_I() = default;
  // Starts receiving events of these subsystems; false when that failed.
  virtual bool Open(const std::vector<std::string>& subsystems) = 0;
  // Readable when an event waits; -1 before Open.
  virtual int GetDescriptor() const = 0;
  // Takes one waiting event without blocking; false when none could be taken.
  virtual bool Receive(DEV_USBEvent_ST& event) = 0;
  // The devices present now in these subsystems.
  virtual std::vector<DEV_USBEvent_ST> Enumerate(const std::vector<std::string>& subsystems) = 0;
};

using DEV_USBEventSourceFactory = std::function<std::unique_ptr<DEV_USBEventSource_I>()>;

// libudev's netlink monitor and enumeration.
std::unique_ptr<DEV_USBEventSource_I> CreateUdevEventSource();

}  // namespace PlatformCore::device
