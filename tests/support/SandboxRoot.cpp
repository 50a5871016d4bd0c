#include "SandboxRoot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "system/SYS_Path.h"
#include "system/SYS_SandboxClock.h"

namespace fs = std::filesystem;

namespace TestSupport {

namespace {
// The stores sync every record they write: on a disk that makes a test of a full
// history ring take half a minute. A memory file system with room to spare is used
// where there is one; BELSORA_TEST_TMPDIR names another parent.
std::string SandboxParent() {
  if (const char* chosen = std::getenv("BELSORA_TEST_TMPDIR"); chosen && *chosen) return chosen;
  struct statvfs shm {};
  if (::statvfs("/dev/shm", &shm) == 0 && ::access("/dev/shm", W_OK | X_OK) == 0 &&
      static_cast<unsigned long long>(shm.f_bavail) * shm.f_frsize >= 2ULL << 30)
    return "/dev/shm";
  return fs::temp_directory_path().string();
}

// The PDF reports load Noto Sans and the East Asian face from the device's font folder;
// Debian keeps the faces a folder lower. Without the machine's faces the links dangle,
// as a missing font.
void LinkReportFonts(const std::string& root) {
  std::error_code ec;
  fs::create_directories(root + "/usr/share/fonts", ec);
  for (const char* face : {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"})
    fs::create_symlink(std::string("/usr/share/fonts/truetype/noto/") + face, root + "/usr/share/fonts/" + face, ec);
  fs::create_symlink("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", root + "/usr/share/fonts/wqy-microhei.ttc", ec);
}
}  // namespace

SandboxRoot::SandboxRoot() {
  if (const char* prev = std::getenv("BELSORA_ROOT")) {
    m_previous = prev;
    m_hadPrevious = true;
  }
  std::string base = SandboxParent() + "/belsora-test-XXXXXX";
  if (::mkdtemp(base.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  m_folder = base;
  LinkReportFonts(m_folder);
  m_scanner = std::make_unique<SecretScanner>(m_folder);
  ::setenv("BELSORA_ROOT", m_folder.c_str(), 1);
  // A run started at a chosen moment (the clock-edge runs) starts every root's clock there
  // at its first reading.
  std::string error;
  if (!Utilities::ApplyTestClock(&error)) throw std::runtime_error(error);
}

namespace {
std::atomic<bool> g_scanFailed{false};
}  // namespace

bool SecretScanFailed() { return g_scanFailed.load(); }

void NoteSecretScanFailure(const std::string& message) {
  g_scanFailed.store(true);
  std::cerr << message << std::flush;
}

void SandboxRoot::addCapturedOutput(std::string_view source, std::string_view text) {
  m_scanner->AddCaptured(source, text);
}

std::vector<SecretHit> SandboxRoot::scanForSecrets(bool final) { return m_scanner->ScanNew(final); }

void ReportSecretHits(const std::vector<SecretHit>& hits) {
  if (hits.empty()) return;
  if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr)
    ADD_FAILURE() << DescribeSecretHits(hits);
  else
    NoteSecretScanFailure(DescribeSecretHits(hits));
}

void ScanCapturedOutput(std::string_view source, std::string_view text) {
  ReportSecretHits(ScanTextForSecrets(source, text));
}

SandboxRoot::~SandboxRoot() {
  ReportSecretHits(m_scanner->ScanNew(true));
  if (m_hadPrevious)
    ::setenv("BELSORA_ROOT", m_previous.c_str(), 1);
  else
    ::unsetenv("BELSORA_ROOT");
  if (!std::getenv("BELSORA_KEEP_SANDBOX")) {
    std::error_code ec;
    fs::remove_all(m_folder, ec);
  }
}

testing::AssertionResult ClockStartedAtTheEdge() {
  const char* edge = std::getenv("BELSORA_TEST_CLOCK");
  if (edge == nullptr || *edge == '\0') return testing::AssertionSuccess();
  std::time_t target = 0;
  std::string why;
  if (!Utilities::ParseLocalClock(edge, target, &why)) return testing::AssertionFailure() << why;
  const std::string file = Utilities::root_path(Utilities::kSandboxClockOffsetFile);
  struct stat written {};
  long long offset = 0;
  std::ifstream in(file);
  if (::stat(file.c_str(), &written) != 0 || !(in >> offset))
    return testing::AssertionFailure() << "the clock of " << Utilities::root_folder() << " never started";
  // At its first reading the clock read the machine's time of then plus the offset.
  const double started =
      static_cast<double>(written.st_mtim.tv_sec) + written.st_mtim.tv_nsec / 1e9 + static_cast<double>(offset) / 1e6;
  const double off = started - static_cast<double>(target);
  if (off < -2 || off > 2)
    return testing::AssertionFailure() << "the clock started " << off << " s from " << edge << " in this time zone";
  return testing::AssertionSuccess();
}

std::string SandboxRoot::path(std::string_view devicePath) const { return m_folder + std::string(devicePath); }

void SandboxRoot::writeFile(std::string_view devicePath, std::string_view content) const {
  fs::path p = path(devicePath);
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string SandboxRoot::readFile(std::string_view devicePath) const { return readWholeFile(path(devicePath)); }

std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t countLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  size_t n = 0;
  std::string line;
  while (std::getline(in, line)) ++n;
  return n;
}

}  // namespace TestSupport
