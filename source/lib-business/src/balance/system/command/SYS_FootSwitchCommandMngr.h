#pragma once
// The business side of the foot switch: each press that the platform manager passes on
// raises the balance event of the function configured for every foot switch in use,
// and the user interface acts as if the zero, tare or publish key had been pressed.
// Nothing is ever sent to the foot switch. Runs on the device manager's thread; the
// events reach their observers synchronously there.

#include <atomic>
#include <functional>
#include <vector>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "command/CMD_CommandBase.h"
#include "command/CMD_FootSwitchCommandMngr.h"

namespace BalanceBusiness {

enum FootswitchDetails_E : int32_t {
  FootswitchDetails_E_Zero = 0,
  FootswitchDetails_E_Tare = 1,
  FootswitchDetails_E_Publish_Start_Proceed = 2,
};

class SYS_FootSwitchCommandMngr_C : public SecurityCore::CMD_CommandBase_C,
                                    public PlatformCore::CMD_FootSwitchCommandHandler_I {
 public:
  static constexpr uint32_t kEventZero = 660;
  static constexpr uint32_t kEventTare = 659;
  static constexpr uint32_t kEventPublish = 661;

  // Created on first use, never destroyed at exit; Release uninstalls it.
  static SYS_FootSwitchCommandMngr_C* Instance();
  ~SYS_FootSwitchCommandMngr_C() override = default;
  SYS_FootSwitchCommandMngr_C(const SYS_FootSwitchCommandMngr_C&) = delete;
  SYS_FootSwitchCommandMngr_C& operator=(const SYS_FootSwitchCommandMngr_C&) = delete;

  // Installs the manager into the platform's foot-switch manager.
  virtual void Init();
  void Release();
  [[nodiscard]] bool IsInitalized() const { return m_initialised.load(); }

  bool ProcessCommand(int connection, const char* word, const char* data) override;

  // Where the configured devices come from; an empty one restores the device manager's
  // list. The device manager keeps one foot switch at a time, a test may list more.
  using DeviceList = std::function<void(std::vector<CFG_DeviceInfo_ST>&)>;
  static void SetDeviceListSource(DeviceList source);

 private:
  SYS_FootSwitchCommandMngr_C() : CMD_CommandBase_C("FOOTSWITCH") {}

  std::atomic<bool> m_initialised{false};
};

}  // namespace BalanceBusiness
