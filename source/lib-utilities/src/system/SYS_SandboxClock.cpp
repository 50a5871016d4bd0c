#include "system/SYS_SandboxClock.h"

#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "system/SYS_Path.h"

namespace Utilities {

namespace {

bool SameLocalTime(const std::tm& a, const std::tm& b) {
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour &&
         a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

std::string OffsetText(long seconds) {
  char text[32];
  const long minutes = (seconds < 0 ? -seconds : seconds) / 60;
  std::snprintf(text, sizeof text, "%c%02ld:%02ld", seconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return text;
}

}  // namespace

bool ParseLocalClock(const std::string& text, std::time_t& out, std::string* error) {
  const auto refuse = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &used) !=
          6 ||
      used != 19)
    return refuse("not a local time YYYY-MM-DDTHH:MM:SS[+HH:MM]: " + text);
  bool offsetGiven = false;
  long offset = 0;
  if (text.size() > 19) {
    int offsetHours = 0, offsetMinutes = 0, tail = 0;
    const char sign = text[19];
    if ((sign != '+' && sign != '-') ||
        std::sscanf(text.c_str() + 20, "%2d:%2d%n", &offsetHours, &offsetMinutes, &tail) != 2 || tail != 5 ||
        text.size() != 25 || text[20] < '0' || text[20] > '9' || offsetHours > 14 || offsetMinutes > 59)
      return refuse("not a local time YYYY-MM-DDTHH:MM:SS[+HH:MM]: " + text);
    offsetGiven = true;
    offset = (sign == '-' ? -1L : 1L) * (offsetHours * 3600L + offsetMinutes * 60L);
  }
  std::tm asked{};
  asked.tm_year = year - 1900;
  asked.tm_mon = month - 1;
  asked.tm_mday = day;
  asked.tm_hour = hour;
  asked.tm_min = minute;
  asked.tm_sec = second;
  // The fields as if they were UTC; a moment that shows them locally lies one of the zone's
  // offsets of those days away (a change moves the offset by hours, never by days).
  std::tm utc = asked;
  const std::time_t naive = ::timegm(&utc);
  if (naive == static_cast<std::time_t>(-1) || !SameLocalTime(utc, asked)) return refuse("no such date: " + text);
  std::time_t found[2] = {0, 0};
  long foundOffset[2] = {0, 0};
  int count = 0;
  for (const long away : {-2L, -1L, 0L, 1L, 2L}) {
    const std::time_t near = naive + away * 86400L;
    std::tm around{};
    if (::localtime_r(&near, &around) == nullptr) continue;
    const std::time_t when = naive - around.tm_gmtoff;
    std::tm local{};
    if (::localtime_r(&when, &local) == nullptr || !SameLocalTime(local, asked)) continue;
    if (offsetGiven && local.tm_gmtoff != offset) continue;
    if ((count > 0 && found[0] == when) || (count > 1 && found[1] == when)) continue;
    if (count < 2) {
      found[count] = when;
      foundOffset[count] = local.tm_gmtoff;
    }
    ++count;
  }
  if (count == 0) {
    if (offsetGiven) return refuse("not a local time of this time zone at " + OffsetText(offset) + ": " + text);
    return refuse("a local time this time zone skips (a summer-time change): " + text);
  }
  if (count > 1) {
    const bool firstEarlier = found[0] < found[1];
    return refuse("a local time this time zone shows twice (a summer-time change): " + text +
                  "; name the one meant with its UTC offset, " + OffsetText(foundOffset[firstEarlier ? 0 : 1]) +
                  " for the first, " + OffsetText(foundOffset[firstEarlier ? 1 : 0]) + " for the second");
  }
  out = found[0];
  return true;
}

namespace {

// Written whole under a name of this process's own, then put in place: a reader never
// sees half a number, and two processes never write into one file.
bool WriteWhole(const std::string& path, const std::string& text, bool replace) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  static std::atomic<unsigned> written{0};
  const std::string temporary = path + ".new." + std::to_string(::getpid()) + "." + std::to_string(written++);
  {
    std::ofstream file(temporary, std::ios::trunc);
    file << text;
    if (!file.flush()) return false;
  }
  if (replace) {
    std::filesystem::rename(temporary, path, ec);
    return !ec;
  }
  // The first of several processes starting the clock at once wins; the others read its.
  const bool linked = ::link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST;
  ::unlink(temporary.c_str());
  return linked;
}

std::string OffsetTo(std::time_t target) {
  timeval now{};
  ::gettimeofday(&now, nullptr);
  const long long offset =
      (static_cast<long long>(target) - now.tv_sec) * 1000000LL - static_cast<long long>(now.tv_usec);
  return std::to_string(offset) + "\n";
}

}  // namespace

bool SetSandboxClockTo(std::time_t target) {
  if (root_folder().empty()) return false;
  return WriteWhole(root_path(kSandboxClockOffsetFile), OffsetTo(target), true);
}

bool SetSandboxClockStart(const std::string& localTime) {
  if (root_folder().empty()) return false;
  std::error_code ec;
  std::filesystem::remove(root_path(kSandboxClockOffsetFile), ec);
  return WriteWhole(root_path(kSandboxClockStartFile), localTime + "\n", true);
}

bool StartSandboxClock() {
  if (root_folder().empty()) return false;
  const std::string start = root_path(kSandboxClockStartFile);
  if (::access(start.c_str(), F_OK) != 0) return false;
  std::string text;
  {
    std::ifstream file(start);
    if (!std::getline(file, text)) return false;
  }
  std::time_t target = 0;
  std::string why;
  if (!ParseLocalClock(text, target, &why)) {
    static std::atomic<bool> told{false};
    if (!told.exchange(true)) std::fprintf(stderr, "the sandbox clock does not start: %s\n", why.c_str());
    return false;
  }
  return WriteWhole(root_path(kSandboxClockOffsetFile), OffsetTo(target), false);
}

bool ApplyTestClock(std::string* error) {
  const char* asked = std::getenv("BELSORA_TEST_CLOCK");
  if (asked == nullptr || *asked == '\0') return true;
  std::time_t target = 0;
  std::string why;
  if (!ParseLocalClock(asked, target, &why)) {
    if (error) *error = "BELSORA_TEST_CLOCK is " + why;
    return false;
  }
  if (!SetSandboxClockStart(asked)) {
    if (error) *error = "the sandbox clock's start could not be written below " + root_folder();
    return false;
  }
  return true;
}

}  // namespace Utilities
