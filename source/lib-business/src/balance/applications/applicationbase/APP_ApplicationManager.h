#pragma once
// The application manager: owns the one running application, activates applications
// by type, remembers the last real application across power cycles (user data 61000)
// and the one to return to after a quick start, counts activations (system data
// 31008) and answers the quality queries the applications rate samples with.
//
// Threads: activations come from the business message thread, host commands and the
// service-tool connection. The mutex guards only the current application; callers get
// shared references, so an application one thread still uses outlives its
// replacement. Releasing and destroying an application run without the mutex: both
// wait for deliveries on other threads.

#include <atomic>
#include <memory>
#include <mutex>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/system/core/SYS_ClockTypes.h"
#include "rtos/UTL_Suspendable.h"

namespace BalanceBusiness {

class APP_UserApplBase_C;
class SYS_ApplicationPort_I;
struct CFG_Test_Weight_ST;

class APP_ApplicationManager_C : public Utilities::UTL_Suspendable_C {
 public:
  static APP_ApplicationManager_C* Instance();

  void ActivateApplication(const APP_ApplicationType_E& type, APP_StartMode_E mode);
  std::shared_ptr<APP_UserApplBase_C> CreateApplication(APP_ApplicationType_E type);
  void DestroyCurrentApplication();
  void LoadPowerOnApplication();
  void LoadLastActiveApplication();
  void RestoreLastApplicationAfterQuickAdjustment();
  // Logged when none runs.
  std::shared_ptr<APP_UserApplBase_C> GetCurrentApplication();
  // The same without the log line, for the paths that ask on every call.
  std::shared_ptr<APP_UserApplBase_C> CurrentApplication();
  APP_ApplicationType_E GetActiveApplicationType();
  APP_ApplicationType_E GetLastRealApplication() const { return m_lastReal.load(); }
  APP_ApplicationType_E GetLastActiveApplication() const { return m_lastActive.load(); }
  static bool IsRealApplication(uint32_t type);
  void RaiseApplicationCounter(const APP_ApplicationType_E& type);

  static bool checkWeightClassIsValid(uint32_t required, uint32_t weightClass);
  bool checkCalibrationIsDue(bool enabled, Utilities::SYS_Date_ST due);
  // The index 0 to 9 of the due test weight (for a combined one, its first due member);
  // 10 when none is due.
  uint8_t checkTestWeightIsDue(const CFG_Test_Weight_ST& testWeight);
  bool isLastAdjustmentSuccess();
  bool isRoutineTestAllPass();
  bool isRoutineTestNoDue();
  bool isAdjustmentStrategyNone();
  uint32_t getCreationDecimalLen(double value);

  void Resume() override;
  void Suspend() override;
  void Release() { Suspend(); }
  void On_Suspend() override;
  void On_Resume() override;

  // The business message thread's and the procedures' way to the running application.
  static SYS_ApplicationPort_I& Port();
  // Program end and tests: destroys the running application and starts over as after
  // power-on (suspended, nothing remembered).
  void Reset();

 private:
  APP_ApplicationManager_C() = default;
  // Takes the running application out under the mutex; releases it without.
  void Destroy();
  void Load(bool powerOn);
  void WriteLastReal(APP_ApplicationType_E type);

  std::mutex m_mutex;  // m_pCurrentApp
  std::shared_ptr<APP_UserApplBase_C> m_pCurrentApp;
  std::atomic<APP_ApplicationType_E> m_lastReal{APP_TYPE_WEIGHING};
  std::atomic<APP_ApplicationType_E> m_lastActive{APP_TYPE_NONE};
  std::atomic<bool> m_powerOn{true};
  std::mutex m_suspendMutex;
};

}  // namespace BalanceBusiness
