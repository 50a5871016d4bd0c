// The USB stick device (check thread, remount through the mounting service with a
// recording worker) and the network file-share device against a recording stand-in
// of the command service, whose responder plays mount.cifs inside the sandbox.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DbusTestBus.h"
#include "MountingFakes.h"
#include "MountingServer.h"
#include "RecordingSystemServices.h"
#include "SandboxRoot.h"
#include "device/communication/DEV_FileServer.h"
#include "device/communication/DEV_USBStorageDevice.h"
#include "system/SYS_Command.h"

using PlatformCore::DEV_FileServer_C;
using PlatformCore::DEV_USBStorageDevice_C;
using namespace qz::zent::mounting;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

namespace fs = std::filesystem;

namespace {

// Returns what f printed. An ASSERT_ that fails inside f leaves only f, so the capture is still
// ended and the test goes on with the lines after the call.
template <typename F>
std::string output(F&& f) {
  ::testing::internal::CaptureStdout();
  f();
  return ::testing::internal::GetCapturedStdout();
}

// The check runs on its own thread, so the status is polled, for about five seconds at the most. A
// status already reached returns true without sleeping.
bool waitForStatus(DEV_USBStorageDevice_C& stick, int32_t status) {
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (stick.getMountPointStatus() != status) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

class USBStick : public ::testing::Test {
 protected:
  TestSupport::SandboxRoot m_root;
};

}  // namespace

TEST_F(USBStick, AnEmptyMountPointIsRefused) {
  DEV_USBStorageDevice_C stick("usb");
  EXPECT_FALSE(stick.setMountPoint(""));
  EXPECT_EQ(stick.getMountPointStatus(), 0);
  EXPECT_EQ(stick.getMountPoint(), "");
}

// Status 3 stands for a folder that statfs cannot reach, 2 for one that exists. The device is
// given the plain path /media/usb0, while the test creates its folders below the sandbox root.
TEST_F(USBStick, TheCheckTellsAMissingFolderFromAnExistingOne) {
  DEV_USBStorageDevice_C stick("usb");
  std::string log = output([&] {
    ASSERT_TRUE(stick.setMountPoint("/media/usb0"));
    ASSERT_TRUE(waitForStatus(stick, 3));
  });
  EXPECT_THAT(log, HasSubstr("usb check start..."));
  EXPECT_THAT(log, HasSubstr("statfs error"));
  EXPECT_EQ(stick.getMountPoint(), "/media/usb0");

  fs::create_directories(m_root.path("/media/usb1"));
  // The first check's thread may still be finishing; a later call starts the next.
  const auto end = std::chrono::steady_clock::now() + 5s;
  log = output([&] {
    // A call that meets the running check does not start another, so it is repeated until status 2
    // shows or the deadline passes.
    while (stick.getMountPointStatus() != 2 && std::chrono::steady_clock::now() < end) {
      ASSERT_TRUE(stick.setMountPoint("/media/usb1"));
      std::this_thread::sleep_for(5ms);
    }
  });
  EXPECT_EQ(stick.getMountPointStatus(), 2);
  EXPECT_THAT(log, HasSubstr("usb check End!!!"));
}

TEST_F(USBStick, DestroyingDuringACheckWaitsForIt) {
  fs::create_directories(m_root.path("/media/usb0"));
  // The device is destroyed right after its check was started; twenty rounds vary how far the
  // thread has got by then.
  for (int i = 0; i < 20; ++i) {
    auto stick = std::make_unique<DEV_USBStorageDevice_C>("usb");
    ASSERT_TRUE(stick->setMountPoint("/media/usb0"));
    stick.reset();  // the sanitizer catches a check that outlives its device
  }
}

namespace {

// The mounting service class on the test bus with a recording worker.
class USBStickRemount : public ::testing::Test {
 protected:
  // The configuration is written before the server is built, and the server is built before the
  // event loop starts, so no request can arrive at a half-made service.
  void SetUp() override {
    m_root.writeFile("/etc/zent-mounting/mounting.conf", "base-mount-paths=" + m_root.path("/media") + "\n");
    m_connection = sdbus::createSystemBusConnection("com.qz.zent.mounting");
    m_server = std::make_unique<services::MountingServer>(
        *m_connection, "/com/qz/zent/mounting",
        [this](std::shared_ptr<services::NetdbInetWrapper> netdb) {
          return std::make_unique<TestSupport::RecordingWorker>(std::move(netdb), m_recorder);
        },
        std::make_shared<TestSupport::FakeBlkid>(), std::make_shared<TestSupport::FakeNetdb>());
    m_connection->enterEventLoopAsync();
  }
  void TearDown() override {
    // The loop stops first so that no call runs into a server being destroyed; the server goes
    // before the connection it was built on.
    m_connection->leaveEventLoop();
    m_server.reset();
    m_connection.reset();
  }

  TestSupport::SandboxRoot m_root;
  TestSupport::DbusTestBus m_bus;
  TestSupport::MountRecorder m_recorder;
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<services::MountingServer> m_server;
};

}  // namespace

TEST_F(USBStickRemount, WritableRemountReachesTheWorker) {
  DEV_USBStorageDevice_C stick("usb");
  std::string log;
  log = output([&] { EXPECT_TRUE(stick.RemountMountPoint("/media/usb0", false)); });
  EXPECT_THAT(log, HasSubstr("RemountMountPoint: mount_point: /media/usb0 readonly: 0"));
  ASSERT_THAT(m_recorder.mounts(), SizeIs(1));
  // The worker sees the sandbox path, below the configured base, although the stick was given
  // plain /media/usb0.
  EXPECT_EQ(m_recorder.mounts()[0].target, m_root.path("/media/usb0"));
  EXPECT_EQ(m_recorder.mounts()[0].options, "remount,rw");
}

// Two refusals at different points: an empty path gives its own message, while /etc/usb0 is turned
// down because it lies outside base-mount-paths. Neither reaches the worker.
TEST_F(USBStickRemount, FailuresAreFalseWithTheirLogLine) {
  DEV_USBStorageDevice_C stick("usb");
  std::string log = output([&] { EXPECT_FALSE(stick.RemountMountPoint("", true)); });
  EXPECT_THAT(log, HasSubstr("mount point is NULL!"));
  // Outside the configured media folder: the service refuses.
  log = output([&] { EXPECT_FALSE(stick.RemountMountPoint("/etc/usb0", true)); });
  EXPECT_THAT(log, HasSubstr("Failed to remount!"));
  EXPECT_THAT(m_recorder.mounts(), IsEmpty());
}

namespace {

// The words /bin/sh would make of a command line built from shell_quote'd parts.
std::vector<std::string> shellWords(const std::string& line) {
  // Neighbouring pieces join into one word: //'srv'/'a b' gives //srv/a b. A quote inside a value,
  // written as 'p'\''w', gives p'w: the quoted p, the escaped quote, the quoted w.
  std::vector<std::string> words;
  std::string word;
  // Kept apart from word.empty() so that '' still yields an empty word, while several blanks in a
  // row yield none.
  bool inWord = false;
  char quote = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote == '\'') {
      if (c == '\'')
        quote = 0;
      else
        word.push_back(c);
      continue;
    }
    if (c == '\'') {
      quote = c;
      inWord = true;
    } else if (c == '\\' && i + 1 < line.size()) {
      word.push_back(line[++i]);
      inWord = true;
    } else if (c == ' ') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word.push_back(c);
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// Plays mount.cifs: checks the credentials file and, unless told to fail, adds the
// mount to the sandbox mount table.
class FileShare : public ::testing::Test {
 protected:
  void SetUp() override {
    m_service.setCommandResponder([this](const std::string& line) -> int32_t {
      const std::vector<std::string> words = shellWords(line);
      std::lock_guard<std::mutex> lock(m_mutex);
      m_words.push_back(words);
      // Seven words make a mount: mount, -t, cifs, the share, the mount point, -o and the options,
      // which puts the share at 3, the mount point at 4 and the options at 6. Other commands, such
      // as umount, are recorded and answered with 0.
      if (words.size() != 7 || words[0] != "mount") return 0;
      const std::string& options = words[6];
      const std::string key = "credentials=";
      if (options.rfind(key, 0) != 0) return -1;
      // The path runs up to the first comma: for credentials=/run/c,uid=x the key has 12
      // characters and the comma is at 18, so 18 - 12 = 6 characters give /run/c. The rest, comma
      // included, goes to m_options.
      const std::string path = options.substr(key.size(), options.find(',') - key.size());
      m_options = options.substr(options.find(','));
      struct stat info {};
      // lstat does not follow a link, so a symbolic link in place of the file would show as not
      // regular.
      if (::lstat(path.c_str(), &info) != 0) return -1;
      m_credentialsMode = info.st_mode & 07777;
      m_credentialsRegular = S_ISREG(info.st_mode);
      m_credentialsPath = path;
      // Copied while the command runs, since the device removes the file before OpenDevice
      // returns.
      m_credentials = TestSupport::readWholeFile(path);
      // Failing this late leaves the credentials recorded, so a test can check that a file which
      // did exist is gone.
      if (m_fail) return -1;
      // The kernel writes a blank inside a field as \040.
      auto escaped = [](const std::string& field) {
        std::string out;
        for (char c : field) out += c == ' ' ? std::string("\\040") : std::string(1, c);
        return out;
      };
      const std::string table = TestSupport::readWholeFile(m_root.path("/proc/mounts"));
      // Appends by writing the old table back with one more line; the device decides by this table
      // whether the share is mounted.
      m_root.writeFile("/proc/mounts", table + escaped(words[3]) + " " + escaped(words[4]) + " cifs rw 0 0\n");
      return 0;
    });
    m_root.writeFile("/proc/mounts", "/dev/root / ext4 rw 0 0\n");
  }
  // The guest password is static and would carry over into the next test.
  void TearDown() override { DEV_FileServer_C::SetGuestPassword(""); }

  std::string mountPoint() const { return m_root.path(DEV_FileServer_C::kMountPoint); }
  // Every file of the sandbox holding the text.
  std::vector<std::string> filesHolding(const std::string& text) const {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(m_root.folder())) {
      if (entry.is_regular_file() && TestSupport::readWholeFile(entry.path()).find(text) != std::string::npos)
        found.push_back(entry.path());
    }
    return found;
  }
  bool credentialsFolderEmpty() const {
    const std::string folder = m_root.path(DEV_FileServer_C::kCredentialsFolder);
    // A folder that was never made counts as empty, which covers logins refused before a file is
    // written.
    return !fs::exists(folder) || fs::is_empty(folder);
  }

  TestSupport::SandboxRoot m_root;
  TestSupport::DbusTestBus m_bus;
  TestSupport::RecordingVukoSystemService m_service{m_bus};
  std::mutex m_mutex;
  bool m_fail{false};
  std::vector<std::vector<std::string>> m_words;
  std::string m_options;
  std::string m_credentials;
  std::string m_credentialsPath;
  unsigned m_credentialsMode{0};
  bool m_credentialsRegular{false};
};

}  // namespace

TEST_F(FileShare, MountsWithQuotedWordsAndACredentialsFile) {
  // The quotes, the $ and the ; would upset a shell, and the comma would end a mount option.
  // Backslashes in the share name turn into slashes: a\b c becomes a/b c.
  const std::string password = "p'w\"d,$x;y";
  TestSupport::RegisterFileSharePassword(password);
  DEV_FileServer_C share("fs", "fs1.example", "a\\b c", true, "LAB", "anna", password);
  bool ok = false;
  const std::string log = output([&] { ok = share.OpenDevice(); });
  EXPECT_TRUE(ok);
  const auto commands = m_service.commands();
  ASSERT_THAT(commands, SizeIs(1));
  EXPECT_THAT(commands[0], HasSubstr("//'fs1.example'/'a/b c' " + Utilities::shell_quote(mountPoint()) + " -o '"));
  ASSERT_THAT(m_words, SizeIs(1));
  EXPECT_EQ(m_words[0][3], "//fs1.example/a/b c");
  EXPECT_EQ(m_words[0][4], mountPoint());
  EXPECT_EQ(m_options, ",uid=ovet,gid=ovet,echo_interval=1,vers=3.0");
  EXPECT_TRUE(m_credentialsRegular);
  EXPECT_EQ(m_credentialsMode, 0600u);
  EXPECT_EQ(m_credentials, "username=anna\npassword=" + password + "\ndomain=LAB\n");
  EXPECT_FALSE(fs::exists(m_credentialsPath));
  EXPECT_TRUE(credentialsFolderEmpty());
  EXPECT_EQ(fs::status(m_root.path(DEV_FileServer_C::kCredentialsFolder)).permissions(), fs::perms::owner_all);

  EXPECT_THAT(log, HasSubstr("Samba client mount m_shareName:a/b c"));
  EXPECT_THAT(log, HasSubstr("mountCommand: mount -t cifs //'fs1.example'/'a/b c'"));
  EXPECT_THAT(log, HasSubstr("Samba client successfully mounted at " + mountPoint()));
  // Fragments are searched too: an escaped copy would break the password at its quotes, yet still
  // hold ,$x;y in one piece.
  for (const std::string& secret : {password, std::string("p'w"), std::string(",$x;y"), std::string("anna")}) {
    SCOPED_TRACE(secret);
    EXPECT_THAT(log, Not(HasSubstr(secret)));
    EXPECT_THAT(commands[0], Not(HasSubstr(secret)));
    EXPECT_THAT(filesHolding(secret), IsEmpty());
  }
}

TEST_F(FileShare, GuestLoginIgnoresTheConfiguredAccount) {
  TestSupport::RegisterFileSharePassword("anna-share-pw");
  TestSupport::RegisterFileSharePassword("guest-pw");
  // With the fourth argument false, the configured user, password and workgroup give way to Guest.
  DEV_FileServer_C share("fs", "10.0.0.5", "results", false, "LAB", "anna", "anna-share-pw");
  ASSERT_TRUE(share.OpenDevice());
  EXPECT_EQ(m_credentials, "username=Guest\npassword=\n");

  DEV_FileServer_C::SetGuestPassword("guest-pw");
  // The guest password is read when the share is opened, so setting it reaches an existing object;
  // the mount command is sent again although the table already lists the share.
  const std::string log = output([&] { ASSERT_TRUE(share.OpenDevice()); });
  EXPECT_EQ(m_credentials, "username=Guest\npassword=guest-pw\n");
  EXPECT_THAT(log, Not(HasSubstr("guest-pw")));
}

TEST_F(FileShare, AnEmptyWorkgroupIsLeftOut) {
  DEV_FileServer_C share("fs", "srv", "s", true, "", "u", "p");
  ASSERT_TRUE(share.OpenDevice());
  EXPECT_EQ(m_credentials, "username=u\npassword=p\n");
}

TEST_F(FileShare, AFailedMountIsFalseAndLeavesNoCredentials) {
  m_fail = true;
  DEV_FileServer_C share("fs", "srv", "s", true, "", "u", "hidden-pw");
  bool ok = true;
  const std::string log = output([&] { ok = share.OpenDevice(); });
  EXPECT_FALSE(ok);
  EXPECT_THAT(log, HasSubstr("Samba client mount failed"));
  EXPECT_THAT(log, HasSubstr("File server connect fail:mount -t cifs"));
  // A recorded path proves that the file was there during the command, so its absence below means
  // it was removed.
  EXPECT_FALSE(m_credentialsPath.empty());
  EXPECT_FALSE(fs::exists(m_credentialsPath));
  EXPECT_TRUE(credentialsFolderEmpty());
  EXPECT_THAT(log, Not(HasSubstr("hidden-pw")));
}

TEST_F(FileShare, AShareMountedAlreadyCountsThroughTheTable) {
  // The command fails, but the table has the mount point, and the table decides: the result is
  // true.
  m_fail = true;
  m_root.writeFile("/proc/mounts", "//srv/s " + mountPoint() + " cifs rw 0 0\n");
  DEV_FileServer_C share("fs", "srv", "s", true, "", "u", "p");
  EXPECT_TRUE(share.OpenDevice());
}

TEST_F(FileShare, ASimilarMountPointDoesNotCount) {
  // Both rows begin with the mount point, once followed by 2 and once by /sub; a substring search
  // would take either for a match.
  m_root.writeFile("/proc/mounts",
                   "//srv/s " + mountPoint() + "2 cifs rw 0 0\n//x " + mountPoint() + "/sub cifs rw 0 0\n");
  DEV_FileServer_C share("fs", "srv", "s", true, "", "u", "p");
  EXPECT_FALSE(share.checkMountStatus());
  m_root.writeFile("/proc/mounts", "//srv/s " + mountPoint() + " cifs rw 0 0\n");
  EXPECT_TRUE(share.checkMountStatus());
}

// Each row spoils one field. The slash would change the share's path, and the line feed in the
// password would add a username=root line to the credentials file.
TEST_F(FileShare, ValuesThatWouldChangeThePathOrTheCredentialsAreRefused) {
  struct Row {
    const char* name;
    std::string server, workgroup, user, password;
  };
  const Row rows[] = {
      {"slash in server", "srv/x", "", "u", "p"},
      {"space in server", "srv x", "", "u", "p"},
      {"quote in server", "srv'x", "", "u", "p"},
      {"double quote in server", "srv\"x", "", "u", "p"},
      {"empty server", "", "", "u", "p"},
      {"line feed in password", "srv", "", "u", "pw\nusername=root"},
      {"carriage return in user", "srv", "", "u\rx", "p"},
      {"line feed in workgroup", "srv", "W\nX", "u", "p"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.password.size() > 1) TestSupport::RegisterFileSharePassword(row.password);
    DEV_FileServer_C share("fs", row.server, "s", true, row.workgroup, row.user, row.password);
    bool ok = true;
    const std::string log = output([&] { ok = share.OpenDevice(); });
    EXPECT_FALSE(ok);
    EXPECT_THAT(log, HasSubstr("refused"));
    // A one-letter password such as p occurs in ordinary log text, so searching for it would prove
    // nothing.
    if (row.password.size() > 1) {
      EXPECT_THAT(log, Not(HasSubstr(row.password)));
    }
  }
  EXPECT_THAT(m_service.commands(), IsEmpty());
  EXPECT_TRUE(credentialsFolderEmpty());
}

TEST_F(FileShare, AMountPointThatCannotBeCreatedEndsBeforeAnyCommand) {
  // The file sits where a parent folder of the mount point belongs, so the folder cannot be
  // created.
  m_root.writeFile("/mnt/data/app-data", "a file in the way");
  DEV_FileServer_C share("fs", "srv", "s", true, "", "u", "p");
  bool ok = true;
  const std::string log = output([&] { ok = share.OpenDevice(); });
  EXPECT_FALSE(ok);
  EXPECT_THAT(log, HasSubstr("Failed to create dir " + mountPoint()));
  EXPECT_THAT(m_service.commands(), IsEmpty());
}

TEST_F(FileShare, CloseUnmountsTheQuotedMountPoint) {
  DEV_FileServer_C share("fs", "srv", "s", true, "", "u", "p");
  // True although nothing was mounted: the responder answers 0 to commands other than mount.
  EXPECT_TRUE(share.CloseDevice());
  EXPECT_THAT(m_service.commands(), ElementsAre("umount -f -O async " + Utilities::shell_quote(mountPoint())));
  EXPECT_EQ(share.getMountPoint(), "/mnt/data/app-data/FileServer");
}

TEST(MountTable, SecondFieldIsComparedExactlyWithEscapesDecoded) {
  struct Row {
    const char* table;
    const char* mountPoint;
    bool found;
  };
  // In octal, \040 is 32, a blank, and \134 is 92, a backslash. 9 is not an octal digit and \04
  // has one digit too few, so both stay as written. A line with fewer than two fields does not
  // match, not even an empty mount point.
  const Row rows[] = {
      {"a /m/FileServer cifs rw 0 0\n", "/m/FileServer", true},
      {"a /m/FileServer2 cifs rw 0 0\n", "/m/FileServer", false},
      {"/m/FileServer /x ext4 rw 0 0\n", "/m/FileServer", false},
      {"a /m/File\\040Server cifs rw 0 0", "/m/File Server", true},
      {"a /m/File\\134Server cifs rw 0 0", "/m/File\\Server", true},
      {"a /m/File\\9Server cifs", "/m/File\\9Server", true},
      {"a /m/x\\04", "/m/x\\04", true},
      {"\n\nonlyone\na\n", "", false},
      {"x /y\nb /m/FileServer\n", "/m/FileServer", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.table);
    EXPECT_EQ(DEV_FileServer_C::MountTableHasMountPoint(row.table, row.mountPoint), row.found);
  }
}
