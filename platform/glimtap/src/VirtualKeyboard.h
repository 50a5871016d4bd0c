#pragma once
// The uinput keyboard the soft keys type on. Created when the module loads with the key
// codes of the active screen, destroyed at its end. Failures are printed on the
// standard error stream with the system's error text.
#include <sys/time.h>

#include "Seams.h"

namespace Glimtap {

struct ScreenDefinition;

class VirtualKeyboard {
 public:
  explicit VirtualKeyboard(UinputSink& sink) : m_sink(sink) {}
  ~VirtualKeyboard() { destroy(); }
  VirtualKeyboard(const VirtualKeyboard&) = delete;
  VirtualKeyboard& operator=(const VirtualKeyboard&) = delete;

  // Enables the first screen_key_count key codes of `screen` (none without a screen).
  [[nodiscard]] bool create(const ScreenDefinition* screen);
  void destroy();
  // EV_KEY with `value` (1 press, 2 repeat, 0 release), then SYN_REPORT, both at `time`.
  void send(int code, int value, const timeval& time);

 private:
  UinputSink& m_sink;
  int m_fd{-1};  // -1 = none: 0 is a valid descriptor in a host started with stdin closed
};

}  // namespace Glimtap
