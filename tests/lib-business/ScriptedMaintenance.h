/*
 * Stands in for the maintenance side: it answers from a Script that a test can replace at any
 * time, and reports each call before answering. The constructor installs the object as the port
 * and the destructor empties the port again, so it has to outlive whatever may still call it. The
 * mutex guards the script and the position in it, because calls may come from another thread than
 * the test's.
 */
#pragma once
// The maintenance port of the business root answering from a script (by default
// everything current and normal), each call handed to the call recorder. Installed
// while it lives.

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MaintenancePort.h"

namespace BusinessTest {

class ScriptedMaintenance final : public BalanceBusiness::SYS_MaintenancePort_I {
 public:
  static constexpr uint32_t kNothingToDo = BalanceBusiness::SYS_MaintenancePort::kNothingToDo;

  struct Script {
    // Results of the successive UpdateSubModule calls; the last one repeats; none: 12.
    std::vector<uint32_t> subModule;
    uint32_t migration{kNothingToDo};
    bool weighingNormal{true};
    bool coolingNormal{true};
  };

  // The port holds one pointer. With two of these objects alive the later one answers, and
  // destroying either leaves the port empty.
  ScriptedMaintenance() { BalanceBusiness::SYS_MaintenancePort::Set(this); }
  ~ScriptedMaintenance() override { BalanceBusiness::SYS_MaintenancePort::Set(nullptr); }
  ScriptedMaintenance(const ScriptedMaintenance&) = delete;
  ScriptedMaintenance& operator=(const ScriptedMaintenance&) = delete;

  // Also restarts the sequence, so the next UpdateSubModule call gets the first result of the new
  // script.
  void SetScript(const Script& script) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script = script;
    m_subModuleCalls = 0;
  }

  void synchronizeVersionSubmodule(short attempts, bool reset) override {
    BalanceBusiness::SYS_CallRecorder::Record("synchronizeVersionSubmodule", attempts, reset ? 1 : 0);
  }
  void synchronizeVersionCoolingmodule(short attempts) override {
    BalanceBusiness::SYS_CallRecorder::Record("synchronizeVersionCoolingmodule", attempts);
  }
  void UpdateSubModulesUpgradeState() override {
    BalanceBusiness::SYS_CallRecorder::Record("UpdateSubModulesUpgradeState");
  }
  uint32_t UpdateSubModule() override {
    // Recorded before the mutex is taken: a recorder may run a hook on this thread, and a hook
    // that calls SetScript would otherwise deadlock.
    BalanceBusiness::SYS_CallRecorder::Record("UpdateSubModule");
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto& results = m_script.subModule;
    if (results.empty()) return kNothingToDo;
    // With results {3, 12} the index goes 0, 1, 1, so the calls return 3, 12, 12. The empty case
    // must be handled before this, since size() - 1 would wrap around.
    return results[std::min(m_subModuleCalls++, results.size() - 1)];
  }
  uint32_t UpdateDataMigration() override {
    BalanceBusiness::SYS_CallRecorder::Record("UpdateDataMigration");
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_script.migration;
  }
  bool IsWeighingModuleNormalState() override {
    BalanceBusiness::SYS_CallRecorder::Record("IsWeighingModuleNormalState");
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_script.weighingNormal;
  }
  bool IsCoolingModuleNormalState() override {
    BalanceBusiness::SYS_CallRecorder::Record("IsCoolingModuleNormalState");
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_script.coolingNormal;
  }

 private:
  std::mutex m_mutex;
  Script m_script;
  size_t m_subModuleCalls{0};
};

}  // namespace BusinessTest
