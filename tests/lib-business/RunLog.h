#pragma once
// The whole log of a test run, for checks that nothing secret is logged: standard
// output from Start on (the console copy of every log line), then every file below
// the sandbox root's log folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "system/SYS_Debug.h"

namespace BusinessTest {

class RunLog {
 public:
  RunLog() = default;
  ~RunLog() { (void)Stop(); }
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

  void Start() {
    if (m_capturing) return;
    testing::internal::CaptureStdout();
    m_capturing = true;
  }
  // Ends the capture; what was logged since Start and what the log files hold.
  std::string Take() {
    std::string log = Stop();
    std::error_code ignored;
    const std::filesystem::path folder = Utilities::getLogFilePath();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
      if (!entry.is_regular_file(ignored)) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      log.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return log;
  }

 private:
  // What was captured, shown again as it would have been without the capture (with
  // any failure reported meanwhile).
  std::string Stop() {
    if (!m_capturing) return {};
    m_capturing = false;
    std::string log = testing::internal::GetCapturedStdout();
    std::fwrite(log.data(), 1, log.size(), stdout);
    std::fflush(stdout);
    return log;
  }

  bool m_capturing{false};
};

}  // namespace BusinessTest
