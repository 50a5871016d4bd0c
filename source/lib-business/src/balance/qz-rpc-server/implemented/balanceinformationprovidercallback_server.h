#pragma once
// The served side of the interface balanceinformationprovidercallback. The balance
// calls these procedures on the PC; a PC that calls them on the balance only gets a
// log line.

#include "balance/qz-rpc-server/bindings/BalanceInformationProviderCallbackInterface.h"

namespace BalanceBusiness::balanceinformationprovidercallback {

class Server final : public PlatformCore::balanceinformationprovidercallback::ServerI {
 public:
  void BalanceUserChanged(const PlatformCore::BalanceUserInformation& user) override;
  void BalanceLastAdjustmentStatusChanged(const PlatformCore::BalanceLastAdjustmentInformation& adjustment) override;
  void ServiceStatusChanged(const PlatformCore::ServiceStatus& status) override;
};

}  // namespace BalanceBusiness::balanceinformationprovidercallback
