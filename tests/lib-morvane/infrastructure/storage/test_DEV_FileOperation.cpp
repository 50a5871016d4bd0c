/*
 * Checks the static file helpers of DEV_FileOperation_I against real files in the fixture's
 * sandbox, comparing the returned code and then what is left on disk. The tests follow one
 * pattern: prepare files through m_root, call a helper with a path, a descriptor or a stream, and
 * inspect the outcome with std::filesystem or plain system calls. Paths are limited to 256
 * characters, and the tests probe both sides of that limit. The failure cases matter as much as
 * the good ones, because callers tell a missing file, an unopenable one and a failed transfer
 * apart by code alone.
 */
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "StorageFixture.h"
#include "device/storage/DEV_FileOperation.h"

namespace fs = std::filesystem;
using PlatformCore::DEV_FileOperation_I;
using namespace PlatformCore;

namespace {

// Adds two kinds of awkward path to the sandbox. The socket's descriptor lives in the fixture so
// that it is closed even when a test stops early at an ASSERT.
class DevFileOperation : public StorageTest::StorageFixture {
 protected:
  // A path of exactly n characters inside the sandbox (it need not exist).
  std::string pathOfLength(size_t n) const {
    // Long paths are cut into folder names of 199 characters, because a single name over 255 would
    // fail for its own length and hide the limit under test. With a 20-character prefix and n =
    // 257, 237 are missing: one block of 200 is added, then 37 times 'f'. The prefix must be
    // shorter than n, or it is returned as it is.
    std::string p = m_root->folder() + "/";
    while (p.size() < n) p += (n - p.size() > 200) ? std::string(199, 'd') + "/" : std::string(n - p.size(), 'f');
    return p;
  }
  // A UNIX socket file: it exists, but open() fails on it even for root.
  std::string makeSocket(const std::string& name) {
    // Call this once per test: a second socket would overwrite m_socket and the first descriptor
    // would stay open.
    std::string p = path(name);
    m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copying one byte less than the field holds keeps the final zero from the initialisation
    // above.
    std::strncpy(address.sun_path, p.c_str(), sizeof address.sun_path - 1);
    // It is bind() that puts the socket file on disk; nobody has to listen on it.
    EXPECT_EQ(::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << p;
    return p;
  }
  void TearDown() override {
    // -1 means that the test made no socket.
    if (m_socket >= 0) ::close(m_socket);
    StorageFixture::TearDown();
  }
  int m_socket{-1};
};

TEST_F(DevFileOperation, ExistenceAndOpenTestsGiveThePartsCodes) {
  m_root->writeFile("/data.bin", "abc");
  std::string socketPath = makeSocket("sock");
  struct Row {
    std::string path;
    NVMEM_tError exists;
    NVMEM_tError opens;
  };
  // The socket row separates "there but cannot be opened" from "not found"; both calls make that
  // distinction with the same code.
  const Row rows[] = {
      {"", FILEOP_BAD_PATH, FILEOP_BAD_PATH},
      {pathOfLength(257), FILEOP_BAD_PATH, FILEOP_BAD_PATH},
      {pathOfLength(256), FILEOP_NOT_FOUND, FILEOP_NOT_FOUND},  // 256 is still allowed
      {path("missing"), FILEOP_NOT_FOUND, FILEOP_NOT_FOUND},
      {path("data.bin/inner"), FILEOP_NOT_FOUND, FILEOP_NOT_FOUND},  // a file where a folder is expected
      {socketPath, FILEOP_OPEN_READ, FILEOP_OPEN_READ},
      {path("data.bin"), FILEOP_OK, FILEOP_OK},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(DEV_FileOperation_I::DetermineFileExists(row.path), row.exists);
    // A non-null dummy shows that the call resets the pointer. Even the FILEOP_OK row expects
    // nullptr afterwards: the call tells whether the file opens but hands no stream to the caller.
    FILE* file = reinterpret_cast<FILE*>(1);
    EXPECT_EQ(DEV_FileOperation_I::OpenFileOperation(row.path, file), row.opens);
    EXPECT_EQ(file, nullptr);
  }
}

TEST_F(DevFileOperation, CreateFileMakesAnEmptyFileAndKeepsAnExistingOne) {
  EXPECT_EQ(DEV_FileOperation_I::CreateFileOperation(path("new.bin")), FILEOP_OK);
  EXPECT_TRUE(fs::is_regular_file(path("new.bin")));
  EXPECT_EQ(fs::file_size(path("new.bin")), 0u);

  // Creating over an existing file succeeds without truncating it.
  m_root->writeFile("/kept.bin", "content");
  EXPECT_EQ(DEV_FileOperation_I::CreateFileOperation(path("kept.bin")), FILEOP_OK);
  EXPECT_EQ(m_root->readFile("/kept.bin"), "content");

  // With a plain file as parent, creation answers FILEOP_OPEN_READ, while the existence test
  // answers FILEOP_NOT_FOUND for the same kind of path.
  EXPECT_EQ(DEV_FileOperation_I::CreateFileOperation(path("kept.bin/inner")), FILEOP_OPEN_READ);
  EXPECT_EQ(DEV_FileOperation_I::CreateFileOperation(""), FILEOP_BAD_PATH);
}

TEST_F(DevFileOperation, ReadFileReadsAtTheOffsetAndReportsAShortFile) {
  m_root->writeFile("/data.bin", "0123456789");
  char buf[8] = {};
  // The odd start value shows that count is set by the call and not left over.
  uint32_t count = 99;
  EXPECT_EQ(DEV_FileOperation_I::ReadFile(path("data.bin"), 3, 4, buf, count, true), FILEOP_OK);
  EXPECT_EQ(count, 4u);
  EXPECT_EQ(std::string(buf, 4), "3456");

  // Ten bytes minus offset 7 leaves 3 of the 8 requested. The short read is an error, yet the
  // bytes that were there are delivered and counted.
  EXPECT_EQ(DEV_FileOperation_I::ReadFile(path("data.bin"), 7, 8, buf, count, true), FILEOP_TRANSFER);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(std::string(buf, 3), "789");

  EXPECT_EQ(DEV_FileOperation_I::ReadFile(path("missing"), 0, 1, buf, count, true), FILEOP_NOT_FOUND);
  EXPECT_EQ(DEV_FileOperation_I::ReadFile(pathOfLength(300), 0, 1, buf, count, true), FILEOP_BAD_PATH);
  EXPECT_EQ(DEV_FileOperation_I::ReadFile(makeSocket("sock"), 0, 1, buf, count, true), FILEOP_OPEN_READ);
  // A folder can be opened for reading, but reading from it fails, hence a transfer code and not
  // an open code.
  fs::create_directory(path("folder"));
  EXPECT_EQ(DEV_FileOperation_I::ReadFile(path("folder"), 0, 1, buf, count, true), FILEOP_TRANSFER);
}

TEST_F(DevFileOperation, WriteFileWritesInPlaceAndNeverCreatesTheFile) {
  m_root->writeFile("/data.bin", "0123456789");
  uint32_t count = 0;
  // Offset 2 and length 3 replace "234"; the remaining bytes and the file length stay as they
  // were.
  EXPECT_EQ(DEV_FileOperation_I::WriteFile(path("data.bin"), 2, 3, "abc", count, true), FILEOP_OK);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(m_root->readFile("/data.bin"), "01abc56789");

  EXPECT_EQ(DEV_FileOperation_I::WriteFile(path("missing"), 0, 3, "abc", count, true), FILEOP_NOT_FOUND);
  EXPECT_FALSE(fs::exists(path("missing")));
  EXPECT_EQ(DEV_FileOperation_I::WriteFile(pathOfLength(257), 0, 3, "abc", count, true), FILEOP_BAD_PATH);
  EXPECT_EQ(DEV_FileOperation_I::WriteFile(path("data.bin/inner"), 0, 3, "abc", count, true), FILEOP_NOT_FOUND);
  // Unlike for reading, the system already refuses to open a folder for writing, so the failure
  // shows up one step earlier than in ReadFile.
  fs::create_directory(path("folder"));
  EXPECT_EQ(DEV_FileOperation_I::WriteFile(path("folder"), 0, 3, "abc", count, true), FILEOP_OPEN_WRITE);
}

TEST_F(DevFileOperation, DescriptorTransfersReportSeekAndWriteFailures) {
  m_root->writeFile("/data.bin", "0123456789");
  int fd = ::open(path("data.bin").c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  uint32_t count = 0;
  // Four bytes at offset 8 overwrite "89" and extend the file from 10 to 12 bytes. The last
  // argument decides whether the descriptor is closed afterwards.
  EXPECT_EQ(DEV_FileOperation_I::WriteFile(fd, 8, 4, "WXYZ", count, false), FILEOP_OK);
  char buf[4] = {};
  EXPECT_EQ(DEV_FileOperation_I::ReadFile(fd, 9, 3, buf, count, false), FILEOP_OK);  // still open
  EXPECT_EQ(std::string(buf, 3), "XYZ");
  EXPECT_EQ(DEV_FileOperation_I::ReadFile(fd, 0, 1, buf, count, true), FILEOP_OK);
  // fcntl() fails on a closed descriptor. Nothing may be opened between the read and this check,
  // since the number could be reused.
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1) << "closed on request";

  // A descriptor that cannot take the bytes: the write is a failure, not a success.
  int readOnly = ::open(path("data.bin").c_str(), O_RDONLY);
  ASSERT_GE(readOnly, 0);
  EXPECT_EQ(DEV_FileOperation_I::WriteFile(readOnly, 0, 4, "fail", count, true), FILEOP_TRANSFER);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(m_root->readFile("/data.bin"), "01234567WXYZ");

  // A pipe cannot seek, so both directions must fail at offset 0 too, although the pipe itself
  // could take the byte.
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  EXPECT_EQ(DEV_FileOperation_I::WriteFile(pipeFds[1], 0, 1, "x", count, true), FILEOP_TRANSFER);  // no seek
  EXPECT_EQ(DEV_FileOperation_I::ReadFile(pipeFds[0], 0, 1, buf, count, true), FILEOP_TRANSFER);
}

TEST_F(DevFileOperation, StdioHelpersHandleNullAndSize) {
  // Null streams are answered, not dereferenced; note that the size of a null stream is 0 and not
  // a negative value.
  EXPECT_FALSE(DEV_FileOperation_I::CloseLocalFile(nullptr));
  EXPECT_EQ(DEV_FileOperation_I::GetFileSize(nullptr), 0);
  EXPECT_FALSE(DEV_FileOperation_I::SeekLocalFile(nullptr, 0));

  m_root->writeFile("/data.bin", "0123456789");
  FILE* file = std::fopen(path("data.bin").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  // The size is found by moving to the end, so a caller has to seek back before reading.
  EXPECT_EQ(DEV_FileOperation_I::GetFileSize(file), 10);
  EXPECT_EQ(std::ftell(file), 10);  // left at the end
  EXPECT_TRUE(DEV_FileOperation_I::SeekLocalFile(file, 4));
  EXPECT_EQ(std::fgetc(file), '4');
  EXPECT_TRUE(DEV_FileOperation_I::CloseLocalFile(file));
}

TEST_F(DevFileOperation, CreateFolderDirectoryReportsExistingAndFailedFolders) {
  EXPECT_EQ(DEV_FileOperation_I::CreateFolderDirectory(""), FILEOP_EMPTY_DIR);
  EXPECT_EQ(DEV_FileOperation_I::CreateFolderDirectory(pathOfLength(257)), FILEOP_DIR_TOO_LONG);
  // FILEOP_DIR_EXISTS means that the folder is there after the call: a new folder and one that
  // already existed give the same code.
  EXPECT_EQ(DEV_FileOperation_I::CreateFolderDirectory(path("folder")), FILEOP_DIR_EXISTS);
  EXPECT_TRUE(fs::is_directory(path("folder")));
  // umask() can be read only by setting it, so the old mask is put back at once. A mask of 022
  // leaves 0755, a mask of 077 leaves 0700.
  mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(fs::status(path("folder")).permissions() & fs::perms::all, static_cast<fs::perms>(0755 & ~mask));
  EXPECT_EQ(DEV_FileOperation_I::CreateFolderDirectory(path("folder")), FILEOP_DIR_EXISTS);

  m_root->writeFile("/plain", "x");
  EXPECT_EQ(DEV_FileOperation_I::CreateFolderDirectory(path("plain/sub")), FILEOP_DIR_CREATE);
  // A file of that name is not a directory that exists.
  EXPECT_EQ(DEV_FileOperation_I::CreateFolderDirectory(path("plain")), FILEOP_DIR_CREATE);
  // Missing parents are not created along the way.
  EXPECT_EQ(DEV_FileOperation_I::CreateFolderDirectory(path("missing/sub")), FILEOP_DIR_CREATE);
}

TEST_F(DevFileOperation, DeleteDirectoryRemovesATree) {
  m_root->writeFile("/tree/a.txt", "a");
  m_root->writeFile("/tree/sub/b.txt", "b");
  m_root->writeFile("/tree/sub/deeper/c.txt", "c");
  // An empty folder has no file to lead the deletion to it, so it is a case of its own.
  fs::create_directories(path("tree/empty"));
  EXPECT_EQ(DEV_FileOperation_I::DeleteDirectoryOrFile(path("tree")), FILEOP_REMOVED);
  EXPECT_FALSE(fs::exists(path("tree")));

  m_root->writeFile("/tree2/x", "x");
  EXPECT_EQ(DEV_FileOperation_I::DeleteFolderDirectory(path("tree2")), FILEOP_REMOVED);
  EXPECT_FALSE(fs::exists(path("tree2")));

  EXPECT_EQ(DEV_FileOperation_I::DeleteDirectoryOrFile(""), FILEOP_EMPTY_DIR);
  EXPECT_EQ(DEV_FileOperation_I::DeleteDirectoryOrFile(pathOfLength(257)), FILEOP_DIR_TOO_LONG);
  m_root->writeFile("/plain", "x");
  // Despite its name, the call refuses a plain file and leaves it in place.
  EXPECT_EQ(DEV_FileOperation_I::DeleteDirectoryOrFile(path("plain")), FILEOP_REMOVE_FAILED);
  EXPECT_TRUE(fs::exists(path("plain")));
  EXPECT_EQ(DEV_FileOperation_I::DeleteDirectoryOrFile(m_root->folder()), FILEOP_REMOVE_FAILED);
  EXPECT_TRUE(fs::exists(path("plain"))) << "the sandbox root itself is never deleted";
}

TEST_F(DevFileOperation, DeleteDirectoryLeavesASymbolicLinkAndItsTarget) {
  m_root->writeFile("/outside/keep.txt", "keep");
  m_root->writeFile("/tree/a.txt", "a");
  fs::create_directory_symlink(path("outside"), path("tree/link"));
  // The failure code does not mean that nothing happened: a.txt is already gone, while the link
  // stays and is not followed.
  EXPECT_EQ(DEV_FileOperation_I::DeleteDirectoryOrFile(path("tree")), FILEOP_REMOVE_FAILED);
  EXPECT_TRUE(fs::is_symlink(path("tree/link")));
  EXPECT_FALSE(fs::exists(path("tree/a.txt")));
  EXPECT_EQ(m_root->readFile("/outside/keep.txt"), "keep");
}

TEST_F(DevFileOperation, DeleteLocalFileDeletesTheFileItNames) {
  m_root->writeFile("/file.txt", "x");
  EXPECT_EQ(DEV_FileOperation_I::DeleteLocalFile(path("file.txt")), FILEOP_REMOVED);
  EXPECT_FALSE(fs::exists(path("file.txt")));
  EXPECT_EQ(DEV_FileOperation_I::DeleteLocalFile(path("file.txt")), FILEOP_NOT_FOUND);

  m_root->writeFile("/target.txt", "t");
  fs::create_symlink(path("target.txt"), path("link"));
  EXPECT_EQ(DEV_FileOperation_I::DeleteLocalFile(path("link")), FILEOP_REMOVED);
  // is_symlink() looks at the link itself; exists() would follow it to the target.
  EXPECT_FALSE(fs::is_symlink(path("link")));
  EXPECT_EQ(m_root->readFile("/target.txt"), "t");

  // A folder is accepted here as well and goes with its content.
  m_root->writeFile("/folder/inner.txt", "i");
  EXPECT_EQ(DEV_FileOperation_I::DeleteLocalFile(path("folder")), FILEOP_REMOVED);
  EXPECT_FALSE(fs::exists(path("folder")));

  // Bad paths get the directory codes here, not FILEOP_BAD_PATH.
  EXPECT_EQ(DEV_FileOperation_I::DeleteLocalFile(""), FILEOP_EMPTY_DIR);
  EXPECT_EQ(DEV_FileOperation_I::DeleteLocalFile(pathOfLength(257)), FILEOP_DIR_TOO_LONG);
}

}  // namespace
