/*
 * Carries pairs of code and sub-code from posting threads to a reader through one message queue,
 * which Init creates. Until Init has run, posting and reading both return kNoQueue. A post tries
 * the queue first, then logs the pair whether or not it was queued, and last updates the
 * resettable counters under their own mutex. The running totals are atomics outside that mutex.
 */
#include "system/exception/SYS_Exception.h"

#include <string>

#include "common/UTL_Format.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/core/src/system/exception/SYS_Exception";
constexpr uint16_t kLostLimit = 9999;

std::mutex& instanceMutex() {
  static std::mutex mutex;
  return mutex;
}
std::atomic<SYS_Exception_C*> g_instance{nullptr};

}  // namespace

SYS_Exception_C* SYS_Exception_C::Instance() {
  // The acquire load pairs with the release store below, so a caller that skips the lock still
  // sees a fully built object. The second look under the lock keeps two first callers from
  // creating two.
  SYS_Exception_C* instance = g_instance.load(std::memory_order_acquire);
  if (instance != nullptr) return instance;
  std::lock_guard<std::mutex> lock(instanceMutex());
  instance = g_instance.load(std::memory_order_relaxed);
  if (instance == nullptr) {
    instance = new SYS_Exception_C();
    g_instance.store(instance, std::memory_order_release);
  }
  return instance;
}

// Clears the pointer under the lock and deletes after it, so a repeated call deletes null, which
// does nothing. No thread may still be using the old instance. A later Instance builds a new one
// without a queue, which needs Init again.
void SYS_Exception_C::Uninit() {
  SYS_Exception_C* instance = nullptr;
  {
    std::lock_guard<std::mutex> lock(instanceMutex());
    instance = g_instance.exchange(nullptr);
  }
  delete instance;
}

void SYS_Exception_C::Release() { Uninit(); }

SYS_Exception_C::~SYS_Exception_C() { delete m_queue.exchange(nullptr); }

bool SYS_Exception_C::Init() {
  std::lock_guard<std::mutex> lock(m_initMutex);
  if (m_queue.load() == nullptr) m_queue.store(new COR_MessageQueue_C(kCapacity, "SYS_Exception"));
  return m_queue.load() != nullptr;
}

uint32_t SYS_Exception_C::PostException(unsigned code, unsigned subCode) {
  COR_MessageQueue_C* queue = m_queue.load();
  if (queue == nullptr || !m_active.load()) return kNoQueue;
  bool sent = queue->SendMsgEvent(code, subCode) == 1;
  if (sent) m_postedTotal.fetch_add(1);

  char codeText[8];
  char subCodeText[8];
  (void)UTL_FORMAT_ULong(codeText, code, sizeof codeText);
  (void)UTL_FORMAT_ULong(subCodeText, subCode, sizeof subCodeText);
  std::string text = std::string("Source/Event = ") + codeText + "/" + subCodeText;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "The exception message: %s.", text);

  std::lock_guard<std::mutex> lock(m_counterMutex);
  if (sent) {
    ++m_posted;  // wraps after 65535
    return kDone;
  }
  // Stops at 9999 instead of wrapping, so heavy loss cannot read as a small count: the 10000th
  // loss leaves 9999.
  if (m_lost < kLostLimit) ++m_lost;
  return kLost;
}

uint32_t SYS_Exception_C::GetException(OS_Message_ST* message) {
  COR_MessageQueue_C* queue = m_queue.load();
  if (queue == nullptr) return kNoQueue;
  if (queue->GetMsg(message) != 1) return kNoReport;
  m_takenTotal.fetch_add(1);
  return kDone;
}

uint16_t SYS_Exception_C::GetExceptionCount() {
  std::lock_guard<std::mutex> lock(m_counterMutex);
  uint16_t count = m_posted;
  m_posted = 0;
  return count;
}

uint16_t SYS_Exception_C::GetExceptionMsgLostCount() {
  std::lock_guard<std::mutex> lock(m_counterMutex);
  uint16_t count = m_lost;
  m_lost = 0;
  return count;
}

uint32_t SYS_Exception_C::GetExceptionSubscriptionMsgLostCount() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                               "GetExceptionSubscriptionMsgLostCount is unsupport!");
  return 0;
}

uint32_t SYS_Exception_C::GetExceptionFromLog(unsigned*, unsigned*) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "GetExceptionFromLog is unsupport!");
  return 0;
}

}  // namespace PlatformCore
