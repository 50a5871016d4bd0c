#include "VirtualKeyboard.h"

#include <fcntl.h>
#include <linux/input.h>
#include <linux/uinput.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Config.h"

namespace Glimtap {

namespace {

void writeEvent(UinputSink& sink, int fd, uint16_t type, uint16_t code, int32_t value, const timeval& time) {
  input_event event{};
  event.input_event_sec = time.tv_sec;
  event.input_event_usec = time.tv_usec;
  event.type = type;
  event.code = code;
  event.value = value;
  // The platform's own record size (24 bytes on a 64-bit host, 16 on the device).
  if (sink.write(fd, &event, sizeof event) < 0) std::perror("write");
}

}  // namespace

bool VirtualKeyboard::create(const ScreenDefinition* screen) {
  m_fd = m_sink.open("/dev/uinput", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (m_fd < 0) {
    std::perror("open /dev/uinput");
    return false;
  }
  const auto fail = [this](const char* what) {
    std::perror(what);
    const int error = errno;
    if (m_sink.close(m_fd) != 0) std::perror("close /dev/uinput");
    m_fd = -1;
    errno = error;
    return false;
  };
  if (m_sink.ioctl(m_fd, UI_SET_EVBIT, EV_KEY) < 0) return fail("ioctl EV_KEY");
  if (m_sink.ioctl(m_fd, UI_SET_EVBIT, EV_SYN) < 0) return fail("ioctl EV_SYN");
  if (screen != nullptr) {
    for (int i = 0; i < screen->screen_key_count; ++i) {
      const auto code = static_cast<unsigned long>(screen->keys[static_cast<size_t>(i)].key_code);
      if (m_sink.ioctl(m_fd, UI_SET_KEYBIT, code) < 0) return fail("ioctl key");
    }
  }
  uinput_user_dev device{};
  std::strncpy(device.name, "glimtap", UINPUT_MAX_NAME_SIZE - 1);
  device.id.bustype = BUS_VIRTUAL;
  if (m_sink.write(m_fd, &device, sizeof device) != static_cast<ssize_t>(sizeof device))
    return fail("write uinput_user_dev");
  if (m_sink.ioctl(m_fd, UI_DEV_CREATE, 0) < 0) return fail("ioctl UI_DEV_CREATE");
  return true;
}

void VirtualKeyboard::destroy() {
  if (m_fd < 0) return;
  if (m_sink.ioctl(m_fd, UI_DEV_DESTROY, 0) < 0) std::perror("ioctl UI_DEV_DESTROY");
  if (m_sink.close(m_fd) != 0) std::perror("close /dev/uinput");
  m_fd = -1;
}

void VirtualKeyboard::send(int code, int value, const timeval& time) {
  if (m_fd < 0) return;
  writeEvent(m_sink, m_fd, EV_KEY, static_cast<uint16_t>(code), value, time);
  writeEvent(m_sink, m_fd, EV_SYN, SYN_REPORT, 0, time);
}

}  // namespace Glimtap
