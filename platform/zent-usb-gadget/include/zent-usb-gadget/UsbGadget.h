#pragma once

#include <memory>
#include <string>

#include "zent-usb-gadget/Exception.h"
#include "zent-usb-gadget/Settings.h"

namespace qz::zent::usb_gadget {

class UsbGadgetProxy;

// Client of zent-usb-gadget-service for one USB device controller. Each call blocks
// until the service answers (at most the D-Bus default time-out) and throws
// OperationFailedException or NoGadgetFoundException on failure. One thread at a time.
class UsbGadget {
 public:
  // Opens a system-bus connection of its own; a connection that cannot be opened
  // throws sdbus::Error, a failed proxy registration OperationFailedException.
  explicit UsbGadget(std::string udcName);
  virtual ~UsbGadget();
  UsbGadget(const UsbGadget&) = delete;
  UsbGadget& operator=(const UsbGadget&) = delete;

  void Activate(const Settings& settings);
  // Removes a gadget that already exists for the controller first.
  void ActivateForce(const Settings& settings);
  void Deactivate();

 private:
  std::string m_udcName;
  std::unique_ptr<UsbGadgetProxy> m_proxy;
};

}  // namespace qz::zent::usb_gadget
