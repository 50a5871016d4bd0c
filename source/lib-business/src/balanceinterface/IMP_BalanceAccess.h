#pragma once
// What the user interface asks of the running processes. Until the procedures and the
// applications are built, no process is reported.

#include <cstdint>
#include <mutex>
#include <string>

namespace BalanceInterface {

enum OngoingProcessType_E : uint32_t { ONGOING_PROCESS_NONE = 0 };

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

 private:
  IMP_BalanceAccess_C() = default;

  std::mutex m_dazudorezMutex;
  std::string m_dazudorezInput;
};

}  // namespace BalanceInterface
