#include "rtos/COR_CommandQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "LogMessages.h"
#include "SandboxRoot.h"
#include "system/SYS_Debug.h"

using PlatformCore::COR_CommandQueue_C;

namespace {

// Feeds chunks the way a channel does: a refused byte resets the line and is skipped.
struct Fed {
  std::vector<std::string> lines;
  int refused{0};
};

Fed feed(COR_CommandQueue_C& queue, const std::vector<std::string>& chunks) {
  Fed fed;
  for (const std::string& chunk : chunks) {
    int length = static_cast<int>(chunk.size());
    int position = 0;
    while (position < length) {
      if (queue.ParseCommandData(chunk.data(), length, &position) == 0) {
        ++fed.refused;
        queue.ResetCommandParser();
        ++position;
      }
    }
  }
  char buffer[COR_CommandQueue_C::kSlotSize + 1];
  while (queue.GetCommandQueueLevel() > 0) {
    (void)queue.GetCommand(buffer, sizeof buffer);
    fed.lines.emplace_back(buffer);
  }
  return fed;
}

struct Row {
  const char* name;
  std::vector<std::string> chunks;
  std::vector<std::string> lines;
  int refused;
};

TEST(CommandQueueParser, SplitsByteStreamsIntoLines) {
  const std::string s511(511, 'x');
  const std::string s600(600, 'y');
  const Row rows[] = {
      {"CR LF and LF in one read", {"S\r\nSI\n"}, {"S", "SI"}, 0},
      {"CR LF split over two reads", {"S\r", "\nT\r"}, {"S", "T"}, 0},
      {"CR alone", {"S\rT\r"}, {"S", "T"}, 0},
      {"CR CR gives two empty lines", {"\r\r"}, {"", ""}, 0},
      {"CR LF alone gives one empty line", {"\r\n"}, {""}, 0},
      {"LF CR gives two empty lines", {"\n\r"}, {"", ""}, 0},
      {"a line spans many reads", {"S", "I", "\r", "\n"}, {"SI"}, 0},
      {"no terminator, no line", {"SI"}, {}, 0},
      {"bell refused, partial line dropped", {"A\aB\r"}, {"B"}, 1},
      {"STX refused", {"S\x02I\r\n"}, {"I"}, 1},
      {"NUL refused", {std::string("S\0I\r", 4)}, {"I"}, 1},
      {"ESC and high bytes are characters", {"\x1bX\xe4\x7f\xff\r"}, {"\x1bX\xe4\x7f\xff"}, 0},
      {"511 characters fit", {s511 + "\r"}, {s511}, 0},
      {"512th character overflows", {s511 + "zz\r"}, {"z"}, 1},
      {"600 characters: the rest after the 512th is a line", {s600 + "\r"}, {std::string(88, 'y')}, 1},
      {"refused byte keeps the previous CR", {"A\r\x01\nB\r"}, {"A", "B"}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    COR_CommandQueue_C queue(300, 75, 225);
    Fed fed = feed(queue, row.chunks);
    EXPECT_EQ(fed.lines, row.lines);
    EXPECT_EQ(fed.refused, row.refused);
  }
}

TEST(CommandQueueParser, ReportsPositionOfRefusedByte) {
  COR_CommandQueue_C queue(10, 2, 7);
  const char data[] = "A\aB\r";
  int position = 0;
  EXPECT_EQ(queue.ParseCommandData(data, 4, &position), 0);
  EXPECT_EQ(position, 1);
  queue.ResetCommandParser();
  position = 2;
  EXPECT_EQ(queue.ParseCommandData(data, 4, &position), 1);
  EXPECT_EQ(position, 4);
  char line[8];
  ASSERT_EQ(queue.GetCommand(line, sizeof line), 1);
  EXPECT_STREQ(line, "B");
}

TEST(CommandQueueParser, RefusesBadArgumentsWithoutTouchingThePosition) {
  COR_CommandQueue_C queue(10, 2, 7);
  int position = 5;
  EXPECT_EQ(queue.ParseCommandData("abc", 3, &position), 0);
  EXPECT_EQ(position, 5);
  position = -1;
  EXPECT_EQ(queue.ParseCommandData("abc", 3, &position), 0);
  EXPECT_EQ(position, -1);
  position = 0;
  EXPECT_EQ(queue.ParseCommandData(nullptr, 3, &position), 0);
  EXPECT_EQ(queue.ParseCommandData("abc", 3, nullptr), 0);
  position = 3;
  EXPECT_EQ(queue.ParseCommandData("abc", 3, &position), 1);
}

TEST(CommandQueueParser, FullQueueDropsNewLinesAndKeepsTheWaitingOnes) {
  COR_CommandQueue_C queue(300, 75, 225);
  std::string stream;
  for (int i = 0; i < 302; ++i) stream += std::to_string(i) + "\r";
  int position = 0;
  EXPECT_EQ(queue.ParseCommandData(stream.data(), static_cast<int>(stream.size()), &position), 1);
  EXPECT_EQ(queue.GetCommandQueueLevel(), 300);
  EXPECT_EQ(queue.GetCommandQueueFreeSize(), 0);
  EXPECT_TRUE(queue.IsCommandQueueHigh());
  char line[16];
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(queue.GetCommand(line, sizeof line), 1);
    ASSERT_EQ(std::string(line), std::to_string(i));
  }
  EXPECT_EQ(queue.GetCommand(line, sizeof line), 0);
  EXPECT_TRUE(queue.IsCommandQueueLow());
}

TEST(CommandQueue, GetCommandCutsToTheBufferAndReportsIt) {
  struct Case {
    size_t length;
    int size;
    int result;
    size_t copied;
  };
  const Case cases[] = {{254, 256, 1, 254}, {255, 256, 0, 255}, {300, 256, 0, 255}, {0, 1, 0, 0},
                        {0, 2, 1, 0},       {3, 1, 0, 0},       {511, 512, 0, 511}, {511, 513, 1, 511}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    COR_CommandQueue_C queue(4, 1, 3);
    ASSERT_EQ(queue.PutCommand(std::string(c.length, 'k').c_str()), 1);
    std::vector<char> buffer(c.size + 8, '#');
    EXPECT_EQ(queue.GetCommand(buffer.data(), c.size), c.result);
    EXPECT_EQ(std::string(buffer.data()).size(), c.copied);
    EXPECT_EQ(buffer[c.size], '#');  // nothing written past the buffer
    EXPECT_EQ(queue.GetCommandQueueLevel(), 0);
  }
}

TEST(CommandQueue, PutRefusesOverlongTextAndBuffersOfNoSize) {
  COR_CommandQueue_C queue(2, 0, 2);
  EXPECT_EQ(queue.PutCommand(std::string(512, 'a').c_str()), 0);
  EXPECT_EQ(queue.PutCommand(nullptr), 0);
  ASSERT_EQ(queue.PutCommand("x"), 1);
  char buffer[1];
  EXPECT_EQ(queue.GetCommand(buffer, 0), 0);
  EXPECT_EQ(queue.GetCommand(nullptr, 4), 0);
  EXPECT_EQ(queue.GetCommandQueueLevel(), 1);
}

TEST(CommandQueue, RingWrapsAndClearEmptiesIt) {
  COR_CommandQueue_C queue(3, 0, 3);
  char line[8];
  for (int round = 0; round < 5; ++round) {
    ASSERT_EQ(queue.PutCommand("a"), 1);
    ASSERT_EQ(queue.PutCommand("b"), 1);
    ASSERT_EQ(queue.GetCommand(line, sizeof line), 1);
    EXPECT_STREQ(line, "a");
    ASSERT_EQ(queue.GetCommand(line, sizeof line), 1);
    EXPECT_STREQ(line, "b");
  }
  ASSERT_EQ(queue.PutCommand("c"), 1);
  queue.ClearCommandQueue();
  EXPECT_EQ(queue.GetCommandQueueLevel(), 0);
  EXPECT_EQ(queue.GetCommand(line, sizeof line), 0);
}

TEST(CommandQueue, QueueWithoutSlotsTakesNothing) {
  COR_CommandQueue_C queue(0, 0, 0);
  Fed fed = feed(queue, {"S\r"});
  EXPECT_TRUE(fed.lines.empty());
  EXPECT_EQ(queue.ParseFootSwitchCommandData("``", 2), 0);
  EXPECT_EQ(queue.ParseFootSwitchCommandData("\x01", 1), 1);
  char line[8];
  EXPECT_EQ(queue.GetCommand(line, sizeof line), 0);
}

TEST(CommandQueue, ParserAndConsumerOnTwoThreads) {
  COR_CommandQueue_C queue(8, 2, 6);
  constexpr int kLines = 2000;
  std::thread producer([&] {
    for (int i = 0; i < kLines; ++i) {
      std::string line = std::to_string(i) + "\r\n";
      while (queue.GetCommandQueueFreeSize() == 0) std::this_thread::yield();
      int position = 0;
      (void)queue.ParseCommandData(line.data(), static_cast<int>(line.size()), &position);
    }
  });
  char line[16];
  int next = 0;
  while (next < kLines) {
    if (queue.GetCommand(line, sizeof line) == 1) {
      ASSERT_EQ(std::string(line), std::to_string(next));
      ++next;
    } else {
      std::this_thread::yield();
    }
  }
  producer.join();
}

// Foot switch: ``-pairs arm it, 0x01 is a press that counts only when armed.
TEST(FootSwitchParser, CountsPressesOnlyAfterTheIdlePattern) {
  struct Step {
    std::string chunk;
    int result;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"pair then press", {{"``", 0}, {"\x01", 1}, {"\x01", 0}}},
      {"one-byte idles then press", {{"`", 0}, {"`", 0}, {"\x01", 1}}},
      {"pair and press in one read arm only", {{"``\x01", 0}, {"\x01", 1}}},
      {"press without idle", {{"\x01", 0}}},
      {"press in a longer read", {{"``", 0}, {"x\x01y", 1}}},
      {"single idle then a press disarms", {{"`", 0}, {"\x01", 0}, {"`", 0}, {"\x01", 0}}},
      {"other bytes are ignored", {{"a", 0}, {"``", 0}, {"zz", 0}, {"\x01", 1}}},
      {"empty read", {{"", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flags are process-wide: settle them with a disarming press first.
    COR_CommandQueue_C queue(300, 75, 225);
    (void)queue.ParseFootSwitchCommandData("\x01", 1);
    for (const Step& step : c.steps) {
      queue.ClearCommandQueue();
      EXPECT_EQ(queue.ParseFootSwitchCommandData(step.chunk.data(), static_cast<unsigned>(step.chunk.size())),
                step.result)
          << "chunk of " << step.chunk.size();
      EXPECT_EQ(queue.GetCommandQueueLevel(), step.result);
    }
  }
}

TEST(FootSwitchParser, NullDataRegistersNothing) {
  COR_CommandQueue_C queue(4, 1, 3);
  EXPECT_EQ(queue.ParseFootSwitchCommandData(nullptr, 3), 0);
}

}  // namespace

// A refused host line is logged, and a refused line may carry a service access code:
// the log keeps the secure word and masks its parameters. The sandbox root's secret
// scan checks the log files as well when the root goes away.
TEST(CommandQueueLog, RefusedLinesAreLoggedWithTheCodeMasked) {
  TestSupport::SandboxRoot root;
  TestSupport::RegisterAccessCode("4711");
  Utilities::SYS_DEBUG_Init();
  struct Case {
    const char* name;
    std::vector<std::string> chunks;
    const char* logged;
  };
  const Case cases[] = {
      {"queue full", {"S\r", "XP0000 6381\r"}, "failed to put the command [XP0000 ***]"},
      {"control byte", {"xp0000 4711\x01"}, "in command received: [xp0000 ***]."},
      {"too long", {"XU0000 6384 " + std::string(600, 'x')}, "Command over flow in command received: [XU0000 ***]"},
  };
  testing::internal::CaptureStdout();
  for (const Case& c : cases) {
    COR_CommandQueue_C queue(1, 0, 1);
    (void)feed(queue, c.chunks);
  }
  COR_CommandQueue_C queue(2, 0, 2);
  EXPECT_EQ(queue.PutCommand(("ZZ00 6390 " + std::string(600, 'y')).c_str()), 0);
  const std::string console = testing::internal::GetCapturedStdout();
  std::string files;
  for (const auto& e : std::filesystem::directory_iterator(Utilities::getLogFilePath()))
    files += TestSupport::readWholeFile(e.path().string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(console.find(c.logged), std::string::npos) << console;
    EXPECT_NE(files.find(c.logged), std::string::npos) << files;
  }
  EXPECT_NE(files.find("commoand is overflow [ZZ00 ***].."), std::string::npos) << files;
  // Where a code could be written: the messages, not the prefix's thread id or clock.
  const std::string consoleMessages = TestSupport::LogMessages(console);
  const std::string fileMessages = TestSupport::LogMessages(files);
  for (const char* code : {"6381", "4711", "6384", "6390"}) {
    EXPECT_EQ(consoleMessages.find(code), std::string::npos) << code << "\n" << console;
    EXPECT_EQ(fileMessages.find(code), std::string::npos) << code << "\n" << files;
  }
}

namespace {
std::atomic<int64_t> g_throttleNowMs{5000000};
int64_t throttleNow() { return g_throttleNowMs.load(); }

size_t countOf(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
}  // namespace

// Each refused byte of a host line is a warning of its own, with the partial line as
// it stood; a run of them, one straight after the other, is one warning: a host's
// megabyte of them is read at full speed and leaves one line in the log.
TEST(CommandQueueLog, EveryRefusedByteOfALineIsAWarningOfItsOwn) {
  struct Case {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<std::string> lines;
    int refused;
    std::vector<const char*> warnings;
  };
  const Case cases[] = {
      {"bytes between characters",
       {std::string("S\x02I\x03X\x04Y\r")},
       {"Y"},
       3,
       {"!!#Invalid kvel chareacter: [2] in command received: [S].",
        "!!#Invalid kvel chareacter: [3] in command received: [I].",
        "!!#Invalid kvel chareacter: [4] in command received: [X]."}},
      {"runs of bytes, across reads",
       {std::string(1000, '\x02'), "\x03\x04S", "\x05\x06I\r\x07"},
       {"I"},
       1005,
       {"!!#Invalid kvel chareacter: [2] in command received: [].",
        "!!#Invalid kvel chareacter: [5] in command received: [S].",
        "!!#Invalid kvel chareacter: [7] in command received: []."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Utilities::SYS_DEBUG_Throttle_C::InstallClock(&throttleNow);
    COR_CommandQueue_C queue(8, 0, 8);
    testing::internal::CaptureStdout();
    const Fed fed = feed(queue, c.chunks);
    const std::string console = testing::internal::GetCapturedStdout();
    Utilities::SYS_DEBUG_Throttle_C::InstallClock(nullptr);
    EXPECT_EQ(fed.lines, c.lines);
    EXPECT_EQ(fed.refused, c.refused);
    EXPECT_EQ(countOf(console, "Invalid kvel chareacter"), c.warnings.size()) << console;
    for (const char* line : c.warnings) EXPECT_NE(console.find(line), std::string::npos) << line << "\n" << console;
    EXPECT_EQ(console.find("more times"), std::string::npos) << console;
  }
}

// A host's line of many kilobytes overflows every 512 bytes; it is one warning, and the
// next over-long line, or the next peer's, is one of its own again.
TEST(CommandQueueLog, AnOverlongLineIsOneWarningHoweverLong) {
  Utilities::SYS_DEBUG_Throttle_C::InstallClock(&throttleNow);
  COR_CommandQueue_C queue(8, 0, 8);
  const std::string longLine(8 * COR_CommandQueue_C::kSlotSize + 7, 'x');
  testing::internal::CaptureStdout();
  const Fed fed = feed(queue, {longLine.substr(0, 3000), longLine.substr(3000) + "\r", longLine + "\r"});
  const std::string twoLines = testing::internal::GetCapturedStdout();
  testing::internal::CaptureStdout();
  (void)feed(queue, {longLine.substr(0, 1000)});
  queue.ResetForNewPeer();
  (void)feed(queue, {longLine.substr(0, 1000)});
  const std::string twoPeers = testing::internal::GetCapturedStdout();
  Utilities::SYS_DEBUG_Throttle_C::InstallClock(nullptr);
  EXPECT_EQ(countOf(twoLines, "Command over flow"), 2u) << twoLines;
  EXPECT_EQ(countOf(twoPeers, "Command over flow"), 2u) << twoPeers;
  // The parts of a line past each 512th byte are still lines of their own.
  EXPECT_EQ(fed.lines, (std::vector<std::string>{std::string(7, 'x'), std::string(7, 'x')}));
  EXPECT_EQ(fed.refused, 16);
}

// 4 kB of line noise once gave hundreds of warnings: now a line for each refused byte
// up to a burst per 10 s, then one summary line per 10 s and kind.
TEST(CommandQueueLog, LineNoiseGivesABurstOfWarningsThenASummaryPerTenSeconds) {
  Utilities::SYS_DEBUG_Throttle_C::InstallClock(&throttleNow);
  COR_CommandQueue_C queue(8, 0, 8);
  std::string noise;
  int controls = 0;
  for (int i = 0; i < 4096; ++i) {
    const char c = static_cast<char>(i % 3 == 0 ? 1 + (i % 8) : 'a' + i % 26);
    if (i % 3 == 0) ++controls;
    noise.push_back(c);
  }
  testing::internal::CaptureStdout();
  (void)feed(queue, {noise});
  g_throttleNowMs += 9999;
  // Each after a character: a run of refused bytes would be one warning.
  (void)feed(queue, {"a\x02"});
  const std::string quiet = testing::internal::GetCapturedStdout();
  EXPECT_EQ(countOf(quiet, "Invalid kvel chareacter"), static_cast<size_t>(COR_CommandQueue_C::kLogBurst)) << quiet;
  EXPECT_EQ(countOf(quiet, "more times"), 0u);

  g_throttleNowMs += 1;
  testing::internal::CaptureStdout();
  (void)feed(queue, {"a\x03", "a\x04"});
  const std::string summary = testing::internal::GetCapturedStdout();
  g_throttleNowMs += 10000;
  testing::internal::CaptureStdout();
  (void)feed(queue, {"a\x05"});
  const std::string calm = testing::internal::GetCapturedStdout();
  Utilities::SYS_DEBUG_Throttle_C::InstallClock(nullptr);
  // The next interval's first line sums up every refused byte not logged, itself
  // included; its second is a line as any other.
  EXPECT_EQ(countOf(summary, "Invalid kvel chareacter"), 2u) << summary;
  const int notLogged = controls - COR_CommandQueue_C::kLogBurst + 1;
  EXPECT_NE(summary.find("... " + std::to_string(notLogged + 1) + " more times"), std::string::npos) << summary;
  EXPECT_EQ(countOf(summary, "more times"), 1u) << summary;
  // An interval after one that left nothing out logs as it is.
  EXPECT_EQ(countOf(calm, "Invalid kvel chareacter"), 1u) << calm;
  EXPECT_EQ(countOf(calm, "more times"), 0u) << calm;
}

using namespace std::chrono_literals;

// Noise that stops within its interval leaves a count behind: the interval's end writes
// it, with no line coming after to carry it.
TEST(CommandQueueLog, TheCountHeldBackIsWrittenWhenItsIntervalEndsThoughNothingFollows) {
  TestSupport::SandboxRoot root;
  Utilities::SYS_DEBUG_Init();
  const auto logged = [] {
    std::string files;
    for (const auto& e : std::filesystem::directory_iterator(Utilities::getLogFilePath()))
      files += TestSupport::readWholeFile(e.path().string());
    return files;
  };
  constexpr int kRefused = 40;
  constexpr int kHeldBack = kRefused - COR_CommandQueue_C::kLogBurst;
  const std::string summary = "... " + std::to_string(kHeldBack) + " more times";
  const auto fed = std::chrono::steady_clock::now();
  {
    COR_CommandQueue_C queue(8, 0, 8);
    testing::internal::CaptureStdout();
    std::string noise;
    for (int i = 0; i < kRefused; ++i) noise += "a\x01";
    EXPECT_EQ(feed(queue, {noise}).refused, kRefused);
    (void)testing::internal::GetCapturedStdout();
    const std::string early = logged();
    EXPECT_EQ(countOf(early, "Invalid kvel chareacter"), static_cast<size_t>(COR_CommandQueue_C::kLogBurst)) << early;
    // Looked at well within the interval: nothing of the count yet.
    if (std::chrono::steady_clock::now() - fed <
        std::chrono::milliseconds(Utilities::SYS_DEBUG_Throttle_C::kIntervalMs / 2))
      EXPECT_EQ(countOf(early, "more times"), 0u) << "written before the interval ended";
    // The interval ends; nothing more comes. The count is due then, and may take a
    // second to reach the file.
    const auto due = fed + std::chrono::milliseconds(Utilities::SYS_DEBUG_Throttle_C::kIntervalMs) + 1s;
    while (countOf(logged(), summary) == 0 && std::chrono::steady_clock::now() < due)
      std::this_thread::sleep_for(100ms);
    EXPECT_EQ(countOf(logged(), summary), 1u) << "not written within its interval and a second";
  }
  const std::string files = logged();
  EXPECT_EQ(countOf(files, summary), 1u) << files;
  EXPECT_EQ(countOf(files, "more times"), 1u) << files;
  EXPECT_EQ(countOf(files, "Invalid kvel chareacter"), static_cast<size_t>(COR_CommandQueue_C::kLogBurst + 1)) << files;
}
