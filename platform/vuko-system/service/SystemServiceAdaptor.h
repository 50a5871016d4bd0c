#pragma once

#include <string>

#include "CommandShell.h"
#include "vuko-system-adaptor.h"

namespace qz::vuko::system::service {

// The object of vuko-system-service. Calls are served one after the other on the
// thread that runs the connection's event loop; diagnostics go to standard error,
// only the result travels back. Borrows the shell, which outlives it.
class SystemServiceAdaptor final : public sdbus::AdaptorInterfaces<com::qz::vuko::system_adaptor> {
 public:
  SystemServiceAdaptor(sdbus::IConnection& connection, std::string objectPath, CommandShell& shell);
  ~SystemServiceAdaptor();
  SystemServiceAdaptor(const SystemServiceAdaptor&) = delete;
  SystemServiceAdaptor& operator=(const SystemServiceAdaptor&) = delete;

 private:
  int32_t QuitPlymouth() override;
  int32_t CmdProcess(const std::string& command) override;

  CommandShell& m_shell;
};

}  // namespace qz::vuko::system::service
