#pragma once
// Told by the weighing-module link when its pass-through test mode starts (true) and
// ends (false). Called on the link's thread; nothing of the result is used.

#include "common/UTL_ObserverBase.h"

namespace PlatformCore {

class DEV_SluvorObserver_I : public Utilities::UTL_ObserverBase_C {
 public:
  virtual void OnConnectStatusChanged(bool connected) = 0;
};

}  // namespace PlatformCore
