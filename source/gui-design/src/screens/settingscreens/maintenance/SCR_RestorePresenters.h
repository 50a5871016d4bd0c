#pragma once
// The repair-data restore: page 468 chooses the storage, page 503 verifies the file
// share on a worker thread, page 368 lists the backup folders found there and checks
// the chosen one, page 369 runs the restore on a worker of its own, page 370 reports
// it and restarts the balance. Folder names come from a stick or a share: each one
// passes the storage checks' name check before it is listed or handed on, and at most
// 256 are listed (the remembered position is 8 bits). Page 369 cannot be cancelled; it
// ends on the job's events, on the job's end without its final event, or on a
// time-out of its own, the last two with the restore problem message.
// GUI thread only, but for the jobs; owned by the screen manager.

#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "balanceinterface/UI_SettingAccess.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceJob.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceSteps.h"

namespace HMI {

class SCR_MaintenanceSnapshot_C;

// Page 468.
class SCR_RestoreFileSelectStoragePresenter_C : public SCR_StorageChoicePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_RestoreFileSelectStoragePresenter_C(int page = 468);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;
  void showSaveMenu() override {}
  void handleKeyEvent(QML_KeyEvent_E key) override;

  BalanceBusiness::CFG_ImportExportStorageType_E selection() const { return m_storage; }

 private:
  void next();
};

// Page 503.
class SCR_RestoreFileSelectStorage_NextBusy_Presenter_C : public SCR_FileShareVerifyPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_RestoreFileSelectStorage_NextBusy_Presenter_C(int page = 503);
  ~SCR_RestoreFileSelectStorage_NextBusy_Presenter_C() override;

  void initializeData() override;
  void setupScreen() override;
};

// Page 368.
class SCR_RestoreFileSelectionPresenter_C : public SCR_StorageListPresenter_C {
  Q_OBJECT

 public:
  static constexpr size_t kMostFolders = 256;

  explicit SCR_RestoreFileSelectionPresenter_C(int page = 368);

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void showSaveMenu() override {}
  void handleKeyEvent(QML_KeyEvent_E key) override;

  const std::vector<std::string>& folders() const { return m_names; }

 private:
  // The storage's folders that may be listed, newest first.
  std::vector<std::string> readFolders();
  void buildList();
  void checkAndRestore();
};

// Page 369.
class SCR_RestoreOngoingPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT
  Q_PROPERTY(QString indicateRestoreText READ indicateRestoreText WRITE set_indicateRestoreText NOTIFY
                 indicateRestoreTextChanged)
  Q_PROPERTY(
      bool indicateRestoreDone READ indicateRestoreDone WRITE set_indicateRestoreDone NOTIFY indicateRestoreDoneChanged)

 public:
  static constexpr int kDefaultTimeoutMs = 300000;

  struct Job_ST {
    BalanceBusiness::CFG_ImportExportStorageType_E storage{BalanceBusiness::CFG_STORAGE_USB};
    std::string folder;
  };

  explicit SCR_RestoreOngoingPresenter_C(int page = 369);
  ~SCR_RestoreOngoingPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  // The job itself; runs on the worker, on the record and the setting access only.
  static void restoreSettings(BalanceInterface::UI_SettingAccess_I& settings, const Job_ST& job);
  // The time-out of pages shown from now on; 0 puts back the default. For tests.
  static void SetTimeoutMsForTest(int ms);

  QString indicateRestoreText() const { return m_indicateRestoreText; }
  bool indicateRestoreDone() const { return m_indicateRestoreDone; }
  const Job_ST& job() const { return m_job; }

 public slots:
  void set_indicateRestoreText(const QString& text);
  void set_indicateRestoreDone(bool done);

 signals:
  void indicateRestoreTextChanged();
  void indicateRestoreDoneChanged();

 private:
  void fail(const char* why);
  void done();

  QString m_indicateRestoreText;
  bool m_indicateRestoreDone{false};
  Job_ST m_job;
  bool m_ended{false};
  QTimer m_timeout;
  SCR_MaintenanceJob_C m_worker;
};

// Page 370.
class SCR_RestoreDoneConfirmationPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_RestoreDoneConfirmationPresenter_C(int page = 370);

  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
};

}  // namespace HMI
