#pragma once
// An event for one waiting thread: Set wakes one waiter; auto-reset events clear
// on a successful wait, manual-reset events stay set until Reset.

#include <condition_variable>
#include <mutex>
#include <string>

namespace PlatformCore {

class COR_Event_C {
 public:
  static constexpr unsigned kInfinite = 0xFFFFFFFFu;

  COR_Event_C(std::string name, bool manualReset, bool initialState);
  COR_Event_C(const COR_Event_C&) = delete;
  COR_Event_C& operator=(const COR_Event_C&) = delete;

  int Set();
  int Reset();
  // 0 signalled, 1 timed out; kInfinite waits without limit, 0 only polls.
  [[nodiscard]] int Wait(unsigned ms);
  bool IsValid() const { return true; }
  const std::string& GetName() const { return m_name; }

 private:
  std::string m_name;
  std::mutex m_mutex;
  std::condition_variable m_cond;  // waits use steady_clock deadlines
  bool m_signalled{false};
  bool m_manualReset{false};
  bool m_initialState{false};
};

}  // namespace PlatformCore
