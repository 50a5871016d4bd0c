/*
 * Drives the serial device against a pseudo-terminal: the device opens the slave through a link in
 * a sandbox root, and the test writes and reads the master as the remote peer. Most tests follow
 * the same order of Init, SetDeviceParam with raw settings, then traffic, because a fresh terminal
 * would echo and translate bytes. The fixture also keeps its own slave descriptor, which lets
 * tests inspect the terminal settings and keeps the pair usable while the device is closed. Waits
 * are bounded by deadlines, so missing data ends in a failed expectation instead of a hang.
 */
#include "device/communication/DEV_UARTDevice.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "PtyBitRate.h"
#include "SandboxRoot.h"

using PlatformCore::DEV_UART_tTransmissionParam;
using PlatformCore::DEV_UARTDevice_C;

namespace {

// A pseudo-terminal pair; the slave is reachable as "/dev/ttyTEST0" inside the
// sandbox root, as a serial node would be. The test plays the peer on the master.
class PtyPair : public ::testing::Test {
 protected:
  // The link is made only after openpty has supplied the slave's real name. The device is given
  // kNode and finds the pair through that link.
  void SetUp() override {
    char name[128] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    std::filesystem::create_directories(root.path("/dev"));
    std::filesystem::create_symlink(name, root.path(kNode));
  }
  void TearDown() override {
    // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
    std::error_code ignored;
    // The error_code overload does not throw for a missing link, which matters when SetUp stopped
    // before creating it.
    std::filesystem::remove(root.path(kNode), ignored);
    // Tests that close the master themselves set it to -1. Closing the old number a second time
    // could hit an unrelated descriptor that has since received it.
    if (master >= 0) ::close(master);
    if (slave >= 0) ::close(slave);
  }
  // Raw 8N1 at 9600 so that nothing is echoed or translated.
  static DEV_UART_tTransmissionParam raw() { return DEV_UART_tTransmissionParam{6, 1, 0, 0, 0}; }

  // Collects bytes until at least the wanted count has arrived or the limit passes. Polling in
  // slices of 100 ms keeps the deadline in force on a silent line. On a timeout the short text is
  // returned, so the caller's comparison shows what did arrive.
  std::string readMaster(size_t want, int limitMs = 5000) {
    std::string got;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (got.size() < want && std::chrono::steady_clock::now() < deadline) {
      struct pollfd p {
        master, POLLIN, 0
      };
      if (::poll(&p, 1, 100) <= 0) continue;
      char buffer[512];
      ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n > 0) got.append(buffer, static_cast<size_t>(n));
    }
    return got;
  }

  static constexpr const char* kNode = "/dev/ttyTEST0";
  TestSupport::SandboxRoot root;
  int master{-1};
  int slave{-1};
};

TEST_F(PtyPair, OpensInsideTheSandboxRootAndClosesToStateOne) {
  DEV_UARTDevice_C device(kNode);
  EXPECT_EQ(device.GetCurrentState(), 1);
  ASSERT_TRUE(device.Init());
  EXPECT_EQ(device.GetCurrentState(), 3);
  EXPECT_EQ(device.GetDeviceNodeName(), kNode);
  EXPECT_TRUE(device.ConnectDevice());  // already open
  EXPECT_TRUE(device.CloseDevice());
  EXPECT_EQ(device.GetCurrentState(), 1);
  EXPECT_FALSE(device.SendData("x"));
}

TEST_F(PtyPair, MissingNodeFailsToConnectButOpenDeviceAnswersTrue) {
  DEV_UARTDevice_C device("/dev/ttyNOWHERE");
  EXPECT_FALSE(device.Init());
  EXPECT_EQ(device.GetCurrentState(), 0);
  // The result of OpenDevice does not tell whether the port is open; the state, still 0 here,
  // does.
  EXPECT_TRUE(device.OpenDevice());
  EXPECT_EQ(device.GetCurrentState(), 0);
  DEV_UART_tTransmissionParam params = raw();
  EXPECT_FALSE(device.SetDeviceParam(&params));
  // Starting from 7 proves that ReadData resets the count even when it fails at once.
  unsigned received = 7;
  char buffer[4];
  EXPECT_FALSE(device.ReadData(buffer, 3, received));
  EXPECT_EQ(received, 0u);
  EXPECT_FALSE(device.FlushAllBuffer());
}

namespace {
// Time for the throttle once fakeNow is installed. Moving it by hand lets ten seconds of retries
// run without waiting.
std::atomic<int64_t> g_nowMs{7000000};
int64_t fakeNow() { return g_nowMs.load(); }
// Counts occurrences, overlapping ones included, since the search resumes one character after each
// hit: "aa" is found twice in "aaa".
size_t countOf(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
}  // namespace

// The link retries a missing port every 250 ms: one warning, then a summary per 10 s;
// once the port was back, the next outage is reported as it is again.
TEST_F(PtyPair, AMissingPortIsReportedOnceThenSummarised) {
  Utilities::SYS_DEBUG_Throttle_C::InstallClock(&fakeNow);
  // The real location of the node inside the sandbox, for creating and removing the link; the
  // device itself gets the path without the root.
  const std::string path = root.path("/dev/ttyLATER");
  DEV_UARTDevice_C device("/dev/ttyLATER");
  testing::internal::CaptureStdout();
  for (int i = 0; i < 40; ++i) {
    EXPECT_FALSE(device.ConnectDevice());
    // Tries fall at 0, 250, up to 9750 ms, and the last step leaves the clock at 10000 ms for the
    // try after the loop.
    g_nowMs += 250;  // the 40th try is 9750 ms after the first
  }
  EXPECT_FALSE(device.ConnectDevice());  // 10 s after the first
  std::string console = testing::internal::GetCapturedStdout();
  // The first failure prints a line, tries 2 to 40 are silent, and try 41 prints the summary. Its
  // figure of 40 covers tries 2 to 41, so it includes the try that prints it.
  EXPECT_EQ(countOf(console, "Open serial port error /dev/ttyLATER"), 2u) << console;
  EXPECT_NE(console.find("Open serial port error /dev/ttyLATER ... 40 more times"), std::string::npos) << console;

  // Points the missing name at the fixture's own slave, so the port appears and the next connect
  // succeeds.
  std::filesystem::create_symlink(std::filesystem::read_symlink(root.path(kNode)), path);
  EXPECT_TRUE(device.ConnectDevice());
  (void)device.CloseDevice();
  std::filesystem::remove(path);
  testing::internal::CaptureStdout();
  // The clock stands still from here. The success in between must have ended the old outage, so
  // the first failure prints plainly and the second is silent.
  EXPECT_FALSE(device.ConnectDevice());
  EXPECT_FALSE(device.ConnectDevice());
  console = testing::internal::GetCapturedStdout();
  // InstallClock is static, so the fake would otherwise stay in place for later tests in this
  // process.
  Utilities::SYS_DEBUG_Throttle_C::InstallClock(nullptr);
  EXPECT_EQ(countOf(console, "Open serial port error /dev/ttyLATER"), 1u) << console;
  EXPECT_EQ(console.find("more times"), std::string::npos) << console;
}

TEST_F(PtyPair, HidNodeReportsConnectedAndEverySendFails) {
  DEV_UARTDevice_C device("/dev/hidg0");
  // The fixture creates no such node, yet Init succeeds and the state is 3. A connected state
  // therefore does not promise that this node can send.
  EXPECT_TRUE(device.Init());
  EXPECT_EQ(device.GetCurrentState(), 3);
  EXPECT_FALSE(device.SendData("abc"));
  EXPECT_FALSE(device.SendRawData("abc", 3));
  EXPECT_EQ(device.GetAvailableCommandData(), 0);
}

TEST_F(PtyPair, ParametersAreAppliedInRawMode) {
  struct Row {
    const char* name;
    DEV_UART_tTransmissionParam params;
    unsigned rate;
    bool parity, twoStops, rtscts, xonxoff;
  };
  // As the row names show, the five numbers are the rate code, data bits (0 for 7, 1 for 8),
  // parity (0 none, 1 even, 2 odd), stop bits (0 one, 1 two) and flow control (0 none, 1 XON/XOFF,
  // 2 RTS/CTS). Rate codes outside 2 to 10 fall back to 9600.
  const Row rows[] = {
      {"8N1 at 115200", {10, 1, 0, 0, 0}, 115200, false, false, false, false},
      {"7E1 at 600", {2, 0, 1, 0, 0}, 600, true, false, false, false},
      {"7O2 at 57600", {9, 0, 2, 1, 0}, 57600, true, true, false, false},
      {"baud 0 is 9600", {0, 1, 0, 0, 0}, 9600, false, false, false, false},
      {"baud 1 is 9600", {1, 1, 0, 0, 0}, 9600, false, false, false, false},
      {"baud 11 is 9600", {11, 1, 0, 0, 0}, 9600, false, false, false, false},
      {"RTS/CTS", {7, 1, 0, 0, 2}, 19200, false, false, true, false},
      {"XON/XOFF", {8, 1, 0, 0, 1}, 38400, false, false, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The fixture's slave descriptor keeps the terminal, and with it the settings, alive between
    // rows. Each row must therefore clear what the one before it set: XON/XOFF follows RTS/CTS and
    // expects CRTSCTS off.
    DEV_UARTDevice_C device(kNode);
    ASSERT_TRUE(device.Init());
    ASSERT_TRUE(device.SetDeviceParam(&row.params));
    struct termios t {};
    // Settings belong to the terminal and not to a descriptor, so the fixture's slave shows what
    // the device applied.
    ASSERT_EQ(::tcgetattr(slave, &t), 0);
    unsigned out = 0, in = 0;
    ASSERT_TRUE(ChannelTest::readBitRate(slave, out, in));
    EXPECT_EQ(out, row.rate);
    EXPECT_EQ(in, row.rate);
    // The pseudo-terminal driver forces 8 bits without parity, so CSIZE, PARENB and
    // PARODD cannot be read back here; IGNPAR shows the parity setting instead.
    EXPECT_EQ((t.c_cflag & CSTOPB) != 0, row.twoStops);
    EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, row.rtscts);
    EXPECT_NE(t.c_cflag & CREAD, 0u);
    EXPECT_NE(t.c_cflag & CLOCAL, 0u);
    EXPECT_EQ((t.c_iflag & IGNPAR) != 0, !row.parity);
    // All three flags must be set to count as on. A row without flow control would not notice one
    // or two of them left over.
    EXPECT_EQ((t.c_iflag & (IXON | IXOFF | IXANY)) == (IXON | IXOFF | IXANY), row.xonxoff);
    EXPECT_EQ(t.c_oflag, 0u);
    EXPECT_EQ(t.c_lflag, 0u);
    // With both at zero a read returns at once, with no bytes if none are waiting. Any waiting has
    // to be done outside read.
    EXPECT_EQ(t.c_cc[VMIN], 0);
    EXPECT_EQ(t.c_cc[VTIME], 0);
    if (row.xonxoff) {
      EXPECT_EQ(t.c_cc[VSTART], 0x11);
      EXPECT_EQ(t.c_cc[VSTOP], 0x13);
    }
    if (row.rtscts) {
      EXPECT_EQ(t.c_cc[VSTART], 0);
      EXPECT_EQ(t.c_cc[VSTOP], 0);
    }
    EXPECT_TRUE(device.CloseDevice());
  }
}

TEST_F(PtyPair, LinesInAndOut) {
  DEV_UARTDevice_C device(kNode);
  ASSERT_TRUE(device.Init());
  DEV_UART_tTransmissionParam params = raw();
  ASSERT_TRUE(device.SetDeviceParam(&params));

  // One line ends in CR LF and the other in CR alone. Exactly two lines are expected, so the LF
  // after a CR must not produce an empty third one.
  const std::string in = "S\r\nSI\r";
  ASSERT_EQ(::write(master, in.data(), in.size()), static_cast<ssize_t>(in.size()));
  std::vector<std::string> lines;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (lines.size() < 2 && std::chrono::steady_clock::now() < deadline) {
    struct pollfd p {
      slave, POLLIN, 0
    };
    (void)::poll(&p, 1, 100);
    // The number of lines ready to fetch. The loop repeats because the bytes may arrive in several
    // pieces.
    int waiting = device.GetAvailableCommandData();
    char line[256];
    for (int i = 0; i < waiting; ++i)
      if (device.GetCommand(line, sizeof line)) lines.emplace_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"S", "SI"}));

  EXPECT_TRUE(device.SendData("S S      12.34 g\r\n"));
  EXPECT_TRUE(device.SendRawData("\x02\x03", 2));
  device.WriteData("end\n");
  // The literal is split because a hex escape takes every hex digit that follows: "\x03end" would
  // absorb the e of "end".
  const std::string expected =
      "S S      12.34 g\r\n\x02\x03"
      "end\n";
  EXPECT_EQ(readMaster(expected.size()), expected);
}

// Whole lines: a part of a line does not wake a reader, and the bytes that canonical
// input would take as editing or signal characters still pass as data.
TEST_F(PtyPair, LineInputWakesOnceTheLineHasEnded) {
  DEV_UARTDevice_C device(kNode);
  ASSERT_TRUE(device.Init());
  DEV_UART_tTransmissionParam params = raw();
  ASSERT_TRUE(device.SetDeviceParam(&params));
  ASSERT_TRUE(device.SetLineInput(true));
  struct termios t {};
  ASSERT_EQ(::tcgetattr(slave, &t), 0);
  // ICANON is left out of this check because line input may use it; the other local flags must
  // stay off.
  EXPECT_EQ(t.c_lflag & (ECHO | ISIG | IEXTEN), 0u);

  const std::string first = "RPC AB\x7f\x15\x04\x17\x12\x16\x03\x1a\x1c\x08";
  ASSERT_EQ(::write(master, first.data(), first.size()), static_cast<ssize_t>(first.size()));
  EXPECT_EQ(device.WaitForInput(200), DEV_UARTDevice_C::Wait::kTimeout);
  char buffer[256] = {};
  // The 16 bytes already sent are held back whole, not handed over in part.
  EXPECT_EQ(device.ReceiveData(buffer, sizeof buffer - 1), 0);
  // Completes the first line and leaves "S S 1" with its CR pending, which must not count as a
  // finished line.
  ASSERT_EQ(::write(master, "CD\r\nS S 1\r", 10), 10);  // only LF ends a line
  ASSERT_EQ(device.WaitForInput(5000), DEV_UARTDevice_C::Wait::kInput);
  // What the port hands over within a few seconds, until there are that many bytes.
  auto receive = [&](size_t want) {
    std::string got;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (got.size() < want && std::chrono::steady_clock::now() < deadline) {
      // The size passed leaves one byte of the buffer free. When nothing comes, the loop waits for
      // input instead of spinning.
      const int n = device.ReceiveData(buffer, sizeof buffer - 1);
      if (n > 0) got.append(buffer, static_cast<size_t>(n));
      if (n <= 0) (void)device.WaitForInput(100);
    }
    return got;
  };
  // 16 bytes from before plus the 4 of "CD" with CR LF. The pending text behind them must not be
  // delivered yet.
  EXPECT_EQ(receive(first.size() + 4), first + "CD\r\n");
  EXPECT_EQ(device.WaitForInput(200), DEV_UARTDevice_C::Wait::kTimeout);
  ASSERT_EQ(::write(master, "\n", 1), 1);
  // The lone LF releases the 6 pending bytes, which makes 7 with the LF itself.
  EXPECT_EQ(receive(7), "S S 1\r\n");

  ASSERT_TRUE(device.SetLineInput(false));
  ASSERT_EQ(::tcgetattr(slave, &t), 0);
  EXPECT_EQ(t.c_lflag, 0u);
  ASSERT_EQ(::write(master, "AB", 2), 2);
  // With line input off, two bytes without any line end are delivered.
  EXPECT_EQ(receive(2), "AB");
  EXPECT_TRUE(device.CloseDevice());
  EXPECT_FALSE(device.SetLineInput(true));
}

TEST_F(PtyPair, WaitForLineReportsEachLineOnceAndAHangUpOnEveryCall) {
  DEV_UARTDevice_C device(kNode);
  ASSERT_TRUE(device.Init());
  DEV_UART_tTransmissionParam params = raw();
  ASSERT_TRUE(device.SetDeviceParam(&params));
  ASSERT_TRUE(device.SetLineInput(true));
  // A second descriptor that lets another party end a wait. Its counter makes it readable once
  // something has been written to it.
  const int wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  ASSERT_GE(wake, 0);
  ASSERT_EQ(::write(master, "S S", 3), 3);
  EXPECT_EQ(device.WaitForLine(200, wake), DEV_UARTDevice_C::Wait::kTimeout);
  ASSERT_EQ(::write(master, " 1\r\nSI\r\n", 9), 9);
  EXPECT_EQ(device.WaitForLine(5000, wake), DEV_UARTDevice_C::Wait::kInput);
  EXPECT_EQ(device.GetAvailableCommandData(), 1);  // one line a read
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Lines count until GetCommand takes them, and none is taken here, so the figure grows from 1 to
  // 2 as the second line is read in.
  while (device.GetAvailableCommandData() < 2 && std::chrono::steady_clock::now() < deadline)
    (void)device.WaitForLine(100, wake);
  EXPECT_EQ(device.GetAvailableCommandData(), 2);  // none left
  EXPECT_EQ(device.WaitForLine(200, wake), DEV_UARTDevice_C::Wait::kTimeout);
  const uint64_t one = 1;
  ASSERT_EQ(::write(wake, &one, sizeof one), static_cast<ssize_t>(sizeof one));
  EXPECT_EQ(device.WaitForLine(5000, wake), DEV_UARTDevice_C::Wait::kWoken);
  uint64_t count = 0;
  // The eventfd stays readable until it is read. Without this, the later waits could report kWoken
  // again instead of the line or the hang-up.
  ASSERT_EQ(::read(wake, &count, sizeof count), static_cast<ssize_t>(sizeof count));

  // Opened anew, perhaps under the same number, the port is watched again.
  ASSERT_TRUE(device.CloseDevice());
  ASSERT_TRUE(device.ConnectDevice());
  ASSERT_TRUE(device.SetLineInput(true));
  ASSERT_EQ(::write(master, "S\r\n", 3), 3);
  EXPECT_EQ(device.WaitForLine(5000, wake), DEV_UARTDevice_C::Wait::kInput);

  ::close(master);
  master = -1;
  EXPECT_EQ(device.WaitForLine(5000, wake), DEV_UARTDevice_C::Wait::kHangUp);
  // A hang-up is a lasting condition, so it is reported again and not just on the first call.
  EXPECT_EQ(device.WaitForLine(5000, wake), DEV_UARTDevice_C::Wait::kHangUp);
  ::close(wake);
}

TEST_F(PtyPair, ReadDataWaitsItsTimeLimit) {
  DEV_UARTDevice_C device(kNode);
  ASSERT_TRUE(device.Init());
  DEV_UART_tTransmissionParam params = raw();
  ASSERT_TRUE(device.SetDeviceParam(&params));
  // Room for 32 bytes and the terminating zero that ReadData adds.
  char buffer[33];
  unsigned received = 99;
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(device.ReadData(buffer, 32, received));  // 100 + 32 * 10 ms on a quiet line
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(received, 0u);
  // The limit works out at 100 + 320 = 420 ms; the check leaves 20 ms of slack.
  EXPECT_GE(waited, std::chrono::milliseconds(400));

  ASSERT_EQ(::write(master, "ABCDE", 5), 5);
  std::memset(buffer, '#', sizeof buffer);
  // Fewer bytes than asked for still count as success once something has arrived; the count tells
  // how many.
  EXPECT_TRUE(device.ReadData(buffer, 32, received));
  EXPECT_EQ(received, 5u);
  // The sixth byte was '#' before the call, so a zero there was written by ReadData. The explicit
  // length keeps that zero in the comparison.
  EXPECT_EQ(std::string(buffer, 6), std::string("ABCDE\0", 6));

  ASSERT_EQ(::write(master, "0123456789", 10), 10);
  // The zero goes into buffer[4], and the six further digits are not needed for success.
  EXPECT_TRUE(device.ReadData(buffer, 4, received));  // stops at the count
  EXPECT_EQ(std::string(buffer), "0123");
}

TEST_F(PtyPair, WriteGivesUpAfterItsTimeLimitWhenThePeerTakesNothing) {
  DEV_UARTDevice_C device(kNode);
  ASSERT_TRUE(device.Init());
  DEV_UART_tTransmissionParam params = raw();
  ASSERT_TRUE(device.SetDeviceParam(&params));
  // The third value is the write limit in ms. With 0 as the fourth, the length of the text adds
  // nothing, and the log below reports 200 for a megabyte.
  ASSERT_TRUE(device.setTimeouts(100, 10, 200, 0));
  // Far more than the pseudo-terminal buffers while nobody reads the master.
  const std::string big(1 << 20, 'w');
  ::testing::internal::CaptureStdout();
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(device.SendData(big));
  auto waited = std::chrono::steady_clock::now() - start;
  std::string log = ::testing::internal::GetCapturedStdout();
  // Allows 10 ms below the 200 ms limit. The upper bound is wide, since it only has to show that
  // the write gives up.
  EXPECT_GE(waited, std::chrono::milliseconds(190));
  EXPECT_LT(waited, std::chrono::seconds(10));
  EXPECT_NE(log.find("elapsed_time= "), std::string::npos);
  EXPECT_NE(log.find(",total_write_timeout= 200"), std::string::npos);
  EXPECT_TRUE(device.FlushAllBuffer());
}

// On a real line the flush finds what was written sent (it waits for that first) and
// discards only what came in; on a pseudo-terminal the wait does not wait for the peer,
// so what was written stays for it to read.
TEST_F(PtyPair, AFlushKeepsWhatWasWrittenForThePeerAndDropsWhatCameIn) {
  DEV_UARTDevice_C device(kNode);
  ASSERT_TRUE(device.Init());
  DEV_UART_tTransmissionParam params = raw();
  ASSERT_TRUE(device.SetDeviceParam(&params));
  ASSERT_EQ(::write(master, "unread\r\n", 8), 8);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // into the device's input queue
  ASSERT_TRUE(device.SendData("line one\r\n"));
  EXPECT_TRUE(device.FlushAllBuffer());
  ASSERT_TRUE(device.SendData("line two\r\n"));
  EXPECT_TRUE(device.FlushWriteBuffer());
  // Two lines of 10 bytes each, in the order sent, so neither flush dropped output.
  EXPECT_EQ(readMaster(20), "line one\r\nline two\r\n");
  EXPECT_EQ(device.GetAvailableCommandData(), 0) << "what came in before the flush is gone";
}

TEST_F(PtyPair, ClosedPeerIsDetectedByReadsAndWrites) {
  DEV_UARTDevice_C device(kNode);
  ASSERT_TRUE(device.Init());
  DEV_UART_tTransmissionParam params = raw();
  ASSERT_TRUE(device.SetDeviceParam(&params));
  ::close(master);
  master = -1;
  char buffer[9];
  unsigned received = 0;
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(device.ReadData(buffer, 8, received));
  // The limit for 8 bytes at the default settings is 100 + 80 = 180 ms, so the wide bound only
  // rules out a read that hangs on a closed peer.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(device.SendData("lost\r\n"));
  EXPECT_EQ(device.GetAvailableCommandData(), 0);
}

}  // namespace
