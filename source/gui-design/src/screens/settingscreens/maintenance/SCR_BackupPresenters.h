#pragma once
// The repair-data backup: page 365 chooses the storage and shows the folder the backup
// goes to, page 366 runs the job on a worker of its own and follows it through balance
// events. The job works on copies the page took when it was shown (storage, folder and
// file name); leaving page 366 stops a share verification under way and waits for the
// worker. A job that ends without its final event ends the page with the backup
// problem message, never as done.
// GUI thread only, but for the job; owned by the screen manager.

#include <QString>
#include <string>

#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceJob.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceSteps.h"

namespace HMI {

class SCR_MaintenanceSnapshot_C;

// Page 365.
class SCR_BackupRepairDataSelectStoragePresenter_C : public SCR_StorageChoicePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_BackupRepairDataSelectStoragePresenter_C(int page = 365);

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;
  void showSaveMenu() override {}
  bool checkCurrentValueValid() override { return !m_folderName.empty(); }
  void handleKeyEvent(QML_KeyEvent_E key) override;

  BalanceBusiness::CFG_ImportExportStorageType_E selection() const { return m_storage; }
  const std::string& folderName() const { return m_folderName; }
  const std::string& fileName() const { return m_fileName; }

 private:
  SCR_MaintenanceSnapshot_C* snapshot(const char* function) const;
  void readBalanceInformation();
  void makeNames();
  void startBackup();

  std::string m_serialNumber;
  std::string m_softwareVersion;
  std::string m_balanceType;
  BalanceInterface::SystemDateTime_ST m_now{};
  std::string m_folderName;
  std::string m_fileName;
};

// Page 366.
class SCR_BackupOngoingPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT
  Q_PROPERTY(
      QString BackupIndicateText READ BackupIndicateText WRITE set_BackupIndicateText NOTIFY BackupIndicateTextChanged)
  Q_PROPERTY(
      bool BackupIndicateDone READ BackupIndicateDone WRITE set_BackupIndicateDone NOTIFY BackupIndicateDoneChanged)

 public:
  // What the job works on, copied when the page is shown.
  struct Job_ST {
    BalanceBusiness::CFG_ImportExportStorageType_E storage{BalanceBusiness::CFG_STORAGE_USB};
    std::string folder;
    std::string file;
  };

  explicit SCR_BackupOngoingPresenter_C(int page = 366);
  ~SCR_BackupOngoingPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  // The job itself; runs on the worker, on the record and the setting access only.
  static void backupSettings(BalanceInterface::UI_SettingAccess_I& settings, const Job_ST& job);

  QString BackupIndicateText() const { return m_BackupIndicateText; }
  bool BackupIndicateDone() const { return m_BackupIndicateDone; }
  const Job_ST& job() const { return m_job; }

 public slots:
  void set_BackupIndicateText(const QString& text);
  void set_BackupIndicateDone(bool done);

 signals:
  void BackupIndicateTextChanged();
  void BackupIndicateDoneChanged();

 private:
  void jobFinished();
  void done();

  QString m_BackupIndicateText;
  bool m_BackupIndicateDone{false};
  Job_ST m_job;
  bool m_ended{false};  // a final event came, or the page gave up
  SCR_MaintenanceJob_C m_worker;
};

}  // namespace HMI
