#pragma once
// What the routine tests ask of the weighing-module simulator: a mark in its record of
// packets, and whether a procedure of the module interface was asked for since.

#include <cstdlib>
#include <string>

#include "SimHarness.h"

namespace RoutineTest {

inline long SimMark(seriallink_test::SimProcess& sim) {
  const std::string reply = sim.Call("mark");
  return std::atol(reply.c_str() + reply.find("\"result\": ") + 10);
}

// Waits (20 s at most) for a request of procedure proc of interface 0x110 since the mark.
inline bool SimAsked(seriallink_test::SimProcess& sim, int proc, long since) {
  return seriallink_test::SimProcess::Ok(
      sim.Call("wait_for",
               "\"pattern\": {\"dir\": \"in\", \"intf\": 272, \"proc\": " + std::to_string(proc) +
                   "}, \"since\": " + std::to_string(since) + ", \"timeout\": 20",
               30000));
}

}  // namespace RoutineTest
