/*
 * Checks the fixed device paths, the start-up preparation of folders and permissions, the core
 * dump limit, the memory record, the call track list and the stack trace. Work that needs the
 * system goes out as command lines, which the tests read back from m_service in the order sent. A
 * recorded command changes nothing on disk unless the test arranges it, as emulateMkdir does for
 * mkdir. Log output is taken with consoleOf, and logTexts picks the messages of one level from it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>

#include "SystemCommandFixture.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Diagnostics.h"

using SystemCommandTesting::consoleOf;
using SystemCommandTesting::logTexts;
using SystemCommandTesting::SystemCommandTest;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace fs = std::filesystem;

namespace {

// resize_file needs an existing file, hence the empty one first, and it extends without writing
// data, so 5 GiB take hardly any disk space. Opening the stream also empties a file left from an
// earlier call.
void makeSparseFile(const std::string& path, uintmax_t size) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path).close();
  fs::resize_file(path, size);
}

}  // namespace

// Only the text of the paths is compared; none of the folders has to exist. The database entry is
// a pattern with a wildcard, and the last one ends in a slash.
TEST(SysDiagnostics, FixedLocationsLieInsideTheSandboxRoot) {
  TestSupport::SandboxRoot root;
  struct Row {
    std::string (*getter)();
    const char* devicePath;
  };
  const Row rows[] = {
      {&Utilities::getLogFilePath, "/mnt/data/app-data/logs"},
      {&Utilities::getCoreDumpFolderPath, "/mnt/data/corefile"},
      {&Utilities::getCertificateFolderPath, "/mnt/data/certificate"},
      {&Utilities::getCertificateTokensFolderPath, "/mnt/data/security/softhsm/tokens"},
      {&Utilities::getDBFilePath, "/mnt/data/app-data/*.db"},
      {&Utilities::getQmlCachePath, "/mnt/data/app-data/qmlcache"},
      {&Utilities::getMonkeyTestXYPositionFilePath, "/mnt/data/app-data/"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.devicePath);
    EXPECT_EQ(row.getter(), root.path(row.devicePath));
  }
}

TEST_F(SystemCommandTest, StartUpPreparationOnAnEmptyRootMakesTheFoldersAndSendsTheExpectedLines) {
  // Must come before SYS_CoreDump_Init, which looks for the folder after sending mkdir and fails
  // without it.
  emulateMkdir();
  Utilities::SYS_DEBUG_Init();
  EXPECT_EQ(Utilities::SYS_Qml_Cache_Init(), m_root.path("/mnt/data/app-data/qmlcache"));
  EXPECT_TRUE(Utilities::SYS_Certificate_Init());
  EXPECT_TRUE(Utilities::SYS_CoreDump_Init());
  for (const char* folder : {"/mnt/data/app-data/qmlcache", "/mnt/data/certificate",
                             "/mnt/data/security/softhsm/tokens", "/mnt/data/corefile"}) {
    EXPECT_TRUE(fs::is_directory(m_root.path(folder))) << folder;
  }
  const std::string core = quoted("/mnt/data/corefile");
  EXPECT_THAT(m_service.commands(), ElementsAre("mkdir " + core, "chmod 777 " + core, "chmod 777 " + core + "/*"));

  Utilities::SYS_Dir_Permission_Init();
  const std::string certificate = quoted("/mnt/data/certificate");
  const std::string appData = quoted("/mnt/data/app-data");
  const std::string tokens = quoted("/mnt/data/security/softhsm/tokens");
  // Compared byte for byte and in order, including the two blanks before the path in the recursive
  // chmod lines.
  const std::vector<std::string> permissions = {
      "chgrp -R users " + certificate,
      "chmod -R u=rwx,g=rwx,o=r  " + certificate,
      "chgrp -R users " + appData,
      "chmod -R u=rwx,g=rwx,o=r  " + appData,
      "chgrp -R users " + tokens,
      "chmod g+w " + tokens,
      "adduser --add-extra-groups ovet softhsm",
      "chmod 770 " + tokens,
      "chmod g+s " + tokens,
      "chown root:softhsm " + tokens,
  };
  const auto all = m_service.commands();
  // The service keeps all lines since the test began, so the three of the core dump step are
  // skipped.
  EXPECT_THAT(std::vector<std::string>(all.begin() + 3, all.end()), ElementsAreArray(permissions));
}

// Without emulateMkdir the mkdir is recorded but has no effect. The result is judged by the
// folder, not by the command having been sent.
TEST_F(SystemCommandTest, CoreDumpInitReportsAFolderTheServiceDidNotMake) {
  fs::create_directories(m_root.path("/mnt/data"));
  bool ok = true;
  const std::string console = consoleOf([&] { ok = Utilities::SYS_CoreDump_Init(); });
  EXPECT_FALSE(ok);
  // No chmod for a folder that is not there.
  EXPECT_THAT(m_service.commands(), ElementsAre("mkdir " + quoted("/mnt/data/corefile")));
  EXPECT_THAT(logTexts(console, "FAIL"), Contains("Failed to create dir " + m_root.path("/mnt/data/corefile")));
}

TEST_F(SystemCommandTest, CoreDumpInitDeletesACoreOf600MiBOrMore) {
  struct Row {
    uintmax_t size;
    bool deleted;
  };
  // 600 x 1048576 is 629145600, and that size itself is already deleted. 5 GiB does not fit in 32
  // bits: cut short it would read 1073741824, which the logged size would reveal. The brace type
  // keeps the shift itself from overflowing an int.
  const Row rows[] = {{629145600, true}, {629145599, false}, {1, false}, {uintmax_t{5} << 30, true}};
  const std::string core = m_root.path("/mnt/data/corefile/core");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.size);
    makeSparseFile(core, row.size);
    bool ok = false;
    const std::string console = consoleOf([&] { ok = Utilities::SYS_CoreDump_Init(); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(!fs::exists(core), row.deleted);
    EXPECT_THAT(logTexts(console, "INFO"), Contains("Core dump file size: " + std::to_string(row.size)));
  }
  // makeSparseFile has already made the folder, so neither mkdir nor chmod is sent for it.
  EXPECT_THAT(m_service.commands(), IsEmpty());
}

TEST_F(SystemCommandTest, CoreDumpInitWithoutACoreLogsNothingOfIt) {
  fs::create_directories(m_root.path("/mnt/data/corefile"));
  const std::string console = consoleOf([] { EXPECT_TRUE(Utilities::SYS_CoreDump_Init()); });
  EXPECT_THAT(console, Not(HasSubstr("Core dump")));
}

TEST(SysDiagnostics, QmlCacheFallsBackToTheWorkingFolderWhenTheDataPartitionIsUnusable) {
  TestSupport::SandboxRoot root;
  // A file where the data folder should be: nothing can be created below it.
  root.writeFile("/mnt/data", "");
  std::string path;
  const std::string console = consoleOf([&] { path = Utilities::SYS_Qml_Cache_Init(); });
  // The fallback is a usable folder and not an empty text, so a caller gets a path even after the
  // failure is logged.
  EXPECT_EQ(path, "./");
  EXPECT_THAT(logTexts(console, "FAIL"), Contains("Failed to create dir " + root.path("/mnt/data/app-data/qmlcache")));
}

// The first failure does not end the work: both folders are tried and reported, in this order, and
// the result is false.
TEST(SysDiagnostics, CertificateInitReportsEachFolderItCannotMake) {
  TestSupport::SandboxRoot root;
  root.writeFile("/mnt/data", "");
  bool ok = true;
  const std::string console = consoleOf([&] { ok = Utilities::SYS_Certificate_Init(); });
  EXPECT_FALSE(ok);
  EXPECT_THAT(logTexts(console, "FAIL"),
              ElementsAre("Failed to create dir " + root.path("/mnt/data/certificate"),
                          "Failed to create dir " + root.path("/mnt/data/security/softhsm/tokens")));
}

// The command is sent without a check for the folder, which this test never made.
TEST_F(SystemCommandTest, DeleteQmlCacheRemovesTheCacheFolder) {
  Utilities::deleteQmlCachePath();
  EXPECT_THAT(m_service.commands(), ElementsAre("rm -rf " + quoted("/mnt/data/app-data/qmlcache")));
}

TEST_F(SystemCommandTest, MemoryRecordAppendsDateFreeAndTheResidentSize) {
  const std::string console = consoleOf([] { Utilities::print_ProcessMemoryInfo(); });
  const std::string record = quoted("/mnt/data/app-data/memInfo.log");
  const auto commands = m_service.commands();
  // An assertion, because the lines are then read by index.
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0], "date >> " + record);
  EXPECT_EQ(commands[1], "free -m >> " + record);
  EXPECT_TRUE(std::regex_match(commands[2], std::regex("echo Current memory usage:[0-9]+M\\. >> .*")));
  // The length is compared first, since otherwise the subtraction could wrap and substr would
  // throw. The path is compared as text because it may hold characters with a meaning in a regular
  // expression.
  EXPECT_TRUE(commands[2].size() > record.size() && commands[2].substr(commands[2].size() - record.size()) == record);
  EXPECT_THAT(logTexts(console, "INFO"),
              Contains(HasSubstr("current_pid:    " + std::to_string(::getpid()) + ",Name:")));
}

// Key 20 is added before 10 yet listed after it, and its second text is dropped. The list outlives
// the test, so both keys are removed at the end; removing a present key prints nothing.
TEST(SysDiagnostics, CallTrackKeepsTheFirstTextAndListsByKey) {
  Utilities::addCallTrack(20, "second");
  Utilities::addCallTrack(10, "first");
  Utilities::addCallTrack(20, "ignored");
  EXPECT_THAT(logTexts(consoleOf([] { Utilities::printAllCallTrack(); }), "WARN"),
              ElementsAre("not free memory, call stack: first", "not free memory, call stack: second"));
  EXPECT_THAT(consoleOf([] { Utilities::removeCallTrack(10); }), IsEmpty());
  Utilities::removeCallTrack(20);
  EXPECT_THAT(logTexts(consoleOf([] { Utilities::printAllCallTrack(); }), "WARN"), IsEmpty());
}

TEST(SysDiagnostics, RemovingAnAbsentCallTrackLogsAStackTrace) {
  const auto infos = logTexts(consoleOf([] { Utilities::removeCallTrack(12345); }), "INFO");
  // Guards the access to front, back and index 1 below.
  ASSERT_GE(infos.size(), 4u);  // the marker, the frame lines, the two fences
  EXPECT_EQ(infos.front(), "removeCallTrack:");
  EXPECT_EQ(infos[1], "Stack Trace: ======================================== >>>");
  EXPECT_EQ(infos.back(), "Stack Trace: <<< ========================================");
}

TEST(SysDiagnostics, StackTraceTextAppendsOneLinePerFrame) {
  std::string trace = "kept\n";
  Utilities::getCurrentStackTrace(trace);
  // rfind with position 0 looks at the start alone, which shows that the text passed in is kept
  // and added to.
  EXPECT_EQ(trace.rfind("kept\n", 0), 0u);
  // "kept\n" is five bytes, so anything longer means that at least one frame was written.
  EXPECT_GT(trace.size(), 5u);
  EXPECT_EQ(trace.back(), '\n');
}

TEST(SysDiagnostics, CurrentTimeIsWallClockMilliseconds) {
  const auto now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  const auto ms = static_cast<long long>(Utilities::GetCurrentTimeMsec());
  // The difference is signed, so either clock reading may be the later one; a value in seconds or
  // from another starting point would miss the 5000 ms by far.
  EXPECT_LT(std::llabs(ms - now), 5000);
}
