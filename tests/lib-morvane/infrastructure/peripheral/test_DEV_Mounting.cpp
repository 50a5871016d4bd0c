// The mounting driver against the mounting service class on the test bus: with a
// recording worker, with the real worker (which acts on nothing under the sandbox
// root), and with a spy of the interface that keeps the settings sent.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "DbusTestBus.h"
#include "MountingFakes.h"
#include "MountingServer.h"
#include "SandboxRoot.h"
#include "device/peripheral/DEV_Mounting.h"
#include "zent-mounting-adaptor.h"
#include "zent-mounting/Serializer.h"

using PlatformCore::device::DEV_Mounting_I;
using namespace qz::zent::mounting;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The service and the spy are both served under this path, so the driver reaches whichever one a
// case has started.
constexpr const char* kPath = "/com/qz/zent/mounting";

// Keeps the last settings record and answers success.
class SettingsSpy final : public sdbus::AdaptorInterfaces<com::qz::zent::mounting_adaptor> {
 public:
  // sdbus-c++ wants the adaptor registered by the final class once its bases exist, and
  // unregistered first on destruction, so that no call meets a half-built or half-destroyed
  // object.
  SettingsSpy(sdbus::IConnection& connection) : AdaptorInterfaces(connection, kPath) { registerAdaptor(); }
  ~SettingsSpy() { unregisterAdaptor(); }
  // Hands out a copy under the lock, because the calls that set it arrive on the connection's
  // event loop thread.
  std::optional<Settings> last() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_last;
  }

 private:
  ErrorRecord Mount(const std::string&, const std::string&, const SettingsRecord& settings) override {
    keep(settings);
    return Serializer::SerializeNoException();
  }
  ErrorRecord Remount(const std::string&, const SettingsRecord& settings) override {
    keep(settings);
    return Serializer::SerializeNoException();
  }
  ErrorRecord Unmount(const std::string&) override {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Waiting here blocks the event loop thread, so while held the spy answers no other call
    // either. The predicate lets the call through at once when nothing is held.
    m_held.wait(lock, [this] { return !m_holding; });
    return Serializer::SerializeNoException();
  }
  ListPartitionsReply ListPartitions(const std::string&) override {
    return Serializer::SerializeListPartitions(std::vector<Partition>());
  }
  void keep(const SettingsRecord& settings) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stored in deserialised form, so the cases check what a service would understand and not the
    // raw record.
    m_last = Serializer::Deserialize(settings);
  }

  std::mutex m_mutex;
  std::condition_variable m_held;
  bool m_holding{false};
  std::optional<Settings> m_last;

 public:
  // While held, Unmount answers only after release().
  void hold() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holding = true;
  }
  void release() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_holding = false;
    }
    // Notified after the lock is given up, so that the woken Unmount can take it straight away.
    m_held.notify_all();
  }
};

// The mounting service class on the test bus, its configuration naming the sandbox
// media folder.
class MountingDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    // Mount points outside this folder are refused by the service. The file is in place before a
    // case starts the service.
    m_root.writeFile("/etc/zent-mounting/mounting.conf", "base-mount-paths=" + m_root.path("/media") + "\n");
  }
  void TearDown() override {
    // The event loop ends first, so that no call runs into an object being destroyed. The server
    // and the spy were built on the connection, so it goes last; a case that started neither
    // leaves all three pointers empty.
    if (m_connection) m_connection->leaveEventLoop();
    m_server.reset();
    m_spy.reset();
    m_connection.reset();
    // The query belongs to the whole process and not to this fixture; a null pointer brings back
    // the kernel's own request.
    DEV_Mounting_I::SetReadOnlyQuery(nullptr);
  }

  void serve(services::WorkerFactory workers) {
    m_connection = sdbus::createSystemBusConnection("com.qz.zent.mounting");
    m_server = std::make_unique<services::MountingServer>(*m_connection, kPath, std::move(workers),
                                                          std::make_shared<TestSupport::FakeBlkid>(),
                                                          std::make_shared<TestSupport::FakeNetdb>());
    // The bus name is taken before the server object exists, but calls are handled only from here
    // on, so an early one cannot find the path empty.
    m_connection->enterEventLoopAsync();
  }
  // The recorder belongs to the fixture and not to the worker, so the calls stay readable whatever
  // becomes of the worker. Capturing this holds because TearDown destroys the server before the
  // members go.
  void serveRecording() {
    serve([this](std::shared_ptr<services::NetdbInetWrapper> netdb) {
      return std::make_unique<TestSupport::RecordingWorker>(std::move(netdb), m_recorder);
    });
  }
  void spy() {
    // The spy takes the same bus name as the service, so a case can start one or the other, not
    // both.
    m_connection = sdbus::createSystemBusConnection("com.qz.zent.mounting");
    m_spy = std::make_unique<SettingsSpy>(*m_connection);
    m_connection->enterEventLoopAsync();
  }

  TestSupport::SandboxRoot m_root;
  TestSupport::DbusTestBus m_bus;
  TestSupport::MountRecorder m_recorder;
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<services::MountingServer> m_server;
  std::unique_ptr<SettingsSpy> m_spy;
};

// Returns what f printed, including the messages of assertions that failed inside it. f has to
// return normally: an exception would leave the capture running, and googletest allows only one on
// stdout at a time.
template <typename F>
std::string output(F&& f) {
  ::testing::internal::CaptureStdout();
  f();
  return ::testing::internal::GetCapturedStdout();
}

// Both answers keep the kernel's convention: the flag goes out through the pointer, and a return
// of 0 means that the query itself worked.
int answerReadOnly(int, int* readOnly) {
  *readOnly = 1;
  return 0;
}
int answerWritable(int, int* readOnly) {
  *readOnly = 0;
  return 0;
}

}  // namespace

TEST_F(MountingDriver, TheBusinessLayersStickMountReachesTheWorker) {
  serveRecording();
  bool ok = false;
  const std::string log =
      output([&] { ok = DEV_Mounting_I::mount("/dev/sda1", "/media/usb0", false, true, true, "776"); });
  EXPECT_TRUE(ok);
  EXPECT_THAT(log, HasSubstr("mount disk_name: /dev/sda1, mount_point: /media/usb0"));
  // The mount is to belong to the caller, and the calling process here is the test itself.
  const std::string owner = "rw,uid=" + std::to_string(::getuid()) + ",gid=" + std::to_string(::getgid());
  // Permissions become a mask of the bits to take away: 777 less 776 leaves 001, written as
  // umask=0001. Both paths carry the sandbox root, while the log above shows them as the caller
  // gave them.
  EXPECT_THAT(m_recorder.mounts(),
              ElementsAre(TestSupport::MountCall{m_root.path("/dev/sda1"), m_root.path("/media/usb0"),
                                                 owner + ",umask=0001", 1024}));

  EXPECT_TRUE(DEV_Mounting_I::remount("/media/usb0", true, false));
  // A remount names no source, so the first field is empty. The owner and mask do not appear among
  // the options, although the driver sends them with each remount.
  EXPECT_EQ(m_recorder.mounts().back(), (TestSupport::MountCall{"", m_root.path("/media/usb0"), "remount,ro", 16}));
  const std::string unmountLog = output([&] { ok = DEV_Mounting_I::umount("/media/usb0"); });
  EXPECT_TRUE(ok);
  EXPECT_THAT(unmountLog, HasSubstr("SYS_DeviceUSBStorage_C: umount mount_point: /media/usb0"));
  EXPECT_THAT(m_recorder.unmounts(), ElementsAre(m_root.path("/media/usb0")));
}

TEST_F(MountingDriver, RefusalsAreFalseWithTheServicesMessage) {
  serveRecording();
  bool ok = true;
  // The path lies outside the configured media folder.
  std::string log = output([&] { ok = DEV_Mounting_I::mount("/dev/sda1", "/etc/usb0", false, true, true, "776"); });
  EXPECT_FALSE(ok);
  EXPECT_THAT(log,
              HasSubstr("mounting failed because: [qz.zent.mounting.PermissionDenied] See mounting configuration"));
  log = output([&] { ok = DEV_Mounting_I::remount("/media/a", false, true); });
  EXPECT_FALSE(ok);
  EXPECT_THAT(log, HasSubstr("remounting failed because: [qz.zent.mounting.PermissionDenied]"));
  // A relative path is refused for its form, hence InvalidArgument and not PermissionDenied.
  log = output([&] { ok = DEV_Mounting_I::umount("usb0"); });
  EXPECT_FALSE(ok);
  EXPECT_THAT(log,
              HasSubstr("umounting failed because: [qz.zent.mounting.InvalidArgument] Invalid mount point (usb0)"));
  // The same call as the one accepted in the case before, but for the leading zero: 776 is taken,
  // 0776 is not.
  log = output([&] { ok = DEV_Mounting_I::mount("/dev/sda1", "/media/usb0", false, true, true, "0776"); });
  EXPECT_FALSE(ok);
  EXPECT_THAT(log, HasSubstr("mounting failed because: [qz.zent.mounting.InvalidArgument] Invalid octal value (0776)"));
  // The return values alone would not show this: no refused mount or remount got as far as the
  // worker.
  EXPECT_THAT(m_recorder.mounts(), IsEmpty());
}

TEST_F(MountingDriver, RemountAlwaysSendsUserOwnerAnd776) {
  spy();
  ASSERT_TRUE(DEV_Mounting_I::remount("/media/usb0", false, true));
  const auto sent = m_spy->last();
  ASSERT_TRUE(sent.has_value());
  // remount has no parameters for owner or permissions, so these two values can only come from the
  // driver itself.
  EXPECT_TRUE(sent->IsUserOwner());
  EXPECT_EQ(sent->GetPermissions(), Permissions("776"));
  EXPECT_FALSE(sent->IsReadOnly());
  EXPECT_TRUE(sent->IsWriteCache());

  ASSERT_TRUE(DEV_Mounting_I::mount("/dev/sda1", "/media/usb0", true, false, false, ""));
  // mount passes on what it is given: an empty text arrives as no permissions at all, not as a
  // mode of zero.
  EXPECT_FALSE(m_spy->last()->GetPermissions().has_value());
  EXPECT_FALSE(m_spy->last()->IsUserOwner());
  EXPECT_TRUE(m_spy->last()->IsReadOnly());
}

TEST_F(MountingDriver, ACallSlowerThanTheTimeOutFailsAndTheServiceGoesOn) {
  spy();
  m_spy->hold();
  bool ok = true;
  // The spy holds back its answer, so this call returns only when the client's time-out has
  // passed.
  const std::string log = output([&] { ok = DEV_Mounting_I::umount("/media/usb0"); });
  // Released before anything is checked: the spy's event loop thread still waits in Unmount, and
  // TearDown could not end the loop while it does.
  m_spy->release();
  EXPECT_FALSE(ok);
  // sd-bus reports its own time-out as the error "Timeout" (not the daemon's "NoReply").
  EXPECT_THAT(log, HasSubstr("umounting failed because: [qz.zent.mounting.OperationFailed] "
                             "[org.freedesktop.DBus.Error.Timeout]"));
  // The late answer to the first call must not be taken for the answer to this one.
  EXPECT_TRUE(DEV_Mounting_I::umount("/media/usb0"));
}

TEST_F(MountingDriver, TheRealWorkerRefusesARegularFileAsSource) {
  serve(&services::MountingServer::RealWorker);
  // The source exists and can be read, so the refusal comes from its type and not from a missing
  // file.
  m_root.writeFile("/dev/sda1", std::string(4096, '\0'));
  bool ok = true;
  const std::string log =
      output([&] { ok = DEV_Mounting_I::mount("/dev/sda1", "/media/usb0", false, true, true, "776"); });
  EXPECT_FALSE(ok);
  EXPECT_THAT(log, HasSubstr("mounting failed because: [qz.zent.mounting.OperationFailed] Unable to mount (" +
                             m_root.path("/dev/sda1") + " is neither a share nor a block device)"));
}

TEST(MountingDriverWithoutService, NoExceptionLeavesTheDriver) {
  TestSupport::SandboxRoot root;
  bool ok = true;
  // No bus at all: the client's constructor throws the binding's own error.
  std::string log = output([&] { ok = DEV_Mounting_I::mount("/dev/sda1", "/media/usb0", false, true, true, "776"); });
  EXPECT_FALSE(ok);
  EXPECT_THAT(log, HasSubstr("mounting failed because: "));
  TestSupport::DbusTestBus bus;
  // Now there is a bus but nobody owns the service's name, so the error comes from the bus daemon.
  // The driver turns it into false just as it does the missing bus.
  log = output([&] { ok = DEV_Mounting_I::umount("/media/usb0"); });
  EXPECT_FALSE(ok);
  EXPECT_THAT(log, HasSubstr("umounting failed because: [qz.zent.mounting.OperationFailed] "
                             "[org.freedesktop.DBus.Error.ServiceUnknown]"));
}

TEST(MountingDriverReadOnly, ReadsTheFlagThroughTheSeam) {
  TestSupport::SandboxRoot root;
  root.writeFile("/dev/sda", "");
  bool readOnly = false;
  DEV_Mounting_I::SetReadOnlyQuery(&answerReadOnly);
  std::string log = output([&] { EXPECT_TRUE(DEV_Mounting_I::isReadOnly("/dev/sda", readOnly)); });
  EXPECT_TRUE(readOnly);
  EXPECT_THAT(log, HasSubstr("USB stick is readonly ?=  1"));
  DEV_Mounting_I::SetReadOnlyQuery(&answerWritable);
  // The return value says whether the query worked, the parameter what it found, so a writable
  // stick gives true with readOnly false.
  EXPECT_TRUE(DEV_Mounting_I::isReadOnly("/dev/sda", readOnly));
  EXPECT_FALSE(readOnly);

  log = output([&] { EXPECT_FALSE(DEV_Mounting_I::isReadOnly("/dev/sdz", readOnly)); });
  EXPECT_THAT(log, HasSubstr("Failed to open device node: /dev/sdz"));
  log = output([&] { EXPECT_FALSE(DEV_Mounting_I::isReadOnly("", readOnly)); });
  // Both messages are expected: the empty name is reported, and the attempt to open it still
  // follows and fails.
  EXPECT_THAT(log, AllOf(HasSubstr("device node is empty!"), HasSubstr("Failed to open device node: ")));

  // The kernel's own request on a regular file fails with ENOTTY.
  DEV_Mounting_I::SetReadOnlyQuery(nullptr);
  // Preset to true to show that a failed query leaves the caller's value alone.
  readOnly = true;
  log = output([&] { EXPECT_FALSE(DEV_Mounting_I::isReadOnly("/dev/sda", readOnly)); });
  EXPECT_THAT(log, HasSubstr("Failed to get the status of USB stick"));
  EXPECT_TRUE(readOnly);
}

// A stick played to a sandbox root: its node is a link to a folder, and no bus is there
// to be asked.
TEST(MountingDriverSandboxStick, TheMountPointIsTheStickFolderWhileItIsMounted) {
  TestSupport::SandboxRoot root;
  const std::string folder = root.path("/sticks/one");
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(root.path("/dev"));
  std::filesystem::create_directory_symlink(folder, root.path("/dev/sda1"));
  std::filesystem::create_directories(root.path("/media/dev/sda1"));

  ASSERT_TRUE(DEV_Mounting_I::mount("/dev/sda1", "/media/dev/sda1", false, true, true, "776"));
  { std::ofstream(root.path("/media/dev/sda1/results.csv")) << "a;b\n"; }
  // Written through the mount point and read from the stick's folder: while mounted, the two are
  // the same place.
  EXPECT_EQ(TestSupport::readWholeFile(folder + "/results.csv"), "a;b\n");
  EXPECT_TRUE(DEV_Mounting_I::remount("/media/dev/sda1", true, true));
  EXPECT_FALSE(DEV_Mounting_I::mount("/dev/sda1", "/media/dev/sda1", false, true, true, "776")) << "mounted already";
  bool readOnly = true;
  EXPECT_TRUE(DEV_Mounting_I::isReadOnly("/dev/sda1", readOnly));
  // The remount above asked for read-only, and still the answer is writable: the call reports on
  // the stick itself, not on how it is mounted.
  EXPECT_FALSE(readOnly);

  ASSERT_TRUE(DEV_Mounting_I::umount("/media/dev/sda1"));
  EXPECT_TRUE(std::filesystem::is_directory(root.path("/media/dev/sda1")));
  // is_directory follows links, so only this check tells a real folder from a link to the stick
  // left behind.
  EXPECT_FALSE(std::filesystem::is_symlink(root.path("/media/dev/sda1")));
  EXPECT_TRUE(std::filesystem::is_empty(root.path("/media/dev/sda1")));
  EXPECT_EQ(TestSupport::readWholeFile(folder + "/results.csv"), "a;b\n") << "the stick keeps its files";
  // Unmounted, a remount finds nothing; a mount point that holds files is not taken.
  const std::string log = output([&] { EXPECT_FALSE(DEV_Mounting_I::remount("/media/dev/sda1", false, true)); });
  EXPECT_THAT(log, HasSubstr("remounting failed because: "));
  // With the stick unmounted this file lands in the mount point's own folder, and one file is
  // enough for the refusal.
  root.writeFile("/media/dev/sda1/left", "x");
  EXPECT_FALSE(DEV_Mounting_I::mount("/dev/sda1", "/media/dev/sda1", false, true, true, "776"));
}
