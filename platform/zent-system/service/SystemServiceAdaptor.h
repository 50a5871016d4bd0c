#pragma once

#include <string>

#include "MachineRestart.h"
#include "zent-system-adaptor.h"

namespace qz::zent::system::services {

// The object of zent-system-service. Serves Reboot on the thread that runs the
// connection's event loop; a refused restart answers -1 and writes the error to
// standard error. Borrows the restart step, which outlives it.
class SystemServiceAdaptor final : public sdbus::AdaptorInterfaces<com::qz::zent::system_adaptor> {
 public:
  SystemServiceAdaptor(sdbus::IConnection& connection, std::string objectPath, MachineRestart& restart);
  ~SystemServiceAdaptor();
  SystemServiceAdaptor(const SystemServiceAdaptor&) = delete;
  SystemServiceAdaptor& operator=(const SystemServiceAdaptor&) = delete;

 private:
  int32_t Reboot() override;

  MachineRestart& m_restart;
};

}  // namespace qz::zent::system::services
