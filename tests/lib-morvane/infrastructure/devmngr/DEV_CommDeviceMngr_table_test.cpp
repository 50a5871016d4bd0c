// The connection table, sending and flushing of the communication device manager.

#include <pty.h>

#include <filesystem>

#include "DevMngrTestSupport.h"
#include "SandboxRoot.h"
#include "command/CMD_AccessRight.h"
#include "device/communication/DEV_LoadCellDevice.h"

namespace {

using namespace DevMngrTest;
using PlatformCore::DEV_CommDeviceMngr_C;
using PlatformCore::QZ_DEVICE_TYPE_NETWORK;
using PlatformCore::QZ_DEVICE_TYPE_SERIAL;

class DeviceTable : public testing::Test {
 protected:
  void SetUp() override {
    prepareCommandCore(commands);
    manager = DEV_CommDeviceMngr_C::Instance();
    manager->Init();
  }
  void TearDown() override {
    delete manager;
    releaseCommandCore();
  }

  int add(const std::shared_ptr<FakeDevice>& device,
          PlatformCore::QZ_DEVICE_EOL_E lineEnd = PlatformCore::QZ_DEVICE_EOL_CRLF) {
    return manager->AddDevice(QZ_DEVICE_TYPE_SERIAL, device->GetDeviceNodeName(), device, lineEnd,
                              SecurityCore::CMD_COMMANDSET_KVEL);
  }

  RecordingCommands commands;
  DEV_CommDeviceMngr_C* manager{nullptr};
};

TEST_F(DeviceTable, IdsRotateFromTwoAndATwelfthDeviceIsRefused) {
  std::vector<std::shared_ptr<FakeDevice>> devices;
  std::vector<int> ids;
  for (int i = 0; i < 12; ++i) {
    devices.push_back(makeDevice("/dev/fake" + std::to_string(i)));
    ids.push_back(add(devices.back()));
  }
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, -1}));
  EXPECT_FALSE(manager->findDevice(QZ_DEVICE_TYPE_SERIAL, "/dev/fake11"));
  EXPECT_TRUE(manager->findDevice(QZ_DEVICE_TYPE_SERIAL, "/dev/fake10"));
  EXPECT_EQ(manager->findNextDeviceId(), -1);

  // A closed connection's id is free again, but only once the rotation comes to it.
  ASSERT_TRUE(manager->closeDevice(5));
  auto late = makeDevice("/dev/late");
  EXPECT_EQ(add(late), 5);
}

TEST_F(DeviceTable, RefusesDuplicatesAndMissingDevices) {
  auto device = makeDevice("/dev/ttyUSB0");
  EXPECT_EQ(manager->AddDevice(QZ_DEVICE_TYPE_SERIAL, "/dev/ttyUSB0", device), 2);
  {
    LogCapture log;
    EXPECT_EQ(manager->AddDevice(QZ_DEVICE_TYPE_SERIAL, "/dev/ttyUSB0", makeDevice("/dev/ttyUSB0")), -1);
    EXPECT_NE(log.take().find("Found device 0, /dev/ttyUSB0"), std::string::npos);
  }
  // The same node under another type is another device.
  EXPECT_EQ(manager->AddDevice(QZ_DEVICE_TYPE_NETWORK, "/dev/ttyUSB0", makeDevice("/dev/ttyUSB0")), 3);
  {
    LogCapture log;
    EXPECT_EQ(manager->AddDevice(QZ_DEVICE_TYPE_SERIAL, "/dev/none", nullptr), -1);
    EXPECT_NE(log.take().find("Device pointer is NULL"), std::string::npos);
  }
  EXPECT_EQ(manager->AddDevice(QZ_DEVICE_TYPE_SERIAL, "/dev/none", nullptr, PlatformCore::QZ_DEVICE_EOL_LF,
                               SecurityCore::CMD_COMMANDSET_KVEL),
            -1);
  EXPECT_EQ(manager->GetDevicePointer(2), device);
  EXPECT_EQ(manager->GetDevicePointer(7), nullptr);
}

TEST_F(DeviceTable, ValidConnectionIds) {
  const std::pair<int, bool> cases[] = {{-1, false}, {0, true}, {1, true}, {11, true}, {12, false}, {-12, false}};
  for (const auto& [id, valid] : cases) EXPECT_EQ(DEV_CommDeviceMngr_C::IsValidConnection(id), valid) << id;
}

TEST_F(DeviceTable, TextAndLineEndAreTwoWrites) {
  const std::pair<PlatformCore::QZ_DEVICE_EOL_E, std::vector<std::string>> cases[] = {
      {PlatformCore::QZ_DEVICE_EOL_NONE, {"S S 1.0 g"}},      {PlatformCore::QZ_DEVICE_EOL_CR, {"S S 1.0 g", "\r"}},
      {PlatformCore::QZ_DEVICE_EOL_LF, {"S S 1.0 g", "\n"}},  {PlatformCore::QZ_DEVICE_EOL_CRLF, {"S S 1.0 g", "\r\n"}},
      {PlatformCore::QZ_DEVICE_EOL_TAB, {"S S 1.0 g", "\t"}},
  };
  for (const auto& [lineEnd, expected] : cases) {
    auto device = makeDevice("/dev/eol" + std::to_string(lineEnd));
    const int id = add(device, lineEnd);
    EXPECT_TRUE(manager->SendDataAndEOL(id, std::string("S S 1.0 g\0hidden", 16)));
    EXPECT_EQ(device->writes(), expected) << lineEnd;
  }
}

TEST_F(DeviceTable, SendFailuresAreReportedAndLogged) {
  auto device = makeDevice("/dev/ttyS1");
  const int id = add(device);
  {
    LogCapture log;
    EXPECT_FALSE(manager->SendDataAndEOL(-1, "XP0000 A"));
    EXPECT_FALSE(manager->SendDataAndEOL(9, "XP0000 A"));
    EXPECT_FALSE(manager->SendData(-3, "x"));
    EXPECT_FALSE(manager->SendRawData(9, "x", 1));
    const std::string text = log.take();
    EXPECT_NE(text.find("Error device id -1=XP0000 A"), std::string::npos);
    EXPECT_NE(text.find("Can not find device id in list"), std::string::npos);
  }
  device->sendResult = false;
  EXPECT_FALSE(manager->SendDataAndEOL(id, "A"));
  EXPECT_EQ(device->writes(), std::vector<std::string>{"A"});  // no line end after a failed text

  // A device destroyed between text and line end gets no line end.
  device->clearWrites();
  device->sendResult = true;
  device->destructOnSend = true;
  LogCapture log;
  EXPECT_FALSE(manager->SendDataAndEOL(id, "B"));
  EXPECT_EQ(device->writes(), std::vector<std::string>{"B"});
  EXPECT_FALSE(manager->SendData(id, "C"));  // never called again
  EXPECT_NE(log.take().find("device_iterator->devicePointer->m_bHaveBeenDestructed"), std::string::npos);
  EXPECT_EQ(device->writes(), std::vector<std::string>{"B"});
}

TEST_F(DeviceTable, RawDataGoesOutWholeAndItsDeviceResultIsNotReported) {
  auto device = makeDevice("/dev/ttyS2");
  const int id = add(device);
  const char frame[] = {'\x02', '\0', 'a', '\x03'};
  EXPECT_TRUE(manager->SendRawData(id, frame, 4));
  EXPECT_EQ(device->writes(), std::vector<std::string>{std::string(frame, 4)});
}

TEST_F(DeviceTable, OpenSetsTheLineEndAndKeepsTheCommandSetOnlyOnSuccess) {
  auto device = makeDevice("/dev/ttyS3");
  const int id = manager->AddDevice(QZ_DEVICE_TYPE_SERIAL, "/dev/ttyS3", device);
  device->openResult = false;
  EXPECT_FALSE(manager->openDevice(id, PlatformCore::QZ_DEVICE_EOL_LF, PlatformCore::DEV_COMMANDSET_DAZUDOREZ_22));
  EXPECT_EQ(device->GetLineEnd(), PlatformCore::QZ_DEVICE_EOL_LF);
  // Not stored: KVEL lines are still answered.
  device->feed("QQ\r\n");
  EXPECT_TRUE(device->waitForOutput("ES\n"));

  device->openResult = true;
  EXPECT_TRUE(manager->openDevice(id, PlatformCore::QZ_DEVICE_EOL_CR, PlatformCore::DEV_COMMANDSET_DAZUDOREZ_22));
  device->clearWrites();
  device->feed("QQ\r\nSI\r\n");
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(device->writes().empty());  // a Dazudorez-compatible connection drops them
  EXPECT_FALSE(manager->openDevice(-1));
  EXPECT_FALSE(manager->openDevice(9));
  EXPECT_TRUE(manager->openDevice(id));
}

TEST_F(DeviceTable, ParametersAndFlushesReachTheDevice) {
  auto device = makeDevice("/dev/ttyS4");
  const int id = add(device);
  const int parameters[5] = {10, 1, 0, 0, 0};
  EXPECT_TRUE(manager->SetDeviceParam(id, parameters));
  EXPECT_EQ(device->lastParameters, parameters);
  EXPECT_FALSE(manager->SetDeviceParam(-1, parameters));
  EXPECT_FALSE(manager->SetDeviceParam(9, parameters));

  LogCapture log;
  manager->FlushAllBuffer(id);
  manager->FlushAllBuffer(12);
  manager->FlushAllBuffer(-1);
  manager->FlushWriteBuffer(9);
  const std::string text = log.take();
  EXPECT_EQ(device->flushes.load(), 1);
  EXPECT_NE(text.find("Flush all node type:0, name:/dev/ttyS4, id:" + std::to_string(id)), std::string::npos);
  EXPECT_NE(text.find("Not valid connection id 12"), std::string::npos);
  EXPECT_NE(text.find("Not valid connection id -1"), std::string::npos);
}

TEST_F(DeviceTable, CloseKeepsTheEntryWhenTheDeviceRefusesAndClosesItsSecureGroups) {
  auto device = makeDevice("/dev/ttyS5");
  const int id = add(device);
  device->closeResult = false;
  EXPECT_FALSE(manager->closeDevice(id));
  EXPECT_EQ(manager->GetDevicePointer(id), device);

  device->feed("XP0000 6381\r\n");
  ASSERT_TRUE(device->waitForOutput("XP0000 A\r\n"));
  EXPECT_NE(SecurityCore::CMD_GetConnectionAccessRight(id) & 2, 0);

  device->closeResult = true;
  LogCapture log;
  EXPECT_TRUE(manager->closeDevice(id));
  EXPECT_NE(log.take().find("close device true"), std::string::npos);
  EXPECT_EQ(manager->GetDevicePointer(id), nullptr);
  EXPECT_EQ(SecurityCore::CMD_GetConnectionAccessRight(id), 0);
  EXPECT_FALSE(manager->closeDevice(id));
  EXPECT_FALSE(manager->closeDevice(-1));
  // The manager's share is gone; ours is the last.
  EXPECT_EQ(device.use_count(), 1);
}

TEST_F(DeviceTable, DisableDestroysAndRemoves) {
  auto device = makeDevice("/dev/ttyS6");
  const int id = add(device);
  device->destroyResult = false;
  EXPECT_FALSE(manager->DisableDevice(id));
  EXPECT_TRUE(manager->findDevice(QZ_DEVICE_TYPE_SERIAL, "/dev/ttyS6"));
  device->destroyResult = true;
  EXPECT_TRUE(manager->DisableDevice(id));
  EXPECT_FALSE(manager->findDevice(QZ_DEVICE_TYPE_SERIAL, "/dev/ttyS6"));
  EXPECT_EQ(device->destroys.load(), 2);
  EXPECT_EQ(device->closes.load(), 0);
}

// A close that takes its time must not lose what another thread registers meanwhile.
TEST_F(DeviceTable, DeviceAddedWhileAnotherClosesIsKept) {
  auto slow = makeDevice("/dev/slow");
  const int slowId = add(slow);
  auto other = makeDevice("/dev/other");
  const int otherId = add(other);
  std::mutex gateMutex;
  std::condition_variable gate;
  bool inClose = false;
  bool release = false;
  slow->closeGate = [&] {
    std::unique_lock<std::mutex> lock(gateMutex);
    inClose = true;
    gate.notify_all();
    gate.wait(lock, [&] { return release; });
  };
  std::thread closer([&] { EXPECT_TRUE(manager->closeDevice(slowId)); });
  {
    std::unique_lock<std::mutex> lock(gateMutex);
    gate.wait(lock, [&] { return inClose; });
  }
  auto late = makeDevice("/dev/late");
  const int lateId = add(late);
  EXPECT_TRUE(manager->closeDevice(otherId));
  {
    std::lock_guard<std::mutex> lock(gateMutex);
    release = true;
  }
  gate.notify_all();
  closer.join();
  EXPECT_EQ(manager->GetDevicePointer(lateId), late);
  EXPECT_EQ(manager->GetDevicePointer(slowId), nullptr);
  EXPECT_EQ(manager->GetDevicePointer(otherId), nullptr);
}

TEST_F(DeviceTable, PrintsTheTable) {
  auto device = makeDevice("/dev/ttyS7");
  (void)manager->AddDevice(QZ_DEVICE_TYPE_NETWORK, "ethernet", device, PlatformCore::QZ_DEVICE_EOL_CRLF,
                           PlatformCore::DEV_COMMANDSET_DAZUDOREZ_16);
  LogCapture log;
  manager->printAllDevices();
  const std::string text = log.take();
  for (const char* line :
       {"Device list size=1", "Device:", "--deviceType=7", "--commandSet=3", "--deviceNodeNmae=ethernet"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(DeviceTable, DestructionDestroysEveryDeviceAndGivesUpTheRoles) {
  auto first = makeDevice("/dev/a");
  auto second = makeDevice("/dev/b");
  (void)add(first);
  (void)add(second);
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  EXPECT_EQ(core->GetCommandChannelManager(), manager);
  delete manager;
  EXPECT_EQ(first->destroys.load(), 1);
  EXPECT_EQ(second->destroys.load(), 1);
  EXPECT_EQ(first.use_count(), 1);
  EXPECT_EQ(core->GetCommandChannelManager(), nullptr);
  // A later Instance is a fresh manager.
  manager = DEV_CommDeviceMngr_C::Instance();
  EXPECT_EQ(manager->GetDevicePointer(2), nullptr);
}

TEST(DeviceLines, TrimString) {
  struct Case {
    const char* source;
    int length;
    std::string expected;
    int result;
  };
  const Case cases[] = {
      {"  SI", 10, "SI", 2}, {"SI", 10, "SI", 2}, {"   ", 10, "", 0}, {"  ABCDEF", 3, "ABC", 6}, {"", 4, "", 0},
  };
  for (const auto& c : cases) {
    char destination[16];
    std::memset(destination, 'x', sizeof destination);
    EXPECT_EQ(DEV_CommDeviceMngr_C::TrimString(destination, c.source, c.length), c.result) << c.source;
    EXPECT_EQ(std::string(destination, c.expected.size()), c.expected) << c.source;
    // A NUL only when the trimmed text fits.
    EXPECT_EQ(destination[c.expected.size()] == '\0', c.result < c.length) << c.source;
  }
}

TEST(DeviceLines, TrimCommand) {
  char line[256] = "   XP0000 6381  ";
  EXPECT_TRUE(DEV_CommDeviceMngr_C::TrimCommand(line));
  EXPECT_STREQ(line, "XP0000 6381  ");
  char full[256];
  std::memset(full, ' ', 10);
  std::memset(full + 10, 'A', 245);
  full[255] = '\0';
  EXPECT_TRUE(DEV_CommDeviceMngr_C::TrimCommand(full));
  EXPECT_EQ(std::strlen(full), 245u);
  char plain[256] = "SI";
  EXPECT_TRUE(DEV_CommDeviceMngr_C::TrimCommand(plain));
  EXPECT_STREQ(plain, "SI");
}

// Id 0 is the weighing module's link, never the table.
TEST_F(DeviceTable, ConnectionZeroGoesToTheWeighingModuleLink) {
  TestSupport::SandboxRoot root;
  int master = -1;
  int slave = -1;
  char name[128] = {};
  ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
  std::filesystem::create_directories(root.path("/dev"));
  std::filesystem::create_symlink(name, root.path("/dev/ttyModule"));
  auto* link = PlatformCore::DEV_LoadCellDevice_C::Instance();
  ASSERT_TRUE(link->openDevice("/dev/ttyModule"));

  std::vector<std::shared_ptr<FakeDevice>> devices;
  for (int i = 0; i < 4; ++i) {
    devices.push_back(makeDevice("/dev/ttyS8" + std::to_string(i)));
    (void)add(devices.back());
  }
  auto device = devices.back();
  ASSERT_EQ(manager->GetDevicePointer(5), device);
  manager->SendCommandDataAndEOL(0, "SI");
  manager->SendCommandDataAndEOL(5, "S S 5");
  std::string received;
  ASSERT_TRUE(waitFor([&] {
    char buffer[64];
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n > 0) received.append(buffer, static_cast<size_t>(n));
    return received.find("SI\r\n") != std::string::npos;
  }));
  EXPECT_EQ(received, "SI\r\n");
  EXPECT_EQ(device->output(), "S S 5\r\n");

  const size_t queued = link->GetCommandListSize();
  manager->SendRemoteCommand(3, "SIR", "SIR");
  EXPECT_EQ(link->GetCommandListSize(), queued + 1);

  // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
  std::filesystem::remove(root.path("/dev/ttyModule"));
  PlatformCore::DEV_LoadCellDevice_C::Release();
  ::close(master);
  ::close(slave);
}

}  // namespace
