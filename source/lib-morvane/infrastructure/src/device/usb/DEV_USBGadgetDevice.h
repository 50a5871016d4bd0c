#pragma once
// The USB device-side gadget and the USB hot-plug monitor. The gadget service and the
// hot-plug handling arrive with the device drivers; until then both only take part
// in the platform's start-up and shut-down.

namespace PlatformCore {

class DEV_USBGadgetDevice_C {
 public:
  // Created on first use; Destroy deletes it, a later Instance creates it anew.
  static DEV_USBGadgetDevice_C* Instance();
  static void Destroy();
  virtual ~DEV_USBGadgetDevice_C() = default;
  DEV_USBGadgetDevice_C(const DEV_USBGadgetDevice_C&) = delete;
  DEV_USBGadgetDevice_C& operator=(const DEV_USBGadgetDevice_C&) = delete;

  void Init();

 private:
  DEV_USBGadgetDevice_C() = default;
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
