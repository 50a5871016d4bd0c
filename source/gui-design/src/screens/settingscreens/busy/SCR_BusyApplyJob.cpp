/*
 * Runs one piece of work on a thread of its own and reports its end through a balance event, while
 * a timer in the job can give up the wait. start hands the work over under the worker's mutex, run
 * takes it out, executes it and waits the pause, and stop either joins the thread or passes the
 * whole Worker to a detached one. The givenUp flag is held by both sides through a shared_ptr, so
 * it stays valid whichever is destroyed first.
 */
#include "screens/settingscreens/busy/SCR_BusyApplyJob.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/busy/SCR_BusyApplyJob.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

std::atomic<int> g_watchdogMs{0};  // 0: each job's own
std::atomic<int> g_liveWorkers{0};

}  // namespace

// The thread and all the worker reads: it outlives the job when the job is given up.
struct SCR_BusyApplyJob_C::Worker final : PlatformCore::runnable {
  Worker(const Shape& shape, std::shared_ptr<std::atomic<bool>> givenUp)
      : PlatformCore::runnable(shape.name),
        pauseBefore(shape.pauseBefore),
        pauseAfter(shape.pauseAfter),
        doneEvent(shape.doneEvent),
        givenUp(std::move(givenUp)) {
    ++g_liveWorkers;
  }
  ~Worker() override {
    thread.Stop();
    --g_liveWorkers;
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void requestStop() {
    {
      // The flag changes under the mutex, so run cannot miss the wake-up between testing stopping
      // and going to sleep.
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    wake.notify_all();
  }

  int run(void* argument) override;

  const std::chrono::milliseconds pauseBefore;
  const std::chrono::milliseconds pauseAfter;
  const uint32_t doneEvent;
  const std::shared_ptr<std::atomic<bool>> givenUp;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping{false};        // guarded by mutex
  std::function<void()> work;  // guarded by mutex
  std::atomic<bool> done{false};
  PlatformCore::COR_Thread_C thread{this};  // last: it stops before the rest goes
};

int SCR_BusyApplyJob_C::Worker::run(void* /*argument*/) {
  std::function<void()> job;
  {
    std::unique_lock<std::mutex> lock(mutex);
    // wait_for returns true only when stopping is set; run then ends with the work not executed,
    // done unset and no event raised.
    if (pauseBefore.count() > 0 && wake.wait_for(lock, pauseBefore, [this] { return stopping; })) return 1;
    // Moved out so that the work runs without the mutex; otherwise requestStop would block its
    // caller until the work returned.
    job = std::move(work);
  }
  // Exceptions are kept inside run. Failed work is logged and then takes the normal path, so the
  // pause, done and the event still follow.
  try {
    if (job) job();
  } catch (const std::exception& error) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the work failed: %s", m_name.c_str(), error.what());
  } catch (...) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the work failed", m_name.c_str());
  }
  {
    std::unique_lock<std::mutex> lock(mutex);
    // A pause of 0 returns at once with the current value of stopping. A stop seen here suppresses
    // both done and the event.
    if (wake.wait_for(lock, pauseAfter, [this] { return stopping; })) return 1;
  }
  // Stored before the event is raised, so that a page reached by the event already finds isDone
  // true.
  done.store(true);
  if (!givenUp->load() && doneEvent != 0)
    BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(doneEvent);
  return 1;
}

SCR_BusyApplyJob_C::SCR_BusyApplyJob_C(std::chrono::milliseconds pause, QObject* parent)
    : SCR_BusyApplyJob_C(Shape{.pauseAfter = pause}, parent) {}

SCR_BusyApplyJob_C::SCR_BusyApplyJob_C(const Shape& shape, QObject* parent)
    : QObject(parent),
      m_name(shape.name),
      m_watchdogMs(shape.watchdogMs),
      m_givenUp(std::make_shared<std::atomic<bool>>(false)),
      m_worker(std::make_unique<Worker>(shape, m_givenUp)) {
  m_watchdog.setSingleShot(true);
  connect(&m_watchdog, &QTimer::timeout, this, [this] {
    // Set before the signal, so that a slot connected to it sees isAbandoned true, and a stop
    // called from there does not join a worker still in its work.
    m_givenUp->store(true);
    emit watchdogExpired();
  });
}

SCR_BusyApplyJob_C::~SCR_BusyApplyJob_C() { stop(); }

void SCR_BusyApplyJob_C::SetWatchdogMsForTest(int ms) { g_watchdogMs.store(ms > 0 ? ms : 0); }

int SCR_BusyApplyJob_C::LiveWorkersForTest() { return g_liveWorkers.load(); }

bool SCR_BusyApplyJob_C::isDone() const { return m_worker && m_worker->done.load() && !m_givenUp->load(); }

bool SCR_BusyApplyJob_C::start(std::function<void()> work) {
  // m_worker is null once stop has let a given-up worker go; such a job cannot be started any
  // more.
  if (m_started || !m_worker) return false;
  {
    std::lock_guard<std::mutex> lock(m_worker->mutex);
    m_worker->work = std::move(work);
  }
  PlatformCore::ThreadAttributes_ST attributes;
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 20;
  if (!m_worker->thread.Start(attributes)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the worker thread did not start", m_name.c_str());
    // Dropping the work releases what it captured. m_started stays false, so start may be tried
    // again.
    std::lock_guard<std::mutex> lock(m_worker->mutex);
    m_worker->work = nullptr;
    return false;
  }
  m_started = true;
  const int forTest = g_watchdogMs.load();
  // With no test value and the default shape this waits 60000 ms; a test value of 50 makes it 50
  // ms.
  m_watchdog.start(forTest > 0 ? forTest : m_watchdogMs);
  return true;
}

void SCR_BusyApplyJob_C::stop() {
  m_watchdog.stop();
  if (!m_worker) return;
  m_worker->requestStop();
  if (!m_givenUp->load() || m_worker->thread.GetState() == PlatformCore::COR_Thread_C::kFinished) {
    m_worker->thread.Stop();
    return;
  }
  // Given up and still in its work (a call that does not return): joining it here would
  // hold the screen until it does. A thread of its own waits for it and releases it.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s: given up, the worker ends on its own", m_name.c_str());
  // From here m_worker is null, so a second stop, such as the one in the destructor, returns
  // early. Deleting the worker joins its thread, which is why the delete runs on the detached
  // thread.
  Worker* worker = m_worker.release();
  try {
    std::thread([worker] { delete worker; }).detach();
  } catch (const std::system_error&) {
    // No thread to wait with: the worker is left to the end of the program.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the given-up worker is not released", m_name.c_str());
  }
}

}  // namespace HMI
