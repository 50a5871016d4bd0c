/*
 * Replaces the backup, restore, export, import and support-file operations with fixed outcomes, so
 * that their pages can run without touching real data. The long operations sleep for two seconds
 * on the calling thread and then report their result. The file names offered come from the folder
 * list given to the constructor.
 */
#include "ScriptedMaintenance.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "balance/importexport/EXP_ImportExport.h"
#include "balance/system/core/SYS_UserDataTypes.h"

namespace Viewer {

MaintenanceSettings::MaintenanceSettings(uint32_t mode, std::vector<std::string> folders)
    : m_mode(mode), m_folders(std::move(folders)) {}

int MaintenanceSettings::GetUserSettingData(unsigned short id, BalanceBusiness::BALTypes& value) {
  // The real read comes first, so the rest of the record keeps its stored content and only byte 36
  // is forced.
  const int read = IMP_SettingAccess_C::GetUserSettingData(id, value);
  if (id == 50110) value.bytes[36] = 1;  // the file share on
  // Setting 50110 reports 1 even if the real read returned something else.
  return id == 50110 ? 1 : read;
}

int MaintenanceSettings::getRestoreFileName(Storage /*storage*/, std::vector<std::string>& names) {
  names = m_folders;
  return 0;
}

bool MaintenanceSettings::GetSerialNumber(char* buffer) {
  std::strcpy(buffer, "B 123-45");
  return true;
}

bool MaintenanceSettings::GetBalanceType(char* buffer) {
  std::strcpy(buffer, "XSR205DU");
  return true;
}

bool MaintenanceSettings::GetSerialNumber(char* buffer, size_t size) {
  // Nine bytes hold the eight characters and the terminator that the unsized overload copies
  // without a check.
  if (buffer == nullptr || size < 9) return false;
  return GetSerialNumber(buffer);
}

bool MaintenanceSettings::GetBalanceType(char* buffer, size_t size) {
  // The same limit applies, as this text also has eight characters.
  if (buffer == nullptr || size < 9) return false;
  return GetBalanceType(buffer);
}

int MaintenanceSettings::backupRepairDataToFile(Storage, const std::string&, const std::string&) {
  std::this_thread::sleep_for(std::chrono::seconds(2));
  return 0;
}

int MaintenanceSettings::exportSettingsToFile(Storage, bool, bool, bool, bool, const std::string&) {
  std::this_thread::sleep_for(std::chrono::seconds(2));
  return 0;
}

int MaintenanceSettings::restoreRepairDataFromFile(Storage, const std::string&) {
  std::this_thread::sleep_for(std::chrono::seconds(2));
  return 0;
}

int MaintenanceSettings::getImportFileName(Storage /*storage*/, std::vector<std::string>& names) {
  names.clear();
  for (const std::string& name : m_folders) {
    // Needs at least one character before the ending, so a bare ".vke" is left out. The comparison
    // is case-sensitive.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".vke") == 0) names.push_back(name);
  }
  // An empty list is reported as 1, unlike getRestoreFileName, which returns 0 in any case.
  return names.empty() ? 1 : 0;
}

int MaintenanceSettings::getImportDataInfo(Storage, const std::string&,
                                           BalanceBusiness::CFG_ImportExportDataSettingsType_ST& info) {
  // The first three kinds of data are present in the file and the fourth is not, whichever file is
  // named.
  info = {true, true, true, false};
  return 0;
}

int MaintenanceSettings::importSettingsFromFile(Storage, bool, bool, bool, bool, const std::string&) {
  std::this_thread::sleep_for(std::chrono::seconds(2));
  return 0;
}

bool MaintenanceSettings::saveSupportFileToFile(Storage, const std::string&, const std::string&) {
  std::this_thread::sleep_for(std::chrono::seconds(2));
  return true;
}

bool MaintenanceSettings::verifyFileServerIsAvailable(bool, bool, bool) {
  std::this_thread::sleep_for(std::chrono::seconds(2));
  // The check fails after its wait, whatever is asked, so the page shows an unavailable file
  // server.
  return false;
}

}  // namespace Viewer
