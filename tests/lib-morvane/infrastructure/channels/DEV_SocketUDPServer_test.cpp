/*
 * Exercises a UDP channel device over the loopback interface, with a plain datagram socket playing
 * the remote side. The fixture reserves a port number for the server and binds the peer to a port
 * of its own, so a test can check which sender the device reports. Each test builds its own
 * device, which can exchange datagrams only after Init and refuses to send again after
 * CloseDevice.
 */
#include "device/communication/DEV_SocketUDPServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

#include "LoopbackPeer.h"

using ChannelTest::freePort;
using ChannelTest::loopback;
using PlatformCore::DEV_SocketUDPServer_C;

namespace {

class UdpServer : public ::testing::Test {
 protected:
  void SetUp() override {
    // UDP and TCP have separate port spaces, so the probe must use the datagram type. It is closed
    // again before returning, which leaves the number free for Init to bind.
    port = freePort(SOCK_DGRAM);
    peer = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in self = loopback(0);
    ASSERT_EQ(::bind(peer, reinterpret_cast<sockaddr*>(&self), sizeof self), 0);
    // Port 0 lets the system choose, so the number has to be read back.
    socklen_t length = sizeof self;
    ::getsockname(peer, reinterpret_cast<sockaddr*>(&self), &length);
    peerPort = ntohs(self.sin_port);
  }
  void TearDown() override { ::close(peer); }
  void sendToServer(const std::string& datagram) {
    sockaddr_in to = loopback(port);
    ASSERT_EQ(::sendto(peer, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to),
              static_cast<ssize_t>(datagram.size()));
  }
  unsigned short port{0};
  unsigned short peerPort{0};
  int peer{-1};
};

TEST_F(UdpServer, LongDatagramIsCutAndTheReplyGoesToTheSender) {
  DEV_SocketUDPServer_C server("udp", port);
  ASSERT_TRUE(server.Init());
  EXPECT_EQ(server.GetCurrentState(), 3);
  EXPECT_TRUE(server.OpenDevice());
  sendToServer(std::string(100, 'D') + "tail");
  char buffer[40];
  std::memset(buffer, '#', sizeof buffer);
  sockaddr_in from{};
  // The datagram holds 104 bytes. Only the first 32 are delivered, and the sender's address is
  // still filled in.
  EXPECT_EQ(server.ReceiveDataFrom(buffer, 32, from), 32u);
  EXPECT_EQ(std::string(buffer, 32), std::string(32, 'D'));
  EXPECT_EQ(buffer[32], '#');  // nothing written past the length given
  EXPECT_EQ(ntohs(from.sin_port), peerPort);
  EXPECT_EQ(ntohl(from.sin_addr.s_addr), INADDR_LOOPBACK);

  EXPECT_TRUE(server.SendDataTo("hi", 2, from));  // shorter than an address
  const std::string longReply(1000, 'r');
  EXPECT_TRUE(server.SendDataTo(longReply.data(), static_cast<unsigned>(longReply.size()), from));
  char reply[2000];
  EXPECT_EQ(::recv(peer, reply, sizeof reply, 0), 2);
  EXPECT_EQ(std::string(reply, 2), "hi");
  // Each recv takes exactly one datagram, so sizes 2 and 1000 show that the replies were neither
  // merged nor cut.
  EXPECT_EQ(::recv(peer, reply, sizeof reply, 0), 1000);
}

TEST_F(UdpServer, ReceiveWithoutDatagramReturnsZeroAfterItsTimeOut) {
  DEV_SocketUDPServer_C server("udp", port);
  ASSERT_TRUE(server.Init());
  char buffer[16];
  sockaddr_in from{};
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(server.ReceiveDataFrom(buffer, sizeof buffer, from), 0u);
  // Only a lower bound is checked, so a slow machine cannot fail this.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
}

TEST_F(UdpServer, WithoutSocketEverythingFailsQuietly) {
  DEV_SocketUDPServer_C server("udp", port);
  char buffer[16];
  sockaddr_in from{};
  EXPECT_EQ(server.ReceiveDataFrom(buffer, sizeof buffer, from), 0u);
  EXPECT_FALSE(server.SendDataTo("x", 1, loopback(peerPort)));
  EXPECT_FALSE(server.OpenDevice());
  EXPECT_EQ(server.GetCurrentState(), 1);
  ASSERT_TRUE(server.Init());
  EXPECT_TRUE(server.CloseDevice());
  EXPECT_EQ(server.GetCurrentState(), 1);
  EXPECT_FALSE(server.SendDataTo("x", 1, loopback(peerPort)));
  EXPECT_TRUE(server.SendData("line"));  // line operations do nothing
}

}  // namespace
