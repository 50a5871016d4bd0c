// The two path helpers that go through the command service.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "SystemCommandFixture.h"
#include "system/SYS_Path.h"

using SystemCommandTesting::consoleOf;
using SystemCommandTesting::logTexts;
using SystemCommandTesting::SystemCommandTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

// The folder name holds a blank and an apostrophe, so each command must carry it as one quoted
// word.
TEST_F(SystemCommandTest, CreateDirectoryRootMakesTheFolderAndOpensItsPermissions) {
  emulateMkdir();
  fs::create_directories(m_root.path("/mnt/data"));
  const std::string folder = m_root.path("/mnt/data/it's new");
  EXPECT_TRUE(Utilities::create_directory_root(folder));
  const std::string word = Utilities::shell_quote(folder);
  // An apostrophe cannot stand inside single quotes: the quote is closed, an escaped apostrophe
  // added and the quote opened again, so it's becomes 'it'\''s'.
  EXPECT_EQ(word, "'" + m_root.path("/mnt/data/it") + "'\\''s new'");
  EXPECT_THAT(m_service.commands(), ElementsAre("mkdir " + word, "chmod 777 " + word, "chmod 777 " + word + "/*"));
}

TEST_F(SystemCommandTest, CreateDirectoryRootStopsWhenTheFolderIsNotThere) {
  // mkdir without parents: the missing parent leaves nothing to open up.
  emulateMkdir();
  EXPECT_FALSE(Utilities::create_directory_root(m_root.path("/mnt/data/a/b")));
  // With no folder to show for the mkdir, neither chmod follows.
  EXPECT_THAT(m_service.commands(), ElementsAre("mkdir " + quoted("/mnt/data/a/b")));
}

TEST_F(SystemCommandTest, RemoveDirectoryRefusesTheRootsAndProtectedPaths) {
  const std::string root = m_root.folder();
  // The last two spell the root differently, through /mnt/.. and /., so comparing the text alone
  // would not recognise them.
  const std::string refused[] = {"/", "/windows", ":/", "c:/windows", root, root + "/", root + "/mnt/..", root + "/."};
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    bool removed = true;
    const std::string console = consoleOf([&] { removed = Utilities::remove_directory(path); });
    EXPECT_FALSE(removed);
    EXPECT_THAT(logTexts(console, "INFO"), ElementsAre("This directory is bad " + path));
  }
  EXPECT_THAT(m_service.commands(), IsEmpty());
  EXPECT_TRUE(fs::is_directory(root));
}

// A file and a missing path both give false before a command is sent.
TEST_F(SystemCommandTest, RemoveDirectoryIgnoresWhatIsNoFolder) {
  m_root.writeFile("/mnt/data/file", "x");
  EXPECT_FALSE(Utilities::remove_directory(m_root.path("/mnt/data/file")));
  EXPECT_FALSE(Utilities::remove_directory(m_root.path("/mnt/data/missing")));
  EXPECT_THAT(m_service.commands(), IsEmpty());
}

TEST_F(SystemCommandTest, RemoveDirectorySendsOneQuotedWordAndReportsWhetherTheFolderWent) {
  const std::string root = m_root.folder();
  const std::string folder = m_root.path("/mnt/data/old data");
  fs::create_directories(folder + "/inner");

  // A service that could not remove it: no success is claimed.
  bool removed = true;
  // No responder is set yet, so the command is recorded while the folder stays. The result follows
  // the folder, not the sending.
  std::string console = consoleOf([&] { removed = Utilities::remove_directory(folder); });
  EXPECT_FALSE(removed);
  EXPECT_THAT(m_service.commands(), ElementsAre("rm -rf " + Utilities::shell_quote(folder)));
  EXPECT_THAT(logTexts(console, "INFO"), testing::Contains("Remove directory: " + folder));

  // Acts on the exact expected line alone and answers -1 to others. The error_code form of
  // remove_all turns a failure into that answer instead of an exception.
  m_service.setCommandResponder([root, folder](const std::string& line) -> int32_t {
    if (line != "rm -rf " + Utilities::shell_quote(folder)) return -1;
    std::error_code ec;
    fs::remove_all(folder, ec);
    return ec ? -1 : 0;
  });
  // The folder survived the first call with its inner folder, so this call has something to
  // remove.
  EXPECT_TRUE(Utilities::remove_directory(folder));
  EXPECT_FALSE(fs::exists(folder));
}
