// zent-mounting-service: mounts sticks and shares below the configured base paths for
// the main program. Writes its start line and nothing else; a bus that cannot be
// reached or a name that cannot be owned ends the program abnormally.
#include <sdbus-c++/sdbus-c++.h>

#include <iostream>
#include <memory>

#include "MountingServer.h"

int main() {
  using namespace qz::zent::mounting::services;
  auto connection = sdbus::createSystemBusConnection("com.qz.zent.mounting");
  {
    MountingServer service(*connection, "/com/qz/zent/mounting", &MountingServer::RealWorker,
                           std::make_shared<BlkidWrapperImpl>(), std::make_shared<NetdbInetWrapperImpl>());
    std::cout << "starting dbus service \"com.qz.zent.mounting\" ..." << std::endl;
    connection->enterEventLoop();
  }
  connection.reset();
  return 0;
}
