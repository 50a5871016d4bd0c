// The business models: each notification reaches the screen showing as its code, on
// the GUI thread, with the data the screen reads; and the business-message dispatcher.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "GuiTestSupport.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "balanceinterface/IMP_WeightNotifier.h"
#include "common/GUI_StubPresenter.h"
#include "managers/GUI_GuiManager.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_BusinessMessageDispatch.h"
#include "models/GUI_ModelManager.h"
#include "screens/basescreen/SCR_BasePresenter.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"

namespace {

using namespace std::chrono_literals;
using BalanceInterface::IMP_AppProcessingNotifier_C;
using BalanceInterface::IMP_BalanceEventNotifier_C;
using BalanceInterface::IMP_SystemStateNotifier_C;
using BalanceInterface::IMP_WeightNotifier_C;
using HMI::GUI_ModelManager_C;
using Strings = std::vector<std::string>;

// Cases raise a notification on a business thread, let the GUI thread handle what was posted, then
// compare the codes that reached a stub screen with the expected ones. The path is notifier,
// model, posted event, GUI manager, current screen; the call log, which Raise clears and filters,
// is where the cases read the result. The models and notifiers are single shared objects, so state
// left by one case is seen by the next and has to be undone where it matters. Further down, the
// dispatcher's thread is driven by a stepped clock and by callbacks that choose its waits.
class Models : public testing::Test {
 protected:
  // Runs once for the whole suite, so the models are not rebuilt between cases and keep what
  // earlier cases stored in them.
  static void SetUpTestSuite() { GUI_ModelManager_C::Instance()->Initialize(); }
  void SetUp() override {
    // Screen 24 is a stub whose handleCustomEvent calls are logged with that number, and Raise
    // looks for exactly this prefix. With another number here, Raise would find no codes.
    HMI::GUI_ScreenManager_C::Instance()->setCurrentScreen(24, new HMI::SCR_StubPresenter_C(24));
    GuiTest::Flush();
    // Cleared after the flush, so that events caused by changing the screen are not counted in the
    // case.
    calls.Clear();
  }
  void TearDown() override {
    // The stub is taken off before the flush, so events still queued do not go to the screen of a
    // finished case.
    HMI::GUI_ScreenManager_C::Instance()->setCurrentScreen(0, nullptr);
    GuiTest::Flush();
  }
  // What reached the screen and the GUI manager after raise ran on a business thread.
  Strings Raise(const std::function<void()>& raise) {
    // The system error an earlier case raised would hold back every later code.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::SCR_MessagePresenter_C::Instance()->setSystemErrorVisible(false);
    // Comes after the two presenter calls above, so that whatever they log is not taken for an
    // effect of raise. The log is not cleared at the end, which lets a case look up further calls
    // once Raise has returned.
    calls.Clear();
    auto* notify = HMI::SCR_NotificationDataHandler_C::Instance();
    // Icon 80 is switched off first; if it is in the list afterwards, raise put it there.
    notify->saveNotificationIconType(80, false);
    std::thread business(raise);
    // The join has to come before the flush: once the thread has ended, all it posted is in the
    // queue, and one flush on the GUI thread delivers it. The other way round, a late event could
    // be missed.
    business.join();
    GuiTest::Flush();
    Strings seen;
    for (const auto& call : calls.All()) {
      // rfind with position 0 can match only at the start, so this is a prefix test. A logged
      // "SCR_StubPresenter_C::handleCustomEvent 24 1101" passes and leaves "1101".
      if (call.rfind("SCR_StubPresenter_C::handleCustomEvent 24 ", 0) == 0) {
        seen.push_back(call.substr(std::string("SCR_StubPresenter_C::handleCustomEvent 24 ").size()));
      }
    }
    // The end user licence state shows as an icon and not as a code on the screen, so the word
    // "EULA" stands in for it, after any codes.
    if (notify->getNotificationIconList().contains(80)) seen.push_back("EULA");
    return seen;
  }
  GuiTest::Calls calls;
};

// Builds a record with the given state and zero in the other fields. It fits any record type with
// a state member; the cases use it for service tests and routine tests.
template <class Record>
Record WithState(uint32_t state) {
  Record record{};
  record.state = state;
  return record;
}

// Each row names a notification, raises it and lists the codes the screen must get, in order; an
// empty list means that nothing may arrive. The order of the service test rows matters: state 0 is
// reported before the request, because a request is refused while another is pending.
TEST_F(Models, EveryNotificationPostsTheCodeOfTheTable) {
  using namespace BalanceBusiness;
  auto* states = IMP_SystemStateNotifier_C::Instance();
  auto* apps = IMP_AppProcessingNotifier_C::Instance();
  auto* events = IMP_BalanceEventNotifier_C::Instance();
  // The lambdas below capture by value, so each row holds its own copy of this zeroed record and
  // of the notifier pointers it uses.
  const SYS_LoadCellState_ST cell{};
  const struct {
    const char* name;
    std::function<void()> raise;
    Strings codes;
  } cases[] = {
      {"weight", [] { IMP_WeightNotifier_C::Instance()->UpdateWeightInfo(APP_WeighingInfo_ST{}); }, {"1101"}},
      {"user message", [=] { states->On_UserMessage("hello"); }, {"1102"}},
      {"message cleared", [=] { states->On_ClearUserMessage(); }, {"1103"}},
      {"state 1", [=] { states->On_SystemStateChanges(SYS_STATE_STARTUP); }, {}},
      {"state 2", [=] { states->On_SystemStateChanges(SYS_STATE_WORKING); }, {}},
      {"state 3", [=] { states->On_SystemStateChanges(SYS_STATE_STANDBY); }, {"1134"}},
      {"state 4", [=] { states->On_SystemStateChanges(SYS_STATE_POWERSAVE); }, {}},
      {"state 5", [=] { states->On_SystemStateChanges(SYS_STATE_ERROR); }, {"1104"}},
      {"state 6", [=] { states->On_SystemStateChanges(SYS_STATE_BLOCK); }, {"1129"}},
      {"state 7", [=] { states->On_SystemStateChanges(SYS_STATE_LOGOUT); }, {"1127"}},
      {"state 8: the manager itself", [=] { states->On_SystemStateChanges(SYS_STATE_EULA); }, {"EULA"}},
      {"leave sleep", [=] { states->On_ExitSleepModeMsg(); }, {"1135"}},
      {"block mode 1", [=] { states->On_BlockModeChangeNotify(SYS_BlockReason_E{1}); }, {}},
      {"block mode 2", [=] { states->On_BlockModeChangeNotify(SYS_BlockReason_E{2}); }, {"1130"}},
      {"block mode 3", [=] { states->On_BlockModeChangeNotify(SYS_BlockReason_E{3}); }, {"1131"}},
      {"block mode 4", [=] { states->On_BlockModeChangeNotify(SYS_BlockReason_E{4}); }, {}},
      {"block mode 5", [=] { states->On_BlockModeChangeNotify(SYS_BlockReason_E{5}); }, {"1131"}},
      {"block mode 6", [=] { states->On_BlockModeChangeNotify(SYS_BlockReason_E{6}); }, {}},
      {"service tool 0", [=] { states->On_BlockPiveNotify(SYS_BlockReason_E{0}); }, {}},
      {"service tool 2", [=] { states->On_BlockPiveNotify(SYS_BlockReason_E{2}); }, {"1132"}},
      {"service tool 3", [=] { states->On_BlockPiveNotify(SYS_BlockReason_E{3}); }, {"1133"}},
      {"service tool 5", [=] { states->On_BlockPiveNotify(SYS_BlockReason_E{5}); }, {"1133"}},
      {"load cell", [=] { states->On_BalanceProcedureStateChanged(cell); }, {"1109"}},
      {"operating state", [=] { states->On_BalanceOperatingStateChanged(cell); }, {"1110"}},
      {"balance event", [=] { events->OnBalanceEvent(42); }, {"3042"}},
      {"test automation", [=] { events->OnSquishBalanceEvent(7); }, {"1007"}},
      {"application switch", [=] { states->On_ApplicationSwitched(APP_ApplicationType_E{0}); }, {"1105"}},
      {"repeatability", [=] { apps->On_RepeatabilityTestStateChanged({}); }, {"1106"}},
      {"eccentricity", [=] { apps->On_EccentricityTestStateChanged({}); }, {"1107"}},
      {"sensitivity", [=] { apps->On_SensitivityTestStateChanged({}); }, {"1108"}},
      {"internal adjustment", [=] { apps->On_InternalAdjustmentStateChanged({}); }, {"1111"}},
      {"triggered adjustment", [=] { apps->On_TriggerInternalAdjustmentStateChanged({}); }, {"1112"}},
      {"external adjustment", [=] { apps->On_ExternalAdjustmentStateChanged({}); }, {"1113"}},
      {"auto tare", [=] { apps->On_AutoTareStateChanged(Utilities::ADP_AutoTareState_E{1}); }, {"1115"}},
      {"next sample id", [=] { apps->On_NextSampleIdDataChanged({}); }, {"1116"}},
      {"sample id prompt", [=] { apps->On_SampleIdNeedPrompt({}); }, {"1117"}},
      {"basic weighing", [=] { apps->On_BasicWeighingStateChanged({}); }, {"1118"}},
      {"piece counting", [=] { apps->On_PieceCountingStateChanged({}); }, {"1119"}},
      {"check weighing", [=] { apps->On_CheckWeighingStateChanged({}); }, {"1120"}},
      {"density", [=] { apps->On_DensityStateChanged({}); }, {"1121"}},
      {"formulation", [=] { apps->On_FormulationStateChanged({}); }, {"1122"}},
      {"dynamic", [=] { apps->On_DynamicStateChanged({}); }, {"1123"}},
      {"back weighing", [=] { apps->On_BackWeighingStateChanged({}); }, {"1124"}},
      {"totaling", [=] { apps->On_TotalingStateChanged({}); }, {"1125"}},
      {"differential", [=] { apps->On_DifferentialWeighingStateChanged({}); }, {"1126"}},
      {"service test finished", [=] { apps->On_ServiceTestStateChanged(WithState<ServiceTest_ST>(7)); }, {"1114"}},
      {"service test running", [=] { apps->On_ServiceTestStateChanged(WithState<ServiceTest_ST>(3)); }, {}},
      {"service test state reset", [=] { apps->On_ServiceTestStateChanged(WithState<ServiceTest_ST>(0)); }, {}},
      {"service test request", [=] { apps->On_ServiceTest(WithState<ServiceTest_ST>(1)); }, {"1114"}},
  };
  // EXPECT instead of ASSERT lets the remaining rows run after a mismatch, and the row's name
  // tells which one failed.
  for (const auto& c : cases) EXPECT_EQ(Raise(c.raise), c.codes) << c.name;
  // The last row leaves a service test request pending. Reporting state 0 ends it; otherwise the
  // first request of a later case would be refused.
  apps->On_ServiceTestStateChanged(WithState<BalanceBusiness::ServiceTest_ST>(0));
}

TEST_F(Models, TheModelsKeepWhatTheScreensRead) {
  using namespace BalanceBusiness;
  auto* manager = GUI_ModelManager_C::Instance();
  APP_WeighingInfo_ST stable{};
  std::snprintf(stable.mainValue, sizeof stable.mainValue, "%s", "100.00");
  stable.displayFlag = 1;
  // A copy of the stable record, so the two differ only in the text and in displayFlag, the field
  // that decides which one counts as stable.
  APP_WeighingInfo_ST moving = stable;
  std::snprintf(moving.mainValue, sizeof moving.mainValue, "%s", "101.37");
  moving.displayFlag = 0;
  // Both records go through in one run, stable first. The moving one must replace the current
  // weight but leave the last stable weight at 100.00.
  Raise([&] {
    IMP_WeightNotifier_C::Instance()->UpdateWeightInfo(stable);
    IMP_WeightNotifier_C::Instance()->UpdateWeightInfo(moving);
  });
  EXPECT_STREQ(manager->GetWeighingModle()->GetCurrentWeight().mainValue, "101.37");
  EXPECT_STREQ(manager->GetWeighingModle()->GetLastStableWeight().mainValue, "100.00");

  const std::string sixty(60, 'x');
  Raise([&] { IMP_SystemStateNotifier_C::Instance()->On_UserMessage(sixty.c_str()); });
  // A message of 60 characters is cut to its first 40.
  EXPECT_EQ(manager->GetSystemStateModle()->getCurrentUserMessage(), QString(40, 'x'));
  // 39 letters and a two-byte letter, then more: the 40th character is kept whole.
  const std::string accented = std::string(39, 'a') + "\xC3\xA9" + "zzz";
  Raise([&] { IMP_SystemStateNotifier_C::Instance()->On_UserMessage(accented.c_str()); });
  // The accented letter takes bytes 40 and 41, so a cut after 40 bytes would split it. The limit
  // counts characters: 39 letters plus this one make 40, and the "zzz" is dropped.
  EXPECT_EQ(manager->GetSystemStateModle()->getCurrentUserMessage(), QString(39, 'a') + QChar(0xE9));

  Raise([] { IMP_SystemStateNotifier_C::Instance()->On_SystemStateChanges(SYS_STATE_WORKING); });
  // The table above expects no code for this state, yet the model has to store it for the screens
  // that ask.
  EXPECT_EQ(manager->GetSystemStateModle()->getSystemState(), 2u);

  SYS_LoadCellState_ST cell{};
  cell.procedureType = 3;
  std::snprintf(cell.requestedWeight, sizeof cell.requestedWeight, "%s", "200.0000");
  Raise([&] { IMP_SystemStateNotifier_C::Instance()->On_BalanceProcedureStateChanged(cell); });
  EXPECT_EQ(manager->GetLoadCellStateModle()->Get_CurrentLoadCellStateData(), cell);
  // A new model that has received no notification already gives 25 as its definitionUnit, so the
  // default is not a zeroed record.
  HMI::GUI_LoadCellStateModel_C fresh;
  EXPECT_EQ(fresh.Get_CurrentOperatingStateData().definitionUnit, 25u);

  // The three routine tests share one slot.
  Raise([] {
    IMP_AppProcessingNotifier_C::Instance()->On_SensitivityTestStateChanged(WithState<APP_RoutineTestStateData_ST>(4));
  });
  Raise([] {
    IMP_AppProcessingNotifier_C::Instance()->On_EccentricityTestStateChanged(WithState<APP_RoutineTestStateData_ST>(6));
  });
  APP_RoutineTestStateData_ST routine{};
  // Read through the sensitivity getter, although eccentricity was reported last: the result is 6
  // and not 4, because the later test overwrote the shared slot.
  manager->GetAppStateModel()->getCurrentSensitivityStateData(routine);
  EXPECT_EQ(routine.state, 6u);
}

// The GUI thread marks the record it found untrustworthy: only that one, and beside the
// sealed bytes, so a record stored in between is shown and the next one starts clean.
TEST_F(Models, AMarkedRecordReadsAsStatusEightWithItsSealedBytesAndOnlyTheRecordReadIsMarked) {
  using namespace BalanceBusiness;
  // A model of its own, apart from the manager's, so that it starts without a record and no other
  // case affects its sequence numbers.
  HMI::GUI_WeighingModel_C model;
  // Sealing comes last, since a field changed after it would no longer match the checksum. Status
  // 5 is what the checks below expect from an unmarked record.
  const auto sealed = [](const char* value) {
    APP_WeighingInfo_ST info{};
    std::snprintf(info.mainValue, sizeof info.mainValue, "%s", value);
    info.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
    APP_WeighingInfo_Seal(info);
    return info;
  };
  const APP_WeighingInfo_ST first = sealed("1.00");
  const APP_WeighingInfo_ST second = sealed("2.00");
  APP_WeighingInfo_ST record{};
  HMI::GUI_WeighingModel_C::ReadInfo read;
  // Before the first update the getter returns false, so callers have to check the result before
  // they use the record.
  EXPECT_FALSE(model.GetCurrentWeight(record, read)) << "nothing before the first record";

  model.On_WeightUpdate(first);
  ASSERT_TRUE(model.GetCurrentWeight(record, read));
  // A good record arrives between the read and the mark: it is not the one marked.
  model.SetMarkHookForTest([&] { model.On_WeightUpdate(second); });
  model.MarkInvalid(read.sequence);
  // An empty function takes the hook away; otherwise the next MarkInvalid would store a record
  // again and miss its target too.
  model.SetMarkHookForTest({});
  ASSERT_TRUE(model.GetCurrentWeight(record));
  EXPECT_STREQ(record.mainValue, "2.00");
  EXPECT_EQ(static_cast<uint32_t>(record.weightStatus), 5u);

  // Read again to get the sequence of the second record, which is still current, so this time the
  // mark applies.
  ASSERT_TRUE(model.GetCurrentWeight(record, read));
  EXPECT_FALSE(read.invalid);
  model.MarkInvalid(read.sequence);
  ASSERT_TRUE(model.GetCurrentWeight(record));
  // The getters without ReadInfo report a marked record as status 8, so a caller that knows
  // nothing of marks still sees the difference.
  EXPECT_EQ(static_cast<uint32_t>(record.weightStatus), 8u);
  EXPECT_EQ(static_cast<uint32_t>(model.GetCurrentWeight().weightStatus), 8u);
  // With ReadInfo the mark comes back separately in read.invalid, and the record keeps its stored
  // status 5. Writing 8 into the stored bytes would break the checksum, which is why memcmp and
  // Verify are both checked.
  ASSERT_TRUE(model.GetCurrentWeight(record, read));
  EXPECT_TRUE(read.invalid);
  EXPECT_EQ(std::memcmp(&record, &second, sizeof record), 0) << "the sealed bytes stay as they were";
  EXPECT_TRUE(APP_WeighingInfo_Verify(record));

  model.On_WeightUpdate(first);
  ASSERT_TRUE(model.GetCurrentWeight(record, read));
  EXPECT_FALSE(read.invalid) << "a new record starts unmarked";
  EXPECT_EQ(static_cast<uint32_t>(record.weightStatus), 5u);

  // The test hook flips one checksum bit of each record stored.
  model.SetCorruptChecksumForTest(true);
  model.On_WeightUpdate(first);
  model.SetCorruptChecksumForTest(false);
  ASSERT_TRUE(model.GetCurrentWeight(record));
  EXPECT_FALSE(APP_WeighingInfo_Verify(record));
  // Events the updates may have queued are handled here, while the local model still exists.
  GuiTest::Flush();
}

// Follows one request through its life: accepted, a second one refused, a state that is no request
// refused, then finished. The stored record must stay that of the accepted request until the end.
TEST_F(Models, AServiceTestRequestWhileOneIsPendingIsRefusedAndPostsNothing) {
  using BalanceBusiness::ServiceTest_ST;
  auto* apps = IMP_AppProcessingNotifier_C::Instance();
  EXPECT_EQ(Raise([=] { apps->On_ServiceTest(WithState<ServiceTest_ST>(1)); }), Strings{"1114"});
  calls.Clear();
  EXPECT_EQ(Raise([=] { apps->On_ServiceTest(WithState<ServiceTest_ST>(1)); }), Strings{});
  // The log still holds what the refused request caused: no code for the screen, but one report
  // with the value 2.
  EXPECT_EQ(calls.Starting("OnServiceTestStateChanged"), Strings{"OnServiceTestStateChanged 2"});
  EXPECT_EQ(Raise([=] { apps->On_ServiceTest(WithState<ServiceTest_ST>(5)); }), Strings{}) << "not a request";
  ServiceTest_ST kept{};
  GUI_ModelManager_C::Instance()->GetAppStateModel()->getServiceTestStateData(kept);
  // Still 1 from the accepted request; the refused record with state 5 was not stored.
  EXPECT_EQ(kept.state, 1u);
  // Finished: the host hears of the change once.
  calls.Clear();
  Raise([=] { apps->On_ServiceTestStateChanged(WithState<ServiceTest_ST>(0)); });
  EXPECT_EQ(calls.Starting("OnServiceTestStateChanged"), Strings{"OnServiceTestStateChanged 0"});
}

// Reads the data objects when the GUI manager gets the 1105.
class AtSwitch : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == static_cast<QEvent::Type>(1105)) {
      classType = HMI::SCR_WorkScreenDataHandler_C::Instance()->activityAppClassType();
      idType = HMI::SCR_WorkScreenDataHandler_C::Instance()->activityAppIdType();
      applicationId = HMI::SCR_ActivityAreaDataHandler_C::Instance()->currentApplicationId();
    }
    return false;
  }
  int classType{-1}, idType{-1}, applicationId{-1};
};

TEST_F(Models, AnApplicationSwitchWritesTheDataObjectsBeforeItsCodeArrives) {
  AtSwitch seen;
  HMI::GUI_GuiManager_C::Instance()->installEventFilter(&seen);
  auto* states = IMP_SystemStateNotifier_C::Instance();
  EXPECT_EQ(Raise([=] { states->On_ApplicationSwitched(BalanceBusiness::APP_ApplicationType_E{9}); }), Strings{"1105"});
  EXPECT_EQ(seen.classType, 0);
  EXPECT_EQ(seen.idType, 9);
  EXPECT_EQ(seen.applicationId, 9);
  // Application 30 falls in class 2. The class and id types follow it, but the application id
  // stays at the 9 of the previous switch.
  EXPECT_EQ(Raise([=] { states->On_ApplicationSwitched(BalanceBusiness::APP_ApplicationType_E{30}); }),
            Strings{"1105"});
  EXPECT_EQ(seen.classType, 2);
  EXPECT_EQ(seen.idType, 30);
  EXPECT_EQ(seen.applicationId, 9) << "a test leaves the application id";
  EXPECT_EQ(GUI_ModelManager_C::Instance()->GetAppSwitchModel()->getCurrentApplication(), 30u);
  HMI::GUI_GuiManager_C::Instance()->removeEventFilter(&seen);
  // Many entries sit on the edges of the ranges: 4 gives 0 and 5 gives 3, 13 gives 0 and 14 gives
  // 3, 31 gives 2 and 32 gives 3. Change them together with ClassOf.
  const struct {
    uint32_t application;
    int expected;
  } classes[] = {{0, 0},  {4, 0},  {5, 3},  {7, 0},  {8, 3},  {9, 0},  {13, 0}, {14, 3}, {17, 0},
                 {19, 0}, {20, 3}, {26, 0}, {29, 2}, {31, 2}, {32, 3}, {40, 1}, {41, 1}, {55, 3}};
  for (const auto& c : classes) {
    EXPECT_EQ(HMI::GUI_AppSwitchModel_C::ClassOf(c.application), c.expected) << c.application;
  }
}

// Sees the key presses the application object filters.
class KeySpy : public QObject {
 public:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && target == HMI::GUI_GuiManager_C::Instance()) {
      keys.push_back(static_cast<QKeyEvent*>(event)->key());
    }
    return false;
  }
  std::vector<int> keys;
};

TEST_F(Models, TestAutomationKeysArriveAsKeyPresses) {
  KeySpy spy;
  QCoreApplication::instance()->installEventFilter(&spy);
  auto* events = IMP_BalanceEventNotifier_C::Instance();
  // Unlike event 7 in the table, which reaches the screen as 1007, events 50 to 53 become key
  // presses and post no code.
  EXPECT_EQ(Raise([=] {
              for (uint32_t e : {50u, 51u, 52u, 53u}) events->OnSquishBalanceEvent(e);
            }),
            Strings{});
  QCoreApplication::instance()->removeEventFilter(&spy);
  EXPECT_EQ(spy.keys, (std::vector<int>{Qt::Key_F10, Qt::Key_F11, Qt::Key_F12, Qt::Key_Home}));
}

// A clock the test moves: ten minutes a reading.
class SteppingClock {
 public:
  std::chrono::steady_clock::time_point operator()() {
    return std::chrono::steady_clock::time_point{} + std::chrono::minutes(10) * m_readings.fetch_add(1);
  }

 private:
  std::atomic<int> m_readings{0};
};

TEST(Dispatcher, WarnsAtTheFirstPassThirtyMinutesOnFollowsTheIntervalAndStops) {
  SteppingClock clock;
  std::atomic<int> passes{0};
  std::atomic<int> warningAtPass{-1};
  std::atomic<int> warnings{0};
  std::atomic<bool> offered{true};
  // The three callables give the time, run at each pass to set the next wait, and take the
  // warning. The clock is wrapped by reference because its atomic member makes it impossible to
  // copy. Six passes ask for 1 ms, the seventh for 600000 ms. The dispatcher is declared after the
  // objects its callables refer to, so it is destroyed before them.
  HMI::GUI_BusinessMessageDispatch_C dispatch([&] { return clock(); },
                                              [&](uint32_t& interval) {
                                                if (interval != 60000) offered = false;
                                                // Short passes while the test watches, then one long wait.
                                                interval = passes.fetch_add(1) < 6 ? 1 : 600000;
                                              },
                                              [&] {
                                                // Only the first warning records its pass. The pass
                                                // callback has already counted by then, so a warning
                                                // in the third pass stores 3.
                                                if (warnings.fetch_add(1) == 0) warningAtPass = passes.load();
                                              });
  dispatch.start();
  // Real time, not the stepped clock: it limits the loop below if the thread never gets to its
  // seventh pass.
  const auto until = std::chrono::steady_clock::now() + 30s;
  while (passes.load() < 7 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
  // Exactly 7, because the seventh pass begins the long wait and no eighth can follow while the
  // test looks.
  ASSERT_EQ(passes.load(), 7);
  // Readings: start 0, then 10, 20, 30 minutes after the passes: the third warns, the sixth again.
  EXPECT_EQ(warningAtPass.load(), 3);
  // The stepped clock reads 30 minutes at pass three and 60 at pass six. The seventh pass starts
  // only after the sixth has finished, so the count no longer changes.
  EXPECT_EQ(warnings.load(), 2);
  EXPECT_TRUE(offered.load()) << "each pass offers 60000 ms";
  EXPECT_TRUE(dispatch.SlotConfirmed());
  const auto stopAsked = std::chrono::steady_clock::now();
  dispatch.Stop();  // in its ten-minute wait
  // The wait asked for was 600 seconds. Returning within 30 shows that Stop wakes the thread
  // instead of letting the wait run out.
  EXPECT_LT(std::chrono::steady_clock::now() - stopAsked, 30s);
  EXPECT_TRUE(dispatch.isFinished());
}

// The warning of the dispatcher's thread reaches the message presenter as a queued call:
// nothing happens on the dispatcher's thread, the presenter shows the reminder on the GUI
// thread, which alone writes the data object.
TEST(Dispatcher, TheSoftwareVersionWarningRunsOnTheGuiThread) {
  GuiTest::Calls calls;
  // Both stay null until the call or the write happens, and they are atomic because it could
  // happen on either thread.
  std::atomic<QThread*> ranOn{nullptr};
  std::atomic<QThread*> wroteOn{nullptr};
  calls.SetHook([&](const std::string& call) {
    if (call == "SCR_MessagePresenter_C::showSoftwareVersionWarningdScreen") ranOn = QThread::currentThread();
  });
  auto* data = HMI::SCR_NotificationDataHandler_C::Instance();
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  // Starting from an empty title makes the reminder's text a change, so the signal that tells who
  // wrote it is sent.
  data->set_TopLevelMessageContentTitleText(QString());
  // A direct connection runs the lambda on the thread that emits the signal. An automatic or
  // queued one could run it on the thread of the data object and hide a write from the wrong
  // thread.
  const QMetaObject::Connection written = QObject::connect(
      data, &HMI::SCR_NotificationDataHandler_C::TopLevelMessageContentTitleTextChanged, data,
      [&] { wroteOn = QThread::currentThread(); }, Qt::DirectConnection);
  SteppingClock clock;
  std::atomic<int> passes{0};
  // No warning callable is passed here, so the dispatcher uses its own way of warning, which is
  // what this case tests.
  HMI::GUI_BusinessMessageDispatch_C dispatch([&] { return clock(); },
                                              [&](uint32_t& interval) {
                                                // Three short passes (the third warns), then a long wait.
                                                interval = passes.fetch_add(1) < 3 ? 1 : 600000;
                                              });
  dispatch.start();
  const auto until = std::chrono::steady_clock::now() + 30s;
  while (passes.load() < 4 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
  ASSERT_EQ(passes.load(), 4);
  // The fourth pass has begun, so the third has already raised its warning. The loop above only
  // sleeps and handles no events, so a call queued for the GUI thread cannot have run yet; a
  // direct call would show here.
  EXPECT_EQ(ranOn.load(), nullptr) << "not on the dispatcher's thread";
  while (ranOn.load() == nullptr && std::chrono::steady_clock::now() < until) GuiTest::Flush();
  EXPECT_EQ(ranOn.load(), QCoreApplication::instance()->thread());
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showSoftwareVersionWarningdScreen").size(), 1u);
  dispatch.Stop();
  // The lambda refers to the local wroteOn, while the data object lives on after this case, so the
  // connection has to be cut before the case ends.
  QObject::disconnect(written);
  EXPECT_EQ(wroteOn.load(), QCoreApplication::instance()->thread());
  EXPECT_TRUE(HMI::SCR_MessagePresenter_C::Instance()->isLevelVisible(HMI::kMsgLevelTop));
  EXPECT_EQ(data->TopLevelMessageContentTitleText(), QString::fromUtf8("软件版本提示"));
  EXPECT_EQ(HMI::SCR_MessagePresenter_C::Instance()->getMsgScreenSerialNumber(), 231);
  // Hides the reminder again, since the presenter is shared with the other cases.
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
}

// The exit routine the model manager leaves: the dispatcher's thread, which may still be
// confirming the boot slot when the process ends, ends and is waited for; twice is harmless.
TEST(Dispatcher, TheModelManagersExitRoutineEndsTheDispatchersThread) {
  auto* manager = HMI::GUI_ModelManager_C::Instance();
  // When the suite above has run in the same process this is a second call, so Initialize has to
  // bear being repeated.
  manager->Initialize();
  ASSERT_NE(manager->GetDispatch(), nullptr);
  const auto until = std::chrono::steady_clock::now() + 30s;
  // Waits until the thread really runs, so that StopDispatch is tried on a live thread and not on
  // one that has yet to start.
  while (!manager->GetDispatch()->isRunning() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(1ms);
  manager->StopDispatch();
  EXPECT_TRUE(manager->GetDispatch()->isFinished());
  // The thread has already finished; the second call must return and leave it finished.
  manager->StopDispatch();
  EXPECT_TRUE(manager->GetDispatch()->isFinished());
}

}  // namespace
