#pragma once
// Adds the seconds the display backlight is on to system data 11021: on every switch
// off and every ten minutes while on. The time is the monotonic clock's, so a clock
// change does not count; tests set their own source.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

class SYS_BacklightTimeMngr_C : public PlatformCore::SYS_TimerObserver_I {
 public:
  static constexpr uint16_t kBacklightSeconds = 11021;
  static constexpr unsigned kUpdateMs = 600000;
  enum Status_E : uint32_t { kOn = 1, kOff = 2 };
  // Seconds of a monotonic clock.
  using Clock = std::function<int64_t()>;

  static SYS_BacklightTimeMngr_C* Instance();
  // Stops the timer and drops the instance (program end, tests).
  static void Uninit();
  // An empty clock goes back to CLOCK_MONOTONIC.
  static void SetClock(Clock clock);

  void OperatingTimeBacklightOn();
  void OperatingTimeBacklightOff();
  void OperatingTimeToDataLibray();
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;

  uint32_t GetStatus() const { return m_status.load(); }

 private:
  SYS_BacklightTimeMngr_C() = default;
  ~SYS_BacklightTimeMngr_C() override;
  static int64_t Now();

  std::mutex m_mutex;  // the update of 11021 and the time of the last one
  std::atomic<uint32_t> m_status{kOff};
  int64_t m_lastUpdate{0};
  PlatformCore::SYS_Timer_C m_timer{this};
};

}  // namespace BalanceBusiness
