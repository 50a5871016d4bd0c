#pragma once
// The power line that the serial printer, the foot switch and the second display
// share: line 12 of "gpiochip1".

#include <memory>
#include <string>

namespace PlatformCore::device {
class DEV_GPIODriver_I;
}

namespace PlatformCore {

inline constexpr const char* kPowerChip = "gpiochip1";
inline constexpr unsigned kPowerLine = 12;

// Creates and opens the driver; failures are logged only (the serial channel works
// without it). src names the calling device for the log prefix.
std::shared_ptr<device::DEV_GPIODriver_I> DEV_OpenPowerLine(const char* src);
// "An GPIO device." without a driver, "Failed to set level to gpio!" on failure.
bool DEV_SetPowerLine(const char* src, const std::shared_ptr<device::DEV_GPIODriver_I>& gpio, bool high);
// The destructor's log line and release.
void DEV_ReleasePowerLine(const char* src, std::shared_ptr<device::DEV_GPIODriver_I>& gpio, const std::string& node);

}  // namespace PlatformCore
