// zent-usb-gadget-model-service: zent-usb-gadget-service over the in-memory configfs
// model, for tests that start the platform against a service on the test bus. A
// binding makes the nodes the kernel would: a pseudo-terminal linked at the sandbox
// "dev/ttyGS0" and a FIFO at "dev/hidg0" (with the HID function); unbinding removes them.
#include <fcntl.h>
#include <pty.h>
#include <sdbus-c++/sdbus-c++.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "ConfigfsModel.h"
#include "UsbGadgetService.h"
#include "system/SYS_Path.h"

namespace {

int g_master = -1;
int g_slave = -1;

void makeNodes(const TestSupport::ConfigfsModel::Gadget& gadget) {
  const std::string tty = Utilities::root_path("/dev/ttyGS0");
  const std::string hid = Utilities::root_path("/dev/hidg0");
  std::filesystem::create_directories(std::filesystem::path(tty).parent_path());
  char name[256] = {};
  if (g_master < 0 && openpty(&g_master, &g_slave, name, nullptr, nullptr) == 0) {
    ::unlink(tty.c_str());
    if (::symlink(name, tty.c_str()) != 0) std::perror("symlink ttyGS0");
  }
  if (gadget.functions.count("hid.usb1") != 0) {
    ::unlink(hid.c_str());
    if (::mkfifo(hid.c_str(), 0660) != 0) std::perror("mkfifo hidg0");
  }
}

void removeNodes(const TestSupport::ConfigfsModel::Gadget&) {
  ::unlink(Utilities::root_path("/dev/ttyGS0").c_str());
  ::unlink(Utilities::root_path("/dev/hidg0").c_str());
  if (g_master >= 0) {
    ::close(g_master);
    ::close(g_slave);
    g_master = g_slave = -1;
  }
}

}  // namespace

int main() {
  auto model = std::make_shared<TestSupport::ConfigfsModel>();
  model->onBind = makeNodes;
  model->onUnbind = removeNodes;
  auto connection = sdbus::createSystemBusConnection("com.qz.zent.usb_gadget");
  {
    qz::zent::usb_gadget::services::UsbGadgetService service(*connection, "/com/qz/zent/usb_gadget", model->factory());
    std::printf("starting dbus service \"%s\" ...\n", "com.qz.zent.usb_gadget");
    std::fflush(stdout);
    connection->enterEventLoop();
  }
  connection.reset();
  return 0;
}
