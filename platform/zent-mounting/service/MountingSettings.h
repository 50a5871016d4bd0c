#pragma once

#include <istream>
#include <string>
#include <vector>

namespace qz::zent::mounting::services {

inline constexpr const char* kConfigurationPath = "/etc/zent-mounting/mounting.conf";

// The base mount paths of the configuration file, read once when built. A missing or
// unreadable file gives an empty list, which permits nothing.
class MountingSettings {
 public:
  explicit MountingSettings(const std::string& path);
  virtual ~MountingSettings();

  const std::vector<std::string>& GetBaseMountPaths() const { return m_baseMountPaths; }

  // The line rules: only "base-mount-paths=" lines count, the last one wins, paths are
  // taken up to the first empty or relative one, one trailing "/" goes.
  static std::vector<std::string> ReadBaseMountPaths(std::istream& input);

 private:
  std::vector<std::string> m_baseMountPaths;
};

// True when the mount point lies at least two characters below one of the base paths
// and holds no "." or ".." segment.
bool IsBelowBaseMountPath(const std::string& mountPoint, const std::vector<std::string>& baseMountPaths);

}  // namespace qz::zent::mounting::services
