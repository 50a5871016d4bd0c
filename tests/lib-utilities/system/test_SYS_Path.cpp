/*
 * Checks the path helpers on real files below a temporary root: mapping device paths, splitting
 * and joining names, telling file kinds apart, and creating, listing, removing and copying.
 * SandboxRoot and root_path meet in the environment variable BELSORA_ROOT, so a path mapped by
 * either names the same file while a root object lives. The helpers report failure through their
 * return value, and several also fill an output argument whose content on refusal or reuse is part
 * of what is checked.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "SandboxRoot.h"
#include "system/SYS_Path.h"

using namespace Utilities;
namespace fs = std::filesystem;

// An unset, empty or "/" root leaves a path as it is, a slash at the end of the root is not
// doubled, and a relative name is never mapped.
TEST(Path, RootPathMapsDevicePaths) {
  struct {
    const char* root;  // nullptr: unset
    const char* in;
    const char* out;
  } cases[] = {
      {nullptr, "/mnt/data/app-data", "/mnt/data/app-data"},
      {"/", "/mnt/data/app-data", "/mnt/data/app-data"},
      {"", "/dev/ttymxc2", "/dev/ttymxc2"},
      {"/tmp/sb", "/dev/ttymxc2", "/tmp/sb/dev/ttymxc2"},
      {"/tmp/sb/", "/proc/cmdline", "/tmp/sb/proc/cmdline"},
      {"/tmp/sb", "relative/name", "relative/name"},
  };
  TestSupport::SandboxRoot keep;  // restores the variable afterwards
  for (auto& c : cases) {
    // Unset and empty are separate cases of the environment, so a null pointer cannot simply be
    // passed on as an empty text.
    if (c.root)
      ::setenv("BELSORA_ROOT", c.root, 1);
    else
      ::unsetenv("BELSORA_ROOT");
    EXPECT_EQ(root_path(c.in), c.out) << (c.root ? c.root : "(unset)") << " " << c.in;
  }
}

// basepath keeps the last separator, so a name can be appended directly, and gives an empty text
// when there is none. The extension is what follows the last dot.
TEST(Path, NameParts) {
  EXPECT_EQ(basepath("/usr/bin/app"), "/usr/bin/");
  EXPECT_EQ(basepath("app"), "");
  EXPECT_EQ(basepath("c:\\dir\\app"), "c:\\dir\\");
  EXPECT_EQ(getExtName("a.b.txt"), "txt");
  EXPECT_EQ(getExtName("a."), "");
  EXPECT_EQ(getExtName("noext"), "");
  std::string exe;
  get_exe_path(exe);
  EXPECT_FALSE(exe.empty());
  EXPECT_EQ(app_basepath(), basepath(exe));
}

// Names a screen typed or a listing gave, before they are joined below a folder.
TEST(Path, PlainNamesAreJoinedBelowTheirFolderAndNothingElseIs) {
  // A std::string, because one name holds a zero byte and is built with its length; a plain
  // literal would end there. Dots are refused only when the whole name is "." or "..", so "..x"
  // passes. The longest accepted name has 255 bytes.
  struct {
    std::string name;
    bool plain;
  } cases[] = {
      {"2024.05.01.vke", true},
      {"2024.05.01_history.db", true},
      {"SN0012345678_Zelvo ZB 220i_2024-05-01", true},
      {"..x", true},
      {".hidden", true},
      {"W\xc3\xa4gung", true},  // UTF-8 passes
      {std::string(255, 'a'), true},
      {std::string(256, 'a'), false},
      {"", false},
      {".", false},
      {"..", false},
      {"../x", false},
      {"a/b", false},
      {"/abs", false},
      {"x/", false},
      {std::string("a\0b", 3), false},
      {"tab\tname", false},
      {"line\n", false},
      {"del\x7f", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.name));
    EXPECT_EQ(is_plain_name(c.name), c.plain);
    // Preset to show that a refused name leaves the output as it was.
    std::string joined = "untouched";
    EXPECT_EQ(join_name("/media/sda1/QUORBEL PRALDE/Backup", c.name, joined), c.plain);
    EXPECT_EQ(joined, c.plain ? "/media/sda1/QUORBEL PRALDE/Backup/" + c.name : "untouched");
  }
  std::string joined;
  // A slash at the end of the folder is not doubled. The folder is taken as given, "rel/../base"
  // included; the strict rules apply to the name.
  ASSERT_TRUE(join_name("/base/", "file", joined));
  EXPECT_EQ(joined, "/base/file");
  ASSERT_TRUE(join_name("rel/../base", "file", joined));
  EXPECT_EQ(joined, "rel/../base/file");
  // An empty folder is refused; joined with a slash it would turn "file" into "/file".
  EXPECT_FALSE(join_name("", "file", joined));
}

TEST(Path, ExistsAndKinds) {
  TestSupport::SandboxRoot root;
  root.writeFile("/a/file", "abc");
  fs::create_directories(root.path("/a/dir"));
  fs::create_symlink(root.path("/a/file"), root.path("/a/link"));
  fs::create_directory_symlink(root.path("/a/dir"), root.path("/a/dirlink"));
  ::mkfifo(root.path("/a/fifo").c_str(), 0600);
  int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::string sock = root.path("/a/sock");
  // strcpy does not check the room in sun_path, so the length is asserted first; being strictly
  // smaller leaves space for the closing zero.
  ASSERT_LT(sock.size(), sizeof addr.sun_path);
  strcpy(addr.sun_path, sock.c_str());
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

  EXPECT_FALSE(exists(root.path("/a/missing")));
  // Note the sense: is_access is true for a path that is missing.
  EXPECT_TRUE(is_access(root.path("/a/missing")));
  EXPECT_TRUE(exists(root.path("/a/file")));
  EXPECT_TRUE(exists(root.path("/a/link")));
  EXPECT_TRUE(exists(root.path("/a/dirlink")));
  // Links are followed, but a pipe, a socket and a device do not count as existing: a true result
  // means a regular file or a folder.
  EXPECT_FALSE(exists(root.path("/a/fifo")));
  EXPECT_FALSE(exists(sock));
  EXPECT_FALSE(exists("/dev/null"));
  EXPECT_TRUE(is_file(root.path("/a/file")));
  EXPECT_TRUE(is_directory(root.path("/a/dir")));
  EXPECT_EQ(file_size(root.path("/a/file")), 3u);
  // 0xFFFFFFFF stands for "no size", for a folder as well as a missing path, so a caller has to
  // test for it before calculating.
  EXPECT_EQ(file_size(root.path("/a/dir")), 0xFFFFFFFFu);
  EXPECT_EQ(file_size(root.path("/a/missing")), 0xFFFFFFFFu);
  ::close(s);
}

TEST(Path, CreateDirectoryMakesParentsWith0775) {
  TestSupport::SandboxRoot root;
  fs::create_directories(root.path("/mnt/data"));
  ::umask(022);
  ASSERT_TRUE(create_directory(root_path("/mnt/data/a/b/c")));
  for (auto p : {"/mnt/data/a", "/mnt/data/a/b", "/mnt/data/a/b/c"}) {
    struct stat st;
    ASSERT_EQ(::stat(root.path(p).c_str(), &st), 0) << p;
    // The mask drops the file type bits. With umask 022 a plain mkdir would leave 0755, so 0775 on
    // each new level shows that the mode does not depend on the umask.
    EXPECT_EQ(st.st_mode & 07777, 0775u) << p;
  }
  // An existing folder: true and unchanged.
  ::chmod(root.path("/mnt/data/a").c_str(), 0700);
  EXPECT_TRUE(create_directory(root_path("/mnt/data/a")));
  struct stat st;
  ::stat(root.path("/mnt/data/a").c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST(Path, CreateDirectoryFails) {
  TestSupport::SandboxRoot root;
  root.writeFile("/blocker", "x");
  EXPECT_FALSE(create_directory(root.path("/blocker/sub")));  // a file where a folder is expected
  // A single name of 300 characters exceeds what common file systems accept, so the system call
  // itself fails.
  EXPECT_FALSE(create_directory(root.path("/" + std::string(300, 'd'))));
}

// The extension is matched with its case. "csv" has no dot, and ".csv" is not taken as an
// extension either. The folder sub.csv is not listed as a file, an empty extension lists all five
// files, and the old content of the list is replaced.
TEST(Path, FileNameListMatchesExtensionExactly) {
  TestSupport::SandboxRoot root;
  for (auto n : {"x.csv", "y.CSV", "z.csv.bak", "csv", ".csv"}) root.writeFile(std::string("/list/") + n, "1");
  fs::create_directories(root.path("/list/sub.csv"));
  std::vector<std::string> names{"stale"};
  ASSERT_TRUE(getFileNameList(root.path("/list"), "csv", names));
  EXPECT_EQ(names, std::vector<std::string>{"x.csv"});
  ASSERT_TRUE(getFileNameList(root.path("/list"), "", names));
  EXPECT_EQ(names.size(), 5u);
  std::vector<std::string> folders;
  ASSERT_TRUE(getFolderNameList(root.path("/list"), folders));
  EXPECT_EQ(folders, std::vector<std::string>{"sub.csv"});
  EXPECT_FALSE(getFileNameList(root.path("/missing"), "csv", names));
  EXPECT_FALSE(getFileNameList("", "csv", names));
}

TEST(Path, RemoveRefusesProtectedPaths) {
  TestSupport::SandboxRoot root;
  // Qualified, because an unqualified call with a const char* could pick the C library's remove.
  // These are paths of the real machine and not of the sandbox, so the refusal must come before
  // anything is touched.
  for (auto p : {"/", "/windows", ":/", "c:/windows"}) EXPECT_FALSE(Utilities::remove(p)) << p;
  EXPECT_FALSE(Utilities::remove(root.folder()));
  EXPECT_FALSE(Utilities::remove(root.folder() + "/"));
  EXPECT_TRUE(fs::exists(root.folder()));
  root.writeFile("/f", "1");
  EXPECT_TRUE(Utilities::remove(root.path("/f")));
  EXPECT_FALSE(fs::exists(root.path("/f")));
  EXPECT_FALSE(Utilities::remove(root.path("/f")));  // nothing left to remove
  fs::create_directories(root.path("/d"));
  // remove is for files: even an empty folder is refused.
  EXPECT_FALSE(Utilities::remove(root.path("/d")));
}

TEST(Path, CopyOverwrites) {
  TestSupport::SandboxRoot root;
  root.writeFile("/a", "new");
  // Longer than the new text on purpose: without truncation the file would read "new content".
  root.writeFile("/b", "old content");
  EXPECT_TRUE(copy(root.path("/a"), root.path("/b")));
  EXPECT_EQ(root.readFile("/b"), "new");
  EXPECT_FALSE(copy(root.path("/missing"), root.path("/c")));
}
