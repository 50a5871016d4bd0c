#include "balance/qz-rpc-server/RPC_ServiceLink.h"

#include "balance/qz-rpc-server/RPC_Discover.h"
#include "balance/qz-rpc-server/RPC_Server.h"

namespace BalanceBusiness {

RPC_ServiceLink& RPC_ServiceLink::Instance() {
  static RPC_ServiceLink* const link = new RPC_ServiceLink();
  return *link;
}

void RPC_ServiceLink::Install() { SYS_TrovanelleNetMngr_C::SetServer(&Instance()); }

void RPC_ServiceLink::Shutdown() {
  RPCDiscover::Instance()->Stop();
  RPCServer::Instance()->Stop();
  SYS_TrovanelleNetMngr_C::SetServer(nullptr);
}

bool RPC_ServiceLink::Start(int32_t connection) { return RPCServer::Instance()->Start(connection); }
void RPC_ServiceLink::Stop() { RPCServer::Instance()->Stop(); }
bool RPC_ServiceLink::IsRunning() { return RPCServer::Instance()->IsRunning(); }
bool RPC_ServiceLink::IsRPCNodeRegisted() { return RPCServer::Instance()->IsRPCNodeRegisted(); }
bool RPC_ServiceLink::DiscoverStart(uint16_t port) { return RPCDiscover::Instance()->Start(port); }
void RPC_ServiceLink::DiscoverStop() { RPCDiscover::Instance()->Stop(); }

void RPC_ServiceLink::SendApplicationResultData(uint32_t type, const std::string& chunk, uint16_t index,
                                                uint16_t count) {
  (void)RPCServer::Instance()->SendApplicationResultData(static_cast<APP_ApplicationType_E>(type), chunk, index,
                                                         count);  // the manager cuts blocks of 180 bytes
}

void RPC_ServiceLink::ChangeCurrentApplication(uint32_t type) {
  (void)RPCServer::Instance()->ChangeCurrentApplication(static_cast<APP_ApplicationType_E>(type));
}

void RPC_ServiceLink::ChangeLastAdjustemntStatus() { (void)RPCServer::Instance()->ChangeLastAdjustemntStatus(); }
void RPC_ServiceLink::ChangeServiceStatus() { (void)RPCServer::Instance()->ChangeServiceStatus(); }

void RPC_ServiceLink::ChangeBalanceUser(bool userManagement, const std::string& name) {
  (void)RPCServer::Instance()->ChangeBalanceUser(userManagement, name);
}

}  // namespace BalanceBusiness
