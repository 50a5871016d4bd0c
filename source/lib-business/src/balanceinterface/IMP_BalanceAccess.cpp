#include "balanceinterface/IMP_BalanceAccess.h"

#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balanceinterface/IMP_ResolutionText.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "weighing/WP_WeighingUnit_I.h"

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
}

uint32_t IMP_BalanceAccess_C::BuildResolutionString(unsigned short digits, uint32_t unit, char* buffer,
                                                    unsigned int size) {
  using PlatformCore::WP_WeighingUnit_I;
  if (buffer == nullptr || size == 0) return 0;
  constexpr uint32_t kReciprocalUnit = 29;
  int32_t decimals = WP_WeighingUnit_I::GetUnitDP(unit) - (digits != 0 ? UTL_MATH_ilog10(digits) : 0);
  if (decimals < 0) decimals = 0;
  const double steps = digits * WP_WeighingUnit_I::GetBaseResolution();
  double value = steps * WP_WeighingUnit_I::GetUnitFactor(unit);
  if (unit == kReciprocalUnit) value = steps != 0 ? WP_WeighingUnit_I::GetUnitFactor(unit) / steps : 0;
  return UTL_FORMAT_Double(buffer, decimals, size, value);
}

uint32_t IMP_BuildResolutionString(unsigned short digits, uint32_t unit, char* buffer, unsigned int size) {
  return IMP_BalanceAccess_C::Instance()->BuildResolutionString(digits, unit, buffer, size);
}

}  // namespace BalanceInterface
