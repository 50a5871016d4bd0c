#pragma once
// A sandbox root folder for a test: BELSORA_ROOT points at it while the object lives.

#include <string>
#include <string_view>

namespace TestSupport {

class SandboxRoot {
 public:
  SandboxRoot();
  ~SandboxRoot();
  SandboxRoot(const SandboxRoot&) = delete;
  SandboxRoot& operator=(const SandboxRoot&) = delete;

  const std::string& folder() const { return m_folder; }
  // The sandbox location of a device path such as "/mnt/data/app-data".
  std::string path(std::string_view devicePath) const;
  void writeFile(std::string_view devicePath, std::string_view content) const;
  std::string readFile(std::string_view devicePath) const;

 private:
  std::string m_folder;
  std::string m_previous;
  bool m_hadPrevious{false};
};

// Counts the lines of a file ("" when missing).
size_t countLines(const std::string& path);
std::string readWholeFile(const std::string& path);

}  // namespace TestSupport
