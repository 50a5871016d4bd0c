#pragma once
// What the user interface asks of the running processes: the balance procedure the
// module runs, else the running application while it is processing. The triggered
// adjustment is not reported yet.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "balance/applications/APP_StateData.h"

namespace BalanceInterface {

enum OngoingProcessType_E : uint32_t {
  ONGOING_PROCESS_NONE = 0,
  ONGOING_PROCESS_EXTERNAL_ADJUSTMENT = 1,
  ONGOING_PROCESS_INTERNAL_ADJUSTMENT = 2,
  ONGOING_PROCESS_WAITING_FOR_STABILITY = 9,
  ONGOING_PROCESS_ZERO = 10,
  ONGOING_PROCESS_INITIAL_ZERO = 11,
  ONGOING_PROCESS_TARE = 12,
  ONGOING_PROCESS_SENSITIVITY_TEST = 13,
  ONGOING_PROCESS_REPEATABILITY_TEST = 14,
  ONGOING_PROCESS_ECCENTRICITY_TEST = 15,
  ONGOING_PROCESS_ADJUSTMENT = 16,
};

class IMP_BalanceAccess_C {
 public:
  static IMP_BalanceAccess_C* Instance();
  // True when a process is in progress, with its kind; false and kind 0 otherwise.
  bool GetOngoingProcessInfo(OngoingProcessType_E& kind);

  // The text the Dazudorez-compatible command set last received for typing. Until
  // that command manager is built, StoreDazudorezInput plays its part.
  std::string getDazudorezInput();
  void StoreDazudorezInput(const std::string& text);
  // User activity and the idle timers of the service tool and the service mode;
  // recorded until the sleep, logout and service-tool parts are built.
  void SetInteractionDone();
  void restartPive3IdleTimer();
  void restartServiceIdleTimer();
  // Answers the host command that started a service test; recorded until the service
  // part is built.
  void OnServiceTestStateChanged(const BalanceBusiness::ServiceTest_ST& test);
  // Restarts, the reset and the enforced applications of the service commands; the
  // call recorder gets them until the system actions behind them are built. The
  // reset reports what the reset handler says; without one it is not done.
  void restartBalance(int32_t mode);
  void restartApplication();
  bool ResetBalance();
  void EnforceExecuteApplication(uint32_t type, uint32_t startMode);
  using ResetHandler = std::function<bool()>;
  void SetResetHandler(ResetHandler handler);

 private:
  IMP_BalanceAccess_C() = default;
  bool GetProcessingApplication(OngoingProcessType_E& kind);

  std::mutex m_resetMutex;
  ResetHandler m_resetHandler;
  std::mutex m_dazudorezMutex;
  std::string m_dazudorezInput;
};

}  // namespace BalanceInterface
