// The capture objects under their three threads at once: weights on a weight thread,
// the stable mode's expiries on the timer scheduler, the print key and the mode
// changes from two more threads. One arming of the stable mode ends in at most one
// capture or one time-out, and a released object tells nobody anything any more.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "CaptureBench.h"

namespace CaptureTest {
namespace {
using namespace BalanceBusiness;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Printed {
  std::shared_ptr<PUB_SampleCaptureManualAll_C> object;
  uint32_t printings{0};
};

TEST_F(CaptureBench, ArmingsWeightsExpiriesAndModeChangesFromFourThreads) {
  SetRequestTimeout(1);
  capture()->initializeCaptureMode(APP_CAPTURE_MODE_STABLE);
  std::atomic<bool> stop{false};
  const auto start = Clock::now();

  std::thread weightsThread([&] {
    uint32_t n = 0;
    while (!stop.load()) {
      // Each 1.5 s: 1.1 s of a load that never settles, then settling loads.
      const auto phase = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count() % 1500;
      const bool stable = phase >= 1100 && n % 5 == 0;
      Feed(50 + (n % 40) * 3.0, stable);
      ++n;
      std::this_thread::sleep_for(2ms);
    }
  });

  std::mutex printedMutex;
  std::vector<Printed> printed;
  std::thread keyThread([&] {
    while (!stop.load()) {
      auto object = capture()->GetCaptureObject();
      if (object) {
        object->On_Printing();
        std::lock_guard<std::mutex> lock(printedMutex);
        bool found = false;
        for (auto& p : printed)
          if (p.object == object) {
            ++p.printings;
            found = true;
          }
        if (!found) printed.push_back({object, 1});
      }
      std::this_thread::sleep_for(30ms);
    }
  });

  std::thread modeThread([&] {
    const APP_CaptureMode_E modes[] = {APP_CAPTURE_MODE_AUTO_STABLE, APP_CAPTURE_MODE_STABLE,
                                       APP_CAPTURE_MODE_IMMEDIATE, APP_CAPTURE_MODE_STABLE};
    uint32_t n = 0;
    while (!stop.load()) {
      std::this_thread::sleep_for(45ms);
      if (n % 3 == 0) capture()->cancelCapture();
      if (n % 20 == 19) capture()->initializeCaptureMode(modes[(n / 20) % 4]);
      ++n;
    }
  });

  std::this_thread::sleep_for(4500ms);
  stop.store(true);
  weightsThread.join();
  keyThread.join();
  modeThread.join();
  capture()->releaseCaptureMode();

  uint32_t stablePrintings = 0;
  uint32_t stableCaptures = 0;
  for (const auto& p : printed) {
    if (p.object->GetMode() != APP_CAPTURE_MODE_STABLE) continue;
    stablePrintings += p.printings;
    stableCaptures += p.object->GetCaptureCount();
    EXPECT_LE(p.object->GetCaptureCount(), p.printings);
  }
  const size_t timeouts = m_notices.Count("OnBalanceEvent 22");
  EXPECT_GT(stablePrintings, 0u);
  EXPECT_LE(stableCaptures + timeouts, stablePrintings) << "an arming gave a capture and a time-out";

  // Released: nothing more from any of them, neither from weights nor from a timer.
  (void)Told();
  for (auto& p : printed) p.object->On_Printing();
  for (int i = 0; i < 5; ++i) Feed(100 + i * 10, i % 2 == 0);
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(Told(), std::vector<std::string>{});
  for (auto& p : printed) EXPECT_EQ(p.object.use_count(), 1) << "the manager still holds a released object";
}

}  // namespace
}  // namespace CaptureTest
