#pragma once
// A client node of QZ-RPC: registers with its master over one port, keeps the
// registration alive by heartbeat and, while registered, carries the packages of the
// proxies and stubs added to it.
//
// Packages out: proxy or stub, dispatcher, registrar (queued), channel, port.
// Packages in: port, channel (heartbeat and errors stay there), registrar (queued
// and checked), dispatcher, stub handler or reply callback.
// Registration, dispatch, reply callbacks and the observer's calls all run on the
// registrar's worker thread; a two-way call made on that thread ends in its time-out.

#include <cstddef>
#include <memory>

#include "qzrpc/NodeObserver.h"
#include "qzrpc/Proxy.h"
#include "qzrpc/Stub.h"
#include "qzrpc/port/Port.h"

namespace ovet::lib::qzrpc {

class Node {
 public:
  // The worker thread runs from here on, in state Init. observer must outlive the node.
  Node(std::byte nodeId, std::byte peerNodeId, NodeObserverI& observer);
  // Stops the worker first (leaving Registered reports OnNodeRegister(false), entering
  // Stopped OnNodeStop), then releases dispatcher, registrar, channel and port.
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Takes the port (a previous one is destroyed) and wires it to the channel.
  void SetPort(std::unique_ptr<port::PortI> port);
  // Opens the port; only when it opens does a registration run begin. The answer of
  // the port's Open; false without a port.
  [[nodiscard]] bool Start();
  // Unregisters; the port stays open.
  void Stop();
  [[nodiscard]] bool IsRegistered() const;

  // Proxies and stubs stay the caller's and must outlive their membership.
  void AddProxy(ProxyI& proxy);
  void AddStub(const StubI& stub);
  void RemoveProxy(const ProxyI& proxy);
  void RemoveStub(const StubI& stub);

  // Defaults 2000 ms and 6 requests per run.
  [[nodiscard]] virtual unsigned int GetRegisterInterval() const;
  virtual void SetRegisterInterval(unsigned int milliseconds);
  [[nodiscard]] virtual unsigned int GetRegisterRetries() const;
  virtual void SetRegisterRetries(unsigned int retries);
  // Defaults 30000 ms and 3 unanswered requests; a new interval counts from the next
  // start of the heartbeat.
  [[nodiscard]] virtual unsigned int GetHeartbeatInterval() const;
  virtual void SetHeartbeatInterval(unsigned int milliseconds);
  [[nodiscard]] virtual unsigned int GetHeartbeatRetries() const;
  virtual void SetHeartbeatRetries(unsigned int retries);
  virtual void ActivateHeartbeat(bool activate, bool remote);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc
