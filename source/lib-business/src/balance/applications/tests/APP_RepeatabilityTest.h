#pragma once
// The repeatability test (type 30): one certified test weight weighed n times (2 to
// 20, from the settings or from the host command TST4), the standard deviation of the
// readings judged against the warning and control limits in the display unit. Started
// from a host, it reports its progress and result on the host's connection.
//
// Threads: as its base, and TST4 on the host command's thread (setCommandId, Init and
// event 13, each under the application lock); the replies go out with the lock held.

#include <memory>
#include <string>

#include "balance/applications/tests/APP_RoutineTestBase.h"

namespace BalanceBusiness {

struct ADP_RepeatabilityTestResult_ST;
class UTL_SampleResult_C;

class APP_RepeatabilityTest_C : public APP_RoutineTestBase_C {
 public:
  static constexpr uint8_t kMinRepetitions = 2;
  static constexpr uint8_t kMaxRepetitions = 20;  // what the result record holds

  APP_RepeatabilityTest_C();
  ~APP_RepeatabilityTest_C() override;

  void setCommandId(int connection, const std::string& command) override;
  // status 2 (CMD_ReplyStatus_E): "<prefix> B <number>"; 1: "<prefix> A <text>"; 4: "<prefix> E".
  void sendReply(int status, const std::string& text, int number);
  void sendEndReply();

  // A copy of the result record for the user interface and tests.
  ADP_RepeatabilityTestResult_ST GetResult();
  uint8_t GetRepetitions();

 protected:
  void LoadTest() override;
  void ClearRun() override;
  bool SetTestActualNominalWeight() override;
  uint8_t NumberOfPoints() const override { return m_repetitions; }
  ADP_TestPoint_Result_ST& ResultOf(uint8_t point) override;
  void Measure() override;
  void ZeroFailed() override;
  void PointDone(bool confirmed, double gross) override;
  void SetCurrentTestResult(APP_RoutineTestFinishReason_E reason) override;
  bool CancelEndsTest() const override;
  bool SlotMeasured(uint8_t slot) const override;
  void FillPublished(PUB_RoutineTestResultData_ST& record) override;
  void AfterCommonCancel() override;
  void AfterFinish() override;
  void Started() override;
  void InitForMode(APP_StartMode_E mode) override;
  void StartEvent() override;

 private:
  ADP_RepeatabilityTestResult_ST& R();
  // The repetitions the record holds of n.
  uint8_t Stored() const;
  // The standard deviation's decimals in the test point's unit.
  int32_t Decimals(uint32_t unit) const;

  std::unique_ptr<UTL_SampleResult_C> m_testWeightResult;  // created by Init
  uint8_t m_repetitions{0};                                // n
  int m_connection{-1};
  std::string m_prefix;
  int m_hostCount{0};
  bool m_normalEnd{false};  // the last run ended with its last repetition measured
};

}  // namespace BalanceBusiness
