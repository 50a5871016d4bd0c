#include "device/communication/DEV_FileServer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore {
namespace {
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_FileServer";

std::mutex g_guestMutex;
std::string g_guestPassword;

std::string guestPassword() {
  std::lock_guard<std::mutex> lock(g_guestMutex);
  return g_guestPassword;
}

// A line break would start a new key in the credentials file, a NUL would cut it short.
bool fitsCredentialsLine(const std::string& value) {
  return value.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// A slash, white space or a quote would change the UNC path the server is part of.
bool isPlainServer(const std::string& server) {
  if (server.empty()) return false;
  return std::none_of(server.begin(), server.end(), [](char c) {
    return c == '/' || c == '\'' || c == '"' || std::isspace(static_cast<unsigned char>(c));
  });
}

// The credentials file for one mount: created exclusively with mode 0600 in a folder
// private to the program, removed when this goes.
class CredentialsFile {
 public:
  CredentialsFile(const std::string& user, const std::string& password, const std::string& workgroup) {
    const std::string folder = Utilities::root_path(DEV_FileServer_C::kCredentialsFolder);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ec);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
      throw std::runtime_error("cannot create the credentials folder");
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & 077) != 0)
      throw std::runtime_error("the credentials folder is not private");
    std::string path = folder + "/cifs-XXXXXX";
    // mkstemp opens with O_CREAT | O_EXCL and mode 0600: no link is followed.
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot create the credentials file");
    m_path = path;
    std::string content = "username=" + user + "\npassword=" + password + "\n";
    if (!workgroup.empty()) content += "domain=" + workgroup + "\n";
    const char* at = content.data();
    size_t left = content.size();
    while (left > 0) {
      const ssize_t written = ::write(fd, at, left);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) break;
      at += written;
      left -= static_cast<size_t>(written);
    }
    std::fill(content.begin(), content.end(), '\0');
    ::close(fd);
    if (left != 0) throw std::runtime_error("cannot write the credentials file");
  }
  ~CredentialsFile() {
    if (!m_path.empty()) ::unlink(m_path.c_str());
  }
  CredentialsFile(const CredentialsFile&) = delete;
  CredentialsFile& operator=(const CredentialsFile&) = delete;
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace

DEV_FileServer_C::DEV_FileServer_C(std::string name, std::string server, std::string shareName, bool login,
                                   std::string workgroup, std::string userName, std::string password)
    : DEV_DeviceBase_C(std::move(name)),
      m_server(std::move(server)),
      m_shareName(std::move(shareName)),
      m_login(login),
      m_workgroup(std::move(workgroup)),
      m_userName(std::move(userName)),
      m_password(std::move(password)) {}

DEV_FileServer_C::~DEV_FileServer_C() { std::fill(m_password.begin(), m_password.end(), '\0'); }

void DEV_FileServer_C::SetGuestPassword(std::string password) {
  std::lock_guard<std::mutex> lock(g_guestMutex);
  g_guestPassword = std::move(password);
}

bool DEV_FileServer_C::OpenDevice() {
  try {
    const std::string mountPoint = Utilities::root_path(m_mountPoint);
    if (!Utilities::is_directory(mountPoint) && !Utilities::create_directory(mountPoint)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to create dir %s", mountPoint);
      return false;
    }
    std::string share = m_shareName;
    std::replace(share.begin(), share.end(), '\\', '/');
    std::printf("Samba client mount m_shareName:%s\n", share.c_str());
    std::fflush(stdout);

    const std::string user = m_login ? m_userName : kGuestUser;
    const std::string password = m_login ? m_password : guestPassword();
    const std::string workgroup = m_login ? m_workgroup : std::string();
    if (!isPlainServer(m_server)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL,
                        "File server name refused: empty, or holds a slash, space or quote");
      return false;
    }
    if (!fitsCredentialsLine(user) || !fitsCredentialsLine(password) || !fitsCredentialsLine(workgroup)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "File server login refused: a line break in the credentials");
      return false;
    }

    CredentialsFile credentials(user, password, workgroup);
    const std::string command =
        "mount -t cifs //" + Utilities::shell_quote(m_server) + "/" + Utilities::shell_quote(share) + " " +
        Utilities::shell_quote(mountPoint) + " -o " +
        Utilities::shell_quote("credentials=" + credentials.path() + ",uid=ovet,gid=ovet,echo_interval=1,vers=3.0");
    Utilities::CmdProcess(command, false);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "mountCommand: %s", command);
    if (!checkMountStatus()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "File server connect fail:%s", command);
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "---exception=%s", e.what());
    return false;
  }
}

bool DEV_FileServer_C::CloseDevice() {
  try {
    Utilities::CmdProcess("umount -f -O async " + Utilities::shell_quote(Utilities::root_path(m_mountPoint)), false);
    return true;
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
    return false;
  }
}

std::string DEV_FileServer_C::DecodeMountField(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const char a = field[i + 1], b = field[i + 2], c = field[i + 3];
      if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && c >= '0' && c <= '7') {
        out.push_back(static_cast<char>(((a - '0') << 6) | ((b - '0') << 3) | (c - '0')));
        i += 3;
        continue;
      }
    }
    out.push_back(field[i]);
  }
  return out;
}

bool DEV_FileServer_C::MountTableHasMountPoint(std::string_view table, const std::string& mountPoint) {
  size_t start = 0;
  while (start < table.size()) {
    size_t end = table.find('\n', start);
    if (end == std::string_view::npos) end = table.size();
    const std::string_view line = table.substr(start, end - start);
    start = end + 1;
    // The fields are separated by single blanks; spaces inside them are escaped.
    const size_t first = line.find_first_of(" \t");
    if (first == std::string_view::npos) continue;
    const size_t second = line.find_first_not_of(" \t", first);
    if (second == std::string_view::npos) continue;
    size_t secondEnd = line.find_first_of(" \t", second);
    if (secondEnd == std::string_view::npos) secondEnd = line.size();
    if (DecodeMountField(line.substr(second, secondEnd - second)) == mountPoint) return true;
  }
  return false;
}

bool DEV_FileServer_C::checkMountStatus() {
  const std::string mountPoint = Utilities::root_path(m_mountPoint);
  std::ifstream file(Utilities::root_path("/proc/mounts"));
  std::ostringstream table;
  table << file.rdbuf();
  if (MountTableHasMountPoint(table.str(), mountPoint)) {
    std::printf("Samba client successfully mounted at %s\n", mountPoint.c_str());
    std::fflush(stdout);
    return true;
  }
  std::printf("Samba client mount failed\n");
  std::fflush(stdout);
  return false;
}

}  // namespace PlatformCore
