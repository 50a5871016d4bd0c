#pragma once
// The status light: an RGB LED of three sysfs LED devices. A thread, "Led service",
// fades it toward the requested colour and brightness in 58 ms steps and, when
// blinking, ramps it up and down; a solid light at its level leaves the thread asleep
// until a setter changes something. Callers only set values and never wait.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace PlatformCore::device {

enum LedColorType_E : uint32_t { LED_COLOR_OFF = 0, LED_COLOR_RED = 1, LED_COLOR_YELLOW = 2, LED_COLOR_GREEN = 3 };
// 0 solid, any other value blinking.
enum LedStatus_E : uint32_t { LED_STATUS_SOLID = 0, LED_STATUS_BLINK = 1 };

class DEV_LedDriver_I : public runnable, public COR_Thread_C {
 public:
  enum LedID_E : uint32_t { LED_RED = 0, LED_GREEN = 1, LED_BLUE = 2 };

  static DEV_LedDriver_I* Instance();
  // Stops the thread of the instance if there is one (platform shut-down).
  static void Shutdown();
  ~DEV_LedDriver_I() override;

  // Resets the state and starts the thread; always true.
  bool Open();
  bool Close();
  bool SetEnabled(bool enabled);
  bool GetEnabled(bool& enabled);
  bool SetGreenEnabled(bool enabled);
  bool GetGreenEnabled(bool& enabled);
  // Levels 0 to 9 (10 % to 100 %).
  bool SetBrightness(unsigned level);
  bool GetBrightness(unsigned& level);
  // A colour above 3 is refused.
  bool SetLedColor(LedColorType_E color, LedStatus_E status);
  bool GetLed(LedColorType_E& color, LedStatus_E& status);
  bool start();
  bool stop();
  bool isThreadStopping() const { return m_stopping.load(); }
  // Raw channel values, bypassing the colour table.
  bool SetLedRGBColor(unsigned red, unsigned green, unsigned blue);
  bool GetLedRGBColor(unsigned& red, unsigned& green, unsigned& blue);

  // The thread's steps.
  bool GetMaxBrightnessLedGroup();
  bool getTargetBrightness(LedID_E led, unsigned& level);
  bool GetLedAction(LedID_E led, unsigned& value);
  bool SetLed(LedID_E led, unsigned percent);
  int run(void* argument) override;

 protected:
  DEV_LedDriver_I();

 private:
  void Changed();
  // Waits until a setter ran, or the stop.
  void WaitForChange();
  // Waits one cycle, or until the stop.
  void WaitCycle();
  // Waits the pause, or until a setter ran or the stop.
  void WaitRetry(std::chrono::microseconds pause);
  // A solid light at its level on every LED, or a dark one: further cycles would only
  // write the same values again.
  bool Settled() const;
  // The level a solid light moves to: 0 when it shows nothing, else the brightness.
  unsigned SolidLevel() const;

  std::atomic<bool> m_stopping{true};
  std::atomic<bool> m_enabled{true};
  std::atomic<bool> m_greenEnabled{true};
  std::atomic<uint32_t> m_brightness{3};
  std::atomic<uint32_t> m_color{LED_COLOR_GREEN};
  std::atomic<uint32_t> m_status{LED_STATUS_SOLID};
  std::atomic<bool> m_changed{false};
  std::atomic<bool> m_rising{true};
  std::atomic<uint32_t> m_current[3]{};
  std::atomic<int32_t> m_max[3]{};
  std::mutex m_waitMutex;  // the thread's wait, and the changed flag's store beside it
  std::condition_variable m_wake;
};

}  // namespace PlatformCore::device
