#pragma once
// What the business command manager asks of the rest of the business layer: the
// screen shown, whether the system may change to or from service mode, the block-mode
// notification and the levelling state. The default answers as a balance in the work
// screen that is level and has nothing against a service-mode change; the business
// components install their own.

namespace BalanceBusiness {

class SYS_KVELCommandEnvironment_I {
 public:
  virtual ~SYS_KVELCommandEnvironment_I() = default;
  virtual bool IsInWorkScreen() { return true; }
  // 0 allowed, otherwise the reason of the block.
  virtual int CheckEnterServiceAvailable() { return 0; }
  virtual int CheckExitServiceAvailable() { return 0; }
  virtual void OnBlockModeChangeNotify(int /*reason*/) {}
  // 0 out of level.
  virtual int GetLevelingStatus() { return 1; }
  virtual bool IsLevelCenterAdjustmentOngoing() { return false; }
};

}  // namespace BalanceBusiness
