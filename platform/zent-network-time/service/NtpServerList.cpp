/*
 * Builds the text of the NTP configuration and swaps it in for the old file. IsValidNtpEntry is a
 * separate step: TimesyncdConfText joins whatever it gets, so entries must be checked before they
 * reach it.
 */
#include "NtpServerList.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace qz::zent::network_time::services {

bool IsValidNtpEntry(std::string_view entry) {
  if (entry.empty()) return false;
  bool hostName = true;
  for (const char c : entry) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '-' && c != '.') hostName = false;
  }
  // Dotted IPv4 passes here as well, since it has only digits and dots; what goes on is IPv6 or
  // refused.
  if (hostName) return true;
  // inet_pton would stop at a NUL and pass what follows it.
  if (entry.find('\0') != std::string_view::npos) return false;
  // A string_view need not end in a NUL, which inet_pton requires, hence the copy.
  const std::string text(entry);
  unsigned char address[16];
  return ::inet_pton(AF_INET6, text.c_str(), address) == 1;
}

std::string TimesyncdConfText(const std::vector<std::string>& servers) {
  std::string joined;
  for (const auto& server : servers) joined += server + " ";
  // Drops the blank after the last entry; an empty list has none and gives "NTP=".
  if (!joined.empty()) joined.pop_back();
  return "[Time]\nNTP=" + joined + "\n";
}

bool ReplaceFile(const std::string& path, const std::string& text, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) {
    error = "cannot create " + target.parent_path().string() + ": " + ec.message();
    return false;
  }
  // The file must lie in the target's own folder, because rename cannot cross file systems.
  std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = "cannot create a file beside " + path + ": " + std::strerror(errno);
    return false;
  }
  // mkostemp creates the file for its owner alone; 0644 lets other users read it.
  bool ok = ::fchmod(fd, 0644) == 0;
  // write may take only part of the text, so the loop goes on from what is done.
  for (size_t done = 0; ok && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      done += static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  ok = ok && ::fsync(fd) == 0;
  // close may change errno, so the value of an earlier failure is kept for the message.
  const int savedErrno = errno;
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
  error = "cannot write " + path + ": " + std::strerror(ok ? errno : savedErrno);
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace qz::zent::network_time::services
