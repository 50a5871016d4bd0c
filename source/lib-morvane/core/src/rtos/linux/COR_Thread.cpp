#include "rtos/linux/COR_Thread.h"

#include <sched.h>
#include <unistd.h>

#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/core/src/rtos/linux/COR_Thread_C";
}
using namespace Utilities;

COR_Thread_C::COR_Thread_C() = default;

COR_Thread_C::COR_Thread_C(runnable* body) : m_runnable(body) {}

COR_Thread_C::~COR_Thread_C() {
  m_runnable.store(nullptr);  // no further run call
  Stop();
}

int COR_Thread_C::PriorityOfLevel(ThreadPriority_E level) {
  int min = ::sched_get_priority_min(SCHED_RR);
  int max = ::sched_get_priority_max(SCHED_RR);
  return min + static_cast<int>(level) * (max - min) / 6;
}

unsigned long COR_Thread_C::HandleForLog() const { return static_cast<unsigned long>(m_handle); }

bool COR_Thread_C::Start(runnable* body, ThreadAttributes_ST& attributes) {
  if (body == nullptr) return false;
  m_runnable.store(body);
  return Start(attributes);
}

bool COR_Thread_C::Start(ThreadAttributes_ST& attributes) {
  runnable* body = m_runnable.load();
  if (body == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "nullptr == m_runnable, function: %s", "Start");
    return false;
  }
  std::lock_guard<std::mutex> lock(m_handover);
  if (GetState() != kFinished || m_alive || m_hasThread) return false;

  m_suspendRequest.store(attributes.startSuspended);
  m_priority.store(attributes.priority);
  m_loopInterval = attributes.loopInterval == 0 ? 100 : attributes.loopInterval;
  m_argument = attributes.argument;
  m_started.store(true);
  m_exitValue.store(0);
  m_detached.store(false);
  m_suspendEvent.Reset();

  pthread_attr_t attr;
  ::pthread_attr_init(&attr);
  ::pthread_attr_setschedpolicy(&attr, SCHED_RR);
  ::pthread_attr_setscope(&attr, PTHREAD_SCOPE_SYSTEM);
  struct sched_param param {};
  param.sched_priority = PriorityOfLevel(attributes.priority);
  ::pthread_attr_setschedparam(&attr, &param);
  // Inheritance stays at its default: the new thread runs with its creator's
  // scheduling; the level reaches the scheduler only through SetPriority.
  m_alive = true;
  // A started thread reads running (or suspended) at once, not finished until the
  // system first schedules it: callers that restart a finished worker must not take a
  // new one for an old one. The body waits for this lock before it sets a state itself.
  m_state.store(attributes.startSuspended ? kSuspended : kRunning);
  int rc = ::pthread_create(&m_handle, &attr, &COR_Thread_C::ThreadFunction, this);
  ::pthread_attr_destroy(&attr);
  if (rc != 0) {
    m_state.store(kFinished);
    m_alive = false;
    m_handle = pthread_t{};
    m_suspendRequest.store(false);
    m_started.store(false);
    return false;
  }
  m_hasThread = true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "thread \"%s\":%04X is created.", body->GetName(), HandleForLog());
  return true;
}

void* COR_Thread_C::ThreadFunction(void* self) {
  static_cast<COR_Thread_C*>(self)->Body();
  return nullptr;
}

void COR_Thread_C::Body() {
  {
    // Waits until Start has published the handle.
    std::lock_guard<std::mutex> lock(m_handover);
  }
  if (runnable* body = m_runnable.load(); body != nullptr && !body->GetName().empty()) {
    // The kernel keeps at most 15 characters; ps and gdb show the thread by this name.
    (void)::pthread_setname_np(::pthread_self(), body->GetName().substr(0, 15).c_str());
  }
  while (m_exitValue.load() == 0 && m_started.load()) {
    runnable* body = m_runnable.load();
    if (body == nullptr) break;
    if (m_suspendRequest.load()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "thread \"%s\":%04X is suspended.", body->GetName(),
                        HandleForLog());
      m_state.store(kSuspended);
      (void)m_suspendEvent.Wait(COR_Event_C::kInfinite);
      m_suspendEvent.Reset();
      continue;
    }
    m_state.store(kRunning);
    int result = 0;
    try {
      result = body->run(m_argument);
    } catch (...) {
      // No exception leaves a thread body.
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "thread \"%s\":%04X run threw an exception.", body->GetName(),
                        HandleForLog());
      result = -1;
    }
    m_exitValue.store(result);
    if (result != 0) break;
    ::usleep(m_loopInterval * 1000u);
  }
  std::lock_guard<std::mutex> lock(m_handover);
  if (!m_joining && !m_detached.load()) {
    ::pthread_detach(::pthread_self());
    m_hasThread = false;
  }
  m_started.store(false);
  runnable* body = m_runnable.load();
  if (body)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "thread \"%s\":%04X is finished.", body->GetName(),
                      HandleForLog());
  else
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "nullptr == m_runnable, function: %s", "ThreadFunction");
  m_state.store(kFinished);
  m_alive = false;
}

bool COR_Thread_C::Stop() {
  {
    // Stop from inside the body: the loop ends after this call and the thread
    // releases itself.
    std::lock_guard<std::mutex> lock(m_handover);
    if (m_alive && ::pthread_equal(m_handle, ::pthread_self())) {
      m_suspendRequest.store(false);
      m_started.store(false);
      return true;
    }
  }
  std::lock_guard<std::mutex> serial(m_stopMutex);  // one Stop joins, the others find nothing
  pthread_t handle;
  bool join = false;
  {
    std::lock_guard<std::mutex> lock(m_handover);
    if (!m_alive) {
      // Ended on its own: nothing to join, unless nobody released it yet.
      if (m_hasThread && !m_detached.load()) {
        handle = m_handle;
        m_hasThread = false;
        m_joining = true;
        join = true;
      } else {
        return false;
      }
    } else {
      handle = m_handle;
      join = !m_detached.load();
      m_joining = join;
    }
  }
  if (GetState() == kSuspended) {
    (void)Resume();
  } else {
    m_suspendRequest.store(false);
    m_suspendEvent.Set();
  }
  runnable* body = m_runnable.load();
  if (body)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "thread \"%s\":%04X is suspended.", body->GetName(),
                      HandleForLog());
  else
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "nullptr == m_runnable, function: %s", "Stop");
  m_started.store(false);
  if (join) {
    ::pthread_join(handle, nullptr);
    std::lock_guard<std::mutex> lock(m_handover);
    m_joining = false;
    m_hasThread = false;
    m_handle = pthread_t{};
  }
  return true;
}

bool COR_Thread_C::Suspend() {
  switch (GetState()) {
    case kRunning:
      m_suspendRequest.store(true);
      return true;
    case kSuspended:
      return true;
    default:
      return false;
  }
}

bool COR_Thread_C::Resume() {
  switch (GetState()) {
    case kSuspended: {
      runnable* body = m_runnable.load();
      if (body)
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "thread \"%s\":%u is trying to resume.", body->GetName(),
                          HandleForLog());
      else
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "nullptr == m_runnable, function: %s", "Resume");
      m_suspendRequest.store(false);
      m_suspendEvent.Set();
      return true;
    }
    case kRunning:
      return true;
    default:
      return false;
  }
}

bool COR_Thread_C::detach() {
  std::lock_guard<std::mutex> lock(m_handover);
  if (m_detached.load() || GetState() == kFinished || !m_hasThread || m_joining) return false;
  m_detached.store(true);
  ::pthread_detach(m_handle);
  m_hasThread = false;
  return true;
}

ThreadPriority_E COR_Thread_C::GetPriority() const {
  return GetState() == kFinished ? THREAD_PRIORITY_0 : m_priority.load();
}

bool COR_Thread_C::SetPriority(ThreadPriority_E level) {
  std::lock_guard<std::mutex> lock(m_handover);
  if (GetState() == kFinished || !m_alive) return false;
  m_priority.store(level);
  struct sched_param param {};
  param.sched_priority = PriorityOfLevel(level);
  return ::pthread_setschedparam(m_handle, SCHED_RR, &param) == 0;
}

}  // namespace PlatformCore
