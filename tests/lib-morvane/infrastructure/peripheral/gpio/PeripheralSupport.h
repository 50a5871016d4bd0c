#pragma once
// Helpers of the peripheral tests: the log lines written while a capture lives, and a
// GPIO backend that keeps a time-stamped history of every line.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "device/peripheral/linux/DEV_GPIOBackend.h"

namespace peripheral_test {

class LogCapture {
 public:
  LogCapture() { testing::internal::CaptureStdout(); }
  ~LogCapture() {
    if (!m_taken) (void)testing::internal::GetCapturedStdout();
  }
  std::string Take() {
    m_taken = true;
    return testing::internal::GetCapturedStdout();
  }

 private:
  bool m_taken{false};
};

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One chip per backend; every chip name opens unless it is in refused.
class FakeGPIO final : public PlatformCore::device::DEV_GPIOBackend_I {
 public:
  using Clock = std::chrono::steady_clock;
  struct Event {
    unsigned line;
    int level;
    Clock::time_point at;
  };
  struct LineState {
    unsigned offset{0};
    int use{0};  // 0 free, 1 input, 2 output
  };

  std::vector<std::string> refused;

  Chip OpenChip(const std::string& name) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& r : refused)
      if (r == name) return nullptr;
    ++opens;
    for (unsigned i = 0; i < m_lines.size(); ++i) m_lines[i] = LineState{i, 0};
    return &m_lines;
  }
  void CloseChip(Chip) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++closes;
  }
  Line GetLine(Chip chip, unsigned offset) override {
    if (chip == nullptr || offset >= m_lines.size()) return nullptr;
    return &m_lines[offset];
  }
  bool RequestInput(Line line, const char* consumer) override { return Request(line, consumer, 1); }
  bool RequestOutput(Line line, const char* consumer, int) override { return Request(line, consumer, 2); }
  bool SetValue(Line line, int value) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto* state = static_cast<LineState*>(line);
    if (state->use != 2 || failSet) return false;
    m_history.push_back(Event{state->offset, value, Clock::now()});
    m_changed.notify_all();
    return true;
  }
  int GetValue(Line line) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto* state = static_cast<LineState*>(line);
    if (state->use != 1) return -1;
    return inputs.count(state->offset) ? inputs[state->offset] : 0;
  }
  void Release(Line line) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    static_cast<LineState*>(line)->use = 0;
    ++releases;
  }

  std::vector<Event> History() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_history;
  }
  // Waits until the history holds count events; false at the deadline.
  bool WaitForEvents(size_t count, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_history.size() >= count; });
  }

  int opens{0}, closes{0}, releases{0};
  std::map<unsigned, int> requests;  // per offset
  std::vector<std::string> consumers;
  std::map<unsigned, int> inputs;
  bool failSet{false};

 private:
  bool Request(Line line, const char* consumer, int use) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto* state = static_cast<LineState*>(line);
    ++requests[state->offset];
    consumers.emplace_back(consumer ? consumer : "");
    if (state->use != 0) return false;
    state->use = use;
    return true;
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::array<LineState, 64> m_lines{};
  std::vector<Event> m_history;
};

// Installs a fake for the drivers a test creates, and removes it afterwards.
class FakeGPIOInstalled {
 public:
  FakeGPIOInstalled() : fake(std::make_shared<FakeGPIO>()) { PlatformCore::device::DEV_GPIOInstallBackend(fake); }
  ~FakeGPIOInstalled() { PlatformCore::device::DEV_GPIOInstallBackend(nullptr); }
  std::shared_ptr<FakeGPIO> fake;
};

}  // namespace peripheral_test
