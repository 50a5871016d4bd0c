#pragma once
// The settings import: page 376 chooses the storage, page 502 verifies the file share
// on a worker thread before the settings files are listed (377), page 378 chooses the
// groups, page 379 runs the import on a worker of its own over what it copied when it
// was shown, page 380 reports it and restarts the balance. The software-and-backup
// state entered by the import and export menu stays in force on the way on and is left
// by a cancel or Home, by page 380's confirm, or when the path is left otherwise.
// GUI thread only, but for the verification and the import; owned by the screen manager.

#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "balance/importexport/EXP_ImportExport.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"
#include "screens/settingscreens/maintenance/SCR_ImportExportPresenters.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceJob.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceSteps.h"

namespace HMI {

// Page 376.
class SCR_ImportDataSelectStoragePresenter_C : public SCR_StorageChoicePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ImportDataSelectStoragePresenter_C(int page = 376);
  ~SCR_ImportDataSelectStoragePresenter_C() override;

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void showSaveMenu() override {}
  void saveInSnapshot() override;

  BalanceBusiness::CFG_ImportExportStorageType_E storage() const { return m_storage; }
};

// Page 502.
class SCR_ImportDataSelectStorage_NextBusy_Presenter_C : public SCR_FileShareVerifyPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ImportDataSelectStorage_NextBusy_Presenter_C(int page = 502);
  ~SCR_ImportDataSelectStorage_NextBusy_Presenter_C() override;

  void initializeData() override;
  void setupScreen() override;
};

// Page 377.
class SCR_ImportFileSelectionPresenter_C : public SCR_StorageListPresenter_C {
  Q_OBJECT

 public:
  static constexpr size_t kMostFiles = 256;

  explicit SCR_ImportFileSelectionPresenter_C(int page = 377);
  ~SCR_ImportFileSelectionPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void showSaveMenu() override {}
  bool checkCurrentValueValid() override { return !m_names.empty(); }

  const std::vector<std::string>& files() const { return m_names; }

 private:
  std::vector<std::string> readFiles();
  void next();
};

// Page 378.
class SCR_ImportDataSettingTypePresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ImportDataSettingTypePresenter_C(int page = 378);
  ~SCR_ImportDataSettingTypePresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void contentItemClicked(int tabIndex, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void showSaveMenu() override {}
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;

  const SCR_SettingGroups_T& held() const { return m_held; }
  const SCR_SettingGroups_T& selections() const { return m_selected; }

 private:
  // Held by the file and, under active user management, the user's to take now.
  bool offered(int group) const;
  void import();

  BalanceBusiness::CFG_ImportExportStorageType_E m_storage{BalanceBusiness::CFG_STORAGE_USB};
  std::string m_shownName;    // shown in row 0
  std::string m_compareName;  // looked for again on Import
  SCR_SettingGroups_T m_held{};
  SCR_SettingGroups_T m_selected{};
};

// Page 379.
class SCR_ImportingDataSettingPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT
  Q_PROPERTY(
      QString indicateImportText READ indicateImportText WRITE set_indicateImportText NOTIFY indicateImportTextChanged)
  Q_PROPERTY(
      bool indicateImportDone READ indicateImportDone WRITE set_indicateImportDone NOTIFY indicateImportDoneChanged)

 public:
  // Above the business layer's 60 s for writing the settings.
  static constexpr int kDefaultTimeoutMs = 120000;

  // What the job works on, copied when the page is shown.
  struct Job_ST {
    BalanceBusiness::CFG_ImportExportStorageType_E storage{BalanceBusiness::CFG_STORAGE_USB};
    SCR_SettingGroups_T groups{};
    std::string file;
  };

  explicit SCR_ImportingDataSettingPresenter_C(int page = 379);
  ~SCR_ImportingDataSettingPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;

  // The job itself; runs on the worker, on the record and the setting access only.
  static void importSettings(BalanceInterface::UI_SettingAccess_I& settings, const Job_ST& job);
  // The time-out of pages shown from now on; 0 puts back the default. For tests.
  static void SetTimeoutMsForTest(int ms);

  QString indicateImportText() const { return m_indicateImportText; }
  bool indicateImportDone() const { return m_indicateImportDone; }
  const Job_ST& job() const { return m_job; }

 public slots:
  void set_indicateImportText(const QString& text);
  void set_indicateImportDone(bool done);

 signals:
  void indicateImportTextChanged();
  void indicateImportDoneChanged();

 private:
  void fail(const char* why);
  void done();

  QString m_indicateImportText;
  bool m_indicateImportDone{false};
  Job_ST m_job;
  bool m_ended{false};  // a final event came, or the page gave up
  QTimer m_timeout;
  SCR_MaintenanceJob_C m_worker;
};

// Page 380.
class SCR_ImportConfirmationPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ImportConfirmationPresenter_C(int page = 380);
  ~SCR_ImportConfirmationPresenter_C() override;

  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
};

}  // namespace HMI
