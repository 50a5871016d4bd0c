#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_ClockFollower.h"

#include <algorithm>
#include <utility>

#include "system/SYS_Clock.h"
#include "time/SYS_TimeManager_C.h"

namespace HMI {

namespace {

// Past the change, so the clock read then already shows it.
constexpr int kMarginMs = 50;

}  // namespace

SCR_ClockFollower_C::SCR_ClockFollower_C(std::function<void()> changed, QObject* parent)
    : QObject(parent), m_changed(std::move(changed)) {
  m_timer.setSingleShot(true);
  connect(&m_timer, &QTimer::timeout, this, [this] {
    if (m_changed) m_changed();
    arm();
  });
}

int SCR_ClockFollower_C::DelayToNext(int second, int hundredths, bool seconds) {
  second = std::clamp(second, 0, 59);
  hundredths = std::clamp(hundredths, 0, 99);
  const int intoPeriod = (seconds ? 0 : second * 1000) + hundredths * 10;
  return (seconds ? 1000 : 60000) - intoPeriod + kMarginMs;
}

void SCR_ClockFollower_C::start(bool seconds) {
  m_seconds = seconds;
  arm();
}

void SCR_ClockFollower_C::stop() { m_timer.stop(); }

void SCR_ClockFollower_C::arm() {
  Utilities::SYS_Clock_ST now{};
  // An unread clock reads as the start of a minute: the page looks again a minute on.
  (void)PlatformCore::SYS_TimeManager_C::Instance()->GetActualClock(now);
  m_timer.start(DelayToNext(now.time.second, now.time.hundredths, m_seconds));
}

}  // namespace HMI
