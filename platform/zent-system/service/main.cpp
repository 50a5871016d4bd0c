// zent-system-service: restarts the device for the main program. No start line; a
// bus that cannot be reached or a name that cannot be owned ends the program
// abnormally.
#include <sdbus-c++/sdbus-c++.h>

#include "MachineRestart.h"
#include "SystemServiceAdaptor.h"

int main() {
  auto connection = sdbus::createSystemBusConnection("com.qz.zent.system");
  qz::zent::system::services::KernelRestart restart;
  {
    qz::zent::system::services::SystemServiceAdaptor service(*connection, "/com/qz/zent/system", restart);
    connection->enterEventLoop();
  }
  connection.reset();
  return 0;
}
