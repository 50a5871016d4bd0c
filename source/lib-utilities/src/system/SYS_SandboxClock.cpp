#include "system/SYS_SandboxClock.h"

#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "system/SYS_Path.h"

namespace Utilities {

bool ParseLocalClock(const std::string& text, std::time_t& out) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &tail) != 6)
    return false;
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  std::tm asked = local;
  const std::time_t when = std::mktime(&local);
  if (when == static_cast<std::time_t>(-1)) return false;
  // mktime normalises 30 February or a skipped hour into another moment: refuse those.
  if (local.tm_year != asked.tm_year || local.tm_mon != asked.tm_mon || local.tm_mday != asked.tm_mday ||
      local.tm_hour != asked.tm_hour || local.tm_min != asked.tm_min || local.tm_sec != asked.tm_sec)
    return false;
  out = when;
  return true;
}

bool SetSandboxClockTo(std::time_t target) {
  if (root_folder().empty()) return false;
  timeval now{};
  ::gettimeofday(&now, nullptr);
  const long long offset =
      (static_cast<long long>(target) - now.tv_sec) * 1000000LL - static_cast<long long>(now.tv_usec);
  const std::string path = root_path(kSandboxClockOffsetFile);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // Written whole under another name, so that a reader never sees half a number.
  const std::string temporary = path + ".new";
  {
    std::ofstream file(temporary, std::ios::trunc);
    file << offset << '\n';
    if (!file.flush()) return false;
  }
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

bool ApplyTestClock(std::string* error) {
  const char* asked = std::getenv("BELSORA_TEST_CLOCK");
  if (asked == nullptr || *asked == '\0') return true;
  std::time_t target = 0;
  if (!ParseLocalClock(asked, target)) {
    if (error) *error = std::string("BELSORA_TEST_CLOCK is not a local time YYYY-MM-DDTHH:MM:SS: ") + asked;
    return false;
  }
  if (!SetSandboxClockTo(target)) {
    if (error) *error = "the sandbox clock offset could not be written below " + root_folder();
    return false;
  }
  return true;
}

}  // namespace Utilities
