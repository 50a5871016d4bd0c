#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "DbusMock.h"
#include "DbusTestBus.h"

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TestSupport::DbusMock;
using TestSupport::DbusTestBus;

namespace {

constexpr const char* kTimedated = "org.freedesktop.timedate1";

}  // namespace

TEST(DbusMock, PlaysATemplateAndLogsTheCallsItGets) {
  DbusTestBus bus;
  DbusMock timedated(bus, TestSupport::DbusMockSpec::fromTemplate(kTimedated, "/org/freedesktop/timedate1", "timedated",
                                                                  R"({"NTP": false})"));
  auto proxy = sdbus::createProxy(kTimedated, "/org/freedesktop/timedate1");
  EXPECT_FALSE(proxy->getProperty("NTP").onInterface(kTimedated).get<bool>());

  proxy->callMethod("SetTimezone").onInterface(kTimedated).withArguments(std::string("Europe/Berlin"), false);
  proxy->callMethod("SetTime").onInterface(kTimedated).withArguments(int64_t{1717236000000000}, false, false);
  EXPECT_EQ(proxy->getProperty("Timezone").onInterface(kTimedated).get<std::string>(), "Europe/Berlin");
  EXPECT_THAT(timedated.calls("SetTimezone"), ElementsAre("SetTimezone \"Europe/Berlin\" False"));
  EXPECT_THAT(timedated.calls("SetTime"), ElementsAre("SetTime 1717236000000000 False False"));

  timedated.clearCalls();
  EXPECT_THAT(timedated.calls("SetTime"), IsEmpty());
}

TEST(DbusMock, ABareObjectGetsTheMethodsAndSignalsOfTheTest) {
  DbusTestBus bus;
  DbusMock mock(
      bus, TestSupport::DbusMockSpec::bareObject("org.example.Mocked", "/org/example/Mocked", "org.example.Mocked"));
  mock.addMethod("org.example.Mocked", "Twice", "i", "i", "ret = args[0] * 2");
  mock.addMethod("org.example.Mocked", "Refuse", "", "",
                 "raise dbus.exceptions.DBusException('no', name='org.example.Error.Refused')");

  auto proxy = sdbus::createProxy("org.example.Mocked", "/org/example/Mocked");
  std::mutex mutex;
  std::condition_variable changed;
  std::string received;
  proxy->uponSignal("Happened").onInterface("org.example.Mocked").call([&](const std::string& what) {
    std::lock_guard<std::mutex> lock(mutex);
    received = what;
    changed.notify_all();
  });
  proxy->finishRegistration();

  int32_t twice = 0;
  proxy->callMethod("Twice").onInterface("org.example.Mocked").withArguments(int32_t{21}).storeResultsTo(twice);
  EXPECT_EQ(twice, 42);
  try {
    proxy->callMethod("Refuse").onInterface("org.example.Mocked");
    ADD_FAILURE() << "Refuse did not fail";
  } catch (const sdbus::Error& e) {
    EXPECT_EQ(e.getName(), "org.example.Error.Refused");
  }
  EXPECT_TRUE(mock.waitForCalls("Twice", 1, 10s));
  EXPECT_THAT(mock.calls("Twice"), ElementsAre("Twice 21"));
  // The error it raised is logged, but it is no second call.
  EXPECT_THAT(mock.calls("Refuse"), ElementsAre("Refuse"));

  mock.emitSignal("org.example.Mocked", "Happened", "s", {sdbus::Variant(std::string("now"))});
  std::unique_lock<std::mutex> lock(mutex);
  EXPECT_TRUE(changed.wait_for(lock, 10s, [&] { return received == "now"; }));
}

TEST(DbusMock, RefusesToStartWhenTheAddressNamesAnotherBus) {
  DbusTestBus bus;
  const std::string own = bus.address();
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/run/dbus/system_bus_socket", 1);
  EXPECT_THROW(
      DbusMock(bus, TestSupport::DbusMockSpec::fromTemplate(kTimedated, "/org/freedesktop/timedate1", "timedated")),
      std::runtime_error);
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", own.c_str(), 1);
  EXPECT_FALSE(bus.nameHasOwner(kTimedated));
}
