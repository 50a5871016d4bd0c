#pragma once
// The terminal's answers to the node interface: it describes itself with zeros
// and empty texts, ignores a restart and answers every echo with "echo". It never
// throws, so it never answers with an exception package.

#include "weighing/qz-rpc-client/NodeInterface.h"

namespace PlatformCore::node {

class Server final : public ServerI {
 public:
  unsigned short GetMtu() override { return 0; }
  std::array<unsigned short, 20> GetInterfaceEntries() override { return {}; }
  NodeInformation GetNodeInformation() override { return {}; }
  void Restart() override {}
  std::string GetEchoString(const std::string& args) override;
};

}  // namespace PlatformCore::node
