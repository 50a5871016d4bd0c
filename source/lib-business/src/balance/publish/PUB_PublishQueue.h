#pragma once
// The queue and worker of one channel proxy: at most 64 waiting entries, each a copy
// of the request with the owner of its references. The lock is held only to push, pop
// or clear. The worker blocks until an entry arrives, the connection changes or it is
// stopped, works off every waiting entry it may write, formats and writes each one
// unlocked, drops the entry (and with it the owner) once written, and reports the
// channel done when the queue has run empty after a publish. Nothing is called while
// the lock is held.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "balance/publish/PUB_BaseProxy.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace BalanceBusiness {

class PUB_PublishQueue_C final : private PlatformCore::runnable {
 public:
  static constexpr size_t kCapacity = 64;

  struct Entry {
    PUB_PUBLISHQUEUE_ST item;
    PUB_RecordOwner owner;
  };
  // Formats and writes one entry on the worker thread.
  using Writer = std::function<void(const Entry&)>;
  // Whether the channel can write now; entries wait while it cannot. Asked under the
  // queue lock: it only reads the channel's own state.
  using Writable = std::function<bool()>;
  // The channel has worked off what it accepted.
  using Done = std::function<void(PlatformCore::QZ_DEVICE_LogicalType_E)>;

  // done empty: PUB_PublishManage_C::pulishIsDone.
  PUB_PublishQueue_C(std::string name, PlatformCore::QZ_DEVICE_LogicalType_E type, Writer writer,
                     Writable writable = {}, Done done = {});
  ~PUB_PublishQueue_C() override;
  PUB_PublishQueue_C(const PUB_PublishQueue_C&) = delete;
  PUB_PublishQueue_C& operator=(const PUB_PublishQueue_C&) = delete;

  // Copies the request; false when the queue is full (the newest is refused).
  bool Push(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner);
  // A publish taken without an entry: the channel is still reported done.
  void MarkPublished();
  // Drops every waiting entry; returns how many.
  size_t Clear();
  [[nodiscard]] size_t Size();
  [[nodiscard]] uint64_t Refused() const { return m_refused.load(); }
  // Re-checks whether the channel can write (a connection change).
  void Wake();

  [[nodiscard]] bool Start();
  // Joins the worker; what waits stays queued.
  void Stop();

 private:
  int run(void*) override;

  const PlatformCore::QZ_DEVICE_LogicalType_E m_type;
  Writer m_writer;
  Writable m_writable;
  Done m_done;

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::unique_ptr<Entry>> m_entries;
  bool m_published{false};
  bool m_woken{false};
  bool m_stop{false};
  std::atomic<uint64_t> m_refused{0};

  std::mutex m_threadMutex;  // Start against Stop
  PlatformCore::COR_Thread_C m_thread;
};

}  // namespace BalanceBusiness
