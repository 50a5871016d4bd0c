#pragma once
// The viewer's balance and setting access for the maintenance pages (--maintenance):
// the operating mode, whether the service tool is connected, a USB stick present and
// the file share on, communication active, backup folders and settings files on the stick and a
// balance that is not approved but has approval brackets. Nothing reaches a stick or a
// share, and a job takes two seconds; everything else is the real implementation's. Installed for the whole run;
// never destroyed.

#include <string>
#include <vector>

#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"

namespace Viewer {

class MaintenanceBalance final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  explicit MaintenanceBalance(bool pive) : m_pive(pive) {}
  bool getPive3Connection() override { return m_pive; }
  bool getPive3ConnectionChannelStatus() override { return false; }
  bool isApprovedBalance() override { return false; }
  uint16_t getApprovalBracketsSettings() override { return 1; }
  // The software update: three bundles on the stick, one of them the build version,
  // whose versions the analysis found.
  bool getUpdateFileNameList(std::vector<std::string>& names) override {
    names = {"SN12345678_Zelvo_V1.2.1.raucb", "SN12345678_Zelvo_V1.3.0.raucb", "SN12345678_Zelvo_V1.1.9.raucb"};
    return true;
  }
  bool getVersionAPPFromBundle(std::string& version) override {
    version = "1.3.0";
    return true;
  }
  bool getVersionSubFromBundle(std::string& weighing, std::string& leveling, std::string& cooling) override {
    weighing = "2.20.0";
    leveling = "1.4.2";
    cooling.clear();
    return true;
  }
  bool startAnalyzeBundleProcess(std::string& /*name*/) override { return true; }
  bool DisableEnterSoftwareAndBackUp() override { return true; }
  bool EnableLeaveSoftwareAndBackUp() override { return true; }

 private:
  bool m_pive;
};

class MaintenanceSettings final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  // folders: the backup folders listed; empty gives a storage without backups.
  MaintenanceSettings(uint32_t mode, std::vector<std::string> folders);
  uint32_t GetOperatingMode() override { return m_mode; }
  bool isExistUSBStorage() override { return true; }
  bool IsCommunicationActive() override { return true; }
  int GetUserSettingData(unsigned short id, BalanceBusiness::BALTypes& value) override;
  int getRestoreFileName(Storage storage, std::vector<std::string>& names) override;
  bool GetSerialNumber(char* buffer) override;
  bool GetBalanceType(char* buffer) override;
  bool GetSerialNumber(char* buffer, size_t size) override;
  bool GetBalanceType(char* buffer, size_t size) override;
  // The jobs stay busy for the picture: the checks pass and the backup, restore or export takes
  // two seconds without an event; so do the import and the support file.
  bool USBStorageWriteProtected() override { return false; }
  bool haveEnoughFreeMemory(unsigned long long /*mebibytes*/) override { return true; }
  int backupRepairDataToFile(Storage storage, const std::string& folderName, const std::string& fileName) override;
  int restoreRepairDataFromFile(Storage storage, const std::string& folderName) override;
  int exportSettingsToFile(Storage storage, bool balance, bool users, bool applications, bool quality,
                           const std::string& fileName) override;
  // The settings files: the folders ending in ".vke"; they hold all groups but quality.
  int getImportFileName(Storage storage, std::vector<std::string>& names) override;
  int getImportDataInfo(Storage storage, const std::string& fileName,
                        BalanceBusiness::CFG_ImportExportDataSettingsType_ST& info) override;
  int importSettingsFromFile(Storage storage, bool balance, bool users, bool applications, bool quality,
                             const std::string& fileName) override;
  bool saveSupportFileToFile(Storage storage, const std::string& xmlFileName, const std::string& fileName) override;
  // The share is being verified for two seconds and not found.
  bool verifyFileServerIsAvailable(bool writeTest, bool reconnect, bool shortWait) override;

 private:
  uint32_t m_mode;
  std::vector<std::string> m_folders;
};

}  // namespace Viewer
