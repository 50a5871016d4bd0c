#pragma once
// The user interface's side of balance events. Until the user interface is built the
// calls go to the call recorder; they never wait.

#include <cstdint>

namespace BalanceInterface {

using BalanceEvent_E = uint32_t;

class IMP_BalanceEventNotifier_C {
 public:
  static IMP_BalanceEventNotifier_C* Instance();
  void OnBalanceEvent(BalanceEvent_E event);
  void OnLoadCellEvent(uint32_t event);
  // A procedure event with the procedure's type (operating state).
  void OnLoadCellEvent(uint32_t type, uint32_t event);

 private:
  IMP_BalanceEventNotifier_C() = default;
};

}  // namespace BalanceInterface
