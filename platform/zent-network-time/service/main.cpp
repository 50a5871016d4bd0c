// zent-network-time-service: sets the clock, the time zone and the NTP servers for
// the main program. No start line; a bus that cannot be reached or a name that
// cannot be owned is printed and ends the program with status 1.
#include <sdbus-c++/sdbus-c++.h>

#include <cstdio>
#include <memory>

#include "TimeService.h"
#include "system/SYS_Path.h"

int main() {
  std::unique_ptr<sdbus::IConnection> connection;
  try {
    connection = sdbus::createSystemBusConnection("com.qz.zent.network_time");
  } catch (const sdbus::Error& error) {
    std::printf("createSystemBusConnection failed, error: %s\n", error.getMessage().c_str());
    return 1;
  }
  {
    qz::zent::network_time::services::TimeService service(*connection, "/com/qz/zent/network_time",
                                                          Utilities::root_path("/etc/systemd/timesyncd.conf"));
    connection->enterEventLoop();
  }
  connection.reset();
  return 0;
}
