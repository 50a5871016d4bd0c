// The device's seams: the real uinput node (below the sandbox root) and CLOCK_MONOTONIC
// with a timerfd.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "Paths.h"
#include "Seams.h"

namespace Glimtap {

namespace {

// Each method hands its arguments to the system call of the same name and returns what that gives;
// only open changes one, sending its path through rootPath.
class DeviceSink final : public UinputSink {
 public:
  int open(const char* path, int flags) override { return ::open(rootPath(path).c_str(), flags); }
  int ioctl(int fd, unsigned long request, unsigned long argument) override { return ::ioctl(fd, request, argument); }
  ssize_t write(int fd, const void* data, size_t size) override { return ::write(fd, data, size); }
  int close(int fd) override { return ::close(fd); }
};

// Owns the timer descriptor until destruction, so copying is deleted: a second owner would close
// the same descriptor again.
class MonotonicClock final : public Clock {
 public:
  explicit MonotonicClock(int fd) : m_fd(fd) {}
  ~MonotonicClock() override {
    if (::close(m_fd) != 0) std::fprintf(stderr, "glimtap: couldn't delete timer\n");
  }
  MonotonicClock(const MonotonicClock&) = delete;
  MonotonicClock& operator=(const MonotonicClock&) = delete;

  uint64_t nowMs() override {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // Whole milliseconds, rounded down: 5 s and 7,900,000 ns give 5007.
    return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
  }
  int fd() const override { return m_fd; }
  bool arm(uint64_t ms) override {
    itimerspec setting{};
    // The time is split because tv_nsec must stay below 1,000,000,000: 1500 ms becomes 1 s and
    // 500,000,000 ns. it_interval stays zero, so the timer fires once and has to be armed again
    // for each later due time.
    setting.it_value.tv_sec = static_cast<time_t>(ms / 1000);
    setting.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
    // An all-zero setting would disarm instead.
    if (ms == 0) setting.it_value.tv_nsec = 1;
    return ::timerfd_settime(m_fd, 0, &setting, nullptr) == 0;
  }
  void disarm() override {
    const itimerspec off{};
    (void)::timerfd_settime(m_fd, 0, &off, nullptr);  // cannot fail on our own descriptor
  }
  void acknowledge() override {
    // Reading resets the expiry count. Left unread, the descriptor would stay readable and poll
    // would return at once every time.
    uint64_t expirations = 0;
    (void)::read(m_fd, &expirations, sizeof expirations);  // non-blocking: a disarm may have come first
  }

 private:
  int m_fd;
};

}  // namespace

std::unique_ptr<UinputSink> makeUinputSink() { return std::make_unique<DeviceSink>(); }

std::unique_ptr<Clock> makeClock() {
  // The same clock as nowMs, so waits worked out from its readings run at the timer's pace.
  const int fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd < 0) {
    std::fprintf(stderr, "glimtap: couldn't create timer\n");
    return nullptr;
  }
  return std::make_unique<MonotonicClock>(fd);
}

}  // namespace Glimtap
