// The device's GPIO backend: libgpiod 1.6.
#include <gpiod.h>

#include "device/peripheral/linux/DEV_GPIOBackend.h"

namespace PlatformCore::device {
namespace {

// Adapts the backend interface to libgpiod by casting its opaque handles back to the library's own
// types. A null handle gives the method's failure result instead of reaching the library, so the
// outcome of a failed lookup can be passed on unchecked.
class LibgpiodBackend final : public DEV_GPIOBackend_I {
 public:
  Chip OpenChip(const std::string& name) override { return ::gpiod_chip_open_lookup(name.c_str()); }
  void CloseChip(Chip chip) override {
    if (chip != nullptr) ::gpiod_chip_close(static_cast<gpiod_chip*>(chip));
  }
  Line GetLine(Chip chip, unsigned offset) override {
    // The chip owns the line object, and asking for the same offset again gives the same pointer.
    // Line handles are therefore dead once CloseChip has run.
    return chip == nullptr ? nullptr : ::gpiod_chip_get_line(static_cast<gpiod_chip*>(chip), offset);
  }
  bool RequestInput(Line line, const char* consumer) override {
    return line != nullptr && ::gpiod_line_request_input(static_cast<gpiod_line*>(line), consumer) == 0;
  }
  bool RequestOutput(Line line, const char* consumer, int value) override {
    return line != nullptr && ::gpiod_line_request_output(static_cast<gpiod_line*>(line), consumer, value) == 0;
  }
  bool SetValue(Line line, int value) override {
    return line != nullptr && ::gpiod_line_set_value(static_cast<gpiod_line*>(line), value) == 0;
  }
  int GetValue(Line line) override {
    // The library also reports an error as -1, so callers need one test, value < 0.
    return line == nullptr ? -1 : ::gpiod_line_get_value(static_cast<gpiod_line*>(line));
  }
  void Release(Line line) override {
    if (line != nullptr) ::gpiod_line_release(static_cast<gpiod_line*>(line));
  }
};

}  // namespace

std::shared_ptr<DEV_GPIOBackend_I> DEV_GPIOMakeLibgpiodBackend() { return std::make_shared<LibgpiodBackend>(); }

}  // namespace PlatformCore::device
