/*
 * Runs the driver with its real client against a mock service, so a configuration is followed all
 * the way to the D-Bus calls it causes. Property changes in the mock travel back as link events,
 * which arrive asynchronously, so the observer is locked and the tests wait for a number of
 * events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "NmMockFixture.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"

using namespace std::chrono_literals;
using namespace NetworkTest;
using namespace PlatformCore::device;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class Observer : public DEV_NetworkObserver_I {
 public:
  void OnNetWorkStatusChanged(bool up) override {
    std::lock_guard lock(m_mutex);
    m_seen.push_back(up);
    m_changed.notify_all();
  }
  bool waitFor(size_t n) {
    std::unique_lock lock(m_mutex);
    // The predicate counts stored events, so one that arrives before the wait begins is not
    // missed. The time limit makes a lost event fail the test instead of hanging it.
    return m_changed.wait_for(lock, 10s, [&] { return m_seen.size() >= n; });
  }
  std::vector<bool> seen() {
    std::lock_guard lock(m_mutex);
    return m_seen;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<bool> m_seen;
};

}  // namespace

class NetworkOperationMock : public NmMockTest {
 protected:
  // Bit 0x10000 is what the tests toggle: 0x10001 is reported as link up, 0x1 as link down.
  void flags(const std::string& id, uint32_t value) { setDevice(id, {{"InterfaceFlags", sdbus::Variant(value)}}); }
};

TEST_F(NetworkOperationMock, InitSendsDhcpAndAStaticChangeReachesTheProfile) {
  addDevice("1", "end0", 1, 0x1, "AA:BB:CC:DD:EE:FF");
  addConnection(Profile("end0", "manual"));
  DEV_NetworkOperation_C driver(std::make_unique<DEV_NetworkClient_C>());
  NetworkAdapterIPConfigurations config;
  config.ethernetEnabled = true;
  config.dhcpEnabled = true;
  config.hostName = "-";
  driver.Init(nullptr, config);
  auto updates = nm.calls("Update");
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_THAT(updates[0], HasSubstr("\"method\": \"auto\""));

  // Drops the calls made by Init, so the counts below belong to the static change alone.
  nm.clearCalls();
  config.dhcpEnabled = false;
  config.ipAddress = "192.168.1.20";
  config.netMask = "255.255.255.0";
  config.defaultGateway = "192.168.1.1";
  EXPECT_TRUE(driver.SetIP4Configuration(config));
  updates = nm.calls("Update");
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_THAT(updates[0], HasSubstr("[[" + std::to_string(Wire(192, 168, 1, 20)) + ", 24, "));
  EXPECT_EQ(nm.calls("ActivateConnection").size(), 2u);  // EnableEthernet, then the settings
}

TEST_F(NetworkOperationMock, LinkChangesReachTheObserversOnce) {
  const std::string id = addDevice("1", "end0", 1, 0x1);
  // Declared before the driver and so destroyed after it, which keeps the observer alive while the
  // driver can still report to it.
  Observer observer;
  DEV_NetworkOperation_C driver(std::make_unique<DEV_NetworkClient_C>());
  NetworkAdapterIPConfigurations config;
  config.ethernetEnabled = true;
  config.dhcpEnabled = true;
  config.hostName = "-";
  driver.Init(&observer, config);  // down at start: silent
  flags(id, 0x10001);
  ASSERT_TRUE(observer.waitFor(1));
  flags(id, 0x10001);
  flags(id, 0x1);
  ASSERT_TRUE(observer.waitFor(2));
  // A repeat should produce nothing, and that cannot be waited for. The change after it serves as
  // a marker: an event wrongly sent for a repeat would stand before it in the list.
  flags(id, 0x1);
  flags(id, 0x10001);  // end marker
  ASSERT_TRUE(observer.waitFor(3));
  EXPECT_THAT(observer.seen(), ElementsAre(true, false, true));
}
