// The command manager under several threads at once, as in the main program: the
// device manager thread processing lines, the weight replies of another thread on the
// same buffers, system states changing the rights, connections closing, and command
// objects replying late from another thread.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "CommandFixture.h"
#include "SecretScan.h"
#include "command/CMD_CommandBase.h"

namespace ReliabilityTest {
namespace {

using namespace SecurityCore;

using TheCommandManagerUnderThreads = CommandManagerTest;

// Checks every send as it happens instead of keeping it: the threads send a lot.
class CheckingChannel : public CMD_ChannelManager_I {
 public:
  void SendRemoteCommand(int connection, const std::string&, const std::string& line) override {
    check(connection, line);
  }
  void SendCommandData(int connection, const std::string& text) override { check(connection, text); }
  void SendCommandDataAndEOL(int connection, const std::string& text) override { check(connection, text); }

  std::atomic<long> sent{0};
  std::atomic<long> badConnection{0};
  std::atomic<size_t> longest{0};

 private:
  void check(int connection, const std::string& text) {
    ++sent;
    if (!CMD_IsValidConnection(connection)) ++badConnection;
    size_t longestSoFar = longest.load();
    while (text.size() > longestSoFar && !longest.compare_exchange_weak(longestSoFar, text.size())) {
    }
  }
};

TEST_F(TheCommandManagerUnderThreads, StaysConsistent) {
  TestSupport::RegisterAccessCode("7319");
  constexpr int kRounds = 1500;
  CMD_SetOperatingModeAccess(true);
  CMD_EnableAccessRight(kWorkingMask);
  std::atomic<bool> stop{false};

  const char* const lines[] = {"S",           "ECHO a b c", "XA0000 6383", "XA0000",       "XA0001", "XA0000 0",
                               "D 12",        "DW 1",       "K",           "FOO",          "   ",    "RC 5",
                               "XM0000 6382", "XM0000 0",   "XD0",         "ABCDEFGHIJKLM"};
  // Three threads process lines of four connections each (the device manager uses
  // one; more prove the mutex holds), until enough lines reached a handler.
  struct Counting : ScriptedCommon {
    int ProcessCommandEvent(int connection, const char* name, const char* parameters) override {
      ++dispatched;
      return ScriptedCommon::ProcessCommandEvent(connection, name, parameters);
    }
    std::atomic<int> dispatched{0};
  } counting;
  manager.InstallCommonCommandHandler(&counting);
  CheckingChannel checking;
  manager.InstallCommandChannelHandler(&checking);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  auto processor = [&](int firstConnection) {
    for (int round = 0;
         round < kRounds || (counting.dispatched.load() < kRounds / 4 && std::chrono::steady_clock::now() < deadline);
         ++round) {
      const int connection = firstConnection + (round % 4);
      (void)manager.ProcessCommand(connection, lines[round % std::size(lines)], CMD_COMMANDSET_KVEL);
    }
  };
  // Repeated weight replies built piece by piece on the same buffers.
  auto weights = [&] {
    while (!stop.load()) {
      for (int connection = 1; connection < CMD_CONNECTION_COUNT; ++connection) {
        manager.ReplyCommandStatusSpace(connection, "SIR", 'S');
        manager.ReplyCommandString(connection, std::string(200, '1').c_str());
        manager.ReplyCommandSpaceStringWithEOL(connection, "g");
      }
    }
  };
  // System states and connections coming and going.
  auto states = [&] {
    for (int round = 0; !stop.load(); ++round) {
      const uint16_t mask = kStateMasks[round % std::size(kStateMasks)];
      if (round % 16 == 0) {
        CMD_Reset_AccessRight();
        CMD_EnableAccessRight(mask);
      } else {
        CMD_EnableAccessRight(mask);
        CMD_DisableAccessright(static_cast<uint16_t>(~mask));
      }
      CMD_SetPiveConnected(round % 3 == 0);
      CMD_SetPiveChannel(round % CMD_CONNECTION_COUNT);
      CMD_SetIsApprovedBalance(round % 5 == 0);
      manager.ConnectionClosed(round % CMD_CONNECTION_COUNT);
      (void)CMD_SetServiceAccessCode(CMD_GROUP_XA, round % 2 ? "6383" : "7319");
      (void)CMD_GetServiceAccessCode(CMD_GROUP_XA);
      manager.InstallUserCommandHandler(round % 7 ? &user : nullptr);
    }
  };
  // A command object replying later from another thread while it is processed again.
  CMD_CommandBase_C late("SIR");
  auto lateReplies = [&] {
    while (!stop.load()) {
      late.FormatCommandNameStatusSpace('D');
      late.FormatSpaceLong(-12345);
      late.FormatQuotedString(std::string(250, 'q').c_str());
      late.ReplyCommandEOL();
    }
  };

  // The scripted user handler records calls without a lock of its own: only one line
  // is processed at a time.
  std::thread weightThread(weights), stateThread(states), lateThread(lateReplies);
  std::thread first(processor, 0), second(processor, 4), third(processor, 8);
  for (int round = 0; round < kRounds; ++round) (void)late.Process(1 + round % 11, round % 2 ? "" : "1");
  first.join();
  second.join();
  third.join();
  stop.store(true);
  weightThread.join();
  stateThread.join();
  lateThread.join();

  manager.InstallCommandChannelHandler(nullptr);
  manager.InstallCommonCommandHandler(nullptr);
  EXPECT_GT(checking.sent.load(), 0);
  EXPECT_EQ(checking.badConnection.load(), 0);
  EXPECT_LE(checking.longest.load(), 255u);
  EXPECT_GE(counting.dispatched.load(), kRounds / 4);
}

}  // namespace
}  // namespace ReliabilityTest
