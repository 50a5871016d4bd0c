/*
 * Implements the hooks of the sensitivity test, which weighs one or two test weights once each and
 * judges every reading against its limits. Measure writes the current point's result and enters
 * the measured state; once the weight is taken off, PointDone either moves on to point 2 with a
 * new pan check or ends the test. SetCurrentTestResult then merges the point results into one
 * verdict. The hooks share m_point, m_state and the result record with the base class, which
 * guards them with the application lock.
 */
#include "balance/applications/tests/APP_SensitivityTest.h"

#include <cmath>
#include <cstring>

#include "balance/applications/tests/APP_RoutineTestRecords.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "common/UTL_Math.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/tests/APP_SensitivityTest";
constexpr char kNotMeasured[] = "---";
}  // namespace

// m_common holds pointers into the record owned by m_result, so that record must stay at the same
// address for the life of the object.
APP_SensitivityTest_C::APP_SensitivityTest_C() : APP_RoutineTestBase_C(APP_TYPE_SENSITIVITY_TEST) {
  m_common = FieldsOf(R());
}

ADP_SensitivityTestResult_ST& APP_SensitivityTest_C::R() { return Result().sensitivity; }

// Takes the application lock and returns a copy, so the caller can read it while the test goes on.
ADP_SensitivityTestResult_ST APP_SensitivityTest_C::GetResult() {
  Entry entry(*this);
  return R();
}

ADP_TestPoint_Result_ST& APP_SensitivityTest_C::ResultOf(uint8_t point) {
  return point == 2 ? R().testPoint2 : R().testPoint1;
}

void APP_SensitivityTest_C::LoadTest() {
  R().testPoint1.param = m_options.points[0];
  R().testPoint2.param = m_options.points[1];
  R().testPoint1.tareUsed = m_options.tareContainer ? 1 : 0;
  // Point 2 is marked as tared only when it is in use as well.
  R().testPoint2.tareUsed = m_options.tareContainer && m_options.twoPoints ? 1 : 0;
  R().testPoint2InUse = m_options.twoPoints ? 1 : 0;
  m_stateData.point2 = m_options.points[1];
  m_stateData.twoPoints = m_options.twoPoints ? 1 : 0;
  m_stateData.tareContainer = m_options.tareContainer ? 1 : 0;
}

void APP_SensitivityTest_C::ClearRun() {
  ClearPoint(R().testPoint1);
  ClearPoint(R().testPoint2);
}

void APP_SensitivityTest_C::Started() {
  // A run after a two-point one shows the first point's unit again.
  if (m_options.twoPoints) ActiveWeighingOption();
}

void APP_SensitivityTest_C::Measure() {
  const Utilities::WP_WEIGHT_tWeight last = SYS_WeightMngr_C::Instance()->GetLastWeight();
  const double w = NetGrams(last);
  // An out-of-range reading leaves here before anything is stored by this method, and the state
  // set by OutOfRange stands.
  if (OutOfRange(w)) return;
  const APP_RoutineTestWeight_ST& weight = CurrentWeight();
  ADP_TestPoint_Result_ST& point = Current();
  point.weight = last;
  point.measuredWeight = w;
  point.unit = CurrentParam().nominalUnit;
  point.pointState = APP_RoutineTestResult_E_Passed;
  point.noLimitExceeded = 1;
  // The text keeps the sign while the judgement uses the magnitude: with T = 100 g and a reading
  // of 99.9998 g, the text shows a difference of -0.0002 g and 0.0002 g is judged.
  FormatDeviation(w - weight.weight, point.unit, point.deviation, sizeof point.deviation, "Measure");
  const int32_t judged = Judge(weight, std::fabs(w - weight.weight));
  if (judged != APP_RoutineTestResult_E_Passed) {
    point.pointState = judged;
    point.noLimitExceeded = 0;
  }
  point.levelStateOk = m_levelNormal ? 1 : 0;
  // Being out of level fails the point only under the level restriction, and it overrides a pass
  // or a warning. noLimitExceeded is left alone, since it speaks of the weight limits only.
  if (*m_common.levelRestriction != 0 && !m_levelNormal) point.pointState = APP_RoutineTestResult_E_Failed;
  ShowZero();
  SetState(APP_RoutineTestState_E_PointMeasured);
}

void APP_SensitivityTest_C::ZeroFailed() {
  if (m_point == 1) {
    SetState(APP_RoutineTestState_E_Ready);
    return;
  }
  // The second point starts over from the pan check once the pan has been cleared.
  m_point = 1;
  // Point 1's stored measurement is untouched, so the next PointDone judges it again and returns
  // to point 2.
  ShowPoint();
  SetState(APP_RoutineTestState_E_PointMeasured);
}

void APP_SensitivityTest_C::PointDone(bool /*confirmed*/, double /*gross*/) {
  if (m_point == 2 || !m_options.twoPoints) {
    FinishTestProcess(APP_RoutineTestFinishReason_E_Normal);
    return;
  }
  // Only a deviation beyond the control limit ends the test before point 2. A first point within
  // that limit goes on, even if it gave a warning or failed for its level.
  const double deviation = std::fabs(R().testPoint1.measuredWeight - m_weights[0].weight);
  if (Utilities::UTL_CompGT(deviation, m_weights[0].control)) {
    FinishTestProcess(APP_RoutineTestFinishReason_E_Early);
    return;
  }
  // The point has to change before the calls below, because ShowPoint works on the current point.
  // The level flag belongs to a single point and starts afresh.
  m_point = 2;
  m_levelNormal = true;
  ActiveWeighingOption();
  ShowPoint();
  SetState(APP_RoutineTestState_E_CheckPan);
}

// Folds the point results into the test's result. A normal end with two points takes the worse of
// both: passed and warning give warning, and one failed point or, under the restriction, one out
// of level gives failed. An early end with two points is failed and marks point 2 as cancelled.
void APP_SensitivityTest_C::SetCurrentTestResult(APP_RoutineTestFinishReason_E reason) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "FinishTestProcess,  appState:%d , resultState:%d, reason:%d", static_cast<int>(m_state),
                               static_cast<int>(R().result), static_cast<int>(reason));
  (void)SYS_ClockSource_C::GetActualClock(R().end);
  ADP_TestPoint_Result_ST& p1 = R().testPoint1;
  ADP_TestPoint_Result_ST& p2 = R().testPoint2;
  p1.zeroValue = 0;
  p2.zeroValue = 0;
  const bool restricted = R().levelRestriction != 0;
  if (reason == APP_RoutineTestFinishReason_E_Normal) {
    if (!m_options.twoPoints) {
      R().result = restricted && p1.levelStateOk == 0 ? APP_RoutineTestResult_E_Failed : p1.pointState;
      return;
    }
    const bool level = !restricted || (p1.levelStateOk != 0 && p2.levelStateOk != 0);
    if (level && p1.pointState != APP_RoutineTestResult_E_Failed && p2.pointState != APP_RoutineTestResult_E_Failed) {
      const bool warning =
          p1.pointState == APP_RoutineTestResult_E_Warning || p2.pointState == APP_RoutineTestResult_E_Warning;
      R().result = warning ? APP_RoutineTestResult_E_Warning : APP_RoutineTestResult_E_Passed;
    } else {
      R().result = APP_RoutineTestResult_E_Failed;
    }
    return;
  }
  if (!m_options.twoPoints) return;  // failed since the loading
  R().result = APP_RoutineTestResult_E_Failed;
  p2.pointState = APP_RoutineTestResult_E_Cancelled;
  // The whole field is cleared first so that no rest of an older, longer text remains behind the
  // dashes; the copy includes the terminator.
  std::memset(p2.deviation, 0, sizeof p2.deviation);
  std::memcpy(p2.deviation, kNotMeasured, sizeof kNotMeasured);
}

bool APP_SensitivityTest_C::CancelEndsTest() const {
  // Being at point 2 implies that point 1 has been measured, so either condition means there is a
  // result to keep.
  return m_point == 2 || m_state == APP_RoutineTestState_E_PointMeasured;
}

bool APP_SensitivityTest_C::SlotMeasured(uint8_t slot) const {
  // Slot 0 belongs to point 1 and slot 1 to point 2. Slot 0 therefore counts as measured
  // throughout point 2, slot 1 only once point 2 has its reading.
  if (slot == 0) return m_point == 2 || m_state == APP_RoutineTestState_E_PointMeasured;
  return m_point == 2 && m_state == APP_RoutineTestState_E_PointMeasured;
}

void APP_SensitivityTest_C::CancelledBeforeMeasuring() {
  R().testPoint1.pointState = APP_RoutineTestResult_E_Cancelled;
}

void APP_SensitivityTest_C::FillPublished(PUB_RoutineTestResultData_ST& record) {
  // The kind runs from 4 to 7: 4 for a plain single point, plus 1 with a tare container, plus 2
  // with two points, so both together give 7.
  record.kind = 4 + (m_options.tareContainer ? 1 : 0) + (m_options.twoPoints ? 2 : 0);
  PUB_PutRecordPart(record.sensitivity.point1, R().testPoint1);
  PUB_PutRecordPart(record.sensitivity.point2, R().testPoint2);
}

}  // namespace BalanceBusiness
