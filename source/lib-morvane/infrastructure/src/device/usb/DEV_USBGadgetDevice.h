#pragma once
// The USB device-side gadget: at start-up the balance asks zent-usb-gadget-service
// for a serial port and a keyboard on its device controller. And the stand-in of the
// USB hot-plug monitor, which only takes part in start-up.

#include <cstdint>
#include <mutex>
#include <string>

namespace PlatformCore {

class DEV_USBGadgetDevice_C {
 public:
  static constexpr uint16_t kProductId = 0x2110;
  static constexpr const char* kFallbackSerial = "A000000000";

  // Created on first use; Destroy deletes it, a later Instance creates it anew.
  static DEV_USBGadgetDevice_C* Instance();
  static void Destroy();
  virtual ~DEV_USBGadgetDevice_C();
  DEV_USBGadgetDevice_C(const DEV_USBGadgetDevice_C&) = delete;
  DEV_USBGadgetDevice_C& operator=(const DEV_USBGadgetDevice_C&) = delete;

  // Logs and activates the gadget: OpenDevice's result.
  virtual bool Init();
  // Replaces any gadget on the controller; false (with a log line) when that failed.
  virtual bool OpenDevice();
  // The gadget stays active.
  virtual bool CloseDevice();

  // The serial number the gadget shows: item 304 in the normal operating mode, else the fallback.
  static std::string SerialNumber();

 private:
  DEV_USBGadgetDevice_C() = default;

  static DEV_USBGadgetDevice_C* m_pInstance;
  static std::mutex m_mutex_Singleton;
};

namespace device {

class DEV_USBMonitor_C {
 public:
  static DEV_USBMonitor_C* Instance();
  virtual ~DEV_USBMonitor_C() = default;
  DEV_USBMonitor_C(const DEV_USBMonitor_C&) = delete;
  DEV_USBMonitor_C& operator=(const DEV_USBMonitor_C&) = delete;

  // The monitor starts its thread elsewhere.
  void Init() {}

 private:
  DEV_USBMonitor_C() = default;
};

}  // namespace device
}  // namespace PlatformCore
