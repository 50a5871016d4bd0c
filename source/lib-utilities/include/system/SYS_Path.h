#pragma once
// Paths and file-system helpers. None of them throws; failures are results and log lines.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Utilities {

// Maps a fixed absolute path of the device into the sandbox root named by the
// environment variable BELSORA_ROOT (unset, empty or "/": the device's own path).
// Every fixed device path of the program goes through here.
std::string root_path(std::string_view devicePath);
// The sandbox root itself, without a final "/" ("" on the device).
std::string root_folder();

void get_exe_path(std::string& path);
std::string get_native_apppath();
std::string get_native_workingpath();
std::string basepath(const std::string& path);
std::string app_basepath();
std::string getExtName(const std::string& path);
bool is_file(const std::string& path);
uint32_t file_size(const std::string& path);
bool is_access(const std::string& path);
bool exists(const std::string& path);
bool is_directory(const std::string& path);
bool create_directory(const std::string& path);
// mkdir (without parents) and chmod 777 through the command service, which runs
// as root; true when the folder exists afterwards.
bool create_directory_root(const std::string& path);
bool copy(const std::string& from, const std::string& to);
bool remove(const std::string& path, bool unused = false);
// Makes an unqualified remove("...") ambiguous with the C library's, instead of
// silently calling ::remove on a literal.
inline bool remove(const char* path, bool unused = false) { return remove(std::string(path ? path : ""), unused); }
// rm -rf through the command service. Refuses "/", the sandbox root and the other
// protected paths; true when the folder is gone afterwards.
bool remove_directory(const std::string& path);
bool getFileNameList(const std::string& folder, const std::string& extension, std::vector<std::string>& names);
bool getFolderNameList(std::string folder, std::vector<std::string>& names);
void sync();

// The check of a name that a screen typed or a folder listing gave before it becomes a
// path component: not empty, at most 255 bytes, no "/", no NUL or other control
// character, and neither "." nor "..".
[[nodiscard]] bool is_plain_name(std::string_view name);
// folder (without its trailing "/") + "/" + name when the name is plain and the joined
// path lies directly below the folder; false, with joined left as it was, otherwise.
[[nodiscard]] bool join_name(std::string_view folder, std::string_view name, std::string& joined);

// True for the paths that remove and remove_directory must never touch.
bool is_protected_path(const std::string& path);

}  // namespace Utilities
