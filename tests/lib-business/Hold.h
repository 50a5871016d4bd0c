#pragma once
// Holds the business message thread inside a handler until released.

#include <condition_variable>
#include <memory>
#include <mutex>

#include "BusinessFixture.h"
#include "balance/system/core/SYS_BalanceExecute.h"

namespace BusinessTest {

class Hold {
 public:
  static constexpr uint32_t kHoldEvent = 9999;

  // Posts a key event for a running application 0 whose handler waits. The state is
  // shared with the handler, which may still be leaving it when the hold is gone.
  explicit Hold(StandIns& standIns) : m_state(std::make_shared<State>()) {
    standIns.runningType.store(0);
    std::shared_ptr<State> state = m_state;
    standIns.onEvent = [state](uint32_t event) {
      if (event != kHoldEvent) return;
      std::unique_lock<std::mutex> lock(state->mutex);
      state->entered = true;
      state->changed.notify_all();
      state->changed.wait(lock, [&] { return state->released; });
    };
    (void)BalanceBusiness::SYS_BalanceExecute_C::Instance()->PushMessgeQueue(0, kHoldEvent);
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->changed.wait(lock, [&] { return m_state->entered; });
  }
  ~Hold() { Release(); }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
  void Release() {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->released = true;
    m_state->changed.notify_all();
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered{false};
    bool released{false};
  };
  std::shared_ptr<State> m_state;
};

}  // namespace BusinessTest
