#include "system/SYS_Diagnostics.h"

#include <execinfo.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace Utilities {
namespace {

constexpr const char* kSrc = "source/lib-utilities/src/system/SYS_Debug";
constexpr int kMaxFrames = 200;
// 600 MiB: a core dump of this size or more is deleted at start.
constexpr uint64_t kCoreDumpLimit = 0x257FFFFF;

std::map<uint32_t, std::string>& callTrack() {
  static std::map<uint32_t, std::string> track;
  return track;
}

std::string memoryRecordPath() { return root_path("/mnt/data/app-data/memInfo.log"); }

// The symbolic texts of the current thread's frames; empty when none can be had.
std::vector<std::string> currentFrames() {
  void* frames[kMaxFrames];
  const int count = ::backtrace(frames, kMaxFrames);
  std::vector<std::string> texts;
  if (count <= 0) return texts;
  std::unique_ptr<char*, decltype(&std::free)> symbols(::backtrace_symbols(frames, count), &std::free);
  if (!symbols) return texts;
  texts.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) texts.emplace_back(symbols.get()[i]);
  return texts;
}

}  // namespace

std::string getCoreDumpFolderPath() { return root_path("/mnt/data/corefile"); }
std::string getCertificateFolderPath() { return root_path("/mnt/data/certificate"); }
std::string getCertificateTokensFolderPath() { return root_path("/mnt/data/security/softhsm/tokens"); }
std::string getDBFilePath() { return root_path("/mnt/data/app-data/*.db"); }
std::string getQmlCachePath() { return root_path("/mnt/data/app-data/qmlcache"); }
std::string getMonkeyTestXYPositionFilePath() { return root_path("/mnt/data/app-data/"); }

std::string SYS_Qml_Cache_Init() {
  const std::string path = getQmlCachePath();
  if (exists(path) || create_directory(path)) return path;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to create dir %s", path);
  return "./";
}

bool SYS_Certificate_Init() {
  bool ok = true;
  for (const std::string& path : {getCertificateFolderPath(), getCertificateTokensFolderPath()}) {
    if (exists(path) || create_directory(path)) continue;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to create dir %s", path);
    ok = false;
  }
  return ok;
}

bool SYS_CoreDump_Init() {
  const std::string folder = getCoreDumpFolderPath();
  bool ok = true;
  if (!exists(folder) && !create_directory_root(folder)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to create dir %s", folder);
    ok = false;
  }
  const std::string core = folder + "/core";
  std::error_code ec;
  if (std::filesystem::is_regular_file(core, ec)) {
    // 64 bits: a core dump beyond 4 GiB must not pass for a small one.
    const uint64_t size = std::filesystem::file_size(core, ec);
    if (!ec) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Core dump file size: %d", size);
      if (size > kCoreDumpLimit && !remove(core)) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Failed to delete core dump file: %s", core);
      }
    }
  }
  return ok;
}

void SYS_Dir_Permission_Init() {
  const std::string certificate = shell_quote(getCertificateFolderPath());
  const std::string appData = shell_quote(root_path("/mnt/data/app-data"));
  const std::string tokens = shell_quote(getCertificateTokensFolderPath());
  // In this order, whatever the results; failures are logged by the command facility.
  const std::string lines[] = {
      "chgrp -R users " + certificate,
      "chmod -R u=rwx,g=rwx,o=r  " + certificate,
      "chgrp -R users " + appData,
      "chmod -R u=rwx,g=rwx,o=r  " + appData,
      "chgrp -R users " + tokens,
      "chmod g+w " + tokens,
      "adduser --add-extra-groups ovet softhsm",
      "chmod 770 " + tokens,
      "chmod g+s " + tokens,
      "chown root:softhsm " + tokens,
  };
  for (const std::string& line : lines) CmdProcess(line, false);
}

void deleteQmlCachePath() {
  CmdProcess("rm -rf " + shell_quote(getQmlCachePath()), false);
  sync();
}

void printCurrentStackTrace() {
  if (SYS_DEBUG_IsSilent()) return;  // the frames go to the console directly; skip their cost too
  const std::vector<std::string> frames = currentFrames();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Stack Trace: ======================================== >>>");
  for (const std::string& frame : frames) {
    outputConsole(SYS_DEBUG_INFO, SYS_DEBUG_Prefix(kSrc, __LINE__, SYS_DEBUG_INFO) + frame);
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Stack Trace: <<< ========================================");
}

void getCurrentStackTrace(std::string& trace) {
  for (const std::string& frame : currentFrames()) {
    trace.append(frame);
    trace.push_back('\n');
  }
}

void addCallTrack(uint32_t key, const std::string& text) { callTrack().emplace(key, text); }

void removeCallTrack(uint32_t key) {
  if (callTrack().erase(key) != 0) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "removeCallTrack:");
  printCurrentStackTrace();
}

void printAllCallTrack() {
  for (const auto& [key, text] : callTrack()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "not free memory, call stack: %s", text);
  }
}

void print_ProcessMemoryInfo() {
  const int pid = static_cast<int>(::getpid());
  char statusPath[64];
  std::snprintf(statusPath, sizeof statusPath, "/proc/%d/status", pid);
  std::unique_ptr<FILE, decltype(&std::fclose)> status(std::fopen(statusPath, "r"), &std::fclose);
  if (!status) return;
  const std::string record = shell_quote(memoryRecordPath());
  char line[512];
  while (std::fgets(line, sizeof line, status.get()) != nullptr) {
    if (line[0] == '\0' || line[0] == '\n') continue;
    char words[5][9] = {};
    std::sscanf(line, " %8s %8s %4s %4s %4s ", words[0], words[1], words[2], words[3], words[4]);
    if (std::strncmp(line, "Name:", 5) == 0) {
      std::string whole(line);
      if (!whole.empty() && whole.back() == '\n') whole.pop_back();
      outputConsole(SYS_DEBUG_INFO, SYS_DEBUG_Prefix(kSrc, __LINE__, SYS_DEBUG_INFO) +
                                        fmt::sprintf("current_pid:    %d,%s.", pid, whole));
    } else if (std::strncmp(line, "VmRSS:", 6) == 0) {
      const long kilobytes = std::strtol(words[1], nullptr, 10);
      CmdProcess("date >> " + record, false);
      CmdProcess("free -m >> " + record, false);
      CmdProcess(fmt::sprintf("echo Current memory usage:%dM. >> %s", kilobytes / 1024, record), false);
      break;
    }
  }
}

uint64_t GetCurrentTimeMsec() {
  struct timeval tv;
  ::gettimeofday(&tv, nullptr);
  return static_cast<uint64_t>(tv.tv_sec) * 1000u + static_cast<uint64_t>(tv.tv_usec) / 1000u;
}

}  // namespace Utilities
