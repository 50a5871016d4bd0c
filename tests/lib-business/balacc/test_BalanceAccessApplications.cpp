// The balance access on the application bench: operation events reach the running
// application through the business message thread and only when the types agree,
// captures start for the types that have them, the ongoing process comes from the
// procedure or the application, unit texts go through the business-to-platform unit
// mapping, results of another type come back cleared, preset tare and pause settings
// are read from the real user-data store, the settings copies stay valid while
// another thread replaces the application, and the setting access hands new next
// identifications to the running application.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AppBench.h"
#include "SingleSample.h"
#include "balance/applications/APP_StateData.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "common/UTL_Format.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace AppTest {
namespace {
using namespace BalanceBusiness;
using BalanceInterface::IMP_BalanceAccess_C;

// What the recording applications were asked, across their replacements.
struct Asked {
  // Calls are added on the business message thread while the test takes them on its own.
  std::mutex mutex;
  std::vector<std::string> calls;
  void Add(std::string call) {
    std::lock_guard<std::mutex> lock(mutex);
    calls.push_back(std::move(call));
  }
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(mutex);
    // Hands the list over and leaves an empty one, so each check sees just the calls made since
    // the last Take.
    return std::exchange(calls, {});
  }
};

Asked& TheAsked() {
  // Lives outside the applications, so what one of them recorded is still there after it has been
  // replaced.
  static Asked asked;
  return asked;
}

// One class serves as the application of several types. Each recorded call carries the type
// number, so a test can tell which application was reached, and with what.
class RecordingApplication : public APP_UserApplBase_C {
 public:
  explicit RecordingApplication(APP_ApplicationType_E type) : m_type(type) {}
  APP_ApplicationType_E GetApplicationType() const override { return m_type; }
  void Init(APP_StartMode_E mode) override { APP_UserApplBase_C::Init(mode); }
  void AppContextualDataUpdated() override { UseGeneralSetting(true); }
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override {
    TheAsked().Add("event " + std::to_string(m_type) + " " + std::to_string(event));
  }
  void startCapture(bool on) override {
    TheAsked().Add("startCapture " + std::to_string(m_type) + " " + (on ? "1" : "0"));
  }
  bool IsProcessing() override { return processing.load(); }
  // Shared by all instances, so a test can set it without holding the application. Being static it
  // also outlasts a test, which is why the fixture resets it before and after. It is atomic
  // because applications may be asked on another thread.
  static inline std::atomic<bool> processing{false};

 private:
  const APP_ApplicationType_E m_type;
};

// Puts recording applications behind the real manager and access. A test activates a type, calls
// the access, flushes the message thread where the call is posted, and then compares what was
// recorded.
class BalanceAccessApps : public AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only, so this one has to stop
    // by itself.
    if (HasFatalFailure()) return;
    for (const auto type : {APP_TYPE_WEIGHING, APP_TYPE_PIECE_COUNTING, APP_TYPE_FORMULATION, APP_TYPE_PRODUCTION,
                            APP_TYPE_SERVICE, APP_TYPE_CHECK_WEIGHING}) {
      // The type is captured by value, because the factory is called long after the loop variable
      // is gone.
      ASSERT_TRUE(
          APP_ApplicationProvider_C::SetFactory(type, [type] { return std::make_shared<RecordingApplication>(type); }));
    }
    // Flag and recorded calls are static, so leftovers of an earlier test are removed before this
    // one starts.
    RecordingApplication::processing.store(false);
    (void)TheAsked().Take();
  }
  void TearDown() override {
    Word(2, 1);  // no procedure left running
    RecordingApplication::processing.store(false);
    AppBench::TearDown();
  }
  // Effects of a posted message are checked only after this has returned true; before that the
  // message may still be waiting.
  static bool Flush() { return SYS_BalanceExecute_C::Instance()->Flush(); }
  IMP_BalanceAccess_C* access() { return IMP_BalanceAccess_C::Instance(); }
};

TEST_F(BalanceAccessApps, OperationEventsReachTheRunningApplicationOnlyWhenTheTypesAgree) {
  // This overload names no type and goes to whatever application runs, so without one it is
  // refused.
  EXPECT_FALSE(access()->ExecuteProcessing(APP_OperationEvent_E_Tare)) << "no application";
  ASSERT_TRUE(access()->ActiveApplication(APP_TYPE_SERVICE));
  ASSERT_NE(manager()->CurrentApplication(), nullptr);
  ASSERT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_SERVICE);

  // Service is running and weighing is named, so the call is refused at once and nothing is
  // recorded for it.
  EXPECT_FALSE(access()->ExecuteProcessing(APP_TYPE_WEIGHING, APP_OperationEvent_E_Zero));
  EXPECT_TRUE(access()->ExecuteProcessing(APP_TYPE_SERVICE, APP_OperationEvent_E_Cancel));
  EXPECT_TRUE(access()->ExecuteProcessing(APP_OperationEvent_E_Tare));
  ASSERT_TRUE(Flush());
  // The handler delivers only when the high half names the running type: both
  // reached the service application, the refused one was never posted.
  EXPECT_EQ(TheAsked().Take(), (std::vector<std::string>{"event 28 2", "event 28 23"}));

  // With no application left, even the type that was accepted a moment ago is refused.
  EXPECT_TRUE(access()->ActiveNoneApplication());
  EXPECT_EQ(manager()->CurrentApplication(), nullptr);
  EXPECT_FALSE(access()->ExecuteProcessing(APP_TYPE_SERVICE, APP_OperationEvent_E_Cancel));
}

TEST_F(BalanceAccessApps, AnEnforcedApplicationStartsOnTheMessageThreadAfterTheCallReturned) {
  ASSERT_TRUE(access()->ActiveApplication(APP_TYPE_WEIGHING));
  // A true answer says only that the start was accepted; the running type is therefore read after
  // the flush.
  EXPECT_TRUE(access()->EnforceExecuteApplication(APP_TYPE_CHECK_WEIGHING, APP_START_NORMAL));
  ASSERT_TRUE(Flush());
  EXPECT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_CHECK_WEIGHING);
  EXPECT_EQ(access()->GetLastRealApplication(), APP_TYPE_CHECK_WEIGHING);
}

TEST_F(BalanceAccessApps, CapturesStartOnlyForTheTypesThatHaveThem) {
  ASSERT_TRUE(access()->ActiveApplication(APP_TYPE_PRODUCTION));
  EXPECT_FALSE(access()->StartCapture(APP_TYPE_FORMULATION));
  // The refusal happens in the access itself: the running production application was not asked at
  // all.
  EXPECT_TRUE(TheAsked().Take().empty());
  EXPECT_TRUE(access()->StartCapture(APP_TYPE_PRODUCTION));
  // The record reads type 27, capture switched on.
  EXPECT_EQ(TheAsked().Take(), std::vector<std::string>{"startCapture 27 1"});
}

TEST_F(BalanceAccessApps, TheOngoingProcessComesFromTheProcedureThenTheApplication) {
  // Starts with a value other than none, so the check below proves that the output is written even
  // when the answer is false.
  BalanceInterface::OngoingProcessType_E kind = BalanceInterface::ONGOING_PROCESS_TARE;
  EXPECT_FALSE(access()->GetOngoingProcessInfo(kind));
  EXPECT_EQ(kind, BalanceInterface::ONGOING_PROCESS_NONE);

  Word(2, 3);  // the module zeroes
  EXPECT_TRUE(access()->GetOngoingProcessInfo(kind));
  EXPECT_EQ(kind, BalanceInterface::ONGOING_PROCESS_ZERO);
  // Ends the zeroing, so that the next answer cannot still come from it.
  Word(2, 1);

  // The method is set before the adjustment begins, so that it is known when the procedure is
  // asked for.
  Word(3, 44);  // internal adjustment method
  Word(2, 4);
  EXPECT_TRUE(access()->GetOngoingProcessInfo(kind));
  EXPECT_EQ(kind, BalanceInterface::ONGOING_PROCESS_INTERNAL_ADJUSTMENT);
  Word(2, 1);

  ASSERT_TRUE(access()->ActiveApplication(APP_TYPE_WEIGHING));
  EXPECT_FALSE(access()->GetOngoingProcessInfo(kind)) << "an idle application interrupts nothing";
  // No procedure is running by now, so the answer can come only from the application's processing
  // flag.
  RecordingApplication::processing.store(true);
  EXPECT_TRUE(access()->GetOngoingProcessInfo(kind));
  EXPECT_EQ(kind, BalanceInterface::ONGOING_PROCESS_WAITING_FOR_STABILITY);
}

// Counts the characters behind the point: "0.01" gives 4 - 2 - 1 = 1 + 1 = 2, and a text without a
// point gives 0.
int DecimalsOf(const std::string& text) {
  const size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

TEST_F(BalanceAccessApps, ResolutionTextsUseTheUnitsDecimalsLessTheDigitsDecadesNeverBelowZero) {
  char text[32] = {};
  // Zero digits have no logarithm, so this case gets its own check apart from the table.
  ASSERT_GT(access()->BuildResolutionString(0, 29, text, sizeof text), 0u);
  EXPECT_STREQ(text, "0") << "no steps of the reciprocal unit";

  struct Row {
    uint32_t unit;
    unsigned short digits;
  };
  // All digits here are powers of ten, so cutting the logarithm to an integer loses nothing in the
  // expected value.
  for (const Row row : {Row{0, 100}, Row{0, 1}, Row{3, 100}, Row{0, 10000}}) {
    SCOPED_TRACE(std::to_string(row.unit) + "/" + std::to_string(row.digits));
    const int unitDp = PlatformCore::WP_WeighingUnit_I::GetUnitDP(row.unit);
    ASSERT_GT(access()->BuildResolutionString(row.digits, row.unit, text, sizeof text), 0u);
    // With three unit decimals, 100 digits leave 3 - 2 = 1 decimal, while 10000 would give 3 - 4 =
    // -1 and is held at 0.
    const int expected = std::max(0, unitDp - static_cast<int>(std::log10(row.digits)));
    EXPECT_EQ(DecimalsOf(text), expected) << text;
    EXPECT_EQ(access()->GetUnitDP(row.unit), std::max(0, unitDp));
  }
  // A business unit without a platform unit: nothing is asked of the platform.
  std::strcpy(text, "old");
  // The buffer held "old" before the call, so the empty text shows that it is cleared and not left
  // as it was.
  EXPECT_EQ(access()->BuildResolutionString(100, 27, text, sizeof text), 0u);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(access()->GetUnitFactor(27), 0.0);
  EXPECT_TRUE(access()->WeightToString(1.0, 27, true).empty());
}

TEST_F(BalanceAccessApps, BalanceInformationOfAFineBalanceIsInMilligramsAndSaysSo) {
  Approve();  // a verification interval exists
  // The unit parameters are global to the process, so they are saved here and put back within the
  // test.
  const Utilities::WP_UNIT_tTDParams saved = PlatformCore::WP_WeighingUnit_I::GetUnitTDParams();
  Utilities::WP_UNIT_tTDParams fine = saved;
  fine.definitionDP = 3;
  PlatformCore::WP_WeighingUnit_I::SetTDParams(&fine);
  char minLoad[32] = {}, maxLoad[32] = {}, resolution[32] = {}, e[32] = {};
  const bool inGrams = access()->BuildBalanceInfoString(minLoad, maxLoad, resolution, e, sizeof e, 0);
  double interval = 0;
  const bool haveE = access()->GetE(interval);
  // Restored before the first check, because a failed ASSERT would return from the test with the
  // altered parameters still in force for the tests that follow.
  PlatformCore::WP_WeighingUnit_I::SetTDParams(&saved);
  EXPECT_FALSE(inGrams);
  ASSERT_TRUE(haveE);
  char expected[32] = {};
  ASSERT_GT(Utilities::UTL_FORMAT_Double(expected, 0, sizeof expected, interval * 1000), 0u);
  EXPECT_STREQ(e, expected) << "e times 1000 with no decimals";
  EXPECT_NE(std::string(minLoad).find('.'), std::string::npos) << "the minimum load keeps the three decimals";
  // With the saved parameters back, the same call answers true, so the unit follows the current
  // parameters and is not remembered from the call before.
  EXPECT_TRUE(access()->BuildBalanceInfoString(minLoad, maxLoad, resolution, e, sizeof e, 0)) << "two decimals: grams";
}

TEST_F(BalanceAccessApps, AResultOfAnotherTypeComesBackClearedAndTheMismatchIsLogged) {
  ASSERT_TRUE(access()->ActiveApplication(APP_TYPE_WEIGHING));
  BALApplicationResult result;
  // Filled beforehand, so zero and empty afterwards can only come from clearing.
  result.sampleCount = 7;
  std::strcpy(result.mean, "12.5");
  // The call answers true despite the wrong type, so a caller cannot detect the mismatch from the
  // return value; the cleared record and the log show it.
  const std::string log =
      BusinessTest::Captured([&] { EXPECT_TRUE(access()->GetApplicationResult(result, APP_TYPE_PIECE_COUNTING)); });
  EXPECT_EQ(result.sampleCount, 0);
  EXPECT_STREQ(result.mean, "");
  EXPECT_NE(log.find("function: GetApplicationResult, line: "), std::string::npos) << log;
  EXPECT_NE(log.find("GetType: 0, iCurrentAppID: 1"), std::string::npos) << log;
}

// Builds the stored record: the flag in byte 0, the unit in bytes 4 to 7, the text from byte 8 on.
// Up to 16 characters are copied and no terminator is added; a shorter text such as "12.5" is
// ended by the zeros already there.
BALTypes PresetTare(uint8_t flag, uint32_t unit, const char* text) {
  BALTypes record{};
  record.bytes[0] = flag;
  std::memcpy(record.bytes + 4, &unit, sizeof unit);
  std::memcpy(record.bytes + 8, text, std::min<size_t>(std::strlen(text), 16));
  return record;
}

TEST_F(BalanceAccessApps, PresetTareNeedsItsFlagAndAnApplicationThatHasIt) {
  // The order of the refusals matters: without an application the call fails before the stored
  // flag plays a part.
  EXPECT_NE(BusinessTest::Captured([&] {
              EXPECT_FALSE(access()->ActiveCurrentPresetTareValue());
            }).find("Fail to load current application! Can't set preset tare value."),
            std::string::npos);
  auto* store = UTL_DataOwner_C::Instance();
  // The value is valid and only the flag is off, so the refusal must come from the flag.
  const BALTypes off = PresetTare(0, 0, "12.5");
  ASSERT_EQ(store->SetUserData(61200, &off), 1);
  ASSERT_TRUE(access()->ActiveApplication(APP_TYPE_WEIGHING));
  EXPECT_NE(BusinessTest::Captured([&] {
              EXPECT_FALSE(access()->ActiveCurrentPresetTareValue());
            }).find("Preset tare value must be on."),
            std::string::npos);
  // Sixteen digits fill the value field; the parse stops at its end.
  const BALTypes on = PresetTare(1, 0, "1234567890123456");
  ASSERT_EQ(store->SetUserData(61200, &on), 1);
  EXPECT_TRUE(access()->ActiveCurrentPresetTareValue());

  // The stored flag is still on from above, so this refusal depends on the type alone.
  ASSERT_TRUE(access()->ActiveApplication(APP_TYPE_PRODUCTION));
  EXPECT_FALSE(access()->ActiveCurrentPresetTareValue()) << "27 has no preset tare";
}

// No application is activated here: the answer is found from the store by the type asked for.
TEST_F(BalanceAccessApps, ThePauseIconFollowsTheStoredSettingOfItsType) {
  auto* store = UTL_DataOwner_C::Instance();
  BALTypes paused{};
  paused.bytes[0] = 1;
  ASSERT_EQ(store->SetUserData(51402, &paused), 1);
  EXPECT_TRUE(access()->isApplicationShowPauseIcon(APP_TYPE_PIECE_COUNTING));
  EXPECT_FALSE(access()->isApplicationShowPauseIcon(APP_TYPE_PRODUCTION));
  paused.bytes[0] = 0;
  // The same item is written a second time to show that the answer follows the present content of
  // the store and not the first reading.
  ASSERT_EQ(store->SetUserData(51402, &paused), 1);
  EXPECT_FALSE(access()->isApplicationShowPauseIcon(APP_TYPE_PIECE_COUNTING));
}

// Printouts from the screens go through the business message thread: each reaches its
// publishing with its kind, a history printout with the filter set first.
TEST_F(BalanceAccessApps, PrintoutsReachTheirPublishingThroughTheMessageThread) {
  auto* b = access();
  CFG_HistoryFilter_ST byUser;
  byUser.kind = 2;
  byUser.users = {"anna"};
  struct Row {
    const char* what;
    std::function<bool()> call;
    // What the publishing side must have recorded for the row; an empty list means the message was
    // accepted but led to no printout.
    std::vector<std::string> calls;
  };
  const Row rows[] = {
      {"main settings", [b] { return b->PrintMainSetting(APP_TYPE_WEIGHING); }, {"PublishSettingData 1"}},
      {"user management", [b] { return b->PrintUserManagerment(APP_TYPE_WEIGHING); }, {"PublishSettingData 54"}},
      {"service history by user",
       [&] { return b->PrintHistory(CFG_HISTORY_SERVICE, byUser); },
       {"PublishHistoryData 52 filter 2"}},
      {"activity history unfiltered",
       [b] { return b->PrintHistory(CFG_HISTORY_ACTIVITY, CFG_HistoryFilter_ST{}); },
       {"PublishHistoryData 51 filter 0"}},
      {"error history: none to print", [b] { return b->PrintHistory(CFG_HISTORY_ERROR, CFG_HistoryFilter_ST{}); }, {}},
      {"the triggered adjustment's result",
       [b] { return b->PrintActivityResult(static_cast<APP_ApplicationType_E>(33)); },
       {"printResult"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Emptied for each row, so its expected calls are compared without those of the rows before.
    m_standIns.ClearCalls();
    // True means that the message was posted, not that anything was printed: the row for the error
    // history is true as well.
    EXPECT_TRUE(row.call()) << "posted";
    ASSERT_TRUE(Flush());
    EXPECT_EQ(m_standIns.Calls(), row.calls);
  }
  // The service row set a filter of kind 2, and the history rows after it passed an unfiltered
  // one, so the user filter must not stay behind.
  EXPECT_EQ(UTL_DataOwner_C::Instance()->GetHistoryFilterInfo().kind, 0u) << "the last filter set";
}

TEST_F(BalanceAccessApps, SettingsCopiesStayValidWhileAnotherThreadReplacesTheApplication) {
  BalanceInterface::UI_BalanceAccess_I* ui = access();
  APP_TargetTolerancesInfo_ST info{};
  EXPECT_FALSE(ui->GetTargetTolerancesInfo(info)) << "no application";
  ASSERT_TRUE(ui->ActiveApplication(APP_TYPE_WEIGHING));
  std::atomic<bool> done{false};
  // The lambda works on locals by reference and the thread must be joined before they go, so no
  // ASSERT may stand between here and the join: returning with a joinable thread ends the program.
  std::thread switcher([&] {
    // Even steps start piece counting and odd ones weighing. The last step is 59, so weighing is
    // running when the thread ends, as checked after the join.
    for (int i = 0; i < 60; ++i)
      manager()->ActivateApplication(i % 2 == 0 ? APP_TYPE_PIECE_COUNTING : APP_TYPE_WEIGHING, APP_START_NORMAL);
    // Stored after the last switch, so the copying loop covers the whole series of replacements.
    done.store(true);
  });
  auto settings = std::make_unique<BALTypes>();
  CFG_Tolerance_Profile_ST profile{};
  // Copies are taken for as long as the applications change; between two of them
  // there may be none, and then there is nothing to copy.
  while (!done.load()) {
    (void)ui->GetTargetTolerancesInfo(info);
    (void)ui->GetAPPGeneralSettingData(*settings);
    (void)ui->GetSelectedWeighingProfileSettingData(profile);
    // Read what was copied: a pointer into a replaced application would fail here.
    volatile uint8_t sink = static_cast<uint8_t>(info.target[0] ^ settings->bytes[0] ^ profile.bytes[0]);
    (void)sink;
  }
  switcher.join();
  ASSERT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_WEIGHING);
  // During the switching the answers are ignored, as there may be no application; now that one
  // runs for certain, each copy must succeed.
  EXPECT_TRUE(ui->GetTargetTolerancesInfo(info));
  EXPECT_TRUE(ui->GetAPPGeneralSettingData(*settings));
  EXPECT_TRUE(ui->GetSelectedWeighingProfileSettingData(profile));
}

TEST_F(BalanceAccessApps, ASingleSampleNeedsARunningApplicationAndIsClearedFirst) {
  struct Case {
    const char* name;
    bool running;
    // The expected answer differs between the cases, while the record must be all zero in both.
    bool answer;
  } cases[] = {
      {"no application", false, false},
      {"an application without samples", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.running) {
      ASSERT_TRUE(access()->ActiveApplication(APP_TYPE_WEIGHING));
    } else {
      ASSERT_TRUE(access()->ActiveNoneApplication());
    }
    const auto got = AccessSingleSample();
    EXPECT_EQ(got.answer, c.answer);
    // An answer of true therefore does not mean that a sample was found; an application without
    // samples gives true and an empty record.
    EXPECT_TRUE(AllZero(got.record));
  }
}

TEST_F(BalanceAccessApps, NewNextIdentificationsFromTheSettingAccessReachTheRunningApplication) {
  auto* settings = BalanceInterface::IMP_SettingAccess_C::Instance();
  auto ids = std::make_unique<APP_AppIdentificationsData_ST>();
  // Only entry 1 is filled below; the zeros leave the other entries inactive with empty texts.
  std::memset(ids.get(), 0, sizeof *ids);
  std::snprintf(ids->entries[1].label, sizeof ids->entries[1].label, "%s", "Sample");
  std::snprintf(ids->entries[1].value, sizeof ids->entries[1].value, "%s", "S-0042");
  ids->entries[1].active = 1;
  ids->entries[1].type = 1;
  testing::internal::CaptureStdout();
  // Without a running application there is nobody to take the identifications, so the call reports
  // failure.
  EXPECT_FALSE(settings->nextSampleIdDataChanged(*ids)) << "no application";
  ASSERT_TRUE(access()->ActiveApplication(APP_TYPE_WEIGHING));
  auto application = manager()->CurrentApplication();
  ASSERT_TRUE(application);
  // The captured output must not contain the text searched for below, which shows that the call
  // got as far as the application.
  EXPECT_TRUE(settings->nextSampleIdDataChanged(*ids));
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(console.find("not available yet"), std::string::npos) << console;
  // Read from the application itself, so the check covers the whole way from the setting access
  // and not just its answer.
  const APP_AppIdentificationsData_ST next = application->GetSampleIdData();
  EXPECT_STREQ(next.entries[1].value, "S-0042");
  EXPECT_STREQ(next.entries[1].label, "Sample");
  EXPECT_EQ(next.entries[1].active, 1);
  // A text without its terminator is ended within its field.
  std::memset(ids->entries[1].value, 'x', sizeof ids->entries[1].value);
  EXPECT_TRUE(settings->nextSampleIdDataChanged(*ids));
  // The last byte of the field is given to the terminator, so one character fewer than the field
  // size remains and a neighbouring field is not read as part of the text.
  EXPECT_EQ(std::strlen(application->GetSampleIdData().entries[1].value), sizeof ids->entries[1].value - 1);
}

}  // namespace
}  // namespace AppTest
