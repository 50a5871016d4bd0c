/*
 * Translates stored adjustment records into the one result type that serves both internal and
 * external adjustments. The two read functions find the adjustment object, either the current
 * application or the automatic trigger's, and pass its result to the matching copy function. Each
 * copy starts from a reset result, fills the shared fields and then adds its own. Fields that
 * belong to the other kind of adjustment therefore keep their reset value.
 */
#include "balanceinterface/IMP_AdjustmentResult.h"

#include <cstring>
#include <memory>

#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/adjustments/APP_ExternalAdjustment.h"
#include "balance/applications/adjustments/APP_InternalAdjustment.h"
#include "balance/applications/adjustments/APP_TriggerInternalAdjustment.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"

namespace BalanceInterface {

namespace {

using namespace BalanceBusiness;

// Both fields have the same width or the target is wider; the rest stays zero.
template <size_t To, size_t From>
void CopyText(char (&to)[To], const char (&from)[From]) {
  // A target too narrow for its source fails to compile instead of cutting text off. strnlen stops
  // at the end of the source field, so a full field without terminator is not read beyond. In a
  // wider target the zeros behind the text end it; at equal width a full field has no terminator
  // there either.
  static_assert(To >= From);
  std::memset(to, 0, To);
  std::memcpy(to, from, strnlen(from, From));
}

// Works for both stored records because they use the same names for these fields. The presence of
// the level sensor is asked of the hardware now, whereas the level state is the one stored with
// the adjustment.
void CopyCommon(const auto& stored, BALAdjustmentResult& result) {
  result.result = static_cast<uint32_t>(stored.result);
  result.balanceAdjusted = stored.balanceAdjusted != 0;
  CopyText(result.userName, stored.userName);
  result.levelSensorPresent = SYS_ELevelingMngr_C::Instance()->GetLevelingHardwareStatus();
  result.levelOk = stored.levelOk != 0;
  result.cellTemperature = stored.cellTemperature;
  result.adjustmentStart = stored.dateTime;
  CopyText(result.correction, stored.correction);
}

}  // namespace

// The stored flags are numbers, and any value other than zero becomes true. The limit and
// deviation texts are copied whatever their flags say, so a reader has to look at the flag that
// belongs to each text.
void CopyAdjustmentResult(const ADP_InternalAdjustmentResult_ST& stored, BALAdjustmentResult& result) {
  result = BALAdjustmentResult{};
  CopyCommon(stored, result);
  result.startMode = stored.startMode;
  result.warningLimitOn = stored.warningLimitOn != 0;
  CopyText(result.warningLimit, stored.warningLimit);
  result.controlLimitOn = stored.controlLimitOn != 0;
  CopyText(result.controlLimit, stored.controlLimit);
  result.asFoundPerformed = stored.asFoundDone != 0;
  CopyText(result.asFoundDeviation, stored.asFoundDeviation);
  result.asFoundResult = stored.asFoundResult;
  result.asLeftPerformed = stored.asLeftDone != 0;
  CopyText(result.asLeftDeviation, stored.asLeftDeviation);
  result.asLeftResult = stored.asLeftResult;
  result.blockBalanceOnFailure = stored.failureHandling != 0;
}

// Flattens the test weight inside the stored record into the result, including the values of a
// combination of weights.
void CopyAdjustmentResult(const ADP_ExternalAdjustmentResult_ST& stored, BALAdjustmentResult& result) {
  result = BALAdjustmentResult{};
  CopyCommon(stored, result);
  const CFG_Test_Weight_ST& weight = stored.testWeight;
  result.singleTestWeight = weight.isSingle != 0;
  CopyText(result.testWeightId, weight.weightId);
  CopyText(result.weightSetId, weight.setNumber);
  CopyText(result.nominalWeight, weight.nominal);
  result.nominalUnit = weight.nominalUnit;
  result.weightClass = weight.weightClass;
  // The text stays empty when the weight has no actual value. The unit below is copied in either
  // case and means nothing without the text.
  if (CFG_TestWeightHasActual(weight)) CopyText(result.actualWeight, weight.actual);
  result.actualUnit = weight.actualUnit;
  result.nextCalibration = weight.calibrationDate;
  result.nextCalibrationOn = CFG_TestWeightHasNextCalibration(weight);
  CopyText(result.combinedNominalWeight, weight.combinedNominal);
  result.combinedUnit = weight.combinedNominalUnit;
  // The same rule applies to the combination: no combined actual value leaves the text empty.
  if (CFG_TestWeightHasCombinedActual(weight)) CopyText(result.combinedActualWeight, weight.combinedActual);
  result.combinedMinimumWeightClass = weight.combinedWeightClass;
  result.combinedWeightMask = weight.memberMask;
}

// The local pointer keeps the application alive during the copy, even if another thread switches
// applications meanwhile.
bool ReadCurrentAdjustmentResult(BALAdjustmentResult& result) {
  result = BALAdjustmentResult{};
  const auto current = APP_ApplicationManager_C::Instance()->CurrentApplication();
  if (!current) return false;
  // GetResult copies under the application's lock.
  if (auto internal = std::dynamic_pointer_cast<APP_InternalAdjustment_C>(current);
      internal && current->GetApplicationType() == APP_TYPE_INTERNAL_ADJUSTMENT) {
    // The application type is checked as well as the class, so an object of this class that runs
    // under another type is not reported as the internal adjustment.
    CopyAdjustmentResult(internal->GetResult(), result);
    return true;
  }
  if (auto external = std::dynamic_pointer_cast<APP_ExternalAdjustment_C>(current)) {
    CopyAdjustmentResult(external->GetResult(), result);
    return true;
  }
  return false;
}

// Does not depend on the current application, because the triggered adjustment is held by the
// trigger.
bool ReadTriggeredAdjustmentResult(BALAdjustmentResult& result) {
  result = BALAdjustmentResult{};
  const auto triggered = SYS_InternalAdjustmentTrigger_C::ExistingTriggerClassPoint();
  if (!triggered) return false;
  CopyAdjustmentResult(triggered->GetResult(), result);
  return true;
}

}  // namespace BalanceInterface
