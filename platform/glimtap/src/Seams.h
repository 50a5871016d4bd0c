#pragma once
// The two places where the module meets the machine: the uinput device that receives
// the key events, and the monotonic clock with the one-shot timer of the due slots.
// The plug-in links the device's versions (DeviceSeams.cpp); the tests build a variant
// of the module that links a recorder and a driven clock instead.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Glimtap {

// The system calls the virtual keyboard makes, with their return values and errno.
class UinputSink {
 public:
  virtual ~UinputSink() = default;
  [[nodiscard]] virtual int open(const char* path, int flags) = 0;
  [[nodiscard]] virtual int ioctl(int fd, unsigned long request, unsigned long argument) = 0;
  [[nodiscard]] virtual ssize_t write(int fd, const void* data, size_t size) = 0;
  [[nodiscard]] virtual int close(int fd) = 0;
};

// Milliseconds of the monotonic clock and a one-shot timer on it. Only the module's own
// thread arms, waits on and acknowledges the timer.
class Clock {
 public:
  virtual ~Clock() = default;
  [[nodiscard]] virtual uint64_t nowMs() = 0;
  // Readable once the armed time has come.
  [[nodiscard]] virtual int fd() const = 0;
  // Replaces any earlier setting; false when the system refuses it.
  [[nodiscard]] virtual bool arm(uint64_t ms) = 0;
  virtual void disarm() = 0;
  // Consumes the expiry after fd() woke the thread.
  virtual void acknowledge() = 0;
  // The thread has finished a pass over the finger slots.
  virtual void settled() {}
};

[[nodiscard]] std::unique_ptr<UinputSink> makeUinputSink();
// Null, after printing why, when the timer cannot be created.
[[nodiscard]] std::unique_ptr<Clock> makeClock();

}  // namespace Glimtap
