#include "SystemServiceAdaptor.h"

#include <cstdio>
#include <utility>

#include "system/SYS_Command.h"
#include "system/SYS_Path.h"

namespace qz::vuko::system::service {

SystemServiceAdaptor::SystemServiceAdaptor(sdbus::IConnection& connection, std::string objectPath, CommandShell& shell)
    : AdaptorInterfaces(connection, std::move(objectPath)), m_shell(shell) {
  registerAdaptor();
}

SystemServiceAdaptor::~SystemServiceAdaptor() { unregisterAdaptor(); }

int32_t SystemServiceAdaptor::QuitPlymouth() {
  std::fputs("Start: quit plymouth\n", stderr);
  const std::string line = Utilities::shell_quote(Utilities::root_path("/usr/bin/plymouth")) + " quit";
  if (m_shell.Run(line) == -1) {
    std::fputs("quit plymouth error\n", stderr);
    return -1;
  }
  // Whatever the splash program did: only a shell that cannot start is a failure.
  return 0;
}

int32_t SystemServiceAdaptor::CmdProcess(const std::string& command) {
  std::fputs("Start: command excute\n", stderr);
  const auto status = m_shell.RunReading(command, [](std::string_view piece) {
    std::fputs("the command is: ", stderr);
    std::fwrite(piece.data(), 1, piece.size(), stderr);
    std::fputc('\n', stderr);
  });
  if (!status) {
    std::fputs("Failed to excute command\n", stderr);
    return -1;
  }
  return *status == 0 ? 0 : -1;
}

}  // namespace qz::vuko::system::service
