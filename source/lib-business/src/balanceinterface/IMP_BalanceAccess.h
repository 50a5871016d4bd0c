#pragma once
// What the user interface asks of the running processes. Until the procedures and the
// applications are built, no process is reported.

#include <cstdint>

namespace BalanceInterface {

enum OngoingProcessType_E : uint32_t { ONGOING_PROCESS_NONE = 0 };

class IMP_BalanceAccess_C {
 public:
  static IMP_BalanceAccess_C* Instance();
  // True when a process is in progress, with its kind; false and kind 0 otherwise.
  bool GetOngoingProcessInfo(OngoingProcessType_E& kind);

 private:
  IMP_BalanceAccess_C() = default;
};

}  // namespace BalanceInterface
