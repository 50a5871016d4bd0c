#include "balance/qz-rpc-server/RPCServer.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace BalanceBusiness {

RPCServer* RPCServer::Instance() {
  static RPCServer instance;
  return &instance;
}

void RPCServer::Start(int channel) { SYS_CallRecorder::Record("RPCServer::Start", channel); }

void RPCServer::Stop() { SYS_CallRecorder::Record("RPCServer::Stop"); }

}  // namespace BalanceBusiness
