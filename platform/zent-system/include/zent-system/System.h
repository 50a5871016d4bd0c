#pragma once

#include "zent-system/Exception.h"

namespace qz::zent::system {

// Client of zent-system-service ("com.qz.zent.system" on the system bus). The call
// opens a bus connection of its own and blocks until the service answers or the
// call fails (at most the D-Bus default time-out of 25 s).
class System {
 public:
  System() = delete;

  // Restarts the device. A successful restart normally never answers: the caller
  // goes down with the system or sees an OperationFailedException with the D-Bus
  // error (lost connection, time-out). A refused restart throws too.
  static void Reboot();
};

}  // namespace qz::zent::system
