#include "UsbGadgetProxy.h"

#include "zent-usb-gadget/Exception.h"

namespace qz::zent::usb_gadget {

GadgetBusConnectionHolder::GadgetBusConnectionHolder() : m_connection(sdbus::createSystemBusConnection()) {
  m_connection->setMethodCallTimeout(kCallTimeout);
}

GadgetBusConnectionHolder::~GadgetBusConnectionHolder() = default;

UsbGadgetProxy::UsbGadgetProxy() : ProxyInterfaces(*m_connection, "com.qz.zent.usb_gadget", "/com/qz/zent/usb_gadget") {
  try {
    registerProxy();
  } catch (const sdbus::Error& error) {
    throw OperationFailedException(error.what());
  }
}

UsbGadgetProxy::~UsbGadgetProxy() {
  try {
    unregisterProxy();
  } catch (const sdbus::Error&) {
    // Nothing is left to do with a proxy that is going away.
  }
}

}  // namespace qz::zent::usb_gadget
