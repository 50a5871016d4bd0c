#pragma once
// Tests of the system commands: a sandbox root, a private D-Bus bus and a recording
// stand-in of the command service, so nothing is ever run as root on this machine.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "SandboxRoot.h"
#include "system/SYS_Command.h"

namespace SystemCommandTesting {

// The texts of the log lines of one level in captured console output, without the
// prefix ("DB [tid] stamp LEVEL file:line ").
inline std::vector<std::string> logTexts(const std::string& console, std::string_view level) {
  std::vector<std::string> texts;
  std::istringstream lines(console);
  std::string line;
  const std::string tag = " " + std::string(level) + " ";
  while (std::getline(lines, line)) {
    if (line.rfind("DB [", 0) != 0) continue;
    const size_t at = line.find(tag);
    if (at == std::string::npos) continue;
    const size_t text = line.find(' ', at + tag.size());
    if (text == std::string::npos) continue;
    texts.push_back(line.substr(text + 1));
  }
  return texts;
}

// What the block wrote to the console.
template <typename Block>
std::string consoleOf(Block block) {
  ::testing::internal::CaptureStdout();
  block();
  return ::testing::internal::GetCapturedStdout();
}

class SystemCommandTest : public ::testing::Test {
 protected:
  // The sandbox location of a device path as one quoted shell word.
  std::string quoted(std::string_view devicePath) const { return Utilities::shell_quote(m_root.path(devicePath)); }

  // Plays the part of the service for "mkdir '<path>'" inside the sandbox root only.
  void emulateMkdir() {
    const std::string root = m_root.folder();
    m_service.setCommandResponder([root](const std::string& line) -> int32_t {
      const std::string head = "mkdir '";
      if (line.rfind(head, 0) != 0 || line.back() != '\'') return 0;
      // Undo shell_quote: the outer quotes go, each '\'' is a quote again.
      std::string path = line.substr(head.size(), line.size() - head.size() - 1);
      for (size_t at = path.find("'\\''"); at != std::string::npos; at = path.find("'\\''", at + 1))
        path.replace(at, 4, "'");
      if (path.rfind(root + "/", 0) != 0 || path.find("/..") != std::string::npos) return -1;
      std::error_code ec;
      return std::filesystem::create_directory(path, ec) ? 0 : -1;
    });
  }

  TestSupport::SandboxRoot m_root;
  TestSupport::DbusTestBus m_bus;
  TestSupport::RecordingVukoSystemService m_service{m_bus};
};

}  // namespace SystemCommandTesting
