#pragma once

#include <string>

namespace Utilities {

// Command lines run by the shell inside the program's own process, with its own
// rights (not through the command service). Both return true on failure.
class UTL_Process_I {
 public:
  UTL_Process_I() = delete;

  // Runs program, followed by a blank and the arguments when there are any.
  [[nodiscard]] static bool execute(const std::string& program, const std::string& arguments);
  // Runs the line with a pipe from its output, logs the output and waits for it;
  // true when it cannot start or ends with a non-zero status.
  [[nodiscard]] static bool processExecute(const std::string& commandLine);
};

}  // namespace Utilities
