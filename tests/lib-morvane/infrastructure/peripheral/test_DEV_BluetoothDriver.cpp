/*
 * Runs the Bluetooth driver, and the printer device built on it, against a mocked BlueZ on a test
 * bus and a test RFCOMM kernel, so that no radio is needed. The fixture puts three devices on hci0
 * and lets the kernel accept two of them; each case then builds a driver of its own with short
 * waits. Links are made and cut through the kernel object, while pairing questions go over the bus
 * to the driver's agent, and the cases compare what both sides saw. Where a case reads the log, it
 * captures stdout around the driver's whole life.
 */
#include <asm/termbits.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>

#include "BluezMock.h"
#include "LogMessages.h"
#include "SandboxRoot.h"
#include "TestRfCommKernel.h"
#include "device/communication/DEV_BluetoothPrinterDevice.h"
#include "device/peripheral/DEV_BluetoothDriver.h"

using namespace std::chrono_literals;
using PlatformCore::device::BluetoothDevice_Infor_T;
using PlatformCore::device::BluetoothDriverSettings;
using PlatformCore::device::DEV_BluetoothDriver_I;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

constexpr const char* kPrinter = "00:12:6F:AA:BB:CC";
constexpr const char* kLabel = "34:C9:F0:01:02:03";
constexpr const char* kPin = "4711";

// Joins address and name into one text per device, so that a single ElementsAre checks both fields
// and the order of the list.
std::vector<std::string> Addresses(const std::vector<BluetoothDevice_Infor_T>& devices) {
  std::vector<std::string> out;
  for (const auto& d : devices) out.push_back(d.address + " " + d.name);
  return out;
}

// The waits go in by position, so a reordered settings type could still compile and take the wrong
// ones.
BluetoothDriverSettings ShortWaits() { return {1ms, 1ms, 10ms}; }

class BluetoothDriverTest : public ::testing::Test {
 protected:
  BluetoothDriverTest() : bus(TestSupport::BluezBusOptions()), bluez(bus), service(kernel) {
    TestSupport::RegisterBluetoothPin(kPin);
    bluez.AddAdapter("hci0");
    printerPath = bluez.AddDevice("hci0", kPrinter, "Strip printer");
    labelPath = bluez.AddDevice("hci0", kLabel, "Label printer");
    // BlueZ knows this device but the kernel is not told to allow it, so a connect to it is
    // refused.
    bluez.AddDevice("hci0", "00:1A:7D:DA:71:13", "Phone");
    kernel.Allow(kPrinter);
    kernel.Allow(kLabel);
  }

  // Construction follows this order: the mock needs its bus and the service its kernel.
  // Destruction runs the other way, so the service goes before the kernel it was built on and the
  // mock before its bus.
  TestSupport::SandboxRoot root;
  TestSupport::DbusTestBus bus;
  TestSupport::BluezMock bluez;
  TestSupport::TestRfCommKernel kernel;
  TestSupport::RfCommServiceOnBus service;
  std::string printerPath;
  std::string labelPath;
};

}  // namespace

TEST_F(BluetoothDriverTest, ListsOnlyTheAcceptedMakers) {
  // A device object whose path spells the address in lower case.
  auto root = sdbus::createProxy("org.bluez", "/");
  // The path has the strip printer's maker octets, 00_12_6f, but in lower case, and the exact list
  // expected below shows that such a device is left out.
  root->callMethod("AddObject")
      .onInterface("org.freedesktop.DBus.Mock")
      .withArguments(std::string("/org/bluez/hci0/dev_00_12_6f_aa_bb_cd"), std::string("org.bluez.Device1"),
                     std::map<std::string, sdbus::Variant>{{"Name", sdbus::Variant(std::string("Lower"))}},
                     std::vector<sdbus::Struct<std::string, std::string, std::string, std::string>>{});

  DEV_BluetoothDriver_I driver(ShortWaits());
  std::vector<BluetoothDevice_Infor_T> devices;
  // Without an open adapter both calls have to fail; an empty list with success would look like a
  // scan that found nothing.
  EXPECT_FALSE(driver.GetAvailableDevices(devices));
  EXPECT_FALSE(driver.startScanDevices());

  ASSERT_TRUE(driver.openAdapter());
  EXPECT_TRUE(driver.getAdapterStatus());
  ASSERT_TRUE(driver.startScanDevices());
  ASSERT_TRUE(driver.stopScanDevices());
  ASSERT_TRUE(driver.GetAvailableDevices(devices));
  EXPECT_THAT(Addresses(devices), ElementsAre("00:12:6F:AA:BB:CC Strip printer", "34:C9:F0:01:02:03 Label printer"));

  // Stopping twice lists twice.
  ASSERT_TRUE(driver.stopScanDevices());
  ASSERT_TRUE(driver.GetAvailableDevices(devices));
  // Two devices listed twice make 4. Duplicates are kept, so a caller must expect to meet the same
  // address more than once.
  EXPECT_EQ(devices.size(), 4u);

  std::string address;
  EXPECT_TRUE(driver.getDeviceAddress("Label printer", address));
  EXPECT_EQ(address, kLabel);
  // The same lookup takes a name or an address; an address that is listed comes back as it is.
  EXPECT_TRUE(driver.getDeviceAddress(kPrinter, address));
  EXPECT_EQ(address, kPrinter);
  // The phone is known to BlueZ but not in the driver's list. A miss also clears the output, which
  // still held the strip printer's address from the call before.
  EXPECT_FALSE(driver.getDeviceAddress("Phone", address));
  EXPECT_EQ(address, "");

  EXPECT_TRUE(driver.closeAdapter());
  EXPECT_FALSE(driver.getAdapterStatus());
  EXPECT_FALSE(driver.GetAvailableDevices(devices));
}

TEST_F(BluetoothDriverTest, ARefusingDeviceOpensButIsNotConnected) {
  DEV_BluetoothDriver_I driver(ShortWaits());
  ASSERT_TRUE(driver.openAdapter());
  // True says only that the connect was tried. Whether there is a link has to be asked with
  // getDeviceStatus.
  EXPECT_TRUE(driver.openDevice("00:1A:7D:DA:71:13", kPin));
  EXPECT_FALSE(driver.getDeviceStatus("00:1A:7D:DA:71:13"));
  // Preset to a text, so that the check below proves the call clears it: without a link the port
  // name is empty although the call succeeds.
  std::string name = "x";
  EXPECT_TRUE(driver.getDevicePortName("00:1A:7D:DA:71:13", name));
  EXPECT_EQ(name, "");
  EXPECT_FALSE(driver.getDeviceStatus(""));
  EXPECT_FALSE(driver.closeDevice(""));
}

TEST_F(BluetoothDriverTest, EachAddressAnswersForItsOwnLink) {
  DEV_BluetoothDriver_I driver(ShortWaits());
  ASSERT_TRUE(driver.openAdapter());
  ASSERT_TRUE(driver.openDevice(kPrinter, kPin));
  ASSERT_TRUE(driver.openDevice(kLabel, kPin));
  std::string printerPort, labelPort;
  ASSERT_TRUE(driver.getDevicePortName(kPrinter, printerPort));
  ASSERT_TRUE(driver.getDevicePortName(kLabel, labelPort));
  // Port numbers follow the order of opening, so swapping the two openDevice calls would swap
  // these names.
  EXPECT_EQ(printerPort, "/dev/rfcomm0");
  EXPECT_EQ(labelPort, "/dev/rfcomm1");

  // The label printer's link goes; the strip printer's stays.
  ASSERT_TRUE(kernel.HangUp(kLabel));
  EXPECT_FALSE(driver.getDeviceStatus(kLabel));
  EXPECT_TRUE(driver.getDeviceStatus(kPrinter));
  EXPECT_TRUE(driver.closeDevice(kPrinter));
  EXPECT_FALSE(driver.getDeviceStatus(kPrinter));
  // A device never opened has no link.
  EXPECT_FALSE(driver.getDeviceStatus("00:1A:7D:DA:71:13"));
}

TEST_F(BluetoothDriverTest, TheAgentAnswersOnlyForTheDeviceBeingOpened) {
  std::mutex mutex;
  std::vector<std::string> answers;
  // Asks the agent as BlueZ would, with the device's object path. A refusal arrives as a D-Bus
  // error, and its name is recorded in place of the answer, so that answers and refusals can be
  // compared in one list.
  auto ask = [&](const std::string& method, const std::string& path) {
    std::string answer;
    try {
      answer = bluez.CallAgent(method, "o", {sdbus::Variant(sdbus::ObjectPath(path))});
    } catch (const sdbus::Error& e) {
      answer = e.getName();
    }
    std::lock_guard<std::mutex> lock(mutex);
    answers.push_back(method + " " + answer);
  };
  // The hook runs while openDevice is connecting the strip printer, the only time its questions
  // may be answered. The fourth question names the label printer, which is known too but is not
  // being opened, and must be rejected.
  kernel.SetConnectHook([&](const std::string&) {
    ask("RequestPinCode", printerPath);
    ask("RequestPasskey", printerPath);
    ask("RequestAuthorization", printerPath);
    ask("RequestPinCode", labelPath);
  });

  testing::internal::CaptureStdout();
  // In a function of its own, so that a failed assertion returns to the capture's end and
  // its message is shown.
  [&] {
    DEV_BluetoothDriver_I driver(ShortWaits());
    ASSERT_TRUE(driver.openAdapter());
    // Given in lower case here and asked for in upper case on the next line: both spellings have
    // to mean the same device.
    ASSERT_TRUE(driver.openDevice("00:12:6f:aa:bb:cc", kPin));
    EXPECT_TRUE(driver.getDeviceStatus(kPrinter));
    kernel.SetConnectHook(nullptr);
    // The connect is over, so the question answered a moment ago is now rejected. This is the
    // fifth entry in the list.
    ask("RequestPinCode", printerPath);
  }();
  const std::string log = testing::internal::GetCapturedStdout();
  // RequestAuthorization returns no value in BlueZ's agent interface, so consent shows as the
  // method name with nothing after the space.
  EXPECT_THAT(answers,
              ElementsAre("RequestPinCode 4711", "RequestPasskey 0", "RequestAuthorization ",
                          "RequestPinCode org.bluez.Error.Rejected", "RequestPinCode org.bluez.Error.Rejected"));
  EXPECT_THAT(log, HasSubstr("OnPinCodeRequest"));
  EXPECT_THAT(TestSupport::LogMessages(log), Not(HasSubstr(kPin)));
}

// A device that pairs on connect: the agent's answer is the PIN given to openDevice, and
// only the device's own PIN gives a link.
TEST_F(BluetoothDriverTest, ADeviceRequiringAPinConnectsOnlyWithThatPin) {
  TestSupport::RegisterBluetoothPin("1234");
  kernel.RequirePin(kPrinter, kPin);
  kernel.SetPinRequest(bluez.PinRequest("hci0"));
  testing::internal::CaptureStdout();
  // Preset to the failing values: if the adapter does not open and the block is skipped, both
  // expectations below fail instead of passing unnoticed.
  bool wrong = true, right = false;
  {
    DEV_BluetoothDriver_I driver(ShortWaits());
    if (driver.openAdapter()) {
      EXPECT_TRUE(driver.openDevice(kPrinter, "1234")) << "the connect was tried";
      wrong = driver.getDeviceStatus(kPrinter);
      EXPECT_TRUE(driver.openDevice(kPrinter, kPin));
      right = driver.getDeviceStatus(kPrinter);
    }
  }
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(wrong) << "a wrong PIN gives no link";
  EXPECT_TRUE(right);
  const auto answers = kernel.PinAnswers();
  // An ASSERT, because the lines below index both entries and would read past the end of a shorter
  // list.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].address, kPrinter);
  EXPECT_EQ(answers[0].answer, "1234");
  EXPECT_FALSE(answers[0].paired);
  EXPECT_EQ(answers[1].answer, kPin);
  EXPECT_TRUE(answers[1].paired);
  // Two opens but one binding: the try with the wrong PIN must not count as one.
  EXPECT_EQ(kernel.BindingCount(), 1u);
  EXPECT_THAT(TestSupport::LogMessages(log), Not(HasSubstr("1234")));
}

namespace {

class PrinterObserver : public PlatformCore::device::DEV_BluetoothPrinterObserver_I {
 public:
  void OnBluetoothPrinterStatusChanged(bool up) override {
    std::lock_guard<std::mutex> lock(mutex);
    // Only reports of a link that came up are counted, so a hang-up between two connects does not
    // disturb the numbers waitFor is given.
    if (up) ++reports;
    changed.notify_all();
  }
  bool waitFor(int count) {
    std::unique_lock<std::mutex> lock(mutex);
    // The count is tested before waiting, so a report that came earlier is not missed. The 20 s
    // are only an upper limit.
    return changed.wait_for(lock, 20s, [&] { return reports >= count; });
  }
  int count() {
    std::lock_guard<std::mutex> lock(mutex);
    return reports;
  }

 private:
  std::mutex mutex;
  std::condition_variable changed;
  int reports{0};
};

// One read may return less than was written, so it is repeated until want bytes are there. End of
// file or an error ends the loop early, and the short text then fails the caller's comparison.
std::string ReadMaster(int master, size_t want) {
  std::string got;
  char buffer[64];
  while (got.size() < want) {
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<size_t>(n));
  }
  return got;
}

}  // namespace

TEST_F(BluetoothDriverTest, BluetoothPrinterConnectsPrintsAndReconnectsAfterAHangUp) {
  testing::internal::CaptureStdout();
  // In a function of its own, so that a failed assertion returns to the capture's end and
  // its message is shown.
  [&] {
    DEV_BluetoothDriver_I driver(ShortWaits());
    PrinterObserver observer;
    PlatformCore::DEV_BluetoothPrinterDevice_C printer(&observer, kPrinter, kPin, &driver);
    EXPECT_FALSE(printer.SendData("early"));
    printer.Init();
    // Init returns before the link is up, since the connect runs on a thread of its own; the
    // observer's report is the sign that it is done.
    ASSERT_TRUE(observer.waitFor(1));
    // The states seen in this case are 3 with the link up, 1 after the hang-up and 0 after
    // CloseDevice.
    EXPECT_EQ(printer.GetCurrentState(), 3);
    EXPECT_FALSE(printer.ConnectDevice());

    // The port's speed is set through termios2, so it is read back that way.
    struct termios2 settings {};
    ASSERT_EQ(::ioctl(printer.GetPollDescriptor(), TCGETS2, &settings), 0);
    EXPECT_EQ(settings.c_ospeed, 9600u);
    EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_FALSE(settings.c_cflag & PARENB);
    EXPECT_FALSE(settings.c_cflag & CSTOPB);
    EXPECT_TRUE(settings.c_iflag & IXON);
    EXPECT_TRUE(settings.c_iflag & IXOFF);

    EXPECT_TRUE(printer.SendData("PRINT\r\n"));
    // Seven bytes are the five letters, CR and LF. A port that rewrote line ends on output would
    // change them and fail here.
    EXPECT_EQ(ReadMaster(kernel.Master(0), 7), "PRINT\r\n");

    // The printer goes out of range: the next poll finds it and a reconnection follows.
    ASSERT_TRUE(kernel.HangUp(kPrinter));
    char buffer[16];
    // The loss is noticed by reading and comes back as zero bytes, not as an error. The state
    // drops from 3 to 1, and sending is refused until the link is back.
    EXPECT_EQ(printer.ReceiveData(buffer, sizeof buffer), 0);
    EXPECT_EQ(printer.GetCurrentState(), 1);
    EXPECT_FALSE(printer.SendData("lost"));
    // As the device manager's polls do: the first connect's thread may still be ending.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!printer.ConnectDevice() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(observer.waitFor(2));
    EXPECT_EQ(printer.GetCurrentState(), 3);
    EXPECT_EQ(observer.count(), 2);
    EXPECT_TRUE(printer.CloseDevice());
    EXPECT_EQ(printer.GetCurrentState(), 0);
    // Closing is final: unlike after the hang-up, a poll no longer starts a connect.
    EXPECT_FALSE(printer.ConnectDevice());
  }();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_THAT(TestSupport::LogMessages(log), Not(HasSubstr(kPin)));
  // Failures above were written into the captured text.
  if (HasFailure()) std::cerr << log;
}

TEST_F(BluetoothDriverTest, BluetoothPrinterClosesDuringASlowConnect) {
  kernel.SetConnectDelay(400ms);
  DEV_BluetoothDriver_I driver(ShortWaits());
  PrinterObserver observer;
  PlatformCore::DEV_BluetoothPrinterDevice_C printer(&observer, kPrinter, kPin, &driver);
  printer.Init();
  // The connect takes at least 400 ms, so closing after about 100 ms falls into the middle of it.
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(printer.CloseDevice());
  EXPECT_EQ(printer.GetCurrentState(), 0);
  // Closed: polling does not reconnect it.
  EXPECT_FALSE(printer.ConnectDevice());
  char buffer[16];
  // After a hang-up such a read moves the state to 1; on a closed printer it has to stay at 0.
  EXPECT_EQ(printer.ReceiveData(buffer, sizeof buffer), 0);
  EXPECT_EQ(printer.GetCurrentState(), 0);
  // The connect that was under way must not report a link after the close.
  EXPECT_EQ(observer.count(), 0);
}

TEST_F(BluetoothDriverTest, BluetoothPrinterThatIsOffIsRetriedWhileConnectDeviceReturnsAtOnce) {
  DEV_BluetoothDriver_I driver(ShortWaits());
  PrinterObserver observer;
  // Neither the mock nor the kernel has been told of this address, so no connect can succeed.
  PlatformCore::DEV_BluetoothPrinterDevice_C printer(&observer, "00:12:6F:00:00:09", kPin, &driver);
  printer.Init();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(printer.ConnectDevice());
  // The limit holds for the five calls together, about 100 ms each, so none of them may wait for a
  // connect.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
  EXPECT_NE(printer.GetCurrentState(), 3);
  EXPECT_TRUE(printer.CloseDevice());
  EXPECT_EQ(observer.count(), 0);
}
