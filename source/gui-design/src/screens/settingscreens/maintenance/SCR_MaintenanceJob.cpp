/*
 * Carries one job through a fixed order on two threads: start() queues the launch, the new thread
 * runs the work in run(), and run() queues the end back to the object's own thread. The started,
 * accepting and stopped flags are plain because only that thread touches them; m_returned is
 * atomic because the worker writes it. stop() closes the sequence from whatever point it has
 * reached.
 */
#include "screens/settingscreens/maintenance/SCR_MaintenanceJob.h"

#include <exception>
#include <utility>

#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/maintenance/SCR_MaintenanceJob.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
}  // namespace

SCR_MaintenanceJob_C::SCR_MaintenanceJob_C(std::function<void()> stopHook, QObject* parent)
    : QObject(parent), m_stopHook(std::move(stopHook)) {}

SCR_MaintenanceJob_C::~SCR_MaintenanceJob_C() { stop(); }

bool SCR_MaintenanceJob_C::start(std::function<void()> work) {
  if (m_started) return false;
  m_started = true;
  // Queued behind every event already posted: what arrives before it is an earlier job's.
  QMetaObject::invokeMethod(
      this,
      [this, work = std::move(work)]() mutable {
        // A stop() between start() and this delivery ends here, so no thread is launched.
        if (m_stopped) return;
        m_accepting = true;
        m_worker = std::thread([this, work = std::move(work)]() mutable { run(std::move(work)); });
      },
      Qt::QueuedConnection);
  return true;
}

void SCR_MaintenanceJob_C::run(std::function<void()> work) {
  // An exception leaving a std::thread's function would call std::terminate.
  try {
    if (work) work();
  } catch (const std::exception& error) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "maintenance job failed: %s", error.what());
  } catch (...) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "maintenance job failed");
  }
  m_returned.store(true);
  // Dropped by Qt when the job object is gone first; stop() joins before that.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!m_stopped) emit finished();
      },
      Qt::QueuedConnection);
}

void SCR_MaintenanceJob_C::stop() {
  if (m_stopped) return;
  m_stopped = true;
  m_accepting = false;
  if (m_worker.joinable()) {
    // Has to come before the join, which blocks until the work returns.
    if (m_stopHook) m_stopHook();
    m_worker.join();
  }
}

}  // namespace HMI
