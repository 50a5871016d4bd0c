/*
 * Logs an incoming call and does nothing else: no state changes and nothing is handed on to the
 * balance's applications. The application number appears in the log line, while the contents of a
 * result are ignored.
 */
#include "balance/qz-rpc-server/implemented/applicationcallback_server.h"

#include "system/SYS_Debug.h"

namespace BalanceBusiness::applicationcallback {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/qz-rpc-server/implemented/applicationcallback_server";
}  // namespace

void Server::CurrentApplicationChanged(const PlatformCore::Applications& application) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "[RPC server] CurrentApplicationChanged(%d)",
                               static_cast<int>(application));
}

void Server::ApplicationResult(
    const std::tuple<std::array<unsigned char, 180>, PlatformCore::Applications, unsigned short, unsigned short>&) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", "[RPC server] ApplicationResult(...)");
}

}  // namespace BalanceBusiness::applicationcallback
