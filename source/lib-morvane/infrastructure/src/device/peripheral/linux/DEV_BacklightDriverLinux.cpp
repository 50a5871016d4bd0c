/*
 * Turns brightness levels into values for the backlight's system files. Open reads the maximum and
 * SetBrightness scales a corrected percentage to it, so Open, usually through Init, has to succeed
 * first. A maximum of -1 means closed, and the brightness calls then fail.
 */
#include "device/peripheral/linux/DEV_BacklightDriverLinux.h"

#include "device/peripheral/linux/DEV_Linuxhelpers.h"
#include "system/SYS_Debug.h"

namespace PlatformCore::device {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/peripheral/linux/DEV_BacklightDriverLinux_I";
// The level that switches the light off, one past the last index of the table below.
constexpr unsigned kOff = 10;
// The written percentage of each nominal one (10 % to 100 %).
constexpr unsigned kCorrected[10] = {10, 19, 28, 38, 47, 57, 66, 76, 86, 97};
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

struct Creatable : DEV_BacklightDriver_I {};
}  // namespace

DEV_BacklightDriver_I* DEV_BacklightDriver_I::Instance() {
  // Never destroyed while the program runs; created race-free on first use.
  static DEV_BacklightDriver_I* instance = new Creatable();
  return instance;
}

DEV_BacklightDriver_I::DEV_BacklightDriver_I() = default;
DEV_BacklightDriver_I::~DEV_BacklightDriver_I() = default;

// Takes no lock itself, because Open and SetBrightness each lock the same non-recursive mutex. The
// flag is set after both succeed, so a failed Init can be repeated; after a success, a further
// call returns true and ignores its level.
bool DEV_BacklightDriver_I::Init(unsigned level) {
  if (m_initialised.load()) return true;
  if (!Open()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Open backlight error");
    return false;
  }
  if (!SetBrightness(level)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Set backlight error");
    return false;
  }
  m_initialised.store(true);
  return true;
}

bool DEV_BacklightDriver_I::Open() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Reset first, so a failed read leaves the driver closed.
  m_maxBrightness.store(-1);
  int maximum = -1;
  if (!GetIntValue(m_maxBrightnessPath, maximum)) return false;
  m_maxBrightness.store(maximum);
  return true;
}

bool DEV_BacklightDriver_I::Close() {
  m_maxBrightness.store(-1);
  return true;
}

bool DEV_BacklightDriver_I::GetBrightness(unsigned& level) {
  if (m_maxBrightness.load() == -1) return false;
  level = m_level.load();
  return true;
}

bool DEV_BacklightDriver_I::SetBrightness(unsigned level) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-----------------Backlight=%d", level);
  unsigned percent = 0;
  if (level == kOff) {
    if (m_maxBrightness.load() != -1) {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (SetIntValue(m_brightnessPath, 0)) {
        m_systemBrightness.store(0);
        m_level.store(0);
        return true;
      }
      m_systemBrightness.store(-1);
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Set backlight error, system brightness = %u", 0u);
      return false;
    }
  } else {
    // Computed in 64 bits: a huge level must not wrap into the table's range.
    const uint64_t nominal = (static_cast<uint64_t>(level) + 1) * 10;
    // Level 3 is nominally 40 % and written as 38 %. Level 11 gives 120, which the test below
    // rejects.
    percent = nominal <= 100 ? kCorrected[level] : static_cast<unsigned>(nominal > 0xFFFFFFFFu ? 0xFFFFFFFFu : nominal);
    const int maximum = m_maxBrightness.load();
    if (maximum != -1 && percent <= 100) {
      std::lock_guard<std::mutex> lock(m_mutex);
      // Adding 0.5 rounds to the nearest step: with a maximum of 255, 38 % is 96.9 and becomes 97.
      const int value = static_cast<int>(static_cast<double>(maximum) * percent / 100 + 0.5);
      if (SetIntValue(m_brightnessPath, value)) {
        m_systemBrightness.store(value);
        m_level.store(level);
        return true;
      }
      // The system value is unknown after a failed write; m_level keeps the last level that was
      // set.
      m_systemBrightness.store(-1);
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Set backlight error, system brightness = %u",
                        static_cast<unsigned>(value));
      return false;
    }
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "backlight percent error = %u", percent);
  return false;
}

}  // namespace PlatformCore::device
