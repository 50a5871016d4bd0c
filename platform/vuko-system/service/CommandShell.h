#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qz::vuko::system::service {

// The system work of vuko-system-service: running command lines through the shell.
// Tests hand the service a fake; the real one is PosixShell.
class CommandShell {
 public:
  virtual ~CommandShell() = default;

  // Runs the line and waits for it (system(3)): -1 when no shell could be started,
  // otherwise the wait status.
  [[nodiscard]] virtual int Run(const std::string& commandLine) = 0;

  // Runs the line with a pipe from its standard output (popen(3)), hands each piece
  // of output to onPiece (at most 1023 characters, ending after a newline or when
  // the piece is full) and returns the pclose(3) status once the command has ended;
  // nothing when the pipe cannot be opened.
  [[nodiscard]] virtual std::optional<int> RunReading(const std::string& commandLine,
                                                      const std::function<void(std::string_view)>& onPiece) = 0;
};

class PosixShell final : public CommandShell {
 public:
  [[nodiscard]] int Run(const std::string& commandLine) override;
  [[nodiscard]] std::optional<int> RunReading(const std::string& commandLine,
                                              const std::function<void(std::string_view)>& onPiece) override;
};

}  // namespace qz::vuko::system::service
