#pragma once
// The service application (type 28): it weighs with the service weighing profile
// (user data 60036), runs the terminal's self-tests that a host command starts and
// the user judges on the screens, and ends service mode by itself when its idle timer
// has not been restarted for two hours. The production application (27) and the
// service-tool user-mode application (53) build on it.
//
// Threads: test starts and the idle restart come from host threads, events from the
// business message thread, the two timers on the scheduler thread. Every entry takes
// the application lock (the base's Entry). The timers are borrowed from the timer
// pool when first needed and handed back in Release, without the lock, since that
// waits for a callback under way. The screens hear of a test after the lock is
// released; leaving service mode runs without it too.

#include <cstdint>

#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "system/timer/SYS_TimerObserver.h"

namespace PlatformCore {
class SYS_Timer_C;
}

namespace BalanceBusiness {

class APP_ServiceAppl_C : public APP_UserApplBase_C, public PlatformCore::SYS_TimerObserver_I {
 public:
  static constexpr uint32_t kServiceIdleTimeMs = 7200000;  // two hours
  static constexpr int32_t kNoTest = -1;

  APP_ServiceAppl_C();
  ~APP_ServiceAppl_C() override;

  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_SERVICE; }
  void Init(APP_StartMode_E mode) override;
  void Release() override;
  // A service test is active.
  bool IsProcessing() override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  // 60036 applies the service profile again; every other item is ignored.
  void On_NVArrayDataChange(uint16_t id, uint16_t index) override;
  void ActiveWeighingOption() override;
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;

  // False, changing nothing, while any process is ongoing (a test already active too).
  [[nodiscard]] bool StartServiceTest(const ServiceTest_ST& test);
  // In service mode only: the idle timer counts its two hours again while it runs.
  void RestartServiceIdleTimer();
  // The test timer counts its time-out again while it runs.
  void RestartServiceTestIdleTimer();

  // Read-outs for the user interface and tests.
  int32_t GetServiceTestState();
  ServiceTest_ST GetCurrentServiceTest();
  // The time-out of the test in hand, in milliseconds.
  uint32_t GetServiceTestTimeout();

 protected:
  // Borrows the idle timer unless it has it and starts it once (types 28 and 53).
  void StartIdleTimer();
  // Unit g, the service profile and its module parameters; no info unit, no target.
  void ApplyServiceProfile();

 private:
  // State -1, the status, the screens told, the test timer stopped.
  void EndTest(uint32_t status);
  void NotifyStateChanged();
  void StartTestTimer();
  void ReturnTimers();

  // Under m_lock.
  int32_t m_testState{kNoTest};
  ServiceTest_ST m_test{};
  // Held in 32 bits: a step-control time-out of 66 s or more does not fit 16 bits of
  // milliseconds.
  uint32_t m_testTimeout{0};
  bool m_released{false};
  PlatformCore::SYS_Timer_C* m_idleTimer{nullptr};  // borrowed from the timer pool until Release
  PlatformCore::SYS_Timer_C* m_testTimer{nullptr};  // borrowed from the timer pool until Release
};

}  // namespace BalanceBusiness
