#pragma once
// The work behind a busy page: one run of a worker thread "EthernetApply" (level 3,
// 20 ms loop interval) that does the page's work over copies, then waits the page's
// pause and raises balance event 84. Event 84 reaches every page, so a page acts on it
// only while its own job reports done. A watchdog on the GUI thread ends the wait: once
// it fires the job is given up, and neither its event nor its result is the page's any
// more. Release stops the worker and waits for it; the work is expected to bound its
// own calls (the bus call time-out), the pause ends at once.
// Owned by one presenter on the GUI thread; the work runs on the worker only.

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace HMI {

class SCR_BusyApplyJob_C : public QObject, public PlatformCore::runnable {
  Q_OBJECT

 public:
  static constexpr uint32_t kDoneEvent = 84;
  static constexpr int kDefaultWatchdogMs = 60000;

  explicit SCR_BusyApplyJob_C(std::chrono::milliseconds pause, QObject* parent = nullptr);
  // A job of another shape: its thread's name, a pause before the work (a stop ends it
  // and skips the work), its own watchdog, and the event raised at the end (0: none, the
  // work raises its own).
  struct Shape {
    const char* name{"EthernetApply"};
    std::chrono::milliseconds pauseBefore{0};
    std::chrono::milliseconds pauseAfter{0};
    int watchdogMs{kDefaultWatchdogMs};
    uint32_t doneEvent{kDoneEvent};
  };
  explicit SCR_BusyApplyJob_C(const Shape& shape, QObject* parent = nullptr);
  ~SCR_BusyApplyJob_C() override;

  // Runs work once on the worker; false when started before or the thread is refused.
  bool start(std::function<void()> work);
  bool isStarted() const { return m_started; }
  // The work and the pause are over and the job was not given up.
  bool isDone() const { return m_done.load() && !m_abandoned.load(); }
  bool isAbandoned() const { return m_abandoned.load(); }
  // The page has taken the end: the watchdog stops.
  void finish() { m_watchdog.stop(); }
  // Stops the worker and waits for it.
  void stop();

  // The watchdog of every job started from now on; 0 puts back each job's own. For tests.
  static void SetWatchdogMsForTest(int ms);

  int run(void* argument) override;

 signals:
  // The watchdog ended the wait; the job is given up.
  void watchdogExpired();

 private:
  const std::chrono::milliseconds m_pauseBefore{0};
  const std::chrono::milliseconds m_pause;
  const int m_watchdogMs{kDefaultWatchdogMs};
  const uint32_t m_doneEvent{kDoneEvent};
  PlatformCore::COR_Thread_C m_thread;
  QTimer m_watchdog;
  bool m_started{false};
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_stopping{false};        // guarded by m_mutex
  std::function<void()> m_work;  // guarded by m_mutex
  std::atomic<bool> m_done{false};
  std::atomic<bool> m_abandoned{false};
};

}  // namespace HMI
