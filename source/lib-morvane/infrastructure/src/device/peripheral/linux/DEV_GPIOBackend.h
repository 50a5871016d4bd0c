#pragma once
// What the GPIO driver asks of the system: open a chip by name, get a line of it,
// request the line as input or output, set, get, release, close. On the device this
// is libgpiod; under a sandbox root a recording stand-in (below); tests may install
// one of their own. Handles are opaque to the driver. As in libgpiod, a chip hands
// out one line object per offset, so a line held in one direction cannot be
// requested in the other.
//
// The recording stand-in: the chip is the node "/dev/<chip>" below the sandbox root
// (a name with a slash is the node's path) and must exist; every value set on an
// output is appended as "<line> <0|1>" to "/run/gpio/<chip>.log"; input levels are
// read from "/run/gpio/<chip>.input", lines "<line> <0|1>" written by the test, the
// last line naming an offset wins and an offset not named reads 0.

#include <memory>
#include <string>

namespace PlatformCore::device {

class DEV_GPIOBackend_I {
 public:
  using Chip = void*;
  using Line = void*;
  virtual ~DEV_GPIOBackend_I() = default;
  // Null when the chip cannot be opened.
  virtual Chip OpenChip(const std::string& name) = 0;
  virtual void CloseChip(Chip chip) = 0;
  virtual Line GetLine(Chip chip, unsigned offset) = 0;
  virtual bool RequestInput(Line line, const char* consumer) = 0;
  virtual bool RequestOutput(Line line, const char* consumer, int value) = 0;
  virtual bool SetValue(Line line, int value) = 0;
  // 0 or 1, or -1 on failure.
  virtual int GetValue(Line line) = 0;
  virtual void Release(Line line) = 0;
};

// The backend that drivers created from now on use: the installed one, else the
// recording stand-in under a sandbox root (BELSORA_ROOT set), else libgpiod.
std::shared_ptr<DEV_GPIOBackend_I> DEV_GPIOCurrentBackend();
// Installs a backend for drivers created afterwards; null restores the default.
void DEV_GPIOInstallBackend(std::shared_ptr<DEV_GPIOBackend_I> backend);

std::shared_ptr<DEV_GPIOBackend_I> DEV_GPIOMakeRecordingBackend();
std::shared_ptr<DEV_GPIOBackend_I> DEV_GPIOMakeLibgpiodBackend();

}  // namespace PlatformCore::device
