#pragma once
// The RPC server through which PC software connects over a TCP channel. Stands in
// until the server is built: Start and Stop are handed to the call recorder
// ("RPCServer::Start <channel>", "RPCServer::Stop") and do nothing else.

namespace BalanceBusiness {

class RPCServer {
 public:
  static RPCServer* Instance();
  void Start(int channel);
  void Stop();

 private:
  RPCServer() = default;
};

}  // namespace BalanceBusiness
