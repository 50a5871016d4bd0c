#pragma once
// The business fixture with the call recorder installed, the error handler created and
// its thread started, a fake clock writer and a fake weighing-module node.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BusinessFixture.h"
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/system/statemachine/SYS_StateMachine.h"

namespace BusinessTest {

class CallLog : public BalanceBusiness::SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_calls.push_back(call);
    }
    m_changed.notify_all();
    if (hook) hook(call);
  }
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }
  // The calls that start with prefix, in order.
  std::vector<std::string> Calls(const std::string& prefix);
  void Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
  }
  // Waits (10 s at most) until the call has been recorded.
  bool WaitFor(const std::string& call);
  // Runs after the call is noted, on the calling thread. Set before any call runs.
  std::function<void(const std::string&)> hook;

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_calls;
};

class FakeNode : public BalanceBusiness::SYS_ModuleNodeControl_I {
 public:
  bool Start() override;
  bool Stop() override;
  std::atomic<int> starts{0};
  std::atomic<int> stops{0};
  std::atomic<bool> running{false};
  std::thread::id lastThread() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_thread;
  }

 private:
  std::mutex m_mutex;
  std::thread::id m_thread;
};

class FakeClock : public BalanceBusiness::SYS_ClockWriter_I {
 public:
  bool SetSystemClock(const Utilities::SYS_Clock_ST& local) override;
  void SetModuleClock(const Utilities::SYS_Clock_ST& local) override;
  std::vector<std::string> Writes();

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_writes;
};

// Records each driver call in the call log; answers as set.
class FakeDrivers : public BalanceBusiness::SYS_PeripheralDrivers_I {
 public:
  explicit FakeDrivers(CallLog& log) : m_log(log) {}
  bool BacklightSetBrightness(unsigned level) override { return Note("BacklightSetBrightness", level); }
  bool BuzzerInit(unsigned volume) override { return Note("BuzzerInit", volume); }
  bool BeepOnKey() override { return Note("BeepOnKey"); }
  bool BeepOnStability() override { return Note("BeepOnStability"); }
  bool BeepOnFeedback() override { return Note("BeepOnFeedback"); }
  bool LedOpen() override { return Note("LedOpen"); }
  bool LedSetEnabled(bool on) override { return Note("LedSetEnabled", on); }
  bool LedSetGreenEnabled(bool on) override { return Note("LedSetGreenEnabled", on); }
  bool LedSetBrightness(unsigned level) override { return Note("LedSetBrightness", level); }
  bool LedSetColor(unsigned colour, bool blinking) override {
    return Note("LedSetColor " + std::to_string(colour), blinking);
  }
  bool CoolingOpen() override { return Note("CoolingOpen"); }
  bool CoolingSetPeltierKind(unsigned kind) override { return Note("CoolingSetPeltierKind", kind); }
  bool CoolingStart(unsigned peltier, unsigned light) override {
    return Note("CoolingStart " + std::to_string(peltier), light);
  }
  std::atomic<bool> answer{true};

 private:
  bool Note(const std::string& call) {
    m_log.Record(call);
    return answer.load();
  }
  bool Note(const std::string& call, unsigned value) { return Note(call + " " + std::to_string(value)); }
  CallLog& m_log;
};

class StateFixture : public BusinessFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  void SetMode(int mode);
  // Sets the legal-for-trade mode 8 (approved) in the module's parameters.
  void Approve();
  // The bits of the command core's rights word.
  static uint16_t RightsWord();

  CallLog m_log;
  FakeNode m_node;
  FakeClock m_clock;
  FakeDrivers m_drivers{m_log};
};

// Polls (10 s at most) until done is true.
bool Eventually(const std::function<bool()>& done);
std::string Text(const Utilities::SYS_Clock_ST& clock);

}  // namespace BusinessTest
