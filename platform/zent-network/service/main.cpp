// zent-network-service: saves the persistent host name through NetworkManager. No
// start line; a bus that cannot be reached or a name that cannot be owned ends the
// program abnormally.
#include <sdbus-c++/sdbus-c++.h>

#include "NmServiceAdaptor.h"

int main() {
  auto connection = sdbus::createSystemBusConnection("com.qz.zent.network");
  {
    qz::zent::network::services::NmServiceAdaptor service(*connection, "/com/qz/zent/network");
    connection->enterEventLoop();
  }
  connection.reset();
  return 0;
}
