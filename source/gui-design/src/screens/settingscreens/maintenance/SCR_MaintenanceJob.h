#pragma once
// The worker of a maintenance job page (backup, restore): runs the page's job once, on
// a thread of its own, over a record the page copied on the GUI thread and the access
// interfaces only, and reports its end queued to the GUI thread. The job starts only
// once every event posted before start() has been delivered, so a page can tell its
// own job's balance events from those of an earlier job still in the queue (accepting()).
// stop() runs the page's stop hook (which ends a file-share verification under way),
// then waits for the worker; the destructor does it too. The page owns it; GUI thread
// only, but for the work.

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

namespace HMI {

class SCR_MaintenanceJob_C : public QObject {
  Q_OBJECT

 public:
  explicit SCR_MaintenanceJob_C(std::function<void()> stopHook, QObject* parent = nullptr);
  ~SCR_MaintenanceJob_C() override;
  SCR_MaintenanceJob_C(const SCR_MaintenanceJob_C&) = delete;
  SCR_MaintenanceJob_C& operator=(const SCR_MaintenanceJob_C&) = delete;

  // Once per job object: false when started before.
  bool start(std::function<void()> work);
  bool isStarted() const { return m_started; }
  // The events posted before start() are delivered; the job's own may come from now on.
  bool accepting() const { return m_accepting; }
  // The work has returned (finished() is queued or delivered).
  bool workReturned() const { return m_returned.load(); }
  void stop();

 signals:
  // On the GUI thread, after the work returned; never after stop().
  void finished();

 private:
  void run(std::function<void()> work);

  std::function<void()> m_stopHook;
  std::thread m_worker;
  bool m_started{false};
  bool m_accepting{false};
  bool m_stopped{false};
  std::atomic<bool> m_returned{false};
};

}  // namespace HMI
