#pragma once
// Collects what the logger writes to the console while it lives.

#include <gtest/gtest.h>

#include <string>

namespace submodule_test {

class LogCapture {
 public:
  LogCapture() { testing::internal::CaptureStdout(); }
  ~LogCapture() {
    if (!m_taken) (void)testing::internal::GetCapturedStdout();
  }
  std::string Take() {
    m_taken = true;
    return testing::internal::GetCapturedStdout();
  }

 private:
  bool m_taken{false};
};

}  // namespace submodule_test
