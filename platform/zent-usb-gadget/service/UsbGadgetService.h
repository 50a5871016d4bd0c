#pragma once

#include <string>

#include "IUsbGadget.h"
#include "zent-usb-gadget-adaptor.h"
#include "zent-usb-gadget/Serializer.h"

namespace qz::zent::usb_gadget::services {

// The object of zent-usb-gadget-service. Every call builds its own composer on a fresh
// library object from the factory and answers with the serializer's error struct.
class UsbGadgetService final : public sdbus::AdaptorInterfaces<com::qz::zent::usb_gadget_adaptor> {
 public:
  UsbGadgetService(sdbus::IConnection& connection, std::string objectPath, UsbGadgetFactory factory);
  ~UsbGadgetService();
  UsbGadgetService(const UsbGadgetService&) = delete;
  UsbGadgetService& operator=(const UsbGadgetService&) = delete;

  Serializer::ErrorStruct ActivateGadget(const std::string& udc_name,
                                         const Serializer::SettingsStruct& settings) override;
  Serializer::ErrorStruct ActivateGadgetForced(const std::string& udc_name,
                                               const Serializer::SettingsStruct& settings) override;
  Serializer::ErrorStruct DeactivateGadget(const std::string& udc_name) override;

 private:
  UsbGadgetFactory m_factory;
};

}  // namespace qz::zent::usb_gadget::services
