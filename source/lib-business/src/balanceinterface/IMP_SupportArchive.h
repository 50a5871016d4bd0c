#pragma once
// The support file's archive: a gzip-compressed ustar archive written by the program
// itself, member by member, each file streamed in chunks so that neither the databases
// nor the logs are held in memory. Regular files and folders only; links are left out.
// One object per archive, on the saving thread.

#include <cstdint>
#include <string>

typedef struct gzFile_s* gzFile;

namespace BalanceInterface {

class IMP_SupportArchive_C {
 public:
  IMP_SupportArchive_C() = default;
  ~IMP_SupportArchive_C();
  IMP_SupportArchive_C(const IMP_SupportArchive_C&) = delete;
  IMP_SupportArchive_C& operator=(const IMP_SupportArchive_C&) = delete;

  // Creates the archive (owner-only; a file already there is refused).
  [[nodiscard]] bool Open(const std::string& path);
  // The file at path as the member name (at most 255 bytes).
  [[nodiscard]] bool AddFile(const std::string& path, const std::string& name);
  // The folder at path as the member name, then all it holds below it, in name order.
  [[nodiscard]] bool AddFolder(const std::string& path, const std::string& name);
  // The two zero blocks that end the archive, and the gzip trailer; true when every
  // byte reached the file.
  [[nodiscard]] bool Close();

 private:
  bool Header(const std::string& name, char type, uint64_t size, uint32_t mode, int64_t mtime);
  bool Write(const void* data, size_t size);
  bool Pad(uint64_t size);

  gzFile m_file{nullptr};
  bool m_failed{false};
};

}  // namespace BalanceInterface
