// belsora-bluetooth-sandbox --adapter <name> [--device <address> <pin>]...: the Bluetooth
// service "com.qz.zent.bluetooth" below a sandbox root (BELSORA_ROOT) and on a private
// bus (DBUS_SYSTEM_BUS_ADDRESS) only, where BlueZ is played by the tests' mock. Its server
// is the service's own; the kernel's RFCOMM side is the one the tests play: each device
// file is a pseudo-terminal linked at the root's "dev/rfcommN", only the devices named
// take a connect, and each first asks for its PIN as BlueZ asks the registered agent
// (through the mock), refusing the connect on another answer. Every connect is printed
// with its outcome, never with the PIN.

#include <bluetooth/bluetooth.h>
#include <sdbus-c++/sdbus-c++.h>
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "RfCommServer.h"
#include "TestRfCommKernel.h"
#include "system/SYS_Path.h"

namespace {

class PrintingKernel final : public TestSupport::TestRfCommKernel {
 public:
  bool ConnectChannel(int socket, const bdaddr_t& address, uint8_t channel) override {
    const bool connected = TestRfCommKernel::ConnectChannel(socket, address, channel);
    const int error = errno;
    char text[18];
    ba2str(&address, text);
    std::printf("connect %s channel %u: %s\n", text, unsigned{channel}, connected ? "connected" : std::strerror(error));
    std::fflush(stdout);
    errno = error;
    return connected;
  }
};

int Usage() {
  std::fprintf(stderr, "usage: belsora-bluetooth-sandbox --adapter <name> [--device <address> <pin>]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string adapter;
  struct Device {
    std::string address;
    std::string pin;
  };
  std::vector<Device> devices;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--adapter" && i + 1 < argc) {
      adapter = argv[++i];
    } else if (option == "--device" && i + 2 < argc) {
      devices.push_back({argv[i + 1], argv[i + 2]});
      i += 2;
    } else {
      return Usage();
    }
  }
  if (adapter.empty()) return Usage();
  const char* bus = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
  if (bus == nullptr || *bus == '\0' || Utilities::root_folder().empty()) {
    std::fprintf(stderr,
                 "belsora-bluetooth-sandbox: only below a sandbox root (BELSORA_ROOT) on a private bus "
                 "(DBUS_SYSTEM_BUS_ADDRESS)\n");
    return 2;
  }
  // Signals are taken here, not in a handler: the loop runs on a thread of its own.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  PrintingKernel kernel;
  kernel.SetPinRequest(TestSupport::MockAgentPinRequest(adapter));
  for (const Device& device : devices) {
    kernel.Allow(device.address);
    kernel.RequirePin(device.address, device.pin);
  }
  auto connection = sdbus::createSystemBusConnection("com.qz.zent.bluetooth");
  {
    qz::zent::bluetooth::services::RfCommServer service(*connection, "/com/qz/zent/bluetooth", kernel);
    std::printf("starting dbus service \"com.qz.zent.bluetooth\" over the sandbox's RFCOMM side ...\n");
    std::fflush(stdout);
    connection->enterEventLoopAsync();
    int signal = 0;
    sigwait(&stop, &signal);
    connection->leaveEventLoop();
  }
  connection.reset();
  return 0;
}
