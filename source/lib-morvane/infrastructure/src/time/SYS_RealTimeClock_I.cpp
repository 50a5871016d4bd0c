#include "time/SYS_RealTimeClock_I.h"

#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "system/SYS_SandboxClock.h"
#include "time/DEV_NetworkTime_C.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/time/SYS_RealTimeClock_I";
std::atomic<SYS_ClockSource_I*> g_source{nullptr};

// Under a sandbox root the system clock is the machine's plus the offset that the
// sandbox's time service keeps in this file (microseconds, decimal): setting the clock
// never touches the machine, and the program still reads back the clock it set.
constexpr const char* kSandboxClockOffset = Utilities::kSandboxClockOffsetFile;

class SandboxClock {
 public:
  timespec Now() {
    // The offset first: a clock that starts at this reading counts from a moment after it.
    const long long offset = Offset();
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    if (offset == 0) return now;
    long long usec = static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000 + offset;
    now.tv_sec = static_cast<time_t>(usec / 1000000);
    now.tv_nsec = static_cast<long>(usec % 1000000) * 1000;
    if (now.tv_nsec < 0) {
      now.tv_nsec += 1000000000L;
      now.tv_sec -= 1;
    }
    return now;
  }

 private:
  // Read again only when the file changed.
  long long Offset() {
    const std::string path = Utilities::root_path(kSandboxClockOffset);
    struct stat st {};
    std::lock_guard<std::mutex> lock(m_mutex);
    // A run started at a chosen moment starts the root's clock at its first reading.
    if (::stat(path.c_str(), &st) != 0 && (!Utilities::StartSandboxClock() || ::stat(path.c_str(), &st) != 0))
      return m_offset = 0;
    if (st.st_mtim.tv_sec == m_changed.tv_sec && st.st_mtim.tv_nsec == m_changed.tv_nsec && st.st_ino == m_inode)
      return m_offset;
    m_changed = st.st_mtim;
    m_inode = st.st_ino;
    m_offset = 0;
    if (FILE* file = std::fopen(path.c_str(), "re")) {
      long long value = 0;
      if (std::fscanf(file, "%lld", &value) == 1) m_offset = value;
      std::fclose(file);
    }
    return m_offset;
  }

  std::mutex m_mutex;
  timespec m_changed{};
  ino_t m_inode{0};
  long long m_offset{0};
};

timespec SystemNow() {
  if (!Utilities::root_folder().empty()) {
    static SandboxClock sandbox;
    return sandbox.Now();
  }
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}
}  // namespace

SYS_RealTimeClock_I::~SYS_RealTimeClock_I() = default;

void SYS_RealTimeClock_I::Initialize() {}

void SYS_RealTimeClock_I::SetClockSource(SYS_ClockSource_I* source) { g_source = source; }

void SYS_RealTimeClock_I::GetClock(Utilities::SYS_Clock_ST& clock) {
  timespec now{};
  if (SYS_ClockSource_I* source = g_source.load()) {
    now = source->Now();
  } else {
    now = SystemNow();
  }
  const time_t seconds = now.tv_sec;
  std::tm local{};
  if (::localtime_r(&seconds, &local) == nullptr) {
    clock = Utilities::SYS_Clock_ST{{1, 1, 2020}, {0, 0, 0, 0}};
    return;
  }
  clock.date.day = static_cast<uint8_t>(local.tm_mday);
  clock.date.month = static_cast<uint8_t>(local.tm_mon + 1);
  clock.date.year = static_cast<uint16_t>(local.tm_year + 1900);
  clock.time.hour = static_cast<uint8_t>(local.tm_hour);
  clock.time.minute = static_cast<uint8_t>(local.tm_min);
  clock.time.second = static_cast<uint8_t>(local.tm_sec);
  clock.time.hundredths = 0;
}

bool SYS_RealTimeClock_I::SetClock(const Utilities::SYS_Clock_ST& clock) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Set clock %04d-%02d-%02d %02d:%02d:%02d",
                               clock.date.year, clock.date.month, clock.date.day, clock.time.hour, clock.time.minute,
                               clock.time.second);
  Utilities::SYS_Clock_ST copy = clock;
  if (copy.date.year < 2010 || copy.date.year > 2099) {
    copy.date = Utilities::SYS_Date_ST{1, 1, 2010};
  }
  // 28 years keep both the weekday and the leap years.
  while (copy.date.year > 2037) copy.date.year = static_cast<uint16_t>(copy.date.year - 28);
  const bool set = DEV_NetworkTime_C::setTime(copy);
  if (!set) Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Setting system datetime fail!");
  return set;
}

}  // namespace PlatformCore
