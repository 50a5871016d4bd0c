#include <fcntl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "LoopbackPeer.h"
#include "device/communication/DEV_SocketTCPClient.h"
#include "device/communication/DEV_SocketTCPServer.h"

using ChannelTest::connectTo;
using ChannelTest::freePort;
using ChannelTest::listenOn;
using ChannelTest::Poller;
using ChannelTest::readUntil;
using PlatformCore::DEV_SocketTCPClient_C;
using PlatformCore::DEV_SocketTCPServer_C;

namespace {

template <typename Predicate>
bool waitUntil(Predicate done, int limitMs = 10000) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// The default action of the broken-pipe signal while the object lives: a send that
// raised it would end the test program.
struct BrokenPipeKills {
  BrokenPipeKills() { previous = std::signal(SIGPIPE, SIG_DFL); }
  ~BrokenPipeKills() { std::signal(SIGPIPE, previous); }
  void (*previous)(int);
};

TEST(TcpServer, ServesOneClientAtATimeAndTakesTheNextWhenItLeaves) {
  const unsigned short port = freePort();
  DEV_SocketTCPServer_C server("tcp", port);
  ASSERT_TRUE(server.Init());
  EXPECT_TRUE(server.OpenDevice());
  EXPECT_EQ(server.GetCurrentState(), 1);
  Poller poller(server);

  int first = connectTo(port);
  ASSERT_GE(first, 0);
  ASSERT_EQ(::send(first, "S\r\nSI\r\n", 7, 0), 7);
  EXPECT_EQ(readUntil(first, "R SI\r\n"), "R S\r\nR SI\r\n");

  int second = connectTo(port);  // waits in the backlog, unanswered
  ASSERT_GE(second, 0);
  ASSERT_EQ(::send(second, "T\r\n", 3, 0), 3);
  EXPECT_EQ(readUntil(second, "\n", 300), "");

  // A line cut by the disconnect is not delivered.
  ASSERT_EQ(::send(first, "half", 4, 0), 4);
  ::close(first);
  EXPECT_EQ(readUntil(second, "R T\r\n"), "R T\r\n");
  EXPECT_EQ(poller.Connections(), 2);
  ::close(second);
  ASSERT_TRUE(waitUntil([&] { return server.GetCurrentState() == 1; }));
  EXPECT_EQ(poller.Lines(), (std::vector<std::string>{"S", "SI", "T"}));
  EXPECT_TRUE(server.OpenDevice());
}

TEST(TcpServer, SilentClientAndOverlongLineAreHandledAndTheNextIsServed) {
  const unsigned short port = freePort();
  DEV_SocketTCPServer_C server("tcp", port);
  ASSERT_TRUE(server.Init());
  Poller poller(server);
  int silent = connectTo(port);
  ASSERT_GE(silent, 0);
  ASSERT_TRUE(waitUntil([&] { return server.GetCurrentState() == 3; }));
  EXPECT_EQ(readUntil(silent, "\n", 200), "");
  const std::string longLine = std::string(300, 'L') + "\r\n" + "\x07" + "OK\r\n";
  ASSERT_EQ(::send(silent, longLine.data(), longLine.size(), 0), static_cast<ssize_t>(longLine.size()));
  EXPECT_EQ(readUntil(silent, "R OK\r\n"), "ES\r\nR OK\r\n");
  ::close(silent);
  int next = connectTo(port);
  ASSERT_GE(next, 0);
  ASSERT_EQ(::send(next, "N\r\n", 3, 0), 3);
  EXPECT_EQ(readUntil(next, "R N\r\n"), "R N\r\n");
  ::close(next);
}

TEST(TcpServer, FloodOfRandomBytesLeavesItServingTheNextClient) {
  const unsigned short port = freePort();
  DEV_SocketTCPServer_C server("tcp", port);
  ASSERT_TRUE(server.Init());
  // Millions of refused-byte warnings: keep them out of the test output.
  ::fflush(stdout);
  int savedStdout = ::dup(1);
  int devNull = ::open("/dev/null", O_WRONLY);
  ::dup2(devNull, 1);
  {
    Poller poller(server);
    int flooder = connectTo(port);
    ASSERT_GE(flooder, 0);
    ASSERT_TRUE(waitUntil([&] { return poller.Connections() == 1; }));
    int next = connectTo(port);
    ASSERT_GE(next, 0);
    ASSERT_EQ(::send(next, "AFTER\r\n", 7, 0), 7);

    // The flooder never reads the answers to its random lines.
    std::thread flood([flooder] {
      std::mt19937 random(12345);
      std::vector<char> chunk(64 * 1024);
      for (size_t sent = 0; sent < 10u * 1024 * 1024; sent += chunk.size()) {
        for (char& c : chunk) c = static_cast<char>(random());
        if (::send(flooder, chunk.data(), chunk.size(), MSG_NOSIGNAL) < 0) break;
      }
      ::close(flooder);
    });
    std::string reply = readUntil(next, "R AFTER\r\n", 240000);
    flood.join();
    ::fflush(stdout);
    ::dup2(savedStdout, 1);
    EXPECT_EQ(reply, "R AFTER\r\n");
    EXPECT_EQ(poller.Connections(), 2);
    ::close(next);
  }
  ::close(devNull);
  ::close(savedStdout);
}

TEST(TcpServer, ClientGoneBeforeTheReplyDoesNotRaiseBrokenPipe) {
  BrokenPipeKills guard;
  const unsigned short port = freePort();
  DEV_SocketTCPServer_C server("tcp", port);
  ASSERT_TRUE(server.Init());
  int client = connectTo(port);
  ASSERT_GE(client, 0);
  ASSERT_TRUE(waitUntil([&] { return server.ConnectDevice(); }));
  struct linger reset {
    1, 0
  };
  ::setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  ::close(client);  // reset: the next sends meet a dead connection
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(server.SendData("late reply\r\n"));
  char buffer[16];
  ASSERT_TRUE(
      waitUntil([&] { return server.ReceiveData(buffer, sizeof buffer) == 0 && server.GetCurrentState() == 1; }));
}

TEST(TcpServer, PortThatCannotBeBoundMakesOpenDeviceFail) {
  const unsigned short port = freePort();
  int taken = listenOn(port);
  ASSERT_GE(taken, 0);
  DEV_SocketTCPServer_C server("tcp", port);
  EXPECT_FALSE(server.Init());
  EXPECT_FALSE(server.OpenDevice());
  EXPECT_FALSE(server.ConnectDevice());
  EXPECT_EQ(server.GetCurrentState(), 0);
  EXPECT_FALSE(server.SendData("x"));
  ::close(taken);
}

TEST(TcpServer, CloseDeviceClosesThePort) {
  const unsigned short port = freePort();
  DEV_SocketTCPServer_C server("tcp", port);
  ASSERT_TRUE(server.Init());
  EXPECT_TRUE(server.CloseDevice());
  EXPECT_FALSE(server.OpenDevice());
  EXPECT_EQ(connectTo(port), -1);
}

// The device manager's polling thread waits in poll() on the listener while another
// thread closes the server: the port must be free at once, for a host and for a new
// server on the same port.
TEST(TcpServer, CloseWhilePolledFreesThePortAtOnce) {
  const unsigned short port = freePort();
  for (int round = 0; round < 20; ++round) {
    DEV_SocketTCPServer_C server("tcp", port);
    ASSERT_TRUE(server.Init()) << round;
    const int fd = server.GetPollDescriptor();
    std::atomic<bool> polling{false};
    std::thread waiter([&] {
      struct pollfd p {
        fd, POLLIN, 0
      };
      polling.store(true);
      (void)::poll(&p, 1, 2000);
    });
    ASSERT_TRUE(waitUntil([&] { return polling.load(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(server.CloseDevice());
    const int probe = connectTo(port);
    EXPECT_EQ(probe, -1) << round;
    if (probe >= 0) ::close(probe);
    DEV_SocketTCPServer_C next("tcp", port);
    EXPECT_TRUE(next.Init()) << round;
    EXPECT_TRUE(next.CloseDevice());
    waiter.join();
  }
}

class TcpClient : public ::testing::Test {
 protected:
  void SetUp() override {
    port = freePort();
    listener = listenOn(port);
    ASSERT_GE(listener, 0);
  }
  void TearDown() override {
    if (listener >= 0) ::close(listener);
  }
  int acceptOne() {
    struct pollfd p {
      listener, POLLIN, 0
    };
    if (::poll(&p, 1, 10000) <= 0) return -1;
    return ::accept(listener, nullptr, nullptr);
  }
  unsigned short port{0};
  int listener{-1};
};

TEST_F(TcpClient, ConnectsSendsAndReceivesLines) {
  DEV_SocketTCPClient_C client("printer", "127.0.0.1", port);
  EXPECT_FALSE(client.SendData("early"));
  ASSERT_TRUE(client.Init());
  EXPECT_TRUE(client.OpenDevice());
  int peer = acceptOne();
  ASSERT_GE(peer, 0);
  ASSERT_TRUE(waitUntil([&] { return client.GetCurrentState() == 3; }));
  EXPECT_FALSE(client.ConnectDevice());  // the connection shows only as the state
  EXPECT_TRUE(client.SendData("PRINT\r\n"));
  EXPECT_EQ(readUntil(peer, "\r\n"), "PRINT\r\n");
  ASSERT_EQ(::send(peer, "OK\r\n", 4, 0), 4);
  Poller poller(client);
  ASSERT_TRUE(waitUntil([&] { return poller.Lines().size() == 1; }));
  EXPECT_EQ(poller.Lines()[0], "OK");
  ::close(peer);
  EXPECT_TRUE(client.CloseDevice());
}

TEST_F(TcpClient, ReconnectsAfterItsServerRestarts) {
  BrokenPipeKills guard;
  DEV_SocketTCPClient_C client("printer", "127.0.0.1", port);
  ASSERT_TRUE(client.Init());
  Poller poller(client);  // its ConnectDevice calls start the connect thread
  int peer = acceptOne();
  ASSERT_GE(peer, 0);
  ASSERT_TRUE(waitUntil([&] { return client.GetCurrentState() == 3; }));

  ::close(peer);
  ::close(listener);
  listener = -1;
  ASSERT_TRUE(waitUntil([&] { return client.GetCurrentState() == 1; }));
  EXPECT_FALSE(client.SendData("while down\r\n"));

  listener = listenOn(port);
  ASSERT_GE(listener, 0);
  peer = acceptOne();
  ASSERT_GE(peer, 0);
  ASSERT_TRUE(waitUntil([&] { return client.GetCurrentState() == 3; }));
  EXPECT_TRUE(client.SendData("again\r\n"));
  EXPECT_EQ(readUntil(peer, "\r\n"), "again\r\n");
  ::close(peer);
  EXPECT_TRUE(client.CloseDevice());
}

TEST_F(TcpClient, SendToAVanishedPeerFailsWithoutBrokenPipe) {
  BrokenPipeKills guard;
  DEV_SocketTCPClient_C client("printer", "127.0.0.1", port);
  ASSERT_TRUE(client.Init());
  EXPECT_TRUE(client.OpenDevice());
  int peer = acceptOne();
  ASSERT_GE(peer, 0);
  ASSERT_TRUE(waitUntil([&] { return client.GetCurrentState() == 3; }));
  struct linger reset {
    1, 0
  };
  ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  ::close(peer);
  // The failed send drops the connection (a connect thread still running may at
  // once connect again to the listener's backlog).
  ASSERT_TRUE(waitUntil([&] { return !client.SendData("x\r\n"); }));
  EXPECT_TRUE(client.CloseDevice());
}

TEST_F(TcpClient, ServerDownNeverReachesConnected) {
  ::close(listener);
  listener = -1;
  DEV_SocketTCPClient_C client("printer", "127.0.0.1", port);
  ASSERT_TRUE(client.Init());
  EXPECT_TRUE(client.OpenDevice());
  EXPECT_FALSE(waitUntil([&] { return client.GetCurrentState() == 3; }, 300));
  EXPECT_FALSE(client.ConnectDevice());
  EXPECT_TRUE(client.CloseDevice());
  EXPECT_FALSE(client.StartConnect());  // no body after CloseDevice
}

}  // namespace
