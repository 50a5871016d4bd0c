#pragma once
// The master side of QZ-RPC: admits one client through its master channel, carries a
// dispatcher for its stubs and proxies, and always serves discovery; a node with a
// port number other than 0 announces its name and that port to whoever asks.
// Packages are dispatched on the port's receive thread.

#include <cstddef>
#include <memory>
#include <string>

#include "qzrpc/Proxy.h"
#include "qzrpc/Stub.h"
#include "qzrpc/port/Port.h"

namespace ovet::lib::qzrpc {

class ServerNodeObserverI {
 public:
  virtual ~ServerNodeObserverI() = default;
  virtual void OnNodeRegister(std::byte nodeId) = 0;
  virtual void OnNodeDisconnect(std::byte nodeId) = 0;
};

class ServerNode {
 public:
  // Answers discovery requests without announcing anything.
  ServerNode(std::byte nodeId, ServerNodeObserverI& observer);
  // Throws std::runtime_error "Invalid Node ID!" for a node id outside 1..63.
  ServerNode(std::byte nodeId, ServerNodeObserverI& observer, unsigned short tcpPort, std::string name);
  virtual ~ServerNode();
  ServerNode(const ServerNode&) = delete;
  ServerNode& operator=(const ServerNode&) = delete;

  // Takes the port (a previous one is destroyed) and wires it to the master channel.
  void SetPort(std::unique_ptr<port::PortI> port);
  // False with a FAIL line without a port; else the answer of the port's Open.
  [[nodiscard]] bool Start() const;
  // Closes the port; nothing without one.
  void Stop() const;

  void AddProxy(ProxyI& proxy);
  void AddStub(const StubI& stub);
  void RemoveProxy(const ProxyI& proxy);
  void RemoveStub(const StubI& stub);

  // Time without a heartbeat request after which the client counts as gone
  // (default 3000 ms).
  void SetLivenessTimeout(unsigned int milliseconds);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc
