#pragma once
// The one definition of the wire format of "com.qz.zent.usb_gadget", used by the
// client library and by zent-usb-gadget-service.

#include <sdbus-c++/Types.h>

#include <cstdint>
#include <string>

#include "zent-usb-gadget/Exception.h"
#include "zent-usb-gadget/Settings.h"

namespace qz::zent::usb_gadget {

class Serializer {
 public:
  // The code travels as int32 but is kept unsigned here; 0 to 2 read the same in both.
  struct Error {
    uint32_t code{0};
    std::string message;
  };
  // (idVendor, idProduct, serial number, vendor name, product name, components)
  using SettingsStruct = sdbus::Struct<uint16_t, uint16_t, std::string, std::string, std::string, std::string>;
  using ErrorStruct = sdbus::Struct<int32_t, std::string>;

  static constexpr uint32_t kNoError = 0;
  static constexpr uint32_t kOperationFailed = 1;
  static constexpr uint32_t kNoGadgetFound = 2;

  Serializer() = delete;

  static Error SerializeNoException();
  static Error Serialize(const NoGadgetFoundException& e);
  static Error Serialize(const OperationFailedException& e);
  // Returns for code 0, throws the matching exception otherwise.
  static void Deserialize(const Error& error);

  // Throws OperationFailedException "Gadget components are not supported" unless the
  // record holds one CDC and at most one HID component.
  static SettingsStruct Serialize(const Settings& settings);
  static Settings Deserialize(const SettingsStruct& settings);

  static ErrorStruct ToWire(const Error& error);
  static Error FromWire(const ErrorStruct& error);
};

}  // namespace qz::zent::usb_gadget
