// vuko-system-service: ends the boot splash and runs command lines as root for the
// main program. No start line; a bus that cannot be reached or a name that cannot
// be owned ends the program abnormally.
#include <sdbus-c++/sdbus-c++.h>

#include "CommandShell.h"
#include "SystemServiceAdaptor.h"

int main() {
  auto connection = sdbus::createSystemBusConnection("com.qz.vuko.system");
  qz::vuko::system::service::PosixShell shell;
  {
    qz::vuko::system::service::SystemServiceAdaptor service(*connection, "/com/qz/vuko/system", shell);
    connection->enterEventLoop();
  }
  connection.reset();
  return 0;
}
