#include "MachineRestart.h"

#include <sys/reboot.h>
#include <unistd.h>

#include <cerrno>

#include "system/SYS_Path.h"

namespace qz::zent::system::services {

void KernelRestart::SyncFileSystems() { ::sync(); }

int KernelRestart::RestartNow() {
  if (!Utilities::root_folder().empty()) return EPERM;
  if (::reboot(RB_AUTOBOOT) == 0) return 0;
  return errno;
}

}  // namespace qz::zent::system::services
