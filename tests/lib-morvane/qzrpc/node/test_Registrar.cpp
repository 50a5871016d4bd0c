#include <gtest/gtest.h>

#include "NodeTestSupport.h"
#include "qzrpc/Registrar.h"

using ovet::lib::qzrpc::HeartbeatI;
using ovet::lib::qzrpc::HeartbeatObserverI;
using ovet::lib::qzrpc::Registrar;
using ovet::lib::qzrpc::RegistrarObserverI;
using ovet::lib::qzrpc::data::DataI;
using namespace qzrpc_test;

namespace {

class Reports : public RegistrarObserverI {
 public:
  void OnRegister(bool registered) override { log.Add(registered ? "register true" : "register false"); }
  void OnRegisterTimeout() override { log.Add("timeout"); }
  void OnStop() override { log.Add("stop"); }
  EventLog log;
};

class Heartbeat : public ovet::lib::qzrpc::NullHeartbeat {
 public:
  void StartHeartbeat() override { log.Add("heartbeat start"); }
  void StopHeartbeat() override { log.Add("heartbeat stop"); }
  EventLog log;
};

// Holds the first packet sent until the test opens the gate, so that events can be
// queued behind a busy worker.
class GatedSender : public RecordingSender {
 public:
  bool SendData(DataPtr packet) override {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (closed_) {
        blocked_ = true;
        changed_.notify_all();
        changed_.wait_for(lock, kWait, [this] { return !closed_; });
      }
    }
    return RecordingSender::SendData(std::move(packet));
  }
  void Close() {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
  }
  bool WaitBlocked() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kWait, [this] { return blocked_; });
  }
  void Open() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      closed_ = false;
    }
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool closed_ = false;
  bool blocked_ = false;
};

class RegistrarRun : public testing::Test {
 protected:
  explicit RegistrarRun(unsigned own = 3, unsigned peer = 1) : registrar(std::byte(own), std::byte(peer)) {
    auto owned = std::make_unique<FakeTimer>(registrar);
    owned->SetType(ovet::lib::common::TimerI::kPeriodic);
    timer = owned.get();
    registrar.SetRegistrationTimer(std::move(owned));
    registrar.SetDataSender(port);
    registrar.SetDataObserver(dispatcher);
    registrar.SetRegistrarObserver(reports);
    registrar.SetHeartbeat(heartbeat);
  }
  void Reply(unsigned version, unsigned id) { registrar.OnDataReceive(MakePacket(DataI::kRegNodeRep, B({version, id}))); }
  std::size_t Requests() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < port.Size(); ++i) n += port.TypeAt(i) == DataI::kRegNodeReq;
    return n;
  }
  void Register() {
    registrar.Register(true);
    ASSERT_TRUE(port.WaitForSize(1));
    Reply(1, 3);
    ASSERT_TRUE(reports.log.WaitForEvent("register true"));
  }

  Registrar registrar;
  FakeTimer* timer = nullptr;
  GatedSender port;
  RecordingSender dispatcher;
  Reports reports;
  Heartbeat heartbeat;
};

TEST_F(RegistrarRun, SixUnansweredRequestsThenTimeoutAndStop) {
  registrar.Register(true);
  for (std::size_t n = 1; n <= 6; ++n) {
    ASSERT_TRUE(port.WaitForSize(n));
    EXPECT_EQ(port.WireAt(n - 1), B({0x01, 0x01, 0x03}));
    EXPECT_EQ(timer->Interval(), 2000u);
    timer->Fire();
  }
  ASSERT_TRUE(reports.log.WaitForEvent("stop"));
  EXPECT_EQ(reports.log.Events(), (std::vector<std::string>{"timeout", "stop"}));
  timer->Fire();  // a late expiry changes nothing in Stopped
  registrar.Shutdown();
  EXPECT_EQ(port.Size(), 6u);
  EXPECT_FALSE(timer->IsRunning());
}

TEST_F(RegistrarRun, AStartAfterTheStopBeginsAFreshRun) {
  registrar.SetRegisterRetries(2);
  registrar.Register(true);
  for (std::size_t n = 1; n <= 2; ++n) {
    ASSERT_TRUE(port.WaitForSize(n));
    timer->Fire();
  }
  ASSERT_TRUE(reports.log.WaitForEvent("stop"));
  registrar.Register(true);
  ASSERT_TRUE(port.WaitForSize(3));
  Reply(1, 3);
  EXPECT_TRUE(reports.log.WaitForEvent("register true"));
}

TEST_F(RegistrarRun, RefusedRepliesAreLoggedAndTheRunGoesOn) {
  struct Row {
    unsigned version, id;
    const char* message;
  };
  const Row rows[] = {
      {2, 3,
       "qzrpc::Registrar::CheckRegQzRpcVer(): Peer QZ-RPC version 2 is not supported (min_ver: 1 | max_ver: 1)"},
      {1, 5, "qzrpc::Registrar::CheckRegNodeId(): Failed to register static node id 3 (nid: 5)"},
      {1, 254, "qzrpc::Registrar::CheckRegNodeId(): Node id is invalid"},
  };
  registrar.Register(true);
  std::size_t requests = 1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    ASSERT_TRUE(port.WaitForSize(requests));
    LogCapture capture;
    Reply(row.version, row.id);
    timer->Fire();  // the node keeps waiting and asks again when its timer expires
    ASSERT_TRUE(port.WaitForSize(++requests));
    const std::string log = capture.Take();
    const auto refused = log.find(row.message);
    ASSERT_NE(refused, std::string::npos) << log;
    EXPECT_NE(log.find("qzrpc::Registrar::OnEventReplyMessage(): Unhandled data: " + Hex(B({row.version, row.id})),
                       refused),
              std::string::npos);
  }
  EXPECT_FALSE(registrar.IsRegistered());
  EXPECT_EQ(reports.log.Events().size(), 0u);
}

class DynamicIdRegistrar : public RegistrarRun {
 protected:
  DynamicIdRegistrar() : RegistrarRun(0, 1) {}
};

TEST_F(DynamicIdRegistrar, TakesTheAssignedIdAndSendsUnderIt) {
  registrar.Register(true);
  ASSERT_TRUE(port.WaitForSize(1));
  Reply(1, 5);
  ASSERT_TRUE(reports.log.WaitForEvent("register true"));
  EXPECT_TRUE(registrar.IsRegistered());
  EXPECT_TRUE(registrar.SendData(MakeProc(DataI::kOneWay, 1, 0, 0x110, 3)));
  ASSERT_TRUE(port.WaitForSize(2));
  EXPECT_EQ(port.At(1).GetValue(3), B({5}));
  EXPECT_EQ(port.At(1).GetBytes()[0], std::byte{0x10});
  registrar.OnDataReceive(MakeProc(DataI::kOneWay, 5, 1, 0x120, 0));
  EXPECT_TRUE(dispatcher.WaitForSize(1));
}

TEST_F(RegistrarRun, RegisteredChecksTheTargetOfIncomingPackages) {
  Register();
  EXPECT_EQ(heartbeat.log.Events(), std::vector<std::string>{"heartbeat start"});
  LogCapture capture;
  registrar.OnDataReceive(MakeProc(DataI::kOneWay, 7, 1, 0x120, 0));
  registrar.OnDataReceive(MakeProc(DataI::kOneWay, 0, 1, 0x120, 1));
  registrar.OnDataReceive(MakeProc(DataI::kOneWay, 3, 1, 0x120, 2));
  registrar.OnDataReceive(MakePacket(DataI::kRegNodeRep, B({1, 3})));
  registrar.Shutdown();
  ASSERT_EQ(dispatcher.Size(), 2u);
  const std::string log = capture.Take();
  EXPECT_NE(log.find("qzrpc::Registrar::CheckRegNodeId(): Target node id (7) does not match the registered node id (3)"),
            std::string::npos);
  EXPECT_NE(log.find("qzrpc::Registrar::GetRtPkgQzRpcVer(): Not a routable package: 0x01 0x03"), std::string::npos);
}

TEST_F(RegistrarRun, OutgoingPackagesBeforeRegistrationAreDroppedAfterItStamped) {
  EXPECT_TRUE(registrar.SendData(MakeProc(DataI::kOneWay, 1, 0, 0x110, 3)));
  Register();
  const std::size_t before = port.Size();
  LogCapture capture;
  EXPECT_TRUE(registrar.SendData(MakePacket(DataI::kHbtReq)));
  EXPECT_TRUE(registrar.SendData(MakeProc(DataI::kTwoWay, 1, 0, 0x110, 4)));
  ASSERT_TRUE(port.WaitForSize(before + 1));
  registrar.Shutdown();
  EXPECT_EQ(port.Size(), before + 1);
  EXPECT_EQ(port.At(before).GetValue(3), B({3}));
  EXPECT_NE(capture.Take().find("qzrpc::Registrar::SetDataFields(): Not a routable package"), std::string::npos);
}

TEST_F(RegistrarRun, AHeartbeatTimeoutUnregistersAndAsksAgainAtOnce) {
  Register();
  const std::size_t before = Requests();
  const std::size_t sent = port.Size();
  registrar.OnHeartbeatTimeout();
  ASSERT_TRUE(reports.log.WaitForEvent("register false"));
  ASSERT_TRUE(port.WaitForSize(sent + 1));
  EXPECT_EQ(Requests(), before + 1);
  EXPECT_EQ(heartbeat.log.Events(), (std::vector<std::string>{"heartbeat start", "heartbeat stop"}));
  EXPECT_FALSE(registrar.IsRegistered());
}

TEST_F(RegistrarRun, StopWhileAwaitingRegistrationStopsTheTimer) {
  registrar.Register(true);
  ASSERT_TRUE(port.WaitForSize(1));
  EXPECT_TRUE(timer->IsRunning());
  registrar.Register(false);
  ASSERT_TRUE(reports.log.WaitForEvent("stop"));
  EXPECT_FALSE(timer->IsRunning());
  EXPECT_FALSE(registrar.IsRegistered());
}

TEST_F(RegistrarRun, ShutdownWhileRegisteredReportsTheUnregistrationAndTheStop) {
  Register();
  registrar.Shutdown();
  EXPECT_EQ(reports.log.Events(), (std::vector<std::string>{"register true", "register false", "stop"}));
}

class PeerTwoRegistrar : public RegistrarRun {
 protected:
  PeerTwoRegistrar() : RegistrarRun(3, 2) {}
};

TEST_F(PeerTwoRegistrar, RegistersUnderItsOwnIdWithoutAPacket) {
  registrar.Register(true);
  ASSERT_TRUE(reports.log.WaitForEvent("register true"));
  EXPECT_TRUE(registrar.IsRegistered());
  EXPECT_EQ(port.Size(), 0u);
}

// An accepted reply whose registration is overtaken by a stop left its id behind;
// the next run then took the master's reply for a routable package and refused it
// for good.
TEST_F(RegistrarRun, AReplyOvertakenByAStopDoesNotBlockTheNextRun) {
  port.Close();
  registrar.Register(true);
  ASSERT_TRUE(port.WaitBlocked());  // the worker is inside its first request
  Reply(1, 3);
  registrar.Register(false);
  registrar.Register(true);
  port.Open();
  ASSERT_TRUE(reports.log.WaitForEvent("stop"));
  ASSERT_TRUE(port.WaitForSize(2));
  Reply(1, 3);
  EXPECT_TRUE(reports.log.WaitForEvent("register true"));
}

TEST_F(RegistrarRun, AReplyOvertakenByTheTimerDoesNotBlockTheNextRequest) {
  port.Close();
  registrar.Register(true);
  ASSERT_TRUE(port.WaitBlocked());
  Reply(1, 3);
  timer->Fire();
  port.Open();
  ASSERT_TRUE(port.WaitForSize(2));
  Reply(1, 3);
  EXPECT_TRUE(reports.log.WaitForEvent("register true"));
}

}  // namespace
