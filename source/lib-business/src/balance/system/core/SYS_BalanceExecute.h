#pragma once
// The business message thread "balance message excute": other threads post short
// messages {type, param}; the thread handles them one at a time, in posting order,
// as they come (key events, write-behind of user data, activations, publishing).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "rtos/COR_MessageQueue.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace BalanceBusiness {

class SYS_BalanceExecute_C : public PlatformCore::runnable {
 public:
  static constexpr unsigned short kQueueCapacity = 500;
  enum MessageType : uint32_t {
    kKeyEvent = 0,
    kSetParam = 1,
    kSetArrayParam = 2,
    kActivateApplication = 3,
    kPublishResult = 4,
    kPublishContextualSetting = 5,
    kPublishSettings = 6,
    kPublishHistory = 7,
    kPublishIntermediate = 8,
    kPublishUserManagement = 9,
    // Closes and reopens the PC software's service on an interface (param).
    kRestartTrovanelleService = 10,
    // Back to the application a quick start interrupted (the application that was
    // started on top must not do it inside its own entry points).
    kRestoreApplication = 11,
    // The service tool's time-outs: the idle disconnect (param: the connection's
    // number) and the removal of its channels.
    kServiceToolIdle = 12,
    kServiceToolChannelIdle = 13,
  };

  static SYS_BalanceExecute_C* Instance();

  // Creates the queue and starts the thread (once each).
  void Init();
  // Stops the thread and drops the queue; messages still queued are lost.
  void Uninit();
  int run(void* argument) override;

  // true when queued. Refused before Init and when the queue is full.
  bool PushMessgeQueue(uint32_t type, uint32_t param);
  // How many messages were queued so far: taken right after a post, a mark of it.
  uint64_t PostedCount();
  // Whether every message up to the mark was handled (or dropped, the thread stopped):
  // a poster learns whether its message is still waiting, without waiting for it.
  bool IsHandled(uint64_t mark) const;
  unsigned GetMessgeQueueSize();
  // Messages refused because the queue was full.
  uint64_t GetLostMessageCount();
  // Returns once every message posted before the call was handled and the user data
  // that could not be written were tried again; false on time-out or without thread.
  bool Flush(unsigned timeoutMs = 30000);
  bool IsMessageThread() const;
  PlatformCore::COR_Thread_C* GetThread() { return m_thread.get(); }

  // The handlers, also callable on the caller's thread.
  bool KeyPressExcute(uint32_t param);
  bool SetParamExcute(uint32_t id);
  bool SetArrayParamExcute(uint32_t param);
  bool SetActiveApplication(uint32_t param);
  bool PublishResult(uint32_t type);
  bool PublishContextualSetting(uint32_t type);
  bool PublishInterMediate(uint32_t type);
  bool PublishHistory(uint32_t index);
  bool PublishMainSetting(uint32_t ignored);
  bool PublishUserManagerment(uint32_t ignored);

 private:
  static constexpr uint32_t kWake = 0xFFFF0000u;  // only wakes the thread for the stop
  static constexpr uint32_t kFlushMark = 0xFFFF0001u;

  SYS_BalanceExecute_C();
  void Handle(const PlatformCore::OS_Message_ST& message);

  std::mutex m_lifeMutex;  // Init and Uninit
  std::shared_ptr<PlatformCore::COR_MessageQueue_C> m_queue;
  std::mutex m_queueMutex;  // guards m_queue (the pointer) for posters
  std::unique_ptr<PlatformCore::COR_Thread_C> m_thread;
  std::atomic<bool> m_stopping{false};
  std::atomic<bool> m_running{false};
  std::atomic<std::thread::id> m_threadId{};
  uint64_t m_posted{0};  // guarded by m_queueMutex
  std::atomic<uint64_t> m_handled{0};

  std::mutex m_flushMutex;
  std::condition_variable m_flushed;
  uint32_t m_flushPosted{0};
  uint32_t m_flushDone{0};
};

}  // namespace BalanceBusiness
