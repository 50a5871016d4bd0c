#pragma once
// The start-up chain that runs each time the system enters the start-up state: one
// step object at a time, each naming the next; the last one hands over to the
// business root, which chooses the state that follows.
//
// The chain runs inside the start-up state's Enter, under the state lock; a step
// that completes later calls Finish on its own thread, which continues the chain.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace BalanceBusiness {

enum SYS_StartupStep_E : int {
  SYS_STARTUP_STEP_NONE = 0,
  SYS_STARTUP_STEP_CHECK_ERROR = 1,
  SYS_STARTUP_STEP_ACTIVATE_QZKVEL = 7,
  SYS_STARTUP_STEP_FINISHED = 12,
};

class SYS_StartupStep_C;

class SYS_StartupManager_C {
 public:
  static SYS_StartupManager_C* Instance();
  // Null until the business root has created it (the state machine's tests run
  // without a chain).
  static SYS_StartupManager_C* Existing();
  // Deletes the manager and its current step.
  static void Destroy();
  ~SYS_StartupManager_C();

  void Start();
  void On_StartupStepFinished(int step);

 private:
  SYS_StartupManager_C() = default;
  static std::unique_ptr<SYS_StartupStep_C> Create(int step);

  std::recursive_mutex m_mutex;
  std::unique_ptr<SYS_StartupStep_C> m_current;
};

}  // namespace BalanceBusiness
