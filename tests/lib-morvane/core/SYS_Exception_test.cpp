/*
 * Drives the process-wide exception queue through its singleton: a code and subcode go in with
 * PostException and come out of GetException as a message's id and parameter. Posting also writes
 * a log line to stdout, which some tests capture and search. The queue refuses posts until Init
 * has run, so a test that needs a working queue calls Init first, and the fixture releases the
 * instance afterwards.
 */
#include "system/exception/SYS_Exception.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

using PlatformCore::OS_Message_ST;
using PlatformCore::SYS_Exception_C;

namespace {

class ExceptionQueue : public ::testing::Test {
 protected:
  // The instance outlives a test, so its waiting reports, counters and on/off switch would carry
  // over into the next one, and the test of posting before Init would find a ready queue.
  void TearDown() override { SYS_Exception_C::Release(); }
  static SYS_Exception_C* queue() { return SYS_Exception_C::Instance(); }
};

// Hands back what the post printed; the post's own status goes out through result, which must not
// be null.
std::string capturePost(unsigned code, unsigned subCode, uint32_t* result) {
  ::testing::internal::CaptureStdout();
  *result = SYS_Exception_C::Instance()->PostException(code, subCode);
  return ::testing::internal::GetCapturedStdout();
}

TEST_F(ExceptionQueue, PostBeforeInitReturnsNoQueueAndLogsNothing) {
  uint32_t result = 0;
  EXPECT_EQ(capturePost(121, 0, &result), "");
  EXPECT_EQ(result, SYS_Exception_C::kNoQueue);
  EXPECT_EQ(queue()->GetExceptionCount(), 0);
  OS_Message_ST message{};
  // Without a queue the read returns at once instead of waiting for a report.
  EXPECT_EQ(queue()->GetException(&message), SYS_Exception_C::kNoQueue);
}

TEST_F(ExceptionQueue, SwitchedOffPostingIsRefusedUntilSwitchedOn) {
  ASSERT_TRUE(queue()->Init());
  queue()->SetActive(false);
  uint32_t result = 0;
  EXPECT_EQ(capturePost(121, 0, &result), "");
  EXPECT_EQ(result, SYS_Exception_C::kNoQueue);
  queue()->SetActive(true);
  std::string log = capturePost(121, 0, &result);
  EXPECT_EQ(result, SYS_Exception_C::kDone);
  EXPECT_NE(log.find("The exception message: Source/Event = 121/0."), std::string::npos) << log;
  OS_Message_ST message{};
  ASSERT_EQ(queue()->GetException(&message), SYS_Exception_C::kDone);
  EXPECT_EQ(message.id, 121u);
  EXPECT_EQ(message.parameter, 0u);
}

TEST_F(ExceptionQueue, LogTextWritesNumbersOfEightDigitsOrMoreAsNothing) {
  ASSERT_TRUE(queue()->Init());
  struct Row {
    unsigned code, subCode;
    const char* text;
  };
  // A number that does not fit leaves its field empty rather than cut short: 1234567 has seven
  // digits and is printed, 4294967295 has ten and leaves nothing after the slash. The post itself
  // still succeeds.
  const Row rows[] = {
      {121, 3, "Source/Event = 121/3."},
      {12345678, 1, "Source/Event = /1."},  // eight digits do not fit 8 bytes with the NUL
      {1234567, 4294967295u, "Source/Event = 1234567/."},
      {0, 0, "Source/Event = 0/0."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    uint32_t result = 0;
    std::string log = capturePost(row.code, row.subCode, &result);
    EXPECT_EQ(result, SYS_Exception_C::kDone);
    EXPECT_NE(log.find(std::string("The exception message: ") + row.text), std::string::npos) << log;
  }
}

TEST_F(ExceptionQueue, FullQueueKeepsWaitingReportsAndCountsTheNewOneLost) {
  ASSERT_TRUE(queue()->Init());
  // The subcode carries the index, so the drain below can prove that order is kept and that the
  // refused 77/1 displaced nothing.
  for (unsigned i = 0; i < SYS_Exception_C::kCapacity; ++i) ASSERT_EQ(queue()->PostException(129, i), 0u);
  EXPECT_EQ(queue()->PostException(77, 1), SYS_Exception_C::kLost);
  EXPECT_EQ(queue()->GetExceptionMsgLostCount(), 1);
  // Reading the lost count clears it.
  EXPECT_EQ(queue()->GetExceptionMsgLostCount(), 0);
  EXPECT_EQ(queue()->GetExceptionCount(), SYS_Exception_C::kCapacity);
  for (unsigned i = 0; i < SYS_Exception_C::kCapacity; ++i) {
    OS_Message_ST message{};
    ASSERT_EQ(queue()->GetException(&message), SYS_Exception_C::kDone);
    EXPECT_EQ(message.id, 129u);
    EXPECT_EQ(message.parameter, i);
  }
  // Room again: the queue takes new reports.
  EXPECT_EQ(queue()->PostException(64, 1), 0u);
}

TEST_F(ExceptionQueue, CountersResetWhenReadAndLostCountStopsAt9999) {
  ASSERT_TRUE(queue()->Init());
  for (int i = 0; i < 3; ++i) ASSERT_EQ(queue()->PostException(1, 1), 0u);
  EXPECT_EQ(queue()->GetExceptionCount(), 3);
  EXPECT_EQ(queue()->GetExceptionCount(), 0);
  // Starts at 3 because reading the count removed no reports: the first three still take up room.
  for (unsigned i = 3; i < SYS_Exception_C::kCapacity; ++i) ASSERT_EQ(queue()->PostException(1, 1), 0u);
  // Six losses more than the counter can hold.
  for (int i = 0; i < 10005; ++i) ASSERT_EQ(queue()->PostException(1, 2), SYS_Exception_C::kLost);
  EXPECT_EQ(queue()->GetExceptionMsgLostCount(), 9999);
}

TEST_F(ExceptionQueue, BlockedReaderGetsReportsPostedFromManyThreads) {
  ASSERT_TRUE(queue()->Init());
  constexpr int kThreads = 4;
  constexpr int kEach = 40;
  // Starts before the posters, so it may find the queue empty and has to wait. A failed read
  // returns an empty vector, which cannot match the expected counts.
  auto reader = std::async(std::launch::async, [] {
    std::vector<int> seen(kThreads, 0);
    for (int i = 0; i < kThreads * kEach; ++i) {
      OS_Message_ST message{};
      if (SYS_Exception_C::Instance()->GetException(&message) != 0) return std::vector<int>();
      ++seen.at(message.id);
    }
    return seen;
  });
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([t] {
      // The status is ignored here: a lost report would leave the reader one short and show up as
      // the timeout below.
      for (int i = 0; i < kEach; ++i) (void)SYS_Exception_C::Instance()->PostException(t, i);
    });
  for (auto& poster : posters) poster.join();
  ASSERT_EQ(reader.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_EQ(reader.get(), std::vector<int>(kThreads, kEach));
  // All 160 reports have been taken by now, so this counts accepted posts, not waiting ones.
  EXPECT_EQ(queue()->GetExceptionCount(), kThreads * kEach);
}

}  // namespace
