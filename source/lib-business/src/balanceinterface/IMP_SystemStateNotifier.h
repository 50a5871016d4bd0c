#pragma once
// The user interface's side of system-state and procedure-state changes.

#include <atomic>
#include <cstdint>

namespace BalanceBusiness {
enum SYS_SystemState_E : uint32_t;
enum APP_ApplicationType_E : uint32_t;
struct SYS_LoadCellState_ST;
}  // namespace BalanceBusiness

namespace BalanceInterface {

class UI_LoadCellStateObserver_I {
 public:
  virtual ~UI_LoadCellStateObserver_I() = default;
  virtual void On_LoadcellStateChanged(uint32_t state) = 0;
};

class IMP_SystemStateNotifier_C {
 public:
  static IMP_SystemStateNotifier_C* Instance();
  void On_SystemStateChanges(BalanceBusiness::SYS_SystemState_E state);
  void On_ExitSleepModeMsg();
  void On_BalanceOperatingStateChanged(uint32_t state, const BalanceBusiness::SYS_LoadCellState_ST& loadCell);
  void On_BalanceProcedureStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& loadCell);
  void On_ApplicationSwitched(const BalanceBusiness::APP_ApplicationType_E& type);
  void SetBalanceProcedureStateObserver(UI_LoadCellStateObserver_I* observer);
  void ClearBalanceProcedureStateObserver(UI_LoadCellStateObserver_I* observer);

 private:
  IMP_SystemStateNotifier_C() = default;
  std::atomic<UI_LoadCellStateObserver_I*> m_observer{nullptr};
};

}  // namespace BalanceInterface
