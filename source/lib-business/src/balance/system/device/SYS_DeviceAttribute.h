#pragma once
// Identification properties of a plugged USB-RS232 adapter, read from the system's
// device database through a property source (libudev on the device, the devices played
// to a sandbox root below it, a table in tests).

#include <string>
#include <utility>
#include <vector>

namespace BalanceBusiness {

class SYS_UdevPropertySource_I {
 public:
  using Properties = std::vector<std::pair<std::string, std::string>>;
  enum class Result { kOk, kNoContext, kNoDevice };
  virtual ~SYS_UdevPropertySource_I() = default;
  // The property list of the device at the system path, in database order.
  virtual Result Read(const std::string& systemPath, Properties& properties) = 0;
};

class SYS_DeviceAttribute_C {
 public:
  SYS_DeviceAttribute_C() = delete;

  // True and serial set for an FTDI adapter with a serial number; serial unchanged otherwise.
  static bool getUSBRS232SerialNumber(const std::string& systemPath, std::string& serial);
  // The walk over a property list that getUSBRS232SerialNumber does.
  static bool SerialNumberFromProperties(const SYS_UdevPropertySource_I::Properties& properties, std::string& serial);

  // The property list of the device at the system path, from the installed source.
  static SYS_UdevPropertySource_I::Result ReadProperties(const std::string& systemPath,
                                                         SYS_UdevPropertySource_I::Properties& properties);
  // nullptr: libudev, or the played devices under a sandbox root.
  static void SetPropertySource(SYS_UdevPropertySource_I* source);
};

}  // namespace BalanceBusiness
