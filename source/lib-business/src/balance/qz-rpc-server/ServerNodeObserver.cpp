#include "balance/qz-rpc-server/ServerNodeObserver.h"

#include "balance/qz-rpc-server/RPC_Server.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/qz-rpc-server/ServerNodeObserver";
}

void ServerNodeObserver::OnNodeRegister(std::byte node) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_RECD, "QZ RPC Server(node: %d) register",
                               std::to_integer<int>(node));
  m_server.HandleRPCNodeRegister(node);
}

void ServerNodeObserver::OnNodeDisconnect(std::byte node) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_RECD, "QZ RPC Server(node: %d) disconnect",
                               std::to_integer<int>(node));
  m_server.HandleRPCNodeDisconnect(node);
  // The reset stops this server in turn: it is queued, never run on this thread.
  if (m_server.IsRunning()) SYS_TrovanelleNetMngr_C::Instance()->ResetServer();
}

}  // namespace BalanceBusiness
