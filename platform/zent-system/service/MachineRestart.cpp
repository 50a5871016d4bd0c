#include "MachineRestart.h"

#include <fcntl.h>
#include <sys/reboot.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "system/SYS_Path.h"

namespace qz::zent::system::services {

namespace {

// Under a sandbox root the machine is never restarted. The balance around the program
// (tools/factory-balance) may play the restart: it keeps a pipe below the root and starts
// the program again once it ended. Without a reader on that pipe the restart is refused.
int HandToTheSandbox() {
  const std::string pipe = Utilities::root_path(kSandboxRestartPipe);
  const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return EPERM;
  struct stat info {};
  static constexpr char kLine[] = "restart\n";
  const bool handed = ::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode) &&
                      ::write(fd, kLine, sizeof kLine - 1) == static_cast<ssize_t>(sizeof kLine - 1);
  ::close(fd);
  return handed ? 0 : EPERM;
}

}  // namespace

void KernelRestart::SyncFileSystems() { ::sync(); }

int KernelRestart::RestartNow() {
  if (!Utilities::root_folder().empty()) return HandToTheSandbox();
  if (::reboot(RB_AUTOBOOT) == 0) return 0;
  return errno;
}

}  // namespace qz::zent::system::services
