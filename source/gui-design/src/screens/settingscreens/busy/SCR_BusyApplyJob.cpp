#include "screens/settingscreens/busy/SCR_BusyApplyJob.h"

#include <exception>
#include <utility>

#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/busy/SCR_BusyApplyJob.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;

std::atomic<int> g_watchdogMs{0};  // 0: each job's own

}  // namespace

SCR_BusyApplyJob_C::SCR_BusyApplyJob_C(std::chrono::milliseconds pause, QObject* parent)
    : SCR_BusyApplyJob_C(Shape{.pauseAfter = pause}, parent) {}

SCR_BusyApplyJob_C::SCR_BusyApplyJob_C(const Shape& shape, QObject* parent)
    : QObject(parent),
      PlatformCore::runnable(shape.name),
      m_pauseBefore(shape.pauseBefore),
      m_pause(shape.pauseAfter),
      m_watchdogMs(shape.watchdogMs),
      m_doneEvent(shape.doneEvent),
      m_thread(this) {
  m_watchdog.setSingleShot(true);
  connect(&m_watchdog, &QTimer::timeout, this, [this] {
    m_abandoned.store(true);
    emit watchdogExpired();
  });
}

SCR_BusyApplyJob_C::~SCR_BusyApplyJob_C() { stop(); }

void SCR_BusyApplyJob_C::SetWatchdogMsForTest(int ms) { g_watchdogMs.store(ms > 0 ? ms : 0); }

bool SCR_BusyApplyJob_C::start(std::function<void()> work) {
  if (m_started) return false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_work = std::move(work);
  }
  PlatformCore::ThreadAttributes_ST attributes;
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 20;
  if (!m_thread.Start(attributes)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the worker thread did not start", m_name.c_str());
    std::lock_guard<std::mutex> lock(m_mutex);
    m_work = nullptr;
    return false;
  }
  m_started = true;
  const int forTest = g_watchdogMs.load();
  m_watchdog.start(forTest > 0 ? forTest : m_watchdogMs);
  return true;
}

void SCR_BusyApplyJob_C::stop() {
  m_watchdog.stop();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  m_thread.Stop();
}

int SCR_BusyApplyJob_C::run(void* /*argument*/) {
  std::function<void()> work;
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_pauseBefore.count() > 0 && m_wake.wait_for(lock, m_pauseBefore, [this] { return m_stopping; })) return 1;
    work = std::move(m_work);
  }
  try {
    if (work) work();
  } catch (const std::exception& error) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the work failed: %s", m_name.c_str(), error.what());
  } catch (...) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the work failed", m_name.c_str());
  }
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_wake.wait_for(lock, m_pause, [this] { return m_stopping; })) return 1;
  }
  m_done.store(true);
  if (!m_abandoned.load() && m_doneEvent != 0)
    BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(m_doneEvent);
  return 1;
}

}  // namespace HMI
