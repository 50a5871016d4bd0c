#pragma once
// Balance-wide state: the power state the business layer sets, the operating mode the
// module reports, and the one-shot notice that service mode was entered.

#include <atomic>
#include <cstdint>

#include "common/UTL_ObserverBase.h"
#include "common/UTL_ObserverManager.h"
#include "qz-rpc/srv/RPC_Targets.h"
#include "rtos/linux/COR_Event.h"

namespace PlatformCore {

enum ADP_PowerState_E : int32_t {
  ADP_POWER_OFF = 0,
  ADP_POWER_STANDBY = 1,
  ADP_POWER_STARTUP = 2,
  ADP_POWER_BY_LINE = 3,
  ADP_POWER_BY_BATTERY = 4,
  ADP_POWER_SHUTDOWN = 5,
};

class PLX_BalanceStateObserver_I : public Utilities::UTL_ObserverBase_C {
 public:
  ~PLX_BalanceStateObserver_I() override = default;
  virtual void On_KORB_Finished() {}
  virtual void On_KORB_Started() {}
  virtual void On_KORB_Triggered() {}
  virtual void On_PowerByBattery() {}
  virtual void On_PowerByLine() {}
  virtual void On_PowerOff() {}
  virtual void On_Shutdown() {}
  virtual void On_StandBy() {}
  virtual void On_StartUp() {}
  virtual void On_EnterServiceMode() {}
};

}  // namespace PlatformCore

namespace Utilities {
enum WP_OperatingMode_E : int32_t {
  WP_OPERATING_USER = 0,
  WP_OPERATING_PRODUCTION = 1,
  WP_OPERATING_SERVICE = 2,
  WP_OPERATING_FURTHER = 3,
};
}  // namespace Utilities

namespace PlatformCore {

// Also the target of the module link's balance-state reports: install the singleton
// with RPC_Targets::SetBalanceState.
class PLX_BalanceStateMngr_C : public Utilities::UTL_ObserverManager_C, public RPC_BalanceStateTarget_I {
 public:
  static constexpr unsigned kSyncWaitMs = 20000;

  static PLX_BalanceStateMngr_C* Instance();
  ~PLX_BalanceStateMngr_C() override;
  void Init() override;
  void Release() override;
  void HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                             const Utilities::UTL_ObserverPropsBase_C* properties, const void* data) override;
  void Trigger(const void* data) override;

  void Subscribe(PLX_BalanceStateObserver_I* observer) { SubscribeImpl(observer); }
  void Unsubscribe(PLX_BalanceStateObserver_I* observer) { UnsubscribeImpl(observer); }
  ADP_PowerState_E GetPowerState() const { return m_powerState.load(); }
  void SetPowerState(ADP_PowerState_E state);
  void SetOperatingMode(Utilities::WP_OperatingMode_E mode) { m_operatingMode.store(mode); }
  Utilities::WP_OperatingMode_E GetOperatingMode(bool wait);
  void SetEnterServiceMode(bool enter) override;
  // The link asks on its own thread, which must not wait: the mode as it stands.
  int GetOperatingMode() override { return GetOperatingMode(false); }

 private:
  PLX_BalanceStateMngr_C();
  std::atomic<ADP_PowerState_E> m_powerState{ADP_POWER_STARTUP};
  std::atomic<Utilities::WP_OperatingMode_E> m_operatingMode{Utilities::WP_OPERATING_USER};
  std::atomic<bool> m_enterServiceMode{false};
  COR_Event_C m_syncOperatingMode{"SyncOperatingMode", true, false};
};

}  // namespace PlatformCore
