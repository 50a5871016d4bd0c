#include "balanceinterface/IMP_MaintenanceUpdate.h"

#include <algorithm>

#include "balance/system/core/SYS_CallRecorder.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceInterface {
using BalanceBusiness::SYS_CallRecorder;

IMP_MaintenanceUpdate_C* IMP_MaintenanceUpdate_C::Instance() {
  static IMP_MaintenanceUpdate_C instance;
  return &instance;
}

void IMP_MaintenanceUpdate_C::synchronizeVersionSubmodule(uint32_t module, bool force) {
  SYS_CallRecorder::Record("synchronizeVersionSubmodule", module, force ? 1 : 0);
}
void IMP_MaintenanceUpdate_C::synchronizeVersionCoolingmodule(uint32_t module) {
  SYS_CallRecorder::Record("synchronizeVersionCoolingmodule", module);
}
void IMP_MaintenanceUpdate_C::UpdateSubModulesUpgradeState() {
  SYS_CallRecorder::Record("UpdateSubModulesUpgradeState");
}
void IMP_MaintenanceUpdate_C::SetScript(const Script& script) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_script = script;
  m_subModuleCalls = 0;
}
uint32_t IMP_MaintenanceUpdate_C::UpdateSubModule() {
  SYS_CallRecorder::Record("UpdateSubModule");
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto& results = m_script.subModule;
  if (results.empty()) return kNothingToDo;
  return results[std::min(m_subModuleCalls++, results.size() - 1)];
}
uint32_t IMP_MaintenanceUpdate_C::UpdateDataMigration() {
  SYS_CallRecorder::Record("UpdateDataMigration");
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_script.migration;
}
bool IMP_MaintenanceUpdate_C::IsWeighingModuleNormalState() {
  SYS_CallRecorder::Record("IsWeighingModuleNormalState");
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_script.weighingNormal;
}
bool IMP_MaintenanceUpdate_C::IsCoolingModuleNormalState() {
  SYS_CallRecorder::Record("IsCoolingModuleNormalState");
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_script.coolingNormal;
}
uint32_t IMP_MaintenanceUpdate_C::GetOperatingMode() {
  return static_cast<uint32_t>(PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false));
}

bool IMP_MaintenanceUpdate_C::IsDigits5bitBalance() {
  if (PlatformCore::WP_WeighingUnit_I::GetDefinitionDP() == 5) return true;
  Utilities::SYS_DEBUG_Message("source/lib-business/src/balanceinterface/IMP_MaintenanceUpdate", __LINE__,
                               Utilities::SYS_DEBUG_WARN, "The balance is not digits 5 bit!");
  return false;
}

}  // namespace BalanceInterface
