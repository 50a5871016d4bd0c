/*
 * Writes one info log line for each registration and each disconnect reported to it, and changes
 * no state.
 */
#include "balance/qz-rpc-server/DiscoverNodeObserver.h"

#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/qz-rpc-server/DiscoverNodeObserver";
}

void DiscoverNodeObserver::OnNodeRegister(std::byte node) {
  // A std::byte does not convert to int by itself, and %d needs an int: node 0x0A prints as 10.
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "QZ RPC Discover(node: %d) register",
                               std::to_integer<int>(node));
}

void DiscoverNodeObserver::OnNodeDisconnect(std::byte node) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "QZ RPC Discover(node: %d) disconnect",
                               std::to_integer<int>(node));
}

}  // namespace BalanceBusiness
