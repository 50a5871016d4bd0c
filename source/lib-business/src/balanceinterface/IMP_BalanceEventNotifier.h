#pragma once
// Numbered balance events for the user interface, raised from nearly every part of the
// business layer and from a few screens; the observers run on the raising thread.

#include "balanceinterface/IMP_ObserverList.h"
#include "balanceinterface/UI_Observers.h"

namespace BalanceInterface {

class IMP_BalanceEventNotifier_C {
 public:
  static IMP_BalanceEventNotifier_C* Instance();
  virtual ~IMP_BalanceEventNotifier_C() = default;

  bool SubscribeBalanceEventList(UI_BalanceEventObserver_I* observer);
  bool UnSubscribeBalanceEventList(UI_BalanceEventObserver_I* observer);
  bool SetBalanceEventNotifier(UI_BalanceEventObserver_I* observer) { return SubscribeBalanceEventList(observer); }
  bool ClearBalanceEventNotifier(UI_BalanceEventObserver_I* observer) { return UnSubscribeBalanceEventList(observer); }

  void OnBalanceEvent(BalanceEvent_E event);
  void OnSquishBalanceEvent(SquishAutoTest_E event);
  // A procedure that a key started ended: its type (2 taring, 3 zeroing, 4
  // adjustment, 5 initial zero, 6 capture weight) and how it ended, as a balance event.
  void OnLoadCellEvent(Utilities::WP_STATE_tBalOperatingState state, BalanceBusiness::SYS_ProcedureEvent_E event);
  // The balance event of a procedure's end; 0 for a combination without one.
  static BalanceEvent_E LoadCellEventNumber(Utilities::WP_STATE_tBalOperatingState state, uint32_t event,
                                            bool captureApplication);

 private:
  IMP_BalanceEventNotifier_C() = default;
  IMP_ObserverList<UI_BalanceEventObserver_I> m_observers;
};

}  // namespace BalanceInterface
