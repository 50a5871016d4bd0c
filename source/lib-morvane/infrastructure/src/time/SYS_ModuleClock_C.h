#pragma once
// The clock of the weighing-module link: the time manager and the network-time
// flag behind the link's clock interface. The platform process installs it.

#include "qz-rpc/srv/RPC_Targets.h"

namespace PlatformCore {

class SYS_ModuleClock_C final : public RPC_ClockTarget_I {
 public:
  static SYS_ModuleClock_C& Instance();

  bool IsNTPSynchronizationEnable() override;
  bool GetActualClock(RPC_Clock_ST& clock) override;
  void ConvertSYSToGTMClock(const RPC_Clock_ST& local, RPC_Clock_ST& utc) override;
  bool SetActualClockToSys(const RPC_Clock_ST& clock) override;
};

}  // namespace PlatformCore
