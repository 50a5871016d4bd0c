// zent-bluetooth-service: binds Bluetooth devices' RFCOMM links to serial device files
// for the main program. A bus that cannot be reached or a name that cannot be owned
// ends the program abnormally.
#include <sdbus-c++/sdbus-c++.h>

#include <iostream>

#include "RfCommServer.h"

int main() {
  using namespace qz::zent::bluetooth::services;
  auto connection = sdbus::createSystemBusConnection("com.qz.zent.bluetooth");
  LinuxRfCommKernel kernel;
  {
    RfCommServer service(*connection, "/com/qz/zent/bluetooth", kernel);
    std::cout << "starting dbus service \"com.qz.zent.bluetooth\" ..." << std::endl;
    connection->enterEventLoop();
  }
  connection.reset();
  return 0;
}
