#pragma once
// The busy page 467 after the file-share settings are saved with the service on: its
// worker "EthernetApply" waits until the business layer has applied the settings, then
// checks the share's connection up to four times, 1 s apart, and reads the service
// status; balance event 84 then takes the page to 172, with "Verification problem"
// unless the share is connected or the page was cancelled. Cancel ends the wait after
// the pass in progress; Home is ignored. The saved settings stay whatever the outcome.
// GUI thread, except run on the worker, which touches only the atomics, the retry
// counter and the status. The destructor cancels, cuts the pause short and joins.

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"

namespace HMI {

class SCR_FileService_SaveBusy_Presenter_C : public SCR_RegularBasePresenter_C, public PlatformCore::runnable {
  Q_OBJECT

 public:
  static constexpr uint32_t kDoneEvent = 84;
  static constexpr std::chrono::milliseconds kPause{1000};

  explicit SCR_FileService_SaveBusy_Presenter_C(int page = 467);
  ~SCR_FileService_SaveBusy_Presenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  int run(void* argument) override;

  bool cancelled() const { return m_cancel.load(); }

  // The pause between two passes; tests put in one that returns at once (null: the
  // real 1 s wait, which the destructor cuts short).
  using Pause = void (*)(std::chrono::milliseconds);
  static void SetPauseForTest(Pause pause);

 private:
  void pause();

  PlatformCore::COR_Thread_C m_thread;
  int m_retries{3};  // worker only
  std::atomic<bool> m_cancel{false};
  std::atomic<bool> m_done{false};
  std::atomic<int> m_status{BalanceBusiness::CFG_SERVICE_STATUS_INACTIVE};
  bool m_ended{false};
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_stopping{false};  // guarded by m_mutex
};

}  // namespace HMI
