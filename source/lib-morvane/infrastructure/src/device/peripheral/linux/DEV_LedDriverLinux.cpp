/*
 * Fades and blinks a three-channel status LED from a background thread. Setters store the wanted
 * state in atomics and raise m_changed; run() takes the flag, lets GetLedAction choose the next
 * percentage for each channel, and has SetLed turn it into a raw value and write it to sysfs. The
 * percentages reached are kept in m_current, from which the next step is worked out. While the
 * light is not settled the thread raises the flag again itself, otherwise it sleeps. Open or start
 * has to run first, since the stop flag is initially set.
 */
#include "device/peripheral/linux/DEV_LedDriverLinux.h"

#include <chrono>
#include <string>

#include "device/peripheral/linux/DEV_Linuxhelpers.h"
#include "system/SYS_Debug.h"

namespace PlatformCore::device {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/peripheral/linux/DEV_LedDriverLinux_I";
// A step is about a tenth of the brightness, so a fade from dark to full takes ten cycles, about
// 580 ms.
constexpr auto kCycle = std::chrono::microseconds(58000);
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// Indexed by LedID_E, like the colour names and the last dimension of the colour table, so the
// orders must agree. The closing slash is needed because file() appends the attribute name
// directly.
const char* const ledNodeName[3] = {"/sys/class/leds/led::red/", "/sys/class/leds/led::green/",
                                    "/sys/class/leds/led::blue/"};
const char* const kColourNames[3] = {"red", "green", "blue"};

// Raw value of each channel per colour and 10 % step of the LED level.
const uint32_t colorMix[4][11][3] = {
    {{0, 0, 0},
     {0, 0, 0},
     {0, 0, 0},
     {0, 0, 0},
     {0, 0, 0},
     {0, 0, 0},
     {0, 0, 0},
     {0, 0, 0},
     {0, 0, 0},
     {0, 0, 0},
     {0, 0, 0}},
    {{0, 0, 0},
     {20, 1, 0},
     {41, 2, 0},
     {61, 2, 0},
     {82, 3, 0},
     {102, 4, 0},
     {123, 5, 0},
     {143, 6, 0},
     {163, 7, 0},
     {183, 8, 0},
     {204, 9, 0}},
    {{0, 0, 0},
     {19, 19, 0},
     {37, 38, 0},
     {56, 57, 0},
     {74, 75, 0},
     {92, 94, 0},
     {109, 113, 0},
     {125, 132, 0},
     {141, 150, 0},
     {157, 169, 0},
     {173, 188, 0}},
    {{0, 0, 0},
     {5, 24, 0},
     {10, 48, 0},
     {15, 72, 0},
     {20, 96, 0},
     {25, 120, 0},
     {29, 144, 0},
     {34, 168, 0},
     {38, 192, 0},
     {43, 216, 0},
     {48, 240, 0}},
};

std::string file(unsigned led, const char* name) { return std::string(ledNodeName[led]) + name; }

// The driver's constructor is protected; this derived type gives Instance() something it can
// create.
struct Creatable : DEV_LedDriver_I {};
// Lets Shutdown find the driver without creating it: the pointer stays null until the first
// Instance() call.
std::atomic<DEV_LedDriver_I*> g_instance{nullptr};
}  // namespace

DEV_LedDriver_I* DEV_LedDriver_I::Instance() {
  static DEV_LedDriver_I* instance = [] {
    DEV_LedDriver_I* created = new Creatable();
    g_instance.store(created);
    return created;
  }();
  return instance;
}

void DEV_LedDriver_I::Shutdown() {
  if (DEV_LedDriver_I* led = g_instance.load()) (void)led->stop();
}

DEV_LedDriver_I::DEV_LedDriver_I() : runnable("Led service") {}

DEV_LedDriver_I::~DEV_LedDriver_I() {
  (void)stop();
  // A failed exchange overwrites its expected value, hence the local copy. The pointer is cleared
  // only if it still names this object.
  DEV_LedDriver_I* self = this;
  (void)g_instance.compare_exchange_strong(self, nullptr);
}

void DEV_LedDriver_I::Changed() {
  {
    // Under the wait's mutex, so that the thread cannot miss it between its check and
    // its sleep; the thread holds it only for that instant.
    std::lock_guard<std::mutex> lock(m_waitMutex);
    m_changed.store(true);
  }
  m_wake.notify_one();
}

// Starts from dark with the colour off, but keeps the brightness and both enable switches. The
// stop flag must be cleared before the thread starts, because run() returns at once while it is
// set.
bool DEV_LedDriver_I::Open() {
  for (auto& level : m_current) level.store(0);
  (void)GetMaxBrightnessLedGroup();
  m_color.store(LED_COLOR_OFF);
  m_status.store(LED_STATUS_SOLID);
  m_stopping.store(false);
  Changed();
  ThreadAttributes_ST attributes;
  attributes.priority = THREAD_PRIORITY_3;
  (void)Start(this, attributes);
  return true;
}

bool DEV_LedDriver_I::Close() {
  // Only the stored maxima are cleared; the thread runs on until stop().
  for (auto& maximum : m_max) maximum.store(0);
  return true;
}

bool DEV_LedDriver_I::GetMaxBrightnessLedGroup() {
  // Cleared first, so a failed read leaves 0 for that channel and those after it: if green fails,
  // red keeps its value while green and blue are 0.
  for (auto& maximum : m_max) maximum.store(0);
  for (unsigned led = 0; led < 3; ++led) {
    int value = 0;
    if (!GetIntValue(file(led, "max_brightness"), value)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to get the max level of %s", kColourNames[led]);
      return false;
    }
    m_max[led].store(value);
  }
  return true;
}

bool DEV_LedDriver_I::SetEnabled(bool enabled) {
  m_enabled.store(enabled);
  Changed();
  return true;
}

bool DEV_LedDriver_I::GetEnabled(bool& enabled) {
  enabled = m_enabled.load();
  return true;
}

bool DEV_LedDriver_I::SetGreenEnabled(bool enabled) {
  m_greenEnabled.store(enabled);
  Changed();
  return true;
}

bool DEV_LedDriver_I::GetGreenEnabled(bool& enabled) {
  enabled = m_greenEnabled.load();
  return true;
}

bool DEV_LedDriver_I::SetBrightness(unsigned level) {
  // Level 0 becomes 10 % and level 9 becomes 100 %. Higher levels are stored as they are, and
  // SolidLevel caps them.
  m_brightness.store(level * 10 + 10);
  Changed();
  return true;
}

bool DEV_LedDriver_I::GetBrightness(unsigned& level) {
  // The initial 3 % is below level 0: reported as 0, not as a wrapped number.
  const uint32_t brightness = m_brightness.load();
  level = brightness < 10 ? 0 : brightness / 10 - 1;
  return true;
}

bool DEV_LedDriver_I::SetLedColor(LedColorType_E color, LedStatus_E status) {
  if (color > LED_COLOR_GREEN) {
    // It would index past the colour table.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Invalid led color %u", static_cast<unsigned>(color));
    return false;
  }
  // A new colour or mode fades in from 0, while repeating the current one leaves a running fade or
  // blink undisturbed.
  if (color != m_color.load() || status != m_status.load()) {
    for (auto& level : m_current) level.store(0);
  }
  m_color.store(color);
  m_status.store(status);
  Changed();
  return true;
}

bool DEV_LedDriver_I::GetLed(LedColorType_E& color, LedStatus_E& status) {
  color = static_cast<LedColorType_E>(m_color.load());
  status = static_cast<LedStatus_E>(m_status.load());
  return true;
}

// Unlike Open, this keeps colour, mode and current levels, and it reports whether the thread
// started.
bool DEV_LedDriver_I::start() {
  m_stopping.store(false);
  Changed();
  ThreadAttributes_ST attributes;
  attributes.priority = THREAD_PRIORITY_3;
  return Start(this, attributes);
}

bool DEV_LedDriver_I::stop() {
  {
    std::lock_guard<std::mutex> lock(m_waitMutex);
    // Set under the wait's mutex for the same reason as in Changed(). Flag and wake-up come before
    // Stop(), so that run() can leave its wait and return by itself.
    m_stopping.store(true);
  }
  m_wake.notify_all();
  // False from the thread object only means the thread had ended already.
  (void)Stop();
  return true;
}

// A failed channel is logged and the others are still written. m_current is not updated, so a
// later write by the thread replaces these values.
bool DEV_LedDriver_I::SetLedRGBColor(unsigned red, unsigned green, unsigned blue) {
  const unsigned values[3] = {red, green, blue};
  const char* const failures[3] = {"Set red led error", "Set green led error", "Set blue led error"};
  for (unsigned led = 0; led < 3; ++led)
    if (!SetIntValue(file(led, "brightness"), static_cast<int>(values[led])))
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", failures[led]);
  return true;
}

bool DEV_LedDriver_I::GetLedRGBColor(unsigned& red, unsigned& green, unsigned& blue) {
  unsigned* outputs[3] = {&red, &green, &blue};
  const char* const failures[3] = {"Get red led error", "Get green led error", "Get blue led error"};
  for (unsigned led = 0; led < 3; ++led) {
    int value = 0;
    // A channel that cannot be read leaves its output as the caller set it.
    if (GetIntValue(file(led, "brightness"), value))
      *outputs[led] = static_cast<unsigned>(value);
    else
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", failures[led]);
  }
  return true;
}

unsigned DEV_LedDriver_I::SolidLevel() const {
  const uint32_t color = m_color.load();
  // The green switch darkens only the colour green; yellow still uses the green channel.
  if (!m_enabled.load() || color == LED_COLOR_OFF || (!m_greenEnabled.load() && color == LED_COLOR_GREEN)) return 0;
  // SetLed refuses more than 100 %, so the cap keeps every target writable.
  return m_brightness.load() > 100 ? 100 : m_brightness.load();
}

bool DEV_LedDriver_I::getTargetBrightness(LedID_E led, unsigned& level) {
  const unsigned brightness = SolidLevel();
  // A light that shows nothing also takes this path when blinking, so it fades to dark and stays
  // there.
  if (brightness == 0 || m_status.load() == LED_STATUS_SOLID) {
    level = brightness;
    return true;
  }
  const unsigned current = m_current[led].load();
  // One direction flag serves all channels. Red is handled first and turns it at the top or
  // bottom; green and blue, at the same level, follow in the same cycle. With brightness 100, red
  // at 100 clears the flag and gets target 0, then green at 100 finds it cleared and also gets 0.
  if (m_rising.load()) {
    if (current < brightness) {
      level = brightness;
    } else {
      m_rising.store(false);
      level = 0;
    }
  } else if (current > 0) {
    level = 0;
  } else {
    level = brightness;
    m_rising.store(true);
  }
  return true;
}

bool DEV_LedDriver_I::GetLedAction(LedID_E led, unsigned& value) {
  const unsigned current = m_current[led].load();
  unsigned target = 0;
  (void)getTargetBrightness(led, target);
  if (current == target) {
    // A channel at its target pulls the others to that level, which keeps the three in step.
    for (auto& level : m_current) level.store(target);
    value = target;
    // Blue at its target needs no write: the colour table holds 0 for blue in every row.
    if (led == LED_BLUE) return false;
    if (m_status.load() == LED_STATUS_SOLID) return true;
  }
  // The initial brightness of 3 would give a step of 0 and the fade would never move, so the step
  // is at least 1.
  unsigned step = m_brightness.load() / 10;
  if (step == 0) step = 1;
  // The rise is clamped to the target: from 3 % to 50 % the step is 5, giving 3, 8 and so on to
  // 48, then 50 instead of 53. The fall stops at 0, because the unsigned subtraction would wrap.
  if (current < target)
    value = current + step < target ? current + step : target;
  else
    value = current < step ? 0 : current - step;
  return true;
}

bool DEV_LedDriver_I::SetLed(LedID_E led, unsigned percent) {
  if (percent > 100 || led > LED_BLUE) return false;
  const uint32_t color = m_color.load();
  if (color > LED_COLOR_GREEN) return false;
  // Values between two rows are interpolated. Red at 37 % has step 3 and rest 7, so its red
  // channel gets 61 + 7 * (82 - 61) / 10 = 75.
  const unsigned step = percent / 10;
  const unsigned rest = percent % 10;
  int value = static_cast<int>(colorMix[color][step][led]);
  // 100 % uses the last row alone: there is no row after it.
  if (rest != 0)
    value += static_cast<int>(rest) *
             (static_cast<int>(colorMix[color][step + 1][led]) - static_cast<int>(colorMix[color][step][led])) / 10;
  if (!SetIntValue(file(led, "brightness"), value)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SetIntValue failed");
    return false;
  }
  // Stored only after a successful write and as a percentage, not as the raw value, since fading
  // and Settled() compare percentages.
  m_current[led].store(percent);
  return true;
}

void DEV_LedDriver_I::WaitForChange() {
  std::unique_lock<std::mutex> lock(m_waitMutex);
  // The condition is tested before sleeping and after each wake-up, so a flag raised earlier is
  // seen and a spurious wake-up is ignored.
  m_wake.wait(lock, [&] { return m_stopping.load() || m_changed.load(); });
}

void DEV_LedDriver_I::WaitCycle() {
  std::unique_lock<std::mutex> lock(m_waitMutex);
  // Setters do not shorten this wait, so a burst of calls cannot speed up the fade.
  m_wake.wait_for(lock, kCycle, [&] { return m_stopping.load(); });
}

bool DEV_LedDriver_I::Settled() const {
  // A blinking light steps on by itself, unless it is switched off and dark.
  const unsigned target = SolidLevel();
  if (m_status.load() != LED_STATUS_SOLID && target != 0) return false;
  for (const auto& level : m_current)
    if (level.load() != target) return false;
  return true;
}

void DEV_LedDriver_I::WaitRetry(std::chrono::microseconds pause) {
  std::unique_lock<std::mutex> lock(m_waitMutex);
  m_wake.wait_for(lock, pause, [&] { return m_stopping.load() || m_changed.load(); });
}

int DEV_LedDriver_I::run(void*) {
  for (;;) {
    if (m_stopping.load()) return 1;
    if (!m_changed.load()) {
      // At rest: nothing to step until a setter changes something, or the stop.
      WaitForChange();
      continue;
    }
    // Cleared before the state is read: a setter running during the pass raises it again and gets
    // another pass. Clearing it afterwards could lose that change.
    m_changed.store(false);
    bool written = true;
    for (LedID_E led : {LED_RED, LED_GREEN, LED_BLUE}) {
      unsigned value = 0;
      if (GetLedAction(led, value) && !SetLed(led, value)) written = false;
    }
    if (!written) {
      // The LED keeps its level, and the next cycle tries the write again; a setter
      // meanwhile cuts the wait short.
      WaitRetry(kCycle);
      // The flag was cleared above, so without this the thread would go to sleep with the write
      // still undone.
      m_changed.store(true);
      continue;
    }
    // Stepping goes on while the light fades or blinks. A setter that ran meanwhile has
    // set the flag itself.
    if (!Settled()) m_changed.store(true);
    WaitCycle();
  }
}

}  // namespace PlatformCore::device
