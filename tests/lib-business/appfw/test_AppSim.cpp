// An application activated by business message 3 against the weighing-module
// simulator: it gets the module's live weights, its records verify and follow the
// load, the levelling option reaches the module, and a weight the module corrupts is
// passed on with checksum 0.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "AppBench.h"
#include "BusinessFixture.h"
#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "SimHarness.h"
#include "StateFixture.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "utilities/PLX_Process_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace AppTest {
namespace {
using namespace std::chrono_literals;
using namespace BalanceBusiness;
using seriallink_test::SimProcess;

// Carries the platform's start-up callback over to the test thread. It has to outlive the process
// it is handed to, which is why the fixture owns it and TearDown uninitialises the process first.
class Startup final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override { SYS_KVELCommandMngr_C::Instance()->Init(); }
  void On_BusinessLayer_Startup() override {
    // The flag changes under the lock, so a waiter cannot check it, miss the notification and then
    // sleep on.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_started = true;
    m_cond.notify_all();
  }
  void On_BusinessLayer_Uninit() override { SYS_KVELCommandMngr_C::Instance()->Release(); }
  bool WaitStarted() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate makes this return at once if the start-up came before the wait began, and it
    // absorbs spurious wake-ups. False means that 60 seconds passed without it.
    return m_cond.wait_for(lock, 60s, [&] { return m_started; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

// Runs the business layer as a whole, with its message queue and the simulator as the module.
// Effects arrive asynchronously, so the tests wait for a notice, a record or a module command
// instead of checking right after a call.
class AppSim : public testing::Test {
 protected:
  void SetUp() override {
    auto* process = PlatformCore::PLX_Process_C::Instance();
    ASSERT_TRUE(process->Init(&startup));
    // The managers below build on a started platform. A fatal failure here leaves SetUp and skips
    // the test body, but TearDown still runs.
    ASSERT_TRUE(startup.WaitStarted()) << "the business start-up never came";
    SecurityCore::CMD_EnableAccessRight(0xFFFF);
    // The recorder goes in before the managers are initialised, so calls they make while starting
    // are logged as well.
    SYS_CallRecorder::Set(&notices);
    SYS_BusinessPorts::SetApplication(&APP_ApplicationManager_C::Port());
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    APP_ApplicationManager_C::Instance()->Reset();
    // Registered after the Reset and before any message 3, since the activation obtains its
    // application from this factory.
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(
        APP_TYPE_WEIGHING, [] { return std::make_shared<TestApplication>(APP_TYPE_WEIGHING); }));
  }
  void TearDown() override {
    // The application goes first, while the managers it works with are still there. The rest is
    // taken down after it, with the platform last.
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    // The write-behind ends before the platform closes the storage under it.
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    SYS_BalanceExecute_C::Instance()->Uninit();
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
    SYS_BusinessPorts::SetApplication(nullptr);
    // The recorder points at a member of this fixture, so the pointer must be gone before the
    // fixture is destroyed.
    SYS_CallRecorder::Set(nullptr);
    SecurityCore::CMD_Reset_AccessRight();
  }
  void SimCall(const std::string& cmd, const std::string& args = "") {
    const std::string reply = sim.Call(cmd, args);
    // A fatal assertion leaves only this helper. The calling test runs on, unless it asks
    // HasFatalFailure itself.
    ASSERT_TRUE(SimProcess::Ok(reply)) << cmd << ": " << reply;
  }
  // The records since the last Take, waited for until one satisfies the check.
  bool WaitRecord(const std::function<bool(const APP_WeighingInfo_ST&)>& check, APP_WeighingInfo_ST& found) {
    // Every poll walks the whole log from the oldest entry, so the earliest match wins, even one
    // that was logged before the call. If nothing matches in time, found keeps its old content.
    return BusinessTest::Eventually([&] {
      for (const auto& record : notices.Records())
        if (check(record)) {
          found = record;
          return true;
        }
      return false;
    });
  }

  // The order of these members matters: the service is built on the bus and needs it to exist.
  // Destruction runs the other way, so the bus goes last.
  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  Startup startup;
  NoticeLog notices;
};

TEST_F(AppSim, AnApplicationActivatedByMessageThreeFollowsTheLiveLoadWithRecordsThatVerify) {
  const long mark = std::atol(sim.Call("mark").c_str() + sim.Call("mark").find("\"result\": ") + 10);
  // The parameter of message 3 packs two values, the application type in the upper 16 bits and the
  // start mode in the lower 16. Pushing only queues it, so the switch has to be waited for.
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
  ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 0"));
  // The option of the default restriction goes to the module as its levelling command.
  EXPECT_TRUE(SimProcess::Ok(sim.Call("wait_for",
                                      "\"pattern\": {\"dir\": \"in\", \"intf\": 272, \"proc\": 42}, \"since\": " +
                                          std::to_string(mark) + ", \"timeout\": 10",
                                      20000)))
      << "SetLevelingOption never reached the module";
  EXPECT_EQ(notices.Calls("SetLevelingOption").size(), 1u);
  SimCall("set_load", "\"grams\": 100, \"settle_ms\": 0");
  APP_WeighingInfo_ST record{};
  // Records of the still empty pan may come first. They fail the 0.02 g tolerance and are passed
  // over.
  ASSERT_TRUE(WaitRecord([](const APP_WeighingInfo_ST& r) { return std::abs(r.platformValue1 - 100) < 0.02; }, record))
      << "no record of the 100 g load";
  EXPECT_TRUE(APP_WeighingInfo_Verify(record));
  // The string is built with the size of the field, so it does not depend on a terminating zero.
  // Searching inside it tolerates padding around the digits.
  EXPECT_NE(std::string(record.mainValue, sizeof record.mainValue).find("100.00"), std::string::npos)
      << std::string(record.mainValue, sizeof record.mainValue);
  // Every record the application handed on verifies.
  size_t checked = 0;
  for (const auto& r : notices.Records()) {
    EXPECT_TRUE(APP_WeighingInfo_Verify(r));
    ++checked;
  }
  // Keeps the loop above from passing on an empty log.
  EXPECT_GE(checked, 1u);
  // A weight whose module check fails is handed on with checksum 0.
  (void)notices.Take();
  // The log has just been emptied, so a record with checksum 0 found below must have come after
  // the earlier records were verified.
  SimCall("corrupt_weight", "\"kind\": \"crc32\"");
  APP_WeighingInfo_ST invalid{};
  EXPECT_TRUE(WaitRecord([](const APP_WeighingInfo_ST& r) { return r.checksum == 0; }, invalid))
      << "the corrupted weight was sealed";
}

// Changes bytes of the basic-weighing settings (61102) through the store.
void BasicSettings(const std::function<void(uint8_t*)>& change) {
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(61102, *value, length);
  // The callback gets the stored bytes and changes them in place, so whatever it leaves alone is
  // written back as it was.
  change(value->bytes);
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61102, value.get()), 1);
}

// Gives a position in the simulator's log for use as the lower limit of a later search. Taken
// before the action under test, it keeps earlier commands from counting.
long Mark(SimProcess& sim) {
  const std::string reply = sim.Call("mark");
  // The 10 is the length of the searched text, including its quotes and the blank. In {"result":
  // 57} the number starts right behind it, and atol stops at the brace.
  return std::atol(reply.c_str() + reply.find("\"result\": ") + 10);
}

// A command that came between the mark and this call counts too, so the test cannot lose a fast
// one. The limit of the call itself, 20000, is set apart from the timeout of 10 that the simulator
// gets.
bool ModuleGot(SimProcess& sim, int proc, long since) {
  return SimProcess::Ok(sim.Call("wait_for",
                                 "\"pattern\": {\"dir\": \"in\", \"intf\": 272, \"proc\": " + std::to_string(proc) +
                                     "}, \"since\": " + std::to_string(since) + ", \"timeout\": 10",
                                 20000));
}

// The contextual application with automatic zero at 5 g, activated by message 3.
void StartWithAutomaticZero(NoticeLog& notices) {
  // Replaces the plain factory from SetUp. Both this and the settings have to be in place before
  // message 3 creates the application.
  ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(
      APP_TYPE_WEIGHING, [] { return std::make_shared<ContextualApplication>(APP_TYPE_WEIGHING); }));
  BasicSettings([](uint8_t* s) {
    s[116] = 1;
    s[117] = 0;  // a threshold is entered
    // The threshold is text in 18 bytes, 118 to 135, with its unit right behind at 136. Clearing
    // it first matters: writing "5" over an old "20" would otherwise leave "50".
    std::memset(s + 118, 0, 18);
    std::memcpy(s + 118, "5", 1);
    const uint32_t grams = 0;
    std::memcpy(s + 136, &grams, 4);
  });
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
  ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 0"));
}

TEST_F(AppSim, AutomaticZeroZeroesOnceWhenTheLoadComesBackBelowTheThreshold) {
  StartWithAutomaticZero(notices);
  // A failed assertion in the helper ends only the helper, so the test has to stop itself here.
  if (HasFatalFailure()) return;
  SimCall("set_load", "\"grams\": 20, \"settle_ms\": 0");
  APP_WeighingInfo_ST record{};
  ASSERT_TRUE(WaitRecord([](const APP_WeighingInfo_ST& r) { return std::abs(r.platformValue1 - 20) < 0.02; }, record));
  EXPECT_EQ(notices.Count("DoZeroImmediate"), 0u) << "loading arms only";
  auto app = APP_ApplicationManager_C::Instance()->CurrentApplication();
  ASSERT_TRUE(app);
  // Unloading before the application is armed would not zero, so the test must see this state
  // before it goes down to 4 g.
  EXPECT_TRUE(BusinessTest::Eventually([&] { return app->IsAutoZeroArmed(); }))
      << "blocked " << app->IsLevelingBlocked() << " level " << SYS_ELevelingMngr_C::Instance()->GetLevelingStatus()
      << " procedure " << app->isInBalanceProcedure();
  // Taken before the load changes, so only a zero command caused by this unloading can satisfy the
  // check below.
  const long mark = Mark(sim);
  SimCall("set_load", "\"grams\": 4, \"settle_ms\": 0");
  ASSERT_TRUE(notices.WaitFor("DoZeroImmediate"));
  EXPECT_TRUE(ModuleGot(sim, 6, mark)) << "the immediate zero never reached the module";
  // Staying at the load below the threshold does not zero again.
  (void)notices.Take();
  // Five more records at the same 4 g give a repeated zero five occasions to show itself. Without
  // them the count of 0 could merely mean that no weight had come.
  EXPECT_TRUE(BusinessTest::Eventually([&] { return notices.Records().size() >= 5; })) << "the weights stopped";
  EXPECT_EQ(notices.Count("DoZeroImmediate"), 0u);
}

TEST_F(AppSim, NoAutomaticZeroWhileTheModuleZeroesOrWhileABlockingRestrictionFindsTheBalanceNotLevel) {
  StartWithAutomaticZero(notices);
  if (HasFatalFailure()) return;
  auto app = APP_ApplicationManager_C::Instance()->CurrentApplication();
  ASSERT_TRUE(app);
  // Loads the pan; true once the module reads the load (less what it zeroed) and five
  // more weights reached the application. The notices start afresh with the load.
  auto weighed = [&](double grams, double reading) {
    (void)notices.Take();
    // A refused command ends the helper with false, which the surrounding ASSERT_TRUE turns into
    // the end of the test.
    if (!SimProcess::Ok(sim.Call("set_load", "\"grams\": " + std::to_string(grams) + ", \"settle_ms\": 0")))
      return false;
    // Records logged before the stable reading may still belong to the previous load. Counting
    // starts at the reading, so the five that follow were made with the new one.
    size_t before = 0;
    return BusinessTest::Eventually([&] {
             if (std::abs(SYS_WeightMngr_C::Instance()->GetLastStableWeight().rawValue - reading) > 0.02) return false;
             before = notices.Records().size();
             return true;
           }) &&
           BusinessTest::Eventually([&] { return notices.Records().size() >= before + 5; });
  };
  ASSERT_TRUE(weighed(20, 20));
  ASSERT_TRUE(BusinessTest::Eventually([&] { return app->IsAutoZeroArmed(); }));
  // The module zeroes on its own: no immediate zero meanwhile, still armed for after it.
  SimCall("send_state", "\"word\": 515");  // 0x0203
  // The state word travels through the module link, so the load must not change until the
  // application has noticed the procedure.
  ASSERT_TRUE(BusinessTest::Eventually([&] { return app->isInBalanceProcedure(); }));
  ASSERT_TRUE(weighed(4, 4));
  EXPECT_EQ(notices.Count("DoZeroImmediate"), 0u) << "zeroed during the module's procedure";
  EXPECT_TRUE(app->IsAutoZeroArmed());
  SimCall("send_state", "\"word\": 1025");  // 0x0401
  SimCall("send_state", "\"word\": 513");   // 0x0201
  // No new load is set here. The same 4 g that was held back must trigger the zero as soon as the
  // procedure is over, which is why staying armed mattered.
  ASSERT_TRUE(notices.WaitFor("DoZeroImmediate")) << "the procedure's end did not let automatic zero work";
  // The zero reaches the module before the next load does, or the module zeroes that.
  ASSERT_TRUE(BusinessTest::Eventually(
      [] { return std::abs(SYS_WeightMngr_C::Instance()->GetLastStableWeight().rawValue) < 0.02; }))
      << "the module did not zero";
  // A blocking levelling restriction on a balance that is not level stops it altogether.
  ASSERT_NE(SYS_ELevelingMngr_C::Instance()->GetLevelingStatus(), 1u) << "the simulated balance has no levelling";
  BALTypes restriction{};
  restriction.bytes[0] = 1;  // on, blocking
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60123, &restriction), 1);
  // The stored restriction takes effect in the application through a change notice, so it is
  // waited for before loading.
  ASSERT_TRUE(BusinessTest::Eventually([&] { return app->IsLevelingBlocked(); }));
  ASSERT_TRUE(weighed(20, 16));  // zeroed at 4 g
  // A reading of 16 g is well above the 5 g threshold and would have armed an unblocked
  // application.
  EXPECT_FALSE(app->IsAutoZeroArmed());
  ASSERT_TRUE(weighed(4, 0));
  // The helper emptied the log when it set the 4 g, so this covers just the unloading.
  EXPECT_EQ(notices.Count("DoZeroImmediate"), 0u);
}

TEST_F(AppSim, ResumingAnApplicationAppliesItsProfileAndActivatesItsUnits) {
  ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(
      APP_TYPE_WEIGHING, [] { return std::make_shared<ContextualApplication>(APP_TYPE_WEIGHING); }));
  auto profile = std::make_unique<BALArrayTypes>();
  uint32_t length = 0;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->GetUserDataByOffset(60032, profile.get(), length, 2, 1), 1);
  // The values written here, 1, 2, 1 and 0 and then the step of 1, are the ones expected further
  // down, in the same order, as parameters 41001, 41002, 41003 and 41029 and as the step factor.
  profile->bytes[1] = 1;
  profile->bytes[118] = 1;
  profile->bytes[119] = 2;
  profile->bytes[120] = 1;
  profile->bytes[121] = 0;
  const uint16_t step = 1;
  std::memcpy(profile->bytes + 122, &step, 2);
  // Written back under the same 2 it was read with. Bytes not set above keep what the store held.
  ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60032, 2, profile.get()), 1);
  BasicSettings([](uint8_t* s) {
    s[0] = 2;
    const uint32_t main = 0, info = 2;  // g and mg
    std::memcpy(s + 96, &main, 4);
    std::memcpy(s + 100, &info, 4);
  });
  const long mark = Mark(sim);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
  ASSERT_TRUE(notices.WaitFor("On_ApplicationSwitched 0"));
  // At least one call is asked for, not exactly one, so applying the profile more than once is
  // allowed.
  for (const char* call : {"StoreSimpleParameter 41001 1", "StoreSimpleParameter 41002 2",
                           "StoreSimpleParameter 41003 1", "StoreSimpleParameter 41029 0", "SetUserStepFactor 1"})
    EXPECT_GE(notices.Count(call), 1u) << call;
  EXPECT_TRUE(ModuleGot(sim, 32, mark)) << "no parameter write reached the module";
  uint32_t main = 0, info = 0;
  // The settings hold their own unit codes, 0 and 2 here, while the platform reports its active
  // units in its numbering. Both have to be translated before they can be compared.
  ASSERT_TRUE(ADP_WeighingParameter_I::ToPlatformUnit(0, main));
  ASSERT_TRUE(ADP_WeighingParameter_I::ToPlatformUnit(2, info));
  // The main unit is looked up under 1 and the info unit under 3.
  EXPECT_EQ(PlatformCore::WP_WeighingUnit_I::GetActivateUnit(1), main);
  EXPECT_EQ(PlatformCore::WP_WeighingUnit_I::GetActivateUnit(3), info);
}

}  // namespace
}  // namespace AppTest
