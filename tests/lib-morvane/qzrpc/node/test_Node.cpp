/*
 * Runs a client Node against a ServerNode, or against a peer that stays silent, over an in-memory
 * link with intervals of 30 ms. Events arrive on other threads than the test's, so tests wait on
 * an EventLog before they look at state or compare the log. The Link fixture covers joining, calls
 * in both directions, failures on either side, loss of the master and restart; its calls get
 * answers only after Join. The last two tests build their nodes by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "CalcInterface.h"
#include "qzrpc/Node.h"
#include "qzrpc/RequestResult.h"
#include "qzrpc/ServerNode.h"

using ovet::lib::qzrpc::Node;
using ovet::lib::qzrpc::NodeObserverI;
using ovet::lib::qzrpc::RequestResult;
using ovet::lib::qzrpc::ServerNode;
using ovet::lib::qzrpc::ServerNodeObserverI;
using namespace qzrpc_test;

namespace {

constexpr unsigned kInterval = 30;  // registration and heartbeat, milliseconds

std::string Id(std::byte id) { return std::to_string(std::to_integer<int>(id)); }

class NodeEvents : public NodeObserverI {
 public:
  void OnNodeRegister(std::byte id, bool success) override {
    log.Add("register " + Id(id) + (success ? " true" : " false"));
    // Throws after logging, so Join still sees the event, and only once. A failed registration
    // does not use up the flag, since success is tested first.
    if (success && throwOnRegister.exchange(false)) throw std::runtime_error("observer failed");
  }
  void OnNodeRegisterTimeout(std::byte id) override { log.Add("timeout " + Id(id)); }
  void OnNodeStop(std::byte id) override { log.Add("stop " + Id(id)); }
  EventLog log;
  std::atomic<bool> throwOnRegister{false};
};

class Clients : public ServerNodeObserverI {
 public:
  void OnNodeRegister(std::byte id) override { log.Add("register " + Id(id)); }
  void OnNodeDisconnect(std::byte id) override { log.Add("disconnect " + Id(id)); }
  EventLog log;
};

// The terminal's side (client node 3) and a master (server node 1) joined by an
// in-memory link, with short intervals.
class Link : public testing::Test {
 protected:
  Link() {
    auto [clientEnd, serverEnd] = MakePortPair();
    clientPort = clientEnd.get();
    serverPort = serverEnd.get();
    client.SetRegisterInterval(kInterval);
    client.SetHeartbeatInterval(kInterval);
    // Far longer than the client's 30 ms, so a pause of some heartbeats does not make the master
    // drop the client.
    server.SetLivenessTimeout(2000);
    client.SetPort(std::move(clientEnd));
    server.SetPort(std::move(serverEnd));
    client.AddProxy(proxy);
    client.AddStub(clientStub);
    server.AddStub(stub);
    server.AddProxy(serverProxy);
    EXPECT_TRUE(server.Start());
  }
  // Runs before the members are destroyed. A handler still held at the gate would otherwise keep
  // the server's receive thread, and the server's destruction could wait for it.
  ~Link() override { stub.OpenGate(); }

  void Join() {
    ASSERT_TRUE(client.Start());
    // The two sides report on their own; waiting for both makes sure that calls in either
    // direction can start.
    ASSERT_TRUE(events.log.WaitForEvent("register 3 true"));
    ASSERT_TRUE(clients.log.WaitForEvent("register 3"));
  }

  // Outlive both nodes.
  CalcStub stub;
  CalcStub clientStub;
  CalcProxy proxy{1};
  CalcProxy serverProxy{3};
  NodeEvents events;
  Clients clients;
  // Members are destroyed in reverse order: the client goes first, then the server, then the
  // stubs, proxies and observers they use.
  ServerNode server{std::byte{1}, clients};
  Node client{std::byte{3}, std::byte{1}, events};
  MemoryPort* clientPort = nullptr;
  MemoryPort* serverPort = nullptr;
};

TEST_F(Link, TheClientJoinsAndBothSidesAreTold) {
  Join();
  EXPECT_TRUE(client.IsRegistered());
  // Registration request: type 0x01, version 1, client id 3.
  EXPECT_EQ(clientPort->Sent().at(0), B({0x01, 0x01, 0x03}));
  EXPECT_EQ(events.log.Events(), std::vector<std::string>{"register 3 true"});
}

TEST_F(Link, CallsAreAnswered) {
  Join();
  std::uint16_t sum = 0;
  const RequestResult result = proxy.Add(2, 3, sum);
  EXPECT_TRUE(result.Success()) << result.what();
  EXPECT_EQ(sum, 5);
  EXPECT_TRUE(proxy.Note(7));
  EXPECT_TRUE(stub.log.WaitForEvent("note 7"));
  std::uint16_t untouched = 99;
  const RequestResult failed = proxy.Fail(untouched);
  EXPECT_EQ(failed.GetType(), RequestResult::kException);
  // The handler's exception id comes back with the result, and the out parameter keeps its old
  // value.
  EXPECT_EQ(failed.GetId(), 1024);
  EXPECT_EQ(untouched, 99);
}

TEST_F(Link, ALateAnswerEndsInTheTimeout) {
  // The slow handler holds the master's receive thread, heartbeat replies included.
  client.SetHeartbeatInterval(1000);
  Join();
  // Shorter than the 1000 ms heartbeat, so the call times out before unanswered heartbeats can
  // cost the client its registration.
  proxy.SetResponseTimeout(std::chrono::milliseconds(200));
  std::uint16_t value = 99;
  const RequestResult late = proxy.Slow(value);
  EXPECT_EQ(late.GetType(), RequestResult::kException);
  EXPECT_EQ(late.GetId(), RequestResult::kTimeoutId);
  EXPECT_EQ(value, 99);
  stub.OpenGate();  // the late answer arrives and is taken without a word
  proxy.SetResponseTimeout(kWait);
  std::uint16_t sum = 0;
  // A second call on the same proxy must get its own answer, not the late one.
  EXPECT_TRUE(proxy.Add(1, 1, sum).Success());
  EXPECT_EQ(sum, 2);
}

// A reply whose value cannot be decoded throws in the worker's reply callback; the
// call ends in its time-out and the node goes on.
TEST_F(Link, AReplyTooShortToDecodeEndsInTheTimeoutAndTheNodeGoesOn) {
  Join();
  proxy.SetResponseTimeout(std::chrono::milliseconds(200));
  std::uint16_t value = 0;
  LogCapture capture;
  const RequestResult result = proxy.Short(value);
  EXPECT_EQ(result.GetType(), RequestResult::kException);
  EXPECT_EQ(result.GetId(), RequestResult::kTimeoutId);
  proxy.SetResponseTimeout(kWait);
  std::uint16_t sum = 0;
  EXPECT_TRUE(proxy.Add(4, 4, sum).Success());
  // The worker, which delivered it, logs and drops the reply.
  EXPECT_NE(capture.Take().find("dropped: Deserialization out of bounds"), std::string::npos);
}

TEST_F(Link, AMalformedRequestDoesNotStopTheWorker) {
  Join();
  // The other direction: the master calls the client's stub, so the decoding fails in the client's
  // worker and the master sees only its timeout.
  serverProxy.SetResponseTimeout(std::chrono::milliseconds(200));
  std::string echo = "untouched";
  LogCapture capture;
  EXPECT_EQ(serverProxy.BrokenEcho(echo).GetId(), RequestResult::kTimeoutId);
  EXPECT_EQ(echo, "untouched");
  serverProxy.SetResponseTimeout(kWait);
  const RequestResult answered = serverProxy.Echo("hi", echo);
  EXPECT_TRUE(answered.Success()) << answered.what();
  EXPECT_EQ(echo, "hi");
  EXPECT_NE(capture.Take().find("dropped: Deserialization out of bounds"), std::string::npos);
  // Heartbeat and registration went on as well.
  EXPECT_TRUE(clientPort->WaitSentOfType(4, 3));
  EXPECT_TRUE(client.IsRegistered());
  EXPECT_EQ(events.log.Count("register 3 false"), 0u);
}

TEST_F(Link, AThrowingObserverDoesNotStopTheWorker) {
  events.throwOnRegister = true;
  Join();
  std::uint16_t sum = 0;
  EXPECT_TRUE(proxy.Add(20, 22, sum).Success());
  EXPECT_EQ(sum, 42);
  // Type 4 is the heartbeat request; three of them show that the worker keeps running after the
  // exception.
  EXPECT_TRUE(clientPort->WaitSentOfType(4, 3)) << "the heartbeat runs";
  EXPECT_TRUE(client.IsRegistered());
}

TEST_F(Link, ASilencedMasterGivesTheUnregistrationAndNewRequests) {
  Join();
  // Type 1 is the registration request. The count before the silence is the base, since Join has
  // already sent at least one.
  const std::size_t requests = clientPort->SentOfType(1);
  serverPort->SetSilent(true);
  ASSERT_TRUE(events.log.WaitForEvent("register 3 false"));
  EXPECT_FALSE(client.IsRegistered());
  EXPECT_TRUE(clientPort->WaitSentOfType(1, requests + 1)) << "a new registration run begins at once";
  serverPort->SetSilent(false);
  EXPECT_TRUE(events.log.WaitForCount("register 3 true", 2));
}

TEST_F(Link, StopUnregistersAndStartJoinsAgain) {
  Join();
  client.Stop();
  ASSERT_TRUE(events.log.WaitForEvent("stop 3"));
  EXPECT_EQ(events.log.Events(), (std::vector<std::string>{"register 3 true", "register 3 false", "stop 3"}));
  EXPECT_FALSE(client.IsRegistered());
  ASSERT_TRUE(client.Start());
  EXPECT_TRUE(events.log.WaitForCount("register 3 true", 2));
}

TEST_F(Link, APortThatDoesNotOpenStartsNothing) {
  clientPort->SetOpenResult(false);
  EXPECT_FALSE(client.Start());
  // Five intervals (150 ms) without an event: enough for several registration requests, had the
  // start gone ahead.
  EXPECT_FALSE(events.log.WaitForEvent("register 3 true", std::chrono::milliseconds(5 * kInterval)));
  EXPECT_EQ(clientPort->Sent().size(), 0u);
}

TEST_F(Link, AProxyCallBeforeRegistrationIsDropped) {
  // True although nothing is sent: the result does not tell whether the note arrived. The two-way
  // call below learns of it by its timeout.
  EXPECT_TRUE(proxy.Note(1));
  proxy.SetResponseTimeout(std::chrono::milliseconds(100));
  std::uint16_t sum = 0;
  EXPECT_EQ(proxy.Add(1, 2, sum).GetId(), RequestResult::kTimeoutId);
  EXPECT_EQ(clientPort->Sent().size(), 0u);
}

TEST(MasterNeverAnswers, SixRequestsThenTimeoutAndStopAndNothingMore) {
  NodeEvents events;
  // No node takes silentEnd, so nothing answers.
  auto [clientEnd, silentEnd] = MakePortPair();
  MemoryPort* port = clientEnd.get();
  Node client(std::byte{3}, std::byte{1}, events);
  client.SetRegisterInterval(kInterval);
  client.SetPort(std::move(clientEnd));
  ASSERT_TRUE(client.Start());
  ASSERT_TRUE(events.log.WaitForEvent("stop 3"));
  EXPECT_EQ(events.log.Events(), (std::vector<std::string>{"timeout 3", "stop 3"}));
  EXPECT_EQ(port->SentOfType(1), 6u);
  // Ten intervals (300 ms) in which a seventh request would have shown up.
  EXPECT_FALSE(port->WaitSentOfType(1, 7, std::chrono::milliseconds(10 * kInterval)));
  // Started again, it makes a fresh run of six.
  ASSERT_TRUE(client.Start());
  EXPECT_TRUE(events.log.WaitForCount("stop 3", 2));
  // 6 + 6: the count of tries starts afresh with the second Start.
  EXPECT_EQ(port->SentOfType(1), 12u);
}

TEST(NodeLifetime, DestroyingARegisteredNodeReportsUnregistrationAndStop) {
  NodeEvents events;
  Clients clients;
  auto [clientEnd, serverEnd] = MakePortPair();
  ServerNode server(std::byte{1}, clients);
  server.SetPort(std::move(serverEnd));
  ASSERT_TRUE(server.Start());
  {
    Node client(std::byte{3}, std::byte{1}, events);
    client.SetRegisterInterval(kInterval);
    client.SetHeartbeatInterval(kInterval);
    client.SetPort(std::move(clientEnd));
    ASSERT_TRUE(client.Start());
    ASSERT_TRUE(events.log.WaitForEvent("register 3 true"));
  }
  // The same two reports as from Stop. They arrive by the end of the destructor, so events must
  // outlive the client and is compared after its scope.
  EXPECT_EQ(events.log.Events(), (std::vector<std::string>{"register 3 true", "register 3 false", "stop 3"}));
}

}  // namespace
