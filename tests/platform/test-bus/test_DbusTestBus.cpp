#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "vuko-system/System.h"

using namespace std::chrono_literals;
using ::testing::StartsWith;
using TestSupport::DbusTestBus;

namespace {

std::string busAddress() {
  const char* value = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
  return value ? value : "<unset>";
}

}  // namespace

TEST(DbusTestBus, PointsTheSystemBusAddressAtItselfWhileItLives) {
  EXPECT_EQ(busAddress(), TestSupport::kNoSystemBusAddress);
  {
    DbusTestBus bus;
    EXPECT_EQ(busAddress(), bus.address());
    EXPECT_THAT(bus.address(), StartsWith("unix:path=" + bus.folder() + "/"));
    EXPECT_TRUE(bus.isCurrent());
  }
  // Never unset, never the machine's bus.
  EXPECT_EQ(busAddress(), TestSupport::kNoSystemBusAddress);
}

TEST(DbusTestBus, RefusesToStartAServiceWhenTheAddressNamesAnotherBus) {
  DbusTestBus bus;
  const std::string own = bus.address();
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/run/dbus/system_bus_socket", 1);
  EXPECT_FALSE(bus.isCurrent());
  EXPECT_THROW(bus.startService(VUKO_SYSTEM_SERVICE, "com.qz.vuko.system"), std::runtime_error);
  EXPECT_THROW(TestSupport::RecordingVukoSystemService standIn(bus), std::runtime_error);
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", own.c_str(), 1);
  EXPECT_FALSE(bus.nameHasOwner("com.qz.vuko.system"));
}

TEST(DbusTestBus, StartsAServiceAndWaitsUntilItOwnsItsName) {
  DbusTestBus bus;
  auto& service = bus.startService(VUKO_SYSTEM_SERVICE, "com.qz.vuko.system");
  EXPECT_TRUE(bus.nameHasOwner("com.qz.vuko.system"));
  EXPECT_NO_THROW(qz::vuko::system::System::CmdProcess("true"));
  service.stop();
  EXPECT_TRUE(bus.waitForName("com.qz.vuko.system", false, 10s));
}

TEST(DbusTestBus, ReportsAProgramThatEndsBeforeOwningTheName) {
  DbusTestBus bus;
  // A program that never speaks D-Bus ends at once: the wait must not run to its deadline.
  EXPECT_THROW(bus.startService("/bin/true", "com.qz.vuko.system", 600s), std::runtime_error);
}

TEST(DbusTestBus, ClientsFailFastWithoutABus) {
  ASSERT_EQ(busAddress(), TestSupport::kNoSystemBusAddress);
  EXPECT_THROW(qz::vuko::system::System::CmdProcess("true"), qz::vuko::system::OperationFailedException);
}

TEST(DbusTestBus, RunsAPythonDbusmockServiceForMockedSystemServices) {
  TestSupport::DbusTestBusOptions options;
  options.extraPolicy = R"(<allow send_destination="org.example.Mocked"/>)";
  DbusTestBus bus(options);
  // Debian's own interpreter: another python3 earlier on PATH may not see dbusmock.
  auto& mock = bus.startService(
      "/usr/bin/python3",
      {"-m", "dbusmock", "--system", "org.example.Mocked", "/org/example/Mocked", "org.example.Mocked"},
      "org.example.Mocked", 30s);
  EXPECT_TRUE(mock.running());
}

// The policy tests run a program as an unprivileged uid. A build folder closed to
// other users (a clone in /root) does not stop it: it still runs as that uid. A
// program that uid may not execute stops the test with a message saying so, not with
// a service that merely "ended" before taking its name.
TEST(DbusTestBus, AProgramInAFolderClosedToItsUserStillRunsAsThatUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "running a program as another uid needs root";
  namespace fs = std::filesystem;
  DbusTestBus bus;
  const fs::path closed = fs::path(bus.folder()) / "closed";
  fs::create_directories(closed);
  ASSERT_EQ(::chmod(closed.c_str(), 0700), 0);
  const fs::path id = closed / "id";
  fs::copy_file("/usr/bin/id", id);
  auto& process = bus.startProgram(id.string(), {"-u"}, uid_t{65534});
  const auto status = process.waitForExit(10s);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << process.errorText();
  EXPECT_EQ(process.outputText(), "65534\n");

  const fs::path notExecutable = closed / "service";
  fs::copy_file("/bin/true", notExecutable);
  ASSERT_EQ(::chmod(notExecutable.c_str(), 0700), 0);
  try {
    (void)bus.startService(notExecutable.string(), "com.qz.vuko.system", 10s, uid_t{65534});
    ADD_FAILURE() << "the service was started";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("uid 65534 cannot run " + notExecutable.string())) << e.what();
  }
  EXPECT_FALSE(bus.nameHasOwner("com.qz.vuko.system"));
}
