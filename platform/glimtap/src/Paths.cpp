/*
 * Joins root and path as plain text: "/srv/box/" and "/dev/x" give "/srv/box/dev/x", while
 * relative paths stay unchanged.
 */
#include "Paths.h"

#include <cstdlib>

namespace Glimtap {

std::string rootPath(const char* devicePath) {
  std::string root;
  if (const char* env = std::getenv("BELSORA_ROOT")) root = env;
  while (!root.empty() && root.back() == '/') root.pop_back();
  if (root.empty() || devicePath[0] != '/') return devicePath;
  return root + devicePath;
}

}  // namespace Glimtap
