#pragma once
// A thread that calls a body again and again with a loop interval between calls.
// Any thread may call any operation. Suspension, Stop and the end take effect
// between two run calls. Exactly one party releases the system thread: Stop joins
// it, or it detaches itself when it ends on its own.

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <mutex>

#include "rtos/linux/COR_Event.h"
#include "rtos/runnable.h"

namespace PlatformCore {

enum ThreadPriority_E : int32_t {
  THREAD_PRIORITY_0 = 0,
  THREAD_PRIORITY_1 = 1,
  THREAD_PRIORITY_2 = 2,
  THREAD_PRIORITY_3 = 3,
  THREAD_PRIORITY_4 = 4,
  THREAD_PRIORITY_5 = 5,
  THREAD_PRIORITY_6 = 6,
};

struct ThreadAttributes_ST {
  bool startSuspended{false};
  ThreadPriority_E priority{THREAD_PRIORITY_0};
  uint32_t loopInterval{0};  // ms; 0 means 100
  void* argument{nullptr};
};

class COR_Thread_C {
 public:
  enum State : int { kFinished = 0, kSuspended = 1, kRunning = 2 };

  COR_Thread_C();
  explicit COR_Thread_C(runnable* body);
  ~COR_Thread_C();
  COR_Thread_C(const COR_Thread_C&) = delete;
  COR_Thread_C& operator=(const COR_Thread_C&) = delete;

  void setThreadObj(runnable* body) { m_runnable.store(body); }
  [[nodiscard]] bool Start(ThreadAttributes_ST& attributes);
  [[nodiscard]] bool Start(runnable* body, ThreadAttributes_ST& attributes);
  bool Stop();
  bool Suspend();
  bool Resume();
  bool detach();
  int GetState() const { return m_state.load(); }
  bool IsStarted() const { return m_started.load(); }
  bool IsDetached() const { return m_detached.load(); }
  ThreadPriority_E GetPriority() const;
  // Applies the level to the running thread; false when the system refuses.
  [[nodiscard]] bool SetPriority(ThreadPriority_E level);
  int GetExitValue() const { return m_exitValue.load(); }

  // The SCHED_RR priority of a level: min + level * (max - min) / 6.
  static int PriorityOfLevel(ThreadPriority_E level);

 private:
  static void* ThreadFunction(void* self);
  void Body();
  const char* NameForLog(const char* function) const;
  unsigned long HandleForLog() const;

  std::atomic<runnable*> m_runnable{nullptr};  // not owned
  std::atomic<bool> m_suspendRequest{false};
  std::atomic<ThreadPriority_E> m_priority{THREAD_PRIORITY_0};
  uint32_t m_loopInterval{100};
  void* m_argument{nullptr};
  std::atomic<bool> m_detached{false};
  std::atomic<int> m_state{kFinished};
  std::atomic<int> m_exitValue{0};
  COR_Event_C m_suspendEvent{std::string(), true, false};
  std::atomic<bool> m_started{false};

  // Guards the hand-over of the system thread between Stop (join) and the thread's
  // own end (self-detach).
  mutable std::mutex m_handover;
  std::mutex m_stopMutex;
  pthread_t m_handle{};
  bool m_hasThread{false};  // a system thread exists that nobody has released yet
  bool m_joining{false};    // Stop is about to join it
  bool m_alive{false};      // created and not yet past its loop
};

}  // namespace PlatformCore
