#pragma once
// What a client node reports to its owner, always with the node's own id. The calls
// come on the node's worker thread; they must not wait for the node itself.

#include <cstddef>

namespace ovet::lib::qzrpc {

class NodeObserverI {
 public:
  virtual ~NodeObserverI() = default;
  // Registration reached (true) or the registered state left (false).
  virtual void OnNodeRegister(std::byte nodeId, bool success) = 0;
  // A registration run ended without a reply.
  virtual void OnNodeRegisterTimeout(std::byte nodeId) = 0;
  virtual void OnNodeStop(std::byte nodeId) = 0;
};

}  // namespace ovet::lib::qzrpc
