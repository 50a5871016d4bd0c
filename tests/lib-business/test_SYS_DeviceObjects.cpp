// The device factory, the adapter attributes and the device and service objects
// against the platform device manager, with pseudo-terminals and loopback sockets as
// the peers.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ConnectionRecorder.h"
#include "DbusTestBus.h"
#include "PeripheralSupport.h"
#include "RecordingSystemServices.h"
#include "SandboxRoot.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceAttribute.h"
#include "balance/system/device/SYS_DeviceFactory.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "balance/system/device/SYS_DeviceStandIns.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_FileServer.h"
#include "device/communication/DEV_USBStorageDevice.h"
#include "system/SYS_Command.h"
#include "system/timer/SYS_TimerScheduler.h"

namespace {
using namespace BalanceBusiness;
using namespace PlatformCore;
using BusinessTest::ConnectionRecorder;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Holds GoogleTest's stdout capture for one scope, so that a test can check what the code under
// test prints. GoogleTest allows one capture at a time, so two of these must not be active
// together.
class LogCapture {
 public:
  LogCapture() { testing::internal::CaptureStdout(); }
  ~LogCapture() {
    // A test that leaves before take() still has to end the capture, otherwise stdout stays
    // redirected and the next CaptureStdout() aborts the run.
    if (!m_taken) (void)testing::internal::GetCapturedStdout();
  }
  // Ends the capture as well as returning its text, so it can be called once per object; whatever
  // is printed afterwards goes to the real stdout.
  std::string take() {
    m_taken = true;
    return testing::internal::GetCapturedStdout();
  }

 private:
  bool m_taken{false};
};

// A pseudo-terminal whose slave side is linked at a device path of the sandbox.
class Pty {
 public:
  Pty(const TestSupport::SandboxRoot& root, const std::string& devicePath) {
    char name[128] = {};
    // On failure both descriptors stay -1 and the link stays empty, which are the values the
    // destructor tests before it releases anything.
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
    // Raw mode turns off echo and the CR and LF translation, so both ends see exactly the bytes
    // written. On Linux, settings made through the master apply to the slave side.
    termios raw{};
    ::tcgetattr(master, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(master, TCSANOW, &raw);
    std::filesystem::create_directories(std::filesystem::path(root.path(devicePath)).parent_path());
    link = root.path(devicePath);
    // create_symlink throws if the name already exists, so a link left by an earlier pty at the
    // same path has to go first.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(name, link);
  }
  ~Pty() {
    // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
    std::error_code ignored;
    if (!link.empty()) std::filesystem::remove(link, ignored);
    if (master >= 0) ::close(master);
    if (slave >= 0) ::close(slave);
  }
  // Waits up to the limit for bytes; what came.
  std::string read(int limitMs) {
    pollfd fd{master, POLLIN, 0};
    // A time-out (0) and a poll error (-1) both come back as an empty string, so callers cannot
    // tell them apart from silence.
    if (::poll(&fd, 1, limitMs) <= 0) return {};
    char buffer[256];
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
  }
  // The negation counts as a use of the result, because GCC's unused-result warning is not
  // silenced by a cast to void alone.
  void write(const std::string& bytes) { (void)!::write(master, bytes.data(), bytes.size()); }
  int master{-1};
  // Kept open although the tests do not read from it: on Linux the master reports a hang-up once
  // the last slave descriptor is closed, which would happen whenever the code under test closes
  // the device.
  int slave{-1};
  std::string link;
};

// A port nothing listens on right now.
uint16_t freePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // sin_port stays 0, so bind() lets the kernel pick an unused port, and getsockname() then tells
  // which one it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  (void)::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  (void)::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// The kernel completes the handshake for a listening socket by itself, so this is true as soon as
// something listens, even before accept() is called. The connection is closed at once, so a server
// sees a client that comes and goes.
bool connectsOnLoopback(uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return ok;
}

// Every test gets its own sandbox root and a recorder on the connection manager. The managers and
// the factory settings are shared by the whole process, so TearDown has to put them back for the
// next test.
class DeviceObjects : public testing::Test {
 protected:
  void SetUp() override {
    SYS_ConnectionMngr_C::Instance()->Subscribe(&recorder);
    SYS_DevicePrinter_C::SetQueryTimeScale(0.05);
  }
  void TearDown() override {
    // The order matters: channels close while the manager and the recorder still exist, then the
    // recorder is unsubscribed because it dies with the fixture, and the manager instance goes
    // last.
    SYS_ConnectionMngr_C::Instance()->DisconnectAllChannels();
    SYS_ConnectionMngr_C::Instance()->Unsubscribe(&recorder);
    SYS_ConnectionMngr_C::DestroyInstance();
    // A maker set by a test may hold references to locals of the test body, which are gone by now;
    // it must not be called by a later test.
    SYS_DeviceFactory_C::SetUSBDeviceMaker(nullptr);
    SYS_DevicePrinter_C::SetQueryTimeScale(1.0);
  }
  static bool registered(QZ_DEVICE_Type_E type, const std::string& name) {
    return DEV_CommDeviceMngr_C::Instance()->findDevice(type, name);
  }
  // Declared first and so destroyed last among the fixture's members, including those of derived
  // fixtures.
  TestSupport::SandboxRoot root;
  ConnectionRecorder recorder;
};

// ---- factory and attributes ----

TEST_F(DeviceObjects, FactoryHasNoClassForTypes2478) {
  for (int type : {2, 4, 7, 8}) {
    // A fresh capture for each type, so the line count below covers a single createUSBDevice call:
    // one line in all, not one among others.
    LogCapture log;
    EXPECT_EQ(SYS_DeviceFactory_C::createUSBDevice(static_cast<QZ_DEVICE_Type_E>(type), "/dev/x"), nullptr) << type;
    const std::string text = log.take();
    EXPECT_THAT(text, HasSubstr("device_node_name: /dev/x, device_type: " + std::to_string(type)));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  }
}

TEST_F(DeviceObjects, FactoryMakesTheClassOfEachType) {
  // The owning pointer is a temporary that ends with the statement, so the cast result is only
  // compared with null and never kept.
  EXPECT_NE(dynamic_cast<DEV_PrinterDevice_C*>(
                SYS_DeviceFactory_C::createUSBDevice(QZ_DEVICE_TYPE_SERIAL_PRINTER, "/dev/p").get()),
            nullptr);
  EXPECT_NE(dynamic_cast<DEV_USBStorageDevice_C*>(
                SYS_DeviceFactory_C::createUSBDevice(QZ_DEVICE_TYPE_USB_STORAGE, "/dev/sda1").get()),
            nullptr);
  EXPECT_NE(dynamic_cast<DEV_SecondDisplayDevice_C*>(
                SYS_DeviceFactory_C::createUSBDevice(QZ_DEVICE_TYPE_SECOND_DISPLAY, "/dev/d").get()),
            nullptr);
}

TEST_F(DeviceObjects, TransferLineEnd) {
  // Settings 0 to 3 have their own code. The entries 7 and -1 check both sides of that range, and
  // both fall back to CRLF.
  const std::map<int, QZ_DEVICE_EOL_E> table{{0, QZ_DEVICE_EOL_CRLF}, {1, QZ_DEVICE_EOL_CR},
                                             {2, QZ_DEVICE_EOL_LF},   {3, QZ_DEVICE_EOL_TAB},
                                             {7, QZ_DEVICE_EOL_CRLF}, {-1, QZ_DEVICE_EOL_CRLF}};
  for (const auto& [setting, code] : table) {
    // Starts from a code that is not expected for any setting, so an output left unwritten fails
    // the comparison.
    QZ_DEVICE_EOL_E eol = QZ_DEVICE_EOL_NONE;
    SYS_DeviceFactory_C::transferLineEnd(setting, eol);
    EXPECT_EQ(eol, code) << setting;
  }
}

TEST_F(DeviceObjects, HostServicesListenOnLoopbackUnderASandbox) {
  // The bind address depends on the sandbox root that the fixture holds for the duration of the
  // test.
  EXPECT_EQ(SYS_DeviceFactory_C::HostServiceBindAddress(), "127.0.0.1");
}

// Takes the place of udev: each Read hands out the prepared table and the prepared result, and
// notes the path and the number of reads.
class TableSource : public SYS_UdevPropertySource_I {
 public:
  Result Read(const std::string& path, Properties& properties) override {
    ++reads;
    lastPath = path;
    // The table is filled in even when the result is a failure, so a caller that ignored the
    // result would find usable properties and be caught by the failure test.
    properties = table;
    return result;
  }
  // Must keep repeated keys in their order, since one of the serial number cases lists ID_VENDOR
  // twice.
  Properties table;
  Result result{Result::kOk};
  int reads{0};
  std::string lastPath;
};

class Attributes : public testing::Test {
 protected:
  void SetUp() override { SYS_DeviceAttribute_C::SetPropertySource(&source); }
  // The attribute code holds a plain pointer to the fixture's source, so it has to be cleared
  // before the fixture is destroyed.
  void TearDown() override { SYS_DeviceAttribute_C::SetPropertySource(nullptr); }
  TableSource source;
};

TEST_F(Attributes, SerialNumberOnlyOfAnFtdiAdapterWithOne) {
  struct Case {
    SYS_UdevPropertySource_I::Properties table;
    bool found;
  };
  // The vendor must equal "FTDI" exactly, including case and length, and the serial must be
  // present and not empty; the order of the properties does not matter. In the last case the
  // vendor ends up as "Prolific", so the earlier "FTDI" no longer counts.
  const std::vector<Case> cases{
      {{{"ID_VENDOR", "FTDI"}, {"ID_SERIAL_SHORT", "A1B2"}}, true},
      {{{"ID_SERIAL_SHORT", "A1B2"}, {"ID_MODEL", "x"}, {"ID_VENDOR", "FTDI"}}, true},
      {{{"ID_VENDOR", "FTDI"}}, false},
      {{{"ID_VENDOR", "FTDI"}, {"ID_SERIAL_SHORT", ""}}, false},
      {{{"ID_VENDOR", "ftdi"}, {"ID_SERIAL_SHORT", "A1B2"}}, false},
      {{{"ID_VENDOR", "FTDI Ltd"}, {"ID_SERIAL_SHORT", "A1B2"}}, false},
      // A later occurrence overwrites the earlier.
      {{{"ID_VENDOR", "FTDI"}, {"ID_SERIAL_SHORT", "A1B2"}, {"ID_VENDOR", "Prolific"}}, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    source.table = cases[i].table;
    // A marker value shows that the output is written only on success; on false the caller keeps
    // what it had.
    std::string serial = "unchanged";
    EXPECT_EQ(SYS_DeviceAttribute_C::getUSBRS232SerialNumber("/sys/devices/usb1/1-1", serial), cases[i].found) << i;
    EXPECT_EQ(serial, cases[i].found ? "A1B2" : "unchanged") << i;
  }
  EXPECT_EQ(source.lastPath, "/sys/devices/usb1/1-1");
}

TEST_F(Attributes, EmptyPathOpensNoContext) {
  std::string serial;
  LogCapture log;
  EXPECT_FALSE(SYS_DeviceAttribute_C::getUSBRS232SerialNumber("", serial));
  EXPECT_THAT(log.take(), HasSubstr("Serial number empty"));
  // The empty path is turned down before the source is asked, so not even one read is counted.
  EXPECT_EQ(source.reads, 0);
}

TEST_F(Attributes, UdevFailuresAreLoggedAndFalse) {
  std::string serial;
  // These properties would give a serial number, so the false below can only come from the result
  // code.
  source.table = {{"ID_VENDOR", "FTDI"}, {"ID_SERIAL_SHORT", "A1B2"}};
  source.result = SYS_UdevPropertySource_I::Result::kNoContext;
  {
    LogCapture log;
    EXPECT_FALSE(SYS_DeviceAttribute_C::getUSBRS232SerialNumber("/sys/x", serial));
    EXPECT_THAT(log.take(), HasSubstr("udev new error"));
  }
  source.result = SYS_UdevPropertySource_I::Result::kNoDevice;
  LogCapture log;
  EXPECT_FALSE(SYS_DeviceAttribute_C::getUSBRS232SerialNumber("/sys/x", serial));
  EXPECT_THAT(log.take(), HasSubstr("Get udev device error"));
}

TEST_F(Attributes, BarcodeReaderNamesWithSpaces) {
  source.table = {{"ID_VENDOR", "Acme_Scan"}, {"ID_MODEL", "Reader_2000_X"}};
  // The old values show that both outcomes write to the struct: success replaces them, with each
  // underscore turned into a space, and the call with an empty system path further down clears the
  // model.
  CFG_DeviceBarcodeReader_ST reader{"old", "old"};
  EXPECT_TRUE(SYS_DeviceUSBBarcodeReader_C::getDeviceDetail("/dev/input/event3", "/sys/x", reader));
  EXPECT_EQ(reader.model, "Reader 2000 X");
  EXPECT_EQ(reader.vendor, "Acme Scan");
  EXPECT_FALSE(SYS_DeviceUSBBarcodeReader_C::getDeviceDetail("/dev/input/event3", "", reader));
  EXPECT_TRUE(reader.model.empty());
}

// ---- serial parameters ----

TEST_F(DeviceObjects, TransformParameters) {
  // The same struct goes through all three calls, so the values set by the first are what the
  // out-of-range call has to leave alone.
  DEV_UART_tTransmissionParam param{};
  EXPECT_TRUE(
      SYS_DeviceRS232_C::transformParameters(CFG_BAUD_600, CFG_BITS_7_ODD, CFG_FLOW_RTSCTS, CFG_STOPBIT_2, param));
  EXPECT_EQ(param.baudRate, DEV_UART_BAUD_600);
  EXPECT_EQ(param.dataBit, DEV_UART_DATABIT_7);
  EXPECT_EQ(param.parity, DEV_UART_PARITY_ODD);
  EXPECT_EQ(param.handShake, DEV_UART_HANDSHAKE_RTSCTS);
  EXPECT_EQ(param.stopBit, DEV_UART_STOPBIT_2);
  // Values outside the ranges leave the fields as they were.
  EXPECT_TRUE(SYS_DeviceRS232_C::transformParameters(11, 4, 3, 2, param));
  // The call returned true although none of 11, 4, 3 and 2 was mapped, so the return value does
  // not tell whether the settings were in range.
  EXPECT_EQ(param.baudRate, DEV_UART_BAUD_600);
  EXPECT_EQ(param.parity, DEV_UART_PARITY_ODD);
  EXPECT_EQ(param.handShake, DEV_UART_HANDSHAKE_RTSCTS);
  EXPECT_EQ(param.stopBit, DEV_UART_STOPBIT_2);
  // The lowest flow and stop bit settings are valid input, and the baud rate, data bits and parity
  // from the first call are now replaced.
  EXPECT_TRUE(SYS_DeviceRS232_C::transformParameters(CFG_BAUD_115200, CFG_BITS_8_NO, 0, 0, param));
  EXPECT_EQ(param.baudRate, DEV_UART_BAUD_115200);
  EXPECT_EQ(param.dataBit, DEV_UART_DATABIT_8);
  EXPECT_EQ(param.parity, DEV_UART_PARITY_NONE);
}

// A serial device that notes the time-outs it is given.
class TimeoutRecorder : public DEV_UARTDevice_C {
 public:
  using DEV_UARTDevice_C::DEV_UARTDevice_C;
  // Notes the call and does not pass it to the base class. The result is true, so the caller
  // carries on as if the time-outs had been set.
  bool setTimeouts(unsigned a, unsigned b, unsigned c, unsigned d) override {
    std::lock_guard<std::mutex> lock(mutex);
    timeouts.push_back({a, b, c, d});
    return true;
  }
  std::mutex mutex;
  std::vector<std::vector<unsigned>> timeouts;
};

TEST_F(DeviceObjects, HostCommandTimeoutsFollowTheBaudRate) {
  Pty adapter(root, "/dev/ttyUSB7");
  std::shared_ptr<TimeoutRecorder> made;
  // Replaces the factory's own choice of class, whatever the type. Each addChannel call gets a new
  // recorder, so its list starts empty, and the test keeps a share of it in order to look inside.
  SYS_DeviceFactory_C::SetUSBDeviceMaker([&](QZ_DEVICE_Type_E, const std::string& node) {
    made = std::make_shared<TimeoutRecorder>(node);
    return made;
  });
  // The first and third values halve each time the baud rate doubles, the third being twice the
  // first: 600 baud gives 3200 and 6400, and 9600 baud, 16 times as fast, gives 200 and 400. From
  // 19200 baud on both are 100, and the second and fourth stay at 10.
  const std::map<int, std::vector<unsigned>> table{
      {CFG_BAUD_600, {3200, 10, 6400, 10}}, {CFG_BAUD_1200, {1600, 10, 3200, 10}}, {CFG_BAUD_2400, {800, 10, 1600, 10}},
      {CFG_BAUD_4800, {400, 10, 800, 10}},  {CFG_BAUD_9600, {200, 10, 400, 10}},   {CFG_BAUD_19200, {100, 10, 100, 10}},
      {CFG_BAUD_115200, {100, 10, 100, 10}}};
  for (const auto& [baud, values] : table) {
    int id = -1;
    EXPECT_TRUE(SYS_DeviceRS232_C::addChannel("/dev/ttyUSB7", 0, baud, CFG_BITS_8_NO, 0, 0, 0,
                                              QZ_DEVICE_LOGICAL_HOST_COMMAND, id))
        << baud;
    ASSERT_TRUE(made);
    // Exactly one setTimeouts call with these four numbers; a second call, even with equal values,
    // would fail.
    EXPECT_THAT(made->timeouts, ElementsAre(values)) << baud;
    // The next round adds a channel on the same device path, so this one must be gone first.
    SYS_DeviceRS232_C::removeChannel(id);
  }
  int id = -1;
  EXPECT_TRUE(SYS_DeviceRS232_C::addChannel("/dev/ttyUSB7", 0, CFG_BAUD_9600, CFG_BITS_8_NO, 0, 0, 0,
                                            QZ_DEVICE_LOGICAL_PC_DIRECT, id));
  // Here made is the new device of the PC direct channel, not the last one of the loop, and its
  // time-outs are left untouched.
  EXPECT_TRUE(made->timeouts.empty());
}

// ---- network channels ----

TEST_F(DeviceObjects, TcpServerChannelReachableOnLoopbackAndRemoved) {
  const uint16_t port = freePort();
  int id = -1;
  ASSERT_TRUE(SYS_SocketTCPServer_C::addChannel("kvel", SERVICES_COMMANDSET_DAZUDOREZ_22, CFG_LINEEND_CRLF,
                                                QZ_DEVICE_LOGICAL_HOST_COMMAND, port, id));
  EXPECT_GT(id, 0);
  EXPECT_TRUE(connectsOnLoopback(port));
  EXPECT_TRUE(SYS_SocketTCPServer_C::removeChannel(id));
  // The recorded events carry the connection id as text, so the expected strings are built from
  // the id that addChannel gave out. The match is exact in number and order: one more event during
  // the channel's life would fail.
  const std::string n = std::to_string(id);
  EXPECT_THAT(recorder.events(),
              ElementsAre("created " + n + " 4 7", "connected " + n + " 7", "destroyed " + n + " 4 7"));
  EXPECT_FALSE(registered(QZ_DEVICE_TYPE_NETWORK, "kvel"));
  // Dropping the registration is not enough: the listening socket itself must be closed, so that a
  // client is refused.
  EXPECT_FALSE(connectsOnLoopback(port));
}

TEST_F(DeviceObjects, TakenPortFailsLeavesNothingAndTheNameOpensLaterOnAFreePort) {
  // Binds to a port picked by the kernel and keeps listening there, so the server's own attempt to
  // take the same port has to fail.
  const int blocker = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(blocker, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(blocker, 1), 0);
  socklen_t length = sizeof address;
  ::getsockname(blocker, reinterpret_cast<sockaddr*>(&address), &length);
  const uint16_t taken = ntohs(address.sin_port);

  int id = -1;
  EXPECT_FALSE(SYS_SocketTCPServer_C::addChannel("kvel", 0, 0, QZ_DEVICE_LOGICAL_HOST_COMMAND, taken, id));
  EXPECT_FALSE(registered(QZ_DEVICE_TYPE_NETWORK, "kvel"));
  // Whatever the failed call left in id, it must not name a connection the manager still knows.
  EXPECT_FALSE(SYS_ConnectionMngr_C::Instance()->findConnection(id));
  ::close(blocker);

  const uint16_t port = freePort();
  // The same name is used again on purpose: a leftover registration from the failed attempt would
  // get in the way here.
  EXPECT_TRUE(SYS_SocketTCPServer_C::addChannel("kvel", 0, 0, QZ_DEVICE_LOGICAL_HOST_COMMAND, port, id));
  EXPECT_TRUE(connectsOnLoopback(port));
}

namespace {
// The PC RPC server as the link drives it: remembers the last start.
class RecordingPcServer : public SYS_PcRpcServer_I {
 public:
  // Always succeeds and keeps the connection id, so the test can compare it with the id that
  // addChannel returned.
  bool Start(int32_t connection) override {
    connectionId = connection;
    running = true;
    return true;
  }
  // Only the running flag changes; the id and port of the last start stay readable after the stop.
  void Stop() override { running = false; }
  bool IsRunning() override { return running; }
  bool IsRPCNodeRegisted() override { return false; }
  bool DiscoverStart(uint16_t p) override {
    port = p;
    return true;
  }
  void DiscoverStop() override {}
  void SendApplicationResultData(uint32_t, const std::string&, uint16_t, uint16_t) override {}
  void ChangeCurrentApplication(uint32_t) override {}
  void ChangeLastAdjustemntStatus() override {}
  void ChangeServiceStatus() override {}
  void ChangeBalanceUser(bool, const std::string&) override {}
  // The recorded fields are atomic, so calls that arrive on another thread do not race with the
  // checks in the test.
  std::atomic<bool> running{false};
  std::atomic<int32_t> connectionId{-1};
  std::atomic<uint16_t> port{0};
};
}  // namespace

TEST_F(DeviceObjects, TrovanelleOnNetworkStartsAndStopsTheServer) {
  RecordingPcServer server;
  // The server is a local object and the manager gets a plain pointer to it, so the pointer is
  // cleared at the end of the test.
  SYS_TrovanelleNetMngr_C::SetServer(&server);
  SYS_Service_ST service;
  service.interfaceType = CFG_INTERFACE_NETWORK;
  service.deviceNodeName = "trovanelle";
  service.port = freePort();
  int id = -1;
  ASSERT_TRUE(SYS_ServiceTrovanelle_C::addChannel(service, id));
  EXPECT_TRUE(server.running);
  // The port travels from the service settings to DiscoverStart, and the connection id to Start;
  // the two checks cover both calls.
  EXPECT_EQ(server.port, service.port);
  EXPECT_EQ(server.connectionId, id);
  EXPECT_EQ(SYS_ConnectionMngr_C::Instance()->getLogicTypeByConnectionId(id), QZ_DEVICE_LOGICAL_PC_DIRECT);
  SYS_ServiceTrovanelle_C::removeChannel(id);
  EXPECT_FALSE(server.running);
  SYS_TrovanelleNetMngr_C::SetServer(nullptr);
}

// ---- serial channels ----

TEST_F(DeviceObjects, KvelOnUsbOpensWithCrLfThoughTabIsConfigured) {
  Pty gadget(root, "/dev/ttyGS0");
  SYS_Service_ST service;
  service.interfaceType = CFG_INTERFACE_USB;
  service.deviceNodeName = "/dev/ttyGS0";
  service.lineEnd = CFG_LINEEND_TAB;
  int id = -1;
  // Tab is given both in the service struct and as the argument, so the CRLF found below can come
  // from neither; over USB the setting is overridden.
  ASSERT_TRUE(SYS_ServiceQZKVEL_C::addChannel(service, CFG_LINEEND_TAB, id));
  auto device = DEV_CommDeviceMngr_C::Instance()->GetDevicePointer(id);
  ASSERT_TRUE(device);
  EXPECT_EQ(device->GetLineEnd(), QZ_DEVICE_EOL_CRLF);
  EXPECT_EQ(device->GetCurrentState(), DEV_STATE_CONNECTED);
  SYS_ServiceQZKVEL_C::removeChannel(id);

  // Over an adapter the setting holds.
  Pty adapter(root, "/dev/ttyUSB0");
  // Only the interface type and the device path change, while the line end is still tab, so the
  // different outcome is due to the interface.
  service.interfaceType = CFG_INTERFACE_USB_RS232;
  service.deviceNodeName = "/dev/ttyUSB0";
  ASSERT_TRUE(SYS_ServiceQZKVEL_C::addChannel(service, CFG_LINEEND_TAB, id));
  EXPECT_EQ(DEV_CommDeviceMngr_C::Instance()->GetDevicePointer(id)->GetLineEnd(), QZ_DEVICE_EOL_TAB);
}

TEST_F(DeviceObjects, SecondBluetoothPrinterIsRefused) {
  // The PIN has to be registered before the first channel is added, and it is the same one that is
  // passed to addBluetoothChannel.
  TestSupport::RegisterBluetoothPin("5926");
  int first = -1;
  int second = -1;
  ASSERT_TRUE(SYS_DevicePrinter_C::addBluetoothChannel(CFG_PRINTER_MODEL_RX20, 0, "00:11:22:33:44:55", "5926", first));
  // Capturing starts after the first printer is in place, so the error text can only come from the
  // second attempt.
  LogCapture log;
  EXPECT_FALSE(
      SYS_DevicePrinter_C::addBluetoothChannel(CFG_PRINTER_MODEL_RX20, 0, "00:11:22:33:44:66", "5926", second));
  EXPECT_THAT(log.take(), HasSubstr("Printer create bluetooth channel error."));
  // The refusal must not disturb the printer that is already there. Once that one is removed, the
  // same second address is accepted, which shows that the address was not the reason.
  EXPECT_TRUE(SYS_ConnectionMngr_C::Instance()->findConnection(first));
  SYS_DevicePrinter_C::removeChannel(first);
  EXPECT_TRUE(SYS_DevicePrinter_C::addBluetoothChannel(CFG_PRINTER_MODEL_RX20, 0, "00:11:22:33:44:66", "5926", second));
}

// ---- the printer query ----

// Answers every "I2" line it reads with the reply, until stopped.
class PrinterPeer {
 public:
  // The thread starts in the constructor body, when all members are initialised. It uses the Pty
  // by reference, so the Pty must be declared before the peer and outlive it.
  PrinterPeer(Pty& pty, std::string reply) : m_pty(pty), m_reply(std::move(reply)) {
    m_thread = std::thread([this] {
      std::string seen;
      while (!m_stop.load()) {
        // Waits at most 20 ms at a time, which bounds how long the destructor waits for the loop
        // to see the stop flag. Bytes are collected across reads because a query may arrive in
        // pieces.
        seen += m_pty.read(20);
        size_t at;
        while ((at = seen.find("I2\r\n")) != std::string::npos) {
          // Removes everything up to and including the four bytes of the query and keeps the rest,
          // so two queries in one read are counted and answered separately, and noise in front is
          // dropped.
          seen.erase(0, at + 4);
          ++queries;
          // An empty reply plays a silent printer: its queries are still read and counted, but
          // nothing is sent back.
          if (!m_reply.empty()) m_pty.write(m_reply);
        }
      }
    });
  }
  // Joins before the members go, as the thread uses them until it has seen the flag.
  ~PrinterPeer() {
    m_stop.store(true);
    m_thread.join();
  }
  std::atomic<int> queries{0};

 private:
  Pty& m_pty;
  std::string m_reply;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

TEST_F(DeviceObjects, PrinterQueryFindsTheModel) {
  Pty pty(root, "/dev/ttyUSB3");
  PrinterPeer peer(pty, "I2 A \"RX-31\"\r\n");
  int32_t model = -1;
  EXPECT_TRUE(SYS_DevicePrinter_C::detectDeviceType("/dev/ttyUSB3", model));
  // A printer that reports itself as RX-31 is taken as the RX30 model.
  EXPECT_EQ(model, CFG_PRINTER_MODEL_RX30);
  // At least one, not exactly one, because the query may be repeated before the reply has been
  // read.
  EXPECT_GE(peer.queries.load(), 1);
}

TEST_F(DeviceObjects, PrinterReplyOf32BytesIsNotExamined) {
  std::string reply = "I2 A \"RX-20\"\r\n";
  // The reply proper has 14 bytes, so 18 fillers bring it to 32. It still begins with a complete
  // RX-20 answer, so only the length can be the reason that it is not recognised.
  reply.append(32 - reply.size(), 'x');
  ASSERT_EQ(reply.size(), 32u);
  Pty pty(root, "/dev/ttyUSB3");
  PrinterPeer peer(pty, reply);
  int32_t model = -1;
  LogCapture log;
  EXPECT_FALSE(SYS_DevicePrinter_C::detectDeviceType("/dev/ttyUSB3", model));
  EXPECT_THAT(log.take(), HasSubstr("Printer check no response"));
  // The output goes from -1 to the "none" model, so a failed detection does write to it.
  EXPECT_EQ(model, CFG_PRINTER_MODEL_NONE);
}

TEST_F(DeviceObjects, SilentPrinterGivesFalseAfterTenTries) {
  Pty pty(root, "/dev/ttyUSB3");
  PrinterPeer peer(pty, "");
  int32_t model = -1;
  LogCapture log;
  EXPECT_FALSE(SYS_DevicePrinter_C::getDeviceDetail("/dev/ttyUSB3", "/sys/x", model));
  const std::string text = log.take();
  // Try 10 appears in the log and try 11 does not, which fixes the limit at ten. The two messages
  // after that come from the detection and from the detail call.
  EXPECT_THAT(text, HasSubstr("Check Printer 10"));
  EXPECT_THAT(text, Not(HasSubstr("Check Printer 11")));
  EXPECT_THAT(text, HasSubstr("Printer check no response"));
  EXPECT_THAT(text, HasSubstr("Detect printer type no response"));
}

TEST_F(DeviceObjects, PrinterReplyMatching) {
  struct Case {
    std::string reply;
    bool match;
    int32_t model;
  };
  // Text before the answer is accepted, but the closing CR LF must be complete: the RX-31 case
  // without its LF fails. RX-40 is well formed but not a known model. Where nothing matches, the
  // model reads 0, the value it started with.
  const std::vector<Case> cases{{"I2 A \"USB-RX10\"\r\n", true, 1}, {"noise I2 A \"RX-20\"\r\n", true, 2},
                                {"I2 A \"RX-30\"\r\n", true, 3},    {"I2 A \"RX-31\"\r", false, 0},
                                {"I2 A \"RX-40\"\r\n", false, 0},   {"", false, 0}};
  for (const Case& c : cases) {
    int32_t model = 0;
    EXPECT_EQ(SYS_DevicePrinter_C::MatchPrinterReply(c.reply.data(), c.reply.size(), model), c.match) << c.reply;
    EXPECT_EQ(model, c.model) << c.reply;
  }
  // Bytes after a NUL still count: the reply is the bytes read, not a string.
  const std::string withNul = std::string("\0", 1) + "I2 A \"RX-20\"\r\n";
  int32_t model = 0;
  // The size passed is 15, the NUL plus the 14 bytes of the answer; code that stopped at the NUL
  // would see an empty reply.
  EXPECT_TRUE(SYS_DevicePrinter_C::MatchPrinterReply(withNul.data(), withNul.size(), model));
}

// ---- USB sticks and the file share ----

class RecordingMounts : public SYS_MountPort_I {
 public:
  // Each call becomes one line of text with the flags as digits in the order read-only, write
  // cache, user owner. So "011" stands for writable, with write cache and user ownership.
  bool mount(const std::string& node, const std::string& mountPoint, const std::string& fileSystem, bool readOnly,
             bool writeCache, bool userOwner, const std::string& permissions) override {
    calls.push_back("mount " + node + " " + mountPoint + " " + fileSystem + " " + std::to_string(readOnly) +
                    std::to_string(writeCache) + std::to_string(userOwner) + " " + permissions);
    return true;
  }
  bool umount(const std::string& mountPoint) override {
    calls.push_back("umount " + mountPoint);
    return true;
  }
  bool remount(const std::string& mountPoint, bool readOnly, bool writeCache) override {
    calls.push_back("remount " + mountPoint + " " + std::to_string(readOnly) + std::to_string(writeCache));
    return true;
  }
  bool isReadOnly(const std::string&, bool& readOnly) override {
    // The value is set even when the call reports failure, so a caller that used it despite the
    // false would wrongly show the stick as read-only.
    readOnly = true;
    return readable;
  }
  std::vector<std::string> calls;
  bool readable{true};
};

class Sticks : public DeviceObjects {
 protected:
  void SetUp() override {
    DeviceObjects::SetUp();
    SYS_DeviceUSBStorage_C::SetMountPort(&mounts);
  }
  void TearDown() override {
    // The port is taken away first because mounts belongs to this fixture and ends with it; the
    // base TearDown then runs without it.
    SYS_DeviceUSBStorage_C::SetMountPort(nullptr);
    DeviceObjects::TearDown();
  }
  RecordingMounts mounts;
};

TEST_F(Sticks, Ext4IsMountedAsVfat) {
  const std::string mountPoint = "/media/dev/sda1";
  EXPECT_TRUE(SYS_DeviceUSBStorage_C::Connect("/dev/sda1", "ext4"));
  // The file system is changed from ext4 to vfat, and there is no umount line because the mount
  // point did not exist yet.
  EXPECT_THAT(mounts.calls, ElementsAre("mount /dev/sda1 " + mountPoint + " vfat 011 776"));
  // The recorder only writes text, so the directory must have been made by Connect. It lies below
  // the sandbox root, while the mount call carries the path without it.
  EXPECT_TRUE(std::filesystem::is_directory(root.path(mountPoint)));
  mounts.calls.clear();
  // Known kinds stay; an existing mount point is unmounted first.
  EXPECT_TRUE(SYS_DeviceUSBStorage_C::Connect("/dev/sda1", "exfat"));
  EXPECT_THAT(mounts.calls, ElementsAre("umount " + mountPoint, "mount /dev/sda1 " + mountPoint + " exfat 011 776"));
  EXPECT_FALSE(SYS_DeviceUSBStorage_C::Connect("", "vfat"));
}

TEST_F(Sticks, DetailsAndChannel) {
  CFG_DeviceUSBDisk_ST disk;
  // Asked before the stick is connected: the mount point is derived from the node name alone,
  // /media followed by /dev/sdb1.
  EXPECT_TRUE(SYS_DeviceUSBStorage_C::getDeviceDetail("/dev/sdb1", "/sys/x", disk));
  EXPECT_EQ(disk.name, "USB Disk");
  EXPECT_EQ(disk.kind, 2);
  EXPECT_TRUE(disk.readOnly);
  EXPECT_EQ(disk.mountPoint, "/media/dev/sdb1");
  mounts.readable = false;
  EXPECT_TRUE(SYS_DeviceUSBStorage_C::getDeviceDetail("/dev/sdb1", "/sys/x", disk));
  // When the state cannot be read the details are still delivered, and the stick counts as
  // writable.
  EXPECT_FALSE(disk.readOnly);

  ASSERT_TRUE(SYS_DeviceUSBStorage_C::Connect("/dev/sdb1", "vfat"));
  int id = -1;
  EXPECT_TRUE(SYS_DeviceUSBStorage_C::addChannel("/dev/sdb1", disk.mountPoint, id));
  EXPECT_EQ(SYS_ConnectionMngr_C::Instance()->getLogicTypeByConnectionId(id), QZ_DEVICE_LOGICAL_USB_STORAGE);
  SYS_DeviceUSBStorage_C::removeChannel(id);
  EXPECT_TRUE(SYS_DeviceUSBStorage_C::Disconnect("/dev/sdb1"));
  // Disconnect also removes the mount point directory, not just the mount.
  EXPECT_FALSE(std::filesystem::exists(root.path(disk.mountPoint)));
  EXPECT_TRUE(SYS_DeviceUSBStorage_C::Remount(disk.mountPoint, true));
  // The two digits are read-only, as asked, and write cache, which is on without being requested
  // here.
  EXPECT_EQ(mounts.calls.back(), "remount " + disk.mountPoint + " 11");
}

// The command service on a private bus plays mount.cifs: a mount line adds the share
// to the sandbox mount table unless the mount is to fail.
class FileShares : public DeviceObjects {
 protected:
  void SetUp() override {
    DeviceObjects::SetUp();
    // Starts with the root file system only, so a share is listed as mounted only after the
    // responder has added it.
    root.writeFile("/proc/mounts", "/dev/root / ext4 rw 0 0\n");
    service.setCommandResponder([this](const std::string& line) -> int32_t {
      // A prefix test that includes the space: "umount ..." does not match and is answered with 0,
      // like every other command. The table line added for a share therefore stays after an
      // unmount.
      if (line.rfind("mount ", 0) != 0) return 0;
      // Fails before the table is touched, so a failed mount leaves no trace in it.
      if (failMount.load()) return -1;
      const std::string table = TestSupport::readWholeFile(root.path("/proc/mounts"));
      root.writeFile("/proc/mounts", table + "//nas/results " + mountPoint() + " cifs rw 0 0\n");
      return 0;
    });
  }
  std::string mountPoint() const { return root.path(DEV_FileServer_C::kMountPoint); }
  static SYS_Service_ST share(const std::string& server) {
    SYS_Service_ST service;
    service.interfaceType = CFG_INTERFACE_NETWORK;
    service.deviceNodeName = "fileshare";
    service.serverName = server;
    service.shareName = "results";
    return service;
  }
  // The service is built on the bus, so the bus has to be declared before it and is destroyed
  // after it.
  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  // Atomic because the responder may run on another thread than the test that sets the flag.
  std::atomic<bool> failMount{false};
};

TEST_F(FileShares, FailedOpensAreFollowedByDestroyed) {
  struct Row {
    const char* name;
    std::string server;
    bool failMount;
    // The service's command list is not cleared between rows, unlike the recorder, so the count is
    // cumulative.
    long mounts;  // so far
  };
  const Row rows[] = {
      {"no server name", "", false, 0},
      {"mount fails", "nas", true, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    recorder.clear();
    failMount.store(row.failMount);
    int id = -1;
    EXPECT_FALSE(SYS_ServiceFileServer_C::addChannel(share(row.server), id));
    // A created event was sent, yet the caller's id stays untouched: a failed open hands out no
    // id.
    EXPECT_EQ(id, -1);
    const auto events = recorder.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_THAT(events[0], HasSubstr("created"));
    EXPECT_THAT(events[1], HasSubstr("destroyed"));
    EXPECT_FALSE(registered(QZ_DEVICE_TYPE_NETWORK, "fileshare"));
    // The removal after the failed open unmounts; a mount line only comes with a server.
    const auto commands = service.commands();
    // The prefix with its space counts mount lines only; the umount lines from the clean-up do not
    // match.
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                            [](const std::string& line) { return line.rfind("mount ", 0) == 0; }),
              row.mounts);
  }
}

TEST_F(FileShares, AMountedShareIsAChannelUntilRemoved) {
  int id = -1;
  ASSERT_TRUE(SYS_ServiceFileServer_C::addChannel(share("nas"), id));
  EXPECT_EQ(SYS_ConnectionMngr_C::Instance()->getLogicTypeByConnectionId(id), QZ_DEVICE_LOGICAL_FILE_SHARE);
  EXPECT_TRUE(registered(QZ_DEVICE_TYPE_NETWORK, "fileshare"));
  auto commands = service.commands();
  ASSERT_EQ(commands.size(), 1u);
  // Server and share are quoted separately, with the slashes outside the quotes. The options after
  // the mount point are left open by the substring match.
  EXPECT_THAT(commands[0], HasSubstr("mount -t cifs //'nas'/'results' " + Utilities::shell_quote(mountPoint())));
  SYS_ServiceFileServer_C::removeChannel(id);
  EXPECT_FALSE(registered(QZ_DEVICE_TYPE_NETWORK, "fileshare"));
  commands = service.commands();
  // The list still holds the mount line, so 2 means that the removal sent exactly one command.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[1], "umount -f -O async " + Utilities::shell_quote(mountPoint()));
}

TEST_F(DeviceObjects, SecondDisplayPowerBeforeAnyDisplayIsFalse) {
  LogCapture log;
  // No display has been added in this test, so there is nothing to switch and the state reads as
  // off.
  EXPECT_FALSE(SYS_DeviceSecondDisplay_C::SetPowerPin(true));
  EXPECT_THAT(log.take(), HasSubstr("Second display has been removed!"));
  EXPECT_FALSE(SYS_DeviceSecondDisplay_C::GetSecondDispalyOnOff());
}

TEST_F(DeviceObjects, SecondDisplayIsPowerCycledRememberedAndReleased) {
  // Has to be in place before the channel is added, since adding it already switches the power
  // pin.
  peripheral_test::FakeGPIOInstalled gpio;
  root.writeFile("/dev/gpiochip1", "");
  ASSERT_TRUE(SYS_TimerScheduler_C::Instance()->Init());
  Pty pty(root, "/dev/ttyUSB5");
  // The counter belongs to a process-wide object and may have been raised by other tests, so only
  // the difference is checked later.
  const int stops = CMD_XD11_process_C::Instance()->Stops();
  int id = -1;
  ASSERT_TRUE(SYS_DeviceSecondDisplay_C::addRS232Channel("/dev/ttyUSB5", false, id));
  EXPECT_TRUE(SYS_DeviceSecondDisplay_C::GetSecondDispalyOnOff());
  // Off, then on again after the 2 s.
  const auto history = gpio.fake->History();
  // Stops the test here if there are too few entries, because front() and back() on an empty
  // history would be undefined.
  ASSERT_GE(history.size(), 2u);
  EXPECT_EQ(history.front().level, 0);
  EXPECT_EQ(history.back().level, 1);
  // 100 ms below the nominal 2 s leaves room for timer inaccuracy. The history was taken right
  // after addRS232Channel, so the whole cycle must be over when that call returns.
  EXPECT_GE(history.back().at - history.front().at, std::chrono::milliseconds(1900));
  EXPECT_EQ(SYS_ConnectionMngr_C::Instance()->getLogicTypeByConnectionId(id), QZ_DEVICE_LOGICAL_SECOND_DISPLAY);
  EXPECT_TRUE(SYS_DeviceSecondDisplay_C::SetPowerPin(false));

  EXPECT_TRUE(SYS_DeviceSecondDisplay_C::removeChannel(id));
  EXPECT_FALSE(SYS_DeviceSecondDisplay_C::GetSecondDispalyOnOff());
  // Exactly one stop for the removal, neither none nor a repeated one.
  EXPECT_EQ(CMD_XD11_process_C::Instance()->Stops(), stops + 1);
  EXPECT_EQ(gpio.fake->History().back().level, 0);
  // After the removal the state is as it was before any display: switching on is refused.
  EXPECT_FALSE(SYS_DeviceSecondDisplay_C::SetPowerPin(true));
  EXPECT_FALSE(SYS_ConnectionMngr_C::Instance()->findConnection(id));
  // Pairs with the Init at the start of the test, so the scheduler does not run on into later
  // tests.
  SYS_TimerScheduler_C::Release();
}

TEST_F(DeviceObjects, NetworkPrinterAndFootSwitchChannels) {
  int id = -1;
  ASSERT_TRUE(SYS_DevicePrinter_C::addNetworkChannel(CFG_PRINTER_MODEL_RX30, "Network Printer", CFG_LINEEND_LF,
                                                     "192.168.1.20", 9100, id));
  // The cast gives null if the factory chose another class or if the id is unknown; the check
  // below covers both.
  auto printer =
      std::dynamic_pointer_cast<DEV_NetworkPrinterDevice_C>(DEV_CommDeviceMngr_C::Instance()->GetDevicePointer(id));
  ASSERT_TRUE(printer);
  DEV_PrinterType_E type = DEV_PRINTER_TYPE_NONE;
  EXPECT_TRUE(printer->getPrinterType(type));
  // The configured model arrives as the device's own printer type without a query like the one
  // used for serial printers.
  EXPECT_EQ(type, DEV_PRINTER_TYPE_RX30);
  EXPECT_EQ(printer->GetLineEnd(), QZ_DEVICE_EOL_LF);

  Pty pty(root, "/dev/ttyUSB6");
  // The id of the printer is overwritten here; its channel stays open until TearDown disconnects
  // all channels.
  ASSERT_TRUE(SYS_DeviceFootSwitch_C::addRS232Channel("/dev/ttyUSB6", true, CFG_BAUD_9600, CFG_BITS_8_NO, 0, 0, 0, id));
  EXPECT_EQ(SYS_ConnectionMngr_C::Instance()->getLogicTypeByConnectionId(id), QZ_DEVICE_LOGICAL_FOOT_SWITCH);
  EXPECT_TRUE(registered(QZ_DEVICE_TYPE_FOOT_SWITCH, "/dev/ttyUSB6"));
}

}  // namespace
