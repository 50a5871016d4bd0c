/*
 * Keeps a stored total of the seconds the backlight has been on. Switching on notes the monotonic
 * time and starts a timer; each timer event, and the final switch-off, adds the time since the
 * last update to the stored value and moves the mark forward. The status is atomic, while one
 * mutex covers the mark together with the read and write of the total.
 */
#include "balance/system/standby/SYS_BacklightTimeMngr.h"

#include <ctime>

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/standby/SYS_BacklightTimeMngr";
constexpr uint16_t kNotFound = 10;

std::mutex g_instanceMutex;
SYS_BacklightTimeMngr_C* g_instance = nullptr;
std::mutex g_clockMutex;
SYS_BacklightTimeMngr_C::Clock g_clock;
}  // namespace

SYS_BacklightTimeMngr_C* SYS_BacklightTimeMngr_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (!g_instance) g_instance = new SYS_BacklightTimeMngr_C();
  return g_instance;
}

void SYS_BacklightTimeMngr_C::Uninit() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  delete g_instance;
  g_instance = nullptr;
}

void SYS_BacklightTimeMngr_C::SetClock(Clock clock) {
  std::lock_guard<std::mutex> lock(g_clockMutex);
  g_clock = std::move(clock);
}

// The clock function runs with g_clockMutex held, so it must not call SetClock.
int64_t SYS_BacklightTimeMngr_C::Now() {
  {
    std::lock_guard<std::mutex> lock(g_clockMutex);
    if (g_clock) return g_clock();
  }
  timespec now{};
  (void)clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec;
}

SYS_BacklightTimeMngr_C::~SYS_BacklightTimeMngr_C() { m_timer.Stop(); }

void SYS_BacklightTimeMngr_C::OperatingTimeBacklightOn() {
  // The exchange tests and sets in one step. A repeated switch-on must leave here, as resetting
  // the mark would drop the seconds not yet added.
  if (m_status.exchange(kOn) == kOn) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "The last status is on!");
    return;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastUpdate = Now();
  }
  m_timer.Start(kUpdateMs, true);
}

void SYS_BacklightTimeMngr_C::OperatingTimeBacklightOff() {
  if (m_status.exchange(kOff) == kOff) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "The last status is off!");
    return;
  }
  m_timer.Stop();
  // Adds the remainder since the last timer event, which would otherwise be missing from the
  // total.
  OperatingTimeToDataLibray();
}

void SYS_BacklightTimeMngr_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  if (timer == &m_timer) OperatingTimeToDataLibray();
}

void SYS_BacklightTimeMngr_C::OperatingTimeToDataLibray() {
  std::lock_guard<std::mutex> lock(m_mutex);
  const int64_t now = Now();
  // Also taken when the switch-off comes within the same clock second; the mark stays and nothing
  // is written.
  if (now <= m_lastUpdate) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to get system time!");
    return;
  }
  uint32_t seconds = 0;
  const uint16_t read = SYS_MemStorageMngr_C::Instance()->ReadNVSystemData(kBacklightSeconds, &seconds, 0, "m0");
  // No stored value yet means the count starts from zero. Other errors return before the write, so
  // an existing total is not overwritten with a wrong one.
  if (read == kNotFound) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "operatingTime is zero!");
    seconds = 0;
  } else if (read != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "Failed to read count from data library on time! Error state is %d", read);
    return;
  }
  // With 5000 stored, a mark of 100 and a time of 700, the new total is 5600.
  seconds += static_cast<uint32_t>(now - m_lastUpdate);
  const uint16_t written = SYS_MemStorageMngr_C::Instance()->WriteNVSystemData(kBacklightSeconds, &seconds, 0, "m0");
  if (written != 0)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "Failed to clear counter on time! Error state is %d", written);
  m_lastUpdate = now;
}

}  // namespace BalanceBusiness
