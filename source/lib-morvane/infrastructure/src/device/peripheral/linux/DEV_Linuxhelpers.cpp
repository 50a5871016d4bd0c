/*
 * Reads and writes small attribute files with plain system calls, resolving each path below the
 * root first. The integer functions convert and leave the file access to the string functions.
 * Calls interrupted by a signal are repeated, and each failure is logged with the unresolved path.
 * No state is kept between calls.
 */
#include "device/peripheral/linux/DEV_Linuxhelpers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore::device {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/peripheral/linux/DEV_Linuxhelpers_I";
constexpr size_t kReadMax = 64;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;

void setError(int* error, int value) {
  if (error != nullptr) *error = value;
}

int closeRetry(int fd) {
  int rc;
  do {
    rc = ::close(fd);
  } while (rc < 0 && errno == EINTR);
  return rc;
}
}  // namespace

bool SetStringValue(const std::string& path, const std::string& value, int* error) {
  setError(error, 0);
  const std::string file = Utilities::root_path(path);
  int fd;
  do {
    // O_TRUNC changes nothing on sysfs, but keeps a plain file in a sandbox root
    // from ending in the tail of a longer value written before.
    fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_TRUNC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // Copied at once, because later calls, logging included, may change errno.
    const int e = errno;
    setError(error, e);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "SetStringValue() open %s failed %s", path, std::strerror(e));
    return false;
  }
  bool ok = true;
  ssize_t n;
  do {
    // The value goes out in a single write, since sysfs treats each write as a complete new value.
    n = ::write(fd, value.data(), value.size());
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    const int e = errno;
    setError(error, e);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "SetStringValue() write %s failed %s", path, std::strerror(e));
    ok = false;
  }
  // The file is closed after a failed write too, so the descriptor does not leak. If both fail,
  // error holds the errno of the close.
  if (closeRetry(fd) < 0) {
    const int e = errno;
    setError(error, e);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "SetStringValue() close %s failed %s", path, std::strerror(e));
    ok = false;
  }
  return ok;
}

bool SetIntValue(const std::string& path, int value, int* error) {
  return SetStringValue(path, std::to_string(value), error);
}

bool GetStringValue(const std::string& path, std::string& text, int* error) {
  setError(error, 0);
  const std::string file = Utilities::root_path(path);
  int fd;
  do {
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int e = errno;
    setError(error, e);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetStringValue:Open() open %s failed %s", path,
                      std::strerror(e));
    return false;
  }
  // The extra zeroed byte keeps the text terminated even when all 64 bytes are read.
  char buffer[kReadMax + 1] = {};
  ssize_t n;
  do {
    n = ::read(fd, buffer, kReadMax);
  } while (n < 0 && errno == EINTR);
  // Saved before closing, which may overwrite errno.
  const int readErrno = n < 0 ? errno : 0;
  if (closeRetry(fd) < 0) {
    const int e = errno;
    setError(error, e);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetStringValue() close %s failed %s", path, std::strerror(e));
    return false;
  }
  if (n <= 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetStringValue() read %s failed %s", path,
                      std::strerror(readErrno));
    // Both cases are logged, but only a negative count is a failure; 0 means an empty file.
    if (n < 0) {
      setError(error, readErrno);
      return false;
    }
    text.clear();
    return true;
  }
  // The text ends at the first zero byte, if there is one. A trailing newline stays in it, which
  // std::stoi ignores: "255\n" gives 255.
  text.assign(buffer, ::strnlen(buffer, static_cast<size_t>(n)));
  return true;
}

bool GetIntValue(const std::string& path, int& value, int* error) {
  std::string text;
  if (!GetStringValue(path, text, error)) return false;
  try {
    // Empty text throws here as well. A parse failure leaves error at 0, which tells it apart from
    // a failed file access.
    value = std::stoi(text, nullptr, 10);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace PlatformCore::device
