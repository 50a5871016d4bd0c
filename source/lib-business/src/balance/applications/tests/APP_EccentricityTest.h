#pragma once
// The eccentricity test (type 31): one certified test weight in the centre of the pan
// and on its four corners. The centre reading is compared with the test weight; the
// centre load is then tared, so that each corner reads its difference to the centre.
// Every position is judged against the same warning and control limits; the end
// clears the module's tare again.

#include "balance/applications/tests/APP_RoutineTestBase.h"

namespace BalanceBusiness {

struct ADP_EccentricityTestResult_ST;

class APP_EccentricityTest_C : public APP_RoutineTestBase_C {
 public:
  static constexpr uint8_t kPositions = 5;

  APP_EccentricityTest_C();

  // A copy of the result record for the user interface and tests.
  ADP_EccentricityTestResult_ST GetResult();

 protected:
  void LoadTest() override;
  void ClearRun() override;
  uint8_t NumberOfPoints() const override { return kPositions; }
  ADP_TestPoint_Result_ST& ResultOf(uint8_t point) override;
  void Measure() override;
  void ZeroFailed() override;
  void PointDone(bool confirmed, double gross) override;
  void SetCurrentTestResult(APP_RoutineTestFinishReason_E reason) override;
  bool CancelEndsTest() const override;
  bool SlotMeasured(uint8_t slot) const override;
  void FillPublished(PUB_RoutineTestResultData_ST& record) override;
  bool PlacesOnGross() const override { return true; }
  bool RemovalByWeight() override;
  double MeasuredForRemoval() override;
  void WaitForContainer(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void TareFinished(SYS_BalanceProcedureState_E status) override;
  void AfterFinish() override;

 private:
  ADP_EccentricityTestResult_ST& R();
};

}  // namespace BalanceBusiness
