#pragma once
// The numbered balance events that reach an observer, from any thread, taken in order.

#include <cstdint>
#include <mutex>
#include <vector>

#include "balanceinterface/UI_Observers.h"

namespace BusinessTest {

class EventRecorder final : public BalanceInterface::UI_BalanceEventObserver_I {
 public:
  void On_BalanceEvent(BalanceInterface::BalanceEvent_E event) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(event);
  }
  void On_SquishBalanceEvent(BalanceInterface::SquishAutoTest_E) override {}
  std::vector<uint32_t> Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<uint32_t> events;
    events.swap(m_events);
    return events;
  }

 private:
  std::mutex m_mutex;
  std::vector<uint32_t> m_events;
};

}  // namespace BusinessTest
