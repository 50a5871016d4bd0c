#pragma once
// The service pages of the maintenance screens: page 371 switches the approved mode,
// only for a technician (service mode or the service tool connected, checked again at
// OK); page 388 updates the touch controller's firmware on a worker of its own and
// returns to the menu after a settling wait; page 480 plays the work-screen action
// bar's button sequences. Nothing in the menu opens 388 or 480.
// GUI thread only, but for page 388's worker; owned by the screen manager.

#include <QList>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

// Page 371.
class SCR_ApprovedModeSelectionPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ApprovedModeSelectionPresenter_C(int page = 371);

  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tabIndex, int item) override;
  void ConfirmButtonHandler() override;
  void CancelButtonHandler() override;

  bool selectedMode() const { return m_selectedMode; }

 private:
  bool m_selectedMode{false};
  bool m_changed{false};
};

// Page 388.
class SCR_TouchscreenUpdateBusyPagePresenter_C : public SCR_RegularBasePresenter_C, public PlatformCore::runnable {
  Q_OBJECT

 public:
  explicit SCR_TouchscreenUpdateBusyPagePresenter_C(int page = 388);
  ~SCR_TouchscreenUpdateBusyPagePresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  int run(void* argument) override;

  // The wait after the update of pages shown from now on; zero puts back 9 s. For tests.
  static void SetSettleTimeForTest(std::chrono::milliseconds wait);

 private:
  PlatformCore::COR_Thread_C m_thread;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_stopping{false};  // guarded by m_mutex
  std::atomic<bool> m_raisedEnd{false};
  std::chrono::milliseconds m_settle;
};

// Page 480.
class SCR_TestScreenPresenter_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT
  Q_PROPERTY(int timeoutsecond READ timeoutsecond NOTIFY timeoutsecondChanged)

 public:
  explicit SCR_TestScreenPresenter_C(int page = 480);

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  void updateWeighingActionBarLeftButton(int keyId, bool active);
  void updateWeighingActionBarRightButton(int keyId, int state, bool enable);
  void updateWeighingActionBarCenterButtons(int level, const QStringList& texts, const QList<int>& keyIds);
  void updateWeighingActionBarCenterButtonsState(int level, const QList<int>& states, const QList<bool>& enables);
  static QString getWeighingActionBarCenterIconSrc(int keyId);

  int timeoutsecond() const { return m_timeoutsecond; }

 signals:
  void timeoutsecondChanged();

 private:
  void playing(bool active);
  int m_timeoutsecond{9000};
};

}  // namespace HMI
