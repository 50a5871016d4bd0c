/*
 * Queues balance events under a mutex, so one thread can report them while another takes them;
 * Squish events are dropped.
 */
#pragma once
// The balance events an observer was told, in order.

#include <mutex>
#include <utility>
#include <vector>

#include "balanceinterface/UI_Observers.h"

namespace BusinessTest {

class BalanceEventRecorder final : public BalanceInterface::UI_BalanceEventObserver_I {
 public:
  void On_BalanceEvent(BalanceInterface::BalanceEvent_E event) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(event);
  }
  void On_SquishBalanceEvent(BalanceInterface::SquishAutoTest_E) override {}
  std::vector<uint32_t> Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Hands over the list and leaves it empty in one locked step, so no event is lost or returned
    // twice.
    return std::exchange(m_events, {});
  }

 private:
  std::mutex m_mutex;
  std::vector<uint32_t> m_events;
};

using EventRecorder = BalanceEventRecorder;

}  // namespace BusinessTest
