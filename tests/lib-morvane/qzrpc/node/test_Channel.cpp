/*
 * Drives a Channel through its heartbeat without real time passing. The test fires the timer by
 * hand or feeds packets to OnDataReceive, then looks at what reached port, what was passed on to
 * registrar and how many timeouts the observer counted. It all runs on the test's own thread, so
 * nothing has to be waited for.
 */
#include <gtest/gtest.h>

#include "NodeTestSupport.h"
#include "qzrpc/Channel.h"

using ovet::lib::qzrpc::Channel;
using ovet::lib::qzrpc::HeartbeatObserverI;
using ovet::lib::qzrpc::data::DataI;
using namespace qzrpc_test;

namespace {

class TimeoutCounter : public HeartbeatObserverI {
 public:
  void OnHeartbeatTimeout() override { ++timeouts; }
  int timeouts = 0;
};

// A channel with a hand-fired heartbeat timer; what it sends goes to port, what it
// passes on to registrar.
class ClientChannel : public testing::Test {
 protected:
  ClientChannel() {
    auto owned = std::make_unique<FakeTimer>(channel);
    owned->SetType(ovet::lib::common::TimerI::kPeriodic);
    // The channel takes ownership of the timer; the raw pointer stays usable as long as the
    // channel keeps it.
    timer = owned.get();
    channel.SetHeartbeatTimer(std::move(owned));
    channel.SetDataSender(port);
    channel.SetDataObserver(registrar);
    channel.SetHeartbeatObserver(observer);
  }
  // Fires the timer and answers how many heartbeat requests went out on it.
  std::size_t Expire() {
    // Counts the difference, so packets sent earlier in the test do not matter.
    const std::size_t before = port.Size();
    timer->Fire();
    return port.Size() - before;
  }

  Channel channel;
  FakeTimer* timer = nullptr;
  RecordingSender port;
  RecordingSender registrar;
  TimeoutCounter observer;
};

TEST_F(ClientChannel, ThreeUnansweredRequestsThenOneTimeoutAndTheTimerStops) {
  channel.StartHeartbeat();
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_EQ(timer->Interval(), 30000u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Expire(), 1u) << "expiry " << i + 1;
    EXPECT_EQ(port.TypeAt(port.Size() - 1), DataI::kHbtReq);
  }
  // After the third request the retries are used up and IsHeartbeatTimeout is already true, but
  // the observer is told at the next expiry, the fourth.
  EXPECT_FALSE(channel.IsHeartbeatTimeout() && observer.timeouts > 0);
  EXPECT_TRUE(channel.IsHeartbeatTimeout());
  EXPECT_EQ(Expire(), 0u);
  EXPECT_EQ(observer.timeouts, 1);
  EXPECT_FALSE(timer->IsRunning());
}

TEST_F(ClientChannel, AReplyRestoresAllRetries) {
  channel.StartHeartbeat();
  Expire();
  Expire();
  // Two of three retries are spent here. The reply restores all three, so three more requests go
  // out and the expiry after them reports the timeout.
  channel.OnDataReceive(MakePacket(DataI::kHbtRep));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Expire(), 1u);
  EXPECT_EQ(observer.timeouts, 0);
  Expire();
  EXPECT_EQ(observer.timeouts, 1);
}

TEST_F(ClientChannel, AnswersTheMastersRequestEvenBeforeRegistration) {
  channel.OnDataReceive(MakePacket(DataI::kHbtReq));
  ASSERT_EQ(port.Size(), 1u);
  EXPECT_EQ(port.WireAt(0), B({0x05}));
  EXPECT_EQ(registrar.Size(), 0u);
}

TEST_F(ClientChannel, HeartbeatSwitch) {
  channel.StartHeartbeat();
  LogCapture capture;
  // A value other than 0 and 1 is logged and leaves the heartbeat running.
  channel.OnDataReceive(MakePacket(DataI::kHbtSet, B({2})));
  EXPECT_NE(capture.Take().find("Invalid heartbeat set value: 2"), std::string::npos);
  EXPECT_TRUE(timer->IsRunning());

  channel.OnDataReceive(MakePacket(DataI::kHbtSet, B({0})));
  EXPECT_FALSE(timer->IsRunning());
  // Fire reports an expiry even on a stopped timer, so this shows that the channel itself ignores
  // it while switched off.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Expire(), 0u);
  EXPECT_EQ(observer.timeouts, 0);
  EXPECT_FALSE(channel.IsHeartbeatTimeout());

  channel.OnDataReceive(MakePacket(DataI::kHbtSet, B({1})));
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_EQ(Expire(), 1u);
}

TEST_F(ClientChannel, RemoteSwitchSendsAndChangesNothingHere) {
  // With true as the second argument the switch goes out as a packet whose last byte is 0 for off,
  // and the local heartbeat can still be started.
  channel.ActivateHeartbeat(false, true);
  ASSERT_EQ(port.Size(), 1u);
  EXPECT_EQ(port.WireAt(0), B({0x06, 0x00}));
  channel.StartHeartbeat();
  EXPECT_TRUE(timer->IsRunning());
}

TEST_F(ClientChannel, ErrorsAreLoggedAndOtherPacketsPassOn) {
  LogCapture capture;
  // An error packet ends in the log, while the two packets after it reach registrar in the order
  // they came.
  channel.OnDataReceive(MakePacket(DataI::kErr, B({2})));
  const std::string log = capture.Take();
  EXPECT_NE(log.find("Error: 2"), std::string::npos);
  EXPECT_EQ(registrar.Size(), 0u);
  channel.OnDataReceive(MakePacket(DataI::kRegNodeRep, B({1, 3})));
  channel.OnDataReceive(MakeProc(DataI::kOneWay, 3, 1, 0x110, 7));
  ASSERT_EQ(registrar.Size(), 2u);
  EXPECT_EQ(registrar.TypeAt(0), DataI::kRegNodeRep);
  EXPECT_EQ(registrar.TypeAt(1), DataI::kRoutablePkgProc);
}

TEST_F(ClientChannel, SendDataAnswersWhatThePortAnswers) {
  port.SetAnswer(false);
  EXPECT_FALSE(channel.SendData(MakePacket(DataI::kHbtReq)));
  port.SetAnswer(true);
  EXPECT_TRUE(channel.SendData(MakePacket(DataI::kHbtReq)));
}

TEST_F(ClientChannel, NewRetriesCountAtOnce) {
  // With one retry the first expiry sends a request and the second reports the timeout.
  channel.SetHeartbeatRetries(1);
  channel.StartHeartbeat();
  EXPECT_EQ(Expire(), 1u);
  Expire();
  EXPECT_EQ(observer.timeouts, 1);
}

}  // namespace
