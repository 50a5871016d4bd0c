#pragma once
// The served side of the interface balanceinformationprovider: identity, usage,
// user, adjustment and service state of the balance, and the clock setting. Runs on
// the thread that hands the PC's request to the server node, under the node
// dispatcher's lock, and never waits for the user interface; every call reads the
// current business data. GetBalanceUsageInformation asks the weighing module and may
// block that thread for one response time-out of the module link.

#include "balance/qz-rpc-server/bindings/BalanceInformationProviderInterface.h"

namespace BalanceBusiness::balanceinformationprovider {

// The levelling, last adjustment, service dates and automatic adjustment state as the
// PC reads them; also what the last-adjustment notification sends.
PlatformCore::BalanceLastAdjustmentInformation LastAdjustmentInformation();
// Whether service is due by the stored due date and today's date; also what the
// service-status notification sends.
PlatformCore::ServiceStatus CurrentServiceStatus();

class Server final : public PlatformCore::balanceinformationprovider::ServerI {
 public:
  PlatformCore::BalanceInformation GetBalanceInformation() override;
  // The module's counters are asked only while the module link is registered, and
  // the first call that fails or times out ends the asking: the rest stay 0.
  PlatformCore::BalanceUsageInformation GetBalanceUsageInformation() override;
  PlatformCore::BalanceUserInformation GetBalanceUserInformation() override;
  PlatformCore::BalanceLastAdjustmentInformation GetBalanceLastAdjustmentInformation() override;
  // Queues the clock change with an activity-log entry and answers at once; a date or
  // time that is not a valid clock is refused (false, nothing queued).
  bool SetDateTime(const PlatformCore::QidlDateTime& dateTime) override;
  unsigned int GetServiceInterval() override;
  PlatformCore::ServiceStatus GetServiceStatus() override;
};

}  // namespace BalanceBusiness::balanceinformationprovider
