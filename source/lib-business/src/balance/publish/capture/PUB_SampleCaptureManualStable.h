#pragma once
// Stable mode: the print key arms the capture; the next stable weight is captured, a
// weight outside the weighing range is captured and ends the sampling, and no stable
// weight within the weight recording time-out ends it with the application's time-out
// handling and event 22.
//
// One arming ends in exactly one of these: the state change is decided under the
// state mutex, the reports and events follow after it. The timer fires on the
// scheduler thread; Release waits for an expiry already under way.

#include <condition_variable>
#include <memory>
#include <thread>

#include "balance/publish/capture/PUB_SampleCaptureManualAll.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

class PUB_SampleCaptureManualStable_C : public PUB_SampleCaptureManualAll_C,
                                        public PlatformCore::SYS_TimerObserver_I,
                                        public std::enable_shared_from_this<PUB_SampleCaptureManualStable_C> {
 public:
  PUB_SampleCaptureManualStable_C() : PUB_SampleCaptureManualAll_C(APP_CAPTURE_MODE_STABLE) {}
  ~PUB_SampleCaptureManualStable_C() override;

  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_Printing() override;
  void On_AddSampling() override;
  void CancelPrinting() override;
  void Init() override;
  void StopPrintSeries() override;
  void Release() override;
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;

  bool IsArmed() const { return m_armed.load(); }

 private:
  void Arm();
  // All three with m_stateMutex held.
  void StartTimerLocked();
  void StopTimerLocked();
  // Stops the timer and waits for an expiry under way (not on the scheduler thread).
  void StopAndWait();

  std::atomic<bool> m_armed{false};
  std::unique_ptr<PlatformCore::SYS_Timer_C> m_timer;
  // A start whose expiry has neither been cancelled nor delivered.
  bool m_timerStarted{false};
  // Expiries already handed to the scheduler's callback when their start was stopped:
  // they come first and are ignored.
  uint32_t m_staleExpiries{0};
  bool m_inTimer{false};  // On_Timer runs its reports
  std::thread::id m_timerThread;
  std::condition_variable m_timerDone;
};

}  // namespace BalanceBusiness
