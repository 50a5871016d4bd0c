#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qz::zent::usb_gadget {

// The CDC-ACM serial function; its presence in a Settings record is the information.
class CdcComponent {
 public:
  virtual ~CdcComponent() = default;
};

// The HID keyboard function.
class HidComponent {
 public:
  virtual ~HidComponent() = default;
};

// What a gadget is built from. Valid: exactly one CDC and at most one HID component.
class Settings {
 public:
  virtual ~Settings() = default;

  std::vector<CdcComponent> cdcComponents;
  std::vector<HidComponent> hidComponents;
  uint16_t vendorId{0};
  uint16_t productId{0};
  std::string serialNumber;
  std::string vendorName;
  std::string productName;
};

}  // namespace qz::zent::usb_gadget
