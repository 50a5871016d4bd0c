/*
 * Checks how a server node answers discovery requests and whom it listens to afterwards. The byte
 * layout of the announcement is tested alone first. The Discovery fixture then feeds packets to a
 * node through a port that calls it on the test's thread, while UdpDiscovery sends real datagrams
 * over loopback and has to wait for the answers. Requests go to interface 0x50, procedure 0, and
 * the announcement comes back on 0x60.
 */
#include <gtest/gtest.h>

#include "CalcInterface.h"
#include "UdpPort.h"
#include "qzrpc/ServerNode.h"
#include "qzrpc/discovery/DiscoveryResponse.h"

using ovet::lib::qzrpc::ProcArgsDeserializer;
using ovet::lib::qzrpc::ProcArgsSerializer;
using ovet::lib::qzrpc::ServerNode;
using ovet::lib::qzrpc::ServerNodeObserverI;
using ovet::lib::qzrpc::data::DataI;
using ovet::lib::qzrpc::discovery::TcpIpDiscoveryResponse;
using namespace qzrpc_test;

namespace {

// What a node named S1 with port 5000 must send, byte for byte. 0x53 0x31 are the letters of the
// name, and the last two bytes are the port with its low byte first: 5000 is 0x1388, hence 0x88
// 0x13.
const Bytes kS1Announcement = B({0x00, 0x01, 0x03, 0x02, 0x00, 0x53, 0x31, 0x06, 0x00, 0x00, 0x0B, 0x88, 0x13});

class Clients : public ServerNodeObserverI {
 public:
  void OnNodeRegister(std::byte id) override { log.Add("register " + std::to_string(std::to_integer<int>(id))); }
  void OnNodeDisconnect(std::byte id) override {
    log.Add("disconnect " + std::to_string(std::to_integer<int>(id)));
  }
  EventLog log;
};

// Delivers on the test's thread and keeps what the node sends.
class DirectPort : public ovet::lib::qzrpc::port::PortI {
 public:
  bool SendData(DataPtr packet) override { return sent.SendData(std::move(packet)); }
  bool Open() override { return true; }
  void Close() override { observer = nullptr; }
  bool IsOpen() override { return true; }
  void SetPortObserver(ovet::lib::qzrpc::port::PortObserverI&) override {}
  ovet::lib::qzrpc::port::PortObserverI* GetPortObserver() override { return nullptr; }
  void SetDataObserver(ovet::lib::qzrpc::data::DataObserverI& o) override { observer = &o; }
  ovet::lib::qzrpc::data::DataObserverI* GetDataObserver() override { return observer; }
  // Needs a data observer, so the node must have been given the port and not have closed it: the
  // pointer is used unchecked. The node's handling runs inside this call, which is why the tests
  // read sent without waiting.
  void Deliver(DataPtr packet) { observer->OnDataReceive(std::move(packet)); }

  RecordingSender sent;
  ovet::lib::qzrpc::data::DataObserverI* observer = nullptr;
};

TEST(DiscoveryResponse, EncodesTheWorkedExampleAndReadsItBack) {
  TcpIpDiscoveryResponse response;
  response.name = "S1";
  response.port = 5000;
  Bytes args;
  ProcArgsSerializer writer(args);
  response.Serialize(writer);
  EXPECT_EQ(Hex(args), Hex(kS1Announcement));

  TcpIpDiscoveryResponse read;
  ProcArgsDeserializer reader(args);
  read.Deserialize(reader);
  EXPECT_EQ(read.name, "S1");
  EXPECT_EQ(read.kind, 0);
  EXPECT_EQ(read.port, 5000);

  // One byte less leaves a single byte for the two-byte port, so reading must throw and not return
  // half a number.
  ProcArgsDeserializer shortReader(Bytes(kS1Announcement.begin(), kS1Announcement.end() - 1));
  EXPECT_THROW(read.Deserialize(shortReader), ProcArgsDeserializer::OutOfBoundsException);
}

class Discovery : public testing::Test {
 protected:
  // Builds node 1, gives it the port and starts it. The ASSERT leaves only this helper, not the
  // calling test.
  void Build(unsigned short tcpPort, std::string name) {
    node = std::make_unique<ServerNode>(std::byte{1}, clients, tcpPort, std::move(name));
    auto owned = std::make_unique<DirectPort>();
    // The node takes over the port, so the raw pointer is fetched before the move and is good only
    // while the node lives.
    port = owned.get();
    node->SetPort(std::move(owned));
    ASSERT_TRUE(node->Start());
  }
  // The cast is unchecked: use it only for an index below the number sent and for a packet known
  // to be a procedure package.
  const ovet::lib::qzrpc::data::RoutablePkgProcData& Sent(std::size_t i) const {
    return static_cast<const ovet::lib::qzrpc::data::RoutablePkgProcData&>(port->sent.At(i));
  }

  Clients clients;
  std::unique_ptr<ServerNode> node;
  DirectPort* port = nullptr;
};

TEST_F(Discovery, ANodeWithAPortNumberAnnouncesItself) {
  Build(5000, "S1");
  port->Deliver(MakeProc(DataI::kOneWay, 1, 0, 0x50, 0));
  ASSERT_EQ(port->sent.Size(), 1u);
  const auto& announcement = Sent(0);
  EXPECT_EQ(announcement.GetMsgType(), DataI::kOneWay);
  // Values 2 and 3 are destination and source: the request came from node 0 to node 1, and the
  // announcement goes the other way.
  EXPECT_EQ(announcement.GetValue(2), B({0}));
  EXPECT_EQ(announcement.GetValue(3), B({1}));
  EXPECT_EQ(announcement.GetValue(0), B({0x10}));
  EXPECT_EQ(announcement.GetIntfId(), 0x60);
  EXPECT_EQ(announcement.GetProcIdx(), 0);
  EXPECT_EQ(Hex(announcement.GetProcArgs()), Hex(kS1Announcement));
}

TEST_F(Discovery, RequestsInARowGetConsecutiveNumbersWhateverTheirArguments) {
  Build(5000, "S1");
  port->Deliver(MakeProc(DataI::kOneWay, 1, 0, 0x50, 0));
  // Extra arguments and the request's own number 9 make no difference: the node counts its
  // announcements itself, 0 and then 1.
  port->Deliver(MakeProc(DataI::kTwoWay, 1, 0, 0x50, 0, B({0xDE, 0xAD, 0xBE, 0xEF}), 9));
  ASSERT_EQ(port->sent.Size(), 2u) << "a two-way request gets the announcement and nothing else";
  EXPECT_EQ(Sent(0).GetSeqNum(), 0);
  EXPECT_EQ(Sent(1).GetSeqNum(), 1);
  EXPECT_EQ(Sent(1).GetProcArgs(), kS1Announcement);
}

// Port number 0 switches the announcement off; the request is not refused either, it just stays
// without an answer.
TEST_F(Discovery, ANodeWithoutAPortNumberSendsNothing) {
  Build(0, "S1");
  port->Deliver(MakeProc(DataI::kOneWay, 1, 0, 0x50, 0));
  EXPECT_EQ(port->sent.Size(), 0u);
}

TEST_F(Discovery, OtherProceduresOfTheInterfaceAreRefusedWithoutAClient) {
  Build(5000, "S1");
  port->Deliver(MakeProc(DataI::kOneWay, 1, 0, 0x50, 1));
  ASSERT_EQ(port->sent.Size(), 1u);
  EXPECT_EQ(port->sent.WireAt(0), B({0x03, 0x03}));
}

TEST(ServerNodeBuild, NodeIdsOutside1To63AreRefused) {
  Clients clients;
  // 0 and 64 lie directly outside the range on either side, and 1 and 63 below are its first and
  // last members.
  for (unsigned id : {0u, 64u, 254u}) {
    SCOPED_TRACE(id);
    try {
      ServerNode node(std::byte(id), clients);
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Invalid Node ID!");
    }
  }
  EXPECT_NO_THROW(ServerNode(std::byte{1}, clients));
  EXPECT_NO_THROW(ServerNode(std::byte{63}, clients));
}

TEST(ServerNodeBuild, StartWithoutAPortFails) {
  Clients clients;
  ServerNode node(std::byte{1}, clients);
  LogCapture capture;
  EXPECT_FALSE(node.Start());
  EXPECT_NE(capture.Take().find("Could not start qz-rpc server node because port is not set!"), std::string::npos);
  node.Stop();  // without a port: nothing
}

class UdpDiscovery : public testing::Test {
 protected:
  UdpDiscovery() {
    auto owned = std::make_unique<UdpPort>();
    // Read before the move, after which owned is empty. Datagrams go to this number; the 5000
    // given to the node is only what it announces.
    serverPort = owned->Port();
    node.SetPort(std::move(owned));
    node.AddStub(stub);
    EXPECT_TRUE(node.Start());
  }

  Clients clients;
  ServerNode node{std::byte{1}, clients, 5000, "S1"};
  CalcStub stub;
  std::uint16_t serverPort = 0;
};

TEST_F(UdpDiscovery, AnswersOnLoopback) {
  UdpSocket pc;
  // This request names node 0 as its destination where the tests above name node 1, and it is
  // answered all the same.
  pc.SendTo(serverPort, Wire(*MakeProc(DataI::kOneWay, 0, 0, 0x50, 0)));
  const auto datagram = pc.Receive();
  ASSERT_TRUE(datagram.has_value());
  const auto packet = ovet::lib::qzrpc::data::DataFactory().CreateDataFromBytes(*datagram);
  ASSERT_EQ(packet->GetType(), DataI::kRoutablePkgProc);
  const auto& announcement = static_cast<const ovet::lib::qzrpc::data::RoutablePkgProcData&>(*packet);
  EXPECT_EQ(announcement.GetIntfId(), 0x60);
  EXPECT_EQ(Hex(announcement.GetProcArgs()), Hex(kS1Announcement));
}

// On a datagram port every host can send; the registration belongs to the address
// it came from, and others cannot speak or keep it alive under its node id.
TEST_F(UdpDiscovery, ARegistrationBelongsToTheAddressItCameFrom) {
  UdpSocket client;
  UdpSocket stranger;
  client.SendTo(serverPort, B({0x01, 0x01, 0x05}));
  ASSERT_EQ(client.Receive(), B({0x02, 0x01, 0x05}));
  ASSERT_TRUE(clients.log.WaitForEvent("register 5"));

  Bytes args;
  ProcArgsSerializer writer(args);
  writer.Write(std::uint16_t{42});
  stranger.SendTo(serverPort, Wire(*MakeProc(DataI::kOneWay, 1, 5, kCalcIntf, kNote, args)));
  EXPECT_EQ(stranger.Receive(), B({0x03, 0x03}));
  stranger.SendTo(serverPort, B({0x04}));
  stranger.SendTo(serverPort, B({0x01, 0x01, 0x05}));
  // Order proves the silence without waiting out a time limit: had the heartbeat been answered,
  // 0x05 would arrive here ahead of the refusal.
  EXPECT_EQ(stranger.Receive(), B({0x03, 0x02})) << "the heartbeat request before it got no answer";

  client.SendTo(serverPort, Wire(*MakeProc(DataI::kOneWay, 1, 5, kCalcIntf, kNote, args)));
  EXPECT_TRUE(stub.log.WaitForEvent("note 42"));
  client.SendTo(serverPort, B({0x04}));
  EXPECT_EQ(client.Receive(), B({0x05}));
  // One entry only, so the stranger's identical package never reached the stub.
  EXPECT_EQ(stub.log.Events(), std::vector<std::string>{"note 42"});
}

}  // namespace
