#include "device/communication/DEV_UARTDevice.h"

// The terminal settings go through termios2 (TCGETS2/TCSETS2 with BOTHER), which
// takes the bit rate as a number; <termios.h> must not be included with it.
#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_UARTDevice_C";
constexpr const char* kHidNode = "/dev/hidg0";

using Clock = std::chrono::steady_clock;

long elapsedMs(Clock::time_point start) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

unsigned bitRateOf(uint32_t code) {
  switch (code) {
    case DEV_UART_BAUD_600:
      return 600;
    case DEV_UART_BAUD_1200:
      return 1200;
    case DEV_UART_BAUD_2400:
      return 2400;
    case DEV_UART_BAUD_4800:
      return 4800;
    case DEV_UART_BAUD_19200:
      return 19200;
    case DEV_UART_BAUD_38400:
      return 38400;
    case DEV_UART_BAUD_57600:
      return 57600;
    case DEV_UART_BAUD_115200:
      return 115200;
    default:
      return 9600;
  }
}

int ioctlRetry(int fd, unsigned long request, void* argument) {
  int rc;
  do {
    rc = ::ioctl(fd, request, argument);
  } while (rc < 0 && errno == EINTR);
  return rc;
}

int ioctlRetry(int fd, unsigned long request, long argument) {
  int rc;
  do {
    rc = ::ioctl(fd, request, argument);
  } while (rc < 0 && errno == EINTR);
  return rc;
}

// Waits for the events, at most ms; the revents seen (0 on time-out).
short waitFor(int fd, short events, long ms) {
  struct pollfd p {};
  p.fd = fd;
  p.events = events;
  int rc;
  do {
    rc = ::poll(&p, 1, static_cast<int>(ms < 0 ? 0 : ms));
  } while (rc < 0 && errno == EINTR);
  return rc > 0 ? p.revents : 0;
}
}  // namespace
using namespace Utilities;

DEV_UARTDevice_C::DEV_UARTDevice_C(const std::string& devicePath) : DEV_DeviceBase_C(devicePath) {}

DEV_UARTDevice_C::~DEV_UARTDevice_C() {
  // The system closes every port first; a descriptor still open is not leaked.
  int fd = m_serial_port.exchange(-1);
  if (fd >= 0) ::close(fd);
  if (m_epoll >= 0) ::close(m_epoll);
}

bool DEV_UARTDevice_C::Init() {
  SetState(DEV_STATE_NOT_CONNECTED);
  (void)InitializeRxQueue(300);
  return ConnectDevice();
}

bool DEV_UARTDevice_C::OpenDevice() {
  if (GetCurrentState() != DEV_STATE_CONNECTED) (void)ConnectDevice();
  return true;
}

bool DEV_UARTDevice_C::CloseDevice() {
  std::lock_guard<std::mutex> lock(m_mutex);
  int fd = m_serial_port.exchange(-1);
  if (fd >= 0) ::close(fd);
  m_openings.fetch_add(1);
  SetState(DEV_STATE_NOT_CONNECTED);
  return true;
}

bool DEV_UARTDevice_C::DestoryDevice() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Destroy UART device node = %s", GetDeviceNodeName());
  (void)FlushAllBuffer();
  (void)CloseDevice();
  return true;
}

bool DEV_UARTDevice_C::ConnectDevice() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_serial_port.load() >= 0) {
    SetState(DEV_STATE_CONNECTED);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "serial port Already opened %s", GetDeviceNodeName());
    return true;
  }
  if (GetDeviceNodeName() == kHidNode) {
    // The keyboard-output node is no terminal: reported connected, opened never.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Open serial port error %s, it is a HID device.",
                      GetDeviceNodeName());
    SetState(DEV_STATE_CONNECTED);
    return true;
  }
  const std::string path = root_path(GetDeviceNodeName());
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    SetState(DEV_STATE_CONNECT_FAILED);
    // Retried every few hundred milliseconds while the port is missing.
    m_openErrors.Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Open serial port error %s", GetDeviceNodeName());
    return false;
  }
  m_openErrors.Reset();
  m_serial_port.store(fd);
  m_openings.fetch_add(1);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Open serial port ok %s", GetDeviceNodeName());
  SetState(DEV_STATE_CONNECTED);
  return true;
}

bool DEV_UARTDevice_C::SetDeviceParam(const void* parameters) {
  if (parameters == nullptr) return false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int fd = m_serial_port.load();
    if (fd < 0) return false;
    struct termios2 settings {};
    if (ioctlRetry(fd, TCGETS2, &settings) < 0) return false;
    std::memcpy(&m_params, parameters, sizeof m_params);
    const DEV_UART_tTransmissionParam& p = m_params;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "m_deviceNodeName: %s, baudRate: %d, dataBit: %d, parity: %d, stopBit: %d, handShake: %d",
                      GetDeviceNodeName(), p.baudRate, p.dataBit, p.parity, p.stopBit, p.handShake);

    const unsigned rate = bitRateOf(p.baudRate);
    settings.c_ispeed = rate;
    settings.c_ospeed = rate;
    settings.c_iflag = p.parity == DEV_UART_PARITY_EVEN || p.parity == DEV_UART_PARITY_ODD ? 0 : IGNPAR;
    if (p.handShake == DEV_UART_HANDSHAKE_XONXOFF) settings.c_iflag |= IXON | IXANY | IXOFF;
    settings.c_oflag = 0;
    settings.c_lflag = 0;
    settings.c_cflag = BOTHER | CREAD | CLOCAL | (p.dataBit == DEV_UART_DATABIT_7 ? CS7 : CS8);
    if (p.parity == DEV_UART_PARITY_EVEN) settings.c_cflag |= PARENB;
    if (p.parity == DEV_UART_PARITY_ODD) settings.c_cflag |= PARENB | PARODD;
    if (p.stopBit == DEV_UART_STOPBIT_2) settings.c_cflag |= CSTOPB;
    if (p.handShake == DEV_UART_HANDSHAKE_RTSCTS) settings.c_cflag |= CRTSCTS;
    if (p.handShake == DEV_UART_HANDSHAKE_XONXOFF) {
      settings.c_cc[VSTART] = 0x11;
      settings.c_cc[VSTOP] = 0x13;
    } else if (p.handShake == DEV_UART_HANDSHAKE_RTSCTS) {
      settings.c_cc[VSTART] = 0;
      settings.c_cc[VSTOP] = 0;
    }
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (ioctlRetry(fd, TCSETS2, &settings) < 0) return false;
  }
  (void)FlushAllBuffer();
  return true;
}

bool DEV_UARTDevice_C::SetLineInput(bool on) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const int fd = m_serial_port.load();
  if (fd < 0) return false;
  struct termios2 settings {};
  if (ioctlRetry(fd, TCGETS2, &settings) < 0) return false;
  m_lineInput.store(on);
  if (on) {
    settings.c_lflag = ICANON;  // no ECHO, ISIG or IEXTEN
    // Disabled, so the byte is data; LF alone ends a line. A CR does not: the reader
    // would wake at the CR of a CR LF and find the LF not yet there.
    for (const int slot : {VINTR, VQUIT, VERASE, VKILL, VEOF, VEOL, VEOL2, VSUSP, VREPRINT, VDISCARD, VWERASE, VLNEXT})
      settings.c_cc[slot] = 0;
  } else {
    settings.c_lflag = 0;
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
  }
  return ioctlRetry(fd, TCSETS2, &settings) == 0;
}

bool DEV_UARTDevice_C::setTimeouts(unsigned readTotal, unsigned readPerByte, unsigned writeTotal,
                                   unsigned writePerByte) {
  m_readTotalTimeout.store(readTotal);
  m_readPerByteTimeout.store(readPerByte);
  m_writeTotalTimeout.store(writeTotal);
  m_writePerByteTimeout.store(writePerByte);
  return true;
}

bool DEV_UARTDevice_C::TimedWrite(const char* data, size_t length) {
  const int fd = m_serial_port.load();
  if (fd < 0) return false;
  const Clock::time_point start = Clock::now();
  const long limit = static_cast<long>(m_writeTotalTimeout.load()) +
                     static_cast<long>(length) * static_cast<long>(m_writePerByteTimeout.load());
  size_t written = 0;
  while (true) {
    if (written < length) {
      ssize_t n = ::write(fd, data + written, length - written);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno != EAGAIN) return false;
      if (n > 0) written += static_cast<size_t>(n);
    }
    if (written == length) return true;
    const long elapsed = elapsedMs(start);
    if (elapsed >= limit) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "elapsed_time= %ld,total_write_timeout= %ld", elapsed, limit);
      return false;
    }
    const short revents = waitFor(fd, POLLOUT, limit - elapsed);
    if (revents & (POLLERR | POLLHUP | POLLNVAL)) return false;  // the peer is gone
  }
}

bool DEV_UARTDevice_C::SendRawData(const char* data, int length) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (data == nullptr || length < 0 || !TimedWrite(data, static_cast<size_t>(length))) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Failed to send raw data by UART.");
    return false;
  }
  return true;
}

bool DEV_UARTDevice_C::SendData(const std::string& text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!TimedWrite(text.data(), text.size())) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Failed to send data by UART: %s  %s.", GetDeviceNodeName(),
                      text);
    return false;
  }
  return true;
}

void DEV_UARTDevice_C::WriteData(const char* text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (text == nullptr || !TimedWrite(text, std::strlen(text)))
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Failed to send data by UART: %s .", text ? text : "");
}

int DEV_UARTDevice_C::ReceiveData(char* buffer, unsigned size) {
  if (buffer == nullptr || size == 0) return 0;
  std::lock_guard<std::mutex> lock(m_mutex);
  const int fd = m_serial_port.load();
  if (fd < 0) return 0;
  // With whole lines, a read that finds none waits for the terminal driver's work on
  // the port to end, which is still finishing the line just read: asked first.
  int waiting = 1;
  if (m_lineInput.load() && ::ioctl(fd, TIOCINQ, &waiting) == 0 && waiting == 0) return 0;
  ssize_t n;
  do {
    n = ::read(fd, buffer, size);
  } while (n < 0 && errno == EINTR);
  return n > 0 ? static_cast<int>(n) : 0;
}

int DEV_UARTDevice_C::GetPollDescriptor() const { return m_serial_port.load(); }

bool DEV_UARTDevice_C::ReadData(void* buffer, unsigned count, unsigned& received) {
  received = 0;
  const int fd = m_serial_port.load();
  if (fd < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "DEV_UARTDevice_C::A invalid handle to serialport!");
    return false;
  }
  if (buffer == nullptr) return false;
  auto* bytes = static_cast<char*>(buffer);
  const Clock::time_point start = Clock::now();
  const long limit = static_cast<long>(m_readTotalTimeout.load()) +
                     static_cast<long>(count) * static_cast<long>(m_readPerByteTimeout.load());
  bytes[0] = '\0';
  while (received < count) {
    ssize_t n = ::read(fd, bytes + received, count - received);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "DEV_UARTDevice_C::read return error!");
      return false;
    }
    if (n > 0) received += static_cast<unsigned>(n);
    bytes[received] = '\0';
    if (received == count) return true;
    if (limit == 0) return true;
    const long elapsed = elapsedMs(start);
    if (elapsed >= limit) return received > 0;
    const short revents = waitFor(fd, POLLIN, limit - elapsed);
    if ((revents & (POLLERR | POLLNVAL)) && !(revents & POLLIN)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "DEV_UARTDevice_C::read return error!");
      return false;
    }
  }
  return true;
}

namespace {
// A Unix98 pseudo-terminal's slave (character device majors 136 to 143).
bool isPseudoTerminal(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISCHR(status.st_mode)) return false;
  const unsigned kind = major(status.st_rdev);
  return kind >= 136 && kind <= 143;
}
}  // namespace

bool DEV_UARTDevice_C::DrainAndFlush(Flush which) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const int fd = m_serial_port.load();
  if (fd < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "DEV_UARTDevice_C::FlushInputBuffer() m_serial_port is invalid!");
    return false;
  }
  if (ioctlRetry(fd, TCSBRK, 1L) < 0) {  // tcdrain
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "DEV_UARTDevice_C::DrainWriteBuffer() failed!");
    return false;
  }
  // The wait has sent the output of a real line, and its discard drops nothing; on a
  // pseudo-terminal it returns at once and the discard would drop what the peer has
  // not read yet, so there only the input is discarded.
  const bool pseudo = isPseudoTerminal(fd);
  if (pseudo && which == Flush::kWrite) return true;
  const long queue = which == Flush::kRead || pseudo ? TCIFLUSH : which == Flush::kWrite ? TCOFLUSH : TCIOFLUSH;
  if (ioctlRetry(fd, TCFLSH, queue) < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "DEV_UARTDevice_C::flushIOBuffers() failed!");
    return false;
  }
  return true;
}

bool DEV_UARTDevice_C::FlushAllBuffer() { return DrainAndFlush(Flush::kAll); }

bool DEV_UARTDevice_C::FlushWriteBuffer() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "uart flush write.");
  return DrainAndFlush(Flush::kWrite);
}

bool DEV_UARTDevice_C::FlushReadBuffer() { return DrainAndFlush(Flush::kRead); }

int DEV_UARTDevice_C::GetControlModeStatus() {
  int bits = 0;
  const int fd = m_serial_port.load();
  if (fd < 0 || ::ioctl(fd, TIOCMGET, &bits) < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "DEV_UARTDevice_C::GetCTSStatus() failed errno %d!", errno);
    return 0;
  }
  return bits;
}

}  // namespace PlatformCore

namespace PlatformCore {

DEV_UARTDevice_C::Wait DEV_UARTDevice_C::WaitForInput(int timeoutMs, int wakeFd) {
  pollfd fds[2] = {};
  nfds_t count = 0;
  const int fd = m_serial_port.load();
  if (fd >= 0) fds[count++] = pollfd{fd, POLLIN, 0};
  const nfds_t wakeIndex = count;
  if (wakeFd >= 0) fds[count++] = pollfd{wakeFd, POLLIN, 0};
  int rc;
  do {
    rc = ::poll(count ? fds : nullptr, count, timeoutMs);
  } while (rc < 0 && errno == EINTR);
  if (rc <= 0) return Wait::kTimeout;
  if (fd >= 0) {
    // A closed far side reports hang-up (often with POLLIN) on every poll.
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return Wait::kHangUp;
    if (fds[0].revents & POLLIN) return Wait::kInput;
  }
  if (wakeFd >= 0 && (fds[wakeIndex].revents & POLLIN)) return Wait::kWoken;
  return Wait::kTimeout;
}

}  // namespace PlatformCore

namespace PlatformCore {

DEV_UARTDevice_C::Wait DEV_UARTDevice_C::WaitForLine(int timeoutMs, int wakeFd) {
  int fd = -1;
  bool inSet = false;
  {
    // The port joins the set under its mutex: a close on another thread either waits
    // until it is in (and leaves the set with it) or has already taken it, and the
    // number is never handed to epoll while it is closed or given to another file.
    std::lock_guard<std::mutex> lock(m_mutex);
    const unsigned opening = m_openings.load();
    fd = m_serial_port.load();
    if (fd >= 0 && m_epoll < 0) m_epoll = ::epoll_create1(EPOLL_CLOEXEC);
    if (fd >= 0 && m_epoll >= 0) {
      inSet = fd == m_epollPort && opening == m_epollOpening;
      if (!inSet) {
        // A port opened anew (perhaps under the old number): a closed one has left the
        // set by itself.
        if (m_epollPort >= 0) (void)::epoll_ctl(m_epoll, EPOLL_CTL_DEL, m_epollPort, nullptr);
        m_epollPort = -1;
        m_epollOpening = opening;
        epoll_event port{};
        port.events = EPOLLIN | EPOLLET;
        port.data.fd = fd;
        inSet = ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &port) == 0;
        if (inSet) {
          m_epollPort = fd;
          m_hungUp = false;
        }
      }
    }
  }
  if (!inSet) return WaitForInput(timeoutMs, wakeFd);
  if (m_hungUp) return Wait::kHangUp;
  if (wakeFd != m_epollWake) {
    if (m_epollWake >= 0) (void)::epoll_ctl(m_epoll, EPOLL_CTL_DEL, m_epollWake, nullptr);
    m_epollWake = -1;
    epoll_event wake{};
    wake.events = EPOLLIN;
    wake.data.fd = wakeFd;
    if (wakeFd >= 0 && ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, wakeFd, &wake) == 0) m_epollWake = wakeFd;
  }
  epoll_event events[2];
  int rc;
  do {
    rc = ::epoll_wait(m_epoll, events, 2, timeoutMs);
  } while (rc < 0 && errno == EINTR);
  Wait result = Wait::kTimeout;
  for (int i = 0; i < rc; ++i) {
    if (events[i].data.fd == fd) {
      if (events[i].events & (EPOLLHUP | EPOLLERR)) {
        m_hungUp = true;
        return Wait::kHangUp;
      }
      result = Wait::kInput;
    } else if (result == Wait::kTimeout) {
      result = Wait::kWoken;
    }
  }
  return result;
}

}  // namespace PlatformCore
