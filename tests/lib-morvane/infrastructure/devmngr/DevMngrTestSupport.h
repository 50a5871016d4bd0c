#pragma once
// Stand-ins for the device manager tests: a channel device fed through a pipe (so the
// polling thread can wait on it), recorders for the command handlers, log capture and
// waiting with a deadline.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "command/CMD_AccessRight.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_CommonCommandHandler.h"
#include "command/CMD_DazudorezCommandMngr.h"
#include "command/CMD_FootSwitchCommandMngr.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "rtos/COR_CommandQueue.h"

namespace DevMngrTest {

using namespace std::chrono_literals;

// Waits until the condition holds, at most the limit; its last value.
inline bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5000ms) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) return condition();
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// Collects what the logger writes to the console while it lives.
class LogCapture {
 public:
  LogCapture() { testing::internal::CaptureStdout(); }
  ~LogCapture() {
    if (!m_taken) (void)testing::internal::GetCapturedStdout();
  }
  std::string take() {
    m_taken = true;
    return testing::internal::GetCapturedStdout();
  }

 private:
  bool m_taken{false};
};

class FakeDevice : public PlatformCore::DEV_DeviceBase_C {
 public:
  explicit FakeDevice(const std::string& name) : DEV_DeviceBase_C(name) {
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
      m_readFd = fds[0];
      m_writeFd = fds[1];
    }
  }
  ~FakeDevice() override {
    if (m_readFd >= 0) ::close(m_readFd);
    if (m_writeFd >= 0) ::close(m_writeFd);
  }

  bool Init() override {
    (void)InitializeRxQueue(300);
    SetState(PlatformCore::DEV_STATE_CONNECTED);
    return true;
  }
  bool OpenDevice() override {
    ++opens;
    return openResult.load();
  }
  bool CloseDevice() override {
    if (closeGate) closeGate();
    ++closes;
    if (closeResult.load()) SetState(PlatformCore::DEV_STATE_NOT_CONNECTED);
    return closeResult.load();
  }
  bool DestoryDevice() override {
    ++destroys;
    return destroyResult.load();
  }
  bool ConnectDevice() override {
    if (connectGate) connectGate();
    ++connects;
    if (!connectResult.load()) return false;
    SetState(PlatformCore::DEV_STATE_CONNECTED);
    return true;
  }
  bool SetDeviceParam(const void* parameters) override {
    lastParameters = parameters;
    return true;
  }
  bool setTimeouts(unsigned, unsigned, unsigned, unsigned) override { return true; }
  bool SendData(const std::string& text) override {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_writes.push_back(text);
    }
    m_changed.notify_all();
    if (destructOnSend.load()) m_bHaveBeenDestructed.store(true);
    return sendResult.load();
  }
  bool SendRawData(const char* data, int length) override {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_writes.emplace_back(data, static_cast<size_t>(length));
    }
    m_changed.notify_all();
    return false;  // the manager does not report it
  }
  int ReceiveData(char* buffer, unsigned size) override {
    ++reads;
    const ssize_t n = ::read(m_readFd, buffer, size);
    return n > 0 ? static_cast<int>(n) : 0;
  }
  int GetAvailableFootSwitchCommandData() override {
    int expected = presses.load();
    while (expected > 0 && !presses.compare_exchange_weak(expected, expected - 1)) {
    }
    return expected > 0 ? 1 : 0;
  }
  bool FlushAllBuffer() override {
    ++flushes;
    return true;
  }
  int GetPollDescriptor() const override { return m_readFd; }

  void feed(const std::string& bytes) { (void)!::write(m_writeFd, bytes.data(), bytes.size()); }
  void setState(int state) { SetState(state); }
  std::vector<std::string> writes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes;
  }
  // All writes joined.
  std::string output() {
    std::string all;
    for (const auto& write : writes()) all += write;
    return all;
  }
  bool waitForOutput(const std::string& text, std::chrono::milliseconds limit = 5000ms) {
    return waitFor([&] { return output().find(text) != std::string::npos; }, limit);
  }
  void clearWrites() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writes.clear();
  }

  std::atomic<bool> openResult{true};
  std::atomic<bool> closeResult{true};
  std::atomic<bool> destroyResult{true};
  std::atomic<bool> connectResult{true};
  std::atomic<bool> sendResult{true};
  std::atomic<bool> destructOnSend{false};
  std::atomic<int> presses{0};
  std::atomic<int> opens{0}, closes{0}, destroys{0}, connects{0}, reads{0}, flushes{0};
  const void* lastParameters{nullptr};
  std::function<void()> closeGate;
  std::function<void()> connectGate;  // runs on the polling thread, in its cycle

 private:
  int m_readFd{-1};
  int m_writeFd{-1};
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_writes;
};

inline std::shared_ptr<FakeDevice> makeDevice(const std::string& name) {
  auto device = std::make_shared<FakeDevice>(name);
  (void)device->Init();
  return device;
}

// Runs the common (kind 0) commands of the tests: records them and answers A.
class RecordingCommands : public SecurityCore::CMD_CommonCommandHandler_I {
 public:
  struct Call {
    int connection;
    std::string name;
    std::string parameters;
  };
  int ProcessCommandEvent(int connection, const char* name, const char* parameters) override {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_calls.push_back({connection, name, parameters ? parameters : ""});
    }
    {
      // Held while the hook runs: once setHook returns, the old hook is not running.
      std::lock_guard<std::mutex> lock(m_hookMutex);
      if (m_hook) m_hook(connection, name);
    }
    return SecurityCore::CMD_REPLY_A;
  }
  void setHook(std::function<void(int, const std::string&)> hook) {
    std::lock_guard<std::mutex> lock(m_hookMutex);
    m_hook = std::move(hook);
  }
  bool IsStandbyMode() override { return false; }
  std::vector<Call> calls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }

 private:
  std::mutex m_mutex;
  std::vector<Call> m_calls;
  std::mutex m_hookMutex;
  std::function<void(int, const std::string&)> m_hook;
};

class RecordingDazudorez : public PlatformCore::CMD_DazudorezCommandHandler_I {
 public:
  bool ProcessCommand(int connection, const char* word, const char* parameters,
                      SecurityCore::CMD_CommandSet_E set) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(std::to_string(connection) + ":" + word + ":" + parameters + ":" +
                      std::to_string(static_cast<int>(set)));
    return true;
  }
  std::vector<std::string> calls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_calls;
};

class RecordingFootSwitch : public PlatformCore::CMD_FootSwitchCommandHandler_I {
 public:
  bool ProcessCommand(int connection, const char* word, const char* data) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(std::to_string(connection) + ":" + word + ":" + data);
    return true;
  }
  std::vector<std::string> calls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_calls;
};

inline void addCommand(const char* name, SecurityCore::CMD_CommandGroup_E group, uint16_t right) {
  SecurityCore::CMD_CommandEntry entry{0, group, SecurityCore::CMD_KIND_COMMON, right, {}};
  std::strncpy(entry.name, name, sizeof entry.name - 1);
  SecurityCore::CMD_CommandMngr_C::Instance()->AddOneCommandInList(entry);
}

// The command core in the state the working balance gives it: the operating rights
// (mask 961) granted, the common commands SI, S and XP0101 (XP group) known.
inline void prepareCommandCore(RecordingCommands& commands) {
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  core->Init();
  SecurityCore::CMD_EnableAccessRight(961);
  SecurityCore::CMD_SetOperatingModeAccess(true);
  core->InstallCommonCommandHandler(&commands);
  if (core->FindCommandEntryByName("SI") == nullptr) {
    addCommand("SI", SecurityCore::CMD_GROUP_STANDARD, 1);
    addCommand("S", SecurityCore::CMD_GROUP_STANDARD, 1);
    addCommand("XD11", SecurityCore::CMD_GROUP_XD, 1);
    addCommand("XP0101", SecurityCore::CMD_GROUP_XP, 2);
  }
}

inline void releaseCommandCore() {
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  core->InstallCommonCommandHandler(nullptr);
  SecurityCore::CMD_Reset_AccessRight();
  SecurityCore::CMD_SetOperatingModeAccess(false);
}

}  // namespace DevMngrTest
