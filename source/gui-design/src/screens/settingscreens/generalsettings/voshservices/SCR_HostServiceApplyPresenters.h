#pragma once
// The busy pages that apply a host service's settings: page 199 for the command
// service, page 202 for Trovanelle. The snapshot manager lives on the GUI thread, so
// the level-1 commit (user data 50110) is made here when the page starts; a refused
// right or a failed commit starts nothing and goes back to the service page, which
// keeps the edits, under the save-failure message. After the commit the page's worker
// "EthernetApply" only paces: 3 s, and for page 202 one poll of the device setting per
// pass, 3 s apart, up to the page's bound (timeoutsecond, ms); then balance event 84
// takes the page to 172, after the bound with a message that the settings are saved
// and still being applied. No buttons; Home is ignored.
// GUI thread, except run on the worker, which touches only the atomics and the setting
// access's device-setting flag. The destructor stops and joins the worker.

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"

namespace HMI {

// The worker's clock and pause; tests put in a clock of their own that advances on
// each pause instead of sleeping.
class SCR_ServiceApplyClock_I {
 public:
  virtual ~SCR_ServiceApplyClock_I() = default;
  virtual std::chrono::steady_clock::time_point now() = 0;
  // Pauses for the time; false when the pause was cut short by a stop.
  virtual bool pause(std::chrono::milliseconds duration) = 0;
};

class SCR_HostServiceApplyBase_C : public SCR_RegularBasePresenter_C, public PlatformCore::runnable {
  Q_OBJECT
  Q_PROPERTY(int timeoutsecond READ timeoutsecond WRITE setTimeoutsecond NOTIFY timeoutsecondChanged)

 public:
  static constexpr uint32_t kDoneEvent = 84;
  static constexpr std::chrono::milliseconds kPace{3000};

  ~SCR_HostServiceApplyBase_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void handleHomeKey() override {}
  void BackButtonHandler() override {}
  void CancelButtonHandler() override {}
  void ConfirmButtonHandler() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  int run(void* argument) override;

  int timeoutsecond() const { return m_timeoutsecond; }
  void setTimeoutsecond(int value);
  bool workerStarted() const { return m_thread.IsStarted() || m_done.load(); }
  bool timedOut() const { return m_timedOut.load(); }

  // Null puts back the steady clock and a pause a stop ends.
  static void SetClockForTest(SCR_ServiceApplyClock_I* clock);

 signals:
  void timeoutsecondChanged();

 protected:
  SCR_HostServiceApplyBase_C(int page, const char* icon, int timeoutMs, bool pollDeviceSetting);
  virtual QString title() const = 0;

 private:
  void startCommit();
  void returnToServicePage(bool saveFailed);
  bool pause(std::chrono::milliseconds duration);
  std::chrono::steady_clock::time_point now();
  void finish(bool timedOut);

  const char* const m_icon;
  const int m_timeoutMs;
  const bool m_pollDeviceSetting;
  int m_timeoutsecond{0};
  bool m_commitTried{false};
  bool m_ended{false};
  PlatformCore::COR_Thread_C m_thread;
  // Worker side.
  bool m_firstPass{true};
  std::chrono::steady_clock::time_point m_begin{};
  std::atomic<bool> m_done{false};
  std::atomic<bool> m_timedOut{false};
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_stopping{false};  // guarded by m_mutex
};

class SCR_QZKVELServiceSettingApplyPresenter_C : public SCR_HostServiceApplyBase_C {
  Q_OBJECT

 public:
  explicit SCR_QZKVELServiceSettingApplyPresenter_C(int page = 199);

 protected:
  QString title() const override;
};

class SCR_TrovanelleServiceSettingApplyPresenter_C : public SCR_HostServiceApplyBase_C {
  Q_OBJECT

 public:
  explicit SCR_TrovanelleServiceSettingApplyPresenter_C(int page = 202);

 protected:
  QString title() const override;
};

}  // namespace HMI
