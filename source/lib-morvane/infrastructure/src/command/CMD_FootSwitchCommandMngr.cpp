#include "command/CMD_FootSwitchCommandMngr.h"

#include "utilities/PLX_BalanceStateMngr_C.h"

namespace PlatformCore {

CMD_FootSwitchCommandMngr_C* CMD_FootSwitchCommandMngr_C::Instance() {
  static CMD_FootSwitchCommandMngr_C* const instance = new CMD_FootSwitchCommandMngr_C();
  return instance;
}

void CMD_FootSwitchCommandMngr_C::Init() { m_initialised.store(true); }

void CMD_FootSwitchCommandMngr_C::Release() {
  m_handler.store(nullptr);
  m_initialised.store(false);
}

void CMD_FootSwitchCommandMngr_C::InstallUserCommandHandler(CMD_FootSwitchCommandHandler_I* handler) {
  m_handler.store(handler);
}

bool CMD_FootSwitchCommandMngr_C::ProcessCommand(int connection, const char* data) {
  if (connection < 0 || connection >= 12) return false;
  // Presses in standby, while starting up or shutting down are dropped.
  const ADP_PowerState_E power = PLX_BalanceStateMngr_C::Instance()->GetPowerState();
  if (power == ADP_POWER_STANDBY || power == ADP_POWER_STARTUP || power == ADP_POWER_SHUTDOWN) return true;
  CMD_FootSwitchCommandHandler_I* handler = m_handler.load();
  if (handler == nullptr) return false;
  return handler->ProcessCommand(connection, "", data ? data : "");
}

}  // namespace PlatformCore
