// zent-usb-gadget-service: builds the board's USB device-side gadget in configfs for
// the main program. A bus that cannot be reached or a name that cannot be owned ends
// the program abnormally.
#include <sdbus-c++/sdbus-c++.h>

#include <cstdio>

#include "UsbGadgetLinux.h"
#include "UsbGadgetService.h"

int main() {
  auto connection = sdbus::createSystemBusConnection("com.qz.zent.usb_gadget");
  {
    qz::zent::usb_gadget::services::UsbGadgetService service(*connection, "/com/qz/zent/usb_gadget",
                                                             &qz::zent::usb_gadget::services::UsbGadgetLinux::Create);
    std::printf("starting dbus service \"%s\" ...\n", "com.qz.zent.usb_gadget");
    std::fflush(stdout);
    connection->enterEventLoop();
  }
  connection.reset();
  return 0;
}
