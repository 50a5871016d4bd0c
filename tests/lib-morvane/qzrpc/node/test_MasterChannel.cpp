/*
 * Drives the master's side of a connection by handing packets to MasterChannel one at a time on
 * the test's thread. The channel admits a single client, answers registration and heartbeat itself
 * through the port recorder and passes packages on to the dispatcher recorder, so the two sizes
 * show what was answered and what got through. A FakeTimer plays the client's silence and runs out
 * only when a test fires it.
 */
#include <gtest/gtest.h>

#include "NodeTestSupport.h"
#include "qzrpc/MasterChannel.h"
#include "qzrpc/data/RegNodeData.h"

using ovet::lib::qzrpc::MasterChannel;
using ovet::lib::qzrpc::MasterChannelObserverI;
using ovet::lib::qzrpc::data::DataI;
using namespace qzrpc_test;

namespace {

class Clients : public MasterChannelObserverI {
 public:
  void OnNodeRegister(std::byte id) override { log.Add("register " + std::to_string(std::to_integer<int>(id))); }
  void OnNodeDisconnect(std::byte id) override { log.Add("disconnect " + std::to_string(std::to_integer<int>(id))); }
  EventLog log;
};

// A port whose current sender the test names.
class AddressedPort : public ovet::lib::qzrpc::port::PortI {
 public:
  bool SendData(DataPtr) override { return true; }
  bool Open() override { return true; }
  void Close() override {}
  bool IsOpen() override { return true; }
  void SetPortObserver(ovet::lib::qzrpc::port::PortObserverI&) override {}
  ovet::lib::qzrpc::port::PortObserverI* GetPortObserver() override { return nullptr; }
  void SetDataObserver(ovet::lib::qzrpc::data::DataObserverI&) override {}
  ovet::lib::qzrpc::data::DataObserverI* GetDataObserver() override { return nullptr; }
  std::string GetPeerAddress() const override { return address; }
  std::string address;
};

class Master : public testing::Test {
 protected:
  Master() {
    // The channel owns the timer and the timer reports back to the channel; the raw pointer lets
    // the tests fire it.
    auto owned = std::make_unique<FakeTimer>(channel);
    timer = owned.get();
    channel.SetHeartbeatTimer(std::move(owned));
    channel.SetDataSender(port);
    channel.SetDataObserver(dispatcher);
    channel.SetMasterChannelObserver(clients);
  }
  void Receive(DataPtr packet) { channel.OnDataReceive(std::move(packet)); }
  // Needs at least one sent packet, as the index is the size minus one.
  Bytes LastSent() const { return port.WireAt(port.Size() - 1); }
  void RegisterClient(unsigned id) {
    Receive(MakePacket(DataI::kRegNodeReq, B({1, id})));
    ASSERT_EQ(LastSent(), B({0x02, 0x01, id}));
  }

  MasterChannel channel{std::byte{1}};
  FakeTimer* timer = nullptr;
  RecordingSender port;
  RecordingSender dispatcher;
  Clients clients;
};

TEST_F(Master, RegistrationAcceptsIds2To63Only) {
  struct Row {
    unsigned id;
    Bytes answer;
  };
  // The refused ids must come first. Once 2 is registered, another id gets the same 0x03 0x02 for
  // being a second client, and the rows would no longer test the range.
  const Row rows[] = {{1, B({0x03, 0x02})}, {64, B({0x03, 0x02})}, {254, B({0x03, 0x02})}, {2, B({0x02, 0x01, 0x02})}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    Receive(MakePacket(DataI::kRegNodeReq, B({1, row.id})));
    EXPECT_EQ(LastSent(), row.answer);
  }
  EXPECT_EQ(clients.log.Events(), std::vector<std::string>{"register 2"});
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_EQ(timer->Interval(), 3000u);
}

TEST_F(Master, RequestsWithVersion0OrShortPayloadGetNoAnswer) {
  Receive(MakePacket(DataI::kRegNodeReq, B({0, 5})));
  Receive(std::make_unique<ovet::lib::qzrpc::data::RegNodeReqData>(B({1})));  // as read from the wire 01 01
  EXPECT_EQ(port.Size(), 0u);
  EXPECT_FALSE(channel.IsRegistered());
}

TEST_F(Master, AnotherClientIsRefusedWhileOneIsRegistered) {
  RegisterClient(5);
  Receive(MakePacket(DataI::kRegNodeReq, B({1, 6})));
  EXPECT_EQ(LastSent(), B({0x03, 0x02}));
  EXPECT_TRUE(channel.IsRegistered());
  RegisterClient(5);  // renews, without a second report
  EXPECT_EQ(clients.log.Events(), std::vector<std::string>{"register 5"});
  // One start for the registration and one for the renewal; the refused request of node 6 added
  // none.
  EXPECT_EQ(timer->Starts(), 2);
}

TEST_F(Master, WithoutAClientOnlyTheDiscoveryRequestPasses) {
  // Passes without a registration, whatever its arguments; the channel itself sends nothing.
  Receive(MakeProc(DataI::kTwoWay, 1, 0, 0x50, 0, B({0xAA})));
  EXPECT_EQ(dispatcher.Size(), 1u);
  EXPECT_EQ(port.Size(), 0u);
  Receive(MakeProc(DataI::kOneWay, 1, 0, 0x50, 1));
  EXPECT_EQ(LastSent(), B({0x03, 0x03}));
  Receive(MakePacket(DataI::kHbtReq));
  // Still the one refusal from before: a heartbeat request without a client is ignored.
  EXPECT_EQ(port.Size(), 1u);
  EXPECT_EQ(dispatcher.Size(), 1u);
}

TEST_F(Master, HeartbeatRequestsOfTheClientAreAnsweredAndRenew) {
  RegisterClient(5);
  Receive(MakePacket(DataI::kHbtReq));
  EXPECT_EQ(LastSent(), B({0x05}));
  EXPECT_EQ(timer->Starts(), 2);
  EXPECT_TRUE(timer->IsRunning());
  Receive(MakePacket(DataI::kHbtRep));
  Receive(MakePacket(DataI::kHbtSet, B({1})));
  EXPECT_EQ(port.Size(), 2u);
}

TEST_F(Master, SilenceDisconnectsAndAnyValidIdMayRegisterThen) {
  RegisterClient(5);
  // Without the disconnect this causes, node 6 below would be refused as a second client.
  timer->Fire();
  EXPECT_FALSE(channel.IsRegistered());
  RegisterClient(6);
  EXPECT_EQ(clients.log.Events(), (std::vector<std::string>{"register 5", "disconnect 5", "register 6"}));
}

TEST_F(Master, PackagesOfTheRegisteredClientReachTheDispatcher) {
  RegisterClient(5);
  Receive(MakeProc(DataI::kTwoWay, 1, 5, 0x70, 0));
  EXPECT_EQ(dispatcher.Size(), 1u);
}

// The registration admits the connection: a package naming another source node goes
// to the dispatcher too.
TEST_F(Master, PackagesFromAnotherSourceNodeReachTheDispatcher) {
  RegisterClient(5);
  LogCapture capture;
  // Source 9 instead of the registered 5. No peer address source is set here, and the source id
  // alone is not checked.
  Receive(MakeProc(DataI::kTwoWay, 1, 9, 0x70, 0));
  EXPECT_EQ(dispatcher.Size(), 1u);
  EXPECT_EQ(capture.Take().find("refused"), std::string::npos);
}

TEST_F(Master, OnASharedPortTheRegistrationBelongsToItsSendersAddress) {
  AddressedPort shared;
  // From now on the channel asks this port who sent the packet at hand, so address must be set
  // before each Receive.
  channel.SetPeerAddressSource(&shared);
  shared.address = "127.0.0.1:4000";
  RegisterClient(5);

  shared.address = "127.0.0.1:4001";
  Receive(MakeProc(DataI::kTwoWay, 1, 5, 0x70, 0));
  EXPECT_EQ(dispatcher.Size(), 0u);
  EXPECT_EQ(LastSent(), B({0x03, 0x03}));
  const std::size_t sent = port.Size();
  Receive(MakePacket(DataI::kHbtReq));
  EXPECT_EQ(port.Size(), sent) << "a stranger cannot keep the registration alive";
  Receive(MakePacket(DataI::kRegNodeReq, B({1, 5})));
  EXPECT_EQ(LastSent(), B({0x03, 0x02}));

  // The refusals in between changed nothing: the first address is still registered without
  // registering again.
  shared.address = "127.0.0.1:4000";
  Receive(MakeProc(DataI::kTwoWay, 1, 5, 0x70, 0));
  EXPECT_EQ(dispatcher.Size(), 1u);
  Receive(MakePacket(DataI::kHbtReq));
  EXPECT_EQ(LastSent(), B({0x05}));
}

TEST_F(Master, ErrorPacketsAreLogged) {
  LogCapture capture;
  Receive(MakePacket(DataI::kErr, B({7})));
  EXPECT_NE(capture.Take().find("MasterChannel: Received a QZ-RPC error message with error code 7"), std::string::npos);
  EXPECT_EQ(port.Size(), 0u);
}

TEST_F(Master, SendStampsRoutablePackagesAndRefusesTheRest) {
  // On the way out the channel writes its own id 1 into value 3, the source, and 0x10 into value
  // 0.
  ASSERT_TRUE(channel.SendData(MakeExcp(3, 0, 0x110, 2, 5)));
  const auto& sent = port.At(0);
  EXPECT_EQ(sent.GetValue(3), B({0x01}));
  EXPECT_EQ(sent.GetValue(0), B({0x10}));
  LogCapture capture;
  // A registration reply is not a package that can be stamped this way. It is refused and not
  // sent, and the log shows its payload as hex.
  EXPECT_FALSE(channel.SendData(MakePacket(DataI::kRegNodeRep, B({1, 2}))));
  EXPECT_NE(capture.Take().find("MasterChannel::SetDataFields(): Not a routable package: 0x01 0x02"),
            std::string::npos);
  EXPECT_EQ(port.Size(), 1u);
}

TEST(MasterChannelWithoutTimer, ThrowsOnUse) {
  MasterChannel channel{std::byte{1}};
  EXPECT_THROW((void)channel.GetHeartbeatTimer(), std::runtime_error);
  try {
    // A request that would be accepted needs the timer, and its absence surfaces here as an
    // exception to whoever delivers the packet.
    channel.OnDataReceive(MakePacket(DataI::kRegNodeReq, B({1, 5})));
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Heartbeat timer not set!");
  }
}

}  // namespace
