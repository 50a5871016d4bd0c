// The business layer's root against the weighing-module simulator: the managers, the
// worker thread, the first system state, the start-up checks, blocking and service
// mode, as the program starts them through SYS_System_C::Initialize.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppBench.h"
#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "ScriptedMaintenance.h"
#include "SimHarness.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/service/APP_ServiceAppl.h"
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "balance/system/standby/SYS_SleepMode.h"
#include "balance/system/startup/SYS_StartupStep.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "system/exception/SYS_Exception.h"
#include "utilities/PLX_Process_C.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace StartupTest {
namespace {
using namespace std::chrono_literals;
using namespace BalanceBusiness;
using BusinessTest::ScriptedMaintenance;
using seriallink_test::SimProcess;

// Every test runs the real business layer against a simulator process, with the maintenance steps
// scripted and the notices to the screens collected in a log. The fixture's Start holds the worker
// on the submodule update while the test writes the stored items that steer the start, then
// changes the script so that the worker goes on. Outcomes are read from the state machine and the
// stores, from the notice log and from the simulator's own events. Worker, error handler and
// module report in their own time, so most checks poll with a limit. The business layer's
// singletons outlive a test, so TearDown resets what the next start would otherwise inherit.
constexpr uint16_t kGeneralSettings = 60027;
constexpr uint16_t kAgreement = 60127;
constexpr uint16_t kBlockRecord = 50224;

// Returns false at the limit instead of failing, so each caller decides whether to assert, expect
// or try on. The condition runs on the calling thread and should return quickly, as the limit is
// looked at only between two calls.
bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit = 60s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// Straight into the storage: the worker has not started the store yet, whose Init
// drops its cache.
void EditItem(uint16_t id, const std::function<void(uint8_t*)>& edit) {
  auto value = std::make_unique<BALTypes>();
  auto* storage = SYS_MemStorageMngr_C::Instance();
  // An item not stored yet begins with its default, so an edit of one byte leaves the remaining
  // fields valid.
  if (storage->ReadNVUserData(id, value.get()) != 1) (void)SYS_MemStorageMngr_C::GetDefaultNVUserData(id, value.get());
  edit(value->bytes);
  // This write reports success as 1, whereas WriteNVSystemData, used in Start, reports it as 0.
  ASSERT_EQ(storage->WriteNVUserData(id, value.get(), false), 1);
}

// Reads through the data owner, unlike EditItem, so it belongs after the start. The caller picks
// how many bytes it needs; the length reported by the store is not used.
std::vector<uint8_t> ReadItem(uint16_t id, size_t size) {
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
  return std::vector<uint8_t>(value->bytes, value->bytes + size);
}

// Answers of the start-up checks as a test sets them; the module call is recorded.
class Probe final : public SYS_StartupProbe_I {
 public:
  uint16_t LoadCellBrand() override { return brand; }
  uint32_t InternalWeightBits() override { return bits; }
  bool InternalCalibrationSettingValid() override { return calibration; }
  uint16_t NVDeviceCount() override { return devices; }
  // The default 0xFFFF matches none of the three devices, so all count as valid until a case names
  // one.
  bool NVDeviceValid(uint16_t device) override { return device != invalidDevice; }
  // Recorded in the notice log instead of reaching the simulator, so tests with a probe count the
  // notice rather than wait for a module event.
  void StartErrorExecption(uint16_t code) override { SYS_CallRecorder::Record("StartErrorExecption", code); }

  // The defaults let every check pass, so a case sets only the answers it is about.
  uint16_t brand{0};
  uint32_t bits{0};
  bool calibration{true};
  uint16_t devices{3};
  uint16_t invalidDevice{0xFFFF};
};

// The defaults describe a balance that starts straight through to working: agreement accepted, no
// user management, no block and the expected type data set.
struct Seed {
  bool userManagement{false};
  int agreement{1};
  bool blocked{false};
  // Independent of the blocked flag: a reason other than 0 without the flag also leads to a
  // blocked start.
  uint32_t reason{0};
  // The type-data-set name in system data 314; empty: left unwritten.
  std::string typeDataSet{SYS_StartupStep_CheckError_C::kTypeDataSetName};
};

// Keeps the simulator, the bus and the notice log for one test. Nothing is started until the test
// calls Start, so module settings can be changed first.
class StartupSim : public testing::Test {
 protected:
  // The log is in place before the business layer starts, so the first notices are not lost.
  void SetUp() override { SYS_CallRecorder::Set(&notices); }
  void TearDown() override {
    // Comes first so that the worker has ended before the recorder and the probe are taken away. A
    // test may already have called it; the second call does no harm.
    SYS_System_C::Instance()->Uninitialize();
    // The store's last error outlives the business layer: the next start in this
    // process begins with none, as the program's first does.
    UTL_DataOwner_C::Instance()->SetLastErrorCode(SYS_GENERAL_ERROR_NONE, 0, 0);
    SYS_StartupStep_CheckError_C::SetProbe(nullptr);
    // The recorder points at a member of this fixture and must be dropped before that member is
    // destroyed.
    SYS_CallRecorder::Set(nullptr);
  }

  // Starts the business layer, holding its worker on the submodule update until the
  // seed is in the store, then lets it go on with the script.
  void Start(const Seed& seed, ScriptedMaintenance::Script script = {}, const std::function<void()>& more = {}) {
    auto* maintenance = &m_maintenance;
    // The copy keeps the script's other answers and replaces only those to the submodule update.
    ScriptedMaintenance::Script hold = script;
    // With the answer 0 the worker asks again and again, so it stays in front of the store's start
    // until another script is set.
    hold.subModule = {0};
    maintenance->SetScript(hold);
    ASSERT_TRUE(SYS_System_C::Instance()->Initialize());
    // The first recorded call proves that the worker has arrived at the loop; only then is it
    // certain to stay out of the storage while the seed is written.
    ASSERT_TRUE(WaitUntil([&] { return notices.Count("UpdateSubModule") > 0; })) << "the worker never started";
    // An empty name leaves the system data unwritten, which the start-up check reports as an error
    // with code 17.
    if (!seed.typeDataSet.empty()) {
      // Exactly eight bytes are written, so a test's name needs at least that many characters, as
      // "XYZ9.000" has.
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVSystemData(SYS_StartupStep_CheckError_C::kTypeDataSet,
                                                                    seed.typeDataSet.data(), 8, nullptr),
                0);
    }
    // Byte 13 of the general settings is the switch of the user management.
    EditItem(kGeneralSettings, [&](uint8_t* b) { b[13] = seed.userManagement ? 1 : 0; });
    EditItem(kAgreement, [&](uint8_t* b) { b[0] = static_cast<uint8_t>(seed.agreement); });
    EditItem(kBlockRecord, [&](uint8_t* b) {
      // Layout used here: the blocked flag in byte 0, the reason in four bytes from 4, the user
      // name from 8 and the block time from 98.
      b[0] = seed.blocked ? 1 : 0;
      std::memcpy(b + 4, &seed.reason, 4);
      // A time well in the past, so a test can tell whether the start replaced it.
      const Utilities::SYS_Clock_ST old{{3, 4, 2021}, {5, 6, 7, 0}};
      std::memcpy(b + 98, &old, sizeof old);
    });
    // The test's own edits run while the worker is still held, so they are in the store before the
    // start goes on.
    if (more) more();
    // The answer 12 means up to date and releases the worker. A script with its own answers is
    // left as it is, so it may also keep the worker looping or end it.
    if (script.subModule.empty()) script.subModule = {12};
    // Must stay the last step: from here on the worker runs on, and later edits would race with
    // it.
    maintenance->SetScript(script);
  }
  // Turns the recorded state notices into numbers, oldest first. Clearing the log also restarts
  // this list, so a test that clears it sees only the later changes.
  std::vector<int64_t> States() {
    std::vector<int64_t> states;
    for (const auto& call : notices.Calls("On_SystemStateChanges "))
      states.push_back(std::stoll(call.substr(std::strlen("On_SystemStateChanges "))));
    return states;
  }
  // Watches the state number itself, which can be ahead of the notice; use SettledStates where the
  // notices matter.
  bool WaitState(SYS_SystemState_E state) {
    return WaitUntil([&] { return SYS_StateMachine_C::Instance()->GetSystemState() == state; });
  }
  // Settled: the state reached and no change for a moment after the chain.
  std::vector<int64_t> SettledStates(SYS_SystemState_E state) {
    // EXPECT is used because GoogleTest's fatal assertions can only stand in functions returning
    // void; the list is then returned even after a time-out.
    EXPECT_TRUE(WaitState(state)) << "state " << SYS_StateMachine_C::Instance()->GetSystemState();
    // The number changes before the screens are told.
    EXPECT_TRUE(WaitUntil([&] {
      const auto states = States();
      return !states.empty() && states.back() == state;
    }));
    // The error handler's late reports would move the state: let them arrive.
    (void)SYS_ErrorHandler_C::Instance()->WaitUntilClassified(10s);
    return States();
  }
  // A refused command fails the test, but the assertion returns only from this helper, and the
  // test body goes on.
  void SimCall(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    ASSERT_TRUE(SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  // Launched when the fixture is constructed, so it already answers SimCall before Start.
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  AppTest::NoticeLog notices;
  BusinessTest::ScriptedMaintenance m_maintenance;
};

TEST_F(StartupSim, TheFirstRunReachesWorkingWithLiveWeighingRecords) {
  testing::internal::CaptureStdout();  // the log lines
  Start(Seed{});
  ASSERT_TRUE(WaitState(SYS_STATE_WORKING));
  EXPECT_TRUE(sim.WaitFor("\"phase\": \"init_zero\"", 30)) << "no initial zero at the module";
  EXPECT_TRUE(sim.WaitFor("\"phase\": \"error_exec\", \"value\": 500", 30)) << "no StartErrorExecption(500)";
  // Application 0 is the basic weighing, the power-on application outside service mode.
  ASSERT_TRUE(WaitUntil([&] { return notices.Count("On_ApplicationSwitched 0") > 0; }));
  EXPECT_EQ(SettledStates(SYS_STATE_WORKING), (std::vector<int64_t>{1, 2}));
  // The initial zero had no observer: it ended with status 1 and no reply to anyone.
  // Whether the basic weighing application already runs when the module reports it
  // depends on timing; when it does, it hears only of the initial zero.
  EXPECT_TRUE(WaitUntil([&] { return PlatformCore::WP_BalanceMngr_C::Instance()->GetBalanceOperatingState() <= 1; }));
  EXPECT_TRUE(WaitUntil([&] { return notices.Count("On_BalanceProcedureStateChanged 5 1") > 0; }))
      << "the initial zero never ended done";
  for (const std::string& call : notices.Calls("On_BalanceProcedureByCommand"))
    EXPECT_TRUE(call == "On_BalanceProcedureByCommandStart 5" || call == "On_BalanceProcedureByCommandFinish 5 1")
        << call;
  // A normal start and its initial zero must not raise any load-cell event.
  EXPECT_TRUE(notices.Calls("OnLoadCellEvent").empty());

  // Records that verify and whose main text shows the load; the first that does not
  // verify fails the test.
  std::string last;
  size_t bad = 0;
  // Sets a load and waits until five records show the expected text. Matches add up over the
  // polls, while one record that fails verification ends the wait at once. The bad count is not
  // reset between calls, so an early failure also fails the later ones.
  const auto netTexts = [&](double grams, const std::string& expected) {
    SimCall("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0");
    size_t matching = 0;
    return WaitUntil([&] {
             for (const auto& record : notices.Records()) {
               if (!APP_WeighingInfo_Verify(record)) ++bad;
               last = std::string(record.mainValue, strnlen(record.mainValue, sizeof record.mainValue));
               if (last.find(expected) != std::string::npos) ++matching;
             }
             // Emptied after each pass so that the next one does not count the same records again.
             // This also discards all other notices, so checks on those have to stand before the
             // first call.
             notices.Clear();
             return matching >= 5 || bad > 0;
           }) &&
           bad == 0;
  };
  UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);  // as the screens do
  EXPECT_TRUE(netTexts(0, "0.00")) << "no verified records showing 0; last " << last << ", bad " << bad;
  EXPECT_TRUE(netTexts(100, "100.00")) << "no verified records showing 100 g; last " << last << ", bad " << bad;

  // The capture began before Start, so both the opening and the closing line of the initialisation
  // are in it.
  const std::string log = testing::internal::GetCapturedStdout();
  const size_t started = log.find("-----Business layer initalization process is started!-----");
  const size_t ended = log.find("-----Business layer initalization process is ended!-----");
  EXPECT_NE(started, std::string::npos);
  EXPECT_NE(ended, std::string::npos);
  EXPECT_LT(started, ended);
  EXPECT_EQ(SYS_System_C::Instance()->WorkerStartedWith(),
            (std::pair<int, uint32_t>{PlatformCore::THREAD_PRIORITY_3, 20}));
}

// One stored situation and the outcome it must lead to. The list holds every state the screens
// were told of, in order, so an extra or missing step fails the case as well.
struct FirstStateCase {
  const char* name;
  Seed seed;
  ScriptedMaintenance::Script script;
  SYS_SystemState_E settled;
  std::vector<int64_t> states;
  friend void PrintTo(const FirstStateCase& c, std::ostream* os) { *os << c.name; }
};

class FirstState : public StartupSim, public testing::WithParamInterface<FirstStateCase> {};

TEST_P(FirstState, FollowsTheStoredState) {
  const FirstStateCase& c = GetParam();
  Start(c.seed, c.script);
  EXPECT_EQ(SettledStates(c.settled), c.states);
}

// The store is in order here; the error comes from the scripted answer of the weighing module
// alone.
ScriptedMaintenance::Script WeighingModuleError() {
  ScriptedMaintenance::Script script;
  script.weighingNormal = false;
  return script;
}

// Starts from the default seed and applies the edit, so a table row can state just its differences
// within a single expression.
Seed With(const std::function<void(Seed&)>& edit) {
  Seed seed;
  edit(seed);
  return seed;
}

// Working is 2, error 5, blocked 6, logged out 7 and agreement pending 8. The rows that block or
// log out have user management on and report that state directly, while the others pass through 1
// first, for example {1, 8} for the pending agreement.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstState,
    testing::Values(
        FirstStateCase{"NoUserManagement", Seed{}, {}, SYS_STATE_WORKING, {1, 2}},
        FirstStateCase{"AgreementPending", With([](Seed& s) { s.agreement = 0; }), {}, SYS_STATE_EULA, {1, 8}},
        FirstStateCase{"Blocked",
                       With([](Seed& s) {
                         s.userManagement = true;
                         s.blocked = true;
                         s.reason = 1;
                       }),
                       {},
                       SYS_STATE_BLOCK,
                       {6}},
        FirstStateCase{"PendingReasonBlocks",
                       With([](Seed& s) {
                         s.userManagement = true;
                         s.reason = 3;
                       }),
                       {},
                       SYS_STATE_BLOCK,
                       {6}},
        FirstStateCase{
            "UserManagementLogsOut", With([](Seed& s) { s.userManagement = true; }), {}, SYS_STATE_LOGOUT, {7}},
        FirstStateCase{"FailingCheck", With([](Seed& s) { s.typeDataSet.clear(); }), {}, SYS_STATE_ERROR, {1, 5}},
        FirstStateCase{"WeighingModuleError", Seed{}, WeighingModuleError(), SYS_STATE_ERROR, {1, 5}}),
    [](const testing::TestParamInfo<FirstStateCase>& info) { return std::string(info.param.name); });

TEST_F(StartupSim, ProductionModeSkipsTheInitialZeroAndStartsWeighing) {
  // The mode is set before Start because the business layer decides from it during the start
  // whether to zero.
  SimCall("set_opmode", "\"m\": 1");
  Start(Seed{});
  EXPECT_EQ(SettledStates(SYS_STATE_WORKING), (std::vector<int64_t>{1, 2}));
  // A check that something does not happen: the simulator waits half a second for the event, and
  // the call is expected to fail.
  EXPECT_FALSE(SimProcess::Ok(sim.Call("wait_for", "\"pattern\": {\"phase\": \"init_zero\"}, \"timeout\": 0.5", 6000)))
      << "an initial zero in production mode";
  EXPECT_EQ(notices.Count("StartErrorExecption 500"), 0U);
  // The module's Clear shows that the weighing was started although the zero was left out.
  EXPECT_TRUE(sim.WaitFor("\"name\": \"Clear\"", 30)) << "weighing never started";
}

// The general-settings right of the logged-in user's group: with user management on,
// only a user in use whose group has the right may; without it, or outside mode 0,
// everyone may.
TEST_F(StartupSim, GeneralSettingsNeedTheRightOfTheUsersGroup) {
  // With user management on the start ends logged out, so each user below is set by name without a
  // real login.
  Start(With([](Seed& s) { s.userManagement = true; }));
  ASSERT_TRUE(WaitState(SYS_STATE_LOGOUT));
  auto* system = SYS_System_C::Instance();
  auto groups = std::make_unique<BALTypes>();
  ASSERT_EQ(SYS_MemStorageMngr_C::GetDefaultNVUserData(60221, groups.get()), 1);
  // Sizes of one group and one user in their items. The right is byte 95 of a group, so for group
  // 2 it lies at 2 x 112 + 95 = 319. The group number of a user starts at byte 332, so for slot 3
  // at 3 x 432 + 332 = 1628.
  constexpr size_t kGroupRecord = 112, kUserRecord = 432;
  auto users = std::make_unique<BALTypes>();
  (void)SYS_MemStorageMngr_C::GetDefaultNVUserData(60222, users.get());
  const auto putUser = [&](size_t slot, const char* name, uint32_t group, uint8_t inUse) {
    uint8_t* user = users->bytes + slot * kUserRecord;
    // Clearing the slot first also ends the name with a zero, as only its characters are copied.
    std::memset(user, 0, kUserRecord);
    user[0] = inUse;
    std::memcpy(user + 2, name, std::strlen(name));
    std::memcpy(user + 332, &group, sizeof group);
  };
  for (uint32_t g = 0; g < 4; ++g) putUser(g, ("user" + std::to_string(g)).c_str(), g, 1);
  // Group 9 is not among the four groups checked here, and the next user names an existing group
  // but is not in use.
  putUser(4, "strayGroup", 9, 1);
  putUser(5, "unused", 0, 0);
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60222, users.get()), 1);

  for (uint32_t g = 0; g < 4; ++g) {
    const std::string group(reinterpret_cast<const char*>(groups->bytes + g * kGroupRecord));
    // The expectation is taken from the same default groups, so the test follows them when a right
    // changes; only the two groups named below are fixed to lack it.
    const bool lacks = groups->bytes[g * kGroupRecord + 95] == 0;
    SYS_System_C::SetCurrentUserName("user" + std::to_string(g));
    EXPECT_EQ(system->isNotGeneralSettingAccess(), lacks) << group;
    if (group == "Quality manager" || group == "Operator") {
      EXPECT_TRUE(lacks) << group;
    }
  }
  // Refused for different reasons: the group does not exist, the user is not in use, the name is
  // not on the list, or nobody is logged in.
  for (const char* name : {"strayGroup", "unused", "nobody", ""}) {
    SYS_System_C::SetCurrentUserName(name);
    EXPECT_TRUE(system->isNotGeneralSettingAccess()) << name;
  }
  auto general = std::make_unique<BALTypes>();
  uint32_t length = 0;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->GetUserData(kGeneralSettings, *general, length), 1);
  // The current user is still the empty name from the loop, so the access granted below can only
  // come from the switch.
  general->bytes[13] = 0;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(kGeneralSettings, general.get()), 1);
  EXPECT_FALSE(system->isNotGeneralSettingAccess()) << "user management off";
  // The name is static and would otherwise be carried into the next test.
  SYS_System_C::SetCurrentUserName("");
}

TEST_F(StartupSim, AStoredReasonBlocksWithTheTimeOfNow) {
  // Taken before the start, as the lower bound for the block time written during it.
  Utilities::SYS_Clock_ST before{};
  ASSERT_TRUE(SYS_ClockSource_C::GetActualClock(before));
  Start(With([](Seed& s) {
    s.userManagement = true;
    s.reason = 3;
  }));
  ASSERT_TRUE(WaitState(SYS_STATE_BLOCK));
  Utilities::SYS_Clock_ST kept{};
  SYS_System_C::Instance()->GetBalanceBlockTime(kept);
  EXPECT_GE(kept.date.year, before.date.year) << "the old block time was kept";
  // The seed carries 2021, so this year would mean that the old time was left in place.
  EXPECT_NE(kept.date.year, 2021);
  const auto record = ReadItem(kBlockRecord, 108);
  EXPECT_EQ(record[0], 1);
  uint32_t reason = 0;
  std::memcpy(&reason, record.data() + 4, 4);
  EXPECT_EQ(reason, 3U);
  // The user name begins at byte 8, and a zero there means an empty one.
  EXPECT_EQ(record[8], 0) << "a user name for a reason other than 1";
}

// The checks with the module's answers set: each failure reaches the error handler
// with its code, and the chain still ends.
struct CheckCase {
  // A case sets the probe's answers and, where the check reads the store, the seed. The code is
  // both the last error expected and the sign of the end state: 0 ends in working, anything else
  // in error.
  const char* name;
  std::function<void(Probe&)> set;
  Seed seed;
  uint32_t code;  // the general error code reported; 0 none
  friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
};

class Checks : public StartupSim, public testing::WithParamInterface<CheckCase> {
 protected:
  // The records of the error-log history.
  static size_t ErrorLogs() {
    CFG_HistoryNumberData_ST info{};
    (void)UTL_HistoryMngr_C::Instance()->GetHistoryInfo(CFG_HISTORY_ERROR, info);
    return info.count;
  }
};

TEST_P(Checks, ReportTheirCodesAndTheChainEnds) {
  const CheckCase& c = GetParam();
  Probe probe;
  c.set(probe);
  // Set before Start, because the worker runs the checks as soon as it is released.
  SYS_StartupStep_CheckError_C::SetProbe(&probe);
  Start(c.seed);
  ASSERT_TRUE(WaitUntil([&] {
    const auto state = SYS_StateMachine_C::Instance()->GetSystemState();
    // Both ends are accepted here; which one is right depends on the code and is checked at the
    // end, after the late reports.
    return state == SYS_STATE_WORKING || state == SYS_STATE_ERROR;
  })) << "the chain did not end";
  // The error log and the last code may follow the state change: wait for them.
  if (c.code != 0) {
    EXPECT_TRUE(WaitUntil([&] {
      return ErrorLogs() > 0 && static_cast<uint32_t>(UTL_DataOwner_C::Instance()->GetLastErrorCode()) == c.code;
    }));
  }
  (void)SYS_ErrorHandler_C::Instance()->WaitUntilClassified(10s);
  // Expected exactly once in every case: a failing check does not keep the chain from reaching
  // this call.
  EXPECT_EQ(notices.Count("StartErrorExecption 500"), 1U);
  // A failure leaves one record and no more, so a code reported twice would show up here.
  EXPECT_EQ(ErrorLogs(), c.code == 0 ? 0U : 1U);
  EXPECT_EQ(static_cast<uint32_t>(UTL_DataOwner_C::Instance()->GetLastErrorCode()), c.code);
  EXPECT_EQ(SYS_StateMachine_C::Instance()->GetSystemState(), c.code == 0 ? SYS_STATE_WORKING : SYS_STATE_ERROR);
}

// Brand 0 and the odd brand 1 pass, while 2 reports 16. A differing and an unreadable type data
// set both report 17. Without a valid calibration setting, weight bits of 4 report 6 but 1 reports
// nothing. An invalid storage device reports 4.
INSTANTIATE_TEST_SUITE_P(
    Table, Checks,
    testing::Values(CheckCase{"BrandZero", [](Probe& p) { p.brand = 0; }, Seed{}, 0},
                    CheckCase{"BrandOdd", [](Probe& p) { p.brand = 1; }, Seed{}, 0},
                    CheckCase{"BrandEven", [](Probe& p) { p.brand = 2; }, Seed{}, 16},
                    CheckCase{"TypeDataSetDifferent", [](Probe&) {}, With([](Seed& s) { s.typeDataSet = "XYZ9.000"; }),
                              17},
                    CheckCase{"TypeDataSetUnreadable", [](Probe&) {}, With([](Seed& s) { s.typeDataSet.clear(); }), 17},
                    CheckCase{"InternalWeightWithFlag",
                              [](Probe& p) {
                                p.bits = 2;
                                p.calibration = true;
                              },
                              Seed{}, 0},
                    CheckCase{"InternalWeightWithoutFlag",
                              [](Probe& p) {
                                p.bits = 4;
                                p.calibration = false;
                              },
                              Seed{}, 6},
                    CheckCase{"OtherBitsWithoutFlag",
                              [](Probe& p) {
                                p.bits = 1;
                                p.calibration = false;
                              },
                              Seed{}, 0},
                    CheckCase{"InvalidStorageDevice", [](Probe& p) { p.invalidDevice = 1; }, Seed{}, 4}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// The submodule answers are given one after the other, and the last one goes on being given, as a
// single 0 keeps the worker looping.
struct UpdateCase {
  const char* name;
  std::vector<uint32_t> subModule;
  uint32_t migration;
  bool startsUp;
  friend void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }
};

class Updates : public StartupSim, public testing::WithParamInterface<UpdateCase> {};

TEST_P(Updates, DecideWhetherTheBusinessLayerStarts) {
  const UpdateCase& c = GetParam();
  ScriptedMaintenance::Script script;
  script.subModule = c.subModule;
  script.migration = c.migration;
  Start(Seed{}, script);
  if (c.startsUp) {
    EXPECT_TRUE(WaitState(SYS_STATE_WORKING));
    return;
  }
  // The worker is expected to end by itself here, without a call to Uninitialize.
  ASSERT_TRUE(WaitUntil([&] { return !SYS_System_C::Instance()->IsWorkerRunning(); })) << "the worker goes on";
  EXPECT_TRUE(States().empty());
  // The sleep mode stands for the managers as a whole: it exists only once they have been started.
  EXPECT_EQ(SYS_SleepMode_C::Existing(), nullptr) << "managers started up";
  EXPECT_EQ(SYS_StateMachine_C::Instance()->GetSystemState(), SYS_STATE_NONE);
}

// The answer 12 is what lets the start go on, for the submodules as well as for the migration. 5
// makes the worker ask again, so {5, 5, 12} starts on the third question, while 8 and 11 end it.
// In the last row the submodules are current and the migration alone stops the start.
INSTANTIATE_TEST_SUITE_P(Table, Updates,
                         testing::Values(UpdateCase{"UpdateFailed", {8}, 12, false},
                                         UpdateCase{"SubmodulesUpdated", {11}, 12, false},
                                         UpdateCase{"StepsThenCurrent", {5, 5, 12}, 12, true},
                                         UpdateCase{"MigrationFailed", {12}, 3, false}),
                         [](const testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

TEST_F(StartupSim, UninitializeWhileTheWorkerLoopsOnTheUpdate) {
  ScriptedMaintenance::Script script;
  script.subModule = {0};  // never current
  Start(Seed{}, script);
  // More than five calls show that the worker really loops and is not just making its first call.
  ASSERT_TRUE(WaitUntil([&] { return notices.Count("UpdateSubModule") > 5; }));
  SYS_System_C::Instance()->Uninitialize();
  // Counted after Uninitialize has returned, so a call made while the worker was ending is already
  // included.
  const size_t calls = notices.Count("UpdateSubModule");
  // A start-up call after the end starts nothing.
  SYS_System_C::Instance()->On_BusinessLayer_Startup();
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(notices.Count("UpdateSubModule"), calls);
  // TearDown's Uninitialize finds nothing left to do.
}

TEST_F(StartupSim, SwitchOnRecordTakesTheClockWhenItsTimeIsNotStored) {
  const Utilities::SYS_Clock_ST stale{{1, 2, 2020}, {3, 4, 5, 0}};
  // A result other than 0 tells the start that the switch-on time was not stored, so the system
  // data keeps the stale value written below. It is set before Start, as the record is written
  // during it.
  SYS_System_C::Instance()->SetSwitchOnWriter([](const Utilities::SYS_Clock_ST&) -> uint16_t { return 7; });
  Start(Seed{}, {}, [&] {
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVSystemData(40007, &stale, sizeof stale, nullptr), 0);
  });
  ASSERT_TRUE(WaitState(SYS_STATE_WORKING));
  // An empty function removes the test's writer, which would otherwise stay in the singleton for
  // later tests.
  SYS_System_C::Instance()->SetSwitchOnWriter({});
  // History records are written through a queue; flushing it makes sure that the switch-on record
  // can be read.
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  std::vector<CFG_HistoryUnions_U> records;
  (void)UTL_HistoryMngr_C::Instance()->LoadAllHistoryList(records, CFG_HISTORY_ACTIVITY);
  bool found = false;
  for (const auto& r : records) {
    // Type 24 marks the switch-on record; the other activities of the start are skipped.
    if (r.activity.type != 24) continue;
    found = true;
    EXPECT_NE(r.activity.clock.date.year, 2020) << "stamped with the previous start's time";
  }
  EXPECT_TRUE(found) << "no switch-on record among " << records.size();
}

TEST_F(StartupSim, BlockAndUnblockKeepTheRecordTheHistoryAndTheRetries) {
  Start(With([](Seed& s) { s.userManagement = true; }), {}, [] {
    // A routine test of type 0 and the adjustment wait for a retry that blocks.
    EditItem(51701, [](uint8_t* b) {
      b[0] = 1;
      b[1] = 0;
      b[2] = 1;
      b[3] = 1;
    });
    // The count from which the sensitivity test's retry is reloaded, chosen as 4 to differ from
    // the stored 0.
    EditItem(61113, [](uint8_t* b) { b[285] = 4; });
    EditItem(51706, [](uint8_t* b) {
      b[0] = 2;
      b[2] = 1;
    });
  });
  ASSERT_TRUE(WaitState(SYS_STATE_LOGOUT));
  auto* system = SYS_System_C::Instance();
  SYS_System_C::SetCurrentUserName("Ann");
  // The notices of the start are dropped so that the counts below belong to the block alone.
  notices.Clear();
  // Reason 1 is a block by a user, which is why the record must hold the name of the one logged
  // in.
  system->BlockBalance(1);
  EXPECT_EQ(SYS_StateMachine_C::Instance()->GetSystemState(), SYS_STATE_BLOCK);
  auto record = ReadItem(kBlockRecord, 108);
  EXPECT_EQ(record[0], 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(record.data() + 8), "Ann");
  // Blocking also logs the user out; the name survives only in the record.
  EXPECT_EQ(SYS_System_C::GetCurrentUserName(), "");
  EXPECT_EQ(notices.Count("OnBalanceEvent 614"), 1U);

  system->UnblockBalance("Bob");
  // The event is awaited before the stores are read again, so the reads below see the finished
  // unblocking.
  ASSERT_TRUE(WaitUntil([&] { return notices.Count("OnBalanceEvent 638") > 0; }));
  EXPECT_EQ(SYS_System_C::GetCurrentUserName(), "Bob");
  record = ReadItem(kBlockRecord, 108);
  EXPECT_EQ(record[0], 0);
  EXPECT_EQ(record[4], 0);
  const auto retry = ReadItem(51701, 4);
  // Taken over from byte 285 of the sensitivity settings, edited above.
  EXPECT_EQ(retry[1], 4) << "the retry count is not reloaded from the settings";
  EXPECT_EQ(retry[3], 0);
  // The adjustment's state has moved on from the seeded 2.
  EXPECT_EQ(ReadItem(51706, 1)[0], 5);

  // The activity log: blocked by a user (action 8), then unblocked (10).
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  std::vector<CFG_HistoryUnions_U> records;
  (void)UTL_HistoryMngr_C::Instance()->LoadAllHistoryList(records, CFG_HISTORY_ACTIVITY);
  std::vector<uint32_t> actions;
  for (const auto& r : records)
    if (r.activity.type == 21) actions.push_back(r.activity.action);
  // Sorted because the test asks only for these two actions, not for the order in which the
  // history returns them.
  std::sort(actions.begin(), actions.end());
  EXPECT_EQ(actions, (std::vector<uint32_t>{8, 10}));
}

TEST_F(StartupSim, EnteringServiceModeSendsTheModuleItsCommandAndRestarts) {
  Start(Seed{});
  ASSERT_TRUE(WaitState(SYS_STATE_WORKING));
  notices.Clear();
  // Not in service mode: nothing to leave.
  testing::internal::CaptureStdout();
  // Refused with a log line, and without restarting the balance.
  SYS_System_C::Instance()->exitServiceMode();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Exit service mode failed"), std::string::npos) << log;
  EXPECT_EQ(notices.Count("restartBalance 1"), 0U);
  // Sends the command to the module and then asks for the restart; the restart is only recorded
  // here, so the test can go on.
  SYS_System_C::Instance()->enterServiceMode();
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"in\", \"line\": \"XP0600 1\"", 20)) << "the module never saw XP0600 1";
  EXPECT_EQ(notices.Count("restartBalance 1"), 1U);
  EXPECT_EQ(PlatformCore::WP_DataParameterMngr_C::Read<uint8_t>(610), 0);
}

TEST_F(StartupSim, LeavingServiceModeSendsTheModuleItsCommandAndRestarts) {
  // Mode 2 is service mode; set before Start so that the business layer already finds the module
  // in it.
  SimCall("set_opmode", "\"m\": 2");
  Start(Seed{});
  ASSERT_TRUE(WaitState(SYS_STATE_WORKING));
  notices.Clear();
  SYS_System_C::Instance()->exitServiceMode();
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"in\", \"line\": \"XP0600 0\"", 20)) << "the module never saw XP0600 0";
  EXPECT_EQ(notices.Count("restartBalance 1"), 1U);
}

// The factory reset from the screens, offscreen: with a failing erase nothing reaches
// the module and the loop runs on; then the module is told to erase its own user
// data, its supply line goes off on the GPIO stand-in and the loop ends for a reboot.
TEST_F(StartupSim, AResetErasesTheModulesUserDataTooAndEndsTheLoopForAReboot) {
  Start(Seed{});
  ASSERT_TRUE(WaitState(SYS_STATE_WORKING));
  // An empty file takes the place of the GPIO device under the test's root directory.
  std::ofstream(Utilities::root_path("/dev/gpiochip0")) << "";
  auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
  // The real device actions are used so that the reset runs its full path; they are taken out
  // again at the end because the access object outlives the test.
  access->SetSystemActions(BalanceInterface::IMP_BalanceAccess_C::DeviceActions());
  // Reads the whole log anew at each call. A log that does not exist yet gives an empty text, just
  // as an unused supply line does.
  const auto gpio = [] {
    std::ifstream in(Utilities::root_path("/run/gpio/gpiochip0.log"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  // QCoreApplication keeps references to these, so they have to live as long as the object.
  int argc = 1;
  char program[] = "test-business-startup-sim";
  char* argv[] = {program, nullptr};
  QCoreApplication app(argc, argv);

  const std::string database = Utilities::root_path("/mnt/data/app-data/balance.db");
  // With the database closed the erase cannot succeed, which gives the failing reset.
  ASSERT_TRUE(PlatformCore::DEV_NVMemoryStorage_I::CloseDataBase(database));
  bool result = true;
  // The reset is started from inside the event loop, since ending that loop is part of what is
  // tested. The exit code 7 can come only from here, so it shows that the failed reset did not end
  // the loop.
  QTimer::singleShot(0, [&] {
    result = access->ResetBalance();
    QCoreApplication::exit(7);  // still running
  });
  EXPECT_EQ(app.exec(), 7);
  EXPECT_FALSE(result);
  // Opened again so that the second reset finds a working store.
  ASSERT_TRUE(PlatformCore::DEV_NVMemoryStorage_I::OpenDataBase(database));
  EXPECT_TRUE(sim.NoEvent("\"name\": \"EraseUserPartitions\"")) << "the module was told to erase";
  EXPECT_EQ(gpio(), "");

  QTimer::singleShot(0, [&] { result = access->ResetBalance(); });
  // Ends the loop after a minute with -1, so a reset that does not finish fails the test instead
  // of hanging it.
  QTimer::singleShot(60000, [] { QCoreApplication::exit(-1); });
  // A successful reset ends the loop itself, with the code 1 that asks for a reboot.
  EXPECT_EQ(app.exec(), 1);
  EXPECT_TRUE(result);
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"in\", \"name\": \"EraseUserPartitions\"", 20))
      << "the module never heard of the reset";
  EXPECT_NE(gpio().find("1 0"), std::string::npos) << gpio();
  access->SetSystemActions(nullptr);
}

// In service mode the power-on application is the service application: the module
// gets the service profile's parameters, and a test the host starts runs out after the
// module's step-control time-out (340[1], 2 s here).
TEST_F(StartupSim, InServiceModeTheServiceApplicationStoresItsProfileAndTimesOutItsTests) {
  SimCall("set_opmode", "\"m\": 2");
  // The step-control time-out is put into the module before the start, where the application picks
  // it up; its 2 s return below as 2000 ms.
  SimCall("set_params", "\"values\": [{\"ident\": 340, \"i0\": 1, \"hex\": \"0200\"}]");
  Start(Seed{});
  ASSERT_TRUE(WaitState(SYS_STATE_WORKING));
  ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 28")) << "no service application at power-on";
  std::vector<std::string> stored;
  for (const auto& call : notices.Calls("StoreSimpleParameter 410"))
    stored.push_back(call.substr(0, std::strlen("StoreSimpleParameter 41001")));
  EXPECT_EQ(stored, (std::vector<std::string>{"StoreSimpleParameter 41001", "StoreSimpleParameter 41002",
                                              "StoreSimpleParameter 41003", "StoreSimpleParameter 41029"}));
  for (const char* ident : {"41001", "41002", "41003", "41029"})
    EXPECT_TRUE(sim.WaitFor(std::string("\"proc\": 32, \"ident\": ") + ident, 20))
        << ident << " never reached the module";

  auto app = std::dynamic_pointer_cast<APP_ServiceAppl_C>(APP_ApplicationManager_C::Instance()->CurrentApplication());
  ASSERT_NE(app, nullptr);
  ServiceTest_ST test{};
  // Six characters are copied into a zeroed record, so the command text stays terminated.
  std::memcpy(test.command, "XU0014", 6);
  test.channel = 3;
  test.state = 1;
  // From a host thread, as the command does; a procedure of the start-up may still run.
  bool started = false;
  // The start is tried until the application accepts it, because it refuses while another
  // procedure is running. The thread is joined before its result is read.
  std::thread host([&] { started = WaitUntil([&] { return app->StartServiceTest(test); }); });
  host.join();
  ASSERT_TRUE(started);
  EXPECT_EQ(app->GetServiceTestTimeout(), 2000u);
  // The same command and channel come back with state 7, the time-out.
  EXPECT_TRUE(notices.WaitFor("On_ServiceTestStateChanged XU0014 3 7")) << "the test never timed out";
  EXPECT_FALSE(app->IsProcessing());
}

// After the agreement, the operations the screens and the module link call: the
// agreement accepted, the module link handed out and back, the service software's
// questions, logging out and in again.
TEST_F(StartupSim, TheAgreementTheLinkTheServiceSoftwareAndTheLogin) {
  Start(With([](Seed& s) { s.agreement = 0; }));
  EXPECT_EQ(SettledStates(SYS_STATE_EULA), (std::vector<int64_t>{1, 8}));
  auto* system = SYS_System_C::Instance();
  // Carries on from the pending agreement within the call, so the state can be checked at once.
  system->StartupAfterEULA();
  EXPECT_EQ(SYS_StateMachine_C::Instance()->GetSystemState(), SYS_STATE_WORKING);
  // The start goes on from where it stopped: 2 follows 8 directly, with no second 1.
  EXPECT_EQ(States(), (std::vector<int64_t>{1, 8, 2}));

  system->OnConnectStatusChanged(true);
  system->OnConnectStatusChanged(false);
  // The prefix catches both 143, sent when the link is handed out, and 144, when it comes back.
  const auto events = notices.Calls("OnBalanceEvent 14");
  EXPECT_EQ(std::count(events.begin(), events.end(), "OnBalanceEvent 143"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "OnBalanceEvent 144"), 1);

  // The start-up asks the module for its initial zero and goes on without waiting for
  // it: the service software's questions start once the module is done with it. No
  // ongoing process alone is not enough: the module may not have begun the zero yet,
  // and its end would then overwrite the zeroing state sent below.
  ASSERT_TRUE(WaitUntil([&] { return notices.Count("On_BalanceProcedureStateChanged 5 1") > 0; }))
      << "the initial zero never ended done";
  ASSERT_TRUE(WaitUntil([] {
    BalanceInterface::OngoingProcessType_E kind = BalanceInterface::ONGOING_PROCESS_NONE;
    return !BalanceInterface::IMP_BalanceAccess_C::Instance()->GetOngoingProcessInfo(kind) ||
           kind == BalanceInterface::ONGOING_PROCESS_NONE;
  })) << "the initial zero never ended";
  auto* store = UTL_DataOwner_C::Instance();
  store->SetWorkScreenFlag(false);
  // The answers are 0 for free to enter, 1 for standby, 2 for a missing right, 3 for an ongoing
  // process and 5 for the wrong screen. The steps below bring them about one by one, returning to
  // 0 in between where possible.
  EXPECT_EQ(system->checkEnterPive3Avaliable(), 5U) << "no work screen";
  store->SetWorkScreenFlag(true);
  EXPECT_EQ(system->checkEnterPive3Avaliable(), 0U);
  store->SetPopupScreenFlag(true);
  EXPECT_EQ(system->checkEnterPive3Avaliable(), 5U) << "a popup";
  store->SetPopupScreenFlag(false);
  SimCall("send_state", "\"word\": 515");  // the module zeroes
  EXPECT_TRUE(WaitUntil([&] { return system->checkEnterPive3Avaliable() == 3; })) << "no ongoing process seen";
  SimCall("send_state", "\"word\": 1025");
  SimCall("send_state", "\"word\": 513");
  // The module's states arrive over the link, so the answer is polled rather than read once.
  EXPECT_TRUE(WaitUntil([&] { return system->checkEnterPive3Avaliable() == 0; }));
  auto general = std::make_unique<BALTypes>();
  uint32_t length = 0;
  ASSERT_EQ(store->GetUserData(kGeneralSettings, *general, length), 1);
  general->bytes[13] = 1;  // user management on: its switch logs the administrator in
  ASSERT_EQ(store->SetUserData(kGeneralSettings, general.get()), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  // Set after the flush, since switching user management on logs the administrator in and would
  // replace this name.
  SYS_System_C::SetCurrentUserName("nobody");  // a user without the right
  EXPECT_EQ(system->checkEnterPive3Avaliable(), 2U);
  // The user without the right is still set, so the answer 1 instead of 2 shows which check comes
  // first.
  ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_STANDBY));
  EXPECT_EQ(system->checkEnterPive3Avaliable(), 1U) << "standby comes first";

  notices.Clear();
  SYS_System_C::SetCurrentUserName("Ann");
  system->LogOut();
  EXPECT_EQ(SYS_StateMachine_C::Instance()->GetSystemState(), SYS_STATE_LOGOUT);
  EXPECT_EQ(notices.Count("OnBalanceEvent 639"), 1U);
  EXPECT_EQ(SYS_System_C::GetCurrentUserName(), "");

  // Logging in runs the start-up checks again.
  auto agreement = std::make_unique<BALTypes>();
  ASSERT_EQ(store->GetUserData(kAgreement, *agreement, length), 1);
  // Without the accepted agreement the login would stop at the agreement again instead of reaching
  // working.
  agreement->bytes[0] = 1;
  ASSERT_EQ(store->SetUserData(kAgreement, agreement.get()), 1);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  notices.Clear();
  // The mark is a position in the simulator's events. Searching only after it keeps the call made
  // by the first start from being taken for the one made by the login.
  const std::string mark = sim.Call("mark");
  // Skips the ten characters of the key, its colon and the blank to reach the number in the reply.
  const std::string since = mark.substr(mark.find("\"result\": ") + 10);
  system->LogIn("Bob");
  EXPECT_EQ(SettledStates(SYS_STATE_WORKING), (std::vector<int64_t>{1, 2}));
  EXPECT_TRUE(SimProcess::Ok(sim.Call("wait_for",
                                      "\"pattern\": {\"phase\": \"error_exec\", \"value\": 500}, \"since\": " +
                                          std::to_string(std::atol(since.c_str())) + ", \"timeout\": 10",
                                      20000)))
      << "the checks did not run again";
  EXPECT_EQ(SYS_System_C::GetCurrentUserName(), "Bob");
  SYS_System_C::SetCurrentUserName("");
}

TEST_F(StartupSim, LoggingInWithACriticalErrorGoesStraightToError) {
  // The unwritten type data set makes a start-up check fail, which leaves the critical error this
  // test needs.
  Start(With([](Seed& s) { s.typeDataSet.clear(); }));
  EXPECT_EQ(SettledStates(SYS_STATE_ERROR), (std::vector<int64_t>{1, 5}));
  ASSERT_EQ(SYS_ErrorHandler_C::Instance()->GetStatus(), SYS_ERROR_HANDLER_CRITICAL);
  // The start-up's own one-way call may reach the simulator late: it is seen before the mark.
  ASSERT_TRUE(sim.WaitFor("\"phase\": \"error_exec\", \"value\": 500", 30));
  notices.Clear();
  const std::string mark = sim.Call("mark");
  // Taken only after the first start's call has been seen, so whatever follows the mark belongs to
  // the login.
  const long since = std::atol(mark.c_str() + mark.find("\"result\": ") + 10);
  SYS_System_C::Instance()->LogIn("Ann");
  EXPECT_EQ(SYS_StateMachine_C::Instance()->GetSystemState(), SYS_STATE_ERROR);
  // A single change to error: the login does not pass through state 1, as a start with checks
  // does.
  EXPECT_EQ(States(), (std::vector<int64_t>{5}));
  // No such call may follow the mark within a second, so the wait itself is expected to fail.
  EXPECT_FALSE(SimProcess::Ok(sim.Call("wait_for",
                                       "\"pattern\": {\"phase\": \"error_exec\", \"value\": 500}, \"since\": " +
                                           std::to_string(since) + ", \"timeout\": 1",
                                       6000)))
      << "the checks ran";
  // The user is logged in although the balance stays in the error state.
  EXPECT_EQ(SYS_System_C::GetCurrentUserName(), "Ann");
  SYS_System_C::SetCurrentUserName("");
}

}  // namespace
}  // namespace StartupTest
