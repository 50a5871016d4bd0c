// Zero, tare, the module tests and the application commands over a TCP host channel
// against the weighing-module simulator: live weights, the procedures' later replies,
// the units and ranges the module reports.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include "BusinessFixture.h"
#include "KvelSystem.h"
#include "ZcmdsApps.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/applications/piececounting/APP_PieceCountingAppl.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/usercommands/CHT_ApplicationCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// The user-data store that refuses to write the items named.
class RefusingStore final : public CHT_ApplicationStore_I {
 public:
  // Takes the set by value and moves it in, so the store does not depend on the caller's set.
  explicit RefusingStore(std::set<uint16_t> refused) : m_refused(std::move(refused)) {}
  // Reading goes through to the real user data even for refused items, so a command gets as far as
  // its write before it fails.
  bool Read(uint16_t id, BALTypes& record) override {
    uint32_t length = 0;
    return UTL_DataOwner_C::Instance()->GetUserData(id, record, length) == 1;
  }
  bool Write(uint16_t id, const BALTypes& record) override {
    // A refused item returns false before the user data is touched, which lets a test check that
    // the old values are still there.
    return m_refused.count(id) == 0 && UTL_DataOwner_C::Instance()->SetUserData(id, &record) == 1;
  }

 private:
  std::set<uint16_t> m_refused;
};

// Polls (20 s at most) until done is true.
bool Eventually(const std::function<bool()>& done) {
  // The steady clock keeps the limit independent of changes to the system time. The condition is
  // tested before the clock, so one that already holds returns at once without a sleep.
  const auto end = std::chrono::steady_clock::now() + 20s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// Runs the commands end to end: lines go in through a TCP client and the module behind the
// business layer is the simulator. A command that is answered at once is sent with One; a
// procedure that answers when it ends needs Send, then Later, then Idle before the next step.
class ZcmdsOverTcp : public kvel_test::KvelSystem {
 protected:
  // No rights granted by the fixture: the working state's entry sets them.
  uint16_t Rights() const override { return 0; }
  // A module that offers g and kg alone, so that mg is a unit it leaves out.
  void BeforeStart() override {
    // Both masks carry the two lowest bits, which are the unit numbers 0 for g and 1 for kg. Later
    // rows with mg rely on this to reach the refusals of units that exist but are not offered.
    SimCall("set_params",
            R"("values": [{"ident": 320, "hex": "0300000000000000"}, {"ident": 321, "hex": "0300000000000000"}])");
  }
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    // Checked before the state change, so that the rights found two lines below can only come from
    // entering the working state.
    ASSERT_TRUE(SecurityCore::CMD_IsNoneAccessible());
    ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_WORKING));
    ASSERT_TRUE(SecurityCore::CMD_IsRightsAccessible(kvel_test::kWorkingRights)) << "Working set no rights";
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    // Work screen open and popup closed are the normal conditions for the host commands; the steps
    // that change a flag put it back.
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    ZcmdsTest::Fake().Clear();
    APP_ApplicationManager_C::Instance()->Reset();
    ASSERT_TRUE(ZcmdsTest::InstallFakes({APP_TYPE_WEIGHING}));
    ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_WEIGHING));
  }
  void TearDown() override {
    // Takes back a store that a test may have left in place: a RefusingStore lives on the test's
    // stack and must not be reached after it.
    CHT_ApplicationStore_I::Use(nullptr);
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    // The managers are released in the reverse order of SetUp, and the executor is flushed and
    // shut down after them.
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    SYS_BalanceExecute_C::Instance()->Uninit();
    KvelSystem::TearDown();
  }
  // Any number of reply lines other than one becomes a text such as "<0 lines>", so the comparison
  // fails and shows the count.
  std::string One(const std::string& line) {
    const Lines lines = client.Command(line);
    return lines.size() == 1 ? lines[0] : "<" + std::to_string(lines.size()) + " lines>";
  }
  // The next line on the host channel, or "<none>".
  std::string Later(std::chrono::milliseconds limit = 20s) {
    std::string line;
    // Waits for a line that no new command has asked for. A timeout gives a text instead of
    // hanging, and that text fails the comparison.
    return client.Line(line, limit) ? line : "<none>";
  }
  void Load(double grams) {
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    // The simulator settles at once, but the weight still has to travel to the weight manager, so
    // the load counts as set only when it is the last stable weight. The gross weight is compared,
    // so an earlier tare does not matter. The tolerance of 0.015 g is one and a half of the 0.01 g
    // steps seen in the replies.
    ASSERT_TRUE(Eventually([&] {
      const auto w = SYS_WeightMngr_C::Instance()->GetLastStableWeight();
      return w.stable != 0 && std::abs(w.grossWeight - grams) < 0.015;
    })) << "no stable "
        << grams << " g";
  }
  // Back in weighing, no procedure left.
  void Idle() {
    // The reply can reach the client before the procedure is cleared away, so both signs are
    // awaited: nothing in progress and no current procedure left.
    ASSERT_TRUE(Eventually([] {
      auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
      return !procedures->IsProcedureInProgress() && procedures->GetCurrentProcedure() == nullptr;
    }));
  }
  // Byte 0 of the record forces levelling and byte 1 overrides that demand; the rest of the record
  // is written back as it was read.
  static void SetLevelling(bool forced, bool overridden) {
    auto record = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(60123, *record, length);
    record->bytes[0] = forced ? 1 : 0;
    record->bytes[1] = overridden ? 1 : 0;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60123, record.get()), 1);
  }
  static std::unique_ptr<BALTypes> Stored(uint16_t id) {
    auto record = std::make_unique<BALTypes>();
    uint32_t length = 0;
    EXPECT_EQ(UTL_DataOwner_C::Instance()->GetUserData(id, *record, length), 1) << id;
    return record;
  }
  // The target and tolerance block lies at offset 152 in both records it is read from, 61100 for
  // check weighing and 61102 for weighing. The temporary from Stored lives until the end of the
  // memcpy statement, so the copy is taken in time and the result does not depend on it.
  static APP_TargetTolerancesData_ST TargetTolerance(uint16_t id) {
    APP_TargetTolerancesData_ST tt{};
    std::memcpy(&tt, Stored(id)->bytes + 152, sizeof tt);
    return tt;
  }
  // Overwrites four bytes with a unit number and stores the complete record again.
  static void PutUnit(uint16_t id, size_t offset, uint32_t unit) {
    auto record = Stored(id);
    std::memcpy(record->bytes + offset, &unit, sizeof unit);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, record.get()), 1);
  }

  void ZeroTareAndWeight() {
    Load(100);
    // The weight is exact here because Load has already waited for a stable 100 g.
    EXPECT_EQ(One("SI"), "S S     100.00 g");
    Load(10);
    // T answers when the tare procedure ends, so the line is sent without collecting a reply and
    // the answer is awaited separately. Idle then keeps the next procedure from meeting this one.
    client.Send("T");
    EXPECT_EQ(Later(), "T S      10.00 g");
    Idle();
    client.Send("Z");
    const std::string zero = Later();
    // The container is still on: zeroing 10 g is beyond the zero range.
    EXPECT_EQ(zero, "Z +");
    Idle();
    // With the pan empty the zero point is within range again, and the same command that gave Z +
    // is now accepted.
    Load(0);
    client.Send("Z");
    EXPECT_EQ(Later(), "Z A");
    Idle();
    // Neither command takes a parameter; the L comes back directly, without a procedure to wait
    // for.
    EXPECT_EQ(One("Z 1"), "Z L");
    EXPECT_EQ(One("T 1"), "T L");
  }
  void RefusalsOfZeroAndTare() {
    Load(0);
    auto* owner = UTL_DataOwner_C::Instance();
    // The two commands differ here: an open popup refuses the zero but lets the tare through,
    // while a closed work screen refuses both.
    owner->SetPopupScreenFlag(true);
    EXPECT_EQ(One("Z"), "Z I");
    Load(5);
    client.Send("T");
    EXPECT_EQ(Later(), "T S       5.00 g") << "a popup does not stop the tare";
    Idle();
    owner->SetPopupScreenFlag(false);
    owner->SetWorkScreenFlag(false);
    EXPECT_EQ(One("Z"), "Z I");
    EXPECT_EQ(One("T"), "T I");
    owner->SetWorkScreenFlag(true);
    // The levelling checks below mean something only while the balance reports status 0. On a
    // level balance the forced setting would refuse nothing.
    ASSERT_EQ(SYS_ELevelingMngr_C::Instance()->GetLevelingStatus(), 0u) << "the balance must be off level here";
    SetLevelling(true, false);
    EXPECT_EQ(One("Z"), "Z I");
    SetLevelling(true, true);
    // Removes the 5 g from the tare step, which could otherwise spoil the zeroing and hide the
    // effect of the override.
    Load(0);
    client.Send("Z");
    EXPECT_EQ(Later(), "Z A") << "the override lets it zero";
    Idle();
    SetLevelling(false, false);
    // This refusal comes from the module and not from a gate of the terminal. It applies to one
    // procedure, so later steps are not affected.
    SimCall("set_outcome", "\"proc\": 4, \"mode\": \"refuse\", \"times\": 1");
    EXPECT_EQ(One("Z"), "Z I");
    Idle();
  }
  void ModuleTests() {
    // The simulator is told what to reply to this line, so the text the client receives is the
    // module's own, passed on unchanged.
    SimCall("script_text", "\"line\": \"TST2\", \"replies\": [\"TST2 A 0.0003 g\"]");
    EXPECT_EQ(client.Command("TST2"), Lines{"TST2 A 0.0003 g"});
    // Listens for 1.5 s after the reply, because an extra line from the terminal could arrive late
    // and would otherwise be taken for the answer to the next command.
    EXPECT_EQ(client.UntilQuiet(1500ms), Lines{}) << "the terminal adds nothing of its own";
    EXPECT_EQ(One("TST2 1"), "TST2 L");
    SimCall("script_text", "\"line\": \"TST3\", \"replies\": [\"TST3 A 0.0002 g\"]");
    EXPECT_EQ(client.Command("TST3"), Lines{"TST3 A 0.0002 g"});
    EXPECT_EQ(client.UntilQuiet(1500ms), Lines{}) << "the terminal adds nothing of its own";
    EXPECT_EQ(One("TST3 1"), "TST3 L");
    // With the screen gates closed the commands answer I, and the scripted reply does not appear.
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    EXPECT_EQ(One("TST2"), "TST2 I");
    EXPECT_EQ(One("TST3"), "TST3 I");
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    UTL_DataOwner_C::Instance()->SetPopupScreenFlag(true);
    EXPECT_EQ(One("TST3"), "TST3 I");
    UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
  }
  void CheckWeighingTarget() {
    EXPECT_EQ(One("M30 100 g 1.23"), "M30 I") << "weighing is not check weighing";
    ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_CHECK_WEIGHING));
    // Unit number 0 is g, which fixes the unit in which the M30 query below prints the target.
    PutUnit(61100, 96, 0);
    EXPECT_EQ(One("M30 100 g 1.234"), "M30 I");
    EXPECT_EQ(One("M30 100 xyz 1.23"), "M30 L");
    EXPECT_EQ(One("M30 100000 g 1.23"), "M30 I") << "beyond the weighing range";
    EXPECT_EQ(One("M30 100 g 1.23"), "M30 A");
    // M30 stores one tolerance that holds in both directions and in percent, so the separate lower
    // tolerance must be off.
    const auto tt = TargetTolerance(61100);
    EXPECT_TRUE(tt.targetWeightOn);
    EXPECT_EQ(tt.targetCompanion, 1);
    EXPECT_DOUBLE_EQ(tt.targetWeight, 100.0);
    EXPECT_TRUE(tt.toleranceSymmetric);
    EXPECT_TRUE(tt.toleranceInPercent);
    EXPECT_DOUBLE_EQ(tt.tolerance, 1.23);
    EXPECT_FALSE(tt.toleranceLowOn);
    EXPECT_EQ(tt.toleranceLowCompanion, 0);
    EXPECT_EQ(One("M30 0.1 kg 2"), "M30 A") << "the target is converted to grams";
    // 0.1 kg becomes 100.0 g in the record, the same number as before; that the command took
    // effect shows in the query, where the tolerance is now 2.0.
    EXPECT_DOUBLE_EQ(TargetTolerance(61100).targetWeight, 100.0);
    EXPECT_EQ(One("M30"), "M30 A  100.00 g 2.0");
    RefusingStore refusing({61100, 61104});
    CHT_ApplicationStore_I::Use(&refusing);
    EXPECT_EQ(One("M30 50 g 1"), "M30 I") << "a refused store";
    CHT_ApplicationStore_I::Use(nullptr);
    EXPECT_DOUBLE_EQ(TargetTolerance(61100).targetWeight, 100.0);
  }
  void WeighingTargets() {
    ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_WEIGHING));
    EXPECT_EQ(One("P121"), "P121 L");
    EXPECT_EQ(One("P121 50 g"), "P121 A");
    auto tt = TargetTolerance(61102);
    EXPECT_TRUE(tt.targetWeightOn);
    EXPECT_EQ(tt.targetCompanion, 1);
    EXPECT_DOUBLE_EQ(tt.targetWeight, 50.0);
    // With no tolerance given the command fills in a symmetric one of 2.5 percent.
    EXPECT_TRUE(tt.toleranceSymmetric);
    EXPECT_TRUE(tt.toleranceInPercent);
    EXPECT_DOUBLE_EQ(tt.tolerance, 2.5);
    struct Row {
      const char* line;
      const char* reply;
      const char* log;
    } rows[] = {
        {"P121 100 xyz 1 g 1 g", "P121 I", "P121 failed as target unit parse fail."},
        {"P121 100000 g 1 g 1 g", "P121 L", "P121 failed as target weight is out of range."},
        {"P121 100 g 1 xyz 1 g", "P121 L", "P121 failed as upper tolerance unit parse fail."},
        {"P121 100 g -1 g 1 g", "P121 L", "P121 failed as upper tolerance < 0."},
        {"P121 100 g 1 g 1 xyz", "P121 L", "P121 failed as lower tolerance unit parse fail."},
        {"P121 100 g 1 g -1 g", "P121 L", "P121 failed as lower tolerance < 0."},
        {"P121 100 g 150 g 1 g", "P121 L", "P121 failed as upper tolerance is out of range."},
        {"P121 100 g 1 g 101 g", "P121 L", "P121 failed as lower tolerance is out of range."},
        {"P121 100 xyz", "P121 L", "P121 failed as target unit parse fail."},
        {"P121 100 g 1 xyz", "P121 L", "P121 failed as tolerance unit parse fail."},
        {"P121 100 g -1 g", "P121 L", "P121 failed as tolerance < 0."},
        {"P121 100 g 150 g", "P121 L", "P121 failed as tolerance is out of range."},
        // mg is a unit the module's unit masks leave out.
        {"P121 100 mg", "P121 L", "P121 failed as target unit parse fail."},
        {"P121 100 mg 1 g 1 g", "P121 I", "P121 failed as target unit parse fail."},
        {"P121 100 g 1 mg 1 g", "P121 L", "P121 failed as upper tolerance unit invalid."},
        {"P121 100 g 1 g 1 mg", "P121 L", "P121 failed as lower tolerance unit invalid."},
        {"P121 100 g 1 mg", "P121 L", "P121 failed as tolerance unit invalid."},
    };
    for (const auto& row : rows) {
      const std::string log = BusinessTest::Captured([&] { EXPECT_EQ(One(row.line), row.reply) << row.line; });
      EXPECT_NE(log.find(row.log), std::string::npos) << row.line << ": " << log;
    }
    EXPECT_EQ(One("P121 100 g 5 g 0.003 kg"), "P121 A");
    tt = TargetTolerance(61102);
    EXPECT_DOUBLE_EQ(tt.targetWeight, 100.0);
    EXPECT_FALSE(tt.toleranceSymmetric);
    EXPECT_TRUE(tt.toleranceUpperOn);
    EXPECT_EQ(tt.toleranceUpperCompanion, 1);
    EXPECT_DOUBLE_EQ(tt.toleranceUpper, 5.0);
    EXPECT_TRUE(tt.toleranceLowOn);
    EXPECT_EQ(tt.toleranceLowCompanion, 1);
    // 0.003 kg is converted to 3 g by floating-point arithmetic, hence a comparison with a small
    // margin instead of an exact one.
    EXPECT_NEAR(tt.toleranceLow, 3.0, 1e-9);
    EXPECT_FALSE(tt.toleranceUpperInPercent || tt.toleranceLowInPercent);
    // One tolerance with a unit is symmetric and absolute. The command before switched the lower
    // tolerance on, so the last check shows that this form switches it off again.
    EXPECT_EQ(One("P121 100 g 4 g"), "P121 A");
    tt = TargetTolerance(61102);
    EXPECT_TRUE(tt.toleranceSymmetric);
    EXPECT_FALSE(tt.toleranceInPercent);
    EXPECT_DOUBLE_EQ(tt.tolerance, 4.0);
    EXPECT_FALSE(tt.toleranceLowOn);
  }
  // Starts no application itself: it needs the weighing application that the step before has left
  // running.
  void PieceWeight() { EXPECT_EQ(One("PW 0.5 g"), "PW I") << "weighing is not piece counting"; }
  void Units() {
    ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_WEIGHING));
    // Gives the list below known values: the unit at offset 100 is the info unit, which M21
    // reports under index 2 as 25.
    PutUnit(61102, 96, 0);
    PutUnit(61102, 100, 25);
    // Custom units in slots 1 (platform 27, no business number) and 2 (business 28).
    EXPECT_EQ(One("M22 1 0 2.5 \"nob\" 0.03"), "M22 A");
    EXPECT_EQ(One("M22 2 0 3 \"cu\" 0.03"), "M22 A");
    // Two waits are needed: first for the write to reach the simulator, then for the new word to
    // be known on this side, where slot 2 becomes unit 28.
    EXPECT_TRUE(sim.WaitFor("\"name\": \"SetOneDArrayWeighingParamEx\", \"ident\": 41022, \"i0\": 2"));
    ASSERT_TRUE(Eventually([] { return PlatformCore::WP_WeighingUnit_I::ParseUnit("cu") == 28; }));
    EXPECT_EQ(client.Command("M21"), (Lines{"M21 B 0 0", "M21 B 1 0", "M21 A 2 25"}));
    EXPECT_EQ(One("M21 0 1"), "M21 A");
    EXPECT_TRUE(sim.WaitFor("\"name\": \"SetOneDArrayWeighingParamEx\", \"ident\": 41021"));
    // The A reply does not mean that the module has switched. The query that follows would race
    // with the change, so the active unit is polled until it is 1, which is kg.
    ASSERT_TRUE(Eventually([] { return PlatformCore::WP_WeighingUnit_I::GetActiveUnit(0) == 1; }));
    EXPECT_EQ(client.Command("M21 0"), Lines{"M21 A 0 1"});
    EXPECT_EQ(One("M21 0 27"), "M21 L") << "percent is no weighing unit";
    EXPECT_EQ(One("M21 0 26"), "M21 L") << "pieces outside piece counting";
    EXPECT_EQ(One("M21 0 32"), "M21 L");
    // Unit 25 is refused for index 1 although index 2 held it a moment ago: what is allowed
    // depends on the index.
    EXPECT_EQ(One("M21 1 25"), "M21 L");
    EXPECT_EQ(One("M21 2 28"), "M21 A") << "the custom unit as info unit";
    uint32_t info = 0;
    std::memcpy(&info, Stored(61102)->bytes + 100, sizeof info);
    EXPECT_EQ(info, 28u);
    EXPECT_EQ(client.Command("M21"), (Lines{"M21 B 0 1", "M21 B 1 0", "M21 A 2 28"}));
    EXPECT_EQ(One("M21 0 0"), "M21 A");
  }
};

// The steps share one system and run in a fixed order, so later ones start from what earlier ones
// left behind. An ASSERT inside a step ends that step alone and the next one still runs; the trace
// names the step in the failure message.
TEST_F(ZcmdsOverTcp, ZeroTareTestsAndApplicationCommandsAgainstTheModule) {
  {
    SCOPED_TRACE("ZeroTareAndWeight");
    ZeroTareAndWeight();
  }
  {
    SCOPED_TRACE("RefusalsOfZeroAndTare");
    RefusalsOfZeroAndTare();
  }
  {
    SCOPED_TRACE("ModuleTests");
    ModuleTests();
  }
  {
    SCOPED_TRACE("CheckWeighingTarget");
    CheckWeighingTarget();
  }
  {
    SCOPED_TRACE("WeighingTargets");
    WeighingTargets();
  }
  {
    SCOPED_TRACE("PieceWeight");
    PieceWeight();
  }
  {
    SCOPED_TRACE("Units");
    Units();
  }
}

// PW against the real piece counting: the entered weight becomes the reference the
// running application counts with; a weight it cannot take, a store that refuses it and
// a series with a sample are refused.
TEST_F(ZcmdsOverTcp, PieceWeightIsTheReferenceOfTheRunningPieceCounting) {
  APP_ApplicationManager_C::Instance()->Reset();
  APP_ApplicationProvider_C::ResetFactories();  // type 1 is the built-in piece counting
  ASSERT_TRUE(ZcmdsTest::InstallFakes({APP_TYPE_WEIGHING, APP_TYPE_CHECK_WEIGHING}));
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_PIECE_COUNTING));
  auto app =
      std::dynamic_pointer_cast<APP_PieceCountingAppl_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
  ASSERT_NE(app, nullptr);
  {
    // Stores a reference of 0.2 g with the series switched on. The weight is text in the 19 bytes
    // from 237 to 255, cleared first so that no older digits remain, and its unit follows at 256.
    auto record = Stored(61104);
    const uint32_t immediate = 1, grams = 0;
    std::memcpy(record->bytes + 112, &immediate, sizeof immediate);
    record->bytes[143] = 1;  // series
    std::memset(record->bytes + 237, 0, 19);
    std::memcpy(record->bytes + 237, "0.2", 3);
    std::memcpy(record->bytes + 256, &grams, sizeof grams);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61104, record.get()), 1);
  }
  // The record is changed while the application already runs, so the new weight is awaited before
  // PW is tested against it.
  ASSERT_TRUE(Eventually([&] { return std::abs(app->GetPieceWeight() - 0.2) < 1e-9; }));

  EXPECT_EQ(One("PW 0.5 mg"), "PW L") << "another unit than the stored one";
  EXPECT_EQ(One("PW 0.5 xyz"), "PW L");
  EXPECT_EQ(One("PW 100000 g"), "PW L") << "beyond the weighing range";
  {
    RefusingStore refusing({61104});
    CHT_ApplicationStore_I::Use(&refusing);
    EXPECT_EQ(One("PW 0.7 g"), "PW I") << "a refused store";
    CHT_ApplicationStore_I::Use(nullptr);
  }
  EXPECT_TRUE(std::abs(app->GetPieceWeight() - 0.2) < 1e-9) << "a refusal keeps the reference";
  EXPECT_EQ(One("PW 0.5 g"), "PW A");
  EXPECT_EQ(Stored(61104)->bytes[236], 0);
  // The A reply and the stored record are not enough: the running application must take over the
  // new weight too, and it may do so a little later.
  EXPECT_TRUE(Eventually([&] { return std::abs(app->GetPieceWeight() - 0.5) < 1e-9; }))
      << "the application still counts with " << app->GetPieceWeight();
  const std::string pw = One("PW");
  // rfind with position 0 tests for a prefix. The number of decimals after 0.5 is left open and
  // the unit is checked at the end of the line.
  EXPECT_EQ(pw.rfind("PW A  0.5", 0), 0u) << pw;
  EXPECT_EQ(pw.substr(pw.size() - 2), " g") << pw;
  Load(5);
  // 5 g at 0.5 g a piece are 10 pieces; with the old reference of 0.2 g it would be 25.
  EXPECT_EQ(app->CountPieces(SYS_WeightMngr_C::Instance()->GetLastStableWeight()), 10);

  // The same event has two effects depending on the state: the first one opens the series, the
  // second one takes a sample. The state is awaited in between so that the second is not spent on
  // the start.
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(41));  // the series starts
  ASSERT_TRUE(Eventually([&] { return app->GetState() == APP_ApplicationState_E_SeriesReady; }))
      << "state " << app->GetState();
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(41));  // its first sample
  ASSERT_TRUE(Eventually([&] {
    // The sample counts only after its publishing has ended, and the test reports that end itself
    // from within the polling.
    if (app->GetState() == APP_ApplicationState_E_SinglePublishing) app->PublishFinish();
    return app->getApplicationResultCounter() == 1;
  })) << "no sample in the series, state "
      << app->GetState();
  EXPECT_EQ(One("PW 0.7 g"), "PW I") << "a series with a sample keeps its reference";
  // The refused PW must change neither the application's reference nor the answer to the query,
  // which both stay at 0.5.
  EXPECT_TRUE(std::abs(app->GetPieceWeight() - 0.5) < 1e-9);
  EXPECT_EQ(One("PW").rfind("PW A  0.5", 0), 0u);
  app.reset();
}

}  // namespace
