#include "system/SYS_Path.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"

namespace fs = std::filesystem;

namespace Utilities {
namespace {
constexpr const char* kSrc = "source/lib-utilities/src/system/SYS_Path";

std::string trimmedRoot() {
  const char* env = std::getenv("BELSORA_ROOT");
  if (env == nullptr) return {};
  std::string root(env);
  while (!root.empty() && root.back() == '/') root.pop_back();
  return root;  // "" for unset, empty or "/"
}
}  // namespace

std::string root_folder() { return trimmedRoot(); }

std::string root_path(std::string_view devicePath) {
  std::string root = trimmedRoot();
  if (root.empty() || devicePath.empty() || devicePath.front() != '/') return std::string(devicePath);
  root.append(devicePath);
  return root;
}

void get_exe_path(std::string& path) {
  char buffer[4097];
  ssize_t n = ::readlink("/proc/self/exe", buffer, 4096);
  if (n <= 0) {
    path.clear();
    return;
  }
  path.assign(buffer, static_cast<size_t>(n));
  auto pos = path.find(" (deleted)");
  if (pos != std::string::npos) path.erase(pos);
}

std::string get_native_apppath() {
  std::string p;
  get_exe_path(p);
  return p;
}

std::string get_native_workingpath() { return get_native_apppath(); }

std::string basepath(const std::string& path) {
  auto pos = path.find_last_of('/');
  if (pos == std::string::npos) pos = path.find_last_of('\\');
  if (pos == std::string::npos) return {};
  return path.substr(0, pos + 1);
}

std::string app_basepath() { return basepath(get_native_apppath()); }

std::string getExtName(const std::string& path) {
  auto pos = path.find_last_of('.');
  if (pos == std::string::npos || pos + 1 >= path.size()) return {};
  return path.substr(pos + 1);
}

bool is_file(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

uint32_t file_size(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return 0xFFFFFFFFu;
  auto size = fs::file_size(path, ec);
  if (ec) return 0xFFFFFFFFu;
  return static_cast<uint32_t>(size);
}

bool is_access(const std::string& path) {
  std::error_code ec;
  (void)fs::status(path, ec);
  // A missing path is "accessible": only real errors count.
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "std::fs access error: %s", ec.message());
    return false;
  }
  return true;
}

bool exists(const std::string& path) {
  if (!is_access(path)) return false;
  std::error_code ec;
  auto st = fs::status(path, ec);
  return !ec && (fs::is_regular_file(st) || fs::is_directory(st));
}

bool is_directory(const std::string& path) {
  if (!is_access(path)) return false;
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool create_directory(const std::string& path) {
  if (exists(path)) return true;
  if (path.size() >= 256) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Can not create dir [%s]-[%d:%s]!", path, ENAMETOOLONG,
                      "path too long");
    return false;
  }
  std::string work = path;
  if (work.empty() || work.back() != '/') work.push_back('/');
  try {
    for (size_t pos = work.find('/', 2); pos != std::string::npos; pos = work.find('/', pos + 1)) {
      std::string prefix = work.substr(0, pos);
      std::error_code ec;
      if (fs::exists(prefix, ec)) continue;
      if (!fs::create_directory(prefix, ec) || ec) {
        int err = ec ? ec.value() : EEXIST;
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Can not create dir [%s]-[%d:%s]!", prefix, err,
                          ec ? ec.message() : std::string("not created"));
        return false;
      }
      fs::permissions(prefix, static_cast<fs::perms>(0775), fs::perm_options::replace, ec);
      sync();
    }
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "std::fs create_directory error: %s", e.what());
    return false;
  }
  return true;
}

bool copy(const std::string& from, const std::string& to) {
  std::error_code ec;
  bool ok = fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "copy error %s", ec.message());
    return false;
  }
  return ok;
}

bool is_protected_path(const std::string& path) {
  if (path == "/" || path == "/windows" || path == ":/" || path == "c:/windows") return true;
  // The sandbox root itself is the device's "/".
  std::string root = root_folder();
  if (!root.empty()) {
    std::string p = path;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (p == root) return true;
  }
  return false;
}

bool remove(const std::string& path, bool) {
  if (is_protected_path(path)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "This file is bad %s", path);
    return false;
  }
  if (!is_file(path)) return false;
  std::error_code ec;
  if (!fs::remove(path, ec) || ec) {
    // Reported as a failure: the caller must not believe the file is gone.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Remove file error %s", path);
    return false;
  }
  return true;
}

bool create_directory_root(const std::string& path) {
  const std::string word = shell_quote(path);
  CmdProcess("mkdir " + word, false);
  if (exists(path)) {
    CmdProcess("chmod 777 " + word, false);
    CmdProcess("chmod 777 " + word + "/*", false);
  }
  return exists(path);
}

bool remove_directory(const std::string& path) {
  // Also in its normal form: "<root>/mnt/.." is the root as well.
  if (is_protected_path(path) || is_protected_path(fs::path(path).lexically_normal().string())) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "This directory is bad %s", path);
    return false;
  }
  if (!is_directory(path)) return false;
  CmdProcess("rm -rf " + shell_quote(path), false);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Remove directory: %s", path);
  // The service reports no failure back: whether the folder is gone is the answer.
  return !exists(path);
}

namespace {
template <typename Accept>
bool listFolder(const std::string& folder, std::vector<std::string>& names, const char* errorText, Accept accept) {
  if (!is_access(folder)) return false;
  names.clear();
  if (folder.empty()) return false;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  if (ec) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, errorText, ec.message());
    return false;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    accept(*it, names);
  }
  if (ec) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, errorText, ec.message());
    return false;
  }
  return true;
}
}  // namespace

bool getFileNameList(const std::string& folder, const std::string& extension, std::vector<std::string>& names) {
  return listFolder(folder, names, "getFileNameList, std::fs create_directory error: %s",
                    [&](const fs::directory_entry& e, std::vector<std::string>& out) {
                      std::error_code ec;
                      if (!e.is_regular_file(ec)) return;
                      std::string name = e.path().filename().string();
                      if (extension.empty()) {
                        out.push_back(name);
                        return;
                      }
                      auto dot = name.find_last_of('.');
                      std::string ext = (dot == std::string::npos || dot == 0) ? std::string() : name.substr(dot + 1);
                      if (ext == extension) out.push_back(name);
                    });
}

bool getFolderNameList(std::string folder, std::vector<std::string>& names) {
  return listFolder(folder, names, "getFolderNameList, std::fs create_directory error: %s",
                    [&](const fs::directory_entry& e, std::vector<std::string>& out) {
                      std::error_code ec;
                      if (!e.is_directory(ec)) return;
                      std::string p = e.path().string();
                      out.push_back(p.size() > folder.size() + 1 ? p.substr(folder.size() + 1) : std::string());
                    });
}

void sync() { ::sync(); }

bool is_plain_name(std::string_view name) {
  constexpr size_t kNameMax = 255;  // NAME_MAX of the file systems a stick or share carries
  if (name.empty() || name.size() > kNameMax || name == "." || name == "..") return false;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '/' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

bool join_name(std::string_view folder, std::string_view name, std::string& joined) {
  if (folder.empty() || !is_plain_name(name)) return false;
  std::string base(folder);
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  std::string path = base;
  if (path.back() != '/') path.push_back('/');
  path.append(name);
  // The name alone cannot climb out; the result is compared with the folder all the
  // same, so that it holds however the caller wrote the folder.
  const fs::path relative = fs::path(path).lexically_normal().lexically_relative(fs::path(base).lexically_normal());
  auto first = relative.begin();
  if (first == relative.end() || std::next(first) != relative.end() || *first != fs::path(std::string(name)))
    return false;
  joined = std::move(path);
  return true;
}

}  // namespace Utilities
