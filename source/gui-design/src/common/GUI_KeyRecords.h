#pragma once
// The key records of a Linux event device (struct input_event, as the kernel hands them
// to a reader) turned into the keys that a US keyboard's keys give, as Qt's evdev input
// makes them: a character key with its text, shifted while a Shift key is held; Return,
// the keypad's Enter, Tab and Backspace. Other records and keys give nothing. A record
// cut by a read waits for the rest. One decoder per device; no thread of its own.

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

namespace HMI {

struct GUI_Key_ST {
  bool press{true};
  bool autoRepeat{false};
  int key{0};  // a Qt::Key
  bool shift{false};
  QString text;
};

class GUI_KeyRecords_C {
 public:
  // The keys that the bytes complete, in order.
  std::vector<GUI_Key_ST> feed(const char* data, size_t size);

 private:
  std::string m_pending;  // the start of a record not yet whole
  bool m_leftShift{false};
  bool m_rightShift{false};
};

}  // namespace HMI
