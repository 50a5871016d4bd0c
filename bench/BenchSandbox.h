#pragma once
// A fresh sandbox root for one measured run: BELSORA_ROOT points at it, and the
// system bus at a socket that does not exist, so the module's time stamp never
// reaches a real bus. Empty when no folder could be made.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

inline std::string MakeSandbox(const std::string& prefix) {
  std::string folder = "/tmp/" + prefix + "-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) return {};
  std::filesystem::create_directories(folder + "/dev");
  std::filesystem::create_directories(folder + "/run");
  ::setenv("BELSORA_ROOT", folder.c_str(), 1);
  const std::string bus = "unix:path=" + folder + "/run/dbus/no-bus";
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.c_str(), 1);
  return folder;
}

}  // namespace bench
