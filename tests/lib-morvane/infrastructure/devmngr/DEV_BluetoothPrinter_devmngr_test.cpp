// A Bluetooth printer under the device manager: while its reconnect thread holds the
// Bluetooth driver for a long connect, the polling thread goes on answering the other
// host channels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <iostream>

#include "BluezMock.h"
#include "DevMngrTestSupport.h"
#include "LogMessages.h"
#include "SandboxRoot.h"
#include "SecretScan.h"
#include "TestRfCommKernel.h"
#include "device/communication/DEV_BluetoothPrinterDevice.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_UARTDevice.h"
#include "device/peripheral/DEV_BluetoothDriver.h"

using namespace std::chrono_literals;
using namespace DevMngrTest;
using PlatformCore::DEV_CommDeviceMngr_C;

namespace {

constexpr const char* kPrinter = "00:12:6F:AA:BB:CC";

class PrinterObserver : public PlatformCore::device::DEV_BluetoothPrinterObserver_I {
 public:
  void OnBluetoothPrinterStatusChanged(bool up) override {
    std::lock_guard<std::mutex> lock(mutex);
    if (up) ++reports;
    changed.notify_all();
  }
  bool waitFor(int count, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, limit, [&] { return reports >= count; });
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

// The next CR LF line from the pty master, or "<none>".
std::string ReadLine(int fd, std::string& pending, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (true) {
    const size_t eol = pending.find("\r\n");
    if (eol != std::string::npos) {
      std::string text = pending.substr(0, eol);
      pending.erase(0, eol + 2);
      return text;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return "<none>";
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return "<none>";
    pending.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

TEST(BluetoothPrinterUnderTheDeviceManager, HostChannelIsAnsweredDuringALongConnect) {
  TestSupport::SandboxRoot root;
  TestSupport::DbusTestBus bus(TestSupport::BluezBusOptions());
  TestSupport::BluezMock bluez(bus);
  bluez.AddAdapter("hci0");
  bluez.AddDevice("hci0", kPrinter, "Strip printer");
  TestSupport::TestRfCommKernel kernel;
  kernel.Allow(kPrinter);
  TestSupport::RfCommServiceOnBus service(kernel);
  // The driver's own wait after the connect request, as on the device.
  PlatformCore::device::DEV_BluetoothDriver_I driver(PlatformCore::device::BluetoothDriverSettings{1ms, 1ms, 5000ms});

  RecordingCommands commands;
  prepareCommandCore(commands);
  auto* manager = DEV_CommDeviceMngr_C::Instance();
  manager->Init();

  int master = -1;
  int slave = -1;
  char name[128] = {};
  ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
  ::close(slave);
  std::filesystem::create_directories(root.path("/dev"));
  std::filesystem::create_symlink(name, root.path("/dev/ttyHost"));
  auto serial = std::make_shared<PlatformCore::DEV_UARTDevice_C>("/dev/ttyHost");
  ASSERT_TRUE(serial->Init());
  const int serialId = manager->AddDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL, "/dev/ttyHost", serial);
  ASSERT_TRUE(manager->openDevice(serialId, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));
  // Raw line settings: no echo of the host's command.
  PlatformCore::DEV_UART_tTransmissionParam parameters;
  parameters.baudRate = PlatformCore::DEV_UART_BAUD_115200;
  ASSERT_TRUE(manager->SetDeviceParam(serialId, &parameters));

  PrinterObserver observer;
  testing::internal::CaptureStdout();
  TestSupport::RegisterBluetoothPin("4711");
  auto printer = std::make_shared<PlatformCore::DEV_BluetoothPrinterDevice_C>(&observer, kPrinter, "4711", &driver);
  printer->Init();
  const int printerId = manager->AddDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER, "bluetooth", printer);
  (void)manager->openDevice(printerId, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL);

  // The connect holds the driver for 5 s; the host channel is served meanwhile.
  std::string pending;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i) {
    const std::string command = "XP0000 6381\r\n";
    ASSERT_EQ(::write(master, command.data(), command.size()), static_cast<ssize_t>(command.size()));
    EXPECT_EQ(ReadLine(master, pending, 2000ms), "XP0000 A");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4000ms);
  EXPECT_EQ(observer.count(), 0);

  EXPECT_TRUE(observer.waitFor(1, 15s));
  EXPECT_EQ(printer->GetCurrentState(), 3);
  EXPECT_TRUE(printer->CloseDevice());
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(TestSupport::HoldsCode(TestSupport::LogMessages(log), "4711"));
  // Failures above were written into the captured text.
  if (::testing::Test::HasFailure()) std::cerr << log;

  // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
  std::filesystem::remove(root.path("/dev/ttyHost"));
  delete manager;
  printer.reset();
  serial.reset();
  ::close(master);
  releaseCommandCore();
}
