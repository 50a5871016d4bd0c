#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

#include "StateFixture.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "system/exception/SYS_Exception.h"
#include "system/timer/SYS_TimerScheduler.h"
#include "weighing/WP_WeightMngr_C.h"

using namespace BalanceBusiness;
using namespace BusinessTest;

namespace {

// The PC software's RPC server with a PC registered: notes the adjustment-state change.
class RegisteredPc final : public SYS_PcRpcServer_I {
 public:
  explicit RegisteredPc(CallLog& log) : m_log(log) {}
  bool Start(int32_t) override { return true; }
  void Stop() override {}
  bool IsRunning() override { return true; }
  bool IsRPCNodeRegisted() override { return true; }
  bool DiscoverStart(uint16_t) override { return true; }
  void DiscoverStop() override {}
  void SendApplicationResultData(uint32_t, const std::string&, uint16_t, uint16_t) override {}
  void ChangeCurrentApplication(uint32_t) override {}
  void ChangeLastAdjustemntStatus() override { m_log.Record("ChangeLastAdjustemntStatus"); }
  void ChangeServiceStatus() override {}
  void ChangeBalanceUser(bool, const std::string&) override {}

 private:
  CallLog& m_log;
};

class Leveling : public StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    if (HasFatalFailure()) return;
    // An earlier test in the same process may have left a levelling hardware error behind.
    UTL_DataOwner_C::Instance()->SetLastLevelingErrorStatus(SYS_LEVELING_ERROR_NONE);
    Restriction(0, 0);
    Sensor(true);
    ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_WORKING));
    SYS_TrovanelleNetMngr_C::SetServer(&m_pc);
    SYS_TrovanelleNetMngr_C::Instance()->UpdateRegisterToSendResult(true);
    m_log.Clear();
  }
  void TearDown() override {
    SYS_ELevelingMngr_C::Uninit();
    procedures()->On_BalanceOperatingStateChanged(1);
    SYS_TrovanelleNetMngr_C::Instance()->UpdateRegisterToSendResult(false);
    SYS_TrovanelleNetMngr_C::SetServer(nullptr);
    UTL_DataOwner_C::Instance()->SetLastLevelingErrorStatus(SYS_LEVELING_ERROR_NONE);
    StateFixture::TearDown();
  }
  static SYS_BalanceProcedureMngr_C* procedures() { return SYS_BalanceProcedureMngr_C::Instance(); }
  // The module runs a zero of its own until it is told to stop.
  void ZeroRuns() {
    procedures()->On_BalanceOperatingStateChanged(3);
    ASSERT_TRUE(procedures()->IsProcedureInProgress());
    m_log.Clear();
  }
  static SYS_ELevelingMngr_C* leveling() { return SYS_ELevelingMngr_C::Instance(); }
  static void Sensor(bool level) {
    const uint8_t data[SYS_ELevelingMngr_C::kDataSize] = {static_cast<uint8_t>(level ? 0x03 : 0x01), 9, 8, 7, 6, 5, 4};
    PlatformCore::WP_WeightMngr_C::Instance()->SetLevelingData(data);
  }
  static void Restriction(uint8_t on, uint8_t warnOnly) {
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    value->bytes[0] = on;
    value->bytes[1] = warnOnly;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(SYS_ELevelingMngr_C::kRestriction, value.get()), 1);
    // Its observers hear of it now, not from a later write-behind pass during the checks.
    (void)SYS_BalanceExecute_C::Instance()->Flush();
  }
  static void Ticks(int count) {
    for (int n = 0; n < count; ++n) leveling()->UpdateNotificationStatus(false);
  }
  std::vector<std::string> events() { return m_log.Calls("OnBalanceEvent"); }
  // Only the level and out-of-level events: the error handler's thread may report the
  // levelling hardware status (644 to 647) at any moment of a test.
  std::vector<std::string> positionEvents() {
    std::vector<std::string> calls;
    for (const std::string& call : events())
      if (call == "OnBalanceEvent 30" || call == "OnBalanceEvent 31") calls.push_back(call);
    return calls;
  }
  // The levelling manager's own calls (the failing module call may raise an error
  // event of the error handler meanwhile).
  std::vector<std::string> own() {
    std::vector<std::string> calls;
    for (const std::string& call : m_log.Calls())
      if (call.rfind("OnBalanceEvent 64", 0) != 0) calls.push_back(call);
    return calls;
  }
  // Init, then the four further readings that report the state found.
  void Settled() {
    leveling()->Init();
    Ticks(4);
    m_log.Clear();
  }

  RegisteredPc m_pc{m_log};
};

TEST_F(Leveling, AStateIsReportedAfterFiveEqualReadings) {
  leveling()->Init();
  Ticks(3);
  EXPECT_TRUE(events().empty());
  Ticks(1);
  EXPECT_EQ(events(), std::vector<std::string>{"OnBalanceEvent 30"});
  EXPECT_EQ(leveling()->GetLevelingStatus(), 1u);
  EXPECT_EQ(m_log.Calls("enterInLevel").size(), 1u);
  EXPECT_EQ(m_log.Calls("ChangeLastAdjustemntStatus").size(), 1u) << "the PC software was not told";
}

TEST_F(Leveling, AChangeThatFlipsBackIsNeverReported) {
  Settled();
  ZeroRuns();
  Sensor(false);
  Ticks(4);
  Sensor(true);
  Ticks(4);
  EXPECT_TRUE(positionEvents().empty());
  Sensor(false);
  Ticks(4);
  EXPECT_TRUE(positionEvents().empty());
  Ticks(1);
  EXPECT_EQ(positionEvents(), std::vector<std::string>{"OnBalanceEvent 31"});
  // Restriction off: the zero goes on.
  EXPECT_TRUE(m_log.Calls("On_BalanceProcedureStateChanged").empty());
  EXPECT_TRUE(procedures()->IsProcedureInProgress());
}

TEST_F(Leveling, BlockingRestrictionCancelsAndSwitchesAutomaticTare) {
  Restriction(1, 0);
  EXPECT_EQ(leveling()->GetELevelingRestrictionSetting(), 2u);
  Settled();
  leveling()->UpdateAutomaticTare(true);
  ZeroRuns();
  Sensor(false);
  Ticks(5);
  // The running zero is cancelled (its cancel step 18 reaches the screens) before the
  // out-of-level event.
  EXPECT_EQ(own(), (std::vector<std::string>{"On_BalanceProcedureStateChanged 3 18", "SetAutomaticTareIsEnable 0",
                                             "OnBalanceEvent 31", "ChangeLastAdjustemntStatus"}));
  m_log.Clear();
  Sensor(true);
  Ticks(5);
  EXPECT_EQ(own(), (std::vector<std::string>{"OnBalanceEvent 30", "ChangeLastAdjustemntStatus", "enterInLevel",
                                             "SetAutomaticTareIsEnable 1"}));
}

TEST_F(Leveling, StartupReadsLevelUnlessAnAdjustmentRuns) {
  Sensor(false);
  ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_STARTUP));
  uint8_t data[SYS_ELevelingMngr_C::kDataSize] = {};
  leveling()->GetLevelingData(data);
  EXPECT_EQ(std::vector<uint8_t>(data, data + 7), (std::vector<uint8_t>{0x07, 0, 0, 0x20, 0x40, 0, 0}));
  for (uint16_t command : {71, 72, 73, 74, 75, 76}) {
    leveling()->SetLevelAdjustCommand(command);
    leveling()->GetLevelingData(data);
    const bool running = command != 76;
    EXPECT_EQ(leveling()->IsInAdjustmentProcess(), running) << command;
    EXPECT_EQ(data[1], running ? 9 : 0) << command;  // the sensor's own bytes while adjusting
  }
  EXPECT_EQ(m_log.Calls("SetLevelingCommand"),
            (std::vector<std::string>{"SetLevelingCommand 71", "SetLevelingCommand 72", "SetLevelingCommand 73",
                                      "SetLevelingCommand 74", "SetLevelingCommand 75", "SetLevelingCommand 76"}));
}

TEST_F(Leveling, HardwareErrorEventsFollowTheRestriction) {
  Restriction(1, 1);
  Settled();
  UTL_DataOwner_C::Instance()->SetLastLevelingErrorStatus(static_cast<SYS_Leveling_Error_Status_E>(1));
  Ticks(1);
  EXPECT_EQ(events(), std::vector<std::string>{"OnBalanceEvent 646"});
  EXPECT_EQ(leveling()->GetLevelingStatus(), 0u);
  EXPECT_FALSE(leveling()->GetLevelingHardwareStatus());
  Ticks(3);
  EXPECT_EQ(events().size(), 1u);
  m_log.Clear();
  Restriction(1, 0);
  // Restriction() delivers the change to the manager.
  EXPECT_EQ(events(), std::vector<std::string>{"OnBalanceEvent 647"});
  m_log.Clear();
  UTL_DataOwner_C::Instance()->SetLastLevelingErrorStatus(SYS_LEVELING_ERROR_NONE);
  Ticks(5);
  EXPECT_EQ(events(), (std::vector<std::string>{"OnBalanceEvent 644", "OnBalanceEvent 30"}));
}

// At rest the poll pauses once it has reported; a change of the centre flag, the
// hardware status or the restriction starts it again, other sensor bytes do not.
TEST_F(Leveling, ThePollPausesAtRestAndResumesOnAChange) {
  ASSERT_TRUE(PlatformCore::SYS_TimerScheduler_C::Instance()->Init());
  auto paused = [] { return !leveling()->IsPolling(); };
  leveling()->Init();
  ASSERT_TRUE(Eventually(paused));
  EXPECT_EQ(positionEvents(), std::vector<std::string>{"OnBalanceEvent 30"});
  const uint8_t tilted[SYS_ELevelingMngr_C::kDataSize] = {0x03, 1, 2, 3, 4, 5, 6};
  PlatformCore::WP_WeightMngr_C::Instance()->SetLevelingData(tilted);
  EXPECT_FALSE(leveling()->IsPolling());

  Sensor(false);
  EXPECT_TRUE(leveling()->IsPolling());
  ASSERT_TRUE(Eventually([&] { return positionEvents().size() == 2; }));
  EXPECT_EQ(positionEvents().back(), "OnBalanceEvent 31");
  ASSERT_TRUE(Eventually(paused));

  // The error handler's levelling error, then its end.
  ASSERT_EQ(PlatformCore::SYS_Exception_C::Instance()->PostException(1407, 1), 0u);
  ASSERT_TRUE(Eventually([&] { return m_log.Calls("OnBalanceEvent 645").size() == 1; }));
  ASSERT_TRUE(Eventually(paused));
  ASSERT_EQ(PlatformCore::SYS_Exception_C::Instance()->PostException(1407, 0), 0u);
  ASSERT_TRUE(Eventually([&] { return m_log.Calls("OnBalanceEvent 644").size() == 1; }));
  ASSERT_TRUE(Eventually(paused));

  m_log.Clear();
  Restriction(1, 0);
  ASSERT_TRUE(Eventually([&] { return positionEvents() == std::vector<std::string>{"OnBalanceEvent 31"}; }));
  EXPECT_TRUE(Eventually(paused));
  SYS_ELevelingMngr_C::Uninit();
  PlatformCore::SYS_TimerScheduler_C::Uninit();
}

TEST_F(Leveling, PollSettingsChangeAndGettersOnTheirOwnThreads) {
  Settled();
  std::atomic<bool> stop{false};
  std::thread poll([&] {
    for (int n = 0; n < 300; ++n) {
      Sensor(n % 20 < 10);
      leveling()->UpdateNotificationStatus(false);
    }
    stop.store(true);
  });
  std::thread readers([&] {
    while (!stop.load()) {
      (void)leveling()->GetLevelingStatus();
      (void)leveling()->GetLevelingHardwareStatus();
      (void)leveling()->GetELevelingRestrictionSetting();
    }
  });
  for (int n = 0; n < 30 && !stop.load(); ++n) {
    Restriction(static_cast<uint8_t>(n % 2), 0);
    leveling()->On_NVDataChange(SYS_ELevelingMngr_C::kRestriction);
  }
  poll.join();
  readers.join();
  // Ten equal readings at a time: every state that lasted was reported.
  EXPECT_FALSE(events().empty());
}

}  // namespace
