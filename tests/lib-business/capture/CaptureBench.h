#pragma once
// The capture manager on the application test bench: weights fed by the test on its
// own thread, the timer scheduler running, a test application that notes its sampling
// time-outs, and the key reports noted beside the balance events in one sequence.

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "AppBench.h"
#include "balance/publish/capture/PUB_CaptureManage.h"
#include "balance/system/core/SYS_CallRecorder.h"

namespace CaptureTest {

class Reports final : public BalanceBusiness::PUB_CaptureSinks_I {
 public:
  void KeyReport(int32_t process) override {
    BalanceBusiness::SYS_CallRecorder::Record("report " + std::to_string(process));
  }
};

class TimeoutApplication final : public AppTest::TestApplication {
 public:
  using AppTest::TestApplication::TestApplication;
  void onSamplingTimeout() override {
    BalanceBusiness::SYS_CallRecorder::Record("onSamplingTimeout");
    std::function<void()> then;
    {
      std::lock_guard<std::mutex> lock(HookMutex());
      then = Hook();
    }
    if (then) then();
  }
  // Runs inside onSamplingTimeout (on the scheduler thread); nullptr: nothing.
  static void SetOnTimeout(std::function<void()> then) {
    std::lock_guard<std::mutex> lock(HookMutex());
    Hook() = std::move(then);
  }

 private:
  static std::mutex& HookMutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::function<void()>& Hook() {
    static std::function<void()> then;
    return then;
  }
};

class CaptureBench : public AppTest::AppBench {
 protected:
  void SetUp() override;
  void TearDown() override;
  static BalanceBusiness::PUB_CaptureManage_C* capture() { return BalanceBusiness::PUB_CaptureManage_C::Instance(); }
  // Events 22, 130 and 131 ("event 130"), key reports ("report 0") and time-outs
  // ("timeout") since the last call, in order.
  std::vector<std::string> Told();
  // The module's approval (legal-for-trade) mode as its state word reports it.
  static void SetLftMode(int mode) { Word(1, mode); }

  Reports m_reports;
};

}  // namespace CaptureTest
