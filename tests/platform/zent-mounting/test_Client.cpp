// The mounting client against a generic dbusmock object on "com.qz.zent.mounting" of
// the test bus; each test sets the answers. The mock logs every argument, so the
// credentials here are dummies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "DbusTestBus.h"
#include "SecretScan.h"
#include "zent-mounting/Mounting.h"
#include "zent-mounting/Serializer.h"

using namespace std::chrono_literals;
using namespace qz::zent::mounting;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Serves as bus name and as interface name.
constexpr const char* kName = "com.qz.zent.mounting";
constexpr const char* kPath = "/com/qz/zent/mounting";
constexpr const char* kMock = "org.freedesktop.DBus.Mock";

using Call = sdbus::Struct<uint64_t, std::string, std::vector<sdbus::Variant>>;

TestSupport::DbusTestBusOptions mockOptions() {
  TestSupport::DbusTestBusOptions options;
  // The mock's own control interface besides the service interface.
  options.extraPolicy = R"(<allow send_destination="com.qz.zent.mounting"/>)";
  return options;
}

// Each test gets its own bus with a mock that answers success to all four methods; a test then
// overrides the answers it cares about.
class MountingClient : public ::testing::Test {
 protected:
  void SetUp() override {
    // Debian's own interpreter: another python3 earlier on PATH may not see dbusmock.
    m_bus.startService("/usr/bin/python3", {"-m", "dbusmock", "--system", kName, kPath, kName}, kName, 30s);
    m_connection = sdbus::createSystemBusConnection();
    // This proxy only steers the mock; the client under test opens a connection of its own.
    m_control = sdbus::createProxy(*m_connection, kName, kPath);
    // The input is source, mount point and the settings record of ten fields; the output is a
    // status code with a text. Code 4 is the one the client takes as success.
    addMethod("Mount", "ss(bbbbubssuu)", "(is)", "ret = (4, '')");
    addMethod("Remount", "s(bbbbubssuu)", "(is)", "ret = (4, '')");
    addMethod("Unmount", "s", "(is)", "ret = (4, '')");
    // Two results: the partitions as (source, type, label) and then the same status pair as the
    // other methods.
    addMethod("ListPartitions", "s", "a(sss)(is)", "ret = ([], (4, ''))");
  }

  void addMethod(const std::string& name, const std::string& in, const std::string& out, const std::string& code) {
    // Adding a method that already exists replaces its answer, which lets a test change the
    // service's behaviour halfway through.
    m_control->callMethod("AddMethod").onInterface(kMock).withArguments(std::string(), name, in, out, code);
  }

  // Returns the log in call order, each entry as time stamp, method name and arguments. The
  // AddMethod calls of the set-up are not in it, so a test can compare the size with its own
  // requests.
  std::vector<Call> calls() {
    std::vector<Call> result;
    m_control->callMethod("GetCalls").onInterface(kMock).storeResultsTo(result);
    return result;
  }

  // Members are destroyed in reverse order: the proxy goes before the connection it uses, and the
  // bus goes last.
  TestSupport::DbusTestBus m_bus{mockOptions()};
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<sdbus::IProxy> m_control;
};

// Gives the message of the exception, or an empty string if nothing was thrown, so a comparison
// with an expected message also fails when the call succeeds.
template <typename F>
std::string thrownText(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST_F(MountingClient, TwoArgumentMountSendsTheDefaultSettings) {
  Mounting mounting;
  mounting.Mount(Source("/dev/sda1"), MountPoint("/media/usb"));
  const auto log = calls();
  ASSERT_EQ(log.size(), 1U);
  EXPECT_EQ(std::get<1>(log[0]), "Mount");
  const auto& args = std::get<2>(log[0]);
  ASSERT_EQ(args.size(), 3U);
  EXPECT_EQ(args[0].get<std::string>(), "/dev/sda1");
  EXPECT_EQ(args[1].get<std::string>(), "/media/usb");
  // The order of the fields is the wire format. The last two default to the user and group of the
  // calling process, not to zero.
  EXPECT_EQ(args[2].get<SettingsRecord>(),
            SettingsRecord(false, true, false, false, 0U, false, "", "", ::getuid(), ::getgid()));
}

TEST_F(MountingClient, SendsRemountAndUnmountWithTheirArguments) {
  Mounting mounting;
  TestSupport::RegisterFileSharePassword("client-pw-8");
  const Settings settings = SettingsBuilder()
                                .SetReadOnly(true)
                                .SetPermissions(Permissions("750"))
                                .SetSmbCredential("dummy", "client-pw-8")
                                .Build();
  mounting.Remount(MountPoint("/media/usb"), settings);
  mounting.Unmount(MountPoint("/media/usb"));
  const auto log = calls();
  ASSERT_EQ(log.size(), 2U);
  EXPECT_EQ(std::get<1>(log[0]), "Remount");
  // Argument 0 is the mount point and argument 1 the record. Turning the record back into Settings
  // checks serializing and deserializing together.
  EXPECT_EQ(Serializer::Deserialize(std::get<2>(log[0])[1].get<SettingsRecord>()), settings);
  EXPECT_EQ(std::get<1>(log[1]), "Unmount");
  EXPECT_EQ(std::get<2>(log[1])[0].get<std::string>(), "/media/usb");
}

TEST_F(MountingClient, ErrorRecordsOfTheServiceBecomeTheirExceptions) {
  // Each code maps to its own exception type. The text of the service survives only for code 3
  // here; for 2 and -1 the 'x' is dropped and a fixed message takes its place.
  addMethod("Unmount", "s", "(is)", "ret = (2, 'x')");
  addMethod("Mount", "ss(bbbbubssuu)", "(is)", "ret = (3, 'Could not resolve: fileserver')");
  addMethod("Remount", "s(bbbbubssuu)", "(is)", "ret = (-1, 'x')");
  Mounting mounting;
  EXPECT_EQ(thrownText([&] { mounting.Unmount(MountPoint("/media/usb")); }),
            "[qz.zent.mounting.PermissionDenied] See mounting configuration");
  EXPECT_EQ(thrownText([&] { mounting.Mount(Source("smb://fileserver/public"), MountPoint("/media/share")); }),
            "[qz.zent.mounting.PathResolving] Could not resolve: fileserver");
  EXPECT_EQ(thrownText([&] { mounting.Remount(MountPoint("/media/usb")); }),
            "[qz.zent.mounting.OperationFailed] General error (internal)");
  // The object stays usable after a failed call.
  addMethod("Unmount", "s", "(is)", "ret = (4, '')");
  EXPECT_NO_THROW(mounting.Unmount(MountPoint("/media/usb")));
}

TEST_F(MountingClient, AReplyOfTheWrongSignatureIsAnOperationFailure) {
  // A plain string replaces the (is) pair, so unpacking the reply fails although the call itself
  // succeeded.
  addMethod("Unmount", "s", "s", "ret = 'x'");
  addMethod("ListPartitions", "s", "s", "ret = 'x'");
  Mounting mounting;
  EXPECT_THROW(mounting.Unmount(MountPoint("/media/usb")), OperationFailedException);
  EXPECT_THROW(Partition::ListPartitions(Source("/dev/sda")), OperationFailedException);
}

TEST_F(MountingClient, ListPartitionsReturnsTheListOrThrowsWhole) {
  // The default answer is an empty list with code 4, which is a valid result and not an error.
  EXPECT_TRUE(Partition::ListPartitions(Source("/dev/sda")).empty());
  addMethod("ListPartitions", "s", "a(sss)(is)",
            "ret = ([('/dev/sda1', 'vfat', 'STICK'), ('/dev/sda2', 'ext4', '')], (4, ''))");
  const auto two = Partition::ListPartitions(Source("/dev/sda"));
  ASSERT_EQ(two.size(), 2U);
  EXPECT_EQ(two[0], Partition(Source("/dev/sda1"), FileSystem(FileSystem::Type::Vfat), "STICK"));
  EXPECT_EQ(two[1], Partition(Source("/dev/sda2"), FileSystem(FileSystem::Type::Ext4), ""));
  // The reply carries one partition and also code 1. The error wins and the partition is
  // discarded.
  addMethod("ListPartitions", "s", "a(sss)(is)", "ret = ([('/dev/sda1', 'ext4', '')], (1, 'bad'))");
  EXPECT_EQ(thrownText([] { Partition::ListPartitions(Source("/dev/sda")); }),
            "[qz.zent.mounting.InvalidArgument] bad");
  const auto log = calls();
  ASSERT_EQ(log.size(), 3U);
  EXPECT_EQ(std::get<2>(log[0])[0].get<std::string>(), "/dev/sda");
}

TEST_F(MountingClient, AMovedFromObjectIsDestroyedWithoutACall) {
  {
    // The connection moves from first through second into third, so two of the three objects end
    // up without one. Using such an object throws, and destroying all three must not send a
    // request.
    Mounting first;
    Mounting second(std::move(first));
    Mounting third;
    third = std::move(second);
    EXPECT_EQ(thrownText([&] { first.Unmount(MountPoint("/media/usb")); }),
              "[qz.zent.mounting.OperationFailed] no connection");
  }
  EXPECT_TRUE(calls().empty());
}

TEST(MountingClientWithoutService, BusErrorsBecomeOperationFailures) {
  // A bus runs but nobody owns the service name, so construction works and the first request
  // fails.
  TestSupport::DbusTestBus bus;
  Mounting mounting;
  const std::string text = thrownText([&] { mounting.Mount(Source("/dev/sda1"), MountPoint("/media/usb")); });
  EXPECT_THAT(text, StartsWith("[qz.zent.mounting.OperationFailed] [org.freedesktop.DBus.Error.ServiceUnknown]"));
  EXPECT_THAT(thrownText([] { Partition::ListPartitions(Source("/dev/sda")); }),
              StartsWith("[qz.zent.mounting.OperationFailed] [org.freedesktop.DBus.Error.ServiceUnknown]"));
}

TEST(MountingClientWithoutBus, ConstructionPassesTheBindingErrorListingConvertsIt) {
  // Guards the premise that no system bus can be reached; otherwise the expectations below would
  // test something else.
  ASSERT_STREQ(std::getenv("DBUS_SYSTEM_BUS_ADDRESS"), TestSupport::kNoSystemBusAddress);
  // The constructor lets the sdbus error through as it is, whereas the static listing call wraps
  // the same failure in the library's own exception.
  EXPECT_THROW(Mounting(), sdbus::Error);
  EXPECT_THROW(Partition::ListPartitions(Source("/dev/sda")), OperationFailedException);
}
