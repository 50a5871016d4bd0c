#pragma once
// The PC RPC server: server node 10 on one host connection (the PC-software service's
// TCP channel, or the one of host command ZZ139), serving the application and balance
// information services to one PC node at a time and calling that node back through
// four proxies of its own; the notifications to the PC go out through them.
//
// Threads. Start and Stop run on their callers' threads and are serialised among
// themselves; registration comes on the thread that delivers the connection's lines
// (the device manager's), loss of the PC node on the node's liveness timer thread;
// notifications run on any thread and never wait for the PC.
//
// Locks, outermost first: the run lock (Start and Stop only); the port's delivery
// lock (held by a registration); the server lock (state, slots, the node); the node's
// dispatcher lock; the proxy lock, shared while a notification sends, exclusive only
// to swap a slot's proxies. Nothing touches the port under the server lock: a node is
// wired and its port opened or closed, proxies are removed from it and it is
// destroyed outside, and the registration and loss callbacks find out under the lock
// whether the server still runs. The request path never takes the server lock. The
// state and the slot ids are atomic, so IsRunning and IsRPCNodeRegisted take no lock.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/qz-rpc-server/bindings/ApplicationCallbackInterface.h"
#include "balance/qz-rpc-server/bindings/ApplicationInterface.h"
#include "balance/qz-rpc-server/bindings/BalanceInformationProviderCallbackInterface.h"
#include "balance/qz-rpc-server/bindings/BalanceInformationProviderInterface.h"
#include "qzrpc/ServerNode.h"

namespace BalanceBusiness {

namespace application {
class Server;
}
namespace applicationcallback {
class Server;
}
namespace balanceinformationprovider {
class Server;
}
namespace balanceinformationprovidercallback {
class Server;
}
class RPC_PortRef;
class ServerNodeObserver;

class RPCServer {
 public:
  static constexpr std::byte kNodeId{10};
  static constexpr std::byte kFreeSlot{0xFF};
  static constexpr std::size_t kSlots = 3;
  // findRegistedNodeIndex of an id that holds no slot.
  static constexpr int kNoSlot = 3;
  static constexpr std::size_t kResultBlock = 180;
  enum State : int { kStopped = 0, kStarting = 1, kRunning = 2 };

  // The calling side for one registered PC node, one proxy per interface.
  struct NodeProxies {
    explicit NodeProxies(unsigned char peer)
        : application(peer), applicationCallback(peer), information(peer), informationCallback(peer) {}
    PlatformCore::application::Proxy application;
    PlatformCore::applicationcallback::Proxy applicationCallback;
    PlatformCore::balanceinformationprovider::Proxy information;
    PlatformCore::balanceinformationprovidercallback::Proxy informationCallback;
  };

  // Created on first use; stopped explicitly by the business layer's tear-down.
  static RPCServer* Instance();
  virtual ~RPCServer();
  RPCServer(const RPCServer&) = delete;
  RPCServer& operator=(const RPCServer&) = delete;

  [[nodiscard]] bool Init() { return true; }
  // Serves on the host connection; false (FAIL log) while not stopped or when the
  // port does not open (connection id -1).
  [[nodiscard]] bool Start(int connectionId);
  // Closes the port, lets the registered node go and releases the node.
  void Stop();
  [[nodiscard]] bool IsRunning() const { return m_state.load() == kRunning; }
  [[nodiscard]] bool IsRPCNodeRegisted() const;
  [[nodiscard]] int GetState() const { return m_state.load(); }

  void HandleRPCNodeRegister(std::byte node);
  void HandleRPCNodeDisconnect(std::byte node);

  // The notifications: one one-way call per registered node, in slot order; true
  // also when no node is registered. The result text of one block is at most 180
  // bytes (false, nothing sent, for a longer one).
  [[nodiscard]] bool SendApplicationResultData(APP_ApplicationType_E type, const std::string& text,
                                               unsigned short blockNumber, unsigned short blockCount);
  bool ChangeCurrentApplication(APP_ApplicationType_E type);
  [[nodiscard]] static PlatformCore::Applications GetAppID(APP_ApplicationType_E type);
  bool ChangeBalanceUser(bool userManagement, const std::string& userName);
  bool ChangeLastAdjustemntStatus();
  bool ChangeServiceStatus();

  // The proxies of a registered node, for tools and tests (nothing in the program
  // calls the PC's own interfaces); null when the node holds no slot. Once the node
  // is let go their calls fail at once.
  [[nodiscard]] std::shared_ptr<NodeProxies> GetNodeProxies(std::byte node) const;
  // The time without a heartbeat after which the PC counts as gone, for nodes built
  // by later Starts; 0 keeps the library's 3000 ms (tests shorten it).
  static void SetLivenessTimeout(unsigned milliseconds);

 private:
  RPCServer();

  void addStubs(ovet::lib::qzrpc::ServerNode& node);
  void removeStubs() {}
  [[nodiscard]] bool addRegistedNode(std::byte node);
  // Takes the node's slot and proxies out under the server lock; the proxies are then
  // removed from the node by the caller, without it.
  [[nodiscard]] std::shared_ptr<NodeProxies> removeDisconnectedNode(std::byte node);
  [[nodiscard]] int findRegistedNodeIndex(std::byte node) const;
  // Removes the proxies from the node they were added to and cuts them off it.
  static void DetachProxies(ovet::lib::qzrpc::ServerNode& node, NodeProxies& proxies);
  template <typename Call>
  void ForEachNode(Call call);

  std::unique_ptr<ServerNodeObserver> m_observer;
  // Shared with a loss being reported, which removes its proxies from the node after
  // the server lock: a Stop meanwhile leaves the last reference to that report.
  std::shared_ptr<ovet::lib::qzrpc::ServerNode> m_node;
  RPC_PortRef* m_portRef{nullptr};  // owned by m_node
  std::atomic<int> m_state{kStopped};
  const std::byte m_nodeId{kNodeId};
  int m_connection{-1};
  std::mutex m_runMutex;
  mutable std::mutex m_mutex;
  std::array<std::atomic<std::byte>, kSlots> m_slots;
  mutable std::shared_mutex m_proxyLock;
  std::array<std::shared_ptr<NodeProxies>, kSlots> m_proxies;

  std::unique_ptr<application::Server> m_application;
  std::unique_ptr<PlatformCore::application::Stub> m_applicationStub;
  std::unique_ptr<applicationcallback::Server> m_applicationCallback;
  std::unique_ptr<PlatformCore::applicationcallback::Stub> m_applicationCallbackStub;
  std::unique_ptr<balanceinformationprovider::Server> m_information;
  std::unique_ptr<PlatformCore::balanceinformationprovider::Stub> m_informationStub;
  std::unique_ptr<balanceinformationprovidercallback::Server> m_informationCallback;
  std::unique_ptr<PlatformCore::balanceinformationprovidercallback::Stub> m_informationCallbackStub;
};

}  // namespace BalanceBusiness
