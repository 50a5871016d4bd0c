#pragma once
// A process-private counting semaphore with a maximum count.

#include <semaphore.h>

#include <memory>
#include <string>

namespace PlatformCore {

class COR_Semaphore_C {
 public:
  static constexpr unsigned kInfinite = 0xFFFFFFFFu;

  COR_Semaphore_C(std::string name, unsigned initial, unsigned maximum);
  COR_Semaphore_C(unsigned initial, unsigned maximum);
  ~COR_Semaphore_C();
  COR_Semaphore_C(const COR_Semaphore_C&) = delete;
  COR_Semaphore_C& operator=(const COR_Semaphore_C&) = delete;

  // 0 taken, -1 not taken within ms (kInfinite blocks without limit).
  [[nodiscard]] int Waiting(unsigned ms);
  // As Waiting, for a wait whose end is expected (a deadline, not a fault): 1 when ms
  // passed without a post, and no log line for it.
  [[nodiscard]] int WaitFor(unsigned ms);
  // 1 posted, 0 not (at the maximum, or never created).
  int Release();
  bool IsValid() const { return m_sem != nullptr; }
  unsigned GetInitialCount() const { return m_initial; }
  unsigned GetMaximumCount() const { return m_maximum; }

 private:
  std::string m_name;
  std::unique_ptr<sem_t> m_sem;
  unsigned m_initial{0};
  unsigned m_maximum{0};
};

}  // namespace PlatformCore
