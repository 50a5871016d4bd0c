#pragma once

#include <chrono>
#include <memory>

#include "zent-usb-gadget-proxy.h"

namespace qz::zent::usb_gadget {

// The D-Bus default, written down so that no configuration can make a call wait for ever.
inline constexpr std::chrono::seconds kCallTimeout{25};

// Owns the proxy's connection; as the first base it is made before the proxy and goes after it.
class GadgetBusConnectionHolder {
 protected:
  GadgetBusConnectionHolder();
  ~GadgetBusConnectionHolder();

  std::unique_ptr<sdbus::IConnection> m_connection;
};

// Proxy of "com.qz.zent.usb_gadget" at "/com/qz/zent/usb_gadget" on a connection of its own.
class UsbGadgetProxy final : private GadgetBusConnectionHolder,
                             public sdbus::ProxyInterfaces<com::qz::zent::usb_gadget_proxy> {
 public:
  UsbGadgetProxy();
  ~UsbGadgetProxy();
  UsbGadgetProxy(const UsbGadgetProxy&) = delete;
  UsbGadgetProxy& operator=(const UsbGadgetProxy&) = delete;
};

}  // namespace qz::zent::usb_gadget
