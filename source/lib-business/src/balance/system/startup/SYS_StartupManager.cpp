/*
 * Runs the start-up steps in a loop: On_StartupStepFinished creates the step for a number,
 * executes it and takes the returned number as the next one. Start enters the loop with the error
 * check, and a paused step enters it again through its Finish or Abort. The recursive m_mutex
 * guards the current step and lets a call made inside the loop come back on the same thread.
 */
#include "balance/system/startup/SYS_StartupManager.h"

#include "balance/system/core/SYS_System.h"
#include "balance/system/startup/SYS_StartupStep.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace BalanceBusiness {
namespace {
std::mutex g_instanceMutex;
std::atomic<SYS_StartupManager_C*> g_instance{nullptr};
}  // namespace

SYS_StartupManager_C* SYS_StartupManager_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  SYS_StartupManager_C* instance = g_instance.load();
  if (instance == nullptr) {
    instance = new SYS_StartupManager_C;
    g_instance.store(instance);
  }
  return instance;
}

SYS_StartupManager_C* SYS_StartupManager_C::Existing() { return g_instance.load(); }

// The pointer is taken out under the mutex but deleted after its release, so the destructor runs
// without that lock. A second call deletes null, which does nothing.
void SYS_StartupManager_C::Destroy() {
  SYS_StartupManager_C* instance = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    instance = g_instance.exchange(nullptr);
  }
  delete instance;
}

SYS_StartupManager_C::~SYS_StartupManager_C() = default;

void SYS_StartupManager_C::Start() {
  auto* states = PlatformCore::PLX_BalanceStateMngr_C::Instance();
  if (states->GetPowerState() != PlatformCore::ADP_POWER_STARTUP)
    states->SetPowerState(PlatformCore::ADP_POWER_STARTUP);
  On_StartupStepFinished(SYS_STARTUP_STEP_CHECK_ERROR);
}

std::unique_ptr<SYS_StartupStep_C> SYS_StartupManager_C::Create(int step) {
  switch (step) {
    case SYS_STARTUP_STEP_CHECK_ERROR:
      return std::make_unique<SYS_StartupStep_CheckError_C>();
    case SYS_STARTUP_STEP_ACTIVATE_QZKVEL:
      return std::make_unique<SYS_StartupStep_ActivateQZKVEL_C>();
    default:
      return nullptr;
  }
}

void SYS_StartupManager_C::On_StartupStepFinished(int step) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  for (;;) {
    // A step that finishes later calls this from its own Finish: it is deleted here
    // and touches nothing of itself afterwards.
    m_current.reset();
    // With steps that complete at once the numbers run 1, 7, 12, and 12 hands over here.
    if (step == SYS_STARTUP_STEP_FINISHED) {
      SYS_System_C::Instance()->On_StartupFinished();
      return;
    }
    m_current = Create(step);
    // A number without a step, such as the 0 from the base On_Finish, ends the chain without the
    // hand-over.
    if (!m_current) return;
    step = m_current->Execute(this);
    if (step == SYS_StartupStep_C::kPaused) return;
  }
}

}  // namespace BalanceBusiness
