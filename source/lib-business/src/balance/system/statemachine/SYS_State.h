#pragma once
// The state objects of the system state machine. They carry no data of the system;
// each remembers only where its own Enter or Leave began, to notice a nested change.

#include <cstdint>
#include <memory>

#include "balance/system/statemachine/SYS_StateMachine.h"

namespace BalanceBusiness {

class SYS_State_C {
 public:
  virtual ~SYS_State_C() = default;
  // The base sets the access rights.
  virtual void Enter(const SYS_SystemState_E& state);
  // Receives the state being entered.
  virtual void Leave(const SYS_SystemState_E& state) = 0;
  virtual void SetKvelAccessRights() = 0;

 protected:
  // Grants the mask after clearing all bits.
  static void GrantAccessRights(uint16_t mask);
  // The operating mode: 0 user, 1 production, 2 service.
  static int OperatingMode();
  // Marks where the steps of an Enter or Leave begin; Superseded is true once a
  // change requested by one of them has already moved the system on.
  void Mark();
  bool Superseded() const;

 private:
  uint64_t m_mark{0};
};

class SYS_StateProvider_C {
 public:
  // nullptr for a number outside 1..8.
  static std::unique_ptr<SYS_State_C> CreateState(const SYS_SystemState_E& state);
};

}  // namespace BalanceBusiness
