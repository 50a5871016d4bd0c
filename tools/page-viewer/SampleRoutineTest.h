#pragma once
// The viewer's balance access for the routine-test result, test-weight and retry pages
// (--test-result): the last test answers a sample record of the kind named on the
// command line, with three catalogue entries (two single weights and one combined of
// them) and the retry state of that kind; everything else is the real implementation's.
// Installed for the whole run; never destroyed, since the screens keep the pointer.

#include <string>

#include "balance/applications/APP_StateData.h"
#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "balanceinterface/IMP_BalanceAccess.h"

namespace Viewer {

class SampleRoutineTest final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  // "sensitivity" (two points, the second failed, retry offered), "combined" (one point on
  // the combined weight), "repeatability" (failed, ten measurements), "eccentricity"
  // (passed, five positions), "retry2" or "retry0" (a blocking failure with two or no
  // retries left); null for another kind.
  static SampleRoutineTest* Make(const std::string& kind);

  bool GetTestResult(BalanceBusiness::BALRoutineTestResult& result) override;
  bool getTestRetryInfo(BalanceBusiness::CFG_RoutineTestType_E type, BalanceBusiness::CFG_TestRetry_ST& info) override;
  int getTestWeightInfo(unsigned char index, BalanceBusiness::BALArrayTypes& entry) override;

 private:
  BalanceBusiness::BALRoutineTestResult m_record{};
  BalanceBusiness::CFG_TestRetry_ST m_retry{};
};

}  // namespace Viewer
