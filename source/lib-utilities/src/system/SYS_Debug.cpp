#include "system/SYS_Debug.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

#include "system/SYS_Path.h"

namespace Utilities {
namespace {

constexpr uint64_t kLinesPerFile = 10000;
constexpr int64_t kFolderLimit = 20971520;  // 20 MiB
constexpr int kMaxDeletions = 2000;
constexpr const char* kLogFolder = "/mnt/data/app-data/logs";

struct FileState {
  std::mutex mutex;
  FILE* file = nullptr;
  uint64_t lines = 0;
};

FileState& fileState() {
  static FileState state;
  return state;
}

std::atomic<bool> g_silent{false};

std::mutex& consoleMutex() {
  static std::mutex m;
  return m;
}

const char* tagOf(SYS_DEBUG_Level_E level) {
  switch (static_cast<int>(level)) {
    case 1:
      return "ASST";
    case 2:
      return "FAIL";
    case 3:
      return "WARN";
    case 4:
      return "RECD";
    case 5:
      return "INFO";
    default:
      return "    ";
  }
}

const char* baseName(const char* path) {
  if (path == nullptr) return "";
  const char* slash = std::strrchr(path, '/');
  if (slash) return slash + 1;
  const char* back = std::strrchr(path, '\\');
  if (back) return back + 1;
  return path;
}

// Leading characters that occur in "Zelvo" are stripped before the number.
std::string stripPrefixChars(const std::string& name) {
  static const std::string prefix = "Zelvo";
  size_t i = 0;
  while (i < name.size() && prefix.find(name[i]) != std::string::npos) ++i;
  return name.substr(i);
}

// The number of a log-file name, or -1 when it has none.
long long numberOf(const std::string& name) {
  std::string rest = stripPrefixChars(name);
  if (rest.empty() || !AllisNum(rest) || rest[0] < '0' || rest[0] > '9') return -1;
  long long value = 0;
  for (char c : rest) {
    if (c < '0' || c > '9') break;
    if (value > 100000000000LL) return -1;  // unreadable: skipped
    value = value * 10 + (c - '0');
  }
  return value;
}

bool allDigitsName(const std::string& name) {
  if (name.empty()) return false;
  size_t i = 0;
  while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
  return i > 0 && (i == name.size() || name[i] == '.');
}

bool pathExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

void cleanUp(int line) {
  for (int i = 0; i < kMaxDeletions && GetDirectorySize() >= kFolderLimit; ++i) {
    if (!deleteOldFile()) {
      std::printf("failed to deleteOldFile, line: %d\n", line);
      break;
    }
  }
}

}  // namespace

std::string getLogFilePath() { return root_path(kLogFolder); }

void SYS_DEBUG_SetSilent(bool silent) { g_silent.store(silent, std::memory_order_relaxed); }
bool SYS_DEBUG_IsSilent() { return g_silent.load(std::memory_order_relaxed); }

std::string SYS_DEBUG_Prefix(const char* file, unsigned line, SYS_DEBUG_Level_E level) {
  struct timeval tv;
  ::gettimeofday(&tv, nullptr);
  struct tm lt;
  time_t secs = tv.tv_sec;
  ::localtime_r(&secs, &lt);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%04d:%02d:%02d-%02d:%02d:%02d.%03ld", lt.tm_year + 1900, lt.tm_mon + 1,
                lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec, static_cast<long>(tv.tv_usec / 1000));
  const char* tag = static_cast<int>(level) > 5 ? tagOf(SYS_DEBUG_LEVEL_0) : tagOf(level);
  unsigned tid = static_cast<unsigned>(::syscall(SYS_gettid));
  std::string out;
  const char* base = baseName(file);
  out.resize(64 + std::strlen(base));
  int n = std::snprintf(out.data(), out.size() + 1, "DB [%5u] %s %s %s:%u ", tid, stamp, tag, base, line);
  out.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return out;
}

void outputConsole(SYS_DEBUG_Level_E, const std::string& text) {
  if (SYS_DEBUG_IsSilent()) return;
  std::lock_guard<std::mutex> lock(consoleMutex());
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void outputFile(const std::string& text) {
  if (SYS_DEBUG_IsSilent()) return;
  FileState& st = fileState();
  std::lock_guard<std::mutex> lock(st.mutex);
  if (st.file == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), st.file);
  ++st.lines;
  std::fflush(st.file);
  if (st.lines >= kLinesPerFile) {
    std::fclose(st.file);
    st.file = nullptr;
    cleanUp(__LINE__);
    st.lines = 0;
    std::string path = getLogFilePath() + "/" + getNewFileName();
    st.file = std::fopen(path.c_str(), "a");
    if (st.file == nullptr) std::printf("create file fail, result: %s, file: %s\n", std::strerror(errno), path.c_str());
  }
}

namespace detail {
#ifdef BELSORA_RELIABILITY_BUILD
namespace {
std::atomic<LineSink> g_lineSink{nullptr};
}  // namespace

void setLineSink(LineSink sink) { g_lineSink.store(sink, std::memory_order_release); }
#endif

void emitLine(SYS_DEBUG_Level_E level, const char* data, size_t size, bool fileToo) {
  if (SYS_DEBUG_IsSilent()) return;
  // Whatever a peer sends, a log line stays printable text: other bytes become \xNN.
  // Line feeds at the very end are the line's own end (program output read by lines).
  while (size > 0 && data[size - 1] == '\n') --size;
  std::string escaped;
  const auto printable = [](char c) { return c >= 0x20 && c <= 0x7E; };
  if (!std::all_of(data, data + size, printable)) {
    escaped.reserve(size + 16);
    for (size_t i = 0; i < size; ++i) {
      if (printable(data[i])) {
        escaped.push_back(data[i]);
      } else {
        char code[5];
        std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(data[i]));
        escaped.append(code, 4);
      }
    }
    data = escaped.data();
    size = escaped.size();
  }
#ifdef BELSORA_RELIABILITY_BUILD
  if (LineSink sink = g_lineSink.load(std::memory_order_acquire)) {
    sink(static_cast<int>(level), data, size, fileToo);
    return;
  }
  fileToo = false;
#endif
  std::string line(data, size);
  outputConsole(level, line);
  if (fileToo) {
    line.push_back('\n');
    outputFile(line);
  }
}

void emitFormatError(const char* file, int line, SYS_DEBUG_Level_E level, const char* format, bool fileToo) {
  std::string text = "Error:" + SYS_DEBUG_Prefix(file, static_cast<unsigned>(line), level) + (format ? format : "");
  emitLine(level, text.data(), text.size(), fileToo);
}

void appendPrintf(fmt::memory_buffer& buf, const char* format, fmt::printf_args args) {
  fmt::detail::vprintf(buf, fmt::basic_string_view<char>(format ? format : ""), args);
}
}  // namespace detail

void SYS_DEBUG_Char(const char* file, int line, SYS_DEBUG_Level_E level, const char* format, const char* text) {
  if (static_cast<int>(level) > 5 || static_cast<int>(level) < 0) return;
  if (SYS_DEBUG_IsSilent()) return;
  bool fileToo = static_cast<int>(level) <= 3;
  fmt::memory_buffer buf;
  try {
    std::string prefix = SYS_DEBUG_Prefix(file, static_cast<unsigned>(line), level);
    buf.append(prefix.data(), prefix.data() + prefix.size());
    detail::appendPrintf(buf, format, fmt::make_printf_args(text ? text : ""));
  } catch (...) {
    detail::emitFormatError(file, line, level, format, fileToo);
    return;
  }
  detail::emitLine(level, buf.data(), buf.size(), fileToo);
}

std::string SYS_DEBUG_MaskCommandLine(std::string_view line) {
  static constexpr const char* kPrefixes[] = {"XA", "XM", "XP", "XU", "ZZ"};
  const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
  bool secret = false;
  if (line.size() >= 2) {
    for (const char* prefix : kPrefixes)
      secret = secret || (upper(line[0]) == prefix[0] && upper(line[1]) == prefix[1]);
  }
  if (!secret) return std::string(line);
  size_t word = 0;
  while (word < line.size() && line[word] != ' ' && word < 6) ++word;
  std::string text(line.substr(0, word));
  if (word < line.size()) text += " ***";
  return text;
}

namespace {
std::atomic<SYS_DEBUG_Throttle_C::Clock_t> g_throttleClock{nullptr};

int64_t ThrottleNow() {
  const SYS_DEBUG_Throttle_C::Clock_t clock = g_throttleClock.load();
  return clock ? clock()
               : std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
                     .count();
}

// Writes the counts of the throttles whose interval has ended with lines held back. Its
// thread waits on the nearest end and, with none armed, without a time limit. A
// throttle's count is taken under the list's lock, so a throttle that goes waits for
// it; the line is written after that lock is let go.
class ThrottleTimer {
 public:
  static ThrottleTimer* Instance() {
    static ThrottleTimer timer;
    return g_gone.load() ? nullptr : &timer;
  }
  static ThrottleTimer* Existing() { return g_made.load() && !g_gone.load() ? Instance() : nullptr; }
  ThrottleTimer(const ThrottleTimer&) = delete;
  ThrottleTimer& operator=(const ThrottleTimer&) = delete;
  ~ThrottleTimer() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stop = true;
      g_gone.store(true);
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
  }

  void Arm(SYS_DEBUG_Throttle_C* throttle, int64_t inMs) {
    const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max<int64_t>(inMs, 0));
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_stop) return;
      m_due[throttle] = due;
      if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    }
    m_changed.notify_all();
  }
  void Forget(SYS_DEBUG_Throttle_C* throttle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_due.erase(throttle);
  }

 private:
  ThrottleTimer() { g_made.store(true); }

  void Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
      if (m_due.empty()) {
        m_changed.wait(lock);
        continue;
      }
      auto next = m_due.begin();
      for (auto it = m_due.begin(); it != m_due.end(); ++it)
        if (it->second < next->second) next = it;
      // A copy: the entry may go while the wait runs.
      const auto due = next->second;
      if (std::chrono::steady_clock::now() < due) {
        m_changed.wait_until(lock, due);
        continue;
      }
      SYS_DEBUG_Throttle_C* throttle = next->first;
      m_due.erase(next);
      SYS_DEBUG_Throttle_C::Held held;
      int64_t wait = 0;
      if (!throttle->TakeHeld(held, wait)) {
        // A clock of the throttles' own that has not reached the end yet.
        if (wait > 0) m_due[throttle] = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait);
        continue;
      }
      lock.unlock();
      SYS_DEBUG_Message(held.file, held.line, held.level, "%s ... %d more times", held.text,
                        static_cast<long long>(held.count));
      lock.lock();
    }
  }

  static inline std::atomic<bool> g_made{false};
  static inline std::atomic<bool> g_gone{false};
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::map<SYS_DEBUG_Throttle_C*, std::chrono::steady_clock::time_point> m_due;
  bool m_stop{false};
  std::thread m_thread;
};
}  // namespace

void SYS_DEBUG_Throttle_C::InstallClock(Clock_t now) { g_throttleClock.store(now); }

SYS_DEBUG_Throttle_C::~SYS_DEBUG_Throttle_C() {
  if (ThrottleTimer* timer = ThrottleTimer::Existing()) timer->Forget(this);
}

SYS_DEBUG_Throttle_C::Taken SYS_DEBUG_Throttle_C::Take(int64_t& more) {
  const int64_t now = ThrottleNow();
  std::lock_guard<std::mutex> lock(m_mutex);
  more = 0;
  if (m_seen && now - m_lastLineMs < kIntervalMs) {
    if (m_inInterval < m_burst) {
      ++m_inInterval;
      return Taken::kLogged;
    }
    return ++m_suppressed == 1 ? Taken::kFirstHeld : Taken::kHeld;
  }
  // A new interval.
  if (m_suppressed > 0) more = m_suppressed + 1;
  m_seen = true;
  m_suppressed = 0;
  m_held.text.clear();
  m_inInterval = 1;
  m_lastLineMs = now;
  return Taken::kLogged;
}

void SYS_DEBUG_Throttle_C::Hold(const char* file, int line, SYS_DEBUG_Level_E level, std::string text) {
  int64_t wait = 0;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The interval may have ended between the count and here: its next line took it.
    if (m_suppressed == 0) return;
    m_held.file = file;
    m_held.line = line;
    m_held.level = level;
    m_held.text = std::move(text);
    wait = m_lastLineMs + kIntervalMs - ThrottleNow();
  }
  if (ThrottleTimer* timer = ThrottleTimer::Instance()) timer->Arm(this, wait);
}

bool SYS_DEBUG_Throttle_C::TakeHeld(Held& held, int64_t& wait) {
  const int64_t now = ThrottleNow();
  std::lock_guard<std::mutex> lock(m_mutex);
  wait = 0;
  if (m_suppressed == 0) return false;
  if (now - m_lastLineMs < kIntervalMs) {
    wait = m_lastLineMs + kIntervalMs - now;
    return false;
  }
  held = m_held;
  held.count = m_suppressed;
  // The interval is summed up: the next occurrence starts a new one with its own text.
  m_suppressed = 0;
  m_held.text.clear();
  return true;
}

void SYS_DEBUG_Buffer(const unsigned char* data, int length) {
  if (SYS_DEBUG_IsSilent()) return;
  std::string out;
  if (data != nullptr) {
    char group[4];
    for (int i = 0; i < length; ++i) {
      std::snprintf(group, sizeof group, "%02X ", data[i]);
      out += group;
      if ((i + 1) % 16 == 0) out += '\n';
    }
  }
  outputConsole(SYS_DEBUG_INFO, out);
}

bool AllisNum(const std::string& text) {
  for (char c : text) {
    if (c == '.') return true;
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void get_filesName(std::vector<std::string>& names) {
  std::string folder = getLogFilePath();
  struct stat s;
  if (::stat(folder.c_str(), &s) != 0 || !S_ISDIR(s.st_mode)) {
    std::printf("!S_ISDIR(s.st_mode)\n");
    return;
  }
  DIR* dirhand = ::opendir(folder.c_str());
  if (dirhand == nullptr) {
    std::printf("NULL == dirhand\n");
    return;
  }
  while (struct dirent* e = ::readdir(dirhand)) {
    if (e->d_name[0] == '.') continue;
    names.emplace_back(e->d_name);
  }
  ::closedir(dirhand);
}

std::string getNewFileName() {
  std::vector<std::string> names;
  get_filesName(names);
  if (names.empty()) return "Zelvo1.log";
  long long largest = 0;
  for (const auto& n : names) {
    long long v = numberOf(n);
    if (v > largest) largest = v;
  }
  long long next = (largest >= 999999) ? 1 : largest + 1;
  return fmt::sprintf("Zelvo%d.log", next);
}

bool deleteOldFile() {
  std::vector<std::string> names;
  get_filesName(names);
  if (names.empty()) {
    std::printf("filelist.size() == 0\n");
    return false;
  }
  const std::string folder = getLogFilePath();
  long long smallest = -1;
  for (const auto& name : names) {
    if (allDigitsName(name)) {
      std::string path = folder + "/" + name;
      if (!pathExists(path)) continue;
      std::printf("=>file name(%s)\r\n", path.c_str());
      if (::remove(path.c_str()) != 0) {
        std::printf("failed to remove file: %s, line: %d\n", path.c_str(), __LINE__);
        continue;
      }
    }
    long long v = numberOf(name);
    if (v > 0 && (smallest < 0 || v < smallest)) smallest = v;
  }
  if (smallest <= 0) {
    std::printf("num <= 0, num: %lld, line: %d\n", smallest < 0 ? 0LL : smallest, __LINE__);
    return false;
  }
  std::string path = folder + "/" + fmt::sprintf("Zelvo%d.log", smallest);
  if (!pathExists(path)) {
    std::printf("file not exist: %s, line: %d\n", path.c_str(), __LINE__);
    return false;
  }
  if (::remove(path.c_str()) != 0) {
    std::printf("failed to remove file: %s, line: %d\n", path.c_str(), __LINE__);
    return false;
  }
  Utilities::sync();
  return !pathExists(path);
}

int64_t GetDirectorySize() {
  std::string folder = getLogFilePath();
  struct stat s;
  DIR* dir = nullptr;
  if (::stat(folder.c_str(), &s) != 0 || !S_ISDIR(s.st_mode) || (dir = ::opendir(folder.c_str())) == nullptr) {
    std::printf("dirSize: %lld, line: %d\n", 0LL, __LINE__);
    return 0;
  }
  int64_t total = 0;
  bool any = false;
  while (struct dirent* e = ::readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    any = true;
    struct stat fst;
    std::string path = folder + "/" + e->d_name;
    if (::stat(path.c_str(), &fst) == 0 && S_ISREG(fst.st_mode)) total += fst.st_size;
  }
  ::closedir(dir);
  if (!any) {
    std::printf("dirSize: %lld, line: %d\n", 0LL, __LINE__);
    return 0;
  }
  return total;
}

void SYS_DEBUG_Init() {
  std::string folder = getLogFilePath();
  if (!exists(folder) && !create_directory(folder)) return;
  std::string path = folder + "/" + getNewFileName();
  cleanUp(__LINE__);
  FileState& st = fileState();
  std::lock_guard<std::mutex> lock(st.mutex);
  if (st.file) std::fclose(st.file);
  st.file = std::fopen(path.c_str(), "a");
  if (st.file == nullptr) {
    std::printf("create file fail, result: %s, file: %s\n", std::strerror(errno), path.c_str());
    return;
  }
  st.lines = 0;
}

}  // namespace Utilities
