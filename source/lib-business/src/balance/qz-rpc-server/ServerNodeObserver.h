#pragma once
// Hears the PC RPC server node: a PC node registered or lost. Registration comes on
// the thread that delivers the connection's lines, loss on the node's liveness timer
// thread; both are handed to the server. Holds no data of its own.

#include <cstddef>

#include "qzrpc/ServerNode.h"

namespace BalanceBusiness {

class RPCServer;

class ServerNodeObserver final : public ovet::lib::qzrpc::ServerNodeObserverI {
 public:
  explicit ServerNodeObserver(RPCServer& server) : m_server(server) {}

  void OnNodeRegister(std::byte node) override;
  // After the server has let the node go, asks the PC-connection manager to set the
  // service up again while the server still runs, so that a PC can connect afresh.
  void OnNodeDisconnect(std::byte node) override;

 private:
  RPCServer& m_server;
};

}  // namespace BalanceBusiness
