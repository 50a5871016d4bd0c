/*
 * Checks the logging functions by capturing standard output, writing a line and comparing both the
 * console text and the files in the log folder. The LogTest cases get a temporary root and an
 * initialised logger from their fixture. The LogFiles cases build their own root, because several
 * must place files in the folder before SYS_DEBUG_Init looks at it or must work without it. The
 * root has to exist before the logger starts, since the log path lies below it. Console capture is
 * shared by the whole process, so a capture is ended before the next one begins.
 */
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>
#include <vector>

#include "SandboxRoot.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Diagnostics.h"
#include "system/SYS_Path.h"

using namespace Utilities;
namespace fs = std::filesystem;

namespace {

// Asked anew at each call, because the path follows the sandbox root of the running test.
std::string logFolder() { return getLogFilePath(); }

// Directory iteration has no defined order, hence the sort that lets callers compare whole lists.
// It sorts as text, so Zelvo10.log would come before Zelvo2.log. A missing folder makes the
// iterator throw.
std::vector<std::string> logFiles() {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(logFolder())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Searching the joined text spares a test from knowing which file a line landed in. It sees what
// has reached the files, so a line must be readable there as soon as the logging call returns.
std::string allLogText() {
  std::string all;
  for (auto& n : logFiles()) all += TestSupport::readWholeFile(logFolder() + "/" + n);
  return all;
}

// The root is a member, so it is built before SetUp starts the logger and outlives the test body.
// Each test gets a new fixture object and with it a new root.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { SYS_DEBUG_Init(); }
  TestSupport::SandboxRoot root;
};

}  // namespace

TEST_F(LogTest, PrefixIsByteExact) {
  testing::internal::CaptureStdout();
  // A std::string is passed for %s as it is, which the C printf family could not take.
  SYS_DEBUG_Message("source/x/y/COR_Thread_C", 123, SYS_DEBUG_WARN, "value %d and %s", 42, std::string("text"));
  std::string out = testing::internal::GetCapturedStdout();
  // regex_match must cover the whole output, so a second line or a stray byte fails as well.
  std::regex line(
      R"(^DB \[ *\d{1,10}\] \d{4}:\d{2}:\d{2}-\d{2}:\d{2}:\d{2}\.\d{3} WARN COR_Thread_C:123 value 42 and text\n$)");
  EXPECT_TRUE(std::regex_match(out, line)) << out;
  // Thread id right-aligned in five columns.
  EXPECT_EQ(out.substr(0, 4), "DB [");
  // "DB [" fills positions 0 to 3 and the five columns 4 to 8, which puts the bracket at 9 for an
  // id of up to five digits.
  EXPECT_EQ(out[9], ']');
}

// Every field of the prefix against the clock around the call and the kernel thread id:
// a month off by one, seconds for milliseconds or the process id would all show here.
TEST_F(LogTest, PrefixFieldsAreTheClockAndTheKernelThreadId) {
  // Widened to 64 bits before multiplying. For example, 12 s and 345678 us give 12345 ms.
  const auto msOf = [](const timeval& tv) { return int64_t{tv.tv_sec} * 1000 + tv.tv_usec / 1000; };
  std::string out;
  unsigned tid = 0;
  timeval before{}, after{};
  // In the main thread the kernel thread id equals the process id, so a second thread is needed to
  // tell them apart. The join comes before the captured variables are read.
  std::thread([&] {
    tid = static_cast<unsigned>(::syscall(SYS_gettid));
    ::gettimeofday(&before, nullptr);
    testing::internal::CaptureStdout();
    SYS_DEBUG_Message("f.cpp", 1, SYS_DEBUG_WARN, "x");
    out = testing::internal::GetCapturedStdout();
    ::gettimeofday(&after, nullptr);
  }).join();
  std::smatch m;
  // An assertion, because the groups are used below. They point into out, which must stay
  // unchanged until then.
  ASSERT_TRUE(std::regex_match(
      out, m, std::regex(R"(^DB \[ *(\d+)\] (\d{4}):(\d{2}):(\d{2})-(\d{2}):(\d{2}):(\d{2})\.(\d{3}) .*\n$)")))
      << out;
  EXPECT_EQ(static_cast<unsigned>(std::stoul(m[1])), tid);
  EXPECT_NE(tid, static_cast<unsigned>(::getpid())) << "the thread's own id, not the process id";
  // A second between the two readings whose local time the line shows: the hour an autumn
  // change repeats stands for two moments, which turning the text back cannot tell apart.
  bool between = false;
  // Tries the whole seconds from before to after. With readings at 10.9 s and 11.1 s these are 10
  // and 11, and a line ending in .050 fits only 11, as 11050 ms lies between 10900 and 11100.
  for (time_t second = before.tv_sec; second <= after.tv_sec && !between; ++second) {
    std::tm local{};
    ASSERT_NE(::localtime_r(&second, &local), nullptr);
    const int64_t logged = int64_t{second} * 1000 + std::stoi(m[8]);
    // tm_year counts from 1900 and tm_mon from 0, so a logged 2024 and 05 must meet 124 and 4.
    between = local.tm_year == std::stoi(m[2]) - 1900 && local.tm_mon == std::stoi(m[3]) - 1 &&
              local.tm_mday == std::stoi(m[4]) && local.tm_hour == std::stoi(m[5]) && local.tm_min == std::stoi(m[6]) &&
              local.tm_sec == std::stoi(m[7]) && logged >= msOf(before) && logged <= msOf(after);
  }
  EXPECT_TRUE(between) << out;
}

TEST_F(LogTest, BytesOutsidePrintableAsciiAreWrittenEscaped) {
  testing::internal::CaptureStdout();
  // The literal is split because b and c are hex digits and would otherwise be read as part of the
  // escape before them. The length 10 counts the bytes from a to 0x7F.
  SYS_DEBUG_Message("e.cpp", 2, SYS_DEBUG_WARN, "got [%s]",
                    std::string("a\x01"
                                "b\xff"
                                "c\r\t\x1b~\x7f",
                                10));
  const std::string out = testing::internal::GetCapturedStdout();
  // Escapes are a backslash, x and two upper-case digits. The tilde, 0x7E, is the last byte left
  // as it is; 0x7F is already escaped.
  const std::string expected = "got [a\\x01b\\xFFc\\x0D\\x09\\x1B~\\x7F]";
  EXPECT_NE(out.find(expected + "\n"), std::string::npos) << out;
  const std::string file = allLogText();
  EXPECT_NE(file.find(expected + "\n"), std::string::npos) << file;
  // The range test works whether char is signed or not: a byte above 0x7F is either negative or
  // greater than 0x7E.
  for (char c : file) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E)) << static_cast<int>(c);

  // A line feed that ends the text is the line's own end, not a byte of it.
  testing::internal::CaptureStdout();
  // The inner line feed becomes \x0A, while the last one merges with the line's own end instead of
  // adding an empty line.
  SYS_DEBUG_Message("e.cpp", 3, SYS_DEBUG_WARN, "output %s", std::string("a\nb\n"));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("output a\\x0Ab\n"), std::string::npos);
}

// The two entry points differ for RECD: SYS_DEBUG_Message also puts it in the file, SYS_DEBUG_Char
// shows it on the console alone. Level 6 is written nowhere.
TEST_F(LogTest, LevelsReachConsoleAndFileAsSpecified) {
  struct Case {
    bool viaChar;
    SYS_DEBUG_Level_E level;
    const char* tag;
    bool console;
    bool file;
  } cases[] = {
      {false, SYS_DEBUG_LEVEL_0, "    ", true, true},
      {false, SYS_DEBUG_ASST, "ASST", true, true},
      {false, SYS_DEBUG_FAIL, "FAIL", true, true},
      {false, SYS_DEBUG_WARN, "WARN", true, true},
      {false, SYS_DEBUG_RECD, "RECD", true, true},
      {false, SYS_DEBUG_INFO, "INFO", true, false},
      {false, static_cast<SYS_DEBUG_Level_E>(6), "", false, false},
      {true, SYS_DEBUG_WARN, "WARN", true, true},
      {true, SYS_DEBUG_RECD, "RECD", true, false},
      {true, SYS_DEBUG_INFO, "INFO", true, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    // The file keeps the lines of earlier rows, so each row needs a marker of its own; with a
    // shared text, a row that must stay out of the file would seem to be in it.
    std::string marker = "marker-" + std::to_string(n++);
    testing::internal::CaptureStdout();
    if (c.viaChar)
      SYS_DEBUG_Char("f.cpp", 1, c.level, "%s", marker.c_str());
    else
      SYS_DEBUG_Message("f.cpp", 1, c.level, "%s", marker);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find(marker) != std::string::npos, c.console) << marker;
    if (c.console) {
      EXPECT_NE(out.find(std::string(" ") + c.tag + " f.cpp:1 "), std::string::npos) << out;
    }
    EXPECT_EQ(allLogText().find(marker) != std::string::npos, c.file) << marker;
  }
}

TEST_F(LogTest, FormatErrorWritesUnformattedText) {
  testing::internal::CaptureStdout();
  // The argument does not fit %d. The line is still written with the raw format as its text, and
  // the console copy gets "Error:" in front.
  SYS_DEBUG_Message("a/b.cpp", 7, SYS_DEBUG_WARN, "%d", "not a number");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(std::regex_match(out, std::regex(R"(^Error:DB \[ *\d+\] \S+ WARN b\.cpp:7 %d\n$)"))) << out;
  EXPECT_NE(allLogText().find("b.cpp:7 %d\n"), std::string::npos);
}

// Both slash and backslash separate folders, and whichever comes last counts. The extension stays.
TEST_F(LogTest, SourcePathBaseName) {
  struct {
    const char* path;
    const char* shown;
  } cases[] = {{"plain", "plain"}, {"a/b/c.cpp", "c.cpp"}, {"a\\b\\w.cpp", "w.cpp"}, {"a\\b/x", "x"}};
  for (auto& c : cases) {
    std::string prefix = SYS_DEBUG_Prefix(c.path, 5, SYS_DEBUG_INFO);
    EXPECT_NE(prefix.find(std::string(" INFO ") + c.shown + ":5 "), std::string::npos) << prefix;
  }
  // Level 9 has no tag, so blanks stand where it would be, yet a prefix is still built.
  EXPECT_NE(SYS_DEBUG_Prefix("x", 1, static_cast<SYS_DEBUG_Level_E>(9)).find("     x:1 "), std::string::npos);
}

// INFO is dropped even on the console here, unlike in SYS_DEBUG_Message. The location in the line
// is SYS_Debug:489 and not the caller's, and that number is part of the expected text.
TEST_F(LogTest, FormattedFormSkipsInfoAndCarriesHeaderLine) {
  testing::internal::CaptureStdout();
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "hidden {}", 1);
  SYS_DEBUG_Format(SYS_DEBUG_WARN, "node {} stopped", 3);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("hidden"), std::string::npos);
  EXPECT_NE(out.find(" WARN SYS_Debug:489 node 3 stopped\n"), std::string::npos) << out;
}

TEST_F(LogTest, ALazyArgumentIsMadeOnlyForALineThatIsWritten) {
  int made = 0;
  auto text = SYS_DEBUG_Lazy([&made] {
    ++made;
    return std::string("0A0B0C");
  });
  testing::internal::CaptureStdout();
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "packet {}", text);
  EXPECT_EQ(made, 0);
  // The width applies to the made text: six characters in eight columns give two blanks, three
  // with the one in the format.
  SYS_DEBUG_Format(SYS_DEBUG_WARN, "packet {:>8}", text);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(made, 1);
  EXPECT_NE(out.find("packet   0A0B0C\n"), std::string::npos) << out;
}

// Each << writes a complete line with its own prefix. The location depends on the type of the
// piece, 346 for text and 392 for the unsigned number, and blanks inside a piece are kept.
TEST_F(LogTest, StreamFormWritesOneLinePerPiece) {
  testing::internal::CaptureStdout();
  *Logger<SYS_DEBUG_WARN>::instance() << "Node " << 7u << " stopped";
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("SYS_Debug:346 Node \n"), std::string::npos) << out;
  EXPECT_NE(out.find("SYS_Debug:392 7\n"), std::string::npos) << out;
  EXPECT_NE(out.find("SYS_Debug:346  stopped\n"), std::string::npos) << out;
  EXPECT_EQ(Logger<SYS_DEBUG_WARN>::instance(), Logger<SYS_DEBUG_WARN>::instance());
}

TEST_F(LogTest, HexDump) {
  unsigned char data[17];
  // The values run 0A, 1A up to FA; at i = 16 the sum 266 wraps to 0A. The seventeenth byte shows
  // that a line holds sixteen.
  for (int i = 0; i < 17; ++i) data[i] = static_cast<unsigned char>(i * 16 + 10);
  testing::internal::CaptureStdout();
  SYS_DEBUG_Buffer(data, 17);
  SYS_DEBUG_Buffer(data, 0);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out,
            "0A 1A 2A 3A 4A 5A 6A 7A 8A 9A AA BA CA DA EA FA \n"
            "0A \n\n");
}

// Nothing in the fixture turns output back on, so the test does so itself before it checks
// anything.
TEST_F(LogTest, SilencedWritesNothingAnywhereUntilTurnedBackOn) {
  SYS_DEBUG_SetSilent(true);
  testing::internal::CaptureStdout();
  SYS_DEBUG_Message("f.cpp", 1, SYS_DEBUG_WARN, "quiet-%d", 1);
  SYS_DEBUG_Message("f.cpp", 1, SYS_DEBUG_WARN, "%d", "format error");
  SYS_DEBUG_Char("f.cpp", 2, SYS_DEBUG_FAIL, "%s", "quiet-2");
  SYS_DEBUG_Format(SYS_DEBUG_WARN, "quiet-{}", 3);
  *Logger<SYS_DEBUG_WARN>::instance() << "quiet-4";
  const unsigned char bytes[] = {0xAB};
  SYS_DEBUG_Buffer(bytes, 1);
  // These write below the message functions, so the switch has to hold at the lowest level too.
  outputConsole(SYS_DEBUG_WARN, "quiet-5");
  outputFile("quiet-6\n");
  printCurrentStackTrace();
  std::string silenced = testing::internal::GetCapturedStdout();
  SYS_DEBUG_SetSilent(false);
  EXPECT_EQ(silenced, "");
  EXPECT_EQ(allLogText().find("quiet-"), std::string::npos);
  EXPECT_EQ(allLogText().find("format error"), std::string::npos);

  testing::internal::CaptureStdout();
  SYS_DEBUG_Message("f.cpp", 1, SYS_DEBUG_WARN, "loud-%d", 5);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("loud-5"), std::string::npos) << out;
  EXPECT_NE(allLogText().find("loud-5"), std::string::npos);
  EXPECT_FALSE(SYS_DEBUG_IsSilent());
}

// The next number is the highest one plus one, compared as a number: 7 and 12 give 13, where text
// order would put 7 last. Other names are ignored, and after 999999 the count starts again at 1.
TEST(LogFiles, NextFileName) {
  TestSupport::SandboxRoot root;
  fs::create_directories(getLogFilePath());
  EXPECT_EQ(getNewFileName(), "Zelvo1.log");
  for (auto n : {"Zelvo7.log", "Zelvo12.log", "notes.txt"})
    root.writeFile(std::string("/mnt/data/app-data/logs/") + n, "x");
  EXPECT_EQ(getNewFileName(), "Zelvo13.log");
  root.writeFile("/mnt/data/app-data/logs/Zelvo999999.log", "x");
  EXPECT_EQ(getNewFileName(), "Zelvo1.log");
}

// An empty name counts as all digits, since no character speaks against it, and a .log ending is
// accepted.
TEST(LogFiles, AllisNum) {
  EXPECT_TRUE(AllisNum(""));
  EXPECT_TRUE(AllisNum("12"));
  EXPECT_TRUE(AllisNum("12.log"));
  EXPECT_FALSE(AllisNum("12a.log"));
  EXPECT_FALSE(AllisNum("a"));
}

// One call removes the oldest numbered log and also the file whose name is digits alone; other
// names stay.
TEST(LogFiles, DeleteOldestAndDigitNames) {
  TestSupport::SandboxRoot root;
  for (auto n : {"Zelvo3.log", "Zelvo5.log", "42", "keep.txt"})
    root.writeFile(std::string("/mnt/data/app-data/logs/") + n, "x");
  testing::internal::CaptureStdout();
  EXPECT_TRUE(deleteOldFile());
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(fs::exists(root.path("/mnt/data/app-data/logs/Zelvo3.log")));
  EXPECT_FALSE(fs::exists(root.path("/mnt/data/app-data/logs/42")));
  EXPECT_TRUE(fs::exists(root.path("/mnt/data/app-data/logs/Zelvo5.log")));
  EXPECT_TRUE(fs::exists(root.path("/mnt/data/app-data/logs/keep.txt")));
}

// 4 x 6250 gives 25000 lines, so with 10000 to a file the totals must be 10000, 10000 and 5000.
// They come out exact only if writing, counting and changing files form one step across threads.
TEST(LogFiles, RotationFromFourThreads) {
  TestSupport::SandboxRoot root;
  SYS_DEBUG_Init();
  testing::internal::CaptureStdout();  // keep the console quiet
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 6250; ++i) SYS_DEBUG_Message("rot.cpp", t, SYS_DEBUG_WARN, "line %d of %d", i, t);
    });
  for (auto& th : threads) th.join();
  testing::internal::GetCapturedStdout();
  auto names = logFiles();
  ASSERT_EQ(names, (std::vector<std::string>{"Zelvo1.log", "Zelvo2.log", "Zelvo3.log"}));
  EXPECT_EQ(TestSupport::countLines(logFolder() + "/Zelvo1.log"), 10000u);
  EXPECT_EQ(TestSupport::countLines(logFolder() + "/Zelvo2.log"), 10000u);
  EXPECT_EQ(TestSupport::countLines(logFolder() + "/Zelvo3.log"), 5000u);
  // No two lines interleave: every line has the prefix and the text.
  std::ifstream in(logFolder() + "/Zelvo2.log");
  std::string l;
  // Read from the middle file, because both its first and its last line lie at a change of file.
  std::regex shape(R"(^DB \[ *\d+\] \S+ WARN rot\.cpp:\d line \d+ of \d$)");
  while (std::getline(in, l)) ASSERT_TRUE(std::regex_match(l, shape)) << l;
}

TEST(LogFiles, CleanUpRemovesOldestUntilBelowLimit) {
  TestSupport::SandboxRoot root;
  fs::create_directories(getLogFilePath());
  // Four 6 MiB files: 24 MiB, so the oldest must go.
  std::string big(6 * 1024 * 1024, 'x');
  // Four times 6291456 is 25165824 bytes, above the limit of 20971520; without one file 18874368
  // remain, so exactly one has to go. Start-up then opens the number after the highest,
  // Zelvo21.log.
  for (int n : {4, 9, 11, 20}) root.writeFile("/mnt/data/app-data/logs/Zelvo" + std::to_string(n) + ".log", big);
  testing::internal::CaptureStdout();
  SYS_DEBUG_Init();
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(fs::exists(root.path("/mnt/data/app-data/logs/Zelvo4.log")));
  EXPECT_TRUE(fs::exists(root.path("/mnt/data/app-data/logs/Zelvo9.log")));
  EXPECT_TRUE(fs::exists(root.path("/mnt/data/app-data/logs/Zelvo20.log")));
  EXPECT_TRUE(fs::exists(root.path("/mnt/data/app-data/logs/Zelvo21.log")));
  EXPECT_LT(GetDirectorySize(), 20971520);
}

// Start-up does not continue an existing log: it opens the next number, and that file exists
// before a line is written.
TEST(LogFiles, BelowLimitNothingIsDeleted) {
  TestSupport::SandboxRoot root;
  root.writeFile("/mnt/data/app-data/logs/Zelvo1.log", "small");
  SYS_DEBUG_Init();
  EXPECT_TRUE(fs::exists(root.path("/mnt/data/app-data/logs/Zelvo1.log")));
  EXPECT_TRUE(fs::exists(root.path("/mnt/data/app-data/logs/Zelvo2.log")));
}
