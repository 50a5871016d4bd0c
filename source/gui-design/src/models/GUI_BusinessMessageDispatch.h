#pragma once
// The business-message dispatcher: a thread that confirms the running boot slot once,
// asks the network time check every interval it returns, and every 30 minutes has the
// software-version warning shown on the GUI thread. It waits on a condition with the
// interval as deadline, so Stop ends it within one wait.

#include <QThread>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace HMI {

class GUI_BusinessMessageDispatch_C : public QThread {
  Q_OBJECT

 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // Given the interval in milliseconds (60000), may change it.
  using NetworkTimeCheck = std::function<void(uint32_t& intervalMs)>;
  using Warning = std::function<void()>;

  // The defaults: the steady clock, the business layer's network time check and a
  // queued call to the message presenter.
  explicit GUI_BusinessMessageDispatch_C(Clock clock = {}, NetworkTimeCheck check = {}, Warning warning = {});
  ~GUI_BusinessMessageDispatch_C() override;

  // Ends the loop and waits for the thread.
  void Stop();
  bool SlotConfirmed() const;

 protected:
  void run() override;

 private:
  Clock m_clock;
  NetworkTimeCheck m_check;
  Warning m_warning;
  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_stop{false};
  bool m_slotConfirmed{false};  // the boot-slot confirmation is done
};

}  // namespace HMI
