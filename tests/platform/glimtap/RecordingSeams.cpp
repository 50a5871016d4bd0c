// The tests' seams of the glimtap module: every uinput call is recorded (no device is
// touched) and the clock stands still until the test moves it. Linked into the module's
// test variant in place of DeviceSeams.cpp.
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "Recording.h"
#include "Seams.h"

namespace {

using GlimtapTest::CallKind;
using GlimtapTest::SinkCall;

class DrivenClock;

class Control final : public GlimtapTest::Recording {
 public:
  void reset() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
    m_failures.clear();
    m_open.clear();
    m_openFd = 7;
    m_failArming = false;
    m_now = GlimtapTest::kClockStartMs;
    m_deadline.reset();
  }
  std::vector<SinkCall> calls() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }
  void openGives(int fd) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openFd = fd;
  }
  void failNext(CallKind kind, unsigned long request, int error, int skipping) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failures.push_back({kind, request, error, skipping});
  }
  void failArming(bool fail) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failArming = fail;
  }
  uint64_t nowMs() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_now;
  }
  bool advance(uint64_t ms) override;
  std::optional<uint64_t> armedIn() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_clock == nullptr || !m_deadline) return std::nullopt;
    return *m_deadline - m_now;
  }

  // The sink's calls.
  int record(SinkCall call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    call.atMs = m_now;
    int result = 0;
    switch (call.kind) {
      case CallKind::Open:
        result = m_openFd;
        break;
      case CallKind::Write:
        result = static_cast<int>(call.size);
        [[fallthrough]];
      case CallKind::Ioctl:
      case CallKind::Close:
        call.afterClose = m_open.count(call.fd) == 0;
        break;
    }
    for (auto failure = m_failures.begin(); failure != m_failures.end(); ++failure) {
      if (failure->kind != call.kind || (failure->request != 0 && failure->request != call.request)) continue;
      if (failure->skipping-- > 0) break;
      errno = failure->error;
      result = -1;
      m_failures.erase(failure);
      break;
    }
    if (result >= 0 && call.kind == CallKind::Open) m_open.insert(result);
    if (call.kind == CallKind::Close) m_open.erase(call.fd);
    m_calls.push_back(std::move(call));
    return result;
  }

  // The clock's side.
  void attach(DrivenClock* clock) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = clock;
    m_deadline.reset();
  }
  void detach(DrivenClock* clock) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_clock != clock) return;
    m_clock = nullptr;
    m_deadline.reset();
    m_settled.notify_all();
  }
  bool arm(uint64_t ms) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_failArming) {
      errno = EINVAL;
      return false;
    }
    m_deadline = m_now + ms;
    return true;
  }
  void disarm() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deadline.reset();
  }
  void acknowledge(int fd) {
    std::lock_guard<std::mutex> lock(m_mutex);
    uint64_t count = 0;
    (void)::read(fd, &count, sizeof count);
    m_consumed = m_fired;
  }
  void settled() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handled = m_consumed;
    m_settled.notify_all();
  }

 private:
  struct Failure {
    CallKind kind;
    unsigned long request;
    int error;
    int skipping;
  };

  std::mutex m_mutex;
  std::condition_variable m_settled;
  std::vector<SinkCall> m_calls;
  std::vector<Failure> m_failures;
  std::set<int> m_open;
  int m_openFd{7};
  bool m_failArming{false};
  uint64_t m_now{GlimtapTest::kClockStartMs};
  DrivenClock* m_clock{nullptr};
  std::optional<uint64_t> m_deadline;  // absolute
  uint64_t m_fired{0};
  uint64_t m_consumed{0};
  uint64_t m_handled{0};
};

Control& control() {
  static Control instance;
  return instance;
}

class RecordingSink final : public Glimtap::UinputSink {
 public:
  int open(const char* path, int flags) override {
    SinkCall call;
    call.kind = CallKind::Open;
    call.path = path;
    call.flags = flags;
    return control().record(std::move(call));
  }
  int ioctl(int fd, unsigned long request, unsigned long argument) override {
    SinkCall call;
    call.kind = CallKind::Ioctl;
    call.fd = fd;
    call.request = request;
    call.argument = argument;
    return control().record(std::move(call));
  }
  ssize_t write(int fd, const void* data, size_t size) override {
    SinkCall call;
    call.kind = CallKind::Write;
    call.fd = fd;
    call.size = size;
    if (size == sizeof(input_event)) std::memcpy(&call.event, data, size);
    if (size == sizeof(uinput_user_dev)) {
      const auto* device = static_cast<const uinput_user_dev*>(data);
      call.deviceName.assign(device->name, strnlen(device->name, sizeof device->name));
      call.busType = device->id.bustype;
    }
    return control().record(std::move(call));
  }
  int close(int fd) override {
    SinkCall call;
    call.kind = CallKind::Close;
    call.fd = fd;
    return control().record(std::move(call));
  }
};

class DrivenClock final : public Glimtap::Clock {
 public:
  explicit DrivenClock(int fd) : m_fd(fd) { control().attach(this); }
  ~DrivenClock() override {
    control().detach(this);
    ::close(m_fd);
  }
  DrivenClock(const DrivenClock&) = delete;
  DrivenClock& operator=(const DrivenClock&) = delete;

  uint64_t nowMs() override { return control().nowMs(); }
  int fd() const override { return m_fd; }
  bool arm(uint64_t ms) override { return control().arm(ms); }
  void disarm() override { control().disarm(); }
  void acknowledge() override { control().acknowledge(m_fd); }
  void settled() override { control().settled(); }

 private:
  int m_fd;
};

bool Control::advance(uint64_t ms) {
  std::unique_lock<std::mutex> lock(m_mutex);
  const uint64_t target = m_now + ms;
  while (m_clock != nullptr && m_deadline && *m_deadline <= target) {
    m_now = *m_deadline;
    m_deadline.reset();
    const uint64_t fired = ++m_fired;
    const uint64_t one = 1;
    if (::write(m_clock->fd(), &one, sizeof one) != sizeof one) return false;
    if (!m_settled.wait_for(lock, std::chrono::seconds(20), [&] { return m_handled >= fired || m_clock == nullptr; }))
      return false;
  }
  m_now = target;
  return true;
}

}  // namespace

namespace Glimtap {

std::unique_ptr<UinputSink> makeUinputSink() { return std::make_unique<RecordingSink>(); }

std::unique_ptr<Clock> makeClock() {
  const int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (fd < 0) {
    std::fprintf(stderr, "glimtap: couldn't create timer\n");
    return nullptr;
  }
  return std::make_unique<DrivenClock>(fd);
}

}  // namespace Glimtap

extern "C" __attribute__((visibility("default"))) GlimtapTest::Recording* glimtap_recording() { return &control(); }
