#pragma once
// The served side of the interface applicationcallback. The balance calls these
// procedures on the PC; a PC that calls them on the balance only gets a log line.

#include <array>
#include <tuple>

#include "balance/qz-rpc-server/bindings/ApplicationCallbackInterface.h"

namespace BalanceBusiness::applicationcallback {

class Server final : public PlatformCore::applicationcallback::ServerI {
 public:
  void CurrentApplicationChanged(const PlatformCore::Applications& application) override;
  void ApplicationResult(const std::tuple<std::array<unsigned char, 180>, PlatformCore::Applications, unsigned short,
                                          unsigned short>& result) override;
};

}  // namespace BalanceBusiness::applicationcallback
