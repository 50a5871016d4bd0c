#pragma once

#include <string>

#include "vuko-system/OperationFailedException.h"

namespace qz::vuko::system {

// Client of vuko-system-service ("com.qz.vuko.system" on the system bus). Each call
// opens a bus connection of its own, blocks until the service answers (at most the
// D-Bus default time-out of 25 s) and closes it again, so any thread may call at any
// time. Every failure, a missing service included, is an OperationFailedException.
class System {
 public:
  System() = delete;

  // Ends the boot splash.
  static void QuitPlymouth();
  // Has the service run the command line through its shell as root and waits for
  // its end; a non-zero exit status throws. The line goes unchanged: callers quote
  // what they did not write themselves.
  static void CmdProcess(std::string command);
};

}  // namespace qz::vuko::system
