#pragma once
// The PC RPC server with a PC in memory: the server port's host connection is played
// by a host path whose lines reach a PC client node of the RPC library (node 20 by
// default, registering and heartbeating as PC software does), and whose own packets
// reach the server port as "RPC " lines on a thread of their own, as the device
// manager's thread hands them over. The PC answers the balance's two-way requests as
// the test scripts them (a reply, an exception, silence) and keeps every package the
// balance sends it.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BindingsSupport.h"
#include "NodeTestSupport.h"
#include "device/communication/DEV_HostChannelPath.h"
#include "qz-rpc/srv/RPCServerPort.h"
#include "qzrpc/Node.h"
#include "qzrpc/NodeObserver.h"
#include "qzrpc/common/Base64.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/data/RoutablePkgProcData.h"

namespace PcRpcTest {

namespace qz = ovet::lib::qzrpc;
using qzrpc_test::Bytes;
using qzrpc_test::EventLog;

constexpr int kConnection = 5;

inline std::string LineOf(const Bytes& wire) {
  return "RPC " +
         ovet::lib::common::Base64::Encode(std::string(reinterpret_cast<const char*>(wire.data()), wire.size()));
}

inline std::optional<Bytes> WireOf(const std::string& line) {
  if (line.rfind("RPC ", 0) != 0) return std::nullopt;
  std::string raw;
  if (!ovet::lib::common::Base64::Decode(line.substr(4), raw)) return std::nullopt;
  Bytes bytes(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) bytes[i] = static_cast<std::byte>(raw[i]);
  return bytes;
}

// A package the balance sent to the PC, as the PC read it.
struct Received {
  unsigned msgType;
  unsigned seq;
  unsigned intf;
  unsigned proc;
  Bytes args;
};

// The line side of the server port: the PC's lines go in on the "device thread".
class DeviceThread {
 public:
  DeviceThread() : m_thread([this] { Run(); }) {}
  ~DeviceThread() { Stop(); }
  void Stop() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stop = true;
    }
    m_ready.notify_all();
    if (m_thread.joinable()) m_thread.join();
  }
  void Push(std::string line) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_lines.push_back(std::move(line));
    }
    m_ready.notify_all();
  }

 private:
  void Run() {
    for (;;) {
      std::string line;
      {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_ready.wait(lock, [&] { return m_stop || !m_lines.empty(); });
        if (m_stop) return;
        line = std::move(m_lines.front());
        m_lines.pop_front();
      }
      // As the device manager routes a line: only to the port that owns the connection.
      auto* port = PlatformCore::RPCServerPort::Instance();
      if (port->IsConnectionOwner(kConnection)) port->HandleReceiveData(line);
    }
  }
  std::mutex m_mutex;
  std::condition_variable m_ready;
  std::deque<std::string> m_lines;
  bool m_stop{false};
  std::thread m_thread;
};

// One PC on the connection.
class PcLink final : public PlatformCore::DEV_HostChannelPath_I {
 public:
  // The answer to a two-way request of the balance; nullopt: silence.
  using Responder = std::function<std::optional<std::unique_ptr<qz::data::DataI>>(const Received&)>;

  explicit PcLink(unsigned pcNode = 20) : m_pcNode(pcNode) { PlatformCore::DEV_SetHostChannelPath(this); }
  ~PcLink() override {
    Disconnect();
    // Lines under way still find this path.
    m_device.Stop();
    PlatformCore::DEV_SetHostChannelPath(nullptr);
  }

  // The PC node: registers with the server node and heartbeats at the interval.
  void Connect(unsigned heartbeatMs = 200) {
    auto port = std::make_unique<PcPort>(*this);
    {
      std::lock_guard<std::mutex> lock(m_nodeMutex);
      m_pcPort = port.get();
    }
    // Peer 1: the library's client node registers only with a master it knows as node
    // 1; the server node takes the registration whatever its own id.
    m_node = std::make_unique<qz::Node>(std::byte(m_pcNode), std::byte{1}, m_observer);
    m_node->SetPort(std::move(port));
    m_node->SetHeartbeatInterval(heartbeatMs);
    m_node->SetRegisterInterval(300);
    ASSERT_TRUE(m_node->Start());
  }
  bool WaitRegistered(std::chrono::milliseconds limit = qzrpc_test::kWait) {
    return m_observer.log.WaitForEvent("registered", limit);
  }
  // The PC goes quiet: no more heartbeats (the server's liveness time then passes).
  void StopHeartbeat() { m_node->ActivateHeartbeat(false, false); }
  void Disconnect() {
    {
      std::lock_guard<std::mutex> lock(m_nodeMutex);
      m_pcPort = nullptr;
    }
    m_node.reset();
  }

  // Bytes from the PC as if its node had sent them.
  void Send(const Bytes& wire) { m_device.Push(LineOf(wire)); }
  void Send(const qz::data::DataI& packet) { Send(qz::data::DataFactory().CreateBytesFromData(packet)); }
  void SetResponder(Responder responder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responder = std::move(responder);
  }

  // Routable packages from the balance, in order.
  std::vector<Received> Packages() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_packages;
  }
  std::vector<Received> PackagesOf(unsigned intf, unsigned proc) {
    std::vector<Received> found;
    for (const auto& p : Packages())
      if (p.intf == intf && p.proc == proc) found.push_back(p);
    return found;
  }
  bool WaitPackages(unsigned intf, unsigned proc, size_t count, std::chrono::milliseconds limit = qzrpc_test::kWait) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] {
      size_t n = 0;
      for (const auto& p : m_packages) n += p.intf == intf && p.proc == proc ? 1 : 0;
      return n >= count;
    });
  }
  void ClearPackages() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packages.clear();
  }
  // Registration replies and routable packages the balance sent on the connection.
  size_t RegistrationReplies() const { return m_registrationReplies.load(); }
  size_t Routables() const { return m_routables.load(); }
  // What happened on the PC side, in order ("request 208.0 seq 3", "registered", ...).
  EventLog& Events() { return m_observer.log; }

  // DEV_HostChannelPath_I: what the server port sends on the connection.
  bool SendDataAndEOL(int connection, const std::string& text) override {
    if (connection != kConnection) return false;
    const auto wire = WireOf(text);
    if (!wire || wire->empty()) return true;
    const unsigned type = std::to_integer<unsigned>(wire->front());
    if (type == 2) ++m_registrationReplies;  // RegNodeRep
    if (type == 0) ++m_routables;
    std::lock_guard<std::mutex> lock(m_nodeMutex);
    if (m_pcPort != nullptr) m_pcPort->Inject(*wire);
    return true;
  }
  bool SendRawData(int, const char*, int) override { return true; }
  std::string PeerAddress(int connection) override {
    return connection == kConnection ? "127.0.0.1:4711" : std::string();
  }

 private:
  class Observer final : public qz::NodeObserverI {
   public:
    void OnNodeRegister(std::byte, bool success) override { log.Add(success ? "registered" : "unregistered"); }
    void OnNodeRegisterTimeout(std::byte) override { log.Add("register timeout"); }
    void OnNodeStop(std::byte) override { log.Add("stopped"); }
    EventLog log;
  };

  // The PC node's port: sends as lines to the device thread, receives on a thread of
  // its own and takes the balance's routable packages before the node sees them.
  class PcPort final : public qz::port::PortI {
   public:
    explicit PcPort(PcLink& link) : m_link(link), m_thread([this] { Run(); }) {}
    ~PcPort() override {
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
      }
      m_ready.notify_all();
      m_thread.join();
    }
    bool SendData(std::unique_ptr<qz::data::DataI> data) override {
      m_link.Send(qz::data::DataFactory().CreateBytesFromData(*data));
      return true;
    }
    bool Open() override { return true; }
    void Close() override {}
    bool IsOpen() override { return true; }
    void SetPortObserver(qz::port::PortObserverI&) override {}
    qz::port::PortObserverI* GetPortObserver() override { return nullptr; }
    void SetDataObserver(qz::data::DataObserverI& observer) override {
      std::lock_guard<std::mutex> lock(m_deliveryMutex);
      m_observer = &observer;
    }
    qz::data::DataObserverI* GetDataObserver() override {
      std::lock_guard<std::mutex> lock(m_deliveryMutex);
      return m_observer;
    }
    void Inject(const Bytes& wire) {
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_inbox.push_back(wire);
      }
      m_ready.notify_all();
    }

   private:
    void Run() {
      for (;;) {
        Bytes wire;
        {
          std::unique_lock<std::mutex> lock(m_mutex);
          m_ready.wait(lock, [&] { return m_stop || !m_inbox.empty(); });
          if (m_stop) return;
          wire = std::move(m_inbox.front());
          m_inbox.pop_front();
        }
        auto packet = qz::data::DataFactory().CreateDataFromBytes(wire);
        if (!packet || packet->IsNull()) continue;
        if (packet->GetType() == qz::data::DataI::kRoutablePkgProc) {
          m_link.Take(static_cast<const qz::data::RoutablePkgProcData&>(*packet));
          continue;
        }
        if (packet->GetType() == qz::data::DataI::kErr) {
          const Bytes code = packet->GetValue(0);
          m_link.Events().Add("error " +
                              (code.empty() ? std::string("?") : std::to_string(std::to_integer<int>(code[0]))));
        }
        std::lock_guard<std::mutex> lock(m_deliveryMutex);
        if (m_observer != nullptr) m_observer->OnDataReceive(std::move(packet));
      }
    }
    PcLink& m_link;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<Bytes> m_inbox;
    bool m_stop{false};
    std::mutex m_deliveryMutex;
    qz::data::DataObserverI* m_observer{nullptr};
    std::thread m_thread;
  };

  void Take(const qz::data::RoutablePkgProcData& package) {
    const Received received{package.GetMsgType(), package.GetSeqNum(), package.GetIntfId(), package.GetProcIdx(),
                            package.GetProcArgs()};
    Responder responder;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_packages.push_back(received);
      responder = m_responder;
    }
    m_changed.notify_all();
    m_observer.log.Add("request " + std::to_string(received.intf) + "." + std::to_string(received.proc) + " seq " +
                       std::to_string(received.seq));
    if (received.msgType != qz::data::DataI::kTwoWay || !responder) return;
    if (auto reply = responder(received); reply && *reply) Send(**reply);
  }

  const unsigned m_pcNode;
  Observer m_observer;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Received> m_packages;
  Responder m_responder;
  DeviceThread m_device;
  std::mutex m_nodeMutex;  // the PC port while the node is replaced
  PcPort* m_pcPort{nullptr};
  std::unique_ptr<qz::Node> m_node;
  std::atomic<size_t> m_registrationReplies{0};
  std::atomic<size_t> m_routables{0};
};

// The PC's reply to a request of the balance: a response with these argument bytes,
// or an exception package with the id.
inline std::unique_ptr<qz::data::DataI> Reply(const Received& request, const Bytes& args, unsigned pcNode = 20) {
  return qzrpc_test::MakeProc(qz::data::DataI::kResponse, 10, pcNode, static_cast<unsigned short>(request.intf),
                              static_cast<unsigned char>(request.proc), args, static_cast<unsigned char>(request.seq));
}
inline std::unique_ptr<qz::data::DataI> Exception(const Received& request, unsigned short id, unsigned pcNode = 20) {
  return qzrpc_test::MakeExcp(10, pcNode, static_cast<unsigned short>(request.intf),
                              static_cast<unsigned char>(request.proc), id, static_cast<unsigned char>(request.seq));
}

}  // namespace PcRpcTest
