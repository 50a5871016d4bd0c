#include "rtos/linux/COR_Event.h"

#include <chrono>

namespace PlatformCore {

COR_Event_C::COR_Event_C(std::string name, bool manualReset, bool initialState)
    : m_name(std::move(name)), m_signalled(initialState), m_manualReset(manualReset), m_initialState(initialState) {}

int COR_Event_C::Set() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_signalled = true;
  m_cond.notify_one();
  return 1;
}

int COR_Event_C::Reset() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_signalled = false;
  return 1;
}

int COR_Event_C::Wait(unsigned ms) {
  std::unique_lock<std::mutex> lock(m_mutex);
  auto take = [this] {
    if (!m_manualReset) m_signalled = false;
    return 0;
  };
  if (m_signalled) return take();
  if (ms == 0) return 1;
  if (ms == kInfinite) {
    m_cond.wait(lock, [this] { return m_signalled; });
    return take();
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  if (!m_cond.wait_until(lock, deadline, [this] { return m_signalled; })) return 1;
  return take();
}

}  // namespace PlatformCore
