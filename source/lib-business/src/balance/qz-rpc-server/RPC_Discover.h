#pragma once
// The discovery node of the PC RPC service: node 1 on the UDP discovery port (12019),
// answering a PC's discovery request with the balance id and the TCP port of the
// service, on a thread of its own ("qtv discover server") that receives one datagram
// per pass. Start and Stop run on their callers' threads, serialised by the mutex; a
// port is closed before its node is released or replaced.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "qzrpc/ServerNode.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace BalanceBusiness {

class DiscoverNodeObserver;
class RPC_PortRef;

class RPCDiscover final : public PlatformCore::runnable {
 public:
  static constexpr std::byte kNodeId{1};
  static constexpr uint16_t kUdpPort = 12019;
  static constexpr std::size_t kNameBuffer = 129;

  // Created on first use; stopped explicitly by the business layer's tear-down.
  static RPCDiscover* Instance();
  ~RPCDiscover() override;
  RPCDiscover(const RPCDiscover&) = delete;
  RPCDiscover& operator=(const RPCDiscover&) = delete;

  // Announces the TCP port under the balance id; false (FAIL log) when the UDP port
  // cannot be bound. A second Start replaces the node; the thread runs on.
  [[nodiscard]] bool Start(unsigned short port);
  void Stop();
  int run(void* argument) override;
  // Start and stop the thread alone; nothing in the program calls them.
  bool startSocketUDPServer();
  void stopSocketUDPServer();

  // The UDP port of the nodes of later Starts (tests: 0 lets the system choose).
  static void SetUdpPort(uint16_t port);
  // The UDP port the node listens on, 0 while there is none.
  [[nodiscard]] uint16_t GetBoundUdpPort() const;

 private:
  RPCDiscover();
  // Closes the port and lets the node go; under the mutex.
  void ReleaseNode();

  std::unique_ptr<ovet::lib::qzrpc::ServerNode> m_node;
  RPC_PortRef* m_portRef{nullptr};  // owned by m_node
  PlatformCore::COR_Thread_C m_thread;
  mutable std::mutex m_mutex;
  std::unique_ptr<DiscoverNodeObserver> m_observer;
  const std::byte m_nodeId{kNodeId};
  // Set by Stop before it closes the port: a pass starting then does not wait.
  std::atomic<bool> m_stopping{false};
};

}  // namespace BalanceBusiness
