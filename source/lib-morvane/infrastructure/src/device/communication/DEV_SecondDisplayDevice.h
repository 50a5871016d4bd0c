#pragma once
// The second display on a serial port. Its power line is held low for at least 2 s
// before it is switched on; SetPowerPinNoBlock leaves that wait to a timer, and a
// new request within the 2 s restarts it.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "device/communication/DEV_UARTDevice.h"
#include "system/timer/SYS_TimerObserver.h"

namespace PlatformCore {
namespace device {
class DEV_GPIODriver_I;
}
class SYS_Timer_C;

class DEV_SecondDisplayDevice_C : public DEV_UARTDevice_C, public SYS_TimerObserver_I {
 public:
  explicit DEV_SecondDisplayDevice_C(const std::string& devicePath);
  ~DEV_SecondDisplayDevice_C() override;

  bool Init() override;
  bool OpenDevice() override;
  // Switches the power off first.
  bool CloseDevice() override;
  // Blocks the caller for 2 s when switching on.
  bool SetPowerPin(bool on);
  bool SetPowerPinNoBlock(bool on);
  // Completes a delayed power-on (scheduler thread).
  void On_Timer(const SYS_Timer_C* timer) override;

 private:
  std::shared_ptr<device::DEV_GPIODriver_I> m_gpio;
  std::unique_ptr<SYS_Timer_C> m_timer;
  // Written on the business threads, read on the scheduler thread.
  std::atomic<bool> m_level{false};
  // Guards creating, starting and stopping the timer, and the hand-over at the end.
  std::mutex m_timerMutex;
  std::condition_variable m_timerDone;
  bool m_firePending{false};  // a start whose expiry On_Timer has not handled yet
  bool m_closing{false};
};

}  // namespace PlatformCore
