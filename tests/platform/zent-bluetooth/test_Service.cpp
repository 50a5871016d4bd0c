/*
 * Runs RfComm clients against the service on a test bus, with a test kernel that keeps the
 * bindings and a sandbox root that holds the device files. A call goes from the client over the
 * bus to the service and on to the kernel, and the tests check the answer, the number of bindings
 * and the captured output. The last test starts the service as a program instead.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "DbusTestBus.h"
#include "SandboxRoot.h"
#include "TestRfCommKernel.h"
#include "zent-bluetooth/Exception.h"
#include "zent-bluetooth/RfComm.h"

namespace bt = qz::zent::bluetooth;
using ::testing::HasSubstr;
using TestSupport::DbusTestBus;
using TestSupport::SandboxRoot;
using TestSupport::TestRfCommKernel;

namespace {

constexpr const char* kPrinter = "00:12:6F:AA:BB:CC";

class RfCommServiceTest : public ::testing::Test {
 protected:
  // An address that is not allowed here is refused by the kernel when a link tries to connect to
  // it.
  RfCommServiceTest() : service(kernel) { kernel.Allow(kPrinter); }

  SandboxRoot root;
  DbusTestBus bus;
  TestRfCommKernel kernel;
  TestSupport::RfCommServiceOnBus service;
};

// Gives the exception text, or "connected" on success, which contains none of the expected error
// texts and so fails the comparison.
std::string ConnectError(bt::RfComm& link) {
  try {
    link.Connect();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "connected";
}

}  // namespace

TEST_F(RfCommServiceTest, BindsTheNextFreeDeviceFile) {
  // The file exists without a binding, yet number 0 counts as taken, so the search ends at 1.
  root.writeFile("/dev/rfcomm0", "");
  bt::RfComm link(kPrinter);
  testing::internal::CaptureStdout();
  link.Connect();
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_THAT(printed, HasSubstr("try to find existing port for: 00:12:6F:AA:BB:CC\n"));
  EXPECT_THAT(printed, HasSubstr("try to find next free id...\nnext free id is: 1\n"));
  EXPECT_EQ(link.GetSerialPortName(), "/dev/rfcomm1");
  EXPECT_TRUE(link.IsConnected());
  // The device file opens as a serial line.
  const int fd = ::open(root.path("/dev/rfcomm1").c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0);
  ::close(fd);

  // No state in the link object: a new one sees the binding.
  bt::RfComm again(kPrinter);
  EXPECT_EQ(again.GetSerialPortName(), "/dev/rfcomm1");

  // A second Connect binds anew; the methods then act on the last binding listed.
  link.Connect();
  EXPECT_EQ(kernel.BindingCount(), 2u);
  EXPECT_EQ(link.GetSerialPortName(), "/dev/rfcomm2");
  link.Disconnect();
  EXPECT_EQ(kernel.BindingCount(), 1u);
  EXPECT_EQ(link.GetSerialPortName(), "/dev/rfcomm1");
  link.Disconnect();
  EXPECT_FALSE(link.IsConnected());
  EXPECT_EQ(link.GetSerialPortName(), "");
}

TEST_F(RfCommServiceTest, AllDeviceFilesTakenGivesNoFreeId) {
  // Takes the numbers 0 to 255. With no number left, Connect fails before anything is bound, hence
  // the count of 0 at the end.
  for (int n = 0; n < 256; ++n) root.writeFile("/dev/rfcomm" + std::to_string(n), "");
  bt::RfComm link(kPrinter);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const std::string error = ConnectError(link);
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_THAT(out, HasSubstr("no free id\n"));
  EXPECT_THAT(err, HasSubstr("invalid port id\n"));
  EXPECT_EQ(error, "[qz.zent.bluetooth.ExceptionConnecting] could not connect to device");
  EXPECT_EQ(kernel.BindingCount(), 0u);
}

TEST_F(RfCommServiceTest, ARefusingDeviceIsReportedWithItsAddress) {
  bt::RfComm link("34:C9:F0:01:02:03");
  testing::internal::CaptureStderr();
  EXPECT_THAT(ConnectError(link), HasSubstr("ExceptionConnecting] could not connect to device"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("failed to connect to the device: 34:C9:F0:01:02:03\n"));
}

TEST_F(RfCommServiceTest, AnUnboundAddressIsNotDeviceZero) {
  bt::RfComm printer(kPrinter);
  printer.Connect();
  ASSERT_EQ(printer.GetSerialPortName(), "/dev/rfcomm0");

  // The printer holds number 0, so a lookup that gave 0 for "not found" would report the printer's
  // port here, and Disconnect would remove its binding.
  bt::RfComm other("34:C9:F0:01:02:03");
  EXPECT_FALSE(other.IsConnected());
  EXPECT_EQ(other.GetSerialPortName(), "");
  other.Disconnect();
  EXPECT_EQ(kernel.BindingCount(), 1u);
  EXPECT_TRUE(printer.IsConnected());
}

TEST_F(RfCommServiceTest, TextsThatAreNoAddressAreRefused) {
  // Too few parts, a digit that is not hexadecimal, a wrong separator, too many parts and an empty
  // text.
  for (const char* text : {"00:11:22:33:44", "00:11:22:33:44:5G", "00-11-22-33-44-55", "0:11:22:33:44:55:6", ""}) {
    bt::RfComm link(text);
    testing::internal::CaptureStderr();
    EXPECT_THAT(ConnectError(link), HasSubstr("could not connect to device")) << text;
    // Ends the capture in each pass, as GoogleTest allows one capture of a stream at a time.
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(link.IsConnected()) << text;
    EXPECT_EQ(link.GetSerialPortName(), "") << text;
    EXPECT_NO_THROW(link.Disconnect());
  }
  EXPECT_EQ(kernel.BindingCount(), 0u);
}

TEST_F(RfCommServiceTest, AHangUpRemovesTheBinding) {
  bt::RfComm link(kPrinter);
  link.Connect();
  ASSERT_TRUE(kernel.HangUp(kPrinter));
  EXPECT_FALSE(link.IsConnected());
  EXPECT_FALSE(::access(root.path("/dev/rfcomm0").c_str(), F_OK) == 0);
  // The hang-up also freed the number, so the new binding gets 0 again and not 1.
  link.Connect();
  EXPECT_EQ(link.GetSerialPortName(), "/dev/rfcomm0");
}

TEST(RfCommServiceProgram, StartsOnItsNameAndAnswersForAnUnboundAddress) {
  SandboxRoot root;
  DbusTestBus bus;
  auto& program = bus.startService(ZENT_BLUETOOTH_SERVICE, "com.qz.zent.bluetooth");
  // A text that is no address reaches no kernel call.
  bt::RfComm link("00:11:22:33:44");
  EXPECT_EQ(link.GetSerialPortName(), "");
  EXPECT_FALSE(link.IsConnected());
  // Answered from the event loop, so the start line was written before.
  EXPECT_THAT(program.outputText(), HasSubstr("starting dbus service \"com.qz.zent.bluetooth\" ...\n"));
}
