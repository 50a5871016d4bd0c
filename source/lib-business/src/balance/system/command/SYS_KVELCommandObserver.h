#pragma once
// A business component that wants to see host command lines before (or, for unknown
// words, after) the command list is consulted. The hooks run on the device manager's
// thread inside the command core's mutex: they must not wait for a thread that needs
// it, and they see every raw line, access codes included, so none may log the line.

#include "common/UTL_ObserverBase.h"

namespace BalanceBusiness {

class SYS_KVELCommandObserver_I : public Utilities::UTL_ObserverBase_C {
 public:
  ~SYS_KVELCommandObserver_I() override = default;
  // True takes the line: later observers and the command itself do not see it.
  virtual bool On_AfterKVELCommand(int /*connection*/, const char* /*line*/) { return false; }
  virtual bool On_BeforeKVELCommand(int /*connection*/, const char* /*line*/) { return false; }
};

}  // namespace BalanceBusiness
