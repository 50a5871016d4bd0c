#pragma once
// The firmware of the weighing, levelling and cooling modules: which version each
// runs, whether the firmware files the program carries must replace it, the
// download step by step with its retries and the count of failed update cycles
// across restarts, the data migration after a software update and the switch of
// the root file system.
//
// Threads: the synchronisations run on the start-up thread, the step machine on the
// business thread, queries on the GUI and host-command threads. Lock order: the line
// lock (one module serial line user at a time: synchronisations, downloads, version
// queries that ask a module), then the information mutex; a query that finds the
// line busy answers from the stored information. Information leaves only as copies.
// Failures are log lines, results and balance events (617 to 632).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "balance/system/core/SYS_MaintenancePort.h"
#include "utilities/PLX_SubmoduleBase.h"

namespace BalanceInterface {

// One module on its serial line and GPIO line: what the update asks of the
// sub-module handler.
class IMP_Submodule_I {
 public:
  virtual ~IMP_Submodule_I() = default;
  virtual bool Init() = 0;
  virtual bool ResetModule() = 0;
  virtual bool GetLoadCellInformation(PlatformCore::utilities::LoadCell_Information_ST& information) = 0;
  virtual bool GetCoolingInformation(PlatformCore::utilities::Cooling_Information_ST& information) = 0;
  virtual bool GetLoadCellSWVersion(std::string& version, bool flag) = 0;
  virtual bool GetELevelingSWVersion(std::string& version, bool flag) = 0;
  virtual bool GetCoolingModuleSWVersion(std::string& version) = 0;
  virtual bool StartModuleUpdate(const std::string& filePath) = 0;
  virtual bool UpdateSubmoduleProcess(const std::string& folder, const std::string& prefix) = 0;
  virtual bool StartELevelingModuleUpdate(const std::string& folder) = 0;
};

// The sub-module handler of the platform on the device path and GPIO line.
std::unique_ptr<IMP_Submodule_I> IMP_MakeSubmodule(const std::string& device, const std::string& chip, unsigned line);

class IMP_MaintenanceUpdate_C : public BalanceBusiness::SYS_MaintenancePort_I {
 public:
  static constexpr uint32_t kNothingToDo = BalanceBusiness::SYS_MaintenancePort::kNothingToDo;

  // Every pause of the update goes through here; tests replace it.
  using Sleep = std::function<void(std::chrono::milliseconds)>;
  using ModuleFactory = std::function<std::unique_ptr<IMP_Submodule_I>(const std::string& device,
                                                                       const std::string& chip, unsigned line)>;
  // The weighing-module link and the touch controller, replaceable by tests.
  struct Link {
    std::function<void()> disable;    // stop the RPC link, close the device
    std::function<bool()> enable;     // open the device, start the RPC link
    std::function<bool()> sameTouch;  // the touch controller runs the delivered version
    std::function<bool()> updateTouch;
  };

  static IMP_MaintenanceUpdate_C* Instance();
  // Forgets the module information and the step machine's state (tests).
  static void Release();

  void SetSleep(Sleep sleep);
  void SetModuleFactory(ModuleFactory factory);
  void SetLink(Link link);
  // The folder of the firmware files is taken from this base path (empty: the
  // program's own folder).
  void SetBasePath(std::string basePath);

  // Start-up
  void synchronizeVersionSubmodule(short attempts, bool resetOnFailure) override;
  void synchronizeVersionCoolingmodule(short attempts) override;
  void UpdateSubModulesUpgradeState() override;
  uint32_t UpdateSubModule() override;
  uint32_t UpdateDataMigration() override;

  // Queries
  bool IsWeighingModuleNormalState() override;
  bool IsCoolingModuleNormalState() override;
  bool IsLevelingModuleNormalState();
  bool IsSubModulesUpgrading();
  bool IsCoolingEssentialDevice();
  // True when the weight definition has 5 decimals.
  bool IsDigits5bitBalance();
  bool isNeedDataMigration();
  uint32_t GetOperatingMode();
  PlatformCore::utilities::LoadCell_Information_ST LoadCellInformation();
  PlatformCore::utilities::Cooling_Information_ST CoolingInformation();
  bool IsChinaApproved();

  // Stored values
  bool GetStoredApprovedMode();
  uint16_t GetStoredOperatingMode();
  uint16_t GetUpgradeRestoredTimes();
  void IncreaseRestoredTimes();
  void ResetRestoredTimes();
  uint16_t GetFirmwareDownloadType();
  // 0 done or nothing pending, else the failed access.
  int ClearFirmwareDownloadType();

  // Versions: true when a non-empty version was obtained.
  bool GetWMModuleSWVersion(std::string& version, bool flag);
  bool GetLMModuleSWVersion(std::string& version, bool flag);
  bool GetCoolingModuleSWVersion(std::string& version);
  bool GetLoadCellSWVersionFromFile(std::string& version);
  bool GetLMSWVersionFromFile(std::string& version);
  bool GetCoolingModuleSWVersionFromFile(std::string& version);

  // Actions
  bool UpdateWeighingModule(bool countFailure);
  bool UpdateLevelingModule(bool countFailure);
  bool UpdateCoolingModule(bool countFailure);
  bool IsUpgradeWeighingModule();
  bool IsUpgradeLevelingModule();
  bool IsUpgradeCoolingModule();
  bool IsConnectedCoolingModule();
  bool VerifyStoredInformation();
  bool SwitchRootfsPartition();
  bool EnableQZRPC();
  void DisableQZRPC();

  // The resource folder of the firmware files, ending with its separator; empty
  // when the base path is not known.
  std::string ResourceFolder();
  // Only the last part of the two versions differs.
  static bool ChinaRule(const std::string& moduleVersion, const std::string& fileVersion);

  IMP_MaintenanceUpdate_C(const IMP_MaintenanceUpdate_C&) = delete;
  IMP_MaintenanceUpdate_C& operator=(const IMP_MaintenanceUpdate_C&) = delete;

 private:
  IMP_MaintenanceUpdate_C();
  struct Module;

  void Pause(std::chrono::milliseconds duration);
  std::unique_ptr<IMP_Submodule_I> Open(const Module& module);
  // Reads the load cell; the line lock is held.
  void SynchronizeLocked(short attempts, bool resetOnFailure);
  void SynchronizeCoolingLocked(short attempts);
  bool UpdateModule(const Module& module, bool countFailure);
  bool FileVersion(const char* prefix, std::string& version);
  bool AskVersion(const Module& module, std::string& version, bool flag);
  bool Verified(const Module& module);
  // The weighing or levelling module: a module that cannot start, else its firmware file decides.
  bool UpgradeByFirmwareFile(const Module& module, const PlatformCore::utilities::LoadCell_Information_ST& info);
  bool StepUpdate(bool (IMP_MaintenanceUpdate_C::*needed)(), const Module& module, const char* need,
                  const char* failedFirst, const char* failedAgain, const char* none);

  static const Module kWeighing;
  static const Module kLeveling;
  static const Module kCooling;

  // Guards the module information and the flags below.
  std::mutex m_infoMutex;
  PlatformCore::utilities::LoadCell_Information_ST m_loadCell;
  PlatformCore::utilities::Cooling_Information_ST m_cooling;
  bool m_upgrading{false};
  bool m_chinaApproved{false};

  // One user of the module serial lines at a time.
  std::recursive_mutex m_lineMutex;

  // The step machine runs on the business thread alone.
  uint32_t m_step{0};
  bool m_updated{false};

  std::mutex m_seamMutex;
  Sleep m_sleep;
  ModuleFactory m_factory;
  Link m_link;
  std::string m_basePath;
};

}  // namespace BalanceInterface
