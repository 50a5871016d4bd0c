// Round trip of a short host command on a pty host channel through the device manager,
// alone and next to a Bluetooth printer whose reconnect thread keeps trying (no
// Bluetooth system on the bus, so every pass fails and is repeated each second).

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "command/CMD_AccessRight.h"
#include "command/CMD_CommandMngr.h"
#include "device/communication/DEV_BluetoothPrinterDevice.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_UARTDevice.h"
#include "device/peripheral/DEV_BluetoothDriver.h"

namespace {

using Clock = std::chrono::steady_clock;

bool roundTrip(int fd, const std::string& line) {
  if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return false;
  std::string got;
  char buffer[256];
  while (got.size() < 2 || got.compare(got.size() - 2, 2, "\r\n") != 0) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) return false;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    got.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

struct Figures {
  double median{0};
  double p99{0};
  size_t count{0};
};

Figures measure(int fd, int rounds) {
  std::vector<double> micros;
  for (int i = 0; i < rounds + 20; ++i) {
    const auto start = Clock::now();
    if (!roundTrip(fd, "XP0000 6381\r\n")) break;
    if (i >= 20) micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  Figures figures;
  figures.count = micros.size();
  if (micros.empty()) return figures;
  std::sort(micros.begin(), micros.end());
  figures.median = micros[micros.size() / 2];
  figures.p99 = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  return figures;
}

}  // namespace

int main() {
  char folder[] = "/tmp/bench-btprinter-XXXXXX";
  if (::mkdtemp(folder) == nullptr) return 1;
  ::setenv("BELSORA_ROOT", folder, 1);
  // Never the machine's own bus.
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/belsora-bench/no-system-bus", 1);
  constexpr int kRounds = 300;

  std::fflush(stdout);
  const int console = ::dup(STDOUT_FILENO);
  const int null = ::open("/dev/null", O_WRONLY);
  (void)::dup2(null, STDOUT_FILENO);

  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  core->Init();
  SecurityCore::CMD_EnableAccessRight(961);
  SecurityCore::CMD_SetOperatingModeAccess(true);
  auto* manager = PlatformCore::DEV_CommDeviceMngr_C::Instance();
  manager->Init();

  int master = -1;
  int slave = -1;
  char name[128] = {};
  if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) return 1;
  ::close(slave);
  std::filesystem::create_directories(std::string(folder) + "/dev");
  std::filesystem::create_symlink(name, std::string(folder) + "/dev/ttyHost");
  auto serial = std::make_shared<PlatformCore::DEV_UARTDevice_C>("/dev/ttyHost");
  (void)serial->Init();
  const int serialId = manager->AddDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL, "/dev/ttyHost", serial);
  (void)manager->openDevice(serialId, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL);
  PlatformCore::DEV_UART_tTransmissionParam parameters;
  parameters.baudRate = PlatformCore::DEV_UART_BAUD_115200;
  (void)manager->SetDeviceParam(serialId, &parameters);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));

  const Figures alone = measure(master, kRounds);

  PlatformCore::device::DEV_BluetoothDriver_I driver;
  auto printer =
      std::make_shared<PlatformCore::DEV_BluetoothPrinterDevice_C>(nullptr, "00:12:6F:AA:BB:CC", "0000", &driver);
  (void)printer->Init();
  const int printerId = manager->AddDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER, "bluetooth", printer);
  (void)manager->openDevice(printerId, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL);
  const Figures withPrinter = measure(master, kRounds);
  (void)printer->CloseDevice();

  delete manager;
  printer.reset();
  serial.reset();
  ::close(master);
  std::fflush(stdout);
  (void)::dup2(console, STDOUT_FILENO);
  ::close(console);
  ::close(null);

  std::printf("pty host channel, \"XP0000 6381\" -> \"XP0000 A\" through the device manager:\n");
  std::printf("  alone                     (%3zu rounds) median %8.1f us   p99 %8.1f us\n", alone.count, alone.median,
              alone.p99);
  std::printf("  with a reconnecting printer (%3zu rounds) median %8.1f us   p99 %8.1f us\n", withPrinter.count,
              withPrinter.median, withPrinter.p99);
  std::error_code ignored;
  (void)std::filesystem::remove_all(folder, ignored);
  return 0;
}
