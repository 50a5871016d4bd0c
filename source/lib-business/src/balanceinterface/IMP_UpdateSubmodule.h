#pragma once
// The update of the weighing, levelling and cooling modules from the files the
// program carries. Stands in until the update is built: Start hands
// "IMP_UpdateSubmodule_C::Start" to the call recorder and counts as running from then
// on, as the real update does until the balance restarts.

#include <atomic>

namespace BalanceInterface {

class IMP_UpdateSubmodule_C {
 public:
  static IMP_UpdateSubmodule_C* Instance();
  [[nodiscard]] bool isStarted() const { return m_started.load(); }
  void Start();
  // The end of a run (tests; the update's own part ends it on its thread).
  void Finished() { m_started.store(false); }

 private:
  IMP_UpdateSubmodule_C() = default;
  std::atomic<bool> m_started{false};
};

}  // namespace BalanceInterface
