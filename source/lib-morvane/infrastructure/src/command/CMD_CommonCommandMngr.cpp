#include "command/CMD_CommonCommandMngr.h"

#include "command/CMD_CommandMngr.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace PlatformCore {
namespace {
constexpr int kReplyUnknown = 12;
}  // namespace

CMD_CommonCommandMngr_C* CMD_CommonCommandMngr_C::Instance() {
  static CMD_CommonCommandMngr_C* const instance = new CMD_CommonCommandMngr_C();
  return instance;
}

void CMD_CommonCommandMngr_C::Init() {
  m_initialised.store(true);
  SecurityCore::CMD_CommandMngr_C::Instance()->InstallCommonCommandHandler(this);
  WP_WeightMngr_C::SetHostWeightRequest(this);
}

void CMD_CommonCommandMngr_C::Release() {
  WP_WeightMngr_C::SetHostWeightRequest(nullptr);
  SecurityCore::CMD_CommandMngr_C::Instance()->InstallCommonCommandHandler(nullptr);
  m_initialised.store(false);
}

int CMD_CommonCommandMngr_C::ProcessCommandEvent(int connection, const char*, const char*) {
  if (connection < 0 || connection >= kConnections) return kReplyUnknown;
  return kReplyUnknown;  // no common command object exists yet
}

bool CMD_CommonCommandMngr_C::IsStandbyMode() {
  return PLX_BalanceStateMngr_C::Instance()->GetPowerState() == ADP_POWER_STANDBY;
}

void CMD_CommonCommandMngr_C::HandleWeightRequest(const Utilities::WP_WEIGHT_tWeight& weight) {
  const Utilities::WP_WEIGHT_tWeight copy = weight;
  if (!WP_WeightMngr_C::IsWgtSigStable(&copy)) return;
  std::lock_guard<std::mutex> lock(m_weightMutex);
  m_lastStable = copy;
}

Utilities::WP_WEIGHT_tWeight CMD_CommonCommandMngr_C::GetLastStableWeight() {
  std::lock_guard<std::mutex> lock(m_weightMutex);
  return m_lastStable;
}

CMD_PMCommandMngr_C* CMD_PMCommandMngr_C::Instance() {
  static CMD_PMCommandMngr_C* const instance = new CMD_PMCommandMngr_C();
  return instance;
}

}  // namespace PlatformCore
