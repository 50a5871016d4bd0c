// The PC RPC server node with a PC in memory: start and stop with their refusals, one
// PC at a time, the loss of the PC, a stop while a PC is registered; the discovery
// node answering on loopback and stopping while its thread waits; the PC-connection
// manager over the real server.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "PcServerFixture.h"
#include "balance/qz-rpc-server/RPC_Discover.h"
#include "balance/qz-rpc-server/RPC_Server.h"
#include "balance/qz-rpc-server/RPC_ServiceLink.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "qz-rpc/srv/RPCDiscoverPort.h"
#include "qzrpc/discovery/DiscoveryResponse.h"

namespace PcRpcTest {
namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;
using bindings_test::Console;
using bindings_test::ConsoleWatch;
using bindings_test::LogTexts;

using PcServer = PcServerFixture;

// Drives the server, the discovery node and the manager that joins them through start, stop,
// failure and loss of the PC, checking state, ports and log lines after each step. Server,
// discovery and manager are reached through shared instances, so every fixture has to stop them
// and restore their settings for the next test. The in-memory link plays the PC for the server;
// discovery is asked over a real UDP socket on loopback. Changes that happen on other threads are
// waited for, whereas the results of direct calls are checked at once.
TEST_F(PcServer, StartsOnceRefusesAgainAndStartsAfterAFailedStart) {
  EXPECT_EQ(server()->GetState(), RPCServer::kStopped);
  {
    Console console;
    server()->Stop();
    EXPECT_TRUE(Has(LogTexts(console.Take(), "INFO"), "QZ-RPC server stop.")) << "a stop before any start only logs";
  }
  ASSERT_TRUE(server()->Start(kConnection));
  EXPECT_EQ(server()->GetState(), RPCServer::kRunning);
  EXPECT_TRUE(server()->IsRunning());
  {
    Console console;
    // The refusal must leave the running server as it is, which the state check after this block
    // confirms.
    EXPECT_FALSE(server()->Start(kConnection));
    EXPECT_TRUE(Has(LogTexts(console.Take(), "FAIL"), "QZ-RPC server start again"));
  }
  EXPECT_EQ(server()->GetState(), RPCServer::kRunning);
  server()->Stop();
  EXPECT_FALSE(server()->IsRunning());
  // Stopping also closes the port, so the starts that follow have to open it again.
  EXPECT_FALSE(PlatformCore::RPCServerPort::Instance()->IsOpen());

  {
    Console console;
    // A connection of -1 makes the port fail to open. The start has to undo itself back to the
    // stopped state, or the next one would be refused as a second start.
    EXPECT_FALSE(server()->Start(-1)) << "ZZ139 after its channel could not be added";
    const std::string out = console.Take();
    EXPECT_TRUE(Has(LogTexts(out, "FAIL"), "Failed to start QZ-RPC server node"));
    EXPECT_TRUE(Has(LogTexts(out, "WARN"), "QZ-RPC SRV: port open failed."));
  }
  EXPECT_EQ(server()->GetState(), RPCServer::kStopped);
  ASSERT_TRUE(server()->Start(kConnection)) << "the node of the failed start is replaced";
  link->Connect();
  EXPECT_TRUE(link->WaitRegistered()) << "the new node serves the port";
}

TEST_F(PcServer, OnePcAtATimeWithItsFourProxies) {
  // Created before the registration, because the lines about node 20 checked at the end are logged
  // while it registers.
  Console console;
  ASSERT_NO_FATAL_FAILURE(Registered());
  const auto proxies = server()->GetNodeProxies(std::byte{20});
  ASSERT_NE(proxies, nullptr);
  // All four proxies address the PC's node, and each has the id of its own interface.
  EXPECT_EQ(proxies->application.GetPeerNodeId(), 20);
  EXPECT_EQ(proxies->application.GetIntfId(), 208);
  EXPECT_EQ(proxies->applicationCallback.GetIntfId(), 224);
  EXPECT_EQ(proxies->information.GetIntfId(), 176);
  EXPECT_EQ(proxies->informationCallback.GetIntfId(), 192);

  // A second PC as node 21: the node's channel refuses it on the line (error 2), and
  // the server, should the library report it, keeps to the first.
  link->Send(qz::data::DataFactory().CreateBytesFromData(
      *qzrpc_test::MakePacket(qz::data::DataI::kRegNodeReq, qzrpc_test::B({1, 21}))));
  // Waits for the channel's refusal first, so that the direct report below is a separate second
  // attempt.
  EXPECT_TRUE(link->Events().WaitForEvent("error 2"));
  server()->HandleRPCNodeRegister(std::byte{21});
  EXPECT_EQ(server()->GetNodeProxies(std::byte{21}), nullptr);
  EXPECT_NE(server()->GetNodeProxies(std::byte{20}), nullptr);
  server()->HandleRPCNodeRegister(std::byte{20});
  // Comparing the pointers shows that the proxies were not rebuilt; callers holding them keep
  // talking through the same objects. The repeated report gets the same warning as a foreign node.
  EXPECT_EQ(server()->GetNodeProxies(std::byte{20}), proxies) << "a repeated report changes nothing";
  const std::string out = console.Take();
  EXPECT_TRUE(Has(LogTexts(out, "RECD"), "QZ RPC Server(node: 20) register"));
  EXPECT_TRUE(Has(LogTexts(out, "RECD"), "QZ-RPC server: PC node id(20) served on connection 5 from 127.0.0.1:4711"));
  EXPECT_TRUE(Has(LogTexts(out, "WARN"), "QZ-RPC server: can not add multiple nodes id(21)"));
  EXPECT_TRUE(Has(LogTexts(out, "WARN"), "QZ-RPC server: can not add multiple nodes id(20)"));
}

TEST_F(PcServer, ThePcsLossFreesItsSlotAndAsksForTheServiceAgain) {
  ASSERT_NO_FATAL_FAILURE(Registered());
  // Watching starts before the heartbeat ends, so no line about the loss can be missed.
  ConsoleWatch console;
  // The connection itself stays up; the PC is given up because nothing is heard from it within the
  // liveness time.
  link->StopHeartbeat();
  ASSERT_TRUE(BusinessTest::Eventually([] { return !server()->IsRPCNodeRegisted(); }))
      << "the liveness time passed without the PC";
  EXPECT_EQ(server()->GetNodeProxies(std::byte{20}), nullptr);
  // The slot may be free before the lines are written, so the log is waited for and not read once.
  EXPECT_TRUE(console.WaitFor("RECD", "QZ RPC Server(node: 20) disconnect"));
  EXPECT_TRUE(console.WaitFor("INFO", "Reset network QTV server!"));
  EXPECT_TRUE(server()->IsRunning()) << "the reset is queued, not run on the timer's thread";

  // A PC that comes afresh is served.
  link->Disconnect();
  link->Connect();
  // Waits for the proxies themselves, which a newly registered PC needs before it can be notified.
  ASSERT_TRUE(BusinessTest::Eventually([] { return server()->GetNodeProxies(std::byte{20}) != nullptr; }));
}

TEST_F(PcServer, AStopWithAPcRegisteredLetsItGoAndClosesThePort) {
  ASSERT_NO_FATAL_FAILURE(Registered());
  // Holding this pointer keeps the proxies alive beyond the stop, as for a caller caught in the
  // middle of using them.
  const auto proxies = server()->GetNodeProxies(std::byte{20});
  ASSERT_NE(proxies, nullptr);
  server()->Stop();
  EXPECT_FALSE(server()->IsRunning());
  EXPECT_FALSE(server()->IsRPCNodeRegisted());
  EXPECT_EQ(server()->GetNodeProxies(std::byte{20}), nullptr);
  EXPECT_FALSE(PlatformCore::RPCServerPort::Instance()->IsOpen());
  EXPECT_FALSE(PlatformCore::RPCServerPort::Instance()->IsConnectionOwner(kConnection));

  // The proxies a caller still holds reach nothing any more.
  link->ClearPackages();
  proxies->applicationCallback.CurrentApplicationChanged(PlatformCore::Applications_Density);
  PlatformCore::Applications current{};
  // This call expects an answer, and with the node gone it has to come back as a failure instead
  // of waiting for one.
  const auto result = proxies->application.GetCurrentApplication(current);
  EXPECT_EQ(result.GetType(), qz::RequestResult::kFailure);
  EXPECT_TRUE(link->Packages().empty());
  Console console;
  // A disconnect reported after the stop finds no entry to remove; it is logged and changes
  // nothing.
  server()->HandleRPCNodeDisconnect(std::byte{20});
  EXPECT_TRUE(Has(LogTexts(console.Take(), "WARN"), "QZ-RPC server: remove un-registed node id(20)"));
}

// ---- discovery ----

class PcDiscovery : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    // Port 0 lets the system pick a free port, so the tests do not depend on the usual one being
    // available. Ask() finds out the real number from GetBoundUdpPort().
    RPCDiscover::SetUdpPort(0);
    m_client = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Ten seconds at most for an answer; after that recv fails and Ask() returns false instead of
    // hanging the run.
    timeval wait{10, 0};
    ::setsockopt(m_client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  }
  void TearDown() override {
    // Discovery is stopped while the test's port setting still holds, and the usual port is set
    // back afterwards, since the setting outlives the fixture.
    RPCDiscover::Instance()->Stop();
    RPCDiscover::SetUdpPort(RPCDiscover::kUdpPort);
    ::close(m_client);
    BusinessFixture::TearDown();
  }
  static RPCDiscover* discover() { return RPCDiscover::Instance(); }
  // Asks on loopback and reads the announcement; false when none came.
  bool Ask(qz::discovery::TcpIpDiscoveryResponse& response, unsigned& intf) {
    // Looked up anew on every call, because a restart may bind a different port; 0 means that
    // nothing is bound.
    const uint16_t port = discover()->GetBoundUdpPort();
    if (port == 0) return false;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const Bytes request = qz::data::DataFactory().CreateBytesFromData(
        *qzrpc_test::MakeProc(qz::data::DataI::kOneWay, 1, 20, 0x50, 0, qzrpc_test::B({0xAA})));
    if (::sendto(m_client, request.data(), request.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0)
      return false;
    std::byte reply[256];
    // One call returns one whole datagram, so no reassembly is needed; an announcement longer than
    // the buffer would be cut at 256 bytes.
    const ssize_t n = ::recv(m_client, reply, sizeof reply, 0);
    if (n <= 0) return false;
    auto packet = qz::data::DataFactory().CreateDataFromBytes(Bytes(reply, reply + n));
    // The type has to be checked before the cast below, which does no check of its own.
    if (!packet || packet->GetType() != qz::data::DataI::kRoutablePkgProc) return false;
    const auto& announce = static_cast<const qz::data::RoutablePkgProcData&>(*packet);
    intf = announce.GetIntfId();
    qz::ProcArgsDeserializer reader(announce.GetProcArgs());
    response.Deserialize(reader);
    return true;
  }
  int m_client{-1};
};

TEST_F(PcDiscovery, AnnouncesTheBalanceIdAndTheServicesPortOnLoopback) {
  std::string balanceId;
  (void)ADP_BalanceInfo_I::GetBalanceId(balanceId);
  ASSERT_TRUE(discover()->Start(9100));
  qz::discovery::TcpIpDiscoveryResponse response;
  unsigned intf = 0;
  ASSERT_TRUE(Ask(response, intf));
  EXPECT_EQ(intf, 0x60u);
  EXPECT_EQ(response.name, balanceId);
  EXPECT_EQ(response.port, 9100);

  // A second start without a stop replaces the node: the thread serves the new one.
  ASSERT_TRUE(discover()->Start(9200));
  ASSERT_TRUE(Ask(response, intf));
  EXPECT_EQ(response.port, 9200);
}

TEST_F(PcDiscovery, StopReturnsWhileTheThreadWaitsForADatagram) {
  ASSERT_TRUE(discover()->Start(9100));
  // A bound port shows that discovery is up before it is stopped. No datagram is ever sent here,
  // so the stop has to end the wait by itself, and a failure to do so would show as a hang.
  ASSERT_NE(discover()->GetBoundUdpPort(), 0);
  discover()->Stop();
  EXPECT_EQ(discover()->GetBoundUdpPort(), 0);
  EXPECT_FALSE(PlatformCore::RPCDiscoverPort::Instance()->IsOpen());
  Console console;
  // Stopping twice is allowed and merely logs.
  discover()->Stop();
  EXPECT_TRUE(Has(LogTexts(console.Take(), "INFO"), "QZ-RPC discover stop."));
}

TEST_F(PcDiscovery, APortTakenElsewhereFailsTheStart) {
  const int holder = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Binding with port 0 reserves some free port, and getsockname then tells which one. Discovery
  // is pointed at exactly that number while the holder keeps it occupied.
  ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length), 0);
  // The address holds the port in network byte order, while SetUdpPort takes it as a plain number.
  RPCDiscover::SetUdpPort(ntohs(address.sin_port));
  Console console;
  EXPECT_FALSE(discover()->Start(9100));
  const std::string out = console.Take();
  EXPECT_TRUE(Has(LogTexts(out, "FAIL"), "Create DEV_SocketUDPServer_C fail."));
  EXPECT_TRUE(Has(LogTexts(out, "FAIL"), "Failed to start QZ-RPC discover node"));
  // After the failed start no port may be reported, otherwise a caller would take discovery for
  // running.
  EXPECT_EQ(discover()->GetBoundUdpPort(), 0);
  ::close(holder);
}

// ---- the PC-connection manager over the real service ----

class PcServiceLink : public PcServer {
 protected:
  void SetUp() override {
    PcServer::SetUp();
    RPCDiscover::SetUdpPort(0);
    RPC_ServiceLink::Install();
  }
  // Runs the set-up backwards: the services end first, then the port setting is restored, then the
  // server fixture goes.
  void TearDown() override {
    RPC_ServiceLink::Shutdown();
    RPCDiscover::SetUdpPort(RPCDiscover::kUdpPort);
    PcServer::TearDown();
  }
  static SYS_TrovanelleNetMngr_C* manager() { return SYS_TrovanelleNetMngr_C::Instance(); }
};

TEST_F(PcServiceLink, StartsTheServerThenDiscoveryAndStopsBoth) {
  // The first number is the port that discovery announces, the second the connection the server
  // takes over as owner.
  ASSERT_TRUE(manager()->StartServer(9100, kConnection));
  EXPECT_TRUE(server()->IsRunning());
  EXPECT_TRUE(PlatformCore::RPCServerPort::Instance()->IsConnectionOwner(kConnection));
  EXPECT_NE(RPCDiscover::Instance()->GetBoundUdpPort(), 0);
  manager()->StopServer();
  EXPECT_FALSE(server()->IsRunning());
  EXPECT_EQ(RPCDiscover::Instance()->GetBoundUdpPort(), 0);

  // The server is started first and its failure ends the sequence, so no PC is invited to a
  // service that is not there.
  EXPECT_FALSE(manager()->StartServer(9100, -1));
  EXPECT_EQ(RPCDiscover::Instance()->GetBoundUdpPort(), 0) << "no discovery without a server";
}

}  // namespace
}  // namespace PcRpcTest
