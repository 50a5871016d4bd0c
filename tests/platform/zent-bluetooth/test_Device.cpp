/*
 * Drives BluezDevice against a mocked BlueZ on a test bus, and RfComm first without its service,
 * then with a mocked one. The fixture sets up the bus, a mock with one adapter and one device, and
 * a connection whose event loop runs on its own thread. Tests change properties in the mock, and
 * the signals cross the bus to recorders on that thread, so a test waits for a number of events
 * before it compares them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>

#include <condition_variable>
#include <mutex>

#include "BluezMock.h"
#include "zent-bluetooth/Device.h"
#include "zent-bluetooth/Exception.h"
#include "zent-bluetooth/Profile.h"
#include "zent-bluetooth/RfComm.h"

namespace bt = qz::zent::bluetooth;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using TestSupport::BluezMock;
using TestSupport::DbusMock;
using TestSupport::DbusMockSpec;
using TestSupport::DbusTestBus;

namespace {

constexpr const char* kSpp = "00001101-0000-1000-8000-00805f9b34fb";

// Stores one text per callback in order of arrival. Callbacks come on the connection's event loop
// thread while the test thread reads, so both sides take the mutex.
class StatusRecorder : public bt::Device::IConnectionStatusListener {
 public:
  void OnConnectionStatusChanged(const bt::IDeviceInfo& info, bt::Device::ConnectionStatus status) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_seen.push_back(info.GetAddress() + (status == bt::Device::Connected ? " connected" : " disconnected"));
    m_changed.notify_all();
  }
  // Returns true once at least count events are stored, including those that came before the call,
  // and false after ten seconds. It does not rule out that more events follow.
  bool waitFor(size_t count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, 10s, [&] { return m_seen.size() >= count; });
  }
  std::vector<std::string> seen() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_seen;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_seen;
};

class DeviceTest : public ::testing::Test {
 protected:
  DeviceTest() : bus(TestSupport::BluezBusOptions()), bluez(bus), connection(sdbus::createSystemBusConnection()) {
    bluez.AddAdapter("hci0");
    path = bluez.AddDevice("hci0", "00:12:6F:AA:BB:CC", "Strip printer");
    connection->enterEventLoopAsync();
  }
  // Stops the loop thread before the members are destroyed, so no callback is dispatched while the
  // fixture is being taken apart.
  ~DeviceTest() override { connection->leaveEventLoop(); }

  void SetConnected(bool connected) { bluez.SetDeviceProperty(path, "Connected", sdbus::Variant(connected)); }
  // The order of the members matters: the mock and the connection need a running bus when they are
  // built, and are destroyed before it in reverse order.
  DbusTestBus bus;
  BluezMock bluez;
  std::shared_ptr<sdbus::IConnection> connection;
  std::string path;
};

}  // namespace

TEST_F(DeviceTest, ReadsItsInformationFromBluez) {
  bt::BluezDevice device(connection, "org.bluez", path);
  EXPECT_EQ(device.GetObjectPath(), path);
  EXPECT_EQ(device.GetInfo().GetAddress(), "00:12:6F:AA:BB:CC");
  EXPECT_EQ(device.GetInfo().GetName(), "Strip printer");
  EXPECT_FALSE(device.GetInfo().IsPaired());
  EXPECT_EQ(device.GetConnectionStatus(), bt::Device::Disconnected);
  SetConnected(true);
  EXPECT_EQ(device.GetConnectionStatus(), bt::Device::Connected);

  // A well-formed path of an absent device: the getters' failure values.
  bt::BluezDevice absent(connection, "org.bluez", "/org/bluez/hci0/dev_00_00_00_00_00_01");
  EXPECT_EQ(absent.GetInfo().GetName(), "");
  EXPECT_FALSE(absent.GetInfo().IsConnected());
  EXPECT_TRUE(device != absent);
  // The paths differ in the adapter, hci1 against hci0, but share the address 00:12:6F:AA:BB:CC.
  // Equality therefore cannot rest on the object path, and it holds although hci1 was not added to
  // the mock.
  EXPECT_TRUE(device == bt::BluezDevice(connection, "org.bluez", "/org/bluez/hci1/dev_00_12_6F_AA_BB_CC"));
}

TEST_F(DeviceTest, TwoConnectedSignalsNotifyOnce) {
  bt::BluezDevice device(connection, "org.bluez", path);
  auto recorder = std::make_shared<StatusRecorder>();
  device.RegisterConnectionStatusListener(recorder);
  SetConnected(true);
  SetConnected(true);
  SetConnected(false);
  // Three changes are sent, but two events are expected. If the repeated true were reported, the
  // second entry would be "connected" and the comparison below would fail, so waiting for two is
  // enough.
  ASSERT_TRUE(recorder->waitFor(2));
  EXPECT_THAT(recorder->seen(), ElementsAre("00:12:6F:AA:BB:CC connected", "00:12:6F:AA:BB:CC disconnected"));
}

TEST_F(DeviceTest, TheFirstListenerStartsFromTheCurrentStatus) {
  SetConnected(true);
  bt::BluezDevice device(connection, "org.bluez", path);
  auto recorder = std::make_shared<StatusRecorder>();
  device.RegisterConnectionStatusListener(recorder);
  // Registration has taken the connected status as its starting point, so this repeated true is no
  // change. Were it reported, "connected" would be the first entry instead of "disconnected".
  SetConnected(true);
  SetConnected(false);
  ASSERT_TRUE(recorder->waitFor(1));
  EXPECT_THAT(recorder->seen(), ElementsAre("00:12:6F:AA:BB:CC disconnected"));

  // Removed listeners hear nothing; the other one goes on.
  auto second = std::make_shared<StatusRecorder>();
  device.RegisterConnectionStatusListener(second);
  device.UnregisterConnectionStatusListener(recorder);
  SetConnected(true);
  // This wait proves that the signal was delivered. Without it, a count of 1 in the removed
  // recorder could just mean that nothing had arrived yet.
  ASSERT_TRUE(second->waitFor(1));
  EXPECT_THAT(recorder->seen(), testing::SizeIs(1));
}

TEST_F(DeviceTest, ACopyHasItsOwnListenerAndOutlivesItsOriginal) {
  auto original = std::make_unique<bt::BluezDevice>(connection, "org.bluez", path);
  auto originalRecorder = std::make_shared<StatusRecorder>();
  original->RegisterConnectionStatusListener(originalRecorder);
  bt::BluezDevice copy(*original);
  auto recorder = std::make_shared<StatusRecorder>();
  copy.RegisterConnectionStatusListener(recorder);

  SetConnected(true);
  ASSERT_TRUE(recorder->waitFor(1));
  // Both recorders must have their event before the original is destroyed, or its listener might
  // miss the signal and this wait would run out.
  ASSERT_TRUE(originalRecorder->waitFor(1));
  original.reset();
  // With the original gone, this change can reach the recorder only through the copy's own
  // subscription.
  SetConnected(false);
  ASSERT_TRUE(recorder->waitFor(2));
  EXPECT_THAT(recorder->seen(), ElementsAre("00:12:6F:AA:BB:CC connected", "00:12:6F:AA:BB:CC disconnected"));
  EXPECT_EQ(copy.GetInfo().GetName(), "Strip printer");
}

TEST_F(DeviceTest, OnlyTheSerialPortUuidGivesAProfile) {
  bt::BluezDevice device(connection, "org.bluez", path);
  EXPECT_THAT(device.GetProfiles(), IsEmpty());
  bluez.SetDeviceProperty(path, "UUIDs",
                          sdbus::Variant(std::vector<std::string>{"0000110a-0000-1000-8000-00805f9b34fb", kSpp}));
  // GetProfiles prints each UUID it looks at, also the one that gives no profile, so the capture
  // has to start before the call.
  testing::internal::CaptureStdout();
  const auto profiles = device.GetProfiles();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            std::string("uuid: 0000110a-0000-1000-8000-00805f9b34fb\nuuid: ") + kSpp + "\n");
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_EQ(profiles[0]->GetUuid(), "00001101-0000-1000-8000-00805F9B34FB");
}

TEST_F(DeviceTest, PairErrorsBecomeTheLibrarysExceptions) {
  bt::BluezDevice device(connection, "org.bluez", path);
  // The last text is Python that the mock runs as the method body. The raised exception goes back
  // as a D-Bus error with that name, from which Pair chooses its own exception type.
  bluez.mock().addMethod(
      "org.bluez.Device1", "Pair", "", "",
      "raise dbus.exceptions.DBusException('Timed out', name='org.bluez.Error.AuthenticationTimeout')", path);
  try {
    device.Pair();
    ADD_FAILURE() << "Pair succeeded";
  } catch (const bt::AuthenticationException& e) {
    EXPECT_THAT(e.what(), testing::EndsWith("authentication error"));
  }
  // Replaces the method body on the same path. InProgress has no exception type of its own, so the
  // general one carries the error name and message along.
  bluez.mock().addMethod("org.bluez.Device1", "Pair", "", "",
                         "raise dbus.exceptions.DBusException('Busy', name='org.bluez.Error.InProgress')", path);
  try {
    device.Pair();
    ADD_FAILURE() << "Pair succeeded";
  } catch (const bt::PairingException& e) {
    EXPECT_STREQ(e.what(), "[qz.zent.bluetooth.ExceptionPairing] [org.bluez.Error.InProgress] Busy");
  }
  // The stock Pair pairs the device.
  bluez.mock().addMethod("org.bluez.Device1", "Pair", "", "", "", path);
  EXPECT_NO_THROW(device.Pair());
  // Disconnecting a device that is not connected throws nothing.
  EXPECT_NO_THROW(device.Disconnect());
}

TEST(RfComm, WithoutTheServiceTheCallsFailAsOperationFailed) {
  DbusTestBus bus;
  // Built outside the try block: creating a link must work without the service, and the failure
  // comes with the first call.
  bt::RfComm link("00:12:6F:AA:BB:CC");
  const char* expected = "[qz.zent.bluetooth.OperationFailedException] failed to connect the dbus-service";
  try {
    link.Connect();
    ADD_FAILURE() << "Connect succeeded";
  } catch (const bt::OperationFailedException& e) {
    EXPECT_STREQ(e.what(), expected);
  }
  // A missing service throws even here. The answer false is kept for a service that replies that
  // the address is not connected, as for the second link in the next test.
  EXPECT_THROW(link.IsConnected(), bt::OperationFailedException);
  EXPECT_THROW(link.GetSerialPortName(), bt::OperationFailedException);
  EXPECT_THROW(link.Disconnect(), bt::OperationFailedException);
}

TEST(RfComm, AskTheServiceForEveryAnswer) {
  // The service's policy lets callers use its own interface only; the test fills the mock.
  TestSupport::DbusTestBusOptions options;
  options.extraPolicy = R"(<allow send_destination="com.qz.zent.bluetooth"/>)";
  DbusTestBus bus(options);
  DbusMock service(
      bus, DbusMockSpec::bareObject("com.qz.zent.bluetooth", "/com/qz/zent/bluetooth", "com.qz.zent.bluetooth"));
  // One method body gives both outcomes: the address of the first link passes, and another address
  // gets an error reply.
  service.addMethod("com.qz.zent.bluetooth", "Connect", "s", "",
                    "if args[0] != '00:12:6F:AA:BB:CC': raise dbus.exceptions.DBusException("
                    "'rfcomm - failed to connect bt device', name='com.qz.zent.bluetooth.Error')");
  service.addMethod("com.qz.zent.bluetooth", "Disconnect", "s", "", "");
  service.addMethod("com.qz.zent.bluetooth", "IsConnected", "s", "b", "ret = args[0] == '00:12:6F:AA:BB:CC'");
  service.addMethod("com.qz.zent.bluetooth", "GetSerialPortName", "s", "s", "ret = '/dev/rfcomm1'");

  bt::RfComm link("00:12:6F:AA:BB:CC");
  link.Connect();
  EXPECT_TRUE(link.IsConnected());
  EXPECT_EQ(link.GetSerialPortName(), "/dev/rfcomm1");
  link.Disconnect();
  EXPECT_THAT(service.calls("Connect"), ElementsAre("Connect \"00:12:6F:AA:BB:CC\""));
  EXPECT_THAT(service.calls("Disconnect"), ElementsAre("Disconnect \"00:12:6F:AA:BB:CC\""));

  bt::RfComm away("00:12:6F:00:00:01");
  try {
    away.Connect();
    ADD_FAILURE() << "Connect succeeded";
  } catch (const bt::ConnectingException& e) {
    // The service's own error text does not appear here; the client replaces it with a fixed
    // message.
    EXPECT_STREQ(e.what(), "[qz.zent.bluetooth.ExceptionConnecting] could not connect to device");
  }
  EXPECT_FALSE(away.IsConnected());

  // The device connects through its serial port profile only.
  bt::SppProfile profile("00:12:6F:AA:BB:CC");
  // Nothing was connected through this object. The answer comes from the service, which goes by
  // the address.
  EXPECT_TRUE(profile.IsConnected());
  EXPECT_EQ(profile.GetSystemName(), "/dev/rfcomm1");
}
