#include "CommandShell.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qz::vuko::system::service {

int PosixShell::Run(const std::string& commandLine) { return std::system(commandLine.c_str()); }

std::optional<int> PosixShell::RunReading(const std::string& commandLine,
                                          const std::function<void(std::string_view)>& onPiece) {
  FILE* pipe = ::popen(commandLine.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  char buffer[1024];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) onPiece(std::string_view(buffer, std::strlen(buffer)));
  return ::pclose(pipe);
}

}  // namespace qz::vuko::system::service
