// Calls DeactivateGadget the way the main program would and reports the outcome, so
// a test can make the call under another uid: usb-gadget-probe <udc>
// Exit 0 when the call succeeded, 1 with the exception text on standard output.
#include <cstdio>
#include <exception>

#include "zent-usb-gadget/UsbGadget.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: usb-gadget-probe <udc>\n", stderr);
    return 2;
  }
  try {
    qz::zent::usb_gadget::UsbGadget gadget(argv[1]);
    gadget.Deactivate();
  } catch (const std::exception& e) {
    std::printf("%s\n", e.what());
    return 1;
  }
  return 0;
}
