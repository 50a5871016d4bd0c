#pragma once
// The process-wide mailbox of exception reports (code, sub-code) from every layer
// to the business layer's error handler, its only reader. Posting never blocks.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "rtos/COR_MessageQueue.h"

namespace PlatformCore {

class SYS_Exception_C {
 public:
  static constexpr uint32_t kDone = 0;
  static constexpr uint32_t kNoReport = 3;
  static constexpr uint32_t kLost = 4;
  static constexpr uint32_t kNoQueue = 6;
  static constexpr unsigned short kCapacity = 200;

  static SYS_Exception_C* Instance();
  static void Uninit();
  static void Release();

  virtual ~SYS_Exception_C();
  SYS_Exception_C(const SYS_Exception_C&) = delete;
  SYS_Exception_C& operator=(const SYS_Exception_C&) = delete;

  bool Init();
  // 0 queued, 4 lost (queue full: what waits is kept), 6 no queue or posting off.
  uint32_t PostException(unsigned code, unsigned subCode);
  // Blocks until a report is there: 0, 3 when none could be taken, 6 without a queue.
  uint32_t GetException(OS_Message_ST* message);
  // Both counters are read and reset to 0.
  uint16_t GetExceptionCount();
  uint16_t GetExceptionMsgLostCount();
  void SetActive(bool active) { m_active.store(active); }
  uint32_t GetExceptionSubscriptionMsgLostCount();
  uint32_t GetExceptionFromLog(unsigned* code, unsigned* subCode);
  // Reports queued and taken since Init, never reset: the reader can tell when it has
  // taken everything that was posted before a given moment.
  uint64_t PostedTotal() const { return m_postedTotal.load(); }
  uint64_t TakenTotal() const { return m_takenTotal.load(); }

 private:
  SYS_Exception_C() = default;

  // Created once by Init and kept until the instance goes, so posters and the reader
  // can use it without a lock of their own.
  std::atomic<COR_MessageQueue_C*> m_queue{nullptr};
  std::mutex m_counterMutex;
  uint16_t m_posted{0};
  uint16_t m_lost{0};
  std::atomic<bool> m_active{true};
  std::atomic<uint64_t> m_postedTotal{0};
  std::atomic<uint64_t> m_takenTotal{0};
  std::mutex m_initMutex;
};

}  // namespace PlatformCore
