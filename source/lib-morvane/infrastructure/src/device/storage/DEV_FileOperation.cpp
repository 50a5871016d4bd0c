#include "device/storage/DEV_FileOperation.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/storage/DEV_FileOperation";

bool badPath(const std::string& path) { return path.empty() || path.size() > FILEOP_MAX_PATH; }

bool pathExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

void closeDescriptor(int fd) {
  // A close after a complete transfer cannot lose data that a later sync would keep.
  (void)::close(fd);
}

// Reads until size bytes arrived, the file ended or an error other than EINTR.
uint32_t readAll(int fd, uint8_t* out, uint32_t size) {
  errno = 0;
  uint32_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd, out + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<uint32_t>(n);
  }
  return done;
}

uint32_t writeAll(int fd, const uint8_t* in, uint32_t len) {
  errno = 0;
  uint32_t done = 0;
  while (done < len) {
    ssize_t n = ::write(fd, in + done, len - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<uint32_t>(n);
  }
  return done;
}
}  // namespace

NVMEM_tError DEV_FileOperation_I::DetermineFileExists(const std::string& path) {
  if (badPath(path)) return FILEOP_BAD_PATH;
  if (!pathExists(path)) return FILEOP_NOT_FOUND;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return FILEOP_OPEN_READ;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "DetermineFileExists fopen ok.");
  closeDescriptor(fd);
  return FILEOP_OK;
}

NVMEM_tError DEV_FileOperation_I::OpenFileOperation(const std::string& path, FILE*& file) {
  file = nullptr;
  if (badPath(path)) return FILEOP_BAD_PATH;
  if (!pathExists(path)) return FILEOP_NOT_FOUND;
  FILE* test = std::fopen(path.c_str(), "rb+");
  if (test == nullptr) return FILEOP_OPEN_READ;
  (void)std::fclose(test);  // only a test: nothing was written
  return FILEOP_OK;
}

NVMEM_tError DEV_FileOperation_I::CreateFileOperation(const std::string& path) {
  if (badPath(path)) return FILEOP_BAD_PATH;
  if (pathExists(path)) return FILEOP_OK;
  FILE* file = std::fopen(path.c_str(), "w+");
  if (file == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "CreateFileOperation %s: %s", path,
                                 std::strerror(errno));
    return FILEOP_OPEN_READ;
  }
  if (std::fclose(file) != 0) return FILEOP_OPEN_READ;
  return FILEOP_OK;
}

NVMEM_tError DEV_FileOperation_I::ReadFile(const std::string& path, uint32_t offset, uint32_t size, void* buf,
                                           uint32_t& readCount, bool /*close: the path form always closes*/) {
  readCount = 0;
  if (badPath(path)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "ReadFile bad path length %d",
                                 static_cast<int>(path.size()));
    return FILEOP_BAD_PATH;
  }
  if (!pathExists(path)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "ReadFile %s: %s", path,
                                 std::strerror(errno));
    return FILEOP_NOT_FOUND;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "ReadFile open %s: %s", path,
                                 std::strerror(errno));
    return FILEOP_OPEN_READ;
  }
  return ReadFile(fd, offset, size, buf, readCount, true);
}

NVMEM_tError DEV_FileOperation_I::ReadFile(int descriptor, uint32_t offset, uint32_t size, void* buf,
                                           uint32_t& readCount, bool close) {
  readCount = 0;
  NVMEM_tError result = FILEOP_OK;
  off_t seekResult = ::lseek(descriptor, static_cast<off_t>(offset), SEEK_SET);
  if (seekResult < 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "ReadFile ***linux****** seekResult: %d",
                                 static_cast<int>(seekResult));
    result = FILEOP_TRANSFER;
  } else {
    readCount = readAll(descriptor, static_cast<uint8_t*>(buf), size);
    if (readCount != size) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "ReadFile read %u of %u bytes at %u: %s",
                                   readCount, size, offset, errno != 0 ? std::strerror(errno) : "end of file");
      result = FILEOP_TRANSFER;
    }
  }
  if (close) closeDescriptor(descriptor);
  return result;
}

NVMEM_tError DEV_FileOperation_I::WriteFile(const std::string& path, uint32_t offset, uint32_t len, const void* buf,
                                            uint32_t& writtenCount, bool /*close: the path form always closes*/) {
  writtenCount = 0;
  if (badPath(path)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "WriteFile bad path length %d",
                                 static_cast<int>(path.size()));
    return FILEOP_BAD_PATH;
  }
  if (!pathExists(path)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "WriteFile %s: %s", path,
                                 std::strerror(errno));
    return FILEOP_NOT_FOUND;
  }
  // Never created here: a missing device file must not be replaced by an empty one.
  int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
  if (fd < 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "WriteFile ****linux***** fopen error statResult \"%d\".", errno);
    return FILEOP_OPEN_WRITE;
  }
  return WriteFile(fd, offset, len, buf, writtenCount, true);
}

NVMEM_tError DEV_FileOperation_I::WriteFile(int descriptor, uint32_t offset, uint32_t len, const void* buf,
                                            uint32_t& writtenCount, bool close) {
  writtenCount = 0;
  off_t seekResult = ::lseek(descriptor, static_cast<off_t>(offset), SEEK_SET);
  if (seekResult < 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "WriteFile  *****linux**** seekResult error \"%ld\".", static_cast<long>(seekResult));
    if (close) closeDescriptor(descriptor);
    return FILEOP_TRANSFER;
  }
  writtenCount = writeAll(descriptor, static_cast<const uint8_t*>(buf), len);
  if (writtenCount == len) {
    if (close && ::close(descriptor) != 0) {
      // A failing close can be the first report of a failed write-back.
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "WriteFile close: %s",
                                   std::strerror(errno));
      return FILEOP_TRANSFER;
    }
    // Flushed after every complete write so that a power cut keeps it.
    Utilities::sync();
    return FILEOP_OK;
  }
  int error = errno;
  if (close) closeDescriptor(descriptor);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "WriteFile  ****linux***** lengthWritten is \"%d\" ,length is \"%d\".",
                               static_cast<int>(writtenCount), static_cast<int>(len));
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "WriteFile short write: %s",
                               error != 0 ? std::strerror(error) : "no room");
  return FILEOP_TRANSFER;
}

bool DEV_FileOperation_I::SeekLocalFile(FILE* file, long offset) {
  if (file == nullptr) return false;
  if (std::fseek(file, offset, SEEK_SET) == 0) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "SeekLocalFile to %ld failed", offset);
  (void)std::fclose(file);  // the caller's handle is dead either way
  return false;
}

bool DEV_FileOperation_I::CloseLocalFile(FILE* file) {
  if (file == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "DEV_FileOperation_I::CloseFile a null pointer!");
    return false;
  }
  (void)std::fclose(file);
  return true;
}

long DEV_FileOperation_I::GetFileSize(FILE* file) {
  if (file == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "DEV_FileOperation_I::GetFileSize a null pointer!");
    return 0;
  }
  long size = 0;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  if (size < 0) size = 0;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "DEV_FileOperation_I::GetFileSize File Size = %d", static_cast<int>(size));
  return size;
}

NVMEM_tError DEV_FileOperation_I::CreateFolderDirectory(const std::string& path) {
  if (path.empty()) return FILEOP_EMPTY_DIR;
  if (path.size() > FILEOP_MAX_PATH) return FILEOP_DIR_TOO_LONG;
  int createDir = ::mkdir(path.c_str(), 0755);
  if (createDir == 0) return FILEOP_DIR_EXISTS;
  // Only an existing directory counts: a file of that name is a failure.
  struct stat st {};
  if (errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return FILEOP_DIR_EXISTS;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "CreateFolderDirectory:  createDir: %d",
                               createDir);
  return FILEOP_DIR_CREATE;
}

NVMEM_tError DEV_FileOperation_I::DeleteDirectoryOrFile(const std::string& path) {
  if (path.empty()) return FILEOP_EMPTY_DIR;
  if (path.size() > FILEOP_MAX_PATH) return FILEOP_DIR_TOO_LONG;
  if (Utilities::is_protected_path(path)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "rm_dir: refusing %s", path);
    return FILEOP_REMOVE_FAILED;
  }
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return FILEOP_REMOVE_FAILED;
  NVMEM_tError result = FILEOP_REMOVED;
  while (struct dirent* entry = ::readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    std::string entryPath = path + "/" + entry->d_name;
    struct stat st {};
    if (::lstat(entryPath.c_str(), &st) != 0) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "rm_dir:lstat: error : \"%s\".",
                                   entryPath);
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      if (DeleteDirectoryOrFile(entryPath) != FILEOP_REMOVED) {
        result = FILEOP_REMOVE_FAILED;
        break;
      }
    } else if (S_ISREG(st.st_mode)) {
      if (::unlink(entryPath.c_str()) != 0)
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "rm_dir:unlink %s: %s", entryPath,
                                     std::strerror(errno));
    } else {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "rm_dir:st_mode: error : \"%s\".",
                                   entryPath);
    }
  }
  (void)::closedir(dir);
  if (result != FILEOP_REMOVED) return result;
  if (::rmdir(path.c_str()) != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "rm_dir:rmdir %s: %s", path,
                                 std::strerror(errno));
    return FILEOP_REMOVE_FAILED;
  }
  return FILEOP_REMOVED;
}

NVMEM_tError DEV_FileOperation_I::DeleteFolderDirectory(const std::string& path) {
  return DeleteDirectoryOrFile(std::string(path));
}

NVMEM_tError DEV_FileOperation_I::DeleteLocalFile(const std::string& path) {
  if (path.empty()) return FILEOP_EMPTY_DIR;
  if (path.size() > FILEOP_MAX_PATH) return FILEOP_DIR_TOO_LONG;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return FILEOP_NOT_FOUND;
  if (S_ISDIR(st.st_mode)) return DeleteDirectoryOrFile(std::string(path));
  if (Utilities::is_protected_path(path) || ::unlink(path.c_str()) != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "DeleteLocalFile %s: %s", path,
                                 std::strerror(errno));
    return FILEOP_REMOVE_FAILED;
  }
  return FILEOP_REMOVED;
}

}  // namespace PlatformCore
