// The mounting service's configuration file and its permission check: the input is
// the file's text, and each of its lines is also tried as a mount point against the
// paths read. Every path taken begins with "/" (or is the emptied root), and a
// permitted mount point lies below a base path and holds no "." or ".." segment.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "MountingSettings.h"
#include "QuietLog.h"

using qz::zent::mounting::services::IsBelowBaseMountPath;
using qz::zent::mounting::services::MountingSettings;

namespace {

bool hasDotSegment(const std::string& path) {
  std::istringstream segments(path);
  std::string segment;
  while (std::getline(segments, segment, '/')) {
    if (segment == "." || segment == "..") return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream file(text);
  const auto paths = MountingSettings::ReadBaseMountPaths(file);
  for (const std::string& path : paths) {
    if (!path.empty() && path.front() != '/') std::abort();
  }
  std::istringstream lines(text);
  std::string mountPoint;
  while (std::getline(lines, mountPoint)) {
    if (!IsBelowBaseMountPath(mountPoint, paths)) continue;
    if (hasDotSegment(mountPoint)) std::abort();
    bool below = false;
    for (const std::string& base : paths) {
      below = below || (mountPoint.size() >= base.size() + 3 && mountPoint.compare(0, base.size(), base) == 0 &&
                        mountPoint[base.size()] == '/');
    }
    if (!below) std::abort();
  }
  return 0;
}
