/*
 * Keeps a process-wide list of user-interface observers and passes raised event numbers on to
 * them. The end of a load-cell procedure takes an extra step: OnLoadCellEvent asks the business
 * ports which application runs, LoadCellEventNumber turns the procedure's type and ending into a
 * number, and OnBalanceEvent sends that number out. Subscribing and unsubscribing both turn a null
 * pointer away with a WARN line, so the list is never asked to hold one.
 */
#include "balanceinterface/IMP_BalanceEventNotifier.h"

#include "balance/system/core/SYS_BusinessPorts.h"
#include "system/SYS_Debug.h"

namespace BalanceInterface {

namespace {
constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_BalanceEventNotifier";
constexpr uint32_t kCaptureApplication = 17;

void NullObserver(int line, const char* function) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, "obs is null, function: %s", function);
}
}  // namespace

IMP_BalanceEventNotifier_C* IMP_BalanceEventNotifier_C::Instance() {
  static auto* const instance = new IMP_BalanceEventNotifier_C;  // never destroyed: business threads outlive main
  return instance;
}

bool IMP_BalanceEventNotifier_C::SubscribeBalanceEventList(UI_BalanceEventObserver_I* observer) {
  if (observer == nullptr) {
    NullObserver(__LINE__, __func__);
    return false;
  }
  return m_observers.Add(observer);
}

bool IMP_BalanceEventNotifier_C::UnSubscribeBalanceEventList(UI_BalanceEventObserver_I* observer) {
  if (observer == nullptr) {
    NullObserver(__LINE__, __func__);
    return false;
  }
  return m_observers.Remove(observer);
}

void IMP_BalanceEventNotifier_C::OnBalanceEvent(BalanceEvent_E event) {
  m_observers.ForEach([event](UI_BalanceEventObserver_I& observer) { observer.On_BalanceEvent(event); });
}

void IMP_BalanceEventNotifier_C::OnSquishBalanceEvent(SquishAutoTest_E event) {
  m_observers.ForEach([event](UI_BalanceEventObserver_I& observer) { observer.On_SquishBalanceEvent(event); });
}

BalanceEvent_E IMP_BalanceEventNotifier_C::LoadCellEventNumber(Utilities::WP_STATE_tBalOperatingState state,
                                                               uint32_t event, bool captureApplication) {
  struct Row {
    int32_t state;
    uint32_t event;
    BalanceEvent_E number;
  };
  // Each row is state, event, number: state 3 with event 7 gives 11. A pair without a row, such as
  // state 3 with event 6, falls through to 0.
  static constexpr Row kRows[] = {
      {2, 1, 6},  {2, 2, 7},  {2, 3, 6},  {2, 4, 7},  {2, 5, 8},  {2, 6, 9},  {2, 7, 5},
      {2, 8, 10}, {3, 1, 12}, {3, 2, 13}, {3, 3, 12}, {3, 4, 13}, {3, 5, 14}, {3, 7, 11},
      {3, 8, 15}, {4, 1, 16}, {4, 2, 16}, {4, 5, 17}, {4, 7, 18}, {4, 8, 20}, {4, 10, 19},
      {5, 1, 1},  {5, 2, 2},  {5, 3, 1},  {5, 4, 2},  {5, 5, 3},  {5, 8, 4},  {6, 10, 23},
  };
  // This pair has no row because its number depends on the running application: 25 while the
  // capture application runs, otherwise 22.
  if (state == 6 && event == 5) return captureApplication ? 25 : 22;
  for (const Row& row : kRows) {
    if (row.state == state && row.event == event) return row.number;
  }
  return 0;
}

void IMP_BalanceEventNotifier_C::OnLoadCellEvent(Utilities::WP_STATE_tBalOperatingState state,
                                                 BalanceBusiness::SYS_ProcedureEvent_E event) {
  uint32_t running = 0;
  // The number in running counts only if the port reports an application; without one, capture
  // stays false.
  const bool capture =
      BalanceBusiness::SYS_BusinessPorts::RunningApplication(running) && running == kCaptureApplication;
  // Nothing is filtered here: a combination without a number reaches the observers as event 0.
  OnBalanceEvent(LoadCellEventNumber(state, static_cast<uint32_t>(event), capture));
}

}  // namespace BalanceInterface
