#pragma once
// The import and export menu (page 372) and the settings export: page 373 chooses the
// settings groups, page 374 the storage and shows the file name, page 375 runs the
// export on a worker of its own and follows it through balance events. The job works on
// copies the page took when it was shown (storage, groups and file name).
// The software-and-backup state is entered once by page 372 and left once: by a cancel
// or Home on the path, or when the job page ends.
// GUI thread only, but for the job; owned by the screen manager.

#include <QString>
#include <array>
#include <string>

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceJob.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceSteps.h"

namespace HMI {

class SCR_MaintenanceSnapshot_C;

// The software-and-backup state of the import, export and support-file paths: entered
// at most once until left, left at most once after being entered.
void SCR_EnterSoftwareAndBackup(BalanceInterface::UI_BalanceAccess_I* balance);
void SCR_LeaveSoftwareAndBackup(BalanceInterface::UI_BalanceAccess_I* balance);
bool SCR_InSoftwareAndBackup();
// Left by someone else (a message's answer): only forgotten here.
void SCR_SoftwareAndBackupLeft();
// A page of the paths going away: once the next page is shown, leaves the state unless
// that page is on one of the paths too (a logout, a message's page, a forced start page).
void SCR_LeaveSoftwareAndBackupOffThePaths();

// The settings groups (balance, user management, applications, quality) in this order.
using SCR_SettingGroups_T = std::array<bool, 4>;
// Whether the user may take group g: every group without active user management.
bool SCR_MayTakeSettingGroup(int group);

// Page 372.
class SCR_ImportExportTopLevelPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ImportExportTopLevelPresenter_C(int page = 372);
  ~SCR_ImportExportTopLevelPresenter_C() override;

  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void contentItemClicked(int tabIndex, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void showSaveMenu() override {}
  void saveInSnapshot() override;

  int choice() const { return m_choice; }

 private:
  SCR_MaintenanceSnapshot_C* snapshot(const char* function) const;

  int m_choice{0};  // 0 import, 1 export
};

// Page 373.
class SCR_ExportDataSettingTypePresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ExportDataSettingTypePresenter_C(int page = 373);
  ~SCR_ExportDataSettingTypePresenter_C() override;

  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void contentItemClicked(int tabIndex, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void showSaveMenu() override {}
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;

  const SCR_SettingGroups_T& selections() const { return m_selected; }

 private:
  SCR_MaintenanceSnapshot_C* snapshot(const char* function) const;

  SCR_SettingGroups_T m_selected{true, true, true, true};
};

// Page 374.
class SCR_ExportDataSelectStoragePresenter_C : public SCR_StorageChoicePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ExportDataSelectStoragePresenter_C(int page = 374);
  ~SCR_ExportDataSelectStoragePresenter_C() override;

  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void showSaveMenu() override {}
  void saveInSnapshot() override;

  // The settings file name of this moment, "" when the clock texts cannot be made.
  std::string getFileName();
  static std::string fileIsExists(const std::string& name) { return name + ".vke"; }
  BalanceBusiness::CFG_ImportExportStorageType_E storage() const { return m_storage; }
  const std::string& fileName() const { return m_fileName; }

 private:
  SCR_MaintenanceSnapshot_C* snapshot(const char* function) const;

  std::string m_fileName;
};

// Page 375.
class SCR_ExportingDataSettingPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT
  Q_PROPERTY(QString indicateText READ indicateText WRITE set_indicateText NOTIFY indicateTextChanged)
  Q_PROPERTY(
      bool indicateExportDone READ indicateExportDone WRITE set_indicateExportDone NOTIFY indicateExportDoneChanged)

 public:
  // What the job works on, copied when the page is shown.
  struct Job_ST {
    BalanceBusiness::CFG_ImportExportStorageType_E storage{BalanceBusiness::CFG_STORAGE_USB};
    SCR_SettingGroups_T groups{};
    std::string file;
  };

  explicit SCR_ExportingDataSettingPresenter_C(int page = 375);
  ~SCR_ExportingDataSettingPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;

  // The job itself; runs on the worker, on the record and the setting access only.
  static void exportSettings(BalanceInterface::UI_SettingAccess_I& settings, const Job_ST& job);

  QString indicateText() const { return m_indicateText; }
  bool indicateExportDone() const { return m_indicateExportDone; }
  const Job_ST& job() const { return m_job; }

 public slots:
  void set_indicateText(const QString& text);
  void set_indicateExportDone(bool done);

 signals:
  void indicateTextChanged();
  void indicateExportDoneChanged();

 private:
  void jobFinished();
  void done();

  QString m_indicateText;
  bool m_indicateExportDone{false};
  Job_ST m_job;
  bool m_ended{false};  // a final event came, or the page gave up
  SCR_MaintenanceJob_C m_worker;
};

}  // namespace HMI
