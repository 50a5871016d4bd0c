// The weight commands over TCP against the weighing-module simulator, byte for byte:
// one-shot and repeated replies, the update rate and transfer flag, the change
// thresholds, and repeated output on two connections at different rates.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <regex>
#include <thread>

#include "KvelSystem.h"
#include "command/CMD_CommonCommandMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace {

using kvel_test::KvelSystem;
using kvel_test::LineClient;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

class KvelWeight : public KvelSystem {
 protected:
  void Load(double grams) {
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    // Wait until the platform has seen the settled load.
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
      const auto stable = PlatformCore::CMD_CommonCommandMngr_C::Instance()->GetLastStableWeight();
      if (stable.stable != 0 && std::abs(stable.grossWeight - grams) < 0.005) return;
      std::this_thread::sleep_for(50ms);
    }
    FAIL() << "no stable " << grams << " g";
  }
  std::string One(const std::string& line, std::chrono::milliseconds limit = 10s) {
    client.Send(line);
    std::string reply;
    return client.Line(reply, limit) ? reply : "<none>";
  }
};

TEST_F(KvelWeight, OneShotRepliesByteForByte) {
  Load(100);
  EXPECT_EQ(One("S"), "S S     100.00 g");
  EXPECT_EQ(One("SI"), "S S     100.00 g");
  EXPECT_EQ(One("SU"), "S S     100.00 g");
  EXPECT_EQ(One("S 1"), "S L");
  EXPECT_EQ(One("SI 1"), "SI L");
}

// The module's state reports, as its balance-state notices carry them: kind in the
// high byte, value in the low byte.
void ModuleState(int kind, int value) {
  PlatformCore::WP_BalanceMngr_C::Instance()->BalanceStateHandler(static_cast<uint16_t>(kind << 8 | value));
}

TEST_F(KvelWeight, DuringAnAdjustmentEveryWeightWordIsRefusedAndDuringATareSI) {
  Load(100);
  ModuleState(2, 4);  // adjustment
  for (const char* word : {"S", "SI", "SIR", "UPD", "SU", "ST"}) {
    EXPECT_EQ(One(word), std::string(word) + " I") << word;
  }
  ModuleState(2, 3);  // tare running
  EXPECT_EQ(One("SI"), "SI I");
  EXPECT_EQ(One("SIU"), "SIU I");
  ModuleState(2, 1);
  EXPECT_EQ(One("SI"), "S S     100.00 g");
}

TEST_F(KvelWeight, LegalForTradeUnderloadAndTheDisplayedUnit) {
  Load(100);
  const auto milligram = PlatformCore::WP_WeighingUnit_I::ParseUnit("mg");
  ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::SetActivateUnit(1, milligram), 0);
  EXPECT_EQ(One("SIU"), "S S     100000 mg");
  EXPECT_EQ(One("SI"), "S S     100.00 g");  // the definition unit
  Load(-0.01);
  ModuleState(1, 2);
  EXPECT_EQ(One("S"), "S -");
  ModuleState(1, 0);
  EXPECT_EQ(One("S"), "S S      -0.01 g");
}

TEST_F(KvelWeight, SWaitsForAStableWeight) {
  Load(100);
  SimCall("set_unstable", "\"on\": true");
  std::this_thread::sleep_for(500ms);
  const std::string dynamic = One("SI");
  EXPECT_EQ(dynamic.rfind("S D ", 0), 0u) << dynamic;
  client.Send("S");
  std::string line;
  EXPECT_FALSE(client.Line(line, 1500ms)) << line;
  SimCall("set_unstable", "\"on\": false");
  ASSERT_TRUE(client.Line(line, 10s));
  EXPECT_EQ(line, "S S     100.00 g");
  EXPECT_TRUE(client.UntilQuiet(800ms).empty());
}

TEST_F(KvelWeight, OverloadAndUnderload) {
  SimCall("set_load", "\"grams\": 100000, \"settle_ms\": 0");
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(One("S"), "S +");
  EXPECT_EQ(One("SI"), "S +");
  SimCall("set_load", "\"grams\": -100000, \"settle_ms\": 0");
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(One("S"), "S -");
}

TEST_F(KvelWeight, UpdateRateAndTransferFlag) {
  EXPECT_EQ(One("UPD"), "UPD A 1.0");
  EXPECT_EQ(One("UPD 50"), "UPD A");
  EXPECT_EQ(One("UPD"), "UPD A 20.0");
  EXPECT_EQ(One("UPD 0.05"), "UPD L");
  EXPECT_EQ(One("UPD x"), "UPD L");
  EXPECT_EQ(One("ST 1"), "ST A");
  EXPECT_EQ(One("ST"), "ST A 1");
  EXPECT_EQ(One("ST 2"), "ST L");
}

TEST_F(KvelWeight, ChangeThresholds) {
  EXPECT_EQ(One("SNR 0.001 g"), "SNR L");
  EXPECT_EQ(One("SNR 1 xyz"), "SNR L");
  EXPECT_EQ(One("SR 1 xyz"), "SR L");
  EXPECT_EQ(One("SR 1000000 g"), "SR L");  // above the weighing range
}

TEST_F(KvelWeight, SNRAnswersOnlyChangesBeyondTheThreshold) {
  Load(100);
  client.Send("SNR 1 g");
  std::string line;
  ASSERT_TRUE(client.Line(line, 10s));
  EXPECT_EQ(line, "S S     100.00 g");
  Load(100.5);
  EXPECT_TRUE(client.UntilQuiet(1s).empty());
  Load(101.5);
  ASSERT_TRUE(client.Line(line, 10s));
  EXPECT_EQ(line, "S S     101.50 g");
  EXPECT_EQ(One("SI"), "S S     101.50 g");  // ends the request
  EXPECT_TRUE(client.UntilQuiet(1s).empty());
}

TEST_F(KvelWeight, SUMAndSXIR) {
  Load(100);
  EXPECT_EQ(One("SUM"), "S S     100.00 g");
  client.Send("SXIR");
  std::string line;
  ASSERT_TRUE(client.Line(line, 10s));
  EXPECT_EQ(line, "SX S G    100.00 g    N    100.00 g    T      0.00 g");
  EXPECT_EQ(One("SI"), "S S     100.00 g");
  (void)client.UntilQuiet(500ms);
}

TEST_F(KvelWeight, SIRRepeatsUntilSIAndTheImmediateStreamFollows) {
  Load(100);
  client.Send("SIR");
  const Lines repeated = client.Count(3, 10s);
  ASSERT_EQ(repeated.size(), 3u);
  for (const auto& line : repeated) EXPECT_EQ(line, "S S     100.00 g");
  EXPECT_EQ(SimState("immediate"), "true");
  client.Send("SI");
  // What was on its way, then the SI reply, then nothing.
  const Lines tail = client.UntilQuiet(1500ms);
  ASSERT_FALSE(tail.empty());
  EXPECT_EQ(tail.back(), "S S     100.00 g");
  EXPECT_LE(tail.size(), 3u);
  EXPECT_EQ(SimState("immediate"), "false");
}

TEST_F(KvelWeight, TwoConnectionsKeepTheirOwnRates) {
  Load(100);
  const unsigned short port = AddHostChannel();
  ASSERT_NE(port, 0);
  LineClient second;
  ASSERT_TRUE(second.Connect(port));
  EXPECT_EQ(One("UPD 20"), "UPD A");
  client.Send("SIR");
  second.Send("SIR");
  const auto start = std::chrono::steady_clock::now();
  size_t fast = 0, slow = 0;
  std::string line;
  while (std::chrono::steady_clock::now() - start < 3s) {
    while (client.Line(line, 10ms)) {
      EXPECT_EQ(line, "S S     100.00 g");
      ++fast;
    }
    while (second.Line(line, 10ms)) {
      EXPECT_EQ(line, "S S     100.00 g");
      ++slow;
    }
  }
  EXPECT_GE(slow, 2u);
  EXPECT_GE(fast, 5 * slow) << fast << " against " << slow;

  // Stopping one keeps the other.
  client.Send("SI");
  (void)client.UntilQuiet(800ms);
  EXPECT_EQ(second.Count(2, 5s).size(), 2u);
  EXPECT_EQ(SimState("immediate"), "true");
  second.Send("SI");
  (void)second.UntilQuiet(1500ms);
  EXPECT_EQ(SimState("immediate"), "false");
}

TEST_F(KvelWeight, StopAllWeightRequestEndsTheRepeatedOutput) {
  Load(100);
  client.Send("SIR");
  ASSERT_EQ(client.Count(1, 10s).size(), 1u);
  PlatformCore::CMD_CommonCommandMngr_C::Instance()->StopAllWeightRequest();
  (void)client.UntilQuiet(1500ms);
  EXPECT_FALSE(PlatformCore::CMD_CommonCommandMngr_C::Instance()->IsWeightRequestProcessing());
  EXPECT_EQ(SimState("immediate"), "false");
}

TEST_F(KvelWeight, AStoredRateIsPutBackToOneAtStartUp) {
  EXPECT_EQ(One("UPD 5"), "UPD A");
  // The next start-up reads it.
  PlatformCore::CMD_CommonCommandMngr_C::Instance()->InitConnection_UPD();
  EXPECT_EQ(One("UPD"), "UPD A 1.0");
  struct {
    uint16_t connection;
    uint8_t reserved[6];
    double rate;
  } stored{};
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ReadNVUserData(40004, &stored, static_cast<uint16_t>(connection), 1,
                                                                sizeof stored),
            0);
  EXPECT_EQ(stored.rate, 1.0);
}

TEST_F(KvelWeight, WeightsAndRequestsFromSeveralThreadsGiveWholeLines) {
  Load(100);
  const unsigned short port = AddHostChannel();
  ASSERT_NE(port, 0);
  LineClient second;
  ASSERT_TRUE(second.Connect(port));
  std::atomic<bool> stop{false};
  // More weights than the module sends, from a thread of its own.
  std::thread feeder([&] {
    auto* manager = PlatformCore::CMD_CommonCommandMngr_C::Instance();
    while (!stop.load()) {
      manager->HandleWeightRequest(PlatformCore::WP_WeightMngr_C::Instance()->CopyRawWeight());
      std::this_thread::sleep_for(1ms);
    }
  });
  const std::regex whole(
      R"(S [SD] +-?[0-9]+\.[0-9]{2} g|SX [SD] G +-?[0-9.]+ g    N +-?[0-9.]+ g    T +-?[0-9.]+ g|UPD A( [0-9.]+)?|ST A( [01])?|S I)");
  // The lines are read until a gap or for a bounded time: a stream of 20 lines a second
  // leaves no gap of 60 ms, and reading it whole made the test's time a matter of chance.
  auto drain = [&](LineClient& host, std::chrono::milliseconds gap, std::chrono::milliseconds most,
                   std::vector<std::string>& bad) {
    const auto until = std::chrono::steady_clock::now() + most;
    std::string line;
    while (std::chrono::steady_clock::now() < until && host.Line(line, gap)) {
      if (!std::regex_match(line, whole)) bad.push_back(line);
    }
  };
  auto drive = [&](LineClient& host, const std::vector<std::string>& script, std::vector<std::string>& bad) {
    for (int round = 0; round < 6; ++round) {
      for (const auto& command : script) {
        host.Send(command);
        drain(host, 60ms, 250ms, bad);
      }
    }
    host.Send("SI");
    drain(host, 500ms, 5s, bad);
  };
  std::vector<std::string> badFirst, badSecond;
  std::thread other([&] { drive(second, {"SIR", "UPD 20", "SXIR", "S", "SIR", "UPD 1"}, badSecond); });
  drive(client, {"UPD 20", "SIR", "SI", "SXIR", "SU", "SIR"}, badFirst);
  other.join();
  stop.store(true);
  feeder.join();
  EXPECT_TRUE(badFirst.empty()) << badFirst.front();
  EXPECT_TRUE(badSecond.empty()) << badSecond.front();
  EXPECT_FALSE(PlatformCore::CMD_CommonCommandMngr_C::Instance()->IsRepeatRunning());
}

}  // namespace
