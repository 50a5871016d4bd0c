#pragma once
// The settings import: page 376 chooses the storage, page 502 verifies the file share
// on a worker thread before the settings files are listed. The software-and-backup
// state entered by the import and export menu stays in force on the way on and is left
// by a cancel or Home.
// GUI thread only, but for the verification; owned by the screen manager.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "balanceinterface/UI_SettingAccess.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

// Page 376.
class SCR_ImportDataSelectStoragePresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ImportDataSelectStoragePresenter_C(int page = 376);
  ~SCR_ImportDataSelectStoragePresenter_C() override;

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void contentItemClicked(int tabIndex, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void showSaveMenu() override {}
  void saveInSnapshot() override;

  BalanceBusiness::CFG_ImportExportStorageType_E storage() const { return m_storage; }

 private:
  BalanceBusiness::CFG_ImportExportStorageType_E m_storage{BalanceBusiness::CFG_STORAGE_USB};
  bool m_fileShare{false};
  QObject* m_container{nullptr};
};

// Page 502.
class SCR_ImportDataSelectStorage_NextBusy_Presenter_C : public SCR_RegularBasePresenter_C,
                                                         public PlatformCore::runnable {
  Q_OBJECT
  Q_PROPERTY(int timeoutsecond READ timeoutsecond NOTIFY timeoutsecondChanged)

 public:
  explicit SCR_ImportDataSelectStorage_NextBusy_Presenter_C(int page = 502);
  ~SCR_ImportDataSelectStorage_NextBusy_Presenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  // One pass of the verification, every 200 ms on the page's thread.
  int run(void* argument) override;

  int timeoutsecond() const { return m_timeoutsecond; }
  bool fileServerAvailable() const { return m_fileServerAvailable.load(); }

 signals:
  void timeoutsecondChanged();

 private:
  PlatformCore::COR_Thread_C m_thread;
  std::atomic<bool> m_closeBusyScreen{false};
  std::atomic<bool> m_fileServerAvailable{false};
  std::atomic<bool> m_raisedEnd{false};  // this thread raised its event 84
  unsigned m_passes{0};                  // the thread's only
  int m_timeoutsecond{0};
};

// Page 377.
class SCR_ImportFileSelectionPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  static constexpr size_t kMostFiles = 256;

  explicit SCR_ImportFileSelectionPresenter_C(int page = 377);
  ~SCR_ImportFileSelectionPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void contentItemClicked(int tabIndex, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void showSaveMenu() override {}
  bool checkCurrentValueValid() override { return !m_files.empty(); }

  const std::vector<std::string>& files() const { return m_files; }
  uint8_t selectedIndex() const { return m_selectedIndex; }
  const std::string& selectedName() const { return m_selectedName; }

 private:
  std::vector<std::string> readFiles();
  void next();

  BalanceBusiness::CFG_ImportExportStorageType_E m_storage{BalanceBusiness::CFG_STORAGE_USB};
  std::vector<std::string> m_files;
  uint8_t m_selectedIndex{0};
  std::string m_selectedName;
};

}  // namespace HMI
