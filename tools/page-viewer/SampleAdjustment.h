#pragma once
// The viewer's balance access for the adjustment result pages (--adjustment): the
// current and the triggered adjustment answer a sample record of the kind named on the
// command line; everything else is the real implementation's. Installed for the whole
// run; never destroyed, since the screens keep the pointer.

#include <string>

#include "balance/applications/APP_StateData.h"
#include "balanceinterface/IMP_BalanceAccess.h"

namespace Viewer {

class SampleAdjustment final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  // "passed" (the internal adjustment with both tests), "error" (failed, retried or
  // printed), "asfound" (the as-found test failed, triggered by the temperature),
  // "single", "combined" or "nominal" (the external adjustment's test weights, the last
  // known by its nominal value alone); null for another kind.
  static SampleAdjustment* Make(const std::string& kind);

  bool GetAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) override;
  bool GetTriggerInternalAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) override;

 private:
  BalanceBusiness::BALAdjustmentResult m_record{};
};

}  // namespace Viewer
