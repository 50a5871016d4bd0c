#pragma once
// A sandbox root folder for a test: BELSORA_ROOT points at it while the object lives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SecretScan.h"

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

  // Text a test captured from a program's console or a service's standard error:
  // scanned for secrets with the log folder when the root goes away.
  void addCapturedOutput(std::string_view source, std::string_view text);
  // Scans what the log folder gained since the last scan (the root's teardown scans
  // the rest itself and fails the running test on a hit).
  std::vector<SecretHit> scanForSecrets(bool final = false);

 private:
  std::string m_folder;
  std::string m_previous;
  bool m_hadPrevious{false};
  std::unique_ptr<SecretScanner> m_scanner;
};

// Set once any scan outside a running test found a secret; the test program then fails.
bool SecretScanFailed();
void NoteSecretScanFailure(const std::string& message);
// Fails the running test on a hit, or the program when no test runs.
void ReportSecretHits(const std::vector<SecretHit>& hits);
// Scans what a program outside every root wrote (a service's standard output or
// error) at once.
void ScanCapturedOutput(std::string_view source, std::string_view text);

// For a case of a run started at a clock edge (BELSORA_TEST_CLOCK): whether the clock of
// the current root started at the edge as this process's time zone reads it, within a
// couple of seconds (a root whose clock was never read, or was set since, fails). Success
// in a run without an edge.
testing::AssertionResult ClockStartedAtTheEdge();

// Counts the lines of a file ("" when missing).
size_t countLines(const std::string& path);
std::string readWholeFile(const std::string& path);

}  // namespace TestSupport
