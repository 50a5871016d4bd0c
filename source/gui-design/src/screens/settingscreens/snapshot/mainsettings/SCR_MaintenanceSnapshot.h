#pragma once
// The snapshot of the maintenance choices (settings area 13, user data 50111): the
// import/export kind, storage and data groups and the backup/restore storage, which
// the maintenance screens carry between their steps without marking the copy changed,
// and the selected software package, which marks it. So the other choices are stored
// only together with a package change. The record is kept whole: bytes no accessor
// touches are written back as stored. GUI thread only, as the snapshot manager that
// owns it.

#include <cstdint>
#include <memory>
#include <string>

#include "balance/system/core/SYS_SettingsRecords.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"

namespace HMI {

class SCR_MaintenanceSnapshot_C : public SCR_BasicSnapshot_C {
 public:
  static constexpr uint16_t kItem = 50111;
  using Storage = BalanceBusiness::CFG_ImportExportStorageType_E;

  SCR_MaintenanceSnapshot_C();
  ~SCR_MaintenanceSnapshot_C() override;

  void loadSnapshot() override;
  // 2 after a copy of source, 1 after a read of the business layer, -1 for a source of
  // another class or a failed read.
  int loadSnapshot(SCR_BasicSnapshot_C* source) override;
  // Stores the record when changed; non-zero when stored or nothing was to store.
  int applySnapshot() override;
  void overwriteSnapshot(SCR_BasicSnapshot_C* changed) override;

  // The whole record.
  void getMainenanceData(BalanceBusiness::CFG_MaintenanceSettings_ST& data) const;

  BalanceBusiness::CFG_ImportExportType_E getImportExportType() const;
  void setImportExportType(BalanceBusiness::CFG_ImportExportType_E type);
  Storage getImportExportStorage() const;
  void setImportExportStorage(Storage storage);
  bool getImportExBlcDataSelected() const;
  void setImportExBlcDataSelected(bool selected);
  bool getImportExUsrDataSelected() const;
  void setImportExUsrDataSelected(bool selected);
  bool getImportExAppDataSelected() const;
  void setImportExAppDataSelected(bool selected);
  bool getImportExQltyDataSelected() const;
  void setImportExQltyDataSelected(bool selected);
  Storage getBackupRestoreStorage() const;
  void setBackupRestoreStorage(Storage storage);
  // These two mark the copy changed. At most 99 bytes of the name are kept.
  int getSelectedPackageIndex() const;
  void setSelectedPackageIndex(int index);
  std::string getSelectedPackageName() const;
  void setSelectedPackageName(std::string name);

 private:
  void copyFrom(const SCR_MaintenanceSnapshot_C& other);

  std::unique_ptr<BalanceBusiness::BALTypes> m_record;
  // The record was read whole: only then is it written back.
  bool m_loaded{false};
};

}  // namespace HMI
