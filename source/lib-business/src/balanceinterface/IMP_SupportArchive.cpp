/*
 * Writes a gzip-compressed tar stream front to back: a member is a 512-byte header, its data and
 * zero padding up to the next block. Open has to come first, then the Add calls, then Close for
 * the end blocks. Headers, data, padding and end blocks all go through Write, the one place that
 * feeds zlib. A short write there sets m_failed, after which Write refuses further data and Close
 * returns false.
 */
#include "balanceinterface/IMP_SupportArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "system/SYS_Debug.h"

namespace BalanceInterface {
namespace {
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace fs = std::filesystem;

constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_SupportArchive";
constexpr size_t kBlock = 512;
constexpr size_t kChunk = 64 * 1024;
constexpr size_t kNameField = 100;

// An octal number right-aligned in a field of width bytes with its terminator.
void Octal(char* field, size_t width, uint64_t value) {
  // snprintf counts the NUL within width, so width - 1 digits remain: mode 0644 in a field of 8
  // becomes 0000644 and the NUL.
  std::snprintf(field, width, "%0*llo", static_cast<int>(width - 1), static_cast<unsigned long long>(value));
}
}  // namespace

IMP_SupportArchive_C::~IMP_SupportArchive_C() {
  // Reached with a handle only when Close was not called: zlib and the descriptor are released,
  // but no end blocks are written.
  if (m_file != nullptr) (void)gzclose(m_file);
}

bool IMP_SupportArchive_C::Open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "can not create the archive %s", path);
    return false;
  }
  // On success m_file owns fd and gzclose closes it; on failure fd still belongs to this method.
  // The buffer size can only be set before the first write.
  m_file = gzdopen(fd, "wb6");
  if (m_file == nullptr) {
    ::close(fd);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "can not start the compression of %s", path);
    return false;
  }
  (void)gzbuffer(m_file, kChunk);
  return true;
}

bool IMP_SupportArchive_C::Write(const void* data, size_t size) {
  if (m_failed || m_file == nullptr) return false;
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const unsigned part = static_cast<unsigned>(std::min(size, kChunk));
    if (gzwrite(m_file, bytes, part) != static_cast<int>(part)) {
      m_failed = true;
      return false;
    }
    bytes += part;
    size -= part;
  }
  return true;
}

bool IMP_SupportArchive_C::Pad(uint64_t size) {
  static const std::array<char, kBlock> zeros{};
  // 1000 bytes leave a rest of 488 and get 24 zeros; a multiple of 512, 0 included, gets none.
  const size_t rest = static_cast<size_t>(size % kBlock);
  return rest == 0 || Write(zeros.data(), kBlock - rest);
}

bool IMP_SupportArchive_C::Header(const std::string& name, char type, uint64_t size, uint32_t mode, int64_t mtime) {
  // A name that does not fit the ustar field goes first as a pax "path" record.
  if (name.size() > kNameField) {
    std::string record = " path=" + name + "\n";
    // The record starts with its own total length in decimal, so the sum is repeated until it is
    // stable. A name of 990 bytes makes 997 here: 997 + 3 gives 1000, 997 + 4 gives 1001, and 1001
    // stays.
    size_t length = record.size();
    for (;;) {  // the length counts its own digits
      const size_t total = record.size() + std::to_string(length).size();
      if (total == length) break;
      length = total;
    }
    record = std::to_string(length) + record;
    // "PaxHeader" fits the name field, so this inner call goes no deeper. The member's real header
    // still follows below, with its name cut to 100 bytes.
    if (!Header("PaxHeader", 'x', record.size(), 0644, mtime)) return false;
    if (!Write(record.data(), record.size()) || !Pad(record.size())) return false;
  }
  std::array<char, kBlock> block{};
  std::memcpy(block.data(), name.data(), std::min(name.size(), kNameField));
  Octal(block.data() + 100, 8, mode & 07777);
  Octal(block.data() + 108, 8, 0);
  Octal(block.data() + 116, 8, 0);
  Octal(block.data() + 124, 12, size);
  // A time before 1970 becomes 0, as a negative value would turn into a huge unsigned one.
  Octal(block.data() + 136, 12, static_cast<uint64_t>(std::max<int64_t>(mtime, 0)));
  // The checksum counts its own field as eight blanks, so they must be in place before the sum.
  std::memset(block.data() + 148, ' ', 8);
  block[156] = type;
  std::memcpy(block.data() + 257, "ustar", 6);
  std::memcpy(block.data() + 263, "00", 2);
  std::memcpy(block.data() + 265, "root", 4);
  std::memcpy(block.data() + 297, "root", 4);
  unsigned sum = 0;
  for (char c : block) sum += static_cast<unsigned char>(c);
  std::snprintf(block.data() + 148, 8, "%06o", sum);  // six digits, NUL, and the blank kept
  block[155] = ' ';
  return Write(block.data(), block.size());
}

bool IMP_SupportArchive_C::AddFile(const std::string& path, const std::string& name) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  struct stat info {};
  // The check is made on the open descriptor, so it holds for the very file read below; O_NOFOLLOW
  // makes open fail on a link.
  if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (fd >= 0) ::close(fd);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "can not read %s for the archive", path);
    return false;
  }
  // The size of the header is what the member holds: a log that grows meanwhile is cut
  // there, one that shrinks is filled with zeros.
  const auto size = static_cast<uint64_t>(info.st_size);
  bool ok = Header(name, '0', size, info.st_mode, info.st_mtime);
  std::vector<char> buffer(kChunk);
  uint64_t left = size;
  while (ok && left > 0) {
    const ssize_t got = ::read(fd, buffer.data(), static_cast<size_t>(std::min<uint64_t>(left, kChunk)));
    if (got < 0) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "read error in %s", path);
      ok = false;
      break;
    }
    if (got == 0) {
      // The file ended early: with 1000 in the header and 600 read, 400 zeros follow here and Pad
      // adds 24.
      std::fill(buffer.begin(), buffer.end(), 0);
      const size_t fill = static_cast<size_t>(std::min<uint64_t>(left, kChunk));
      ok = Write(buffer.data(), fill);
      left -= fill;
      continue;
    }
    ok = Write(buffer.data(), static_cast<size_t>(got));
    left -= static_cast<uint64_t>(got);
  }
  ::close(fd);
  return ok && Pad(size);
}

bool IMP_SupportArchive_C::AddFolder(const std::string& path, const std::string& name) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (error || !fs::is_directory(status)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "not a folder for the archive: %s", path);
    return false;
  }
  struct stat info {};
  const bool known = ::stat(path.c_str(), &info) == 0;
  if (!Header(name + "/", '5', 0, known ? info.st_mode : 0755, known ? info.st_mtime : 0)) return false;
  std::vector<fs::directory_entry> entries;
  for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) entries.push_back(*it);
  if (error) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "can not list %s for the archive", path);
    return false;
  }
  std::sort(entries.begin(), entries.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
  for (const fs::directory_entry& entry : entries) {
    const fs::file_status kind = entry.symlink_status(error);
    if (error) continue;  // gone meanwhile
    const std::string member = name + "/" + entry.path().filename().string();
    if (fs::is_directory(kind)) {
      // A member that fails ends the whole walk, false passing up through the recursion; links and
      // special files match neither branch.
      if (!AddFolder(entry.path().string(), member)) return false;
    } else if (fs::is_regular_file(kind)) {
      if (!AddFile(entry.path().string(), member)) return false;
    }
  }
  return true;
}

bool IMP_SupportArchive_C::Close() {
  if (m_file == nullptr) return false;
  static const std::array<char, 2 * kBlock> end{};
  // gzclose runs even when this write fails, so the handle is released either way. A second Close
  // finds m_file null and returns false.
  const bool wrote = Write(end.data(), end.size());
  const int closed = gzclose(m_file);
  m_file = nullptr;
  return wrote && !m_failed && closed == Z_OK;
}

}  // namespace BalanceInterface
