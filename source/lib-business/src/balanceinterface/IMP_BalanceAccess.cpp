#include "balanceinterface/IMP_BalanceAccess.h"

#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/usercommands/CHT_ServiceTestCommands.h"
#include "command/CMD_CommandMngr.h"

namespace BalanceInterface {

IMP_BalanceAccess_C* IMP_BalanceAccess_C::Instance() {
  static IMP_BalanceAccess_C instance;
  return &instance;
}

bool IMP_BalanceAccess_C::GetOngoingProcessInfo(OngoingProcessType_E& kind) {
  BalanceBusiness::SYS_CallRecorder::Record("GetOngoingProcessInfo");
  kind = ONGOING_PROCESS_NONE;
  BalanceBusiness::SYS_LoadCellState_ST state{};
  if (!BalanceBusiness::SYS_BalanceProcedureMngr_C::Instance()->GetCurrentLoadCellState(state))
    return GetProcessingApplication(kind);
  switch (state.procedureType) {
    case 2:
      kind = ONGOING_PROCESS_TARE;
      return true;
    case 3:
      kind = ONGOING_PROCESS_ZERO;
      return true;
    case 5:
      kind = ONGOING_PROCESS_INITIAL_ZERO;
      return true;
    case 6:
      kind = ONGOING_PROCESS_WAITING_FOR_STABILITY;
      return true;
    case 4:
      kind = state.adjustMethod == 2                                ? ONGOING_PROCESS_EXTERNAL_ADJUSTMENT
             : state.adjustMethod == 43 || state.adjustMethod == 44 ? ONGOING_PROCESS_INTERNAL_ADJUSTMENT
                                                                    : ONGOING_PROCESS_ADJUSTMENT;
      return true;
    default:
      return GetProcessingApplication(kind);
  }
}

bool IMP_BalanceAccess_C::GetProcessingApplication(OngoingProcessType_E& kind) {
  BalanceBusiness::SYS_ApplicationPort_I* application = BalanceBusiness::SYS_BusinessPorts::Application();
  uint32_t type = 0;
  if (application == nullptr || !application->GetRunningType(type) || !application->IsProcessing()) return false;
  switch (type) {
    case 29:
      kind = ONGOING_PROCESS_SENSITIVITY_TEST;
      break;
    case 30:
      kind = ONGOING_PROCESS_REPEATABILITY_TEST;
      break;
    case 31:
      kind = ONGOING_PROCESS_ECCENTRICITY_TEST;
      break;
    case 40:
      kind = ONGOING_PROCESS_EXTERNAL_ADJUSTMENT;
      break;
    case 33:
    case 41:
      kind = ONGOING_PROCESS_INTERNAL_ADJUSTMENT;
      break;
    default:
      kind = ONGOING_PROCESS_WAITING_FOR_STABILITY;  // 9: every other application
      break;
  }
  return true;
}

std::string IMP_BalanceAccess_C::getDazudorezInput() {
  std::lock_guard<std::mutex> lock(m_dazudorezMutex);
  return m_dazudorezInput;
}

void IMP_BalanceAccess_C::StoreDazudorezInput(const std::string& text) {
  std::lock_guard<std::mutex> lock(m_dazudorezMutex);
  m_dazudorezInput = text;
}

void IMP_BalanceAccess_C::SetInteractionDone() { BalanceBusiness::SYS_CallRecorder::Record("SetInteractionDone"); }

void IMP_BalanceAccess_C::restartPive3IdleTimer() {
  BalanceBusiness::SYS_CallRecorder::Record("restartPive3IdleTimer");
}

void IMP_BalanceAccess_C::restartServiceIdleTimer() {
  BalanceBusiness::SYS_CallRecorder::Record("restartServiceIdleTimer");
}

void IMP_BalanceAccess_C::OnServiceTestStateChanged(const BalanceBusiness::ServiceTest_ST& test) {
  BalanceBusiness::SYS_CallRecorder::Record("OnServiceTestStateChanged", test.state);
  // The host that started the test hears of it on the connection it used.
  const std::string line = BalanceBusiness::CHT_ServiceTestStateLine(test);
  if (!line.empty()) {
    SecurityCore::CMD_CommandMngr_C::Instance()->ReplyCommandStringWithEOL(static_cast<int>(test.channel),
                                                                           line.c_str());
  }
}

void IMP_BalanceAccess_C::restartBalance(int32_t mode) {
  BalanceBusiness::SYS_CallRecorder::Record("restartBalance", mode);
}

void IMP_BalanceAccess_C::restartApplication() { BalanceBusiness::SYS_CallRecorder::Record("restartApplication"); }

bool IMP_BalanceAccess_C::ResetBalance() {
  BalanceBusiness::SYS_CallRecorder::Record("ResetBalance");
  ResetHandler handler;
  {
    std::lock_guard<std::mutex> lock(m_resetMutex);
    handler = m_resetHandler;
  }
  return handler && handler();
}

void IMP_BalanceAccess_C::SetResetHandler(ResetHandler handler) {
  std::lock_guard<std::mutex> lock(m_resetMutex);
  m_resetHandler = std::move(handler);
}

void IMP_BalanceAccess_C::EnforceExecuteApplication(uint32_t type, uint32_t startMode) {
  BalanceBusiness::SYS_CallRecorder::Record("EnforceExecuteApplication", type, startMode);
}

}  // namespace BalanceInterface
