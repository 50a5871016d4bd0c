/*
 * Gives the one node answer that is defined out of line.
 */
#include "weighing/qz-rpc-client/NodeServer.h"

namespace PlatformCore::node {

std::string Server::GetEchoString(const std::string&) { return "echo"; }

}  // namespace PlatformCore::node
