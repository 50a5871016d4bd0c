// The business-message dispatcher with its own network time check: each pass asks the
// business layer's check, which reads timesyncd (the project's mock) through the
// network-time service on a test bus, and the synchronisation event follows what the
// daemon reports. The module clock is noted instead of written.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BusinessFixture.h"
#include "DbusTestBus.h"
#include "TimeMocks.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/time/SYS_NetworkTime.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "models/GUI_BusinessMessageDispatch.h"

namespace {

using namespace std::chrono_literals;
using BalanceBusiness::SYS_NetworkTime_C;

class ModuleClock final : public BalanceBusiness::SYS_NetworkTimePort_I {
 public:
  void writeModuleClock(const Utilities::SYS_Clock_ST&) override { ++writes; }
  std::atomic<int> writes{0};
};

// The synchronisation events (648 not synchronised, 649 synchronised) as raised.
class SyncEvents final : public BalanceInterface::UI_BalanceEventObserver_I {
 public:
  SyncEvents() { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->SubscribeBalanceEventList(this); }
  ~SyncEvents() override {
    BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->UnSubscribeBalanceEventList(this);
  }
  void On_BalanceEvent(BalanceInterface::BalanceEvent_E event) override {
    if (event != 648 && event != 649) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(static_cast<uint32_t>(event));
  }
  void On_SquishBalanceEvent(BalanceInterface::SquishAutoTest_E) override {}
  std::vector<uint32_t> Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_events, {});
  }
  bool WaitFor(uint32_t event) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    for (;;) {
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (std::find(m_events.begin(), m_events.end(), event) != m_events.end()) return true;
      }
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(5ms);
    }
  }

 private:
  std::mutex m_mutex;
  std::vector<uint32_t> m_events;
};

class DispatcherNetworkTime : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    if (HasFatalFailure()) return;
    // Zone, synchronisation and Ethernet on: synchronisation is wanted.
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
    std::memset(value->bytes, 0, sizeof value->bytes);
    (void)owner->GetUserData(SYS_NetworkTime_C::kDateTimeSettings, *value, length);
    value->bytes[16] = 1;
    value->bytes[17] = 1;
    std::strncpy(reinterpret_cast<char*>(value->bytes + 21), "pool.example.org", 32);
    std::strncpy(reinterpret_cast<char*>(value->bytes + 153), "Europe/Zurich", 54);
    ASSERT_EQ(owner->SetUserData(SYS_NetworkTime_C::kDateTimeSettings, value.get()), 1);
    std::memset(value->bytes, 0, sizeof value->bytes);
    (void)owner->GetUserData(SYS_NetworkTime_C::kInterfaceSettings, *value, length);
    value->bytes[0] = 1;
    ASSERT_EQ(owner->SetUserData(SYS_NetworkTime_C::kInterfaceSettings, value.get()), 1);
    ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
    // Made after the sandbox root, below which the service keeps its configuration.
    m_bus = std::make_unique<TestSupport::DbusTestBus>();
    m_timedated = TimeTest::startTimedated(*m_bus);
    m_systemd = TimeTest::startSystemd(*m_bus);
    m_service = std::make_unique<TimeTest::InProcessTimeService>(*m_bus);
    SYS_NetworkTime_C::ResetPreviousPacketCount();
    SYS_NetworkTime_C::SetPort(&m_clock);
    SYS_NetworkTime_C::Instance()->Init();
  }
  void TearDown() override {
    SYS_NetworkTime_C::Uninit();
    SYS_NetworkTime_C::SetPort(nullptr);
    m_service.reset();
    m_timesyncd.reset();
    m_systemd.reset();
    m_timedated.reset();
    m_bus.reset();
    BusinessFixture::TearDown();
  }
  void StartTimesyncd(uint64_t packets) {
    m_timesyncd.reset();
    m_timesyncd =
        TimeTest::startTimesyncd(*m_bus, R"({"ServerName": "pool.example.org", "ServerAddress": [192, 0, 2, 1],
                   "PollIntervalUSec": 64000000, "PacketCount": )" +
                                             std::to_string(packets) + "}");
  }

  std::unique_ptr<TestSupport::DbusTestBus> m_bus;
  std::unique_ptr<TestSupport::DbusMock> m_timedated;
  std::unique_ptr<TestSupport::DbusMock> m_systemd;
  std::unique_ptr<TestSupport::DbusMock> m_timesyncd;
  std::unique_ptr<TimeTest::InProcessTimeService> m_service;
  ModuleClock m_clock;
};

// A first check that sees the daemon's first packet is synchronised and writes the
// module clock; a count that has jumped on is not, and leaves the clock alone.
TEST_F(DispatcherNetworkTime, ThePassAsksTheDaemonAndRaisesItsSynchronisationEvent) {
  const struct {
    uint64_t packets;
    uint32_t event;
    int clockWrites;
  } cases[] = {{3, 648, 0}, {1, 649, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.packets);
    StartTimesyncd(c.packets);
    SYS_NetworkTime_C::ResetPreviousPacketCount();
    m_clock.writes = 0;
    SyncEvents events;
    // The defaults but the warning: the business layer's check on the steady clock.
    HMI::GUI_BusinessMessageDispatch_C dispatch({}, {}, [] {});
    dispatch.start();
    ASSERT_TRUE(events.WaitFor(c.event)) << "the dispatcher's pass raised no event " << c.event;
    EXPECT_FALSE(m_timesyncd->callLog().empty()) << "the daemon was never asked";
    dispatch.Stop();  // in the wait the check returned
    const std::vector<uint32_t> seen = events.Take();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), c.event);
    EXPECT_EQ(m_clock.writes.load(), c.clockWrites);
    EXPECT_EQ(SYS_NetworkTime_C::PreviousPacketCount(), c.packets);
  }
}

}  // namespace
