#pragma once
// A connection's event loop on a thread of the library's own: the connection's own loop
// thread lets the error of a lost bus escape and ends the program.

#include <sdbus-c++/sdbus-c++.h>

#include <exception>
#include <thread>

namespace qz::zent::bluetooth {

// Ends with leaveEventLoop, or quietly when the bus goes away; the caller joins it.
inline std::thread StartEventLoop(sdbus::IConnection& connection) {
  return std::thread([&connection] {
    try {
      connection.enterEventLoop();
    } catch (const std::exception&) {
      // The bus is gone; calls from now on fail as OperationFailedException.
    }
  });
}

}  // namespace qz::zent::bluetooth
