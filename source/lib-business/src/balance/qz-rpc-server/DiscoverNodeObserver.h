#pragma once
// Hears the discovery node. Discovery needs no registration; a PC that registers
// with it anyway is only logged. Holds no data.

#include <cstddef>

#include "qzrpc/ServerNode.h"

namespace BalanceBusiness {

class DiscoverNodeObserver final : public ovet::lib::qzrpc::ServerNodeObserverI {
 public:
  void OnNodeRegister(std::byte node) override;
  void OnNodeDisconnect(std::byte node) override;
};

}  // namespace BalanceBusiness
