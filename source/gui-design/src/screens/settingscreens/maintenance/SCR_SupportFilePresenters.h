#pragma once
// The support file: pages 363 (from the maintenance menu) and 546 (from the system-error
// message, the stick only) choose the storage and show the file's name; page 364 saves
// it on a worker of its own over the storage and names it copied when it was shown, and
// returns to the menu or to the system-error message. The software-and-backup state is
// entered by 363/546 and left once: by their X or Home, or when page 364 ends.
// GUI thread only, but for the job; owned by the screen manager.

#include <QString>
#include <QTimer>
#include <functional>
#include <string>

#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceJob.h"

namespace HMI {

// Pages 363 and 546.
class SCR_SaveSupportFilePresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SaveSupportFilePresenter_C(int page = 363);
  ~SCR_SaveSupportFilePresenter_C() override;

  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void contentItemClicked(int tabIndex, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void showSaveMenu() override {}

  // The base name of this moment, "" when the clock texts cannot be made.
  std::string getFileName();
  // Both names from the base name of this moment; both "" without one.
  void updateSupportFilename();
  static std::string fileIsExists(const std::string& name, const std::string& extension) {
    return name + "." + extension;
  }
  BalanceBusiness::CFG_ImportExportStorageType_E storage() const { return m_storage; }
  const std::string& xmlFileName() const { return m_XMLFileName; }
  const std::string& supportFileName() const { return m_supportFileName; }

 private:
  void confirm();

  BalanceBusiness::CFG_ImportExportStorageType_E m_storage{BalanceBusiness::CFG_STORAGE_USB};
  bool m_fileShare{false};
  std::string m_XMLFileName;
  std::string m_supportFileName;
  QObject* m_container{nullptr};
};

// Page 364.
class SCR_SavingSupportFilePresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT
  Q_PROPERTY(QString indicateSaveFileText READ indicateSaveFileText WRITE set_indicateSaveFileText NOTIFY
                 indicateSaveFileTextChanged)
  Q_PROPERTY(bool indicateSaveFileDone READ indicateSaveFileDone WRITE set_indicateSaveFileDone NOTIFY
                 indicateSaveFileDoneChanged)

 public:
  static constexpr int kDefaultTimeoutMs = 180000;

  // What the job works on, copied when the page is shown.
  struct Job_ST {
    BalanceBusiness::CFG_ImportExportStorageType_E storage{BalanceBusiness::CFG_STORAGE_USB};
    std::string xmlFile;
    std::string supportFile;
  };

  explicit SCR_SavingSupportFilePresenter_C(int page = 364);
  ~SCR_SavingSupportFilePresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void CancelButtonHandler() override;

  // The job itself; runs on the worker, on the record and the setting access only;
  // saving() is called first (it hands the text to the GUI thread).
  static void saveSupportFile(BalanceInterface::UI_SettingAccess_I& settings, const Job_ST& job,
                              const std::function<void()>& saving);
  // The time-out of pages shown from now on; 0 puts back the default. For tests.
  static void SetTimeoutMsForTest(int ms);

  QString indicateSaveFileText() const { return m_indicateSaveFileText; }
  bool indicateSaveFileDone() const { return m_indicateSaveFileDone; }
  const Job_ST& job() const { return m_job; }

 public slots:
  void set_indicateSaveFileText(const QString& text);
  void set_indicateSaveFileDone(bool done);
  void saveSupportFileTimeOut();
  Q_INVOKABLE void updateSaveFileStatus();

 signals:
  void indicateSaveFileTextChanged();
  void indicateSaveFileDoneChanged();

 private:
  bool fromSystemError() const;
  void backPreviousScreen();
  void saveProblem(const char* why);
  void done();

  QString m_indicateSaveFileText;
  bool m_indicateSaveFileDone{false};
  Job_ST m_job;
  bool m_ended{false};  // a final event came, or the page gave up
  QTimer m_timeout;
  SCR_MaintenanceJob_C m_worker;
};

}  // namespace HMI
