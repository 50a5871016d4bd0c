#pragma once
// The file-share settings page 200 on the level-1 copy of the host services: the
// service switch, the server, share and credential rows that open their input pages,
// the export test on the page's own worker and the save, which first turns "Export
// file" off when the share it exports to goes off (user data 60240), then commits and
// opens the verification page 467 (service on) or page 172 (off).
// The test: one worker at a time; each test has a number, and the end of a test (its
// event 85, or the busy limit ActionBarOneCenterIconTimerInterval) is handled once, so
// that the late event of a test that ran past the limit changes nothing.
// GUI thread, except run on the worker, which touches only the atomics and the two
// business calls. The destructor stops a waiting verification and joins the worker;
// how long a test write blocks is the device manager's.

#include <QTimer>
#include <atomic>
#include <memory>

#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace BalanceBusiness {
struct BALTypes;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_FileServiceSettingPresenter_C : public SCR_OwnTitlePresenter_C, public PlatformCore::runnable {
  Q_OBJECT

 public:
  static constexpr int kBusyLimitMs = 55000;
  static constexpr uint16_t kExportItem = 60240;

  explicit SCR_FileServiceSettingPresenter_C(int page = 200);
  ~SCR_FileServiceSettingPresenter_C() override;

  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void contentItemClicked(int tab, int item) override;
  void contentNestIconClicked(int index) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool on) override;
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;
  void showSaveMenu() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  int run(void* argument) override;

  // The answer to the "Service in use" question: the service goes off.
  void handleContentTitleSwitchOff();
  // The end of a test's busy indication; once per test, whoever calls first.
  void updateInterfaceAndContentTitleOnOffState();

  bool switchOn() const { return m_contentOn; }
  bool credentialsOn() const { return m_credentials; }
  bool networkAvailable() const { return m_networkAvailable; }
  bool testRunning() const { return m_workerBusy.load(); }
  int testNumber() const { return m_testNumber; }

 public slots:
  void start_publishStatusChanged();
  void stop_publishStatusChanged();

 protected:
  void leaveAfterSave() override;

 private:
  void setCenterActionBar();
  void update_Credentials_OnOff();
  void updateContentListItems();
  bool exportUsesShare() const;
  void endTest();

  bool m_credentials{false};
  bool m_networkAvailable{false};
  bool m_exportRead{false};
  std::unique_ptr<BalanceBusiness::BALTypes> m_export;
  PlatformCore::COR_Thread_C m_thread;
  QTimer m_limit;
  // The test shown on the page, and whether its end has been handled (GUI thread).
  int m_testNumber{0};
  bool m_testEnded{true};
  // Worker side.
  std::atomic<bool> m_result{false};
  std::atomic<bool> m_workerBusy{false};
  std::atomic<int> m_workerTest{0};
  std::atomic<int> m_finishedTest{0};
};

}  // namespace HMI
