/*
 * Exercises the adapter side of the Bluetooth library against a mocked BlueZ on a private bus. The
 * tests change the mock's world through BluezMock and watch the result through the library: return
 * values, exceptions with their exact text, or the notifications that a DiscoveryRecorder
 * collects. Notifications about later changes arrive on another thread, so a test waits for a
 * count before it reads the list. The last two tests are about lifetimes: adapters destroyed in
 * the middle of notifications, and a bus that vanishes before its users.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "BluezMock.h"
#include "zent-bluetooth/Adapter.h"
#include "zent-bluetooth/AuthenticationAdaptor.h"
#include "zent-bluetooth/Exception.h"

namespace bt = qz::zent::bluetooth;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using TestSupport::BluezMock;
using TestSupport::DbusTestBus;

namespace {

// Turns each notification into one line, such as "+00:12:6F:AA:BB:CC Strip printer" for an added
// device and a leading "-" for a removed one. The mutex guards the list between the notifying
// thread and the test.
class DiscoveryRecorder : public bt::IDiscoveryListener {
 public:
  void OnDeviceAdded(const bt::IDeviceInfo& info) override { Record("+" + info.GetAddress() + " " + info.GetName()); }
  void OnDeviceRemoved(const bt::IDeviceInfo& info) override { Record("-" + info.GetAddress() + " " + info.GetName()); }
  // True as soon as at least count lines have been seen since construction, false after 10 s.
  // Lines seen earlier count too, so after two known devices the next new one is waitFor(3).
  bool waitFor(size_t count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, 10s, [&] { return m_seen.size() >= count; });
  }
  // Returns a copy, so the caller can inspect it while further notifications arrive.
  std::vector<std::string> seen() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_seen;
  }

 private:
  void Record(const std::string& what) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_seen.push_back(what);
    m_changed.notify_all();
  }
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_seen;
};

// A device that no adapter handed out. It does nothing, and serves to show that RemoveDevice turns
// down such objects.
class ForeignDevice : public bt::Device {
 public:
  void Connect() override {}
  void Disconnect() override {}
  ConnectionStatus GetConnectionStatus() const override { return Disconnected; }
  void Pair() override {}
  std::vector<std::shared_ptr<bt::IProfile>> GetProfiles() override { return {}; }
};

// Each test gets a fresh bus with one adapter, hci0. The bus is declared before the mock because
// the mock is built on it and must be gone first.
class AdapterTest : public ::testing::Test {
 protected:
  AdapterTest() : bus(TestSupport::BluezBusOptions()), bluez(bus) { bluez.AddAdapter("hci0"); }

  DbusTestBus bus;
  BluezMock bluez;
};

}  // namespace

// The bus runs but no mock is started on it, so nobody owns org.bluez. The expected result is an
// empty list, not an exception.
TEST(BluetoothManager, WithoutBluezThereAreNoAdapters) {
  DbusTestBus bus;
  EXPECT_THAT(bt::BluetoothManager::GetAvailableAdapters(), IsEmpty());
}

TEST_F(AdapterTest, ListsTheAdaptersInPathOrder) {
  bluez.AddAdapter("hci1");
  EXPECT_THAT(bt::BluetoothManager::GetAvailableAdapters(), ElementsAre("hci0", "hci1"));
}

TEST_F(AdapterTest, CreatesAnAdapterByNameOrPath) {
  EXPECT_EQ(bt::BluetoothManager::CreateAdapter("hci0")->GetName(), "/org/bluez/hci0");
  EXPECT_EQ(bt::BluetoothManager::CreateAdapter("/org/bluez/hci0")->GetName(), "/org/bluez/hci0");
  try {
    // A hyphen is not allowed in a D-Bus object path, so this name fails at creation, before any
    // call to BlueZ.
    bt::BluetoothManager::CreateAdapter("hci-0");
    ADD_FAILURE() << "hci-0 accepted";
  } catch (const bt::InvalidArgumentException& e) {
    EXPECT_STREQ(e.what(), "[qz.zent.bluetooth.InvalidArgumentException] adapter hci-0 not found.");
  }
  // Well formed but absent: the first call fails.
  auto absent = bt::BluetoothManager::CreateAdapter("hci7");
  try {
    absent->IsPowered();
    ADD_FAILURE() << "absent adapter answered";
  } catch (const bt::OperationFailedException& e) {
    EXPECT_THAT(e.what(), testing::StartsWith("[qz.zent.bluetooth.OperationFailedException] [org.freedesktop."));
  }
}

TEST_F(AdapterTest, PassesThePropertiesThrough) {
  auto adapter = bt::BluetoothManager::CreateAdapter("hci0");
  // Both values are set in turn, so a getter that returned a constant would fail one of the two
  // checks.
  adapter->SetPower(false);
  EXPECT_FALSE(adapter->IsPowered());
  adapter->SetPower(true);
  EXPECT_TRUE(adapter->IsPowered());
  adapter->SetDiscoverable(true);
  EXPECT_TRUE(adapter->IsDiscoverable());
  adapter->SetDiscoverableTimeout(0);
  EXPECT_EQ(adapter->GetDiscoverableTimeout(), 0u);
  adapter->SetDiscoverableTimeout(300);
  EXPECT_EQ(adapter->GetDiscoverableTimeout(), 300u);
  adapter->SetPairable(false);
  EXPECT_FALSE(adapter->IsPairable());
}

TEST_F(AdapterTest, ScanReportsKnownDevicesInPathOrderThenNewOnes) {
  // Added against path order: 34:C9 goes in first, yet 00:12 must be reported first.
  bluez.AddDevice("hci0", "34:C9:F0:01:02:03", "Label printer");
  bluez.AddDevice("hci0", "00:12:6F:AA:BB:CC", "Strip printer");
  auto adapter = bt::BluetoothManager::CreateAdapter("hci0");
  DiscoveryRecorder recorder;
  adapter->StartScan(recorder);
  // Read without waiting: StartScan has reported the known devices by the time it returns.
  EXPECT_THAT(recorder.seen(), ElementsAre("+00:12:6F:AA:BB:CC Strip printer", "+34:C9:F0:01:02:03 Label printer"));
  EXPECT_TRUE(bluez.mock().waitForCalls("StartDiscovery", 1, 10s));

  bluez.AddDevice("hci0", "00:1A:7D:DA:71:13", "Phone");
  // A device added during the scan is reported asynchronously, so the test has to wait for it.
  ASSERT_TRUE(recorder.waitFor(3));
  EXPECT_EQ(recorder.seen()[2], "+00:1A:7D:DA:71:13 Phone");

  // Silenced, although discovery goes on.
  adapter->StartScan();
  bluez.AddDevice("hci0", "00:1A:7D:DA:71:14", "Tablet");
  adapter->StopScan();
  EXPECT_THAT(recorder.seen(), testing::SizeIs(3));
}

TEST_F(AdapterTest, AFailingStopScanKeepsTheListener) {
  auto adapter = bt::BluetoothManager::CreateAdapter("hci0");
  DiscoveryRecorder recorder;
  adapter->StartScan(recorder);
  // Replaces the mock's StopDiscovery on hci0 with one that raises a BlueZ error.
  bluez.mock().addMethod("org.bluez.Adapter1", "StopDiscovery", "", "",
                         "raise dbus.exceptions.DBusException('No discovery started', name='org.bluez.Error.Failed')",
                         "/org/bluez/hci0");
  try {
    adapter->StopScan();
    ADD_FAILURE() << "StopScan succeeded";
  } catch (const bt::OperationFailedException& e) {
    EXPECT_THAT(e.what(), HasSubstr("[org.bluez.Error.Failed] No discovery started"));
  }
  // The failed stop must leave the recorder attached, which a device added afterwards proves.
  bluez.AddDevice("hci0", "00:12:6F:AA:BB:CC", "Strip printer");
  ASSERT_TRUE(recorder.waitFor(1));
  EXPECT_THAT(recorder.seen(), ElementsAre("+00:12:6F:AA:BB:CC Strip printer"));
}

// The adapter object is made for hci0, but the device on hci1 is listed as well. The order follows
// the object paths, so hci0's device is first although it was added second.
TEST_F(AdapterTest, ListsAndRemovesTheDevicesOfEveryAdapter) {
  bluez.AddAdapter("hci1");
  bluez.AddDevice("hci1", "34:C9:F0:01:02:03", "Label printer");
  bluez.AddDevice("hci0", "00:12:6F:AA:BB:CC", "Strip printer");
  auto adapter = bt::BluetoothManager::CreateAdapter("hci0");
  const auto devices = adapter->GetAvailableDevices();
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[0]->GetInfo().GetAddress(), "00:12:6F:AA:BB:CC");
  EXPECT_EQ(devices[1]->GetInfo().GetAddress(), "34:C9:F0:01:02:03");

  // Empties the call log, so the check below sees just what the foreign device caused. The refusal
  // must come from the library, with no RemoveDevice sent to BlueZ.
  bluez.mock().clearCalls();
  ForeignDevice foreign;
  try {
    adapter->RemoveDevice(foreign);
    ADD_FAILURE() << "foreign device removed";
  } catch (const bt::OperationFailedException& e) {
    EXPECT_STREQ(e.what(), "[qz.zent.bluetooth.OperationFailedException] invalid device");
  }
  EXPECT_THAT(bluez.mock().calls("RemoveDevice"), IsEmpty());

  DiscoveryRecorder recorder;
  adapter->StartScan(recorder);
  // Waits for both known devices, so the removal is certain to be the third line.
  ASSERT_TRUE(recorder.waitFor(2));
  adapter->RemoveDevice(*devices[0]);
  ASSERT_TRUE(recorder.waitFor(3));
  // The object has gone: only the address is left.
  EXPECT_EQ(recorder.seen()[2], "-00:12:6F:AA:BB:CC ");
  EXPECT_THAT(adapter->GetAvailableDevices(), testing::SizeIs(1));
}

TEST_F(AdapterTest, DestroyingAnAdapterWhileDevicesComeAndGo) {
  // Devices come and go at a pace a scanning adapter keeps up with: every notification
  // makes a device object and asks its name, round trips of their own on the event
  // loop's thread, and a churn without pauses outruns them until the adapter's own calls
  // wait behind the backlog without end.
  // Where a run stops, it says so: a step that has not moved for a minute ends the
  // program with the round and the step it stood in, instead of a silent time-out.
  std::atomic<int> round{0};
  std::atomic<const char*> step{"starting"};
  std::atomic<long> churned{0};
  std::atomic<bool> stop{false};
  std::mutex doneMutex;
  std::condition_variable doneChanged;
  bool done = false;
  // The 90 s run from the start of this thread and span the whole test. When done is not set by
  // then, the watchdog prints where the test stands and aborts the process. The counters it reads
  // are atomic because other threads are changing them.
  std::thread watchdog([&] {
    std::unique_lock<std::mutex> lock(doneMutex);
    if (doneChanged.wait_for(lock, 90s, [&] { return done; })) return;
    std::fprintf(stderr, "stuck in round %d at \"%s\", %ld devices churned\n", round.load(), step.load(),
                 churned.load());
    std::abort();
  });
  // Written by the churn thread and read after its join, so it needs no lock.
  std::string churnError;
  std::thread churn([&] {
    try {
      auto connection = sdbus::createSystemBusConnection();
      auto root = sdbus::createProxy(*connection, "org.bluez", "/");
      auto hci0 = sdbus::createProxy(*connection, "org.bluez", "/org/bluez/hci0");
      // Cycles through 16 addresses ending in 00 to 0F. Each device is removed before its address
      // comes round again, so AddDevice doesn't meet a duplicate.
      for (int i = 0; !stop; i = (i + 1) % 16) {
        char address[18];
        std::snprintf(address, sizeof address, "00:12:6F:00:00:%02X", i);
        std::string path;
        root->callMethod("AddDevice")
            .onInterface("org.bluez.Mock")
            .withArguments(std::string("hci0"), std::string(address), std::string("dev"))
            .storeResultsTo(path);
        // The two pauses make a round last at least 8 ms, so a scan of 30 ms overlaps several
        // additions and removals.
        std::this_thread::sleep_for(4ms);
        hci0->callMethod("RemoveDevice").onInterface("org.bluez.Adapter1").withArguments(sdbus::ObjectPath(path));
        ++churned;
        std::this_thread::sleep_for(4ms);
      }
    } catch (const sdbus::Error& error) {
      churnError = error.what();
    }
  });
  try {
    for (; round < 20; ++round) {
      // Declared before the adapter, so the listener outlives it even when an exception leaves the
      // round early.
      DiscoveryRecorder recorder;
      step = "creating";
      auto adapter = bt::BluetoothManager::CreateAdapter("hci0");
      step = "starting the scan";
      adapter->StartScan(recorder);
      step = "scanning";
      std::this_thread::sleep_for(30ms);
      step = "destroying";
      adapter.reset();
    }
  } catch (const std::exception& error) {
    // Records the failure and carries on, because both threads must still be joined: destroying a
    // joinable std::thread ends the program.
    ADD_FAILURE() << "round " << round << " at " << step.load() << ": " << error.what();
  }
  step = "ending the churn";
  stop = true;
  churn.join();
  {
    // Set under the mutex the watchdog waits with, so the notification can't fall between its
    // check of done and its going to sleep.
    std::lock_guard<std::mutex> lock(doneMutex);
    done = true;
  }
  doneChanged.notify_all();
  watchdog.join();
  EXPECT_EQ(churnError, "");
  // Guards against an empty success: at least one device must have come and gone during the
  // rounds.
  EXPECT_GT(churned, 0);
}

// The bus goes away under the adapter and the agent, which the program keeps to its end:
// their event loops end without taking the program with them, and calls fail as calls do.
TEST(BluetoothOnALostBus, TheAdaptersAndTheAgentsLoopsEndQuietly) {
  // Held by pointers so that the test can end the mock and the bus while the adapter and the agent
  // are still alive.
  auto bus = std::make_unique<DbusTestBus>(TestSupport::BluezBusOptions());
  auto bluez = std::make_unique<BluezMock>(*bus);
  bluez->AddAdapter("hci0");
  auto adapter = bt::BluetoothManager::CreateAdapter("hci0");
  bt::AuthenticationAdaptor agent;
  ASSERT_NO_THROW(adapter->IsPairable());
  // The baseline, taken with the adapter's and the agent's event loops running. With 5 threads
  // here, the wait below ends at 3.
  const size_t threads = TestSupport::ProcessThreadCount();
  bluez.reset();
  bus.reset();
  const auto end = std::chrono::steady_clock::now() + 10s;
  // Polls, since the loops notice the lost bus in their own time; after 10 s the check below
  // decides.
  while (TestSupport::ProcessThreadCount() > threads - 2 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(10ms);
  EXPECT_LE(TestSupport::ProcessThreadCount(), threads - 2) << "both loop threads ended";
  EXPECT_THROW(adapter->IsPairable(), bt::OperationFailedException);
}
