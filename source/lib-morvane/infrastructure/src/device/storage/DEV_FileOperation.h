#pragma once
// Byte-exact file access for the files that stand in for non-volatile devices.
// All functions are static, never throw and return the FILEOP_ codes below; a
// failure is logged where it is found. Paths are taken as given: a fixed device
// path is mapped into the sandbox root by the code that owns it.

#include <cstdint>
#include <cstdio>
#include <string>

#include "device/storage/DEV_StorageTypes.h"

namespace PlatformCore {

inline constexpr NVMEM_tError FILEOP_OK = 0;
inline constexpr NVMEM_tError FILEOP_BAD_PATH = 1;        // empty or longer than 256 characters
inline constexpr NVMEM_tError FILEOP_NOT_FOUND = 2;       // the path does not exist
inline constexpr NVMEM_tError FILEOP_OPEN_READ = 3;       // cannot be opened for reading (or reading and writing)
inline constexpr NVMEM_tError FILEOP_OPEN_WRITE = 4;      // cannot be opened for writing
inline constexpr NVMEM_tError FILEOP_TRANSFER = 5;        // seek failed or fewer bytes transferred than asked
inline constexpr NVMEM_tError FILEOP_EMPTY_DIR = 6;       // empty directory path
inline constexpr NVMEM_tError FILEOP_DIR_TOO_LONG = 7;    // directory path longer than 256 characters
inline constexpr NVMEM_tError FILEOP_DIR_EXISTS = 8;      // the directory exists (created now or before)
inline constexpr NVMEM_tError FILEOP_DIR_CREATE = 9;      // directory creation failed
inline constexpr NVMEM_tError FILEOP_REMOVED = 13;        // directory (or file) removed
inline constexpr NVMEM_tError FILEOP_REMOVE_FAILED = 14;  // cannot be opened as a directory or removed

inline constexpr size_t FILEOP_MAX_PATH = 256;

class DEV_FileOperation_I {
 public:
  [[nodiscard]] static NVMEM_tError DetermineFileExists(const std::string& path);
  // Tests that the file opens for reading and update; file is closed again and left null.
  [[nodiscard]] static NVMEM_tError OpenFileOperation(const std::string& path, FILE*& file);
  // Creates an empty file unless the path exists.
  [[nodiscard]] static NVMEM_tError CreateFileOperation(const std::string& path);

  // Positioned transfers; 0 only when every byte was transferred. A complete write
  // flushes the file system before it returns. The path forms always close their
  // descriptor (the caller never sees it); close only matters for the descriptor forms.
  [[nodiscard]] static NVMEM_tError ReadFile(const std::string& path, uint32_t offset, uint32_t size, void* buf,
                                             uint32_t& readCount, bool close);
  [[nodiscard]] static NVMEM_tError WriteFile(const std::string& path, uint32_t offset, uint32_t len, const void* buf,
                                              uint32_t& writtenCount, bool close);
  [[nodiscard]] static NVMEM_tError ReadFile(int descriptor, uint32_t offset, uint32_t size, void* buf,
                                             uint32_t& readCount, bool close);
  [[nodiscard]] static NVMEM_tError WriteFile(int descriptor, uint32_t offset, uint32_t len, const void* buf,
                                              uint32_t& writtenCount, bool close);

  // On failure the file is closed: the caller must not use it again.
  [[nodiscard]] static bool SeekLocalFile(FILE* file, long offset);
  [[nodiscard]] static bool CloseLocalFile(FILE* file);
  // Leaves the file positioned at its end.
  [[nodiscard]] static long GetFileSize(FILE* file);

  [[nodiscard]] static NVMEM_tError CreateFolderDirectory(const std::string& path);
  // Removes a directory tree; symbolic links and special files are left in place.
  [[nodiscard]] static NVMEM_tError DeleteDirectoryOrFile(const std::string& path);
  [[nodiscard]] static NVMEM_tError DeleteFolderDirectory(const std::string& path);
  // A file (or link) is unlinked, a directory removed as a tree: 13 when it is gone,
  // 2 when it does not exist, 14 when the removal failed.
  [[nodiscard]] static NVMEM_tError DeleteLocalFile(const std::string& path);
};

}  // namespace PlatformCore
