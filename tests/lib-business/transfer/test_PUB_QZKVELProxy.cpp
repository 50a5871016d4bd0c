// The host command channel as a publishing channel, on a recording link: which requests
// it takes, the line of each command set, the serial-number line on connect, the
// continuous output and when it stops.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "TransferFixture.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/publish/transfer/PUB_QZKVELProxy.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/timer/SYS_TimerScheduler.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;

constexpr auto kWait = 30s;

// The connection as the host sees it: each write with its kind ("line" gets the
// connection's line end, "raw" goes as it is).
class Link : public PUB_HostLink_I {
 public:
  struct Write {
    int connection;
    std::string kind;
    std::string text;
    bool operator==(const Write&) const = default;
    friend void PrintTo(const Write& w, std::ostream* out) {
      *out << w.connection << " " << w.kind << " \"" << w.text << "\"";
    }
  };
  bool SendDataAndEOL(int connection, const std::string& text) override { return Note({connection, "line", text}); }
  bool SendRawData(int connection, const std::string& bytes) override { return Note({connection, "raw", bytes}); }
  void FlushWriteBuffer(int connection) override { (void)Note({connection, "flush", ""}); }
  bool WaitFor(size_t count, std::chrono::milliseconds limit = kWait) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_writes.size() >= count; });
  }
  std::vector<Write> writes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writes.clear();
  }

 private:
  bool Note(Write write) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writes.push_back(std::move(write));
    m_changed.notify_all();
    return true;
  }
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Write> m_writes;
};

class Calls : public SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (call.rfind("setPauseTrigger", 0) == 0) m_calls.push_back(call);
  }
  std::vector<std::string> calls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_calls;
};

class QZKVELProxy : public TransferFixture {
 protected:
  void SetUp() override {
    TransferFixture::SetUp();
    Set<uint8_t>(60241, 0, 1);   // transfer on
    Set<int32_t>(60241, 8, 1);   // to the host command service
    Set<int32_t>(50110, 8, 0);   // the balance's own command set
    Set<uint8_t>(60027, 12, 1);  // communication on: the serial number is announced
    SYS_CallRecorder::Set(&m_calls);
  }
  void TearDown() override {
    m_proxy.reset();
    if (m_scheduler) PlatformCore::SYS_TimerScheduler_C::Release();
    SYS_CallRecorder::Set(nullptr);
    MAN_PIVEConnection_C::Instance()->SetPive3Status(MAN_PIVEConnection_C::kDisconnected);
    TransferFixture::TearDown();
  }
  void Make() {
    m_proxy = std::make_unique<PUB_QZKVELProxy_C>(&m_link, [](PlatformCore::QZ_DEVICE_LogicalType_E) {});
    m_proxy->Init();
  }
  void Connect(int id = 7) {
    m_proxy->On_ProxyCreated(id, PlatformCore::QZ_DEVICE_TYPE_NETWORK);
    m_proxy->On_ProxyConnected();
  }
  static PUB_FormatUnion Sample(double net) {
    PUB_FormatUnion record{};
    record.singleSample.weight = Weight(net);
    return record;
  }
  bool Publish(uint32_t type, const PUB_FormatUnion& record) {
    return m_proxy->PublishData(static_cast<PUB_PublishType_E>(type), record);
  }
  // Continuous output started in continuous mode at this rate.
  static void Continuous(uint8_t rate) {
    Set<uint8_t>(60241, 1, 1);
    Set<uint8_t>(60241, 2, rate);
    Set<int32_t>(60241, 36, 1);
  }

  void StartScheduler() {
    ASSERT_TRUE(PlatformCore::SYS_TimerScheduler_C::Instance()->Init());
    m_scheduler = true;
  }

  bool m_scheduler{false};
  Link m_link;
  Calls m_calls;
  std::unique_ptr<PUB_QZKVELProxy_C> m_proxy;
};

TEST_F(QZKVELProxy, Refusals) {
  struct Case {
    const char* name;
    uint32_t type;
    int32_t target;
    uint32_t services;
    bool taken;
  };
  const Case cases[] = {
      {"a sample to the host", 22, 1, 0xFF, true},
      {"dynamic weighing sample", 27, 1, 0xFF, true},
      {"target is the keyboard", 22, 0, 0xFF, false},
      {"target is the PC software", 22, 2, 0xFF, false},
      {"no host command service", 22, 1, 0xFF & ~(1u << 2), false},
      {"a basic weighing result", 36, 1, 0xFF, false},
      {"type 0", 0, 1, 0xFF, false},
      {"type 55", 55, 1, 0xFF, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set<int32_t>(60241, 8, c.target);
    m_standIns.services.store(c.services);
    Make();
    EXPECT_EQ(Publish(c.type, Sample(12.345)), c.taken);
    m_proxy.reset();
  }
}

TEST_F(QZKVELProxy, LineOfEachCommandSet) {
  struct Case {
    const char* name;
    int32_t commandSet;
    uint32_t type;
    Link::Write write;
  };
  const Case cases[] = {
      {"own set", 0, 22, {7, "line", "S S     12.345 g"}},
      {"own set, dynamic weighing", 0, 27, {7, "line", "SM *     12.345 g"}},
      {"Dazudorez 22, check weighing", 1, 24, {7, "raw", "N     +   12.345 g  \r\n"}},
      {"Dazudorez 16", 2, 23, {7, "raw", "+   12.345 g  \r\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set<int32_t>(50110, 8, c.commandSet);
    Make();
    Connect();
    ASSERT_TRUE(m_link.WaitFor(2));  // flush and the serial number
    m_link.clear();
    ASSERT_TRUE(Publish(c.type, Sample(12.345)));
    ASSERT_TRUE(m_link.WaitFor(1));
    EXPECT_EQ(m_link.writes(), std::vector<Link::Write>{c.write});
    m_proxy.reset();
    m_link.clear();
  }
}

TEST_F(QZKVELProxy, ConnectAnnouncesSerialNumberAndDropsWaitingLines) {
  char serial[13] = "0012345678";
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), 0);
  Make();
  ASSERT_TRUE(Publish(22, Sample(1)));  // waits: not connected
  EXPECT_EQ(m_proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_HOST_CHANNEL);
  Connect(7);
  ASSERT_TRUE(m_link.WaitFor(2));
  ASSERT_TRUE(Publish(22, Sample(2)));
  ASSERT_TRUE(m_link.WaitFor(3));
  const std::vector<Link::Write> expected = {
      {7, "flush", ""}, {7, "line", " I4 A \"0012345678\""}, {7, "line", "S S      2.000 g"}};
  EXPECT_EQ(m_link.writes(), expected);
}

TEST_F(QZKVELProxy, CleanErrorDropsWaitingLines) {
  Make();
  ASSERT_TRUE(Publish(22, Sample(1)));
  (void)takeExceptions();
  EXPECT_TRUE(m_proxy->CleanErrorCode());
  EXPECT_EQ(takeExceptions(), (std::vector<std::pair<unsigned, unsigned>>{{15, 2}}));
  EXPECT_EQ(m_proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
}

TEST_F(QZKVELProxy, ContinuousOutputWhileWorking) {
  StartScheduler();
  Continuous(2);
  Utilities::WP_WEIGHT_tWeight raw = Weight(12.345);
  PlatformCore::WP_WeightMngr_C::Instance()->SetRawWeight(raw);
  Make();
  Connect();
  EXPECT_FALSE(m_proxy->IsContinuousRunning());  // not working yet
  m_proxy->On_SystemStateChanges(SYS_STATE_WORKING);
  ASSERT_TRUE(m_proxy->IsContinuousRunning());
  EXPECT_EQ(m_proxy->ContinuousPeriod(), 500u);
  ASSERT_TRUE(m_link.WaitFor(4));  // flush, serial number, two lines
  const auto writes = m_link.writes();
  EXPECT_EQ(writes[2], (Link::Write{7, "line", "S S     12.345 g"}));
  EXPECT_EQ(writes[3], writes[2]);

  m_proxy->On_SystemStateChanges(SYS_STATE_STANDBY);
  EXPECT_FALSE(m_proxy->IsContinuousRunning());
  EXPECT_EQ(m_calls.calls(), (std::vector<std::string>{"setPauseTrigger 1", "setPauseTrigger 0"}));

  // A service tool connection keeps it off too.
  MAN_PIVEConnection_C::Instance()->SetPive3Status(MAN_PIVEConnection_C::kConnected);
  m_proxy->On_SystemStateChanges(SYS_STATE_WORKING);
  EXPECT_FALSE(m_proxy->IsContinuousRunning());
  MAN_PIVEConnection_C::Instance()->SetPive3Status(MAN_PIVEConnection_C::kDisconnected);
  m_proxy->On_SystemStateChanges(SYS_STATE_WORKING);
  EXPECT_TRUE(m_proxy->IsContinuousRunning());
  m_proxy->On_ProxyDestroyed();
  EXPECT_FALSE(m_proxy->IsContinuousRunning());
}

TEST_F(QZKVELProxy, RateZeroStartsNoTimer) {
  Continuous(0);
  Make();
  Connect();
  m_proxy->On_SystemStateChanges(SYS_STATE_WORKING);
  EXPECT_FALSE(m_proxy->IsContinuousRunning());
  EXPECT_TRUE(m_calls.calls().empty());
}

TEST_F(QZKVELProxy, ApprovedFloorOfContinuousWeights) {
  // 0.001 g base resolution.
  struct Case {
    uint16_t approval;
    double gross;
    bool skipped;
  };
  const Case cases[] = {{2, -0.021, true}, {2, -0.020, true}, {2, -0.019, false}, {0, -0.021, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.approval << " " << c.gross);
    SetApproval(c.approval);
    Utilities::WP_WEIGHT_tWeight weight = Weight(c.gross);
    EXPECT_EQ(PUB_QZKVELProxy_C::IsBelowApprovedFloor(weight), c.skipped);
  }
}

// The service and production modes keep the continuous output off; back in the user
// mode it starts again.
TEST_F(QZKVELProxy, ContinuousOutputStaysOffOutsideTheUserMode) {
  StartScheduler();
  Continuous(2);
  Make();
  Connect();
  auto* states = PlatformCore::PLX_BalanceStateMngr_C::Instance();
  for (const auto mode : {Utilities::WP_OPERATING_PRODUCTION, Utilities::WP_OPERATING_SERVICE}) {
    SCOPED_TRACE(static_cast<int>(mode));
    states->SetOperatingMode(mode);
    m_proxy->On_SystemStateChanges(SYS_STATE_WORKING);
    EXPECT_FALSE(m_proxy->IsContinuousRunning());
  }
  states->SetOperatingMode(Utilities::WP_OPERATING_USER);
  m_proxy->On_SystemStateChanges(SYS_STATE_WORKING);
  EXPECT_TRUE(m_proxy->IsContinuousRunning());
}

// While an internal adjustment runs no weight is ready: the single line reads "S I".
TEST_F(QZKVELProxy, AnInternalAdjustmentMakesTheLineNotReady) {
  struct Adjusting : SYS_ApplicationPort_I {
    bool GetRunningType(uint32_t& type) override {
      type = 41;  // the internal adjustment
      return true;
    }
    void ExecuteProcessingEvent(uint32_t) override {}
    bool PrintResults() override { return false; }
    bool PrintInterMediate() override { return false; }
    bool ActivateApplication(uint32_t, uint32_t) override { return false; }
    bool IsProcessing() override { return true; }
  } adjusting;
  Make();
  Connect();
  ASSERT_TRUE(m_link.WaitFor(2));
  m_link.clear();
  SYS_BusinessPorts::SetApplication(&adjusting);
  ASSERT_TRUE(Publish(22, Sample(12.345)));
  const bool written = m_link.WaitFor(1);
  SYS_BusinessPorts::SetApplication(&m_standIns);
  ASSERT_TRUE(written);
  EXPECT_EQ(m_link.writes(), (std::vector<Link::Write>{{7, "line", "S I"}}));
}

// The timer's weight of an approved balance: none at 21 base resolutions below zero,
// one at 19.
TEST_F(QZKVELProxy, AnApprovedBalanceSendsNoContinuousLineFarBelowZero) {
  StartScheduler();
  Continuous(10);
  SetApproval(2);
  Make();
  Connect();
  ASSERT_TRUE(m_link.WaitFor(2));
  m_link.clear();
  Utilities::WP_WEIGHT_tWeight raw = Weight(-0.021);
  PlatformCore::WP_WeightMngr_C::Instance()->SetRawWeight(raw);
  m_proxy->On_SystemStateChanges(SYS_STATE_WORKING);
  ASSERT_TRUE(m_proxy->IsContinuousRunning());
  // Ten periods go by: no line.
  EXPECT_FALSE(m_link.WaitFor(1, 1s));
  raw = Weight(-0.019);
  PlatformCore::WP_WeightMngr_C::Instance()->SetRawWeight(raw);
  ASSERT_TRUE(m_link.WaitFor(1));
  EXPECT_EQ(m_link.writes()[0].kind, "line");
  m_proxy->On_SystemStateChanges(SYS_STATE_STANDBY);
}

}  // namespace
}  // namespace BusinessTest
