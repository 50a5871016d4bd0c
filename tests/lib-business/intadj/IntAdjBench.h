#pragma once
// The internal adjustment on the application test bench: the engine with its step
// start answered by the test, the settings it reads, the module's parameters and the
// step ends. No header here names the stored result records, so a test that looks at
// the publish record union may use it.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AppBench.h"
#include "WeighingFixture.h"
#include "balance/applications/adjustments/APP_InternalAdjustment.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace AppTest {
using namespace BalanceBusiness;

// The engine with its step start answered by the test and publishing offered at will.
class BenchAdjustment : public APP_InternalAdjustment_C {
 public:
  bool ExecuteStep(double limit1, double limit2, uint32_t process) override {
    std::lock_guard<std::mutex> lock(mutex);
    char line[64];
    std::snprintf(line, sizeof line, "step %u %.3f %.3f", process, limit1, limit2);
    steps.emplace_back(line);
    if (refusals > 0) {
      --refusals;
      return false;
    }
    return true;
  }
  bool PublishOffered() override { return offered.load(); }
  std::vector<std::string> Steps() {
    std::lock_guard<std::mutex> lock(mutex);
    return steps;
  }
  void Refuse(int count) {
    std::lock_guard<std::mutex> lock(mutex);
    refusals = count;
  }
  std::atomic<bool> offered{true};

 private:
  std::mutex mutex;
  std::vector<std::string> steps;
  int refusals{0};
};

struct Limits {
  bool asFound{true};
  bool asLeft{true};
  bool warningOn{true};
  const char* warning{"0.01"};
  bool controlOn{true};
  const char* control{"0.02"};
  uint8_t failureHandling{0};
};

class IntAdj : public AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    FreshTrigger();
    SYS_ReminderScheduler_C::Instance()->Init();  // it keeps the adjustment retry record
    TestSupport::Balance balance;
    balance.definitionDP = 4;  // 0.0001 g x 220 g
    TestSupport::LoadBalance(balance);
    SetFloatParameter(943, 50.0f);  // preload limit
    SetWordParameter(955, 1);       // unload waiting time, seconds
    SetWordParameter(956, 5);       // creation limit, tenths of a percent
    Platform()->SetBalanceAbortCode(0);
    Platform()->SetBalanceInternalWeight(200.0);
    SetPublishByte(true);
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_INTERNAL_ADJUSTMENT,
                                                      [] { return std::make_shared<BenchAdjustment>(); }));
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(
        APP_TYPE_WEIGHING, [] { return std::make_shared<TestApplication>(APP_TYPE_WEIGHING); }));
  }

  void TearDown() override {
    manager()->Reset();
    SYS_ReminderScheduler_C::Uninit();
    AppBench::TearDown();
    FreshTrigger();
  }
  static PlatformCore::WP_BalanceMngr_C* Platform() { return PlatformCore::WP_BalanceMngr_C::Instance(); }
  static void SetFloatParameter(uint16_t ident, float value) {
    TestSupport::PutSimple(ident, 0, &value, sizeof value);
    PlatformCore::WP_DataParameterMngr_C::SetParameterValid(ident, true);
  }
  static void SetWordParameter(uint16_t ident, uint16_t value) {
    TestSupport::PutSimple(ident, 0, &value, sizeof value);
    PlatformCore::WP_DataParameterMngr_C::SetParameterValid(ident, true);
  }
  static void WriteBytes(uint16_t id, const std::vector<std::pair<size_t, uint8_t>>& bytes) {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
    for (const auto& [offset, byte] : bytes) value->bytes[offset] = byte;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1);
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  }
  static void SetPublishByte(bool on) { WriteBytes(60240, {{3, on ? 1 : 0}}); }
  static void SetUserManagement(bool on) { WriteBytes(60027, {{13, on ? 1 : 0}}); }
  static void SetSettings(const Limits& limits) {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(61116, *value, length);
    value->bytes[152] = limits.asFound ? 1 : 0;
    value->bytes[153] = limits.asLeft ? 1 : 0;
    value->bytes[154] = limits.controlOn ? 1 : 0;
    value->bytes[155] = limits.warningOn ? 1 : 0;
    std::memset(value->bytes + 156, 0, 32);
    std::strncpy(reinterpret_cast<char*>(value->bytes + 156), limits.warning, 15);
    std::strncpy(reinterpret_cast<char*>(value->bytes + 172), limits.control, 15);
    value->bytes[188] = limits.failureHandling;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61116, value.get()), 1);
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  }
  // Activates the adjustment in start mode 0 (the screen is open, nothing runs).
  std::shared_ptr<BenchAdjustment> Open(const Limits& limits = {}, APP_StartMode_E mode = APP_START_NORMAL) {
    SetSettings(limits);
    manager()->ActivateApplication(APP_TYPE_INTERNAL_ADJUSTMENT, mode);
    return std::dynamic_pointer_cast<BenchAdjustment>(manager()->CurrentApplication());
  }
  // The trigger is not initialised on the bench, so it never leaves "adjusting" by
  // itself: each run starts with a new one.
  static void FreshTrigger() { SYS_InternalAdjustmentTrigger_C::Uninit(); }
  // The start key, then the weight that starts the first step.
  static void Start(BenchAdjustment& app) {
    FreshTrigger();
    Feed(0);
    app.ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
    Feed(0);
  }
  // The module's end of the running step.
  static void EndStep(BenchAdjustment& app, SYS_BalanceProcedureState_E status, double factor, uint32_t abort = 0) {
    Platform()->SetVerificationFactor(factor);
    Platform()->SetBalanceAbortCode(abort);
    app.On_BalanceProcedureFinish(4, status);
  }
  CFG_AdjustmentHistory_ST LatestHistory() {
    std::vector<CFG_HistoryUnions_U> list;
    EXPECT_EQ(UTL_HistoryMngr_C::Instance()->GetLatestHistory(list, CFG_HISTORY_ADJUSTMENT), 1);
    return list.empty() ? CFG_AdjustmentHistory_ST{} : list.front().adjustment;
  }
  static CFG_AdjustmentRetry_ST Retry() {
    CFG_AdjustmentRetry_ST retry{};
    EXPECT_TRUE(SYS_ReminderScheduler_C::Instance()->GetAdjustmentRetryInfo(retry));
    return retry;
  }
  bool Recorded(const std::string& call) { return m_notices.Count(call) > 0; }
};

}  // namespace AppTest
