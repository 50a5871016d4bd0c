// The connection manager against a fake platform device manager.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "ConnectionRecorder.h"
#include "balance/system/device/SYS_ConnectionMngr.h"

namespace {
using BalanceBusiness::SYS_ConnectionMngr_C;
using BusinessTest::ConnectionRecorder;
using namespace PlatformCore;
using testing::ElementsAre;
using testing::HasSubstr;

// Hands out the ids it is told (or 1, 2, ...), refuses a second registration of one
// type and name, and records every call.
class FakePlatform : public BalanceBusiness::SYS_ConnectionPlatform_I {
 public:
  int AddDevice(QZ_DEVICE_Type_E type, const std::string& name, const std::shared_ptr<DEV_DeviceBase_C>&) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    calls.push_back("add " + name);
    if (nextId != 0) return nextId;
    for (const auto& [id, entry] : registered)
      if (entry == std::make_pair(type, name)) return -1;
    const int id = ++m_lastId;
    registered[id] = {type, name};
    return id;
  }
  bool openDevice(int id, QZ_DEVICE_EOL_E eol, SecurityCore::CMD_CommandSet_E set) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    calls.push_back("open " + std::to_string(id) + " " + std::to_string(eol) + " " + std::to_string(set));
    return openResult;
  }
  bool closeDevice(int id) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    calls.push_back("close " + std::to_string(id));
    registered.erase(id);
    return true;
  }
  std::vector<std::string> calls;
  std::map<int, std::pair<QZ_DEVICE_Type_E, std::string>> registered;
  int nextId{0};  // 0: hand out fresh ids
  bool openResult{true};

 private:
  std::mutex m_mutex;
  int m_lastId{0};
};

class LogCapture {
 public:
  LogCapture() { testing::internal::CaptureStdout(); }
  ~LogCapture() {
    if (!m_taken) (void)testing::internal::GetCapturedStdout();
  }
  std::string take() {
    m_taken = true;
    return testing::internal::GetCapturedStdout();
  }

 private:
  bool m_taken{false};
};

class ConnectionMngr : public testing::Test {
 protected:
  void SetUp() override {
    manager = SYS_ConnectionMngr_C::Instance();
    manager->SetPlatform(&platform);
    manager->Subscribe(&recorder);
  }
  void TearDown() override {
    manager->Unsubscribe(&recorder);
    manager->SetPlatform(nullptr);
    SYS_ConnectionMngr_C::DestroyInstance();
  }
  int create(QZ_DEVICE_Type_E type, const std::string& name, QZ_DEVICE_LogicalType_E logical) {
    return manager->createConnection(type, name, logical, nullptr);
  }
  FakePlatform platform;
  ConnectionRecorder recorder;
  SYS_ConnectionMngr_C* manager{nullptr};
};

TEST_F(ConnectionMngr, SameIdTwiceOverwritesTheRecordAndRaisesCreatedTwice) {
  platform.nextId = 4;
  EXPECT_EQ(create(QZ_DEVICE_TYPE_SERIAL, "/dev/ttyUSB0", QZ_DEVICE_LOGICAL_HOST_COMMAND), 4);
  EXPECT_EQ(create(QZ_DEVICE_TYPE_NETWORK, "kvel", QZ_DEVICE_LOGICAL_FILE_SHARE), 4);
  EXPECT_THAT(recorder.events(), ElementsAre("created 4 4 0", "created 4 5 7"));
  EXPECT_EQ(manager->getLogicTypeByConnectionId(4), QZ_DEVICE_LOGICAL_FILE_SHARE);
  // One record only: one destroy empties the list.
  manager->destroyConnection(4);
  EXPECT_FALSE(manager->findConnection(4));
}

TEST_F(ConnectionMngr, NegativeIdLogsFailAndRecordsNothing) {
  platform.nextId = -1;
  LogCapture log;
  EXPECT_EQ(create(QZ_DEVICE_TYPE_SERIAL_PRINTER, "bluetooth", QZ_DEVICE_LOGICAL_PRINTER), -1);
  EXPECT_THAT(log.take(),
              testing::AllOf(HasSubstr("FAIL"),
                             HasSubstr("Create device error, deviceType: 1, device_node_name: bluetooth, handle: -1")));
  EXPECT_TRUE(recorder.events().empty());
  EXPECT_FALSE(manager->findConnection(-1));
}

TEST_F(ConnectionMngr, ConnectOfUnknownIdIsFalseWithoutPlatformCall) {
  EXPECT_FALSE(manager->connectConnection(3, QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));
  EXPECT_TRUE(platform.calls.empty());
  EXPECT_TRUE(recorder.events().empty());
}

TEST_F(ConnectionMngr, ConnectPassesLineEndAndCommandSetAndRaisesConnected) {
  const int id = create(QZ_DEVICE_TYPE_FOOT_SWITCH, "/dev/ttyUSB1", QZ_DEVICE_LOGICAL_FOOT_SWITCH);
  EXPECT_TRUE(manager->connectConnection(id, QZ_DEVICE_EOL_TAB, DEV_COMMANDSET_FOOT_SWITCH));
  EXPECT_THAT(platform.calls, ElementsAre("add /dev/ttyUSB1", "open 1 4 6"));
  EXPECT_THAT(recorder.events(), ElementsAre("created 1 9 9", "connected 1 9"));
}

TEST_F(ConnectionMngr, FailedOpenIsFalseRaisesNothingAndItsRemovalFreesTheRegistration) {
  platform.openResult = false;
  const int id = create(QZ_DEVICE_TYPE_NETWORK, "kvel", QZ_DEVICE_LOGICAL_HOST_COMMAND);
  recorder.clear();
  EXPECT_FALSE(manager->connectConnection(id, QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));
  EXPECT_TRUE(recorder.events().empty());
  // What every device object does after a failed open.
  manager->destroyConnection(id);
  EXPECT_TRUE(platform.registered.empty());
  EXPECT_FALSE(manager->findConnection(id));
  platform.openResult = true;
  EXPECT_GT(create(QZ_DEVICE_TYPE_NETWORK, "kvel", QZ_DEVICE_LOGICAL_HOST_COMMAND), 0);
}

TEST_F(ConnectionMngr, UnknownDestroyOnlyLogs) {
  LogCapture log;
  manager->destroyConnection(7);
  EXPECT_THAT(log.take(), HasSubstr("Can not find connection id=7"));
  EXPECT_TRUE(platform.calls.empty());
  EXPECT_TRUE(recorder.events().empty());
}

TEST_F(ConnectionMngr, DestroyClosesRaisesAndRemoves) {
  const int id = create(QZ_DEVICE_TYPE_USB_STORAGE, "/dev/sda1", QZ_DEVICE_LOGICAL_USB_STORAGE);
  LogCapture log;
  manager->destroyConnection(id);
  const std::string text = log.take();
  EXPECT_THAT(text, HasSubstr("destroy connection id=1"));
  EXPECT_THAT(text, HasSubstr("close finished"));
  EXPECT_THAT(platform.calls, ElementsAre("add /dev/sda1", "close 1"));
  EXPECT_THAT(recorder.events(), ElementsAre("created 1 2 3", "destroyed 1 2 3"));
}

TEST_F(ConnectionMngr, DisconnectAllRaisesOneDestroyedPerRecordNewestFirst) {
  create(QZ_DEVICE_TYPE_SERIAL, "a", QZ_DEVICE_LOGICAL_HOST_COMMAND);
  create(QZ_DEVICE_TYPE_SERIAL_PRINTER, "b", QZ_DEVICE_LOGICAL_PRINTER);
  create(QZ_DEVICE_TYPE_NETWORK, "c", QZ_DEVICE_LOGICAL_PC_DIRECT);
  recorder.clear();
  manager->Release();
  EXPECT_THAT(recorder.events(), ElementsAre("destroyed 3 6 7", "destroyed 2 1 1", "destroyed 1 4 0"));
  EXPECT_TRUE(platform.registered.empty());
  EXPECT_FALSE(manager->findConnection(1));
}

TEST_F(ConnectionMngr, SubscriberOfWrongTypeIsSkippedWithFailLine) {
  Utilities::UTL_ObserverBase_C stranger;
  ConnectionRecorder after;
  manager->Unsubscribe(&recorder);
  manager->SubscribeImpl(&stranger);
  manager->Subscribe(&after);
  LogCapture log;
  create(QZ_DEVICE_TYPE_SERIAL, "a", QZ_DEVICE_LOGICAL_HOST_COMMAND);
  EXPECT_THAT(log.take(), HasSubstr("dynamic_cast result is null, function: HandleObserverTrigger"));
  EXPECT_THAT(after.events(), ElementsAre("created 1 4 0"));
  manager->UnsubscribeImpl(&stranger);
  manager->Unsubscribe(&after);
  manager->Subscribe(&recorder);
}

TEST_F(ConnectionMngr, LogicalTypeOfUnrecordedIdIsZero) {
  create(QZ_DEVICE_TYPE_SERIAL, "a", QZ_DEVICE_LOGICAL_HOST_COMMAND);
  EXPECT_EQ(manager->getLogicTypeByConnectionId(0), QZ_DEVICE_LOGICAL_NONE);
  EXPECT_EQ(manager->getLogicTypeByConnectionId(9), QZ_DEVICE_LOGICAL_NONE);
  EXPECT_EQ(manager->getLogicTypeByConnectionId(1), QZ_DEVICE_LOGICAL_HOST_COMMAND);
}

TEST_F(ConnectionMngr, StartUpAndShutDown) {
  EXPECT_FALSE(manager->IsCommunicationBlocked());
  manager->StartUp();
  EXPECT_TRUE(manager->IsStarted());
  manager->ShutDown();
  EXPECT_FALSE(manager->IsStarted());
}

// Each thread creates, connects and destroys its own channels while the others do the
// same: every event arrives once, with its own id and types.
TEST_F(ConnectionMngr, EventsRaisedOnSeveralThreadsAreEachDeliveredWithTheirOwnData) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 200;
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const auto logical = static_cast<QZ_DEVICE_LogicalType_E>(t + 1);
      for (int round = 0; round < kRounds; ++round) {
        const int id = manager->createConnection(QZ_DEVICE_TYPE_NETWORK, "t" + std::to_string(t), logical, nullptr);
        if (id < 0) {
          ++failures;
          continue;
        }
        if (manager->getLogicTypeByConnectionId(id) != logical) ++failures;
        (void)manager->connectConnection(id, QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL);
        manager->destroyConnection(id);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  std::map<std::string, int> counts;
  for (const std::string& event : recorder.events()) {
    // Kind and logical type; the ids are reused across threads.
    const std::string kind = event.substr(0, event.find(' '));
    if (kind == "connected") {
      ++counts["connected"];
      continue;
    }
    const auto last = event.rfind(' ');
    const auto middle = event.rfind(' ', last - 1);
    ++counts[kind + event.substr(middle, last - middle)];
  }
  for (int t = 1; t <= kThreads; ++t) {
    EXPECT_EQ(counts["created " + std::to_string(t)], kRounds);
    EXPECT_EQ(counts["destroyed " + std::to_string(t)], kRounds);
  }
  EXPECT_EQ(counts["connected"], kThreads * kRounds);
}

}  // namespace
