#pragma once
// The module simulator as a child process of a submodule test, on the serial device
// and in the role the test needs (the harness of the serial-link tests).

#include <string>
#include <vector>

#include "SimHarness.h"

namespace submodule_test {

using seriallink_test::Json;
using ModuleSim = seriallink_test::SimProcess;

// A JSON array of strings, as the simulator writes it.
inline std::string JsonList(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + Json(items[i]);
  return out + "]";
}

}  // namespace submodule_test
