// Dynamic weighing with its threads together: weights at 80 a second on the weight
// thread, the measuring ticks on the scheduler's, SM1 from a host thread, operation
// events from the message thread and the user interface reading the state; every
// weight that arrives while measuring is counted.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "DynamicBench.h"

namespace DynamicTest {
namespace {

using namespace std::chrono_literals;

class DynamicThreads : public DynamicBench {};

TEST_F(DynamicThreads, EveryWeightAt80ASecondIsCountedWhileTheOtherThreadsRun) {
  Configure({});
  Start();
  const int connection = m_host.Open(m_root->path("/"));
  ASSERT_GE(connection, 0);
  Settle(10);

  std::atomic<bool> started{false};
  std::thread host([&] { started.store(app->DoCommandSM1(connection)); });
  host.join();
  ASSERT_TRUE(started.load());

  constexpr int kWeights = 119;  // 1.5 s at 80 a second, 17 rounds of the pattern
  std::vector<double> nets(kWeights);
  double sum = 0;
  for (int i = 0; i < kWeights; ++i) {
    nets[i] = 10.0 + ((i % 7) - 3) * 0.01;
    sum += nets[i];
  }
  std::atomic<bool> feeding{true};
  std::thread weightThread([&] {
    auto next = std::chrono::steady_clock::now();
    for (double net : nets) {
      next += 12500us;
      std::this_thread::sleep_until(next);
      Feed(net, false);
    }
    feeding.store(false);
  });
  // Two of the three measuring seconds pass while the weights come.
  std::thread scheduler([&] {
    for (int i = 0; i < 2; ++i) {
      std::this_thread::sleep_for(300ms);
      Tick();
    }
  });
  std::thread messages([&] {
    while (feeding.load()) {
      for (uint32_t event : {9u, 3u, 5u, 33u}) Event(event);
      std::this_thread::sleep_for(5ms);
    }
  });
  std::thread screen([&] {
    while (feeding.load()) {
      const auto data = app->GetStateData();
      EXPECT_EQ(data.state, APP_DynamicWeighingState_E_Measuring);
      (void)app->IsProcessing();
      uint16_t seconds = 0;
      (void)app->DoCommandSM4_Get(seconds);
      std::this_thread::sleep_for(2ms);
    }
  });
  weightThread.join();
  scheduler.join();
  messages.join();
  screen.join();
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Measuring);
  Tick();
  ASSERT_EQ(Now(), APP_DynamicWeighingState_E_Result);
  const auto result = app->GetCalculatedWeight();
  EXPECT_EQ(result.count, static_cast<uint32_t>(kWeights));
  EXPECT_NEAR(result.value, sum / kWeights, 1e-9);
  EXPECT_EQ(m_host.Next(), "SM *    10.0000 g   ");
}

}  // namespace
}  // namespace DynamicTest
