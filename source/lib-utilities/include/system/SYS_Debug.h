#pragma once
// Logging: one call, one line, on the console and (but for INFO) in the rotating
// files "Zelvo%d.log" of the log folder. Any thread may log at any time.

#include <fmt/format.h>
#include <fmt/printf.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Utilities {

enum SYS_DEBUG_Level_E : int32_t {
  SYS_DEBUG_LEVEL_0 = 0,  // "    "
  SYS_DEBUG_ASST = 1,
  SYS_DEBUG_FAIL = 2,
  SYS_DEBUG_WARN = 3,
  SYS_DEBUG_RECD = 4,
  SYS_DEBUG_INFO = 5,
};

std::string SYS_DEBUG_Prefix(const char* file, unsigned line, SYS_DEBUG_Level_E level);
void outputConsole(SYS_DEBUG_Level_E level, const std::string& text);
void outputFile(const std::string& text);
void SYS_DEBUG_Init();
std::string getNewFileName();
bool deleteOldFile();
int64_t GetDirectorySize();
void get_filesName(std::vector<std::string>& names);
bool AllisNum(const std::string& text);
std::string getLogFilePath();
void SYS_DEBUG_Buffer(const unsigned char* data, int length);
void SYS_DEBUG_Char(const char* file, int line, SYS_DEBUG_Level_E level, const char* format, const char* text);

// A host command line as it may be logged. Access codes, service-tool answers and key
// material travel as the parameters of the secure and service words (XA, XM, XP, XU,
// ZZ, any case): those keep the word (at most 6 characters) and " ***" for the rest.
std::string SYS_DEBUG_MaskCommandLine(std::string_view line);

// Process-wide: while silenced, no line is formatted or written anywhere (console,
// file, hex dump). Fuzzers set it once; millions of refused inputs would otherwise
// each cost a console line. The reliability library's copy has a flag of its own,
// never set: silence it by installing a discarding writer (RLB_LogSink.h).
void SYS_DEBUG_SetSilent(bool silent);
bool SYS_DEBUG_IsSilent();

namespace detail {
// Writes a finished line; fileToo decides whether the log file gets it as well.
void emitLine(SYS_DEBUG_Level_E level, const char* data, size_t size, bool fileToo);
void emitFormatError(const char* file, int line, SYS_DEBUG_Level_E level, const char* format, bool fileToo);
// fmt's printf engine is a header template: compiled here once, not in every file that
// logs (it was a large part of each one's compile). Throws as fmt does on a bad format.
void appendPrintf(fmt::memory_buffer& buf, const char* format, fmt::printf_args args);
inline constexpr const char* kHeaderPath = "source/lib-utilities/include/system/SYS_Debug";
#ifdef BELSORA_RELIABILITY_BUILD
// The reliability library carries its own copy of this code, which cannot reach the
// host program's log file. It hands every finished line to the writer the host
// installs; with none installed it writes to the console only.
using LineSink = void (*)(int level, const char* line, size_t length, bool toFile);
void setLineSink(LineSink sink);
#endif
}  // namespace detail

// printf-style logging call (fmt's printf semantics: %s also takes std::string).
template <typename... Args>
void SYS_DEBUG_Message(const char* file, int line, SYS_DEBUG_Level_E level, const char* format, const Args&... args) {
  if (static_cast<int32_t>(level) > 5 || static_cast<int32_t>(level) < 0) return;
  if (SYS_DEBUG_IsSilent()) return;
  fmt::memory_buffer buf;
  try {
    std::string prefix = SYS_DEBUG_Prefix(file, static_cast<unsigned>(line), level);
    buf.append(prefix.data(), prefix.data() + prefix.size());
    detail::appendPrintf(buf, format, fmt::make_printf_args(args...));
  } catch (...) {
    detail::emitFormatError(file, line, level, format, level != SYS_DEBUG_INFO);
    return;
  }
  detail::emitLine(level, buf.data(), buf.size(), level != SYS_DEBUG_INFO);
}

// One kind of warning that may repeat without bound (line noise, a port that stays
// missing): the first burst of an interval is logged as it is, the rest of the interval
// only counted; the first after it gets its text and " ... N more times" (N: the ones
// not logged since, this included), or its text alone when none was left out. When
// nothing comes after, the interval's end writes the text of its first one left out
// with " ... N more times" (N: those left out): a process-wide timer, armed only while
// some interval holds lines back, so a count is never lost with the noise that stopped.
class SYS_DEBUG_Throttle_C {
 public:
  static constexpr int64_t kIntervalMs = 10000;
  explicit SYS_DEBUG_Throttle_C(int burst = 1) : m_burst(burst > 0 ? burst : 1) {}
  // Waits for a count of this throttle being written at its interval's end.
  ~SYS_DEBUG_Throttle_C();
  SYS_DEBUG_Throttle_C(const SYS_DEBUG_Throttle_C&) = delete;
  SYS_DEBUG_Throttle_C& operator=(const SYS_DEBUG_Throttle_C&) = delete;

  template <typename... Args>
  void Message(const char* file, int line, SYS_DEBUG_Level_E level, const char* format, const Args&... args) {
    if (SYS_DEBUG_IsSilent()) return;
    int64_t more = 0;
    switch (Take(more)) {
      case Taken::kHeld:
        return;
      case Taken::kFirstHeld:
        Hold(file, line, level, Format(format, args...));
        return;
      case Taken::kLogged:
        break;
    }
    if (more == 0) {
      SYS_DEBUG_Message(file, line, level, format, args...);
      return;
    }
    SYS_DEBUG_Message(file, line, level, "%s ... %d more times", Format(format, args...), static_cast<long long>(more));
  }
  // The next occurrence is a first one again (the port came back, say).
  void Reset() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_seen = false;
    m_inInterval = 0;
    m_suppressed = 0;
  }
  // The milliseconds clock of every throttle (monotonic unless a test installs its own).
  using Clock_t = int64_t (*)();
  static void InstallClock(Clock_t now);

  // What an interval that has ended held back, for the line that sums it up.
  struct Held {
    const char* file{nullptr};
    int line{0};
    SYS_DEBUG_Level_E level{SYS_DEBUG_WARN};
    std::string text;
    int64_t count{0};
  };
  // For the timer: true with what was held back when the interval has ended (from then
  // on nothing is held); false when nothing is held, or, with the milliseconds still to
  // go in wait, when the interval has not ended yet.
  bool TakeHeld(Held& held, int64_t& wait);

 private:
  enum class Taken { kLogged, kFirstHeld, kHeld };
  // Whether this occurrence gets a line; more is 0 for the first one.
  Taken Take(int64_t& more);
  // The first occurrence left out of an interval: its text kept and the timer armed.
  void Hold(const char* file, int line, SYS_DEBUG_Level_E level, std::string text);
  template <typename... Args>
  static std::string Format(const char* format, const Args&... args) {
    try {
      fmt::memory_buffer buf;
      detail::appendPrintf(buf, format, fmt::make_printf_args(args...));
      return std::string(buf.data(), buf.size());
    } catch (...) {
      return format ? format : "";
    }
  }

  const int m_burst;
  std::mutex m_mutex;
  bool m_seen{false};
  int64_t m_lastLineMs{0};  // the start of the interval
  int m_inInterval{0};      // lines logged in it
  int64_t m_suppressed{0};
  Held m_held;  // the first left out of the interval, while some are
};

// The "{}" form of the RPC library: no INFO line at all, and the header's own name
// and line 489 in the prefix whoever calls it.
template <typename... Args>
void SYS_DEBUG_Format(SYS_DEBUG_Level_E level, fmt::string_view format, const Args&... args) {
  if (level == SYS_DEBUG_INFO || SYS_DEBUG_IsSilent()) return;
  std::string text;
  try {
    text = fmt::vformat(format, fmt::make_format_args(args...));
  } catch (...) {
    text = "Error:" + std::string(format.data(), format.size());
  }
  SYS_DEBUG_Message(detail::kHeaderPath, 489, level, "%s", text);
}

// An argument of the "{}" form made only when its line is written: the text of a
// costly argument (a packet's hex dump) is not built for a line that is dropped.
template <typename Make>
struct SYS_DEBUG_LazyText {
  Make make;
};
template <typename Make>
SYS_DEBUG_LazyText<Make> SYS_DEBUG_Lazy(Make make) {
  return {std::move(make)};
}

// Stream form: every piece written becomes a log line of its own.
template <SYS_DEBUG_Level_E Level>
class Logger {
 public:
  static Logger* instance() {
    static Logger logger;
    return &logger;
  }
  Logger& operator<<(const char* text) {
    SYS_DEBUG_Char(detail::kHeaderPath, 346, Level, "%s", text ? text : "");
    return *this;
  }
  Logger& operator<<(const std::string& text) { return *this << text.c_str(); }
  Logger& operator<<(unsigned long long value) {
    char number[64];
    snprintf(number, sizeof number, "%llu", value);
    SYS_DEBUG_Char(detail::kHeaderPath, 392, Level, "%s", number);
    return *this;
  }
  Logger& operator<<(unsigned value) { return *this << static_cast<unsigned long long>(value); }
  Logger& operator<<(unsigned long value) { return *this << static_cast<unsigned long long>(value); }
  Logger& operator<<(unsigned short value) { return *this << static_cast<unsigned long long>(value); }
  Logger& operator<<(unsigned char value) { return *this << static_cast<unsigned long long>(value); }

 private:
  Logger() = default;
};

}  // namespace Utilities

template <typename Make>
struct fmt::formatter<Utilities::SYS_DEBUG_LazyText<Make>> : fmt::formatter<std::string_view> {
  template <typename Context>
  auto format(const Utilities::SYS_DEBUG_LazyText<Make>& lazy, Context& context) const {
    const std::string text = lazy.make();
    return fmt::formatter<std::string_view>::format(text, context);
  }
};
