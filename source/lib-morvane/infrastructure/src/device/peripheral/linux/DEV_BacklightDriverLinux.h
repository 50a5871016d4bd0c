#pragma once
// The display backlight through its sysfs files: ten brightness levels (0 to 9,
// 10 % to 100 %, corrected by a fixed table) or off (level 10).

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace PlatformCore::device {

class DEV_BacklightDriver_I {
 public:
  static DEV_BacklightDriver_I* Instance();
  virtual ~DEV_BacklightDriver_I();
  DEV_BacklightDriver_I(const DEV_BacklightDriver_I&) = delete;
  DEV_BacklightDriver_I& operator=(const DEV_BacklightDriver_I&) = delete;

  // Once only: opens and sets the first level.
  bool Init(unsigned level);
  // Reads the maximum brightness.
  bool Open();
  bool Close();
  bool GetBrightness(unsigned& level);
  bool SetBrightness(unsigned level);
  // The last value written to the brightness file, -1 after a failed write.
  int GetSystemBrightness() const { return m_systemBrightness.load(); }

 protected:
  DEV_BacklightDriver_I();

 private:
  const std::string m_brightnessPath{"/sys/class/backlight/backlight/brightness"};
  const std::string m_maxBrightnessPath{"/sys/class/backlight/backlight/max_brightness"};
  std::atomic<int32_t> m_maxBrightness{-1};
  std::atomic<uint32_t> m_level{0};
  std::atomic<int32_t> m_systemBrightness{-1};
  std::atomic<bool> m_initialised{false};
  std::mutex m_mutex;
};

}  // namespace PlatformCore::device
