#include "command/CMD_CommonCommandMngr.h"

#include "command/CMD_CommandList.h"
#include "command/CMD_CommandMngr.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace PlatformCore {

CMD_CommonCommandMngr_C* CMD_CommonCommandMngr_C::Instance() {
  static CMD_CommonCommandMngr_C* const instance = new CMD_CommonCommandMngr_C();
  return instance;
}

void CMD_CommonCommandMngr_C::Init() {
  if (!m_factory) m_factory = std::make_unique<CMD_CommonCommandProvider_C>();
  // Each start-up: the stored rates are read (and put back to 1.0) with the storage up.
  InitConnection_UPD();
  m_initialised.store(true);
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  core->InstallCommonCommandHandler(this);
  WP_WeightMngr_C::SetHostWeightRequest(this);
  // The core never empties its list: a second start-up in one process must not list
  // every word twice.
  if (core->FindCommandEntryByName(CMD_GetCommandList().front().name) == nullptr) {
    for (const auto& entry : CMD_GetCommandList()) core->AddOneCommandInList(entry);
  }
}

void CMD_CommonCommandMngr_C::Release() {
  WP_WeightMngr_C::SetHostWeightRequest(nullptr);
  SecurityCore::CMD_CommandMngr_C::Instance()->InstallCommonCommandHandler(nullptr);
  StopAllWeightRequest();
  m_initialised.store(false);
  for (auto& held : m_held) held.reset();
  m_factory.reset();
  // The weights of this run: a platform started again has seen none yet.
  {
    std::lock_guard<std::mutex> lock(m_weightMutex);
    m_lastStable = {};
  }
  std::lock_guard<std::mutex> lock(m_requestMutex);
  m_lastStableNet = 0;
}

int CMD_CommonCommandMngr_C::ProcessCommandEvent(int connection, const char* commandName, const char* parameters) {
  if (connection < 0 || connection >= kConnections) return SecurityCore::CMD_REPLY_ES;
  auto& held = m_held[static_cast<size_t>(connection)];
  held.reset();
  if (!m_factory) return SecurityCore::CMD_REPLY_ES;
  held = m_factory->CreateCommand(commandName);
  if (!held) return SecurityCore::CMD_REPLY_ES;
  return held->Process(connection, parameters);
}

bool CMD_CommonCommandMngr_C::IsStandbyMode() {
  return PLX_BalanceStateMngr_C::Instance()->GetPowerState() == ADP_POWER_STANDBY;
}

Utilities::WP_WEIGHT_tWeight CMD_CommonCommandMngr_C::GetLastStableWeight() {
  std::lock_guard<std::mutex> lock(m_weightMutex);
  return m_lastStable;
}

CMD_RVCommandMngr_C* CMD_RVCommandMngr_C::Instance() {
  static CMD_RVCommandMngr_C* const instance = new CMD_RVCommandMngr_C();
  return instance;
}

void CMD_RVCommandMngr_C::Init() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_factory) m_factory = std::make_unique<CMD_CommonCommandProvider_C>();
  m_initialised.store(true);
}

void CMD_RVCommandMngr_C::Release() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_factory.reset();
  m_initialised.store(false);
}

}  // namespace PlatformCore
