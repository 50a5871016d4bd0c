/*
 * Accepts the three notifications as incoming calls and only writes one log line for each. The
 * records passed in are left unnamed and unread, so their contents neither change the balance nor
 * appear in the log. The log text names the call, which is all that remains of it.
 */
#include "balance/qz-rpc-server/implemented/balanceinformationprovidercallback_server.h"

#include "system/SYS_Debug.h"

namespace BalanceBusiness::balanceinformationprovidercallback {
namespace {
constexpr const char* kSrc =
    "source/lib-business/src/balance/qz-rpc-server/implemented/balanceinformationprovidercallback_server";
}  // namespace

void Server::BalanceUserChanged(const PlatformCore::BalanceUserInformation&) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", "[RPC server] BalanceUserChanged()");
}

void Server::BalanceLastAdjustmentStatusChanged(const PlatformCore::BalanceLastAdjustmentInformation&) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s",
                               "[RPC server] BalanceLastAdjustmentStatusChanged()");
}

void Server::ServiceStatusChanged(const PlatformCore::ServiceStatus&) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", "[RPC server] ServiceStatusChanged()");
}

}  // namespace BalanceBusiness::balanceinformationprovidercallback
