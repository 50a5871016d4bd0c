#pragma once
// What the business root and its start-up check ask of the maintenance services:
// module versions at start-up, the submodule update step machine and the data
// migration. The maintenance services answer unless a test installs its own port.

#include <cstdint>

namespace BalanceBusiness {

class SYS_MaintenancePort_I {
 public:
  virtual ~SYS_MaintenancePort_I() = default;
  virtual void synchronizeVersionSubmodule(short attempts, bool resetOnFailure) = 0;
  virtual void synchronizeVersionCoolingmodule(short attempts) = 0;
  virtual void UpdateSubModulesUpgradeState() = 0;
  // The new step: 8 failed, 11 updated (restart), 12 nothing (more) to do.
  virtual uint32_t UpdateSubModule() = 0;
  // 12 nothing to do, 10 migrated, 8 failed.
  virtual uint32_t UpdateDataMigration() = 0;
  virtual bool IsWeighingModuleNormalState() = 0;
  virtual bool IsCoolingModuleNormalState() = 0;
};

class SYS_MaintenancePort {
 public:
  static constexpr uint32_t kNothingToDo = 12;
  // Not owned; nullptr restores the maintenance services.
  static void Set(SYS_MaintenancePort_I* port);
  static SYS_MaintenancePort_I& Get();
};

}  // namespace BalanceBusiness
