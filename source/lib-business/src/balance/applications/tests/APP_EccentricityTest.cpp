#include "balance/applications/tests/APP_EccentricityTest.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "balance/applications/tests/APP_RoutineTestRecords.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "common/UTL_Math.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/tests/APP_EccentricityTest";
constexpr char kNotMeasured[] = "---";
constexpr uint32_t kEventCapacity = 108;

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, auto... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, args...);
}
}  // namespace

APP_EccentricityTest_C::APP_EccentricityTest_C() : APP_RoutineTestBase_C(APP_TYPE_ECCENTRICITY_TEST) {
  m_common = FieldsOf(R());
}

ADP_EccentricityTestResult_ST& APP_EccentricityTest_C::R() { return Result().eccentricity; }

ADP_EccentricityTestResult_ST APP_EccentricityTest_C::GetResult() {
  Entry entry(*this);
  return R();
}

ADP_TestPoint_Result_ST& APP_EccentricityTest_C::ResultOf(uint8_t point) {
  return R().positions[std::clamp<uint8_t>(point, 1, kPositions) - 1];
}

void APP_EccentricityTest_C::LoadTest() {
  R().positionCount = kPositions;
  R().param = m_options.points[0];
}

void APP_EccentricityTest_C::ClearRun() {
  for (auto& position : R().positions) ClearPoint(position);
}

void APP_EccentricityTest_C::Measure() {
  const Utilities::WP_WEIGHT_tWeight last = SYS_WeightMngr_C::Instance()->GetLastStableWeight();
  const double g = GrossGrams(last);
  const APP_RoutineTestWeight_ST& weight = CurrentWeight();
  const bool centre = m_point == 1;
  if (Utilities::UTL_CompGT(g, 1.3 * weight.weight) || Utilities::UTL_CompLT(g, 0.7 * weight.weight)) {
    if (centre) {
      Log(__LINE__, Utilities::SYS_DEBUG_INFO,
          "APP_RoutineTestState_E_OutOfTestWeightRange, weight = %f, m_TP1ActualWeight = %f", g, weight.weight);
    } else {
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "APP_RoutineTestState_E_OutOfTestWeightRange, weight = %f", g);
    }
    (void)OutOfRange(g);
    return;
  }
  ADP_TestPoint_Result_ST& position = Current();
  position.weight = last;
  position.measuredWeight = g;
  position.unit = CurrentParam().nominalUnit;
  position.pointState = APP_RoutineTestResult_E_Passed;
  position.levelStateOk = m_levelNormal ? 1 : 0;
  position.noLimitExceeded = 1;
  // The centre against the test weight, a corner against the tared centre.
  const double deviation = centre ? g - weight.weight : NetGrams(last);
  FormatDeviation(deviation, position.unit, position.deviation, sizeof position.deviation, "Measure");
  const int32_t judged = Judge(weight, std::fabs(deviation));
  if (judged != APP_RoutineTestResult_E_Passed) {
    position.pointState = judged;
    position.noLimitExceeded = 0;
  }
  if (R().levelRestriction != 0 && !m_levelNormal) position.pointState = APP_RoutineTestResult_E_Failed;
  if (centre) {
    m_countdown = 2;
    SetState(APP_RoutineTestState_E_WaitContainer);
    return;
  }
  if (m_point == kPositions) {
    ShowZero();
  } else {
    ShowNominal();
  }
  ++m_point;
  SetState(APP_RoutineTestState_E_PointMeasured);
}

void APP_EccentricityTest_C::WaitForContainer(const Utilities::WP_WEIGHT_tWeight& weight) {
  // Taring the centre load: the capacity counts the gross alone.
  if (m_countdown > 0) {
    --m_countdown;
    return;
  }
  const double gross = weight.grossWeight;
  if (!Utilities::UTL_CompGE(std::fabs(gross), ADP_SystemParameter_I::GetD(3))) return;
  if (Utilities::UTL_CompGT(gross, GetCapacity())) {
    SetState(APP_RoutineTestState_E_OverCapacity);
    RaiseEvent(kEventCapacity);
    return;
  }
  StartTare();
}

void APP_EccentricityTest_C::TareFinished(SYS_BalanceProcedureState_E status) {
  if (status != SYS_PROCEDURE_STATE_DONE) {
    SetState(APP_RoutineTestState_E_WaitContainer);
    return;
  }
  ShowNominal();
  m_point = 2;
  SetState(APP_RoutineTestState_E_PointMeasured);
}

bool APP_EccentricityTest_C::RemovalByWeight() {
  // Moving to the next place is seen for any weight; the end of a combined one is confirmed.
  return CurrentWeight().single || m_point <= kPositions;
}

double APP_EccentricityTest_C::MeasuredForRemoval() {
  // In state 17 the position already counts on: the one just measured is the previous.
  return m_point > 1 ? ResultOf(m_point - 1).measuredWeight : Current().measuredWeight;
}

void APP_EccentricityTest_C::PointDone(bool /*confirmed*/, double /*gross*/) {
  if (m_point > kPositions) {
    FinishTestProcess(APP_RoutineTestFinishReason_E_Normal);
    return;
  }
  m_levelNormal = true;
  ActiveWeighingOption();
  ShowNominal();
  SetState(APP_RoutineTestState_E_WaitTestWeight);
}

void APP_EccentricityTest_C::ZeroFailed() { SetState(APP_RoutineTestState_E_Ready); }

void APP_EccentricityTest_C::SetCurrentTestResult(APP_RoutineTestFinishReason_E reason) {
  (void)SYS_ClockSource_C::GetActualClock(R().end);
  R().positions[0].zeroValue = 0;
  if (reason != APP_RoutineTestFinishReason_E_Normal) {
    R().result = APP_RoutineTestResult_E_Failed;
    for (uint8_t i = m_point - 1; i < kPositions; ++i) {
      ADP_TestPoint_Result_ST& position = R().positions[i];
      position.pointState = APP_RoutineTestResult_E_Cancelled;
      std::memset(position.deviation, 0, sizeof position.deviation);
      std::memcpy(position.deviation, kNotMeasured, sizeof kNotMeasured);
    }
    return;
  }
  bool failed = false;
  bool warning = false;
  bool level = true;
  for (const auto& position : R().positions) {
    failed = failed || position.pointState == APP_RoutineTestResult_E_Failed;
    warning = warning || position.pointState == APP_RoutineTestResult_E_Warning;
    level = level && position.levelStateOk != 0;
  }
  R().result = failed    ? APP_RoutineTestResult_E_Failed
               : warning ? APP_RoutineTestResult_E_Warning
                         : APP_RoutineTestResult_E_Passed;
  if (R().levelRestriction != 0 && !level) R().result = APP_RoutineTestResult_E_Failed;
}

bool APP_EccentricityTest_C::CancelEndsTest() const {
  return m_point > 1 || m_state == APP_RoutineTestState_E_PointMeasured;
}

bool APP_EccentricityTest_C::SlotMeasured(uint8_t /*slot*/) const { return m_point > kPositions; }

void APP_EccentricityTest_C::AfterFinish() {
  // The centre load's tare goes, also after a cancel.
  Defer([] { PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy().ClearTare(); });
}

void APP_EccentricityTest_C::FillPublished(PUB_RoutineTestResultData_ST& record) {
  record.kind = 1;
  PUB_PutRecordPart(record.weighings.parameters, R().param);
  record.weighings.count = kPositions;
  for (uint8_t i = 0; i < kPositions; ++i) PUB_PutRecordPart(record.weighings.entries[i], R().positions[i]);
}

}  // namespace BalanceBusiness
