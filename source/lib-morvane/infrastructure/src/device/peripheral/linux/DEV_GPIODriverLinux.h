#pragma once
// Single lines of one GPIO chip. A line is requested lazily (as input on its first
// GetLevel, as output on its first SetLevel, consumer "vuko") and stays requested
// until Close. The system side is a backend (DEV_GPIOBackend.h): libgpiod on the
// device, a recording stand-in under a sandbox root.

#include <array>
#include <memory>
#include <mutex>
#include <string>

#include "device/peripheral/linux/DEV_GPIOBackend.h"

namespace PlatformCore::device {

class DEV_GPIODriver_I {
 public:
  // chipName: a name, number or path as libgpiod's lookup takes it ("gpiochip1").
  explicit DEV_GPIODriver_I(const std::string& chipName);
  virtual ~DEV_GPIODriver_I();
  DEV_GPIODriver_I(const DEV_GPIODriver_I&) = delete;
  DEV_GPIODriver_I& operator=(const DEV_GPIODriver_I&) = delete;

  // True when open, also when it was open already.
  bool Open();
  // Releases every line and closes the chip.
  bool Close();
  bool SetLevel(unsigned line, bool high);
  bool GetLevel(unsigned line, bool& high);

 private:
  static constexpr unsigned kLines = 32;
  void CloseLocked();

  std::mutex m_mutex;
  DEV_GPIOBackend_I::Chip m_chip{nullptr};
  std::array<DEV_GPIOBackend_I::Line, kLines> m_input{};
  std::array<DEV_GPIOBackend_I::Line, kLines> m_output{};
  const std::string m_chipName;
  const std::shared_ptr<DEV_GPIOBackend_I> m_backend;
};

}  // namespace PlatformCore::device
