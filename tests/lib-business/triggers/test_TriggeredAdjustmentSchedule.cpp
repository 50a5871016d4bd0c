// The trigger's own triggered adjustment on the bench clock: a time entry starts it,
// its steps run on the weights, it counts as an automatic internal adjustment while it
// runs, and a module abort hands the trigger a postponement (a retry) instead of a
// failure.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "BenchTriggeredAdjustment.h"
#include "TriggerFixture.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "weighing/WP_BalanceMngr_C.h"

using namespace BalanceBusiness;
using namespace ReminderTest;
using namespace TriggerTest;

namespace {

// Drives the trigger from a written plan through a timed start, the first step on the weights and
// an abort. The fixture installs a factory that hands the trigger a bench adjustment and keeps
// only a weak reference to it, so the trigger stays the owner. The test writes plan and settings
// first, initialises the trigger, then advances the bench clock until a start is recorded, and
// only then feeds a weight and reports the abort.
class TriggeredSchedule : public TriggerFixture {
 protected:
  void SetUp() override {
    TriggerFixture::SetUp();
    if (HasFatalFailure()) return;
    SYS_InternalAdjustmentTrigger_C::SetAdjustmentFactory([this] {
      auto adjustment = std::make_shared<TestSupport::BenchTriggeredAdjustment>();
      m_adjustment = adjustment;
      return adjustment;
    });
    SYS_ReminderScheduler_C::Instance()->Init();  // it keeps the adjustment retry record
  }
  void TearDown() override {
    TriggerFixture::TearDown();
    // The factory lambda captures this fixture, so it is replaced before the fixture is destroyed;
    // a later call would otherwise write through a dangling pointer.
    SYS_InternalAdjustmentTrigger_C::SetAdjustmentFactory({});
  }
  static void AsFoundOn() {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(61116, *value, length);
    // The record is read first and only these two bytes change, so its other settings are written
    // back as they were.
    value->bytes[152] = 1;
    value->bytes[153] = 0;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61116, value.get()), 1);
  }
  std::weak_ptr<TestSupport::BenchTriggeredAdjustment> m_adjustment;
};

TEST_F(TriggeredSchedule, AScheduledRunStepsOnTheWeightsAndAModuleAbortPostponesIt) {
  SetNow(SecondsOf(2026, 12, 17, 9, 59));
  Plan plan;
  plan.schedule = 1;
  plan.entries[0] = {1, 10, 0};
  WritePlan(plan);
  AsFoundOn();
  trigger()->Init();
  // The clock stands at 9:59:00 and the entry is for 10:00, so the start is due after 60 steps;
  // the bound of 70 leaves ten spare and ends the loop if nothing starts.
  for (int n = 0; n < 70 && Starts().empty(); ++n) Seconds(1);
  ASSERT_EQ(Starts(), std::vector<uint32_t>{7});
  // The locked pointer keeps the adjustment alive to the end of the test, so it can still be asked
  // for its state after the abort.
  auto adjustment = m_adjustment.lock();
  ASSERT_NE(adjustment, nullptr) << "the trigger runs the adjustment it created";
  ASSERT_EQ(Status(), AdjustmentTriggerStatus_Doing);
  EXPECT_TRUE(trigger()->checkIsInAutoTrigger());
  EXPECT_EQ(adjustment->IsProcessing(), trigger()->checkIsInAutoTrigger());
  BalanceInterface::OngoingProcessType_E kind = BalanceInterface::ONGOING_PROCESS_NONE;
  EXPECT_TRUE(BalanceInterface::IMP_BalanceAccess_C::Instance()->GetOngoingProcessInfo(kind));
  EXPECT_EQ(kind, BalanceInterface::ONGOING_PROCESS_INTERNAL_ADJUSTMENT);
  EXPECT_EQ(Count(114), 1u);

  Feed(10.0);
  ASSERT_EQ(adjustment->Steps().size(), 1u);
  EXPECT_EQ(adjustment->Steps().front().substr(0, 6), "step 0") << "the as-found test first";
  ASSERT_EQ(adjustment->GetState(), APP_AdjustmentState_E_WaitForAsFoundFinish);
  // Snapshot for the byte comparison after the abort: the postponement is counted in the trigger,
  // and the scheduler's own retry record must stay unchanged.
  CFG_AdjustmentRetry_ST before{};
  ASSERT_TRUE(SYS_ReminderScheduler_C::Instance()->GetAdjustmentRetryInfo(before));

  PlatformCore::WP_BalanceMngr_C::Instance()->SetBalanceAbortCode(2);
  adjustment->On_BalanceProcedureFinish(4, SYS_PROCEDURE_STATE_ERROR);
  EXPECT_EQ(Status(), AdjustmentTriggerStatus_Armed) << "waits for the retry";
  EXPECT_EQ(trigger()->GetRetryCounter(), 1u);
  EXPECT_EQ(Count(117), 1u);
  EXPECT_FALSE(adjustment->IsProcessing());
  CFG_AdjustmentRetry_ST after{};
  ASSERT_TRUE(SYS_ReminderScheduler_C::Instance()->GetAdjustmentRetryInfo(after));
  EXPECT_EQ(std::memcmp(&before, &after, sizeof after), 0);
  // The manager is a singleton that outlives this test, so the abort code goes back to 0.
  PlatformCore::WP_BalanceMngr_C::Instance()->SetBalanceAbortCode(0);
}

}  // namespace
