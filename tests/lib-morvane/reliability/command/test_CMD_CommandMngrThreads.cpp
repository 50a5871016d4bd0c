// The command manager under several threads at once, as in the main program: the
// device manager thread processing lines, the weight replies of another thread on the
// same buffers, system states changing the rights, connections closing, and command
// objects replying late from another thread.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "CommandFixture.h"
#include "command/CMD_CommandBase.h"

namespace ReliabilityTest {
namespace {

using namespace SecurityCore;

using TheCommandManagerUnderThreads = CommandManagerTest;

TEST_F(TheCommandManagerUnderThreads, StaysConsistent) {
  constexpr int kRounds = 1500;
  CMD_SetOperatingModeAccess(true);
  CMD_EnableAccessRight(kWorkingMask);
  std::atomic<bool> stop{false};

  const char* const lines[] = {"S",           "ECHO a b c", "XA0000 6383", "XA0000",       "XA0001", "XA0000 0",
                               "D 12",        "DW 1",       "K",           "FOO",          "   ",    "RC 5",
                               "XM0000 6382", "XM0000 0",   "XD0",         "ABCDEFGHIJKLM"};
  // One thread processes the lines of every connection, as the device manager does;
  // a second one does the same to prove the mutex holds.
  auto processor = [&](int firstConnection) {
    for (int round = 0; round < kRounds; ++round) {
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
      CMD_Reset_AccessRight();
      CMD_EnableAccessRight(kStateMasks[round % std::size(kStateMasks)]);
      CMD_SetPiveConnected(round % 3 == 0);
      CMD_SetIsApprovedBalance(round % 5 == 0);
      manager.ConnectionClosed(round % CMD_CONNECTION_COUNT);
      (void)CMD_SetServiceAccessCode(CMD_GROUP_XA, round % 2 ? "6383" : "1111");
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

  // The scripted handlers record calls; only one line is processed at a time, so they
  // need no lock of their own.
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

  const auto sent = channel.Take();
  EXPECT_FALSE(sent.empty());
  for (const auto& item : sent) {
    ASSERT_TRUE(CMD_IsValidConnection(item.connection)) << item;
    ASSERT_LE(item.text.size(), 255u) << item;
  }
  EXPECT_EQ(common.calls.size() + user.calls.size() > 0, true);
}

}  // namespace
}  // namespace ReliabilityTest
