#pragma once
// The steps the maintenance jobs (backup, restore, import, export) take alike: the storage
// page (the stick and, with the file share on, the file server), the busy page that
// verifies the file share on a thread of its own before the list, and the list of the
// folders or files found on the chosen storage with the position remembered in 8 bits.
// Each page's texts stay its own (their translations are kept by page); these hold what
// the pages do. GUI thread only, but for the verification; owned by the screen manager.

#include <QString>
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

class SCR_BasicSnapshot_C;
class SCR_MaintenanceSnapshot_C;

// The page's snapshot as the maintenance one; null, with a log line naming the function,
// when there is none or it is another kind.
SCR_MaintenanceSnapshot_C* SCR_MaintenanceSnapshotOf(SCR_BasicSnapshot_C* current, const char* function);

// The icons and content title of a maintenance busy page, in RegularScreenData.
void SCR_ShowMaintenanceBusyTitles(const char* icon, const QString& title);

// The stick events on the busy page of a job that writes to the storage (backup, export):
// a stick put in clears the no-storage and USB warnings; one taken out hides the job's
// not-enough-space message (its serial) and leaves the page for the menu, the page ended.
// false for any other event.
bool SCR_WritingJobStickEvent(BalanceInterface::UI_BalanceAccess_I* balance, BalanceInterface::BalanceEvent_E event,
                              int notEnoughSpaceSerial, bool& ended);
// The file share failed under a writing job: the problem message with the job's texts, or,
// once the cancel was confirmed, the verification stopped and back to the menu.
void SCR_WritingJobShareFailed(BalanceInterface::UI_SettingAccess_I* settings, int fileServerTexts);

// A storage page of a maintenance job.
class SCR_StorageChoicePresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_StorageChoicePresenter_C(int page);

  void contentItemClicked(int tabIndex, int item) override;
  // A stick put in or taken out while the file server is offered makes the rows again.
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

 protected:
  // Clears the container and lists the storages: the stick, when there is one, and the file
  // server when the file share is on or no stick is there; the chosen one is one shown.
  void createStorageRows(QObject* container, const QString& usbText, const QString& serverText);

  BalanceBusiness::CFG_ImportExportStorageType_E m_storage{BalanceBusiness::CFG_STORAGE_USB};
  bool m_fileShare{false};
  QObject* m_container{nullptr};
};

// The busy page that verifies the file share before the list page; a failed verification
// shows the file-server problem message with the job's texts, a cancel or the end of the
// verification goes back to the storage page.
class SCR_FileShareVerifyPresenter_C : public SCR_RegularBasePresenter_C, public PlatformCore::runnable {
  Q_OBJECT
  Q_PROPERTY(int timeoutsecond READ timeoutsecond NOTIFY timeoutsecondChanged)

 public:
  struct Steps_ST {
    int storagePage;
    int listPage;
    int timeoutsecond;
    int fileServerTexts;  // the problem message's texts of the job
  };

  SCR_FileShareVerifyPresenter_C(int page, const Steps_ST& steps);
  ~SCR_FileShareVerifyPresenter_C() override;

  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  // One pass of the verification, every 200 ms on the page's thread.
  int run(void* argument) override;

  int timeoutsecond() const { return m_timeoutsecond; }
  bool fileServerAvailable() const { return m_fileServerAvailable.load(); }

 signals:
  void timeoutsecondChanged();

 protected:
  // Shows the busy text and starts the verification, once.
  void startVerifying(const QString& busyText);
  // Ends a verification under way and waits for the pass that runs.
  void stopVerifying();

  std::atomic<bool> m_closeBusyScreen{false};
  std::atomic<bool> m_fileServerAvailable{false};

 private:
  const Steps_ST m_steps;
  PlatformCore::COR_Thread_C m_thread;
  std::atomic<bool> m_raisedEnd{false};  // this thread raised its event 84
  unsigned m_passes{0};                  // the thread's only
  int m_timeoutsecond{0};
};

// A list page of the folders or files on the chosen storage, one of them chosen.
class SCR_StorageListPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_StorageListPresenter_C(int page);

  void contentItemClicked(int tabIndex, int item) override;

  uint8_t selectedIndex() const { return m_selectedIndex; }
  const std::string& selectedName() const { return m_selectedName; }

 protected:
  // Takes the remembered position of a list that is not empty; one past the end is the first.
  void takeRememberedChoice();
  // The storage's name and icon as the section above the list.
  void createStorageSection(QObject* container, int item);
  // The heading and a radio row a name, the chosen one marked.
  void createNameRows(QObject* container, const QString& heading);
  // Cancel, back to the storage page, and the bottom button, on while a name is listed.
  void showListActionBar(int bottom);

  BalanceBusiness::CFG_ImportExportStorageType_E m_storage{BalanceBusiness::CFG_STORAGE_USB};
  std::vector<std::string> m_names;
  uint8_t m_selectedIndex{0};
  std::string m_selectedName;
};

}  // namespace HMI
