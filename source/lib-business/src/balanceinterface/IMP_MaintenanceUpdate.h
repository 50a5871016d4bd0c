#pragma once
// Start-up maintenance the user interface drives: submodule versions and updates, data
// migration, module states. Until their parts are built nothing needs doing: the
// answers follow a script (by default everything current and normal).

#include <cstdint>
#include <mutex>
#include <vector>

namespace BalanceInterface {

class IMP_MaintenanceUpdate_C {
 public:
  static constexpr uint32_t kNothingToDo = 12;

  struct Script {
    // Results of the successive UpdateSubModule calls; the last one repeats; none: 12.
    std::vector<uint32_t> subModule;
    uint32_t migration{kNothingToDo};
    bool weighingNormal{true};
    bool coolingNormal{true};
  };

  static IMP_MaintenanceUpdate_C* Instance();
  void SetScript(const Script& script);
  void synchronizeVersionSubmodule(uint32_t module, bool force);
  void synchronizeVersionCoolingmodule(uint32_t module);
  void UpdateSubModulesUpgradeState();
  uint32_t UpdateSubModule();
  uint32_t UpdateDataMigration();
  bool IsWeighingModuleNormalState();
  bool IsCoolingModuleNormalState();
  // No submodule update runs outside the update procedure.
  bool IsSubModulesUpgrading() const { return false; }
  // 0 user, 1 production, 2 service.
  uint32_t GetOperatingMode();
  // True when the weight definition has 5 decimals; otherwise a warning and false.
  bool IsDigits5bitBalance();

 private:
  IMP_MaintenanceUpdate_C() = default;

  std::mutex m_mutex;
  Script m_script;
  size_t m_subModuleCalls{0};
};

}  // namespace BalanceInterface
