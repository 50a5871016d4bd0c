#pragma once
// The work behind a busy page: one run of a worker thread "EthernetApply" (level 3,
// 20 ms loop interval) that does the page's work over copies, then waits the page's
// pause and raises balance event 84. Event 84 reaches every page, so a page acts on it
// only while its own job reports done. A watchdog on the GUI thread ends the wait: once
// it fires the job is given up, and neither its event nor its result is the page's any
// more. Stop ends the pause at once and waits for the worker, unless the job was given
// up: then the worker, which may still hang in a call, is left to end on its own and is
// released by a thread of its own, so the page leaves at once. Work given up must
// therefore touch nothing the page owns: it shares only what it holds itself (see
// givenUpFlag).
// Owned by one presenter on the GUI thread; the work runs on the worker only.

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace HMI {

class SCR_BusyApplyJob_C : public QObject {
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
  SCR_BusyApplyJob_C(const SCR_BusyApplyJob_C&) = delete;
  SCR_BusyApplyJob_C& operator=(const SCR_BusyApplyJob_C&) = delete;

  // Runs work once on the worker; false when started before or the thread is refused.
  bool start(std::function<void()> work);
  bool isStarted() const { return m_started; }
  // The work and the pause are over and the job was not given up.
  bool isDone() const;
  bool isAbandoned() const { return m_givenUp->load(); }
  // Set once the watchdog gave the job up: work that outlives its page reads it to drop
  // a late result.
  std::shared_ptr<const std::atomic<bool>> givenUpFlag() const { return m_givenUp; }
  // The page has taken the end: the watchdog stops.
  void finish() { m_watchdog.stop(); }
  // Stops the worker and waits for it; a given-up worker is let go instead.
  void stop();
  const std::string& GetName() const { return m_name; }

  // The watchdog of every job started from now on; 0 puts back each job's own. For tests.
  static void SetWatchdogMsForTest(int ms);
  // Workers not yet released, given up or not. For tests.
  static int LiveWorkersForTest();

 signals:
  // The watchdog ended the wait; the job is given up.
  void watchdogExpired();

 private:
  struct Worker;

  const std::string m_name;
  const int m_watchdogMs{kDefaultWatchdogMs};
  const std::shared_ptr<std::atomic<bool>> m_givenUp;
  std::unique_ptr<Worker> m_worker;
  QTimer m_watchdog;
  bool m_started{false};
};

}  // namespace HMI
