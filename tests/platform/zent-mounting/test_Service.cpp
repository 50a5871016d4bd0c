// zent-mounting-service: the configuration, the permission check, and the requests
// through the client library on the test bus, with a recording worker and played
// devices and hosts. Nothing here mounts anything: the recording worker stands in for
// libmount, and the real worker refuses to act under the sandbox root.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <sdbus-c++/sdbus-c++.h>
#include <sys/socket.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DbusTestBus.h"
#include "MountingFakes.h"
#include "MountingServer.h"
#include "MountingSettings.h"
#include "Probing.h"
#include "SandboxRoot.h"
#include "zent-mounting/Mounting.h"
#include "zent-mounting/Serializer.h"

using namespace std::chrono_literals;
using namespace qz::zent::mounting;
using namespace qz::zent::mounting::services;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// An empty result means that nothing was thrown.
template <typename F>
std::string thrownText(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// Parses the text from a stream, so the rows below need no configuration file.
std::vector<std::string> readPaths(const std::string& text) {
  std::istringstream input(text);
  return MountingSettings::ReadBaseMountPaths(input);
}

using Node = TestSupport::FakeBlkid::Node;
// A disk carries a partition count, a partition has no table of its own (-1) but a type and label,
// and an unreadable node opens yet yields no file system when probed.
Node disk(int partitions) { return Node{partitions, true, "", ""}; }
Node part(const std::string& type, const std::string& label) { return Node{-1, true, type, label}; }
Node unreadable() { return Node{-1, false, "", ""}; }

constexpr const char* kDenied = "[qz.zent.mounting.PermissionDenied] See mounting configuration";

// Runs the real server in the test process on a private bus, with the worker, blkid and resolver
// replaced. Requests go through the real client library, so each test covers both ends of the
// protocol.
class MountingServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only targets below /media are permitted unless a test rewrites this file.
    m_root.writeFile(kConfigurationPath, "base-mount-paths=/media\n");
    m_connection = sdbus::createSystemBusConnection("com.qz.zent.mounting");
    // The server receives a factory for workers instead of a finished one. All workers share
    // m_recorder, so the calls can be read whichever worker made them.
    m_server = std::make_unique<MountingServer>(
        *m_connection, "/com/qz/zent/mounting",
        [this](std::shared_ptr<NetdbInetWrapper> netdb) {
          return std::make_unique<TestSupport::RecordingWorker>(std::move(netdb), m_recorder);
        },
        m_blkid, m_netdb);
    // The loop runs on its own thread because the client calls block the test thread until the
    // reply arrives. It starts only after the server is built.
    m_connection->enterEventLoopAsync();
  }
  void TearDown() override {
    // The order matters: first no more requests are dispatched, then the server goes, and last the
    // connection that the server refers to.
    m_connection->leaveEventLoop();
    m_server.reset();
    m_connection.reset();
  }

  void mount(const std::string& source, const std::string& target, const Settings& settings) {
    // The full name is needed: both imported namespaces have a class Mounting, so the short name
    // would be ambiguous.
    qz::zent::mounting::Mounting client;
    client.Mount(Source(source), MountPoint(target), settings);
  }

  // The sandbox and the bus come first so that they are set up before, and torn down after,
  // everything that uses them.
  TestSupport::SandboxRoot m_root;
  TestSupport::DbusTestBus m_bus;
  TestSupport::MountRecorder m_recorder;
  std::shared_ptr<TestSupport::FakeBlkid> m_blkid = std::make_shared<TestSupport::FakeBlkid>();
  std::shared_ptr<TestSupport::FakeNetdb> m_netdb = std::make_shared<TestSupport::FakeNetdb>();
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<MountingServer> m_server;
};

}  // namespace

TEST(MountingConfiguration, ReadsTheBaseMountPathLines) {
  struct Row {
    const char* text;
    std::vector<std::string> paths;
  };
  // The last matching line wins, even one without "=", which clears the list. The key must match
  // exactly, so a blank before or after it makes it a different key. Reading entries stops at the
  // first that is empty or not absolute: "/media;usb;/mnt" gives only /media. One trailing slash
  // is dropped, which turns "/" into an empty path, and a carriage return stays part of the path.
  const Row rows[] = {
      {"base-mount-paths=/media;/mnt/share/\n", {"/media", "/mnt/share"}},
      {"base-mount-paths=/media;usb;/mnt\n", {"/media"}},
      {"base-mount-paths=/media/", {"/media"}},
      {"base-mount-paths=/a\nbase-mount-paths=/b\n", {"/b"}},
      {"base-mount-paths=/a\nbase-mount-paths\n", {}},
      {"base-mount-paths=/a\nbase-mount-paths =/b\n", {"/a"}},
      {"base-mount-paths =/b\n", {}},
      {" base-mount-paths=/b\n", {}},
      {"other=/x\n\nbase-mount-paths=/media;;/mnt\n", {"/media"}},
      {"base-mount-paths=\n", {}},
      {"base-mount-paths=/\n", {""}},
      {"base-mount-paths=/media\r\n", {"/media\r"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(readPaths(row.text), row.paths);
  }
  // A missing file is no error; it gives an empty list, and with that no target is permitted.
  EXPECT_TRUE(MountingSettings("/nonexistent/belsora/mounting.conf").GetBaseMountPaths().empty());
}

TEST(MountingPermission, PermitsOnlyBelowABasePath) {
  const std::vector<std::string> media{"/media"};
  EXPECT_TRUE(IsBelowBaseMountPath("/media/usb0", media));
  // At least two characters must follow the base path and its slash: "/media/ab" passes, while
  // "/media/a" below is refused.
  EXPECT_TRUE(IsBelowBaseMountPath("/media/ab", media));
  // "/mediausb/x" shows that the prefix must end at a slash. Paths with "." or ".." parts are
  // refused whether or not they would lead out of the base path.
  for (const char* refused :
       {"/media/a", "/media", "/media/", "/mediausb/x", "/media/../etc", "/media/./x", "/media/x/..", "/etc", "/"}) {
    EXPECT_FALSE(IsBelowBaseMountPath(refused, media)) << refused;
  }
  // One fitting base path out of the list is enough.
  EXPECT_TRUE(IsBelowBaseMountPath("/mnt/share/x1", {"/media", "/mnt/share"}));
  EXPECT_FALSE(IsBelowBaseMountPath("/media/usb0", {}));
  // A base path "/" loses its slash and then fits every mount point two below the root.
  EXPECT_TRUE(IsBelowBaseMountPath("/ab", readPaths("base-mount-paths=/")));
  EXPECT_FALSE(IsBelowBaseMountPath("/a", readPaths("base-mount-paths=/")));
}

TEST_F(MountingServiceTest, WithoutConfigurationEveryRequestIsDeniedButListingWorks) {
  // Removes the file that SetUp wrote; the running server has to notice this at the next request.
  std::remove(m_root.path(kConfigurationPath).c_str());
  m_blkid->add("/dev/sda", disk(1));
  m_blkid->add("/dev/sda1", part("vfat", "STICK"));
  qz::zent::mounting::Mounting client;
  EXPECT_EQ(thrownText([&] { client.Mount(Source("/dev/sda1"), MountPoint("/media/usb0")); }), kDenied);
  EXPECT_EQ(thrownText([&] { client.Remount(MountPoint("/media/usb0")); }), kDenied);
  EXPECT_EQ(thrownText([&] { client.Unmount(MountPoint("/media/usb0")); }), kDenied);
  // Listing only reads, so it is not bound to the base paths.
  EXPECT_EQ(Partition::ListPartitions(Source("/dev/sda")).size(), 1U);
  EXPECT_THAT(m_recorder.mounts(), IsEmpty());
  EXPECT_THAT(m_recorder.unmounts(), IsEmpty());
}

TEST_F(MountingServiceTest, AChangedConfigurationCountsFromTheNextRequest) {
  qz::zent::mounting::Mounting client;
  EXPECT_EQ(thrownText([&] { client.Unmount(MountPoint("/mnt/usb0")); }), kDenied);
  // Server and client stay the same objects across this change, so the success that follows proves
  // that the file is read anew for a request.
  m_root.writeFile(kConfigurationPath, "base-mount-paths=/media;/mnt\n");
  client.Unmount(MountPoint("/mnt/usb0"));
  EXPECT_THAT(m_recorder.unmounts(), ElementsAre("/mnt/usb0"));
}

TEST_F(MountingServiceTest, RecordsAreCheckedBeforeThePermission) {
  // A client of our own checks its texts; a foreign one may send anything.
  auto proxy = sdbus::createProxy("com.qz.zent.mounting", "/com/qz/zent/mounting");
  sdbus::Struct<int32_t, std::string> reply;
  proxy->callMethod("Mount")
      .onInterface("com.qz.zent.mounting")
      .withArguments(std::string("sda1"), std::string("/etc/x"), Serializer::Serialize(Settings()))
      .storeResultsTo(reply);
  // Both texts are bad for a different reason: "sda1" is no valid source and /etc/x is not
  // permitted. Code 1 instead of 2 shows that the format is checked first.
  EXPECT_EQ(reply, (sdbus::Struct<int32_t, std::string>(1, "Invalid source (sda1)")));
  proxy->callMethod("Unmount")
      .onInterface("com.qz.zent.mounting")
      .withArguments(std::string("x"))
      .storeResultsTo(reply);
  EXPECT_EQ(reply, (sdbus::Struct<int32_t, std::string>(1, "Invalid mount point (x)")));
  proxy->callMethod("Unmount")
      .onInterface("com.qz.zent.mounting")
      .withArguments(std::string("/media/../etc"))
      .storeResultsTo(reply);
  // This path is well formed, so it passes the record check and is stopped by the permission check
  // with code 2.
  EXPECT_EQ(reply, (sdbus::Struct<int32_t, std::string>(2, "See mounting configuration")));
  EXPECT_THAT(m_recorder.unmounts(), IsEmpty());
}

TEST_F(MountingServiceTest, BuildsTheOptionTextAndFlagsOfEachRequest) {
  mount("/dev/sda1", "/media/usb0",
        SettingsBuilder()
            .SetWriteCache(false)
            .SetUserOwner(true)
            .SetUserId(1000)
            .SetGroupId(1000)
            .SetPermissions(Permissions("755"))
            .Build());
  mount("/dev/sdb1", "/media/usb1", SettingsBuilder().SetReadOnly(true).Build());
  // Two of the mounts below use this name, and each looks it up again, so the log holds it twice.
  m_netdb->add("fileserver", AF_INET, "192.168.1.20");
  mount("smb://fileserver/public", "/media/share", SettingsBuilder().SetPermissions(Permissions("700")).Build());
  TestSupport::RegisterFileSharePassword("dummypass");
  mount("smb://fileserver/public", "/media/share",
        SettingsBuilder().SetWriteCache(false).SetSmbCredential("dummyuser", "dummypass").Build());
  mount("smb://10.1.2.3/data/sub", "/media/share", Settings());
  qz::zent::mounting::Mounting client;
  // A remount names no source, so the recorder sees an empty one.
  client.Remount(MountPoint("/media/usb0"), SettingsBuilder().SetReadOnly(true).SetWriteCache(false).Build());
  client.Remount(MountPoint("/media/usb0"),
                 SettingsBuilder().SetUserOwner(true).SetPermissions(Permissions("776")).Build());

  using TestSupport::MountCall;
  // The umask is the complement of the permissions: 777 less 755 gives 0022. For devices,
  // switching the write cache off adds 16 to the flags, so 1024 becomes 1040; for shares it
  // changes the text from cache=strict to cache=none and the flags stay 0. A remount passes on
  // only ro or rw and the cache flag, so the owner and the 776 of the last request leave no trace.
  EXPECT_THAT(
      m_recorder.mounts(),
      ElementsAre(
          MountCall{"/dev/sda1", "/media/usb0", "rw,uid=1000,gid=1000,umask=0022", 1040},
          MountCall{"/dev/sdb1", "/media/usb1", "ro", 1024},
          MountCall{"//192.168.1.20/public", "/media/share", "rw,cache=strict", 0},
          MountCall{"//192.168.1.20/public", "/media/share", "rw,cache=none,username=dummyuser,password=dummypass", 0},
          MountCall{"//10.1.2.3/data/sub", "/media/share", "rw,cache=strict", 0},
          MountCall{"", "/media/usb0", "remount,ro", 16}, MountCall{"", "/media/usb0", "remount,rw", 0}));
  // A dotted-quad host is not looked up.
  EXPECT_THAT(m_netdb->lookups(), ElementsAre("fileserver", "fileserver"));
  // Only the start is compared, because the later mounts append their lines to the same file.
  EXPECT_THAT(m_root.readFile("/proc/mounts"), StartsWith("/dev/sda1 /media/usb0 auto rw,uid=1000"));
}

TEST_F(MountingServiceTest, RefusesCredentialsThatWouldSplitTheOptionText) {
  // The host resolves, so a refusal below can only come from the credentials.
  m_netdb->add("fileserver", AF_INET, "192.168.1.20");
  // A comma separates mount options, so "a,b" as a password would end after "a" and make "b" an
  // option. Quotes are refused too, in the user name as well as in the password.
  for (const auto& [user, password] : std::vector<std::pair<std::string, std::string>>{
           {"dummy", "a,b"}, {"dummy", "a\"b"}, {"du,mmy", "x"}, {"du\"mmy", "x"}}) {
    SCOPED_TRACE(user + " " + password);
    // The bindings are captured by name with an initializer, since C++17 does not let a lambda
    // capture structured bindings directly.
    const std::string text = thrownText([&, &user = user, &password = password] {
      mount("smb://fileserver/public", "/media/share", SettingsBuilder().SetSmbCredential(user, password).Build());
    });
    EXPECT_THAT(text, StartsWith("[qz.zent.mounting.InvalidArgument] "));
    // The message reaches the caller and perhaps a log, so it must not repeat the password. For
    // the rows with password "x" it may not contain that letter at all.
    EXPECT_THAT(text, Not(HasSubstr(password)));
  }
  EXPECT_THAT(m_recorder.mounts(), IsEmpty());
}

TEST_F(MountingServiceTest, AHostWithoutIpv4AddressIsAResolvingFailure) {
  // The fake returns this entry whatever family was asked for, so the service has to skip it by
  // itself.
  m_netdb->add("v6only", AF_INET6, "fd00::20");
  EXPECT_EQ(thrownText([&] { mount("smb://v6only/public", "/media/share", Settings()); }),
            "[qz.zent.mounting.PathResolving] Could not resolve: v6only");
  EXPECT_EQ(thrownText([&] { mount("//nowhere/public", "/media/share", Settings()); }),
            "[qz.zent.mounting.PathResolving] Could not resolve: nowhere");
  // The IPv6 address is added first and therefore heads the list; taking the first entry without
  // looking at its family would give the wrong source.
  m_netdb->add("both", AF_INET6, "fd00::21");
  m_netdb->add("both", AF_INET, "192.168.1.21");
  mount("smb://both/x", "/media/share", Settings());
  ASSERT_EQ(m_recorder.mounts().size(), 1U);
  EXPECT_EQ(m_recorder.mounts()[0].source, "//192.168.1.21/x");
}

TEST_F(MountingServiceTest, ListsPartitionsOrFailsWhole) {
  // The partition nodes are found by appending the number to the disk's path, so disk(2) needs
  // nodes for /dev/sda1 and /dev/sda2.
  m_blkid->add("/dev/sda", disk(2));
  m_blkid->add("/dev/sda1", part("vfat", "STICK"));
  m_blkid->add("/dev/sda2", part("ext4", ""));
  EXPECT_EQ(Partition::ListPartitions(Source("/dev/sda")),
            (std::vector<Partition>{Partition(Source("/dev/sda1"), FileSystem(FileSystem::Type::Vfat), "STICK"),
                                    Partition(Source("/dev/sda2"), FileSystem(FileSystem::Type::Ext4), "")}));

  // Each disk from here on fails at a different step. The first partition of sdb and of sdc is
  // good, which shows that one bad partition fails the whole listing instead of shortening it. The
  // disk sdf claims one partition, but no node exists for it.
  m_blkid->add("/dev/sdb", disk(2));
  m_blkid->add("/dev/sdb1", part("vfat", ""));
  m_blkid->add("/dev/sdb2", part("swap", ""));
  m_blkid->add("/dev/sdc", disk(2));
  m_blkid->add("/dev/sdc1", part("vfat", ""));
  m_blkid->add("/dev/sdc2", unreadable());
  m_blkid->add("/dev/sdd", disk(-1));
  m_blkid->add("/dev/sde", disk(0));
  m_blkid->add("/dev/sdf", disk(1));
  struct Row {
    const char* source;
    const char* what;
  };
  const Row rows[] = {
      {"/dev/sdb", "[qz.zent.mounting.OperationFailed] Unknown type"},
      {"/dev/sdc", "[qz.zent.mounting.OperationFailed] Unable to read partition /dev/sdc2"},
      {"/dev/sdd", "[qz.zent.mounting.OperationFailed] Unable to read source /dev/sdd"},
      {"/dev/sde", "[qz.zent.mounting.OperationFailed] Unable to find partitions in /dev/sde"},
      {"/dev/sdf", "[qz.zent.mounting.OperationFailed] Unable to open partition /dev/sdf1"},
      {"/dev/none", "[qz.zent.mounting.OperationFailed] Unable to open source /dev/none"},
      {"smb://fileserver/public", "[qz.zent.mounting.OperationFailed] Unable to open source smb://fileserver/public"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(thrownText([&] { Partition::ListPartitions(Source(row.source)); }), row.what) << row.source;
  }
  // Every probe opened above must have been freed, on the failing paths as well.
  EXPECT_EQ(m_blkid->openProbes(), 0);
}

TEST(MountingProbe, ListsTheRealPartitionsOfADiskImage) {
  TestSupport::SandboxRoot root;
  const std::string image = root.path("/dev/stick");
  // Writing a file creates the sandbox's /dev directory, which the script needs for its cd.
  root.writeFile("/dev/.keep", "");
  // The image holds only the partition table; the file systems live in the separate files stick1
  // and stick2, which take the place of partition nodes. With sectors of 512 bytes the first
  // partition spans 2 MiB and ends at sector 6144, where the second starts; that one ends at
  // sector 26624, or 13 MiB, inside the 16 MiB image.
  const std::string script = "set -e; cd '" + root.path("/dev") +
                             "'; truncate -s 16M stick;"
                             " printf 'start=2048,size=4096,type=c\\nstart=6144,size=20480,type=83\\n'"
                             " | /usr/sbin/sfdisk -q stick;"
                             " truncate -s 2M stick1; /usr/sbin/mkfs.vfat -n STICK stick1 >/dev/null;"
                             " truncate -s 8M stick2; /usr/sbin/mkfs.ext4 -q -F stick2";
  ASSERT_EQ(std::system(script.c_str()), 0);
  // Calls the service's function directly, with the real libblkid and without a bus.
  EXPECT_EQ(services::ListPartitions(Source(image)),
            (std::vector<Partition>{Partition(Source(image + "1"), FileSystem(FileSystem::Type::Vfat), "STICK"),
                                    Partition(Source(image + "2"), FileSystem(FileSystem::Type::Ext4), "")}));
  // A partition node has no table of its own.
  EXPECT_THAT(thrownText([&] { services::ListPartitions(Source(image + "1")); }),
              StartsWith("[qz.zent.mounting.OperationFailed] Unable to read source " + image + "1"));
}

TEST(MountingResolver, OnlyLocalhostReachesTheRealResolver) {
  // The machine's own resolver answers this one; every installed system names localhost
  // in /etc/hosts, a bare chroot or container may not.
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* found = nullptr;
  // Asks the system first, so a machine without a localhost entry is reported as such and not as a
  // fault of ResolveHost.
  const int rc = ::getaddrinfo("localhost", nullptr, &hints, &found);
  // Must come before the assertion, which leaves the test function when it fails.
  if (found != nullptr) ::freeaddrinfo(found);
  ASSERT_EQ(rc, 0) << "this machine cannot resolve \"localhost\" (" << ::gai_strerror(rc)
                   << "): /etc/hosts needs the line \"127.0.0.1 localhost\"";
  EXPECT_EQ(ResolveHost("localhost"), "127.0.0.1");
  // Only the host is replaced; the scheme and the path stay. An address that is already numeric
  // passes through unchanged.
  EXPECT_EQ(ResolveSmbUrl("smb://localhost/x"), "smb://127.0.0.1/x");
  EXPECT_EQ(ResolveSmbUrl("//192.168.1.20/x"), "//192.168.1.20/x");
}

TEST(MountingRealWorker, RefusesARegularFileSourceAndActsOnNothingUnderASandboxRoot) {
  TestSupport::SandboxRoot root;
  root.writeFile("/images/disk.img", std::string(4096, '\0'));
  // This is the real worker, not the recording one, so the test relies on its refusals to keep the
  // machine untouched.
  services::Mounting worker(std::make_shared<NetdbInetWrapperImpl>());
  EXPECT_EQ(
      thrownText([&] { worker.MountFileSystem(root.path("/images/disk.img"), root.path("/media/x"), "rw", 1024); }),
      "[qz.zent.mounting.OperationFailed] Unable to mount (" + root.path("/images/disk.img") +
          " is neither a share nor a block device)");
  // A source that does not exist gets the same answer as a regular file. In both cases the source
  // check comes before the sandbox check, as the message shows.
  EXPECT_THAT(thrownText([&] { worker.MountFileSystem("/nonexistent/belsora/sda1", "/media/x", "rw", 1024); }),
              HasSubstr("is neither a share nor a block device"));
  const std::string refused = "[qz.zent.mounting.OperationFailed] Unable to mount (refused under a sandbox root)";
  // A share and the empty source of a remount are not held to the block device check, so they get
  // as far as the sandbox refusal.
  EXPECT_EQ(thrownText([&] { worker.MountFileSystem("//192.168.1.20/public", "/media/x", "rw", 0); }), refused);
  EXPECT_EQ(thrownText([&] { worker.MountFileSystem("", "/media/x", "remount,ro", 0); }), refused);
  EXPECT_EQ(thrownText([&] { worker.UnmountFileSystem("/media/x"); }), refused);
}

TEST(MountingServiceProgram, WritesOnlyItsStartLineAndNeverThePassword) {
  TestSupport::SandboxRoot root;
  TestSupport::RegisterFileSharePassword("dummy-secret-42");
  // The base path is the sandbox's own media directory, so the mount below passes the permission
  // check and reaches the worker.
  root.writeFile(kConfigurationPath, "base-mount-paths=" + root.path("/media") + "\n");
  TestSupport::DbusTestBus bus;
  // Starts the built service program as a separate process, so its real output can be examined.
  auto& service = bus.startService(ZENT_MOUNTING_SERVICE, "com.qz.zent.mounting", 10s);
  qz::zent::mounting::Mounting client;
  const std::string text = thrownText([&] {
    client.Mount(Source("smb://192.168.1.20/public"), MountPoint(root.path("/media/share")),
                 SettingsBuilder().SetSmbCredential("dummyuser", "dummy-secret-42").Build());
  });
  EXPECT_EQ(text, "[qz.zent.mounting.OperationFailed] Unable to mount (refused under a sandbox root)");
  // The plain /media/usb0 lies outside the configured sandbox path, hence the denial instead of
  // the worker's refusal.
  EXPECT_EQ(thrownText([&] { client.Unmount(MountPoint("/media/usb0")); }), kDenied);
  // Two failed requests must not end the program.
  EXPECT_TRUE(service.running());
  // Stopped before the output is read, so that the text is complete.
  service.stop();
  // Compared as a whole: any additional line on standard output fails the test.
  EXPECT_EQ(service.outputText(), "starting dbus service \"com.qz.zent.mounting\" ...\n");
  EXPECT_THAT(service.errorText(), Not(HasSubstr("dummy-secret-42")));
}

TEST(MountingCheckResult, TurnsTheLibraryResultIntoSuccessOrOperationFailed) {
  // A fresh context: nothing is mounted, only the result is explained.
  std::unique_ptr<libmnt_context, void (*)(libmnt_context*)> context(mnt_new_context(), mnt_free_context);
  // Checked before use because creating a context can fail; the unique_ptr frees it on every way
  // out.
  ASSERT_NE(context, nullptr);
  EXPECT_NO_THROW(CheckMountResult(context.get(), 0));
  // The library reports failure as a negative errno value. Only the start of the message is
  // compared, since the rest depends on the library's explanation.
  EXPECT_THAT(thrownText([&] { CheckMountResult(context.get(), -EINVAL); }),
              StartsWith("[qz.zent.mounting.OperationFailed] Unable to mount"));
}
