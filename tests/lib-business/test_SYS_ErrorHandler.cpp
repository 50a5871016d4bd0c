/*
 * Feeds errors to the error handler, posted through the platform's exception queue or given
 * straight to HandleErrorCode, and checks what comes out: the handler's status, the stored error
 * history, the last error kept by the data owner, and the balance events and state changes in the
 * call log. Posted exceptions are worked off on the handler's own thread, so those tests wait for
 * an event or poll with Eventually before comparing, while direct calls are compared at once. A
 * status of CRITICAL makes the handler ignore later errors, so tests that run several cases put
 * the status back to NONE in between.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StateFixture.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;
using namespace BusinessTest;

namespace {

class ErrorHandler : public StateFixture {
 protected:
  // The history must be ready before processing resumes, because the handler stores its records
  // there. The call log is cleared last so that nothing recorded during set-up counts in a test. A
  // fatal assertion in the base SetUp only leaves that function, hence the explicit check.
  void SetUp() override {
    StateFixture::SetUp();
    if (HasFatalFailure()) return;
    History()->Init();
    errors()->ResumeExceptionProcessing();
    m_log.Clear();
  }
  void TearDown() override {
    // The handler's thread ends first: it may still be storing.
    SYS_ErrorHandler_C::Uninit();
    History()->Release();
    StateFixture::TearDown();
  }
  static SYS_ErrorHandler_C* errors() { return SYS_ErrorHandler_C::Instance(); }
  static UTL_HistoryMngr_C* History() { return UTL_HistoryMngr_C::Instance(); }
  // A result of 0 means only that the queue took the exception; the handling follows later on
  // another thread. While a discarding suspend is in force the result is kNoQueue.
  static uint32_t post(unsigned code, unsigned subCode) {
    return PlatformCore::SYS_Exception_C::Instance()->PostException(code, subCode);
  }
  // The error-log history as stored, oldest first: "kind detail source sub-code user".
  static std::vector<std::string> logs() {
    std::vector<CFG_HistoryUnions_U> records;
    // EXPECT rather than ASSERT, since the fatal form cannot be used in a function that returns a
    // value.
    EXPECT_EQ(History()->LoadAllHistoryList(records, CFG_HISTORY_ERROR), 1);
    std::vector<std::string> lines;
    // The history is loaded newest first, so walking it backwards gives the oldest record first
    // and back() gives the latest.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
      const CFG_ErrorLog_ST& r = it->error;
      lines.push_back(std::to_string(r.category) + " " + std::to_string(r.errorNumber) + " " +
                      std::to_string(r.detail1) + " " + std::to_string(r.detail2) + " " + r.userName);
    }
    return lines;
  }
  static void ClearLogs() { ASSERT_EQ(History()->ClearHistory(CFG_HISTORY_ERROR), 1); }
  std::vector<std::string> events() { return m_log.Calls("OnBalanceEvent"); }
  static uint32_t lastError(uint32_t& detail1, uint32_t& detail2) {
    return UTL_DataOwner_C::Instance()->GetLastErrorCode(detail1, detail2);
  }
};

// Traces one exception through all outputs: 121 with sub-code 1 becomes general error 105, is
// logged as number 29 in category 4, and keeps 121 and 1 as details. Only the event is waited for,
// so the test relies on status, history and last error being written before event 641 is raised.
TEST_F(ErrorHandler, LinkFailureIsCritical) {
  ASSERT_EQ(post(121, 1), 0u);
  ASSERT_TRUE(m_log.WaitFor("OnBalanceEvent 641"));
  EXPECT_EQ(errors()->GetStatus(), SYS_ERROR_HANDLER_CRITICAL);
  EXPECT_EQ(logs(), std::vector<std::string>{"4 29 121 1 ---"});
  // The newest record as the history screens page it, stamped with the clock.
  std::vector<CFG_HistoryUnions_U> latest;
  ASSERT_EQ(History()->GetLatestHistory(latest, CFG_HISTORY_ERROR), 1);
  ASSERT_EQ(latest.size(), 1u);
  EXPECT_EQ(latest[0].error.errorNumber, 29u);
  EXPECT_GE(latest[0].error.clock.date.year, 2024);
  uint32_t detail1 = 0, detail2 = 0;
  EXPECT_EQ(lastError(detail1, detail2), 105u);
  EXPECT_EQ(detail1, 121u);
  EXPECT_EQ(detail2, 1u);
  // 1 means the general error is pending; after a clearing exception the same call gives 0.
  EXPECT_EQ(errors()->GetCurrentEventOfGeneralError(105), 1u);
  EXPECT_TRUE(errors()->IsCriticalErrorOccured());
  const CFG_ErrorLog_ST record = errors()->GetCurrentErrorLog();
  EXPECT_EQ(record.category, 4u);
  EXPECT_EQ(record.errorNumber, 29u);
  EXPECT_STREQ(record.userName, "---");
}

// The system clock is set before the module's clock, and event 127 comes before the warning event
// 640. Although two clocks are written, the date and time change is announced once.
TEST_F(ErrorHandler, LostClockIsResetTo2020) {
  ASSERT_EQ(post(64, 1), 0u);
  ASSERT_TRUE(m_log.WaitFor("OnBalanceEvent 640"));
  EXPECT_EQ(m_clock.Writes(), (std::vector<std::string>{"system 2020-01-01 00:00:00", "module 2020-01-01 00:00:00"}));
  EXPECT_EQ(events(), (std::vector<std::string>{"OnBalanceEvent 127", "OnBalanceEvent 640"}));
  EXPECT_EQ(m_log.Calls("HandleDateTimeChange").size(), 1u);
  EXPECT_EQ(logs(), std::vector<std::string>{"5 9 64 1 ---"});
  EXPECT_EQ(errors()->GetStatus(), SYS_ERROR_HANDLER_WARNING);
}

// Sub-code 1 sets the levelling error and 0 clears it. The clear writes no record, so set, clear,
// set leaves two lines. Each step is awaited before the next is posted, and no balance event is
// raised here because the state is passed on through the data owner.
TEST_F(ErrorHandler, LevellingErrorSetThenClearedIsLoggedOnce) {
  ASSERT_EQ(post(1407, 1), 0u);
  ASSERT_TRUE(Eventually([] { return UTL_DataOwner_C::Instance()->GetLastLevelingErrorStatus() == 1; }));
  EXPECT_EQ(errors()->GetStatus(), SYS_ERROR_HANDLER_LEVELING);
  ASSERT_EQ(post(1407, 0), 0u);
  ASSERT_TRUE(Eventually([] { return errors()->GetCurrentEventOfGeneralError(200) == 0; }));
  EXPECT_TRUE(Eventually([] { return UTL_DataOwner_C::Instance()->GetLastLevelingErrorStatus() == 0; }));
  // A second levelling error after the clear is logged again.
  ASSERT_EQ(post(1407, 1), 0u);
  ASSERT_TRUE(Eventually([] { return UTL_DataOwner_C::Instance()->GetLastLevelingErrorStatus() == 1; }));
  EXPECT_EQ(logs(), (std::vector<std::string>{"4 4 1407 1 ---", "4 4 1407 1 ---"}));
  EXPECT_TRUE(events().empty());
}

// An exception the table does not know becomes general error 250, which is fatal and moves the
// system to the Error state. With sub-code 0 nothing is logged, whereas 999 with sub-code 1 does
// leave a record in a later test.
TEST_F(ErrorHandler, UnknownExceptionIsFatal) {
  ASSERT_EQ(post(999, 0), 0u);
  ASSERT_TRUE(m_log.WaitFor("On_SystemStateChanges 5"));
  EXPECT_EQ(errors()->GetStatus(), SYS_ERROR_HANDLER_FATAL);
  EXPECT_EQ(SYS_StateMachine_C::Instance()->GetSystemState(), SYS_STATE_ERROR);
  EXPECT_TRUE(logs().empty());
  uint32_t detail1 = 0, detail2 = 0;
  EXPECT_EQ(lastError(detail1, detail2), 250u);
  EXPECT_EQ(detail1, 999u);
}

TEST_F(ErrorHandler, ModuleStartupErrorsFatalAndWarning) {
  ASSERT_EQ(post(1424, 1), 0u);
  ASSERT_TRUE(m_log.WaitFor("OnBalanceEvent 640"));
  EXPECT_EQ(logs(), std::vector<std::string>{"4 30 1424 1 ---"});
  errors()->SetStatus(SYS_ERROR_HANDLER_NONE);
  ASSERT_EQ(post(1423, 1), 0u);
  ASSERT_TRUE(m_log.WaitFor("On_SystemStateChanges 5"));
  EXPECT_EQ(errors()->GetStatus(), SYS_ERROR_HANDLER_FATAL);
  EXPECT_EQ(logs().back(), "4 0 1423 1 ---");
}

TEST_F(ErrorHandler, ErrorThreadDoesNotEnterErrorAgain) {
  ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_ERROR));
  errors()->ResumeExceptionProcessing();  // as if Error had been left and resumed elsewhere
  m_log.Clear();
  ASSERT_EQ(post(999, 1), 0u);
  ASSERT_TRUE(Eventually([] { return logs() == std::vector<std::string>{"4 0 999 1 ---"}; }));
  ASSERT_TRUE(Eventually([] { return errors()->GetStatus() == SYS_ERROR_HANDLER_FATAL; }));
  // A missing state change cannot be waited for, so the handler's thread gets 100 ms in which a
  // second change to Error would show up.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(m_log.Calls("On_SystemStateChanges").empty());
  EXPECT_EQ(errors()->GetStatus(), SYS_ERROR_HANDLER_FATAL);
}

// Level 1 is a warning and goes with event 640, level 2 is critical and goes with event 641.
struct DirectCase {
  uint32_t code;
  uint32_t level;
  const char* log;  // nullptr: none
};

TEST_F(ErrorHandler, DirectCodesOfTheStartupChecks) {
  const DirectCase cases[] = {
      {4, 2, "4 6 63 1 ---"},  {6, 2, "4 26 0 0 ---"},  {16, 2, "4 24 0 0 ---"}, {17, 2, "4 25 0 0 ---"},
      {9, 2, "4 27 77 1 ---"}, {106, 1, "6 0 0 0 ---"}, {100, 1, nullptr},
  };
  for (const DirectCase& c : cases) {
    SCOPED_TRACE(c.code);
    // Needed in each pass: after a critical case the next code would be ignored, and old events or
    // records would spoil the exact comparisons below.
    errors()->SetStatus(SYS_ERROR_HANDLER_NONE);
    m_log.Clear();
    ClearLogs();
    errors()->HandleErrorCode(c.code, 1, 0);
    EXPECT_EQ(errors()->GetStatus(), c.level);
    EXPECT_EQ(logs(), c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{});
    EXPECT_EQ(events(), std::vector<std::string>{c.level == 2 ? "OnBalanceEvent 641" : "OnBalanceEvent 640"});
    EXPECT_EQ(errors()->GetCurrentEventOfGeneralError(c.code), 1u);
    uint32_t detail1 = 0, detail2 = 0;
    EXPECT_EQ(lastError(detail1, detail2), c.code);
  }
}

TEST_F(ErrorHandler, CalibrationSettingErrorMarksSystemData) {
  errors()->HandleErrorCode(7, 1, 0);
  uint16_t flag = 0;
  // Read past the handler, straight from storage, where 0 means success.
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(40067, &flag, sizeof flag, nullptr), 0);
  EXPECT_EQ(flag, 1u);
  EXPECT_EQ(logs(), std::vector<std::string>{"4 7 0 0 ---"});
}

// Code 100 is a warning by its own level when the third argument is 0; a non-zero state replaces
// that level and brings its consequences, here the Error state.
TEST_F(ErrorHandler, StateArgumentOverridesTheLevel) {
  errors()->HandleErrorCode(100, 1, SYS_ERROR_HANDLER_FATAL);
  EXPECT_EQ(errors()->GetStatus(), SYS_ERROR_HANDLER_FATAL);
  EXPECT_EQ(SYS_StateMachine_C::Instance()->GetSystemState(), SYS_STATE_ERROR);
}

TEST_F(ErrorHandler, ProductionModeOnlyRemembersTheLastError) {
  SetMode(1);
  ASSERT_EQ(post(121, 1), 0u);
  uint32_t detail1 = 0, detail2 = 0;
  ASSERT_TRUE(Eventually([&] { return lastError(detail1, detail2) == 105; }));
  EXPECT_EQ(detail1, 121u);
  EXPECT_EQ(detail2, 1u);
  errors()->HandleErrorCode(4, 1, 0);
  EXPECT_EQ(lastError(detail1, detail2), 4u);
  // The details of the last error come from the posted exception, so a direct code leaves 0 here
  // even though code 4 belongs to exception 63 in the table.
  EXPECT_EQ(detail1, 0u);
  EXPECT_EQ(errors()->GetStatus(), SYS_ERROR_HANDLER_NONE);
  EXPECT_TRUE(logs().empty());
  EXPECT_TRUE(events().empty());
  EXPECT_FALSE(errors()->IsCriticalErrorOccured());
}

// Code 4 makes the status critical. The queue still accepts the two later exceptions, but even the
// fatal 999 changes neither the status nor the system state.
TEST_F(ErrorHandler, CriticalStatusStopsFurtherClassification) {
  errors()->HandleErrorCode(4, 1, 0);
  m_log.Clear();
  ASSERT_EQ(post(1424, 1), 0u);
  ASSERT_EQ(post(999, 0), 0u);
  errors()->HandleErrorCode(6, 1, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(m_log.Calls().empty());
  EXPECT_EQ(errors()->GetStatus(), SYS_ERROR_HANDLER_CRITICAL);
  EXPECT_EQ(SYS_StateMachine_C::Instance()->GetSystemState(), SYS_STATE_NONE);
}

struct PendingCase {
  unsigned code;
  unsigned subCode;
  SYS_ErrorHandlerState_E status;
  const char* raised;
};

// A suspend without discarding holds back only the event or the state change; classification and
// storage go on. The resume then raises the held result once, and has done so by the time it
// returns, as the check follows without waiting.
TEST_F(ErrorHandler, SuspendedWithoutDiscardingRaisesOnResume) {
  const PendingCase cases[] = {
      {1424, 1, SYS_ERROR_HANDLER_WARNING, "OnBalanceEvent 640"},
      {121, 2, SYS_ERROR_HANDLER_CRITICAL, "OnBalanceEvent 641"},
      {999, 3, SYS_ERROR_HANDLER_FATAL, "On_SystemStateChanges 5"},
  };
  for (const PendingCase& c : cases) {
    SCOPED_TRACE(c.code);
    errors()->SetStatus(SYS_ERROR_HANDLER_NONE);
    errors()->SuspendExceptionProcessing(false);
    m_log.Clear();
    ClearLogs();
    ASSERT_EQ(post(c.code, c.subCode), 0u);
    // Still stored while suspended.
    ASSERT_TRUE(Eventually([&] { return !logs().empty(); }));
    // The record and the status are polled separately, as the handler's thread may be between the
    // two.
    ASSERT_TRUE(Eventually([&] { return errors()->GetStatus() == c.status; }));
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(m_log.Calls("On_SystemStateChanges").empty());
    errors()->ResumeExceptionProcessing();
    EXPECT_EQ(m_log.Calls(c.raised).size(), 1u);
  }
}

TEST_F(ErrorHandler, DiscardingSuspendClosesTheQueue) {
  errors()->SuspendExceptionProcessing(true);
  EXPECT_EQ(post(121, 1), PlatformCore::SYS_Exception_C::kNoQueue);
  EXPECT_FALSE(errors()->IsStoring());
  errors()->ResumeExceptionProcessing();
  ASSERT_EQ(post(121, 1), 0u);
  EXPECT_TRUE(m_log.WaitFor("OnBalanceEvent 641"));
}

// Looks codes up without the queue. The sub-code can decide the result: 64 gives 101 for sub-code
// 3 but 103 for 0 and 1, and 129 is known with 1 but falls to 250 with 2.
TEST_F(ErrorHandler, ClassificationTable) {
  struct Case {
    unsigned code, subCode;
    uint32_t general;
  } cases[] = {{63, 7, 4},    {64, 1, 103},  {64, 3, 101},   {64, 0, 103},   {129, 1, 202},
               {129, 2, 250}, {14, 12, 250}, {1407, 0, 200}, {5000, 1, 250}, {0, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(errors()->ExceptionToErrorCode(SYS_ExceptionInfo_ST{c.code, c.subCode}), c.general)
        << c.code << "/" << c.subCode;
  EXPECT_EQ(errors()->ExceptionToErrorLevel(SYS_ExceptionInfo_ST{5000, 0}), 3u);
  EXPECT_EQ(errors()->ExceptionToErrorLevel(SYS_ExceptionInfo_ST{63, 0}), 0u);  // a clear with nothing pending
  EXPECT_EQ(errors()->ErrorCodeToErrorLevel(4), 2u);
  uint32_t source = 0, event = 0;
  EXPECT_TRUE(errors()->GetGeneralErrorDetail(4, source, event));
  EXPECT_EQ(source, 63u);
  EXPECT_EQ(event, 1u);
  // An unknown general error returns false and still overwrites both outputs, so the 63 from the
  // call before does not remain.
  EXPECT_FALSE(errors()->GetGeneralErrorDetail(999, source, event));
  EXPECT_EQ(source, 0u);
  EXPECT_EQ(event, 1u);
}

}  // namespace
