#pragma once
// Bases of observers and of the properties an observer subscribes with.

namespace Utilities {

class UTL_ObserverBase_C {
 public:
  virtual ~UTL_ObserverBase_C() = default;
  virtual void Empty() {}

 protected:
  bool m_flag{false};
};

// Owned by whoever created it, never by an observer list.
class UTL_ObserverPropsBase_C {
 public:
  virtual ~UTL_ObserverPropsBase_C() = default;
  virtual void getType() const {}
};

}  // namespace Utilities
