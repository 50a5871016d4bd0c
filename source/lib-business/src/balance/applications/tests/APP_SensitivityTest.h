#pragma once
// The sensitivity test (type 29): one or two certified test weights, each placed on
// the zeroed (and, with a container, tared) pan and compared with its certified value
// against the point's warning and control limits. A failed first point ends a
// two-point test at once. Steps, end, retries and publishing are the routine tests'
// common ones.

#include "balance/applications/tests/APP_RoutineTestBase.h"

namespace BalanceBusiness {

struct ADP_SensitivityTestResult_ST;

class APP_SensitivityTest_C : public APP_RoutineTestBase_C {
 public:
  APP_SensitivityTest_C();

  // A copy of the result record for the user interface and tests.
  ADP_SensitivityTestResult_ST GetResult();

 protected:
  void LoadTest() override;
  void ClearRun() override;
  ADP_TestPoint_Result_ST& ResultOf(uint8_t point) override;
  uint8_t WeightSlot(uint8_t point) const override { return point == 2 ? 1 : 0; }
  void Measure() override;
  void ZeroFailed() override;
  void PointDone(bool confirmed, double gross) override;
  void SetCurrentTestResult(APP_RoutineTestFinishReason_E reason) override;
  bool CancelEndsTest() const override;
  bool SlotMeasured(uint8_t slot) const override;
  void FillPublished(PUB_RoutineTestResultData_ST& record) override;
  void CancelledBeforeMeasuring() override;
  void Started() override;

 private:
  ADP_SensitivityTestResult_ST& R();
};

}  // namespace BalanceBusiness
