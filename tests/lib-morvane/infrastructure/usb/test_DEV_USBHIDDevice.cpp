// Keyboard output into a FIFO at the sandbox "dev/hidg0", read back report by report.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <thread>

#include "SandboxRoot.h"
#include "device/usb/DEV_USBHIDDevice.h"
#include "system/SYS_Path.h"

using PlatformCore::DEV_USBHIDDevice_C;
using Report = DEV_USBHIDDevice_C::Report;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

constexpr const char* kNode = "/dev/hidg0";
const Report kRelease(8, 0);
const Report kSentinel(8, 0xFF);

Report alt(uint8_t usage) { return Report{0x04, 0, usage, 0, 0, 0, 0, 0}; }
Report key(uint8_t usage) { return Report{0, 0, usage, 0, 0, 0, 0, 0}; }
// The reports of one Alt code, release included.
std::vector<Report> altCode(const std::string& digits) {
  std::vector<Report> reports;
  for (char d : digits) {
    reports.push_back(alt(d == '0' ? 0x62 : static_cast<uint8_t>(0x59 + (d - '1'))));
    reports.push_back(alt(0));
  }
  reports.push_back(kRelease);
  return reports;
}
std::vector<Report> concat(std::initializer_list<std::vector<Report>> parts) {
  std::vector<Report> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

int countOf(const std::string& text, const std::string& piece) {
  int n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// A FIFO at the node, held open for reading (and writing, so it never sees an end)
// by a reader thread that collects reports until the sentinel.
class KeyboardFifo : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(m_root.path("/dev"));
    ASSERT_EQ(::mkfifo(m_root.path(kNode).c_str(), 0600), 0);
    m_fd = ::open(m_root.path(kNode).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(m_fd, 0);
  }
  void TearDown() override {
    if (m_reader.joinable()) m_reader.join();
    if (m_fd >= 0) ::close(m_fd);
  }

  void startReader() {
    m_reader = std::thread([this] {
      for (;;) {
        Report report(8);
        size_t got = 0;
        while (got < 8) {
          const ssize_t n = ::read(m_fd, report.data() + got, 8 - got);
          if (n <= 0) return;
          got += static_cast<size_t>(n);
        }
        if (report == kSentinel) return;
        m_reports.push_back(report);
      }
    });
  }
  // Everything typed so far (SendData has returned, so it is all in the FIFO).
  std::vector<Report> typed() {
    EXPECT_EQ(::write(m_fd, kSentinel.data(), 8), 8);
    m_reader.join();
    return m_reports;
  }
  std::vector<Report> type(const std::string& text, bool expected = true) {
    startReader();
    EXPECT_EQ(m_device.SendData(text), expected);
    return typed();
  }

  TestSupport::SandboxRoot m_root;
  DEV_USBHIDDevice_C m_device{kNode};
  int m_fd{-1};
  std::thread m_reader;
  std::vector<Report> m_reports;
};

}  // namespace

TEST_F(KeyboardFifo, LettersAndDigitsGoAsAltCodesNewlineAsEnter) {
  const auto reports = type("A1\n");
  EXPECT_EQ(reports.size(), 12u);
  EXPECT_THAT(reports, ElementsAreArray(concat({altCode("65"), altCode("49"), {key(0x28), kRelease}})));
}

TEST_F(KeyboardFifo, ETypesThePartsSevenReports) {
  EXPECT_THAT(type("é"), ElementsAre(alt(0x59), alt(0), alt(0x5B), alt(0), alt(0x62), alt(0), kRelease));
}

TEST_F(KeyboardFifo, Cp1252OnlyCharactersGetFourDigits) {
  EXPECT_THAT(type("€²"), ElementsAreArray(concat({altCode("0128"), altCode("0178")})));
}

TEST_F(KeyboardFifo, CarriageReturnIsAQuestionMarkThenEnter) {
  EXPECT_THAT(type("\r\n"), ElementsAreArray(concat({altCode("63"), {key(0x28), kRelease}})));
}

TEST_F(KeyboardFifo, TabIsTheTabKey) { EXPECT_THAT(type("\t"), ElementsAre(key(0x2B), kRelease)); }

TEST_F(KeyboardFifo, InvalidBytesAreSkipped) {
  // A lone 0xFF, a stray continuation byte, a two-byte start followed by ASCII, and a
  // three-byte sequence cut off at the end.
  EXPECT_THAT(type(std::string("a\xFF"
                               "b\x80"
                               "c\xC3"
                               "d\xE2\x82")),
              ElementsAreArray(concat({altCode("97"), altCode("98"), altCode("99"), altCode("100")})));
}

TEST_F(KeyboardFifo, AnEmptyTextSendsNothing) { EXPECT_THAT(type(""), ElementsAre()); }

TEST_F(KeyboardFifo, AReaderThatNeverCollectsTimesOutInsteadOfBlocking) {
  // Fill the FIFO so no report fits; nobody reads it.
  ASSERT_EQ(::fcntl(m_fd, F_SETFL, O_NONBLOCK), 0);
  const std::vector<char> block(4096, 'x');
  while (::write(m_fd, block.data(), block.size()) > 0) {
  }
  ASSERT_EQ(errno, EAGAIN);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(m_device.SendData("\n"));
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(countOf(log, "Timeout when writing to device /dev/hidg0"), 2);
}

TEST(KeyboardOutput, AMissingNodeLogsEachReportAndGivesFalse) {
  TestSupport::SandboxRoot root;
  DEV_USBHIDDevice_C device(kNode);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(device.SendData("\n"));
  EXPECT_TRUE(device.SendData(""));
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(countOf(log, "Unable to open device /dev/hidg0"), 2);
}

TEST(KeyboardOutput, TheOtherOperationsDoNothing) {
  DEV_USBHIDDevice_C device(kNode);
  char buffer[4];
  EXPECT_EQ(device.ReceiveData(buffer, sizeof(buffer)), 0);
  EXPECT_TRUE(device.OpenDevice());
  EXPECT_TRUE(device.CloseDevice());
  EXPECT_TRUE(device.FlushWriteBuffer());
  EXPECT_TRUE(device.ConnectDevice());
  EXPECT_NE(device.GetCurrentState(), PlatformCore::DEV_STATE_CONNECTED);
}

TEST(KeyboardOutput, NextCharacterTable) {
  struct Case {
    std::string text;
    size_t index;
    bool result;
    std::string out;
  };
  const Case cases[] = {
      {"a", 0, true, "a"},
      {"a", 1, false, ""},
      {"\xC3\xA9", 0, true, "\xC3\xA9"},
      {"\xC3", 0, true, ""},
      {"\xE2\x82\xAC", 0, true, "\xE2\x82\xAC"},
      {"\xE2\x82", 0, true, ""},
      {"\xF0\x9F\x98\x80", 0, true, "\xF0\x9F\x98\x80"},
      {"\xF0\x9F\x98", 0, true, ""},
      {"\xFE", 0, true, ""},
      {"\xFF", 0, true, ""},
      {"\x80", 0, true, ""},
      {"\xC3"
       "a",
       0, true, ""},
      {std::string("\xC3\x00", 2), 0, true, ""},
  };
  for (const auto& c : cases) {
    std::string out = "junk";
    EXPECT_EQ(DEV_USBHIDDevice_C::GetNextCharacter(c.text, c.index, out), c.result) << c.text;
    EXPECT_EQ(out, c.out);
  }
}

TEST(KeyboardOutput, CharactersOutsideTheTableBecomeAQuestionMark) {
  std::vector<Report> reports;
  for (const std::string c : {"\xF0\x9F\x98\x80", "\xE2\x95\x9C", "\xC2\xA0", "\xC2\xAD", "\r", "\x01"}) {
    DEV_USBHIDDevice_C::TransferToAltKeyCode(c, reports);
    EXPECT_THAT(reports, ElementsAre(alt(0x5E), alt(0), alt(0x5B), alt(0))) << c;
  }
}

TEST(KeyboardOutput, KeyCodeTableFollowsTheUsLayout) {
  const auto& table = DEV_USBHIDDevice_C::m_keycode_list;
  EXPECT_EQ(table[0].character, 'a');
  EXPECT_EQ(table[1].character, 'A');
  EXPECT_EQ(table[1].modifier, 0x02);
  EXPECT_EQ(table[51].usage, 0x1D);
  EXPECT_EQ(table[52].character, '1');
  EXPECT_EQ(table[53].character, '!');
  EXPECT_EQ(table[71].character, ')');
  EXPECT_EQ(table[71].usage, 0x27);
  EXPECT_EQ(table[157].usage, 0x73);
  Report report;
  ASSERT_TRUE(DEV_USBHIDDevice_C::TransferToKeyCode('\n', report));
  EXPECT_EQ(report, key(0x28));
  ASSERT_TRUE(DEV_USBHIDDevice_C::TransferToKeyCode('\t', report));
  EXPECT_EQ(report, key(0x2B));
  ASSERT_TRUE(DEV_USBHIDDevice_C::TransferToKeyCode('"', report));
  EXPECT_EQ(report, (Report{0x02, 0, 0x34, 0, 0, 0, 0, 0}));
  for (const auto& entry : table) EXPECT_NE(entry.usage, 0x48);
}

// The table against Python's own code pages: the first part is code page 437 from 1 to
// 255 without 253 (graphic glyphs below 32 and at 127; 189 and 255 a space), the second
// code page 1252 from 128 to 255 (undefined values, 160 and 173 a space).
TEST(KeyboardOutput, AltCodeTableMatchesPythonsCodePages) {
  const char* script =
      "import sys\n"
      "g='\\u263a\\u263b\\u2665\\u2666\\u2663\\u2660\\u2022\\u25d8\\u25cb\\u25d9\\u2642\\u2640\\u266a\\u266b"
      "\\u263c\\u25ba\\u25c4\\u2195\\u203c\\u00b6\\u00a7\\u25ac\\u21a8\\u2191\\u2193\\u2192\\u2190\\u221f"
      "\\u2194\\u25b2\\u25bc'\n"
      "for n in range(1,256):\n"
      "  if n==253: continue\n"
      "  c=g[n-1] if n<32 else '\\u2302' if n==127 else ' ' if n in (189,255) else bytes([n]).decode('cp437')\n"
      "  print(c.encode().hex(), n)\n"
      "for n in range(128,256):\n"
      "  try: c=bytes([n]).decode('cp1252')\n"
      "  except UnicodeDecodeError: c=' '\n"
      "  if n in (160,173): c=' '\n"
      "  print(c.encode().hex(), '0%03d'%n)\n";
  const std::string path = testing::TempDir() + "/altcodes.py";
  {
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(script, f);
    std::fclose(f);
  }
  FILE* pipe = ::popen(("/usr/bin/python3 " + path).c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string expected;
  char line[128];
  while (std::fgets(line, sizeof(line), pipe) != nullptr) expected += line;
  ASSERT_EQ(::pclose(pipe), 0);

  std::ostringstream actual;
  for (const auto& entry : DEV_USBHIDDevice_C::m_alt_code_list) {
    for (const char* p = entry.character; *p != '\0'; ++p) {
      char hex[3];
      std::snprintf(hex, sizeof(hex), "%02x", static_cast<unsigned char>(*p));
      actual << hex;
    }
    actual << ' ' << entry.code << '\n';
  }
  EXPECT_EQ(actual.str(), expected);

  std::string code;
  const std::pair<const char*, const char*> firstWins[] = {{"°", "248"},  {"µ", "230"},  {"•", "7"},    {"Ç", "128"},
                                                           {"€", "0128"}, {"²", "0178"}, {"©", "0169"}, {" ", "32"}};
  for (const auto& [c, want] : firstWins) {
    ASSERT_TRUE(DEV_USBHIDDevice_C::TransferToAltCode(c, code)) << c;
    EXPECT_EQ(code, want) << c;
  }
  EXPECT_FALSE(DEV_USBHIDDevice_C::TransferToAltCode("\xE2\x95\x9C", code));
  EXPECT_EQ(code, "");
}
