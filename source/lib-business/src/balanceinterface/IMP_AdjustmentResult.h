#pragma once
// The adjustment results as the user interface reads them: the stored result of the
// internal or external adjustment copied into BALAdjustmentResult, each text bounded
// by its field (a full field keeps no terminator in either record).

#include "balance/applications/APP_StateData.h"

namespace BalanceBusiness {
struct ADP_InternalAdjustmentResult_ST;
struct ADP_ExternalAdjustmentResult_ST;
}  // namespace BalanceBusiness

namespace BalanceInterface {

void CopyAdjustmentResult(const BalanceBusiness::ADP_InternalAdjustmentResult_ST& stored,
                          BalanceBusiness::BALAdjustmentResult& result);
void CopyAdjustmentResult(const BalanceBusiness::ADP_ExternalAdjustmentResult_ST& stored,
                          BalanceBusiness::BALAdjustmentResult& result);

// The result of the current application when it is the internal or the external
// adjustment, taken under that application's lock; false (result reset) otherwise.
bool ReadCurrentAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result);
// The last automatically triggered internal adjustment's result (zero before its first
// run); false (result reset) while the trigger has no adjustment object.
bool ReadTriggeredAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result);

}  // namespace BalanceInterface
