#pragma once
// A counted suspend switch; a new object counts as suspended. No lock: the owner
// calls it from one thread.

namespace Utilities {

class UTL_Suspendable_C {
 public:
  UTL_Suspendable_C() = default;
  virtual ~UTL_Suspendable_C() = default;
  virtual void Resume();
  virtual void Suspend();
  virtual void On_Resume() {}
  virtual void On_Suspend() {}
  bool IsSuspended() const { return m_count > 0; }

 private:
  int m_count{1};
};

}  // namespace Utilities
