#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "balance/system/core/SYS_CallRecorder.h"

namespace {

using BalanceBusiness::SYS_CallRecorder;
using namespace std::chrono_literals;

// Holds its first call until released.
class HeldRecorder : public BalanceBusiness::SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override {
    last = call;
    entered.set_value();
    release.get_future().wait();
  }
  std::string last;
  std::promise<void> entered;
  std::promise<void> release;
};

TEST(CallRecorder, TakingTheRecorderAwayWaitsForACallStillInIt) {
  HeldRecorder held;
  SYS_CallRecorder::Set(&held);
  std::thread caller([] { SYS_CallRecorder::Record("OnSwitch", 9); });
  held.entered.get_future().wait();
  std::atomic<bool> removed{false};
  std::thread remover([&] {
    SYS_CallRecorder::Set(nullptr);
    removed.store(true);
  });
  // Removed now, the recorder could be destroyed under the call still running in it.
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(removed.load());
  held.release.set_value();
  remover.join();
  caller.join();
  EXPECT_TRUE(removed.load());
  EXPECT_EQ(held.last, "OnSwitch 9");
  EXPECT_FALSE(SYS_CallRecorder::IsSet());
  SYS_CallRecorder::Record("AfterwardsNothing");  // no recorder: nothing is called
}

}  // namespace
