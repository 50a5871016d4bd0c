/*
 * Reads the permitted base paths from the configuration text and decides whether a mount point
 * lies below one of them. The check relies on the form the reader produces: absolute paths with
 * one trailing slash removed.
 */
#include "MountingSettings.h"

#include <fstream>
#include <string_view>

namespace qz::zent::mounting::services {

MountingSettings::MountingSettings(const std::string& path) {
  std::ifstream file(path);
  if (file) m_baseMountPaths = ReadBaseMountPaths(file);
}

MountingSettings::~MountingSettings() = default;

std::vector<std::string> MountingSettings::ReadBaseMountPaths(std::istream& input) {
  std::vector<std::string> paths;
  std::string line;
  while (std::getline(input, line)) {
    if (line.empty()) continue;
    const std::size_t equals = line.find('=');
    // Without "=" the position is npos and the whole line is compared, so a bare
    // "base-mount-paths" also matches and empties the list.
    if (line.compare(0, equals, "base-mount-paths") != 0) continue;
    paths.clear();
    if (equals == std::string::npos) continue;
    std::size_t begin = equals + 1;
    // "=/media/;/mnt;" gives "/media" and "/mnt"; the empty part after the last ";" then ends the
    // loop.
    while (begin <= line.size()) {
      std::size_t end = line.find(';', begin);
      if (end == std::string::npos) end = line.size();
      std::string part = line.substr(begin, end - begin);
      if (part.empty() || part.front() != '/') break;
      if (part.back() == '/') part.pop_back();
      paths.push_back(std::move(part));
      begin = end + 1;
    }
  }
  return paths;
}

bool IsBelowBaseMountPath(const std::string& mountPoint, const std::vector<std::string>& baseMountPaths) {
  // "." and ".." would lead out of a base path that the text seems to lie below.
  std::size_t begin = 0;
  while (begin <= mountPoint.size()) {
    std::size_t end = mountPoint.find('/', begin);
    if (end == std::string::npos) end = mountPoint.size();
    const std::string_view segment(mountPoint.data() + begin, end - begin);
    // Whole segments are compared: "/media/../etc" is refused, "/media/..data" is not.
    if (segment == "." || segment == "..") return false;
    begin = end + 1;
  }
  for (const std::string& base : baseMountPaths) {
    // For base "/media" (6 characters) at least 9 are needed: "/media/ab" passes, "/media/a" does
    // not. The slash test keeps "/mediaserver" from matching, and the size test keeps its index in
    // range.
    if (mountPoint.size() >= base.size() + 3 && mountPoint.compare(0, base.size(), base) == 0 &&
        mountPoint[base.size()] == '/') {
      return true;
    }
  }
  return false;
}

}  // namespace qz::zent::mounting::services
