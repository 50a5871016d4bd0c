#include "SystemServiceAdaptor.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace qz::zent::system::services {

SystemServiceAdaptor::SystemServiceAdaptor(sdbus::IConnection& connection, std::string objectPath,
                                           MachineRestart& restart)
    : AdaptorInterfaces(connection, std::move(objectPath)), m_restart(restart) {
  registerAdaptor();
}

SystemServiceAdaptor::~SystemServiceAdaptor() { unregisterAdaptor(); }

int32_t SystemServiceAdaptor::Reboot() {
  m_restart.SyncFileSystems();
  // No service is stopped first: the processes end with the restart.
  const int error = m_restart.RestartNow();
  if (error != 0) {
    std::fprintf(stderr, "ERROR: %s (%d)\n", std::strerror(error), error);
    return -1;
  }
  return 0;
}

}  // namespace qz::zent::system::services
