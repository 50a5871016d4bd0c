// Lines logged inside the library reach the host program's log file once the host
// has installed its own line writer, and only the console before that.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LibraryFixture.h"
#include "RLB_LogSink.h"
#include "system/SYS_Debug.h"
#include "util/UTL_Olgorithm.h"

namespace {

using SecurityCore::UTL_Olgorithm_I;

// What the main program installs: the utilities line writer of the host.
void hostWriter(int level, const char* line, size_t length, bool toFile) {
  Utilities::detail::emitLine(static_cast<Utilities::SYS_DEBUG_Level_E>(level), line, length, toFile);
}

std::string hostLogFiles() {
  std::string all;
  for (const auto& entry : std::filesystem::directory_iterator(Utilities::getLogFilePath())) {
    all += TestSupport::readWholeFile(entry.path().string());
  }
  return all;
}

class LibraryLogSink : public ::testing::Test {
 protected:
  void SetUp() override { Utilities::SYS_DEBUG_Init(); }
  void TearDown() override { RLB_InstallLogSink(nullptr); }

  TestSupport::SandboxRoot m_root;
};

constexpr const char* kLine = "No authentication data: cannot open key file";

TEST_F(LibraryLogSink, WithoutASinkLibraryLinesGoToTheConsoleOnly) {
  testing::internal::CaptureStdout();
  std::string key;
  EXPECT_FALSE(UTL_Olgorithm_I::GenerateAuthenticationSerialKey(key, "1.1.0", ""));
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_NE(console.find(kLine), std::string::npos);
  EXPECT_EQ(hostLogFiles().find(kLine), std::string::npos);
}

TEST_F(LibraryLogSink, WithTheHostWriterLibraryLinesReachTheHostLogFileOnce) {
  RLB_InstallLogSink(&hostWriter);
  testing::internal::CaptureStdout();
  std::string key;
  EXPECT_FALSE(UTL_Olgorithm_I::GenerateAuthenticationSerialKey(key, "1.1.0", ""));
  const std::string console = testing::internal::GetCapturedStdout();
  const std::string file = hostLogFiles();
  const size_t at = file.find(kLine);
  ASSERT_NE(at, std::string::npos) << file;
  EXPECT_EQ(file.find(kLine, at + 1), std::string::npos);
  // The line has the host's usual form: prefix with the library's source, one line.
  const size_t begin = file.rfind('\n', at) == std::string::npos ? 0 : file.rfind('\n', at) + 1;
  const std::string line = file.substr(begin, file.find('\n', at) - begin);
  EXPECT_EQ(line.rfind("DB [", 0), 0u) << line;
  EXPECT_NE(line.find(" FAIL Olgorithm:"), std::string::npos) << line;
  // The host writer still shows it on the console, once.
  const size_t shown = console.find(kLine);
  ASSERT_NE(shown, std::string::npos);
  EXPECT_EQ(console.find(kLine, shown + 1), std::string::npos);
}

TEST_F(LibraryLogSink, UninstallingReturnsTheLibraryToTheConsole) {
  RLB_InstallLogSink(&hostWriter);
  RLB_InstallLogSink(nullptr);
  std::string key;
  EXPECT_FALSE(UTL_Olgorithm_I::GenerateAuthenticationSerialKey(key, "1.1.0", ""));
  EXPECT_EQ(hostLogFiles().find(kLine), std::string::npos);
}

}  // namespace
