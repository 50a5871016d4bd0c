#pragma once
// A bounded queue of 8-byte messages between threads. Senders never block; readers
// block until a message is there. Any number of senders and readers.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "rtos/UTL_Queue.h"
#include "rtos/linux/COR_Semaphore.h"

namespace PlatformCore {

struct OS_Message_ST {
  uint32_t id;
  uint32_t parameter;
};
static_assert(sizeof(OS_Message_ST) == 8);

class COR_MessageQueue_C {
 public:
  COR_MessageQueue_C(unsigned short capacity, std::string name);
  ~COR_MessageQueue_C();
  COR_MessageQueue_C(const COR_MessageQueue_C&) = delete;
  COR_MessageQueue_C& operator=(const COR_MessageQueue_C&) = delete;

  // 1 sent, 0 not. A full queue refuses the new message and keeps those waiting.
  int SendMsg(const OS_Message_ST* message);
  int SendMsgEvent(unsigned id, unsigned parameter);
  // Blocks until a message is there; 1 received, 0 not.
  int GetMsg(OS_Message_ST* message);
  // Waits at most ms (COR_Semaphore_C::kInfinite: as GetMsg): 1 received, 0 not,
  // -1 when none came in time.
  int GetMsg(OS_Message_ST* message, unsigned ms);
  unsigned GetMsgEventSize();
  // Messages refused because the queue was full.
  uint64_t GetLostCount() const;
  unsigned short GetCapacity() const { return m_capacity; }

 private:
  std::string m_name;
  unsigned short m_capacity{0};
  mutable std::mutex m_mutex;
  std::unique_ptr<COR_Semaphore_C> m_fill;
  std::unique_ptr<Utilities::UTL_Queue_C> m_queue;
  uint64_t m_lost{0};
};

}  // namespace PlatformCore
