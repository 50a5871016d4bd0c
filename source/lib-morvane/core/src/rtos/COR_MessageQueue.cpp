#include "rtos/COR_MessageQueue.h"

#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/core/src/rtos/COR_MessageQueue_C";
}
using namespace Utilities;

COR_MessageQueue_C::COR_MessageQueue_C(unsigned short capacity, std::string name)
    : m_name(std::move(name)), m_capacity(capacity) {
  if (capacity > 1024) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, " message queue is over maximum size .");
  m_fill = std::make_unique<COR_Semaphore_C>(m_name + "_Semaphore", 0, 0xFFFF);
  m_queue = std::make_unique<UTL_Queue_C>(capacity, static_cast<uint16_t>(sizeof(OS_Message_ST)), 0, 0);
}

COR_MessageQueue_C::~COR_MessageQueue_C() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue->Clear();
    m_queue.reset();
  }
  m_fill->Release();  // lets one blocked reader return
  m_fill.reset();
}

int COR_MessageQueue_C::SendMsg(const OS_Message_ST* message) {
  if (message == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "SendMsg nullptr == pMessage -- NAME =  %s", m_name);
    return 0;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_queue) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "SendMsg m_pQueue == nullptr. -- NAME =  %s", m_name);
      return 0;
    }
    if (!m_queue->Put(message)) {
      // Keep what waits; only the new message is lost.
      ++m_lost;
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "put meesgae to the queue is failed. -- NAME =  %s", m_name);
      return 0;
    }
  }
  m_fill->Release();
  return 1;
}

int COR_MessageQueue_C::SendMsgEvent(unsigned id, unsigned parameter) {
  OS_Message_ST m{id, parameter};
  return SendMsg(&m);
}

int COR_MessageQueue_C::GetMsg(OS_Message_ST* message) { return GetMsg(message, COR_Semaphore_C::kInfinite); }

int COR_MessageQueue_C::GetMsg(OS_Message_ST* message, unsigned ms) {
  if (message == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "GetMsg nullptr == pMessage. -- NAME =  %s", m_name);
    return 0;
  }
  const int waited = m_fill ? m_fill->WaitFor(ms) : -1;
  if (waited == 1) return -1;
  if (waited != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "GetMsg wait for fill semaphore failed.");
    return 0;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_queue) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "GetMsg wait for fill semaphore failed.");
    return 0;
  }
  if (!m_queue->Get(message)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "get meesgae from queue is failed.");
    return 0;
  }
  return 1;
}

unsigned COR_MessageQueue_C::GetMsgEventSize() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_queue) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "GetMsgEventSize m_pQueue == nullptr. -- NAME =  %s", m_name);
    return 0;
  }
  return m_queue->GetLevel();
}

uint64_t COR_MessageQueue_C::GetLostCount() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_lost;
}

}  // namespace PlatformCore
