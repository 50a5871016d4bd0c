#include "rtos/linux/COR_Semaphore.h"

#include <cerrno>
#include <ctime>

#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/core/src/rtos/linux/COR_Semaphore_C";
}

COR_Semaphore_C::COR_Semaphore_C(unsigned initial, unsigned maximum)
    : COR_Semaphore_C(std::string(), initial, maximum) {}

COR_Semaphore_C::COR_Semaphore_C(std::string name, unsigned initial, unsigned maximum)
    : m_name(std::move(name)), m_initial(initial), m_maximum(maximum) {
  using namespace Utilities;
  if (maximum < initial) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "init counter is bigger than maxium counter, failed to create semaphore!");
    return;
  }
  auto sem = std::make_unique<sem_t>();
  if (::sem_init(sem.get(), 0, initial) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Failed to create semaphore!");
    return;
  }
  m_sem = std::move(sem);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "semaphore created successfully.");
}

COR_Semaphore_C::~COR_Semaphore_C() {
  using namespace Utilities;
  if (!m_sem) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "semaphore isn't created before.");
    return;
  }
  ::sem_destroy(m_sem.get());
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "semaphore closed.");
}

int COR_Semaphore_C::Waiting(unsigned ms) {
  const int rc = WaitFor(ms);
  if (rc == 0) return 0;
  if (rc == 1) Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "semaphore lock failed");
  return -1;
}

int COR_Semaphore_C::WaitFor(unsigned ms) {
  using namespace Utilities;
  if (!m_sem) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "semaphore isn't created before.");
    return -1;
  }
  int rc;
  if (ms == kInfinite) {
    do rc = ::sem_wait(m_sem.get());
    while (rc != 0 && errno == EINTR);
  } else {
    // Blocks on the monotonic clock instead of polling; same outcome, no wake-ups.
    struct timespec deadline;
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    uint64_t ns = static_cast<uint64_t>(deadline.tv_nsec) + static_cast<uint64_t>(ms % 1000) * 1000000ull;
    deadline.tv_sec += static_cast<time_t>(ms / 1000 + ns / 1000000000ull);
    deadline.tv_nsec = static_cast<long>(ns % 1000000000ull);
    do rc = ::sem_clockwait(m_sem.get(), CLOCK_MONOTONIC, &deadline);
    while (rc != 0 && errno == EINTR);
  }
  if (rc == 0) return 0;
  if (errno == ETIMEDOUT) return 1;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "semaphore lock failed");
  return -1;
}

int COR_Semaphore_C::Release() {
  using namespace Utilities;
  if (!m_sem) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "semaphore isn't created before.");
    return 0;
  }
  int value = 0;
  ::sem_getvalue(m_sem.get(), &value);
  if (value >= 0 && static_cast<unsigned>(value) >= m_maximum) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "semaphore has reached maxium counter.");
    return 0;
  }
  if (::sem_post(m_sem.get()) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "semaphore is failed to release.");
    return 0;
  }
  return 1;
}

}  // namespace PlatformCore
