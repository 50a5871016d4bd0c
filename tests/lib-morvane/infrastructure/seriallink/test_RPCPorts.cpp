// The three RPC ports: the module link port, the PC server port and the discovery port.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "LinkFixture.h"
#include "qz-rpc/srv/RPCDiscoverPort.h"
#include "qz-rpc/srv/RPCPort.h"
#include "qz-rpc/srv/RPCServerPort.h"
#include "qzrpc/common/Base64.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/data/RoutablePkgProcData.h"

namespace seriallink_test {
namespace {

using ovet::lib::qzrpc::data::Bytes;
using ovet::lib::qzrpc::data::DataFactory;
using ovet::lib::qzrpc::data::DataI;
using PlatformCore::RPCDiscoverPort;
using PlatformCore::RPCServerPort;

Bytes B(std::initializer_list<unsigned> values) {
  Bytes bytes;
  for (unsigned v : values) bytes.push_back(static_cast<std::byte>(v));
  return bytes;
}

std::string Line(const Bytes& wire) {
  return "RPC " +
         ovet::lib::common::Base64::Encode(std::string(reinterpret_cast<const char*>(wire.data()), wire.size()));
}

std::unique_ptr<DataI> Packet(const Bytes& wire) { return DataFactory().CreateDataFromBytes(wire); }

// A routable package whose wire form ends in a zero byte that is not an argument
// (its CRC), and which parses whole.
Bytes RoutableWithZeroCrcEnd() {
  const DataFactory factory;
  for (unsigned value = 1; value < 0x10000; ++value) {
    auto data = factory.CreateDataFromTypeBytes(DataI::kRoutablePkgProc, DataI::kOneWay, Bytes(11 + 2));
    auto* package = dynamic_cast<ovet::lib::qzrpc::data::RoutablePkgProcData*>(data.get());
    if (package == nullptr) return {};
    const Bytes args = B({value & 0xff, (value >> 8) | 0x01});
    if (!package->SetProcArgs(args) || !package->SetValue(0, B({0x10})) || !package->SetValue(2, B({0x01})) ||
        !package->SetValue(3, B({0x03})) || !package->SetIntfId(0x0102) || !package->SetProcIdx(7))
      return {};
    const Bytes wire = factory.CreateBytesFromData(*package);
    if (wire.size() < 3 || wire.back() != std::byte{0}) continue;
    if (std::search(wire.begin(), wire.end(), args.begin(), args.end()) == wire.end() - 2) continue;
    if (!factory.CreateDataFromBytes(wire)->IsNull()) return wire;
  }
  return {};
}

class ServerPort : public testing::Test {
 protected:
  void SetUp() override { PlatformCore::DEV_SetHostChannelPath(&host); }
  void TearDown() override {
    port->Close();
    PlatformCore::DEV_SetHostChannelPath(nullptr);
  }
  RPCServerPort* port = RPCServerPort::Instance();
  HostPathRecorder host;
  DataObserverRecorder data;
};

TEST_F(ServerPort, OpensOnlyWithAConnectionAndOwnsOnlyThatOne) {
  EXPECT_FALSE(port->IsOpen());
  EXPECT_FALSE(port->Open());
  EXPECT_FALSE(port->IsConnectionOwner(-1)) << "the closed port holds -1 but owns nothing";
  port->SetProperties(4);
  EXPECT_TRUE(port->Open());
  EXPECT_TRUE(port->IsConnectionOwner(4));
  EXPECT_FALSE(port->IsConnectionOwner(5));
  port->SetDataObserver(data);
  port->Close();
  EXPECT_FALSE(port->IsOpen());
  EXPECT_EQ(port->GetDataObserver(), nullptr);
}

TEST_F(ServerPort, SendsTheRPCLineOnItsConnectionWhileOpen) {
  EXPECT_TRUE(port->SendData(Packet(B({0x06, 0x01}))));
  EXPECT_TRUE(host.Sends().empty());
  port->SetProperties(7);
  EXPECT_TRUE(port->SendData(Packet(B({0x06, 0x01}))));
  EXPECT_TRUE(host.WaitFor(7, "RPC BgE=", false, 0ms));
}

// Trailing zero bytes are removed before parsing: a heartbeat-off packet and a
// package whose CRC ends in zero are dropped.
TEST_F(ServerPort, DeliversTheDecodedBytesWithoutTheirTrailingZeros) {
  const Bytes zeroCrc = RoutableWithZeroCrcEnd();
  ASSERT_FALSE(zeroCrc.empty());
  struct Case {
    std::string line;
    bool delivered;
    DataI::TypeEnum type;
  } cases[] = {
      {"RPC BgE=", true, DataI::kHbtSet},
      {"RPC BgA=", false, DataI::kNull},  // heartbeat off: its last byte is a
                                          // zero
      {Line(zeroCrc), false, DataI::kNull},
      {"RPC", false, DataI::kNull},
      {"RPCBgE=", false, DataI::kNull},
      {" RPC BgE=", false, DataI::kNull},
      {"xRPC BgE=", false, DataI::kNull},
      {"RPC !!", false, DataI::kNull},
      {"RPC AAAA", false, DataI::kNull},  // zero bytes: no packet
  };
  port->SetProperties(2);
  port->SetDataObserver(data);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const size_t before = data.Count();
    port->HandleReceiveData(c.line);
    ASSERT_EQ(data.Count(), before + (c.delivered ? 1 : 0));
    if (c.delivered) {
      EXPECT_EQ(data.types.back(), c.type);
    }
  }
}

TEST_F(ServerPort, SurvivesSettingUpWhileLinesArrive) {
  std::atomic<bool> stop{false};
  std::thread receiver([&] {
    while (!stop) port->HandleReceiveData("RPC BgE=");
  });
  std::thread sender([&] {
    while (!stop) (void)port->SendData(Packet(B({0x06, 0x01})));
  });
  for (int i = 0; i < 500; ++i) {
    port->SetProperties(i % 3 == 0 ? -1 : 3);
    port->SetDataObserver(data);
    (void)port->IsConnectionOwner(3);
    port->Close();
  }
  stop = true;
  receiver.join();
  sender.join();
}

TEST(ModulePort, SendsPacketsAsRPCLinesOverTheLink) {
  ModulePty module;
  auto* link = PlatformCore::DEV_LoadCellDevice_C::Instance();
  ASSERT_TRUE(link->openDevice(PlatformCore::DEV_LoadCellDevice_C::kDevicePath));
  auto* port = PlatformCore::RPCPort::Instance();
  EXPECT_TRUE(port->SendData(Packet(B({0x06, 0x01}))));
  EXPECT_TRUE(port->SendData(Packet({})));  // converts to no bytes
  EXPECT_EQ(module.Read(), "RPC BgE=\r\nRPC \r\n");
  DataObserverRecorder data;
  port->SetDataObserver(data);
  EXPECT_TRUE(port->checkDataObserver());
  port->Close();
  EXPECT_FALSE(port->checkDataObserver());
  PlatformCore::DEV_LoadCellDevice_C::Release();
}

// A discovery answer: every received packet is answered with a heartbeat reply.
class Answering : public ovet::lib::qzrpc::data::DataObserverI {
 public:
  explicit Answering(RPCDiscoverPort& port) : m_port(port) {}
  void OnDataReceive(std::unique_ptr<DataI> data) override {
    received.store(data->GetType());
    (void)m_port.SendData(Packet(B({0x05})));
  }
  std::atomic<int> received{-1};

 private:
  RPCDiscoverPort& m_port;
};

TEST(DiscoverPort, AnswersADatagramOnLoopbackOnlyOnceItHasASender) {
  const uint16_t portNumber = static_cast<uint16_t>(20000 + ::getpid() % 20000);
  auto* port = RPCDiscoverPort::Instance();
  port->SetProperties(portNumber);
  EXPECT_FALSE(port->IsOpen());
  ASSERT_TRUE(port->Open());
  ASSERT_TRUE(port->IsOpen());
  EXPECT_EQ(port->GetPeerAddress(), "");
  EXPECT_TRUE(port->SendData(Packet(B({0x05}))));  // nobody to answer yet: nothing sent

  Answering answer(*port);
  port->SetDataObserver(answer);
  std::atomic<bool> stop{false};
  std::thread discovery([&] {
    while (!stop) port->HandleReceiveData();
  });

  const int client = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(client, 0);
  timeval wait{10, 0};
  ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(portNumber);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const char request[] = {0x04};  // heartbeat request
  ASSERT_EQ(::sendto(client, request, 1, 0, reinterpret_cast<sockaddr*>(&to), sizeof to), 1);
  char reply[16] = {};
  const ssize_t n = ::recv(client, reply, sizeof reply, 0);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(reply[0], 0x05);
  EXPECT_EQ(answer.received.load(), DataI::kHbtReq);
  sockaddr_in own{};
  socklen_t ownLength = sizeof own;
  ::getsockname(client, reinterpret_cast<sockaddr*>(&own), &ownLength);
  EXPECT_EQ(port->GetPeerAddress(), "127.0.0.1:" + std::to_string(ntohs(own.sin_port)));

  // A closed port keeps the loop waiting rather than spinning; opening again serves.
  port->Close();
  EXPECT_FALSE(port->IsOpen());
  ASSERT_TRUE(port->Open());
  port->SetDataObserver(answer);
  ASSERT_EQ(::sendto(client, request, 1, 0, reinterpret_cast<sockaddr*>(&to), sizeof to), 1);
  EXPECT_EQ(::recv(client, reply, sizeof reply, 0), 1);

  stop = true;
  discovery.join();
  port->Close();
  ::close(client);
}

}  // namespace
}  // namespace seriallink_test
